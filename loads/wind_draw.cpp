/*
 * Writes the text, value and rule records of the wind chapter's equation drawings and the closing
 * sum lines of its strip tables. An equation is put together from the text, index and value
 * helpers, so their records belong between the begin and end calls of one drawing. An index leaves
 * font "7 4" selected, which the text after it then uses.
 */
#include "loads/wind_draw.h"
#include "common/qdl/qdl_block.h"
#include "common/ttool.h"

namespace kuvo {

// A null text still yields a record, with an empty quoted string.
void Wind_Draw_Text(FILE* doc, double x, double y, const char* text) {
  qdl::Write_Data(doc, " 2 %f %f %s\n", x, y, Quote_Text(text != nullptr ? text : "").c_str());
}

void Wind_Draw_Index(FILE* doc, double x, double y, const char* text) {
  qdl::Write_Text_Line(doc, "7 2");
  Wind_Draw_Text(doc, x, y + 0.05, text);
  qdl::Write_Text_Line(doc, "7 4");
}

// The two rules have a fixed length whatever the digits: with x = 10 they run from 8.8 to 10.1.
void Wind_Draw_Value(FILE* doc, double x, double y, double v, bool strong) {
  qdl::Write_Data(doc, " 9 %f %f %f %f %d«%.2f»\n", x, y, x, y, 68, v);
  if (strong) {
    qdl::Write_Data(doc, " 9 %f %f %f %f %d«%.2f»\n", x + 0.015, y, x + 0.015, y, 68, v);
    qdl::Write_Data(doc, " 1 %f %f %f %f\n", x - 1.2, y + 0.12, x + 0.1, y + 0.12);
    qdl::Write_Data(doc, " 1 %f %f %f %f\n", x - 1.2, y + 0.16, x + 0.1, y + 0.16);
  }
}

void Wind_Draw_Equation(FILE* doc, double y, double x_label, const char* label, double xe,
                        std::initializer_list<Wind_Draw_Piece> pieces, double x_value, double value,
                        const char* unit, bool strong) {
  // Nothing is measured here: with xe = 3 a piece of dx 0.4 starts at 3.4, so the caller's offsets
  // must leave room for the preceding piece.
  Wind_Draw_Text(doc, x_label, y, label);
  for (const Wind_Draw_Piece& p : pieces) (p.index ? Wind_Draw_Index : Wind_Draw_Text)(doc, xe + p.dx, y, p.text);
  Wind_Draw_Value(doc, x_value, y, value, strong);
  Wind_Draw_Text(doc, x_value + 0.2, y, unit);
}

int Wind_Draw_Begin(FILE* doc, double width, double height) {
  return qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -1, Format_String("0 %.2f %.2f 0", width, height));
}

int Wind_Draw_End(FILE* doc) { return qdl::Write_Text_Line(doc, "-1"); }

int Wind_Table_Layout(doc::Table& t, bool headings) {
  return headings ? t.Layout(1, 1, 0, true, "n") : t.Layout(0, 0, 0, true, "n");
}

// `indent` must not be negative, since it is cast to an unsigned length.
int Wind_Strip_Sums(doc::Table& t, int indent, const std::string& part, double R, double M0, bool absolute) {
  const std::string lead(std::size_t(indent), ' ');
  // "|" in place of the brackets keeps the columns of the equations.
  const char* open = absolute ? "|" : "(";
  const char* close = absolute ? "|" : ")";
  int rc = t.Text("");
  rc |= t.Row_Line(lead + Format_String("╬NR╬T  %s╬r  = ▓%súR%s   = ╬b%8.2f kN╬r", part.c_str(), open, close, R));
  rc |= t.Row_Line(lead + Format_String("╬NM╬T  0,%s╬r= ▓%súM╬\\0╬r%s  =                   ╬b%8.2f kNm╬r",
                                        part.c_str(), open, close, M0));
  // The codes are OR-ed, so a failing line does not stop the later ones, and any non-zero code
  // becomes -1.
  return rc == 0 ? 0 : -1;
}

}  // namespace kuvo
