// Adding elements to the top sheet and changing them: buttons, help
// buttons, escape areas, registers, number and text fields, lists and check
// buttons. Each element answers its id, unique over all sheets.
#include <algorithm>
#include <string>
#include <utility>

#include "host/sheet_drawing.h"
#include "host/sheet_stack.h"
#include "host/velkwin.h"

using kuvo::host::Element;
using kuvo::host::Element_Kind;
using kuvo::host::Sheet;

namespace {

// A string list's rows from the program's texts: the rows shown stay where
// they were, as far as there are rows, and move so that the chosen row is
// shown.
void Set_List_Rows(Element& e, const char* const* items, int count) {
  using kuvo::host::kListRow;
  e.items.clear();
  // The texts are copied, so the caller's array is not needed afterwards. A null entry becomes an
  // empty row, which keeps the row numbers equal to the caller's indexes.
  for (int i = 0; items && i < count; ++i) e.items.emplace_back(items[i] ? items[i] : "");
  const int rows = static_cast<int>(e.items.size());
  e.content_h = rows * kListRow;
  const int shown = kuvo::host::List_Rows_Shown(e);
  // The old first row is limited to the last full page: with 10 rows and 4 shown it is at most 6,
  // with 3 rows it is 0.
  int first = std::min(kuvo::host::List_First_Row(e), std::max(0, rows - shown));
  // A choice outside the new rows is neither followed nor corrected; the caller's number stays as
  // it is.
  if (e.list_selected && *e.list_selected >= 0 && *e.list_selected < rows) {
    if (*e.list_selected < first) first = *e.list_selected;
    // With 4 rows shown from row 0 and row 7 chosen, first becomes 7 - 4 + 1 = 4, which shows rows
    // 4 to 7.
    if (*e.list_selected >= first + shown) first = *e.list_selected - shown + 1;
  }
  e.scroll_y = std::max(0, first) * kListRow;
}

}  // namespace

int Add_Single_Button_to_PS_(int x, int y, int style, int event, int flag, const char* raster,
                             int flag2) {
  (void)style;
  (void)flag;
  (void)flag2;
  Element e;
  e.kind = Element_Kind::Button;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + 25;
  e.y2 = y + 23;
  e.event = event;
  e.has_raster = raster != nullptr;  // without a raster the program draws the picture
  e.raster = raster ? raster : "";
  return kuvo::host::Add_Element(std::move(e));
}

int Add_Button_to_PS_(int x, int y, int w, int h, int event, const char* comment) {
  Element e;
  e.kind = Element_Kind::Button;
  e.x1 = x;
  e.y1 = y;
  // The corners are inclusive: x = 10 and w = 20 give x2 = 29. A width or height below 1 counts as
  // 1.
  e.x2 = x + std::max(1, w) - 1;
  e.y2 = y + std::max(1, h) - 1;
  e.event = event;
  e.comment = comment ? comment : "";
  return kuvo::host::Add_Element(std::move(e));
}

int Add_Help_to_PS_(int x, int y, int, int, int, const char* topic) {
  Element e;
  e.kind = Element_Kind::Help;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + 25;
  e.y2 = y + 23;
  e.event = 0;
  e.topic = topic ? topic : "";
  e.comment = "Hilfe";
  return kuvo::host::Add_Element(std::move(e));
}

int Add_Escape_Area_to_PS_(int x1, int y1, int x2, int y2, int event) {
  Element e;
  e.kind = Element_Kind::Escape;
  // The corners may be given in either order; they are stored with the smaller coordinates first.
  e.x1 = std::min(x1, x2);
  e.y1 = std::min(y1, y2);
  e.x2 = std::max(x1, x2);
  e.y2 = std::max(y1, y2);
  e.event = event;
  return kuvo::host::Add_Element(std::move(e));
}

void Set_Escape_Area_to_MouseMoveEvent_(int id, int on) {
  if (Element* e = kuvo::host::Find_Element(id)) e->move_event = on != 0;
}

int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int head_h) {
  Element e;
  e.kind = Element_Kind::Register;
  e.x1 = x1;
  e.y1 = y1;
  e.x2 = x2;
  e.y2 = y2;
  e.head_h = head_h;
  return kuvo::host::Add_Element(std::move(e));
}

// Answers the number of members after adding, which is the new member's position counted from 1,
// or 0 when reg is not a register.
int Add_Register_Member_PS_(int reg, int x1, int x2, int event, const char* label) {
  Element* e = kuvo::host::Find_Element(reg);
  if (!e || e->kind != Element_Kind::Register) return 0;
  e->members.push_back({x1, x2, event, label ? label : ""});
  // A register without a choice takes the member just added, so the first one is selected until
  // Select_Register_Member_PS_ picks another.
  if (e->selected < 0) e->selected = 0;
  return static_cast<int>(e->members.size());
}

void Select_Register_Member_PS_(int reg, int event) {
  Element* e = kuvo::host::Find_Element(reg);
  if (!e || e->kind != Element_Kind::Register) return;
  // The search does not stop at a hit: if several members share the event, the last one wins.
  // Without a hit the selection stays.
  for (std::size_t i = 0; i < e->members.size(); ++i)
    if (e->members[i].event == event) e->selected = static_cast<int>(i);
  Sheet* s = kuvo::host::Top_Sheet();
  if (s && s->active) kuvo::host::Draw_Element(*e);
}

int Add_Float_to_PS_(int x, int y, int width, const char* format, int, int, double* value,
                     std::source_location where) {
  Element e;
  e.kind = Element_Kind::Float;
  e.x1 = x;
  e.y1 = y;
  // The box width follows from the characters: width = 10 gives 78 pixels, so a field at x = 100
  // ends at 178.
  e.x2 = x + std::max(1, width) * 7 + 8;
  e.y2 = y + 18;
  e.format = format ? format : "%g";
  // The field works on the caller's number through this pointer, so the number must live as long
  // as the element.
  e.value = value;
  // Keeps the place handed over in where as "file:line", for instance "sheet.cpp:42".
  e.site = std::string(where.file_name()) + ":" + std::to_string(where.line());
  return kuvo::host::Add_Element(std::move(e));
}

void Set_PS_Float_Check_(int id, PS_Float_Check check, const std::string& words) {
  Element* e = kuvo::host::Find_Element(id);
  if (!e || e->kind != Element_Kind::Float) return;
  e->float_check = std::move(check);
  e->check_words = words;
}

int Add_Text_to_PS_(int x, int y, int length, int, int, char* buffer) {
  Element e;
  e.kind = Element_Kind::Text;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + std::max(1, length) * 7 + 8;
  e.y2 = y + 18;
  e.buffer = buffer;
  // Stored as given, although the box above is drawn at least one character wide.
  e.length = length;
  return kuvo::host::Add_Element(std::move(e));
}

int Add_String_List_to_PS_(int x1, int y1, int x2, int y2, const char* const* items, int count,
                           int* selected, int event) {
  Element e;
  e.kind = Element_Kind::List;
  e.x1 = std::min(x1, x2);
  e.y1 = std::min(y1, y2);
  e.x2 = std::max(x1, x2);
  e.y2 = std::max(y1, y2);
  // Must be set before Set_List_Rows, which reads the choice through it, as must the corners,
  // since the number of rows shown is asked of this element.
  e.list_selected = selected;
  e.event = event;
  // The chosen row is shown: the rows scroll so that it is the last one
  // shown when it lies below the first page.
  Set_List_Rows(e, items, count);
  return kuvo::host::Add_Element(std::move(e));
}

void Change_String_List_PS_(int id, const char* const* items, int count) {
  Element* e = kuvo::host::Find_Element(id);
  if (!e || e->kind != Element_Kind::List) return;
  Set_List_Rows(*e, items, count);
  // The rows are exchanged in any case; only the drawing depends on the sheet the list belongs to.
  if (kuvo::host::On_Waiting_Sheet(id)) kuvo::host::Draw_Element(*e);
}

int Add_Check_Button_to_PS_(int x, int y, const char* label, int* value) {
  Element e;
  e.kind = Element_Kind::Check;
  e.x1 = x;
  e.y1 = y;
  e.label = label ? label : "";
  // The width grows with the label's bytes: "Grid" gives 18 + 7 * 4 = 46 pixels.
  e.x2 = x + 18 + 7 * static_cast<int>(e.label.size());
  e.y2 = y + 12;
  e.check = value;
  return kuvo::host::Add_Element(std::move(e));
}

void Change_Activity_PS_(int id, int state) {
  Element* e = kuvo::host::Find_Element(id);
  if (!e) return;
  const bool was = e->active;
  // Only 1 switches the element on; every other value, 2 included, switches it off.
  e->active = state == 1;
  Sheet* s = kuvo::host::Top_Sheet();
  // The new state is already stored here, so a change made before the sheet is active still
  // counts, just without drawing.
  if (!s || !s->active) return;
  const bool slider = kuvo::host::Is_Slider(*e);
  // Drawn only on the change from off to on; setting the same state again draws nothing.
  if (!was && e->active &&
      (e->kind == Element_Kind::Area || slider || e->kind == Element_Kind::Button))
    kuvo::host::Draw_Element(*e);
  // A slider that goes off takes its thumb with it (it showed the content
  // that no longer needs one).
  if (was && !e->active && slider && kuvo::host::On_Waiting_Sheet(id)) kuvo::host::Clear_Slider(*e);
}

void Change_Position_PS_(int id, int x, int y) {
  Element* e = kuvo::host::Find_Element(id);
  if (!e) return;
  // The far corner moves first, while x1 and y1 still hold the old place: from x1 = 10, x2 = 35 to
  // x = 50 gives x2 = 75, and the size stays.
  e->x2 += x - e->x1;
  e->y2 += y - e->y1;
  e->x1 = x;
  e->y1 = y;
  Sheet* s = kuvo::host::Top_Sheet();
  if (s && s->active) kuvo::host::Draw_Element(*e);
}

void Set_Comment_PS_(int id, const char* comment) {
  // A null comment clears the old one.
  if (Element* e = kuvo::host::Find_Element(id)) e->comment = comment ? comment : "";
}

void Set_Button_Layout_PS_(int id, int marked) {
  // Only the mark is stored; nothing is drawn here.
  if (Element* e = kuvo::host::Find_Element(id)) e->marked = marked != 0;
}

void Move_Mouse_Cursor_to_Button_of_PS_(int id, int dx, int dy) {
  // The middle is rounded down to whole pixels: corners 100 and 125 give 112, to which dx is
  // added.
  if (Element* e = kuvo::host::Find_Element(id)) msStCu_((e->x1 + e->x2) / 2 + dx, (e->y1 + e->y2) / 2 + dy);
}
