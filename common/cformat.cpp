#include "common/cformat.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/types.h>

#include "host/numformat.h"

namespace kuvo {
namespace {

// Output with the contract of snprintf: bytes beyond the room are counted,
// not written.
struct Sink {
  char* p;
  char* end;  // one before the last byte of the buffer (room for the zero)
  std::size_t total = 0;

  // The part of n bytes that still fits; all n are counted.
  std::size_t Take(std::size_t n) {
    const std::size_t room = std::size_t(end - p);
    total += n;
    return n < room ? n : room;
  }
  void Put(const char* s, std::size_t n) {
    const std::size_t k = Take(n);
    if (k > 0) std::memcpy(p, s, k);
    p += k;
  }
  void Fill(char c, std::size_t n) {
    const std::size_t k = Take(n);
    if (k > 0) std::memset(p, c, k);
    p += k;
  }
};

// How a conversion lays out its field: the flags, the width and the
// precision as the format gives them.
struct Layout {
  bool minus = false;
  bool plus = false;
  bool blank = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: none given
};

// Widths and precisions above these go to vsnprintf (none of the program's
// formats come near them; they bound the buffers below).
constexpr int kMax_Width = 4096;
constexpr int kMax_Float_Precision = 99;

// A converted field: prefix (sign), then zeros, then the body, padded with
// blanks to the width on the left or (flag '-') on the right. With `zero_pad`
// the padding is zeros between prefix and body instead.
void Emit(Sink& out, const Layout& s, const char* prefix, std::size_t prefix_len, std::size_t zeros,
          const char* body, std::size_t body_len, bool zero_pad) {
  const std::size_t len = prefix_len + zeros + body_len;
  const std::size_t pad = std::size_t(s.width) > len ? std::size_t(s.width) - len : 0;
  if (pad > 0 && !s.minus && !zero_pad) out.Fill(' ', pad);
  out.Put(prefix, prefix_len);
  if (pad > 0 && !s.minus && zero_pad) out.Fill('0', pad);
  out.Fill('0', zeros);
  out.Put(body, body_len);
  if (pad > 0 && s.minus) out.Fill(' ', pad);
}

void Emit_Integer(Sink& out, const Layout& s, bool negative, unsigned long long magnitude, int base,
                  bool upper, bool is_signed) {
  char digits[32];
  char* const last = digits + sizeof digits;
  char* d = last;
  const char* const set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  // Precision 0 and value 0: no digits at all.
  if (!(magnitude == 0 && s.precision == 0)) {
    do {
      *--d = set[magnitude % unsigned(base)];
      magnitude /= unsigned(base);
    } while (magnitude != 0);
  }
  const std::size_t n = std::size_t(last - d);
  const std::size_t zeros = s.precision > 0 && std::size_t(s.precision) > n ? std::size_t(s.precision) - n : 0;
  char sign = 0;
  if (is_signed) sign = negative ? '-' : s.plus ? '+' : s.blank ? ' ' : 0;
  Emit(out, s, &sign, sign != 0 ? 1 : 0, zeros, d, n, s.zero && !s.minus && s.precision < 0);
}

// "%.Pf" of a finite a >= 0 below 2^64 with P <= 17, written to `out`
// (room for 40 bytes); answers the length, or 0 where the value or the
// precision is outside that range. a = m * 2^e exactly; a * 10^P = m * 10^P *
// 2^e is an integer of at most 121 bits, or for e < 0 the quotient of such an
// integer by 2^-e, rounded half to even at the exact remainder as the C
// library rounds the exact binary value.
std::size_t Fixed_Exact(char* out, double a, int precision) {
  static constexpr std::uint64_t kPow10[18] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL,
                                               10000000000000000ULL,
                                               100000000000000000ULL};
  if (precision > 17 || !(a < 18446744073709551616.0)) return 0;
  std::uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = int((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (1ULL << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  using U128 = unsigned __int128;
  U128 q;
  if (e >= 0) {
    q = U128(m << e) * kPow10[precision];  // m << e is a itself, below 2^64
  } else {
    const U128 n = U128(m) * kPow10[precision];  // below 2^110
    const int k = -e;
    if (k >= 128) {
      q = 0;  // n < 2^110 is below half of 2^k
    } else {
      q = n >> k;
      const U128 rest = n & ((U128(1) << k) - 1);
      const U128 half = U128(1) << (k - 1);
      if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    }
  }
  // Decimal digits of q (at most 37), from the back.
  char digits[48];
  char* const last = digits + sizeof digits;
  char* d = last;
  constexpr std::uint64_t kE19 = 10000000000000000000ULL;
  const bool wide = (q >> 64) != 0;
  std::uint64_t high = wide ? std::uint64_t(q / kE19) : 0;
  std::uint64_t low = wide ? std::uint64_t(q % kE19) : std::uint64_t(q);
  if (high != 0) {
    for (int i = 0; i < 19; ++i) {
      *--d = char('0' + low % 10);
      low /= 10;
    }
    low = high;
  }
  do {
    *--d = char('0' + low % 10);
    low /= 10;
  } while (low != 0);
  // At least one digit before the point.
  while (last - d < precision + 1) *--d = '0';
  const std::size_t n = std::size_t(last - d);
  const std::size_t whole = n - std::size_t(precision);
  std::memcpy(out, d, whole);
  if (precision == 0) return whole;
  out[whole] = '.';
  std::memcpy(out + whole + 1, d + whole, std::size_t(precision));
  return n + 1;
}

// True when the digits of a converted body (up to its exponent) are all
// zeros: the value rounds to zero at the printed precision.
bool Only_Zeros(const char* body, std::size_t n) {
  for (std::size_t i = 0; i < n && body[i] != 'e' && body[i] != 'E'; ++i)
    if (body[i] >= '1' && body[i] <= '9') return false;
  return true;
}

// How a floating value's sign is written, and whether a fixed conversion
// may add digits.
enum class Zero_Sign {
  As_C,      // as the C library: "-0.00" for -0.004 at "%.2f"
  Unsigned,  // a value that rounds to zero is written without its minus sign
  As_C_Kept, // as the C library where that reads back the value, else more
             // digits (Print_Kept)
};

// True when the digits of body (n bytes, no sign) read back as a.
bool Reads_Back(const char* body, std::size_t n, double a) {
  char text[448];
  if (n >= sizeof text) return false;
  std::memcpy(text, body, n);
  text[n] = '\0';
  return std::strtod(text, nullptr) == a;
}

// The shortest of "%.15g" and "%.17g" of a that reads back as a (the
// second always does); answers its length, 0 when it does not fit.
std::size_t Kept_Digits(char* body, std::size_t size, double a) {
  for (int precision : {15, 17}) {
    const std::to_chars_result r = std::to_chars(body, body + size, a, std::chars_format::general, precision);
    if (r.ec != std::errc()) return 0;
    const std::size_t n = std::size_t(r.ptr - body);
    if (precision == 17 || Reads_Back(body, n, a)) return n;
  }
  return 0;
}

// Finite value only. Answers false when the text does not fit the buffer.
bool Emit_Float(Sink& out, const Layout& s, char conversion, double value, Zero_Sign zero_sign) {
  bool negative = std::signbit(value);
  const double a = std::fabs(value);
  const int precision = s.precision < 0 ? 6 : s.precision;
  std::chars_format style = std::chars_format::fixed;
  if (conversion == 'e' || conversion == 'E') style = std::chars_format::scientific;
  if (conversion == 'g' || conversion == 'G') style = std::chars_format::general;
  // 309 integer digits of the largest double, the point, the decimals.
  char body[320 + kMax_Float_Precision];
  std::size_t n = style == std::chars_format::fixed ? Fixed_Exact(body, a, precision) : 0;
  if (n == 0) {
    const std::to_chars_result r = std::to_chars(body, body + sizeof body, a, style, precision);
    if (r.ec != std::errc()) return false;
    n = std::size_t(r.ptr - body);
  }
  // A fixed text of more integer digits than any number is printed with
  // (a record's value of 1e308 has 309): the value's own shortest digits,
  // which read back as the value. So does a fixed text of a record kept
  // whole that would lose the value.
  if (zero_sign != Zero_Sign::Unsigned && style == std::chars_format::fixed && !Printable_Number(a)) {
    n = Kept_Digits(body, sizeof body, a);
    if (n == 0) return false;
  } else if (zero_sign == Zero_Sign::As_C_Kept && style == std::chars_format::fixed && !Reads_Back(body, n, a)) {
    n = Kept_Digits(body, sizeof body, a);
    if (n == 0) return false;
  }
  if (conversion == 'E' || conversion == 'G') {
    for (std::size_t i = 0; i < n; ++i)
      if (body[i] == 'e') body[i] = 'E';
  }
  // The printed number is zero: no minus sign; the flags '+' and blank then
  // give what they give for +0.0 ("+0.00", " 0.00").
  if (negative && zero_sign == Zero_Sign::Unsigned && Only_Zeros(body, n)) negative = false;
  const char sign = negative ? '-' : s.plus ? '+' : s.blank ? ' ' : 0;
  Emit(out, s, &sign, sign != 0 ? 1 : 0, 0, body, n, s.zero && !s.minus);
  return true;
}

int Read_Number(const char*& f) {
  int v = 0;
  while (*f >= '0' && *f <= '9') {
    if (v <= kMax_Width) v = v * 10 + (*f - '0');
    ++f;
  }
  return v;
}

// The length modifier of a conversion: 0 none, 1 l, 2 ll, 3 z.
int Read_Length_Modifier(const char*& f) {
  if (*f == 'z') {
    ++f;
    return 3;
  }
  int longs = 0;
  while (longs < 2 && *f == 'l') {
    ++f;
    ++longs;
  }
  return longs;
}

// The arguments of a format, read from a copy of the caller's list (the
// caller's list is left as it was); integers as the length modifier says.
struct Arguments {
  explicit Arguments(va_list args) { va_copy(ap, args); }
  ~Arguments() { va_end(ap); }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  long long Signed(int longs) {
    if (longs == 0) return va_arg(ap, int);
    if (longs == 1) return va_arg(ap, long);
    if (longs == 2) return va_arg(ap, long long);
    return va_arg(ap, ssize_t);
  }
  unsigned long long Unsigned(int longs) {
    if (longs == 0) return va_arg(ap, unsigned);
    if (longs == 1) return va_arg(ap, unsigned long);
    if (longs == 2) return va_arg(ap, unsigned long long);
    return va_arg(ap, std::size_t);
  }
  va_list ap;
};

// One piece of a format as both writers read it (the text writer and the
// raw form of a fingerprint): the literal text before the next conversion,
// then the conversion with its flags, width and precision (the '*' values
// taken from the arguments), length modifier and argument. One reader, so
// that the two cannot part ways on what a format means.
struct Conversion {
  enum class Art { Ende, Prozent, Ganz, Vorzeichenlos, Gleitkomma, Zeichen, Text, Unbekannt };
  const char* text = nullptr;  // literal text before the conversion
  std::size_t text_n = 0;
  Art art = Art::Ende;
  Layout layout;               // flags; width and precision as written
  bool width_arg = false;      // '*': the width came from the arguments
  bool precision_arg = false;  // '*': so did the precision
  int width_value = 0;         // the '*' arguments as passed
  int precision_value = 0;
  int longs = 0;               // length modifier: 0 none, 1 l, 2 ll, 3 z
  char c = 0;
  long long i = 0;             // Ganz, Zeichen
  unsigned long long u = 0;    // Vorzeichenlos
  double d = 0.0;              // Gleitkomma
  const char* s = nullptr;     // Text (may be null)
};

// Reads the next piece of the format at f and the arguments it takes. A
// conversion this reader does not know, or a length modifier its argument
// does not take, is Unbekannt and takes no argument.
// (Inlined into both writers: the fingerprint reads a format per value.)
[[gnu::always_inline]] inline void Read_Conversion(const char*& f, Arguments& a, Conversion& k) {
  // Only what every piece sets is set back (the fingerprint reads a format
  // per value written: no clearing of the whole record).
  k.art = Conversion::Art::Ende;
  k.layout = Layout{};
  k.width_arg = k.precision_arg = false;
  k.longs = 0;
  k.c = 0;
  const char* pct = std::strchr(f, '%');
  k.text = f;
  if (pct == nullptr) {
    k.text_n = std::strlen(f);
    f += k.text_n;
    k.art = Conversion::Art::Ende;
    return;
  }
  k.text_n = std::size_t(pct - f);
  f = pct + 1;
  if (*f == '%') {
    ++f;
    k.art = Conversion::Art::Prozent;
    return;
  }
  for (;; ++f) {
    if (*f == '-') k.layout.minus = true;
    else if (*f == '+') k.layout.plus = true;
    else if (*f == ' ') k.layout.blank = true;
    else if (*f == '0') k.layout.zero = true;
    else break;
  }
  if (*f == '*') {
    ++f;
    k.width_arg = true;
    k.width_value = va_arg(a.ap, int);
  } else {
    k.layout.width = Read_Number(f);
  }
  if (*f == '.') {
    ++f;
    if (*f == '*') {
      ++f;
      k.precision_arg = true;
      k.precision_value = va_arg(a.ap, int);
    } else {
      k.layout.precision = Read_Number(f);
    }
  }
  k.longs = Read_Length_Modifier(f);
  k.c = *f++;
  switch (k.c) {
    case 'd':
    case 'i':
      k.art = Conversion::Art::Ganz;
      k.i = a.Signed(k.longs);
      break;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      k.art = Conversion::Art::Vorzeichenlos;
      k.u = a.Unsigned(k.longs);
      break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
      if (k.longs > 1) break;
      k.art = Conversion::Art::Gleitkomma;
      k.d = va_arg(a.ap, double);
      return;
    case 'c':
      if (k.longs != 0) break;
      k.art = Conversion::Art::Zeichen;
      k.i = va_arg(a.ap, int);
      return;
    case 's':
      if (k.longs != 0) break;
      k.art = Conversion::Art::Text;
      k.s = va_arg(a.ap, const char*);
      return;
    default:
      break;
  }
  if (k.art == Conversion::Art::Ende) k.art = Conversion::Art::Unbekannt;
}

// Formats into out; answers false (output then incomplete) for anything left
// to vsnprintf.
bool Format_Fast(Sink& out, const char* f, va_list args, Zero_Sign zero_sign) {
  const char* const format_start = f;
  Arguments a(args);
  Conversion k;
  for (;;) {
    Read_Conversion(f, a, k);
    out.Put(k.text, k.text_n);
    Layout s = k.layout;
    switch (k.art) {
      case Conversion::Art::Ende: return true;
      case Conversion::Art::Prozent: out.Put("%", 1); continue;
      case Conversion::Art::Unbekannt: return false;
      default: break;
    }
    if (k.width_arg) {
      if (k.width_value == INT_MIN) return false;
      if (k.width_value < 0) s.minus = true;
      s.width = k.width_value < 0 ? -k.width_value : k.width_value;
    }
    if (s.width > kMax_Width) return false;
    if (k.precision_arg) s.precision = k.precision_value < 0 ? -1 : k.precision_value;
    if (s.precision > kMax_Width) return false;
    switch (k.art) {
      case Conversion::Art::Ganz: {
        const bool negative = k.i < 0;
        const unsigned long long m = negative ? 0ULL - static_cast<unsigned long long>(k.i)
                                              : static_cast<unsigned long long>(k.i);
        Emit_Integer(out, s, negative, m, 10, false, true);
        break;
      }
      case Conversion::Art::Vorzeichenlos: {
        const int base = k.c == 'u' ? 10 : k.c == 'o' ? 8 : 16;
        Emit_Integer(out, s, false, k.u, base, k.c == 'X', false);
        break;
      }
      case Conversion::Art::Gleitkomma:
        if (s.precision > kMax_Float_Precision) return false;
        if (!Printable_Number(k.d, zero_sign == Zero_Sign::Unsigned && (k.c == 'f' || k.c == 'F'))) {
          // Never "nan" or "inf", nor a row of digits in a text people
          // read: the word that says so, noted for the program and the
          // tests (host/numformat.h).
          Note_Not_Printable(k.d, format_start);
          const std::string word = Not_Printable_Field(0);
          Emit(out, s, nullptr, 0, 0, word.data(), word.size(), false);
          break;
        }
        if (!Emit_Float(out, s, k.c, k.d, zero_sign)) return false;
        break;
      case Conversion::Art::Zeichen: {
        if (s.zero) return false;
        const char ch = static_cast<char>(static_cast<unsigned char>(k.i));
        Emit(out, s, nullptr, 0, 0, &ch, 1, false);
        break;
      }
      case Conversion::Art::Text: {
        if (s.zero || k.s == nullptr) return false;
        const std::size_t n = s.precision < 0 ? std::strlen(k.s) : strnlen(k.s, std::size_t(s.precision));
        Emit(out, s, nullptr, 0, 0, k.s, n, false);
        break;
      }
      default:
        return false;
    }
  }
}

// The raw form of Set_Raw_Value_Stream into out; answers false (output then
// incomplete) for anything left to vsnprintf.
bool Encode_Raw(Sink& out, const char* f, va_list args, Zero_Sign zero_sign) {
  Arguments a(args);
  const auto put_bits = [&out](auto v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    out.Put(b, sizeof v);
  };
  out.Put("", 1);
  out.Put(f, std::strlen(f) + 1);
  out.Put(zero_sign == Zero_Sign::As_C ? "C" : zero_sign == Zero_Sign::Unsigned ? "T" : "K", 1);
  Conversion k;
  for (;;) {
    Read_Conversion(f, a, k);
    if (k.art == Conversion::Art::Ende) return true;
    if (k.art == Conversion::Art::Prozent) continue;
    if (k.width_arg) put_bits(k.width_value);
    if (k.precision_arg) put_bits(k.precision_value);
    switch (k.art) {
      case Conversion::Art::Ganz: put_bits(k.i); break;
      case Conversion::Art::Vorzeichenlos: put_bits(k.u); break;
      case Conversion::Art::Gleitkomma: put_bits(k.d); break;
      case Conversion::Art::Zeichen: put_bits(static_cast<int>(k.i)); break;
      case Conversion::Art::Text:
        if (k.s == nullptr) return false;
        out.Put(k.s, std::strlen(k.s) + 1);
        break;
      default:
        return false;
    }
  }
}

// Process state: the one stream a fingerprint writes through at a time (null: none).
FILE* g_raw_stream = nullptr;

// Print_Raw's answer for a format whose text is written instead.
constexpr int kText_Instead = -2;

// The raw form into file; answers the bytes written, -1 on an error of the
// stream, or kText_Instead. The stream is a fingerprint's own, used by one
// thread: it is written without taking its lock.
int Print_Raw(FILE* file, const char* format, va_list args, Zero_Sign zero_sign) {
  char buffer[512];
  va_list again;
  va_copy(again, args);
  Sink out{buffer, buffer + sizeof buffer - 1};
  int n = kText_Instead;
  if (Encode_Raw(out, format, args, zero_sign) && out.total <= std::size_t(INT_MAX)) {
    n = int(out.total);
    if (out.total < sizeof buffer) {
      if (fwrite_unlocked(buffer, 1, out.total, file) != out.total) n = -1;
    } else {
      std::string bytes(out.total + 1, '\0');
      Sink all{bytes.data(), bytes.data() + out.total};
      Encode_Raw(all, format, again, zero_sign);
      if (std::fwrite(bytes.data(), 1, out.total, file) != out.total) n = -1;
    }
  }
  va_end(again);
  return n;
}

// The formatting of this file into buffer (contract of vsnprintf), or -1
// where it hands over.
int Format_Own(char* buffer, std::size_t size, const char* format, va_list args, Zero_Sign zero_sign) {
  Sink out{buffer, size > 0 ? buffer + size - 1 : buffer};
  if (format == nullptr || !Format_Fast(out, format, args, zero_sign) || out.total > std::size_t(INT_MAX))
    return -1;
  if (size > 0) *out.p = '\0';
  return int(out.total);
}

int Format_V(char* buffer, std::size_t size, const char* format, va_list args, Zero_Sign zero_sign) {
  va_list again;
  va_copy(again, args);
  int n = Format_Own(buffer, size, format, args, zero_sign);
  if (n < 0) n = std::vsnprintf(buffer, size, format, again);
  va_end(again);
  return n;
}

int Print_V(FILE* file, const char* format, va_list args, Zero_Sign zero_sign) {
  if (file != nullptr && file == g_raw_stream && format != nullptr) {
    va_list raw;
    va_copy(raw, args);
    const int written = Print_Raw(file, format, raw, zero_sign);
    va_end(raw);
    if (written != kText_Instead) return written;
  }
  char buffer[512];
  va_list again;
  va_copy(again, args);
  int n = Format_V(buffer, sizeof buffer, format, args, zero_sign);
  if (n < 0) {
    n = std::vfprintf(file, format, again);
  } else if (std::size_t(n) < sizeof buffer) {
    if (std::fwrite(buffer, 1, std::size_t(n), file) != std::size_t(n)) n = -1;
  } else {
    std::string text(std::size_t(n) + 1, '\0');
    Format_V(text.data(), text.size(), format, again, zero_sign);
    if (std::fwrite(text.data(), 1, std::size_t(n), file) != std::size_t(n)) n = -1;
  }
  va_end(again);
  return n;
}

}  // namespace

FILE* Set_Raw_Value_Stream(FILE* file) {
  FILE* before = g_raw_stream;
  g_raw_stream = file;
  return before;
}

int Format_C_V(char* buffer, std::size_t size, const char* format, va_list args) {
  return Format_V(buffer, size, format, args, Zero_Sign::As_C);
}

int Format_C_Own_V(char* buffer, std::size_t size, const char* format, va_list args) {
  return Format_Own(buffer, size, format, args, Zero_Sign::As_C);
}

int Format_C(char* buffer, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Format_C_V(buffer, size, format, args);
  va_end(args);
  return n;
}

int Print_C_V(FILE* file, const char* format, va_list args) {
  return Print_V(file, format, args, Zero_Sign::As_C);
}

int Print_C(FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Print_C_V(file, format, args);
  va_end(args);
  return n;
}

int Format_Kept_V(char* buffer, std::size_t size, const char* format, va_list args) {
  return Format_V(buffer, size, format, args, Zero_Sign::As_C_Kept);
}

int Format_Kept(char* buffer, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Format_Kept_V(buffer, size, format, args);
  va_end(args);
  return n;
}

int Print_Kept_V(FILE* file, const char* format, va_list args) {
  return Print_V(file, format, args, Zero_Sign::As_C_Kept);
}

int Print_Kept(FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Print_Kept_V(file, format, args);
  va_end(args);
  return n;
}

double Value_As_Written(double v, int decimals) {
  if (!std::isfinite(v)) return v;
  char buffer[400];
  const int n = Format_C(buffer, sizeof buffer, "%.*f", decimals, v);
  if (n < 0 || std::size_t(n) >= sizeof buffer) return v;
  return std::strtod(buffer, nullptr);
}

bool Near_Decimals(double v, int decimals) {
  if (!std::isfinite(v)) return false;
  return std::fabs(v - Value_As_Written(v, decimals)) <= 1e-12 * std::fabs(v);
}

int Format_Near_Decimals(char* buffer, std::size_t size, double v, int decimals) {
  if (Near_Decimals(v, decimals)) return Format_C(buffer, size, "%.*f", decimals, v);
  char text[40];
  Format_C(text, sizeof text, "%.15g", v);
  if (std::strtod(text, nullptr) != v) Format_C(text, sizeof text, "%.17g", v);
  return Format_C(buffer, size, "%s", text);
}

int Format_Text_V(char* buffer, std::size_t size, const char* format, va_list args) {
  return Format_V(buffer, size, format, args, Zero_Sign::Unsigned);
}

int Format_Text(char* buffer, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Format_Text_V(buffer, size, format, args);
  va_end(args);
  return n;
}

int Print_Text_V(FILE* file, const char* format, va_list args) {
  return Print_V(file, format, args, Zero_Sign::Unsigned);
}

int Print_Text(FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Print_Text_V(file, format, args);
  va_end(args);
  return n;
}

}  // namespace kuvo
