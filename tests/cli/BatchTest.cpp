// Many pages in one run: they are flushed together, and each must still be
// the page its source gives alone, whole, with nothing left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "CliRunner.h"
#include "TempDir.h"

namespace quelvar {
namespace {

using testing::Quoted;
using testing::RunCli;

// More than one batch waits at a time, so that one batch follows another.
constexpr int kSources = 300;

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

}  // namespace
}  // namespace quelvar
