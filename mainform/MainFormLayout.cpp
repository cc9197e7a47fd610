// The controls of the main window, placed as designed at 96 dpi.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "mainform/MainForm.h"
#include "resources/FormLayout.h"
#include "resources/Product.h"

namespace quelvar {

namespace {

// The form is the parent and so deletes the control; place is already scaled, and no layout moves
// it later.
template <typename Control>
Control* Create(QWidget* form, const char* name, const QRect& place) {
  auto* control = new Control(form);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

QPushButton* CreateButton(QWidget* form, const char* name, const QString& caption,
                          const QIcon& glyph, const QRect& place) {
  auto* button = Create<QPushButton>(form, name, place);
  button->setText(caption);
  button->setIcon(glyph);
  // A focused button takes Enter itself; elsewhere Enter goes to the form.
  button->setAutoDefault(true);
  return button;
}

QIcon Stock(QWidget* form, QStyle::StandardPixmap pixmap) {
  return form->style()->standardIcon(pixmap, nullptr, form);
}

}  // namespace

// The font comes first: the scale is built from it, and the child controls inherit it before the
// labels measure their text. The constructor connects the buttons only after this returns, as
// their pointers are unset until then.
void TMainForm::CreateControls() {
  setFont(WindowFont());
  const TDesignScale scale(font());
  CreateFileNameRow(scale);
  CreateProgress(scale);
  CreateButtons(scale);
  CreateFileNameDlg();

  // Each call puts its second control right after its first, so the chain is set from front to
  // back.
  setTabOrder(FileNameEdit, FileNameBtn);
  setTabOrder(FileNameBtn, ConvertBtn);
  setTabOrder(ConvertBtn, CancelBtn);
  setTabOrder(CancelBtn, InfoBtn);
  setTabOrder(InfoBtn, QuitBtn);
  FileNameEdit->setFocus();

  setWindowTitle(QString::fromUtf8(kProductName));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // Leaves a margin past the outermost controls: the quit button ends at 264 + 75 = 339 of 344,
  // the button row at 80 + 25 = 105 of 112.
  setFixedSize(scale.Size(344, 112));
}

void TMainForm::CreateFileNameRow(const TDesignScale& scale) {
  FileNameLabel = Create<QLabel>(this, "FileNameLabel", scale.Rect(8, 12, 37, 13));
  FileNameLabel->setText(QStringLiteral("&Soubor:"));
  FileNameLabel->adjustSize();
  FileNameEdit = Create<QLineEdit>(this, "FileNameEdit", scale.Rect(56, 8, 249, 21));
  FileNameEdit->setAcceptDrops(false);  // dropped files go to the form
  // The buddy makes Alt+S move the focus to the box; without one the label would show its
  // ampersand as text.
  FileNameLabel->setBuddy(FileNameEdit);
  FileNameBtn =
      CreateButton(this, "FileNameBtn", QStringLiteral("..."), QIcon(), scale.Rect(312, 8, 21, 21));
}

void TMainForm::CreateProgress(const TDesignScale& scale) {
  ConvertLabel = Create<QLabel>(this, "ConvertLabel", scale.Rect(8, 40, 9, 13));
  ConvertLabel->setText(QStringLiteral("..."));
  ConvertLabel->adjustSize();
  // Stays hidden until ApplyState shows it; ShowStatus replaces the dots and fits the label to
  // each new text.
  ConvertLabel->hide();
  ConvertBar = Create<QProgressBar>(this, "ConvertBar", scale.Rect(8, 56, 329, 16));
  ConvertBar->setRange(0, 100);
  ConvertBar->setValue(0);
  ConvertBar->setTextVisible(false);
  ConvertBar->setFocusPolicy(Qt::NoFocus);
}

// Each left edge is the previous one plus its width plus 5, as in 168 + 91 + 5 = 264, so widening
// a button means moving those to its right.
void TMainForm::CreateButtons(const TDesignScale& scale) {
  ConvertBtn = CreateButton(this, "ConvertBtn", QStringLiteral("&Převést"),
                            Stock(this, QStyle::SP_DialogOkButton), scale.Rect(8, 80, 75, 25));
  CancelBtn = CreateButton(this, "CancelBtn", QStringLiteral("Storno"),
                           Stock(this, QStyle::SP_DialogCancelButton), scale.Rect(88, 80, 75, 25));
  // ApplyState enables it for a run. Esc clicks it only while it is enabled, so the key presses
  // nothing before the first run.
  CancelBtn->setEnabled(false);
  InfoBtn = CreateButton(this, "InfoBtn", QStringLiteral("&O aplikaci..."), InfoGlyph(),
                         scale.Rect(168, 80, 91, 25));
  QuitBtn = CreateButton(this, "QuitBtn", QStringLiteral("&Konec"),
                         Stock(this, QStyle::SP_DialogCloseButton), scale.Rect(264, 80, 75, 25));
}

void TMainForm::CreateFileNameDlg() {
  FileNameDlg = new QFileDialog(this);
  FileNameDlg->setObjectName(QStringLiteral("FileNameDlg"));
  // Qt's own dialog on every desktop: it speaks Czech with the program.
  FileNameDlg->setOption(QFileDialog::DontUseNativeDialog);
  // The chosen name need not exist; the conversion reports what cannot be read.
  FileNameDlg->setFileMode(QFileDialog::AnyFile);
  FileNameDlg->setNameFilters(
      {QStringLiteral("soubory RTF (*.rtf)"), QStringLiteral("všechny soubory (*)")});
  // Read after the filters are set, so it holds the first one; FileNameBtnClick goes back to it
  // when the dialog is cancelled before any choice was confirmed.
  confirmedFilter_ = FileNameDlg->selectedNameFilter();
}

}  // namespace quelvar
