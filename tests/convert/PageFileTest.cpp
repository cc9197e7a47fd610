#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "convert/Exception.h"
#include "convert/PageFile.h"

namespace quelvar {
namespace {

namespace fs = std::filesystem;
using testing::TTempDir;

THtmlList PageOf(const std::string& entry) {
  THtmlList html;
  html.Add(entry);
  return html;
}

std::string SaveError(const THtmlList& html, const std::string& name) {
  try {
    SaveToFile(html, name);
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

std::size_t FilesIn(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(SaveToFile, WritesEveryEntryFollowedByCrLf) {
  TTempDir dir;
  THtmlList html;
  html.Add("<a>");
  html.Add("");
  html.Add("b");
  SaveToFile(html, dir.File("p.htm"));
  EXPECT_EQ(dir.Read("p.htm"), "<a>\r\n\r\nb\r\n");
}

TEST(SaveToFile, ReplacesAnExistingPageKeepingItsPermissions) {
  TTempDir dir;
  dir.Write("p.htm", "old");
  fs::permissions(dir.File("p.htm"), fs::perms(0640));
  SaveToFile(PageOf("new"), dir.File("p.htm"));
  EXPECT_EQ(dir.Read("p.htm"), "new\r\n");
  EXPECT_EQ(fs::status(dir.File("p.htm")).permissions(), fs::perms(0640));
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(SaveToFile, FollowsALinkToThePageItNames) {
  TTempDir dir;
  dir.Write("real.htm", "old");
  fs::create_symlink(dir.File("real.htm"), dir.File("link.htm"));
  SaveToFile(PageOf("new"), dir.File("link.htm"));
  EXPECT_TRUE(fs::is_symlink(dir.File("link.htm")));
  EXPECT_EQ(dir.Read("real.htm"), "new\r\n");
}

TEST(SaveToFile, RefusesTargetsThatCannotBeCreated) {
  TTempDir dir;
  dir.Write("readonly.htm", "old");
  fs::permissions(dir.File("readonly.htm"), fs::perms(0444));
  fs::create_directory(dir.File("folder.htm"));
  for (const std::string& name :
       {dir.File("readonly.htm"), dir.File("missing/p.htm"), dir.File("folder.htm")}) {
    EXPECT_EQ(SaveError(PageOf("new"), name), "Cannot create file " + name);
  }
  EXPECT_EQ(dir.Read("readonly.htm"), "old");
  EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

TEST(SaveToFile, ReportsAFailedWriteToADevice) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(SaveError(PageOf("x"), "/dev/full"), "Stream write error");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A full disk must leave the previous page whole and no partial file behind.
TEST(SaveToFile, FullDiskKeepsThePreviousPage) {
  TTempDir dir;
  if (geteuid() != 0 || mount("tmpfs", dir.Path().c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  dir.Write("p.htm", "previous page");
  const THtmlList big = PageOf(std::string(256 * 1024, 'x'));
  EXPECT_EQ(SaveError(big, dir.File("p.htm")), "Stream write error");
  EXPECT_EQ(dir.Read("p.htm"), "previous page");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
  umount(dir.Path().c_str());
}

}  // namespace
}  // namespace quelvar
