// Section values integrated with the stress kernels and three pseudo lines:
// stress 1 (area, first moments), stress = strain (second moments) and the
// pre-strain line (moment of the groups' pre-strain planes).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// Obtains area, centroid, second moments and principal axes by running the stress kernels on
// artificial lines whose stress is 1 or equals the strain, so that force and moments become
// geometric integrals. The single segment reaches up to the largest strain, so one law holds
// throughout. The group call adds raw integrals about the frame origin; the section call clears
// the record, sums the selected groups and only then divides by the area and moves to the
// centroid. Higher levels include the lower ones.
Spannungsdehnungslinie Pseudolinie(int kind, double a, double b, BTN_Dehnungsebene plane) {
  Spannungsdehnungslinie l;
  std::memset(&l, 0, sizeof l);
  l.nseg = 1;
  l.seg[0] = {0.0, kBTN_BIG, 0.0, 0.0, a, b, 1.0, kind == 1 ? 1.0 : 0.0, kind};
  l.wirksam = plane;
  return l;
}

// Stress 1 on every fibre (area, first moments), stress = strain on the
// plane the call sets (second moments) and on a group's pre-strain plane.
// The last two are copied by a call and given its plane.
const Spannungsdehnungslinie kEinheitslinie = Pseudolinie(0, 1.0, 0.0, {0.0, 1.0, 0.0, 0.0});
// With eps0 = 0 and kappa = 1 the stress equals the first frame coordinate y, so the moments of
// the stress are the integrals of y² and yz.
const Spannungsdehnungslinie kLinearlinie = Pseudolinie(1, 0.0, 1.0, {0.0, 0.0, 1.0, 0.0});
const Spannungsdehnungslinie kVordehnungslinie = Pseudolinie(1, 0.0, 1.0, {0.0, 0.0, 0.0, 0.0});

bool Ausgewaehlt(const Querschnittsgruppe* g, std::int32_t selection) {
  // Selection 0x5, for example, takes class 1 and those class 2 groups whose selector is zero; 0x2
  // takes the class 2 groups with a selector.
  switch (BTN_Klasse(g->linie)) {
    case 1: return (selection & 0x1) != 0;
    case 2: return (selection & (g->faktor.selector != 0 ? 0x2 : 0x4)) != 0;
    default: return (selection & 0x10000) != 0;
  }
}

}  // namespace

int Calc_BTN_Gruppe_Querschnittswerte(BTN_Querschnitt* q, const Querschnittsgruppe* g, std::int32_t level,
                                      BTN_Querschnittswerte* out) {
  if (q == nullptr || g == nullptr || out == nullptr) return 0;
  const double weight = g->faktor.factor;
  // A group without weight adds nothing and counts as success.
  if (weight == 0.0) return 1;
  double* v = out->v;
  BTN_Spannungsresultierende T;
  auto pass = [&](const BTN_Vordehnung* block, const Spannungsdehnungslinie* l) {
    std::memset(&T, 0, sizeof T);
    return Integrate_BTN_Kernel(block, l, g, weight, &T, 1);
  };
  int r = pass(nullptr, &kEinheitslinie);
  if (!r) return 0;
  v[0] += T.r[0][0];
  // Mz carries -y, hence the minus sign here and for the second moments.
  if (level >= 1) {
    v[1] -= T.r[0][2];
    v[2] += T.r[0][1];
  }
  if (level >= 2) {
    Spannungsdehnungslinie linear = kLinearlinie;
    linear.wirksam.phi = 0.0;
    r = pass(nullptr, &linear);
    if (!r) return 0;
    v[4] -= T.r[0][2];
    v[5] += T.r[0][1];
    {
      linear.wirksam.phi = kBTN_PI / 2.0;
      // Turned by a quarter, the first axis is the former z axis, so the same line now yields the
      // integral of z². The braces limit the turn to this pass.
      BTN_Rahmendrehung turn(q, 2.0 * std::atan(1.0));
      r = pass(nullptr, &linear);
    }
    if (!r) return 0;
    v[3] -= T.r[0][2];
  }
  if (level >= 3 && Check_BTN_Vordehnung(q, &g->vordehnung)) {
    BTN_Vordehnung p;
    Transform_BTN_Vordehnung(&g->vordehnung, q->frame.y0, q->frame.z0, q->frame.alpha, &p);
    BTN_Dehnungsebene e;
    Convert_BTN_Vordehnung_Polar(&p, -1.0, &e);
    const double angle = (e.kappa != 0.0 && std::fabs(e.phi) > 1e-10) ? e.phi : 0.0;
    BTN_Rahmendrehung turn(q, angle);
    // Block and plane must both refer to the turned frame: the plane then has direction 0, and the
    // kernel uses the block for the W term.
    if (angle != 0.0) Transform_BTN_Vordehnung(&p, 0.0, 0.0, angle, &p);
    e.phi = 0.0;
    Spannungsdehnungslinie vordehnung = kVordehnungslinie;
    vordehnung.wirksam = e;
    r = pass(&p, &vordehnung);
    v[9] += T.r[0][3];
  }
  return r;
}

int Calc_BTN_Querschnittswerte(BTN_Querschnitt* q, std::int32_t selection, std::int32_t level,
                               BTN_Querschnittswerte* out) {
  if (out == nullptr) return 0;
  std::memset(out, 0, sizeof *out);
  if (q == nullptr) return 0;
  // Zero or a negative level asks for everything.
  if (level <= 0) level = 1000;
  Update_BTN_Querschnitt(q, 0);
  int ok = 1;
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittsgruppen(q); ++i) {
    const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    if (g == nullptr || g->linie == nullptr || !Ausgewaehlt(g, selection)) continue;
    if (!Calc_BTN_Gruppe_Querschnittswerte(q, g, level, out)) ok = 0;
  }
  double* v = out->v;
  const double A = v[0];
  if (A != 0.0) {
    v[1] /= A;
    v[2] /= A;
  }
  if (level >= 2) {
    const double ys = v[1], zs = v[2];
    // Moves the second moments to the centroid; v[3] to v[5] stay about the origin. A rectangle 2
    // wide and 4 high standing on the y axis has A = 8, zs = 2 and 42.67 - 4 * 8 = 10.67.
    const double Iy = v[3] - zs * zs * A, Iz = v[4] - ys * ys * A, Iyz = v[5] - ys * zs * A;
    double I1, I2, alpha;
    // Relative limit, which also catches all moments being zero.
    if (std::fabs(Iyz) <= (std::fabs(Iy) + std::fabs(Iz)) * 1e-10) {
      I1 = Iy;
      I2 = Iz;
      alpha = 0.0;
    } else {
      const double pi = 4.0 * std::atan(1.0);
      alpha = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
      const double r = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
      I1 = (Iy + Iz + r) / 2.0;
      I2 = (Iy + Iz - r) / 2.0;
      if (alpha >= pi / 2.0) {
        std::swap(I1, I2);
        alpha -= pi;
      } else if (alpha <= -pi / 2.0) {
        std::swap(I1, I2);
        alpha += pi;
      }
      // Keeps alpha within 45 degrees; a quarter turn exchanges the axes, so I1 need not be the
      // larger value. Iy = 1, Iz = 3 and Iyz = -1 give 67.5 degrees with 3.41 and 0.59, which
      // become -22.5 degrees with 0.59 and 3.41.
      if (alpha > pi / 4.0) {
        std::swap(I1, I2);
        alpha -= pi / 2.0;
      } else if (alpha < -pi / 4.0) {
        std::swap(I1, I2);
        alpha += pi / 2.0;
      }
    }
    v[6] = I1;
    v[7] = I2;
    v[8] = alpha;
  }
  return ok;
}

}  // namespace kuvo
