// Plan and perspective graphics of the elastic splitting.
#include "distribution/plangraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "common/widgets/viewarea.h"
#include "distribution/calc.h"
#include "distribution/pages.h"
#include "distribution/splitting.h"
#include "host/velkwin.h"
#include "loads/actions.h"
#include "common/widgets/mainareas.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo {

namespace {

constexpr int kFontNormal = 4096;
constexpr int kFontLabel = 4097;
constexpr int kFontSub = 4098;

int Rgb(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

// The perspective's first viewing direction.
Results_View Initial_Results_View() {
  // Same formulas as Turn_Results_View, so the vector matches the default angles before the first
  // turn. The horizontal part (vx, vy) has length 250 at any azimuth; the elevation changes vz
  // alone.
  Results_View r;
  r.vx = -std::sin(r.azimuth) * 250;
  r.vy = std::cos(r.azimuth) * 250;
  r.vz = std::sin(r.elevation) * 250;
  return r;
}

// State of the graphic of result tab 3.
struct Graphic_State {
  // Screen origin of the graphic area while it is drawn: the legends and
  // the axis symbol stand at fixed positions relative to it.
  int ox = 0, oy = 0;
  // The modes of the plan and of the perspective item, which the items
  // point to.
  int mode[2] = {0, 0};
  // Kept between fills: the perspective's viewing direction.
  Results_View view = Initial_Results_View();
};
// Process state: the items point to its modes, and the view direction stays between fills.
Graphic_State g_graphic;

// Plan-to-screen fit of Draw_Results_Graphic step 3 (also used for the
// projected points of the perspective view).
struct Fit {
  // Plan point (mx, my) lands on pixel (cx, cy), and one scale serves both directions, so angles
  // and proportions are kept. Y isn't mirrored: a larger plan y lies further down the screen. The
  // casts drop the fraction of a pixel.
  double cx = 0, cy = 0, mx = 0, my = 0, scale = 1;
  int X(double x) const { return static_cast<int>(cx + (x - mx) * scale); }
  int Y(double y) const { return static_cast<int>(cy + (y - my) * scale); }
};

// Fits the extent into the item less margins of 80 pixels left, right and above and 100 below,
// taking the tighter direction. Example: item 1000 × 700 and plan 12 × 10 leave 840 × 520 pixels;
// 1.2 is below 840/520, so the height governs and the scale is 520/10 = 52 pixels per unit, the
// width using 624 of 840. shift_y moves the finished picture down without changing the scale.
Fit Make_Fit(int X1, int Y1, int X2, int Y2, double xmin, double xmax, double ymin, double ymax, int shift_y) {
  Fit f;
  const double rx1 = X1 + 80, rx2 = X2 - 80, ry1 = Y1 + 80, ry2 = Y2 - 100;
  // An item smaller than its margins would give a zero or negative width here; the lower bound of
  // 1 keeps the scale positive.
  const double rw = std::max(1.0, rx2 - rx1), rh = std::max(1.0, ry2 - ry1);
  double ex = xmax - xmin, ey = ymax - ymin;
  // Written as a negated comparison so that NaN is caught as well as zero. A single point or a
  // straight row of objects has no extent in one direction, and the divisions below need one.
  if (!(ex > 0)) ex = 0.1;
  if (!(ey > 0)) ey = 0.1;
  f.scale = ex / ey <= rw / rh ? rh / ey : rw / ex;
  f.cx = (rx1 + rx2) / 2;
  f.cy = (ry1 + ry2) / 2 + shift_y;
  f.mx = (xmin + xmax) / 2;
  f.my = (ymin + ymax) / 2;
  return f;
}

// Pictures over the plan keep the plan visible around their symbol.
void Draw_Picture(const char* file, int x1, int y1, int x2, int y2) {
  pxDrawTransparentDIB_(file, x1, y1, x2, y2, 201, -1, 255, 251, 240);
}

// xy holds x and y alternately, so the number of points passed on is half its size.
void Fill_Poly(const std::vector<int>& xy) { pxFill_(static_cast<int>(xy.size() / 2), xy.data()); }

// Text with a subscript 8 pixels right and 2 down of its end.
void Legend_Line(int x, int y, const char* text, const char* sub) {
  // The index is placed from x, the start of the text, not from its measured end. The formats
  // therefore leave blanks between the symbol and the equals sign for it to stand in. The normal
  // font is set again on leaving, which the following lines rely on.
  Set_RFont_(kFontNormal);
  pxText_(x, y, text, -1);
  Set_RFont_(kFontSub);
  pxText_(x + 8, y + 2, sub, -1);
  Set_RFont_(kFontNormal);
}

// Drawn twice, one pixel apart, to look bold without a font of its own. It uses whatever font is
// set at the call.
void Legend_Heading(int x, int y, const char* text) {
  pxText_(x, y, text, -1);
  pxText_(x + 1, y, text, -1);
}

// One legend line of a value: the format holds the symbol and one number.
// A zero that came out negative is shown as 0, not as "-0".
void Legend_Value(int x, int y, const char* format, double value, const char* sub) {
  // Negative zero compares equal to 0.0, so the assignment drops its sign; other values pass
  // unchanged.
  if (value == 0.0) value = 0.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  Legend_Line(x, y, buf, sub);
}

// The legend of a centre point: heading, x and y with the point's letter as
// index; answers the y of the last line.
int Legend_Centre(int x, int y, const char* heading, double px, double py, const char* sub) {
  // y advances inside the calls, 18 pixels a line: a heading at 265 puts x at 283 and y at 301.
  // The 301 is returned so that the caller can go on below it.
  Legend_Heading(x, y, heading);
  Legend_Value(x, y += 18, "x    = %8.3f m", px, sub);
  Legend_Value(x, y += 18, "y    = %8.3f m", py, sub);
  return y;
}

// One value line of the deformation legend: its format, value and index.
struct Legend_Zeile {
  // The value is held as it will be printed, already multiplied by 1000; format and sub point to
  // string literals.
  const char* format;
  double value;
  const char* sub;
};

// The legend box of a unit load's plan (modes 1…3 at the shear centre,
// 4…6 at the centre of gravity): the centre point the load acts at, then
// the slab's deformations under the load (mm, per mille).
void Deformation_Legend(int mode, const Splitting_Plan& plan, const Splitting_Kennwerte& kw) {
  // Three significant digits rather than fixed decimals, because deformations can differ by orders
  // of magnitude between buildings.
  constexpr const char* kShift = "u    = %8.3g mm";
  constexpr const char* kTwist = "░    = %8.3g ë";
  std::vector<Legend_Zeile> rows;
  switch (mode) {
    case 1: rows = {{kShift, plan.a11 * 1000, "x"}, {kShift, plan.a12 * 1000, "y"}}; break;
    case 2: rows = {{kShift, plan.a21 * 1000, "x"}, {kShift, plan.a22 * 1000, "y"}}; break;
    case 3: rows = {{kTwist, plan.tau * 1000, "z"}}; break;
    // The indices of the g terms run against the rows: first index 2 belongs to row x and 1 to row
    // y, while the second index is 2 for mode 4 and 1 for mode 5. Putting them in the order of
    // modes 1 and 2 would swap the values.
    case 4: rows = {{kTwist, plan.g22 * 1000, "x"}, {kTwist, plan.g12 * 1000, "y"}}; break;
    case 5: rows = {{kTwist, plan.g21 * 1000, "x"}, {kTwist, plan.g11 * 1000, "y"}}; break;
    case 6: rows = {{kShift, plan.nu * 1000, "z"}}; break;
    default: return;
  }
  const bool shear = mode <= 3;
  const int top = shear ? 265 : 495;
  // Narrows the view to a square of 200 pixels around the legend and leaves it so; both callers
  // save the view beforehand and set it back afterwards. The text coordinates stay absolute screen
  // pixels, hence the origin in lx.
  pxView_(g_graphic.ox + 30, g_graphic.oy + top - 15, g_graphic.ox + 230, g_graphic.oy + top + 185);
  pxFgc_(Rgb(120, 120, 120));
  const int lx = g_graphic.ox + 30;
  int y = shear ? Legend_Centre(lx, g_graphic.oy + top, "Schubmittelpunkt", kw.xM, kw.yM, "M")
                : Legend_Centre(lx, g_graphic.oy + top, "Schwerpunkt", kw.xS, kw.yS, "S");
  Legend_Heading(lx, y += 25, "Plattenverformungen");
  for (const Legend_Zeile& r : rows) Legend_Value(lx, y += 18, r.format, r.value, r.sub);
}

// Modes 1 to 3 read the stored splitting values and ignore j. Otherwise j picks the unit load and
// has to be a valid index of Einheitskraefte, whose row 0 holds the horizontal force; rows 1 and 2
// are read by Shown_Vertical.
double Shown_Force(const Objekt& o, int mode, int j) {
  if (mode == 1) return o.Aufteilungswerte[AW_H_Hx];
  if (mode == 2) return o.Aufteilungswerte[AW_H_Hy];
  if (mode == 3) return o.Aufteilungswerte[AW_H_Mz];
  return o.Einheitskraefte[0][static_cast<size_t>(j)];
}

void Draw_Plan(int X1, int Y1, int X2, int Y2, int mode, const Splitting_Kennwerte& kw) {
  // Modes from 100 carry the unit load in their tens: 100 gives 0, 110 gives 1, 150 gives 5. The
  // last digit has no effect.
  const int j = mode >= 100 ? (mode - 100) / 10 : -1;
  const Splitting_Plan& plan = Get_Splitting_Plan();
  const Fit fit = Make_Fit(X1, Y1, X2, Y2, plan.x_min, plan.x_max, plan.y_min, plan.y_max, 0);
  int vx1, vy1, vx2, vy2;
  // Saved because Deformation_Legend narrows the view; it is restored at the end.
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  double Fmax = 0;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    Fmax = std::max(Fmax, std::fabs(Shown_Force(*o, mode, j)));
  if (mode < 100 && (mode < 1 || mode > 3)) return;
  const int Mx = fit.X(kw.xM), My = fit.Y(kw.yM);
  const bool hx = mode == 1 || j == 0, hy = mode == 2 || j == 1, mz = mode == 3 || j == 5;
  // Seven points relative to M, with the tip at M itself and the tail 163 pixels to the left, so
  // the arrow points along +x. For the load in y the two coordinates are exchanged below, which
  // turns it to point down the screen, the direction of +y.
  const int arrow[14] = {0, 0, -73, 36, -73, 13, -163, 13, -163, -13, -73, -13, -73, -36};
  std::vector<int> poly;
  if (hx) {
    Draw_Picture("1kN-Marker.bmp", Mx - 100, My - 80, Mx - 5, My - 40);
    for (int i = 0; i < 7; ++i) poly.insert(poly.end(), {Mx + arrow[2 * i], My + arrow[2 * i + 1]});
  } else if (hy) {
    Draw_Picture("1kN-Marker.bmp", Mx + 30, My - 120, Mx + 125, My - 80);
    for (int i = 0; i < 7; ++i) poly.insert(poly.end(), {Mx + arrow[2 * i + 1], My + arrow[2 * i]});
  } else if (mz) {
    // The moment is shown by the picture alone; poly stays empty and the arrow block is skipped.
    Draw_Picture("RotationArrow.bmp", Mx - 116, My - 116, Mx + 140, My + 130);
  }
  if (!poly.empty()) {
    pxFgc_(Rgb(219, 231, 242));
    Fill_Poly(poly);
    pxFgc_(Rgb(95, 148, 201));
    for (size_t i = 0; i < 7; ++i) {
      const size_t k = (i + 1) % 7;
      pxLine_(poly[2 * i], poly[2 * i + 1], poly[2 * k], poly[2 * k + 1]);
    }
  }
  pxFgc_(Rgb(95, 148, 201));
  pxSLn_(2);
  pxLine_(X1 + 2, My, X2 - 2, My);
  pxLine_(Mx, Y1 + 2, Mx, Y2 - 2);
  pxSLn_(1);
  Set_RFont_(kFontLabel);
  pxText_(Mx + 4, My + 13, "M", -1);
  Set_RFont_(kFontNormal);

  auto outline = [&](const Objekt& o, bool fill, int colour) {
    std::vector<int> xy;
    for (int c = 0; c < 4; ++c) xy.insert(xy.end(), {fit.X(o.Umriss_x[c]), fit.Y(o.Umriss_y[c])});
    pxFgc_(colour);
    if (fill) Fill_Poly(xy);
    else
      for (int c = 0; c < 4; ++c) pxLine_(xy[2 * c], xy[2 * c + 1], xy[2 * ((c + 1) % 4)], xy[2 * ((c + 1) % 4) + 1]);
  };
  // Walls without a visible force are outlined in grey first, so that the loaded walls drawn in
  // the second pass lie on top of them. Both passes test the same rounded text, so a wall falls
  // into exactly one of them: 0.0004 kN reads "0 N" and stays grey, 0.0006 kN reads "1 N" and is
  // filled. Columns are left out of both.
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze != 0) continue;
    if (Plan_Force_Text(Shown_Force(*o, mode, j)) == "0 N") outline(*o, false, Rgb(200, 200, 200));
  }
  const int black = Rgb(0, 0, 0);
  const int background = Get_Area_Background(Result_Page_Area());
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze != 0) continue;
    const double F = Shown_Force(*o, mode, j);
    const std::string text = Plan_Force_Text(F);
    if (text == "0 N") continue;
    const int c = Plan_Force_Shade(F, Fmax);
    outline(*o, true, Rgb(255, c, c));
    outline(*o, false, black);
    // Arrow along the axis, never longer than 90 pixels.
    double ax = fit.X(o->xa), ay = fit.Y(o->ya), ex = fit.X(o->xe), ey = fit.Y(o->ye);
    // The text shows the force without its sign, so the direction has to come from the arrow: a
    // negative force runs from the wall's end to its start.
    if (F < 0) {
      std::swap(ax, ex);
      std::swap(ay, ey);
    }
    const double len = std::hypot(ex - ax, ey - ay);
    if (len > 0) {
      const double ux = (ex - ax) / len, uy = (ey - ay) / len;
      // Both ends are drawn in by 5 pixels, and beyond a length of 100 by half of the surplus as
      // well. A wall of 140 pixels gives 5 + 20 = 25 at each end, which leaves 90.
      double pull = 5;
      if (len > 100) pull += (len - 100) / 2;
      const double sx = ax + ux * pull, sy = ay + uy * pull, tx = ex - ux * pull, ty = ey - uy * pull;
      pxFgc_(Rgb(140, c / 2, c / 2));
      pxLine_(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(tx), static_cast<int>(ty));
      // Head: (0, 0), (−5, −2), (−5, 2) in (along, across).
      const int head[6] = {static_cast<int>(tx), static_cast<int>(ty),
                           static_cast<int>(tx - 5 * ux + 2 * uy), static_cast<int>(ty - 5 * uy - 2 * ux),
                           static_cast<int>(tx - 5 * ux - 2 * uy), static_cast<int>(ty - 5 * uy + 2 * ux)};
      pxFill_(3, head);
    }
    double mxs = 0, mys = 0;
    // The mean of the four corner pixels is the middle of the wall; the label's box is placed
    // around it.
    for (int k = 0; k < 4; ++k) mxs += fit.X(o->Umriss_x[k]), mys += fit.Y(o->Umriss_y[k]);
    const int lx = static_cast<int>(mxs / 4) - 10, ly = static_cast<int>(mys / 4) + 3;
    Set_RFont_(kFontNormal);
    // The width depends on the font in force, so the font has to be set before measuring.
    const int w = pxQTxX_(text.c_str(), -1);
    pxFgc_(background);
    pxRect_(lx - 2, ly - _RFONT_HEIGHT + 2, lx + w + 2, ly + 3);
    pxFgc_(Rgb(140, c / 2, c / 2));
    pxLine_(lx - 2, ly - _RFONT_HEIGHT + 2, lx + w + 2, ly - _RFONT_HEIGHT + 2);
    pxLine_(lx - 2, ly + 3, lx + w + 2, ly + 3);
    pxLine_(lx - 2, ly - _RFONT_HEIGHT + 2, lx - 2, ly + 3);
    pxLine_(lx + w + 2, ly - _RFONT_HEIGHT + 2, lx + w + 2, ly + 3);
    pxFgc_(black);
    pxText_(lx, ly, text.c_str(), -1);
  }
  if (mode >= 1 && mode <= 3) {
    Set_RFont_(kFontNormal);
    Deformation_Legend(mode, plan, kw);
  }
  pxView_(vx1, vy1, vx2, vy2);
}

// Vertical ordinates of a wall (start, end) or a column (start only).
void Shown_Vertical(const Objekt& o, int mode, int j, double* a, double* e) {
  // Mode 6 gives one uniform ordinate, modes 4 and 5 a linear course from start to end, and the
  // modes from 100 take rows 1 and 2 of the unit forces at j. For a column the end value is
  // overwritten with the start value, so callers may use both.
  switch (mode) {
    case 4: *a = o.Aufteilungswerte[AW_q_Mx_a], *e = o.Aufteilungswerte[AW_q_Mx_e]; break;
    case 5: *a = o.Aufteilungswerte[AW_q_My_a], *e = o.Aufteilungswerte[AW_q_My_e]; break;
    case 6: *a = *e = o.Aufteilungswerte[AW_q_Vz]; break;
    default:
      *a = o.Einheitskraefte[1][static_cast<size_t>(j)];
      *e = o.Einheitskraefte[2][static_cast<size_t>(j)];
  }
  if (o.Eigenschaften.Stuetze != 0) *e = *a;
}

// Filled arrow head of the given row widths (from the wide end), centred on
// x; rows run from y_wide towards the tip by dir (±1).
void Arrow_Head(int x, int y_wide, int dir, const int* widths, int n) {
  // Rows lie one pixel apart and the tip falls on y_wide + dir · (n − 1). A width of 7 gives h = 3
  // and a line from x − 3 to x + 3; the last width of 1 gives a single point.
  for (int i = 0; i < n; ++i) {
    const int h = widths[i] / 2;
    pxLine_(x - h, y_wide + dir * i, x + h, y_wide + dir * i);
  }
}

// Works in two passes over the objects. The first projects them and finds the extent and the
// largest ordinate, which fix the scales; the second draws from the stored projections in the
// order of Get_Objects_Sorted_for_Graphic. The labels follow after both, so that no later diagram
// covers them.
void Draw_Perspective(int X1, int Y1, int X2, int Y2, int mode, const Splitting_Kennwerte& kw) {
  const int j = mode >= 100 ? (mode - 100) / 10 : -1;
  const int blue = Rgb(0, 0, 255), red = Rgb(255, 0, 0), white = Rgb(255, 255, 255);
  const int light = Rgb(234, 234, 234), black = Rgb(0, 0, 0);
  // Code 0 turns nothing but rebuilds the viewing vector from the angles. It has to precede the
  // first Project_Point, which reads the vector and not the angles.
  Turn_Results_View(0);
  const Splitting_Plan& plan = Get_Splitting_Plan();
  double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300, Fmax = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    const bool column = o->Eigenschaften.Stuetze != 0;
    double u1, v1, d1, u2, v2, d2;
    Project_Point(o->xa - kw.xS, o->ya - kw.yS, 0, &u1, &v1, &d1);
    if (column) u2 = u1, v2 = v1, d2 = d1;
    else Project_Point(o->xe - kw.xS, o->ye - kw.yS, 0, &u2, &v2, &d2);
    // Kept on the object for the second pass, still in projected units because the fit isn't known
    // yet. Grafik_Schluessel gets the mean depth of both ends and is written before the sorted
    // list is requested below.
    o->Grafikwerte[0] = u1, o->Grafikwerte[1] = v1, o->Grafikwerte[2] = u2, o->Grafikwerte[3] = v2;
    o->Grafik_Schluessel = (d1 + d2) / 2;
    umin = std::min({umin, u1, u2}), umax = std::max({umax, u1, u2});
    vmin = std::min({vmin, v1, v2}), vmax = std::max({vmax, v1, v2});
    double a, e;
    Shown_Vertical(*o, mode, j, &a, &e);
    Fmax = std::max({Fmax, std::fabs(a), column ? 0.0 : std::fabs(e)});
  }
  // Without objects the start values are still in place and the minimum exceeds the maximum. Zeros
  // then let Make_Fit apply its smallest extent.
  if (umin > umax) umin = umax = vmin = vmax = 0;
  const bool vz = mode == 6 || j == 2;
  const Fit fit = Make_Fit(X1, Y1, X2, Y2, umin, umax, vmin, vmax, vz ? 100 : 0);
  // Floor of the building outline.
  const Basics_Daten& b = Basics();
  // The corners are taken relative to the plan origin: with Lx = 12 and ox = 2 they run from −2 to
  // 10. The outline has no part in the fit, so it may reach into the margins.
  const double cx[4] = {-b.ox, b.Lx - b.ox, b.Lx - b.ox, -b.ox};
  const double cy[4] = {-b.oy, -b.oy, b.Ly - b.oy, b.Ly - b.oy};
  std::vector<int> floor;
  for (int k = 0; k < 4; ++k) {
    double u, v, d;
    Project_Point(cx[k] - kw.xS, cy[k] - kw.yS, 0, &u, &v, &d);
    floor.insert(floor.end(), {fit.X(u), fit.Y(v)});
  }
  pxFgc_(light);
  Fill_Poly(floor);
  pxFgc_(black);
  for (int k = 0; k < 4; ++k) pxLine_(floor[2 * k], floor[2 * k + 1], floor[2 * ((k + 1) % 4)], floor[2 * ((k + 1) % 4) + 1]);
  Set_RFont_(kFontNormal);
  // Ordinates below 0.1 N would all be labelled as zero, and the scaling in the other branch
  // divides by Fmax.
  if (Fmax < 0.0001) {
    pxFgc_(black);
    pxText_(static_cast<int>(fit.cx) - 70, static_cast<int>(fit.cy), "Alle Ordinaten = 0", -1);
  } else {
    // The largest ordinate is 150 pixels long. Since pixel y grows downwards, a positive value is
    // drawn down in modes below 100 and up in the unit load modes. Half of Fmax gives +75, red, in
    // mode 6 and −75, blue, in mode 120: the colour follows the drawn side, not the sign of the
    // value.
    const double k_ord = mode < 100 ? 150.0 : -150.0;
    static const int kWall[12] = {7, 7, 7, 5, 5, 5, 3, 3, 3, 1, 1, 1};
    static const int kColumn[12] = {11, 11, 9, 9, 7, 7, 5, 5, 3, 3, 1, 1};
    auto colour_of = [&](int o) { return o > 0 ? red : blue; };
    char buf[48];
    // The labels are drawn last, over every diagram, each where it is clear
    // of the labels before it (Place_Plan_Labels).
    struct Label {
      int x, y;
      std::string text;
      int colour;
    };
    std::vector<Label> labels;
    // The entry takes a copy of buf, so the buffer can be reused for the next label straight away.
    auto label = [&](int x, int y, int colour) { labels.push_back({x, y, buf, colour}); };
    for (Objekt* o : Get_Objects_Sorted_for_Graphic()) {
      double a, e;
      Shown_Vertical(*o, mode, j, &a, &e);
      const int x1 = fit.X(o->Grafikwerte[0]), y1 = fit.Y(o->Grafikwerte[1]);
      const int x2 = fit.X(o->Grafikwerte[2]), y2 = fit.Y(o->Grafikwerte[3]);
      const int oa = static_cast<int>(a * k_ord / Fmax), oe = static_cast<int>(e * k_ord / Fmax);
      if (o->Eigenschaften.Stuetze != 0) {
        pxFgc_(colour_of(oa));
        pxLine_(x1, y1, x1, y1 + oa);
        const int dir = oa < 0 ? -1 : 1;
        // Two side lines thicken the shaft but start 2 pixels away from the foot, which leaves the
        // arrow's tip pointed. The head starts 11 pixels out and its 12 rows end exactly at the
        // foot.
        pxLine_(x1 - 1, y1 + 2 * dir, x1 - 1, y1 + oa);
        pxLine_(x1 + 1, y1 + 2 * dir, x1 + 1, y1 + oa);
        Arrow_Head(x1, y1 + 11 * dir, -dir, kColumn, 12);
        Format_Text(buf, sizeof buf, "%.0f N", std::fabs(a) * 1000);
        label(x1 + 5, y1 + oa, oa < 0 ? blue : red);
        continue;
      }
      // The white area hides the diagrams already drawn behind this wall, which is why the order
      // of the objects matters.
      pxFgc_(white);
      const int quad[8] = {x1, y1, x1, y1 + oa, x2, y2 + oe, x2, y2};
      pxFill_(4, quad);
      int last_colour = colour_of(oa);
      pxFgc_(last_colour);
      pxLine_(x1, y1, x1, y1 + oa);
      // A wall seen end-on has x1 == x2; it gets no inner ordinates, and the division for t below
      // is avoided.
      if (x1 != x2) {
        int n = std::abs(x2 - x1) / 10;
        if (n < 1) n = 1;
        const int d = (x2 - x1) / n;
        // Ordinates stand about 10 pixels apart. From x1 = 100 to x2 = 137 there are n = 3 parts
        // and d = 12, giving 112 and 124; 136 is dropped because it would touch the end ordinate.
        // The loop runs in either direction, as the projection may put the wall's end left of its
        // start.
        for (int x = x1 + d; d != 0 && (x2 > x1 ? x < x2 - 2 : x > x2 + 2); x += d) {
          const double t = static_cast<double>(x - x1) / (x2 - x1);
          const int yb = static_cast<int>(y1 + t * (y2 - y1));
          // Base line and ordinate are interpolated linearly. With opposite signs at the ends the
          // colour changes where the course crosses zero.
          const int oo = static_cast<int>(oa + t * (oe - oa));
          last_colour = colour_of(oo);
          pxFgc_(last_colour);
          pxLine_(x, yb, x, yb + oo);
          // The head takes up the pixels 13 to 2 from the base line, so shorter ordinates go
          // without one. It points at the wall from either side.
          if (std::abs(oo) > 20) {
            if (oo < 0) Arrow_Head(x, yb - 13, 1, kWall, 12);
            else Arrow_Head(x, yb + 13, -1, kWall, 12);
          }
        }
      }
      pxFgc_(last_colour);
      pxLine_(x2, y2, x2, y2 + oe);
      pxFgc_(black);
      pxLine_(x1, y1 + oa, x2, y2 + oe);
      // The base line is drawn once in place and once shifted by a pixel to each of the four
      // sides, so that it looks thick in any direction.
      const int sh[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
      for (const auto& s : sh) pxLine_(x1 + s[0], y1 + s[1], x2 + s[0], y2 + s[1]);
      Format_Text(buf, sizeof buf, "%.0f N/m", std::fabs(a) * 1000);
      label(x1 + 5, y1 + oa, oa < 0 ? blue : red);
      Format_Text(buf, sizeof buf, "%.0f N/m", std::fabs(e) * 1000);
      label(x2 + 5, y2 + oe, oe < 0 ? blue : red);
    }
    Set_RFont_(kFontNormal);
    std::vector<Plan_Label> places;
    // Measured in the font that Draw_Label_Box sets too; otherwise the boxes kept apart here
    // wouldn't be the ones drawn. The answer has the order of labels, and only y is moved.
    for (const Label& l : labels) places.push_back({l.x, l.y, pxQTxX_(l.text.c_str(), -1)});
    const std::vector<int> ys = Place_Plan_Labels(places, _RFONT_HEIGHT);
    for (std::size_t i = 0; i < labels.size(); ++i)
      Draw_Label_Box(labels[i].x, ys[i], labels[i].text.c_str(), labels[i].colour);
  }
  if (mode >= 4 && mode <= 6) {
    // The axis symbol reaches into the legend's square: it goes first, so
    // that the legend's lines stay whole on top of it.
    Draw_Axis_Symbol(180, kw);
    int vx1, vy1, vx2, vy2;
    pxQVwp_(&vx1, &vy1, &vx2, &vy2);
    Set_RFont_(kFontNormal);
    Deformation_Legend(mode, plan, kw);
    pxView_(vx1, vy1, vx2, vy2);
  }
  if (mode == 120) {
    pxFgc_(black);
    Set_RFont_(kFontNormal);
    const char* note = "hier: nur Anteil aus 100% biegesteife Platte";
    // 275 pixels from the right edge, moved left where the font is wider.
    pxText_(std::min(X2 - 275, X2 - pxQTxX_(note, -1) - 5), Y2 - 10, note, -1);
  }
  if (mode >= 100) Draw_Axis_Symbol(0, kw);
}

// The error panel of Draw_Calc_Error for the answer of a splitting run here.
void Draw_Splitting_Error(int code) {
  Draw_Calc_Error_Panel(Result_Page_Area(), Get_Calc_Error_Text(code), Rgb(207, 97, 44));
}

// One item over the whole visible area whose drawing is the graphic.
void Show_Graphic_Item(int mode, bool perspective) {
  // Replaces the content of the area with one item whose callback draws later, at each repaint.
  // The item therefore gets a pointer to the mode kept in g_graphic, not to the parameter, which
  // is gone by then. Plan and perspective have a slot each.
  const int area = Result_Page_Area();
  int w = 0, h = 0;
  Get_Area_View_Size(area, &w, &h);
  Clear_Area_Items(area);
  int& item_mode = g_graphic.mode[perspective ? 1 : 0];
  item_mode = mode;
  Add_Custom_Item_to_Area(area, 0, 0, w - 1, h - 1, &item_mode,
                          [perspective](int x1, int y1, int x2, int y2, void* user) {
                            const int m = *static_cast<int*>(user);
                            // The origin has to be stored before drawing starts: the legends and
                            // the axis symbol take their position from it.
                            g_graphic.ox = x1;
                            g_graphic.oy = y1;
                            // The splitting's values of the program's last pass.
                            const Splitting_Kennwerte& kw = Get_Calc_Ergebnisse().kennwerte;
                            if (perspective) Draw_Perspective(x1, y1, x2, y2, m, kw);
                            else Draw_Plan(x1, y1, x2, y2, m, kw);
                          });
  Update_Scrollable_Area(area);
}

}  // namespace

// Hands out the kept view itself. After a change of its angles the vector is out of date until
// Turn_Results_View runs, which Draw_Perspective does first.
Results_View& Get_Results_View() { return g_graphic.view; }

// Codes 1 and 2 change the elevation and 3 and 4 the azimuth by one step; other codes change no
// angle. The vector is recomputed in each case.
void Turn_Results_View(int code) {
  Results_View& v = Get_Results_View();
  switch (code) {
    case 1: v.elevation -= v.step; break;
    case 2: v.elevation += v.step; break;
    case 3: v.azimuth -= v.step; break;
    case 4: v.azimuth += v.step; break;
    default: break;
  }
  v.vx = -std::sin(v.azimuth) * 250;
  v.vy = std::cos(v.azimuth) * 250;
  v.vz = std::sin(v.elevation) * 250;
}

// Central projection seen from the point (vx, vy, vz) towards the origin: u runs sideways, v down
// the screen, depth towards the eye. Example for the view (0, 250, 0) and the point (10, 50, 0):
// u0 = 10, dp = 50, f = 250/200 = 1.25, so u = 12.5 and v = 0. The callers here pass points of the
// plan, with height 0.
void Project_Point(double vx, double vy, double vz, double px, double py, double pz, double* u, double* v,
                   double* depth) {
  double lh = std::sqrt(vx * vx + vy * vy);
  // Looking straight down, the horizontal part vanishes; the small substitute keeps the divisions
  // by lh defined.
  if (lh == 0) lh = 0.0001;
  const double L = std::sqrt(vz * vz + lh * lh);
  const double D = std::sqrt(vx * vx + vy * vy + vz * vz);
  const double u0 = px * vy / lh - py * vx / lh;
  const double dp = (px * vx + py * vy) / L + pz * lh / L;
  const double w0 = (px * vx + py * vy) * vz / (lh * L) - pz * lh / L;
  // Points nearer to the eye than the origin are enlarged, those behind it reduced. This needs dp
  // < D, that is, a point in front of the eye.
  const double f = D / (D - dp);
  *u = u0 * f;
  *v = w0 * f;
  *depth = dp;
}

void Project_Point(double x, double y, double z, double* u, double* v, double* depth) {
  const Results_View& rv = Get_Results_View();
  Project_Point(rv.vx, rv.vy, rv.vz, x, y, z, u, v, depth);
}

int Plan_Force_Shade(double F, double Fmax) {
  // Also catches NaN. Without a largest force the shade is the palest one.
  if (!(Fmax > 0)) return 220;
  // Runs from 220 for no force to 0 for the largest, with half of Fmax at 110. Draw_Plan uses it
  // as the green and blue part of a red, so a strong force gives a full red. It needs |F| ≤ Fmax
  // to stay in range.
  return static_cast<int>(220 - 220 * std::fabs(F) / Fmax);
}

// Turns kN into whole newtons without sign: −1.2346 gives "1235 N". Draw_Plan compares the result
// with the literal "0 N" to recognise unloaded walls, so the format and that literal must change
// together.
std::string Plan_Force_Text(double F_kN) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.0f N", std::fabs(F_kN) * 1000);
  return buf;
}

// Places the labels in the given order: the first stays where it is, a later one gives way up or
// down. If none of the 17 positions is free, the label keeps its own y and overlaps. The answer
// has one y per label in the same order.
std::vector<int> Place_Plan_Labels(const std::vector<Plan_Label>& labels, int h) {
  struct Box {
    int x1, y1, x2, y2;  // inclusive
  };
  // The same rectangle as Draw_Label_Box paints when h is the font height; the two have to agree.
  auto box_of = [h](const Plan_Label& l, int y) { return Box{l.x - 2, y - h + 2, l.x + l.w + 2, y + 3}; };
  auto overlap = [](const Box& a, const Box& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
  };
  std::vector<Box> placed;
  std::vector<int> ys;
  // Leaves one free pixel row between neighbours. With h = 12 a label at 100 covers 90 to 103, and
  // a second one at the same spot moves to 115 and covers 105 to 118.
  const int step = h + 3;
  for (const Plan_Label& l : labels) {
    int y = l.y;
    for (int k = 0; k <= 16; ++k) {
      // 0, +1, −1, +2, −2, … label heights
      const int shift = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
      const int candidate = l.y + shift * step;
      const Box b = box_of(l, candidate);
      bool free = true;
      for (const Box& p : placed) free = free && !overlap(b, p);
      if (free) {
        y = candidate;
        break;
      }
    }
    // Recorded even when no free place was found, so that later labels still keep clear of it.
    placed.push_back(box_of(l, y));
    ys.push_back(y);
  }
  return ys;
}

void Draw_Label_Box(int x, int y, const char* text, int colour) {
  Set_RFont_(kFontNormal);
  const int w = pxQTxX_(text, -1);
  const int top = y - _RFONT_HEIGHT + 3 - 1;
  pxFgc_(Rgb(255, 255, 200));
  pxRect_(x - 2, top, x + w + 2, y + 3);
  pxFgc_(Rgb(150, 150, 150));
  pxLine_(x - 2, top, x + w + 2, top);
  pxLine_(x - 2, y + 3, x + w + 2, y + 3);
  pxLine_(x - 2, top, x - 2, y + 3);
  pxLine_(x + w + 2, top, x + w + 2, y + 3);
  pxFgc_(colour);
  pxText_(x, y, text, -1);
}

void Draw_Axis_Symbol(int offset, const Splitting_Kennwerte& kw) {
  // Points 0 to 11 are the outline of two joined arrows, with the tip of y at index 3 and the tip
  // of x at index 9. The last point is the origin and serves only to find the direction of the
  // letters.
  static const int kPts[13][2] = {{-3, -3}, {-3, 30}, {-8, 30}, {0, 47},  {8, 30},  {3, 30}, {3, 3},
                                  {30, 3},  {30, 8},  {47, 0},  {30, -8}, {30, -3}, {0, 0}};
  double u[13], v[13];
  double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
  for (int i = 0; i < 13; ++i) {
    double d;
    // Points relative to S (the target of the view).
    Project_Point(0.1 * kPts[i][0], 0.1 * kPts[i][1], 0.0, &u[i], &v[i], &d);
    umin = std::min(umin, u[i]), umax = std::max(umax, u[i]);
    vmin = std::min(vmin, v[i]), vmax = std::max(vmax, v[i]);
  }
  (void)kw;
  // The projected size depends on the viewing direction, so the symbol is scaled until the
  // diagonal of its bounding box is 99 pixels. It keeps about the same size however the view is
  // turned.
  const double diag = std::hypot(umax - umin, vmax - vmin);
  if (diag == 0) return;
  int px[13], py[13];
  int xmin = 1 << 30, ymax = -(1 << 30);
  for (int i = 0; i < 13; ++i) {
    px[i] = static_cast<int>(u[i] * 99 / diag);
    py[i] = static_cast<int>(v[i] * 99 / diag);
    xmin = std::min(xmin, px[i]);
    ymax = std::max(ymax, py[i]);
  }
  // Moves the symbol so that its leftmost point is 50 pixels from the area's left edge and its
  // lowest 330 + offset below the top.
  for (int i = 0; i < 13; ++i) px[i] += g_graphic.ox + 50 - xmin, py[i] += g_graphic.oy + 330 + offset - ymax;
  int vx1, vy1, vx2, vy2;
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  pxView_(g_graphic.ox + 10, g_graphic.oy + 190 + offset, g_graphic.ox + 190, g_graphic.oy + 370 + offset);
  std::vector<int> poly;
  for (int i = 0; i < 12; ++i) poly.insert(poly.end(), {px[i], py[i]});
  pxFgc_(Rgb(234, 241, 247));
  Fill_Poly(poly);
  pxFgc_(Rgb(69, 108, 141));
  for (int i = 0; i < 12; ++i) pxLine_(px[i], py[i], px[(i + 1) % 12], py[(i + 1) % 12]);
  auto letter = [&](int tip, const char* s) {
    double dx = px[tip] - px[12], dy = py[tip] - py[12];
    const double l = std::hypot(dx, dy);
    // An axis pointing straight at the viewer has no direction on the screen; its letter is then
    // put below the tip.
    if (l == 0) dx = 0, dy = 1;
    else dx /= l, dy /= l;
    const int lx = static_cast<int>(px[tip] + 9 * dx - 3), ly = static_cast<int>(py[tip] + 9 * dy + 4);
    pxText_(lx, ly, s, -1);
    pxText_(lx + 1, ly, s, -1);
  };
  letter(9, "x");
  letter(3, "y");
  pxView_(vx1, vy1, vx2, vy2);
}

// Entry for the graphics by mode. Below 100 the splitting is recalculated first, so the item draws
// from fresh values, and an error ends here with the panel. Modes 4 to 99 then go to the
// perspective, the rest to the plan. Modes from 100 draw from the results already held.
void Draw_Results_Graphic(int mode) {
  if (mode < 100) {
    // The building-model page asks for the rigid-slab forces: the splitting
    // runs here, and a failure shows its explanation instead of a plan.
    const int code = Calc_ElasticSplitting_of_Program();
    if (code != 0) {
      Draw_Splitting_Error(code);
      return;
    }
  }
  if (mode >= 4 && mode < 100) {
    Draw_Vertical_Forces(mode);
    return;
  }
  Show_Graphic_Item(mode, false);
}

// Called directly, this shows the perspective without running the splitting; that is how the unit
// load modes from 100 reach it, since Draw_Results_Graphic sends them to the plan.
void Draw_Vertical_Forces(int mode) { Show_Graphic_Item(mode, true); }

}  // namespace kuvo
