/*
 * Draws a utilisation ratio as a small bar on the screen and writes solids as text face records to
 * a scene file. The two halves share no data: the bar keeps its palette indices in g_bar, filled
 * before its first pixel is drawn, while the solid writers keep no state between calls. A face is
 * built by calling Head, then Normal, then Corner as often as Head announced, so a changed corner
 * count must be changed in both places. Each solid computes its ground plan once and reuses it at
 * the top and bottom heights.
 */
#include "common/qdl/qdl_scene.h"

#include <cmath>
#include <cstring>

#include "common/cformat.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// The fifteen colours of the bar, looked up on the first call; the first one
// marks that the lookup has been done.
struct Bar_Colours {
  int background = 0;  // 220, 220, 220
  int frame = 0;       // 120, 120, 120
  int overload = 0;    // 255, 0, 0
  int marks = 0;       // 255, 255, 255
  int error = 0;       // 255, 255, 0
  int rows[10] = {};   // 0, g, 0
};
// Process state: the colours are looked up once in the host's one palette.
Bar_Colours g_bar;

void Look_Up_Bar_Colours() {
  if (g_bar.background != 0) return;
  // The greens are brightest at index 5 and darken towards both ends, which makes the ten stacked
  // pixel rows look like a rounded rod.
  static const int kGreen[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
  g_bar.background = Nearest_RGB_Color_(220, 220, 220);
  g_bar.frame = Nearest_RGB_Color_(120, 120, 120);
  g_bar.overload = Nearest_RGB_Color_(255, 0, 0);
  g_bar.marks = Nearest_RGB_Color_(255, 255, 255);
  g_bar.error = Nearest_RGB_Color_(255, 255, 0);
  for (int i = 0; i < 10; ++i) g_bar.rows[i] = Nearest_RGB_Color_(0, kGreen[i], 0);
}

void Text_In_Font(int font, int x, int y, const char* text) {
  Pop_RFont_(font);
  pxText_(x, y, text, int(std::strlen(text)));
  Push_RFont_();
}

struct V3 {
  double x, y, z;
};

void Head(FILE* f, int corners, int colour, int flag) {
  std::fprintf(f, " %d %d %d\n", corners, colour, flag);
}
// Adding 0.0 turns a negative zero into zero, so no "-0.000000" is written.
void Normal(FILE* f, double x, double y, double z) {
  Print_C(f, " %f %f %f\n", x + 0.0, y + 0.0, z + 0.0);
}
// The flag and the vector e belong to the edge from this corner to the next one of the face, the
// last corner leading back to the first. Where the flag is 1, e is the sum of the outward normals
// of the two faces meeting at that edge, possibly times 0.7.
void Corner(FILE* f, int edge, double x, double y, double z, V3 e) {
  Print_C(f, " %d %f %f %f %f %f %f\n", edge, x + 0.0, y + 0.0, z + 0.0, e.x + 0.0,
          e.y + 0.0, e.z + 0.0);
}

// (v, s): the three numbers vx, vy, s; 0.7(v): 0.7 vx, 0.7 vy, 0;
// 0.7(v, s): 0.7 vx, 0.7 vy, 0.7 s.
V3 E(double vx, double vy, double s) { return {vx, vy, s}; }
// Two perpendicular unit normals add up to length 1.414; times 0.7 that is about 0.99, nearly a
// unit vector.
V3 E7(double vx, double vy) { return {0.7 * vx, 0.7 * vy, 0.0}; }
V3 E7(double vx, double vy, double s) { return {0.7 * vx, 0.7 * vy, 0.7 * s}; }

}  // namespace

void Draw_Ausnutzung_Bar(int x, int y, double value) {
  Look_Up_Bar_Colours();
  // The upper limit also keeps the percentage small enough for int: 100000.0 gives 10000000.
  if (value < 0.0 || value > 100000.0) {
    pxFgc_(g_bar.error);
    pxRect_(x, y - 9, x + 100, y);
    pxFgc_(g_bar.overload);
    // Drawn twice, one pixel apart, to look bold.
    Text_In_Font(0, x + 26, y, "FEHLER");
    Text_In_Font(0, x + 27, y, "FEHLER");
    return;
  }
  pxFgc_(g_bar.background);
  pxRect_(x, y - 9, x + 100, y);
  pxFgc_(g_bar.frame);
  pxLine_(x, y - 9, x + 100, y - 9);
  pxLine_(x, y, x + 100, y);
  pxLine_(x + 101, y - 9, x + 101, y);
  pxLine_(x - 1, y - 9, x - 1, y);
  // The percentage to the nearest integer, halves upwards.
  const int n = int(value * 100.0 + 0.5);
  // A ratio of 0.004 rounds to 0 and leaves the bar empty. 1.004 still gives 100 and a full green
  // bar, 1.006 gives 101 and the overload bar.
  if (n >= 1 && n <= 100) {
    for (int i = 0; i < 10; ++i) {
      pxFgc_(g_bar.rows[i]);
      // The rows run from y - 9 to y, so the filled part covers the upper and lower frame lines;
      // the overload bar leaves both visible.
      pxLine_(x, y - 9 + i, x + n, y - 9 + i);
    }
  } else if (n > 100) {
    pxFgc_(g_bar.overload);
    pxRect_(x, y - 8, x + 100, y - 1);
    pxFgc_(g_bar.marks);
    Text_In_Font(0, x + 2, y - 2, "xxxxxxxxxxxx");
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d%%", n);
  pxFgc_(n > 100 ? g_bar.overload : g_bar.rows[2]);
  Text_In_Font(4096, x + 105, y - 1, text);
}

void Write_Foto_Cylinder(FILE* f, double cx, double cy, double z_top,
                         double z_bottom, double r, int colour) {
  if (!f || r <= 0.0) return;
  constexpr int kSegments = 32;
  const double step = 2.0 * M_PI / kSegments;
  auto px = [&](int i) { return cx + r * std::cos(i * step); };
  auto py = [&](int i) { return cy + r * std::sin(i * step); };
  for (int i = 0; i < kSegments; ++i) {
    // The direction of the middle of the segment serves as the normal of the flat face, 5.625
    // degrees for the first one.
    const double mc = std::cos((i + 0.5) * step), ms = std::sin((i + 0.5) * step);
    Head(f, 4, colour, 1);
    Normal(f, mc, ms, 0.0);
    Corner(f, 1, px(i), py(i), z_top, E(mc, ms, 1));
    // The upright edges between neighbouring mantle faces get flag 0 and a zero vector; only the
    // edges along the two rims are flagged.
    Corner(f, 0, px(i + 1), py(i + 1), z_top, E(0, 0, 0));
    Corner(f, 1, px(i + 1), py(i + 1), z_bottom, E(mc, ms, -1));
    Corner(f, 0, px(i), py(i), z_bottom, E(0, 0, 0));
  }
  const double zs[2] = {z_bottom, z_top};
  const double nz[2] = {-1.0, 1.0};
  for (int cap = 0; cap < 2; ++cap) {
    Head(f, kSegments, colour, 0);
    Normal(f, 0.0, 0.0, nz[cap]);
    // Both caps list their corners in the same sense, so only the normal tells which way a cap
    // faces.
    for (int i = 0; i < kSegments; ++i) {
      const double mc = std::cos((i + 0.5) * step), ms = std::sin((i + 0.5) * step);
      Corner(f, 1, px(i), py(i), zs[cap], E(mc, ms, nz[cap]));
    }
  }
}

// (ux, uy) must have length 1, as it is not normalised here: length 4 with (2, 0) would give a box
// 8 long and normals of length 2.
void Write_Foto_Box(FILE* f, double cx, double cy, double z_top,
                    double z_bottom, double length, double width, double ux,
                    double uy, int with_caps, int colour) {
  if (!f) return;
  const double a = length / 2.0, b = width / 2.0;
  const double nx = -uy, ny = ux;
  // Entry 0 is a filler so that the corners count from 1. With length 4, width 2, centre (0, 0)
  // and direction (1, 0) they are (-2, 1), (-2, -1), (2, -1) and (2, 1).
  const double P[5][2] = {
      {0, 0},
      {cx - a * ux + b * nx, cy - a * uy + b * ny},
      {cx - a * ux - b * nx, cy - a * uy - b * ny},
      {cx + a * ux - b * nx, cy + a * uy - b * ny},
      {cx + a * ux + b * nx, cy + a * uy + b * ny},
  };
  // Goes from p1 to p2 along the top and back along the bottom; e1 to e4 therefore belong to the
  // top edge, the upright at p2, the bottom edge and the upright at p1.
  auto side = [&](double fx, double fy, int p1, V3 e1, int p2, V3 e2, V3 e3, V3 e4) {
    Head(f, 4, colour, 1);
    Normal(f, fx, fy, 0.0);
    Corner(f, 1, P[p1][0], P[p1][1], z_top, e1);
    Corner(f, 1, P[p2][0], P[p2][1], z_top, e2);
    Corner(f, 1, P[p2][0], P[p2][1], z_bottom, e3);
    Corner(f, 1, P[p1][0], P[p1][1], z_bottom, e4);
  };
  side(nx, ny, 1, E(nx, ny, 1), 4, E7(ux + nx, uy + ny), E(nx, ny, -1), E7(nx - ux, ny - uy));
  side(-nx, -ny, 2, E(-nx, -ny, 1), 3, E7(ux - nx, uy - ny), E(-nx, -ny, -1),
       E7(-ux - nx, -uy - ny));
  side(ux, uy, 3, E(ux, uy, 1), 4, E7(ux + nx, uy + ny), E(ux, uy, -1), E7(ux - nx, uy - ny));
  side(-ux, -uy, 2, E(-ux, -uy, 1), 1, E7(nx - ux, ny - uy), E(-ux, -uy, -1),
       E7(-ux - nx, -uy - ny));
  if (with_caps == 0) return;
  const double zs[2] = {z_bottom, z_top};
  const double s[2] = {-1.0, 1.0};
  for (int cap = 0; cap < 2; ++cap) {
    Head(f, 4, colour, 0);
    Normal(f, 0.0, 0.0, s[cap]);
    Corner(f, 1, P[1][0], P[1][1], zs[cap], E7(-ux, -uy, s[cap]));
    Corner(f, 1, P[2][0], P[2][1], zs[cap], E7(-nx, -ny, s[cap]));
    Corner(f, 1, P[3][0], P[3][1], zs[cap], E7(ux, uy, s[cap]));
    Corner(f, 1, P[4][0], P[4][1], zs[cap], E7(nx, ny, s[cap]));
  }
}

void Write_Foto_Prism(FILE* f, double x1, double y1, double z_mid, double x2,
                      double y2, double height, double thickness, int colour) {
  if (!f) return;
  const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  // Without a length there is no direction, and the divisions below would fail.
  if (L == 0.0) return;
  const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
  const double nx = -uy, ny = ux;
  const double t = thickness / 2.0, h = height / 2.0;
  // Numbered as in the box: a panel from (0, 0) to (5, 0) with thickness 0.2 has the corners (0,
  // 0.1), (0, -0.1), (5, -0.1) and (5, 0.1).
  const double Q[5][2] = {
      {0, 0},
      {x1 + t * nx, y1 + t * ny},
      {x1 - t * nx, y1 - t * ny},
      {x2 - t * nx, y2 - t * ny},
      {x2 + t * nx, y2 + t * ny},
  };
  const double zb = z_mid - h, zt = z_mid + h;
  auto c = [&](int q, double z, V3 e) { Corner(f, 1, Q[q][0], Q[q][1], z, e); };
  // bottom
  Head(f, 4, colour, 1);
  std::fputs(" 0.0 0.0 -1.0\n", f);
  c(1, zb, E(-ux, -uy, -1));
  c(2, zb, E(-nx, -ny, -1));
  c(3, zb, E(ux, uy, -1));
  c(4, zb, E(nx, ny, -1));
  // side +n
  Head(f, 4, colour, 1);
  Normal(f, nx, ny, 0.0);
  // The long sides start down an upright edge, so their first vector joins the side and end
  // normals; the ends start along the bottom edge instead.
  c(1, zt, E7(nx - ux, ny - uy));
  c(1, zb, E(nx, ny, -1));
  c(4, zb, E7(ux + nx, uy + ny));
  c(4, zt, E(nx, ny, 1));
  // top
  Head(f, 4, colour, 1);
  std::fputs(" 0.0 0.0 1.0\n", f);
  c(1, zt, E(-ux, -uy, 1));
  c(2, zt, E(-nx, -ny, 1));
  c(3, zt, E(ux, uy, 1));
  c(4, zt, E(nx, ny, 1));
  // side -n
  Head(f, 4, colour, 1);
  Normal(f, -nx, -ny, 0.0);
  c(2, zt, E7(-ux - nx, -uy - ny));
  c(2, zb, E(-nx, -ny, -1));
  c(3, zb, E7(ux - nx, uy - ny));
  c(3, zt, E(-nx, -ny, 1));
  // end at P1
  Head(f, 4, colour, 1);
  Normal(f, -ux, -uy, 0.0);
  c(1, zb, E(-ux, -uy, -1));
  c(2, zb, E7(-ux - nx, -uy - ny));
  c(2, zt, E(-ux, -uy, 1));
  c(1, zt, E7(nx - ux, ny - uy));
  // end at P2
  Head(f, 4, colour, 1);
  Normal(f, ux, uy, 0.0);
  c(4, zb, E(ux, uy, -1));
  c(3, zb, E7(ux - nx, uy - ny));
  c(3, zt, E(ux, uy, 1));
  c(4, zt, E7(ux + nx, uy + ny));
}

}  // namespace kuvo
