/*
 * Shows the sheet in which the user keeps the list of ceiling panel positions, draws their frames
 * on the plan and starts their calculation. One event loop drives it: each button or pane gives an
 * event number, the matching function changes the list, and the list pane or the plan is then
 * rebuilt from the data. The panes hold addresses of the positions' own fields, so after a change
 * to the list they must be refilled before they are edited again. A click is first stored as a
 * place number and becomes the current position at the next fill. The two small sheets differ: one
 * edits copies, the other the live options.
 */
#include "exchange/kwex_editor.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/field_range.h"
#include "common/widgets/progress.h"
#include "common/textwidth.h"
#include "common/ttool.h"
#include "common/usermsg.h"
#include "common/widgets/textfield.h"
#include "common/widgets/viewarea.h"
#include "exchange/kwex_plan.h"
#include "exchange/kwex_run.h"
#include "host/velkwin.h"
#include "model/help_topics.h"

namespace kuvo {

namespace {

// Two-layer tree pictures: outline (first layer) over a fill (second).
const unsigned char kSymbol_Outline[] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
    0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8, 0x00, 0x00, 0x00, 0x00};
// Both layers of a picture must keep the length its entry in Editor_State announces: 15, 15, 2
// there goes with 30 bytes here.
const unsigned char kSymbol_Fill[] = {
    0x00, 0x00, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0,
    0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x7F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char kPlus_Outline[] = {0xFF, 0xC0, 0x80, 0x40, 0x8C, 0x40, 0x8C, 0x40, 0xBF, 0x40,
                                       0xBF, 0x40, 0x8C, 0x40, 0x8C, 0x40, 0x80, 0x40, 0xFF, 0xC0};
const unsigned char kMinus_Outline[] = {0xFF, 0xC0, 0x80, 0x40, 0x80, 0x40, 0x80, 0x40, 0xBF, 0x40,
                                        0xBF, 0x40, 0x80, 0x40, 0x80, 0x40, 0x80, 0x40, 0xFF, 0xC0};
// Shared by the plus and the minus picture; a change of its size must be made in both outlines and
// both entries as well.
const unsigned char kBox_Fill[] = {0x00, 0x00, 0x7F, 0x80, 0x7F, 0x80, 0x7F, 0x80, 0x7F, 0x80,
                                   0x7F, 0x80, 0x7F, 0x80, 0x7F, 0x80, 0x7F, 0x80, 0x00, 0x00};

// State of the positions editor and of its two small sheets.
struct Editor_State {
  // Kept between showings: where each sheet stood.
  KWEX_Sheet_Centre editor_centre, properties_centre, options_centre;
  // 1 while the frame of the current position is spanned: the list shows
  // the prompt instead of the position's values.
  int frame_input_active = 0;
  // The list place clicked since the last fill (1 = first, 0 none); the
  // fill takes it.
  int list_click = 0;
  // The list's colours, taken with its first fill.
  int highlight = 0, blue = 0, red = 0;
  // Tree pictures the list's items point to; their colours are set once.
  TreeView_Image symbol{2, {0, 0, 0, 0}, 0, {{15, 15, 2, kSymbol_Outline}, {15, 15, 2, kSymbol_Fill}, {}, {}}};
  // Each picture has its own colours and its own flag, although the fill layer's bytes are shared
  // with the minus picture.
  TreeView_Image plus{2, {0, 0, 0, 0}, 0, {{10, 10, 2, kPlus_Outline}, {10, 10, 2, kBox_Fill}, {}, {}}};
  TreeView_Image minus{2, {0, 0, 0, 0}, 0, {{10, 10, 2, kMinus_Outline}, {10, 10, 2, kBox_Fill}, {}, {}}};
  bool symbol_coloured = false, plus_coloured = false, minus_coloured = false;
};
// Process state: the list's items point to its pictures while the editor is shown.
Editor_State g_editor;

// The x of the coordinate fields of the list.
constexpr int kField_X = 80;

// Drawing callback of the list's custom item; user_data is the picture given when the item was
// added. The picture is placed by the centre of the item's box: for the first row (y = 22) the box
// 30..44 by 12..25 gives the point 37, 18.
void Draw_Tree_Picture(int x1, int y1, int x2, int y2, void* user_data) {
  Draw_TreeViewImage_(static_cast<const TreeView_Image*>(user_data), (x1 + x2) / 2, (y1 + y2) / 2,
                      _BLACK_CI);
}

// Turns the clicked place into the current position by counting through the list from 1. A place
// beyond the end leaves the current position as it was.
void Take_List_Click() {
  if (g_editor.list_click <= 0) return;
  int place = 1;
  for (Deckentafelposition* p = Deckentafel_List().first; p != nullptr; p = p->next, ++place)
    if (place == g_editor.list_click) Deckentafel_List().current = p;
  // The click is used up here. Left standing, it would override a current position set later by
  // other code, such as the one New_Deckentafelposition has just made.
  g_editor.list_click = 0;
}

}  // namespace

// Lets the user draw the frame of the current position. The list is filled twice: first with the
// prompt, then with the values after the input has ended.
void Span_Position_Frame(int list_area, int plan_area) {
  g_editor.frame_input_active = 1;
  Fill_KWEX_Positions_Page(list_area);
  // The flag is needed just for the fill above. The prompt stays in the filled list during the
  // input, and the next fill shows the coordinates again.
  g_editor.frame_input_active = 0;
  // Read after the first fill, because that fill may still take a click and change the current
  // position.
  const Deckentafelposition* current = Deckentafel_List().current;
  const int stored = Define_Positionsrand(plan_area);
  // The prompt goes with the frame input, whether a frame was taken or not.
  Fill_KWEX_Positions_Page(list_area);
  if (stored == 1) {
    Fill_Positionsplan_Area(plan_area);
  } else if (current != nullptr) {
    // The message names the position's number, hence the test for a current position before it.
    Show_User_Message("Hinweis", {Format_String("Der Rahmen liegt nicht auf der Deckenplatte oder hat keine Fläche; "
                                                "der bisherige Rand von Position %d bleibt.",
                                                current->number)});
  }
}

int& Frame_Input_Active() { return g_editor.frame_input_active; }
// Handed out by reference: a place written here acts like a click and selects that position at the
// next fill.
int& List_Clicked_Place() { return g_editor.list_click; }

namespace {
// The outline layer black, the fill layer in the given colour; once.
void Set_Picture_Colours(TreeView_Image& image, bool& done, int r, int g, int b) {
  // The first call settles the colours; later calls with other values change nothing. Colour 0
  // belongs to the outline and 1 to the fill, in the order of the picture's layers.
  if (done) return;
  done = true;
  image.colours[0] = Nearest_Color_Index_(0, 0, 0);
  image.colours[1] = Nearest_Color_Index_(r, g, b);
}
}  // namespace

void Init_Position_Symbol_Colors() {
  Set_Picture_Colours(g_editor.symbol, g_editor.symbol_coloured, 113, 175, 229);
}
void Init_Plus_Box_Colors() { Set_Picture_Colours(g_editor.plus, g_editor.plus_coloured, 255, 255, 0); }
void Init_Minus_Box_Colors() { Set_Picture_Colours(g_editor.minus, g_editor.minus_coloured, 255, 255, 0); }

// Rebuilds the list from top to bottom, with y as the running text line. A folded position takes
// 22 pixels, so the next one starts at 44. An unfolded first position with a name has the name at
// 40, the status at 53 and the coordinates at 73, 93, 113 and 133; the next position follows at
// 155.
void Fill_KWEX_Positions_Page(int area) {
  // A highlight of 0 means that the colours have not been taken yet. The pictures get theirs here
  // too, before items point to them.
  if (g_editor.highlight == 0) {
    g_editor.highlight = Nearest_RGB_Color_(196, 236, 176);
    g_editor.blue = Nearest_RGB_Color_(38, 126, 206);
    g_editor.red = Nearest_RGB_Color_(255, 80, 80);
    Init_Position_Symbol_Colors();
    Init_Plus_Box_Colors();
    Init_Minus_Box_Colors();
  }
  // Must come before the current position is read below, or the highlight would stay on the
  // position selected before the click.
  Take_List_Click();
  Clear_Area_Items(area);
  const Deckentafelposition* current = Deckentafel_List().current;
  const int black = _BLACK_CI;
  const int plain = 0x1003 | 0x40000, small = 0x1006 | 0x40000;
  int y = 22, yc = 0, place = 1;
  for (Deckentafelposition* p = Deckentafel_List().first; p != nullptr; p = p->next, ++place) {
    if (p == current) {
      Add_Box_to_Area(area, 5, y - 13, 200, y + 5, g_editor.highlight);
      // Remembered for the scrolling at the end.
      yc = y;
    }
    // The box works on the position's own field, so the folding outlasts the refill and takes
    // effect with it.
    Add_Check_Box_to_Area(area, 27, y - 1, "", 0, black, &p->expanded, nullptr);
    Set_Item_State_Images(area, &g_editor.minus, &g_editor.plus);
    Add_Custom_Item_to_Area(area, 30, y - 10, 44, y + 3, &g_editor.symbol, &Draw_Tree_Picture);
    Add_Text_to_Area(area, 49, y, Format_String("Position %d", p->number).c_str(), plain, black, 0);
    // A click on the row stores its place in list_click; the selection itself changes with the
    // next fill.
    Add_Hotspot_to_Area(area, 20, y - 13, 130, y + 5, place, &g_editor.list_click);
    y += 22;
    if (p->expanded == 0) continue;
    if (!p->name.empty()) {
      Add_Text_to_Area(area, 30, y - 4, p->name.c_str(), small, black, 0);
      y += 16;
    }
    // A folded position has already been left above, so the prompt appears under an unfolded one.
    if (p == current && g_editor.frame_input_active == 1) {
      static const char* const kPrompt[4] = {"Bitte spannen Sie im Grafik-", "fenster den Rechteckrahmen",
                                             "auf, der den Rand der aktuel-", "len Position markiert ..."};
      for (int k = 0; k < 4; ++k) {
        Add_Text_to_Area(area, 30, y, kPrompt[k], plain, black, 0);
        y += k < 3 ? 13 : 22;
      }
      // Leaves out status and coordinates, so that the coordinates cannot be typed in the list
      // while the frame is being drawn.
      continue;
    }
    std::string state;
    int colour = black;
    // The order of the tests matters: the utilisation is looked at after a status above 0 has been
    // established. isfinite is asked separately because a comparison of NaN with 0 is false and
    // would let it through to the percentage.
    if (p->status == 0) {
      state = "Status: noch nicht bearbeitet";
      colour = g_editor.blue;
    } else if (p->status < 0) {
      state = "Status: Fehler/Abbruch";
      colour = g_editor.red;
    } else if (!std::isfinite(p->utilisation) || p->utilisation < 0) {
      state = !std::isfinite(p->utilisation) ? "nicht nachgewiesen: Ausnutzung ungültig"
              : p->message.empty()           ? "unbekannter Fehler"
                                             : p->message;
      colour = g_editor.red;
    } else {
      state = Format_String("Ausnutzung: U = %.0f %%", p->utilisation * 100.0);
      // The limit follows the rounding of the text: 1.004 is shown as 100 % and stays black, 1.006
      // is shown as 101 % and turns red.
      colour = p->utilisation > 1.005 ? g_editor.red : black;
    }
    Add_Text_to_Area(area, 30, y - 7, state.c_str(), small, colour, 0);
    y += 13;
    // Each coordinate: its name, the field and the unit after the field's
    // frame, within the list's width (a unit set after blanks ran off it).
    static const char* const kNames[4] = {"xa", "ya", "xe", "ye"};
    // The fields edit the position directly, without a copy or a confirmation. The caller
    // therefore redraws the plan as well after an edit in the list.
    double* values[4] = {&p->xa, &p->ya, &p->xe, &p->ye};
    // Measured with the font instead of fixed, so the unit clears the widest number: a text width
    // of 50 pixels would put it at 80 + 50 + 12 = 142.
    const int unit_x = kField_X + Get_Font_Text_Width("-0000.00", 0) + 12;
    for (int k = 0; k < 4; ++k) {
      Add_Text_to_Area(area, 50, y, kNames[k], plain, black, 0);
      Add_Float_to_Area(area, kField_X, y, values[k], "%7.2f", 0, black, nullptr);
      Add_Text_to_Area(area, unit_x, y, "m", plain, black, 0);
      // 20 pixels a row: the fields' frames (19 pixels high) stand apart.
      y += k < 3 ? 20 : 22;
    }
  }
  // Brings the current position into view with its details. For the first one yc is 22 and the
  // range ends at 142, below its last coordinate row at 133.
  if (current != nullptr) Scroll_Area_to_Rect(area, 0, yc - 30, 100, yc + 120);
  Update_Scrollable_Area(area);
}

// Takes over what was typed in the sheet. The fraction is cut off (12.7 becomes 12), and trimming
// removes the blanks that filled the name's buffer. An empty name, also from null, makes the list
// leave out the name row.
void Apply_Deckentafelposition_Properties(Deckentafelposition& pos, double number, const char* name) {
  // A number no int holds (1e10 was stored as -2147483648) leaves the
  // position's number as it was; the field's range names it.
  pos.number = Whole_Or(std::trunc(number), pos.number);
  pos.name = Trim_String(name != nullptr ? name : "");
}

// Edits copies of number and name, and writes them back when the sheet ends with OK. Any other
// end, or a null position, returns 0 and leaves the position untouched.
int Edit_Deckentafelposition_Properties(Deckentafelposition* pos, const char* title) {
  if (pos == nullptr) return 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Place_KWEX_Sheet(g_editor.properties_centre, 380, 145, x1, y1, x2, y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, title, 11, 1);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 62, "Positions-Nr.", 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 88, "Bezeichnung", 0x1000, 2);
  double number = pos->number;
  // The name filled with blanks to the field's 30 characters; a longer name
  // of the file stays whole until another is typed.
  std::vector<char> name = Text_Field_Buffer(pos->name, kDeckentafel_Name_Zeichen);
  // The fields stand 8 pixels after the longer label ("Positions-Nr." ends
  // at x1 + 104).
  Add_Float_to_PS_(x1 + 112, y1 + 49, 3, "%3.0f", 1, 0, &number);
  Add_Text_to_PS_(x1 + 112, y1 + 75, kDeckentafel_Name_Zeichen, 1, 0, name.data());
  Add_Single_Button_to_PS_(x1 + 14, y2 - 27, 1, 2, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 175, y2 - 27, 1, 0, 0, "ExportK31");
  const int ok = Add_Single_Button_to_PS_(x1 + 340, y2 - 27, 1, 1, 0, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(2);
  Move_Mouse_Cursor_to_Button_of_PS_(ok, 0, 0);
  Activate_Prop_Sheet_();
  int dx = 0, dy = 0;
  // Registered before the sheet runs; the displacement is added to the kept centre afterwards, so
  // the next showing opens where the user left the sheet. The other two sheets do the same.
  Prop_Sheet_Displacement_(&dx, &dy);
  const int event = Edit_Prop_Sheet_();
  g_editor.properties_centre.x += dx;
  g_editor.properties_centre.y += dy;
  Undefine_Prop_Sheet_();
  if (event != 1) return 0;
  Apply_Deckentafelposition_Properties(*pos, number, name.data());
  return 1;
}

// Creates a position and asks for its number and name. Returning 1 makes the editor go straight on
// to the frame input.
int New_Deckentafelposition() {
  Deckentafelposition* pos = Create_Deckentafelposition();
  if (pos == nullptr) return 0;
  if (Edit_Deckentafelposition_Properties(pos, "neue Position einrichten") != 1) {
    // On a cancelled sheet the new position is freed before it becomes current, so the selection
    // and the file numbering stay as they were.
    Free_Deckentafelposition(pos);
    return 0;
  }
  Deckentafel_Liste& list = Deckentafel_List();
  list.current = pos;
  // The number is used up on confirmation: with a next number of 7 the position gets 7 and the
  // following one 8.
  pos->file_number = list.next_file_number++;
  return 1;
}

// Returns 1 when the position has been freed. The list's items then still point into it, so the
// caller must refill the list at once.
int Delete_Deckentafelposition() {
  Deckentafelposition* cur = Deckentafel_List().current;
  if (cur == nullptr) return 0;
  if (!Ask_User_Yes_No("Nachfrage", {"ausgewählte Position löschen?"})) return 0;
  Free_Deckentafelposition(cur);
  return 1;
}

void Edit_KWEX_Export_Options() {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // 300 pixels wide: the heading (x 35 to about 280) ends clear of the frame.
  Place_KWEX_Sheet(g_editor.options_centre, 300, 230, x1, y1, x2, y2);
  // The value returned here goes back to pxBuff_ after the sheet is activated; the two calls
  // belong together.
  const int buffer = pxBuff_(-1);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "Optionale Einstellungen", 9, 1);
  Set_Prop_Sheet_Help_Topic_("ExportK31");
  Draw_Funny_Text_to_PS_(x1 + 35, y1 + 56, "Exportiert werden (falls vorhanden)", 0x1000, 2);
  // One button: Enter, Esc and the close box give it.
  Add_Single_Button_to_PS_(x1 + 247, y1 + 201, 1, 1, 0, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Close_Button_(1);
  KWEX_Export_Options& o = KWEX_Options();
  const char* const labels[5] = {"Windlasten", "Bremslasten", "Erddrucklasten", "Erdbebenlasten",
                                 "Imperfektionslasten"};
  // The fields write straight into the export options, and there is no cancel: what was typed
  // stays, whichever way the sheet is closed. Labels and values are paired by their place, so both
  // arrays must keep the same order.
  double* values[5] = {&o.wind_percent, &o.braking_percent, &o.earth_pressure_percent,
                       &o.earthquake_percent, &o.imperfection_percent};
  for (int k = 0; k < 5; ++k) {
    const int dy = 22 * k;
    Draw_Funny_Text_to_PS_(x1 + 35, y1 + 82 + dy, labels[k], 0x1000, 2);
    Draw_Funny_Text_to_PS_(x1 + 180, y1 + 82 + dy, "zu", 0x1000, 2);
    Add_Float_to_PS_(x1 + 200, y1 + 69 + dy, 3, "%3.0f", 1, 0, values[k]);
    Draw_Funny_Text_to_PS_(x1 + 248, y1 + 82 + dy, "%", 0x1000, 2);
  }
  msStCu_(x1 + 235, y1 + 182);
  Activate_Prop_Sheet_();
  pxBuff_(buffer);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Edit_Prop_Sheet_();
  g_editor.options_centre.x += dx;
  g_editor.options_centre.y += dy;
  Undefine_Prop_Sheet_();
}

namespace kwex {

void Edit_KWEX_Positions_Sheet() {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Done before the plan is first drawn below.
  Refresh_Deckentafel_Waende();
  Place_KWEX_Sheet(g_editor.editor_centre, 780, 560, x1, y1, x2, y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Holzdeckentafelbemessung mit 7R-KWEX", 20, 1);
  // The buttons are created without pictures of their own; this strip supplies them, one for every
  // 30 pixels.
  pxDrawTransparentDIB_("XK31-Buts.bmp", x1 + 9, y1 + 37, x2, y1 + 62, 201, -1, 208, 208,
                        208);
  // Events in the order of the buttons from left to right, not of their numbers: the fifth button
  // gives 19. The help texts below and kPosition_Buttons rely on the same order.
  static const int kEvents[9] = {11, 12, 13, 14, 19, 15, 16, 17, 18};
  static const char* const kComments[9] = {
      "neue Position erzeugen",          "aktuelle Position löschen",
      "Bezeichnung ändern",              "Positionsrand manuell definieren",
      "beteiligte Wände definieren",     "optionale Exporteinstellungen",
      "Position mit 7R-KWEX bearbeiten", "Hilfe",
      "Ende"};
  int buttons[9];
  for (int k = 0; k < 9; ++k)
    buttons[k] = Add_Single_Button_to_PS_(x1 + 8 + 30 * k, y1 + 36, 1, kEvents[k], 0, nullptr, 0);
  for (int k = 0; k < 9; ++k) Set_Button_State(buttons[k], 1, kComments[k]);
  const int w = x2 - x1, h = y2 - y1;
  Change_Position_PS_(buttons[7], x1 + w - 65, y1 + 36);
  Change_Position_PS_(buttons[8], x1 + w - 35, y1 + 36);
  // The help and end buttons moved to the right edge take their pictures
  // of the strip along (picture k starts at x = 30k - 1).
  for (int k = 7; k <= 8; ++k) {
    const int bx = x1 + w - (k == 7 ? 65 : 35);
    // For help (k = 7) this copies the strip's columns 209 to 234, for the end button columns 239
    // to 264, each to its button's new place.
    pxDrawPartialTransparentDIB_("XK31-Buts.bmp", 30 * k - 1, 0, 30 * k + 24, 25, bx, y1 + 37, bx + 25, y1 + 62, 201,
                                 -1, 208, 208, 208);
  }
  pxFgc_(GetJZTColor_(-1));
  // Covers the places where buttons 7 and 8 first stood, x 218 and 248. The heading drawn next
  // starts at 243, inside this rectangle, so it has to come after it.
  pxRect_(x1 + 218, y1 + 36, x1 + 278, y1 + 62);
  Draw_Funny_Text_to_PS_(x1 + 243, y1 + 60, "Positionsplan Deckentafeln", 0x1000, 2);
  // This area makes the sheet return event 1 and the plan's area event 2; the loop then passes
  // control to the scrollable area lying there.
  const int list_escape = Add_Escape_Area_to_PS_(x1 + 8, y1 + 68, x1 + 215, y1 + h - 8, 1);
  Set_Escape_Area_to_MouseMoveEvent_(list_escape, 1);
  const int list_area = Create_Scrollable_Area(x1 + 8, y1 + 68, x1 + 235, y1 + h - 8, 0, 1);
  const int plan_escape = Add_Escape_Area_to_PS_(x1 + 243, y1 + 68, x1 + w - 8, y1 + h - 8, 2);
  Set_Escape_Area_to_MouseMoveEvent_(plan_escape, 1);
  const int plan_area = Create_Scrollable_Area(x1 + 243, y1 + 68, x1 + w - 8, y1 + h - 8, 0, 0);
  // "Ende" is the one way out: Enter, Esc and the close box give it.
  Set_Windows_Close_Button_(18);
  Activate_Prop_Sheet_();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Fill_KWEX_Positions_Page(list_area);
  Fill_Positionsplan_Area(plan_area);
  // Places in buttons[], not event numbers.
  static const int kPosition_Buttons[5] = {1, 2, 3, 4, 6};  // events 12, 13, 14, 19, 16
  for (bool running = true; running;) {
    // Worked out anew on each turn, since the previous event may have created, selected or deleted
    // a position. Without a current one the buttons that need it are switched off.
    const int state = Deckentafel_List().current != nullptr ? 1 : -1;
    for (int k : kPosition_Buttons) Change_Activity_PS_(buttons[k], state);
    switch (Edit_Prop_Sheet_()) {
      case 1:
        if (Edit_Scrollable_Area(list_area) != 0) {
          // The list goes first: its fill turns a click into the current position before the plan
          // is drawn.
          Fill_KWEX_Positions_Page(list_area);
          Fill_Positionsplan_Area(plan_area);
        }
        break;
      case 2:
        if (Edit_Scrollable_Area(plan_area) != 0) {
          Fill_Positionsplan_Area(plan_area);
          Fill_KWEX_Positions_Page(list_area);
        }
        break;
      case 11:
        // A confirmed position stays in the list even when no valid frame follows.
        if (New_Deckentafelposition() == 1) Span_Position_Frame(list_area, plan_area);
        break;
      case 12:
        if (Delete_Deckentafelposition() == 1) {
          Fill_KWEX_Positions_Page(list_area);
          Fill_Positionsplan_Area(plan_area);
        }
        break;
      case 13:
        // Without a current position the call gets null and returns 0.
        if (Edit_Deckentafelposition_Properties(Deckentafel_List().current, "Positionsbezeichnung") == 1)
          Fill_KWEX_Positions_Page(list_area);
        break;
      case 14: Span_Position_Frame(list_area, plan_area); break;
      case 15: Edit_KWEX_Export_Options(); break;
      case 16:
        Start_KWEX_Position(1);
        // Shows the status and utilisation as they stand after the run.
        Fill_KWEX_Positions_Page(list_area);
        break;
      case 17: Show_Help_Topic("ExportK31"); break;
      case 18: running = false; break;
      case 19:
        Edit_Wandauswahl_Sheet();
        Fill_Positionsplan_Area(plan_area);
        break;
      default: break;
    }
  }
  // dx and dy were registered before the loop and have to live until the sheet has ended.
  g_editor.editor_centre.x += dx;
  g_editor.editor_centre.y += dy;
  Release_Scrollable_Area(list_area);
  Release_Scrollable_Area(plan_area);
  Undefine_Prop_Sheet_();
}

}  // namespace kwex

}  // namespace kuvo
