// The tools the program started, their windows, the help viewer and F1.
//
// A tool here is a small shell script that runs until the test creates its
// "go" file; it is started through JZTSpawnv_ with an argument vector.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/env.h"
#include "host/velkwin.h"

namespace fs = std::filesystem;

namespace {

using kuvo::host::Reset_Host;
using kuvo::host::Set_Event_Script_Text;
using kuvo::host::Set_Transcript_File;

std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The transcript of a help topic asked for while no help is installed: the
// warning, which names the missing help file the first time of a run.
std::string No_Help(const std::string& topic, bool first) {
  return "HELP " + topic + "\nMESSAGE Warnung\n| Hilfe zum Thema „" + topic + "“: Es ist keine Hilfe installiert.\n" +
         (first ? "| Das Programm wird ohne Hilfedatei (KUVO.HLP) ausgeliefert.\n" : "") + "END\n";
}

class Started_Tools : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kuvo-tools-XXXXXX").string();
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    dir_ = name.data();
    transcript_ = dir_ + "/transcript.txt";
    Reset_Host(800, 600);
    Set_Transcript_File(transcript_);
  }
  void TearDown() override {
    Set_Transcript_File("");
    for (int pid : started_) Let_Go(pid);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A tool named name that runs until its go file exists.
  int Start(const std::string& name) {
    const std::string tool = dir_ + "/" + name;
    std::ofstream(tool) << "#!/bin/sh\nwhile [ ! -f \"$1\" ]; do sleep 0.02; done\n";
    ::chmod(tool.c_str(), 0755);
    const std::string go = tool + ".go";
    const char* argv[] = {tool.c_str(), go.c_str(), nullptr};
    const int pid = JZTSpawnv_(1, tool.c_str(), argv);
    if (pid > 0) {
      started_.push_back(pid);
      go_[pid] = go;
    }
    return pid;
  }
  // Lets the tool end and waits until the host sees it ended.
  void Let_Go(int pid) {
    if (go_.count(pid) == 0) return;
    std::ofstream(go_[pid]) << "go";
    go_.erase(pid);
    for (int i = 0; i < 500 && CheckJZTProcess_(pid) != 0; ++i) JZTSleep_(20);
  }
  std::string Transcript() const { return Read_Text(transcript_); }

  std::string dir_, transcript_;
  std::vector<int> started_;
  std::map<int, std::string> go_;
};

// The table finds a running tool by the name it was started under (case and
// extension do not matter), by the title its window was given, and forgets
// it once it has ended.
TEST_F(Started_Tools, RunningToolsAreFoundByNameAndWindowTitle) {
  const int zimp = Start("ZIMP.EXE");
  ASSERT_GT(zimp, 0);
  EXPECT_EQ(JZTFindStartedTool_("ZIMP.EXE"), zimp);
  EXPECT_EQ(JZTFindStartedTool_("zimp"), zimp);
  EXPECT_EQ(JZTFindStartedTool_("/elsewhere/Zimp.exe"), zimp);
  EXPECT_EQ(JZTFindStartedTool_("PROFILE"), 0);
  EXPECT_STREQ(JZTStartedToolName_(zimp), "ZIMP.EXE");

  // Without a title its window is not known.
  EXPECT_EQ(FindJZTWindow_("Wind- und Schneelasten", 22), 0);
  EXPECT_EQ(JZTSetProcessWindowTitle_(zimp, "Wind- und Schneelasten"), 1);
  EXPECT_EQ(FindJZTWindow_("Wind- und Schneelasten", 22), zimp);
  // The first length characters count: "JZT - Profilmanager" (19) also finds
  // the window "JZT - Profilmanager 2.0", not the other way round.
  const int profile = Start("PROFILE");
  ASSERT_GT(profile, 0);
  JZTSetProcessWindowTitle_(profile, "JZT - Profilmanager 2.0");
  EXPECT_EQ(FindJZTWindow_("JZT - Profilmanager", 19), profile);
  EXPECT_EQ(FindJZTWindow_("JZT - Profilmanager 2.0", 23), profile);
  EXPECT_EQ(FindJZTWindow_("JZT - Profilmanager 3.0", 23), 0);
  EXPECT_EQ(FindJZTWindow_("Wind- und", 9), zimp);
  EXPECT_EQ(FindJZTWindow_(nullptr, 5), 0);
  EXPECT_EQ(FindJZTWindow_("Wind- und Schneelasten", 0), 0);

  Let_Go(zimp);
  EXPECT_EQ(JZTFindStartedTool_("ZIMP"), 0);
  EXPECT_EQ(FindJZTWindow_("Wind- und Schneelasten", 22), 0);
  EXPECT_EQ(JZTStartedToolName_(zimp), nullptr);
  EXPECT_EQ(JZTSetProcessWindowTitle_(zimp, "x"), 0);
  EXPECT_EQ(JZTFindStartedTool_("PROFILE"), profile);
}

// A tool ended by a signal from outside is gone from the table as well.
TEST_F(Started_Tools, AToolKilledFromOutsideIsNoLongerFound) {
  const int pid = Start("LUMVIS.EXE");
  ASSERT_GT(pid, 0);
  EXPECT_EQ(CheckJZTProcess_(pid), 1);
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  int running = 1;
  for (int i = 0; i < 500 && running; ++i) {
    JZTSleep_(10);
    running = JZTFindStartedTool_("LUMVIS") != 0;
  }
  EXPECT_EQ(running, 0);
  EXPECT_EQ(CheckJZTProcess_(pid), 0);
  go_.erase(pid);
}

// Headless no window can be brought forward: the host answers 0 and says so
// in a message naming the tool; for a tool that does not run it answers 0
// and says nothing.
TEST_F(Started_Tools, ShowingTheWindowHeadlessAnswersHonestly) {
  const int pid = Start("LUMVIS.EXE");
  ASSERT_GT(pid, 0);
  JZTSetProcessWindowTitle_(pid, "LUMVIS");
  EXPECT_EQ(ShowJZTProcessWindow_(pid, 4), 0);
  ASSERT_EQ(FindJZTWindow_("LUMVIS", 6), pid);
  EXPECT_EQ(ShowJZTWindow_(4), 0);
  const std::string block =
      "MESSAGE Warnung\n"
      "| LUMVIS.EXE läuft bereits; sein Fenster lässt sich hier nicht nach vorn holen.\n"
      "END\n";
  const std::string t = Transcript();
  const std::size_t first = t.find(block);
  ASSERT_NE(first, std::string::npos) << t;
  EXPECT_NE(t.find(block, first + 1), std::string::npos) << t;

  Let_Go(pid);
  const std::size_t before = Transcript().size();
  EXPECT_EQ(ShowJZTProcessWindow_(pid, 4), 0);
  EXPECT_EQ(ShowJZTProcessWindow_(0, 4), 0);
  EXPECT_EQ(ShowJZTWindow_(4), 0);  // the window found last has gone
  EXPECT_EQ(Transcript().size(), before);
}

// The help viewer: without a help file a warning says that no help is
// installed; with the file installed (its name in any case) it is shown,
// headless as the line "SHOW <path>".
TEST_F(Started_Tools, HelpIsShownWhenInstalledElseAWarningSaysSo) {
  Init_Helpview_(dir_.c_str(), "KUVO.HLP");
  Helpview_("MODELL");
  std::ofstream(dir_ + "/kuvo.hlp") << "help";
  Helpview_("WIND");
  Reset_Host(800, 600);  // forgets the help file as well
  Helpview_("Index");
  EXPECT_EQ(Transcript(),
            "HELPFILE KUVO.HLP\n" + No_Help("MODELL", true) + "HELP WIND\nSHOW " + dir_ + "/kuvo.hlp\n" +
                No_Help("Index", false));
}

// A started tool is ended on request: at once when it follows the request
// to end, with SIGKILL after the grace time when it ignores it. A number of
// no running tool of this program is no failure.
TEST_F(Started_Tools, AStartedToolIsEnded) {
  const struct {
    const char* name;
    const char* script;
    int at_least_ms;  // how long the ending takes at least
  } cases[] = {
      {"ENDS", "#!/bin/sh\nwhile :; do sleep 0.02; done\n", 0},
      {"STAYS", "#!/bin/sh\ntrap '' TERM\ntouch \"$0.trap\"\nwhile :; do sleep 0.02; done\n", 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tool = dir_ + "/" + c.name;
    std::ofstream(tool) << c.script;
    ::chmod(tool.c_str(), 0755);
    const char* argv[] = {tool.c_str(), nullptr};
    const int pid = JZTSpawnv_(2, tool.c_str(), argv);
    ASSERT_GT(pid, 0);
    // (The second must have set its trap before it is asked to end.)
    for (int i = 0; i < 500 && c.at_least_ms > 0 && !fs::exists(tool + ".trap"); ++i) JZTSleep_(10);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(JZTEndStartedTool_(pid, 300), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(c.at_least_ms));
    EXPECT_EQ(CheckJZTProcess_(pid), 0);
    EXPECT_EQ(JZTFindStartedTool_(c.name), 0);
  }
  EXPECT_EQ(JZTEndStartedTool_(0, 300), 1);
}

// The document viewed through the print tool: a print tool that is not in
// the EXEC folder was started without a word; now it is named with the path
// looked for.
TEST_F(Started_Tools, APrintToolThatCannotBeStartedIsNamed) {
  const char* saved = std::getenv("JZT_EXEC");
  const std::string before = saved != nullptr ? saved : "";
  ::setenv("JZT_EXEC", dir_.c_str(), 1);
  EXPECT_EQ(Quick_QDL_View_("HAUS1", "HAUS1_DOC.QDL"), 0);
  if (saved != nullptr)
    ::setenv("JZT_EXEC", before.c_str(), 1);
  else
    ::unsetenv("JZT_EXEC");
  EXPECT_EQ(Transcript(),
            "VIEW HAUS1_DOC.QDL\n"
            "MESSAGE Fehler\n"
            "| Das Programm TAMREL (Druckprogramm) kann nicht gestartet werden:\n"
            "| " + dir_ + "/TAMREL\n"
            "| Die Datei ist nicht vorhanden.\n"
            "| Bitte prüfen Sie die Installation.\n"
            "END\n");
}

// F1 on a sheet whose help is an ordinary button labelled "Hilfe" (the main
// sheet) answers that button's event; a sheet with a help button opens its
// topic and goes on waiting.
TEST_F(Started_Tools, F1AnswersTheHelpButtonOfTheSheet) {
  Set_Event_Script_Text("key F1\n");
  Define_Prop_Sheet_(10, 10, 400, 300, 1, 0, "Haupt", 0);
  Add_Button_to_PS_(300, 20, 34, 29, 7, "speichern");
  Add_Button_to_PS_(340, 20, 34, 29, 3, "Hilfe");
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  Undefine_Prop_Sheet_();

  Set_Event_Script_Text("key F1\nclick 9\n");
  Define_Prop_Sheet_(10, 10, 400, 300, 1, 0, "Blatt", 0);
  Add_Help_to_PS_(20, 250, 1, 0, 0, "TABELLE");
  Add_Button_to_PS_(340, 20, 34, 29, 9, "bestätigen");
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);
  Undefine_Prop_Sheet_();
  EXPECT_NE(Transcript().find("HELP TABELLE\n"), std::string::npos) << Transcript();
}

// The user guide answers while no help file is installed: a message "Hilfe"
// names the section of the topic and the guide's path (its name matched
// without regard to case); a topic the guide does not know gets the guide
// alone; without the guide in the help folder the program says that no help
// is installed; an installed help file goes before the guide.
const char* Guide_Section(const char* topic) {
  return std::string(topic) == "MODELL" ? "3.1 Page Gebäudemodell" : nullptr;
}

TEST_F(Started_Tools, WithoutAHelpFileTheGuideNamesTheSection) {
  Init_Helpview_(dir_.c_str(), "KUVO.HLP");
  Init_Helpguide_("user-guide.md", &Guide_Section);
  Helpview_("MODELL");  // no guide yet
  std::ofstream(dir_ + "/User-Guide.md") << "# guide\n";
  Helpview_("MODELL");
  Helpview_("Index");
  std::ofstream(dir_ + "/KUVO.HLP") << "help";
  Helpview_("WIND");
  EXPECT_EQ(Transcript(),
            "HELPFILE KUVO.HLP\n" + No_Help("MODELL", true) +
                "HELP MODELL\n"
                "MESSAGE Hilfe\n"
                "| Siehe Benutzerhandbuch, Abschnitt „3.1 Page Gebäudemodell“:\n"
                "| " + dir_ + "/User-Guide.md\n"
                "END\n"
                "HELP Index\n"
                "MESSAGE Hilfe\n"
                "| Siehe Benutzerhandbuch:\n"
                "| " + dir_ + "/User-Guide.md\n"
                "END\n"
                "HELP WIND\n"
                "SHOW " + dir_ + "/KUVO.HLP\n");
}

// F1 on a sheet whose help button lies in one of its view areas opens the
// topic the sheet named; the sheet goes on waiting. A help element of the
// sheet goes before it.
TEST_F(Started_Tools, F1OpensTheTopicTheSheetNamed) {
  Set_Event_Script_Text("key F1\nclick 9\n");
  Define_Prop_Sheet_(10, 10, 400, 300, 1, 0, "Eigenschaften", 0);
  Add_Button_to_PS_(340, 20, 34, 29, 9, "bestätigen");
  Set_Prop_Sheet_Help_Topic_("MAUER");
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);
  Undefine_Prop_Sheet_();
  EXPECT_NE(Transcript().find("HELP MAUER\n"), std::string::npos) << Transcript();

  Set_Event_Script_Text("key F1\nclick 9\n");
  Define_Prop_Sheet_(10, 10, 400, 300, 1, 0, "Blatt", 0);
  Add_Help_to_PS_(20, 250, 1, 0, 0, "TABELLE");
  Add_Button_to_PS_(340, 20, 34, 29, 9, "bestätigen");
  Set_Prop_Sheet_Help_Topic_("MAUER");
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 9);
  Undefine_Prop_Sheet_();
  EXPECT_NE(Transcript().find("HELP TABELLE\n"), std::string::npos) << Transcript();
}

}  // namespace
