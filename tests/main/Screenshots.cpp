// Takes the README's pictures of the main window, the about box and the
// open-file dialog: quelvar-screenshots OUTPUT_DIR DOCUMENT, run on a 96 dpi
// X display; DOCUMENT goes into the file-name box.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <QTimer>

#include "main/Application.h"
#include "mainform/MainForm.h"

namespace {

constexpr int kSettleMs = 500;

void Save(QWidget* widget, const QString& file) {
  if (!widget || !widget->grab().save(file)) qFatal("cannot write %s", qPrintable(file));
}

// The file dialog a little wider, with its side bar and columns wide
// enough for their texts.
void Widen(QWidget* dialog) {
  dialog->resize(720, 420);
  if (auto* sides = dialog->findChild<QSplitter*>()) sides->setSizes({140, 580});
  for (auto* view : dialog->findChildren<QTreeView*>())
    view->header()->resizeSections(QHeaderView::ResizeToContents);
}

// Once a modal box has settled: its picture, then it is closed.
void TakeModal(const QString& file, bool widen = false) {
  QTimer::singleShot(kSettleMs, [file, widen] {
    QWidget* box = QApplication::activeModalWidget();
    if (box && widen) Widen(box);
    QTimer::singleShot(kSettleMs, [file, box] {
      Save(box, file);
      box->close();
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  quelvar::TApplication app(argc, argv);
  const QDir out(app.arguments().value(1, QStringLiteral(".")));
  quelvar::TMainForm form({"quelvar", QFile::encodeName(app.arguments().value(2))});
  form.show();
  QTimer::singleShot(kSettleMs, &form, [&] {
    Save(&form, out.filePath(QStringLiteral("main-window.png")));
    TakeModal(out.filePath(QStringLiteral("about-dialog.png")));
    form.Info();
    TakeModal(out.filePath(QStringLiteral("open-dialog.png")), true);
    form.FileNameBtnClick();
    form.close();
  });
  return app.exec();
}
