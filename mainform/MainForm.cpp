#include "mainform/MainForm.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "infodlg/InfoDlg.h"
#include "main/Application.h"
#include "resources/Product.h"

namespace quelvar {

namespace {

// The first dropped item that names a local file or folder, or empty.
QString FirstDroppedPath(const QMimeData* data) {
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

TMainForm::TMainForm(const QStringList& arguments) {
  CreateControls();
  BindClick(ConvertBtn, &TMainForm::Convert);
  BindClick(CancelBtn, &TMainForm::Cancel);
  BindClick(InfoBtn, &TMainForm::Info);
  BindClick(FileNameBtn, &TMainForm::FileNameBtnClick);
  connect(QuitBtn, &QPushButton::clicked, this, &QWidget::close);
  TApplication::Guard([&] { FormCreate(arguments); });
}

TMainForm::~TMainForm() {
  TApplication::Guard([this] { FormDestroy(); });
}

void TMainForm::BindClick(QPushButton* button, void (TMainForm::*handler)()) {
  connect(button, &QPushButton::clicked, this,
          [this, handler] { TApplication::Guard([this, handler] { (this->*handler)(); }); });
}

void TMainForm::FormCreate(const QStringList& arguments) {
  LoadSettings();
  const QString first = arguments.value(1);
  if (!first.isEmpty()) FileNameEdit->setText(first);
  setAcceptDrops(true);
}

void TMainForm::FormDestroy() {
  SaveSettings();
}

void TMainForm::Cancel() {
  Canceled = true;
}

void TMainForm::Info() {
  ShowInfoDlg(QString::fromUtf8(kProductName), QString::fromUtf8(kProductVersion),
              QString::fromUtf8(kMakerLine), QApplication::windowIcon());
}

void TMainForm::FileNameBtnClick() {
  FileNameDlg->selectFile(FileNameEdit->text());
  if (FileNameDlg->exec() == QDialog::Accepted) {
    FileNameEdit->setText(FileNameDlg->selectedFiles().value(0));
    confirmedFilter_ = FileNameDlg->selectedNameFilter();
  } else {
    FileNameDlg->selectNameFilter(confirmedFilter_);
  }
  FileNameEdit->setFocus();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  // Reached only when the focused control leaves the key alone: a focused
  // button takes Enter itself, nothing takes Esc.
  QPushButton* target = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) target = ConvertBtn;
  if (event->key() == Qt::Key_Escape) target = CancelBtn;
  if (!target) return QWidget::keyPressEvent(event);
  if (target->isEnabled()) target->click();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A running conversion finishes first; its end closes the window again.
  if (converting_) {
    closeRequested_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!FirstDroppedPath(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QString path = FirstDroppedPath(event->mimeData());
  if (path.isEmpty()) return;
  FileNameEdit->setText(path);
  event->acceptProposedAction();
}

}  // namespace quelvar
