#include "document/doc_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "tests/capture.h"
#include "tests/document_check.h"
#include "tools/tamrel/qdl_reader.h"
#include "host/numformat.h"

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
// A number wider than its field gives up decimals (then takes the exponent
// form) as the cells of formatNumber_ do, so that no row is pushed.
TEST(DocTable, WritesBlockHeadingsAndRows) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{5, Align::Right, "%d", "Wand", "-"}, {11, Align::Right, " %.2f", "H", "kN"}});
  EXPECT_EQ(t.Begin({1, 0, 1}, {"Titel", "Anmerkung"}), 0);
  EXPECT_EQ(t.Layout(1, 1, 1), 0);
  EXPECT_EQ(t.Rules("5.0"), 0);
  EXPECT_EQ(t.Headings(), 0);
  EXPECT_EQ(t.Row({12, 3.456}), 0);
  EXPECT_EQ(t.Row({7, -1234567.0}), 0);  // wider than its field of 10: one decimal less
  EXPECT_EQ(t.End(), 0);
  const std::string expected =
      "#SHOWTABLE\n 1 0 1\n Titel\n Anmerkung\n 1 1 -1 -1 1\n 5.0\n"
      " Wand          H\n"
      "    -         kN\n"
      "   12       3.46\n"
      "    7 -1234567.0\n"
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

// Rows padded by characters: "zusätzlich:" is 11 characters (12 bytes), so
// 12 places leave one blank before the value, as "Summe:" (6) leaves six.
TEST(DocTable, RowsByCharacters) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{12, Align::Left, "%s"}, {0, Align::Left, "%s"}});
  t.Text_Rows().Rows_By_Characters();
  EXPECT_EQ(t.Row({"zusätzlich:", "1.00"}), 0);
  EXPECT_EQ(t.Row({"Summe:", "2.00"}), 0);
  EXPECT_EQ(Read_All(f), " zusätzlich: 1.00\n Summe:      2.00\n");
  std::fclose(f);
}

// Rows padded by the characters the document shows: "└╬\\M╬r = 1.30" is
// 13 code points but shows 9 ("γ", "M", " = 1.30"): the markup "╬\\" and
// "╬r" takes no place, so 15 places leave six blanks before "Vollholz" (by
// code points it would be two), as "ohne = 1" (8) leaves seven. A
// title-only block may end its layout line without the leading blank.
TEST(DocTable, RowsByShownCharactersAndBareTitleEnd) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{15, Align::Left, "%s"}, {0, Align::Left, "%s"}});
  t.Text_Rows().Rows_By_Shown_Characters();
  EXPECT_EQ(t.Row({"└╬\\M╬r = 1.30", "Vollholz"}), 0);
  EXPECT_EQ(t.Row({"ohne = 1", "x"}), 0);
  EXPECT_EQ(t.Begin({0, 1, 0}, {"Titel"}, false), 0);
  EXPECT_EQ(t.End_Titles_Only(false), 0);
  EXPECT_EQ(t.End_Titles_Only(), 0);
  EXPECT_EQ(Read_All(f),
            " └╬\\M╬r = 1.30      Vollholz\n"
            " ohne = 1       x\n"
            "#SHOWTABLE\n0 1 0\n Titel\n0 0 0 0 0\n 0 0 0 0 0\n");
  std::fclose(f);
}

// Markup around a cell takes no place: "%10.2f" of 39.3 is six blanks and
// "39.30"; the bold codes stand outside those ten places.
TEST(DocTable, MarkupAroundACell) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{4, Align::Left, "%s"}, {10, Align::Right, "%.2f", "", "", "╬H", "╬r"}, {3, Align::Right, "%d"}});
  EXPECT_EQ(t.Row({"X", 39.3, 7}), 0);
  EXPECT_EQ(Read_All(f), "X   ╬H     39.30╬r  7\n");
  std::fclose(f);
}

// A reason in place of a row's values: the lead cells in their columns,
// then the text in the next column's format with "╬{╬Z}" right before it
// (after the format's blanks), so the print tool sets it as one line over
// the columns; without a further column the text stands as it is, and a
// text row keeps its leading blank.
TEST(DocTable, RowOverColumns) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{5, Align::Right, "%d"}, {0, Align::Left, "   %s"}});
  EXPECT_EQ(t.Row_Over_Columns({19}, "nicht nachgewiesen: c/t 125 %"), 0);
  Table u(f, {{6, Align::Right, "%d  "}});
  u.Text_Rows();
  EXPECT_EQ(u.Row_Over_Columns({3}, "nicht nachgewiesen"), 0);
  EXPECT_EQ(Read_All(f),
            "   19   ╬{╬Z}nicht nachgewiesen: c/t 125 %\n"
            "    3  ╬{╬Z}nicht nachgewiesen\n");
  EXPECT_EQ(Over_Columns("nicht berechnet: x"), "╬{╬Z}nicht berechnet: x");
  std::fclose(f);
}

// A head whose heading lines stand as given: the block keyword, title
// counts and lines, layout, rules without the leading blank, the lines.
TEST(DocTable, HeadWithHeadingLinesAsGiven) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{5, Align::Right, "%d"}});
  EXPECT_EQ(t.Begin_With_Heading_Lines({0, 1, 0}, {"Titel"}, {1, 1, 1}, "7", false, {" Wand", "   -"}), 0);
  EXPECT_EQ(Read_All(f), "#SHOWTABLE\n 0 1 0\n Titel\n 1 1 -1 -1 1\n7\n  Wand\n    -\n");
  std::fclose(f);
}

// Marked cells: the markup wraps the converted value (after the format's
// opening blank and the padding) and takes no room, so the cells after it
// keep their places as in the printf rows " %5d   " and " ╬H%10.2f╬r"; a
// blank cell is its width of blanks.
TEST(DocTable, MarkedAndBlankCells) {
  const Column nr{9, Align::Left, " %5d   "};
  const Column value{11, Align::Right, " %10.2f"};
  const Column padded{8, Align::Right, "%.1f"};
  const Column text{6, Align::Left, "%s"};
  struct Case {
    Column column;
    Cell cell;
    std::string expected;
  };
  const Case cases[] = {
      {nr, Cell(12), "    12   "},
      {nr, Cell(12).Marked("╬{╬L}", ""), " ╬{╬L}   12   "},
      {nr, Cell::Blank(), "         "},
      {value, Cell(3.456).Marked("╬H", "╬r"), " ╬H      3.46╬r"},
      // Wider than its field of 10: one decimal less, as a table cell of
      // formatNumber_ gives it (before, the row was pushed).
      {value, Cell(-1234567.0).Marked("╬H", "╬r"), " ╬H-1234567.0╬r"},
      {padded, Cell(2.5).Marked("╬H", "╬r"), "     ╬H2.5╬r"},          // padding stays outside
      {text, Cell("ab").Marked("╬u", "╬r"), "╬uab╬r    "},
      {text, Cell::Blank(), "      "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.cell.Placed(c.column, true), c.expected) << c.expected;

  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {nr, text, value});
  EXPECT_EQ(t.Row({Cell(7), "max", Cell(1.0).Marked("╬H", "╬r")}), 0);
  EXPECT_EQ(t.Row({Cell::Blank(), "min", 2.0}), 0);
  EXPECT_EQ(t.Row({Cell::Blank()}), 0);
  EXPECT_EQ(Read_All(f),
            "     7   max    ╬H      1.00╬r\n"
            "         min          2.00\n"
            "         \n");
  std::fclose(f);
}

// Integer and text cells of the formats most columns use (literal text, one
// "%s" or "%d" with a field width and the flag '-', literal text) are
// converted without printf; every case is the text printf gives, written
// out by hand: the field pads with blanks by bytes ("ä" is two), a value
// wider than its field is kept whole, a text ends at its first NUL, and
// formats with other flags ("%05d", "%+d", "%%") or a precision go to printf
// with the same result.
TEST(DocTable, SimpleFormatsConvertAsPrintf) {
  struct Case {
    const char* format;
    Cell cell;
    std::string expected;
  };
  const Case cases[] = {
      {"%d", Cell(42), "42"},
      {"%d", Cell(-7), "-7"},
      {"%d", Cell(-2147483647 - 1), "-2147483648"},
      {" %5d   ", Cell(12), "    12   "},
      {" %5d   ", Cell(-1234), " -1234   "},
      {" %5d   ", Cell(1234567), " 1234567   "},  // wider than the field: whole
      {"%-5d|", Cell(3), "3    |"},
      {"[%3d]", Cell(0), "[  0]"},
      {"%05d", Cell(42), "00042"},   // flag '0': printf
      {"%+d", Cell(42), "+42"},      // flag '+': printf
      {"%d%%", Cell(5), "5%"},       // a second '%': printf
      {"%s", Cell("abc"), "abc"},
      {"%s", Cell(""), ""},
      {"%s", Cell(std::string("ab\0cd", 5)), "ab"},  // printf stops at the NUL
      {"   %s", Cell("x"), "   x"},
      {"%5s", Cell("ab"), "   ab"},
      {"%-5s:", Cell("ab"), "ab   :"},
      {"%4s", Cell("ä"), "  ä"},      // two bytes: two blanks
      {"%2s", Cell("abcd"), "abcd"},  // wider than the field: whole
      {"%.2s", Cell("abcd"), "ab"},   // precision: printf
  };
  for (const auto& c : cases) {
    // Width 0: the cell is the converted value itself.
    const Column column{0, Align::Left, c.format};
    EXPECT_EQ(c.cell.Placed(column, true), c.expected) << c.format << " -> " << c.expected;
  }
  // In a row the converted value is padded to the column as any other, and
  // the markup of a marked cell stands after the format's opening blank:
  // " %3d" of 5 is "   5", four blanks pad it to 8, "<" follows the first
  // blank of the value.
  const Column nr{8, Align::Right, " %3d"};
  EXPECT_EQ(Cell(5).Placed(nr, true), "       5");
  EXPECT_EQ(Cell(5).Marked("<", ">").Placed(nr, true), "     <  5>");
  const Column label{7, Align::Left, "%-4s|"};
  EXPECT_EQ(Cell("ä").Placed(label, false), "ä  |   ");  // characters: "ä" one place
  EXPECT_EQ(Cell("ä").Placed(label, true), "ä  |  ");    // bytes: two
}

// A number cell that rounds to zero at its decimals shows no minus sign
// (the column loads and resultants of a load case with balanced forces):
// -0.004 at "%.2f" is 0.4 of the last place -> "0.00"; -0.0 -> "0.00";
// -1e-9 at "%f" -> "0.000000"; -0.005 (binary value just beyond the tie)
// -> "-0.01" keeps its sign. Through the block writer's rows as written.
TEST(DocTable, NumberThatRoundsToZeroHasNoSign) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {{5, Align::Right, "%d"}, {11, Align::Right, " %.2f"}, {13, Align::Right, " %.6f mm"}});
  EXPECT_EQ(t.Row({16, -0.004, -1e-9}), 0);
  EXPECT_EQ(t.Row({8, -0.0, -0.0}), 0);
  EXPECT_EQ(t.Row({9, -0.005, -4e-6}), 0);
  EXPECT_EQ(Read_All(f),
            "   16       0.00  0.000000 mm\n"
            "    8       0.00  0.000000 mm\n"
            "    9      -0.01 -0.000004 mm\n");
  std::fclose(f);
}

// A number cell that is not printed (host/numformat.h): the word where the
// conversion's field holds it, stars filling a narrower one, the row's
// columns kept. Before, a user-defined wall's row read "    1    inf" and,
// with a limit of 1e-300, held a 301-digit number that broke the row.
TEST(DocTable, NumberThatIsNotPrintedKeepsItsCell) {
  // A fixed-point number wider than its field: fewer decimals, then the
  // exponent form; the literal text of the format stays around it.
  const Column pct{7, Align::Right, "%.0f"};
  EXPECT_EQ(Cell(123456.0).Placed(pct, true), " 123456");
  EXPECT_EQ(Cell(1.0e11).Placed(pct, true), "1.00E11");
  EXPECT_EQ(Cell(-123456789.0).Placed(pct, true), "-1.23E8");
  EXPECT_EQ(Cell(99999.996).Placed({8, Align::Right, " %.2f"}, true), "  100000");
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  const double inf = std::numeric_limits<double>::infinity();
  Table t(f, {{5, Align::Right, "%d"}, {7, Align::Right, "%.0f"}, {11, Align::Right, " %.2f"},
              {0, Align::Right, "  ╬H%7.0f╬r"}});
  const long before = Not_Printable_Count();
  EXPECT_EQ(t.Row({1, inf, 3.5, 1e300}), 0);
  EXPECT_EQ(t.Row({2, 12.0, std::nan(""), 19.0}), 0);
  EXPECT_EQ(Read_All(f),
            "    1*******       3.50  ╬H*******╬r\n"
            "    2     12   ungültig  ╬H     19╬r\n");
  EXPECT_EQ(Not_Printable_Count() - before, 3);
  std::fclose(f);
}

// The head in one call writes what its pieces write: layout (a unit line
// only when a column has a unit), rules with or without the leading blank,
// the headings from the columns or as given.
TEST(DocTable, HeadInOneCall) {
  struct Case {
    std::vector<Column> columns;
    bool given;
    bool lead;
    std::string expected;
  };
  const Case cases[] = {
      {{{5, Align::Right, "%d", "Nr", "-"}, {8, Align::Right, "%.2f", "H", "kN"}}, false, false,
       " 1 1 -1 -1 2\n6 12\n   Nr       H\n    -      kN\n"},
      {{{6, Align::Left, "%s", "kurz"}, {0, Align::Left, "%s", "Bezug"}}, false, true,
       " 1 0 -1 -1 2\n 6 12\n kurz Bezug\n"},
      {{{5, Align::Right, "%d"}}, true, false, " 1 1 -1 -1 2\n6 12\n Wand   x\n  -     m\n"},
  };
  for (const auto& c : cases) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Table t(f, c.columns);
    EXPECT_EQ(c.given ? t.Head(2, "6 12", "Wand   x", " -     m", c.lead) : t.Head(2, "6 12", c.lead), 0);
    EXPECT_EQ(Read_All(f), c.expected);
    std::fclose(f);
  }
  Table none(nullptr, {});
  EXPECT_EQ(none.Head(1, "5", "a", "b"), -1);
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
// unit line (a group line is one of them), then the heading lines. The
// layout announces exactly the lines written: the print tool takes that
// many lines into the head, so a count stated apart from the lines (the
// detailed concrete wall table announced "3 1" over a group, a heading and
// a unit line) would take the first row into the head.
TEST(DocTable, HeadAsData) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Table t(f, {});
  EXPECT_EQ(t.Write_Head({"Titel", {"Note 1", "Note 2"}, "5.5 18.4 18.6", {"  Nr.    a", "   -     m"}}), 0);
  EXPECT_EQ(t.Write_Head({"Zweite", {}, "12.4", {"  Gruppe", "  Nr.", "   -"}, false}), 0);
  EXPECT_EQ(Read_All(f),
            "#SHOWTABLE\n 1 1 2\n Titel\n\n Note 1\n Note 2\n1 1 -1 -1 3\n5.5 18.4 18.6\n   Nr.    a\n    -     m\n"
            "#SHOWTABLE\n1 1 0\n Zweite\n\n2 1 -1 -1 1\n12.4\n   Gruppe\n   Nr.\n    -\n");
  std::fclose(f);
}

// A head whose lines are given with a layout: the layout line counts the
// lines given, whatever heading count the caller states (the unit lines as
// stated, at most all lines given), so the rows never slip into the head
// nor head lines into the rows.
TEST(DocTable, HeadingLinesAnnounceTheLinesGiven) {
  struct Case {
    std::array<int, 3> layout;
    std::vector<std::string> lines;
    const char* written;
  };
  const Case cases[] = {
      {{1, 1, 1}, {"  Gruppe", "  Nr.", "   -"}, " 2 1 -1 -1 1\n"},  // one heading line stated, two given
      {{3, 1, 1}, {"  Nr.", "   -"}, " 1 1 -1 -1 1\n"},              // three stated, one given
      {{1, 1, 1}, {"  Nr.", "   -"}, " 1 1 -1 -1 1\n"},              // as stated
      {{0, 2, 1}, {"  a", "  b"}, " 0 2 -1 -1 1\n"},                 // two unit lines, no heading line
      {{1, 2, 1}, {"  a"}, " 0 1 -1 -1 1\n"},                        // more unit lines stated than given
  };
  for (const Case& c : cases) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Table t(f, {});
    EXPECT_EQ(t.Begin_With_Heading_Lines({0, 0, 0}, {}, c.layout, "9.5", false, c.lines), 0);
    std::string expected = std::string("#SHOWTABLE\n 0 0 0\n") + c.written + "9.5\n";
    for (const std::string& l : c.lines) expected += " " + l + "\n";
    EXPECT_EQ(Read_All(f), expected) << c.written;
    std::fclose(f);
  }
}

// Whatever counts a caller states, a block's counts are those of the lines
// it writes: the print tool's reader reads every case whole, each line in
// its place. Each case was a block the print tool skipped as damaged (or
// whose head took a row): the wind chapter's failure table (one title line
// stated, three written, no layout line: "Zahl erwartet in „FEHLER: …“"),
// title lines stated but not given, a head with units and no headings (a
// heading line stated), fewer head lines than the layout states, rules
// stated but not given, rules given after a layout that stated none (they
// are left out); and a drawing's title and note counts over lines not
// given.
TEST(DocTable, CountsAreThoseOfTheLinesWritten) {
  using tamrel::Qdl_Table;
  using Lines = std::vector<std::string>;
  using Groups = std::array<Lines, 3>;
  struct Case {
    const char* name;
    std::function<void(FILE*)> write;
    std::array<std::vector<std::string>, 3> titles;
    bool title_only;
    std::vector<std::string> head, rows;
    std::vector<double> rules;
  };
  const Case cases[] = {
      {"more title lines than stated, no layout",
       [](FILE* f) {
         Table t(f, {});
         t.Begin({0, 1, 0}, {"FEHLER: Windtabelle 4 des nationalen Anhangs fehlt"});
         t.Text("FEHLER: Installationsfehler");
         t.Text("Nachweise geführt.");
         t.End();
       },
       Groups{Lines{}, Lines{"FEHLER: Windtabelle 4 des nationalen Anhangs fehlt", "FEHLER: Installationsfehler",
                            "Nachweise geführt."},
              Lines{}},
       true, {}, {}, {}},
      {"fewer title lines than stated",
       [](FILE* f) {
         Table t(f, {});
         t.Begin({1, 1, 1}, {"Titel"});
         t.Layout(1, 0, 0);
         t.Text("Kopf");
         t.Row_Line("  1");
         t.End();
       },
       Groups{Lines{"Titel"}, Lines{}, Lines{}}, false, {"Kopf"}, {" 1"}, {}},
      {"more title lines than stated, then a head",
       [](FILE* f) {
         Table t(f, {});
         t.Begin({1, 1, 0}, {"Titel", "Untertitel"});
         t.Text("noch ein Untertitel");
         t.Layout(1, 0, 1);
         t.Rules("5");
         t.Text("Nr   a");
         t.Row_Line("  1   2");
         t.End();
       },
       Groups{Lines{"Titel"}, Lines{"Untertitel", "noch ein Untertitel"}, Lines{}}, false, {"Nr   a"}, {" 1   2"},
       {5}},
      {"a head of units without headings",
       [](FILE* f) {
         Table t(f, {{5, Align::Right, "%d", "", "-"}, {8, Align::Right, "%.2f", "", "kN"}});
         t.Begin({0, 0, 0}, {});
         t.Head(1, "5");
         t.Row({1, 2.5});
         t.End();
       },
       Groups{}, false, {"   -      kN"}, {"   1    2.50"}, {5}},
      {"fewer head lines than the layout states",
       [](FILE* f) {
         Table t(f, {{5, Align::Right, "%d"}});
         t.Begin({0, 0, 0}, {});
         t.Layout(2, 1, 0);
         t.Text("Kopf");
         t.Row({1});
         t.End();
       },
       Groups{}, false, {"Kopf", "", ""}, {"   1"}, {}},
      {"rules stated but not given",
       [](FILE* f) {
         Table t(f, {});
         t.Begin({0, 0, 0}, {});
         t.Layout(1, 0, 2);
         t.Text("Kopf");
         t.Row_Line("  1");
         t.End();
       },
       Groups{}, false, {"Kopf"}, {" 1"}, {}},
      {"rules given after a layout of none",
       [](FILE* f) {
         Table t(f, {});
         t.Begin({0, 0, 0}, {});
         t.Layout(1, 0, 0);
         t.Rules("5 10");
         t.Text("Kopf");
         t.Row_Line("  1");
         t.End();
       },
       Groups{}, false, {"Kopf"}, {" 1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    [&c] {
      test::Capture capture;
      c.write(capture.file());
      const std::string text = capture.piece();
      EXPECT_EQ(test::Document_Damage(text), std::vector<std::string>{}) << text;
      const tamrel::Qdl_Document doc = tamrel::Read_Qdl_Text(text);
      ASSERT_EQ(doc.blocks.size(), 1u) << text;
      const Qdl_Table* t = std::get_if<Qdl_Table>(&doc.blocks[0].body);
      ASSERT_NE(t, nullptr) << text;
      EXPECT_EQ(t->titles, c.titles) << text;
      EXPECT_EQ(t->title_only, c.title_only) << text;
      EXPECT_EQ(t->head, c.head) << text;
      EXPECT_EQ(t->rows, c.rows) << text;
      EXPECT_EQ(t->rules, c.rules) << text;
    }();
  }
  // A drawing's title and note counts stated over lines not given, and
  // lines given over none stated.
  test::Capture capture;
  const int titles[3] = {1, 1, 0}, notes[3] = {0, 0, 1};
  qdl::Begin_Grafic_Block(capture.file(), titles, {"Titel"}, notes, {"*) Fußnote", "**) noch eine"}, -1, "0 10 5 0");
  qdl::Grafic_Line(capture.file(), 0, 0, 10, 5);
  qdl::End_Grafic_Block(capture.file());
  const std::string text = capture.piece();
  EXPECT_EQ(test::Document_Damage(text), std::vector<std::string>{}) << text;
  const tamrel::Qdl_Document doc = tamrel::Read_Qdl_Text(text);
  ASSERT_EQ(doc.blocks.size(), 1u) << text;
  const auto* g = std::get_if<tamrel::Qdl_Grafic>(&doc.blocks[0].body);
  ASSERT_NE(g, nullptr) << text;
  EXPECT_EQ(g->titles[0], std::vector<std::string>{"Titel"});
  EXPECT_EQ(g->notes[2], (std::vector<std::string>{"*) Fußnote", "**) noch eine"}));
  EXPECT_EQ(g->records.size(), 1u);
}

}  // namespace
}  // namespace kuvo::doc
