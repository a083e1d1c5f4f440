// Messages, questions and wait boxes: written to the transcript (its blocks
// are described in host/transcript.cpp) and drawn into the frame buffer like
// any dialog.
#include "host/messages.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/fonts.h"
#include "host/frame.h"
#include "host/raster.h"
#include "host/sheet_drawing.h"
#include "host/transcript.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

// The message being built (Init_Message_ ... Fill_Message_) and the wait
// box on the screen.
struct Message_State {
  std::string title;
  std::vector<std::string> lines;
  int x = -1, y = -1;
  int font = 0x1000;
  int symbol = 0;
  // The wait box on the screen.
  bool wait_shown = false;
  int wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
};

Message_State& M() {
  // Process state: one message box at a time.
  static Message_State state;
  return state;
}

// The box of the current message: centred on the screen unless a position
// was set; wide enough for the title and every line.
void Box_Rect(int& x1, int& y1, int& x2, int& y2, bool buttons) {
  auto& m = M();
  Pop_RFont_(m.font);
  int w = Text_Width(m.title) + 40;
  for (const auto& l : m.lines) w = std::max(w, Text_Width(l) + 30);
  w = std::max(w, 220);
  const int h = 24 + static_cast<int>(m.lines.size()) * _RFONT_HEIGHT + (buttons ? 50 : 16);
  Push_RFont_();
  if (m.x >= 0 && m.y >= 0) {
    x1 = m.x;
    y1 = m.y;
  } else {
    x1 = (_NPIXEL_X - w) / 2;
    y1 = (_NPIXEL_Y - h) / 2;
  }
  x2 = x1 + w - 1;
  y2 = y1 + h - 1;
}

// The buttons of a box: 70 x 25 pixels side by side, 20 apart, centred at
// the bottom.
struct Button_Rect {
  int x1, y1, x2, y2;
};

std::vector<Button_Rect> Button_Rects(int x1, int x2, int y2, std::size_t count) {
  const int bw = 70, gap = 20;
  const int n = static_cast<int>(count);
  const int total = n * bw + (n - 1) * gap;
  std::vector<Button_Rect> rects;
  int bx = (x1 + x2 - total) / 2;
  for (int i = 0; i < n; ++i) {
    rects.push_back({bx, y2 - 36, bx + bw, y2 - 12});
    bx += bw + gap;
  }
  return rects;
}

// focus: the button that Enter chooses gets a dark frame (-1: none, as in
// a scripted run, which answers without buttons).
void Draw_Box(int x1, int y1, int x2, int y2, const std::vector<std::string>& buttons,
              int focus = -1) {
  auto& m = M();
  int vx1, vy1, vx2, vy2;
  pxQVwp_(&vx1, &vy1, &vx2, &vy2);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  const int old_bop = 0;
  pxSBop_(0);
  const int fg = Foreground();
  Draw_Prop_Sheet_Box_(x1, y1, x2, y2);
  pxFgc_(Nearest_RGB_Color_(0, 0, 128));
  pxRect_(x1 + 2, y1 + 2, x2 - 2, y1 + 19);
  Pop_RFont_(m.font);
  pxFgc_(_WHITE_CI);
  pxText_(x1 + 8, y1 + 15, m.title.c_str(), -1);
  pxFgc_(_BLACK_CI);
  int line_y = y1 + 24 + _RFONT_HEIGHT - 3;
  for (const auto& l : m.lines) {
    pxText_(x1 + 15, line_y, l.c_str(), -1);
    line_y += _RFONT_HEIGHT;
  }
  const auto rects = Button_Rects(x1, x2, y2, buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Button_Rect& b = rects[i];
    Draw_Funny_Area_to_PS_(1, b.x1, b.y1, b.x2, b.y2, 0);
    pxFgc_(_BLACK_CI);
    pxBTxt_(b.x1, y2 - 19, b.x2 - b.x1, buttons[i].c_str(), -1, 0x4);
    if (static_cast<int>(i) == focus) {
      pxLine_(b.x1 - 2, b.y1 - 2, b.x2 + 2, b.y1 - 2);
      pxLine_(b.x1 - 2, b.y2 + 2, b.x2 + 2, b.y2 + 2);
      pxLine_(b.x1 - 2, b.y1 - 2, b.x1 - 2, b.y2 + 2);
      pxLine_(b.x2 + 2, b.y1 - 2, b.x2 + 2, b.y2 + 2);
    }
  }
  Push_RFont_();
  pxFgc_(fg);
  pxSBop_(old_bop);
  pxView_(vx1, vy1, vx2, vy2);
}

// In a window the user answers a box: a button pressed and released with
// the left mouse button, Enter or Space for the framed button, Tab and the
// arrow keys move the frame, a button's initial letter (j, n, o) chooses it,
// Esc and the window's close button choose the cancel button. Answers the
// index of the button.
int Answer_Box(int x1, int y1, int x2, int y2, const std::vector<std::string>& buttons, int cancel,
               const std::string& where) {
  const auto rects = Button_Rects(x1, x2, y2, buttons.size());
  const int n = static_cast<int>(buttons.size());
  const auto button_at = [&](int x, int y) {
    for (int i = 0; i < n; ++i)
      if (x >= rects[i].x1 && x <= rects[i].x2 && y >= rects[i].y1 && y <= rects[i].y2) return i;
    return -1;
  };
  int focus = 0, drawn = -1, pressed = -1;
  for (;;) {
    if (focus != drawn) {
      Draw_Box(x1, y1, x2, y2, buttons, focus);
      drawn = focus;
    }
    Host_Event& e = Wait_Input(where);
    switch (e.kind) {
      case Event_Kind::Close:
        Pop_Input();
        return cancel;
      case Event_Kind::Resize:
        Handle_Frame_Event(e);
        drawn = -1;
        continue;
      case Event_Kind::Answer: {
        const int yes = e.a;
        Pop_Input();
        return n > 1 && !yes ? cancel : 0;
      }
      case Event_Kind::Key:
      case Event_Kind::Type: {
        int key = e.a;
        if (e.kind == Event_Kind::Type) {
          key = Take_Typed_Char(e, true);
          if (static_cast<std::size_t>(e.b) >= e.text.size()) Pop_Input();
        } else {
          Pop_Input();
        }
        if (key == 13 || key == 32) return focus;
        if (key == 27) return cancel;
        if (key == 9 || key == 333) focus = (focus + 1) % n;
        if (key == 331) focus = (focus + n - 1) % n;
        if (key > 0 && key < 128 && std::isalpha(key))
          for (int i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(buttons[i][0])) == std::tolower(key))
              return i;
        continue;
      }
      default:
        break;
    }
    if (!Is_Mouse_Event(e)) {  // nothing a box takes
      Pop_Input();
      continue;
    }
    const Event_Kind kind = e.kind;
    Apply_Mouse_Event(e);
    Pop_Input();
    if (kind == Event_Kind::Mouse_Down) pressed = button_at(_M_XPOS, _M_YPOS);
    if (kind == Event_Kind::Mouse_Up) {
      if (pressed >= 0 && button_at(_M_XPOS, _M_YPOS) == pressed) return pressed;
      pressed = -1;
    }
  }
}

void Split_Lines(const std::string& text, std::vector<std::string>& out) {
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!part.empty() || nl != std::string::npos) out.push_back(part);
    if (nl == std::string::npos) break;
    start = nl + 1;
    if (start >= text.size()) break;
  }
}

}  // namespace

void Reset_Messages() {
  auto& m = M();
  m.title.clear();
  m.lines.clear();
  m.x = m.y = -1;
  m.font = 0x1000;
  m.symbol = 0;
  Forget_Seen_Messages();
  m.wait_shown = false;
}

}  // namespace kuvo::host

using kuvo::host::M;

void Init_Message_() {
  auto& m = M();
  m.title.clear();
  m.lines.clear();
  m.x = m.y = -1;
  m.font = 0x1000;
  m.symbol = 0;
}

void Set_Message_Title_(const char* title) { M().title = title ? title : ""; }
void Fill_Message_(const char* line) { M().lines.emplace_back(line ? line : ""); }
void Set_Message_Symbol_(int symbol, int, int, int) { M().symbol = symbol; }
void Set_Message_Font_(int font, int) { M().font = font; }

void Set_Message_Position_(int x, int y) {
  M().x = x;
  M().y = y;
}

// A modal message: shown, acknowledged with its OK button at once (the
// script needs no line for it) and removed again.
int Draw_Message_() {
  auto& m = M();
  kuvo::host::Transcript_Block("MESSAGE", m.title, m.lines, "");
  int x1, y1, x2, y2;
  kuvo::host::Box_Rect(x1, y1, x2, y2, true);
  Save_Screen_Rectangle_(x1, y1, x2, y2);
  kuvo::host::Draw_Box(x1, y1, x2, y2, {"OK"});
  if (kuvo::host::Interactive_Input())
    kuvo::host::Answer_Box(x1, y1, x2, y2, {"OK"}, 0, "Draw_Message_ (\"" + m.title + "\")");
  Restore_Screen_Rectangle_(x1, y1, x2, y2);
  return 1;
}

// A yes/no question: the answer is the next event of the script ("answer
// yes" or "answer no"); without it the run ends (exit code 3).
int Answer_is_Yes_(int, int) {
  auto& m = M();
  int x1, y1, x2, y2;
  kuvo::host::Box_Rect(x1, y1, x2, y2, true);
  Save_Screen_Rectangle_(x1, y1, x2, y2);
  kuvo::host::Draw_Box(x1, y1, x2, y2, {"Ja", "Nein"});
  std::string where = "Answer_is_Yes_ (\"" + m.title + "\"";
  for (const auto& l : m.lines) where += " / " + l;
  where += ")";
  if (kuvo::host::Interactive_Input()) {
    const int yes = kuvo::host::Answer_Box(x1, y1, x2, y2, {"Ja", "Nein"}, 1, where) == 0;
    kuvo::host::Transcript_Block("QUESTION", m.title, m.lines, yes ? "ja" : "nein");
    Restore_Screen_Rectangle_(x1, y1, x2, y2);
    return yes ? 1 : 0;
  }
  kuvo::host::Host_Event* e = kuvo::host::Peek_Input(true);
  if (!e || e->kind != kuvo::host::Event_Kind::Answer) {
    kuvo::host::Transcript_Block("QUESTION", m.title, m.lines, "-");
    kuvo::host::Input().Exhausted(where + (e ? " (Zeile " + std::to_string(e->line) +
                                                   " ist keine Antwort)"
                                             : ""));
  }
  const int yes = e->a;
  kuvo::host::Pop_Input();
  kuvo::host::Transcript_Block("QUESTION", m.title, m.lines, yes ? "ja" : "nein");
  Restore_Screen_Rectangle_(x1, y1, x2, y2);
  return yes;
}

void Show_Message_() {
  auto& m = M();
  if (m.wait_shown) Quit_Message_();
  kuvo::host::Transcript_Block("WAIT", m.title, m.lines, "");
  kuvo::host::Box_Rect(m.wx1, m.wy1, m.wx2, m.wy2, false);
  Save_Screen_Rectangle_(m.wx1, m.wy1, m.wx2, m.wy2);
  kuvo::host::Draw_Box(m.wx1, m.wy1, m.wx2, m.wy2, {});
  m.wait_shown = true;
  kuvo::host::Present_Frame();  // shown while the program works on
}

void Quit_Message_() {
  auto& m = M();
  if (!m.wait_shown) return;
  Restore_Screen_Rectangle_(m.wx1, m.wy1, m.wx2, m.wy2);
  m.wait_shown = false;
  kuvo::host::Present_Frame();
}

void PrintMessage_(const char* text) {
  std::vector<std::string> lines;
  kuvo::host::Split_Lines(text ? text : "", lines);
  kuvo::host::Transcript_Block("PRINT", "", lines, "");
  auto& m = M();
  const std::string title = m.title;
  const auto old_lines = m.lines;
  const int ox = m.x, oy = m.y;
  m.title = "Meldung";
  m.lines = lines;
  m.x = m.y = -1;
  int x1, y1, x2, y2;
  kuvo::host::Box_Rect(x1, y1, x2, y2, true);
  Save_Screen_Rectangle_(x1, y1, x2, y2);
  kuvo::host::Draw_Box(x1, y1, x2, y2, {"OK"});
  if (kuvo::host::Interactive_Input())
    kuvo::host::Answer_Box(x1, y1, x2, y2, {"OK"}, 0, "PrintMessage_");
  Restore_Screen_Rectangle_(x1, y1, x2, y2);
  m.title = title;
  m.lines = old_lines;
  m.x = ox;
  m.y = oy;
}

void kuvo::host::Message_Line(const char* title, const std::string& line) { Message_Lines(title, {line}); }

void kuvo::host::Message_Lines(const char* title, const std::vector<std::string>& lines) {
  Init_Message_();
  Set_Message_Title_(title);
  for (const std::string& line : lines) Fill_Message_(line.c_str());
  Draw_Message_();
}
