// An angle chosen through the profile program for column 20 of the example
// (a pendulum column, S450, 3.20 m high, IPE 400 as delivered) is classed by
// the rule for angles: under the Eurocodes L 100 × 100 × 10 in S450 is
// class 4 and printed as not proved with its reason; under DIN 18800 its
// legs keep the outstand limit. Before, the document printed the column
// under the Eurocodes as proved, U 39 % and c/t 84 % (the legs' outstand
// rule alone).
//
// Screen points (1280 × 1024): tab 1 page "Gebäudemodell" (80, 70), "nach
// DIN" (565, 743); tab 2 "tabellarisch" (27, 107), the row of column 20 in
// the table (758, 506), the sheet's page "Material" (724, 266), its button
// "Profilmanager" (743, 342), "bestätigen" (994, 248).
//
// Hand check. L 100 × 100 × 10 (EN 10056-1): h = b = 100 mm, t = 10 mm,
// A = 19.15 cm², I_v = 73.0 cm⁴ (the list holds I_u 280.3 and I_v 73.0 as
// its major and minor values), i_v = √(73.0/19.15) = 1.9524 cm. S450:
// f_y = 440 N/mm² (t ≤ 40 mm) under both codes, E = 210 000 N/mm²,
// γ_M1 = γ_M = 1.10 (the options table).
//   Buckling about v, curve c (α 0.49, the curve the program takes for
//   angles under both codes): λ_1 = π √(210000/440) = 68.633,
//   λ̄ = 320/(1.9524 · 68.633) = 2.3880, Φ = 0.5 (1 + 0.49 · 2.1880 +
//   2.3880²) = 3.8874, χ = 1/(3.8874 + √(3.8874² − 2.3880²)) =
//   1/(3.8874 + 3.0675) = 0.14378.
// EN 1993-1-1 Table 5.2, sheet 3 (angles in compression, class 3; the
//   column is verified for buckling, so ε without the raise, 5.5.2(10)):
//   ε = √(235/440) = 0.730815; h/t = 100/10 = 10 ≤ 15ε = 10.962 holds;
//   (b + h)/(2t) = 200/20 = 10 > 11.5ε = 8.404: class 4, not proved,
//   10/8.404 = 119 %. (The legs as outstands, c = 100 − 5 − 10 = 85 mm
//   from the corner's mid-plane in the check's line model: 8.5 against
//   21ε√0.43 = 10.064, 84 % — what was printed before.)
// DIN 18800 has no rule for the angle as a whole (DIN 18800-1 Tab. 13 and
//   15 class each leg as an outstand plate strip; DIN 18800-2 adds none):
//   b/t = 8.5 against grenz (b/t) = 19.6876 ε₃ √k_σ, k_σ 0.43, ε =
//   √(240/440) = 0.738549, ε₃ = ε √(σ_R,d/σ) with σ_R,d = 440/1.1 = 400
//   N/mm² and σ = N/(κ A). With the printed N = −43.13 kN:
//   σ = 43.13/(0.14378 · 19.15) = 15.664 kN/cm² = 156.64 N/mm²,
//   U = 156.64/400 = 39 %; ε₃ = 0.738549 · √(400/156.64) = 1.18021,
//   grenz (b/t) = 12.910 · 1.18021 = 15.237, 8.5/15.237 = 56 %.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/cp850.h"
#include "shell/page_layout_fixture.h"

namespace {

using kuvo_test::Line_With;
using kuvo_test::Page_Click;

class Winkel_Run : public kuvo_test::Kuvo_Run_Test {
 protected:
  // The example with L 100 × 100 × 10 chosen for column 20 through the
  // profile program, after the design code's events; "Ende" saves, checks
  // and writes the document. Answers the document.
  std::string Run_With_Angle(const std::string& code_events) {
    kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
    std::filesystem::remove(Work("HAUS1_DOC.QDL"));
    const std::string script = code_events + "tab 2\n" + Page_Click(27, 107) + Page_Click(758, 506) +
                               Page_Click(724, 266) + Page_Click(743, 342) +
                               "tool PROFILE\nclick \"Profilname\"\ntype \"L 100x100x10\"\nclick \"OK\"\nend-tool\n" +
                               Page_Click(994, 248) + "tab 5\nclick \"Ende\"\n";
    EXPECT_EQ(Run(script), 0) << transcript_;
    EXPECT_NE(transcript_.find("SHEET JZT - Profilmanager"), std::string::npos) << transcript_;
    const std::string project = kuvo::Cp850_To_Utf8(kuvo_test::Read_Bytes(Work("HAUS1.INP")));
    EXPECT_NE(project.find(" «L100X100X10» "), std::string::npos);
    EXPECT_NE(project.find("20 1 1 3\n    0 3 3 3 1 0 0 "), std::string::npos);  // column 20 on entry 1
    return kuvo::Cp850_To_Utf8(kuvo_test::Read_Bytes(Work("HAUS1_DOC.QDL")));
  }
  void SetUp() override {
    Kuvo_Run_Test::SetUp();
    std::filesystem::create_symlink(KUVO_BINARY_DIR "/profilwahl", std::filesystem::path(dir_) / "exec" / "PROFILE");
  }
};

// Column 20's row of the utilisations, its markup taken out.
std::string Column_20_Row(const std::string& doc) {
  const std::size_t table = doc.find("max. Ausnutzungsgrade der Stahlstützen");
  if (table == std::string::npos) return {};
  std::string row = Line_With(doc.substr(table), "   20 ");
  for (const char* markup : {"╬H", "╬r", "╬{", "╬Z}"})
    for (std::size_t at = row.find(markup); at != std::string::npos; at = row.find(markup))
      row.erase(at, std::string(markup).size());
  return row;
}

TEST_F(Winkel_Run, AngleInS450IsClass4UnderTheEurocodes) {
  const std::string doc = Run_With_Angle("");
  // χ of the options table as worked by hand.
  const std::string options = Line_With(doc, "   20                L100X100X10        S450");
  ASSERT_FALSE(options.empty()) << doc;
  EXPECT_NEAR(std::stod(options.substr(options.rfind(' ') + 1)), 0.14378, 0.00006) << options;
  // Not proved, the reason naming the angle's ratio: 10/(11.5 · 0.730815).
  const int percent = static_cast<int>(std::lround(100.0 * 10.0 / (11.5 * std::sqrt(235.0 / 440.0))));
  EXPECT_EQ(percent, 119);
  EXPECT_EQ(Column_20_Row(doc), "   20   nicht nachgewiesen: (b+h)/2t über grenz ((b+h)/2t) Kl. 3 ohne Erhöhung "
                                "(5.5.2(10)), (b+h)/2t " + std::to_string(percent) + " %");
}

TEST_F(Winkel_Run, AngleInS450KeepsTheOutstandRuleUnderDIN) {
  const std::string doc = Run_With_Angle("tab 1\n" + Page_Click(80, 70) + Page_Click(565, 743));
  std::istringstream values(Column_20_Row(doc));
  int nr = 0;
  double max_n = 0, min_n = 0, kappa = 0, u = 0, bt = 0;
  ASSERT_TRUE(values >> nr >> max_n >> min_n >> kappa >> u >> bt) << Column_20_Row(doc);
  EXPECT_NEAR(kappa, 0.14378, 0.00006);
  // σ = N/(κ A) in N/mm², U against σ_R,d = 400, b/t 8.5 against
  // 19.6876 · √0.43 · ε · √(400/σ).
  const double sigma = 10.0 * std::fabs(min_n) / (0.14378 * 19.15);
  EXPECT_NEAR(u, 100.0 * sigma / 400.0, 0.6);
  const double grenz = 19.6876 * std::sqrt(0.43) * std::sqrt(240.0 / 440.0) * std::sqrt(400.0 / sigma);
  EXPECT_NEAR(bt, 100.0 * 8.5 / grenz, 0.6);
  EXPECT_LT(min_n, 0.0);
}

}  // namespace
