// Input pages and result panels of user-defined walls and columns.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_scene.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/frei_bereiche.h"
#include "walltypes/userdef/userdef.h"

namespace kuvo {
namespace {

constexpr int kFont = 0x1000;             // the host's normal raster font (4096)
constexpr int kBold = kFont | kFontBold;  // bold style bit of the view-area layer
constexpr int kTransparent = 0x1000000 | (192 << 16) | (192 << 8) | 192;

int Black() { return Nearest_RGB_Color_(0, 0, 0); }

}  // namespace

void Fill_Frei_Wand_Material_Page(int area, Frei_Daten& r) {
  // The labels and units are part of the picture; the fields sit on it.
  Add_Picture_to_Area(area, "Free-Props.bmp", 10, 10, 409, 229, kTransparent);
  const int c = Black();
  const Frei_Bereiche& b = kFrei_Bereiche;
  Add_Float_to_Area(area, 200, 35, &r.k, "%9.2f", kFont, c, nullptr);
  Set_Item_Range(area, &b.k);
  Add_Float_to_Area(area, 200, 60, &r.Gewicht, "%6.2f", kFont, c, nullptr);
  Set_Item_Range(area, &b.Gewicht_Wand);
  Add_Float_to_Area(area, 75, 125, &r.E, "%9.2f", kFont, c, nullptr);
  Set_Item_Range(area, &b.E);
  Add_Float_to_Area(area, 75, 150, &r.A, "%9.4f", kFont, c, nullptr);
  Set_Item_Range(area, &b.A);
  Add_Float_to_Area(area, 265, 125, &r.E, "%9.2f", kFont, c, nullptr);
  Set_Item_Range(area, &b.E);
  Add_Float_to_Area(area, 265, 150, &r.I, "%9.4f", kFont, c, nullptr);
  Set_Item_Range(area, &b.I);
  Add_Float_to_Area(area, 200, 195, &r.Dicke, "%6.2f", kFont, c, nullptr);
  Set_Item_Range(area, &b.Dicke);
}

void Fill_Frei_Stuetze_Material_Page(int area, Frei_Daten& r) {
  Add_Picture_to_Area(area, "Stuetze.bmp", 10, 10, 110, 170, kTransparent);
  const int c = Black();
  struct Row {
    const char* label;
    double* value;
    const char* unit;
    const Field_Range* range;
  } rows[] = {{"E-Modul", &r.E, "MN/m²", &kFrei_Bereiche.E},
              {"Querschnitt", &r.Querschnitt, "cm²", &kFrei_Bereiche.Querschnitt},
              {"Gewicht", &r.Gewicht, "kN", &kFrei_Bereiche.Gewicht_Stuetze}};
  int y = 30;
  for (const Row& row : rows) {
    Add_Text_to_Area(area, 130, y, row.label, kFont, c, 0);
    Add_Float_to_Area(area, 230, y, row.value, "%10.2f", kFont, c, nullptr);
    Set_Item_Range(area, row.range);
    Add_Text_to_Area(area, 320, y, row.unit, kFont, c, 0);
    y += 25;
  }
  char ea[64];
  std::snprintf(ea, sizeof ea, "EA = %.0f kN", Get_Frei_Stuetze_EA(r));
  Add_Text_to_Area(area, 130, y + 10, ea, kFont, Nearest_RGB_Color_(64, 132, 154), 0);
}

namespace {

// The head of a check page: its title and the switch of the check; true
// when the check is on (the limits follow).
bool Nachweis_Kopf(int area, Frei_Daten& r, const char* title) {
  const int c = Black();
  Add_Text_to_Area(area, 10, 20, title, kBold, c, 0);
  Add_Check_Box_to_Area(area, 20, 45, "Nachweis führen", kFont, c, &r.Nachweis, nullptr);
  return r.Nachweis != 0;
}

}  // namespace

void Fill_Frei_Wand_Nachweis_Page(int area, Frei_Daten& r) {
  if (!Nachweis_Kopf(area, r, "Nachweis maximal aufnehmbarer Lasten")) return;
  const int c = Black();
  Add_Picture_to_Area(area, "Free-Bop.bmp", 10, 70, 409, 289, kTransparent);
  double* fields[6] = {&r.H_max_d, &r.H_min_d, &r.qa_max_d, &r.qa_min_d, &r.qe_max_d, &r.qe_min_d};
  int y = 90;
  for (int i = 0; i < 6; ++i) {
    Add_Float_to_Area(area, 270, y, fields[i], "%8.2f", kFont, c, nullptr);
    Set_Item_Range(area, i < 2 ? &kFrei_Bereiche.H : &kFrei_Bereiche.q);
    y += 30;
  }
}

void Fill_Frei_Stuetze_Nachweis_Page(int area, Frei_Daten& r) {
  if (!Nachweis_Kopf(area, r, "Nachweis maximal aufnehmbarer Normalkräfte")) return;
  const int c = Black();
  struct Row {
    const char* text;
    const char* index;
    double* value;
  } rows[] = {{"maximal aufnehmbare Vertikalkraft", "max,d", &r.V_max_d},
              {"minimal aufnehmbare Vertikalkraft", "min,d", &r.V_min_d}};
  int y = 80;
  for (const Row& row : rows) {
    Add_Text_to_Area(area, 10, y, row.text, kFont, c, 0);
    Add_Text_to_Area(area, 20, y + 22, "V         =", kFont, c, 0);
    Add_Text_to_Area(area, 30, y + 26, row.index, kFont, c, 0);  // subscript
    Add_Float_to_Area(area, 110, y + 22, row.value, "%8.2f", kFont, c, nullptr);
    Set_Item_Range(area, &kFrei_Bereiche.V);
    Add_Text_to_Area(area, 190, y + 22, "kN", kFont, c, 0);
    y += 55;
  }
  const int grey = Nearest_RGB_Color_(155, 155, 155);
  Add_Text_to_Area(area, 10, y + 5, "positive V-Werte wirken von oben nach unten", kFont, grey, 0);
  Add_Text_to_Area(area, 10, y + 23, "alle Angaben auf Designebene", kFont, grey, 0);
}

namespace {

void Panel_Text(int x, int y, const char* text) {
  Pop_RFont_(kFont);
  pxText_(x, y, text, static_cast<int>(std::string(text).size()));
  Push_RFont_();
}

// Width of a text in the panel font, in pixels.
int Panel_Text_Width(const char* text) {
  Pop_RFont_(kFont);
  const int w = pxQTxX_(text, static_cast<int>(std::string(text).size()));
  Push_RFont_();
  return w;
}

// One load of a panel: its title and the utilisations of its minimum and
// maximum.
struct Panel_Last {
  const char* title;
  double u_min, u_max;
};

// Shift of the "min"/"max" column so that it starts a character cell
// after the widest row title: the layout leaves 115 pixels for a title, but
// the raster font is wider than a proportional one and "Horizontalkraft H:"
// would run into it.
int Panel_Shift(const std::vector<Panel_Last>& loads) {
  int widest = 0;
  for (const Panel_Last& l : loads) widest = std::max(widest, Panel_Text_Width(l.title));
  return std::max(0, 10 + widest + Panel_Text_Width(" ") + 1 - 125);
}

// One row of the panel: "min"/"max" at x + 125 with its bar at x + 160,
// both moved right by shift.
void Panel_Bar(int x, int y, int shift, const char* label, double u) {
  Panel_Text(x + 125 + shift, y, label);
  Draw_Ausnutzung_Bar(x + 160 + shift, y, u);
  pxFgc_(Black());
}

// The panel of an element: "kein Nachweis" without the check, "nicht
// nachgewiesen:" with the reason for a load against a limit that admits
// nothing, else each load with its "min" and "max" rows, 50 pixels apart.
template <class Result, class Loads>
void Frei_Panel(int x, int y, void* user_data, Loads loads) {
  const auto* p = static_cast<const Frei_Panel_Daten*>(user_data);
  if (p == nullptr || p->Daten == nullptr || p->Result == nullptr) return;
  pxFgc_(Black());
  if (p->Daten->Nachweis == 0) {
    Panel_Text(x + 10, y + 40, "kein Nachweis");
    return;
  }
  const auto* r = dynamic_cast<const Result*>(p->Result);
  if (r == nullptr) return;
  // A load met by a limit that admits nothing: no bars, the reason.
  if (r->Zustand != 0) {
    Panel_Text(x + 10, y + 40, "nicht nachgewiesen:");
    Panel_Text(x + 10, y + 60, r->Grund.c_str());
    return;
  }
  const std::vector<Panel_Last> rows = loads(*r);
  const int shift = Panel_Shift(rows);
  int row_y = y + 40;
  for (const Panel_Last& l : rows) {
    Panel_Text(x + 10, row_y, l.title);
    Panel_Bar(x, row_y, shift, "min", l.u_min);
    Panel_Bar(x, row_y + 20, shift, "max", l.u_max);
    row_y += 50;
  }
}

}  // namespace

void Draw_Frei_Wand_Panel(int x, int y, int, int, void* user_data) {
  Frei_Panel<Frei_Wand_Result>(x, y, user_data, [](const Frei_Wand_Result& r) {
    return std::vector<Panel_Last>{{"Horizontalkraft H:", r.u_H_min, r.u_H_max},
                                   {"Lastordinate qa:", r.u_qa_min, r.u_qa_max},
                                   {"Lastordinate qe:", r.u_qe_min, r.u_qe_max}};
  });
}

void Draw_Frei_Stuetze_Panel(int x, int y, int, int, void* user_data) {
  Frei_Panel<Frei_Stuetze_Result>(x, y, user_data, [](const Frei_Stuetze_Result& r) {
    return std::vector<Panel_Last>{{"Vertikalkraft V:", r.u_V_min, r.u_V_max}};
  });
}

}  // namespace kuvo
