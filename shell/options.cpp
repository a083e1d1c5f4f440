/*
 * Lets the user choose what the printed document contains, then writes it and hands it to the
 * viewer or the printer. Print_Menu repeats its small sheet while the user goes into the options
 * and passes the final choice to Run_Print_Event. The options list binds its check boxes directly
 * to the print switches, so changes take effect at once, and it is rebuilt after a change because
 * chapters and some items open or close their sub-items. Named sets travel as an array of words:
 * converted from the switches, stored or replaced in the sheet for the sets, and written back only
 * if a set was loaded.
 */
#include "shell/options.h"

#include <algorithm>
#include <cstring>

#include "common/ttool.h"

#include "common/widgets/captioned_button.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "document/document.h"
#include "shell/mainsheet.h"
#include "distribution/calc.h"
#include "distribution/ergebnisstand.h"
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
#include "model/project.h"
#include "shell/startup.h"
#include "common/usermsg.h"
#include "shell/wallstab.h"

namespace kuvo {
namespace {

// Switch numbers of the chapter headings in the order of the list, which is not ascending: 58
// follows 80. The position plus 1 is the number under which a chapter's user comment is kept, so
// reordering would move comments to other chapters. Chapters 79 and 85 have no items below them.
const std::array<int, 15> kKapitel = {1, 3, 10, 14, 22, 42, 46, 53, 79, 80, 58, 71, 85, 75, 89};

// Rows without a check box switch of their own in the table get negative numbers, which cannot
// meet the switch numbers from 1 up; 0 marks a plain text row.
constexpr int kErddruck = -1;  // "Protokoll der Erddrucklasten"
constexpr int kDetail = -76;   // the detail level as three options

// Switch numbers count from 1, the table from 0. A number outside the table gives an empty label
// instead of a read beyond its end.
const char* Label(int no) {
  if (no == kErddruck) return "Protokoll der Erddrucklasten";
  if (no < 1 || no > ANZAHL_DRUCKSCHALTER) return "";
  return Druckschalter_Tabelle()[static_cast<std::size_t>(no - 1)].label;
}

// Items that concern pendulum columns.
bool Is_Column_Item(int no) {
  static const int columns[] = {17, 21, 31, 33, 35, 37, 39, 41, 51, 55, 57,
                                60, 62, 64, 66, 68, 70, 92};
  for (int c : columns)
    if (c == no) return true;
  return false;
}

// Design situation of an item: 0 accidental, 1 earthquake, 2 position
// safety; -1 none.
int Design_Situation_of(int no) {
  // The answer is used directly as index into Design_Situation_Flags(), so both must keep the same
  // order.
  switch (no) {
    case 61: case 62: case 83: return 0;
    case 63: case 64: case 84: case 90: return 1;
    case 91: case 92: return 2;
    default: return -1;
  }
}

// Column items are grey regardless of the loads; this test comes first and so decides for 92,
// which is also a position-safety item. The others turn grey when the load structure has no loads
// in their design situation.
bool Is_Grey(int no) {
  if (Is_Column_Item(no)) return true;
  const int s = Design_Situation_of(no);
  return s >= 0 && Design_Situation_Flags()[s] == 0;
}

// Collects the rows of one chapter in display order. The grey state is fixed when a row is added,
// so rows have to be gathered anew after the loads change.
struct Lines {
  std::vector<Druckoption_Zeile> rows;
  void Item(int no, int level) { rows.push_back({no, level, Label(no), no > 0 && Is_Grey(no)}); }
  void Text(const char* text, int level) { rows.push_back({0, level, text, false}); }
};

// The items of chapter ch below its check box.
void Chapter_Items(int ch, Lines& l) {
  // Both ends belong to the range: range(4, 9, 1) adds six rows.
  auto range = [&](int a, int b, int level) {
    for (int no = a; no <= b; ++no) l.Item(no, level);
  };
  switch (ch) {
    case 1: l.Item(2, 1); break;
    case 3: range(4, 9, 1); break;
    case 10:
      // Text rows come in pairs ahead of the items they describe; Fill_Options_List relies on this
      // when it stacks the two words beside those items.
      l.Text("nur falls", 1);
      l.Text("vorhanden", 1);
      l.Item(11, 1);
      l.Item(kErddruck, 1);
      l.Item(12, 1);
      l.Item(13, 1);
      break;
    case 14:
      range(15, 19, 1);
      // A second level appears only while its parent switch is on; the sub-switches keep their
      // values while hidden.
      if (Get_Print_Switch(19) != 0) range(20, 21, 2);
      break;
    case 22:
      l.Item(23, 1);
      // Six parents, each with two sub-items numbered in step: k = 2 gives parent 26 with 34 and
      // 35, k = 5 gives 29 with 40 and 41.
      for (int k = 0; k < 6; ++k) {
        l.Item(24 + k, 1);
        if (Get_Print_Switch(24 + k) != 0) range(30 + 2 * k, 31 + 2 * k, 2);
      }
      break;
    case 42:
      l.Text("für jedes", 1);
      l.Text("Lastschema", 1);
      range(43, 45, 1);
      break;
    case 46:
      range(47, 49, 1);
      l.Text("für jeden", 1);
      l.Text("Lastfall", 1);
      range(50, 52, 1);
      break;
    case 53:
      l.Text("für jede", 1);
      l.Text("Einwirkung", 1);
      range(54, 57, 1);
      break;
    case 80: range(81, 84, 1); break;
    case 58:
      range(59, 64, 1);
      // Items 91 and 92 stand between 64 and 65 so that the design situations follow one another
      // in the list, despite their high numbers.
      range(91, 92, 1);
      range(65, 70, 1);
      break;
    case 71:
      range(72, 74, 1);
      l.Item(90, 1);
      break;
    case 75:
      l.Item(78, 1);
      // Added without Item(), since this row has no label: the list draws three options for it,
      // and only while 78 is on.
      if (Get_Print_Switch(78) != 0) l.rows.push_back({kDetail, 2, "", false});
      l.Item(77, 1);
      l.Item(86, 1);
      break;
    case 89: range(87, 88, 1); break;
    default: break;
  }
}

// State of the options sheet: where it stood (kept between showings) and
// the chapter whose comment button was clicked in the last build (taken by
// the sheet).
struct Options_Sheet_State {
  int pos_x = -1, pos_y = -1;  // top left corner; -1 centred on the screen
  // Position of the chapter counted from 1, so that 0 can mean no click.
  int comment_target = 0;
};
// Process state: the sheet comes back where the user left it.
Options_Sheet_State g_opts;

// Builds the whole list anew from the present switches, with y running down from row to row. Both
// the first showing and the refresh after a change go through here.
void Fill_Options_List(int area) {
  const int black = Nearest_Color_Index_(0, 0, 0);
  const int grey = Nearest_RGB_Color_(180, 180, 180);
  Clear_Area_Items(area);
  Set_Area_Background(area, Nearest_RGB_Color_(255, 251, 240));
  int y = 20;
  Add_Text_to_Area(area, 8, y, "Die nachfolgend aktivierten Elemente der Druckliste werden ausgegeben",
                   0x1001, black, 0);
  y += 26;
  for (std::size_t i = 0; i < kKapitel.size(); ++i) {
    const int ch = kKapitel[i];
    Add_Check_Box_to_Area(area, 28, y, Label(ch), 0x1000 | kFontBold, black, Print_Switch_Ptr(ch),
                          nullptr);
    y += 18;
    // Receives y by address and moves it past what it adds, so the rows below follow on whatever
    // the height of the comment.
    Add_Chapter_UserComment_Item(area, &y, static_cast<int>(i) + 1, &g_opts.comment_target);
    y += 6;  // room below the comment button
    // A chapter switched off shows just its heading and comment button.
    if (Get_Print_Switch(ch) != 0) {
      Lines l;
      Chapter_Items(ch, l);
      int bracket_word = 0;
      for (const Druckoption_Zeile& z : l.rows) {
        // Level 1 starts at x = 50, level 2 at x = 72.
        const int x = 28 + 22 * z.level;
        if (z.no == 0) {
          // The two words of a bracket stand right of the items that follow.
          Add_Text_to_Area(area, 340, y + (bracket_word++ % 2) * 12 + 6, z.text.c_str(), 0x1001,
                           Nearest_RGB_Color_(0, 64, 128), 0);
          // y stays where it is, so the words, at y + 6 and y + 18, share the height of the next
          // items instead of taking rows of their own.
          continue;
        }
        if (z.no == kDetail) {
          // The three options write 1, 2 or 3 into the one switch 76, which is a level and not an
          // on/off value.
          int* level = Print_Switch_Ptr(76);
          Add_Option_to_Area(area, x, y, "kurz", 0x1000, black, 1, level, nullptr);
          Add_Option_to_Area(area, x + 80, y, "mittel", 0x1000, black, 2, level, nullptr);
          Add_Option_to_Area(area, x + 170, y, "ausführlich", 0x1000, black, 3, level, nullptr);
          y += 18;
          continue;
        }
        // The earth pressure protocol has a switch outside the numbered table, so its pseudo
        // number must not reach Print_Switch_Ptr.
        int* value = z.no == kErddruck ? Erddruck_Print_Switch_Ptr() : Print_Switch_Ptr(z.no);
        // Grey is a matter of colour alone: no activity flag is passed, so the box can still be
        // set for loads that are added later.
        Add_Check_Box_to_Area(area, x, y, z.text.c_str(), 0x1000, z.grey ? grey : black, value,
                              nullptr);
        y += 18;
      }
    }
    y += 8;
  }
  Update_Scrollable_Area(area);
}

}  // namespace

const std::array<int, 15>& Druckoption_Kapitel() { return kKapitel; }

// Gives the rows of a chapter as the options list shows them, with the heading first at level 0.
// Both use Chapter_Items, so a new item needs adding in one place; a chapter switched off answers
// the heading alone.
std::vector<Druckoption_Zeile> Druckoption_Kapitel_Zeilen(int ch) {
  Lines l;
  l.Item(ch, 0);
  if (Get_Print_Switch(ch) != 0) Chapter_Items(ch, l);
  return l.rows;
}

// ---------------------------------------------------------------------------

void Run_Print_Event(int event) {
  // 2 shows the document, 3 prints it; closing the menu arrives here as 4 and ends without a
  // calculation.
  if (event != 2 && event != 3) return;
  // Tab 5 shows the results: its dispatch calculated, its messages were
  // shown there.
  Rechne_wenn_noetig(Get_Last_Dispatched_Tab() != 5 ? Meldungen_der_Rechnung::wiederholen
                                                    : Meldungen_der_Rechnung::nicht_wiederholen);
  if (Get_Calc_Error_Code() != 0)
    Show_User_Message("Fehler bei der Berechnung", {"Es konnten keine Ergebnisse ermittelt werden!"});
  const std::string document = Get_Project_Component() + "_DOC.QDL";
  // An answer of 0 means that no document was written, so neither viewer nor printer is started.
  if (Write_Document_To(document) == 0) return;
  // The print tool's run of an earlier print ends first: ending after this
  // one, it would put the older document's PDF beside this one.
  Wait_For_Earlier_Print();
  // The two calls report success differently: the viewer by a truth value, the printer by a number
  // above 0. An output that did not start is not noted.
  const bool started = event == 2 ? View_Document(document) : Print_Document() > 0;
  if (!started) return;
  Note_Druckausgabe(document);
  // A document the print tool refuses is named at once when its run ends
  // soon (the while the program waits for the next event, else).
  Report_Print_End(kPrint_Report_Wait_ms);
}

// Shows the menu until something other than the options is chosen, then carries out the choice.
// The walls plan's repeated call is switched off for the whole time, including the output, and
// switched on again at the end; a new early return between the two would leave it off.
void Print_Menu(int walls_shown) {
  const bool plan = walls_shown != 0 && Is_Walls_Graphic() != 0;
  if (plan) Activate_Call_Allways_Function_(0);
  const int W = _NPIXEL_X;
  int x1 = W - 330, y1 = 36, x2 = W - 100, y2 = 36 + 110;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  int event = 1;
  // The sheet is defined anew in each round, because it is undefined before the options sheet
  // opens in its place.
  while (event == 1) {
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Drucklisten", 0);
    Set_Prop_Sheet_Help_Topic_("DRUCKLISTEN");  // F1: the guide's section on the print menu
    // One picture of 210 by 70 pixels carries the faces of all three buttons; the buttons of 70
    // pixels lie over its thirds.
    pxDrawTransparentDIB_("PrintMenue.bmp", x1 + 10, y1 + 30, x1 + 219, y1 + 99, 0, 0, 192, 192, 192);
    Add_Button_to_PS_(x1 + 10, y1 + 30, 70, 70, 1, "optionale Einstellungen");
    Add_Button_to_PS_(x1 + 80, y1 + 30, 70, 70, 2, "im Viewer einsehen");
    Add_Button_to_PS_(x1 + 150, y1 + 30, 70, 70, 3, "auf Drucker ausgeben");
    // The menu has no button to confirm: Enter closes it as Esc does.
    Set_Windows_Close_Button_(4);
    Activate_Prop_Sheet_();
    event = Edit_Prop_Sheet_();
    // Unexpected events count as closing, so the loop cannot go round on them.
    if (event < 1 || event > 4) event = 4;
    Undefine_Prop_Sheet_();
    if (event == 1) Edit_Print_Options();
  }
  Run_Print_Event(event);
  if (plan) Activate_Call_Allways_Function_(1);
}

// Works on the live print switches: there is no way to discard changes, and "bestätigen", Enter
// and Esc all merely close the sheet. The position is kept for the next showing.
void Edit_Print_Options() {
  const int W = _NPIXEL_X, H = _NPIXEL_Y;
  // Leaves 40 pixels of the screen free and stops growing at 760: a height of 768 gives 728, a
  // height of 1080 gives 760.
  const int sw = 500, sh = std::min(H - 40, 760);
  if (g_opts.pos_x < 0) {
    g_opts.pos_x = (W - sw) / 2;
    g_opts.pos_y = (H - sh) / 2;
  }
  int x1 = g_opts.pos_x, y1 = g_opts.pos_y, x2 = x1 + sw - 1, y2 = y1 + sh - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Optionen zur Systemdruckliste", 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  // Button strip: the picture's first 40 rows show the symbols, the
  // buttons carry the comments.
  pxDrawPartialTransparentDIB_("PrinterOptsButs.bmp", 0, 0, 6 * 44 + 40 - 1, 39, x1 + 10, y1 + 28,
                               x1 + 10 + 6 * 44 + 40 - 1, y1 + 28 + 39, 0, 0, 192, 192, 192);
  static const char* const kComments[6] = {"Optionen namentlich\nspeichern oder laden",
                                           "schreibtischglobale\nEinstellungen laden",
                                           "aktuelle Einstellungen\nschreibtischglobal speichern",
                                           "bestätigen", "alle", "keine"};
  // Buttons of 40 pixels at a step of 44 match the symbols in the strip picture; the event is the
  // position plus 1, so the order of kComments fixes the meaning of the cases below.
  for (int i = 0; i < 6; ++i) Add_Button_to_PS_(x1 + 10 + i * 44, y1 + 28, 40, 40, i + 1, kComments[i]);
  Add_Help_to_PS_(x1 + 10 + 6 * 44, y1 + 28, 0, 0, 0, "QDLOPTIONS");
  const int lx1 = x1 + 10, ly1 = y1 + 76, lx2 = x2 - 27, ly2 = y2 - 10;
  // The sheet itself knows nothing of the list's items: this area reports mouse clicks and
  // movements over the list as event 20, which the loop passes on to the scrollable area.
  const int escape = Add_Escape_Area_to_PS_(lx1, ly1, lx2, ly2, 20);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  const int area = Create_Scrollable_Area(lx1, ly1, lx2, ly2, 0, 1);
  Fill_Options_List(area);
  // "bestätigen" (4) closes the sheet: Enter and Esc give it.
  Set_Windows_Close_Button_(4);
  Activate_Prop_Sheet_();
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == 4) break;
    switch (event) {
      case 1: {
        // The sets sheet works on a copy, and the switches are overwritten only when it answers
        // that a set was loaded.
        std::array<int, DRUCKOPTIONEN_WORTE> words = PrintProps_to_Words();
        if (Edit_Druckoptionen_Sets(words) != 0) Words_to_PrintProps(words);
        break;
      }
      case 2: Read_Desk_Options(); break;
      case 3: Write_Desk_Options(); break;
      case 5: Set_All_PrintProps(1); break;
      case 6: Set_All_PrintProps(0); break;
      case 20:
        // Mouse movements arrive here as well; without a change the list is left alone and not
        // rebuilt for each of them.
        if (Edit_Scrollable_Area(area) == 0) continue;
        if (g_opts.comment_target > 0) {
          // Back from the position counted from 1 to the index from 0: a click in the first
          // chapter stores 1 and edits comment 0. The target is cleared first, so the click is
          // taken once.
          const int n = g_opts.comment_target - 1;
          g_opts.comment_target = 0;
          Edit_Chapter_UserComment(n);
        }
        break;
      default: continue;
    }
    // Reached after a handled event: a changed switch can open or close sub-items, so the rows are
    // built anew before redrawing.
    Fill_Options_List(area);
    Redraw_Scrollable_Area(area);
  }
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  // The checked corner plus the dragged distance is where the sheet stood last; the distance is
  // read while the sheet still exists.
  g_opts.pos_x = x1 + dx;
  g_opts.pos_y = y1 + dy;
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

// Saves, loads and deletes named sets. Answers 1 only when a set was loaded into words; after
// saving, deleting or closing, words is unchanged and the answer is 0.
int Edit_Druckoptionen_Sets(std::array<int, DRUCKOPTIONEN_WORTE>& words) {
  // Read once while the program runs; from then on the list in memory leads and is saved after a
  // change.
  if (!Druckoptionen_Sets_Loaded()) {
    Load_Druckoptionen_Sets();
    Druckoptionen_Sets_Loaded() = true;
  }
  const int W = _NPIXEL_X, H = _NPIXEL_Y;
  const int sw = 440, sh = 420;
  int member = 1;  // 1 "speichern", 2 "laden"
  // Name, tab and selection live outside the loop, so they survive the rebuild of the sheet after
  // each event.
  char name[Text_Field_Bytes(DRUCKOPTIONEN_NAME_MAX)] = "";
  int selected = -1;
  int answer = 0;
  bool open = true;
  while (open) {
    int x1 = (W - sw) / 2, y1 = (H - sh) / 2, x2 = x1 + sw - 1, y2 = y1 + sh - 1;
    Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Druckoptionen speichern und laden", 0);
    const int reg = Add_Register_to_PS_(x1 + 8, y1 + 28, x2 - 8, y2 - 8, 24);
    Add_Register_Member_PS_(reg, x1 + 8, x1 + 110, 101, "speichern");
    Add_Register_Member_PS_(reg, x1 + 111, x1 + 213, 102, "laden");
    Select_Register_Member_PS_(reg, 100 + member);
    Draw_Funny_Text_to_PS_(x1 + 20, y1 + 74, "aktuell gespeicherte Druckoptionen", 0x1000, 2);
    // Holds pointers into the names of the sets, so it is gathered anew in each round: storing or
    // erasing a set can move the strings. Such changes happen after the sheet that used the
    // pointers is undefined.
    std::vector<const char*> items;
    for (const auto& s : Druckoptionen_Sets()) items.push_back(s.Name.c_str());
    // The save tab needs more room below the list, for the name field and its heading.
    const int list_y2 = member == 1 ? y2 - 110 : y2 - 60;
    Add_String_List_to_PS_(x1 + 20, y1 + 82, x2 - 20, list_y2, items.data(),
                           static_cast<int>(items.size()), &selected, 5);
    // The host draws nothing for a button without picture: each stands on
    // a labelled box of its size.
    auto button = [](int x, int y, int event, const char* label) {
      return Add_Captioned_Button_to_PS(x, y, 100, 26, event, label, 17, label);
    };
    if (member == 1) {
      Draw_Funny_Text_to_PS_(x1 + 20, y2 - 84, "Bezeichnung der zu speichernden Druckoption", 0x1000,
                             2);
      Add_Text_to_PS_(x1 + 20, y2 - 74, DRUCKOPTIONEN_NAME_MAX, 1, 0, name);
      button(x2 - 120, y2 - 44, 6, "speichern");
    } else {
      const int load_button = button(x1 + 20, y2 - 44, 7, "laden");
      const int delete_button = button(x1 + 130, y2 - 44, 8, "löschen");
      // Loading and deleting need a chosen set; until then both buttons rest.
      const int active = selected >= 0 && selected < static_cast<int>(items.size()) ? 1 : 0;
      Change_Activity_PS_(load_button, active);
      Change_Activity_PS_(delete_button, active);
    }
    // Inside the page, right of the list's heading: the register's head
    // row is the members' own.
    Add_Help_to_PS_(x2 - 46, y1 + 56, 0, 0, 0, "QDLOPTIONS");
    // Enter is the tab's action ("speichern", or "laden" once a set is
    // chosen); Esc closes.
    Set_Windows_Break_Button_(9);
    Set_Windows_OK_Button_(member == 1 ? 6 : 7);
    Activate_Prop_Sheet_();
    const int event = Edit_Prop_Sheet_();
    Undefine_Prop_Sheet_();
    const int count = static_cast<int>(Druckoptionen_Sets().size());
    // Checked again after the event, since the selection may have changed while the sheet was open
    // and Enter can give 7 with nothing chosen.
    const bool chosen = selected >= 0 && selected < count;
    switch (event) {
      case 101: member = 1; break;
      case 102: member = 2; break;
      case 5:
        // On the save tab a click on a stored set takes its name into the field, ready to be
        // overwritten. strncpy sets no end mark when the name fills the space, hence the explicit
        // one.
        if (chosen && member == 1) {
          std::strncpy(name, Druckoptionen_Sets()[static_cast<std::size_t>(selected)].Name.c_str(),
                       sizeof name - 1);
          name[sizeof name - 1] = '\0';
        }
        break;
      case 6: {
        // Blanks at the ends do not count, so a name of nothing but blanks is refused like an
        // empty one.
        const std::string trimmed = Trim_String(name);
        if (trimmed.empty()) {
          Show_User_Message("Hinweis", {"Bitte geben Sie eine Bezeichnung", "für die Druckoption an."});
          break;
        }
        bool overwrite = false;
        if (Find_Druckoptionen_Set(trimmed) >= 0) {
          overwrite = Ask_User_Yes_No("Nachfrage", {"Eine Druckoption mit der Bezeichnung",
                                                    "«" + trimmed + "»",
                                                    "ist bereits gespeichert.",
                                                    "Soll sie überschrieben werden?"});
          if (!overwrite) break;  // file unchanged, the sheet stays open
        }
        // Reached with overwrite false for a new name, or true after the user agreed to replace
        // the stored set.
        Store_Druckoptionen_Set(trimmed, words, overwrite);
        Save_Druckoptionen_Sets();
        open = false;
        break;
      }
      case 7:
        if (chosen) {
          words = Druckoptionen_Sets()[static_cast<std::size_t>(selected)].Worte;
          answer = 1;
          open = false;
        }
        break;
      case 8:
        if (chosen) {
          Druckoptionen_Sets().erase(Druckoptionen_Sets().begin() + selected);
          // After the erase the old index would point to the following set or past the end, so a
          // second click could delete the wrong one.
          selected = -1;
          Save_Druckoptionen_Sets();
        }
        break;
      case 9: open = false; break;
      default: break;
    }
  }
  return answer;
}

}  // namespace kuvo
