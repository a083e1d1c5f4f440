#include "common/qdl/qdl_table.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "common/cformat.h"
#include "common/cp850.h"
#include "common/qdl/qdl_block.h"
#include "common/qdl/qdl_text.h"
#include "common/ttool.h"
#include "host/numformat.h"
#include "host/velkgrft.h"

namespace kuvo {
namespace {

// Process state: the number of descriptors of the last Init_QdlTabelle_Spalten;
// the next table written checks its column count against it.
int g_allocation_count = 0;

enum class Column_Kind { number, text, character, reinforcement, row_number };

Column_Kind Kind_Of(const QdlTabelle_Spalte& c) {
  if (c.unit.rfind("TXT", 0) == 0) return Column_Kind::text;
  if (c.unit == "CHAR") return Column_Kind::character;
  if (c.unit.rfind("GEW", 0) == 0) return Column_Kind::reinforcement;
  if (c.unit == "ZZ") return Column_Kind::row_number;
  return Column_Kind::number;
}

// Unit shown under the heading: for "TXT" and "GEW" what follows the first
// four characters; none for "CHAR" and "ZZ".
std::string Shown_Unit(const QdlTabelle_Spalte& c) {
  switch (Kind_Of(c)) {
    case Column_Kind::text:
    case Column_Kind::reinforcement:
      return c.unit.size() > 4 ? c.unit.substr(4) : std::string();
    case Column_Kind::character:
    case Column_Kind::row_number:
      return std::string();
    case Column_Kind::number:
      break;
  }
  return c.unit;
}

// A coded value (the coded values are compared after rounding, so a relative
// tolerance far below any rounding step serves).
bool Is_Code(double v, double code) {
  return std::fabs(v - code) <= std::fabs(code) * 1e-12;
}

bool Takes_No_Part(double v) {
  return Is_Code(v, 2e100) || Is_Code(v, -2e100) || Is_Code(v, 3e100) ||
         Is_Code(v, -3e100);
}

// Text shown for a coded value, or null for an ordinary number.
const char* Coded_Text(double v) {
  if (Is_Code(v, -1e100)) return "-ý  ";
  if (Is_Code(v, 1e100)) return " ý  ";
  if (Is_Code(v, 2e100)) return "n.e. ";
  if (Is_Code(v, 3e100)) return "auto";
  if (Is_Code(v, -2e100)) return "---";
  if (Is_Code(v, -3e100)) return "    ";
  return nullptr;
}

std::size_t Utf8_Length(unsigned char b) {
  if (b < 0xC0) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}

const std::string kSign = "╬";

// Characters standing in superscript or subscript markup ("╬/" or "╬\" up to
// the next "╬r"); the letters of the codes are not counted.
int Script_Characters(const std::string& s) {
  int k = 0;
  bool in_script = false;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, kSign.size(), kSign) == 0 && i + kSign.size() < s.size()) {
      const char code = s[i + kSign.size()];
      if (code == '/' || code == '\\') in_script = true;
      if (code == 'r') in_script = false;
      i += kSign.size() + 1;
      continue;
    }
    if (in_script) ++k;
    i += Utf8_Length(static_cast<unsigned char>(s[i]));
  }
  return k;
}

// Blanks up to the measured position `to`.
void Pad_To(std::string& line, int& at, int to) {
  while (at < to) {
    line += ' ';
    ++at;
  }
}

// Round halves away from zero.
int Round_Half_Away(double x) {
  return int(x >= 0 ? std::floor(x + 0.5) : -std::floor(-x + 0.5));
}

double Number_At(const QdlTabelle_Spalte& c, int row) {
  if (!c.values) return 0.0;
  if (c.stride > 0) {
    double v;
    std::memcpy(&v, static_cast<const char*>(c.values) + std::size_t(row) * c.stride,
                sizeof v);
    return v;
  }
  return static_cast<const double*>(c.values)[row];
}

std::string Text_At(const QdlTabelle_Spalte& c, int row) {
  if (!c.values) return std::string();
  // Text fields of max(width, text length) bytes; with a stride they are
  // fields of records that many bytes apart.
  const std::size_t size = std::size_t(std::max({c.width, c.decimals, 1}));
  const std::size_t step = c.stride > 0 ? std::size_t(c.stride) : size;
  const char* p = static_cast<const char*>(c.values) + std::size_t(row) * step;
  return std::string(p, strnlen(p, size));
}

// Visible text cut to `max` characters, markup kept whole.
std::string Cut_Visible(const std::string& s, int max, int& visible) {
  std::string out;
  visible = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, kSign.size(), kSign) == 0) {
      std::size_t end = i + kSign.size();
      if (end < s.size()) {
        if (s[end] == '{') {
          const std::size_t close = s.find('}', end);
          end = close == std::string::npos ? s.size() : close + 1;
        } else {
          end += Utf8_Length(static_cast<unsigned char>(s[end]));
        }
      }
      out.append(s, i, end - i);
      i = end;
      continue;
    }
    if (visible >= max) break;
    const std::size_t n = Utf8_Length(static_cast<unsigned char>(s[i]));
    out.append(s, i, n);
    i += n;
    ++visible;
  }
  return out;
}

std::string Right_Aligned(const std::string& s, int w) {
  const int n = MT_String_Length_(s.c_str());
  return n >= w ? s : std::string(std::size_t(w - n), ' ') + s;
}

// Row of the extreme value for one mark code (-1 when none).
int Find_QdlTabelle_Extreme(const QdlTabelle_Spalte& c, int rows,
                            const int* row_mask, int code) {
  double best = 0.0;
  switch (code) {
    case -1: best = 1e100; break;   // smallest
    case 2: best = -1.0; break;     // largest absolute
    case -2: best = 1e100; break;   // smallest absolute
    default: best = -1e100; break;  // largest
  }
  int found = -1;
  for (int r = 0; r < rows; ++r) {
    if (row_mask && row_mask[r] == 0) continue;
    const double v = Number_At(c, r);
    if (Takes_No_Part(v)) continue;
    bool better = false;
    switch (code) {
      case -1: better = v < best; break;
      case 2: better = std::fabs(v) > best; break;
      case -2: better = std::fabs(v) < best; break;
      default: better = v > best; break;
    }
    if (better) {
      best = code == 2 || code == -2 ? std::fabs(v) : v;
      found = r;
    }
  }
  return found;
}

// Rows marked by a mark code (3: smallest and largest absolute value; codes
// outside 0, +-1, +-2, 3 act as 1).
std::vector<int> Marked_Rows(const QdlTabelle_Spalte& c, int rows,
                             const int* row_mask, int code) {
  std::vector<int> out;
  if (code == 0 || !c.values) return out;
  if (code == 3) {
    out.push_back(Find_QdlTabelle_Extreme(c, rows, row_mask, -2));
    out.push_back(Find_QdlTabelle_Extreme(c, rows, row_mask, 2));
  } else if (code == 1 || code == -1 || code == 2 || code == -2) {
    out.push_back(Find_QdlTabelle_Extreme(c, rows, row_mask, code));
  } else {
    out.push_back(Find_QdlTabelle_Extreme(c, rows, row_mask, 1));
  }
  return out;
}

bool Contains(const std::vector<int>& rows, int r) {
  return std::find(rows.begin(), rows.end(), r) != rows.end();
}

struct Column_Work {
  Column_Kind kind;
  int w = 0;
  std::vector<int> underlined;
  std::vector<int> bold;
  bool has_sum = false;
  double sum = 0.0;
};

std::string Mark_Field(const std::string& cell, bool underline, bool bold) {
  if (underline) return " ╬u" + cell + "╬r";
  if (bold) return " ╬b" + cell + "╬r";
  return " " + cell;
}

const double kBar_Diameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

// One cell of w + 1 characters.
std::string Format_QdlTabelle_Zelle(const QdlTabelle_Spalte& c,
                                    const Column_Work& k, int row) {
  const int w = k.w;
  const bool row_bold = c.row_bold && c.row_bold[row] != 0;
  switch (k.kind) {
    case Column_Kind::number: {
      const double v = Number_At(c, row);
      if (const char* coded = Coded_Text(v)) {
        return Mark_Field(Right_Aligned(coded, w), false, row_bold);
      }
      std::string cell;
      if (c.unit.find("cm╬/2") != std::string::npos && v > -1e-8 && v < 1e-8) {
        cell = std::string(std::size_t(w), ' ');
        cell[std::size_t(w / 2)] = '-';
      } else {
        cell = formatNumber_(v * c.factor, c.decimals == 0 ? 16 : 0, w, 0,
                             c.decimals);
      }
      return Mark_Field(cell, Contains(k.underlined, row),
                        Contains(k.bold, row) || row_bold);
    }
    case Column_Kind::row_number: {
      const int start = c.decimals > 0 ? c.decimals : 1;
      return Mark_Field(formatNumber_(start + row, 16, w, 0, 0), false, row_bold);
    }
    case Column_Kind::text: {
      std::string text = Text_At(c, row);
      int chars = 0;
      for (unsigned char b : text) chars += (b & 0xC0) != 0x80;
      if (chars >= 1000) text = "?????";
      int visible = 0;
      std::string cut = Cut_Visible(text, w - 1, visible);
      return "  " + cut + std::string(std::size_t(std::max(w - 1 - visible, 0)), ' ');
    }
    case Column_Kind::character: {
      std::string cell(std::size_t(w), ' ');
      std::string out = " ";
      unsigned char ch = 0;
      if (c.values) {
        const std::size_t step = c.stride > 0 ? std::size_t(c.stride) : 1;
        ch = static_cast<const unsigned char*>(c.values)[std::size_t(row) * step];
      }
      const std::size_t mid = std::size_t(w / 2);
      out += cell.substr(0, mid);
      if (ch == 0) {
        out += ' ';
      } else {
        // A byte is a character of code page 850.
        Utf8_Append(out, Cp850_To_Unicode(ch));
      }
      out += cell.substr(mid + 1);
      return out;
    }
    case Column_Kind::reinforcement: {
      QdlTabelle_Bewehrung b;
      if (c.values) {
        const std::size_t step =
            c.stride > 0 ? std::size_t(c.stride) : sizeof(QdlTabelle_Bewehrung);
        std::memcpy(&b, static_cast<const char*>(c.values) + std::size_t(row) * step,
                    sizeof b);
      }
      if (b.count < 0) return " " + Right_Aligned("---  ", w);
      if (b.count == 0) return " " + std::string(std::size_t(w), ' ');
      const int idx = std::clamp(b.diameter_index, 0, 11);
      const char* u = Contains(k.underlined, row) ? "╬u" : "";
      char buf[128];
      if (b.bundle > 1) {
        Format_Text(buf, sizeof buf, "╬b%s%d %s %.0f %der Bnd.╬r", u, b.count,
                      qdl::kDiameterSign, kBar_Diameters[idx], b.bundle);
      } else {
        Format_Text(buf, sizeof buf, "╬b%s%d %s %.0f╬r", u, b.count,
                      qdl::kDiameterSign, kBar_Diameters[idx]);
      }
      return " " + Right_Aligned(buf, w);
    }
  }
  return std::string();
}

// Placement of a centred text: start position, moved right in a column with
// decimals so that it ends at pos + w - decimals.
int Centred_Start(int pos, int w, int d, int decimals) {
  int start = pos + Round_Half_Away((w - d) / 2.0);
  if (decimals > 0 && pos + w - decimals > start + d) start = pos + w - decimals - d;
  return start;
}

}  // namespace

int Doc_Text_Width(const std::string& text) {
  return MT_String_Length_(text.c_str()) - int(std::floor(0.2 * Script_Characters(text)));
}

void Init_QdlTabelle_Spalten(int count, std::vector<QdlTabelle_Spalte>& columns) {
  columns.assign(std::size_t(std::max(count, 0)), QdlTabelle_Spalte{});
  g_allocation_count = std::max(count, 0);
}

namespace {

// Sum of a number column's values times its factor over all rows; values
// that take no part are left out, 2e100 ("n.e.") makes the sum 2e100.
double Column_Sum(const QdlTabelle_Spalte& col, int rows) {
  double sum = 0.0;
  for (int r = 0; r < rows && col.values; ++r) {
    const double v = Number_At(col, r);
    if (Is_Code(v, -2e100) || Is_Code(v, -3e100)) continue;
    if (Is_Code(v, 2e100)) return 2e100;
    sum += v * col.factor;
  }
  return sum;
}

// A column's kind, marked rows and sum (number columns), and its width: the
// width field, the heading (+1 after the first column) and the unit + 1.
Column_Work Prepare_Column(const QdlTabelle_Spalte& col, int c, int rows, const int* row_mask) {
  Column_Work k;
  k.kind = Kind_Of(col);
  if (k.kind == Column_Kind::number) {
    k.underlined = Marked_Rows(col, rows, row_mask, col.underline_mark);
    k.bold = Marked_Rows(col, rows, row_mask, col.bold_mark);
    if (col.sum != 0) {
      k.has_sum = true;
      k.sum = Column_Sum(col, rows);
    }
  }
  const std::string& h = col.heading;
  const bool signed_heading = !h.empty() && (h[0] == '-' || h[0] == '+');
  const std::string shown = signed_heading ? h.substr(1) : h;
  int w = col.width;
  w = std::max(w, Doc_Text_Width(shown) + (c > 0 ? 1 : 0));
  w = std::max(w, Doc_Text_Width(Shown_Unit(col)) + 1);
  // Every number of the column in fixed point with its decimals: the
  // column widens to its widest value (and sum), so that no value is set in
  // exponent form ("-1.24E6") among the fixed-point numbers of its column
  // nor loses a decimal. And, as a heading does, the widest value keeps a
  // blank beside the separating one (not in the first column, which no rule
  // stands left of): a value that filled its column ("20700.0" in a column
  // of 7) stood against the rule left of it once the print tool had set it
  // clear of the rule right of it.
  if (k.kind == Column_Kind::number && col.values) {
    auto fixed_width = [&col, c](double v) {
      return int(Format_Fixed(v, col.decimals).size()) + (c > 0 ? 1 : 0);
    };
    for (int r = 0; r < rows; ++r) {
      if (row_mask && row_mask[r] == 0) continue;
      const double v = Number_At(col, r);
      // A value that is not printed (host/numformat.h) does not widen it.
      if (Coded_Text(v) != nullptr || !Printable_Number(v * col.factor)) continue;
      w = std::max(w, fixed_width(v * col.factor));
    }
    if (k.has_sum && !Is_Code(k.sum, 2e100) && Printable_Number(k.sum)) w = std::max(w, fixed_width(k.sum));
  }
  k.w = w;
  return k;
}

// The head of the table: group line (only when a column has a group), the
// headings and the units.
struct Head_Lines {
  bool any_group = false;
  std::string heading, unit, group;
};

// The head lines: a heading starting with "-" stands left, with "+" right,
// else centred (ending at the decimals of a number column); units centred;
// a group spans the columns after it that start with "=".
Head_Lines Build_Head_Lines(const std::vector<QdlTabelle_Spalte>& cols, const std::vector<Column_Work>& work,
                            int n) {
  Head_Lines head;
  for (int c = 0; c < n; ++c) {
    if (!cols[c].group.empty() && cols[c].group[0] != '=') head.any_group = true;
  }
  int heading_at = 0, unit_at = 0, group_at = 0;
  int pos = 0;
  for (int c = 0; c < n; ++c) {
    const QdlTabelle_Spalte& col = cols[c];
    const int w = work[c].w;
    // Heading.
    const std::string& h = col.heading;
    const char sign = h.empty() ? 0 : h[0];
    const std::string shown = sign == '-' || sign == '+' ? h.substr(1) : h;
    const int d = Doc_Text_Width(shown);
    int start;
    if (sign == '-') {
      start = pos + 1;
    } else if (sign == '+') {
      start = pos + w + 1 - d;
    } else {
      start = Centred_Start(pos, w, d, col.decimals);
    }
    Pad_To(head.heading, heading_at, start);
    head.heading += "╬r" + shown;
    heading_at += d;
    Pad_To(head.heading, heading_at, pos + w + 1);
    // Unit.
    const std::string unit = Shown_Unit(col);
    if (!unit.empty()) {
      const int du = Doc_Text_Width(unit);
      Pad_To(head.unit, unit_at, Centred_Start(pos, w, du, col.decimals));
      head.unit += "╬r" + unit;
      unit_at += du;
    }
    Pad_To(head.unit, unit_at, pos + w + 1);
    // Group.
    if (head.any_group && !(!col.group.empty() && col.group[0] == '=')) {
      int span = w + 1;
      for (int e = c + 1; e < n && !cols[e].group.empty() && cols[e].group[0] == '='; ++e) {
        span += work[e].w + 1;
      }
      if (!col.group.empty()) {
        const int dg = Doc_Text_Width(col.group);
        Pad_To(head.group, group_at, pos + Round_Half_Away((span - 1 - dg) / 2.0));
        head.group += "╬r" + col.group;
        group_at += dg;
      }
      Pad_To(head.group, group_at, pos + span);
    }
    pos = std::min(pos + w + 1, 256);
  }
  return head;
}

// The table block with its titles, its layout (rules after the columns that
// ask for one) and the head lines (units unless flag 1).
void Begin_Table(FILE* doc, const std::vector<QdlTabelle_Spalte>& cols, const std::vector<Column_Work>& work, int n,
                 int flags, const int* title_counts, const std::string* title_lines, const Head_Lines& head) {
  if (!(flags & 4)) QDL_setYPositionCM_(doc, 1, 0.1f);
  std::vector<std::string> titles;
  if (title_counts && title_lines) {
    const int t = title_counts[0] + title_counts[1] + title_counts[2];
    titles.assign(title_lines, title_lines + std::max(t, 0));
    qdl::Begin_Table_Block(doc, title_counts, titles);
  } else {
    qdl::Begin_Table_Block(doc, nullptr, titles);
  }
  std::vector<double> rules;
  double right = 0.0;
  for (int c = 0; c < n; ++c) {
    right += work[c].w + 1;
    if (c < n - 1 && cols[c].rule_after != 0) rules.push_back(right);
  }
  qdl::Write_Table_Layout(doc, head.any_group ? 2 : 1, (flags & 1) ? 0 : 1, int(rules.size()));
  if (n >= 2) qdl::Write_Table_Rules(doc, rules);
  if (head.any_group) qdl::Write_Text_Line(doc, head.group);
  qdl::Write_Text_Line(doc, head.heading);
  if (!(flags & 1)) qdl::Write_Text_Line(doc, head.unit);
}

// The visible rows (row_mask 0 hides a row), a rule under each row that asks
// for one except the last visible row.
void Write_Table_Rows(FILE* doc, const std::vector<QdlTabelle_Spalte>& cols, const std::vector<Column_Work>& work,
                      int n, int rows, const int* row_mask, const int* row_rules) {
  int last_visible = -1;
  for (int r = 0; r < rows; ++r) {
    if (!row_mask || row_mask[r] != 0) last_visible = r;
  }
  for (int r = 0; r < rows; ++r) {
    if (row_mask && row_mask[r] == 0) continue;
    std::string line;
    for (int c = 0; c < n; ++c) {
      line += Format_QdlTabelle_Zelle(cols[c], work[c], r);
      // A text over the columns after this one, after the blank that opens
      // every cell.
      if (cols[c].row_texts != nullptr && !cols[c].row_texts[r].empty()) {
        line += std::string(" ") + qdl::kRowTextOverColumns + cols[c].row_texts[r];
        break;
      }
    }
    if (row_rules && row_rules[r] != 0 && r != last_visible) {
      line += qdl::Rule_Across_Row(1.0);
    }
    qdl::Write_Raw(doc, line + "\n");
  }
}

// The line of sums under a rule: the sums of the summed columns, the sum
// sign in the first column without a sum.
void Write_Sum_Line(FILE* doc, const std::vector<QdlTabelle_Spalte>& cols, const std::vector<Column_Work>& work,
                    int n) {
  std::string line;
  bool sign_placed = false;
  for (int c = 0; c < n; ++c) {
    const Column_Work& k = work[c];
    std::string field;
    if (k.has_sum) {
      field = Is_Code(k.sum, 2e100)
                  ? Right_Aligned("n.e.", k.w)
                  : formatNumber_(k.sum, cols[c].decimals == 0 ? 16 : 0, k.w, 0, cols[c].decimals);
    } else {
      field = std::string(std::size_t(k.w), ' ');
      if (!sign_placed) {
        sign_placed = true;
        const std::size_t at =
            k.kind == Column_Kind::row_number ? std::min<std::size_t>(1, k.w - 1) : std::size_t(k.w - 1);
        field = field.substr(0, at) + qdl::kSumSign + field.substr(at + 1);
      }
    }
    line += " " + field;
  }
  line += qdl::Rule_Across_Row(0.0);
  qdl::Write_Raw(doc, line + "\n");
}

// The notes under the table, in the small style.
void Write_Table_Notes(FILE* doc, int note_count, const std::string* note_lines) {
  QDL_reserveSpaceCM_(doc, float(note_count * 0.286));
  QDL_setYPositionCM_(doc, 1, -0.19f);
  for (int i = 0; i < note_count; ++i) {
    Reset_Doc_Text_Format();
    Set_Doc_Text_Style(3);
    Write_Doc_Text(doc, "%s\n", note_lines[i].c_str());
  }
  End_Doc_Text(doc);
  QDL_setYPositionCM_(doc, 1, 0.19f);
}

}  // namespace

// Writes a table: its columns are measured, the head is built, then the
// block with its rows, the line of sums and the notes.
void QdlTabelle(FILE* doc, int n, int rows, const QdlTabelle_Spalte* columns,
                const int* row_mask, const int* row_rules, int marked_cell,
                int flags, const int* title_counts,
                const std::string* title_lines, int note_count,
                const std::string* note_lines) {
  if (!doc || n < 1 || rows < 1 || !columns) return;
  if (n > g_allocation_count) {
    uMessageMode_(0);
    uMessage_("Fehler in Funktion 'QdlTabelle': zu wenig Spalten alloziert! -> Programmabbruch");
    std::exit(kFatal_Exit_Code);
  }
  // The private copy (the caller's array stays untouched).
  std::vector<QdlTabelle_Spalte> cols;
  const int allocated = g_allocation_count;
  Init_QdlTabelle_Spalten(allocated, cols);
  std::copy(columns, columns + n, cols.begin());

  if (rows >= 100) QDL_setFlags_(doc, 0x280);

  std::vector<Column_Work> work;
  work.reserve(static_cast<std::size_t>(n));
  bool any_sum = false;
  for (int c = 0; c < n; ++c) {
    work.push_back(Prepare_Column(cols[c], c, rows, row_mask));
    if (work.back().has_sum) any_sum = true;
  }
  const Head_Lines head = Build_Head_Lines(cols, work, n);
  Begin_Table(doc, cols, work, n, flags, title_counts, title_lines, head);
  Write_Table_Rows(doc, cols, work, n, rows, row_mask, row_rules);
  if (any_sum) Write_Sum_Line(doc, cols, work, n);
  qdl::Write_End_Of_Text(doc);
  if (!(flags & 4)) QDL_setYPositionCM_(doc, 1, -0.4f);
  if (note_count > 0 && note_lines) Write_Table_Notes(doc, note_count, note_lines);
  (void)marked_cell;  // no table of this system marks a single cell
}

std::string Replace_Doc_Char(const std::string& title) {
  static const char* const kReopen[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};
  std::string out;
  std::size_t i = 0;
  while (i < title.size()) {
    const std::size_t n = Utf8_Length(static_cast<unsigned char>(title[i]));
    const std::string ch = title.substr(i, n);
    i += n;
    const char* replacement = nullptr;
    if (ch == "²") replacement = "╬/2╬r";       // byte 0xFD
    else if (ch == "·") replacement = "╬/3╬r";  // byte 0xFA
    if (!replacement) {
      out += ch;
      continue;
    }
    const std::string before = out;
    const std::size_t last_r = before.rfind("╬r");
    out += replacement;
    for (const char* code : kReopen) {
      const std::size_t at = before.rfind(code);
      if (at == std::string::npos) continue;
      if (last_r == std::string::npos || at > last_r) out += code;
    }
  }
  return out;
}

void Print_QdlTabelle_Titel(FILE* doc, const char* format, ...) {
  if (!format) return;
  va_list ap;
  va_start(ap, format);
  std::string title = Format_String_V(format, ap);
  va_end(ap);
  // At most 255 characters; the cut never splits a character.
  std::size_t chars = 0, i = 0;
  while (i < title.size() && chars < 255) {
    i += Utf8_Length(static_cast<unsigned char>(title[i]));
    ++chars;
  }
  title.resize(std::min(i, title.size()));
  const std::string text = Replace_Doc_Char(title);
  if (!doc) return;
  Set_Doc_Text_Style(7);
  Write_Doc_Text(doc, "%s", text.c_str());
  if (text.empty() || text.back() != '\n') Write_Doc_Text(doc, "\n");
  End_Doc_Text(doc);
}

}  // namespace kuvo
