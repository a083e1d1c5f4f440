// Minimum reinforcement for restraint cracking, per layer, after DIN 1045
// (7.88) 17.6.2, ÖNORM B 4700, DIN 1045-1 11.2.2 and EN 1992-1-1 7.3.2 (with
// the German annex where the annex record says so), and the two closed-form
// methods.
#include <algorithm>
#include <cmath>

#include "codes/codenames.h"
#include "common/ttool.h"
#include "concrete/checks/riss.h"
#include "concrete/checks/riss_tabellen.h"

namespace kuvo {

namespace {

using namespace riss;

// Separates results from status codes as well as guarding divisions: a ratio or table value below
// -kEps is a status such as -1.0 or -6.0 and is handed up unchanged.
constexpr double kEps = 1.1920928955078125e-07;
// ÖNORM B 4700: reinforcement ratios (%) over the modified diameter φ*.
constexpr double kOe_Phi30[10] = {3, 6, 8, 10, 12, 14, 16, 20, 24, 32};
// Paired by index with the diameters above and read for wk = 0.30 mm; the Phi15/Rho15 pair serves
// wk = 0.15 mm. The diameters must keep rising, since the lookup stops at the first one above φ*.
constexpr double kOe_Rho30[10] = {0.18, 0.24, 0.27, 0.30, 0.32, 0.34, 0.36, 0.40, 0.44, 0.50};
constexpr double kOe_Phi15[10] = {2, 4, 6, 8, 10, 12, 14, 16, 20, 24};
constexpr double kOe_Rho15[10] = {0.25, 0.31, 0.36, 0.40, 0.44, 0.48, 0.51, 0.54, 0.59, 0.64};

// Factor tables by restraint kind (0 bending, 1 central) and bond.
constexpr double kKc[2] = {0.4, 1.0};
constexpr double kK2_Zwang[2] = {0.5, 1.0};
constexpr double kX_Methode2[2] = {0.2, 0.5};
constexpr double kR_Methode3[2] = {0.22, 0.5};

// ÖNORM B 4700 ratio (%) for φ* in one table: the first ratio below the
// first grid value, -6.0 at or beyond the last one.
double Get_Oe_Verhaeltnis(const double* phi, const double* rho, double phiStern) {
  // Below the grid the ratio stays flat instead of being extrapolated. Inside it is linear: φ* = 9
  // in the 0.30 mm table gives 0.27 + 0.03 · (9 - 8) / (10 - 8) = 0.285 %.
  if (phiStern < phi[0]) return rho[0];
  if (phiStern >= phi[9]) return kStatusTabelle;
  for (int i = 1; i < 10; ++i)
    if (phiStern < phi[i]) return rho[i - 1] + (rho[i] - rho[i - 1]) * (phiStern - phi[i - 1]) / (phi[i] - phi[i - 1]);
  return kStatusTabelle;
}

// Steel stress of one row of EN 1992-1-1 Table 7.2N for φ*: the interval
// of the first column whose diameter exceeds φ* (the first interval before
// the first column); false when φ* lies outside it or beyond the row.
bool Get_Ec_Zeilenspannung(int row, double phiStern, double* sigma) {
  // Passing over equal diameters with <= matters because the rows repeat 0 and 40: the interval
  // found then has a positive width, and a run of zeros at the start is skipped.
  int j = 0;
  while (j < 12 && kEc_Phi[row][j] <= phiStern) ++j;
  if (j == 12) return false;
  // Keeps j - 1 a valid index when φ* is smaller than the first column.
  if (j == 0) j = 1;
  return Calc_Linear_Interpolation(kEc_Phi[row][j - 1], kEc_S[j - 1], kEc_Phi[row][j], kEc_S[j], phiStern, sigma) ==
         1;
}

// EN 1992-1-1 Table 7.2N read backwards: σs (N/mm²) for the modified
// diameter φ* (mm) and wk (mm); -6.0 outside the table.
double Get_Ec_Stahlspannung(double wk_mm, double phiStern) {
  // Widths outside 0.1 to 0.4 mm are read as the nearest limit. Snapping then removes rounding
  // noise, so that 0.3 mm meets the 30 row exactly.
  double w = std::clamp(100.0 * wk_mm, 10.0, 40.0);
  w = riss::Snap_Rissbreite(w, kEc_W, 4);
  int r = 0;  // rows r and r + 1 bracket w (W falling)
  while (r < 2 && w < kEc_W[r + 1]) ++r;
  double s1 = 0, s2 = 0;
  // Both bracketing rows have to yield a stress. For wk = 0.25 mm, w = 25 gives r = 1, and the
  // weight (25 - 30) / (20 - 30) = 0.5 takes the mean of the 0.3 and 0.2 mm rows.
  if (!Get_Ec_Zeilenspannung(r, phiStern, &s1) || !Get_Ec_Zeilenspannung(r + 1, phiStern, &s2)) return kStatusTabelle;
  return s1 + (s2 - s1) * (w - kEc_W[r]) / double(kEc_W[r + 1] - kEc_W[r]);
}

// DIN 1045 (7.88) Tab. 14 read backwards: σs for φ* in one row; column 0
// gives 500, none -6.0.
double Get_Din_Stahlspannung(int row, double phiStern) {
  int j = 0;
  while (j < 8 && kDin_Phi[row][j] <= phiStern) ++j;
  if (j == 8) return kStatusTabelle;
  // Happens for positive diameters in row 0 alone, because the other rows begin with 0. In row 2,
  // φ* = 2 falls between 0 and 4 and gives 450 - 50 · 2 / 4 = 425.
  if (j == 0) return kDin_S[0];
  return kDin_S[j - 1] + (kDin_S[j] - kDin_S[j - 1]) * (phiStern - kDin_Phi[row][j - 1]) /
                             (kDin_Phi[row][j] - kDin_Phi[row][j - 1]);
}

// k of ÖNORM B 4700 and of method 2: 0.8 up to 30 cm, 0.6 from 80 cm.
double Calc_k_Oenorm(double h_cm) {
  if (h_cm <= 30.0) return 0.8;
  if (h_cm >= 80.0) return 0.6;
  // The slope meets both limits without a jump: 0.8 - 0.004 · 50 = 0.6 at 80 cm.
  return 0.8 - 0.004 * (h_cm - 30.0);
}

// k of DIN 1045-1 11.2.2 (5): 0.8 up to 30 cm, 0.5 from 80 cm.
double Calc_k_Din1045_1(double h_cm) {
  if (h_cm <= 30.0) return 0.8;
  if (h_cm >= 80.0) return 0.5;
  return 0.8 - 0.006 * (h_cm - 30.0);
}

// k of EN 1992-1-1 7.3.2 (2): 1.0 up to 300 mm, 0.65 from 800 mm.
double Calc_k_EC2(double h_cm) {
  if (h_cm <= 30.0) return 1.0;
  if (h_cm >= 80.0) return 0.65;
  return 1.0 - 0.007 * (h_cm - 30.0);
}

// Values common to both layers, filled once by Calc_Riss_Mindestbewehrung and then only read; the
// methods write their intermediate results into the record instead.
struct Kern_Werte {
  Riss_Familie family;
  bool german;
  double fc;
  int row;
  double Es, fyk;
  // Stress from the restraint force, tension positive; the methods subtract it from fct to get the
  // part that bending must add before the edge cracks.
  double sigmaN;  // N/mm²
};

// Method 1, ÖNORM B 4700; returns ρ (or a status).
double Calc_Rho_Oenorm(RissKern15* r, const Kern_Werte& w, int i, double z, double* Act) {
  const double fctm = r->material->Beton[0].fctm;
  const double fct = r->kzt * fctm;
  double k = r->k_mode == 0 ? Calc_k_Oenorm(r->h) : r->k_mode == 1 ? 1.0 : r->k_custom;
  const int grid[2] = {15, 30};
  const double wk = i == 0 ? r->wk0 : r->wk1;
  const double wS = riss::Snap_Rissbreite(100.0 * wk, grid, 2);
  const double d1 = i == 0 ? r->d1_bottom : r->d1_top;
  double m = 1.0;
  if (r->restraint == 0) {
    // Depth of the tension zone from a linear stress line with fct at the edge and sigmaN at the
    // centroid, z away. With fct = 3, sigmaN = 1 and z = 20 cm it is 3 / 2 · 20 = 30 cm.
    double ht = std::fabs(fct - w.sigmaN) > kEps ? fct / (fct - w.sigmaN) * z : r->h;
    ht = std::clamp(ht, 0.0, r->h);
    *Act = r->b * ht;
    // Divisor that turns the bar diameter into φ*. With ht = 30 cm and d1 = 4 cm it is 30 / 20 =
    // 1.5, so a 15 mm bar is read as 10 mm; without an edge distance it stays 1.
    m = d1 > 0.001 ? std::max(ht / (5.0 * d1), 1.0) : 1.0;
  } else {
    *Act = r->b * r->h / 2.0;
    m = d1 > 0.001 ? std::max(r->h / (10.0 * d1), 0.5) : 1.0;
  }
  double phiStern = r->diameter[i] / m;
  if (w.fc > 30.0) phiStern = phiStern / (30.0 / w.fc);
  double v30 = 0, v15 = 0;
  // On a grid width just one table is consulted, so φ* running off the other table cannot spoil
  // the result.
  if (wS != 15.0) {
    v30 = Get_Oe_Verhaeltnis(kOe_Phi30, kOe_Rho30, phiStern);
    if (v30 < -kEps) return v30;
  }
  if (wS != 30.0) {
    v15 = Get_Oe_Verhaeltnis(kOe_Phi15, kOe_Rho15, phiStern);
    if (v15 < -kEps) return v15;
  }
  // Linear in the crack width: φ* = 10 and wk = 0.20 mm give 0.44 + (0.30 - 0.44) · 5 / 15 = 0.393
  // %. The factor 0.01 below turns percent into a ratio.
  double ratio = wS == 15.0 ? v15 : wS == 30.0 ? v30 : v15 + (v30 - v15) * (wS - 15.0) / 15.0;
  double rho = k * 0.01 * std::sqrt(r->kzt) * ratio;
  if (r->restraint == 1) rho *= 2.0;
  // In this method kc carries the diameter divisor m, not a stress distribution factor.
  r->kc[i] = m;
  r->fct_eff = fct;
  r->k = k;
  return rho;
}

// Method 1, EN 1992-1-1 and DIN 1045-1; returns ρ (or a status).
double Calc_Rho_EC2_Din(RissKern15* r, const Kern_Werte& w, int i, double z, double* Act) {
  const StahlBeton_Struct* mat = r->material;
  const StahlBeton_Beton& beton = mat->Beton[0];
  // fct,eff = kzt·fctm, with the floor of DIN 1045-1 11.2.2 (5)
  double fct = r->kzt * beton.fctm;
  // The floor applies only at full strength; a kzt that reduces the strength for early cracking
  // keeps its reduced value.
  if (r->strength_floor && r->kzt > 0.999) fct = std::max(fct, Get_fct_eff_Min(mat->Norm_Neu, beton.Leichtbeton));
  const double hStrich = r->plate ? r->h : std::min(r->b, r->h);
  double k = r->k_custom;
  if (w.family == Riss_Familie::DIN1045_1) {
    if (r->k_mode == 0) k = Calc_k_Din1045_1(hStrich);
    else if (r->k_mode == 1) k = 1.0;
  } else if (!w.german) {
    // Without the German rules modes 0 and 1 share the same formula, taken over the full height h
    // and not over the smaller side. Other modes keep k_custom.
    if (r->k_mode == 0 || r->k_mode == 1) k = Calc_k_EC2(r->h);
  } else {
    if (r->k_mode == 0) k = 0.8 * Calc_k_EC2(hStrich);
    else if (r->k_mode == 1) k = 1.0;
  }
  r->k = k;
  // Under central restraint the concrete stress cannot exceed what the force produces, so a small
  // or compressive force lowers fct and may end in the -1.0 below.
  if (r->restraint == 1) fct = std::min(fct, w.sigmaN);
  r->fct_eff = fct;
  // A restraint without tension leaves nothing to reinforce; the formulas
  // below would divide by it.
  if (fct < 0.001) return -1.0;
  const double delta = fct - w.sigmaN;
  // Testing fct <= sigmaN first avoids dividing by a zero delta and takes the whole height as
  // tension zone when the axial stress alone reaches fct.
  double ht = fct <= w.sigmaN ? r->h : std::min(fct / delta * z, r->h);
  // Stress at mid-height at the moment of cracking; for a centroid at h/2 it equals sigmaN.
  const double sigmaC = z > kEps ? fct - delta * (r->h / 2.0) / z : fct;
  // N/mm² times cm³ is N·m, hence 0.001 for kN·m. The top layer gets a negative moment because it
  // cracks under the opposite bending.
  if (w.family == Riss_Familie::EC2 && z > kEps) r->M_cr[i] = (i == 1 ? -1.0 : 1.0) * delta * r->I / z * 0.001;
  // kc, EN 1992-1-1 Eq. (7.2) with σc as tension positive
  double kc = 1.0;
  if (r->restraint == 0) {
    const double hStern = std::min(r->h, 100.0);
    // This is k1 · h/h* in one value: for tension h cancels and leaves 2/3. Pure bending (σc = 0)
    // then gives kc = 0.4, and σc = fct gives 0.4 · 2.5 = 1.0.
    const double k1h = sigmaC >= 0.0 ? 2.0 / 3.0 : 1.5 * r->h / hStern;
    kc = 0.4 * (1.0 + sigmaC / (k1h * fct));
  }
  kc = std::min(kc, 1.0);
  r->kc[i] = kc;
  *Act = r->b * ht;
  // With the whole section in tension, each layer answers for half of it. Central restraint ends
  // here too, since fct was capped at sigmaN.
  if (w.sigmaN > fct - 0.001) *Act *= 0.5;

  const double d1 = i == 0 ? r->d1_bottom : r->d1_top;
  const double phi = r->diameter[i];
  const double wk = i == 0 ? r->wk0 : r->wk1;
  if (wk < 0.001) return -1.0;
  double rho = 0.0;
  double Aceff = 0.0;
  if (w.family == Riss_Familie::EC2) {
    double phiStern = 2.9 / fct * phi;
    if (d1 * r->b > 0.001) {
      const double hcr = r->restraint == 1 ? ht / 2.0 : ht / 3.0;
      const double F = w.german ? Get_Wirkungsbereich_Faktor(r->h, d1, 1, r->restraint) : 2.5;
      double hc = F * d1;
      // The effective depth is first limited by the tension zone; the next step lifts it to ht/2
      // when that limit would lie nearer the edge than the bar axis.
      if (hcr > 0.001 && hcr < hc) hc = hcr;
      if (hcr > 0.001 && hcr + 0.001 < d1 && hc < ht / 2.0) hc = ht / 2.0;
      Aceff = hc * r->b;
      if (r->restraint == 0) Aceff = std::min(Aceff, *Act / 2.0);
      // The divisor is at least 1, so this correction can only reduce φ* and thus raise the
      // permitted stress.
      if (!w.german && Aceff > kEps) phiStern /= std::max(0.4 * kc * k * *Act / Aceff, 1.0);
    }
    double sigma = 0.0;
    // The German rule is closed and has no table limits: wk = 0.3, Es = 200000 and φ* = 16 give
    // √65250 ≈ 255 N/mm². The table branch can return a status.
    if (w.german) {
      // EN 1992-1-1/NA Eq. (7.7.1DE) solved for σs
      sigma = std::sqrt(wk * 6.0 * w.Es * 2.9 / phiStern);
    } else {
      sigma = Get_Ec_Stahlspannung(wk, phiStern);
      if (sigma < -kEps) return sigma;
    }
    r->sigma_s[i] = sigma;
    // EN 1992-1-1 Eq. (7.1): As,min·σs = kc·k·fct,eff·Act
    rho = kc * k * fct / sigma;
    if (w.german && r->restraint == 1 && *Act > kEps) {
      // Relief for thick members, capped by the basic requirement. With fct = 3, Aceff = 1000, Act
      // = 3000, σ = 250, k = 0.6, kc = 1 and fyk = 500, the larger of 12 and 10.8 is below 21.6,
      // so As = 12 cm². Dividing by Act gives back a ratio, which the caller multiplies again.
      const double As = std::min(std::max(fct * Aceff / sigma, k * fct * *Act / w.fyk), rho * *Act);
      rho = As / *Act;
    }
    if (r->slow_hardening) rho *= 0.85;
  } else {
    const double phiStern = 3.0 / fct * phi;
    if (d1 * r->b > 0.001) {
      const double F = Get_Wirkungsbereich_Faktor(r->h, d1, 1, r->restraint);
      double hc = F * d1;
      if (ht / 2.0 > 0.001) hc = std::min(hc, ht / 2.0);
      Aceff = r->b * hc;
    }
    // DIN 1045-1 Eq. (131) solved for σs
    const double sigma = std::sqrt(wk * 6.0 * w.Es * 3.0 / phiStern);
    rho = kc * k * fct / sigma;
    // Edition value 0 enables the thick-member relief and the 0.85 factor; for other editions
    // Aceff is merely reported.
    if (Get_Norm_Ausgabe() == 0) {
      if (r->restraint == 1 && *Act > kEps) {
        const double As = std::min(std::max(fct * Aceff / sigma, k * fct * *Act / w.fyk), rho * *Act);
        rho = As / *Act;
      }
      if (r->slow_hardening) rho *= 0.85;
    }
  }
  r->Ac_eff[i] = Aceff;
  return rho;
}

// Method 1, DIN 1045 (7.88) 17.6.2; returns ρ (or a status).
double Calc_Rho_Din1045(RissKern15* r, const Kern_Werte& w, int i, double z, double* Act) {
  if (w.row < 0) return kStatusTabelle;  // no row of Tab. 14 for a negative crack class
  const double fct = 0.25 * r->kzt * std::pow(w.fc, 2.0 / 3.0);
  // Reported to the caller only; the ratio returned here does not contain it.
  r->k = 0.83;
  r->fct_eff = fct;
  if (fct < 0.001) return -1.0;
  if (r->restraint == 0) {
    double ht = std::fabs(fct - w.sigmaN) > kEps ? fct / (fct - w.sigmaN) * z : r->h;
    *Act = r->b * std::clamp(ht, 0.0, r->h);
  } else {
    *Act = r->b * r->h / 2.0;
  }
  const double d1 = i == 0 ? r->d1_bottom : r->d1_top;
  double phiStern = r->diameter[i];
  // Both corrections work one way: weak concrete enlarges φ*, and a deep section relative to the
  // edge distance reduces it.
  if (fct < 2.1) phiStern *= 2.1 / fct;
  if (d1 > 0.001) phiStern /= std::max(r->h / (10.0 * d1), 1.0);
  const double sigma = Get_Din_Stahlspannung(w.row, phiStern);
  if (sigma < -kEps) return sigma;
  return kKc[r->restraint] * fct / sigma;
}

// Method 2: closed form with the mean crack spacing 50 + 0.25·k1·k2·φ/ρr.
double Calc_Rho_Methode2(RissKern15* r, const Kern_Werte& w, int i, double* Act) {
  const double hStrich = std::min(r->b, r->h);
  const double k = r->k_mode == 0 ? Calc_k_Oenorm(hStrich) : r->k_mode == 1 ? 1.0 : r->k_custom;
  const double fct = 0.3 * r->kzt * std::pow(w.fc, 2.0 / 3.0);
  const double K = k * fct;
  r->k = k;
  // Reports the strength already multiplied by k, unlike method 1.
  r->fct_eff = K;
  r->kc[i] = kK2_Zwang[r->restraint];
  *Act = r->b * r->h;
  const double d1 = i == 0 ? r->d1_bottom : r->d1_top;
  const double hc = std::min(2.5 * d1, r->h / 2.0);
  r->Ac_eff[i] = r->b * hc;
  const double wk = i == 0 ? r->wk0 : r->wk1;
  const double X = kX_Methode2[r->restraint];
  const double D = wk * w.Es / 1.7;
  if (D < kEps || r->b * r->h < kEps) return -1.0;
  const double B = -25.0 * X * K;
  const double Cq = -0.125 * X * k * kK1_Verbund[r->bond != 0] * kK2_Zwang[r->restraint] * K;
  // Discriminant of D·ρ² + B·ρ + Cq·φ·Aceff/(b·h) = 0. For positive inputs B and Cq are negative,
  // so the root exceeds |B| and the plus sign below picks the positive solution.
  const double disc = B * B - 4.0 * D * Cq * r->diameter[i] * r->Ac_eff[i] / (r->b * r->h);
  if (disc < 0.0) return 0.0;
  double rho = (std::sqrt(disc) - B) / (2.0 * D);
  // Limits the steel stress X·K/ρ to 0.8·fyk by raising ρ: X = 0.5, K = 2 and fyk = 500 give at
  // least 1 / 400 = 0.0025.
  if (w.family == Riss_Familie::DIN1045_788 && rho > kEps && K / rho > 0.8 * w.fyk / X) rho = K / (0.8 * w.fyk / X);
  return rho;
}

// Method 3: closed form with the bond exponents.
double Calc_Rho_Methode3(RissKern15* r, const Kern_Werte& w, int i, double* Act) {
  const double h = r->h;
  const double k = r->k_mode == 0 ? std::max(0.85 - 0.002 * h, 0.65) : r->k_mode == 1 ? 1.0 : r->k_custom;
  // For bending the factor falls with the height, 9.8 / 13 = 0.754 at 30 cm, and approaches the
  // 0.6 of central restraint.
  const double g = r->restraint == 0 ? (2.6 + 0.24 * h) / (1.0 + 0.4 * h) : 0.6;
  const double P = std::pow(w.fc + 5.0, 2.0 / 3.0);
  const double F = r->kzt * k * 0.46 * g * P;
  const double R = kR_Methode3[r->restraint];
  r->k = k;
  r->fct_eff = F;
  r->kc[i] = R;
  *Act = r->b * h;
  const double wk = i == 0 ? r->wk0 : r->wk1;
  if (wk * w.Es < kEps || P < kEps) return -1.0;
  const double Q = 0.44 * 4.65 / (wk * w.Es);
  const int v = r->bond != 0;
  const double a = kA_Methode3[v], b = kB_Methode3[v];
  // The exponents add up to 2 for either bond, so this is a square root; bond acts through the
  // power of Q.
  return R * F * std::pow(r->diameter[i] * std::pow(Q, b) / P, 1.0 / (a + b));
}

}  // namespace

// Overwrites the whole record, so it has to run before the caller enters inputs and array
// pointers.
void Init0_RissKern15_Struct(RissKern15* r) { *r = RissKern15{}; }

// The order decides when several flags are set: Norm_Neu = 0 overrides the rest, and EC2 comes
// before ÖNORM.
Riss_Familie Get_Riss_Familie(const StahlBeton_Struct* m) {
  if (m->Norm_Neu == 0) return Riss_Familie::DIN1045_788;
  if (m->EC2_NA || m->EC2_NA_2) return Riss_Familie::EC2;
  if (m->Oenorm) return Riss_Familie::Oenorm;
  return Riss_Familie::DIN1045_1;
}

bool Get_Riss_Deutsche_Regeln(const StahlBeton_Struct* m) { return m->NAD_EC2 != nullptr && m->NAD_EC2->Variant != 0; }

// Class 4 has to be tested before the range check takes 1 to 3; classes above 4 use the last row,
// and -1 makes the DIN 1045 method return its table status.
int Get_Riss_Tabellenzeile(int c) {
  if (c < 0) return -1;
  if (c == 0) return 0;
  if (c == 4) return 2;
  if (c <= 3) return 1;
  return 3;
}

double Get_Riss_Betonfestigkeit(const StahlBeton_Struct* m) {
  const StahlBeton_Beton& b = m->Beton[0];
  if (b.Guete < kBeton_Alt) return Get_Beton_Festigkeit(m->Norm_Neu, b.Guete);
  if (b.Guete < kBeton_Frei) return Get_Beton_fck_cube(b.Guete, b.Leichtbeton);
  return b.fck;
}

// The pieces join at 2.5 for a ratio of 10 and at 5.0 for 60. With h = 60 and d1 = 4 bending gives
// 2.5 + 0.05 · 5 = 2.75; central restraint doubles the ratio to 30 and gives 3.5.
double Get_Wirkungsbereich_Faktor(double h, double d1, int method, int restraint) {
  if ((method != 1 && method != 4) || (restraint != 0 && restraint != 1) || d1 <= 0.001) return 2.5;
  double r = h / d1;
  if (restraint == 1) r *= 2.0;
  if (r > 60.0) return 5.0;
  if (r > 10.0) return 2.5 + 0.05 * (r - 10.0);
  return 0.25 * r;
}

// Clears the outputs, checks the record, gathers the shared values and lets the chosen method
// return a ratio and a tension area per layer, which are multiplied at the end. Layer 0 is the
// bottom, layer 1 the top; further layers stay zero. As_min needs at least one element, because
// failures are reported in As_min[0] and the return value is 0 solely for glass-fibre bars with
// method 1.
int Calc_Riss_Mindestbewehrung(RissKern15* r) {
  auto clear = [&]() {
    r->fct_eff = 0.0;
    r->k = 0.0;
    for (int i = 0; i < r->n; ++i) {
      if (r->Act) r->Act[i] = 0.0;
      if (r->As_min) r->As_min[i] = 0.0;
      if (r->kc) r->kc[i] = 0.0;
      if (r->Ac_eff) r->Ac_eff[i] = 0.0;
      if (r->M_cr) r->M_cr[i] = 0.0;
      if (r->sigma_s) r->sigma_s[i] = 0.0;
    }
  };
  clear();
  const StahlBeton_Struct* mat = r->material;
  if (mat == nullptr || mat->Beton == nullptr || mat->Stahl == nullptr) {
    r->As_min[0] = -1.0;
    return 1;
  }
  if (mat->Stahl[0].Guete == kStahl_GFK && r->method == 1) {
    r->As_min[0] = -1.0;
    return 0;
  }
  // Must come before the methods, which use restraint as an index into two-element tables. The
  // outputs stay zero here.
  if ((r->restraint != 0 && r->restraint != 1) || r->method == 0) return 1;

  Kern_Werte w{};
  w.family = Get_Riss_Familie(mat);
  w.german = Get_Riss_Deutsche_Regeln(mat);
  w.fc = Get_Riss_Betonfestigkeit(mat);
  // Raises the strength for DIN 1045 and for methods 2 and 3; the EC2 and DIN 1045-1 path works
  // from fctm and applies its own floor.
  if (w.family != Riss_Familie::Oenorm && r->strength_floor && r->kzt > 0.999 && w.fc < 35.0) w.fc = 35.0;
  w.row = Get_Riss_Tabellenzeile(r->crack_class);
  w.Es = mat->Stahl[0].Es;
  w.fyk = mat->Stahl[0].fyk;
  // kN/cm² times 10 is N/mm²; without an area the axial stress counts as zero.
  w.sigmaN = r->A > kEps ? 10.0 * r->N_restraint / r->A : 0.0;

  double rho[2] = {0.0, 0.0};
  double act[2] = {0.0, 0.0};
  for (int i = 0; i < r->n && i < 2; ++i) {
    if (r->diameter[i] < 0.001) continue;
    // Distance from the centroid to the edge of the layer, with zs measured from the top.
    const double z = i == 1 ? r->zs : r->h - r->zs;
    if (r->method == 2) {
      rho[i] = Calc_Rho_Methode2(r, w, i, &act[i]);
    } else if (r->method == 3) {
      rho[i] = Calc_Rho_Methode3(r, w, i, &act[i]);
    } else {
      switch (w.family) {
        case Riss_Familie::Oenorm: rho[i] = Calc_Rho_Oenorm(r, w, i, z, &act[i]); break;
        case Riss_Familie::DIN1045_788: rho[i] = Calc_Rho_Din1045(r, w, i, z, &act[i]); break;
        default:
          rho[i] = Calc_Rho_EC2_Din(r, w, i, z, &act[i]);
          if (rho[i] >= -kEps && rho[i] < kEps) rho[i] = 0.0;
          break;
      }
    }
  }
  // The first failing layer stops the transfer and puts its status in As_min[0]. If that is the
  // top layer, it replaces the bottom result already stored there, so callers must test As_min[0]
  // for a negative value first.
  for (int i = 0; i < r->n && i < 2; ++i) {
    if (rho[i] < -kEps) {
      r->As_min[0] = rho[i];
      break;
    }
    r->Act[i] = act[i];
    r->As_min[i] = act[i] > 0.001 ? rho[i] * act[i] : 0.0;
  }
  return 1;
}

}  // namespace kuvo
