#include "tests/main/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

namespace quelvar::test {

TModalHandler::TModalHandler(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
  poll_.setInterval(5);
  connect(&poll_, &QTimer::timeout, this, [this] {
    if (QWidget* modal = QApplication::activeModalWidget()) handle_(modal);
  });
  poll_.start();
}

TMessageBoxCatcher::TMessageBoxCatcher()
    : handler_([this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        Seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->textFormat()});
        box->done(QMessageBox::Ok);
      }) {}

void UseSettingsIn(const QString& dir) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quelvar::test
