#include "document/label_placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace kuvo::doc {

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
      Label_Candidate k =
          Box_Candidate({b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}, base + std::fabs(dx) + std::fabs(dy));
      k.dx = dx;
      k.dy = dy;
      k.on_carrier = on_carrier;
      c.push_back(k);
    }
  // The place itself first among its equals.
  std::stable_sort(c.begin(), c.end(),
                   [](const Label_Candidate& a, const Label_Candidate& k) { return a.cost < k.cost; });
  return c;
}

namespace {

// The points of the unit circle at k·22.5°.
struct Unit_16 {
  double c[16], s[16];
  Unit_16() {
    constexpr double kPi = 3.14159265358979323846;
    for (int k = 0; k < 16; ++k) {
      c[k] = std::cos(k * kPi / 8.0);
      s[k] = std::sin(k * kPi / 8.0);
    }
  }
};
const Unit_16 kUnit_16;

}  // namespace

void Ellipse_Points(double cx, double cy, double rx, double ry, double x[16], double y[16]) {
  for (int k = 0; k < 16; ++k) {
    x[k] = cx + rx * kUnit_16.c[k];
    y[k] = cy + ry * kUnit_16.s[k];
  }
}

namespace {

// A candidate's conflicts are counted up to this many: beyond, the
// cheaper candidate is the less bad.
constexpr int kCounted_Conflicts = 3;
// A drawing is crowded when more than half of its labels, at least this
// many placed, found no clear place.
constexpr std::size_t kCrowd_Labels = 20;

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

// Whether the direction (nx, ny) parts the point sets a and b: their
// projections on it overlap by no more than a hair.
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
  const double eps = 1e-9 * std::max(1.0, std::fabs(nx) + std::fabs(ny));
  return amax <= bmin + eps || bmax <= amin + eps;
}

// Whether an edge normal of the convex point set a parts it from b.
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

// Whether the convex point set p (a polygon, a line, a point) meets the
// inside of the ellipse of half axes a, b about (cx, cy): in the ellipse's
// unit circle, the origin lies inside the polygon or nearer than 1 to one
// of its edges. The ellipse holds the 16-gon drawn through its points.
bool Ellipse_Meets(const Paper_Point* p, int n, double cx, double cy, double a, double b) {
  constexpr double kInside = 1.0 - 1e-9;
  Paper_Point q[16];
  const int m = std::min(n, 16);
  for (int k = 0; k < m; ++k) q[k] = {(p[k].x - cx) / a, (p[k].y - cy) / b};
  if (m == 1) return q[0].x * q[0].x + q[0].y * q[0].y < kInside;
  int sign = 0;
  bool inside = m >= 3;
  const int edges = m == 2 ? 1 : m;
  for (int k = 0; k < edges; ++k) {
    const Paper_Point& u = q[k];
    const Paper_Point& v = q[(k + 1) % m];
    const double dx = v.x - u.x, dy = v.y - u.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? -(u.x * dx + u.y * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = u.x + t * dx, ey = u.y + t * dy;
    if (ex * ex + ey * ey < kInside) return true;
    const double c = dx * -u.y - dy * -u.x;
    const int s = c > 0.0 ? 1 : c < 0.0 ? -1 : 0;
    if (s == 0 || (sign != 0 && s != sign)) inside = false;
    if (sign == 0) sign = s;
  }
  return inside;
}

// Whether the convex point set p meets the box, whose sides are known to
// meet p's box: one of p's edge normals may still part them.
bool Box_Meets(const Paper_Point* p, int n, const Paper_Box& b) {
  if (n < 2) return true;
  const Paper_Point c[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  return !Edges_Separate(p, n, c, 4);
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

bool Inside(const Paper_Box& b, const Paper_Box& room) {
  return b.x0 >= room.x0 && b.y0 >= room.y0 && b.x1 <= room.x1 && b.y1 <= room.y1;
}

// The shift along one axis that brings [a, b] into [lo, hi] by the least
// way; a piece longer than the room starts at its lower end.
double Shift_Into(double a, double b, double lo, double hi) {
  if (b - a >= hi - lo || a < lo) return lo - a;
  return b > hi ? hi - b : 0.0;
}

// Moves the candidate into the room (its box, its ellipse's centre and its
// move from the place the label was given).
void Move_Into(Label_Candidate& c, const Paper_Box& room) {
  if (room.Empty()) return;
  const double dx = Shift_Into(c.box.x0, c.box.x1, room.x0, room.x1);
  const double dy = Shift_Into(c.box.y0, c.box.y1, room.y0, room.y1);
  c.box = {c.box.x0 + dx, c.box.y0 + dy, c.box.x1 + dx, c.box.y1 + dy};
  c.cx += dx;
  c.cy += dy;
  c.dx += dx;
  c.dy += dy;
}

}  // namespace

Label_Placer::Label_Placer(const Paper_Box& room, std::string drawing) : room_(room), drawing_(std::move(drawing)) {
  if (Kept_Lists_Taken()) return;
  Kept_Lists_Taken() = true;
  took_lists_ = true;
  Swap_Lists(Kept_Lists());
}

void Label_Placer::Swap_Lists(Lists& k) {
  start_.swap(k.start);
  members_.swap(k.members);
  seen_.swap(k.seen);
  late_.swap(k.late);
  obstacles_.swap(k.obstacles);
  points_.swap(k.points);
  lines_.swap(k.lines);
}

Label_Placer::Lists& Label_Placer::Kept_Lists() {
  static Lists lists;
  return lists;
}

bool& Label_Placer::Kept_Lists_Taken() {
  static bool taken = false;
  return taken;
}

void Label_Placer::Lists::Clear() {
  start.clear();
  members.clear();
  seen.clear();
  for (auto& l : late) l.clear();
  obstacles.clear();
  points.clear();
  lines.clear();
}

std::vector<std::array<double, 4>> Label_Placer::Line_List() {
  std::vector<std::array<double, 4>> l;
  l.swap(lines_);
  l.clear();
  return l;
}

void Label_Placer::Build_Grid() const {
  // The grid covers the room and 2 cm around it; what lies farther out
  // goes into the outermost cells. Its cells hold some obstacles each: half
  // a centimetre in a drawing of few shapes, down to a quarter in a
  // crowded one (a label then covers some four to nine cells).
  const Paper_Box g = room_.Empty() ? Paper_Box{0, 0, 1, 1} : Grown(room_, 2.0);
  const double area = (g.x1 - g.x0) * (g.y1 - g.y0);
  cell_ =
      std::clamp(2.0 * std::sqrt(area / static_cast<double>(std::max<std::size_t>(obstacles_.size(), 1))), 0.25, 0.5);
  gx0_ = g.x0;
  gy0_ = g.y0;
  nx_ = std::clamp(static_cast<int>(std::ceil((g.x1 - g.x0) / cell_)), 1, 400);
  ny_ = std::clamp(static_cast<int>(std::ceil((g.y1 - g.y0) / cell_)), 1, 400);
  const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
  // The obstacles known now in one array, cell after cell (counted first,
  // then filled); those added later in a list per cell.
  start_.assign(cells + 1, 0);
  for (std::size_t k = 0; k < obstacles_.size(); ++k)
    Insert(static_cast<std::uint32_t>(k), [this](std::size_t c, std::uint32_t) { ++start_[c + 1]; });
  for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
  members_.resize(start_[cells]);
  std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
  for (std::size_t k = 0; k < obstacles_.size(); ++k)
    Insert(static_cast<std::uint32_t>(k), [&](std::size_t c, std::uint32_t i) { members_[fill[c]++] = i; });
  if (late_.size() > cells) late_.resize(cells);
  for (auto& l : late_) l.clear();
  late_.resize(cells);
  grid_ready_ = true;
}

template <class Put>
void Label_Placer::Insert(std::uint32_t index, Put&& put) const {
  const Obstacle& o = obstacles_[index];
  int i0, j0, i1, j1;
  Cells(o.box, i0, j0, i1, j1);
  // A shape that fills its box (or a label's ellipse, nearly), a bundle of
  // short lines, or a shape that covers few cells goes into all of them.
  const bool all = o.upright || o.rx > 0.0 || o.bundle || (i1 - i0 + 1) * (j1 - j0 + 1) <= 4;
  const Paper_Point* p = all ? nullptr : &points_[o.first];
  const int n = static_cast<int>(o.count);
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      // A long slanted line or bar goes only into the cells it runs through.
      if (!all && i > 0 && j > 0 && i < nx_ - 1 && j < ny_ - 1) {
        // The cell a hair larger (and by the line's pen), so that a line
        // along its side is in it.
        const double g = 0.01 + o.grow;
        const double x = gx0_ + i * cell_ - g, y = gy0_ + j * cell_ - g, w = cell_ + 2.0 * g;
        if (!Box_Meets(p, n, {x, y, x + w, y + w})) continue;
      }
      put(static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i), index);
    }
}

Label_Placer::~Label_Placer() {
  if (took_lists_) {
    Swap_Lists(Kept_Lists());
    Kept_Lists().Clear();
    Kept_Lists_Taken() = false;
  }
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
  const double per_cm = 1.0 / cell_;
  const auto cell = [per_cm](double v, double origin, int n) {
    const double c = (v - origin) * per_cm;
    if (!(c > 0.0)) return 0;
    return c >= n - 1 ? n - 1 : static_cast<int>(c);  // whole cells from 0: the floor
  };
  i0 = cell(b.x0, gx0_, nx_);
  i1 = cell(b.x1, gx0_, nx_);
  j0 = cell(b.y0, gy0_, ny_);
  j1 = cell(b.y1, gy0_, ny_);
}

void Label_Placer::Add(const Paper_Point* p, int n, const Paper_Box& box, int owner, bool line, double grow, double rx,
                       double ry) {
  if (n <= 0 || box.Empty()) return;
  Obstacle o;
  o.box = box;
  o.grow = grow;
  o.rx = rx;
  o.ry = ry;
  // Whether the shape with its pen fills its box: a rectangle along x and
  // y, a line along x or y.
  // (Within a hair: the box then holds the shape all the more.)
  const auto same = [](double u, double v) { return std::fabs(u - v) <= 1e-9; };
  if (n <= 2) {
    o.upright = n == 1 || same(p[0].x, p[1].x) || same(p[0].y, p[1].y);
  } else if (n == 4) {
    o.upright = (same(p[0].x, p[1].x) && same(p[1].y, p[2].y) && same(p[2].x, p[3].x) && same(p[3].y, p[0].y)) ||
                (same(p[0].y, p[1].y) && same(p[1].x, p[2].x) && same(p[2].y, p[3].y) && same(p[3].x, p[0].x));
  }
  o.first = static_cast<std::uint32_t>(points_.size());
  o.count = static_cast<std::uint32_t>(n);
  o.owner = owner;
  o.line = line;
  points_.insert(points_.end(), p, p + n);
  obstacles_.push_back(o);
  if (grid_ready_)
    Insert(static_cast<std::uint32_t>(obstacles_.size() - 1),
           [this](std::size_t c, std::uint32_t i) { late_[c].push_back(i); });
}

void Label_Placer::Add_Box(const Paper_Box& b, int owner) {
  if (b.Empty()) return;
  const Paper_Point p[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  Add(p, 4, b, owner, false, 0.0);
}

void Label_Placer::Add_Line(double x1, double y1, double x2, double y2, double half_width, int owner) {
  const Paper_Point p[2] = {{x1, y1}, {x2, y2}};
  const double h = std::max(half_width, 0.0);
  const bool point = x1 == x2 && y1 == y2;
  Add(p, point ? 1 : 2, Grown(Box_Of(p, 2), h), owner, true, h);
}

void Label_Placer::Reserve(std::size_t obstacles, std::size_t corners) {
  obstacles_.reserve(obstacles_.size() + obstacles);
  points_.reserve(points_.size() + corners);
}

void Label_Placer::Add_Lines(std::vector<std::array<double, 4>> lines, double half_width, int owner) {
  // Kept as they are; lines that follow each other near one another (the
  // short pieces of a curve) are one obstacle, up to eight within half a
  // centimetre.
  constexpr std::uint32_t kBundle = 8;
  constexpr double kBundle_Size = 0.5;
  const double h = std::max(half_width, 0.0);
  const auto first = static_cast<std::uint32_t>(lines_.size());
  if (lines_.empty())
    lines_ = std::move(lines);
  else
    lines_.insert(lines_.end(), lines.begin(), lines.end());
  Obstacle o;
  o.owner = owner;
  o.line = true;
  o.bundle = true;
  o.grow = h;
  const auto flush = [&] {
    if (o.count == 0) return;
    o.box = Grown(o.box, h);
    obstacles_.push_back(o);
    if (grid_ready_)
      Insert(static_cast<std::uint32_t>(obstacles_.size() - 1),
             [this](std::size_t c, std::uint32_t i) { late_[c].push_back(i); });
    o.count = 0;
    o.box = Paper_Box();
  };
  for (auto k = first; k < lines_.size(); ++k) {
    const auto& l = lines_[k];
    Paper_Box grown = o.box;
    grown.Add(l[0], l[1]);
    grown.Add(l[2], l[3]);
    if (o.count > 0 &&
        (o.count >= kBundle || grown.x1 - grown.x0 > kBundle_Size || grown.y1 - grown.y0 > kBundle_Size)) {
      flush();
      grown = Paper_Box();
      grown.Add(l[0], l[1]);
      grown.Add(l[2], l[3]);
    }
    if (o.count == 0) o.first = k;
    ++o.count;
    o.box = grown;
  }
  flush();
}

void Label_Placer::Add_Polygon(const double* x, const double* y, int n, int owner) {
  if (n <= 0) return;
  std::vector<Paper_Point> p(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) p[static_cast<std::size_t>(k)] = {x[k], y[k]};
  Add(p.data(), n, Box_Of(p.data(), n), owner, false, 0.0);
}

bool Label_Placer::Meets(const Obstacle& o, const Label_Candidate& c, const Paper_Box& box,
                         const Label_Rules& rules) const {
  // A line along x or y has a box without extent across it: the boxes are
  // compared with their edges.
  if (!(o.box.x0 <= box.x1 && box.x0 <= o.box.x1 && o.box.y0 <= box.y1 && box.y0 <= o.box.y1)) return false;
  // Lines of no owner along the label's carrier are not in its way.
  const bool carried = c.on_carrier && rules.has_carrier && o.line && o.owner == 0;
  if (o.bundle) {
    for (std::uint32_t k = 0; k < o.count; ++k) {
      const auto& l = lines_[o.first + k];
      const Paper_Point seg[2] = {{l[0], l[1]}, {l[2], l[3]}};
      if (carried && Along_Carrier(seg[0], seg[1], rules)) continue;
      if (Piece_Meets(o, seg, 2, Grown(Box_Of(seg, 2), o.grow), c, box, rules.gap)) return true;
    }
    return false;
  }
  const Paper_Point* p = &points_[o.first];
  if (carried && Along_Carrier(p[0], p[o.count - 1], rules)) return false;
  return Piece_Meets(o, p, static_cast<int>(o.count), o.box, c, box, rules.gap);
}

bool Label_Placer::Piece_Meets(const Obstacle& o, const Paper_Point* p, int n, const Paper_Box& pb,
                               const Label_Candidate& c, const Paper_Box& box, double gap) const {
  if (!(pb.x0 <= box.x1 && box.x0 <= pb.x1 && pb.y0 <= box.y1 && box.y0 <= pb.y1)) return false;
  const bool strictly = pb.x0 < box.x1 && box.x0 < pb.x1 && pb.y0 < box.y1 && box.y0 < pb.y1;
  // A box against a label's ellipse: against the ellipse, which holds the
  // 16-gon drawn.
  if (o.rx > 0.0 && c.rx <= 0.0) {
    const Paper_Point b[4] = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}};
    return Ellipse_Meets(b, 4, (o.box.x0 + o.box.x1) / 2.0, (o.box.y0 + o.box.y1) / 2.0, o.rx, o.ry);
  }
  // A line's pen grows the candidate (an ellipse by its half axes: the
  // ellipse so grown holds every point that near the first). An ellipse
  // clear of a shape's box is clear of the shape.
  if (c.rx > 0.0) {
    const double a = c.rx + gap + o.grow, b = c.ry + gap + o.grow;
    if (n > 4) {
      const Paper_Point q[4] = {{pb.x0, pb.y0}, {pb.x1, pb.y0}, {pb.x1, pb.y1}, {pb.x0, pb.y1}};
      if (!Ellipse_Meets(q, 4, c.cx, c.cy, a + 1e-9, b + 1e-9)) return false;
    }
    return Ellipse_Meets(p, n, c.cx, c.cy, a, b);
  }
  // A box against a shape as large as its box (an upright rectangle, a line
  // along x or y with its pen): the boxes decide.
  if (o.upright) return strictly;
  if (!strictly && n >= 3) return false;
  return Box_Meets(p, n, Grown(box, o.grow));
}

bool Label_Placer::Along_Carrier(const Paper_Point& a, const Paper_Point& b, const Label_Rules& r) const {
  if (carrier_nx_ == 0.0 && carrier_ny_ == 0.0) return false;
  const auto off = [&](const Paper_Point& q) { return std::fabs(q.x * carrier_nx_ + q.y * carrier_ny_ - carrier_c_); };
  return off(a) <= r.carrier_half && off(b) <= r.carrier_half;
}

int Label_Placer::Conflicts(const Label_Candidate& c, const Label_Rules& rules, int limit) const {
  if (!Inside(c.box, room_))
    return limit == std::numeric_limits<int>::max() ? limit : limit + 1;
  const Paper_Box box = c.rx > 0.0 ? Paper_Box{c.cx - c.rx - rules.gap, c.cy - c.ry - rules.gap,
                                               c.cx + c.rx + rules.gap, c.cy + c.ry + rules.gap}
                                   : Grown(c.box, rules.gap);
  if (!grid_ready_) Build_Grid();
  carrier_nx_ = carrier_ny_ = carrier_c_ = 0.0;
  if (rules.has_carrier) {
    const double dx = rules.carrier_x2 - rules.carrier_x1, dy = rules.carrier_y2 - rules.carrier_y1;
    const double l = std::hypot(dx, dy);
    if (l > 0.0) {
      carrier_nx_ = -dy / l;
      carrier_ny_ = dx / l;
      carrier_c_ = rules.carrier_x1 * carrier_nx_ + rules.carrier_y1 * carrier_ny_;
    }
  }
  if (seen_.size() < obstacles_.size()) seen_.resize(obstacles_.size(), 0);
  if (++query_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  int i0, j0, i1, j1;
  Cells(box, i0, j0, i1, j1);
  int count = 0;
  const auto visit = [&](std::uint32_t k) {
    if (seen_[k] == query_) return false;
    seen_[k] = query_;
    const Obstacle& o = obstacles_[k];
    // The label's own shapes are no obstacle while it stands on them.
    if (rules.owner != 0 && o.owner == rules.owner && c.on_carrier) return false;
    if (!Meets(o, c, box, rules)) return false;
    return ++count >= limit;
  };
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const std::size_t cell =
          static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i);
      for (std::uint32_t m = start_[cell]; m < start_[cell + 1]; ++m)
        if (visit(members_[m])) return count;
      for (std::uint32_t k : late_[cell])
        if (visit(k)) return count;
    }
  return count;
}

bool Label_Placer::Crowded() const { return placed_ >= kCrowd_Labels && 2 * unclear_.size() > placed_; }

int Label_Placer::Place(std::vector<Label_Candidate>& candidates, const Label_Rules& rules, const std::string& name) {
  if (candidates.empty()) return -1;
  // The candidates in the order of their costs (as the drawings mostly
  // give them).
  const auto cheaper = [](const Label_Candidate& a, const Label_Candidate& b) { return a.cost < b.cost; };
  const bool sorted = std::is_sorted(candidates.begin(), candidates.end(), cheaper);
  std::vector<std::size_t> order;
  if (!sorted) {
    order.resize(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cheaper(candidates[a], candidates[b]); });
  }
  // The cheapest clear candidate; else the one with the fewest conflicts
  // (counted up to three), the cheaper of equals (a candidate outside the
  // room only when every one is). In a crowded drawing a label stands at
  // its first place.
  const bool crowded = Crowded();
  const std::size_t tries = crowded ? 1 : candidates.size();
  ++placed_;
  std::size_t best = sorted ? 0 : order.front();
  int fewest = std::numeric_limits<int>::max();
  for (std::size_t r = 0; r < tries && fewest != 0; ++r) {
    const std::size_t i = sorted ? r : order[r];
    const int n = Conflicts(candidates[i], rules, crowded ? 1 : std::min(fewest, kCounted_Conflicts));
    if (n < fewest) {
      fewest = n;
      best = i;
    }
  }
  if (fewest != 0) unclear_.push_back(name);
  Label_Candidate& c = candidates[best];
  if (!Inside(c.box, room_)) Move_Into(c, room_);
  Paper_Point p[16];
  const int n = Candidate_Points(c, 0.0, p);
  Add(p, n, Box_Of(p, n), 0, false, 0.0, c.rx, c.ry);
  return static_cast<int>(best);
}

}  // namespace kuvo::doc
