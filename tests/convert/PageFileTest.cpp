/*
 * Saves small pages with SaveToFile and then looks at the disk: the bytes, the permissions, the
 * links and the number of files left in the folder. PageOf makes a page of one entry, and
 * SaveError turns a thrown Exception into the text that a test compares. The failing cases check
 * two things together, the exact message and that the earlier page is still whole.
 */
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

// The message and the reason, as the command line shows them.
std::string SaveError(const THtmlList& html, const std::string& name,
                      const TSaveRules& rules = {}) {
  // An empty result means that the save went through, so a single comparison covers success and
  // failure.
  try {
    SaveToFile(html, name, rules);
  } catch (const Exception& e) {
    return e.WithReason();
  }
  return "";
}

// Counts every directory entry, so a temporary file left beside the page shows up as one too many.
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
  // 0640 is not what a new file gets under the common umask 022, so finding it afterwards shows
  // that the mode was carried over.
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
  // Renaming a new file over this one would need write permission on the folder only, so the
  // refusal has to come from the mode of the page itself.
  fs::permissions(dir.File("readonly.htm"), fs::perms(0444));
  fs::create_directory(dir.File("folder.htm"));
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {dir.File("readonly.htm"), "Permission denied"},
      {dir.File("missing/p.htm"), "No such file or directory"},
      {dir.File("folder.htm"), "Is a directory"},
      {dir.File("folder.htm/"), "Is a directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveError(PageOf("new"), c.name),
              "Cannot create file " + c.name + " (" + c.reason + ")");
  }
  EXPECT_EQ(dir.Read("readonly.htm"), "old");
  EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

TEST(SaveToFile, ReportsAFailedWriteToADevice) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(SaveError(PageOf("x"), "/dev/full"),
            "Stream write error (/dev/full: No space left on device)");
  // The device node must still be there, not replaced by an ordinary file.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(SaveToFile, AskedFirstMayRefuseTheFileThePageWouldReplace) {
  TTempDir dir;
  dir.Write("p.htm", "old");
  const auto old = platform::IdentifyFile(dir.File("p.htm"));
  std::optional<platform::TFileId> asked;
  TSaveRules rules;
  // The exception thrown here leaves through SaveToFile, and the identity kept in asked shows
  // which file the rule was asked about.
  rules.Approve = [&](const platform::TFileId& replaced) {
    asked = replaced;
    throw Exception("refused");
  };
  EXPECT_EQ(SaveError(PageOf("new"), dir.File("p.htm"), rules), "refused");
  EXPECT_EQ(asked, old);
  EXPECT_EQ(dir.Read("p.htm"), "old");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
  // No q.htm exists, so there is nothing to replace; had Approve been called, the result would be
  // "refused".
  EXPECT_EQ(SaveError(PageOf("new"), dir.File("q.htm"), rules), "");
}

// A full disk must leave the previous page whole and no partial file behind.
TEST(SaveToFile, FullDiskKeepsThePreviousPage) {
  TTempDir dir;
  // Mounting needs root, so other users skip the test before mount is tried.
  if (geteuid() != 0 || mount("tmpfs", dir.Path().c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  // Written after the mount, so that the previous page lies on the small file system and not
  // beneath it.
  dir.Write("p.htm", "previous page");
  const THtmlList big = PageOf(std::string(256 * 1024, 'x'));
  EXPECT_EQ(SaveError(big, dir.File("p.htm")),
            "Stream write error (" + dir.File("p.htm") + ": No space left on device)");
  EXPECT_EQ(dir.Read("p.htm"), "previous page");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
  // Must happen before dir is destroyed, because a folder that is still a mount point cannot be
  // removed.
  umount(dir.Path().c_str());
}

}  // namespace
}  // namespace quelvar
