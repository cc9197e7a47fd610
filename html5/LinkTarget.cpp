/*
 * Decides whether a link's target may become an href and builds it. LinkHref cleans the target
 * first and checks the scheme on the cleaned text, so the address that was checked is the one
 * written. The anchor is added last, through the same AnchorId that names bookmarks, so both sides
 * agree.
 */
#include "html5/LinkTarget.h"

#include <algorithm>
#include <array>

namespace quelvar::html5 {

namespace {

// Lower case only, as AllowedScheme lowers the scheme before it looks here.
constexpr std::array<std::string_view, 4> kAllowedSchemes = {"http", "https", "mailto", "ftp"};

bool IsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSchemeChar(char c) {
  return IsAsciiAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool IsControlOrSpace(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

// The address as a browser's URL parser sees it; nothing when a control
// character is left inside, which no honest address holds.
std::optional<std::string> Cleaned(std::string_view target) {
  while (!target.empty() && IsControlOrSpace(target.front())) target.remove_prefix(1);
  while (!target.empty() && IsControlOrSpace(target.back())) target.remove_suffix(1);
  std::string cleaned;
  for (const char c : target) {
    // Removed before the scheme is read, so a scheme split by a tab is judged as the joined word.
    if (c == '\t' || c == '\n' || c == '\r') continue;
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    cleaned += c;
  }
  return cleaned;
}

// An address without a scheme is relative to the page.
bool AllowedScheme(std::string_view address) {
  if (address.empty() || !IsAsciiAlpha(address.front())) return true;
  const auto end = std::ranges::find_if_not(address, IsSchemeChar);
  // The scheme ends at the first character it cannot hold. In "docs/a:b" that is the slash, so the
  // address is relative despite its colon.
  if (end == address.end() || *end != ':') return true;
  std::string scheme(address.begin(), end);
  std::ranges::transform(scheme, scheme.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return std::ranges::find(kAllowedSchemes, scheme) != kAllowedSchemes.end();
}

}  // namespace

std::string AnchorId(std::string_view name) {
  std::string id(name);
  std::ranges::replace_if(id, IsControlOrSpace, '_');
  return id;
}

std::optional<std::string> LinkHref(const structured::TLink& link) {
  std::optional<std::string> href = Cleaned(link.Target);
  if (!href || !AllowedScheme(*href)) return std::nullopt;
  // An empty target with an anchor gives "#name", a link within the page; with neither, there is
  // no link.
  if (!link.Anchor.empty()) {
    *href += '#';
    *href += AnchorId(link.Anchor);
  }
  if (href->empty()) return std::nullopt;
  return href;
}

}  // namespace quelvar::html5
