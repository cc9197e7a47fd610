// The window on a real X server under a window manager, driven by real key
// presses (xdotool) and seen through the window manager's eyes (xprop):
// captions, where the focus and the input go after a run and after each
// modal box, a minimized box, a lost position, the first argument's bytes.
// Run by desktop-session.sh, which starts Xvfb and openbox.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <memory>

#include "infodlg/InfoDlg.h"
#include "mainform/MainForm.h"
#include "tests/main/TestSupport.h"

using quelvar::TMainForm;

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Keys as the X server delivers them to the window that has the focus.
void Press(const QString& keys) {
  Run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys.split(u' '));
}

QString Caption(const QWidget* window) {
  return Run(QStringLiteral("xdotool"),
             {QStringLiteral("getwindowname"), QString::number(window->winId())});
}

QString Property(const QWidget* window, const QString& name) {
  return Run(QStringLiteral("xprop"),
             {QStringLiteral("-id"), QString::number(window->winId()), name});
}

// Acts once on each modal box when it has the input, from a timer that also
// runs inside the box's own loop; records the class and the caption the
// window manager shows.
class TBoxes : public QObject {
 public:
  explicit TBoxes(std::function<void(QWidget*)> act)
      : handler_([this, act](QWidget* modal) {
          if (modal == last_ || QApplication::activeWindow() != modal) return;
          last_ = modal;
          Seen << QString::fromLatin1(modal->metaObject()->className()) + u' ' + Caption(modal);
          act(modal);
        }) {}
  QStringList Seen;

 private:
  QPointer<QWidget> last_;
  quelvar::test::TModalHandler handler_;
};

// Every window that Qt has seen minimized while it lives.
class TStateSpy : public QObject {
 public:
  TStateSpy() { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && window && window->isMinimized())
      Minimized << window;
    return false;
  }
  QSet<QObject*> Minimized;
};

}  // namespace

class TDesktopTest : public QObject {
  Q_OBJECT

  std::unique_ptr<quelvar::test::TScratchDir> dir_;
  std::unique_ptr<TMainForm> form_;

  QString Path(const QString& name) const { return dir_->filePath(name); }
  void Open() {
    form_ = std::make_unique<TMainForm>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void WaitUntilActive() { QTRY_COMPARE(QApplication::activeWindow(), form_.get()); }

 private slots:
  void init() { dir_ = std::make_unique<quelvar::test::TScratchDir>(); }
  void cleanup() { form_.reset(); }

  void captionsAreTheProgramsOwn() {
    Open();
    QCOMPARE(Caption(form_.get()), QStringLiteral("Quelvar"));
    form_->FileNameEdit->setText(Path(QStringLiteral("chybi.rtf")));
    TBoxes boxes([](QWidget*) { Press(QStringLiteral("Escape")); });
    Press(QStringLiteral("alt+o"));
    QTRY_COMPARE(boxes.Seen.size(), 1);
    WaitUntilActive();
    form_->FileNameBtn->setFocus();
    Press(QStringLiteral("space"));
    QTRY_COMPARE(boxes.Seen.size(), 2);
    WaitUntilActive();
    Press(QStringLiteral("alt+p"));
    QTRY_COMPARE(boxes.Seen.size(), 3);
    QCOMPARE(boxes.Seen, (QStringList{QStringLiteral("quelvar::TInfoDlg Info"),
                                      QStringLiteral("QFileDialog Otevřít"),
                                      QStringLiteral("QMessageBox Quelvar")}));
  }

  void enterConvertsAgainAfterAnError() {
    Open();
    form_->FileNameEdit->setText(Path(QStringLiteral("chybi.rtf")));
    TBoxes boxes([](QWidget*) { Press(QStringLiteral("Return")); });
    for (int run = 1; run <= 2; ++run) {
      Press(QStringLiteral("Return"));
      QTRY_COMPARE(boxes.Seen.size(), run);
      WaitUntilActive();
      QTRY_COMPARE(QApplication::focusWidget(), form_->FileNameEdit);
    }
    QCOMPARE(boxes.Seen.filter(QStringLiteral("TInfoDlg")), QStringList());
  }

  void enterConvertsAgainAfterASuccessAndAfterACancel() {
    Open();
    const QString source = Path(QStringLiteral("dopis.txt"));
    const QString page = Path(QStringLiteral("dopis.htm"));
    // Long enough for Esc to arrive while the walk runs.
    quelvar::test::WriteFile(source, QByteArray(30'000'000, 'x'));
    form_->FileNameEdit->setText(source);
    bool escPressed = false;
    QTimer escDuringTheWalk;
    connect(&escDuringTheWalk, &QTimer::timeout, this, [&] {
      if (escPressed || form_->ConvertBar->value() == 0) return;
      escPressed = true;
      Press(QStringLiteral("Escape"));
    });
    escDuringTheWalk.start(0);
    Press(QStringLiteral("Return"));
    QTRY_VERIFY(escPressed);
    QTRY_VERIFY(form_->ConvertBtn->isEnabled());
    QVERIFY(form_->Canceled);
    QVERIFY(!QFile::exists(page));
    QCOMPARE(QApplication::focusWidget(), form_->FileNameEdit);

    quelvar::test::WriteFile(source, "kratky text");
    for (int run = 0; run < 2; ++run) {
      QFile::remove(page);
      Press(QStringLiteral("Return"));
      QTRY_VERIFY(QFile::exists(page));
      QTRY_COMPARE(QApplication::focusWidget(), form_->FileNameEdit);
    }
  }

  void letterAloneOnAButtonPressesIt() {
    Open();
    TBoxes boxes([](QWidget*) { Press(QStringLiteral("Escape")); });
    form_->FileNameEdit->setFocus();
    Press(QStringLiteral("Tab"));
    QTRY_COMPARE(QApplication::focusWidget(), form_->FileNameBtn);
    Press(QStringLiteral("o"));
    QTRY_COMPARE(boxes.Seen.size(), 1);
    WaitUntilActive();
    QTRY_COMPARE(QApplication::focusWidget(), form_->FileNameBtn);
    Press(QStringLiteral("k"));
    QTRY_VERIFY(!form_->isVisible());
  }

  // The test itself waits inside the box's loop from the moment the box
  // opens, so the box is handled from timers.
  void aboutBoxMinimizedByTheWindowManagerComesBack() {
    Open();
    TStateSpy states;
    const auto minimize = [](QWidget* box) {
      Run(QStringLiteral("xdotool"),
          {QStringLiteral("windowminimize"), QString::number(box->winId())});
    };
    TBoxes boxes(minimize);
    bool shownAgain = false;
    int polls = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      // A box that never came back, or never went, fails the test instead
      // of holding it in the box's loop.
      if (++polls > 500) {
        box->close();
        return;
      }
      if (!states.Minimized.contains(box)) {
        // A request sent while the window manager was still mapping the
        // box can be lost; it is sent again.
        if (!boxes.Seen.empty() && polls % 50 == 0) minimize(box);
        return;
      }
      shownAgain = !box->isMinimized() && QApplication::activeWindow() == box &&
                   Property(box, QStringLiteral("WM_STATE")).contains(QStringLiteral("Normal"));
      if (shownAgain) Press(QStringLiteral("Escape"));
    });
    watch.start(20);
    Press(QStringLiteral("alt+o"));
    QTRY_COMPARE(boxes.Seen.size(), 1);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(shownAgain);
    WaitUntilActive();
  }

  void nameCompletionGoesWithTheDialog() {
    for (const char* name : {"dopis-leden.rtf", "dopis-unor.rtf"})
      quelvar::test::WriteFile(Path(QString::fromLatin1(name)), "{\\rtf1 a}");
    Open();
    form_->FileNameEdit->setText(Path(QStringLiteral("novy.rtf")));
    int conversions = 0;
    connect(form_->ConvertBtn, &QPushButton::clicked, this, [&] { ++conversions; });
    bool completionShown = false;
    TBoxes boxes([&](QWidget* dialog) {
      if (!qobject_cast<QFileDialog*>(dialog)) return Press(QStringLiteral("Return"));
      // The folder is read in the background: typed before it is there, the
      // name shows no completion, so it is typed again.
      for (int attempt = 0; attempt < 10 && !completionShown; ++attempt) {
        Press(QStringLiteral("ctrl+a BackSpace"));
        Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("dopis")});
        completionShown = QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 500);
      }
      if (completionShown) return Press(QStringLiteral("Return"));
      dialog->close();
    });
    form_->FileNameBtn->setFocus();
    Press(QStringLiteral("space"));
    QTRY_VERIFY(completionShown);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    WaitUntilActive();
    Press(QStringLiteral("alt+p"));
    QTRY_COMPARE(conversions, 1);
  }

  void positionOffTheScreenComesBackOntoIt() {
    {
      QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
      settings.setValue(QStringLiteral("2.00/MainForm.Left"), 5000);
      settings.setValue(QStringLiteral("2.00/MainForm.Top"), 5000);
    }
    Open();
    const QString geometry = Run(QStringLiteral("xdotool"),
                                 {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                  QString::number(form_->winId())});
    const QRect screen(0, 0, 1024, 768);
    QPoint corner;
    for (const QString& line : geometry.split(u'\n')) {
      if (line.startsWith(QStringLiteral("X="))) corner.setX(line.mid(2).toInt());
      if (line.startsWith(QStringLiteral("Y="))) corner.setY(line.mid(2).toInt());
    }
    QVERIFY2(screen.contains(QRect(corner, form_->size())), qPrintable(geometry));
  }

  void visiblePositionIsKept() {
    {
      QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
      settings.setValue(QStringLiteral("2.00/MainForm.Left"), -60);
      settings.setValue(QStringLiteral("2.00/MainForm.Top"), 700);
    }
    Open();
    QTRY_COMPARE(form_->pos(), QPoint(-60, 700));
  }

  void firstArgumentKeepsItsBytesThroughTheProgram() {
    // The shell makes the name's bytes, which QProcess could not pass.
    const QByteArray folder = QFile::encodeName(dir_->path()) + '/';
    quelvar::test::WriteFileNamedInBytes(folder + quelvar::test::kNotUtf8Name + ".txt", "text");
    QProcess program;
    program.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1$(printf '\\350ern\\375.txt')\""),
         QStringLiteral(QUELVAR_PROGRAM), dir_->path() + u'/'});
    QVERIFY(program.waitForStarted());
    const QString window =
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(program.processId())});
    QVERIFY(!window.isEmpty());
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window.section(u'\n', 0, 0)});
    Press(QStringLiteral("Return"));
    QTRY_VERIFY(quelvar::test::ExistsNamedInBytes(folder + quelvar::test::kNotUtf8Name + ".htm"));
    Press(QStringLiteral("alt+k"));
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
  }
};

QUELVAR_QTEST_MAIN(TDesktopTest)
#include "DesktopTest.moc"
