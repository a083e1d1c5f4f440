// Pages "Bremslasten", "Erddruck" and "Imperfektionen" of the building-model
// tab and the result page of the automatic imperfections. Each page is built
// anew after every input; the rules on counts and switches are those of
// storey_tables.cpp. Item positions are base lines of the texts (the view
// area draws texts, fields, options and check boxes on their base line).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "model/project_bereiche.h"
#include "host/velkwin.h"
#include "loads/storey_tables.h"
#include "common/widgets/mainareas.h"
#include "model/project.h"

namespace kuvo {

namespace {
// The state of the pages. The two activity flags never change (the view
// areas keep their addresses); the row numbers are written anew by each
// table of rows; the result page's texts belong to one fill of that page
// and start afresh with it (after the area lost its items).
struct Storey_Pages_State {
  int page_active = 1;    // every field of the input pages is editable
  int result_active = 0;  // the result page only shows its values
  std::vector<std::string> row_numbers;  // texts of the row numbers (kept while shown)
  struct Result_Fill {
    char t[5][40] = {};  // the values in the formula of the picture
  } result;
};

// Process state: the view areas keep the addresses of its flags and texts.
Storey_Pages_State g_pages;

int Schwarz() { return Nearest_RGB_Color_(0, 0, 0); }
int Hintergrund() { return Nearest_RGB_Color_(255, 251, 240); }
int Optionsbox() { return Nearest_RGB_Color_(208, 233, 197); }
int Grau() { return Nearest_RGB_Color_(140, 140, 140); }

// Draws the top rows y2 - y1 + 1 of a page picture unscaled into the
// rectangle (the strip below them is shown only in manual mode).
void Draw_Picture_Top(int x1, int y1, int x2, int y2, void* file) {
  pxDrawPartialTransparentDIB_(static_cast<const char*>(file), 0, 0, x2 - x1, y2 - y1, x1, y1, x2, y2, 201, -1,
                               255, 251, 240);
}
}  // namespace

void Add_Mode_Picture_to_Area(int area, const char* file, bool manual) {
  if (manual)
    Add_Picture_to_Area(area, file, 20, 10, 470, 200, Hintergrund());
  else
    Add_Custom_Item_to_Area(area, 20, 10, 470, 160, const_cast<char*>(file), &Draw_Picture_Top);
}

int Add_Geschosslast_Rows(int area, int y, std::array<Geschosslast, MAX_GESCHOSSLAST_ROWS>& table, int n,
                          int* active) {
  const int black = Schwarz();
  Add_Picture_to_Area(area, "Geschosslast-Kopf.bmp", 20, y, 470, y + 24, Hintergrund());
  y += 46;  // base line of the first row
  g_pages.row_numbers.resize(static_cast<std::size_t>(n > 0 ? n : 0) + 1);
  for (int i = 0; i < n; ++i, y += 24) {
    std::array<double, 5>& w = table[static_cast<std::size_t>(i)].Wert;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", i + 1);
    g_pages.row_numbers[static_cast<std::size_t>(i)] = buf;
    Add_Text_to_Area(area, 30, y, g_pages.row_numbers[static_cast<std::size_t>(i)].c_str(), 4099, black, 0);
    Add_Float_to_Area(area, 70, y, &w[GL_X], "%5.2f", 4099, black, active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_X));
    Add_Float_to_Area(area, 150, y, &w[GL_PY], "%7.2f", 4099, black, active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_PY));
    Add_Float_to_Area(area, 240, y, &w[GL_Y], "%5.2f", 4099, black, active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_Y));
    Add_Float_to_Area(area, 320, y, &w[GL_PX], "%7.2f", 4099, black, active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_PX));
    Add_Float_to_Area(area, 400, y, &w[GL_H], "%7.2f", 4099, black, active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_H));
    Add_Line_to_Area(area, 20, y + 9, 470, y + 9, Grau());
  }
  return y;
}

int Add_Superposition_Box(int area, int y, int* variable, int* active) {
  const int black = Schwarz();
  Add_Box_to_Area(area, 20, y, 470, y + 28, Optionsbox());
  Add_Text_to_Area(area, 30, y + 19, "Überlagerungstyp:", 4099, black, 0);
  Add_Option_to_Area(area, 200, y + 19, "additiv", 4099, black, 1, variable, active);
  Add_Option_to_Area(area, 320, y + 19, "alternativ", 4099, black, 2, variable, active);
  return y + 34;
}

void Fill_Bremslasten_Page() {
  const int area = Get_Main_Graphic_Area();
  Extraloads_Daten& e = Extraloads();
  Apply_Bremslasten_Page_Rules();
  const int black = Schwarz();
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "BrakeLoad.bmp", 20, 10, 470, 160, Hintergrund());
  // The caption of the count stands on the picture.
  Add_Float_to_Area(area, 220, 152, &e.Anzahl_Brems, "%2.0f", 4099, black, &g_pages.page_active);
  Set_Item_Range(area, &extraloads_bereich::kAnzahl);
  Set_Item_Whole_Number(area);
  int y = 172;
  if (e.Anzahl_Brems > 0.0) {
    Add_Box_to_Area(area, 20, y, 470, y + 48, Optionsbox());
    Add_Text_to_Area(area, 30, y + 19, "Kategorie:", 4099, black, 0);
    Add_Option_to_Area(area, 160, y + 19, "F - Fahrzeuglast ¾ 30 kN", 4099, black, 1, &e.Bremskategorie,
                       &g_pages.page_active);
    Add_Option_to_Area(area, 160, y + 39, "G - 30 kN ¾ Fahrzeuglast ¾ 160 kN", 4099, black, 2,
                       &e.Bremskategorie, &g_pages.page_active);
    y += 54;
  }
  if (e.Anzahl_Brems > 1.0) y = Add_Superposition_Box(area, y, &e.Ueberlagerung_Brems, &g_pages.page_active);
  if (e.Anzahl_Brems > 0.0)
    Add_Geschosslast_Rows(area, y, e.Brems_Tabelle, Geschosslast_Rows_in_Use(e.Anzahl_Brems), &g_pages.page_active);
  Update_Scrollable_Area(area);
}

void Fill_Erddruck_Page() {
  const int area = Get_Main_Graphic_Area();
  Extraloads_Daten& e = Extraloads();
  Apply_Erddruck_Page_Rules();
  const int black = Schwarz();
  Clear_Area_Items(area);
  Add_Picture_to_Area(area, "Erddruck.bmp", 20, 10, 470, 160, Hintergrund());
  Add_Check_Box_to_Area(area, 50, 182, "Erddrucklastfall aktivieren", 4099, black, &e.Erddruck_aktiv,
                        &g_pages.page_active);
  if (e.Erddruck_aktiv == 1) {
    // The single row is edited in place.
    int y = 200;
    Add_Picture_to_Area(area, "Geschosslast-Kopf.bmp", 20, y, 470, y + 24, Hintergrund());
    y += 46;
    std::array<double, 5>& w = e.Erddruck.Wert;
    Add_Text_to_Area(area, 30, y, "1", 4099, black, 0);
    Add_Float_to_Area(area, 70, y, &w[GL_X], "%5.2f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_X));
    Add_Float_to_Area(area, 150, y, &w[GL_PY], "%7.2f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_PY));
    Add_Float_to_Area(area, 240, y, &w[GL_Y], "%5.2f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_Y));
    Add_Float_to_Area(area, 320, y, &w[GL_PX], "%7.2f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_PX));
    Add_Float_to_Area(area, 400, y, &w[GL_H], "%7.2f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &Geschosslast_Bereich(GL_H));
    Add_Line_to_Area(area, 20, y + 9, 470, y + 9, Grau());
    y += 36;
    Add_Text_to_Area(area, 30, y, "Es wird ein geschützter Erddrucklastfall", 4099, black, 0);
    Add_Text_to_Area(area, 30, y + 16, "erzeugt. Dieser wird der Einwirkung der", 4099, black, 0);
    Add_Text_to_Area(area, 30, y + 32, "ständigen Lasten zugeordnet.", 4099, black, 0);
  }
  Update_Scrollable_Area(area);
}

void Fill_Imperfektion_Page() {
  const int area = Get_Main_Graphic_Area();
  Extraloads_Daten& e = Extraloads();
  Apply_Imperfektion_Page_Rules();
  const int black = Schwarz();
  Clear_Area_Items(area);
  Add_Mode_Picture_to_Area(area, "Imperfekts.bmp", e.Imperf_Modus == 1);
  Add_Option_to_Area(area, 50, 156, "keine", 4099, black, 0, &e.Imperf_Modus, &g_pages.page_active);
  Add_Option_to_Area(area, 150, 156, "manuell", 4099, black, 1, &e.Imperf_Modus, &g_pages.page_active);
  Add_Option_to_Area(area, 270, 156, "automatisch", 4099, black, 2, &e.Imperf_Modus, &g_pages.page_active);
  int y = e.Imperf_Modus == 1 ? 210 : 170;  // top of what follows the picture
  if (e.Imperf_Modus == 1) {
    Add_Text_to_Area(area, 30, y + 16, "Anzahl:", 4099, black, 0);
    Add_Float_to_Area(area, 110, y + 16, &e.Anzahl_Imperf, "%2.0f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &extraloads_bereich::kAnzahl);
    Set_Item_Whole_Number(area);
    y += 30;
    if (e.Anzahl_Imperf > 1.0) y = Add_Superposition_Box(area, y, &e.Ueberlagerung_Imperf, &g_pages.page_active);
    if (e.Anzahl_Imperf > 0.0)
      Add_Geschosslast_Rows(area, y, e.Imperf_Tabelle, Geschosslast_Rows_in_Use(e.Anzahl_Imperf),
                            &g_pages.page_active);
  } else if (e.Imperf_Modus == 2) {
    Add_Picture_to_Area(area, "ImperAuto.bmp", 20, y, 470, y + 120, Hintergrund());
    y += 144;
    Add_Text_to_Area(area, 30, y, "Schiefstellung x [ë]:", 4099, black, 0);
    Add_Float_to_Area(area, 206, y, &e.phi_x, "%5.2f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &extraloads_bereich::kPhi);
    Add_Text_to_Area(area, 280, y, "y [ë]:", 4099, black, 0);
    Add_Float_to_Area(area, 336, y, &e.phi_y, "%5.2f", 4099, black, &g_pages.page_active);
    Set_Item_Range(area, &extraloads_bereich::kPhi);
    y += 28;
    Add_Text_to_Area(area, 30, y, "lotrechte Last G:", 0x10000 | 4099, black, 0);
    y += 22;
    static const char* const basis[5] = {"nur ständige Lasten", "aus quasiständiger Kombination",
                                         "aus häufiger Kombination", "aus seltener Kombination",
                                         "maximal (©=1)"};
    for (int i = 0; i < 5; ++i, y += 20)
      Add_Option_to_Area(area, 60, y, basis[i], 4099, black, i + 1, &e.Imperf_Vertikallasten, &g_pages.page_active);
    y += 8;
    Add_Text_to_Area(area, 30, y, "gleichzeitige Wirkung der 4 Lastfälle:", 0x10000 | 4099, black, 0);
    y += 22;
    Add_Option_to_Area(area, 60, y, "ausgeschlossen", 4099, black, 1, &e.Imperf_Option, &g_pages.page_active);
    Add_Option_to_Area(area, 240, y, "nicht ausgeschlossen", 4099, black, 2, &e.Imperf_Option,
                       &g_pages.page_active);
  }
  Update_Scrollable_Area(area);
}

void Fill_Imperfektion_Result_Page(int area) {
  Extraloads_Daten& e = Extraloads();
  Clear_Area_Items(area);
  g_pages.result = {};
  if (e.Imperf_Modus != 2) {
    Update_Scrollable_Area(area);
    return;
  }
  const int black = Schwarz();
  Add_Picture_to_Area(area, "ShowImperAuto.bmp", 20, 10, 620, 200, Get_Area_Background(area));
  double G = 0, xg = 0, yg = 0;
  const Storey_Load_Hooks& h = Get_Storey_Load_Hooks();
  if (h.vload_sum_design != nullptr) h.vload_sum_design(e.Imperf_Vertikallasten - 1, &G, &xg, &yg);
  char (&t)[5][40] = g_pages.result.t;
  std::snprintf(t[0], sizeof t[0], "%.0f kN", G);
  std::snprintf(t[1], sizeof t[1], "%.2f ë", e.phi_x);
  std::snprintf(t[2], sizeof t[2], "%.2f ë", e.phi_y);
  std::snprintf(t[3], sizeof t[3], "%.2f kN", 0.001 * e.phi_x * G);
  std::snprintf(t[4], sizeof t[4], "%.2f kN", 0.001 * e.phi_y * G);
  // Places in the formula of the picture (drawn at 20, 10).
  static const int kPlace[5][2] = {{236, 64}, {236, 94}, {236, 120}, {440, 94}, {440, 120}};
  for (int i = 0; i < 5; ++i) Add_Text_to_Area(area, kPlace[i][0], kPlace[i][1], t[i], 4099, black, 0);
  const int y = Add_Geschosslast_Rows(area, 210, e.Imperf_Tabelle, Geschosslast_Rows_in_Use(e.Anzahl_Imperf),
                                      &g_pages.result_active);
  Add_Text_to_Area(area, 30, y + 10, "Die hier dargestellten 4 Imperfektionslastfälle werden", 4099, black, 0);
  Add_Text_to_Area(area, 30, y + 26, Imperfektion_Ueberlagerung_Text(e.Imperf_Option), 4099, black, 0);
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
