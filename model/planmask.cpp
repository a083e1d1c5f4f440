/*
 * Rasters the plan of walls and columns into four 64 × 64 one-bit planes and writes them as
 * hexadecimal text to a ".msk" file. Write_Model_Plan_Mask drives the run: it finds the extent,
 * has Init_Plan_Mask fix scale and centre, draws each element and ends with Write_Plan_Mask. The
 * steps share g_mask, so drawing before Init_Plan_Mask or after Write_Plan_Mask has no effect.
 */
#include "model/planmask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "common/files/kfile.h"
#include "model/objekt.h"

namespace kuvo {
namespace {

struct Mask_State {
  std::unique_ptr<std::array<Mask_Plane, 4>> planes;
  bool not_ready = true;
  double s = 1.0;    // pixels per m
  double mx = 0.0;   // plan centre, m
  double my = 0.0;
};
// Process state: one mask of the plan the program edits, made anew when the plan changes.
Mask_State g_mask;

// The plan spans at most 28 pixels either side of the centre, so c stays within 4 to 60 and r
// within 5 to 61, which leaves room for the brush at every edge.
void To_Pixel(double x, double y, int& c, int& r) {
  // truncation toward zero
  c = static_cast<int>((x - g_mask.mx) * g_mask.s + 32.0);
  r = static_cast<int>((y - g_mask.my) * g_mask.s + 33.0);
}

// Brush of ten pixels: plane 0 holds the line, planes 6 and 2 one and two
// pixels to the lower right, plane 1 one pixel to the upper left.
void Stamp(int c, int r) {
  // r counts upward while the stored rows count downward, so r - 2 lies two pixels lower in the
  // picture.
  Set_Mask_Pixel(c + 2, r - 2, MASK_PLANE_2);
  Set_Mask_Pixel(c + 2, r - 1, MASK_PLANE_2);
  Set_Mask_Pixel(c + 1, r - 2, MASK_PLANE_2);
  Set_Mask_Pixel(c + 1, r - 1, MASK_PLANE_6);
  Set_Mask_Pixel(c + 1, r, MASK_PLANE_6);
  Set_Mask_Pixel(c, r - 1, MASK_PLANE_6);
  Set_Mask_Pixel(c - 1, r + 1, MASK_PLANE_1);
  Set_Mask_Pixel(c - 1, r, MASK_PLANE_1);
  Set_Mask_Pixel(c, r + 1, MASK_PLANE_1);
  Set_Mask_Pixel(c, r, MASK_PLANE_0);
}

}  // namespace

int Init_Plan_Mask(double xmin, double xmax, double y1, double y2) {
  double w = xmax - xmin;
  double h = y2 - y1;
  // A plan without width or height, such as walls in one line, would otherwise divide by zero
  // below.
  if (w < 0.001) w = 0.001;
  if (h < 0.001) h = 0.001;
  g_mask.not_ready = true;
  g_mask.planes.reset(new (std::nothrow) std::array<Mask_Plane, 4>());
  if (!g_mask.planes) return 0;
  for (auto& p : *g_mask.planes) p.fill(0);
  // The smaller scale serves both axes and keeps the proportions: 10 m × 5 m gives min(5.6, 11.2)
  // = 5.6, thus 56 × 28 pixels.
  g_mask.s = std::min(56.0 / w, 56.0 / h);  // the plan fills at most 56 × 56 pixels
  g_mask.mx = (xmin + xmax) / 2.0;
  g_mask.my = (y1 + y2) / 2.0;
  g_mask.not_ready = false;
  return 1;
}

void Set_Mask_Pixel(int column, int row_value, int plane) {
  if (g_mask.not_ready || !g_mask.planes || plane < 0 || plane > 3) return;
  // Row 0 is the top one, and bit 15 of a word is its leftmost pixel. Column 32 with row_value 33
  // gives row 31, word 126, bit 15.
  const int row = 64 - row_value;
  if (row < 0 || row > 63 || column < 0 || column > 63) return;
  (*g_mask.planes)[static_cast<std::size_t>(plane)][static_cast<std::size_t>(row * 4 + column / 16)] |=
      static_cast<uint16_t>(1u << (15 - column % 16));
}

void Draw_Mask_Segment(double xa, double ya, double xb, double yb) {
  if (g_mask.not_ready) return;
  int c1, r1, c2, r2;
  To_Pixel(xa, ya, c1, r1);
  To_Pixel(xb, yb, c2, r2);
  const int dc = c2 - c1, dr = r2 - r1;
  const int adc = std::abs(dc), adr = std::abs(dr);
  const int n = std::max(adc, adr);
  int ec = 0, er = 0;
  int c = c1, r = r1;
  Stamp(c, r);
  // Integer line stepping: the longer axis only fills its sum in the first pass, then moves in
  // each of the n others. For dc = 4, dr = 2 the row moves at i = 2 and i = 4, ending exactly on
  // the second point. Equal points leave the single stamp above.
  for (int i = 0; i <= n; ++i) {
    ec += adc;
    er += adr;
    bool stepped = false;
    if (ec > n) {
      ec -= n;
      c += dc > 0 ? 1 : -1;
      stepped = true;
    }
    if (er > n) {
      er -= n;
      r += dr > 0 ? 1 : -1;
      stepped = true;
    }
    if (stepped) Stamp(c, r);
  }
}

// The pointer holds only until the next Init_Plan_Mask or Write_Plan_Mask, which replace or free
// the planes.
const Mask_Plane* Get_Mask_Plane(int plane) {
  if (g_mask.not_ready || !g_mask.planes || plane < 0 || plane > 3) return nullptr;
  return &(*g_mask.planes)[static_cast<std::size_t>(plane)];
}

double Get_Mask_Scale() { return g_mask.s; }

std::string Format_Plan_Mask() {
  std::string out;
  if (g_mask.not_ready || !g_mask.planes) return out;
  static const char* const kLabels[4] = {"2\n", "\n6\n", "\n1\n", "\n0\n"};
  char buf[16];
  for (int p = 0; p < 4; ++p) {
    out += kLabels[p];
    for (uint16_t w : (*g_mask.planes)[static_cast<std::size_t>(p)]) {
      // Bytes exchanged: read as little-endian bytes the number is the row
      // in the left-to-right order of monochrome bitmaps.
      const unsigned v = static_cast<unsigned>(((w & 0xFFu) << 8) | (w >> 8));
      std::snprintf(buf, sizeof buf, "%x ", v);
      out += buf;
    }
  }
  return out;
}

bool Write_Plan_Mask(const std::string& component_path) {
  bool ok = false;
  if (!g_mask.not_ready && g_mask.planes) {
    FILE* f = KFile_Open(component_path + ".msk", "w");
    if (f != nullptr) {
      const std::string text = Format_Plan_Mask();
      const bool written = std::fputs(text.c_str(), f) >= 0;
      // fclose stands first so that the file is closed even after a failed write; buffered output
      // may also fail only here.
      ok = (std::fclose(f) == 0) && written;
    }
  }
  // The planes are freed whether or not the file was written, so another attempt needs a new
  // Init_Plan_Mask and drawing.
  g_mask.planes.reset();
  g_mask.not_ready = true;
  return ok;
}

void Write_Model_Plan_Mask(const std::string& component_path) {
  const Objekt_Liste& list = Objekt_List();
  if (list.Anzahl <= 2 || list.Kopf == nullptr) return;
  double xmin = list.Kopf->xa, xmax = list.Kopf->xa;
  double ymin = list.Kopf->ya, ymax = list.Kopf->ya;
  for (const Objekt* o = list.Kopf; o != nullptr; o = o->next) {
    xmin = std::min(xmin, o->xa);
    xmax = std::max(xmax, o->xa);
    ymin = std::min(ymin, o->ya);
    ymax = std::max(ymax, o->ya);
    // A column counts with its first point alone; its xe and ye must not widen the extent.
    if (o->Eigenschaften.Stuetze == 0) {
      xmin = std::min(xmin, o->xe);
      xmax = std::max(xmax, o->xe);
      ymin = std::min(ymin, o->ye);
      ymax = std::max(ymax, o->ye);
    }
  }
  // y is negated here and in the drawing below, so the bounds swap: -ymax is the lower one.
  if (Init_Plan_Mask(xmin, xmax, -ymax, -ymin) != 1) return;
  for (const Objekt* o = list.Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze == 0)
      Draw_Mask_Segment(o->xa, -o->ya, o->xe, -o->ye);
    else
      Draw_Mask_Segment(o->xa, -o->ya, o->xa, -o->ya);
  }
  Write_Plan_Mask(component_path);
}

}  // namespace kuvo
