// The real quelvar program as the desktop starts and ends it.
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <csignal>

#include "tests/main/TestSupport.h"

namespace {

// True once the process has installed its handler for the signal.
bool Catches(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // SigCgt is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15, so a mask of
    // 4000 shifted right by 14 leaves 1.
    if (line.startsWith("SigCgt:"))
      return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
  }
  return false;
}

}  // namespace

class TProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void sessionEndSavesThePositionWithExitCodeZero() {
    quelvar::test::TScratchDir dir;
    const QString store = dir.filePath(QStringLiteral("Dorvath/Quelvar.conf"));
    {
      // The block ends the object's life, which writes the values to disk before the program
      // starts.
      QSettings settings(store, QSettings::IniFormat);
      settings.setValue(QStringLiteral("2.00/MainForm.Left"), 123);
      settings.setValue(QStringLiteral("2.00/MainForm.Top"), -45);
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the program's per-user settings to the scratch folder, where they land in the store
    // path above.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUELVAR_PROGRAM), {QStringLiteral("dopis.rtf")});
    QVERIFY(program.waitForStarted());
    // The handler comes after the window has read its position.
    QTRY_VERIFY_WITH_TIMEOUT(Catches(program.processId(), SIGTERM), 20000);
    // With the file gone, the values read at the end must come from the program's own save on its
    // way out.
    QFile::remove(store);

    // Without a handler the signal would kill the process, and exitStatus would be CrashExit.
    kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QSettings settings(store, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("2.00/MainForm.Left")).toInt(), 123);
    QCOMPARE(settings.value(QStringLiteral("2.00/MainForm.Top")).toInt(), -45);
  }
};

QUELVAR_QTEST_MAIN(TProgramTest)
#include "ProgramTest.moc"
