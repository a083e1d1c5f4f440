// Wind tables, interpolation, eccentricity factors k and reduction factors
// f_red of the alternative wind load cases (EN 1991-1-4 7.1.2).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"

namespace kuvo {
namespace {

std::string Capture(const std::function<void(FILE*)>& write) {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  write(f);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST(WindTables, InterpolationAndTableAccess) {
  EXPECT_DOUBLE_EQ(Calc_Wind_Interpolation(1, 2, 1, 5, 3), 2.0);   // x1 == x2
  EXPECT_DOUBLE_EQ(Calc_Wind_Interpolation(1, 2, 3, 6, 5), 10.0);  // extrapolates
  const Wind_Tabellen tabs = wind_test::All_Tables();
  EXPECT_EQ(Get_Wind_Tab_Values(tabs, 10), nullptr);
  EXPECT_EQ(Get_Wind_Tab_Values(tabs, -1), nullptr);
  EXPECT_EQ(Get_Wind_Tab_Values(tabs, 1), nullptr);  // empty slot
  EXPECT_NE(Get_Wind_Tab_Values(tabs, 0), nullptr);
}

TEST(WindTables, ShortOrMisshapenTableIsReportedNotRead) {
  struct Case {
    int rows, columns, values;
  };
  // Wall table needs 3 rows of 10: too few rows, a wrong row length, and
  // fewer values than the header claims.
  const Case cases[] = {{2, 10, 20}, {3, 8, 24}, {3, 10, 25}};
  for (const Case& c : cases) {
    Wind_Tabellen tabs;
    tabs[0].Rows = c.rows;
    tabs[0].Columns = c.columns;
    tabs[0].Values.assign(static_cast<size_t>(c.values), 0.5);
    std::string meldung;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Get_Wind_Tab_Checked(tabs, 0, 3, 10, &meldung), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FEHLER: Windlasten (Tab=0) sind nicht ermittelbar\n"), std::string::npos);
    EXPECT_NE(meldung.find("unvollständig"), std::string::npos) << meldung;
    // The factors fall back instead of reading past the values.
    const Wind_Gebaeude g = wind_test::Building_10x20(0, 0, kCode_Eurocode);
    EXPECT_DOUBLE_EQ(Calc_Wind_Reduktionsfaktor(g, tabs, 1), 1.0);
    double ky = 0, kx = 0;
    Calc_Wind_Ausmitten(g, tabs, ky, kx);
    EXPECT_DOUBLE_EQ(kx, 0.1);
    EXPECT_DOUBLE_EQ(ky, 0.1);
  }
  // A missing table is reported as missing.
  Wind_Tabellen none;
  std::string meldung;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Get_Wind_Tab_Checked(none, 4, 11, 20, &meldung), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "FEHLER: Windlasten (Tab=4) sind nicht ermittelbar\n");
  EXPECT_EQ(meldung, "Windtabelle 4 des nationalen Anhangs fehlt");
}

TEST(WindEccentricity, ReductionAndEccentricityFactorsFromDandE) {
  struct Case {
    double D, E, f_red, k;
  };
  const Case cases[] = {
      {0.8, -0.5, 0.9 / 1.3, 0.8 / 10.8},  // 0.6923 and 0.0741
      {0.8, -0.7, 1.1 / 1.5, 0.8 / 13.2},
      {0.0, -0.5, 1.0, 0.1},  // no windward pressure
      {0.8, 0.0, 1.0, 0.1},   // no leeward suction
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Calc_f_red(c.D, c.E), c.f_red, 1e-12) << c.D << " " << c.E;
    EXPECT_NEAR(Calc_Ausmitte_k(c.D, c.E), c.k, 1e-12) << c.D << " " << c.E;
  }
  EXPECT_NEAR(Calc_f_red(0.8, -0.5), 0.6923, 5e-5);
  EXPECT_NEAR(Calc_Ausmitte_k(0.8, -0.5), 0.0741, 5e-5);
}

// 10 m × 20 m, h = 9 m. Axis x: h/d = 0.9 → D = 0.8 - 0.1·0.1/0.75 =
// 0.786667, E = -0.5 + 0.1·0.2/0.75 = -0.473333; f_red = 0.866667/1.26 =
// 0.687831, k = 0.786667/10.4 = 0.075641. Axis y: h/d = 0.45 → D = 0.726667,
// E = -0.353333; f_red = 0.716667/1.08 = 0.663580, k = 0.726667/8.6 = 0.084496.
TEST(WindEccentricity, FactorsOfTheHandExampleBuilding) {
  const Wind_Tabellen tabs = wind_test::All_Tables();
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0, kCode_Eurocode);
  EXPECT_NEAR(Calc_Wind_Reduktionsfaktor(g, tabs, 1), 0.687831, 1e-6);
  EXPECT_NEAR(Calc_Wind_Reduktionsfaktor(g, tabs, 2), 0.663580, 1e-6);
  double ky = 0, kx = 0;
  Calc_Wind_Ausmitten(g, tabs, ky, kx);
  EXPECT_NEAR(kx, 0.075641, 1e-6);
  EXPECT_NEAR(ky, 0.084496, 1e-6);
  // h/d = 7 takes the h/d = 5 row: D 0.8, E -0.7.
  g.Hoehe_oberhalb = 67.0;  // h = 70, d = 10
  EXPECT_NEAR(Calc_Wind_Reduktionsfaktor(g, tabs, 1), 1.1 / 1.5, 1e-12);
  // No wall table: factors 1 and 0.1; a depth of 0 gives 1.
  EXPECT_DOUBLE_EQ(Calc_Wind_Reduktionsfaktor(g, Wind_Tabellen{}, 1), 1.0);
  g.Gebaeudelaenge_x = 0.0;
  EXPECT_DOUBLE_EQ(Calc_Wind_Reduktionsfaktor(g, tabs, 1), 1.0);
}

TEST(WindEccentricity, DocumentBlocksOfFactorsAndEccentricities) {
  const Wind_Tabellen tabs = wind_test::All_Tables();
  const Wind_Gebaeude g = wind_test::Building_10x20(0, 0, kCode_Eurocode);
  Wind_Daten w;
  w.Wind_R[0] = 100.0, w.Wind_M[0] = 50.0;
  w.Wind_R[2] = 40.0, w.Wind_M[2] = 20.0;
  const std::string text =
      Capture([&](FILE* f) { Print_Wind_Reduktionsfaktoren(f, g, w, tabs); });
  // f_red,x = 0.6878: 68.78 kN and 34.39 kNm; f_red,y = 0.6636: 26.54 and 13.27.
  EXPECT_NE(text.find(" links      0.900   0.79  -0.47   0.6878    100.00    68.78     50.00"
                      "    34.39\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" vorne      0.450   0.73  -0.35   0.6636     40.00    26.54     20.00"
                      "    13.27\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" hinten     0.450"), std::string::npos);
  EXPECT_EQ(text.rfind("#END_OF_TEXT\n"), text.size() - 13);

  double ky = 0, kx = 0;
  const std::string ecc = Capture([&](FILE* f) { Print_Wind_Ausmitten_Grafik(f, g, tabs, ky, kx); });
  // ex along x belongs to the wind along y: k_y · Lx = 0.084496 · 10 = 0.84;
  // ey = k_x · Ly = 0.075641 · 20 = 1.51.
  EXPECT_NE(ecc.find(" 2 620 138 « ê ex = 0.84 m,  ey = 1.51 m»\n"), std::string::npos) << ecc;
  EXPECT_NE(ecc.find(" 27 0 0 %FONT%\\Ausmitte-Formel.ocm\n"), std::string::npos);
  // Without wall table nothing is written.
  EXPECT_EQ(Capture([&](FILE* f) { Print_Wind_Reduktionsfaktoren(f, g, w, Wind_Tabellen{}); }),
            "");
}

}  // namespace
}  // namespace kuvo
