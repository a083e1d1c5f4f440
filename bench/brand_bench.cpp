// Concrete fire design: the heat transport of a 30 × 50 column on four faces
// for 90 minutes at the grid refinements 0 to 3, a ring, a T-section, and a
// repeated design that takes its grid from the cache. The counter
// "s_per_cell_step" is the time of one cell in one time step; it stays flat
// as the grid grows.
#include <benchmark/benchmark.h>

#include <functional>

#include "concrete/checks/brand.h"
#include "concrete/checks/dru_brand.h"
#include "host/velkwin.h"

namespace {

using namespace kuvo;

void Rechteck(BetonBrandRes* r, int form, double b, double h, int genauigkeit) {
  Init0_BetonBrandRes(r);
  r->form = form;
  r->b = b;
  r->h = h;
  r->brandseiten = 15;
  r->branddauer = 90;
  r->zonen = 3;
  r->genauigkeit = genauigkeit;
  r->rohdichte = 2300.0;
  r->alpha_c = 25.0;
  r->emission = 0.7;
  r->feuchte = 1.5;
  r->profil.status = -1;
}

void Miss(benchmark::State& state, BetonBrandRes* r, const std::function<void(BetonBrandRes*)>& fuellen) {
  kuvo::host::Reset_Host(1280, 1024);
  double zellen = 0.0, schritte = 0.0;
  Brand_Profil_Cache cache;
  for (auto _ : state) {
    Clear_Brand_Beton_Cache(cache);
    fuellen(r);
    if (Brand_Beton_Material(r, &cache) != 1) state.SkipWithError("Brandbemessung fehlgeschlagen");
    zellen = r->profil.anzahl;
    schritte = r->branddauer / r->profil.dt;
  }
  state.counters["cells"] = zellen;
  state.counters["steps"] = schritte;
  state.counters["s_per_cell_step"] =
      benchmark::Counter(zellen * schritte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Init0_BetonBrandRes(r);
}

void BM_Brand_Rechteck_30x50(benchmark::State& state) {
  BetonBrandRes r{};
  const int g = static_cast<int>(state.range(0));
  Miss(state, &r, [g](BetonBrandRes* x) { Rechteck(x, 0, 30.0, 50.0, g); });
}
BENCHMARK(BM_Brand_Rechteck_30x50)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Brand_Ring(benchmark::State& state) {
  BetonBrandRes r{};
  Miss(state, &r, [](BetonBrandRes* x) { Rechteck(x, 1, 10.0, 25.0, 1); });  // inner radius 10, outer 25
}
BENCHMARK(BM_Brand_Ring)->Unit(benchmark::kMillisecond);

void BM_Brand_T(benchmark::State& state) {
  BetonBrandRes r{};
  Miss(state, &r, [](BetonBrandRes* x) {
    Rechteck(x, 2, 30.0, 60.0, 1);
    x->b_f1 = 80.0;
    x->h_f1 = 15.0;
    x->brandseiten = 8;
  });
}
BENCHMARK(BM_Brand_T)->Unit(benchmark::kMillisecond);

void BM_Brand_Cache_Treffer(benchmark::State& state) {
  kuvo::host::Reset_Host(1280, 1024);
  Brand_Profil_Cache cache;
  BetonBrandRes r{};
  Rechteck(&r, 0, 30.0, 50.0, 1);
  Brand_Beton_Material(&r, &cache);
  for (auto _ : state) {
    Rechteck(&r, 0, 30.0, 50.0, 1);
    if (Brand_Beton_Material(&r, &cache) != 1) state.SkipWithError("Brandbemessung fehlgeschlagen");
  }
  Init0_BetonBrandRes(&r);
}
BENCHMARK(BM_Brand_Cache_Treffer)->Unit(benchmark::kMicrosecond);

}  // namespace
