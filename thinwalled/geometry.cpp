// Line geometry of the thin-walled analysis and the integration primitives:
// points and tangents of straight and arc lines with linearly varying
// thickness, arc subdivision, chord walkers, the moment integral of a
// triangle against the origin, five-point Gauss mean values and the
// visitors of the result tree.

#include <cmath>
#include <cstring>

#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {

namespace {

// Five-point Gauss-Legendre rule on -1..1: abscissae and the weights halved,
// so that the weights sum to 1 and a sum is the mean value over the interval.
constexpr double kGauss_X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                                0.906179845938664};
constexpr double kGauss_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                0.1184634425280945};

// Rows 0 to 5 of Pascal's triangle.
constexpr double kBinomial_Rows[6][6] = {
    {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0},  {1, 2, 1, 0, 0, 0},
    {1, 3, 3, 1, 0, 0}, {1, 4, 6, 4, 1, 0}, {1, 5, 10, 10, 5, 1},
};

constexpr int kTriangle_Max_Exponent = 20;

// Half thickness at s.
double Half_Thickness(const DWQB_Line_Geometry* g, double s) { return g->a0 + g->a1 * s; }

// Distance of the point (s, t) from the reference point across the chord:
// the radius of an arc, the offset of a straight line.
double Local_Radius(const DWQB_Line_Geometry* g, double s, double t) {
  return t != 0.0 ? g->R + t * Half_Thickness(g, s) : g->R;
}

void Zero_Outputs(double* y, double* z) {
  if (y) *y = 0.0;
  if (z) *z = 0.0;
}

// Local (u along the chord, v along the left normal) to y, z.
void Rotate_To_Plane(const DWQB_Line_Geometry* g, double u, double v, double* y, double* z) {
  if (y) *y = g->cos_theta * u - g->sin_theta * v;
  if (z) *z = g->sin_theta * u + g->cos_theta * v;
}

}  // namespace

DWQB_Line_Geometry Default_Line_Geometry() {
  DWQB_Line_Geometry g;
  std::memset(&g, 0, sizeof g);
  g.cos_theta = 1.0;
  g.tolerance = kDWQB_Tolerance;
  return g;
}

void Make_Line_Geometry(double y1, double z1, double y2, double z2, double h, double t_start, double t_end,
                        double tolerance, DWQB_Line_Geometry* geometry) {
  if (geometry == nullptr) return;
  DWQB_Line_Geometry& g = *geometry;
  g = Default_Line_Geometry();
  g.y_start = y1;
  g.z_start = z1;
  g.y_end = y2;
  g.z_end = z2;
  g.h = h;
  g.a0 = (t_start + t_end) / 4.0;
  g.a1 = (t_end - t_start) / 4.0;
  g.y_ref = (y1 + y2) / 2.0;
  g.z_ref = (z1 + z2) / 2.0;
  const double dy = y2 - y1;
  const double dz = z2 - z1;
  const double L = std::sqrt(dy * dy + dz * dz);
  if (L <= 0.0) return;  // degenerate: the defaults stay
  g.theta = std::atan2(dz, dy);
  g.cos_theta = dy / L;
  g.sin_theta = dz / L;
  if (std::fabs(h) <= tolerance * L) {
    g.half_chord = L / 2.0;
    g.length = L;
    return;
  }
  // Arc through both end points with rise h: half opening angle alpha and
  // radius R = (L^2 + 4 h^2) / (8 h), both signed like h.
  const double L2 = L * L;
  const double h2 = 4.0 * h * h;
  g.alpha = std::acos((L2 - h2) / (L2 + h2));
  if (h < 0.0) g.alpha = -g.alpha;
  g.R = (L2 + h2) / (8.0 * h);
  g.y_ref += (h - g.R) * -g.sin_theta;
  g.z_ref += (h - g.R) * g.cos_theta;
  const int k = static_cast<int>((std::fabs(g.alpha) / 2.0) / std::sqrt(6.0 * tolerance));
  g.chord_count = k >= 1 ? 2 * k : 1;
  g.length = std::fabs(2.0 * g.R * g.alpha);
}

void Calc_Line_Geometry_Point(double s, double t, const DWQB_Line_Geometry* geometry, double* y, double* z) {
  if (geometry == nullptr) {
    Zero_Outputs(y, z);
    return;
  }
  const DWQB_Line_Geometry* g = geometry;
  const double r = Local_Radius(g, s, t);
  double u, v;
  if (g->chord_count > 0) {
    const double phi = s * g->alpha;
    u = r * std::sin(phi);
    v = r * std::cos(phi);
  } else {
    u = s * g->half_chord;
    v = r;
  }
  double dy, dz;
  Rotate_To_Plane(g, u, v, &dy, &dz);
  if (y) *y = g->y_ref + dy;
  if (z) *z = g->z_ref + dz;
}

void Calc_Line_Geometry_Tangent(double s, double t, const DWQB_Line_Geometry* geometry, double* dy_ds,
                                double* dz_ds) {
  if (geometry == nullptr) {
    Zero_Outputs(dy_ds, dz_ds);
    return;
  }
  const DWQB_Line_Geometry* g = geometry;
  const double r = Local_Radius(g, s, t);
  const double w = t != 0.0 ? t * g->a1 : 0.0;
  double du, dv;
  if (g->chord_count > 0) {
    const double phi = s * g->alpha;
    du = g->alpha * r * std::cos(phi) + w * std::sin(phi);
    dv = w * std::cos(phi) - g->alpha * r * std::sin(phi);
  } else {
    du = g->half_chord;
    dv = w;
  }
  Rotate_To_Plane(g, du, dv, dy_ds, dz_ds);
}

int Calc_Arc_Segment_Count(double y1, double z1, double y2, double z2, double h, double tolerance) {
  const double c = std::hypot(y2 - y1, z2 - z1);
  if (std::fabs(h) <= tolerance * c) return 0;
  const double c2 = c * c;
  const double h2 = 4.0 * h * h;
  const int k = static_cast<int>(0.5 * std::fabs(std::acos((c2 - h2) / (c2 + h2))) / std::sqrt(6.0 * tolerance));
  // Fillets are walked with at least 20 chords.
  return (k >= 1 && 2 * k >= 20) ? 2 * k : 20;
}

int Get_Line_Gauss_Intervals(const DWQB_Line* line) {
  if (line == nullptr) return 0;
  const int n = line->geometry.chord_count;
  return n > 4 ? 4 : n;
}

int Walk_DWQB_Line_Geometry(const DWQB_Line_Geometry* geometry, int n, Chord_Callback callback, void* datum) {
  if (geometry == nullptr || callback == nullptr) return 0;
  if (n < 0) n = geometry->chord_count;
  if (n <= 0) n = 1;
  const double step = 2.0 / n;
  double y0 = geometry->y_start;
  double z0 = geometry->z_start;
  double s0 = -1.0;
  int answer = 0;
  for (int i = 1; i <= n; ++i) {
    double y1, z1, s1;
    if (i == n) {
      y1 = geometry->y_end;
      z1 = geometry->z_end;
      s1 = 1.0;
    } else {
      s1 = i * step - 1.0;
      Calc_Line_Geometry_Point(s1, 0.0, geometry, &y1, &z1);
    }
    answer = callback(y0, z0, y1, z1, s0, s1, datum);
    if (answer == 0) return 0;
    y0 = y1;
    z0 = z1;
    s0 = s1;
  }
  return answer;
}

int Walk_DWQB_Outline_Segment(const DWQB_Outline_Segment* segment, int n, Chord_Callback callback, void* datum) {
  if (segment == nullptr || callback == nullptr) return 0;
  if (n < 0) n = segment->chord_count;
  if (n <= 0) n = 1;
  const double step = 2.0 / n;
  const double s_mid = (segment->s_start + segment->s_end) / 2.0;
  const double s_half = (segment->s_end - segment->s_start) / 2.0;
  double y0, z0;
  Calc_DWQB_Line_Point(-1.0, segment, &y0, &z0);
  double s0 = s_mid - s_half;
  int answer = 0;
  for (int i = 1; i <= n; ++i) {
    const double tau = i == n ? 1.0 : i * step - 1.0;
    double y1, z1;
    Calc_DWQB_Line_Point(tau, segment, &y1, &z1);
    const double s1 = s_mid + tau * s_half;
    answer = callback(y0, z0, y1, z1, s0, s1, datum);
    if (answer == 0) return 0;
    y0 = y1;
    z0 = z1;
    s0 = s1;
  }
  return answer;
}

void Make_Binomial_Row(double* row, int m) {
  if (row == nullptr || m < 0) return;
  if (m <= 5) {
    for (int k = 0; k <= m; ++k) row[k] = kBinomial_Rows[m][k];
    return;
  }
  for (int k = 0; k <= 5; ++k) row[k] = kBinomial_Rows[5][k];
  // Pascal's rule, one row after the other: the new last entry is 1, every
  // inner entry adds its left neighbour of the previous row.
  for (int k = 6; k <= m; ++k) {
    row[k] = 1.0;
    for (int j = k - 1; j >= 1; --j) row[j] += row[j - 1];
  }
}

// The integral of y^m z^n over the triangle (origin, P1, P2). With the edge
// P(u) = M + u D, u in -1..1 (M midpoint, D half difference of P1, P2), the
// triangle is r P(u), r in 0..1, with the area element r (M x D) dr du:
//   integral = (M x D) / (m + n + 2) * integral over u of (My + u Dy)^m (Mz + u Dz)^n du,
// and the binomial expansion leaves only even powers of u, each giving
// 2 / (i + j + 1).
double Calc_Triangle_Moment(double y1, double z1, double y2, double z2, int m, int n) {
  if (m > kTriangle_Max_Exponent) m = kTriangle_Max_Exponent;
  if (n > kTriangle_Max_Exponent) n = kTriangle_Max_Exponent;
  if (m < 0) m = 0;
  if (n < 0) n = 0;
  const double ym = (y1 + y2) / 2.0;
  const double zm = (z1 + z2) / 2.0;
  const double dy = (y2 - y1) / 2.0;
  const double dz = (z2 - z1) / 2.0;
  double binom_m[kTriangle_Max_Exponent + 1];
  double binom_n[kTriangle_Max_Exponent + 1];
  Make_Binomial_Row(binom_m, m);
  Make_Binomial_Row(binom_n, n);
  double A[kTriangle_Max_Exponent + 1];
  double B[kTriangle_Max_Exponent + 1];
  for (int i = 0; i <= m; ++i) A[i] = binom_m[i] * std::pow(ym, m - i) * std::pow(dy, i);
  for (int j = 0; j <= n; ++j) B[j] = binom_n[j] * std::pow(zm, n - j) * std::pow(dz, j);
  double S = 0.0;
  for (int i = 0; i <= m; ++i) {
    for (int j = 0; j <= n; ++j) {
      if ((i + j) % 2 == 0) S += A[i] * B[j] / (i + j + 1);
    }
  }
  return (ym * dz - zm * dy) * 2.0 / (m + n + 2) * S;
}

void Integrate_Gauss5(double* results, int count, int intervals, Gauss_Function f, void* context, double* buffer) {
  if (results == nullptr || f == nullptr || buffer == nullptr) return;
  if (intervals <= 0) intervals = 1;
  for (int j = 0; j < count; ++j) results[j] = 0.0;
  const double h = 1.0 / intervals;
  for (int i = 0; i < intervals; ++i) {
    const double c = (2 * i + 1) * h - 1.0;
    for (int k = 0; k < 5; ++k) {
      const double x = c + h * kGauss_X[k];
      const double weight = h * kGauss_W[k];
      f(x, buffer, count, context);
      for (int j = 0; j < count; ++j) results[j] += weight * buffer[j];
    }
  }
}

void Clear_DWQB_Section_Values(DWQB_Modell& model) {
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  for (double& v : q.values) v = 0.0;
}

// ---------------------------------------------------------------------------
// Result tree visitors

DWQB_Teil* Get_DWQB_Result_Root(const DWQB_Modell& model) { return model.result_root; }
void Set_DWQB_Result_Root(DWQB_Modell& model, DWQB_Teil* root) { model.result_root = root; }

int Visit_DWQB_Part(DWQB_Teil* part, const DWQB_Result_Visitor* v) {
  if (part == nullptr || v == nullptr || part->kind != kDWQB_Node_Kind) return 0;
  if (v->part_before && !v->part_before(part, v->part_datum)) return 0;
  auto** children = static_cast<DWQB_Teil**>(part->children);
  if (v->line_entry && children) {
    for (int i = 0; i < part->count; ++i) {
      DWQB_Teil* child = children[i];
      if (child == nullptr) continue;
      if (!v->line_entry(static_cast<DWQB_Line*>(child->children), child->kind, v->line_datum)) return 0;
    }
  }
  if (v->shear_entry && part->entry_list) {
    for (int i = 0; i < part->entries; ++i) {
      if (!v->shear_entry(&part->entry_list[i], v->shear_datum)) return 0;
    }
  }
  if (v->part_after && !v->part_after(part, v->part_datum)) return 0;
  return 1;
}

int Visit_DWQB_Result_Tree(const DWQB_Modell& model, const DWQB_Result_Visitor* v) {
  DWQB_Teil* root = model.result_root;
  if (v == nullptr || root == nullptr || root->kind != kDWQB_Node_Kind) return 0;
  if (v->root_before && !v->root_before(root, v->root_datum)) return 0;
  if (v->part_before || v->line_entry || v->shear_entry || v->part_after) {
    auto** parts = static_cast<DWQB_Teil**>(root->children);
    for (int i = 0; parts && i < root->count; ++i) {
      if (!Visit_DWQB_Part(parts[i], v)) return 0;
    }
  }
  if (v->root_after && !v->root_after(root, v->root_datum)) return 0;
  return 1;
}

namespace {

// Whether this side of a line lies in the closed cell begun at cell_line
// with the given tag. A face is named by its first line together with the
// tag of the side on which its walk began; both must match, since the two
// sides of one line may begin two different cells.
bool Side_In_Cell(const DWQB_Line* face, std::uint32_t side_flags, const DWQB_Line* cell_line,
                  std::uint32_t cell_flags) {
  return face == cell_line && (side_flags & kFace_Cell) && (side_flags & kFace_Tags) == (cell_flags & kFace_Tags);
}

}  // namespace

int Visit_DWQB_Cell(DWQB_Teil** children, int child_count, int index, DWQB_Line* cell_line, std::uint32_t cell_flags,
                    const DWQB_Cell_Visitor* v) {
  if (v == nullptr || children == nullptr) return 0;
  if (v->cell_before && !v->cell_before(cell_line, cell_flags, v->cell_datum)) return 0;
  // The walk of a face begins at the first of its lines in list order, so
  // the sides of the cell lie at or after its first line.
  for (int i = index < 0 ? 0 : index; i < child_count; ++i) {
    DWQB_Teil* child = children[i];
    if (child == nullptr || child->kind == kDWQB_Node_Kind || child->children == nullptr) continue;
    auto* line = static_cast<DWQB_Line*>(child->children);
    const DWQB_Line_Topology& tp = line->topology;
    if (v->line_side && Side_In_Cell(tp.left_face, tp.left_flags, cell_line, cell_flags) &&
        !v->line_side(line, cell_line, tp.left_flags, v->line_datum))
      return 0;
    if (v->line_side && Side_In_Cell(tp.right_face, tp.right_flags, cell_line, cell_flags) &&
        !v->line_side(line, cell_line, tp.right_flags, v->line_datum))
      return 0;
  }
  if (v->cell_after && !v->cell_after(cell_line, cell_flags, v->cell_datum)) return 0;
  return 1;
}

int Visit_DWQB_Part_Cells(DWQB_Teil* part, const DWQB_Cell_Visitor* v) {
  if (part == nullptr || v == nullptr || part->kind != kDWQB_Node_Kind) return 0;
  auto** children = static_cast<DWQB_Teil**>(part->children);
  for (int i = 0; children && i < part->count; ++i) {
    DWQB_Teil* child = children[i];
    if (child == nullptr || child->kind == kDWQB_Node_Kind || child->children == nullptr) continue;
    auto* line = static_cast<DWQB_Line*>(child->children);
    const DWQB_Line_Topology& tp = line->topology;
    bool left_visited = false;
    if (tp.left_face == line && (tp.left_flags & kFace_Cell)) {
      if (!Visit_DWQB_Cell(children, part->count, i, line, tp.left_flags, v)) return 0;
      left_visited = true;
    }
    if (tp.right_face == line && (tp.right_flags & kFace_Cell)) {
      const bool same_face = left_visited && (tp.left_flags & kFace_Tags) == (tp.right_flags & kFace_Tags);
      if (!same_face && !Visit_DWQB_Cell(children, part->count, i, line, tp.right_flags, v)) return 0;
    }
  }
  return 1;
}

}  // namespace kuvo
