/*
 * Selects the tables for a code page; with neither table set, Feed decodes as UTF-8.
 */
#include "richedit/codepages/ByteDecoder.h"

namespace quelvar::codepages {

namespace {

constexpr int kUtf8 = 65001;

}  // namespace

bool TByteDecoder::Supports(int codePage) {
  if (codePage <= 0) return false;
  return codePage == kUtf8 || SingleByteToUnicode(codePage) || DoubleByteTable(codePage);
}

void TByteDecoder::SetCodePage(int codePage) {
  if (codePage == codePage_) return;
  // The second test admits a number that Supports rejects as zero or negative but that has a
  // table.
  if (!Supports(codePage) && !SingleByteToUnicode(codePage)) codePage = 1252;
  codePage_ = codePage;
  single_ = SingleByteToUnicode(codePage);
  double_ = DoubleByteTable(codePage);
  passesAscii_ = !IsPictureFont(codePage);
  // A lead byte from the old page must not pair with a byte of the new one.
  lead_ = 0;
  utf8_ = TUtf8Decoder();
}

}  // namespace quelvar::codepages
