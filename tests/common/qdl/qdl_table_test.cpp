#include "common/qdl/qdl_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/qdl/qdl_test_util.h"
#include "common/qdl/qdl_text.h"

namespace kuvo {
namespace {

using test::Capture;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The row lines of a table block: the lines up to "#END_OF_TEXT" after
// skipping `skip` lines that follow "#SHOWTABLE" (counts, layout line, rule
// line when there are two or more columns, head lines).
std::vector<std::string> Row_Lines(const std::string& text, int skip) {
  const auto lines = Lines(text);
  std::vector<std::string> rows;
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != "#SHOWTABLE") ++i;
  i += 1 + std::size_t(skip);
  for (; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) rows.push_back(lines[i]);
  return rows;
}

class QdlTabelleTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Doc_Text_Stream_For_Test(); }
};

TEST_F(QdlTabelleTest, MarksCodedValuesAndSumsGolden) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(4, cols);
  static const char names[3][6] = {"W1", "W2", "Wand3"};
  static const double h[3] = {12.5, -3.25, kQdl_Dashes};
  static const double v[3] = {1.0, kQdl_Not_Given, 40.04};
  cols[1].heading = "Wand";
  cols[1].unit = "TXT";
  cols[1].width = 6;
  cols[1].decimals = 6;
  cols[1].values = names;
  cols[2].heading = "H";
  cols[2].unit = "kN";
  cols[2].width = 7;
  cols[2].decimals = 2;
  cols[2].values = h;
  cols[2].bold_mark = 2;
  cols[2].sum = 1;
  cols[3].heading = "+V";
  cols[3].unit = "kN/m";
  cols[3].width = 6;
  cols[3].decimals = 1;
  cols[3].values = v;
  cols[3].underline_mark = 1;
  const int counts[3] = {1, 0, 0};
  const std::string titles[1] = {"Wandlasten"};
  test::Expect_Golden("common/qdl/table_marks_sums.qdl", [&](FILE* f) {
    QdlTabelle(f, 4, 3, cols.data(), nullptr, nullptr, 0, 0, counts, titles, 0, nullptr);
  });
}

TEST_F(QdlTabelleTest, HundredRowsSetTheHostFlagsFirst) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(1, cols);  // the initial descriptor: "Nr", running numbers
  test::Expect_Golden("common/qdl/table_100_rows.qdl", [&](FILE* f) {
    QdlTabelle(f, 1, 100, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  });
  Capture cap;
  QdlTabelle(cap.file(), 1, 99, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(cap.text().find("#SETFLAGS"), std::string::npos);
}

TEST_F(QdlTabelleTest, WidthsFromHeadingsAndUnits) {
  // Width 4, short unit, heading measuring 7: 7 wide as first column, else 8.
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(3, cols);
  static const double a[1] = {1.0};
  for (int c = 0; c < 2; ++c) {
    cols[c].heading = "Breite7";
    cols[c].unit = "kN";
    cols[c].values = a;
  }
  Capture cap;
  QdlTabelle(cap.file(), 3, 1, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  const auto lines = Lines(cap.text());
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[4], " 1 1 -1 -1 2");
  EXPECT_EQ(lines[5], " 8.000000 17.000000");  // (7 + 1), then + (8 + 1)

  // A superscript unit measures less: "cm╬/2╬r" is 3 characters, less
  // floor(0.2 * 1) = 0; "m╬/12345╬r" is 6 less floor(0.2 * 5) = 1.
  EXPECT_EQ(Doc_Text_Width("cm╬/2╬r"), 3);
  EXPECT_EQ(Doc_Text_Width("m╬/12345╬r"), 5);
}

TEST_F(QdlTabelleTest, HeadingAlignment) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(3, cols);
  static const double a[1] = {1.0};
  cols[0].heading = "-Li";  // starts one after the left edge
  cols[0].unit = "m";
  cols[0].width = 6;
  cols[0].values = a;
  cols[1].heading = "+Re";  // ends flush with the right edge
  cols[1].unit = "m";
  cols[1].width = 6;
  cols[1].values = a;
  cols[2].heading = "Mi";   // centred, but ends no further left than w - 2
  cols[2].unit = "m";
  cols[2].width = 8;
  cols[2].decimals = 2;
  cols[2].values = a;
  Capture cap;
  QdlTabelle(cap.file(), 3, 1, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  const auto lines = Lines(cap.text());
  // col 0: pos 0, w 6 -> "Li" at 1; col 1: pos 7, w 6 -> "Re" ends at 14, starts 12;
  // col 2: pos 14, w 8, centred start 14 + 3 = 17, ends 19 < 14 + 8 - 2 = 20 -> start 18.
  EXPECT_EQ(lines[6], "  ╬rLi    " + std::string("     ╬rRe") + "    ╬rMi   ");
}

TEST_F(QdlTabelleTest, GroupLineCentredOverItsColumns) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(3, cols);
  static const double a[1] = {1.0};
  cols[1].group = "Lasten";
  cols[2].group = "=";  // continues the group
  for (int c = 1; c < 3; ++c) {
    cols[c].heading = c == 1 ? "H" : "V";
    cols[c].unit = "kN";
    cols[c].width = 6;
    cols[c].values = a;
  }
  Capture cap;
  QdlTabelle(cap.file(), 3, 1, cols.data(), nullptr, nullptr, 0, 4, nullptr, nullptr, 0, nullptr);
  const auto lines = Lines(cap.text());
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], " 2 1 -1 -1 2");
  // The group spans columns 1 and 2: from 5, 14 characters; "Lasten" (6)
  // starts at 5 + round((13 - 6) / 2) = 9 and is padded to 19.
  EXPECT_EQ(lines[4], " " + std::string(9, ' ') + "╬rLasten" + std::string(4, ' '));
}

TEST_F(QdlTabelleTest, MarkCodes) {
  static const double v[4] = {-5.0, 3.0, 5.0, kQdl_Dashes};
  struct Case {
    int code;
    std::vector<int> bold_rows;
  } cases[] = {
      {2, {0}},      // largest absolute: -5 and 5 tie, the first wins
      {1, {2}},      // largest
      {-1, {0}},     // smallest
      {-2, {1}},     // smallest absolute
      {3, {0, 1}},   // smallest and largest absolute
      {7, {2}},      // any other code acts as 1
      {0, {}},
  };
  for (const auto& c : cases) {
    std::vector<QdlTabelle_Spalte> cols;
    Init_QdlTabelle_Spalten(2, cols);
    cols[1].heading = "N";
    cols[1].unit = "kN";
    cols[1].width = 6;
    cols[1].decimals = 1;
    cols[1].values = v;
    cols[1].bold_mark = c.code;
    Capture cap;
    QdlTabelle(cap.file(), 2, 4, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    const auto rows = Row_Lines(cap.text(), 5);
    ASSERT_EQ(rows.size(), 4u) << cap.text();
    for (int r = 0; r < 4; ++r) {
      const bool bold = rows[r].find("╬b") != std::string::npos;
      const bool expected =
          std::find(c.bold_rows.begin(), c.bold_rows.end(), r) != c.bold_rows.end();
      EXPECT_EQ(bold, expected) << "code " << c.code << " row " << r << ": " << rows[r];
    }
  }
}

TEST_F(QdlTabelleTest, CodedValuesShowTheirTexts) {
  static const double v[7] = {kQdl_Minus_Infinity, kQdl_Infinity, kQdl_Not_Given, kQdl_Auto,
                              kQdl_Dashes,         kQdl_Blank,    0.0};
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(2, cols);
  cols[1].heading = "A";
  cols[1].unit = "cm╬/2╬r";  // a stored 0 shows "-" in the middle
  cols[1].width = 6;
  cols[1].decimals = 2;
  cols[1].values = v;
  cols[1].underline_mark = 1;  // the largest is +1e100 (row 2): coded, never underlined
  cols[1].bold_mark = -2;      // smallest absolute value: the 0 of row 7
  Capture cap;
  QdlTabelle(cap.file(), 2, 7, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
             nullptr);
  const auto rows = Row_Lines(cap.text(), 5);
  ASSERT_EQ(rows.size(), 7u) << cap.text();
  const char* expected[7] = {
      "    1   -ý  ", "    2    ý  ", "    3  n.e. ", "    4   auto",
      "    5    ---", "    6       ",
      "    7 ╬b   -  ╬r",
  };
  for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[r], expected[r]) << r;
}

// A value wider than its column's width field is printed in fixed point
// like the other values of its column: the column widens to the value's
// integer digits (and to its sum) instead of setting it as "-1.24E6". Column
// "F" width 7, no decimals: -1240000 takes 8 characters, so every cell of
// the column is 8 wide; column "s" width 6 with 2 decimals: 1234567.25
// takes 7 characters without its decimals and keeps as many decimals as fit
// (none), 1.00 shows "1.00", the sum 1234568.25 "1234568".
TEST_F(QdlTabelleTest, WideValuesStayFixedPointAndWidenTheirColumn) {
  static const double F[2] = {-30615.0, -1240000.0};
  static const double s[2] = {1234567.25, 1.0};
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(3, cols);
  cols[1].heading = "F";
  cols[1].unit = "N";
  cols[1].width = 7;
  cols[1].values = F;
  cols[2].heading = "s";
  cols[2].unit = "mm";
  cols[2].width = 6;
  cols[2].decimals = 2;
  cols[2].values = s;
  cols[2].sum = 1;
  Capture cap;
  QdlTabelle(cap.file(), 3, 2, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  const auto lines = Lines(cap.text());
  ASSERT_GE(lines.size(), 6u) << cap.text();
  // Rules after "Nr" (4 + 1) and after "F" (5 + 9 + 1): the widest value
  // "-1240000" (8) and a blank beside the separating one, as a heading
  // has. The column s holds its widest value with both decimals
  // "1234567.25" (10), and a blank: 11 (it showed "1234567", a decimal
  // given up, filling its column up to the rule before it).
  EXPECT_EQ(lines[5], " 5.000000 15.000000") << cap.text();
  const auto rows = Row_Lines(cap.text(), 5);
  ASSERT_EQ(rows.size(), 3u) << cap.text();
  EXPECT_EQ(rows[0], "    1    -30615  1234567.25") << cap.text();
  EXPECT_EQ(rows[1], "    2  -1240000        1.00") << cap.text();
  EXPECT_EQ(rows[2].rfind("  ▓", 0), 0u) << cap.text();
  EXPECT_NE(rows[2].find(" 1234568.25 "), std::string::npos) << cap.text();
  for (const std::string& r : rows) EXPECT_EQ(r.find('E'), std::string::npos) << r;
}

TEST_F(QdlTabelleTest, NoUnitLineAndOneColumnWithoutPositions) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(2, cols);
  static const double a[2] = {1.0, 2.0};
  cols[1].heading = "x";
  cols[1].unit = "m";
  cols[1].values = a;
  Capture cap;
  QdlTabelle(cap.file(), 2, 2, cols.data(), nullptr, nullptr, 0, 1, nullptr, nullptr, 0, nullptr);
  const auto lines = Lines(cap.text());
  EXPECT_EQ(lines[4], " 1 0 -1 -1 1");
  EXPECT_EQ(lines[5], " 5.000000");
  EXPECT_EQ(lines[7], "    1    1");  // directly after the heading line
  Capture one;
  QdlTabelle(one.file(), 1, 2, cols.data(), nullptr, nullptr, 0, 4, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(one.text(), "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n  ╬rNr  \n      \n    1\n    2\n#END_OF_TEXT\n");
}

TEST_F(QdlTabelleTest, TextCellsWrittenUnchanged) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(1, cols);
  static const char t[2][8] = {"50% fc", "%s%d"};
  cols[0].heading = "T";
  cols[0].unit = "TXT";
  cols[0].width = 8;
  cols[0].values = t;
  Capture cap;
  QdlTabelle(cap.file(), 1, 2, cols.data(), nullptr, nullptr, 0, 4, nullptr, nullptr, 0, nullptr);
  const auto rows = Row_Lines(cap.text(), 4);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "  50% fc ");
  EXPECT_EQ(rows[1], "  %s%d   ");
}

TEST_F(QdlTabelleTest, NullFileOrNoRowsWritesNothing) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(1, cols);
  Capture cap;
  QdlTabelle(nullptr, 1, 3, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  QdlTabelle(cap.file(), 1, 0, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  QdlTabelle(cap.file(), 0, 3, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(cap.text(), "");
}

TEST(QdlTabelleDeathTest, TooFewColumnsEndsWithNonZeroExitCode) {
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(2, cols);
  cols.resize(3);
  Capture cap;
  EXPECT_EXIT(QdlTabelle(cap.file(), 3, 1, cols.data(), nullptr, nullptr, 0, 0, nullptr, nullptr,
                         0, nullptr),
              ::testing::ExitedWithCode(1),
              "Fehler in Funktion 'QdlTabelle': zu wenig Spalten alloziert! -> Programmabbruch");
}

TEST(QdlTabelleTitel, SuperscriptReplacement) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Lasten in kN/m²", "Lasten in kN/m╬/2╬r"},
      {"╬bFläche in m²", "╬bFläche in m╬/2╬r╬b"},          // bold re-opened
      {"╬bA╬r in m²", "╬bA╬r in m╬/2╬r"},                    // closed before: nothing
      {"╬H╬_m² und m·", "╬H╬_m╬/2╬r╬_ und m╬/3╬r╬_"},     // "╬_" re-opened each time
      {"50% von m", "50% von m"},
  };
  for (const auto& c : cases) EXPECT_EQ(Replace_Doc_Char(c.in), c.out) << c.in;
}

TEST(QdlTabelleTitel, WrittenAsParagraphOfStyle7) {
  Reset_Doc_Text_Stream_For_Test();
  Capture cap;
  Print_QdlTabelle_Titel(cap.file(), "Lasten %s", "in kN/m²");
  Print_QdlTabelle_Titel(cap.file(), "%s", "100%\n");
  EXPECT_EQ(cap.text(),
            "\n#SHOWPARA\n0x0\n7\n-1\n Lasten in kN/m╬/2╬r\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x0\n7\n-1\n 100%\n#END_OF_TEXT\n0x0\n-1\n");
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Values taken from an array of records through the stride.
struct Wand_Zeile {
  char name[8];
  double H_kN;
  double V_kN;
};

TEST(QdlTabelleStride, ValuesFromRecords) {
  static const Wand_Zeile rows[2] = {{"W1", 1.5, -2.0}, {"W22", 10.25, 3.0}};
  std::vector<QdlTabelle_Spalte> cols;
  Init_QdlTabelle_Spalten(3, cols);
  cols[0].heading = "Wand";
  cols[0].unit = "TXT";
  cols[0].width = 8;
  cols[0].values = rows[0].name;
  cols[0].stride = sizeof(Wand_Zeile);
  cols[1].heading = "H";
  cols[1].unit = "kN";
  cols[1].width = 6;
  cols[1].decimals = 2;
  cols[1].values = &rows[0].H_kN;
  cols[1].stride = sizeof(Wand_Zeile);
  cols[2].heading = "V";
  cols[2].unit = "kN";
  cols[2].width = 5;
  cols[2].decimals = 1;
  cols[2].factor = 2.0;  // shown doubled
  cols[2].values = &rows[0].V_kN;
  cols[2].stride = sizeof(Wand_Zeile);
  test::Capture cap;
  QdlTabelle(cap.file(), 3, 2, cols.data(), nullptr, nullptr, 0, 4, nullptr, nullptr, 0, nullptr);
  const std::string text = cap.text();
  EXPECT_NE(text.find("\n  W1" + std::string(8, ' ') + "1.50  -4.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  W22" + std::string(6, ' ') + "10.25   6.0\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace kuvo
