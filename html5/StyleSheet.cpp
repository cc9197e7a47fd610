/*
 * Numbers each distinct set of declarations and keeps its ready-made attribute; an id is the index
 * into both vectors, which must grow together.
 */
#include "html5/StyleSheet.h"

#include "html5/TextEscape.h"

namespace quelvar::html5 {

namespace {

void AppendClassName(std::string& out, TStyleId id) {
  out += 'q';
  out += std::to_string(id);
}

}  // namespace

TStyleSheet::TStyleSheet(bool inlineStyles) : inline_(inlineStyles) {
  // Slot 0 is kNoStyle with an empty attribute, so the first registered set gets id 1.
  declarations_.push_back(nullptr);
  attributes_.emplace_back();
}

TStyleId TStyleSheet::Add(const std::string& declarations) {
  if (declarations.empty()) return kNoStyle;
  const auto [at, added] =
      ids_.try_emplace(declarations, static_cast<TStyleId>(attributes_.size()));
  if (!added) return at->second;
  // Points at the map's own key, which stays put when an unordered_map rehashes.
  declarations_.push_back(&at->first);
  std::string attribute = inline_ ? " style=\"" : " class=\"";
  if (inline_) {
    AppendAttribute(attribute, declarations);
  } else {
    AppendClassName(attribute, at->second);
  }
  attribute += '"';
  attributes_.push_back(std::move(attribute));
  return at->second;
}

// The id must not be kNoStyle, whose declarations pointer is null.
std::string TStyleSheet::Rule(TStyleId id) const {
  std::string rule = ".";
  AppendClassName(rule, id);
  rule += '{';
  rule += *declarations_[id];
  rule += '}';
  return rule;
}

}  // namespace quelvar::html5
