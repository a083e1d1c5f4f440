// The admissible range of an input field: the check itself, its messages,
// and a number field of a view area that holds a typed value to it.
#include "common/field_range.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/cformat.h"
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
      // A value its file keeps as 0 is refused like 0.
      {"1e-320", 30.0,
       "Fehler: Wanddicke t: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 200 cm sein; der bisherige "
       "Wert bleibt."},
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

// What the file keeps of a typed value, by the entry's kind of keeping.
// A subnormal (below 2.2e-308) underflows every written form and is kept as
// 0; the factors of an action keep two decimals only within a relative
// 1e-12 of them (1e-12 itself keeps its digits: it was written "0.00"
// while the session calculated with it).
TEST(FieldRange, ATypedValueIsKeptAsItsFileKeepsIt) {
  struct Row {
    File_Keep keep;
    double typed, kept;
  } rows[] = {
      {Keep_Digits(), 3.004, 3.004},
      {Keep_Digits(), 1e-300, 1e-300},
      {Keep_Digits(), 1e-320, 0.0},
      {Keep_Digits(), -1e-320, 0.0},
      {Keep_Digits(), -0.0, 0.0},
      {Keep_Digits(), 1e308, 1e308},
      {Keep_Decimals(6), 0.0099994, 0.009999},
      {Keep_Decimals(6), 1e-12, 0.0},
      {Keep_Decimals(2), -0.004, 0.0},
      {Keep_Near_Decimals(2), 1e-12, 1e-12},
      {Keep_Near_Decimals(2), 0.3000000000001, 0.3},
      {Keep_Near_Decimals(2), 0.8 * 0.3, 0.24},
      {Keep_Near_Decimals(2), 0.125, 0.125},
      {Keep_Near_Decimals(2), 1e-320, 0.0},
      {Keep_Whole(), 2.5, 3.0},
      {Keep_Whole(), -2.4, -2.0},
      {Keep_Whole(), 1e10, 1e10},
  };
  for (const Row& row : rows) {
    const double kept = Kept_Value(row.keep, row.typed);
    EXPECT_EQ(kept, row.kept) << row.typed;
    EXPECT_FALSE(std::signbit(kept) && kept == 0.0) << row.typed;
    EXPECT_EQ(Kept_Value(row.keep, kept), kept) << row.typed;  // what is kept stays
  }
  EXPECT_TRUE(std::isnan(Kept_Value(Keep_Decimals(2), std::nan(""))));
  // The text of such a factor: two decimals near them, else its digits.
  struct Text {
    double v;
    const char* text;
  } texts[] = {{0.0, "0.00"}, {0.3, "0.30"}, {0.8 * 0.3, "0.24"}, {1e-12, "1e-12"}, {0.125, "0.125"},
               {1.35, "1.35"}, {2.0 / 3.0, "0.66666666666666663"}};
  for (const Text& t : texts) {
    char buf[64];
    Format_Near_Decimals(buf, sizeof buf, t.v, 2);
    EXPECT_STREQ(buf, t.text) << t.v;
    EXPECT_EQ(std::strtod(buf, nullptr), Kept_Value(Keep_Near_Decimals(2), t.v)) << t.v;
  }
}

// A typed value is held to the range as its file keeps it; where that is
// another value, the message names both (a stud "über 0" typed 1e-320 was
// taken and stopped the calculation with a wrong reason).
TEST(FieldRange, AValueTheFileKeepsAs0IsRefusedLike0) {
  const Field_Range kBreite{"Breite b", "cm", 0.0, 100.0, true, Range_Rule::Refuse};
  const Field_Range kMasse{"Masse M", "t", 0.0, 1e7, false, Range_Rule::Refuse};
  const Field_Range kDicke6 = With_Keep(kDicke, Keep_Decimals(6));
  struct Row {
    const Field_Range* range;
    double typed;
    Range_Result result;
    double stored;  // from 30
    const char* message;
  } rows[] = {
      {&kBreite, 1e-320, Range_Result::Refused, 30.0,
       "Breite b: 1e-320 (gespeichert: 0) muss größer als 0 und höchstens 100 cm sein; der bisherige Wert bleibt."},
      {&kBreite, -1e-320, Range_Result::Refused, 30.0, nullptr},
      {&kBreite, 1e-300, Range_Result::Taken, 1e-300, ""},
      {&kMasse, 1e-320, Range_Result::Taken, 0.0, ""},
      {&kDicke6, 1e-7, Range_Result::Refused, 30.0,
       "Wanddicke t: 1e-07 (gespeichert: 0) muss größer als 0 und höchstens 200 cm sein; der bisherige Wert bleibt."},
      {&kDicke6, 12.3456789, Range_Result::Taken, 12.345679, ""},
  };
  for (const Row& row : rows) {
    double value = 30.0;
    std::string message;
    EXPECT_EQ(Accept_Typed(*row.range, row.typed, &value, &message), row.result) << row.typed;
    EXPECT_EQ(value, row.stored) << row.typed;
    if (row.message != nullptr) {
      EXPECT_EQ(message, row.message) << row.typed;
    }
  }
  // The readers' check: a subnormal is 0 to every range.
  EXPECT_FALSE(In_Range(kBreite, 1e-320));
  EXPECT_TRUE(In_Range(kMasse, 1e-320));
  std::string fault;
  double read = 1e-320;
  Keep_In_Range(fault, kBreite, read, 5.0);
  EXPECT_EQ(read, 5.0);
  EXPECT_EQ(fault, "Breite b = 1e-320 cm muss größer als 0 und höchstens 100 cm sein");
  fault.clear();
  read = 1e-320;
  Keep_In_Range(fault, kMasse, read, 5.0);
  EXPECT_EQ(read, 0.0);
  EXPECT_TRUE(fault.empty());
}

// A whole number typed into a double is converted into an int only through
// its range: 1e10 typed as a position number was stored as -2147483648.
TEST(FieldRange, AWholeNumberIsConvertedOnlyThroughItsRange) {
  const Field_Range kNr{"Positions-Nr.", "", 1.0, 999.0, false, Range_Rule::Refuse};
  const Field_Range kGross{"Zähler", "", 0.0, 1e12, false, Range_Rule::Refuse};  // wider than an int
  const Field_Range kAnzahl{"Anzahl", "", 0.0, 20.0, false, Range_Rule::Clamp};
  struct Row {
    const Field_Range* range;
    double typed;
    Range_Result result;
    int stored;  // from 7
    const char* message;
  } rows[] = {
      {&kNr, 12.0, Range_Result::Taken, 12, ""},
      {&kNr, 12.4, Range_Result::Taken, 12, ""},
      {&kNr, 1e10, Range_Result::Refused, 7,
       "Positions-Nr.: 1e+10 liegt außerhalb von 1 bis 999; der bisherige Wert bleibt."},
      {&kNr, -1e10, Range_Result::Refused, 7, nullptr},
      {&kNr, 0.4, Range_Result::Refused, 7,
       "Positions-Nr.: 0.4 (gespeichert: 0) liegt außerhalb von 1 bis 999; der bisherige Wert bleibt."},
      {&kNr, std::nan(""), Range_Result::Refused, 7, nullptr},
      {&kGross, 1e11, Range_Result::Refused, 7,
       "Zähler: 1e+11 liegt außerhalb von -2147483648 bis 2147483647; der bisherige Wert bleibt."},
      {&kAnzahl, 25.0, Range_Result::Clamped, 20, "Anzahl: 25 liegt außerhalb von 0 bis 20; 20 eingesetzt."},
      {&kAnzahl, 1e10, Range_Result::Clamped, 20, nullptr},
  };
  for (const Row& row : rows) {
    int value = 7;
    std::string message;
    EXPECT_EQ(Accept_Whole(*row.range, row.typed, &value, &message), row.result) << row.typed;
    EXPECT_EQ(value, row.stored) << row.typed;
    if (row.message != nullptr) {
      EXPECT_EQ(message, row.message) << row.typed;
    }
  }
  EXPECT_EQ(Whole_Or(1e10, -1), -1);
  EXPECT_EQ(Whole_Or(-2147483648.0, -1), INT_MIN);
  EXPECT_EQ(Whole_Or(2147483648.0, -1), -1);
  EXPECT_EQ(Whole_Or(3.5, -1), -1);
  EXPECT_EQ(Whole_Or(std::nan(""), -1), -1);
  EXPECT_EQ(Whole_Or(42.0, -1), 42);
}

// A field whose range follows another field (a board spacing at most twice
// the board width): a value beyond the bound it gives is set to it with the
// range's message, before the field's callback runs.
TEST(FieldRange, ANarrowedRangeSetsTheBoundWithAMessage) {
  const Field_Range kAbstand{"Achsabstand der Bretter", "mm", 0.0, 2000.0, true, Range_Rule::Refuse};
  Set_User_Message_Hook(Capture);
  Shown().clear();
  kuvo::host::Reset_Host(1280, 1024);
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  double breite = 100.0, e = 150.0;
  std::vector<double> seen;
  Add_Float_to_Area(a, 60, 40, &e, "%6.2f", 0x1000, 0, nullptr);
  Set_Item_Range(a, &kAbstand);
  Set_Item_Bounds(a, [&breite](const Field_Range& eintrag) {
    Field_Range r = eintrag;
    r.upper = 2.0 * breite;
    r.rule = Range_Rule::Clamp;
    return r;
  });
  Set_Item_Callback(a, [&seen](int, double* p) { seen.push_back(*p); });
  kuvo::host::Set_Event_Script_Text("mouse 165 135 down\nmouse 165 135 up\ntype \"200.01\"\nkey Enter\n");
  Get_Mouse_Event_();
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(e, 200.0);
  EXPECT_EQ(seen, std::vector<double>{200.0});
  EXPECT_EQ(Shown(), std::vector<std::string>{"Fehler: Achsabstand der Bretter: 200.01 muss größer als 0 und höchstens "
                                              "200 mm sein; 200 mm eingesetzt."});
  Release_Scrollable_Area(a);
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
