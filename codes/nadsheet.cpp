// Choosing the national annex: the selection, the warning about a missing
// annex, the flag strip and the start of the annex editor.

#include <algorithm>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "codes/nadhost.h"
#include "common/files/kfile.h"
#include "common/widgets/progress.h"
#include "common/tool_start.h"
#include "common/widgets/viewarea.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "common/textwidth.h"

namespace kuvo {

// Flag of set number n in "EuroFlags.bmp": columns 19·n to 19·n + 18.
int NAD_Flag_Column_Left(int set_number) { return 19 * set_number; }
int NAD_Flag_Column_Right(int set_number) { return 19 * set_number + 18; }

std::vector<std::string> NAD_Missing_Warning_Lines(const char* requested, const char* taken) {
  std::vector<std::string> lines;
  lines.push_back("Das mit dem Programm verknüpfte NAD");
  if (requested) lines.push_back(requested);
  lines.push_back("kann nicht gefunden werden.");
  lines.push_back("Um die Stabilität des Programms zu");
  lines.push_back("gewährleisten, wird auf das NAD");
  lines.push_back(taken ? taken : "Deutschland");
  lines.push_back("umgeschaltet. Wenn Sie dies");
  lines.push_back("nicht wünschen, wählen Sie");
  lines.push_back("bitte ein anderes NAD aus.");
  return lines;
}

namespace {

constexpr int kListFont = 0x1000;
constexpr int kWarning_Font = 0x41001;  // the style of 0x41003 in the small size
constexpr int kRowHeight = 25;

// The state of the selection and warning sheets.
struct Sheet_State {
  // Remembered sheet centres (x < 0: not opened yet).
  int selection_centre_x = -1, selection_centre_y = -1;
  int warning_centre_x = -1, warning_centre_y = -1;
  // Colours of the list, made once.
  int colour_white = -1, colour_blue = -1;
  // The list row clicked last, taken by the next drawing of the list (-1:
  // none); the list's hotspots point to it.
  int pending_choice = -1;
  // The name as Fit_NAD_Name cut it last.
  std::string fitted_name;
};
// Process state: the sheets come back where the user left them, for the
// whole run.
Sheet_State g_sheet;

void Make_List_Colours() {
  if (g_sheet.colour_white >= 0) return;
  g_sheet.colour_white = Nearest_RGB_Color_(255, 255, 255);
  g_sheet.colour_blue = Nearest_RGB_Color_(0, 100, 150);
}

void Draw_Flag(int set_number, int x, int y) {
  const std::string data = NAD_Host_Folder("DATA");
  if (data.empty()) return;
  const std::string file = Native_Path(data + "\\NAD\\EuroFlags.bmp");
  pxDrawPartialTransparentDIB_(file.c_str(), 0, NAD_Flag_Column_Left(set_number), 25,
                               NAD_Flag_Column_Right(set_number), x, y, x + 24, y + 18, 201, -1,
                               255, 251, 240);
}

}  // namespace

void Draw_Activ_NAD_Flag(int x, int y) { Draw_Flag(Activ_NAD_Number(), x, y); }

void Draw_NAD_Flag_Callback(int x, int y, void* /*user_data*/) { Draw_Activ_NAD_Flag(x, y); }

void Draw_NAD_Flag_Item(int x, int y, const int* set_number) {
  if (set_number) Draw_Flag(*set_number, x, y);
}

const char* Fit_NAD_Name(const char* name) {
  std::string& buffer = g_sheet.fitted_name;
  buffer = name ? name : "";
  // Character boundaries of the UTF-8 name, so that a cut never splits one.
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < buffer.size(); ++i)
    if ((static_cast<unsigned char>(buffer[i]) & 0xC0) != 0x80 && i > 0) ends.push_back(i);
  const std::string full = buffer;
  std::size_t cut = ends.size();  // the next cut drops one more character
  while (Get_Font_Text_Width(buffer.c_str(), kListFont) > 180 && cut > 0) {
    --cut;
    buffer = full.substr(0, ends[cut]) + "...";
  }
  if (Get_Font_Text_Width(buffer.c_str(), kListFont) > 180 && !full.empty()) buffer = "...";
  return buffer.c_str();
}

void Draw_NAD_List(int area) {
  const std::vector<NAD_List_Entry>& list = NAD_List();
  if (g_sheet.pending_choice >= 0 && g_sheet.pending_choice < static_cast<int>(list.size()))
    Set_Activ_NAD_Name(list[static_cast<std::size_t>(g_sheet.pending_choice)].Name.c_str());
  g_sheet.pending_choice = -1;
  Make_List_Colours();

  Clear_Area_Items(area);
  const char* active = Activ_NADName();
  int active_top = -1;
  // The active row's frame ends 3 pixels inside the view (left of the
  // slider), so that its right edge shows.
  int view_w = 0;
  Get_Area_View_Size(area, &view_w, nullptr);
  const int right = std::min(240, view_w - 3);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int y = 5 + static_cast<int>(i) * kRowHeight;
    if (active && list[i].Name == active) {
      Add_Box_to_Area(area, 2, y - 1, right, y + 23, g_sheet.colour_white);
      Add_Line_to_Area(area, 2, y - 1, right, y - 1, _BLACK_CI);
      Add_Line_to_Area(area, right, y - 1, right, y + 23, _BLACK_CI);
      Add_Line_to_Area(area, right, y + 23, 2, y + 23, _BLACK_CI);
      Add_Line_to_Area(area, 2, y + 23, 2, y - 1, _BLACK_CI);
      active_top = y;
    }
    const int number = list[i].Set_Number;
    Add_Custom_Item_to_Area(area, 5, y + 2, 220, y + 27, nullptr,
                            [number](int x1, int y1, int, int, void*) { Draw_NAD_Flag_Item(x1, y1, &number); });
    Add_Text_to_Area(area, 37, y + 14, Fit_NAD_Name(list[i].Name.c_str()), 0x11000,
                     i < 2 ? g_sheet.colour_blue : _BLACK_CI, 0);
    Add_Hotspot_to_Area(area, 2, y - 1, 220, y + 23, static_cast<int>(i), &g_sheet.pending_choice);
  }
  if (active_top >= 0) Scroll_Area_to_Rect(area, 0, active_top + 23 - 35, right, active_top + 23 + 35);
  Update_Scrollable_Area(area);
}

void Edit_NAD_Selection() {
  if (g_sheet.selection_centre_x < 0) {
    g_sheet.selection_centre_x = _NPIXEL_X / 2;
    g_sheet.selection_centre_y = _NPIXEL_Y / 2;
  }
  Build_NAD_List();
  // Cancel goes back to the project's annex, also when its set could not be
  // read and the recommended values stand in for it.
  Get_Activ_NADName();  // makes an annex active when none is
  const std::string at_opening = Project_NADName();

  int x1 = g_sheet.selection_centre_x - 145, x2 = g_sheet.selection_centre_x + 145;
  int y1 = g_sheet.selection_centre_y - 145, y2 = g_sheet.selection_centre_y + 144;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  g_sheet.selection_centre_x = x1 + 145;
  g_sheet.selection_centre_y = y1 + 145;
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 0);

  Add_Single_Button_to_PS_(x1 + 16, y1 + 261, 1, 3, 0, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 133, y1 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS_(x1 + 250, y1 + 261, 1, 2, 0, _SYMBOLIC_OK_RASTER, 0);
  // Right of the list and its slider (to x1 + 260), not under them.
  const int more = Add_Single_Button_to_PS_(x1 + 262, y1 + 113, 1, 4, 0, _SYMBOLIC_MORE_RASTER, 0);
  Change_Activity_PS_(more, 0);
  // Enter confirms and Esc cancels, as the two buttons do.
  Set_Windows_OK_Button_(2);
  Set_Windows_Break_Button_(3);

  Add_Escape_Area_to_PS_(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1);
  const int list_area = Create_Scrollable_Area(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 0, 1);
  const int head_escape = Add_Escape_Area_to_PS_(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 4);
  Set_Escape_Area_to_MouseMoveEvent_(head_escape, 1);
  const int head_area = Create_Scrollable_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);

  const std::string buttons = NAD_Host_Folder("DATA") + "\\NAD\\Buttons.bmp";
  int head_click = 0;
  Set_Area_Background(head_area, GetJZTColor_(-1));
  Set_Area_Frame(head_area, 0);
  Add_Text_to_Area(head_area, 3, 13, "Auswahl:", kListFont, _BLACK_CI, 0);
  // The picture numbers are the top rows of the cells in "Buttons.bmp"; the
  // two head pictures are small enough to stand inside the 16 pixels of the
  // head area (577 is 40 x 9, 587 is 12 x 9 pixels).
  Add_Button_to_Area(head_area, 206, 6, 40, 9, buttons.c_str(), 577, Nearest_RGB_Color_(255, 251, 240),
                     0, nullptr, 1, &head_click, nullptr);
  Add_Button_to_Area(head_area, 251, 7, 12, 9, buttons.c_str(), 587, Nearest_RGB_Color_(255, 251, 240),
                     0, "Anwendungs-\ndokumente\nbearbeiten", 2, &head_click, nullptr);
  Update_Scrollable_Area(head_area);

  Draw_NAD_List(list_area);
  _M_XPOS = x1 + 250 + 13;
  _M_YPOS = y1 + 261 + 12;
  Activate_Prop_Sheet_();

  for (bool done = false; !done;) {
    switch (Edit_Prop_Sheet_()) {
      case 1:
        if (Edit_Scrollable_Area(list_area)) Draw_NAD_List(list_area);
        break;
      case 4:
        head_click = 0;
        if (Edit_Scrollable_Area(head_area) && head_click == 2) {
          Start_NAD_Editor();
          Build_NAD_List();
          Draw_NAD_List(list_area);
        }
        break;
      case 2:
        done = true;
        break;
      case 3:
        Set_Activ_NAD_Name(at_opening.c_str());
        done = true;
        break;
      default:
        break;
    }
  }

  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  g_sheet.selection_centre_x += dx;
  g_sheet.selection_centre_y += dy;
  Release_Scrollable_Area(list_area);
  Release_Scrollable_Area(head_area);
  Undefine_Prop_Sheet_();
  if (NAD_Trace) std::printf("\nSELECT: Preparing %s ...\n", Get_Activ_NADName());
  Load_Activ_NAD();
}

void Call_NAD_Selection() { Edit_NAD_Selection(); }

void Show_NAD_Missing_Warning(const char* requested, const char* taken) {
  if (Get_NAD_Message_Sink()) {
    NAD_Message("Warnung", NAD_Missing_Warning_Lines(requested, taken));
    return;
  }
  if (g_sheet.warning_centre_x < 0) {
    g_sheet.warning_centre_x = _NPIXEL_X / 2;
    g_sheet.warning_centre_y = _NPIXEL_Y / 2;
  }
  int x1 = g_sheet.warning_centre_x - 130, x2 = g_sheet.warning_centre_x + 130;
  int y1 = g_sheet.warning_centre_y - 112, y2 = g_sheet.warning_centre_y + 112;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  g_sheet.warning_centre_x = x1 + 130;
  g_sheet.warning_centre_y = y1 + 112;
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "Warnung", 0);
  Set_Prop_Sheet_Help_Topic_("NAD_SELECTION_SHEET");  // F1: the guide's section on the annexes
  const int escape = Add_Escape_Area_to_PS_(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 1);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  const int area = Create_Scrollable_Area(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
  // Enter, Esc and the close box close the warning: its one answer.
  Set_Windows_Close_Button_(2);

  // The text lines, the two names on yellow boxes. The lines are written in
  // the small cell font (6 pixels): in the medium one (0x41003, 8 pixels)
  // the longest line needs 280 of the area's 240 pixels and the lower lines
  // run under the button at x = 173.
  const int yellow = Nearest_RGB_Color_(232, 232, 0);
  int y = 20;
  auto text = [&](const char* line, int step) {
    Add_Text_to_Area(area, 10, y, line, kWarning_Font, _BLACK_CI, 0);
    y += step;
  };
  auto name = [&](const char* line) {
    Add_Box_to_Area(area, 10, y - 13, 230, y + 4, yellow);
    Add_Text_to_Area(area, 14, y, line, 0x11003, _BLACK_CI, 0);
    y += 18;
  };
  text("Das mit dem Programm verknüpfte NAD", 16);
  if (requested) name(requested);
  text("kann nicht gefunden werden.", 23);
  text("Um die Stabilität des Programms zu", 16);
  text("gewährleisten, wird auf das NAD", 16);
  name(taken ? taken : "Deutschland");
  text("umgeschaltet. Wenn Sie dies", 16);
  text("nicht wünschen, wählen Sie", 16);
  text("bitte ein anderes NAD aus.", 16);
  int clicked = 0;
  const std::string buttons = NAD_Host_Folder("DATA") + "\\NAD\\Buttons.bmp";
  Add_Button_to_Area(area, 173, 124, 40, 41, buttons.c_str(), 598, Nearest_RGB_Color_(255, 251, 240), 0,
                     "Anwendungs-\ndokument\nauswählen", 1, &clicked, nullptr);
  Update_Scrollable_Area(area);
  Activate_Prop_Sheet_();

  bool select = false;
  for (bool done = false; !done;) {
    switch (Edit_Prop_Sheet_()) {
      case 1:
        clicked = 0;
        if (Edit_Scrollable_Area(area) && clicked == 1) {
          select = true;
          done = true;
        }
        break;
      case 2:
        done = true;
        break;
      default:
        break;
    }
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  g_sheet.warning_centre_x += dx;
  g_sheet.warning_centre_y += dy;
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  if (select) Edit_NAD_Selection();
}

int Start_NAD_Editor() {
  const std::string exec = NAD_Host_Folder("EXEC");
  if (exec.empty()) {
    NAD_Message("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
    return 0;
  }
  const std::string path = exec + "\\Falbo";
  const std::string active = Get_Activ_NADName();
  // The tool gets its arguments as a vector, never through a command line;
  // one that cannot be started is named with the path it was looked for at.
  const char* argv[] = {path.c_str(), active.c_str(), nullptr};
  const auto to_sink = [](const std::string& title, const std::vector<std::string>& lines) {
    NAD_Message(title.c_str(), lines);
  };
  if (Start_Tool("Falbo (Editor der nationalen Anhänge)", 0, path, argv, to_sink) < 0) return 0;
  return 1;
}

}  // namespace kuvo
