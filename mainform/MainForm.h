// The main window: the file-name box, convert, cancel, about and quit
// buttons, the progress bar and phase label of a running conversion, and the
// hidden document the conversion loads into. Its convert command drives
// quelvar::Convert; everything else here is layout, the idle and converting
// states, and handlers.
#pragma once

#include <QByteArrayList>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <string>

#include "richedit/RichEdit.h"
#include "windowmodel/ConvertCommand.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quelvar {

class TDesignScale;

class TMainForm : public QWidget {
  Q_OBJECT

 public:
  // arguments: the process's as the system gave them, program path first;
  // the next one, when not empty, goes into the file-name box. Its bytes are
  // the file name, also where they are not UTF-8 and so cannot be shown.
  explicit TMainForm(const QByteArrayList& arguments = {});
  ~TMainForm() override;

  // The controls and handlers are public, as a form designer's are.
  QLabel* FileNameLabel;
  QLineEdit* FileNameEdit;
  QPushButton* ConvertBtn;
  QPushButton* QuitBtn;
  QProgressBar* ConvertBar;
  QPushButton* FileNameBtn;
  TRichEdit RTFEdit;
  QPushButton* CancelBtn;
  QLabel* ConvertLabel;
  QPushButton* InfoBtn;
  QFileDialog* FileNameDlg;
  // The convert command and its cancel flag, shared with the Win32 window.
  TConvertCommand Command;
  bool& Canceled = Command.Canceled;

  void LoadSettings();
  void SaveSettings();

  void Convert();
  void Cancel();
  void Info();
  void FileNameBtnClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class TView;
  class TRunGuard;

  void CreateControls();
  void CreateFileNameRow(const TDesignScale& scale);
  void CreateProgress(const TDesignScale& scale);
  void CreateButtons(const TDesignScale& scale);
  void CreateFileNameDlg();
  // Clicks run their handler under the application's error reporting.
  void BindClick(QPushButton* button, void (TMainForm::*handler)());
  void FormCreate(const QByteArrayList& arguments);
  // The name in the box as the bytes of a file name.
  std::string SourceFileName() const;
  // Acts on the control whose caption has key as its accelerator; false
  // when there is none or it is disabled.
  bool PressAccelerator(int key);
  void TakeInputBack();
  void FormDestroy();
  void ApplyState(const TWindowState& state);
  void SetFileNameEditColor(QPalette::ColorRole systemColor);

  bool closeRequested_ = false;
  QString confirmedFilter_;
  // The first argument's own bytes, for as long as the box shows it.
  QByteArray argumentName_;
  QString argumentText_;
  // Where the focus goes back to when a conversion ends.
  QPointer<QWidget> focusBeforeRun_;
};

}  // namespace quelvar
