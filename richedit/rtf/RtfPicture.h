// One \pict of a document, for the structured reading. In: its kind, its
// size words and its data, as hex digits or \bin bytes. Out: the picture with
// its bytes and its size in CSS pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "richedit/rtf/RtfControlWords.h"
#include "richedit/structured/StructuredDocument.h"

namespace quelvar::rtf {

// No screen shows a larger picture; the clamp also keeps hostile sizes and
// scales from overflowing.
inline constexpr std::int32_t kMaxPictureExtent = 32767;

class TPictureReader {
 public:
  void Begin();
  void SetKind(structured::TPictureKind kind) { picture_.Kind = kind; }
  // \picw, \pich, \picwgoal, \pichgoal, \picscalex, \picscaley.
  void SetSize(TWordId id, std::int32_t value);
  // Hex digits; anything else between them is skipped.
  void AddHex(std::string_view text);
  void AddBinary(std::string_view data);
  // The picture read since Begin; the reader is empty again.
  structured::TPicture Finish();

 private:
  structured::TPicture picture_;
  std::int32_t width_ = 0, height_ = 0;          // \picw, \pich
  std::int32_t goalWidth_ = 0, goalHeight_ = 0;  // twips
  std::int32_t scaleX_ = 100, scaleY_ = 100;     // per cent
  int highNibble_ = -1;
};

}  // namespace quelvar::rtf
