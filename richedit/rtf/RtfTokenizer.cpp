#include "richedit/rtf/RtfTokenizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quelvar::rtf {

namespace {

// The value of each byte as a hex digit, -1 for a byte that is none.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<std::int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) values[c] = static_cast<std::int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) values[c] = static_cast<std::int8_t>(c - 'A' + 10);
  return values;
}();

int HexValue(char c) {
  return kHexValues[static_cast<unsigned char>(c)];
}

// Bytes that end a text run: syntax, and the bytes that are not text.
constexpr char kTextStops[] = {'{', '}', '\\', '\r', '\n', '\0'};
constexpr std::array<bool, 256> kStopsText = [] {
  std::array<bool, 256> stops{};
  for (const char c : kTextStops) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

TToken Make(TTokenKind kind) {
  TToken token;
  token.Kind = kind;
  return token;
}

TToken WithName(TTokenKind kind, std::string_view name) {
  TToken token = Make(kind);
  token.Name = name;
  token.Letters = PackedLetters(name);
  return token;
}

TToken WithData(TTokenKind kind, std::string_view data) {
  TToken token = Make(kind);
  token.Data = data;
  return token;
}

bool IsSkipped(char c) {
  return c == '\r' || c == '\n' || c == '\0';
}

#ifdef __SSE2__
// Whether each byte lies in first..first+span, as unsigned bytes.
__m128i InRange(__m128i bytes, char first, char span) {
  const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8(first));
  return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(span)), offset);
}

// Sixteen bytes at a time: a mask of those that may end a text run (with
// highBytes also of those that are not ASCII). Three tests instead of six:
// the bytes up to CR and '{' to '}' are taken whole, and the few among them
// that do not end a run are told apart one by one.
unsigned StopMask(__m128i bytes, bool highBytes) {
  static_assert(sizeof kTextStops == 6 && '{' + 2 == '}');
  const __m128i stops =
      _mm_or_si128(_mm_or_si128(InRange(bytes, '\0', '\r'), InRange(bytes, '{', 2)),
                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
  const int high = highBytes ? _mm_movemask_epi8(bytes) : 0;
  return static_cast<unsigned>(_mm_movemask_epi8(stops) | high);
}

__m128i Load(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

constexpr std::size_t kVector = 16;
// Passing text is read this much input at a time, with room made once for it.
constexpr std::size_t kGatherWindow = 4096;

bool EndsRun(unsigned char c, bool highBytes) {
  return kStopsText[c] || (highBytes && c >= 0x80);
}

// Loads of a fixed width where the input has room for them: a load is one
// instruction, and masks and multiplications take the place of loops whose
// ends the processor cannot foresee (the length of the next word or number).
std::uint64_t Load8(const char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  return bytes;
}

// PackedLetters of the length letters at p, where eight bytes can be read.
std::uint64_t PackedAt(const char* p, std::size_t length) {
  if constexpr (std::endian::native != std::endian::little) {
    return PackedLetters({p, length});
  }
  const std::uint64_t keep =
      length >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * length)) - 1;
  return Load8(p) & keep;
}

// The value of count (1 to 8) decimal digits at p, where eight bytes can be
// read: the digits are moved to the top, so the bytes after them drop out and
// zeros lead, and then paired, in fours and in eights by multiplications.
std::uint32_t DigitsAt(const char* p, std::size_t count) {
  std::uint64_t v = (Load8(p) - 0x3030303030303030) << (8 * (8 - count));
  v = v * 10 + (v >> 8);
  v = ((v & 0x000000FF000000FF) * 0x000F424000000064 +
       ((v >> 16) & 0x000000FF000000FF) * 0x0000271000000001) >>
      32;
  return static_cast<std::uint32_t>(v);
}

// The bytes of one kind: those that lie in first..first+span once the bits
// of fold are set in them (bit 5 folds capitals onto small letters).
struct TByteRange {
  char Fold, First, Span;
  bool Holds(char c) const {
    return static_cast<unsigned char>((c | Fold) - First) <= static_cast<unsigned char>(Span);
  }
};
constexpr TByteRange kLetters{0x20, 'a', 'z' - 'a'};
constexpr TByteRange kDigits{0, '0', 9};

// The first byte from pos on that is not of the range, or the end: a control
// word's letters or its number in one vector test.
std::size_t RangeEnd(const char* in, std::size_t size, std::size_t pos, TByteRange range) {
#ifdef __SSE2__
  for (; pos + kVector <= size; pos += kVector) {
    const __m128i folded = _mm_or_si128(Load(in + pos), _mm_set1_epi8(range.Fold));
    const auto held =
        static_cast<unsigned>(_mm_movemask_epi8(InRange(folded, range.First, range.Span)));
    if (held != 0xFFFF) return pos + static_cast<std::size_t>(__builtin_ctz(~held));
  }
#endif
  while (pos < size && range.Holds(in[pos])) ++pos;
  return pos;
}

constexpr std::uint64_t kBin = PackedLetters("bin");

// The first byte from pos on that ends a text run (or, with highBytes, that
// is not ASCII), or the end.
std::size_t TextEnd(std::string_view in, std::size_t pos, bool highBytes) {
#ifdef __SSE2__
  for (; pos + kVector <= in.size(); pos += kVector) {
    for (unsigned mask = StopMask(Load(in.data() + pos), highBytes); mask; mask &= mask - 1) {
      const std::size_t at = pos + static_cast<std::size_t>(__builtin_ctz(mask));
      if (EndsRun(static_cast<unsigned char>(in[at]), highBytes)) return at;
    }
  }
#endif
  while (pos < in.size() && !EndsRun(static_cast<unsigned char>(in[pos]), highBytes)) ++pos;
  return pos;
}

}  // namespace

void TGatheredText::Grow(std::size_t bytes) {
  const std::size_t capacity = std::max({capacity_ * 2, size_ + bytes, std::size_t{4096}});
  auto data = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

// Passing text from pos on, written through a local pointer into room made
// for a window of input (each input byte gives at most one byte of text, and
// a vector stored whole may run a vector past): no member is read again
// after each byte stored. Returns where it stopped and sets stopped when a
// byte that does not pass ended it.
std::size_t TTokenizer::GatherWindow(std::size_t pos, TGatheredText& out,
                                     const std::array<bool, 256>& passes, bool& stopped) const {
  const char* const in = in_.data();
  const std::size_t size = in_.size();
  const std::size_t end = pos + std::min(size - pos, kGatherWindow);
  char* const begin = out.Room(end - pos + kVector);
  char* w = begin;
  while (pos < end) {
    bool atStop = false;  // found by the vector test, known to end a run
#ifdef __SSE2__
    if (pos + kVector <= size) {
      const __m128i bytes = Load(in + pos);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w), bytes);
      const unsigned mask = StopMask(bytes, true);
      const std::size_t at = mask ? static_cast<std::size_t>(__builtin_ctz(mask)) : kVector;
      w += at;
      pos += at;
      if (!mask) continue;
      // The mask's tests are wide: a byte they take that ends nothing is
      // text, stored already.
      if (!EndsRun(static_cast<unsigned char>(in[pos]), true)) {
        ++w;
        ++pos;
        continue;
      }
      atStop = true;
    }
#endif
    if (!atStop && !EndsRun(static_cast<unsigned char>(in[pos]), true)) {
      *w++ = in[pos++];
      continue;
    }
    // A byte that ends a run: one that is skipped, or a byte or \'hh that
    // may pass.
    const auto c = static_cast<unsigned char>(in[pos]);
    if (IsSkipped(static_cast<char>(c))) {
      ++pos;
      continue;
    }
    const int byte = c >= 0x80 ? (passes[c] ? c : -1) : PassingHexByte(pos, passes);
    if (byte < 0) {
      stopped = true;
      break;
    }
    *w++ = static_cast<char>(byte);
    pos += c >= 0x80 ? 1 : 4;
  }
  out.Advance(static_cast<std::size_t>(w - begin));
  return pos;
}

bool TTokenizer::AtText() const {
  if (pos_ >= in_.size()) return false;
  const char c = in_[pos_];
  if (c == '\\') return pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'';
  return c != '{' && c != '}';
}

std::size_t TTokenizer::ReadPassingText(TGatheredText& out, const std::array<bool, 256>& passes) {
  const std::size_t before = out.View().size();
  bool stopped = false;
  while (!stopped && pos_ < in_.size()) pos_ = GatherWindow(pos_, out, passes, stopped);
  return out.View().size() - before;
}

// The byte of a well-formed \'hh at pos, or -1.
int TTokenizer::PassingHexByte(std::size_t pos, const std::array<bool, 256>& passes) const {
  if (pos + 3 >= in_.size() || in_[pos] != '\\' || in_[pos + 1] != '\'') return -1;
  const int high = HexValue(in_[pos + 2]), low = HexValue(in_[pos + 3]);
  if (high < 0 || low < 0) return -1;
  const int byte = high * 16 + low;
  return passes[static_cast<unsigned char>(byte)] ? byte : -1;
}

TToken TTokenizer::Next() {
  while (pos_ < in_.size() && IsSkipped(in_[pos_])) ++pos_;
  if (pos_ >= in_.size()) return {};
  switch (in_[pos_]) {
    case '{':
      ++pos_;
      return Make(TTokenKind::GroupStart);
    case '}':
      ++pos_;
      return Make(TTokenKind::GroupEnd);
    case '\\':
      ++pos_;
      return ReadEscape();
    default:
      return ReadText();
  }
}

TToken TTokenizer::ReadEscape() {
  if (pos_ >= in_.size()) return {};
  const char c = in_[pos_];
  if (kLetters.Holds(c)) return ReadWord();
  if (c == '\'') {
    ++pos_;
    return ReadHexByte();
  }
  ++pos_;
  return WithName(TTokenKind::Symbol, in_.substr(pos_ - 1, 1));
}

// The scans work on locals: a store to the member pos_ could, for all the
// compiler knows, change the size of in_, which it would then read again.
TToken TTokenizer::ReadWord() {
  const char* const in = in_.data();
  const std::size_t size = in_.size();
  const std::size_t start = pos_;
  TParam param;
  std::size_t pos = 0;
  std::size_t length = ReadShortWord(start, param, pos);
  if (length == 0) {
    const std::size_t letters = RangeEnd(in, size, start, kLetters);
    length = letters - start;
    pos = ReadParam(letters, param);
  }
  if (pos < size && in[pos] == ' ') ++pos;
  pos_ = pos;
  if (length > kMaxWordLength)
    return TToken{TTokenKind::Word, {}, param.Present, param.Value, {}, 0};
  const std::string_view name(in + start, length);
  const std::uint64_t letters =
      start + sizeof(std::uint64_t) <= size ? PackedAt(in + start, length) : PackedLetters(name);
  if (letters == kBin && length == 3) return ReadBinary(param.Present ? param.Value : 0);
  // Built whole, not field by field: a token written in parts and then
  // copied whole stalls the copy on every control word.
  return TToken{TTokenKind::Word, name, param.Present, param.Value, {}, letters};
}

// Most words are a few letters and a few digits: one vector of input shows
// where both end, without a scan for each.
std::size_t TTokenizer::ReadShortWord(std::size_t start, TParam& param, std::size_t& end) const {
#ifdef __SSE2__
  const char* const in = in_.data();
  if (start + kVector > in_.size()) return 0;
  const __m128i bytes = Load(in + start);
  const auto letters = static_cast<unsigned>(_mm_movemask_epi8(
      InRange(_mm_or_si128(bytes, _mm_set1_epi8(kLetters.Fold)), kLetters.First, kLetters.Span)));
  const auto digits =
      static_cast<unsigned>(_mm_movemask_epi8(InRange(bytes, kDigits.First, kDigits.Span)));
  const auto length = static_cast<std::size_t>(__builtin_ctz(~letters));
  // Room for a sign and eight digits after the letters, all inside the vector.
  if (length + 1 + sizeof(std::uint64_t) > kVector) return 0;
  const bool negative = in[start + length] == '-' && (digits >> (length + 1) & 1);
  const std::size_t first = length + (negative ? 1 : 0);
  const auto count = static_cast<std::size_t>(__builtin_ctz(~(digits >> first)));
  // Digits up to the vector's end may go on past it.
  if (count > sizeof(std::uint64_t) || first + count == kVector) return 0;
  end = start + first + count;
  if (count > 0) {
    const auto value = static_cast<std::int32_t>(DigitsAt(in + start + first, count));
    param = {true, negative ? -value : value};
  }
  return length;
#else
  (void)start, (void)param, (void)end;
  return 0;
#endif
}

std::size_t TTokenizer::ReadParam(std::size_t pos, TParam& param) const {
  const char* const in = in_.data();
  const std::size_t size = in_.size();
  const bool negative = pos + 1 < size && in[pos] == '-' && kDigits.Holds(in[pos + 1]);
  if (negative) ++pos;
  const std::size_t digits = RangeEnd(in, size, pos, kDigits) - pos;
  if (digits == 0) return pos;
  std::int64_t value = 0;
  if (digits <= 8 && pos + sizeof(std::uint64_t) <= size) {
    value = DigitsAt(in + pos, digits);
  } else {
    for (std::size_t i = 0; i < digits && i < kMaxParamDigits; ++i)
      value = value * 10 + (in[pos + i] - '0');
  }
  if (negative) value = -value;
  constexpr std::int64_t kMin = INT32_MIN, kMax = INT32_MAX;
  param = {true, static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value)};
  return pos + digits;
}

TToken TTokenizer::ReadHexByte() {
  int value = 0;
  std::size_t digits = 0;
  for (; digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0; ++digits, ++pos_) {
    value = value * 16 + HexValue(in_[pos_]);
  }
  // A broken escape stands for one unknown character.
  if (digits < 2) return WithName(TTokenKind::Symbol, "'");
  TToken token = Make(TTokenKind::HexByte);
  token.Param = value;
  return token;
}

TToken TTokenizer::ReadText() {
  const std::size_t start = pos_;
  pos_ = TextEnd(in_, pos_, false);
  return WithData(TTokenKind::Text, in_.substr(start, pos_ - start));
}

// A negative length reads nothing; one past the end reads what remains.
TToken TTokenizer::ReadBinary(std::int32_t length) {
  const std::size_t size =
      length <= 0 ? 0 : std::min(static_cast<std::size_t>(length), in_.size() - pos_);
  const std::size_t start = pos_;
  pos_ += size;
  return WithData(TTokenKind::Binary, in_.substr(start, size));
}

}  // namespace quelvar::rtf
