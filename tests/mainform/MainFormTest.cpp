// The main window around the conversion: how it opens, its layout and keys,
// the open-file dialog, dropped files and the command-line argument.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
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
  const int text = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&'));
  const int glyphGap = 4;
  return text + (button.icon().isNull() ? 0 : button.iconSize().width() + glyphGap);
}

int ContentsWidth(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// Types the full path into the dialog's name box, as a user would, and
// confirms.
void Choose(QFileDialog& dialog, const QString& path) {
  dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
  static_cast<QDialog&>(dialog).accept();
}

}  // namespace

class TMainFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<quelvar::test::TScratchDir> dir_;
  std::unique_ptr<TMainForm> form_;

  void Open(const QStringList& arguments = {}) {
    form_ = std::make_unique<TMainForm>(arguments);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  QString Path(const QString& name) const { return dir_->filePath(name); }
  bool PagesWritten() const {
    return !QDir(dir_->path()).entryList({QStringLiteral("*.htm")}).isEmpty();
  }

 private slots:
  void init() { dir_ = std::make_unique<quelvar::test::TScratchDir>(); }
  void cleanup() { form_.reset(); }

  void opensIdleWithTheFocusInTheBox() {
    Open();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quelvar"));
    QVERIFY(form_->FileNameEdit->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), form_->FileNameEdit);
    QVERIFY(!form_->CancelBtn->isEnabled());
    QVERIFY(form_->ConvertLabel->isHidden());
    QVERIFY(form_->ConvertBar->isVisible());
    QCOMPARE(form_->ConvertBar->value(), 0);
    QCOMPARE(form_->FileNameEdit->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
    QVERIFY(!form_->Canceled);
  }

  void fixedSizeWithoutMaximizeBox() {
    Open();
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
    QCOMPARE(form_->FileNameLabel->buddy(), form_->FileNameEdit);
  }

  void tabCyclesTheControlsInOrder() {
    Open();
    const QList<QWidget*> expected{form_->FileNameBtn, form_->ConvertBtn, form_->InfoBtn,
                                   form_->QuitBtn, form_->FileNameEdit};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void acceleratorsPressTheirButtons() {
    Open();
    form_->InfoBtn->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form_->FileNameEdit);

    int aboutBoxes = 0;
    TModalHandler about([&](QWidget* modal) {
      ++aboutBoxes;
      qobject_cast<quelvar::TInfoDlg*>(modal)->CloseBtn->click();
    });
    QTest::keyClick(form_.get(), Qt::Key_O, Qt::AltModifier);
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

  void enterOnAnotherButtonPressesThatButton() {
    Open();
    quelvar::test::WriteFile(Path(QStringLiteral("a.txt")), "a");
    form_->FileNameEdit->setText(Path(QStringLiteral("a.txt")));
    int aboutBoxes = 0;
    TModalHandler about([&](QWidget* modal) {
      ++aboutBoxes;
      qobject_cast<quelvar::TInfoDlg*>(modal)->CloseBtn->click();
    });
    form_->InfoBtn->setFocus();
    QTest::keyClick(form_->InfoBtn, Qt::Key_Return);
    QCOMPARE(aboutBoxes, 1);
    QVERIFY(!PagesWritten());
  }

  void commandLineArgumentGoesIntoTheBoxUnchanged_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::newRow("a name with spaces, relative")
        << QStringList{"quelvar", "moje texty/dopis.rtf", "druhy.rtf"}
        << QStringLiteral("moje texty/dopis.rtf");
    QTest::newRow("no argument") << QStringList{"quelvar"} << QString();
    QTest::newRow("an empty argument is none") << QStringList{"quelvar", ""} << QString();
  }
  void commandLineArgumentGoesIntoTheBoxUnchanged() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    Open(arguments);
    QCOMPARE(form_->FileNameEdit->text(), text);
  }

  void commandLineArgumentStartsNothing() {
    const QString source = Path(QStringLiteral("dopis.txt"));
    quelvar::test::WriteFile(source, "text");
    Open({QStringLiteral("quelvar"), source});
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
    QDir(dir_->path()).mkdir(QStringLiteral("slozka"));
    QStringList paths;
    for (const QString& name : dropped) paths << Path(name);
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
      presets << QFileInfo(dialog->selectedFiles().value(0)).fileName();
      filters = dialog->nameFilters();
      Choose(*dialog, chosen);
    });
    QTest::mouseClick(form_->FileNameBtn, Qt::LeftButton);
    QCOMPARE(presets, QStringList{QStringLiteral("predvolba.rtf")});
    QCOMPARE(filters, (QStringList{QStringLiteral("soubory RTF (*.rtf)"),
                                   QStringLiteral("všechny soubory (*)")}));
    QCOMPARE(form_->FileNameEdit->text(), chosen);
    QCOMPARE(form_->focusWidget(), form_->FileNameEdit);
  }

  void cancelledFileDialogOnlyMovesTheFocus() {
    Open();
    form_->FileNameEdit->setText(QStringLiteral("zustane.rtf"));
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

QUELVAR_QTEST_MAIN(TMainFormTest)
#include "MainFormTest.moc"
