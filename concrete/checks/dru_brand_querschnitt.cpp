// The hot cross-section: stress-strain lines with the temperature-reduced
// design values, the material laws of a section, the reinforcement areas of
// its steel groups and the reinforcement design for one force vector.
#include <cmath>
#include <cstring>

#include "concrete/checks/dru_brand.h"
#include "concrete/materials/stbmat.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// Built-in line names by grade index.
constexpr const char* kBetonNamen[20] = {"B15",    "B25",    "B35",    "B45",    "B55",    "C12/15", "C16/20",
                                         "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60",
                                         "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
constexpr const char* kStahlNamen[5] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 SA", "BSt 500 SB"};

// Slots of the parameter block of a line.
enum { kBetaD, kBetaZ, kEpsD, kEpsZ, kEpsu, kEpsV, kExponent, kSteigung, kP8, kP9 };

// Only the top byte is replaced, so the material class in the low bits survives: typ 0x01000002
// with gesetz 5 becomes 0x05000002. A gesetz above 255 is cut to its low 8 bits.
std::uint32_t Mit_Gesetz(std::uint32_t typ, int gesetz) {
  return (typ & 0x00FFFFFFu) | (static_cast<std::uint32_t>(gesetz & 0xFF) << 24);
}

// The class sits in the low 14 bits. The code below treats 0 and 1 as concrete and 2 as
// reinforcement.
int Materialklasse(const Spannungsdehnungslinie* l) { return static_cast<int>(l->typ & 0x3FFF); }

// Setting the areas and scaling them both count groups with this test, which keeps index k of the
// area array on the same group in both loops.
bool Ist_Bewehrung(const Querschnittsgruppe* g) {
  return g != nullptr && g->linie != nullptr && Materialklasse(g->linie) == 2;
}

// Reinforcement design in fire: accidental situation (γ = 1.0), first try
// with 1 % of the concrete area, at most 10 times the concrete area.
constexpr double kGamma_Brand = 1.0;
constexpr double kErster_Versuch_Prozent = 1.0;
constexpr double kObergrenze = 10.0;
// Result block: solution factor, reinforcement factor, plane angle, neutral
// axis angle and the strains.
constexpr int kLoesungsfaktor = 6, kBewehrungsfaktor = 18, kWinkel_Ebene = 8, kWinkel_Nulllinie = 9;
constexpr int kDehnungen[] = {12, 14, 15, 16, 17};

}  // namespace

// Works on a copy of a standard line, so the built-in line keeps its values. A grade outside 0 to
// 19 starts from B35 and is then overwritten with the arguments; null comes back when no copy
// could be made.
Spannungsdehnungslinie* Make_BTN_Betonlinie(int norm_neu, int guete, double fc, double epsD, double epsu,
                                            double epsV, double exponent, double p8, double p9, int gesetz) {
  const char* name = guete >= 0 && guete < 20 ? kBetonNamen[guete] : "B35";
  Spannungsdehnungslinie* l = Copy_BTN_Spannungsdehnungslinie(Get_Standard_Spannungsdehnungslinie(name));
  if (l == nullptr) return nullptr;
  double* p = l->p;
  // Grades 0 to 4 under the old code keep the strength and strains of the standard line, and the
  // arguments for them are ignored. With norm_neu set, the same grades take the arguments.
  const bool alt = guete >= 0 && guete < 5 && norm_neu == 0;
  if (!alt) {
    p[kBetaD] = 1000.0 * fc;
    p[kEpsD] = epsD;
    p[kEpsu] = epsu;
    p[kEpsV] = epsV;
    p[kExponent] = exponent;
    if (!(guete >= 0 && guete < 20)) {
      p[kP8] = p8;
      p[kP9] = p9;
    }
  }
  // Concrete carries no tension here, whichever way the compression side was filled.
  p[kBetaZ] = 0.0;
  p[kEpsZ] = 0.0;
  p[kSteigung] = 0.0;
  if (guete >= 0 && guete < 20) p[kP8] = p[kP9] = 0.0;
  l->typ = Mit_Gesetz(l->typ, gesetz);
  return l;
}

// Grades 0 to 2 under the old code keep the standard line and change only their law; grades 3 and
// 4 take the bilinear values under either code. An unknown grade starts from BSt 500 S. Es must
// not be zero, since the yield strain is divided by it.
Spannungsdehnungslinie* Make_BTN_Stahllinie(int norm_neu, int guete, double fy, double ft, double epsu,
                                            double epsV, double Es, int gesetz) {
  const bool eingebaut = guete >= 0 && guete < 5;
  Spannungsdehnungslinie* l =
      Copy_BTN_Spannungsdehnungslinie(Get_Standard_Spannungsdehnungslinie(eingebaut ? kStahlNamen[guete] : "BSt 500 S"));
  if (l == nullptr) return nullptr;
  double* p = l->p;
  if (!(guete >= 0 && guete < 3 && norm_neu == 0)) {
    // Bilinear law with hardening: yield at ±F/Es, slope (ft - fy)/(ε_u - ε_y).
    const double F = 1000.0 * fy;
    p[kBetaD] = p[kBetaZ] = F;
    // With fy = 500 and Es = 200000, F is 500000 and the yield strain 2.5, so strains are in per
    // mille and epsu has to be given in the same unit.
    p[kEpsZ] = F / Es;
    p[kEpsD] = -F / Es;
    p[kEpsu] = epsu;
    const double nenner = epsu - F / Es;
    // For fy = 500, ft = 525, epsu = 25 and a yield strain of 2.5 the slope is 25000 / 22.5 =
    // 1111.1. If epsu equals the yield strain there is no hardening branch, and the slope is 0
    // instead of a division by zero.
    p[kSteigung] = nenner != 0.0 ? 1000.0 * (ft - fy) / nenner : 0.0;
    if (eingebaut) p[kExponent] = 1.0;
    else p[kEpsV] = epsV;
  }
  l->typ = Mit_Gesetz(l->typ, gesetz);
  return l;
}

// Changes the groups of q in place. Groups without a line, of another class, or without a matching
// material in s keep their law and parameters.
void Set_BTN_Materialgesetze(const StahlBeton_Struct* s, BTN_Querschnitt* q, int beton_gesetz, int stahl_gesetz) {
  if (s == nullptr || q == nullptr) return;
  int k = 0;  // steel groups so far
  const int ng = Get_BTN_Anzahl_Querschnittsgruppen(q);
  for (int i = 0; i < ng; ++i) {
    Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    if (g == nullptr || g->linie == nullptr) continue;
    const int klasse = Materialklasse(g->linie);
    if (klasse == 0 || klasse == 1) {
      if (s->Anzahl_Beton <= 0 || s->Beton == nullptr) continue;
      // Every concrete group gets the first concrete of the record, however many the record holds.
      const StahlBeton_Beton& b = s->Beton[0];
      // The present parameters are read first because the whole block is written back; slots not
      // assigned below, such as kEpsV, kP8 and kP9, thus keep their values.
      BTN_Linienparameter w = Get_BTN_Spannungsdehnungsparameter(g);
      w.p[kBetaD] = 1000.0 * b.fcd;
      w.p[kBetaZ] = 0.0;
      w.p[kEpsD] = b.eps_c2;
      w.p[kEpsZ] = 0.0;
      w.p[kEpsu] = b.eps_cu2;
      w.p[kExponent] = b.n_Exponent;
      Set_BTN_Spannungsdehnungsparameter(g, w.p);
      g->linie->typ = Mit_Gesetz(g->linie->typ, beton_gesetz);
    } else if (klasse == 2) {
      if (s->Anzahl_Stahl <= 0 || s->Stahl == nullptr) continue;
      // Steel groups take the steels in order, and surplus groups repeat the last one: three
      // groups with two steels use 0, 1, 1.
      const StahlBeton_Stahl& t = s->Stahl[k < s->Anzahl_Stahl ? k : s->Anzahl_Stahl - 1];
      ++k;
      BTN_Linienparameter w = Get_BTN_Spannungsdehnungsparameter(g);
      // Law 5 reads the slots differently: separate yield and tensile strengths, and the modulus
      // Es in the slope slot. The other laws get a symmetric yield stress with a horizontal
      // branch.
      if (stahl_gesetz == 5) {
        w.p[kBetaD] = 1000.0 * t.fyd;
        w.p[kBetaZ] = 1000.0 * t.ftd;
        w.p[kEpsD] = 20.0;
        w.p[kEpsZ] = t.eps_yd;
        w.p[kEpsu] = t.eps_uk;
        w.p[kExponent] = 1000.0 * t.Stahl_Wert_2;
        w.p[kSteigung] = t.Es;
      } else {
        const double F = 1000.0 * t.fyd;
        w.p[kBetaD] = w.p[kBetaZ] = F;
        w.p[kEpsD] = t.Es > 0.0 ? -F / t.Es : 0.0;
        w.p[kEpsZ] = t.Es > 0.0 ? F / t.Es : 0.0;
        w.p[kEpsu] = t.eps_uk;
        w.p[kExponent] = 1.0;
        w.p[kSteigung] = 0.0;
      }
      Set_BTN_Spannungsdehnungsparameter(g, w.p);
      g->linie->typ = Mit_Gesetz(g->linie->typ, stahl_gesetz);
    }
  }
}

// The array needs one entry per steel group, in the order of the groups in q; concrete groups use
// up no entry.
void Set_BTN_Bewehrungsflaechen(const double* flaechen, BTN_Querschnitt* q) {
  if (flaechen == nullptr || q == nullptr) return;
  int k = 0;
  BTN_Gruppenfaktor vorher = {1, 1.0};
  const int ng = Get_BTN_Anzahl_Querschnittsgruppen(q);
  for (int i = 0; i < ng; ++i) {
    Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    if (!Ist_Bewehrung(g)) continue;
    const double a = flaechen[k++];
    // A steel group that fits none of the cases below inherits the factor of the steel group
    // before it, or {1, 1.0} if it is the first.
    BTN_Gruppenfaktor f = vorher;
    if (a < 0.0001) {
      f = {0, 0.0};
    } else if (g->kind == 0 && Get_BTN_Anzahl_Querschnittspunkte(g) > 0) {
      // The group's total area is shared equally among its points: 12 on 4 points gives 3 each.
      // Line groups below divide by their number of lines in the same way.
      f = {1, a / Get_BTN_Anzahl_Querschnittspunkte(g)};
    } else if (g->kind == 3 && Get_BTN_Anzahl_Querschnittslinien(g) > 0) {
      f = {1, a / Get_BTN_Anzahl_Querschnittslinien(g)};
    }
    Set_BTN_Gruppe_Faktor(g, &f);
    vorher = f;
  }
}

// Returns 0 when designed, 3 without a solution, 5 without load, 6 for missing input or a failed
// calculation and 7 when only part of the load is carried. The areas are scaled only with 0.
int Bemesse_BTN_Bewehrung(double* flaechen, BTN_Querschnitt* q, double N, double My, double Mz,
                          BTN_Modusergebnis* ergebnis) {
  if (ergebnis == nullptr) return 6;
  if (std::fabs(N) < 0.001 && std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) {
    ergebnis->v[kWinkel_Ebene] = ergebnis->v[kWinkel_Nulllinie] = 0.0;
    for (int i : kDehnungen) ergebnis->v[i] = 0.0;
    return 5;
  }
  if (q == nullptr || flaechen == nullptr) return 6;
  // Has to come before the calculation, because the reinforcement factor found there multiplies
  // these starting areas.
  Set_BTN_Bewehrungsflaechen(flaechen, q);
  // The moments refer to the section's origin.
  const BTN_Modusvorgabe vorgabe = {{N, My, Mz, kGamma_Brand, kErster_Versuch_Prozent, kObergrenze}};
  if (!Calc_BTN_Querschnitt_Modus(q, false, 4, &vorgabe, ergebnis)) return 6;
  const double loesung = ergebnis->v[kLoesungsfaktor];
  if (loesung < 1e-8) return 3;
  // The solution factor is the share of the load reached: 0.6 ends with 7, while 0.997 still
  // passes as the full load.
  if (loesung < 0.995) return 7;
  const double faktor = ergebnis->v[kBewehrungsfaktor];
  int k = 0;
  const int ng = Get_BTN_Anzahl_Querschnittsgruppen(q);
  for (int i = 0; i < ng; ++i) {
    // One common factor keeps the ratio between the groups: 4 and 2 with factor 1.5 become 6 and
    // 3.
    if (Ist_Bewehrung(Get_BTN_Querschnittsgruppe(q, i))) flaechen[k++] *= faktor;
  }
  return 0;
}

void Init0_Auswertepunkte(int n, Auswertepunkt* punkte) {
  if (punkte == nullptr) return;
  for (int i = 0; i < n; ++i) punkte[i] = Auswertepunkt{0, 0.0, 0.0, 0.0};
}

}  // namespace kuvo
