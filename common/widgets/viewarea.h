// Scrollable view areas: the program's widget layer inside the host's
// property sheets.
//
// The host offers inside a sheet only a bare scrollable element that calls a
// drawing function whenever it must be painted. This layer keeps, for each
// such element, a list of items (texts, lines, pictures, check boxes, number
// fields, choice lists, buttons, ...), draws them and turns mouse and key
// events into changes of the caller's variables.
//
// A caller creates an area, adds items bound to its own variables, updates the
// area and calls Edit_Scrollable_Area whenever the sheet reports activity in
// the area; after an answer of 1 it reads its variables again and, where the
// contents depend on them, clears the items and adds them anew.
//
// Coordinates of items are content pixels relative to the area's top left
// corner. Colours are host colour values (Nearest_Color_Index_ /
// Nearest_RGB_Color_). Fonts are host raster-font numbers; bit 0x10000 makes a
// text bold and, for Add_Text_to_Area, 0x20000 and 0x40000 select two
// shadowed styles. The layer keeps pointers to the caller's variables,
// activity flags, entry tables, mask records, user data and text buffers:
// they must stay valid while the item exists.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/field_range.h"
#include "host/velkwin.h"

namespace kuvo {

constexpr int kMaxViewAreas = 20;

// Style bits carried in font arguments.
constexpr int kFontBold = 0x10000;
constexpr int kFontShadow = 0x20000;       // style 2: light shadow (weight 0.65)
constexpr int kFontShadowLight = 0x40000;  // style 3: lighter shadow (weight 0.9)

// Item kinds (6 and 13 are not used).
enum class Item_Kind : int {
  Text = 1,
  Line = 2,
  Picture = 3,
  Custom = 4,
  Mask = 5,
  Check_Box = 7,
  Option = 8,
  Selectable_Text = 9,
  Number_Field = 10,
  Box = 11,
  Hotspot = 12,
  TreeView_Image = 14,
  Text_Field = 15,
  Choice = 16,
  Picture_Choice = 17,
  Button = 18,
  MultiLine_Text = 19,
};

// Called after the user changed an item: `value` is the new integer value of a
// check box, option, choice list or picture choice; `number` is the address of
// the double of a number field (null for the other kinds). A number field's
// callback may correct the value in place.
using Item_Change_Callback = std::function<void(int value, double* number)>;
// A rule between a number field and other fields of its record (twice the
// axis distance below the thickness, two edge distances below the plan's
// extent): asked with the typed value in place; a non-empty answer is the
// message that refuses it.
using Item_Rule = std::function<std::string()>;
// The range a number field holds now, made from its table entry and the
// values of other fields (a board's spacing at most twice its width).
using Item_Bounds = std::function<Field_Range(const Field_Range& entry)>;

// Draws a caller-drawn item inside its scrolled screen rectangle, with the
// host viewport set to the area.
using Item_Draw_Callback =
    std::function<void(int x1, int y1, int x2, int y2, void* user_data)>;

// One entry of a choice list: the entry's text colour and its text.
struct Choice_Entry {
  int colour;
  const char* text;
};

// ---- Choices that depend on another choice ------------------------------
// A grade depends on the kind of timber, a product on its maker: the list a
// page offers for such a choice changes when the choice it depends on is
// switched. Every such switch goes through Switch_Dependent_Choice: the
// held choice is kept by its name, never by its place in the list.

// The list that a dependent choice offers for one value of the choice it
// depends on: its entries (none: nothing to choose there) and what one of
// them is called in a message, with its article in lower case ("die
// Güteklasse", "das Produkt").
struct Dependent_List {
  const Choice_Entry* entries = nullptr;
  int count = 0;
  const char* name = "die Güteklasse";
};
// The list offered for a value of the choice depended on.
using Dependent_List_Of = std::function<Dependent_List(int value)>;

// The dependent choice *held after its master switched from `von` to
// `nach`: the entry of the same text where the list of `nach` has it (its
// place there), else that list's first entry. Answers the message that
// names the held entry and the one put in its place ("Die Güteklasse „C24“
// gibt es für die gewählte Holzart nicht; die Güteklasse „GL20h“ wurde
// eingesetzt."; `wofuer` the words "für die gewählte Holzart"). Empty when
// the choice was kept by name or nothing was held (the held place lies
// outside the list of `von`, or that list is empty; the place then stays
// where the new list has it, else becomes its first). A new list without
// entries leaves *held as it is. The held entry's text is taken before the
// list of `nach` is asked for (a list may be built into one buffer).
std::string Switch_Dependent_Choice(const Dependent_List_Of& list_of, int von, int nach, int* held,
                                    const char* wofuer);

// A monochrome picture: rows from the top, most significant bit leftmost.
struct Mask_Record {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* bits;
};

struct MultiLine_Editor;  // editor state of a multi-line text (textfield.h)

struct View_Area_Item {
  Item_Kind kind = Item_Kind::Text;
  int colour = 0;     // text, line or fill colour
  int font = 0;       // raster font, style bits removed
  int parameter = 0;  // per kind (see the adding operations)
  int x1 = 0, y1 = 0;
  int x2 = 0, y2 = 0;  // text-like kinds: x2 is the style (0 plain, 1 bold, 2/3 shadowed)
  int extra = 0;       // per kind
  int* value = nullptr;     // the caller's integer shown or changed
  int* active = nullptr;    // the caller's activity flag (null: always active)
  double* number = nullptr; // number field
  std::string text;         // private copy of label, file name, format
  char* buffer = nullptr;   // caller's buffer of a text field or multi-line text
  std::string second_text;  // inactive text (fields) or tooltip (buttons)
  bool has_second_text = false;
  Item_Draw_Callback draw_callback;
  Item_Change_Callback change_callback;
  const Field_Range* range = nullptr;  // number field: admissible values (null: any finite)
  int file_decimals = -1;              // number field: decimals the file keeps (-1: all)
  Item_Rule rule;                      // number field: rule with other fields (empty: none)
  Item_Bounds bounds;                  // number field: the entry narrowed by other fields (empty: none)
  // Per-kind slots:
  void* user_data = nullptr;            // caller-drawn item
  const Mask_Record* mask = nullptr;    // mask
  int image_on = 0, image_off = 0;      // check box / option state images
  // The program's own state pictures (drawn in place of the box when set).
  const TreeView_Image* picture_on = nullptr;
  const TreeView_Image* picture_off = nullptr;
  int own_value = 0;                    // selectable text, click area: value stored
  int image = 0;                        // tree-view image number
  int* target = nullptr;                // selectable text, click area: variable
  const Choice_Entry* entries = nullptr;  // choice list
  std::unique_ptr<MultiLine_Editor> editor;  // multi-line text
  int hotspot_text_bold = 0;            // click area tooltip font bold flag
  int hotspot_mode = 0;                 // click area text mode (0 or 1)

  View_Area_Item();
  ~View_Area_Item();
  View_Area_Item(const View_Area_Item&) = delete;
  View_Area_Item& operator=(const View_Area_Item&) = delete;

  bool Is_Active() const { return active == nullptr || *active != 0; }
};

struct Scrollable_View_Area {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // visible rectangle in the sheet, without sliders
  int background = 0;
  int frame = 1;
  int content_width = 0, content_height = 0;
  int scroll_x = 0, scroll_y = 0;
  int host_area = -1;  // negative while the slot is free
  int vertical_slider = 0, horizontal_slider = 0;
  int activity = 1;
  // Hold_Area_Drawing: held, the area is not drawn but marked as asked for.
  bool held = false, asked = false;
  std::vector<std::unique_ptr<View_Area_Item>> items;  // in adding order
};

// The slot record of a handle; null for a handle outside 0..19 or a free slot.
Scrollable_View_Area* View_Area_Record(int handle);

// ---- Areas -----------------------------------------------------------------

int Create_Scrollable_Area(int x1, int y1, int x2, int y2, int with_hslider,
                           int with_vslider);
void Read_Sheet_ShortKey_Settings();
void Update_Scrollable_Area(int handle);
// Several steps that each show an area (filling it, updating it, redrawing
// it) draw it once: between Hold_Area_Drawing and Draw_Held_Areas an
// active area of the list that is asked to draw is only marked;
// Draw_Held_Areas ends the hold and draws each marked area once, in the
// order of the list. The last drawing of an area covers the earlier ones
// wholly, so the screen ends as it would have.
void Hold_Area_Drawing(std::initializer_list<int> handles);
void Draw_Held_Areas();
void Clear_Area_Items(int handle);
void Release_Scrollable_Area(int handle);
int Get_Area_Background(int handle);
void Set_Area_Background(int handle, int colour);
void Set_Area_Frame(int handle, int flag);

// Short-key settings of the user's host settings (0 unless set).
struct Sheet_ShortKeys {
  int break_key = 0;  // "UseSheetBreakShortKey": Esc
  int ok_key = 0;     // "UseSheetOkShortKey": Enter
  int help_key = 0;   // "UseSheetHelpShortKey": F1
  int jump_key = 0;   // "UseSheetJumpShortKey"
};
Sheet_ShortKeys& Sheet_ShortKey_Settings();

// ---- Adding items --------------------------------------------------------

void Add_Text_to_Area(int handle, int x, int y, const char* text, int font,
                      int colour, int right_aligned);
void Add_Line_to_Area(int handle, int x1, int y1, int x2, int y2, int colour);
void Add_Picture_to_Area(int handle, const char* bitmap_file, int x1, int y1,
                         int x2, int y2, int transparent_colour);
void Add_Custom_Item_to_Area(int handle, int x1, int y1, int x2, int y2,
                             void* user_data, Item_Draw_Callback draw);
void Add_Mask_to_Area(int handle, int x, int y, const Mask_Record* mask,
                      int colour);
void Add_Check_Box_to_Area(int handle, int x, int y, const char* label,
                           int font, int colour, int* variable, int* active);
void Add_Option_to_Area(int handle, int x, int y, const char* label, int font,
                        int colour, int own_value, int* variable, int* active);
void Add_Selectable_Text_to_Area(int handle, int x, int y, const char* text,
                                 int font, int colour, int right_aligned,
                                 int highlight_colour, int own_value,
                                 int* selection);
void Add_Float_to_Area(int handle, int x, int y, double* variable,
                       const char* format, int font, int colour, int* active);
void Add_Box_to_Area(int handle, int x1, int y1, int x2, int y2, int colour);
void Add_Hotspot_to_Area(int handle, int x1, int y1, int x2, int y2, int value,
                         int* target);
void Add_TreeViewImage_to_Area(int handle, int image, int x1, int y1, int x2,
                               int y2, int colour);
// A text field bound to the caller's buffer, which takes at most `capacity`
// characters (the length of the record the text belongs to) and has room
// for Text_Field_Bytes(capacity) bytes (host/text_limits.h). Its visible length
// is the capacity until Set_Text_Field_Length makes it smaller.
void Add_Text_Field_to_Area(int handle, int x, int y, char* buffer,
                            int capacity, int font, int colour, int* active);
void Add_Choice_to_Area(int handle, int x, int y, const Choice_Entry* entries,
                        int font, int width_chars, int entry_count,
                        int* index, int* active);
void Add_Picture_Choice_to_Area(int handle, int x, int y,
                                const char* bitmap_strip, int cell_width,
                                int cell_height, int picture_count,
                                int reserved, int* index, int* active);
void Add_Button_to_Area(int handle, int x, int y, int width, int height,
                        const char* bitmap_file, int row_in_bitmap,
                        int transparent_colour, int hover_cursor,
                        const char* tooltip, int return_code, int* result,
                        int* active);
// Width of a text in a font (the bold flag 0x10000 ignored) plus 3 pixels.
int Swap_RFont_Style(const char* text, int font);
// Writes a text word-wrapped as text items at (left + 5, top + k * line
// height): each line takes as many whole words as stay narrower than
// right - left - 10 pixels, a word too wide alone takes a line of its own.
// Lines are added until the text ends or the lines written exceed the height
// bottom - top (that line is still written). Answers the number of lines; a
// null text writes nothing.
int Add_Wrapped_Text_to_Area(int handle, int left, int top, int right, int bottom, int font, int colour,
                             const char* text, int line_height);
// The lines Add_Wrapped_Text_to_Area writes, for a caller that draws them
// itself (a panel drawn into the frame).
std::vector<std::string> Wrapped_Text_Lines(int left, int top, int right, int bottom, int font, const char* text,
                                            int line_height);
// Multi-line text (textfield.h holds the editor).
void Add_MultiLine_Text_to_Area(int handle, int x1, int y1, int x2, int y2,
                                char* buffer, int capacity, int text_colour,
                                int fill_colour, int frame_flag, int* active);

// Setters for the most recently added item (nothing when it is of another kind).
void Set_Item_Callback(int handle, Item_Change_Callback callback);
// The last choice list, picture choice, option or check box is a choice
// that *held depends on (list_of answers the list held offers for each of
// its values): a change of its value by the user switches *held through
// Switch_Dependent_Choice before the item's own callback runs, and its
// message is shown ("Hinweis"). The value the item holds when this is set
// is the value switched from (a page is built anew after every change).
// Set it after Set_Item_Callback, which replaces what is set here.
void Set_Item_Dependent(int handle, int* held, Dependent_List_Of list_of, const char* wofuer);
// Binds the last number field to its admissible range (a table entry that
// outlives the area): a typed value outside is refused or clamped, with a
// message naming the field, before the field's callback runs.
void Set_Item_Range(int handle, const Field_Range* range);
// Binds the last number field to a rule with other fields of its record: a
// typed value that the range took but the rule refuses is not taken (the
// old value stays), and the rule's message is shown.
void Set_Item_Rule(int handle, Item_Rule rule);
// Narrows the range of the last number field (bound by Set_Item_Range
// first) by the values of other fields, as they stand when a value is
// typed: a value the entry took is held to the range `bounds` answers then,
// with its message ("Achsabstand der Bretter: 250 muss größer als 0 und
// höchstens 200 mm sein; 200 mm eingesetzt."); a value beyond the entry is
// refused by the entry. A page that sets a value to a bound that another
// field gives does it so, never in its callback without a word.
void Set_Item_Bounds(int handle, Item_Bounds bounds);
// The last number field is written to its file with `decimals` fixed
// decimals: a typed value is rounded to what the file reads back before the
// range and the rule see it, so that the program never works with a value
// its saved project does not hold (a value that rounds outside the range is
// refused or clamped as the range says).
void Set_Item_File_Decimals(int handle, int decimals);
// The last number field holds a count: a typed value is rounded to a whole
// number (the file holds a count without decimals). Sets the field's callback.
void Set_Item_Whole_Number(int handle);
void Set_Item_Inactive_Text(int handle, const char* text);
// The visible length of the last text field (the width it takes clicks
// in and its editor's box), at most its capacity.
void Set_Text_Field_Length(int handle, int n);
void Set_Item_State_Images(int handle, int on_image, int off_image);
// The same with the program's own pictures (both kept by pointer).
void Set_Item_State_Images(int handle, const TreeView_Image* on_picture, const TreeView_Image* off_picture);
void Set_Picture_Fixed(int handle);
void Set_Hotspot_State(int handle, int cursor);
void Set_Hotspot_Text(int handle, const char* text, int font, int colour,
                      int mode);

// ---- Geometry and scrolling --------------------------------------------

void Get_Area_Content_Size(int handle, int* width, int* height);
void Get_Area_View_Size(int handle, int* width, int* height);
void Get_Area_Screen_Origin(int handle, int* x, int* y);
void Inquire_Area_Scroll_Position(int handle, int* x, int* y);
void Scroll_Area_By(int handle, int* dx, int* dy);
void Set_Area_Scroll_Fraction(int handle, double fx, double fy);
void Scroll_Area_to_Rect(int handle, int x1, int y1, int x2, int y2);
void Set_Area_Activity(int handle, int state);
void Reshape_Scrollable_Area(int handle, int x1, int y1, int x2, int y2);

// The ten offsets of the scroll animation from `start` to `target`
// (step i: start + (target - start) * i / 10, truncated toward zero).
std::vector<int> Scroll_Animation_Steps(int start, int target);

// ---- Input -----------------------------------------------------------------

int Edit_Scrollable_Area(int handle);
void Hover_Scrollable_Area(int handle);
void Show_Tooltip(const char* text, int show);
void Set_Area_Viewport(int handle);

// The value of a number field in its format, cut to the template length.
std::string Format_Number_Field(const View_Area_Item& item);
// The text a number or text field shows: the formatted number, or the
// buffer's text cut to the visible length (characters).
std::string Shown_Field_Text(const View_Area_Item& item);
// How a number or text field is drawn, in content pixels: the text it shows
// (its value; while inactive its inactive text, when it has one), in which
// font and from where, and its dotted frame [x1, x2) around that text (13
// pixels above the base line to 5 below).
struct Field_Look {
  std::string text;
  int font = 0;
  int text_x = 0;
  int x1 = 0, x2 = 0;
};
Field_Look Look_Of_Field(const View_Area_Item& item, bool active);
// The entry a choice list or picture choice shows: the caller's index, or
// the first entry while the index lies outside the list.
int Chosen_Entry_Index(const View_Area_Item& item);
// A width or height rounded up to the next even number of pixels, as fields
// and pop-ups are drawn.
inline int Round_Up_Even(int v) { return (v % 2 != 0) ? v + 1 : v; }

// Width of a field for the hit test and scrolling into view.
int Item_Field_Width(const View_Area_Item& item);
// Hands the check of the areas' items to the host's `check-layout` (done at
// the first area made).
void Register_View_Area_Layout_Check();
// Hands the places of the areas' items to the event script's clicks by text
// (done at the first area made).
void Register_View_Area_Click_Points();

// ---- Drawing ---------------------------------------------------------------

void Draw_Scrollable_Area(int scroll_x, int scroll_y, int X1, int Y1, int X2,
                          int Y2, void* area_record);
// Draws the area at once with the current host scroll offsets.
void Redraw_Scrollable_Area(int handle);
int Is_Rect_Outside_View(int X1, int Y1, int X2, int Y2, int ax1, int ax2,
                         int ay1, int ay2);
int Mix_Colors(int colour_a, int colour_b, double weight);

}  // namespace kuvo
