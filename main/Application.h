// The application object: the title and icon every window and error box
// shows, Qt's own Czech texts for its dialogs and menus, the pump a running
// conversion calls, and the error reporting that shows every exception
// leaving an event handler and lets the program go on.
// The program's handlers run under Guard, so their exceptions never unwind
// through Qt's frames; notify catches whatever else reaches the event loop.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <exception>
#include <functional>

namespace quelvar {

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the exception in a box captioned with the title: the critical icon
  // and one OK button. The window that was active is active again afterwards.
  // Safe to call from creation and destruction handlers.
  static void ShowException(std::exception_ptr error);
  // Runs one event handler; an exception that leaves it is shown.
  static void Guard(const std::function<void()>& handler);
  // Handles every pending event, never waits.
  static void ProcessMessages();

 private:
  QTranslator qtTexts_;
};

}  // namespace quelvar
