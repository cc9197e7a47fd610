#include "convert/PageWriter.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/Conversion.h"
#include "markup/Emitters.h"
#include "markup/Formatters.h"

namespace quelvar {

using namespace std::string_view_literals;

namespace {

constexpr std::uint32_t kNoRun = std::numeric_limits<std::uint32_t>::max();

// Characters that are not copied as they are: markup characters and line ends.
constexpr std::array<bool, 256> kNeedsCare = [] {
  std::array<bool, 256> care{};
  for (const unsigned char c : {'&', '<', '>', '\r', '\n'}) care[c] = true;
  return care;
}();

// Copies document text into markup: escapes the three markup characters and
// writes characters that Windows-1250 lacks as numeric references.
class TTextCopier {
 public:
  explicit TTextCopier(const TRichDocument& doc) : next_(doc.Wide.begin()), end_(doc.Wide.end()) {}

  void Append(TPageLine& out, char c, std::size_t pos) {
    switch (c) {
      case '&':
        out += "&amp;"sv;
        return;
      case '<':
        out += "&lt;"sv;
        return;
      case '>':
        out += "&gt;"sv;
        return;
      default:
        break;
    }
    if (next_ != end_ && next_->Pos == pos) {
      out += CharReference((next_++)->CodePoint);
      return;
    }
    out += c;
  }

  // Copies text from `from` up to the first character before `to` that needs
  // care or is a wide one, in one append; returns where it stopped.
  std::size_t AppendPlain(TPageLine& out, std::string_view text, std::size_t from,
                          std::size_t to) const {
    if (next_ != end_) to = std::min<std::size_t>(to, next_->Pos);
    std::size_t end = from;
    while (end < to && !kNeedsCare[static_cast<unsigned char>(text[end])]) ++end;
    out += text.substr(from, end - from);
    return end;
  }

 private:
  TWideChars::TIterator next_;
  TWideChars::TIterator end_;
};

// A key per attribute set, equal for the sets that open the same font, and
// the font tag of each key, made on first use: a densely formatted document
// opens the same few fonts again and again.
class TFontTags {
 public:
  explicit TFontTags(const std::vector<TTextAttr>& attrs);
  std::uint32_t Key(std::uint32_t attr) const { return keys_[attr]; }
  std::string& Tag(std::uint32_t attr) { return tags_[keys_[attr]]; }

 private:
  // What the font tag shows and the walk compares: the values as the control
  // reports them, so 0x80000008 and 0x00000008 are two fonts.
  struct TFont {
    TColor Color;
    std::string_view Name;
    std::int32_t Size;
    bool operator==(const TFont&) const = default;
  };
  struct TFontHash {
    std::size_t operator()(const TFont& f) const noexcept {
      return std::hash<std::string_view>{}(f.Name) ^ (std::size_t{f.Color} << 7) ^
             static_cast<std::size_t>(f.Size);
    }
  };

  std::vector<std::uint32_t> keys_;
  std::vector<std::string> tags_;
};

TFontTags::TFontTags(const std::vector<TTextAttr>& attrs) {
  std::unordered_map<TFont, std::uint32_t, TFontHash> keyOf;
  keys_.reserve(attrs.size());
  for (const TTextAttr& attr : attrs) {
    const auto next = static_cast<std::uint32_t>(keyOf.size());
    keys_.push_back(keyOf.try_emplace({attr.Color, attr.Name, attr.Size}, next).first->second);
  }
  tags_.resize(keyOf.size());
}

// The walk over the document. The character attributes are taken from the
// control only when the caret enters another character run, and are held by
// reference, so a new run costs no string copies or comparisons.
class TWalk {
 public:
  TWalk(TRichEdit& edit, TConvertHost& host)
      : edit_(edit), host_(host), copier_(edit.Document()), fontTags_(edit.Document().Attrs) {}

  void WriteHead();
  void OpenBody();
  void WalkText();
  void CloseBody();
  THtmlList TakeHtml() { return std::move(s_.Html); }

 private:
  void ReadAttributes(std::size_t p);
  void CarryOver();
  bool FontChanged() const;
  void OpenRunFont();
  void Step(std::size_t i);
  std::size_t CopyCharacters(std::size_t i, std::size_t last);
  void AppendCharacter(char c, std::size_t i);
  void AddLine();

  TRichEdit& edit_;
  TConvertHost& host_;
  TTextCopier copier_;
  TRunState s_;
  std::uint32_t curRun_ = kNoRun;
  std::uint32_t prevRun_ = kNoRun;
  // Up to this position the attributes stay as the last step read them.
  std::size_t quietUntil_ = 0;
  TFontTags fontTags_;
};

void TWalk::WriteHead() {
  THtmlList& html = s_.Html;
  html.Add("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
  html.Add("<html>");
  html.Add("");
  html.Add("<head>");
  if (edit_.LineCount() >= 1) {
    TPageLine title;
    title += "  <title>"sv;
    TTextCopier copier(edit_.Document());
    const std::string_view first = edit_.FirstLine();
    for (std::size_t pos = 0; pos < first.size(); ++pos) copier.Append(title, first[pos], pos);
    title += "</title>"sv;
    html.Add(title.View());
  }
  html.Add("  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">");
  html.Add("  <meta name=\"GENERATOR\" content=\"Quelvar 2.00\">");
  html.Add("</head>");
  html.Add("");
  html.Add("<body>");
}

void TWalk::ReadAttributes(std::size_t p) {
  edit_.SetCaret(p);
  s_.CurAlign = edit_.ParaAlignment();
  s_.CurNumbering = edit_.ParaNumbering();
  const std::uint32_t run = edit_.CharRunId();
  if (run == curRun_) return;
  curRun_ = run;
  s_.CurAttr = &edit_.CharAttributes();
}

void TWalk::CarryOver() {
  if (prevRun_ != curRun_) {
    s_.PrevAttr = s_.CurAttr;
    prevRun_ = curRun_;
  }
  s_.PrevAlign = s_.CurAlign;
  s_.PrevNumbering = s_.CurNumbering;
}

bool TWalk::FontChanged() const {
  return fontTags_.Key(curRun_) != fontTags_.Key(prevRun_);
}

void TWalk::OpenRunFont() {
  std::string& tag = fontTags_.Tag(curRun_);
  if (!tag.empty()) {
    s_.Line += tag;
    return;
  }
  const std::size_t start = s_.Line.Size();
  OpenFont(s_);
  tag = s_.Line.View().substr(start);
}

void TWalk::OpenBody() {
  s_.Line.Clear();
  ReadAttributes(0);
  OpenParagraph(s_);
  OpenRunFont();
  OpenStyle(s_);
  CarryOver();
}

void TWalk::AddLine() {
  s_.Html.Add(s_.Line.View());
  s_.Line.Clear();
}

// Writes the tags that the attributes at step i call for, before its
// character.
void TWalk::Step(std::size_t i) {
  ReadAttributes(i);
  quietUntil_ = edit_.AttributesConstantUntil();
  bool restarted = false;
  if (s_.CurAlign != s_.PrevAlign || s_.CurNumbering != s_.PrevNumbering) {
    CloseStyle(s_);
    CloseFont(s_);
    CloseParagraph(s_);
    OpenParagraph(s_);
    OpenRunFont();
    OpenStyle(s_);
    restarted = true;
  }
  if (s_.CurNumbering == NumberingBullet && s_.Line.Empty()) {
    CloseStyle(s_);
    CloseFont(s_);
    s_.Line += "<li>"sv;
    OpenRunFont();
    OpenStyle(s_);
    restarted = true;
  }
  if (!restarted && curRun_ != prevRun_) {
    if (FontChanged()) {
      CloseStyle(s_);
      CloseFont(s_);
      OpenRunFont();
      OpenStyle(s_);
    } else {
      ChangeStyle(s_);
    }
  }
  CarryOver();
}

void TWalk::AppendCharacter(char c, std::size_t i) {
  if (c == '\n') {
    s_.Line += "<br>\r\n"sv;
    AddLine();
    // The next character starts a list item.
    if (s_.CurNumbering == NumberingBullet) quietUntil_ = i;
  } else if (c != '\r') {
    copier_.Append(s_.Line, c, i - 1);
  }
}

// The characters of steps i..last up to where the attributes change: no
// tags, no reads; plain characters go in bulk. Returns the next step to take.
std::size_t TWalk::CopyCharacters(std::size_t i, std::size_t last) {
  const std::string_view text = edit_.Text();
  while (i <= std::min(last, quietUntil_)) {
    i = copier_.AppendPlain(s_.Line, text, i - 1, std::min(last, quietUntil_)) + 1;
    if (i > std::min(last, quietUntil_)) break;
    AppendCharacter(text[i - 1], i);
    ++i;
  }
  return i;
}

void TWalk::WalkText() {
  const std::size_t n = edit_.Text().size();
  host_.SetProgressMax(n);
  for (std::size_t i = 1; i <= n;) {
    // The host is pumped after every step that is a multiple of the interval.
    const std::size_t last = std::min(n, (i + kPumpInterval - 1) / kPumpInterval * kPumpInterval);
    while (i <= last) {
      if (i > quietUntil_) Step(i);
      i = CopyCharacters(i, last);
    }
    if (last % kPumpInterval != 0) break;
    host_.SetProgressPosition(last);
    host_.ProcessMessages();
    if (host_.Canceled()) break;
  }
}

void TWalk::CloseBody() {
  CloseStyle(s_);
  CloseFont(s_);
  CloseParagraph(s_);
  AddLine();
  s_.Html.Add("</body>");
  s_.Html.Add("");
  s_.Html.Add("</html>");
}

}  // namespace

THtmlList WritePage(TRichEdit& edit, TConvertHost& host) {
  TWalk walk(edit, host);
  walk.WriteHead();
  walk.OpenBody();
  walk.WalkText();
  walk.CloseBody();
  return walk.TakeHtml();
}

}  // namespace quelvar
