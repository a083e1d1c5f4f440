// A typo in the middle of a name corrected through the program, as a user
// does it: tab 4, the load case "1: Eigengewicht", a click into its field
// "Bezeichnung:", the name "Eigenlast" typed, Home, Right twice, "X",
// Delete, Enter; the project saved at "Ende" holds "EiXenlast". The
// screenshot taken while the field is open shows the caret, one blue
// column, after the third character. Before, Home, Right and Delete did
// nothing: the name saved was "EigenlastX".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"
#include "tests/png_picture.h"

namespace {

class Line_Editor_Run : public kuvo_test::Page_Input_Test {};

TEST_F(Line_Editor_Run, ATypoInTheMiddleOfALoadCaseNameIsCorrected) {
  const kuvo_test::Page_Run run = Run_Example(
      "tab 4\nclick \"Laststruktur\"\nclick \"1: Eigengewicht\"\n" + kuvo_test::Click_At(693, 218) +
      "type \"Eigenlast\"\nkey Home\nkey Right\nkey Right\ntype \"X\"\nkey Del\nscreenshot caret.png\nkey Enter\n");
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_NE(run.project.find("\xAE" "EiXenlast "), std::string::npos);
  EXPECT_EQ(run.project.find("Eigenlast"), std::string::npos);
  EXPECT_EQ(run.project.find("\xAE" "Eigengewicht "), std::string::npos);

  // The caret: the columns of the field's row that hold its blue.
  const kuvo_test::Png_Picture shot = kuvo_test::Read_Png(run.root + "/work/caret.png");
  ASSERT_GT(shot.w, 0);
  std::vector<int> blue;
  for (int x = 600; x < 1000; ++x)
    for (int y = 200; y < 240; ++y)
      if (shot.At(x, y) == 0x0000FF) {
        blue.push_back(x);
        break;
      }
  ASSERT_EQ(blue.size(), 1u);
  // The rows of the caret are the rows of the text. Three characters of
  // 7 pixels stand before it: the text's first ink is in the column after
  // the one 21 pixels to its left (the box's frame 4 pixels further left).
  int top = 0, bottom = 0;
  for (int y = 200; y < 240; ++y)
    if (shot.At(blue[0], y) == 0x0000FF) {
      if (top == 0) top = y;
      bottom = y;
    }
  int first_ink = -1;
  for (int x = blue[0] - 24; x < blue[0] && first_ink < 0; ++x)
    for (int y = top; y <= bottom; ++y)
      if (shot.At(x, y) == 0x000000) {
        first_ink = x;
        break;
      }
  EXPECT_EQ(first_ink, blue[0] - 21 + 1);
}

}  // namespace
