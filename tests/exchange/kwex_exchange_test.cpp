// Exchange file of a floor diaphragm position and the run of the timber
// program (a stand-in shell script under tests/exchange plays BAXT31).
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/usermsg.h"
#include "exchange/kwex_run.h"
#include "kwex_fixture.h"
#include "loads/actions.h"
#include "model/paths.h"
#include "model/project.h"

namespace kwex_test {
namespace {

using namespace kuvo;

std::vector<std::string>& Shown() {
  static std::vector<std::string> m;
  return m;
}
bool Capture(const std::string& title, const std::vector<std::string>& lines, bool) {
  Shown().push_back(title + "|" + (lines.empty() ? "" : lines[0]));
  return false;
}

std::string Bytes(const std::string& path) {
  std::string b;
  Read_File_Bytes(path, b);
  return b;
}

class Kwex_Exchange_Test : public Kwex_Test {
 protected:
  void SetUp() override {
    Kwex_Test::SetUp();
    Reset_Loadstructure();
    Shown().clear();
    Set_User_Message_Hook(&Capture);
    Program_Paths paths;
    paths.component = component_;
    paths.exec = dir_ + "/exec";
    Set_Program_Paths(paths);
    setenv("JZT_EXEC", paths.exec.c_str(), 1);
    unsetenv("JZT_VELKOBJ");
    unsetenv("KWEX_STANDIN_ANSWER");
    unsetenv("KWEX_STANDIN_EXIT");
    Basics_Daten& b = Basics();
    b.Norm = 0;  // DIN
    b.ox = b.oy = 0.35;
    b.Lx = 15.0;
    b.Ly = 12.0;
    for (int k = 0; k < 4; ++k) {  // links, rechts, vorne, hinten
      b.Wind.Windrichtung_aktiv[k] = 1;
      b.Wind.Wind_R[k] = 10.0 * (k + 1);
    }
    KWEX_Options() = KWEX_Export_Options{};
  }
  void TearDown() override {
    Set_User_Message_Hook(nullptr);
    Forget_Host_Object_Swap();
    Reset_Loadstructure();
    Kwex_Test::TearDown();
  }

  // One position with file number 3 over x 2..4, y 0..6 and the wall
  // (5, 2)-(1, 2.2), number 5, masonry, 0.175 m thick, k = 12345.5 kN/m.
  Deckentafelposition* Make_Position() {
    Create_Wandscheibe(5, 5.0, 2.0, 1.0, 2.2, Default_Eigenschaften());
    Objekt* o = Objekt_List().Ende;
    o->Eigenschaften.Material = MAT_MAUERWERK;
    o->Breite = 0.175;
    o->Steifigkeit[0] = 12345.5;
    Deckentafelposition* p = Create_Deckentafelposition();
    p->file_number = 3;
    p->xa = 2.0;
    p->xe = 4.0;
    p->ye = 6.0;
    p->walls[0].selected = 1;
    Deckentafel_List().current = p;
    return p;
  }
  std::string Exchange_File() {
    EXPECT_EQ(Write_KWEX_Exchange_Files(1), 1);
    return Bytes(component_ + "_03.X");
  }
  std::vector<std::string> Load_Lines(const std::string& file) {
    std::vector<std::string> out;
    const std::size_t at = file.find("#LOADS\n");
    if (at == std::string::npos) return out;
    std::size_t pos = at + 7;
    while (pos < file.size()) {
      const std::size_t eol = file.find('\n', pos);
      out.push_back(file.substr(pos, eol - pos));
      pos = eol + 1;
    }
    return out;
  }
  Einwirkung* Generated_Action(int type, int category, std::vector<const char*> names) {
    Einwirkung* e = New_Einwirkung();
    e->type = type;
    e->category = category;
    e->generated = 1;
    for (const char* n : names) Set_Lastfall_Name(New_Lastfall(LFA_NORMAL, e), n);
    return e;
  }
  void Install_Standin() {
    const std::string dir = dir_ + "/exec/7R-TRM42";
    std::filesystem::create_directories(dir);
    const std::string target = dir + "/BAXT31.EXE";
    std::filesystem::copy_file(KUVO_SOURCE_DIR "/tests/exchange/kwex_standin_baxt31.sh", target,
                               std::filesystem::copy_options::overwrite_existing);
    chmod(target.c_str(), 0755);
  }
  void Answer(const std::string& bytes) {
    const std::string p = dir_ + "/answer.txt";
    Write_File_Atomic(p, bytes);
    setenv("KWEX_STANDIN_ANSWER", p.c_str(), 1);
  }
};

// Hand check of the whole file on DIN, no load structure (every load case
// "unknown" 0), wind W = 10, 20, 30, 40 kN, slab 15 x 12 m with offsets
// 0.35 m:
//   outline -0.35 -0.35 to 15 - 0.35 = 14.65, 12 - 0.35 = 11.65;
//   wall (5, 2)-(1, 2.2) runs in x: ordered (1, 2.2)-(5, 2), y = 2.1 both,
//   x cut to 2 and 4;
//   DIN: e = 0.1, no reduction, code 3, only the eccentric variants:
//   von links  Px =  10 at y = 0.4 * 12 - 0.35 = 4.45 and 0.6 * 12 - 0.35 = 6.85
//   von rechts Px = -20 at the same y
//   von vorne  Py = -30 at x = 0.4 * 15 - 0.35 = 5.65 and 0.6 * 15 - 0.35 = 8.65
//   von hinten Py =  40 at the same x.
TEST_F(Kwex_Exchange_Test, GoldenExchangeFileOnDin) {
  Make_Position();
  const std::string q = " \xAEunknown\xAF 0  ";
  const std::string expected =
      "#CALL\n7R-KUVO\n1\n\n"
      "#SYSTEM\n"
      "   -0.350   -0.350   14.650   11.650\n"
      "    2.000    0.000    4.000    6.000\n\n"
      "#WAENDE 1\n"
      "    5 1    2.000    2.100    4.000    2.100 0.175 12345.500000\n"
      "\n#LOADS\n" +
      q + "    10.00      0.00      0.00      4.45  3\n" +
      q + "    10.00      0.00      0.00      6.85  3\n" +
      q + "   -20.00      0.00      0.00      4.45  3\n" +
      q + "   -20.00      0.00      0.00      6.85  3\n" +
      q + "     0.00    -30.00      5.65      0.00  3\n" +
      q + "     0.00    -30.00      8.65      0.00  3\n" +
      q + "     0.00     40.00      5.65      0.00  3\n" +
      q + "     0.00     40.00      8.65      0.00  3\n";
  EXPECT_EQ(Exchange_File(), expected);
  EXPECT_EQ(Bytes(component_ + "_03.TXT"), "1: (aus 7R-KUVO)\n");
}

TEST_F(Kwex_Exchange_Test, WindPercentScalesForcesOnlyAndZeroLeavesWindOut) {
  Make_Position();
  KWEX_Options().wind_percent = 50.0;
  std::vector<std::string> lines = Load_Lines(Exchange_File());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], " \xAEunknown\xAF 0       5.00      0.00      0.00      4.45  3");
  EXPECT_EQ(lines[7], " \xAEunknown\xAF 0       0.00     20.00      8.65      0.00  3");
  KWEX_Options().wind_percent = 0.0;
  EXPECT_TRUE(Load_Lines(Exchange_File()).empty());
}

TEST_F(Kwex_Exchange_Test, SquareExtentRunsInYAndTitleCarriesTheName) {
  Deckentafelposition* p = Make_Position();
  p->name = "Decke \xC3\x9C" "G";  // Ü in memory, 0x9A on disk
  Objekt* o = Objekt_List().Kopf;
  o->xa = 1.0;
  o->ya = 3.0;
  o->xe = 3.0;
  o->ye = 1.0;
  p->ye = 2.0;
  const std::string file = Exchange_File();
  EXPECT_NE(file.find("    5 1    2.000    1.000    2.000    2.000 0.175"), std::string::npos);
  EXPECT_EQ(Bytes(component_ + "_03.TXT"), "1: Decke \x9AG\n");
}

// Earthquake with alternating sign takes every second load case; earth
// pressure only while switched on; braking rows from the braking table.
TEST_F(Kwex_Exchange_Test, StoreyTablesAndTheirLoadCases) {
  Make_Position();
  KWEX_Options().wind_percent = 0.0;
  Extraloads_Daten& x = Extraloads();
  x.Anzahl_EQ = 2.7;  // integer part: 2 rows
  x.EQ_alternierend = 1;
  x.EQ_Tabelle[0].Wert = {1.0, 2.0, 3.0, 4.0, 0.0};
  x.EQ_Tabelle[1].Wert = {5.0, 6.0, 7.0, 8.0, 0.0};
  x.Erddruck_aktiv = 0;
  x.Erddruck.Wert = {0.5, 0.5, 9.0, 0.0, 0.0};
  Generated_Action(EWT_ERDBEBEN, 0, {"EQ 1", "EQ 1 alt", "EQ 2", "EQ 2 alt"});
  KWEX_Options().earthquake_percent = 50.0;
  std::vector<std::string> lines = Load_Lines(Exchange_File());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " \xAE" "EQ 1\xAF 1       1.50      2.00      1.00      2.00  7");
  EXPECT_EQ(lines[1], " \xAE" "EQ 2\xAF 3       3.50      4.00      5.00      6.00  7");
  x.Erddruck_aktiv = 1;
  lines = Load_Lines(Exchange_File());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " \xAEunknown\xAF 0       9.00      0.00      0.50      0.50  0");
}

TEST_F(Kwex_Exchange_Test, EarthPressureLoadCaseFoundByItsCode) {
  Einwirkung* g = New_Einwirkung();
  g->type = EWT_STAENDIG;
  New_Lastfall(LFA_NORMAL, g);
  Lastfall* e = New_Lastfall(LFA_ERDDRUCK, g);
  EXPECT_EQ(Get_Export_Lastfall(5), e);
  EXPECT_EQ(Get_Export_Lastfall(1), nullptr);
  EXPECT_EQ(Get_Export_Lastfall(9), nullptr);
  Einwirkung* w = Generated_Action(EWT_VERAENDERLICH, kKategorie_Wind, {"W1"});
  EXPECT_EQ(Get_Export_Lastfall(1), w->first_lastfall);
  w->generated = 0;
  EXPECT_EQ(Get_Export_Lastfall(1), nullptr);
}

// Eurocodes with only the second and fourth direction: six lines named after
// the first six load cases; the centric lines carry the full resultant at
// the middle of the slab (0.5 * 12 - 0.35 = 5.65, 0.5 * 15 - 0.35 = 7.15).
TEST_F(Kwex_Exchange_Test, EurocodeSecondAndFourthDirectionGiveSixLines) {
  Make_Position();
  Basics().Norm = 1;
  const int aktiv[4] = {0, 1, 0, 1};  // links, rechts, vorne, hinten
  for (int k = 0; k < 4; ++k) Basics().Wind.Windrichtung_aktiv[k] = aktiv[k];
  Generated_Action(EWT_VERAENDERLICH, kKategorie_Wind, {"A", "B", "C", "D", "E", "F", "G", "H"});
  const std::string file = Exchange_File();
  EXPECT_EQ(file.find("#EUROCODE\n\xAE"), std::string("#CALL\n7R-KUVO\n1\n\n").size());
  std::vector<std::string> lines = Load_Lines(file);
  ASSERT_EQ(lines.size(), 6u);
  const char* names[] = {"A", "B", "C", "D", "E", "F"};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(lines[k].substr(0, 4), std::string(" \xAE") + names[k] + "\xAF") << k;
  EXPECT_EQ(lines[0].substr(lines[0].size() - 42), "   -20.00      0.00      0.00      5.65  5");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 42), "     0.00     40.00      7.15      0.00  5");
}

TEST_F(Kwex_Exchange_Test, AnsiToOemConvertsOnlyTheSevenLetters) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\xC4\xE4\xD6\xF6\xDC\xFC\xDF", "\x8E\x84\x99\x94\x9A\x81\xE1"},
      {"Wand 3: L\xE4nge zu kurz", "Wand 3: L\x84nge zu kurz"},
      {"\x8E\x84 plain ASCII \xE9", "\x8E\x84 plain ASCII \xE9"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(Ansi_to_Oem_Umlaute(c.in.c_str())), c.out);
  EXPECT_EQ(std::string(Ansi_to_Oem_Umlaute(std::string(600, 'a').c_str())).size(), 511u);
}

TEST_F(Kwex_Exchange_Test, MissingProgramShowsErrorAndWritesNothing) {
  Deckentafelposition* p = Make_Position();
  Start_KWEX_Position(1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], "Fehler|Das Programm 7R-KWEX (Deckentafeln) kann nicht gestartet werden:");
  EXPECT_FALSE(std::filesystem::exists(component_ + "_03.X"));
  EXPECT_EQ(p->status, 0);
}

// Answers of the stand-in: text after the exchange file, the result.
TEST_F(Kwex_Exchange_Test, RunReadsUtilisationMessageAndLocks) {
  Install_Standin();
  Deckentafelposition* p = Make_Position();
  struct Case {
    std::string answer;
    int status;
    double u;
    std::string message;
    int lock_1, lock_2;
  } cases[] = {
      {"#AUSNUTZUNG\n0.734\n#LOCK\n0 1\n", 1, 0.734, "", 0, 1},
      // Windows character set: Ä 0xC4, ö 0xF6, ß 0xDF.
      {"#AUSNUTZUNG\n-1\nFehlertext:\n\xC4nderung n\xF6tig, Gr\xDF" "e\r\n", 1, -1.0,
       "\xC3\x84nderung n\xC3\xB6tig, Gr\xC3\x9F" "e", 1, 1},
      {"#ERGEBNIS\n0.5\n", -1, 0.0, "", 1, 1},
      {"#AUSNUTZUNG\n-2\n", 1, -2.0, "", 1, 1},
      // A utilisation that is no finite number proves nothing: not proved,
      // with the reason, never "ok".
      {"#AUSNUTZUNG\nnan\n#LOCK\n0 0\n", 1, -1.0,
       "nicht nachgewiesen: Ausnutzung \"nan\" in der Antwort von 7R-KWEX ungültig", 0, 0},
      {"#AUSNUTZUNG\n-inf\n", 1, -1.0,
       "nicht nachgewiesen: Ausnutzung \"-inf\" in der Antwort von 7R-KWEX ungültig", 1, 1},
  };
  for (const Case& c : cases) {
    p->status = 0;
    p->utilisation = 0;
    p->message = "alt";
    p->lock_1 = p->lock_2 = 1;
    Answer(c.answer);
    Start_KWEX_Position(1);
    EXPECT_EQ(Bytes(component_ + "_standin.log").substr(0, 10), "Aufruf ok\n") << c.answer;
    EXPECT_EQ(p->status, c.status) << c.answer;
    EXPECT_DOUBLE_EQ(p->utilisation, c.u) << c.answer;
    if (c.status == 1) {
      EXPECT_EQ(p->message, c.message) << c.answer;
    }
    EXPECT_EQ(p->lock_1, c.lock_1) << c.answer;
    EXPECT_EQ(p->lock_2, c.lock_2) << c.answer;
  }
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(std::filesystem::exists(component_ + "_03.QDL"));
}

// The host's object file (12 lines of 100 characters) is rewritten for the
// run and back byte for byte after a run, a failed start and a crash.
TEST_F(Kwex_Exchange_Test, HostObjectFileComesBackWhole) {
  Install_Standin();
  Make_Position();
  std::string original;
  for (int k = 1; k <= 12; ++k) original += std::string(99, static_cast<char>('a' + k)) + "\n";
  const std::string obj = dir_ + "/OBJEKT.DAT";
  Write_File_Atomic(obj, original);
  setenv("JZT_VELKOBJ", obj.c_str(), 1);
  Answer("#AUSNUTZUNG\n0.5\n");

  Start_KWEX_Position(1);
  const std::string log = Bytes(component_ + "_standin.log");
  EXPECT_NE(log.find("Objekt 2: Detailnachweise\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Objekt 4: 7r-trm42\n"), std::string::npos);
  EXPECT_NE(log.find("Objekt 5: K31\n"), std::string::npos);
  EXPECT_NE(log.find("Objekt Zeilen: 12\n"), std::string::npos);
  EXPECT_EQ(Bytes(obj), original);
  EXPECT_FALSE(std::filesystem::exists(Host_Object_Side_File(obj)));

  // The program ends by a signal.
  setenv("KWEX_STANDIN_EXIT", "kill", 1);
  Start_KWEX_Position(1);
  EXPECT_EQ(Bytes(obj), original);
  unsetenv("KWEX_STANDIN_EXIT");

  // The program cannot be started.
  chmod((dir_ + "/exec/7R-TRM42/BAXT31.EXE").c_str(), 0644);
  Start_KWEX_Position(1);
  EXPECT_EQ(Bytes(obj), original);

  // This process ends while the file is rewritten: the next start puts it back.
  ASSERT_EQ(Swap_Host_Object_File(1), 1);
  EXPECT_NE(Bytes(obj), original);
  EXPECT_EQ(Swap_Host_Object_File(1), 1);  // a second rewrite does nothing
  Forget_Host_Object_Swap();
  EXPECT_EQ(Recover_Host_Object_File(), 1);
  EXPECT_EQ(Bytes(obj), original);
  EXPECT_EQ(Recover_Host_Object_File(), 0);
  EXPECT_EQ(Swap_Host_Object_File(0), 1);  // restore without rewrite: nothing to do
}

TEST_F(Kwex_Exchange_Test, SwapWithoutHostValueOrFileFails) {
  EXPECT_EQ(Swap_Host_Object_File(1), 0);
  setenv("JZT_VELKOBJ", (dir_ + "/fehlt.dat").c_str(), 1);
  EXPECT_EQ(Swap_Host_Object_File(1), 0);
  // A short file gains the rewritten lines and comes back as it was.
  const std::string obj = dir_ + "/kurz.dat";
  Write_File_Atomic(obj, "eins\nzwei");
  setenv("JZT_VELKOBJ", obj.c_str(), 1);
  ASSERT_EQ(Swap_Host_Object_File(1), 1);
  EXPECT_EQ(Bytes(obj), "eins\nDetailnachweise\n7r-trm42\nK31\n");
  ASSERT_EQ(Swap_Host_Object_File(0), 1);
  EXPECT_EQ(Bytes(obj), "eins\nzwei");
}

TEST_F(Kwex_Exchange_Test, BatchRunSkipsPositionsNeverProcessed) {
  Install_Standin();
  Deckentafelposition* a = Make_Position();
  Deckentafelposition* b = Create_Deckentafelposition();
  b->file_number = 4;
  Deckentafelposition* c = Create_Deckentafelposition();
  c->file_number = 5;
  c->status = -1;
  a->status = 1;
  Answer("#AUSNUTZUNG\n0.25\n");
  Start_KWEX_All_Positions();
  EXPECT_EQ(a->status, 1);
  EXPECT_DOUBLE_EQ(a->utilisation, 0.25);
  EXPECT_EQ(b->status, 0);
  EXPECT_FALSE(std::filesystem::exists(component_ + "_04.X"));
  EXPECT_EQ(c->status, 1);
  EXPECT_DOUBLE_EQ(c->utilisation, 0.25);
  EXPECT_EQ(Deckentafel_List().current, c);
}

}  // namespace
}  // namespace kwex_test
