// The EC2 block: defaults by design code, the "#EC2" section of the older
// versions with their conversions, validation, comparison, copy and the
// delivered German block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "codes/codenames.h"
#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

NAD_EC2_Params Read_EC2(const std::string& text) {
  return test::Block_From<NAD_EC2_Params>(text, Read_NAD_EC2_Params);
}
std::string Write_EC2(const NAD_EC2_Params& block) {
  return test::Body_Of(block, Write_NAD_EC2_Params);
}

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A body of an older version: the first `count` lines of the newest body of
// the block (the lines of the versions follow each other), with the version
// of line 8 replaced.
std::string Older_Body(const NAD_EC2_Params& block, int version, std::size_t count) {
  std::vector<std::string> lines = Lines_Of(Write_EC2(block));
  lines[7] = " " + std::to_string(version);
  std::string body;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) body += lines[i] + "\n";
  return body;
}

// Two blocks alike in every compared number and switch.
void Expect_Same(const NAD_EC2_Params& a, const NAD_EC2_Params& b) {
  EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
}

TEST(EC2_Block, NewestLayoutHas31LinesInWhichDefaultsComeBack) {
  NAD_EC2_Params d;
  Init_NAD_EC2_Params(&d);
  const std::string text = Write_EC2(d);
  const std::vector<std::string> lines = Lines_Of(text);
  // Lines 30 and 31 (θ0 denominator, γM,fi) share one line.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0],
            " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
  EXPECT_EQ(lines[7], " 20");
  EXPECT_EQ(lines[16], " 0 0");  // reserve int, variant
  EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");
  EXPECT_EQ(lines[29], " 200.000000 1.000000");
  const NAD_EC2_Params back = Read_EC2(text);
  Expect_Same(back, d);
  EXPECT_EQ(back.Format, 20);
  EXPECT_EQ(back.Situation_Name[0], "ständig/veränderlich");
  EXPECT_EQ(back.Expo_Name[5], "XC4");
}

// Every number and switch set apart from the defaults survives.
TEST(EC2_Block, EveryFieldSurvivesWritingAndReading) {
  NAD_EC2_Params p;
  double x = 0.5;
  auto next = [&x]() { return x += 0.0137; };
  for (auto& v : p.c_min_dur) v = next();
  for (auto& v : p.dc_dur_gamma) v = next();
  // Partial factors of materials lie from 1 to 3.
  auto factor = [&next]() { return 1.0 + next(); };
  for (int i = 0; i < 4; ++i) {
    p.gamma_c[i] = factor();
    p.gamma_s[i] = factor();
    p.gamma_c_Bruecke[i] = factor();
    p.gamma_s_Bruecke[i] = factor();
    p.Fuge_c[i] = next();
    p.Fuge_mu[i] = next();
    p.Fuge_nu[i] = next();
  }
  for (auto& v : p.k_Umlagerung) v = next();
  for (auto& v : p.K_Wert) v = next();
  for (auto& v : p.B_Spannung_k) v = next();
  for (double* v : {&p.gamma_c_ser, &p.gamma_s_ser, &p.gamma_cE}) *v = factor();
  for (double* v : {&p.dc_dev, &p.alpha_cc, &p.alpha_lct, &p.As_min_Stuetze_Grenze, &p.Koeff_V12,
                    &p.v_min, &p.nu_T, &p.nul_T, &p.nu1l, &p.k_p, &p.Riss_k4, &p.theta0_Nenner, &p.lambda_lim,
                    &p.B_cot_max, &p.B_As_min_Grenze, &p.r_sup_Nach, &p.r_inf_Vor,
                    &p.Brand_lambda_c_Faktor})
    *v = next();
  p.Variant = 0;  // the German validation would set the fire factors to 1.0
  p.Brand_k = 1.05;
  p.Brand_k_m = 0.9;
  p.F_k2 = 1;
  p.F_nu1l = 1;
  p.F_B_nu1 = 1;
  p.F_lambda_lim = 1;
  p.Lambda_c_Schalter = 0;
  p.Stahlklasse_X = 1;
  p.Brand_Betonklasse = 3;
  p.Reserve_Int = 2;
  p.v_min = 0.0123456789;  // beyond "%lf"
  const NAD_EC2_Params back = Read_EC2(Write_EC2(p));
  Expect_Same(back, p);
  EXPECT_EQ(back.v_min, 0.0123456789);
  EXPECT_EQ(back.Brand_Betonklasse, 3);
  EXPECT_EQ(back.F_B_nu1, 1);
}

// Version 6 wrote v_min without the factor 1.5 of 6.2.2 (1) (0.035·1.5 =
// 0.0525); ν for torsion did not exist (ν_T = ν_V), nor the serviceability
// factors (1.0).
TEST(EC2_Block, Version6IsConverted) {
  NAD_EC2_Params p;
  p.v_min = 0.035;
  p.nu_V = 0.7;
  p.nu_T = 0.1;
  p.nul_V = 0.55;
  p.nul_T = 0.1;
  p.gamma_c_ser = 1.3;
  const NAD_EC2_Params r = Read_EC2(Older_Body(p, 6, 14));
  EXPECT_NEAR(r.v_min, 0.0525, 1e-15);
  EXPECT_DOUBLE_EQ(r.nu_T, 0.7);
  EXPECT_DOUBLE_EQ(r.nul_T, 0.55);
  EXPECT_DOUBLE_EQ(r.gamma_c_ser, 1.0);
  EXPECT_DOUBLE_EQ(r.gamma_s_ser, 1.0);
}

// Version 12 holds words in the reserve places of lines 4 and 9 and in the
// places of the serviceability factors of line 15.
TEST(EC2_Block, Version12SkipsItsWords) {
  NAD_EC2_Params p;
  p.Koeff_V12 = 0.77;
  p.lambda_lim = 12.5;
  p.beta1 = 0.2;
  p.As_min_Balken_Grenze = 0.0017;
  p.nu1 = 0.65;
  std::vector<std::string> lines = Lines_Of(Older_Body(p, 12, 24));
  auto replace_item = [&lines](int line, int item, const char* word) {
    std::istringstream in(lines[line]);
    std::vector<std::string> items;
    for (std::string w; in >> w;) items.push_back(w);
    items[item] = word;
    lines[line].clear();
    for (const std::string& w : items) lines[line] += " " + w;
  };
  replace_item(3, 3, "frei");
  replace_item(8, 2, "-");
  replace_item(14, 4, "alt");
  replace_item(14, 5, "alt");
  std::string body;
  for (const std::string& l : lines) body += l + "\n";
  const NAD_EC2_Params r = Read_EC2(body);
  EXPECT_DOUBLE_EQ(r.nu1, 0.65);
  EXPECT_DOUBLE_EQ(r.beta1, 0.2);
  EXPECT_DOUBLE_EQ(r.As_min_Balken_Grenze, 0.0017);
  EXPECT_DOUBLE_EQ(r.lambda_lim, 12.5);
  EXPECT_DOUBLE_EQ(r.Koeff_V12, 0.77);
  EXPECT_DOUBLE_EQ(r.gamma_c_ser, 1.0);
}

// A German set of version 16: the bridge partial factors of DIN EN
// 1992-2/NA (γc 1.5, accidental 1.3) and the prestress factors of
// 2.4.2.2 (r_sup 1.05 / 1.10, r_inf 0.95 / 0.90); a recommended set gets
// γc 1.2 accidental and r = 1.0 except r_inf post-tensioned.
TEST(EC2_Block, Version16TakesTheBridgeFactorsByVariant) {
  struct Case { int variant; double gc_acc, r_sup_vor, r_inf_vor, r_sup_nach, r_inf_nach; };
  const Case cases[] = {{1, 1.3, 1.05, 0.95, 1.10, 0.90}, {0, 1.2, 1.0, 1.0, 1.0, 0.90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    NAD_EC2_Params p;
    p.Variant = c.variant;
    for (auto& g : p.gamma_c_Bruecke) g = 1.7;
    p.r_sup_Vor = p.r_inf_Vor = p.r_sup_Nach = 1.4;
    const NAD_EC2_Params r = Read_EC2(Older_Body(p, 16, 27));
    EXPECT_EQ(r.Variant, c.variant);
    EXPECT_DOUBLE_EQ(r.gamma_c_Bruecke[0], 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_c_Bruecke[2], 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_c_Bruecke[3], c.gc_acc);
    EXPECT_DOUBLE_EQ(r.gamma_s_Bruecke[3], 1.0);
    EXPECT_DOUBLE_EQ(r.r_sup_Vor, c.r_sup_vor);
    EXPECT_DOUBLE_EQ(r.r_inf_Vor, c.r_inf_vor);
    EXPECT_DOUBLE_EQ(r.r_sup_Nach, c.r_sup_nach);
    EXPECT_DOUBLE_EQ(r.r_inf_Nach, c.r_inf_nach);
  }
}

TEST(EC2_Block, OlderGermanSetsGetTheBridgeValues) {
  NAD_EC2_Params p;
  p.Variant = 1;
  const NAD_EC2_Params r = Read_EC2(Older_Body(p, 14, 24));
  EXPECT_DOUBLE_EQ(r.B_cot_max, 1.75);
  EXPECT_DOUBLE_EQ(r.B_As_min_Grenze, 0.003);
  EXPECT_EQ(r.F_B_nu1, 1);
  EXPECT_DOUBLE_EQ(r.B_Spannung_k[4], 0.65);
}

TEST(EC2_Block, ValidationMendsSwitchesAndFireFactors) {
  NAD_EC2_Params p;
  p.F_k2 = 5;
  p.F_lambda_lim = 0;
  p.Stahlklasse_X = 2;
  p.Reserve_Int = 7;
  p.Brand_Betonklasse = 4;
  p.gamma_M_fi = 1.3;
  p.Variant = 1;
  p.Brand_k = 1.1;
  p.Brand_k_m = 0.95;
  p.Lambda_c_Schalter = 5;  // taken as read
  const NAD_EC2_Params r = Read_EC2(Write_EC2(p));
  EXPECT_EQ(r.F_k2, 2);
  EXPECT_EQ(r.F_lambda_lim, 2);
  EXPECT_EQ(r.Stahlklasse_X, 0);
  EXPECT_EQ(r.Reserve_Int, 1);
  EXPECT_EQ(r.Brand_Betonklasse, 1);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
  EXPECT_DOUBLE_EQ(r.Brand_k, 1.0);
  EXPECT_DOUBLE_EQ(r.Brand_k_m, 1.0);
  EXPECT_EQ(r.Lambda_c_Schalter, 5);
}

// Version 19 holds γM,fi after line 11; the reader still sets it to 1.0 and
// reads the lines after it in their places.
TEST(EC2_Block, Version19ReadsTheFireFactorAfterLine11) {
  NAD_EC2_Params p;
  p.K_Wert[0] = 1.11;
  p.theta0_Nenner = 150;
  std::vector<std::string> lines = Lines_Of(Older_Body(p, 19, 30));
  lines[10] += " 1.3";
  lines[29] = " 150.000000";
  std::string body;
  for (const std::string& l : lines) body += l + "\n";
  const NAD_EC2_Params r = Read_EC2(body);
  EXPECT_DOUBLE_EQ(r.K_Wert[0], 1.11);
  EXPECT_DOUBLE_EQ(r.theta0_Nenner, 150);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
}

TEST(EC2_Block, ABodyThatBreaksOffKeepsTheRest) {
  const NAD_EC2_Params r = Read_EC2(" 1 2 2 2 2 2 2 2 2 1.2 x");
  EXPECT_EQ(r.F_k2, 1);
  EXPECT_DOUBLE_EQ(r.dc_dev, 1.2);
  EXPECT_DOUBLE_EQ(r.dc_dur_st, 0);
  EXPECT_DOUBLE_EQ(r.alpha_cc, 1.0);
}

// German defaults (DIN 1045-1): αcc 0.85, γc accidental 1.3, cot θ 0.58 to
// 3.0 (7.4.3 (3)), joint values by edition: 2001 βct 2.4/2.0/1.4/0, μ 1.0;
// 2008 c 0.5/0.4/0.2/0, ν 0.7/0.5/0.2/0. The bridge stress limits and the
// prestress factors are left as they were.
TEST(EC2_Block, DefaultsByDesignCodeAndEdition) {
  const int saved = Get_Norm_Ausgabe();
  NAD_EC2_Params p;
  p.B_Spannung_k[0] = 0.33;
  p.r_sup_Vor = 1.5;
  Set_Norm_Ausgabe(1);
  Init_NAD_EC2_Params_Norm(1, &p);
  EXPECT_DOUBLE_EQ(p.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(p.gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(p.cot_max, 3.0);
  EXPECT_DOUBLE_EQ(p.Fuge_c[0], 2.4);
  EXPECT_DOUBLE_EQ(p.Fuge_mu[0], 1.0);
  EXPECT_DOUBLE_EQ(p.Fuge_nu[1], 0.75);
  EXPECT_DOUBLE_EQ(p.Riss_k4, 1.0 / 3.6);
  EXPECT_DOUBLE_EQ(p.c_min_dur[5], 2.5);
  EXPECT_DOUBLE_EQ(p.dc_dur_gamma[6], 1.0);
  EXPECT_DOUBLE_EQ(p.B_nu1, 0.75);
  EXPECT_EQ(p.F_k2, 1);
  EXPECT_DOUBLE_EQ(p.B_Spannung_k[0], 0.33);
  EXPECT_DOUBLE_EQ(p.r_sup_Vor, 1.5);
  Set_Norm_Ausgabe(0);
  Init_NAD_EC2_Params_Norm(1, &p);
  EXPECT_DOUBLE_EQ(p.Fuge_c[0], 0.5);
  EXPECT_DOUBLE_EQ(p.Fuge_mu[0], 0.9);
  EXPECT_DOUBLE_EQ(p.Fuge_nu[1], 0.5);
  for (int code : {4, 21}) {
    Init_NAD_EC2_Params_Norm(code, &p);
    EXPECT_DOUBLE_EQ(p.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(p.B_Spannung_k[0], 0.6);
    EXPECT_DOUBLE_EQ(p.Fuge_nu[2], p.nu_V);
  }
  Set_Norm_Ausgabe(saved);
}

TEST(EC2_Block, CompareToleratesAndCopyKeepsTheFormat) {
  NAD_EC2_Params a, b;
  b.alpha_cc = a.alpha_cc + 0.0001;
  EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
  b.alpha_cc = a.alpha_cc + 0.00011;
  EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 1);
  b = a;
  b.Reserve1 = 9;  // reserve doubles and texts are not compared
  b.Expo_Name[1] = "X0*";
  EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
  b.F_nu = 1;
  EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 1);
  b = a;
  b.Format = 0;  // a cleared block counts as equal
  b.alpha_cc = 3;
  EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
  EXPECT_EQ(Compare_NAD_EC2_Params(&a, nullptr), 1);

  NAD_EC2_Params source, target;
  source.Format = 7;
  source.Reserve1 = 3;
  source.alpha_cc = 0.85;
  source.Expo_Name[0] = "--";
  target.Reserve2 = 4;
  Copy_NAD_EC2_Params(&target, &source);
  EXPECT_EQ(target.Format, 20);
  EXPECT_EQ(target.Reserve1, 0);
  EXPECT_EQ(target.Reserve2, 4);
  EXPECT_EQ(target.alpha_cc, 0.85);
  EXPECT_EQ(target.Expo_Name[0], "--");
}

using test::NadTest;
using test::Messages;

// The delivered German block: DIN EN 1992-1-1/NA γc 1.5, γs 1.15
// (accidental 1.3 and 1.0), αcc 0.85, c_min,dur of XC4 2.5 cm.
TEST_F(NadTest, GermanBlockOfTheDeliveredSet) {
  NAD_EC2_Params p;
  Get_NAD_EC2_Deutschland(&p);
  EXPECT_TRUE(Messages().empty());
  EXPECT_DOUBLE_EQ(p.gamma_c[0], 1.5);
  EXPECT_DOUBLE_EQ(p.gamma_s[0], 1.15);
  EXPECT_DOUBLE_EQ(p.gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(p.gamma_s[3], 1.0);
  EXPECT_DOUBLE_EQ(p.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(p.c_min_dur[5], 2.5);
  EXPECT_EQ(p.Variant, 1);
}

// When the delivered set cannot be read the engineer is told, once, and
// the block holds the recommended values.
TEST_F(NadTest, GermanBlockThatCannotBeReadIsReportedOnce) {
  setenv("JZT_DATA", root_.c_str(), 1);
  NAD_EC2_Params p, q;
  Get_NAD_EC2_Deutschland(&p);
  Get_NAD_EC2_Deutschland(&q);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].lines[0], "Das Anwendungsdokument «Deutschland»");
  NAD_EC2_Params d;
  Expect_Same(p, d);
  Expect_Same(q, d);
}

// κ1 of v_min after the German annex, 6.2.2 (1): 0.0525 for d ≤ 600 mm,
// 0.0375 for d > 800 mm, linear between: at 700 mm (0.0525 + 0.0375)/2 =
// 0.045, at 650 mm 0.0525 − 0.25·0.015 = 0.04875.
TEST(EC2_Kappa1, GermanAnnexByEffectiveDepth) {
  const struct {
    double d_mm, kappa1;
  } cases[] = {{200, 0.0525}, {600, 0.0525}, {650, 0.04875}, {700, 0.045}, {800, 0.0375}, {1200, 0.0375}};
  for (const auto& c : cases) EXPECT_NEAR(EC2_DE_Kappa1(c.d_mm), c.kappa1, 1e-12) << c.d_mm;
}

}  // namespace
}  // namespace kuvo
