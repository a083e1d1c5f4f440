// View areas: where each item stands as it is drawn, and the check of an
// area that the event script's `check-layout` runs (host/layout_check.h):
// every item whole inside the area (or inside the content its sliders
// reach), no item over another, no line through an item, no item half on a
// box or picture that it does not belong to, and no box or picture drawn
// over an item added before it.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/textwidth.h"
#include "common/widgets/viewarea.h"
#include "common/widgets/viewarea_marks.h"
#include "host/layout_check.h"
#include "host/raster.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

using host::Layout_Box;

// The line of a text at base line y: [y - ascent, y - ascent + height).
void Text_Line(int font, int y, int& top, int& bottom) {
  int above = 0, below = 0;
  host::Font_Line_Box(font, &above, &below);
  top = y - above;
  bottom = y + below;
}

// The width of a text up to its last letter (blanks at its end show
// nothing); -1 for a text of blanks only.
int Letters_Width(const std::string& text, int font) {
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) return -1;
  return Get_Font_Text_Width(text.substr(0, last + 1).c_str(), font);
}

std::string Item_Text(const View_Area_Item& it) {
  switch (it.kind) {
    case Item_Kind::Number_Field: return Format_Number_Field(it);
    case Item_Kind::Text_Field:
    case Item_Kind::MultiLine_Text: return it.buffer != nullptr ? it.buffer : "";
    case Item_Kind::Choice: {
      const Choice_Entry& e = it.entries[Chosen_Entry_Index(it)];
      return e.text != nullptr && Holds_Entry(it) ? e.text : "";
    }
    case Item_Kind::Button: return it.has_second_text ? it.second_text : it.text;
    default: return it.text;
  }
}

const char* Kind_Name(Item_Kind kind) {
  switch (kind) {
    case Item_Kind::Text: return "Text";
    case Item_Kind::Line: return "Linie";
    case Item_Kind::Picture: return "Bild";
    case Item_Kind::Custom: return "Zeichnung";
    case Item_Kind::Mask: return "Maske";
    case Item_Kind::Check_Box: return "Kontrollkästchen";
    case Item_Kind::Option: return "Optionsfeld";
    case Item_Kind::Selectable_Text: return "Auswahltext";
    case Item_Kind::Number_Field: return "Zahlenfeld";
    case Item_Kind::Box: return "Rechteck";
    case Item_Kind::Hotspot: return "Klickfläche";
    case Item_Kind::TreeView_Image: return "Bildchen";
    case Item_Kind::Text_Field: return "Textfeld";
    case Item_Kind::Choice: return "Auswahlliste";
    case Item_Kind::Picture_Choice: return "Bildauswahl";
    case Item_Kind::Button: return "Knopf";
    case Item_Kind::MultiLine_Text: return "mehrzeiliger Text";
  }
  return "Element";
}

// What kind of thing an item is for the check.
enum class Role {
  None,        // nothing drawn (click areas)
  Foreground,  // texts, marks, fields, buttons: nothing may lie on them
  Ground,      // boxes and pictures: items lie on them, whole
  Line,        // rules and sketch lines: none through a foreground item
};

Role Item_Role(const View_Area_Item& it) {
  switch (it.kind) {
    // A click area draws nothing; a caller-drawn item draws what it likes
    // inside a rectangle that is mostly larger (a picture beside its click
    // room): neither is held to the others.
    case Item_Kind::Hotspot:
    case Item_Kind::Custom: return Role::None;
    case Item_Kind::Box:
    case Item_Kind::Picture: return Role::Ground;
    case Item_Kind::Line: return Role::Line;
    case Item_Kind::Text:
    case Item_Kind::Selectable_Text:
      return it.text.find_first_not_of(' ') == std::string::npos ? Role::None : Role::Foreground;
    default: return Role::Foreground;
  }
}

// The mark of a check box or option: 20 pixels before the text's start, 10
// above its base line (a state picture 17 before, 7 above, 9 × 9).
void Mark_Box(const View_Area_Item& it, int& x1, int& y1, int& x2, int& y2) {
  const Mask_Record& m = it.kind == Item_Kind::Check_Box ? Check_Box_Off_Mark() : Option_Off_Mark();
  const bool picture =
      it.picture_on != nullptr || it.picture_off != nullptr || it.image_on != 0 || it.image_off != 0;
  x1 = picture ? it.x1 - 17 : it.x1 - 20;
  y1 = picture ? it.y1 - 7 : it.y1 - 10;
  x2 = picture ? it.x1 - 8 : it.x1 - 20 + m.width;
  y2 = picture ? it.y1 + 2 : it.y1 - 10 + m.height;
}

// Where an item stands as Draw_Item draws it, in content pixels, [x1, x2) x
// [y1, y2); false for an item that draws nothing (a click area, an empty text).
bool Item_Drawn_Box(const View_Area_Item& it, int& x1, int& y1, int& x2, int& y2) {
  switch (it.kind) {
    case Item_Kind::Hotspot: return false;
    case Item_Kind::Text:
    case Item_Kind::Selectable_Text: {
      const int w = Get_Font_Text_Width(it.text.c_str(), it.font);
      x1 = it.x1;
      x2 = it.x1 + w + (it.x2 == 1 || it.x2 == 2 || it.x2 == 3 ? 1 : 0);
      Text_Line(it.font, it.y1, y1, y2);
      return w > 0;
    }
    case Item_Kind::Line:
      x1 = std::min(it.x1, it.x2);
      x2 = std::max(it.x1, it.x2) + 1;
      y1 = std::min(it.y1, it.y2);
      y2 = std::max(it.y1, it.y2) + 1;
      return true;
    case Item_Kind::Picture:
    case Item_Kind::Custom:
    case Item_Kind::Box:
    case Item_Kind::TreeView_Image:
    case Item_Kind::Mask:
    case Item_Kind::MultiLine_Text:
      x1 = std::min(it.x1, it.x2);
      x2 = std::max(it.x1, it.x2) + 1;
      y1 = std::min(it.y1, it.y2);
      y2 = std::max(it.y1, it.y2) + 1;
      if (it.kind == Item_Kind::TreeView_Image) {
        const int cx = (it.x1 + it.x2) / 2, cy = (it.y1 + it.y2) / 2;
        x1 = cx - 4, x2 = cx + 5, y1 = cy - 4, y2 = cy + 5;
      }
      return true;
    case Item_Kind::Check_Box:
    case Item_Kind::Option: {
      // The mark left of the text.
      Mark_Box(it, x1, y1, x2, y2);
      // The label draws as far as its last letter: blanks at its end (a
      // label of blanks only, beside which the page writes its own text)
      // show nothing.
      if (const int w = Letters_Width(it.text, it.font); w >= 0) {
        int top = 0, bottom = 0;
        Text_Line(it.font, it.y1, top, bottom);
        x2 = std::max(x2, it.x1 + w + (it.x2 == 1 ? 1 : 0));
        y1 = std::min(y1, top);
        y2 = std::max(y2, bottom);
      }
      return true;
    }
    case Item_Kind::Number_Field:
    case Item_Kind::Text_Field: {
      // The dotted frame around the shown text (see Look_Of_Field).
      const Field_Look look = Look_Of_Field(it, it.Is_Active());
      x1 = look.x1, x2 = look.x2;
      y1 = it.y1 - 13, y2 = it.y1 + 6;
      return true;
    }
    case Item_Kind::Choice: {
      const int w = Round_Up_Even(it.parameter);
      x1 = it.x1 - 7, x2 = it.x1 + w + 26;
      y1 = it.y1 - 13, y2 = it.y1 + 6;
      return true;
    }
    case Item_Kind::Picture_Choice:
      x1 = it.x1, x2 = it.x1 + Round_Up_Even(it.x2 + 20) + 1;
      y1 = it.y1, y2 = it.y1 + Round_Up_Even(it.y2 + 5) + 1;
      return true;
    case Item_Kind::Button:
      x1 = it.x1, x2 = it.x2;
      y1 = it.y1, y2 = it.y2;
      return true;
  }
  return false;
}

struct Placed {
  const View_Area_Item* item;
  std::size_t order;
  Role role;
  Layout_Box box;    // content pixels
  Layout_Box shown;  // where a fault names it: the word of a text, the whole of any other item
};

std::string Name(const View_Area_Item& it) {
  std::string text = Item_Text(it);
  if (text.size() > 60) {
    std::size_t cut = 57;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut) + "…";
  }
  const std::string kind = Kind_Name(it.kind);
  return text.empty() ? kind : kind + " „" + text + "“";
}

std::string Shown(const Placed& p) { return p.shown.name + host::Where(p.shown); }

// Whether a text stands whole on a button added before it: the button's
// caption, written on its face.
bool Caption_On_Button(const Placed& p, const Placed& q) {
  const Placed& first = p.order < q.order ? p : q;
  const Placed& second = p.order < q.order ? q : p;
  return first.item->kind == Item_Kind::Button && second.item->kind == Item_Kind::Text &&
         host::Inside(first.box, second.box);
}

// Whether a text is written again over the beginning of another text or
// label on its place (same start, base line and font): the chosen option's
// short name drawn over its label to set it off.
bool Written_Over_Itself(const Placed& p, const Placed& q) {
  const View_Area_Item& a = *p.item;
  const View_Area_Item& b = *q.item;
  if (a.kind != Item_Kind::Text && b.kind != Item_Kind::Text) return false;
  if (a.x1 != b.x1 || a.y1 != b.y1 || a.font != b.font) return false;
  const std::string& shorter = a.text.size() <= b.text.size() ? a.text : b.text;
  const std::string& longer = a.text.size() <= b.text.size() ? b.text : a.text;
  return !shorter.empty() && longer.compare(0, shorter.size(), shorter) == 0;
}

// Whether two marks stand on exactly one place: the layers of one mark in
// two colours (a ring round a disc).
bool Layers_Of_One_Mark(const Placed& p, const Placed& q) {
  return p.item->kind == Item_Kind::Mask && q.item->kind == Item_Kind::Mask && p.box.x1 == q.box.x1 &&
         p.box.y1 == q.box.y1 && p.box.x2 == q.box.x2 && p.box.y2 == q.box.y2;
}

// Whether a box or picture added after a line covers the place of an item
// whole: the line is hidden there (a dimension figure on a blank under it
// in the middle of its dimension line).
bool Covered_After(const std::vector<Placed>& placed, const Placed& line, const Layout_Box& place) {
  for (const Placed& g : placed)
    if (g.role == Role::Ground && g.order > line.order && host::Inside(g.box, place)) return true;
  return false;
}

// Whether the segment of a line item passes through the inside of a box
// (its border pixels left free: a rule may touch a frame).
bool Line_Through(const View_Area_Item& line, const Layout_Box& b) {
  const double x1 = b.x1 + 1, y1 = b.y1 + 1, x2 = b.x2 - 2, y2 = b.y2 - 2;
  if (x2 < x1 || y2 < y1) return false;
  double ax = line.x1, ay = line.y1, bx = line.x2, by = line.y2;
  return host::Clip_Line(ax, ay, bx, by, x1, y1, x2, y2);
}

// The text a field shows stands inside the field's frame: a number or text
// whose shown or inactive text is wider than its frame runs out of it.
void Check_Field_Texts(const Scrollable_View_Area& a, std::vector<std::string>& faults) {
  for (const auto& item : a.items) {
    const View_Area_Item& it = *item;
    if (it.kind != Item_Kind::Number_Field && it.kind != Item_Kind::Text_Field) continue;
    const Field_Look look = Look_Of_Field(it, it.Is_Active());
    const int w = Letters_Width(look.text, look.font);
    if (w < 0) continue;
    if (look.text_x > look.x1 && look.text_x + w < look.x2 - 1) continue;
    int top = 0, bottom = 0;
    Text_Line(look.font, it.y1, top, bottom);
    const Layout_Box text{look.text_x, top, look.text_x + w, bottom, {}};
    const Layout_Box frame{look.x1, it.y1 - 13, look.x2, it.y1 + 6, {}};
    faults.push_back(std::string(Kind_Name(it.kind)) + " „" + look.text + "“" + host::Where(text) +
                     " ist breiter als sein Rahmen" + host::Where(frame));
  }
}

// Two texts on one line whose writing stands less than this many pixels
// apart read as one ("Bewehrung= B500A"): between the letters of a word
// there are one or two, between words a blank cell of 6 to 10.
constexpr int kText_Gap = 4;

// A text's characters on its line: from its first to its last visible one.
struct Text_Run {
  const View_Area_Item* item;
  Layout_Box box;  // [first character, end of the last) x the text's line
};

bool Text_Run_Of(const View_Area_Item& it, Text_Run& run) {
  const bool labelled = it.kind == Item_Kind::Check_Box || it.kind == Item_Kind::Option;
  if (it.kind != Item_Kind::Text && it.kind != Item_Kind::Selectable_Text && !labelled) return false;
  const int w = Letters_Width(it.text, it.font);
  if (w < 0) return false;
  run.item = &it;
  run.box.x1 = it.x1 + Get_Font_Text_Width(it.text.substr(0, it.text.find_first_not_of(' ')).c_str(), it.font);
  run.box.x2 = it.x1 + w;
  Text_Line(it.font, it.y1, run.box.y1, run.box.y2);
  run.box.name = Name(it);
  return true;
}

// The commonest colour of the screen in [x1, x2) x [y1, y2): the ground
// that a text and the drawing beside it stand on.
int Ground_Colour(int x1, int y1, int x2, int y2) {
  std::vector<std::pair<int, int>> counts;  // colour, pixels
  for (int x = x1; x < x2; ++x)
    for (int y = y1; y < y2; ++y) {
      const int c = host::Frame_Pixel(x, y);
      auto at = std::find_if(counts.begin(), counts.end(), [c](const auto& e) { return e.first == c; });
      if (at == counts.end()) counts.emplace_back(c, 1);
      else ++at->second;
    }
  if (counts.empty()) return -1;
  const auto fewer = [](const auto& l, const auto& r) { return l.second < r.second; };
  return std::max_element(counts.begin(), counts.end(), fewer)->first;
}

// The first column from `from` towards `to` (step 1 or -1) that holds a
// pixel other than the ground in rows [y1, y2); -1 for none.
int Ink_Column(int from, int to, int step, int y1, int y2, int ground) {
  for (int x = from; x != to; x += step)
    for (int y = y1; y < y2; ++y)
      if (host::Frame_Pixel(x, y) != ground) return x;
  return -1;
}

// The last column of the strip [x1, x2) x [y1, y2) before a text whose
// first ink is at x2 that holds writing of a picture: ink other than the
// ground, without the lines that only pass by: a column inked from the
// strip's top to its bottom (a frame beside the text) and the ink of a row
// that runs on unbroken into column x2 (a rule above or below the text);
// -1 for none.
int Writing_Column(int x1, int y1, int x2, int y2, int ground) {
  const auto ink = [ground](int x, int y) { return host::Frame_Pixel(x, y) != ground; };
  std::vector<int> passing;  // per row: the first column of the ink that runs on into x2
  for (int y = y1; y < y2; ++y) {
    int from = x2 + 1;
    if (ink(x2, y))
      for (from = x2; from > x1 && ink(from - 1, y);) --from;
    passing.push_back(from);
  }
  for (int x = x2 - 1; x >= x1; --x) {
    bool frame = true, writing = false;
    for (int y = y1; y < y2; ++y) {
      frame = frame && ink(x, y);
      writing = writing || (ink(x, y) && x < passing[static_cast<std::size_t>(y - y1)]);
    }
    if (writing && !frame) return x;
  }
  return -1;
}

// Texts set so close after another text on their line that the two read as
// one: another text of the area on the same base line (their characters'
// cells less than three pixels apart; an index or exponent after its
// symbol stands on a base line of its own), or the writing of the picture
// the text stands on, seen in the pixels of the screen (ink within
// kText_Gap pixels before the text's first ink, on its line or as far above
// or below, rules and frames through that strip left out).
void Check_Text_Gaps(const Scrollable_View_Area& a, int X1, int Y1, int X2, int Y2,
                     std::vector<std::string>& faults) {
  std::vector<Text_Run> runs;
  std::vector<Layout_Box> pictures;
  std::vector<std::pair<const View_Area_Item*, Layout_Box>> drawn;  // items other than grounds
  for (const auto& item : a.items) {
    Text_Run run;
    if (Text_Run_Of(*item, run)) runs.push_back(run);
    Layout_Box b;
    if (!Item_Drawn_Box(*item, b.x1, b.y1, b.x2, b.y2)) continue;
    if (item->kind == Item_Kind::Picture && item->parameter != 1) {
      b.name = item->text;
      pictures.push_back(b);
    } else if (item->kind != Item_Kind::Box) {
      drawn.emplace_back(item.get(), b);
    }
  }
  for (const Text_Run& r : runs) {
    if (r.item->kind == Item_Kind::Check_Box || r.item->kind == Item_Kind::Option) continue;  // a mark before it
    bool named = false;
    for (const Text_Run& before : runs) {
      // On one base line; a text a little lower or higher is an index or
      // exponent of the symbol before it.
      if (before.item == r.item || before.box.x1 >= r.box.x1 || std::abs(before.item->y1 - r.item->y1) > 1) continue;
      const int gap = r.box.x1 - before.box.x2;
      if (gap < 0 || gap >= kText_Gap - 1) continue;
      faults.push_back(r.box.name + host::Where(r.box) + " steht " + std::to_string(gap) + " px nach " +
                       before.box.name + host::Where(before.box) + " und liest sich als dessen Fortsetzung");
      named = true;
      break;
    }
    if (named) continue;
    // The writing of a picture under the text, where the text stands whole
    // in the view with room before it.
    const int dx = X1 - a.scroll_x, dy = Y1 - a.scroll_y;
    const int top = r.box.y1 - kText_Gap, bottom = r.box.y2 + kText_Gap;
    const Layout_Box near{r.box.x1 - 2 * kText_Gap, top, r.box.x1, bottom, {}};
    if (near.x1 + dx < X1 || r.box.x2 + dx > X2 + 1 || top + dy < Y1 || bottom + dy > Y2 + 1) continue;
    const auto on = std::find_if(pictures.begin(), pictures.end(),
                                 [&](const Layout_Box& p) { return host::Inside(p, near); });
    if (on == pictures.end()) continue;
    // What an item draws there is the business of the rules above.
    if (std::any_of(drawn.begin(), drawn.end(),
                    [&](const auto& d) { return d.first != r.item && host::Boxes_Overlap(d.second, near); }))
      continue;
    const int ground = Ground_Colour(near.x1 + dx, top + dy, r.box.x2 + dx, bottom + dy);
    const int first = Ink_Column(r.box.x1 + dx, r.box.x2 + dx, 1, r.box.y1 + dy, r.box.y2 + dy, ground);
    if (first < 0) continue;
    const int before = Writing_Column(first - kText_Gap, top + dy, first, bottom + dy, ground);
    if (before < 0) continue;
    faults.push_back(r.box.name + host::Where(r.box) + " steht " + std::to_string(first - before - 1) +
                     " px nach der Schrift des Bildes „" + on->name + "“ und liest sich als deren Fortsetzung");
  }
}

// A text whose letters end less than this many pixels before the dotted
// frame of a field or choice on its line (or begin as close after one)
// touches it, as a text that close after another reads as its end
// (kText_Gap): "Achsabstand der Bretter" 2 pixels before its field's
// frame, "mm" 1 pixel before the field of l_St, the index "k" of "w" 2
// pixels before the field of the crack width. Before the mark of a check
// box or option a text needs a blank cell (7 pixels in the normal font):
// closer, the label of one check box runs into the next ("innen/außen
// gleich" 4 pixels before the mark of "oben/unten gleich", past the band
// of its column).
constexpr int kField_Gap = kText_Gap - 1;
constexpr int kMark_Gap = 7;

// Where a field, a choice or a mark stands for the touching rule, and what
// it is named.
bool Touch_Box_Of(const View_Area_Item& it, Layout_Box& b) {
  switch (it.kind) {
    case Item_Kind::Number_Field:
    case Item_Kind::Text_Field:
    case Item_Kind::Choice:
      if (!Item_Drawn_Box(it, b.x1, b.y1, b.x2, b.y2)) return false;
      break;
    case Item_Kind::Check_Box:
    case Item_Kind::Option:
      Mark_Box(it, b.x1, b.y1, b.x2, b.y2);
      break;
    default:
      return false;
  }
  b.name = Name(it);
  return true;
}

// Texts that touch a field, a choice or a mark on their line (kField_Gap,
// kMark_Gap), and texts that end in "=" with nothing after them on their
// line: an equation whose other side is missing ("B500A =" beside the
// choice of the steel grade, where "= B500A" was meant).
void Check_Text_Touching(const Scrollable_View_Area& a, std::vector<std::string>& faults) {
  std::vector<Text_Run> runs;
  std::vector<std::pair<const View_Area_Item*, Layout_Box>> frames;
  std::vector<std::pair<const View_Area_Item*, Layout_Box>> drawn;  // every item but bands
  for (const auto& item : a.items) {
    Text_Run run;
    if (Text_Run_Of(*item, run)) runs.push_back(run);
    Layout_Box b;
    if (Touch_Box_Of(*item, b)) frames.emplace_back(item.get(), b);
    Layout_Box d;
    if (item->kind != Item_Kind::Box && Item_Drawn_Box(*item, d.x1, d.y1, d.x2, d.y2))
      drawn.emplace_back(item.get(), d);
  }
  const auto same_line = [](const Layout_Box& text, const Layout_Box& other) {
    const int shared = std::min(text.y2, other.y2) - std::max(text.y1, other.y1);
    return 2 * shared >= text.y2 - text.y1;
  };
  for (const Text_Run& r : runs) {
    for (const auto& [item, f] : frames) {
      if (item == r.item || !same_line(r.box, f)) continue;
      int gap = -1;
      const char* side = nullptr;
      if (r.box.x2 <= f.x1) gap = f.x1 - r.box.x2, side = " vor ";
      else if (f.x2 <= r.box.x1) gap = r.box.x1 - f.x2, side = " nach ";
      const bool mark = item->kind == Item_Kind::Check_Box || item->kind == Item_Kind::Option;
      if (side == nullptr || gap >= (mark ? kMark_Gap : kField_Gap)) continue;
      faults.push_back(r.box.name + host::Where(r.box) + " steht " + std::to_string(gap) + " px" + side + f.name +
                       host::Where(f) + ", zu nah daran");
    }
    const std::string& t = r.item->text;
    const std::size_t last = t.find_last_not_of(' ');
    if (last == std::string::npos || t[last] != '=') continue;
    // Something after it on its line (a value, a field, a choice), or the
    // area's own drawing there (a caller-drawn item: the values of a
    // table's column).
    const bool followed = std::any_of(drawn.begin(), drawn.end(), [&](const auto& d) {
      return d.first != r.item && same_line(r.box, d.second) && d.second.x2 > r.box.x2;
    });
    if (!followed)
      faults.push_back(r.box.name + host::Where(r.box) + " endet mit „=“, und nichts steht dahinter");
  }
}

void Check_Area(void* user, int X1, int Y1, int X2, int Y2, std::vector<Layout_Box>& boxes,
                std::vector<std::string>& faults) {
  const auto* a = static_cast<const Scrollable_View_Area*>(user);
  if (a == nullptr || a->activity != 1) return;
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < a->items.size(); ++i) {
    const View_Area_Item& it = *a->items[i];
    const Role role = Item_Role(it);
    Layout_Box b;
    if (role == Role::None || !Item_Drawn_Box(it, b.x1, b.y1, b.x2, b.y2)) continue;
    b.name = Name(it);
    const bool labelled = (it.kind == Item_Kind::Check_Box || it.kind == Item_Kind::Option) && !it.text.empty();
    if (it.kind != Item_Kind::Text && !labelled) {
      placed.push_back({&it, i, role, b, b});
      continue;
    }
    // A text stands where its words stand: a page may leave blanks in a
    // label for the fields that go between its words ("b/h      /"), and
    // so in the label of a check box or option, which stands beside its
    // mark ("σ/σ        0.5" with the index and the sign in the blanks).
    Layout_Box line = b;  // where the text's whole line stands
    int extra = 0;        // pixels the text reaches beyond its characters
    if (labelled) {
      Layout_Box mark = b;
      Mark_Box(it, mark.x1, mark.y1, mark.x2, mark.y2);
      placed.push_back({&it, i, role, mark, b});
      line.x1 = it.x1;
      Text_Line(it.font, it.y1, line.y1, line.y2);
      extra = it.x2 == 1 ? 1 : 0;
    } else {
      extra = b.x2 - b.x1 - Get_Font_Text_Width(it.text.c_str(), it.font);
    }
    const std::string& t = it.text;
    for (std::size_t k = 0; k < t.size();) {
      if (t[k] == ' ') {
        ++k;
        continue;
      }
      const std::size_t end = std::min(t.find(' ', k), t.size());
      Layout_Box w = line;
      w.x1 = line.x1 + Get_Font_Text_Width(t.substr(0, k).c_str(), it.font);
      w.x2 = line.x1 + Get_Font_Text_Width(t.substr(0, end).c_str(), it.font) + extra;
      placed.push_back({&it, i, role, w, labelled ? b : w});
      k = end;
    }
  }
  // The room the items have: the view, or the content where a slider
  // reaches it.
  const int view_w = X2 - X1 + 1, view_h = Y2 - Y1 + 1;
  const int room_w = a->horizontal_slider != 0 ? std::max(view_w, a->content_width) : view_w;
  const int room_h = a->vertical_slider != 0 ? std::max(view_h, a->content_height) : view_h;
  const std::string in_area = " der Fläche";
  // A text stands in the list once a word; each fault is named once an
  // item (the first word that shows it): the items named outside the room,
  std::set<const View_Area_Item*> outside;
  for (const Placed& p : placed) {
    if (outside.count(p.item) != 0) continue;
    // A band or a rule may run to the edge and be cut there; a picture kept
    // at its screen place does not scroll.
    if (p.item->kind == Item_Kind::Box || p.item->kind == Item_Kind::Line) continue;
    if (p.item->kind == Item_Kind::Picture && p.item->parameter == 1) continue;
    const Layout_Box& b = p.box;
    std::string side;
    if (b.x1 < 0) side = "links";
    else if (b.x2 > room_w) side = "rechts";
    else if (b.y1 < 0) side = "oben";
    else if (b.y2 > room_h) side = "unten";
    if (side.empty()) continue;  // another word of the text may stand outside
    outside.insert(p.item);
    faults.push_back(Shown(p) + " ragt " + side + " aus" + in_area + host::Where({0, 0, room_w, room_h, {}}));
  }
  // and the pairs named against each other.
  std::set<std::pair<const View_Area_Item*, const View_Area_Item*>> named;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const Placed& q = placed[j];
      if (p.item == q.item || !host::Boxes_Overlap(p.box, q.box)) continue;
      const Placed* fore = p.role == Role::Foreground ? &p : q.role == Role::Foreground ? &q : nullptr;
      const Placed* other = fore == &p ? &q : &p;
      if (fore == nullptr) continue;  // grounds and lines among themselves
      if (named.count({p.item, q.item}) != 0) continue;
      const std::size_t before = faults.size();
      // An item lies whole on a band or picture: a word of a text, the
      // whole of any other item (the label of a check box with its mark).
      if (other->role == Role::Foreground) {
        if (!Caption_On_Button(p, q) && !Layers_Of_One_Mark(p, q) && !Written_Over_Itself(p, q))
          faults.push_back(Shown(q) + " liegt über " + Shown(p));
      } else if (other->role == Role::Line) {
        if (Line_Through(*other->item, fore->box) && !Covered_After(placed, *other, fore->box))
          faults.push_back(Shown(*other) + " läuft durch " + Shown(*fore));
      } else if (other->order > fore->order) {
        faults.push_back(Shown(*other) + " verdeckt " + Shown(*fore));
      } else if (!host::Inside(other->box, fore->shown)) {
        faults.push_back(Shown(*fore) + " liegt halb auf " + Shown(*other));
      }
      if (faults.size() > before) named.insert({p.item, q.item});
    }
  }
  Check_Field_Texts(*a, faults);
  Check_Text_Gaps(*a, X1, Y1, X2, Y2, faults);
  Check_Text_Touching(*a, faults);
  // What the sheet holds against its other elements: the foreground items
  // on the screen, clipped to the view, at the offsets the host scrolled
  // the area to (its slider, the wheel).
  int scroll_x = a->scroll_x, scroll_y = a->scroll_y;
  Inquire_Scrollable_Area_PS_(a->host_area, &scroll_x, &scroll_y);
  for (const Placed& p : placed) {
    if (p.role != Role::Foreground) continue;
    Layout_Box s{X1 + p.box.x1 - scroll_x, Y1 + p.box.y1 - scroll_y, X1 + p.box.x2 - scroll_x,
                 Y1 + p.box.y2 - scroll_y, p.box.name};
    s.x1 = std::max(s.x1, X1), s.y1 = std::max(s.y1, Y1);
    s.x2 = std::min(s.x2, X2 + 1), s.y2 = std::min(s.y2, Y2 + 1);
    if (s.x1 < s.x2 && s.y1 < s.y2) boxes.push_back(s);
  }
}

}  // namespace

void Register_View_Area_Layout_Check() { host::Set_Area_Layout_Check(Draw_Scrollable_Area, Check_Area); }

}  // namespace kuvo
