#include "host/numformat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The numbers that were not printed.
struct Not_Printable_Record {
  long count = 0;
  std::string first, last;
};
// Process state: every writer of the process notes into it, and the program
// reads it after writing a document or a file.
Not_Printable_Record g_not_printable;

}  // namespace

bool Printable_Number(double value, bool fixed) {
  if (!std::isfinite(value)) return false;
  return !fixed || std::fabs(value) < kPrintable_Limit;
}

void Note_Not_Printable(double value, const char* where) {
  char text[64];
  if (std::isnan(value))
    std::snprintf(text, sizeof text, "%s", "nan");
  else if (std::isinf(value))
    std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf");
  else
    std::snprintf(text, sizeof text, "%.6g", value);
  g_not_printable.last = std::string(text) + " in \"" + (where != nullptr ? where : "") + "\"";
  if (g_not_printable.count++ == 0) g_not_printable.first = g_not_printable.last;
}

long Not_Printable_Count() { return g_not_printable.count; }

std::string First_Not_Printable() { return g_not_printable.first; }

std::string Last_Not_Printable() { return g_not_printable.last; }

void Reset_Not_Printable() { g_not_printable = Not_Printable_Record{}; }

std::string Not_Printable_Field(int width) {
  const std::string word = kNot_Printable_Text;
  // The word counts 8 characters on the page (its umlaut is one).
  if (width <= 0 || width >= 8) return word;
  return std::string(std::size_t(width), '*');
}

namespace {

// Decimal digits of |value| with 15 significant digits: value = 0.D * 10^(exp10).
struct Decimal {
  std::string digits;  // 15 digits, the first non-zero (or all '0' for 0)
  int exp10 = 0;       // position of the decimal point after `exp10` digits
};

Decimal To_Decimal(double value) {
  Decimal d;
  if (value == 0.0) {
    d.digits = std::string(15, '0');
    d.exp10 = 1;
    return d;
  }
  // The text of printf's "%.14e" (exact binary value rounded to 14 decimals,
  // ties to even): "d.dddddddddddddde+XX", the exponent of two or three digits.
  char buf[64];
  *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
  d.digits.push_back(buf[0]);
  for (int i = 2; i < 16; ++i) d.digits.push_back(buf[i]);
  d.exp10 = std::atoi(buf + 17) + 1;
  return d;
}

}  // namespace

std::string Format_Fixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 15);
  if (!std::isfinite(value)) return "*";
  const Decimal d = To_Decimal(value);
  // Digits of the integer part and the decimals, before rounding: the number
  // is digits[0 .. exp10) "." digits[exp10 ..), with zeros filled in.
  const int kept = d.exp10 + decimals;  // digits kept, counted from digits[0]
  std::string kept_digits;              // exactly max(kept, 0) digits
  bool round_up = false;
  if (kept < 0) {
    kept_digits.clear();
  } else {
    for (int i = 0; i < kept; ++i) {
      kept_digits.push_back(i < int(d.digits.size()) ? d.digits[i] : '0');
    }
    round_up = kept < int(d.digits.size()) && d.digits[kept] >= '5';
  }
  // Digits of the whole number scaled by 10^decimals.
  std::string scaled = kept_digits;
  if (round_up) {
    int i = int(scaled.size()) - 1;
    while (i >= 0 && scaled[i] == '9') scaled[i--] = '0';
    if (i >= 0) {
      ++scaled[i];
    } else {
      scaled.insert(scaled.begin(), '1');
    }
  }
  // Leading zeros so that there is at least one digit before the point.
  while (int(scaled.size()) < decimals + 1) scaled.insert(scaled.begin(), '0');
  const std::size_t int_len = scaled.size() - decimals;
  std::string int_part = scaled.substr(0, int_len);
  const std::size_t nz = int_part.find_first_not_of('0');
  int_part = nz == std::string::npos ? "0" : int_part.substr(nz);
  const std::string frac = scaled.substr(int_len);
  const bool zero = scaled.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (value < 0 && !zero) out = "-";
  out += int_part;
  if (decimals > 0) out += "." + frac;
  return out;
}

namespace {

// "1.23E7": mantissa with `decimals` decimals, exponent without "+" and
// without leading zeros.
std::string Format_Exponent(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", decimals, value);
  std::string s = buf;
  const std::size_t e = s.find('E');
  const int ex = std::atoi(s.c_str() + e + 1);
  return s.substr(0, e) + "E" + std::to_string(ex);
}

std::string Fit(double value, int style, int width, int decimals) {
  if (!Printable_Number(value)) {
    Note_Not_Printable(value, "Tabellenzelle");
    return Not_Printable_Field(width);
  }
  if (style & 0x10) decimals = 0;
  decimals = std::clamp(decimals, 0, 15);
  for (int d = decimals; d >= 0; --d) {
    std::string s = Format_Fixed(value, d);
    if (int(s.size()) <= width) return s;
  }
  for (int d = 14; d >= 0; --d) {
    std::string s = Format_Exponent(value, d);
    if (int(s.size()) <= width) return s;
  }
  return std::string(width, '*');
}

}  // namespace

std::string formatNumber_(double value, int style, int width, int mode,
                          int decimals) {
  width = std::max(width, 1);
  std::string s = Fit(value, style, width, decimals);
  // Characters, not bytes: the word in place of a number has an umlaut.
  std::size_t shown = 0;
  for (unsigned char c : s) shown += (c & 0xC0) != 0x80;
  const std::string pad(shown < std::size_t(width) ? std::size_t(width) - shown : 0, ' ');
  switch (mode) {
    case 1:
      return s + pad;
    case 2:
      return s;
    default:
      return pad + s;
  }
}

bool Parse_Plain_Number(const std::string& text, double* value) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  if (e - b == 0 || static_cast<std::size_t>(e - b) > kNumber_Text_Max) return false;
  std::string t = text.substr(b, e - b);
  std::replace(t.begin(), t.end(), ',', '.');
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  int digits = 0, points = 0;
  for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
    if (t[i] >= '0' && t[i] <= '9') ++digits;
    else if (t[i] == '.' && points == 0) ++points;
    else return false;
  }
  if (digits == 0) return false;
  if (i < t.size()) {  // exponent
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int exp_digits = 0;
    for (; i < t.size(); ++i, ++exp_digits)
      if (t[i] < '0' || t[i] > '9') return false;
    if (exp_digits == 0 || exp_digits > 3) return false;
  }
  const double v = std::strtod(t.c_str(), nullptr);
  if (!std::isfinite(v)) return false;
  if (value != nullptr) *value = v == 0.0 ? 0.0 : v;
  return true;
}

std::string Field_Number_Text(const char* format, double value) {
  if (format == nullptr || *format == '\0') format = "%g";
  // The conversion of the format: 'f' or 'F' writes every integer digit.
  const char* c = std::strchr(format, '%');
  if (c != nullptr) c = std::strpbrk(c + 1, "fFeEgGaA");
  const bool fixed = c != nullptr && (*c == 'f' || *c == 'F');
  if (!Printable_Number(value, fixed)) {
    Note_Not_Printable(value, format);
    return kNot_Printable_Text;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  std::string text = buf;
  const std::size_t minus = text.find_first_not_of(' ');
  if (minus == std::string::npos || text[minus] != '-') return text;
  // The mantissa after the minus: digits and the decimal point, up to an
  // exponent or the end; all its digits '0' is a zero whatever follows.
  bool digit = false;
  std::size_t i = minus + 1;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
    if (text[i] >= '1' && text[i] <= '9') return text;
    if (text[i] == '0') digit = true;
  }
  if (!digit) return text;
  text.erase(minus, 1);
  // Keep the field's width: padded at the front stays padded at the front.
  if (minus > 0) text.insert(0, 1, ' ');
  else if (!text.empty() && text.back() == ' ') text.push_back(' ');
  return text;
}
