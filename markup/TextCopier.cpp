#include "markup/TextCopier.h"

#include <algorithm>
#include <array>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "markup/Formatters.h"

namespace quelvar {

using namespace std::string_view_literals;

namespace {

// Characters that are not copied as they are: markup characters and line ends.
constexpr char kCareful[] = {'&', '<', '>', '\r', '\n'};
constexpr std::array<bool, 256> kNeedsCare = [] {
  std::array<bool, 256> care{};
  for (const char c : kCareful) care[static_cast<unsigned char>(c)] = true;
  return care;
}();

#ifdef __SSE2__
constexpr std::size_t kBlock = 16;

// Of sixteen characters, a bit for each that needs care.
unsigned CareBits(const char* block) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
  __m128i care = _mm_setzero_si128();
  for (const char c : kCareful) care = _mm_or_si128(care, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
  return static_cast<unsigned>(_mm_movemask_epi8(care));
}
#endif

// The first position in [from, to) whose character needs care, or to. A
// block may look past `to` as long as it stays inside the text, so that
// short stretches need no byte loop.
std::size_t PlainEnd(std::string_view text, std::size_t from, std::size_t to) {
#ifdef __SSE2__
  for (; from < to && from + kBlock <= text.size(); from += kBlock) {
    if (const unsigned bits = CareBits(text.data() + from)) {
      return std::min<std::size_t>(to, from + std::countr_zero(bits));
    }
  }
  from = std::min(from, to);
#endif
  while (from < to && !kNeedsCare[static_cast<unsigned char>(text[from])]) ++from;
  return from;
}

}  // namespace

void TTextCopier::Append(TPageLine& out, char c, std::size_t pos) {
  switch (c) {
    case '&':
      out += "&amp;"sv;
      return;
    case '<':
      out += "&lt;"sv;
      return;
    case '>':
      out += "&gt;"sv;
      return;
    default:
      break;
  }
  if (next_ != end_ && next_->Pos == pos) {
    out += TCharReference((next_++)->CodePoint).View();
    return;
  }
  out += c;
}

std::size_t TTextCopier::AppendPlain(TPageLine& out, std::string_view text, std::size_t from,
                                     std::size_t to) const {
  if (next_ != end_) to = std::min<std::size_t>(to, next_->Pos);
  const std::size_t end = PlainEnd(text, from, to);
  out += text.substr(from, end - from);
  return end;
}

}  // namespace quelvar
