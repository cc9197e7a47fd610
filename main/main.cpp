// The program body: the application object with its title and icon, the main
// window, the event loop; exit code 0.
#include "main/Application.h"
#include "main/SessionEnd.h"
#include "mainform/MainForm.h"

int main(int argc, char** argv) {
  quelvar::TApplication app(argc, argv);
  // argv as it is: Qt's decoded arguments lose the bytes of names that are
  // not UTF-8. Qt has taken its own options out of it.
  QByteArrayList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QByteArray(argv[i]));
  {
    quelvar::TMainForm MainForm(arguments);
    quelvar::QuitWhenTheSessionEnds();
    MainForm.show();
    app.exec();
  }
  return 0;
}
