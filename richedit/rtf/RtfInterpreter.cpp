#include "richedit/rtf/RtfInterpreter.h"

#include <algorithm>

namespace quelvar::rtf {

void TInterpreter::Read(std::string_view bytes) {
  TTokenizer tokenizer(bytes);
  bool open = true;
  while (open) {
    if (tokenizer.AtText() && TakesPassingText()) ReadPassingText(tokenizer);
    const TToken token = tokenizer.Next();
    if (token.Kind == TTokenKind::End) break;
    open = OnToken(token);
  }
  if (open) endState_ = State();
  decoder_.Finish([&](char32_t c) { EmitChar(c); });
  FlushSurrogate();
  events_.End(endState_);
}

bool TInterpreter::OnToken(const TToken& token) {
  if (token.Kind == TTokenKind::GroupStart) {
    OnGroupStart();
    return true;
  }
  if (token.Kind == TTokenKind::GroupEnd) return OnGroupEnd();
  if (GroupsOpen(0) || SkipsFallback(token)) return true;
  // Past the depth limit the text still counts, in the deepest state kept;
  // control words there would change a state that is not theirs.
  if (overflowDepth_ && token.Kind != TTokenKind::Text && token.Kind != TTokenKind::HexByte) {
    return true;
  }
  switch (token.Kind) {
    case TTokenKind::Word:
    case TTokenKind::Symbol:
      // The bytes of one character never straddle a control word.
      decoder_.Finish([&](char32_t c) { EmitChar(c); });
      OnWord(token);
      break;
    case TTokenKind::HexByte:
      OnByte(static_cast<unsigned char>(token.Param));
      break;
    case TTokenKind::Text:
      OnText(token.Data);
      break;
    case TTokenKind::Binary:
      if (Destination() == TWordId::Picture) picture_.AddBinary(token.Data);
      break;
    default:
      break;
  }
  return true;
}

// The characters after \uN that stand in for it: a text byte, a \'hh or a
// control word each count as one.
bool TInterpreter::SkipsFallback(const TToken& token) {
  if (fallbackLeft_ == 0) return false;
  if (token.Kind != TTokenKind::Text) {
    --fallbackLeft_;
    return true;
  }
  const auto skipped = std::min(token.Data.size(), static_cast<std::size_t>(fallbackLeft_));
  fallbackLeft_ -= static_cast<int>(skipped);
  if (skipped < token.Data.size()) OnText(token.Data.substr(skipped));
  return true;
}

void TInterpreter::OnGroupStart() {
  fallbackLeft_ = 0;
  ignorableNext_ = false;
  if (overflowDepth_ || stack_.size() > kMaxGroupDepth) {
    ++overflowDepth_;
    return;
  }
  stack_.push_back(stack_.back());
  TGroupState& state = State();
  state.Opened = TWordId::Body;
  if (state.Destination == TWordId::StyleSheet) {
    state.Destination = state.Opened = TWordId::StyleEntry;
    styles_.Begin();
  }
}

bool TInterpreter::OnGroupEnd() {
  fallbackLeft_ = 0;
  ignorableNext_ = false;
  if (overflowDepth_) {
    --overflowDepth_;
    return true;
  }
  if (GroupsOpen(0)) return true;  // a stray brace before the document
  if (GroupsOpen(1)) {
    endState_ = State();
    return false;
  }
  if (State().Opened != TWordId::Body) CloseStructure(State().Opened);
  const TCharState closed = stack_.back().Char;
  const TWordId closedDestination = Destination();
  stack_.pop_back();
  if (closed.Font != State().Char.Font || closedDestination != Destination()) {
    codePageStale_ = true;
  }
  // A font or colour table read changes what an unchanged state looks like.
  const bool tableRead =
      closedDestination == TWordId::FontTable || closedDestination == TWordId::ColorTable;
  if (tableRead || !(closed == State().Char)) CharChanged();
  return true;
}

void TInterpreter::OnWord(const TToken& token) {
  if (Destination() == TWordId::Skip) return;
  const TControlWord* word = FindControlWord(token.Name, token.Letters);
  if (word && !structured_ && word->Kind == TWordKind::Destination &&
      static_cast<TWordId>(word->Default) == TWordId::Unknown) {
    word = nullptr;
  }
  const TWordId dest = Destination();
  if (ignorableNext_) {
    ignorableNext_ = false;
    // A style sheet stars its character styles: {\*\cs10 ...}.
    if (!word || (word->Kind != TWordKind::Destination && dest != TWordId::StyleEntry)) {
      State().Destination = TWordId::Skip;
      return;
    }
  }
  if (!word) return;
  if (dest == TWordId::StyleEntry && word->Id >= FirstFormatting && word->Id <= LastFormatting) {
    styles_.Record(*word, token.HasParam, token.Param);
    return;
  }
  Act(*word, token.HasParam, token.Param);
}

void TInterpreter::Act(const TControlWord& word, bool hasParam, std::int32_t param) {
  // Formatted text is mostly these words: one jump by the word, where its
  // kind and then the word would take two.
  switch (word.Id) {
    case TWordId::Style:
      return OnToggle(TWordId::Style, word.Default, !hasParam || param != 0);
    case TWordId::Font:
      return OnValue(TWordId::Font, hasParam ? param : word.Default);
    case TWordId::FontSize:
      return OnValue(TWordId::FontSize, hasParam ? param : word.Default);
    case TWordId::Color:
      return OnValue(TWordId::Color, hasParam ? param : word.Default);
    default:
      break;
  }
  switch (word.Kind) {
    case TWordKind::Destination:
      return OnDestination(word);
    case TWordKind::Flag:
      return OnFlag(word.Id, word.Default);
    case TWordKind::Toggle:
      return OnToggle(word.Id, word.Default, !hasParam || param != 0);
    case TWordKind::Value:
      return OnValue(word.Id, hasParam ? param : word.Default);
    case TWordKind::Symbol:
      return OnSymbol(word.Id, word.Default);
  }
}

}  // namespace quelvar::rtf
