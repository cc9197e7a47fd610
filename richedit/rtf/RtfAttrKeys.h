// The builder's attribute index for each attribute key a reading has met. A
// key holds what decides a character state's attributes, so that a change of
// formatting costs a lookup of small values, not of a face name. Open
// addressing over a power of two kept at most half full, in slots
// of 16 bytes, so that fewer of a document's keys miss the first-level
// cache; a lookup is about one probe and one compare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "markup/TextAttr.h"

namespace quelvar::rtf {

struct TAttrKey {
  int Font;
  TColor Color;
  int Size;
  TFontStyles Style;
  bool operator==(const TAttrKey&) const = default;
};

class TAttrKeys {
 public:
  TAttrKeys() : slots_(kInitialSlots) {}

  // The index of key; make() gives it when the key is new. A key whose size
  // or index does not fit a slot is made each time: make() must give equal
  // keys equal indices.
  template <typename Make>
  std::uint32_t IndexOf(const TAttrKey& key, Make&& make) {
    const TSlot wanted = SlotOf(key, 0);
    if (wanted.Size == kEmpty) return make();
    std::size_t slot = Hash(wanted) & (slots_.size() - 1);
    for (; slots_[slot].Size != kEmpty; slot = (slot + 1) & (slots_.size() - 1)) {
      const TSlot& s = slots_[slot];
      if (s.FontColor == wanted.FontColor && s.Size == wanted.Size &&
          static_cast<std::uint8_t>(s.StyleIndex) == wanted.StyleIndex) {
        return s.StyleIndex >> kStyleBits;
      }
    }
    return Add(key, slot, make);
  }

  // Forgets every key, e.g. when what a key's font stands for changes.
  void Clear() {
    slots_.assign(kInitialSlots, TSlot{});
    used_ = 0;
  }

 private:
  static constexpr std::size_t kInitialSlots = 64;
  static constexpr unsigned kStyleBits = 8;
  static constexpr std::uint32_t kMaxIndex = UINT32_MAX >> kStyleBits;
  // No size in halves of a point reaches it.
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  struct TSlot {
    std::uint64_t FontColor = 0;
    std::uint32_t Size = kEmpty;
    std::uint32_t StyleIndex = 0;  // the style in the low byte, the index above it
  };
  static_assert(sizeof(TSlot) == 16);

  static TSlot SlotOf(const TAttrKey& key, std::uint32_t index) {
    const auto size = static_cast<std::uint32_t>(key.Size);
    return {static_cast<std::uint32_t>(key.Font) | std::uint64_t{key.Color} << 32,
            key.Size < 0 ? kEmpty : size, key.Style | index << kStyleBits};
  }

  // Two multiplications, folded: the keys differ in few bits, which the
  // multiplications spread over the high half, and the fold brings down.
  static std::size_t Hash(const TSlot& s) {
    const std::uint64_t styleSize = std::uint64_t{s.Size} << 8 | (s.StyleIndex & 0xFF);
    const std::uint64_t h = s.FontColor * 0x9E3779B97F4A7C15 ^ styleSize * 0xC2B2AE3D27D4EB4F;
    return static_cast<std::size_t>(h ^ h >> 29 ^ h >> 47);
  }

  void Grow() {
    std::vector<TSlot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const TSlot& s : old) {
      if (s.Size == kEmpty) continue;
      std::size_t slot = Hash(s) & (slots_.size() - 1);
      while (slots_[slot].Size != kEmpty) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = s;
    }
  }

  // A new key, kept apart so that a lookup that finds its key stays small.
  template <typename Make>
  [[gnu::noinline]] std::uint32_t Add(const TAttrKey& key, std::size_t slot, Make& make) {
    const std::uint32_t index = make();
    if (index > kMaxIndex) return index;
    slots_[slot] = SlotOf(key, index);
    if (++used_ * 2 > slots_.size()) Grow();
    return index;
  }

  std::vector<TSlot> slots_;
  std::size_t used_ = 0;
};

}  // namespace quelvar::rtf
