// The record reader: numbers finite and in range, the first finding named
// with line and field, a missing or malformed word stops it.
#include "common/files/satzleser.h"

#include <gtest/gtest.h>

#include "common/field_range.h"

#include <cmath>
#include <string>

namespace kuvo {
namespace {

struct Text_File {
  explicit Text_File(const std::string& text) : buffer(text) {
    if (buffer.empty()) buffer = " ";
    f = fmemopen(buffer.data(), buffer.size(), "r");
  }
  ~Text_File() { std::fclose(f); }
  std::string buffer;
  FILE* f = nullptr;
};

// One integer and two reals (the second within 0 … 100) on three lines.
TEST(Satzleser, ValuesFindingsAndLines) {
  struct Case {
    const char* text;
    int i;
    double a, b;
    const char* finding;
    bool stopped;
  } cases[] = {
      {"7\n1.5\n2.5\n", 7, 1.5, 2.5, "", false},
      {" 7 1.5\n\n  2.5", 7, 1.5, 2.5, "", false},
      {"7\nnan\n2.5\n", 7, -1.0, 2.5, "Zeile 2, Wert a: \"nan\" ist keine endliche Zahl", false},
      {"7\n-inf\n2.5\n", 7, -1.0, 2.5, "Zeile 2, Wert a: \"-inf\" ist keine endliche Zahl", false},
      {"7\n1e400\n2.5\n", 7, -1.0, 2.5, "Zeile 2, Wert a: \"1e400\" ist keine endliche Zahl", false},
      {"7\n1.5\n\n\n250\n", 7, 1.5, -1.0, "Zeile 5, Wert b: 250 liegt außerhalb von 0 bis 100", false},
      {"7\n1.5\n", 7, 1.5, -1.0, "Zeile 2, Wert b: fehlt", true},
      {"7\n1,5\n2.5\n", 7, -1.0, -1.0, "Zeile 2, Wert a: \"1,5\" ist keine Zahl", true},
      {"7.5\n1.5\n2.5\n", -1, -1.0, -1.0, "Zeile 1, Wert i: \"7.5\" ist keine ganze Zahl", true},
      {"99999999999\n1.5\n2.5\n", -1, 1.5, 2.5,
       "Zeile 1, Wert i: 99999999999 liegt außerhalb von -2147483648 bis 2147483647", false},
      // The first finding is kept.
      {"7\nnan\n250\n", 7, -1.0, -1.0, "Zeile 2, Wert a: \"nan\" ist keine endliche Zahl", false},
  };
  for (const Case& c : cases) {
    Text_File t(c.text);
    Satzleser in(t.f);
    int i = -1;
    double a = -1.0, b = -1.0;
    in.I(i, "i");
    in.D(a, "a");
    in.D(b, "b", 0.0, 100.0);
    EXPECT_EQ(i, c.i) << c.text;
    EXPECT_EQ(a, c.a) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
    EXPECT_EQ(in.Fehler(), c.finding) << c.text;
    EXPECT_EQ(in.ok(), std::string(c.finding).empty()) << c.text;
    EXPECT_EQ(in.gestoppt(), c.stopped) << c.text;
  }
}

// A field of a field table: its open lower bound holds in the file as at
// the page (a thickness of 0 is outside "über 0 bis 200 cm"), and a value
// outside is named with its whole digits and the range with its unit.
TEST(Satzleser, FieldTableRangeWithItsOpenBoundAndUnit) {
  static constexpr Field_Range dicke{"Dicke t", "cm", 0.0, 200.0, true, Range_Rule::Refuse};
  static constexpr Field_Range sapr{"S_aP,R", "m/s²", 0.0, 50.0};
  struct Case {
    const char* text;
    double t, s;
    const char* finding;
  } cases[] = {
      {"24 0.5\n", 24.0, 0.5, ""},
      {"0.000001 0\n", 0.000001, 0.0, ""},
      {"200 50\n", 200.0, 50.0, ""},
      {"0 0.5\n", -1.0, 0.5, "Zeile 1, Wert Dicke t: 0 muss größer als 0 und höchstens 200 cm sein"},
      {"24 50.00005\n", 24.0, -1.0, "Zeile 1, Wert S_aP,R: 50.00005 liegt außerhalb von 0 bis 50 m/s²"},
      {"24 -0.000001\n", 24.0, -1.0, "Zeile 1, Wert S_aP,R: -1e-06 liegt außerhalb von 0 bis 50 m/s²"},
  };
  for (const Case& c : cases) {
    Text_File f(c.text);
    Satzleser in(f.f);
    double t = -1.0, s = -1.0;
    in.D(t, dicke);
    in.D(s, sapr);
    EXPECT_EQ(t, c.t) << c.text;
    EXPECT_EQ(s, c.s) << c.text;
    EXPECT_EQ(in.Fehler(), c.finding) << c.text;
  }
}

// A section of a larger file counts its lines from the file's start (the
// section begins on line 4 of "A\nB\nC\n..."), also for two readers of
// the same file, and leaves the file where it stopped.
TEST(Satzleser, SectionLinesFromTheFileStart) {
  struct Case {
    const char* section;
    const char* finding;
    int line;  // Zeile() after reading
  } cases[] = {
      {"7 1.5\n", "", 4},
      {"7\nnan\n", "Zeile 5, Wert a: \"nan\" ist keine endliche Zahl", 5},
      {"7\n\n\n250\n", "Zeile 7, Wert a: 250 liegt außerhalb von 0 bis 100", 7},
  };
  for (const Case& c : cases) {
    Text_File t(std::string("A\nB\nC\n") + c.section + "8 2.5\n");
    ASSERT_EQ(std::fseek(t.f, 6, SEEK_SET), 0);
    for (int reader = 0; reader < 2; ++reader) {
      Satzleser in(t.f, Satzleser::Zeilen::ab_Dateianfang);
      int i = -1;
      double a = -1.0;
      in.I(i, "i");
      in.D(a, "a", 0.0, 100.0);
      if (reader == 0) {
        EXPECT_EQ(i, 7) << c.section;
        EXPECT_EQ(in.Fehler(), c.finding) << c.section;
        EXPECT_EQ(in.Zeile(), c.line) << c.section;
      } else {
        EXPECT_EQ(i, 8) << c.section;
        EXPECT_EQ(a, 2.5) << c.section;
        EXPECT_TRUE(in.ok()) << c.section;
        EXPECT_EQ(in.Zeile(), c.line + 1) << c.section;
      }
    }
  }
}

// The reader leaves the file where formatted input would: behind the word,
// before the blank; lines count from the position it started at.
TEST(Satzleser, LeavesTheFileBehindTheWord) {
  Text_File t("head\n1 2\nrest of line\n");
  char head[8];
  ASSERT_EQ(std::fscanf(t.f, "%7s", head), 1);
  Satzleser in(t.f);
  int a = 0, b = 0;
  in.I(a, "a");
  in.I(b, "b");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(std::fgetc(t.f), '\n');
  char rest[32];
  ASSERT_NE(std::fgets(rest, sizeof rest, t.f), nullptr);
  EXPECT_STREQ(rest, "rest of line\n");
  // Line 1 is the rest of the line "head", the file now stands behind the
  // third line break after it: line 4.
  in.Melden("Unterblock nicht lesbar", true);
  EXPECT_EQ(in.Fehler(), "Zeile 4: Unterblock nicht lesbar");
  EXPECT_TRUE(in.gestoppt());
  EXPECT_FALSE(in.I(a, "a"));
}

TEST(Satzleser, WholeTextNumbers) {
  double v = 0.0;
  long long n = 0;
  EXPECT_TRUE(Satz_Zahl(" 2.5 ", v));
  EXPECT_EQ(v, 2.5);
  for (const char* bad : {"nan", "inf", "-inf", "1e999", "2.5x", "", "x"}) EXPECT_FALSE(Satz_Zahl(bad, v)) << bad;
  EXPECT_TRUE(Satz_Ganzzahl("-12", n));
  EXPECT_EQ(n, -12);
  for (const char* bad : {"1.0", "12a", "", "99999999999999999999"}) EXPECT_FALSE(Satz_Ganzzahl(bad, n)) << bad;
}

}  // namespace
}  // namespace kuvo
