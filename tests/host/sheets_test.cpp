// Property sheets driven by the event script.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/backend.h"
#include "host/transcript.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Message_Seen_Since_Check;
using kuvo::host::Reset_Host;
using kuvo::host::Set_Event_Script_Text;

// A dialog like the annex sheets: OK (8) and cancel (9) buttons, a help
// button, a register of three members and two buttons with comments.
struct Test_Sheet {
  int ok = 0, cancel = 0, help = 0, reg = 0, save = 0, print = 0;
  Test_Sheet() {
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 0, "Prüfblatt", 0);
    reg = Add_Register_to_PS_(105, 125, 495, 360, 30);
    Add_Register_Member_PS_(reg, 105, 200, 10001, "speichern");
    Add_Register_Member_PS_(reg, 201, 300, 10002, "laden");
    Add_Register_Member_PS_(reg, 301, 400, 10003, "bearbeiten");
    cancel = Add_Single_Button_to_PS_(114, 371, 1, 9, 0, _SYMBOLIC_BREAK_RASTER, 0);
    help = Add_Help_to_PS_(287, 371, 1, 0, 0, "Index");
    ok = Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    save = Add_Button_to_PS_(400, 200, 34, 29, 1, "speichern");
    print = Add_Button_to_PS_(440, 200, 34, 29, 2, "drucken");
    Activate_Prop_Sheet_();
  }
  ~Test_Sheet() { Undefine_Prop_Sheet_(); }
};

TEST(Sheets, ButtonAndRegisterEvents) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "# buttons by event, by picture name and by comment\n"
      "click 8\n"
      "click \"Abbrechen\"\n"
      "click \"drucken\"\n"
      "click \"speichern\"   # the register member comes first in adding order\n"
      "tab 3\n"
      "tab 1\n"
      "click 10002\n"
      "mouse 470 380 down\n"
      "mouse 470 380 up\n");
  Test_Sheet sheet;
  const int expected[] = {8, 9, 2, 10001, 10003, 10001, 10002, 8};
  for (int e : expected) EXPECT_EQ(Edit_Prop_Sheet_(), e);
}

TEST(Sheets, ButtonFiresOnlyWhenReleasedOnIt) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "mouse 470 380 down\n"
      "mouse 300 300 up\n"   // released beside the OK button: nothing
      "click 9\n");
  Test_Sheet sheet;
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);
}

TEST(Sheets, HelpButtonOpensTopicAndSheetGoesOn) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("click \"Hilfe\"\nkey F1\nclick 8\n");
  Test_Sheet sheet;
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
}

TEST(Sheets, EscapeAreaWithMouseMoves) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "mouse 50 50 move\n"     // outside both areas: no event
      "mouse 150 150 move\n"   // inside the moving area: 101
      "mouse 350 150 move\n"   // inside the area without move events: none
      "mouse 350 150 down\n"   // but a press there is its event: 102
      "mouse 350 150 up\n"
      "wheel -2\n");           // the wheel over the area: 102
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Flächen", 0);
  const int a = Add_Escape_Area_to_PS_(100, 100, 200, 200, 101);
  Set_Escape_Area_to_MouseMoveEvent_(a, 1);
  Add_Escape_Area_to_PS_(300, 100, 400, 200, 102);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 101);
  EXPECT_EQ(_M_XPOS, 150);
  EXPECT_EQ(_M_YPOS, 150);
  EXPECT_EQ(Edit_Prop_Sheet_(), 102);
  EXPECT_EQ(_M_LEFT, 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 102);
  EXPECT_EQ(_M_LEFT, 0);
  EXPECT_EQ(_M_SCROLL, -2);
  Undefine_Prop_Sheet_();
}

TEST(Sheets, InactiveElementsGiveNoEvents) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("mouse 150 150 down\nmouse 150 150 up\nclick 5\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Flächen", 0);
  const int area = Add_Escape_Area_to_PS_(100, 100, 200, 200, 101);
  Add_Button_to_PS_(300, 300, 30, 30, 5, "weiter");
  Change_Activity_PS_(area, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 5);
  Undefine_Prop_Sheet_();
}

TEST(Sheets, DragTakesMouseEventsUntilRelease) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "mouse 110 120 down\n"
      "mouse 130 140 move\n"
      "mouse 160 170 move\n"
      "mouse 160 175 up\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Plan", 0);
  Add_Escape_Area_to_PS_(100, 100, 300, 300, 102);
  Activate_Prop_Sheet_();
  ASSERT_EQ(Edit_Prop_Sheet_(), 102);
  std::vector<std::pair<int, int>> path{{_M_XPOS, _M_YPOS}};
  while (_M_LEFT) {
    Get_Mouse_Event_();
    path.emplace_back(_M_XPOS, _M_YPOS);
  }
  const std::vector<std::pair<int, int>> expected{{110, 120}, {130, 140}, {160, 170}, {160, 175}};
  EXPECT_EQ(path, expected);
  Undefine_Prop_Sheet_();
}

TEST(Sheets, MouseRestrictionHoldsTheScriptedMouse) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("mouse 10 500 move\nmouse 700 20 move\n");
  Pop_Mouse_Move_Restriction_(100, 100, 300, 200);
  Get_Mouse_Event_();
  EXPECT_EQ(_M_XPOS, 100);
  EXPECT_EQ(_M_YPOS, 200);
  Push_Mouse_Move_Restriction_();
  Get_Mouse_Event_();
  EXPECT_EQ(_M_XPOS, 700);
  EXPECT_EQ(_M_YPOS, 20);
}

TEST(Sheets, KeysEndTheWaitOrGoToTheAreaUnderTheMouse) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "key Enter\n"      // default key: OK event
      "key Esc\n"        // cancel event
      "mouse 150 150 move\n"
      "key Del\n"        // under the moving area: its event, key stays waiting
      "key 65\n"         // not taken by the caller: dropped at the next wait
      "click 8\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Tasten", 0);
  const int a = Add_Escape_Area_to_PS_(100, 100, 200, 200, 101);
  Set_Escape_Area_to_MouseMoveEvent_(a, 1);
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button_(18);
  Set_Windows_Break_Button_(9);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 18);
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);
  EXPECT_EQ(Edit_Prop_Sheet_(), 101);  // the mouse move
  EXPECT_EQ(Edit_Prop_Sheet_(), 101);  // the Delete key
  EXPECT_EQ(getkeymask_(), 1);
  EXPECT_EQ(hitkey_(), 339);
  EXPECT_EQ(getkey_(), 339);
  EXPECT_EQ(hitkey_(), 65);
  EXPECT_EQ(Edit_Prop_Sheet_(), 101);  // "A" offered to the area ...
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);    // ... not taken: dropped
  Undefine_Prop_Sheet_();
}

// Enter and Esc stand for their buttons: while the button of the key's
// event is inactive (an OK of a choice not made yet) the key gives nothing
// and is dropped; a key event without a button of its own (the close box)
// is always given.
TEST(Sheets, KeysGiveNothingWhileTheirButtonIsInactive) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("key Enter\nclick 9\nkey Enter\nkey Esc\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Auswahl", 0);
  Add_Single_Button_to_PS_(114, 371, 1, 9, 0, _SYMBOLIC_BREAK_RASTER, 0);
  const int ok = Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Change_Activity_PS_(ok, 0);
  Set_Windows_OK_Button_(8);
  Set_Windows_Break_Button_(9);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);  // Enter dropped, the click answers
  Change_Activity_PS_(ok, 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);
  Undefine_Prop_Sheet_();

  Reset_Host(800, 600);
  Set_Event_Script_Text("key Enter\nkey Esc\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Import/Export", 0);
  Set_Windows_OK_Button_(11);
  Set_Windows_Break_Button_(11);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 11);
  EXPECT_EQ(Edit_Prop_Sheet_(), 11);
  Undefine_Prop_Sheet_();
}

// A sheet closed either way sets one event for both keys: Enter and Esc
// give it, and the sheet is not noted as lacking a key.
TEST(Sheets, CloseButtonGivesOneEventToEnterAndEsc) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("key Esc\nkey Enter\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Hinweis", 0);
  Set_Windows_Close_Button_(7);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  Undefine_Prop_Sheet_();
  EXPECT_TRUE(kuvo::host::Sheets_Without_Keys().empty());
}

// A framed sheet that waits without Enter or Esc, or whose button "OK" or
// "Abbrechen" gives another event than its key, is noted once with what it
// lacks; sheets with both keys and frameless ones (the main sheet) are not.
TEST(Sheets, SheetsThatWaitWithoutTheirKeysAreNoted) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("click 1\nclick 1\nclick 1\nclick 1\nclick 1\n");
  const auto wait = [](const char* title, int ok, int cancel, bool framed) {
    if (!framed) Set_NoFrameFlag_to_Next_PropSheet_();
    Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, title, 0);
    Add_Button_to_PS_(10, 10, 30, 30, 1, "speichern");
    Add_Single_Button_to_PS_(114, 371, 1, 9, 0, _SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    if (ok >= 0) Set_Windows_OK_Button_(ok);
    if (cancel >= 0) Set_Windows_Break_Button_(cancel);
    Activate_Prop_Sheet_();
    Edit_Prop_Sheet_();
    Undefine_Prop_Sheet_();
  };
  wait("Hauptblatt", -1, -1, false);
  wait("Beide", 8, 9, true);
  wait("Ohne Tasten", -1, -1, true);
  wait("Ohne Tasten", -1, -1, true);
  wait("Vertauscht", 9, 8, true);
  EXPECT_EQ(kuvo::host::Sheets_Without_Keys(),
            (std::vector<std::string>{"Ohne Tasten: Enter Esc Esc/Abbrechen Enter/OK",
                                      "Vertauscht: Esc/Abbrechen Enter/OK"}));
  Reset_Host(800, 600);
  EXPECT_TRUE(kuvo::host::Sheets_Without_Keys().empty());
}

TEST(Sheets, AwaitHoldsKeysBackFromLooksButNotFromWaits) {
  kuvo::host::Reset_Host(800, 600);
  kuvo::host::Set_Event_Script_Text("mouse 10 10 down\nawait\nkey Enter\n");
  EXPECT_EQ(Get_Mouse_Event_(), 1);
  EXPECT_EQ(_M_LEFT, 1);
  EXPECT_EQ(getkeymask_(), 0);  // the key lies behind "await"
  EXPECT_EQ(hitkey_(), -1);
  // The program acts as if the button were still down; the next poll of
  // the mouse answers the button as the script left it.
  _M_LEFT = 0;
  EXPECT_EQ(Get_Mouse_Event_(), 1);
  EXPECT_EQ(_M_LEFT, 1);
  double value = 1.0;
  EXPECT_EQ(Short_Edit_Float_(0, 0, "%.1f", &value), 0);  // a waiting call passes
  EXPECT_EQ(Get_Last_Edit_Key_(), 13);
  Clear_Last_Edit_Key_();
  EXPECT_EQ(Get_Last_Edit_Key_(), 0);
}

TEST(Sheets, TypedTextArrivesAsKeyCodes) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("type \"aÄ1\"\nkey Ctrl+A\nkey F1\n");
  const int expected[] = {'a', 0xC4, '1', 1, 315};
  for (int code : expected) {
    EXPECT_EQ(hitkey_(), code);
    EXPECT_EQ(getkey_(), code);
  }
  EXPECT_EQ(hitkey_(), -1);
}

TEST(Sheets, NumberAndTextFieldsAreEditedInPlace) {
  struct Row {
    std::string typed;
    double expected;
  } rows[] = {
      {"type \"12,5\"\nkey Enter\n", 12.5},   // decimal comma
      {"type \"-3.25\"\nkey Tab\n", -3.25},
      {"type \"abc\"\nkey Enter\n", 7.0},     // no number: value kept
      {"type \"99\"\nkey Esc\n", 7.0},        // cancelled
      {"key Backspace\nkey 52\nkey Enter\n", 4.0},  // "7" deleted, "4" typed
      // Not a plain finite number: the value stays (a message says so).
      {"type \"nan\"\nkey Enter\n", 7.0},
      {"type \"inf\"\nkey Enter\n", 7.0},
      {"type \"-inf\"\nkey Enter\n", 7.0},
      {"type \"1e999\"\nkey Enter\n", 7.0},
      {"type \"1.234,5\"\nkey Enter\n", 7.0},
      {"type \"12x\"\nkey Enter\n", 7.0},
      {"type \"" + std::string(300, '9') + "\"\nkey Enter\n", 7.0},
      {"key Backspace\nkey Enter\n", 7.0},  // emptied
      {"type \"1e308\"\nkey Enter\n", 1e308},  // finite: the field's range decides
      {"type \"-0\"\nkey Enter\n", 0.0},
      {"type \" 2.5e-3 \"\nkey Enter\n", 0.0025},
  };
  for (const auto& row : rows) {
    Reset_Host(800, 600);
    Set_Event_Script_Text("mouse 110 110 down\nmouse 110 110 up\n" + row.typed + "click 8\n");
    double value = 7.0;
    Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Felder", 0);
    Add_Float_to_PS_(104, 100, 6, "%g", 1, 0, &value);
    Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet_();
    EXPECT_EQ(Edit_Prop_Sheet_(), 8) << row.typed;
    EXPECT_DOUBLE_EQ(value, row.expected) << row.typed;
    if (value == 0.0) {
      EXPECT_FALSE(std::signbit(value)) << row.typed;  // "-0" is stored as 0
    }
    Undefine_Prop_Sheet_();
  }
}

// The one-line text editor beside the comment editor: "Hallo Welt", Home,
// End, "+" keeps the text whole with the sign behind its last character
// (the comment editor stored "Hallo Wel+t"): End puts the caret behind the
// last character (tests/host/line_editor_test.cpp for the other keys).
TEST(Sheets, OneLineTextTypedOnAfterHomeAndEndEndsWithTheSign) {
  struct Fall {
    const char* keys;
    const char* want;
  } const faelle[] = {
      {"type \"Hallo Welt\"\nkey Home\nkey End\ntype \"+\"\nkey Enter\n", "Hallo Welt+"},
      {"type \"Hallo Welt\"\nkey End\ntype \"+\"\nkey Enter\n", "Hallo Welt+"},
      {"type \"Hallo Welt\"\nkey Ctrl+End\ntype \"+\"\nkey Enter\n", "Hallo Welt+"},
  };
  for (const Fall& f : faelle) {
    Reset_Host(800, 600);
    char buffer[kuvo::Text_Field_Bytes(20)] = "";
    Set_Event_Script_Text(f.keys);
    Short_Edit_Text_(10, 10, buffer, 20, 0);
    EXPECT_EQ(std::string(buffer), f.want) << f.keys;
  }
}

// Confirming a field without typing keeps the value exactly, although the
// field shows it rounded to its format.
TEST(Sheets, NumberFieldConfirmedUntypedKeepsTheExactValue) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("mouse 110 110 down\nmouse 110 110 up\nkey Enter\nclick 8\n");
  double value = 14.999999;
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Felder", 0);
  Add_Float_to_PS_(104, 100, 6, "%.1f", 1, 0, &value);
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  EXPECT_EQ(value, 14.999999);
  Undefine_Prop_Sheet_();
  // Shown as "0.00" (no minus), confirmed untyped: still exactly -0.001.
  Reset_Host(800, 600);
  Set_Event_Script_Text("mouse 110 110 down\nmouse 110 110 up\nkey Enter\nclick 8\n");
  double small = -0.001;
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Felder", 0);
  Add_Float_to_PS_(104, 100, 6, "%.2f", 1, 0, &small);
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  EXPECT_EQ(small, -0.001);
  Undefine_Prop_Sheet_();
}

// A text field of 5 characters takes five, whatever the letters; a longer
// text is refused with a message naming the length and the old text stays.
TEST(Sheets, TextFieldTakesItsLengthInCharactersAndRefusesMore) {
  struct Case {
    const char* typed;
    const char* kept;
    const char* message;  // part of the message, or nullptr
  } const cases[] = {
      {"Wände außen", "alt", "Der Text ist zu lang: höchstens 5 Zeichen (eingegeben 11); der bisherige Text bleibt."},
      {"Wände", "Wände", nullptr},  // 5 characters, 6 bytes
      {"ÄÖÜßä", "ÄÖÜßä", nullptr},  // 5 characters, 10 bytes
      {"", "", nullptr},
      // What the files cannot keep is refused; a sign the fonts draw for a
      // byte of the code page is kept as that byte's character (σ: "╠",
      // ≤: "¾"), as the program's own texts hold it.
      {"Wand €", "alt", "Das Zeichen »€« kann nicht gespeichert werden"},
      {"σ≤5", "╠¾5", nullptr},
      // "╬" is the document's markup sign: "Zone ╬bNord" would print as
      // "Zone Nord".
      {"Z ╬bN", "alt", "Das Zeichen »╬« kann nicht eingegeben werden (es ist das Steuerzeichen der Druckliste)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Reset_Host(800, 600);
    Set_Event_Script_Text(std::string("mouse 110 80 down\nmouse 110 80 up\n") + (*c.typed ? "type \"" : "") +
                          c.typed + (*c.typed ? "\"\n" : "key Backspace\nkey Backspace\nkey Backspace\n") +
                          "key Enter\nclick 8\n");
    char buffer[kuvo::Text_Field_Bytes(5)] = "alt";
    Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Felder", 0);
    Add_Text_to_PS_(104, 75, 5, 1, 0, buffer);
    Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet_();
    Message_Seen_Since_Check("");
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
    EXPECT_STREQ(buffer, c.kept);
    if (c.message != nullptr) {
      EXPECT_TRUE(Message_Seen_Since_Check(c.message));
    }
    Undefine_Prop_Sheet_();
  }
}

// Frame callbacks of the main loop: the size callback stores the size and
// makes the waiting sheet return with event 0.
int g_size_calls = 0;
int g_w = 0, g_h = 0;
const int kZero = 0;
int Size_Fct(int w, int h) {
  ++g_size_calls;
  g_w = w;
  g_h = h;
  Set_Prop_Sheet_ReturnFlag_(&kZero);
  return 0;
}

TEST(Sheets, ResizeInsideAndOutsideTheAllowedSize) {
  struct Case {
    int w, h;         // requested
    int got_w, got_h; // given to the callback
  } cases[] = {
      {1200, 900, 1200, 900},     // inside
      {5000, 3000, 3500, 2500},   // larger than allowed: the largest
      {500, 400, 980, 750},       // smaller than allowed: the smallest
  };
  for (const auto& c : cases) {
    Reset_Host(1280, 1024);
    g_size_calls = 0;
    Set_Event_Script_Text("resize " + std::to_string(c.w) + " " + std::to_string(c.h) +
                          "\nclick 8\n");
    JZTSetSizeFct_(Size_Fct);
    JZTSetMinMaxSize_(980, 750, 3500, 2500);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "", 0);
    Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet_();
    EXPECT_EQ(Edit_Prop_Sheet_(), 0);
    EXPECT_EQ(g_size_calls, 1);
    EXPECT_EQ(g_w, c.got_w);
    EXPECT_EQ(g_h, c.got_h);
    EXPECT_EQ(_NPIXEL_X, c.got_w);
    EXPECT_EQ(_NPIXEL_Y, c.got_h);
    EXPECT_EQ(kuvo::host::Frame_Pixel(c.got_w - 1, c.got_h - 1) >= 0, true);
    EXPECT_EQ(kuvo::host::Frame_Pixel(c.got_w, 0), -1);
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
    Undefine_Prop_Sheet_();
  }
}

TEST(Sheets, LockedSizeIgnoresResize) {
  Reset_Host(1280, 1024);
  g_size_calls = 0;
  Set_Event_Script_Text("resize 1600 1200\nclick 8\n");
  JZTSetSizeFct_(Size_Fct);
  JZTSetMinMaxSize_(1280, 1024, 1280, 1024);  // a dialog: size locked
  Define_Prop_Sheet_(10, 10, 600, 500, 1, 0, "Dialog", 0);
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  EXPECT_EQ(g_size_calls, 0);
  EXPECT_EQ(_NPIXEL_X, 1280);
  Undefine_Prop_Sheet_();
}

// The close callback asks whether to end without saving.
int Close_Fct() {
  Init_Message_();
  Set_Message_Title_("Nachfrage");
  Fill_Message_("Soll die Bearbeitung wirklich");
  Fill_Message_("ohne Speicherung des aktuellen");
  Fill_Message_("Zustandes abgebrochen werden?");
  return Answer_is_Yes_(1) ? 0x8000 : 0;
}

void Run_Close(const char* answer) {
  Reset_Host(1280, 1024);
  Set_Event_Script_Text(std::string("close\nanswer ") + answer + "\nclick 4\n");
  JZTSetCloseFct_(Close_Fct);
  Set_NoFrameFlag_to_Next_PropSheet_();
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "", 0);
  Add_Button_to_PS_(1241, 2, 34, 29, 4, "Ende");
  Activate_Prop_Sheet_();
  const int e = Edit_Prop_Sheet_();
  std::exit(e == 4 ? 20 : 21);  // the program went on to "Ende"
}

TEST(SheetsDeathTest, CloseAnsweredNoGoesOn) {
  EXPECT_EXIT(Run_Close("no"), testing::ExitedWithCode(20), "");
}

TEST(SheetsDeathTest, CloseAnsweredYesEndsTheProgram) {
  EXPECT_EXIT(Run_Close("yes"), testing::ExitedWithCode(0), "");
}

TEST(Sheets, CloseOfADialogGivesItsBreakEvent) {
  Reset_Host(1280, 1024);
  Set_Event_Script_Text("close\n");
  Set_NoFrameFlag_to_Next_PropSheet_();
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "", 0);
  Activate_Prop_Sheet_();
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 0, "Erläuterungen", 0);
  Set_Windows_Break_Button_(9);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);
  Undefine_Prop_Sheet_();
  Undefine_Prop_Sheet_();
}

// The close box drawn at the right of a dialog's title bar, 14 x 13 pixels
// from (x2 - 19, y1 + 5), closes it like Esc when the button is pressed and
// released on it.
TEST(Sheets, TheCloseBoxOfADialogGivesItsBreakEvent) {
  struct Case {
    const char* script;
    int event;
  };
  const Case cases[] = {
      {"mouse 488 110 down\nmouse 488 110 up\nclick 8\n", 9},    // box (481..494, 105..117)
      {"mouse 481 105 down\nmouse 494 117 up\nclick 8\n", 9},    // its corners
      {"mouse 488 110 down\nmouse 300 300 up\nclick 8\n", 8},    // released beside it
      {"mouse 300 110 down\nmouse 488 110 up\nclick 8\n", 8},    // pressed beside it
      {"mouse 480 110 down\nmouse 480 110 up\nclick 8\n", 8},    // left of it
  };
  for (const Case& c : cases) {
    Reset_Host(1280, 1024);
    Set_Event_Script_Text(c.script);
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 0, "Erläuterungen", 0);
    Set_Windows_Break_Button_(9);
    Add_Single_Button_to_PS_(200, 300, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet_();
    EXPECT_EQ(Edit_Prop_Sheet_(), c.event) << c.script;
    Undefine_Prop_Sheet_();
  }
  // Without a break button the box does nothing.
  Reset_Host(1280, 1024);
  Set_Event_Script_Text("mouse 488 110 down\nmouse 488 110 up\nclick 8\n");
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 0, "Erläuterungen", 0);
  Add_Single_Button_to_PS_(200, 300, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  Undefine_Prop_Sheet_();
}

void Wait_On_Sheet(const char* script) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(script);
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Hauptblatt", 0);
  Add_Button_to_PS_(10, 10, 30, 30, 1, "speichern");
  Activate_Prop_Sheet_();
  for (;;) Edit_Prop_Sheet_();
}

void Ask_Unscripted() {
  Reset_Host(800, 600);
  Set_Event_Script_Text("click 1\n");
  Init_Message_();
  Set_Message_Title_("Nachfrage");
  Fill_Message_("Neueste Sicherung laden?");
  Answer_is_Yes_(1);
  std::exit(0);
}

TEST(SheetsDeathTest, ExhaustedScriptEndsWithCode3NamingTheWait) {
  EXPECT_EXIT(Wait_On_Sheet("click 1\nclick \"speichern\"\n"), testing::ExitedWithCode(3),
              "Edit_Prop_Sheet_ \\(Blatt \"Hauptblatt\"\\)");
}

TEST(SheetsDeathTest, UnscriptedQuestionEndsWithCode3) {
  EXPECT_EXIT(Ask_Unscripted(), testing::ExitedWithCode(3),
              "Answer_is_Yes_ \\(\"Nachfrage\" / Neueste Sicherung laden\\?\\)");
}

TEST(SheetsDeathTest, PollingLoopThatIsNeverAnsweredEnds) {
  // A drag loop waits for the button to go up, but the script only has a
  // key: the run ends instead of spinning.
  auto drag = [] {
    Reset_Host(800, 600);
    Set_Event_Script_Text("mouse 10 10 down\nkey 65\n");
    Get_Mouse_Event_();
    while (_M_LEFT) Get_Mouse_Event_();
    std::exit(0);
  };
  EXPECT_EXIT(drag(), testing::ExitedWithCode(3), "Get_Mouse_Event_ \\(Zeile 2, key");
}

TEST(SheetsDeathTest, ScriptErrorsEndWithCode4) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"click 77\n", "Zeile 1 \\(click\\): kein solches Element"},
      {"click \"Nirgends\"\n", "kein solches Element auf dem Blatt \"Hauptblatt\""},
      {"tab 1\n", "kein Register"},
      {"answer yes\n", "Antwort ohne Frage"},
      {"\n\nfly 1 2\n", "Zeile 3: unbekannter Befehl"},
      {"mouse 1 2 sideways\n", "Zeile 1: move, down, up"},
      {"type \"offen\n", "Anführungszeichen"},
      {"expect-message \"gespeichert\"\n", "keine Meldung mit \"gespeichert\""},
  };
  for (const auto& c : cases)
    EXPECT_EXIT(Wait_On_Sheet(c.script), testing::ExitedWithCode(4), c.message) << c.script;
}

TEST(Sheets, ScrollableAreaIsDrawnWithItsOffsetsAndScrolledBySlider) {
  struct Call {
    int sx, sy, x1, y1, x2, y2;
  };
  static std::vector<Call> calls;
  calls.clear();
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "mouse 309 205 down\n"   // half way down the vertical slider
      "mouse 309 205 up\n"
      "click 8\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Liste", 0);
  auto draw = [](int sx, int sy, int x1, int y1, int x2, int y2, void*) {
    calls.push_back({sx, sy, x1, y1, x2, y2});
  };
  // Visible 200 x 201 pixels (100..299, 100..300); content 200 x 601.
  const int area = Add_Scrollable_Area_to_PS_(100, 100, 299, 300, 1, 0, 10, 10, draw, nullptr, 1);
  const int slider = Add_VSlider_to_Scrollable_Area_(area, 5, 10, -1, 0);
  ASSERT_GT(slider, 0);
  Resize_Origin_of_Scrollable_Area_PS_(area, 200, 601);
  Set_Scrollable_Area_PS_(area, 0, 1000);  // beyond the content: clamped to 400
  int sx = -1, sy = -1;
  Inquire_Scrollable_Area_PS_(area, &sx, &sy);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 400);
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].sy, 400);
  EXPECT_EQ(calls[0].x1, 100);
  EXPECT_EQ(calls[0].y2, 300);
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  // The slider spans y 100..300; y 205 is (205 - 100) / 200 of the range
  // 400: 210 pixels.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].sy, 210);
  Inquire_Scrollable_Area_PS_(area, &sx, &sy);
  EXPECT_EQ(sy, 210);
  Undefine_Prop_Sheet_();
}

TEST(Sheets, StringListAndCheckButton) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "click \"Satz B\"\n"           // row 1 by its text
      "mouse 150 138 down\n"           // row 2: y 100 + 2 + 2 * 16 = 134 .. 149
      "mouse 150 138 up\n"
      "click \"mit Unterlegscheibe\"\n"
      "click \"mit Unterlegscheibe\"\n"
      "click \"mit Unterlegscheibe\"\n"
      "click 8\n");
  const char* const items[] = {"Satz A", "Satz B", "Satz C"};
  int selected = -1;
  int washer = 0;
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Datensätze", 0);
  Add_String_List_to_PS_(100, 100, 300, 200, items, 3, &selected, 7);
  Add_Check_Button_to_PS_(100, 250, "mit Unterlegscheibe", &washer);
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);  // three toggles on the way
  EXPECT_EQ(washer, 1);
  Undefine_Prop_Sheet_();
}

TEST(Sheets, FramesAreKeptOnTheScreenBase) {
  Reset_Host(1280, 1024);
  Set_Prop_Sheet_Screen_Base_(2, 2, 1270, 1014);
  struct Case {
    int in[4];
    int out[4];
  } cases[] = {
      {{100, 100, 700, 700}, {100, 100, 700, 700}},      // inside: unchanged
      {{1000, 900, 1610, 1500}, {660, 414, 1270, 1014}}, // right and below: moved back
      {{-50, -20, 560, 580}, {2, 2, 612, 602}},          // left and above
  };
  for (const auto& c : cases) {
    int x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
    Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, c.out[0]);
    EXPECT_EQ(y1, c.out[1]);
    EXPECT_EQ(x2, c.out[2]);
    EXPECT_EQ(y2, c.out[3]);
  }
}

TEST(SheetsDeathTest, WaitingWithoutSheetDoesNotSpin) {
  auto loop = [] {
    Reset_Host(800, 600);
    Set_Event_Script_Text("click 1\n");
    for (;;) Edit_Prop_Sheet_();
  };
  EXPECT_EXIT(loop(), testing::ExitedWithCode(3), "kein Blatt offen");
}

TEST(Sheets, ContextMenuChoiceByText) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("click \"Sonderzeichen\"\nkey Esc\nclick 1\n");
  const Menue_Entry entries[] = {{"Sonderzeichen", "_SPEC"}};
  EXPECT_EQ(Menue_Manager_(entries, 1), 0);
  EXPECT_EQ(Menue_Manager_(entries, 1), -1);
}

// A menu opened at (100, 50): entry i is the row of 18 pixels from
// y 52 + 18 i; chosen by press and release on it or by the arrow keys and
// Enter. A press outside chooses none and stays for the caller.
TEST(Sheets, ContextMenuChoiceByMouseAndKeys) {
  const Menue_Entry entries[] = {{"kopieren", "C"}, {"löschen", "D"}, {"Eigenschaften", "E"}};
  struct Case {
    const char* script;
    int chosen;
    int left;  // events left for the caller
  };
  const Case cases[] = {
      {"mouse 120 80 move\nmouse 120 80 down\nmouse 120 80 up\n", 1, 0},
      {"mouse 120 100 down\nmouse 121 101 up\n", 2, 0},
      {"mouse 120 60 down\nmouse 120 100 up\nkey Esc\n", -1, 0},  // released on another
      {"mouse 500 500 down\nmouse 500 500 up\n", -1, 2},            // outside
      {"key Down\nkey Down\nkey Enter\n", 1, 0},
      {"key Up\nkey Enter\n", 2, 0},
      {"mouse 120 60 move\nkey Enter\n", 0, 0},
      {"key Enter\nkey Esc\n", -1, 2},  // Enter without a marked entry: none, it stays
  };
  for (const Case& c : cases) {
    Reset_Host(800, 600);
    Set_Event_Script_Text(c.script);
    msStCu_(100, 50);
    EXPECT_EQ(Menue_Manager_(entries, 3), c.chosen) << c.script;
    int left = 0;
    while (kuvo::host::Peek_Input(true)) {
      kuvo::host::Pop_Input();
      ++left;
    }
    EXPECT_EQ(left, c.left) << c.script;
  }
}

}  // namespace
