// The host layer with an interactive event source, as the window back end
// feeds it: messages and questions answered by mouse and keys, the frame's
// limits and size handed to the window, the pointer, the clipboard, and a
// key nobody takes during a mouse poll. A fake source stands for the window,
// so these run without a display.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Event_Kind;
using kuvo::host::Host_Event;

class Fake_Window final : public kuvo::host::Event_Source {
 public:
  Host_Event* Peek() override { return queue.empty() ? nullptr : &queue.front(); }
  void Pop() override {
    if (!queue.empty()) queue.pop_front();
  }
  void Push_Front(std::vector<Host_Event> events) override {
    queue.insert(queue.begin(), events.begin(), events.end());
  }
  [[noreturn]] void Exhausted(const std::string& where) override {
    throw std::runtime_error("exhausted: " + where);
  }
  [[noreturn]] void Script_Error(const Host_Event&, const std::string& what) override {
    throw std::runtime_error("script error: " + what);
  }
  bool Interactive() const override { return true; }
  // A user who does nothing more: the test would hang, so it fails.
  void Wait() override {
    if (queue.empty()) throw std::runtime_error("the program waits, no event left");
  }
  void Frame_Limits(int a, int b, int c, int d) override { limits = {a, b, c, d}; }
  void Frame_Size(int w, int h) override { sizes.push_back({w, h}); }
  void Pointer_Shape(int shape) override { shapes.push_back(shape); }
  void Warp_Pointer(int x, int y) override { warps.push_back({x, y}); }
  bool Clipboard_Get(std::string& text) override {
    text = desktop_clipboard;
    return true;
  }
  bool Clipboard_Set(const std::string& text) override {
    desktop_clipboard = text;
    return true;
  }

  void Key(int code) { Add(Event_Kind::Key, code, 0); }
  void Add(Event_Kind kind, int a, int b) {
    Host_Event e;
    e.kind = kind;
    e.a = a;
    e.b = b;
    e.time_ms = clock_ms += 1000;
    queue.push_back(e);
  }

  std::deque<Host_Event> queue;
  std::vector<int> limits;
  std::vector<std::vector<int>> sizes, warps;
  std::vector<int> shapes;
  std::string desktop_clipboard;
  long clock_ms = 0;
};

// Installs a fake window on a fresh host of 1280 x 1024 pixels.
Fake_Window& New_Window(const std::string& transcript = "") {
  kuvo::host::Reset_Host(1280, 1024);
  kuvo::host::Set_Transcript_File(transcript);
  auto source = std::make_unique<Fake_Window>();
  Fake_Window& w = *source;
  kuvo::host::Set_Event_Source(std::move(source));
  return w;
}

std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The question of the close callback: three lines, "Ja" and "Nein".
void Ask_Close_Question() {
  Init_Message_();
  Set_Message_Title_("Nachfrage");
  Fill_Message_("Soll die Bearbeitung wirklich");
  Fill_Message_("ohne Speicherung des aktuellen");
  Fill_Message_("Zustandes abgebrochen werden?");
}

// Centres of the question's two buttons: the box is centred on the screen,
// 24 + 3 lines + 50 pixels high; its buttons of 70 x 25 pixels stand 20
// apart, centred, 12 pixels above its lower edge.
struct Point {
  int x, y;
};
void Question_Buttons(Point& yes, Point& no) {
  Pop_RFont_(0x1000);
  const int h = 24 + 3 * _RFONT_HEIGHT + 50;
  Push_RFont_();
  const int y2 = (1024 - h) / 2 + h - 1;
  const int cx = 1280 / 2;  // the box's middle, within a pixel
  yes = {cx - 45, y2 - 24};
  no = {cx + 45, y2 - 24};
}

TEST(WindowDialogs, TheQuestionIsAnsweredByKeysAndMouse) {
  Point yes, no;
  Question_Buttons(yes, no);
  struct Case {
    const char* what;
    std::vector<Host_Event> events;
    int answer;
  };
  const auto key = [](int code) { return Host_Event{Event_Kind::Key, code, 0, "", 0, false, 0}; };
  const auto mouse = [](Event_Kind k, Point p, long t) {
    return Host_Event{k, p.x, p.y, "", 0, false, t};
  };
  const std::vector<Case> cases = {
      {"j", {key('j')}, 1},
      {"N", {key('N')}, 0},
      {"Enter takes the framed Ja", {key(13)}, 1},
      {"Space takes the framed Ja", {key(32)}, 1},
      {"Esc is Nein", {key(27)}, 0},
      {"Tab frames Nein", {key(9), key(13)}, 0},
      {"Right, Left back to Ja", {key(333), key(331), key(13)}, 1},
      {"Left wraps to Nein", {key(331), key(13)}, 0},
      {"other keys do nothing", {key('x'), key(339), key('j')}, 1},
      {"the close button is Nein", {Host_Event{Event_Kind::Close, 0, 0, "", 0, false, 0}}, 0},
      {"click on Nein",
       {mouse(Event_Kind::Mouse_Move, no, 1), mouse(Event_Kind::Mouse_Down, no, 2),
        mouse(Event_Kind::Mouse_Up, no, 3)},
       0},
      {"click on Ja", {mouse(Event_Kind::Mouse_Down, yes, 2), mouse(Event_Kind::Mouse_Up, yes, 3)}, 1},
      {"pressed on Ja, released on Nein: no answer yet",
       {mouse(Event_Kind::Mouse_Down, yes, 2), mouse(Event_Kind::Mouse_Up, no, 3), key('n')},
       0},
      {"a release without press on the box",
       {mouse(Event_Kind::Mouse_Up, yes, 3), key(27)},
       0},
  };
  for (const Case& c : cases) {
    Fake_Window& w = New_Window();
    for (const auto& e : c.events) w.queue.push_back(e);
    w.Key('A');  // the event after the answer stays for the program
    Ask_Close_Question();
    EXPECT_EQ(Answer_is_Yes_(1) != 0 ? 1 : 0, c.answer) << c.what;
    ASSERT_EQ(w.queue.size(), 1u) << c.what;
    EXPECT_EQ(w.queue.front().a, 'A') << c.what;
  }
}

TEST(WindowDialogs, TheAnswerGoesToTheTranscriptAndTheScreenComesBack) {
  const std::string path = std::string(KUVO_BINARY_DIR) + "/window_dialog_transcript.txt";
  Fake_Window& w = New_Window(path);
  pxFgc_(Nearest_RGB_Color_(10, 20, 30));
  pxRect_(0, 0, 1279, 1023);
  w.Key('n');
  Ask_Close_Question();
  EXPECT_EQ(Answer_is_Yes_(1), 0);
  kuvo::host::Set_Transcript_File("");
  EXPECT_EQ(Read_Text(path),
            "QUESTION Nachfrage\n| Soll die Bearbeitung wirklich\n| ohne Speicherung des aktuellen\n"
            "| Zustandes abgebrochen werden?\nANSWER nein\nEND\n");
  EXPECT_EQ(kuvo::host::Frame_Pixel(640, 512), 0x0A141E);
}

TEST(WindowDialogs, AMessageWaitsForItsOkButton) {
  Fake_Window& w = New_Window();
  w.Add(Event_Kind::Mouse_Move, 10, 10);
  w.Key('x');  // no button begins with x
  w.Key(13);
  w.Key('A');
  Init_Message_();
  Set_Message_Title_("Hinweis");
  Fill_Message_("Der aktuelle Datenzustand wurde gesichert.");
  EXPECT_EQ(Draw_Message_(), 1);
  ASSERT_EQ(w.queue.size(), 1u);
  EXPECT_EQ(w.queue.front().a, 'A');

  // A line of the message router is acknowledged the same way, here by "o".
  w.queue.clear();
  w.Key('o');
  w.Key('B');
  PrintMessage_("Speicher nicht ausreichend!");
  ASSERT_EQ(w.queue.size(), 1u);
  EXPECT_EQ(w.queue.front().a, 'B');
}

TEST(WindowFrame, LimitsAndClampedSizesReachTheWindow) {
  Fake_Window& w = New_Window();
  JZTSetMinMaxSize_(980, 750, 3500, 2500);
  EXPECT_EQ(w.limits, (std::vector<int>{980, 750, 3500, 2500}));
  Init_Mouse_Move_Restriction_(0, 0, 1279, 1023);
  // Dragged smaller than allowed: the window is set back to the smallest
  // frame; a size inside the limits is left to the window.
  w.Add(Event_Kind::Resize, 700, 500);
  w.Add(Event_Kind::Resize, 1400, 1100);
  w.Add(Event_Kind::Mouse_Move, 1390, 1090);
  Get_Mouse_Event_();
  EXPECT_EQ(w.sizes, (std::vector<std::vector<int>>{{980, 750}}));
  EXPECT_EQ(_NPIXEL_X, 1400);
  EXPECT_EQ(_NPIXEL_Y, 1100);
  // The restriction to the whole frame grew with it.
  EXPECT_EQ(_M_XPOS, 1390);
  EXPECT_EQ(_M_YPOS, 1090);

  // A restriction to a part of the frame stays.
  Pop_Mouse_Move_Restriction_(100, 100, 500, 400);
  w.Add(Event_Kind::Resize, 1500, 1200);
  w.Add(Event_Kind::Mouse_Move, 1390, 1090);
  Get_Mouse_Event_();
  EXPECT_EQ(_M_XPOS, 500);
  EXPECT_EQ(_M_YPOS, 400);
}

TEST(WindowInput, AKeyDuringAMousePollIsDroppedInsteadOfEndingTheRun) {
  Fake_Window& w = New_Window();
  w.Add(Event_Kind::Mouse_Down, 50, 60);
  w.Key('q');
  w.Add(Event_Kind::Mouse_Up, 70, 80);
  Get_Mouse_Event_();
  ASSERT_EQ(_M_LEFT, 1);
  int polls = 0;
  while (_M_LEFT && polls < 1000) {
    Get_Mouse_Event_();
    ++polls;
  }
  EXPECT_EQ(_M_LEFT, 0);
  EXPECT_EQ(_M_XPOS, 70);
  EXPECT_LT(polls, 100);
  EXPECT_TRUE(w.queue.empty());
  // hitkey_ only looks.
  w.Key('k');
  EXPECT_EQ(hitkey_(), 'k');
  EXPECT_EQ(getkey_(), 'k');
  EXPECT_EQ(hitkey_(), -1);
}

TEST(WindowInput, PointerShapeAndPositionGoToTheWindow) {
  Fake_Window& w = New_Window();
  msStCu_(300, 200);
  EXPECT_EQ(w.warps, (std::vector<std::vector<int>>{{300, 200}}));

  setMouseCursor_(6);
  SetCrossCursorRectangle_(100, 100, 400, 400);
  SetCrossCursorActivity_(1);
  setMouseCursor_(0);
  w.Add(Event_Kind::Mouse_Move, 500, 500);
  w.Add(Event_Kind::Mouse_Move, 150, 150);
  Get_Mouse_Event_();
  Get_Mouse_Event_();
  SetCrossCursorActivity_(0);
  // busy; still busy with the cross switched on; the cross when the normal
  // shape is asked for at (300, 200) inside the plan's rectangle; normal
  // outside, cross inside, normal when the cross is switched off.
  const std::vector<int> want = {6, 6, kuvo::host::kCrossPointer, 0, kuvo::host::kCrossPointer, 0};
  EXPECT_EQ(w.shapes, want);
}

TEST(WindowInput, TheClipboardIsTheDesktops) {
  Fake_Window& w = New_Window();
  JZTSetClipboardText_("Wand 3");
  EXPECT_EQ(w.desktop_clipboard, "Wand 3");
  w.desktop_clipboard = "aus einem anderen Programm: ä";
  char buffer[64];
  EXPECT_EQ(JZTGetClipboardText_(buffer, sizeof buffer), 30);
  EXPECT_STREQ(buffer, "aus einem anderen Programm: ä");
}

}  // namespace

namespace {

// The special-character choice takes a typed character; in a window it
// comes as a key with its code point. Esc chooses none.
TEST(WindowInput, ASpecialCharacterIsTypedAsAKey) {
  Fake_Window& w = New_Window();
  w.Key(0x3A9);  // Ω
  w.Key(27);
  w.Key(339);    // Del is no character: none, and it stays
  EXPECT_EQ(Get_UserSelected_SpecialCharacter_(), 0x3A9);
  EXPECT_EQ(Get_UserSelected_SpecialCharacter_(), -1);
  EXPECT_EQ(Get_UserSelected_SpecialCharacter_(), -1);
  ASSERT_EQ(w.queue.size(), 1u);
  EXPECT_EQ(w.queue.front().a, 339);
}

}  // namespace
