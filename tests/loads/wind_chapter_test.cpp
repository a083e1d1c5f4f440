// Wind loads chapter: golden text of direction sections (flat and duopitch
// roof, checked against the layout of the chapter), the print switches of
// the chapter, and the plan of the alternative wind load cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "loads/wind_calc.h"
#include "loads/wind_chapter.h"
#include "loads/wind_test_tables.h"
#include "tests/loads/actions_fixture.h"
#include "document/printprops.h"
#include "tests/document_check.h"

namespace kuvo {
namespace {

// The text a writer of the chapter writes; the print tool must read its
// blocks without a damaged one.
std::string Capture(const std::function<void(FILE*)>& write) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  write(f);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  test::Expect_Readable_If_Document(s, "the wind chapter written");
  return s;
}

std::string Golden(const char* name) {
  std::ifstream in(std::string(KUVO_SOURCE_DIR) + "/tests/loads/wind_chapter/" + name,
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(WindChapter, DirectionSectionsMatchGoldenText) {
  struct Case {
    const char* file;
    int dachform;
    double pitch;
    int code, direction;
  };
  const Case cases[] = {
      {"flat_roof_ec_links.txt", 0, 0.0, kCode_Eurocode, 1},
      {"duopitch_ec_links.txt", 1, 30.0, kCode_Eurocode, 1},
      {"duopitch_din_vorne.txt", 1, 30.0, kCode_DIN, 3},
  };
  for (const Case& c : cases) {
    const Wind_Gebaeude g = wind_test::Building_10x20(c.dachform, c.pitch, c.code);
    const Wind_Richtung_Ergebnis r =
        Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), c.direction);
    const std::string text = Capture([&](FILE* f) { Print_Wind_Richtung(f, r); });
    EXPECT_EQ(text, Golden(c.file)) << c.file;
  }
}

TEST(WindChapter, ForceCoefficientSectionCarriesTheRemark) {
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_DIN);
  g.Gebaeudelaenge_x = 4.0;
  g.Gebaeudelaenge_y = 6.0;
  g.Hoehe_oberhalb = 27.0;
  const Wind_Richtung_Ergebnis r =
      Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  ASSERT_EQ(r.Verfahren, Wind_Verfahren::Kraftbeiwerte);
  const std::string text = Capture([&](FILE* f) { Print_Wind_Richtung(f, r); });
  EXPECT_NE(text.find(" Berechnung nach DIN 1055-4 (9): Ermittlung der Kraftbeiwerte\n"),
            std::string::npos);
  EXPECT_NE(text.find(" Windkräfte nach DIN 1055-4 / 9.1 und 12.4\n"), std::string::npos);
  EXPECT_NE(text.find(" Bemerkung: Bei dieser Berechnungsmethode bleibt der Einfluss der "
                      "gewählten Dachform unberücksichtigt\n"),
            std::string::npos);
  // Hand values of the slender tower: cf,0 2.38, λ 7.57, ψλ 0.69, ze 18.60,
  // q(ze) 0.83, A_ref 171.00.
  EXPECT_NE(text.find("  c╬Tf,0╬r    =       2.38            nach DIN 1055-4 / 12.4 (Bild 15)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  Ë       =      18.60 m          nach DIN 1055-4 / 12.4 (3): hu + 0.6 "
                      "(h-hu)\n"),
            std::string::npos);
  EXPECT_NE(text.find("  q(Ë)    =       0.83 kN/m²\n"), std::string::npos);
  EXPECT_NE(text.find("  A╬Tref╬r    =     171.00 m²\n"), std::string::npos);
  EXPECT_NE(text.find("«233.97»"), std::string::npos);
}

TEST(WindChapter, RefusedDirectionPrintsItsReason) {
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  g.Gebaeudelaenge_y = 0.0;
  testing::internal::CaptureStdout();
  const Wind_Richtung_Ergebnis r =
      Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  testing::internal::GetCapturedStdout();
  const std::string text = Capture([&](FILE* f) { Print_Wind_Richtung(f, r); });
  EXPECT_NE(text.find(" FEHLER: Windlasten sind nicht ermittelbar: die Gebäudelänge in "
                      "y-Richtung ist nicht größer als 0\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Wind auf vertikale Wände"), std::string::npos);
}

// Sections no other golden text holds, each whole: the force-coefficient
// section of the slender tower (4 × 6 m, h = 36 m; hand values in
// ForceCoefficientSectionCarriesTheRemark) after both codes, the user's own
// resultant (R 12.50 kN, M 3.50 kNm as typed), a direction refused for want
// of the wall table, and the basic data of a user-defined profile.
// KUVO_WRITE_GOLDEN=1 writes the files.
TEST(WindChapter, OtherSectionsMatchGoldenText) {
  struct Case {
    const char* file;
    std::function<std::string()> text;
  };
  auto tower = [](int code) {
    Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, code);
    g.Gebaeudelaenge_x = 4.0;
    g.Gebaeudelaenge_y = 6.0;
    g.Hoehe_oberhalb = 27.0;
    const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
    return Capture([&](FILE* f) { Print_Wind_Richtung(f, r); });
  };
  const Case cases[] = {
      {"force_din_links.txt", [&] { return tower(kCode_DIN); }},
      {"force_ec_links.txt", [&] { return tower(kCode_Eurocode); }},
      {"user_resultant_links.txt",
       [] {
         Wind_Daten w = wind_test::Inland_Zone2();
         w.Windberechnungsmethode[0] = kWind_Benutzerdefiniert;
         w.Wind_R[0] = 12.5;
         w.Wind_M[0] = 3.5;
         const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
         const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, w, wind_test::All_Tables(), 1);
         return Capture([&](FILE* f) { Print_Wind_Richtung(f, r); });
       }},
      {"no_tables_links.txt",
       [] {
         const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
         testing::internal::CaptureStdout();
         const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), Wind_Tabellen{}, 1);
         testing::internal::GetCapturedStdout();
         return Capture([&](FILE* f) { Print_Wind_Richtung(f, r); });
       }},
  };
  for (const Case& c : cases) {
    const std::string text = c.text();
    if (std::getenv("KUVO_WRITE_GOLDEN") != nullptr) {
      std::ofstream(std::string(KUVO_SOURCE_DIR) + "/tests/loads/wind_chapter/" + c.file, std::ios::binary) << text;
      continue;
    }
    EXPECT_EQ(text, Golden(c.file)) << c.file;
  }
}

struct PlanCase {
  int code;
  int active[4];
  int count;  // alternative wind load cases
};

TEST(WindChapter, PlanOfTheAlternativeLoadCases) {
  const Wind_Tabellen tabs = wind_test::All_Tables();
  const PlanCase cases[] = {
      {kCode_Eurocode, {1, 1, 1, 1}, 12},
      {kCode_DIN, {1, 1, 1, 1}, 8},
      {kCode_Eurocode, {0, 0, 0, 0}, 0},
      {kCode_Eurocode, {1, 0, 1, 0}, 6},
  };
  for (const PlanCase& c : cases) {
    const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, c.code);
    Wind_Daten w = wind_test::Inland_Zone2();
    for (int k = 0; k < 4; ++k) {
      w.Windrichtung_aktiv[k] = c.active[k];
      w.Wind_R[k] = 100.0;
      w.Wind_M[k] = 10.0;
    }
    const std::string text =
        Capture([&](FILE* f) { Print_Wind_Ausmitten_Lastfaelle(f, g, w, tabs); });
    const std::string head = c.code == kCode_DIN
                                 ? " mit den Ausmitten nach DIN 1055-4 Absatz 9.1 (4) ergeben sich "
                                 : " mit den Ausmitten nach EC1-1-4 Abs. 7.1.2 ergeben sich ";
    EXPECT_NE(text.find(head + std::to_string(c.count) + " alternative Windlastfälle\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(Count(text, "« LF "), static_cast<size_t>(c.count));
    if (c.count > 0) {
      EXPECT_NE(text.find("« LF " + std::to_string(c.count) + " »"), std::string::npos);
    }
    EXPECT_EQ(text.find("« LF " + std::to_string(c.count + 1) + " »"), std::string::npos);
    // The reduction factors and the eccentricity formula only with the Eurocodes.
    EXPECT_EQ(text.find("ECWindRedFac0.ocm") != std::string::npos, c.code == kCode_Eurocode);
    EXPECT_NE(text.find("«alle Maße in m»"), std::string::npos);
  }
}

// The plan labels the alternative wind cases with the numbers the document
// gives them in its load-case chapters. A new project has the two standard
// cases 1 "Eigengewicht" and 2 "Verkehr"; the wind action generated after
// them with the Eurocodes and the directions "links" and "vorne" active
// holds, in this order, links zentrisch 3, links - Ausmitte 4, links
// + Ausmitte 5, vorne zentrisch 6, vorne - Ausmitte 7, vorne + Ausmitte 8.
// The plan writes per direction the centric label, then the label at the
// first eccentric position (the "- Ausmitte" side: (0.5 - k) of the plan
// length, as the load case is placed) and the one at the second.
using WindPlanNumbers = kuvo_test::Actions_Test;
TEST_F(WindPlanNumbers, LabelsCarryTheDocumentsLoadCaseNumbers) {
  kuvo_test::Test_Design_Code() = 1;
  Basics().Wind.Windrichtung_aktiv[0] = 1;
  Basics().Wind.Windrichtung_aktiv[2] = 1;
  ReCreate_Loadstructure();
  const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  Wind_Daten w = wind_test::Inland_Zone2();
  const int active[4] = {1, 0, 1, 0};
  for (int k = 0; k < 4; ++k) {
    w.Windrichtung_aktiv[k] = active[k];
    w.Wind_R[k] = 100.0;
    w.Wind_M[k] = 10.0;
  }
  const std::string text = Capture(
      [&](FILE* f) { Print_Wind_Ausmitten_Lastfaelle(f, g, w, wind_test::All_Tables()); });
  std::vector<int> labels;
  for (size_t p = text.find("« LF "); p != std::string::npos; p = text.find("« LF ", p + 1))
    labels.push_back(std::atoi(text.c_str() + p + std::string("« LF ").size()));
  EXPECT_EQ(labels, (std::vector<int>{3, 4, 5, 6, 7, 8})) << text;
}

TEST(WindChapter, PlanGeometryAndDinDimensions) {
  // 10 × 20 (Ly twice Lx): height 13/3, width 13/6; drawing wp + 11, hp + 9.
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_DIN);
  Wind_Daten w = wind_test::Inland_Zone2();
  std::string text =
      Capture([&](FILE* f) { Print_Wind_Ausmitten_Lastfaelle(f, g, w, Wind_Tabellen{}); });
  EXPECT_NE(text.find("0 13.166667 13.333333 -1.0\n"), std::string::npos) << text;
  // DIN: eccentric positions at 0.4 and 0.6 of the plan lengths.
  EXPECT_NE(text.find(" 210 «4.00»\n"), std::string::npos);
  EXPECT_NE(text.find(" 210 «6.00»\n"), std::string::npos);
  EXPECT_NE(text.find(" 210 «8.00»\n"), std::string::npos);
  EXPECT_NE(text.find(" 210 «12.00»\n"), std::string::npos);
  // Twice as long in x as in y: 17.5/3 by 17.5/6.
  g.Gebaeudelaenge_x = 20.0;
  g.Gebaeudelaenge_y = 10.0;
  text = Capture([&](FILE* f) { Print_Wind_Ausmitten_Lastfaelle(f, g, w, Wind_Tabellen{}); });
  EXPECT_NE(text.find("0 16.833333 11.916667 -1.0\n"), std::string::npos) << text;
}

TEST(WindChapter, ArrowPolygonFollowsAxisAndSense) {
  struct Case {
    int along, sense, second, long_arrow;
    const char* polygon;
  };
  const Case cases[] = {
      // Along x pointing +x: the shaft lies at smaller x, 1.5 long.
      {1, 1, 0, 0,
       " 18 7 5.000000 5.000000 4.700000 4.870000 4.700000 4.980000 3.500000 4.980000 "
       "3.500000 5.020000 4.700000 5.020000 4.700000 5.130000\n"},
      // Along y pointing -y: u runs along y mirrored, v along x; long shaft 2.1.
      {0, -1, 0, 1,
       " 18 7 5.000000 5.000000 4.870000 5.300000 4.980000 5.300000 4.980000 7.100000 "
       "5.020000 7.100000 5.020000 5.300000 5.130000 5.300000\n"},
  };
  for (const Case& c : cases) {
    const std::string text = Capture(
        [&](FILE* f) { Print_Wind_Pfeil(c.along, c.sense, 5.0, 5.0, c.second, f, c.long_arrow); });
    EXPECT_NE(text.find(c.polygon), std::string::npos) << text;
    EXPECT_EQ(text.find(" 18 3"), std::string::npos);
  }
  // A moment vector: shaft to 1.9 and a second head 0.3 in front of the tip.
  const std::string text = Capture([](FILE* f) { Print_Wind_Pfeil(1, 1, 5.0, 5.0, 1, f, 0); });
  EXPECT_NE(text.find(" 3.100000 4.980000"), std::string::npos) << text;
  EXPECT_NE(text.find(" 18 3 5.300000 5.000000 5.000000 4.870000 5.000000 5.130000\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.rfind(" 61\n 50 0 0 0\n 60\n"), text.size() - 18);
}

class WindChapterSwitches : public testing::Test {
 protected:
  void SetUp() override { Reset_PrintProps(); }
  void TearDown() override { Reset_PrintProps(); }
  // The chapter of the fixture's wind record on the 10 × 20 m building with
  // a flat roof (Eurocode) and all wind tables.
  std::string Chapter() {
    return Capture([this](FILE* f) {
      Print_Windloads(f, w_, wind_test::Building_10x20(0, 0.0, kCode_Eurocode),
                      Wind_Anhang{wind_test::All_Tables(), ""});
    });
  }
  Wind_Daten w_ = wind_test::Inland_Zone2();
};

TEST_F(WindChapterSwitches, NoPartSwitchedOnWritesNothing) {
  for (int s = 4; s <= 9; ++s) Set_Print_Switch(s, 0);
  EXPECT_EQ(Chapter(), "");
  Reset_PrintProps();
  Set_Print_Switch(3, 0);
  EXPECT_EQ(Chapter(), "");
}

TEST_F(WindChapterSwitches, BasicDataAloneAndDirectionSwitches) {
  for (int s = 5; s <= 9; ++s) Set_Print_Switch(s, 0);
  std::string text = Chapter();
  EXPECT_NE(text.find("Windlasten"), std::string::npos);
  EXPECT_NE(text.find("Basisdaten"), std::string::npos);
  EXPECT_NE(text.find("«Binnenland»"), std::string::npos);
  EXPECT_NE(text.find("«q(0) = 0.58 kN/m²»"), std::string::npos) << text;
  EXPECT_NE(text.find("«q(h) = 0.64 kN/m²»"), std::string::npos);
  EXPECT_EQ(text.find("Berechnung nach"), std::string::npos);

  // Direction 2 switched off in the input but on in the print switches,
  // direction 3 on in the input but off in the print switches.
  Reset_PrintProps();
  Set_Print_Switch(4, 0);
  Set_Print_Switch(7, 0);
  Set_Print_Switch(9, 0);
  w_.Windrichtung_aktiv[1] = 0;
  text = Chapter();
  EXPECT_NE(text.find("Wind von links"), std::string::npos);
  EXPECT_EQ(text.find("Wind von rechts"), std::string::npos);
  EXPECT_EQ(text.find("Wind von vorne"), std::string::npos);
  EXPECT_NE(text.find("Wind von hinten"), std::string::npos);
  EXPECT_EQ(Count(text, "Integration der Druckbeiwerte"), 2u);
}

TEST_F(WindChapterSwitches, FullChapterInItsOrder) {
  const std::string text = Chapter();
  const size_t basis = text.find("Basisdaten");
  const size_t links = text.find("Wind von links");
  const size_t hinten = text.find("Wind von hinten");
  const size_t summary = text.find("Zusammenstellung");
  ASSERT_NE(basis, std::string::npos);
  ASSERT_NE(summary, std::string::npos);
  EXPECT_LT(basis, links);
  EXPECT_LT(links, hinten);
  EXPECT_LT(hinten, summary);
  EXPECT_EQ(Count(text, "Integration der Druckbeiwerte"), 4u);
  EXPECT_NE(text.find(" mit den Ausmitten nach EC1-1-4 Abs. 7.1.2 ergeben sich 12 alternative "
                      "Windlastfälle\n"),
            std::string::npos);
  // The reduction-factor table shows the results of this calculation.
  EXPECT_NE(text.find(" links      0.900   0.79  -0.47   0.6878    120.52    82.89    271.16"),
            std::string::npos)
      << text;
}

TEST_F(WindChapterSwitches, UserProfileListsPointsAsTyped) {
  Wind_Daten& w = w_;
  w.Profil_benutzerdefiniert = 1;
  const double z[3] = {10.0, 2.0, 5.0}, q[3] = {0.8, 0.5, 0.6};
  for (int i = 0; i < 3; ++i) w.Profil_z[i] = z[i], w.Profil_q[i] = q[i];
  for (int s = 5; s <= 9; ++s) Set_Print_Switch(s, 0);
  const std::string text = Chapter();
  const size_t p1 = text.find(" 1    10.00     0.80\n");
  const size_t p2 = text.find(" 2     2.00     0.50\n");
  const size_t p3 = text.find(" 3     5.00     0.60\n");
  ASSERT_NE(p1, std::string::npos) << text;
  ASSERT_NE(p2, std::string::npos);
  ASSERT_NE(p3, std::string::npos);
  EXPECT_LT(p1, p2);
  EXPECT_LT(p2, p3);
  // The curve of 50 samples is drawn as 49 lines, the points as red squares.
  EXPECT_NE(text.find(" 50 224 237 247\n"), std::string::npos);
  EXPECT_NE(text.find("«(3)»"), std::string::npos);
}

TEST_F(WindChapterSwitches, UserProfileBasicDataMatchGoldenText) {
  Wind_Daten& w = w_;
  w.Profil_benutzerdefiniert = 1;
  const double z[3] = {10.0, 2.0, 5.0}, q[3] = {0.8, 0.5, 0.6};
  for (int i = 0; i < 3; ++i) w.Profil_z[i] = z[i], w.Profil_q[i] = q[i];
  for (int s = 5; s <= 9; ++s) Set_Print_Switch(s, 0);
  // From the table on: the chapter numbers before it depend on the chapters
  // other tests printed.
  const std::string chapter = Chapter();
  const size_t from = chapter.find("#SETYPOS\n768");
  ASSERT_NE(from, std::string::npos) << chapter;
  const std::string text = chapter.substr(from);
  const std::string path = std::string(KUVO_SOURCE_DIR) + "/tests/loads/wind_chapter/user_profile_basis.txt";
  if (std::getenv("KUVO_WRITE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  EXPECT_EQ(text, Golden("user_profile_basis.txt"));
}

}  // namespace
}  // namespace kuvo
