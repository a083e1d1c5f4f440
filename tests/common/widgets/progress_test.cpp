#include "common/widgets/progress.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/env.h"
#include "host/velkwin.h"
#include "tests/sheet_keys.h"
#include "common/textwidth.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

constexpr int kBarRow0 = 0x2060C0;    // RGB 32, 96, 192
constexpr int kBarRow3 = 0xA6CAF0;    // RGB 166, 202, 240
constexpr int kBarRow7 = 0x204080;    // RGB 32, 64, 128
constexpr int kEmpty = 0xEBF5E1;      // RGB 235, 245, 225
constexpr int kBlack = 0x000000;
constexpr int kLightEdge = 0xFFFBF0;  // RGB 255, 251, 240

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxProgressWindows; ++i) Close_Progress_Window(i);
    kuvo::host::Reset_Host(1280, 1024);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxProgressWindows; ++i) Close_Progress_Window(i);
  }
};

TEST_F(ProgressTest, LengthIsTheRoundedFractionWithinTheBar) {
  struct Case {
    double fraction;
    int length;
  } cases[] = {{-0.5, 0}, {0.0, 0}, {0.004, 0}, {0.005, 1}, {0.3, 30},
               {0.804, 80}, {1.0, 100}, {1.7, 100}};
  for (const Case& c : cases) EXPECT_EQ(Progress_Length(100, c.fraction), c.length) << c.fraction;
}

TEST_F(ProgressTest, BarGrowsAndShrinksWithItsEndLine) {
  const int slot = Open_Progress_Window(100, 200, 100, 0);
  ASSERT_EQ(slot, 0);
  // The empty groove with its edges.
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 203), kEmpty);
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 199), kBlack);     // upper edge
  EXPECT_EQ(kuvo::host::Frame_Pixel(99, 203), kBlack);      // left edge
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 208), kLightEdge); // lower edge
  EXPECT_EQ(kuvo::host::Frame_Pixel(201, 203), kLightEdge); // right edge

  Set_Progress_Window(slot, 0.8);
  EXPECT_EQ(Progress_Record(slot)->length, 80);
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 200), kBarRow0);
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 203), kBarRow3);
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 207), kBarRow7);
  EXPECT_EQ(kuvo::host::Frame_Pixel(180, 203), kBlack);  // end line at x + 80
  EXPECT_EQ(kuvo::host::Frame_Pixel(185, 203), kEmpty);

  Set_Progress_Window(slot, 0.3);
  EXPECT_EQ(Progress_Record(slot)->length, 30);
  EXPECT_EQ(kuvo::host::Frame_Pixel(130, 203), kBlack);
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 203), kEmpty);
  EXPECT_EQ(kuvo::host::Frame_Pixel(180, 203), kEmpty);
  EXPECT_EQ(kuvo::host::Frame_Pixel(120, 203), kBarRow3);

  Set_Progress_Window(slot, 0.304);  // less than half a pixel: nothing changes
  EXPECT_EQ(Progress_Record(slot)->length, 30);
}

TEST_F(ProgressTest, SixSlotsThenMinusOneWhichIsIgnored) {
  for (int i = 0; i < kMaxProgressWindows; ++i) EXPECT_EQ(Open_Progress_Window(10, 10 + 20 * i, 50, 0), i);
  EXPECT_EQ(Open_Progress_Window(10, 300, 50, 0), -1);
  Set_Progress_Window(-1, 0.5);
  Close_Progress_Window(-1);
  Close_Progress_Window(2);
  EXPECT_EQ(Progress_Record(2), nullptr);
  EXPECT_EQ(Open_Progress_Window(10, 300, 50, 0), 2);
}

TEST_F(ProgressTest, FramedWindowRestoresTheScreen) {
  pxView_(0, 0, 1279, 1023);
  pxFgc_(Nearest_RGB_Color_(10, 200, 30));
  pxRect_(0, 0, 600, 600);
  const int slot = Open_Progress_Window(100, 100, 200, 1);
  EXPECT_NE(kuvo::host::Frame_Pixel(95, 95), 0x0AC81E);
  Set_Progress_Window(slot, 0.5);
  Close_Progress_Window(slot);
  for (int x : {90, 150, 320}) EXPECT_EQ(kuvo::host::Frame_Pixel(x, 104), 0x0AC81E) << x;
}

double g_now = 0.0;
double Now() { return g_now; }

TEST_F(ProgressTest, SandClockDrawsAtMostOneFrameIn50Ms) {
  Set_Sand_Clock_Time_Source(Now);
  g_now = 10.0;
  Init_Sand_Clock(20, 20, Nearest_RGB_Color_(255, 255, 255));
  Draw_Sand_Clock();  // due at once
  EXPECT_EQ(Sand_Clock().frame, 1);
  g_now = 10.03;
  Draw_Sand_Clock();  // too early
  EXPECT_EQ(Sand_Clock().frame, 1);
  for (int i = 0; i < 11; ++i) {
    g_now += 0.05;
    Draw_Sand_Clock();
  }
  // Twelve frames drawn: the thirteenth is frame 0 again.
  EXPECT_EQ(Sand_Clock().frame, 0);
  Set_Sand_Clock_Time_Source(nullptr);
}

TEST_F(ProgressTest, TextWidths) {
  // The host's raster fonts are 7 (0x1000) and 10 (0x1004) pixels a character.
  EXPECT_EQ(Get_Text_Width(nullptr), 0);
  EXPECT_EQ(Get_Font_Text_Width(nullptr, 0x1004), 0);
  EXPECT_EQ(Get_Text_Width("Wand"), 28);
  EXPECT_EQ(Get_Font_Text_Width("Wand", 0x1004), 40);
  EXPECT_EQ(Get_Text_Width("Wand"), 28);  // the font is restored
}

TEST_F(ProgressTest, RubberRectangleFollowsTheMouse) {
  pxView_(0, 0, 1279, 1023);
  const int before = kuvo::host::Frame_Pixel(80, 60);
  kuvo::host::Set_Event_Script_Text(
      "mouse 50 60 down\nmouse 80 90 move\nmouse 120 130 move\nmouse 120 130 up\n");
  int x = -1, y = -1;
  Track_Rubber_Rectangle(50, 60, &x, &y);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 130);
  EXPECT_EQ(kuvo::host::Frame_Pixel(80, 60), before);  // erased again

  kuvo::host::Set_Event_Script_Text("mouse 70 70 move\n");
  x = y = -1;
  Track_Rubber_Rectangle(50, 60, &x, &y);  // button up at the start
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::host::Reset_Host(1280, 1024);
    dir_ = fs::temp_directory_path() / ("kuvo_viewer_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    transcript_ = (dir_ / "transcript.txt").string();
    kuvo::host::Set_Transcript_File(transcript_);
    const char* old = std::getenv("JZT_EXEC");
    saved_exec_ = old != nullptr ? old : "";
    had_exec_ = old != nullptr;
  }
  void TearDown() override {
    kuvo::host::Set_Transcript_File("");
    if (had_exec_) setenv("JZT_EXEC", saved_exec_.c_str(), 1);
    else unsetenv("JZT_EXEC");
    fs::remove_all(dir_);
  }
  std::string Transcript() {
    std::ifstream in(transcript_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir_;
  std::string transcript_;
  std::string saved_exec_;
  bool had_exec_ = false;
};

TEST_F(ViewerTest, MissingFolderAndMissingToolAreReported) {
  unsetenv("JZT_EXEC");
  Start_Image_Viewer("plan.png");
  setenv("JZT_EXEC", dir_.c_str(), 1);
  Start_Image_Viewer("plan.png");
  const std::string t = Transcript();
  EXPECT_NE(t.find("Installationsfehler"), std::string::npos) << t;
  EXPECT_NE(t.find("Das EXEC-Verzeichnis"), std::string::npos) << t;
  EXPECT_NE(t.find("MESSAGE Fehler\n"
                   "| Das Programm LUMVIS (3D-Betrachter) kann nicht gestartet werden:\n"
                   "| " + (dir_ / "LUMVIS.EXE").string() + "\n"
                   "| Die Datei ist nicht vorhanden.\n"),
            std::string::npos)
      << t;
}

TEST_F(ViewerTest, ArgumentReachesTheToolUnchanged) {
  // A stand-in viewer that writes its first argument to a file.
  const fs::path out = dir_ / "argument.txt";
  const fs::path tool = dir_ / "LUMVIS.EXE";
  {
    std::ofstream f(tool);
    f << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
      << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(tool, fs::perms::owner_all);
  setenv("JZT_EXEC", dir_.c_str(), 1);
  const std::string argument = "Plan \"EG\"; rm -rf $HOME `x`";
  Start_Image_Viewer(argument.c_str());
  for (int i = 0; i < 500 && !fs::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), argument);
}

// A second call while the viewer runs starts no second viewer: it brings the
// running one forward, which headless cannot be done, and a message says so.
// The stand-in counts its starts and runs until its "go" file exists.
TEST_F(ViewerTest, ASecondCallWhileTheViewerRunsStartsNoSecondOne) {
  const fs::path tool = dir_ / "LUMVIS.EXE";
  const fs::path starts = dir_ / "starts", go = dir_ / "go";
  {
    std::ofstream f(tool);
    f << "#!/bin/sh\necho start >> '" << starts.string() << "'\nwhile [ ! -f '" << go.string()
      << "' ]; do sleep 0.02; done\n";
  }
  fs::permissions(tool, fs::perms::owner_all);
  setenv("JZT_EXEC", dir_.c_str(), 1);
  // A viewer of an earlier test may still be ending.
  for (int i = 0; i < 500 && JZTFindStartedTool_("LUMVIS.EXE") != 0; ++i) JZTSleep_(20);
  ASSERT_EQ(JZTFindStartedTool_("LUMVIS.EXE"), 0);
  Start_Image_Viewer("plan.png");
  const int pid = JZTFindStartedTool_("LUMVIS.EXE");
  ASSERT_GT(pid, 0);
  Start_Image_Viewer("plan.png");
  EXPECT_EQ(JZTFindStartedTool_("LUMVIS.EXE"), pid);
  std::ofstream(go) << "go";
  for (int i = 0; i < 500 && CheckJZTProcess_(pid) != 0; ++i) JZTSleep_(20);
  std::ifstream in(starts);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "start\n");
  EXPECT_EQ(Transcript(),
            "MESSAGE Warnung\n"
            "| LUMVIS.EXE läuft bereits; sein Fenster lässt sich hier nicht nach vorn holen.\n"
            "END\n");
}

// The comment sheet on a 1280 x 1024 screen: the text field spans the screen
// rectangle (354, 418)-(926, 664); the buttons "abbrechen", "Hilfe" and
// "bestätigen" are centred at (678, 684), (778, 684) and (878, 684).
std::string Press_At(int x, int y) {
  return "mouse " + std::to_string(x) + " " + std::to_string(y) + " down\nmouse " +
         std::to_string(x) + " " + std::to_string(y) + " up\n";
}

class CommentTest : public ViewerTest {};

TEST_F(CommentTest, CancelAnswersTheVeryPointerPassedIn) {
  char* comment = new char[5];
  std::memcpy(comment, "alt\n", 5);
  // The first click outside the field ends the editing; the second presses.
  kuvo::host::Set_Event_Script_Text(Press_At(360, 430) + "type xyz\n" + Press_At(678, 684) +
                                    Press_At(678, 684));
  char* result = Edit_User_Comment(comment, "Anmerkungen");
  EXPECT_EQ(result, comment);
  EXPECT_STREQ(result, "alt\n");
  delete[] result;
}

TEST_F(CommentTest, ConfirmAnswersTheEditedCopy) {
  char* comment = new char[5];
  std::memcpy(comment, "alt\n", 5);
  kuvo::host::Set_Event_Script_Text(Press_At(360, 430) + "type \"Neu: \"\n" +
                                    Press_At(878, 684) + Press_At(878, 684));
  char* result = Edit_User_Comment(comment, "Anmerkungen");
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result, "Neu: alt\n");
  delete[] result;
}

// Enter in the text field begins a new line; once the editing ended (the
// click outside the field), Enter confirms the sheet as "bestätigen" does.
// The cancel press after it is left unread. (Before, Enter at the sheet was
// dropped and only the mouse confirmed.)
TEST_F(CommentTest, EnterInTheFieldIsANewLineAndAtTheSheetConfirms) {
  char* comment = new char[5];
  std::memcpy(comment, "alt\n", 5);
  kuvo::host::Set_Event_Script_Text(Press_At(360, 430) + "type \"Neu:\"\nkey Enter\n" + Press_At(878, 684) +
                                    "key Enter\n" + Press_At(678, 684));
  char* result = Edit_User_Comment(comment, "Anmerkungen");
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result, "Neu:\nalt\n");
  EXPECT_TRUE(kuvo::test::Key_Closed_It());
  EXPECT_TRUE(kuvo::host::Sheets_Without_Keys().empty());
  delete[] result;
}

TEST_F(CommentTest, HelpKeepsTheSheetOpen) {
  std::string text = "Text\n";
  kuvo::host::Set_Event_Script_Text(Press_At(778, 684) + "key Esc\n");
  EXPECT_FALSE(Edit_User_Comment(text, "Anmerkungen"));
  EXPECT_EQ(text, "Text\n");
  EXPECT_NE(Transcript().find("HELP USER_COMMENT"), std::string::npos) << Transcript();
}

}  // namespace
}  // namespace kuvo
