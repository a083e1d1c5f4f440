// Concrete section design run: one column point (30 x 40 cm under N and M,
// with shear) and one wall point (20 cm, in-plane forces, two directions)
// through Run_Calc_15, the way the check driver runs them for every wall
// point and load combination. The counter "engine_calls" is the number of
// resultant evaluations of the section engine per run.
#include <benchmark/benchmark.h>

#include "codes/ec2.h"
#include "concrete/checks/btn015_lauf.h"
#include "concrete/section/qm.h"

namespace {

using namespace kuvo;

// C30/37 and B500 after EN 1992-1-1 with the recommended values.
void Material(Btn015_Eingabe* e) {
  Make_StahlBeton_Struct(&e->Material, 1, 2);
  StahlBeton_Struct& m = e->Material;
  m.Norm_Neu = 1;
  m.EC2_NA = 1;
  Init_NAD_EC2_Params_Norm(4, m.NAD_EC2);
  m.gamma_c = 1.5;
  m.gamma_s = 1.15;
  m.Beton[0].Guete = 9;
  m.Beton[0].Rohdichte = 2400.0;
  m.Beton[0].alpha_cc = 0.85;
  m.Stahl[0].Guete = m.Stahl[1].Guete = 4;
}

void Freigeben(Btn015_Eingabe* e) {
  Init0_Last15_Struct(&e->Lasten);
  Init0_Result15_Struct(&e->Ergebnis.Result15_Speicher);
  Free_StahlBeton_Struct(&e->Material);
}

void Messe(benchmark::State& state, Btn015_Eingabe& e, void (*fuellen)(Btn015_Eingabe*)) {
  const long vorher = Get_Qm_Resultantenaufrufe();
  long laeufe = 0;
  for (auto _ : state) {
    fuellen(&e);
    if (Run_Calc_15(&e, nullptr) != 0) state.SkipWithError("Bemessung fehlgeschlagen");
    ++laeufe;
  }
  if (laeufe > 0)
    state.counters["engine_calls"] = static_cast<double>(Get_Qm_Resultantenaufrufe() - vorher) / laeufe;
}

void Stuetze_Lasten(Btn015_Eingabe* e) {
  Alloc_Last15_Speicher(&e->Lasten.Last15_Eintraege, 1);
  Alloc_Result15_Speicher(&e->Ergebnis.Result15_Speicher, 1);
  e->Lasten.Anzahl_Last15 = 1;
  double* w = e->Lasten.Last15_Eintraege[0].Wert;
  w[0] = 1.0;
  w[1] = -800.0;
  w[2] = 90.0;
  w[7] = 120.0;
}

void BM_Stuetze(benchmark::State& state) {
  Btn015_Eingabe e;
  Material(&e);
  e.Querschnittstyp = 0;
  e.Hoehe = 40.0;
  e.Breite = 30.0;
  e.Flaeche = 0.12;
  e.Achsabstand_1 = e.Achsabstand_2 = 5.0;
  e.Optionen.Bemessungsart = 2;
  e.Optionen.Bewehrungsgrad_max = 8.0;
  e.Optionen.Bewehrungsgrad_max_Prozent = 1;
  e.Optionen.Schubbemessung = 1;
  e.Optionen.Schub_Stahlguete = 4;
  Messe(state, e, Stuetze_Lasten);
  Freigeben(&e);
}
BENCHMARK(BM_Stuetze);

void Wand_Lasten(Btn015_Eingabe* e) {
  e->Lasten.Anzahl_Last15 = 0;
  Alloc_Last26_Speicher(&e->Lasten.Last26_Eintraege, 1);
  Alloc_Result15_Speicher(&e->Ergebnis.Result15_Speicher, 1);
  e->Lasten.Anzahl_Last26 = 1;
  double* w = e->Lasten.Last26_Eintraege[0].Wert;
  w[0] = 1.0;
  w[4] = 150.0;
  w[5] = -400.0;
  w[6] = 120.0;
}

void BM_Wandpunkt(benchmark::State& state) {
  Btn015_Eingabe e;
  Material(&e);
  e.Querschnittstyp = 6;
  e.Hoehe = 20.0;
  e.Breite = 100.0;
  e.Flaeche = 0.2;
  e.Achsabstand_1 = e.Achsabstand_2 = e.Achsabstand_3 = e.Achsabstand_4 = 4.0;
  e.Bewehrungswinkel_2 = 90.0;
  e.Transformationsverfahren = 2;
  e.Optionen.Bemessungsart = 3;
  e.Optionen.Bewehrungsgrad_max = 4.0;
  e.Optionen.Bewehrungsgrad_max_Prozent = 1;
  Messe(state, e, Wand_Lasten);
  Freigeben(&e);
}
BENCHMARK(BM_Wandpunkt);

}  // namespace
