/*
 * Pins down when quelvar::ErrorBoxText adds a period to a message: the last byte decides, and one
 * above the period, 0x2E, gets a period after it, while the period itself and lower bytes leave
 * the text as it is. The data function lists a message and the expected text for each case, and
 * periodRule compares the two byte by byte.
 */
#include "main/ErrorText.h"
#include "tests/main/TestSupport.h"

class TErrorTextTest : public QObject {
  Q_OBJECT

 private slots:
  void periodRule_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("letter gets a period") << QByteArray("Chyba") << QByteArray("Chyba.");
    QTest::newRow("digit gets a period") << QByteArray("kód 5") << QByteArray("kód 5.");
    QTest::newRow("question mark gets one after it") << QByteArray("Proč?") << QByteArray("Proč?.");
    QTest::newRow("colon gets one after it") << QByteArray("soubor:") << QByteArray("soubor:.");
    QTest::newRow("slash, first byte above the period") << QByteArray("a/") << QByteArray("a/.");
    QTest::newRow("period stays") << QByteArray("Hotovo.") << QByteArray("Hotovo.");
    QTest::newRow("apostrophe stays") << QByteArray("Failed to set data for 'MainForm.Left'")
                                      << QByteArray("Failed to set data for 'MainForm.Left'");
    QTest::newRow("exclamation mark stays") << QByteArray("Pozor!") << QByteArray("Pozor!");
    QTest::newRow("closing parenthesis stays") << QByteArray("(x)") << QByteArray("(x)");
    QTest::newRow("hyphen, last byte below the period") << QByteArray("a-") << QByteArray("a-");
    QTest::newRow("trailing space stays") << QByteArray("a ") << QByteArray("a ");
    // The final letter is the bytes C5 A1 in UTF-8. Read as a signed char, A1 would be -95 and
    // fall below the period.
    QTest::newRow("UTF-8 letter: last byte 0x9B is above, as unsigned")
        << QByteArray("Převádíš") << QByteArray("Převádíš.");
    // There is no last byte to compare here, and a lone period must not appear.
    QTest::newRow("empty stays empty") << QByteArray() << QByteArray();
  }
  void periodRule() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(quelvar::ErrorBoxText(message.toStdString())), shown);
  }
};

QUELVAR_QTEST_MAIN(TErrorTextTest)
#include "ErrorTextTest.moc"
