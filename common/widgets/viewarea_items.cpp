// View areas: the table of areas, creation, update, clearing, release and
// the adding operations of the items.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/cformat.h"
#include "common/ttool.h"
#include "common/usermsg.h"
#include "common/widgets/progress.h"
#include "common/widgets/textfield.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "common/textwidth.h"

namespace kuvo {

View_Area_Item::View_Area_Item() = default;
View_Area_Item::~View_Area_Item() = default;

namespace {

// The view areas by handle, the background a new one gets and the short
// keys of the sheets, read at the first area made.
struct View_Areas {
  // The handle is the index here, and the host gets the address of the element, so the array is
  // fixed and its records stay put. A negative host_area marks a slot as free.
  Scrollable_View_Area areas[kMaxViewAreas];
  bool first_creation = true;
  int default_background = 0;
  Sheet_ShortKeys keys;
};
// Process state: the host keeps the areas' addresses until they are
// released, whichever page made them.
View_Areas g_views;

// Items store the font without these bits; what the bits said about the style goes into another
// field (x2 for texts, fields and boxes).
constexpr int kStyleBits = kFontBold | kFontShadow | kFontShadowLight;

// Style of a text item from the font's style bits: tested in the order
// 0x10000, 0x40000, 0x20000 so that the last matching bit decides.
int Text_Style(int font) {
  // A font with both kFontBold and kFontShadow gives 2, not 1: each later match overwrites the one
  // before.
  int style = 0;
  if (font & kFontBold) style = 1;
  if (font & kFontShadowLight) style = 3;
  if (font & kFontShadow) style = 2;
  return style;
}

// For the kinds that know bold as their one style; a shadow bit in the font is dropped without
// effect.
int Bold_Style(int font) { return (font & kFontBold) ? 1 : 0; }

// The content size can only increase here, so Clear_Area_Items has to put it back to 0 before a
// rebuild. Callers pass the far edge of the item, mostly with a margin of 10.
void Grow(Scrollable_View_Area& a, int w, int h) {
  if (w > a.content_width) a.content_width = w;
  if (h > a.content_height) a.content_height = h;
}

View_Area_Item& New_Item(Scrollable_View_Area& a, Item_Kind kind) {
  // Each item is allocated on its own, so a reference to it stays valid while the vector grows,
  // until the items are cleared.
  a.items.push_back(std::make_unique<View_Area_Item>());
  View_Area_Item& it = *a.items.back();
  it.kind = kind;
  return it;
}

// Gives the setters the item added last, and only if it is of a kind they apply to. A setter must
// therefore follow its adding call directly; after another item, or one that was not added, it
// silently does nothing or meets the item before.
View_Area_Item* Last_Item(int handle, std::initializer_list<Item_Kind> kinds) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr || a->items.empty()) return nullptr;
  View_Area_Item* it = a->items.back().get();
  for (Item_Kind k : kinds)
    if (it->kind == k) return it;
  return nullptr;
}

}  // namespace

// The gate for handles: out of range or released gives nullptr, and the operations on an area then
// do nothing. The address is that of the record itself, not of a copy.
Scrollable_View_Area* View_Area_Record(int handle) {
  if (handle < 0 || handle >= kMaxViewAreas || g_views.areas[handle].host_area < 0) return nullptr;
  return &g_views.areas[handle];
}

Sheet_ShortKeys& Sheet_ShortKey_Settings() { return g_views.keys; }

void Read_Sheet_ShortKey_Settings() {
  Sheet_ShortKeys& k = Sheet_ShortKey_Settings();
  struct Setting {
    const char* name;
    int* value;
  } settings[] = {{"UseSheetBreakShortKey", &k.break_key},
                  {"UseSheetOkShortKey", &k.ok_key},
                  {"UseSheetHelpShortKey", &k.help_key},
                  {"UseSheetJumpShortKey", &k.jump_key}};
  for (const Setting& s : settings) {
    char buffer[21] = {0};
    // A setting that is not there keeps the value the key has already, as does one that fails the
    // checks below.
    if (JZTGetUserString_(s.name, buffer, 21) == 0) continue;
    // The text must read as one decimal integer.
    char* end = nullptr;
    // "1" and "12  " are taken (trailing blanks are skipped), "1x" and an empty text are not.
    const long v = std::strtol(buffer, &end, 10);
    if (end == buffer) continue;
    while (*end == ' ') ++end;
    if (*end != '\0') continue;
    *s.value = static_cast<int>(v);
  }
}

// Answers the handle, or -1 when no slot is free. The content is added afterwards, and
// Update_Scrollable_Area then tells the host its size.
int Create_Scrollable_Area(int x1, int y1, int x2, int y2, int with_hslider, int with_vslider) {
  if (g_views.first_creation) {
    // The steps in this block are needed once per process, before the first area is registered
    // with the host; later areas reuse the colour and keys read here.
    g_views.first_creation = false;
    g_views.default_background = Nearest_RGB_Color_(255, 251, 240);
    Read_Sheet_ShortKey_Settings();
    Register_View_Area_Layout_Check();
    Register_View_Area_Click_Points();
  }
  // The lowest free slot is taken, so a released handle can come back as the handle of a new area.
  int slot = -1;
  for (int i = 0; i < kMaxViewAreas; ++i) {
    if (g_views.areas[i].host_area < 0) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
  }
  Scrollable_View_Area& a = g_views.areas[slot];
  // Clears what the last user of the slot left, such as scroll position and slider handles. It has
  // to come before the host call, whose answer is stored in the same record.
  a = Scrollable_View_Area();
  // A vertical slider takes 17 pixels off the right side, a horizontal one 17 off the bottom: x2 =
  // 300 becomes 283. The record keeps the reduced rectangle, so hit tests and scrolling count the
  // content part alone.
  if (with_vslider) x2 -= 17;
  if (with_hslider) y2 -= 17;
  a.x1 = x1;
  a.y1 = y1;
  a.x2 = x2;
  a.y2 = y2;
  a.background = g_views.default_background;
  a.frame = 1;
  a.activity = 1;
  // The host gets the record's address as the user pointer of the draw function; the area must not
  // move while it is registered.
  a.host_area = Add_Scrollable_Area_to_PS_(x1, y1, x2, y2, 1, 0, 10, 10, Draw_Scrollable_Area,
                                            &a, 1);
  // A negative answer stored as it is would make the slot look free, and View_Area_Record would
  // refuse the handle returned below.
  if (a.host_area < 0) a.host_area = 0x7FFFFFFF;  // keep the slot in use
  if (with_vslider) {
    // The slider's handle is kept so that it can be switched later; 0 in this field stands for an
    // area without that slider.
    a.vertical_slider = Add_VSlider_to_Scrollable_Area_(a.host_area, 5, 10, -1, 0);
    Set_VSlider_Speed_(a.vertical_slider, 0.1, 0.0);
  }
  if (with_hslider) {
    a.horizontal_slider = Add_HSlider_to_Scrollable_Area_(a.host_area, 5, 10, -1, 0);
    Set_HSlider_Speed_(a.horizontal_slider, 0.1, 0.0);
  }
  return slot;
}

// To be called once the items are added: it passes the content size grown by them to the host.
void Update_Scrollable_Area(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  // The size goes first, since the scroll position set next refers to the new content. The
  // position is then read back, so the record holds what the host has.
  Resize_Origin_of_Scrollable_Area_PS_(a->host_area, a->content_width, a->content_height);
  Set_Scrollable_Area_PS_(a->host_area, a->scroll_x, a->scroll_y);
  Inquire_Scrollable_Area_PS_(a->host_area, &a->scroll_x, &a->scroll_y);
  // A slider is active only while the content is larger than the view. With y1 = 100 and y2 = 400,
  // a content height of 300 switches it off and 301 switches it on.
  if (a->vertical_slider != 0)
    Change_Activity_PS_(a->vertical_slider, (a->y2 - a->y1) < a->content_height ? 1 : -1);
  if (a->horizontal_slider != 0)
    Change_Activity_PS_(a->horizontal_slider, (a->x2 - a->x1) < a->content_width ? 1 : -1);
  Change_Activity_PS_(a->host_area, 1);
}

// First step of a rebuild: clear, add the items again, then update. The area, its handle and its
// sliders stay.
void Clear_Area_Items(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  // Keep the user's scroll position for the rebuilt content.
  if (a->activity != 0) Inquire_Scrollable_Area_PS_(a->host_area, &a->scroll_x, &a->scroll_y);
  // Destroys the items, so pointers to them are void from here on. The variables and buffers they
  // point to belong to the callers and are left alone.
  a->items.clear();
  // Without this a shorter new content would keep the scroll range of the old one.
  a->content_width = 0;
  a->content_height = 0;
}

// Gives the slot back for the next area. The caller must drop the handle, as it may soon stand for
// a different area.
void Release_Scrollable_Area(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  a->items.clear();
  a->content_width = a->content_height = 0;
  // This value is what makes the slot free; the items are cleared before it.
  a->host_area = -1;
}

int Get_Area_Background(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  return a == nullptr ? -1 : a->background;
}

void Set_Area_Background(int handle, int colour) {
  if (Scrollable_View_Area* a = View_Area_Record(handle)) a->background = colour;
}

void Set_Area_Frame(int handle, int flag) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  // The flag is held twice, in the record and at the host, so both are set together.
  a->frame = flag;
  Set_Scrollable_Area_PS_Frameflag_(a->host_area, flag);
}

// ---- Adding operations ------------------------------------------------------

void Add_Text_to_Area(int handle, int x, int y, const char* text, int font, int colour,
                      int right_aligned) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Text);
  // A text has no second corner; x2 carries its style instead.
  it.x2 = Text_Style(font);
  it.font = font & ~kStyleBits;
  it.colour = colour;
  it.text = text != nullptr ? text : "";
  // Measured with the stripped font, so the style bits must be gone from it.font by now.
  const int w = Get_Font_Text_Width(it.text.c_str(), it.font);
  // For right alignment x is the right edge: x = 200 and a width of 60 put the text at 140, and
  // the content still reaches to 210.
  if (right_aligned == 1) x -= w;
  it.x1 = x;
  it.y1 = y;
  Grow(*a, x + w + 10, y + 10);
}

void Add_Line_to_Area(int handle, int x1, int y1, int x2, int y2, int colour) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Line);
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.colour = colour;
  // The ends may come in either order, so the larger coordinate counts.
  Grow(*a, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void Add_Picture_to_Area(int handle, const char* bitmap_file, int x1, int y1, int x2, int y2,
                         int transparent_colour) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Picture);
  it.text = bitmap_file != nullptr ? bitmap_file : "";
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.colour = transparent_colour;
  // Set_Picture_Fixed turns this into 1.
  it.parameter = 0;
  Grow(*a, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void Add_Custom_Item_to_Area(int handle, int x1, int y1, int x2, int y2, void* user_data,
                             Item_Draw_Callback draw) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Custom);
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  // Just the pointer is kept; what it points to must live as long as the item.
  it.user_data = user_data;
  it.draw_callback = std::move(draw);
  Grow(*a, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void Add_Mask_to_Area(int handle, int x, int y, const Mask_Record* mask, int colour) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr || mask == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Mask);
  it.x1 = x, it.y1 = y;
  // The corners are inclusive: x = 10 and a width of 16 give x2 = 25.
  it.x2 = x + mask->width - 1;
  it.y2 = y + mask->height - 1;
  // The mask is not copied, so the caller's record must outlive the item.
  it.mask = mask;
  it.colour = colour;
  Grow(*a, it.x2 + 10, it.y2 + 10);
}

void Add_Check_Box_to_Area(int handle, int x, int y, const char* label, int font, int colour,
                           int* variable, int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  // The mark lies to the left of x, where the press test begins at x - 20; the label starts at x.
  // A click flips the caller's variable between 0 and 1.
  View_Area_Item& it = New_Item(*a, Item_Kind::Check_Box);
  it.x1 = x, it.y1 = y;
  it.x2 = Bold_Style(font);
  it.font = font & ~kStyleBits;
  it.colour = colour;
  it.has_second_text = false;
  if (label != nullptr) it.text = label;
  it.parameter = label != nullptr ? 1 : 0;  // label present
  it.value = variable;
  it.active = active;
  const int w = label != nullptr ? Get_Font_Text_Width(label, it.font) : 0;
  Grow(*a, x + w + 10, y + 10);
}

void Add_Option_to_Area(int handle, int x, int y, const char* label, int font, int colour,
                        int own_value, int* variable, int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  // Options form a group by sharing one variable: a click writes the option's own value into it.
  View_Area_Item& it = New_Item(*a, Item_Kind::Option);
  it.x1 = x, it.y1 = y;
  it.x2 = Bold_Style(font);
  it.font = font & ~kStyleBits;
  it.colour = colour;
  if (label != nullptr) it.text = label;
  // The flag sits in extra here, not in parameter as for a check box, because parameter holds the
  // option's own value.
  it.extra = label != nullptr ? 1 : 0;  // label present
  it.parameter = own_value;
  it.value = variable;
  it.active = active;
  const int w = label != nullptr ? Get_Font_Text_Width(label, it.font) : 0;
  Grow(*a, x + w + 10, y + 10);
}

void Add_Selectable_Text_to_Area(int handle, int x, int y, const char* text, int font,
                                 int colour, int right_aligned, int highlight_colour,
                                 int own_value, int* selection) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Selectable_Text);
  it.x2 = Bold_Style(font);
  it.font = font & ~kStyleBits;
  it.colour = colour;
  it.text = text != nullptr ? text : "";
  const int w = Get_Font_Text_Width(it.text.c_str(), it.font);
  if (right_aligned == 1) x -= w;
  it.x1 = x, it.y1 = y;
  it.extra = highlight_colour;
  // A click in the area first sets the selections to 0 and then writes this value for the text
  // hit; a value of 0 could not be told from no selection.
  it.own_value = own_value;
  it.target = selection;
  Grow(*a, x + w + 10, y + 10);
}

// Used for measuring the field as well, so the width that takes clicks follows the number shown. A
// field without a variable shows 0.
std::string Format_Number_Field(const View_Area_Item& it) {
  char buffer[128];
  // What the screen shows follows the document's sign rule (no "-0.00"); the
  // variable itself keeps its value.
  Format_Text(buffer, sizeof buffer, it.text.c_str(), it.number != nullptr ? *it.number : 0.0);
  // Cut to the template length (characters of the format applied to 0.0).
  return Cut_Chars(buffer, it.parameter);
}

void Add_Float_to_Area(int handle, int x, int y, double* variable, const char* format, int font,
                       int colour, int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Number_Field);
  it.x1 = x, it.y1 = y;
  it.x2 = Bold_Style(font);
  // Number and text fields drop the bit 0x1000 too, which the other texts keep.
  it.font = font & ~kStyleBits & ~0x1000;
  it.colour = colour;
  // The format is applied to one double, so it must hold exactly one conversion for a double.
  it.text = format != nullptr ? format : "%g";
  it.number = variable;
  it.active = active;
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, it.text.c_str(), 0.0);
  // The longest text the field shows: "%6.2f" applied to 0.0 gives "  0.00", so 6, and 12345.67
  // with its 8 characters is cut to 6.
  it.parameter = Text_Characters(buffer);
  char value[128];
  std::snprintf(value, sizeof value, it.text.c_str(), variable != nullptr ? *variable : 0.0);
  Grow(*a, x + Get_Font_Text_Width(value, it.font) + 10, y + 10);
}

void Add_Box_to_Area(int handle, int x1, int y1, int x2, int y2, int colour) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Box);
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.colour = colour;
  Grow(*a, std::max(x1, x2), std::max(y1, y2));
}

void Add_Hotspot_to_Area(int handle, int x1, int y1, int x2, int y2, int value, int* target) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Hotspot);
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  // Written to the target on a click. Hovering has no effect until a cursor or a text is set for
  // the item.
  it.own_value = value;
  it.target = target;
  Grow(*a, x2 + 10, y1 + 10);
}

void Add_TreeViewImage_to_Area(int handle, int image, int x1, int y1, int x2, int y2,
                               int colour) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::TreeView_Image);
  it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
  it.image = image;
  it.colour = colour;
  Grow(*a, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

void Add_Text_Field_to_Area(int handle, int x, int y, char* buffer, int capacity, int font, int colour,
                            int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  // The editor's result is copied back into this buffer, so it must have room for a text of the
  // full capacity and outlive the item.
  if (a == nullptr || buffer == nullptr) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Text_Field);
  it.x1 = x, it.y1 = y;
  it.x2 = Bold_Style(font);
  it.font = font & ~kStyleBits & ~0x1000;
  it.colour = colour;
  it.buffer = buffer;
  it.active = active;
  // The record's length in characters, whatever text the field shows now.
  it.parameter = std::max(capacity, 0);  // capacity
  // y2 is a count of characters here, not a coordinate. It starts at the capacity, and
  // Set_Text_Field_Length can make it smaller.
  it.y2 = it.parameter;                  // visible length
  Grow(*a, x + Get_Font_Text_Width(buffer, it.font) + 10, y + 10);
}

void Add_Choice_to_Area(int handle, int x, int y, const Choice_Entry* entries, int font,
                        int width_chars, int entry_count, int* index, int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  // An empty list is refused, since the correction of the index below needs an entry 0. The
  // entries are not copied and must outlive the item.
  if (a == nullptr || entries == nullptr || entry_count < 1) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Choice);
  it.x1 = x, it.y1 = y;
  it.x2 = Bold_Style(font);
  it.font = font & ~kStyleBits;
  it.entries = entries;
  it.extra = entry_count;
  // The character measures are those of the font in force, so font 0 is set while they are read
  // and the former one is put back after.
  Pop_RFont_(0);
  // With a character width of 8 and a space of 1, 20 characters give 180 pixels; the clickable
  // width adds 18 to that.
  it.parameter = width_chars * (_RFONT_WIDTH + _RFONT_SPACE);
  Push_RFont_();
  it.colour = width_chars;
  it.value = index;
  it.active = active;
  // Adding the item can change the caller's variable: an index outside the list becomes 0, so
  // later reads of the entry stay in range.
  if (index != nullptr && (*index < 0 || *index >= entry_count)) *index = 0;
  Grow(*a, x + it.parameter + 10, y + 10);
}

void Add_Picture_Choice_to_Area(int handle, int x, int y, const char* bitmap_strip,
                                int cell_width, int cell_height, int picture_count,
                                int reserved, int* index, int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr || picture_count < 1) return;
  View_Area_Item& it = New_Item(*a, Item_Kind::Picture_Choice);
  it.x1 = x, it.y1 = y;
  it.text = bitmap_strip != nullptr ? bitmap_strip : "";
  // x2 and y2 hold the size of one picture, not the second corner; the press test adds them to the
  // field's position.
  it.x2 = cell_width;
  it.y2 = cell_height;
  it.extra = picture_count;
  it.parameter = reserved;
  it.value = index;
  it.active = active;
  // The same correction as for a choice; at least one picture is certain here.
  if (index != nullptr && (*index < 0 || *index >= picture_count)) *index = 0;
  Grow(*a, x + cell_width + 31, y + cell_height + 16);
}

void Add_Button_to_Area(int handle, int x, int y, int width, int height, const char* bitmap_file,
                        int row_in_bitmap, int transparent_colour, int hover_cursor,
                        const char* tooltip, int return_code, int* result, int* active) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  // A button reuses fields that mean something else in other items: colour holds the hover cursor,
  // extra the transparent colour, parameter the row in the bitmap.
  View_Area_Item& it = New_Item(*a, Item_Kind::Button);
  it.x1 = x, it.y1 = y;
  it.x2 = x + width;
  it.y2 = y + height;
  it.text = bitmap_file != nullptr ? bitmap_file : "";
  it.parameter = row_in_bitmap;
  it.extra = transparent_colour;
  it.colour = hover_cursor;
  // The flag tells an empty tooltip from none; hovering asks the flag, not the text.
  if (tooltip != nullptr) {
    it.second_text = tooltip;
    it.has_second_text = true;
  }
  // A click copies this code from font into the result variable once the mouse button is released.
  it.font = return_code;
  it.value = result;
  it.active = active;
  Grow(*a, std::max(x, x + width), std::max(y, y + height));
}

// ---- Setters of the last item ---------------------------------------------

void Set_Item_Callback(int handle, Item_Change_Callback callback) {
  // Replaces the callback the item has. Called after Set_Item_Dependent or Set_Item_Whole_Number
  // it would remove what they installed, so it has to come before Set_Item_Dependent, which keeps
  // and calls the earlier one.
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Check_Box, Item_Kind::Option,
                                              Item_Kind::Number_Field, Item_Kind::Choice,
                                              Item_Kind::Picture_Choice}))
    it->change_callback = std::move(callback);
}

// Wraps the item's callback so that a change of this item also moves the index `held` into the
// list that belongs to the new value. `held` must outlive the item, and wofuer must not be null,
// as a string is built from it.
void Set_Item_Dependent(int handle, int* held, Dependent_List_Of list_of, const char* wofuer) {
  View_Area_Item* it = Last_Item(handle, {Item_Kind::Check_Box, Item_Kind::Option, Item_Kind::Choice,
                                          Item_Kind::Picture_Choice});
  if (it == nullptr || it->value == nullptr || held == nullptr || !list_of) return;
  // The callback is told the new value alone, so the old one is kept from now. It does not move
  // with later changes: the item has to be added anew after a switch for the next one to start
  // from the right list.
  const int von = *it->value;
  it->change_callback = [von, held, list_of = std::move(list_of), wofuer = std::string(wofuer),
                         eigener = std::move(it->change_callback)](int nach, double* number) {
    // The dependent index is corrected before the item's own callback runs, which therefore finds
    // it already fitting the new list.
    const std::string meldung = Switch_Dependent_Choice(list_of, von, nach, held, wofuer.c_str());
    if (!meldung.empty()) Show_User_Message("Hinweis", {meldung});
    if (eigener) eigener(nach, number);
  };
}

std::string Switch_Dependent_Choice(const Dependent_List_Of& list_of, int von, int nach, int* held,
                                    const char* wofuer) {
  // An empty answer means there is nothing to tell the user; a text is returned only where the
  // held entry had to be replaced.
  if (held == nullptr || !list_of) return std::string();
  // What the list of `von` held, copied before the list of `nach` is built.
  std::string name, text;
  {
    // The entry is followed by its text, not by its place: "C" held at place 2 of A, B, C moves to
    // place 0 if the new list is C, D.
    const Dependent_List alt = list_of(von);
    if (alt.entries != nullptr && *held >= 0 && *held < alt.count && alt.entries[*held].text != nullptr) {
      name = alt.name != nullptr ? alt.name : "";
      text = alt.entries[*held].text;
    }
  }
  const Dependent_List neu = list_of(nach);
  // Without a new list there is nothing to choose from, and `held` keeps its value.
  if (neu.entries == nullptr || neu.count <= 0) return std::string();
  // Also reached when the old index was out of range or its entry had no text.
  if (text.empty()) {
    // Nothing held: the place stays where the new list has it.
    if (*held < 0 || *held >= neu.count) *held = 0;
    return std::string();
  }
  for (int i = 0; i < neu.count; ++i) {
    // The texts must be equal to the letter, and the first match wins.
    if (neu.entries[i].text != nullptr && text == neu.entries[i].text) {
      *held = i;
      return std::string();
    }
  }
  *held = 0;
  const std::string neu_name = neu.name != nullptr ? neu.name : "";
  const std::string neu_text = neu.entries[0].text != nullptr ? neu.entries[0].text : "";
  // The sentence begins with the held entry's article in upper case.
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  // With "die Farbe" as both names, "Rot" held, "Blau" first in the new list and "für Holz" as
  // wofuer: Die Farbe „Rot“ gibt es für Holz nicht; die Farbe „Blau“ wurde eingesetzt.
  return name + " „" + text + "“ gibt es " + wofuer + " nicht; " + neu_name + " „" + neu_text +
         "“ wurde eingesetzt.";
}

void Set_Item_Whole_Number(int handle) {
  // Takes the item's one callback place. It runs after the editor, the range and the rule, even if
  // nothing was typed, so limits should be whole numbers. Halves go away from zero: 2.5 becomes 3,
  // -2.5 becomes -3.
  Set_Item_Callback(handle, [](int, double* v) {
    if (v != nullptr) *v = std::round(*v);
  });
}

void Set_Item_File_Decimals(int handle, int decimals) {
  // From 0 upwards this overrides the rounding of the field's range for a typed value, and works
  // without a range; a negative number leaves the range's own in force.
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Number_Field})) it->file_decimals = decimals;
}

void Set_Item_Range(int handle, const Field_Range* range) {
  // The pointer is kept and read at each edit, so the range must outlive the item; null means no
  // limits.
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Number_Field})) it->range = range;
}

void Set_Item_Bounds(int handle, Item_Bounds bounds) {
  // Asked at each edit with the field's range, to narrow it by the state of other fields. It has
  // no effect on a field without a range, or on a value the range has refused.
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Number_Field})) it->bounds = std::move(bounds);
}

void Set_Item_Rule(int handle, Item_Rule rule) {
  // Called after the range, with the new value already in the variable. An empty answer accepts
  // it; a message is shown and the old value put back.
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Number_Field})) it->rule = std::move(rule);
}

void Set_Item_Inactive_Text(int handle, const char* text) {
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Number_Field, Item_Kind::Text_Field})) {
    it->second_text = text != nullptr ? text : "";
    // Null takes the text away again, while "" counts as a text that is empty.
    it->has_second_text = text != nullptr;
  }
}

void Set_Text_Field_Length(int handle, int n) {
  // Sets the visible length, not the capacity, and keeps it between 0 and the capacity: with 30,
  // 12 stays 12, -1 gives 0 and 50 gives 30. In a shortened field the editor scrolls, so the full
  // capacity can still be typed.
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Text_Field}))
    it->y2 = n < it->parameter ? (n < 0 ? 0 : n) : it->parameter;
}

void Set_Item_State_Images(int handle, int on_image, int off_image) {
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Check_Box, Item_Kind::Option})) {
    // The images given by number and the pictures given by pointer have separate fields; setting
    // one pair does not clear the other.
    it->image_on = on_image;
    it->image_off = off_image;
  }
}

void Set_Item_State_Images(int handle, const TreeView_Image* on_picture, const TreeView_Image* off_picture) {
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Check_Box, Item_Kind::Option})) {
    // The pointers are stored as they are, so the pictures must outlive the item.
    it->picture_on = on_picture;
    it->picture_off = off_picture;
  }
}

void Set_Picture_Fixed(int handle) {
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Picture})) it->parameter = 1;
}

void Set_Hotspot_State(int handle, int cursor) {
  // The cursor shown while the mouse is over the item; 0 leaves the cursor unchanged.
  if (View_Area_Item* it = Last_Item(handle, {Item_Kind::Hotspot})) it->parameter = cursor;
}

void Set_Hotspot_Text(int handle, const char* text, int font, int colour, int mode) {
  View_Area_Item* it = Last_Item(handle, {Item_Kind::Hotspot});
  if (it == nullptr) return;
  // This text is also the tooltip shown on hovering; null or "" shows none.
  it->text = text != nullptr ? text : "";
  it->hotspot_text_bold = (font & kFontBold) ? 1 : 0;
  // Bold alone is split off here; unlike in the other texts, the shadow bits stay in the font.
  it->font = font & ~kFontBold;
  it->colour = colour;
  // Values other than 1 count as 0.
  it->hotspot_mode = mode == 1 ? 1 : 0;
}

}  // namespace kuvo
