// What quelvar-convert reads and what it writes over, run for real: named
// pipes, devices, links planted by someone else, a second user, small file
// systems.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Child.h"
#include "CliRunner.h"
#include "Scratch.h"
#include "TempDir.h"

namespace quelvar {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWith;
using testing::Quoted;
using testing::RunCli;
using testing::TChild;
using testing::TChildSetup;
using testing::TTempDir;

constexpr uid_t kOtherUser = 65534;
constexpr uid_t kThirdUser = 65533;

std::string LoadFailure(const std::string& name, const std::string& reason) {
  return "quelvar-convert: Chyba při otevírání souboru \"" + name +
         "\". Zadali jste chybné jméno souboru nebo je soubor využíván jinou aplikací. (" + reason +
         ")\n";
}

bool CanSwitchUsers() {
  return geteuid() == 0 && std::system("setpriv --reuid=65534 true 2>/dev/null") == 0;
}

// A folder the other user can reach.
void Open(const TTempDir& dir) {
  fs::permissions(dir.Path(), fs::perms(0755));
}

// Each of these used to hang in open() or read until memory ran out.
TEST(QuelvarConvertInputs, RefusesWhatIsNotARegularFileAtOnceAndSaysWhy) {
  TTempDir dir;
  ASSERT_EQ(mkfifo(dir.File("pipe.rtf").c_str(), 0600), 0);
  { std::ofstream(dir.File("huge.rtf")); }
  fs::resize_file(dir.File("huge.rtf"), std::uintmax_t{3} << 30);
  fs::create_directory(dir.File("folder.rtf"));
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {dir.File("pipe.rtf"), "a named pipe, not a regular file"},
      {"/dev/zero", "a device, not a regular file"},
      {dir.File("huge.rtf"), "larger than 1024 MiB, the limit"},
      {dir.File("folder.rtf"), "Is a directory"},
      {dir.File("missing.rtf"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    TChild child(TChildSetup{.Args = {"-o", dir.File("page.htm"), c.name}});
    EXPECT_TRUE(ExitedWith(child.Wait(std::chrono::seconds(10)), 1)) << c.name;
    EXPECT_EQ(child.Err(), LoadFailure(c.name, c.reason));
  }
  EXPECT_FALSE(fs::exists(dir.File("page.htm")));
}

TEST(QuelvarConvertInputs, NamesWhyAnotherUsersFileCannotBeRead) {
  if (!CanSwitchUsers()) GTEST_SKIP() << "needs root and setpriv";
  TTempDir dir;
  Open(dir);
  dir.Write("secret.rtf", "x");
  fs::permissions(dir.File("secret.rtf"), fs::perms(0600));
  TChild child(TChildSetup{.Args = {"-o", "-", dir.File("secret.rtf")}, .User = kOtherUser});
  EXPECT_TRUE(ExitedWith(child.Wait(), 1));
  EXPECT_EQ(child.Err(), LoadFailure(dir.File("secret.rtf"), "Permission denied"));
}

// A named pipe as the page used to block until someone read it.
TEST(QuelvarConvertPages, ANamedPipeNobodyReadsFailsAtOnce) {
  TTempDir dir;
  dir.Write("a.rtf", "text");
  ASSERT_EQ(mkfifo(dir.File("page.htm").c_str(), 0600), 0);
  TChild child(TChildSetup{.Args = {"-o", dir.File("page.htm"), dir.File("a.rtf")}});
  EXPECT_TRUE(ExitedWith(child.Wait(std::chrono::seconds(10)), 1));
  EXPECT_EQ(child.Err(), "quelvar-convert: Cannot create file " + dir.File("page.htm") +
                             " (No such device or address)\n");
}

// This used to overwrite the source with -o, and with "*" turned a
// hand-written index.htm into an escaped-text page over itself.
TEST(QuelvarConvertPages, NeverReplacesOneOfTheRunsInputs) {
  const struct {
    const char* what;
    std::vector<std::string> args;  // names inside the folder
    std::string kept;               // an input that must stay as it was
  } cases[] = {
      {"-o names the source", {"-o", "same.rtf", "same.rtf"}, "same.rtf"},
      {"a source is its own page", {"index.htm", "same.rtf"}, "index.htm"},
      {"a later source is an earlier one's page", {"same.rtf", "same.htm"}, "same.htm"},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    dir.Write("same.rtf", "{\\rtf1 source}");
    dir.Write("same.htm", "<p>hand-written</p>");
    dir.Write("index.htm", "<p>hand-written</p>");
    const std::string before = dir.Read(c.kept);
    std::string args;
    for (const std::string& arg : c.args) {
      args += ' ';
      args += Quoted(arg.starts_with("-") ? arg : dir.File(arg));
    }
    const auto result = RunCli(args);
    EXPECT_EQ(result.Exit, 1) << c.what;
    EXPECT_NE(result.Err.find("quelvar-convert: Cannot create file " + dir.File(c.kept) +
                              " (it is one of the files being converted)\n"),
              std::string::npos)
        << c.what << ": " << result.Err;
    EXPECT_EQ(dir.Read(c.kept), before) << c.what;
  }
}

// As cp does: a second source of the same name must not silently replace
// the page the first one made a moment before, whether the first page still
// waits to be put in place with the run's other small pages or not, and
// however big the second page is.
TEST(QuelvarConvertPages, WillNotOverwriteAPageJustCreated) {
  const std::string big = [] {
    std::string text;
    while (text.size() < 3'000'000) text += "second\n";
    return text;
  }();
  for (const std::string& second : {std::string("second"), big}) {
    TTempDir dir;
    fs::create_directories(dir.File("a"));
    fs::create_directories(dir.File("b"));
    dir.Write("a/dopis.rtf", "first");
    dir.Write("b/dopis.rtf", second);
    const auto result =
        RunCli("-d " + Quoted(dir.File("out")) + " " + Quoted(dir.File("a/dopis.rtf")) + " " +
               Quoted(dir.File("b/dopis.rtf")));
    EXPECT_EQ(result.Exit, 1) << second.size();
    EXPECT_EQ(result.Err, "quelvar-convert: will not overwrite just-created '" +
                              dir.File("out/dopis.htm") + "' with '" + dir.File("b/dopis.rtf") +
                              "'\n");
    EXPECT_NE(dir.Read("out/dopis.htm").find("<title>first</title>"), std::string::npos)
        << second.size();
  }
}

// The README's own example: the folder is made on the first run; on the next
// one -n keeps the pages, which is what it asks for, so no failure.
TEST(QuelvarConvertPages, DirectoryIsMadeAndKeptPagesAreNoFailure) {
  TTempDir dir;
  dir.Write("a.rtf", "first");
  const std::string args =
      "-n -d " + Quoted(dir.File("web/pages")) + " " + Quoted(dir.File("a.rtf"));
  const auto first = RunCli(args);
  EXPECT_EQ(first.Exit, 0) << first.Err;
  EXPECT_EQ(first.Err, "");
  dir.Write("a.rtf", "second");
  const auto again = RunCli(args);
  EXPECT_EQ(again.Exit, 0);
  EXPECT_EQ(again.Err,
            "quelvar-convert: " + dir.File("web/pages/a.htm") + " exists, not replaced\n");
  EXPECT_NE(dir.Read("web/pages/a.htm").find("<title>first</title>"), std::string::npos);
}

TEST(QuelvarConvertPages, StandardInputGoesToStandardOutputAlsoWithDirectory) {
  TTempDir dir;
  dir.Write("in.txt", "piped");
  for (const std::string& args : {"-d " + Quoted(dir.File("out")) + " -", std::string()}) {
    const auto result = RunCli(args, dir.File("in.txt"));
    EXPECT_EQ(result.Exit, 0) << args << result.Err;
    EXPECT_NE(result.Out.find("<title>piped</title>"), std::string::npos) << args;
  }
  EXPECT_TRUE(!fs::exists(dir.File("out")) || fs::is_empty(dir.File("out")));
}

TEST(QuelvarConvertPages, NoFileWithATerminalOnStandardInputIsWrongUsage) {
  TChild child(TChildSetup{.StdinTerminal = true});
  EXPECT_TRUE(ExitedWith(child.Wait(), 2));
  EXPECT_TRUE(child.Err().starts_with("quelvar-convert: no input file\n"));
}

// Someone else plants dopis.htm as a link to a file of the user's in a
// shared sticky folder; converting dopis.rtf must not replace that file.
TEST(QuelvarConvertPages, ALinkPlantedBySomeoneElseNeverRedirectsThePage) {
  if (!CanSwitchUsers()) GTEST_SKIP() << "needs root and setpriv";
  TTempDir home, shared;
  Open(home);
  home.Write("letter.txt", "the user's own file");
  ASSERT_EQ(chown(home.File("letter.txt").c_str(), kOtherUser, kOtherUser), 0);
  fs::permissions(shared.Path(), fs::perms(01777));
  shared.Write("dopis.rtf", "text");
  ASSERT_EQ(chown(shared.File("dopis.rtf").c_str(), kOtherUser, kOtherUser), 0);
  fs::create_symlink(home.File("letter.txt"), shared.File("dopis.htm"));
  ASSERT_EQ(lchown(shared.File("dopis.htm").c_str(), kThirdUser, kThirdUser), 0);
  TChild child(TChildSetup{.Args = {shared.File("dopis.rtf")}, .User = kOtherUser});
  EXPECT_TRUE(ExitedWith(child.Wait(), 1));
  EXPECT_EQ(child.Err(), "quelvar-convert: Cannot create file " + shared.File("dopis.htm") +
                             " (Operation not permitted)\n");
  EXPECT_EQ(home.Read("letter.txt"), "the user's own file");
}

// /dev/stdout is a link to the stream itself, which has no path to follow:
// the page goes through it, down the pipe.
TEST(QuelvarConvertPages, GoesThroughALinkToAStream) {
  TTempDir dir;
  dir.Write("a.txt", "piped");
  const std::string command = Quoted(testing::ConvertProgram()) + " -o /dev/stdout " +
                              Quoted(dir.File("a.txt")) + " | cat > " + Quoted(dir.File("out"));
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(dir.Read("out").find("<title>piped</title>"), std::string::npos);
}

// A page the user may write in a folder the user may not: updated in place
// with a warning, where the save used to give up; also a page of many
// blocks, which is then written only at its save.
TEST(QuelvarConvertPages, RewritesAPageInPlaceWhenOnlyThePageIsWritable) {
  if (!CanSwitchUsers()) GTEST_SKIP() << "needs root and setpriv";
  for (const std::size_t lines : {1u, 200'000u}) {
    TTempDir dir;
    Open(dir);
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) text += "new text\n";
    dir.Write("a.txt", text);
    dir.Write("a.htm", "old page");
    ASSERT_EQ(chown(dir.File("a.htm").c_str(), kOtherUser, kOtherUser), 0);
    TChild child(TChildSetup{.Args = {dir.File("a.txt")}, .User = kOtherUser});
    EXPECT_TRUE(ExitedWith(child.Wait(), 0)) << lines;
    EXPECT_EQ(child.Err(),
              "quelvar-convert: warning: " + dir.File("a.htm") +
                  " was rewritten in place, not atomically: its folder is not writable\n")
        << lines;
    const std::string page = dir.Read("a.htm");
    EXPECT_NE(page.find("<title>new text</title>"), std::string::npos) << lines;
    EXPECT_TRUE(page.ends_with("</html>\r\n")) << lines;
    EXPECT_GT(page.size(), lines * 10) << lines;
  }
}

// A batch onto a full disk names each page that failed and why.
TEST(QuelvarConvertPages, AFullDiskNamesEachPageThatFailed) {
  TTempDir sources, full;
  if (geteuid() != 0 || mount("tmpfs", full.Path().c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  sources.Write("a.txt", std::string(100'000, 'a'));
  sources.Write("b.txt", std::string(100'000, 'b'));
  const auto result = RunCli("-d " + Quoted(full.Path()) + " " + Quoted(sources.File("a.txt")) +
                             " " + Quoted(sources.File("b.txt")));
  umount(full.Path().c_str());
  EXPECT_EQ(result.Exit, 1);
  EXPECT_EQ(result.Err, "quelvar-convert: Stream write error (" + full.File("a.htm") +
                            ": No space left on device)\n"
                            "quelvar-convert: Stream write error (" +
                            full.File("b.htm") + ": No space left on device)\n");
}

// A disk that fails under a batch: each page that did not reach it is named,
// and every page not named is there whole when the disk is read anew; one
// that was to replace an old page leaves the old page where it failed.
TEST(QuelvarConvertPages, ADiskFailingUnderABatchNamesEachPageThatDidNotReachIt) {
  const auto disk = testing::TFailingDisk::Make();
  if (!disk) GTEST_SKIP() << "cannot make a failing disk here";
  constexpr int kPages = 20;  // of 170 KB each, more than the disk takes
  const auto named = [](int i, const char* extension) {
    std::string name = "s";
    name += std::to_string(i);
    return name += extension;
  };
  TTempDir sources, alone;
  std::string text;
  while (text.size() < 160'000) text.append(79, 'x').push_back('\n');
  std::string arguments = "-q -d " + Quoted(disk->Dir().Path());
  for (int i = 0; i < kPages; ++i) {
    sources.Write(named(i, ".txt"), text);
    arguments += ' ';
    arguments += Quoted(sources.File(named(i, ".txt")));
  }
  disk->Dir().Write("s0.htm", "old page");
  sync();
  const auto result = RunCli(arguments);
  ASSERT_TRUE(disk->Reopen());
  ASSERT_EQ(RunCli("-q -d " + Quoted(alone.Path()) + " " + Quoted(sources.File("s0.txt"))).Exit, 0);
  const std::string page = alone.Read("s0.htm");
  EXPECT_EQ(result.Exit, 1);
  int failed = 0;
  for (int i = 0; i < kPages; ++i) {
    const std::string name = named(i, ".htm");
    std::error_code error;
    const bool there = fs::exists(disk->Dir().File(name), error);
    std::string shown = "(";
    shown += disk->Dir().File(name);
    if (result.Err.find(shown += ": ") == std::string::npos) {
      EXPECT_TRUE(there && disk->Dir().Read(name) == page) << name << " not named, not whole";
    } else {
      ++failed;
      EXPECT_EQ(there ? disk->Dir().Read(name) : "", i == 0 ? "old page" : "") << name;
    }
  }
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, kPages);
}

// Past the file-size limit the kernel used to end the process mid-save
// (SIGXFSZ), leaving its temporary file; now the write fails and says so,
// also for a page of many blocks, whose first block meets the limit while
// the page is still being made.
TEST(QuelvarConvertPages, AFileSizeLimitFailsTheSaveAndLeavesTheOldPage) {
  for (const std::size_t length : {200'000u, 3'000'000u}) {
    TTempDir dir;
    std::string text;
    while (text.size() < length) text += std::string(79, 'a') + "\n";
    dir.Write("a.txt", text);
    dir.Write("a.htm", "old page");
    TChild child(TChildSetup{.Args = {dir.File("a.txt")}, .FileSizeLimit = 64 * 1024});
    EXPECT_TRUE(ExitedWith(child.Wait(), 1)) << length;
    EXPECT_EQ(child.Err(),
              "quelvar-convert: Stream write error (" + dir.File("a.htm") + ": File too large)\n")
        << length;
    EXPECT_EQ(dir.Read("a.htm"), "old page") << length;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 2) << length;
  }
}

}  // namespace
}  // namespace quelvar
