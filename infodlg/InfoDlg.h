// The about box: program name, version, maker line and icon above a grey
// contact band with two links. The link under the pointer is red, the other
// blue; a click hands "mailto:" plus the e-mail address, or the web address,
// to the desktop. Only ShowInfoDlg opens it.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QSet>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace quelvar {

class TInfoDlg : public QDialog {
  Q_OBJECT

 public:
  TInfoDlg();

  QLabel* AppNameLabel;
  QLabel* AppVersionLabel;
  QLabel* AppIconImage;
  QLabel* AppCopyrightLabel;
  QPushButton* CloseBtn;
  QFrame* Bevel1;
  QWidget* Panel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* EmailLabel;
  QLabel* WWWLabel;
  QFrame* Bevel2;
  QLabel* Label3;

  void EmailLabelMouseMove();
  void WWWLabelMouseMove();
  void FormMouseMove();
  void EmailLabelClick();
  void WWWLabelClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  QLabel* CreateLink(const char* name, const QString& address, const QRect& place);
  void BindFormMouseMove(QWidget* component);
  void SetLinkColors(quint32 email, quint32 www);

  QSet<QObject*> formMouseMove_;
};

// The maker's contact addresses: settings with defaults on a reserved domain.
QString ContactEmail();
QString ContactWeb();

// True when the box was closed with "Zavřít", Enter or Esc; false when it was
// closed through its close box or the window manager.
bool ShowInfoDlg(const QString& name, const QString& version, const QString& makerLine,
                 const QIcon& icon);

}  // namespace quelvar
