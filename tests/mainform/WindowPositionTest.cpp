// The main window's outer top-left corner through the per-user settings.
#include <QSettings>
#include <memory>

#include "mainform/MainForm.h"
#include "tests/main/TestSupport.h"

using quelvar::TMainForm;
using quelvar::test::TMessageBoxCatcher;

namespace {

void Put(const QString& key, const QVariant& value) {
  QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
  settings.setValue(QStringLiteral("2.00/") + key, value);
}

QVariant Stored(const QString& key) {
  QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
  return settings.value(QStringLiteral("2.00/") + key);
}

// Where a window lands when nothing moves it.
QPoint Unplaced() {
  return QWidget().pos();
}

}  // namespace

class TWindowPositionTest : public QObject {
  Q_OBJECT

  std::unique_ptr<quelvar::test::TScratchDir> dir_;

 private slots:
  void init() { dir_ = std::make_unique<quelvar::test::TScratchDir>(); }

  void positionSurvivesARestart_data() {
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("on screen") << QPoint(120, 80);
    QTest::newRow("origin is a stored place too") << QPoint(0, 0);
    QTest::newRow("negative, left of and above the screen") << QPoint(-250, -40);
    QTest::newRow("outside every screen, applied unchanged") << QPoint(30000, 20000);
  }
  void positionSurvivesARestart() {
    QFETCH(QPoint, corner);
    {
      TMainForm form;
      form.show();
      form.move(corner);
      QCOMPARE(form.pos(), corner);
    }
    QCOMPARE(Stored(QStringLiteral("MainForm.Left")).toInt(), corner.x());
    QCOMPARE(Stored(QStringLiteral("MainForm.Top")).toInt(), corner.y());
    TMainForm again;
    QCOMPARE(again.pos(), corner);
    again.show();
    QCOMPARE(again.pos(), corner);
  }

  void firstRunStoresOnlyThePositionUnderTheVersion() {
    { TMainForm form; }
    QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("2.00")});
    settings.beginGroup(QStringLiteral("2.00"));
    QStringList keys = settings.childKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{QStringLiteral("MainForm.Left"), QStringLiteral("MainForm.Top")}));
  }

  void unreadableValueLeavesItsCoordinateAlone_data() {
    QTest::addColumn<QVariant>("left");
    QTest::addColumn<QVariant>("top");
    QTest::addColumn<QPoint>("expected");
    const QPoint home = Unplaced();
    QTest::newRow("only top stored") << QVariant() << QVariant(70) << QPoint(home.x(), 70);
    QTest::newRow("left is text") << QVariant("vlevo") << QVariant(70) << QPoint(home.x(), 70);
    QTest::newRow("top is a fraction") << QVariant(40) << QVariant("12.5") << QPoint(40, home.y());
    QTest::newRow("left beyond 32 bits")
        << QVariant("4294967296") << QVariant(-5) << QPoint(home.x(), -5);
    QTest::newRow("nothing readable") << QVariant("a") << QVariant(QByteArray("\x01\x02")) << home;
  }
  void unreadableValueLeavesItsCoordinateAlone() {
    QFETCH(QVariant, left);
    QFETCH(QVariant, top);
    QFETCH(QPoint, expected);
    if (left.isValid()) Put(QStringLiteral("MainForm.Left"), left);
    Put(QStringLiteral("MainForm.Top"), top);
    {
      TMainForm form;
      QCOMPARE(form.pos(), expected);
    }
    // The next end replaces what could not be read with integers.
    QCOMPARE(Stored(QStringLiteral("MainForm.Left")).toString(), QString::number(expected.x()));
    QCOMPARE(Stored(QStringLiteral("MainForm.Top")).toString(), QString::number(expected.y()));
  }

  void failedWriteIsReportedAndTheEndGoesOn() {
    // A regular file where the settings folder should be: no write can work,
    // whoever runs the test.
    const QString blocker = dir_->filePath(QStringLiteral("not-a-folder"));
    quelvar::test::WriteFile(blocker, "x");
    quelvar::test::UseSettingsIn(blocker);
    TMessageBoxCatcher boxes;
    { TMainForm form; }
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Title, QStringLiteral("Quelvar"));
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("Failed to set data for 'MainForm.Left'"));
    QCOMPARE(boxes.Seen[0].Icon, QMessageBox::Critical);
  }
};

QUELVAR_QTEST_MAIN(TWindowPositionTest)
#include "WindowPositionTest.moc"
