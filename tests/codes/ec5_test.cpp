// The EC5 block: defaults, the "#EC5" section of every version, writing and
// comparing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

std::string Write_EC5(const NAD_EC5_Params& block) {
  return test::Body_Of(block, Write_NAD_EC5_Params);
}

// Reads a block from a text held in memory (and what follows it).
NAD_EC5_Params Read_EC5(std::string text, int set_file = 1, std::string* rest = nullptr) {
  NAD_EC5_Params block;
  block.Variant = -7;  // the reader starts from the defaults
  FILE* f = fmemopen(text.data(), text.size(), "r");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return block;
  Read_NAD_EC5_Params(f, &block, set_file);
  if (rest) {
    char buffer[200] = "";
    *rest = std::fgets(buffer, sizeof buffer, f) ? buffer : "";
  }
  std::fclose(f);
  return block;
}

// The body of the defaults, line by line as the section layout gives it:
// version, variant, NA.1, the crack line of older readers (form 1 → 0),
// NA.11, the γM lines 6 to 8, NA.4, NA.15, threaded rods, the two switches,
// wind switch with three γM, k_mod per service class, k_def, limits and the
// line of the crack form, net form and fire γM, NA.21, NA.20, NA.8.1.6,
// NA.7, k_shape with the NCI factor, γM of cross-laminated timber.
const char* const kDefault_Body =
    " 17\n 0\n 0\n 0 0.670000 0.670000 1.000000\n 0\n"
    " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
    " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
    " 1.300000 1.300000\n 0\n 0\n 0\n 0 0\n"
    " 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n"
    " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
    " 0  \n 0  \n 0  \n 0  \n"
    " 0.150000 2.000000 1.000000\n 1.300000 \n";

TEST(EC5_Block, DefaultsAreWrittenInTheNewestLayoutAndReadBackEqual) {
  NAD_EC5_Params d;
  Init_NAD_EC5_Params(&d);
  EXPECT_EQ(Write_EC5(d), kDefault_Body);
  const NAD_EC5_Params back = Read_EC5(kDefault_Body);
  EXPECT_TRUE(back == d);
  EXPECT_EQ(Compare_NAD_EC5_Params(&back, &d), 0);
}

// Every field set apart from its default survives writing and reading: the
// order of the file (NA.21 before NA.20, k_mod by service class, the
// limits normal before cantilever) is undone by the reader.
TEST(EC5_Block, EveryFieldSurvivesWritingAndReading) {
  NAD_EC5_Params p;
  p.Variant = 1;
  p.NA1_KLED_Tabelle = 1;
  p.NA11_Einschlagtiefe = 1;
  p.GammaM_LVL_Sperrholz_OSB = 1.21;
  p.GammaM_Spanplatte = 1.31;
  p.GammaM_Harte_Faserplatte = 1.32;
  p.GammaM_Mittelharte_Faserplatte = 1.33;
  p.GammaM_MDF = 1.34;
  p.GammaM_Weiche_Faserplatte = 1.35;
  p.GammaM_Verbindungen = 1.36;
  p.GammaM_Nagelplatten = 1.26;
  p.GammaM_Stahl_Verbindungen = 1.1;
  p.GammaM_Gipskarton = 1.4;
  p.NA4_kmod_Tabelle = 1;
  p.NA15_Profilnaegel = 1;
  p.Gewindestangen = 1;
  p.Kippen_NAD = 1;
  p.VM_Vereinfacht_NAD = 1;
  p.Wind_KLED_Kuerzer = 1;
  p.Brand_Schalter = 0;
  p.GammaM_Vollholz = 1.25;
  p.GammaM_BSH = 1.2;
  p.GammaM_Aussergewoehnlich = 1.05;
  p.GammaM_Brand = 1.1;
  for (int k = 0; k < 5; ++k)
    for (int n = 0; n < 3; ++n) p.kmod[k][n] = 0.5 + 0.1 * k + 0.01 * n;
  p.kmod[3][1] = 0.625;  // not held by "%.2f"
  p.kdef[0] = 0.65;
  p.kdef[1] = 0.85;
  p.kdef[2] = 2.1;
  for (int r = 0; r < 3; ++r)
    for (int s = 0; s < 2; ++s) p.Grenze[r][s] = 100 * (r + 1) + s;
  p.Riss_Form = 0;
  p.Netto_Form = 0;
  p.k_cr = 0.5;
  p.Riss_Wert = 1.2345;
  p.NA20_Stoss = 1;
  p.NA21_Schwelle = 0;
  p.NA8_1_6_Zugstoss = 1;
  p.NA7_Bohrloch = 0;
  p.k_shape_Faktor = 0.05;
  p.k_shape_Max = 1.3;
  p.NCI_Kippen = 1.1;
  p.GammaM_BSP = 1.25;

  const std::string text = Write_EC5(p);
  // NA.20 = 1, NA.21 = 0 stand in the file as 0, 1 (NA.21 first).
  EXPECT_NE(text.find("\n 0  \n 1  \n 1  \n 0  \n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 0.625 "), std::string::npos) << text;
  const NAD_EC5_Params back = Read_EC5(text);
  EXPECT_TRUE(back == p);
  EXPECT_EQ(back.kmod[3][1], 0.625);
  EXPECT_EQ(back.Riss_Wert, 1.2345);
  EXPECT_EQ(back.NA20_Stoss, 1);
  EXPECT_EQ(back.NA21_Schwelle, 0);
}

// Older versions: the national options a version lacks follow the variant
// number (German set → the German rules), k_shape of a German set becomes
// 1 + 0.05 h/b <= 1.3 (DIN EN 1995-1-1/NA, NDP zu 6.1.8).
TEST(EC5_Block, OlderVersionsFillTheOptionsByTheVariant) {
  struct Case {
    const char* body;
    int na21, na20, na816, na7;
    double shape, shape_max;
  };
  // Version 10 up to the fire γM, versions 11 and 14 with their option lines.
  const std::string v10 =
      " 1\n 0 0 0.67 0.67 1.0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n"
      " 0\n 0\n 0\n 0 0\n 0 1.30 1.30 1.00\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n"
      " 0.50 0.55 0.65 0.70 0.90\n 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n";
  const std::string cases_v10_1 = " 10\n 1\n" + v10.substr(3);
  const std::string cases_v10_0 = " 10\n 0\n" + v10.substr(3);
  const std::string v11_1 = " 11\n 1\n" + v10.substr(3) + " 0  \n";
  const std::string v14_1 = " 14\n 1\n" + v10.substr(3) + " 0  \n 0  \n 1  \n 0  \n";
  const Case cases[] = {
      {cases_v10_1.c_str(), 1, 1, 1, 1, 0.05, 1.3},
      {cases_v10_0.c_str(), 0, 0, 0, 0, 0.15, 2.0},
      {v11_1.c_str(), 0, 1, 1, 1, 0.05, 1.3},   // NA.21 from the file
      {v14_1.c_str(), 0, 0, 1, 0, 0.05, 1.3},   // all four from the file
      {" 0\n 1\n 5\n", 1, 1, 1, 1, 0.05, 1.3},   // version 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const NAD_EC5_Params p = Read_EC5(c.body);
    EXPECT_EQ(p.NA21_Schwelle, c.na21);
    EXPECT_EQ(p.NA20_Stoss, c.na20);
    EXPECT_EQ(p.NA8_1_6_Zugstoss, c.na816);
    EXPECT_EQ(p.NA7_Bohrloch, c.na7);
    EXPECT_DOUBLE_EQ(p.k_shape_Faktor, c.shape);
    EXPECT_DOUBLE_EQ(p.k_shape_Max, c.shape_max);
    EXPECT_DOUBLE_EQ(p.GammaM_BSP, 1.3);
  }
}

TEST(EC5_Block, VersionZeroReadsThreeNumbers) {
  std::string rest;
  const NAD_EC5_Params p = Read_EC5(" 0 1 7 99\n", 1, &rest);
  EXPECT_EQ(p.Version, 0);
  EXPECT_EQ(p.Variant, 1);
  EXPECT_EQ(rest, " 99\n");
  EXPECT_EQ(p.NA1_KLED_Tabelle, 0);
  EXPECT_DOUBLE_EQ(p.GammaM_Vollholz, 1.3);
}

// Version 3 drops γM solid timber and glulam of line 6 and γM accidental of
// line 7; version 7 reads them again.
TEST(EC5_Block, Version3DropsTheValuesVersion7ReadsAgain) {
  const NAD_EC5_Params p =
      Read_EC5(" 3 1\n 1 0 0.5 0.5 1.0\n 1\n 2.9 2.9 1.1 1.4 1.5 1.6\n 1.7 1.8 1.9 1.15 2.9\n 1.05 1.45\n 1\n");
  EXPECT_EQ(p.NA1_KLED_Tabelle, 1);
  EXPECT_EQ(p.NA11_Einschlagtiefe, 1);
  EXPECT_DOUBLE_EQ(p.GammaM_Vollholz, 1.3);
  EXPECT_DOUBLE_EQ(p.GammaM_BSH, 1.3);
  EXPECT_DOUBLE_EQ(p.GammaM_Aussergewoehnlich, 1.0);
  EXPECT_DOUBLE_EQ(p.GammaM_LVL_Sperrholz_OSB, 1.1);
  EXPECT_DOUBLE_EQ(p.GammaM_Nagelplatten, 1.15);
  EXPECT_DOUBLE_EQ(p.GammaM_Gipskarton, 1.45);
  EXPECT_EQ(p.NA4_kmod_Tabelle, 1);
  EXPECT_DOUBLE_EQ(p.k_cr, 0.67);  // the crack line of version 1 is dropped
}

// A body that breaks off keeps the defaults from there on; a body without
// version and variant is the default block.
TEST(EC5_Block, ABrokenBodyKeepsTheDefaultsOfTheRest) {
  NAD_EC5_Params d;
  const NAD_EC5_Params p = Read_EC5(" 17\n 1\n 1\n 0 0.67 x");
  EXPECT_EQ(p.Variant, 1);
  EXPECT_EQ(p.NA1_KLED_Tabelle, 1);
  EXPECT_EQ(p.NA11_Einschlagtiefe, 0);
  EXPECT_DOUBLE_EQ(p.GammaM_LVL_Sperrholz_OSB, 1.2);
  EXPECT_TRUE(Read_EC5(" x") == d);
  EXPECT_TRUE(Read_EC5(" 17") == d);
}

TEST(EC5_Block, OlderListReadsTheBodyAfterItsKeyWithinTheEntry) {
  std::string rest;
  NAD_EC5_Params p = Read_EC5(" 18 «D»\n EC5 Parameter\n 7 1\n 1 0 0.67 0.67 1\n", 0);
  EXPECT_EQ(p.Version, 7);
  EXPECT_EQ(p.Variant, 1);
  EXPECT_EQ(p.NA1_KLED_Tabelle, 1);
  // The key of the next entry stops the search: defaults.
  p = Read_EC5(" Lastfaktoren 1\n#NAD\n 3 «X»\n EC5 Parameter\n 17 1\n", 0, &rest);
  EXPECT_EQ(p.Variant, 0);
  EXPECT_EQ(p.Version, kNAD_EC5_Version);
  EXPECT_EQ(rest, " Lastfaktoren 1\n");
}

TEST(EC5_Block, CompareLooksAtEveryFieldButTheFireValues) {
  NAD_EC5_Params a, b;
  EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 0);
  b.Brand_Schalter = 0;
  b.GammaM_Brand = 1.2;
  EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 0);
  b.kmod[4][2] = 0.9000001;
  EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 1);
  b.Version = 9;  // a block older than version 10 is never told apart
  EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 0);
  b = a;
  b.GammaM_BSP = 1.25;
  EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 1);
}

TEST(EC5_Block, AFailedWriteIsReported) {
  char path[] = "/tmp/ec5wXXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  FILE* f = fdopen(fd, "r");  // a stream that cannot be written
  ASSERT_NE(f, nullptr);
  NAD_EC5_Params p;
  EXPECT_EQ(Write_NAD_EC5_Params(f, &p), 0);
  std::fclose(f);
  std::remove(path);
}

}  // namespace
}  // namespace kuvo
