// Typed writer of the text blocks of the output document: a table block
// ("#SHOWTABLE" ... "#END_OF_TEXT") described by its columns, with its title
// lines, text lines, layout line, heading and unit lines and data rows.
//
// A column gives the width of its cells (leading blanks included), the
// alignment of the text in that width, the printf conversion of one value
// and the heading and unit texts. The heading and unit lines are built from
// the same widths and alignment as the rows, so a table's columns are stated
// once; a heading that sits apart from its numbers keeps its blanks in its
// text. A value wider than its column is written whole (as printf would).
//
// Every writing function answers 0 on success and -1 when the file is null or
// a write failed; the block syntax itself is written by common/qdl_block.
#pragma once

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kuvo::doc {

enum class Align { Left, Right };

struct Column {
  int width = 0;                // characters of the cell
  Align align = Align::Right;   // where the text sits in the width
  // printf conversion of the value ("%.2f", "%s"); blanks that always stand
  // before the value (printf's " %10.2f") belong here, not to the width, so
  // a value that fills the width keeps them.
  const char* format = "%d";
  const char* heading = "";     // text of the heading line
  const char* unit = "";        // text of the unit line
  // Markup around the padded cell of a row ("╬H" ... "╬r"): it takes no
  // place in the row, so the value keeps its width and the next cell its place.
  const char* before = "";
  const char* after = "";
};

// One value of a row: an integer, a number or a text, converted by the
// column's format.
class Cell {
 public:
  Cell(int v) : kind_(Kind::Int), i_(v) {}                    // NOLINT
  Cell(double v) : kind_(Kind::Number), d_(v) {}              // NOLINT
  Cell(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}  // NOLINT
  Cell(const std::string& v) : kind_(Kind::Text), s_(v) {}    // NOLINT
  Cell(std::string&& v) : kind_(Kind::Text), s_(std::move(v)) {}  // NOLINT
  // An empty cell of any column: no value, only the column's width of
  // blanks (a continuation line whose first cells stay empty).
  static Cell Blank() { return Cell(Kind::Blank); }
  // The same value with inline markup around it (bold "╬H" … "╬r", a rule
  // with the row "╬{╬L}" … ""). The markup takes no room: the cell is padded
  // as without it, and the markup stands right around the converted value,
  // after the blanks that open the column's format and the padding.
  Cell Marked(std::string open, std::string close) const {
    Cell c = *this;
    c.open_ = std::move(open);
    c.close_ = std::move(close);
    return c;
  }
  // The value converted by a printf format for its kind.
  std::string Format(const char* format) const;
  // The cell as it stands in its column: converted, padded to the width and
  // marked up; with `markup_free` the inline markup within the value takes
  // no place in the width (see Table::Rows_By_Shown_Characters).
  std::string Placed(const Column& column, bool by_bytes, bool markup_free = false) const;
  // The same appended to `out` (a row built in one buffer).
  void Append_Placed(std::string& out, const Column& column, bool by_bytes, bool markup_free = false) const;

 private:
  enum class Kind { Int, Number, Text, Blank };
  explicit Cell(Kind kind) : kind_(kind) {}
  Kind kind_;
  int i_ = 0;
  double d_ = 0.0;
  std::string s_;
  std::string open_, close_;
};

// A text that stands in a row in place of the row's values, as the reason
// "nicht nachgewiesen: …" of an element that was not proved: written after
// the inline object "╬{╬Z}", which tells the print tool that the row's text
// from there on is one line over the columns it passes, with no vertical
// rule through it and not divided into their cells (the cells before it
// keep their columns). The one form of such texts in every result table.
std::string Over_Columns(const std::string& text);

// `text` placed in `width` characters; a longer text is kept whole. The
// heading and unit lines count characters; the data rows count bytes, as
// printf's field widths do (a row with an umlaut is one place shorter in
// the document, which the rows have always been).
std::string Pad(const std::string& text, int width, Align align, bool by_bytes);

// One line of cells: each column's text padded to its width; a text wider
// than its column pushes the following cells (as printf's fields do).
std::string Cells_Line(const std::vector<Column>& columns,
                       const std::vector<std::string>& texts, bool by_bytes);

// A heading or unit line: each text stands at its column's place (right
// aligned: ending where the column ends); a text wider than its column takes
// its room from the blanks of the next cell, so the later cells keep their
// places.
std::string Heading_Cells_Line(const std::vector<Column>& columns,
                               const std::vector<std::string>& texts);

// The head of a result table stated as data: the title, an empty line and
// the notes, the layout line (heading lines, a unit line, the rules) and the
// rule positions, both without the leading blank, and the heading lines as
// they stand, the last of them the unit line. The layout counts the lines
// given: every line above the unit line is a heading line (a group line
// too), so the head announced is always the head written.
struct Head {
  std::string title;
  std::vector<std::string> notes;
  std::string positions;           // the rules, as the table states them
  std::vector<std::string> heads;  // heading lines, then the unit line
  bool lead = true;                // the counts with their leading blank
};

// The counts a block states are always those of the lines it writes (the
// print tool takes as many lines into the titles, the head and the rules as
// they state, and a block whose counts disagree with its lines is lost):
// the title lines are held from Begin until the block goes on, and their
// counts are written from the lines given (qdl::Group_Counts); a layout
// line with rules is held until their positions (Rules) and states as many
// rules as they hold (none when no positions follow), and positions after
// a layout line without rules are left out; head lines the layout states
// but the table never writes are written empty before its first row of
// cells (Row, Row_Over_Columns) or its end (every line written after the
// layout, Text, Heading_Line, Row_Line, counts as a head line while the
// layout still counts on one). A table begun and ended with title lines
// only is a block of title lines (End writes its closing layout line).
// What is still held when the table goes is written then.
class Table {
 public:
  Table(FILE* doc, std::vector<Column> columns)
      : doc_(doc), columns_(std::move(columns)) {}
  ~Table();
  Table(Table&& other) noexcept;
  Table& operator=(Table&&) = delete;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Rows written as text lines (" %s"), as tables of text rows are: the
  // leading blank then stands before the rows as before the headings.
  Table& Text_Rows() {
    text_rows_ = true;
    return *this;
  }
  // Row cells padded by characters, as labels padded for the screen are (an
  // umlaut takes one place), instead of by bytes as printf pads them.
  Table& Rows_By_Characters() {
    row_width_ = Row_Width::Characters;
    return *this;
  }
  // Row cells padded by the characters the document shows: inline markup
  // within a value (a subscript "└╬\\M╬r") takes no place, so the next
  // cell starts where it shows in line with the others.
  Table& Rows_By_Shown_Characters() {
    row_width_ = Row_Width::Shown_Characters;
    return *this;
  }

  // "#SHOWTABLE", the three title counts and the title lines; with lead
  // false the counts without their leading blank (both forms are read
  // alike; some tables have always been written so).
  int Begin(std::array<int, 3> counts, const std::vector<std::string>& titles, bool lead = true);
  // One more title or note line (" %s").
  int Text(const std::string& line);
  // An empty title or note line written bare ("\n"), as some tables have it
  // (Text("") writes " \n"; both are read as an empty line).
  int Empty_Line();
  // Layout line: heading lines, 1 with a unit line, number of rules; with
  // lead false without the leading blank (both forms are read alike).
  // `rest` stands after the rule count as given: the "n" of the wind
  // chapters' " 1 1 -1 -1 0n", the eight numbers the material tables have
  // always written after the five (" 2 0 -1 -1 2 0 0 0 0 0 0 0 1"), which
  // the print tool passes over. A layout line is never written as a text
  // or row line: the table would not know the head it announces.
  int Layout(int heading_lines, int unit_line, int rules, bool lead = true, const std::string& rest = "");
  // Layout line of a block of free text lines, without headings, units or
  // rules (" 0 0 -1 -1"; with lead false without the leading blank).
  int Text_Layout(bool lead = true);
  // The rule positions (characters from the left) as the table states them,
  // as a text line (" %s") or, with lead false, without the leading blank.
  int Rules(const std::string& positions, bool lead = true);
  // The heading line (when a column has a heading) and the unit line (when a
  // column has a unit), each
  // as a text line (" %s") built from the columns: the leading blank takes
  // the first place of the first column (unless the rows are text lines
  // too), so each heading stands above its cells; trailing blanks of the
  // line are dropped.
  int Headings();
  // The unit line as Headings writes it (without the text line's leading
  // blank): each column's unit at its place over the cells, for a head whose
  // heading lines are written out (they carry markup) while the units come
  // from the columns.
  std::string Unit_Line() const;
  // The head of a table in one call: the layout line (one heading line, a
  // unit line when a column has a unit), the rule positions (Rules) and the
  // heading and unit lines built from the columns (Headings).
  int Head(int rules, const std::string& positions, bool lead = false);
  // The same for headings written out: layout line with one heading and one
  // unit line, the rule positions and the two lines as given.
  int Head(int rules, const std::string& positions, const std::string& heading, const std::string& units,
           bool lead = false);
  // A heading line of its own (a group line over the columns).
  int Heading_Line(const std::string& line) { return Text(line); }
  // The whole head of a table whose heading lines are written as given
  // (they carry markup or spacing of their own): Begin, the layout line
  // {heading lines, unit lines, rules}, the rule positions (Rules) and the
  // heading lines, each as Heading_Line. The layout line counts the lines
  // given: the last `unit lines` of them (at most all) are the unit lines,
  // the others heading lines, whatever count layout[0] states.
  int Begin_With_Heading_Lines(std::array<int, 3> counts, const std::vector<std::string>& titles,
                               std::array<int, 3> layout, const std::string& rules, bool rules_lead,
                               const std::vector<std::string>& headings);
  // One data row: the values in column order (no leading blank unless
  // Text_Rows was chosen).
  int Row(std::initializer_list<Cell> values);
  // A row of the cells `lead` in the first columns and then `text` over
  // the columns after them (Over_Columns): the text is converted by the
  // next column's format (its leading blanks stand before the text), or
  // stands as it is when the table has no further column.
  int Row_Over_Columns(std::initializer_list<Cell> lead, const std::string& text);
  // The row text without writing it (rows assembled in pieces).
  std::string Row_Text(std::initializer_list<Cell> values) const;
  // The same appended to `out`.
  void Append_Row_Text(std::string& out, std::initializer_list<Cell> values) const;
  // A row given as text (a row whose cells a caller builds itself).
  int Row_Line(const std::string& line);
  // A head stated as data (see Head).
  int Write_Head(const doc::Head& head);
  // "#END_OF_TEXT".
  int End();
  // The layout line that ends a block of title lines only (" 0 0 0 0 0";
  // with lead false without the leading blank, read alike).
  int End_Titles_Only(bool lead = true);

  const std::vector<Column>& Columns() const { return columns_; }

 private:
  void Append_Cell(std::string& out, const Cell& cell, const Column& column) const;
  // Row and Row_Over_Columns: the cells, then (when given) the text over
  // the columns.
  int Write_Row(std::initializer_list<Cell> values, const std::string* over_columns);
  // The layout line, the rule positions and the heading lines as given: the
  // common part of the heads whose lines are written out.
  int Head_Lines(std::array<int, 3> layout, bool layout_lead, const std::string& positions, bool rules_lead,
                 const std::vector<std::string>& lines);

  // Writes what is held (the title lines with their counts, the layout
  // line); a write that goes on with the block calls it first. With
  // `rows_follow` the head lines the layout stated and the table has not
  // written are written empty.
  int Go_On(bool rows_follow = false);
  // A line of the block: a head line while the layout still counts on
  // one, else whatever it is.
  int Block_Line(const std::string& line);

  FILE* doc_;
  std::vector<Column> columns_;
  // The title lines held since Begin (`bare`: an empty line written
  // without its leading blank), with the counts stated for them.
  struct Held_Titles {
    bool open = false;
    std::array<int, 3> stated{0, 0, 0};
    bool lead = true;
    std::vector<std::pair<std::string, bool>> lines;
  } titles_;
  // The layout line held until the rule positions (or the next line).
  struct Held_Layout {
    bool open = false;
    int heading_lines = 0, unit_line = 0, rules = 0;
    bool lead = true;
    std::string rest;
  } layout_;
  int head_due_ = 0;  // head lines the layout stated, not yet written
  bool text_rows_ = false;
  // What the width of a row cell counts: bytes (as printf pads), characters,
  // or the characters the document shows (inline markup takes no place).
  enum class Row_Width { Bytes, Characters, Shown_Characters };
  Row_Width row_width_ = Row_Width::Bytes;
  std::string row_;  // the row being written, kept so that its storage is reused
};

}  // namespace kuvo::doc
