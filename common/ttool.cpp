#include "common/ttool.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/cformat.h"
#include "common/cp850.h"
#include "common/umessage.h"

namespace kuvo {
namespace {

// UTF-8 of the code page 850 characters that stand for blank, LF and CR in
// word-encoded texts (bytes 0xFE, 0xFD, 0xFC on disk).
constexpr std::string_view kEnc_Blank = "\xE2\x96\xA0";  // U+25A0
constexpr std::string_view kEnc_Lf = "\xC2\xB2";         // U+00B2
constexpr std::string_view kEnc_Cr = "\xC2\xB3";         // U+00B3

constexpr char32_t kOpen_Quote = 0x00AB;   // «
constexpr char32_t kClose_Quote = 0x00BB;  // »
constexpr int kQuoted_Max_Chars = 255;
constexpr int kTxb_Chunk_Chars = 100;
constexpr int kTxb_Max_Chunks = 100000;
constexpr int kStatic_Max_Chars = 511;
// 511 characters of at most 4 UTF-8 bytes each, and the terminating zero.
constexpr std::size_t kStatic_Buffer_Bytes = 4 * kStatic_Max_Chars + 1;

// Characters of a UTF-8 text; a malformed byte counts as one character, as
// in Byte_Offset.
std::size_t Char_Count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) Utf8_Next(s, pos);
  return n;
}

// Byte offset of character index `chars` (the end of the text when the text
// is shorter).
std::size_t Byte_Offset(std::string_view s, std::size_t chars) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < chars && pos < s.size(); ++n) Utf8_Next(s, pos);
  return pos;
}

// Reads one UTF-8 character from the stream; EOF at the end.
int Read_Char(FILE* file) {
  const int b0 = std::fgetc(file);
  if (b0 == EOF || b0 < 0x80) return b0;
  int len = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 3;
    cp = b0 & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int i = 0; i < len; ++i) {
    const int b = std::fgetc(file);
    if (b == EOF) return 0xFFFD;
    if ((b & 0xC0) != 0x80) {
      std::ungetc(b, file);
      return 0xFFFD;
    }
    cp = (cp << 6) | static_cast<char32_t>(b & 0x3F);
  }
  return static_cast<int>(cp);
}

// Copies a UTF-8 text into a buffer of `size` bytes, cut at a character
// boundary; always zero-terminated when size > 0.
void Copy_Cut(std::string_view text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  std::size_t end = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t next = pos;
    Utf8_Next(text, next);
    if (next > size - 1) break;
    end = pos = next;
  }
  std::memcpy(buffer, text.data(), end);
  buffer[end] = '\0';
}

// A » of the text is written twice inside the quotes (see Quote_Text).
void Append_Quotable(std::string& out, std::string_view text, bool lf_as_01) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t from = pos;
    const char32_t cp = Utf8_Next(text, pos);
    if (cp == kClose_Quote) {
      out += "»»";
    } else if (lf_as_01 && cp == U'\n') {
      out += '\x01';
    } else {
      out.append(text.substr(from, pos - from));
    }
  }
}

// After a » inside a quoted text: true (and the second » taken) when a
// second » follows, the escape of one » of the text; otherwise the file
// stands where it stood, behind the closing ».
bool Take_Second_Close(FILE* file) {
  const long here = std::ftell(file);
  const int b = std::fgetc(file);
  if (b == EOF) return false;
  if (b != 0xC2) {
    std::ungetc(b, file);
    return false;
  }
  const int b2 = std::fgetc(file);
  if (b2 == 0xBB) return true;
  // Two bytes to give back: by position where the stream has one.
  if (here >= 0) {
    std::fseek(file, here, SEEK_SET);
  } else {
    if (b2 != EOF) std::ungetc(b2, file);
  }
  return false;
}

// The characters of a quoted text after its «, up to the closing » (taken,
// not stored) or the end of the file, at most max_chars of them (-1: any
// number). `closed` tells whether the closing » was read.
int Read_Quoted_Body(FILE* file, std::string& text, int max_chars, bool* closed) {
  int count = 0;
  if (closed != nullptr) *closed = false;
  while (max_chars < 0 || count < max_chars) {
    const int c = Read_Char(file);
    if (c == EOF) break;
    if (c == static_cast<int>(kClose_Quote) && !Take_Second_Close(file)) {
      if (closed != nullptr) *closed = true;
      break;
    }
    Utf8_Append(text, static_cast<char32_t>(c));
    ++count;
  }
  return count;
}

struct String_Pool {
  std::array<char*, 8> strings{};
  int next = 0;
};

// The answers handed out as plain pointers: the pool of stralloc and the
// buffers of Pad_String and Trim_String.
struct Answer_Buffers {
  String_Pool pool;
  char padded[kStatic_Buffer_Bytes];
  char trimmed[kStatic_Buffer_Bytes];
};

Answer_Buffers& Answers() {
  // Process state: the callers keep an answer past the call (until the
  // function's next calls), as the interface promises.
  static Answer_Buffers answers;
  return answers;
}

String_Pool& Pool() { return Answers().pool; }

}  // namespace

// ---------------------------------------------------------------------------
// String tools

int strsplit(const char* line, int* count, std::vector<std::string>& words) {
  if (line == nullptr) return 0;
  try {
    std::vector<std::string> found;
    const char* p = line;
    std::string_view word;
    while (Next_Split_Word(p, word)) found.emplace_back(word);
    if (found.empty()) return 0;
    words = std::move(found);
    if (count != nullptr) *count = static_cast<int>(words.size());
    return 1;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

char* stralloc(int n) {
  if (n < 0) n = 0;
  String_Pool& pool = Pool();
  const int i = pool.next;
  pool.next = (pool.next + 1) % 8;
  char*& buffer = pool.strings[i];
  const std::size_t need = static_cast<std::size_t>(n) + 1;
  // The test looks at the text in the buffer, not at the block's size.
  if (buffer != nullptr && std::strlen(buffer) >= need) return buffer;
  const bool fresh = buffer == nullptr;
  char* block = static_cast<char*>(std::realloc(buffer, need));
  if (block == nullptr) {
    std::fputs("Assertion failed: NULL != strings[i]\n", stderr);
    std::exit(kFatal_Exit_Code);
  }
  if (fresh) block[0] = '\0';
  buffer = block;
  return buffer;
}

char* strsub(const char* text, int start, int length) {
  if (text == nullptr || start < 0) return nullptr;
  const std::string_view s(text);
  const long chars = static_cast<long>(Char_Count(s));
  if (start + 1L > chars) return nullptr;
  // The last character of the text is never part of a substring.
  long n = length;
  if (n > chars - start - 1) n = chars - start - 1;
  if (n < 0) n = 0;
  const std::size_t from = Byte_Offset(s, static_cast<std::size_t>(start));
  const std::size_t to = from + Byte_Offset(s.substr(from), static_cast<std::size_t>(n));
  char* out = stralloc(static_cast<int>(to - from));
  std::memcpy(out, text + from, to - from);
  out[to - from] = '\0';
  return out;
}

int strpos(int start, const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr) return -1;
  if (start < 0) start = 0;
  const std::string_view s(text);
  if (static_cast<std::size_t>(start) > Char_Count(s)) return 0;
  const std::size_t from = Byte_Offset(s, static_cast<std::size_t>(start));
  const std::size_t at = s.find(pattern, from);
  if (at == std::string_view::npos) return -1;
  return static_cast<int>(Char_Count(s.substr(0, at)));
}

void strpad(std::string& text, int n) {
  if (n < 0) n = 0;
  const std::size_t chars = Char_Count(text);
  if (chars >= static_cast<std::size_t>(n)) {
    text.resize(Byte_Offset(text, static_cast<std::size_t>(n)));
  } else {
    text.append(static_cast<std::size_t>(n) - chars, ' ');
  }
}

// A ■, ² or ³ of the text itself (typed, e.g. "kg/m³") is written behind the
// control character ESC (0x1B), so that it reads back as itself and not as
// the blank or line end it stands for. No text could hold a control
// character (the fields take none), so an ESC is never the text's own. Files
// written before hold such a sign raw: a one-line text reads its ² and ³
// as themselves (strdecode_line), since it can hold no line end.
constexpr char kEnc_Literal = '\x1B';

void strencode(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    switch (c) {
      case ' ': out += kEnc_Blank; ++pos; continue;
      case '\n': out += kEnc_Lf; ++pos; continue;
      case '\r': out += kEnc_Cr; ++pos; continue;
      default: break;
    }
    const std::string_view rest(text.data() + pos, text.size() - pos);
    for (const std::string_view sign : {kEnc_Blank, kEnc_Lf, kEnc_Cr}) {
      if (rest.substr(0, sign.size()) == sign) {
        out += kEnc_Literal;
        break;
      }
    }
    out += c;
    ++pos;
  }
  text = std::move(out);
}

namespace {

// Decodes in place; with line_ends false, ² and ³ stay themselves.
void Decode_Word(char* text, bool line_ends) {
  if (text == nullptr) return;
  // UTF-8 lead bytes never occur inside a character, so a byte match at a
  // lead byte is a whole character.
  const char* in = text;
  char* out = text;
  while (*in != '\0') {
    if (*in == kEnc_Literal && in[1] != '\0') {
      // The sign after it is the text's own: copied whole, not decoded.
      ++in;
      for (const std::string_view sign : {kEnc_Blank, kEnc_Lf, kEnc_Cr}) {
        if (std::strncmp(in, sign.data(), sign.size()) == 0) {
          std::memmove(out, in, sign.size());
          out += sign.size();
          in += sign.size();
          break;
        }
      }
    } else if (std::strncmp(in, kEnc_Blank.data(), kEnc_Blank.size()) == 0) {
      *out++ = ' ';
      in += kEnc_Blank.size();
    } else if (line_ends && std::strncmp(in, kEnc_Lf.data(), kEnc_Lf.size()) == 0) {
      *out++ = '\n';
      in += kEnc_Lf.size();
    } else if (line_ends && std::strncmp(in, kEnc_Cr.data(), kEnc_Cr.size()) == 0) {
      *out++ = '\r';
      in += kEnc_Cr.size();
    } else {
      *out++ = *in++;
    }
  }
  *out = '\0';
}

}  // namespace

void strdecode(char* text) { Decode_Word(text, true); }

void strdecode_line(char* text) { Decode_Word(text, false); }

void strdecode_line(std::string& text) {
  Decode_Word(text.data(), false);
  text.resize(std::strlen(text.c_str()));
}

void strdecode(std::string& text) {
  // A text may hold zero bytes only at its end here; decode the C string.
  strdecode(text.data());
  text.resize(std::strlen(text.c_str()));
}

// ---------------------------------------------------------------------------
// Text files

int Peek_Nonblank_Byte(FILE* file) {
  int c = 0;
  do c = std::fgetc(file);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != EOF) std::ungetc(c, file);
  return c;
}

int Read_Nonblank_Char(FILE* file) {
  if (file == nullptr) return EOF;
  int c;
  do {
    c = std::fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c == EOF || c < 0x80) return c;
  std::ungetc(c, file);
  return Read_Char(file);
}

int Read_Quoted_String(FILE* file, std::string& text) {
  text.clear();
  if (Read_Nonblank_Char(file) != static_cast<int>(kOpen_Quote)) return -1;
  return Read_Quoted_Body(file, text, kQuoted_Max_Chars, nullptr);
}

bool Read_Whole_Quoted_String(FILE* file, std::string& text, bool* opened) {
  text.clear();
  if (opened != nullptr) *opened = false;
  if (file == nullptr || Read_Nonblank_Char(file) != static_cast<int>(kOpen_Quote)) return false;
  if (opened != nullptr) *opened = true;
  bool closed = false;
  Read_Quoted_Body(file, text, -1, &closed);
  return closed;
}

std::string Escape_Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  Append_Quotable(out, text, false);
  return out;
}

std::string Quote_Text(std::string_view text) { return "«" + Escape_Quoted(text) + "»"; }

std::string Unescape_Quoted(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  constexpr std::string_view kClose = "»";
  for (std::size_t pos = 0; pos < body.size();) {
    if (body.compare(pos, 2 * kClose.size(), "»»") == 0) {
      out += kClose;
      pos += 2 * kClose.size();
    } else {
      out += body[pos++];
    }
  }
  return out;
}

bool Parse_Quoted(std::string_view s, std::size_t& pos, std::string& text, bool one_line) {
  constexpr std::string_view kOpen = "«", kClose = "»";
  if (s.compare(pos, kOpen.size(), kOpen) != 0) return false;
  std::string body;
  for (std::size_t at = pos + kOpen.size(); at < s.size();) {
    if (one_line && s[at] == '\n') return false;
    if (s.compare(at, kClose.size(), kClose) == 0) {
      if (s.compare(at + kClose.size(), kClose.size(), kClose) == 0) {
        body += kClose;
        at += 2 * kClose.size();
        continue;
      }
      text = std::move(body);
      pos = at + kClose.size();
      return true;
    }
    body += s[at++];
  }
  return false;
}

int Read_Quoted_String(FILE* file, char* buffer, std::size_t size) {
  std::string text;
  const int n = Read_Quoted_String(file, text);
  Copy_Cut(text, buffer, size);
  return n;
}

int Write_Quoted_Name(FILE* file, const char* text) {
  if (file == nullptr) return 1;
  std::string out = "«";
  Append_Quotable(out, text != nullptr ? text : "", false);
  out += "»";
  if (std::fputs(out.c_str(), file) == EOF || std::ferror(file)) return 1;
  return 0;
}

namespace {
// Process state: the innermost living index; the indexes nest on the stack
// of the one thread that reads a file with them.
Section_Index* g_section_index = nullptr;
}  // namespace

Section_Index::Section_Index(FILE* file) : file_(file), outer_(g_section_index) {
  g_section_index = this;
  if (file_ == nullptr) return;
  const long here = std::ftell(file_);
  std::rewind(file_);
  char buf[1 << 16];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) text_.append(buf, n);
  const bool failed = std::ferror(file_) != 0;
  if (here >= 0) std::fseek(file_, here, SEEK_SET);
  if (failed) {
    // Unreadable: the plain search answers for this file.
    file_ = nullptr;
    return;
  }
  // As the plain search reads: every line up to its '\n'; an empty rest
  // behind the last '\n' is no line.
  for (std::size_t p = 0; p < text_.size();) {
    starts_.push_back(p);
    const std::size_t nl = text_.find('\n', p);
    if (nl == std::string::npos) break;
    p = nl + 1;
  }
}

Section_Index::~Section_Index() { g_section_index = outer_; }

bool Section_Index::Find(const char* keyword, std::size_t klen, std::string& line, long& behind) const {
  const std::size_t size = text_.size();
  for (const std::size_t p : starts_) {
    // The line must hold the whole keyword: its first klen bytes are the
    // keyword's and no line end lies among them.
    if (klen > size - p || (klen > 0 && text_[p] != keyword[0])) continue;
    if (text_.compare(p, klen, keyword, klen) != 0 || std::memchr(text_.data() + p, '\n', klen) != nullptr) continue;
    std::size_t end = text_.find('\n', p);
    const std::size_t next = end == std::string::npos ? size : end + 1;
    if (end == std::string::npos) end = size;
    line.assign(text_, p, end - p);
    behind = static_cast<long>(next);
    return true;
  }
  return false;
}

// The number after a section keyword, when its line holds one in the int
// range; `value` is left as it was otherwise.
static void Section_Value(const std::string& line, std::size_t klen, int* value) {
  const char* rest = line.c_str() + klen;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(rest, &end, 10);  // skips leading white space
  if (end != rest && errno != ERANGE && v >= INT_MIN && v <= INT_MAX) *value = static_cast<int>(v);
}

int Find_Section(FILE* file, const char* keyword, int* value) {
  if (file == nullptr || keyword == nullptr) return 0;
  const std::size_t klen = std::strlen(keyword);
  std::string line;
  const Section_Index* index = g_section_index;
  while (index != nullptr && index->file() != file) index = nullptr;
  if (index != nullptr) {
    long behind = 0;
    if (!index->Find(keyword, klen, line, behind)) {
      std::fseek(file, 0, SEEK_END);  // the plain search reads to the end
      return 0;
    }
    std::fseek(file, behind, SEEK_SET);
    if (value != nullptr) Section_Value(line, klen, value);
    return 1;
  }
  std::rewind(file);
  for (;;) {
    // Whole lines: a chunk of a long line never counts as a line start.
    line.clear();
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF && line.empty()) return 0;
    if (line.compare(0, klen, keyword) == 0) break;
    if (c == EOF) return 0;
  }
  if (value != nullptr) Section_Value(line, klen, value);
  return 1;
}

std::string Cut_Chars(std::string_view text, int n) {
  return std::string(text.substr(0, Byte_Offset(text, n < 0 ? 0 : static_cast<std::size_t>(n))));
}

void Copy_Chars(char* target, std::size_t size, std::string_view text, int n) {
  if (target == nullptr || size == 0) return;
  std::size_t bytes = Byte_Offset(text, n < 0 ? 0 : static_cast<std::size_t>(n));
  if (bytes > size - 1) {
    bytes = size - 1;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  }
  std::memcpy(target, text.data(), bytes);
  target[bytes] = '\0';
}

char* Pad_String(const char* text, int width) {
  char* const buffer = Answers().padded;
  if (width < 0) width = 0;
  if (width > kStatic_Max_Chars) width = kStatic_Max_Chars;
  std::string s(text != nullptr ? text : "");
  strpad(s, width);
  std::memcpy(buffer, s.c_str(), s.size() + 1);
  return buffer;
}

char* Trim_String(const char* text) {
  char* const buffer = Answers().trimmed;
  const std::string_view s(text != nullptr ? text : "");
  const std::size_t n = Byte_Offset(s, kStatic_Max_Chars);
  std::memcpy(buffer, s.data(), n);
  buffer[n] = '\0';
  char* start = buffer;
  while (*start == ' ') ++start;
  char* end = buffer + n;
  while (end > start && end[-1] == ' ') --end;
  *end = '\0';
  return start;
}

void Write_TXB_Block(FILE* file, const char* text) {
  if (file == nullptr) return;
  const std::string_view s(text != nullptr ? text : "");
  std::fprintf(file, "TXB%zu\n", Char_Count(s));
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t end = pos + Byte_Offset(s.substr(pos), kTxb_Chunk_Chars);
    std::string line = "«";
    Append_Quotable(line, s.substr(pos, end - pos), true);
    line += "»\n";
    std::fputs(line.c_str(), file);
    pos = end;
  }
}

std::optional<std::string> Read_TXB_Block(FILE* file, bool* whole) {
  if (whole != nullptr) *whole = false;
  if (file == nullptr) return std::nullopt;
  int c;
  do {
    c = std::fgetc(file);
  } while (c == ' ' || c == '\n' || c == '\r');
  if (c != 'T') return std::nullopt;
  int declared = 0;
  if (std::fscanf(file, "XB%d", &declared) != 1 || declared <= 0) return std::nullopt;

  // Built as the chunks arrive: a damaged head line cannot make the reader
  // reserve more than the file holds.
  std::string text;
  long remaining = declared;
  std::string chunk;
  for (int i = 0; i < kTxb_Max_Chunks; ++i) {
    const int n = Read_Quoted_String(file, chunk);
    if (n < 0) break;
    for (char& ch : chunk) {
      if (ch == '\x01') ch = '\n';
    }
    // The text never grows beyond the declared length.
    const std::size_t take = static_cast<std::size_t>(std::min<long>(n, remaining));
    text.append(chunk, 0, Byte_Offset(chunk, take));
    remaining -= n;
    if (remaining <= 0) break;
  }
  if (whole != nullptr) *whole = remaining == 0;
  return text;
}

// ---------------------------------------------------------------------------
// Numbers

double Calc_Square(double x) {
  return x * x;
}

double Round_Value_to_Step(double x, double step) {
  if (!std::isfinite(x)) return x;
  const double r = step == 0.0 ? 1.0 : 1.0 / step;
  // 5/9, not 1/2: the magnitude is rounded up from four ninths of a step on.
  const double m = std::fabs(x) * r + 0.5555555555555556;
  // Truncation toward zero; beyond the 32-bit range in double, so that a
  // large multiple cannot wrap around to a wrong number.
  const double n = (m < 2147483648.0 && m > -2147483649.0) ? static_cast<double>(static_cast<std::int32_t>(m)) : std::trunc(m);
  const double magnitude = n / r;
  return x < 0.0 ? -magnitude : magnitude;
}

double Calc_Sign_Tolerance(double x) {
  if (x < -1e-6) return -1.0;
  if (x > 1e-6) return 1.0;
  return 0.0;
}

int Calc_Linear_Interpolation(double x1, double y1, double x2, double y2, double x, double* y) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double result;
  if (std::fabs(dx) >= 1e-6) {
    result = y1 + (x - x1) / dx * dy;
  } else if (std::fabs(x - x1) < 1e-6) {
    result = (y1 + y2) / 2.0;
  } else if (std::fabs(dy) >= 1e-6) {
    // A vertical line: no value away from it.
    if (y != nullptr) *y = 0.0;
    return 0;
  } else {
    // Both points coincide: the line is that one point, its value holds.
    result = (y1 + y2) / 2.0;
  }
  if (y != nullptr) *y = result;
  return (x - x1) * (x2 - x) >= -1e-4 * std::fabs(result) ? 1 : 0;
}

int Calc_Bilinear_Interpolation(double s1, double a11, double a12, double b11, double b12,
                                double s2, double a21, double a22, double b21, double b22,
                                double s, double* v, double* u, int mode) {
  double r1 = 0.0;
  double r2 = 0.0;
  if (mode == 1) {
    // Forward: value v at abscissa u in each row, then between the rows at s.
    if (!Calc_Linear_Interpolation(a11, b11, a12, b12, *u, &r1)) return 0;
    if (!Calc_Linear_Interpolation(a21, b21, a22, b22, *u, &r2)) return 0;
    return Calc_Linear_Interpolation(s1, r1, s2, r2, s, v);
  }
  // Inverse: abscissa u at value v in each row, then between the rows at s.
  if (!Calc_Linear_Interpolation(b11, a11, b12, a12, *v, &r1)) return 0;
  if (!Calc_Linear_Interpolation(b21, a21, b22, a22, *v, &r2)) return 0;
  return Calc_Linear_Interpolation(s1, r1, s2, r2, s, u);
}

double uPow_(double x, double y) {
  if (x <= 0.0) return 0.0;
  if (y == 2.0) return x * x;
  return std::pow(x, y);
}

double uRound_(double x, int n) {
  static constexpr double kPow10[14] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
                                        1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
  if (n < 0) n = 0;
  if (n <= 13) return std::floor(x * kPow10[n] + 0.5) / kPow10[n];
  // Beyond the table: print with n decimals and read the text back.
  x += std::pow(10.0, -(n + 6));
  const int len = Format_C(nullptr, 0, "%.*f", n, x);
  if (len < 0) return x;
  std::string text(static_cast<std::size_t>(len) + 1, '\0');
  Format_C(text.data(), text.size(), "%.*f", n, x);
  return std::strtod(text.c_str(), nullptr);
}

int uVersion_() {
  return 338;
}

std::string Format_String_V(const char* format, va_list args) {
  std::string out;
  if (format == nullptr) return out;
  // Most texts fit the buffer on the stack and are formatted once; a longer
  // one is formatted again into a string of its length.
  char buffer[256];
  va_list again;
  va_copy(again, args);
  const int n = Format_Text_V(buffer, sizeof buffer, format, args);
  if (n > 0 && std::size_t(n) < sizeof buffer) {
    out.assign(buffer, std::size_t(n));
  } else if (n > 0) {
    out.resize(std::size_t(n) + 1);
    Format_Text_V(out.data(), out.size(), format, again);
    out.resize(std::size_t(n));
  }
  va_end(again);
  return out;
}

std::string Format_String(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = Format_String_V(format, args);
  va_end(args);
  return out;
}

}  // namespace kuvo
