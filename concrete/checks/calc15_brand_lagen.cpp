// Load cases, layers and bars of the fire stages of a section design run.
#include <algorithm>
#include <cmath>

#include "concrete/checks/calc15_brand_intern.h"
#include "concrete/checks/calc15_regeln.h"

namespace kuvo {

namespace {

// Turns a load case into input for the section engine: which cases count, which layer pair and
// concrete strain limit apply, and where the bars lie. Set_Fall_Lagen must run before
// Set_Qm_Staebe, which reads the ordinates left in Qm; circles use the ring radii already there.
constexpr double kNull = 0.001;
constexpr double kCm = 0.01;
constexpr double kCm2_m2 = 1.0e-4;
constexpr int kKreisstaebe = 32;

bool Eurocode(const StahlBeton_Struct& s) { return s.EC2_NA != 0 || s.EC2_NA_2 != 0; }
bool Nationale_Regeln(const StahlBeton_Struct& s) {
  return !Eurocode(s) || (s.NAD_EC2 != nullptr && s.NAD_EC2->Variant != 0);
}

}  // namespace

int Get_Heiss_Faelle(const Btn015_Eingabe& e, const Lasten15_Kopf& liste, int n) {
  const int anzahl = liste.Last15_Eintraege != nullptr ? std::max(liste.Anzahl_Last15, 0) : 0;
  // Compared by address: a separate hot load list counts in full, even if its contents equal the
  // general list.
  if (&liste != &e.Lasten || e.Material.Norm_Neu == 0) return anzahl;
  const Nachweis15_Optionen& o = e.Optionen;
  const int art = o.Mindestbewehrung > kNull ? static_cast<int>(o.Mindestbewehrung) : 0;
  const bool robust = (art == 1 || art == 2) && o.Bewehrungsart != 4 && Nationale_Regeln(e.Material);
  // With 10 entries and n = 2, cases 0 to 7 remain.
  return robust ? std::max(anzahl - n, 0) : anzahl;
}

int Get_Fall_Lagenversatz(const Btn015_Eingabe& e, int i, int m, int n) {
  const int typ = e.Querschnittstyp;
  if (n != 4 || typ < 5 || typ > 7 || m < 1) return 0;
  // For m = 8 and n = 4, cases 0 to 3 of a block take layers 0 and 1, cases 4 to 7 layers 2 and 3.
  return i % m >= m / (n / 2) ? 2 : 0;
}

void Set_Fall_Lagen(const Btn015_Eingabe& e, Qm& q, int lage0) {
  if (e.Querschnittstyp == 3) return;  // the rings keep their radii
  const double oben = lage0 == 0 ? e.Achsabstand_1 : e.Achsabstand_3;
  const double unten = lage0 == 0 ? e.Achsabstand_2 : e.Achsabstand_4;
  q.zAsOben = oben * kCm;
  q.zAsUnten = (e.Hoehe - unten) * kCm;
}

double Get_Fall_Grenzdehnung(const Btn015_Eingabe& e, double N, double M, double gespeichert) {
  const StahlBeton_Struct& s = e.Material;
  if (s.Norm_Neu == 0 || s.Oenorm != 0 || !Nationale_Regeln(s)) return gespeichert;
  // Hoehe is the radius of a circle, hence the doubling.
  const double tiefe = e.Querschnittstyp == 3 ? 2.0 * e.Hoehe : e.Hoehe;
  return Get_Zentrisch_Grenzdehnung_15(N, M, tiefe, gespeichert);
}

void Set_Qm_Staebe(const Btn015_Eingabe& e, const Qm& q, const double* As_cm2, Qm_Staebe* st) {
  st->n = 0;
  if (e.Querschnittstyp != 3) {
    st->As[0] = As_cm2[0] * kCm2_m2;
    // Area 0 belongs to the bottom layer, though the bottom axis distance is Achsabstand_2 or _4.
    st->z[0] = q.zAsUnten;
    st->As[1] = As_cm2[1] * kCm2_m2;
    st->z[1] = q.zAsOben;
    st->n = 2;
    return;
  }
  const double winkel = 8.0 * std::atan(1.0) / kKreisstaebe;
  const double radien[2] = {q.rAsAussen, q.rAsInnen};
  for (int ring = 0; ring < 2; ++ring) {
    // An inner ring of 0.1 cm² or less adds no bars, so n is 32 instead of 64.
    if (radien[ring] <= 0.0 || (ring == 1 && As_cm2[1] * kCm2_m2 <= 0.00001)) continue;
    for (int k = 0; k < kKreisstaebe; ++k) {
      st->As[st->n] = As_cm2[ring] * kCm2_m2 / kKreisstaebe;
      st->z[st->n] = q.zBezug + radien[ring] * std::sin(k * winkel);
      ++st->n;
    }
  }
}

}  // namespace kuvo
