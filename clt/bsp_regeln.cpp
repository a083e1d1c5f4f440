/*
 * Turns layer counts, thicknesses and board widths into strength factors and strengths by plain
 * arithmetic with clamped ranges. The variants that take a product first gather its layer
 * thicknesses and then hand the numbers to the scalar variants, so both follow the same formula.
 * Only the function that sets the board widths changes the product it receives.
 */
#include "clt/bsp_regeln.h"

#include <algorithm>
#include <utility>

namespace kuvo::clt {
namespace {

double Biegeteiler(int32_t n) {
  const double v = 1.1 - 0.025 * n;
  return v > 1.0 ? v : 1.0;
}

// t_x, t_z, T and m = the lesser of t_x and t_z, from the layers themselves.
struct Dicken {
  double t_x = 0.0, t_z = 0.0, T = 0.0, m = 0.0;
};

// Sums the layers instead of reading the stored Dicke, so the shear rules also work before that
// field is filled; Produkt_vervollstaendigen calls the board-width rules that early.
Dicken Dicken_aus_Lagen(const BSP_Produkt* p) {
  Dicken d;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) {
    const BSP_Lage& l = p->Lagen[i];
    if (l.Ausrichtung == 0) d.t_x += l.Dicke;
    if (l.Ausrichtung == 1) d.t_z += l.Dicke;
    d.T += l.Dicke;
  }
  d.m = d.t_x < d.t_z ? d.t_x : d.t_z;
  return d;
}

}  // namespace

double Calc_BSP_Biegeteiler_A(int32_t n) { return Biegeteiler(n); }
double Calc_BSP_Biegeteiler_B(int32_t n) { return Biegeteiler(n); }
double Calc_BSP_Biegeteiler_C(int32_t n) { return Biegeteiler(n); }

double Calc_BSP_Systembeiwert_A(int32_t n) {
  const double v = 0.025 * n + 0.975;
  return v >= 1.2 ? 1.2 : v;
}

double Calc_BSP_Systembeiwert_B(int32_t n) {
  const double v = 1.0 + 0.025 * n;
  return v >= 1.2 ? 1.2 : v;
}

double Calc_Rollschubfestigkeit_Dicke(double d_mm, int32_t verleimt) {
  if (verleimt == 0) return 1.1;
  if (d_mm < 30.0) return 1.3;
  // A glued 35 mm panel gets 1.3 − 0.05 = 1.25; from 40 mm on the lower limit 1.2 holds.
  const double v = 1.3 - (d_mm - 30.0) * 0.1 / 10.0;
  return v > 1.2 ? v : 1.2;
}

double Calc_Rollschubfestigkeit_Gesamtdicke(double d_mm) { return d_mm <= 115.01 ? 0.85 : 0.7; }

double Calc_Rollschubfestigkeit_Lagendicke(double d_mm) {
  if (d_mm < 20.0) return 1.1;
  if (d_mm > 40.0) return 1.0;
  return 1.1 - (d_mm - 20.0) * 0.1 / 20.0;
}

double Calc_BSP_Schubfestigkeit_Lagenwechsel(const BSP_Produkt* p, double w_mm, int32_t flag) {
  const Dicken d = Dicken_aus_Lagen(p);
  // Orientation changes of the layers 0 .. n−3; the first layer counts always.
  double q = 0.0;
  // A crosswise panel of five 30 mm layers counts i = 0, 1 and 2, so w = 100 mm gives q = 600 mm;
  // with m = 60 and T = 150 and flag 0 the result is min(3.2, 4.0, 1.67) = 1.67.
  for (int i = 0; i <= BSP_Lagen_Anzahl(*p) - 3; ++i)
    if (i == 0 || p->Lagen[i].Ausrichtung != p->Lagen[i - 1].Ausrichtung) q += 2.0 * w_mm;
  return Calc_Schubfestigkeit_Lagenwechsel(d.m, d.T, q, flag);
}

double Calc_Schubfestigkeit_Lagenwechsel(double m, double T, double q, int32_t flag) {
  double r = 8.0 * m / T;
  if (r > 4.0) r = 4.0;
  if (flag == 0) r = std::min(r, 5.0 / 12.0 * q / T);
  return r;
}

double Calc_BSP_Schubfestigkeit_Brettbreite_A(const BSP_Produkt* p) {
  const Dicken d = Dicken_aus_Lagen(p);
  return Calc_Schubfestigkeit_Brettbreite_A(p->Anzahl_Lagen, d.m, d.T, p->Brettbreite_x,
                                            p->Brettbreite_z);
}

double Calc_BSP_Schubfestigkeit_Brettbreite_B(const BSP_Produkt* p) {
  return Calc_BSP_Schubfestigkeit_Brettbreite_A(p);
}

double Calc_Schubfestigkeit_Brettbreite_A(int32_t n, double m, double T, double a, double b) {
  // r2 divides by the wider board b, so callers may pass the widths in either order. With n = 3, m
  // = 30, T = 90 and both widths 80, r1 = 2.67 and r2 = 1.48, so 1.48 is returned.
  if (a > b) std::swap(a, b);
  const double r1 = 8.0 * m / T;
  const double r2 = 2.5 * (n - 1) * (a * a + b * b) / (6.0 * T * b);
  return std::min({3.5, r1, r2});
}

double Calc_Schubfestigkeit_Brettbreite_B(int32_t n, double m, double T, double a, double b) {
  return Calc_Schubfestigkeit_Brettbreite_A(n, m, T, a, b);
}

void Set_BSP_Brettbreiten(BSP_Produkt* p) {
  if (!p) return;
  double t_min = 9999999.0;
  for (int i = 0; i < BSP_Lagen_Anzahl(*p); ++i) t_min = std::min(t_min, p->Lagen[i].Dicke);
  p->Brettbreite_x = p->Brettbreite_z = 4.0 * t_min;
  p->Brettachsabstand_x = p->Brettachsabstand_z = 4.0 * t_min;
}

}  // namespace kuvo::clt
