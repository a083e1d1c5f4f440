// The context menus of the plan editor.
//
// A menu is a frameless host sheet 194 pixels wide: a title band, then one
// row of 26 pixels per entry with its icon (cell i of the menu's icon strip
// for entry i), the entry text and the shortcut label at the right. The menu
// follows the mouse itself: the active row under the pointer is highlighted
// and is the chosen row; a left press inside the sheet ends the menu with the
// chosen row's key code (0 when none is chosen), a press outside ends it with
// 0, and the menu returns only after the button has been released. Each row
// also carries an escape area named by its text, so that an event script can
// click an entry by its text like a person would.
#include "shell/planmenus.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "host/velkwin.h"

namespace kuvo {

namespace {

struct Menu_Entry {
  const char* text;
  const char* shortcut;
  int key;          // the answer: key code of the shortcut
  bool walls_only;  // inactive for a column
};

struct RGB {
  int r, g, b;
};

struct Menu_Style {
  const char* strip;  // icon strip, 26-pixel cells
  int height;         // pixels
  RGB background, frame, highlight;
};

constexpr RGB kTitleText{255, 255, 255};
constexpr RGB kText{0, 0, 0};
constexpr RGB kInactive{128, 128, 128};
constexpr RGB kIconKey{192, 192, 192};  // transparent colour of the icon strips
constexpr int kBottom = 4;              // pixels below the last row
constexpr int kRowInset = 4;            // rows begin this far inside the sheet
constexpr int kIconX = 6;
constexpr int kTextX = 38;
constexpr int kShortcutRight = 8;
constexpr int kF1 = 315;  // key code of F1
const char* const kWallsOnly = "(nur für Wände)";

constexpr Menu_Style kObjektStyle{"IndivFuncs.bmp", 309, {212, 208, 200}, {111, 103, 87}, {236, 235, 232}};
constexpr Menu_Style kGroupStyle{"GroupFuncs.bmp", 231, {202, 216, 197}, {92, 122, 82}, {232, 238, 230}};
constexpr Menu_Style kUniteStyle{"UniteFuncs.bmp", 73, {212, 208, 200}, {111, 103, 87}, {236, 235, 232}};

const Menu_Entry kObjektEntries[] = {
    {"duplizieren", "[^D]", 4, false},   {"kopieren", "[^C]", 3, false},
    {"ausschneiden", "[^X]", 24, false}, {"neue Länge", "[^L]", 12, true},
    {"unterteilen", "[^S]", 19, true},   {"verschieben", "[^M]", 13, false},
    {"verdrehen", "[^R]", 18, true},     {"Eigenschaften", "[^E]", 5, false},
    {"abwählen", "[^O]", 15, false},     {"löschen", "[Entf]", 339, false}};

const Menu_Entry kGroupEntries[] = {
    {"duplizieren", "[^D]", 4, false},   {"kopieren", "[^C]", 3, false},
    {"ausschneiden", "[^X]", 24, false}, {"Eigenschaften", "[^E]", 5, false},
    {"auflösen", "[^U]", 21, false},     {"abwählen", "[^O]", 15, false},
    {"löschen", "[Entf]", 339, false}};

const Menu_Entry kUniteEntries[] = {{"vereinigen", "", 11, false}};

int Colour(RGB c) { return Nearest_RGB_Color_(c.r, c.g, c.b); }

int Text_Length(const char* s) { return static_cast<int>(std::strlen(s)); }

class Plan_Menu {
 public:
  Plan_Menu(const std::string& title, const Menu_Entry* entries, int count, bool column,
            const Menu_Style& style)
      : title_(title), entries_(entries), count_(count), column_(column), style_(style) {
    frame_ = Place_Plan_Menu(_M_XPOS, _M_YPOS, style.height);
    top_ = frame_.y1 + style.height - kBottom - count * PLAN_MENU_ROW;
  }

  int Run() {
    Activate_Call_Allways_Function_(0);
    int vx1, vy1, vx2, vy2;
    pxQVwp_(&vx1, &vy1, &vx2, &vy2);
    pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
    pxSBop_(0);
    Set_NoFrameFlag_to_Next_PropSheet_();
    Define_Prop_Sheet_(frame_.x1, frame_.y1, frame_.x2, frame_.y2, 1, 0, title_.c_str(), 0, 1);
    for (int i = 0; i < count_; ++i) {
      const int id = Add_Escape_Area_to_PS_(frame_.x1 + kRowInset, Row_Top(i),
                                            frame_.x2 - kRowInset, Row_Top(i) + PLAN_MENU_ROW - 1,
                                            i + 1);
      Set_Comment_PS_(id, entries_[i].text);
    }
    Activate_Prop_Sheet_();
    Draw();
    const int answer = Wait_for_Choice();
    Undefine_Prop_Sheet_();
    pxView_(vx1, vy1, vx2, vy2);
    Activate_Call_Allways_Function_(1);
    return answer;
  }

 private:
  int Row_Top(int i) const { return top_ + i * PLAN_MENU_ROW; }

  bool Active(int i) const { return !(column_ && entries_[i].walls_only); }

  bool Inside_Sheet(int x, int y) const {
    return x >= frame_.x1 && x <= frame_.x2 && y >= frame_.y1 && y <= frame_.y2;
  }

  // The row under (x, y), or -1.
  int Row_At(int x, int y) const {
    if (x < frame_.x1 + kRowInset || x > frame_.x2 - kRowInset || y < top_) return -1;
    const int i = (y - top_) / PLAN_MENU_ROW;
    return i < count_ ? i : -1;
  }

  void Draw() {
    const int x1 = frame_.x1, y1 = frame_.y1, x2 = frame_.x2, y2 = frame_.y2;
    pxFgc_(Colour(style_.background));
    pxRect_(x1, y1, x2, y2);
    pxFgc_(Colour(style_.frame));
    // Outer edge, title band and the inner frame around the rows.
    pxLine_(x1, y1, x2, y1);
    pxLine_(x2, y1, x2, y2);
    pxLine_(x2, y2, x1, y2);
    pxLine_(x1, y2, x1, y1);
    const int band_bottom = top_ - 6;
    pxRect_(x1 + 3, y1 + 3, x2 - 3, band_bottom);
    pxLine_(x1 + 3, top_ - 2, x2 - 3, top_ - 2);
    pxLine_(x2 - 3, top_ - 2, x2 - 3, y2 - 2);
    pxLine_(x2 - 3, y2 - 2, x1 + 3, y2 - 2);
    pxLine_(x1 + 3, y2 - 2, x1 + 3, top_ - 2);
    // Title in the medium font (15 pixels high, base line 12), centred in
    // the band's height.
    Pop_RFont_(0x1003);
    pxFgc_(Colour(kTitleText));
    const int middle = (y1 + 3 + band_bottom) / 2;
    pxText_(x1 + 10, middle - 7 + 12, title_.c_str(), -1);
    Push_RFont_();
    for (int i = 0; i < count_; ++i) Draw_Row(i, false);
  }

  void Draw_Row(int i, bool lit) {
    const int x1 = frame_.x1 + kRowInset, x2 = frame_.x2 - kRowInset;
    const int y = Row_Top(i), y2 = y + PLAN_MENU_ROW - 1;
    pxFgc_(Colour(lit ? style_.highlight : style_.background));
    pxRect_(x1, y, x2, y2);
    if (lit) {
      pxFgc_(Colour(style_.frame));
      pxLine_(x1, y, x2, y);
      pxLine_(x2, y, x2, y2);
      pxLine_(x2, y2, x1, y2);
      pxLine_(x1, y2, x1, y);
    }
    const int cell = i * PLAN_MENU_ROW;
    pxDrawPartialTransparentDIB_(style_.strip, cell, 0, cell + PLAN_MENU_ROW - 1, PLAN_MENU_ROW - 1,
                                 frame_.x1 + kIconX, y, frame_.x1 + kIconX + PLAN_MENU_ROW - 1, y2,
                                 0, 0, kIconKey.r, kIconKey.g, kIconKey.b);
    const Menu_Entry& e = entries_[i];
    // Font 0x1000: 14 pixels high, base line 11; the text stands in the
    // middle of the row, an inactive entry's note in the small font below it.
    Pop_RFont_(0x1000);
    pxFgc_(Colour(Active(i) ? kText : kInactive));
    if (Active(i)) {
      pxText_(frame_.x1 + kTextX, y + 17, e.text, -1);
    } else {
      pxText_(frame_.x1 + kTextX, y + 12, e.text, -1);
      Set_RFont_(0x1001);
      pxText_(frame_.x1 + kTextX, y + 23, kWallsOnly, -1);
      Set_RFont_(0x1000);
    }
    const int w = pxQTxX_(e.shortcut, Text_Length(e.shortcut));
    if (w > 0) pxText_(frame_.x2 - kShortcutRight - w, y + 17, e.shortcut, -1);
    Push_RFont_();
  }

  // Takes mouse events until the button (left or right) is up; a key typed
  // meanwhile ends the wait and stays for the plan editor.
  static void Wait_for_Release(JZTMessage& m, bool left) {
    while ((left ? m.left : m.right) != 0)
      if ((GetJZTMessage_(0xFFFF, &m) & 0x10000) != 0) break;
  }

  // Follows the pointer; the highlighted row is the chosen row.
  void Track(int x, int y) {
    int want = Row_At(x, y);
    if (want >= 0 && !Active(want)) want = -1;
    if (want == lit_) return;
    if (lit_ >= 0) Draw_Row(lit_, false);
    if (want >= 0) Draw_Row(want, true);
    lit_ = want;
    pxFlsh_();
  }

  int Wait_for_Choice() {
    JZTMessage m;
    InitJZTMessage_(&m);
    Track(_M_XPOS, _M_YPOS);
    for (;;) {
      const int kind = GetJZTMessage_(0xFFFF, &m);
      if ((kind & 0x10000) != 0) {
        // Esc closes the menu without a choice, Enter chooses the entry
        // under the pointer (without one it closes the menu as Esc does);
        // F1 names the guide's section on the plan, which lists the menus'
        // entries, and the menu stays open; other keys are dropped.
        const int key = getkey_();
        if (key == 27) return 0;
        if (key == 13) return lit_ >= 0 ? entries_[lit_].key : 0;
        if (key == kF1) Helpview_("SCHEIBEN");
        continue;
      }
      Track(m.x, m.y);
      if ((kind & 0x20) != 0 && m.left != 0) {
        const int answer = Inside_Sheet(m.x, m.y) && lit_ >= 0 ? entries_[lit_].key : 0;
        Wait_for_Release(m, true);
        return answer;
      }
      if ((kind & 0x8) != 0 && m.right != 0 && !Inside_Sheet(m.x, m.y)) {
        Wait_for_Release(m, false);
        return 0;
      }
    }
  }

  std::string title_;
  const Menu_Entry* entries_;
  int count_;
  bool column_;
  Menu_Style style_;
  Plan_Menu_Frame frame_{};
  int top_ = 0;
  int lit_ = -1;
};

std::string Title(const char* format, int a) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a);
  return buffer;
}

}  // namespace

Plan_Menu_Frame Place_Plan_Menu(int mouse_x, int mouse_y, int height) {
  const int cx = mouse_x + PLAN_MENU_OFFSET, cy = mouse_y + PLAN_MENU_OFFSET;
  Plan_Menu_Frame f;
  f.x1 = cx - PLAN_MENU_WIDTH / 2;
  f.y1 = cy - height / 2;
  f.x2 = f.x1 + PLAN_MENU_WIDTH - 1;
  f.y2 = f.y1 + height - 1;
  Check_Prop_Sheet_Frames_(&f.x1, &f.y1, &f.x2, &f.y2);
  return f;
}

int Show_Objekt_Menu(int number, int column_flag) {
  const bool column = column_flag != 0;
  Plan_Menu menu(Title(column ? "Stütze %d" : "Wand %d", number), kObjektEntries,
                 static_cast<int>(std::size(kObjektEntries)), column, kObjektStyle);
  return menu.Run();
}

int Show_Group_Menu(int group) {
  Plan_Menu menu(Title("Gruppe %d", group), kGroupEntries,
                 static_cast<int>(std::size(kGroupEntries)), false, kGroupStyle);
  return menu.Run();
}

int Show_Unite_Menu() {
  Plan_Menu menu("2 Wände", kUniteEntries, static_cast<int>(std::size(kUniteEntries)), false,
                 kUniteStyle);
  return menu.Run();
}

}  // namespace kuvo
