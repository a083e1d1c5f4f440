// String, text-file and number tools.
//
// Texts are UTF-8 in memory (see common/cp850.h); files are opened with
// KFile_Open (common/files/kfile.h), which converts code page 850 on disk to UTF-8
// in the stream. Every count, length and position below is in characters
// (code points), which is the count of bytes in the code page 850 file; for
// plain ASCII texts characters and bytes are the same.
//
// Short-lived results: strsub/stralloc answer a buffer from a pool of 8 used
// in turn (valid until 8 further pool requests); Pad_String and Trim_String
// answer one static buffer each, overwritten by the next call of the same
// function. Callers copy what they keep.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuvo {

// ---------------------------------------------------------------------------
// String tools

// Splits the line into words at blank, tab, LF, VT, FF and CR. Answers 1 with
// the words when the line holds at least one word, else 0 and words is left
// untouched.
int strsplit(const char* line, int* count, std::vector<std::string>& words);

// The separators of strsplit: blank, tab, LF, VT, FF, CR.
inline bool Is_Split_Space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The next word of a line as strsplit splits it, without a copy: the word
// in `word` and `p` behind it; false (p at the line's end) when no word is
// left. The line ends at its zero byte.
inline bool Next_Split_Word(const char*& p, std::string_view& word) {
  while (*p != '\0' && Is_Split_Space(*p)) ++p;
  if (*p == '\0') return false;
  const char* start = p;
  while (*p != '\0' && !Is_Split_Space(*p)) ++p;
  word = std::string_view(start, static_cast<std::size_t>(p - start));
  return true;
}

// A pool buffer of at least n + 1 bytes (the pool of 8 buffers is used in
// turn; the ninth request answers the buffer of the first).
char* stralloc(int n);

// Substring of `length` characters from `start` (counted from 0) in a pool
// buffer. The last character of the text is never part of a substring: the
// length is limited to L - start - 1. Null when start + 1 > L.
char* strsub(const char* text, int start, int length);

// Position (characters from the text's start) of the first occurrence of the
// pattern at or after `start`, -1 when there is none; 0 when start lies
// beyond the end of the text. An empty pattern is found at start.
int strpos(int start, const char* text, const char* pattern);

// Appends blanks up to n characters and ends the text there; a longer text is
// cut to n characters.
void strpad(std::string& text, int n);

// Word encoding of blank-separated data files: blank, LF and CR become the
// characters of the code page 850 bytes 0xFE, 0xFD, 0xFC (U+25A0, U+00B2,
// U+00B3 in memory) and back. One of these signs that the text itself holds
// (a typed "m²") is written behind the control character ESC (0x1B) and
// read back as itself; words written before hold no ESC and read as before.
// Decoding never makes a text longer, so the char* form works in place on a
// zero-terminated buffer.
void strencode(std::string& text);
void strdecode(std::string& text);
void strdecode(char* text);
// The decoding of a one-line text (a name): ² and ³ in its word are the
// text's own signs, never line ends. Its field takes no line end, and files
// written before the ESC marking hold a typed sign raw ("kg/m³"), so the
// sign reads back as its writer typed it; ■ still reads as a blank.
void strdecode_line(std::string& text);
void strdecode_line(char* text);

// ---------------------------------------------------------------------------
// Text files (FILE* from KFile_Open)

// The next character (code point) that is not blank, tab or line feed (a CR
// of a CRLF line end is skipped too); EOF at the end of the file. The
// character is consumed.
int Read_Nonblank_Char(FILE* file);
// Skips blanks, tabs and line ends; answers the next byte without taking it
// (EOF at the end).
int Peek_Nonblank_Byte(FILE* file);

// Quoted texts stand between « and » on one line. A » of the text itself is
// written twice (»»), so that every text reads back as it was written; a
// reader takes »» inside a quoted text as one » of the text and a single »
// as the end. Files written before never hold »» inside a quoted text (their
// writers put '>' for a » of the text, and nothing follows a closing » that
// begins with »), so they read as before.
//
// The text between « and » as written: every » doubled.
std::string Escape_Quoted(std::string_view text);
// «text» as written into a file.
std::string Quote_Text(std::string_view text);
// The text of what stands between « and » (the quotes taken off already):
// every »» becomes ».
std::string Unescape_Quoted(std::string_view body);
// A quoted text in a string read whole: with « at `pos`, true, the text and
// `pos` behind the closing »; false (nothing changed) when no « stands at
// `pos` or the text is not closed (with one_line: not on its line).
bool Parse_Quoted(std::string_view s, std::size_t& pos, std::string& text, bool one_line = true);

// Reads a text quoted between « and ». Answers the number of characters
// read, -1 when the next non-blank character is not « (it is consumed).
// Reading stops at the closing », at the end of the file or after 255
// characters (the rest of the quoted text then stays unread in the file).
int Read_Quoted_String(FILE* file, std::string& text);
// The same into a caller's buffer of `size` bytes (zero-terminated, cut at a
// character boundary when the UTF-8 text is longer than the buffer; the
// answer still counts the characters read from the file).
int Read_Quoted_String(FILE* file, char* buffer, std::size_t size);
template <std::size_t N>
int Read_Quoted_String(FILE* file, char (&buffer)[N]) {
  return Read_Quoted_String(file, buffer, N);
}

// A quoted text of any length: true with the text when its closing » was
// read, false when the next non-blank character is not « (it is consumed)
// or the file ends before the closing » (`opened` tells the two apart; the
// text then holds what was read).
bool Read_Whole_Quoted_String(FILE* file, std::string& text, bool* opened = nullptr);

// Writes «text» without a line break (null writes «»). 0 on success, 1 on
// failure or a null file. A » inside the text is written twice (»»), as
// Quote_Text does, so that the quoted text reads back whole.
int Write_Quoted_Name(FILE* file, const char* text);
inline int Write_Quoted_Name(FILE* file, const std::string& text) { return Write_Quoted_Name(file, text.c_str()); }

// Rewinds the file and finds the first line that begins with the keyword.
// When value is given and an integer follows the keyword on that line, it is
// stored. Answers 1 (the file then stands at the start of the next line) or
// 0 when no line begins with the keyword.
int Find_Section(FILE* file, const char* keyword, int* value);

// While it lives, Find_Section on this file looks its keywords up in the
// lines of the file read once, instead of reading the file from its start
// for every section: a reader of many sections reads the file once. The
// answers and the file's position afterwards are those of the plain search.
// The file must not be written while the index lives.
class Section_Index {
 public:
  explicit Section_Index(FILE* file);
  ~Section_Index();
  Section_Index(const Section_Index&) = delete;
  Section_Index& operator=(const Section_Index&) = delete;

  FILE* file() const { return file_; }
  // The first line beginning with the keyword: its text and the offset
  // behind it; false when there is none.
  bool Find(const char* keyword, std::size_t klen, std::string& line, long& behind) const;
  long size() const { return static_cast<long>(text_.size()); }
  // The whole text of the file as read (empty when the file could not be
  // read: then file() is null).
  const std::string& text() const { return text_; }

 private:
  FILE* file_ = nullptr;
  std::string text_;
  std::vector<std::size_t> starts_;  // offset of every line
  Section_Index* outer_ = nullptr;
};

// The first n characters (code points) of a UTF-8 text, all of a shorter
// one.
std::string Cut_Chars(std::string_view text, int n);

// Copies the first n characters of a UTF-8 text into a record's name of
// `size` bytes: as many of them as the bytes hold (never half a character),
// always terminated.
void Copy_Chars(char* target, std::size_t size, std::string_view text, int n);
template <std::size_t N>
void Copy_Chars(char (&target)[N], std::string_view text, int n) {
  Copy_Chars(target, N, text, n);
}

// The text cut or filled with blanks to `width` characters (0 to 511) in a
// static buffer.
char* Pad_String(const char* text, int width);

// The text (at most 511 characters) without leading and trailing blanks, a
// pointer into a static buffer. Tabs are kept.
char* Trim_String(const char* text);

// Multi-line text block: "TXB<length>" then chunks of 100 characters, each
// quoted on its own line, a line feed inside the text written as byte 0x01.
// An empty or null text writes "TXB0" only; reading it answers no text. As
// in Write_Quoted_Name a » inside the text is written twice.
void Write_TXB_Block(FILE* file, const char* text);
inline void Write_TXB_Block(FILE* file, const std::string& text) { Write_TXB_Block(file, text.c_str()); }
// With `whole`: set to whether the chunks held exactly the declared number
// of characters (the text answered is never longer than declared).
std::optional<std::string> Read_TXB_Block(FILE* file, bool* whole = nullptr);

// ---------------------------------------------------------------------------
// Numbers

double Calc_Square(double x);

// x rounded to a multiple of the step, rounding the magnitude up from four
// ninths of a step on (constant 5/9); a step of 0 counts as 1.
double Round_Value_to_Step(double x, double step);

// -1.0 below -1e-6, +1.0 above +1e-6, else 0.0.
double Calc_Sign_Tolerance(double x);

// Straight line through (x1, y1), (x2, y2) at x, written to y. Answers 1 when
// x lies within the interval (tolerance 1e-4 * |y|), else 0.
int Calc_Linear_Interpolation(double x1, double y1, double x2, double y2, double x, double* y);

// Interpolation in a cell of two rows (row 1 at s1 maps a11, a12 to b11,
// b12; row 2 at s2 maps a21, a22 to b21, b22). Mode 1: v at (s, u); any other
// mode: u at (s, v). Answers 1 when all three steps lie inside, else 0.
int Calc_Bilinear_Interpolation(double s1, double a11, double a12, double b11, double b12,
                                double s2, double a21, double a22, double b21, double b22,
                                double s, double* v, double* u, int mode);

// x to the power y; 0 for x <= 0; x * x for y == 2.
double uPow_(double x, double y);

// x rounded half up to n decimals.
double uRound_(double x, int n);

// Version number of the tool library.
int uVersion_();

// printf-style formatting into a string of any length, for the texts people
// read (document, screens, messages): a floating value that rounds to zero
// at the printed precision has no minus sign (Format_Text in cformat.h).
std::string Format_String_V(const char* format, va_list args);
std::string Format_String(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kuvo
