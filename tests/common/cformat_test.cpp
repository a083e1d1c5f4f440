#include "common/cformat.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/numformat.h"

namespace kuvo {
namespace {

#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

using Formatter = int (*)(char*, std::size_t, const char*, va_list);

std::string Call(Formatter formatter, const char* format, va_list args) {
  char buffer[1024];
  const int n = formatter(buffer, sizeof buffer, format, args);
  if (n < 0) return "<handed over>";
  EXPECT_LT(n, int(sizeof buffer));
  EXPECT_EQ(std::strlen(buffer), std::size_t(n));
  return std::string(buffer, std::size_t(n));
}

int C_Library(char* buffer, std::size_t size, const char* format, va_list args) {
  return std::vsnprintf(buffer, size, format, args);
}

// The text of this file's formatting; "<handed over>" where it would call vsnprintf.
std::string Own(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Call(Format_C_Own_V, format, args);
  va_end(args);
  return text;
}

std::string Libc(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Call(C_Library, format, args);
  va_end(args);
  return text;
}

std::string Public(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Call(Format_C_V, format, args);
  va_end(args);
  return text;
}

// True for a format whose conversion is 'f' or 'F'.
bool Fixed_Conversion(const char* format) {
  const char* c = std::strpbrk(format, "fFeEgG");
  return c != nullptr && (*c == 'f' || *c == 'F');
}

// Roundings worked by hand from the binary values:
//   0.5, 1.5, 2.5, 0.125 are exact in binary: ties, to the even digit
//   (0, 2, 2, 0.12); 3.5 -> 4.
//   2.675 is 2.67499999999999982236431605997495353221893310546875 -> 2.67.
//   1.005 is 1.00499999999999989341858963598497211933135986328125 -> 1.00.
//   0.15 is 0.1499999999999999944488848768742172978818416595458984375 -> 0.1.
//   0.35 is 0.34999999999999997779553950749686919152736663818359375 -> 0.3.
//   1e-7 with %f (6 decimals): 0.000000; with %e: 1.000000e-07.
//   1e300 with %e: 1.000000e+300 (three exponent digits).
//   %g switches to e-notation below 1e-4 and at 10^precision: 0.0001 -> 0.0001,
//   0.00001 -> 1e-05; %.15g: 1e14 -> 100000000000000, 1e15 -> 1e+15;
//   %.16g: 1e15 -> 1000000000000000, 1e16 -> 1e+16.
//   -0.0 keeps its sign: -0.000000.
TEST(FormatC, HandValues) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"%.0f", 0.5, "0"},          {"%.0f", 1.5, "2"},
      {"%.0f", 2.5, "2"},          {"%.0f", 3.5, "4"},
      {"%.0f", -2.5, "-2"},        {"%.2f", 0.125, "0.12"},
      {"%.2f", 0.375, "0.38"},     {"%.2f", 2.675, "2.67"},
      {"%.2f", 1.005, "1.00"},     {"%.1f", 0.15, "0.1"},
      {"%.1f", 0.35, "0.3"},       {"%f", 1e-7, "0.000000"},
      {"%e", 1e-7, "1.000000e-07"}, {"%e", 1e300, "1.000000e+300"},
      {"%E", -1e-300, "-1.000000E-300"}, {"%g", 0.0001, "0.0001"},
      {"%g", 0.00001, "1e-05"},    {"%.15g", 1e14, "100000000000000"},
      {"%.15g", 1e15, "1e+15"},    {"%.16g", 1e15, "1000000000000000"},
      {"%.16g", 1e16, "1e+16"},    {"%f", -0.0, "-0.000000"},
      {"%8.3f", -1.5, "  -1.500"}, {"%-8.3f|", 1.5, "1.500   |"},
      {"%08.3f", -1.5, "-001.500"}, {"%+.1f", 2.0, "+2.0"},
      {"% .1f", 2.0, " 2.0"},      {"%2.3f", 123.25, "123.250"},
      {"%lf", 0.1, "0.100000"},    {"%g", 100000.0, "100000"},
      {"%g", 1000000.0, "1e+06"},  {"%G", 1e-10, "1E-10"},
      {"%.0e", 2.5, "2e+00"},      {"%.0g", 0.5, "0.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Own(c.format, c.value), c.text) << c.format << " " << c.value;
    EXPECT_EQ(Libc(c.format, c.value), c.text) << c.format << " " << c.value;
  }
}

// Integers, characters and texts; widths larger and smaller than the text.
TEST(FormatC, IntegersAndTexts) {
  EXPECT_EQ(Own("%d %i", 42, -42), "42 -42");
  EXPECT_EQ(Own("%5d|%-5d|%05d|%+d|% d", 42, 42, -42, 42, 42), "   42|42   |-0042|+42| 42");
  EXPECT_EQ(Own("%1d", 12345), "12345");
  EXPECT_EQ(Own("%.3d|%.0d|%5.0d|%05.3d", 7, 0, 0, 7), "007||     |  007");
  EXPECT_EQ(Own("%d", std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(Own("%ld", std::numeric_limits<long>::min()), "-9223372036854775808");
  EXPECT_EQ(Own("%lld|%lu|%zu", -5LL, 5UL, std::size_t(6)), "-5|5|6");
  EXPECT_EQ(Own("%u|%x|%X|%o|%08x", 4294967295u, 255u, 255u, 8u, 0xabcu), "4294967295|ff|FF|10|00000abc");
  EXPECT_EQ(Own("%c%c|%3c|%-3c|", 'a', 'b', 'c', 'd'), "ab|  c|d  |");
  EXPECT_EQ(Own("%s|%6s|%-6s|%.2s|%2s", "abc", "abc", "abc", "abc", "abcd"), "abc|   abc|abc   |ab|abcd");
  EXPECT_EQ(Own("%*d|%-*d|%*d|%.*f|%.*f", 4, 1, 3, 2, -3, 5, 2, 1.0, -1, 1.0), "   1|2  |5  |1.00|1.000000");
  EXPECT_EQ(Own("100%% %s", "x"), "100% x");
  EXPECT_EQ(Own("no conversion"), "no conversion");
}

// What is handed to vsnprintf still gives the C library's text. A value
// that is not finite is no longer handed over: it is written here, as the
// word "ungültig" (see NotANumberIsNeverWritten).
TEST(FormatC, HandedOverFormats) {
  EXPECT_EQ(Own("%#x", 255u), "<handed over>");
  EXPECT_EQ(Own("%Lf", 1.0L), "<handed over>");
  EXPECT_EQ(Own("%hd", 1), "<handed over>");
  EXPECT_EQ(Own("%p", nullptr), "<handed over>");
  EXPECT_EQ(Own("%s", static_cast<const char*>(nullptr)), "<handed over>");
  EXPECT_EQ(Own("%2$d %1$d", 1, 2), "<handed over>");
  EXPECT_EQ(Own("%.100f", 1.0), "<handed over>");
  EXPECT_EQ(Public("%#x|%#o|%#.0f|%#g", 255u, 8u, 2.0, 1.5), "0xff|010|2.|1.50000");
  EXPECT_EQ(Public("%Lf", 1.25L), "1.250000");
  EXPECT_EQ(Public("%2$d %1$d", 1, 2), "2 1");
  EXPECT_EQ(Public("%.100f", 0.5), Libc("%.100f", 0.5));
  EXPECT_EQ(Public("%s|%05s|%05c", "x", "ab", 'c'), Libc("%s|%05s|%05c", "x", "ab", 'c'));
}

// Snprintf contract: the length of the whole text, cut to the buffer with its zero.
TEST(FormatC, CutToTheBuffer) {
  char buffer[8];
  std::memset(buffer, 'z', sizeof buffer);
  EXPECT_EQ(Format_C(buffer, 5, "%d|%s", 12345, "abc"), 9);
  EXPECT_STREQ(buffer, "1234");
  EXPECT_EQ(buffer[5], 'z');
  EXPECT_EQ(Format_C(buffer, 0, "%f", 1.0), 8);
  EXPECT_EQ(buffer[0], '1');
  EXPECT_EQ(Format_C(buffer, 1, "%f", 1.0), 8);
  EXPECT_EQ(buffer[0], '\0');
}

// A table of formats times values against vsnprintf.
TEST(FormatC, TableAgainstTheCLibrary) {
  const char* formats[] = {
      "%f",     "%.0f",   "%.1f",   "%.2f",    "%.3f",  "%.4f",   "%.6f",  "%.10f", "%.17f",
      "%12.4f", "%-12.4f|", "%012.4f", "%+f",  "% f",   "%3.1f",  "%lf",   "%e",    "%.0e",
      "%.3e",   "%.16e",  "%15.4e", "%-15.4e|", "%015.4e", "%E", "%g",    "%.0g",  "%.1g",
      "%.3g",   "%.10g",  "%.15g",  "%.17g",  "%12g",  "%-12g|", "%012g", "%G",    "%+g",
      "% .4g",  "%F",
  };
  const double values[] = {
      0.0,     -0.0,    0.5,     1.5,    2.5,      -0.5,    -1.5,      0.125,   0.375,
      1e-7,    -1e-7,   1e300,   -1e300, 1e-300,   1e-5,    1e-4,      9.9999e-5, 0.00099999,
      1e15,    1e16,    9.9999999999999e14, 123456789.0, 0.1, 0.2,   0.3,    2.675,
      1.005,   3.14159265358979, -2.71828182845905, 999.9995, 999.9994999, 9.5, 99.5,
      4503599627370496.5, 9007199254740993.0, 1.7976931348623157e308,
      4.9406564584124654e-324, 2.2250738585072014e-308, 12345.678901234567,
  };
  for (const char* f : formats) {
    for (const double v : values) {
      // A fixed-point value of 1e15 and more is written with its own
      // digits (NotANumberIsNeverWritten), not the C library's row.
      if (Fixed_Conversion(f) && !Printable_Number(v)) continue;
      EXPECT_EQ(Own(f, v), Libc(f, v)) << f << " " << v;
    }
  }
}

// Seeded random sweep: values of every size and precision against vsnprintf.
TEST(FormatC, RandomSweepAgainstTheCLibrary) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_int_distribution<int> precision(0, 20);
  std::uniform_int_distribution<int> width(0, 30);
  std::uniform_int_distribution<std::uint64_t> bits;
  const char conversions[] = {'f', 'e', 'g', 'E', 'G'};
  const char* flags[] = {"", "-", "+", " ", "0", "-+", "+0", " 0"};
  for (int i = 0; i < 200000; ++i) {
    double v;
    if (i % 4 == 0) {
      // Any finite double of all.
      const std::uint64_t b = bits(random);
      std::memcpy(&v, &b, sizeof v);
      if (!std::isfinite(v)) continue;
    } else if (i % 4 == 1) {
      // Values at a decimal tie of a few digits: k / 2^m.
      v = double(std::int64_t(bits(random) % 2000001) - 1000000) / double(1 << (i % 11));
    } else {
      v = mantissa(random) * std::pow(10.0, exponent(random));
    }
    const std::string f = std::string("%") + flags[i % 8] + std::to_string(width(random)) + "." +
                          std::to_string(precision(random)) + conversions[i % 5];
    if (Fixed_Conversion(f.c_str()) && !Printable_Number(v)) continue;  // as above
    ASSERT_EQ(Own(f.c_str(), v), Libc(f.c_str(), v)) << f << " " << v;
  }
  std::uniform_int_distribution<long long> integer(std::numeric_limits<long long>::min(),
                                                   std::numeric_limits<long long>::max());
  for (int i = 0; i < 20000; ++i) {
    const long long v = integer(random) >> (i % 64);
    const std::string f = std::string("%") + flags[i % 8] + std::to_string(width(random)) +
                          (i % 3 == 0 ? "." + std::to_string(precision(random)) : "") + "lld";
    ASSERT_EQ(Own(f.c_str(), v), Libc(f.c_str(), v)) << f << " " << v;
    ASSERT_EQ(Own("%d|%u|%x", int(v), unsigned(v), unsigned(v)),
              Libc("%d|%u|%x", int(v), unsigned(v), unsigned(v)));
  }
}

// "%f" with 0 to 17 decimals (figured in integers from the binary value)
// against vsnprintf: ties k / 2^m, values with 5 in the first dropped decimal,
// the ends of the range 2^64 and the smallest numbers.
TEST(FormatC, FixedSweepAgainstTheCLibrary) {
  std::mt19937_64 random(4711);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> precision(0, 18);
  std::uniform_int_distribution<int> scale(-40, 20);
  const double special[] = {18446744073709551615.0, 18446744073709549568.0, 9223372036854775808.0,
                            std::ldexp(1.0, -126), std::ldexp(1.0, -127), std::ldexp(1.0, -128),
                            std::ldexp(3.0, -129), 4.9406564584124654e-324, 0.05, 0.005, 0.0005,
                            999999.5, 0.9999995, 1e17, 1.25e-17, 5e-18};
  for (const double v : special) {
    if (!Printable_Number(v)) continue;  // as in TableAgainstTheCLibrary
    for (int p = 0; p <= 18; ++p) {
      const std::string f = "%." + std::to_string(p) + "f";
      EXPECT_EQ(Own(f.c_str(), v), Libc(f.c_str(), v)) << f << " " << v;
      EXPECT_EQ(Own(f.c_str(), -v), Libc(f.c_str(), -v)) << f << " " << -v;
    }
  }
  for (int i = 0; i < 300000; ++i) {
    double v;
    const int p = precision(random);
    if (i % 3 == 0) {
      v = double(std::int64_t(bits(random) % 20000001) - 10000000) / double(1ULL << (i % 40));
    } else if (i % 3 == 1) {
      // n + 0.5 in the last kept decimal, as close as a double can come.
      v = (double(bits(random) % 1000000) + 0.5) / std::pow(10.0, p);
    } else {
      const std::uint64_t b = bits(random);
      std::memcpy(&v, &b, sizeof v);
      if (!std::isfinite(v)) continue;
      int exponent = 0;
      v = std::ldexp(std::frexp(v, &exponent), scale(random) * 2);
    }
    const std::string f = "%." + std::to_string(p) + "f";
    if (!Printable_Number(v)) continue;  // as in TableAgainstTheCLibrary
    ASSERT_EQ(Own(f.c_str(), v), Libc(f.c_str(), v)) << f << " " << v;
  }
}

// The file writer: the same bytes as fprintf, one text longer than the stack buffer.
TEST(FormatC, PrintToAFile) {
  std::FILE* a = std::tmpfile();
  std::FILE* b = std::tmpfile();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const std::string long_text(3000, 'x');
  EXPECT_EQ(Print_C(a, " 1 %f %f %f %f\n", 1.5, -2.25, 1e-7, 1e6), 46);
  EXPECT_EQ(std::fprintf(b, " 1 %f %f %f %f\n", 1.5, -2.25, 1e-7, 1e6), 46);
  EXPECT_EQ(Print_C(a, "%s%d\n", long_text.c_str(), 7), 3002);
  std::fprintf(b, "%s%d\n", long_text.c_str(), 7);
  EXPECT_EQ(Print_C(a, "%f|%#x\n", std::numeric_limits<double>::infinity(), 1u), 8);
  std::fprintf(b, "%f|%#x\n", std::numeric_limits<double>::infinity(), 1u);
  auto content = [](std::FILE* f) {
    std::string s(std::size_t(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    return s;
  };
  const std::string ta = content(a);
  EXPECT_EQ(ta, content(b));
  EXPECT_EQ(ta.substr(0, 46), " 1 1.500000 -2.250000 0.000000 1000000.000000\n");
  std::fclose(a);
  std::fclose(b);
}

// A fingerprint's stream takes the format and the bits of the values: equal
// values give equal bytes, any change of a value gives other bytes, also one
// the text does not show (1e-9 at %f is "0.000000" like 0.0; -0.0 is
// "-0.000000" like -1e-9). A format handed over is written as text. Other
// streams keep the C library's text meanwhile.
std::string Raw(const char* format, ...) {
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* f = open_memstream(&text, &length);
  EXPECT_NE(f, nullptr);
  std::FILE* const before = Set_Raw_Value_Stream(f);
  va_list args;
  va_start(args, format);
  Print_C_V(f, format, args);
  va_end(args);
  Set_Raw_Value_Stream(before);
  std::fclose(f);
  std::string out(text, length);
  std::free(text);
  return out;
}

TEST(FormatC, RawValueStream) {
  // Equal format and values: equal bytes.
  EXPECT_EQ(Raw(" %d %f %s\n", 3, 1.5, "Wand"), Raw(" %d %f %s\n", 3, 1.5, "Wand"));
  // Each change, also one below the printed precision, gives other bytes.
  const std::string base = Raw(" %d %f %s %.2f\n", 3, 0.0, "Wand", 2.0);
  const std::vector<std::string> changed = {
      Raw(" %d %f %s %.2f\n", 4, 0.0, "Wand", 2.0),     // an integer
      Raw(" %d %f %s %.2f\n", 3, 1e-9, "Wand", 2.0),    // "0.000000" both
      Raw(" %d %f %s %.2f\n", 3, -0.0, "Wand", 2.0),    // the sign of zero
      Raw(" %d %f %s %.2f\n", 3, 0.0, "Wand2", 2.0),    // a text
      Raw(" %d %f %s %.2f\n", 3, 0.0, "Wand", 2.0001),  // "2.00" both
      Raw(" %d %f %s %.3f\n", 3, 0.0, "Wand", 2.0),     // the format
      Raw("  %d %f %s %.2f\n", 3, 0.0, "Wand", 2.0),    // a blank of the format
  };
  for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(base, changed[i]) << "case " << i;
  // A text of its own would be " 3 0.000000 Wand 2.00\n"; the stream holds
  // a zero byte, the format with its zero, the form of zeros and the bits.
  ASSERT_FALSE(base.empty());
  EXPECT_EQ(base[0], '\0');
  EXPECT_EQ(base.substr(1, std::strlen(" %d %f %s %.2f\n") + 1), std::string(" %d %f %s %.2f\n") + '\0');
  // A conversion handed to the C library is written as text.
  EXPECT_EQ(Raw("%#x|", 255u), "0xff|");
  // A long text goes whole.
  const std::string long_text(3000, 'x');
  EXPECT_NE(Raw("%s", long_text.c_str()), Raw("%s", (long_text + "y").c_str()));
  EXPECT_EQ(Raw("%s", long_text.c_str()).size(), 1 + 3 + 1 + 3001u);
  // Another stream meanwhile keeps its text.
  std::FILE* other = std::tmpfile();
  ASSERT_NE(other, nullptr);
  std::FILE* const raw = std::tmpfile();
  ASSERT_NE(raw, nullptr);
  std::FILE* const before = Set_Raw_Value_Stream(raw);
  EXPECT_EQ(Print_C(other, "%f", 1.5), 8);
  Set_Raw_Value_Stream(before);
  std::rewind(other);
  char buf[16] = {};
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, other), 8u);
  EXPECT_STREQ(buf, "1.500000");
  std::fclose(other);
  std::fclose(raw);
}

// The texts people read: a value that rounds to zero at the printed precision
// has no minus sign. Worked by hand:
//   -0.004 at %.2f: |v| * 100 = 0.4 < 0.5 -> digits "0.00", all zeros -> "0.00".
//   -0.005 at %.2f: the double nearest -0.005 is
//     -0.005000000000000000104083408558608425664715468883514404296875, just
//     beyond the tie -> rounds away to 0.01 -> "-0.01" (keeps its sign).
//   -0.0049999 at %.2f: "0.00"; -0.0051 -> "-0.01".
//   -0.0 at %.2f: "0.00"; -1e-9 at %f (6 decimals): 1e-9 * 1e6 = 0.001 -> "0.000000".
//   -4e-7 at %f: 0.4 of the last place -> "0.000000"; -6e-7: 0.6 -> "-0.000001".
//   -0.4 at %.0f: "0"; -0.5 at %.0f is an exact tie -> even 0 -> "0";
//   -0.6 at %.0f -> "-1".
//   Widths pad the unsigned text: %8.2f of -0.001 -> "    0.00", %08.2f -> "00000.00",
//   %-8.2f| -> "0.00    |".
//   '+' and blank give what they give for +0.0: %+.2f of -0.001 -> "+0.00",
//   % .2f -> " 0.00"; a value that keeps its sign: %+.2f of -0.02 -> "-0.02".
//   %e / %g round to zero only at zero itself: %e of -0.0 -> "0.000000e+00",
//   %g of -0.0 -> "0", %E of -0.0 -> "0.000000E+00", %.2e of -1e-9 keeps
//   "-1.00e-09", %g of -1e-9 keeps "-1e-09".
//   Integers are not touched: %d of 0 -> "0", of -1 -> "-1".
std::string Text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Call(Format_Text_V, format, args);
  va_end(args);
  return text;
}

TEST(FormatText, ZeroHasNoSign) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"%.2f", -0.004, "0.00"},           {"%.2f", -0.005, "-0.01"},
      {"%.2f", -0.0049999, "0.00"},       {"%.2f", -0.0051, "-0.01"},
      {"%.2f", -0.0, "0.00"},             {"%f", -1e-9, "0.000000"},
      {"%f", -4e-7, "0.000000"},          {"%f", -6e-7, "-0.000001"},
      {"%.0f", -0.4, "0"},                {"%.0f", -0.5, "0"},
      {"%.0f", -0.6, "-1"},               {"%8.2f", -0.001, "    0.00"},
      {"%08.2f", -0.001, "00000.00"},     {"%-8.2f|", -0.001, "0.00    |"},
      {"%+.2f", -0.001, "+0.00"},         {"% .2f", -0.001, " 0.00"},
      {"%+.2f", -0.02, "-0.02"},          {"%e", -0.0, "0.000000e+00"},
      {"%E", -0.0, "0.000000E+00"},       {"%g", -0.0, "0"},
      {"%.2e", -1e-9, "-1.00e-09"},       {"%g", -1e-9, "-1e-09"},
      {"%10.2f kN", -0.003, "      0.00 kN"}, {"%.2f", -1.25, "-1.25"},
      {"%lf", -1e-12, "0.000000"},        {"%.3F", -0.0002, "0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.format, c.value), c.text) << c.format << " " << c.value;
  EXPECT_EQ(Text("%d %d %.1f", 0, -1, -0.04), "0 -1 0.0");
  // The C library's bytes stay with Format_C (the stored files).
  EXPECT_EQ(Public("%.2f", -0.004), "-0.00");
  EXPECT_EQ(Public("%f", -1e-9), "-0.000000");
}

// The document's block writer: the same rule written to a file, also for a
// text longer than the stack buffer.
TEST(FormatText, PrintToAFile) {
  std::FILE* a = std::tmpfile();
  ASSERT_NE(a, nullptr);
  const std::string long_text(3000, 'x');
  EXPECT_EQ(Print_Text(a, " 1 %f %.2f\n", -1e-9, -0.004), 17);
  EXPECT_EQ(Print_Text(a, "%s%.1f\n", long_text.c_str(), -0.01), 3004);
  std::string s(std::size_t(std::ftell(a)), '\0');
  std::rewind(a);
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), a), s.size());
  EXPECT_EQ(s.substr(0, 17), " 1 0.000000 0.00\n");
  EXPECT_EQ(s.substr(17 + 3000), "0.0\n");
  std::fclose(a);
}

// The project file's records: a value the fixed text would lose gets the
// shortest of "%.15g" and "%.17g" that reads it back; any other keeps the
// C library's bytes. Worked by hand:
//   3.5 at %.2f is exact: "3.50"; 392.7273 at %.4f reads back: "392.7273".
//   3.004 at %.2f would be "3.00": "3.004" (15 digits give 3.00400000000000,
//   %g drops the trailing zeros). 10.004 likewise "10.004".
//   1e-6 at %.4f would be "0.0000": "1e-06"; -1e-6 "-1e-06".
//   2.5000004 at %f would be "2.500000": "2.5000004".
//   0.1 + 0.2 = 0.3000000000000000444 at %.2f: "0.30" reads 0.29999999999999998890,
//   and 15 digits give "0.3" too; 17 digits "0.30000000000000004".
//   -0.0 at %f reads back as zero: "-0.000000" as before.
//   Width and flags hold for the longer text: %8.2f of 3.004 "   3.004",
//   %-8.2f| "3.004   |", %+.2f "+3.004".
//   Integers and texts as Format_C: %d 7, %s "Wand".
std::string Kept(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Call(Format_Kept_V, format, args);
  va_end(args);
  return text;
}

TEST(FormatKept, WhatTheFixedTextWouldLoseGetsItsDigits) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"%.2f", 3.5, "3.50"},
      {"%.4f", 392.7273, "392.7273"},
      {"%.2f", 3.004, "3.004"},
      {"%.2f", 10.004, "10.004"},
      {"%.4f", 1e-6, "1e-06"},
      {"%.4f", -1e-6, "-1e-06"},
      {"%f", 2.5000004, "2.5000004"},
      {"%lf", 2.5000004, "2.5000004"},
      {"%.2f", 0.1 + 0.2, "0.30000000000000004"},
      {"%f", -0.0, "-0.000000"},
      {"%8.2f", 3.004, "   3.004"},
      {"%-8.2f|", 3.004, "3.004   |"},
      {"%+.2f", 3.004, "+3.004"},
      {"%.2f", 0.0, "0.00"},
      {"%e", 1e-7, "1.000000e-07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kept(c.format, c.value), c.text) << c.format << " " << c.value;
    // Whatever was written reads back as the value.
    EXPECT_EQ(std::strtod(Kept(c.format, c.value).c_str(), nullptr), c.value)
        << c.format << " " << c.value;
  }
  EXPECT_EQ(Kept(" %d %s %.*f", 7, "Wand", 3, 2.75), " 7 Wand 2.750");
}

// Written to a file, and into a fingerprint's stream, where the values'
// bits go in and the form differs from Print_C's (another text may follow
// from the same bits).
TEST(FormatKept, PrintToAFileAndToAFingerprint) {
  std::FILE* a = std::tmpfile();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Print_Kept(a, "    %.4f %.4f\n", 63.0, 1e-6), 18);
  std::string s(std::size_t(std::ftell(a)), '\0');
  std::rewind(a);
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), a), s.size());
  EXPECT_EQ(s, "    63.0000 1e-06\n");
  std::fclose(a);

  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* f = open_memstream(&text, &length);
  ASSERT_NE(f, nullptr);
  std::FILE* const before = Set_Raw_Value_Stream(f);
  Print_Kept(f, "%.2f", 3.004);
  std::fflush(f);
  const std::string kept(text, length);
  Set_Raw_Value_Stream(before);
  std::fclose(f);
  std::free(text);
  EXPECT_NE(kept, Raw("%.2f", 3.004));
  EXPECT_EQ(kept.size(), Raw("%.2f", 3.004).size());
}

std::string Written(Formatter formatter, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Call(formatter, format, args);
  va_end(args);
  return text;
}

// The one writer never writes "nan", "inf" or a row of digits that no cell
// holds. Before, a NaN or an infinity was handed to vsnprintf ("-nan",
// "inf" in the document: the stability graphic's «-nan», a utilisation
// "inf" of a user-defined wall), and "%.0f" of 1e300 wrote 301 digits into
// a table row, "%f" of 1e308 309 digits into the project file. Now the word
// "ungültig" stands there, padded like the number, and each is noted; the
// records write a value of 1e15 and more with its own shortest digits,
// which read back, and never "nan".
TEST(FormatText, NotANumberIsNeverWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Formatter formatter;
    const char* name;
    const char* format;
    double value;
    const char* text;
    bool noted;
  };
  const Case cases[] = {
      {Format_Text_V, "Text", "%.2f", nan, "ungültig", true},
      {Format_Text_V, "Text", "%.2f", -nan, "ungültig", true},
      {Format_Text_V, "Text", "«%.2f»", -inf, "«ungültig»", true},
      {Format_Text_V, "Text", "%12.0f|", inf, "   ungültig|", true},
      {Format_Text_V, "Text", "%-12.0f|", inf, "ungültig   |", true},
      {Format_Text_V, "Text", "%012.3f", nan, "   ungültig", true},
      {Format_Text_V, "Text", "%g", nan, "ungültig", true},
      {Format_Text_V, "Text", "%.3e", inf, "ungültig", true},
      // 1e15 and above: 16 digits before the point no cell of the
      // document holds; just below, the number is written.
      {Format_Text_V, "Text", "%.0f", 1e300, "ungültig", true},
      {Format_Text_V, "Text", "%.2f", -1e15, "ungültig", true},
      {Format_Text_V, "Text", "%.0f", 999999999999999.0, "999999999999999", false},
      {Format_Text_V, "Text", "%g", 1e300, "1e+300", false},
      {Format_Text_V, "Text", "%.3e", -1e300, "-1.000e+300", false},
      {Format_Text_V, "Text", "%.2f", 9.99988867182683e-321, "0.00", false},
      // The records: never "nan" or "inf"; a large finite value with the
      // C library's digits, which read back.
      {Format_C_V, "C", "%f", nan, "ungültig", true},
      {Format_C_V, "C", " %.4f", -inf, " ungültig", true},
      {Format_C_V, "C", "%.0f", 1e20, "1e+20", false},
      {Format_C_V, "C", "%12.2f|", -1e300, "     -1e+300|", false},
      {Format_C_V, "C", "%.2f", 999999999999999.0, "999999999999999.00", false},
      {Format_Kept_V, "Kept", "%.6f", 1e308, "1e+308", false},
      {Format_Kept_V, "Kept", "%.6f", 1.7976931348623157e308, "1.7976931348623157e+308", false},
      {Format_Kept_V, "Kept", "%.2f", inf, "ungültig", true},
      {Format_Kept_V, "Kept", "%.2f", 9.99988867182683e-321, "9.99988867182683e-321", false},
  };
  for (const Case& c : cases) {
    const long before = Not_Printable_Count();
    EXPECT_EQ(Written(c.formatter, c.format, c.value), c.text) << c.name << " " << c.format << " " << c.value;
    EXPECT_EQ(Not_Printable_Count() - before, c.noted ? 1 : 0) << c.name << " " << c.format << " " << c.value;
  }
  // The note names the value and the format.
  Format_Text(nullptr, 0, "h/d = %.2f > 5", inf);
  EXPECT_EQ(Last_Not_Printable(), "inf in \"h/d = %.2f > 5\"");
}

// The file writers too: a value that is not finite is the word in the
// file (which its reader refuses), never "nan" that a reader might take.
TEST(FormatText, NotANumberIsNeverPrintedToAFile) {
  std::FILE* a = std::tmpfile();
  ASSERT_NE(a, nullptr);
  const long before = Not_Printable_Count();
  Print_Kept(a, " %.4f", std::numeric_limits<double>::quiet_NaN());
  Print_C(a, " %f", -std::numeric_limits<double>::infinity());
  Print_Text(a, " %.2f\n", std::numeric_limits<double>::infinity());
  std::string s(std::size_t(std::ftell(a)), '\0');
  std::rewind(a);
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), a), s.size());
  EXPECT_EQ(s, " ungültig ungültig ungültig\n");
  EXPECT_EQ(Not_Printable_Count() - before, 3);
  std::fclose(a);
}

}  // namespace
}  // namespace kuvo
