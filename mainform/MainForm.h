// The main window: the file-name box, convert, cancel, about and quit
// buttons, the progress bar and phase label of a running conversion, and the
// hidden document the conversion loads into. Its convert command drives
// quelvar::Convert; everything else here is layout, the idle and converting
// states, and handlers.
#pragma once

#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "richedit/RichEdit.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quelvar {

class TMainForm : public QWidget {
  Q_OBJECT

 public:
  // arguments: the process's, program path first; the next one, when not
  // empty, goes into the file-name box.
  explicit TMainForm(const QStringList& arguments = {});
  ~TMainForm() override;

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
  bool Canceled = false;

  void LoadSettings();
  void SaveSettings();

 public:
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
  class THost;
  class TRunGuard;

  void CreateControls();
  // Clicks run their handler under the application's error reporting.
  void BindClick(QPushButton* button, void (TMainForm::*handler)());
  void FormCreate(const QStringList& arguments);
  void FormDestroy();
  void EnterConvertingState();
  void ReturnToIdleState();
  void SetFileNameEditColor(QPalette::ColorRole systemColor);

  bool converting_ = false;
  bool closeRequested_ = false;
  QString confirmedFilter_;
};

}  // namespace quelvar
