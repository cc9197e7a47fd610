// The main window around the conversion: how it opens, its layout and keys,
// the open-file dialog, dropped files and the command-line argument.
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

#include "infodlg/InfoDlg.h"
#include "mainform/MainForm.h"
#include "tests/main/TestSupport.h"

using quelvar::TMainForm;
using quelvar::test::TModalHandler;

namespace {

// What the label of a button needs: its text without the accelerator mark,
// and its glyph with the gap the style puts after it.
int CaptionWidth(const QPushButton& button) {
  // Every ampersand is dropped before measuring, because the accelerator mark takes up no width of
  // its own.
  const int text = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&'));
  const int glyphGap = 4;
  return text + (button.icon().isNull() ? 0 : button.iconSize().width() + glyphGap);
}

// The option carries the button's current rectangle and state but not its caption, so the result
// is the room the style leaves inside the frame at the present size. The button must therefore
// already have its final layout.
int ContentsWidth(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// Finds the line edit by the object name it has inside Qt's own widget dialog. A native platform
// dialog has no such child and would give null, and the callers use the result unchecked.
QLineEdit* NameBox(QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Selects the file by its full path, as if typed into the name box, and
// confirms. Nothing else stays selected: a folder still selected in the view
// would be opened instead.
void Choose(QFileDialog& dialog, const QString& path) {
  dialog.selectFile(path);
  NameBox(dialog)->setText(path);
  // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
  // virtual, so the file dialog's own handling still runs.
  static_cast<QDialog&>(dialog).accept();
}

}  // namespace

// Each test works in a fresh scratch folder and usually starts with Open(), which leaves an active
// window to send keys and clicks to. A click that opens the file dialog returns only once the
// dialog has closed, so a TModalHandler has to exist before the click. Its lambda reads or drives
// the dialog and must close it in the end. The values it gathers are compared after the click.
class TMainFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<quelvar::test::TScratchDir> dir_;
  // Declared after dir_, so it is destroyed first and the form never outlives the folder its files
  // are in.
  std::unique_ptr<TMainForm> form_;

  // Waits until the window is active, because QApplication::focusWidget() is null before that and
  // the focus checks would have nothing to look at. The arguments are laid out like argv, with the
  // program name first.
  void Open(const QByteArrayList& arguments = {}) {
    form_ = std::make_unique<TMainForm>(arguments);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  QString Path(const QString& name) const { return dir_->filePath(name); }
  // Looks only at the top level of the scratch folder, where the tests put their source files. A
  // page written into a subfolder would not be seen.
  bool PagesWritten() const {
    return !QDir(dir_->path()).entryList({QStringLiteral("*.htm")}).isEmpty();
  }

 private slots:
  void init() { dir_ = std::make_unique<quelvar::test::TScratchDir>(); }
  // Qt Test runs this after a failed test as well, so a form left open by an early return does not
  // reach the next test.
  void cleanup() { form_.reset(); }

  void opensIdleWithTheFocusInTheBox() {
    Open();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quelvar"));
    QVERIFY(form_->FileNameEdit->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), form_->FileNameEdit);
    QVERIFY(!form_->CancelBtn->isEnabled());
    // isHidden() is true only for a widget that is itself hidden, not for one whose parent merely
    // is not shown yet.
    QVERIFY(form_->ConvertLabel->isHidden());
    QVERIFY(form_->ConvertBar->isVisible());
    QCOMPARE(form_->ConvertBar->value(), 0);
    // The box starts in the application's ordinary background colour, with no tint of its own.
    QCOMPARE(form_->FileNameEdit->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
    QVERIFY(!form_->Canceled);
  }

  void fixedSizeWithoutMaximizeBox() {
    Open();
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
  }

  void everyCaptionFitsItsControl() {
    Open();
    for (QPushButton* button : form_->findChildren<QPushButton*>()) {
      QVERIFY2(CaptionWidth(*button) <= ContentsWidth(*button), qPrintable(button->objectName()));
    }
    for (QLabel* label : form_->findChildren<QLabel*>()) {
      QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
      QVERIFY2(label->geometry().right() < form_->width(), qPrintable(label->objectName()));
    }
    // The buddy link is what lets the label's accelerator move the focus into the box, as Alt+S
    // does in acceleratorsPressTheirButtons().
    QCOMPARE(form_->FileNameLabel->buddy(), form_->FileNameEdit);
  }

  void tabCyclesTheControlsInOrder() {
    Open();
    // The walk starts in the box, which has the focus after opening, and ends there again, which
    // closes the circle. CancelBtn is not in the list because it is disabled while idle and Tab
    // skips disabled widgets.
    const QList<QWidget*> expected{form_->FileNameBtn, form_->ConvertBtn, form_->InfoBtn,
                                   form_->QuitBtn, form_->FileNameEdit};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void acceleratorsPressTheirButtons() {
    Open();
    // The focus leaves the box first, otherwise the check after Alt+S would pass without the key
    // doing anything.
    form_->InfoBtn->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form_->FileNameEdit);

    int aboutBoxes = 0;
    TModalHandler about([&](QWidget* modal) {
      ++aboutBoxes;
      qobject_cast<quelvar::TInfoDlg*>(modal)->CloseBtn->click();
    });
    QTest::keyClick(form_.get(), Qt::Key_O, Qt::AltModifier);
    // An accelerator animates the button and clicks it a moment later, so the result is polled for
    // instead of being compared at once.
    QTRY_COMPARE(aboutBoxes, 1);
    // The offscreen platform has no window manager to give the focus back.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));

    quelvar::test::WriteFile(Path(QStringLiteral("a.txt")), "a");
    form_->FileNameEdit->setText(Path(QStringLiteral("a.txt")));
    QTest::keyClick(form_.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(QFile::exists(Path(QStringLiteral("a.htm"))));

    QTest::keyClick(form_.get(), Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(!form_->isVisible());
  }

  // The effect column names the one thing that may happen, in the words the test collects into its
  // list. An empty effect means that nothing may happen.
  void letterAloneOnAFocusedButtonIsItsAccelerator_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("O on Konec opens the about box") << "QuitBtn" << int(Qt::Key_O) << "about";
    QTest::newRow("K on O aplikaci... quits") << "InfoBtn" << int(Qt::Key_K) << "closed";
    QTest::newRow("P on ... converts") << "FileNameBtn" << int(Qt::Key_P) << "converted";
    QTest::newRow("S on Převést focuses the box") << "ConvertBtn" << int(Qt::Key_S) << "box";
    QTest::newRow("a letter of no caption does nothing") << "InfoBtn" << int(Qt::Key_X) << "";
    QTest::newRow("in the box a letter is typed") << "FileNameEdit" << int(Qt::Key_K) << "typed";
  }
  void letterAloneOnAFocusedButtonIsItsAccelerator() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, effect);
    Open();
    // The box holds the name of a real file, so that a conversion can succeed and a typed letter
    // shows up as a changed text.
    const QString source = Path(QStringLiteral("a.txt"));
    quelvar::test::WriteFile(source, "a");
    form_->FileNameEdit->setText(source);
    // Gathers every effect observed, so an unwanted extra one fails the row too. If P both
    // converted and opened the about box, the joined text would be "about,converted", which
    // matches no row.
    QStringList seen;
    TModalHandler about([&](QWidget* modal) {
      seen << QStringLiteral("about");
      qobject_cast<quelvar::TInfoDlg*>(modal)->CloseBtn->click();
    });
    // The lookup goes by object name, so the controls must carry the same object names as their
    // members.
    QWidget* focused = form_->findChild<QWidget*>(focus);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key));
    QTest::qWait(300);  // a pressed button clicks once it has been seen down
    if (QFile::exists(Path(QStringLiteral("a.htm")))) seen << QStringLiteral("converted");
    if (!form_->isVisible()) seen << QStringLiteral("closed");
    // The row that starts in the box is left out here, since its focus being there is no effect of
    // the key.
    if (focused != form_->FileNameEdit && QApplication::focusWidget() == form_->FileNameEdit)
      seen << QStringLiteral("box");
    if (form_->FileNameEdit->text() != source) seen << QStringLiteral("typed");
    QCOMPARE(seen.join(u','), effect);
  }

  void letterOfADisabledButtonDoesNothing() {
    Open();
    form_->ConvertBtn->setEnabled(false);
    form_->QuitBtn->setFocus();
    QTest::keyClick(form_->QuitBtn, Qt::Key_P);
    // The same wait as for the letters that do work, so a delayed click would have had time to
    // show.
    QTest::qWait(300);
    QVERIFY(!PagesWritten());
    QVERIFY(form_->isVisible());
  }

  void enterOnAnotherButtonPressesThatButton() {
    Open();
    quelvar::test::WriteFile(Path(QStringLiteral("a.txt")), "a");
    // With a convertible file in the box, a Return that also reached the conversion would leave a
    // page behind and be noticed.
    form_->FileNameEdit->setText(Path(QStringLiteral("a.txt")));
    int aboutBoxes = 0;
    TModalHandler about([&](QWidget* modal) {
      ++aboutBoxes;
      qobject_cast<quelvar::TInfoDlg*>(modal)->CloseBtn->click();
    });
    form_->InfoBtn->setFocus();
    QTest::keyClick(form_->InfoBtn, Qt::Key_Return);
    // Compared without polling: unlike an accelerator, Return clicks the button within the key
    // event, which ends only after the about box has closed.
    QCOMPARE(aboutBoxes, 1);
    QVERIFY(!PagesWritten());
  }

  // The first element stands for the program name. Only the second one reaches the box, so
  // "druhy.rtf" is ignored, and a relative name stays relative.
  void commandLineArgumentGoesIntoTheBoxUnchanged_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::newRow("a name with spaces, relative")
        << QByteArrayList{"quelvar", "moje texty/dopis.rtf", "druhy.rtf"}
        << QStringLiteral("moje texty/dopis.rtf");
    QTest::newRow("UTF-8") << QByteArrayList{"quelvar", "čeština.rtf"}
                           << QStringLiteral("čeština.rtf");
    QTest::newRow("no argument") << QByteArrayList{"quelvar"} << QString();
    QTest::newRow("an empty argument is none") << QByteArrayList{"quelvar", ""} << QString();
  }
  void commandLineArgumentGoesIntoTheBoxUnchanged() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, text);
    Open(arguments);
    QCOMPARE(form_->FileNameEdit->text(), text);
  }

  void nameNotInUtf8KeepsItsBytes() {
    const QByteArray folder = QFile::encodeName(dir_->path()) + '/';
    // The path is put together from bytes and never passes through QString, which could not carry
    // a name that is not valid UTF-8 without changing it.
    const QByteArray source = folder + quelvar::test::kNotUtf8Name + ".txt";
    quelvar::test::WriteFileNamedInBytes(source, "text");
    Open({"quelvar", source});
    quelvar::test::TMessageBoxCatcher boxes;
    QTest::keyClick(form_->FileNameEdit, Qt::Key_Return);
    QCOMPARE(boxes.Seen.size(), 0);
    // The page must have the very bytes of the source name with only the extension changed, so the
    // form cannot rebuild the name from the text shown in the box.
    QVERIFY(quelvar::test::ExistsNamedInBytes(folder + quelvar::test::kNotUtf8Name + ".htm"));
  }

  void commandLineArgumentStartsNothing() {
    const QString source = Path(QStringLiteral("dopis.txt"));
    quelvar::test::WriteFile(source, "text");
    Open({"quelvar", QFile::encodeName(source)});
    // Lets the event loop run, so that a conversion queued for after the start would show itself
    // before the checks.
    QTest::qWait(50);
    QVERIFY(!form_->CancelBtn->isEnabled());
    QVERIFY(!PagesWritten());
  }

  void droppedFilesGiveTheFirstName_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::newRow("several files: the first") << QStringList{"a.rtf", "b.rtf"};
    QTest::newRow("a folder: its path") << QStringList{"slozka"};
  }
  void droppedFilesGiveTheFirstName() {
    QFETCH(QStringList, dropped);
    Open();
    // Only the folder is created. The dropped files do not exist, so the box must take the first
    // path without looking at the disk.
    QDir(dir_->path()).mkdir(QStringLiteral("slozka"));
    QStringList paths;
    for (const QString& name : dropped) paths << Path(name);
    // The focus is put on a button, so that the check below can tell a drop that leaves it alone
    // from one that pulls it into the box.
    form_->InfoBtn->setFocus();
    QVERIFY(quelvar::test::DropFiles(*form_, paths));
    QCOMPARE(form_->FileNameEdit->text(), paths.first());
    QCOMPARE(QApplication::focusWidget(), form_->InfoBtn);
    QVERIFY(!PagesWritten());
  }

  void openFileDialogFillsTheBoxWithTheFullPath() {
    Open();
    const QString chosen = Path(QStringLiteral("vybrany.rtf"));
    quelvar::test::WriteFile(chosen, "{\\rtf1 a}");
    form_->FileNameEdit->setText(QStringLiteral("predvolba.rtf"));
    form_->QuitBtn->setFocus();
    QStringList presets, filters;
    TModalHandler handler([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      // Read before Choose() replaces the selection. Comparing the whole list afterwards also
      // proves that the handler ran exactly once.
      presets << QFileInfo(dialog->selectedFiles().value(0)).fileName();
      filters = dialog->nameFilters();
      Choose(*dialog, chosen);
    });
    QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
    QCOMPARE(presets, QStringList{QStringLiteral("predvolba.rtf")});
    QCOMPARE(filters, (QStringList{QStringLiteral("soubory RTF (*.rtf)"),
                                   QStringLiteral("všechny soubory (*)")}));
    QCOMPARE(form_->FileNameEdit->text(), chosen);
    // Asks the form for its own focus child, not the application, so the check does not depend on
    // the window having become active again after the dialog.
    QCOMPARE(form_->focusWidget(), form_->FileNameEdit);
  }

  void fileDialogSpeaksCzechUnderItsOwnCaption() {
    Open();
    // The texts are copied out and compared after the dialog has closed, because a failed QCOMPARE
    // inside the lambda would leave only the lambda, with the dialog still open.
    QString title, lookIn, open, cancel;
    TModalHandler handler([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      title = dialog->windowTitle();
      lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      open = buttons->button(QDialogButtonBox::Open)->text();
      cancel = buttons->button(QDialogButtonBox::Cancel)->text();
      dialog->reject();
    });
    QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Otevřít"));
    QCOMPARE(lookIn, QStringLiteral("Hledat v:"));
    QCOMPARE(open, QStringLiteral("&Otevřít"));
    QCOMPARE(cancel, QStringLiteral("Zrušit"));
    // The caller owns the menu. Its first entry is Undo, a text from Qt itself, so this shows that
    // Qt's translation also reaches ordinary controls outside the dialog.
    std::unique_ptr<QMenu> menu(form_->FileNameEdit->createStandardContextMenu());
    QVERIFY2(menu->actions().value(0)->text().startsWith(QStringLiteral("&Zpět")),
             qPrintable(menu->actions().value(0)->text()));
  }

  void nameCompletionClosesWithTheDialog() {
    for (const char* name : {"dopis-leden.rtf", "dopis-unor.rtf"})
      quelvar::test::WriteFile(Path(QString::fromLatin1(name)), "{\\rtf1 a}");
    Open();
    // The file x.rtf does not exist. Its path only makes the dialog start in the folder that holds
    // the two names beginning with "dopis".
    form_->FileNameEdit->setText(Path(QStringLiteral("x.rtf")));
    bool completionShown = false;
    int polls = 0;
    TModalHandler handler([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      QLineEdit* box = NameBox(*dialog);
      // The handler is called again and again while the dialog stays open. It confirms only once
      // the completion list is up, since closing the dialog under an open list is the case being
      // tested.
      if (box->completer()->popup()->isVisible()) {
        completionShown = true;
        return Choose(*dialog, Path(QStringLiteral("dopis-leden.rtf")));
      }
      // Gives up after 1000 polls, so that a list that never appears ends in the failed check on
      // completionShown and not in an endless wait.
      if (++polls > 1000) return dialog->reject();
      // The folder is read in the background: typed before it is there, the
      // name shows no completion, so it is typed again.
      if (polls % 50 != 1) return;
      // Typing happens on polls 1, 51, 101 and so on. Clearing first keeps a repeat from making
      // "dopisdopis", which would match no file.
      box->clear();
      QTest::keyClicks(box, QStringLiteral("dopis"));
    });
    QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
    QVERIFY(completionShown);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form_->FileNameEdit);
    // Sent to whichever widget has the focus, so the page appears only if keys really reach the
    // box again after the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(QFile::exists(Path(QStringLiteral("dopis-leden.htm"))));
  }

  // Both columns are relative to the scratch folder. The "posledni" rows rely on the folder
  // confirmed in the first half of the test.
  void fileDialogStartsInTheFolderOfTheName_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::newRow("a name in a folder: that folder") << "slozka/dopis.rtf"
                                                     << "slozka";
    QTest::newRow("a folder: the folder itself") << "slozka"
                                                 << "slozka";
    QTest::newRow("empty: where it was last used") << ""
                                                   << "posledni";
    QTest::newRow("a folder that is not there: where it was last used") << "chybi/dopis.rtf"
                                                                        << "posledni";
  }
  void fileDialogStartsInTheFolderOfTheName() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QDir(dir_->path()).mkdir(QStringLiteral("slozka"));
    QDir(dir_->path()).mkdir(QStringLiteral("posledni"));
    {
      // An earlier run confirmed a file in "posledni".
      Open();
      TModalHandler handler([&](QWidget* modal) {
        Choose(*qobject_cast<QFileDialog*>(modal), Path(QStringLiteral("posledni/stary.rtf")));
      });
      QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
      // The first form is dropped before the second Open(), which would otherwise build the new
      // form while the old one still lived.
      form_.reset();
    }
    QSettings settings(QStringLiteral("Dorvath"), QStringLiteral("Quelvar"));
    // What is stored is the folder of the confirmed file, without its name.
    QCOMPARE(settings.value(QStringLiteral("FileNameDlg/Folder")).toString(),
             Path(QStringLiteral("posledni")));
    Open();
    // An empty box must stay empty to reach the last-used folder, so only a real name gets the
    // scratch folder in front.
    form_->FileNameEdit->setText(box.isEmpty() ? box : Path(box));
    QString folder, preset;
    TModalHandler handler([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      folder = dialog->directory().absolutePath();
      preset = NameBox(*dialog)->text();
      dialog->reject();
    });
    QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
    QCOMPARE(folder, Path(start));
    // The file name is kept even when its folder is missing: "chybi/dopis.rtf" opens in "posledni"
    // with "dopis.rtf" preset. A folder or an empty box presets nothing.
    QCOMPARE(preset,
             box.endsWith(QStringLiteral(".rtf")) ? QStringLiteral("dopis.rtf") : QString());
  }

  void cancelledFileDialogOnlyMovesTheFocus() {
    Open();
    form_->FileNameEdit->setText(QStringLiteral("zustane.rtf"));
    // Starts away from the box, so that the focus ending up there is a change the cancelled dialog
    // brought about.
    form_->QuitBtn->setFocus();
    TModalHandler handler([](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); });
    QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
    QCOMPARE(form_->FileNameEdit->text(), QStringLiteral("zustane.rtf"));
    QCOMPARE(form_->focusWidget(), form_->FileNameEdit);
  }

  void fileDialogRemembersTheConfirmedFilter() {
    Open();
    const QString all = QStringLiteral("všechny soubory (*)");
    const QString rtf = QStringLiteral("soubory RTF (*.rtf)");
    QStringList offered;
    // Confirm with "all files", then cancel after picking RTF, then look.
    int opening = 0;
    TModalHandler handler([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      offered << dialog->selectedNameFilter();
      // The first opening is offered RTF and confirms "all files". The second is offered "all
      // files" and cancels after picking RTF. The third is still offered "all files", because a
      // cancelled choice is not remembered.
      ++opening;
      if (opening == 1) {
        dialog->selectNameFilter(all);
        Choose(*dialog, Path(QStringLiteral("x.doc")));
      } else {
        dialog->selectNameFilter(rtf);
        dialog->reject();
      }
    });
    for (int i = 0; i < 3; ++i) QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
    QCOMPARE(offered, (QStringList{rtf, all, all}));
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below or
// its meta-object would be missing at link time.
QUELVAR_QTEST_MAIN(TMainFormTest)
#include "MainFormTest.moc"
