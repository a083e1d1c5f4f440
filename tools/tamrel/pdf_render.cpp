#include "tools/tamrel/pdf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/cp850.h"
#include "tools/tamrel/glyph_metrics.h"
#include "tools/tamrel/markup.h"
#include "tools/tamrel/page.h"

namespace kuvo::tamrel {
namespace {

// Page geometry in centimetres: tools/tamrel/page.h.
constexpr double kPointsPerCm = 72.0 / 2.54;
constexpr double kCmPerPoint = 2.54 / 72.0;

// Picture pixels of a "-2" window, at most 96 per inch on paper.
constexpr double kCmPerPixel = 2.54 / 96.0;

// Proportional text: Liberation Sans (Debian's fonts-liberation2) has the
// widths of the sans-serif face the writers place their texts for, so that a
// formula written piece by piece at its x positions does not run together.
// Signs it lacks are taken from DejaVu Sans.
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSignFallback = "DejaVu Sans";
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr double kMonoAdvance = 0.602;  // advance of DejaVu Sans Mono per em

// A text line at most this many times as wide as the text width is set
// narrower to fit rather than broken (the longest lines the chapters write
// reach 1.11 times the width of the printed page).
constexpr double kLineSqueeze = 1.125;

// Sub- and superscript characters are narrower by a fifth in the character
// grid of the tables (the table writer measures them so).
constexpr double kScriptAdvance = 0.8;

struct Font {
  const char* family = kSans;
  double size_pt = 9.0;
};

struct Colour {
  double r = 0, g = 0, b = 0;
};

// The PDF's bytes into memory. The drawing library calls this from its own
// code: memory that runs out here is told to it as such (no exception
// passes through it), and the PDF then fails with its status.
cairo_status_t Append_To_String(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// The first pass's PDF is not kept, only counted: the final pass holds
// room for it (and a little more) before it draws.
cairo_status_t Discard(void* closure, const unsigned char*, unsigned int length) {
  if (closure != nullptr) *static_cast<std::size_t*>(closure) += length;
  return CAIRO_STATUS_SUCCESS;
}

// --- memory for the drawing library ---------------------------------------
//
// The drawing library does not survive every allocation that fails: where
// the memory ran out inside it, it went on with a half-made object and the
// tool ended in its assertion "_cairo_array_index_const" (signal 6) or in a
// fault (signal 11) when the PDF was finished, in English and without
// naming the document (the example's document under an address space of
// some 18 to 20 MB). So the library is never let run out: before it draws
// on, the layout makes sure that the address space still holds room for it
// (mapped and handed back at once: a reservation that holds no memory but
// counts against a limit of the address space as memory taken does), and
// ends with std::bad_alloc, the tool's "Der Speicher reicht … nicht aus",
// where it does not. Room for the end of the PDF (the subsets of the fonts,
// the last objects) is held while the pages are drawn and handed back just
// before the PDF is finished.

// The address space has room for `bytes` more; false when not.
bool Address_Space_Holds(std::size_t bytes) {
  void* p = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return false;
  ::munmap(p, bytes);
  return true;
}

// Ends the drawing with std::bad_alloc when the address space has no room
// for `bytes` more.
void Require_Room(std::size_t bytes) {
  if (!Address_Space_Holds(bytes)) throw std::bad_alloc();
}

// Room the drawing library may take between two looks (a few dozen texts,
// lines or table lines), and for writing out a page.
constexpr std::size_t kDrawing_Room = std::size_t(2) << 20;
constexpr std::size_t kPage_Room = std::size_t(4) << 20;

// Room held for the end of the PDF while the pages are drawn.
class Finish_Room {
 public:
  static constexpr std::size_t kBytes = std::size_t(4) << 20;
  Finish_Room() {
    void* p = ::mmap(nullptr, kBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    room_ = p == MAP_FAILED ? nullptr : p;
  }
  ~Finish_Room() { Release(); }
  Finish_Room(const Finish_Room&) = delete;
  Finish_Room& operator=(const Finish_Room&) = delete;
  bool Held() const { return room_ != nullptr; }
  void Release() {
    if (room_ != nullptr) ::munmap(room_, kBytes);
    room_ = nullptr;
  }

 private:
  void* room_ = nullptr;
};

// --- table lines on the character grid ---------------------------------

// A word of a table line: its pieces in their styles, the
// place its writer gave it (characters from the table's left edge) and its
// width on the grid in cells (sub- and superscripts a fifth narrower).
// `over_columns`: the word belongs to the row's text after "╬{╬Z}", one line
// over the columns.
struct Grid_Word {
  double at = 0;
  double cells = 0;
  std::vector<Text_Span> pieces;
  bool over_columns = false;
};

struct Grid_Text {
  std::vector<Grid_Word> words;
  double end = 0;  // place after the last character (blanks included)
  bool has_text() const { return !words.empty(); }
  // The place of the first word of the line's text over the columns; -1
  // when the line has none.
  double Over_Columns_From() const {
    for (const Grid_Word& w : words)
      if (w.over_columns) return w.at;
    return -1;
  }
  // How much of the table's width the line claims: all of it, or up to
  // where its text over the columns begins. That text (a reason in place of
  // an element's values) runs on to the right as far as the page lets it
  // and does not make its table wider.
  double Table_End() const {
    const double from = Over_Columns_From();
    return from >= 0 ? from : end;
  }
};

// The head lines of the table writer open every heading and unit with the
// code "r" (nothing is open before it); that writer counts a text one
// character shorter for every five sub- or superscript characters in it
// (rounded down) and places the next column by that count. Every other
// line counts each character as one.
bool Measured_By_Table_Writer(std::string_view line) {
  constexpr std::string_view kOpener = "\xE2\x95\xAC" "r";  // the markup sign, then r
  const std::size_t a = line.find_first_not_of(' ');
  return a != std::string_view::npos && line.substr(a).starts_with(kOpener);
}

Grid_Text Grid_Words(const Marked_Text& m, bool table_writer) {
  Grid_Text g;
  double at = 0;
  int script_run = 0;  // characters of the sub- or superscript being set
  int held = 0;        // blanks in it not yet followed by a character
  bool in_word = false;
  auto append = [&](std::string_view ch, const Text_Style& style, double cells, bool over_columns) {
    if (!in_word) {
      g.words.push_back(Grid_Word{at, 0, {}, over_columns});
      in_word = true;
    }
    Grid_Word& w = g.words.back();
    if (w.pieces.empty() || !(w.pieces.back().style == style))
      w.pieces.push_back(Text_Span{"", style});
    w.pieces.back().text += ch;
    w.cells += cells;
    at += 1;
  };
  // The index ends with its last character: blanks after it are the
  // padding of the line (the writers often leave the index open over them).
  auto end_run = [&] {
    if (table_writer) at -= std::floor(0.2 * script_run);
    script_run = 0;
    in_word = in_word && held == 0;
    at += held;
    held = 0;
  };
  for (const Text_Span& s : m.spans) {
    const bool script = s.style.script != Script::Normal;
    if (!script && (script_run > 0 || held > 0)) end_run();
    std::size_t pos = 0;
    while (pos < s.text.size()) {
      const std::size_t from = pos;
      const char32_t cp = Utf8_Next(s.text, pos);
      const std::string_view ch(s.text.data() + from, pos - from);
      if (cp == U' ') {
        // A blank ends a word, except inside an index ("c,d Ra" is one).
        if (script && in_word) {
          ++held;
        } else {
          in_word = false;
          at += 1;
        }
        continue;
      }
      for (; held > 0; --held) {
        append(" ", s.style, kScriptAdvance, s.over_columns);
        ++script_run;
      }
      if (script) ++script_run;
      append(ch, s.style, script ? kScriptAdvance : 1.0, s.over_columns);
    }
  }
  end_run();
  g.end = at;
  return g;
}

// A line of a table on the grid, with the rules it draws. `continued`: a
// further line of a row's text over the columns (Over_Columns_Lines).
struct Grid_Row {
  Grid_Text text;
  std::vector<Inline_Rule> rules;
  bool continued = false;
  bool Blank() const { return !text.has_text() && rules.empty(); }
  bool Rule_Only() const { return !text.has_text() && !rules.empty(); }
  // A rule at the top of the row ("╬{╬L}") opens an element's group.
  bool Opens_Group() const {
    return std::any_of(rules.begin(), rules.end(), [](const Inline_Rule& i) { return !i.across; });
  }
};

// Where a table may go on to the next page (before which rows). The
// writers open the rows of one element (a wall with its "max qa", "min qe"
// … rows and the blank row after them) with a rule at the top of its first
// row ("╬{╬L}"): in such a table a page ends only before a group, so that
// the continuation starts with the element's number; a group opened by a
// rule of its own begins with the title above that rule. The closing rows after
// a table's last blank row (up to three, such as the sums under the wind
// table) stay with the row before that blank row. A group taller than a
// page breaks where it must (the caller's affair).
std::vector<bool> Break_Places(const std::vector<Grid_Row>& rows) {
  const std::size_t n = rows.size();
  std::vector<bool> may_break(n, true);
  if (std::any_of(rows.begin(), rows.end(), [](const Grid_Row& r) { return r.Opens_Group(); }))
    for (std::size_t i = 0; i < n; ++i) may_break[i] = rows[i].Opens_Group();
  // A rule of its own that opens a group underlines the group's title in
  // the line above it (the load chapter's "aus Wänden", "aus Stützen" …):
  // the group begins with that title, which never stays behind at a page's
  // end without its lines.
  for (std::size_t i = 1; i < n; ++i)
    if (rows[i].Rule_Only() && rows[i].Opens_Group() && rows[i - 1].text.has_text() && !rows[i - 1].Opens_Group()) {
      may_break[i - 1] = true;
      may_break[i] = false;
    }
  // The further lines of a row's text stay with its first.
  for (std::size_t i = 0; i < n; ++i)
    if (rows[i].continued) may_break[i] = false;
  for (std::size_t b = n; b-- > 1;) {
    if (!rows[b].Blank()) continue;
    if (n - 1 - b >= 1 && n - 1 - b <= 3 &&
        std::none_of(rows.begin() + std::ptrdiff_t(b) + 1, rows.end(),
                     [](const Grid_Row& r) { return r.Blank() || r.Rule_Only(); }))
      for (std::size_t i = b; i < n; ++i) may_break[i] = false;
    break;
  }
  // The last row never stands alone under a repeated head: when the rows
  // after the last place a page may end hold one line of words (blank rows
  // and rules aside), the page ends one place earlier, and that line goes
  // on with the one before it.
  for (std::size_t k = n; k-- > 1;) {
    if (!may_break[k]) continue;
    if (std::count_if(rows.begin() + std::ptrdiff_t(k), rows.end(),
                      [](const Grid_Row& r) { return r.text.has_text(); }) <= 1)
      may_break[k] = false;
    break;
  }
  return may_break;
}

// Room between the last caption line of a table and its top rule, cm.
constexpr double kCaptionGap = 0.1;

// Room kept free beside a vertical rule, in cells. The writers place a
// rule at the right edge of a column, where the column's last character
// ends: a value or unit right-aligned in its column ("24.0│", "kg/m³│")
// moves this far left of the rule, so that its ink stands clear of it.
constexpr double kRuleGap = 0.4;

// The words of a line that stand in one column, and where they go: the
// first word's place `first` is set at `start`, every other word at its
// distance from the first times `squeeze`.
struct Grid_Column {
  std::vector<const Grid_Word*> words;
  double first = 0, start = 0, squeeze = 1;
};

// A column is set at most this much narrower than its grid. The words of a
// line that would need more (a row far longer than its table) are left out
// from the first that does not fit on, whole: a value is never printed in
// part, and the cut is reported.
constexpr double kMinSqueeze = 0.5;

// What a line lost to its columns: the words left out and the place (in
// characters from the table's left edge) of the first of them.
struct Grid_Cut {
  std::size_t words = 0;
  double from = 0;
};

// Sets the column at the narrowest squeeze and leaves out the words that
// then reach past its right edge (those after them too).
void Cut_Column(Grid_Column& c, double room, Grid_Cut& cut) {
  c.squeeze = kMinSqueeze;
  std::size_t keep = 0;
  while (keep < c.words.size() &&
         (c.words[keep]->at + c.words[keep]->cells - c.first) * c.squeeze <= room + 1e-9)
    ++keep;
  if (keep == c.words.size()) return;
  if (cut.words == 0 || c.words[keep]->at < cut.from) cut.from = c.words[keep]->at;
  cut.words += c.words.size() - keep;
  c.words.resize(keep);
}

// A vertical rule stops over a row whose text over the columns begins right
// of it or less than the room beside a rule (kRuleGap) left of it.
bool Rule_Stops_At_Row(double rule, double over_columns_from) {
  return over_columns_from >= 0 && rule > over_columns_from - kRuleGap;
}

// Sorts the words of a line into the columns between the rules (a word
// belongs to the column it begins in; a column narrower than a character,
// as between the two strokes of a double rule, passes its words to the
// next) and fits every column between its rules. The words of the line's
// text over the columns ("╬{╬Z}") form one column of their own, from their
// first word to `over_right` (the end of the text width, cells from the
// table's left edge; not less than the table's right edge): no rule
// divides them.
std::vector<Grid_Column> Grid_Columns(const Grid_Text& g, std::vector<double> rules,
                                      double chars, double over_right, Grid_Cut& cut) {
  std::sort(rules.begin(), rules.end());
  const std::size_t n = rules.size() + 1;
  auto left = [&](std::size_t j) {
    return j == n ? g.Over_Columns_From() : j == 0 ? 0.0 : rules[j - 1] + kRuleGap;
  };
  auto right = [&](std::size_t j) {
    return j == n ? std::max(over_right, chars + 0.5) : j + 1 >= n ? chars + 0.5 : rules[j] - kRuleGap;
  };
  std::vector<Grid_Column> cols(n + 1);
  for (const Grid_Word& w : g.words) {
    if (w.over_columns) {
      cols[n].words.push_back(&w);
      continue;
    }
    std::size_t j = std::size_t(std::upper_bound(rules.begin(), rules.end(), w.at) - rules.begin());
    while (j + 1 < n && right(j) - left(j) < 1.0) ++j;
    cols[j].words.push_back(&w);
  }
  std::vector<Grid_Column> out;
  for (std::size_t j = 0; j <= n; ++j) {
    Grid_Column& c = cols[j];
    if (c.words.empty()) continue;
    double lo = c.words.front()->at, hi = lo;
    for (const Grid_Word* w : c.words) {
      lo = std::min(lo, w->at);
      hi = std::max(hi, w->at + w->cells);
    }
    const double l = left(j), r = right(j);
    c.first = lo;
    c.start = lo;
    if (hi - lo > r - l) {
      c.squeeze = std::max(r - l, 0.1) / (hi - lo);
      c.start = l;
      if (c.squeeze < kMinSqueeze) Cut_Column(c, r - l, cut);
    } else {
      if (hi > r) c.start -= hi - r;
      c.start = std::max(c.start, l);
    }
    out.push_back(std::move(c));
  }
  return out;
}

// The lines of a table row whose text over the columns ("╬{╬Z}") begins
// at `from` and has `right` − `from` cells of room up to the end of the
// text width. A text up to kLineSqueeze times its room stays one line (set
// narrower); a longer one is broken at its blanks: the first line keeps the
// row's cells and the text's first words, every further line (`continued`)
// the next words from the same place, each as many as fit that way. A word
// wider than the room stands on a line of its own (and is set narrower or
// cut there). The row's rules with it ("╬{╬L}") and across its upper half
// stay with the first line, those across its lower half go to the last.
std::vector<Grid_Row> Over_Columns_Lines(const Grid_Row& row, double right) {
  const double from = row.text.Over_Columns_From();
  if (from < 0) return {row};
  const double room = std::max(right - from, 1.0) * kLineSqueeze;
  double hi = from;
  for (const Grid_Word& w : row.text.words)
    if (w.over_columns) hi = std::max(hi, w.at + w.cells);
  if (hi - from <= room + 1e-9) return {row};
  std::vector<Grid_Row> lines(1);
  double shift = 0;  // how far the words of the current line moved left
  for (const Grid_Word& w : row.text.words) {
    Grid_Word v = w;
    if (w.over_columns) {
      const bool first = lines.back().text.Over_Columns_From() < 0;
      if (!first && w.at - shift + w.cells - from > room + 1e-9) {
        lines.emplace_back();
        lines.back().continued = true;
        shift = w.at - from;
      }
      v.at -= shift;
    }
    lines.back().text.words.push_back(std::move(v));
  }
  for (Grid_Row& l : lines) {
    const Grid_Word& last = l.text.words.back();
    l.text.end = last.at + last.cells;
  }
  for (const Inline_Rule& r : row.rules)
    (r.across && r.top >= 0.5 ? lines.back() : lines.front()).rules.push_back(r);
  return lines;
}

class Layout {
 public:
  // The counting pass (final_pass false) lays the pages out with the same
  // measurements but paints no text and no drawing: it only has to find
  // the page breaks. The final pass paints and writes the outline.
  Layout(cairo_surface_t* surface, const Render_Options& options, int total_pages,
         bool final_pass)
      : surface_(surface),
        options_(options),
        total_pages_(total_pages),
        paint_(final_pass) {
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, kPointsPerCm, kPointsPerCm);
    Start_Page();
  }
  ~Layout() { cairo_destroy(cr_); }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  void Block(const Qdl_Block& b) {
    if (!std::holds_alternative<Qdl_Command>(b.body)) Clear_Of_Printed(b);
    Set_Block(b);
  }

  // A damaged block was skipped here. The moves its writer made after it
  // (a step back over the gap below a table, a return to a stored
  // position) counted from the block's end; without the block they would
  // put the next text onto what is printed already. Until something is
  // printed again, nothing goes above the last printed line.
  void Skipped_Block() {
    floor_page_ = page_;
    floor_y_ = std::max(y_, last_printed_page_ == page_ ? last_printed_y_ : kContentTop);
  }

  // The texts cut to the page so far ("Zeile n: ...").
  const std::vector<std::string>& Cuts() const { return cuts_; }

  // A chapter heading or a block of title lines only is kept with the first
  // part of what follows it: when the headings of a run and the start of
  // the next block do not fit on the page, the run begins on the next page.
  void Keep_With_Next(const Qdl_Document& doc, std::size_t i) {
    if (!Is_Heading(doc.blocks[i].body)) return;
    for (std::size_t k = i; k-- > 0;) {  // a run is kept by its first heading
      if (std::holds_alternative<Qdl_Command>(doc.blocks[k].body)) continue;
      if (Is_Heading(doc.blocks[k].body)) return;
      break;
    }
    double need = 0;
    for (std::size_t j = i; j < doc.blocks.size(); ++j) {
      const auto& body = doc.blocks[j].body;
      if (const auto* c = std::get_if<Qdl_Command>(&body)) {
        if (c->kind == Qdl_Command_Kind::MoveYPos && c->values.size() > 1 && c->values[0] == 1)
          need += std::clamp(c->values[1], -kTextHeight, kTextHeight);
        if (c->kind == Qdl_Command_Kind::SetYPos || c->kind == Qdl_Command_Kind::SetMargins ||
            c->kind == Qdl_Command_Kind::SetMarginsCM)
          break;  // a drawing with text beside it: the heading alone is kept
        continue;
      }
      if (Is_Heading(body)) {
        need += Heading_Height(body);
        continue;
      }
      need += Start_Height(body);
      break;
    }
    Ensure(std::min(need, kTextHeight));
  }

  // A table with a drawing beside it: the blocks after "#SETYPOS 768" keep
  // to the left of the drawing's margin (0.3 cm away from it) until the
  // position returns to the top ("#SETYPOS 1024").
  void Set_Side_Width(double width_cm) { side_width_ = width_cm; }

  int Finish() {
    Finish_Page();
    return page_;
  }

  cairo_status_t Status() const { return cairo_status(cr_); }

 private:
  void Set_Block(const Qdl_Block& b) {
    current_line_ = b.line_no;
    std::visit([this](const auto& body) { Draw(body); }, b.body);
    Show_Table_Text();
    // Once something is printed after a skipped block, the writer's moves
    // count from it again.
    if (!std::holds_alternative<Qdl_Command>(b.body)) {
      floor_page_ = 0;
      last_printed_page_ = page_;
      last_printed_y_ = y_;
    }
  }

  // --- text never over text -------------------------------------------

  // What a block printed on a page: a line of text, a table between its
  // top and bottom rule, a drawing's window, a plot with its captions.
  struct Printed_Box {
    int page = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // cm from the page's top left corner
  };

  void Note_Printed(double x1, double x2, double y1, double y2) {
    if (x2 > x1 && y2 > y1) printed_.push_back(Printed_Box{page_, x1, x2, y1, y2});
  }

  // Two boxes that share more than a rounding's width in both directions.
  static bool Overlap(const Printed_Box& a, const Printed_Box& b) {
    constexpr double kShared = 1e-6;  // cm
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > kShared &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > kShared;
  }

  // The lowest edge of what is printed on the page (the text top when
  // nothing is).
  double Printed_Bottom() const {
    double bottom = kContentTop;
    for (const Printed_Box& p : printed_)
      if (p.page == page_) bottom = std::max(bottom, p.y2);
    return bottom;
  }

  // A block moved down because it met a printed one keeps this much room
  // below it (the room the writers leave below a table before the next).
  static constexpr double kRoomBelowMet = 0.35;  // cm

  // The writers place blocks back up the page, beside a table or drawing
  // printed before them ("#RESTOREYPOS", "#SETYPOS 1024", a negative
  // "#MOVEYPOS", with the margins moved aside). Whether a block placed
  // there stands clear depends on the heights and widths of what was
  // printed; a block that would fall on printed text goes down until it
  // stands clear (on the next page if this one has no such room). So no
  // margin or move of a document sets text over text.
  void Clear_Of_Printed(const Qdl_Block& b) {
    std::erase_if(printed_, [this](const Printed_Box& p) { return p.page < page_; });
    constexpr int kTries = 3;  // each try lays the block out once more
    const double bottom = Printed_Bottom();  // a trial leaves what is printed as it was
    for (int i = 0; i < kTries; ++i) {
      if (y_ >= bottom) return;  // below all that is printed here
      const double clear = Clear_Start(b);
      if (clear <= y_) return;
      y_ = clear;
    }
    if (y_ < bottom) New_Page();
  }

  // Where the block must start on this page to stand clear of what is
  // printed: it is laid out here without painting, and each of its boxes
  // that falls on a printed box moves it down below that box.
  double Clear_Start(const Qdl_Block& b) {
    const double y0 = y_;
    const int page = page_;
    const std::size_t before = printed_.size();
    std::vector<Printed_Box> mine;
    {
      const Trial trial(*this);
      Set_Block(b);
      for (std::size_t k = before; k < printed_.size(); ++k)
        if (printed_[k].page == page) mine.push_back(printed_[k]);
    }
    double start = y0;
    for (bool moved = true; moved;) {
      moved = false;
      for (const Printed_Box& m : mine) {
        for (const Printed_Box& p : printed_) {
          if (p.page != page) continue;
          const double shift = start - y0;
          if (Overlap(Printed_Box{page, m.x1, m.x2, m.y1 + shift, m.y2 + shift}, p)) {
            start = y0 + p.y2 + kRoomBelowMet - m.y1;
            moved = true;
          }
        }
      }
    }
    return start;
  }

  // A block laid out only to find its place: nothing is painted, no cut is
  // reported, and the layout is as before when the trial ends.
  class Trial {
   public:
    explicit Trial(Layout& l)
        : l_(l),
          page_(l.page_),
          y_(l.y_),
          has_content_(l.has_content_),
          bottom_mark_(l.bottom_mark_),
          page_header_(l.page_header_),
          page_header_line_(l.page_header_line_),
          current_line_(l.current_line_),
          face_(l.face_),
          bold_(l.bold_),
          italic_(l.italic_),
          floor_page_(l.floor_page_),
          floor_y_(l.floor_y_),
          last_printed_page_(l.last_printed_page_),
          last_printed_y_(l.last_printed_y_),
          indent_left_(l.indent_left_),
          indent_right_(l.indent_right_),
          printed_(l.printed_.size()),
          paint_(l.paint_) {
      l.paint_ = false;
      cairo_save(l.cr_);
    }
    ~Trial() {
      cairo_restore(l_.cr_);
      l_.page_ = page_;
      l_.y_ = y_;
      l_.has_content_ = has_content_;
      l_.bottom_mark_ = bottom_mark_;
      l_.page_header_ = page_header_;
      l_.page_header_line_ = page_header_line_;
      l_.current_line_ = current_line_;
      l_.face_ = face_;
      l_.bold_ = bold_;
      l_.italic_ = italic_;
      l_.floor_page_ = floor_page_;
      l_.floor_y_ = floor_y_;
      l_.last_printed_page_ = last_printed_page_;
      l_.last_printed_y_ = last_printed_y_;
      l_.indent_left_ = indent_left_;
      l_.indent_right_ = indent_right_;
      l_.printed_.resize(printed_);
      l_.paint_ = paint_;
    }
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

   private:
    Layout& l_;
    int page_;
    double y_;
    bool has_content_;
    double bottom_mark_;
    std::string page_header_;
    int page_header_line_;
    int current_line_;
    Font face_;
    bool bold_, italic_;
    int floor_page_;
    double floor_y_;
    int last_printed_page_;
    double last_printed_y_;
    double indent_left_, indent_right_;
    std::size_t printed_;
    bool paint_;
  };

  // --- pages ------------------------------------------------------------

  void Start_Page() {
    ++page_;
    overlap_runs_ = 0;
    y_ = kContentTop;
    has_content_ = false;
    page_header_ = header_;
    page_header_line_ = header_line_;
    bottom_mark_ = y_;
  }

  // The counting pass only counts the page: it draws nothing on it and
  // hands no page to the PDF surface.
  void Finish_Page() {
    if (!paint_) return;
    Show_Table_Text();
    cairo_save(cr_);
    Set_Colour({0, 0, 0});
    const double right = kPageWidth - kMarginRight;
    Select(Font{kSans, 8.0}, false, false);
    const int line = current_line_;
    if (!page_header_.empty()) {
      current_line_ = page_header_line_;
      Show_Text_At(kMarginLeft, 1.5, page_header_);
    }
    current_line_ = 0;  // the foot is the tool's own
    cairo_set_line_width(cr_, 0.02);
    cairo_move_to(cr_, kMarginLeft, 1.7);
    cairo_line_to(cr_, right, 1.7);
    cairo_stroke(cr_);
    cairo_move_to(cr_, kMarginLeft, 28.2);
    cairo_line_to(cr_, right, 28.2);
    cairo_stroke(cr_);
    Show_Text_At(kMarginLeft, 28.6, options_.title);
    char number[64];
    if (total_pages_ > 0)
      std::snprintf(number, sizeof number, "Seite %d von %d", page_, total_pages_);
    else
      std::snprintf(number, sizeof number, "Seite %d", page_);
    Show_Text_At(right - Text_Width(number), 28.6, number);
    if (options_.incomplete || options_.cut) {
      Select(Font{kSans, 8.0}, true, false);
      Set_Colour({0.8, 0, 0});
      const std::string warn =
          !options_.cut ? "UNVOLLSTÄNDIG: beschädigte Blöcke der Drucklistendatei fehlen"
          : !options_.incomplete
              ? "UNVOLLSTÄNDIG: zu lange Zeilen der Drucklistendatei sind abgeschnitten"
              : "UNVOLLSTÄNDIG: beschädigte Blöcke fehlen, zu lange Zeilen sind abgeschnitten";
      Show_Text_At((kPageWidth - Text_Width(warn)) / 2, 29.1, warn);
    }
    cairo_restore(cr_);
    if (paint_) Require_Room(kPage_Room);
    cairo_show_page(cr_);
    current_line_ = line;
  }

  void New_Page() {
    Finish_Page();
    Start_Page();
  }

  // Room for `height` cm below the current position, on a fresh page when
  // the page holds something already.
  void Ensure(double height) {
    if (y_ + height > kContentBottom + 1e-9 && has_content_) New_Page();
  }

  void Mark_Bottom(double y) { bottom_mark_ = std::max(bottom_mark_, y); }

  double Left() const { return kMarginLeft + indent_left_; }
  double Width() const {
    double w = kPageWidth - kMarginRight - indent_right_ - Left();
    if (side_width_ > 0) w = std::min(w, side_width_ - indent_left_);
    return std::max(2.0, w);
  }

  // --- text -------------------------------------------------------------

  void Set_Colour(const Colour& c) { cairo_set_source_rgb(cr_, c.r, c.g, c.b); }

  void Select(const Font& f, bool bold, bool italic) {
    face_ = f;
    bold_ = bold;
    italic_ = italic;
    Select_Face(f.family);
  }

  void Select_Face(const char* family) {
    cairo_select_font_face(cr_, family,
                           italic_ ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           bold_ ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, face_.size_pt * kCmPerPoint);
  }

  // Signs the proportional face lacks (diameter, perpendicular).
  static bool Needs_Fallback(char32_t cp) { return cp == 0x2300 || cp == 0x22A5; }

  // Calls run(text, fallback) for the runs of the text that the current
  // face shows and those taken from the fallback face.
  template <class Run>
  void For_Runs(const std::string& s, Run run) {
    if (face_.family != kSans) {
      run(s, false);
      return;
    }
    std::size_t pos = 0, start = 0;
    bool fallback = false;
    while (pos < s.size()) {
      const std::size_t at = pos;
      const bool f = Needs_Fallback(Utf8_Next(s, pos));
      if (f != fallback && at > start) {
        run(s.substr(start, at - start), fallback);
        start = at;
      }
      fallback = f;
    }
    if (start < s.size()) run(s.substr(start), fallback);
  }

  double Text_Width(const std::string& s) {
    double w = 0;
    For_Runs(s, [&](const std::string& part, bool fallback) {
      if (fallback) Select_Face(kSignFallback);
      w += Advance(part);
      if (fallback) Select_Face(face_.family);
    });
    return w;
  }

  // The advance of the text in the current face, as cairo_text_extents
  // gives it (see Text_Advance).
  double Advance(const std::string& s) { return Text_Advance(cr_, glyphs_, s); }

  void Show_Text_At(double x, double y, const std::string& s) {
    if (!paint_) return;
    Check_On_Page(x, y, s);
    For_Runs(s, [&](const std::string& part, bool fallback) {
      if (fallback) Select_Face(kSignFallback);
      cairo_move_to(cr_, x, y);
      cairo_show_text(cr_, part.c_str());
      x += Advance(part);  // measured from the point the text ends at
      if (fallback) Select_Face(face_.family);
    });
  }

  // A text of the document whose ink would reach over the page's edge is
  // cut there (drawings are clipped to the page): the cut is reported with
  // the text's line. Blanks at either end carry no ink.
  void Check_On_Page(double x, double y, const std::string& s) {
    if (current_line_ <= 0) return;
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return;
    const std::size_t b = s.find_last_not_of(' ') + 1;
    double pts[2][2] = {{x + (a > 0 ? Text_Width(s.substr(0, a)) : 0.0), y},
                        {x + Text_Width(s.substr(0, b)), y}};
    constexpr double kPageWidthPt = kPageWidth * kPointsPerCm;
    constexpr double kPageHeightPt = kPageHeight * kPointsPerCm;
    for (auto& p : pts) {
      cairo_user_to_device(cr_, &p[0], &p[1]);
      if (p[0] < -0.5 || p[0] > kPageWidthPt + 0.5 || p[1] < 0 || p[1] > kPageHeightPt) {
        Report_Cut(current_line_, "Text „" + Text_Start(s.substr(a, b - a)) +
                                      "“ reicht über den Rand der Seite und ist abgeschnitten");
        return;
      }
    }
  }

  // The first characters of a text, to name it in a message.
  static std::string Text_Start(const std::string& s) {
    constexpr std::size_t kShown = 30;
    std::size_t pos = 0, n = 0;
    while (pos < s.size() && n < kShown) {
      Utf8_Next(s, pos);
      ++n;
    }
    return pos < s.size() ? s.substr(0, pos) + "…" : s;
  }

  // Notes a cut for the line of the document (once per message).
  void Report_Cut(int line, const std::string& what) {
    if (!paint_) return;
    if (line > 0 && !cut_lines_.insert(line).second) return;  // the line is named already
    std::string text = (line > 0 ? "Zeile " + std::to_string(line) + ": " : std::string()) + what;
    // Each cut once, looked up in a set (a search of the list cost each cut
    // a look at every cut named before it).
    if (cut_texts_.insert(text).second) cuts_.push_back(std::move(text));
  }

  // The file line of the k-th of lines that follow each other from `first`
  // (0 when the block came without line numbers: its keyword's line).
  int Line_Of(int first, std::size_t k) const {
    return first > 0 ? first + int(k) : current_line_;
  }

  static double Script_Size(const Text_Style& st) {
    return st.script == Script::Normal ? 1.0 : 0.7;
  }
  static double Script_Shift(const Text_Style& st, double size_cm) {
    switch (st.script) {
      case Script::Super: return -0.35 * size_cm;
      case Script::Sub: return 0.15 * size_cm;
      default: return 0.0;
    }
  }

  void Select_Span(const Font& f, const Text_Style& st) {
    Select(Font{f.family, f.size_pt * Script_Size(st)}, st.bold, st.italic);
  }

  double Spans_Width(const std::vector<Text_Span>& spans, const Font& f) {
    double w = 0;
    for (const auto& s : spans) {
      Select_Span(f, s.style);
      w += Text_Width(s.text);
    }
    return w;
  }

  // Draws proportional spans from (x, baseline); answers the width.
  double Draw_Spans(const std::vector<Text_Span>& spans, double x, double baseline,
                    const Font& f) {
    Guard_Memory();
    const double x0 = x;
    const double size_cm = f.size_pt * kCmPerPoint;
    for (const auto& s : spans) {
      Select_Span(f, s.style);
      const double w = Text_Width(s.text);
      Show_Text_At(x, baseline + Script_Shift(s.style, size_cm), s.text);
      if (s.style.underline) Underline(x, x + w, baseline, size_cm);
      x += w;
    }
    return x - x0;
  }

  void Underline(double x1, double x2, double baseline, double size_cm) {
    cairo_save(cr_);
    cairo_set_line_width(cr_, size_cm * 0.06);
    cairo_move_to(cr_, x1, baseline + size_cm * 0.12);
    cairo_line_to(cr_, x2, baseline + size_cm * 0.12);
    Stroke();
    cairo_restore(cr_);
  }

  // Strokes the path in the final pass; the counting pass draws nothing
  // and only drops the path.
  void Stroke() {
    if (paint_)
      cairo_stroke(cr_);
    else
      cairo_new_path(cr_);
  }

  // Breaks the spans into lines no wider than `width` (at blanks; a word
  // longer than a line stands alone). A text line of the document ends
  // where its writer ended it: the writers break their running text for a
  // line a little wider than this one, so a line up to kLineSqueeze times
  // the width stays one line (set narrower) instead of leaving its last
  // words alone on a line before the writer's next line.
  std::vector<std::vector<Text_Span>> Wrap(const std::vector<Text_Span>& spans, const Font& f,
                                           double width) {
    if (Spans_Width(spans, f) <= width * kLineSqueeze) return {spans};
    // Words with the blanks that follow them.
    std::vector<std::vector<Text_Span>> words(1);
    for (const auto& s : spans) {
      std::size_t start = 0;
      while (start < s.text.size()) {
        std::size_t blank = s.text.find(' ', start);
        const bool has_blank = blank != std::string::npos;
        if (!has_blank) blank = s.text.size();
        words.back().push_back(Text_Span{s.text.substr(start, blank - start + (has_blank ? 1 : 0)),
                                         s.style});
        if (has_blank) words.emplace_back();
        start = blank + 1;
      }
    }
    std::vector<std::vector<Text_Span>> lines(1);
    double used = 0;
    for (const auto& w : words) {
      if (w.empty()) continue;
      const double ww = Spans_Width(w, f);
      if (ww > width * kLineSqueeze) {
        Break_Word(w, f, width, lines, used);
        continue;
      }
      if (used > 0 && used + ww > width + 1e-9) {
        lines.emplace_back();
        used = 0;
      }
      for (const auto& s : w) lines.back().push_back(s);
      used += ww;
    }
    return lines;
  }

  // A word too long to stand on a line even set narrower goes on over as
  // many lines as it needs, broken between its characters: it is printed
  // whole instead of being squeezed past reading.
  void Break_Word(const std::vector<Text_Span>& word, const Font& f, double width,
                  std::vector<std::vector<Text_Span>>& lines, double& used) {
    for (const auto& s : word) {
      Select_Span(f, s.style);
      std::size_t pos = 0;
      while (pos < s.text.size()) {
        const std::size_t from = pos;
        Utf8_Next(s.text, pos);
        const std::string ch = s.text.substr(from, pos - from);
        const double cw = Text_Width(ch);
        if (used > 0 && used + cw > width + 1e-9) {
          lines.emplace_back();
          used = 0;
        }
        auto& line = lines.back();
        if (line.empty() || !(line.back().style == s.style)) line.push_back(Text_Span{"", s.style});
        line.back().text += ch;
        used += cw;
      }
    }
  }

  // The face of a block of text lines: a line that stays one line although
  // it is wider than the text width (see Wrap) would be set narrower than
  // the lines around it; instead the whole block is set in the smaller size
  // at which its widest such line fits (on the line pitch of its own size),
  // so that all its lines keep the letters' shapes and one size.
  Font Block_Font(const std::vector<std::string>& lines, Font f, Text_Style base) {
    double factor = 1.0;
    for (const auto& line : lines) {
      const double w = Spans_Width(Parse_Markup(line, base).spans, f);
      if (w > Width() && w <= Width() * kLineSqueeze) factor = std::min(factor, Width() / w);
    }
    f.size_pt *= factor;
    return f;
  }

  // Paragraph lines in a proportional font, wrapped to the text width.
  // The lines keep the pitch of the block's own size.
  // `first_line` is the file line of lines[0] (0: the block's line for all).
  void Text_Lines(const std::vector<std::string>& lines, const Font& block_face, Text_Style base,
                  int first_line = 0) {
    const Font f = Block_Font(lines, block_face, base);
    const double size_cm = block_face.size_pt * kCmPerPoint;
    const double line_height = size_cm * 1.3;
    const int block_line = current_line_;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::string& line = lines[k];
      current_line_ = first_line > 0 ? first_line + int(k) : block_line;
      const Marked_Text m = Parse_Markup(line, base);
      std::vector<Text_Span> spans = m.spans;
      for (const auto& wrapped : Wrap(spans, f, Width())) {
        Ensure(line_height);
        Set_Colour({0, 0, 0});
        const double w = Spans_Width(wrapped, f);
        Note_Printed(Left(), Left() + std::min(w, Width()), y_, y_ + line_height);
        if (w > Width()) {
          cairo_save(cr_);
          cairo_translate(cr_, Left(), 0);
          cairo_scale(cr_, Width() / w, 1.0);
          Draw_Spans(wrapped, 0, y_ + size_cm * 0.95, f);
          cairo_restore(cr_);
        } else {
          Draw_Spans(wrapped, Left(), y_ + size_cm * 0.95, f);
        }
        y_ += line_height;
        has_content_ = true;
        Mark_Bottom(y_);
      }
    }
    current_line_ = block_line;
  }

  // Height of text lines as Text_Lines sets them.
  double Lines_Height(const std::vector<std::string>& lines, const Font& block_face, Text_Style base) {
    const Font f = Block_Font(lines, block_face, base);
    const double line_height = block_face.size_pt * kCmPerPoint * 1.3;
    double h = 0;
    for (const auto& line : lines)
      h += line_height * double(Wrap(Parse_Markup(line, base).spans, f, Width()).size());
    return h;
  }

  double Titles_Height(const std::array<std::vector<std::string>, 3>& titles) {
    return Lines_Height(titles[0], Font{kSans, 9.0}, Text_Style{true}) +
           Lines_Height(titles[1], Font{kSans, 9.0}, Text_Style{}) +
           Lines_Height(titles[2], Font{kSans, 8.0}, Text_Style{});
  }

  // The titles of a block stay with the first part of its body: when the
  // titles and `body` cm below them do not fit on the page, the block
  // begins on the next (a body taller than a page goes with its titles as
  // far as the page allows).
  void Keep_Titles_With_Body(const std::array<std::vector<std::string>, 3>& titles, double body) {
    const double page_room = kTextHeight;
    Ensure(std::min(Titles_Height(titles) + body, page_room));
  }

  // Head and first three rows of a table in the full grid size (the room
  // the table asks for before its first row).
  static double Table_Start(const Qdl_Table& t) {
    const double lh = 8.5 * kCmPerPoint * 1.3, pad = lh * 0.2;
    const double head = double(t.head.size());
    return 2 * pad + lh * head + (head > 0 ? 2 * pad : 0) +
           std::min<double>(3, double(t.rows.size())) * lh + pad;
  }

  static bool Is_Heading(const decltype(Qdl_Block::body)& body) {
    if (const auto* p = std::get_if<Qdl_Para>(&body)) return p->style == 5;
    if (const auto* t = std::get_if<Qdl_Table>(&body)) return Titles_Only(*t);
    return false;
  }

  // A block of title lines only: the layout line of zeros, or a table with
  // neither head nor rows (the annex printouts' "0 0 -1 -1" before
  // "#END_OF_TEXT"): no frame is drawn under its titles.
  static bool Titles_Only(const Qdl_Table& t) { return t.title_only || (t.head.empty() && t.rows.empty()); }

  double Heading_Height(const decltype(Qdl_Block::body)& body) {
    if (const auto* p = std::get_if<Qdl_Para>(&body))
      return Lines_Height(p->lines, Font{kSans, 11.0}, Text_Style{true});
    if (const auto* t = std::get_if<Qdl_Table>(&body)) return Titles_Height(t->titles) + 0.75;
    return 0;
  }

  // The part of a block that a heading before it is kept with.
  double Start_Height(const decltype(Qdl_Block::body)& body) {
    if (const auto* t = std::get_if<Qdl_Table>(&body)) return Titles_Height(t->titles) + Table_Start(*t);
    if (const auto* g = std::get_if<Qdl_Grafic>(&body)) {
      double w = 0, h = 0, scale = 1;
      Window_Size(g->mode, std::fabs(g->window.x_right - g->window.x_left),
                  std::fabs(g->window.y_bottom - g->window.y_top), w, h, scale);
      return Titles_Height(g->titles) + h + 0.1;
    }
    if (const auto* p = std::get_if<Qdl_Para>(&body))
      return std::min<double>(2, double(p->lines.size())) * 9.0 * kCmPerPoint * 1.3;
    return 1.0;
  }

  // --- paragraphs -------------------------------------------------------

  void Draw(const Qdl_Para& p) {
    Font f{kSans, 9.0};
    Text_Style base;
    switch (p.style) {
      case 3: f.size_pt = 7.5; break;
      case 5: f.size_pt = 11.0; base.bold = true; break;
      case 7: base.bold = true; break;
      default: break;
    }
    Text_Lines(p.lines, f, base, p.first_line);
  }

  // --- tables -----------------------------------------------------------

  void Titles(const std::array<std::vector<std::string>, 3>& titles) {
    Text_Lines(titles[0], Font{kSans, 9.0}, Text_Style{true});
    Text_Lines(titles[1], Font{kSans, 9.0}, Text_Style{});
    Text_Lines(titles[2], Font{kSans, 8.0}, Text_Style{});
  }

  // Glyphs placed one by one in the current face, shown together.
  struct Placed_Glyphs {
    std::string utf8;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
  };

  // Glyphs of table lines not yet shown, and the face they were placed
  // in: the table's grid font in a style, narrowed by a squeeze.
  struct Glyph_Run {
    Placed_Glyphs glyphs;
    bool styled = false;  // style, squeeze and font set
    Text_Style style;
    double squeeze = 0;
    Font font;
    // Whether Cairo shows the glyphs for certain: one of them is clearly
    // inked, and all stand well inside the page.
    bool inked = false;
    bool inside = true;

    bool Same_Face(const Glyph_Run& o) const {
      return styled && o.styled && style == o.style && squeeze == o.squeeze &&
             font.family == o.font.family && font.size_pt == o.font.size_pt;
    }
    void Clear() {
      glyphs.utf8.clear();
      glyphs.glyphs.clear();
      glyphs.clusters.clear();
      inked = false;
      inside = true;
    }
  };

  // A glyph placed this far inside the page's edges keeps its ink on the
  // page (cm).
  static bool Well_Inside_Page(double x, double y) {
    constexpr double kRoom = 1.0;
    return x >= kRoom && x <= kPageWidth - kRoom && y >= kRoom && y <= kPageHeight - kRoom;
  }

  // The segments of a table's lines (the glyphs of a line in one face) go
  // to the page as one text operation for all segments in a row in the
  // same face: Cairo writes texts that follow each other in one face and
  // colour into the page the same, whether as one operation or several, and
  // each operation costs the PDF surface a region update for the page. The
  // segments of a table are black throughout. A segment Cairo might leave
  // out as drawing nothing (no clearly inked glyph, or glyphs near or
  // beyond the page's edges) is shown alone, as every segment was before.
  void End_Segment(Glyph_Run& seg) {
    if (seg.glyphs.glyphs.empty()) {
      seg.Clear();
      return;
    }
    const bool certain = seg.inked && seg.inside;
    if (!certain || !table_text_.Same_Face(seg)) Show_Table_Text();
    if (certain) {
      if (table_text_.glyphs.glyphs.empty()) {
        table_text_.styled = true;
        table_text_.style = seg.style;
        table_text_.squeeze = seg.squeeze;
        table_text_.font = seg.font;
      }
      Placed_Glyphs& to = table_text_.glyphs;
      to.utf8 += seg.glyphs.utf8;
      to.glyphs.insert(to.glyphs.end(), seg.glyphs.glyphs.begin(), seg.glyphs.glyphs.end());
      to.clusters.insert(to.clusters.end(), seg.glyphs.clusters.begin(), seg.glyphs.clusters.end());
    } else {
      Show_Run(seg);
    }
    seg.Clear();
  }

  // Shows the table text held back (before anything else is drawn).
  void Show_Table_Text() {
    Show_Run(table_text_);
    table_text_.Clear();
  }

  // Shows the run in the face it was placed in; the layout's face stays.
  void Show_Run(Glyph_Run& run) {
    if (run.glyphs.glyphs.empty()) return;
    const Font face = face_;
    const bool bold = bold_, italic = italic_;
    cairo_save(cr_);
    Select_Squeezed(run.font, run.style, run.squeeze);
    Show_Placed(run.glyphs);
    cairo_restore(cr_);
    face_ = face;
    bold_ = bold;
    italic_ = italic;
  }

  // The face of a piece of a table line, narrowed by the column's squeeze.
  void Select_Squeezed(const Font& f, const Text_Style& style, double squeeze) {
    Select_Span(f, style);
    if (squeeze < 1.0) {
      cairo_matrix_t m;
      cairo_get_font_matrix(cr_, &m);
      cairo_matrix_scale(&m, squeeze, 1.0);
      cairo_set_font_matrix(cr_, &m);
    }
  }

  // Draws a table line on the grid, column by column: each column lies
  // between the rules around it, and the words of a column keep the places
  // their writer gave them (so that narrower sub- and superscripts do not
  // push the following words onto a rule). A column whose words reach over
  // its rule is moved inside, and set narrower when it is wider than its
  // column.
  void Grid_Line(const Grid_Text& g, const std::vector<double>& rules, double chars, double x0,
                 double baseline, double cell, const Font& f, int line) {
    Guard_Memory();
    if (paint_) {
      Glyph_Run run;
      Grid_Cut cut;
      const std::vector<Grid_Column> columns = Grid_Columns(g, rules, chars, Width() / cell, cut);
      if (cut.words > 0)
        Report_Cut(line, "Tabellenzeile zu lang für die Seite, gekürzt: " + std::to_string(cut.words) +
                             (cut.words == 1 ? " Eintrag" : " Einträge") + " ab Zeichen " +
                             std::to_string(long(cut.from) + 1) + " fehlen");
      for (const Grid_Column& c : columns) {
        for (const Grid_Word* w : c.words)
          Grid_Word_At(*w, x0 + cell * (c.start + (w->at - c.first) * c.squeeze), baseline,
                       cell * c.squeeze, c.squeeze, f, run);
      }
      End_Segment(run);
    }
    // Both passes leave the face of the line's last piece, unsqueezed.
    if (g.has_text()) Select_Span(f, g.words.back().pieces.back().style);
  }

  // Draws the word's characters in their cells from x. The signs go to the
  // page as runs of placed glyphs, one segment for the pieces and words of
  // a line in the same face (see End_Segment), instead of one text
  // operation per character or word. The segment ends when the face
  // changes; the caller ends the last one.
  void Grid_Word_At(const Grid_Word& w, double x, double baseline, double cell, double squeeze,
                    const Font& f, Glyph_Run& line_run) {
    const double size_cm = f.size_pt * kCmPerPoint;
    for (const auto& s : w.pieces) {
      if (!line_run.styled || !(line_run.style == s.style) || line_run.squeeze != squeeze)
        End_Segment(line_run);
      line_run.styled = true;
      line_run.style = s.style;
      line_run.squeeze = squeeze;
      line_run.font = f;
      Select_Squeezed(f, s.style, squeeze);
      const double advance = cell * (s.style.script == Script::Normal ? 1.0 : kScriptAdvance);
      const double shift = Script_Shift(s.style, size_cm);
      const double x_start = x;
      cairo_scaled_font_t* font = Grid_Font();
      std::size_t pos = 0;
      while (pos < s.text.size()) {
        const std::size_t from = pos;
        const char32_t cp = Utf8_Next(s.text, pos);
        if (cp == U' ') {
          x += advance;
          continue;
        }
        // A sign of the glyph table is measured and placed at once, with
        // the arithmetic of Text_Width and Place_Text_At.
        const Glyph_Metrics::Glyph* g =
            font != nullptr && cp != 0 && cp != 0xFFFD ? &glyphs_.Of(font, cp) : nullptr;
        if (g != nullptr && g->known) {
          double x0 = 0, y0 = 0;
          cairo_get_current_point(cr_, &x0, &y0);
          const double cw = (x0 + g->advance) - x0;
          const double gx = x + std::max(0.0, (advance - cw) / 2), gy = baseline + shift;
          Placed_Glyphs& run = line_run.glyphs;
          run.utf8.append(s.text, from, pos - from);
          run.glyphs.push_back(cairo_glyph_t{g->index, gx, gy});
          run.clusters.push_back(cairo_text_cluster_t{int(pos - from), 1});
          line_run.inked = line_run.inked || g->inked;
          line_run.inside = line_run.inside && Well_Inside_Page(gx, gy);
        } else {
          const std::string ch = s.text.substr(from, pos - from);
          // Centre narrower signs of the proportional fallback in their cell.
          const double cw = Text_Width(ch);
          Place_Text_At(line_run, x + std::max(0.0, (advance - cw) / 2), baseline + shift, ch);
          font = Grid_Font();
        }
        x += advance;
      }
      // The underline goes after the segments before, and before the
      // segment it is drawn under.
      if (s.style.underline) {
        Show_Table_Text();
        Underline(x_start, x, baseline, size_cm);
      }
    }
  }

  // The scaled font of the current face when its signs come from the glyph
  // table one by one (a face without fallback runs); else nullptr.
  cairo_scaled_font_t* Grid_Font() {
    if (face_.family == kSans || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
    return cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS ? font : nullptr;
  }

  // Places the text at (x, y) in the current face as Show_Text_At would
  // draw it (up to a zero byte, as there); a text that needs the fallback
  // face is drawn at once.
  void Place_Text_At(Glyph_Run& line_run, double x, double y, const std::string& text) {
    Placed_Glyphs& run = line_run.glyphs;
    const std::string s = text.substr(0, text.find('\0'));
    if (s.empty()) return;
    bool fallback = false;
    For_Runs(s, [&](const std::string&, bool f) { fallback = fallback || f; });
    // A single character goes from the glyph table: where Cairo maps a
    // text, the glyph of its first character stands at (x, y).
    if (!fallback && cairo_status(cr_) == CAIRO_STATUS_SUCCESS) {
      std::size_t pos = 0;
      const char32_t cp = Utf8_Next(s, pos);
      cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
      if (pos == s.size() && cp != 0xFFFD &&
          cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS) {
        const Glyph_Metrics::Glyph& g = glyphs_.Of(font, cp);
        if (g.known) {
          run.utf8 += s;
          run.glyphs.push_back(cairo_glyph_t{g.index, x, y});
          run.clusters.push_back(cairo_text_cluster_t{int(s.size()), 1});
          line_run.inked = line_run.inked || g.inked;
          line_run.inside = line_run.inside && Well_Inside_Page(x, y);
          return;
        }
      }
    }
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int n_glyphs = 0, n_clusters = 0;
    cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
    if (fallback ||
        cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), x, y, s.data(), int(s.size()),
                                         &glyphs, &n_glyphs, &clusters, &n_clusters,
                                         &flags) != CAIRO_STATUS_SUCCESS ||
        flags != 0) {
      cairo_glyph_free(glyphs);
      cairo_text_cluster_free(clusters);
      End_Segment(line_run);
      Show_Table_Text();
      Show_Text_At(x, y, s);
      return;
    }
    // Glyphs Cairo mapped here are not known to be inked: the segment is
    // shown alone.
    line_run.inside = false;
    run.utf8 += s;
    run.glyphs.insert(run.glyphs.end(), glyphs, glyphs + n_glyphs);
    run.clusters.insert(run.clusters.end(), clusters, clusters + n_clusters);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
  }

  // Shows the placed glyphs in the current face and empties the run.
  void Show_Placed(Placed_Glyphs& run) {
    if (!run.glyphs.empty())
      cairo_show_text_glyphs(cr_, run.utf8.data(), int(run.utf8.size()), run.glyphs.data(),
                             int(run.glyphs.size()), run.clusters.data(),
                             int(run.clusters.size()), cairo_text_cluster_flags_t(0));
    run.utf8.clear();
    run.glyphs.clear();
    run.clusters.clear();
  }

  void Horizontal_Rule(double x1, double x2, double y, double width_cm) {
    Show_Table_Text();
    cairo_set_line_width(cr_, width_cm);
    cairo_move_to(cr_, x1, y);
    cairo_line_to(cr_, x2, y);
    Stroke();
  }

  // The lines of a table on its character grid: the head, the rows (a
  // text over the columns too long for the text width on further lines of
  // its row, `source` the row of the document each line comes from), the
  // rules drawn and the grid's width in characters.
  struct Table_Grid {
    std::vector<Grid_Row> head, rows;
    std::vector<std::size_t> source;
    std::vector<double> rules;
    double chars = 1;
  };

  // The grid's face and measures on the page (cm).
  struct Table_Measures {
    Font f{kMono, 8.5};
    double cell = 0, size_cm = 0, lh = 0, x0 = 0, x1 = 0, pad = 0;
  };

  // The part of a table on one page: where it begins, the rows with a text
  // over the columns (from where to where down the page, and where their
  // text begins: the rules right of that place stop over the row, the first
  // row's from the rule under the head on, the last row's down to the rule
  // under the table), and the right edge of what it prints (the table's, or
  // the end of a text over the columns that runs on to the right of it).
  struct Table_Segment {
    struct Open_Row {
      double top, bottom, from;
    };
    double top = 0;
    std::vector<Open_Row> open_rows;
    double right = 0;
  };

  void Draw(const Qdl_Table& t) {
    const bool captioned = !t.titles[0].empty() || !t.titles[1].empty() || !t.titles[2].empty();
    if (!Titles_Only(t)) Keep_Titles_With_Body(t.titles, Table_Start(t) + kCaptionGap);
    Titles(t.titles);
    // The writers step back 0.4 cm after every table (and 0.19 cm more
    // before its note lines); the gap below a table is 0.75 cm so that the
    // next block keeps its distance. A block of title lines only is a table
    // too: the annex printouts step back 0.5 cm after it.
    struct Gap_Below {
      Layout& l;
      ~Gap_Below() {
        l.y_ += 0.75;
        l.Mark_Bottom(l.y_);
      }
    } gap{*this};
    if (Titles_Only(t)) return;
    // The last caption line's descenders keep clear of the table's top rule.
    if (captioned) y_ += kCaptionGap;
    Table_Grid g = Grid_Of(t);
    const Table_Measures m = Measures_Of(g.chars);
    Set_Colour({0, 0, 0});
    Split_Over_Columns(g, m.cell);
    Table_Body(t, g, m);
  }

  // The table's lines on the grid, the rules kept and the grid's width.
  static Table_Grid Grid_Of(const Qdl_Table& t) {
    Table_Grid g;
    // A text over the columns sets no width of a table with a head: it
    // runs on to the right of the table's columns. A block without a head
    // (free text lines) is as wide as its lines, that text included.
    const bool columns = !t.head.empty();
    auto grid_row = [&](const std::string& line) {
      Marked_Text m = Parse_Markup(line);
      Grid_Row r{Grid_Words(m, Measured_By_Table_Writer(line)), std::move(m.rules)};
      g.chars = std::max(g.chars, columns ? r.text.Table_End() : r.text.end);
      return r;
    };
    for (const auto& h : t.head) g.head.push_back(grid_row(h));
    for (const auto& r : t.rows) g.rows.push_back(grid_row(r));
    // A rule right of which no line has a word closes an empty column (the
    // writers give the last column a rule of its own): it is left out, and
    // the table ends after its last word or its last rule left. The words of
    // a text over the columns keep no rule (it stops over their row anyway)
    // and set no width of a table with a head (they run on to the right).
    g.rules = t.rules;
    std::sort(g.rules.begin(), g.rules.end());
    double last_word_end = 0, last_word_at = -1;
    for (const auto* lines : {&g.head, &g.rows})
      for (const Grid_Row& r : *lines)
        for (const Grid_Word& w : r.text.words) {
          if (w.over_columns && columns) continue;
          last_word_end = std::max(last_word_end, w.at + w.cells);
          if (!w.over_columns) last_word_at = std::max(last_word_at, w.at);
        }
    bool dropped = false;
    while (!g.rules.empty() && last_word_at >= 0 && g.rules.back() > last_word_at) {
      g.rules.pop_back();
      dropped = true;
    }
    if (dropped) g.chars = std::max(1.0, last_word_end);
    for (double p : g.rules) g.chars = std::max(g.chars, p + 1);
    g.chars = std::min(g.chars, kMaxTableChars);
    return g;
  }

  // The table's end lies a cell after its widest line: the last column
  // keeps on its right the blank every cell of the writers has on its left
  // (its widest text stood half a cell from the end of the table's rules,
  // as if it ran to the end: "Δc dur,γ [cm]" of the annex table).
  static constexpr double kTable_End_Room = 1.0;

  // The grid: 8.5 pt characters, narrower when the table is wider than the
  // text width.
  Table_Measures Measures_Of(double chars) const {
    Table_Measures m;
    m.cell = m.f.size_pt * kCmPerPoint * kMonoAdvance;
    if (m.cell * (chars + kTable_End_Room) > Width()) {
      m.cell = Width() / (chars + kTable_End_Room);
      m.f.size_pt = m.cell / (kMonoAdvance * kCmPerPoint);
    }
    m.size_cm = m.f.size_pt * kCmPerPoint;
    m.lh = m.size_cm * 1.3;
    m.x0 = Left();
    m.x1 = m.x0 + m.cell * (chars + kTable_End_Room);
    m.pad = m.lh * 0.2;
    return m;
  }

  // A text over the columns too long for the text width goes on over
  // further lines of its row; `source` is the row of the document each
  // line comes from.
  void Split_Over_Columns(Table_Grid& g, double cell) const {
    std::vector<Grid_Row> lines;
    for (std::size_t i = 0; i < g.rows.size(); ++i)
      for (Grid_Row& l : Over_Columns_Lines(g.rows[i], Width() / cell)) {
        lines.push_back(std::move(l));
        g.source.push_back(i);
      }
    g.rows = std::move(lines);
  }

  // Opens a part of the table on the page: its top rule and its head.
  void Open_Table_Segment(const Qdl_Table& t, const Table_Grid& g, const Table_Measures& m,
                          Table_Segment& seg) {
    seg.top = y_;
    seg.right = m.x1;
    seg.open_rows.clear();
    Horizontal_Rule(m.x0, m.x1, y_, 0.02);
    if (paint_)
      table_top_rules_.push_back(
          Table_Hrule{page_, y_ * kPointsPerCm, m.x0 * kPointsPerCm, m.x1 * kPointsPerCm});
    y_ += m.pad;
    for (std::size_t k = 0; k < g.head.size(); ++k) {
      Grid_Line(g.head[k].text, g.rules, g.chars, m.x0, y_ + m.size_cm * 0.95, m.cell, m.f,
                Line_Of(t.head_line, k));
      y_ += m.lh;
    }
    if (!g.head.empty()) {
      y_ += m.pad;
      Horizontal_Rule(m.x0, m.x1, y_, 0.02);
      y_ += m.pad;
    }
    has_content_ = true;
  }

  // Closes the part of the table on the page: its bottom rule and its
  // vertical rules, which stop over the rows with a text over the columns.
  void Close_Table_Segment(const Table_Grid& g, const Table_Measures& m, const Table_Segment& seg) {
    y_ += m.pad;
    Horizontal_Rule(m.x0, m.x1, y_, 0.02);
    cairo_set_line_width(cr_, 0.015);
    for (double p : g.rules) {
      const double x = m.x0 + m.cell * p;
      auto piece = [&](double top, double bottom) {
        if (bottom - top < 1e-6) return;
        cairo_move_to(cr_, x, top);
        cairo_line_to(cr_, x, bottom);
        if (paint_)
          table_rules_.push_back(Table_Rule{page_, x * kPointsPerCm, top * kPointsPerCm,
                                            bottom * kPointsPerCm});
      };
      double top = seg.top;
      for (const Table_Segment::Open_Row& o : seg.open_rows) {
        if (!Rule_Stops_At_Row(p, o.from)) continue;
        piece(top, o.top);
        top = o.bottom + m.pad >= y_ - 1e-9 ? y_ : o.bottom;
      }
      piece(top, y_);
    }
    Stroke();
    Note_Printed(m.x0, seg.right, seg.top, y_);
    Mark_Bottom(y_);
  }

  // The head and the rows, over as many pages as they take: a page ends
  // before a row that does not fit, or before a group of rows (up to the
  // next place a table may break) that fits on a page of its own.
  void Table_Body(const Qdl_Table& t, const Table_Grid& g, const Table_Measures& m) {
    const double head_height = 2 * m.pad + m.lh * double(g.head.size()) + (g.head.empty() ? 0 : 2 * m.pad);
    Ensure(head_height + std::min<double>(3, double(g.rows.size())) * m.lh + m.pad);

    const std::size_t n = g.rows.size();
    const std::vector<bool> may_break = Break_Places(g.rows);
    auto height_of = [&](std::size_t from, std::size_t to) {
      double h = 0;
      for (std::size_t i = from; i < to; ++i) h += g.rows[i].Rule_Only() ? 0 : m.lh;
      return h;
    };
    const double page_room = kTextHeight;

    Table_Segment seg;
    Open_Table_Segment(t, g, m, seg);
    bool segment_start = true;  // no row drawn under the head yet
    for (std::size_t i = 0; i < n; ++i) {
      const Grid_Row& r = g.rows[i];
      bool page_end = y_ + m.lh + m.pad > kContentBottom && !r.Rule_Only();
      if (!page_end && may_break[i] && !segment_start) {
        std::size_t j = i + 1;
        while (j < n && !may_break[j]) ++j;
        const double group = height_of(i, j);
        page_end = y_ + group + m.pad > kContentBottom && head_height + group + m.pad <= page_room;
      }
      if (page_end) {
        Close_Table_Segment(g, m, seg);
        New_Page();
        Open_Table_Segment(t, g, m, seg);
        segment_start = true;
      }
      // Under a repeated head a blank row or a rule of its own is left out,
      // and so is the rule at the top of the first row: the head's rule
      // stands there.
      if (segment_start && i > 0 && (r.Blank() || r.Rule_Only())) continue;
      if (r.Rule_Only()) {
        Horizontal_Rule(m.x0, m.x1, y_, 0.015);
        continue;
      }
      Set_Colour({0, 0, 0});
      Grid_Line(r.text, g.rules, g.chars, m.x0, y_ + m.size_cm * 0.95, m.cell, m.f,
                Line_Of(t.rows_line, g.source[i]));
      if (const double from = r.text.Over_Columns_From(); from >= 0) {
        seg.open_rows.push_back({segment_start ? y_ - m.pad : y_, y_ + m.lh, from});
        seg.right = std::max(seg.right, m.x0 + m.cell * std::min(r.text.end, Width() / m.cell));
      }
      for (const auto& rule : r.rules) {
        if (!rule.across && segment_start) continue;
        const double y = rule.across ? y_ + m.lh * std::clamp(rule.top, 0.0, 1.0) : y_;
        Horizontal_Rule(m.x0, m.x1, y, 0.015);
      }
      y_ += m.lh;
      segment_start = false;
    }
    Close_Table_Segment(g, m, seg);
  }

  // --- drawings ---------------------------------------------------------

  struct Pen {
    Colour colour;       // lines and texts (record 50)
    Colour fill;         // filled shapes (records 50 and 51)
    bool ground = false; // "20 0": shapes on a paper-white ground, outlined
    double line_width = 0.02;  // cm
    std::vector<double> dashes;
    int text_size = 4;
    bool text_ground = false;  // "23 1 c": texts on a paper-white box
  };

  // Maps window coordinates onto the page.
  struct Frame {
    double x0 = 0, y0 = 0;        // page position of the window's left top corner
    double sx = 1, sy = 1;        // cm per window unit
    double x_left = 0, y_top = 0;
    // Held to a metre around the page, so that a wild coordinate cannot
    // leave the number range of the PDF.
    double X(double x) const { return std::clamp(x0 + (x - x_left) * sx, -100.0, 100.0); }
    double Y(double y) const { return std::clamp(y0 + (y - y_top) * sy, -100.0, 100.0); }
  };

  // Text sizes of record 7. The writers set a formula piece by piece: a
  // letter in font 4, its index in font 2 some hundredths of a centimetre to
  // the right ("R" at x, "Gesamt" at x + 0.15, "= R" at x + 0.9); the sizes
  // are those at which these pieces follow each other in Liberation Sans.
  static double Text_Points(int size_code) {
    switch (size_code) {
      case 2: return 5.0;
      case 3: return 6.0;
      case 5: return 8.0;
      case 7: return 7.5;
      default: return 7.0;
    }
  }

  // The fill state of the drawing records: "20 0" sets the following
  // shapes on a paper-white ground with their outline in the pen colour
  // (the label ellipses of the plan, so that the black number inside stays
  // readable); any other pattern and the end of a colour setting ("60",
  // which the writers put before the shapes filled in that colour) fill in
  // the fill colour again.
  static void Fill_State(int type, double value, Pen& pen) {
    if (type == 20) pen.ground = value == 0.0;
    if (type == 60) pen.ground = false;
  }
  static Colour Fill_Of(const Pen& pen) { return pen.ground ? Colour{1, 1, 1} : pen.fill; }

  void Apply_Pen(const Pen& pen) {
    Set_Colour(pen.colour);
    cairo_set_line_width(cr_, pen.line_width);
    if (pen.dashes.empty())
      cairo_set_dash(cr_, nullptr, 0, 0);
    else
      cairo_set_dash(cr_, pen.dashes.data(), int(pen.dashes.size()), 0);
  }

  // A symbol of the mask library: its records in centimetres around the
  // point, y downwards.
  void Symbol(const std::string& name, double x, double y, const Pen& pen) {
    const Ocm_Picture* mask = options_.pictures ? options_.pictures->Mask(name) : nullptr;
    if (mask != nullptr) {
      Frame mf;
      mf.x0 = x;
      mf.y0 = y;
      Pen mp = pen;
      cairo_save(cr_);
      ++nested_;
      Records(mask->records, mf, mp);
      --nested_;
      cairo_restore(cr_);
      return;
    }
    // Without the library (missing masks are reported when the document is
    // read) the built-in stand-ins.
    const double r = 0.08;
    if (name == "OK_HAKEN") {
      // Mask symbols stand with their upper left corner at the point.
      cairo_set_line_width(cr_, 0.04);
      cairo_move_to(cr_, x + 0.02, y + 0.12);
      cairo_line_to(cr_, x + 0.09, y + 0.2);
      cairo_line_to(cr_, x + 0.24, y + 0.02);
      cairo_stroke(cr_);
    } else if (name == "QDLDOT" || name == "Global_Node_Mask") {
      cairo_arc(cr_, x, y, r / 2, 0, 2 * M_PI);
      cairo_fill(cr_);
    } else if (name == "STUETZE") {
      // The column in its fill colour with a black edge.
      cairo_rectangle(cr_, x - r, y - r, 2 * r, 2 * r);
      Set_Colour(pen.fill);
      cairo_fill_preserve(cr_);
      Set_Colour(pen.colour);
      cairo_set_line_width(cr_, 0.01);
      cairo_stroke(cr_);
    } else {
      cairo_set_line_width(cr_, 0.02);
      cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
      cairo_stroke(cr_);
    }
  }

  // "23 1 c" sets the texts that follow on an opaque ground of the
  // background colour (the paper's white) until "23 0 0": a dimension value
  // written onto its dimension line covers the line instead of being struck
  // through by it. The box is the ink of the words (first to last) with a
  // little room around it.
  void Text_Ground(const std::vector<Text_Span>& spans, double x, double baseline, const Font& f,
                   const Pen& pen) {
    if (!pen.text_ground) return;
    const std::vector<Ink> ink = Ink_Of(spans, x, baseline, f);
    if (ink.empty()) return;
    double x1 = ink.front().x1, x2 = ink.front().x2, y1 = ink.front().y1, y2 = ink.front().y2;
    for (const Ink& i : ink) {
      x1 = std::min(x1, i.x1);
      x2 = std::max(x2, i.x2);
      y1 = std::min(y1, i.y1);
      y2 = std::max(y2, i.y2);
    }
    constexpr double kRoom = 0.03;  // cm
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x1 - kRoom, y1 - kRoom, x2 - x1 + 2 * kRoom, y2 - y1 + 2 * kRoom);
    Set_Colour(Colour{1, 1, 1});
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

  // --- formula lines -------------------------------------------------

  // The ink of a text placed in the current graphic: one box per word.
  struct Ink {
    double x1, x2, y1, y2;
    double start;  // where the piece of the word begins
  };

  std::vector<Ink> Ink_Of(const std::vector<Text_Span>& spans, double x, double baseline,
                          const Font& f) {
    std::vector<Ink> out;
    const double size_cm = f.size_pt * kCmPerPoint;
    for (const auto& s : spans) {
      Select_Span(f, s.style);
      const double em = size_cm * Script_Size(s.style);
      const double base = baseline + Script_Shift(s.style, size_cm);
      std::size_t pos = 0;
      while (pos < s.text.size()) {
        const std::size_t blank = s.text.find(' ', pos);
        const std::size_t end = blank == std::string::npos ? s.text.size() : blank;
        if (end > pos) {
          const double x1 = x + Text_Width(s.text.substr(0, pos));
          const double x2 = x + Text_Width(s.text.substr(0, end));
          out.push_back(Ink{x1, x2, base - 0.72 * em, base + 0.2 * em, 0.0});
        }
        pos = end + 1;
      }
      x += Text_Width(s.text);
    }
    return out;
  }

  // A formula written piece by piece (a letter, its index in a smaller font
  // at a fixed distance, the rest of the line) must not run together: a
  // piece whose words would cover a word of a piece set before it on the
  // same line, beginning at or after that piece, moves right until it
  // stands clear. Blanks inside a piece leave room that a later piece may
  // take (the index in "ψ   q(z)").
  // Answers the x to draw at; the piece's words are remembered.
  double Set_Apart(const std::vector<Text_Span>& spans, double x, double baseline,
                   const Font& f) {
    return Set_Apart_Ink(Ink_Of(spans, x, baseline, f), x);
  }

  // A piece that would have to pass more words than this is no piece of a
  // formula but a text of a crowded drawing (thousands of numbers on one
  // page, on one another): it stays where it was written, and the words it
  // would stand on are not looked at beyond the first of them. So such a
  // text costs no more than a piece of a formula does; it cost a look at
  // every text near it, again for every step it moved (25 000, 50 000,
  // 100 000 texts on one page took 2.1, 8.3 and 40 s).
  static constexpr std::size_t kMaxPassed = 8;
  // Nor does a piece among more words than this in the cells it looks at
  // (a few hundred words in a few square centimetres are no formula, and
  // looking through them would cost each text of such a drawing a look at
  // all its neighbours again).
  static constexpr std::size_t kMaxNear = 512;

  // The same for a piece given by the ink of its words, beginning at x.
  double Set_Apart_Ink(std::vector<Ink> ink, double x) {
    constexpr double kGap = 0.02;  // cm between letter and index
    double dx = 0;
    std::vector<std::size_t> passed;  // the words the piece moves past
    bool crowded = false;
    for (int round = 0; round < 20 && !crowded; ++round) {
      double need = dx;
      for (const Ink& a : ink) {
        const double ax1 = a.x1 + dx, ax2 = a.x2 + dx;
        crowded = !For_Placed_Near(a, ax1 - kGap, ax2, [&](std::size_t k) {
          const Ink& b = placed_[k];
          const double h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
          const double hmin = std::min(a.y2 - a.y1, b.y2 - b.y1);
          if (h < 0.3 * hmin) return true;
          if (x + dx < b.start - 0.01 || ax1 >= b.x2 + kGap || ax2 <= b.x1) return true;
          need = std::max(need, dx + b.x2 + kGap - ax1);
          if (std::find(passed.begin(), passed.end(), k) == passed.end()) passed.push_back(k);
          return passed.size() <= kMaxPassed;
        });
        if (crowded) break;
      }
      if (need <= dx + 1e-9) break;
      dx = need;
    }
    if (crowded) dx = 0;
    for (Ink& a : ink) {
      a.x1 += dx;
      a.x2 += dx;
      a.start = x + dx;
      Place(a);
    }
    return x + dx;
  }

  // The words placed in the current graphic are kept in cells of a grid
  // by their height and their stretch across, so that a piece is compared
  // only with the words whose height meets its own and whose stretch meets
  // the room it may take (a plan with thousands of numbers would otherwise
  // compare every number with all before it, and a plan of one long row
  // every number with all of its row). A word comes up once per cell it
  // shares with the piece; taking the larger distance twice changes
  // nothing.
  static constexpr double kInkBand = 1.0;  // cm high
  static constexpr double kInkCell = 2.0;  // cm wide
  // A taller or wider word (or one upside down) is compared with every
  // other.
  static constexpr long kInkBandsMax = 64;

  // The columns of the grid from x1 to x2; false when they are too many.
  static bool Ink_Cells(double x1, double x2, long& lo, long& hi) {
    if (!std::isfinite(x1) || !std::isfinite(x2) || x2 < x1 ||
        !(x2 - x1 < kInkCell * kInkBandsMax) || !(std::fabs(x1) < 1e9 && std::fabs(x2) < 1e9))
      return false;
    lo = static_cast<long>(std::floor(x1 / kInkCell));
    hi = static_cast<long>(std::floor(x2 / kInkCell));
    return true;
  }

  static std::uint64_t Ink_Key(long band, long cell) {
    return (std::uint64_t(std::uint32_t(std::int32_t(band))) << 32) |
           std::uint32_t(std::int32_t(cell));
  }

  static bool Ink_Bands(const Ink& a, long& lo, long& hi) {
    if (!std::isfinite(a.y1) || !std::isfinite(a.y2) || a.y2 < a.y1 ||
        !(std::fabs(a.y2 - a.y1) < kInkBand * kInkBandsMax) ||
        !(std::fabs(a.y1) < 1e9 && std::fabs(a.y2) < 1e9))
      return false;
    lo = static_cast<long>(std::floor(a.y1 / kInkBand));
    hi = static_cast<long>(std::floor(a.y2 / kInkBand));
    return true;
  }

  void Place(const Ink& a) {
    const std::size_t k = placed_.size();
    placed_.push_back(a);
    long lo, hi, left, right;
    if (!Ink_Bands(a, lo, hi) || !Ink_Cells(a.x1, a.x2, left, right)) {
      placed_tall_.push_back(k);
      return;
    }
    for (long band = lo; band <= hi; ++band)
      for (long cell = left; cell <= right; ++cell) placed_bands_[Ink_Key(band, cell)].push_back(k);
  }

  // Calls `look` with each placed word that may share height with a and
  // reach into the stretch from x1 to x2 (the tall and wide ones and those
  // of its cells; all of them for a tall or wide a), until it answers
  // false; answers false then.
  // More than kMaxNear such words answer false without a look at them.
  template <class Look>
  bool For_Placed_Near(const Ink& a, double x1, double x2, Look look) const {
    long lo, hi, left, right;
    if (!Ink_Bands(a, lo, hi) || !Ink_Cells(x1, x2, left, right)) {
      if (placed_.size() > kMaxNear) return false;
      for (std::size_t k = 0; k < placed_.size(); ++k)
        if (!look(k)) return false;
      return true;
    }
    std::size_t near = placed_tall_.size();
    for (long band = lo; band <= hi && near <= kMaxNear; ++band)
      for (long cell = left; cell <= right && near <= kMaxNear; ++cell) {
        const auto it = placed_bands_.find(Ink_Key(band, cell));
        if (it != placed_bands_.end()) near += it->second.size();
      }
    if (near > kMaxNear) return false;
    for (std::size_t k : placed_tall_)
      if (!look(k)) return false;
    for (long band = lo; band <= hi; ++band)
      for (long cell = left; cell <= right; ++cell) {
        const auto it = placed_bands_.find(Ink_Key(band, cell));
        if (it == placed_bands_.end()) continue;
        for (std::size_t k : it->second)
          if (!look(k)) return false;
      }
    return true;
  }

  void Clear_Placed() {
    placed_.clear();
    placed_tall_.clear();
    placed_bands_.clear();
  }

  // A picture of the picture folder with its origin at the point, in the
  // units of the graphic around it.
  void Picture(const Qdl_Record& r, const Frame& fr) {
    const Ocm_Picture* p = options_.pictures ? options_.pictures->Picture(r.text) : nullptr;
    if (p == nullptr) return;  // reported with its line when the document was read
    Frame pf = fr;
    pf.x0 = fr.X(r.values[0]);
    pf.y0 = fr.Y(r.values[1]);
    pf.x_left = 0;
    pf.y_top = 0;
    Pen pp;
    cairo_save(cr_);
    ++nested_;
    Records(p->records, pf, pp);
    --nested_;
    cairo_restore(cr_);
    ++pictures_drawn_;
  }

  // A text followed by its indices: the writers set a formula such as
  // "= (h  - h  ) R" as one text and each index as a text of a smaller size
  // a little below the base line, at the x where the letter it belongs to
  // ends in the writer's face (the blanks after that letter keep the
  // index's room). The print face is wider, so the indices are set into
  // the text: each after the letter whose end, scaled to the writer's
  // face, lies nearest to the index's x, the reserved blanks after it.
  // Answers the number of records drawn (0: no index follows the text).
  std::size_t Text_With_Indices(const std::vector<Qdl_Record>& records, std::size_t i,
                                const Frame& fr, Pen& pen) {
    const Qdl_Record& main = records[i];
    if ((main.type != 2 && main.type != 66) || main.values.size() < 2) return 0;
    const std::vector<Text_Span> main_spans = Parse_Markup(main.text).spans;
    if (main_spans.size() != 1 || main_spans[0].style != Text_Style{}) return 0;
    const std::string& text = main_spans[0].text;
    const Font f{kSans, Text_Points(pen.text_size)};
    const double xm = fr.X(main.values[0]), ym = fr.Y(main.values[1]);
    const double size_cm = f.size_pt * kCmPerPoint;
    // Ends of letters followed by a blank or the end of the text, with
    // their width in the print face.
    struct End {
      std::size_t byte;
      double width;
    };
    std::vector<End> ends;
    {
      std::size_t pos = 0;
      Select(f, false, false);
      while (pos < text.size()) {
        const char32_t c = Utf8_Next(text, pos);
        if (c != U' ' && (pos == text.size() || text[pos] == ' '))
          ends.push_back(End{pos, Text_Width(text.substr(0, pos))});
      }
    }
    if (ends.empty()) return 0;
    const double main_width = ends.back().width;
    // The writer's face is about three quarters as wide as the print face.
    constexpr double kWriterScale = 0.75;
    struct Index {
      std::size_t end;
      std::string text;
      Script script;
    };
    std::vector<Index> indices;
    Pen p = pen;
    std::size_t n = 1, used = 1, last_end = 0;
    for (std::size_t k = i + 1; k < records.size(); ++k, ++n) {
      const Qdl_Record& r = records[k];
      if (r.type == 7 && !r.values.empty()) {
        p.text_size = int(r.values[0]);
        continue;
      }
      if ((r.type != 2 && r.type != 66) || r.values.size() < 2) break;
      if (Text_Points(p.text_size) >= f.size_pt) break;  // not smaller: no index
      const double dy = fr.Y(r.values[1]) - ym;
      const double at = fr.X(r.values[0]) - xm;
      if (std::fabs(dy) > 0.45 * size_cm || at <= 0 || at > main_width + 0.3) break;
      std::size_t best = last_end;
      for (std::size_t e = last_end; e < ends.size(); ++e)
        if (std::fabs(ends[e].width * kWriterScale - at) <
            std::fabs(ends[best].width * kWriterScale - at))
          best = e;
      indices.push_back(Index{ends[best].byte, Plain_Text(r.text), dy >= 0 ? Script::Sub : Script::Super});
      last_end = best;
      used = n + 1;
    }
    if (indices.empty()) return 0;
    // The size records after the last index belong to the formula too.
    while (i + used < records.size() && records[i + used].type == 7 && !records[i + used].values.empty())
      ++used;
    for (std::size_t k = i + 1; k < i + used; ++k)
      if (records[k].type == 7 && !records[k].values.empty()) pen.text_size = int(records[k].values[0]);
    // The text keeps the writer's spacing; each index stands right after
    // its letter in the room of the blanks that follow the letter, and only
    // what does not fit there moves the rest of the text to the right. The
    // whole stands clear of the pieces set before it.
    struct Piece {
      Text_Span span;
      double x;
    };
    std::vector<Piece> pieces;
    constexpr double kGap = 0.01;  // cm between an index and the next letter
    double x = xm;
    std::size_t from = 0;
    auto width = [&](const Text_Span& sp) { return Spans_Width({sp}, f); };
    for (const Index& ix : indices) {
      if (ix.end > from) {
        pieces.push_back(Piece{Text_Span{text.substr(from, ix.end - from), Text_Style{}}, x});
        x += width(pieces.back().span);
        from = ix.end;
      }
      Text_Style st;
      st.script = ix.script;
      pieces.push_back(Piece{Text_Span{ix.text, st}, x});
      const double iw = width(pieces.back().span);
      std::size_t blanks = 0;
      while (from + blanks < text.size() && text[from + blanks] == ' ') ++blanks;
      const double room = width(Text_Span{text.substr(from, blanks), Text_Style{}});
      x = blanks > 0 ? std::max(x + room, x + iw + kGap) : x + iw;
      from += blanks;
    }
    if (from < text.size()) pieces.push_back(Piece{Text_Span{text.substr(from), Text_Style{}}, x});
    std::vector<Ink> ink;
    for (const Piece& pc : pieces) {
      const std::vector<Ink> i2 = Ink_Of({pc.span}, pc.x, ym, f);
      ink.insert(ink.end(), i2.begin(), i2.end());
    }
    const double dx = Set_Apart_Ink(ink, xm) - xm;
    cairo_new_path(cr_);
    Apply_Pen(pen);
    for (const Piece& pc : pieces) Draw_Spans({pc.span}, pc.x + dx, ym, f);
    return used;
  }

  // Text records written twice a hair apart (the writers' bold by
  // overprinting): the second copy of such a pair.
  static bool Is_Overprint(const Qdl_Record& a, const Qdl_Record& b, const Frame& fr) {
    if (a.type != b.type || (a.type != 2 && a.type != 66 && a.type != 9) || a.text != b.text)
      return false;
    const double dx = std::fabs(fr.X(a.values[0]) - fr.X(b.values[0]));
    const double dy = std::fabs(fr.Y(a.values[1]) - fr.Y(b.values[1]));
    return dx > 0 && dx < 0.06 && dy < 0.01;
  }

  // Lines (record 1) that follow each other are stroked as one path with
  // the pen they share: the same ink (every line a sub-path of its own,
  // the dash pattern starting anew at each), but one drawing operation for
  // the run instead of one per line. The run is stroked before any other
  // record (the pen changes only through records) and at the end of the
  // list. A line that lies on a line of the run (the common edge of two
  // areas, drawn by both) starts a new run, so that it is inked twice as
  // before and keeps its darker look on screen. Each run stroked costs the
  // drawing library some 1.2 KB until its page is written (it keeps every
  // stroke with its own copy of the path, pen and clip): a page starts at
  // most kMaxOverlapRuns runs so, and past them a line that lies on a line
  // of its run stays in the run, inked once with it. A drawing of lines
  // each lying on the one before (4 000 000 of them took 4.6 GB) costs a
  // page no more than some 12 MB of strokes; the plans and diagrams of the
  // documents start a few dozen such runs on a page.
  static constexpr int kMaxOverlapRuns = 10000;

  struct Line_Run {
    Pen pen;
    std::size_t lines = 0;
    // Stretches of the run's lines along their carrier line, by the
    // carrier's direction and distance from the origin (rounded).
    std::map<std::pair<long long, long long>, std::vector<std::pair<double, double>>> carriers;
  };

  static constexpr std::size_t kMaxOnOneCarrier = 64;

  // Enters the line into the run's carriers; false when it overlaps a
  // line of the run on the same carrier (or the carrier is crowded).
  static bool Enter_Carrier(Line_Run& run, double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    if (!(length > 1e-9)) return true;  // a dot overlaps nothing but itself
    dx /= length;
    dy /= length;
    if (dx < 0 || (dx == 0 && dy < 0)) {
      dx = -dx;
      dy = -dy;
    }
    const std::pair<long long, long long> key{std::llround(std::atan2(dy, dx) * 1e5),
                                              std::llround((dx * y1 - dy * x1) * 1e4)};
    const double t1 = dx * x1 + dy * y1, t2 = dx * x2 + dy * y2;
    const double a = std::min(t1, t2), b = std::max(t1, t2);
    auto& stretches = run.carriers[key];
    if (stretches.size() >= kMaxOnOneCarrier) return false;
    for (const auto& [p, q] : stretches)
      if (std::min(b, q) - std::max(a, p) > 1e-6) return false;
    stretches.emplace_back(a, b);
    return true;
  }

  void Add_To_Run(Line_Run& run, const Qdl_Record& r, const Frame& fr, const Pen& pen) {
    const auto& v = r.values;
    const double x1 = fr.X(v[0]), y1 = fr.Y(v[1]), x2 = fr.X(v[2]), y2 = fr.Y(v[3]);
    // Whether the page may still start a run at an overlap: the run's
    // lines are then entered into its carriers.
    const bool overlaps_counted = overlap_runs_ < kMaxOverlapRuns;
    if (run.lines > 0 && overlaps_counted && !Enter_Carrier(run, x1, y1, x2, y2)) {
      Stroke_Run(run);
      ++overlap_runs_;
    }
    if (run.lines == 0) {
      cairo_new_path(cr_);
      run.pen = pen;
      if (overlap_runs_ < kMaxOverlapRuns) Enter_Carrier(run, x1, y1, x2, y2);
    }
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    ++run.lines;
  }

  // Whether the line record i repeats the two line records before it: a
  // line that lies on a line of the run is stroked once more on its own
  // (see Line_Run), so the same line written again and again would cost
  // the PDF a drawing operation each (some 1.2 KB of the drawing library's
  // memory every one: 4 000 000 repeats of one line did not fit into
  // 4 GB). Inked twice it has the darker look the repeat gives; further
  // repeats in a row are left out.
  static bool Inked_Twice_Before(const std::vector<Qdl_Record>& records, std::size_t i) {
    if (i < 2) return false;
    const Qdl_Record& a = records[i - 2];
    const Qdl_Record& b = records[i - 1];
    const Qdl_Record& r = records[i];
    return a.type == 1 && b.type == 1 && a.values == r.values && b.values == r.values;
  }

  void Stroke_Run(Line_Run& run) {
    run.carriers.clear();
    if (run.lines == 0) return;
    Apply_Pen(run.pen);
    cairo_stroke(cr_);
    run.lines = 0;
  }

  // A text longer than this many characters cannot stand whole on a page
  // in any size the drawings use (the narrowest sign of 5 pt across the
  // page's height takes some 750): it is cut here, and the cut reported,
  // before it is measured piece by piece.
  static constexpr std::size_t kMaxDrawingText = 2000;

  static bool Is_Text_Record(const Qdl_Record& r) { return r.type == 2 || r.type == 9 || r.type == 66; }

  // The records with every overlong text cut to kMaxDrawingText characters
  // (each cut reported); nullptr when no text is overlong.
  std::unique_ptr<std::vector<Qdl_Record>> Shortened(const std::vector<Qdl_Record>& records) {
    std::unique_ptr<std::vector<Qdl_Record>> out;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const Qdl_Record& r = records[i];
      if (!Is_Text_Record(r) || r.text.size() <= kMaxDrawingText) continue;
      std::string text = r.text;
      if (!Cut_Text(text, nested_ == 0 ? r.line_no : current_line_)) continue;
      if (!out) out = std::make_unique<std::vector<Qdl_Record>>(records);
      (*out)[i].text = std::move(text);
    }
    return out;
  }

  // Cuts a text to kMaxDrawingText characters and reports the cut with the
  // line; false when the text is not longer.
  bool Cut_Text(std::string& text, int line) {
    std::size_t pos = 0, n = 0;
    while (pos < text.size() && n < kMaxDrawingText) {
      Utf8_Next(text, pos);
      ++n;
    }
    if (pos >= text.size()) return false;
    std::size_t total = n;
    for (std::size_t q = pos; q < text.size(); ++total) Utf8_Next(text, q);
    text.resize(pos);
    Report_Cut(line, "Text mit " + std::to_string(total) + " Zeichen zu lang für die Seite, nach " +
                         std::to_string(n) + " Zeichen abgeschnitten");
    return true;
  }

  void Records(const std::vector<Qdl_Record>& records, const Frame& fr, Pen& pen) {
    if (!paint_) return;  // drawings take no room beyond their window
    if (const auto shortened = Shortened(records)) {
      Records_In_Order(*shortened, fr, pen);
      return;
    }
    Records_In_Order(records, fr, pen);
  }

  void Records_In_Order(const std::vector<Qdl_Record>& records, const Frame& fr, Pen& pen) {
    Line_Run run;
    const int outer_line = current_line_;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (nested_ == 0) current_line_ = records[i].line_no;
      const std::size_t formula = Text_With_Indices(records, i, fr, pen);
      if (formula > 0) {
        i += formula - 1;
        continue;
      }
      const Qdl_Record& r = records[i];
      if (r.type == 1) {
        if (!Inked_Twice_Before(records, i)) Add_To_Run(run, r, fr, pen);
        continue;
      }
      Stroke_Run(run);
      // Bold by overprinting becomes one bold text.
      bool bold = false;
      if (i + 1 < records.size() && Is_Overprint(r, records[i + 1], fr)) {
        bold = true;
        ++i;
      }
      Record(r, fr, pen, bold);
    }
    Stroke_Run(run);
    current_line_ = outer_line;
  }

  // One drawing record other than a run of lines: a text, a shape, a
  // symbol or picture drawn with the pen, or a change of the pen.
  void Record(const Qdl_Record& r, const Frame& fr, Pen& pen, bool bold) {
    Guard_Memory();
    cairo_new_path(cr_);  // no line from the end of the last text
    Apply_Pen(pen);
    switch (r.type) {
      case 2:
      case 66:
      case 9:
        Text_Record(r, fr, pen, bold);
        break;
      case 1:
      case 18:
      case 24:
      case 70:
      case 71:
      case 72:
        Shape_Record(r, fr, pen);
        break;
      case 34:
        Symbol(r.text, fr.X(r.values[0]), fr.Y(r.values[1]), pen);
        break;
      case 27:
        Picture(r, fr);
        break;
      default:
        Pen_Record(r, pen);
        break;
    }
    cairo_set_dash(cr_, nullptr, 0, 0);
  }

  // Texts: 2 and 66 with their left end on the base line at the point, 9
  // tied to two points.
  void Text_Record(const Qdl_Record& r, const Frame& fr, const Pen& pen, bool bold) {
    Text_Style base;
    base.bold = bold;
    const auto& v = r.values;
    const Font f{kSans, Text_Points(pen.text_size)};
    const auto spans = Parse_Markup(r.text, base).spans;
    if (r.type != 9) {
      const double x = Set_Apart(spans, fr.X(v[0]), fr.Y(v[1]), f);
      Text_Ground(spans, x, fr.Y(v[1]), f, pen);
      Draw_Spans(spans, x, fr.Y(v[1]), f);
      return;
    }
    const double ax = fr.X(v[0]), ay = fr.Y(v[1]), bx = fr.X(v[2]), by = fr.Y(v[3]);
    const int flags = int(v[4]);
    if (std::hypot(bx - ax, by - ay) < 1e-6 && (flags & 0x100) != 0) {
      // 0x100: the text runs upwards from the point (the caption
      // along the right edge of the plan).
      cairo_save(cr_);
      cairo_translate(cr_, ax, ay);
      cairo_rotate(cr_, -M_PI / 2);
      Text_Ground(spans, 0, 0, f, pen);
      Draw_Spans(spans, 0, 0, f);
      cairo_restore(cr_);
      return;
    }
    if (std::hypot(bx - ax, by - ay) < 1e-6) {
      // One point: the low digit of the integer places the text on
      // its base line, 4 ending at the point (the values of the wind
      // chapter, 68), 2 centred on it (the node numbers, 210), else
      // starting at it.
      const int align = flags & 0xF;
      const double w = Spans_Width(spans, f);
      double x = align == 4 ? ax - w : align == 2 ? ax - w / 2 : ax;
      x = Set_Apart(spans, x, ay, f);
      Text_Ground(spans, x, ay, f, pen);
      Draw_Spans(spans, x, ay, f);
      return;
    }
    double angle = std::atan2(by - ay, bx - ax);
    if (angle > M_PI / 2 || angle < -M_PI / 2) angle += M_PI;
    const double w = Spans_Width(spans, f);
    cairo_save(cr_);
    cairo_translate(cr_, (ax + bx) / 2, (ay + by) / 2);
    cairo_rotate(cr_, angle);
    Text_Ground(spans, -w / 2, -0.05, f, pen);
    Draw_Spans(spans, -w / 2, -0.05, f);
    cairo_restore(cr_);
  }

  // Shapes drawn with the pen: a line stroked alone, polygons, rectangles,
  // arcs, open polylines and discs.
  void Shape_Record(const Qdl_Record& r, const Frame& fr, const Pen& pen) {
    const auto& v = r.values;
    switch (r.type) {
      case 1:  // line
        cairo_move_to(cr_, fr.X(v[0]), fr.Y(v[1]));
        cairo_line_to(cr_, fr.X(v[2]), fr.Y(v[3]));
        cairo_stroke(cr_);
        break;
      case 18: {  // polygon, filled as the fill state says, outlined
        const int n = int(v[0]);
        if (n < 2) break;
        cairo_move_to(cr_, fr.X(v[1]), fr.Y(v[2]));
        for (int i = 1; i < n; ++i) cairo_line_to(cr_, fr.X(v[1 + 2 * i]), fr.Y(v[2 + 2 * i]));
        cairo_close_path(cr_);
        Set_Colour(Fill_Of(pen));
        cairo_fill_preserve(cr_);
        Set_Colour(pen.colour);
        cairo_set_line_width(cr_, 0.01);
        cairo_stroke(cr_);
        break;
      }
      case 24: {  // rectangle, filled
        const double xa = fr.X(v[0]), ya = fr.Y(v[1]), xb = fr.X(v[2]), yb = fr.Y(v[3]);
        cairo_rectangle(cr_, std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa),
                        std::fabs(yb - ya));
        Set_Colour(Fill_Of(pen));
        cairo_fill(cr_);
        break;
      }
      case 70: {  // arc: centre, radius, from and to angle in degrees
        const double rx = v[2] * std::fabs(fr.sx), a1 = v[3] * M_PI / 180, a2 = v[4] * M_PI / 180;
        // Angles count from the x axis towards the y axis of the window.
        if (fr.sx * fr.sy > 0)
          cairo_arc(cr_, fr.X(v[0]), fr.Y(v[1]), rx, a1, a2);
        else
          cairo_arc_negative(cr_, fr.X(v[0]), fr.Y(v[1]), rx, -a1, -a2);
        cairo_stroke(cr_);
        break;
      }
      case 71: {  // open polyline
        const int n = int(v[0]);
        if (n < 2) break;
        cairo_move_to(cr_, fr.X(v[1]), fr.Y(v[2]));
        for (int i = 1; i < n; ++i) cairo_line_to(cr_, fr.X(v[1 + 2 * i]), fr.Y(v[2 + 2 * i]));
        cairo_stroke(cr_);
        break;
      }
      case 72:  // filled disc: centre, radius
        cairo_arc(cr_, fr.X(v[0]), fr.Y(v[1]), v[2] * std::fabs(fr.sx), 0, 2 * M_PI);
        cairo_fill(cr_);
        break;
      default:
        break;
    }
  }

  // Records that change the pen: line width, text size, fill state, text
  // ground, dashes and colours.
  void Pen_Record(const Qdl_Record& r, Pen& pen) {
    const auto& v = r.values;
    switch (r.type) {
      case 6:  // line width in cm
        pen.line_width = std::clamp(v[0], 0.005, 0.2);
        break;
      case 7:
        pen.text_size = int(v[0]);
        break;
      case 20:
      case 60:
        Fill_State(r.type, v.empty() ? 0.0 : v[0], pen);
        break;
      case 23:  // text ground: "1 c" opaque, "0 0" clear
        pen.text_ground = !v.empty() && v[0] == 1.0;
        break;
      case 38: {  // dash pattern in cm; "38 0 0" solid lines again
        const int n = int(v[0]);
        pen.dashes.clear();
        bool any = false;
        for (int i = 0; i < n; ++i) {
          const double d = std::clamp(v[1 + i], 0.0, 5.0);
          any = any || d > 0;
          pen.dashes.push_back(d);
        }
        if (!any) pen.dashes.clear();
        break;
      }
      case 50:
      case 51: {
        const Colour c{std::clamp(v[0], 0.0, 255.0) / 255.0, std::clamp(v[1], 0.0, 255.0) / 255.0,
                       std::clamp(v[2], 0.0, 255.0) / 255.0};
        // 50 colours lines, texts and fills; 51 (the column colour of
        // the plan) only the fills: the column's number stays black.
        if (r.type == 50) pen.colour = c;
        pen.fill = c;
        break;
      }
      default:
        // Pictures of the host's picture folder (27) are not available
        // here; the records of fill patterns, colour brackets and line
        // styles change nothing in the printout.
        break;
    }
  }

  // Size of a window on paper: centimetres as they stand, picture pixels at
  // most 96 per inch, a positive mode a box of mode / 1710 cm² with the
  // window's aspect (W × H with W / H = units_w / units_h); all narrowed to
  // the text width and the page height.
  void Window_Size(int mode, double units_w, double units_h, double& w, double& h,
                   double& scale) {
    if (mode > 0)
      scale = Window_Scale(mode, units_w, units_h);
    else
      scale = mode == -2 ? std::min(kCmPerPixel, Width() / units_w) : 1.0;
    w = units_w * scale;
    h = units_h * scale;
    double f = 1.0;
    if (w > Width()) f = Width() / w;
    if (h * f > kWindowRoom) f = kWindowRoom / h;
    scale *= f;
    w *= f;
    h *= f;
  }

  void Draw(const Qdl_Grafic& g) {
    const Qdl_Window& win = g.window;
    const double uw = std::fabs(win.x_right - win.x_left);
    const double uh = std::fabs(win.y_bottom - win.y_top);
    double w = 0, h = 0, scale = 1;
    Window_Size(g.mode, uw, uh, w, h, scale);
    Keep_Titles_With_Body(g.titles, h + 0.1);
    Titles(g.titles);
    Ensure(h + 0.1);
    Frame fr;
    fr.x0 = Left();
    fr.y0 = y_;
    fr.sx = scale * (win.x_right > win.x_left ? 1 : -1);
    fr.sy = scale * (win.y_bottom > win.y_top ? 1 : -1);
    fr.x_left = win.x_left;
    fr.y_top = win.y_top;
    Pen pen;
    Clear_Placed();
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, 0, kPageWidth, kPageHeight);
    cairo_clip(cr_);
    Records(g.records, fr, pen);
    cairo_restore(cr_);
    Note_Printed(fr.x0, fr.x0 + w, fr.y0, fr.y0 + h);
    has_content_ = true;
    y_ += h + 0.1;
    Mark_Bottom(y_);
    Text_Lines(g.notes[0], Font{kSans, 8.0}, {});
    Text_Lines(g.notes[1], Font{kSans, 8.0}, {});
    Text_Lines(g.notes[2], Font{kSans, 8.0}, {});
    // The notes below a drawing are its footnotes: what follows keeps the
    // room the writers leave before a block (a table's title stood right
    // under the footnote line, as if it were one more).
    if (!g.notes[0].empty() || !g.notes[1].empty() || !g.notes[2].empty()) {
      y_ += kFootnote_Room;
      Mark_Bottom(y_);
    }
  }

  static constexpr double kFootnote_Room = 0.4;  // cm, as "#MOVEYPOS 1 0.4"

  // A band of a stripe graphic: window units across, `units_h` high; y runs
  // up when the head window's bottom value is the smaller one.
  void Band(const std::vector<Qdl_Record>& records, const Qdl_Window& win, double units_h,
            double scale, Pen& pen) {
    const double h = units_h * scale;
    const double w = std::fabs(win.x_right - win.x_left) * scale;
    Ensure(h);
    Frame fr;
    fr.x0 = Left();
    fr.y0 = y_;
    fr.sx = scale * (win.x_right > win.x_left ? 1 : -1);
    fr.x_left = win.x_left;
    const bool up = win.y_bottom < win.y_top;
    fr.sy = up ? -scale : scale;
    fr.y_top = up ? units_h : 0.0;
    Clear_Placed();
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, 0, kPageWidth, kPageHeight);
    cairo_clip(cr_);
    Records(records, fr, pen);
    cairo_restore(cr_);
    Note_Printed(fr.x0, fr.x0 + w, fr.y0, fr.y0 + h);
    has_content_ = true;
    y_ += h;
    Mark_Bottom(y_);
  }

  void Draw(const Qdl_Stripe_Grafic& g) {
    Titles(g.titles);
    Text_Lines(g.notes[0], Font{kSans, 8.0}, {});
    Text_Lines(g.notes[1], Font{kSans, 8.0}, {});
    Text_Lines(g.notes[2], Font{kSans, 8.0}, {});
    const double uw = std::fabs(g.window.x_right - g.window.x_left);
    const double uh = std::fabs(g.window.y_bottom - g.window.y_top);
    double w = 0, h = 0, scale = 1;
    Window_Size(g.mode, uw, uh, w, h, scale);
    // A page may break between the bands, not inside one: the tallest band
    // is narrowed to the page height as the head's window is.
    double tallest = uh;
    for (const auto& s : g.stripes) tallest = std::max(tallest, double(s.type));
    if (tallest * scale > kWindowRoom) scale = kWindowRoom / tallest;
    Pen pen;
    Band(g.head, g.window, uh, scale, pen);
    for (const auto& s : g.stripes) {
      // The opening record names the stripe's height in window units
      // ("65 260": 65, "58 58": 58).
      Band(s.records, g.window, double(s.type), scale, pen);
    }
    y_ += 0.2;
  }

  // --- x-y plots ----------------------------------------------------------

  void Draw(const Qdl_XYPlot& p) {
    const Font caption{kSans, 7.5};
    const double cap_h = caption.size_pt * kCmPerPoint * 1.3;
    double w = std::min(p.width_cm, Width() - 1.5);
    double h = std::min(p.height_cm, 12.0);
    const double title_h = 9.0 * kCmPerPoint * 1.3;
    Ensure(title_h + h + 3 * cap_h + 0.3);
    if (!p.title.empty()) Text_Lines({p.title}, Font{kSans, 9.0}, Text_Style{true});

    double x_lo = std::min(p.x_from, p.x_to), x_hi = std::max(p.x_from, p.x_to);
    if (x_hi - x_lo < 1e-12) x_hi = x_lo + 1;
    double y_lo = std::min({0.0, p.y_min, p.y_max}), y_hi = std::max({0.0, p.y_min, p.y_max});
    for (double v : p.y) {
      y_lo = std::min(y_lo, v);
      y_hi = std::max(y_hi, v);
    }
    if (y_hi - y_lo < 1e-12) {
      y_lo -= 1;
      y_hi += 1;
    }
    const double x0 = Left() + 0.8, top = y_ + cap_h;
    auto X = [&](double x) { return x0 + (x - x_lo) / (x_hi - x_lo) * w; };
    auto Y = [&](double y) { return top + (y_hi - y) / (y_hi - y_lo) * h; };

    // Axes through the origin, clipped to the plot.
    Set_Colour({0.45, 0.45, 0.45});
    cairo_set_line_width(cr_, 0.015);
    const double ax = X(std::clamp(0.0, x_lo, x_hi)), ay = Y(std::clamp(0.0, y_lo, y_hi));
    cairo_move_to(cr_, x0, ay);
    cairo_line_to(cr_, x0 + w, ay);
    cairo_move_to(cr_, ax, top);
    cairo_line_to(cr_, ax, top + h);
    Stroke();
    cairo_rectangle(cr_, x0, top, w, h);
    cairo_set_line_width(cr_, 0.01);
    Stroke();

    // The curve: one segment per step.
    Set_Colour({0, 0, 0});
    cairo_set_line_width(cr_, 0.025);
    const std::size_t n = std::min(p.x.size(), p.y.size()) / 2;
    for (std::size_t j = 0; j < n; ++j) {
      const double xa = std::clamp(p.x[2 * j], x_lo, x_hi), xb = std::clamp(p.x[2 * j + 1], x_lo, x_hi);
      if (j == 0) cairo_move_to(cr_, X(xa), Y(p.y[2 * j]));
      else cairo_line_to(cr_, X(xa), Y(p.y[2 * j]));
      cairo_line_to(cr_, X(xb), Y(p.y[2 * j + 1]));
    }
    Stroke();

    // Captions: the y axis above its top, the x axis at its right end, the
    // extremes and the range of the x axis below the plot.
    const auto& axes = p.captions[1];
    const auto& extremes = p.captions[2];
    double right = x0 + w;
    if (!axes.empty())
      right = std::max(right, x0 + Draw_Spans(Parse_Markup(axes[0]).spans, x0, top - 0.08, caption));
    if (axes.size() > 1)
      right += 0.1 + Draw_Spans(Parse_Markup(axes[1]).spans, x0 + w + 0.1, ay + 0.1, caption);
    Note_Printed(Left(), right, top - cap_h, top + h + cap_h * 1.2);
    char range[96];
    std::snprintf(range, sizeof range, "%.1f", x_lo);
    Draw_Spans({Text_Span{range, {}}}, x0, top + h + cap_h * 0.9, caption);
    std::snprintf(range, sizeof range, "%.1f", x_hi);
    Select(caption, false, false);
    Draw_Spans({Text_Span{range, {}}}, x0 + w - Text_Width(range), top + h + cap_h * 0.9,
               caption);
    y_ = top + h + cap_h * 1.2;
    has_content_ = true;
    std::string extreme_line;
    for (const auto& e : extremes) extreme_line += (extreme_line.empty() ? "" : "     ") + e;
    if (!extreme_line.empty()) {
      const double save = indent_left_;
      indent_left_ += 0.8;
      Text_Lines({extreme_line}, caption, {});
      indent_left_ = save;
    }
    y_ += 0.2;
    Mark_Bottom(y_);
  }

  // --- layout records -----------------------------------------------------

  // A position the writer moves to, held below the last printed line after
  // a skipped block (see Skipped_Block).
  double Not_Above_Floor(double y) const {
    return floor_page_ == page_ && y < floor_y_ ? floor_y_ : y;
  }

  void Draw(const Qdl_Command& c) {
    const auto& v = c.values;
    switch (c.kind) {
      // The reader refused the values the page cannot hold; the layout
      // holds the rest to the page as well (a document made without it).
      case Qdl_Command_Kind::ReserveSpace:
        Ensure(std::clamp(v[0], 0.0, kTextHeight));
        break;
      case Qdl_Command_Kind::MoveYPos:
        if (v[0] == 4) {
          y_ = std::max(y_, bottom_mark_);  // below the text beside the comment logo
        } else {
          y_ = Not_Above_Floor(std::max(kContentTop, y_ + std::clamp(v[1], -kTextHeight, kTextHeight)));
          if (y_ > kContentBottom) New_Page();
        }
        break;
      case Qdl_Command_Kind::StoreYPos:
        slots_[int(v[0])] = {page_, y_};
        bottom_mark_ = y_;
        break;
      case Qdl_Command_Kind::RestoreYPos: {
        const auto it = slots_.find(int(v[0]));
        if (it != slots_.end() && it->second.first == page_) y_ = Not_Above_Floor(it->second.second);
        break;
      }
      case Qdl_Command_Kind::PushMargins:
        margins_.push_back({indent_left_, indent_right_});
        break;
      case Qdl_Command_Kind::PopMargins:
        if (!margins_.empty()) {
          indent_left_ = margins_.back().first;
          indent_right_ = margins_.back().second;
          margins_.pop_back();
        }
        break;
      case Qdl_Command_Kind::SetMarginsCM:
      case Qdl_Command_Kind::SetMargins:
        indent_left_ = std::clamp(v[1], 0.0, kTextWidth - kLeastTextWidth);
        indent_right_ = std::clamp(v[2], 0.0, kTextWidth - kLeastTextWidth - indent_left_);
        break;
      case Qdl_Command_Kind::SetYPos:
        // Around a drawing beside a table: 768 remembers the position, 1024
        // returns to it, 256 moves down by the value, 4 goes below the lower
        // of the two.
        switch (int(v[0])) {
          case 768:
            side_ = {page_, y_};
            bottom_mark_ = y_;
            break;
          case 1024:
            side_width_ = 0;
            if (side_.first == page_) y_ = Not_Above_Floor(side_.second);
            break;
          case 256:
            y_ = Not_Above_Floor(std::max(kContentTop, y_ + std::clamp(v[1], -kTextHeight, kTextHeight)));
            if (y_ > kContentBottom) New_Page();
            break;
          case 4:
            y_ = std::max(y_, bottom_mark_);
            break;
          default:
            break;
        }
        break;
      case Qdl_Command_Kind::Bookmark:
        Bookmark(int(v[0]), c.has_text ? c.text : std::string());
        break;
      case Qdl_Command_Kind::PageHeader:
        header_ = Plain_Text(c.text);
        header_line_ = current_line_ + 1;
        Cut_Text(header_, header_line_);
        if (!has_content_) {
          page_header_ = header_;
          page_header_line_ = header_line_;
        }
        break;
      case Qdl_Command_Kind::LibMask:
      case Qdl_Command_Kind::SetFlags:
      case Qdl_Command_Kind::SetLayout:
      case Qdl_Command_Kind::BookmarkInt:
      case Qdl_Command_Kind::ActionString:
        break;
    }
  }

  // 16 opens an outline entry under the open one, 17 closes one level, 14
  // starts the document's outline.
  void Bookmark(int kind, const std::string& text) {
    switch (kind) {
      case 14:
        outline_stack_.clear();
        break;
      case 16: {
        if (!paint_) {  // the counting pass writes no outline
          outline_stack_.push_back(0);
          break;
        }
        std::string name = Plain_Text(text);
        if (name.empty()) name = "?";
        char link[128];
        std::snprintf(link, sizeof link, "page=%d pos=[0 %.1f]", page_,
                      std::max(0.0, y_ - 0.3) * kPointsPerCm);
        const int parent = outline_stack_.empty() ? CAIRO_PDF_OUTLINE_ROOT : outline_stack_.back();
        const int id = cairo_pdf_surface_add_outline(surface_, parent, name.c_str(), link,
                                                     CAIRO_PDF_OUTLINE_FLAG_OPEN);
        outline_stack_.push_back(id);
        break;
      }
      case 17:
        if (!outline_stack_.empty()) outline_stack_.pop_back();
        break;
      default:
        break;
    }
  }

  // Every 64th drawing operation looks whether the drawing library still
  // has room (see Require_Room).
  void Guard_Memory() {
    if (++operations_ % 64 == 0) Require_Room(kDrawing_Room);
  }

  cairo_surface_t* surface_;
  cairo_t* cr_ = nullptr;
  std::size_t operations_ = 0;
  Glyph_Metrics glyphs_;
  Glyph_Run table_text_;  // table text held back (see End_Segment)
  const Render_Options& options_;
  int total_pages_;
  bool paint_;  // the final pass: paints and writes the outline

  int page_ = 0;
  double y_ = kContentTop;
  bool has_content_ = false;
  double bottom_mark_ = kContentTop;
  double indent_left_ = 0, indent_right_ = 0;
  std::vector<std::pair<double, double>> margins_;
  std::map<int, std::pair<int, double>> slots_;
  std::pair<int, double> side_{0, 0.0};
  double side_width_ = 0;
  std::string header_, page_header_;
  std::vector<int> outline_stack_;
  Font face_;
  bool bold_ = false, italic_ = false;
  int pictures_drawn_ = 0;
  std::vector<Table_Rule> table_rules_;
  std::vector<Table_Hrule> table_top_rules_;
  std::vector<Ink> placed_;  // words of the current graphic
  int current_line_ = 0;      // file line of what is drawn (0: the tool's own text)
  int overlap_runs_ = 0;      // runs of lines the page started at an overlap (see Line_Run)
  int nested_ = 0;            // inside a picture or mask: its records have lines of their own
  int header_line_ = 0, page_header_line_ = 0;
  std::vector<std::string> cuts_;
  std::set<int> cut_lines_;   // the lines of cuts_
  std::unordered_set<std::string> cut_texts_;  // cuts_ as a set
  // The floor after a skipped block (page 0: none) and where the last
  // printed block ended.
  int floor_page_ = 0;
  double floor_y_ = 0;
  int last_printed_page_ = 0;
  double last_printed_y_ = 0;
  std::vector<Printed_Box> printed_;  // on the current page (and before the block, the last)
  std::vector<std::size_t> placed_tall_;  // of them those taller or wider than the cells
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> placed_bands_;  // by Ink_Key

 public:
  int Pictures_Drawn() const { return pictures_drawn_; }
  const std::vector<Table_Rule>& Table_Rules() const { return table_rules_; }
  const std::vector<Table_Hrule>& Table_Top_Rules() const { return table_top_rules_; }
};

// The left margin of the drawing that stands beside the blocks from `from`
// on: the first margin set before the position returns below both; 0 when
// there is none.
double Side_Margin(const Qdl_Document& doc, std::size_t from) {
  for (std::size_t i = from; i < doc.blocks.size(); ++i) {
    const auto* c = std::get_if<Qdl_Command>(&doc.blocks[i].body);
    if (c == nullptr) continue;
    if ((c->kind == Qdl_Command_Kind::SetMargins || c->kind == Qdl_Command_Kind::SetMarginsCM) &&
        c->values[1] > 0)
      return std::max(0.0, c->values[1] - 0.3);
    if (c->kind == Qdl_Command_Kind::SetYPos && c->values[0] == 4) break;
  }
  return 0;
}

// One pass over the document; answers the page count (0 on a Cairo error,
// whose text goes to `error`; `out_of_memory` is set when that error was
// memory running out).
int Run_Pass(const Qdl_Document& doc, const Render_Options& options, int total_pages,
             cairo_write_func_t write, void* closure, std::string& error, bool& out_of_memory,
             Render_Result* drawn = nullptr) {
  const auto no_memory = [&] {
    error = cairo_status_to_string(CAIRO_STATUS_NO_MEMORY);
    out_of_memory = true;
    return 0;
  };
  Finish_Room room;
  if (!room.Held() || !Address_Space_Holds(kPage_Room)) return no_memory();
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      write, closure, kPageWidth * kPointsPerCm, kPageHeight * kPointsPerCm);
  if (total_pages > 0 && !options.title.empty())
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, options.title.c_str());
  int pages = 0;
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  try {
    Layout layout(surface, options, total_pages, /*final_pass=*/total_pages > 0);
    std::size_t skipped = 0;  // of doc.skipped_before
    for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
      bool after_skip = false;
      while (skipped < doc.skipped_before.size() && doc.skipped_before[skipped] <= i) {
        after_skip = after_skip || doc.skipped_before[skipped] == i;
        ++skipped;
      }
      if (after_skip) layout.Skipped_Block();
      layout.Keep_With_Next(doc, i);
      layout.Block(doc.blocks[i]);
      const auto* c = std::get_if<Qdl_Command>(&doc.blocks[i].body);
      if (c != nullptr && c->kind == Qdl_Command_Kind::SetYPos && c->values[0] == 768)
        layout.Set_Side_Width(Side_Margin(doc, i + 1));
    }
    pages = layout.Finish();
    status = layout.Status();
    if (drawn != nullptr) {
      drawn->pictures_drawn = layout.Pictures_Drawn();
      drawn->table_rules = layout.Table_Rules();
      drawn->table_top_rules = layout.Table_Top_Rules();
      drawn->cuts = layout.Cuts();
    }
  } catch (const std::bad_alloc&) {
    // The layout stopped before the library ran out: the surface is whole
    // and is finished as any other.
    status = CAIRO_STATUS_NO_MEMORY;
  }
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_NO_MEMORY && cairo_surface_status(surface) == CAIRO_STATUS_NO_MEMORY) {
    // The library ran out itself after all: finishing such a surface ends
    // in its assertion. It is left as it is (the tool ends on this; the
    // memory goes with the process).
    return no_memory();
  }
  room.Release();
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    out_of_memory = status == CAIRO_STATUS_NO_MEMORY;
    return 0;
  }
  return pages;
}

}  // namespace

Render_Result Render_Pdf(const Qdl_Document& doc, const Render_Options& options,
                         std::string& pdf) {
  Render_Result result;
  // The first pass counts the pages for "Seite n von m" and the PDF's bytes.
  std::size_t bytes = 0;
  const int pages = Run_Pass(doc, options, 0, Discard, &bytes, result.error, result.out_of_memory);
  if (pages == 0) return result;
  // The final PDF differs from the first only in the page numbers: its
  // room is held before it is drawn, so that it is not moved to a block
  // twice as large while the library writes it.
  pdf.clear();
  try {
    pdf.reserve(bytes + bytes / 16 + 65536);
  } catch (const std::bad_alloc&) {
    result.error = cairo_status_to_string(CAIRO_STATUS_NO_MEMORY);
    result.out_of_memory = true;
    return result;
  }
  result.pages = Run_Pass(doc, options, pages, Append_To_String, &pdf, result.error,
                          result.out_of_memory, &result);
  // Texts cut to the page are found while painting; the pages then say so
  // in their foot, painted once more (the layout stays as it was).
  if (result.pages > 0 && !result.cuts.empty() && !options.cut) {
    Render_Options marked = options;
    marked.cut = true;
    pdf.clear();
    result.pages = Run_Pass(doc, marked, pages, Append_To_String, &pdf, result.error, result.out_of_memory,
                            &result);
  }
  result.ok = result.pages > 0;
  return result;
}

}  // namespace kuvo::tamrel
