// The example building (examples/haus1: walls and columns of every
// material, 22 elements) copied 1, 10, 50 and 200 times side by side into
// one storey, read from its project file as the program reads it (columns
// keep the end point (0, 0) of the file). Measured: the calculation with
// every material check, the document, the document's plan drawings alone,
// the sequence of tab 5 and "Ende" (two calculations and the document),
// and reading and saving the storey's project file. The figures should
// grow about linearly with the number of copies.
//
// With KUVO_BENCH_STOREY_INP set to a folder, the storeys are also saved
// there as STOREY<n>.INP, for a run of the program on them, together with
// the documents written from them (STOREY<n>_DOC.QDL), for comparing the
// results before and after a change.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/storey_fixture.h"
#include "distribution/calc.h"
#include "distribution/chapter_otherloads.h"
#include "document/document.h"
#include "loads/lastschema.h"
#include "loads/wind_chapter.h"
#include "model/objekt.h"
#include "model/project.h"

namespace {

using namespace kuvo;
using kuvo_bench::Build_Storey;
using kuvo_bench::Host_Dir;

namespace fs = std::filesystem;

void Report(benchmark::State& state) {
  state.counters["elements"] = Get_Objekt_Count();
  state.SetComplexityN(Get_Objekt_Count());
}

void BM_Storey_Calculation(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Start_Calculation();
  for (auto _ : state) {
    Start_Calculation();
    if (Get_Calc_Error_Code() != 0) state.SkipWithError("calculation failed");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Calculation)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Storey_Document(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Start_Calculation();
  const std::string doc = Host_Dir() + "/STOREY_DOC.QDL";
  for (auto _ : state) {
    if (Write_Document_To(doc) == 0) state.SkipWithError("document not written");
  }
  if (const char* out = std::getenv("KUVO_BENCH_STOREY_INP")) {
    fs::copy_file(doc, std::string(out) + "/STOREY" + std::to_string(state.range(0)) + "_DOC.QDL",
                  fs::copy_options::overwrite_existing);
  }
  Report(state);
}
BENCHMARK(BM_Storey_Document)->Arg(1)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

// The document's drawings of the storey's plan alone: "Grafische
// Darstellung", the load influence areas of every slab load scheme and the
// wind chapter with the plan of its alternative load cases, each written
// into memory.
void BM_Storey_Plans(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Start_Calculation();
  for (auto _ : state) {
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* doc = open_memstream(&bytes, &size);
    Print_Wandscheiben_Grafik(doc);
    Print_PlateShemes(doc);
    Print_Windloads(doc);
    std::fclose(doc);
    benchmark::DoNotOptimize(size);
    std::free(bytes);
  }
  Report(state);
}
BENCHMARK(BM_Storey_Plans)->Arg(1)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

// Tab 5 calculates, "Ende" calculates again and writes the document.
void BM_Storey_Tab5_Ende(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  const std::string doc = Host_Dir() + "/STOREY_DOC.QDL";
  for (auto _ : state) {
    Start_Calculation();
    Start_Calculation();
    if (Get_Calc_Error_Code() != 0 || Write_Document_To(doc) == 0) state.SkipWithError("failed");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Tab5_Ende)->Arg(1)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

// The storey's project file read as at the program's start, and saved as
// at "Ende" (every element's material record written back).
void BM_Storey_Read_Project(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Save_Project(false);
  for (auto _ : state) {
    Read_Project_File();
    if (Get_Project_Read_State() != Project_Read_State::Complete) state.SkipWithError("not read whole");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Read_Project)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Storey_Save_Project(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!Save_Project(false)) state.SkipWithError("not saved");
  }
  Report(state);
}
BENCHMARK(BM_Storey_Save_Project)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
