// The application object: title and icon, and error reporting for
// exceptions that leave event handlers.
#include <QPushButton>
#include <stdexcept>

#include "convert/Exception.h"
#include "tests/main/TestSupport.h"

using quelvar::test::TMessageBoxCatcher;

class TApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void titleAndIconBeforeAnyWindow() {
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quelvar"));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
  }

  void exceptionFromClickIsShownAndTheProgramGoesOn() {
    QPushButton button;
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] {
      ++clicks;
      throw quelvar::Exception("Soubor nelze otevřít");
    });
    button.show();
    TMessageBoxCatcher boxes;
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(clicks, 2);
    QCOMPARE(boxes.Seen.size(), 2);
    QCOMPARE(boxes.Seen[0].Title, QStringLiteral("Quelvar"));
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("Soubor nelze otevřít."));
    QCOMPARE(boxes.Seen[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!button.isDown());
    QVERIFY(button.isEnabled());
  }

  void markupInAMessageIsShownAsPlainText() {
    QPushButton button;
    connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("<b>a</b> & b"); });
    button.show();
    TMessageBoxCatcher boxes;
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("<b>a</b> & b."));
    QCOMPARE(boxes.Seen[0].Format, Qt::PlainText);
  }
};

QUELVAR_QTEST_MAIN(TApplicationTest)
#include "ApplicationTest.moc"
