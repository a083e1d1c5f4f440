// Earthquake part of the chapter of other horizontal loads, DIN and
// Eurocode, against golden text checked by hand against the chapter rules.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/files/kfile.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "loads/eq_auto.h"
#include "loads/eq_site.h"
#include "loads/storey_tables.h"
#include "model/project.h"

namespace {

bool Verformungen(double* dx, double* dy) {
  *dx = 1e-5, *dy = 1e-7;
  return true;
}

class EQ_Chapter : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_eqdoc_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    kuvo::Reset_Project_Data();
    kuvo::Get_SaPR_Daten() = kuvo::SaPR_Daten{};
    // The three-storey building of the oscillator test (values by hand there).
    kuvo::Basics_Daten& b = kuvo::Basics();
    b.Hoehe_oben = 3, b.Hoehe_Wand = 3, b.Hoehe_unten = 3, b.Hoehe_Fundament = 0;
    b.Anzahl_Geschosse = 3, b.Lx = 10, b.Ly = 8;
    kuvo::Extraloads_Daten& e = kuvo::Extraloads();
    e.EQ_Modus = 2, e.EQ_Zone = 0, e.EQ_Untergrund = 0, e.EQ_Baugrund = 0, e.EQ_Bedeutung = 1;
    e.q_x = e.q_y = 1.0;
    e.EQ_nicht_erforderlich = 1;
    kennwerte_.xM = 5.0;
    kennwerte_.yM = 4.0;
    kuvo::Get_Storey_Load_Hooks().unit_deformations = &Verformungen;
    // Characteristic vertical loads of the earthquake combination.
    kuvo::VLoad_Sum_Char() = kuvo::VLoad_Tabelle{};
    kuvo::VLoad_Sum_Char()[5] = {1000.0, 5.5, 4.0};
  }
  void TearDown() override {
    kuvo::Get_Storey_Load_Hooks() = kuvo::Storey_Load_Hooks{};
    kuvo::VLoad_Sum_Char() = kuvo::VLoad_Tabelle{};
    std::filesystem::remove_all(dir_);
  }
  std::string Chapter() {
    const std::string p = dir_ + "/doc.qdl";
    FILE* f = kuvo::KFile_Open(p, "w");
    EXPECT_NE(f, nullptr);
    kuvo::Print_Bemessungsspektrum(f, kennwerte_);
    std::fclose(f);
    std::string text;
    EXPECT_TRUE(kuvo::Read_Text_File(p, text));
    return text;
  }
  void Compare_Golden(const std::string& text, const char* name) {
    const std::string golden = std::string(KUVO_SOURCE_DIR) + "/tests/loads/eq_chapter/" + name;
    if (std::getenv("KUVO_WRITE_GOLDEN") != nullptr) kuvo::Write_Text_File(golden, text);
    std::string expected;
    ASSERT_TRUE(kuvo::Read_Text_File(golden, expected)) << golden;
    EXPECT_EQ(text, expected);
  }
  std::string dir_;
  kuvo::Splitting_Kennwerte kennwerte_;  // shear centre M of the building
};

TEST_F(EQ_Chapter, DinFull) {
  kuvo::Basics().Norm = 0;
  const std::string t = Chapter();
  // Values worked by hand (see the oscillator test): δ, EI, K, ω, T_1, S_d,
  // λ, F_b, F per direction.
  EXPECT_NE(t.find("    X            1e-05        300       5716      6.17    1.0179   0.1965  1.00       29.47 ╬H     26.20╬r\n"),
            std::string::npos);
  EXPECT_NE(t.find("    Y            1e-07      30000     571559     61.73    0.1018   1.0000  0.85      127.50 ╬H    113.33╬r\n"),
            std::string::npos);
  // d_g = 5·0.4·1.0·1.0·0.2·2.0 = 0.80 cm; zone "1".
  EXPECT_NE(t.find("2 3.21 3.40 «d   = 0.80 cm»\n"), std::string::npos);
  EXPECT_NE(t.find("2 4.01 0.30 «1»\n"), std::string::npos);
  // T_1,x = 1.018 s > 4·T_C = 0.8 s: the warning.
  EXPECT_NE(t.find("4T╬\\C╬r = 0.800 s."), std::string::npos);
  // e2 = 1.27, e_max = 2.27, e_min = −0.25, x1 = 7.27, x2 = 4.75; y: ±0.40.
  EXPECT_NE(t.find("  e╬\\x0╬r =  0.50    e╬\\x1╬r =  0.50    e╬\\x2╬r =  1.27    e╬\\xmin╬r = -0.25  "
                   "e╬\\xmax╬r =  2.27    ╬Hx1 =  7.27   x2 =  4.75╬r\n"),
            std::string::npos);
  EXPECT_NE(t.find("╬Hy1 =  3.60   y2 =  4.40╬r\n"), std::string::npos);
  // Mass 150 t, height of the mass 5.40 m, total height 9 m.
  EXPECT_NE(t.find("2 15.8 1.60 «= 150.0 t»\n"), std::string::npos);
  EXPECT_NE(t.find("2 15.8 2.25 «= 5.40 m»\n"), std::string::npos);
  EXPECT_NE(t.find("2 14.5 0.30 «h = 9.00 m»\n"), std::string::npos);
  Compare_Golden(t, "din.qdl");
}

TEST_F(EQ_Chapter, EurocodeFullAndShort) {
  kuvo::Basics().Norm = 1;
  kuvo::SaPR_Daten& s = kuvo::Get_SaPR_Daten();
  s.SaPR_x = 9.75, s.SaPR_y = 51.5, s.SaPR = 1.5;
  std::string t = Chapter();
  EXPECT_NE(t.find(" ╬HBemessungsspektrum╬r nach EC8 unter Berücksichtigung von  DIN EN 1998-1/NA:2021-07\n"),
            std::string::npos);
  EXPECT_NE(t.find("66 0.01 0.70 «X = 9.7500°O, Y = 51.5000°N»\n"), std::string::npos);
  EXPECT_NE(t.find("66 0.01 1.10 «ê S╬\\aP,R╬r = 1.5000 m/s²»\n"), std::string::npos);
  EXPECT_EQ(t.find("Bodenverschiebung"), std::string::npos);
  // EC8, R-A, band 2: S = 1.0, T_C 0.2; a = 0.4·1.5 = 0.6, plateau 1.5;
  // S_d,x = 1.5·0.2/1.0179 = 0.2947, F_b = 44.21, F = 39.30;
  // y on the plateau: 1.5·150·0.85 = 191.25, F = 170.00.
  EXPECT_NE(t.find("   0.2947  1.00       44.21 ╬H     39.30╬r\n"), std::string::npos);
  EXPECT_NE(t.find("   1.5000  0.85      191.25 ╬H    170.00╬r\n"), std::string::npos);
  Compare_Golden(t, "ec8.qdl");
  // "Meldung in Druckliste aufnehmen": only the short graphic.
  kuvo::Extraloads().EQ_nicht_erforderlich = 2;
  s.SaPR = 0.4;
  t = Chapter();
  // S = 1.0, γ_I = 1.0, 0.4·0.4·1.0·1.0 = 0.160.
  EXPECT_EQ(t,
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 17.500000 2.900000 0\n7 4\n"
            "66 0.01 0.30 «Bauwerksstandort:»\n66 0.01 0.70 «X = 9.7500°O, Y = 51.5000°N»\n"
            "66 0.01 1.10 «ê S╬\\aP,R╬r = 0.4000 m/s²»\n66 0.01 1.60 «geol. Untergrundklasse»\n"
            "66 0.01 2.00 «Baugrundklasse»\n66 0.01 2.40 «Bedeutungskategorie»\n66 4.01 1.60 «R»\n"
            "66 4.01 2.00 «A»\n66 4.01 2.40 «II»\n27 7.0 0.1 %FONT%\\EQ_Mess.ocm\n66 7.7 0.93 «1.000»\n"
            "66 7.7 1.30 «1.000»\n66 10.5 1.85 «0.160»\n -1\n");
}

TEST_F(EQ_Chapter, RefusedOscillatorEndsAfterTheGraphics) {
  kuvo::Basics().Norm = 0;
  kuvo::VLoad_Sum_Char()[5] = {0.0, 0.0, 0.0};  // M = 0
  const std::string t = Chapter();
  EXPECT_NE(t.find("idealisiertes Schwingungssystem"), std::string::npos);
  EXPECT_NE(t.find("Aktuell ist M=0."), std::string::npos);
  EXPECT_EQ(t.find("Ausmitten"), std::string::npos);
  Compare_Golden(t, "refused.qdl");
}

}  // namespace
