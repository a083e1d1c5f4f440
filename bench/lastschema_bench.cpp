// Influence-area raster of a slab load scheme with 10, 100 and 1000 walls.
// The walls stand in a regular plan of rooms about 4 m wide (a storey with
// n walls is about 2.5 · sqrt(n) rooms across), plus one column per ten
// walls; the slab has one inner opening. The columns keep the end point
// (0, 0) that the project file writes for them.
//
// BM_Lasteinflussflaechen computes afresh each time; the repeated call on
// unchanged inputs (as the calculation and the document make it) takes the
// kept result and is measured by BM_Lasteinflussflaechen_Unchanged.
// BM_Lasteinflussflaechen_Grid computes afresh with every point of a border
// cell looked up in the search grid instead of the cell's list of possible
// owners (the same result), for comparing the two in one run.
#include <benchmark/benchmark.h>

#include <cmath>

#include "loads/lastschema.h"
#include "model/objekt.h"
#include "model/project.h"

namespace {

using namespace kuvo;

void Build_Storey(int walls) {
  Delete_All_Objects();
  Delete_All_Lastschemata();
  Lastschema_Working() = Lastschema_Arbeitskopie{};
  const int rooms = std::max(1, static_cast<int>(std::ceil(std::sqrt(walls / 2.0))));
  const double room = 4.0;
  Basics() = Basics_Daten{};
  Basics().Lx = rooms * room;
  Basics().Ly = rooms * room;
  Basics().ox = 0;
  Basics().oy = 0;
  int nr = 1, made = 0;
  for (int j = 0; j <= rooms && made < walls; ++j) {
    for (int i = 0; i < rooms && made < walls; ++i, ++made) {
      // A wall along x of 3 m in every room edge, one along y likewise.
      Create_Wandscheibe(nr++, i * room + 0.5, j * room, i * room + 3.5, j * room, Default_Eigenschaften());
      if (++made >= walls) break;
      Create_Wandscheibe(nr++, j * room, i * room + 0.5, j * room, i * room + 3.5, Default_Eigenschaften());
    }
  }
  for (int k = 0; k < walls / 10; ++k) {
    Create_Pendelstuetze(nr++, (k % rooms) * room + 2.0, (k / rooms % rooms) * room + 2.0, Default_Eigenschaften());
    Objekt_List().Ende->xe = 0.0;
    Objekt_List().Ende->ye = 0.0;
  }
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_INNEN;
  f->Aktiv = 1;
  f->x0 = 0.3 * Basics().Lx;
  f->y0 = 0.3 * Basics().Ly;
  f->b = 0.1 * Basics().Lx;
  f->h = 0.1 * Basics().Ly;
  Set_Deckenplatte_from_Working();
  Check_Fehlflaechen();
}

void BM_Lasteinflussflaechen(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Forget_Lasteinfluss_Results();
    benchmark::DoNotOptimize(Calc_Lasteinflussflaechen(0));
  }
  state.counters["A_m2"] = Get_Lastschema_Resultant().A;
  state.counters["objects"] = Get_Objekt_Count();
}
BENCHMARK(BM_Lasteinflussflaechen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Lasteinflussflaechen_Grid(benchmark::State& state) {
  Set_Lasteinfluss_Cell_Lists(false);
  BM_Lasteinflussflaechen(state);
  Set_Lasteinfluss_Cell_Lists(true);
}
BENCHMARK(BM_Lasteinflussflaechen_Grid)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Lasteinflussflaechen_Unchanged(benchmark::State& state) {
  Build_Storey(static_cast<int>(state.range(0)));
  Forget_Lasteinfluss_Results();
  Calc_Lasteinflussflaechen(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Calc_Lasteinflussflaechen(0));
  }
  state.counters["objects"] = Get_Objekt_Count();
}
BENCHMARK(BM_Lasteinflussflaechen_Unchanged)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
