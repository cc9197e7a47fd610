// Many pages in one run: they are flushed together, and each must still be
// the page its source gives alone, whole, with nothing left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "CliRunner.h"
#include "TempDir.h"
#include "convert/PageBatch.h"

namespace quelvar {
namespace {

using testing::Quoted;
using testing::RunCli;

// More than one batch waits at a time, so that one batch follows another.
constexpr int kSources = TPageBatch::kMaxWaiting + 44;

std::string Source(int i) {
  std::string rtf =
      R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial;}}\f0 Dopis \'e8\'edslo )";
  rtf += std::to_string(i);
  return rtf += R"(\par {\b tu\'e8n\'e9} konec})";
}

TEST(QuelvarConvertBatch, EveryPageIsThePageItsSourceGivesAlone) {
  testing::TTempDir dir, alone;
  std::string arguments = "-q";
  for (int i = 0; i < kSources; ++i) {
    const std::string name = 'd' + std::to_string(i) + ".rtf";
    dir.Write(name, Source(i));
    arguments += ' ';
    arguments += Quoted(dir.File(name));
  }
  dir.Write("d7.htm", "an older page");
  ASSERT_EQ(RunCli(arguments).Exit, 0);

  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names.size(), 2u * kSources);  // no temporary file left
  for (const int i : {0, 7, kSources - 1}) {
    const std::string name = 'd' + std::to_string(i);
    alone.Write(name + ".rtf", Source(i));
    ASSERT_EQ(RunCli(Quoted(alone.File(name + ".rtf"))).Exit, 0);
    EXPECT_EQ(dir.Read(name + ".htm"), alone.Read(name + ".htm")) << name;
  }
}

// A page that cannot be written fails alone: the pages beside it in the
// batch land whole, a replaced one keeps its mode, new ones get the usual.
TEST(QuelvarConvertBatch, APageThatCannotBeWrittenFailsAloneAndTheOthersKeepTheirModes) {
  testing::TTempDir dir;
  std::string arguments = "-q";
  for (const char* name : {"a", "read-only", "b", "kept", "c"}) {
    dir.Write(std::string(name) + ".rtf", Source(0));
    arguments += ' ' + Quoted(dir.File(std::string(name) + ".rtf"));
  }
  dir.Write("read-only.htm", "old");
  std::filesystem::permissions(dir.File("read-only.htm"), std::filesystem::perms(0444));
  dir.Write("kept.htm", "old");
  std::filesystem::permissions(dir.File("kept.htm"), std::filesystem::perms(0604));
  const mode_t previous = umask(027);
  const auto result = RunCli(arguments);
  umask(previous);
  EXPECT_EQ(result.Exit, 1);
  EXPECT_EQ(result.Err, "quelvar-convert: Cannot create file " + dir.File("read-only.htm") +
                            " (Permission denied)\n");
  EXPECT_EQ(dir.Read("read-only.htm"), "old");
  const std::string page = dir.Read("a.htm");
  EXPECT_TRUE(page.ends_with("</html>\r\n"));
  for (const auto& [name, mode] :
       {std::pair{"a", 0640}, {"b", 0640}, {"kept", 0604}, {"c", 0640}}) {
    const std::string file = dir.File(std::string(name) + ".htm");
    EXPECT_EQ(dir.Read(std::string(name) + ".htm"), page) << name;
    struct stat st = {};
    ASSERT_EQ(stat(file.c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(mode)) << name;
  }
  EXPECT_EQ(dir.Names().size(), 10u);
}

}  // namespace
}  // namespace quelvar
