// The export run: place of the component, the request to the host, the
// model file in code page 850, and the messages of its failures.
#include "exchange/esko_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/files/kfile.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "host/public_area.h"
#include "model/paths.h"
#include "model_fixture.h"
#include "standin_host.h"

namespace fs = std::filesystem;

namespace {

class ESKO_Export : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    base_ = fs::temp_directory_path() / ("kuvo-esko-" + std::to_string(::getpid()));
    fs::create_directories(base_ / "ROOT" / "Projekt");
    old_cwd_ = fs::current_path();
    fs::current_path(base_ / "ROOT" / "Projekt");
    ::setenv("JZT_HOME", base_.c_str(), 1);
    kuvo::Program_Paths paths;
    paths.data = "/opt/jzt/7R-KUVO/DATA";
    kuvo::Set_Program_Paths(paths);
    kuvo::ESKO_Export_Choice() = 1;
    kuvo::host::Message_Seen_Since_Check("");
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    fs::remove_all(base_);
    ::unsetenv("JZT_HOME");
    kuvo::Set_Program_Paths(kuvo::Program_Paths{});
    Model_Test::TearDown();
  }
  fs::path base_, old_cwd_;
};

TEST_F(ESKO_Export, WritesTheModelOfTheNewComponentInCodePage850) {
  Wall(1, 0, 0, 2, 0);
  Case(Action("Eigenlast", 0, 1, 0), "LF");
  kuvo_test::Standin_Host host;
  const std::string id = (base_ / "ROOT" / "Projekt" / "ESKO0001").string();
  host.Answer({{2, 1.0}}, id);
  kuvo::ESKO_Export_Choice() = 2;
  kuvo::Export_Wandlagerkraefte();
  host.Stop();
  EXPECT_EQ(host.Word(kPA_IData0), kuvo::kESKO_Faltwerk);
  EXPECT_EQ(host.Text(1), "aus 7R-KUVO");
  EXPECT_EQ(host.Text(2), "/opt/jzt/7R-KUVO/DATA\\XMaske.msk");
  EXPECT_EQ(host.Text(3), "von 7R-KUVO automatisch erzeugt");
  EXPECT_EQ(kuvo::ESKO_Export_Basename(), id);
  std::string bytes;
  ASSERT_TRUE(kuvo::Read_File_Bytes(id + ".KXB", bytes));
  // « » ß in code page 850: 0xAE, 0xAF, 0xE1.
  EXPECT_NE(bytes.find("1 1 0 1 4 \xAE" "Au\xE1" "enrand"), std::string::npos);
  EXPECT_NE(bytes.find("\xAF\n"), std::string::npos);
  EXPECT_EQ(bytes.find("\xC2"), std::string::npos);
  EXPECT_EQ(bytes.rfind("POINT_LOADS 0\n"), bytes.size() - 14);
  EXPECT_FALSE(kuvo::host::Message_Seen_Since_Check(""));
}

TEST_F(ESKO_Export, ModelFileThatCannotBeWrittenIsReported) {
  kuvo_test::Standin_Host host;
  host.Answer({{2, 1.0}}, (base_ / "fehlt" / "ESKO0002").string());
  kuvo::Export_Wandlagerkraefte();
  host.Stop();
  EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check("kann aber nicht geschrieben werden."));
}

TEST_F(ESKO_Export, OutsideTheProjectTreeNothingIsAsked) {
  fs::create_directories(base_ / "root");
  fs::current_path(base_ / "root");
  kuvo_test::Standin_Host host;
  kuvo::Export_Wandlagerkraefte();
  EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check("Export-Funktion deaktiviert!"));
  EXPECT_EQ(host.Word(kPA_Action), 0);
}

TEST_F(ESKO_Export, WithoutHomeNothingHappens) {
  ::unsetenv("JZT_HOME");
  kuvo_test::Standin_Host host;
  EXPECT_EQ(kuvo::Create_ESKO_Bauteil(), 0);
  EXPECT_FALSE(kuvo::host::Message_Seen_Since_Check(""));
  EXPECT_EQ(host.Word(kPA_Action), 0);
}

// The export sheet, 560 x 200 around the screen centre: its area starts at
// (364, 447) on a 1280 x 1024 screen; the option "Faltwerk (7R-ESK3D)" at
// (331, 77) of the area, the button "fertigstellen" at (8, 97), 46 x 46.
// Outside the project tree the finish only says so, and the sheet ends.
TEST_F(ESKO_Export, SheetTakesTheFoldedPlateAndFinishes) {
  fs::create_directories(base_ / "root");
  fs::current_path(base_ / "root");
  kuvo::host::Reset_Host(1280, 1024);
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Hauptblatt", 0);  // the main sheet beneath
  kuvo::host::Set_Event_Script_Text(
      "mouse 700 520 down\nmouse 700 520 up\nmouse 394 567 down\nmouse 394 567 up\n"
      "expect-message \"Export-Funktion deaktiviert!\"\n");
  kuvo::exchange::Edit_ESKO_Export_Sheet();
  EXPECT_EQ(kuvo::ESKO_Export_Choice(), 2);
  // Closed by the window's button: nothing is exported, the choice stays.
  kuvo::host::Message_Seen_Since_Check("");
  kuvo::host::Set_Event_Script_Text("close\n");
  kuvo::exchange::Edit_ESKO_Export_Sheet();
  EXPECT_FALSE(kuvo::host::Message_Seen_Since_Check(""));
  EXPECT_EQ(kuvo::ESKO_Export_Choice(), 2);
}

}  // namespace
