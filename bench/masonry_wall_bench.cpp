// The masonry wall check as a calculation calls it: per wall the
// initialising call, then 20 load cases of the persistent situation; each
// call checks the wall at three heights of its axis (or at the 5 × 3 points
// of the elastic plate) with several runs of the masonry engine per point.
// DIN 1053-100 and EN 1996-1-1; the time per wall is "us_per_wall". A
// second benchmark times one run of the engine alone (compression and
// buckling of one load case), reported as "us_per_run", and the same run
// in a series on one result record.
#include <benchmark/benchmark.h>

#include "codes/nad.h"
#include "masonry/calc_100.h"
#include "masonry/mwkmat.h"
#include "model/project.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/nachweis_kontext.h"

namespace {

using namespace kuvo;

// Typed masonry of the defaults, checked as a wall.
Mauerwerk_Daten Wand() {
  Mauerwerk_Daten r;
  Init_Mauerwerk_Defaults(&r);
  Check_Mauerwerk_Eingabe(r, 0, 1, nullptr);
  return r;
}

void Per_unit(benchmark::State& state, const char* name) {
  state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// range(0): 0 DIN 1053-100, 1 EN 1996-1-1; range(1): 1 wall axis, 0 plate.
void BM_Mauerwerkswand_Nachweis(benchmark::State& state) {
  const int norm = static_cast<int>(state.range(0));
  const int achse = static_cast<int>(state.range(1));
  Basics().Norm = norm;
  Mauerwerk_Daten w = Wand();
  Mauerwerkswand_Result r;
  const Nachweis_Kontext k{norm,
                           851,
                           *Get_NAD_EC2_Params(),
                           *Get_NAD_EC3_Params(),
                           *Get_NAD_EC5_Params(),
                           *Get_NAD_EC6_Params(),
                           achse};
  const int situation = norm != 0 ? 100 : 0;
  for (auto _ : state) {
    Check_Mauerwerkswand(w, 4.0, 2.75, -1, 0, 0, 0, &r, k);
    for (int e = 0; e < 20; ++e)
      Check_Mauerwerkswand(w, 4.0, 2.75, situation, 20.0 + 2.0 * e, 45.0 - 1.5 * e, (e % 2 ? -1.0 : 1.0) * (5.0 + e),
                           &r, k);
    benchmark::DoNotOptimize(r.Umax);
  }
  Per_unit(state, "us_per_wall");
  Basics().Norm = 0;
}

// One engine run: a 24 cm wall 4 m long and 2.75 m high, one load case
// N = -150 kN/m, M_z = 12 kNm/m, compression and buckling under DIN 1053-100.
Data_Mwk100 Ein_Lauf() {
  Basics().Norm = 0;
  const Mauerwerk_Daten w = Wand();
  Data_Mwk100 d{};
  Init_Data_Mwk100(&d);
  d.Halterung = 1;
  d.Hoehe = 2.75;
  d.Laenge = 4.0;
  d.Dicke = 24.0;
  d.Optionen = Get_Mauerwerk_Optionen(w);
  d.n_Lasten = 1;
  d.Lasten[0] = Last_Mwk100{0, -150.0, 12.0, 0.0, 0.0, 0.0};
  return d;
}

Mwk100_Nachweise Druck_und_Knicken() {
  Mwk100_Nachweise n;
  n.Druck = n.Knicken = true;
  return n;
}

void BM_Calc_Mwk100(benchmark::State& state) {
  const Data_Mwk100 d = Ein_Lauf();
  const Mwk100_Nachweise n = Druck_und_Knicken();
  const Mwk_Regeln regeln = Mwk_Regeln_fuer(nullptr, 1);
  for (auto _ : state) {
    const Lauf_Mwk100 lauf = Calc_Mwk100(d, n, regeln);
    benchmark::DoNotOptimize(lauf.Ergebnis.LF[0].Knick_U_s);
  }
  Per_unit(state, "us_per_run");
}

// The same run in a series on one result record, as the wall check makes
// its runs: the working record is copied from the input once per run.
void BM_Mwk100_Serie(benchmark::State& state) {
  const Data_Mwk100 d = Ein_Lauf();
  const Mwk100_Nachweise n = Druck_und_Knicken();
  const Mwk_Regeln regeln = Mwk_Regeln_fuer(nullptr, 1);
  Mwk100_Serie serie;
  for (auto _ : state) {
    Data_Mwk100 arbeit = d;
    benchmark::DoNotOptimize(serie.Lauf(arbeit, n, regeln));
    benchmark::DoNotOptimize(serie.Ergebnis().LF[0].Knick_U_s);
  }
  Per_unit(state, "us_per_run");
}

}  // namespace

BENCHMARK(BM_Mauerwerkswand_Nachweis)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0});
BENCHMARK(BM_Calc_Mwk100);
BENCHMARK(BM_Mwk100_Serie);
