// Conversion speed and memory on generated Czech documents.
// Prints MB/s of input for the load, the walk and the whole conversion (load,
// walk, save), the peak memory against the input and the page, and ratios
// measured in the same run against reading and scanning the file once,
// against unrtf and, when given, against another build of quelvar-convert;
// then the structured page's whole conversion (read, structured reading,
// HTML5 writer, save) against the exact page's in the same run; last, the
// files per second of one quelvar-convert call on a batch of small files.
//
//   quelvar_bench [--sizes 1,10,50] [--modes plain,mixed,dense,colour,bold,badutf8]
//                 [--dir DIR] [--runs N] [--baseline OTHER-QUELVAR-CONVERT]
//                 [--batch FILES]  (0: no batch)
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Documents.h"
#include "Measure.h"
#include "convert/Conversion.h"
#include "convert/PageFile.h"
#include "convert/PageWriter.h"
#include "convert/QuietHost.h"
#include "html5/Html5Writer.h"
#include "platform/Files.h"
#include "richedit/structured/StructuredReader.h"

namespace {

namespace fs = std::filesystem;
using quelvar::bench::MeasureInChild;
using quelvar::bench::MeasurePaired;
using quelvar::bench::MeasurePartInChild;
using quelvar::bench::RunCommand;
using quelvar::bench::TMeasurement;
using quelvar::bench::TPair;

// Sizes stay text because they go into file names and the generator's command line; they count
// millions of bytes, so "10" is 10 MB.
struct TArgs {
  std::vector<std::string> Sizes{"1", "10", "50"};
  std::vector<std::string> Modes{"plain", "mixed", "dense", "colour", "bold", "badutf8"};
  fs::path Dir = fs::temp_directory_path() / "quelvar-bench";
  int Runs = 5;
  std::string Baseline;
  int BatchFiles = 10000;
};

// "1,10,50" gives three items. An empty list gives none, so the loops over sizes or modes do
// nothing.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) items.push_back(item);
  return items;
}

// Reads flags and values in pairs. An unknown flag is skipped with its value, and a flag given
// twice keeps the later value.
TArgs ParseArgs(int argc, char** argv) {
  TArgs args;
  // The bound i + 1 < argc guarantees a value behind the flag; a last flag without one is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--sizes") args.Sizes = Split(value);
    if (flag == "--modes") args.Modes = Split(value);
    if (flag == "--dir") args.Dir = value;
    if (flag == "--runs") args.Runs = std::stoi(value);
    if (flag == "--baseline") args.Baseline = value;
    if (flag == "--batch") args.BatchFiles = std::stoi(value);
  }
  return args;
}

// For paths put into shell commands: inside single quotes a path with spaces stays one word.
std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  return quoted += "'";
}

// These modes come from the Python generator, the others are built in this process. It also picks
// the documents that unrtf is compared on.
bool IsSharedGeneratorMode(const std::string& mode) {
  return mode == "plain" || mode == "mixed" || mode == "dense";
}

bool WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

bool MakeDocument(const fs::path& file, const std::string& mode, const std::string& size) {
  if (IsSharedGeneratorMode(mode)) {
    const std::string command = std::string("python3 '") + QUELVAR_GEN_RTF + "' --size " + size +
                                "M --mode " + mode + " -o " + Quoted(file) + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }
  // Decimal millions, the same unit MBps divides by: "50" asks for 50,000,000 bytes.
  const std::size_t bytes = std::stoul(size) * 1000000;
  if (mode == "badutf8") return WriteFile(file, quelvar::bench::InvalidUtf8Text(bytes));
  return WriteFile(file, quelvar::bench::EveryCharacterRtf(mode, bytes));
}

// The document of that mode and size, made once; empty when it cannot be made.
fs::path Document(const TArgs& args, const std::string& mode, const std::string& size) {
  // The badutf8 document is plain text without RTF markup, so it gets a text file's extension.
  const std::string extension = mode == "badutf8" ? ".txt" : ".rtf";
  const fs::path file = args.Dir / (mode + "-" + size + "M" + extension);
  // The name, such as plain-10M.rtf, holds mode and size but nothing of the content. After a
  // change to a generator, delete the old files, or they will go on being measured.
  if (fs::exists(file)) return file;
  fs::create_directories(args.Dir);
  if (MakeDocument(file, mode, size)) return file;
  // Removes what a failed attempt may have left; otherwise the next run would find the file and
  // take it for a finished document.
  fs::remove(file);
  return {};
}

// The floor: read the file and look at every byte once.
void ScanOnce(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(fs::file_size(file), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::size_t backslashes = 0;
  // Each memchr starts just behind the last backslash and covers the bytes that remain; the null
  // it returns at the end stops the loop.
  for (const char* p = bytes.data();
       (p = static_cast<const char*>(std::memchr(p, '\\', bytes.data() + bytes.size() - p))); ++p) {
    ++backslashes;
  }
  // Using the count keeps the compiler from dropping the scan as work without a result.
  if (backslashes == 0) std::puts("");
}

// The caller's clock covers reading, parsing and the destruction of the edit, but no page is made.
void Load(const fs::path& file) {
  quelvar::TRichEdit edit;
  edit.LoadFromFile(file.string());
}

// Loads, then returns the seconds of the walk alone.
double TimedWalk(const fs::path& file) {
  quelvar::TRichEdit edit;
  edit.LoadFromFile(file.string());
  quelvar::TQuietHost host(file.string());
  // The clock starts after the load and the host's construction, which is why this function
  // returns its own seconds instead of being timed from outside.
  const double start = quelvar::bench::Now();
  const quelvar::THtmlList html = quelvar::WritePage(edit, host);
  const double seconds = quelvar::bench::Now() - start;
  if (html.Count() == 0) std::puts("");
  return seconds;
}

// Leaves the page beside the source with the extension .htm; BenchOne reads its size from there.
void WholeConversion(const fs::path& file) {
  quelvar::TRichEdit edit;
  quelvar::TQuietHost host(file.string());
  quelvar::Convert(host, edit);
}

// The extension is .html, not .htm, so the structured page does not overwrite the exact one and
// both sizes can be read.
fs::path StructuredPage(const fs::path& file) {
  fs::path page = file;
  return page.replace_extension(".html");
}

// As quelvar-convert --to=html5 makes it.
void WholeStructured(const fs::path& file) {
  const quelvar::structured::TStructuredDocument doc =
      quelvar::structured::ReadStructured(quelvar::platform::ReadInputFile(file.string()).View());
  quelvar::SaveToFile(quelvar::html5::WriteHtml5(doc, {}).Html, StructuredPage(file).string());
}

// 10,000,000 bytes in 0.5 s give 20 MB/s. A failed measurement has Seconds 0, so it is reported as
// 0 instead of being divided by.
double MBps(double bytes, const TMeasurement& m) {
  return m.Ok ? bytes / 1e6 / m.Seconds : 0;
}

// Prints two lines for one document, the exact page's and the structured page's. The order
// matters: each page must be written by its conversion before its size can be read.
void BenchOne(const TArgs& args, const std::string& mode, const std::string& size) {
  const fs::path file = Document(args, mode, size);
  if (file.empty()) {
    std::printf("%-7s %4sM  (cannot make the document)\n", mode.c_str(), size.c_str());
    return;
  }
  const double bytes = static_cast<double>(fs::file_size(file));
  const TMeasurement scan = MeasureInChild([&] { ScanOnce(file); }, args.Runs);
  const TMeasurement load = MeasureInChild([&] { Load(file); }, args.Runs);
  // TimedWalk times a part of itself, so its own figure is taken; the peak memory still includes
  // the load before it.
  const TMeasurement walk = MeasurePartInChild([&] { return TimedWalk(file); }, args.Runs);
  const TMeasurement whole = MeasureInChild([&] { WholeConversion(file); }, args.Runs);
  // What the process holds before it reads anything is not the conversion's.
  static const double idleMiB = MeasureInChild([] {}, 1).PeakMiB;
  // Turns MiB into MB, the unit of the input and the page. With a peak of 60 MiB and 10 idle, 50
  // MiB are 52.4 MB; less a 12.4 MB page, that is 4.00 times a 10 MB input.
  const double conversionMB = (whole.PeakMiB - idleMiB) * 1.048576;
  fs::path page = file;
  page.replace_extension(".htm");
  // file_size throws when there is no page, so this has to come after the whole conversion.
  const double pageMB = static_cast<double>(fs::file_size(page)) / 1e6;
  const double inputMB = bytes / 1e6;
  std::printf(
      "%-7s %4sM  scan %6.0f  load %6.1f  walk %6.1f  whole %6.1f MB/s  (%2.0f%% of scan)"
      "  peak %6.1f MiB = %.2f x input + page (%.1f MB)\n",
      mode.c_str(), size.c_str(), MBps(bytes, scan), MBps(bytes, load), MBps(bytes, walk),
      MBps(bytes, whole), 100.0 * MBps(bytes, whole) / MBps(bytes, scan), whole.PeakMiB,
      (conversionMB - pageMB) / inputMB, pageMB);
  const TMeasurement structured = MeasureInChild([&] { WholeStructured(file); }, args.Runs);
  const double structuredMB = static_cast<double>(fs::file_size(StructuredPage(file))) / 1e6;
  std::printf(
      "%-7s %4sM  structured page         whole %6.1f MB/s  (%2.0f%% of the exact page's)"
      "  peak %6.1f MiB = %.2f x input + page (%.1f MB)\n",
      mode.c_str(), size.c_str(), MBps(bytes, structured),
      100.0 * MBps(bytes, structured) / MBps(bytes, whole), structured.PeakMiB,
      ((structured.PeakMiB - idleMiB) * 1.048576 - structuredMB) / inputMB, structuredMB);
}

// Our conversion and a peer's on the same 10 MB file, run by turns.
void BenchAgainst(const TArgs& args, const std::string& peer, const std::string& peerCommand,
                  const std::string& mode) {
  // The size is fixed at 10, whatever --sizes says; the document is made here if no earlier step
  // made it.
  const fs::path file = Document(args, mode, "10");
  if (file.empty()) return;
  const double bytes = static_cast<double>(fs::file_size(file));
  // Standard input is empty so that the peer cannot wait for the terminal, and its output is
  // thrown away.
  const std::string command = peerCommand + " " + Quoted(file) + " </dev/null >/dev/null 2>&1";
  // The peer goes first, so the ratio is its time over ours: 2.0 s against 0.5 s prints 4.00, and
  // above 1 quelvar is faster. The peer's time includes starting a shell and the program.
  const TPair pair =
      MeasurePaired([&] { RunCommand(command); }, [&] { WholeConversion(file); }, args.Runs);
  std::printf("%-7s  10M  %-8s %6.1f MB/s  quelvar %6.1f MB/s  = %5.2f x %s\n", mode.c_str(),
              peer.c_str(), MBps(bytes, pair.First), MBps(bytes, pair.Second), pair.Ratio,
              peer.c_str());
}

void BenchAgainstPeers(const TArgs& args) {
  const bool unrtf = std::system("command -v unrtf >/dev/null 2>&1") == 0;
  if (!unrtf) std::puts("unrtf not installed: no comparison");
  // The other build writes to a page of its own, so it leaves the page beside the source alone.
  const fs::path baselinePage = args.Dir / "baseline-page.htm";
  for (const std::string& mode : args.Modes) {
    if (unrtf && IsSharedGeneratorMode(mode)) BenchAgainst(args, "unrtf", "unrtf --html", mode);
    if (!args.Baseline.empty()) {
      BenchAgainst(args, "baseline", Quoted(args.Baseline) + " -o " + Quoted(baselinePage), mode);
    }
  }
}

// Numbered("f", 3, ".rtf") gives "f3.rtf".
std::string Numbered(std::string name, int number, const char* extension) {
  name += std::to_string(number);
  return name += extension;
}

// A folder of copies of one generated 2 KB document, made once.
fs::path BatchFolder(const TArgs& args) {
  const fs::path folder = args.Dir / Numbered("batch-", args.BatchFiles, "");
  // Copies are made in rising order, so the last one, f9999.rtf for 10000 files, shows that the
  // folder is complete. An interrupted run lacks it and the folder is filled again.
  if (fs::exists(folder / Numbered("f", args.BatchFiles - 1, ".rtf"))) return folder;
  fs::create_directories(folder);
  const fs::path one = folder / "f0.rtf";
  std::string command = std::string("python3 '") + QUELVAR_GEN_RTF + "' --size 2K --mode mixed -o ";
  command += Quoted(one);
  command += " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  for (int i = 1; i < args.BatchFiles; ++i) {
    // Filling the folder again meets copies from the interrupted run; without overwrite_existing
    // copy_file would throw on the first of them.
    fs::copy_file(one, folder / Numbered("f", i, ".rtf"), fs::copy_options::overwrite_existing);
  }
  return folder;
}

// Seconds of one call converting every file of the folder, its old pages
// removed first.
double TimedBatch(const fs::path& folder, const std::string& convert) {
  // Done before the clock starts, so each run creates its pages anew instead of replacing those of
  // the run before.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".htm") fs::remove(entry.path());
  }
  std::string command = "cd ";
  command += Quoted(folder);
  // The pattern stays outside the quotes so that the shell expands it and one call gets all the
  // sources; -q turns the progress bar off.
  command += " && " + convert + " -q *.rtf";
  const double start = quelvar::bench::Now();
  RunCommand(command);
  return quelvar::bench::Now() - start;
}

void BenchBatch(const TArgs& args) {
  if (args.BatchFiles <= 0) return;
  const fs::path folder = BatchFolder(args);
  if (folder.empty()) return;
  const std::string ours = Quoted(QUELVAR_CONVERT);
  // 10000 files in 4 s give 2500 files/s; a failed measurement gives 0.
  const auto files = [&](const TMeasurement& m) { return m.Ok ? args.BatchFiles / m.Seconds : 0; };
  const TMeasurement batch =
      MeasurePartInChild([&] { return TimedBatch(folder, ours); }, args.Runs);
  std::printf("batch   %d files of 2 KB in one call   %6.0f files/s", args.BatchFiles,
              files(batch));
  if (!args.Baseline.empty()) {
    // Uses the same folder as our own runs; TimedBatch first removes the pages they left.
    const TMeasurement other =
        MeasurePartInChild([&] { return TimedBatch(folder, Quoted(args.Baseline)); }, args.Runs);
    std::printf("   baseline %6.0f files/s", files(other));
  }
  std::puts("");
}

}  // namespace

int main(int argc, char** argv) {
  const TArgs args = ParseArgs(argc, argv);
  std::printf("Documents in %s (MB = 10^6 bytes of input), medians of %d runs\n", args.Dir.c_str(),
              args.Runs);
  // All modes of one size are printed together. A document that cannot be made gets a line of its
  // own and does not change the exit status.
  for (const std::string& size : args.Sizes) {
    for (const std::string& mode : args.Modes) BenchOne(args, mode, size);
  }
  BenchAgainstPeers(args);
  BenchBatch(args);
  return 0;
}
