// The profile program run headless on an event script, as the steel pages
// start it (EXEC/PROFILE TRANSFER): a profile chosen by its typed name, by
// its family and row, by the default of the call and far down a long list
// through the list's slider, each answered in TEMP/PROFIL; "Abbrechen",
// Esc and the window's close answer nothing, and so does "OK" without
// TRANSFER; a name the catalogue does not hold is named and not answered;
// a wrong call ends with code 2.
//
// Screen points (1280 × 1024; the sheet of 760 × 480 centred at (260, 272)):
// the profile list from (490, 324) to (652, 660), rows of 18 pixels, its
// slider its right 17 pixels (x 636 … 652).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Click_At(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + at + " move\nmouse " + at + " down\nmouse " + at + " up\n";
}

class Profilwahl_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kuvo_profilwahl_run_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* d : {"exec", "temp", "work"}) fs::create_directories(root_ / d);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Runs the program with the arguments on the events; answers its exit
  // code. The answer file, the transcript and standard error are read.
  int Run(const std::string& events, const std::vector<std::string>& args = {"TRANSFER"}) {
    fs::remove(root_ / "temp" / "PROFIL");
    std::ofstream(root_ / "work" / "run.script") << events;
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir((root_ / "work").c_str()) != 0) _exit(99);
      setenv("JZT_EXEC", (root_ / "exec").c_str(), 1);
      setenv("JZT_TEMP", (root_ / "temp").c_str(), 1);
      setenv("JZT_DATA", data_.c_str(), 1);
      setenv("JZT_SCRIPT", "run.script", 1);
      setenv("JZT_TRANSCRIPT", "transcript.txt", 1);
      setenv("JZT_SCREEN", "1280x1024", 1);
      unsetenv("JZT_SCRIPT_TEXT");
      unsetenv("JZT_TRANSCRIPT_APPEND");
      const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, 2);
      std::vector<char*> argv = {const_cast<char*>("PROFILE")};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(KUVO_BINARY_DIR "/profilwahl", argv.data());
      _exit(98);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    answer_ = fs::exists(root_ / "temp" / "PROFIL") ? Read(root_ / "temp" / "PROFIL") : "(keine)";
    transcript_ = Read(root_ / "work" / "transcript.txt");
    stderr_ = Read(root_ / "work" / "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path root_;
  std::string data_ = KUVO_SOURCE_DIR "/data";  // the host's DATA folder
  std::string answer_, transcript_, stderr_;
};

struct Choice {
  const char* what;
  std::vector<std::string> args;
  std::string events;
  const char* answer;  // the line in TEMP/PROFIL, "(keine)" for none
};

TEST_F(Profilwahl_Run, EachWayOfChoosingAnswersItsProfileAndCancellingNothing) {
  const std::vector<Choice> choices = {
      {"typed second name", {"TRANSFER"}, "click \"Profilname\"\ntype \"HE 200 B\"\nclick \"anzeigen\"\nclick \"OK\"\n",
       "HEB200\n"},
      {"typed and OK at once", {"TRANSFER"}, "click \"Profilname\"\ntype \"ipe 300\"\nkey Enter\nkey Enter\n",
       "IPE300\n"},
      // UPN 80, 100, 120: the third row.
      {"family and row", {"TRANSFER"}, "click \"UPN\"\n" + Click_At(560, 324 + 2 * 18 + 9) + "click \"OK\"\n",
       "UPN120\n"},
      {"the call's default", {"TRANSFER", "DEFAULT=L~50x50x5"}, "click \"OK\"\n", "L50X50X5\n"},
      // 42 equal angles (756 pixels in a list of 336): the slider pressed at
      // its end shows the last ones, the lowest row is the largest angle.
      {"far down by the slider", {"TRANSFER"},
       "click \"L gleichschenklig\"\n" + Click_At(644, 657) + Click_At(560, 650) + "click \"OK\"\n", "L200X200X24\n"},
      {"Abbrechen", {"TRANSFER"}, "click \"HEB\"\nclick \"Abbrechen\"\n", "(keine)"},
      {"Esc", {"TRANSFER"}, "click \"HEB\"\nkey Esc\n", "(keine)"},
      {"the window closed", {"TRANSFER"}, "close\n", "(keine)"},
      {"OK without TRANSFER", {}, "click \"OK\"\n", "(keine)"},
  };
  for (const Choice& c : choices) {
    EXPECT_EQ(Run(c.events, c.args), 0) << c.what << "\n" << stderr_;
    EXPECT_EQ(answer_, c.answer) << c.what;
    EXPECT_NE(transcript_.find("SHEET JZT - Profilmanager"), std::string::npos) << c.what;
  }
}

// A name the catalogue does not hold is named; "OK" then keeps the sheet
// open, and nothing is answered until a profile is shown.
TEST_F(Profilwahl_Run, ANameNotInTheCatalogueIsNamedAndNotAnswered) {
  EXPECT_EQ(Run("click \"Profilname\"\ntype \"HEB 210\"\nclick \"OK\"\nclick \"Abbrechen\"\n"), 0);
  EXPECT_EQ(answer_, "(keine)");
  EXPECT_NE(transcript_.find("| Das Profil „HEB 210“ ist im Profilkatalog nicht enthalten."), std::string::npos)
      << transcript_;
  EXPECT_EQ(Run("click \"Profilname\"\ntype \"HEB 210\"\nclick \"OK\"\nclick \"Profilname\"\ntype \"HEB 220\"\n"
                "click \"OK\"\n"),
            0);
  EXPECT_EQ(answer_, "HEB220\n");
}

// The name field takes its 20 characters of whatever letters the files
// keep, each up to three bytes in memory ("█" is the byte 0xDB of code page
// 850): the whole name is shown in the finding.
TEST_F(Profilwahl_Run, TwentyCharactersOfThreeBytesAreTakenWhole) {
  std::string name;
  for (int i = 0; i < 20; ++i) name += "█";
  EXPECT_EQ(Run("click \"Profilname\"\ntype \"" + name + "\"\nclick \"anzeigen\"\nclick \"Abbrechen\"\n"), 0)
      << stderr_;
  EXPECT_NE(transcript_.find("| Das Profil „" + name + "“ ist im Profilkatalog nicht enthalten."), std::string::npos)
      << transcript_;
}

// The round bars are only in the catalogue: without the profile manager the
// older profile file serves the steel pages, and the program offers no
// family whose profiles they could not take back.
TEST_F(Profilwahl_Run, RoundBarsOnlyWithTheCatalogue) {
  EXPECT_EQ(Run("click \"RD Rundstahl\"\n"), 4);
  EXPECT_NE(stderr_.find("kein solches Element"), std::string::npos) << stderr_;
  std::ofstream(root_ / "exec" / "Dorvank.exe") << "";
  EXPECT_EQ(Run("click \"RD Rundstahl\"\nclick \"OK\"\n"), 0) << stderr_;
  EXPECT_EQ(answer_, "RD10\n");
}

// Started by the steel pages of a run whose checks read PROFIL (the
// manager was not installed when the run looked for it), the program offers
// PROFIL even when the manager has been installed since: no round bars.
// Before, it looked for the manager itself and offered the catalogue, whose
// values the checks of that run did not take.
TEST_F(Profilwahl_Run, TheFileOfTheCallerIsOffered) {
  std::ofstream(root_ / "exec" / "Dorvank.exe") << "";
  EXPECT_EQ(Run("click \"RD Rundstahl\"\n", {"TRANSFER", "DATEI=PROFIL"}), 4);
  EXPECT_NE(stderr_.find("kein solches Element"), std::string::npos) << stderr_;
  EXPECT_EQ(Run("click \"RD Rundstahl\"\nclick \"OK\"\n", {"TRANSFER", "DATEI=ProfilData.bin"}), 0) << stderr_;
  EXPECT_EQ(answer_, "RD10\n");
  fs::remove(root_ / "exec" / "Dorvank.exe");
  EXPECT_EQ(Run("click \"RD Rundstahl\"\nclick \"OK\"\n", {"DATEI=ProfilData.bin", "TRANSFER"}), 0) << stderr_;
  EXPECT_EQ(answer_, "RD10\n");
}

// The file of the checks (PROFIL, no profile manager installed) missing or
// damaged: the message names that file and what is wrong, no sheet is
// shown, nothing is answered and the program ends with code 1. Before, a
// missing PROFIL was reported as "ProfilData.bin enthält keine Profile" and
// a damaged file was not noticed.
TEST_F(Profilwahl_Run, AMissingOrDamagedFileIsNamedAndNothingOffered) {
  const fs::path data = root_ / "data";
  data_ = data.string();
  struct Fall {
    std::string bytes;  // of PROFIL; "-" for none
    std::string sagt;
  } const faelle[] = {
      {"-", "| Die Profildatei " + (data / "PROFIL").string() + " kann nicht gelesen werden."},
      {std::string(3000, 'x'),
       "| Die Profildatei " + (data / "PROFIL").string() +
           " ist fehlerhaft: die Datei endet innerhalb des Eintrags 19."},
      {Read(KUVO_SOURCE_DIR "/data/PROFIL").substr(0, 100 * 160),
       "| Die Profildatei " + (data / "PROFIL").string() + " ist fehlerhaft: die Datei enthält 100 Einträge, " +
           "angegeben sind 235."},
  };
  for (const Fall& f : faelle) {
    fs::remove_all(data);
    fs::create_directories(data);
    fs::copy_file(KUVO_SOURCE_DIR "/data/ProfilData.bin", data / "ProfilData.bin");
    if (f.bytes != "-") std::ofstream(data / "PROFIL", std::ios::binary) << f.bytes;
    EXPECT_EQ(Run(""), 1) << f.sagt << "\n" << stderr_;
    EXPECT_NE(transcript_.find(f.sagt + "\n| Es wird kein Profil angeboten."), std::string::npos) << transcript_;
    EXPECT_EQ(transcript_.find("SHEET JZT - Profilmanager"), std::string::npos) << transcript_;
    EXPECT_EQ(answer_, "(keine)");
  }
}

TEST_F(Profilwahl_Run, AWrongCallEndsWithCodeTwo) {
  EXPECT_EQ(Run("", {"TRANSFER", "WEITER"}), 2);
  EXPECT_NE(stderr_.find("unbekannte Angabe „WEITER“"), std::string::npos) << stderr_;
  EXPECT_EQ(answer_, "(keine)");
}

}  // namespace
