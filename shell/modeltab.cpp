/*
 * Runs the first tab of the main sheet: a fill of the left list takes the click left by the last
 * build, settles the page and wind sub-page, builds the tree and then fills the matching page in
 * the graphic area. The items hold addresses in g_model or in the project's Basics() record, so an
 * entry goes straight into that data and a click waits in g_model until the next fill. The
 * building model page additionally opens the roof picker and the selection of national annexes
 * before the items that show their results are built. A change of design code passes through
 * Normwechsel, which converts the elements' choices and reports the replaced ones.
 */
#include "shell/modeltab.h"

#include <cmath>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/wind_calc.h"
#include "loads/wind_pages.h"
#include "shell/mainsheet.h"
#include "distribution/splitopts.h"
#include "loads/eq_auto.h"
#include "loads/storey_tables.h"
#include "distribution/calc.h"
#include "distribution/pages.h"
#include "distribution/splitopts.h"
#include "distribution/tab3.h"
#include "loads/actions_tab.h"
#include "loads/eq_auto.h"
#include "loads/lastschema.h"
#include "loads/storey_tables.h"
#include "shell/modules.h"
#include "shell/walltable.h"
#include "model/help_topics.h"
#include "model/project_bereiche.h"
#include "model/project.h"
#include "walltypes/requests.h"
#include "common/usermsg.h"

namespace kuvo {
namespace {

// Size of the building model page in pixels.
constexpr int kPage_W = 550, kPage_H = 571;
// Roof picture over the upper part of "Modell.bmp".
constexpr int kRoof_X = 25, kRoof_Y = 5, kRoof_W = 499, kRoof_H = 123;
// Size of "Dachformen.bmp".
constexpr int kShapes_W = 472, kShapes_H = 314;

// Corners in pixels of the unscaled picture, both edges inclusive. Roof_Shape_at compares them
// directly; Edit_Roof_Shape shifts them by the picture's place in the sheet.
struct Shape_Rect {
  int x1, y1, x2, y2;
};
// Click areas of the roof shapes 0 to 10 in "Dachformen.bmp".
constexpr Shape_Rect kShape_Rects[11] = {
    {23, 47, 114, 105},   {138, 44, 221, 102},  {136, 122, 221, 173}, {246, 45, 331, 103},
    {247, 117, 330, 175}, {356, 56, 440, 107},  {358, 125, 441, 173}, {29, 218, 113, 272},
    {134, 217, 218, 271}, {245, 228, 329, 273}, {354, 218, 435, 272}};

// Indexed directly with Dachform, so the shape must lie within 0 to 10; Fill_Model_Data_Page
// passes it through Oriented_Roof_Shape first.
const char* const kRoof_Pictures[11] = {"Modell0.bmp", "Modell1.bmp", "Modell2.bmp", "Modell3.bmp",
                                        "Modell4.bmp", "Modell5.bmp", "Modell6.bmp", "Modell7.bmp",
                                        "Modell8.bmp", "Modell9.bmp", "ModellX.bmp"};

// State of the building-model tab, kept while the program runs: the page
// chosen, the clicks of the last build (each taken by the fill it starts),
// the colours and the remembered place of the roof picker.
struct Model_Tab_State {
  // The page and wind sub-page outlast a rebuild of the sheet. Sub-page 0 is the general wind
  // page, 1 to 4 are the directions and 5 is the summary.
  int page = MODEL_PAGE_GEBAEUDE;
  int wind_sub = 0;
  int clicked = 0;       // hotspot value: page 1..7, or 100 + wind sub-page
  int roof_clicked = 0;  // the roof picture of the model page was clicked
  int nad_pressed = 0;   // the button of the national annexes
  int norm_last_read = -1;
  // Two separate flags, because the list and the building model page fetch their own colours, each
  // on its first fill.
  bool first_use = true;
  bool page_first_use = true;
  int highlight = 0, background = 0, white = 0, grey = 0;
  int roof_point_x = -1, roof_point_y = -1;  // remembered centre of the picker
  // The two activity flags are members because the items keep their addresses beyond the fill that
  // sets them.
  int pitch_active = 1;
  int nad_active = 1;
};
// Process state: the tab's items point into it while the tab is shown.
Model_Tab_State g_model;

// One entry of the tree: symbol, name and hotspot, with the highlight box
// behind the chosen one.
void Add_Tree_Entry(int area, int y, int indent, const char* name, bool bold, bool chosen,
                    int value) {
  // Added before symbol and text so that it lies behind them. The box covers 20 rows, y - 14 to y
  // + 5, which is also the step between wind sub-entries: an entry at 61 takes rows 47 to 66, the
  // next at 81 takes 67 to 86, so neighbours do not overlap.
  if (chosen) Add_Box_to_Area(area, 3, y - 14, 158, y + 5, g_model.highlight);
  Add_TreeViewImage_to_Area(area, bold ? 1 : 2, 8 + indent, y - 9, 16 + indent, y - 1,
                            Page_Colors()[bold ? 1 : 3]);
  Add_Text_to_Area(area, 22 + indent, y, name, bold ? (0x1000 | kFontBold) : 0x1000,
                   Page_Colors()[0], 0);
  // The hotspot reaches further right than the box, so a click beside a short name still counts.
  // Its value waits in g_model.clicked for the next Fill_Model_Tab.
  Add_Hotspot_to_Area(area, 5, y - 14, 200, y + 5, value, &g_model.clicked);
}

void Add_Separator(int area, int y) {
  Add_Line_to_Area(area, 6, y, 156, y, Page_Colors_B()[3]);
}

}  // namespace

// ---------------------------------------------------------------------------

int& Model_Page_Number() { return g_model.page; }
// Both accessors return the state itself, so a caller can set the page from outside.
// Fill_Model_Tab brings values out of range back to their defaults.
int& Wind_Sub_Page() { return g_model.wind_sub; }

// The clamp comes first, so 14 counts as 10. With equal sides shapes 5 and 6 both stay as they
// are, and a second call with the same sides changes nothing more.
int Oriented_Roof_Shape(int shape, double Lx, double Ly) {
  shape = std::clamp(shape, 0, 10);
  if (shape == 5 && Lx > Ly) return 6;
  if (shape == 6 && Ly > Lx) return 5;
  return shape;
}

// Coordinates count from the picture's top left corner, not from the sheet's. The areas do not
// overlap, so the order of the search does not matter: (150, 50) misses area 0, which ends at x =
// 114, and answers 1.
int Roof_Shape_at(int x, int y) {
  for (int s = 0; s < 11; ++s) {
    const Shape_Rect& r = kShape_Rects[s];
    if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return s;
  }
  return -1;
}

// Writes the numbers without gaps and returns how many there are. With the switches 0 and 2 set,
// out holds 1, 3, 5 and the answer is 3; with no direction active the summary alone remains.
int Visible_Wind_Sub_Entries(int out[5]) {
  // Windrichtung_aktiv: links, rechts, vorne, hinten.
  const Wind_Daten& w = Basics().Wind;
  int n = 0;
  for (int k = 0; k < kWindRichtungen; ++k)
    if (w.Windrichtung_aktiv[k] != 0) out[n++] = k + 1;
  out[n++] = 5;                 // "Zusammenfassung"
  return n;
}

// Takes the pending click, rebuilds the tree and ends by filling the page, so a single call brings
// both areas to the same state.
void Fill_Model_Tab(int area) {
  // The palettes must be set up before the first tree entry, which reads Page_Colors().
  if (g_model.first_use) {
    g_model.highlight = Nearest_RGB_Color_(160, 224, 128);
    Init_Page_Colors();
    Init_Page_Colors_B();
    Init_Page_Colors_C();
    g_model.background = Nearest_RGB_Color_(255, 251, 240);
    g_model.first_use = false;
  }
  Set_Area_Background(area, g_model.background);

  // Values from 100 on carry a wind sub-page: 103 selects direction 3. The page is left alone
  // here, since these entries are listed only while page 2 is shown. A plain page value returns to
  // sub-page 0, so a click on "Windlasten" leads back to the general wind page.
  if (g_model.clicked >= 100) {
    g_model.wind_sub = g_model.clicked - 100;
  } else if (g_model.clicked > 0) {
    g_model.page = g_model.clicked;
    g_model.wind_sub = 0;
  }
  // Taken once: a later fill without a click keeps the page the user stands on.
  g_model.clicked = 0;
  if (g_model.page < 1 || g_model.page > 7) g_model.page = 1;
  if (g_model.wind_sub < 0 || g_model.wind_sub > 5) g_model.wind_sub = 0;

  Clear_Area_Items(area);
  int y = 25;
  const int p = g_model.page;
  Add_Tree_Entry(area, y, 0, "Gebäudemodell", true, p == 1, 1);
  y += 14;
  Add_Separator(area, y);
  y += 22;
  // Highlighted only while no sub-entry is chosen; otherwise the box belongs to the sub-entry.
  Add_Tree_Entry(area, y, 0, "Windlasten", true, p == 2 && g_model.wind_sub == 0, 2);
  if (p == 2) {
    static const char* const kSub_Names[6] = {"", "Wind von links", "Wind von rechts",
                                              "Wind von vorne", "Wind von hinten",
                                              "Zusammenfassung"};
    int subs[5];
    const int n = Visible_Wind_Sub_Entries(subs);
    for (int i = 0; i < n; ++i) {
      y += 20;
      Add_Tree_Entry(area, y, 12, kSub_Names[subs[i]], false, g_model.wind_sub == subs[i],
                     100 + subs[i]);
    }
  }
  y += 22;
  Add_Tree_Entry(area, y, 0, "Bremslasten", true, p == 3, 3);
  y += 22;
  // The hotspot value is the page number, not the place in the tree: page 7 stands between 3 and
  // 4.
  Add_Tree_Entry(area, y, 0, "Erddruck", true, p == 7, 7);
  y += 22;
  Add_Tree_Entry(area, y, 0, "Erdbebenlasten", true, p == 4, 4);
  y += 22;
  Add_Tree_Entry(area, y, 0, "Imperfektionen", true, p == 5, 5);
  y += 14;
  Add_Separator(area, y);
  y += 22;
  Add_Tree_Entry(area, y, 0, "Steifigkeiten", true, p == 6, 6);
  Update_Scrollable_Area(area);
  // Comes after the range checks above, because the dispatch relies on the corrected page and
  // sub-page.
  Fill_Model_Page();
}

// Walks all elements and then the defaults, and gathers the lines into one message instead of
// interrupting the user for each element. An unchanged code returns at once, so choosing the
// active option again has no effect.
void Normwechsel(int alte_norm, int neue_norm) {
  if (alte_norm == neue_norm) return;
  std::vector<std::string> zeilen;
  // Every timber sub-record follows the code; the lines name the choices of
  // the material each element is of.
  const auto wechsel = [&](Objekt_Eigenschaften& e, const std::string& wer) {
    // The module in use for this element decides whose lines are reported.
    const Walltype_Module* aktiv = Module_of_Element(e.Material, e.Stuetze);
    for (int material = 0; material < 6; ++material) {
      const Walltype_Module* modul = Get_Walltype_Module(material);
      if (modul == nullptr || modul->Normwechsel == nullptr) continue;
      // The hook runs for inactive materials too, so their records already fit the new code if the
      // element's material is changed later. Just their lines are dropped, since they concern
      // choices the element does not use.
      for (const std::string& z : modul->Normwechsel(e, alte_norm, neue_norm))
        if (modul == aktiv) zeilen.push_back(wer + ", " + z);
    }
  };
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    wechsel(o->Eigenschaften, (o->Eigenschaften.Stuetze != 0 ? "Stütze " : "Wand ") + std::to_string(o->Nummer));
  wechsel(Default_Eigenschaften(), "Voreinstellungen");
  // Without a replaced choice the switch stays silent.
  if (!zeilen.empty()) Show_User_Message("Hinweis", zeilen);
}

void Fill_Model_Page() {
  const int area = Get_Main_Graphic_Area();
  switch (g_model.page) {
    case MODEL_PAGE_GEBAEUDE: Fill_Model_Data_Page(); break;
    case MODEL_PAGE_WIND: {
      // The wind pages edit the project's wind record in place.
      Basics_Daten& b = Basics();
      // Derived from the project record at every fill, so changed building dimensions reach the
      // wind pages.
      const Wind_Gebaeude g = Wind_Gebaeude_aus_Basics(b);
      if (g_model.wind_sub == 0)
        Fill_Wind_Page(area, b.Wind, g);
      else if (g_model.wind_sub == 5)
        Fill_Wind_Ausmitten_Page(area, b.Wind, g, Wind_Anhang_aus(Get_NAD_EC1_Params()));
      else
        Fill_Wind_Richtung_Page(area, g_model.wind_sub, b.Wind, g,
                                Wind_Anhang_aus(Get_NAD_EC1_Params()));
      break;
    }
    case MODEL_PAGE_BREMS: Fill_Bremslasten_Page(); break;
    case MODEL_PAGE_ERDBEBEN: Fill_Erdbeben_Page(); break;
    case MODEL_PAGE_IMPERFEKTION: Fill_Imperfektion_Page(); break;
    case MODEL_PAGE_STEIFIGKEIT: Fill_ElasticSplit_Options_Page(); break;
    case MODEL_PAGE_ERDDRUCK: Fill_Erddruck_Page(); break;
    default: break;
  }
}

// Order matters here: the roof picker runs before the pictures are added, and the annex selection
// before the annex name. Without a graphic area nothing happens and a pending click stays pending.
void Fill_Model_Data_Page() {
  const int area = Get_Main_Graphic_Area();
  if (area < 0) return;
  if (g_model.page_first_use) {
    g_model.background = Nearest_RGB_Color_(255, 251, 240);
    _WHITE_CI = Nearest_Color_Index_(255, 255, 255);
    g_model.grey = Nearest_RGB_Color_(115, 115, 115);
    g_model.page_first_use = false;
  }
  Basics_Daten& b = Basics();
  if (g_model.roof_clicked != 0) {
    // Cleared before the picker opens, so one click opens it once.
    g_model.roof_clicked = 0;
    Edit_Roof_Shape();
  }
  // The extents may have changed since the last build: with Ly = 10, raising Lx from 8 to 14 turns
  // shape 5 into 6. The call also holds the index for kRoof_Pictures in range.
  b.Dachform = Oriented_Roof_Shape(b.Dachform, b.Lx, b.Ly);

  Clear_Area_Items(area);
  Set_Area_Background(area, g_model.background);
  int vw = 0, vh = 0;
  Get_Area_View_Size(area, &vw, &vh);
  // Centres the page: a view 1000 wide gives 225. A view narrower than the page gives 0, so the
  // page starts at the edge and no part lies at negative coordinates.
  const int px = std::max(0, (vw - kPage_W) / 2);
  const int py = std::max(0, (vh - kPage_H) / 2);
  const int black = Nearest_Color_Index_(0, 0, 0);

  Add_Picture_to_Area(area, "Modell.bmp", px, py, px + kPage_W - 1, py + 419, -1);
  // Added after "Modell.bmp", whose upper part it has to cover.
  Add_Picture_to_Area(area, kRoof_Pictures[b.Dachform], px + kRoof_X, py + kRoof_Y,
                      px + kRoof_X + kRoof_W - 1, py + kRoof_Y + kRoof_H - 1, -1);
  // Ends at px + 430 although the picture reaches px + 523, which keeps the pitch field at px +
  // 470 clear of the picker's click area.
  Add_Hotspot_to_Area(area, px + kRoof_X, py + kRoof_Y, px + 430, py + kRoof_Y + kRoof_H - 1, 1,
                      &g_model.roof_clicked);
  Set_Hotspot_Text(area, "Dachform wählen", 0x1000, black, 0);

  // Heights of the side view, top to bottom, at the left edge.
  Add_Float_to_Area(area, px + 14, py + 176, &b.Hoehe_oben, "%6.3f", 0x1000, black, nullptr);
  // The call names no item, so it has to follow directly the field it belongs to; the same goes
  // for the rules and texts set below.
  Set_Item_Range(area, &basics_bereich::kHoehe_oben);
  Add_Float_to_Area(area, px + 14, py + 234, &b.Hoehe_Wand, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kHoehe_Wand);
  Add_Float_to_Area(area, px + 14, py + 281, &b.Hoehe_unten, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kHoehe_unten);
  // Plan: offsets of the origin and extents.
  // A smaller plan must still leave every slab load scheme's slab an area.
  const auto ausdehnung_regel = [] { return Lastschemata_Randpaar_Fehler(Basics().Lx, Basics().Ly); };
  Add_Float_to_Area(area, px + 250, py + 318, &b.Lx, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kLx);
  // Both extents carry the same rule because it judges the pair Lx and Ly, whichever of them was
  // edited.
  Set_Item_Rule(area, ausdehnung_regel);
  Add_Float_to_Area(area, px + 456, py + 370, &b.Ly, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kLy);
  Set_Item_Rule(area, ausdehnung_regel);
  Add_Float_to_Area(area, px + 64, py + 408, &b.ox, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kOx);
  Add_Float_to_Area(area, px + 64, py + 346, &b.oy, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kOy);
  // Roof pitch: active only with a roof.
  g_model.pitch_active = b.Dachform != 0 ? 1 : 0;
  Add_Float_to_Area(area, px + 470, py + 60, &b.Dachneigung, "%4.1f", 0x1000, black,
                    &g_model.pitch_active);
  Set_Item_Range(area, &basics_bereich::kDachneigung);
  Set_Item_Inactive_Text(area, "keine");

  Add_Picture_to_Area(area, "MoreModell.bmp", px, py + 425, px + kPage_W - 1, py + 484, -1);
  Add_Float_to_Area(area, px + 215, py + 460, &b.Anzahl_Geschosse, "%3.0f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kAnzahl_Geschosse);
  // The storey count is held as a floating value; the format merely hides decimals, this keeps
  // them out of the entry.
  Set_Item_Whole_Number(area);
  Add_Float_to_Area(area, px + 470, py + 460, &b.Hoehe_Fundament, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kHoehe_Fundament);

  // Runs before the lines below are built, so a newly selected annex appears in this same fill.
  if (g_model.nad_pressed != 0) {
    g_model.nad_pressed = 0;
    Call_NAD_Selection();
  }

  // Design code.
  const int yc = py + 512;
  Add_Text_to_Area(area, px + 10, yc, "alle Nachweise", 0x1000 | kFontBold, black, 0);
  // The grade lists of hardwood differ between the codes: a switch keeps
  // every element's grades by their names or names the grade put in place.
  const auto normwechsel = [alt = b.Norm](int neu, double*) { Normwechsel(alt, neu); };
  Add_Option_to_Area(area, px + 140, yc, "nach DIN", 0x1000, black, 0, &b.Norm, nullptr);
  // The callback keeps the code as it stood when the page was built, because the option works on
  // b.Norm itself. On a page built with 0, choosing Eurocode calls Normwechsel(0, 1).
  Set_Item_Callback(area, normwechsel);
  Add_Option_to_Area(area, px + 250, yc, "nach Eurocode", 0x1000, black, 1, &b.Norm, nullptr);
  Set_Item_Callback(area, normwechsel);
  // The annexes belong to the Eurocode, so the button rests under DIN.
  g_model.nad_active = b.Norm == 1 ? 1 : 0;
  Add_Button_to_Area(area, px + 396, py + 494, 150, 34, "Kaspo-Tools.bmp", 56,
                     Nearest_RGB_Color_(192, 192, 192), 0,
                     "Parameter der nationalen\nAnwendungsdokumente", 1, &g_model.nad_pressed,
                     &g_model.nad_active);
  // Loads the parameter set that fits the code at every build, under Eurocode before the annex
  // name is asked for.
  if (b.Norm == 1) {
    Load_NAD_EC1_Eurocode();
    Add_Text_to_Area(area, px + 10, py + 552, "aktuelles Anwendungsdokument:", 0x1000, g_model.grey, 0);
    Add_Custom_Item_to_Area(area, px + 222, py + 538, px + 246, py + 556, nullptr,
                            [](int x1, int y1, int, int, void* user) {
                              Draw_NAD_Flag_Callback(x1, y1, user);
                            });
    Add_Text_to_Area(area, px + 254, py + 552, Get_Activ_NADName(), 0x1000 | kFontBold, black, 0);
  } else {
    Load_NAD_EC1_DIN1055();
  }
  g_model.norm_last_read = b.Norm;
  Update_Scrollable_Area(area);
}

// Runs the roof picker as a sheet of its own and returns after a choice or a close. The project
// record changes only on a choice; the calling page then builds its items with the new shape.
void Edit_Roof_Shape() {
  const int W = _NPIXEL_X, H = _NPIXEL_Y;
  if (g_model.roof_point_x < 0) {
    g_model.roof_point_x = W / 2;
    g_model.roof_point_y = H / 2;
  }
  // The picture plus margins gives 492 by 354 pixels: 10 left, right and below, 30 above for the
  // title.
  const int sw = kShapes_W + 20, sh = kShapes_H + 40;
  int x1 = g_model.roof_point_x - sw / 2, y1 = g_model.roof_point_y - sh / 2;
  int x2 = x1 + sw - 1, y2 = y1 + sh - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Auswahl der Dachformen", 0);
  Set_Prop_Sheet_Help_Topic_("MODELL");  // F1: the model page's section, which names the roof shapes
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  // Taken from the corners after the frame check, which may have moved them, so picture and click
  // areas stay together.
  const int bx = x1 + 10, by = y1 + 30;
  pxDrawDIB_("Dachformen.bmp", bx, by, bx + kShapes_W - 1, by + kShapes_H - 1);
  for (int s = 0; s < 11; ++s) {
    const Shape_Rect& r = kShape_Rects[s];
    // Shape s answers as event 10 + s, for example 13 for shape 3, which keeps the shapes apart
    // from the close event 2.
    const int id = Add_Escape_Area_to_PS_(bx + r.x1, by + r.y1, bx + r.x2, by + r.y2, 10 + s);
    (void)id;
  }
  // Without a button to confirm, Enter closes the choice as Esc does: the
  // roof shape stays.
  Set_Windows_Close_Button_(2);
  Activate_Prop_Sheet_();
  int event = 0;
  do {
    event = Edit_Prop_Sheet_();
  } while (event != 2 && (event < 10 || event > 20));
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  // Remembers the centre including the distance the user dragged the sheet. The displacement is
  // read before the sheet is undefined.
  g_model.roof_point_x = (x1 + x2) / 2 + dx;
  g_model.roof_point_y = (y1 + y2) / 2 + dy;
  Undefine_Prop_Sheet_();
  if (event >= 10 && event <= 20) {
    Basics_Daten& b = Basics();
    // The picked shape is oriented at once: event 15 means shape 5, but with Lx > Ly the record
    // receives 6.
    b.Dachform = Oriented_Roof_Shape(event - 10, b.Lx, b.Ly);
  }
}

void Show_Model_Help() { Show_Help_Topic(Get_Model_Help_Topic(g_model.page)); }

}  // namespace kuvo
