// The main sheet's own pages and the sheets they open, held to the look at
// the waiting sheet (`check-layout`): every page of tab 1 (the building
// model, each wind page, braking loads, earth pressure, earthquake and
// imperfections in each of their modes, stiffnesses), the annex selection
// sheet, the print menu with its options, comment and named-sets sheets,
// tab 2 in both forms with the plan's raster and template sheets and the
// defaults sheet, the slab and its sheets, every view of tab 3, the pages of
// tab 4 with the automatic loads' sheets and every entry of tab 5's list.
// Each is whole: no item outside its area, none over another, no rule
// through an item, no text shortened.
//
// Screen points (1280 × 1024), worked out from the screenshots of the
// example: the tree of tab 1 at x 70 ("Gebäudemodell" 67, "Windlasten"
// 103; while the wind page is shown its five sub-entries at x 90, y 123 …
// 203, then "Bremslasten" 225; otherwise "Bremslasten" 125, "Erddruck"
// 147, "Erdbebenlasten" 169, "Imperfektionen" 191, "Steifigkeiten" 227).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/page_layout_fixture.h"

namespace {

using kuvo_test::Page_Click;

// A script that visits pages, and the name of each look it asks for.
struct Visit {
  std::string script;
  std::vector<std::string> names;
  void Look(const std::string& name) {
    script += "check-layout\n";
    names.push_back(name);
  }
  void Click(int x, int y) { script += Page_Click(x, y); }
  void Line(const std::string& line) { script += line + "\n"; }
};

class Main_Pages_Run : public kuvo_test::Kuvo_Run_Test {
 protected:
  // Runs the example with the visit; answers each look ("LAYOUT …" and its
  // fault lines) by name.
  std::vector<std::pair<std::string, std::string>> Run_Visit(const Visit& v) {
    kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
    std::vector<std::pair<std::string, std::string>> looks;
    EXPECT_EQ(Run(v.script + "close\nanswer yes\n"), 0) << transcript_;
    std::istringstream in(transcript_);
    std::string line;
    std::size_t k = 0;
    while (std::getline(in, line)) {
      if (line.rfind("LAYOUT ", 0) == 0) {
        if (k >= v.names.size()) break;
        looks.emplace_back(v.names[k++], line + "\n");
      } else if (line.rfind("| ", 0) == 0 && !looks.empty() && looks.back().second.rfind("LAYOUT", 0) == 0 &&
                 line.find("Befund") == std::string::npos) {
        looks.back().second += line + "\n";
      }
    }
    EXPECT_EQ(k, v.names.size()) << transcript_;
    return looks;
  }
  void Expect_Whole(const std::vector<std::pair<std::string, std::string>>& looks) {
    for (const auto& [name, look] : looks)
      EXPECT_NE(look.find(": 0 Befunde\n"), std::string::npos) << name << ":\n" << look;
    EXPECT_EQ(transcript_.find("Text gekürzt"), std::string::npos) << transcript_;
    EXPECT_EQ(transcript_.find("Text abgeschnitten"), std::string::npos) << transcript_;
  }
};

// Tab 1, its pages, the annex sheet and the print menu's sheets.
TEST_F(Main_Pages_Run, BuildingModelPagesAndTheirSheetsStandWhole) {
  Visit v;
  v.Look("Gebäudemodell");
  v.Click(70, 103);
  v.Look("Windlasten");
  const char* const wind[] = {"Wind von links", "Wind von rechts", "Wind von vorne", "Wind von hinten",
                              "Zusammenfassung"};
  for (int i = 0; i < 5; ++i) {
    v.Click(90, 123 + 20 * i);
    v.Look(wind[i]);
  }
  v.Click(70, 225);
  v.Look("Bremslasten");
  v.Click(70, 147);
  v.Look("Erddruck");
  v.Click(70, 169);
  v.Look("Erdbebenlasten");
  v.Click(70, 191);
  v.Look("Imperfektionen");
  v.Click(70, 227);
  v.Look("Steifigkeiten");
  // The roof-shape picker from the roof picture, and the annex sheet from
  // the model page's annex button.
  v.Click(70, 67);
  v.Click(715, 320);
  v.Look("Auswahl der Dachformen");
  v.Line("key Esc");
  v.Click(910, 745);
  v.Look("Nationale Anwendungsdokumente");
  v.Line("click \"OK\"");
  // The print menu, its options, a chapter's comment and the named sets
  // (both register members).
  v.Line("click \"drucken\"");
  v.Look("Drucklisten");
  v.Line("click \"optionale Einstellungen\"");
  v.Look("Optionen zur Systemdruckliste");
  v.Click(650, 267);  // "Anmerkungen bearbeiten" of the building model
  v.Look("benutzerdefinierte Anmerkungen");
  v.Line("key Esc");
  v.Click(420, 180);  // "Optionen namentlich speichern oder laden"
  v.Look("Druckoptionen speichern");
  v.Line("click \"laden\"");
  v.Look("Druckoptionen laden");
  v.Line("key Esc");
  v.Line("key Esc");
  v.Line("key Esc");
  // The pages in their other modes: two braking loads, the earth pressure
  // switched on, earthquake and imperfections typed in and automatic.
  v.Click(70, 125);
  v.Click(408, 194);
  v.Line("type \"2\"");
  v.Line("key Enter");
  v.Look("Bremslasten (2)");
  v.Click(70, 147);
  v.Click(260, 225);
  v.Look("Erddruck (aktiv)");
  v.Click(70, 169);
  v.Click(330, 199);
  v.Look("Erdbebenlasten manuell");
  v.Click(450, 199);
  v.Look("Erdbebenlasten automatisch");
  v.Click(70, 191);
  v.Click(330, 199);
  v.Look("Imperfektionen manuell");
  v.Click(450, 199);
  v.Look("Imperfektionen automatisch");
  Expect_Whole(Run_Visit(v));
}

// Tabs 2 to 5: every page and sheet they open.
TEST_F(Main_Pages_Run, WallsResultsAndLoadPagesStandWhole) {
  Visit v;
  v.Line("tab 2");
  v.Look("Wandscheiben grafisch");
  v.Click(481, 70);  // "Raster + Maßlinien"
  v.Look("Maßlinien, Fangrasterpunkte");
  v.Line("key Esc");
  v.Click(525, 70);  // "DXF-Datei einblenden"
  v.Look("DXF-Vorlagen");
  v.Line("key Esc");
  v.Click(93, 200);  // "weitere Voreinstellungen"
  v.Look("Voreinstellung Lasten");
  v.Click(724, 266);
  v.Look("Voreinstellung Material");
  v.Line("key Esc");
  v.Click(27, 107);
  v.Look("Wandscheiben tabellarisch");
  v.Click(73, 133);
  v.Look("Deckenplatte");
  v.Click(92, 370);
  v.Look("Fehlflächen definieren");
  v.Line("key Esc");
  v.Click(92, 131);
  v.Look("Lastschema umbenennen");
  v.Line("key Esc");
  v.Click(84, 468);
  v.Look("Deckenplatte tabellarisch");
  v.Click(94, 211);
  v.Look("Deckenplatte direkte Eingabe");
  // Tab 3: the general page and the nine views of the unit loads.
  v.Line("tab 3");
  v.Look("Lastverteilung");
  const int views[] = {134, 152, 192, 210, 250, 268, 308, 348, 388};
  for (int y : views) {
    v.Click(100, y);
    v.Look("Lastverteilung " + std::to_string(y));
  }
  // Tab 4: an action, a load case, a generated load case, the loads and a
  // new action.
  v.Line("tab 4");
  v.Look("Laststruktur");
  v.Click(298, 85);
  v.Look("Einwirkung");
  v.Click(303, 106);
  v.Look("Lastfall");
  v.Click(355, 185);
  v.Look("Lastfall Wind");
  v.Click(63, 88);
  v.Look("Lasten");
  // The automatic loads of the dead-weight and the live-load case, with the
  // sheets their "bearbeiten" opens.
  v.Click(303, 85);
  v.Look("Lasten Eigengewicht");
  v.Click(80, 160);
  v.Look("Eigengewichtslasten");
  v.Line("key Esc");
  v.Click(290, 125);
  v.Look("Lasten Verkehr");
  v.Click(80, 160);
  v.Look("Verkehrslasten");
  v.Line("key Esc");
  v.Click(63, 65);
  v.Click(625, 69);
  v.Look("neue Einwirkung");
  // Tab 5: every entry of the list.
  v.Line("tab 5");
  const int entries[] = {106, 125, 144, 166, 220, 239, 309, 328, 347, 366, 385, 404, 423, 493, 526};
  for (int y : entries) {
    v.Click(95, y);
    v.Look("Nachweise " + std::to_string(y));
  }
  Expect_Whole(Run_Visit(v));
}

}  // namespace
