#include "host/velkgrft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "capture.h"
#include "document_check.h"
#include "host/numformat.h"

namespace {

using kuvo::test::Capture;

TEST(FormatNumber, FixedWidthCells) {
  struct Case {
    double value;
    int style, width, mode, decimals;
    const char* expected;
  } cases[] = {
      {12.5, 0, 7, 0, 2, "  12.50"},
      {-3.25, 0, 7, 0, 2, "  -3.25"},
      {2.675, 0, 6, 0, 2, "  2.68"},   // half away from zero on the decimal value
      {1.005, 0, 6, 0, 2, "  1.01"},
      {0.005, 0, 5, 0, 2, " 0.01"},
      {0.0049, 0, 5, 0, 2, " 0.00"},
      {-0.004, 0, 6, 0, 2, "  0.00"},  // no "-0.00"
      {-0.5, 16, 4, 0, 0, "  -1"},
      {0.5, 16, 4, 0, 2, "   1"},      // style 16: integer, decimals ignored
      {100, 16, 4, 0, 0, " 100"},
      {9.999, 0, 5, 0, 2, "10.00"},     // carry into a new digit
      {1e-20, 0, 6, 0, 3, " 0.000"},
      {40.04, 0, 6, 0, 1, "  40.0"},
      {3.5, 0, 6, 1, 1, "3.5   "},      // mode 1: left-aligned
      {3.5, 0, 6, 2, 2, "3.50"},        // mode 2: the text alone
      {1.25, 0, 5, 2, 2, "1.25"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumber_(c.value, c.style, c.width, c.mode, c.decimals), c.expected)
        << c.value << " w=" << c.width << " d=" << c.decimals;
  }
}

TEST(FormatNumber, TooWideGivesUpDecimalsThenExponentThenStars) {
  struct Case {
    double value;
    int style, width, decimals;
    const char* expected;
  } cases[] = {
      {12345.678, 0, 7, 2, "12345.7"},
      {12345.678, 0, 5, 2, "12346"},
      {123456789, 16, 6, 0, "1.23E8"},
      {-0.000001, 0, 3, 0, "  0"},  // rounds to zero: shown without sign
      {-1e9, 16, 3, 0, "***"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumber_(c.value, c.style, c.width, 0, c.decimals), c.expected)
        << c.value;
  }
  EXPECT_EQ(formatNumber_(std::nan(""), 0, 4, 0, 1), "****");
  EXPECT_EQ(formatNumber_(std::numeric_limits<double>::infinity(), 0, 4, 0, 1), "****");
}

// A number that is not printed (not finite, or 1e15 and above, which no
// fixed-point cell of the document holds) says so in a cell that is wide
// enough, stars fill a narrower one, and each is noted. Before, a value of
// 1e300 in a table widened its column to 301 characters.
TEST(FormatNumber, NumberThatIsNotPrintedIsNamedAndNoted) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int width, mode;
    const char* expected;
  } cases[] = {
      {std::nan(""), 10, 0, "  ungültig"}, {-inf, 8, 0, "ungültig"},  {inf, 10, 1, "ungültig  "},
      {inf, 6, 0, "******"},              {1e300, 10, 0, "  ungültig"}, {-1e15, 7, 0, "*******"},
      {999999999999999.0, 15, 0, "999999999999999"},
  };
  for (const auto& c : cases) {
    const long before = Not_Printable_Count();
    EXPECT_EQ(formatNumber_(c.value, 16, c.width, c.mode, 0), c.expected) << c.value << " w=" << c.width;
    EXPECT_EQ(Not_Printable_Count() - before, std::string(c.expected).find_first_of("*ü") != std::string::npos ? 1 : 0)
        << c.value;
  }
  EXPECT_TRUE(Printable_Number(-999999999999999.0));
  EXPECT_FALSE(Printable_Number(1e15));
  EXPECT_TRUE(Printable_Number(1e300, false));
  EXPECT_FALSE(Printable_Number(std::nan(""), false));
}

TEST(MtStringLength, CountsVisibleCharactersOnly) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"Länge", 5},                 // one character, two bytes
      {"cm╬/2╬r", 3},
      {"╬b12.5╬r", 4},
      {"╬{╬L} x", 2},               // inline object counts nothing
      {" ╬{╬L 0 -1 -1 1.000000 1.000000 }", 1},
      {"abc╬", 3},                  // a lone sign at the end
      {"╬@1.2. Windlasten", 15},  // "1.2." 4, blank, 10 letters
  };
  for (const auto& c : cases) EXPECT_EQ(MT_String_Length_(c.text), c.expected) << c.text;
  EXPECT_EQ(MT_String_Length_(nullptr), 0);
}

TEST(DocumentLibrary, RecordsInBlockStyle) {
  Capture cap;
  FILE* f = cap.file();
  QDL_reserveSpaceCM_(f, 6.0f);
  QDL_setYPositionCM_(f, 1, -0.4f);
  QDL_storeYPosition_(f, 1);
  QDL_restoreYPosition_(f, 4);
  QDL_pushMargins_(f, 1);
  QDL_setMarginsCM_(f, 1, 1.4f, 0.0f);
  QDL_popMargins_(f);
  QDL_setFlags_(f, 0x280);
  QDL_setLayout_(f, 0x1012);
  QDL_setBookmark_(f, 16, "╬@2. Windlasten");
  QDL_setBookmark_(f, 17, nullptr);
  QDL_setBookmarkInt_(f, 18, 1);
  QDL_setPageHeaderString_(f, "Zeile 1\nZeile 2");
  EXPECT_EQ(cap.text(),
            "#RESERVESPACE\n6.0000\n"
            "#MOVEYPOS\n1 -0.4000\n"
            "#STOREYPOS\n1\n"
            "#RESTOREYPOS\n4\n"
            "#PUSHMARGINS\n1\n"
            "#SETMARGINSCM\n1 1.4000 0.0000\n"
            "#POPMARGINS\n0\n"
            "#SETFLAGS\n 640\n\n"
            "#SETLAYOUT\n4114\n"
            "#BOOKMARK\n16 1\n ╬@2. Windlasten\n"
            "#BOOKMARK\n17 0\n"
            "#BOOKMARKINT\n18 1\n"
            "#PAGEHEADER\n Zeile 1 Zeile 2\n");  // a text stays on its line
}

// A length of a layout record that is not a number is the word, noted.
TEST(DocumentLibrary, LengthThatIsNotANumberIsNamed) {
  Capture cap;
  const long before = Not_Printable_Count();
  QDL_reserveSpaceCM_(cap.file(), std::numeric_limits<float>::quiet_NaN());
  QDL_setYPositionCM_(cap.file(), 1, -std::numeric_limits<float>::infinity());
  // A length that is no number is written as a word the print tool refuses:
  // the program names the document's unprintable numbers after writing it,
  // and the print tool marks the blocks damaged rather than placing them.
  const std::string written = cap.piece();
  EXPECT_EQ(written, "#RESERVESPACE\nungültig\n#MOVEYPOS\n1 ungültig\n");
  EXPECT_EQ(Not_Printable_Count() - before, 2);
  EXPECT_EQ(kuvo::test::Document_Damage(written).size(), 2u);
}

TEST(DocumentLibrary, NullFileWritesNothingAndDoesNotCrash) {
  QDL_reserveSpaceCM_(nullptr, 6.0f);
  QDL_setBookmark_(nullptr, 16, "x");
  QDL_setPageHeaderString_(nullptr, nullptr);
  SUCCEED();
}

}  // namespace

// A screen field shows a number that is zero at its precision without a
// minus, as the document does; a digit shown keeps the sign.
TEST(FieldNumberText, ZeroAtThePrintedPrecisionHasNoMinus) {
  struct Case {
    const char* format;
    double value;
    const char* shown;
  } cases[] = {
      {"%.2f", -0.001, "0.00"},       {"%6.2f", -0.001, "  0.00"},  {"%-6.2f", -0.001, "0.00  "},
      {"%.2f", -0.005001, "-0.01"},   {"%.1f", -0.0, "0.0"},        {"%g", -0.0, "0"},
      {"%g", -1e-9, "-1e-09"},        {"%.2e", -0.0, "0.00e+00"},   {"%5.2f", -12.5, "-12.50"},
      {"%.0f", -0.4, "0"},            {"%.0f", -0.6, "-1"},         {nullptr, -2.5, "-2.5"},
      {"", 0.25, "0.25"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Field_Number_Text(c.format, c.value), c.shown) << (c.format ? c.format : "null") << " " << c.value;
  // A screen field never shows "nan", "inf" or 301 digits.
  EXPECT_EQ(Field_Number_Text("%.2f", std::nan("")), "ungültig");
  EXPECT_EQ(Field_Number_Text("%g", -std::numeric_limits<double>::infinity()), "ungültig");
  EXPECT_EQ(Field_Number_Text("%.2f", 1e300), "ungültig");
  EXPECT_EQ(Field_Number_Text("%g", 1e300), "1e+300");
}
