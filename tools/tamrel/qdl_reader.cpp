#include "tools/tamrel/qdl_reader.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "common/cp850.h"
#include "common/ttool.h"
#include "common/files/kfile.h"
#include "tools/tamrel/page.h"

namespace kuvo::tamrel {
namespace {

// Limits that keep a damaged file from asking for absurd amounts of memory
// or drawing far outside the page.
constexpr int kMaxTitleLines = 1000;     // per group
constexpr int kMaxRules = 256;
constexpr int kMaxPoints = 200000;       // polygon points, plot steps
constexpr double kMaxNumber = 1e10;      // flag words reach 2^31

// A block that cannot be read: where and why.
struct Damage {
  int line_no;
  std::string what;
};

std::string_view Trimmed(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

std::string Trim(std::string_view s) { return std::string(Trimmed(s)); }

bool Is_Keyword(std::string_view line) { return !line.empty() && line[0] == '#'; }

// Text line of a block: the leading blank is not part of the text.
std::string Text_Of(std::string_view line) {
  return std::string(!line.empty() && line[0] == ' ' ? line.substr(1) : line);
}

// More drawing records than the document may hold: the line of the first
// record over the limit.
struct Too_Many_Records {
  int line_no;
};

// How the drawing records of a document are held: its lists of records
// (each graphic's, each stripe's) in the order they are read.
struct Record_Lists {
  // False: the records are counted (and checked) but not held; `sizes`
  // receives the records each list holds.
  bool hold = true;
  std::vector<std::size_t> sizes;  // records of each list, when known
  std::size_t next = 0;            // the list read next
};

// The lines of a document, each followed by a zero byte in the memory it
// views (so that numbers are read up to the line's end).
using Lines = std::vector<std::string_view>;

class Cursor {
 public:
  Cursor(const Lines& lines, std::size_t pos, std::size_t max_drawing_records, Record_Lists& lists)
      : lines_(lines), pos_(pos), max_records_(max_drawing_records), lists_(lists) {}
  // Counts a drawing record read; throws once they exceed the limit.
  void Count_Record(int line_no) {
    if (++records_ > max_records_) throw Too_Many_Records{line_no};
  }
  Record_Lists& Lists() { return lists_; }
  std::size_t Position() const { return pos_; }
  bool At_End() const { return pos_ >= lines_.size(); }
  std::string_view Peek() const { return lines_[pos_]; }
  int Line_No() const { return int(pos_) + 1; }  // of the next line
  void Skip() { ++pos_; }

  // The next line of the block; the file end or a keyword line means the
  // block was cut off.
  std::string_view Need(const char* keyword) {
    if (At_End()) throw Damage{Line_No(), "Dateiende mitten im Block"};
    if (Is_Keyword(lines_[pos_]) && keyword != nullptr)
      throw Damage{Line_No(), "Block endet vorzeitig vor „" + Trim(lines_[pos_]) + "“"};
    return lines_[pos_++];
  }

  // Skips to the next keyword line (after a damaged block).
  void Skip_To_Keyword() {
    while (!At_End() && !Is_Keyword(lines_[pos_])) ++pos_;
  }

 private:
  const Lines& lines_;
  std::size_t pos_ = 0;
  std::size_t max_records_;
  std::size_t records_ = 0;  // drawing records read so far
  Record_Lists& lists_;
};

// Numbers of a line (from p to its end), separated by blanks.
std::vector<double> Numbers(const char* line, int line_no) {
  std::vector<double> out;
  const char* p = line;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(p, &end);
    if (end == p || (*end != '\0' && *end != ' ' && *end != '\t'))
      throw Damage{line_no, "Zahl erwartet in „" + Trim(line) + "“"};
    if (!std::isfinite(v) || std::fabs(v) > kMaxNumber)
      throw Damage{line_no, "Zahl außerhalb des Bereichs in „" + Trim(line) + "“"};
    out.push_back(v);
    p = end;
  }
  return out;
}

// Numbers of a line of the cursor or of a whole string: the zero byte after
// it ends the numbers.
std::vector<double> Numbers(std::string_view line, int line_no) { return Numbers(line.data(), line_no); }

std::vector<double> Numbers_Exactly(std::string_view line, int line_no, std::size_t lo,
                                    std::size_t hi) {
  std::vector<double> v = Numbers(line, line_no);
  if (v.size() < lo || v.size() > hi)
    throw Damage{line_no, "falsche Anzahl von Zahlen in „" + Trim(line) + "“"};
  return v;
}

int Int_Of(double v, int lo, int hi, int line_no) {
  if (v != std::floor(v) || v < lo || v > hi)
    throw Damage{line_no, "unzulässiger Wert " + std::to_string(v)};
  return int(v);
}

// "0x%x" flags line.
int Hex_Line(std::string_view line, int line_no) {
  const std::string t = Trim(line);
  if (t.size() < 3 || t.size() > 10 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X'))
    throw Damage{line_no, "Kennwort „0x…“ erwartet statt „" + t + "“"};
  char* end = nullptr;
  const unsigned long v = std::strtoul(t.c_str() + 2, &end, 16);
  if (*end != '\0') throw Damage{line_no, "Kennwort „0x…“ erwartet statt „" + t + "“"};
  return int(v & 0x7FFFFFFF);
}

void Expect_List_End(Cursor& c, const char* key) {
  const int no = c.Line_No();
  if (Trim(c.Need(key)) != "-1") throw Damage{no, "„-1“ erwartet"};
}

// Three counts and their lines (titles or notes).
void Counts_And_Lines(Cursor& c, const char* key,
                      std::array<std::vector<std::string>, 3>& groups) {
  const int no = c.Line_No();
  const std::vector<double> n = Numbers_Exactly(c.Need(key), no, 3, 3);
  for (int g = 0; g < 3; ++g) {
    const int count = Int_Of(n[g], 0, kMaxTitleLines, no);
    for (int i = 0; i < count; ++i) groups[g].push_back(Text_Of(c.Need(key)));
  }
}

// --- paragraphs ---------------------------------------------------------

void Read_Para(Cursor& c, int block_line, std::vector<Qdl_Block>& out) {
  const char* key = "#SHOWPARA";
  std::vector<Qdl_Block> paras;
  for (;;) {
    int no = c.Line_No();
    const int flags = Hex_Line(c.Need(key), no);
    if (flags & (0x1 | 0x2 | 0x40))
      throw Damage{no, "Absatzkopf mit Rückrufzeilen wird nicht unterstützt"};
    Qdl_Para para;
    no = c.Line_No();
    para.style = Int_Of(Numbers_Exactly(c.Need(key), no, 1, 1)[0], 0, 255, no);
    // Optional head fields in the order of their presence bits.
    const std::pair<int, std::size_t> optional_fields[] = {
        {0x10, 2}, {0x20, 4}, {0x400, 1}, {0x800, 2}, {0x200, 2}};
    for (const auto& [bit, count] : optional_fields) {
      if (flags & bit) {
        no = c.Line_No();
        Numbers_Exactly(c.Need(key), no, count, count);
      }
    }
    Expect_List_End(c, key);
    para.first_line = c.Line_No();
    for (;;) {
      if (c.At_End()) throw Damage{c.Line_No(), "Dateiende mitten im Absatz"};
      const std::string_view line = c.Peek();
      if (Is_Keyword(line)) {
        if (Trim(line) != "#END_OF_TEXT")
          throw Damage{c.Line_No(), "„#END_OF_TEXT“ fehlt vor „" + Trim(line) + "“"};
        c.Skip();
        break;
      }
      para.lines.push_back(Text_Of(line));
      c.Skip();
    }
    no = c.Line_No();
    const int closing = Hex_Line(c.Need(key), no);
    if (closing & 0x1000) {
      no = c.Line_No();
      Numbers_Exactly(c.Need(key), no, 2, 2);
    }
    paras.push_back(Qdl_Block{block_line, std::move(para)});
    if ((closing & 0x4) == 0) {
      Expect_List_End(c, key);
      break;
    }
  }
  for (auto& p : paras) out.push_back(std::move(p));
}

// --- tables -------------------------------------------------------------

Qdl_Table Read_Table(Cursor& c) {
  const char* key = "#SHOWTABLE";
  Qdl_Table t;
  Counts_And_Lines(c, key, t.titles);
  // The viewer reads the layout line with formatted input, which skips
  // white space: blank lines before it (the load-structure chapter wrote
  // one after its titles) are passed over.
  while (!c.At_End() && c.Peek().find_first_not_of(" \t") == std::string::npos) c.Skip();
  int no = c.Line_No();
  // The viewer reads the layout line with formatted input, which stops at
  // the first character that is no part of a number: the wind chapters
  // write " 1 1 -1 -1 0n", meaning 0 rules. Letters at the line's end are
  // taken as that rest.
  std::string layout_line(c.Need(key));
  while (!layout_line.empty() && std::isalpha(static_cast<unsigned char>(layout_line.back())) &&
         layout_line.size() >= 2 && std::isdigit(static_cast<unsigned char>(layout_line[layout_line.size() - 2])))
    layout_line.pop_back();
  // The material tables of masonry and concrete follow the five numbers
  // with eight more (" 1 1 -1 -1 2 0 0 0 0 0 0 0 1"); the viewer reads the
  // five it knows and passes over the rest of the line, and so does this
  // reader.
  std::vector<double> layout = Numbers_Exactly(layout_line, no, 4, 13);
  if (layout.size() > 5) layout.resize(5);
  if (layout[2] == 0 && layout[3] == 0) {  // a block of title lines only
    t.title_only = true;
    return t;
  }
  t.heading_lines = Int_Of(layout[0], 0, 10, no);
  // One unit line as a rule; the earthquake chapter counts its second head
  // line there (" 0 2 -1 -1 4"): the head takes both.
  t.unit_line = Int_Of(layout[1], 0, 3, no);
  const int rules = layout.size() == 5 ? Int_Of(layout[4], 0, kMaxRules, no) : 0;
  if (rules > 0) {
    no = c.Line_No();
    t.rules = Numbers(c.Need(key), no);
    if (t.rules.empty() || t.rules.size() > std::size_t(kMaxRules))
      throw Damage{no, "Lage der senkrechten Linien fehlt"};
    // A rule stands on the table's character grid, from its left edge.
    for (const double p : t.rules)
      if (p < 0 || p > kMaxTableChars) {
        throw Damage{no, "senkrechte Linie bei Zeichen " + Format_String("%.6g", p) +
                             " außerhalb der Tabelle (0 bis " +
                             std::to_string(int(kMaxTableChars)) + " Zeichen)"};
      }
  } else if (!c.At_End() && c.Peek().empty()) {
    c.Skip();  // the empty rule line of a table without rules
  }
  t.head_line = c.Line_No();
  for (int i = 0; i < t.heading_lines + t.unit_line; ++i) t.head.push_back(Text_Of(c.Need(key)));
  t.rows_line = c.Line_No();
  for (;;) {
    if (c.At_End()) throw Damage{c.Line_No(), "Dateiende mitten in der Tabelle"};
    const std::string_view line = c.Peek();
    if (Is_Keyword(line)) {
      if (Trim(line) != "#END_OF_TEXT")
        throw Damage{c.Line_No(), "„#END_OF_TEXT“ fehlt vor „" + Trim(line) + "“"};
      c.Skip();
      break;
    }
    t.rows.push_back(Text_Of(line));
    c.Skip();
  }
  return t;
}

// --- drawing records ----------------------------------------------------

// Number of fields of the records with a fixed field list; -1 for the
// records read by their own rule, -2 for unknown types.
int Fixed_Fields(int type) {
  switch (type) {
    case 3: case 8: case 26: case 59: case 60: case 61: return 0;
    case 4: case 5: case 6: case 7: case 20: case 21: case 48: case 58: case 65: return 1;
    case 23: return 2;
    case 50: case 51: case 72: return 3;
    case 1: case 24: return 4;
    case 19: case 70: return 5;
    case 2: case 9: case 18: case 27: case 34: case 38: case 66: case 71: return -1;
    default: return -2;
  }
}

// Reads numbers from the rest of `line` and, when they run short, from the
// following lines (polygon points may stand on lines of their own).
void More_Numbers(Cursor& c, const char* key, std::vector<double>& have, std::size_t need,
                  int line_no) {
  while (have.size() < need) {
    const int no = c.Line_No();
    const std::vector<double> v = Numbers(c.Need(key), no);
    if (v.empty()) throw Damage{no, "Punkte fehlen"};
    have.insert(have.end(), v.begin(), v.end());
  }
  if (have.size() > need) throw Damage{line_no, "zu viele Zahlen im Zeichenbefehl"};
}

// Splits "x y «text»": numbers before the opening guillemet, the text up to
// the last closing one, in which »» stands for one » of the text (the
// writers double it, Quote_Text).
void Numbers_And_Text(std::string_view line, int line_no, std::vector<double>& nums,
                      std::string& text) {
  const std::size_t open = line.find("«");
  const std::size_t close = line.rfind("»");
  if (open == std::string::npos || close == std::string::npos || close < open)
    throw Damage{line_no, "Text in «…» erwartet"};
  const std::string numbers(line.substr(0, open));
  nums = Numbers(numbers.c_str(), line_no);
  text = Unescape_Quoted(line.substr(open + std::string("«").size(), close - open - std::string("«").size()));
}

// One record from its line; false (and a note in `problems`) for an unknown
// type, which is skipped alone.
bool Read_Record(Cursor& c, const char* key, std::string_view line, int line_no,
                 Qdl_Record& r, std::vector<std::string>& problems) {
  r.line_no = line_no;
  // The line's blanks at either end change nothing: the number and the
  // fields after it are read past blanks.
  const std::size_t lead = line.find_first_not_of(" \t");
  const char* const first = line.data() + (lead == std::string::npos ? line.size() : lead);
  char* end = nullptr;
  const long type = std::strtol(first, &end, 10);
  if (end == first || (*end != '\0' && *end != ' ' && *end != '\t'))
    throw Damage{line_no, "Zeichenbefehl erwartet statt „" + Trim(line) + "“"};
  r.type = int(type);
  const char* const rest = end;
  const int fields = Fixed_Fields(r.type);
  if (fields == -2) {
    problems.push_back("Zeile " + std::to_string(line_no) + ": unbekannter Zeichenbefehl " +
                       std::to_string(type) + " übersprungen");
    return false;
  }
  if (fields >= 0) {
    r.values = Numbers(rest, line_no);
    if (r.values.size() < std::size_t(fields))
      throw Damage{line_no, "zu wenige Zahlen im Zeichenbefehl „" + Trim(line) + "“"};
    r.values.resize(std::size_t(fields));
    return true;
  }
  switch (r.type) {
    case 2:
    case 66:
      Numbers_And_Text(rest, line_no, r.values, r.text);
      if (r.values.size() != 2) throw Damage{line_no, "Textbefehl braucht x und y"};
      return true;
    case 9:
      Numbers_And_Text(rest, line_no, r.values, r.text);
      if (r.values.size() != 5) throw Damage{line_no, "Textbefehl braucht zwei Punkte"};
      return true;
    case 27:
    case 34: {
      // x y name: the name is the rest of the line.
      const char* p = rest;
      for (int i = 0; i < 2; ++i) {
        char* e = nullptr;
        const double v = std::strtod(p, &e);
        if (e == p || !std::isfinite(v)) throw Damage{line_no, "x und y erwartet"};
        r.values.push_back(v);
        p = e;
      }
      r.text = Trim(p);
      return true;
    }
    case 18:
    case 71: {
      r.values = Numbers(rest, line_no);
      if (r.values.empty()) throw Damage{line_no, "Punktanzahl fehlt"};
      const int n = Int_Of(r.values[0], 0, kMaxPoints, line_no);
      More_Numbers(c, key, r.values, std::size_t(1 + 2 * n), line_no);
      return true;
    }
    case 38: {
      r.values = Numbers(rest, line_no);
      if (r.values.empty()) throw Damage{line_no, "Anzahl fehlt"};
      const int n = Int_Of(r.values[0], 0, 64, line_no);
      More_Numbers(c, key, r.values, std::size_t(n + 2), line_no);
      return true;
    }
    default:
      return false;
  }
}

// Records up to the line `terminator` ("-1" for graphics, "0" for stripes).
// At the file end or a keyword line the list ends only when allowed.
// Answers the line of the first record that opens a stripe (65 or 58), 0
// when none does. When the cursor's lists are only counted, the records are
// read and checked as always but not held.
int Read_Records(Cursor& c, const char* key, const char* terminator, std::vector<Qdl_Record>& out,
                 std::vector<std::string>& problems) {
  Record_Lists& lists = c.Lists();
  const std::size_t list = lists.next++;
  if (!lists.hold) {
    lists.sizes.push_back(0);
  } else if (list < lists.sizes.size()) {
    out.reserve(out.size() + lists.sizes[list]);
  }
  int opening = 0;
  Qdl_Record r;
  for (;;) {
    const int no = c.Line_No();
    const std::string_view line = c.Need(key);
    const std::string_view t = Trimmed(line);
    if (t == terminator) return opening;
    if (t.empty()) continue;
    c.Count_Record(no);
    r = Qdl_Record();
    if (!Read_Record(c, key, line, no, r, problems)) continue;
    if (opening == 0 && (r.type == 65 || r.type == 58)) opening = no;
    if (lists.hold)
      out.push_back(std::move(r));
    else
      ++lists.sizes[list];
  }
}

void Grafic_Head(Cursor& c, const char* key, std::array<std::vector<std::string>, 3>& titles,
                 std::array<std::vector<std::string>, 3>& notes, int& mode, Qdl_Window& w) {
  Counts_And_Lines(c, key, titles);
  Counts_And_Lines(c, key, notes);
  int no = c.Line_No();
  // -1 centimetres, -2 picture pixels, a positive number: the window in the
  // drawing's own units on a box of mode / 1710 cm² (see Qdl_Grafic).
  mode = Int_Of(Numbers_Exactly(c.Need(key), no, 1, 1)[0], -2, std::numeric_limits<int>::max(), no);
  if (mode == 0) throw Damage{no, "unzulässiger Wert " + std::to_string(0.0)};
  no = c.Line_No();
  const std::vector<double> v = Numbers_Exactly(c.Need(key), no, 4, 4);
  w = Qdl_Window{v[0], v[1], v[2], v[3]};
  if (w.x_left == w.x_right || w.y_bottom == w.y_top)
    throw Damage{no, "Zeichenfenster ohne Ausdehnung"};
  // A positive mode sets the window on a box of mode / 1710 cm²: its
  // scale (cm per unit) must be a number, which a window of a vanishing
  // area ("0 1e-200 1e-200 0") does not give.
  if (mode > 0) {
    const double uw = std::fabs(w.x_right - w.x_left), uh = std::fabs(w.y_bottom - w.y_top);
    const double scale = Window_Scale(mode, uw, uh);
    if (!(std::isfinite(uw * scale) && std::isfinite(uh * scale) && uw * scale > 0 && uh * scale > 0))
      throw Damage{no, "Zeichenfenster ohne messbare Ausdehnung"};
  }
}

Qdl_Grafic Read_Grafic(Cursor& c, std::vector<std::string>& problems) {
  const char* key = "#SHOWGRAFIC";
  Qdl_Grafic g;
  Grafic_Head(c, key, g.titles, g.notes, g.mode, g.window);
  Read_Records(c, key, "-1", g.records, problems);
  return g;
}

Qdl_Stripe_Grafic Read_Stripe_Grafic(Cursor& c, std::vector<std::string>& problems) {
  const char* key = "#STRIPEGRAFIC";
  Qdl_Stripe_Grafic g;
  Grafic_Head(c, key, g.titles, g.notes, g.mode, g.window);
  Read_Records(c, key, "0", g.head, problems);
  // Stripes until the next keyword line or the file end.
  for (;;) {
    while (!c.At_End() && Trim(c.Peek()).empty()) c.Skip();
    if (c.At_End() || Is_Keyword(c.Peek())) break;
    const int no = c.Line_No();
    const std::string_view open_line = c.Need(key);
    const std::vector<double> open = Numbers_Exactly(open_line, no, 2, 2);
    Qdl_Stripe s;
    s.type = Int_Of(open[0], 1, 1000, no);
    // A stripe opens with 65 (summary, actions) or 58 (load cases), and
    // neither stands inside a stripe: another number here, or an opening
    // record among the drawing, means a lost line between two stripes.
    if (s.type != 65 && s.type != 58)
      throw Damage{no, "Streifen muss mit 65 oder 58 beginnen statt „" + Trim(open_line) + "“"};
    s.value = open[1];
    if (const int opening = Read_Records(c, key, "0", s.records, problems); opening > 0)
      throw Damage{opening, "„0“ fehlt vor dem nächsten Streifen"};
    g.stripes.push_back(std::move(s));
  }
  return g;
}

// --- x-y plot -----------------------------------------------------------

Qdl_XYPlot Read_XYPlot(Cursor& c) {
  const char* key = "#SHOWXYPLOT";
  Qdl_XYPlot p;
  std::array<std::vector<std::string>, 3> titles;
  Counts_And_Lines(c, key, titles);
  for (const auto& g : titles)
    for (const auto& t : g) p.title += (p.title.empty() ? "" : " ") + t;
  int no = c.Line_No();
  const std::vector<double> size = Numbers_Exactly(c.Need(key), no, 4, 4);
  p.width_cm = size[2];
  p.height_cm = size[3];
  if (!(p.width_cm > 0.5 && p.width_cm < 100 && p.height_cm > 0.2 && p.height_cm < 100))
    throw Damage{no, "unzulässige Größe des Diagramms"};
  no = c.Line_No();
  const std::vector<double> range = Numbers_Exactly(c.Need(key), no, 3, 3);
  const int n = Int_Of(range[0], 0, kMaxPoints, no);
  p.x_from = range[1];
  p.x_to = range[2];
  for (int j = 0; j < n; ++j) {
    no = c.Line_No();
    const std::vector<double> v = Numbers_Exactly(c.Need(key), no, 4, 4);
    p.x.push_back(v[1]);
    p.x.push_back(v[3]);
  }
  no = c.Line_No();
  Numbers_Exactly(c.Need(key), no, 2, 2);  // "64 1"
  Counts_And_Lines(c, key, p.captions);
  no = c.Line_No();
  const std::vector<double> extremes = Numbers_Exactly(c.Need(key), no, 4, 4);
  p.y_min = extremes[2];
  p.y_max = extremes[3];
  no = c.Line_No();
  Numbers_Exactly(c.Need(key), no, 3, 3);  // "0 0 0"
  no = c.Line_No();
  Numbers_Exactly(c.Need(key), no, 1, 1);  // "0"
  for (int j = 0; j < n; ++j) {
    no = c.Line_No();
    const std::vector<double> v = Numbers_Exactly(c.Need(key), no, 2, 2);
    p.y.push_back(v[0]);
    p.y.push_back(v[1]);
  }
  return p;
}

// --- layout records -----------------------------------------------------

struct Command_Syntax {
  const char* keyword;
  Qdl_Command_Kind kind;
  int numbers;      // numbers of the value line; -1 a text line instead;
                    // -2 a text line when one follows
};

constexpr Command_Syntax kCommands[] = {
    {"#LIBMASK", Qdl_Command_Kind::LibMask, -1},
    {"#RESERVESPACE", Qdl_Command_Kind::ReserveSpace, 1},
    {"#MOVEYPOS", Qdl_Command_Kind::MoveYPos, 2},
    {"#STOREYPOS", Qdl_Command_Kind::StoreYPos, 1},
    {"#RESTOREYPOS", Qdl_Command_Kind::RestoreYPos, 1},
    {"#PUSHMARGINS", Qdl_Command_Kind::PushMargins, 1},
    {"#POPMARGINS", Qdl_Command_Kind::PopMargins, 1},
    {"#SETMARGINSCM", Qdl_Command_Kind::SetMarginsCM, 3},
    {"#SETMARGINS", Qdl_Command_Kind::SetMargins, 3},
    {"#SETYPOS", Qdl_Command_Kind::SetYPos, 2},
    {"#SETFLAGS", Qdl_Command_Kind::SetFlags, 1},
    {"#SETLAYOUT", Qdl_Command_Kind::SetLayout, 1},
    {"#BOOKMARK", Qdl_Command_Kind::Bookmark, 2},
    {"#BOOKMARKINT", Qdl_Command_Kind::BookmarkInt, 2},
    {"#PAGEHEADER", Qdl_Command_Kind::PageHeader, -1},
    // The contents entry of a copied protocol of the timber floor program
    // (its "#CONTENTS" line), with the entry's text when a line follows.
    {"#ACTIONSTRING", Qdl_Command_Kind::ActionString, -2},
};

// A length in a message: "25 cm", "15.5 cm".
std::string Cm(double v) { return Format_String("%.6g cm", v); }

// A mode word, slot or kind: a whole number of the int range.
void Whole(double v, int line_no) {
  if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max()) {
    throw Damage{line_no, "ganze Zahl erwartet statt " + Format_String("%.6g", v)};
  }
}

// A move of the position by d cm: no page moves further than its text
// height, up or down.
void Move_On_Page(double d, int line_no) {
  if (std::fabs(d) > kTextHeight)
    throw Damage{line_no, "Verschiebung um " + Cm(d) + " größer als die Texthöhe der Seite (" +
                              Cm(kTextHeight) + ")"};
}

// The values of a layout record that the page must hold: what is refused
// here would otherwise be taken as some other value without a word.
void Check_Layout_Values(const Qdl_Command& cmd, int line_no) {
  const std::vector<double>& v = cmd.values;
  switch (cmd.kind) {
    case Qdl_Command_Kind::ReserveSpace:
      if (v[0] < 0 || v[0] > kTextHeight)
        throw Damage{line_no, "Platz von " + Cm(v[0]) + " außerhalb der Texthöhe der Seite (0 bis " +
                                  Cm(kTextHeight) + ")"};
      break;
    case Qdl_Command_Kind::MoveYPos:
      Whole(v[0], line_no);
      if (v[0] != 4) Move_On_Page(v[1], line_no);  // mode 4 goes below, without a distance
      break;
    case Qdl_Command_Kind::StoreYPos:
    case Qdl_Command_Kind::RestoreYPos:
      Whole(v[0], line_no);
      break;
    case Qdl_Command_Kind::SetMarginsCM:
    case Qdl_Command_Kind::SetMargins: {
      // Left and right indent from the edges of the text area: both at
      // least 0, and together they leave the text its least width.
      const double left = v[1], right = v[2];
      if (left < 0 || right < 0)
        throw Damage{line_no, "negativer Einzug (links " + Cm(left) + ", rechts " + Cm(right) + ")"};
      if (left + right > kTextWidth - kLeastTextWidth)
        throw Damage{line_no, "Einzüge links " + Cm(left) + " und rechts " + Cm(right) +
                                  " lassen von der Textbreite der Seite (" + Cm(kTextWidth) +
                                  ") weniger als " + Cm(kLeastTextWidth) + " für den Text"};
      break;
    }
    case Qdl_Command_Kind::SetYPos:
      Whole(v[0], line_no);
      if (v[0] == 256) Move_On_Page(v[1], line_no);  // the only mode that moves by its value
      break;
    case Qdl_Command_Kind::Bookmark:
      Whole(v[0], line_no);
      break;
    default:
      break;
  }
}

Qdl_Command Read_Command(Cursor& c, const Command_Syntax& s) {
  Qdl_Command cmd;
  cmd.kind = s.kind;
  const int no = c.Line_No();
  if (s.numbers == -2) {
    if (!c.At_End() && !Is_Keyword(c.Peek())) {
      cmd.text = Text_Of(c.Need(s.keyword));
      cmd.has_text = true;
    }
    return cmd;
  }
  if (s.numbers < 0) {
    cmd.text = Text_Of(c.Need(s.keyword));
    cmd.has_text = true;
    return cmd;
  }
  cmd.values = Numbers_Exactly(c.Need(s.keyword), no, std::size_t(s.numbers),
                               std::size_t(s.numbers));
  Check_Layout_Values(cmd, no);
  if (s.kind == Qdl_Command_Kind::Bookmark && cmd.values[1] == 1) {
    cmd.text = Text_Of(c.Need(s.keyword));
    cmd.has_text = true;
  }
  return cmd;
}

// A block was skipped before the next block read.
void Note_Skipped(Qdl_Document& doc) {
  if (doc.skipped_before.empty() || doc.skipped_before.back() != doc.blocks.size())
    doc.skipped_before.push_back(doc.blocks.size());
}

}  // namespace

std::vector<std::string> Split_Qdl_Lines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool Read_Drawing_Records(const std::vector<std::string>& lines, std::size_t& pos,
                          std::vector<Qdl_Record>& out, std::string& error, std::size_t max_drawing_records) {
  const Lines views(lines.begin(), lines.end());  // each std::string ends with a zero byte
  Record_Lists lists;
  Cursor c(views, pos, max_drawing_records, lists);
  std::vector<std::string> problems;
  try {
    Read_Records(c, "", "-1", out, problems);
  } catch (const Too_Many_Records& t) {
    // A picture as large as no document may be: named, not held (it ended
    // the print tool uncaught).
    out.clear();
    error = "Zeile " + std::to_string(t.line_no) + ": mehr als " + std::to_string(max_drawing_records) +
            " Zeichenbefehle";
    return false;
  } catch (const Damage& d) {
    error = "Zeile " + std::to_string(d.line_no) + ": " + d.what;
    return false;
  }
  pos = c.Position();
  if (!problems.empty()) {
    error = problems.front();
    return false;
  }
  return true;
}

namespace {

// The lines of the text, split in its own memory: each line end (and the
// carriage return before it) becomes the zero byte that ends the line, so
// that a line costs no copy of its own (a document of millions of drawing
// records held each line twice).
Lines Split_In_Place(std::string& text) {
  Lines lines;
  lines.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    if (end < text.size()) text[end] = '\0';
    text[stop] = '\0';  // the zero byte after the last line is the string's own
    lines.emplace_back(text.data() + start, stop - start);
    start = end + 1;
  }
  return lines;
}

// The blocks of the lines. `cut_line` is the line not read (0: none),
// `control_lines` the lines with a control character, ascending.
Qdl_Document Read_Blocks(const Lines& lines, int cut_line, const std::vector<int>& control_lines,
                         std::size_t max_drawing_records, Record_Lists& lists) {
  Qdl_Document doc;
  // Throws for the first line from `from` to `to` (inclusive) with a
  // control character.
  auto check_control = [&control_lines](int from, int to) {
    const auto it = std::lower_bound(control_lines.begin(), control_lines.end(), from);
    if (it != control_lines.end() && *it <= to)
      throw Damage{*it, "Steuerzeichen in der Zeile"};
  };
  Cursor c(lines, 0, max_drawing_records, lists);
  int stray_from = 0;  // first line of a run of lines outside any block
  auto flush_stray = [&](int upto) {
    if (stray_from == 0) return;
    doc.problems.push_back("Zeile " + std::to_string(stray_from) +
                           ": Zeilen außerhalb eines Blocks bis Zeile " + std::to_string(upto) +
                           " übersprungen");
    stray_from = 0;
  };
  while (!c.At_End()) {
    const std::string_view line = c.Peek();
    const int no = c.Line_No();
    if (!Is_Keyword(line)) {
      if (!Trim(line).empty() && stray_from == 0) stray_from = no;
      c.Skip();
      continue;
    }
    flush_stray(no - 1);
    c.Skip();
    const std::string key = Trim(line);
    const std::size_t blocks_before = doc.blocks.size();
    try {
      if (key == "#SHOWPARA") {
        Read_Para(c, no, doc.blocks);
      } else if (key == "#SHOWTABLE") {
        doc.blocks.push_back(Qdl_Block{no, Read_Table(c)});
      } else if (key == "#SHOWGRAFIC") {
        doc.blocks.push_back(Qdl_Block{no, Read_Grafic(c, doc.problems)});
      } else if (key == "#STRIPEGRAFIC") {
        doc.blocks.push_back(Qdl_Block{no, Read_Stripe_Grafic(c, doc.problems)});
      } else if (key == "#SHOWXYPLOT") {
        doc.blocks.push_back(Qdl_Block{no, Read_XYPlot(c)});
      } else {
        const Command_Syntax* syntax = nullptr;
        for (const auto& s : kCommands)
          if (key == s.keyword) syntax = &s;
        if (syntax == nullptr) {
          doc.problems.push_back("Zeile " + std::to_string(no) + ": unbekannter Block „" + key +
                                 "“ übersprungen");
          Note_Skipped(doc);
          c.Skip_To_Keyword();
          continue;
        }
        doc.blocks.push_back(Qdl_Block{no, Read_Command(c, *syntax)});
      }
      check_control(no, c.Line_No() - 1);
    } catch (const Too_Many_Records& t) {
      // Refused whole: nothing of it is held any longer.
      Qdl_Document refused;
      refused.too_large = "Zeile " + std::to_string(t.line_no) + ": mehr als " +
                          std::to_string(max_drawing_records) + " Zeichenbefehle";
      return refused;
    } catch (const Damage& d) {
      doc.blocks.resize(blocks_before);
      doc.problems.push_back("Zeile " + std::to_string(no) + ": Block „" + key +
                             "“ beschädigt und übersprungen (Zeile " +
                             std::to_string(d.line_no) + ": " + d.what + ")");
      Note_Skipped(doc);
      c.Skip_To_Keyword();
    }
  }
  flush_stray(c.Line_No() - 1);
  if (cut_line > 0)
    doc.problems.push_back("Zeile " + std::to_string(cut_line) +
                           ": Dateiende mitten in der Zeile, die Drucklistendatei ist "
                           "abgeschnitten; die angeschnittene Zeile wird nicht gelesen");
  return doc;
}

// A document of more lines than this has its drawing records counted
// before they are held: one that has too many is refused with no more
// memory than its text, and the lists of one that is printed are held
// in memory of their size (not grown piece by piece).
constexpr std::size_t kCountRecordsFrom = 100000;

}  // namespace

Qdl_Document Read_Qdl_Text(std::string_view utf8, std::size_t max_drawing_records) {
  return Read_Qdl_Text_Taken(std::string(utf8), max_drawing_records);
}

Qdl_Document Read_Qdl_Text_Taken(std::string&& utf8, std::size_t max_drawing_records) {
  std::string text = std::move(utf8);
  const bool ends_in_line_end = !text.empty() && text.back() == '\n';
  Lines lines = Split_In_Place(text);
  // The writers end every line with its line end, the last one too. A last
  // line without one was cut inside: its numbers or text may be cut short
  // and still look whole ("0.4000" cut to "0.4"), so it is not read. The
  // block it belongs to ends before it, cut off, and is reported as such.
  int cut_line = 0;
  if (!text.empty() && !ends_in_line_end) {
    cut_line = int(lines.size());
    lines.pop_back();
  }
  // Control characters (other than the tab) are never written: a line that
  // holds one is damaged (a flipped bit, a foreign file), and so is its block.
  std::vector<int> control_lines;  // line numbers, ascending
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (const char ch : lines[i]) {
      const auto u = static_cast<unsigned char>(ch);
      if ((u < 0x20 && u != '\t') || u == 0x7F) {
        control_lines.push_back(int(i) + 1);
        break;
      }
    }
  Record_Lists lists;
  // A record takes at least a line: a document of fewer lines than the
  // limit cannot pass it.
  if (lines.size() > std::min(max_drawing_records, kCountRecordsFrom)) {
    lists.hold = false;
    Qdl_Document counted = Read_Blocks(lines, cut_line, control_lines, max_drawing_records, lists);
    if (!counted.too_large.empty()) return counted;
    lists.hold = true;
    lists.next = 0;
  }
  return Read_Blocks(lines, cut_line, control_lines, max_drawing_records, lists);
}

bool Read_Qdl_File(const std::string& path, Qdl_Document& doc, std::size_t max_drawing_records) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes)) return false;
  std::string text = Cp850_To_Utf8(bytes);
  bytes = std::string();
  doc = Read_Qdl_Text_Taken(std::move(text), max_drawing_records);
  return true;
}

}  // namespace kuvo::tamrel
