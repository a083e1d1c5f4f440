/*
 * Builds the left list, the tool buttons and the graphic area of the tab for walls and slab. A
 * click does not act at once: the items write a number into the shared g_walls, and the next fill
 * carries it out, sets it back to 0 and builds the items anew. Fill_Walls_Tab is the entry: it
 * settles page and mode, fills the list with the settings of the chosen page and then hands over
 * to Fill_Walls_Page, which fills the tool bar with plan or table, or the slab. Entry fields and
 * check boxes write straight into the project's basic data or the load scheme's working copy, so
 * the next fill already reads the new values.
 */
#include "shell/wallstab.h"
#include "common/cformat.h"

#include <cstdio>
#include <string>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "loads/lastschema_bereiche.h"
#include "model/help_topics.h"
#include "model/project_bereiche.h"
#include "shell/mainsheet.h"
#include "shell/modeltab.h"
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
#include "model/objekt.h"
#include "shell/planraster.h"
#include "shell/plandxf.h"
#include "shell/planselect_ops.h"
#include "shell/planwindow.h"
#include "model/project.h"
#include "walltypes/scene3d.h"
#include "shell/selection.h"
#include "model/undo.h"
#include "shell/wallops.h"
#include "shell/wallsheet.h"
#include "shell/walltable.h"

namespace kuvo {
namespace {

// Button pictures: rows (pixel offsets) in "Kaspo-Tools.bmp" and
// "Kaspo-Buttons.bmp"; every picture has four cells side by side (inactive,
// normal, mouse over, pressed).
constexpr int kTools_Voreinstellungen = 0;    // 140 x 34
constexpr int kTools_Ausfuehren = 34;         // 70 x 22
constexpr int kTools_Lastschema_Neu = 90;     // 44 x 40
constexpr int kTools_Lastschema_Name = 130;   // 44 x 40
constexpr int kTools_Lastschema_Loeschen = 170;  // 44 x 40
constexpr int kTools_Aussparungen = 210;      // 140 x 24
constexpr int kTools_Einfluss = 234;          // 140 x 24
constexpr int kTools_Kopf = 450;              // heading picture of the walls list, one cell
// The drawing call takes corner pixels that belong to the picture, hence the "- 1" where these are
// used: rows 450 to 473, columns 0 to 149.
constexpr int kTools_Kopf_Width = 150, kTools_Kopf_Height = 24;
// Also the row pitch of that bitmap: tool number n of the top area has its picture at row (n - 1)
// * 40.
constexpr int kButton_Size = 40;              // "Kaspo-Buttons.bmp": 40 x 40 per tool
// The 13 plan tools take rows 0 to 519, so the three clipboard pictures follow from 520 on.
constexpr int kButtons_Kopieren = 13 * 40;
constexpr int kButtons_Ausschneiden = 14 * 40;
constexpr int kButtons_Einfuegen = 15 * 40;

// State of the walls tab, kept while the program runs: the page chosen,
// the clicks of the last build (each taken by the fill it starts), the
// slab page's settings and the colours.
struct Walls_Tab_State {
  int page = WALLS_PAGE_WAENDE;
  int clicked = 0;
  int mode_seen = 0;  // the wall editing mode last seen by the list
  int list_button = 0;
  int tool_button = 0;
  // Slab page (not stored). "direkte Eingabe" is the direct flag of the
  // loaded scheme itself (its working copy), so ordinates typed into the
  // panel are the ones the calculation applies and the project file keeps.
  int automatisch = 1;
  int view = 1;
  // The view Fill_Slab_Page drew last. Comparing it with view shows a change of view; 0 forces a
  // fresh drawing.
  int view_shown = 0;  // 0 none
  bool first_use = true;
  bool tools_first_use = true;
  int highlight = 0, background = 0, button_bg = 0, transparent = 0;
  // The delete button holds a pointer to this flag, so it must live here and not in the function
  // that builds the button.
  int can_delete_scheme = 0;
  // Stands in the tool table for a tool without an activity entry of its own; the table wants a
  // pointer there, and this one points to a constant 1.
  int always = 1;
  int neue_wand_richtung = 0;
  // Choice entries of the new wall's direction; their colour is set with
  // each fill.
  Choice_Entry direction_entries[2] = {{0, "horizontal"}, {0, "vertikal"}};
  // Comment of the undo tool: the button keeps a pointer to the text.
  std::string undo_text;
};
// Process state: the tab's items point into it while the tab is shown.
Walls_Tab_State g_walls;

// The index of an entry is the value stored in Neue_Wand_vertikal: 0 horizontal, 1 vertical.
// Changing the order would turn the direction of new walls.
const Choice_Entry* Direction_Entries() {
  Choice_Entry* entries = g_walls.direction_entries;
  entries[0].colour = entries[1].colour = Nearest_Color_Index_(0, 0, 0);
  return entries;
}

// Registered by Fill_Walls_Tab as the update function of the plan tools. It adds no items: the
// buttons point to their activity flags, so a redraw is enough to show changed ones.
void Update_Button_Areas() {
  for (int area : {Get_Main_Left_Area(), Get_Main_Top_Area()}) {
    Update_Scrollable_Area(area);
    Redraw_Scrollable_Area(area);
  }
}

// Asks for the graphic area at the moment of the call, so the registered function does not hold on
// to an old area number.
void Rebuild_Plan_Area() { Fill_Plan_Area(Get_Main_Graphic_Area()); }

// The edge distances of the slab page: the two of one direction leave a
// slab of the building's plan.
std::string Randpaar_Regel() {
  // Reads the working copy and the plan size when called, with nothing passed in, so one function
  // serves all four distance fields.
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  const Basics_Daten& b = Basics();
  return Lastschema_Randpaar_Fehler(w.Rand_links, w.Rand_oben, w.Rand_rechts, w.Rand_unten, b.Lx, b.Ly);
}

void Add_Frame(int area, int x1, int y1, int x2, int y2, int colour) {
  Add_Line_to_Area(area, x1, y1, x2, y1, colour);
  Add_Line_to_Area(area, x2, y1, x2, y2, colour);
  Add_Line_to_Area(area, x2, y2, x1, y2, colour);
  Add_Line_to_Area(area, x1, y2, x1, y1, colour);
}

// Here y is the base line of the text; box and hotspot reach from y - 14 to y + 5, for y = 25 from
// 11 to 30. The hotspot puts value into clicked, so value must not be 0, which stands for no
// click.
void Tree_Entry(int area, int y, const char* name, bool chosen, int value) {
  if (chosen) Add_Box_to_Area(area, 3, y - 14, 158, y + 5, g_walls.highlight);
  Add_TreeViewImage_to_Area(area, 1, 8, y - 9, 16, y - 1, Page_Colors_C()[2]);
  Add_Text_to_Area(area, 22, y, name, 0x1000 | kFontBold, Page_Colors()[0], 0);
  Add_Hotspot_to_Area(area, 5, y - 14, 200, y + 5, value, &g_walls.clicked);
}

// The slab settings of page 3; answers the next free line.
int Fill_Slab_Settings(int area, int y) {
  const int black = Nearest_Color_Index_(0, 0, 0);
  Sync_Current_Lastschema();
  // The pending button runs before the items are built, so that the list below already shows a
  // scheme that was just created, renamed or deleted.
  switch (g_walls.list_button) {
    case 1:
      Edit_Fehlflaechen();
      // Changed openings make the calculated areas out of date. With the flag at 0, Fill_Slab_Page
      // draws the slab again in the graphic view instead of keeping the old picture.
      Lasteinflussflaechen_Gueltig() = 0;
      break;
    // The way to calculate on request when "automatisch" is off. The argument is 1 for the graphic
    // view and 0 for the table, as in Fill_Slab_Page.
    case 2: Calc_Lasteinflussflaechen(g_walls.view == 1 ? 1 : 0); break;
    case 3: New_Lastschema(); break;
    case 4: Edit_Lastschema_Name(); break;
    case 5:
      // The button's flag dates from the last build, so the condition is asked again at the moment
      // of deleting.
      if (Can_Delete_Lastschema()) Delete_Current_Lastschema();
      break;
    default: break;
  }
  // Without this the next fill would carry out the same click again.
  g_walls.list_button = 0;
  // Asked after the switch, because creating or deleting a scheme can change the answer.
  g_walls.can_delete_scheme = Can_Delete_Lastschema();

  y += 8;
  Add_Button_to_Area(area, 8, y, 44, 40, "Kaspo-Tools.bmp", kTools_Lastschema_Neu,
                     g_walls.transparent, 0, "neues\nLastschema\nerzeugen", 3, &g_walls.list_button,
                     nullptr);
  Add_Button_to_Area(area, 58, y, 44, 40, "Kaspo-Tools.bmp", kTools_Lastschema_Name,
                     g_walls.transparent, 0, "aktuelles\nLastschema\numbenennen", 4,
                     &g_walls.list_button, nullptr);
  Add_Button_to_Area(area, 108, y, 44, 40, "Kaspo-Tools.bmp", kTools_Lastschema_Loeschen,
                     g_walls.transparent, 0, "aktuelles\nLastschema\nlöschen", 5,
                     &g_walls.list_button, &g_walls.can_delete_scheme);
  y += 60;
  Add_Text_to_Area(area, 8, y, "aktuelles Lastschema:", 0x1000, black, 0);
  y += 20;
  // The picker as wide as the list leaves room for (9 characters' room).
  Fill_Lastschema_List(area, 8, y, nullptr, 9);
  y += 24;
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  Add_Check_Box_to_Area(area, 28, y, "direkte Eingabe", 0x1000, black, &w.Direkt, nullptr);
  y += 14;
  // The four edge distances stand whole on the picture, each beside its
  // label, around the slab (tools/make_bitmaps.py draws it to these places).
  Add_Picture_to_Area(area, "Plate-Tools.bmp", 8, y, 157, y + 119, -1);
  // Set_Item_Range and Set_Item_Rule name no item; they belong to the field added just before.
  // Keep the three calls of each field together, and put no other Add call between them.
  Add_Float_to_Area(area, 16, y + 66, &w.Rand_links, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &lastschema_bereich::kRand_links);
  Set_Item_Rule(area, Randpaar_Regel);
  Add_Float_to_Area(area, 60, y + 20, &w.Rand_oben, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &lastschema_bereich::kRand_oben);
  Set_Item_Rule(area, Randpaar_Regel);
  Add_Float_to_Area(area, 106, y + 66, &w.Rand_rechts, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &lastschema_bereich::kRand_rechts);
  Set_Item_Rule(area, Randpaar_Regel);
  Add_Float_to_Area(area, 60, y + 112, &w.Rand_unten, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &lastschema_bereich::kRand_unten);
  Set_Item_Rule(area, Randpaar_Regel);
  // The picture takes 120 rows, y to y + 119, which leaves 8 rows of space before the button.
  y += 128;
  Add_Button_to_Area(area, 10, y, 140, 24, "Kaspo-Tools.bmp", kTools_Aussparungen,
                     g_walls.transparent, 0, "Aussparungen", 1, &g_walls.list_button, nullptr);
  y += 30;
  Add_Button_to_Area(area, 10, y, 140, 24, "Kaspo-Tools.bmp", kTools_Einfluss, g_walls.transparent,
                     0, "Lasteinflussflächen", 2, &g_walls.list_button, nullptr);
  y += 44;
  Add_Check_Box_to_Area(area, 28, y, "automatisch", 0x1000, black, &g_walls.automatisch, nullptr);
  y += 22;
  Add_Option_to_Area(area, 28, y, "grafisch", 0x1000, black, 1, &g_walls.view, nullptr);
  y += 18;
  Add_Option_to_Area(area, 28, y, "tabellarisch", 0x1000, black, 2, &g_walls.view, nullptr);
  return y + 20;
}

// The walls settings of page 1; answers the next free line.
int Fill_Wall_Settings(int area, int y) {
  const int black = Nearest_Color_Index_(0, 0, 0);
  Basics_Daten& b = Basics();
  auto& act = Plan_Tool_Activity();
  // As on the slab page, the click of the last build is carried out first. Move and rotate take
  // the values that the fields below have written into the basic data.
  switch (g_walls.list_button) {
    case 1: Edit_Object_Properties(nullptr, 0); break;
    case 2: Move_Selected_Objects(b.Verschieben_dx, b.Verschieben_dy, b.Verschieben_Duplikat); break;
    case 3: Rotate_Selected_Objects(b.Verdrehen_Winkel, b.Verdrehen_Duplikat); break;
    // The second argument separates the two clipboard buttons: 0 copies, 1 cuts.
    case 4: Copy_to_Clipboard(nullptr, 0); break;
    case 5: Copy_to_Clipboard(nullptr, 1); break;
    case 6: Paste_Clipboard(); break;
    default: break;
  }
  // These operations can change what the tools may do next, so the activity flags are renewed
  // before the buttons that point to them are built.
  if (g_walls.list_button != 0) Refresh_Plan_Tool_Activity();
  g_walls.list_button = 0;

  y += 8;
  // Kept for the frame, which is added further down once the lower edge is known.
  const int top = y;
  // The heading picture of the settings for new walls.
  Add_Custom_Item_to_Area(area, 6, y, 6 + kTools_Kopf_Width - 1, y + kTools_Kopf_Height - 1, nullptr,
                          [](int x1, int y1, int x2, int y2, void*) {
                            // The lambda captures nothing and gets the item's rectangle when it is
                            // drawn. The grey 192, 192, 192 is the same colour that
                            // g_walls.transparent is looked up from.
                            pxDrawPartialTransparentDIB_("Kaspo-Tools.bmp", 0, kTools_Kopf, kTools_Kopf_Width - 1,
                                                         kTools_Kopf + kTools_Kopf_Height - 1, x1, y1, x2, y2,
                                                         201, -1, 192, 192, 192);
                          });
  y += kTools_Kopf_Height + 4;
  Add_Button_to_Area(area, 11, y, 140, 34, "Kaspo-Tools.bmp", kTools_Voreinstellungen,
                     g_walls.transparent, 0, "weitere Voreinstellungen", 1, &g_walls.list_button,
                     nullptr);
  y += 54;
  Add_Text_to_Area(area, 12, y, Default_Kind_Text(Get_Default_Objekt_Kind()), 0x1000 | kFontBold,
                   black, 0);
  y += 24;
  g_walls.neue_wand_richtung = b.Neue_Wand_vertikal != 0 ? 1 : 0;
  // The choice writes the index of the entry directly into Neue_Wand_vertikal.
  Add_Choice_to_Area(area, 18, y, Direction_Entries(), 0x1000, 8, 2, &b.Neue_Wand_vertikal, nullptr);
  y += 24;
  Add_Text_to_Area(area, 12, y, "Länge [m]", 0x1000, black, 0);
  Add_Float_to_Area(area, 100, y, &b.Neue_Wand_Laenge, "%6.3f", 0x1000, black, nullptr);
  Set_Item_Range(area, &basics_bereich::kNeue_Wand_Laenge);
  y += 22;
  char width[32];
  // The width is shown here as grey text and not as a field, so it cannot be edited in this list.
  Format_C(width, sizeof width, "%6.3f", b.Neue_Wand_Breite);
  Add_Text_to_Area(area, 12, y, "Breite [m]", 0x1000, black, 0);
  Add_Text_to_Area(area, 100, y, width, 0x1000, Nearest_RGB_Color_(112, 112, 112), 0);
  y += 12;
  // Encloses the settings for new walls. On the walls page this function starts with y = 101, so
  // top is 109, y has reached 273 here, and the frame runs from 105 to 273.
  Add_Frame(area, 4, top - 4, 158, y, Page_Colors()[3]);

  // The clipboard, move and rotate tools are offered in the plan mode; the table mode shows a
  // sketch in their place.
  if (b.Wand_Bearbeitung == 1) {
    y += 14;
    Add_Button_to_Area(area, 8, y, kButton_Size, kButton_Size, "Kaspo-Buttons.bmp", kButtons_Kopieren,
                       g_walls.transparent, 0, "kopieren [^C]", 4, &g_walls.list_button,
                       &act[TOOL_KOPIEREN]);
    Add_Button_to_Area(area, 60, y, kButton_Size, kButton_Size, "Kaspo-Buttons.bmp",
                       kButtons_Ausschneiden, g_walls.transparent, 0, "ausschneiden [^X]", 5,
                       &g_walls.list_button, &act[TOOL_AUSSCHNEIDEN]);
    Add_Button_to_Area(area, 112, y, kButton_Size, kButton_Size, "Kaspo-Buttons.bmp",
                       kButtons_Einfuegen, g_walls.transparent, 0, "einfügen", 6, &g_walls.list_button,
                       &act[TOOL_EINFUEGEN]);
    y += 64;
    Add_Text_to_Area(area, 12, y, "verschieben", 0x1000 | kFontBold, black, 0);
    y += 22;
    Add_Text_to_Area(area, 12, y, "dx [m]", 0x1000, black, 0);
    Add_Float_to_Area(area, 100, y, &b.Verschieben_dx, "%6.3f", 0x1000, black, nullptr);
    Set_Item_Range(area, &basics_bereich::kVerschieben);
    y += 22;
    Add_Text_to_Area(area, 12, y, "dy [m]", 0x1000, black, 0);
    Add_Float_to_Area(area, 100, y, &b.Verschieben_dy, "%6.3f", 0x1000, black, nullptr);
    Set_Item_Range(area, &basics_bereich::kVerschieben);
    y += 12;
    Add_Button_to_Area(area, 46, y, 70, 22, "Kaspo-Tools.bmp", kTools_Ausfuehren,
                       g_walls.transparent, 0, "ausführen", 2, &g_walls.list_button,
                       &act[TOOL_VERSCHIEBEN]);
    y += 40;
    Add_Check_Box_to_Area(area, 28, y, "auf Duplikat anwenden", 0x1001, black,
                          &b.Verschieben_Duplikat, nullptr);
    y += 30;
    Add_Text_to_Area(area, 12, y, "verdrehen", 0x1000 | kFontBold, black, 0);
    y += 22;
    Add_Text_to_Area(area, 12, y, "Winkel [°]", 0x1000, black, 0);
    Add_Float_to_Area(area, 100, y, &b.Verdrehen_Winkel, "%6.2f", 0x1000, black, nullptr);
    Set_Item_Range(area, &basics_bereich::kVerdrehen_Winkel);
    y += 12;
    Add_Button_to_Area(area, 46, y, 70, 22, "Kaspo-Tools.bmp", kTools_Ausfuehren,
                       g_walls.transparent, 0, "ausführen", 3, &g_walls.list_button,
                       &act[TOOL_VERDREHEN]);
    y += 40;
    Add_Check_Box_to_Area(area, 28, y, "auf Duplikat anwenden", 0x1001, black,
                          &b.Verdrehen_Duplikat, nullptr);
    y += 20;
  } else {
    y += 14;
    Add_Picture_to_Area(area, "TabelSketch.bmp", 8, y, 157, y + 119, -1);
    y += 130;
  }
  return y;
}

}  // namespace

int& Walls_Page_Number() { return g_walls.page; }

// Values above 0 pass unchanged, so 0.2 stays 0.2, while 0 and -1 both become 0.35. An upper limit
// is not applied here.
double Repaired_New_Length(double length) { return length <= 0.0 ? 0.35 : length; }
double Repaired_New_Width(double width) { return width <= 0.0 ? 0.05 : width; }

const char* Default_Kind_Text(int kind) {
  switch (kind) {
    case 0: return "Holztafel";
    case 1: return "Mauerwerk";
    case 2: return "Stahlbeton";
    case 3: return "Stahlverband";
    case 4: return "freies Material";
    case 5: return "Vollholzwand";
    case 99: return "Pendelstütze";
    default: return "???";
  }
}

int Is_Walls_Graphic() { return g_walls.page == WALLS_PAGE_WAENDE && Basics().Wand_Bearbeitung == 1; }

// The order matters: take the page click, repair the stored values, build the list (which carries
// out its pending button) and fill the page last, so that plan, table or slab show the result of
// that button.
void Fill_Walls_Tab(int area) {
  if (g_walls.first_use) {
    g_walls.highlight = Nearest_RGB_Color_(160, 224, 128);
    Init_Page_Colors_C();
    Init_Page_Colors();
    g_walls.background = Nearest_RGB_Color_(255, 251, 240);
    g_walls.transparent = Nearest_RGB_Color_(192, 192, 192);
    // From here on the plan's code can have the button areas redrawn and the plan rebuilt through
    // these two functions.
    Set_Plan_Tool_Update_Fct(&Update_Button_Areas);
    Set_Plan_Rebuild_Fct(&Rebuild_Plan_Area);
    g_walls.first_use = false;
  }
  Set_Area_Background(area, g_walls.background);
  const int black = Nearest_Color_Index_(0, 0, 0);

  // The reset of the flag matters for the way back to the slab page: view_shown may still say 1
  // although the walls page has used the graphic area meanwhile, and the flag at 0 is what makes
  // Fill_Slab_Page clear and draw again.
  if (g_walls.clicked != 0) {
    g_walls.page = g_walls.clicked;
    g_walls.clicked = 0;
    Lasteinflussflaechen_Gueltig() = 0;
  }
  // Walls_Page_Number gives the page out by reference, so it can be set from elsewhere; a number
  // outside 1 to 3 falls back to the walls page.
  if (g_walls.page < 1 || g_walls.page > 3) g_walls.page = WALLS_PAGE_WAENDE;
  Basics_Daten& b = Basics();
  // Repaired before the list is built, so the length field and the width text below show the
  // repaired values.
  b.Neue_Wand_Laenge = Repaired_New_Length(b.Neue_Wand_Laenge);
  b.Neue_Wand_Breite = Repaired_New_Width(b.Neue_Wand_Breite);
  if (b.Wand_Bearbeitung != 1 && b.Wand_Bearbeitung != 2) b.Wand_Bearbeitung = 1;

  Clear_Area_Items(area);
  int y = 25;
  Tree_Entry(area, y, "Wandscheiben", g_walls.page == WALLS_PAGE_WAENDE, WALLS_PAGE_WAENDE);
  if (g_walls.page == WALLS_PAGE_WAENDE) {
    y += 22;
    Add_Option_to_Area(area, 28, y, "grafisch", 0x1000, black, 1, &b.Wand_Bearbeitung, nullptr);
    y += 18;
    Add_Option_to_Area(area, 28, y, "tabellarisch", 0x1000, black, 2, &b.Wand_Bearbeitung, nullptr);
    // The option buttons have already written the new mode, so the change shows only against
    // mode_seen. That starts at 0: a first fill that finds the table mode stores no snapshot.
    if (g_walls.mode_seen == 1 && b.Wand_Bearbeitung == 2) {
      // The snapshot holds the graphic mode, so that undo returns to the plan.
      b.Wand_Bearbeitung = 1;
      Store_Undo_Snapshot("tabellarische Bearbeitung");
      b.Wand_Bearbeitung = 2;
    }
    g_walls.mode_seen = b.Wand_Bearbeitung;
  }
  // With the walls page open the two options push this entry down to y = 91; otherwise it stands
  // at 51.
  y += 26;
  Tree_Entry(area, y, "Deckenplatte", g_walls.page == WALLS_PAGE_DECKE, WALLS_PAGE_DECKE);
  if (g_walls.page == WALLS_PAGE_DECKE) {
    y = Fill_Slab_Settings(area, y + 6);
  } else {
    y = Fill_Wall_Settings(area, y + 10);
  }
  Update_Scrollable_Area(area);
  Fill_Walls_Page();
}

void Fill_Walls_Page() {
  Draw_Tab_Graphic(2);
  if (g_walls.page == WALLS_PAGE_WAENDE)
    Fill_Wall_Tools();
  else if (g_walls.page == WALLS_PAGE_DECKE)
    Fill_Slab_Page();
}

void Fill_Wall_Tools() {
  if (g_walls.tools_first_use) {
    g_walls.button_bg = Nearest_RGB_Color_(255, 251, 240);
    g_walls.tools_first_use = false;
  }
  // The numbers are those of the tool table below, which each button writes into tool_button.
  switch (g_walls.tool_button) {
    case 1: New_Objekt_at_Default_Place(); break;
    case 2: Edit_Object_Properties(nullptr, 2); break;
    case 3: Select_All_Objects(0); break;
    case 4: Delete_Selected_Objects(); break;
    case 5: Edit_Raster_Sheet(); break;
    case 6: Edit_DXF_Samples_Sheet(); break;
    case 7: Zoom_Plan_Rectangle(); break;
    case 8: Zoom_Plan_Back(); break;
    case 9: Zoom_Plan_All(); break;
    case 10: Undo_Redo(0); break;
    case 11: Group_Selected_Objects(); break;
    case 12: Write_Foto_Scene(); break;
    case 13: Renumber_Objects(); break;
    default: break;
  }
  if (g_walls.tool_button != 0) Refresh_Plan_Tool_Activity();
  g_walls.tool_button = 0;

  const int top = Get_Main_Top_Area();
  const int graphic = Get_Main_Graphic_Area();
  const bool graphic_mode = Basics().Wand_Bearbeitung == 1;
  if (graphic_mode && top >= 0) {
    auto& act = Plan_Tool_Activity();
    struct Tool {
      int number;
      const char* comment;
      int* active;
    };
    // A new text can move the string's buffer, and the undo button holds a pointer into it. The
    // old buttons are therefore cleared below, before new ones are added with the new pointer.
    std::string& undo_text = g_walls.undo_text;
    undo_text = Get_Undo_Redo_Text();
    // The order here is the order on the screen. The number selects both the case in the switch
    // above and the picture row, so a tool can be moved within the table but not renumbered alone.
    const Tool tools[13] = {
        {1, "neue Wand erzeugen", &act[TOOL_NEUE_WAND]},
        {10, undo_text.c_str(), &act[TOOL_UNDO]},
        {2, "Wände bearbeiten", &act[TOOL_BEARBEITEN]},
        {11, "gruppieren", &act[TOOL_GRUPPIEREN]},
        {3, "abwählen", &act[TOOL_ABWAEHLEN]},
        {4, "löschen", &act[TOOL_LOESCHEN]},
        {5, "Raster + Maßlinien", &act[TOOL_RASTER]},
        {6, "DXF-Datei einblenden", &act[TOOL_DXF]},
        {7, "Ansicht vergrößern", &act[TOOL_VERGROESSERN]},
        {8, "Ansicht verkleinern", &act[TOOL_VERKLEINERN]},
        {9, "Ansicht anpassen", &act[TOOL_ANPASSEN]},
        {12, "fotorealistische\nDarstellung", &act[TOOL_FOTO]},
        {13, "Wandscheiben neu\ndurchnummerieren", &g_walls.always},
    };
    Clear_Area_Items(top);
    Set_Area_Background(top, g_walls.button_bg);
    for (int i = 0; i < 13; ++i) {
      // Buttons stand 44 pixels apart, with 12 more before the seventh and the twelfth: i = 5
      // gives 224, i = 6 gives 280, i = 11 gives 512.
      const int x = 4 + i * 44 + (i >= 6 ? 12 : 0) + (i >= 11 ? 12 : 0);
      Add_Button_to_Area(top, x, 3, kButton_Size, kButton_Size, "Kaspo-Buttons.bmp",
                         (tools[i].number - 1) * kButton_Size, g_walls.transparent, 0,
                         tools[i].comment, tools[i].number, &g_walls.tool_button, tools[i].active);
    }
    Update_Scrollable_Area(top);
  }
  if (graphic < 0) return;
  if (graphic_mode) {
    Fill_Plan_Area(graphic);
  } else {
    Fill_Objekt_Table(graphic);
  }
}

void Fill_Slab_Page() {
  const int area = Get_Main_Graphic_Area();
  if (area < 0) return;
  // Direct input fills the area with its own data sheet. Setting view_shown to 0 makes the slab be
  // drawn afresh when direct input is switched off.
  if (Lastschema_Working().Direkt != 0) {
    Edit_Lastschema_DirectData(area);
    g_walls.view_shown = 0;
    return;
  }
  if (g_walls.view == 1) {
    // If the results are valid and the graphic view is already shown, the items in the area are
    // kept.
    if (Lasteinflussflaechen_Gueltig() == 0 || g_walls.view_shown != 1) {
      Clear_Area_Items(area);
      Draw_Deckenplatte(area);
      Update_Scrollable_Area(area);
    }
    // Even with "automatisch" off, the first showing of this view calculates once: view_shown is 0
    // or 2 then. Later fills find 1 and leave the calculation to the button.
    if (g_walls.automatisch != 0 || g_walls.view_shown != 1) Calc_Lasteinflussflaechen(1);
  } else {
    // The table is built anew with each fill. Without valid results the area stays empty.
    Clear_Area_Items(area);
    if (g_walls.automatisch != 0) Calc_Lasteinflussflaechen(0);
    if (Lasteinflussflaechen_Gueltig() != 0) Show_Lastschema_Ordinates(area);
    Update_Scrollable_Area(area);
  }
  // Set last, because the tests above need the view of the previous fill.
  g_walls.view_shown = g_walls.view;
}

void Show_Walls_Help() {
  Show_Help_Topic(Get_Walls_Help_Topic(g_walls.page, Is_Walls_Graphic() != 0));
}

}  // namespace kuvo
