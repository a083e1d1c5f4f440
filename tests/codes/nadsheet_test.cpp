// Starting the annex editor, the warning text and the flag strip.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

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
  EXPECT_EQ(Messages()[1].title, "Installationsproblem");
  EXPECT_EQ(Messages()[1].lines,
            (std::vector<std::string>{"Das JZT-Werkzeug", "- Falbo -", "ist nicht installiert!"}));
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

}  // namespace
}  // namespace kuvo
