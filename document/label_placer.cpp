#include "document/label_placer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <cstdio>
#include <cstdlib>

namespace kuvo::doc {

void Paper_Box::Add(double x, double y, double rx, double ry) {
  x0 = std::min(x0, x - rx);
  x1 = std::max(x1, x + rx);
  y0 = std::min(y0, y - ry);
  y1 = std::max(y1, y + ry);
}

void Paper_Box::Add(const Paper_Box& b) {
  if (b.Empty()) return;
  x0 = std::min(x0, b.x0);
  x1 = std::max(x1, b.x1);
  y0 = std::min(y0, b.y0);
  y1 = std::max(y1, b.y1);
}

Label_Candidate Box_Candidate(const Paper_Box& b, double cost) {
  Label_Candidate c;
  c.box = b;
  c.cost = cost;
  return c;
}

Label_Candidate Ellipse_Candidate(double cx, double cy, double rx, double ry, double cost) {
  Label_Candidate c;
  c.box = {cx - rx, cy - ry, cx + rx, cy + ry};
  c.cost = cost;
  c.cx = cx;
  c.cy = cy;
  c.rx = rx;
  c.ry = ry;
  return c;
}

std::vector<Label_Candidate> Candidates_Around(const Paper_Box& b, double step_x, double step_y, int nx, int ny,
                                               double base, bool on_carrier) {
  std::vector<Label_Candidate> c;
  c.reserve(static_cast<std::size_t>((2 * nx + 1) * (2 * ny + 1)));
  for (int j = -ny; j <= ny; ++j)
    for (int i = -nx; i <= nx; ++i) {
      const double dx = i * step_x, dy = j * step_y;
      Label_Candidate k = Box_Candidate({b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy},
                                        base + std::fabs(dx) + std::fabs(dy));
      k.dx = dx;
      k.dy = dy;
      k.on_carrier = on_carrier;
      c.push_back(k);
    }
  // The place itself first among its equals.
  std::stable_sort(c.begin(), c.end(), [](const Label_Candidate& a, const Label_Candidate& k) { return a.cost < k.cost; });
  return c;
}

void Ellipse_Points(double cx, double cy, double rx, double ry, double x[16], double y[16]) {
  constexpr double kPi = 3.14159265358979323846;
  for (int k = 0; k < 16; ++k) {
    x[k] = cx + rx * std::cos(k * kPi / 8.0);
    y[k] = cy + ry * std::sin(k * kPi / 8.0);
  }
}

namespace {

// The unclear labels of the drawings written since the last report.
struct Unclear_Report {
  std::vector<std::string> lines;
};
Unclear_Report g_report;

Paper_Box Grown(const Paper_Box& b, double g) { return {b.x0 - g, b.y0 - g, b.x1 + g, b.y1 + g}; }

Paper_Box Box_Of(const Paper_Point* p, int n) {
  Paper_Box b;
  for (int k = 0; k < n; ++k) b.Add(p[k].x, p[k].y);
  return b;
}

// Whether the convex point sets a and b overlap by more than a hair: no
// edge normal of either separates them.
bool Separated_On(const Paper_Point* a, int na, const Paper_Point* b, int nb, double nx, double ny) {
  double amin = std::numeric_limits<double>::infinity(), amax = -amin, bmin = amin, bmax = -amin;
  for (int k = 0; k < na; ++k) {
    const double v = a[k].x * nx + a[k].y * ny;
    amin = std::min(amin, v);
    amax = std::max(amax, v);
  }
  for (int k = 0; k < nb; ++k) {
    const double v = b[k].x * nx + b[k].y * ny;
    bmin = std::min(bmin, v);
    bmax = std::max(bmax, v);
  }
  const double eps = 1e-9 * std::max(1.0, std::hypot(nx, ny));
  return amax <= bmin + eps || bmax <= amin + eps;
}

bool Edges_Separate(const Paper_Point* a, int na, const Paper_Point* b, int nb) {
  if (na < 2) return false;
  const int edges = na == 2 ? 1 : na;
  for (int k = 0; k < edges; ++k) {
    const Paper_Point& p = a[k];
    const Paper_Point& q = a[(k + 1) % na];
    const double nx = q.y - p.y, ny = p.x - q.x;
    if (nx == 0.0 && ny == 0.0) continue;
    if (Separated_On(a, na, b, nb, nx, ny)) return true;
  }
  return false;
}

bool Convex_Meet(const Paper_Point* a, int na, const Paper_Point* b, int nb) {
  if (Edges_Separate(a, na, b, nb) || Edges_Separate(b, nb, a, na)) return false;
  // Two segments on one line: their normals agree, their direction decides.
  if (na <= 2 && nb <= 2 && na > 0 && nb > 0) {
    const Paper_Point& p = a[0];
    const Paper_Point& q = a[na - 1];
    if ((q.x != p.x || q.y != p.y) && Separated_On(a, na, b, nb, q.x - p.x, q.y - p.y)) return false;
  }
  return true;
}

// The corners of a candidate grown by `gap`.
int Candidate_Points(const Label_Candidate& c, double gap, Paper_Point* p) {
  if (c.rx > 0.0) {
    double x[16], y[16];
    Ellipse_Points(c.cx, c.cy, c.rx + gap, c.ry + gap, x, y);
    for (int k = 0; k < 16; ++k) p[k] = {x[k], y[k]};
    return 16;
  }
  const Paper_Box b = Grown(c.box, gap);
  p[0] = {b.x0, b.y0};
  p[1] = {b.x1, b.y0};
  p[2] = {b.x1, b.y1};
  p[3] = {b.x0, b.y1};
  return 4;
}

}  // namespace

Label_Placer::Label_Placer(const Paper_Box& room, std::string drawing) : room_(room), drawing_(std::move(drawing)) {
  // The grid covers the room and 2 cm around it; what lies farther out
  // goes into the outermost cells.
  const Paper_Box g = room_.Empty() ? Paper_Box{0, 0, 1, 1} : Grown(room_, 2.0);
  gx0_ = g.x0;
  gy0_ = g.y0;
  nx_ = std::clamp(static_cast<int>(std::ceil((g.x1 - g.x0) / cell_)), 1, 200);
  ny_ = std::clamp(static_cast<int>(std::ceil((g.y1 - g.y0) / cell_)), 1, 200);
  grid_.resize(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_));
}

Label_Placer::~Label_Placer() {
  if (unclear_.empty()) return;
  // At most eight names, then how many more.
  std::string line = "„" + drawing_ + "“: ";
  for (std::size_t k = 0; k < unclear_.size() && k < 8; ++k) line += (k > 0 ? ", " : "") + unclear_[k];
  if (unclear_.size() > 8) line += " und " + std::to_string(unclear_.size() - 8) + " weitere";
  g_report.lines.push_back(std::move(line));
}

std::vector<std::string> Take_Unclear_Labels() {
  std::vector<std::string> lines;
  lines.swap(g_report.lines);
  return lines;
}

void Label_Placer::Cells(const Paper_Box& b, int& i0, int& j0, int& i1, int& j1) const {
  const auto cell = [this](double v, double origin, int n) {
    const double c = std::floor((v - origin) / cell_);
    if (!(c > 0.0)) return 0;
    return c >= n - 1 ? n - 1 : static_cast<int>(c);
  };
  i0 = cell(b.x0, gx0_, nx_);
  i1 = cell(b.x1, gx0_, nx_);
  j0 = cell(b.y0, gy0_, ny_);
  j1 = cell(b.y1, gy0_, ny_);
}

void Label_Placer::Add(const Paper_Point* p, int n, const Paper_Box& box, int owner, bool line, Paper_Point a,
                       Paper_Point b) {
  if (n <= 0 || box.Empty()) return;
  Obstacle o;
  o.box = box;
  o.first = static_cast<std::uint32_t>(points_.size());
  o.count = static_cast<std::uint32_t>(n);
  o.owner = owner;
  o.line = line;
  points_.insert(points_.end(), p, p + n);
  if (line) {
    o.ends = static_cast<std::uint32_t>(ends_.size());
    ends_.push_back(a);
    ends_.push_back(b);
  }
  const auto index = static_cast<std::uint32_t>(obstacles_.size());
  obstacles_.push_back(o);
  int i0, j0, i1, j1;
  Cells(box, i0, j0, i1, j1);
  const bool small = (i1 - i0 + 1) * (j1 - j0 + 1) <= 4;
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      // A long slanted line or bar goes only into the cells it runs through.
      if (!small && i > 0 && j > 0 && i < nx_ - 1 && j < ny_ - 1) {
        // The cell a hair larger, so that a line along its side is in it.
        const double x = gx0_ + i * cell_ - 0.01, y = gy0_ + j * cell_ - 0.01, s = cell_ + 0.02;
        const Paper_Point c[4] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
        if (!Convex_Meet(c, 4, p, n)) continue;
      }
      grid_[static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i)].push_back(index);
    }
}

void Label_Placer::Add_Box(const Paper_Box& b, int owner) {
  if (b.Empty()) return;
  const Paper_Point p[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  Add(p, 4, b, owner, false);
}

void Label_Placer::Add_Line(double x1, double y1, double x2, double y2, double half_width, int owner) {
  const Paper_Point a{x1, y1}, b{x2, y2};
  const double l = std::hypot(x2 - x1, y2 - y1);
  if (half_width <= 0.0 || l <= 0.0) {
    const Paper_Point p[2] = {a, b};
    Add(p, l > 0.0 ? 2 : 1, Box_Of(p, 2), owner, true, a, b);
    return;
  }
  // The band of the line with its pen, lengthened by the half width.
  const double ux = (x2 - x1) / l * half_width, uy = (y2 - y1) / l * half_width;
  const Paper_Point p[4] = {{x1 - ux - uy, y1 - uy + ux},
                            {x2 + ux - uy, y2 + uy + ux},
                            {x2 + ux + uy, y2 + uy - ux},
                            {x1 - ux + uy, y1 - uy - ux}};
  Add(p, 4, Box_Of(p, 4), owner, true, a, b);
}

void Label_Placer::Add_Polygon(const double* x, const double* y, int n, int owner) {
  if (n <= 0) return;
  std::vector<Paper_Point> p(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) p[static_cast<std::size_t>(k)] = {x[k], y[k]};
  Add(p.data(), n, Box_Of(p.data(), n), owner, false);
}

bool Label_Placer::Meets(const Obstacle& o, const Paper_Point* p, int n, const Paper_Box& box) const {
  // A line along x or y has a box without extent across it: the boxes are
  // compared with their edges.
  if (!(o.box.x0 <= box.x1 && box.x0 <= o.box.x1 && o.box.y0 <= box.y1 && box.y0 <= o.box.y1)) return false;
  return Convex_Meet(p, n, &points_[o.first], static_cast<int>(o.count));
}

bool Label_Placer::Along_Carrier(const Obstacle& o, const Label_Rules& r) const {
  if (!o.line || o.owner != 0 || !r.has_carrier) return false;
  const double dx = r.carrier_x2 - r.carrier_x1, dy = r.carrier_y2 - r.carrier_y1;
  const double l = std::hypot(dx, dy);
  if (l <= 0.0) return false;
  const auto off = [&](const Paper_Point& q) {
    return std::fabs((q.x - r.carrier_x1) * dy - (q.y - r.carrier_y1) * dx) / l;
  };
  return off(ends_[o.ends]) <= r.carrier_half && off(ends_[o.ends + 1]) <= r.carrier_half;
}

int Label_Placer::Conflicts(const Label_Candidate& c, const Label_Rules& rules, int limit) const {
  if (c.box.x0 < room_.x0 || c.box.y0 < room_.y0 || c.box.x1 > room_.x1 || c.box.y1 > room_.y1)
    return limit == std::numeric_limits<int>::max() ? limit : limit + 1;
  Paper_Point p[16];
  const int n = Candidate_Points(c, rules.gap, p);
  const Paper_Box box = Box_Of(p, n);
  if (seen_.size() < obstacles_.size()) seen_.resize(obstacles_.size(), 0);
  if (++query_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  int i0, j0, i1, j1;
  Cells(box, i0, j0, i1, j1);
  int count = 0;
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i)
      for (std::uint32_t k :
           grid_[static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i)]) {
        if (seen_[k] == query_) continue;
        seen_[k] = query_;
        const Obstacle& o = obstacles_[k];
        // The label's own shapes are no obstacle while it stands on them.
        if (rules.owner != 0 && o.owner == rules.owner && c.on_carrier) continue;
        if (!Meets(o, p, n, box) || (c.on_carrier && Along_Carrier(o, rules))) continue;
        if (++count >= limit) return count;
      }
  return count;
}

int Label_Placer::Place(const std::vector<Label_Candidate>& candidates, const Label_Rules& rules,
                        const std::string& name) {
  if (candidates.empty()) return -1;
  std::vector<std::size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return candidates[a].cost < candidates[b].cost; });
  // The cheapest clear candidate; else the one with the fewest conflicts,
  // the cheaper of equals (a candidate outside the room only when every
  // one is).
  std::size_t best = order.front();
  int fewest = std::numeric_limits<int>::max();
  for (std::size_t i : order) {
    const int n = Conflicts(candidates[i], rules, fewest);
    if (n < fewest) {
      fewest = n;
      best = i;
    }
    if (fewest == 0) break;
  }
  if (fewest != 0) unclear_.push_back(name);
  if (fewest != 0 && std::getenv("KUVO_PLACER_DEBUG")) {
    const Label_Candidate& c0 = candidates[order.front()];
    std::fprintf(stderr, "unclear %s: first at %f %f %f %f (%d candidates, fewest %d)\n", name.c_str(), c0.box.x0, c0.box.y0, c0.box.x1, c0.box.y1, int(candidates.size()), fewest);
    Paper_Point p[16];
    const int n = Candidate_Points(c0, rules.gap, p);
    const Paper_Box box = Box_Of(p, n);
    for (const Obstacle& o : obstacles_) {
      if (rules.owner != 0 && o.owner == rules.owner && c0.on_carrier) continue;
      if (!Meets(o, p, n, box) || (c0.on_carrier && Along_Carrier(o, rules))) continue;
      std::fprintf(stderr, "   meets owner %d line %d box %f %f %f %f\n", o.owner, int(o.line), o.box.x0, o.box.y0, o.box.x1, o.box.y1);
    }
  }
  const Label_Candidate& c = candidates[best];
  Paper_Point p[16];
  const int n = Candidate_Points(c, 0.0, p);
  Add(p, n, Box_Of(p, n), 0, false);
  return static_cast<int>(best);
}

}  // namespace kuvo::doc
