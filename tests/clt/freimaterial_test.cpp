// The sheet "Freies Material" driven in-process by event scripts on the
// headless host, its rules, and the free-material lines of files.
#include "clt/bsp_freimaterial.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/widgets/dataset.h"
#include "common/widgets/grid.h"
#include "common/widgets/viewarea.h"
#include "bsp_aufbau.h"
#include "host/velkwin.h"
#include "timber/holz_regeln.h"

namespace kuvo::clt {
namespace {

// The timber rules of the tests without a fixture of their own: DIN 1052.
constexpr timber::Holz_Regeln regeln = timber::Holz_Regeln::DIN();

namespace fs = std::filesystem;

// The sheet stands centred on 1280 × 1024 at the first opening: frame
// (385, 242)–(894, 781); its view area's content starts at (395, 284).
constexpr int kInhalt_X = 385 + 10, kInhalt_Y = 242 + 42;

BSP_Produkt Aufbau(const std::vector<std::pair<double, int>>& lagen, double schub = 2.0,
                   double roll = 1.0, double torsion = 2.5) {
  BSP_Produkt p = test::C24_Lagen(lagen);
  p.Schubfestigkeit = schub;
  p.Rollschubfestigkeit = roll;
  p.Torsionsschubfestigkeit = torsion;
  p.Abbrandgeschwindigkeit = 0.7;
  return p;
}

class FreiesMaterial : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) {
      Free_Grid_Tables(i);
      Release_Scrollable_Area(i);
    }
    kuvo::host::Reset_Host(1280, 1024);
    protokoll_ = (fs::temp_directory_path() /
                  ("kuvo_frei_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt"))
                     .string();
    kuvo::host::Set_Transcript_File(protokoll_);
  }
  void TearDown() override {
    kuvo::host::Set_Transcript_File("");
    fs::remove(protokoll_);
  }
  std::string Protokoll() {
    std::ifstream in(protokoll_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  int Oeffnen(BSP_Produkt& wand, const std::string& skript) {
    kuvo::host::Set_Event_Script_Text(skript);
    return Edit_Freies_Material_BSP(regeln, *blatt_, wand, ort_);
  }
  static std::string Klick(int cx, int cy) {
    const std::string p = std::to_string(kInhalt_X + cx) + " " + std::to_string(kInhalt_Y + cy);
    return "mouse " + p + " move\nmouse " + p + " down\nmouse " + p + " up\n";
  }
  std::string protokoll_;
  // The sheet the tests open, and where it stands (the screen centre).
  std::unique_ptr<Freies_Material_Blatt> blatt_ = std::make_unique<Freies_Material_Blatt>();
  timber::Holz_Blatt_Ort ort_;
};

TEST(FreiesMaterialRegeln, FirstFailingRuleInOrder) {
  struct Fall {
    BSP_Produkt p;
    const char* meldung;
  } faelle[] = {
      {Aufbau({{40, 0}, {20, 1}, {40, 0}}), nullptr},
      {Aufbau({{40, 0}, {20, 1}, {40, 0}}, 0.0),
       "Schubfestigkeit gleich Null, Eingaben werden ignoriert!"},
      {Aufbau({{40, 0}, {20, 1}, {40, 0}}, 2.0, 1.0, 0.0),
       "Torsionsschubfestigkeit gleich Null, Eingaben werden ignoriert!"},
      {Aufbau({{40, 0}, {20, 1}, {40, 0}}, 2.0, 0.0005),
       "Rollfestigkeit gleich Null, Eingaben werden ignoriert!"},
      {Aufbau({{40, 0}, {20, 1}}), "Mindestens drei Brettlagen erforderlich, Eingaben werden ignoriert!"},
      {Aufbau({{20, 0}, {20, 1}, {20, 1}, {20, 0}}),
       "Nur symmetrische Schichtaufbauten erlaubt, Eingaben werden ignoriert!"},
      {Aufbau({{20, 1}, {20, 1}, {20, 1}}),
       "Keine Brettlage in x-Richtung vorhanden, Eingaben werden ignoriert!"},
      {Aufbau({{20, 0}, {20, 0}, {20, 0}}),
       "Keine Brettlage in z-Richtung vorhanden, Eingaben werden ignoriert!"},
      // Count and direction rules pass; the cover layer is in z.
      {Aufbau({{20, 1}, {20, 0}, {20, 1}, {20, 0}, {20, 1}}),
       "Die Decklage muss immer in x-Richtung zeigen, Eingaben werden ignoriert!"},
      // x, x, x with no shear strength: only the first rule speaks.
      {Aufbau({{20, 0}, {20, 0}, {20, 0}}, 0.0),
       "Schubfestigkeit gleich Null, Eingaben werden ignoriert!"},
      // Parity only: thicknesses and materials are not compared.
      {Aufbau({{10, 0}, {50, 1}, {70, 0}}), nullptr},
  };
  for (const Fall& f : faelle) {
    const char* m = Pruefe_Freies_Material_BSP(f.p);
    if (f.meldung == nullptr)
      EXPECT_EQ(m, nullptr) << m;
    else
      EXPECT_STREQ(m, f.meldung);
  }
}

TEST_F(FreiesMaterial, AcceptedBuildUpGetsItsSectionValues) {
  BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  Set_BSP_Name(wand.Name, "Wand A");
  EXPECT_EQ(Oeffnen(wand, "click 8\n"), 1);
  EXPECT_STREQ(wand.Name, "Wand A");
  EXPECT_DOUBLE_EQ(wand.Dicke, 100.0);
  EXPECT_DOUBLE_EQ(wand.Schwerpunkt_x, 50.0);
  EXPECT_DOUBLE_EQ(wand.Lagen[0].E_Modul, 11000000.0);
  EXPECT_GT(wand.Schubkorrektur_x, 0.0);
  EXPECT_EQ(Protokoll().find("Achtung!"), std::string::npos);
}

// A refused build-up leaves the wall's free material exactly as it was.
TEST_F(FreiesMaterial, RefusedBuildUpLeavesTheWallUnchanged) {
  BSP_Produkt wand = Aufbau({{20, 0}, {20, 1}, {20, 1}, {20, 0}});
  Set_BSP_Name(wand.Name, "vier Lagen");
  wand.Dicke = 12.5;  // a stale value that must stay stale, not half-updated
  const BSP_Produkt vorher = wand;
  EXPECT_EQ(Oeffnen(wand, "click 8\n"), 0);
  EXPECT_EQ(std::memcmp(&wand, &vorher, sizeof wand), 0);
  const std::string p = Protokoll();
  EXPECT_NE(p.find("Achtung!"), std::string::npos);
  EXPECT_NE(p.find("Nur symmetrische Schichtaufbauten erlaubt, Eingaben werden ignoriert!"),
            std::string::npos);
}

TEST_F(FreiesMaterial, CancelChangesNothing) {
  BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  const BSP_Produkt vorher = wand;
  EXPECT_EQ(Oeffnen(wand, "click 9\n"), 0);
  EXPECT_EQ(std::memcmp(&wand, &vorher, sizeof wand), 0);
}

TEST_F(FreiesMaterial, EmptyNameOpensAsNewMaterial) {
  BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  EXPECT_EQ(Oeffnen(wand, "click 9\n"), 0);
  EXPECT_EQ(std::string(blatt_->Arbeitskopie.Name).rfind("Neues Material     ", 0), 0u);
  EXPECT_EQ(Oeffnen(wand, "click 8\n"), 1);
  EXPECT_STREQ(wand.Name, "Neues Material");
}

// The second opening loads the layers of the wall it is given.
TEST_F(FreiesMaterial, SecondOpeningShowsTheWallsOwnLayers) {
  BSP_Produkt a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  BSP_Produkt b = Aufbau({{30, 0}, {30, 1}, {30, 0}, {30, 1}, {30, 0}});
  EXPECT_EQ(Oeffnen(a, "click 8\n"), 1);
  EXPECT_EQ(Oeffnen(b, "click 8\n"), 1);
  EXPECT_EQ(b.Anzahl_Lagen, 5);
  EXPECT_DOUBLE_EQ(b.Dicke, 150.0);
  EXPECT_DOUBLE_EQ(a.Dicke, 100.0);
}

// Rows stand from content y 182, 21 px apart; the thickness field of a row
// at x 22 + 411, its text 14 px below the row's top.
// Typing 30 into the thickness of row 2 and 0 into the shear strength:
// the layer is taken from the grid, and the strength field puts 0.01 in
// place of 0.
TEST_F(FreiesMaterial, EditedCellsReachTheWall) {
  BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  const std::string skript = Klick(445, 182 + 21 + 6) + "type 30\nkey Enter\n" +
                             Klick(205, 51) + "type 0\nkey Enter\nclick 8\n";
  EXPECT_EQ(Oeffnen(wand, skript), 1);
  EXPECT_DOUBLE_EQ(wand.Lagen[1].Dicke, 30.0);
  EXPECT_DOUBLE_EQ(wand.Dicke, 110.0);
  EXPECT_DOUBLE_EQ(wand.Schubfestigkeit, 0.01);
}

// A stored build-up of 15 layers reaches below the area (rows from 180, the
// 15th at 474…495, the note below it at 516, the content 526 high; the
// view 453): the area scrolls, by End to 526 − 453 = 73, and the 15th
// layer's thickness (its text at 484) is typed there. Nothing of the page
// lies outside what its slider reaches; the note stands below the layers.
TEST_F(FreiesMaterial, FifteenStoredLayersScrollIntoView) {
  std::vector<std::pair<double, int>> lagen;
  for (int i = 0; i < 15; ++i) lagen.push_back({20.0, i % 2});
  BSP_Produkt wand = Aufbau(lagen);
  const std::string skript = "mouse 600 400 move\nkey End\n" + Klick(445, 484 - 73 - 4) +
                             "type 40\nkey Enter\ncheck-layout\nclick 8\n";
  EXPECT_EQ(Oeffnen(wand, skript), 1);
  EXPECT_DOUBLE_EQ(wand.Lagen[14].Dicke, 40.0);
  EXPECT_DOUBLE_EQ(wand.Lagen[13].Dicke, 20.0);
  const std::string protokoll = Protokoll();
  EXPECT_NE(protokoll.find("LAYOUT Freies Material"), std::string::npos);
  EXPECT_EQ(protokoll.find("ragt"), std::string::npos) << protokoll;
  EXPECT_EQ(protokoll.find("Text „Es muss"), std::string::npos) << protokoll;
}

// A name of n characters with umlauts and ß: "Außenwand Süd " repeated.
std::string Umlaut_Name(int n) {
  const std::string teil = "Außenwand Süd ";  // 14 characters
  std::string name;
  int zeichen = 0;
  for (std::size_t at = 0; zeichen < n; ++zeichen) {
    std::size_t ende = at + 1;
    while (ende < teil.size() && (static_cast<unsigned char>(teil[ende]) & 0xC0) == 0x80) ++ende;
    name += teil.substr(at, ende - at);
    at = ende % teil.size();
  }
  return name;
}

// The name field takes the record's 254 characters, whatever the name it
// showed ("Wand A": six) and whatever the letters; a longer name is refused
// with a message naming the length, and the old name stays.
TEST_F(FreiesMaterial, NameTakesTheRecordsCharacters) {
  struct Fall {
    std::string getippt;
    std::string name;      // the wall's name afterwards
    const char* meldung;   // nullptr: none
  } const faelle[] = {
      {"Brettsperrholz Südflügel", "Brettsperrholz Südflügel", nullptr},
      {Umlaut_Name(254), Umlaut_Name(254), nullptr},
      {Umlaut_Name(255), "Wand A", "Der Text ist zu lang: höchstens 254 Zeichen (eingegeben 255)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.getippt.size());
    BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    Set_BSP_Name(wand.Name, "Wand A");
    EXPECT_EQ(Oeffnen(wand, Klick(96, 26) + "type \"" + f.getippt + "\"\nkey Enter\nclick 8\n"), 1);
    EXPECT_EQ(std::string(wand.Name), f.name);
    EXPECT_EQ(Protokoll().find("MESSAGE Fehler") != std::string::npos, f.meldung != nullptr) << Protokoll();
    if (f.meldung != nullptr) {
      EXPECT_NE(Protokoll().find(f.meldung), std::string::npos) << Protokoll();
    }
  }
}

TEST_F(FreiesMaterial, ScreenshotForAPerson) {
  BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}, {20, 1}, {40, 0}});
  Set_BSP_Name(wand.Name, "Decke 180");
  const std::string bild = (fs::path(KUVO_BINARY_DIR) / "clt_freies_material.png").string();
  EXPECT_EQ(Oeffnen(wand, "screenshot " + bild + "\nclick 9\n"), 0);
  EXPECT_TRUE(fs::exists(bild));
}

// Two sheets (two walls' build-ups) keep their own working copies: the
// grid taken into the second sheet gives it 5 layers, the first keeps the
// 3 it loaded, and each applies its own build-up to its wall (thickness
// 40 + 20 + 40 = 100 mm and 5 × 30 = 150 mm).
TEST_F(FreiesMaterial, TwoSheetsKeepTheirOwnWorkingCopies) {
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(100, 100, 700, 900, 0, 0);
  BSP_Produkt a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  BSP_Produkt b = Aufbau({{30, 0}, {30, 1}, {30, 0}});
  const BSP_Produkt fuenf = Aufbau({{30, 0}, {30, 1}, {30, 0}, {30, 1}, {30, 0}});
  Freies_Material_Blatt& erstes = *blatt_;
  const auto zweites = std::make_unique<Freies_Material_Blatt>();
  Load_Freies_Material_BSP(erstes, a);
  Load_Freies_Material_BSP(*zweites, b);
  const int grid_a = Create_Brettlagen_Grid(regeln, area, a.Anzahl_Lagen, a.Lagen);
  const int grid_b = Create_Brettlagen_Grid(regeln, area, fuenf.Anzahl_Lagen, fuenf.Lagen);
  ASSERT_GE(grid_a, 0);
  ASSERT_GE(grid_b, 0);
  Take_Brettlagen_Grid(*zweites, grid_b);
  EXPECT_EQ(zweites->Arbeitskopie.Anzahl_Lagen, 5);
  EXPECT_EQ(erstes.Arbeitskopie.Anzahl_Lagen, 3);
  EXPECT_DOUBLE_EQ(erstes.Arbeitskopie.Lagen[1].Dicke, 20.0);
  EXPECT_EQ(Apply_Freies_Material_BSP(regeln, erstes, a, grid_a), 1);
  EXPECT_EQ(Apply_Freies_Material_BSP(regeln, *zweites, b, grid_b), 1);
  EXPECT_EQ(a.Anzahl_Lagen, 3);
  EXPECT_DOUBLE_EQ(a.Dicke, 100.0);
  EXPECT_EQ(b.Anzahl_Lagen, 5);
  EXPECT_DOUBLE_EQ(b.Dicke, 150.0);
  Free_Grid_Tables(area);
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}

// Twelve rows offer neither "Zeile duplizieren" nor "neue Zeile anfügen";
// with eleven both are back.
TEST_F(FreiesMaterial, TwelveRowsOfferNoMoreRows) {
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(100, 100, 700, 900, 0, 0);
  BSP_Lage lagen[kBSP_Max_Lagen]{};
  for (auto& l : lagen) l.Dicke = 20.0;
  auto hotspots = [&](int grid, const int* ziel) {
    Clear_Area_Items(area);
    Add_Grid_Rows_to_Area(grid);
    int n = 0;
    for (const auto& it : View_Area_Record(area)->items)
      if (it->kind == Item_Kind::Hotspot && it->target == ziel) ++n;
    return n;
  };
  int grid = Create_Brettlagen_Grid(regeln, area, 12, lagen);
  Grid_Table* g = Grid_Record(grid);
  EXPECT_EQ(hotspots(grid, &g->pending_duplicate), 0);
  EXPECT_EQ(hotspots(grid, &g->pending_append), 0);
  Free_Grid_Tables(area);
  grid = Create_Brettlagen_Grid(regeln, area, 11, lagen);
  g = Grid_Record(grid);
  EXPECT_EQ(hotspots(grid, &g->pending_duplicate), 11);
  EXPECT_EQ(hotspots(grid, &g->pending_append), 1);
  // A stored build-up of 15 layers shows all 15.
  Free_Grid_Tables(area);
  grid = Create_Brettlagen_Grid(regeln, area, 15, lagen);
  EXPECT_EQ(Grid_Record(grid)->row_count, 15);
  Take_Brettlagen_Grid(*blatt_, grid);
  EXPECT_EQ(blatt_->Arbeitskopie.Anzahl_Lagen, 15);
  Free_Grid_Tables(area);
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
}


// Each number field of the sheet takes a bad value with a message that
// names the field (the three strengths shared the range "Festigkeit" and
// were all named so): the strengths and the charring rate are set to the
// nearest bound, a layer of 0 mm keeps its thickness, as OK hands them on. Fields at x 203 of
// the area (the strengths on base lines 55, 77, 99, the charring rate on
// 121), the first layer's thickness at x 433 on the row from 182.
TEST_F(FreiesMaterial, EachFieldsMessageNamesTheField) {
  struct Fall {
    const char* feld;
    int x, y;
    const char* getippt;
    const char* meldung;
    double BSP_Produkt::*wert;  // nullptr: the first layer's thickness
    double danach;
  } const faelle[] = {
      {"Schubfestigkeit", 215, 50, "0",
       "Schubfestigkeit: 0 liegt außerhalb von 0.01 bis 100 N/mm²; 0.01 N/mm² eingesetzt.",
       &BSP_Produkt::Schubfestigkeit, 0.01},
      {"Torsionsschubfestigkeit", 215, 72, "-5",
       "Torsionsschubfestigkeit: -5 liegt außerhalb von 0.01 bis 100 N/mm²; 0.01 N/mm² eingesetzt.",
       &BSP_Produkt::Torsionsschubfestigkeit, 0.01},
      {"Rollschubfestigkeit", 215, 94, "150",
       "Rollschubfestigkeit: 150 liegt außerhalb von 0.01 bis 100 N/mm²; 100 N/mm² eingesetzt.",
       &BSP_Produkt::Rollschubfestigkeit, 100.0},
      {"Abbrandgeschwindigkeit", 215, 116, "0",
       "Abbrandgeschwindigkeit: 0 liegt außerhalb von 0.01 bis 10 mm/min; 0.01 mm/min eingesetzt.",
       &BSP_Produkt::Abbrandgeschwindigkeit, 0.01},
      {"Brettlagendicke", 445, 188, "0",
       "Brettlagendicke d: 0 muss größer als 0 und höchstens 100 mm sein; der bisherige Wert bleibt.", nullptr, 40.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    kuvo::host::Set_Transcript_File("");
    fs::remove(protokoll_);
    kuvo::host::Set_Transcript_File(protokoll_);
    BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    blatt_ = std::make_unique<Freies_Material_Blatt>();
    EXPECT_EQ(Oeffnen(wand, Klick(f.x, f.y) + "type \"" + f.getippt + "\"\nkey Enter\nclick 8\n"), 1);
    const std::string p = Protokoll();
    EXPECT_NE(p.find(f.meldung), std::string::npos) << p;
    // No message names the shared label alone.
    EXPECT_EQ(p.find(" Festigkeit:"), std::string::npos) << p;
    EXPECT_DOUBLE_EQ(f.wert != nullptr ? wand.*f.wert : wand.Lagen[0].Dicke, f.danach);
  }
}

// Named data sets through the copy button: the library file lies in the
// host folder DRAM ("7R-KUVO.PSC"); its sheet is centred, the first shown
// entry at y 320, the save tab's name field at (515, 609).
class FreiesMaterialDatensatz : public FreiesMaterial {
 protected:
  void SetUp() override {
    FreiesMaterial::SetUp();
    PSC_State() = PSC_Library();
    dram_ = fs::temp_directory_path() / ("kuvo_frei_dram_" + std::to_string(getpid()));
    fs::remove_all(dram_);
    fs::create_directories(dram_);
    const char* alt = std::getenv("JZT_DRAM");
    if (alt) alt_dram_ = alt;
    setenv("JZT_DRAM", dram_.c_str(), 1);
  }
  void TearDown() override {
    if (alt_dram_.empty())
      unsetenv("JZT_DRAM");
    else
      setenv("JZT_DRAM", alt_dram_.c_str(), 1);
    fs::remove_all(dram_);
    FreiesMaterial::TearDown();
  }
  std::string Bibliothek() {
    std::ifstream in(dram_ / "7R-KUVO.PSC", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dram_;
  std::string alt_dram_;
};

TEST_F(FreiesMaterialDatensatz, LoadShowsTheSetsLayersAndKeepsTheOtherValues) {
  // A set of five layers named with blanks, as the sheet writes it.
  std::ofstream(dram_ / "7R-KUVO.PSC", std::ios::binary)
      << "##### BRETTSPERRHOLZ\n~~~~~ Decke\n~~~~~ 1700000000\n 1\n Decke\xFE" "mit\xFE" "Blanks\n"
         " 0  3.000000  2.000000 5\n 0  0 5  30.000000\n 1  0 5  30.000000\n"
         " 0  0 5  30.000000\n 1  0 5  30.000000\n 0  0 5  30.000000\n\n";
  BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}}, 2.0, 1.25);
  wand.Abbrandgeschwindigkeit = 0.8;
  EXPECT_EQ(Oeffnen(wand, "click 98\ntab 2\nmouse 468 320 down\nmouse 468 320 up\nclick 21\n"
                          "click 8\n"),
            1);
  EXPECT_STREQ(wand.Name, "Decke mit Blanks");
  EXPECT_EQ(wand.Anzahl_Lagen, 5);
  EXPECT_DOUBLE_EQ(wand.Dicke, 150.0);
  EXPECT_DOUBLE_EQ(wand.Schubfestigkeit, 3.0);
  EXPECT_DOUBLE_EQ(wand.Torsionsschubfestigkeit, 2.0);
  EXPECT_DOUBLE_EQ(wand.Rollschubfestigkeit, 1.25);
  EXPECT_DOUBLE_EQ(wand.Abbrandgeschwindigkeit, 0.8);
}

// A set whose values the fields would not take (written by hand or by an
// older program): OK ignores it as the reader of the solid-timber record
// would refuse it, names the value with its range, and the wall keeps its
// build-up. A shear strength of 150 N/mm² (range 0.01 to 100), a layer of
// 150 mm (range over 0 to 100); the torsional shear strength at its lower
// bound 0.01 is taken.
TEST_F(FreiesMaterialDatensatz, OkIgnoresASetTheReaderWouldRefuse) {
  const struct Fall {
    const char* satz;
    const char* meldung;  // nullptr: taken
  } faelle[] = {
      {" 0  150.000000  2.000000 3\n 0  0 5  30.000000\n 1  0 5  30.000000\n 0  0 5  30.000000\n",
       "Schubfestigkeit = 150 N/mm² liegt außerhalb von 0.01 bis 100 N/mm², Eingaben werden ignoriert!"},
      {" 0  3.000000  2.000000 3\n 0  0 5  30.000000\n 1  0 5  150.000000\n 0  0 5  30.000000\n",
       "Brettlagendicke d der Lage 2 = 150 mm muss größer als 0 und höchstens 100 mm sein, Eingaben werden ignoriert!"},
      {" 0  3.000000  0.010000 3\n 0  0 5  30.000000\n 1  0 5  30.000000\n 0  0 5  30.000000\n", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.satz);
    std::ofstream(dram_ / "7R-KUVO.PSC", std::ios::binary | std::ios::trunc)
        << "##### BRETTSPERRHOLZ\n~~~~~ Satz\n~~~~~ 1700000000\n 1\n Satz\n" << f.satz << "\n";
    BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    Set_BSP_Name(wand.Name, "Wand A");
    const BSP_Produkt vorher = wand;
    kuvo::host::Set_Transcript_File("");
    fs::remove(protokoll_);
    kuvo::host::Set_Transcript_File(protokoll_);
    const int taken = Oeffnen(wand, "click 98\ntab 2\nmouse 468 320 down\nmouse 468 320 up\nclick 21\nclick 8\n");
    if (f.meldung == nullptr) {
      EXPECT_EQ(taken, 1);
      EXPECT_DOUBLE_EQ(wand.Torsionsschubfestigkeit, 0.01);
      EXPECT_EQ(Protokoll().find("Achtung!"), std::string::npos) << Protokoll();
    } else {
      EXPECT_EQ(taken, 0);
      EXPECT_EQ(std::memcmp(&wand, &vorher, sizeof wand), 0);
      EXPECT_NE(Protokoll().find(f.meldung), std::string::npos) << Protokoll();
    }
  }
}

TEST_F(FreiesMaterialDatensatz, SaveStoresTheLayersShown) {
  BSP_Produkt wand = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  Set_BSP_Name(wand.Name, "mit Blanks");
  // Row 2 becomes 30 mm in the grid before the set is saved.
  const std::string skript = Klick(445, 182 + 21 + 6) + "type 30\nkey Enter\n" +
                             "click 98\nmouse 515 609 down\nmouse 515 609 up\n"
                             "type \"Versuch\"\nkey Enter\nclick 11\nclick 9\n";
  EXPECT_EQ(Oeffnen(wand, skript), 0);
  const std::string b = Bibliothek();
  EXPECT_NE(b.find("##### BRETTSPERRHOLZ\n~~~~~ Versuch\n"), std::string::npos) << b;
  EXPECT_NE(b.find(" 2\n mit\xFE" "Blanks\n 0  2.000000  2.500000 3\n 0  0 5  40.000000\n"
                   " 1  0 5  30.000000\n 0  0 5  40.000000\n 1.000000  0.700000\n"),
            std::string::npos)
      << b;
  EXPECT_DOUBLE_EQ(wand.Lagen[1].Dicke, 20.0);  // cancelled: the wall keeps its own
}

// A set saved on the sheet and loaded into another wall's sheet gives back
// every value the sheet shows: name, glued narrow faces, the three
// strengths, the charring rate and each layer's material, grade, direction
// and thickness, all different from the wall it is loaded into. Before,
// the set kept neither the rolling shear strength nor the charring rate
// (the second wall kept its 0.5 and 0.9).
TEST_F(FreiesMaterialDatensatz, ASetSavedAndLoadedGivesBackEveryValue) {
  BSP_Produkt gespeichert = Aufbau({{35, 0}, {25, 1}, {15, 0}, {25, 1}, {35, 0}}, 2.1, 1.3, 2.7);
  Set_BSP_Name(gespeichert.Name, "Alle Werte");
  gespeichert.Schmalflaechen_verleimt = 1;
  gespeichert.Abbrandgeschwindigkeit = 0.65;
  gespeichert.Lagen[1].Guete = 3;
  gespeichert.Lagen[2].Holzart = 1;
  gespeichert.Lagen[2].Guete = 2;
  const BSP_Produkt vorher = gespeichert;
  EXPECT_EQ(Oeffnen(gespeichert, "click 98\nmouse 515 609 down\nmouse 515 609 up\n"
                                 "type \"Alle Werte\"\nkey Enter\nclick 11\nclick 9\n"),
            0);
  ASSERT_EQ(std::memcmp(&gespeichert, &vorher, sizeof gespeichert), 0);
  BSP_Produkt wand = Aufbau({{20, 0}, {20, 1}, {20, 0}}, 1.0, 0.5, 1.5);
  wand.Abbrandgeschwindigkeit = 0.9;
  Set_BSP_Name(wand.Name, "Wand B");
  ort_ = timber::Holz_Blatt_Ort();
  PSC_State() = PSC_Library();
  blatt_ = std::make_unique<Freies_Material_Blatt>();
  ASSERT_EQ(Oeffnen(wand, "click 98\ntab 2\nmouse 468 320 down\nmouse 468 320 up\nclick 21\nclick 8\n"), 1)
      << Protokoll() << Bibliothek();
  EXPECT_STREQ(wand.Name, "Alle Werte");
  EXPECT_EQ(wand.Schmalflaechen_verleimt, 1);
  EXPECT_DOUBLE_EQ(wand.Schubfestigkeit, 2.1);
  EXPECT_DOUBLE_EQ(wand.Torsionsschubfestigkeit, 2.7);
  EXPECT_DOUBLE_EQ(wand.Rollschubfestigkeit, 1.3);
  EXPECT_DOUBLE_EQ(wand.Abbrandgeschwindigkeit, 0.65);
  ASSERT_EQ(wand.Anzahl_Lagen, 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wand.Lagen[i].Holzart, vorher.Lagen[i].Holzart);
    EXPECT_EQ(wand.Lagen[i].Guete, vorher.Lagen[i].Guete);
    EXPECT_EQ(wand.Lagen[i].Ausrichtung, vorher.Lagen[i].Ausrichtung);
    EXPECT_DOUBLE_EQ(wand.Lagen[i].Dicke, vorher.Lagen[i].Dicke);
  }
}

// ---------------------------------------------------------------- file lines

std::string Schreiben(const BSP_Produkt& p) {
  char* text = nullptr;
  size_t groesse = 0;
  FILE* f = open_memstream(&text, &groesse);
  Write_Freies_Material_BSP(f, const_cast<BSP_Produkt*>(&p));
  std::fclose(f);
  std::string s(text, groesse);
  std::free(text);
  return s;
}

int Lesen(const std::string& text, BSP_Produkt& p) {
  std::string puffer = text;
  FILE* f = fmemopen(puffer.data(), puffer.size(), "r");
  const int r = Read_Freies_Material_BSP(f, &p);
  std::fclose(f);
  return r;
}

TEST(FreiesMaterialDatei, LinesAndRoundTrip) {
  BSP_Produkt p = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  Set_BSP_Name(p.Name, "Decke über Halle");
  const std::string text = Schreiben(p);
  EXPECT_EQ(text,
            // The blank is encoded as byte 0xFE of code page 850, "■" in memory.
            " 2\n Decke■über■Halle\n 0  2.000000  2.500000 3\n"
            " 0  0 5  40.000000\n 1  0 5  20.000000\n 0  0 5  40.000000\n 1.000000  0.700000\n");
  EXPECT_STREQ(p.Name, "Decke über Halle");  // the record keeps its blanks
  BSP_Produkt q{};
  q.Rollschubfestigkeit = 1.25;
  q.Abbrandgeschwindigkeit = 0.8;
  ASSERT_EQ(Lesen(text, q), 1);
  EXPECT_STREQ(q.Name, "Decke über Halle");
  EXPECT_EQ(q.Anzahl_Lagen, 3);
  EXPECT_DOUBLE_EQ(q.Lagen[1].Dicke, 20.0);
  EXPECT_EQ(q.Lagen[1].Ausrichtung, 1);
  EXPECT_DOUBLE_EQ(q.Schubfestigkeit, 2.0);
  // Part of a data set of format 2 (before, the set kept neither).
  EXPECT_DOUBLE_EQ(q.Rollschubfestigkeit, 1.0);
  EXPECT_DOUBLE_EQ(q.Abbrandgeschwindigkeit, 0.7);
  // A set of format 1, saved before they were kept, still loads; the two
  // values it lacks keep those the record has.
  BSP_Produkt alt{};
  alt.Rollschubfestigkeit = 1.25;
  alt.Abbrandgeschwindigkeit = 0.8;
  ASSERT_EQ(Lesen(" 1\n alt\n 0  2.000000  2.500000 3\n 0  0 5  40.000000\n 1  0 5  20.000000\n"
                  " 0  0 5  40.000000\n",
                  alt),
            1);
  EXPECT_STREQ(alt.Name, "alt");
  EXPECT_DOUBLE_EQ(alt.Torsionsschubfestigkeit, 2.5);
  EXPECT_DOUBLE_EQ(alt.Rollschubfestigkeit, 1.25);
  EXPECT_DOUBLE_EQ(alt.Abbrandgeschwindigkeit, 0.8);
  EXPECT_EQ(Lesen("", q), 0);
  Write_Freies_Material_BSP(nullptr, &p);
  EXPECT_EQ(Read_Freies_Material_BSP(nullptr, &q), 0);
}

TEST(FreiesMaterialDatei, BadBodiesLeaveTheRecordAsItWas) {
  BSP_Produkt p = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  Set_BSP_Name(p.Name, "alt");
  const BSP_Produkt vorher = p;
  const char* schlecht[] = {
      " 1\n neu\n 0  2.0 2.5 21\n",                         // more than 20 layers
      " 1\n neu\n 0  2.0 2.5 -1\n",                         // negative count
      " 1\n neu\n 0  2.0 2.5 3\n 0 0 5 40.0\n 1 0 5 20.0\n",  // one layer short
      " 1\n neu\n 0  zwei 2.5 3\n",                          // not a number
      " 1\n neu\n",                                          // header only
      " 1\n neu\n 0  2.0 2.5 1\n 0 0 5 nan\n",              // no thickness
      " 2\n neu\n 0  2.0 2.5 1\n 0 0 5 40.0\n",             // format 2 without its last line
      " 2\n neu\n 0  2.0 2.5 1\n 0 0 5 40.0\n 1.0 inf\n",   // no charring rate
  };
  for (const char* t : schlecht) {
    EXPECT_EQ(Lesen(t, p), 0) << t;
    EXPECT_EQ(std::memcmp(&p, &vorher, sizeof p), 0) << t;
  }
}

TEST(FreiesMaterialDatei, NameBoundedAndEmptyNameKeepsTheLinesInStep) {
  BSP_Produkt p{};
  const std::string lang(300, 'a');
  ASSERT_EQ(Lesen(" 1\n " + lang + "\n 0  2.0 2.5 0\n", p), 1);
  EXPECT_EQ(std::strlen(p.Name), 254u);
  // 254 characters, whatever the letters: written and read back whole.
  std::string name = Umlaut_Name(254);
  Set_BSP_Name(p.Name, name.c_str());
  EXPECT_EQ(std::string(p.Name), name);
  BSP_Produkt r{};
  ASSERT_EQ(Lesen(Schreiben(p), r), 1);
  EXPECT_EQ(std::string(r.Name), name.substr(0, name.find_last_not_of(' ') + 1));
  BSP_Produkt leer = Aufbau({{40, 0}, {20, 1}, {40, 0}});
  BSP_Produkt q{};
  ASSERT_EQ(Lesen(Schreiben(leer), q), 1);
  EXPECT_EQ(q.Anzahl_Lagen, 3);
  EXPECT_DOUBLE_EQ(q.Schubfestigkeit, 2.0);
}

// The wall reader: a first layer in z swaps x and z everywhere, then the
// section values follow.
TEST(FreiesMaterialDatei, AfterReadingTheCoverLayerLiesInX) {
  BSP_Produkt p = Aufbau({{20, 1}, {40, 0}, {20, 1}});
  Freies_Material_nach_Lesen(regeln, p);
  EXPECT_EQ(p.Lagen[0].Ausrichtung, 0);
  EXPECT_EQ(p.Lagen[1].Ausrichtung, 1);
  EXPECT_EQ(p.Lagen[2].Ausrichtung, 0);
  EXPECT_DOUBLE_EQ(p.Dicke_x, 40.0);
  EXPECT_DOUBLE_EQ(p.Dicke, 80.0);
}

}  // namespace
}  // namespace kuvo::clt
