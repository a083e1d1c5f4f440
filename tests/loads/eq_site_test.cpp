// Site value S_aP,R: annex parameters, grid interpolation, coordinates and
// the project-file section.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/files/satzleser.h"
#include "loads/eq_site.h"

namespace {

using kuvo::Calc_EC8_Parameter;

// DIN EN 1998-1/NA:2021-07: T_C by class pair, S by the band of S_aP,R
// (band limits belong to the lower band).
TEST(EQ_Site, EC8ParameterBands) {
  struct Fall {
    int u, b, k;
    double SaPR, S, TC, gI;
  } faelle[] = {
      {1, 2, 1, 1.5, 1.25, 0.4, 1.0},   // T/C in the second band
      {2, 2, 1, 2.5, 0.95, 0.5, 1.0},   // S/C in the third band
      {0, 1, 0, 1.0, 1.25, 0.25, 0.8},  // exactly 1.0: first band
      {0, 1, 0, 1.0001, 1.2, 0.25, 0.8},
      {0, 2, 2, 2.0, 1.3, 0.3, 1.2},    // exactly 2.0: second band
      {0, 2, 2, 2.0001, 1.15, 0.3, 1.2},
      {0, 0, 3, 3.0, 1.0, 0.2, 1.4},
      {1, 1, 1, 0.5, 1.05, 0.25, 1.0},
      {1, 0, 1, 0.5, 1.5, 0.25, 1.0},   // pair A-T: "any other pair"
      {2, 0, 1, 2.5, 1.2, 0.5, 1.0},    // S with any ground class: T_C 0.5
  };
  for (const Fall& f : faelle) {
    const kuvo::EC8_Parameter p = Calc_EC8_Parameter(f.u, f.b, f.k, f.SaPR);
    EXPECT_DOUBLE_EQ(p.S, f.S) << f.u << f.b << " " << f.SaPR;
    EXPECT_DOUBLE_EQ(p.TC, f.TC);
    EXPECT_DOUBLE_EQ(p.gammaI, f.gI);
    EXPECT_DOUBLE_EQ(p.TB, 0.1);
    EXPECT_DOUBLE_EQ(p.TD, 2.0);
    EXPECT_DOUBLE_EQ(p.Plateaufaktor, 2.5);
  }
}

TEST(EQ_Site, Coordinates) {
  // 51°30' N, 9°45' E → 51.5 / 9.75 decimal degrees.
  EXPECT_DOUBLE_EQ(kuvo::SaPR_Dezimalgrad({51, 30, 0}), 51.5);
  EXPECT_DOUBLE_EQ(kuvo::SaPR_Dezimalgrad({9, 45, 0}), 9.75);
  // The third part counts seconds (marks °, ′, ″ on the sheet; the place
  // database packs degrees·10000 + minutes·100 + seconds):
  // 9°45′30″ = 9 + 45/60 + 30/3600 = 9.758333°;
  // 51°30′15.5″ = 51 + 0.5 + 15.5/3600 = 51.504306°.
  struct Fall {
    std::array<double, 3> dms;
    double grad;
  } faelle[] = {{{9, 45, 30}, 9.7583333333333}, {{51, 30, 15.5}, 51.5043055555556},
                {{10, 0, 36}, 10.01}, {{47, 59, 59}, 47.9997222222222}};
  for (const Fall& f : faelle) EXPECT_NEAR(kuvo::SaPR_Dezimalgrad(f.dms), f.grad, 1e-12) << f.grad;
  const std::array<double, 3> t = kuvo::SaPR_Teile(94530.0);
  EXPECT_EQ(t[0], 9.0);
  EXPECT_EQ(t[1], 45.0);
  EXPECT_EQ(t[2], 30.0);
}

class EQ_Grid : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_sapr_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string p = dir_ + "/" + name;
    std::ofstream(p) << text;
    return p;
  }
  std::string dir_;
};

// Two rows y = 50 (values 1, 2, 3 at x = 6, 8, 10) and y = 52 (5, 6, 7).
const char* kGitter = "6,50,1\n8,50,2\n10,50,3\n6,52,5\n8,52,6\n10,52,7\n";

TEST_F(EQ_Grid, BilinearInterpolation) {
  kuvo::SaPR_Gitter g;
  ASSERT_TRUE(kuvo::Load_SaPR_Gitter(Write("SapR0.csv", kGitter), g));
  ASSERT_EQ(g.Punkte.size(), 6u);
  EXPECT_FLOAT_EQ(g.x_min, 6.0f);
  EXPECT_FLOAT_EQ(g.y_max, 52.0f);
  EXPECT_FLOAT_EQ(g.v_max, 7.0f);
  struct Fall {
    double x, y, v;
  } faelle[] = {
      {7, 51, 3.5},   // rows: 1.5 and 5.5, halfway → 3.5
      {8, 51, 4.0},   // on a grid column: 2 and 6
      {9, 52, 6.5},   // on the upper row
      {9, 50, 2.5},   // on the first row: along that row
      {5, 51, 3.0},   // left of both rows: 1 and 5
      {11, 51, 5.0},  // right of both rows: 3 and 7
      {9, 49, 1.0},   // below the first row: first point
      {9, 53, 6.5},   // above the last row: the last row along x
  };
  for (const Fall& f : faelle) EXPECT_NEAR(kuvo::Interpolate_SaPR(g, f.x, f.y), f.v, 1e-5) << f.x << "," << f.y;
  // Sites outside the grid are told apart (the sheet reports them).
  EXPECT_TRUE(kuvo::SaPR_Im_Gitter(g, 6, 50));
  EXPECT_TRUE(kuvo::SaPR_Im_Gitter(g, 10, 52));
  EXPECT_FALSE(kuvo::SaPR_Im_Gitter(g, 9, 53));
  EXPECT_FALSE(kuvo::SaPR_Im_Gitter(g, 5, 51));
  EXPECT_FALSE(kuvo::SaPR_Im_Gitter(kuvo::SaPR_Gitter{}, 9, 51));
}

TEST_F(EQ_Grid, DisorderAndLimits) {
  kuvo::SaPR_Gitter g;
  ASSERT_TRUE(kuvo::Load_SaPR_Gitter(Write("a.csv", "6,50,1\n5,50,2\n6,49,3\nende\n7,49,4\n"), g));
  EXPECT_EQ(g.Punkte.size(), 3u);  // reading stops at "ende"
  ASSERT_EQ(g.Meldungen.size(), 2u);
  EXPECT_EQ(g.Meldungen[0], "line 2: x<xp");
  EXPECT_EQ(g.Meldungen[1], "line 3: y<yp");
  // A grid of more than 4000 points is cut and reported.
  std::string big;
  for (int i = 0; i < 4010; ++i) big += std::to_string(i) + ",50,1\n";
  ASSERT_TRUE(kuvo::Load_SaPR_Gitter(Write("b.csv", big), g));
  EXPECT_EQ(g.Punkte.size(), 4000u);
  ASSERT_EQ(g.Meldungen.size(), 1u);
  EXPECT_NE(g.Meldungen[0].find("4000"), std::string::npos);
  EXPECT_FALSE(kuvo::Load_SaPR_Gitter(dir_ + "/fehlt.csv", g));
  EXPECT_EQ(kuvo::Interpolate_SaPR(kuvo::SaPR_Gitter{}, 9, 50), 0.0);
}

TEST_F(EQ_Grid, SectionRoundTrip) {
  kuvo::SaPR_Daten& d = kuvo::Get_SaPR_Daten();
  d = kuvo::SaPR_Daten{};
  d.SaPR_Methode = 1;
  d.SaPR_Ort = "Großöhringen";
  d.SaPR_Nord = {51, 30, 0};
  d.SaPR_Ost = {9, 45, 0};
  d.SaPR_x = 9.75;
  d.SaPR_y = 51.5;
  d.SaPR = 0.4125;
  const std::string p = dir_ + "/P.INP";
  FILE* f = kuvo::KFile_Open(p, "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "#BASICS\n 1\n");
  kuvo::Write_EQ_SaPR_Values(f);
  std::fclose(f);
  std::string bytes;
  ASSERT_TRUE(kuvo::Read_File_Bytes(p, bytes));
  // CP850 on disk: « 0xAE, ö 0x94, ß 0xE1.
  EXPECT_NE(bytes.find("#SAPR-VALUES\n1\n\xAEGro\xE1\x94hringen\xAF\n51.000000 30.000000 0.000000\n"
                       "9.000000 45.000000 0.000000\n9.750000 51.500000 0.412500\n0\n"),
            std::string::npos);
  d = kuvo::SaPR_Daten{};
  f = kuvo::KFile_Open(p, "r");
  ASSERT_NE(f, nullptr);
  kuvo::Read_EQ_SaPR_Values(f);
  std::fclose(f);
  EXPECT_EQ(d.SaPR_Methode, 1);
  EXPECT_EQ(d.SaPR_Ort, std::string("Großöhringen") + std::string(27, ' '));
  EXPECT_EQ(d.SaPR_Nord[1], 30.0);
  EXPECT_EQ(d.SaPR_Ost[0], 9.0);
  EXPECT_DOUBLE_EQ(d.SaPR, 0.4125);
  // A file without the section, or with a broken one, leaves the values.
  d.SaPR = 1.25;
  const std::string q = Write("Q.INP", "#BASICS\n1\n#SAPR-VALUES\n2\n\xAEX\xAF\n1 2\n");
  f = kuvo::KFile_Open(q, "r");
  kuvo::Read_EQ_SaPR_Values(f);
  std::fclose(f);
  EXPECT_EQ(d.SaPR_Methode, 1);
  EXPECT_DOUBLE_EQ(d.SaPR, 1.25);
}

// A file whose degrees and minutes together are no place (90° 30' N) is
// reported with both fields, and the section's values stay as they were
// (nothing is mended into 90°).
TEST_F(EQ_Grid, ASiteBeyondThePoleIsReportedNotTaken) {
  kuvo::SaPR_Daten& d = kuvo::Get_SaPR_Daten();
  d = kuvo::SaPR_Daten{};
  d.SaPR_Nord = {51, 0, 0};
  const std::string p = Write("P.INP",
                              "#BASICS\n1\n#SAPR-VALUES\n1\n\xAEX\xAF\n90.000000 30.000000 0.000000\n"
                              "9.000000 0.000000 0.000000\n9.000000 90.500000 0.000000\n0\n");
  static std::vector<std::string> befunde;
  befunde.clear();
  const kuvo::Abschnitt_Befund_Ziel alt =
      kuvo::Set_Abschnitt_Befund_Ziel([](const std::string& t) { befunde.push_back(t); });
  FILE* f = kuvo::KFile_Open(p, "r");
  ASSERT_NE(f, nullptr);
  kuvo::Read_EQ_SaPR_Values(f);
  std::fclose(f);
  kuvo::Set_Abschnitt_Befund_Ziel(alt);
  EXPECT_EQ(d.SaPR_Nord[0], 51.0);
  EXPECT_EQ(d.SaPR_Nord[1], 0.0);
  ASSERT_EQ(befunde.size(), 1u);
  EXPECT_NE(befunde[0].find("Kapitel SAPR-VALUES, "), std::string::npos) << befunde[0];
  EXPECT_NE(befunde[0].find("geographische Breite (Grad) + Bogenminuten + Bogensekunden = 90° 30' 0\" = 90.5° "
                            "darf höchstens 90° betragen"),
            std::string::npos)
      << befunde[0];
}

TEST_F(EQ_Grid, PlaceTakesCoordinatesAndValue) {
  kuvo::SaPR_Gitter& g = kuvo::Get_SaPR_Gitter();
  ASSERT_TRUE(kuvo::Load_SaPR_Gitter(Write("SapR0.csv", kGitter), g));
  kuvo::Get_SaPR_Daten() = kuvo::SaPR_Daten{};
  // Packed database coordinates: 9°00'00" E → 90000, 51°00'00" N → 510000.
  kuvo::Take_SaPR_Ort(90000.0, 510000.0);
  const kuvo::SaPR_Daten& d = kuvo::Get_SaPR_Daten();
  EXPECT_DOUBLE_EQ(d.SaPR_x, 9.0);
  EXPECT_DOUBLE_EQ(d.SaPR_y, 51.0);
  EXPECT_NEAR(d.SaPR, 4.5, 1e-5);  // rows 2.5 and 6.5, halfway
  // Typed degrees (method 1): 51°30' N, 9°45' E → 9.75 / 51.5; value at
  // x 9.75: rows 1 + 0.875 = 2.875 and 6.875, 3/4 of the way up → 5.875.
  kuvo::Get_SaPR_Daten().SaPR_Nord = {51, 30, 0};
  kuvo::Get_SaPR_Daten().SaPR_Ost = {9, 45, 0};
  kuvo::Take_SaPR_Google();
  EXPECT_DOUBLE_EQ(d.SaPR_x, 9.75);
  EXPECT_DOUBLE_EQ(d.SaPR_y, 51.5);
  EXPECT_NEAR(d.SaPR, 5.875, 1e-5);
  // A place packed with seconds: 9°45′36″ E → 94536 = 9.76°,
  // 51°00′36″ N → 510036 = 51.01°.
  kuvo::Take_SaPR_Ort(94536.0, 510036.0);
  EXPECT_NEAR(d.SaPR_x, 9.76, 1e-12);
  EXPECT_NEAR(d.SaPR_y, 51.01, 1e-12);
  g = kuvo::SaPR_Gitter{};
}

}  // namespace

// The site marker on the map item (20, 20, 319, 418) of the sheet: grid x 6
// to 10, y 50 to 52; s = max(4/300, 2/399) = 1/75 degree a pixel. The site
// (7.3, 50.43): px = ⌊20 + 1.3·75⌋ = ⌊117.5⌋ = 117; ⌊20 + 1.6·0.43·75⌋ =
// ⌊71.6⌋ = 71, mirrored 418 − 71 + 20 − 1 = 366.
TEST_F(EQ_Grid, MarkerPixelOnTheMap) {
  kuvo::SaPR_Gitter g;
  int px = -1, py = -1;
  EXPECT_FALSE(kuvo::Calc_SaPR_Marke(g, 7.3, 50.43, 20, 20, 319, 418, &px, &py));  // no grid yet
  ASSERT_TRUE(kuvo::Load_SaPR_Gitter(Write("SapR0.csv", kGitter), g));
  ASSERT_TRUE(kuvo::Calc_SaPR_Marke(g, 7.3, 50.43, 20, 20, 319, 418, &px, &py));
  EXPECT_EQ(px, 117);
  EXPECT_EQ(py, 366);
  // The grid's lower left corner stands at the left edge, one pixel above
  // the bottom of the item.
  ASSERT_TRUE(kuvo::Calc_SaPR_Marke(g, 6.0, 50.0, 20, 20, 319, 418, &px, &py));
  EXPECT_EQ(px, 20);
  EXPECT_EQ(py, 417);
}
