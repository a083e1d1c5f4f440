// Main tab 4: the left panel with the pages "Laststruktur" and "Lasten", the
// structure page (tree of actions and load cases with the editor of the
// selected item) and the load-case page (per-wall loads of a load case with
// their sums).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/changes/eingabestand.h"
#include "common/cformat.h"
#include "common/textwidth.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "loads/vloadsum.h"
#include "host/velkwin.h"
#include "loads/actions_bereiche.h"
#include "loads/actions.h"
#include "loads/actions_tab.h"
#include "loads/eq_auto.h"
#include "loads/storey_tables.h"
#include "common/widgets/mainareas.h"
#include "model/objekt.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "common/usermsg.h"

namespace kuvo {

namespace {

constexpr int kText = 0x1000;
constexpr int kTitle = 0x11000;

// What the load distribution hands over when it registers at start-up
// (Set_Loads_Tab_Calc_Error, Set_Loads_Tab_Results_Current); it survives
// every fill.
struct Calc_Hooks {
  int (*error_code)() = nullptr;
  void (*draw_error)() = nullptr;
  bool (*results_current)() = nullptr;
};

// One fill of the left panel: the activity flag of its button "bearbeiten"
// (the area keeps its address).
struct Panel_Fill {
  int active_edit = 0;
};

// One fill of the structure page: the tree's picture numbers (a deque, so
// that the items' pointers stay in place while numbers are added), the
// choice lists of the editor and the activity flags its fields point to.
struct Structure_Fill {
  std::deque<int> picture_numbers;
  std::vector<Choice_Entry> typ_entries, kat_entries, kled_entries, ueb_entries, einw_entries;
  Choice_List kat_list;  // owns the texts kat_entries point to
  int act_edit = 0, act_flags = 0;
  int act_new_case = 0, act_delete = 0;
  int act_e_down = 0, act_e_up = 0, act_lf_down = 0, act_lf_up = 0;
  int act_q = 0, act_kled = 0;
  int inactive = 0;  // never set: the imperfections' superposition is shown, not edited
};

// One fill of the load-case page: the pictures of the tree and the activity
// flag of the load fields.
struct Lasten_Fill {
  std::deque<int> pictures;
  int active = 0;
};

// The tree column reaches at least to x 330, the buttons, the editor and
// the load table beside it start 30 px right of it (360). A longer name
// (a record holds 44 characters) widens the column to its end and moves
// what stands beside it to the right, so that the name stands whole and
// nothing is drawn over it (Place_Tree_Column).
constexpr int kTreeRight = 330;
constexpr int kBesideTree = 30;

// The tab's state. The page, the selection, the name being edited, the
// colours and the splitting's values survive the fills; each fill of the
// panel or a page starts its own *_Fill record afresh (after the area lost
// its items), so nothing of the previous fill is left in it.
struct Tab_State {
  Calc_Hooks hooks;
  int page = 1;                 // 1 "Laststruktur", 2 "Lasten"
  int page_click = 0;           // page entry clicked (0 none)
  Einwirkung* sel_einwirkung = nullptr;
  Lastfall* sel_lastfall = nullptr;
  Lastfall* lasten_selection = nullptr;
  int tree_click = 0;           // node clicked: 1-based running node number
  int event = 0;                // pending button event of the structure page
  int panel_event = 0;          // pending button event of the panel
  int panel_area = -1;
  int panel_background = 0;     // background colour of the panel's area
  char name_buffer[Text_Field_Bytes(kLoadNameLength)] = {};  // text field of the selected record's name
  const void* name_owner = nullptr;
  int colours_made = 0;
  int c_black = 0, c_highlight = 0, c_background = 0, c_selection = 0, c_generated = 0,
      c_grey = 0, c_warning = 0;
  // The splitting's values the tab was filled with (the calculation runs
  // before the tab is shown); the resultants and refreshes of the panel use them.
  Splitting_Kennwerte kennwerte;
  Panel_Fill panel;
  Structure_Fill structure;
  Lasten_Fill lasten;
  // The tree column's right edge, set by each fill of a page.
  int tree_right = 0;
  // The left edge of what stands beside the tree (buttons, editor, load
  // table).
  int Editor_X() const { return tree_right + kBesideTree; }
};

// Process state: the tab's items point into it while the tab is shown.
Tab_State g_tab;

void Make_Colours() {
  if (g_tab.colours_made) return;
  g_tab.c_black = _BLACK_CI;
  g_tab.c_highlight = Nearest_RGB_Color_(160, 224, 128);
  g_tab.c_background = Nearest_RGB_Color_(255, 251, 240);
  g_tab.c_selection = Nearest_RGB_Color_(208, 233, 197);
  g_tab.c_generated = Nearest_RGB_Color_(148, 20, 20);
  g_tab.c_grey = Nearest_RGB_Color_(150, 150, 150);
  g_tab.c_warning = Nearest_RGB_Color_(235, 59, 59);
  g_tab.colours_made = 1;
}

bool Exists(const Einwirkung* e) { return Get_Einwirkung_Index(e) >= 0; }
bool Exists(const Lastfall* l) {
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    for (Lastfall* x = e->first_lastfall; x != nullptr; x = x->next)
      if (x == l) return true;
  return false;
}

// Takes over a name typed into the editor's text field.
void Apply_Name_Buffer() {
  if (g_tab.name_owner == nullptr) return;
  const std::string typed = g_tab.name_buffer;
  if (g_tab.sel_lastfall != nullptr && g_tab.name_owner == g_tab.sel_lastfall && Exists(g_tab.sel_lastfall))
    Set_Lastfall_Name(g_tab.sel_lastfall, typed);
  else if (g_tab.sel_lastfall == nullptr && g_tab.sel_einwirkung != nullptr &&
           g_tab.name_owner == g_tab.sel_einwirkung && Exists(g_tab.sel_einwirkung))
    Set_Einwirkung_Name(g_tab.sel_einwirkung, typed);
  g_tab.name_owner = nullptr;
}

void Bind_Name(const void* owner, const std::string& name) {
  std::snprintf(g_tab.name_buffer, sizeof g_tab.name_buffer, "%s", name.c_str());
  g_tab.name_owner = owner;
}

std::vector<Choice_Entry> Entries(const Choice_List& list) {
  std::vector<Choice_Entry> out;
  for (const auto& row : list) {
    int c = row.first;
    switch (c) {
      case kFarbe_Rot: c = Nearest_RGB_Color_(235, 59, 59); break;
      case kFarbe_Dunkelgruen: c = Nearest_RGB_Color_(84, 128, 86); break;
      case kFarbe_Generiert: c = Nearest_RGB_Color_(255, 99, 99); break;
      default: c = _BLACK_CI; break;
    }
    out.push_back(Choice_Entry{c, row.second.c_str()});
  }
  return out;
}

void Notice(int area, int x, int y, const char* first) {
  Add_Text_to_Area(area, x, y, first, kText, g_tab.c_generated, 0);
  Add_Text_to_Area(area, x, y + 16, "\"Gebäudemodell\" automatisch verwaltet.", kText, g_tab.c_generated, 0);
}

// A padlock, 7 × 8 pixels: shown beside the actions that the program manages.
const Mask_Record& Lock_Mask() {
  static const unsigned char bits[8] = {0x38, 0x44, 0x44, 0xFE, 0xEE, 0xEE, 0xFE, 0xFE};
  static const Mask_Record mask{7, 8, 1, bits};
  return mask;
}

}  // namespace

// Tree pictures of "Load-Buttons.bmp".
void Draw_Load_Button(int x1, int y1, int x2, int y2, void* user_data) {
  int n = user_data != nullptr ? *static_cast<const int*>(user_data) : 0;
  if (n < 0 || n > 29) n = 0;
  static const int kY[30] = {1,  19, 37, 55, 73, 109, 91, 127, 145, 289, 307, 33, 1,   65,  97,
                             1,  1,  1,  1,  1,  1,   163, 181, 199, 217, 235, 253, 271, 325, 343};
  const bool header = n >= 11 && n <= 20;
  const int sx = header ? 248 : 201;
  const int w = header ? 183 : 19, h = header ? 30 : 16;
  pxDrawPartialTransparentDIB_("Load-Buttons.bmp", sx, kY[n], sx + w - 1, kY[n] + h - 1, x1, y1,
                               x1 + w - 1, y1 + h - 1, 0, 0, 255, 251, 240);
  (void)x2;
  (void)y2;
}

void Colour_Kategorie_Rows(Choice_List& list, int type) {
  static const int rows[] = {1, 2, 3, 4, 5, 7, 8, 9, 11, 12};
  for (int r : rows)
    if (r < static_cast<int>(list.size())) list[static_cast<std::size_t>(r)].first = type == 3 ? 0xFF5959 : kFarbe_Schwarz;
}

int Is_Laststruktur_Page() { return g_tab.page == 1 || (g_tab.page != 2) ? 1 : 0; }

void Show_Loads_Help() {
  if (g_tab.page == 1)
    Helpview_("LSTRUCT");
  else if (g_tab.page == 2)
    Helpview_("LOADS");
  else
    Helpview_("Index");
}

void Clear_Loads_Tab_Selection() {
  g_tab.sel_einwirkung = nullptr;
  g_tab.sel_lastfall = nullptr;
  g_tab.lasten_selection = nullptr;
  g_tab.name_owner = nullptr;
}

Lastfall* Get_Lasten_Selection() { return g_tab.lasten_selection; }

void Set_Loads_Tab_Selection(Einwirkung* einwirkung, Lastfall* lastfall) {
  g_tab.sel_einwirkung = lastfall != nullptr ? lastfall->einwirkung : einwirkung;
  g_tab.sel_lastfall = lastfall;
  g_tab.name_owner = nullptr;
}

void Set_Laststruktur_Event(int event) { g_tab.event = event; }

void Set_Loads_Panel_Event(int event) { g_tab.panel_event = event; }

void Redraw_Loads_Page() {
  Draw_Tab_Graphic(4);
  const int area = Get_Main_Graphic_Area();
  if (g_tab.page == 2)
    Fill_Lasten_Page(area);
  else
    Fill_Laststruktur_Page(area);
}

void Fill_Loads_Tab(int area, const Splitting_Kennwerte& kennwerte) {
  if (&kennwerte != &g_tab.kennwerte) g_tab.kennwerte = kennwerte;
  Make_Colours();
  Set_Loadstructure_Rebuilt_Fct(&Clear_Loads_Tab_Selection);
  bool from_lasten = false;
  if (area < 0) {
    area = g_tab.panel_area;
    from_lasten = g_tab.lasten_selection != nullptr;
  } else {
    g_tab.panel_area = area;
    g_tab.panel_background = Get_Area_Background(area);
  }
  if (area < 0) return;
  if (g_tab.page_click != 0) {
    g_tab.page = g_tab.page_click;
    g_tab.page_click = 0;
  }
  if (g_tab.page != 1 && g_tab.page != 2) g_tab.page = 1;
  Clear_Area_Items(area);
  g_tab.panel = Panel_Fill{};
  static const char* const kPages[2] = {"Laststruktur", "Lasten"};
  for (int p = 1; p <= 2; ++p) {
    const int y = 10 + (p - 1) * 22;
    if (g_tab.page == p) Add_Box_to_Area(area, 4, y - 2, 170, y + 18, g_tab.c_highlight);
    Add_TreeViewImage_to_Area(area, 2, 8, y, 24, y + 16, g_tab.c_black);
    Add_Text_to_Area(area, 30, y + 13, kPages[p - 1], kText, g_tab.c_black, 0);
    Add_Hotspot_to_Area(area, 4, y - 2, 170, y + 18, p, &g_tab.page_click);
  }
  // The load case's buttons (pictures 160 pixels wide) stand whole in the
  // list (163 pixels).
  constexpr int kListe_Knopf_x = 2;
  Lastfall* L = g_tab.lasten_selection;
  if (g_tab.page == 2 && L != nullptr && Exists(L) && L->einwirkung != nullptr) {
    int y = 70;
    if (L->einwirkung->generated == 0 && L->kind != LFA_ERDDRUCK) {
      if (g_tab.panel_event == 1) {
        L->automatic = L->automatic != 0 ? 0 : 1;
        // The loads the automatic left become the user's: as a save writes
        // them and a start reads them back.
        if (L->automatic == 0) Wandlasten_wie_gespeichert(*L);
        // Switched on again, the loads typed meanwhile are the automatic's
        // to compute: whatever the project file shows, the results of the
        // last calculation no longer stand for them.
        Eingaben_geaendert();
      }
      if (g_tab.panel_event == 2 && L->automatic != 0) Edit_Lastfall_Automatik(g_tab.kennwerte);
      g_tab.panel_event = 0;
      int& active_edit = g_tab.panel.active_edit;
      active_edit = L->automatic != 0 ? 1 : 0;
      Add_Button_to_Area(area, kListe_Knopf_x, y, 160, 24, "Load-Buttons.bmp",
                         L->automatic != 0 ? LB_AUTOMATIK_AUS : LB_AUTOMATIK_AN, g_tab.panel_background, 1,
                         L->automatic != 0 ? "Automatik deaktivieren" : "Automatik aktivieren", 1,
                         &g_tab.panel_event, nullptr);
      Add_Button_to_Area(area, kListe_Knopf_x, y + 30, 160, 24, "Load-Buttons.bmp", LB_BEARBEITEN, g_tab.panel_background, 1,
                         "bearbeiten", 2, &g_tab.panel_event, &active_edit);
      y += 70;
    }
    // Loads that the program derives from the storey tables on request.
    const int type = L->einwirkung->type;
    if ((type == EWT_IMPERFEKTION && Is_Imperfektion_Automatic() != 0) ||
        (type == EWT_ERDBEBEN && Is_Erdbebennachweis_Automatic() != 0)) {
      if (g_tab.panel_event == 3) {
        // The calculation refreshed these loads from the same inputs when
        // its results are current.
        if (g_tab.hooks.results_current == nullptr || !g_tab.hooks.results_current()) {
          const Splitting_Kennwerte& k = g_tab.kennwerte;
          Calc_Resultants_and_Deformations(Basics(), k);
          Calc_Sum_of_VLoads(k);
          Refresh_Automatic_Imperfections(k);
          Refresh_Automatic_EQLoads(k);
          Calc_Resultants_and_Deformations(Basics(), k);
        }
        Show_User_Message("", {"Datenzustand aktualisiert"});
      }
      if (g_tab.panel_event == 4) Show_Erlaeuterungen(5);
      g_tab.panel_event = 0;
      if (type == EWT_IMPERFEKTION)
        Add_Button_to_Area(area, kListe_Knopf_x, y, 160, 34, "Load-Buttons.bmp", LB_IMPERFEKTION_AKTUELL, g_tab.panel_background,
                           1, "Imperfektionslasten\naktualisieren", 3, &g_tab.panel_event, nullptr);
      else
        Add_Button_to_Area(area, kListe_Knopf_x, y, 160, 34, "Load-Buttons.bmp", LB_ERDBEBEN_AKTUELL, g_tab.panel_background, 1,
                           "Erdbebenlasten\naktualisieren", 3, &g_tab.panel_event, nullptr);
      Add_Button_to_Area(area, kListe_Knopf_x, y + 40, 160, 34, "Load-Buttons.bmp", LB_WANN_AKTUALISIEREN,
                         g_tab.panel_background, 1, "Wann sollte\naktualisiert werden?", 4, &g_tab.panel_event,
                         nullptr);
    }
  }
  g_tab.panel_event = 0;
  Update_Scrollable_Area(area);
  if (!from_lasten) Redraw_Loads_Page();
}

namespace {

// The tree's pictures: the items keep pointers to their picture numbers, so
// the numbers live in a deque owned by the page that keeps them in place
// while numbers are added.
struct Tree_Pictures {
  int area;
  std::deque<int>& numbers;
  void Add(int x, int y, int n) const {
    numbers.push_back(n);
    Add_Custom_Item_to_Area(area, x, y, x + 19, y + 16, &numbers.back(), &Draw_Load_Button);
  }
};

// Carries out the button pressed on the structure page (new action, new load
// case, delete, move up/down) and moves the selection along.
void Apply_Structure_Event(Tab_State& t) {
  switch (t.event) {
    case 1: {
      Einwirkung* e = New_Einwirkung();
      if (e != nullptr) {
        while (e->prev != nullptr && e->prev->generated != 0) Move_Einwirkung(e, -1);
        t.sel_einwirkung = e;
        t.sel_lastfall = nullptr;
      }
      break;
    }
    case 2:
      if (t.sel_einwirkung != nullptr && t.sel_einwirkung->generated == 0) {
        Lastfall* l = New_Lastfall(LFA_NORMAL, t.sel_einwirkung);
        if (l != nullptr) t.sel_lastfall = l;
      }
      break;
    case 5:
      if (t.sel_lastfall != nullptr) {
        Einwirkung* owner = t.sel_lastfall->einwirkung;
        t.sel_lastfall = Delete_Lastfall(t.sel_lastfall);
        if (t.sel_lastfall == nullptr) t.sel_einwirkung = owner;
      } else if (t.sel_einwirkung != nullptr && Is_Einwirkung_Protected(t.sel_einwirkung) == 0) {
        t.sel_einwirkung = Delete_Einwirkung(t.sel_einwirkung);
      }
      if (t.lasten_selection != nullptr && !Exists(t.lasten_selection)) t.lasten_selection = nullptr;
      break;
    case 11: Move_Lastfall(t.sel_lastfall, 1); break;
    case 12: Move_Lastfall(t.sel_lastfall, -1); break;
    case 13: Move_Einwirkung(t.sel_einwirkung, 1); break;
    case 14: Move_Einwirkung(t.sel_einwirkung, -1); break;
    default: break;
  }
  t.event = 0;
}

// Selects the tree node clicked (running node number over actions and their
// load cases, expanded or not).
void Apply_Tree_Click(Tab_State& t, const Loadstructure& ls) {
  if (t.tree_click == 0) return;
  int n = 0;
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    if (++n == t.tree_click) {
      t.sel_einwirkung = e;
      t.sel_lastfall = nullptr;
    }
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
      if (++n == t.tree_click) {
        t.sel_einwirkung = e;
        t.sel_lastfall = l;
      }
  }
  t.tree_click = 0;
}

constexpr int kActionTextX = 54, kCaseTextX = 74;  // where the rows' texts start
constexpr int kLockSpace = 5 * 7;                  // "(   )" of a generated action, 7 px a character

// Where the load-case page writes "(   )" with a lock inside after the name
// of a generated action (the program manages it): a blank cell after it.
int Lock_X(const Einwirkung& e) { return kActionTextX + Get_Font_Text_Width(e.display_text.c_str(), kText) + 7; }

// Sets the tree column's right edge for the rows
// the structure (`with_locks` 0) or the load-case page (1) shows: every
// action and load case, folded or not, so that the column does not jump
// when a branch opens.
void Place_Tree_Column(Tab_State& t, const Loadstructure& ls, bool with_locks) {
  int right = kTreeRight;
  const auto reach = [&right](int x, const std::string& text) {
    right = std::max(right, x + Get_Font_Text_Width(text.c_str(), kText) + 8);
  };
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    if (with_locks && e->generated != 0)
      right = std::max(right, Lock_X(*e) + kLockSpace + 8);
    else
      reach(kActionTextX, e->display_text);
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) reach(kCaseTextX, l->display_text);
  }
  t.tree_right = right;
}

// The tree of actions and their load cases with the selection marked.
void Draw_Structure_Tree(int area, Tab_State& t, const Loadstructure& ls, const Tree_Pictures& pictures) {
  int y = 10;
  pictures.Add(10, y, 0);
  Add_Text_to_Area(area, 34, y + 13, "Gesamtbelastung", kText, t.c_black, 0);
  int node = 0;
  for (Einwirkung* e = ls.head; e != nullptr; e = e->next) {
    y += 20;
    ++node;
    if (t.sel_einwirkung == e && t.sel_lastfall == nullptr)
      Add_Box_to_Area(area, 26, y - 2, t.tree_right, y + 17, t.c_selection);
    pictures.Add(30, y, e->icon);
    Add_Text_to_Area(area, kActionTextX, y + 13, e->display_text.c_str(), kText,
                     Is_Einwirkung_Protected(e) ? t.c_generated : t.c_black, 0);
    Add_Hotspot_to_Area(area, 26, y - 2, t.tree_right, y + 17, node, &t.tree_click);
    if (e->first_lastfall != nullptr) Add_Check_Box_to_Area(area, 28, y + 12, "", kText, t.c_black, &e->expanded, nullptr);
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      ++node;
      if (e->expanded == 0) continue;
      y += 20;
      if (t.sel_lastfall == l) Add_Box_to_Area(area, 46, y - 2, t.tree_right, y + 17, t.c_selection);
      pictures.Add(50, y, l->kind);
      Add_Text_to_Area(area, kCaseTextX, y + 13, l->display_text.c_str(), kText,
                       (e->generated != 0 || l->kind == LFA_ERDDRUCK) ? t.c_generated : t.c_black, 0);
      Add_Hotspot_to_Area(area, 46, y - 2, t.tree_right, y + 17, node, &t.tree_click);
    }
  }
}

// 1 when the selected load case or action is managed by the program.
int Selection_Protection(const Tab_State& t) {
  if (t.sel_lastfall != nullptr)
    return (t.sel_lastfall->einwirkung->generated != 0 || t.sel_lastfall->kind == LFA_ERDDRUCK) ? 1 : 0;
  if (t.sel_einwirkung != nullptr) return t.sel_einwirkung->generated;
  return 0;
}

// The buttons "neue Einwirkung", "neuer Lastfall" and "löschen", active as the
// selection and its protection allow.
void Draw_Structure_Buttons(int area, Tab_State& t, int P) {
  int& act_new_case = t.structure.act_new_case;
  int& act_delete = t.structure.act_delete;
  act_new_case = (P == 0 && t.sel_einwirkung != nullptr) ? 1 : 0;
  act_delete = t.sel_lastfall != nullptr ? (P == 0 ? 1 : 0)
               : t.sel_einwirkung != nullptr ? (Is_Einwirkung_Protected(t.sel_einwirkung) == 0 ? 1 : 0)
                                             : 0;
  const int bx = t.Editor_X();
  Add_Button_to_Area(area, bx, 10, 170, 24, "Load-Buttons.bmp", LB_NEUE_EINWIRKUNG, t.c_background, 1,
                     "neue Einwirkung erzeugen", 1, &t.event, nullptr);
  Add_Button_to_Area(area, bx, 40, 170, 24, "Load-Buttons.bmp", LB_NEUER_LASTFALL, t.c_background, 1,
                     "neuen Lastfall erzeugen", 2, &t.event, &act_new_case);
  Add_Button_to_Area(area, bx, 70, 170, 24, "Load-Buttons.bmp", LB_LOESCHEN, t.c_background, 1, "löschen", 5,
                     &t.event, &act_delete);
}

// The two buttons "nach unten"/"nach oben" of the editor with the events
// given; returns the next line.
int Draw_Move_Buttons(int area, Tab_State& t, int ey, int event_down, int event_up, int* act_down,
                      int* act_up) {
  const int bx = t.Editor_X();
  Add_Text_to_Area(area, bx, ey, "Position im Baum:", kText, t.c_black, 0);
  Add_Button_to_Area(area, bx + 160, ey - 4, 150, 30, "Load-Buttons.bmp", LB_NACH_UNTEN, t.c_background, 1,
                     "im Baumfenster nach\nunten verschieben", event_down, &t.event, act_down);
  Add_Button_to_Area(area, bx + 320, ey - 4, 150, 30, "Load-Buttons.bmp", LB_NACH_OBEN, t.c_background, 1,
                     "im Baumfenster nach\noben verschieben", event_up, &t.event, act_up);
  return ey + 40;
}

// The editor of the selected load case: number, name, the action it belongs
// to and its place in the tree; returns the next line.
int Draw_Lastfall_Editor(int area, Tab_State& t, int P, int& act_edit, const Tree_Pictures& pictures, int ey) {
  const int bx = t.Editor_X();
  Lastfall* L = t.sel_lastfall;
  act_edit = P == 0 ? 1 : 0;
  pictures.Add(bx, ey, L->kind == LFA_IMPERFEKTION ? 13 : 12);
  ey += 46;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d", L->number);
  Add_Text_to_Area(area, bx, ey, "Nummer:", kText, t.c_black, 0);
  Add_Text_to_Area(area, bx + 110, ey, buf, kText, t.c_black, 0);
  ey += 22;
  Add_Text_to_Area(area, bx, ey, "Bezeichnung:", kText, t.c_black, 0);
  if (t.name_owner != L) Bind_Name(L, Trim_String(L->name.c_str()));
  Add_Text_Field_to_Area(area, bx + 110, ey - 3, t.name_buffer, kLoadNameLength, kText, t.c_black, &act_edit);
  ey += 30;
  if (L->kind == LFA_IMPERFEKTION) {
    Notice(area, bx, ey, "Imperfektionen werden vom Programm nach Vorgaben im Register");
    return ey;
  }
  Add_Text_to_Area(area, bx, ey, "Zuordnung:", kTitle, t.c_black, 0);
  ey += 22;
  const Choice_List& list = Make_Einwirkung_Choice_List();
  if (!list.empty()) {
    std::vector<Choice_Entry>& einw_entries = t.structure.einw_entries;
    einw_entries = Entries(list);
    Add_Text_to_Area(area, bx, ey, "gehört zur Einwirkung:", kText, t.c_black, 0);
    Add_Choice_to_Area(area, bx + 172, ey - 3, einw_entries.data(), kText, 30,
                       static_cast<int>(einw_entries.size()), &L->einwirkung_index, &act_edit);
    ey += 26;
  }
  Structure_Fill& f = t.structure;
  f.act_lf_down = (P == 0 && L->next != nullptr) ? 1 : 0;
  f.act_lf_up = (P == 0 && L->prev != nullptr) ? 1 : 0;
  ey = Draw_Move_Buttons(area, t, ey, 11, 12, &f.act_lf_down, &f.act_lf_up);
  if (P == 1) Notice(area, bx, ey, "Der Lastfall wird vom Programm nach Vorgaben im Register");
  return ey;
}

// Corrections of an action's stored type and category before they are shown
// (Q: the action is protected).
void Correct_Einwirkung_Kind(Einwirkung* A, int Q) {
  if (Q == 0) {
    if (A->type == EWT_ERDBEBEN) A->type = EWT_SONDERLAST;
    if (A->category == kKategorie_Wind) A->category = 16;
  }
  if (A->category == 0) A->category = 1;
  if (A->category == 6) A->category = 7;
  if (A->category == 10) A->category = 11;
  if (A->type == EWT_ZWANG && A->category < 14) A->category = 14;
}

// The corrections of Correct_Einwirkung_Kind applied to the user's choice of
// an action's type or category: answers the message that names the choice
// put in place of the one chosen (empty when the choice stands).
std::string Korrigierte_Art(Einwirkung* A) {
  const int typ = A->type, kategorie = A->category;
  Correct_Einwirkung_Kind(A, 0);
  const auto text = [](const Choice_List& l, int i) {
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(i)].second : std::string();
  };
  const Choice_List& typen = Einwirkung_Typ_Liste();
  const Choice_List& kategorien = Einwirkung_Kategorie_Liste();
  if (A->type != typ)
    return "Der Typ „" + text(typen, typ) + "“ ist den Einwirkungen des Programms vorbehalten; der Typ „" +
           text(typen, A->type) + "“ wurde eingesetzt.";
  if (A->category != kategorie && (A->type == EWT_VERAENDERLICH || A->type == EWT_ZWANG))
    return "Die Kategorie „" + text(kategorien, kategorie) + "“ ist für den Typ „" + text(typen, A->type) +
           "“ nicht wählbar; die Kategorie „" + text(kategorien, A->category) + "“ wurde eingesetzt.";
  return std::string();
}

void Art_pruefen(Einwirkung* A) {
  const std::string meldung = Korrigierte_Art(A);
  if (!meldung.empty()) Show_User_Message("Hinweis", {meldung});
}

// The choice lists of type, category (coloured by type) and load-duration class.
void Make_Einwirkung_Choices(Structure_Fill& f, const Einwirkung* A) {
  f.typ_entries = Entries(Einwirkung_Typ_Liste());
  f.kat_list = Einwirkung_Kategorie_Liste();
  Colour_Kategorie_Rows(f.kat_list, A->type);
  f.kat_entries.clear();
  for (const auto& row : f.kat_list) {
    int c = row.first == kFarbe_Rot ? Nearest_RGB_Color_(235, 59, 59)
            : row.first == kFarbe_Dunkelgruen ? Nearest_RGB_Color_(84, 128, 86)
            : row.first == 0xFF5959 ? Nearest_RGB_Color_(255, 89, 89)
                                    : _BLACK_CI;
    f.kat_entries.push_back(Choice_Entry{c, row.second.c_str()});
  }
  f.kled_entries = Entries(KLED_Liste());
}

// The categories an action of type `typ` offers, each in its place of the
// category list: never the group titles nor the wind (the program's own
// action); a constraint only its own, from "Temperatureinwirkungen" on (the
// rows the list shows in red). An action of another type shows no category.
Dependent_List Kategorien_des_Typs(int typ) {
  static std::vector<Choice_Entry> eintraege;
  if (typ != EWT_VERAENDERLICH && typ != EWT_ZWANG) return {};
  const Choice_List& liste = Einwirkung_Kategorie_Liste();
  eintraege.clear();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const int kategorie = static_cast<int>(i);
    const bool angeboten = liste[i].first != kFarbe_Dunkelgruen && kategorie != kKategorie_Wind &&
                           (typ != EWT_ZWANG || kategorie > kKategorie_Wind);
    eintraege.push_back(Choice_Entry{_BLACK_CI, angeboten ? liste[i].second.c_str() : nullptr});
  }
  return {eintraege.data(), static_cast<int>(eintraege.size()), "die Kategorie"};
}

// Type, category, superposition and load-duration class of an action;
// returns the next line.
int Draw_Einwirkung_Kind(int area, const Tab_State& t, Einwirkung* A, int* act_q, int* act_kled, int ey) {
  const int bx = t.Editor_X();
  Add_Text_to_Area(area, bx, ey, "Typ:", kText, t.c_black, 0);
  Add_Choice_to_Area(area, bx + 110, ey - 3, t.structure.typ_entries.data(), kText, 34, 7, &A->type, act_q);
  // A type the action cannot have is named with the one put in its place;
  // another type keeps the category by its name where the type offers it,
  // else names the one put in its place.
  Set_Item_Callback(area, [A](int, double*) { Art_pruefen(A); });
  Set_Item_Dependent(area, &A->category, &Kategorien_des_Typs, "für den gewählten Typ");
  ey += 26;
  if (A->type == EWT_VERAENDERLICH || A->type == EWT_ZWANG) {
    // As wide as the type above it: the area's right edge cuts a wider one.
    Add_Choice_to_Area(area, bx + 110, ey - 3, t.structure.kat_entries.data(), kText, 34, 17, &A->category, act_q);
    Set_Item_Callback(area, [A](int, double*) { Art_pruefen(A); });
    ey += 26;
  }
  Add_Text_to_Area(area, bx, ey, "Die Lastfälle dieser Einwirkung", kText, t.c_black, 0);
  Add_Text_to_Area(area, bx, ey + 16, "verhalten sich zueinander", kText, t.c_black, 0);
  Add_Choice_to_Area(area, bx + 230, ey + 4, t.structure.ueb_entries.data(), kText, 12, 2, &A->superposition, act_q);
  ey += 44;
  Add_Text_to_Area(area, bx, ey, "Klasse der Lasteinwirkungsdauer", kText, t.c_black, 0);
  Add_Text_to_Area(area, bx, ey + 16, "(nur für Holztafeln relevant)", kText, t.c_black, 0);
  Add_Check_Box_to_Area(area, bx + 250, ey + 4, "auto", kText, t.c_black, &A->kled_auto, act_q);
  Add_Choice_to_Area(area, bx + 320, ey + 4, t.structure.kled_entries.data(), kText, 12, 6, &A->kled, act_kled);
  return ey + 44;
}

// Partial safety factors and (for variable actions) the combination factors
// of an action; returns the next line.
int Draw_Einwirkung_Factors(int area, const Tab_State& t, Einwirkung* A, int* act_q, int* act_flags, int ey) {
  const int bx = t.Editor_X();
  Add_Text_to_Area(area, bx, ey, "Beiwerte und Faktoren:", kTitle, t.c_black, 0);
  Add_Check_Box_to_Area(area, bx + 200, ey, "automatisch festlegen", kText, t.c_black, &A->factors_auto, act_q);
  ey += 24;
  Add_Text_to_Area(area, bx, ey, "Teilsicherheitsfaktoren", kText, t.c_black, 0);
  Add_Text_to_Area(area, bx + 200, ey, "sup", kText, t.c_black, 0);
  // Favourable not above unfavourable, whichever of the two is typed.
  const auto gamma_regel = [A] { return Einwirkung_Teilsicherheit_Fehler(A->gamma_sup, A->gamma_inf); };
  // Each field's frame 3 pixels after its index ("sup" ends at bx + 220).
  Add_Float_to_Area(area, bx + 231, ey - 3, &A->gamma_sup, "%4.2f", kText, t.c_black, act_flags);
  Set_Item_Range(area, &einwirkung_bereich::kGamma_sup);
  Set_Item_Rule(area, gamma_regel);
  Add_Text_to_Area(area, bx + 300, ey, "inf", kText, t.c_black, 0);
  Add_Float_to_Area(area, bx + 331, ey - 3, &A->gamma_inf, "%4.2f", kText, t.c_black, act_flags);
  Set_Item_Range(area, &einwirkung_bereich::kGamma_inf);
  Set_Item_Rule(area, gamma_regel);
  ey += 24;
  if (A->type == 1 || A->type == 2 || A->type == 3) {
    Add_Text_to_Area(area, bx, ey, "Kombinationsbeiwerte", kText, t.c_black, 0);
    double* psi[3] = {&A->psi0, &A->psi1, &A->psi2};
    static const Field_Range* const psi_range[3] = {&einwirkung_bereich::kPsi0, &einwirkung_bereich::kPsi1,
                                                    &einwirkung_bereich::kPsi2};
    static const char* const labels[3] = {"0", "1", "2"};
    for (int i = 0; i < 3; ++i) {
      Add_Text_to_Area(area, bx + 200 + 100 * i, ey, labels[i], kText, t.c_black, 0);
      Add_Float_to_Area(area, bx + 230 + 100 * i, ey - 3, psi[i], "%4.2f", kText, t.c_black, act_flags);
      Set_Item_Range(area, psi_range[i]);
    }
    ey += 24;
    Add_Text_to_Area(area, bx, ey, "für die Erdbeben-Bemessungssituation:", kText, t.c_black, 0);
    Add_Text_to_Area(area, bx + 300, ey, "2E", kText, t.c_black, 0);
    Add_Float_to_Area(area, bx + 330, ey - 3, &A->psiE, "%4.2f", kText, t.c_black, act_flags);
    Set_Item_Range(area, &einwirkung_bereich::kPsiE);
    const double n = Get_Actions_Environment().geschossanzahl ? Get_Actions_Environment().geschossanzahl() : 0;
    if (Get_Design_Code() == 1 && A->category >= 1 && A->category <= 3 && n > 0 && A->factors_auto != 0)
      Add_Picture_to_Area(area, "remark.bmp", bx + 380, ey - 3, bx + 396, ey + 13, -1);
    ey += 24;
  }
  return ey;
}

// The editor of the selected action: number, name, and either the
// superposition of the imperfections or place in the tree, kind and factors;
// returns the next line.
int Draw_Einwirkung_Editor(int area, Tab_State& t, int& act_edit, int& act_flags, const Tree_Pictures& pictures,
                           int ey) {
  const int bx = t.Editor_X();
  Einwirkung* A = t.sel_einwirkung;
  const int G = A->generated;
  const int Q = Is_Einwirkung_Protected(A);
  act_edit = G == 0 ? 1 : 0;
  pictures.Add(bx, ey, A->icon == 6 ? 14 : 11);
  ey += 46;
  if (A->icon != 6) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", A->number);
    Add_Text_to_Area(area, bx, ey, "Nummer:", kText, t.c_black, 0);
    Add_Text_to_Area(area, bx + 110, ey, buf, kText, t.c_black, 0);
    ey += 22;
  }
  Add_Text_to_Area(area, bx, ey, "Bezeichnung:", kText, t.c_black, 0);
  if (t.name_owner != A) Bind_Name(A, Trim_String(A->name.c_str()));
  Add_Text_Field_to_Area(area, bx + 110, ey - 3, t.name_buffer, kLoadNameLength, kText, t.c_black, &act_edit);
  ey += 30;
  Structure_Fill& f = t.structure;
  f.ueb_entries = Entries(Ueberlagerung_Liste());
  if (A->icon == 6) {
    Add_Text_to_Area(area, bx, ey, "Die Imperfektionen", kText, t.c_black, 0);
    Add_Text_to_Area(area, bx, ey + 16, "verhalten sich zueinander", kText, t.c_black, 0);
    Add_Choice_to_Area(area, bx + 200, ey + 4, t.structure.ueb_entries.data(), kText, 12, 2, &A->superposition, &f.inactive);
    ey += 44;
    Notice(area, bx, ey, "Imperfektionen werden vom Programm nach Vorgaben im Register");
    return ey;
  }
  f.act_e_down = (G == 0 && A->next != nullptr && A->next->generated == 0) ? 1 : 0;
  f.act_e_up = (G == 0 && A->prev != nullptr) ? 1 : 0;
  ey = Draw_Move_Buttons(area, t, ey, 13, 14, &f.act_e_down, &f.act_e_up);
  Add_Text_to_Area(area, bx, ey, "Überlagerungstechnische Eigenschaften:", kTitle, t.c_black, 0);
  ey += 24;
  Correct_Einwirkung_Kind(A, Q);
  f.act_q = Q == 0 ? 1 : 0;
  if (A->kled_auto != 0) A->kled = Get_Default_KLED(A->type, A->category);
  f.act_kled = (Q == 0 && A->kled_auto == 0) ? 1 : 0;
  if (A->factors_auto != 0) Set_Einwirkung_Factors(A);
  act_flags = A->factors_auto == 0 ? 1 : 0;
  Make_Einwirkung_Choices(f, A);
  ey = Draw_Einwirkung_Kind(area, t, A, &f.act_q, &f.act_kled, ey);
  ey = Draw_Einwirkung_Factors(area, t, A, &f.act_q, &act_flags, ey);
  if (G == 1) Notice(area, bx, ey + 6, "Die Einwirkung wird vom Programm nach Vorgaben im Register");
  return ey;
}

// The warning under an action whose load-duration class is the one reserved
// for wind after the German annex of EC 5.
void Draw_KLED_Warning(int area, const Tab_State& t, int ey) {
  Einwirkung* A = t.sel_einwirkung;
  if (A != nullptr && Is_Einwirkung_Protected(A) == 0 && A->kled_auto == 0 && A->kled == 4) {
    static const char* const lines[4] = {
        "Die aktuell ausgewählte Klasse der Lasteinwirkungsdauer ist allein",
        "den Windlasten nach EC5 in Deutschland vorbehalten! Sie bewirkt,",
        "dass der kmod-Wert für Windlasten nach DIN EN 1995-1-1/NA:2010-12",
        "Tabelle NA.1 korrekt ermittelt wird."};
    ey += 60;
    for (const char* l : lines) {
      Add_Text_to_Area(area, t.Editor_X(), ey, l, kText, t.c_warning, 0);
      ey += 16;
    }
  }
}

}  // namespace

// The structure page: the pending event and click are applied, then the tree
// is drawn with the editor of the selected load case or action beside it.
void Fill_Laststruktur_Page(int area) {
  Make_Colours();
  Tab_State& t = g_tab;
  if (t.sel_einwirkung != nullptr && !Exists(t.sel_einwirkung)) t.sel_einwirkung = nullptr;
  if (t.sel_lastfall != nullptr && !Exists(t.sel_lastfall)) t.sel_lastfall = nullptr;
  Apply_Name_Buffer();
  Loadstructure& ls = Get_Loadstructure();
  Apply_Structure_Event(t);
  if (t.sel_lastfall != nullptr) Move_Lastfall_to_Einwirkung(t.sel_lastfall);
  Apply_Tree_Click(t, ls);
  Renumber_Loadstructure();
  if (t.sel_lastfall != nullptr) t.sel_einwirkung = t.sel_lastfall->einwirkung;

  Clear_Area_Items(area);
  Set_Area_Background(area, t.c_background);
  t.structure = Structure_Fill{};
  const Tree_Pictures pictures{area, t.structure.picture_numbers};
  Place_Tree_Column(t, ls, false);
  Draw_Structure_Tree(area, t, ls, pictures);

  const int P = Selection_Protection(t);
  Draw_Structure_Buttons(area, t, P);
  int ey = 110;
  if (t.sel_lastfall != nullptr)
    ey = Draw_Lastfall_Editor(area, t, P, t.structure.act_edit, pictures, ey);
  else if (t.sel_einwirkung != nullptr)
    ey = Draw_Einwirkung_Editor(area, t, t.structure.act_edit, t.structure.act_flags, pictures, ey);
  Draw_KLED_Warning(area, t, ey);
  Update_Scrollable_Area(area);
}

void Set_Loads_Tab_Results_Current(bool (*results_current)()) { g_tab.hooks.results_current = results_current; }

void Set_Loads_Tab_Calc_Error(int (*error_code)(), void (*draw_error)()) {
  g_tab.hooks.error_code = error_code;
  g_tab.hooks.draw_error = draw_error;
}

void Fill_Lasten_Page(int area) {
  Make_Colours();
  Tab_State& t = g_tab;
  if (t.hooks.error_code != nullptr && t.hooks.error_code() != 0) {
    if (t.hooks.draw_error != nullptr) t.hooks.draw_error();
    return;
  }
  if (t.sel_lastfall != nullptr && !Exists(t.sel_lastfall)) t.sel_lastfall = nullptr;
  if (t.tree_click != 0) {
    int n = 0;
    for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
      ++n;
      for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
        if (++n == t.tree_click) {
          t.sel_einwirkung = e;
          t.sel_lastfall = l;
        }
    }
    t.tree_click = 0;
  }
  t.lasten_selection = t.sel_lastfall;
  Clear_Area_Items(area);
  Set_Area_Background(area, t.c_background);
  t.lasten = Lasten_Fill{};
  Place_Tree_Column(t, Get_Loadstructure(), true);
  std::deque<int>& pictures = t.lasten.pictures;  // stable addresses for the items
  int y = 10, node = 0;
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    ++node;
    pictures.push_back(e->icon);
    Add_Custom_Item_to_Area(area, 30, y, 49, y + 16, &pictures.back(), &Draw_Load_Button);
    Add_Text_to_Area(area, kActionTextX, y + 13, e->display_text.c_str(), kText,
                     e->generated ? t.c_generated : t.c_grey, 0);
    if (e->generated != 0) {
      // "(   )" with a lock inside: the program manages this action.
      const int lx = Lock_X(*e);
      Add_Text_to_Area(area, lx, y + 13, "(   )", kText, t.c_generated, 0);
      Add_Mask_to_Area(area, lx + 11, y + 4, &Lock_Mask(), t.c_generated);
    }
    if (e->first_lastfall != nullptr) Add_Check_Box_to_Area(area, 28, y + 12, "", kText, t.c_black, &e->expanded, nullptr);
    y += 20;
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      ++node;
      if (e->expanded == 0) continue;
      if (l == t.sel_lastfall) Add_Box_to_Area(area, 46, y - 2, t.tree_right, y + 17, t.c_selection);
      pictures.push_back(l->kind);
      Add_Custom_Item_to_Area(area, 50, y, 69, y + 16, &pictures.back(), &Draw_Load_Button);
      Add_Text_to_Area(area, kCaseTextX, y + 13, l->display_text.c_str(), kText,
                       (e->generated || l->kind == LFA_ERDDRUCK) ? t.c_generated : t.c_black, 0);
      Add_Hotspot_to_Area(area, 46, y - 2, t.tree_right, y + 17, node, &t.tree_click);
      y += 20;
    }
  }
  if (t.lasten_selection != nullptr) Fill_Loads_Tab(-1, t.kennwerte);
  Lastfall* L = t.lasten_selection;
  if (L != nullptr) {
    int& active = t.lasten.active;
    active = (L->einwirkung->generated != 0 || L->kind == LFA_ERDDRUCK || L->automatic != 0) ? 0 : 1;
    // Rows: text base line ty, the field boxes reach 13 px above it and 5 px
    // below; the heads are 31 px high pictures.
    const int x = t.Editor_X();
    Add_Picture_to_Area(area, "LoadsInput.bmp", x, 10, x + 330, 40, -1);
    int ty = 10 + 31 + 17;
    bool columns = false;
    for (Lastfall_Wandlast& w : L->wandlasten) {
      if (w.objekt == nullptr) continue;
      if (w.objekt->Eigenschaften.Stuetze == 1) {
        columns = true;
        continue;
      }
      char buf[16];
      std::snprintf(buf, sizeof buf, "%d", w.objekt->Nummer);
      Add_Text_to_Area(area, x + 10, ty, buf, kText, t.c_black, 0);
      Add_Float_to_Area(area, x + 60, ty, &w.qa, "%8.2f", kText, t.c_black, &active);
      Set_Item_Range(area, &wandlast_bereich::kQa);
      Add_Float_to_Area(area, x + 150, ty, &w.qe, "%8.2f", kText, t.c_black, &active);
      Set_Item_Range(area, &wandlast_bereich::kQe);
      Add_Float_to_Area(area, x + 240, ty, &w.H, "%8.2f", kText, t.c_black, &active);
      Set_Item_Range(area, &wandlast_bereich::kH);
      Add_Line_to_Area(area, x, ty + 8, x + 330, ty + 8, t.c_grey);
      ty += 22;
    }
    if (columns) {
      const int head = ty + 4;
      Add_Picture_to_Area(area, "StuetzInput.bmp", x, head, x + 160, head + 30, -1);
      ty = head + 31 + 17;
      for (Lastfall_Wandlast& w : L->wandlasten) {
        if (w.objekt == nullptr || w.objekt->Eigenschaften.Stuetze != 1) continue;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", w.objekt->Nummer);
        Add_Text_to_Area(area, x + 10, ty, buf, kText, t.c_black, 0);
        Add_Float_to_Area(area, x + 60, ty, &w.qa, "%8.2f", kText, t.c_black, &active);
        Set_Item_Range(area, &wandlast_bereich::kStuetzenlast);
        Add_Line_to_Area(area, x, ty + 8, x + 160, ty + 8, t.c_grey);
        ty += 22;
      }
    }
    if (!L->wandlasten.empty()) {
      const std::array<double, 6> R = Calc_Lastfall_Resultants(*L, t.kennwerte);
      static const char* const labels[5] = {"▓Hx = ", "▓Hy = ", "▓V  = ", "▓Mx = ", "▓My = "};
      ty += 14;
      for (int i = 0; i < 5; ++i) {
        char buf[64];
        Format_C(buf, sizeof buf, i < 3 ? "%s%.2f kN" : "%s%.2f kNm", labels[i], R[static_cast<std::size_t>(i)]);
        Add_Text_to_Area(area, x + 10, ty, buf, kText, t.c_grey, 0);
        ty += 16;
      }
      if (L->einwirkung->generated != 0) {
        ty += 8;
        char buf[64];
        Add_Text_to_Area(area, x + 10, ty, "Plattenverformungen:", kText, t.c_black, 0);
        ty += 16;
        Format_C(buf, sizeof buf, "ux  = %.3f mm", L->deformations[0] * 1000.0);
        Add_Text_to_Area(area, x + 10, ty, buf, kText, t.c_black, 0);
        ty += 16;
        Format_C(buf, sizeof buf, "uy  = %.3f mm", L->deformations[1] * 1000.0);
        Add_Text_to_Area(area, x + 10, ty, buf, kText, t.c_black, 0);
        ty += 16;
        const int idx[3] = {5, 3, 4};
        static const char* const rl[3] = {"░z  = ", "░x  = ", "░y  = "};
        for (int i = 0; i < 3; ++i) {
          Format_C(buf, sizeof buf, "%s%.4f  ë", rl[i], L->deformations[static_cast<std::size_t>(idx[i])] * 1000.0);
          Add_Text_to_Area(area, x + 10, ty, buf, kText, t.c_black, 0);
          ty += 16;
        }
      }
    }
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
