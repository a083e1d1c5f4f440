// Special sections and their builders per catalogue type letter.
#include <cmath>
#include <cstring>

#include "common/mem.h"
#include "steel/profil.h"
#include "steel/sonder.h"

namespace kuvo {

// Turns catalogue values into a model of centre lines, in which nodes are joined by lines that
// carry thicknesses, end cuts, radii and arcs. Create_Profil_Sonderquerschnitt picks a builder by
// type letter; the builder obtains a section of fixed size, places the nodes and then connects
// them. Tapered flanges get their offsets and thicknesses from Calc_Flange_Slope, the ellipse its
// arc junction from Calc_Ellipse_Arcs. The caller owns the result and releases it with
// Free_Sonderquerschnitt.
Sonderquerschnitt* Create_Sonderquerschnitt(int node_count, int line_count) {
  if (node_count < 0 || line_count < 0) return nullptr;
  const std::size_t n = static_cast<std::size_t>(node_count), m = static_cast<std::size_t>(line_count);
  // One block holds the header, both pointer arrays, the nodes and the lines. The 16 spare bytes
  // cover the at most 7 that the alignment step below can skip.
  const std::size_t bytes = sizeof(Sonderquerschnitt) + n * (sizeof(Sonderquerschnitt_Knoten) + sizeof(void*)) +
                            m * (sizeof(Sonderquerschnitt_Linie) + sizeof(void*)) + 16;
  // The block has to start zeroed: Set_Sonderquerschnitt_Linie only increments uses, and the
  // polygon pointers are not set here although Free_Sonderquerschnitt passes them on.
  auto* block = static_cast<unsigned char*>(Mem_Calloc("sonder", __LINE__, "Create_Sonderquerschnitt", 1, bytes));
  if (block == nullptr) return nullptr;
  auto* s = reinterpret_cast<Sonderquerschnitt*>(block);
  unsigned char* p = block + sizeof(Sonderquerschnitt);
  s->node_count = node_count;
  s->line_count = line_count;
  s->nodes = reinterpret_cast<Sonderquerschnitt_Knoten**>(p);
  p += n * sizeof(void*);
  s->lines = reinterpret_cast<Sonderquerschnitt_Linie**>(p);
  p += m * sizeof(void*);
  // Moves p up to a multiple of 8 for the doubles in the nodes: a remainder of 4 adds 4, and the
  // outer % 8 turns the 8 of an aligned address into 0.
  p += (8 - reinterpret_cast<std::uintptr_t>(p) % 8) % 8;
  auto* node_block = reinterpret_cast<Sonderquerschnitt_Knoten*>(p);
  p += n * sizeof(Sonderquerschnitt_Knoten);
  auto* line_block = reinterpret_cast<Sonderquerschnitt_Linie*>(p);
  for (std::size_t i = 0; i < n; ++i) s->nodes[i] = &node_block[i];
  for (std::size_t j = 0; j < m; ++j) s->lines[j] = &line_block[j];
  return s;
}

int Set_Sonderquerschnitt_Knoten(Sonderquerschnitt* section, int i, double y, double z) {
  if (section == nullptr || i < 0 || i >= section->node_count) return 0;
  section->nodes[i]->y = y;
  section->nodes[i]->z = z;
  return 1;
}

// Checks the line index and both node indices before the first write, so a rejected call leaves
// the section unchanged. Call it once per line, because a repeated call counts the ends at their
// nodes again.
int Set_Sonderquerschnitt_Linie(Sonderquerschnitt* section, int j, int start, int end, double arc, double t_start,
                                double t_end, double rot_start, double rot_end, double r_start_left,
                                double r_end_left, double r_start_right, double r_end_right) {
  if (section == nullptr || j < 0 || j >= section->line_count || start < 0 || start >= section->node_count ||
      end < 0 || end >= section->node_count)
    return 0;
  Sonderquerschnitt_Linie* l = section->lines[j];
  l->start = start;
  l->end = end;
  l->arc = arc;
  l->t_start = t_start;
  l->t_end = t_end;
  l->rot_start = rot_start;
  l->rot_end = rot_end;
  l->r_start_left = r_start_left;
  l->r_end_left = r_end_left;
  l->r_start_right = r_start_right;
  l->r_end_right = r_end_right;
  section->nodes[start]->uses += 1;
  section->nodes[end]->uses += 1;
  return 1;
}

void Free_Sonderquerschnitt(Sonderquerschnitt* section) {
  if (section == nullptr) return;
  // The polygons go first, as the pointers to them are stored in lines inside the block that is
  // released last.
  for (int j = 0; j < section->line_count; ++j) {
    Mem_Free("sonder", __LINE__, "Free_Sonderquerschnitt", section->lines[j]->polygon_y);
    Mem_Free("sonder", __LINE__, "Free_Sonderquerschnitt", section->lines[j]->polygon_z);
  }
  Mem_Free("sonder", __LINE__, "Free_Sonderquerschnitt", section);
}

DWQB_Line_Data Get_Sonderquerschnitt_Line_Data(const Sonderquerschnitt_Linie* line) {
  const double rad = 4.0 * std::atan(1.0) / 180.0;
  DWQB_Line_Data data{};
  data.t_start = line->t_start;
  data.t_end = line->t_end;
  data.rise = line->arc;
  data.rot_start = line->rot_start * rad;
  data.rot_end = line->rot_end * rad;
  data.r_start_left = line->r_start_left;
  data.r_start_right = line->r_start_right;
  data.r_end_left = line->r_end_left;
  data.r_end_right = line->r_end_right;
  return data;
}

Flange_Slope Calc_Flange_Slope(double L, double t, double e, double slope_percent) {
  Flange_Slope f{t, t, t / 2, t / 2, 0.0};
  if (slope_percent <= 0.0) return f;
  const double pi = 4.0 * std::atan(1.0);
  // A length of 0 would divide by zero; any q serves then, because delta is 0 as well.
  const double q = L != 0.0 ? e / L : 0.5;
  const double beta = 0.5 * std::atan(slope_percent / 100.0);
  const double delta = L * std::tan(beta);
  f.half_tip = t / 2 - q * delta;
  f.half_root = t / 2 + (1 - q) * delta;
  f.t_tip = 2 * f.half_tip / std::cos(beta);
  f.t_root = 2 * f.half_root / std::cos(beta);
  f.rotation_deg = beta * 180.0 / pi;
  return f;
}

// Searches along the ellipse for the x at which a side arc and a top arc meet without a kink. A
// circle with a = c = 1 has this point at x = y = 0.707, where both radii are 1.
void Calc_Ellipse_Arcs(double c, double a, double* x_out, double* y_out, double* a_minus_x, double* c_minus_y) {
  auto point_y = [&](double x) { return a > 0 ? (c / a) * std::sqrt(std::fmax(a * a - x * x, 0.0)) : 0.0; };
  auto residual = [&](double x) {
    const double y = point_y(x);
    const double r1 = ((a - x) * (a - x) + y * y) / (2 * (a - x));
    const double r2 = (x * x + (c - y) * (c - y)) / (2 * (c - y));
    // r1 and r2 follow from half chord and rise of the two arcs. The residual is zero when both
    // arc centres and the junction lie on one straight line, which is the condition for a common
    // tangent.
    return (r1 - (a - x)) * (r2 - (c - y)) - x * y;
  };
  double x0 = 0.8 * a, x1 = 0.7 * a;
  double f0 = residual(x0), f1 = residual(x1);
  double best_x = std::fabs(f0) < std::fabs(f1) ? x0 : x1;
  double best_f = std::fmin(std::fabs(f0), std::fabs(f1));
  // Secant steps, at most 100; the point of the smallest residual is kept.
  for (int step = 0; step < 100 && f0 != f1; ++step) {
    const double x = (f0 * x1 - f1 * x0) / (f0 - f1);
    // The residual divides by a - x, so a step must stay inside 0 to a; the negated test also
    // stops on NaN.
    if (!(x > 0.0 && x < a)) break;
    const double f = residual(x);
    if (!std::isfinite(f)) break;
    if (std::fabs(f) < best_f) {
      best_f = std::fabs(f);
      best_x = x;
    }
    // Replaces the older point whose residual lies farther from the new one, which keeps the
    // closer pair for the next secant.
    if (std::fabs(f1 - f) <= std::fabs(f0 - f)) {
      x0 = x;
      f0 = f;
    } else {
      x1 = x;
      f1 = f;
    }
  }
  const double y = point_y(best_x);
  if (x_out) *x_out = best_x;
  if (y_out) *y_out = y;
  if (a_minus_x) *a_minus_x = a - best_x;
  if (c_minus_y) *c_minus_y = c - y;
}

namespace {

double Radius(float v) { return v > 0.0f ? v : 0.0; }

Sonderquerschnitt* Make(int nodes, int lines) { return Create_Sonderquerschnitt(nodes, lines); }

// Line j without radii and rotations.
void Plain(Sonderquerschnitt* s, int j, int a, int b, double t0, double t1, double arc = 0.0) {
  Set_Sonderquerschnitt_Linie(s, j, a, b, arc, t0, t1, 0, 0, 0, 0, 0, 0);
}

Sonderquerschnitt* Build_D(const NewProfilData& r) {
  const float* c = r.values;
  const double h = c[0], b = c[1], tw = c[2], tf = c[3], rr = Radius(c[26]), r2 = Radius(c[27]);
  const Flange_Slope f = Calc_Flange_Slope(b / 2, tf, b / 4, c[37]);
  Sonderquerschnitt* s = Make(6, 5);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, b, f.half_tip);
  Set_Sonderquerschnitt_Knoten(s, 1, b / 2, f.half_root);
  Set_Sonderquerschnitt_Knoten(s, 2, 0, f.half_tip);
  Set_Sonderquerschnitt_Knoten(s, 3, b, h - f.half_tip);
  Set_Sonderquerschnitt_Knoten(s, 4, b / 2, h - f.half_root);
  Set_Sonderquerschnitt_Knoten(s, 5, 0, h - f.half_tip);
  const double beta = f.rotation_deg;
  // (start, end, rotation at start, radii on the right side)
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, f.t_tip, f.t_root, beta, 0, 0, 0, r2, rr);
  Set_Sonderquerschnitt_Linie(s, 1, 2, 1, 0, f.t_tip, f.t_root, -beta, 0, r2, rr, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 2, 3, 4, 0, f.t_tip, f.t_root, -beta, 0, r2, rr, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 3, 5, 4, 0, f.t_tip, f.t_root, beta, 0, 0, 0, r2, rr);
  Set_Sonderquerschnitt_Linie(s, 4, 1, 4, 0, tw, tw, 0, 0, rr, rr, rr, rr);
  return s;
}

// The arcs are computed for the centre line, hence the semi-axes less t / 2. The nodes run
// counterclockwise with the inside on the left, so negative rises bulge outwards: cy at top and
// bottom, ax at the sides.
Sonderquerschnitt* Build_E(const NewProfilData& r) {
  const double h = r.values[0], b = r.values[1], t = r.values[3];
  double x = 0, y = 0, ax = 0, cy = 0;
  Calc_Ellipse_Arcs((h - t) / 2, (b - t) / 2, &x, &y, &ax, &cy);
  Sonderquerschnitt* s = Make(4, 4);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, b / 2 + x, h / 2 + y);
  Set_Sonderquerschnitt_Knoten(s, 1, b / 2 - x, h / 2 + y);
  Set_Sonderquerschnitt_Knoten(s, 2, b / 2 - x, h / 2 - y);
  Set_Sonderquerschnitt_Knoten(s, 3, b / 2 + x, h / 2 - y);
  Plain(s, 0, 0, 1, t, t, -cy);
  Plain(s, 1, 1, 2, t, t, -ax);
  Plain(s, 2, 2, 3, t, t, -cy);
  Plain(s, 3, 3, 0, t, t, -ax);
  return s;
}

Sonderquerschnitt* Build_F(const NewProfilData& r) {
  // For a flat the first value is the thickness and the second the width.
  const double t = r.values[0], b = r.values[1];
  Sonderquerschnitt* s = Make(2, 1);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, 0, t / 2);
  Set_Sonderquerschnitt_Knoten(s, 1, b, t / 2);
  Plain(s, 0, 0, 1, t, t);
  return s;
}

// Two half circles form the tube: the chord is D - t and the rise half of it. D = 10 and t = 1
// give nodes at y = 9.5 and 0.5 and a rise of -4.5.
Sonderquerschnitt* Build_K(const NewProfilData& r) {
  const double D = r.values[0], t = r.values[2];
  Sonderquerschnitt* s = Make(2, 2);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, D - t / 2, D / 2);
  Set_Sonderquerschnitt_Knoten(s, 1, t / 2, D / 2);
  Plain(s, 0, 0, 1, t, t, -(D - t) / 2);
  Plain(s, 1, 1, 0, t, t, -(D - t) / 2);
  return s;
}

Sonderquerschnitt* Build_L(const NewProfilData& r) {
  const float* c = r.values;
  const double h = c[0], b = c[1], t = c[2], rr = Radius(c[26]), r2 = Radius(c[27]);
  // Only series 60 is rounded on the outer side too, with r3 at the corner and r2 at the toes; the
  // other series keep sharp outer edges.
  const bool outer = r.series == 60;
  const double r3 = outer ? Radius(c[28]) : 0.0, r2o = outer ? r2 : 0.0;
  Sonderquerschnitt* s = Make(3, 2);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, b - t / 2, 0);
  Set_Sonderquerschnitt_Knoten(s, 1, b - t / 2, h - t / 2);
  Set_Sonderquerschnitt_Knoten(s, 2, 0, h - t / 2);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, t, t, 0, 0, r2, rr, r2o, r3);
  Set_Sonderquerschnitt_Linie(s, 1, 1, 2, 0, t, t, 0, 0, rr, r2, r3, r2o);
  return s;
}

Sonderquerschnitt* Build_R(const NewProfilData& r) {
  const float* c = r.values;
  const double h = c[0], b = c[1], t = c[2], ro = Radius(c[26]), ri = Radius(c[27]);
  Sonderquerschnitt* s = Make(4, 4);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, b - t / 2, t / 2);
  Set_Sonderquerschnitt_Knoten(s, 1, t / 2, t / 2);
  Set_Sonderquerschnitt_Knoten(s, 2, b - t / 2, h - t / 2);
  Set_Sonderquerschnitt_Knoten(s, 3, t / 2, h - t / 2);
  // N1 -> N0 runs along the bottom to the right: the inside is on its left.
  Set_Sonderquerschnitt_Linie(s, 0, 1, 0, 0, t, t, 0, 0, ri, ri, ro, ro);
  Set_Sonderquerschnitt_Linie(s, 1, 0, 2, 0, t, t, 0, 0, ri, ri, ro, ro);
  Set_Sonderquerschnitt_Linie(s, 2, 1, 3, 0, t, t, 0, 0, ro, ro, ri, ri);
  Set_Sonderquerschnitt_Linie(s, 3, 3, 2, 0, t, t, 0, 0, ro, ro, ri, ri);
  return s;
}

Sonderquerschnitt* Build_T(const NewProfilData& r) {
  const float* c = r.values;
  const double h = c[0], b = c[1], tw = c[2], tf = c[3];
  const double rr = Radius(c[26]), r2 = Radius(c[27]), r3 = Radius(c[28]);
  const Flange_Slope f = Calc_Flange_Slope(b / 2, tf, b / 4, c[37]);
  // The web tapers by c[38] percent on each face, and tw holds at mid-length. With h = 10,
  // half_root = 0.5 and 2 %, d is 0.19: the web is tw + 0.19 thick at the flange and tw - 0.19 at
  // its foot.
  const double d = c[38] > 0.0f ? (h - f.half_root) * c[38] / 100.0 : 0.0;
  Sonderquerschnitt* s = Make(4, 3);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, b, f.half_tip);
  Set_Sonderquerschnitt_Knoten(s, 1, b / 2, f.half_root);
  Set_Sonderquerschnitt_Knoten(s, 2, 0, f.half_tip);
  Set_Sonderquerschnitt_Knoten(s, 3, b / 2, h);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, f.t_tip, f.t_root, f.rotation_deg, 0, 0, 0, r2, rr);
  Set_Sonderquerschnitt_Linie(s, 1, 2, 1, 0, f.t_tip, f.t_root, -f.rotation_deg, 0, r2, rr, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 2, 1, 3, 0, tw + d, tw - d, 0, 0, rr, r3, rr, r3);
  return s;
}

Sonderquerschnitt* Build_U(const NewProfilData& r) {
  const float* c = r.values;
  const double h = c[0], b = c[1], tw = c[2], tf = c[3], rr = Radius(c[26]), r2 = Radius(c[27]);
  // The flange line ends at the web axis, half a web thickness inside the outer face, so L is
  // shorter than b.
  const double L = b - tw / 2;
  // The nominal flange thickness lies at half the width, for the wider
  // channels of series 15 and 54 (h > 300 mm) and for series 16 at half
  // the flange length.
  double e = b / 2;
  if (c[37] > 0.0f && (((r.series == 15 || r.series == 54) && c[0] > 30.0f) || r.series == 16)) e = L / 2;
  const Flange_Slope f = Calc_Flange_Slope(L, tf, e, c[37]);
  Sonderquerschnitt* s = Make(4, 3);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, 0, f.half_tip);
  Set_Sonderquerschnitt_Knoten(s, 1, L, f.half_root);
  Set_Sonderquerschnitt_Knoten(s, 2, L, h - f.half_root);
  Set_Sonderquerschnitt_Knoten(s, 3, 0, h - f.half_tip);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, f.t_tip, f.t_root, -f.rotation_deg, 0, r2, rr, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 1, 1, 2, 0, tw, tw, 0, 0, rr, rr, 0, 0);
  Set_Sonderquerschnitt_Linie(s, 2, 2, 3, 0, f.t_root, f.t_tip, 0, f.rotation_deg, rr, r2, 0, 0);
  return s;
}

Sonderquerschnitt* Build_Z(const NewProfilData& r) {
  const float* c = r.values;
  const double h = c[0], w = c[1], tw = c[2], tf = c[3], rr = Radius(c[26]), r2 = Radius(c[27]);
  Sonderquerschnitt* s = Make(4, 3);
  if (s == nullptr) return nullptr;
  Set_Sonderquerschnitt_Knoten(s, 0, w, tf / 2);
  Set_Sonderquerschnitt_Knoten(s, 1, w / 2, tf / 2);
  Set_Sonderquerschnitt_Knoten(s, 2, w / 2, h - tf / 2);
  Set_Sonderquerschnitt_Knoten(s, 3, 0, h - tf / 2);
  Set_Sonderquerschnitt_Linie(s, 0, 0, 1, 0, tf, tf, 0, 0, 0, 0, r2, rr);
  // The web meets one flange on its right at the start and the other on its left at the end, so
  // only these two opposite corners get the root radius.
  Set_Sonderquerschnitt_Linie(s, 1, 1, 2, 0, tw, tw, 0, 0, 0, rr, rr, 0);
  Set_Sonderquerschnitt_Linie(s, 2, 2, 3, 0, tf, tf, 0, 0, rr, r2, 0, 0);
  return s;
}

}  // namespace

// Answers null for a missing record, a letter without a builder or a failed allocation. The
// letters are matched in upper case only.
Sonderquerschnitt* Create_Profil_Sonderquerschnitt(const NewProfilData* record) {
  if (record == nullptr) return nullptr;
  switch (record->type_letter) {
    case 'D': return Build_D(*record);
    case 'E': return Build_E(*record);
    case 'F': return Build_F(*record);
    case 'K': return Build_K(*record);
    case 'L': return Build_L(*record);
    case 'R': return Build_R(*record);
    case 'T': return Build_T(*record);
    case 'U': return Build_U(*record);
    case 'Z': return Build_Z(*record);
    default: return nullptr;
  }
}

}  // namespace kuvo
