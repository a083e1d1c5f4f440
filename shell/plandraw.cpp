// Drawing of walls and columns in the plan.
#include "shell/plandraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/velkwin.h"
#include "shell/planwindow.h"

namespace kuvo {

namespace {

// Paints walls and columns into the plan's viewport from their screen corners. Draw_Other_Objects
// walks the element list, drops what Objekt_Meets_Plan_View finds out of view and hands the rest
// to Draw_Objekt, which works from back to front: shape, outline, anchor pin, arrow, number. The
// Calc functions compute pixel positions without drawing, so they can be called on their own. All
// drawing shares g_draw, whose colour indices are filled at the first drawing and then kept, so
// the host's palette must be ready by then. Draw_Objekt puts the viewport back but leaves the
// current colour changed.
const Plan_Material_Colours kColours[6] = {
    {237, 220, 138, 248, 241, 209, 142, 121, 21}, {221, 170, 162, 243, 226, 224, 192, 98, 84},
    {200, 200, 200, 230, 230, 230, 130, 130, 130}, {162, 191, 221, 232, 239, 247, 63, 117, 171},
    {155, 208, 149, 228, 243, 226, 71, 143, 63},   {237, 174, 118, 248, 222, 199, 154, 98, 22}};

// Host colour indices, not RGB values. The arrays run parallel to kColours, so an index from
// Material_Index fits both.
struct Host_Colours {
  int fill[6], label[6], frame[6];
  int white, red, black;
};
// The plan's colours: host colour indices taken with the first drawing, and
// the background, which the shell may set.
struct Draw_State {
  Host_Colours colours{};
  bool taken = false;
  // Negative means not chosen yet; Background() then takes the default on its next call.
  int background = -1;
};
// Process state: the colours are taken once from the host's one palette.
Draw_State g_draw;

const Host_Colours& Colours() {
  Host_Colours& c = g_draw.colours;
  bool& taken = g_draw.taken;
  if (!taken) {
    for (int i = 0; i < 6; ++i) {
      c.fill[i] = Nearest_RGB_Color_(kColours[i].fill_r, kColours[i].fill_g, kColours[i].fill_b);
      c.label[i] = Nearest_RGB_Color_(kColours[i].label_r, kColours[i].label_g, kColours[i].label_b);
      c.frame[i] = Nearest_RGB_Color_(kColours[i].frame_r, kColours[i].frame_g, kColours[i].frame_b);
    }
    c.white = Nearest_RGB_Color_(255, 255, 255);
    c.red = Nearest_RGB_Color_(255, 0, 0);
    c.black = Nearest_RGB_Color_(0, 0, 0);
    taken = true;
  }
  return c;
}

// Keeps every material code inside the six-entry tables: 4 stays 4, while -1 and 6 both give 1.
int Material_Index(int material) { return (material >= 0 && material <= 5) ? material : 1; }

int Background() {
  if (g_draw.background < 0) g_draw.background = Nearest_RGB_Color_(255, 251, 240);
  return g_draw.background;
}

// The oval of a wall's number, sized to the number: Label_Oval_Width wide,
// kLabelOvalHeight high, centred on the wall. Its fill covers everything
// inside the frame (the arrow runs under it); the frame is the ring of
// pixels inside the oval with a neighbour outside it.
struct Label_Oval {
  int w = 0, h = 0, bytes = 0;
  std::vector<unsigned char> fill, frame;
};

// A few hundred pixel tests: made where it is drawn, no cache kept.
Label_Oval Oval_For(int text_width) {
  const int w = Label_Oval_Width(text_width);
  Label_Oval o;
  o.w = w;
  o.h = kLabelOvalHeight;
  // Rows are padded to whole bytes: a width of 23 takes 3 bytes a row, 27 takes 4.
  o.bytes = (w + 7) / 8;
  o.fill.assign(static_cast<std::size_t>(o.bytes * o.h), 0);
  o.frame = o.fill;
  const double a = 0.5 * w, b = 0.5 * o.h;
  // Tests the pixel's centre, hence the 0.5, against the ellipse. Positions off the grid count as
  // outside, so the neighbour test below may step over the edge without reading out of range, and
  // oval pixels on the mask's border become frame. With w = 23, row 0 holds columns 8 to 14.
  const auto inside = [&](int col, int row) {
    if (col < 0 || row < 0 || col >= w || row >= o.h) return false;
    const double dx = (col + 0.5 - a) / a, dy = (row + 0.5 - b) / b;
    return dx * dx + dy * dy <= 1.0;
  };
  for (int row = 0; row < o.h; ++row)
    for (int col = 0; col < w; ++col) {
      if (!inside(col, row)) continue;
      const std::size_t at = static_cast<std::size_t>(row * o.bytes + col / 8);
      // The leftmost pixel of each byte is its highest bit, the same order Put_Row uses for the
      // columns.
      const unsigned char bit = static_cast<unsigned char>(0x80 >> (col % 8));
      o.fill[at] |= bit;
      if (!inside(col - 1, row) || !inside(col + 1, row) || !inside(col, row - 1) || !inside(col, row + 1))
        o.frame[at] |= bit;
    }
  return o;
}

// Paints the oval's mask in the current colour, centred on (cx, cy).
void Oval_Mask(const Label_Oval& o, const std::vector<unsigned char>& bits, int cx, int cy) {
  // An odd width is centred exactly: 23 reaches 11 pixels to either side. An even one reaches a
  // pixel further to the left, 24 going 12 left and 11 right.
  const int x1 = cx - o.w / 2, y1 = cy - o.h / 2;
  pxMask_(x1, y1, x1 + o.w - 1, y1 + o.h - 1, bits.data(), o.bytes);
}

// A column's masks: 25 rows of 32 pixels, four bytes a row.
using Column_Mask = std::array<unsigned char, 25 * 4>;

// Bit 31 becomes the leftmost pixel of the row. Writing the bytes highest first keeps that order
// whatever the machine's byte order.
constexpr void Put_Row(Column_Mask& mask, int row, uint32_t bits) {
  mask[static_cast<std::size_t>(row * 4 + 0)] = static_cast<unsigned char>(bits >> 24);
  mask[static_cast<std::size_t>(row * 4 + 1)] = static_cast<unsigned char>(bits >> 16);
  mask[static_cast<std::size_t>(row * 4 + 2)] = static_cast<unsigned char>(bits >> 8);
  mask[static_cast<std::size_t>(row * 4 + 3)] = static_cast<unsigned char>(bits);
}

constexpr Column_Mask Make_Column_Fill() {
  constexpr uint32_t rows[13] = {0x003E0000, 0x00FF8000, 0x01FFC000, 0x01FFC000, 0x03FFE000,
                                 0x03FFE000, 0x03FFE000, 0x03FFE000, 0x03FFE000, 0x01FFC000,
                                 0x01FFC000, 0x00FF8000, 0x003E0000};
  Column_Mask m{};
  // The 13 rows start at 6, so the disc's middle falls on row 12, the centre of the 25 rows. It
  // has to share that centre with the outline, as both masks are painted at the same place.
  for (int i = 0; i < 13; ++i) Put_Row(m, 6 + i, rows[i]);
  return m;
}

constexpr Column_Mask Make_Column_Outline() {
  constexpr uint32_t rows[15] = {0x003E0000, 0x00C18000, 0x01004000, 0x02002000, 0x02082000,
                                 0x04081000, 0x04081000, 0xFC7F1F80, 0x04081000, 0x04081000,
                                 0x02082000, 0x02002000, 0x01004000, 0x00C18000, 0x003E0000};
  Column_Mask m{};
  // 0x00080000 sets column 12 alone, the vertical arm of the cross-hair: rows 0 to 4 above the
  // ring, rows 20 to 24 below it. The ring itself fills rows 5 to 19.
  for (int i = 0; i < 5; ++i) Put_Row(m, i, 0x00080000);
  for (int i = 0; i < 15; ++i) Put_Row(m, 5 + i, rows[i]);
  for (int i = 20; i < 25; ++i) Put_Row(m, i, 0x00080000);
  return m;
}

constexpr Column_Mask kColumn_Fill = Make_Column_Fill();
constexpr Column_Mask kColumn_Outline = Make_Column_Outline();

}  // namespace

const Plan_Material_Colours& Get_Plan_Material_Colours(int material) {
  return kColours[Material_Index(material)];
}

// Takes a host colour index, not RGB. A negative value brings back the default of Background().
void Set_Plan_Background_Colour(int colour) { g_draw.background = colour; }

// A text 10 pixels wide or less gets the minimum of 23; 14 pixels give 27.
int Label_Oval_Width(int text_width) {
  // Six pixels of fill on either side of the number and the frame: two
  // digits stand clear of the frame also where the oval narrows.
  return std::max(23, text_width + 13);
}

// The arrow points from corner 0 to corner 1 and is centred between the opposite corners 0 and 2.
// For corners (0,0), (100,0), (100,20), (0,20) the centre is (50,10) and the length 60, giving
// tail (20,10), tip (80,10) and head corners (75,8) and (75,12). On false, the result is left
// unwritten.
bool Calc_Plan_Arrow(const Objekt* wall, Plan_Arrow* a) {
  const double dx = wall->Screen_x[1] - wall->Screen_x[0], dy = wall->Screen_y[1] - wall->Screen_y[0];
  const double Lp = std::sqrt(dx * dx + dy * dy);
  // Written as a negated comparison so that a NaN length is refused too; it also keeps the
  // division below from meeting zero.
  if (!(Lp > 40.0)) return false;
  const double ux = dx / Lp, uy = dy / Lp;
  // Three quarters of the wall, so just over 30 pixels for the shortest wall with an arrow; the
  // cap of 60 takes hold beyond a length of 80.
  double len = 0.75 * Lp;
  if (len > 60.0) len = 60.0;
  // Truncated to whole pixels just as Draw_Objekt does for the oval, so arrow and number share one
  // centre.
  const double cx = static_cast<int>((wall->Screen_x[0] + wall->Screen_x[2]) * 0.5);
  const double cy = static_cast<int>((wall->Screen_y[0] + wall->Screen_y[2]) * 0.5);
  a->tx = static_cast<int>(cx + ux * len / 2);
  a->ty = static_cast<int>(cy + uy * len / 2);
  a->x1 = static_cast<int>(cx - ux * len / 2);
  a->y1 = static_cast<int>(cy - uy * len / 2);
  a->hx1 = static_cast<int>(a->tx - 5 * ux + 2 * uy);
  a->hy1 = static_cast<int>(a->ty - 5 * uy - 2 * ux);
  a->hx2 = static_cast<int>(a->tx - 5 * ux - 2 * uy);
  a->hy2 = static_cast<int>(a->ty - 5 * uy + 2 * ux);
  return true;
}

// Shifts the corner by 2.3 pixels along both of the wall's axes, with signs chosen per corner,
// turns that shift by Winkel (degrees) and then steps back to the pin's upper left pixel. Corner 0
// at (100,50) with Winkel 0 gives 97.3 and 50.3, cut to (97,50). On false, x and y are left
// unwritten.
bool Calc_Anchor_Pin_Position(const Objekt* wall, int* x, int* y) {
  const int k = wall->Ankerecke;
  if (k < 0 || k > 3 || wall->Eigenschaften.Stuetze != 0) return false;
  static const double kA[4] = {2.3, -2.3, -2.3, 2.3}, kB[4] = {2.3, 2.3, -2.3, -2.3};
  double c, s;
  // The two right-angled cases use exact values, since cos of 90 degrees computes to a tiny
  // non-zero number that could tip the truncation below by a pixel.
  if (wall->Winkel == 0.0) {
    c = 1.0;
    s = 0.0;
  } else if (wall->Winkel == 90.0) {
    c = 0.0;
    s = 1.0;
  } else {
    c = std::cos(wall->Winkel * (3.14159265358979323846 / 180.0));
    s = std::sin(wall->Winkel * (3.14159265358979323846 / 180.0));
  }
  *x = static_cast<int>(wall->Screen_x[k] + c * kA[k] - s * kB[k] - 5);
  *y = static_cast<int>(wall->Screen_y[k] + s * kA[k] + c * kB[k] - 2);
  return true;
}

// Paints one mask per colour into the same 8 by 8 square, one byte a row. It changes the current
// colour, so a caller must set its own again afterwards.
void Draw_Anchor_Pin(const Objekt* wall) {
  int X, Y;
  if (!Calc_Anchor_Pin_Position(wall, &X, &Y)) return;
  static const unsigned char kPins[4][8] = {{0x11, 0, 0, 0, 0x11, 0, 0, 0},
                                            {0x0E, 0x11, 0x11, 0x11, 0x0E, 0, 0, 0},
                                            {0, 0x02, 0x02, 0x0E, 0, 0, 0, 0},
                                            {0, 0x0C, 0x0C, 0, 0, 0, 0, 0}};
  static const int kRgb[4][3] = {{237, 220, 138}, {0, 0, 255}, {0, 128, 255}, {255, 255, 255}};
  for (int i = 0; i < 4; ++i) {
    pxFgc_(Nearest_RGB_Color_(kRgb[i][0], kRgb[i][1], kRgb[i][2]));
    pxMask_(X, Y, X + 7, Y + 7, kPins[i], 1);
  }
}

void Draw_Objekt(const Objekt* obj, int mode) {
  if (obj == nullptr) return;
  const Host_Colours& hc = Colours();
  const int m = Material_Index(obj->Eigenschaften.Material);
  int v1, v2, v3, v4;
  // The caller's viewport is read before the plan's is set, and goes back at the end. A return
  // added in between would have to restore it as well.
  pxQVwp_(&v1, &v2, &v3, &v4);
  const Plan_View& v = Get_Plan_View();
  pxView_(v.x1, v.y1, v.x2, v.y2);
  const bool sel = obj->Selektiert != 0;
  char number[16];
  std::snprintf(number, sizeof number, "%d", obj->Nummer);
  if (obj->Eigenschaften.Stuetze == 0) {
    int xy[8];
    for (int k = 0; k < 4; ++k) {
      xy[2 * k] = obj->Screen_x[k];
      xy[2 * k + 1] = obj->Screen_y[k];
    }
    pxFgc_(mode == 1 ? (sel ? hc.white : hc.fill[m]) : Background());
    pxFill_(4, xy);
    pxFgc_(mode == 1 ? (sel ? hc.red : hc.black) : Background());
    // The modulo closes the outline: for k = 3 the end indices 8 and 9 wrap to 0 and 1, the first
    // corner.
    for (int k = 0; k < 4; ++k) pxLine_(xy[2 * k], xy[2 * k + 1], xy[(2 * k + 2) % 8], xy[(2 * k + 3) % 8]);
    const int cx = static_cast<int>((obj->Screen_x[0] + obj->Screen_x[2]) * 0.5);
    const int cy = static_cast<int>((obj->Screen_y[0] + obj->Screen_y[2]) * 0.5);
    if (mode == 1) {
      Draw_Anchor_Pin(obj);
      // The font must be set before the number is measured, as the width decides both the oval's
      // size and where the text starts.
      Pop_RFont_(0x1002);
      const int w = pxQTxX_(number, static_cast<int>(std::strlen(number)));
      Plan_Arrow a;
      if (Calc_Plan_Arrow(obj, &a)) {
        pxFgc_(hc.frame[m]);
        pxLine_(a.x1, a.y1, a.tx, a.ty);
        const int tri[6] = {a.tx, a.ty, a.hx1, a.hy1, a.hx2, a.hy2};
        pxFill_(3, tri);
      }
      const Label_Oval oval = Oval_For(w);
      pxFgc_(hc.label[m]);
      // Fill goes before frame, because the frame's pixels are set in the fill mask too and would
      // be painted over.
      Oval_Mask(oval, oval.fill, cx, cy);
      pxFgc_(hc.frame[m]);
      Oval_Mask(oval, oval.frame, cx, cy);
      pxFgc_(sel ? hc.red : hc.black);
      const int h = 10;  // height of raster font 0x1002
      pxText_(cx - w / 2, cy + h / 2 - 1, number, static_cast<int>(std::strlen(number)));
      Push_RFont_();
    } else {
      Pop_RFont_(0x1002);
      // Measured in the same font as when drawn, so the erased oval has the same size. It needs
      // its own pass since it can reach beyond the wall's outline.
      const Label_Oval oval = Oval_For(pxQTxX_(number, static_cast<int>(std::strlen(number))));
      Push_RFont_();
      pxFgc_(Background());
      Oval_Mask(oval, oval.fill, cx, cy);
    }
  } else {
    // A column has just one point, corner 0; the other corners are not read. Both masks span 12
    // pixels to each side of it.
    const int x = obj->Screen_x[0], y = obj->Screen_y[0];
    pxFgc_(mode == 1 ? (sel ? hc.white : hc.fill[m]) : Background());
    pxMask_(x - 12, y - 12, x + 12, y + 12, kColumn_Fill.data(), 4);
    pxFgc_(mode == 1 ? (sel ? hc.red : hc.black) : Background());
    pxMask_(x - 12, y - 12, x + 12, y + 12, kColumn_Outline.data(), 4);
    if (mode == 1) {
      Pop_RFont_(0x1002);
      pxText_(x + 8, y - 5, number, static_cast<int>(std::strlen(number)));
      Push_RFont_();
    }
  }
  pxView_(v1, v2, v3, v4);
}

// A cheap bounding box test that may answer true for an element leaving no pixel, which the
// viewport then clips. With number 12 the margin is 32 + 24 = 56, so a wall ending at x = 150
// still counts for a view starting at 200. Unlike Draw_Objekt, it needs a non-null element.
bool Objekt_Meets_Plan_View(const Objekt* obj) {
  const Plan_View& v = Get_Plan_View();
  char number[16];
  const int digits = std::snprintf(number, sizeof number, "%d", obj->Nummer);
  // What is drawn beside the outline: the number's oval or text (at most
  // 12 pixels a digit in the plan's font), the column's disc (12 pixels
  // round its point) and the anchor pin.
  const long margin = 32 + 12L * std::max(digits, 1);
  const int corners = obj->Eigenschaften.Stuetze == 0 ? 4 : 1;
  long x1 = obj->Screen_x[0], x2 = x1, y1 = obj->Screen_y[0], y2 = y1;
  for (int k = 1; k < corners; ++k) {
    x1 = std::min<long>(x1, obj->Screen_x[k]);
    x2 = std::max<long>(x2, obj->Screen_x[k]);
    y1 = std::min<long>(y1, obj->Screen_y[k]);
    y2 = std::max<long>(y2, obj->Screen_y[k]);
  }
  return x2 + margin >= v.x1 && x1 - margin <= v.x2 && y2 + margin >= v.y1 && y1 - margin <= v.y2;
}

void Draw_Other_Objects(const Objekt* obj) {
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (obj != nullptr) {
      // Group 0 means ungrouped: then just the element itself is left out, not every other
      // ungrouped one. With a null obj the whole list is considered.
      if (obj->Gruppe != 0 ? o->Gruppe == obj->Gruppe : o == obj) continue;
    }
    // An element wholly outside the plan's view leaves no pixel there.
    if (!Objekt_Meets_Plan_View(o)) continue;
    Draw_Objekt(o, 1);
  }
}

}  // namespace kuvo
