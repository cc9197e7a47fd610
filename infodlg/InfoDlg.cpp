/*
 * Runs the about box: ShowInfoDlg builds the dialog, replaces the placeholder texts and blocks in
 * exec until it is closed. The dialog is the event filter of its own components, so eventFilter
 * sees their pointer events first; it turns moves into link colours and left-button releases on a
 * link into a request to the desktop. Link addresses come from the settings when the controls are
 * created, and a click uses the label's text as it stands.
 */
#include "infodlg/InfoDlg.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "markup/TextAttr.h"
#include "resources/UserSettings.h"

namespace quelvar {

namespace {

constexpr int kIconSize = 32;

// A TColor holds red in its lowest byte and blue in its third, the reverse of Qt's RGB order:
// 0x0000FF becomes QColor(255, 0, 0).
QColor ToQColor(TColor color) {
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QString ContactSetting(const char* key, const char* fallback) {
  return TUserSettings()
      .value(QStringLiteral("InfoDlg/") + QString::fromLatin1(key), QString::fromUtf8(fallback))
      .toString();
}

void SetFontColor(QLabel* label, TColor color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(palette);
}

}  // namespace

QString ContactEmail() {
  return ContactSetting("Email", "info@quelvar.example");
}
QString ContactWeb() {
  return ContactSetting("WWW", "https://www.quelvar.example");
}

TInfoDlg::TInfoDlg() {
  CreateControls();
}

void TInfoDlg::EmailLabelMouseMove() {
  SetLinkColors(clRed, clBlue);
}
void TInfoDlg::WWWLabelMouseMove() {
  SetLinkColors(clBlue, clRed);
}
void TInfoDlg::FormMouseMove() {
  SetLinkColors(clBlue, clBlue);
}

void TInfoDlg::EmailLabelClick() {
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + EmailLabel->text()));
}

void TInfoDlg::WWWLabelClick() {
  QDesktopServices::openUrl(QUrl(WWWLabel->text()));
}

// Sets both links each time, so turning one red also returns the other to blue.
void TInfoDlg::SetLinkColors(TColor email, TColor www) {
  SetFontColor(EmailLabel, email);
  SetFontColor(WWWLabel, www);
}

bool TInfoDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == EmailLabel)
      EmailLabelMouseMove();
    else if (watched == WWWLabel)
      WWWLabelMouseMove();
    else if (formMouseMove_.contains(watched))
      FormMouseMove();
    else
      return false;
    return true;  // handled here, so no parent repaints the links over it
  }
  // The type is tested first because only a mouse event may be cast to QMouseEvent.
  const bool released = event->type() == QEvent::MouseButtonRelease &&
                        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (released && watched == EmailLabel) EmailLabelClick();
  if (released && watched == WWWLabel) WWWLabelClick();
  return false;
}

void TInfoDlg::keyPressEvent(QKeyEvent* event) {
  // Esc presses "Zavřít", so it ends with the same result as the button.
  if (event->key() == Qt::Key_Escape) return CloseBtn->click();
  // Other keys keep QDialog's handling, in which Enter presses the default button.
  QDialog::keyPressEvent(event);
}

bool ShowInfoDlg(const QString& name, const QString& version, const QString& makerLine,
                 const QIcon& icon) {
  TInfoDlg dialog;
  dialog.AppNameLabel->setText(name);
  // No layout manages these labels, so each is resized by hand after its text changes; otherwise a
  // longer text would be cut off at the placeholder's width.
  dialog.AppNameLabel->adjustSize();
  dialog.AppVersionLabel->setText(QStringLiteral("Verze ") + version);
  dialog.AppVersionLabel->adjustSize();
  dialog.AppCopyrightLabel->setText(makerLine);
  dialog.AppCopyrightLabel->adjustSize();
  dialog.AppIconImage->setPixmap(icon.pixmap(kIconSize, kIconSize));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace quelvar
