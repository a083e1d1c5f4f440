// The record reader: numbers finite and in range, the first finding named
// with line and field, a missing or malformed word stops it.
#include "common/satzleser.h"

#include <gtest/gtest.h>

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
      {"7\n1.5\n", 7, 1.5, -1.0, "Zeile 3, Wert b: fehlt", true},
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
