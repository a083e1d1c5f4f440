#include "document/plan_extent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/qdl/qdl_block.h"
#include "host/velkgrft.h"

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

namespace {

// The height of the letters of size code n, in cm.
double Text_Size_cm(int size_code) {
  double points = 7.0;
  switch (size_code) {
    case 2: points = 5.0; break;
    case 3: points = 6.0; break;
    case 5: points = 8.0; break;
    case 7: points = 7.5; break;
    default: break;
  }
  return points * 2.54 / 72.0;
}

double Text_Length_cm(const std::string& text, double size) {
  return 0.6 * size * std::max(MT_String_Length_(text.c_str()), 0);
}

}  // namespace

Paper_Box Text_Box(double x, double y, const std::string& text, int size_code) {
  const double size = Text_Size_cm(size_code);
  Paper_Box b;
  b.x0 = x;
  b.x1 = x + Text_Length_cm(text, size);
  b.y0 = y - 0.8 * size;
  b.y1 = y + 0.25 * size;
  return b;
}

namespace {

// A column's number stands this far right of and below its point (cm) where
// nothing is in the way; the half size of the column's symbol.
constexpr double kColumn_Number_dx = 0.15, kColumn_Number_dy = 0.25;
constexpr double kColumn_Symbol = 0.1;
// The room a column's number keeps from everything drawn, and the step by
// which the places tried move out (cm), and how many steps are tried.
constexpr double kLabel_Gap = 0.03;
constexpr double kLabel_Step = 0.1;
constexpr int kLabel_Steps = 12;

Paper_Box Grown(const Paper_Box& b, double g) { return {b.x0 - g, b.y0 - g, b.x1 + g, b.y1 + g}; }

bool Boxes_Meet(const Paper_Box& a, const Paper_Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool Inside(const Paper_Box& b, double x, double y) { return x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1; }

// Whether the segment (x1, y1)–(x2, y2) runs through the box (clipped
// against its four sides in turn).
bool Segment_Meets(const Paper_Box& b, double x1, double y1, double x2, double y2) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.x0, b.x1 - x1, y1 - b.y0, b.y1 - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] <= 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return true;
}

// Whether (x, y) lies inside the convex polygon (either turning sense).
bool In_Polygon(const std::vector<std::array<double, 2>>& p, double x, double y) {
  int sign = 0;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % n];
    const double c = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
    const int s = c > 0.0 ? 1 : c < 0.0 ? -1 : 0;
    if (s == 0) continue;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return n >= 3;
}

}  // namespace

void Plan_Obstacles::Add_Line(double x1, double y1, double x2, double y2, double half_width) {
  lines_.push_back({x1, y1, x2, y2, half_width});
}

void Plan_Obstacles::Add_Polygon(const double* x, const double* y, int n) {
  std::vector<std::array<double, 2>> p;
  for (int k = 0; k < n; ++k) p.push_back({x[k], y[k]});
  if (!p.empty()) polygons_.push_back(std::move(p));
}

bool Plan_Obstacles::Hits(const Paper_Box& box, double gap) const {
  const Paper_Box b = Grown(box, gap);
  for (const auto& o : boxes_)
    if (Boxes_Meet(b, o)) return true;
  for (const auto& l : lines_)
    if (Segment_Meets(Grown(b, l.half_width), l.x1, l.y1, l.x2, l.y2)) return true;
  for (const auto& p : polygons_) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (Inside(b, p[i][0], p[i][1])) return true;
      const auto& q = p[(i + 1) % n];
      if (Segment_Meets(b, p[i][0], p[i][1], q[0], q[1])) return true;
    }
    if (In_Polygon(p, (b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0)) return true;
  }
  return false;
}

void Add_Wall_Number(Paper_Box& e, double Mx, double My) {
  e.Add(Mx, My, kNumber_Ellipse_rx, kNumber_Ellipse_ry);
}

void Add_Wall_Number(Plan_Obstacles& o, double Mx, double My) {
  constexpr double kPi = 3.14159265358979323846;
  double x[16], y[16];
  for (int k = 0; k < 16; ++k) {
    x[k] = Mx + kNumber_Ellipse_rx * std::cos(k * kPi / 8.0);
    y[k] = My + kNumber_Ellipse_ry * std::sin(k * kPi / 8.0);
  }
  // The polygon lies within the ellipse by up to 2 % of its axes; its box
  // is added too, so that nothing touches the drawn curve.
  o.Add_Polygon(x, y, 16);
  Paper_Box b;
  b.Add(Mx, My, kNumber_Ellipse_rx * 0.92, kNumber_Ellipse_ry * 0.92);
  o.Add_Box(b);
}

void Add_Column(Paper_Box& e, double X, double Y, int number) {
  e.Add(X, Y, kColumn_Symbol, kColumn_Symbol);
  e.Add(Text_Box(X + kColumn_Number_dx, Y + kColumn_Number_dy, std::to_string(number), kPlan_Number_Font));
}

void Add_Column_Symbol(Plan_Obstacles& o, double X, double Y) {
  Paper_Box b;
  b.Add(X, Y, kColumn_Symbol, kColumn_Symbol);
  o.Add_Box(b);
}

Paper_Point Place_Column_Number(Plan_Obstacles& o, const Paper_Box& room, double X, double Y, int number) {
  const std::string text = std::to_string(number);
  const Paper_Box at0 = Text_Box(0.0, 0.0, text, kPlan_Number_Font);  // the text's box about its base point
  const double w = at0.x1 - at0.x0, up = -at0.y0, down = at0.y1;
  const Paper_Point first{X + kColumn_Number_dx, Y + kColumn_Number_dy};
  // Base points at a distance d beyond the first place's: right below,
  // right above, left below, left above, above, below, left, right.
  const auto place = [&](int k, double d) -> Paper_Point {
    const double right = X + kColumn_Number_dx + d, left = X - kColumn_Number_dx - d - w;
    const double below = Y + kColumn_Number_dy + d, above = Y - kColumn_Number_dy + up - down - d;
    switch (k) {
      case 0: return {right, below};
      case 1: return {right, above};
      case 2: return {left, below};
      case 3: return {left, above};
      case 4: return {X - w / 2.0, Y - kColumn_Symbol - kLabel_Gap - down - d};
      case 5: return {X - w / 2.0, Y + kColumn_Symbol + kLabel_Gap + up + d};
      case 6: return {left, Y + (up - down) / 2.0};
      default: return {right, Y + (up - down) / 2.0};
    }
  };
  Paper_Point chosen = first;
  bool found = false;
  for (int step = 0; step <= kLabel_Steps && !found; ++step) {
    for (int k = 0; k < 8 && !found; ++k) {
      const Paper_Point p = place(k, step * kLabel_Step);
      const Paper_Box b = Text_Box(p.x, p.y, text, kPlan_Number_Font);
      if (b.x0 < room.x0 || b.y0 < room.y0 || b.x1 > room.x1 || b.y1 > room.y1) continue;
      if (o.Hits(b, kLabel_Gap)) continue;
      chosen = p;
      found = true;
    }
  }
  o.Add_Box(Text_Box(chosen.x, chosen.y, text, kPlan_Number_Font));
  return chosen;
}

std::vector<Paper_Point> Place_Wall_Numbers(const std::vector<Paper_Wall>& walls) {
  constexpr double kGap = 0.05;
  // Two ellipses of the same half axes meet when their centres are less
  // than the doubled half axes apart in the ellipse's measure.
  const auto meet = [](const Paper_Point& a, const Paper_Point& b) {
    const double u = (a.x - b.x) / (2.0 * kNumber_Ellipse_rx + kGap);
    const double v = (a.y - b.y) / (2.0 * kNumber_Ellipse_ry + kGap);
    return u * u + v * v < 1.0;
  };
  std::vector<Paper_Point> placed;
  placed.reserve(walls.size());
  for (const Paper_Wall& w : walls) {
    const Paper_Point middle{(w.ax + w.ex) / 2.0, (w.ay + w.ey) / 2.0};
    const auto clear = [&](const Paper_Point& p) {
      return std::none_of(placed.begin(), placed.end(), [&](const Paper_Point& q) { return meet(p, q); });
    };
    Paper_Point at = middle;
    const double l = std::hypot(w.ex - w.ax, w.ey - w.ay);
    if (!clear(middle) && l > 0.0) {
      const double ux = (w.ex - w.ax) / l, uy = (w.ey - w.ay) / l;
      for (double d = kLabel_Step; d <= l / 2.0 + 1e-9; d += kLabel_Step) {
        const Paper_Point after{middle.x + d * ux, middle.y + d * uy}, before{middle.x - d * ux, middle.y - d * uy};
        if (clear(after)) {
          at = after;
          break;
        }
        if (clear(before)) {
          at = before;
          break;
        }
      }
    }
    placed.push_back(at);
  }
  return placed;
}

void Write_Column(FILE* doc, double X, double Y, int number, Paper_Point at) {
  qdl::Write_Data(doc, " 34 %f %f STUETZE\n 7 %d\n", X, Y, kPlan_Number_Font);
  qdl::Write_Data(doc, " 2 %f %f«%d»\n", at.x, at.y, number);
}

namespace {

// Where the captions stand (base points, cm).
constexpr double kCaption_Left = 3.0, kCaption_Down = 3.0, kCaption_Off = 0.25;

}  // namespace

void Write_Skin_Captions(FILE* doc, double skin_x1, double skin_y0, double unten, double rechts) {
  qdl::Write_Data(doc, " 7 %d\n", kPlan_Caption_Font);
  qdl::Write_Data(doc, " 2 %f %f «%s»\n", skin_x1 - kCaption_Left, unten + kCaption_Off, kPlan_Skin_Caption);
  const double x = rechts + kCaption_Off, y = skin_y0 + kCaption_Down;
  qdl::Write_Data(doc, " 9 %f %f %f %f %d «%s»\n", x, y, x, y, 256, kPlan_Skin_Caption);
}

double Upright_Caption_Foot(double skin_y0) { return skin_y0 + kCaption_Down; }

void Add_Skin_Captions(Plan_Obstacles& o, double skin_x1, double skin_y0, double unten, double rechts) {
  o.Add_Box(Text_Box(skin_x1 - kCaption_Left, unten + kCaption_Off, kPlan_Skin_Caption, kPlan_Caption_Font));
  // The upright one: its box turned about its base point.
  const Paper_Box flat = Text_Box(0.0, 0.0, kPlan_Skin_Caption, kPlan_Caption_Font);
  const double x = rechts + kCaption_Off, y = skin_y0 + kCaption_Down;
  o.Add_Box({x + flat.y0, y - flat.x1, x + flat.y1, y});
}

Plan_Fit Fit_Plan(const std::function<Paper_Box(double factor)>& drawn, double W, double H, double room,
                  double margin) {
  Plan_Fit fit;
  // What stands beyond the skin at a factor: left, above, right, below.
  auto beyond = [&](double f, double& l, double& t, double& r, double& b) {
    const Paper_Box e = drawn(f);
    if (e.Empty()) {
      l = t = r = b = 0.0;
      return;
    }
    l = std::max(0.0, margin - e.x0);
    t = std::max(0.0, margin - e.y0);
    r = std::max(0.0, e.x1 - (margin + W * f));
    b = std::max(0.0, e.y1 - (margin + H * f));
  };
  double l = 0, t = 0, r = 0, b = 0;
  beyond(1.0, l, t, r, b);
  // What stands beyond the skin shrinks a little with the plan (a wall's
  // thickness), the ellipses not: a few steps settle the factor.
  for (int step = 0; step < 8 && l + t + r + b > 0.0; ++step) {
    double f = 1.0;
    if (W > 0.0) f = std::min(f, (room - l - r) / W);
    if (H > 0.0) f = std::min(f, (room - t - b) / H);
    f = std::max(f, 0.1);
    const bool settled = std::fabs(f - fit.factor) < 1e-9;
    fit.factor = f;
    beyond(f, l, t, r, b);
    if (settled) break;
  }
  fit.dx = l;
  fit.dy = t;
  return fit;
}

}  // namespace kuvo::doc
