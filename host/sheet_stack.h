// The stack of property sheets and their elements (host/sheet_stack.cpp):
// the model the sheet files share. The last sheet defined is the top one,
// the one that waits; element ids are unique over all sheets.
#pragma once

#include <string>
#include <vector>

#include "host/velkwin.h"

namespace kuvo::host {

enum class Element_Kind { Button, Help, Escape, Register, Float, Text, Check, List, Area, VSlider, HSlider };

constexpr int kListRow = 16;  // pixels a row of a string list

struct Member {
  int x1, x2, event;
  std::string label;
};

struct Element {
  int id = 0;
  Element_Kind kind = Element_Kind::Button;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int event = 0;
  bool active = true;
  bool move_event = false;
  bool marked = false;
  std::string label;    // text shown on the element
  std::string comment;  // tool tip
  std::string raster;   // host picture of a button
  bool has_raster = false;
  std::string topic;    // help topic
  // Register
  int head_h = 0;
  std::vector<Member> members;
  int selected = -1;
  // Fields
  std::string format;
  double* value = nullptr;
  // Number field: the call that added it ("file:line"), what it is held to
  // (Set_PS_Float_Check_; empty: nothing) and the check itself.
  std::string site;
  std::string check_words;
  PS_Float_Check float_check;
  char* buffer = nullptr;
  int length = 0;
  int* check = nullptr;
  // String list (its rows scroll by scroll_y, whole rows of kListRow)
  std::vector<std::string> items;
  int* list_selected = nullptr;
  // Scrollable area and sliders
  PS_Area_Draw_Fct draw = nullptr;
  void* user = nullptr;
  int content_w = 0, content_h = 0, scroll_x = 0, scroll_y = 0;
  int step_x = 10, step_y = 10;
  bool frame = true;
  int area = 0;         // slider: its area
  double speed = 0.1;   // slider: a wheel step, as a part of the visible size
};

struct Sheet {
  int number = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string title;
  bool frameless = false;
  bool active = false;
  std::vector<Element> elements;
  int ok_event = -1;
  int break_event = -1;
  // F1's help topic of a sheet whose help button lies in a view area (the
  // host does not see it); empty: F1 looks for a help element.
  std::string help_topic;
  int* disp_x = nullptr;
  int* disp_y = nullptr;
  int pressed = 0;  // id of the button held down
  // The slider (or string list) whose thumb the left button drags, and
  // where in the thumb it was taken (pixels from the thumb's start).
  int dragging = 0;
  int grab = 0;
};

struct Sheet_State {
  std::vector<Sheet> sheets;
  int next_id = 1;
  int next_number = 1;
  bool no_frame_next = false;
  const int* return_flag = nullptr;
  bool pending = false;
  int pending_event = 0;
  int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
  void (*call_always)() = nullptr;
  bool call_always_on = false;
  // Framed sheets that waited without their Enter or Esc event, each noted
  // once (host/sheets.cpp, Sheets_Without_Keys).
  std::vector<std::string> without_keys;
};

Sheet_State& Sheet_Stack();
// The top sheet, null when none is open.
Sheet* Top_Sheet();
// The element of any open sheet with the id, or null.
Element* Find_Element(int id);
// Whether the element lies on the waiting (top, activated) sheet.
bool On_Waiting_Sheet(int id);
// Whether (x, y) lies on the element's rectangle, its edges included.
bool Inside(const Element& e, int x, int y);
bool Is_Slider(const Element& e);
// Adds the element to the top sheet and answers its new id (0 without a
// sheet).
int Add_Element(Element e);
std::string Top_Sheet_Title();
// No sheet open, ids and numbers from 1 again (tests).
void Reset_Sheets();

}  // namespace kuvo::host
