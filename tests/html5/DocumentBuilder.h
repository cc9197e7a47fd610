// Structured documents made by hand for the writer's tests: inlines are
// collected until a paragraph takes them.
#pragma once

#include <string_view>

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::testing {

class THandMadeDocument {
 public:
  structured::TStructuredDocument Doc;

  THandMadeDocument& Text(std::string_view text, const structured::TCharFormat& format = {});
  THandMadeDocument& Mark(structured::TInlineKind kind, std::uint32_t index = 0);
  // A paragraph of the inlines collected since the last one.
  structured::TBlock Para(const structured::TParaStyle& style = {},
                          std::uint32_t list = structured::kNoList, std::uint8_t level = 0);
  structured::TBlock Table(std::vector<structured::TRow> rows);
  std::uint32_t Link(std::string target, std::string anchor = "", std::string tip = "");
  std::uint32_t Picture(structured::TPictureKind kind, std::string data, int width, int height);

 private:
  std::size_t pending_ = 0;
};

structured::TCell Cell(std::vector<structured::TBlock> blocks);

}  // namespace quelvar::testing
