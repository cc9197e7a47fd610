// What reading and writing share on every system: chunks between two checks,
// asking the check, the input size limit and reading a file to its end.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Files.h"
#include "platform/Memory.h"

namespace quelvar::platform {

// Chunks between two checks: small enough that Ctrl+C is felt at once.
inline constexpr std::size_t kTransferChunk = std::size_t{1} << 20;

struct TTransfer {
  const TTransferCheck& Check;
  std::uint64_t Done = 0;
  std::uint64_t Total = 0;

  // Throws TStopped when the check asks to stop.
  void Ask() const;
};

// A save's progress: a page rewritten in place cannot be stopped once its
// first byte is out, so from then on nothing is asked.
TTransfer SaveProgress(const TTransferCheck& check, bool inPlace, std::uint64_t done,
                       std::uint64_t expected);

// Throws TFileError (Read) for an input above kMaxInputBytes.
void CheckInputSize(const std::string& name, std::uint64_t size);

// Reads to the end: first the size the file reported, then whatever follows
// (a file that grew, or one that reported 0), through a small buffer so that
// the end costs no reallocation of the whole. readSome(into, room, transfer)
// returns the bytes it read, 0 at the end, and fewer than room only at the
// end of a file that reported its size.
template <typename ReadSome>
std::string ReadToEnd(const std::string& name, std::uint64_t expected, const TTransferCheck& check,
                      ReadSome&& readSome) {
  TTransfer transfer{check, 0, expected};
  // A stop asked for before the first read is not left to wait behind it.
  transfer.Ask();
  std::string bytes;
  bytes.reserve(expected + 1);
  PrepareForWriting(bytes.data(), expected);
  bytes.resize(expected + 1);
  bool atEnd = false;
  while (!atEnd && transfer.Done < expected) {
    // The last read asks for a byte more: coming back without it, it found
    // the end where the size said, with no further read to show it.
    const std::uint64_t left = expected - transfer.Done;
    const std::size_t room = left <= kTransferChunk ? left + 1 : kTransferChunk;
    const std::size_t got = readSome(bytes.data() + transfer.Done, room, transfer);
    transfer.Done += got;
    atEnd = got == 0 || transfer.Done == expected;
    if (got > 0) transfer.Ask();
  }
  bytes.resize(transfer.Done);
  if (atEnd) return bytes;
  CheckInputSize(name, transfer.Done);
  std::array<char, 64 * 1024> more;
  while (const std::size_t got = readSome(more.data(), more.size(), transfer)) {
    bytes.append(more.data(), got);
    transfer.Done += got;
    CheckInputSize(name, transfer.Done);
    transfer.Ask();
  }
  return bytes;
}

}  // namespace quelvar::platform
