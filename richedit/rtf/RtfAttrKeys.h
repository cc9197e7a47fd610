// The builder's attribute index for each attribute key a reading has met. A
// key holds what decides a character state's attributes, with the font
// table's name version, so that a change of formatting costs a lookup of
// small values, not of a face name. Open addressing over a power of two kept
// at most half full: a lookup is about one probe and one compare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "markup/TextAttr.h"

namespace quelvar::rtf {

struct TAttrKey {
  int Font;
  TColor Color;
  int HalfPoints;
  TFontStyles Style;
  unsigned FontNames;
  bool operator==(const TAttrKey&) const = default;
};

class TAttrKeys {
 public:
  TAttrKeys() : slots_(kInitialSlots) {}

  // The index of key; make() gives it when the key is new.
  template <typename Make>
  std::uint32_t IndexOf(const TAttrKey& key, Make&& make) {
    std::size_t slot = Hash(key) & (slots_.size() - 1);
    for (; slots_[slot].Used; slot = (slot + 1) & (slots_.size() - 1)) {
      if (slots_[slot].Key == key) return slots_[slot].Index;
    }
    const std::uint32_t index = make();
    slots_[slot] = {key, index, true};
    if (++used_ * 2 > slots_.size()) Grow();
    return index;
  }

 private:
  static constexpr std::size_t kInitialSlots = 64;

  struct TSlot {
    TAttrKey Key{};
    std::uint32_t Index = 0;
    bool Used = false;
  };

  // Two multiplications, folded: the keys differ in few bits, which the
  // multiplications spread over the high half, and the fold brings down.
  static std::size_t Hash(const TAttrKey& k) {
    const std::uint64_t font = static_cast<std::uint32_t>(k.Font);
    const std::uint64_t size = static_cast<std::uint32_t>(k.HalfPoints);
    const std::uint64_t h =
        (font << 32 | k.Color) * 0x9E3779B97F4A7C15 ^
        (size << 40 | std::uint64_t{k.Style} << 32 | k.FontNames) * 0xC2B2AE3D27D4EB4F;
    return static_cast<std::size_t>(h ^ h >> 29 ^ h >> 47);
  }

  void Grow() {
    std::vector<TSlot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const TSlot& s : old) {
      if (!s.Used) continue;
      std::size_t slot = Hash(s.Key) & (slots_.size() - 1);
      while (slots_[slot].Used) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = s;
    }
  }

  std::vector<TSlot> slots_;
  std::size_t used_ = 0;
};

}  // namespace quelvar::rtf
