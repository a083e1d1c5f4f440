/*
 * Exercises the printf-like paragraph writer, whose open block and style persist between calls.
 * The first Write_Doc_Text opens a #SHOWPARA block, later calls continue it, and End_Doc_Text
 * closes it with #END_OF_TEXT and a closing record. As this state also outlives a test, the
 * fixture resets it before and after. Closed output is read with cap.text(), a paragraph still
 * open with cap.piece().
 */
#include "common/qdl/qdl_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/qdl/qdl_test_util.h"

namespace kuvo {
namespace {

using test::Capture;

class DocText : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Doc_Text_Stream_For_Test(); }
  void TearDown() override { Reset_Doc_Text_Stream_For_Test(); }
};

TEST_F(DocText, ParagraphGolden) {
  test::Expect_Golden("common/qdl/paragraph.qdl", [](FILE* f) {
    EXPECT_EQ(Write_Doc_Text(f, "Erste Zeile\n"), 0);
    EXPECT_EQ(Write_Doc_Text(f, "Länge %d m\n", 12), 0);
    Set_Doc_Text_Style(3);
    // No line feed at the end: End_Doc_Text meets a line that is still open.
    EXPECT_EQ(Write_Doc_Text(f, "Hinweis: 50%% der Last"), 0);
    EXPECT_EQ(End_Doc_Text(f), 0);
  });
}

TEST_F(DocText, SameStyleAgainChangesNothingResetStartsNewParagraph) {
  Capture cap;
  Write_Doc_Text(cap.file(), "a\n");
  // Style 4 is the one in force after a reset, so "a" and "b" share a block.
  Set_Doc_Text_Style(4);  // already in force
  Write_Doc_Text(cap.file(), "b\n");
  Reset_Doc_Text_Format();  // same format, but a fresh paragraph
  Write_Doc_Text(cap.file(), "c\n");
  End_Doc_Text(cap.file());
  EXPECT_EQ(cap.text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n"
            "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n c\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(DocText, ThreeLinesWithEmptyMiddleAndOpenEnd) {
  Capture cap;
  // Every line starts with a blank, so the empty one is written as " ". The open "drei" takes up
  // the next text without a further leading blank, and End_Doc_Text supplies its line feed.
  Write_Doc_Text(cap.file(), "eins\n\ndrei");
  Write_Doc_Text(cap.file(), " weiter");  // continues the open line
  End_Doc_Text(cap.file());
  EXPECT_EQ(cap.text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n eins\n \n drei weiter\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(DocText, EndWithoutBlockAndNullFile) {
  Capture cap;
  EXPECT_EQ(End_Doc_Text(cap.file()), -1);
  EXPECT_EQ(cap.text(), "");
  EXPECT_EQ(Write_Doc_Text(nullptr, "x"), -1);
  // Still -1: the refused write to a null file must not leave a block open.
  EXPECT_EQ(End_Doc_Text(cap.file()), -1);
  EXPECT_EQ(cap.text(), "");
}

// The limit counts characters, not bytes: 998 x and one "ä" are 999 characters in 1000 bytes and
// pass.
TEST_F(DocText, TextOf1000CharactersIsRefused) {
  struct Case {
    std::string text;
    int answer;
  } cases[] = {
      {std::string(999, 'x'), 0},
      {std::string(998, 'x') + "ä", 0},  // 999 characters, 1000 bytes
      {std::string(1000, 'x'), -1},
      {std::string(2000, 'x'), -1},
  };
  for (const auto& c : cases) {
    // SetUp runs once per test, not per case, so each case needs its own reset.
    Reset_Doc_Text_Stream_For_Test();
    Capture cap;
    EXPECT_EQ(Write_Doc_Text(cap.file(), "%s", c.text.c_str()), c.answer);
    if (c.answer == 0) {
      // The paragraph is still open: a piece of its block.
      EXPECT_NE(cap.piece().find(" " + c.text), std::string::npos);
    } else {
      // A refused text leaves no trace, not even the head of a block.
      EXPECT_EQ(cap.text(), "");
    }
    End_Doc_Text(cap.file());
  }
}

TEST_F(DocText, FlagEndMarksTheClosingRecord) {
  Capture cap;
  Write_Doc_Text(cap.file(), "x\n");
  // Has to come before End_Doc_Text, which writes the closing record: its first field becomes
  // 0x2000 instead of 0x0.
  Flag_Doc_Text_End();
  End_Doc_Text(cap.file());
  EXPECT_EQ(cap.text(), "\n#SHOWPARA\n0x0\n4\n-1\n x\n#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(DocText, EmptyTextOpensTheBlockOnly) {
  Capture cap;
  // An empty text still opens the paragraph but adds no line, not even the " " of an empty line.
  EXPECT_EQ(Write_Doc_Text(cap.file(), "%s", ""), 0);
  EXPECT_EQ(cap.piece(), "\n#SHOWPARA\n0x0\n4\n-1\n");  // the paragraph still open
  End_Doc_Text(cap.file());
  EXPECT_EQ(cap.text(), "\n#SHOWPARA\n0x0\n4\n-1\n#END_OF_TEXT\n0x0\n-1\n");
}

}  // namespace
}  // namespace kuvo
