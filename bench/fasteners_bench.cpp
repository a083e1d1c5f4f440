// The connection calculation as the wall modules call it: one call per
// timber wall, side and member case. A mix of connections (nails in timber
// and in OSB, a staple, a wood screw through a steel plate, a bolt, all in
// DIN 1052 and EN 1995-1-1, simplified and exact); the time per call is
// reported as "us_per_call".
#include <benchmark/benchmark.h>

#include <vector>

#include "codes/ec5.h"
#include "codes/nad.h"
#include "timber/fasteners/vm_berechnung.h"

namespace {

using namespace kuvo;
using namespace kuvo::timber;

VM_Verbindung Grund(int typ, double d, double l) {
  VM_Verbindung vm{};
  vm.Typ = typ;
  vm.n = 4;
  vm.d = d;
  vm.dk = 2.2 * d;
  vm.l = vm.l_ef = l;
  vm.Material1 = vm.Material2 = HMT_Nadelholz;
  vm.Guete1 = vm.Guete2 = 5;
  vm.t1 = vm.t2 = 60.0;
  vm.Nkl1 = vm.Nkl2 = 1;
  vm.Kled = 2;
  vm.fu = 600.0;
  vm.Schnittigkeit = 1;
  vm.gamma_M1 = vm.gamma_M2 = 1.3;
  vm.gamma_Ms = 1.1;
  vm.d_Scheibe = -1.0;
  vm.kmod_Berechnen = 1;
  vm.Seilwirkung = 1;
  vm.Einschraubwinkel = 90.0;
  vm.Klammerwinkel1 = vm.Klammerwinkel2 = 90.0;
  vm.Holzfeuchte = 12.0;
  vm.Zulassung = 1;
  return vm;
}

// Member 1 of another material and thickness.
VM_Verbindung Seite1(VM_Verbindung vm, int material, double t1) {
  vm.Material1 = static_cast<std::int8_t>(material);
  vm.Guete1 = 0;
  vm.t1 = t1;
  return vm;
}

std::vector<VM_Verbindung> Mischung() {
  std::vector<VM_Verbindung> grund;
  grund.push_back(Grund(VMT_Nagel, 4.2, 100.0));
  grund.push_back(Seite1(Grund(VMT_Nagel, 2.8, 60.0), HMT_OSB, 15.0));
  VM_Verbindung klammer = Grund(VMT_Klammer, 1.8, 60.0);
  klammer.dk = 12.0;
  klammer.fu = 800.0;
  klammer.Geharzt = 1;
  klammer.t1 = 30.0;
  grund.push_back(klammer);
  VM_Verbindung schraube = Seite1(Grund(5, 8.0, 120.0), HMT_Stahlblech, 5.0);
  schraube.d1 = 5.6;
  grund.push_back(schraube);
  VM_Verbindung bolzen = Grund(VMT_Bolzen, 12.0, 140.0);
  bolzen.Stahlguete = -1;
  bolzen.fu = 400.0;
  bolzen.d_Scheibe = 44.0;
  bolzen.t1 = bolzen.t2 = 80.0;
  grund.push_back(bolzen);
  std::vector<VM_Verbindung> v;
  for (int verfahren : {0, 1, 2}) {
    for (VM_Verbindung vm : grund) {
      vm.Verfahren = static_cast<std::int8_t>(verfahren);
      v.push_back(vm);
    }
  }
  return v;
}

void Verbindungen(benchmark::State& state) {
  static NAD_EC5_Params ec5;
  Init_NAD_EC5_Params(&ec5);
  ec5.Variant = 1;
  const Holz_Regeln regeln(state.range(0) != 0 ? &ec5 : nullptr);
  const std::vector<VM_Verbindung> mischung = Mischung();
  VM_Ergebnis erg{};
  double abgelehnt = 0.0;  // connections that end with an error code
  for (const VM_Verbindung& vm : mischung)
    if (Calc_VM_Verbindung(regeln, vm, &erg) != 0) abgelehnt += 1.0;
  state.counters["refused_of_mix"] = abgelehnt;
  state.counters["mix"] = static_cast<double>(mischung.size());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Calc_VM_Verbindung(regeln, mischung[i], &erg));
    benchmark::ClobberMemory();
    if (++i == mischung.size()) i = 0;
  }
  state.counters["us_per_call"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1e-6,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Verbindungen)->Arg(0)->Arg(1)->ArgName("EC");

}  // namespace
