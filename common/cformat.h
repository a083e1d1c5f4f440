// printf-style formatting without the C library's general machinery.
//
// The conversions the program uses for its numbers and texts are formatted
// here with exactly the bytes the C library's printf gives in the "C" locale
// (the program never changes LC_NUMERIC):
//   d i u x X o  with no length or l, ll, z;   c s %
//   f F e E g G  with no length or l (finite values; printed from the exact
//                binary value with std::to_chars, rounded half to even on
//                exact ties like the C library; see below for the values
//                that are not printed so)
// with the flags - + blank 0, a width and a precision (digits or '*').
// Anything else (another conversion or length, the flags # and ', positional
// arguments, a null %s, a precision above 99) is handed to vsnprintf
// unchanged, so no such format ever gives other bytes.
//
// This is the one writer of the program's printed numbers, and it never
// writes a number that is not one: a value that is not finite (NaN, an
// infinity) is written as the word "ungültig" in every form below (padded
// to the width), never "nan" or "inf"; in the texts people read
// (Format_Text, Print_Text) so is a fixed-point value of 1e15 or more
// (kPrintable_Limit), whose row of digits no cell holds. The records and
// files (Format_C, Print_C, Format_Kept, Print_Kept) write such a value with
// its own shortest digits ("1e+300", as "%.15g" or "%.17g" gives them),
// which read back as the value; every other finite value with the C
// library's bytes. Every word written in place of a number is noted
// (Note_Not_Printable, host/numformat.h): the program names it after
// writing a document or a file, and the tests fail on it. The places that
// compute such values name their reason themselves; none of the program's
// formats is handed to vsnprintf.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace kuvo {

// Same contract as vsnprintf: at most size - 1 bytes and a terminating zero
// are written (nothing when size is 0); answers the length of the whole text,
// or a negative value on error.
int Format_C_V(char* buffer, std::size_t size, const char* format, va_list args);
int Format_C(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The formatting of this file alone, without the hand-over: answers -1 (and
// leaves the buffer undefined) where Format_C_V would call vsnprintf. Lets a
// test show that a format is formatted here.
int Format_C_Own_V(char* buffer, std::size_t size, const char* format, va_list args);

// Same contract as vfprintf / fprintf: the text is formatted on the stack and
// written with one fwrite; answers the number of bytes written, or a negative
// value on error.
int Print_C_V(FILE* file, const char* format, va_list args);
int Print_C(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The texts people read (the document, the screens, the messages): as
// Format_C / Print_C, with one rule for printed numbers: a conversion
// f F e E g G of a floating value that rounds to zero at the printed
// precision is written without a minus sign ("%.2f" of -0.004 and of -0.0
// give "0.00", "%f" of -1e-9 "0.000000", "%g" of -0.0 "0"), so an engineer
// never reads "-0.00". The flags '+' and blank then give what they give for
// +0.0 ("+0.00", " 0.00"). A value that does not round to zero keeps its
// sign ("%.2f" of -0.005, whose binary value lies just above 0.005 in
// magnitude, gives "-0.01"). Formats handed to vsnprintf (see above; none of
// the program's number formats) keep the C library's text. The material
// records and the element lines of the project file are written with
// Print_C (the rest of it with fprintf), so the stored files keep the bytes
// they have always had.
int Format_Text_V(char* buffer, std::size_t size, const char* format, va_list args);
int Format_Text(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Print_Text_V(FILE* file, const char* format, va_list args);
int Print_Text(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The project file's records: as Format_C / Print_C, except that a
// conversion f or F of a value its text would not read back as exactly the
// same double is written with the shortest of "%.15g" and "%.17g" that does
// (with the width and flags given). What a page took is what the file holds,
// and a value with no more digits than the format keeps its bytes
// ("%.2f" of 3.004 gives "3.004", of 3.5 "3.50"; "%.4f" of 1e-6 "1e-06").
// Formats handed to vsnprintf are written as by Print_C.
int Format_Kept_V(char* buffer, std::size_t size, const char* format, va_list args);
int Format_Kept(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Print_Kept_V(FILE* file, const char* format, va_list args);
int Print_Kept(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The value a file gives back for v written with "%.*f" (decimals): what a
// page takes for a field whose record keeps fixed decimals. Non-finite
// values stay as they are.
double Value_As_Written(double v, int decimals);
// Whether v lies within a relative 1e-12 of its text with `decimals` fixed
// decimals (0 and 0.24000000000000002 do for two, 1e-12 and 0.125 do not):
// the records that keep such a value's decimals (the factors of an action)
// write the fixed text, the others every digit.
bool Near_Decimals(double v, int decimals);
// Such a record's text of v: "%.*f" where Near_Decimals, else the shortest
// of "%.15g" and "%.17g" that reads back as v. Same contract as Format_C.
int Format_Near_Decimals(char* buffer, std::size_t size, double v, int decimals);

// A stream that only feeds a fingerprint of what is written into it (no one
// reads its text): Print_C and Print_Text write into it, instead of the text,
// a zero byte, the format with its closing zero, the form of zeros, then for
// each conversion the bits of its values (width and precision given by '*',
// integers as 64 bits, floating values as their 64 bits, a text with its
// closing zero). Equal bytes there mean equal format and equal values, so
// the text would be equal too; the bits are finer than the text (a change
// below the printed precision, or of the sign of a zero, changes them). A
// conversion this file hands to vsnprintf is written as text, as always.
// Texts written otherwise into the stream hold no zero byte, so the two kinds
// of writing cannot be taken for one another. Answers the stream set before;
// nullptr ends it.
FILE* Set_Raw_Value_Stream(FILE* file);

}  // namespace kuvo
