// The editor sheet and the wall picking sheet are built and drawn through a
// scripted run: both answer their end event and leave no view area behind.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/widgets/viewarea.h"
#include "exchange/kwex_editor.h"
#include "exchange/kwex_plan.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "kwex_fixture.h"
#include "tests/sheet_keys.h"

namespace kwex_test {
namespace {

using namespace kuvo;

class Kwex_Sheets_Test : public Kwex_Test {
 protected:
  void SetUp() override {
    Kwex_Test::SetUp();
    // The program's data folder with the toolbar strip, as the installation
    // has it: EXEC/7R-KUVO/DATA.
    std::filesystem::create_directories(Path("exec/7R-KUVO"));
    std::filesystem::create_directory_symlink(std::string(KUVO_SOURCE_DIR) + "/data", Path("exec/7R-KUVO/DATA"));
    ::setenv("JZT_EXEC", Path("exec").c_str(), 1);
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Create_Wandscheibe(1, 1.0, 1.0, 9.0, 1.0, Default_Eigenschaften());
    Create_Wandscheibe(2, 1.0, 1.0, 1.0, 9.0, Default_Eigenschaften());
    Create_Wandscheibe(3, 12.0, 1.0, 12.0, 9.0, Default_Eigenschaften());
    Deckentafelposition* p = Create_Deckentafelposition();
    p->name = "Decke EG";
    p->xe = 10.0;
    p->ye = 10.0;
    p->status = 1;
    p->utilisation = 0.734;
    p->walls[0].selected = p->walls[1].selected = 1;
    Deckentafel_List().current = p;
    Deckentafelposition* q = Create_Deckentafelposition();
    q->xa = 10.0;
    q->xe = 14.0;
    q->ye = 8.0;
  }
  void TearDown() override {
    ::unsetenv("JZT_EXEC");
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Kwex_Test::TearDown();
  }
};

TEST_F(Kwex_Sheets_Test, EditorSheetIsDrawnAndEndsWithEnter) {
  const std::string shot = Path("editor.png");
  host::Set_Event_Script_Text("screenshot " + shot + "\nkey Enter\n");
  kwex::Edit_KWEX_Positions_Sheet();
  EXPECT_TRUE(std::filesystem::exists(shot));
  if (const char* keep = std::getenv("KWEX_KEEP_SHOTS")) std::filesystem::copy_file(shot, std::string(keep) + "/editor.png", std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(View_Area_Record(0), nullptr);
}

// "Wandauswahl" 620 x 500 around (640, 512); Enter gives its OK event 2.
TEST_F(Kwex_Sheets_Test, WallPickingSheetIsDrawnAndEndsWithEnter) {
  const std::string shot = Path("walls.png");
  host::Set_Event_Script_Text("screenshot " + shot + "\nkey Enter\n");
  const Positionsplan_Transform_Werte before = Positionsplan_Transform();
  Edit_Wandauswahl_Sheet();
  EXPECT_TRUE(std::filesystem::exists(shot));
  if (const char* keep = std::getenv("KWEX_KEEP_SHOTS")) std::filesystem::copy_file(shot, std::string(keep) + "/walls.png", std::filesystem::copy_options::overwrite_existing);
  EXPECT_DOUBLE_EQ(Positionsplan_Transform().scale, before.scale);
  EXPECT_EQ(View_Area_Record(0), nullptr);
}

// Every sheet of the positions answers Esc and Enter: the editor and the
// wall picking with their one way out ("Ende", OK), the export options
// with their OK, the properties with OK (1) and cancel (0). The line after
// the key, which would close the sheet otherwise, is left unread. (Before,
// Esc was dropped on all four and Enter on the options and the properties.)
TEST_F(Kwex_Sheets_Test, EverySheetOfThePositionsAnswersEscAndEnter) {
  struct Fall {
    const char* sheet;
    const char* key;
    const char* otherwise;
    int (*run)();
    int answer;
  };
  const auto editor = [] { return kwex::Edit_KWEX_Positions_Sheet(), 0; };
  const auto walls = [] { return Edit_Wandauswahl_Sheet(), 0; };
  const auto options = [] { return Edit_KWEX_Export_Options(), 0; };
  const auto properties = [] {
    return Edit_Deckentafelposition_Properties(Deckentafel_List().current, "Positionsbezeichnung");
  };
  const Fall faelle[] = {
      {"editor", "Esc", "key Enter\n", editor, 0},      {"editor", "Enter", "click 18\n", editor, 0},
      {"walls", "Esc", "key Enter\n", walls, 0},        {"walls", "Enter", "click 2\n", walls, 0},
      {"options", "Esc", "click 1\n", options, 0},      {"options", "Enter", "click 1\n", options, 0},
      {"properties", "Esc", "click 1\n", properties, 0}, {"properties", "Enter", "click 2\n", properties, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.sheet) + ", " + f.key);
    host::Reset_Host(1280, 1024);
    host::Set_Event_Script_Text(test::Key_Then(f.key, f.otherwise));
    EXPECT_EQ(f.run(), f.answer);
    EXPECT_TRUE(test::Key_Closed_It());
    EXPECT_TRUE(host::Sheets_Without_Keys().empty()) << ::testing::PrintToString(host::Sheets_Without_Keys());
  }
}

}  // namespace
}  // namespace kwex_test
