// Two prints of the example in a row, the second after wall 13 was
// deleted: the print tool's run of the first print read the older document
// and, when it ended last, put that document's PDF (70 pages, wall 13 still
// in it) beside the newer document (68 pages). The stand-in print tool
// below makes the first run end last whenever the second starts while it
// runs; the program must let it end before it starts the second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/shell/kuvo_run_fixture.h"
#include "tests/shell/sequence_moves.h"

namespace kuvo_test {
namespace {

namespace fs = std::filesystem;

// The print tool, held back: each run copies the document it is given at
// once (what it read) into a folder of its own, run1, run2, …, and prints
// that copy into the PDF beside the document; "done" in its folder marks
// its end. The first run waits until the document has changed; when a
// second run starts within 5 s of that, the first one waits until the
// second has written its PDF, and writes its own after it.
std::string Held_Back_Print_Tool(const std::string& marks) {
  return "marks='" + marks + "'\n"
         "case \"$1\" in *.QDL) doc=\"$1\" ;; *) doc=\"$1_DOC.QDL\" ;; esac\n"
         "n=1\n"
         "while ! mkdir \"$marks/run$n\" 2>/dev/null; do n=$((n + 1)); done\n"
         "copy=\"$marks/run$n/$(basename \"$doc\")\"\n"
         "cp \"$doc\" \"$copy\"\n"
         "if [ \"$n\" = 1 ]; then\n"
         "  i=0; while cmp -s \"$doc\" \"$copy\" && [ $i -lt 1200 ]; do sleep 0.05; i=$((i + 1)); done\n"
         "  i=0; while [ ! -d \"$marks/run2\" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done\n"
         "  i=0; while [ -d \"$marks/run2\" ] && [ ! -f \"$marks/run2/done\" ] && [ $i -lt 1200 ]; do\n"
         "    sleep 0.05; i=$((i + 1))\n"
         "  done\n"
         "fi\n"
         "'" KUVO_BINARY_DIR "/tamrel' \"$copy\" -o \"${doc%.QDL}.pdf\" > /dev/null\n"
         "status=$?\n"
         "touch \"$marks/run$n/done\"\n"
         "exit $status\n";
}

class Print_Order_Run : public Kuvo_Run_Test {
 protected:
  // Waits until every run of the stand-in has ended (the program does not
  // wait for the last one when it ends); answers the number of runs.
  int Wait_For_Runs(const std::string& marks) {
    for (int tries = 0; tries < 2400; ++tries) {
      int runs = 0;
      bool all_done = true;
      for (; fs::exists(marks + "/run" + std::to_string(runs + 1)); ++runs)
        all_done = all_done && fs::exists(marks + "/run" + std::to_string(runs + 1) + "/done");
      if (all_done) return runs;
      ::usleep(50000);
    }
    ADD_FAILURE() << "the print tool's runs did not end within 120 s";
    return -1;
  }
};

// The reported script: tab 5, print to the viewer, wall 13 deleted, tab 5,
// print to the viewer, "Ende". Afterwards the PDF beside the document is
// the document's: its text is that of a print of the document made after
// the run. The second print waited under the wait box for the first run.
TEST_F(Print_Order_Run, ThePdfBesideTheDocumentIsThatOfTheLastPrint) {
  const std::string marks = dir_ + "/marks";
  fs::create_directories(marks);
  Install_Print_Tool(Held_Back_Print_Tool(marks));
  Write_Bytes(Work("HAUS1.INP"), example_);
  const Edit_Sequence s = Fixed_Sequence({Calculation_Move(5), Calculation_Move(0), Element_Deleted(13),
                                          Calculation_Move(5), Calculation_Move(0)});
  SCOPED_TRACE("script:\n" + s.script);
  ASSERT_EQ(Run(s.script), 0) << transcript_;
  ASSERT_GE(Wait_For_Runs(marks), 2);

  // The two prints read two documents: the first with wall 13, the second
  // without it.
  const std::string first = Read_Bytes(marks + "/run1/HAUS1_DOC.QDL");
  const std::string second = Read_Bytes(marks + "/run2/HAUS1_DOC.QDL");
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first, second) << "the first run did not read the document of the first print";
  EXPECT_EQ(second, Read_Bytes(Work("HAUS1_DOC.QDL")));

  // A print of the document as it lies after the run, by the built tool.
  ASSERT_EQ(kuvo::test::Run_Program({KUVO_BINARY_DIR "/tamrel", Work("HAUS1_DOC.QDL"), "-o", dir_ + "/check.pdf"}), 0);
  const std::string expected = Pdf_Text(dir_ + "/check.pdf");
  ASSERT_FALSE(expected.empty());
  const std::string beside = Pdf_Text(Work("HAUS1_DOC.pdf"));
  const auto pages = [](const std::string& text) { return std::count(text.begin(), text.end(), '\f'); };
  EXPECT_EQ(pages(beside), pages(expected));
  EXPECT_TRUE(beside == expected) << "the PDF beside the document is not the document's";
  EXPECT_TRUE(Shown("WAIT\n|     Warte auf das Ende des vorigen Laufs\n|     von TAMREL (Druckprogramm)\n"))
      << transcript_;
}

}  // namespace
}  // namespace kuvo_test
