// The convert command: the window's side of quelvar::Convert, its two states
// and the pump.
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <climits>

#include "convert/Conversion.h"
#include "main/Application.h"
#include "mainform/MainForm.h"
#include "mainform/PumpPacer.h"

namespace quelvar {

class TMainForm::THost : public TConvertHost {
 public:
  explicit THost(TMainForm& form) : form_(form) {}

  void EnterConvertingState() override { form_.EnterConvertingState(); }
  void ReturnToIdleState() override { form_.ReturnToIdleState(); }
  std::string SourceName() override { return form_.SourceFileName(); }
  void ShowStatus(std::string_view text) override {
    form_.ConvertLabel->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    form_.ConvertLabel->adjustSize();
    pacer_.Hurry();
  }
  void SetProgressMax(std::size_t max) override {
    // The bar counts in int; a longer text moves it in coarser steps.
    divisor_ = max / INT_MAX + 1;
    form_.ConvertBar->setMaximum(int(max / divisor_));
    step_ = max / kVisibleSteps;
    shown_ = 0;
  }
  void SetProgressPosition(std::size_t position) override {
    // Moves smaller than the bar can show cost a style query each.
    if (position != 0 && position < shown_ + step_) return;
    shown_ = position;
    form_.ConvertBar->setValue(int(position / divisor_));
  }
  void ProcessMessages() override {
    if (pacer_.Due()) TApplication::ProcessMessages();
  }
  bool Canceled() override { return form_.Canceled; }

 private:
  static constexpr std::size_t kVisibleSteps = 1000;

  TMainForm& form_;
  std::size_t divisor_ = 1;
  std::size_t step_ = 0;
  std::size_t shown_ = 0;
  TPumpPacer pacer_;
};

// Marks the run and, when the window was closed during it, closes the
// window once the run's own error (if any) has been reported.
class TMainForm::TRunGuard {
 public:
  explicit TRunGuard(TMainForm& form) : form_(form) { form_.converting_ = true; }
  TRunGuard(const TRunGuard&) = delete;
  TRunGuard& operator=(const TRunGuard&) = delete;
  ~TRunGuard() {
    form_.converting_ = false;
    if (form_.closeRequested_)
      QMetaObject::invokeMethod(&form_, &QWidget::close, Qt::QueuedConnection);
  }

 private:
  TMainForm& form_;
};

void TMainForm::Convert() {
  TRunGuard running(*this);
  THost host(*this);
  quelvar::Convert(host, RTFEdit);
}

void TMainForm::EnterConvertingState() {
  // The window itself takes the keys while the controls are disabled, so
  // the focus does not pass to a button that Enter would press.
  focusBeforeRun_ = focusWidget();
  setFocus(Qt::OtherFocusReason);
  FileNameLabel->setEnabled(false);
  FileNameEdit->setEnabled(false);
  SetFileNameEditColor(QPalette::Button);
  FileNameBtn->setEnabled(false);
  ConvertLabel->show();
  ConvertBtn->setEnabled(false);
  CancelBtn->setEnabled(true);
  Canceled = false;
}

void TMainForm::ReturnToIdleState() {
  FileNameLabel->setEnabled(true);
  FileNameEdit->setEnabled(true);
  SetFileNameEditColor(QPalette::Base);
  FileNameBtn->setEnabled(true);
  ConvertLabel->hide();
  ConvertBtn->setEnabled(true);
  CancelBtn->setEnabled(false);
  QWidget* focus =
      focusBeforeRun_ && focusBeforeRun_->isEnabled() ? focusBeforeRun_.data() : FileNameEdit;
  focus->setFocus(Qt::OtherFocusReason);
}

// The box's background in every colour group: the system's button face
// while converting, its window background when idle.
void TMainForm::SetFileNameEditColor(QPalette::ColorRole systemColor) {
  QPalette palette = FileNameEdit->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Active, systemColor));
  FileNameEdit->setPalette(palette);
}

}  // namespace quelvar
