// Reset_Host: every part of the host that keeps state of its own (frame,
// small editors, help file, sheets) is back to its state after start-up.
#include <gtest/gtest.h>

#include <string>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Message_Seen_Since_Check;
using kuvo::host::Reset_Host;
using kuvo::host::Set_Event_Script_Text;

int g_size_calls = 0;
int Count_Size(int, int) {
  ++g_size_calls;
  return 0;
}
int Refuse_Close() { return 0; }

// What a program sets before the reset: limits that would hold the frame
// at 900 x 700, a size callback, a capacity of 3 bytes for the next text
// editor, an ended editor (last key Enter), a help file and an open sheet.
void Set_Everything() {
  Reset_Host(800, 600);
  JZTSetMinMaxSize_(900, 700, 900, 700);
  JZTSetSizeFct_(&Count_Size);
  JZTSetCloseFct_(&Refuse_Close);
  char buffer[16] = "x";
  Set_Event_Script_Text("key Enter\n");
  Short_Edit_Text_(10, 10, buffer, 8, 0);
  Set_Short_Edit_Text_Scrollmode_(3);
  Init_Helpview_(".", "kuvo-fehlt.hlp");
  Define_Prop_Sheet_(0, 0, 200, 100, 1, 0, "vorher", 0);
}

TEST(Startup, ResetHostForgetsFrameEditorsHelpAndSheets) {
  Set_Everything();
  Reset_Host(800, 600);
  g_size_calls = 0;

  // No sheet open, no last key of an editor.
  EXPECT_EQ(Get_Last_Edit_Key_(), 0);
  EXPECT_EQ(Define_Prop_Sheet_(0, 0, 200, 100, 1, 0, "neu", 0), 1);
  Undefine_Prop_Sheet_();

  // The frame takes any size again, and no callback hears of it.
  Set_Event_Script_Text("resize 500 400\nmouse 10 10 move\n");
  EXPECT_EQ(Get_Mouse_Event_(), 1);
  EXPECT_EQ(_NPIXEL_X, 500);
  EXPECT_EQ(_NPIXEL_Y, 400);
  EXPECT_EQ(g_size_calls, 0);

  // The text editor takes its visible length (8 characters), not the 3
  // set before.
  char buffer[kuvo::Text_Field_Bytes(8)] = "";
  Set_Event_Script_Text("type \"abcdefgh\"\nkey Enter\n");
  Short_Edit_Text_(10, 10, buffer, 8, 0);
  EXPECT_EQ(std::string(buffer), "abcdefgh");

  // No help file is named: the warning says only that none is installed.
  Message_Seen_Since_Check("");
  Helpview_("Index");
  EXPECT_FALSE(Message_Seen_Since_Check("ausgeliefert"));
}

TEST(Startup, ResetHostForgetsTheCloseCallback) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // With the refusing callback kept the close would be refused and the
  // script would end at the next wait (exit code 3); without it the frame
  // closes (exit code 0).
  EXPECT_EXIT(
      {
        Set_Everything();
        Reset_Host(800, 600);
        Set_Event_Script_Text("close\n");
        Get_Mouse_Event_();
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
