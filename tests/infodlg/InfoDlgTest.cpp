// The about box: what it shows, how it closes, its hover colours and links.
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <memory>

#include "infodlg/InfoDlg.h"
#include "resources/FormLayout.h"
#include "tests/main/TestSupport.h"

using quelvar::TInfoDlg;
using quelvar::test::TModalHandler;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Reads the colour from the label's palette, so the checks need no rendered pixels.
QColor FontColor(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

// Opens the box through ShowInfoDlg and lets inspect see and close it.
bool Show(const std::function<void(TInfoDlg&)>& inspect,
          const QString& version = QStringLiteral("2.00"),
          const QString& name = QStringLiteral("Quelvar")) {
  // The handler has to exist before the call, since ShowInfoDlg returns when the box has closed.
  // An inspect that leaves the box open is called again, so it must close the box in the end.
  TModalHandler handler([&](QWidget* modal) { inspect(*qobject_cast<TInfoDlg*>(modal)); });
  return quelvar::ShowInfoDlg(name, version, QStringLiteral("© 2026 Dorvath"), quelvar::MainIcon());
}

// Over the component's centre, or over a corner of it where the centre is
// covered by a child.
void MoveOver(QWidget* component, bool corner) {
  // The corner point lies 3 pixels in from the right edge and 3 down from the top.
  QTest::mouseMove(component,
                   corner ? QPoint(component->width() - 3, 3) : component->rect().center());
  // Lets the box handle the move before the caller looks at the colours.
  QApplication::processEvents();
}

}  // namespace

// Stands in for the desktop's mail program and browser.
class TUrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> Opened;
 public slots:
  // QDesktopServices calls this by its name, given as the string "open", so it has to stay a slot
  // that takes one QUrl.
  void open(const QUrl& url) { Opened << url; }
};

// Qt Test runs the private slots as tests, apart from init and the ones ending in _data, which
// supply the rows for the test of the same name.
class TInfoDlgTest : public QObject {
  Q_OBJECT

  std::unique_ptr<quelvar::test::TScratchDir> dir_;

 private slots:
  // Runs before each test and each data row. The new directory object is made before the old one
  // is destroyed, because the assignment comes last.
  void init() { dir_ = std::make_unique<quelvar::test::TScratchDir>(); }

  void showsNameVersionMakerAndIcon() {
    // The key taken here is compared after the box has closed, to show that displaying the icon
    // neither changes nor empties it.
    const QIcon icon = quelvar::MainIcon();
    const qint64 iconKey = icon.cacheKey();
    Show([](TInfoDlg& box) {
      QCOMPARE(box.windowTitle(), QStringLiteral("Info"));
      QCOMPARE(box.AppNameLabel->text(), QStringLiteral("Quelvar"));
      QVERIFY(box.AppNameLabel->font().bold());
      QCOMPARE(box.AppVersionLabel->text(), QStringLiteral("Verze 2.00"));
      QCOMPARE(box.AppCopyrightLabel->text(), QStringLiteral("© 2026 Dorvath"));
      QVERIFY(!box.AppIconImage->pixmap().isNull());
      QCOMPARE(box.Panel1->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
      QCOMPARE(box.EmailLabel->text(), QStringLiteral("info@quelvar.example"));
      QCOMPARE(box.WWWLabel->text(), QStringLiteral("https://www.quelvar.example"));
      QCOMPARE(FontColor(box.EmailLabel), kBlue);
      QCOMPARE(FontColor(box.WWWLabel), kBlue);
      QVERIFY(box.EmailLabel->font().underline());
      QVERIFY(box.CloseBtn->isDefault());
      // Equal minimum and maximum sizes mean that the user cannot resize the box.
      QCOMPARE(box.minimumSize(), box.maximumSize());
      // Centred on the screen, within the frame's few pixels.
      QVERIFY(
          (box.frameGeometry().center() - box.screen()->geometry().center()).manhattanLength() <=
          4);
      box.CloseBtn->click();
    });
    QCOMPARE(icon.cacheKey(), iconKey);
    QVERIFY(!icon.isNull());
  }

  void minimizedByTheDesktopTheBoxComesBack() {
    // The window offers no minimize button, so the test minimizes it by a call, as a desktop
    // might.
    QVERIFY(!(TInfoDlg().windowFlags() & Qt::WindowMinimizeButtonHint));
    bool minimized = false;
    int polls = 0;
    bool cameBack = false;
    // The first call minimizes the box and leaves it open; later calls look whether it is back. At
    // the 400th look without success the box is closed all the same, so the test fails at cameBack
    // instead of waiting for ever.
    Show([&](TInfoDlg& box) {
      if (!minimized) {
        minimized = true;
        box.showMinimized();
        return;
      }
      cameBack = !box.isMinimized();
      if (!cameBack && ++polls < 400) return;
      box.CloseBtn->click();
    });
    QVERIFY(cameBack);
  }

  void labelsKeepTheirWholeText_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownVersion");
    // An empty version still leaves "Verze " with its trailing blank, which the comparison
    // includes.
    QTest::newRow("empty version keeps the blank")
        << QString() << QStringLiteral("Quelvar") << QStringLiteral("Verze ");
    QTest::newRow("long name widens its label")
        << QStringLiteral("2.00")
        << QStringLiteral("Quelvar – převodník RTF do HTML pro celou kancelář")
        << QStringLiteral("Verze 2.00");
  }
  void labelsKeepTheirWholeText() {
    QFETCH(QString, version);
    QFETCH(QString, name);
    QFETCH(QString, shownVersion);
    Show(
        [&](TInfoDlg& box) {
          QCOMPARE(box.AppVersionLabel->text(), shownVersion);
          QCOMPARE(box.AppNameLabel->text(), name);
          // A label narrower than its size hint would cut its text off. The message names the
          // label that is too narrow.
          for (QLabel* label : box.findChildren<QLabel*>()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
          }
          box.CloseBtn->click();
        },
        version, name);
  }

  // The number in "how" picks the action in the test below. Esc counts as a proper close like the
  // button and Enter; closing the window itself gives false.
  void resultSaysHowTheBoxClosed_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("result");
    QTest::newRow("Zavřít clicked") << 0 << true;
    QTest::newRow("Enter") << 1 << true;
    QTest::newRow("Esc") << 2 << true;
    QTest::newRow("close box") << 3 << false;
  }
  void resultSaysHowTheBoxClosed() {
    QFETCH(int, how);
    QFETCH(bool, result);
    const bool shown = Show([how](TInfoDlg& box) {
      if (how == 0) QTest::mouseClick(box.CloseBtn, Qt::LeftButton);
      if (how == 1) QTest::keyClick(&box, Qt::Key_Return);
      if (how == 2) QTest::keyClick(&box, Qt::Key_Escape);
      if (how == 3) box.close();
    });
    QCOMPARE(shown, result);
  }

  void linkUnderThePointerIsRed() {
    // The box is shown without ShowInfoDlg, so nothing blocks and the test can move the pointer
    // step by step.
    TInfoDlg box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    struct TStep {
      QWidget* over;
      bool corner;
      QColor email;
      QColor www;
    };
    // The order of the steps matters, because the colours carry over from one to the next.
    // "Kontakt:" and the bevel expect a red web link just because the step before them turned it
    // red; the free area of Panel1 then sets both back to blue.
    const QList<TStep> steps{
        {box.EmailLabel, false, kRed, kBlue},
        {box.WWWLabel, false, kBlue, kRed},  // straight from one link to the other
        {box.Label1, false, kBlue, kBlue},   // "E-mail:" is bound to the dialog's handler
        {box.WWWLabel, false, kBlue, kRed},
        {box.Label3, false, kBlue, kRed},  // "Kontakt:" has no handler: colours stay
        {box.Bevel2, false, kBlue, kRed},  // nor has a bevel
        {box.Panel1, true, kBlue, kBlue},  // the band's free area
        {box.EmailLabel, false, kRed, kBlue},
        {box.CloseBtn, false, kBlue, kBlue},
        {box.EmailLabel, false, kRed, kBlue},
        {box.AppIconImage, false, kBlue, kBlue},
    };
    for (const TStep& step : steps) {
      MoveOver(step.over, step.corner);
      const QByteArray where = step.over->objectName().toLatin1();
      QVERIFY2(FontColor(box.EmailLabel) == step.email, where);
      QVERIFY2(FontColor(box.WWWLabel) == step.www, where);
    }
    QCOMPARE(box.EmailLabel->cursor().shape(), Qt::PointingHandCursor);
  }

  void linksOpenTheirAddresses() {
    QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
    settings.setValue(QStringLiteral("InfoDlg/Email"), QStringLiteral("podpora@dorvath.example"));
    settings.sync();
    TUrlCatcher desktop;
    // From here on both schemes go to the catcher, so the clicks start no mail program or browser.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &desktop, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");
    TInfoDlg box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.EmailLabel, Qt::LeftButton);
    QTest::mouseClick(box.WWWLabel, Qt::LeftButton);
    // A click on a label that is no link must add nothing to Opened.
    QTest::mouseClick(box.Label3, Qt::LeftButton);
    // The handlers come off before the first comparison, since a failing QCOMPARE returns at once
    // and would skip this.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(box.EmailLabel->text(), QStringLiteral("podpora@dorvath.example"));
    // The list is compared in order, so it also shows that each click opened one address.
    QCOMPARE(desktop.Opened, (QList<QUrl>{QUrl(QStringLiteral("mailto:podpora@dorvath.example")),
                                          QUrl(QStringLiteral("https://www.quelvar.example"))}));
    // Following a link must not close the box.
    QVERIFY(box.isVisible());
  }
};

// The classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them.
QUELVAR_QTEST_MAIN(TInfoDlgTest)
#include "InfoDlgTest.moc"
