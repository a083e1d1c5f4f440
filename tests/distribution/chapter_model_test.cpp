// Chapters "Gebäudemodell" and "sonstige horizontale Belastungen".
#include <gtest/gtest.h>

#include <string>

#include "codes/nad.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/vloadsum.h"
#include "loads/storey_tables.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Chapter_Model_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
  }
  void TearDown() override {
    Set_Activ_NAD_Name(nullptr);
    VLoad_Sum_Design()[4][0] = 0.0;
    Reset_PrintProps();
    Calc_Test::TearDown();
  }
  void Masonry_Walls() {
    Wall(1, 0, 0, 4, 0)->Eigenschaften.Material = MAT_MAUERWERK;
    Wall(2, 0, 5, 0, 9)->Eigenschaften.Material = MAT_MAUERWERK;
  }
  // The chapter of other horizontal loads with the test's splitting values.
  std::string Other_Loads() {
    return Write_Chapter([this](FILE* doc) { Print_OtherHLoads(doc, kennwerte_); });
  }
};

TEST_F(Chapter_Model_Test, MasonryOnlyUnderDin) {
  Masonry_Walls();
  Basics().Norm = 0;
  Basics().Dachform = 0;
  const std::string text = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(text, "27 50 0 %FONT%\\System0.ocm\n"));
  EXPECT_TRUE(Has(text, " 2 960 36 «Dachform: Flachdach»\n"));
  // Dimensions with the initial building values.
  EXPECT_TRUE(Has(text, " 2   0  650 «  2.75 m»\n"));
  EXPECT_TRUE(Has(text, " 2 385 1480 « 15.00 m»\n"));
  EXPECT_TRUE(Has(text, "«Stahlbetonwände und Mauerwerk:»"));
  EXPECT_FALSE(Has(text, "Holztafeln:"));
  EXPECT_FALSE(Has(text, "Stahlverbände:"));
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n19\n Norm                 Bezug\n"
                        " DIN 1055-100         Lastfaktoren, Überlagerungsregeln\n"
                        " DIN 1055-4           Windlastermittlung\n"
                        " DIN 1053-100         Mauerwerksnachweise\n#END_OF_TEXT\n"));
}

TEST_F(Chapter_Model_Test, MonoPitchRoofPictures) {
  Masonry_Walls();
  Basics().Dachform = 10;
  Basics().Dachneigung = 12.5;
  const std::string text = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(text, "27 50 0 %FONT%\\SystemX.ocm\n"));
  EXPECT_TRUE(Has(text, "27 960 0 %FONT%\\DachX.ocm\n"));
  EXPECT_TRUE(Has(text, "«Dachform: Pultdach»"));
  EXPECT_TRUE(Has(text, "«Dachneigung: 12.5°»"));
}

TEST_F(Chapter_Model_Test, UserDefinedAnnexLines) {
  Masonry_Walls();
  Basics().Norm = 1;
  Set_Activ_NAD_Name("Meine Parameter");
  const std::string text = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 3\n \n"));
  EXPECT_TRUE(Has(text, "Anwendungsdokument ╬HMeine Parameter╬r (benutzerdefiniert),\n"
                        " dessen Parameter im Anhang dieses Dokumentes angegeben sind.\n"));
  EXPECT_TRUE(Has(text, " EC6   EN 1996-1-1:2013   Mauerwerksnachweise\n"));
  EXPECT_FALSE(Has(text, " EC2 "));
  Set_Print_Switch(DS_NAD_PARAMETER, 0);
  Set_Activ_NAD_Name("Deutschland");
  const std::string plain = Write_Chapter(&Print_System);
  EXPECT_TRUE(Has(plain, "#SHOWTABLE\n 0 0 2\n \n"));
  EXPECT_TRUE(Has(plain, "Anwendungsdokument ╬HDeutschland╬r.\n 1 0 -1 -1 2\n"));
}

TEST_F(Chapter_Model_Test, GeometrySwitchOffWritesNothing) {
  Masonry_Walls();
  Set_Print_Switch(2, 0);
  EXPECT_TRUE(Write_Chapter(&Print_System).empty());
}

TEST_F(Chapter_Model_Test, OtherLoadsNothingDue) {
  Extraloads() = Extraloads_Daten{};
  EXPECT_TRUE(Other_Loads().empty());
}

TEST_F(Chapter_Model_Test, OtherLoadsBrakingAndManualImperfections) {
  Extraloads_Daten& x = Extraloads();
  x = Extraloads_Daten{};
  x.Anzahl_Brems = 1;
  x.Brems_Tabelle[0].Wert = {2.5, 4.0, 10.0, -3.25, 1.2};  // x, y, Px, Py, h
  x.Anzahl_Imperf = 1;
  x.Imperf_Modus = 1;
  x.Imperf_Tabelle[0].Wert = {1.0, 2.0, 0.5, 0.0, 3.0};
  const std::string text = Other_Loads();
  EXPECT_TRUE(Has(text, "27 50 0 %FONT%\\OtherHLoads.ocm\n-1\n"));
  // Row order x, Py, y, Px, h.
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n9 26.5 44.5\n"
                        "  lfd.Nr.     x        Py       y        Px       h\n"
                        "     -        m        kN       m        kN       m\n"
                        "     1       2.50    -3.25     4.00    10.00     1.20\n#END_OF_TEXT\n"));
  EXPECT_TRUE(Has(text, "Imperfektions-Ersatzlasten"));
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n9 26.5 44.5\n"));
  EXPECT_TRUE(Has(text, "     1       1.00     0.00     2.00     0.50     3.00\n"));
  EXPECT_FALSE(Has(text, "automatisch ermittelt"));
  EXPECT_FALSE(Has(text, "Erddrucklasten"));
}

TEST_F(Chapter_Model_Test, OtherLoadsAutomaticImperfectionText) {
  // G = 1000 kN (row 5 of the design sums), φx = 2.0 ‰, φy = 3.0 ‰:
  // Px = 0.001·2·1000 = 2.00 kN, Py = 3.00 kN.
  Extraloads_Daten& x = Extraloads();
  x = Extraloads_Daten{};
  x.Anzahl_Imperf = 4;
  x.Imperf_Modus = 2;
  x.Imperf_Vertikallasten = 5;
  x.phi_x = 2.0;
  x.phi_y = 3.0;
  x.Ueberlagerung_Imperf = 1;
  VLoad_Sum_Design()[4][0] = 1000.0;
  const std::string text = Other_Loads();
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n 0 0 5\n \n"));
  EXPECT_TRUE(Has(text, "║╬\\x╬r = 2.00ë und ║╬\\y╬r = 3.00ë \n"));
  EXPECT_TRUE(Has(text, " und der vertikalen Gesamtlast G = 1000 kN ( vgl."));
  EXPECT_TRUE(Has(text, " Px = G ║╬\\x╬r = 2.00 kN und Py = G ║╬\\y╬r = 3.00 kN, die im"));
  EXPECT_TRUE(Has(text, " Belastungstabelle dargestellt. Die 4 Imperfektionslastfälle werden additiv überlagert.\n"));
}

}  // namespace
