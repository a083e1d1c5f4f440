// The number formatter of the document tables (formatNumber_ of the host's
// interface library). Every number cell of a document table is made here, so
// its layout is fixed and documented (docs/document-format.md):
//
//   formatNumber_(value, style, width, mode, decimals)
//
//   style     bit 0x10: integer, the value is shown without decimals
//             (the tables pass 16 when a column has 0 decimals, else 0);
//             other bits are ignored.
//   width     field width in characters (at least 1).
//   mode      0 right-aligned in the field (the tables pass 0),
//             1 left-aligned in the field,
//             2 the text alone, without the padding blanks;
//             any other value acts as 0.
//   decimals  0 to 15 (clamped); ignored with style 0x10.
//
// Layout: fixed point with "." as decimal point and a "-" for negative
// values; a value that rounds to zero is shown without sign. Rounding is half
// away from zero on the decimal value of the number as written with 15
// significant digits (2.675 with 2 decimals gives 2.68, -0.5 with 0 gives -1).
// When the text is wider than the field, decimals are given up one at a time
// (rounding again from the value); when even 0 decimals are too wide, the
// exponent form "1.23E7" / "-4E-9" with as many mantissa decimals as fit; when
// that does not fit either, or the value is not finite, the field is filled
// with '*'. The result is never shorter than the width (modes 0 and 1) and is
// longer only when width < 1 (then taken as 1).
#pragma once

#include <string>

// --- numbers that cannot be printed -----------------------------------------
// A printed number is never "nan", "inf" or a row of digits no cell holds.
// Every writer of printed numbers (the formatter of common/cformat.h for the
// texts, records and files, the table cells below, the page-layout records)
// asks Printable_Number before it writes a number; one that is not printable
// is written as kNot_Printable_Text (or, in a table cell narrower than that
// word, as stars filling the cell) and noted here, so that the program can
// tell the user after a document or a file was written and the tests can
// fail on it. The places that compute such a value name their reason
// themselves ("nicht nachgewiesen: …", "nicht möglich (…)"); this is the
// last guard, never the answer.

// Fixed-point numbers from this magnitude on are not printed: their text
// would have 16 or more digits before the point, more than any cell of the
// document holds and more than a double carries as its own digits.
inline constexpr double kPrintable_Limit = 1.0e15;
// What stands in the place of a number that is not printed.
inline constexpr const char* kNot_Printable_Text = "ungültig";

// True for a finite value; with `fixed` (a fixed-point conversion) also
// below kPrintable_Limit in magnitude.
bool Printable_Number(double value, bool fixed = true);

// Notes a number that was not printed: the value and where it was to stand
// (the format, or the writer's name).
void Note_Not_Printable(double value, const char* where);

// How many numbers were not printed since the process started (or the last
// reset), and the first and the last of them as a text ("nan in \"%.2f\"");
// empty when none.
long Not_Printable_Count();
std::string First_Not_Printable();
std::string Last_Not_Printable();
void Reset_Not_Printable();

// The text in place of a number that is not printed, for a field of `width`
// characters (0: no width): the word, or stars filling a narrower field.
std::string Not_Printable_Field(int width);

std::string formatNumber_(double value, int style, int width, int mode,
                          int decimals);

// Fixed point with the rounding above, without width (used by the tables for
// sums and by formatNumber_ itself).
std::string Format_Fixed(double value, int decimals);

// Reads a number typed into a field: blanks around it, an optional sign,
// digits with at most one decimal point (a decimal comma counts as a point),
// at least one digit, and an optional exponent "e"/"E" with a sign and at most
// three digits; at most 32 characters without the blanks. Answers false for
// anything else ("nan", "inf", "1.234,5", "12x", an empty text) and for a
// value that is not finite (1e999); -0 is read as 0.
bool Parse_Plain_Number(const std::string& text, double* value);
// The most characters of a number a field takes (without the blanks).
inline constexpr std::size_t kNumber_Text_Max = 32;

// The text of a screen's number field or editor box: `format` (a printf
// format with one floating conversion; "%g" when null or empty) of the value,
// and a number that shows as zero at the printed precision is shown without
// its minus ("%.2f" of -0.001 gives "0.00", "%6.2f" "  0.00"), the same rule
// as the document's numbers. A value that shows a digit keeps its sign.
std::string Field_Number_Text(const char* format, double value);
