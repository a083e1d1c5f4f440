// The texts of the document pictures (data/font, made by
// tools/make_pictures.py) write their numbers as every computed value of the
// document does: with a decimal point. A formula "q(z) = 1,7 qref (z/10)^0,37"
// beside "q(h) = 0.71 kN/m²" would show two notations on one page.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tamrel/tamrel_test_util.h"

namespace kuvo::tamrel {
namespace {

namespace fs = std::filesystem;

// The texts of a picture's records: what stands between « and » (0xAE and
// 0xAF of code page 850).
std::vector<std::string> Texts(const std::string& bytes) {
  std::vector<std::string> texts;
  std::size_t at = 0;
  while ((at = bytes.find('\xae', at)) != std::string::npos) {
    const std::size_t end = bytes.find('\xaf', at + 1);
    if (end == std::string::npos) break;
    texts.push_back(bytes.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return texts;
}

TEST(PictureTexts, NumbersWithDecimalPoints) {
  const std::regex decimal_comma("[0-9],[0-9]");
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(KUVO_SOURCE_DIR) / "data" / "font")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".ocm" && ext != ".OCM") continue;
    ++pictures;
    for (const std::string& t : Texts(test::Read_All(entry.path())))
      EXPECT_FALSE(std::regex_search(t, decimal_comma)) << entry.path().filename() << ": " << t;
  }
  EXPECT_GT(pictures, 40);  // the folder was found
}

// The formulas the document showed with commas (pp. 2, 5, 56, 57 of the
// example), as they read now; 0xCE is the markup sign in code page 850.
TEST(PictureTexts, TheFormulasOfTheWindAndLabilityPictures) {
  const fs::path dir = fs::path(KUVO_SOURCE_DIR) / "data" / "font";
  const std::string binnenland = test::Read_All(dir / "W_Formeln3.ocm");
  EXPECT_NE(binnenland.find("q(z) = 1.5 q"), std::string::npos);
  EXPECT_NE(binnenland.find("(z/10)\xce/0.37\xcer"), std::string::npos);
  EXPECT_NE(test::Read_All(dir / "Ausmitte-Formel.ocm").find("sonst k = 0.1"), std::string::npos);
  EXPECT_NE(test::Read_All(dir / "Labil1_EC.ocm").find("0.31 n\xce\\s\xcer/(n\xce\\s\xcer+1.6)"),
            std::string::npos);
}

// The stiffness of the non-sway check comes from the storey's wall height
// h_G (2.75 m in the example), the height that the chapter's own sum
// h_ges = h_o + h_G + h_UK + h_F names; h_W is the top of the walls above
// ground in the wind chapter (5.75 m there), another quantity. 0xBA is φ,
// 0xC0 γ in code page 850.
TEST(PictureTexts, TheNonSwayStiffnessNamesTheStoreyHeight) {
  const fs::path dir = fs::path(KUVO_SOURCE_DIR) / "data" / "font";
  const std::string ec = test::Read_All(dir / "Labil1_EC.ocm");
  const std::string din = test::Read_All(dir / "Labil1.ocm");
  EXPECT_NE(ec.find("EI = h\xce\\G\xcer/(\xba \xc0\xce\\cE\xcer) ="), std::string::npos);
  EXPECT_NE(din.find("EI = h\xce\\G\xcer / \xba ="), std::string::npos);
  for (const std::string* p : {&ec, &din}) EXPECT_EQ(p->find("h\xce\\W"), std::string::npos);
}

// The heading over the table of f_red says what the factor is: the
// resultant of the eccentric load cases (EN 1991-1-4, 7.1.2) with the
// windward pressure falling linearly to zero across the face and the full
// leeward suction, (0.5 D - E)/(D - E) of the full one. It is no lack of
// correlation between windward and leeward face (7.2.2 (3), a factor 0.85
// for h/d <= 1, computed nowhere here).
TEST(PictureTexts, ReductionFactorOfTheEccentricWindCases) {
  const std::string picture =
      test::Read_All(fs::path(KUVO_SOURCE_DIR) / "data" / "font" / "ECWindRedFac0.ocm");
  const std::vector<std::string> texts = Texts(picture);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0],
            "\xce" "bAbminderung der Windresultierenden f\x81r die Lastf\x84lle mit Ausmitte\xcer"
            " (vgl. EN 1991-1-4, 7.1.2)");
  EXPECT_EQ(texts[1],
            "Winddruck der Luvseite linear \x81" "ber die Breite auf null abfallend, Sog der Leeseite voll; "
            "R und M werden mit f\xce\\red\xcer abgemindert:");
  EXPECT_EQ(picture.find("7.2.2"), std::string::npos);
  EXPECT_EQ(picture.find("Korrelation"), std::string::npos);
}

}  // namespace
}  // namespace kuvo::tamrel
