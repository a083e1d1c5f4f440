// The ruler along the plan (headless: the strips are drawn, marks follow
// the transform).
#include <algorithm>
#include <cmath>
#include <string>

#include "host/sheet_drawing.h"
#include "host/velkwin.h"

namespace {
struct Lineal_State {
  int type = 0, background = 15, marks = 0, width = 17, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int (*px)(float) = nullptr;
  int (*py)(float) = nullptr;
  float (*qx)(int) = nullptr;
  float (*qy)(int) = nullptr;
};
Lineal_State& L() {
  // Process state: the one ruler of the plan.
  static Lineal_State s;
  return s;
}
}  // namespace

void Set_Lineal_Type_(int type) { L().type = type; }
void Set_Lineal_Color_(int background, int marks, int) {
  L().background = background;
  L().marks = marks;
}
void Set_Lineal_Viewport_(int width, int x1, int y1, int x2, int y2) {
  auto& l = L();
  l.width = width;
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
}
void Set_Lineal_Transform_(int (*px)(float), int (*py)(float), float (*qx)(int), float (*qy)(int)) {
  auto& l = L();
  l.px = px;
  l.py = py;
  l.qx = qx;
  l.qy = qy;
}

namespace {

// Step in metres between two numbered marks: the smallest of 1, 2, 5, 10,
// 20, 50, ... whose marks stand at least 40 pixels apart.
int Lineal_Label_Step(double pixels_per_metre) {
  static const int steps[] = {1, 2, 5};
  for (int scale = 1; scale <= 100000; scale *= 10)
    for (int s : steps)
      if (s * scale * pixels_per_metre >= 40.0) return s * scale;
  return 1000000;
}

// Marks of one strip. along(m) is the pixel of plan metre m along the strip,
// [lo, hi] the pixels the strip shows, qlo/qhi the plan values at its ends.
// Every metre gets a short mark while metres stand at least 5 pixels apart;
// every step-th metre gets a long mark and its number.
template <class Along, class Mark, class Label>
void Lineal_Marks(float qlo, float qhi, int lo, int hi, Along along, Mark mark, Label label) {
  const int m0 = static_cast<int>(std::floor(std::min(qlo, qhi))) - 1;
  const int m1 = static_cast<int>(std::ceil(std::max(qlo, qhi))) + 1;
  if (m1 - m0 > 100000) return;  // a degenerate transform: draw nothing
  const double ppm = std::abs(along(1.0f) - along(0.0f));
  const int step = Lineal_Label_Step(ppm);
  for (int m = m0; m <= m1; ++m) {
    const bool numbered = m % step == 0;
    if (!numbered && ppm < 5.0) continue;
    const int p = along(static_cast<float>(m));
    if (p < lo || p > hi) continue;
    mark(p, numbered);
    if (numbered) label(p, m);
  }
}

// The pixels a number's digits cover across in the ruler's font: the
// last digit's cell ends in a blank third.
int Lineal_Number_Ink(const std::string& t) {
  return static_cast<int>(t.size()) * _RFONT_WIDTH - _RFONT_WIDTH / 3;
}

}  // namespace

// The upper strip (x1..x2, y1..y1 + width - 1) and the left strip with the
// plan metres: marks at every metre and numbers at every label step.
void Draw_Lineal_() {
  auto& l = L();
  kuvo::host::Pen_Keeper keep;
  pxFgc_(l.background);
  pxRect_(l.x1, l.y1, l.x2, l.y1 + l.width - 1);
  pxRect_(l.x1, l.y1, l.x1 + l.width - 1, l.y2);
  if (!l.px || !l.py || !l.qx || !l.qy) return;
  pxFgc_(l.marks);
  Pop_RFont_(0x1006);
  const int w = l.width;
  // Each strip's marks and numbers are clipped to the strip, up to the last
  // pixel of the plan's view (x2, y2 lie one past it, on the sliders): a
  // number at a mark near the strip's end ran past it (the lower half of
  // the last y number onto the corner between the plan's sliders, where
  // nothing draws over it again).
  pxView_(l.x1, l.y1, l.x2 - 1, l.y1 + w - 1);
  // A number stands whole in its strip or not at all: one whose mark
  // stands too near the strip's end for its digits (a 15 a few pixels
  // before the right end) keeps its mark only; cut, it read as another
  // number.
  Lineal_Marks(
      l.qx(l.x1 + w), l.qx(l.x2), l.x1 + w, l.x2, l.px,
      [&](int x, bool numbered) { pxLine_(x, l.y1 + (numbered ? w / 4 : w * 2 / 3), x, l.y1 + w - 1); },
      [&](int x, int m) {
        const std::string t = std::to_string(m);
        if (x + 2 + Lineal_Number_Ink(t) > l.x2) return;
        pxText_(x + 2, l.y1 + w / 2 + 1, t.c_str(), static_cast<int>(t.size()));
      });
  pxView_(l.x1, l.y1, l.x1 + w - 1, l.y2 - 1);
  Lineal_Marks(
      l.qy(l.y1 + w), l.qy(l.y2), l.y1 + w, l.y2, l.py,
      [&](int y, bool numbered) { pxLine_(l.x1 + (numbered ? w / 4 : w * 2 / 3), y, l.x1 + w - 1, y); },
      [&](int y, int m) {
        const std::string t = std::to_string(m);
        const int baseline = y + _RFONT_HEIGHT - 2;
        if (1 + Lineal_Number_Ink(t) > w || baseline > l.y2 - 1) return;
        pxText_(l.x1 + 1, baseline, t.c_str(), static_cast<int>(t.size()));
      });
  Push_RFont_();
}

// The ruler cursor: the strips are drawn again and the mouse position is
// marked on both while the pointer is over the plan.
void Lineal_Cursor_(int on) {
  auto& l = L();
  if (!on || l.x2 <= l.x1 || l.y2 <= l.y1) return;
  Draw_Lineal_();
  const int x = _M_XPOS, y = _M_YPOS;
  if (x < l.x1 + l.width || x > l.x2 || y < l.y1 + l.width || y > l.y2) return;
  kuvo::host::Pen_Keeper keep;
  pxFgc_(l.marks);
  pxLine_(x, l.y1, x, l.y1 + l.width - 1);
  pxLine_(l.x1, y, l.x1 + l.width - 1, y);
}
