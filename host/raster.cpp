// Raster graphics into the frame buffer: colours, viewport, raster
// operation, lines with patterns, filled rectangles and polygons, arcs,
// masks, saved screen rectangles and the PNG screenshot.
#include "host/raster.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/env_internal.h"
#include "host/shortened_texts.h"
#include "host/velkwin.h"

// The host's data items that the whole program reads and sets
// (host/velkwin.h): the one screen of the process and its palette.
// Screen width, set by the back end and the size callback.
int _NPIXEL_X = 1280;
// Screen height, likewise.
int _NPIXEL_Y = 1024;
// Palette index of black, as the program names it.
int _BLACK_CI = 0;
// Palette index of blue.
int _BLUE_CI = 1;
// Palette index of red.
int _RED_CI = 4;
// Palette index of dark grey.
int _DGREY_CI = 8;
// Palette index of white (the program may set it anew).
int _WHITE_CI = 15;
// Colour of menu lines, set by the program.
int _MENUE_LIN_CI = 0;

namespace kuvo::host {
namespace {

struct Saved_Rect {
  int x1, y1, x2, y2;
  std::vector<std::uint32_t> pixels;
};

struct Raster_State {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> frame;
  int fg = 0;
  int bg = 15;
  int bop = 0;
  int line_width = 1;
  std::uint32_t line_pattern = 0xFFFFFFFFu;
  bool fill_pattern_on = false;
  std::uint32_t fill_rows[16] = {};
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  int buffer_mode = 0;
  std::vector<Saved_Rect> saved;
  // Where finished pictures go (a window), none headless.
  Frame_Presenter presenter = nullptr;
  // Plain fills by whole rows (Set_Row_Fill).
  bool row_fill = true;
};

// The record itself; R() also makes the frame on first use.
Raster_State& State() {
  // Process state: the one frame buffer of the screen.
  static Raster_State state;
  return state;
}

Raster_State& R() {
  Raster_State& state = State();
  if (state.width == 0) {
    state.width = _NPIXEL_X > 0 ? _NPIXEL_X : 1280;
    state.height = _NPIXEL_Y > 0 ? _NPIXEL_Y : 1024;
    state.frame.assign(static_cast<std::size_t>(state.width) * state.height, 0xFFFFFF);
    state.vx2 = state.width - 1;
    state.vy2 = state.height - 1;
  }
  return state;
}

// The sixteen standard colours of the palette.
constexpr std::uint32_t kStandard[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

std::uint32_t Palette(int index) {
  if (index < 16) return kStandard[index];
  if (index < 232) {
    static constexpr int level[6] = {0, 95, 135, 175, 215, 255};
    int i = index - 16;
    return static_cast<std::uint32_t>(level[i / 36] << 16 | level[(i / 6) % 6] << 8 |
                                      level[i % 6]);
  }
  int grey = 8 + 10 * (index - 232);
  return static_cast<std::uint32_t>(grey << 16 | grey << 8 | grey);
}

void Plot(int x, int y, std::uint32_t rgb) { Put_Pixel(x, y, rgb); }

// The visible part of the screen: viewport and screen together.
void Visible(int& x1, int& y1, int& x2, int& y2) {
  const Raster_State& r = R();
  x1 = std::max(r.vx1, 0);
  y1 = std::max(r.vy1, 0);
  x2 = std::min(r.vx2, r.width - 1);
  y2 = std::min(r.vy2, r.height - 1);
}


bool Line_Pattern_Bit(long step) {
  const std::uint32_t p = R().line_pattern;
  return (p >> (31 - (step & 31))) & 1u;
}

void Brush(int x, int y, std::uint32_t rgb) {
  const int w = R().line_width;
  if (w <= 1) {
    Plot(x, y, rgb);
    return;
  }
  const int lo = -(w - 1) / 2;
  for (int dy = lo; dy < lo + w; ++dy)
    for (int dx = lo; dx < lo + w; ++dx) Plot(x + dx, y + dy, rgb);
}

}  // namespace

bool Clip_Line(double& x1, double& y1, double& x2, double& y2, double l, double t, double r,
               double b) {
  double u0 = 0.0, u1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - l, r - x1, y1 - t, b - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double u = q[i] / p[i];
    if (p[i] < 0.0) u0 = std::max(u0, u);
    else u1 = std::min(u1, u);
    if (u0 > u1) return false;
  }
  const double ax = x1 + u0 * dx, ay = y1 + u0 * dy;
  x2 = x1 + u1 * dx;
  y2 = y1 + u1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

namespace {

// Bresenham line; the pattern counts every pixel of the line. A line far
// longer than the screen (a plan zoomed far in) is first cut to the visible
// part, so drawing never takes long.
void Draw_Line(int x1, int y1, int x2, int y2, std::uint32_t rgb, bool skip_last = false) {
  constexpr long kLong = 20000;
  if (std::labs(static_cast<long>(x2) - x1) > kLong || std::labs(static_cast<long>(y2) - y1) > kLong) {
    int vx1, vy1, vx2, vy2;
    Visible(vx1, vy1, vx2, vy2);
    const int m = R().line_width;
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!Clip_Line(ax, ay, bx, by, vx1 - m, vy1 - m, vx2 + m, vy2 + m)) return;
    x1 = static_cast<int>(std::lround(ax));
    y1 = static_cast<int>(std::lround(ay));
    x2 = static_cast<int>(std::lround(bx));
    y2 = static_cast<int>(std::lround(by));
    skip_last = false;
  }
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  long step = 0;
  for (;;) {
    bool last = x1 == x2 && y1 == y2;
    if (last && skip_last) break;
    if (Line_Pattern_Bit(step)) Brush(x1, y1, rgb);
    ++step;
    if (last) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

bool Fill_Bit(int x, int y) {
  const Raster_State& r = R();
  if (!r.fill_pattern_on) return true;
  std::uint32_t row = r.fill_rows[((y % 16) + 16) % 16] & 0xFFFFu;
  return (row >> (15 - (((x % 16) + 16) % 16))) & 1u;
}

// A row of pixels xa..xb (already inside the visible part) in one plain
// colour: the frame buffer's row is filled in one call. With a fill pattern
// or exclusive or every pixel goes its own way.
bool Fill_Row(int xa, int xb, int y, std::uint32_t rgb) {
  Raster_State& r = R();
  if (!r.row_fill || r.fill_pattern_on || r.bop == 3) return false;
  if (xa > xb) return true;
  const auto row = r.frame.begin() + static_cast<std::ptrdiff_t>(y) * r.width;
  std::fill(row + xa, row + xb + 1, rgb);
  return true;
}

void Span(int xa, int xb, int y, std::uint32_t rgb) {
  if (xa > xb) std::swap(xa, xb);
  int vx1, vy1, vx2, vy2;
  Visible(vx1, vy1, vx2, vy2);
  if (y < vy1 || y > vy2) return;
  xa = std::max(xa, vx1);
  xb = std::min(xb, vx2);
  if (Fill_Row(xa, xb, y, rgb)) return;
  for (int x = xa; x <= xb; ++x)
    if (Fill_Bit(x, y)) Plot(x, y, rgb);
}

}  // namespace

void Set_Row_Fill(bool on) { State().row_fill = on; }

void Set_Frame_Presenter(Frame_Presenter presenter) { State().presenter = presenter; }

void Present_Frame() {
  if (const Frame_Presenter presenter = State().presenter)
    presenter(R().frame.data(), R().width, R().height);
}

void Resize_Frame(int width, int height) {
  Raster_State& r = R();
  width = std::max(1, width);
  height = std::max(1, height);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height, Palette(15));
  for (int y = 0; y < std::min(height, r.height); ++y)
    for (int x = 0; x < std::min(width, r.width); ++x)
      frame[static_cast<std::size_t>(y) * width + x] =
          r.frame[static_cast<std::size_t>(y) * r.width + x];
  r.frame.swap(frame);
  r.width = width;
  r.height = height;
  r.vx1 = 0;
  r.vy1 = 0;
  r.vx2 = width - 1;
  r.vy2 = height - 1;
  r.saved.clear();
}

std::uint32_t Colour_RGB(int colour) {
  if (colour & 0x1000000) return static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
  if (colour < 0 || colour > 255) return 0;
  return Palette(colour);
}

void Put_Pixel_Copy(int x, int y, std::uint32_t rgb) {
  Raster_State& r = R();
  if (x < r.vx1 || x > r.vx2 || y < r.vy1 || y > r.vy2) return;
  if (x < 0 || y < 0 || x >= r.width || y >= r.height) return;
  r.frame[static_cast<std::size_t>(y) * r.width + x] = rgb;
}

void Put_Pixel(int x, int y, std::uint32_t rgb) {
  Raster_State& r = R();
  if (x < r.vx1 || x > r.vx2 || y < r.vy1 || y > r.vy2) return;
  if (x < 0 || y < 0 || x >= r.width || y >= r.height) return;
  std::uint32_t& p = r.frame[static_cast<std::size_t>(y) * r.width + x];
  if (r.bop == 3)
    p = (p ^ rgb) & 0xFFFFFFu;
  else
    p = rgb;
}

void Set_Frame_Pixel(int x, int y, std::uint32_t rgb) {
  Raster_State& r = R();
  if (x < 0 || y < 0 || x >= r.width || y >= r.height) return;
  r.frame[static_cast<std::size_t>(y) * r.width + x] = rgb;
}

int Foreground() { return R().fg; }

void Reset_Raster(int width, int height) {
  Raster_State& r = R();
  r.width = 0;
  r.frame.clear();
  Resize_Frame(width, height);
  r.fg = 0;
  r.bg = 15;
  r.bop = 0;
  r.line_width = 1;
  r.line_pattern = 0xFFFFFFFFu;
  r.fill_pattern_on = false;
  r.buffer_mode = 0;
}

int Frame_Pixel(int x, int y) {
  Raster_State& r = R();
  if (x < 0 || y < 0 || x >= r.width || y >= r.height) return -1;
  return static_cast<int>(r.frame[static_cast<std::size_t>(y) * r.width + x]);
}

// PNG of the frame buffer, written to a temporary name beside the target
// and renamed, so a reader never sees half a picture.
bool Write_Screenshot_PNG(const std::string& path_in) {
  Raster_State& r = R();
  const std::string path = Native_Host_Path(path_in);
  const std::string temp = path + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    std::remove(temp.c_str());
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(r.width), static_cast<png_uint_32>(r.height),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(r.width) * 3);
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      std::uint32_t p = r.frame[static_cast<std::size_t>(y) * r.width + x];
      row[3 * x] = static_cast<png_byte>(p >> 16);
      row[3 * x + 1] = static_cast<png_byte>(p >> 8);
      row[3 * x + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  bool ok = std::fflush(f) == 0;
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace kuvo::host

using kuvo::host::Colour_RGB;
using kuvo::host::R;

// ---------------------------------------------------------------------------
// Colours

int Nearest_Color_Index_(int r, int g, int b) {
  int best = 0;
  long best_d = -1;
  for (int i = 0; i < 256; ++i) {
    std::uint32_t p = kuvo::host::Palette(i);
    long dr = static_cast<long>(p >> 16 & 0xFF) - r;
    long dg = static_cast<long>(p >> 8 & 0xFF) - g;
    long db = static_cast<long>(p & 0xFF) - b;
    long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

int Nearest_RGB_Color_(int r, int g, int b) {
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  return 0x1000000 | r << 16 | g << 8 | b;
}

int GetJZTColor_(int which) {
  (void)which;
  return Nearest_RGB_Color_(212, 208, 200);  // the sheet colour
}

void pxQCR_(int colour, int* r, int* g, int* b) {
  std::uint32_t p = Colour_RGB(colour);
  if (r) *r = static_cast<int>(p >> 16 & 0xFF);
  if (g) *g = static_cast<int>(p >> 8 & 0xFF);
  if (b) *b = static_cast<int>(p & 0xFF);
}

// ---------------------------------------------------------------------------
// State

void pxFgc_(int colour) { R().fg = colour; }
void pxBgc_(int colour) { R().bg = colour; }

void pxCls_() {
  auto& r = R();
  std::fill(r.frame.begin(), r.frame.end(), Colour_RGB(r.bg));
  kuvo::host::Forget_Shortened_Texts(0, 0, r.width, r.height);
}

void pxView_(int x1, int y1, int x2, int y2) {
  auto& r = R();
  r.vx1 = std::min(x1, x2);
  r.vx2 = std::max(x1, x2);
  r.vy1 = std::min(y1, y2);
  r.vy2 = std::max(y1, y2);
}

void pxQVwp_(int* x1, int* y1, int* x2, int* y2) {
  auto& r = R();
  if (x1) *x1 = r.vx1;
  if (y1) *y1 = r.vy1;
  if (x2) *x2 = r.vx2;
  if (y2) *y2 = r.vy2;
}

void pxSBop_(int mode) { R().bop = mode == 3 ? 3 : 0; }

void pxSLn_(int width) {
  R().line_width = width > 1 ? width : 1;
  R().line_pattern = 0xFFFFFFFFu;
}

void pxSULn_(std::uint32_t pattern) { R().line_pattern = pattern ? pattern : 0xFFFFFFFFu; }

void pxSUFA_(const std::uint32_t* rows16) {
  if (!rows16) return;
  auto& r = R();
  for (int i = 0; i < 16; ++i) r.fill_rows[i] = rows16[i];
  r.fill_pattern_on = true;
}

void pxSFA_(int style) {
  if (style == 0) R().fill_pattern_on = false;
}

int pxBuff_(int mode) {
  int previous = R().buffer_mode;
  R().buffer_mode = mode;
  return previous;
}

void pxFlsh_() { kuvo::host::Present_Frame(); }

// ---------------------------------------------------------------------------
// Drawing

void pxLine_(int x1, int y1, int x2, int y2) {
  kuvo::host::Draw_Line(x1, y1, x2, y2, Colour_RGB(R().fg));
}

void pxRect_(int x1, int y1, int x2, int y2) {
  const std::uint32_t rgb = Colour_RGB(R().fg);
  if (y1 > y2) std::swap(y1, y2);
  int vx1, vy1, vx2, vy2;
  kuvo::host::Visible(vx1, vy1, vx2, vy2);
  y1 = std::max(y1, vy1);
  y2 = std::min(y2, vy2);
  for (int y = y1; y <= y2; ++y) kuvo::host::Span(x1, x2, y, rgb);
  kuvo::host::Forget_Shortened_Texts(std::max(std::min(x1, x2), vx1), y1,
                                     std::min(std::max(x1, x2), vx2), y2);
}

// Filled polygon: every pixel whose centre lies inside (even-odd rule),
// scan line by scan line; the outline pixels are set as well so that thin
// polygons stay visible.
void pxFill_(int n, const int* xy) {
  if (n <= 0 || !xy) return;
  const std::uint32_t rgb = Colour_RGB(R().fg);
  int ymin = xy[1], ymax = xy[1];
  for (int i = 1; i < n; ++i) {
    ymin = std::min(ymin, xy[2 * i + 1]);
    ymax = std::max(ymax, xy[2 * i + 1]);
  }
  int vx1, vy1, vx2, vy2;
  kuvo::host::Visible(vx1, vy1, vx2, vy2);
  ymin = std::max(ymin, vy1);
  ymax = std::min(ymax, vy2);
  if (ymin > ymax) return;
  std::vector<std::vector<int>> rows(static_cast<std::size_t>(ymax - ymin + 1));
  for (int y = ymin; y <= ymax; ++y) {
    std::vector<double> xs;
    const double yc = y + 0.5;
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      double xa = xy[2 * i], ya = xy[2 * i + 1] + 0.5, xb = xy[2 * j], yb = xy[2 * j + 1] + 0.5;
      if ((ya <= yc && yb > yc) || (yb <= yc && ya > yc))
        xs.push_back(xa + (yc - ya) * (xb - xa) / (yb - ya));
    }
    std::sort(xs.begin(), xs.end());
    auto& row = rows[static_cast<std::size_t>(y - ymin)];
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const double fa = std::ceil(xs[k] - 0.5), fb = std::floor(xs[k + 1] - 0.5 + 1e-9);
      const int xa = static_cast<int>(std::max(fa, static_cast<double>(vx1)));
      const int xb = static_cast<int>(std::min(fb, static_cast<double>(vx2)));
      for (int x = xa; x <= xb; ++x) row.push_back(x);
    }
  }
  // Outline pixels, each pixel at most once (so exclusive or stays exact).
  auto add = [&](int x, int y) {
    if (y >= ymin && y <= ymax && x >= vx1 && x <= vx2)
      rows[static_cast<std::size_t>(y - ymin)].push_back(x);
  };
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    int x1 = xy[2 * i], y1 = xy[2 * i + 1], x2 = xy[2 * j], y2 = xy[2 * j + 1];
    if (std::labs(static_cast<long>(x2) - x1) > 20000 || std::labs(static_cast<long>(y2) - y1) > 20000) {
      double ax = x1, ay = y1, bx = x2, by = y2;
      if (!kuvo::host::Clip_Line(ax, ay, bx, by, vx1 - 1, vy1 - 1, vx2 + 1, vy2 + 1)) continue;
      x1 = static_cast<int>(std::lround(ax));
      y1 = static_cast<int>(std::lround(ay));
      x2 = static_cast<int>(std::lround(bx));
      y2 = static_cast<int>(std::lround(by));
    }
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1, dy = -std::abs(y2 - y1),
        sy = y1 < y2 ? 1 : -1, err = dx + dy;
    for (;;) {
      add(x1, y1);
      if (x1 == x2 && y1 == y2) break;
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x1 += sx; }
      if (e2 <= dx) { err += dx; y1 += sy; }
    }
  }
  for (int y = ymin; y <= ymax; ++y) {
    auto& row = rows[static_cast<std::size_t>(y - ymin)];
    std::sort(row.begin(), row.end());
    row.erase(std::unique(row.begin(), row.end()), row.end());
    for (std::size_t i = 0; i < row.size();) {
      // A run of neighbouring pixels (all inside the visible part).
      std::size_t j = i + 1;
      while (j < row.size() && row[j] == row[j - 1] + 1) ++j;
      if (!kuvo::host::Fill_Row(row[i], row[j - 1], y, rgb))
        for (std::size_t k = i; k < j; ++k)
          if (kuvo::host::Fill_Bit(row[k], y)) kuvo::host::Plot(row[k], y, rgb);
      i = j;
    }
  }
}

// Arc from A through M to B: the circle through the three points, drawn
// from A to B on the side of M; collinear points give the line A-B.
void pxArc3_(int x1, int y1, int x2, int y2, int x3, int y3) {
  const double ax = x1, ay = y1, mx = x2, my = y2, bx = x3, by = y3;
  const double d = 2.0 * (ax * (my - by) + mx * (by - ay) + bx * (ay - my));
  if (std::fabs(d) < 1e-9) {
    pxLine_(x1, y1, x3, y3);
    return;
  }
  const double a2 = ax * ax + ay * ay, m2 = mx * mx + my * my, b2 = bx * bx + by * by;
  const double cx = (a2 * (my - by) + m2 * (by - ay) + b2 * (ay - my)) / d;
  const double cy = (a2 * (bx - mx) + m2 * (ax - bx) + b2 * (mx - ax)) / d;
  const double rad = std::hypot(ax - cx, ay - cy);
  const double two_pi = 2.0 * M_PI;
  auto angle = [&](double x, double y) {
    double t = std::atan2(y - cy, x - cx);
    return t < 0 ? t + two_pi : t;
  };
  double ta = angle(ax, ay), tm = angle(mx, my), tb = angle(bx, by);
  // Sweep counter-clockwise from A to B; when M is not on that way, go the
  // other way round.
  auto ccw = [&](double from, double to) {
    double s = to - from;
    return s < 0 ? s + two_pi : s;
  };
  double sweep = ccw(ta, tb);
  if (ccw(ta, tm) > sweep) sweep = sweep - two_pi;
  if (rad > 1e6) {  // practically straight
    pxLine_(x1, y1, x2, y2);
    pxLine_(x2, y2, x3, y3);
    return;
  }
  const int steps = std::clamp(static_cast<int>(std::fabs(sweep) * rad), 8, 8192);
  // Each piece leaves out its last pixel, which the next piece draws, so
  // no pixel is drawn twice (exclusive or stays exact).
  int px = x1, py = y1;
  const std::uint32_t rgb = Colour_RGB(R().fg);
  for (int i = 1; i <= steps; ++i) {
    double t = ta + sweep * i / steps;
    int qx = i == steps ? x3 : static_cast<int>(std::lround(cx + rad * std::cos(t)));
    int qy = i == steps ? y3 : static_cast<int>(std::lround(cy + rad * std::sin(t)));
    if (qx != px || qy != py) {
      kuvo::host::Draw_Line(px, py, qx, qy, rgb, true);
      px = qx;
      py = qy;
    }
  }
  kuvo::host::Brush(x3, y3, rgb);
}

void pxMask_(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row) {
  if (!bits || bytes_per_row <= 0) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const std::uint32_t rgb = Colour_RGB(R().fg);
  // Only the rows and columns inside the visible part can show a pixel.
  int vx1, vy1, vx2, vy2;
  kuvo::host::Visible(vx1, vy1, vx2, vy2);
  const int row_end = std::min(y2, vy2) - y1, col_end = std::min(x2, vx2) - x1;
  for (int row = std::max(0, vy1 - y1); row <= row_end; ++row) {
    for (int col = std::max(0, vx1 - x1); col <= col_end && col < 8 * bytes_per_row; ++col) {
      unsigned char byte = bits[row * bytes_per_row + col / 8];
      if (byte & (0x80 >> (col % 8))) kuvo::host::Plot(x1 + col, y1 + row, rgb);
    }
  }
}

// ---------------------------------------------------------------------------
// Saved screen rectangles

void Save_Screen_Rectangle_(int x1, int y1, int x2, int y2) {
  auto& r = R();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  kuvo::host::Saved_Rect s{x1, y1, x2, y2, {}};
  // Only the part on the screen is kept.
  const int cx1 = std::max(x1, 0), cy1 = std::max(y1, 0);
  const int cx2 = std::min(x2, r.width - 1), cy2 = std::min(y2, r.height - 1);
  if (cx1 <= cx2 && cy1 <= cy2) {
    s.pixels.reserve(static_cast<std::size_t>(cx2 - cx1 + 1) * (cy2 - cy1 + 1));
    for (int y = cy1; y <= cy2; ++y)
      for (int x = cx1; x <= cx2; ++x)
        s.pixels.push_back(r.frame[static_cast<std::size_t>(y) * r.width + x]);
  }
  r.saved.push_back(std::move(s));
}

void Restore_Screen_Rectangle_(int x1, int y1, int x2, int y2) {
  auto& r = R();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (auto it = r.saved.rbegin(); it != r.saved.rend(); ++it) {
    if (it->x1 != x1 || it->y1 != y1 || it->x2 != x2 || it->y2 != y2) continue;
    const int cx1 = std::max(x1, 0), cy1 = std::max(y1, 0);
    const int cx2 = std::min(x2, r.width - 1), cy2 = std::min(y2, r.height - 1);
    std::size_t i = 0;
    if (cx1 <= cx2 && cy1 <= cy2 &&
        it->pixels.size() == static_cast<std::size_t>(cx2 - cx1 + 1) * (cy2 - cy1 + 1))
      for (int y = cy1; y <= cy2; ++y)
        for (int x = cx1; x <= cx2; ++x, ++i)
          r.frame[static_cast<std::size_t>(y) * r.width + x] = it->pixels[i];
    r.saved.erase(std::next(it).base());
    return;
  }
}

