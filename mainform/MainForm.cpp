#include "mainform/MainForm.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "infodlg/InfoDlg.h"
#include "main/Application.h"
#include "mainform/DialogFolder.h"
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

// A popup the dialog opened (its name completion) would outlive it, stay on
// the screen and take the main window's input.
void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
}

}  // namespace

TMainForm::TMainForm(const QByteArrayList& arguments) {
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

void TMainForm::FormCreate(const QByteArrayList& arguments) {
  LoadSettings();
  argumentName_ = arguments.value(1);
  argumentText_ = QFile::decodeName(argumentName_);
  if (!argumentName_.isEmpty()) FileNameEdit->setText(argumentText_);
  setAcceptDrops(true);
}

std::string TMainForm::SourceFileName() const {
  const QString text = FileNameEdit->text();
  return (text == argumentText_ ? argumentName_ : QFile::encodeName(text)).toStdString();
}

void TMainForm::FormDestroy() {
  SaveSettings();
}

void TMainForm::Cancel() {
  Command.Cancel();
}

void TMainForm::Info() {
  ShowInfoDlg(QString::fromUtf8(kProductName), QString::fromUtf8(kProductVersion),
              QString::fromUtf8(kMakerLine), QApplication::windowIcon());
  TakeInputBack();
}

// Not every desktop gives the input back to the window once its modal box
// is gone.
void TMainForm::TakeInputBack() {
  if (isVisible()) activateWindow();
}

void TMainForm::FileNameBtnClick() {
  const QString preset = FileNameEdit->text();
  FileNameDlg->setDirectory(DialogStartFolder(preset));
  FileNameDlg->selectFile(QFileInfo(preset).isDir() ? QString() : QFileInfo(preset).fileName());
  const bool confirmed = FileNameDlg->exec() == QDialog::Accepted;
  ClosePopups();
  if (confirmed) {
    const QString chosen = FileNameDlg->selectedFiles().value(0);
    FileNameEdit->setText(chosen);
    confirmedFilter_ = FileNameDlg->selectedNameFilter();
    RememberDialogFolder(chosen);
  } else {
    FileNameDlg->selectNameFilter(confirmedFilter_);
  }
  TakeInputBack();
  FileNameEdit->setFocus();
}

bool TMainForm::PressAccelerator(int key) {
  const QKeySequence withAlt(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
  const auto isAccelerator = [&](const QString& caption) {
    return QKeySequence::mnemonic(caption) == withAlt;
  };
  for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (!isAccelerator(button->text())) continue;
    if (!button->isEnabled()) return false;
    button->animateClick();
    return true;
  }
  if (!isAccelerator(FileNameLabel->text()) || !FileNameLabel->isEnabled()) return false;
  FileNameEdit->setFocus(Qt::ShortcutFocusReason);
  return true;
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  // Reached only when the focused control leaves the key alone. As in a
  // dialog, a letter pressed without Alt on a button acts as its accelerator.
  const bool alone =
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (alone && qobject_cast<QPushButton*>(focusWidget()) && PressAccelerator(event->key())) return;
  // A focused button takes Enter itself, nothing takes Esc.
  QPushButton* target = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) target = ConvertBtn;
  if (event->key() == Qt::Key_Escape) target = CancelBtn;
  if (!target) return QWidget::keyPressEvent(event);
  if (target->isEnabled()) target->click();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A running conversion finishes first; its end closes the window again.
  if (Command.Running()) {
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
