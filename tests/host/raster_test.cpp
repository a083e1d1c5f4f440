// Raster graphics, bitmaps and fonts, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Frame_Pixel;
using kuvo::host::Reset_Host;

constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0xFF0000;

std::vector<int> Snapshot(int w, int h) {
  std::vector<int> p;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.push_back(Frame_Pixel(x, y));
  return p;
}

void Clear_White() {
  pxBgc_(Nearest_RGB_Color_(255, 255, 255));
  pxCls_();
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
}

TEST(Raster, ColoursByNearestRgb) {
  Reset_Host(64, 64);
  struct Case {
    int r, g, b, index;
  } cases[] = {
      {0, 0, 0, 0},         // black: the first colour
      {255, 255, 255, 15},  // white: standard colour 15 before cube 231
      {255, 0, 0, 196},     // pure red is in the cube (5, 0, 0): 16 + 180
      {128, 128, 128, 244}, // grey ramp 8 + 10 * 12 = 128: 232 + 12
      {250, 0, 5, 196},     // nearest to pure red
  };
  for (const auto& c : cases) EXPECT_EQ(Nearest_Color_Index_(c.r, c.g, c.b), c.index);
  int r, g, b;
  pxQCR_(Nearest_RGB_Color_(255, 251, 240), &r, &g, &b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 251);
  EXPECT_EQ(b, 240);
  pxQCR_(_RED_CI, &r, &g, &b);
  EXPECT_EQ(r, 0xAA);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);
}

TEST(Raster, ViewportClipsEveryPrimitive) {
  Reset_Host(40, 40);
  Clear_White();
  pxView_(10, 10, 20, 20);
  pxFgc_(Nearest_RGB_Color_(255, 0, 0));
  pxRect_(0, 0, 39, 39);
  struct Case {
    int x, y, colour;
  } cases[] = {
      {9, 9, kWhite}, {10, 10, kRed}, {20, 20, kRed}, {21, 20, kWhite},
      {15, 9, kWhite}, {15, 21, kWhite}, {10, 20, kRed}, {20, 10, kRed},
  };
  for (const auto& c : cases) EXPECT_EQ(Frame_Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  // A line through the viewport keeps to it as well.
  pxFgc_(Nearest_RGB_Color_(0, 0, 255));
  pxLine_(0, 30, 39, 30);  // below the viewport: nothing
  pxLine_(0, 15, 39, 15);
  EXPECT_EQ(Frame_Pixel(5, 30), kWhite);
  EXPECT_EQ(Frame_Pixel(9, 15), kWhite);
  EXPECT_EQ(Frame_Pixel(10, 15), 0x0000FF);
  EXPECT_EQ(Frame_Pixel(21, 15), kWhite);
  int x1, y1, x2, y2;
  pxQVwp_(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 10);
  EXPECT_EQ(y2, 20);
}

TEST(Raster, ExclusiveOrTwiceRestoresTheScreen) {
  Reset_Host(60, 60);
  Clear_White();
  // A picture under the rubber band: coloured stripes.
  for (int i = 0; i < 6; ++i) {
    pxFgc_(16 + 37 * i);
    pxRect_(0, 10 * i, 59, 10 * i + 9);
  }
  const std::vector<int> before = Snapshot(60, 60);
  pxSBop_(3);
  pxFgc_(99);
  for (int pass = 0; pass < 2; ++pass) {
    pxLine_(5, 5, 50, 40);
    pxRect_(20, 20, 30, 30);
    const int quad[] = {2, 2, 40, 8, 35, 50, 5, 30};
    pxFill_(4, quad);
    pxArc3_(10, 30, 30, 10, 50, 30);
    if (pass == 0) {
      EXPECT_NE(Snapshot(60, 60), before);
    }
  }
  pxSBop_(0);
  EXPECT_EQ(Snapshot(60, 60), before);
}

TEST(Raster, LinePatternAndWidth) {
  Reset_Host(40, 40);
  Clear_White();
  pxFgc_(_BLACK_CI);
  pxSULn_(0xAAAAAAAAu);  // every other pixel, starting with the first
  pxLine_(0, 5, 9, 5);
  for (int x = 0; x <= 9; ++x) EXPECT_EQ(Frame_Pixel(x, 5), x % 2 == 0 ? 0 : kWhite) << x;
  pxSLn_(0);  // back to solid
  pxLine_(0, 7, 9, 7);
  for (int x = 0; x <= 9; ++x) EXPECT_EQ(Frame_Pixel(x, 7), 0) << x;
  EXPECT_EQ(Frame_Pixel(10, 7), kWhite);
  pxSLn_(3);  // three pixels wide: rows 19, 20, 21
  pxLine_(5, 20, 15, 20);
  EXPECT_EQ(Frame_Pixel(10, 18), kWhite);
  EXPECT_EQ(Frame_Pixel(10, 19), 0);
  EXPECT_EQ(Frame_Pixel(10, 21), 0);
  EXPECT_EQ(Frame_Pixel(10, 22), kWhite);
}

TEST(Raster, DiagonalLineHitsEveryStep) {
  Reset_Host(20, 20);
  Clear_White();
  pxFgc_(_BLACK_CI);
  pxLine_(2, 2, 8, 8);
  for (int i = 2; i <= 8; ++i) EXPECT_EQ(Frame_Pixel(i, i), 0) << i;
  EXPECT_EQ(Frame_Pixel(3, 2), kWhite);
  EXPECT_EQ(Frame_Pixel(9, 9), kWhite);
}

TEST(Raster, FilledPolygonsIncludeTheirEdges) {
  Reset_Host(20, 20);
  Clear_White();
  pxFgc_(_BLACK_CI);
  const int square[] = {2, 2, 6, 2, 6, 6, 2, 6};
  pxFill_(4, square);
  const int triangle[] = {10, 10, 18, 10, 10, 18};
  pxFill_(3, triangle);
  struct Case {
    int x, y;
    bool set;
  } cases[] = {
      {2, 2, true},   {6, 6, true},   {4, 4, true},   {7, 4, false}, {1, 4, false},
      {4, 7, false},  {11, 11, true}, {10, 18, true}, {14, 14, true}, {15, 15, false},
      {17, 17, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Frame_Pixel(c.x, c.y), c.set ? 0 : kWhite) << c.x << "," << c.y;
}

TEST(Raster, HatchedRectangleUsesTheFillPattern) {
  Reset_Host(20, 20);
  Clear_White();
  // Diagonal hatch of the plan: rows 0x8888, 0x4444, 0x2222, 0x1111 ...
  std::uint32_t rows[16];
  for (int i = 0; i < 16; ++i) rows[i] = 0x8888u >> (i % 4);
  pxSUFA_(rows);
  pxFgc_(_BLACK_CI);
  pxRect_(0, 0, 7, 3);
  pxSFA_(0);
  // Row y has pixels at x = y, y + 4 (mod 4).
  for (int y = 0; y <= 3; ++y)
    for (int x = 0; x <= 7; ++x)
      EXPECT_EQ(Frame_Pixel(x, y), (x % 4) == y ? 0 : kWhite) << x << "," << y;
  pxRect_(0, 10, 3, 10);  // solid again
  for (int x = 0; x <= 3; ++x) EXPECT_EQ(Frame_Pixel(x, 10), 0);
}

// Filled rectangles and polygons set whole rows at once where the colour is
// plain; the picture must be the one that setting every pixel on its own
// gives. The same table of shapes is drawn both ways over a striped
// background (so that exclusive or shows) and compared pixel by pixel: in
// a palette colour and in an RGB colour, in a viewport that cuts the shapes
// and on the whole screen, plain, hatched and exclusive or.
TEST(Raster, RowFillSetsTheSamePixelsAsSinglePixels) {
  constexpr int W = 64, H = 48;
  std::uint32_t hatch[16];
  for (int i = 0; i < 16; ++i) hatch[i] = 0xF0F0u >> (i % 8);
  const int colours[] = {99, Nearest_RGB_Color_(12, 200, 77)};
  struct Viewport {
    int x1, y1, x2, y2;
  } viewports[] = {{0, 0, W - 1, H - 1}, {9, 7, 40, 33}, {-20, -20, 200, 200}};
  auto draw = [&](int colour, const Viewport& v, int mode) {
    Clear_White();
    for (int i = 0; i < 8; ++i) {  // stripes under the shapes
      pxFgc_(16 + 29 * i);
      pxRect_(0, 6 * i, W - 1, 6 * i + 5);
    }
    pxView_(v.x1, v.y1, v.x2, v.y2);
    if (mode == 1) pxSUFA_(hatch);
    if (mode == 2) pxSBop_(3);
    pxFgc_(colour);
    pxRect_(2, 3, 20, 12);          // inside
    pxRect_(30, 40, 5, 30);         // corners in the other order
    pxRect_(-15, 20, 12, 25);       // beyond the left edge of the screen
    pxRect_(50, -4, 90, 6);         // beyond the top and right edges
    pxRect_(33, 17, 33, 17);        // one pixel
    pxRect_(100, 100, 120, 120);    // off the screen
    const int quad[] = {25, 2, 60, 10, 52, 44, 20, 36};
    pxFill_(4, quad);                // cut by the viewport
    const int tri[] = {-10, 45, 30, 20, 70, 47};
    pxFill_(3, tri);                 // beyond the screen on both sides
    const int sliver[] = {3, 40, 40, 41, 40, 42, 3, 41};
    pxFill_(4, sliver);              // two rows thin
    const int bow[] = {5, 15, 25, 30, 25, 15, 5, 30};
    pxFill_(4, bow);                 // crossing edges: two runs per row
    pxSBop_(0);
    pxSFA_(0);
    pxView_(0, 0, W - 1, H - 1);
    return Snapshot(W, H);
  };
  Reset_Host(W, H);
  for (int colour : colours)
    for (const Viewport& v : viewports)
      for (int mode = 0; mode < 3; ++mode) {
        kuvo::host::Set_Row_Fill(true);
        const std::vector<int> rows = draw(colour, v, mode);
        kuvo::host::Set_Row_Fill(false);
        const std::vector<int> pixels = draw(colour, v, mode);
        kuvo::host::Set_Row_Fill(true);
        EXPECT_EQ(rows, pixels) << "colour " << colour << ", viewport " << v.x1 << "," << v.y1
                                << ", mode " << mode;
      }
}

TEST(Raster, MaskDrawsSetBitsOnly) {
  Reset_Host(20, 20);
  Clear_White();
  // The single-point mark of the slab openings: 10001, 01110, 01010, 01110,
  // 10001, most significant bit left.
  const unsigned char bits[] = {0x88, 0x70, 0x50, 0x70, 0x88};
  pxFgc_(_BLACK_CI);
  pxMask_(3, 3, 7, 7, bits, 1);
  const char* rows[] = {"10001", "01110", "01010", "01110", "10001"};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(Frame_Pixel(3 + x, 3 + y), rows[y][x] == '1' ? 0 : kWhite) << x << "," << y;
  EXPECT_EQ(Frame_Pixel(8, 3), kWhite);
}

TEST(Raster, ArcThroughThreePoints) {
  Reset_Host(60, 60);
  Clear_White();
  pxFgc_(_BLACK_CI);
  // Half circle about (30, 30) with radius 10, through the top point.
  pxArc3_(20, 30, 30, 20, 40, 30);
  EXPECT_EQ(Frame_Pixel(20, 30), 0);
  EXPECT_EQ(Frame_Pixel(30, 20), 0);
  EXPECT_EQ(Frame_Pixel(40, 30), 0);
  EXPECT_EQ(Frame_Pixel(30, 40), kWhite);  // the lower half is not drawn
  EXPECT_EQ(Frame_Pixel(30, 30), kWhite);
  // 45 degrees: (30 + 7.07, 30 - 7.07) rounds to (37, 23).
  EXPECT_EQ(Frame_Pixel(37, 23), 0);
}

// A plan zoomed far in gives coordinates far outside the screen: they are
// cut to the screen instead of being stepped through pixel by pixel.
TEST(Raster, HugeCoordinatesAreCutToTheScreen) {
  Reset_Host(40, 40);
  Clear_White();
  pxFgc_(_BLACK_CI);
  pxLine_(-1000000, 10, 1000000, 10);
  pxLine_(-100000000, -100000000, 100000000, 100000000);
  EXPECT_EQ(Frame_Pixel(0, 10), 0);
  EXPECT_EQ(Frame_Pixel(39, 10), 0);
  EXPECT_EQ(Frame_Pixel(5, 5), 0);
  EXPECT_EQ(Frame_Pixel(30, 30), 0);
  EXPECT_EQ(Frame_Pixel(30, 29), kWhite);
  const int triangle[] = {-2000000000, 20, 2000000000, 20, 0, 2000000000};
  pxFill_(3, triangle);
  EXPECT_EQ(Frame_Pixel(0, 39), 0);
  EXPECT_EQ(Frame_Pixel(39, 25), 0);
  EXPECT_EQ(Frame_Pixel(20, 19), kWhite);
  pxFgc_(_RED_CI);
  pxRect_(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(Frame_Pixel(0, 0), 0xAA0000);
  EXPECT_EQ(Frame_Pixel(39, 39), 0xAA0000);
  pxArc3_(0, 0, 1, 0, 2, 1);  // nearly straight: a huge radius
  Save_Screen_Rectangle_(-2000000000, -2000000000, 2000000000, 2000000000);
  pxFgc_(_BLACK_CI);
  pxRect_(0, 0, 39, 39);
  Restore_Screen_Rectangle_(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(Frame_Pixel(20, 20), 0xAA0000);
  pxDrawTransparentDIB_("fehlt.bmp", -5, -5, 2000000000, 2000000000, 201, -1, -1, -1, -1);
}

// The seam of a window back end: the frame buffer is handed over when the
// program flushes and when it waits.
TEST(Raster, FramePresenterGetsTheFrameBuffer) {
  static int calls = 0, width = 0, height = 0, pixel = 0;
  calls = 0;
  Reset_Host(30, 20);
  Clear_White();
  pxFgc_(_BLACK_CI);
  pxRect_(0, 0, 0, 0);
  kuvo::host::Set_Frame_Presenter([](const std::uint32_t* p, int w, int h) {
    ++calls;
    width = w;
    height = h;
    pixel = static_cast<int>(p[0]);
  });
  pxFlsh_();
  kuvo::host::Set_Frame_Presenter(nullptr);
  pxFlsh_();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(height, 20);
  EXPECT_EQ(pixel, 0);
}

TEST(Raster, SavedRectangleComesBack) {
  Reset_Host(30, 30);
  Clear_White();
  pxFgc_(_BLACK_CI);
  pxRect_(0, 0, 29, 14);
  const std::vector<int> before = Snapshot(30, 30);
  Save_Screen_Rectangle_(5, 5, 20, 20);
  pxFgc_(_RED_CI);
  pxRect_(0, 0, 29, 29);
  Restore_Screen_Rectangle_(5, 5, 20, 20);
  EXPECT_EQ(Frame_Pixel(5, 5), 0);
  EXPECT_EQ(Frame_Pixel(20, 20), kWhite);
  EXPECT_EQ(Frame_Pixel(4, 4), 0xAA0000);  // outside the saved rectangle
}

// A 4 x 2 BMP of 24 bits: top row red, grey, grey, blue; bottom row grey,
// green, green, grey. Grey (192, 192, 192) is the transparent colour.
std::string Write_Test_BMP(const std::string& name) {
  const std::string path = std::string(KUVO_BINARY_DIR) + "/" + name;
  const unsigned char red[3] = {0, 0, 255}, grey[3] = {192, 192, 192}, blue[3] = {255, 0, 0},
                      green[3] = {0, 255, 0};
  std::vector<unsigned char> d(54, 0);
  const int stride = 12;  // 4 pixels x 3 bytes, already a multiple of 4
  const int size = 54 + stride * 2;
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  d[0] = 'B';
  d[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, 4);
  put32(22, 2);
  d[26] = 1;
  d[28] = 24;
  // Rows bottom-up.
  const unsigned char* bottom[4] = {grey, green, green, grey};
  const unsigned char* top[4] = {red, grey, grey, blue};
  for (auto row : {bottom, top})
    for (int x = 0; x < 4; ++x) d.insert(d.end(), row[x], row[x] + 3);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(d.data(), 1, d.size(), f);
  std::fclose(f);
  return path;
}

TEST(Raster, TransparentBitmapLeavesTheBackground) {
  Reset_Host(40, 40);
  pxBgc_(Nearest_RGB_Color_(255, 251, 240));
  pxCls_();
  const std::string bmp = Write_Test_BMP("raster_test_4x2.bmp");
  // Stretched to twice its size: target (10, 10)-(17, 13).
  pxDrawTransparentDIB_(bmp.c_str(), 10, 10, 17, 13, 201, -1, 192, 192, 192);
  const int bg = 0xFFFBF0;
  struct Case {
    int x, y, colour;
  } cases[] = {
      {10, 10, kRed}, {11, 11, kRed},       // red pixel doubled
      {12, 10, bg},   {15, 11, bg},         // transparent grey
      {16, 10, 0x0000FF}, {17, 11, 0x0000FF},
      {10, 12, bg},   {12, 13, 0x00FF00},   {15, 12, 0x00FF00}, {17, 13, bg},
      {18, 10, bg},   {10, 14, bg},         // outside the target
  };
  for (const auto& c : cases) EXPECT_EQ(Frame_Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  // Without a transparent colour the grey is drawn.
  pxDrawTransparentDIB_(bmp.c_str(), 20, 20, 23, 21, 201, -1, -1, -1, -1);
  EXPECT_EQ(Frame_Pixel(21, 20), 0xC0C0C0);
  // Part of the strip: the source cell (1, 1)-(2, 1), the two green pixels.
  pxDrawPartialTransparentDIB_(bmp.c_str(), 1, 1, 2, 1, 30, 30, 31, 30, 201, -1, 255, 255, 255);
  EXPECT_EQ(Frame_Pixel(30, 30), 0x00FF00);
  EXPECT_EQ(Frame_Pixel(31, 30), 0x00FF00);
  EXPECT_EQ(Frame_Pixel(32, 30), bg);
  std::filesystem::remove(bmp);
}

TEST(Raster, MissingBitmapDrawsAPlaceholderOfTheSize) {
  Reset_Host(40, 40);
  Clear_White();
  pxDrawTransparentDIB_("gibt-es-nicht.bmp", 5, 6, 24, 15, 201, -1, 192, 192, 192);
  EXPECT_EQ(Frame_Pixel(5, 6), kRed);     // frame corners
  EXPECT_EQ(Frame_Pixel(24, 15), kRed);
  EXPECT_EQ(Frame_Pixel(24, 6), kRed);
  EXPECT_NE(Frame_Pixel(10, 10), kWhite); // filled
  EXPECT_EQ(Frame_Pixel(25, 15), kWhite); // not larger
  EXPECT_EQ(Frame_Pixel(5, 16), kWhite);
}

TEST(Fonts, TextWidthIsTheSumOfTheAdvances) {
  Reset_Host(200, 60);
  struct Case {
    int font;
    const char* text;
    int width;
  } cases[] = {
      {0x1000, "Wand", 4 * 7},  {0x1000, "Länge", 5 * 7},  // ä is one character
      {0x1000, "", 0},          {0x11000, "Wand", 4 * 7},  // style bits are ignored
      {0x1001, "abc", 3 * 6},   {0x1004, "Σ N", 3 * 10},
      {0x1003, "ú ¾ ‗", 5 * 6},  // code page stand-ins, one cell each
  };
  for (const auto& c : cases) {
    Pop_RFont_(c.font);
    EXPECT_EQ(pxQTxX_(c.text, -1), c.width) << c.text;
    Push_RFont_();
  }
  // The width of a text is the distance its drawing advances: "ii" drawn
  // at x and "i" at x + width("i") give the same pixels.
  Clear_White();
  pxFgc_(_BLACK_CI);
  pxText_(10, 20, "ii", -1);
  const std::vector<int> two = Snapshot(200, 60);
  Clear_White();
  pxText_(10, 20, "i", -1);
  pxText_(10 + pxQTxX_("i", -1), 20, "i", -1);
  EXPECT_EQ(Snapshot(200, 60), two);
  // A length cuts the text.
  EXPECT_EQ(pxQTxX_("Wandscheibe", 4), 28);
}

TEST(Fonts, FontStackRestoresMetrics) {
  Reset_Host(100, 100);
  EXPECT_EQ(_RFONT_WIDTH, 7);
  EXPECT_EQ(_RFONT_HEIGHT, 14);
  Pop_RFont_(0x1004);
  EXPECT_EQ(_RFONT_WIDTH, 10);
  Pop_RFont_(0x1001);
  EXPECT_EQ(_RFONT_WIDTH, 6);
  Push_RFont_();
  EXPECT_EQ(_RFONT_WIDTH, 10);
  Push_RFont_();
  EXPECT_EQ(_RFONT_WIDTH, 7);
  Set_RFont_(0x1003);
  EXPECT_EQ(_RFONT_HEIGHT, 14);
}

// Every engineering symbol is drawn as a glyph of its own: not empty, not
// the box of a missing glyph, different from a plain letter, and the code
// page 850 character that stands for it looks exactly like it.
TEST(Fonts, StandInSymbolsRenderAsGlyphs) {
  Reset_Host(40, 40);
  auto draw = [](const char* text) {
    Clear_White();
    pxFgc_(_BLACK_CI);
    pxText_(10, 25, text, -1);
    return Snapshot(40, 40);
  };
  const std::vector<int> blank = draw(" ");
  const std::vector<int> box = draw("\xEE\x80\x80");  // U+E000: no glyph
  const std::vector<int> ypsilon = draw("y");
  struct Pair {
    const char* stand_in;  // the code page 850 character (byte)
    const char* symbol;
  } pairs[] = {
      {"ë", "‰"},  // 0x89
      {"î", "⌀"},  // 0x8C
      {"ú", "Δ"},  // 0xA3
      {"░", "θ"},  // 0xB0
      {"▓", "Σ"},  // 0xB2
      {"©", "ψ"},  // 0xB8
      {"║", "φ"},  // 0xBA
      {"╗", "β"},  // 0xBB
      {"╝", "χ"},  // 0xBC
      {"¥", "ε"},  // 0xBE
      {"└", "γ"},  // 0xC0
      {"┬", "ζ"},  // 0xC2
      {"┼", "λ"},  // 0xC5
      {"╦", "ρ"},  // 0xCB
      {"╠", "σ"},  // 0xCC
      {"ð", "ω"},  // 0xD0
      {"ı", "κ"},  // 0xD5
      {"Í", "τ"},  // 0xD6
      {"Ó", "α"},  // 0xE0
      {"Ë", "z"},  // 0xD3
      {"‗", "≥"},  // 0xF2
      {"¾", "≤"},  // 0xF3
  };
  for (const auto& p : pairs) {
    const std::vector<int> symbol = draw(p.symbol);
    EXPECT_NE(symbol, blank) << p.symbol;
    EXPECT_NE(symbol, box) << p.symbol;
    EXPECT_NE(symbol, ypsilon) << p.symbol;
    EXPECT_EQ(draw(p.stand_in), symbol) << p.stand_in;
  }
  // Umlauts and the other German characters keep their own glyphs.
  for (const char* c : {"ä", "ö", "ü", "ß", "Ä", "²", "°", "µ"}) {
    const std::vector<int> p = draw(c);
    EXPECT_NE(p, blank) << c;
    EXPECT_NE(p, box) << c;
  }
}

TEST(Fonts, BoxedTextIsAligned) {
  Reset_Host(200, 40);
  auto first_x = [] {
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 40; ++y)
        if (Frame_Pixel(x, y) == 0) return x;
    return -1;
  };
  auto last_x = [] {
    for (int x = 199; x >= 0; --x)
      for (int y = 0; y < 40; ++y)
        if (Frame_Pixel(x, y) == 0) return x;
    return -1;
  };
  // "|" is one cell (7 pixels) wide; right-aligned in 68 pixels at 100 it
  // starts at 161; centred it starts at 100 + (68 - 7) / 2 = 130.
  Clear_White();
  pxFgc_(_BLACK_CI);
  pxText_(100, 20, "|", -1);
  const int offset = first_x() - 100;  // the bar within its cell
  ASSERT_GE(offset, 0);
  ASSERT_LT(offset, 7);
  Clear_White();
  pxBTxt_(100, 20, 68, "|", -1, 0x2);
  EXPECT_EQ(first_x(), 161 + offset);
  Clear_White();
  pxBTxt_(100, 20, 68, "|", -1, 0x4);
  EXPECT_EQ(first_x(), 130 + offset);
  EXPECT_LE(last_x(), 136);
}

}  // namespace

// Bold text is the same text drawn again one pixel to the right; the "m" of
// the normal raster font keeps its three stems apart in both weights (its
// stems one pixel apart would run into one block).
TEST(Fonts, BoldOverprintKeepsTheStemsOfM) {
  Reset_Host(40, 40);
  auto runs_in_stem_row = [](bool bold) {
    Clear_White();
    pxFgc_(_BLACK_CI);
    pxText_(10, 25, "m", -1);
    if (bold) pxText_(11, 25, "m", -1);
    int runs = 0;
    bool in = false;
    for (int x = 8; x < 22; ++x) {
      const bool black = Frame_Pixel(x, 23) == 0;  // two rows above the base line: stems only
      if (black && !in) ++runs;
      in = black;
    }
    return runs;
  };
  EXPECT_EQ(runs_in_stem_row(false), 3);
  EXPECT_EQ(runs_in_stem_row(true), 3);
}
