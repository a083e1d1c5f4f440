// Stress resultants of a section under a strain plane: turning of the frame
// to the plane's direction, the plane in effect per group (section plane,
// the line's own plane, the group's pre-strain plane), W terms, resultant
// factors, tension and compression resultants.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// Sums N, My, Mz and W, and on request their derivatives, over a section's groups for one strain
// plane. The section call turns the frame so that the plane's gradient lies along the first axis,
// lets the groups add to one record, turns the record back and applies the resultant factors last.
// A group whose own or pre-strain plane changes the gradient's direction gets a further turn,
// undone before the next group. The section's frame and the line's effective plane are overwritten
// on the way, so calls on one section must not overlap. Mode bit 1 selects the values, bit 2 the
// tangent.
void Drehe(double& a, double& b, double c, double s) {
  const double na = a * c - b * s, nb = b * c + a * s;
  a = na;
  b = nb;
}

// Turns moments and derivatives of a record back by an angle.
void Drehe_Zurueck(BTN_Spannungsresultierende* out, double angle, std::int32_t mode, bool with_w) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto& r = out->r;
  if (mode & 1) Drehe(r[0][1], r[0][2], c, s);
  // The tangent turns on both sides: columns 1 and 2 are moments, rows 2 and 3 derivatives by
  // curvature. The W column and w row hold one such pair each; entries without a direction stay as
  // they are.
  if (mode & 2) {
    for (int row = 1; row <= 3; ++row) Drehe(r[row][1], r[row][2], c, s);
    for (int col = 0; col <= 2; ++col) Drehe(r[2][col], r[3][col], c, s);
    if (with_w) {
      Drehe(r[2][3], r[3][3], c, s);
      Drehe(r[4][1], r[4][2], c, s);
    }
  }
}

bool Vordehnungsbit(const BTN_Querschnitt* q) { return (q->begrenzung.flags & 0x2000) != 0; }

// The line's own plane expressed in the current frame (origin shifted and
// angle turned), multiplied by the line pre-strain factor.
BTN_Dehnungsebene Eigenebene_im_Rahmen(const BTN_Querschnitt* q, const Spannungsdehnungslinie* l) {
  const double F = Get_BTN_Linienvordehnungsfaktor(q);
  const BTN_Dehnungsebene& e = l->eigen;
  const BTN_Bezugssystem& f = q->frame;
  BTN_Dehnungsebene r;
  // Moves eps0 to the frame origin by adding the strain gained along the gradient. With F = 1,
  // eps0 = 1, kappa = 2, phi = 0 and y0 = 0.5 the result is 1 + 2 * 0.5 = 2.
  r.eps0 = F * (e.eps0 + e.kappa * (f.y0 * std::cos(e.phi) + f.z0 * std::sin(e.phi)));
  r.kappa = F * e.kappa;
  r.phi = e.phi - f.alpha;
  r.w = 0.0;
  return r;
}

}  // namespace

int Integrate_BTN_Gruppe_Ebene(BTN_Querschnitt* q, Spannungsdehnungslinie* l, const BTN_Dehnungsebene* plane,
                               const Querschnittsgruppe* g, double d, BTN_Spannungsresultierende* out,
                               std::int32_t mode) {
  // A zero weight counts as success even with null arguments, since nothing would be added.
  if (d == 0.0) return 1;
  if (q == nullptr || l == nullptr || g == nullptr || out == nullptr) return 0;
  if (g->kind < 0 || g->kind > 3) return 0;
  const BTN_Dehnungsebene p = plane ? *plane : BTN_Dehnungsebene{0.0, 0.0, 0.0, 0.0};
  const BTN_Bezugssystem saved = q->frame;
  const bool own = l->eigen.eps0 != 0.0 || l->eigen.kappa != 0.0;
  const bool pre = Vordehnungsbit(q) && Check_BTN_Vordehnung(q, &g->vordehnung);
  BTN_Vordehnung v = {0.0, 0.0, 0.0, 0};
  if (pre) Transform_BTN_Vordehnung(&g->vordehnung, saved.y0, saved.z0, saved.alpha, &v);

  // The plane's phi is left out because the caller has already turned the frame by it; in this
  // frame the gradient has direction 0.
  BTN_Dehnungsebene eff = {0.0, p.eps0, p.kappa, 0.0};
  if (own || (pre && p.w != 0.0)) {
    BTN_Dehnungsebene Q = {0.0, 0.0, 0.0, 0.0};
    if (own) Q = Eigenebene_im_Rahmen(q, l);
    if (pre) {
      BTN_Dehnungsebene V;
      Convert_BTN_Vordehnung_Polar(&v, p.w, &V);
      Add_BTN_Dehnungsebene(&Q, &V, &Q);
    }
    BTN_Dehnungsebene P = eff;
    Add_BTN_Dehnungsebene(&P, &Q, &eff);
  }
  // The kernel gets a plane with phi = 0, so a sum pointing elsewhere needs its own turn. A plane
  // without curvature has no direction and needs none.
  const bool extra = eff.kappa != 0.0 && std::fabs(eff.phi) > 1e-10;
  if (extra) {
    Set_BTN_Bezugssystem_Werte(q, saved.y0, saved.z0, saved.alpha + eff.phi, 0);
    Update_BTN_Querschnitt(q, 0);
    // The block must follow the turn, as its p1 and p2 are combined below with moments of the
    // turned frame.
    Transform_BTN_Vordehnung(&v, 0.0, 0.0, eff.phi, &v);
  }
  l->wirksam = {0.0, eff.eps0, eff.kappa, 0.0};

  BTN_Spannungsresultierende T;
  std::memset(&T, 0, sizeof T);
  // The W terms and the turn back may touch this group's share only, while out already holds the
  // sums of earlier groups; hence the separate record.
  BTN_Spannungsresultierende* target = (pre || extra) ? &T : out;
  const int result = Integrate_BTN_Kernel(nullptr, l, g, d, target, mode);

  if (pre) {
    auto& r = T.r;
    // W is the stress integrated with p0 + p1 y + p2 z, where My carries z and Mz carries -y. For
    // N = 100, My = 10, Mz = -20 and p = (1, 0.5, 0.2) it gives 100 + 10 + 2 = 112.
    if (mode & 1) r[0][3] = v.p0 * r[0][0] - v.p1 * r[0][2] + v.p2 * r[0][1];
    if (mode & 2) {
      for (int row = 1; row <= 3; ++row) r[row][3] = v.p0 * r[row][0] - v.p1 * r[row][2] + v.p2 * r[row][1];
      // The w row follows from the W column by symmetry, so the loop above must run first; the
      // signs come from w reducing the strain and from Mz carrying -y. The last entry then needs
      // the three before it.
      r[4][0] = -r[1][3];
      r[4][1] = -r[3][3];
      r[4][2] = r[2][3];
      r[4][3] = v.p0 * r[4][0] - v.p1 * r[4][2] + v.p2 * r[4][1];
    }
  }
  if (extra) {
    // Turning back comes after the W terms, because v is still expressed in the turned frame. The
    // second update brings the derived data back to the caller's frame for the next group.
    Drehe_Zurueck(&T, eff.phi, mode, pre);
    q->frame = saved;
    Update_BTN_Querschnitt(q, 0);
  }
  if (target == &T) Add_BTN_Spannungsresultierende(out, &T, out);
  return result;
}

int Integrate_BTN_Gruppe(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, const Querschnittsgruppe* g, double D,
                         BTN_Spannungsresultierende* out, std::int32_t mode) {
  if (g == nullptr) return 0;
  double d = g->faktor.factor;
  // D scales only class 2 groups with a non-zero selector: factor 0.5 and D = 3 give d = 1.5,
  // while D = 0 drops the group without an error.
  if (BTN_Klasse(g->linie) == 2 && g->faktor.selector != 0) d *= D;
  return Integrate_BTN_Gruppe_Ebene(q, g->linie, plane, g, d, out, mode);
}

int Integrate_BTN_Spannungsresultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D,
                                         BTN_Spannungsresultierende* out, std::int32_t mode) {
  if (out == nullptr) return 0;
  // Cleared before the remaining checks, so a failed call leaves zeros, and because the groups add
  // to it.
  std::memset(out, 0, sizeof *out);
  if (q == nullptr || plane == nullptr) return 0;
  const BTN_Dehnungsebene p = *plane;
  const BTN_Bezugssystem saved = q->frame;
  const bool turn = p.phi != 0.0;
  if (turn) Set_BTN_Bezugssystem_Werte(q, saved.y0, saved.z0, saved.alpha + p.phi, 0);
  Update_BTN_Querschnitt(q, 0);
  int ok = 1;
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittsgruppen(q); ++i) {
    // A failing group only lowers the answer; the others are still summed.
    if (!Integrate_BTN_Gruppe(q, &p, Get_BTN_Querschnittsgruppe(q, i), D, out, mode)) ok = 0;
  }
  if (turn) {
    Drehe_Zurueck(out, p.phi, mode, Vordehnungsbit(q));
    q->frame = saved;
  }
  // The factors refer to the components in the caller's frame, so they come after the turn back.
  if (q->resultantenfaktoren_aktiv) {
    const double* f = q->resultantenfaktoren;
    auto& r = out->r;
    if (mode & 1) {
      for (int c = 0; c < 4; ++c) r[0][c] *= f[c];
    }
    if (mode & 2) {
      const int conj[5] = {0, 0, 2, 1, 3};  // eps0-N, kappa_y-Mz, kappa_z-My, w-W
      for (int row = 1; row <= 4; ++row) {
        const int k = conj[row];
        // Each tangent row also takes the factor of its conjugate resultant, which keeps the
        // scaling symmetric. With f = (1, 1, 0, 1) row 2 and column 2 become zero, and the small
        // entry lands where they cross.
        for (int c = 0; c < 4; ++c) r[row][c] *= f[c] * f[k];
        if (f[k] == 0.0) r[row][k] = 1e-6;  // keeps a Jacobian of these rows regular
      }
    }
  }
  return ok;
}

int Calc_BTN_Spannungsresultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D, double* out) {
  if (out == nullptr) return 0;
  BTN_Spannungsresultierende R;
  const int ok = Integrate_BTN_Spannungsresultierende(q, plane, D, &R, 1);
  for (int c = 0; c < 4; ++c) out[c] = R.r[0][c];
  return ok;
}

int Calc_BTN_Spannungsresultierende_Tangente(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D,
                                             BTN_Spannungsresultierende* out) {
  return Integrate_BTN_Spannungsresultierende(q, plane, D, out, 3);
}

// A null row counts as zeros. Each component is read before it is written, so out may be a or b,
// as the group integration relies on.
int Add_BTN_Resultantenzeile(const double* a, const double* b, double* out) {
  if (out == nullptr) return 0;
  for (int c = 0; c < 4; ++c) out[c] = (a ? a[c] : 0.0) + (b ? b[c] : 0.0);
  return 1;
}

int Add_BTN_Spannungsresultierende(const BTN_Spannungsresultierende* a, const BTN_Spannungsresultierende* b,
                                   BTN_Spannungsresultierende* out) {
  if (out == nullptr) return 0;
  for (int row = 0; row < 5; ++row) {
    Add_BTN_Resultantenzeile(a ? a->r[row] : nullptr, b ? b->r[row] : nullptr, out->r[row]);
  }
  return 1;
}

int Set_BTN_Resultantenfaktoren(BTN_Querschnitt* q, const double* f) {
  if (q == nullptr) return 0;
  for (int c = 0; c < 4; ++c) q->resultantenfaktoren[c] = f ? f[c] : 1.0;
  q->resultantenfaktoren_aktiv = f != nullptr;
  return 1;
}

double* Get_BTN_Resultantenfaktoren(BTN_Querschnitt* q, double* buffer) {
  if (q == nullptr) return nullptr;
  if (buffer == nullptr) return q->resultantenfaktoren_aktiv ? q->resultantenfaktoren : nullptr;
  // The buffer is filled even when the factors are inactive; only the null answer tells the caller
  // so.
  for (int c = 0; c < 4; ++c) buffer[c] = q->resultantenfaktoren[c];
  return q->resultantenfaktoren_aktiv ? buffer : nullptr;
}

int Calc_BTN_Zug_Druck_Resultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D, double* out) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  for (int part = 0; part < 2; ++part) {
    Cut_BTN_Segmente(q, part == 0 ? 1 : 2);
    double R[4];
    Calc_BTN_Spannungsresultierende(q, plane, D, R);
    // Fills three values per pass, so out needs room for six: the force and its point of action. N
    // = 200, My = 10 and Mz = -30 give y = 0.15 and z = 0.05; without a force both are 0.
    double* o = out + 3 * part;
    o[0] = R[0];
    o[1] = R[0] != 0.0 ? -R[2] / R[0] : 0.0;
    o[2] = R[0] != 0.0 ? R[1] / R[0] : 0.0;
  }
  Cut_BTN_Segmente(q, 0);
  return 1;
}

}  // namespace kuvo
