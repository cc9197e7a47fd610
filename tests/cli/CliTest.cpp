/*
 * Runs the real program through the shell, in temporary folders, and checks what a user would see:
 * the exit status, the messages and the pages. The statuses expected are 0 for success, 1 when a
 * page could not be made or written, and 2 for wrong usage. Messages are mostly compared whole, so
 * a changed word or a second message fails the test. Most tests go through RunCli; those that need
 * standard output on a full device build their command by hand.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "CliRunner.h"
#include "TempDir.h"

namespace quelvar {
namespace {

namespace fs = std::filesystem;
using testing::Quoted;
using testing::RunCli;
using testing::TTempDir;

TEST(QuelvarConvert, ConvertsEveryFileAndGoesOnAfterAFailure) {
  TTempDir dir;
  dir.Write("a.rtf", "first");
  dir.Write("c.txt", "third");
  // The missing b.rtf stands in the middle, so c.htm shows that the run went on after it, and the
  // exit status shows that the later success did not hide the failure.
  const auto result = RunCli(Quoted(dir.File("a.rtf")) + " " + Quoted(dir.File("b.rtf")) + " " +
                             Quoted(dir.File("c.txt")));
  EXPECT_EQ(result.Exit, 1);
  EXPECT_EQ(result.Err, "quelvar-convert: Chyba při otevírání souboru \"" + dir.File("b.rtf") +
                            "\". Zadali jste chybné jméno souboru nebo je soubor využíván jinou "
                            "aplikací. (No such file or directory)\n");
  EXPECT_TRUE(fs::exists(dir.File("a.htm")));
  EXPECT_TRUE(fs::exists(dir.File("c.htm")));
}

// One run reuses its control for every file: each page must be the very page
// a run of that file alone writes, whatever the files before it held.
TEST(QuelvarConvert, EachPageOfARunIsThePageOfThatFileAlone) {
  TTempDir dir;
  // The order matters. The first file leaves fonts, colours, a list and character formatting
  // behind; bare.rtf then names list 1 without defining it, and bullets.rtf defines the same list
  // id anew with another number format. State carried over from an earlier file would change one
  // of these pages.
  const std::pair<const char*, std::string> sources[] = {
      {"lists.rtf",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;})"
       R"({\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}{\levelnumbers\'01;}})"
       R"(\listid1}}{\*\listoverridetable{\listoverride\listid1\ls1}})"
       R"(\f0\fs28\cf1\b\qc\ls1 one\par two\par})"},
      {"plain.txt", "a plain & short text\n"},
      {"bare.rtf", R"({\rtf1 \ls1 no tables of its own\par})"},
      {"bullets.rtf",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\*\listtable{\list{\listlevel\levelnfc23}\listid1}})"
       R"({\*\listoverridetable{\listoverride\listid1\ls1}}\f0\ls1 item\par})"},
      {"empty.rtf", R"({\rtf1})"},
  };
  std::string all;
  for (const auto& [name, bytes] : sources) {
    dir.Write(name, bytes);
    all += ' ';
    all += Quoted(dir.File(name));
  }
  fs::create_directory(dir.File("together"));
  ASSERT_EQ(RunCli(std::string("-d ").append(Quoted(dir.File("together"))).append(all)).Exit, 0);
  for (const auto& [name, bytes] : sources) {
    SCOPED_TRACE(name);
    // The page to compare with comes from standard input, in a fresh process, so the test also
    // holds the two ways of reading to the same bytes.
    const auto alone = RunCli("-", dir.File(name));
    ASSERT_EQ(alone.Exit, 0) << alone.Err;
    const std::string page = fs::path(name).replace_extension(".htm").string();
    EXPECT_EQ(dir.Read("together/" + page), alone.Out);
  }
  // The tables of the first file do not reach the third.
  EXPECT_NE(dir.Read("together/bare.htm").find("face=\"Times New Roman\" size=\"3\">no tables"),
            std::string::npos);
}

// Each write to /dev/full fails with "No space left on device", which gives a full disk without
// filling one. Systems without that device skip the test.
TEST(QuelvarConvert, AFailedWriteOfThePageToStandardOutputFails) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TTempDir dir;
  dir.Write("in.rtf", R"({\rtf1 text})");
  // Standard output is reached in two ways, by default for "-" and by name with "-o -"; both must
  // report the failure alike.
  for (const std::string& args : {std::string("-"), Quoted(dir.File("in.rtf")) + " -o -"}) {
    // RunCli sends standard output to a file of its own, so the command is put together here.
    const std::string command = Quoted(testing::ConvertProgram()) + " " + args + " <" +
                                Quoted(dir.File("in.rtf")) + " >/dev/full 2>" +
                                Quoted(dir.File("err"));
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << args;
    EXPECT_EQ(dir.Read("err"),
              "quelvar-convert: Stream write error (standard output: No space left on device)\n")
        << args;
  }
  // With "-o -" the page must not turn up beside its source either, even though the write failed.
  EXPECT_FALSE(fs::exists(dir.File("in.htm")));
}

TEST(QuelvarConvert, StandardInputGoesToStandardOutput) {
  TTempDir dir;
  // The ampersand shows that the title is escaped. The name has no extension, so the same bytes
  // must give the same page with nothing in the name to go by.
  dir.Write("in", "a&b");
  const auto piped = RunCli("-", dir.File("in"));
  EXPECT_EQ(piped.Exit, 0) << piped.Err;
  EXPECT_NE(piped.Out.find("<title>a&amp;b</title>"), std::string::npos);
  const auto fromFile = RunCli(Quoted(dir.File("in")) + " -o -");
  EXPECT_EQ(fromFile.Out, piped.Out);
}

TEST(QuelvarConvert, OutputPlaceOptions) {
  TTempDir dir;
  dir.Write("a.rtf", "a");
  dir.Write("b.rtf", "b");
  fs::create_directory(dir.File("out"));
  EXPECT_EQ(RunCli(Quoted(dir.File("a.rtf")) + " -o " + Quoted(dir.File("page.html"))).Exit, 0);
  EXPECT_TRUE(fs::exists(dir.File("page.html")));
  EXPECT_EQ(RunCli("-d " + Quoted(dir.File("out")) + " " + Quoted(dir.File("a.rtf")) + " " +
                   Quoted(dir.File("b.rtf")))
                .Exit,
            0);
  EXPECT_TRUE(fs::exists(dir.File("out/a.htm")));
  EXPECT_TRUE(fs::exists(dir.File("out/b.htm")));
  // Checked last, so it covers both runs: neither -o nor -d may also leave a page beside the
  // source.
  EXPECT_FALSE(fs::exists(dir.File("a.htm")));
}

// Keeping a page is what -n asks for, so it is no failure.
TEST(QuelvarConvert, NoClobberKeepsAnExistingPage) {
  TTempDir dir;
  dir.Write("a.rtf", "new");
  dir.Write("a.htm", "old");
  const auto result = RunCli("--no-clobber " + Quoted(dir.File("a.rtf")));
  EXPECT_EQ(result.Exit, 0);
  // The exit status is 0, yet the kept page is still reported on standard error.
  EXPECT_EQ(result.Err, "quelvar-convert: " + dir.File("a.htm") + " exists, not replaced\n");
  EXPECT_EQ(dir.Read("a.htm"), "old");
}

TEST(QuelvarConvert, ReportsAPageThatCannotBeWritten) {
  TTempDir dir;
  dir.Write("a.rtf", "new");
  dir.Write("a.htm", "old");
  // The folder stays writable, and renaming a new file over a.htm needs no more than that. The
  // test therefore holds the program to the mode of the page itself.
  fs::permissions(dir.File("a.htm"), fs::perms(0444));
  const auto readOnly = RunCli(Quoted(dir.File("a.rtf")));
  EXPECT_EQ(readOnly.Exit, 1);
  EXPECT_EQ(readOnly.Err,
            "quelvar-convert: Cannot create file " + dir.File("a.htm") + " (Permission denied)\n");
  if (fs::exists("/dev/full")) {
    // Here the output opens and the write fails, so the message is the one for a stream, with the
    // path where the earlier test has "standard output".
    const auto full = RunCli(Quoted(dir.File("a.rtf")) + " -o /dev/full");
    EXPECT_EQ(full.Exit, 1);
    EXPECT_EQ(full.Err,
              "quelvar-convert: Stream write error (/dev/full: No space left on device)\n");
  }
}

TEST(QuelvarConvert, WrongUsageExitsWithTwo) {
  // In turn: an unknown option, -o without its value, one output for two sources, and -o together
  // with -d. None of the named files exists, so a status of 2 instead of 1 shows that usage is
  // judged before a source is opened.
  for (const char* args : {"--frobnicate x", "-o", "-o x.htm a.rtf b.rtf", "-o x -d y a"}) {
    const auto result = RunCli(args);
    EXPECT_EQ(result.Exit, 2) << args;
    EXPECT_TRUE(result.Err.starts_with("quelvar-convert: ")) << args;
    // A caller that pipes the page on must not receive the complaint as if it were one.
    EXPECT_EQ(result.Out, "") << args;
  }
}

TEST(QuelvarConvert, HelpAndVersion) {
  const auto version = RunCli("--version");
  EXPECT_EQ(version.Exit, 0);
  EXPECT_EQ(version.Out,
            "quelvar-convert (Quelvar) 2.00\n"
            "Copyright (c) 2026 The Quelvar developers\n"
            "License: MIT; this is free software, provided without warranty.\n");
  const auto help = RunCli("--help");
  EXPECT_EQ(help.Exit, 0);
  // One heading is enough here, so the help text can be reworded freely, while the version text
  // above is held to the letter.
  EXPECT_NE(help.Out.find("Exit status:"), std::string::npos);
}

TEST(QuelvarConvert, HelpOrVersionThatCannotBeWrittenFails) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TTempDir dir;
  for (const char* option : {"--help", "--version"}) {
    const std::string command = Quoted(testing::ConvertProgram()) + " " + option +
                                " >/dev/full 2>" + Quoted(dir.File("err"));
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << option;
    // No page is involved, so this message lacks the "Stream write error" that a failed page
    // gives.
    EXPECT_EQ(dir.Read("err"), "quelvar-convert: standard output: No space left on device\n")
        << option;
  }
}

}  // namespace
}  // namespace quelvar
