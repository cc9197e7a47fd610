#include "main/Application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

#include "resources/FormLayout.h"
#include "resources/Product.h"
#include "windowmodel/ErrorText.h"

namespace quelvar {

namespace {

// A modal box blocks every other window, so one that the window manager
// minimizes (some offer that for dialogs whatever they are asked) would leave
// the program without a way on: it is shown again at once.
void KeepModalBoxShown(QObject* receiver, const QEvent* event) {
  if (event->type() != QEvent::WindowStateChange || !receiver->isWidgetType()) return;
  auto* window = static_cast<QWidget*>(receiver);
  if (!window->isWindow() || !window->isModal() || !window->isMinimized()) return;
  QTimer::singleShot(0, window, [window] {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->activateWindow();
  });
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The application name, not a display name: Qt would append that to
  // every window's caption.
  setApplicationName(QString::fromUtf8(kProductName));
  setDesktopFileName(QStringLiteral("quelvar"));
  setWindowIcon(MainIcon());
  // The interface is Czech whatever the user's locale.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  if (qtTexts_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qtTexts_);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    const bool handled = QApplication::notify(receiver, event);
    KeepModalBoxShown(receiver, event);
    return handled;
  } catch (...) {
    ShowException(std::current_exception());
    return true;
  }
}

void TApplication::ShowException(std::exception_ptr error) {
  const QString text = QString::fromStdString(ErrorBoxText(error));
  const QPointer<QWidget> active = QApplication::activeWindow();
  {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kProductName), text, QMessageBox::Ok,
                    active);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
  if (active && active->isVisible()) active->activateWindow();
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowException(std::current_exception());
  }
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
}

}  // namespace quelvar
