/*
 * Looks up the language tag for a Windows language identifier by walking a fixed table of pairs.
 * The table is a compile-time constant and its tags are views of string literals, so a returned
 * view stays valid as long as the program runs.
 */
#include "richedit/structured/Languages.h"

#include <array>
#include <utility>

namespace quelvar::structured {

namespace {

// The languages of Europe and the largest others; Czech, the program's own,
// is plain "cs" as browsers expect it.
constexpr auto kTags = std::to_array<std::pair<int, std::string_view>>({
    {1025, "ar"},      {1026, "bg"},    {1027, "ca"},    {1028, "zh-TW"}, {1029, "cs"},
    {1030, "da"},      {1031, "de-DE"}, {1032, "el"},    {1033, "en-US"}, {1035, "fi"},
    {1036, "fr-FR"},   {1037, "he"},    {1038, "hu"},    {1039, "is"},    {1040, "it-IT"},
    {1041, "ja"},      {1042, "ko"},    {1043, "nl-NL"}, {1044, "nb"},    {1045, "pl"},
    {1046, "pt-BR"},   {1048, "ro"},    {1049, "ru"},    {1050, "hr"},    {1051, "sk"},
    {1052, "sq"},      {1053, "sv-SE"}, {1055, "tr"},    {1057, "id"},    {1058, "uk"},
    {1059, "be"},      {1060, "sl"},    {1061, "et"},    {1062, "lv"},    {1063, "lt"},
    {1066, "vi"},      {1071, "mk"},    {1081, "hi"},    {2052, "zh-CN"}, {2055, "de-CH"},
    {2057, "en-GB"},   {2058, "es-MX"}, {2060, "fr-BE"}, {2067, "nl-BE"}, {2070, "pt-PT"},
    {2074, "sr-Latn"}, {3079, "de-AT"}, {3081, "en-AU"}, {3082, "es-ES"}, {3084, "fr-CA"},
    {3098, "sr-Cyrl"}, {4105, "en-CA"}, {1034, "es-ES"},
});

}  // namespace

std::string_view LanguageTag(int lcid) {
  // The rows are not in strict numeric order (1034 stands last), so a binary search would not do.
  // Two identifiers may share a tag: 1034 and 3082 both give "es-ES".
  for (const auto& [id, tag] : kTags) {
    if (id == lcid) return tag;
  }
  return {};
}

}  // namespace quelvar::structured
