#include "shell/mainsheet.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "document/document.h"
#include "model/help_topics.h"
#include "model/history.h"
#include "shell/importexport.h"
#include "shell/modeltab.h"
#include "distribution/calc.h"
#include "distribution/ergebnisstand.h"
#include "distribution/pages.h"
#include "distribution/splitopts.h"
#include "distribution/tab3.h"
#include "loads/actions_tab.h"
#include "loads/eq_auto.h"
#include "loads/lastschema.h"
#include "loads/storey_tables.h"
#include "shell/modules.h"
#include "shell/walltable.h"
#include "shell/options.h"
#include "shell/planeditor.h"
#include "shell/planwindow.h"
#include "model/project.h"
#include "model/undo.h"
#include "common/usermsg.h"
#include "shell/wallstab.h"

namespace kuvo {
namespace {

// Minimum and maximum frame size while the main sheet waits.
constexpr int kMin_W = 980, kMin_H = 750;
constexpr int kMax_W = 3500, kMax_H = 2500;

// Register members: x range and event.
struct Register_Member {
  int x1, x2;
};
constexpr Register_Member kMembers[5] = {{5, 207}, {208, 417}, {418, 542}, {543, 648}, {649, 760}};

// State of the main sheet, which lives as long as the program: the tab
// shown, its areas and buttons.
struct Main_Sheet_State {
  int current_tab = 1;
  int last_dispatched_tab = 0;  // process-wide
  int rebuild = 0;
  int graphic_state = 0;
  int gx = 181, gy = 47, gw = 0, gh = 0;
  int left_area = -1, top_area = -1, graphic_area = -1;
  int register_id = 0;
  int buttons[5] = {0, 0, 0, 0, 0};
  int escape_left = 0, escape_graphic = 0, escape_top = 0;
  // Events whose results were compared with a new process (test support).
  int results_checked = 0;
};
// Process state: the program has one main sheet for its whole run.
Main_Sheet_State g_main;

// The waiting sheet returns with the value held here (event 0).
const int kReturn_Zero = 0;

void Release_Main_Areas() {
  Release_Scrollable_Area(g_main.left_area);
  Release_Scrollable_Area(g_main.top_area);
  Release_Scrollable_Area(g_main.graphic_area);
  g_main.left_area = g_main.top_area = g_main.graphic_area = -1;
}

// The strips right of and below the plan in the sheet colour.
void Clear_Graphic_Strips(int x, int y, int w, int h) {
  pxFgc_(GetJZTColor_(-1));
  pxRect_(x + w + 3, y - 2, x + w + 20, y + 88);
  pxRect_(x - 2, y + h + 3, x + w + 20, y + h + 20);
}

void Build_Main_Sheet() {
  const int W = _NPIXEL_X, H = _NPIXEL_Y;
  g_main.rebuild = 0;
  Set_Prop_Sheet_Screen_Base_(2, 2, W - 6, H - 6);

  Set_NoFrameFlag_to_Next_PropSheet_();
  Define_Prop_Sheet_(0, 0, W - 1, H - 1, 100, -2, "", 0);
  pxFgc_(GetJZTColor_(-1));
  pxRect_(0, 0, W - 1, H - 1);

  // Register of the five tabs; the picture shows the names of the members.
  pxDrawTransparentDIB_("Register.bmp", 13, 14, 760, 36, 0, 0, 192, 192, 192);
  g_main.register_id = Add_Register_to_PS_(5, 8, W - 5, H - 5, 38);
  for (int i = 0; i < 5; ++i)
    Add_Register_Member_PS_(g_main.register_id, kMembers[i].x1, kMembers[i].x2, MAIN_EV_TAB_1 + i,
                            nullptr);
  Select_Register_Member_PS_(g_main.register_id, MAIN_EV_TAB_1 + g_main.current_tab - 1);

  // Buttons of the head line; the picture shows their symbols.
  pxDrawTransparentDIB_("MainMenue.bmp", W - 202, 3, W, 33, 0, 0, 192, 192, 192);
  g_main.buttons[0] = Add_Button_to_PS_(W - 200, 2, 44, 29, MAIN_EV_IMPORT_EXPORT, "Import/Export");
  g_main.buttons[1] = Add_Button_to_PS_(W - 150, 2, 34, 29, MAIN_EV_SPEICHERN, "speichern");
  g_main.buttons[2] = Add_Button_to_PS_(W - 113, 2, 34, 29, MAIN_EV_DRUCKEN, "drucken");
  g_main.buttons[3] = Add_Button_to_PS_(W - 76, 2, 34, 29, MAIN_EV_HILFE, "Hilfe");
  g_main.buttons[4] = Add_Button_to_PS_(W - 39, 2, 34, 29, MAIN_EV_ENDE, "Ende");
  Set_DWQB_Build_Switches();

  // The three view areas, each behind an escape area that reports mouse
  // moves; all inactive until the first dispatch.
  g_main.escape_left = Add_Escape_Area_to_PS_(12, 47, 175, H - 13, MAIN_EV_LEFT_LIST);
  Set_Escape_Area_to_MouseMoveEvent_(g_main.escape_left, 1);
  g_main.left_area = Create_Scrollable_Area(12, 47, 175, H - 13, 0, 0);

  g_main.escape_top = Add_Escape_Area_to_PS_(181, 47, W - 31, 95, MAIN_EV_TOP);
  Set_Escape_Area_to_MouseMoveEvent_(g_main.escape_top, 1);
  g_main.top_area = Create_Scrollable_Area(181, 47, W - 31, 95, 0, 0);

  g_main.escape_graphic = Add_Escape_Area_to_PS_(181, 47, W - 29, H - 28, MAIN_EV_GRAPHIC);
  Set_Escape_Area_to_MouseMoveEvent_(g_main.escape_graphic, 1);
  g_main.graphic_area = Create_Scrollable_Area(181, 47, W - 14, H - 13, 1, 1);

  for (int id : {g_main.escape_left, g_main.escape_top, g_main.escape_graphic})
    Change_Activity_PS_(id, 0);
  for (int id : g_main.buttons) Change_Activity_PS_(id, 0);
  for (int a : {g_main.left_area, g_main.top_area, g_main.graphic_area}) Set_Area_Activity(a, 0);

  g_main.gx = 181;
  g_main.gy = 47;
  g_main.gw = W - 211;
  g_main.gh = H - 76;
  g_main.graphic_state = 0;
  Activate_Prop_Sheet_();
}

// Shows the three areas as their items now stand (the host draws an area
// by itself only when it is activated or scrolled).
void Redraw_Main_Areas() {
  Redraw_Scrollable_Area(g_main.left_area);
  if (g_main.graphic_state != 0) Redraw_Scrollable_Area(g_main.top_area);
  Redraw_Scrollable_Area(g_main.graphic_area);
}

void Refill_Left_List() {
  Fill_Main_Tab(g_main.left_area, g_main.last_dispatched_tab);
  Redraw_Main_Areas();
}

// The mark under the member of the current tab; the marks of the other
// members are cleared (the picture shows the members' names, so the host
// does not repaint the members themselves).
void Draw_Register_Mark() {
  const int y = 8 + 38;  // bottom of the register head
  pxFgc_(GetJZTColor_(-1));
  pxRect_(kMembers[0].x1 + 4, y - 3, kMembers[4].x2 - 4, y - 2);
  const Register_Member& m = kMembers[g_main.current_tab - 1];
  pxFgc_(Nearest_RGB_Color_(0, 0, 160));
  pxRect_(m.x1 + 4, y - 3, m.x2 - 4, y - 2);
}

void Activate_Dispatch_Elements() {
  for (int id : g_main.buttons) Change_Activity_PS_(id, 1);
  Change_Activity_PS_(g_main.escape_left, 1);
  Change_Activity_PS_(g_main.escape_graphic, 1);
  Set_Area_Activity(g_main.left_area, 1);
  Set_Area_Activity(g_main.graphic_area, 1);
}

// After a save that did not happen (it failed, or the user kept a file that
// was not read whole): ends only when the user says so.
bool Ask_End_Without_Saving() {
  return Ask_User_Yes_No("Nachfrage", {"Der aktuelle Datenzustand ist nicht gespeichert.",
                                       "Soll die Bearbeitung trotzdem beendet werden?", " ",
                                       "Nein: zurück zur Bearbeitung, um z.B. nach Freigabe",
                                       "des Arbeitsordners erneut zu speichern."});
}

// "Ende": save, calculate, write the document when the calculation
// succeeded, clean up. When the save did not happen and the user goes back
// to the program, the main loop builds the sheet anew instead.
// Test support: with KUVO_ERGEBNISPRUEFUNG naming a file, the results held
// after every event of the main sheet are compared, whenever they count as
// current, with those of a new process started on the project as saved at
// that moment; each difference is appended to the file. At "Ende" (`ende`
// given) the files written there are compared too.
void Check_Results_After_Event(const Ende_Dateien* ende = nullptr) {
  const char* const report = Ergebnispruefung_Bericht();
  if (report == nullptr) return;
  const int pass = ++g_main.results_checked;
  const std::string difference = Vergleiche_mit_neuem_Prozess(ende);
  if (difference.empty()) return;
  if (FILE* f = std::fopen(report, "a")) {
    std::fprintf(f, "%s %d, Register %d: %s\n", ende != nullptr ? "Ende, Ereignis" : "Ereignis", pass,
                 g_main.current_tab, difference.c_str());
    std::fclose(f);
  }
}

// Test support of that comparison: KUVO_PRUEFUNG_ENDE_ZEILE names a line
// that is added to the document written at "Ende" (a difference there only,
// which the comparison must report).
void Test_Line_At_End(const std::string& document) {
  const char* line = std::getenv("KUVO_PRUEFUNG_ENDE_ZEILE");
  if (line == nullptr || *line == '\0') return;
  if (FILE* f = std::fopen(document.c_str(), "ab")) {
    std::fprintf(f, "%s\n", line);
    std::fclose(f);
  }
}

void Finish_Program() {
  Release_Main_Areas();
  Undefine_Prop_Sheet_();
  Report_Print_End();
  const bool saved = Save_Project(false);
  if (!saved && !Ask_End_Without_Saving()) {
    // The loop builds the sheet anew and waits.
    g_main.rebuild = 1;
    return;
  }
  const uint64_t gespeichert = Eingaben_Fingerabdruck();
  Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
  // The calculation derives values of the project anew by the design code
  // in force (the masonry material values, the factors of the actions): a
  // file saved after a change of the code but before any calculation holds
  // them as the code before gave them. It is saved once more, so that it
  // holds what the next start reads and calculates.
  const bool again = saved && Eingaben_Fingerabdruck() != gespeichert;
  const bool saved_now = saved && (!again || Save_Project(false));
  // What this run leaves: the project file when it was saved (else it
  // holds an older state), the document when it was written.
  Ende_Dateien written{saved_now ? Project_File_Path() : std::string(), {}};
  if (Get_Calc_Error_Code() == 0) {
    const std::string document = Get_Project_Component() + "_DOC.QDL";
    if (Write_Document_To(document) != 0) {
      written.dokument = document;
      Test_Line_At_End(document);
    }
  } else {
    // The run ends without a document: say why, with the lines of the
    // error page.
    const Calc_Error_Text t = Get_Calc_Error_Text(Get_Calc_Error_Code());
    std::vector<std::string> lines;
    if (!t.heading.empty()) lines.push_back(t.heading);
    for (const std::string& l : t.lines)
      if (!l.empty()) lines.push_back(l);
    if (!t.last_line.empty()) lines.push_back(t.last_line);
    lines.push_back("Die Berechnung ist nicht möglich; es wurde kein Dokument geschrieben.");
    Show_User_Message("Fehler", lines);
  }
  // The snapshots stay when the project could not be saved, so that the
  // next start can offer them.
  Finish_Undo_Files(saved);
  g_main.rebuild = 0;
  // The run ends here: what it saved and wrote is compared now.
  Check_Results_After_Event(&written);
  Leave_Print_Run();
}

}  // namespace

void Fill_Main_Tab(int area, int tab) {
  switch (tab) {
    case 1: Fill_Model_Tab(area); break;
    case 2: Fill_Walls_Tab(area); break;
    case 3: Fill_Results_Tab(area); break;
    case 4: Fill_Loads_Tab(area, Get_Calc_Ergebnisse().kennwerte); break;
    case 5: Fill_Extremes_Tab(area); break;
    default: break;
  }
}

void Draw_Main_Tab_Graphic(int tab) {
  const int x = g_main.gx, y = g_main.gy, w = g_main.gw, h = g_main.gh;
  if (tab == 2 && Is_Walls_Graphic()) {
    if (g_main.graphic_state == 1) return;
    Reshape_Scrollable_Area(g_main.graphic_area, x + 16, y + 88, x + w, y + h);
    Set_Area_Activity(g_main.top_area, 1);
    Change_Activity_PS_(g_main.escape_top, 1);
    Clear_Graphic_Strips(x, y, w, h);
    Init_Plan_Status_Line(x - 2, y + 51, x + w + 1, y + 70);
    const Basics_Daten& b = Basics();
    Set_Plan_Extent(g_main.graphic_area, -b.ox, -b.oy, b.Lx - b.ox, b.Ly - b.oy);
    Init_Plan_Ruler(g_main.graphic_area);
    Show_Plan_Status_Text("Grafikfenster initialisiert");
    g_main.graphic_state = 1;
    return;
  }
  if (tab == 4 && Is_Laststruktur_Page() != 0) {
    if (g_main.graphic_state == 2) return;
    // The load structure has nothing to put into the top strip: the tree
    // starts right under the tabs instead of under an empty band 53 pixels
    // high, and the strip's area stays off (its escape area would take the
    // clicks on the first rows of the tree).
    Clear_Area_Items(g_main.top_area);  // the plan's tools belong to tab 2
    Reshape_Scrollable_Area(g_main.graphic_area, x, y, x + w, y + h);
    Set_Area_Activity(g_main.top_area, 0);
    Change_Activity_PS_(g_main.escape_top, 0);
    Clear_Graphic_Strips(x, y, w, h);
    Reset_Plan_Status_Line();
    Activate_Call_Allways_Function_(0);
    g_main.graphic_state = 2;
    return;
  }
  if (g_main.graphic_state != 0) {
    Reshape_Scrollable_Area(g_main.graphic_area, x, y, x + w, y + h);
    Clear_Area_Items(g_main.top_area);
    Set_Area_Activity(g_main.top_area, 0);
    Change_Activity_PS_(g_main.escape_top, 0);
    Reset_Plan_Status_Line();
    Activate_Call_Allways_Function_(0);
    g_main.graphic_state = 0;
  }
}

void Run_Main_Sheet() {
  int local_last = 0;
  Connect_Main_Sheet();
  Build_Main_Sheet();
  for (;;) {
    Draw_Main_Tab_Graphic(g_main.current_tab);
    if (g_main.current_tab != local_last) {
      local_last = g_main.current_tab;
      Draw_Register_Mark();
      Activate_Dispatch_Elements();
      if (local_last >= 3 && local_last <= 5) Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
      // Filling the tab shows the areas it fills; they are drawn once, at
      // the end.
      Hold_Area_Drawing({g_main.left_area, g_main.top_area, g_main.graphic_area});
      Fill_Main_Tab(g_main.left_area, local_last);
      g_main.last_dispatched_tab = local_last;
      Lasteinflussflaechen_Gueltig() = 0;
      Redraw_Main_Areas();
      Draw_Held_Areas();
    }

    Check_Results_After_Event();
    // A print tool's run that ended since and refused its document.
    Report_Print_End();

    // The window may be resized only while the main sheet waits.
    JZTSetMinMaxSize_(kMin_W, kMin_H, kMax_W, kMax_H);
    const int event = Edit_Prop_Sheet_();
    JZTSetMinMaxSize_(_NPIXEL_X, _NPIXEL_Y, _NPIXEL_X, _NPIXEL_Y);

    switch (event) {
      case MAIN_EV_REBUILD:
        if (g_main.rebuild != 0) {
          Release_Main_Areas();
          Undefine_Prop_Sheet_();
          return;
        }
        break;
      case MAIN_EV_SPEICHERN: Save_Project(true); break;
      case MAIN_EV_DRUCKEN: Print_Menu(g_main.current_tab == 2 ? 1 : 0); break;
      case MAIN_EV_HILFE: Show_Main_Help(); break;
      case MAIN_EV_ENDE: Finish_Program(); return;
      case MAIN_EV_IMPORT_EXPORT:
        if (Edit_Import_Export() != 0) {
          local_last = 0;
          g_main.last_dispatched_tab = 0;
          g_main.current_tab = 2;
          g_main.graphic_state = 0;
          Select_Register_Member_PS_(g_main.register_id, MAIN_EV_TAB_1 + 1);
        }
        break;
      case MAIN_EV_LEFT_LIST:
        if (Edit_Scrollable_Area(g_main.left_area) != 0) Refill_Left_List();
        break;
      case MAIN_EV_GRAPHIC: {
        int changed = 0;
        if (g_main.graphic_state != 0 && g_main.last_dispatched_tab == 2)
          changed = Plan_Editor_Event();
        else
          changed = Edit_Scrollable_Area(g_main.graphic_area);
        if (changed != 0) Refill_Left_List();
        break;
      }
      case MAIN_EV_TOP:
        if (Edit_Scrollable_Area(g_main.top_area) != 0) Refill_Left_List();
        break;
      default:
        if (event >= MAIN_EV_TAB_1 && event <= MAIN_EV_TAB_1 + 4)
          g_main.current_tab = event - MAIN_EV_TAB_1 + 1;
        break;
    }
  }
}

int Main_Size_Fct(int width, int height) {
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
  g_main.rebuild = 1;
  Set_Prop_Sheet_ReturnFlag_(&kReturn_Zero);
  return 0;
}

bool Ask_Abort_Without_Saving() {
  return Ask_User_Yes_No("Nachfrage", {"Soll die Bearbeitung wirklich",
                                       "ohne Speicherung des aktuellen",
                                       "Zustandes abgebrochen werden?"});
}

int Main_Close_Fct() {
  if (!Ask_Abort_Without_Saving()) return 0;
  Delete_Undo_Files();
  Exit_Prop_Sheets_();
  Exit_Grafik_Mode_();
  Write_History("Bearbeitung abgebrochen");
  return 0x8000;
}

int Get_Current_Tab() { return g_main.current_tab; }
void Set_Current_Tab(int tab) {
  if (tab >= 1 && tab <= 5) g_main.current_tab = tab;
}
int Get_Last_Dispatched_Tab() { return g_main.last_dispatched_tab; }
bool Is_Main_Rebuild_Pending() { return g_main.rebuild != 0; }
void Clear_Main_Rebuild() { g_main.rebuild = 0; }
int Get_Graphic_Area_State() { return g_main.graphic_state; }
void Get_Graphic_Area_Rect(int* x, int* y, int* w, int* h) {
  *x = g_main.gx;
  *y = g_main.gy;
  *w = g_main.gw;
  *h = g_main.gh;
}
void Connect_Main_Sheet() {
  Main_Sheet_Access access;
  access.Graphic_Area = [] { return g_main.graphic_area; };
  access.Left_Area = [] { return g_main.left_area; };
  access.Top_Area = [] { return g_main.top_area; };
  access.Draw_Tab_Graphic = &Draw_Main_Tab_Graphic;
  Set_Main_Sheet_Access(access);
}

void Show_Main_Help() {
  switch (g_main.current_tab) {
    case 1: Show_Model_Help(); break;
    case 2: Show_Walls_Help(); break;
    case 4: Show_Loads_Help(); break;
    default: Show_Help_Topic(Get_Help_Topic(g_main.current_tab, 0, 0, false)); break;
  }
}

}  // namespace kuvo
