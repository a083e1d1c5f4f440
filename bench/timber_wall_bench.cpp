// The timber frame wall check as a calculation calls it: per wall the
// initialising call, then every extreme of the load groups 0-7 and 11 (16
// extremes each); each call recomputes the eight fastener connections of the
// two sheathed sides. Sweeps of 1 and 100 walls under DIN 1052 and EN
// 1995-1-1; the time per wall is reported as "us_per_wall".
#include <benchmark/benchmark.h>

#include <vector>

#include "codes/ec5.h"
#include "codes/nad.h"
#include "model/holz_daten.h"
#include "model/project.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace {

using namespace kuvo;

Holz_Daten Wand(int i) {
  Holz_Daten d;
  d.Rippen_gleich = d.Gurte_gleich = 1;
  d.VM_Abstand[0] = d.VM_Abstand[1] = 60.0 + (i % 5) * 10.0;
  if (i % 3 == 1) d.Beplankung_Art[1] = 15;  // one side sheathed
  return d;
}

// Time per wall in µs.
void Us_per_wall(benchmark::State& state, int n) {
  state.counters["us_per_wall"] = benchmark::Counter(static_cast<double>(state.iterations()) * n * 1e-6,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Sweep(benchmark::State& state, int norm) {
  const int n = static_cast<int>(state.range(0));
  Basics().Norm = norm;
  std::vector<Holz_Daten> walls;
  for (int i = 0; i < n; ++i) walls.push_back(Wand(i));
  std::vector<Holztafel_Result> results(static_cast<size_t>(n));
  const int groups[9] = {0, 1, 2, 3, 4, 5, 6, 7, 11};
  // The calculation's code and annex blocks, as the checks are handed them.
  const Nachweis_Kontext k{norm, 851, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), *Get_NAD_EC5_Params(),
                           *Get_NAD_EC6_Params()};
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const double L = 1.25 + 0.25 * (i % 8);
      Holz_Daten& w = walls[static_cast<size_t>(i)];
      Holztafel_Result& r = results[static_cast<size_t>(i)];
      Check_Holztafel(&w, L, 2.5, -1, 0, 0, 0, &r, k);
      for (int g : groups)
        for (int e = 0; e < 16; ++e)
          Check_Holztafel(&w, L, 2.5, g, 2.0 + e, 4.0 + 0.5 * e, (e % 2 ? -1.0 : 1.0) * (0.5 + e), &r, k);
      benchmark::DoNotOptimize(r.eta_max);
    }
  }
  Us_per_wall(state, n);
  Basics().Norm = 0;
}

void BM_Holztafel_Nachweis_DIN(benchmark::State& state) { Sweep(state, 0); }
void BM_Holztafel_Nachweis_EC(benchmark::State& state) { Sweep(state, 1); }

// The stiffness request of a wall: the eight connections and the panel
// deformation under 1 kN.
void BM_Holztafel_Steifigkeit(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Basics().Norm = 0;
  const timber::Holz_Regeln regeln = timber::Holz_Regeln::DIN();
  Register_Holz_Nachweise();  // the stiffness computes its connections through the check module
  std::vector<Holz_Daten> walls;
  for (int i = 0; i < n; ++i) walls.push_back(Wand(i));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      Holz_Daten& w = walls[static_cast<size_t>(i)];
      const Holz_Steifigkeit k = Get_Holz_Steifigkeit_Wand(regeln, w, 1.25 + 0.25 * (i % 8), 2.5, 1, 1, 1, 1);
      benchmark::DoNotOptimize(k.K);
    }
  }
  Us_per_wall(state, n);
}

}  // namespace

BENCHMARK(BM_Holztafel_Nachweis_DIN)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Holztafel_Nachweis_EC)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Holztafel_Steifigkeit)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);
