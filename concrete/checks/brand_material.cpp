// Material values of concrete and reinforcing steel at elevated temperature:
// EN 1992-1-2 Tables 3.1, 3.2a, 3.2b, 6.1N, 3.3 (3.1 and 3.2 of ENV 1992-1-2
// for the older rule set), the simplified curves (Figure 4.2a/4.2b) and the
// thermal strains (3.3.1, 3.4).
#include <cmath>

#include "common/ttool.h"
#include "concrete/checks/brand.h"

namespace kuvo {

// Entry n of each table below belongs to entry n here. The order must stay ascending, because the
// lookup walks upwards to find the interval.
const double Brand_Temperaturstuetzstellen[kBrand_Stuetzstellen] = {20,  100, 200, 300,  400,  500, 600,
                                                                    700, 800, 900, 1000, 1100, 1200};

namespace {

using Tabelle = double[kBrand_Stuetzstellen];

// Concrete: EN 1992-1-2 Table 3.1 and ENV 1992-1-2 Table 3.1.
constexpr Tabelle kfc_quarz_env = {1.0, 0.95, 0.9, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0.0};
constexpr Tabelle kfc_kalk_env = {1.0, 0.97, 0.94, 0.91, 0.85, 0.74, 0.6, 0.43, 0.27, 0.15, 0.06, 0.02, 0.0};
constexpr Tabelle epsc1_env = {0.0025, 0.0035, 0.0045, 0.006, 0.0075, 0.0095, 0.0125,
                               0.014,  0.0145, 0.015,  0.015, 0.015,  0.0};
// The closing zero at 1200 °C takes part in the interpolation: from 0.0475 at 1100 °C the value
// drops to 0.02375 at 1150 °C.
constexpr Tabelle epscu_tab = {0.02,  0.0225, 0.025,  0.0275, 0.03,   0.0325, 0.035,
                               0.0375, 0.04,  0.0425, 0.045,  0.0475, 0.0};
constexpr Tabelle kfc_quarz_en = {1.0, 1.0, 0.95, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0.0};
constexpr Tabelle kfc_kalk_en = {1.0, 1.0, 0.97, 0.91, 0.85, 0.74, 0.6, 0.43, 0.27, 0.15, 0.06, 0.02, 0.0};
constexpr Tabelle epsc1_en = {0.0025, 0.004, 0.0055, 0.007, 0.01,  0.015, 0.025,
                              0.025,  0.025, 0.025,  0.025, 0.025, 0.0};
// High-strength concrete, EN 1992-1-2 Table 6.1N, classes 1 to 3.
constexpr Tabelle kfc_hfb[3] = {
    {1.0, 0.9, 0.9, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0.0},
    {1.0, 0.75, 0.75, 0.75, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0.0},
    {1.0, 0.75, 0.7, 0.65, 0.45, 0.3, 0.25, 0.2, 0.15, 0.08, 0.04, 0.01, 0.0},
};
// Reinforcing steel, EN 1992-1-2 Tables 3.2a and 3.2b.
constexpr Tabelle kfy_warm = {1.0, 1.0, 1.0, 1.0, 1.0, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0.0};
constexpr Tabelle kfy_kalt = {1.0, 1.0, 1.0, 1.0, 0.94, 0.67, 0.4, 0.12, 0.11, 0.08, 0.05, 0.03, 0.0};
constexpr Tabelle kfp_warm = {1.0, 1.0, 0.81, 0.61, 0.42, 0.36, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0.0};
constexpr Tabelle kfp_kalt = {1.0, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26, 0.08, 0.06, 0.05, 0.03, 0.02, 0.0};
constexpr Tabelle kEs_warm = {1.0, 1.0, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0.0};
constexpr Tabelle kEs_kalt = {1.0, 1.0, 0.87, 0.72, 0.56, 0.4, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0.0};
constexpr Tabelle kfy_x = {1.0, 1.0, 1.0, 1.0, 0.9, 0.7, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0.0};
constexpr Tabelle kfp_x = {1.0, 1.0, 0.87, 0.74, 0.7, 0.51, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0.0};
constexpr Tabelle kEs_x = {1.0, 1.0, 0.95, 0.9, 0.75, 0.6, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0.0};

// The pointer carries no length, so werte must have kBrand_Stuetzstellen entries, as the type
// Tabelle ensures.
double Tab(const double* werte, double T) {
  return Interpolate_Brand_Tabelle(werte, Brand_Temperaturstuetzstellen, kBrand_Stuetzstellen, T);
}

// Only zuschlag 1 selects the calcareous column; other values, including 2 for lightweight
// concrete, use the siliceous one.
const double* Beton_kfc_Tabelle(int zuschlag, int regelwerk) {
  if (regelwerk > 0) return zuschlag == 1 ? kfc_kalk_env : kfc_quarz_env;
  return zuschlag == 1 ? kfc_kalk_en : kfc_quarz_en;
}

}  // namespace

// Temperatures outside the support range take the nearest end value instead of being extrapolated.
// Inside it, 250 °C in kfc_quarz_en lies between 0.95 at 200 and 0.85 at 300 and gives 0.90.
double Interpolate_Brand_Tabelle(const double* werte, const double* stellen, int anzahl, double T) {
  if (anzahl <= 0) return 0.0;
  if (T < stellen[0]) return werte[0];
  if (T >= stellen[anzahl - 1]) return werte[anzahl - 1];
  // A temperature equal to a support point ends the walk there, as the upper end of its interval.
  // A table with one entry has already been settled by the two returns above, so index 1 is not
  // read past its end.
  int i = 1;
  while (i < anzahl - 1 && T > stellen[i]) ++i;
  double y = 0.0;
  Calc_Linear_Interpolation(stellen[i - 1], werte[i - 1], stellen[i], werte[i], T, &y);
  return y;
}

// Finds the temperature for a value in a falling table by stopping at the first entry less than
// 0.001 above y or below it. For kfc_quarz_en, y = 0.8 lies between 0.85 and 0.75 and gives 350
// °C. The tolerance makes a plateau return its lower end: y = 1.0 gives 20 °C, not 100 °C. Values
// beyond the table give the first or last support point.
double Interpolate_Brand_Tabelle_Invers(const double* stellen, const double* werte, int anzahl, double y) {
  if (anzahl <= 0) return 0.0;
  int i = 0;
  while (i < anzahl && !(werte[i] - 0.001 < y)) ++i;
  if (i == 0) return stellen[0];
  if (i >= anzahl) return stellen[anzahl - 1];
  double T = 0.0;
  if (!Calc_Linear_Interpolation(werte[i - 1], stellen[i - 1], werte[i], stellen[i], y, &T)) return 0.0;
  return T;
}

// EN 1992-1-2 Table 3.2a (class N) and 3.2b (class X); ENV: class N only.
double Get_Brand_Stahl_kfy(double T, int kaltverformt, int regelwerk, int klasse_x) {
  // The class X table makes no difference between hot-rolled and cold-worked steel, so
  // kaltverformt has no effect here. Under the older rule set klasse_x is ignored.
  if (regelwerk <= 0 && klasse_x != 0) return Tab(kfy_x, T);
  return Tab(kaltverformt != 0 ? kfy_kalt : kfy_warm, T);
}

double Get_Brand_Stahl_kfp(double T, int kaltverformt, int klasse_x) {
  // No rule set enters here or in Get_Brand_Stahl_kEs; klasse_x alone decides and takes precedence
  // over kaltverformt.
  if (klasse_x != 0) return Tab(kfp_x, T);
  return Tab(kaltverformt != 0 ? kfp_kalt : kfp_warm, T);
}

double Get_Brand_Stahl_kEs(double T, int kaltverformt, int klasse_x) {
  if (klasse_x != 0) return Tab(kEs_x, T);
  return Tab(kaltverformt != 0 ? kEs_kalt : kEs_warm, T);
}

// Simplified strength curve of tension reinforcement (EN 1992-1-2 Figure
// 4.2a, curve 1; ENV 1992-1-2 Figure 4.2). Each bound belongs to the lower range.
double Calc_Brand_Stahl_kfy_Kurve(double T, int regelwerk) {
  // In both rule sets the branches meet at their bounds, so the curve has no jumps: 0.7 at 400 °C
  // in either case, 0.1 at 650 °C in the older set and at 700 °C in the newer. At 600 °C the older
  // set gives 0.22, the newer 0.335. Changing one branch means checking its neighbours.
  if (regelwerk > 0) {
    if (T <= 100.0) return 1.0;
    if (T <= 400.0) return (1100.0 - T) / 1000.0;
    if (T <= 650.0) return (8300.0 - 12.0 * T) / 5000.0;
    if (T <= 1200.0) return (1200.0 - T) / 5500.0;
    return 0.0;
  }
  if (T <= 100.0) return 1.0;
  if (T <= 400.0) return 0.7 - 0.3 * (T - 400.0) / 300.0;
  if (T <= 500.0) return 0.57 - 0.13 * (T - 500.0) / 100.0;
  if (T <= 700.0) return 0.1 - 0.47 * (T - 700.0) / 200.0;
  if (T <= 1200.0) return 0.1 * (1200.0 - T) / 500.0;
  return 0.0;
}

// EN 1992-1-2 3.4 (1), Eq. (3.5).
double Calc_Brand_Stahl_Waermedehnung(double T) {
  // The strain is dimensionless. It stays at 0.011 from 750 to 860 °C, so a strain on this plateau
  // does not identify a single temperature.
  if (T <= 20.0) return 0.0;
  if (T <= 750.0) return -2.416e-4 + 1.2e-5 * T + 0.4e-8 * T * T;
  if (T <= 860.0) return 0.011;
  return -0.0062 + 2e-5 * T;
}

// Null outputs are skipped. In the simplified case kfy and kfp share one value and are written
// only if both pointers are given; kEs still comes from the tables. The thermal strain is returned
// in per mille.
void Calc_Brand_Stahl_Kennwerte(double T, int kaltverformt, int regelwerk, int vereinfacht, int klasse_x,
                                double* kfy, double* kfp, double* kEs, double* waermedehnung) {
  if (vereinfacht != 0) {
    if (kfy != nullptr && kfp != nullptr) *kfy = *kfp = Calc_Brand_Stahl_kfy_Kurve(T, regelwerk);
  } else {
    if (kfy != nullptr) *kfy = Get_Brand_Stahl_kfy(T, kaltverformt, regelwerk, klasse_x);
    if (kfp != nullptr) *kfp = Get_Brand_Stahl_kfp(T, kaltverformt, klasse_x);
  }
  if (kEs != nullptr) *kEs = Get_Brand_Stahl_kEs(T, kaltverformt, klasse_x);
  if (waermedehnung != nullptr) *waermedehnung = 1000.0 * Calc_Brand_Stahl_Waermedehnung(T);
}

// EN 1992-1-2 Table 3.1 column 2/3, Table 6.1N for high-strength concrete.
double Get_Brand_Beton_kfc(double T, int zuschlag, int hochfest, int regelwerk) {
  // Classes 1 to 3 select a row of kfc_hfb regardless of zuschlag; a higher class yields zero
  // strength. The older rule set ignores hochfest.
  if (regelwerk <= 0 && hochfest >= 1) {
    if (hochfest > 3) return 0.0;
    return Tab(kfc_hfb[hochfest - 1], T);
  }
  return Tab(Beton_kfc_Tabelle(zuschlag, regelwerk), T);
}

// EN 1992-1-2 3.2.2.2 (2), Eq. (3.1).
double Calc_Brand_Beton_kct(double T) {
  // The factor falls linearly from 1 at 100 °C to 0 at 600 °C, for example 0.5 at 350 °C; the
  // clamp prevents negative values beyond that.
  if (T <= 100.0) return 1.0;
  const double k = 1.0 - 0.002 * (T - 100.0);
  return k > 0.0 ? k : 0.0;
}

double Get_Brand_Beton_epsc1(double T, int regelwerk) { return Tab(regelwerk > 0 ? epsc1_env : epsc1_en, T); }

// Both rule sets share one table, so the second argument has no influence.
double Get_Brand_Beton_epscu(double T, int /*regelwerk*/) { return Tab(epscu_tab, T); }

// EN 1992-1-2 3.3.1 (1), Eq. (3.3) siliceous, (3.4) calcareous; lightweight
// concrete 8·10⁻⁶·(θ - 20) (EN 1994-1-2 3.3.2).
double Calc_Brand_Beton_Waermedehnung(double T, int zuschlag) {
  // Below 20 °C the strain is zero, and so it is for an unknown zuschlag at any temperature. For 0
  // and 1 the curve ends in a constant plateau, at 14 and 12 per mille; for 2 it keeps rising.
  if (T < 20.0) return 0.0;
  switch (zuschlag) {
    case 0:
      return T < 700.0 ? -1.8e-4 + 9e-6 * T + 2.3e-11 * T * T * T : 14e-3;
    case 1:
      return T < 805.0 ? -1.2e-4 + 6e-6 * T + 1.4e-11 * T * T * T : 12e-3;
    case 2:
      return 8e-6 * (T - 20.0);
    default:
      return 0.0;
  }
}

// Null outputs are skipped. The factors kfc and kct stay dimensionless, while the three strains
// are converted to per mille.
void Calc_Brand_Beton_Kennwerte(double T, int zuschlag, int hochfest, int regelwerk, double* kfc, double* kct,
                                double* epsc1, double* epscu, double* waermedehnung) {
  if (kfc != nullptr) *kfc = Get_Brand_Beton_kfc(T, zuschlag, hochfest, regelwerk);
  if (kct != nullptr) *kct = Calc_Brand_Beton_kct(T);
  if (epsc1 != nullptr) *epsc1 = 1000.0 * Get_Brand_Beton_epsc1(T, regelwerk);
  if (epscu != nullptr) *epscu = 1000.0 * Get_Brand_Beton_epscu(T, regelwerk);
  if (waermedehnung != nullptr) *waermedehnung = 1000.0 * Calc_Brand_Beton_Waermedehnung(T, zuschlag);
}

// The inversion uses the normal-strength tables only; a k of 1 or more gives 20 °C.
double Get_Brand_Beton_Temperatur(double k, int zuschlag, int regelwerk) {
  return Interpolate_Brand_Tabelle_Invers(Brand_Temperaturstuetzstellen, Beton_kfc_Tabelle(zuschlag, regelwerk),
                                          kBrand_Stuetzstellen, k);
}

// Stepwise search on the rising thermal strain with steps of 100, 10, 1, 0.1
// and 0.01 °C; ends half a step below the first 0.01 grid temperature that
// reaches the target.
double Find_Brand_Temperatur_Dehnung(double* dehnung, int zuschlag) {
  auto e = [zuschlag](double T) { return 1000.0 * Calc_Brand_Beton_Waermedehnung(T, zuschlag); };
  // The argument is input and output: it brings the target in per mille and leaves with the strain
  // of the returned temperature, which can differ slightly from the target.
  const double ziel = *dehnung;
  // Below the strain of 20 °C no temperature of the section fits: the
  // section is cold.
  if (ziel <= e(20.0)) {
    *dehnung = e(20.0);
    return 20.0;
  }
  double T = 0.0;
  // The cap ends the search for targets the curve cannot reach. With zuschlag 0 a target of 20 per
  // mille exceeds the plateau of 14, and the result ends just below 1500 °C.
  while (T < 1500.0) {
    T += 100.0;
    if (e(T) >= ziel) break;
  }
  T -= 100.0;
  // Each pass climbs until the target is reached, then backs off one step so that the finer pass
  // starts below it. For 7.0 per mille and zuschlag 0 the starting points are 400, 490, 492 and
  // 492.4; the last pass stops at 492.50 and the result is 492.495 °C.
  for (double schritt : {10.0, 1.0, 0.1, 0.01}) {
    if (e(T) < ziel) {
      while (T < 1500.0) {
        T += schritt;
        if (e(T) >= ziel) break;
      }
    }
    // The finest pass does not back off; the half step after the loop takes its place.
    if (schritt > 0.01) T -= schritt;
  }
  T -= 0.005;
  *dehnung = e(T);
  return T;
}

// Positive x gives a negative strain proportional to it, -0.001 for x = 0.5; zero and negative x
// give no strain. The second coordinate has no influence.
double Calc_Brand_Druckdehnung(double x, double /*y*/) { return x > 0.0 ? -0.002 * x : 0.0; }

}  // namespace kuvo
