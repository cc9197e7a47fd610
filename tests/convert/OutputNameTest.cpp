/*
 * Runs OutputName over a table of sources: the last name's extension becomes .htm, or .htm is
 * added where there is none, even to an empty name.
 */
#include <gtest/gtest.h>

#include "convert/OutputName.h"

namespace quelvar {
namespace {

TEST(OutputName, ReplacesTheExtensionOfTheLastNameOnly) {
  const struct {
    const char* source;
    const char* page;
  } cases[] = {
      {"C:\\texty\\dopis.rtf", "C:\\texty\\dopis.htm"},
      {"dopis", "dopis.htm"},
      {"C:\\verze.1\\dopis", "C:\\verze.1\\dopis.htm"},
      {"/home/verze.1/dopis", "/home/verze.1/dopis.htm"},
      {"dopis.tar.rtf", "dopis.tar.htm"},
      {"dopis.RTF", "dopis.htm"},
      {"clanek.htm", "clanek.htm"},
      {"C:dopis", "C:dopis.htm"},
      {"", ".htm"},
      {"dopis.", "dopis.htm"},
  };
  // A dot in a folder, as in verze.1, must not count as an extension.
  for (const auto& c : cases) EXPECT_EQ(OutputName(c.source), c.page) << c.source;
}

}  // namespace
}  // namespace quelvar
