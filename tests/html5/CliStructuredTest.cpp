// The structured page through the real quelvar-convert: its pictures as
// files, the line about pictures that cannot be shown, the exact page kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "TempDir.h"

namespace quelvar::testing {
namespace {

namespace fs = std::filesystem;

// Two pictures: a PNG of four bytes and a JPEG of two.
const std::string kPictures =
    "{\\rtf1\\ansi{\\pict\\pngblip\\picwgoal150\\pichgoal150 89504e47}"
    "{\\pict\\jpegblip\\picwgoal150\\pichgoal150 ffd8}\\par}";

// The size of 150 twips is 10 pixels at 96 to the inch, as 1440 twips make an inch. The link is
// relative to the page's folder, hence the step up from web, and its spaces are written as %20,
// while the files on disk keep theirs.
TEST(QuelvarConvertHtml5, ExtractsPicturesBesideThePageAndLinksThem) {
  TTempDir dir;
  dir.Write("my letter.rtf", kPictures);
  fs::create_directory(dir.File("web"));
  const auto result =
      RunCli("-q -t html5 --extract-media=" + Quoted(dir.File("media files")) + " -d " +
             Quoted(dir.File("web")) + " " + Quoted(dir.File("my letter.rtf")));
  ASSERT_EQ(result.Exit, 0) << result.Err;
  // The hex digits 89504e47 of the RTF, decoded to four bytes.
  EXPECT_EQ(dir.Read("media files/my letter-1.png"), "\x89PNG");
  EXPECT_EQ(dir.Read("media files/my letter-2.jpg"), "\xFF\xD8");
  const std::string page = dir.Read("web/my letter.htm");
  EXPECT_NE(page.find("<img src=\"../media%20files/my%20letter-1.png\" width=\"10\" height=\"10\""),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<img src=\"../media%20files/my%20letter-2.jpg\""), std::string::npos);
}

// Only the second picture's name is taken, but that is enough for exit code 1 and no page; the
// existing file keeps its content.
TEST(QuelvarConvertHtml5, KeepsPicturesAndPageWhenOneExistsUnderNoClobber) {
  TTempDir dir;
  dir.Write("a.rtf", kPictures);
  fs::create_directory(dir.File("m"));
  dir.Write("m/a-2.jpg", "mine");
  const auto result = RunCli("-q -n -t html5 --extract-media=" + Quoted(dir.File("m")) + " " +
                             Quoted(dir.File("a.rtf")));
  EXPECT_EQ(result.Exit, 1);
  EXPECT_NE(result.Err.find("a-2.jpg exists, not replaced"), std::string::npos) << result.Err;
  EXPECT_EQ(dir.Read("m/a-2.jpg"), "mine");
  EXPECT_FALSE(fs::exists(dir.File("a.htm")));
}

// The EMF and the Mac picture count as not shown, and the PNG does not, which gives 2 of 3.
// Comparing the whole error output shows that the line comes once, even under -q, and the exit
// code stays 0.
TEST(QuelvarConvertHtml5, SaysOnceHowManyPicturesCannotBeShown) {
  TTempDir dir;
  dir.Write("a.rtf", "{\\rtf1{\\pict\\emfblip 0100}{\\pict\\macpict 01}{\\pict\\pngblip 89}\\par}");
  const auto result = RunCli("-q --to=html5 " + Quoted(dir.File("a.rtf")));
  EXPECT_EQ(result.Exit, 0);
  EXPECT_EQ(result.Err, "quelvar-convert: " + dir.File("a.rtf") +
                            ": 2 pictures not shown (EMF or another kind a browser cannot draw)\n");
  EXPECT_NE(dir.Read("a.htm").find("<span title=\"EMF picture, not shown\""), std::string::npos);
}

// Without --to the output must equal that of --to=html4. The two doctypes prove that the formats
// really differ, so the comparison means something.
TEST(QuelvarConvertHtml5, TheExactPageStaysTheDefault) {
  TTempDir dir;
  dir.Write("a.rtf", kPictures);
  const auto byDefault = RunCli("-q -o - " + Quoted(dir.File("a.rtf")));
  const auto exact = RunCli("-q --to=html4 -o - " + Quoted(dir.File("a.rtf")));
  const auto structured = RunCli("-q --to=html5 -o - " + Quoted(dir.File("a.rtf")));
  EXPECT_EQ(exact.Out, byDefault.Out);
  EXPECT_TRUE(byDefault.Out.starts_with("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01"));
  EXPECT_TRUE(structured.Out.starts_with("<!DOCTYPE html>\r\n"));
}

}  // namespace
}  // namespace quelvar::testing
