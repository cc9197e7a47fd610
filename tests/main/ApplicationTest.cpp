// The application object: title and icon, and error reporting for
// exceptions that leave event handlers.
#include <QPushButton>
#include <stdexcept>

#include "convert/Exception.h"
#include "tests/main/TestSupport.h"

using quelvar::test::TMessageBoxCatcher;

namespace {

// An event handler that fails outside any guard.
class TThrowingObject : public QObject {
 public:
  // Throws for QEvent::User alone, which the test posts itself; other events take their usual way.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw quelvar::Exception("nečekaná chyba");
    return QObject::event(event);
  }
};

}  // namespace

class TApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void titleAndIconBeforeAnyWindow() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quelvar"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quelvar"));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
  }

  // Guard sits inside the slot, so the exception is caught before it can pass through Qt's signal
  // code.
  void exceptionFromAGuardedClickIsShownAndTheProgramGoesOn() {
    QPushButton button;
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] {
      quelvar::TApplication::Guard([&] {
        ++clicks;
        throw quelvar::Exception("Soubor nelze otevřít");
      });
    });
    button.show();
    // Has to exist before the clicks, as it records the boxes they bring up.
    TMessageBoxCatcher boxes;
    QTest::mouseClick(&button, Qt::LeftButton);
    // A second press, by keyboard, shows that the button still works after the first error.
    QTest::keyClick(&button, Qt::Key_Space);

    QCOMPARE(clicks, 2);
    QCOMPARE(boxes.Seen.size(), 2);
    QCOMPARE(boxes.Seen[0].Title, QStringLiteral("Quelvar"));
    // The message gets a full stop that the exception's text does not have.
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("Soubor nelze otevřít."));
    QCOMPARE(boxes.Seen[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The button must not stay pressed after its handler has thrown.
    QVERIFY(!button.isDown());
  }

  void afterTheErrorBoxTheWindowTakesInputAgain() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TMessageBoxCatcher boxes;
    quelvar::TApplication::Guard([] { throw quelvar::Exception("Chyba"); });
    QCOMPARE(boxes.Seen.size(), 1);
    // The window becomes active again through later events, so this waits instead of checking
    // once.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
  }

  // These texts come from Qt's own contexts, so they depend on its Czech translation being loaded.
  void czechTextsOfQtItself() {
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otevřít"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
  }

  void markupInAMessageIsShownAsPlainText() {
    TMessageBoxCatcher boxes;
    // A standard exception shows that Guard handles more than quelvar::Exception. The tags must
    // appear as typed, hence the check for PlainText.
    quelvar::TApplication::Guard([] { throw std::runtime_error("<b>a</b> & b"); });
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("<b>a</b> & b."));
    QCOMPARE(boxes.Seen[0].Format, Qt::PlainText);
  }

  void exceptionReachingTheEventLoopIsShownToo() {
    TThrowingObject object;
    TMessageBoxCatcher boxes;
    // Posting hands the event over to Qt, which deletes it after delivery. No Guard is involved:
    // processEvents delivers the event, and the exception must be caught on the way for the checks
    // below to run.
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("nečekaná chyba."));
  }
};

QUELVAR_QTEST_MAIN(TApplicationTest)
#include "ApplicationTest.moc"
