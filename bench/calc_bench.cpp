// The whole calculation (splitting, vertical load sums, extremes per action
// and over all actions, design checks) for generated storeys of 10, 100 and
// 1000 user-defined walls and columns with ten actions of two load cases.
// The steps of the load structure (wind, standard actions, automatic loads)
// are left out so that the figures show the calculation itself; it should
// grow about linearly with elements × load cases.
#include <benchmark/benchmark.h>

#include <cmath>

#include "distribution/calc.h"
#include "distribution/extremes.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"
#include "walltypes/userdef/userdef.h"

namespace {

using namespace kuvo;

void Build_Storey(int elements) {
  kuvo::Register_Frei();
  Release_All_Extremes();
  Reset_Loadstructure();
  Delete_All_Objects();
  Basics() = Basics_Daten{};
  // Walls along x and y in a grid of rooms 4 m wide, every tenth element a column.
  const int per_row = std::max(2, static_cast<int>(std::sqrt(elements)));
  for (int i = 0; i < elements; ++i) {
    Objekt* o = New_Objekt();
    o->Nummer = i + 1;
    const double x = 4.0 * (i % per_row), y = 4.0 * (i / per_row);
    o->Eigenschaften.Material = MAT_FREI;
    if (i % 10 == 9) {
      o->Eigenschaften.Stuetze = 1;
      o->xa = o->xe = x + 2.0;
      o->ya = o->ye = y + 2.0;
      continue;
    }
    o->xa = x;
    o->ya = y;
    o->xe = i % 2 == 0 ? x + 3.0 : x;
    o->ye = i % 2 == 0 ? y : y + 3.0;
    o->Laenge = 3.0;
    o->Winkel = i % 2 == 0 ? 0.0 : 90.0;
  }
  // Ten actions: one permanent, nine variable, half of them alternative.
  for (int a = 0; a < 10; ++a) {
    Einwirkung* e = New_Einwirkung();
    e->type = a == 0 ? EWT_STAENDIG : EWT_VERAENDERLICH;
    e->superposition = a % 2;
    e->gamma_sup = a == 0 ? 1.35 : 1.5;
    e->gamma_inf = a == 0 ? 1.0 : 0.0;
    e->psi0 = 0.7;
    e->psi1 = 0.5;
    e->psi2 = 0.3;
    for (int c = 0; c < 2; ++c) {
      Lastfall* l = New_Lastfall(LFA_NORMAL, e);
      for (size_t j = 0; j < l->wandlasten.size(); ++j) {
        l->wandlasten[j].qa = 5.0 + (j + a + c) % 7;
        l->wandlasten[j].qe = 3.0 + (j * 3 + a) % 5;
        l->wandlasten[j].H = ((j + c) % 3) - 1.0;
      }
    }
  }
  Calc_Hooks& h = Get_Calc_Hooks();
  h = Calc_Hooks{};
}

void BM_Calculation(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Start_Calculation();  // first run: the result arrays are allocated once
  for (auto _ : state) {
    Start_Calculation();
    if (Get_Calc_Error_Code() != 0) state.SkipWithError("calculation failed");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Calculation)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
