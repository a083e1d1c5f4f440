// One project, one result: what the program shows, prints and saves after a
// sequence of edits is what a new start on the saved project gives. Every
// run of these tests is also compared, after each event at which its
// results count as current, with a new process started on the project as
// saved at that moment (tests/headless_run.h).
#include <gtest/gtest.h>

#include <string>

#include "shell/kuvo_run_fixture.h"

namespace {

using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

// Tab 1, page "Gebäudemodell", then the design code (1280 × 1024).
const char kNach_DIN[] =
    "tab 1\nmouse 80 70 move\nmouse 80 70 down\nmouse 80 70 up\n"
    "mouse 565 743 move\nmouse 565 743 down\nmouse 565 743 up\n";
const char kNach_Eurocode[] =
    "tab 1\nmouse 80 70 move\nmouse 80 70 down\nmouse 80 70 up\n"
    "mouse 676 742 move\nmouse 676 742 down\nmouse 676 742 up\n";

// The line of wall 15 in the table of the computed stiffnesses.
std::string Wall_15_Stiffness(const std::string& document) {
  const std::size_t at = document.find("\n   15         ");
  if (at == std::string::npos) return std::string();
  return document.substr(at + 1, document.find('\n', at + 1) - at - 1);
}

class One_Result_Run : public kuvo_test::Kuvo_Run_Test {
 protected:
  // The example after the events, ended with "Ende": its document and
  // saved project.
  struct Outcome {
    std::string document, project;
  };
  Outcome Play(const std::string& events, const std::string& project) {
    Write_Bytes(Work("HAUS1.INP"), project);
    std::filesystem::remove(Work("HAUS1_DOC.QDL"));
    EXPECT_EQ(Run(events + "click \"Ende\"\n"), 0) << transcript_;
    return {Read_Bytes(Work("HAUS1_DOC.QDL")), Read_Bytes(Work("HAUS1.INP"))};
  }
};

// The design code switched after a calculation: the timber frame wall's
// stiffness took the slip moduli of the other code, left in the process by
// the checks of the last calculation (C = 4735.69 kN/m, the Eurocode value,
// printed under DIN). Under DIN 1052 the slip modulus of the nails is
// ρ_k^1.5·d^0.8/25 with the characteristic density, under the Eurocode
// ρ_m^1.5·d^0.8/30 with ρ_m = 1.2·ρ_k: their ratio 1.2^1.5·25/30 = 1.0954
// makes the wall stiffer under the Eurocode, 4547.54 kN/m under DIN.
TEST_F(One_Result_Run, DesignCodeSwitchedAfterACalculationTakesTheNewCodeAtOnce) {
  const Outcome din = Play(std::string("tab 5\n") + kNach_DIN + "tab 5\n", example_);
  EXPECT_NE(Wall_15_Stiffness(din.document).find("4547.54"), std::string::npos)
      << Wall_15_Stiffness(din.document);
  // A new start on the saved project prints the same document.
  const Outcome again = Play("tab 5\n", din.project);
  EXPECT_TRUE(again.document == din.document);

  // Switched back: the project and the document of the example, byte for
  // byte, as if nothing had been switched (masonry strengths, q(h) and the
  // wall's stiffness follow the code in force).
  const Outcome plain = Play("tab 5\n", example_);
  const Outcome back = Play(std::string("tab 5\n") + kNach_DIN + "tab 5\n" + kNach_Eurocode + "tab 5\n", example_);
  EXPECT_NE(Wall_15_Stiffness(plain.document).find("4735.69"), std::string::npos)
      << Wall_15_Stiffness(plain.document);
  EXPECT_TRUE(back.document == plain.document) << Wall_15_Stiffness(back.document);
  EXPECT_TRUE(back.project == plain.project);
}

// The derived gust pressure q(h) of the wind pages is saved as the inputs
// give it, whether or not a page or a print refreshed it first: a stale
// value in the file (0.500 kN/m²) is not written back.
TEST_F(One_Result_Run, SavedGustPressureIsTheOneTheInputsGive) {
  std::string stale = example_;
  const std::size_t at = stale.find("\n 0.715 0.390 60.000");
  ASSERT_NE(at, std::string::npos);
  stale.replace(at + 1, 6, " 0.500");
  const Outcome saved = Play("", stale);
  EXPECT_NE(saved.project.find("\n 0.715 0.390 60.000"), std::string::npos);
}

// The number 1 freed (wall 1 deleted) and timber column 16 copied and pasted:
// the copy is element 1, a column of material 0, and its header in
// "#MATERIAL" ("1 1 1 0") is also a line of concrete column 22's record
// before it. The reader cut record 22 there, refused it and gave the rest to
// element 1: a new start on the saved file stopped ("Stütze 22:
// Steifigkeitskennwerte nicht ermittelbar") where the run had calculated.
TEST_F(One_Result_Run, ARecordHoldingTheNextElementsHeaderIsReadWhole) {
  const std::string plan = "tab 2\nmouse 76 67 move\nmouse 76 67 down\nmouse 76 67 up\n"
                           "mouse 26 89 move\nmouse 26 89 down\nmouse 26 89 up\n";
  const Outcome pasted = Play(plan + "mouse 426 180 move\nkey Del\nmouse 560 460 move\n" + plan +
                                  "mouse 604 840 move\nmouse 604 840 down\nmouse 604 840 up\nkey Ctrl+C\n"
                                  "mouse 560 460 move\nkey Ctrl+V\nmouse 564 462 move\ntab 5\n",
                              example_);
  ASSERT_NE(pasted.project.find("\n1 1 1 0\n"), pasted.project.rfind("\n1 1 1 0\n"));
  const Outcome again = Play("tab 5\n", pasted.project);
  EXPECT_FALSE(Shown("konnte nicht vollständig gelesen werden")) << transcript_;
  EXPECT_TRUE(again.document == pasted.document);
  EXPECT_TRUE(again.project == pasted.project);
}

}  // namespace
