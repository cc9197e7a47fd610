// Gives RTF tokens their meaning. In: the tokens of one document. Out: the
// document. Group state lives on an explicit stack, so nesting costs no
// native stack; control words act through their row in the word table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "richedit/codepages/ByteDecoder.h"
#include "richedit/rtf/RtfColorTable.h"
#include "richedit/rtf/RtfControlWords.h"
#include "richedit/rtf/RtfFontTable.h"
#include "richedit/rtf/RtfListTables.h"
#include "richedit/rtf/RtfState.h"
#include "richedit/rtf/RtfTextSink.h"
#include "richedit/rtf/RtfTokenizer.h"

namespace quelvar::rtf {

// Groups nested deeper than this keep no state of their own (their text is
// read in the deepest state kept): no document needs more, and hostile
// nesting then costs a counter, not memory.
inline constexpr std::size_t kMaxGroupDepth = 1000;
// A \uN fallback is one character of a code page, a few bytes at most; a
// larger \ucN would only swallow the text after it.
inline constexpr int kMaxUnicodeSkip = 16;

class TInterpreter {
 public:
  TInterpreter();
  TRichDocument Read(std::string_view bytes);

 private:
  // Returns false once the outermost group has closed.
  bool OnToken(const TToken& token);
  bool SkipsFallback(const TToken& token);
  void OnGroupStart();
  bool OnGroupEnd();
  void OnWord(const TToken& token);
  // RtfInterpreterWords.cpp: the control words by kind.
  void OnDestination(TWordId id);
  void OnFlag(TWordId id, int value);
  void OnToggle(TWordId id, int bit, bool on);
  void OnValue(TWordId id, int value);
  void OnTableValue(TWordId id, int value);
  void OnSymbol(TWordId id, int value);

  // RtfInterpreterText.cpp: characters and where they go.
  void OnText(std::string_view bytes);
  void OnByte(unsigned char byte);
  // A byte in the code page already selected.
  void FeedByte(unsigned char byte);
  void OnUtf16(std::int32_t unit);
  char32_t SymbolMeaning(char32_t unit) const;
  void EmitChar(char32_t c);
  void RouteChar(char32_t c);
  void EmitBodyAscii(std::string_view bytes);
  void PrepareBody();
  void FlushSurrogate();
  void EndParagraph(bool endsRow);
  void SelectCodePage();

  TGroupState& State() { return stack_.back(); }
  // The font table index of the current font, or -1.
  int CurrentFont() const;
  TWordId Destination() const { return stack_.back().Destination; }
  TTextAttr CurrentAttr() const;
  // The sink's index of CurrentAttr, worked out again only after a change.
  std::uint32_t AttrIndex();
  const TTextAttr& Attr() { return sink_.AttrAt(AttrIndex()); }
  TParaFormat CurrentFormat() const;
  void CharChanged() { attrDirty_ = true; }
  void CaptureEnd();

  std::vector<TGroupState> stack_;
  std::size_t overflowDepth_ = 0;
  bool ignorableNext_ = false;
  int fallbackLeft_ = 0;
  char32_t pendingHigh_ = 0;
  std::size_t pnOwner_ = 0;  // the group whose paragraph a \pn describes
  int defaultFont_ = 0;
  int documentCodePage_ = 1252;
  bool attrDirty_ = true;
  bool attrSent_ = false;  // the sink has attr_
  std::uint32_t attrIndex_ = 0;
  // What decides CurrentAttr, with the font table's name version, so that a
  // change of formatting costs a lookup of small values, not of a face name.
  struct TAttrKey {
    int Font;
    TColor Color;
    int HalfPoints;
    TFontStyles Style;
    unsigned FontNames;
    bool operator==(const TAttrKey&) const = default;
  };
  struct TAttrKeyHash {
    std::size_t operator()(const TAttrKey& k) const;
  };
  std::unordered_map<TAttrKey, std::uint32_t, TAttrKeyHash> attrIndices_;
  TTextAttr endAttr_;
  TParaFormat endFormat_;

  TFontTable fonts_;
  TColorTable colors_;
  TListTables lists_;
  codepages::TByteDecoder decoder_;
  TTextSink sink_;
};

}  // namespace quelvar::rtf
