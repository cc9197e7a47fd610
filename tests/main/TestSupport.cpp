/*
 * Carries out the window tests' helpers: a timer polls for the active modal widget and hands it to
 * a callback, which the message box catcher uses to record and dismiss boxes; other functions
 * redirect settings, simulate a drop and handle small files. The file writers check with QtTest
 * macros, which on failure return from the helper alone, so the calling test runs on.
 */
#include "tests/main/TestSupport.h"

#include <sys/stat.h>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quelvar::test {

TModalHandler::TModalHandler(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
  poll_.setInterval(5);
  connect(&poll_, &QTimer::timeout, this, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    handle_(modal);
    // A check that failed inside handle must not leave the box open.
    if (QTest::currentTestFailed() && modal == QApplication::activeModalWidget()) modal->close();
  });
  poll_.start();
}

TMessageBoxCatcher::TMessageBoxCatcher()
    : handler_([this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Other modal widgets stay open and are looked at again at the next tick.
        if (!box) return;
        Seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->textFormat()});
        box->done(QMessageBox::Ok);
      }) {}

// Affects QSettings objects created afterwards, so call it before building the window.
void UseSettingsIn(const QString& dir) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
}

// File errors are swallowed because this runs in a destructor.
void TScratchDir::RemoveTreeByBytes(const QString& dir) {
  std::error_code ignored;
  std::filesystem::remove_all(QFile::encodeName(dir).toStdString(), ignored);
}

bool DropFiles(QWidget& target, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  const QPointF where(target.width() / 2.0, target.height() / 2.0);
  QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  // As in a real drag, no drop follows a refused enter.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  return drop.isAccepted();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
  QCOMPARE(file.write(bytes), bytes.size());
}

void WriteFileNamedInBytes(const QByteArray& path, const QByteArray& bytes) {
  QFile file;
  QVERIFY2(
      file.open(std::fopen(path.constData(), "wb"), QIODevice::WriteOnly, QFile::AutoCloseHandle),
      path.constData());
  QCOMPARE(file.write(bytes), bytes.size());
}

bool ExistsNamedInBytes(const QByteArray& path) {
  struct stat info;
  return stat(path.constData(), &info) == 0;
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quelvar::test
