// A page bigger than a block goes to its file while it is made. Nothing of
// that may show: the page's bytes, what a cancel or a failure leaves and
// what the save decides are those of a page written at the end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "RecordingHost.h"
#include "Scratch.h"
#include "TempDir.h"
#include "convert/Conversion.h"
#include "convert/Exception.h"
#include "convert/PageFile.h"
#include "convert/QuietHost.h"

namespace quelvar {
namespace {

namespace fs = std::filesystem;
using testing::TMount;
using testing::TRecordingHost;
using testing::TTempDir;

// About 3.6 MB of page: several blocks, markup characters escaped.
const std::string kLongText = [] {
  std::string text;
  for (int line = 0; line < 100'000; ++line) text += "line " + std::to_string(line) + " <a&b>\n";
  return text;
}();

// The page as it was written before pages were written while made.
std::string PageWrittenAtTheEnd(const std::string& source) {
  TRichEdit edit;
  edit.LoadFromFile(source);
  TQuietHost host(source);
  return WritePage(edit, host).Bytes();
}

// The pump at which three quarters of the walk are done.
const int kLatePump = 2 + static_cast<int>(kLongText.size() / kPumpInterval * 3 / 4);

// Converts source, running late with the host when most of the walk is done;
// returns the error the run threw, with its reason, or "".
std::string ConvertActingLate(const std::string& source,
                              const std::function<void(TRecordingHost&)>& late) {
  TRecordingHost host(source);
  host.OnPump = [&](int pump) {
    if (pump == kLatePump) late(host);
  };
  TRichEdit edit;
  try {
    Convert(host, edit);
  } catch (const Exception& e) {
    return e.WithReason();
  }
  return "";
}

// Runs a conversion of kLongText in the local folder (unnamed new files) and
// in one without unnamed files, where the new file has a temporary name while
// the page is made; each with and without a previous page.
void InEveryFolder(const std::function<void(const TTempDir& dir, bool previous, bool named)>& run) {
  const TTempDir local;
  const auto fuse = TMount::WithoutUnnamedFiles();
  for (const TTempDir* dir : {&local, fuse ? &fuse->Dir() : nullptr}) {
    for (const bool previous : {false, true}) {
      if (!dir) continue;
      dir->Write("t.txt", kLongText);
      if (previous) dir->Write("t.htm", "previous");
      run(*dir, previous, dir != &local);
      fs::remove(dir->File("t.htm"));
    }
  }
}

TEST(EarlyPage, APageOfManyBlocksIsThePageWrittenAtTheEnd) {
  InEveryFolder([](const TTempDir& dir, bool previous, bool named) {
    std::size_t namesLate = 0;
    EXPECT_EQ(ConvertActingLate(dir.File("t.txt"),
                                [&](TRecordingHost&) { namesLate = dir.Names().size(); }),
              "");
    const std::string page = dir.Read("t.htm");
    EXPECT_GT(page.size(), 3'000'000u);
    EXPECT_TRUE(page == PageWrittenAtTheEnd(dir.File("t.txt"))) << dir.Path();
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"t.htm", "t.txt"}));
    // The named new file shows that the page was being written.
    if (named) {
      EXPECT_EQ(namesLate, previous ? 3u : 2u);
    }
  });
}

TEST(EarlyPage, ACancelLateInTheWalkLeavesTheFolderAsItWas) {
  InEveryFolder([](const TTempDir& dir, bool previous, bool named) {
    const std::vector<std::string> before = dir.Names();
    std::size_t namesLate = 0;
    EXPECT_EQ(ConvertActingLate(dir.File("t.txt"),
                                [&](TRecordingHost& host) {
                                  namesLate = dir.Names().size();
                                  host.CancelFlag = true;
                                }),
              "");
    EXPECT_EQ(dir.Names(), before) << dir.Path();
    if (previous) {
      EXPECT_EQ(dir.Read("t.htm"), "previous");
    }
    if (named) {
      EXPECT_EQ(namesLate, before.size() + 1);
    }
  });
}

// What changes while the page is made is met at the save as the save finds it.
TEST(EarlyPage, TheSaveDecidesAgainOnWhatItFindsAtTheEnd) {
  TTempDir dir;
  const std::string page = dir.File("t.htm");
  const struct {
    const char* change;
    bool previous;
    std::function<void()> make;
    std::string error;
    fs::perms perms;
  } cases[] = {
      {"page removed", true, [&] { fs::remove(page); }, "", fs::perms(0644)},
      {"page made", false, [&] { dir.Write("t.htm", "someone's"); }, "", fs::perms(0644)},
      {"permissions changed", true, [&] { fs::permissions(page, fs::perms(0600)); }, "",
       fs::perms(0600)},
      {"page made read-only", true, [&] { fs::permissions(page, fs::perms(0444)); },
       "Cannot create file " + page + " (Permission denied)", fs::perms(0444)},
      {"page became a link to the source", true,
       [&] {
         fs::remove(page);
         fs::create_symlink(dir.File("t.txt"), page);
       },
       "Cannot create file " + page + " (it is one of the files being converted)", fs::perms(0644)},
  };
  dir.Write("t.txt", kLongText);
  const std::string written = PageWrittenAtTheEnd(dir.File("t.txt"));
  for (const auto& c : cases) {
    fs::remove(page);
    if (c.previous) {
      dir.Write("t.htm", "previous");
      fs::permissions(page, fs::perms(0644));
    }
    const std::string before = c.previous ? dir.Read("t.htm") : "";
    EXPECT_EQ(ConvertActingLate(dir.File("t.txt"), [&](TRecordingHost&) { c.make(); }), c.error)
        << c.change;
    EXPECT_EQ(dir.Read("t.txt"), kLongText) << c.change;
    if (c.error.empty()) {
      EXPECT_TRUE(dir.Read("t.htm") == written) << c.change;
      EXPECT_EQ(fs::status(page).permissions(), c.perms) << c.change;
    } else if (!fs::is_symlink(page)) {
      EXPECT_TRUE(dir.Read("t.htm") == before) << c.change;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"t.htm", "t.txt"})) << c.change;
  }
}

// The first block that finds the disk full drops the new file; the save then
// fails as it always has, with the previous page whole.
TEST(EarlyPage, AFullDiskGivesTheSaveItsOwnFailure) {
  const auto full = TMount::Tmpfs("size=1m");
  if (!full) GTEST_SKIP() << "cannot mount a small file system here";
  const TTempDir& dir = full->Dir();
  std::string text;
  while (text.size() < 700'000) text += "a<b\n";
  dir.Write("t.txt", text);
  dir.Write("t.htm", "previous");
  TRecordingHost host(dir.File("t.txt"));
  TRichEdit edit;
  try {
    Convert(host, edit);
    ADD_FAILURE() << "saved on a full disk";
  } catch (const Exception& e) {
    EXPECT_EQ(e.WithReason(),
              "Stream write error (" + dir.File("t.htm") + ": No space left on device)");
  }
  EXPECT_EQ(dir.Read("t.htm"), "previous");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"t.htm", "t.txt"}));
}

// The save's check counts the bytes written while the page was made.
TEST(EarlyPage, TheSavesProgressCountsTheBytesAlreadyWritten) {
  TTempDir dir;
  const std::string page = dir.File("p.htm");
  TEarlyPage early([&] { return OpenPageFile(page, {}); });
  THtmlList html = [&] {
    const THtmlList::TSinkForNextList sink(early);
    return THtmlList();
  }();
  for (int i = 0; i < 3; ++i) html.Add(std::string(800'000, static_cast<char>('a' + i)));
  std::vector<std::pair<std::uint64_t, std::uint64_t>> asked;
  TSaveRules rules;
  rules.Check = [&](std::uint64_t done, std::uint64_t total) {
    asked.emplace_back(done, total);
    return false;
  };
  SaveToFile(html, page, rules, &early);
  EXPECT_EQ(early.BlocksWritten(), 2u);
  ASSERT_FALSE(asked.empty());
  const std::uint64_t size = html.Bytes().size();
  EXPECT_EQ(asked.front(), std::make_pair(size, size));
  EXPECT_TRUE(dir.Read("p.htm") == html.Bytes());
}

}  // namespace
}  // namespace quelvar
