// The admissible range of an input field: the check itself, its messages,
// and a number field of a view area that holds a typed value to it.
#include "common/field_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

const Field_Range kDicke{"Wanddicke t", "cm", 0.0, 200.0, true, Range_Rule::Refuse};
const Field_Range kAnteil{"Anteil p", "%", 0.0, 100.0, false, Range_Rule::Clamp};

TEST(FieldRange, ValuesInsideAreTakenOutsideRefusedOrClamped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const Field_Range* range;
    double typed;
    Range_Result result;
    double stored;  // the value afterwards, starting from 30
    const char* message;
  } rows[] = {
      {&kDicke, 24.0, Range_Result::Taken, 24.0, ""},
      {&kDicke, 200.0, Range_Result::Taken, 200.0, ""},  // upper bound belongs to the range
      {&kDicke, 0.0, Range_Result::Refused, 30.0,         // open lower bound: 0 is outside
       "Wanddicke t: 0 muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      {&kDicke, -1.0, Range_Result::Refused, 30.0,
       "Wanddicke t: -1 muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      {&kDicke, 1e308, Range_Result::Refused, 30.0,
       "Wanddicke t: 1e+308 muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      {&kDicke, nan, Range_Result::Refused, 30.0,
       "Wanddicke t: nan muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      {&kAnteil, 0.0, Range_Result::Taken, 0.0, ""},  // closed lower bound
      {&kAnteil, -0.0, Range_Result::Taken, 0.0, ""},
      {&kAnteil, 120.0, Range_Result::Clamped, 100.0,
       "Anteil p: 120 liegt außerhalb von 0 bis 100 %; 100 % eingesetzt."},
      {&kAnteil, -5.0, Range_Result::Clamped, 0.0,
       "Anteil p: -5 liegt außerhalb von 0 bis 100 %; 0 % eingesetzt."},
      // Non-finite values are refused even where the field clamps.
      {&kAnteil, inf, Range_Result::Refused, 30.0,
       "Anteil p: inf liegt außerhalb von 0 bis 100 %; der bisherige Wert bleibt."},
  };
  for (const Row& row : rows) {
    double value = 30.0;
    std::string message;
    EXPECT_EQ(Apply_Range(*row.range, row.typed, &value, &message), row.result) << row.typed;
    EXPECT_EQ(value, row.stored) << row.typed;
    EXPECT_FALSE(std::signbit(value)) << row.typed;
    EXPECT_EQ(message, row.message) << row.typed;
  }
  EXPECT_EQ(Out_Of_Range_Text(kDicke, -1.0), "Wanddicke t = -1 cm muss größer als 0 und höchstens 200 cm sein");
}

std::vector<std::string>& Shown() {
  static std::vector<std::string> shown;
  return shown;
}
bool Capture(const std::string& title, const std::vector<std::string>& lines, bool) {
  for (const std::string& l : lines) Shown().push_back(title + ": " + l);
  return false;
}

// A number field with a range: a typed value outside is refused with the
// message before the field's callback sees it; a value inside is taken.
TEST(FieldRange, NumberFieldOfAnAreaHoldsTheTypedValueToItsRange) {
  struct Row {
    const char* typed;
    double stored;
    const char* message;
  } rows[] = {
      {"24", 24.0, nullptr},
      {"-1", 30.0, "Fehler: Wanddicke t: -1 muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      {"-0", 30.0, "Fehler: Wanddicke t: 0 muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      {"1e308", 30.0,
       "Fehler: Wanddicke t: 1e+308 muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
  };
  Set_User_Message_Hook(Capture);
  for (const Row& row : rows) {
    Shown().clear();
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
    double d = 30.0;
    std::vector<double> seen;
    Add_Float_to_Area(a, 60, 40, &d, "%6.2f", 0x1000, 0, nullptr);
    Set_Item_Range(a, &kDicke);
    Set_Item_Callback(a, [&seen](int, double* p) { seen.push_back(*p); });
    kuvo::host::Set_Event_Script_Text(std::string("mouse 165 135 down\nmouse 165 135 up\ntype \"") +
                                      row.typed + "\"\nkey Enter\n");
    Get_Mouse_Event_();
    EXPECT_EQ(Edit_Scrollable_Area(a), 1) << row.typed;
    EXPECT_EQ(d, row.stored) << row.typed;
    EXPECT_EQ(seen, std::vector<double>{row.stored}) << row.typed;
    if (row.message != nullptr) {
      EXPECT_EQ(Shown(), std::vector<std::string>{row.message}) << row.typed;
    } else {
      EXPECT_TRUE(Shown().empty()) << row.typed;
    }
    Release_Scrollable_Area(a);
  }
  Set_User_Message_Hook(nullptr);
}

// A number field with a rule between it and another field: the basic
// reinforcement of a column held below its concrete area, the field holding
// 800 cm² after its section became a circle of d = 30 cm, A_c = π · 30² / 4 =
// 706.86 cm². 750 typed is refused and 800 stays; the held 800 typed again
// is refused as well (it was taken without a word) and named as a value to
// change; 700 is taken.
TEST(FieldRange, ATypedValueEqualToTheHeldOneIsHeldToTheRule) {
  const Field_Range kAs0{"Grundbewehrung As0", "cm²", 0.0, 1000.0, false, Range_Rule::Refuse};
  const double Ac = std::atan(1.0) * 30.0 * 30.0;  // π d² / 4
  struct Row {
    const char* typed;
    double stored;
    const char* message;
  } rows[] = {
      {"750", 800.0, "Fehler: As0 = 750 nicht kleiner als Ac; der bisherige Wert bleibt."},
      {"800", 800.0, "Fehler: As0 = 800 nicht kleiner als Ac; der Wert muss geändert werden."},
      {"700", 700.0, nullptr},
  };
  Set_User_Message_Hook(Capture);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    Shown().clear();
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
    double as0 = 800.0;
    Add_Float_to_Area(a, 60, 40, &as0, "%6.2f", 0x1000, 0, nullptr);
    Set_Item_Range(a, &kAs0);
    Set_Item_Rule(a, [&as0, Ac] {
      if (as0 < Ac) return std::string();
      char text[64];
      std::snprintf(text, sizeof text, "As0 = %g nicht kleiner als Ac", as0);
      return std::string(text);
    });
    kuvo::host::Set_Event_Script_Text(std::string("mouse 165 135 down\nmouse 165 135 up\ntype \"") + row.typed +
                                      "\"\nkey Enter\n");
    Get_Mouse_Event_();
    EXPECT_EQ(Edit_Scrollable_Area(a), 1);
    EXPECT_EQ(as0, row.stored);
    if (row.message != nullptr) {
      EXPECT_EQ(Shown(), std::vector<std::string>{row.message});
    } else {
      EXPECT_TRUE(Shown().empty());
    }
    Release_Scrollable_Area(a);
  }
  Set_User_Message_Hook(nullptr);
}

}  // namespace
}  // namespace kuvo
