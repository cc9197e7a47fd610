// Copies document text into the page line: the three markup characters as
// their entities, the characters that Windows-1250 lacks (listed apart, as
// the document keeps them) as numeric references, every other byte as it is.
// In: the document's wide characters, then text positions in ascending
// order. Line ends are the caller's: they are never part of a plain stretch.
#pragma once

#include <cstddef>
#include <string_view>

#include "markup/PageLine.h"
#include "richedit/WideChars.h"

namespace quelvar {

class TTextCopier {
 public:
  explicit TTextCopier(const TWideChars& wide) : next_(wide.begin()), end_(wide.end()) {}

  // The character c at text position pos.
  void Append(TPageLine& out, char c, std::size_t pos);

  // Copies text[from, to) up to the first character that needs care or is a
  // wide one, in one append; returns where it stopped.
  std::size_t AppendPlain(TPageLine& out, std::string_view text, std::size_t from,
                          std::size_t to) const;

 private:
  TWideChars::TIterator next_;
  TWideChars::TIterator end_;
};

}  // namespace quelvar
