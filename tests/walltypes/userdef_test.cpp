#include "walltypes/userdef/userdef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/field_range.h"
#include "common/files/kfile.h"
#include "model/model_fixture.h"
#include "tests/distribution/chapter_golden.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

// What a document table writes, as UTF-8 text through the file boundary.
template <typename Fn>
std::string Written(const std::string& path, Fn fn) {
  FILE* f = KFile_Open(path, "w");
  fn(f);
  std::fclose(f);
  std::string text;
  Read_Text_File(path, text);
  return text;
}

}  // namespace

class UserdefTest : public Model_Test {};

TEST_F(UserdefTest, DefaultsOfTheRecord) {
  Frei_Daten r;
  r.k = 5.0;
  Init_Frei_Defaults(r);
  EXPECT_EQ(r.Nachweis, 1);
  EXPECT_EQ(r.k, 1000.0);
  EXPECT_EQ(r.E, 1000.0);
  EXPECT_EQ(r.A, 0.6);
  EXPECT_EQ(r.I, 0.1333);
  EXPECT_EQ(r.Querschnitt, 900.0);
  EXPECT_EQ(r.Gewicht, 4.0);
  EXPECT_EQ(r.H_max_d, 60.0);
  EXPECT_EQ(r.H_min_d, -60.0);
  EXPECT_EQ(r.qa_min_d, -100.0);
  EXPECT_EQ(r.V_max_d, 200.0);
  EXPECT_EQ(r.Dicke, 20.0);
}

TEST_F(UserdefTest, StiffnessThicknessAndWeightInCalculationUnits) {
  Frei_Daten r;  // k 1000 MN/m, E 1000 MN/m², A 0.6 m², I 0.1333 m⁴, column 900 cm²
  const Frei_Steifigkeit_Wand w = Get_Frei_Steifigkeit_Wand(r);
  EXPECT_DOUBLE_EQ(w.k, 1.0e6);  // kN/m
  EXPECT_DOUBLE_EQ(w.E, 1.0e6);  // kN/m²
  EXPECT_DOUBLE_EQ(w.A, 0.6);
  EXPECT_DOUBLE_EQ(w.I, 0.1333);
  const Frei_Steifigkeit_Stuetze s = Get_Frei_Steifigkeit_Stuetze(r);
  EXPECT_DOUBLE_EQ(s.E, 1.0e6);
  EXPECT_DOUBLE_EQ(s.A, 0.09);  // 900 cm² = 0.09 m²
  // "EA = %.0f kN": 1e6 kN/m² × 0.09 m² = 90000 kN
  char ea[32];
  std::snprintf(ea, sizeof ea, "EA = %.0f kN", Get_Frei_Stuetze_EA(r));
  EXPECT_STREQ(ea, "EA = 90000 kN");
  EXPECT_DOUBLE_EQ(Get_Frei_Wanddicke(&r), 0.2);  // 20 cm
  EXPECT_EQ(Get_Frei_Wanddicke(nullptr), 0.0);
  r.Gewicht = 3.5;
  EXPECT_EQ(Get_Frei_Wand_Eigengewicht(&r, 4.0, 2.75), 3.5);
  EXPECT_EQ(Get_Frei_Stuetze_Eigengewicht(&r, 2.75), 3.5);
  EXPECT_EQ(Get_Frei_Wand_Eigengewicht(nullptr, 4.0, 2.75), 0.0);
}

struct Wall_Set {
  double qa, qe, H;
};

TEST_F(UserdefTest, WallCheckRaisesUtilisationsPerSide) {
  Frei_Daten r;  // H ±60 kN, qa/qe ±100 kN/m
  Frei_Wand_Result res;
  res.u_max = 9.0;
  Check_Frei_Wand(&r, 5.0, 2.75, -1, 0, 0, 0, &res);  // clears
  EXPECT_EQ(res.u_max, 0.0);
  const Wall_Set sets[] = {
      {0.0, 0.0, -30.0},    // u(H min) = -30 / -60 = 0.5, u(H max) untouched
      {50.0, -25.0, 15.0},  // u(qa max) 0.5, u(qe min) 0.25, u(H max) 0.25
      {20.0, 0.0, 45.0},    // smaller qa leaves 0.5; u(H max) 0.75
      {-120.0, 80.0, 0.0},  // u(qa min) 1.2 (overloaded), u(qe max) 0.8; H = 0 no value
  };
  for (int i = 0; i < 4; ++i) Check_Frei_Wand(&r, 5.0, 2.75, i, sets[i].qa, sets[i].qe, sets[i].H, &res);
  EXPECT_DOUBLE_EQ(res.u_H_min, 0.5);
  EXPECT_DOUBLE_EQ(res.u_H_max, 0.75);
  EXPECT_DOUBLE_EQ(res.u_qa_max, 0.5);
  EXPECT_DOUBLE_EQ(res.u_qa_min, 1.2);
  EXPECT_DOUBLE_EQ(res.u_qe_max, 0.8);
  EXPECT_DOUBLE_EQ(res.u_qe_min, 0.25);
  EXPECT_DOUBLE_EQ(res.u_max, 1.2);
  EXPECT_DOUBLE_EQ(Get_Frei_Wand_MaxAusnutzung(&res), 1.2);
  EXPECT_EQ(Get_Frei_Wand_MaxAusnutzung(nullptr), 1000.0);
}

// A check switched off proves nothing: the element keeps no utilisation and
// is named as not proved (it once showed 0 %, which reads as proved).
TEST_F(UserdefTest, UncheckedWallKeepsZeroUtilisationsAndIsNotProved) {
  Frei_Daten r;
  r.Nachweis = 0;
  Frei_Wand_Result res;
  Check_Frei_Wand(&r, 5.0, 2.75, -1, 0, 0, 0, &res);
  Check_Frei_Wand(&r, 5.0, 2.75, 0, 300.0, 300.0, 300.0, &res);
  EXPECT_EQ(res.u_max, 0.0);
  EXPECT_EQ(res.u_H_max, 0.0);
  EXPECT_EQ(res.Zustand, kFrei_Nicht_nachgewiesen);
  EXPECT_EQ(res.Grund, "Nachweis ausgeschaltet");
  EXPECT_EQ(Get_Frei_Wand_MaxAusnutzung(&res), -1.0);
  Frei_Stuetze_Result stuetze;
  Check_Frei_Stuetze(&r, 2.75, -1, 0, &stuetze);
  Check_Frei_Stuetze(&r, 2.75, 0, 300.0, &stuetze);
  EXPECT_EQ(stuetze.Zustand, kFrei_Nicht_nachgewiesen);
  EXPECT_EQ(Get_Frei_Stuetze_MaxAusnutzung(&stuetze), -1.0);
  Check_Frei_Wand(nullptr, 5.0, 2.75, 0, 1, 1, 1, &res);  // tolerated
  Check_Frei_Wand(&r, 5.0, 2.75, 0, 1, 1, 1, nullptr);
}

TEST_F(UserdefTest, ColumnCheck) {
  Frei_Daten r;  // V ±200 kN
  Frei_Stuetze_Result res;
  Check_Frei_Stuetze(&r, 2.75, -1, 0.0, &res);
  Check_Frei_Stuetze(&r, 2.75, 0, 100.0, &res);  // largest force: 100 / 200
  Check_Frei_Stuetze(&r, 2.75, 1, -50.0, &res);  // smallest: -50 / -200
  EXPECT_DOUBLE_EQ(res.u_V_max, 0.5);
  EXPECT_DOUBLE_EQ(res.u_V_min, 0.25);
  EXPECT_DOUBLE_EQ(Get_Frei_Stuetze_MaxAusnutzung(&res), 0.5);
  EXPECT_EQ(Get_Frei_Stuetze_MaxAusnutzung(nullptr), 1000.0);
}

TEST_F(UserdefTest, ResultTableOfWalls) {
  Frei_Wand_Result res;
  res.u_H_max = 0.5;
  res.u_H_min = 0.25;
  res.u_qa_max = 1.234;
  res.u_qe_max = 0.996;
  res.u_qe_min = 0.1;
  res.u_max = 1.234;
  const Frei_Wand_Result zero;
  const std::string path = dir_ + "/t.qdl";
  const std::string text = Written(path, [&](FILE* f) {
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 0, 0, nullptr);
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 1, 3, &res);
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 1, 12, &zero);
    Print_Frei_Ausnutzungsgrade(f, 0, 2, 1, 4, &res);  // another table kind: nothing
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 2, 0, nullptr);
  });
  EXPECT_EQ(text,
            "#SHOWTABLE\n"
            " 1 0 0\n"
            " max. Ausnutzungsgrade der Wandscheiben vom Typ \"benutzerdefiniert\"\n"
            " 1 1 -1 -1 2\n"
            "5.5 52.0\n"
            "   Nr.  max H  min H  max qa  min qa  max qe  min qe  Maximum\n"
            "    -     %      %      %      %       %       %        %\n"
            "    3     50     25    123      0     100      10  ╬H    123╬r\n"
            "   12      0      0      0      0       0       0  ╬H      0╬r\n"
            "#END_OF_TEXT\n");
  // On disk the markup byte is 0xCE of code page 850.
  const std::string bytes = kuvo_test::Read_Bytes(path);
  EXPECT_NE(bytes.find("\xCEH    123\xCEr"), std::string::npos);
}

TEST_F(UserdefTest, ResultTableOfColumns) {
  Frei_Stuetze_Result res;
  res.u_V_max = 0.876;
  res.u_V_min = 0.0;
  res.u_max = 0.876;
  const std::string text = Written(dir_ + "/c.qdl", [&](FILE* f) {
    Print_Frei_Ausnutzungsgrade(f, 1, 1, 0, 0, nullptr);
    Print_Frei_Ausnutzungsgrade(f, 1, 1, 1, 21, &res);
    Print_Frei_Ausnutzungsgrade(f, 1, 1, 2, 0, nullptr);
  });
  EXPECT_EQ(text,
            "#SHOWTABLE\n"
            " 1 0 0\n"
            " max. Ausnutzungsgrade der Stützen vom Typ \"benutzerdefiniert\"\n"
            " 1 1 -1 -1 2\n"
            "5.5 21.0\n"
            "   Nr.  max N  min N   max U\n"
            "    -     %      %       %\n"
            "   21     88      0 ╬H     88╬r\n"
            "#END_OF_TEXT\n");
}

// An element that is not proved names the reason in place of its
// utilisations: after its number, one line over the value columns
// ("╬{╬Z}"), so that the rules at 5.5 and 52.0 (walls) or 21.0 (columns)
// are not drawn through it. Walls and columns as one golden file, which
// the print tool's tests print.
TEST_F(UserdefTest, ResultTablesNameTheReasonOverTheColumns) {
  Frei_Wand_Result ok;
  ok.u_H_max = ok.u_max = 0.5;
  Frei_Wand_Result wall;
  wall.Zustand = kFrei_Nicht_nachgewiesen;
  wall.Grund = "zulässige Bemessungslast H_max,d = 0";
  Frei_Stuetze_Result column;
  column.Zustand = kFrei_Nicht_nachgewiesen;
  column.Grund = "Nachweis ausgeschaltet";
  const std::string text = Written(dir_ + "/r.qdl", [&](FILE* f) {
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 0, 0, nullptr);
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 1, 3, &ok);
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 1, 4, &wall);
    Print_Frei_Ausnutzungsgrade(f, 0, 1, 2, 0, nullptr);
    Print_Frei_Ausnutzungsgrade(f, 1, 1, 0, 0, nullptr);
    Print_Frei_Ausnutzungsgrade(f, 1, 1, 1, 21, &column);
    Print_Frei_Ausnutzungsgrade(f, 1, 1, 2, 0, nullptr);
  });
  EXPECT_NE(text.find("\n    4  ╬{╬Z}nicht nachgewiesen: zulässige Bemessungslast H_max,d = 0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n   21  ╬{╬Z}nicht nachgewiesen: Nachweis ausgeschaltet\n"), std::string::npos) << text;
  kuvo_test::Expect_Golden(text, "walltypes/userdef_reasons.qdl");
}

TEST_F(UserdefTest, ProtocolTableListsOnlyCheckedElements) {
  Frei_Daten checked;
  checked.H_max_d = 60.5;
  Frei_Daten unchecked;
  unchecked.Nachweis = 0;
  const std::string walls = Written(dir_ + "/p.qdl", [&](FILE* f) {
    Print_Frei_Nachweisoptionen(f, 0, 1, 0, 0, nullptr);
    Print_Frei_Nachweisoptionen(f, 0, 1, 1, 2, &checked);
    Print_Frei_Nachweisoptionen(f, 0, 1, 1, 3, &unchecked);
    Print_Frei_Nachweisoptionen(f, 0, 1, 2, 0, nullptr);
  });
  EXPECT_EQ(walls,
            "#SHOWTABLE\n"
            " 1 0 2\n"
            " Nachweisoptionen der Wandscheiben vom Typ \"benutzerdefiniert\"\n"
            " \n"
            " maximal bzw. minimal zulässige Bemessungslasten. Nicht aufgeführte Wandscheiben "
            "werden nicht nachgewiesen.\n"
            " 1 1 -1 -1 1\n"
            "5.5\n"
            "   Nr.     Hmax,d     Hmin,d    qa,max,d   qa,min,d   qe,max,d   qe,min,d\n"
            "    -       kN         kN         kN/m       kN/m       kN/m       kN/m\n"
            "    2       60.50     -60.00     100.00    -100.00     100.00    -100.00\n"
            "#END_OF_TEXT\n");
  const std::string columns = Written(dir_ + "/q.qdl", [&](FILE* f) {
    Print_Frei_Nachweisoptionen(f, 1, 1, 0, 0, nullptr);
    Print_Frei_Nachweisoptionen(f, 1, 1, 1, 8, &checked);
    Print_Frei_Nachweisoptionen(f, 1, 1, 2, 0, nullptr);
  });
  EXPECT_NE(columns.find(" Nachweisoptionen der Stützen vom Typ \"benutzerdefiniert\"\n"),
            std::string::npos);
  EXPECT_NE(columns.find("   Nr.     Vmax,d     Vmin,d\n    -       kN         kN\n"),
            std::string::npos);
  EXPECT_NE(columns.find("    8      200.00    -200.00\n#END_OF_TEXT\n"), std::string::npos);
}

TEST_F(UserdefTest, RecordRoundTripAndOldRecordWithoutWeight) {
  Frei_Daten r;
  r.Nachweis = 0;
  r.k = 812.5;
  r.I = 0.2501;
  r.Querschnitt = 625.0;
  r.Gewicht = 6.25;
  r.Dicke = 17.5;
  r.V_min_d = -150.0;
  const std::string path = dir_ + "/frei.txt";
  FILE* f = KFile_Open(path, "w");
  Write_Frei_Daten(f, r);
  std::fclose(f);
  std::string text;
  Read_Text_File(path, text);
  EXPECT_EQ(text,
            "    0 812.5000 1000.0000 0.6000 0.2501 625.0000\n"
            "    17.5000 60.0000 -60.0000 100.0000 -100.0000 100.0000\n"
            "    -100.0000 200.0000 -150.0000 1 6.2500 0\n");
  Frei_Daten back;
  f = KFile_Open(path, "r");
  EXPECT_TRUE(Read_Frei_Daten(f, back));
  std::fclose(f);
  EXPECT_EQ(back.Nachweis, 0);
  EXPECT_EQ(back.k, 812.5);
  EXPECT_EQ(back.Gewicht, 6.25);
  EXPECT_EQ(back.Dicke, 17.5);
  EXPECT_EQ(back.V_min_d, -150.0);

  // An older record with marker 0 ends after V min,d; the weight stays.
  Write_Text_File(path,
                  "    1 1.0 2.0 3.0 4.0 5.0\n    6.0 7.0 -7.0 8.0 -8.0 9.0\n    -9.0 10.0 -10.0 0\n");
  Frei_Daten old;
  old.Gewicht = 4.0;
  f = KFile_Open(path, "r");
  EXPECT_TRUE(Read_Frei_Daten(f, old));
  std::fclose(f);
  EXPECT_EQ(old.Gewicht, 4.0);
  EXPECT_EQ(old.V_min_d, -10.0);
  EXPECT_EQ(old.Dicke, 6.0);
}

// Limits as they come from a project file, not corrected by a check page
// (the example house has V min,d = 0 for its columns). A load against a
// limit that admits nothing (0, or a limit of the wrong sign) has no
// utilisation: a ratio worked out of a made-up 0.01 would be a number
// nobody can sign (500 % before), and a silent 0 % worse. The element is
// not proved and names the limit; a load that does not meet such a limit
// is checked as usual.
TEST_F(UserdefTest, CheckWithUncorrectedLimitsFromFile) {
  struct Case {
    double V_min_d, V;
    const char* grund;  // empty: proved
    double u_max;       // hand value of a proved column
  } cases[] = {
      {0.0, -5.0, "zulässige Bemessungslast V_min,d = 0", 0.0},
      {-0.0, -5.0, "zulässige Bemessungslast V_min,d = 0", 0.0},  // negative zero: no -inf
      {20.0, -0.5, "zulässige Bemessungslast V_min,d > 0", 0.0},  // minimum entered with the wrong sign
      {0.0, 75.24, "", 75.24 / 450.0},                            // compression only: 0.1672
      // Below the record's smallest load, 0.0001 kN: as 0. Before, a
      // typed 1e-320 gave "inf", a 1e-300 a utilisation of 301 digits.
      {9.99988867182683e-321, -5.0, "zulässige Bemessungslast V_min,d > 0", 0.0},  // wrong sign
      {-1e-300, -5.0, "zulässige Bemessungslast V_min,d = -1e-300 kN (unter 0.0001 kN, wie 0)", 0.0},
      {-0.00005, -5.0, "zulässige Bemessungslast V_min,d = -5e-05 kN (unter 0.0001 kN, wie 0)", 0.0},
  };
  for (const Case& c : cases) {
    Frei_Daten r;
    r.V_max_d = 450.0;
    r.V_min_d = c.V_min_d;
    Frei_Stuetze_Result res;
    Check_Frei_Stuetze(&r, 2.75, -1, 0.0, &res);
    Check_Frei_Stuetze(&r, 2.75, 0, c.V, &res);
    EXPECT_EQ(res.Grund, c.grund) << c.V_min_d << " " << c.V;
    EXPECT_EQ(res.Zustand != 0, *c.grund != '\0') << c.V_min_d << " " << c.V;
    EXPECT_EQ(res.u_V_min, 0.0) << c.V_min_d << " " << c.V;
    EXPECT_DOUBLE_EQ(Get_Frei_Stuetze_MaxAusnutzung(&res), *c.grund != '\0' ? -1.0 : c.u_max);
  }
  // A maximum typed 1e-320 (the file keeps 9.99988867182683e-321): as 0.
  for (const double limit : {9.99988867182683e-321, 1e-300}) {
    Frei_Daten r;
    r.V_max_d = limit;
    Frei_Stuetze_Result res;
    Check_Frei_Stuetze(&r, 2.75, -1, 0.0, &res);
    Check_Frei_Stuetze(&r, 2.75, 0, 5.0, &res);
    EXPECT_EQ(res.Grund, "zulässige Bemessungslast V_max,d = " + Range_Number_Text(limit) +
                             " kN (unter 0.0001 kN, wie 0)");
    EXPECT_EQ(res.u_V_max, 0.0);
    EXPECT_EQ(Get_Frei_Stuetze_MaxAusnutzung(&res), -1.0);
  }
  // Wall: H max,d = 0 and qe min,d = +20 from the file; H = 2 kN meets the
  // first, qe = -1 kN/m the second, qa = 10 kN/m is checked: 10 / 100.
  Frei_Daten w;
  w.H_max_d = 0.0;
  w.qe_min_d = 20.0;
  Frei_Wand_Result res;
  Check_Frei_Wand(&w, 4.5, 2.75, -1, 0, 0, 0, &res);
  Check_Frei_Wand(&w, 4.5, 2.75, 0, 10.0, -1.0, 2.0, &res);
  EXPECT_EQ(res.Grund, "zulässige Bemessungslast H_max,d = 0");
  EXPECT_NE(res.Zustand, 0);
  EXPECT_EQ(Get_Frei_Wand_MaxAusnutzung(&res), -1.0);
  EXPECT_EQ(std::string(Get_Frei_Grund(&res)), "zulässige Bemessungslast H_max,d = 0");
  EXPECT_EQ(res.u_H_max, 0.0);
  EXPECT_EQ(res.u_qe_min, 0.0);
  EXPECT_DOUBLE_EQ(res.u_qa_max, 0.1);
  EXPECT_EQ(w.H_max_d, 0.0);  // the record itself is not changed by the check
  // The next calculation starts afresh.
  Check_Frei_Wand(&w, 4.5, 2.75, -1, 0, 0, 0, &res);
  EXPECT_EQ(res.Zustand, 0);
  EXPECT_EQ(Get_Frei_Grund(&res), nullptr);
}

// Wall 1 and column 10 of the first example house (tests/shell/haus1): the flagged
// design rows of the persistent and transient situation as the extremes
// give them, checked against the entered limits.
//   wall 1: H ±63 kN, qa and qe 180 / -20 kN/m
//     max H  17.09 / 63   = 0.27127  -> 27 %
//     min H -17.09 / -63  = 0.27127  -> 27 %
//     max qa 21.99 / 180  = 0.12217  -> 12 %
//     max qe 67.65 / 180  = 0.37583  -> 38 % (governs)
//     no negative ordinate: min qa, min qe 0 %
//   column 10: V max,d 450 kN, V min,d 0 (no tension admissible)
//     max V 136.26 / 450 = 0.30280 -> 30 %; min V 75.24 kN compression -> 0 %
TEST_F(UserdefTest, ExampleHouseWallOneAndColumnTen) {
  Frei_Daten w;
  w.H_max_d = 63.0;
  w.H_min_d = -63.0;
  w.qa_max_d = w.qe_max_d = 180.0;
  w.qa_min_d = w.qe_min_d = -20.0;
  const Wall_Set rows[] = {
      {21.99, 55.68, -17.09}, {12.51, 67.65, 10.26}, {5.97, 43.83, 17.09}, {16.46, 64.94, 0.65},
      {10.14, 66.01, 17.09},  {17.82, 33.50, -17.09}, {11.24, 38.02, -1.08},
  };
  Frei_Wand_Result res;
  Check_Frei_Wand(&w, 4.5, 2.75, -1, 0, 0, 0, &res);
  for (const Wall_Set& s : rows) Check_Frei_Wand(&w, 4.5, 2.75, 0, s.qa, s.qe, s.H, &res);
  EXPECT_NEAR(res.u_H_max, 0.27127, 1e-5);
  EXPECT_NEAR(res.u_H_min, 0.27127, 1e-5);
  EXPECT_NEAR(res.u_qa_max, 0.12217, 1e-5);
  EXPECT_EQ(res.u_qa_min, 0.0);
  EXPECT_NEAR(res.u_qe_max, 0.37583, 1e-5);
  EXPECT_EQ(res.u_qe_min, 0.0);
  EXPECT_NEAR(res.u_max, 0.37583, 1e-5);

  Frei_Daten c;
  c.V_max_d = 450.0;
  c.V_min_d = 0.0;
  Frei_Stuetze_Result rc;
  Check_Frei_Stuetze(&c, 2.75, -1, 0.0, &rc);
  Check_Frei_Stuetze(&c, 2.75, 0, 136.26, &rc);
  Check_Frei_Stuetze(&c, 2.75, 0, 75.24, &rc);
  EXPECT_NEAR(rc.u_V_max, 0.30280, 1e-5);
  EXPECT_EQ(rc.u_V_min, 0.0);
  EXPECT_NEAR(rc.u_max, 0.30280, 1e-5);
}
