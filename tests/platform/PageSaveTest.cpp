#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Scratch.h"
#include "TempDir.h"
#include "platform/Files.h"

namespace quelvar::platform {
namespace {

namespace fs = std::filesystem;
using testing::kOtherUser;
using testing::TMount;
using testing::TTempDir;

// Big enough to be written in several chunks, so checks run mid-write.
const std::string kBigPage(3 << 20, 'p');

void Save(const std::string& name, const std::string& bytes, TTransferCheck check = {}) {
  TPageSave save(name, bytes.size(), std::move(check));
  save.Write(bytes);
  save.Flush();
  save.Commit();
}

std::string SaveError(const std::string& name, const std::string& bytes = "new") {
  try {
    Save(name, bytes);
  } catch (const TFileError& e) {
    return e.Reason();
  }
  return "";
}

struct stat Stat(const std::string& name) {
  struct stat st = {};
  EXPECT_EQ(lstat(name.c_str(), &st), 0) << name;
  return st;
}

// Runs body in a child process as the other user, in group when one is
// given; true when it returned true.
template <typename Body>
bool AsOtherUser(Body body, std::optional<gid_t> group = std::nullopt) {
  const pid_t child = fork();
  if (child == 0) {
    const bool switched = setgroups(group ? 1 : 0, group ? &*group : nullptr) == 0 &&
                          setresgid(kOtherUser, kOtherUser, kOtherUser) == 0 &&
                          setresuid(kOtherUser, kOtherUser, kOtherUser) == 0;
    _exit(switched && body() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PageSave, WritesANewPageAndReplacesAnOldOneWhole) {
  TTempDir dir;
  Save(dir.File("new.htm"), "fresh");
  EXPECT_EQ(dir.Read("new.htm"), "fresh");
  dir.Write("old.htm", std::string(10000, 'o'));
  Save(dir.File("old.htm"), "short");
  EXPECT_EQ(dir.Read("old.htm"), "short");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"new.htm", "old.htm"}));
}

// A link that someone else planted where the page goes must not redirect the
// write to the file it points at, wherever the kernel would refuse to follow it.
TEST(PageSave, FollowsALinkOnlyWhereTheKernelWould) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own files as someone else";
  const struct {
    const char* what;
    fs::perms folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
  } cases[] = {
      {"someone else's link in a shared sticky folder", fs::perms(01777), 0, kOtherUser, false},
      {"own link in a shared sticky folder", fs::perms(01777), kOtherUser, 0, true},
      {"the sticky folder's owner's link", fs::perms(01777), kOtherUser, kOtherUser, true},
      {"someone else's link in a folder that is not sticky", fs::perms(0755), 0, kOtherUser, true},
  };
  for (const auto& c : cases) {
    TTempDir mine, shared;
    mine.Write("letter.txt", "mine");
    fs::create_symlink(mine.File("letter.txt"), shared.File("page.htm"));
    ASSERT_EQ(lchown(shared.File("page.htm").c_str(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(chown(shared.Path().c_str(), c.folderOwner, c.folderOwner), 0);
    fs::permissions(shared.Path(), c.folderMode);
    Save(shared.File("page.htm"), "page");
    EXPECT_EQ(mine.Read("letter.txt"), c.followed ? "page" : "mine") << c.what;
    EXPECT_EQ(fs::is_symlink(shared.File("page.htm")), c.followed) << c.what;
    EXPECT_EQ(shared.Read("page.htm"), "page") << c.what;
  }
}

TEST(PageSave, KeepsModeOwnerAndGroupButNeverSetuidOrSetgid) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own files as someone else";
  TTempDir dir;
  dir.Write("p.htm", "old");
  ASSERT_EQ(chown(dir.File("p.htm").c_str(), kOtherUser, kOtherUser), 0);
  ASSERT_EQ(chmod(dir.File("p.htm").c_str(), 06750), 0);
  Save(dir.File("p.htm"), "new");
  const struct stat st = Stat(dir.File("p.htm"));
  EXPECT_EQ(st.st_mode & 07777, 0750u);
  EXPECT_EQ(st.st_uid, kOtherUser);
  EXPECT_EQ(st.st_gid, kOtherUser);
}

// A user who may not give the page away still keeps its group.
TEST(PageSave, KeepsTheGroupWhereTheOwnerCannotBeKept) {
  if (!testing::CanActAsOtherUser()) GTEST_SKIP() << "needs root and a second user";
  constexpr gid_t kSharedGroup = 65533;
  TTempDir dir;
  fs::permissions(dir.Path(), fs::perms(0777));
  dir.Write("p.htm", "old");
  ASSERT_EQ(chown(dir.File("p.htm").c_str(), 0, kSharedGroup), 0);
  ASSERT_EQ(chmod(dir.File("p.htm").c_str(), 0664), 0);
  EXPECT_TRUE(AsOtherUser(
      [&] {
        Save(dir.File("p.htm"), "new");
        return true;
      },
      kSharedGroup));
  const struct stat st = Stat(dir.File("p.htm"));
  EXPECT_EQ(dir.Read("p.htm"), "new");
  EXPECT_EQ(st.st_uid, kOtherUser);
  EXPECT_EQ(st.st_gid, kSharedGroup);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

TEST(PageSave, ANewPageGetsTheUsualModeUnderTheUmask) {
  TTempDir dir;
  const mode_t previous = umask(027);
  Save(dir.File("p.htm"), "new");
  umask(previous);
  EXPECT_EQ(Stat(dir.File("p.htm")).st_mode & 07777, 0640u);
}

// While the page is written nobody else can read it: the folder shows only
// the old page, and the file being written is the owner's alone.
TEST(PageSave, NothingIsReadableByOthersWhileThePageIsWritten) {
  TTempDir dir;
  dir.Write("p.htm", "old");
  fs::permissions(dir.File("p.htm"), fs::perms(0644));
  int checks = 0;
  Save(dir.File("p.htm"), kBigPage, [&](std::uint64_t done, std::uint64_t) {
    if (done == 0 || done == kBigPage.size()) return false;
    ++checks;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"p.htm"});
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
      struct stat st;
      if (stat(fd.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 0) {
        EXPECT_EQ(st.st_mode & 0777, 0600u);
      }
    }
    return false;
  });
  EXPECT_GT(checks, 0);
  EXPECT_EQ(Stat(dir.File("p.htm")).st_mode & 0777, 0644u);
}

// The longest name a folder takes is a page name like any other.
TEST(PageSave, SavesUnderTheLongestNameAFolderTakes) {
  TTempDir dir;
  const std::string longest(NAME_MAX - 4, 'n');
  Save(dir.File(longest + ".htm"), "new");
  Save(dir.File(longest + ".htm"), "newer");
  EXPECT_EQ(dir.Read(longest + ".htm"), "newer");
  const auto fuse = TMount::WithoutUnnamedFiles();
  if (!fuse) GTEST_SKIP() << "cannot mount a FUSE file system here";
  Save(fuse->Dir().File(longest + ".htm"), "on FUSE");
  EXPECT_EQ(fuse->Dir().Read(longest + ".htm"), "on FUSE");
  EXPECT_EQ(fuse->Dir().Names().size(), 1u);
}

// A file system without unnamed files takes a named temporary file instead.
TEST(PageSave, ReplacesAPageOnAFileSystemWithoutUnnamedFiles) {
  const auto fuse = TMount::WithoutUnnamedFiles();
  if (!fuse) GTEST_SKIP() << "cannot mount a FUSE file system here";
  const TTempDir& dir = fuse->Dir();
  dir.Write("p.htm", "old");
  Save(dir.File("p.htm"), kBigPage);
  EXPECT_EQ(dir.Read("p.htm"), kBigPage);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"p.htm"});
}

// Stopped at any check, the last one just before the rename included, the
// save leaves the old page and nothing else.
TEST(PageSave, AStopBeforeTheRenameLeavesTheOldPage) {
  const auto fuse = TMount::WithoutUnnamedFiles();
  TTempDir local;
  for (const TTempDir* dir :
       {static_cast<const TTempDir*>(&local), fuse ? &fuse->Dir() : nullptr}) {
    if (!dir) continue;
    for (const std::uint64_t stopAt : {std::uint64_t{0}, std::uint64_t{1} << 20, kBigPage.size()}) {
      dir->Write("p.htm", "old");
      const auto stop = [&](std::uint64_t done, std::uint64_t) { return done >= stopAt; };
      EXPECT_THROW(Save(dir->File("p.htm"), kBigPage, stop), TStopped) << stopAt;
      EXPECT_EQ(dir->Read("p.htm"), "old") << stopAt;
      EXPECT_EQ(dir->Names(), std::vector<std::string>{"p.htm"}) << stopAt;
    }
  }
}

// Many pages can be written and flushed before any of them replaces its
// target; one given up in between leaves its old page.
TEST(PageSave, FlushesManyPagesBeforeReplacingAny) {
  TTempDir dir;
  std::vector<std::unique_ptr<TPageSave>> saves;
  for (const char* name : {"a.htm", "b.htm", "c.htm"}) {
    dir.Write(name, "old");
    saves.push_back(std::make_unique<TPageSave>(dir.File(name), 3));
    saves.back()->Write("new");
    saves.back()->Flush();
  }
  EXPECT_EQ(dir.Read("a.htm"), "old");
  saves[0]->Commit();
  saves[1]->Abort();
  saves[2]->Commit();
  EXPECT_EQ(dir.Read("a.htm"), "new");
  EXPECT_EQ(dir.Read("b.htm"), "old");
  EXPECT_EQ(dir.Read("c.htm"), "new");
  EXPECT_EQ(dir.Names().size(), 3u);
}

// Pages flushed together, on two file systems (the disk's and a tmpfs, whose
// flush is each file's own), land whole with the modes they would get alone;
// one flushed on its own before and one given up in between change nothing.
TEST(PageSave, FlushesPagesTogetherAndEachGetsItsMode) {
  TTempDir dir;
  const auto tmpfs = TMount::Tmpfs();
  const TTempDir& other = tmpfs ? tmpfs->Dir() : dir;
  dir.Write("kept.htm", "old");
  ASSERT_EQ(chmod(dir.File("kept.htm").c_str(), 0604), 0);
  dir.Write("given-up.htm", "old");
  ASSERT_EQ(chmod(dir.File("given-up.htm").c_str(), 0644), 0);
  const mode_t previous = umask(027);
  std::vector<std::unique_ptr<TPageSave>> saves;
  for (const std::string& name : {dir.File("new.htm"), dir.File("kept.htm"), dir.File("alone.htm"),
                                  dir.File("given-up.htm"), other.File("other.htm")}) {
    saves.push_back(std::make_unique<TPageSave>(name, 3));
    saves.back()->Write("new");
  }
  saves[2]->Flush();
  saves[3]->Abort();
  std::vector<TPageSave*> all;
  for (const auto& save : saves) all.push_back(save.get());
  TPageSave::FlushTogether(all);
  umask(previous);
  for (const auto& save : saves) save->Commit(TFolderFlush::Later);
  saves[0]->FlushFolder();
  const struct {
    std::string name;
    std::string bytes;
    mode_t mode;
  } pages[] = {
      {dir.File("new.htm"), "new", 0640},     {dir.File("kept.htm"), "new", 0604},
      {dir.File("alone.htm"), "new", 0640},   {dir.File("given-up.htm"), "old", 0644},
      {other.File("other.htm"), "new", 0640},
  };
  for (const auto& page : pages) {
    std::ifstream in(page.name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), page.bytes) << page.name;
    EXPECT_EQ(Stat(page.name).st_mode & 07777, page.mode) << page.name;
  }
  EXPECT_EQ(dir.Names().size(), tmpfs ? 4u : 5u);
}

// Pages of one folder share it only while its name still leads there: a
// folder moved away keeps the page saved into it, and the new folder of that
// name gets the next one.
TEST(PageSave, APageGoesToTheFolderItsNameLeadsToNow) {
  TTempDir dir;
  fs::create_directory(dir.File("pages"));
  TPageSave first(dir.File("pages/a.htm"), 3);
  first.Write("one");
  fs::rename(dir.File("pages"), dir.File("moved"));
  fs::create_directory(dir.File("pages"));
  TPageSave second(dir.File("pages/b.htm"), 3);
  second.Write("two");
  first.Commit();
  second.Commit();
  EXPECT_EQ(dir.Read("moved/a.htm"), "one");
  EXPECT_EQ(dir.Read("pages/b.htm"), "two");
  EXPECT_FALSE(fs::exists(dir.File("pages/a.htm")));
}

TEST(PageSave, TellsWhichFileItReplacesAndWhichItWrote) {
  TTempDir dir;
  dir.Write("old.htm", "old");
  const auto old = IdentifyFile(dir.File("old.htm"));
  TPageSave replacing(dir.File("old.htm"), 3);
  EXPECT_EQ(replacing.ReplacedFile(), old);
  EXPECT_EQ(replacing.Kind(), TSaveKind::Replace);
  replacing.Write("new");
  replacing.Commit();
  EXPECT_EQ(IdentifyFile(dir.File("old.htm")), replacing.WrittenFile());
  EXPECT_EQ(TPageSave(dir.File("fresh.htm"), 0).ReplacedFile(), std::nullopt);
}

// A named pipe nobody reads used to block the save for ever; one that is
// read gets the page like any stream.
TEST(PageSave, WritesToANamedPipeOnlyWhileSomeoneReadsIt) {
  TTempDir dir;
  ASSERT_EQ(mkfifo(dir.File("p.htm").c_str(), 0600), 0);
  EXPECT_EQ(SaveError(dir.File("p.htm")), "No such device or address");
  std::string received;
  std::thread reader([&] {
    std::ifstream in(dir.File("p.htm"), std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  while (true) {
    try {
      TPageSave save(dir.File("p.htm"), kBigPage.size());
      EXPECT_EQ(save.Kind(), TSaveKind::Stream);
      save.Write(kBigPage);
      save.Commit();
      break;
    } catch (const TFileError&) {
      std::this_thread::yield();  // the reader has not opened it yet
    }
  }
  reader.join();
  EXPECT_EQ(received, kBigPage);
  EXPECT_TRUE(fs::is_fifo(dir.File("p.htm")));
}

// A page the user may write in a folder the user may not: rewritten in
// place (not atomically), where the save used to give up.
TEST(PageSave, RewritesAPageInPlaceWhenOnlyThePageIsWritable) {
  if (!testing::CanActAsOtherUser()) GTEST_SKIP() << "needs root and a second user";
  TTempDir dir;
  fs::permissions(dir.Path(), fs::perms(0755));
  dir.Write("p.htm", std::string(100, 'o'));
  ASSERT_EQ(chown(dir.File("p.htm").c_str(), kOtherUser, kOtherUser), 0);
  EXPECT_TRUE(AsOtherUser([&] {
    TPageSave save(dir.File("p.htm"), 3);
    save.Write("new");
    save.Commit();
    return save.Kind() == TSaveKind::InPlace;
  }));
  EXPECT_EQ(dir.Read("p.htm"), "new");
  EXPECT_EQ(Stat(dir.File("p.htm")).st_uid, kOtherUser);
  EXPECT_TRUE(AsOtherUser([&] { return SaveError(dir.File("q.htm")) == "Permission denied"; }));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"p.htm"});
}

}  // namespace
}  // namespace quelvar::platform
