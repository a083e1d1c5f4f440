// Crack-width evaluation of one strain state: per layer the limit diameter
// for the admissible crack width (method 0: the steel strain), after DIN 1045
// (7.88) 17.6.3, ÖNORM B 4700, DIN 1045-1 11.2.3, EN 1992-1-1 7.3.3 (Table
// 7.2N) and 7.3.4, and two closed-form methods.
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/checks/riss.h"
#include "concrete/checks/riss_tabellen.h"

namespace kuvo {

namespace {

using namespace riss;

constexpr double kEps = 1.1920928955078125e-07;
// Reinforcement ratios (plain fractions, not percent) at or below this count as no reinforcement,
// before anything is divided by them.
constexpr double kRhoNull = 1.19e-7;
// ÖNORM B 4700 limit diameters over σs (columns) and ρ' (rows, %).
constexpr double kOe_S[7] = {380, 340, 300, 260, 240, 220, 180};
constexpr double kOe_Rho[6] = {0.25, 0.5, 1.0, 1.5, 2.0, 2.5};
constexpr double kOe_Phi30[6][7] = {{6, 7, 8, 10, 12, 14, 16},     {7, 8, 12, 16, 20, 26, 34},
                                    {10, 12, 16, 20, 24, 28, 42},  {14, 16, 22, 28, 32, 36, 50},
                                    {18, 22, 28, 36, 40, 48, 64},  {22, 28, 36, 44, 50, 56, 64}};
// The zeros at 380 and 340 N/mm² are not diameters. Methode1_Oenorm asks for more reinforcement
// above 300 N/mm² whenever this table is needed, so these two columns are not read.
constexpr double kOe_Phi15[6][7] = {{0, 0, 3, 4, 5, 6, 8},    {0, 0, 3, 5, 7, 9, 14},   {0, 0, 3, 5, 7, 9, 16},
                                    {0, 0, 3, 6, 8, 11, 18},  {0, 0, 4, 8, 10, 13, 22}, {0, 0, 5, 10, 13, 16, 26}};

// Indexed by duration != 0, so only the long-term code 0 takes 0.5; a custom duration counts as
// short-term here.
constexpr double kBeta2_Dauer[2] = {0.5, 1.0};
constexpr double kBeta1_Verbund[2] = {1.0, 0.5};

// A default-constructed step means the method has written its results into the layer itself.
struct Schritt {
  Riss_Ausgang ausgang = Riss_Ausgang::Ergebnis;
  double wert = 0.0;  // g or status
};

// Does not clamp: an x outside x1..x2 extrapolates, which Oe_Tabelle relies on for small ρ'.
// Coinciding abscissae give y1 instead of a division by zero.
double Lerp(double x1, double y1, double x2, double y2, double x) {
  return std::fabs(x2 - x1) < kEps ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Method 1 after DIN 1045 (7.88) 17.6.3 with Tab. 14 and Tab. 15.
Schritt Methode1_Din1045(Riss_Bewertung* e, Riss_Bewertung_Schicht& s) {
  const int row = Get_Riss_Tabellenzeile(e->crack_class);
  if (row < 0) return {Riss_Ausgang::Status, kStatusTabelle};  // no row for a negative crack class
  // The lowered stress is written back to the layer, so the caller sees it too: fyk = 500 caps it
  // at 400 N/mm².
  s.sigma_s = std::min(s.sigma_s, 0.8 * s.fyk);
  // The table stresses fall from left to right. j = 0 means above the largest, j = 8 at or below
  // the smallest, otherwise columns j - 1 and j bracket the stress.
  int j = 0;
  while (j < 8 && !(kDin_S[j] < s.sigma_s)) ++j;
  // The floor of 1.001 makes the factor ask for a real increase even when the quotient is below
  // one.
  if (j == 0) return {Riss_Ausgang::Erhoehen, std::max(s.sigma_s / 500.0, 1.001)};
  double phi = j == 8 ? kDin_Phi[row][7] : Lerp(kDin_S[j - 1], kDin_Phi[row][j - 1], kDin_S[j], kDin_Phi[row][j], s.sigma_s);
  phi *= std::sqrt(e->kzt0);
  if (s.d1 > 0.001) {
    // Thick sections may take larger bars: h' = 60 cm and d1 = 4 cm give 1.5. A circle with r = 30
    // and d1 = 3 has t = 0.9 and gives 1/(10·0.9·0.1) = 1.11. The factor never reduces the
    // diameter.
    double m = e->h_kern / (10.0 * s.d1);
    if (e->r > kEps) {
      const double t = (e->r - s.d1) / e->r;
      m = t * (1.0 - t) > kEps ? 1.0 / (10.0 * t * (1.0 - t)) : 1.0;
    }
    phi *= std::max(m, 1.0);
  }
  // Below the last column there is nothing to interpolate, so a present bar thicker than the last
  // limit lies outside the table.
  if (j == 8 && phi < s.phi) return {Riss_Ausgang::Status, kStatusTabelle};
  // The spacing is looked up through the already modified diameter, not through the stress, and is
  // held at the end values of its row.
  int jj = 0;
  while (jj < 8 && !(kDin_Phi[row][jj] > phi)) ++jj;
  if (jj == 8) s.s_max = kDin_Abstand[row][7];
  else if (jj == 0) s.s_max = kDin_Abstand[row][0];
  else s.s_max = Lerp(kDin_Phi[row][jj - 1], kDin_Abstand[row][jj - 1], kDin_Phi[row][jj], kDin_Abstand[row][jj], phi);
  s.result = phi;
  return {};
}

// One table of ÖNORM B 4700 at (σs, ρ').
double Oe_Tabelle(const double (*t)[7], int jc, int r, double sigma, double rhoS) {
  // Interpolates one row over the stress; at or below 180 N/mm² the last column is held.
  auto zeile = [&](int row) {
    row = std::min(row, 5);
    if (jc >= 7) return t[row][6];
    return Lerp(kOe_S[jc - 1], t[row][jc - 1], kOe_S[jc], t[row][jc], sigma);
  };
  // Above 2.5 % the last row is held. Below that r must be at least 1, because row r - 1 is read.
  if (r >= 6) return zeile(5);
  return Lerp(kOe_Rho[r - 1], zeile(r - 1), kOe_Rho[r], zeile(r), rhoS);
}

// Method 1 after ÖNORM B 4700.
Schritt Methode1_Oenorm(Riss_Bewertung* e, Riss_Bewertung_Schicht& s) {
  const int grid[2] = {15, 30};
  const double w = Snap_Rissbreite(100.0 * s.wk, grid, 2);
  int j = 0;
  while (j < 7 && !(kOe_S[j] < s.sigma_s)) ++j;
  // The 0.15 mm table starts at 300 N/mm². With σs = 320 and w = 15, j becomes 2 and the factor is
  // 320/300 = 1.067.
  if (j == 0 || (w != 30.0 && j < 3)) return {Riss_Ausgang::Erhoehen, std::max(s.sigma_s / kOe_S[j], 1.001)};
  const double rhoS = 100.0 * s.As / s.Act / std::sqrt(e->kzt0);
  int r = 0;
  while (r < 6 && !(kOe_Rho[r] > rhoS)) ++r;
  // Ratios below 0.25 % are extrapolated from the first two rows: at 260 N/mm² and ρ' = 0.1 % the
  // 0.30 mm table gives 10 + (16 - 10)·(-0.15)/0.25 = 6.4 mm.
  if (r == 0) r = 1;
  double v30 = 0, v15 = 0;
  if (w != 15.0) v30 = Oe_Tabelle(kOe_Phi30, j, r, s.sigma_s, rhoS);
  if (w != 30.0) v15 = Oe_Tabelle(kOe_Phi15, j, r, s.sigma_s, rhoS);
  double phi = w == 15.0 ? v15 : w == 30.0 ? v30 : v15 + (v30 - v15) * (w - 15.0) / 15.0;
  // A section wholly in tension (Act reaches A) uses the divisor 10·d1·b and may halve the
  // diameter; a partial tension zone uses 5·d1·b and can only enlarge it.
  if (s.d1 > 0.001 && s.b > kEps) {
    const double m = s.Act >= e->A - 0.001 ? std::max(e->A / (10.0 * s.d1 * s.b), 0.5)
                                           : std::max(s.Act / (5.0 * s.d1 * s.b), 1.0);
    phi *= m;
  }
  s.result = phi;
  return {};
}

// Method 1 after EN 1992-1-1 7.3.3 (Table 7.2N, Eq. (7.6N), (7.7N)) or the
// German annex (Eq. (7.7.1DE)).
Schritt Methode1_EC2(Riss_Bewertung* e, Riss_Bewertung_Schicht& s) {
  const double fct = e->kzt0 * e->fctm;
  e->fct_eff = fct;
  if (fct < 0.001) return {Riss_Ausgang::Status, -1.0};
  double phiStern = 0.0;
  if (!e->german) {
    double w = std::clamp(100.0 * s.wk, 10.0, 40.0);
    w = Snap_Rissbreite(w, kEc_W, 4);
    // A working copy for the table lookup; the raise factors and the later correction keep using
    // the layer's own stress.
    double sigma = s.sigma_s;
    int j = 0;
    while (j < 12 && !(kEc_S[j] < sigma)) ++j;
    if (j == 12) {
      sigma = 30.0;
      j = 11;
    }
    if (j == 0) return {Riss_Ausgang::Erhoehen, std::max(s.sigma_s / 450.0, 1.001)};
    // The crack widths fall from row to row. Stopping at r = 2 keeps r + 1 inside the four rows.
    int r = 0;  // rows r, r + 1 bracket w
    while (r < 2 && w < kEc_W[r + 1]) ++r;
    const double a11 = kEc_Phi[r][j - 1], a12 = kEc_Phi[r][j];
    const double a21 = kEc_Phi[r + 1][j - 1], a22 = kEc_Phi[r + 1][j];
    // A zero entry means no diameter is tabulated for this stress and width. One such corner would
    // spoil the interpolation, so the stress has to come down through more reinforcement.
    if (a11 < 0.001 || a12 < 0.001 || a21 < 0.001 || a22 < 0.001)
      return {Riss_Ausgang::Erhoehen, std::max(s.sigma_s / kEc_S[j], 1.001)};
    double p1 = 0, p2 = 0;
    if (Calc_Linear_Interpolation(kEc_S[j - 1], a11, kEc_S[j], a12, sigma, &p1) != 1 ||
        Calc_Linear_Interpolation(kEc_S[j - 1], a21, kEc_S[j], a22, sigma, &p2) != 1)
      return {Riss_Ausgang::Status, kStatusTabelle};
    phiStern = Lerp(kEc_W[r], p1, kEc_W[r + 1], p2, w);
  } else {
    // wk = 0.3, Es = 200000 and σs = 200 give 0.3·6·200000·2.9/200² = 26.1 mm. The 2.9 cancels in
    // the scaling to fct below.
    phiStern = s.wk * 6.0 * s.Es * 2.9 / (s.sigma_s * s.sigma_s);
  }
  double phi = phiStern * fct / 2.9;
  if (!e->german && s.Act > 0.001) {
    const double kt = Get_Riss_kt(e->duration, e->kt_custom);
    // q is at least fct, so this only enlarges the diameter. As/Act = 0.05, σs = 200 and kt = 0.4
    // give q = 6.0, about twice a fct of 2.9.
    const double q = std::max((1.0 - kt) * (s.As / s.Act) * s.sigma_s, fct);
    phi = phi * q / fct;
  }
  s.result = phi;
  return {};
}

// Method 1 after DIN 1045-1 11.2.3, Eq. (131) and (132).
Schritt Methode1_Din1045_1(Riss_Bewertung* e, Riss_Bewertung_Schicht& s) {
  const double fct = e->kzt0 * e->fctm;
  e->fct_eff = fct;
  double phi = s.wk * 6.0 * s.Es * 3.0 / (s.sigma_s * s.sigma_s);
  if (s.Act > 0.001) {
    const double kt = Get_Riss_kt(e->duration, e->kt_custom);
    // The lower bound fct also carries the strength scaling: with q = fct = 2.9, a diameter of 27
    // mm becomes 27·2.9/3.0 = 26.1 mm.
    const double q = std::max((1.0 - kt) * (s.As / s.Act) * s.sigma_s, fct);
    phi = phi * q / 3.0;
  }
  s.result = phi;
  return {};
}

// Method 2: mean crack spacing 50 + 0.25·k1·k2·φ/ρr.
Schritt Methode2(Riss_Bewertung* e, Riss_Bewertung_Schicht& s) {
  const double fct = 0.8 * 0.3 * std::pow(e->fc, 2.0 / 3.0) * e->kzt0;
  e->fct_eff = fct;
  double rho = e->A > kEps ? s.As / e->A : 0.0;
  // rho refers to the whole section; r converts it to the tension zone, so rho·r is As/Act unless
  // a branch below changes one of them.
  double r = s.Act > kEps ? e->A / s.Act : 1.0;
  double sigmaSr = 0.0;
  if (rho > kRhoNull) {
    const double s0 = e->kf * (s.kc > 0.99 ? 0.5 : 0.2) * fct;
    sigmaSr = s0 / rho;
    if (sigmaSr <= s.sigma_s && sigmaSr < 0.001) {
      sigmaSr = s.sigma_s;
      r = 1.0;
    }
    // The load alone would not crack the section. The stress is held at σs and rho raised to
    // match: s0 = 0.432 and rho = 0.001 would need 432 N/mm², so at σs = 200 rho becomes 0.00216.
    if (sigmaSr > s.sigma_s) {
      sigmaSr = s.sigma_s;
      rho = s0 / sigmaSr;
    }
  }
  s.sigma_sr = sigmaSr;
  // The cap of 0.6 keeps 1 - beta at 0.4 or more, so q stays finite.
  const double beta = std::min(kBeta1_Verbund[e->bond != 0] * kBeta2_Dauer[e->duration != 0] *
                                   (sigmaSr / s.sigma_s) * (sigmaSr / s.sigma_s),
                               0.6);
  const double q = s.Es / ((1.0 - beta) * s.sigma_s * 1.7);
  const double rhoR = rho * r;
  const double k1 = kK1_Verbund[e->bond != 0];
  if (rhoR < kRhoNull) return {Riss_Ausgang::Status, -1.0};
  // Negative when wk·q stays below the fixed 50 mm of crack spacing; the caller's clamp then turns
  // it into 1 mm. The next line solves the same equation for the crack width of the present
  // diameter.
  s.result = (s.wk * q - 50.0) * rhoR / (0.25 * k1 * s.kc);
  s.eps_term = (0.25 * k1 * s.kc * s.phi / rhoR + 50.0) / q;
  return {};
}

// Method 3: closed form with the bond exponents a and b.
Schritt Methode3(Riss_Bewertung* e, Riss_Bewertung_Schicht& s, double fctStern) {
  const double P = std::pow(e->fc + 5.0, 2.0 / 3.0);
  // In this method kc carries e/h, not a stress distribution factor.
  const double eh = s.kc;
  const double rho = e->A > kEps ? s.As / e->A : 0.0;
  double sigmaSr = 0.0, beta = 1.0;
  if (rho > kRhoNull) {
    sigmaSr = e->kf * (eh < 0.01 ? 0.5 : 0.22) * fctStern / rho;
    // beta is 0.75 once σs has reached the cracking stress; otherwise it is 1.0 and the cracking
    // stress is limited to σs.
    if (sigmaSr <= s.sigma_s) {
      beta = 0.75;
      if (sigmaSr < 0.001) sigmaSr = s.sigma_s;
    } else {
      beta = 1.0;
      sigmaSr = s.sigma_s;
    }
  }
  s.sigma_sr = sigmaSr;
  const int v = e->bond != 0;
  const double a = kA_Methode3[v], b = kB_Methode3[v];
  const double Es = s.Es / (4.65 * beta);
  // sigmaSr never exceeds σs, so D is at least 0.44·σs and the guard below catches only vanishing
  // stresses.
  const double D = s.sigma_s - 0.56 * beta * sigmaSr;
  if (D > 0.001) {
    // Both formulas are inverses: a present diameter equal to the limit diameter yields exactly
    // wk.
    s.result = P / std::pow(sigmaSr, a) * std::pow(s.wk * Es / D, b);
    s.eps_term = std::pow(s.phi * std::pow(sigmaSr, a) / P, 1.0 / b) * D / Es;
  }
  return {};
}

// Method 4: crack width after EN 1992-1-1 7.3.4, Eq. (7.8) to (7.11).
Schritt Methode4(Riss_Bewertung* e, Riss_Bewertung_Schicht& s) {
  const double fct = e->kzt0 * e->fctm;
  e->fct_eff = fct;
  if (!(e->A > kEps && s.As / e->A > kRhoNull)) return {Riss_Ausgang::Status, -1.0};
  double rho = s.As / s.Act;
  const bool empfohlen = e->family == Riss_Familie::EC2 && !e->german;
  // Raising rho to fct/σs limits the crack spacing at low reinforcement, for instance to rho =
  // 0.0145 at fct = 2.9 and σs = 200. The recommended EC2 rules skip this.
  if (!empfohlen && rho * s.sigma_s < fct) rho = fct / s.sigma_s;
  const double kt = Get_Riss_kt(e->duration, e->kt_custom);
  // Eq. (7.9): εsm - εcm = max(σs - kt·fct,eff/ρ·(1 + αe·ρ), 0.6·σs)/Es
  const double sigmaD = std::max(s.sigma_s - kt * (1.0 / rho + s.Es / e->Ecm) * fct, 0.6 * s.sigma_s);
  const double epsD = sigmaD / s.Es;
  double sr = 0.0;
  if (e->glass_fibre) {
    const double kappa = s.phi >= 31.9 ? 2.1 : 2.8;
    s.result = s.wk / epsD * rho * kappa;
    sr = s.phi / (kappa * rho);
  } else if (e->family == Riss_Familie::EC2) {
    double k1 = kK1_Verbund[e->bond != 0];
    // 0.5 is bending. With both edges in tension k2 grows towards 1.0 for uniform strain: 1.0 and
    // 0.5 ‰ give 1.5/2 = 0.75.
    double k2 = 0.5;
    const double e1 = e->eps_top, e2 = e->eps_bottom;
    if (e1 > 0.0 && e2 > 0.0) k2 = (e1 + e2) / (2.0 * std::max(e1, e2));
    if (e->german) k1 = k2 = 1.0;
    // The limit diameter inverts the spacing formula and turns negative when the cover term alone
    // uses up wk. Under the German rules it still reads k3 and k4 from the record while the
    // spacing uses 3.6, so the two agree when k3 = 0 and k4 = 1/3.6.
    const double K = k1 * k2 * e->k4;
    // Eq. (7.11): sr,max = k3·c + k1·k2·k4·φ/ρp,eff (c in mm)
    s.result = (s.wk / epsD - 10.0 * e->k3 * s.c) * rho / K;
    sr = e->german ? s.phi / (3.6 * rho) : 10.0 * e->k3 * s.c + K * s.phi / rho;
  } else {
    s.result = 3.6 * rho * s.wk / epsD;
    sr = s.phi / (3.6 * rho);
  }
  s.sr_max = sr;
  s.eps_diff = 1000.0 * epsD;
  s.eps_term = sr * s.eps_diff * 0.001;
  s.sigma_sr = (s.sigma_s - sigmaD) * e->Ecm / s.Es;
  return {};
}

}  // namespace

double Get_Riss_kt(int duration, double kt_custom) {
  if (duration == 0) return 0.4;
  if (duration == 1) return 0.6;
  return kt_custom;
}

// Layers run in order and the first raise or status ends the loop, so the results of later layers
// are then left from before the call. *layer is set for a status as well.
Riss_Ausgang Calc_Riss_Breite(Riss_Bewertung* e, int* layer, double* status) {
  e->fct_eff = 0.0;
  // Method 3: the section's fct,eff is the smallest fct* of its layers.
  double fctStern[2] = {0.0, 0.0};
  if (e->method == 3) {
    const double P = std::pow(e->fc + 5.0, 2.0 / 3.0);
    const double k = std::max(0.85 - 0.002 * e->h_kern, 0.65);
    const double g0 = (2.6 + 0.24 * e->h_kern) / (1.0 + 0.4 * e->h_kern);
    double kleinste = 0.0;
    // The flag lets the first valid layer set the minimum, which a start value of zero would
    // otherwise win. A layer at the pole e/h = -1/6 is left out and keeps fct* = 0.
    bool erste = true;
    for (int i = 0; i < e->n_layers; ++i) {
      const double eh = e->layer[i].kc;
      if (std::fabs(6.0 * eh + 1.0) > 0.001) {
        fctStern[i] = 0.46 * e->kzt0 * k * P * (6.0 * g0 * eh + 0.6) / (6.0 * eh + 1.0);
        if (erste || fctStern[i] < kleinste) kleinste = fctStern[i];
        erste = false;
      }
    }
    e->fct_eff = kleinste;
  }
  for (int i = 0; i < e->n_layers; ++i) {
    Riss_Bewertung_Schicht& s = e->layer[i];
    s.result = s.s_max = s.sigma_sr = s.eps_term = s.eps_diff = s.sr_max = s.g = 0.0;
    s.Act_w = s.Act;
    // A layer without tension is no failure: its result stays 0, meaning no limit was calculated.
    if (s.sigma_s < 0.001) continue;
    // Placed ahead of the wk check because the strain needs no crack width, and not clamped like a
    // diameter: 435 N/mm² at Es = 200000 gives 2.175 ‰.
    if (e->method == 0) {
      s.result = 1000.0 * s.sigma_s / s.Es;
      continue;
    }
    // These methods divide by Act, and method 2 also by kc, so such layers are skipped with a zero
    // result.
    if ((e->method == 1 || e->method == 2 || e->method == 4) && s.Act < 0.001) continue;
    if (e->method == 2 && s.kc < 0.001) continue;
    if (s.wk < 0.001) {  // no admissible crack width: nothing can be admitted
      *layer = i;
      *status = -1.0;
      return Riss_Ausgang::Status;
    }
    Schritt st;
    switch (e->method) {
      case 1:
        switch (e->family) {
          case Riss_Familie::DIN1045_788: st = Methode1_Din1045(e, s); break;
          case Riss_Familie::Oenorm: st = Methode1_Oenorm(e, s); break;
          case Riss_Familie::EC2: st = Methode1_EC2(e, s); break;
          default: st = Methode1_Din1045_1(e, s); break;
        }
        break;
      case 2: st = Methode2(e, s); break;
      case 3: st = Methode3(e, s, fctStern[i]); break;
      default: st = Methode4(e, s); break;
    }
    if (st.ausgang == Riss_Ausgang::Erhoehen) {
      s.g = st.wert;
      *layer = i;
      return st.ausgang;
    }
    if (st.ausgang == Riss_Ausgang::Status) {
      *layer = i;
      *status = st.wert;
      return st.ausgang;
    }
    // Zero is kept as the mark for no limit; negative values from methods 2 and 4 end at 1 mm.
    if (s.result != 0.0) s.result = std::clamp(s.result, 1.0, 60.0);
  }
  return Riss_Ausgang::Ergebnis;
}

}  // namespace kuvo
