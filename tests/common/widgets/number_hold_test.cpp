// What a typed number is held to on a sheet's own number field
// (Set_Sheet_Number_Hold, as Set_Item_Range holds a view area's), the words
// that say it, and the list of a waiting sheet's number fields that the
// event script's `check-fields` writes (host/field_list.h).
#include "common/widgets/number_hold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/usermsg.h"
#include "host/backend.h"
#include "host/field_list.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

std::vector<std::string> g_messages;
bool Keep_Message(const std::string&, const std::vector<std::string>& lines, bool) {
  for (const std::string& l : lines) g_messages.push_back(l);
  return true;
}

constexpr Field_Range kAnteil{"Anteil der Windlasten", "%", 0.0, 999.0};
constexpr Field_Range kNummer{"Positions-Nr.", "", 1.0, 999.0};
constexpr Field_Range kBreite{"Breite", "cm", 0.0, 200.0, true};
// The entry narrowed to 50 by another field, values beyond set to the bound.
Field_Range kHalb(const Field_Range& entry) {
  Field_Range r = entry;
  r.upper = 50.0;
  r.rule = Range_Rule::Clamp;
  return r;
}

// One sheet with one number field (x 104 … 155, y 100 … 118) held as given;
// the script presses it, types, and presses the OK button. Answers the
// value the field holds then.
double Typed_Into_Sheet_Field(const std::string& typed, double value, const Number_Hold& hold) {
  host::Reset_Host(800, 600);
  host::Set_Event_Script_Text("mouse 110 110 down\nmouse 110 110 up\ntype \"" + typed + "\"\nkey Enter\nclick 8\n");
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Felder", 0);
  Set_Sheet_Number_Hold(Add_Float_to_PS_(104, 100, 6, "%g", 1, 0, &value), hold);
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 8) << typed;
  Undefine_Prop_Sheet_();
  return value;
}

class NumberHold : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_User_Message_Hook(&Keep_Message);
    g_messages.clear();
  }
  void TearDown() override { Set_User_Message_Hook(nullptr); }
};

// A value outside is refused with the field and its range and the old value
// stays (a sheet's field took any number before); a whole-number field
// rounds what it takes; a field with file decimals takes what its file reads
// back.
TEST_F(NumberHold, ASheetsFieldIsHeldAsAViewAreasField) {
  const struct {
    const char* typed;
    Number_Hold hold;
    double kept;
    const char* message;  // null: none
  } cases[] = {
      {"1500", {&kAnteil, 6, {}, false}, 100.0,
       "Anteil der Windlasten: 1500 liegt außerhalb von 0 bis 999 %; der bisherige Wert bleibt."},
      {"-1e308", {&kAnteil, 6, {}, false}, 100.0,
       "Anteil der Windlasten: -1e+308 liegt außerhalb von 0 bis 999 %; der bisherige Wert bleibt."},
      {"12.3456789", {&kAnteil, 6, {}, false}, 12.345679, nullptr},
      {"1e10", {&kNummer, -1, {}, true}, 100.0,
       "Positions-Nr.: 1e+10 liegt außerhalb von 1 bis 999; der bisherige Wert bleibt."},
      {"12.6", {&kNummer, -1, {}, true}, 13.0, nullptr},
      {"7", {&kNummer, -1, [] { return std::string("Regel verletzt"); }, true}, 100.0, nullptr},
      // A whole number is rounded before the range sees it: 999.6 is kept
      // as 1000, outside (it was taken, then rounded past the bound).
      {"999.6", {&kNummer, -1, {}, true}, 100.0,
       "Positions-Nr.: 999.6 (gespeichert: 1000) liegt außerhalb von 1 bis 999; der bisherige Wert bleibt."},
      // A subnormal is kept as 0, which a field above 0 refuses.
      {"1e-320", {&kBreite, -1, {}, false}, 100.0,
       "Breite: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      // Other fields narrow the entry: a value within the entry and beyond
      // the narrowed range is set to its bound with a message.
      {"80", {&kAnteil, 6, {}, false, kHalb}, 50.0,
       "Anteil der Windlasten: 80 liegt außerhalb von 0 bis 50 %; 50 % eingesetzt."},
  };
  for (const auto& c : cases) {
    g_messages.clear();
    EXPECT_EQ(Typed_Into_Sheet_Field(c.typed, 100.0, c.hold), c.kept) << c.typed;
    if (c.message != nullptr) {
      ASSERT_EQ(g_messages.size(), 1u) << c.typed;
      EXPECT_EQ(g_messages[0], c.message);
    } else if (c.hold.rule) {
      ASSERT_EQ(g_messages.size(), 1u) << c.typed;
      EXPECT_EQ(g_messages[0], "Regel verletzt; der bisherige Wert bleibt.");
    } else {
      EXPECT_TRUE(g_messages.empty()) << c.typed << ": " << g_messages.front();
    }
  }
  // Confirmed without typing: the value held stays, even outside the range.
  g_messages.clear();
  host::Reset_Host(800, 600);
  host::Set_Event_Script_Text("mouse 110 110 down\nmouse 110 110 up\nkey Enter\nclick 8\n");
  double held = 1500.0;
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Felder", 0);
  Set_Sheet_Number_Hold(Add_Float_to_PS_(104, 100, 6, "%g", 1, 0, &held), {&kAnteil, 6, {}, false});
  Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  Undefine_Prop_Sheet_();
  EXPECT_EQ(held, 1500.0);
  EXPECT_TRUE(g_messages.empty());
}

TEST_F(NumberHold, TheWordsSayTheRangeAndHowTheValueIsKept) {
  static const Field_Range kDicke{"Wanddicke t", "cm", 0.0, 200.0, true, Range_Rule::Refuse};
  static const Field_Range kLage{"Lamellendicke", "mm", 24.0, 99.0, false, Range_Rule::Clamp};
  EXPECT_EQ(Number_Hold_Words({&kNummer, -1, {}, true}), "Bereich »Positions-Nr.« 1 bis 999, ablehnen, ganzzahlig");
  EXPECT_EQ(Number_Hold_Words({&kDicke, 6, [] { return std::string(); }, false}),
            "Bereich »Wanddicke t« über 0 bis 200 cm, ablehnen, 6 Dezimalen, Feldregel");
  EXPECT_EQ(Number_Hold_Words({&kLage, -1, {}, false}), "Bereich »Lamellendicke« 24 bis 99 mm, begrenzen");
  static const Field_Range kFaktor{"Faktor", "", 0.0, 1.0, false, Range_Rule::Refuse, Keep_Near_Decimals(2)};
  EXPECT_EQ(Number_Hold_Words({&kFaktor, -1, {}, false}), "Bereich »Faktor« 0 bis 1, ablehnen, 2 Dezimalen nahe");
  EXPECT_EQ(Number_Hold_Words({&kAnteil, -1, {}, false, kHalb}),
            "Bereich »Anteil der Windlasten« 0 bis 999 %, ablehnen, eingeengt");
  EXPECT_EQ(Number_Hold_Words({}), "");
}

// The waiting sheet's number fields: its own first, each with the call that
// added it, the point a press edits it and what it is held to.
TEST_F(NumberHold, TheWaitingSheetsFieldsAreListedWithTheCallThatAddedThem) {
  host::Reset_Host(800, 600);
  double a = 1.0, b = 2.0;
  Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Felder", 0);
  const int line = __LINE__ + 1;
  Set_Sheet_Number_Hold(Add_Float_to_PS_(104, 100, 6, "%g", 1, 0, &a), {&kNummer, -1, {}, true});
  Add_Float_to_PS_(104, 140, 6, "%g", 1, 0, &b);
  Activate_Prop_Sheet_();
  const std::vector<host::Number_Field_Entry> fields = host::Waiting_Sheet_Number_Fields();
  Undefine_Prop_Sheet_();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_NE(fields[0].site.find("number_hold_test.cpp:" + std::to_string(line)), std::string::npos)
      << fields[0].site;
  EXPECT_EQ(fields[0].x, (104 + 104 + 6 * 7 + 8) / 2);
  EXPECT_EQ(fields[0].y, 109);
  EXPECT_TRUE(fields[0].shown && fields[0].active);
  EXPECT_EQ(fields[0].held, "Bereich »Positions-Nr.« 1 bis 999, ablehnen, ganzzahlig");
  EXPECT_EQ(fields[1].held, "");
  const std::string listed = host::Number_Field_Line(fields[1]);
  EXPECT_NE(listed.find("number_hold_test.cpp:" + std::to_string(line + 1) + " bei 129 149: ohne Bereich"),
            std::string::npos)
      << listed;
}

}  // namespace
}  // namespace kuvo
