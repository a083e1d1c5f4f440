// Width-to-thickness limits of plate parts (DIN 18800-1, EN 1993-1-1
// Table 5.2) and the classification of a loaded section.
#include "steel/klass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {
namespace {

// ε = √(f_ref/f_y) with f_ref 240 N/mm² (DIN 18800-1) or 235 N/mm²
// (EN 1993-1-1 Table 5.2), times √(E/210000) for another modulus.
double Klass_Epsilon(std::int32_t norm, double f_y, double E) {
  const double f_ref = norm == kNorm_EN1993 ? 235.0 : 240.0;
  double eps = f_y > 0.0 ? std::sqrt(f_ref / f_y) : 1.0;
  if (E > 0.0) eps *= std::sqrt(E / 210000.0);
  return eps;
}

// Class 3 at a stress below the design strength: ε₃ = ε·√(σ_Rd/σ_1)
// (EN 1993-1-1 5.5.2(9), DIN 18800-1 element 744).
double Klass_Epsilon_3(double eps, double sigma_Rd, double s_1) {
  return sigma_Rd > 0.0 && s_1 < sigma_Rd ? eps * std::sqrt(sigma_Rd / s_1) : eps;
}

// The design strength that raises ε₃: none in the buckling check under EN
// 1993-1-1, whose class-3 limits come from Table 5.2 without the raise of
// 5.5.2(9) (5.5.2(10)); DIN 18800-1 element 744 keeps it.
double Sigma_Rd_Klasse_3(std::int32_t norm, std::int32_t flags, double sigma_Rd) {
  return norm == kNorm_EN1993 && (flags & kKlass_Knicknachweis) != 0 ? 0.0 : sigma_Rd;
}

// α = 1/(1 − ψ): the compressed portion of the width (for ψ < 0).
double Klass_Alpha(double psi) { return psi < 0.0 ? 1.0 / (1.0 - psi) : 1.0; }

// k_σ after EN 1993-1-5 Tables 4.1 and 4.2.
double K_sigma_Frei_Gedrueckt(double psi) { return 0.57 - 0.21 * psi + 0.07 * psi * psi; }
double K_sigma_Frei_Entlastet(double psi) {
  return psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
}
double K_sigma_Innen(double psi) {
  return psi >= 0.0 ? 8.2 / (1.05 + psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
}

void Grenzen_Rohr(std::int32_t norm, const Klass_Grenzwerte& g, double* grenze) {
  // d/t limits: 50ε², 70ε²; class 3 EN 1993 90ε², DIN 18800 (90 − 10(1 + ψ))ε².
  grenze[0] = 50.0 * g.eps * g.eps;
  grenze[1] = 70.0 * g.eps * g.eps;
  const double e3 = g.eps_3 * g.eps_3;
  grenze[2] = norm == kNorm_EN1993 ? 90.0 * e3 : e3 * (90.0 - 10.0 * (1.0 + g.psi));
}

void Grenzen_Frei_Gedrueckt(std::int32_t norm, const Klass_Grenzwerte& g, double* grenze) {
  const double root_k = std::sqrt(g.k_sigma);
  if (norm == kNorm_EN1993) {
    grenze[0] = 9.0 * g.eps / g.alpha;
    grenze[1] = 10.0 * g.eps / g.alpha;
    grenze[2] = 21.0 * g.eps_3 * root_k;
  } else {
    grenze[0] = 9.0 * g.eps;
    grenze[1] = 11.0 * g.eps;
    grenze[2] = 19.6876 * g.eps_3 * root_k;
  }
}

void Grenzen_Frei_Entlastet(std::int32_t norm, const Klass_Grenzwerte& g, double* grenze) {
  const double a = g.alpha * std::sqrt(g.alpha);
  grenze[0] = 9.0 * g.eps / a;
  grenze[1] = (norm == kNorm_EN1993 ? 10.0 : 11.0) * g.eps / a;
  grenze[2] = (norm == kNorm_EN1993 ? 21.0 : 19.6876) * g.eps_3 * std::sqrt(g.k_sigma);
}

void Grenzen_Innen(std::int32_t norm, const Klass_Grenzwerte& g, double* grenze) {
  if (norm == kNorm_EN1993) {
    if (g.alpha > 0.5) {
      grenze[0] = 396.0 * g.eps / (13.0 * g.alpha - 1.0);
      grenze[1] = 456.0 * g.eps / (13.0 * g.alpha - 1.0);
    } else {
      grenze[0] = 36.0 * g.eps / g.alpha;
      grenze[1] = 41.5 * g.eps / g.alpha;
    }
    grenze[2] = 42.0 * g.eps_3 / (0.67 + 0.33 * g.psi);
  } else {
    const double alpha = std::max(g.alpha, 0.5);
    grenze[0] = 32.0 * g.eps / alpha;
    grenze[1] = 37.0 * g.eps / alpha;
    grenze[2] = 27.1367 * g.eps_3 * std::sqrt(g.k_sigma);
    if (g.psi > 0.0) grenze[2] *= 1.0 - 0.278 * g.psi - 0.025 * g.psi * g.psi;
  }
}

// Keeps U in the triple's class k when it is greater, and in the maximum
// over all parts with its ε.
bool Klass_Speichern(Klass_Ausgabe* output, int triple, int k, double U, double eps) {
  double* werte = output->werte;
  if (!(U > werte[triple + k])) return false;
  werte[triple + k] = U;
  if (U > werte[kKlass_Max + k]) {
    werte[kKlass_Max + k] = U;
    werte[kKlass_Eps + k] = eps;
  }
  return true;
}

}  // namespace

int Calc_Winkel_Grenzwerte(std::int32_t norm, double f_y, double E, double sigma_Rd, double s_1,
                           const Klass_Winkel& winkel, Klass_Winkel_Grenzwerte* limits) {
  if (limits == nullptr) return 1;
  Klass_Winkel_Grenzwerte g;
  if (winkel.t > 0.0) {
    g.h_t = winkel.h / winkel.t;
    g.bh_2t = (winkel.b + winkel.h) / (2.0 * winkel.t);
  }
  // DIN 18800 has no rule for the angle as a whole (klass.h); EN 1993-1-1
  // gives it for the section in compression.
  if (norm != kNorm_EN1993 || !(winkel.t > 0.0) || !(s_1 > 1e-5 * f_y)) {
    *limits = g;
    return 1;
  }
  g.eps = Klass_Epsilon(norm, f_y, E);
  g.eps_3 = Klass_Epsilon_3(g.eps, sigma_Rd, s_1);
  g.grenze_h_t = 15.0 * g.eps_3;
  g.grenze_bh_2t = 11.5 * g.eps_3;
  *limits = g;
  return 1;
}

bool Get_Klass_Winkel(const DWQB_Modell& dwqb, Klass_Winkel* winkel) {
  const DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  const int n = std::min({L.line_count, q.line_count, kDWQB_Array_Capacity});
  // A plate part is a chain of collinear lines; its first line carries its
  // kind, and its end points of the layout name the lines at its two ends
  // (33 points a line; +30: the end of that line, else its start).
  struct Schenkel {
    int ende[2];  // the nodes at the part's ends
    double t;
  };
  const auto knoten = [&q, n](int point, int* node) {
    const int line = point / 33;
    if (line < 0 || line >= n) return false;
    *node = point % 33 == 30 ? q.line_end[line] : q.line_start[line];
    return *node >= 0 && *node < q.node_count;
  };
  Schenkel legs[2];
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const int code = L.part_code[i];
    if (code == kTeil_Keine) continue;
    if (code != kTeil_Frei_Anfang && code != kTeil_Frei_Ende) return false;  // an internal part or a tube
    if (count == 2) return false;                                           // a third leg: a T, say
    Schenkel& leg = legs[count++];
    if (!knoten(L.part_points[i][0], &leg.ende[0]) || !knoten(L.part_points[i][1], &leg.ende[1])) return false;
    leg.t = q.line_t[i];
    if (!(leg.t > 0.0) || leg.ende[0] == leg.ende[1]) return false;
  }
  if (count != 2) return false;
  // The legs meet at one end each.
  int corner = -1;
  for (int a : legs[0].ende)
    for (int b : legs[1].ende)
      if (a == b) corner = a;
  if (corner < 0) return false;
  const auto laenge = [&q](const Schenkel& s) {
    return std::hypot(static_cast<double>(q.node_y[s.ende[0]]) - q.node_y[s.ende[1]],
                      static_cast<double>(q.node_z[s.ende[0]]) - q.node_z[s.ende[1]]);
  };
  // Outer lengths: the mid-line runs to the other leg's mid-plane.
  const double h_0 = laenge(legs[0]) + legs[1].t / 2.0, h_1 = laenge(legs[1]) + legs[0].t / 2.0;
  if (winkel != nullptr) *winkel = Klass_Winkel{std::max(h_0, h_1), std::min(h_0, h_1), std::min(legs[0].t, legs[1].t)};
  return true;
}

int Calc_cd_Grenzwerte(const Klass_Teil* part, Klass_Grenzwerte* limits) {
  if (limits == nullptr) return 1;
  Klass_Grenzwerte g;
  if (part == nullptr || part->kind == kTeil_Keine) {
    *limits = g;
    return 1;
  }
  // Compression positive; the first end is the more compressed one.
  double s_1 = -part->sigma_1, s_2 = -part->sigma_2;
  std::int32_t kind = part->kind;
  if (s_1 < s_2) {
    std::swap(s_1, s_2);
    if (kind == kTeil_Frei_Anfang)
      kind = kTeil_Frei_Ende;
    else if (kind == kTeil_Frei_Ende)
      kind = kTeil_Frei_Anfang;
  }
  if (!(s_1 > 1e-5 * part->f_y)) {  // no compression worth classifying
    g.psi = -1000.0;
    g.alpha = 0.0;
    *limits = g;
    return 1;
  }
  g.eps = Klass_Epsilon(part->norm, part->f_y, part->E);
  g.eps_3 = Klass_Epsilon_3(g.eps, part->sigma_Rd, s_1);
  g.psi = std::max(s_2 / s_1, -1.0);
  g.alpha = Klass_Alpha(g.psi);
  switch (kind) {
    case kTeil_Frei_Anfang:  // free edge at the more compressed end
      g.k_sigma = K_sigma_Frei_Gedrueckt(g.psi);
      Grenzen_Frei_Gedrueckt(part->norm, g, g.grenze);
      break;
    case kTeil_Frei_Ende:  // free edge at the less compressed end
      g.k_sigma = K_sigma_Frei_Entlastet(g.psi);
      Grenzen_Frei_Entlastet(part->norm, g, g.grenze);
      break;
    case kTeil_Innen:
      g.k_sigma = K_sigma_Innen(g.psi);
      Grenzen_Innen(part->norm, g, g.grenze);
      break;
    case kTeil_Rohr:
      g.k_sigma = 1.0;
      Grenzen_Rohr(part->norm, g, g.grenze);
      break;
    default:  // an unknown kind has no limits
      break;
  }
  *limits = g;
  return 1;
}

int Calc_Klassifizierung(const Klass_Eingabe* input, Klass_Ausgabe* output) {
  if (input == nullptr || output == nullptr) return 0;
  std::fill(output->werte, output->werte + kKlass_Werte, 0.0);
  std::fill(output->regel_aussen, output->regel_aussen + 3, kKlass_Regel_ct);
  if (input->teilart == nullptr) return 1;
  double s_max = 0.0;  // the greatest compression of the outstand parts, N/mm²
  for (std::int32_t i = 0; i < input->line_count; ++i) {
    Klass_Teil part{input->norm, input->f_y, input->E, input->sigma_Rd, kTeil_Keine, 0.0, 0.0};
    double c_t = 0.0;
    part.kind = input->teilart(i, &c_t, &part.sigma_1, &part.sigma_2);
    if (part.kind == kTeil_Keine) continue;
    Klass_Grenzwerte g;
    Calc_cd_Grenzwerte(&part, &g);
    const double ratio = c_t > 0.0 ? c_t : 0.0;
    const bool outstand = part.kind == kTeil_Frei_Anfang || part.kind == kTeil_Frei_Ende;
    const bool internal = part.kind == kTeil_Innen || part.kind == kTeil_Rohr;
    if (!outstand && !internal) continue;
    if (outstand) s_max = std::max({s_max, -part.sigma_1, -part.sigma_2});
    const int triple = outstand ? kKlass_Aussen : kKlass_Innen;
    for (int k = 0; k < 3; ++k) {
      if (!(g.grenze[k] > 0.0)) continue;
      Klass_Speichern(output, triple, k, ratio / g.grenze[k], k == 2 ? g.eps_3 : g.eps);
    }
  }
  // An angle: class 3 also by the rule for the angle as a whole, at the
  // greatest compression of its legs. Table 5.2 gives it for the angle in
  // compression; an angle whose legs are also bent is held to it all the
  // same, which is on the safe side (uniform compression is the most severe
  // stress of an outstand: k_σ 0.43).
  if (input->winkel != nullptr) {
    Klass_Winkel_Grenzwerte w;
    Calc_Winkel_Grenzwerte(input->norm, input->f_y, input->E, input->sigma_Rd, s_max, *input->winkel, &w);
    if (w.grenze_h_t > 0.0 && Klass_Speichern(output, kKlass_Aussen, 2, w.h_t / w.grenze_h_t, w.eps_3))
      output->regel_aussen[2] = kKlass_Regel_Winkel_h;
    if (w.grenze_bh_2t > 0.0 && Klass_Speichern(output, kKlass_Aussen, 2, w.bh_2t / w.grenze_bh_2t, w.eps_3))
      output->regel_aussen[2] = kKlass_Regel_Winkel_bh;
  }
  return 1;
}

int Check_Klassifizierung_Teile(Linie_Teilart_Funktion teilart, std::int32_t line_count, std::int32_t norm,
                                std::int32_t level, double f_y, double E, double sigma_Rd, double* U_innen,
                                double* U_aussen, double* eps, const Klass_Winkel* winkel, std::int32_t* regel) {
  if (U_innen != nullptr) *U_innen = 0.0;
  if (U_aussen != nullptr) *U_aussen = 0.0;
  if (eps != nullptr) *eps = 0.0;
  if (regel != nullptr) *regel = kKlass_Regel_ct;
  if (level < 0 || level > 2) return 0;
  Klass_Eingabe input{norm == kNorm_EN1993 ? kNorm_EN1993 : kNorm_DIN18800, f_y, E, sigma_Rd, line_count, teilart,
                      winkel};
  Klass_Ausgabe output{};
  if (Calc_Klassifizierung(&input, &output) == 0) return 0;
  const int k = 2 - level;  // elastic: class 3, elastic-plastic: class 2, plastic: class 1
  if (U_innen != nullptr) *U_innen = output.werte[kKlass_Innen + k];
  if (U_aussen != nullptr) *U_aussen = output.werte[kKlass_Aussen + k];
  if (eps != nullptr) *eps = output.werte[kKlass_Eps + k];
  if (regel != nullptr) *regel = output.regel_aussen[k];
  return 1;
}

int Check_Klassifizierung(const DWQB_Modell& dwqb, const Profil_Spannungen_Ergebnis& stresses, std::int32_t norm, std::int32_t flags, std::int32_t level, double f_y, double E,
                          double sigma_Rd, double /*factor*/, double* U_innen, double* U_aussen, double* eps,
                          std::int32_t* regel) {
  const auto teilart = [&dwqb, &stresses](int line, double* c_t, double* sigma_start, double* sigma_end) {
    return Get_Linie_Teilart(dwqb, stresses, line, c_t, sigma_start, sigma_end);
  };
  Klass_Winkel winkel;
  const bool ist_winkel = Get_Klass_Winkel(dwqb, &winkel);
  return Check_Klassifizierung_Teile(teilart, Get_DWQB_Spannungspunkte(dwqb).line_count, norm, level, f_y, E,
                                     Sigma_Rd_Klasse_3(norm, flags, sigma_Rd), U_innen, U_aussen, eps,
                                     ist_winkel ? &winkel : nullptr, regel);
}

}  // namespace kuvo
