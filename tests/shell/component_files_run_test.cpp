// The program run headless on what comes from around it: a project file with
// an encoding mark or a line in front of its first section, write-protected
// or linked; a second copy of the program on the same component; another
// program that changes the project file while it is open; a lock left by a
// copy that was killed. The other processes are real: the second copy is the
// program itself, started by the first one through its DXF converter (which
// the first waits for), and so is the program that changes the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/files/component_files.h"
#include "common/files/kfile.h"
#include "shell/kuvo_run_fixture.h"

namespace fs = std::filesystem;

namespace {

using kuvo_test::Read_Bytes;
using kuvo_test::Write_Bytes;

// Opens the DXF templates with their tool on the walls tab (1280 x 1024) and
// loads one: the program waits for its converter EXEC/7R-KUVO/SKRIB.EXE,
// which the tests replace.
const char kRun_Converter[] =
    "tab 2\nmouse 524 70 move\nmouse 524 70 down\nmouse 524 70 up\nclick \"neu\"\nkey Esc\n";

class Component_Files_Run : public kuvo_test::Kuvo_Run_Test {
 protected:
  void Install_Converter(const std::string& body) {
    const std::string path = dir_ + "/exec/7R-KUVO/SKRIB.EXE";
    Write_Bytes(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
  }
  unsigned Mode(const std::string& path) const {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
  }
  // What the program saves from the example, read without any damage.
  std::string Saved_Example() {
    Write_Bytes(Work("HAUS1.INP"), example_);
    EXPECT_EQ(Run("click \"Ende\"\n"), 0);
    EXPECT_EQ(Questions(), 0) << transcript_;
    return Read_Bytes(Work("HAUS1.INP"));
  }
};

// A UTF-8 byte-order mark in front of "#BASICS" is skipped: the file is read
// whole (heights 6.5/2.75/3.0, not the defaults) and saved as without it.
TEST_F(Component_Files_Run, AByteOrderMarkIsSkipped) {
  const std::string plain = Saved_Example();
  ASSERT_EQ(plain.compare(0, 8, "#BASICS\n"), 0);
  Write_Bytes(Work("HAUS1.INP"), "\xEF\xBB\xBF" + example_);
  EXPECT_EQ(Run("click \"Ende\"\n"), 0);
  EXPECT_FALSE(Shown("MESSAGE Fehler")) << transcript_;
  EXPECT_EQ(Questions(), 0) << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == plain);
  EXPECT_NE(plain.find("\n 6.500 2.750 3.000"), std::string::npos) << plain.substr(0, 300);
  EXPECT_FALSE(fs::exists(Work("HAUS1.INP.bak")));
}

// A first line that is not a section keyword makes the file read in part:
// named at the start, asked about at the first save, kept as ".bak".
TEST_F(Component_Files_Run, AFirstLineThatIsNoKeywordMakesTheFileReadInPart) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* shown;
  };
  std::string glued = example_;
  glued.insert(0, "Haus 1 ");  // "Haus 1 #BASICS": the section is lost
  const Case cases[] = {
      {"heading line", "Projekt Haus 1\r\n" + example_,
       "Zeile 1: \"Projekt Haus 1\" ist keine Kennung - die Datei beginnt nicht mit einem Kapitel"},
      {"mark and heading", "\xEF\xBB\xBF\n\nStand 12.05.\n" + example_,
       "Zeile 3: \"Stand 12.05.\" ist keine Kennung - die Datei beginnt nicht mit einem Kapitel"},
      {"glued to the keyword", glued,
       "Zeile 1: \"Haus 1 #BASICS\" ist keine Kennung - die Datei beginnt nicht mit einem Kapitel"},
  };
  for (const Case& c : cases) {
    fs::remove(Work("HAUS1.INP.bak"));
    Write_Bytes(Work("HAUS1.INP"), c.bytes);
    EXPECT_EQ(Run("click \"Ende\"\nanswer yes\n"), 0) << c.what;
    EXPECT_TRUE(Shown("konnte nicht vollständig gelesen werden:")) << c.what << transcript_;
    EXPECT_TRUE(Shown(c.shown)) << c.what << transcript_;
    EXPECT_TRUE(Shown("Soll sie mit dem aktuellen Datenzustand überschrieben werden?")) << c.what;
    EXPECT_EQ(Questions(), 1) << c.what;
    EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP.bak")) == c.bytes) << c.what;
  }
}

// A write-protected project file is not replaced: "speichern" says so and
// names the file, "Ende" asks as after any failed save, and the file stays
// as it was, mode and all. An ordinary save keeps the file's mode.
TEST_F(Component_Files_Run, AWriteProtectedProjectFileIsNotReplaced) {
  std::string edited = example_;
  edited.insert(0, "\n");  // saving would drop the blank line
  Write_Bytes(Work("HAUS1.INP"), edited);
  ASSERT_EQ(::chmod(Work("HAUS1.INP").c_str(), 0444), 0);
  EXPECT_EQ(Run("click \"speichern\"\nclick \"Ende\"\nanswer yes\n"), 0);
  EXPECT_TRUE(Shown("ist schreibgeschützt und wird nicht überschrieben!")) << transcript_;
  const std::size_t message = transcript_.find("ist schreibgeschützt");
  EXPECT_NE(transcript_.rfind("| Die Projektdatei HAUS1.INP\n", message), std::string::npos) << transcript_;
  EXPECT_FALSE(Shown("Der aktuelle Datenzustand wurde gesichert.")) << transcript_;
  EXPECT_TRUE(Shown("Soll die Bearbeitung trotzdem beendet werden?")) << transcript_;
  EXPECT_EQ(Questions(), 1) << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == edited);
  EXPECT_EQ(Mode(Work("HAUS1.INP")), 0444u);

  ASSERT_EQ(::chmod(Work("HAUS1.INP").c_str(), 0640), 0);
  EXPECT_EQ(Run("click \"speichern\"\nclick \"Ende\"\n"), 0);
  EXPECT_TRUE(Shown("Der aktuelle Datenzustand wurde gesichert.")) << transcript_;
  EXPECT_EQ(Read_Bytes(Work("HAUS1.INP")).compare(0, 8, "#BASICS\n"), 0);
  EXPECT_EQ(Mode(Work("HAUS1.INP")), 0640u);
}

// A project file that is a link: the save goes to the file it names, the
// link stays, nothing is left in either folder.
TEST_F(Component_Files_Run, ALinkedProjectFileStaysALink) {
  std::string crlf;  // the same building with CRLF line ends: a save writes LF
  for (char c : example_) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  fs::create_directories(dir_ + "/elsewhere");
  Write_Bytes(dir_ + "/elsewhere/REAL.INP", crlf);
  fs::create_symlink("../elsewhere/REAL.INP", Work("HAUS1.INP"));
  EXPECT_EQ(Run("click \"speichern\"\nclick \"Ende\"\n"), 0);
  EXPECT_TRUE(fs::is_symlink(Work("HAUS1.INP")));
  EXPECT_EQ(fs::read_symlink(Work("HAUS1.INP")), "../elsewhere/REAL.INP");
  const std::string saved = Read_Bytes(dir_ + "/elsewhere/REAL.INP");
  EXPECT_EQ(saved.compare(0, 8, "#BASICS\n"), 0);
  EXPECT_EQ(saved.find('\r'), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "/elsewhere"), fs::directory_iterator()), 1);
}

// A second copy started on the component while the first one runs (the
// first waits for its converter, which starts the second) says who holds the
// component and ends: it asks nothing, writes no history, and leaves the
// first copy's undo snapshot and temporary file alone.
TEST_F(Component_Files_Run, ASecondCopyEndsAndTouchesNothing) {
  Write_Bytes(Work("HAUS1.INP"), example_);
  Write_Bytes(Work("b.script"), "click \"Ende\"\n");
  Install_Converter(
      "cp HAUS1.INP HAUS1_004.INP\n"
      "printf x > HAUS1.INP.tmpQwErTy\n"
      "JZT_SCRIPT=b.script JZT_TRANSCRIPT=b-transcript.txt \"$KUVO_UNDER_TEST\" HAUS1 >/dev/null 2>b-stderr.txt\n"
      "echo $? > b-exit.txt\n"
      "ls > b-files.txt\n");
  EXPECT_EQ(Run(std::string(kRun_Converter) + "click \"Ende\"\n", {{"KUVO_UNDER_TEST", KUVO_BINARY_DIR "/kuvo"}}),
            0);
  EXPECT_EQ(Read_Bytes(Work("b-exit.txt")), "1\n");
  const std::string second = Read_Bytes(Work("b-transcript.txt"));
  EXPECT_NE(second.find("Das Bauteil HAUS1 wird bereits bearbeitet"), std::string::npos) << second;
  EXPECT_NE(second.find("Prozess "), std::string::npos) << second;
  EXPECT_EQ(second.find("QUESTION"), std::string::npos) << second;
  EXPECT_NE(Read_Bytes(Work("b-stderr.txt")).find("wird bereits bearbeitet"), std::string::npos);
  const std::string files = Read_Bytes(Work("b-files.txt"));
  for (const char* name : {"HAUS1_004.INP\n", "HAUS1.INP.tmpQwErTy\n", "HAUS1.LCK\n"})
    EXPECT_NE(files.find(name), std::string::npos) << name << files;
  const std::string history = Read_Bytes(Work("HAUS1.HIS"));
  EXPECT_EQ(history.find("Start der Bearbeitung"), history.rfind("Start der Bearbeitung")) << history;
  EXPECT_FALSE(fs::exists(Work("HAUS1.LCK")));
}

// Another program changes the project file while the component is open:
// the next save asks; "yes" keeps the other state as ".bak", "no" leaves
// the file to it ("Ende" then asks before it ends without saving).
TEST_F(Component_Files_Run, AFileChangedMeanwhileIsNotOverwrittenWithoutAsking) {
  std::string other = example_;
  other.insert(0, "\n");  // the other program's state
  Write_Bytes(Work("OTHER.INP"), other);
  Install_Converter("cp OTHER.INP HAUS1.INP\n");

  Write_Bytes(Work("HAUS1.INP"), example_);
  EXPECT_EQ(Run(std::string(kRun_Converter) + "click \"speichern\"\nanswer yes\nclick \"Ende\"\n"), 0);
  EXPECT_TRUE(Shown("wurde seit dem letzten Lesen oder Speichern von einem anderen")) << transcript_;
  EXPECT_TRUE(Shown("Der geänderte Inhalt bleibt als HAUS1.INP.bak erhalten.")) << transcript_;
  EXPECT_EQ(Questions(), 1) << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP.bak")) == other);
  EXPECT_EQ(Read_Bytes(Work("HAUS1.INP")).compare(0, 8, "#BASICS\n"), 0);

  fs::remove(Work("HAUS1.INP.bak"));
  Write_Bytes(Work("HAUS1.INP"), example_);
  EXPECT_EQ(Run(std::string(kRun_Converter) + "click \"speichern\"\nanswer no\nclick \"Ende\"\nanswer no\nanswer yes\n"),
            0);
  EXPECT_EQ(Questions(), 3) << transcript_;
  EXPECT_TRUE(Shown("Soll die Bearbeitung trotzdem beendet werden?")) << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == other);
  EXPECT_FALSE(fs::exists(Work("HAUS1.INP.bak")));
}

// The lock of a copy that was killed is taken over at the next start and
// named in the history; the lock is gone after every end: "Ende", the
// frame closed, and a script that ran out (the host ends the run).
TEST_F(Component_Files_Run, AStaleLockIsTakenOverAndEveryEndRemovesTheLock) {
  Write_Bytes(Work("HAUS1.INP"), example_);
  const pid_t killed = ::fork();
  if (killed == 0) {
    kuvo::Lock_Component(dir_ + "/work/HAUS1");
    _exit(0);  // without the exit handlers, as a killed copy ends
  }
  ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
  ASSERT_TRUE(fs::exists(Work("HAUS1.LCK")));

  struct Case {
    const char* what;
    const char* script;
    int exit_code;
  };
  const Case cases[] = {
      {"Ende", "click \"Ende\"\n", 0},
      {"frame closed", "close\nanswer yes\n", 0},
      {"script ran out", "tab 2\n", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), c.exit_code) << c.what;
    EXPECT_FALSE(Shown("wird bereits bearbeitet")) << c.what << transcript_;
    EXPECT_FALSE(fs::exists(Work("HAUS1.LCK"))) << c.what;
  }
  std::string history;  // code page 850 on disk
  ASSERT_TRUE(kuvo::Read_Text_File(Work("HAUS1.HIS"), history));
  EXPECT_NE(history.find("Sperre eines beendeten Programms übernommen: Prozess " + std::to_string(killed)),
            std::string::npos)
      << history;
}

// A folder in the place of the lock file HAUS1.LCK: the program ran
// without a lock and said nothing, so a second copy ran too. Now the start
// says what is wrong and what to do and asks; without an answer the run
// ends as at every question, "no" ends it before anything of the component
// is read or written, and "yes" edits it without a lock, noted in the
// history.
TEST_F(Component_Files_Run, ALockThatCannotBeReadIsReportedAndAskedAbout) {
  Write_Bytes(Work("HAUS1.INP"), example_);
  fs::create_directory(Work("HAUS1.LCK"));
  const char* const question =
      "QUESTION Nachfrage\n"
      "| Die Sperrdatei HAUS1.LCK kann nicht gelesen werden:\n"
      "| an ihrer Stelle steht ein Ordner.\n"
      "| Entfernen Sie den Ordner HAUS1.LCK oder benennen Sie ihn um;\n"
      "| die Sperrdatei legt das Programm selbst an.\n";

  EXPECT_EQ(Run("click \"Ende\"\n"), 3);  // the script gives no answer
  EXPECT_TRUE(Shown(question)) << transcript_;
  EXPECT_TRUE(Shown("| Soll das Bauteil trotzdem ohne Sperre bearbeitet werden?\n")) << transcript_;
  EXPECT_EQ(Run("answer no\n"), 1);
  EXPECT_EQ(Questions(), 1) << transcript_;
  EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == example_);
  EXPECT_FALSE(fs::exists(Work("HAUS1.HIS")));

  EXPECT_EQ(Run("answer yes\nclick \"Ende\"\n"), 0);
  std::string history;  // code page 850 on disk
  ASSERT_TRUE(kuvo::Read_Text_File(Work("HAUS1.HIS"), history));
  EXPECT_NE(history.find("Bearbeitung ohne Sperre auf Wunsch des Benutzers: Die Sperrdatei HAUS1.LCK kann nicht "
                         "gelesen werden: an ihrer Stelle steht ein Ordner."),
            std::string::npos)
      << history;
  EXPECT_NE(history.find("Bearbeitung beendet"), std::string::npos) << history;
  EXPECT_TRUE(fs::is_directory(Work("HAUS1.LCK")));
}

// A lock file that holds no process (empty: its copy was killed before it
// wrote it; or garbage) is taken over, and the history says so instead of
// "Prozess 0 auf ", a holder that never existed.
TEST_F(Component_Files_Run, ALockNamingNobodyIsTakenOverAndTheHistorySaysSo) {
  Write_Bytes(Work("HAUS1.INP"), example_);
  Write_Bytes(Work("HAUS1.LCK"), "");
  EXPECT_EQ(Run("click \"Ende\"\n"), 0);
  EXPECT_EQ(Questions(), 0) << transcript_;
  std::string history;
  ASSERT_TRUE(kuvo::Read_Text_File(Work("HAUS1.HIS"), history));
  EXPECT_NE(history.find("Sperre ohne lesbare Angaben übernommen (leer oder beschädigt, von keinem laufenden "
                         "Programm gehalten)"),
            std::string::npos)
      << history;
  EXPECT_EQ(history.find("Prozess 0"), std::string::npos) << history;
  EXPECT_FALSE(fs::exists(Work("HAUS1.LCK")));
}

}  // namespace
