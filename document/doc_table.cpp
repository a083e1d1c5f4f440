#include "document/doc_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "host/numformat.h"
#include "host/velkgrft.h"

namespace kuvo::doc {

namespace {

// The one floating conversion of a number column's format: the literal
// text around it, its field (the conversion's own width, else the column's
// width less the literal text; 0: none) and its decimals.
struct Number_Format {
  bool found = false;
  bool fixed = false;  // 'f': every integer digit is written
  std::string_view before, after;
  int field = 0;
  int decimals = 6;
};

int Shown_Characters(std::string_view text) {
  int shown = 0;
  for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
  return shown;
}

Number_Format Parse_Number_Format(const char* format, int column_width) {
  Number_Format f;
  const std::string_view all(format);
  const std::size_t percent = all.find('%');
  if (percent == std::string_view::npos) return f;
  const std::size_t conversion = all.find_first_of("fFeEgG", percent);
  if (conversion == std::string_view::npos) return f;
  f.found = true;
  f.fixed = all[conversion] == 'f' || all[conversion] == 'F';
  f.before = all.substr(0, percent);
  f.after = all.substr(conversion + 1);
  std::size_t i = percent + 1;
  while (i < conversion && (all[i] == '-' || all[i] == '+' || all[i] == ' ' || all[i] == '0')) ++i;
  for (; i < conversion && all[i] >= '0' && all[i] <= '9'; ++i) f.field = f.field * 10 + (all[i] - '0');
  if (i < conversion && all[i] == '.') {
    f.decimals = 0;
    for (++i; i < conversion && all[i] >= '0' && all[i] <= '9'; ++i) f.decimals = f.decimals * 10 + (all[i] - '0');
  }
  if (f.field == 0) f.field = std::max(0, column_width - Shown_Characters(f.before) - Shown_Characters(f.after));
  return f;
}

// True when "%.*f" of the value has more characters than the field. A value
// whose integer digits, sign and decimals clearly fit is not formatted for
// the question (most cells).
bool Wider_Than(double value, int decimals, int field) {
  const int room = field - 1 - (decimals > 0 ? decimals + 1 : 0);  // one place for the sign
  if (room > 0 && room < 16 && std::fabs(value) < 0.9 * std::pow(10.0, room)) return false;
  return Shown_Characters(Format_String("%.*f", decimals, value)) > field;
}

// A number in the field of its format where printf's text would not fit:
// a value that is not printed (host/numformat.h) as the word that says so,
// or stars filling a narrower field, noted like every number not printed;
// a fixed-point number wider than its field with fewer decimals, or in the
// exponent form "1.23E8", as the tables' cells of formatNumber_ give it.
// The format's literal text stands around it, so the row keeps its
// columns. Empty where printf's text is kept.
std::string Number_In_Its_Field(const char* format, int column_width, double value) {
  const Number_Format f = Parse_Number_Format(format, column_width);
  if (!f.found) return std::string();
  std::string field;
  if (!Printable_Number(value, f.fixed)) {
    Note_Not_Printable(value, format);
    field = Not_Printable_Field(std::max(f.field, 1));
  } else if (f.fixed && f.field > 0 && Wider_Than(value, f.decimals, f.field)) {
    field = formatNumber_(value, f.decimals == 0 ? 16 : 0, f.field, 2, f.decimals);
  } else {
    return std::string();
  }
  const int shown = Shown_Characters(field);
  if (shown < f.field) field.insert(0, std::size_t(f.field - shown), ' ');
  return std::string(f.before) + field + std::string(f.after);
}

}  // namespace

std::string Cell::Format(const char* format) const {
  switch (kind_) {
    case Kind::Int: return Format_String(format, i_);
    case Kind::Number: return Format_String(format, d_);
    case Kind::Text: return Format_String(format, s_.c_str());
    case Kind::Blank: return {};
  }
  return {};
}

namespace {

// Width in characters: UTF-8 continuation bytes take no place, unless the
// text is counted in bytes as printf counts them (the data rows).
int Shown(std::string_view text, bool by_bytes) {
  if (by_bytes) return static_cast<int>(text.size());
  int shown = 0;
  for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
  return shown;
}

// A format of the kinds most cells use: literal text without '%', one
// conversion "%s" or "%d" with at most the flag '-' and a field width, and
// literal text again. Such a format is converted here exactly as printf
// converts it (blanks up to the field width, right aligned unless '-'); any
// other format is left to printf.
struct Simple_Format {
  std::string_view before, after;
  char conversion = 0;  // 's' or 'd'; 0: not a simple format
  bool left = false;
  std::size_t width = 0;
};

Simple_Format Parse_Simple(const char* format) {
  Simple_Format f;
  const std::string_view all(format);
  const std::size_t percent = all.find('%');
  if (percent == std::string_view::npos) return f;
  std::size_t p = percent + 1;
  bool left = false;
  if (p < all.size() && all[p] == '-') {
    left = true;
    ++p;
  }
  if (p < all.size() && all[p] == '0') return f;  // the flag '0', not a width
  std::size_t width = 0;
  while (p < all.size() && all[p] >= '0' && all[p] <= '9' && width < 1000) width = width * 10 + std::size_t(all[p++] - '0');
  if (p >= all.size() || (all[p] != 's' && all[p] != 'd')) return f;
  const std::string_view after = all.substr(p + 1);
  if (after.find('%') != std::string_view::npos) return f;
  f.before = all.substr(0, percent);
  f.after = after;
  f.conversion = all[p];
  f.left = left;
  f.width = width;
  return f;
}

// `value` in its field of the simple format, with the format's literal text
// around it, appended to `out`.
void Append_Field(std::string& out, const Simple_Format& f, std::string_view value) {
  out.append(f.before);
  const std::size_t fill = value.size() < f.width ? f.width - value.size() : 0;
  if (!f.left) out.append(fill, ' ');
  out.append(value);
  if (f.left) out.append(fill, ' ');
  out.append(f.after);
}

}  // namespace

std::string Over_Columns(const std::string& text) { return qdl::kRowTextOverColumns + text; }

std::string Pad(const std::string& text, int width, Align align, bool by_bytes) {
  const int shown = Shown(text, by_bytes);
  if (shown >= width) return text;
  const std::string blanks(std::size_t(width - shown), ' ');
  return align == Align::Left ? text + blanks : blanks + text;
}

void Cell::Append_Placed(std::string& out, const Column& column, bool by_bytes, bool markup_free) const {
  // The converted value: the text itself where the format is a bare "%s";
  // a simple format of the cell's kind converted here; any other by printf.
  thread_local std::string converted;
  std::string_view text;
  const Simple_Format f =
      kind_ == Kind::Text || kind_ == Kind::Int ? Parse_Simple(column.format) : Simple_Format{};
  // printf's "%s" ends at the first NUL of the text.
  const std::string_view value = kind_ == Kind::Text ? std::string_view(s_.c_str()) : std::string_view();
  if (kind_ == Kind::Text && f.conversion == 's' && f.before.empty() && f.after.empty() &&
      f.width <= value.size()) {
    text = value;
  } else if (kind_ == Kind::Text && f.conversion == 's') {
    converted.clear();
    Append_Field(converted, f, value);
    text = converted;
  } else if (kind_ == Kind::Int && f.conversion == 'd') {
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, i_);
    converted.clear();
    Append_Field(converted, f, std::string_view(digits, std::size_t(r.ptr - digits)));
    text = converted;
  } else {
    converted = kind_ == Kind::Number ? Number_In_Its_Field(column.format, column.width, d_) : std::string();
    if (converted.empty()) converted = Format(column.format);
    text = converted;
  }
  int shown = 0;
  if (markup_free) {
    const std::string whole(text);
    shown = MT_String_Length_(whole.c_str());
  } else {
    shown = Shown(text, by_bytes);
  }
  const std::size_t fill = shown < column.width ? std::size_t(column.width - shown) : 0;
  if (column.align == Align::Right) out.append(fill, ' ');
  if (open_.empty() && close_.empty()) {
    out.append(text);
  } else {
    // The markup stands right around the value: after the padding and the
    // blanks the format writes before its conversion.
    std::size_t fixed = 0;
    while (column.format[fixed] == ' ' && fixed < text.size()) ++fixed;
    out.append(text.substr(0, fixed));
    out.append(open_);
    out.append(text.substr(fixed));
    out.append(close_);
  }
  if (column.align == Align::Left) out.append(fill, ' ');
}

std::string Cell::Placed(const Column& column, bool by_bytes, bool markup_free) const {
  std::string placed;
  Append_Placed(placed, column, by_bytes, markup_free);
  return placed;
}

std::string Cells_Line(const std::vector<Column>& columns,
                       const std::vector<std::string>& texts, bool by_bytes) {
  std::string line;
  for (std::size_t c = 0; c < columns.size() && c < texts.size(); ++c)
    line += Pad(texts[c], columns[c].width, columns[c].align, by_bytes);
  return line;
}

std::string Heading_Cells_Line(const std::vector<Column>& columns,
                               const std::vector<std::string>& texts) {
  std::string line;
  int used = 0, end = 0;
  for (std::size_t c = 0; c < columns.size() && c < texts.size(); ++c) {
    end += columns[c].width;
    const int shown = Shown(texts[c], false);
    const int room = std::max(end - used - shown, 0);
    const int before = columns[c].align == Align::Right ? room : 0;
    const int after = room - before;
    line += std::string(std::size_t(before), ' ') + texts[c] + std::string(std::size_t(after), ' ');
    used += before + shown + after;
  }
  return line;
}

Table::~Table() { Go_On(); }

Table::Table(Table&& other) noexcept
    : doc_(other.doc_),
      columns_(std::move(other.columns_)),
      titles_(std::move(other.titles_)),
      layout_(other.layout_),
      head_due_(other.head_due_),
      text_rows_(other.text_rows_),
      row_width_(other.row_width_) {
  other.titles_.open = false;
  other.layout_.open = false;
  other.head_due_ = 0;
}

int Table::Go_On(bool rows_follow) {
  int rc = 0;
  if (titles_.open) {
    titles_.open = false;
    rc |= qdl::Write_Keyword(doc_, "#SHOWTABLE");
    rc |= qdl::Write_Group_Counts(doc_, qdl::Group_Counts(titles_.stated.data(), titles_.lines.size()),
                                  titles_.lead);
    for (const auto& [line, bare] : titles_.lines)
      rc |= bare ? qdl::Write_Raw(doc_, "\n") : qdl::Write_Text_Line(doc_, line);
    titles_.lines.clear();
  }
  if (layout_.open) {
    layout_.open = false;
    const Held_Layout& l = layout_;
    rc |= l.lead && l.rest.empty()
              ? qdl::Write_Table_Layout(doc_, l.heading_lines, l.unit_line, l.rules)
              : qdl::Write_Raw(doc_, Format_String("%s%d %d -1 -1 %d%s\n", l.lead ? " " : "", l.heading_lines,
                                                   l.unit_line, l.rules, l.rest.c_str()));
  }
  // The head lines stated and not written: empty, so that no row is taken
  // for one.
  for (; rows_follow && head_due_ > 0; --head_due_) rc |= qdl::Write_Text_Line(doc_, "");
  return rc == 0 ? 0 : -1;
}

int Table::Block_Line(const std::string& line) {
  int rc = Go_On();
  if (head_due_ > 0) --head_due_;
  return rc | qdl::Write_Text_Line(doc_, line) ? -1 : 0;
}

int Table::Begin(std::array<int, 3> counts, const std::vector<std::string>& titles, bool lead) {
  // A block begun while another is held is a new block: the other goes on.
  int rc = Go_On(true);
  if (doc_ == nullptr) return -1;
  titles_.open = true;
  titles_.stated = counts;
  titles_.lead = lead;
  titles_.lines.clear();
  for (const std::string& t : titles) titles_.lines.emplace_back(t, false);
  head_due_ = 0;
  return rc;
}

int Table::Text_Layout(bool lead) {
  int rc = Go_On();
  head_due_ = 0;
  return rc | qdl::Write_Raw(doc_, lead ? " 0 0 -1 -1\n" : "0 0 -1 -1\n") ? -1 : 0;
}

int Table::Text(const std::string& line) {
  if (titles_.open) {
    titles_.lines.emplace_back(line, false);
    return 0;
  }
  return Block_Line(line);
}

int Table::Empty_Line() {
  if (titles_.open) {
    titles_.lines.emplace_back(std::string(), true);
    return 0;
  }
  int rc = Go_On();
  if (head_due_ > 0) --head_due_;
  return rc | qdl::Write_Raw(doc_, "\n") ? -1 : 0;
}

int Table::Layout(int heading_lines, int unit_line, int rules, bool lead, const std::string& rest) {
  int rc = Go_On();
  if (doc_ == nullptr) return -1;
  head_due_ = std::max(heading_lines, 0) + std::max(unit_line, 0);
  layout_ = {true, heading_lines, unit_line, 0, lead, rest};
  // A layout with rules waits for their positions (Rules), which state
  // their count; without rules it is written at once (some callers write
  // the block's lines themselves after it).
  if (rules > 0) return rc;
  return rc | Go_On() ? -1 : 0;
}

int Table::Rules(const std::string& positions, bool lead) {
  // After a layout written without rules the positions would be read as a
  // head line: the rules are left out, as the layout stated.
  if (!layout_.open) return doc_ == nullptr ? -1 : 0;
  // The layout line states as many rules as the positions hold.
  int count = 0;
  for (std::size_t i = 0; i < positions.size(); ++i)
    count += positions[i] != ' ' && (i == 0 || positions[i - 1] == ' ');
  layout_.rules = count;
  int rc = Go_On();
  return rc | (lead ? qdl::Write_Text_Line(doc_, positions) : qdl::Write_Raw(doc_, positions + "\n")) ? -1 : 0;
}

int Table::Begin_With_Heading_Lines(std::array<int, 3> counts, const std::vector<std::string>& titles,
                                    std::array<int, 3> layout, const std::string& rules, bool rules_lead,
                                    const std::vector<std::string>& headings) {
  const int rc = Begin(counts, titles);
  return rc | Head_Lines(layout, true, rules, rules_lead, headings) ? -1 : 0;
}

int Table::Head_Lines(std::array<int, 3> layout, bool layout_lead, const std::string& positions, bool rules_lead,
                      const std::vector<std::string>& lines) {
  // The layout announces the head that follows: the print tool takes as
  // many lines into the head as it names, so the counts come from the lines
  // written (the unit lines as stated, at most all of them; every other
  // line a heading line), never from a count stated apart from them.
  const int written = static_cast<int>(lines.size());
  const int units = std::clamp(layout[1], 0, written);
  int rc = Layout(written - units, units, layout[2], layout_lead);
  rc |= Rules(positions, rules_lead);
  for (const std::string& h : lines) rc |= Heading_Line(h);
  return rc == 0 ? 0 : -1;
}

namespace {

// A heading line ends with its last text, not with the blanks of the last cell.
std::string Trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// The columns as the heading and unit lines use them: the leading blank of
// the text line takes the first place of the first column (unless the rows
// are text lines too), so each heading stands right above its cells.
std::vector<Column> Head_Cells(std::vector<Column> cells, bool text_rows) {
  if (!text_rows && !cells.empty() && cells[0].width > 0) --cells[0].width;
  return cells;
}

}  // namespace

std::string Table::Unit_Line() const {
  std::vector<std::string> units;
  for (const auto& c : columns_) units.emplace_back(c.unit);
  return Trimmed(Heading_Cells_Line(Head_Cells(columns_, text_rows_), units));
}

int Table::Headings() {
  std::vector<std::string> heads;
  bool any_head = false, any_unit = false;
  for (const auto& c : columns_) {
    heads.emplace_back(c.heading);
    any_head |= *c.heading != '\0';
    any_unit |= *c.unit != '\0';
  }
  int rc = any_head ? Text(Trimmed(Heading_Cells_Line(Head_Cells(columns_, text_rows_), heads))) : 0;
  if (any_unit) rc |= Text(Unit_Line());
  return rc == 0 ? 0 : -1;
}

int Table::Head(int rules, const std::string& positions, bool lead) {
  bool any_head = false, any_unit = false;
  for (const auto& c : columns_) {
    any_head |= *c.heading != '\0';
    any_unit |= *c.unit != '\0';
  }
  // The layout states the lines Headings writes.
  int rc = Layout(any_head ? 1 : 0, any_unit ? 1 : 0, rules);
  rc |= Rules(positions, lead);
  rc |= Headings();
  return rc == 0 ? 0 : -1;
}

int Table::Head(int rules, const std::string& positions, const std::string& heading, const std::string& units,
                bool lead) {
  return Head_Lines({1, 1, rules}, true, positions, lead, {heading, units});
}

void Table::Append_Cell(std::string& out, const Cell& cell, const Column& column) const {
  out.append(column.before);
  cell.Append_Placed(out, column, row_width_ == Row_Width::Bytes, row_width_ == Row_Width::Shown_Characters);
  out.append(column.after);
}

void Table::Append_Row_Text(std::string& out, std::initializer_list<Cell> values) const {
  std::size_t c = 0;
  for (const auto& v : values) {
    if (c >= columns_.size()) break;
    Append_Cell(out, v, columns_[c++]);
  }
}

std::string Table::Row_Text(std::initializer_list<Cell> values) const {
  std::string line;
  Append_Row_Text(line, values);
  return line;
}

int Table::Row(std::initializer_list<Cell> values) { return Write_Row(values, nullptr); }

int Table::Row_Over_Columns(std::initializer_list<Cell> lead, const std::string& text) { return Write_Row(lead, &text); }

int Table::Write_Row(std::initializer_list<Cell> values, const std::string* over_columns) {
  // The whole line in one buffer: " " and the cells for a text line (as
  // Text writes it), else the cells; a text over the columns after them in
  // the next column's format; then the line's end.
  row_.clear();
  if (text_rows_) row_ += ' ';
  Append_Row_Text(row_, values);
  if (over_columns != nullptr) {
    static const Column kAs_Written = {0, Align::Left, "%s"};
    const Column& col = values.size() < columns_.size() ? columns_[values.size()] : kAs_Written;
    Append_Cell(row_, Cell(*over_columns).Marked(qdl::kRowTextOverColumns, ""), col);
  }
  row_ += '\n';
  const int rc = Go_On(true);
  return rc | qdl::Write_Raw(doc_, row_) ? -1 : 0;
}

int Table::Row_Line(const std::string& line) {
  // A line as given: a head line while the layout still counts on one.
  const int rc = Go_On();
  if (head_due_ > 0) --head_due_;
  return rc | qdl::Write_Raw(doc_, line + "\n") ? -1 : 0;
}

int Table::Write_Head(const doc::Head& head) {
  int rules = 0;
  for (std::size_t i = 0; i < head.positions.size(); ++i)
    rules += head.positions[i] != ' ' && (i == 0 || head.positions[i - 1] == ' ');
  int rc = Begin({1, 1, static_cast<int>(head.notes.size())}, {head.title}, head.lead);
  rc |= Empty_Line();
  for (const std::string& n : head.notes) rc |= Text(n);
  // The last line is the unit line, every line above it a heading line.
  rc |= Head_Lines({0, 1, rules}, false, head.positions, false, head.heads);
  return rc == 0 ? 0 : -1;
}

int Table::End() {
  // Title lines only, no layout: a block of title lines, which its layout
  // line ends (it has no "#END_OF_TEXT").
  if (titles_.open) return End_Titles_Only(titles_.lead);
  const int rc = Go_On(true);
  return rc | qdl::Write_End_Of_Text(doc_) ? -1 : 0;
}

int Table::End_Titles_Only(bool lead) {
  const int rc = Go_On();
  head_due_ = 0;
  return rc | (lead ? qdl::End_Title_Only_Table(doc_) : qdl::Write_Raw(doc_, "0 0 0 0 0\n")) ? -1 : 0;
}

}  // namespace kuvo::doc
