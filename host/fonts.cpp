// Raster fonts with fixed metrics.
//
// Every font is a character cell font: each character advances by the
// font's cell width, so the width of a text is its number of characters
// times the cell width, on every machine. The glyph shapes come from
// DejaVu Sans Mono (Debian package fonts-dejavu-core) rendered by FreeType
// as one-bit bitmaps (no grey levels, so pictures are the same pixel for
// pixel); without the font file every character is drawn as a small box and
// the metrics stay the same.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <set>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/fonts.h"
#include "host/font_symbols.h"
#include "host/layout_check.h"
#include "host/raster.h"
#include "host/shortened_texts.h"
#include "host/text_limits.h"
#include "host/transcript.h"
#include "host/velkwin.h"

// The current font's metrics, read by the whole program (host/velkwin.h):
// process state like the one current font they describe.
// Line height of the current font.
int _RFONT_HEIGHT = 14;
// Cell width of the current font.
int _RFONT_WIDTH = 7;
// Advance of a blank in the current font.
int _RFONT_SPACE = 7;

namespace kuvo::host {
namespace {

struct Font_Metrics {
  int number;     // host font number (style bits removed)
  int pixel_size; // em size in pixels for the renderer
  int cell_width;
  int height;     // line height
  int ascent;     // base line below the top of the line
};

// The raster fonts. 0x1000 is the normal font of sheets and areas.
constexpr Font_Metrics kFonts[] = {
    {0x1000, 12, 7, 14, 11},   // normal
    {0x1001, 10, 6, 12, 9},    // small (labels)
    {0x1002, 12, 7, 14, 11},   // status line
    {0x1003, 10, 6, 14, 11},   // medium (the narrow text font of the exchange pages)
    {0x1004, 16, 10, 19, 15},  // large
    {0x1005, 10, 6, 12, 9},    // small
    {0x1006, 9, 6, 11, 8},     // index
};

const Font_Metrics& Metrics(int font) {
  const int number = font & 0xFFFF;
  for (const auto& m : kFonts)
    if (m.number == number) return m;
  return kFonts[0];
}

struct Glyph {
  int width = 0, rows = 0, left = 0, top = 0, pitch = 0;
  std::vector<unsigned char> bits;  // one bit a pixel, most significant left
  bool box = false;                 // no glyph: draw a box
};

// The tool tip of a shortened text on the screen.
struct Tip {
  bool shown = false;
  std::string text;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<std::uint32_t> under, drawn;  // the frame below it, the tip itself
};

struct Font_State {
  bool init = false;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int current = 0x1000;
  std::vector<int> stack;
  std::map<std::pair<int, char32_t>, Glyph> cache;
  // The lines "Text gekürzt" / "Text abgeschnitten" written so far (each
  // once a run).
  std::set<std::string> reported;
  Tip tip;
};

Font_State& F() {
  // Process state: the font library and the one current font.
  static Font_State state;
  return state;
}

void Apply_Metrics() {
  const Font_Metrics& m = Metrics(F().current);
  _RFONT_HEIGHT = m.height;
  _RFONT_WIDTH = m.cell_width;
  _RFONT_SPACE = m.cell_width;
}

void Open_Face() {
  Font_State& f = F();
  if (f.init) return;
  f.init = true;
  if (FT_Init_FreeType(&f.library) != 0) return;
  const char* candidates[] = {std::getenv("KUVO_FONT_FILE"),
                              "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"};
  for (const char* path : candidates) {
    if (path && *path && FT_New_Face(f.library, path, 0, &f.face) == 0) return;
  }
  f.face = nullptr;
}

// Bold text is drawn twice, one pixel apart. In a 7-pixel cell the "m" of
// the monospaced face has its three stems one pixel apart, so the second
// copy fills the gaps and the letter becomes a block. The "m" is therefore
// spread over the whole cell (stems at 0, 3 and 6), which keeps it readable
// in both weights.
void Widen_Narrow_Stems(Glyph& g, const Font_Metrics& m, char32_t cp) {
  if (cp != U'm' || g.box || g.width != 5 || m.cell_width < 7) return;
  auto set = [&g](int y, int x) {
    return (g.bits[static_cast<std::size_t>(y) * g.pitch] & (0x80 >> x)) != 0;
  };
  std::vector<unsigned char> bits(static_cast<std::size_t>(g.rows), 0);
  for (int y = 0; y < g.rows; ++y)
    for (int x = 0; x < 7; ++x) {
      // Columns 0, 3, 6 take the stems 0, 2, 4; the columns between them are
      // set only where the arch joins the two stems (source columns set
      // from one stem to the next).
      const int left = x / 3 * 2;
      const bool on = x % 3 == 0 ? set(y, left) : set(y, left) && set(y, left + 1) && set(y, left + 2);
      if (on) bits[static_cast<std::size_t>(y)] |= static_cast<unsigned char>(0x80 >> x);
    }
  g.bits = std::move(bits);
  g.pitch = 1;
  g.width = 7;
  g.left = 0;
}

const Glyph& Get_Glyph(int font, char32_t cp) {
  Font_State& f = F();
  const Font_Metrics& m = Metrics(font);
  auto key = std::make_pair(m.number, cp);
  auto it = f.cache.find(key);
  if (it != f.cache.end()) return it->second;
  Open_Face();
  Glyph g;
  FT_UInt index = f.face ? FT_Get_Char_Index(f.face, cp) : 0;
  if (index == 0) {
    g.box = cp != U' ';
  } else if (FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(m.pixel_size)) == 0 &&
             FT_Load_Glyph(f.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0 &&
             f.face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
    const FT_Bitmap& bm = f.face->glyph->bitmap;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.left = f.face->glyph->bitmap_left;
    g.top = f.face->glyph->bitmap_top;
    g.pitch = (g.width + 7) / 8;
    g.bits.assign(static_cast<std::size_t>(g.pitch) * g.rows, 0);
    for (int y = 0; y < g.rows; ++y)
      for (int b = 0; b < g.pitch; ++b)
        g.bits[static_cast<std::size_t>(y) * g.pitch + b] =
            bm.buffer[static_cast<std::ptrdiff_t>(y) * bm.pitch + b];
  } else {
    g.box = true;
  }
  Widen_Narrow_Stems(g, m, cp);
  return f.cache.emplace(key, std::move(g)).first->second;
}

}  // namespace

char32_t Next_Code_Point(const std::string& s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (n < 0 || i + n >= s.size() + (n == 0 ? 1 : 0)) {
    ++i;
    return n == 0 ? c : 0xFFFD;
  }
  char32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k <= n; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = cp << 6 | (cc & 0x3F);
  }
  i += static_cast<std::size_t>(n) + 1;
  return cp;
}

int Current_Font() { return F().current; }

void Font_Line_Box(int font, int* above, int* below) {
  const Font_Metrics& m = Metrics(font);
  if (above) *above = m.ascent;
  if (below) *below = m.height - m.ascent;
}

int Text_Width(const std::string& utf8) { return kuvo::Text_Characters(utf8) * Metrics(F().current).cell_width; }

bool Ink_Wider_Than(const std::string& utf8, int font, int room) {
  const std::size_t last = utf8.find_last_not_of(' ');
  if (last == std::string::npos) return false;
  const Font_Metrics& m = Metrics(font);
  return kuvo::Text_Characters(utf8.substr(0, last + 1)) * m.cell_width - m.cell_width / 3 > room;
}

void Report_Once(const std::string& line) {
  if (F().reported.insert(line).second) Transcript_Line(line);
}

// A text that begins inside the viewport (the area it is drawn into) but
// would run over its right edge is shortened to what the area holds,
// ending in "…"; the whole text stays the tool tip of its place
// (Host_Shortened_Text_At), and the headless host notes it in the
// transcript. A text too long even for that is cut, and the transcript says
// so: a script run shows every text a page cannot hold. Texts wholly
// outside the viewport (scrolled away) and texts drawn without an area
// (the viewport is the whole screen) are left alone.
std::string Fit_To_Viewport(int x, int baseline, const std::string& utf8, int font) {
  const Font_Metrics& m = Metrics(font);
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  const int top = baseline - m.ascent + 2, bottom = baseline + m.height - m.ascent;
  // What is drawn over a shortened text replaces it.
  Forget_Shortened_Texts_Overlapping(x, top, x + Text_Width(utf8), bottom);
  if (vx2 <= vx1 || vy2 <= vy1 || (vx1 <= 0 && vx2 >= _NPIXEL_X - 1)) return utf8;
  if (x < vx1 || x > vx2 || baseline > vy2 || top < vy1) return utf8;
  const std::size_t end = utf8.find_last_not_of(' ');
  if (end == std::string::npos) return utf8;
  const std::string ink_text = utf8.substr(0, end + 1);
  // The text is cut only when its ink would reach beyond the edge.
  const int room = vx2 + 1 - x;
  if (!Ink_Wider_Than(ink_text, font, room)) return utf8;
  // Characters that fit together with the ellipsis.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < ink_text.size();) {
    starts.push_back(i);
    Next_Code_Point(ink_text, i);
  }
  // The ellipsis may end in the blank third of its cell like any last
  // character (so that bold text, drawn twice a pixel apart, is shortened
  // alike both times).
  const int cells = (room + m.cell_width / 3) / m.cell_width - 1;
  char where[64];
  std::snprintf(where, sizeof where, " (Fläche x %d…%d, y %d)", vx1, vx2, baseline);
  if (cells < 2) {
    Report_Once("Text abgeschnitten: „" + utf8 + "“" + where);
    return utf8;
  }
  std::string shown = ink_text.substr(0, starts[static_cast<std::size_t>(cells)]);
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  shown += "…";
  Note_Shortened_Text(x, top, x + Text_Width(shown), bottom, ink_text);
  Report_Once("Text gekürzt: „" + ink_text + "“ als „" + shown + "“" + where);
  return shown;
}

// Draws the glyphs of a text with `put` for every pixel.
void Draw_Glyphs(int font, int x, int baseline, const std::string& text, std::uint32_t rgb,
                 void (*put)(int, int, std::uint32_t)) {
  const Font_Metrics& m = Metrics(font);
  int cx = x;
  char32_t previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t raw = Next_Code_Point(text, i);
    char32_t cp = kuvo::Host_Font_Symbol_After(previous, raw);
    previous = raw;
    const Glyph& g = Get_Glyph(font, cp);
    if (g.box) {
      // A character without glyph: a box in its cell.
      int x1 = cx + 1, x2 = cx + m.cell_width - 2, y1 = baseline - m.ascent + 3, y2 = baseline;
      for (int xx = x1; xx <= x2; ++xx) {
        put(xx, y1, rgb);
        put(xx, y2, rgb);
      }
      for (int yy = y1 + 1; yy < y2; ++yy) {
        put(x1, yy, rgb);
        put(x2, yy, rgb);
      }
    } else {
      for (int yy = 0; yy < g.rows; ++yy)
        for (int xx = 0; xx < g.width; ++xx)
          if (g.bits[static_cast<std::size_t>(yy) * g.pitch + xx / 8] & (0x80 >> (xx % 8)))
            put(cx + g.left + xx, baseline - g.top + yy, rgb);
    }
    cx += m.cell_width;
  }
}

void Draw_Text(int x, int baseline, const std::string& utf8, std::uint32_t rgb) {
  const int font = F().current;
  Draw_Glyphs(font, x, baseline, Fit_To_Viewport(x, baseline, utf8, font), rgb, Put_Pixel);
}

namespace {

// Takes the tip away: its pixels get back what stood below them, except
// where the program has drawn since.
void Hide_Tip() {
  Tip& t = F().tip;
  if (!t.shown) return;
  std::size_t i = 0;
  for (int y = t.y1; y <= t.y2; ++y)
    for (int x = t.x1; x <= t.x2; ++x, ++i)
      if (static_cast<std::uint32_t>(Frame_Pixel(x, y)) == t.drawn[i]) Set_Frame_Pixel(x, y, t.under[i]);
  t.shown = false;
  t.text.clear();
}

}  // namespace

void Short_Text_Tip(int mouse_x, int mouse_y) {
  const char* text = Shortened_Text_At(mouse_x, mouse_y);
  Tip& t = F().tip;
  if (text != nullptr && t.shown && t.text == text) return;
  Hide_Tip();
  if (text == nullptr) return;
  // A pale yellow box below right of the mouse, kept on the screen.
  const Font_Metrics& m = Metrics(0x1000);
  const std::string full = text;
  const int w = kuvo::Text_Characters(full) * m.cell_width + 8, h = m.height + 4;
  t.x1 = std::max(0, std::min(mouse_x + 10, _NPIXEL_X - w - 1));
  t.y1 = std::max(0, std::min(mouse_y + 18, _NPIXEL_Y - h - 1));
  t.x2 = t.x1 + w;
  t.y2 = t.y1 + h;
  t.under.clear();
  for (int y = t.y1; y <= t.y2; ++y)
    for (int x = t.x1; x <= t.x2; ++x) {
      t.under.push_back(static_cast<std::uint32_t>(Frame_Pixel(x, y)));
      const bool frame = x == t.x1 || x == t.x2 || y == t.y1 || y == t.y2;
      Set_Frame_Pixel(x, y, frame ? 0x000000u : 0xFFFFE1u);
    }
  Draw_Glyphs(0x1000, t.x1 + 4, t.y1 + 2 + m.ascent, full, 0x000000u, Set_Frame_Pixel);
  t.drawn.clear();
  for (int y = t.y1; y <= t.y2; ++y)
    for (int x = t.x1; x <= t.x2; ++x) t.drawn.push_back(static_cast<std::uint32_t>(Frame_Pixel(x, y)));
  t.shown = true;
  t.text = full;
  Transcript_Line("TOOLTIP " + full);
}

void Reset_Fonts() {
  F().tip = Tip{};
  Forget_All_Shortened_Texts();
  F().reported.clear();
  F().current = 0x1000;
  F().stack.clear();
  Apply_Metrics();
}

}  // namespace kuvo::host


using kuvo::host::F;

void Init_RFont_() {
  kuvo::host::Open_Face();
  kuvo::host::Reset_Fonts();
}

void Pop_RFont_(int font) {
  F().stack.push_back(F().current);
  F().current = kuvo::host::Metrics(font).number;
  kuvo::host::Apply_Metrics();
}

void Push_RFont_() {
  if (F().stack.empty()) return;
  F().current = F().stack.back();
  F().stack.pop_back();
  kuvo::host::Apply_Metrics();
}

void Set_RFont_(int font) {
  F().current = kuvo::host::Metrics(font).number;
  kuvo::host::Apply_Metrics();
}

void pxSFnt_(int font) { Set_RFont_(font); }

static std::string Text_Part(const char* text, int length) {
  if (!text) return {};
  if (length < 0) return std::string(text);
  return std::string(text, strnlen(text, static_cast<std::size_t>(length)));
}

void pxText_(int x, int y, const char* text, int length) {
  kuvo::host::Draw_Text(x, y, Text_Part(text, length),
                        kuvo::host::Colour_RGB(kuvo::host::Foreground()));
}

const char* pxQShortText_(int x, int y) { return kuvo::host::Shortened_Text_At(x, y); }

int pxQTxX_(const char* text, int length) {
  return kuvo::host::Text_Width(Text_Part(text, length));
}

void pxBTxt_(int x, int y, int w, const char* text, int length, int align) {
  const std::string s = Text_Part(text, length);
  const int tw = kuvo::host::Text_Width(s);
  int tx = x;
  if (align & 0x2) tx = x + w - tw;
  if (align & 0x4) tx = x + (w - tw) / 2;
  int ty = y;
  if (align & 0x40) {
    const auto& m = kuvo::host::Metrics(kuvo::host::Current_Font());
    ty = y + m.ascent - m.height / 2;
  }
  kuvo::host::Draw_Text(tx, ty, s, kuvo::host::Colour_RGB(kuvo::host::Foreground()));
}
