#include "main/Application.h"

#include <QMessageBox>
#include <stdexcept>

#include "main/ErrorText.h"
#include "resources/FormLayout.h"
#include "resources/Product.h"

namespace quelvar {

namespace {

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationDisplayName(QString::fromUtf8(kProductName));
  setDesktopFileName(QStringLiteral("quelvar"));
  setWindowIcon(MainIcon());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return true;
  }
}

void TApplication::ShowException(std::exception_ptr error) {
  const QString text = QString::fromStdString(ErrorBoxText(MessageOf(error)));
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kProductName), text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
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
