// The steel pages of the example building held to the look at the waiting
// sheet (`check-layout`) in every form they take: the bracing 19's material
// page with each kind of diagonal, its check-options page with the buckling
// block (automatic and user-chosen curve) and switched off, the column 20's
// pages with and without the buckling block; then the same check-options
// pages under DIN 18800 (tab 1, "nach DIN"), whose elastic variants carry
// indices and signs in the blanks of their labels.
//
// Screen points (1280 × 1024), the sheet's area at (263, 280): the table's
// rows 19 (758, 386) and 20 (758, 506); the diagonals' kind (600, 570) with
// its list rows "Flachstahl" (562, 601), "sonstige" (562, 614), "allgemein"
// (562, 627); on the bracing's check page "Nachweise nach EC3 führen"
// (279, 296), "benutzerdefiniert" (609, 586), "elastischer
// Querschnittsnachweis" under DIN (279, 401) and its four check boxes
// (304, 423 … 489); on the column's check page "Normalspannungsnachweis"
// (279, 326); tab 1 "nach DIN" (565, 743).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/page_layout_fixture.h"

namespace {

using kuvo_test::Page_Click;

class Steel_Page_Layout : public kuvo_test::Kuvo_Run_Test {};

TEST_F(Steel_Page_Layout, EveryFormOfTheSteelPagesStandsWhole) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  std::string script = "tab 2\n" + Page_Click(27, 107);
  std::vector<std::string> names;
  auto look = [&](const std::string& name) {
    script += "check-layout\n";
    names.push_back(name);
  };
  const std::string material = Page_Click(724, 266), checks = Page_Click(827, 266);
  // Bracing 19.
  script += Page_Click(758, 386) + material;
  look("19 Material, Rundstahl");
  for (const auto& [kind, y] : {std::pair<const char*, int>{"Flachstahl", 601}, {"sonstige", 614}, {"allgemein", 627}}) {
    script += Page_Click(600, 570) + Page_Click(562, y);
    look(std::string("19 Material, ") + kind);
  }
  script += checks;
  look("19 Nachweis EC3");
  script += Page_Click(609, 586);
  look("19 Nachweis EC3, Knicklinie benutzerdefiniert");
  script += Page_Click(279, 296);
  look("19 Nachweis EC3, keine Nachweise");
  script += "key Esc\n";
  // Column 20.
  script += Page_Click(758, 506) + material;
  look("20 Material");
  script += checks;
  look("20 Nachweis EC3");
  script += Page_Click(279, 326);
  look("20 Nachweis EC3, ohne Normalspannungsnachweis");
  script += "key Esc\n";
  // DIN 18800.
  script += "tab 1\n" + Page_Click(565, 743) + "tab 2\n";
  script += Page_Click(758, 386) + checks;
  look("19 Nachweis DIN");
  script += Page_Click(279, 401);
  look("19 Nachweis DIN, elastisch");
  for (int y = 423; y <= 489; y += 22) script += Page_Click(304, y);
  look("19 Nachweis DIN, elastisch, Varianten");
  script += "key Esc\n" + Page_Click(758, 506) + checks;
  look("20 Nachweis DIN");
  script += "key Esc\ntab 1\nclose\nanswer yes\n";
  ASSERT_EQ(Run(script), 0) << transcript_;

  // Each look: its head line and the fault lines under it.
  std::vector<std::string> looks;
  std::istringstream in(transcript_);
  bool in_look = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("LAYOUT ", 0) == 0) {
      looks.push_back(line + "\n");
      in_look = true;
    } else if (line.rfind("| ", 0) == 0 && in_look) {
      looks.back() += line + "\n";
    } else {
      in_look = false;
    }
  }
  ASSERT_EQ(looks.size(), names.size()) << transcript_;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string sheet = k < 7 || (k >= 10 && k < 13) ? "(Objekt 19)" : "(Objekt 20)";
    EXPECT_NE(looks[k].find(sheet + ": 0 Befunde\n"), std::string::npos) << names[k] << ":\n" << looks[k];
  }
}

}  // namespace
