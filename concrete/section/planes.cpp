// Strain planes: polar and cartesian forms, sums, neutral axis and the state
// of one point of a group.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {
// Converts strain planes between a polar form (eps0, curvature kappa, direction phi) and a
// cartesian one, and evaluates them at points. The polar form is what the rest of the section code
// passes around; sums and the solver vector x use components, because directions cannot be added.
// Where curvature vanishes, phi is set to 0 so that equal planes look equal. The weight w travels
// with a plane and scales the group pre-strain when a point is evaluated.
double Zwei_Pi() { return 8.0 * std::atan(1.0); }
}  // namespace

void Set_BTN_Linienvordehnungsfaktor(BTN_Querschnitt* q, double f) {
  if (q != nullptr) q->linienfaktor = f;
}
// Without a section the neutral factor 1.0 applies, so a point can be evaluated with a null
// section.
double Get_BTN_Linienvordehnungsfaktor(const BTN_Querschnitt* q) { return q != nullptr ? q->linienfaktor : 1.0; }

int Convert_BTN_Dehnungsebene_Kartesisch(const BTN_Dehnungsebene* in, BTN_Dehnungsebene_Kartesisch* out) {
  if (in == nullptr || out == nullptr) return 0;
  BTN_Dehnungsebene p = *in;
  out->eps0 = p.eps0;
  out->kappa_y = std::cos(p.phi) * p.kappa;
  out->kappa_z = std::sin(p.phi) * p.kappa;
  out->w = p.w;
  return 1;
}

int Convert_BTN_Dehnungsebene_Polar(const BTN_Dehnungsebene_Kartesisch* in, BTN_Dehnungsebene* out) {
  if (in == nullptr || out == nullptr) return 0;
  BTN_Dehnungsebene_Kartesisch c = *in;
  BTN_Dehnungsebene p;
  p.eps0 = c.eps0;
  p.kappa = std::sqrt(c.kappa_y * c.kappa_y + c.kappa_z * c.kappa_z);
  p.phi = 0.0;
  if (p.kappa > 0.0) {
    p.phi = std::atan2(c.kappa_z, c.kappa_y);
    // atan2 answers between -pi and pi; negative directions are lifted by a full turn. Components
    // (0, -1) give -pi/2 and thus 3/2 pi.
    if (p.phi < 0.0) p.phi += Zwei_Pi();
  }
  p.w = c.w;
  *out = p;
  return 1;
}

// A null plane counts as zero. Both inputs are copied first, so out may be one of them. Curvature
// 1 at phi 0 plus 1 at pi/2 gives the root of 2 at pi/4. Unlike in the conversions, phi may stay
// negative here.
int Add_BTN_Dehnungsebene(const BTN_Dehnungsebene* a, const BTN_Dehnungsebene* b, BTN_Dehnungsebene* out) {
  if (out == nullptr) return 0;
  const BTN_Dehnungsebene zero = {0.0, 0.0, 0.0, 0.0};
  const BTN_Dehnungsebene A = a ? *a : zero, B = b ? *b : zero;
  const double ky = A.kappa * std::cos(A.phi) + B.kappa * std::cos(B.phi);
  const double kz = A.kappa * std::sin(A.phi) + B.kappa * std::sin(B.phi);
  BTN_Dehnungsebene r;
  r.kappa = std::sqrt(ky * ky + kz * kz);
  r.eps0 = A.eps0 + B.eps0;
  r.w = A.w + B.w;
  r.phi = r.kappa > 0.0 ? std::atan2(kz, ky) : 0.0;
  *out = r;
  return 1;
}

int Convert_BTN_Vordehnung_Polar(const BTN_Vordehnung* block, double w, BTN_Dehnungsebene* out) {
  if (block == nullptr || out == nullptr) return 0;
  // The minus sign matches Calc_BTN_Punkt_Zustand, which subtracts the pre-strain. The weight is
  // already multiplied in, so the result carries w = 0 and does not count it twice.
  const double eps0 = -w * block->p0, ky = -w * block->p1, kz = -w * block->p2;
  BTN_Dehnungsebene r;
  r.eps0 = eps0;
  r.kappa = std::sqrt(ky * ky + kz * kz);
  r.phi = 0.0;
  if (r.kappa > 0.0) {
    r.phi = std::atan2(kz, ky);
    if (r.phi < 0.0) r.phi += Zwei_Pi();
  }
  r.w = 0.0;
  *out = r;
  return 1;
}

// The neutral axis runs at right angles to the gradient through the point
// where eps0 + kappa d = 0. A plane without strain (eps0 = kappa = 0) has no
// axis; it is treated like the negligible curvature (d = +1e10) instead of
// dividing 0 by 0.
int Calc_BTN_Nulllinie(const BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Nulllinie* out) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  const BTN_Dehnungsebene p = *plane;
  double angle = p.phi + 2.0 * std::atan(1.0);
  // Only negative angles are lifted; a phi of 3/2 pi or more gives an angle of 2 pi or more.
  if (angle < 0.0) angle += Zwei_Pi();
  double d;
  // Keeps d within 1e10 in size and covers zero curvature. In the normal case eps0 = -0.001, kappa
  // = 0.01 and phi = 0 give d = 0.1, a point at y = 0.1.
  if (std::fabs(p.eps0) > 1e10 * std::fabs(p.kappa) || (p.eps0 == 0.0 && p.kappa == 0.0)) {
    d = (p.eps0 * p.kappa <= 0.0) ? 1e10 : -1e10;
  } else {
    d = -p.eps0 / p.kappa;
  }
  out->angle = angle;
  out->y = d * std::cos(p.phi);
  out->z = d * std::sin(p.phi);
  return 1;
}

// Adds up the plane, the line's own strain times the section's factor, and minus w times the
// group's pre-strain. Either output may be null. Without a group or line the stress is 0.
int Calc_BTN_Punkt_Zustand(const BTN_Querschnitt* q, const Querschnittsgruppe* g, const BTN_Dehnungsebene* plane,
                           double y, double z, double* strain, double* stress) {
  if (strain == nullptr && stress == nullptr) return 1;
  const BTN_Dehnungsebene p = plane ? *plane : BTN_Dehnungsebene{0.0, 0.0, 0.0, 0.0};
  double eps = p.eps0 + p.kappa * (y * std::cos(p.phi) + z * std::sin(p.phi));
  const Spannungsdehnungslinie* l = g ? g->linie : nullptr;
  if (l != nullptr && (l->eigen.eps0 != 0.0 || l->eigen.kappa != 0.0)) {
    eps += Get_BTN_Linienvordehnungsfaktor(q) *
           (l->eigen.eps0 + l->eigen.kappa * (y * std::cos(l->eigen.phi) + z * std::sin(l->eigen.phi)));
  }
  if (g != nullptr) {
    const BTN_Vordehnung& v = g->vordehnung;
    // No switch is tested here: Set_BTN_Gruppe_Vordehnung stores zeros for a block that is not
    // active.
    eps -= p.w * (v.p0 + v.p1 * y + v.p2 * z);
  }
  if (strain != nullptr) *strain = eps;
  double sigma = 0.0;
  if (l != nullptr) {
    for (int i = 0; i < l->nseg; ++i) {
      // The first segment whose upper bound reaches eps is taken, so segments must be sorted by
      // ascending ub. A strain exactly on a bound belongs to the lower segment; beyond the last
      // bound the stress stays 0.
      if (l->seg[i].ub >= eps) {
        sigma = Calc_BTN_Segment_Spannung(l->seg[i], eps);
        break;
      }
    }
  }
  if (stress != nullptr) *stress = sigma;
  return 1;
}

// The solver vector carries eps0 with reversed sign, then the two curvature components. x[3] is
// read as the weight only when n is at least 4.
BTN_Dehnungsebene BTN_Ebene_aus_x(const double* x, int n) {
  BTN_Dehnungsebene p;
  p.eps0 = -x[0];
  p.kappa = std::sqrt(x[1] * x[1] + x[2] * x[2]);
  p.phi = 0.0;
  if (p.kappa > 0.0) {
    p.phi = std::atan2(x[2], x[1]);
    if (p.phi < 0.0) p.phi += Zwei_Pi();
  }
  p.w = n >= 4 ? x[3] : 0.0;
  return p;
}

// Counterpart of BTN_Ebene_aus_x. It writes four values whatever the number of unknowns, so x
// needs room for four.
void BTN_x_aus_Ebene(const BTN_Dehnungsebene& p, double* x) {
  x[0] = -p.eps0;
  x[1] = p.kappa * std::cos(p.phi);
  x[2] = p.kappa * std::sin(p.phi);
  x[3] = p.w;
}

}  // namespace kuvo
