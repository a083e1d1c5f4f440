// Double-click detection of the host: a second left press within 500 ms and
// within 2 pixels in x and y of the first one.
#include <gtest/gtest.h>

#include <vector>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

TEST(DoubleClick, TimeAndDistanceLimits) {
  struct Case {
    long t1;
    int x1, y1;
    long t2;
    int x2, y2;
    bool double_click;
  };
  const Case cases[] = {
      {1000, 100, 100, 1000, 100, 100, true},   // at once, same place
      {1000, 100, 100, 1500, 100, 100, true},   // 500 ms: still double
      {1000, 100, 100, 1501, 100, 100, false},  // 501 ms: two singles
      {1000, 100, 100, 1200, 102, 98, true},    // 2 pixels off in x and y
      {1000, 100, 100, 1200, 103, 100, false},  // 3 pixels off in x
      {1000, 100, 100, 1200, 100, 97, false},   // 3 pixels off in y
      {2000, 100, 100, 1900, 100, 100, false},  // a time that goes back
  };
  for (const Case& c : cases)
    EXPECT_EQ(kuvo::host::Is_Double_Click(c.t1, c.x1, c.y1, c.t2, c.x2, c.y2), c.double_click)
        << c.t2 - c.t1 << " ms, " << c.x2 - c.x1 << "/" << c.y2 - c.y1 << " px";
}

// The flags of the left presses that GetJZTMessage_ reports for a script.
std::vector<int> Press_Flags(const char* script, int presses) {
  kuvo::host::Reset_Host(1280, 1024);
  kuvo::host::Set_Event_Script_Text(script);
  std::vector<int> flags;
  JZTMessage m;
  InitJZTMessage_(&m);
  while (static_cast<int>(flags.size()) < presses) {
    const int kind = GetJZTMessage_(0xFFFF, &m);
    if ((kind & 0x20) != 0 && m.left != 0) {
      flags.push_back(m.double_click);
      EXPECT_EQ(_M_DOUBLE, m.double_click);
    }
  }
  return flags;
}

TEST(DoubleClick, ScriptLinesAreOneSecondApart) {
  // dblclick: both presses at one instant; the second completes the pair.
  EXPECT_EQ(Press_Flags("dblclick 50 60\n", 2), (std::vector<int>{0, 1}));
  // Presses on separate lines are a second apart: singles.
  EXPECT_EQ(Press_Flags("mouse 50 60 down\nmouse 50 60 up\nmouse 50 60 down\nmouse 50 60 up\n", 2),
            (std::vector<int>{0, 0}));
  // A double click uses up its first press: the next pair starts anew.
  EXPECT_EQ(Press_Flags("dblclick 50 60\ndblclick 50 60\n", 4), (std::vector<int>{0, 1, 0, 1}));
}

TEST(DoubleClick, MouseEventKeepsTheFlagUntilTheNextPress) {
  kuvo::host::Reset_Host(1280, 1024);
  kuvo::host::Set_Event_Script_Text("dblclick 50 60\nmouse 80 60 down\n");
  for (int i = 0; i < 4; ++i) Get_Mouse_Event_();  // move, down, up, down
  EXPECT_EQ(_M_DOUBLE, 1);
  Get_Mouse_Event_();  // up
  EXPECT_EQ(_M_DOUBLE, 1);
  Get_Mouse_Event_();  // a later press elsewhere
  EXPECT_EQ(_M_DOUBLE, 0);
  EXPECT_EQ(_M_LEFT, 1);
}

}  // namespace
