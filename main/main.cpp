// The program body: the application object with its title and icon, the main
// window, the event loop; exit code 0.
#include "main/Application.h"
#include "mainform/MainForm.h"

int main(int argc, char** argv) {
  quelvar::TApplication app(argc, argv);
  int result = 0;
  {
    quelvar::TMainForm MainForm(QCoreApplication::arguments());
    MainForm.show();
    result = app.exec();
  }
  return result;
}
