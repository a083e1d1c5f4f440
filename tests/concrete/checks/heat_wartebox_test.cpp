// The wait box of the heat transport and its cancel question, driven by the
// headless host's event script.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "concrete/checks/heat.h"
#include "host/velkwin.h"

using namespace kuvo;
namespace fs = std::filesystem;

namespace {

// Searched for verbatim in the transcript, so it must stay identical to the wording the transport
// asks, or Fragen() counts 0.
const char* kFrage = "Soll die Temperaturermittlung abgebrochen werden?";

class HeatWartebox : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::host::Reset_Host(1280, 1024);
    // The process id in the name keeps test processes running side by side from writing into one
    // transcript.
    transcript_ = (fs::temp_directory_path() / ("kuvo_heat_box_" + std::to_string(::getpid()) + ".txt")).string();
    fs::remove(transcript_);
    kuvo::host::Set_Transcript_File(transcript_);
    // Zeroed before the init call, so that it meets no indeterminate values in the struct.
    std::memset(&in_, 0, sizeof in_);
    Init_BetonHeatInput(&in_);
    in_.form = 0;
    in_.b1 = 20.0;
    in_.h1 = 20.0;
    in_.teilung_y = 4;
    in_.teilung_z = 4;
    in_.brandseiten = 15;
    in_.branddauer = 5.0;
  }
  void TearDown() override {
    Init_BetonHeatProfil(&in_.profil);
    kuvo::host::Set_Transcript_File("");
    kuvo::host::Set_Event_Script_Text("");
    fs::remove(transcript_);
  }
  std::string Transcript() const {
    std::ifstream f(transcript_);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  // Counts how often the question was put by searching the transcript as it stands at the call;
  // each search resumes one character past the last hit.
  int Fragen() const {
    const std::string t = Transcript();
    int n = 0;
    for (std::size_t p = t.find(kFrage); p != std::string::npos; p = t.find(kFrage, p + 1)) ++n;
    return n;
  }
  std::string transcript_;
  BetonHeatInput in_;
};

TEST_F(HeatWartebox, EscapeAndYesCancelsTheRun) {
  kuvo::host::Set_Event_Script_Text("key Esc\nanswer ja\n");
  // -1 marks a cancelled run, distinct from 1 for a finished one; the profile is then left without
  // cells.
  EXPECT_EQ(BetonHeatTransport(&in_), -1);
  EXPECT_EQ(in_.profil.status, 0);
  EXPECT_EQ(in_.profil.zellen, nullptr);
  EXPECT_EQ(Fragen(), 1);
  EXPECT_NE(Transcript().find("Geduld"), std::string::npos);
}

TEST_F(HeatWartebox, EscapeAndNoGoesOn) {
  kuvo::host::Set_Event_Script_Text("key Esc\nanswer nein\n");
  EXPECT_EQ(BetonHeatTransport(&in_), 1);
  EXPECT_EQ(in_.profil.status, 2);
  EXPECT_EQ(Fragen(), 1);
}

TEST_F(HeatWartebox, OtherKeysAreDroppedWithoutQuestion) {
  // Neither key is Esc, so the script needs no answer line and the run finishes.
  kuvo::host::Set_Event_Script_Text("key 65\nkey Enter\n");
  EXPECT_EQ(BetonHeatTransport(&in_), 1);
  EXPECT_EQ(Fragen(), 0);
}

// Several keys between two polls: all are taken, each Esc asks, the last
// answer counts.
TEST_F(HeatWartebox, LastAnswerOfSeveralEscapesCounts) {
  kuvo::host::Set_Event_Script_Text("key Esc\nanswer ja\nkey 65\nkey Esc\nanswer nein\n");
  // Esc (27) asks twice, 65 is dropped in between; the final "nein" outweighs the earlier "ja",
  // giving 0.
  EXPECT_EQ(Ask_Abbruch_Taste(kFrage, 27), 0);
  EXPECT_EQ(Fragen(), 2);
  kuvo::host::Set_Event_Script_Text("key 66\n");
  // With no Esc among the keys nothing is asked, and -1 tells this apart from 0, a question
  // answered with no.
  EXPECT_EQ(Ask_Abbruch_Taste(kFrage, 27), -1);
}

}  // namespace
