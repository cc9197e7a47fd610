// The convert command: the window's side of the shared TConvertCommand, its
// two states and the pump.
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>

#include "main/Application.h"
#include "mainform/MainForm.h"

namespace quelvar {

// The window's controls as the convert command sees them.
class TMainForm::TView : public TWindowView {
 public:
  explicit TView(TMainForm& form) : form_(form) {}

  void ApplyState(const TWindowState& state) override { form_.ApplyState(state); }
  std::string FileName() override { return form_.SourceFileName(); }
  void ShowStatus(std::string_view text) override {
    form_.ConvertLabel->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    form_.ConvertLabel->adjustSize();
  }
  void SetProgressMax(int max) override { form_.ConvertBar->setMaximum(max); }
  void SetProgressPosition(int position) override { form_.ConvertBar->setValue(position); }
  void ProcessMessages() override { TApplication::ProcessMessages(); }

 private:
  TMainForm& form_;
};

// When the window was closed during the run, closes it once the run's own
// error (if any) has been reported.
class TMainForm::TRunGuard {
 public:
  explicit TRunGuard(TMainForm& form) : form_(form) {}
  TRunGuard(const TRunGuard&) = delete;
  TRunGuard& operator=(const TRunGuard&) = delete;
  ~TRunGuard() {
    if (form_.closeRequested_)
      QMetaObject::invokeMethod(&form_, &QWidget::close, Qt::QueuedConnection);
  }

 private:
  TMainForm& form_;
};

void TMainForm::Convert() {
  TRunGuard running(*this);
  TView view(*this);
  Command.Run(view, RTFEdit);
}

void TMainForm::ApplyState(const TWindowState& state) {
  const bool converting = !state.ConvertBtnEnabled;
  if (converting) {
    // The window itself takes the keys while the controls are disabled, so
    // the focus does not pass to a button that Enter would press.
    focusBeforeRun_ = focusWidget();
    setFocus(Qt::OtherFocusReason);
  }
  FileNameLabel->setEnabled(state.FileNameLabelEnabled);
  FileNameEdit->setEnabled(state.FileNameEditEnabled);
  SetFileNameEditColor(state.FileNameEditColor == TSystemColor::ButtonFace ? QPalette::Button
                                                                           : QPalette::Base);
  FileNameBtn->setEnabled(state.FileNameBtnEnabled);
  ConvertLabel->setVisible(state.ConvertLabelVisible);
  ConvertBtn->setEnabled(state.ConvertBtnEnabled);
  CancelBtn->setEnabled(state.CancelBtnEnabled);
  if (!converting) {
    QWidget* focus =
        focusBeforeRun_ && focusBeforeRun_->isEnabled() ? focusBeforeRun_.data() : FileNameEdit;
    focus->setFocus(Qt::OtherFocusReason);
  }
}

// The box's background in every colour group: the system's button face
// while converting, its window background when idle.
void TMainForm::SetFileNameEditColor(QPalette::ColorRole systemColor) {
  QPalette palette = FileNameEdit->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Active, systemColor));
  FileNameEdit->setPalette(palette);
}

}  // namespace quelvar
