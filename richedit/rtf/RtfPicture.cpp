/*
 * Gathers the size words and data of one picture and works out its size in CSS pixels. Data
 * arrives in pieces, as hex or raw bytes, and is appended to the same string. Finish computes the
 * size from the fields as they stand, hands the picture over and resets the reader, so kind and
 * sizes must be set before it.
 */
#include "richedit/rtf/RtfPicture.h"

#include <algorithm>
#include <utility>

namespace quelvar::rtf {

namespace {

constexpr std::int64_t kTwipsPerPixel = 15;         // 1440 a inch, 96 pixels a inch
constexpr std::int64_t kHundredthMmPerInch = 2540;  // \picw of a metafile
constexpr std::int64_t kPixelsPerInch = 96;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsMetafile(structured::TPictureKind kind) {
  return kind == structured::TPictureKind::Wmf || kind == structured::TPictureKind::Emf;
}

// CSS pixels of one dimension: the goal in twips, else the picture's own
// extent, scaled by per cent.
std::int32_t CssPixels(std::int64_t goal, std::int64_t own, bool metafile, std::int64_t scale) {
  // A goal of 1440 twips gives 1440 / 15 = 96 pixels, and 48 at a scale of 50. Without a goal, a
  // metafile extent of 2540 gives 96 too, while a bitmap's extent is already in pixels.
  std::int64_t pixels = 0;
  if (goal > 0) {
    pixels = goal / kTwipsPerPixel;
  } else if (own > 0) {
    pixels = metafile ? own * kPixelsPerInch / kHundredthMmPerInch : own;
  }
  // The product of two 32-bit inputs fits in 64 bits, so the clamp below sees the true value. A
  // negative scale counts as 0.
  pixels = pixels * std::max<std::int64_t>(scale, 0) / 100;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(pixels, 0, kMaxPictureExtent));
}

}  // namespace

// Assigning a fresh reader also brings the scales back to 100 and drops half a byte left over.
void TPictureReader::Begin() {
  *this = {};
}

void TPictureReader::SetSize(TWordId id, std::int32_t value) {
  const std::pair<TWordId, std::int32_t TPictureReader::*> sizes[] = {
      {TWordId::PictureWidth, &TPictureReader::width_},
      {TWordId::PictureHeight, &TPictureReader::height_},
      {TWordId::PictureGoalWidth, &TPictureReader::goalWidth_},
      {TWordId::PictureGoalHeight, &TPictureReader::goalHeight_},
      {TWordId::PictureScaleX, &TPictureReader::scaleX_},
      {TWordId::PictureScaleY, &TPictureReader::scaleY_},
  };
  for (const auto& [word, member] : sizes) {
    if (word == id) this->*member = value;
  }
}

void TPictureReader::AddHex(std::string_view text) {
  for (const char c : text) {
    const int value = HexValue(c);
    if (value < 0) continue;
    // The first digit of a pair waits in the member, not in a local, so a pair may be split
    // between calls: "4" and then "1" still give the byte 0x41.
    if (highNibble_ < 0) {
      highNibble_ = value;
    } else {
      picture_.Data += static_cast<char>(highNibble_ << 4 | value);
      highNibble_ = -1;
    }
  }
}

void TPictureReader::AddBinary(std::string_view data) {
  picture_.Data += data;
}

structured::TPicture TPictureReader::Finish() {
  const bool metafile = IsMetafile(picture_.Kind);
  picture_.Width = CssPixels(goalWidth_, width_, metafile, scaleX_);
  picture_.Height = CssPixels(goalHeight_, height_, metafile, scaleY_);
  structured::TPicture done = std::move(picture_);
  Begin();
  return done;
}

}  // namespace quelvar::rtf
