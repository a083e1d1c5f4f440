// Wind on roof surfaces: zone coefficients read from the annex tables at
// their positions and interpolated over the pitch, zone geometry and forces
// of duopitch, hipped and monopitch roofs, checked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"

namespace kuvo {
namespace {

TEST(WindRoofCoefficients, MonopitchReadsItsLineAndRow) {
  // Marker table: position p of row i holds i + (p + 1)/100.
  const Wind_Tabellen tabs = wind_test::All_Tables();
  struct Case {
    int theta;
    double pitch, F, G, H;
  };
  const Case cases[] = {
      {0, 10.0, 1.13, 1.15, 1.17},    // second line: positions 12, 14, 16 of row 1
      {180, 10.0, 1.07, 1.09, 1.11},  // first line: positions 6, 8, 10
      {0, 3.0, 0.13, 0.15, 0.17},     // below 5°: first row
      {0, 80.0, 6.13, 6.15, 6.17},    // above 75°: last row
      {0, 12.5, 1.63, 1.65, 1.67},    // halfway between 10° and 15°
      {0, 5.0, 0.13, 0.15, 0.17},     // a row's own pitch takes its value
  };
  for (const Case& c : cases) {
    Dach_Bereich z[3];
    ASSERT_TRUE(Get_Pultdach_Beiwerte(tabs, z, c.theta, c.pitch));
    EXPECT_NEAR(z[0].cpe, c.F, 1e-12) << c.theta << " " << c.pitch;
    EXPECT_NEAR(z[1].cpe, c.G, 1e-12);
    EXPECT_NEAR(z[2].cpe, c.H, 1e-12);
  }
  Dach_Bereich z[3];
  z[0].cpe = 7.7;
  ASSERT_TRUE(Get_Pultdach_Beiwerte(tabs, z, 90, 10.0));
  EXPECT_DOUBLE_EQ(z[0].cpe, 7.7);  // any other θ leaves the zones unchanged
}

TEST(WindRoofCoefficients, HippedTableHasNoTenDegreeRow) {
  const Wind_Tabellen tabs = wind_test::All_Tables();
  Dach_Bereich z[6];
  ASSERT_TRUE(Get_Walmdach_Beiwerte(tabs, z, 10.0));
  // Mean of the 5° row (0) and the 15° row (1): F at 18, G 20, H 22; I 6, J 8, K 10.
  const double expected[6] = {0.69, 0.71, 0.73, 0.57, 0.59, 0.61};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(z[i].cpe, expected[i], 1e-12) << "zone " << i;
}

TEST(WindRoofCoefficients, DuopitchAndTroughedKeepOnlyUnfavourableValues) {
  const Wind_Tabellen tabs = wind_test::All_Tables();
  struct Case {
    double alpha;
    double cpe[5];  // F, G, H, I, J
  };
  const Case cases[] = {
      // 30°: windward the pressures of the second line, leeward the suctions.
      {30.0, {0.7, 0.7, 0.4, -0.4, -0.5}},
      // 20°: a third of the way from 15° to 30°: F max(-0.766667, 0.366667),
      // I min(-0.4, 0.0), J min(-1.0 + 0.5/3, 0.0).
      {20.0, {0.2 + 0.5 / 3, 0.2 + 0.5 / 3, 0.2 + 0.2 / 3, -0.4, -1.0 + 0.5 / 3}},
      // 5°: F, G, H have 0.0 in the second line; I min(-0.6, 0.2), J min(0.2, -0.6).
      {5.0, {0.0, 0.0, 0.0, -0.6, -0.6}},
      // Troughed 50° takes the -45° row: F, G, H suction; I, J pressure only (none).
      {-50.0, {-0.6, -0.6, -0.8, 0.0, 0.0}},
      // α = 0: halfway between -5° and 5°, troughed choice:
      // F min(-2.0, -1.15), I max(-0.2, -0.2) -> 0, J max(0.2, -0.6).
      {0.0, {-2.0, -1.2, -0.7, 0.0, 0.2}},
  };
  for (const Case& c : cases) {
    Dach_Bereich z[5];
    ASSERT_TRUE(Get_Satteldach_Beiwerte(tabs, z, c.alpha));
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(z[i].cpe, c.cpe[i], 1e-12) << "alpha " << c.alpha << " zone " << i;
  }
}

TEST(WindRoofCoefficients, MissingOrShortTableContributesNothing) {
  Wind_Tabellen tabs = wind_test::All_Tables();
  tabs[kTab_Satteldach].Values.resize(200);  // 10 rows instead of 11
  tabs[kTab_Satteldach].Rows = 10;
  const Wind_Gebaeude g = wind_test::Building_10x20(1, 30.0, kCode_Eurocode);
  std::string meldung;
  testing::internal::CaptureStdout();
  const Wind_Dach_Ergebnis r =
      Calc_Wind_Satteldach_Werte(g, wind_test::Inland_Zone2(), tabs, 1, &meldung);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("FEHLER: Windlasten (Tab=4) sind nicht ermittelbar\n"), std::string::npos);
  EXPECT_EQ(r.Status, Dach_Status::Keine_Tabelle);
  EXPECT_DOUBLE_EQ(r.R, 0.0);
  EXPECT_DOUBLE_EQ(r.M0, 0.0);
  EXPECT_TRUE(r.Zeilen.empty());
  EXPECT_NE(meldung.find("unvollständig"), std::string::npos);
}

// Duopitch roof 30° over the 10 m × 20 m building, ridge along y (form 1),
// h = 9 m, wind from the left: B = 20, D = 10, e = min(20, 18) = 18,
// t = tan 30° = 0.577350, r = 2.886751, dh = t e/10 = 1.039230,
// q(9) = 0.637651. Zones (l × b, cpe, h0):
//   F 1.8 × 9   0.7  6.632864   G 1.8 × 11  0.7  6.632864
//   H 3.2 × 20  0.4  8.076240   I 3.2 × 20 -0.4  7.037009   J 1.8 × 20 -0.5  8.480385
// Σ|ΔR| = t q 94.4 = 34.753186 kN, Σ|ΔR| h0 = 260.168189 kNm.
TEST(WindRoof, DuopitchByHand) {
  const Wind_Gebaeude g = wind_test::Building_10x20(1, 30.0, kCode_Eurocode);
  const Wind_Dach_Ergebnis r =
      Calc_Wind_Satteldach_Werte(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  ASSERT_EQ(r.Status, Dach_Status::Berechnet);
  EXPECT_DOUBLE_EQ(r.e, 18.0);
  EXPECT_NEAR(r.q_h, 0.637651, 1e-6);
  struct Zone {
    const char* name;
    double l, b, cpe, dR, h0;
  };
  const Zone zones[5] = {
      {"F", 1.8, 9.0, 0.7, 4.174800, 6.632864},  {"G", 1.8, 11.0, 0.7, 5.102533, 6.632864},
      {"H", 3.2, 20.0, 0.4, 9.424593, 8.076240}, {"I", 3.2, 20.0, -0.4, -9.424593, 7.037009},
      {"J", 1.8, 20.0, -0.5, -6.626667, 8.480385},
  };
  ASSERT_EQ(r.Zeilen.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const Dach_Zeile& z = r.Zeilen[i];
    EXPECT_STREQ(z.Name, zones[i].name);
    EXPECT_NEAR(z.Bereich.l, zones[i].l, 1e-9) << z.Name;
    EXPECT_NEAR(z.Bereich.b, zones[i].b, 1e-9) << z.Name;
    EXPECT_NEAR(z.Bereich.cpe, zones[i].cpe, 1e-12) << z.Name;
    EXPECT_NEAR(z.dR, zones[i].dR, 1e-5) << z.Name;
    EXPECT_NEAR(z.h0, zones[i].h0, 1e-5) << z.Name;
    EXPECT_TRUE(z.Gezeigt);
  }
  EXPECT_NEAR(r.R, 34.753186, 1e-5);
  EXPECT_NEAR(r.M0, 260.168189, 1e-5);
}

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

// The sum lines say what is summed. The duopitch roof above: ΔR of the zones
// 4.174800, 5.102533, 9.424593, -9.424593, -6.626667 kN; the suction on
// the leeward face pushes downwind as the pressure on the windward one does,
// so the roof's force is the sum of the amounts: Σ|ΔR| = 34.75 kN (the
// signed sum would be 2.65 kN), Σ|ΔR|·h0 = 260.17 kNm. The walls sum the
// signed strip forces (the tall tower of the wall tests: R = Σ(ΔR) =
// 274.74 kN, M0 = 3784.06 kNm).
TEST(WindStripSums, RoofSumsAmountsWallsSignedValues) {
  const Wind_Dach_Ergebnis roof = Calc_Wind_Satteldach_Werte(
      wind_test::Building_10x20(1, 30.0, kCode_Eurocode), wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  ASSERT_EQ(roof.Status, Dach_Status::Berechnet);
  const std::string r = Capture([&](FILE* f) { Print_Wind_Dach(f, roof, kCode_Eurocode); });
  EXPECT_NE(r.find("Dachfläche╬r  = ▓|úR|   = ╬b   34.75 kN╬r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("0,Dachfläche╬r= ▓|úM╬\\0╬r|  =                   ╬b  260.17 kNm╬r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("▓("), std::string::npos) << r;

  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  g.Gebaeudelaenge_y = 10.0;
  g.Hoehe_oberhalb = 22.0;
  const Wind_Waende_Ergebnis walls =
      Calc_Wind_Waende_Werte(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1, 2.5, 25.0, 1.5, 25.0, 10.0);
  ASSERT_TRUE(walls.Tabelle_ok);
  const std::string w = Capture([&](FILE* f) { Print_Wind_Waende(f, walls, kCode_Eurocode); });
  EXPECT_NE(w.find("Wände╬r  = ▓(úR)   = ╬b  274.74 kN╬r\n"), std::string::npos) << w;
  EXPECT_NE(w.find("0,Wände╬r= ▓(úM╬\\0╬r)  =                   ╬b 3784.06 kNm╬r\n"), std::string::npos) << w;
  EXPECT_EQ(w.find("▓|"), std::string::npos) << w;
}

// Troughed roof (form 3), pitch 15°, 10 × 20 plan, h = 9, wind from the
// right: α = -15 takes the -15° row (F -2.5, G -1.3, H -0.9 suction, I -0.5
// and J -0.7 suction dropped: on a trough only suction on F, G, H and
// pressure on I, J push downwind). t = tan 15° = 0.267949, r = 5 t =
// 1.339746, dh = 1.8 t = 0.482309, q(9) = 0.637651, t q = 0.170858.
//   F 1.8 × 9  ΔR = -0.170858 · 16.2 · 2.5 = -6.919755, h0 = h - dh/2 = 8.758846
//   G 1.8 × 11 ΔR = -0.170858 · 19.8 · 1.3 = -4.397889, h0 = 8.758846
//   H 3.2 × 20 ΔR = -0.170858 · 64 · 0.9   = -9.841430, h0 = h - (r + dh)/2 = 8.088973
//   I, J: no force; their arms h - (r - dh)/2 = 8.571281 and (h - r) + dh/2 = 7.901408.
// R = 21.159074 kN, M0 = 11.317644 · 8.758846 + 9.841430 · 8.088973 = 178.736555 kNm.
TEST(WindRoof, TroughedRoofByHand) {
  const Wind_Gebaeude g = wind_test::Building_10x20(3, 15.0, kCode_Eurocode);
  const Wind_Dach_Ergebnis r =
      Calc_Wind_Satteldach_Werte(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 2);
  ASSERT_EQ(r.Status, Dach_Status::Berechnet);
  ASSERT_EQ(r.Zeilen.size(), 5u);
  EXPECT_NEAR(r.r, 1.339746, 1e-6);
  EXPECT_NEAR(r.dh, 0.482309, 1e-6);
  const double dR[5] = {-6.919755, -4.397889, -9.841430, 0.0, 0.0};
  const double h0[5] = {8.758846, 8.758846, 8.088973, 8.571281, 7.901408};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(r.Zeilen[i].dR, dR[i], 1e-5) << r.Zeilen[i].Name;
    EXPECT_NEAR(r.Zeilen[i].h0, h0[i], 1e-5) << r.Zeilen[i].Name;
  }
  EXPECT_NEAR(r.R, 21.159074, 1e-5);
  EXPECT_NEAR(r.M0, 178.736555, 1e-5);
}

TEST(WindRoof, NoHorizontalComponent) {
  const Wind_Daten w = wind_test::Inland_Zone2();
  const Wind_Tabellen tabs = wind_test::All_Tables();
  struct Case {
    int dachform, direction;
  };
  // Flat roof; duopitch and troughed with the wind along the ridge;
  // monopitch with the wind along the eaves.
  const Case cases[] = {{0, 1}, {0, 3}, {1, 3}, {2, 1}, {3, 4}, {4, 2}, {7, 1}, {8, 3}};
  for (const Case& c : cases) {
    const Wind_Gebaeude g = wind_test::Building_10x20(c.dachform, 30.0, kCode_Eurocode);
    const Wind_Dach_Ergebnis r = c.dachform < 5
                                     ? Calc_Wind_Satteldach_Werte(g, w, tabs, c.direction)
                                     : Calc_Wind_Pultdach_Werte(g, w, tabs, c.direction);
    EXPECT_EQ(r.Status, Dach_Status::Keine_Komponente) << c.dachform << "/" << c.direction;
    EXPECT_DOUBLE_EQ(r.R, 0.0);
    EXPECT_DOUBLE_EQ(r.M0, 0.0);
  }
  // Pitch 0 on a duopitch roof: t = 0, no zone row, no force.
  const Wind_Gebaeude g = wind_test::Building_10x20(1, 0.0, kCode_Eurocode);
  const Wind_Dach_Ergebnis r = Calc_Wind_Satteldach_Werte(g, w, tabs, 1);
  EXPECT_EQ(r.Status, Dach_Status::Berechnet);
  EXPECT_DOUBLE_EQ(r.R, 0.0);
  for (const Dach_Zeile& z : r.Zeilen) EXPECT_FALSE(z.Gezeigt);
}

TEST(WindRoof, HippedSquarePlanTakesTheTriangleCase) {
  // 10 × 10, h = 9, pitch 30°, wind from the left: B = D = 10, e = 10,
  // r = 5 t = 2.886751, dh = t = 0.577350. Zone H: weights 0 and 1, lever
  // arm h - 2/3 (r - dh) = 7.460399; zone K has no area.
  Wind_Gebaeude g = wind_test::Building_10x20(5, 30.0, kCode_Eurocode);
  g.Gebaeudelaenge_y = 10.0;
  const Wind_Dach_Ergebnis r =
      Calc_Wind_Walmdach_Werte(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  ASSERT_EQ(r.Status, Dach_Status::Berechnet);
  ASSERT_EQ(r.Zeilen.size(), 6u);
  const double t = std::tan(30.0 * 0.017453292519);
  EXPECT_NEAR(r.Zeilen[2].h0, 9.0 - 2.0 / 3.0 * (5 * t - t), 1e-12);
  EXPECT_NEAR(r.Zeilen[2].Bereich.l, 4.0, 1e-12);  // 0.5 D - 0.1 e
  EXPECT_NEAR(r.Zeilen[2].Bereich.b, 4.0, 1e-12);  // (B - 0.5 D) - 0.1 e
  EXPECT_NEAR(r.Zeilen[3].Bereich.l, 4.0, 1e-12);  // I: triangle 0.5 D - 0.1 e
  EXPECT_NEAR(r.Zeilen[4].Bereich.b, 9.0, 1e-12);  // J: B - 0.1 e
  EXPECT_NEAR(r.Zeilen[4].h0, 9.0 - 0.5 * 5 * t, 1e-12);
  EXPECT_DOUBLE_EQ(r.Zeilen[5].A, 0.0);
  EXPECT_DOUBLE_EQ(r.Zeilen[5].dR, 0.0);
  for (const Dach_Zeile& z : r.Zeilen) EXPECT_TRUE(std::isfinite(z.h0));
}

TEST(WindRoof, HippedLongSideTakesTheTrapezoidCase) {
  // 10 × 20, h = 9, pitch 30°, wind from the left on the long side: B = 20,
  // D = 10, e = 18, r = 2.886751, dh = 1.039230. Zone H weights
  // (B - D)/S and (B - 0.2e)/S with S = 26.4; zones I, J, K with
  // U1 = U2 = 8.2. Worked from the zone rules of EN 1991-1-4 Fig. 7.9:
  const Wind_Gebaeude g = wind_test::Building_10x20(5, 30.0, kCode_Eurocode);
  const Wind_Dach_Ergebnis r =
      Calc_Wind_Walmdach_Werte(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  ASSERT_EQ(r.Status, Dach_Status::Berechnet);
  struct Zone {
    double l, b, h0;
  };
  const Zone zones[6] = {{1.8, 7.2, 6.563582},  {1.8, 11.0, 6.632864}, {3.2, 13.2, 7.884956},
                         {4.1, 12.3, 7.012953}, {4.1, 3.6, 7.296817},  {0.9, 10.9, 8.480385}};
  ASSERT_EQ(r.Zeilen.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(r.Zeilen[i].Bereich.l, zones[i].l, 1e-9) << r.Zeilen[i].Name;
    EXPECT_NEAR(r.Zeilen[i].Bereich.b, zones[i].b, 1e-9) << r.Zeilen[i].Name;
    EXPECT_NEAR(r.Zeilen[i].h0, zones[i].h0, 1e-6) << r.Zeilen[i].Name;
  }
  // cpe of the 30° row (index 2) of the marker table: F at 18 → 2.19.
  EXPECT_NEAR(r.Zeilen[0].Bereich.cpe, 2.19, 1e-12);
  EXPECT_NEAR(r.Zeilen[5].Bereich.cpe, 2.11, 1e-12);  // K at 10
}

TEST(WindRoof, MonopitchLeverArmsNotBelowGround) {
  // Form 10, wind from the left meets the low eaves (θ = 0), pitch 60°:
  // rise r = 10 tan 60° = 17.32 m > h = 9 m; zone F's arm (h - r) + dh/2 < 0
  // is set to 0, zone H keeps h - (r - dh)/2 = 1.907.
  const Wind_Gebaeude g = wind_test::Building_10x20(10, 60.0, kCode_Eurocode);
  const Wind_Dach_Ergebnis r =
      Calc_Wind_Pultdach_Werte(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  ASSERT_EQ(r.Status, Dach_Status::Berechnet);
  const double t = std::tan(60.0 * 0.017453292519);
  EXPECT_DOUBLE_EQ(r.Zeilen[0].h0, 0.0);
  EXPECT_DOUBLE_EQ(r.Zeilen[1].h0, 0.0);
  EXPECT_NEAR(r.Zeilen[2].h0, 9.0 - 0.5 * (10 * t - 1.8 * t), 1e-12);
  // θ = 0 reads the second line of the 60° row: F 5.13, G 5.15, H 5.17.
  EXPECT_NEAR(r.Zeilen[0].Bereich.cpe, 5.13, 1e-12);
}

TEST(WindRoof, SmallZoneForcesCountButAreNotShown) {
  // A pitch of 0.001°: every zone force is below 0.004 kN.
  const Wind_Gebaeude g = wind_test::Building_10x20(10, 0.001, kCode_Eurocode);
  const Wind_Dach_Ergebnis r =
      Calc_Wind_Pultdach_Werte(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  double sum = 0.0;
  for (const Dach_Zeile& z : r.Zeilen) {
    EXPECT_FALSE(z.Gezeigt);
    sum += std::fabs(z.dR);
  }
  EXPECT_GT(r.R, 0.0);
  EXPECT_DOUBLE_EQ(r.R, sum);
}

}  // namespace
}  // namespace kuvo
