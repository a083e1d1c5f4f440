// Shear and torsion stage of a section design run, and the angle functions
// of the plate cases.
#include <algorithm>
#include <cmath>
#include <vector>

#include "concrete/checks/btn015_lauf.h"
#include "concrete/checks/btn015_trafo.h"
#include "concrete/checks/calc15.h"
#include "concrete/checks/calc15_intern.h"
#include "concrete/checks/calc15_regeln.h"
#include "concrete/checks/ermued.h"
#include "concrete/checks/gzt_treiber.h"
#include "concrete/checks/schub.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {

double Pi() { return 4.0 * std::atan(1.0); }
double Rad(double grad) { return grad * Pi() / 180.0; }

}  // namespace

void Calc_Richtungskraft(double a, double b, double c, double* out, double alpha) {
  const double phi = Rad(alpha + 90.0);
  const double s = std::sin(phi), co = std::cos(phi);
  *out = a * s * s + b * co * co - c * std::sin(2.0 * phi);
}

void Calc_Richtungsanteil(double a, double theta1, double* out, double theta2) {
  const double c = std::cos(Rad(theta2 - theta1));
  *out = a * c * c;
}

void Calc_Winkelinterpolation(double a, double theta_a, double b, double theta_b, double* out, double theta) {
  const double d1 = Make_Winkel_Positiv(theta - theta_a);
  const double d2 = Make_Winkel_Positiv(theta_b - theta);
  const double summe = d1 + d2;
  *out = std::fabs(summe) <= kC15_Eps ? 0.0 : (a * d2 + b * d1) / summe;
}

double Get_Kreis_Zuganteil_15(double x_cm, double D_cm) {
  if (x_cm >= D_cm - 0.001) return 0.0;
  if (x_cm <= 0.001 || D_cm <= 0.0) return 1.0;
  return 1.0 - std::acos(1.0 - 2.0 * x_cm / D_cm) / Pi();
}

void Calc_Richtungsaufteilung(double F, double theta, double theta1, double theta2, double* out1, double* out2) {
  const double c1 = std::cos(Rad(theta - theta1));
  const double c2 = std::cos(Rad(theta2 - theta));
  const double D = std::pow(c1, 4) + std::pow(c2, 4);
  if (std::fabs(D) > kC15_Eps) {
    *out1 = F * c1 * c1 / D;
    *out2 = F * c2 * c2 / D;
  } else {
    *out1 = *out2 = F;
  }
}


}  // namespace kuvo

namespace kuvo {

namespace {

// Run extremes of the shear stage in the result block (Schub_Summe):
// 0 required stirrups (shear plus twice the torsion stirrups), 1 and 2 the
// longitudinal reinforcement of layers 1 and 2 with twice their torsion
// share, 3 the fatigue shear value, 4 the stirrups of the governing shear
// check, 5 the torsion stirrups, 6 the longitudinal torsion reinforcement
// of the section, 7 the largest shear force designed.
enum Summe { kBuegel = 0, kLaengs_1, kLaengs_2, kSchwing, kBuegel_massg, kTorsion, kTorsion_Laengs, kV_max };

bool Zwei_Richtungen_Haupt(const Calc15_Lauf& L) {
  // Plates and walls designed in the principal shear direction.
  return L.neu && L.e->Optionen.Schub_Plattenoption == 0 && (L.typ == 5 || L.typ == 7);
}

bool Pro_Richtung(const Calc15_Lauf& L) {
  return !L.neu || L.e->Optionen.Schub_Plattenoption != 0 || (L.typ != 5 && L.typ != 7);
}

const Last26* Basisfall(const Calc15_Lauf& L, int i) {
  const int b = i / L.m;
  const Lasten15_Kopf& k = L.e->Lasten;
  return k.Last26_Eintraege != nullptr && b < k.Anzahl_Last26 ? &k.Last26_Eintraege[b] : nullptr;
}

// Longitudinal reinforcement handed to the shear design (tension side).
double Laengsbewehrung(const Calc15_Lauf& L, int i, const double As_fall[2], const double As_min[2], double M,
                       double N) {
  const Nachweis15_Optionen& o = L.e->Optionen;
  const Result15& r = L.R(i);
  double As = 0.0;
  if (o.Schub_Wert_4 > kC15_Null) {
    if (M < -kC15_Null || M > kC15_Null) As = o.Schub_Wert_4;
    else if (N > kC15_Null) As = 0.5 * o.Schub_Wert_4;
  } else if (L.neu && r.eps_Stahl_max >= -kC15_Eps) {
    int zug;
    if (L.kreis) zug = 0;
    else if (M > kC15_Null) zug = 0;
    else if (M < -kC15_Null) zug = 1;
    else if (std::fabs(As_fall[0] - As_fall[1]) <= kC15_Null && (L.typ == 5 || L.typ == 7))
      zug = ((i / std::max(L.m / L.n, 1)) % 2 == 1) ? 1 : 0;
    else zug = As_fall[1] > As_fall[0] ? 1 : 0;
    As = std::max(As_fall[zug], As_min[zug]);
    // A section in tension all over hands both layers over.
    if (r.eps_Rand_1 >= 0.0) As += std::max(As_fall[1 - zug], As_min[1 - zug]);
  } else if (L.neu && L.norm_c) {
    As = std::max(As_fall[0], As_min[0]) + std::max(As_fall[1], As_min[1]);
  }
  return As < 0.005 ? 0.0 : As;
}

// Flags of the result record from the status word of the shear design.
void Setze_Schubflags(const Calc15_Lauf& L, Result15& r, int status) {
  struct Zeile { int bit, byte; std::uint8_t mask; };
  static constexpr Zeile kTabelle[] = {
      {0x2, 1, 0x40},     {0x4, 1, 0x80},     {0x8, 1, 0x10},     {0x10, 2, 0x01},    {0x20, 1, 0x20},
      {0x40, 2, 0x02},    {0x200, 4, 0x80},   {0x800, 3, 0x80},   {0x1000, 4, 0x04},  {0x2000, 4, 0x08},
      {0x4000, 4, 0x10},  {0x8000, 4, 0x20},  {0x10000, 4, 0x40}, {0x20000, 5, 0x01}, {0x40000, 5, 0x02},
      {0x80000, 5, 0x10},
  };
  for (const Zeile& z : kTabelle)
    if (status & z.bit) Setze(r, z.byte, z.mask);
  if ((status & 0x100) && L.neu) Setze(r, 3, 0x10);
  if ((status & 0x400) && !L.flaeche) Setze(r, 3, 0x01);
}

void Extrem(double& wert, double neu) {
  if (wert > -0.1) wert = std::max(wert, neu);
}

// One shear design of entry i; the results go into its record. Answers the
// status word, or -1 when the case was not designed. *As_verhaeltnis: the
// longitudinal tension reinforcement (cm²) on which the concrete carries
// VEd without stirrups (status 0x100), else 0.
int Design_Schub(Calc15_Lauf& L, int i, const Schub_Eingabe_15& s, double* As_verhaeltnis) {
  Btn015_Eingabe& e = *L.e;
  const Nachweis15_Optionen& o = e.Optionen;
  Result15& r = L.R(i);
  Schub_Torsion_Daten d;
  Init0_Schub15_Struct(&d);
  Fill_Schub15_Querschnitt(L, s, &d);
  d.d = s.d;
  d.z_zu_d = s.zd;
  d.xi = s.xd;
  d.A_brutto = e.Flaeche * 10000.0;
  d.I_brutto = e.Traegheitsmoment * 10000.0;
  // One slot, two meanings: the partial-safety codes take the longitudinal
  // tension reinforcement; DIN 1045 (7.88) the factor f of the service
  // forces, the case's safety factor (V and T times f/1.75).
  if (L.neu) d.A_sl = s.As_laengs;
  else d.lastfaktor = Get_Lastfall_Gamma_15(r.gamma);
  d.N = s.N;
  d.V = s.V;
  if (s.sigma_s_gesetzt) d.sigma_s = s.sigma_s;
  d.V_red = s.V;  // no reduction near supports in a section design
  d.T = s.T;
  d.material = &e.Material;
  Fill_Schub15_Optionen(L, &d);
  if (o.Schub_Option_8 == 0 && Bemessungs_Anwendungsnummer() == 242) d.z_zu_d = L.neu ? 0.9 : 0.875;
  const int status = Calc_Schub_Torsion(L.neu ? 1 : 0, &d);
  // Results of the case.
  r.Schub_Wert = (status & kSchub_Querkraft) ? 0.0 : std::max(d.a_sw[0], 0.0);
  r.Schub_Zweit = d.tau0[0] > 0.0 ? d.tau0[0] : 0.0;
  r.Schub_Grenze = d.limit > 0.0 ? d.limit : 0.0;
  r.Schub_Winkelwert = d.theta > 0.0 ? d.theta : 0.0;
  r.Schub_Erst = d.z;
  r.Schub_Begleit = (status & (kSchub_Torsion_Ohne | kSchub_Unmoeglich)) ? 0.0 : std::max(d.a_sl_T[0], 0.0);
  r.Schub_Begleit_2 = (status & (kSchub_Torsion_Ohne | kSchub_Unmoeglich)) ? 0.0 : std::max(d.A_sl_T[0], 0.0);
  r.Schub_Viert = d.sigma_or_strut;
  r.Schub_Ergebnis = std::fabs(s.V);
  if (L.typ == 6) {
    // σ1d and its limit σRd (N/mm²), read by the wall check.
    r.Scheibenschub = d.sigma_or_strut;
    r.Schub_Grenze = d.limit > 0.0 ? d.limit : 0.0;
  }
  r.Zaehlwert = r.Zaehlwert_Kopie = status;
  if (status & kSchub_Querkraft) {
    r.Schub_Wert = -1.0;
    r.Schub_Zweit = r.Schub_Viert = 0.0;
  }
  Setze_Schubflags(L, r, status);
  // EN 1992-1-1 6.2.2 (1): ρl = Asl/(bw·d), the record's ratio in per cent.
  *As_verhaeltnis = L.neu && (status & kSchub_Rho_Erhoeht) ? d.tau[0] * 0.01 * d.b_w * d.d : 0.0;
  return status;
}

// With the fatigue check on, the stress of the tension reinforcement under
// the case's forces and its layer areas goes into the shear record (ÖNORM B 4700 2.4.8.3 bounds cot θ by it). A failed
// evaluation leaves the record's start value.
void Stahlspannung_Fall(Calc15_Lauf& L, int i, Schub_Eingabe_15& s) {
  const Result15& r = L.R(i);
  const double* w = L.W(i);
  const double As[2] = {std::max(r.As[0], 0.0), std::max(r.As[1], 0.0)};
  double sigma = 0.0;
  if (Get_Schub_Stahlspannung_15(L.e, L.m, L.n, L.k0, As, w[1] + L.dN[i], w[2] + L.dM[i], &sigma) == 0) {
    s.sigma_s = sigma;
    s.sigma_s_gesetzt = true;
  }
}

// Section data and forces of a beam, column, circle or wall case.
bool Eingabe_Fall(Calc15_Lauf& L, int i, Schub_Eingabe_15& s) {
  const Btn015_Eingabe& e = *L.e;
  const Result15& r = L.R(i);
  const double* w = L.W(i);
  const int richtung = L.Richtung(i);
  s.oben = richtung == 0 ? e.Achsabstand_1 : e.Achsabstand_3;
  s.unten = richtung == 0 ? e.Achsabstand_2 : e.Achsabstand_4;
  s.d = r.d;
  s.zd = r.zd;
  s.xd = r.xd;
  s.h = L.D;
  s.T = w[8];
  const Last26* basis = Basisfall(L, i);
  if (L.kreis) {
    s.ri = e.Gurt_oben_Dicke;
    s.b = r.Sehne >= 0.001 ? r.Sehne : L.D - 2.0 * s.ri;
  } else {
    s.b = e.Breite;
  }
  s.V = w[7];
  if ((L.typ == 5 || L.typ == 7) && !L.neu)
    s.V = std::fabs(w[7]) > kC15_Null && basis != nullptr ? basis->Wert[16] : 0.0;
  if (L.typ != 6 && std::fabs(s.V) <= kC15_Null && std::fabs(s.T) <= kC15_Null) return false;
  s.N = w[1] + L.dN[i];
  s.M = w[2] + L.dM[i];
  if (L.typ == 6) {
    const double Nc = basis != nullptr ? basis->Wert[18] : w[1];
    if (Nc > -kC15_Null) return false;
    s.N = Nc;
    s.M = 0.0;
  } else if (L.typ == 5) {
    s.N = 0.0;
  }
  const double* As_min = L.e->Lagen_Mindestflaeche + L.k0;
  double As_fall[2] = {r.As[0], r.As[1]};
  if (L.kreis) {
    // Only the bars outside the compression segment count.
    const double f = std::max(r.eps_Rand_1, r.eps_Rand_2) < 0.001 ? 0.0 : Get_Kreis_Zuganteil_15(r.xd * r.d, L.D);
    As_fall[0] *= f;
    As_fall[1] *= f;
  }
  s.As_laengs = Laengsbewehrung(L, i, As_fall, As_min, s.M, s.N);
  return true;
}

// Plates and walls in the principal shear direction: one design of the
// base load case b from the areas of both directions.
bool Eingabe_Hauptrichtung(Calc15_Lauf& L, int b, Schub_Eingabe_15& s) {
  const Btn015_Eingabe& e = *L.e;
  const Last26* basis = Basisfall(L, b * L.m);
  if (basis == nullptr) return false;
  double As[4] = {};
  double zd[2] = {1.0, 1.0}, d[2] = {e.Hoehe, e.Hoehe}, produkt[2] = {kC15_Gross, kC15_Gross};
  const double* minimum = e.Lagen_Mindestflaeche;
  for (int k = 0; k < L.m; ++k) {
    const int i = b * L.m + k;
    const Result15& r = L.R(i);
    const int ri = L.Richtung(i);
    if (r.As[0] < -kC15_Null || r.As[1] < -kC15_Null) return false;
    for (int j = 0; j < 2; ++j) As[2 * ri + j] = std::max({As[2 * ri + j], r.As[j], minimum[2 * ri + j]});
    if (r.zd * r.d < produkt[ri]) {
      produkt[ri] = r.zd * r.d;
      zd[ri] = r.zd;
      d[ri] = r.d;
    }
  }
  const double theta = basis->Wert[17];
  const double t1 = e.Bewehrungswinkel_1, t2 = t1 + e.Bewehrungswinkel_2;
  double a = 0, c = 0;
  Calc_Richtungsanteil(As[0], t1, &a, theta);
  Calc_Richtungsanteil(As[2], t2, &c, theta);
  const double unten_As = a + c;
  Calc_Richtungsanteil(As[1], t1, &a, theta);
  Calc_Richtungsanteil(As[3], t2, &c, theta);
  const double oben_As = a + c;
  Calc_Winkelinterpolation(d[0], t1, d[1], t2, &s.d, theta);
  Calc_Winkelinterpolation(zd[0], t1, zd[1], t2, &s.zd, theta);
  Calc_Winkelinterpolation(e.Achsabstand_2, t1, e.Achsabstand_4, t2, &s.unten, theta);
  Calc_Winkelinterpolation(e.Achsabstand_1, t1, e.Achsabstand_3, t2, &s.oben, theta);
  if (s.d < 0.001) s.d = e.Hoehe - 0.5 * (s.oben + s.unten);
  s.h = e.Hoehe;
  s.b = e.Breite;
  s.V = basis->Wert[16];
  s.T = 0.0;
  const double* w = basis->Wert;
  if (L.typ == 7) Calc_Richtungskraft(w[1], w[2], w[3], &s.N, theta);
  Calc_Richtungskraft(w[4], w[5], w[6], &s.M, theta);
  if (std::fabs(s.V) < kC15_Null) return false;
  const double tension = s.M >= 0.0 ? unten_As : oben_As;
  s.As_laengs = tension < 0.005 ? 0.0 : tension;
  return true;
}

// Run extremes of a designed case.
void Update_Extreme(Calc15_Lauf& L, const Result15& r, int status) {
  const Nachweis15_Optionen& o = L.e->Optionen;
  Btn015_Resultate& R = L.e->Ergebnis;
  double* S = R.Schub_Summe;
  const double buegel = std::max(r.Schub_Wert + 2.0 * r.Schub_Begleit, o.As_Buegel);
  Extrem(R.Buegel_erf, buegel);
  Extrem(S[kBuegel], buegel);
  Extrem(S[kBuegel_massg], std::max(r.Schub_Wert, o.As_Buegel));
  Extrem(S[kTorsion], r.Schub_Begleit);
  Extrem(S[kTorsion_Laengs], r.Schub_Begleit_2);
  Extrem(S[kV_max], r.Schub_Ergebnis);
  Extrem(S[kLaengs_1], r.As[0]);
  Extrem(S[kLaengs_2], r.As[1]);
  if (status & kSchub_Versagen) R.Buegel_erf = S[kBuegel] = -1.0;
  if (status & kSchub_Querkraft) S[kBuegel_massg] = -1.0;
  if (status & kSchub_Unmoeglich) S[kTorsion] = -1.0;
  if (status & kSchub_Gurt) S[kLaengs_1] = S[kLaengs_2] = -1.0;
}

// Status 0x100 of a beam or column: the web carries VEd without stirrups
// on a raised longitudinal ratio; the tension layer takes that area (at
// least the longitudinal torsion reinforcement) when it needs more.
void Torsion_Laengs(Calc15_Lauf& L, int i, int status, double As_verhaeltnis) {
  if (!L.neu || !(status & kSchub_Rho_Erhoeht) || L.flaeche) return;
  Result15& r = L.R(i);
  const int zug = r.Zugseite == 1 ? 1 : 0;
  const double As = std::max(r.Schub_Begleit_2, As_verhaeltnis);
  if (As > r.As[zug]) {
    r.As[zug] = As;
    double& erf = L.e->Ergebnis.As_erf[L.k0 + zug];
    erf = std::max(erf, As);
    Setze(r, 1, 0x80);
  }
}

// Combination of the transformed cases of one base load case: the best
// case by stirrups, strut and torsion.
int Bester_Fall(Calc15_Lauf& L, int b, int richtung, bool pro_richtung) {
  int best = -1;
  for (int k = 0; k < L.m; ++k) {
    const int i = b * L.m + k;
    if (i >= L.robust) break;
    if (pro_richtung && L.Richtung(i) != richtung) continue;
    const Result15& r = L.R(i);
    if (Hat(r, 1, 0x10) || Hat(r, 1, 0x20) || Hat(r, 0, 0x40)) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const Result15& g = L.R(best);
    bool besser;
    if (L.neu) {
      const double t_r = std::max(r.Schub_Begleit, r.Schub_Begleit_2), t_g = std::max(g.Schub_Begleit, g.Schub_Begleit_2);
      besser = std::fabs(r.Schub_Ergebnis) > kC15_Null &&
               (r.Schub_Wert > g.Schub_Wert + 0.001 ||
                (std::fabs(r.Schub_Wert - g.Schub_Wert) <= 0.001 && r.Schub_Viert < g.Schub_Viert - 0.001) ||
                (std::fabs(r.Schub_Wert - g.Schub_Wert) <= 0.001 && std::fabs(r.Schub_Viert - g.Schub_Viert) <= 0.001 &&
                 t_r > t_g + 0.001));
    } else {
      besser = !(r.Schub_Wert < g.Schub_Wert - 0.001 ||
                 (std::fabs(r.Schub_Wert - g.Schub_Wert) < 0.001 && r.Schub_Ergebnis < g.Schub_Ergebnis - 0.001));
    }
    if (besser) best = i;
  }
  return best;
}

// Stirrup steel strength (N/mm²) for the minimum ratio of plates.
double Buegel_Festigkeit(const Calc15_Lauf& L) {
  const StahlBeton_Struct& mat = L.e->Material;
  const int g = L.e->Optionen.Schub_Stahlguete;
  static constexpr double kAlt[3] = {220.0, 420.0, 500.0};
  double f;
  if (g >= 0 && g < 3) f = kAlt[g];
  else if (g >= 3 && g < kStahl_Frei) f = Get_BSt_fyk(g);
  else if (g == kStahl_Frei && mat.Stahl != nullptr && mat.Anzahl_Stahl > 0) f = mat.Stahl[0].fyd * mat.gamma_s;
  else f = 420.0;
  if (L.norm_c && mat.gamma_s > 0.0) f /= mat.gamma_s;
  return f;
}

// Plates and walls after the loop: combination, torsion distribution, the
// minimum stirrups of plates.
void Platten_Kombination(Calc15_Lauf& L) {
  Btn015_Eingabe& e = *L.e;
  const Nachweis15_Optionen& o = e.Optionen;
  const int basisfaelle = L.m > 0 ? L.robust / L.m : 0;
  const bool pro_richtung = L.neu && o.Schub_Plattenoption != 0;
  const double t1 = e.Bewehrungswinkel_1, t2 = t1 + e.Bewehrungswinkel_2;
  double buegel_max = -kC15_Gross;
  for (int b = 0; b < basisfaelle; ++b) {
    const Last26* basis = Basisfall(L, b * L.m);
    double summe = 0.0;
    bool alle = true;
    for (int richtung = 0; richtung < (pro_richtung ? L.richtungen : 1); ++richtung) {
      const int best = Bester_Fall(L, b, richtung, pro_richtung);
      if (best < 0) {
        alle = false;
        continue;
      }
      const Result15 g = L.R(best);
      // Torsion distribution onto the reinforcement directions.
      if ((g.Zaehlwert & kSchub_Rho_Erhoeht) && o.Schub_Plattenoption == 0 && basis != nullptr) {
        const double theta = basis->Wert[17];
        double teil_u[2] = {}, teil_o[2] = {};
        const double u = g.Schub_Begleit > 0.001 ? g.Schub_Begleit_2 * 0.5 : g.Schub_Begleit_2;
        Calc_Richtungsaufteilung(u, theta, t1, t2, &teil_u[0], &teil_u[1]);
        Calc_Richtungsaufteilung(u, theta, t1, t2, &teil_o[0], &teil_o[1]);
        for (int k = 0; k < L.m; ++k) {
          const int i = b * L.m + k;
          Result15& r = L.R(i);
          const int ri = L.Richtung(i);
          const double add[2] = {o.Bewehrungsart == 3 ? std::max(teil_u[ri], teil_o[ri]) : teil_u[ri],
                                 o.Bewehrungsart == 3 ? std::max(teil_u[ri], teil_o[ri]) : teil_o[ri]};
          for (int j = 0; j < 2; ++j) {
            r.As[j] = std::max(r.As[j], add[j]);
            double& erf = e.Ergebnis.As_erf[2 * ri + j];
            erf = std::max(erf, r.As[j]);
          }
        }
      }
      const double wert = o.Schub_Schalter == 1 && o.Schub_Option_3 != 0 ? std::max(g.Schub_Wert, g.Schub_Viert)
                                                                         : g.Schub_Wert;
      summe += wert;
    }
    if (!pro_richtung || !alle) continue;
    // Minimum stirrups of plates: ρw,min·0.6·b·sin α·100.
    if (o.Schub_Vereinfacht != 0 && summe > 0.001) {
      int variante = L.norm_c ? 3 : (L.norm_ec ? 4 : (L.norm_d ? 21 : 1));
      if (!L.neu) variante = L.norm_a ? 2 : 1;
      const StahlBeton_Beton* bt = e.Material.Anzahl_Beton > 0 ? e.Material.Beton : nullptr;
      const double rho = Calc_Schub_Mindestbewehrungsgrad(variante, bt ? bt->fck : 0.0, bt ? bt->fctm : 0.0,
                                                          Buegel_Festigkeit(L), e.Material.NAD_EC2);
      const double a = o.Schub_Buegelwinkel;
      const double sin_a = (a > 89.0 || a < 0.001) ? 1.0 : (a >= 45.0 ? std::sin(Rad(a)) : 1.0 / std::sqrt(2.0));
      const double minimum = rho * 0.6 * e.Breite * sin_a * 100.0;
      if (summe < minimum && summe > kC15_Eps) {
        const double f = minimum / summe;
        for (int k = 0; k < L.m; ++k) {
          Result15& r = L.R(b * L.m + k);
          if (r.Schub_Wert > 0.0) r.Schub_Wert *= f;
          Setze(r, 1, 0x40);
        }
        summe = minimum;
      }
    }
    buegel_max = std::max(buegel_max, summe);
  }
  if (pro_richtung && buegel_max > -kC15_Gross) {
    const double wert = std::max(buegel_max, o.As_Buegel);
    e.Ergebnis.Buegel_erf = e.Ergebnis.Schub_Summe[kBuegel] = e.Ergebnis.Schub_Summe[kBuegel_massg] = wert;
  }
}

}  // namespace

void Fill_Schub15_Querschnitt(const Calc15_Lauf& L, const Schub_Eingabe_15& s, Schub_Torsion_Daten* d) {
  const Btn015_Eingabe& e = *L.e;
  d->typ = (L.typ == 1 || L.typ == 2 || L.typ == 3) ? L.typ : 0;
  d->b_w = s.b;
  d->h = s.h;
  d->c_o = s.oben;
  d->c_u = s.unten;
  d->z_schwerpunkt = L.zs;
  d->M = s.M;
  if (L.kreis) {
    d->h_fo = 0.5 * L.D;
    d->h_fu = s.ri;
  } else if (L.typ == 1 && e.Gurt_oben_Breite < s.b) {
    // The T upside down, turned over: its wide part becomes the flange.
    d->b_w = e.Gurt_oben_Breite;
    d->b_fo = s.b;
    d->t_gurt_o = d->h_fo = s.h - e.Gurt_oben_Dicke;
    d->c_o = s.unten;
    d->c_u = s.oben;
    d->z_schwerpunkt = s.h - L.zs;
    d->M = -s.M;
  } else if (L.typ == 1 || L.typ == 2) {
    d->b_fo = e.Gurt_oben_Breite;
    d->t_gurt_o = d->h_fo = e.Gurt_oben_Dicke;
    if (L.typ == 2) {
      d->b_fu = e.Gurt_unten_Breite;
      d->t_gurt_u = d->h_fu = e.Gurt_unten_Dicke;
    }
  }
}

void Fill_Schub15_Optionen(const Calc15_Lauf& L, Schub_Torsion_Daten* d) {
  const Nachweis15_Optionen& o = L.e->Optionen;
  const bool unbewehrt = L.e->Unbewehrt != 0;
  d->alpha = o.Schub_Buegelwinkel > kC15_Null ? o.Schub_Buegelwinkel : 90.0;
  d->stahl_buegel = o.Schub_Stahlguete;
  // Member kind from the method; a plate is never designed as a beam.
  d->bauteilart = Get_Schub_Bauteilart(o, L.neu);
  if ((L.typ == 5 || L.typ == 7) && d->bauteilart < 1) d->bauteilart = 2;
  if (L.neu) {
    d->mindestbewehrung = (!L.flaeche || o.Schub_Plattenoption != 0) && !unbewehrt ? 1 : 0;
  } else {
    // DIN 1045 (7.88) 17.5.5: 0 full shear coverage, 1 reduced in zones 1
    // and 2, 2 reduced in zone 1 only (slabs without stirrups there).
    d->schubdeckung = unbewehrt ? 0 : o.Schub_Vereinfacht;
  }
  // Strut variant: negative for a section without shear reinforcement
  // (walls loaded in their plane, plain concrete); DIN 1045 (7.88): 1 the
  // strut angle of an uncracked section from its principal stresses;
  // partial-safety codes: nonzero lets a slab carry VEd without stirrups
  // on a raised longitudinal ratio (EN 1992-1-1 6.2.2 (1)).
  if (L.typ == 6 || unbewehrt) d->bewehrungsart = -1;
  else d->bewehrungsart = L.neu ? o.Schub_Option_5 : o.Schub_Option_2;
  // Given strut angle in degrees (DIN 1045 (7.88): the staggering of the
  // slab reinforcement in the same slot) and the simplified angle cot θ
  // = 1.2, taken as they stand.
  d->theta_vorgabe = o.Schub_Wert_3;
  d->theta_vereinfacht = o.Schub_Option_9;
  if (L.typ == 6) {
    // A wall loaded in its plane: no stirrups, the principal compressive
    // stress of the uncracked section under the concrete force left after
    // the reinforcement took the tension is checked against fak·fcd
    // (EN 1992-1-1 6.109 / Annex F, DIN 1045-1 10.6); fak is the wall
    // options' factor sigma_Rdmax_Faktor, handed over as Schub_Wert_1.
    d->k_pl = o.Schub_Wert_1 > kC15_Null ? o.Schub_Wert_1 : 0.0;
  } else {
    d->c_vl = Get_Schub_Verlegemass_cm(o);
  }
  // Efficiency of the stirrups of a circle (the member options'
  // effectiveness factor; the design takes 1.0 outside 0.1 to 1.0).
  if (L.kreis) d->kappa_kreis = o.Schub_Kreiswert;
  d->a_sw_vorh = o.As_Buegel;
}

int Get_Schub_Stahlspannung_15(Btn015_Eingabe* e, int m, int n, int k0, const double As[2], double N, double M,
                               double* sigma_s) {
  Nachweis15_Optionen& o = e->Optionen;
  Btn015_Resultate& R = e->Ergebnis;
  // The single evaluation writes the strain fields of the options and
  // clears the stress results: both are kept for the run.
  const double dehnung[4] = {o.Dehnung_oben, o.Dehnung_max, o.Dehnung_min, o.Dehnung_unten};
  double s_max[4], s_min[4], c_min[2], c_max[2];
  std::copy(R.Spann_sigma_s_max, R.Spann_sigma_s_max + 4, s_max);
  std::copy(R.Spann_sigma_s_min, R.Spann_sigma_s_min + 4, s_min);
  std::copy(R.Spann_sigma_c_min, R.Spann_sigma_c_min + 2, c_min);
  std::copy(R.Spann_sigma_c_max, R.Spann_sigma_c_max + 2, c_max);
  double flaechen[4] = {};
  flaechen[k0] = As[0];
  flaechen[k0 + 1] = As[1];
  double NM[2] = {}, cmin[2] = {}, cmax[2] = {}, sigma[4] = {};
  const int status = Spannungsnachweis_LF_15(N, M, k0, flaechen, e, m, n, NM, cmin, sigma, cmax);
  o.Dehnung_oben = dehnung[0];
  o.Dehnung_max = dehnung[1];
  o.Dehnung_min = dehnung[2];
  o.Dehnung_unten = dehnung[3];
  std::copy(s_max, s_max + 4, R.Spann_sigma_s_max);
  std::copy(s_min, s_min + 4, R.Spann_sigma_s_min);
  std::copy(c_min, c_min + 2, R.Spann_sigma_c_min);
  std::copy(c_max, c_max + 2, R.Spann_sigma_c_max);
  if (status != 0) return 1;
  // Stored stresses are N/mm² × 1000.
  const double unten = sigma[k0] * 0.001, oben = sigma[k0 + 1] * 0.001;
  int zug;
  if (e->Querschnittstyp == 3 || M > kC15_Null) zug = 0;
  else if (M < -kC15_Null) zug = 1;
  else zug = oben > unten ? 1 : 0;
  *sigma_s = zug == 0 ? unten : oben;
  return 0;
}

void Check_Platten_Bewehrungsgrad_15(Calc15_Lauf& L) {
  const Btn015_Eingabe& e = *L.e;
  const double A = e.Flaeche > 0.0 ? e.Flaeche : 1.0;
  const int basisfaelle = L.m > 0 ? L.robust / L.m : 0;
  for (int b = 0; b < basisfaelle; ++b) {
    double gross[4] = {};
    for (int k = 0; k < L.m; ++k) {
      const int i = b * L.m + k;
      const int ri = L.Richtung(i);
      for (int j = 0; j < 2; ++j) gross[2 * ri + j] = std::max(gross[2 * ri + j], L.R(i).As[j]);
    }
    const double grad = (gross[0] + gross[1] + gross[2] + gross[3]) * 0.0001 / A * 100.0;
    if (grad > e.Optionen.Bewehrungsgrad_grenz - 0.001)
      for (int k = 0; k < L.m; ++k) Setze(L.R(b * L.m + k), 0, 0x08);
  }
}

void Calc15_Schubstufe(Calc15_Lauf& L) {
  Btn015_Resultate& R = L.e->Ergebnis;
  for (int k = 0; k < 8; ++k) R.Schub_Summe[k] = 0.0;
  R.Buegel_erf = L.e->Optionen.As_Buegel;
  const int ende = L.neu ? L.robust : L.anzahl;
  const bool haupt = Zwei_Richtungen_Haupt(L);
  for (int i = 0; i < ende; ++i) {
    Result15& r = L.R(i);
    if (Hat(r, 0, 0x40)) continue;
    if (r.As[0] < -kC15_Null || r.As[1] < -kC15_Null) {
      Setze(r, 3, 0x02);
      continue;
    }
    Prepare_Fall_15(L, i);  // keeps the flags of the ultimate stage
    Schub_Eingabe_15 s;
    bool entwurf;
    if (haupt) {
      if (i % L.m != 0) {
        // The base load case is designed once, at its first transformed case.
        const Result15& erster = L.R(i - i % L.m);
        r.Schub_Wert = erster.Schub_Wert;
        r.Schub_Zweit = erster.Schub_Zweit;
        r.Schub_Grenze = erster.Schub_Grenze;
        r.Schub_Winkelwert = erster.Schub_Winkelwert;
        r.Schub_Erst = erster.Schub_Erst;
        r.Schub_Begleit = erster.Schub_Begleit;
        r.Schub_Begleit_2 = erster.Schub_Begleit_2;
        r.Schub_Viert = erster.Schub_Viert;
        r.Schub_Ergebnis = erster.Schub_Ergebnis;
        r.Zaehlwert = r.Zaehlwert_Kopie = erster.Zaehlwert;
        for (int b = 1; b < 6; ++b) r.Flags[b] |= erster.Flags[b] & (b == 1 ? 0xf0 : 0xff);
        continue;
      }
      entwurf = Eingabe_Hauptrichtung(L, i / L.m, s);
    } else {
      entwurf = Eingabe_Fall(L, i, s);
    }
    if (!entwurf) {
      Setze(r, 3, 0x02);
      continue;
    }
    // DIN 1045 (7.88) takes the load factor in that slot, never an area.
    if (L.neu && s.As_laengs > kC15_Null) Setze(r, 3, 0x08);
    // Walls are checked without shear reinforcement: no steel stress.
    if (L.e->Optionen.Schwing_Lastquelle != 0 && L.typ != 6) Stahlspannung_Fall(L, i, s);
    double As_verhaeltnis = 0.0;
    const int status = Design_Schub(L, i, s, &As_verhaeltnis);
    Torsion_Laengs(L, i, status, As_verhaeltnis);
    if (Pro_Richtung(L) && (!L.flaeche || !L.neu || L.e->Optionen.Schub_Plattenoption != 0))
      Update_Extreme(L, r, status);
  }
  if (L.flaeche) Platten_Kombination(L);
}

}  // namespace kuvo
