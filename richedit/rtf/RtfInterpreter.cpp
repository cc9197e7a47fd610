#include "richedit/rtf/RtfInterpreter.h"

#include <algorithm>

namespace quelvar::rtf {

namespace {

const char kNoFontFace[] = "MS Sans Serif";  // the control's face without a font table

}  // namespace

TInterpreter::TInterpreter() : stack_(1), sink_(CurrentAttr()) {
  endAttr_ = CurrentAttr();
}

TRichDocument TInterpreter::Read(std::string_view bytes) {
  TTokenizer tokenizer(bytes);
  bool open = true;
  while (open) {
    const TToken token = tokenizer.Next();
    if (token.Kind == TTokenKind::End) break;
    open = OnToken(token);
  }
  if (open) CaptureEnd();
  FlushSurrogate();
  if (sink_.HasNumberText()) sink_.FlushNumberText(endFormat_.Numbering == NumberingBullet);
  sink_.SetAttr(endAttr_);
  return sink_.Finish(endFormat_);
}

void TInterpreter::CaptureEnd() {
  endAttr_ = CurrentAttr();
  endFormat_ = CurrentFormat();
}

bool TInterpreter::OnToken(const TToken& token) {
  if (token.Kind == TTokenKind::GroupStart) {
    OnGroupStart();
    return true;
  }
  if (token.Kind == TTokenKind::GroupEnd) return OnGroupEnd();
  if (overflowDepth_ || stack_.size() == 1 || SkipsFallback(token)) return true;
  switch (token.Kind) {
    case TTokenKind::Word:
    case TTokenKind::Symbol:
      OnWord(token);
      break;
    case TTokenKind::HexByte:
      OnByte(static_cast<unsigned char>(token.Param));
      break;
    case TTokenKind::Text:
      OnText(token.Data);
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
}

bool TInterpreter::OnGroupEnd() {
  fallbackLeft_ = 0;
  ignorableNext_ = false;
  if (overflowDepth_) {
    --overflowDepth_;
    return true;
  }
  if (stack_.size() == 1) return true;  // a stray brace before the document
  if (stack_.size() == 2) {
    CaptureEnd();
    return false;
  }
  const TCharState closed = stack_.back().Char;
  stack_.pop_back();
  if (!(closed == stack_.back().Char)) CharChanged();
  return true;
}

void TInterpreter::OnWord(const TToken& token) {
  if (Destination() == TWordId::Skip) return;
  const TControlWord* word = FindControlWord(token.Name);
  if (ignorableNext_) {
    ignorableNext_ = false;
    if (!word || word->Kind != TWordKind::Destination) {
      State().Destination = TWordId::Skip;
      return;
    }
  }
  if (!word) return;
  const int value = token.HasParam ? token.Param : word->Default;
  switch (word->Kind) {
    case TWordKind::Destination:
      return OnDestination(word->Id);
    case TWordKind::Flag:
      return OnFlag(word->Id, word->Default);
    case TWordKind::Toggle:
      return OnToggle(word->Id, word->Default, !token.HasParam || token.Param != 0);
    case TWordKind::Value:
      return OnValue(word->Id, value);
    case TWordKind::Symbol:
      return OnSymbol(word->Id, word->Default);
  }
}

void TInterpreter::OnDestination(TWordId id) {
  const TWordId outer = Destination();
  TWordId& dest = State().Destination;
  switch (id) {
    case TWordId::Keep:
      return;
    case TWordId::List:
      if (outer == TWordId::ListTable) lists_.BeginList();
      dest = outer == TWordId::ListTable ? id : TWordId::Skip;
      return;
    case TWordId::ListOverride:
      if (outer == TWordId::ListOverrideTable) lists_.BeginOverride();
      dest = outer == TWordId::ListOverrideTable ? id : TWordId::Skip;
      return;
    case TWordId::ListLevel:
      if (outer == TWordId::List || outer == TWordId::ListOverride) {
        lists_.BeginLevel(outer == TWordId::ListOverride);
      }
      dest = outer == TWordId::List || outer == TWordId::ListOverride ? id : TWordId::Skip;
      return;
    case TWordId::ParaNumbering:
    case TWordId::NumberText:
      pnOwner_ = stack_.size() - 2;
      dest = outer == TWordId::Body ? id : TWordId::Skip;
      return;
    default:
      dest = id;
  }
}

void TInterpreter::OnFlag(TWordId id, int value) {
  TGroupState& state = State();
  switch (id) {
    case TWordId::Ignorable:
      ignorableNext_ = true;
      break;
    case TWordId::Pard:
      state.Para = {};
      break;
    case TWordId::Plain:
      state.Char = {};
      CharChanged();
      break;
    case TWordId::Alignment:
      state.Para.Alignment = static_cast<TAlignment>(value);
      break;
    case TWordId::UnderlineNone:
      state.Char.Style &= static_cast<TFontStyles>(~fsUnderline);
      CharChanged();
      break;
    case TWordId::DocCodePage:
      documentCodePage_ = value;
      break;
    case TWordId::BulletLevel:
      if (state.Destination == TWordId::ParaNumbering) stack_[pnOwner_].Para.PnBullet = true;
      break;
    default:
      break;
  }
}

void TInterpreter::OnToggle(TWordId id, int bit, bool on) {
  TCharState& ch = State().Char;
  if (id == TWordId::Hidden) {
    ch.Hidden = on;
    return;
  }
  const auto style = static_cast<TFontStyles>(bit);
  ch.Style = on ? ch.Style | style : ch.Style & static_cast<TFontStyles>(~style);
  CharChanged();
}

void TInterpreter::OnValue(TWordId id, int value) {
  TGroupState& state = State();
  switch (id) {
    case TWordId::Font:
      if (state.Destination == TWordId::FontTable) {
        fonts_.Begin(value);
      } else if (fonts_.Find(value) >= 0) {
        state.Char.Font = fonts_.Find(value);
        CharChanged();
      }
      break;
    case TWordId::DefaultFont:
      defaultFont_ = value;
      CharChanged();
      break;
    case TWordId::FontSize:
      if (value > 0) state.Char.HalfPoints = value;
      CharChanged();
      break;
    case TWordId::Color:
      state.Char.Color = value;
      CharChanged();
      break;
    case TWordId::AnsiCodePage:
      if (codepages::TByteDecoder::Supports(value)) documentCodePage_ = value;
      break;
    case TWordId::Unicode:
      OnUtf16(value);
      fallbackLeft_ = state.UnicodeSkip;
      break;
    case TWordId::UnicodeSkip:
      state.UnicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
      break;
    default:
      OnTableValue(id, value);
  }
}

// Values that describe a paragraph's list or fill the document's tables.
void TInterpreter::OnTableValue(TWordId id, int value) {
  TGroupState& state = State();
  const TWordId dest = state.Destination;
  switch (id) {
    case TWordId::ListNumber:
      if (dest == TWordId::ListOverride) lists_.SetOverrideNumber(value);
      state.Para.List = value;
      break;
    case TWordId::ListLevelNumber:
      state.Para.Level = value;
      break;
    case TWordId::ListId:
      if (dest == TWordId::List || dest == TWordId::ListOverride) {
        lists_.SetListId(dest == TWordId::ListOverride, value);
      }
      break;
    case TWordId::LevelFormat:
      if (dest == TWordId::ListLevel || dest == TWordId::ListOverride) {
        lists_.SetLevelFormat(dest == TWordId::ListLevel, value);
      }
      break;
    case TWordId::FontCharset:
      if (dest == TWordId::FontTable) fonts_.SetCharset(value);
      break;
    case TWordId::FontCodePage:
      if (dest == TWordId::FontTable && codepages::TByteDecoder::Supports(value)) {
        fonts_.SetCodePage(value);
      }
      break;
    case TWordId::Red:
    case TWordId::Green:
    case TWordId::Blue:
      if (dest == TWordId::ColorTable) {
        colors_.SetComponent(id == TWordId::Red ? 0 : id == TWordId::Green ? 8 : 16, value);
      }
      break;
    default:
      break;
  }
}

void TInterpreter::OnSymbol(TWordId id, int value) {
  switch (id) {
    case TWordId::Char:
      EmitChar(static_cast<char32_t>(value));
      break;
    case TWordId::ParagraphEnd:
    case TWordId::RowEnd:
      if (Destination() == TWordId::Body) EndParagraph(id == TWordId::RowEnd);
      break;
    case TWordId::CellEnd:
      if (Destination() == TWordId::Body) {
        PrepareBody();
        sink_.EndCell();
      }
      break;
    default:
      break;
  }
}

TTextAttr TInterpreter::CurrentAttr() const {
  const TCharState& ch = stack_.back().Char;
  const int font = ch.Font >= 0 ? ch.Font : fonts_.Find(defaultFont_);
  TTextAttr attr;
  attr.Color = colors_.Color(ch.Color);
  attr.Name = font >= 0 ? fonts_[font].Name : kNoFontFace;
  attr.Size = ch.HalfPoints / 2;
  attr.Style = ch.Style;
  return attr;
}

TParaFormat TInterpreter::CurrentFormat() const {
  const TParaState& para = stack_.back().Para;
  const bool bullet = para.PnBullet || (para.List > 0 && lists_.IsBullet(para.List, para.Level));
  return {para.Alignment, bullet ? NumberingBullet : NumberingNone};
}

}  // namespace quelvar::rtf
