#include "document/doc_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kuvo::doc {
namespace {

std::string Read_All(FILE* f) {
  std::string s;
  std::rewind(f);
  char buf[256];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  return s;
}

// A table written through the columns gives the block a hand-written
// printf would: "%5d %10.2f" rows (the fixed blank belongs to the format, so
// a number that fills the field still keeps it), headings above their cells (the text
// line's leading blank takes the first place), units, rules, end keyword.
TEST(DocTable, WritesBlockHeadingsAndRows) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{5, Align::Right, "%d", "Wand", "-"}, {11, Align::Right, " %.2f", "H", "kN"}});
  EXPECT_EQ(t.Begin({1, 0, 1}, {"Titel", "Anmerkung"}), 0);
  EXPECT_EQ(t.Layout(1, 1, 1), 0);
  EXPECT_EQ(t.Rules("5.0"), 0);
  EXPECT_EQ(t.Headings(), 0);
  EXPECT_EQ(t.Row({12, 3.456}), 0);
  EXPECT_EQ(t.Row({7, -1234567.0}), 0);  // wider than its column: kept whole
  EXPECT_EQ(t.End(), 0);
  const std::string expected =
      "#SHOWTABLE\n 1 0 1\n Titel\n Anmerkung\n 1 1 -1 -1 1\n 5.0\n"
      " Wand          H\n"
      "    -         kN\n"
      "   12       3.46\n"
      "    7 -1234567.00\n"
      "#END_OF_TEXT\n";
  EXPECT_EQ(Read_All(f), expected);
  std::fclose(f);
}

// Placement rules, case by case: rows count bytes (printf), heading lines
// count characters and keep the later cells at their places when a heading
// is wider than its column.
TEST(DocTable, CellPlacement) {
  const std::vector<Column> cols = {{4, Align::Right, "%d", "", ""}, {6, Align::Right, "%s", "", ""},
                                    {5, Align::Left, "%s", "", ""}};
  struct Case {
    std::vector<std::string> texts;
    bool heading;
    std::string expected;
  };
  const Case cases[] = {
      {{"1", "ab", "c"}, false, "   1    abc    "},
      {{"1", "ä", "c"}, false, "   1    äc    "},     // "ä" is two bytes: one blank less
      {{"1", "ä", "c"}, true, "   1     äc    "},     // characters: as it shows
      {{"Stütze", "V", "x"}, true, "Stütze   Vx    "},  // "V" still ends at place 10
      {{"123456", "V", "x"}, false, "123456     Vx    "},  // rows: printf pushes on
  };
  for (const auto& c : cases) {
    const std::string got = c.heading ? Heading_Cells_Line(cols, c.texts) : Cells_Line(cols, c.texts, true);
    EXPECT_EQ(got, c.expected) << c.texts[0] << "/" << c.texts[1];
  }
}

TEST(DocTable, NullFileFails) {
  Table t(nullptr, {{5, Align::Right, "%d", "Nr", ""}});
  EXPECT_EQ(t.Begin({0, 0, 0}, {}), -1);
  EXPECT_EQ(t.Row({1}), -1);
  EXPECT_EQ(t.End(), -1);
}


// The bare forms: counts and layout without their leading blank, and the
// layout of a block of free text lines (no rules count).
TEST(DocTable, BareCountsAndTextLayout) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {});
  EXPECT_EQ(t.Begin({1, 1, 0}, {"Titel"}, false), 0);
  EXPECT_EQ(t.Empty_Line(), 0);
  EXPECT_EQ(t.Text_Layout(false), 0);
  EXPECT_EQ(t.Row_Line("  Zeile"), 0);
  EXPECT_EQ(t.End(), 0);
  EXPECT_EQ(t.Begin({0, 0, 0}, {}, true), 0);
  EXPECT_EQ(t.Text_Layout(), 0);
  EXPECT_EQ(t.End(), 0);
  EXPECT_EQ(Read_All(f),
            "#SHOWTABLE\n1 1 0\n Titel\n\n0 0 -1 -1\n  Zeile\n#END_OF_TEXT\n"
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n");
  std::fclose(f);
}


// A head stated as data: counts from the notes, an empty line written bare,
// the layout counting the rules of the positions and the lines above the
// unit line (or the count the head states), then the heading lines.
TEST(DocTable, HeadAsData) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {});
  EXPECT_EQ(t.Write_Head({"Titel", {"Note 1", "Note 2"}, "5.5 18.4 18.6", {"  Nr.    a", "   -     m"}}), 0);
  EXPECT_EQ(t.Write_Head({"Zweite", {}, "12.4", {"  Gruppe", "  Nr.", "   -"}, false, 3}), 0);
  EXPECT_EQ(Read_All(f),
            "#SHOWTABLE\n 1 1 2\n Titel\n\n Note 1\n Note 2\n1 1 -1 -1 3\n5.5 18.4 18.6\n   Nr.    a\n    -     m\n"
            "#SHOWTABLE\n1 1 0\n Zweite\n\n3 1 -1 -1 1\n12.4\n   Gruppe\n   Nr.\n    -\n");
  std::fclose(f);
}

}  // namespace
}  // namespace kuvo::doc
