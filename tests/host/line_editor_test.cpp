// The one-line fields (names of load cases, positions, data sets; number
// fields) are edited with a caret, as the comment editor edits its text:
// Home, End, Left and Right move it, a typed character goes in at it,
// Backspace and Delete take the character before and at it, the field's
// length still holds, Up and Down keep the field open (a grid's cells end
// with them and go on in the next row). Before, these keys did nothing:
// typing always went on at the end, Delete was ignored and Up or Down ended
// the editing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Message_Seen_Since_Check;
using kuvo::host::Reset_Host;
using kuvo::host::Set_Event_Script_Text;

// The box of a field edited at (10, 10): the text starts 4 pixels in, the
// characters of the font 0x1000 are 7 pixels wide.
constexpr int kBox_X = 10, kBox_Y = 10, kText_X = kBox_X + 4, kCell = 7;

struct Edited {
  std::string text;
  int answer = 0;
};

// The text field holding `start` (capacity 20 unless given) edited with the
// events.
Edited Edit_Text(const std::string& start, const std::string& events, int capacity = 20) {
  Reset_Host(800, 600);
  char buffer[kuvo::Text_Field_Bytes(40)] = "";
  start.copy(buffer, start.size());
  Set_Event_Script_Text(events);
  Set_Short_Edit_Text_Scrollmode_(capacity);
  Edited e;
  e.answer = Short_Edit_Text_(kBox_X, kBox_Y, buffer, 20, 0);
  e.text = buffer;
  return e;
}

TEST(Line_Editor, KeysMoveTheCaretAndEditAtIt) {
  struct Case {
    const char* start;
    const char* events;
    const char* want;
  } const cases[] = {
      // A typo in the middle: Home, Right, the wrong letter deleted, Right,
      // the right one typed.
      {"Wnad 1", "key Home\nkey Right\nkey Del\nkey Right\ntype \"n\"\nkey Enter\n", "Wand 1"},
      {"Wand 1", "key Home\nkey Right\nkey Right\ntype \"X\"\nkey Del\nkey Enter\n", "WaXd 1"},
      // The text starts selected: typing replaces it, Backspace empties it.
      {"alt", "type \"neu\"\nkey Enter\n", "neu"},
      {"alt", "key Backspace\ntype \"n\"\nkey Enter\n", "n"},
      // End, Left: Backspace takes the character before the caret.
      {"Decke", "key End\nkey Left\nkey Backspace\nkey Enter\n", "Dece"},
      {"Decke", "key End\nkey Left\nkey Left\nkey Left\nkey Del\nkey Enter\n", "Deke"},
      // Delete at the end and Backspace at the start change nothing; the
      // caret stays within the text.
      {"ab", "key End\nkey Del\nkey Right\ntype \"c\"\nkey Enter\n", "abc"},
      {"ab", "key Home\nkey Backspace\nkey Left\ntype \"0\"\nkey Enter\n", "0ab"},
      // Umlauts are one character each.
      {"Wände", "key End\nkey Left\nkey Left\nkey Left\nkey Backspace\ntype \"ae\"\nkey Enter\n", "Waende"},
      // Ctrl+A selects the whole text again; Ctrl+End and Ctrl+Home go to
      // the ends.
      {"abc", "key Home\nkey Ctrl+A\ntype \"x\"\nkey Enter\n", "x"},
      {"abc", "key Ctrl+Home\ntype \"<\"\nkey Ctrl+End\ntype \">\"\nkey Enter\n", "<abc>"},
      // Up and Down keep the field open; the text stays selected.
      {"abc", "key Up\nkey End\ntype \"d\"\nkey Down\ntype \"e\"\nkey Enter\n", "abcde"},
      // The blanks that fill a field to its room are no part of the text.
      {"Decke               ", "key End\ntype \"n\"\nkey Enter\n", "Decken"},
      // Esc leaves the old text.
      {"alt", "key Home\ntype \"x\"\nkey Esc\n", "alt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    EXPECT_EQ(Edit_Text(c.start, c.events).text, c.want);
  }
}

TEST(Line_Editor, APressIntoTheBoxPutsTheCaretThere) {
  const std::string at = std::to_string(kText_X + 2 * kCell + 2) + " " + std::to_string(kBox_Y + 9);
  EXPECT_EQ(Edit_Text("abcd", "mouse " + at + " down\nmouse " + at + " up\ntype \"-\"\nkey Enter\n").text, "ab-cd");
  // A press beside the box ends the editing with the text as it stands.
  const Edited e = Edit_Text("abcd", "key End\ntype \"e\"\nmouse 700 500 down\nmouse 700 500 up\n");
  EXPECT_EQ(e.text, "abcde");
}

// The field's length holds wherever the caret stands: a character typed
// into a full field is refused with the message naming the length, and
// the text stays as it was.
TEST(Line_Editor, TheLengthHoldsAtTheCaret) {
  Message_Seen_Since_Check("");
  EXPECT_EQ(Edit_Text("abcde", "key Home\nkey Right\ntype \"X\"\nkey Enter\n", 5).text, "abcde");
  EXPECT_TRUE(Message_Seen_Since_Check("Der Text ist zu lang: höchstens 5 Zeichen (eingegeben 6)"));
  EXPECT_EQ(Edit_Text("abcde", "key Home\nkey Del\ntype \"X\"\nkey Enter\n", 5).text, "Xbcde");
}

// Tab asks for the next field (answer 1) with the text taken; Enter 0.
TEST(Line_Editor, TabTakesTheTextAndAsksForTheNextField) {
  const Edited tab = Edit_Text("ab", "key End\ntype \"c\"\nkey Tab\n");
  EXPECT_EQ(tab.text, "abc");
  EXPECT_EQ(tab.answer, 1);
  EXPECT_EQ(Get_Last_Edit_Key_(), 9);
}

// In a grid's cell (Set_Short_Edit_Arrow_Keys_End_) Up and Down end the
// editing with the text taken and are the last key; elsewhere they do not.
TEST(Line_Editor, UpAndDownEndTheEditingOnlyInAGrid) {
  for (const int on : {0, 1}) {
    Reset_Host(800, 600);
    Clear_Last_Edit_Key_();
    char buffer[kuvo::Text_Field_Bytes(20)] = "abc";
    Set_Event_Script_Text("key End\ntype \"d\"\nkey Down\ntype \"e\"\nkey Enter\n");
    Set_Short_Edit_Arrow_Keys_End_(on);
    Short_Edit_Text_(kBox_X, kBox_Y, buffer, 20, 0);
    Set_Short_Edit_Arrow_Keys_End_(0);
    EXPECT_STREQ(buffer, on ? "abcd" : "abcde") << on;
    EXPECT_EQ(Get_Last_Edit_Key_(), on ? 336 : 13) << on;
  }
}

// A number field is edited the same way: "12.5", Home, Right, "3": 132.5.
TEST(Line_Editor, NumberFieldsHaveTheCaretToo) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("key Home\nkey Right\ntype \"3\"\nkey Enter\n");
  double value = 12.5;
  Short_Edit_Float_(kBox_X, kBox_Y, "%g", &value);
  EXPECT_DOUBLE_EQ(value, 132.5);
  EXPECT_EQ(Short_Edit_Float_Typed_(), 1);
}

// The caret is drawn where it stands: a blue line between the second and
// the third character after Home, Right, Right (at the end before), and no
// other column of the box holds blue.
TEST(Line_Editor, TheCaretIsDrawnAtItsPlace) {
  auto blue_columns = [] {
    std::vector<int> xs;
    for (int x = kBox_X; x <= kBox_X + 150; ++x)
      for (int y = kBox_Y + 1; y < kBox_Y + 18; ++y)
        if (kuvo::host::Frame_Pixel(x, y) == 0x0000FF) {
          xs.push_back(x);
          break;
        }
    return xs;
  };
  Edit_Text("Name", "key Home\nkey Right\nkey Right\nkey Enter\n");
  EXPECT_EQ(blue_columns(), std::vector<int>{kText_X + 2 * kCell});
  Edit_Text("Name", "key End\nkey Enter\n");
  EXPECT_EQ(blue_columns(), std::vector<int>{kText_X + 4 * kCell});
}

}  // namespace
