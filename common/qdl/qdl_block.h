// The block protocol of the output document: the one writer of raw block
// syntax. Every chapter writes its paragraphs, tables, graphics and layout
// commands through these functions; docs/document-format.md describes the
// protocol.
//
// The document is an ordinary FILE* holding UTF-8 text (KFile_Open writes it
// as code page 850). Every function answers 0 on success and -1 when the file
// is null or a write failed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace kuvo::qdl {

// Inline markup: the sign "╬" (byte 0xCE of code page 850) and a code.
inline constexpr const char* kMarkup = "╬";
inline constexpr const char* kRegular = "╬r";      // ends every open code
inline constexpr const char* kBold = "╬b";
inline constexpr const char* kUnderline = "╬u";
inline constexpr const char* kSuperscript = "╬/";
inline constexpr const char* kSubscript = "╬\\";
inline constexpr const char* kHeading = "╬H";
inline constexpr const char* kHeadingUnder = "╬_";
inline constexpr const char* kChapterNumber = "╬@";
inline constexpr const char* kRowRule = "╬{╬L}";   // a rule with this row
// Before a text in a table row: the row's text from here on is one line over
// the columns after it, with no vertical rule through it.
inline constexpr const char* kRowTextOverColumns = "╬{╬Z}";

// Signs of the viewer's character set (code page 850 bytes).
inline constexpr const char* kSumSign = "▓";       // 0xB2
inline constexpr const char* kDiameterSign = "î";  // 0x8C
inline constexpr const char* kInfinity = "ý";      // 0xEC
inline constexpr const char* kPerMille = "ë";      // 0x89
inline constexpr const char* kSigma = "╠";         // 0xCC
inline constexpr const char* kEpsilon = "¥";       // 0xBE

// " ╬{╬L 0 -1 -1 %f %f }": a rule across the row at the relative height
// (0 top, 1 bottom), given for both ends.
std::string Rule_Across_Row(double height);

// --- file head -------------------------------------------------------------
// "\n#LIBMASK\n%FONT%\MASKEN.QDL\n\n"
int Write_File_Head(FILE* doc);

// --- pieces shared by the blocks ------------------------------------------
int Write_Keyword(FILE* doc, const char* keyword);   // "#KEY\n"
int Write_End_Of_Text(FILE* doc);                    // "#END_OF_TEXT\n"
int Write_List_End(FILE* doc);                       // "-1\n"
int Write_Hex_Line(FILE* doc, int value);            // "0x%x\n"
int Write_Int_Line(FILE* doc, int value);            // "%d\n"
int Write_Text_Line(FILE* doc, const std::string& text);  // " %s\n"
// Text written unchanged (never used as a format).
int Write_Raw(FILE* doc, const std::string& text);
// printf-style data line of a block whose caller fixes the numbers' format
// (the XY plot's point lines, the stripe records).
int Write_Data(FILE* doc, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// --- paragraph block ------------------------------------------------------
// A whole paragraph of one style without head options: "#SHOWPARA", "0x0",
// style, "-1", each text line as " %s", "#END_OF_TEXT", "0x0", "-1".
int Write_Simple_Paragraph(FILE* doc, int style,
                           const std::vector<std::string>& lines);

// --- counts of title and note lines --------------------------------------
// The print tool takes as many lines into each group of titles (or notes)
// as the counts before them state, and reads the next line as what follows
// the groups: a count that disagrees with the lines written takes a line
// of the block for a title or a title for the block's layout, and the
// block is lost. So the counts written are always those of the lines
// written: `stated` (null: none) gives the lines to the groups in order;
// lines beyond the stated ones belong to the last group with a stated
// line (the middle group, the plain lines, when none has one), and a group
// gets no more lines than are given.
std::array<int, 3> Group_Counts(const int* stated, std::size_t lines);
// The counts line of the groups: " %d %d %d" (without its leading blank
// when leading_blank is false).
int Write_Group_Counts(FILE* doc, const std::array<int, 3>& counts, bool leading_blank);

// --- table block ----------------------------------------------------------
// "#SHOWTABLE\n %d %d %d\n" and the title lines " %s\n", group after group:
// every line given, counted by Group_Counts. counts null and no lines:
// " 0 0 0". With leading_blank false the counts stand without their
// leading blank (both forms are read alike).
int Begin_Table_Block(FILE* doc, const int* counts,
                      const std::vector<std::string>& titles, bool leading_blank = true);
// " %d %d -1 -1 %d\n": heading lines, 1 with a unit line, number of rules.
int Write_Table_Layout(FILE* doc, int heading_lines, int unit_line, int rules);
// " %f" per rule position, then "\n".
int Write_Table_Rules(FILE* doc, const std::vector<double>& positions);
// The layout line of a block of title lines only, which ends it: " 0 0 0 0 0\n".
int End_Title_Only_Table(FILE* doc);

// --- graphic blocks -------------------------------------------------------
// "#SHOWGRAFIC", title counts and lines, note counts and lines (each line
// given, counted by Group_Counts), the
// coordinate mode (-1 centimetres, -2 picture pixels) and the window line
// in the caller's own format ("0.0 1.2 1.2 0.0", "0 1317 506 0"). The records follow; End_Grafic_Block writes "-1".
int Begin_Grafic_Block(FILE* doc, const int* title_counts,
                       const std::vector<std::string>& titles,
                       const int* note_counts,
                       const std::vector<std::string>& notes, int mode,
                       const std::string& window);
int End_Grafic_Block(FILE* doc);
// Drawing records.
int Grafic_Line(FILE* doc, double x1, double y1, double x2, double y2);  // 1
int Grafic_Text(FILE* doc, double x, double y, const std::string& text);  // 2
int Grafic_Polygon(FILE* doc, const std::vector<double>& xy);             // 18
int Grafic_Rectangle(FILE* doc, double x1, double y1, double x2,
                     double y2);                                          // 24
int Grafic_Picture(FILE* doc, double x, double y, const std::string& file);  // 27
int Grafic_Symbol(FILE* doc, double x, double y, const std::string& name);   // 34
int Grafic_Colour(FILE* doc, int r, int g, int b);                        // 50
// Any other record type with integer fields ("4 2", "20 8", "61", ...).
int Grafic_Record(FILE* doc, int type, const std::vector<double>& fields);

// "#STRIPEGRAFIC": the head like a graphic block; the stripes follow as
// Begin_Stripe ("65 260"), records, End_Stripe ("0").
int Begin_Stripe_Grafic(FILE* doc, const int* title_counts,
                        const std::vector<std::string>& titles,
                        const int* note_counts,
                        const std::vector<std::string>& notes, int mode,
                        const std::string& window);
int Begin_Stripe(FILE* doc, int type, int value);
int End_Stripe(FILE* doc);

// "#SHOWXYPLOT": the keyword line; its lines follow through Write_Data.
int Begin_XYPlot_Block(FILE* doc);

// --- layout commands ------------------------------------------------------
int Set_YPos(FILE* doc, int mode, const char* value);    // "#SETYPOS\n%d %s\n"
int Set_Margins(FILE* doc, int mode, double left_cm);    // "%d %f 0" / "%d 0 0"
int Set_Flags(FILE* doc, int flags);                     // "#SETFLAGS\n %d\n\n"
int Set_Layout(FILE* doc, int mode);                     // "#SETLAYOUT\n%d\n"

}  // namespace kuvo::qdl
