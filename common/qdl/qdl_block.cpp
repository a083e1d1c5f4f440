/*
 * Builds the pieces of each block as strings and passes them to Put, which turns a null file or a
 * short write into -1; only Write_Data prints to the file directly. Title and note counts go
 * through Group_Counts before they are written. No function records which block is open, so the
 * caller must keep the order of head, contents and end.
 */
#include "common/qdl/qdl_block.h"

#include <algorithm>
#include <cstdarg>

#include "common/cformat.h"
#include "common/ttool.h"

namespace kuvo::qdl {
namespace {

// The text goes out by length and is never read as a format, so percent signs in it are harmless.
// The file is tested before the empty text, so a null file answers -1 even when there is nothing
// to write.
int Put(FILE* doc, const std::string& s) {
  if (!doc) return -1;
  if (s.empty()) return 0;
  return std::fwrite(s.data(), 1, s.size(), doc) == s.size() ? 0 : -1;
}

// Six significant digits without trailing zeros: 2.50 becomes 2.5 and 1234567 becomes 1.23457e+06.
// Whole numbers below a million keep their plain integer form, which lets integer fields travel as
// doubles.
std::string Num(double v) { return Format_String("%g", v); }

// Three counts and their lines, every line given; tables write the counts
// after a blank, graphics without.
int Write_Counts_And_Lines(FILE* doc, const int* counts,
                           const std::vector<std::string>& lines,
                           bool leading_blank) {
  // The counts are derived from lines.size(), so they agree with the loop below even when the
  // caller's counts do not. The loop ends at the first failed write.
  int rc = Write_Group_Counts(doc, Group_Counts(counts, lines.size()), leading_blank);
  for (std::size_t i = 0; i < lines.size() && rc == 0; ++i) rc = Write_Text_Line(doc, lines[i]);
  return rc;
}

// Common head of the plain and the stripe graphic, which differ only in the keyword. It stops at
// the first failure; what was written before that stays in the document.
int Begin_Graphic_Head(FILE* doc, const char* keyword, const int* title_counts,
                       const std::vector<std::string>& titles,
                       const int* note_counts,
                       const std::vector<std::string>& notes, int mode,
                       const std::string& window) {
  if (!doc) return -1;
  if (Write_Keyword(doc, keyword) != 0) return -1;
  if (Write_Counts_And_Lines(doc, title_counts, titles, false) != 0) return -1;
  if (Write_Counts_And_Lines(doc, note_counts, notes, false) != 0) return -1;
  if (Put(doc, Format_String("%d\n", mode)) != 0) return -1;
  return Put(doc, window + "\n");
}

}  // namespace

// The three results add up to the number of lines. Stated 1, 0, 2 with five lines gives 1, 0, 4,
// because the two left over join the last stated group; with two lines it gives 1, 0, 1. A null
// pointer with three lines gives 0, 3, 0. Negative counts are treated like zero.
std::array<int, 3> Group_Counts(const int* stated, std::size_t lines) {
  std::array<int, 3> counts{0, 0, 0};
  std::size_t left = lines;
  int last = -1;
  for (int g = 0; g < 3 && stated != nullptr; ++g) {
    if (stated[g] <= 0) continue;
    last = g;
    const std::size_t take = std::min(left, std::size_t(stated[g]));
    counts[std::size_t(g)] = int(take);
    left -= take;
  }
  counts[std::size_t(last < 0 ? 1 : last)] += int(left);
  return counts;
}

int Write_Group_Counts(FILE* doc, const std::array<int, 3>& counts, bool leading_blank) {
  return Put(doc, Format_String("%s%d %d %d\n", leading_blank ? " " : "", counts[0], counts[1], counts[2]));
}

std::string Rule_Across_Row(double height) {
  return Format_String(" ╬{╬L 0 -1 -1 %f %f }", height, height);
}

// The percent signs are single here because Put does no formatting; the same text sent through
// Write_Data would need them doubled.
int Write_File_Head(FILE* doc) {
  return Put(doc, "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n");
}

int Write_Keyword(FILE* doc, const char* keyword) {
  return Put(doc, std::string(keyword) + "\n");
}
int Write_End_Of_Text(FILE* doc) { return Put(doc, "#END_OF_TEXT\n"); }
int Write_List_End(FILE* doc) { return Put(doc, "-1\n"); }
// The cast prints a negative value as its 32-bit pattern, so -1 becomes 0xffffffff.
int Write_Hex_Line(FILE* doc, int value) {
  return Put(doc, Format_String("0x%x\n", unsigned(value)));
}
int Write_Int_Line(FILE* doc, int value) {
  return Put(doc, Format_String("%d\n", value));
}
int Write_Text_Line(FILE* doc, const std::string& text) {
  return Put(doc, " " + text + "\n");
}
int Write_Raw(FILE* doc, const std::string& text) { return Put(doc, text); }

// The length answered by the print call is reduced to 0, so that callers can test the result like
// that of the other writers.
int Write_Data(FILE* doc, const char* format, ...) {
  if (!doc) return -1;
  va_list ap;
  va_start(ap, format);
  const int n = Print_Text_V(doc, format, ap);
  va_end(ap);
  return n < 0 ? -1 : 0;
}

// Each writer answers 0 or -1, so combining the results with or keeps any failure. Unlike the
// table and graphic heads, this goes on writing after a failed line and reports the failure at the
// end.
int Write_Simple_Paragraph(FILE* doc, int style,
                           const std::vector<std::string>& lines) {
  if (!doc) return -1;
  int rc = Write_Keyword(doc, "#SHOWPARA");
  rc |= Write_Hex_Line(doc, 0);
  rc |= Write_Int_Line(doc, style);
  rc |= Write_List_End(doc);
  for (const auto& l : lines) rc |= Write_Text_Line(doc, l);
  rc |= Write_End_Of_Text(doc);
  rc |= Write_Hex_Line(doc, 0);
  rc |= Write_List_End(doc);
  return rc == 0 ? 0 : -1;
}

int Begin_Table_Block(FILE* doc, const int* counts,
                      const std::vector<std::string>& titles, bool leading_blank) {
  if (!doc) return -1;
  if (Write_Keyword(doc, "#SHOWTABLE") != 0) return -1;
  return Write_Counts_And_Lines(doc, counts, titles, leading_blank);
}

int Write_Table_Layout(FILE* doc, int heading_lines, int unit_line,
                       int rules) {
  return Put(doc, Format_String(" %d %d -1 -1 %d\n", heading_lines, unit_line, rules));
}

// An empty list still writes its line end. The number of positions is not compared with the rule
// count given to Write_Table_Layout; the caller keeps the two equal.
int Write_Table_Rules(FILE* doc, const std::vector<double>& positions) {
  std::string s;
  for (double p : positions) s += Format_String(" %f", p);
  return Put(doc, s + "\n");
}

int End_Title_Only_Table(FILE* doc) { return Put(doc, " 0 0 0 0 0\n"); }

int Begin_Grafic_Block(FILE* doc, const int* title_counts,
                       const std::vector<std::string>& titles,
                       const int* note_counts,
                       const std::vector<std::string>& notes, int mode,
                       const std::string& window) {
  return Begin_Graphic_Head(doc, "#SHOWGRAFIC", title_counts, titles,
                            note_counts, notes, mode, window);
}
int End_Grafic_Block(FILE* doc) { return Write_List_End(doc); }

int Grafic_Line(FILE* doc, double x1, double y1, double x2, double y2) {
  return Grafic_Record(doc, 1, {x1, y1, x2, y2});
}
int Grafic_Text(FILE* doc, double x, double y, const std::string& text) {
  return Put(doc, "2 " + Num(x) + " " + Num(y) + " " + Quote_Text(text) + "\n");
}
// The list holds x and y in turn: 0, 0, 1, 0, 1, 1 gives "18 3 0 0 1 0 1 1". Both the count and
// the loop drop an unpaired last value, so the count still matches the points written. An empty
// list gives "18 0".
int Grafic_Polygon(FILE* doc, const std::vector<double>& xy) {
  std::string s = Format_String("18 %d", int(xy.size() / 2));
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    s += " " + Num(xy[i]) + " " + Num(xy[i + 1]);
  }
  return Put(doc, s + "\n");
}
int Grafic_Rectangle(FILE* doc, double x1, double y1, double x2, double y2) {
  return Grafic_Record(doc, 24, {x1, y1, x2, y2});
}
// The file name is written as given, as is the name in Grafic_Symbol; only Grafic_Text passes its
// string through Quote_Text.
int Grafic_Picture(FILE* doc, double x, double y, const std::string& file) {
  return Put(doc, "27 " + Num(x) + " " + Num(y) + " " + file + "\n");
}
int Grafic_Symbol(FILE* doc, double x, double y, const std::string& name) {
  return Put(doc, "34 " + Num(x) + " " + Num(y) + " " + name + "\n");
}
int Grafic_Colour(FILE* doc, int r, int g, int b) {
  return Put(doc, Format_String("50 %d %d %d\n", r, g, b));
}
// Type 24 with 0, 0, 2.5, 1 gives "24 0 0 2.5 1"; without fields the line is the type alone.
int Grafic_Record(FILE* doc, int type, const std::vector<double>& fields) {
  std::string s = Format_String("%d", type);
  for (double f : fields) s += " " + Num(f);
  return Put(doc, s + "\n");
}

int Begin_Stripe_Grafic(FILE* doc, const int* title_counts,
                        const std::vector<std::string>& titles,
                        const int* note_counts,
                        const std::vector<std::string>& notes, int mode,
                        const std::string& window) {
  return Begin_Graphic_Head(doc, "#STRIPEGRAFIC", title_counts, titles,
                            note_counts, notes, mode, window);
}
int Begin_Stripe(FILE* doc, int type, int value) {
  return Put(doc, Format_String("%d %d\n", type, value));
}
int End_Stripe(FILE* doc) { return Put(doc, "0\n"); }

int Begin_XYPlot_Block(FILE* doc) { return Write_Keyword(doc, "#SHOWXYPLOT"); }

// The value is passed as text, so the caller decides how its number is written; null stands for
// "0".
int Set_YPos(FILE* doc, int mode, const char* value) {
  return Put(doc, Format_String("#SETYPOS\n%d %s\n", mode, value ? value : "0"));
}
// Zero is written as a bare 0, not as 0.000000. Mode 1 with 1.4 gives "1 1.400000 0".
int Set_Margins(FILE* doc, int mode, double left_cm) {
  if (left_cm == 0.0) return Put(doc, Format_String("#SETMARGINS\n%d 0 0\n", mode));
  return Put(doc, Format_String("#SETMARGINS\n%d %f 0\n", mode, left_cm));
}
int Set_Flags(FILE* doc, int flags) {
  return Put(doc, Format_String("#SETFLAGS\n %d\n\n", flags));
}
int Set_Layout(FILE* doc, int mode) {
  return Put(doc, Format_String("#SETLAYOUT\n%d\n", mode));
}

}  // namespace kuvo::qdl
