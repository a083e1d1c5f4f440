// Stress resultants of a plane strain distribution over a check section:
// the concrete layers piece by piece (closed form where the stress is
// constant, Gauss-Legendre where it follows the curved law), the bars point
// by point.
#include <algorithm>
#include <cmath>

#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

namespace {

// Points and weights refer to the interval 0 to 1 and the weights sum to 1, so the integration
// scales them by the piece length L alone.
constexpr double kGauss3_x[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3_w[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
constexpr double kGauss5_x[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                 0.9530899229693319};
constexpr double kGauss5_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                 0.1184634425280945};

// Strain of a bar at depth z on the plane εa (z = 0) to εb (z = h).
double Bar_Strain(double epsA, double epsB, double h, double z) {
  // Without depth there is no slope: equal edge strains still hold for the bar, otherwise the
  // sentinel takes its sign from z, with z = 0 counted as positive.
  if (h == 0.0) {
    if (epsA == epsB) return epsA;
    return z < 0.0 ? -kQm_Unendlich : kQm_Unendlich;
  }
  return epsA + (epsB - epsA) * z / h;
}

}  // namespace

Qm_Zaehler& Qm_Zaehlung() {
  // Counts since the start of the process (the cost measure): process state.
  static Qm_Zaehler z;
  return z;
}

// Counts only calls that passed the bar check, because the counter is raised after it.
long Get_Qm_Resultantenaufrufe() { return Qm_Zaehlung().resultanten; }

// Integrates s over the width m·z + c and adds to N and M, so the caller must clear them first.
// Positive s is compression and lowers N: s = 20, m = 0, c = 0.3 from 0 to 0.1 gives N -0.6 and M
// -0.03 about z = 0.
void Int_Qm_Betonzone_Konstant(double s, double m, double c, double z1, double z2, double* N, double* M) {
  *N -= s * (m * (z2 * z2 - z1 * z1) / 2.0 + c * (z2 - z1));
  *M -= s * (m * (z2 * z2 * z2 - z1 * z1 * z1) / 3.0 + c * (z2 * z2 - z1 * z1) / 2.0);
}

// Takes c before m, the reverse of Int_Qm_Betonzone_Konstant; swapped arguments would still
// compile. Strain is e0 + g·z, in the same unit as eRef. A negative f turns the stress into
// tension.
void Int_Qm_Betonzone_Gauss(double c, double m, double z1, double z2, double e0, double g, int gesetz, double f,
                            double eRef, double n, double* N, double* M) {
  const double L = z2 - z1;
  const Qm_Gesetzfunktion law = Get_Qm_Gesetz(gesetz);
  // Three points integrate polynomials up to degree 5 exactly. A stress quadratic in z, times a
  // linear width and the lever z, has degree 4 and fits; higher exponents and strongly tapering
  // widths get five points.
  const bool five = gesetz == 1 || n > 2.5 || std::fabs(m) > 0.1 * c;
  const int points = five ? 5 : 3;
  const double* xs = five ? kGauss5_x : kGauss3_x;
  const double* ws = five ? kGauss5_w : kGauss3_w;
  for (int k = 0; k < points; ++k) {
    const double z = z1 + xs[k] * L;
    const double eta = std::fabs((e0 + g * z) / eRef);
    const double stress = law(-f, n, eta);
    const double force = stress * ws[k] * L * (m * z + c);
    *N += force;
    *M += force * z;
  }
}

// Finds the depths at which the strain reaches 0, epsC, epsCt and epsCtu, then cuts each zone
// there so that no piece runs across a kink of the law. N and M are cleared here, and M refers to
// z = 0.
void Calc_Qm_Betonresultierende(const Qm_Beton* c, int nZonen, const double* zOben, const double* zUnten,
                                const double* bSteigung, const double* bAchse, double epsA, double epsB, double za,
                                double zb, double* N, double* M) {
  *N = 0.0;
  *M = 0.0;
  ++Qm_Zaehlung().integrationen;
  if (zb <= 0.0) return;
  // Strains in per mille inside, shifted by the offset.
  const double ea = (epsA + c->eps0) * 1000.0;
  const double eb = (epsB + c->eps0) * 1000.0;
  const double g = (eb - ea) / (zb - za);
  const double eC = c->epsC * 1000.0;
  const double eCtu = c->epsCtu * 1000.0;
  const double eCt = c->epsCt * 1000.0;
  double z0 = 0.0, zC = 0.0, zCt = 0.0, zCtu = 0.0;
  // Depths of the characteristic strains: ea = -3.5 and eb = 6.5 over 0.5 give g = 20, z0 = 0.175
  // and, for eC = -2, zC = 0.075. A uniform strain has no such depths, so the loop treats g = 0
  // before using them.
  if (g != 0.0) {
    z0 = za - (ea - 0.0) / g;
    zC = za - (ea - eC) / g;
    zCt = za - (ea - eCt) / g;
    zCtu = za - (ea - eCtu) / g;
  }
  // Strain at z = 0, written through z0 so that e0 + g·z vanishes at the neutral depth.
  const double e0 = -z0 * g;
  const int gesetz = c->Gesetz;
  const bool zug = eCtu > 1e-5;
  for (int i = 0; i < nZonen; ++i) {
    const double zo = zOben[i];
    const double zu = zUnten[i];
    const double m = bSteigung[i];
    const double cc = bAchse[i];
    if (g == 0.0) {
      // The minus cancels the subtraction in Int_Qm_Betonzone_Konstant, so the stress enters N
      // with its own sign.
      Int_Qm_Betonzone_Konstant(-Eval_Qm_Spannungsdehnungslinie(c, epsA), m, cc, zo, zu, N, M);
      continue;
    }
    if (g > 0.0) {
      // Compression at the top, tension below z0.
      if (zug && z0 < zu && zo < zCtu) {
        // Clips the zone to the tensile range; below zCtu the concrete carries nothing. A zone
        // that straddles z0 also passes through the compression block further down.
        const double lo = std::max(zo, z0);
        const double hi = std::min(zu, zCtu);
        if (zCt < hi) {
          if (lo < zCt) {
            Int_Qm_Betonzone_Gauss(cc, m, lo, zCt, e0, g, gesetz, -c->fct, eCt, 1.0, N, M);
            Int_Qm_Betonzone_Konstant(-c->fct, m, cc, zCt, hi, N, M);
          } else {
            Int_Qm_Betonzone_Konstant(-c->fct, m, cc, lo, hi, N, M);
          }
        } else {
          Int_Qm_Betonzone_Gauss(cc, m, lo, hi, e0, g, gesetz, -c->fct, eCt, 1.0, N, M);
        }
      }
      if (zo < z0) {
        const double hi = std::min(zu, z0);
        if (zC <= zo) {
          Int_Qm_Betonzone_Gauss(cc, m, zo, hi, e0, g, gesetz, c->fc, eC, c->n, N, M);
        } else if (zC < hi) {
          // With zC = 0.075 and z0 = 0.175, a zone from 0 to 0.3 is constant down to 0.075 and
          // curved to 0.175.
          Int_Qm_Betonzone_Konstant(c->fc, m, cc, zo, zC, N, M);
          Int_Qm_Betonzone_Gauss(cc, m, zC, hi, e0, g, gesetz, c->fc, eC, c->n, N, M);
        } else {
          Int_Qm_Betonzone_Konstant(c->fc, m, cc, zo, hi, N, M);
        }
      }
    } else {
      // Compression at the bottom, tension above z0.
      if (zug && zCtu < zu && zo < z0) {
        // Mirror image of the case above: with g < 0 the depths follow downwards as zCtu, zCt, z0,
        // zC, so the constant tensile piece lies above the curved one.
        const double lo = std::max(zo, zCtu);
        const double hi = std::min(zu, z0);
        if (zCt < hi) {
          if (lo < zCt) {
            Int_Qm_Betonzone_Konstant(-c->fct, m, cc, lo, zCt, N, M);
            Int_Qm_Betonzone_Gauss(cc, m, zCt, hi, e0, g, gesetz, -c->fct, eCt, 1.0, N, M);
          } else {
            Int_Qm_Betonzone_Gauss(cc, m, lo, hi, e0, g, gesetz, -c->fct, eCt, 1.0, N, M);
          }
        } else {
          Int_Qm_Betonzone_Konstant(-c->fct, m, cc, lo, hi, N, M);
        }
      }
      if (z0 < zu) {
        const double lo = std::max(zo, z0);
        if (zu <= zC) {
          Int_Qm_Betonzone_Gauss(cc, m, lo, zu, e0, g, gesetz, c->fc, eC, c->n, N, M);
        } else if (lo < zC) {
          Int_Qm_Betonzone_Gauss(cc, m, lo, zC, e0, g, gesetz, c->fc, eC, c->n, N, M);
          Int_Qm_Betonzone_Konstant(c->fc, m, cc, zC, zu, N, M);
        } else {
          Int_Qm_Betonzone_Konstant(c->fc, m, cc, lo, zu, N, M);
        }
      }
    }
  }
}

// Sums the section's own bars, the concrete and the added bars about z = 0, then moves the moment
// to zBezug: N = -100, a moment of -20 and zBezug = 0.25 give M = 5. Returns 0 with N = M = 0 when
// the bar check fails, else 1.
int Calc_Qm_Spannungsresultierende(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double epsA,
                                   double epsB, int alleZusatz, double* N, double* M) {
  *N = 0.0;
  *M = 0.0;
  if (!Qm_Staebe_Zulaessig(q, nZ)) return 0;
  ++Qm_Zaehlung().resultanten;
  double Ns = 0.0, Ms = 0.0;
  for (int i = 0; i < q->nAs; ++i) {
    const double eps = Bar_Strain(epsA, epsB, q->h, q->zAs[i]);
    const double F = Calc_Qm_Spannung(&q->StahlPunkte, &q->Beton, eps) * q->As[i];
    Ns += F;
    Ms += F * q->zAs[i];
  }
  double Nc = 0.0, Mc = 0.0;
  Calc_Qm_Betonresultierende(&q->Beton, q->nZonen, q->zOben, q->zUnten, q->bSteigung, q->bAchse, epsA, epsB, 0.0,
                             q->h, &Nc, &Mc);
  // Steel laws of the added bars of this call: the upper and lower law of
  // two layers by their order, else the law of the added bars.
  const Qm_Stahl* laws[kQm_Zusatzstaebe];
  if (alleZusatz == 0 && nZ == 2) {
    // The smaller depth gets the upper law whatever the order of the input: depths {0.45, 0.05}
    // give laws {StahlUnten, StahlOben}.
    const bool ordered = zAsZ[0] < zAsZ[1];
    laws[0] = ordered ? &q->StahlOben : &q->StahlUnten;
    laws[1] = ordered ? &q->StahlUnten : &q->StahlOben;
  } else {
    for (int i = 0; i < nZ; ++i) laws[i] = &q->StahlZusatz;
  }
  double Nz = 0.0, Mz = 0.0;
  const double kappa = q->h != 0.0 ? (epsB - epsA) / q->h : 0.0;
  for (int i = 0; i < nZ; ++i) {
    const double eps = q->h != 0.0 ? kappa * zAsZ[i] + epsA : Bar_Strain(epsA, epsB, q->h, zAsZ[i]);
    const double F = Calc_Qm_Spannung(laws[i], &q->Beton, eps) * AsZ[i];
    Nz += F;
    Mz += F * zAsZ[i];
  }
  *N = Nc + Nz + Ns;
  *M = (Mc + Mz + Ms) - *N * q->zBezug;
  return 1;
}

// Force-weighted mean depth of the bars in tension, less radiusversatz: 100 at 0.40 and 300 at
// 0.44 give 0.43 before the deduction. laws needs one entry per bar.
double Calc_Qm_Zugschwerpunkt(int n, const double* As, const double* z, Qm_Beton beton, const Qm_Stahl* laws,
                              double epsA, double epsB, double h, double radiusversatz) {
  double F = 0.0, S = 0.0;
  for (int i = 0; i < n; ++i) {
    const double eps = Bar_Strain(epsA, epsB, h, z[i]);
    const double f = Calc_Qm_Spannung(&laws[i], &beton, eps) * As[i];
    // Compressed bars are left out; their negative forces would shift the centroid and could bring
    // F near zero.
    if (f > 0.0) {
      F += f;
      S += f * z[i];
    }
  }
  // Without a tensile force there is no centroid; -1 reports this and avoids the division by zero.
  if (F > -1e-10 && F < 1e-10) return -1.0;
  return S / F - radiusversatz;
}

}  // namespace kuvo
