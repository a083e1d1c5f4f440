// Result tab 3: the result of the elastic splitting. The left list chooses
// one of ten views; the graphic area shows the general values of the slab
// system or the forces of the walls and columns for one unit load.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/widgets/viewarea.h"
#include "common/cformat.h"
#include "distribution/calc.h"
#include "distribution/pages.h"
#include "distribution/plangraphics.h"
#include "distribution/tab3.h"

#include <cmath>
#include "host/velkwin.h"
#include "loads/actions.h"
#include "common/widgets/mainareas.h"
#include "common/widgets/pagecolors.h"

namespace kuvo {

namespace {

constexpr int kStylePlain = 0x1000;
// The list's entries and headings are set in the narrow text font: the
// list area (163 pixels) holds "lotrechte Wölbkräfte" at x 39 and
// "... infolge Mx = 1 kNm" at x 10 only with its 6-pixel cells. The
// headings are emphasised by a light second copy: drawn twice in full
// colour, the narrow "m" would close into a block.
constexpr int kStyleList = 0x1003;
constexpr int kStyleListHeading = 0x1003 | kFontShadow;

// The exponent of "× 10" stands in the index font, its base line raised
// by half the height of the plain font's digits.
constexpr int kStyleExponent = 0x1006;
constexpr int kExponentRaise = 5;

int Text_Width_In(int font, const char* text) {
  Pop_RFont_(font);
  const int w = pxQTxX_(text, static_cast<int>(std::strlen(text)));
  Push_RFont_();
  return w;
}

// State of result tab 3.
struct Tab3_State {
  // Kept between fills: the view shown (1 to 10).
  int current_view = 1;
  // Clicks of the last build, taken by the next fill: the view clicked and
  // the turn button pressed (0: none).
  int pending_view = 0;
  int pending_turn = 0;
  // Colours of the list, taken with its first fill.
  int highlight = -1, heading = -1;
};
// Process state: the tab's items point into it, and its view stays between fills.
Tab3_State g_tab3;

struct View_Entry {
  int view;
  int y;
  const char* label;
};
constexpr View_Entry kEntries[10] = {
    {1, 25, "allg. Informationen"},  {2, 91, "Horizontalkräfte"},  {3, 109, "lotrechte Wölbkräfte"},
    {4, 149, "Horizontalkräfte"},    {5, 167, "lotrechte Wölbkräfte"}, {6, 207, "Horizontalkräfte"},
    {7, 225, "lotrechte Wölbkräfte"}, {8, 265, "lotrechte Kräfte"}, {9, 305, "lotrechte Kräfte"},
    {10, 345, "lotrechte Kräfte"},
};
struct View_Heading {
  int y;
  const char* text;
};
constexpr View_Heading kHeadings[7] = {
    {56, "Scheibenkräfte ..."},          {74, "...  infolge Hx = 1 kN"}, {130, "... infolge Hy = 1 kN"},
    {188, "... infolge Mz = 1 kNm"},     {246, "... infolge Mx = 1 kNm"}, {286, "... infolge My = 1 kNm"},
    {326, "... infolge Vz = 1 kN"},
};

}  // namespace

int Get_Current_Results_View() { return g_tab3.current_view; }
void Set_Current_Results_View(int view) { g_tab3.current_view = view; }

bool Is_Perspective_View(int view) { return view == 3 || view == 5 || (view >= 7 && view <= 10); }

Info_Panel_Scaling Scale_Info_Panel_Compliance(const std::array<std::array<double, 6>, 6>& F) {
  Info_Panel_Scaling c;
  double m = 0;
  for (const auto& row : F)
    for (double v : row)
      if (std::isfinite(v)) m = std::max(m, std::fabs(v));
  if (m > 0)
    while (m < 1) {
      m *= 10;
      c.s *= 10;
      c.n += 1;
    }
  for (size_t i = 0; i < 6; ++i)
    for (size_t j = 0; j < 6; ++j) {
      char buf[48];
      Format_C(buf, sizeof buf, "%.4f", F[i][j] * c.s);
      // "-0.0000" is a zero as well.
      c.zero[i][j] = std::string(buf) == "0.0000" || std::string(buf) == "-0.0000";
      c.text[i][j] = c.zero[i][j] ? "0" : buf;
    }
  c.exponent = 3 - c.n;
  return c;
}

void Show_Results_View(int view) {
  // The views read the splitting of the last calculation: after a failed
  // one they show its explanation instead.
  if (view >= 1 && view <= 10 && Get_Calc_Error_Code() != 0) {
    Draw_Calc_Error(Result_Page_Area());
    return;
  }
  switch (view) {
    case 1: Draw_Results_Info_Panel(); break;
    case 2: Draw_Results_Graphic(100); break;
    case 3: Draw_Vertical_Forces(100); break;
    case 4: Draw_Results_Graphic(110); break;
    case 5: Draw_Vertical_Forces(110); break;
    case 6: Draw_Results_Graphic(150); break;
    case 7: Draw_Vertical_Forces(150); break;
    case 8: Draw_Vertical_Forces(130); break;
    case 9: Draw_Vertical_Forces(140); break;
    case 10: Draw_Vertical_Forces(120); break;
    default: break;
  }
}

void Draw_Results_Info_Panel() {
  const int area = Result_Page_Area();
  Clear_Area_Items(area);
  const int bg = Get_Area_Background(area);
  const int grey = Nearest_RGB_Color_(128, 128, 128);
  const int black = Nearest_RGB_Color_(0, 0, 0);
  int w = 0, h = 0;
  Get_Area_View_Size(area, &w, &h);
  const int x0 = (w - 710) / 2, y0 = (h - 434) / 2;
  Add_Picture_to_Area(area, "InfoResults.bmp", x0, y0, x0 + 710, y0 + 434, bg);
  const Splitting_Kennwerte& k = Get_Calc_Ergebnisse().kennwerte;
  char buf[48];
  const struct {
    double v;
    int x, y;
  } kCentres[4] = {{k.xS, 152, 99}, {k.yS, 218, 99}, {k.xM, 152, 116}, {k.yM, 218, 116}};
  for (const auto& c : kCentres) {
    // As the document writes it: a centre at -0.0001 m reads "0.000 m".
    Format_Text(buf, sizeof buf, "%.3f m", c.v);
    Add_Text_to_Area(area, x0 + c.x, y0 + c.y, buf, kStylePlain, black, 0);
  }
  const Info_Panel_Scaling c = Scale_Info_Panel_Compliance(k.F);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      const std::string& t = c.text[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (c.zero[static_cast<size_t>(i)][static_cast<size_t>(j)])
        Add_Text_to_Area(area, x0 + 115 + 60 * j, y0 + 227 + 18 * i, t.c_str(), kStylePlain, grey, 0);
      else
        Add_Text_to_Area(area, x0 + 137 + 60 * j, y0 + 227 + 18 * i, t.c_str(), kStylePlain, black, 1);
    }
  // "Tabellenwerte × 10" with the exponent raised in the index font, then
  // the units; each part starts where the one before it ends.
  const char* const kBefore = "Tabellenwerte × 10";
  const char* const kAfter = " ergeben mm bzw. ‰ je kN bzw. kNm";
  const std::string exponent = Exponent_Text(c.exponent);
  int x = x0 + 150;
  const int base = y0 + 339;
  Add_Text_to_Area(area, x, base, kBefore, kStylePlain, black, 0);
  x += Text_Width_In(kStylePlain, kBefore);
  Add_Text_to_Area(area, x + 1, base - kExponentRaise, exponent.c_str(), kStyleExponent, black, 0);
  x += 1 + Text_Width_In(kStyleExponent, exponent.c_str());
  Add_Text_to_Area(area, x, base, kAfter, kStylePlain, black, 0);
  Update_Scrollable_Area(area);
}

std::string Exponent_Text(int exponent) {
  // A negative exponent takes the minus sign, not the hyphen.
  return exponent < 0 ? "\u2212" + std::to_string(-exponent) : std::to_string(exponent);
}

void Fill_Results_Tab(int area) {
  if (g_tab3.highlight < 0) {
    Init_Page_Colors();
    g_tab3.highlight = Nearest_RGB_Color_(160, 224, 128);
    g_tab3.heading = Nearest_RGB_Color_(62, 124, 187);
  }
  if (g_tab3.pending_view >= 1 && g_tab3.pending_view <= 10) g_tab3.current_view = g_tab3.pending_view;
  g_tab3.pending_view = 0;
  Clear_Area_Items(area);
  const int bg = Get_Area_Background(area);
  const int black = Nearest_RGB_Color_(0, 0, 0);
  for (const View_Heading& hd : kHeadings)
    Add_Text_to_Area(area, 10, hd.y, hd.text, kStyleListHeading, g_tab3.heading, 0);
  for (const View_Entry& e : kEntries) {
    const bool current = e.view == g_tab3.current_view;
    // The highlight reaches past the longest entry ("lotrechte Wölbkräfte"
    // from 39, 120 pixels, to 158) and stays inside the list (163 pixels).
    if (current) Add_Box_to_Area(area, 7, e.y - 11, 160, e.y + 5, g_tab3.highlight);
    Add_TreeViewImage_to_Area(area, 2, 10, e.y - 2 - 8, 26, e.y - 2 + 8, current ? g_tab3.highlight : bg);
    Add_Text_to_Area(area, 39, e.y, e.label, kStyleList, black, 0);
    Add_Hotspot_to_Area(area, 5, e.y - 10, 200, e.y + 6, e.view, &g_tab3.pending_view);
  }
  Add_Line_to_Area(area, 10, 36, 150, 36, black);
  if (Is_Perspective_View(g_tab3.current_view) && Get_Calc_Error_Code() == 0) {
    if (g_tab3.pending_turn != 0) {
      Turn_Results_View(g_tab3.pending_turn);
      g_tab3.pending_turn = 0;
    }
    Add_Picture_to_Area(area, "Kompass.bmp", 35, 495, 126, 586, bg);
    const struct {
      const char* caption;
      int code, x, y, strip_x;
    } kTurn[4] = {{"flacher drehen", 1, 67, 496, 255},
                  {"steiler drehen", 2, 67, 558, 283},
                  {"nach links drehen", 3, 36, 527, 311},
                  {"nach rechts drehen", 4, 98, 527, 339}};
    for (const auto& t : kTurn)
      Add_Button_to_Area(area, t.x, t.y, 28, 28, "Load-Buttons.bmp", t.strip_x, bg, 0, t.caption, t.code,
                         &g_tab3.pending_turn, nullptr);
  }
  Update_Scrollable_Area(area);
  Show_Results_View(g_tab3.current_view);
}

void Set_Results_Tab_Click(int view, int turn) {
  g_tab3.pending_view = view;
  g_tab3.pending_turn = turn;
}

}  // namespace kuvo
