// View areas: drawing of the background, the frame and every item kind.

#include <cmath>
#include <cstring>

#include "common/textwidth.h"
#include "common/ttool.h"
#include "common/widgets/progress.h"
#include "common/widgets/textfield.h"
#include "common/widgets/viewarea.h"
#include "common/widgets/viewarea_marks.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

struct Draw_Colours {
  bool ready = false;
  int grey = 0;   // RGB 190, 190, 190: inactive items
  int black = 0;  // frames of active fields
  int white = 0;  // field backgrounds
};

// The colours of the drawing and the areas whose drawing is held back.
struct Draw_State {
  Draw_Colours colours;
  std::vector<int> held_areas;
};
// Process state: the colours are taken once from the host's one palette;
// the held areas wait for the next Draw_Held_Areas, whichever page asks.
Draw_State g_draw;

const Draw_Colours& Colours() {
  Draw_Colours& c = g_draw.colours;
  if (!c.ready) {
    c.ready = true;
    c.grey = Nearest_RGB_Color_(190, 190, 190);
    c.black = Nearest_RGB_Color_(0, 0, 0);
    c.white = Nearest_RGB_Color_(255, 255, 255);
  }
  return c;
}

void Draw_Text_At(int x, int y, const std::string& text, int bold) {
  pxText_(x, y, text.c_str(), -1);
  if (bold == 1) pxText_(x + 1, y, text.c_str(), -1);
}

void Draw_Mark(const Mask_Record& m, int x1, int y1) {
  pxMask_(x1, y1, x1 + m.width - 1, y1 + m.height - 1, m.bits, m.bytes_per_row);
}

}  // namespace

void Draw_Dotted_Frame(int x1, int y1, int x2, int y2) {
  pxSULn_(0xAAAAAAAAu);
  pxLine_(x1, y1, x2, y1);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x2, y2, x1, y2);
  pxLine_(x1, y2, x1, y1);
  pxSLn_(0);
}

void Draw_Tree_Image(int image, int cx, int cy, int colour) {
  // A small framed square standing for a tree-view picture of the host
  // (9 x 9 pixels centred at cx, cy; image 0 draws nothing).
  if (image == 0) return;
  pxFgc_(colour);
  pxLine_(cx - 4, cy - 4, cx + 4, cy - 4);
  pxLine_(cx + 4, cy - 4, cx + 4, cy + 4);
  pxLine_(cx + 4, cy + 4, cx - 4, cy + 4);
  pxLine_(cx - 4, cy + 4, cx - 4, cy - 4);
  if (image % 2 == 1) pxRect_(cx - 2, cy - 2, cx + 2, cy + 2);
}

int Is_Rect_Outside_View(int X1, int Y1, int X2, int Y2, int ax1, int ax2, int ay1, int ay2) {
  int l = X1 + ax1, r = X1 + ax2;
  int t = Y1 + ay1, b = Y1 + ay2;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (r < X1 || l > X2 || b < Y1 || t > Y2) return 1;
  return 0;
}

int Mix_Colors(int colour_a, int colour_b, double weight) {
  int ra = 0, ga = 0, ba = 0, rb = 0, gb = 0, bb = 0;
  pxQCR_(colour_a, &ra, &ga, &ba);
  pxQCR_(colour_b, &rb, &gb, &bb);
  auto mix = [weight](int a, int b) {
    return static_cast<int>(std::floor(a * weight + b * (1.0 - weight) + 0.5));
  };
  return Nearest_RGB_Color_(mix(ra, rb), mix(ga, gb), mix(ba, bb));
}

std::string Shown_Field_Text(const View_Area_Item& it) {
  if (it.kind == Item_Kind::Number_Field) return Format_Number_Field(it);
  // At most the visible length in characters.
  return Cut_Chars(it.buffer, it.y2);
}

Field_Look Look_Of_Field(const View_Area_Item& it, bool active) {
  Field_Look look;
  const std::string shown = Shown_Field_Text(it);
  const int w = Round_Up_Even(Get_Font_Text_Width(shown.c_str(), it.font));
  look.x1 = it.x1 - 7;
  look.x2 = it.x1 + w + 8;
  look.text_x = it.x1;
  if (active || !it.has_second_text) {
    look.text = shown;
    look.font = it.font;
    return look;
  }
  // The inactive text stands in the normal font; one wider than the value
  // widens the frame: a number's frame keeps its right edge (numbers and
  // the unit after them stay in place), a text's its left edge.
  look.text = it.second_text;
  look.font = 0x1000;
  const int tw = Get_Font_Text_Width(look.text.c_str(), look.font);
  if (tw > w) {
    if (it.kind == Item_Kind::Number_Field) {
      look.text_x = it.x1 + w - tw;
      look.x1 = it.x1 + w - Round_Up_Even(tw) - 7;
    } else {
      look.x2 = it.x1 + Round_Up_Even(tw) + 8;
    }
  }
  return look;
}

bool Holds_Entry(const View_Area_Item& it) {
  return it.value != nullptr && *it.value >= 0 && *it.value < it.extra;
}

int Chosen_Entry_Index(const View_Area_Item& it) { return Holds_Entry(it) ? *it.value : 0; }

namespace {

// Where an item is drawn: its corners on the screen and the area's view.
struct Item_Place {
  int sx, sy, sx2, sy2;  // the item's corners on the screen
  int X1, Y1, X2, Y2;    // the area's view on the screen
  int scroll_x, scroll_y;
};

bool Outside(const View_Area_Item& it, const Item_Place& p) {
  return Is_Rect_Outside_View(p.X1, p.Y1, p.X2, p.Y2, it.x1 - p.scroll_x, it.x2 - p.scroll_x, it.y1 - p.scroll_y,
                              it.y2 - p.scroll_y) != 0;
}

// A text, with a shadow in a colour mixed with the background for the
// shadow styles 2 and 3.
void Draw_Text_Item(const Scrollable_View_Area& a, const View_Area_Item& it, const Item_Place& p) {
  if (p.sy < p.Y1 || p.sy > p.Y2 + 12 || p.sx > p.X2) return;
  Pop_RFont_(it.font);
  if (it.x2 == 2 || it.x2 == 3) {
    pxFgc_(Mix_Colors(a.background, it.colour, it.x2 == 2 ? 0.65 : 0.9));
    pxText_(p.sx + 1, p.sy, it.text.c_str(), -1);
  }
  pxFgc_(it.colour);
  Draw_Text_At(p.sx, p.sy, it.text, it.x2);
  Push_RFont_();
}

// A picture with its transparent colour; parameter 1 keeps it at its screen
// place when the content scrolls.
void Draw_Picture_Item(const View_Area_Item& it, const Item_Place& p) {
  int r = -1, g = -1, b = -1;  // a negative colour: drawn without transparency
  if (it.colour >= 0) pxQCR_(it.colour, &r, &g, &b);
  if (it.parameter == 1)  // fixed: keeps its screen place when the content scrolls
    pxDrawTransparentDIB_(it.text.c_str(), p.X1 + it.x1, p.Y1 + it.y1, p.X1 + it.x2, p.Y1 + it.y2, 201, -1, r, g, b);
  else
    pxDrawTransparentDIB_(it.text.c_str(), p.sx, p.sy, p.sx2, p.sy2, 201, -1, r, g, b);
}

// A check box or option with its text: the item's own pictures, tree images
// or the standard marks, grey when inactive.
void Draw_Check_Item(const View_Area_Item& it, const Item_Place& p, bool active, const Draw_Colours& c) {
  const bool check = it.kind == Item_Kind::Check_Box;
  const int colour = active ? it.colour : c.grey;
  const bool on = it.value != nullptr && (check ? *it.value != 0 : *it.value == it.parameter);
  pxFgc_(colour);
  if (!it.text.empty()) {
    Pop_RFont_(it.font);
    Draw_Text_At(p.sx, p.sy, it.text, it.x2);
    Push_RFont_();
  }
  const int image = on ? it.image_on : it.image_off;
  const TreeView_Image* picture = on ? it.picture_on : it.picture_off;
  if (picture != nullptr) {
    Draw_TreeViewImage_(picture, p.sx - 13, p.sy - 3, it.colour);
  } else if (image != 0) {
    Draw_Tree_Image(image, p.sx - 13, p.sy - 3, it.colour);
  } else {
    pxFgc_(colour);
    const Mask_Record& m = check ? (on ? Check_Box_On_Mark() : Check_Box_Off_Mark())
                                 : (on ? Option_On_Mark() : Option_Off_Mark());
    Draw_Mark(m, p.sx - 20, p.sy - 10);
  }
}

// A selectable text, on a box of the item's extra colour when selected.
void Draw_Selectable_Text_Item(const View_Area_Item& it, const Item_Place& p) {
  Pop_RFont_(it.font);
  if (it.target != nullptr && *it.target == it.own_value) {
    const int w = pxQTxX_(it.text.c_str(), -1);
    pxFgc_(it.extra);
    pxRect_(p.sx - 2, p.sy - 10, p.sx + w + 4, p.sy + 2);
  }
  pxFgc_(it.colour);
  Draw_Text_At(p.sx, p.sy, it.text, it.x2);
  Push_RFont_();
}

// A number or text field: white ground when active, grey text (or the
// item's inactive text) when not, in a dotted frame that holds the text.
void Draw_Field_Item(const View_Area_Item& it, const Item_Place& p, bool active, const Draw_Colours& c) {
  const Field_Look look = Look_Of_Field(it, active);
  const int dx = p.sx - it.x1;  // content to screen
  if (active) {
    pxFgc_(c.white);
    pxRect_(look.x1 + 1 + dx, p.sy - 13, look.x2 - 2 + dx, p.sy + 5);
  }
  Pop_RFont_(look.font);
  pxFgc_(active ? it.colour : c.grey);
  Draw_Text_At(look.text_x + dx, p.sy, look.text, it.x2);
  Push_RFont_();
  pxFgc_(active ? c.black : c.grey);
  Draw_Dotted_Frame(look.x1 + dx, p.sy - 13, look.x2 - 1 + dx, p.sy + 5);
}

// A choice field: the chosen entry's text clipped at the field's right edge,
// the dotted frame and the drop-down mark.
void Draw_Choice_Item(const View_Area_Item& it, const Item_Place& p, bool active, const Draw_Colours& c) {
  const Choice_Entry& e = it.entries[Chosen_Entry_Index(it)];
  const int w = Round_Up_Even(it.parameter);
  if (active) {
    pxFgc_(c.white);
    pxRect_(p.sx - 6, p.sy - 13, p.sx + w + 24, p.sy + 5);
  }
  // The text is clipped at the field's right edge.
  int vx1, vy1, vx2, vy2;
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  if (p.sx + w + 6 < p.X2) pxView_(vx1, vy1, std::min(vx2, p.sx + w + 6), vy2);
  Pop_RFont_(it.font);
  pxFgc_(e.colour);
  Draw_Text_At(p.sx, p.sy, e.text != nullptr && Holds_Entry(it) ? e.text : "", it.x2);
  Push_RFont_();
  pxView_(vx1, vy1, vx2, vy2);
  pxFgc_(active ? c.black : c.grey);
  Draw_Dotted_Frame(p.sx - 7, p.sy - 13, p.sx + w + 25, p.sy + 5);
  Draw_Mark(Drop_Down_Mark(), p.sx + w + 10, p.sy - 10);
}

// A picture choice: the chosen row of the picture strip (column 0 active,
// 1 inactive) in a dotted frame with the drop-down mark.
void Draw_Picture_Choice_Item(const View_Area_Item& it, const Item_Place& p, bool active, const Draw_Colours& c) {
  const int W = Round_Up_Even(it.x2 + 20), H = Round_Up_Even(it.y2 + 5);
  if (Is_Rect_Outside_View(p.X1, p.Y1, p.X2, p.Y2, it.x1 - p.scroll_x, it.x1 - p.scroll_x + W, it.y1 - p.scroll_y,
                           it.y1 - p.scroll_y + H))
    return;
  const int sx = p.sx, sy = p.sy;
  if (active) {
    pxFgc_(c.white);
    pxRect_(sx, sy, sx + W, sy + H);
  }
  pxFgc_(active ? c.black : c.grey);
  Draw_Dotted_Frame(sx, sy, sx + W, sy + H);
  Draw_Mark(Drop_Down_Mark(), sx + W - 15, sy + 3);
  if (!Holds_Entry(it)) return;  // a place outside the strip shows no picture
  const int index = Chosen_Entry_Index(it);
  const int col = active ? 0 : 1;
  pxDrawPartialTransparentDIB_(it.text.c_str(), col * it.x2, index * it.y2, col * it.x2 + it.x2 - 1,
                               index * it.y2 + it.y2 - 1, sx + 3, sy + 3, sx + 2 + it.x2, sy + 2 + it.y2, 201, -1,
                               255, 255, 255);
}

}  // namespace

// Draws one item of an area after its kind; items outside the view are left
// out where that is cheap to tell.
void Draw_Item(Scrollable_View_Area& a, View_Area_Item& it, int scroll_x, int scroll_y, int X1,
               int Y1, int X2, int Y2) {
  const Draw_Colours& c = Colours();
  const Item_Place p{X1 + it.x1 - scroll_x, Y1 + it.y1 - scroll_y, X1 + it.x2 - scroll_x, Y1 + it.y2 - scroll_y,
                     X1, Y1, X2, Y2, scroll_x, scroll_y};
  const bool active = it.Is_Active();
  switch (it.kind) {
    case Item_Kind::Text:
      Draw_Text_Item(a, it, p);
      break;
    case Item_Kind::Line:
      if (Outside(it, p)) break;
      pxFgc_(it.colour);
      pxLine_(p.sx, p.sy, p.sx2, p.sy2);
      break;
    case Item_Kind::Picture:
      Draw_Picture_Item(it, p);
      break;
    case Item_Kind::Custom:
      if (it.draw_callback) it.draw_callback(p.sx, p.sy, p.sx2, p.sy2, it.user_data);
      break;
    case Item_Kind::Mask:
      if (Outside(it, p) || it.mask == nullptr) break;
      pxFgc_(it.colour);
      pxMask_(p.sx, p.sy, p.sx2, p.sy2, it.mask->bits, it.mask->bytes_per_row);
      break;
    case Item_Kind::Check_Box:
    case Item_Kind::Option:
      Draw_Check_Item(it, p, active, c);
      break;
    case Item_Kind::Selectable_Text:
      Draw_Selectable_Text_Item(it, p);
      break;
    case Item_Kind::Number_Field:
    case Item_Kind::Text_Field:
      Draw_Field_Item(it, p, active, c);
      break;
    case Item_Kind::Box:
      if (Outside(it, p)) break;
      pxFgc_(it.colour);
      pxRect_(p.sx, p.sy, p.sx2, p.sy2);
      break;
    case Item_Kind::Hotspot:
      break;  // invisible
    case Item_Kind::TreeView_Image:
      if (Outside(it, p)) break;
      Draw_Tree_Image(it.image, (p.sx + p.sx2) / 2, (p.sy + p.sy2) / 2, it.colour);
      break;
    case Item_Kind::Choice:
      Draw_Choice_Item(it, p, active, c);
      break;
    case Item_Kind::Picture_Choice:
      Draw_Picture_Choice_Item(it, p, active, c);
      break;
    case Item_Kind::Button:
      Draw_Button_Cell(it, p.sx, p.sy, p.sx2, p.sy2, active ? 1 : 0);
      break;
    case Item_Kind::MultiLine_Text:
      Draw_MultiLine_Text(&it, X1 - scroll_x, Y1 - scroll_y);
      break;
  }
}

void Draw_Button_Cell(const View_Area_Item& it, int sx1, int sy1, int sx2, int sy2, int column) {
  const int w = it.x2 - it.x1, h = it.y2 - it.y1;
  int r = -1, g = -1, b = -1;  // a negative colour: drawn without transparency
  if (it.extra >= 0) pxQCR_(it.extra, &r, &g, &b);
  pxDrawPartialTransparentDIB_(it.text.c_str(), column * w, it.parameter, column * w + w - 1,
                               it.parameter + h - 1, sx1, sy1, sx2 - 1, sy2 - 1, 201, -1, r, g, b);
}

void Draw_Scrollable_Area(int scroll_x, int scroll_y, int X1, int Y1, int X2, int Y2,
                          void* area_record) {
  auto* a = static_cast<Scrollable_View_Area*>(area_record);
  if (a == nullptr || a->activity != 1) return;
  if (a->held) {
    a->asked = true;
    return;
  }
  int vx1, vy1, vx2, vy2;
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  if (a->frame) Draw_Funny_Area_to_PS_(4, X1 - 2, Y1 - 2, X2 + 2, Y2 + 2, 0);
  pxView_(X1, Y1, X2, Y2);
  const int old_buffer = pxBuff_(-1);
  pxFgc_(a->background);
  pxRect_(X1, Y1, X2, Y2);
  for (auto& item : a->items) Draw_Item(*a, *item, scroll_x, scroll_y, X1, Y1, X2, Y2);
  pxBuff_(old_buffer);
  pxView_(vx1, vy1, vx2, vy2);
  pxFlsh_();
}

void Hold_Area_Drawing(std::initializer_list<int> handles) {
  for (int handle : handles) {
    Scrollable_View_Area* a = View_Area_Record(handle);
    if (a == nullptr || a->held) continue;
    a->held = true;
    a->asked = false;
    g_draw.held_areas.push_back(handle);
  }
}

void Draw_Held_Areas() {
  std::vector<int> asked;
  for (int handle : g_draw.held_areas) {
    Scrollable_View_Area* a = View_Area_Record(handle);
    if (a == nullptr || !a->held) continue;
    a->held = false;
    if (a->asked) asked.push_back(handle);
    a->asked = false;
  }
  g_draw.held_areas.clear();
  for (int handle : asked) Redraw_Scrollable_Area(handle);
}

void Redraw_Scrollable_Area(int handle) {
  Scrollable_View_Area* a = View_Area_Record(handle);
  if (a == nullptr) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  int sx = a->scroll_x, sy = a->scroll_y;
  Inquire_Scrollable_Area_PS_(a->host_area, &sx, &sy);
  Draw_Scrollable_Area(sx, sy, a->x1 + dx, a->y1 + dy, a->x2 + dx, a->y2 + dy, a);
}

}  // namespace kuvo
