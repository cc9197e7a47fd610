// The syntax of RTF and nothing more. In: the bytes of a document. Out: one
// token at a time (group start and end, control word with its parameter,
// control symbol, \'hh byte, \bin data, run of text bytes). Raw CR, LF and
// NUL are not text and never reach a token. Linear in the input; every token
// but a text run or \bin data costs O(1) memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quelvar::rtf {

enum class TTokenKind : std::uint8_t {
  End,
  GroupStart,
  GroupEnd,
  Word,
  Symbol,
  HexByte,
  Binary,
  Text
};

// A word's first letters, up to this many, are packed into one number.
inline constexpr std::size_t kPackedLetters = 8;

// A name's first letters packed into one number, the first in the lowest
// byte: the key of a control word's lookup. A loop, not a copy of a varying length:
// that becomes a library call and stalls the load of the number.
constexpr std::uint64_t PackedLetters(std::string_view name) {
  const std::size_t letters = name.size() < kPackedLetters ? name.size() : kPackedLetters;
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < letters; ++i) {
    packed |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  }
  return packed;
}

struct TToken {
  TTokenKind Kind = TTokenKind::End;
  std::string_view Name;  // Word: its letters (empty when too long); Symbol: the character
  bool HasParam = false;
  std::int32_t Param = 0;     // Word: the parameter; HexByte: the byte
  std::string_view Data;      // Text: the bytes; Binary: the raw data
  std::uint64_t Letters = 0;  // Word, Symbol: PackedLetters(Name), the key of its lookup
};

// A control word longer than this is no word RTF defines; it is read past
// and reported with an empty name, so it matches nothing.
inline constexpr std::size_t kMaxWordLength = 32;
// Enough digits for any 32-bit parameter; further digits are read past.
inline constexpr std::size_t kMaxParamDigits = 10;

// Text bytes gathered by the tokenizer. Room is made ahead, so that a whole
// vector of input is stored before it is known how much of it is text.
class TGatheredText {
 public:
  std::string_view View() const { return {data_.get(), size_}; }
  void Clear() { size_ = 0; }
  // At least bytes writable at the end.
  char* Room(std::size_t bytes) {
    if (capacity_ - size_ < bytes) Grow(bytes);
    return data_.get() + size_;
  }
  void Advance(std::size_t bytes) { size_ += bytes; }

 private:
  void Grow(std::size_t bytes);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class TTokenizer {
 public:
  explicit TTokenizer(std::string_view bytes) : in_(bytes) {}

  TToken Next();

  // Whether the next token, past bytes that are skipped, can be text or a
  // \'hh byte.
  bool AtText() const;
  // Reads on as long as there is text and \'hh whose every byte passes,
  // appending the bytes to out (a raw CR, LF or NUL is skipped as ever);
  // stops before anything else. Returns the bytes appended.
  std::size_t ReadPassingText(TGatheredText& out, const std::array<bool, 256>& passes);

 private:
  TToken ReadEscape();
  TToken ReadWord();
  TToken ReadHexByte();
  TToken ReadText();
  struct TParam {
    bool Present = false;
    std::int32_t Value = 0;
  };
  // Reads the parameter, if any, from pos; returns the position after it.
  std::size_t ReadParam(std::size_t pos, TParam& param) const;
  // A word's letters and parameter from one load where they end within it:
  // returns the letters' length, with end after the parameter; 0 otherwise.
  std::size_t ReadShortWord(std::size_t start, TParam& param, std::size_t& end) const;
  TToken ReadBinary(std::int32_t length);
  int PassingHexByte(std::size_t pos, const std::array<bool, 256>& passes) const;
  std::size_t GatherWindow(std::size_t pos, TGatheredText& out, const std::array<bool, 256>& passes,
                           bool& stopped) const;

  std::string_view in_;
  std::size_t pos_ = 0;
};

}  // namespace quelvar::rtf
