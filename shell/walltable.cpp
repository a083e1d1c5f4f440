// Table editor of walls and columns.
#include "shell/walltable.h"
#include "common/cformat.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/wandtabelle_bereiche.h"
#include "model/project.h"
#include "model/undo.h"
#include "shell/pagestate.h"
#include "shell/wallsheet.h"

namespace kuvo {

namespace {

// State of the table editor.
struct Table_State {
  // What the table's buttons asked for; carried out by the next fill.
  Objekt_Table_Requests requests;
  // The button clicked in the table since the last rebuild: 1 sort, 2 new
  // row, 1000 + row properties, 100000 + row delete, with the rows of that
  // build.
  int button = 0;
  std::vector<Objekt*> rows;
  // Kept between showings: where the sort sheet stood.
  Sheet_Place sort_place;
  // The table's colours: transparent, band, white, marker.
  Page_Colours<4> colours;
};
// Process state: the table's items point into it while it is shown.
Table_State g_table;

// Layout of the table in the area (pixels): the header picture, the base
// line of the first row and the row pitch.
constexpr int kTable_Head_Height = 49;
constexpr int kTable_First_Row = 64;
constexpr int kTable_Row_Height = 20;
// Rows (pixel offsets) of the table's cells in "Kaspo-Buttons.bmp"; four
// cells side by side, white transparent.
constexpr int kButtons_Sortieren = 640;      // 56 x 30
constexpr int kButtons_Eigenschaften = 670;  // 20 x 18
constexpr int kButtons_Loeschen = 688;       // 29 x 18
constexpr int kButtons_Neue_Zeile = 706;     // 29 x 20

void Take_Button_Click() {
  const int b = g_table.button;
  g_table.button = 0;
  if (b == 1) g_table.requests.Sortieren = 1;
  if (b == 2) g_table.requests.Neue_Zeile = 1;
  if (b >= 1000 && b < 100000 && static_cast<std::size_t>(b - 1000) < g_table.rows.size())
    g_table.requests.Eigenschaften = g_table.rows[b - 1000];
  if (b >= 100000 && static_cast<std::size_t>(b - 100000) < g_table.rows.size())
    g_table.requests.Loeschen = g_table.rows[b - 100000];
}

}  // namespace

Objekt_Table_Requests& Objekt_Table_Request_State() { return g_table.requests; }

void Carry_Out_Objekt_Table_Requests() {
  g_table.requests.Neu = nullptr;
  if (g_table.requests.Eigenschaften != nullptr) {
    Objekt* o = g_table.requests.Eigenschaften;
    g_table.requests.Eigenschaften = nullptr;
    Edit_Object_Properties(o, 3);
  }
  if (g_table.requests.Loeschen != nullptr) {
    Objekt* o = g_table.requests.Loeschen;
    g_table.requests.Loeschen = nullptr;
    // The row's element can be brought back with undo.
    Store_Undo_Snapshot("Wand löschen");
    Free_Objekt(o);
  }
  if (g_table.requests.Neue_Zeile != 0) {
    g_table.requests.Neue_Zeile = 0;
    Objekt* o = New_Objekt();
    if (o != nullptr) {
      const Basics_Daten& b = Basics();
      o->Ankerecke = -1;
      o->Selektiert = 0;
      o->Nummer = Get_Free_Objekt_Number();
      o->Laenge = b.Neue_Wand_Laenge;
      o->Breite = o->Eigenschaften.Stuetze != 0 ? 0.0 : b.Neue_Wand_Breite;
      o->Winkel = b.Neue_Wand_vertikal != 0 ? 90.0 : 0.0;
      o->xa = 0.0;
      o->ya = 0.0;
      o->xe = o->Winkel == 90.0 ? 0.0 : o->Laenge;
      o->ye = o->Winkel == 90.0 ? o->Laenge : 0.0;
      Calc_Objekt_Outline(o);
      Update_Screen_Corners(o);
      g_table.requests.Neu = o;
    }
  }
  if (g_table.requests.Sortieren != 0) {
    g_table.requests.Sortieren = 0;
    Edit_Sort_Sheet();
  }
}

void Objekt_Table_Changed() {
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    // A number below 1 would end the project file's object list: the cell
    // goes back to the element's number.
    if (Is_Valid_Objekt_Number(o->Nummer_d))
      o->Nummer = static_cast<int>(o->Nummer_d);
    else
      o->Nummer_d = o->Nummer;
    if (o->Eigenschaften.Stuetze == 0) {
      o->Laenge = std::hypot(o->xe - o->xa, o->ye - o->ya);
      o->Winkel = std::atan2(o->ye - o->ya, o->xe - o->xa) * (180.0 / 3.14159265358979323846);
    }
    Calc_Objekt_Outline(o);
    Update_Screen_Corners(o);
  }
}

void Fill_Objekt_Table(int area) {
  const auto [transparent, band, white, marker] =
      g_table.colours.Take({{{255, 251, 240}, {222, 230, 181}, {255, 255, 255}, {0, 64, 128}}});
  // A right-pointing triangle, 7 x 9 pixels: the row of the new element.
  static const unsigned char kMarker[9] = {0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xF0, 0xE0, 0xC0, 0x80};
  static const Mask_Record kMarkerMask{7, 9, 1, kMarker};
  Take_Button_Click();
  Carry_Out_Objekt_Table_Requests();
  const std::vector<Objekt*> sorted = Get_Sorted_Objects();
  Clear_Area_Items(area);
  // Fields and texts of a row stand on the base line y; a field's frame
  // reaches from y - 13 to y + 5, so bands and buttons take those rows.
  Add_Picture_to_Area(area, "TabelHead.bmp", 0, 0, 560, kTable_Head_Height - 1, transparent);
  Add_Button_to_Area(area, 564, 14, 56, 30, "Kaspo-Buttons.bmp", kButtons_Sortieren, white, 1,
                     "Zeilen sortieren", 1, &g_table.button, nullptr);
  auto changed = [](int, double*) { Objekt_Table_Changed(); };
  // A wall's end points give its length, which the reader of "#OBJECTS"
  // holds to the plan's bound: a coordinate that takes the wall beyond it
  // is refused, as the reader would refuse the saved file.
  const auto length_rule = [](const Objekt* o) {
    return [o] {
      const double length = std::hypot(o->xe - o->xa, o->ye - o->ya);
      if (In_Range(wandtabelle_bereich::kLaenge, length)) return std::string();
      return "Wand " + std::to_string(o->Nummer) + ": " + Out_Of_Range_Text(wandtabelle_bereich::kLaenge, length);
    };
  };
  int y = kTable_First_Row;
  g_table.rows.clear();
  int row = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (Objekt* o : sorted) {
      if ((o->Eigenschaften.Stuetze != 0) != (pass == 1)) continue;
      o->Nummer_d = o->Nummer;
      if (pass == 1) Add_Box_to_Area(area, 223, y - 13, 560, y + 5, band);
      Add_Float_to_Area(area, 37, y, &o->Nummer_d, "%4.0f", 0x1000, 0, nullptr);
      Set_Item_Range(area, &wandtabelle_bereich::kNummer);
      Set_Item_Callback(area, changed);
      Add_Float_to_Area(area, 85, y, &o->xa, "%7.3f", 0x1000, 0, nullptr);
      Set_Item_Range(area, &wandtabelle_bereich::kXa);
      if (pass == 0) Set_Item_Rule(area, length_rule(o));
      Set_Item_Callback(area, changed);
      Add_Float_to_Area(area, 157, y, &o->ya, "%7.3f", 0x1000, 0, nullptr);
      Set_Item_Range(area, &wandtabelle_bereich::kYa);
      if (pass == 0) Set_Item_Rule(area, length_rule(o));
      Set_Item_Callback(area, changed);
      if (pass == 0) {
        Add_Float_to_Area(area, 229, y, &o->xe, "%7.3f", 0x1000, 0, nullptr);
        Set_Item_Range(area, &wandtabelle_bereich::kXe);
        Set_Item_Rule(area, length_rule(o));
        Set_Item_Callback(area, changed);
        Add_Float_to_Area(area, 301, y, &o->ye, "%7.3f", 0x1000, 0, nullptr);
        Set_Item_Range(area, &wandtabelle_bereich::kYe);
        Set_Item_Rule(area, length_rule(o));
        Set_Item_Callback(area, changed);
        char text[3][24];
        Format_C(text[0], 24, "%6.3f", o->Laenge);
        Format_C(text[1], 24, "%5.3f", o->Breite);
        Format_C(text[2], 24, "%7.3f", o->Winkel);
        Add_Text_to_Area(area, 378, y, text[0], 0x1000, 0, 0);
        Add_Text_to_Area(area, 442, y, text[1], 0x1000, 0, 0);
        Add_Text_to_Area(area, 498, y, text[2], 0x1000, 0, 0);
      } else {
        Add_Text_to_Area(area, 378, y, "(Stütze)", 0x1000, 0, 0);
      }
      Add_Button_to_Area(area, 567, y - 13, 20, 18, "Kaspo-Buttons.bmp", kButtons_Eigenschaften, white,
                         1, "Eigenschaften", 1000 + row, &g_table.button, nullptr);
      Add_Button_to_Area(area, 591, y - 13, 29, 18, "Kaspo-Buttons.bmp", kButtons_Loeschen, white, 1,
                         "löschen", 100000 + row, &g_table.button, nullptr);
      g_table.rows.push_back(o);
      if (o == g_table.requests.Neu) Add_Mask_to_Area(area, 16, y - 9, &kMarkerMask, marker);
      y += kTable_Row_Height;
      ++row;
    }
  }
  Add_Button_to_Area(area, 32, y - 13, 29, 20, "Kaspo-Buttons.bmp", kButtons_Neue_Zeile, white, 1,
                     "neue Zeile", 2, &g_table.button, nullptr);
  Update_Scrollable_Area(area);
}

void Edit_Sort_Sheet() {
  Sheet_Place& place = g_table.sort_place;
  static const char* const kKeys[8] = {"Wandnummer     ", "Länge          ", "Breite         ",
                                       "Winkel         ", "xa             ", "ya             ",
                                       "xe             ", "ye             "};
  const int w = 300, h = 250;
  place.Open(w, h);
  const int sx = place.x, sy = place.y;
  int mode = Sort_Mode() >= 0 && Sort_Mode() <= 7 ? Sort_Mode() : 0;
  int direction = Sort_Direction() == 2 ? 2 : 1;
  Define_Prop_Sheet_(sx, sy, sx + w, sy + h, 1, 0, "Zeilen sortieren", 20, 1);
  Set_Prop_Sheet_Help_Topic_("TABELLE");
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Draw_Funny_Text_to_PS_(sx + 14, sy + 50, "nach", 0x1000, 2);
  Add_String_List_to_PS_(sx + 60, sy + 36, sx + w - 14, sy + 170, kKeys, 8, &mode, 3);
  // The direction: two option buttons on one variable (1 ascending,
  // 2 descending) in a small view area below the list.
  const int ox1 = sx + 14, oy1 = sy + 176, ox2 = sx + w - 14, oy2 = sy + 200;
  const int options = Create_Scrollable_Area(ox1, oy1, ox2, oy2, 0, 0);
  Set_Area_Frame(options, 0);
  Set_Area_Background(options, GetJZTColor_(-1));
  const int escape = Add_Escape_Area_to_PS_(ox1, oy1, ox2, oy2, 100);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  const int black = Nearest_RGB_Color_(0, 0, 0);
  auto fill_options = [&]() {
    Clear_Area_Items(options);
    Add_Option_to_Area(options, 22, 16, "aufsteigend", 0x1000, black, 1, &direction, nullptr);
    Add_Option_to_Area(options, 152, 16, "absteigend", 0x1000, black, 2, &direction, nullptr);
    Update_Scrollable_Area(options);
  };
  fill_options();
  Add_Single_Button_to_PS_(sx + w - 70, sy + h - 36, 0, 1, 1, _SYMBOLIC_OK_RASTER, 0);
  const int cancel = Add_Single_Button_to_PS_(sx + w - 110, sy + h - 36, 0, 2, 1, _SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(2);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel, 0, 0);
  int ev;
  do {
    ev = Edit_Prop_Sheet_();
    if (ev == 100 && Edit_Scrollable_Area(options) == 1) {
      fill_options();
      Redraw_Scrollable_Area(options);
    }
  } while (ev != 1 && ev != 2 && ev > 0);
  Release_Scrollable_Area(options);
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  place.Close(dx, dy);
  Undefine_Prop_Sheet_();
  if (ev != 1) return;
  Sort_Mode() = mode;
  Sort_Direction() = direction;
}

}  // namespace kuvo
