// Check-section engine: limit state, strain state and design of the three
// sections that every concrete wall point and column passes through (wall
// strip 0.20 x 1.00, column 0.40 x 0.40, circle R = 0.25), with the
// resultant evaluations per call as a counter.
#include <benchmark/benchmark.h>

#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace {

using namespace kuvo;

// C30/37-like design values: fcd 17.0, parabola to -2 / -3.5 ‰; B500 with
// fyd 434.78, εud 25 ‰.
struct Material {
  // Owns the arrays that Make_StahlBeton_Struct sets up for one concrete and two steels; the
  // destructor hands them back, so a copy of this struct would free them twice.
  StahlBeton_Struct s;
  Material() {
    Make_StahlBeton_Struct(&s, 1, 2);
    s.Beton[0].fcd = 17.0;
    s.Beton[0].eps_cu2 = -3.5;
    s.Beton[0].eps_c2 = -2.0;
    s.Beton[0].n_Exponent = 2.0;
    for (int i = 0; i < 2; ++i) {
      // With ftd equal to fyd the steel stress stays level after yielding; eps_yd below is 434.78
      // / 200000 = 2.17 ‰.
      s.Stahl[i].fyd = s.Stahl[i].ftd = 434.78;
      s.Stahl[i].eps_uk = 25.0;
      s.Stahl[i].eps_yd = 2.17;
      s.Stahl[i].Es = 200000.0;
    }
  }
  ~Material() { Free_StahlBeton_Struct(&s); }
};

// One load case on one section. As and z hold the two steel layers a second time, for the calls
// that take them as arguments instead of from q.
struct Fall {
  Qm q;
  double N, M;
  double As[2];
  double z[2];
};

Fall Make_Fall(int which) {
  // Static because the engine is handed the address of m.s: it stays valid after the return, and
  // all cases share one record.
  static Material m;
  Fall f;
  Init_Qm_Defaults(&f.q);
  switch (which) {
    case 0:  // wall strip 0.20 x 1.00, 5 cm² a layer
      // Section sizes go in as cm, whereas the layer positions and steel areas set below are in m
      // and m².
      Set_Qm_Materialgesetze(&f.q, 0, 20, 100, 0, 0, 0, 0, 3, 3, 10, &m.s);
      f.N = -600.0;
      f.M = 45.0;
      break;
    case 1:  // column 0.40 x 0.40
      Set_Qm_Materialgesetze(&f.q, 0, 40, 40, 0, 0, 0, 0, 5, 5, 20, &m.s);
      f.N = -1200.0;
      f.M = 150.0;
      break;
    default:  // circle R = 0.25
      Set_Qm_Materialgesetze(&f.q, 3, 25, 0, 0, 0, 0, 0, 5, 5, -1, &m.s);
      // The layers sit 0.20 m either side of the reference axis, 5 cm inside the edge of the
      // circle.
      f.q.zAsOben = f.q.zBezug - 0.20;
      f.q.zAsUnten = f.q.zBezug + 0.20;
      f.N = -900.0;
      f.M = 120.0;
      break;
  }
  f.q.nAs = 2;
  // q lists the layers bottom first, f.z top first. Only the equal areas make the order
  // irrelevant; unequal ones would have to be swapped between the two lists.
  f.q.zAs[0] = f.q.zAsUnten;
  f.q.zAs[1] = f.q.zAsOben;
  f.q.As[0] = f.q.As[1] = 5e-4;
  f.As[0] = f.As[1] = 5e-4;
  f.z[0] = f.q.zAsOben;
  f.z[1] = f.q.zAsUnten;
  return f;
}

// The engine's counters keep running, so construction takes a snapshot and Report uses the
// difference. Create it after Make_Fall, right before the loop.
struct Zaehlung {
  long resultanten = Get_Qm_Resultantenaufrufe();
  long integrationen = Get_Qm_Betonintegrationen();
};

// Resultant calls and concrete integrations per call.
void Report(benchmark::State& state, const Zaehlung& start) {
  state.counters["evaluations"] = benchmark::Counter(
      static_cast<double>(Get_Qm_Resultantenaufrufe() - start.resultanten), benchmark::Counter::kAvgIterations);
  state.counters["integrations"] = benchmark::Counter(
      static_cast<double>(Get_Qm_Betonintegrationen() - start.integrationen), benchmark::Counter::kAvgIterations);
}

void BM_Qm_Grenzzustand(benchmark::State& state) {
  Fall f = Make_Fall(static_cast<int>(state.range(0)));
  const Zaehlung start;
  for (auto _ : state) {
    double lambda, ea, eb;
    benchmark::DoNotOptimize(Calc_Qm_Grenzzustand(&f.q, nullptr, nullptr, 0, f.N, f.M, 0, &lambda, &ea, &eb));
  }
  Report(state, start);
}
BENCHMARK(BM_Qm_Grenzzustand)->DenseRange(0, 2);

void BM_Qm_Dehnungszustand(benchmark::State& state) {
  Fall f = Make_Fall(static_cast<int>(state.range(0)));
  // Empties the layer list in q, as the steel is passed through f.As and f.z here.
  f.q.nAs = 0;
  const Zaehlung start;
  for (auto _ : state) {
    double ea, eb;
    benchmark::DoNotOptimize(Calc_Qm_Dehnungszustand(&f.q, f.As, f.z, 2, f.N, f.M, 0, &ea, &eb));
  }
  Report(state, start);
}
BENCHMARK(BM_Qm_Dehnungszustand)->DenseRange(0, 2);

void BM_Qm_Bemessung(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const int layout = static_cast<int>(state.range(1));
  Fall f = Make_Fall(which);
  f.q.nAs = 0;
  const Zaehlung start;
  Qm_Zusatzstaebe bars;
  for (auto _ : state) {
    Qm_Ergebnis e;
    // q is reused by every iteration, so the status is cleared to start each design alike.
    f.q.Status = 0;
    benchmark::DoNotOptimize(Calc_Qm_Bemessung(&f.q, f.N, f.M, 0.0, layout, &e, bars));
  }
  Report(state, start);
}
// Pairs are section and layout; the circle runs with layout 3 only.
BENCHMARK(BM_Qm_Bemessung)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Args({2, 3});

}  // namespace
