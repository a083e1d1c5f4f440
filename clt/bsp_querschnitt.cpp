#include "clt/bsp_querschnitt.h"

#include <cmath>
#include <numbers>

#include "timber/holzgueten.h"

namespace kuvo::clt {
namespace {

constexpr double kStreifen_mm = 1000.0;  // strip width b of EI and GA

bool In_Richtung(const BSP_Lage& l, int32_t r) { return l.Ausrichtung == r; }

// Stiffness modulus E_r of a layer (kN/m²): its own in r, 0 across.
double E_Richtung(const BSP_Lage& l, int32_t r) { return In_Richtung(l, r) ? l.E_Modul : 0.0; }

// Shear modulus G_r of a layer (kN/m²): its own in r; across the rolling
// shear modulus when given (> 0.01), else a tenth of its own.
double G_Richtung(const BSP_Produkt* p, const BSP_Lage& l, int32_t r) {
  if (In_Richtung(l, r)) return l.G_Modul;
  return p->Rollschubmodul > 0.01 ? p->Rollschubmodul : 0.1 * l.G_Modul;
}

double Summe_Dicken(const BSP_Produkt* p) {
  double t = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) t += p->Lagen[i].Dicke;
  return t;
}

double Verleimungsfaktor(const BSP_Produkt* p) {
  return p->Schmalflaechen_verleimt == 0 ? 0.25 : 1.0;
}

// One layer's share of J = ∫ S²/(G·b) dζ: |integral| / g / b, nothing for a
// layer without shear modulus.
double J_Anteil(double a, double S, double d, double e, double g) {
  if (!(g > 0.0)) return 0.0;
  return std::fabs(Calc_BSP_Schubintegral(a, kStreifen_mm, S, d, e)) / g / kStreifen_mm;
}

// One walk of J from the layer `start` in steps of `schritt` (+1 down from
// the first layer, −1 up from the last) until `ende` or the layer holding
// the axis. Down the walk integrates from the upper face o to the lower face
// u, up from u to o; the layer at the axis gives its part on the walk's side.
double J_Weg(const BSP_Produkt* p, int32_t r, int start, int ende, int schritt) {
  double J = 0.0, S = 0.0;
  for (int i = start; i != ende; i += schritt) {
    const BSP_Lage& l = p->Lagen[i];
    const double o = l.Abstand_Schwerpunkt + l.Dicke / 2.0;
    const double u = l.Abstand_Schwerpunkt - l.Dicke / 2.0;
    const double von = schritt > 0 ? o : u, bis = schritt > 0 ? u : o;
    const double a = E_Richtung(l, r) / 1000.0, g = G_Richtung(p, l, r) / 1000.0;
    if (o * u <= 0.0) return J + J_Anteil(a, S, 0.0, von, g);
    J += J_Anteil(a, S, bis, von, g);
    S -= kStreifen_mm * a * std::fabs(u * u - o * o) / 2.0;
  }
  return J;
}

}  // namespace

void Calc_BSP_Produkt(const timber::Holz_Regeln& regeln, BSP_Produkt* p) {
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    BSP_Lage& l = p->Lagen[i];
    timber::Get_Material_Steifigkeit(regeln, l.Holzart, l.Guete, 0, l.Dicke, &l.E_Modul, &l.G_Modul,
                                     nullptr, nullptr);
    // Service class 1, values along the grain, no size factor.
    timber::Get_Material_Festigkeit(regeln, l.Holzart, l.Guete, 1, 6, l.Dicke, l.Dicke, &l.f_m, &l.f_t0,
                                    &l.f_c0, &l.f_v, &l.f_c90, nullptr);
  }
  p->Scheibenschubsteifigkeit = Calc_BSP_Schubsteifigkeit(p);
  p->Dicke_x = Calc_BSP_Lagendicke_Richtung(p, 0);
  p->Dicke_z = Calc_BSP_Lagendicke_Richtung(p, 1);
  p->Dicke = p->Dicke_x + p->Dicke_z;
  Calc_BSP_Schwerpunktlagen(p, 0);
  Calc_BSP_Statische_Momente(p, 0);
  Calc_BSP_Statische_Momente(p, 1);
  p->Schubkorrektur_x = Calc_BSP_Schubkorrekturfaktor(p, 0);
  p->Schubkorrektur_z = Calc_BSP_Schubkorrekturfaktor(p, 1);
}

double Calc_BSP_Schubsteifigkeit(const BSP_Produkt* p) {
  double s = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) s += p->Lagen[i].G_Modul / 1000.0 * p->Lagen[i].Dicke;
  return s * Verleimungsfaktor(p);
}

double Calc_BSP_Lagendicke_Richtung(const BSP_Produkt* p, int32_t r) {
  double t = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i)
    if (In_Richtung(p->Lagen[i], r)) t += p->Lagen[i].Dicke;
  return t;
}

double Calc_BSP_Schwerpunkt_Richtung(const BSP_Produkt* p, int32_t r) {
  double Etp = 0.0, Et = 0.0, oben = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    const double p_i = oben + l.Dicke / 2.0;  // layer centre from the reference face
    if (In_Richtung(l, r)) {
      Etp += l.E_Modul * l.Dicke * p_i;
      Et += l.E_Modul * l.Dicke;
    }
    oben += l.Dicke;
  }
  if (Et == 0.0 || !std::isfinite(Etp / Et)) return oben / 2.0;
  return Etp / Et;
}

void Calc_BSP_Schwerpunktlagen(BSP_Produkt* p, int32_t r) {
  if (std::fabs(p->Dicke) < 1.0) p->Dicke = Summe_Dicken(p);
  p->Schwerpunkt_x = Calc_BSP_Schwerpunkt_Richtung(p, 0);
  p->Schwerpunkt_z = Calc_BSP_Schwerpunkt_Richtung(p, 1);
  double c = r == 0 ? p->Schwerpunkt_x : p->Schwerpunkt_z;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    BSP_Lage& l = p->Lagen[i];
    c -= l.Dicke / 2.0;
    l.Abstand_Schwerpunkt = c;
    c -= l.Dicke / 2.0;
  }
}

// S is the negative stiffness-weighted static moment of the part between
// the reference face and the point (N/mm² · m²); cross layers carry it on.
void Calc_BSP_Statische_Momente(BSP_Produkt* p, int32_t r) {
  if (r != 0 && r != 1) return;
  double S = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    BSP_Lage& l = p->Lagen[i];
    const double t = l.Dicke / 1000.0;                // m
    const double z = l.Abstand_Schwerpunkt / 1000.0;  // m
    const double E = E_Richtung(l, r) / 1000.0;       // N/mm²
    double& oben = r == 0 ? l.S_x_oben : l.S_z_oben;
    double& mitte = r == 0 ? l.S_x_mitte : l.S_z_mitte;
    double& unten = r == 0 ? l.S_x_unten : l.S_z_unten;
    oben = S;
    mitte = S - E * (t / 2.0) * (z + t / 4.0);
    S -= E * t * z;
    unten = S;
  }
}

double Calc_BSP_Biegesteifigkeit(const BSP_Produkt* p, int32_t r) {
  double EI = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    if (!In_Richtung(l, r)) continue;
    const double t = l.Dicke, z = l.Abstand_Schwerpunkt;
    EI += l.E_Modul / 1000.0 * (t * t * t / 12.0 + t * z * z) * kStreifen_mm;
  }
  return EI;
}

double Calc_BSP_Schubsteifigkeit_GA(const BSP_Produkt* p, int32_t r) {
  double GA = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    GA += G_Richtung(p, l, r) / 1000.0 * l.Dicke * kStreifen_mm;
  }
  return GA;
}

double Calc_BSP_Schubintegral(double a, double b, double c, double d, double e) {
  const double d2 = d * d, d3 = d2 * d, d5 = d3 * d2;
  const double e2 = e * e, e3 = e2 * e, e4 = e2 * e2, e5 = e4 * e;
  return (3.0 * d5 - 10.0 * e2 * d3 + 15.0 * e4 * d - 8.0 * e5) * a * a * b * b / 60.0 +
         (20.0 * d3 - 60.0 * e2 * d + 40.0 * e3) * a * b * c / 60.0 + c * c * (d - e);
}

// κ = EI² / (GA · J). J gathers ∫ S²/(G b) dζ in two walks that meet at the
// neutral axis ζ = 0: down from the first layer and up from the last; the
// layer holding the axis gives its upper part to the first walk and its
// lower part to the second.
double Calc_BSP_Schubkorrekturfaktor(const BSP_Produkt* p, int32_t r) {
  const int n = BSP_Lagen_Anzahl(*p);
  const double J = J_Weg(p, r, 0, n, 1) + J_Weg(p, r, n - 1, -1, -1);
  const double EI = Calc_BSP_Biegesteifigkeit(p, r);
  const double GA = Calc_BSP_Schubsteifigkeit_GA(p, r);
  if (!(GA > 0.0) || !(J > 0.0)) return 0.0;
  const double kappa = EI * EI / (GA * J);
  return std::isfinite(kappa) ? kappa : 0.0;
}

double Calc_BSP_Knicklaengenfaktor(const BSP_Produkt* p, int32_t r, double L_mm) {
  const double EI = Calc_BSP_Biegesteifigkeit(p, r);
  const double GA = Calc_BSP_Schubsteifigkeit_GA(p, r);
  const double kappa = r == 0 ? p->Schubkorrektur_x : p->Schubkorrektur_z;
  const double nenner = kappa * GA * L_mm * L_mm;
  if (!(nenner > 0.0)) return 1.0;
  const double f = std::sqrt(1.0 + std::numbers::pi * std::numbers::pi * EI / nenner);
  return std::isfinite(f) ? f : 1.0;
}

double Calc_BSP_Schubmodul_Richtung(const BSP_Produkt* p, int32_t r) {
  double Gt = 0.0, t = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    Gt += G_Richtung(p, l, r) * l.Dicke;
    t += l.Dicke;
  }
  if (t == 0.0) return 0.0;
  return Gt / t * Verleimungsfaktor(p);
}

// Cross layers count only when the narrow faces are glued; the modulus of
// each layer comes from the library at every call (kind 6 along, 7 across).
double Calc_BSP_Mittlere_Steifigkeit(const timber::Holz_Regeln& regeln, const BSP_Produkt* p, int32_t r) {
  double Et = 0.0, t = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    const bool laengs = In_Richtung(l, r);
    if (!laengs && p->Schmalflaechen_verleimt == 0) continue;
    double E = 0.0;
    timber::Get_Material_Steifigkeit(regeln, l.Holzart, l.Guete, laengs ? 6 : 7, l.Dicke, &E, nullptr,
                                     nullptr, nullptr);
    Et += E * l.Dicke;
    t += l.Dicke;
  }
  return t > 0.0 ? Et / t : 0.0;
}

double Calc_BSP_Mittlere_Festigkeit(const timber::Holz_Regeln& regeln, const BSP_Produkt* p, int32_t r, int32_t selector) {
  double ft = 0.0, t = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    if (!In_Richtung(l, r)) continue;
    double fc = 0.0;
    timber::Get_Material_Festigkeit(regeln, l.Holzart, l.Guete, selector, 6, 1.0, 1.0, nullptr, nullptr,
                                    &fc, nullptr, nullptr, nullptr);
    ft += fc * l.Dicke;
    t += l.Dicke;
  }
  return t > 0.0 ? ft / t : 0.0;
}

double Calc_BSP_Traegheitsmoment(const BSP_Produkt* p, int32_t r) {
  if (!p) return 0.0;
  double I = 0.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    if (!In_Richtung(l, r)) continue;
    I += l.Dicke * l.Dicke * l.Dicke / 12.0 + l.Dicke * l.Abstand_Schwerpunkt * l.Abstand_Schwerpunkt;
  }
  return I;
}

double Calc_BSP_Eigengewicht(const BSP_Produkt* p) { return 500.0 * Summe_Dicken(p); }

}  // namespace kuvo::clt
