// Reader of the output document "_DOC.QDL" for the print tool.
//
// The document is a line-oriented text (code page 850 on disk, UTF-8 here)
// of blocks that begin with a keyword line "#...": paragraphs, tables,
// graphics, stripe graphics, x-y plots and the page-layout records of the
// document library. docs/document-format.md describes every block.
//
// The reader never trusts the file: every count and number is checked, and a
// block that is unknown, damaged or cut off by the end of the file is
// reported with its line number and skipped. Reading goes on at the next
// keyword line. A file whose last line has no line end was cut inside that
// line: the line is not read and the cut is reported with its line number.
// (The format has no closing keyword: a file cut exactly between two
// blocks, or between two stripes of a stripe graphic, reads as a shorter
// document.)
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kuvo::tamrel {

// One paragraph of a "#SHOWPARA" block (a block may hold several).
struct Qdl_Para {
  int style = 4;                   // 3 notes, 4 text, 5 chapter headings, 7 table titles
  std::vector<std::string> lines;  // text lines without their leading blank
  int first_line = 0;              // file line of lines[0] (the others follow it)
};

// A "#SHOWTABLE" block.
struct Qdl_Table {
  std::array<std::vector<std::string>, 3> titles;  // title, subtitle, explanations
  bool title_only = false;         // layout line of zeros: no head, no rows
  int heading_lines = 0;
  int unit_line = 0;
  std::vector<double> rules;       // vertical rules, characters from the left edge
  std::vector<std::string> head;   // heading lines and the unit line
  std::vector<std::string> rows;
  int head_line = 0;               // file line of head[0]
  int rows_line = 0;               // file line of rows[0] (the others follow it)
};

// One drawing record of a graphic ("1 x1 y1 x2 y2", "2 x y «text»", ...).
struct Qdl_Record {
  int type = 0;
  std::vector<double> values;
  std::string text;                // the text of 2, 9, 66; the file or name of 27, 34
  int line_no = 0;
};

// Window of a graphic: x at the left and right edge, y at the bottom and top.
struct Qdl_Window {
  double x_left = 0, x_right = 1, y_bottom = 1, y_top = 0;
};

// A "#SHOWGRAFIC" block.
struct Qdl_Grafic {
  std::array<std::vector<std::string>, 3> titles;
  std::array<std::vector<std::string>, 3> notes;
  // -1 centimetres, -2 picture pixels; a positive mode keeps the window in
  // the drawing's own units and sets it on a box of mode / 1710 cm² with the
  // window's aspect.
  int mode = -1;
  Qdl_Window window;
  std::vector<Qdl_Record> records;
};

// One stripe of a "#STRIPEGRAFIC" block: the opening record and its drawing.
struct Qdl_Stripe {
  int type = 65;                   // 65 (summary, actions) or 58 (load cases)
  double value = 0;
  std::vector<Qdl_Record> records;
};

struct Qdl_Stripe_Grafic {
  std::array<std::vector<std::string>, 3> titles;
  std::array<std::vector<std::string>, 3> notes;
  int mode = -2;
  Qdl_Window window;               // the head's window ("0 2000 0 85")
  std::vector<Qdl_Record> head;
  std::vector<Qdl_Stripe> stripes;
};

// A "#SHOWXYPLOT" block (a stress-strain line).
struct Qdl_XYPlot {
  std::string title;
  double width_cm = 16.0, height_cm = 3.0;
  double x_from = 0, x_to = 0;                 // strain range, per mille
  std::vector<double> x;                       // two values per step
  std::vector<double> y;                       // two values per step
  std::array<std::vector<std::string>, 3> captions;  // axis captions, extremes
  double y_min = 0, y_max = 0;
};

// The page-layout records and layout commands.
enum class Qdl_Command_Kind {
  LibMask, ReserveSpace, MoveYPos, StoreYPos, RestoreYPos, PushMargins,
  PopMargins, SetMarginsCM, SetMargins, SetYPos, SetFlags, SetLayout,
  Bookmark, BookmarkInt, PageHeader, ActionString
};

struct Qdl_Command {
  Qdl_Command_Kind kind = Qdl_Command_Kind::SetFlags;
  std::vector<double> values;
  std::string text;                // bookmark text, page header, mask file
  bool has_text = false;
};

struct Qdl_Block {
  int line_no = 0;                 // line of the keyword
  std::variant<Qdl_Para, Qdl_Table, Qdl_Grafic, Qdl_Stripe_Grafic, Qdl_XYPlot,
               Qdl_Command>
      body;
};

// The most drawing records (the records of every graphic and stripe
// graphic together) that a document may hold to be printed. The reader
// holds some 120 bytes a record and the PDF some 30 a line drawn in a run:
// 6 000 000 records stay within about 2 GB. A document with more is refused
// whole, before its records are held (they are counted first).
constexpr std::size_t kMax_Drawing_Records = 6000000;

struct Qdl_Document {
  // Not empty: the document is too large to be printed, and why ("Zeile
  // 4000006: mehr als 6000000 Zeichenbefehle"); it holds no blocks then.
  std::string too_large;
  std::vector<Qdl_Block> blocks;
  std::vector<std::string> problems;  // "Zeile 12: ..." one per skipped block or record
  // Where a damaged or unknown block was skipped: the index in `blocks` of
  // the block that follows it (blocks.size() at the end), ascending. The
  // layout keeps what follows a skipped block below what was printed before.
  std::vector<std::size_t> skipped_before;
};

// Reads the document from its UTF-8 text (line ends LF or CRLF). A
// document of more than `max_drawing_records` drawing records is refused
// (`too_large`).
Qdl_Document Read_Qdl_Text(std::string_view utf8, std::size_t max_drawing_records = kMax_Drawing_Records);

// The same, reading the text in the string's own memory (no copy of it).
Qdl_Document Read_Qdl_Text_Taken(std::string&& utf8, std::size_t max_drawing_records = kMax_Drawing_Records);

// The lines of a text (line ends LF or CRLF).
std::vector<std::string> Split_Qdl_Lines(std::string_view text);

// Reads drawing records from lines[pos] on up to a line "-1", which is
// taken; pos is left after it. False, with "Zeile n: ..." (lines counted
// from 1) in `error`, for a damaged or unknown record, a missing "-1" or
// more than `max_drawing_records` records.
bool Read_Drawing_Records(const std::vector<std::string>& lines, std::size_t& pos,
                          std::vector<Qdl_Record>& out, std::string& error,
                          std::size_t max_drawing_records = kMax_Drawing_Records);

// Reads the document file (code page 850). False when it cannot be read.
bool Read_Qdl_File(const std::string& path, Qdl_Document& doc,
                   std::size_t max_drawing_records = kMax_Drawing_Records);

}  // namespace kuvo::tamrel
