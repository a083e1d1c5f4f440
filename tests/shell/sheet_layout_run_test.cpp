// The sheets a user opens from the pages and tabs (the sub-sheets of the
// materials, the data-set libraries, the earthquake, wind and slab sheets,
// the wall menu's sheets, printing, import and export) held to the look at
// the waiting sheet (`check-layout`, docs/event-script.md): each case opens
// one sheet of the example in a run of its own, at 1280 × 1024 and, for the
// sheets that stand centred, at 1200 × 960 too, and the check must find
// nothing on it. The script ends with the sheet still waiting (exit code 3).
//
// Before, the check found on
// - "Freies Material" of the timber frame wall 15: the indices "mod" and
//   "def" over their bold "k", and "x d", "x t", "x ρ" 2 px before the
//   exponent fields of the embedding law;
// - "Ermittlung der spektralen Antwortbeschleunigung": the heading's index
//   "ap,R" five characters after its S, over "-Wertes" and the line below,
//   the two lines of "bestätigen und übernehmen" over each other, the
//   degree marks 2 px after the coordinate fields, and with the method
//   "Google-Earth-Koordinaten" the marks °, ′, ″ over their fields;
// - "Bemessungsspektren": the index B of the plateau option over its
//   label (placed as if every character were 8 px wide), and under DIN the
//   note's indices out of the bottom of the sheet, its text over that B.
//
// Screen points at 1280 × 1024 (sheets centred on the screen; at
// 1200 × 960 a centred sheet's points lie 40 px left and 32 px up, the
// table's rows and the left column where they were):
// - tab 2 "grafisch" (26, 89), "tabellarisch" (26, 107), "Deckenplatte"
//   (75, 133); the table's rows of wall 15 (758, 326) and 17 (758, 346);
//   in the plan wall 1 (470, 180), bracing 19 (1076, 450);
// - the properties sheet's pages "Material" (725, 266), "Nachweis" (828,
//   266); wall 15: "Freies Mat." of the back planking (585, 546), its
//   "Parameter" (608, 573), the fastener button (330, 505); in "Freies
//   Material" the library button (519, 789); wall 17: "Freies Material"
//   (745, 405), its "Parameter" (800, 432);
// - tab 1 "Gebäudemodell" (80, 67): roof (716, 313), national annexes
//   (910, 745), "nach DIN" (565, 743); earthquake page (automatic): the
//   spectral acceleration (446, 455), "Baugrundklassen" (446, 382),
//   "Bedeutungskategorien" (228, 419), the spectra (228, 502; 637 once a
//   value is there; 512 under DIN), DIN's behaviour factors (446, 443);
//   on the sheet: the methods' list (780, 419) and its entries (731, 449 /
//   463 / 477), the value field (776, 448), "bestätigen" (830, 722);
// - Import/Export: "Deckentafeln" (805, 110), "Import ESKO" (905, 110),
//   "Export ESKO" (1005, 110) (at 1200 × 960: 725, 825, 925).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "shell/page_layout_fixture.h"
#include "tests/png_picture.h"

namespace {

struct Sheet_Case {
  std::string name;    // of the ctest entry
  const char* screen;  // JZT_SCREEN
  const char* title;   // of the sheet looked at
  std::string events;  // that open it
};

void PrintTo(const Sheet_Case& c, std::ostream* os) { *os << c.name; }

std::string At(int x, int y) { return kuvo_test::Page_Click(x, y); }

// The points of the main sheet and of the sheets centred on it for one
// screen size (see the head of the file).
struct Screen {
  int dx, dy;  // of a centred sheet's points against 1280 × 1024
  std::string Sheet(int x, int y) const { return At(x + dx, y + dy); }
};

std::vector<Sheet_Case> Cases() {
  std::vector<Sheet_Case> cases;
  const std::string model = "tab 1\n" + At(80, 67);
  const std::string plan = "tab 2\n" + At(76, 67) + At(26, 89);
  const std::string table = "tab 2\n" + At(76, 67) + At(26, 107);
  const std::string slab = "tab 2\n" + At(76, 67) + At(75, 133);
  const std::string wall_1_menu = plan + "mouse 470 180 move\nmouse 470 180 rdown\nmouse 470 180 rup\n";
  const std::string exchange = "click \"Import/Export\"\n";
  const std::string print_options = "tab 5\nclick \"drucken\"\nclick \"optionale Einstellungen\"\n";
  const std::string auto_quake = "click \"Erdbebenlasten\"\nclick \"automatisch\"\n";
  const std::string undo = plan + "mouse 437 564 move\nkey Del\nmouse 560 460 move\nkey Ctrl+Z\nkey Ctrl+Z\n";

  // The sheets that stand centred (or open from the table and the left
  // column), at both sizes.
  const struct {
    const char* screen;
    Screen s;
    const char* tag;
    int exchange_x;  // "Deckentafeln" of Import/Export
    int roof_x, roof_y, annex_x, annex_y, din_x, din_y;
    int sapr_x, sapr_y, spectra_x, spectra_y, spectra_din_y, ground_y;
  } sizes[] = {
      {"1280x1024", {0, 0}, "1280", 805, 716, 313, 910, 745, 565, 743, 446, 455, 228, 637, 512, 382},
      {"1200x960", {-40, -32}, "1200", 725, 676, 290, 870, 713, 526, 711, 447, 455, 227, 635, 512, 382},
  };
  for (const auto& z : sizes) {
    const Screen& s = z.s;
    const auto add = [&](const char* name, const char* title, const std::string& events) {
      cases.push_back({std::string(name) + "_" + z.tag, z.screen, title, events});
    };
    const std::string wall_15 = table + At(758, 326);
    const std::string wall_17 = table + At(758, 346);
    const std::string free_15 = wall_15 + s.Sheet(725, 266) + s.Sheet(585, 546) + s.Sheet(608, 573);
    const std::string free_17 = wall_17 + s.Sheet(725, 266) + s.Sheet(745, 405) + s.Sheet(800, 432);
    const std::string sapr = model + auto_quake + At(z.sapr_x, z.sapr_y);
    const std::string method = sapr + s.Sheet(780, 419);
    add("FreePanel", "Freies Material", free_15);
    add("PanelLibrary", "Holzwerkstoff speichern und laden", free_15 + s.Sheet(519, 789));
    add("Fasteners", "Verbindungsmittel", wall_15 + s.Sheet(828, 266) + s.Sheet(330, 505));
    add("FreeCrossLaminated", "Freies Material", free_17);
    add("CrossLaminatedLibrary", "Brettsperrholz speichern und laden", free_17 + "click \"Kopieren\"\n");
    add("SpectralAcceleration", "Ermittlung der spektralen Antwortbeschleunigung", sapr);
    add("SpectralAccelerationDegrees", "Ermittlung der spektralen Antwortbeschleunigung",
        method + s.Sheet(731, 449));
    add("SpectralAccelerationCoordinates", "Ermittlung der spektralen Antwortbeschleunigung",
        method + s.Sheet(731, 463));
    add("SpectralAccelerationValue", "Ermittlung der spektralen Antwortbeschleunigung", method + s.Sheet(731, 477));
    add("Spectra", "Bemessungsspektren",
        method + s.Sheet(731, 477) + s.Sheet(776, 448) + "type \"0.5\"\nkey Enter\n" + s.Sheet(830, 722) +
            At(z.spectra_x, z.spectra_y));
    add("SpectraDin", "Bemessungsspektren",
        model + At(z.din_x, z.din_y) + auto_quake + At(z.spectra_x, z.spectra_din_y));
    add("GroundClasses", "Erläuterungen", model + auto_quake + At(z.sapr_x, z.ground_y));
    add("RoofShapes", "Auswahl der Dachformen", model + At(z.roof_x, z.roof_y));
    add("NationalAnnexes", "Nationale Anwendungsdokumente", model + At(z.annex_x, z.annex_y));
    add("SortRows", "Zeilen sortieren", table + At(772, 75));
    add("SchemeName", "Bezeichnung", slab + At(91, 132));
    add("UndoRedo", "UNDO oder REDO", undo);
    add("DeadLoads", "Zusammenstellung der lotrechten Eigengewichtslasten in Lastfall 1: Eigengewicht",
        "tab 4\nclick \"Lasten\"\nclick \"1: Eigengewicht\"\nclick \"bearbeiten\"\n");
    add("LiveLoads", "Zusammenstellung der lotrechten Verkehrslasten in Lastfall 2: Verkehr",
        "tab 4\nclick \"Lasten\"\nclick \"2: Verkehr\"\nclick \"bearbeiten\"\n");
    add("PrintMenu", "Drucklisten", "tab 5\nclick \"drucken\"\n");
    add("PrintOptions", "Optionen zur Systemdruckliste", print_options);
    add("Comments", "benutzerdefinierte Anmerkungen zum Gebäudemodell", print_options + s.Sheet(650, 267));
    add("PrintOptionSets", "Druckoptionen speichern und laden", print_options + "click 1\n");
    add("ImportExport", "Import/Export", exchange);
    add("FloorExport", "Holzdeckentafelbemessung mit 7R-KWEX", exchange + At(z.exchange_x, 110));
    add("FloorExportOptions", "Optionale Einstellungen",
        exchange + At(z.exchange_x, 110) + "click \"optionale Exporteinstellungen\"\n");
    add("EskoImport", "7R-ESKO - Import von Wänden und Lastschemata", exchange + At(z.exchange_x + 100, 110));
    add("EskoExport", "Export der Wandlagerkräfte nach 7R-ESKO", exchange + At(z.exchange_x + 200, 110));
  }
  // The sheets reached through the plan, whose points follow its scale:
  // at 1280 × 1024 only.
  const auto add = [&](const char* name, const char* title, const std::string& events) {
    cases.push_back({name, "1280x1024", title, events});
  };
  add("GustProfile_1280", "benutzerdefiniertes Böengeschwindigkeitsprofil",
      model + "click \"Windlasten\"\n" + At(427, 549) + At(870, 681));
  add("ImportanceClasses_1280", "Erläuterungen", model + auto_quake + At(228, 419));
  add("BehaviourFactorsDin_1280", "Erläuterungen", model + At(565, 743) + auto_quake + At(446, 443));
  add("Renumber_1280", "Wandscheiben neu durchnummerieren", plan + At(757, 70));
  add("NewLength_1280", "Wand 1: neue Länge", wall_1_menu + "click \"neue Länge\"\n");
  add("Divide_1280", "Wand 1 unterteilen", wall_1_menu + "click \"unterteilen\"\n");
  add("Turn_1280", "Wand 1 verdrehen", wall_1_menu + "click \"verdrehen\"\n");
  add("Move_1280", "Wand 1 verschieben", wall_1_menu + "click \"verschieben\"\n");
  add("DimensionLines_1280", "Maßlinien, Fangrasterpunkte", plan + At(481, 70));
  add("DxfTemplates_1280", "DXF-Vorlagen", plan + At(524, 70));
  add("Openings_1280", "Fehlflächen definieren", slab + At(92, 370));
  add("NewOpening_1280", "Fehlfläche erzeugen", slab + At(92, 370) + At(382, 345));
  add("MasonryFreeParameters_1280", "Eigenschaften (Voreinstellung)",
      plan + At(93, 201) + At(725, 266) + At(719, 306));
  add("NewFloorPosition_1280", "neue Position einrichten", exchange + At(805, 110) + At(272, 280));
  // A panel saved under the name "Satz" (the library closes), then the
  // library again, its page "bearbeiten" and "umbenennen".
  add("RenameDataSet_1280", "Datensatz umbenennen",
      plan + "dblclick 470 801\n" + At(725, 266) + At(585, 546) + At(608, 573) + At(519, 789) + At(601, 609) +
          "type \"Satz\"\nkey Enter\n" + At(795, 612) + At(519, 789) + "tab 3\n" + At(468, 330) +
          "click \"umbenennen\"\n");
  return cases;
}

class Sheet_Layout_Run : public kuvo_test::Kuvo_Run_Test, public ::testing::WithParamInterface<Sheet_Case> {};

TEST_P(Sheet_Layout_Run, TheSheetStandsWhole) {
  const Sheet_Case& c = GetParam();
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  // 3: the script ends with the sheet waiting.
  ASSERT_EQ(Run(c.events + "check-layout\n", {{"JZT_SCREEN", c.screen}}), 3) << transcript_;
  const std::vector<std::string> looks = kuvo_test::Looks_In(transcript_);
  ASSERT_EQ(looks.size(), 1u) << transcript_;
  EXPECT_EQ(looks[0], "LAYOUT " + std::string(c.title) + ": 0 Befunde\n");
}

INSTANTIATE_TEST_SUITE_P(Sheets, Sheet_Layout_Run, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Sheet_Case>& info) { return info.param.name; });

// Texts the sheets draw on themselves (outside their view areas, which the
// check looks at) seen in the screenshot: no black ink of a text within 3
// pixels of the sheet's right frame, or left of the plan area beside a
// column of text. The sheet is found by a point of its title bar (navy):
// the bar's ends are the inner edges of the frame. Before, "letztes UNDO
// rückgängig machen" of "UNDO oder REDO" and the ")" of "Exportiert werden
// (falls vorhanden)" of the floor export's options stood on the frame, and
// the plan of "Wandauswahl" cut "an, die an der" and "beteiligt sind." of
// its text column.
struct Ink_Case {
  std::string name;
  std::string events;
  int title_x, title_y;  // a point of the sheet's title bar
  bool beside_area;      // else: the right frame
  int rows;              // below the title bar that hold texts
};

void PrintTo(const Ink_Case& c, std::ostream* os) { *os << c.name; }

std::vector<Ink_Case> Ink_Cases() {
  const std::string floor_export = "click \"Import/Export\"\n" + At(805, 110);
  return {
      {"UndoRedo", "tab 2\n" + At(76, 67) + At(26, 89) +
                       "mouse 437 564 move\nkey Del\nmouse 560 460 move\nkey Ctrl+Z\nkey Ctrl+Z\n",
       500, 100, false, 90},
      {"FloorExportOptions", floor_export + "click \"optionale Exporteinstellungen\"\n", 640, 405, false, 160},
      {"WallPicking",
       floor_export + At(272, 280) +
           "key Enter\nmouse 560 380 move\nmouse 560 380 down\nmouse 620 440 move\nmouse 700 500 move\n"
           "mouse 700 500 up\nclick \"beteiligte Wände definieren\"\n",
       640, 270, true, 330},
  };
}

class Sheet_Ink_Run : public kuvo_test::Kuvo_Run_Test, public ::testing::WithParamInterface<Ink_Case> {};

TEST_P(Sheet_Ink_Run, TextsKeepClearOfTheFrameAndThePlan) {
  const Ink_Case& c = GetParam();
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  ASSERT_EQ(Run(c.events + "screenshot s.png\n"), 3) << transcript_;
  const kuvo_test::Png_Picture p = kuvo_test::Read_Png(Work("s.png"));
  constexpr std::uint32_t kNavy = 0x000080;
  ASSERT_EQ(p.At(c.title_x, c.title_y), kNavy) << "no title bar there";
  // The bar's first row runs whole above its close box.
  int top = c.title_y;
  while (p.At(c.title_x, top - 1) == kNavy) --top;
  int left = c.title_x, right = c.title_x;
  while (p.At(left - 1, top) == kNavy) --left;
  while (p.At(right + 1, top) == kNavy) ++right;
  const auto ink = [&](int x, int y) {
    const std::uint32_t v = p.At(x, y);
    return ((v >> 16) & 0xFF) < 0x50 && ((v >> 8) & 0xFF) < 0x50 && (v & 0xFF) < 0x50;
  };
  int from = right - 3, to = right;  // the columns that must stay clear
  if (c.beside_area) {
    // The plan's edge: the first pixel after the text column (from 60
    // pixels in) that is not the sheet's grey, on a row above the texts.
    const int y = top + 45;
    const std::uint32_t grey = p.At(left + 2, y);
    int edge = left + 60;
    while (edge < right && p.At(edge, y) == grey) ++edge;
    from = edge - 3;
    to = edge - 1;
  }
  for (int y = top + 22; y < top + 22 + c.rows; ++y)
    for (int x = from; x <= to; ++x) EXPECT_FALSE(ink(x, y)) << "ink at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Sheets, Sheet_Ink_Run, ::testing::ValuesIn(Ink_Cases()),
                         [](const ::testing::TestParamInfo<Ink_Case>& info) { return info.param.name; });

}  // namespace
