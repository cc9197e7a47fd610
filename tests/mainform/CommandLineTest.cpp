/*
 * Pins down how quelvar::FirstCommandLineArgument picks the first argument out of a whole command
 * line. Spaces and control characters outside quotes separate tokens, quotes are dropped, the
 * first token that is not empty counts as the program path, and the next such token is the result,
 * or nothing if the line ends first. The rows pair a line with its expected argument, and
 * firstArgument compares them as bytes.
 */
#include "mainform/CommandLine.h"
#include "tests/main/TestSupport.h"

class TCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void firstArgument_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("argument");
    QTest::newRow("plain") << QByteArray("q.exe dopis.rtf") << QByteArray("dopis.rtf");
    QTest::newRow("quoted path with spaces arrives whole")
        << QByteArray("\"C:\\Program Files\\q.exe\" \"C:\\moje texty\\dopis.rtf\"")
        << QByteArray("C:\\moje texty\\dopis.rtf");
    QTest::newRow("unquoted stops at the first space")
        << QByteArray("q.exe C:\\moje texty\\dopis.rtf") << QByteArray("C:\\moje");
    QTest::newRow("empty quotes before the argument are skipped")
        << QByteArray("q.exe \"\" dopis.rtf") << QByteArray("dopis.rtf");
    QTest::newRow("several empty pairs are skipped")
        << QByteArray("q.exe \"\" \"\"\"\" dopis.rtf") << QByteArray("dopis.rtf");
    QTest::newRow("quotes inside a token are dropped, their spaces kept")
        << QByteArray("q.exe a\"b c\"d") << QByteArray("ab cd");
    QTest::newRow("an empty pair inside a token is dropped")
        << QByteArray("q.exe a\"\"b") << QByteArray("ab");
    QTest::newRow("an unclosed quote reaches the end of the line")
        << QByteArray("q.exe \"a b") << QByteArray("a b");
    // The literal is split after \x1f because the d of dopis is a hexadecimal digit and would be
    // read as part of the escape.
    QTest::newRow("tabs and control characters separate") << QByteArray(
                                                                 "q.exe\t\x01\x1f"
                                                                 "dopis.rtf")
                                                          << QByteArray("dopis.rtf");
    // As signed chars these bytes would be negative and compare below the space, like separators.
    QTest::newRow("bytes above 127 belong to the token")
        << QByteArray("q.exe p\xf8\xedloha.rtf") << QByteArray("p\xf8\xedloha.rtf");
    QTest::newRow("no argument") << QByteArray("q.exe") << QByteArray();
    QTest::newRow("only spaces after the path") << QByteArray("q.exe   \t ") << QByteArray();
    // The empty pair is skipped, dopis.rtf is taken as the path, and nothing is left for the
    // argument.
    QTest::newRow("empty program path: the next token is the path")
        << QByteArray("\"\" dopis.rtf") << QByteArray();
    QTest::newRow("empty line") << QByteArray() << QByteArray();
    // The length is given, 5 + 1 + 9 = 15, because the constructor would otherwise stop at the
    // NUL.
    QTest::newRow("a NUL ends the line") << QByteArray("q.exe\0dopis.rtf", 15) << QByteArray();
    QTest::newRow("a token keeps its first 256 characters")
        << QByteArray("q.exe ") + QByteArray(300, 'a') << QByteArray(256, 'a');
    QTest::newRow("only the first argument is taken")
        << QByteArray("q.exe prvni.rtf druhy.rtf") << QByteArray("prvni.rtf");
  }
  void firstArgument() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, argument);
    const std::string got =
        quelvar::FirstCommandLineArgument(std::string_view(line.data(), line.size()));
    QCOMPARE(QByteArray::fromStdString(got), argument);
  }
};

QUELVAR_QTEST_MAIN(TCommandLineTest)
#include "CommandLineTest.moc"
