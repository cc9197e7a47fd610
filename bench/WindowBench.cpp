// The window's conversion against the command line's on the same document,
// in the same run: the window pumps its events every 100 characters and
// moves its progress bar, the command line does neither.
//
//   quelvar_window_bench FILE.rtf [RUNS]   (QT_QPA_PLATFORM=offscreen without a display)
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "convert/Conversion.h"
#include "convert/QuietHost.h"
#include "main/Application.h"
#include "mainform/MainForm.h"

namespace {

template <typename Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quelvar_window_bench FILE.rtf [RUNS]\n");
    return 2;
  }
  const std::string file = argv[1];
  const int runs = argc > 2 ? std::stoi(argv[2]) : 3;
  quelvar::TApplication app(argc, argv);
  quelvar::TMainForm form;
  form.show();
  form.FileNameEdit->setText(QString::fromStdString(file));
  // Taken in turns, so that neither gains from coming second.
  double window = 1e9, console = 1e9;
  for (int i = 0; i < runs; ++i) {
    window = std::min(window, Seconds([&] { form.Convert(); }));
    console = std::min(console, Seconds([&] {
                         quelvar::TRichEdit edit;
                         quelvar::TQuietHost host(file);
                         quelvar::Convert(host, edit);
                       }));
  }
  std::printf("%s: window %.3f s, command line %.3f s, window / command line = %.2f\n",
              file.c_str(), window, console, window / console);
  return 0;
}
