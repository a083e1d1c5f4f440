// Starting the annex editor, the warning text and the flag strip.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

using test::Messages;
using test::NadTest;
namespace fs = std::filesystem;

class NadEditorTest : public NadTest {
 protected:
  void SetUp() override {
    NadTest::SetUp();
    exec_ = root_ + "/EXEC";
    fs::create_directories(exec_);
  }
  std::string exec_;
};

TEST_F(NadEditorTest, MissingExecOrToolIsReported) {
  EXPECT_EQ(Start_NAD_Editor(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Installationsfehler");
  EXPECT_EQ(Messages()[0].lines, (std::vector<std::string>{"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"}));

  setenv("JZT_EXEC", exec_.c_str(), 1);
  EXPECT_EQ(Start_NAD_Editor(), 0);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].title, "Fehler");
  EXPECT_EQ(Messages()[1].lines,
            (std::vector<std::string>{"Das Programm Falbo (Editor der nationalen Anhänge) kann nicht gestartet werden:",
                                      exec_ + "/Falbo", "Die Datei ist nicht vorhanden.",
                                      "Bitte prüfen Sie die Installation."}));
}

// The tool gets the active name as one argument, blanks and quotes included,
// and the list is read again after it ended.
TEST_F(NadEditorTest, ToolGetsTheActiveNameAsOneArgument) {
  setenv("JZT_EXEC", exec_.c_str(), 1);
  const std::string out = root_ + "/args.txt";
  Write(exec_ + "/Falbo", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out + "'\n");
  chmod((exec_ + "/Falbo").c_str(), 0755);
  Write_User_Set(1, 5, "Set \"A\"; echo x");
  Set_Activ_NAD("Set \"A\"; echo x");
  ASSERT_STREQ(Get_Activ_NADName(), "Set \"A\"; echo x");

  EXPECT_EQ(Start_NAD_Editor(), 1);
  EXPECT_TRUE(Messages().empty());
  std::string args;
  ASSERT_TRUE(Read_Text_File(out, args));
  EXPECT_EQ(args, "1\nSet \"A\"; echo x\n");
}

TEST(NadWarning, LinesWithAndWithoutNames) {
  const std::vector<std::string> full = NAD_Missing_Warning_Lines("Bayern", "Deutschland");
  EXPECT_EQ(full, (std::vector<std::string>{
                      "Das mit dem Programm verknüpfte NAD", "Bayern", "kann nicht gefunden werden.",
                      "Um die Stabilität des Programms zu", "gewährleisten, wird auf das NAD",
                      "Deutschland", "umgeschaltet. Wenn Sie dies", "nicht wünschen, wählen Sie",
                      "bitte ein anderes NAD aus."}));
  // Without a requested name the first name line is left out; without the
  // name taken "Deutschland" is shown.
  const std::vector<std::string> bare = NAD_Missing_Warning_Lines(nullptr, nullptr);
  ASSERT_EQ(bare.size(), 8u);
  EXPECT_EQ(bare[1], "kann nicht gefunden werden.");
  EXPECT_EQ(bare[4], "Deutschland");
}

TEST(NadFlags, ColumnsOfTheFlagStrip) {
  EXPECT_EQ(NAD_Flag_Column_Left(19), 361);
  EXPECT_EQ(NAD_Flag_Column_Right(19), 379);
  EXPECT_EQ(NAD_Flag_Column_Left(18), 342);
  EXPECT_EQ(NAD_Flag_Column_Right(0), 18);
}


// A 24-bit BMP of the data folder: size and the pixel at (x, y), y counted
// from the top.
struct Bmp {
  int width = 0, height = 0;
  std::vector<unsigned char> bytes;
  explicit Bmp(const std::string& name) {
    std::FILE* f = std::fopen((std::string(KUVO_SOURCE_DIR) + "/data/" + name).c_str(), "rb");
    if (!f) return;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || I32(28) != 24) return;
    width = I32(18);
    height = I32(22);
  }
  int I32(std::size_t at) const {
    return static_cast<int>(static_cast<std::uint32_t>(bytes[at]) | bytes[at + 1] << 8 |
                            bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  }
  // RGB of the pixel, rows stored bottom-up, each padded to 4 bytes.
  std::uint32_t Pixel(int x, int y) const {
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t at = static_cast<std::size_t>(I32(10)) + row * (height - 1 - y) + 3 * x;
    return static_cast<std::uint32_t>(bytes[at + 2]) << 16 | bytes[at + 1] << 8 | bytes[at];
  }
};

TEST(NadFlags, StripHoldsTheFlagsAtTheRowsTheSheetCuts) {
  const Bmp flags("NAD/EuroFlags.bmp");
  // 26 pixels wide (the sheet cuts columns 0 to 25), 19 rows per set number,
  // set numbers up to 99.
  EXPECT_EQ(flags.width, 26);
  EXPECT_EQ(flags.height, 19 * 100);
  // 18 "Deutschland": black, red and gold bands from the top of its cut.
  EXPECT_EQ(flags.Pixel(12, 19 * 18 + 2), 0x000000u);
  EXPECT_EQ(flags.Pixel(12, 19 * 18 + 9), 0xDD0000u);
  EXPECT_EQ(flags.Pixel(12, 19 * 18 + 16), 0xFFCE00u);
  // 19 "EC-Standardparameter": the blue field of the European flag.
  EXPECT_EQ(flags.Pixel(1, 19 * 19 + 1), 0x003399u);
  EXPECT_EQ(flags.Pixel(12, 19 * 19 + 9), 0x003399u);
}

TEST(NadFlags, ButtonPicturesLieAtTheirNumbers) {
  // Four cells side by side; the picture number is the top row of a cell:
  // 577 (40 x 9) and 587 (12 x 9) in the 16 pixels of the head area, 598
  // (40 x 41) on the warning sheet. The cells do not overlap.
  const Bmp buttons("NAD/Buttons.bmp");
  EXPECT_GE(buttons.width, 4 * 40);
  EXPECT_GE(buttons.height, 598 + 41);
  // A button cell is drawn (not the page colour that surrounds the cells).
  const std::uint32_t paper = 0xFFFBF0u;
  for (int row : {577, 587, 598}) EXPECT_NE(buttons.Pixel(5, row + 4), paper) << row;
}

}  // namespace
}  // namespace kuvo
