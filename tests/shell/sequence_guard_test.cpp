// Random sequences of edits on the example building, calculated between
// some of them: after every calculation the results the program holds (the
// values of every element, the document chapter by chapter, the project file)
// must be those of a new process started on the project saved at that
// moment. The comparison is made by every headless run of a test
// (tests/headless_run.h, KUVO_ERGEBNISPRUEFUNG); a difference fails the
// test with the seed, the names of the moves and the script, so that the
// sequence can be replayed.
//
// CI plays the seeds 1 to 6 with 12 edits each, one ctest entry a seed
// (CI/Sequence_Guard_Seed.*), in the normal and in the sanitized build. A
// longer run for a developer:
//   KUVO_GUARD_SEQUENCES=200 KUVO_GUARD_MOVES=30 build/test_shell --gtest_filter='Sequence_Guard.*'
// KUVO_GUARD_SEED=n starts at seed n (with KUVO_GUARD_SEQUENCES=1 it replays
// that one sequence).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/kuvo_run_fixture.h"
#include "tests/shell/sequence_moves.h"

namespace kuvo_test {
namespace {

constexpr int kSequences = 6;
constexpr int kMoves = 12;

int From_Environment(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  const int n = std::atoi(v);
  return n > 0 ? n : fallback;
}

std::string Described(const Edit_Sequence& s, const char* title) {
  std::string text = std::string(title) + "\n";
  for (std::size_t k = 0; k < s.names.size(); ++k) text += "  " + std::to_string(k + 1) + ". " + s.names[k] + "\n";
  return text + "script:\n" + s.script;
}

class Sequence_Guard : public Kuvo_Run_Test {
 protected:
  // The sequences' prints run the print tool, so that "Ende" compares the
  // PDF of the last one too.
  void SetUp() override {
    Kuvo_Run_Test::SetUp();
    Install_Print_Tool();
  }
  // The sequence played on the example; the comparison of every headless
  // run reports any difference. A run that does not end with "Ende" (a move
  // left the program waiting, or a line could not be carried out) fails
  // too.
  void Play(const Edit_Sequence& s, const std::string& title) {
    SCOPED_TRACE(Described(s, title.c_str()));
    Write_Bytes(Work("HAUS1.INP"), example_);
    const int code = Run(s.script);
    EXPECT_EQ(code, 0) << "the run did not end with \"Ende\"; last messages:\n"
                       << transcript_.substr(transcript_.size() > 2000 ? transcript_.size() - 2000 : 0);
  }
};

std::string Replay_Title(std::uint32_t seed, int moves) {
  return "seed " + std::to_string(seed) + ", " + std::to_string(moves) + " edits (KUVO_GUARD_SEED=" +
         std::to_string(seed) + " KUVO_GUARD_SEQUENCES=1 KUVO_GUARD_MOVES=" + std::to_string(moves) + ")";
}

// CI's seeds, one ctest entry each: a seed that fails is named by its entry,
// and no entry comes near ctest's time limit.
class Sequence_Guard_Seed : public Sequence_Guard, public ::testing::WithParamInterface<int> {};

TEST_P(Sequence_Guard_Seed, RandomEditSequenceMatchesANewProcess) {
  const int moves = From_Environment("KUVO_GUARD_MOVES", kMoves);
  const auto seed = static_cast<std::uint32_t>(GetParam());
  Play(Random_Edit_Sequence(seed, moves), Replay_Title(seed, moves));
}

INSTANTIATE_TEST_SUITE_P(CI, Sequence_Guard_Seed, ::testing::Range(1, kSequences + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "seed_" + std::to_string(info.param); });

// The developer's long run: KUVO_GUARD_SEQUENCES sequences from
// KUVO_GUARD_SEED on; without KUVO_GUARD_SEQUENCES it leaves the seeds to
// the entries above.
TEST_F(Sequence_Guard, RandomEditSequencesMatchANewProcess) {
  const int sequences = From_Environment("KUVO_GUARD_SEQUENCES", 0);
  if (sequences == 0) GTEST_SKIP() << "KUVO_GUARD_SEQUENCES not set: CI's seeds run as Sequence_Guard_Seed";
  const int moves = From_Environment("KUVO_GUARD_MOVES", kMoves);
  const int first = From_Environment("KUVO_GUARD_SEED", 1);
  for (int k = 0; k < sequences; ++k) {
    const auto seed = static_cast<std::uint32_t>(first + k);
    Play(Random_Edit_Sequence(seed, moves), Replay_Title(seed, moves));
  }
}

// The faults of reported reproductions, as named sequences (the random
// seeds 1, 3 and 4 of CI met three more before their mends: a calculation
// that stopped with an error kept the results of the one before; the loads
// an automatic left, switched off, held more digits than the saved file;
// the working ordinates of the slab page in the elements). Their
// calculations that succeed are prints where the comparison must reach the
// new process (a print also brings the wind values of the project up to
// date, which a save did not do before):
// - the design code switched after a calculation: the timber frame wall 15
//   was calculated with the stiffness of the code in force before (C =
//   4735.69 kN/m by Eurocode where DIN gives 4547.54), and back again;
// - the fastener kind of wall 15 changed to staples, then a print and tab 5:
//   the run calculated the wall with values its saved file does not hold,
//   a new process on that file cannot determine its stiffness.
TEST_F(Sequence_Guard, ReportedSequencesMatchANewProcess) {
  const struct {
    const char* title;
    std::vector<Sequence_Move> moves;
  } sequences[] = {
      {"Bemessungsnorm nach einer Rechnung auf DIN umgestellt",
       {Calculation_Move(0), Design_Code_Move(true), Calculation_Move(5)}},
      {"Bemessungsnorm auf DIN und zurück auf Eurocode",
       {Calculation_Move(0), Design_Code_Move(true), Calculation_Move(5), Design_Code_Move(false),
        Calculation_Move(5)}},
      {"Verbindungsmittel der Holztafel 15 auf Klammern umgestellt",
       {Frame_Fastener_Kind("Klammer"), Calculation_Move(0), Calculation_Move(5)}},
      // Load case 1's automatic loads switched off, a load of wall 12 typed
      // (2.5 kN/m), the automatic switched on again: the typed load stayed
      // in the load case and was printed while the results counted as
      // current (the project file does not hold an automatic case's loads).
      {"Automatik des Lastfalls 1 aus, Last der Wand 12 eingegeben, Automatik wieder an",
       {Calculation_Move(3),
        {"Register 4, Lastfall 1: Automatik aus, qa der Wand 12 = 2.5, Automatik an",
         "tab 4\nmouse 63 88 move\nmouse 63 88 down\nmouse 63 88 up\nmouse 300 85 move\nmouse 300 85 down\n"
         "mouse 300 85 up\nmouse 99 129 move\nmouse 99 129 down\nmouse 99 129 up\nmouse 629 297 move\n"
         "mouse 629 297 down\nmouse 629 297 up\ntype \"2.5\"\nkey Enter\nmouse 99 129 move\nmouse 99 129 down\n"
         "mouse 99 129 up\n"},
        Calculation_Move(3), Calculation_Move(0)}},
  };
  for (const auto& s : sequences) Play(Fixed_Sequence(s.moves), s.title);
}

// A calculation that stops after one that succeeded: the stopped one drops
// the generated actions of the first and keeps their extremes for new ones,
// which it never makes. At the end of the run nothing freed them: the
// sanitized build (CI plays this test on it) reported 92 024 bytes lost.
TEST_F(Sequence_Guard, ACalculationThatStopsAfterOneThatRanLosesNoMemory) {
  Play(Fixed_Sequence({Calculation_Move(5), Two_New_Walls_At_One_Place(), Calculation_Move(5)}),
       "Rechnung, zwei neue Wände am selben Ort, Rechnung");
  EXPECT_TRUE(Shown("Zwei Elemente stehen am selben Ort")) << transcript_;
}

// "Ende" saves, calculates where the results are not current and writes
// the document: what it leaves is compared with a new process too. A line
// added to the document written there only (the test variable
// KUVO_PRUEFUNG_ENDE_ZEILE) is reported as a difference of that document,
// whether "Ende" follows at once, or an edit and a save (the calculation
// then runs only inside "Ende"); without it the runs agree.
TEST_F(Sequence_Guard, EndComparesTheFilesItWrites) {
  const std::string line = "Zeile nur bei Ende";
  const struct {
    const char* title;
    std::vector<Sequence_Move> moves;
    bool added;
  } cases[] = {
      {"nur Ende", {}, true},
      {"Bemessungsnorm auf DIN, speichern, Ende", {Design_Code_Move(true), Calculation_Move(-1)}, true},
      {"Bemessungsnorm auf DIN, speichern, Ende, ohne Zusatz", {Design_Code_Move(true), Calculation_Move(-1)},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Write_Bytes(Work("HAUS1.INP"), example_);
    std::vector<std::pair<std::string, std::string>> extra;
    if (c.added) extra.emplace_back("KUVO_PRUEFUNG_ENDE_ZEILE", line);
    std::string differences;
    ASSERT_EQ(Run(Fixed_Sequence(c.moves).script, extra, &differences), 0);
    if (!c.added) {
      EXPECT_EQ(differences, "");
      continue;
    }
    EXPECT_NE(differences.find("Ende, Ereignis "), std::string::npos) << differences;
    EXPECT_NE(differences.find("Dokument, bei \"Ende\" geschrieben"), std::string::npos) << differences;
    EXPECT_NE(differences.find("gehalten: \"" + line + "\""), std::string::npos) << differences;
  }
}

// A new process that ends without its values is reported with what it
// wrote to its standard error (a sanitizer's report, an assertion), which
// went with its folder: the test variable KUVO_PRUEFUNG_NEUER_PROZESS_FEHLER
// makes the new process write its text there and end with exit code 5.
TEST_F(Sequence_Guard, ANewProcessThatFailsIsReportedWithItsStandardError) {
  const std::string said = "Fehler nur im neuen Prozess";
  Write_Bytes(Work("HAUS1.INP"), example_);
  std::string differences;
  ASSERT_EQ(Run("tab 5\nclick \"Ende\"\n", {{"KUVO_PRUEFUNG_NEUER_PROZESS_FEHLER", said}}, &differences), 0)
      << transcript_;
  EXPECT_NE(differences.find("endete ohne Ergebnis"), std::string::npos) << differences;
  EXPECT_NE(differences.find("Standardfehler: " + said), std::string::npos) << differences;
}

}  // namespace
}  // namespace kuvo_test

namespace kuvo_test {
namespace {

// A print tool that prints the document of the program's first print for
// every print of the program (the document named as the program names it,
// relative to its folder), and the new process's document (a full path) as
// it is: the PDF of an older print beside the document.
std::string Older_Print_Tool(const std::string& marks) {
  return "case \"$1\" in *.QDL) doc=\"$1\" ;; *) doc=\"$1_DOC.QDL\" ;; esac\n"
         "case \"$doc\" in /*) exec '" KUVO_BINARY_DIR "/tamrel' \"$doc\" > /dev/null ;; esac\n"
         "first='" + marks + "/HAUS1_DOC.QDL'\n"
         "[ -f \"$first\" ] || cp \"$doc\" \"$first\"\n"
         "exec '" KUVO_BINARY_DIR "/tamrel' \"$first\" -o \"${doc%.QDL}.pdf\" > /dev/null\n";
}

// "Ende" compares the text of the PDF beside the document with the new
// process's print of its document, when the document "Ende" writes is the
// one printed last: the PDF of an older print is reported there, page by
// page. After a change that follows the last print, the PDF shows the
// earlier state, as it should, and is not compared.
TEST_F(Sequence_Guard, EndComparesThePdfOfTheLastPrint) {
  const std::string marks = dir_ + "/marks";
  std::filesystem::create_directories(marks);
  const struct {
    const char* title;
    std::vector<Sequence_Move> moves;
    bool older_pdf;  // the stand-in above instead of the built tool
  } cases[] = {
      {"drucken, Wand 13 gelöscht, drucken, Ende",
       {Calculation_Move(0), Element_Deleted(13), Calculation_Move(0)}, false},
      {"drucken, Wand 13 gelöscht, Ende", {Calculation_Move(0), Element_Deleted(13)}, false},
      {"drucken, Wand 13 gelöscht, drucken (PDF des ersten Drucks), Ende",
       {Calculation_Move(0), Element_Deleted(13), Calculation_Move(0)}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Write_Bytes(Work("HAUS1.INP"), example_);
    std::filesystem::remove(marks + "/HAUS1_DOC.QDL");
    std::filesystem::remove(Work("HAUS1_DOC.pdf"));
    Install_Print_Tool(c.older_pdf ? Older_Print_Tool(marks) : "");
    std::string differences;
    ASSERT_EQ(Run(Fixed_Sequence(c.moves).script, {}, &differences), 0) << transcript_;
    if (!c.older_pdf) {
      EXPECT_EQ(differences, "");
      continue;
    }
    EXPECT_NE(differences.find("Ende, Ereignis "), std::string::npos) << differences;
    EXPECT_NE(differences.find("PDF der letzten Druckausgabe, bei \"Ende\", Seite "), std::string::npos)
        << differences;
  }
}

}  // namespace
}  // namespace kuvo_test
