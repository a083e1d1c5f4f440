// The profile manager link with a stand-in manager (a script that notes its
// arguments and writes the answer file).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/usermsg.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "profil_fixture.h"
#include "steel/profilmanager.h"

namespace kuvo::test {
namespace {

class Profilmanager_Test : public Profil_Test {
 protected:
  void SetUp() override {
    Profil_Test::SetUp();
    temp_ = exec_ / "temp";
    std::filesystem::create_directories(temp_);
    setenv("JZT_TEMP", temp_.c_str(), 1);
    unsetenv("STANDIN_ANSWER");
    unsetenv("STANDIN_DELAY");
  }
  void TearDown() override {
    unsetenv("JZT_TEMP");
    unsetenv("STANDIN_ANSWER");
    unsetenv("STANDIN_DELAY");
    Profil_Test::TearDown();
  }
  void Put_Tool(const char* file) {
    const auto target = exec_ / file;
    std::filesystem::copy_file(KUVO_SOURCE_DIR "/tests/steel/standin/profilmanager.sh", target,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
    bib_ = std::make_unique<Profil_Bibliothek>();  // finds the tool anew
  }
  std::string Arguments() {
    std::ifstream in(temp_ / "standin_args.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path temp_;
  Profilmanager_Dialog manager_;  // one choice per test
};

TEST_F(Profilmanager_Test, InstalledManagerGetsTheDefaultAndAnswersTrimmed) {
  Put_Tool("Dorvank.exe");
  ASSERT_EQ(Bib().Profilmanager_Installiert(), 1);
  manager_.Set_Default("HE 200 A");
  EXPECT_STREQ(manager_.Default(), "HE~200~A");
  setenv("STANDIN_ANSWER", "   HEB 300  ", 1);
  const char* answer = manager_.Run(Bib(), 1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "HEB 300");
  EXPECT_EQ(Arguments(), "TRANSFER\nDEFAULT=HE~200~A\n");
  EXPECT_FALSE(std::filesystem::exists(temp_ / "PROFIL"));  // the answer file is deleted
}

// A manager that answers only after the 30 tests of its window (here 1 ms
// apart; the stand-in answers after 1 s): the host sees no window of the
// manager, so the wait goes on while its process runs, and the answer it
// wrote before ending is taken.
TEST_F(Profilmanager_Test, LateAnswerIsWaitedFor) {
  Put_Tool("Dorvank.exe");
  manager_.Set_Takt(1, 10);
  setenv("STANDIN_ANSWER", "HEA 240", 1);
  setenv("STANDIN_DELAY", "1", 1);
  const char* answer = manager_.Run(Bib(), 1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "HEA 240");
  EXPECT_FALSE(std::filesystem::exists(temp_ / "PROFIL"));
}

// Neither manager installed: the start of the older program failed without
// a word and the wait found no answer. Now the manager is named with the
// path looked for, and nothing is chosen.
std::vector<std::string>& Manager_Messages() {
  static std::vector<std::string> m;
  return m;
}
bool Take_Manager_Message(const std::string& title, const std::vector<std::string>& lines, bool) {
  Manager_Messages().push_back(title);
  Manager_Messages().insert(Manager_Messages().end(), lines.begin(), lines.end());
  return false;
}

TEST_F(Profilmanager_Test, AManagerThatCannotBeStartedIsNamed) {
  Manager_Messages().clear();
  Set_User_Message_Hook(&Take_Manager_Message);
  EXPECT_EQ(manager_.Run(Bib(), 1), nullptr);
  Set_User_Message_Hook(nullptr);
  EXPECT_EQ(Manager_Messages(),
            (std::vector<std::string>{"Fehler", "Das Programm Profilmanager kann nicht gestartet werden:",
                                      (exec_ / "PROFILE").string(), "Die Datei ist nicht vorhanden.",
                                      "Bitte prüfen Sie die Installation."}));
}

// The project's own profile program (EXEC/PROFILE) gets the default as the
// installed manager does, and shows the element's profile first: OK without
// a change answers it. Before, it got "TRANSFER" alone and showed the first
// profile of its catalogue, IPE 80, which OK then put into the element
// (column 20 of the example, IPE 400, was saved and checked as IPE 80).
TEST_F(Profilmanager_Test, TheProfileProgramGetsTheDefaultToo) {
  Put_Tool("PROFILE");
  ASSERT_EQ(Bib().Profilmanager_Installiert(), 0);
  manager_.Set_Default("HE 200 A");
  setenv("STANDIN_ANSWER", "IPE300", 1);
  const char* answer = manager_.Run(Bib(), 1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "IPE300");
  EXPECT_EQ(Arguments(), "TRANSFER\nDEFAULT=HE~200~A\nDATEI=PROFIL\n");
}

// The profile manager is looked for once per run: one installed while the
// program runs is not started, and the older program is told to offer the
// older file, which the checks of this run read. Before, the manager was
// looked for anew at each press of "Profilmanager" while the checks kept
// their first answer: its window offered the catalogue (HEB 200 with
// A = 81.90 cm² in a catalogue of t_f = 16 mm) and the checks took the
// older file's HEB 200 (A = 78.08 cm²).
TEST_F(Profilmanager_Test, AManagerInstalledDuringTheRunIsNotStarted) {
  Put_Tool("PROFILE");
  ASSERT_EQ(Bib().Profilmanager_Installiert(), 0);
  std::filesystem::copy_file(KUVO_SOURCE_DIR "/tests/steel/standin/profilmanager.sh", exec_ / "Dorvank.exe");
  std::filesystem::permissions(exec_ / "Dorvank.exe", std::filesystem::perms::owner_all);
  ASSERT_EQ(Find_Profilmanager(), 1);  // there now
  manager_.Set_Default("HEB 200");
  setenv("STANDIN_ANSWER", "HEB200", 1);
  std::filesystem::remove(temp_ / "standin_args.txt");
  ASSERT_NE(manager_.Run(Bib(), 1), nullptr);
  // PROFILE was started (Dorvank gets no DATEI=), with the file of the checks.
  EXPECT_EQ(Arguments(), "TRANSFER\nDEFAULT=HEB~200\nDATEI=PROFIL\n");
  EXPECT_EQ(Bib().Profilmanager_Installiert(), 0);
  // A library that found the manager starts it without DATEI=.
  Profil_Bibliothek neue;
  ASSERT_NE(manager_.Run(neue, 1), nullptr);
  EXPECT_EQ(Arguments(), "TRANSFER\nDEFAULT=HEB~200\n");
}

TEST_F(Profilmanager_Test, StaleAnswerIsNotTaken) {
  Put_Tool("Dorvank.exe");
  std::ofstream(temp_ / "PROFIL") << "OLD\n";
  EXPECT_EQ(manager_.Run(Bib(), 1), nullptr);  // the tool answered nothing
}

TEST_F(Profilmanager_Test, EmptyAnswerAndMissingFolders) {
  Put_Tool("Dorvank.exe");
  setenv("STANDIN_ANSWER", " ", 1);
  const char* answer = manager_.Run(Bib(), 1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "");
  unsetenv("JZT_TEMP");
  EXPECT_EQ(manager_.Run(Bib(), 1), nullptr);
  unsetenv("JZT_EXEC");
  EXPECT_EQ(manager_.Run(Bib(), 1), nullptr);
}

// The installed answer is found once per library: a manager installed later
// has no effect on a library that has answered; a new library (the next
// session) finds it, and so does the look without keeping.
TEST_F(Profilmanager_Test, InstalledAnswerKept) {
  EXPECT_EQ(Bib().Profilmanager_Installiert(), 0);
  std::ofstream(exec_ / "Dorvank.exe") << "";
  EXPECT_EQ(Bib().Profilmanager_Installiert(), 0);
  Profil_Bibliothek neue;
  EXPECT_EQ(neue.Profilmanager_Installiert(), 1);
  EXPECT_EQ(Find_Profilmanager(), 1);
}

TEST_F(Profilmanager_Test, ModeZeroStartsTheOlderProgramWithoutWaiting) {
  Put_Tool("PROFILE");
  EXPECT_EQ(manager_.Run(Bib(), 0), nullptr);
  // the tool runs on its own, started with the file to offer alone
  for (int i = 0; i < 100 && Arguments().empty(); ++i) JZTSleep_(20);
  EXPECT_EQ(Arguments(), "DATEI=PROFIL\n");
}

}  // namespace
}  // namespace kuvo::test
