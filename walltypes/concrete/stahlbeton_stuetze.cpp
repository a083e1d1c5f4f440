// Design of a reinforced-concrete pendulum column: the axial force with the
// imperfection eccentricity of EN 1992-1-1 5.2, designed by the concrete
// check driver; the largest total reinforcement of all calls is the result,
// the design situations and the crack check keep their own values.
#include <algorithm>
#include <cmath>

#include "concrete/materials/stbemop.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"

namespace kuvo {

namespace {

// The column's work records of the driver (process state of the
// calculation, which checks one column at a time).
struct Stuetze_Arbeitssatz {
  Btn015_Bauteil Bauteil;
  Nachweis_Lastfall Lastfaelle[kNachweis_Lastfaelle];
  Btn015_Ergebnis Ergebnis;
  Stab_BemeOps Optionen;
};
Stuetze_Arbeitssatz& Arbeitssatz() {
  // Process state: the calculation checks one column at a time.
  static Stuetze_Arbeitssatz s;
  return s;
}

}  // namespace

double Stahlbetonstuetze_theta_i(double h_m) {
  // EN 1992-1-1 (5.1): θi = θ0·αh, θ0 = 1/200, αh = 2/√l with αh ≤ 1.
  return 1.0 / std::max(200.0, 100.0 * std::sqrt(h_m));
}

double Stahlbetonstuetze_ei(double h_m) {
  // EN 1992-1-1 (5.2): ei = θi·l0/2 with l0 = h (pendulum column).
  return Stahlbetonstuetze_theta_i(h_m) * h_m / 2.0;
}

void Stahlbetonstuetze_Auswerten(Stahlbetonstuetze_Result& r, bool riss, int antwort, const Btn015_Ergebnis& e,
                                 const double basic[2], double F) {
  bool gesetzt = false;
  if (antwort != 0 || e.As_1 < -0.1 || e.As_2 < -0.1) {
    r.Zustand = 1;
    r.As_end = -1.0;
    gesetzt = true;
  } else if (r.Zustand == 0) {
    const double As = std::max(basic[0], e.As_1) + std::max(basic[1], e.As_2);
    if (As > r.As_end) {
      r.As_end = As;
      gesetzt = true;
    }
  }
  if (riss) {
    r.As_riss = r.As_end;
    if (gesetzt) r.Nd_riss = -F;
  } else {
    r.As_bem = r.As_end;
    if (gesetzt) r.Nd_bem = -F;
  }
  r.Status |= static_cast<int32_t>(e.Flags);
}

void Check_Stahlbetonstuetze(const Stahlbeton_Daten& rec, double h, int k, double F, Stahlbetonstuetze_Result* res,
                             const Nachweis_Kontext& kontext, Btn015_Treiber treiber) {
  if (res == nullptr) return;
  if (!(h > 0.0)) return;  // no storey height: no design
  Stahlbeton_Daten geprueft = rec;
  if (Check_Stahlbeton_Eingabe(geprueft, 1, 0, nullptr) != 0) return;
  if (k < 0) {
    *res = Stahlbetonstuetze_Result{};
    res->Zustand = 0;
    return;
  }
  const Sb_Aufruf a = Sb_Aufruf_vorbereiten(k, kontext.EC2);
  const bool riss = a.Riss;

  Stuetze_Arbeitssatz& s = Arbeitssatz();
  s.Optionen = Stahlbeton_Stuetzenoptionen(geprueft);
  Init0_Btn015_Bauteil(&s.Bauteil);
  Init0_Nachweis_Lastfaelle(s.Lastfaelle);
  Btn015_Bauteil& b = s.Bauteil;
  const bool kreis = geprueft.Stuetze_Form == 1;
  // Given reinforcement per face: the basic reinforcement in the design, the
  // design's result in the crack check; a circle holds it all in face 2.
  const double gesamt = riss ? res->As_bem : geprueft.Stuetze_Grundbewehrung;
  const double basic[2] = {kreis ? 0.0 : 0.5 * gesamt, kreis ? gesamt : 0.5 * gesamt};
  b.Elementart = 8;
  b.Querschnittsform = kreis ? 4 : 1;
  b.Abmessung[0] = geprueft.Stuetze_d;
  b.Abmessung[1] = kreis ? 0.0 : geprueft.Stuetze_b;
  b.Optionen = &s.Optionen;
  b.Annex = a.Annex;
  b.As_vorh[0] = basic[0];
  b.As_vorh[1] = basic[1];
  b.As_Wert_5 = 0.0;
  s.Optionen.Grundbewehrung[0] = basic[0];
  s.Optionen.Grundbewehrung[1] = basic[1];
  // The axis distance holds for both faces: the data set of the design run
  // takes the first distance for the top layer and the third for the bottom
  // layer of direction 1 (the second and fourth for direction 2), so all
  // four carry it; a zero there would put the second face's bars on the edge.
  for (double& a : s.Optionen.Randabstand) a = geprueft.Stuetze_Achsabstand;
  b.l0 = b.l = h;
  b.ei = Stahlbetonstuetze_ei(h);
  s.Lastfaelle[0].Wert[0] = -F;  // N, compression negative

  Init0_Btn015_Ergebnis(&s.Ergebnis);
  Btn015_Lauf lauf;  // the working state of this one check
  lauf.BOP = Stahlbeton_BOP();
  const int antwort = treiber(lauf, 0, a.Modus, a.Situation, &b, 1, s.Lastfaelle, &s.Ergebnis);
  Stahlbeton_BOP() = lauf.BOP;
  Stahlbetonstuetze_Auswerten(*res, riss, antwort, s.Ergebnis, basic, F);
}

}  // namespace kuvo
