// The main window's outer top-left corner through the per-user settings.
// Run on one offscreen screen, on two side by side and at twice the scale.
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <memory>

#include "mainform/MainForm.h"
#include "resources/UserSettings.h"
#include "tests/main/TestSupport.h"

using quelvar::TMainForm;
using quelvar::test::TMessageBoxCatcher;

namespace {

// The slash makes "2.00" a group, so the key lands in the [2.00] section of the settings file. The
// form must be built after this call to see the value.
void Put(const QString& key, const QVariant& value) {
  QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
  settings.setValue(QStringLiteral("2.00/") + key, value);
}

// Opens the settings anew for each read. A key that is not stored gives an invalid QVariant.
QVariant Stored(const QString& key) {
  QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
  return settings.value(QStringLiteral("2.00/") + key);
}

// Asked for anew each time, because a test can move the settings elsewhere with UseSettingsIn().
QString StorePath() {
  return QSettings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar")).fileName();
}

// Bypasses QSettings so that a test can store content QSettings would never write. The folder may
// not exist yet, hence mkpath().
void WriteStore(const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(StorePath()).path());
  quelvar::test::WriteFile(StorePath(), bytes);
}

// Where a window lands when nothing moves it.
QPoint Unplaced() {
  // A top-level widget that was neither shown nor moved reports the default position.
  return QWidget().pos();
}

QRect Screen(int index) {
  // The index must name an existing screen, since value() gives null beyond the end.
  return QGuiApplication::screens().value(index)->geometry();
}

// How much of the frame the screen shows: all of it, but for the frame's
// few pixels, which Qt learns only once the window is shown.
bool ShowsAlmostAll(const QRect& screen, const QRect& frame) {
  // For a frame 400 wide, 392 visible pixels are enough and 391 are not.
  const int frameSlack = 8;
  const QRect seen = screen.intersected(frame);
  return seen.width() >= frame.width() - frameSlack && seen.height() >= frame.height() - frameSlack;
}

}  // namespace

// A TMainForm takes its corner from the settings when it is built and stores it when it is
// destroyed. The tests therefore store values before building a form, and end the form's block
// before they read the settings back.
class TWindowPositionTest : public QObject {
  Q_OBJECT

  std::unique_ptr<quelvar::test::TScratchDir> dir_;

 private slots:
  void init() { dir_ = std::make_unique<quelvar::test::TScratchDir>(); }

  void positionSurvivesARestart_data() {
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("on screen") << QPoint(120, 80);
    QTest::newRow("origin is a stored place too") << QPoint(0, 0);
    // A window that is only partly off the screen is left where the user put it.
    QTest::newRow("negative, partly left of and above the screen") << QPoint(-250, -40);
    if (QGuiApplication::screens().size() > 1)
      QTest::newRow("on the second screen") << Screen(1).center();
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
    // Checked before and after show(), since showing the window must not shift a restored corner.
    QCOMPARE(again.pos(), corner);
    again.show();
    QCOMPARE(again.pos(), corner);
  }

  void positionOffEveryScreenComesOntoTheNearest_data() {
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<int>("screen");
    // The rectangle around all screens. Its right edge belongs to the last screen when they stand
    // side by side, so rows beyond that edge expect the last index.
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens()) all |= screen->geometry();
    const int last = int(QGuiApplication::screens().size()) - 1;
    QTest::newRow("right of every screen") << QPoint(all.right() + 500, all.top() + 10) << last;
    QTest::newRow("far above and left") << QPoint(-5000, -5000) << 0;
    // Cut to 16 bits, 70000 would become 4464, a different place altogether.
    QTest::newRow("past 16 bits, where X would wrap it") << QPoint(70000, 70000) << last;
    // Only 11 pixel columns of the window would remain visible, too few to leave it there.
    QTest::newRow("a sliver left on the screen")
        << QPoint(all.right() - 10, all.top() + 10) << last;
    if (last == 0) {
      // At twice the scale this is 1800,1400 in device pixels.
      QTest::newRow("900,700") << QPoint(900, 700) << 0;
    } else {
      // The rectangle around both screens can cover this spot, so each screen has to be tested by
      // itself.
      QTest::newRow("below the shorter first screen, where no screen is")
          << QPoint(100, Screen(0).bottom() + 100) << 0;
    }
  }
  void positionOffEveryScreenComesOntoTheNearest() {
    QFETCH(QPoint, stored);
    QFETCH(int, screen);
    Put(QStringLiteral("MainForm.Left"), stored.x());
    Put(QStringLiteral("MainForm.Top"), stored.y());
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY2(ShowsAlmostAll(Screen(screen), form.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(form.x()).arg(form.y())));
  }

  // The form is neither shown nor moved, so its destruction alone must write both keys.
  void firstRunStoresOnlyThePositionUnderTheVersion() {
    { TMainForm form; }
    QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("2.00")});
    settings.beginGroup(QStringLiteral("2.00"));
    QStringList keys = settings.childKeys();
    // QSettings promises no order of keys, so they are sorted before the comparison.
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
    // This is 2 to the 32nd. Cut to 32 bits it would become 0 and pass for a valid coordinate.
    QTest::newRow("left beyond 32 bits")
        << QVariant("4294967296") << QVariant(-5) << QPoint(home.x(), -5);
    QTest::newRow("nothing readable") << QVariant("a") << QVariant(QByteArray("\x01\x02")) << home;
  }
  void unreadableValueLeavesItsCoordinateAlone() {
    QFETCH(QVariant, left);
    QFETCH(QVariant, top);
    QFETCH(QPoint, expected);
    // An invalid QVariant in the row means the key is not written at all.
    if (left.isValid()) Put(QStringLiteral("MainForm.Left"), left);
    Put(QStringLiteral("MainForm.Top"), top);
    {
      TMainForm form;
      QCOMPARE(form.pos(), expected);
    }
    // The next end replaces what could not be read with integers.
    QCOMPARE(Stored(QStringLiteral("MainForm.Left")).toString(), QString::number(expected.x()));
    // Compared as text, so the stored value must be the plain integer: "12.5" has to be gone.
    QCOMPARE(Stored(QStringLiteral("MainForm.Top")).toString(), QString::number(expected.y()));
  }

  void failedWriteIsReportedAndTheEndGoesOn() {
    // A regular file where the settings folder should be: no write can work,
    // whoever runs the test.
    const QString blocker = dir_->filePath(QStringLiteral("not-a-folder"));
    quelvar::test::WriteFile(blocker, "x");
    quelvar::test::UseSettingsIn(blocker);
    // Must exist before the form, because the report comes while the form is being destroyed.
    TMessageBoxCatcher boxes;
    { TMainForm form; }
    // Top cannot be written either, yet there is just one report, for the first value that failed.
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Title, QStringLiteral("Quelvar"));
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("Failed to set data for 'MainForm.Left'"));
    QCOMPARE(boxes.Seen[0].Icon, QMessageBox::Critical);
  }

  void fileQtCannotParseGetsBothValuesWithoutAReport() {
    QByteArray garbage = "[2.00]\nMainForm.Left=1\n[no end of section\n";
    // A fixed formula, starting with 13 and 151, gives the same bytes in every run. Any 251 in a
    // row cover all values from 0 to 250, line ends and zero bytes included.
    for (int i = 0; i < 4096; ++i) garbage += char((i * 7919 + 13) % 251);
    WriteStore(garbage);
    {
      // Qt reports the file's form after a save to a copy of it.
      const QString copy = dir_->filePath(QStringLiteral("copy.conf"));
      QVERIFY(QFile::copy(StorePath(), copy));
      QSettings settings(copy, QSettings::IniFormat);
      settings.setValue(QStringLiteral("a"), 1);
      settings.sync();
      // Confirms that Qt really objects to this content. Otherwise the missing report below would
      // prove nothing.
      QCOMPARE(settings.status(), QSettings::FormatError);
    }
    TMessageBoxCatcher boxes;
    {
      TMainForm form;
      form.move(140, 90);
    }
    QCOMPARE(boxes.Seen.size(), 0);
    QCOMPARE(Stored(QStringLiteral("MainForm.Left")).toInt(), 140);
    QCOMPARE(Stored(QStringLiteral("MainForm.Top")).toInt(), 90);
  }

  void oversizedFileIsNotRewrittenAndThatIsReported() {
    QByteArray lines = "[2.00]\nMainForm.Left=1\nMainForm.Top=2\n[ballast]\n";
    // Stops at the first size above the limit. The running number keeps the keys distinct.
    for (int i = 0; lines.size() <= quelvar::kMaxSettingsFileBytes; ++i)
      lines += "key" + QByteArray::number(i) + "=" + QByteArray(60, 'v') + "\n";
    WriteStore(lines);
    TMessageBoxCatcher boxes;
    { TMainForm form; }
    QCOMPARE(boxes.Seen.size(), 1);
    QCOMPARE(boxes.Seen[0].Text, QStringLiteral("Failed to set data for 'MainForm.Left'"));
    // The file must be the same byte for byte, so even the two position lines stay as they were.
    QCOMPARE(quelvar::test::ReadFile(StorePath()), lines);
  }
};

QUELVAR_QTEST_MAIN(TWindowPositionTest)
#include "WindowPositionTest.moc"
