// The calculation part of a switch into the tabs that show results (3 to
// 5), on the example building copied 1, 50 and 200 times side by side
// (storey_fixture.h): with nothing changed since the last calculation the
// switch only asks whether the results are current and calculates nothing;
// after an edit it calculates once. For comparison the whole calculation
// that every such switch made before.
#include <benchmark/benchmark.h>

#include "bench/storey_fixture.h"
#include "common/changes/eingabestand.h"
#include "distribution/calc.h"
#include "distribution/ergebnisstand.h"
#include "model/objekt.h"

namespace {

using namespace kuvo;

void Report(benchmark::State& state) {
  state.counters["elements"] = Get_Objekt_Count();
  state.SetComplexityN(Get_Objekt_Count());
}

// Nothing changed: no calculation at all.
void BM_Tab_Switch_Unchanged(benchmark::State& state) {
  kuvo_bench::Build_Storey(static_cast<int>(state.range(0)));
  Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
  const uint64_t passes = Anzahl_Rechnungen();
  for (auto _ : state) Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
  if (Anzahl_Rechnungen() != passes) state.SkipWithError("a switch with nothing changed calculated");
  Report(state);
}
BENCHMARK(BM_Tab_Switch_Unchanged)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

// The answer alone: the fingerprint of every input.
void BM_Tab_Switch_Fingerprint(benchmark::State& state) {
  kuvo_bench::Build_Storey(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Eingaben_Fingerabdruck());
  Report(state);
}
BENCHMARK(BM_Tab_Switch_Fingerprint)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

// An edit (the first wall 1 mm longer, then back) before each switch: one
// calculation per switch. `page` makes the edit as the pages and the plan
// editor do, after the undo snapshot that moves the change counter: the
// switch then knows without a fingerprint that the results are old. Without
// it the edit is one no counter sees, and only the fingerprint finds it.
void Switch_After_Edit(benchmark::State& state, bool page) {
  kuvo_bench::Build_Storey(static_cast<int>(state.range(0)));
  Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
  Objekt* wall = Objekt_List().Kopf;
  while (wall != nullptr && wall->Eigenschaften.Stuetze != 0) wall = wall->next;
  if (wall == nullptr) {
    state.SkipWithError("no wall");
    return;
  }
  double step = 0.001;
  const uint64_t passes = Anzahl_Rechnungen();
  for (auto _ : state) {
    if (page) Eingaben_geaendert();
    wall->xe += step;
    step = -step;
    Calc_Objekt_Outline(wall);
    Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
    if (Get_Calc_Error_Code() != 0) state.SkipWithError("calculation failed");
  }
  if (Anzahl_Rechnungen() - passes != static_cast<uint64_t>(state.iterations()))
    state.SkipWithError("an edit was not followed by a calculation");
  Report(state);
}
void BM_Tab_Switch_After_Edit(benchmark::State& state) { Switch_After_Edit(state, false); }
void BM_Tab_Switch_After_Page_Edit(benchmark::State& state) { Switch_After_Edit(state, true); }
BENCHMARK(BM_Tab_Switch_After_Edit)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Tab_Switch_After_Page_Edit)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

// Every switch as before: the whole calculation.
void BM_Tab_Switch_Calculation_Always(benchmark::State& state) {
  kuvo_bench::Build_Storey(static_cast<int>(state.range(0)));
  Start_Calculation();
  for (auto _ : state) {
    Start_Calculation();
    if (Get_Calc_Error_Code() != 0) state.SkipWithError("calculation failed");
  }
  Report(state);
}
BENCHMARK(BM_Tab_Switch_Calculation_Always)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
