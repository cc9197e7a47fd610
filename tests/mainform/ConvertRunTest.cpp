// The convert command through the real window: its states, the pumps, cancel,
// failures, and what the user can do while a conversion runs.
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "infodlg/InfoDlg.h"
#include "mainform/MainForm.h"
#include "tests/main/TestSupport.h"

using quelvar::TMainForm;
using quelvar::test::TMessageBoxCatcher;
using quelvar::test::TModalHandler;

namespace {

// What the window shows at one pump of a running conversion.
struct TPump {
  QString Status;
  int Position;
  int Maximum;
  bool Idle;
};

// Checks the whole idle look at once: the input controls enabled, Cancel disabled, the status
// label hidden and the box in its normal colour. isHidden asks about the label itself, so it does
// not hold merely because the window is not shown.
bool IsIdle(const TMainForm& form) {
  return form.FileNameLabel->isEnabled() && form.FileNameEdit->isEnabled() &&
         form.FileNameBtn->isEnabled() && form.ConvertBtn->isEnabled() &&
         !form.CancelBtn->isEnabled() && form.ConvertLabel->isHidden() &&
         form.FileNameEdit->palette().color(QPalette::Base) ==
             QApplication::palette().color(QPalette::Base);
}

// This is not the negation of IsIdle. Both demand every control in its proper state, so a window
// switched over halfway fails both checks.
bool IsConverting(const TMainForm& form) {
  return !form.FileNameLabel->isEnabled() && !form.FileNameEdit->isEnabled() &&
         !form.FileNameBtn->isEnabled() && !form.ConvertBtn->isEnabled() &&
         form.CancelBtn->isEnabled() && form.ConvertLabel->isVisible() &&
         form.FileNameEdit->palette().color(QPalette::Base) ==
             QApplication::palette().color(QPalette::Button);
}

// Sees every pump of a run: a zero timer fires once in each. act runs at a
// pump with the index of that pump.
class TPumpObserver : public QObject {
 public:
  TPumpObserver(TMainForm& form, std::function<void(int)> act = {})
      : form_(form), act_(std::move(act)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      // The pump is recorded before act runs, so act can read Pumps at the index it is given. The
      // timer also fires in other event loops, such as that of an error box, so an act meant for
      // the run alone has to check the status or IsConverting.
      Pumps.append({form_.ConvertLabel->text(), form_.ConvertBar->value(),
                    form_.ConvertBar->maximum(), IsIdle(form_)});
      if (act_) act_(int(Pumps.size()) - 1);
    });
    timer_.start(0);
  }
  QStringList Statuses() const {
    QStringList statuses;
    for (const TPump& pump : Pumps) statuses << pump.Status;
    return statuses;
  }
  // The statuses without repeats: each phase once, in order.
  QStringList Phases() const {
    // Only neighbours are compared: loading, converting, converting, saving gives three entries,
    // while a status that came back later would be listed again and fail the comparison.
    QStringList phases;
    for (const TPump& pump : Pumps)
      if (phases.isEmpty() || phases.last() != pump.Status) phases << pump.Status;
    return phases;
  }
  QList<TPump> Pumps;

 private:
  TMainForm& form_;
  std::function<void(int)> act_;
  QTimer timer_;
};

// Calls seen for each event of the given type that reaches the widget.
class TEventSpy : public QObject {
 public:
  TEventSpy(QWidget* widget, QEvent::Type type, std::function<void()> seen)
      : type_(type), seen_(std::move(seen)) {
    widget->installEventFilter(this);
  }
  // Runs seen before the widget gets the event, and returns false so that the widget still handles
  // it.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) seen_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> seen_;
};

// A plain text whose walk takes tens of milliseconds even in a release build.
constexpr int kLongText = 8'000'000;

const QString kPipe = QStringLiteral("roura.rtf");
const QString kLoading = QStringLiteral("Načítám...");
const QString kConverting = QStringLiteral("Převádím...");
const QString kSaving = QStringLiteral("Ukládám...");

// Esc goes to the widget that has the focus, as a real key press would, and to the form when
// nothing has it. The focus moves during a run because the controls that start it are disabled.
void PressEsc(TMainForm& form) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &form, Qt::Key_Escape);
}

}  // namespace

// A click or key press that starts a run returns when the run is over, so checks placed after it
// see the finished state. Checks during the run have to come from a TPumpObserver or a modal
// handler.
class TConvertRunTest : public QObject {
  Q_OBJECT

  std::unique_ptr<quelvar::test::TScratchDir> dir_;
  // Declared after the folder so that it is destroyed first, while the folder still exists.
  std::unique_ptr<TMainForm> form_;

  QString Path(const QString& name) const { return dir_->filePath(name); }
  // A plain-text source of the given length and the page it gives.
  QString Source(int length, const QString& name = QStringLiteral("dopis.txt")) {
    quelvar::test::WriteFile(Path(name), QByteArray(length, 'x'));
    form_->FileNameEdit->setText(Path(name));
    // This is the expected path; the page itself appears when a run writes it. Just the last
    // suffix is replaced, so dopis.txt gives dopis.htm.
    return Path(QFileInfo(name).completeBaseName() + QStringLiteral(".htm"));
  }

 private slots:
  void init() {
    // The new folder takes over the settings path before the assignment removes the previous
    // test's folder. The form is built after that, so it reads its settings from an empty place.
    dir_ = std::make_unique<quelvar::test::TScratchDir>();
    form_ = std::make_unique<TMainForm>();
    form_->show();
    // Key presses and focus checks depend on the window being active.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void enterInTheBoxRunsAConversionThroughItsStates() {
    const QString page = Source(250);
    form_->FileNameEdit->setFocus();
    TPumpObserver observer(*form_, [&](int) { QVERIFY(IsConverting(*form_)); });
    QTest::keyClick(form_->FileNameEdit, Qt::Key_Return);

    QCOMPARE(observer.Phases(), (QStringList{kLoading, kConverting, kSaving}));
    // By the last pump, in the saving phase, the bar is back at 0, while its maximum still holds
    // the text's length, 250.
    QCOMPARE(observer.Pumps.last().Position, 0);
    QCOMPARE(form_->ConvertBar->maximum(), 250);
    QVERIFY(IsIdle(*form_));
    QVERIFY(QFile::exists(page));
    QVERIFY(quelvar::test::ReadFile(page).contains(QByteArray(250, 'x')));
  }

  void everyPhaseReachesTheWindow_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("no character") << 0;
    // Pumps are offered every hundred characters, so a text this short passes no such step. The
    // converting status has to reach the window all the same.
    QTest::newRow("99 characters, less than one step") << 99;
    QTest::newRow("100 characters") << 100;
  }
  void everyPhaseReachesTheWindow() {
    QFETCH(int, length);
    Source(length);
    TPumpObserver observer(*form_);
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    QCOMPARE(observer.Phases(), (QStringList{kLoading, kConverting, kSaving}));
  }

  // The run offers the window a pump every hundred characters; the window
  // takes only a few of them, and the bar moves in a thousandth of the text
  // at a time and ends full.
  void longTextMovesTheBarInCoarseSteps() {
    constexpr int kLength = 1'000'000;
    Source(kLength);
    QList<int> values;
    connect(form_->ConvertBar, &QProgressBar::valueChanged, this,
            [&](int value) { values.append(value); });
    TPumpObserver observer(*form_);
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    // A million characters make 10,000 offers, and the window must have taken fewer.
    QVERIFY2(observer.Pumps.size() < kLength / 100,
             qPrintable(QString::number(observer.Pumps.size())));
    QVERIFY(values.contains(kLength));
    // At least a thousandth of the text, 1,000 characters, per move makes at most 1,000 moves; the
    // 2 leaves room for changes outside that rhythm, such as a reset to 0.
    QVERIFY2(values.size() <= 1000 + 2, qPrintable(QString::number(values.size())));
    // Two kinds of change are exempt from the minimum step: a return to 0, and the first move away
    // from 0.
    for (int i = 1; i < values.size(); ++i) {
      if (values[i] != 0)
        QVERIFY(values[i] - values[i - 1] >= kLength / 1000 || values[i - 1] == 0);
    }
  }

  // Long enough that the walk hands control to the window several times;
  // clicked late, when much of the page has gone to its new file, the
  // cancel still leaves the folder as it was.
  void stornoClickedInTheWalkCancelsALongRun() {
    const QString page = Source(kLongText);
    const QByteArray line("line of text\n");
    // Replaces the single long line from Source with many short ones: 8,000,000 / 13 is 615,384
    // lines, or 7,999,992 bytes.
    quelvar::test::WriteFile(Path(QStringLiteral("dopis.txt")),
                             line.repeated(kLongText / int(line.size())));
    quelvar::test::WriteFile(page, "stará stránka");
    // Hidden and system entries are listed too, so that a leftover working file with a hidden name
    // would show up in the comparison.
    const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
    const QStringList before = QDir(dir_->path()).entryList(all);
    int clickedAt = -1;
    int clickedOf = 0;
    TPumpObserver observer(*form_, [&](int index) {
      const TPump& pump = observer.Pumps[index];
      // Clicks once, at the first pump in the walk that finds the bar at half or beyond. clickedAt
      // stays -1 until then, which also lets the check after the run tell that the click took
      // place.
      if (clickedAt >= 0 || pump.Status != kConverting || pump.Position < pump.Maximum / 2) return;
      clickedAt = pump.Position;
      clickedOf = pump.Maximum;
      QTest::mouseClick(form_->CancelBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    QVERIFY(clickedAt > 0);
    QVERIFY(clickedAt < clickedOf);
    // A run cancelled in the walk still passes through the saving phase, yet the old page keeps
    // its content.
    QCOMPARE(observer.Phases(), (QStringList{kLoading, kConverting, kSaving}));
    QCOMPARE(quelvar::test::ReadFile(page), QByteArray("stará stránka"));
    QCOMPARE(QDir(dir_->path()).entryList(all), before);
    QVERIFY(IsIdle(*form_));
  }

  // The bar paints itself at once when it moves; the system's requests to
  // repaint the rest (a window uncovered) wait in the queue like any event,
  // so events queued during the walk must be handled during the walk.
  void queuedEventsAreHandledDuringALongRun() {
    Source(kLongText);
    QList<int> handledAt;
    TEventSpy queued(form_->FileNameEdit, QEvent::UpdateRequest,
                     [&] { handledAt << form_->ConvertBar->value(); });
    // One request is posted at each pump, and the spy notes where the bar stood when it was
    // handled. postEvent takes ownership of the event, so it has to come from new.
    TPumpObserver observer(*form_, [&](int) {
      QCoreApplication::postEvent(form_->FileNameEdit, new QEvent(QEvent::UpdateRequest));
    });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    // A bar at 0 or at the full length would mean the event was handled outside the walk, so those
    // values do not count.
    const auto inTheWalk = [](int value) { return value > 0 && value < kLongText; };
    QVERIFY2(std::any_of(handledAt.begin(), handledAt.end(), inTheWalk),
             qPrintable(QString::number(handledAt.size())));
  }

  void escCancelsARunAndNothingIsWritten_data() {
    QTest::addColumn<QString>("phase");
    QTest::newRow("while loading") << kLoading;
    QTest::newRow("while converting") << kConverting;
    QTest::newRow("at the last pump, before saving") << kSaving;
  }
  void escCancelsARunAndNothingIsWritten() {
    QFETCH(QString, phase);
    const QString page = Source(250);
    quelvar::test::WriteFile(page, "stará stránka");
    bool pressed = false;
    TPumpObserver observer(*form_, [&](int index) {
      // Esc is pressed at the first pump of the phase under test and not again, so the second run
      // below goes through undisturbed.
      if (pressed || observer.Pumps[index].Status != phase) return;
      pressed = true;
      PressEsc(*form_);
    });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);

    QVERIFY(pressed);
    QCOMPARE(quelvar::test::ReadFile(page), QByteArray("stará stránka"));
    QVERIFY(IsIdle(*form_));
    QCOMPARE(form_->ConvertBar->value(), 0);
    QVERIFY(form_->Canceled);  // kept until the next run starts
    // The first observer is still alive but does nothing more, as pressed stays true. From its
    // first pump the new run must have cleared the flag, and it must then write the page.
    TPumpObserver next(*form_, [&](int) { QVERIFY(!form_->Canceled); });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    QVERIFY(quelvar::test::ReadFile(page).contains("xxx"));
  }

  void escWhenIdleDoesNothing() {
    TMessageBoxCatcher boxes;
    PressEsc(*form_);
    QTest::keyClick(form_->FileNameEdit, Qt::Key_Escape);
    QVERIFY(form_->isVisible());
    QVERIFY(!form_->Canceled);
    QVERIFY(boxes.Seen.isEmpty());
  }

  void loadFailureShowsTheTypedNameWhenIdleAgain_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("nenalezený soubor.rtf");
    QTest::newRow("empty box") << QString();
    QTest::newRow("a folder") << QStringLiteral(".");
    // Read like files, these would hold the window for ever.
    QTest::newRow("a named pipe") << kPipe;
    QTest::newRow("a device without end") << QStringLiteral("/dev/zero");
  }
  void loadFailureShowsTheTypedNameWhenIdleAgain() {
    QFETCH(QString, name);
    // Data functions run before init has made the row's folder, so the row carries a bare name and
    // the full path is built here. Opening a pipe that has no writer would normally block, so the
    // row passes only if the run refuses it without waiting.
    if (name == kPipe) {
      name = Path(kPipe);
      QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    }
    form_->FileNameEdit->setText(name);
    QStringList texts;
    TModalHandler handler([&](QWidget* modal) {
      // The window has to be ready again before the box appears, not merely once it is closed. If
      // the check fails, the lambda returns early and TModalHandler closes the box.
      QVERIFY(IsIdle(*form_));
      auto* box = qobject_cast<QMessageBox*>(modal);
      texts << box->text();
      box->done(QMessageBox::Ok);
    });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    // Comparing the whole list also proves that exactly one box was shown.
    QCOMPARE(texts,
             QStringList{QStringLiteral("Chyba při otevírání souboru \"") + name +
                         QStringLiteral("\". Zadali jste chybné jméno souboru nebo je soubor "
                                        "využíván jinou aplikací.")});
    QVERIFY(IsIdle(*form_));
    QCOMPARE(QDir(dir_->path()).entryList({QStringLiteral("*.htm")}), QStringList());
    const QString page = Source(10);
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    QVERIFY(QFile::exists(page));
  }

  void readOnlyPageIsReportedAndTheWindowIsReadyAgain() {
    const QString page = Source(120);
    quelvar::test::WriteFile(page, "chráněno");
    // Renaming a new file over the page needs write permission on the folder alone, so the refusal
    // has to come from the permissions of the page itself.
    QFile::setPermissions(page, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    {
      TMessageBoxCatcher boxes;
      QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
      QCOMPARE(boxes.Seen.size(), 1);
      QCOMPARE(boxes.Seen[0].Text,
               QStringLiteral("Cannot create file ") + page + QStringLiteral("."));
    }
    QVERIFY(IsIdle(*form_));
    QCOMPARE(quelvar::test::ReadFile(page), QByteArray("chráněno"));
    QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner);
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    QVERIFY(quelvar::test::ReadFile(page).contains("xxx"));
  }

  void focusComesBackWhenTheRunEnds_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("written") << "written" << false;
    QTest::newRow("cancelled") << "cancelled" << false;
    QTest::newRow("the source cannot be opened") << "missing" << false;
    QTest::newRow("the page cannot be written") << "read-only" << false;
    QTest::newRow("Převést clicked: back on the button") << "written" << true;
  }
  void focusComesBackWhenTheRunEnds() {
    QFETCH(QString, ending);
    QFETCH(bool, byMouse);
    const QString page = Source(250);
    // The source file stays on disk; just the name in the box is changed to one that does not
    // exist.
    if (ending == QStringLiteral("missing")) form_->FileNameEdit->setText(Path("chybi.rtf"));
    if (ending == QStringLiteral("read-only")) {
      quelvar::test::WriteFile(page, "chráněno");
      QFile::setPermissions(page, QFile::ReadOwner);
    }
    // Any box is recorded and closed, so that one Enter opened by mistake shows.
    QStringList boxes;
    TModalHandler handler([&](QWidget* modal) {
      boxes << QString::fromLatin1(modal->metaObject()->className());
      if (auto* box = qobject_cast<QMessageBox*>(modal)) return box->done(QMessageBox::Ok);
      modal->close();
    });
    int runPumps = 0;
    TPumpObserver observer(*form_, [&](int) {
      if (!IsConverting(*form_)) return;  // the error box's own loop
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      // Enter on a focused button could press it, so during a run the focus must rest on something
      // else.
      QVERIFY2(!qobject_cast<QPushButton*>(focus), qPrintable(focus->objectName()));
      // At the first pump of the run an Enter is sent to the focused widget. It must neither open
      // a box nor start anything, which the list of boxes shows afterwards.
      if (++runPumps != 1) return;
      QTest::keyClick(focus, Qt::Key_Return);
      if (ending == QStringLiteral("cancelled")) PressEsc(*form_);
    });
    // The widget that started the run is the one the focus has to come back to.
    QWidget* start = byMouse ? static_cast<QWidget*>(form_->ConvertBtn) : form_->FileNameEdit;
    if (byMouse) {
      QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    } else {
      form_->FileNameEdit->setFocus();
      QTest::keyClick(form_->FileNameEdit, Qt::Key_Return);
    }
    const bool failed =
        ending == QStringLiteral("missing") || ending == QStringLiteral("read-only");
    QCOMPARE(boxes, failed ? QStringList{QStringLiteral("QMessageBox")} : QStringList());
    // Tried repeatedly, because after an error box the window may need a moment to become active
    // again.
    QTRY_COMPARE(QApplication::focusWidget(), start);

    // The next Enter converts again.
    boxes.clear();
    // Undoes what the rows changed: the page is made writable and removed, so that its existence
    // below proves a new conversion, and the box gets a valid source again. Where no page was
    // written, both calls fail without effect.
    QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(page);
    form_->FileNameEdit->setText(Path(QStringLiteral("dopis.txt")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(QFile::exists(page));
    QCOMPARE(boxes, QStringList());
  }

  void droppedNameDuringARunDoesNotChangeThatRun() {
    const QString page = Source(250);
    const QString other = Path(QStringLiteral("jiny.txt"));
    quelvar::test::WriteFile(other, "y");
    TPumpObserver observer(*form_, [&](int index) {
      if (index != 1) return;  // the first pump of the walk
      // Onto the disabled box itself: the window takes it.
      QVERIFY(quelvar::test::DropFiles(*form_->FileNameEdit, {other}));
    });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    // The box shows the dropped name, while the run keeps the source it started with: dopis.htm is
    // written and jiny.htm is not.
    QCOMPARE(form_->FileNameEdit->text(), other);
    QVERIFY(QFile::exists(page));
    QVERIFY(!QFile::exists(Path(QStringLiteral("jiny.htm"))));
  }

  void aboutBoxHoldsTheRunUntilClosed() {
    const QString page = Source(250);
    QString statusWhileOpen;
    // Runs inside the box's own loop, which itself runs inside a pump of the conversion. The page
    // must not exist yet, and the status must still be that of the walk.
    TModalHandler handler([&](QWidget* modal) {
      auto* about = qobject_cast<quelvar::TInfoDlg*>(modal);
      QVERIFY(about);
      QVERIFY(IsConverting(*form_));
      QVERIFY(!QFile::exists(page));
      statusWhileOpen = form_->ConvertLabel->text();
      about->CloseBtn->click();
    });
    bool opened = false;
    TPumpObserver observer(*form_, [&](int index) {
      if (opened || observer.Pumps[index].Status != kConverting) return;
      // Set before the click, because the click does not return until the box is closed.
      opened = true;
      QTest::mouseClick(form_->InfoBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    // The string stays empty if the box did not open or a check in the handler failed, so this
    // also proves that the handler ran to its end.
    QCOMPARE(statusWhileOpen, kConverting);
    QCOMPARE(observer.Statuses().last(), kSaving);
    QVERIFY(QFile::exists(page));
  }

  void closingDuringARunLetsItFinishThenCloses_data() {
    QTest::addColumn<bool>("cancelToo");
    QTest::newRow("closed: the page is written") << false;
    QTest::newRow("closed and cancelled: nothing is written") << true;
  }
  void closingDuringARunLetsItFinishThenCloses() {
    QFETCH(bool, cancelToo);
    const QString page = Source(250);
    QStringList acted;
    TPumpObserver observer(*form_, [&](int index) {
      const QString& status = observer.Pumps[index].Status;
      // Several pumps can show the same status, so each status is acted on once.
      if (acted.contains(status)) return;
      acted << status;
      if (status == kConverting) QTest::mouseClick(form_->QuitBtn, Qt::LeftButton);
      if (status == kSaving) {
        // The request to quit came in the walk, and the window must still be there for the saving
        // phase.
        QVERIFY(form_->isVisible());
        if (cancelToo) QTest::mouseClick(form_->CancelBtn, Qt::LeftButton);
      }
    });
    QTest::mouseClick(form_->ConvertBtn, Qt::LeftButton);
    QCOMPARE(observer.Statuses().last(), kSaving);
    // Quitting alone lets the page be written; a cancel that follows it still prevents that.
    QCOMPARE(QFile::exists(page), !cancelToo);
    QTRY_VERIFY(!form_->isVisible());
  }
};

QUELVAR_QTEST_MAIN(TConvertRunTest)
#include "ConvertRunTest.moc"
