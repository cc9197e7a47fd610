// Throughput of ReadRtf, and of the structured reading beside it, on large
// generated documents of the kinds writers produce: mostly plain text with
// formatting, \uN-escaped Czech, \'hh bytes under a Central European font,
// and tables.
#include <benchmark/benchmark.h>

#include <string>

#include "richedit/rtf/RtfReader.h"
#include "richedit/structured/StructuredReader.h"

namespace {

// The outer group stays open here; Document closes it. Font 0 has the Central European charset 238
// although the header names code page 1252.
constexpr std::string_view kHeader =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;})"
    R"({\f1\froman\fcharset0 Times New Roman;}}{\colortbl;\red255\green0\blue0;})"
    "\r\n";

// One paragraph of each kind.
constexpr std::string_view kPlain =
    R"(\pard\plain\ql\f1\fs24 Lorem ipsum dolor sit amet, {\b consectetur} adipiscing elit, )"
    R"(sed do {\i eiusmod tempor} incididunt ut labore et dolore magna aliqua.\par)"
    "\r\n";
constexpr std::string_view kUnicode =
    R"(\pard\plain\qj\f0 P\u345\'3f\u237\'edli\u353\'9a \u382\'9elu\u357\'3fou\u269\'3fk)"
    R"(\u253\'fd k\u367\'3f\u328\'3f \u250\'fap\u283\'3fl \u271\'3f\u225\'e1belsk\u233\'e9 )"
    R"(\u243\'f3dy.\par)"
    "\r\n";
// The same sentence as bytes alone: \'f8 is a Czech letter through the charset of \f0, not through
// the header's code page.
constexpr std::string_view kHexBytes =
    R"(\pard\plain\f0\cf1 P\'f8\'edli\'9a \'9elu\'9dou\'e8k\'fd k\'f9\'f2 \'fap\'ecl )"
    R"(\'ef\'e1belsk\'e9 \'f3dy.\par)"
    "\r\n";
// One complete row with its own \trowd, three cells and a link field, so repeating it gives many
// rows.
constexpr std::string_view kTable =
    R"(\trowd\cellx2000\cellx4000\cellx6000\pard\intbl\f1 first\cell second\cell )"
    R"({\field{\*\fldinst HYPERLINK "http://example.cz"}{\fldrslt link}}\cell\row)"
    "\r\n";

// Adds whole paragraphs until the size is reached, so no escape or group is cut in the middle.
std::string Document(std::string_view paragraph, std::size_t bytes) {
  std::string rtf(kHeader);
  rtf.reserve(bytes + paragraph.size() + 2);
  while (rtf.size() < bytes) rtf += paragraph;
  return rtf += "}";
}

// The reader is a template argument, so one body serves both readers.
template <auto Read>
void BM_Read(benchmark::State& state, std::string_view paragraph) {
  // The argument counts MiB: 10 << 20 is 10,485,760 bytes. Building the text comes before the loop
  // and is not timed.
  const std::string rtf = Document(paragraph, static_cast<std::size_t>(state.range(0)) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(Read(rtf));
  // Uses the text's real size, which may exceed the size asked for.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}

void BM_ReadRtf(benchmark::State& state, std::string_view paragraph) {
  BM_Read<quelvar::ReadRtf>(state, paragraph);
}
void BM_ReadStructured(benchmark::State& state, std::string_view paragraph) {
  BM_Read<quelvar::structured::ReadStructuredRtf>(state, paragraph);
}

BENCHMARK_CAPTURE(BM_ReadRtf, Plain, kPlain)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadRtf, Unicode, kUnicode)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadRtf, HexBytes, kHexBytes)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadRtf, Table, kTable)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
// The structured reading runs at 10 MiB only; compare it with the Arg(10) rows above.
BENCHMARK_CAPTURE(BM_ReadStructured, Plain, kPlain)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadStructured, Unicode, kUnicode)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadStructured, HexBytes, kHexBytes)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadStructured, Table, kTable)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
