// Rules of the ultimate design of one reinforced-concrete section (see
// calc15_regeln.h for units).
#include "concrete/checks/calc15_regeln.h"

#include <algorithm>
#include <cmath>

namespace kuvo {

namespace {
// These functions turn plain numbers into single results of a section design: safety factors,
// eccentricity classes, minimum areas, section values and the geometry of circles. They keep no
// state between calls. Forces are in kN, stresses in N/mm² and lengths mostly in cm, so the
// factors 10, 0.01 and 10000 are unit conversions. In mode 1, Calc_Modus1_Fall_15 finds the factor
// of each case through a callback, and Eval_Sicherheit_min_15 then reduces the collected factors
// to the governing one.
constexpr double kPi = 3.14159265358979323846;
constexpr double kKraftNull = 0.001;   // kN, kNm: below this a force counts as zero
}  // namespace

bool Is_Fall_Fehlgeschlagen_15(std::uint16_t flagwort) {
  return (flagwort & kCalc15_Fehlerbits) != 0;
}

double Get_Lastfall_Gamma_15(double gamma_fall) {
  return gamma_fall <= 0.001 ? 1.75 : gamma_fall;
}

// DIN 1045 (1988) 17.2.2: γ = 2.1 at ε_s ≤ 0, 1.75 at ε_s ≥ 3 ‰, linear between.
double Get_Gamma_Dehnung_15(double eps_stahl_promille) {
  if (eps_stahl_promille < -0.001) return 2.1;
  // Halfway, at 1.5 ‰, this gives 2.1 − 0.175 = 1.925.
  if (eps_stahl_promille <= 3.0) return 2.1 - eps_stahl_promille * (1.0 / 3.0) * 0.35;
  return 1.75;
}

double Get_Verhaeltnisgrenze_15(bool norm_ec, bool norm_d) {
  return (norm_ec || norm_d) ? 0.35 : 0.30;
}

double Get_Ausmitte_Verhaeltnis_15(double N_kN, double M_kNm, double hoehe_cm) {
  // Without axial force the ratio has no finite value; 10 stands for a very large eccentricity and
  // avoids the division by zero.
  if (std::fabs(N_kN) <= kKraftNull || hoehe_cm <= 0.0) return 10.0;
  return std::fabs(M_kNm / N_kN) / (hoehe_cm * 0.01);
}

Ausmitte_Klasse_15 Classify_Ausmitte_15(double N_kN, double M_kNm, double hoehe_cm,
                                        double verhaeltnisgrenze) {
  Ausmitte_Klasse_15 k;
  const double e_h = Get_Ausmitte_Verhaeltnis_15(N_kN, M_kNm, hoehe_cm);
  // Compression is negative. N = -1000 kN, M = 100 kNm, h = 50 cm gives e/h = 0.2, below the limit
  // 0.30, so all three marks are set; M = 500 kNm gives 1.0, below 3.0, and sets only byte5_08.
  if (N_kN < -kKraftNull) {
    if (e_h < verhaeltnisgrenze) {
      k.symmetrisch = true;
      k.byte3_04 = true;
      k.byte5_08 = true;
    } else if (e_h < 10.0 * verhaeltnisgrenze) {
      k.byte5_08 = true;
    }
  } else if (N_kN > kKraftNull && e_h < kCalc15_Zuggrenze) {
    k.byte3_20 = true;
  }
  return k;
}

double Get_Zentrisch_Grenzdehnung_15(double N_kN, double M_kNm, double hoehe_cm,
                                     double grenze_gespeichert) {
  // The quotient is metres over centimetres, so 0.001 means e/h = 0.1. Only a stored limit of -2 ‰
  // is replaced; a different one passes through unchanged.
  if (N_kN < -kKraftNull && hoehe_cm > 0.0 &&
      std::fabs(M_kNm / N_kN) / hoehe_cm < 0.001 &&
      std::fabs(grenze_gespeichert * 1000.0 + 2.0) < 0.001)
    return -0.0022;
  return grenze_gespeichert;
}

// EN 1992-1-1 6.1 (4): e0 = h/30, at least 20 mm.
double Get_Mindestausmitte_m(double hoehe_cm) {
  // The 20 mm govern up to h = 60 cm; h = 90 cm gives 30 mm.
  return std::max(hoehe_cm * 0.01 / 30.0, 0.02);
}

double Get_Mindestmoment_Zuschlag_15(double N_kN, double M_kNm, double hoehe_cm,
                                     bool negativ_bei_null) {
  if (N_kN >= -kKraftNull) return 0.0;
  const double e0_m = Get_Mindestausmitte_m(hoehe_cm);
  if (std::fabs(M_kNm / N_kN) * 100.0 >= e0_m * 100.0 - 0.001) return 0.0;
  // e0 is a minimum eccentricity, not an addition to the one of the case:
  // the design moment becomes |N|·e0 with the sign of M.
  double M_min = std::fabs(N_kN) * e0_m;
  if (M_kNm < -kKraftNull) M_min = -M_min;
  if (std::fabs(M_kNm) < kKraftNull && negativ_bei_null) M_min = -M_min;
  // Only the difference is returned, because the caller adds it to M: N = -1000 kN, M = 5 kNm, h =
  // 30 cm gives M_min = 20 and an addition of 15 kNm.
  return M_min - M_kNm;
}

// Wall minimum: DIN 1045-1 13.7.1 (0.15·|NEd|/fyd ≥ 0.0015·Ac, ≤ 0.003·Ac
// for slender compressed walls), DIN 1045 (1988) 25.5.5.2, ÖNORM B 4700
// (0.28 %), or the annex's own value.
double Get_Wand_Mindestbewehrung_cm2(const Wand_Mindest_Eingabe_15& w) {
  if (w.eurocode && w.nad_variante1) return w.nad_wand_cm2;
  const double a_cm2 = w.A_m2 * 10000.0;
  if (w.norm_c) return a_cm2 * 0.0028;
  const double N_betrag = std::fabs(w.N_kN);
  // fcd·A·1000 is in kN: with fcd = 17 and A = 0.2 m² the threshold is 1020 kN, and a smaller
  // force needs just 0.0015·2000 = 3 cm².
  if (N_betrag < 0.3 * w.fcd_MPa * w.A_m2 * 1000.0) return a_cm2 * 0.0015;
  if (w.aeltere_ausgabe) return w.norm_a ? a_cm2 * 0.0015 : a_cm2 * 0.003;
  // Apply_Mindestregeln_15 fills fyk_MPa with the design strength. N = 2000 kN and 435 N/mm² give
  // 6.9 cm², which the cap below cuts to 6 cm² for A = 0.2 m² outside the Eurocodes. The result is
  // the total of both layers; that caller halves it.
  double as = w.fyk_MPa > 0.0 ? 0.15 * N_betrag * 10.0 / w.fyk_MPa : 0.0;
  as = std::max(as, a_cm2 * 0.0015);
  if (!w.eurocode) as = std::min(as, a_cm2 * 0.003);
  return as;
}

// Entries 0 and 1 belong to the first direction, 2 and 3 to the second, paired by layer. Areas are
// only raised: k = 0.2 with 10 and 1 cm² makes the second 2 cm².
void Apply_Richtungsverhaeltnis_15(double k, double As_cm2[4]) {
  if (k <= 0.001) return;
  for (int i = 0; i < 2; ++i) {
    double& erste = As_cm2[i];
    double& zweite = As_cm2[i + 2];
    if (k * erste > zweite)
      zweite = k * erste;
    else if (k * zweite > erste)
      erste = k * zweite;
  }
}

int Eval_Sicherheit_min_15(const double* sicherheiten, int anzahl, double* sicherheit_min) {
  double kleinste = 1000000.0;
  bool gefunden = false;
  for (int i = 0; i < anzahl; ++i) {
    // Failed cases arrive as -1 and are skipped; if no factor is left, the start value 1000000 is
    // returned with status 1.
    if (sicherheiten[i] > 0.001 && sicherheiten[i] < kleinste) {
      kleinste = sicherheiten[i];
      gefunden = true;
    }
  }
  // A factor such as 0.9995 is reported as 1.0, in step with the status limit of 0.999.
  if (gefunden && kleinste >= 0.999 && kleinste < 1.0) kleinste = 1.0;
  *sicherheit_min = kleinste;
  return (!gefunden || kleinste < 0.999) ? 1 : 0;
}

double Get_Kreis_Sehne_cm(double D_cm, double y_cm) {
  if (D_cm <= 0.0) return 0.0;
  // The clamp keeps the argument of the root and arcsine within 0 to 1. D = 50 and y = 10 give a
  // chord of 40 cm.
  const double y = std::clamp(y_cm, 0.0, D_cm);
  return D_cm * std::sin(2.0 * std::asin(std::sqrt(y / D_cm)));
}

double Get_Kreis_Hebelarm_Voll_cm(double r_cm, double ri_cm) {
  if (ri_cm <= 0.001) return 3.0 * kPi / 8.0 * r_cm;
  const double r3 = r_cm * r_cm * r_cm - ri_cm * ri_cm * ri_cm;
  if (r3 <= 0.0) return 0.0;
  return 3.0 * kPi / 8.0 * (std::pow(r_cm, 4) - std::pow(ri_cm, 4)) / r3;
}

double Get_xd_15(double eps_min, double eps_max, double hoehe_cm, double d_cm) {
  if (eps_min == eps_max || d_cm <= 0.0) return 0.0;
  // Strains of -3.5 and 6.5 ‰ with h = 50 and d = 45 give x = 17.5 cm and x/d = 0.39. A section
  // wholly in tension would give a negative value, which the clamp turns into 0.
  const double xd = eps_min / (eps_min - eps_max) * hoehe_cm / d_cm;
  return std::clamp(xd, 0.0, 99.0);
}

}  // namespace kuvo

namespace kuvo {

int Get_Mindestbewehrungsmodus_15(int norm_neu, int bemessungsmodus, bool bewehrt,
                                  double mindestbewehrung) {
  if (norm_neu == 0 || bemessungsmodus != 0 || !bewehrt || mindestbewehrung <= 0.001) return 0;
  // The option value doubles as the mode number; its fraction is cut off, so 0.5 ends as mode 0.
  return static_cast<int>(mindestbewehrung);
}

int Get_Ring_Stabanzahl_15(double As1, double As2) {
  if (As1 <= 0.0) return 0;
  // Ring 1 counts as 32 bars and ring 2 gets its share by area, rounded down: 20 and 4.9 cm² give
  // 7 bars.
  return std::min(32, static_cast<int>(32.0 * As2 / As1));
}

Querschnittswerte_15 Calc_Rechteck_Werte_15(double h, double b) {
  Querschnittswerte_15 w;
  w.schwerpunktabstand = h / 2.0;
  // The factor 0.0001 stores the value in units of 10⁴ cm⁴: h = 50, b = 30 gives 31.25.
  w.traegheitsmoment = h * h * h * b / 12.0 * 0.0001;
  return w;
}

// Parts stacked from the bottom: bottom flange, web, top flange; centroid
// as the area-weighted mean, second moment by Steiner's rule about it.
Querschnittswerte_15 Calc_Plattenbalken_Werte_15(double h, double b, double hf, double bf,
                                                 double hu, double bu) {
  Querschnittswerte_15 w;
  struct Teil { double dicke, breite, mitte; };
  const double steg = h - hf - hu;
  const Teil teile[3] = {{hu, bu, hu / 2.0}, {steg, b, hu + steg / 2.0}, {hf, bf, h - hf / 2.0}};
  const bool mit_unterflansch = hu > 0.0;
  double flaeche = 0.0, moment = 0.0;
  for (int i = 0; i < 3; ++i) {
    const double a = teile[i].dicke * teile[i].breite;
    // Only the bottom flange may be absent; another part without area ends the calculation before
    // the division by the total area.
    if ((i > 0 || mit_unterflansch) && a <= 0.0) return w;
    flaeche += a;
    moment += a * teile[i].mitte;
  }
  const double zs = moment / flaeche;
  double I = 0.0;
  for (const Teil& t : teile) {
    const double a = t.dicke * t.breite;
    I += t.breite * t.dicke * t.dicke * t.dicke / 12.0 + a * (t.mitte - zs) * (t.mitte - zs);
  }
  // The parts were measured from the bottom, but the result is the distance from the top.
  w.schwerpunktabstand = h - zs;
  w.traegheitsmoment = I * 0.0001;
  return w;
}

Querschnittswerte_15 Calc_Kreis_Werte_15(double r, double ri) {
  Querschnittswerte_15 w;
  w.schwerpunktabstand = r;
  if (ri >= 0.001)
    w.traegheitsmoment = kPi * (std::pow(2.0 * r, 4) - std::pow(2.0 * ri, 4)) / 64.0 * 0.0001;
  else
    w.traegheitsmoment = kPi * std::pow(r, 4) / 4.0 * 0.0001;
  return w;
}

// z is measured from the top, so a positive moment cracks the bottom edge at hoehe − z. The factor
// 10 yields kNm: I = 31.25, z = 25, hoehe = 50 and fctm = 2.9 give ±36.25.
void Get_Robustheit_Momente_15(double I, double z, double hoehe, double fctm,
                               double* M_positiv, double* M_negativ) {
  *M_positiv = (hoehe - z) != 0.0 ? I / (hoehe - z) * fctm * 10.0 : 0.0;
  *M_negativ = z != 0.0 ? -I / z * fctm * 10.0 : 0.0;
}

}  // namespace kuvo

namespace kuvo {

Modus1_Fall_15 Calc_Modus1_Fall_15(double gamma_fall, const Grenzzustand_Fn_15& grenzzustand) {
  Modus1_Fall_15 r;
  double gamma = Get_Lastfall_Gamma_15(gamma_fall);
  for (int wiederholung = 0; wiederholung <= 10; ++wiederholung) {
    // Ten evaluations without a settled factor end the search as a failure, with its own mark
    // byte1_08.
    if (wiederholung == 10) {
      r.sicherheit = -1.0;
      r.byte1_08 = true;
      return r;
    }
    double sicherheit = 0.0, eps_max = 0.0;
    const int status = grenzzustand(gamma, &sicherheit, &eps_max);
    if (status > 0 || sicherheit <= 0.001) {
      r.sicherheit = -1.0;
      r.gamma_verwendet = gamma;
      return r;
    }
    r.sicherheit = std::min(sicherheit, 1000.0);
    // A factor given by the case is final after one evaluation. Otherwise the bar strain sets the
    // next one: starting at 1.75, a strain of 1.5 ‰ leads to 1.925 and another round.
    const double gamma_neu = gamma_fall > 0.001 ? gamma : Get_Gamma_Dehnung_15(eps_max);
    if (gamma_fall > 0.001 || std::fabs(gamma_neu - gamma) < 0.009) {
      // The factor just evaluated is reported, not gamma_neu, so it matches the edge strains that
      // the callback of Modus1_Fall leaves behind for Finish_Modus12.
      r.gamma_verwendet = gamma;
      r.gefunden = true;
      r.byte1_02 = r.sicherheit < 0.995;
      return r;
    }
    gamma = gamma_neu;
  }
  return r;
}

}  // namespace kuvo

namespace kuvo {

double Get_Kreis_Sehne_Regel_15(double D_cm, double R_cm, double x_cm, double z_cm, double a_cm,
                                bool neue_norm, double ri_cm, bool* zone_ausserhalb) {
  *zone_ausserhalb = false;
  double sehne;
  if (x_cm > D_cm - R_cm) {
    sehne = Get_Kreis_Sehne_cm(D_cm, a_cm);
  } else if (x_cm < R_cm) {
    // With the neutral axis near the compressed edge, the chord is taken at z + a if that lies
    // between the bar axes; otherwise the chord at R_cm is used and reported through
    // zone_ausserhalb.
    const double a_verschoben = z_cm + a_cm;
    if (a_verschoben >= R_cm && a_verschoben <= D_cm - R_cm) {
      sehne = Get_Kreis_Sehne_cm(D_cm, a_verschoben);
    } else {
      sehne = Get_Kreis_Sehne_cm(D_cm, R_cm);
      *zone_ausserhalb = true;
    }
  } else if (!neue_norm) {
    sehne = Get_Kreis_Sehne_cm(D_cm, std::clamp(x_cm, 0.0, D_cm));
  } else {
    // z = 0 would make the second chord 0 and so the result; Finish_Modus12 passes z = 0 but
    // handles this range itself under the newer codes.
    sehne = std::min(Get_Kreis_Sehne_cm(D_cm, a_cm), Get_Kreis_Sehne_cm(D_cm, D_cm - z_cm));
  }
  // For a ring the width cannot exceed the two wall thicknesses together.
  if (ri_cm > 0.001) sehne = std::min(sehne, D_cm - 2.0 * ri_cm);
  return sehne;
}

}  // namespace kuvo
