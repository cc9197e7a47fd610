/*
 * Numbers the fonts and writes the closing tags for all 256 style bytes up front, while an opening
 * is made on first use. Openings are kept as offsets into one string, so they stay valid when it
 * reallocates.
 */
#include "markup/RunTags.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "markup/Emitters.h"

namespace quelvar {

namespace {

struct TFont {
  TColor Color;
  // Views the attribute set's own string, so a key must not outlive the sets; the map dies with
  // the constructor.
  std::string_view Name;
  std::int32_t Size;
  bool operator==(const TFont&) const = default;
};

struct TFontHash {
  std::size_t operator()(const TFont& f) const noexcept {
    return std::hash<std::string_view>{}(f.Name) ^ (std::size_t{f.Color} << 7) ^
           static_cast<std::size_t>(f.Size);
  }
};

}  // namespace

TRunTags::TRunTags(const std::vector<TTextAttr>& attrs) : openings_(attrs.size()) {
  std::unordered_map<TFont, std::uint32_t, TFontHash> keyOf;
  fontKeys_.reserve(attrs.size());
  for (const TTextAttr& attr : attrs) {
    // Read before the insertion, so keys are dense: fonts A, B, A give 0, 1, 0.
    const auto next = static_cast<std::uint32_t>(keyOf.size());
    fontKeys_.push_back(keyOf.try_emplace({attr.Color, attr.Name, attr.Size}, next).first->second);
  }
  TTextAttr prev;
  TRunState s;
  s.PrevAttr = &prev;
  for (std::size_t style = 0; style < closings_.size(); ++style) {
    prev.Style = static_cast<TFontStyles>(style);
    s.Line.Clear();
    CloseStyle(s);
    CloseFont(s);
    closings_[style] = s.Line.View();
  }
}

void TRunTags::Make(TRunState& s, std::uint32_t attr) {
  const std::size_t start = s.Line.Size();
  OpenFont(s);
  OpenStyle(s);
  // The offset is taken before the append below moves the end of made_.
  openings_[attr] = {made_.size(), s.Line.Size() - start};
  made_ += s.Line.View().substr(start);
}

}  // namespace quelvar
