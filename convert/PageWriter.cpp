#include "convert/PageWriter.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "convert/Conversion.h"
#include "markup/Emitters.h"
#include "markup/RunTags.h"
#include "markup/TextCopier.h"

namespace quelvar {

using namespace std::string_view_literals;

namespace {

constexpr std::uint32_t kNoRun = std::numeric_limits<std::uint32_t>::max();

// The walk over the document. The character attributes are taken from the
// control only when the caret enters another character run, and are held by
// reference, so a new run costs no string copies or comparisons.
class TWalk {
 public:
  TWalk(TRichEdit& edit, TConvertHost& host)
      : edit_(edit), host_(host), copier_(edit.Document().Wide), runTags_(edit.Document().Attrs) {}

  void WriteHead();
  void OpenBody();
  void WalkText();
  void CloseBody();
  THtmlList TakeHtml() { return std::move(s_.Html); }

 private:
  void ReadAttributes(std::size_t p);
  void CarryOver();
  bool FontChanged() const;
  void OpenRun();
  void CloseRun();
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
  TRunTags runTags_;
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
    TTextCopier copier(edit_.Document().Wide);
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
  return runTags_.FontKey(curRun_) != runTags_.FontKey(prevRun_);
}

// The font and style tags around a run, as the run tags keep them.
void TWalk::OpenRun() {
  runTags_.Open(s_, curRun_);
}

void TWalk::CloseRun() {
  runTags_.Close(s_);
}

void TWalk::OpenBody() {
  s_.Line.Clear();
  ReadAttributes(0);
  OpenParagraph(s_);
  OpenRun();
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
    CloseRun();
    CloseParagraph(s_);
    OpenParagraph(s_);
    OpenRun();
    restarted = true;
  }
  if (s_.CurNumbering == NumberingBullet && s_.Line.Empty()) {
    CloseRun();
    s_.Line += "<li>"sv;
    OpenRun();
    restarted = true;
  }
  if (!restarted && curRun_ != prevRun_) {
    if (FontChanged()) {
      CloseRun();
      OpenRun();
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
  CloseRun();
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
