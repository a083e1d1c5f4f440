#include "document/plan_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/qdl/qdl_block.h"
#include "common/qdl/text_ink.h"
#include "document/plan_extent.h"

namespace kuvo::doc {

namespace {

// The half size of the column's symbol (the mask STUETZE).
constexpr double kColumn_Symbol = 0.08;
// The room a label keeps from everything drawn, the step by which the
// places tried move out (cm), and how many steps a column's number tries.
constexpr double kLabel_Gap = 0.03;
constexpr double kLabel_Step = 0.1;
constexpr int kColumn_Steps = 10;
// A wall's number moves along its wall at most this many steps to either
// side; beside its wall it tries the middle and every second step up to
// 1 cm either way, touching its bar or 0.35 cm farther off.
constexpr int kWall_Steps = 30;
constexpr int kBeside_Steps = 5;
constexpr double kBeside_Off = 0.35;
// Beyond its ends it tries the place clear of the end and this many steps
// farther out; then beside its wall again, farther from its middle, as far
// as it moves along the wall.
constexpr int kBeyond_Steps = 10;
// Where the captions stand (base points, cm).
constexpr double kCaption_Left = 3.0, kCaption_Down = 3.0, kCaption_Off = 0.25;

Paper_Box Box_Of(const qdl::Text_Ink_Box& b) { return {b.x0, b.y0, b.x1, b.y1}; }

// The candidates of a wall's number in the order of their costs; in a
// crowded drawing only those on the wall near its middle.
std::vector<Label_Candidate> Wall_Number_Candidates(const Plan_Wall& w, bool crowded) {
  std::vector<Label_Candidate> c;
  c.reserve(crowded ? 7 : 1 + 2 * kWall_Steps + 8 * (kWall_Steps / 2) + 4 + 2 * (kBeyond_Steps + 1));
  const double mx = (w.ax + w.ex) / 2.0, my = (w.ay + w.ey) / 2.0;
  const double rx = kNumber_Ellipse_rx, ry = kNumber_Ellipse_ry;
  c.push_back(Ellipse_Candidate(mx, my, rx, ry, 0.0));
  const double l = std::hypot(w.ex - w.ax, w.ey - w.ay);
  if (!(l > 0.0)) return c;
  const double ux = (w.ex - w.ax) / l, uy = (w.ey - w.ay) / l;
  // Along the wall, towards its end first; its centre stays on the wall.
  for (int k = 1; k <= (crowded ? 3 : kWall_Steps) && k * kLabel_Step <= l / 2.0 + 1e-9; ++k) {
    const double t = k * kLabel_Step;
    c.push_back(Ellipse_Candidate(mx + t * ux, my + t * uy, rx, ry, t));
    c.push_back(Ellipse_Candidate(mx - t * ux, my - t * uy, rx, ry, t + 1e-6));
  }
  if (crowded) return c;
  // Beside the wall, touching its bar or one step off it, at a cost above
  // every place on it.
  const double nx = -uy, ny = ux;
  const double off = w.half + std::hypot(rx * nx, ry * ny) + kLabel_Gap;
  // Beside the wall from step k0 to k1 (every second step) at the cost base
  // + the way along it.
  const auto beside = [&](int k0, int k1, double base) {
    for (int j = 0; j <= 1; ++j)
      for (int k = k0; k <= k1; ++k)
        for (int side = 1; side >= -1; side -= 2)
          for (int sign = 1; sign >= (k == 0 ? 1 : -1); sign -= 2) {
            const double t = sign * 2.0 * k * kLabel_Step, o = side * (off + j * kBeside_Off);
            if (std::fabs(t) > l / 2.0 + 1e-9) continue;
            c.push_back(Ellipse_Candidate(mx + t * ux + o * nx, my + t * uy + o * ny, rx, ry,
                                          base + 2.0 * j + std::fabs(t) + (side < 0 ? 0.01 : 0.0)));
            c.back().on_carrier = false;
          }
  };
  beside(0, kBeside_Steps, 50.0);
  // Beyond either end on the wall's line (a short wall between others),
  // clear of its end, at a cost above every place on and beside the wall.
  const double reach = std::hypot(rx * ux, ry * uy) + kLabel_Gap;
  for (int k = 0; k <= kBeyond_Steps; ++k) {
    const double t = l / 2.0 + reach + k * kLabel_Step;
    c.push_back(Ellipse_Candidate(mx + t * ux, my + t * uy, rx, ry, 100.0 + k));
    c.back().on_carrier = false;
    c.push_back(Ellipse_Candidate(mx - t * ux, my - t * uy, rx, ry, 100.0 + k + 1e-6));
    c.back().on_carrier = false;
  }
  beside(kBeside_Steps + 1, kWall_Steps / 2, 150.0);
  return c;
}

// The places tried for a column's number: at a distance d beyond the first
// place's, right below, right above, left below, left above, above, below,
// left, right; each candidate moves the base point from the first place.
Paper_Point First_Column_Number_Point(const Plan_Column& col) {
  return {col.x + kColumn_Number_dx, col.y + kColumn_Number_dy};
}

std::vector<Label_Candidate> Column_Number_Candidates(const Plan_Column& col, const std::string& text, bool crowded) {
  // The places are laid out by the text's room in the drawing's extent
  // (Text_Box), the candidates' boxes are its ink.
  const Paper_Box at0 = Text_Box(0.0, 0.0, text, kPlan_Number_Font);
  const double w = at0.x1 - at0.x0, up = -at0.y0, down = at0.y1;
  const double X = col.x, Y = col.y;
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
  const Paper_Point first = First_Column_Number_Point(col);
  const Paper_Box ink = Box_Of(qdl::Drawing_Text_Ink(0.0, 0.0, text, kPlan_Number_Font));
  std::vector<Label_Candidate> c;
  c.reserve(8 * (kColumn_Steps + 1));
  for (int step = 0; step <= (crowded ? 0 : kColumn_Steps); ++step)
    for (int k = 0; k < 8; ++k) {
      const Paper_Point p = place(k, step * kLabel_Step);
      c.push_back(Box_Candidate({ink.x0 + p.x, ink.y0 + p.y, ink.x1 + p.x, ink.y1 + p.y}, step * 8 + k));
      c.back().dx = p.x - first.x;
      c.back().dy = p.y - first.y;
    }
  return c;
}

}  // namespace

Paper_Point Lower_Caption_Point(double skin_x1, double unten, double margin) {
  return {std::max(skin_x1 - kCaption_Left, margin), unten + kCaption_Off};
}

Paper_Point Upright_Caption_Point(double rechts, double skin_y0) {
  return {rechts + kCaption_Off, Upright_Caption_Foot(skin_y0)};
}

double Lower_Caption_End(const Paper_Point& p) {
  return qdl::Drawing_Text_Ink(p.x, p.y, kPlan_Skin_Caption, kPlan_Caption_Font).x1;
}

void Add_Column_Symbol(Label_Placer& placer, double X, double Y) {
  Paper_Box b;
  b.Add(X, Y, kColumn_Symbol, kColumn_Symbol);
  placer.Add_Box(b);
}

Plan_Label_Places Place_Plan_Labels(Label_Placer& placer, const std::vector<Plan_Wall>& walls,
                                    const std::vector<Plan_Column>& columns, const Paper_Point& caption,
                                    const Paper_Point& upright) {
  Plan_Label_Places at;
  Label_Rules plain;
  plain.gap = kLabel_Gap;
  // The captions first, in the room the window keeps for them beyond
  // everything drawn (where a shape stands there after all, the lower one
  // moves along and down, the upright one down and right).
  const auto caption_place = [&](const Paper_Point& p, bool upright_one, int i0, int i1, int j0, int j1, double step_x,
                                 double step_y) {
    const Paper_Box at =
        Box_Of(upright_one ? qdl::Drawing_Text_Ink_Upright(p.x, p.y, kPlan_Skin_Caption, kPlan_Caption_Font)
                           : qdl::Drawing_Text_Ink(p.x, p.y, kPlan_Skin_Caption, kPlan_Caption_Font));
    std::vector<Label_Candidate> c;
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) {
        const double dx = i * step_x, dy = j * step_y;
        c.push_back(Box_Candidate({at.x0 + dx, at.y0 + dy, at.x1 + dx, at.y1 + dy}, std::fabs(dx) + std::fabs(dy)));
        c.back().dx = dx;
        c.back().dy = dy;
      }
    const Label_Candidate& taken = c[static_cast<std::size_t>(placer.Place(c, plain, "Beschriftung der Außenhaut"))];
    return Paper_Point{p.x + taken.dx, p.y + taken.dy};
  };
  at.caption = caption_place(caption, false, -6, 6, 0, 4, 0.5, 0.25);
  at.upright = caption_place(upright, true, 0, 4, -2, 30, 0.25, 0.5);
  at.walls.reserve(walls.size());
  for (std::size_t k = 0; k < walls.size(); ++k) {
    const Plan_Wall& w = walls[k];
    Label_Rules r;
    r.gap = kLabel_Gap;
    r.owner = Plan_Wall_Owner(k);
    r.has_carrier = true;
    r.carrier_x1 = w.ax;
    r.carrier_y1 = w.ay;
    r.carrier_x2 = w.ex;
    r.carrier_y2 = w.ey;
    // Lines that run along the wall within the ellipse's reach (the skin
    // and the slab's edge along a wall on the edge) pass under it.
    const double l = std::hypot(w.ex - w.ax, w.ey - w.ay);
    r.carrier_half = l > 0.0
                         ? std::hypot(kNumber_Ellipse_rx * (w.ey - w.ay) / l, kNumber_Ellipse_ry * (w.ex - w.ax) / l)
                         : w.half + 0.01;
    std::vector<Label_Candidate> c = Wall_Number_Candidates(w, placer.Crowded());
    const int i = placer.Place(c, r, "Wand " + std::to_string(w.number));
    at.walls.push_back({c[static_cast<std::size_t>(i)].cx, c[static_cast<std::size_t>(i)].cy});
  }
  at.columns.reserve(columns.size());
  for (const Plan_Column& col : columns) {
    const std::string text = std::to_string(col.number);
    std::vector<Label_Candidate> c = Column_Number_Candidates(col, text, placer.Crowded());
    const Label_Candidate& taken = c[static_cast<std::size_t>(placer.Place(c, plain, "Stütze " + text))];
    const Paper_Point first = First_Column_Number_Point(col);
    at.columns.push_back({first.x + taken.dx, first.y + taken.dy});
  }
  return at;
}

void Write_Plan_Labels(FILE* doc, const std::vector<Plan_Wall>& walls, const std::vector<Plan_Column>& columns,
                       const Plan_Label_Places& at) {
  qdl::Write_Data(doc, " 7 %d\n", kPlan_Caption_Font);
  qdl::Write_Data(doc, " 2 %f %f «%s»\n", at.caption.x, at.caption.y, kPlan_Skin_Caption);
  qdl::Write_Data(doc, " 9 %f %f %f %f %d «%s»\n", at.upright.x, at.upright.y, at.upright.x, at.upright.y, 256,
                  kPlan_Skin_Caption);
  for (std::size_t k = 0; k < walls.size() && k < at.walls.size(); ++k) {
    const Paper_Point& m = at.walls[k];
    double x[16], y[16];
    Ellipse_Points(m.x, m.y, kNumber_Ellipse_rx, kNumber_Ellipse_ry, x, y);
    qdl::Write_Data(
        doc,
        " 20 0\n 4 1\n 21 1\n 18 16 %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f"
        " %f %f %f %f\n 7 %d\n 9 %f %f %f %f %d «%d»\n",
        x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], x[5], y[5], x[6], y[6], x[7], y[7], x[8], y[8],
        x[9], y[9], x[10], y[10], x[11], y[11], x[12], y[12], x[13], y[13], x[14], y[14], x[15], y[15],
        kPlan_Number_Font, m.x, m.y, m.x, m.y, 210, walls[k].number);
  }
  if (!columns.empty()) qdl::Write_Data(doc, " 7 %d\n", kPlan_Number_Font);
  for (std::size_t k = 0; k < columns.size() && k < at.columns.size(); ++k)
    qdl::Write_Data(doc, " 2 %f %f«%d»\n", at.columns[k].x, at.columns[k].y, columns[k].number);
}

}  // namespace kuvo::doc
