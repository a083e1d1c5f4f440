/*
 * Checks how a user comment is broken into lines of at most 600 pixels and written to a document.
 * The fixture resets the document text stream and swaps in a width function with round numbers, so
 * that break positions can be counted by hand. The last test stands outside the fixture and
 * measures with the host's font instead.
 */
#include "common/qdl/qdl_comment.h"

#include "common/widgets/progress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/qdl/qdl_test_util.h"
#include "common/qdl/qdl_text.h"
#include "common/textwidth.h"

namespace kuvo {
namespace {

// 10 pixels per character: a line holds at most 60 characters.
int Ten_Per_Character(const char* text) {
  int n = 0;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so "ü" with its two bytes counts once and
  // measures 10 pixels.
  for (const char* p = text; *p; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
  return 10 * n;
}

class UserComment : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Doc_Text_Stream_For_Test();
    Set_Comment_Text_Width(Ten_Per_Character);
  }
  // The width function outlives the test; null puts the host's font back.
  void TearDown() override { Set_Comment_Text_Width(nullptr); }
};

TEST_F(UserComment, WrappedCommentGolden) {
  // The 70 letters at the end measure 700 pixels and hold no blank, so the break has to fall
  // inside the word.
  const std::string comment =
      "Die Wandscheiben W3 und W7 wurden nach Rücksprache mit dem Prüfingenieur als "
      "nicht tragend angesetzt.\n\n" +
      std::string(70, 'A');
  test::Expect_Golden("common/qdl/user_comment.qdl",
                      [&](FILE* f) { Print_User_Comment(f, comment.c_str()); });
}

TEST_F(UserComment, LineBreaks) {
  struct Case {
    std::string comment;
    std::vector<std::string> lines;
  } cases[] = {
      {"kurz", {"kurz"}},
      {"a\n\nb\n", {"a", "", "b"}},          // the ending line feed adds no line
      {std::string(60, 'x'), {std::string(60, 'x')}},  // exactly 600 pixels fit
      {std::string(61, 'x'), {std::string(60, 'x'), "x"}},
      {std::string(50, 'a') + " " + std::string(20, 'b'),
       {std::string(50, 'a') + " ", std::string(20, 'b')}},  // after the last blank
  };
  // In the last case the 60th character lies within the b's, so the break moves back to the blank,
  // which stays at the end of the first line.
  for (const auto& c : cases) {
    EXPECT_EQ(Break_User_Comment(c.comment.c_str(), 600), c.lines) << c.comment;
  }
}

TEST_F(UserComment, EmptyCommentsPrintNothing) {
  // The cast gives all list elements the type const char*; a bare nullptr would make the deduction
  // fail.
  for (const char* c : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
    test::Capture cap;
    Print_User_Comment(cap.file(), c);
    EXPECT_EQ(cap.text(), "") << (c ? c : "null");
  }
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

TEST(UserCommentHostFont, LinesFitIn600PixelsOfTheDocumentFont) {
  Set_Comment_Text_Width(nullptr);  // the host's raster font 0x1000
  const std::string words =
      "Die Aussteifung des Geschosses erfolgt über die Wandscheiben in beiden Richtungen, "
      "die Decke wirkt als starre Scheibe und verteilt die Lasten nach den Steifigkeiten.";
  const auto lines = Break_User_Comment(words.c_str(), 600);
  // With a single line the comparisons below would pass without any break having been made.
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(Get_Font_Text_Width(l.c_str(), 0x1000), 600) << l;
    joined += l;
  }
  // Plain joining restores the text because the blank at a break is kept in its line.
  EXPECT_EQ(joined, words);  // nothing lost, nothing added
}

}  // namespace
}  // namespace kuvo
