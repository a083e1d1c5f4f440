// Every document block the program writes is one the print tool reads, and
// a document the print tool refused is named to the user.
//
// With the annex's wind table file NAD/ZIMP-Tabs.val missing (named at the
// start as an installation fault), the wind chapter's failure table stated
// one title line and wrote more after it: the print tool skipped 8 damaged
// blocks, every page said "UNVOLLSTÄNDIG", and the program said nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/kuvo_run_fixture.h"

namespace kuvo_test {
namespace {

namespace fs = std::filesystem;

// The print from the print menu, to the viewer or to the printer.
const char* const kView = "click \"drucken\"\nclick \"im Viewer einsehen\"\n";
const char* const kPrint = "click \"drucken\"\nclick \"auf Drucker ausgeben\"\n";

class Print_Refusal_Run : public Kuvo_Run_Test {
 protected:
  // The runs take a data folder like the delivered one without the files
  // named (paths below it; each other entry a link to the delivered one),
  // print through the built print tool and start on the example.
  void Use_Data_Without(const std::vector<std::string>& missing) {
    const fs::path source = fs::path(KUVO_SOURCE_DIR) / "data";
    const fs::path copy = fs::path(dir_) / "data";
    Link_Tree(source, copy, missing, "");
    data_ = copy.string();
    fs::remove(dir_ + "/exec/7R-KUVO/DATA");
    fs::create_directory_symlink(data_, dir_ + "/exec/7R-KUVO/DATA");
    Install_Print_Tool();
    Write_Bytes(Work("HAUS1.INP"), example_);
  }

 private:
  static void Link_Tree(const fs::path& from, const fs::path& to, const std::vector<std::string>& missing,
                        const std::string& below) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string name = below + entry.path().filename().string();
      bool taken_apart = false;
      for (const std::string& m : missing) {
        if (m == name) taken_apart = true;  // left out
        if (m.rfind(name + "/", 0) == 0 && entry.is_directory()) {
          Link_Tree(entry.path(), to / entry.path().filename(), missing, name + "/");
          taken_apart = true;
        }
      }
      if (!taken_apart) fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  }
};

// Without the wind table values the program names the installation fault,
// and the document it writes (the wind chapter says for each direction why
// its loads are not determinable) is read whole by the print tool: the
// run's documents are read by the print tool's reader (tests/headless_run.h),
// and the print tool itself prints it without a complaint.
TEST_F(Print_Refusal_Run, ADocumentWithoutTheWindTablesIsReadWhole) {
  Use_Data_Without({"NAD/ZIMP-Tabs.val"});
  ASSERT_EQ(Run(std::string("tab 5\n") + kView + "click \"Ende\"\n"), 0) << transcript_;
  EXPECT_TRUE(Shown("Installationsfehler")) << transcript_;
  const std::string document = Read_Bytes(Work("HAUS1_DOC.QDL"));
  ASSERT_NE(document.find("FEHLER: Windtabelle"), std::string::npos);
  kuvo::test::Expect_Readable_Document_File(Work("HAUS1_DOC.QDL"));
  EXPECT_EQ(kuvo::test::Run_Program({KUVO_BINARY_DIR "/tamrel", Work("HAUS1_DOC.QDL"), "-o", dir_ + "/check.pdf"}), 0);
  EXPECT_EQ(Pdf_Text(dir_ + "/check.pdf").find("UNVOLLSTÄNDIG"), std::string::npos);
  EXPECT_FALSE(Shown("Druckprogramm")) << transcript_;
}

// A print the print tool refused (its exit code, its words on standard
// error) is named in a message with the document and what the tool said;
// a print it made whole, or left to a newer one (exit code 3), is not. Both
// prints of the menu start it so.
TEST_F(Print_Refusal_Run, APrintTheToolRefusedIsNamed) {
  const struct {
    const char* name;
    const char* print;
    std::string tool;
    std::vector<std::string> shown;  // empty: no message
  } cases[] = {
      {"damaged blocks, viewer", kView,
       "echo 'tamrel: HAUS1_DOC.QDL, Zeile 12: Block „#SHOWTABLE“ beschädigt und übersprungen' >&2\n"
       "echo 'tamrel: Die Drucklistendatei „HAUS1_DOC.QDL“ ist beschädigt: 1 Fehler; die PDF-Datei ist "
       "unvollständig.' >&2\nexit 1\n",
       {"MESSAGE Fehler", "HAUS1_DOC.QDL", "Zeile 12: Block „#SHOWTABLE“ beschädigt und übersprungen",
        "ist beschädigt: 1 Fehler; die PDF-Datei ist unvollständig."}},
      {"damaged blocks, printer", kPrint,
       "echo 'tamrel: HAUS1_DOC.QDL, Zeile 12: Block „#SHOWTABLE“ beschädigt und übersprungen' >&2\nexit 1\n",
       {"MESSAGE Fehler", "HAUS1_DOC.QDL", "Zeile 12: Block „#SHOWTABLE“ beschädigt und übersprungen"}},
      {"ended by a signal", kView, "kill -ABRT $$\n", {"MESSAGE Fehler", "HAUS1_DOC.QDL", "Signal 6"}},
      {"exit code without a word", kView, "exit 1\n", {"MESSAGE Fehler", "HAUS1_DOC.QDL", "Rückgabewert 1"}},
      {"printed whole", kView, "exit 0\n", {}},
      {"overtaken by a newer print", kView, "exit 3\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install_Print_Tool(c.tool);
    Write_Bytes(Work("HAUS1.INP"), example_);
    ASSERT_EQ(Run(std::string("tab 5\n") + c.print + "click \"Ende\"\n"), 0) << transcript_;
    if (c.shown.empty()) {
      EXPECT_FALSE(Shown("MESSAGE Fehler")) << transcript_;
      EXPECT_FALSE(Shown("Druckprogramm")) << transcript_;
    }
    for (const std::string& s : c.shown) EXPECT_TRUE(Shown(s)) << s << "\n" << transcript_;
  }
}

// The built print tool refusing a document: a picture the document names
// is missing from the picture folder. The program names the document and
// the missing picture as the tool reports them.
TEST_F(Print_Refusal_Run, TheBuiltToolsRefusalIsNamed) {
  Use_Data_Without({"font/Labil1_EC.ocm"});
  // The second print waits for the first run's end: its refusal is named
  // by then whatever the time the run took.
  ASSERT_EQ(Run(std::string("tab 5\n") + kView + kView + "click \"Ende\"\n"), 0) << transcript_;
  EXPECT_TRUE(Shown("MESSAGE Fehler")) << transcript_;
  EXPECT_TRUE(Shown("HAUS1_DOC.QDL")) << transcript_;
  EXPECT_TRUE(Shown("Labil1_EC.ocm")) << transcript_;
}

}  // namespace
}  // namespace kuvo_test
