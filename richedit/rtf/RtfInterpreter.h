// Gives RTF tokens their meaning. In: the tokens of one document. Out: its
// tables filled and its text reported as events to a consumer, which builds
// the document. Group state lives on an explicit stack, so nesting costs no
// native stack; control words act through their row in the word table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "richedit/Utf.h"
#include "richedit/codepages/ByteDecoder.h"
#include "richedit/rtf/RtfControlWords.h"
#include "richedit/rtf/RtfEvents.h"
#include "richedit/rtf/RtfPicture.h"
#include "richedit/rtf/RtfState.h"
#include "richedit/rtf/RtfStyleSheet.h"
#include "richedit/rtf/RtfTokenizer.h"

namespace quelvar::rtf {

// Groups nested deeper than this keep no state of their own (their text is
// read in the deepest state kept): no document needs more, and hostile
// nesting then costs a counter, not memory.
inline constexpr std::size_t kMaxGroupDepth = 1000;
// A \uN fallback is one character of a code page, a few bytes at most; a
// larger \ucN would only swallow the text after it.
inline constexpr int kMaxUnicodeSkip = 16;
// Real documents nest fields two or three deep (a table of contents holds
// links); deeper fields keep their result text but report no events, so
// hostile nesting costs no state.
inline constexpr int kMaxFieldDepth = 16;

// The exact reading keeps the control's rules; the structured one also reads
// the style sheet, fields, notes, bookmarks, pictures and the title.
enum class TReading : std::uint8_t { Exact, Structured };

class TInterpreter {
 public:
  TInterpreter(TDocumentTables& tables, TReaderEvents& events, TReading reading = TReading::Exact)
      : tables_(tables), events_(events), structured_(reading == TReading::Structured), stack_(1) {}
  void Read(std::string_view bytes);

 private:
  // Returns false once the outermost group has closed.
  bool OnToken(const TToken& token);
  bool SkipsFallback(const TToken& token);
  void OnGroupStart();
  bool OnGroupEnd();
  void OnWord(const TToken& token);
  void Act(const TControlWord& word, bool hasParam, std::int32_t param);
  // RtfInterpreterWords.cpp: the control words by kind. The larger kinds
  // stay out of line, so that Act, called for every word, stays small.
  [[gnu::noinline]] void OnDestination(const TControlWord& word);
  void OpenStructure(TWordId id, TWordId outer);
  void CloseStructure(TWordId opened);
  [[gnu::noinline]] void OnFlag(TWordId id, int value);
  void OnToggle(TWordId id, int bit, bool on);
  void OnValue(TWordId id, int value);
  [[gnu::noinline]] void OnOtherValue(TWordId id, int value);
  void OnTableValue(TWordId id, int value);
  void OnParaValue(TWordId id, int value);
  void OnStructureFlag(TWordId id, int value);
  void OnStructureValue(TWordId id, int value);
  void ApplyStyle(int number, bool paragraph);
  [[gnu::noinline]] void OnSymbol(TWordId id, int value);
  void EndOf(TWordId id);

  // RtfInterpreterText.cpp: characters and where they go.
  bool TakesPassingText();
  void ReadPassingText(TTokenizer& tokenizer);
  void OnText(std::string_view bytes);
  void OnByte(unsigned char byte);
  // A byte in the code page already selected.
  void FeedByte(unsigned char byte);
  void OnUtf16(std::int32_t unit);
  char32_t SymbolMeaning(char32_t unit) const;
  void EmitChar(char32_t c);
  void RouteChar(char32_t c);
  void CollectChar(char32_t c);
  // Body bytes that are their own characters: ASCII, or Windows-1250 bytes
  // when that is the code page selected.
  void EmitBodyBytes(std::string_view bytes);
  void FlushSurrogate();
  // A font table entry's code page is set while its name is read.
  void SelectCodePage() {
    if (codePageStale_ || Destination() == TWordId::FontTable) LookUpCodePage();
  }
  void LookUpCodePage();

  TGroupState& State() { return stack_.back(); }
  // Whether exactly count groups are open (none: before the document's
  // brace); a pointer compare where the stack's size would divide by the
  // state's.
  bool GroupsOpen(std::size_t count) const { return &stack_.back() == stack_.data() + count; }
  TWordId Destination() const { return stack_.back().Destination; }
  void CharChanged() { events_.CharFormatChanged(); }
  // A word that sets what is already set changes nothing, so the next text
  // keeps its attributes without looking them up again.
  template <typename T>
  void SetChar(T& field, T value) {
    if (field == value) return;
    field = value;
    CharChanged();
  }
  // The code page follows the font, so only a change of font looks it up again.
  void FontChanged() {
    codePageStale_ = true;
    CharChanged();
  }
  void SetDocumentCodePage(int codePage) {
    documentCodePage_ = codePage;
    codePageStale_ = true;
  }

  TDocumentTables& tables_;
  TReaderEvents& events_;
  const bool structured_;
  std::vector<TGroupState> stack_;
  TGroupState endState_;  // where the outermost group closed
  std::size_t overflowDepth_ = 0;
  bool ignorableNext_ = false;
  int fallbackLeft_ = 0;
  TUtf16Decoder utf16_;      // \uN units, paired
  std::size_t pnOwner_ = 0;  // the group whose paragraph a \pn describes
  int documentCodePage_ = 1252;
  // The code page follows the font and the destination; it is looked up
  // again only after either may have changed, not for every piece of text.
  bool codePageStale_ = true;
  codepages::TByteDecoder decoder_;

  // The structured reading's destinations.
  TStyleSheet styles_;
  TPictureReader picture_;
  std::vector<std::string> instructions_;  // of the open \fldinst groups
  std::string bookmark_;
  std::string shapeProperty_;     // the name of the \sp being read
  bool shapeHasPicture_ = false;  // the \shp being read gave its picture
  std::string title_;
  int fieldsOpen_ = 0;
  int notesOpen_ = 0;
  // While the code page selected is Windows-1250: the bytes that are copied
  // into the text as they are, without decoding and encoding them again.
  const std::array<bool, 256>* passes_ = nullptr;
  TGatheredText passingText_;
};

}  // namespace quelvar::rtf
