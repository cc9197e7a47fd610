// The page's generated CSS. Each distinct set of declarations becomes one
// class, defined once in the page's <style> block, so that a long document
// does not repeat its styles; a fragment, which has no <style> block, carries
// the declarations in style attributes instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quelvar::html5 {

using TStyleId = std::uint32_t;
inline constexpr TStyleId kNoStyle = 0;  // no declarations: no attribute

class TStyleSheet {
 public:
  explicit TStyleSheet(bool inlineStyles);

  // The id of a set of declarations ("a:b;c:d"), registered on first use.
  TStyleId Add(const std::string& declarations);
  // The attribute that gives an element the style: ` class="qN"` or ` style="..."`.
  std::string_view Attribute(TStyleId id) const { return attributes_[id]; }
  // The classes are 1 to Count() - 1, each defined by its rule.
  TStyleId Count() const { return static_cast<TStyleId>(attributes_.size()); }
  std::string Rule(TStyleId id) const;

 private:
  bool inline_;
  std::unordered_map<std::string, TStyleId> ids_;
  std::vector<const std::string*> declarations_;
  std::vector<std::string> attributes_;
};

}  // namespace quelvar::html5
