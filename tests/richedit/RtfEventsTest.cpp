// What a consumer of the reader's events receives when it takes only the
// events every consumer must take.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "richedit/rtf/RtfInterpreter.h"

namespace quelvar::test {
namespace {

// Writes text events as they are and characters as U+XXXX.
class TRecorder final : public rtf::TReaderEvents {
 public:
  std::string Log;

  void CharFormatChanged() override {}
  void Text(std::string_view ascii, const rtf::TGroupState&) override {
    Log += '[';
    Log += ascii;
    Log += ']';
  }
  void Char(char32_t c, const rtf::TGroupState&) override {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    Log += code;
  }
  void NumberText(char32_t, const rtf::TGroupState&) override {}
  void LineBreak(const rtf::TGroupState&) override {}
  void ParagraphEnd(const rtf::TGroupState&) override { Log += "|"; }
  void CellEnd(const rtf::TGroupState&, int) override {}
  void RowEnd(const rtf::TGroupState&, int) override {}
  void End(const rtf::TGroupState&) override {}
};

std::string EventsOf(std::string_view rtf) {
  rtf::TDocumentTables tables;
  TRecorder recorder;
  rtf::TInterpreter(tables, recorder).Read(rtf);
  return recorder.Log;
}

// Windows-1250 bytes reach such a consumer decoded, between the ASCII runs.
TEST(RtfEvents, Cp1250BytesArriveAsCharacters) {
  EXPECT_EQ(EventsOf("{\\rtf1\\ansicpg1250 P\\'f8\\'edli\\'9a \xE8x\\par y}"),
            "[P]U+0159U+00ED[li]U+0161[ ]U+010D[x]|[y]");
}

}  // namespace
}  // namespace quelvar::test
