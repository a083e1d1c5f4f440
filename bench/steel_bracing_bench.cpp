// Check of one steel bracing (IPE400 posts and beam, round-bar diagonals)
// under 16 load combinations, with the plastic and the elastic method.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "codes/nad.h"
#include "model/project.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_result.h"

namespace {

using namespace kuvo;

void Steel_Bracing_16_Combinations(benchmark::State& state) {
  setenv("JZT_DATA", KUVO_BENCH_DATA_DIR, 1);
  Basics().Norm = 0;
  Stahl_Daten rec;
  rec.Nachweistyp = static_cast<int>(state.range(0));
  // DIN 18800: the EC 3 block is not taken.
  const Nachweis_Kontext k{0, 851, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), *Get_NAD_EC5_Params(),
                           *Get_NAD_EC6_Params()};
  for (auto _ : state) {
    Stahlverband_Result r;
    Check_Stahlverband(rec, 4.0, 2.8, -1, 0, 0, 0, &r, k);
    for (int i = 0; i < 16; ++i)
      Check_Stahlverband(rec, 4.0, 2.8, i % 3, 5.0 + i, 8.0 + 0.5 * i, (i % 2 == 0 ? 1.0 : -1.0) * (10.0 + i), &r,
                         k);
    benchmark::DoNotOptimize(r.U_max);
  }
}
BENCHMARK(Steel_Bracing_16_Combinations)->Arg(1)->Arg(2);

}  // namespace
