// The reinforced-concrete wall check as a calculation calls it: the
// initialising call, the extreme load sets of the three design situations
// (with the anchor force) and the crack check, under EN 1992-1-1; every call
// designs the 15 points of the wall through the concrete check driver. The
// time per wall is reported as "us_per_wall".
#include <benchmark/benchmark.h>

#include "codes/nad.h"
#include "model/project.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"

namespace {

using namespace kuvo;

void BM_Stahlbetonwand_Nachweis(benchmark::State& state) {
  Basics().Norm = 1;
  Stahlbeton_Daten rec;
  Init_Stahlbeton_Defaults(&rec);
  rec.Ankerkraft_berechnen = 1;
  Stahlbetonwand_Result r;
  // The Eurocodes with the annex in force, as the calculation hands them.
  const Nachweis_Kontext kontext{1, 851, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), *Get_NAD_EC5_Params(),
                                 *Get_NAD_EC6_Params()};
  for (auto _ : state) {
    Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kontext);
    for (int k = 0; k < 3; ++k)
      for (int e = 0; e < 4; ++e)
        Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Eurocode + k, 20.0 + 10.0 * e, 40.0 - 5.0 * e,
                             (e % 2 ? -1.0 : 1.0) * (50.0 + 10.0 * e), &r, kontext);
    Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Eurocode + kSb_Riss, 30.0, 30.0, 60.0, &r, kontext);
    benchmark::DoNotOptimize(r.ash_end_max);
  }
  state.counters["us_per_wall"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Basics().Norm = 0;
}

}  // namespace

BENCHMARK(BM_Stahlbetonwand_Nachweis);
