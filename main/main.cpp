// The program body: the application object with its title and icon, the main
// window, the event loop; exit code 0.
#include "main/Application.h"
#include "main/SessionEnd.h"
#include "mainform/MainForm.h"

int main(int argc, char** argv) {
  quelvar::TApplication app(argc, argv);
  {
    quelvar::TMainForm MainForm(QCoreApplication::arguments());
    quelvar::QuitWhenTheSessionEnds();
    MainForm.show();
    app.exec();
  }
  return 0;
}
