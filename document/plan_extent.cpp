#include "document/plan_extent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/qdl/text_ink.h"
#include "host/velkgrft.h"

namespace kuvo::doc {

namespace {

double Text_Length_cm(const std::string& text, double size) {
  return 0.6 * size * std::max(MT_String_Length_(text.c_str()), 0);
}

}  // namespace

Paper_Box Text_Box(double x, double y, const std::string& text, int size_code) {
  const double size = qdl::Drawing_Text_Size_cm(size_code);
  Paper_Box b;
  b.x0 = x;
  b.x1 = x + Text_Length_cm(text, size);
  b.y0 = y - 0.8 * size;
  b.y1 = y + 0.25 * size;
  return b;
}

namespace {

// The half size of the column's symbol.
constexpr double kColumn_Symbol = 0.1;
// The upright caption's foot stands this far below the skin's top (cm).
constexpr double kCaption_Down = 3.0;

}  // namespace

void Add_Wall_Number(Paper_Box& e, double Mx, double My) {
  e.Add(Mx, My, kNumber_Ellipse_rx, kNumber_Ellipse_ry);
}

void Add_Column(Paper_Box& e, double X, double Y, int number, const Paper_Box& skin) {
  e.Add(X, Y, kColumn_Symbol, kColumn_Symbol);
  const Paper_Box b = Text_Box(X + kColumn_Number_dx, Y + kColumn_Number_dy, std::to_string(number), kPlan_Number_Font);
  e.Add(b);
  constexpr double kHair = 1e-6;
  const bool beyond = !skin.Empty() && (X < skin.x0 - kHair || X > skin.x1 + kHair || Y < skin.y0 - kHair ||
                                        Y > skin.y1 + kHair);
  // The number's box turned half round the column's point: left and above.
  if (beyond) e.Add(Paper_Box{2.0 * X - b.x1, 2.0 * Y - b.y1, 2.0 * X - b.x0, 2.0 * Y - b.y0});
}

double Upright_Caption_Foot(double skin_y0) { return skin_y0 + kCaption_Down; }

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
