// The concrete check driver as the wall types call it: one wall point under
// in-plane forces (ultimate design, code 41, then the crack check, code 42)
// and one slender column (code 41, designed twice), each through
// Calc_Btn015_Nachweis under the concrete application, with the data set
// built from the option records on every call. A calculation makes one such
// call per wall point and load combination.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "codes/nad.h"
#include "concrete/checks/btn015.h"
#include "concrete/materials/fwbemop.h"
#include "concrete/materials/stbemop.h"

namespace {

using namespace kuvo;

struct Anwendung {
  Anwendung() { setenv("JZT_APPLICATION", "851", 1); }
  ~Anwendung() { unsetenv("JZT_APPLICATION"); }
};

void BM_Nachweis_Wandpunkt(benchmark::State& state) {
  Anwendung a;
  BemeOps_Modul modul;  // the option library's initial switches
  Faltwerk_BemeOps* fw = Make_Faltwerk_BemeOps(modul);
  Btn015_Bauteil wand;
  Init0_Btn015_Bauteil(&wand);
  wand.Elementart = 8;
  wand.Querschnittsform = -1;
  wand.Abmessung[0] = 20.0;
  wand.Abmessung[1] = 100.0;
  wand.Optionen = fw;
  wand.Annex = Get_NAD_EC2_Params();
  Nachweis_Lastfall lf[kNachweis_Lastfaelle];
  Init0_Nachweis_Lastfaelle(lf);
  lf[0].Wert[0] = 100.0;
  lf[0].Wert[1] = -200.0;
  lf[0].Wert[2] = 50.0;
  const int code = static_cast<int>(state.range(0));
  Btn015_Ergebnis r;
  for (auto _ : state) {
    Btn015_Lauf lauf;  // one record per check, as the wall types make it
    if (Calc_Btn015_Nachweis(lauf, 1, code, 0, &wand, 1, lf, &r) != 0) state.SkipWithError("Nachweis fehlgeschlagen");
    benchmark::DoNotOptimize(r.As_Summe);
  }
  Free_Faltwerk_BemeOps(fw);
}

void BM_Nachweis_Stuetze(benchmark::State& state) {
  Anwendung a;
  Stab_BemeOps* st = Make_Stab_BemeOps();
  st->Kriechzahl_EC2 = 2.2;
  Btn015_Bauteil stuetze;
  Init0_Btn015_Bauteil(&stuetze);
  stuetze.Elementart = 8;
  stuetze.Querschnittsform = 1;
  stuetze.Abmessung[0] = 30.0;
  stuetze.Abmessung[1] = 30.0;
  stuetze.l0 = stuetze.l = 3.0;
  stuetze.Optionen = st;
  stuetze.Annex = Get_NAD_EC2_Params();
  Nachweis_Lastfall lf[kNachweis_Lastfaelle];
  Init0_Nachweis_Lastfaelle(lf);
  lf[0].Wert[0] = -1500.0;
  Btn015_Ergebnis r;
  for (auto _ : state) {
    Btn015_Lauf lauf;
    if (Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r) != 0) state.SkipWithError("Nachweis fehlgeschlagen");
    benchmark::DoNotOptimize(r.As_Summe);
  }
  Free_Stab_BemeOps(st);
}

}  // namespace

BENCHMARK(BM_Nachweis_Wandpunkt)->Arg(41)->Arg(42);
BENCHMARK(BM_Nachweis_Stuetze);
