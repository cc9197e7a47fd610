// Takes the README's pictures of the main window and the about box:
// quelvar-screenshots OUTPUT_DIR (run it on a 96 dpi X display).
#include <QDir>
#include <QTimer>

#include "infodlg/InfoDlg.h"
#include "main/Application.h"
#include "mainform/MainForm.h"

namespace {

constexpr int kSettleMs = 300;

void Save(QWidget* widget, const QString& file) {
  if (!widget->grab().save(file)) qFatal("cannot write %s", qPrintable(file));
}

}  // namespace

int main(int argc, char** argv) {
  quelvar::TApplication app(argc, argv);
  const QDir out(app.arguments().value(1, QStringLiteral(".")));
  quelvar::TMainForm form({"quelvar", "samples/ukazka.rtf"});
  form.show();
  QTimer::singleShot(kSettleMs, &form, [&] {
    Save(&form, out.filePath(QStringLiteral("main-window.png")));
    QTimer::singleShot(kSettleMs, &form, [&] {
      QWidget* box = QApplication::activeModalWidget();
      Save(box, out.filePath(QStringLiteral("about-dialog.png")));
      box->close();
    });
    form.Info();
    form.close();
  });
  return app.exec();
}
