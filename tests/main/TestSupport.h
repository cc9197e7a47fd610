// What the window tests share: a test main that runs under the program's own
// application object, modal boxes closed from a timer, and small files.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "main/Application.h"

#define QUELVAR_QTEST_MAIN(TestClass)       \
  int main(int argc, char** argv) {         \
    quelvar::TApplication app(argc, argv);  \
    app.setQuitOnLastWindowClosed(false);   \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }

namespace quelvar::test {

// Calls handle for each modal window that opens while it lives; handle must
// close it. Polls from a timer, which also runs inside nested event loops.
class TModalHandler : public QObject {
 public:
  explicit TModalHandler(std::function<void(QWidget*)> handle);

 private:
  std::function<void(QWidget*)> handle_;
  QTimer poll_;
};

struct TBoxSeen {
  QString Title;
  QString Text;
  QMessageBox::Icon Icon;
  QMessageBox::StandardButtons Buttons;
  Qt::TextFormat Format;
};

// Records and closes every message box shown while it lives.
class TMessageBoxCatcher {
 public:
  TMessageBoxCatcher();
  QList<TBoxSeen> Seen;

 private:
  TModalHandler handler_;
};

// Points the per-user settings at dir, so tests never touch the real ones.
void UseSettingsIn(const QString& dir);

// A fresh folder for one test's files that also holds its settings.
class TScratchDir : public QTemporaryDir {
 public:
  TScratchDir() { UseSettingsIn(path()); }
  // Qt cannot remove files named in bytes that are not UTF-8; removed by
  // their bytes, they leave no folder behind.
  ~TScratchDir() { RemoveTreeByBytes(path()); }

 private:
  static void RemoveTreeByBytes(const QString& dir);
};

// Drags local files onto the widget and drops them, as the desktop would;
// true when the widget took the drop.
bool DropFiles(QWidget& target, const QStringList& paths);

// Writes bytes to a file, creating or replacing it.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// "černý" in Latin-2: a file name whose bytes are not UTF-8, so Qt cannot
// show it and cannot take it back from its text.
inline const QByteArray kNotUtf8Name =
    "\xE8"
    "ern\xFD";
// The same for a file named by its bytes.
void WriteFileNamedInBytes(const QByteArray& path, const QByteArray& bytes);
bool ExistsNamedInBytes(const QByteArray& path);

}  // namespace quelvar::test
