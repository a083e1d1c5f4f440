// The print tool on a long document: the document read and laid out into a
// PDF in memory, with its pages as a counter and the time per page.
//
// The document grows as a building's does: the chapter sample of the
// tool's tests (tables, stripe graphics, a drawing beside a table, three
// pages) once per copy, and a plan drawing with three elements per copy
// (each a filled wall polygon in its colour, its four outline lines and its
// number), so that tables and drawings both grow with the pages. The time
// per page must stay flat from 150 to 1200 pages.
//
// KUVO_TAMREL_BENCH_DOC=FILE.QDL adds a run on that document (e.g. the
// document of the example building copied 50 times).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/scaled_storey_build.h"
#include "common/cp850.h"
#include "distribution/calc.h"
#include "document/document.h"
#include "common/files/kfile.h"
#include "tools/tamrel/pdf_render.h"
#include "tools/tamrel/pictures.h"
#include "tools/tamrel/qdl_reader.h"

namespace {

using namespace kuvo;
using namespace kuvo::tamrel;

std::string Sample_Text() {
  std::string bytes;
  if (!Read_File_Bytes(KUVO_BENCH_TAMREL_SAMPLE, bytes)) return {};
  return Cp850_To_Utf8(bytes);
}

// A plan of `elements` walls in rows of ten, 13 m apart, in a window in
// metres.
std::string Plan_Drawing(int elements) {
  const int rows = (elements + 9) / 10;
  std::string s = "#SHOWGRAFIC\n0 1 0\n Grundriss\n0 0 0\n-1\n";
  char line[256];
  std::snprintf(line, sizeof line, "0 130 %d 0\n", rows * 11);
  s += line;
  s += "7 4\n";
  for (int e = 0; e < elements; ++e) {
    const double x = 13.0 * (e % 10) + 1, y = 11.0 * (e / 10) + 1 + 0.5 * (e % 3);
    const double l = 4.0 + (e % 4), t = 0.24;
    std::snprintf(line, sizeof line,
                  "61\n50 %d %d 247\n20 10\n59\n20 11\n60\n21 1\n4 2\n18 4 %.3f %.3f %.3f %.3f "
                  "%.3f %.3f %.3f %.3f\n61\n50 0 0 0\n60\n",
                  100 + e % 100, 150 + e % 80, x, y, x + l, y, x + l, y + t, x, y + t);
    s += line;
    std::snprintf(line, sizeof line,
                  "1 %.3f %.3f %.3f %.3f\n1 %.3f %.3f %.3f %.3f\n1 %.3f %.3f %.3f %.3f\n"
                  "1 %.3f %.3f %.3f %.3f\n",
                  x, y, x + l, y, x + l, y, x + l, y + t, x + l, y + t, x, y + t, x, y + t, x, y);
    s += line;
    std::snprintf(line, sizeof line, "2 %.3f %.3f «%d»\n", x + l / 2, y - 0.2, e + 1);
    s += line;
  }
  s += "-1\n";
  return s;
}

std::string Long_Document(int copies) {
  const std::string sample = Sample_Text();
  std::string doc;
  for (int c = 0; c < copies; ++c) doc += sample;
  doc += Plan_Drawing(3 * copies);
  return doc;
}

// One drawing of `count` records, all texts (numbers, 7 pt) or all lines,
// spread at random (fixed seed) over a window of 100 × 100 units set on
// the page: the more there are, the more of them stand on one another.
std::string Crowded_Drawing(int count, bool texts) {
  std::string s = "#SHOWGRAFIC\n0 1 0\n Plan\n0 0 0\n-1\n0 100 100 0\n7 4\n";
  std::uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 24) * 100.0;
  };
  char line[96];
  for (int i = 0; i < count; ++i) {
    const double x = next(), y = next();
    if (texts)
      std::snprintf(line, sizeof line, "2 %.3f %.3f «%d»\n", x, y, i + 1);
    else
      std::snprintf(line, sizeof line, "1 %.3f %.3f %.3f %.3f\n", x, y, x + 3.0, y);
    s += line;
  }
  return s + "-1\n";
}

// Lays a read document out into a PDF as the print tool does, with its
// pictures; answers the page count, or -1 (the benchmark skipped) when the
// layout fails.
int Render_Pages(benchmark::State& state, const Qdl_Document& doc, const char* title,
                 std::vector<std::string>& problems) {
  Picture_Library pictures;
  Load_Pictures(doc, Picture_Folder(""), pictures, problems);
  Render_Options options;
  options.pictures = &pictures;
  options.title = title;
  std::string pdf;
  const Render_Result r = Render_Pdf(doc, options, pdf);
  if (!r.ok) {
    state.SkipWithError(r.error.c_str());
    return -1;
  }
  benchmark::DoNotOptimize(pdf.data());
  return r.pages;
}

void Print(benchmark::State& state, const std::string& text) {
  if (text.empty()) {
    state.SkipWithError("document missing");
    return;
  }
  int pages = 0;
  for (auto _ : state) {
    const Qdl_Document doc = Read_Qdl_Text(text);
    std::vector<std::string> problems;
    pages = Render_Pages(state, doc, "BENCH_DOC.QDL", problems);
    if (pages < 0) return;
  }
  state.counters["pages"] = pages;
  state.counters["per_page"] = benchmark::Counter(
      double(pages) * double(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Tamrel_Long_Document(benchmark::State& state) {
  Print(state, Long_Document(int(state.range(0))));
}
BENCHMARK(BM_Tamrel_Long_Document)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The texts of one drawing, 25 000 to 100 000 of them: the time grows
// with their count as it does with lines (it grew with its square: a text
// was compared with every text near it, and every text cut to the page
// with every cut named before; 2.4, 8.0, 27.5 s).
void BM_Tamrel_Drawing_Texts(benchmark::State& state) {
  Print(state, Crowded_Drawing(int(state.range(0)), true));
  state.counters["texts"] = double(state.range(0));
}
BENCHMARK(BM_Tamrel_Drawing_Texts)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same drawing of lines, for comparison.
void BM_Tamrel_Drawing_Lines(benchmark::State& state) {
  Print(state, Crowded_Drawing(int(state.range(0)), false));
  state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_Tamrel_Drawing_Lines)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Tamrel_Given_Document(benchmark::State& state) {
  const char* path = std::getenv("KUVO_TAMREL_BENCH_DOC");
  std::string bytes;
  if (path == nullptr || !Read_File_Bytes(path, bytes)) {
    state.SkipWithError("KUVO_TAMREL_BENCH_DOC names no readable document");
    return;
  }
  Print(state, Cp850_To_Utf8(bytes));
}
BENCHMARK(BM_Tamrel_Given_Document)->Unit(benchmark::kMillisecond)->UseRealTime();

// Printing the example building copied 50 and 200 times side by side
// (tools/scaled_storey_build.h) as "im Viewer einsehen" does once the results are
// there: the document written, then read and laid out into a PDF by the
// print tool. The calculation runs once before.
void BM_Print_Scaled_Storey(benchmark::State& state) {
  const int copies = int(state.range(0));
  const std::string component = scaled::Scaled_Storey_Host_Dir() + "/PRINT" + std::to_string(copies);
  scaled::Build_Scaled_Storey(copies, component);
  Start_Calculation();
  if (Get_Calc_Error_Code() != 0) {
    state.SkipWithError("calculation failed");
    return;
  }
  const std::string path = component + "_DOC.QDL";
  int pages = 0;
  for (auto _ : state) {
    if (Write_Document_To(path) == 0) {
      state.SkipWithError("document not written");
      return;
    }
    Qdl_Document doc;
    if (!Read_Qdl_File(path, doc)) {
      state.SkipWithError("document not read");
      return;
    }
    pages = Render_Pages(state, doc, "PRINT_DOC.QDL", doc.problems);
    if (pages < 0) return;
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_Print_Scaled_Storey)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
