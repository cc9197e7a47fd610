// The Windows side of the platform layer: names in UTF-8 reach the system
// whole, the save replaces a page or leaves it as it was, refusals name the
// system's reason.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "platform/Files.h"

namespace quelvar::platform {
namespace {

namespace fs = std::filesystem;
using testing::TTempDir;

// u8string keeps every letter whatever the system's code page is, but its char8_t text is a type
// of its own, so the bytes are copied into the plain string the platform functions take.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Binary, so that no line end is translated; the temporary stream closes the file at the end of
// the statement.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A whole save in the order it needs. When a step throws, the commit is not reached and save is
// destroyed on the way out.
void Save(const std::string& name, const std::string& bytes, TTransferCheck check = {}) {
  TPageSave save(name, bytes.size(), std::move(check));
  save.Write(bytes);
  save.Flush();
  save.Commit();
}

// Counts folders too; a temporary file left beside the page would make the count 2.
std::size_t FilesIn(const fs::path& dir) {
  return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Escapes keep the name independent of the source file's encoding. Windows-1252 has no U+0159 or
// U+016F, so a detour through that code page would damage it.
const fs::path kCzechName =
    fs::path(L"P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148.htm");

TEST(WindowsFiles, CzechNamesAreSavedAndReadWhole) {
  TTempDir dir;
  const fs::path page = dir.Path() / kCzechName;
  Save(Utf8(page), "strana");
  EXPECT_EQ(ReadFile(page), "strana");
  // The line above reads through the wide path, this one through the UTF-8 name; both must reach
  // the same file.
  EXPECT_EQ(ReadInputFile(Utf8(page)).View(), "strana");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(WindowsFiles, ASaveReplacesThePageAndKeepsItsAttributes) {
  TTempDir dir;
  const fs::path page = dir.Path() / kCzechName;
  WriteFile(page, "stara");
  SetFileAttributesW(page.c_str(), FILE_ATTRIBUTE_HIDDEN);
  TPageSave save(Utf8(page), 4);
  EXPECT_EQ(save.Kind(), TSaveKind::Replace);
  EXPECT_EQ(save.ReplacedFile(), IdentifyFile(Utf8(page)));
  save.Write("nova");
  save.Flush();
  EXPECT_EQ(ReadFile(page), "stara");  // nothing replaced before the commit
  save.Commit();
  EXPECT_EQ(ReadFile(page), "nova");
  EXPECT_TRUE(GetFileAttributesW(page.c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(WindowsFiles, StoppedOrAbandonedSavesLeaveThePageAndNoTemporaryFile) {
  TTempDir dir;
  const fs::path page = dir.Path() / "p.htm";
  WriteFile(page, "stara");
  const std::string big(3 << 20, 'p');
  // The check lets the save start and asks for a stop at the first call that reports progress.
  EXPECT_THROW(Save(Utf8(page), big, [](std::uint64_t done, std::uint64_t) { return done > 0; }),
               TStopped);
  {
    // Fully written but never committed: leaving the block must discard it.
    TPageSave save(Utf8(page), big.size());
    save.Write(big);
  }
  EXPECT_EQ(ReadFile(page), "stara");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(WindowsFiles, RefusedTargetsKeepTheirContentAndNameTheReason) {
  TTempDir dir;
  const fs::path readOnly = dir.Path() / "chraneny.htm";
  WriteFile(readOnly, "stara");
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  const fs::path folder = dir.Path() / "slozka.htm";
  fs::create_directory(folder);
  // A read-only file, a folder, and a file in a folder that does not exist: all three must be
  // refused as Create, before the page's content is touched.
  for (const fs::path& target : {readOnly, folder, dir.Path() / "chybi" / "p.htm"}) {
    try {
      Save(Utf8(target), "nova");
      ADD_FAILURE() << Utf8(target) << " was written";
    } catch (const TFileError& error) {
      EXPECT_EQ(error.Action(), TFileAction::Create) << Utf8(target);
      EXPECT_FALSE(error.Reason().empty()) << Utf8(target);
      EXPECT_NE(error.Reason().back(), '.') << error.Reason();
    }
  }
  // Windows does not delete a file marked read-only, so the mark goes before the folder is cleaned
  // up.
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFile(readOnly), "stara");
}

TEST(WindowsFiles, OnlyFilesOnADiskAreRead) {
  TTempDir dir;
  // A folder, a device and a name that does not exist.
  for (const std::string& name : {Utf8(dir.Path()), std::string("NUL"), Utf8(dir.Path() / "x")}) {
    EXPECT_THROW(ReadInputFile(name), TFileError) << name;
  }
}

TEST(WindowsFiles, TwoSpellingsOfOneNameAreOneFile) {
  TTempDir dir;
  WriteFile(dir.Path() / "Dopis.rtf", "x");
  EXPECT_EQ(IdentifyFile(Utf8(dir.Path() / "Dopis.rtf")),
            IdentifyFile(Utf8(dir.Path() / "DOPIS.RTF")));
  // Without this the comparison above would also pass if both names gave nullopt.
  EXPECT_NE(IdentifyFile(Utf8(dir.Path() / "Dopis.rtf")), std::nullopt);
  EXPECT_EQ(IdentifyFile(Utf8(dir.Path() / "jiny.rtf")), std::nullopt);
}

TEST(WindowsFiles, ADeviceIsWrittenAsAStream) {
  // A device has no page to replace, so the save must choose to stream.
  TPageSave save("NUL", 4);
  EXPECT_EQ(save.Kind(), TSaveKind::Stream);
  save.Write("nic.");
  save.Commit();
}

}  // namespace
}  // namespace quelvar::platform
