// Material-law tables of the concrete members in the document: the xy plot
// of a check-section law and the table of the partial safety factors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "concrete/section/qm.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"

namespace kuvo {
namespace {

std::string Print(const Qm_Beton* c, const Qm_Stahl* s) {
  FILE* f = std::tmpfile();
  Print_Qm_Spannungsdehnungslinie(f, 16.0, 3.0, Calc_Qm_Spannungsdehnungslinie(c, s, -0.02, 0.02), "Beton");
  std::rewind(f);
  std::string text;
  char buf[4096];
  std::size_t k;
  while ((k = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, k);
  std::fclose(f);
  return text;
}

std::vector<std::string> Lines(const std::string& t) {
  std::vector<std::string> out;
  std::istringstream in(t);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Default concrete over ±20 ‰: law range -3.5 ‰ to 0, Δ = 0.01·3.5 ‰ =
// 0.035 ‰, 40/0.035 = 1142.86 -> 1142 steps. Plateau -17.5 MN/m²,
// nothing in tension: min -17.5, max 0.0.
TEST(QmDiagramm, DefaultConcrete) {
  Qm_Beton c;
  const std::vector<std::string> l = Lines(Print(&c, nullptr));
  ASSERT_EQ(l.size(), 5u + 1142u + 9u + 1142u);
  EXPECT_EQ(l[0], "#SHOWXYPLOT");
  EXPECT_EQ(l[1], "0 1 0");
  EXPECT_EQ(l[2], " Spannungs-Dehnungs-Linie Beton");
  EXPECT_EQ(l[3], "0 2.00 16.00 3.00");
  EXPECT_EQ(l[4], "1142 -20.000000 20.000000");
  EXPECT_EQ(l[5], "-1 -20.000000 -1 -19.965000");
  const std::size_t tail = 5 + 1142;
  EXPECT_EQ(l[tail], "64 1");
  EXPECT_EQ(l[tail + 4], " min ╠ = -17.5");
  EXPECT_EQ(l[tail + 5], " max ╠ = 0.0");
  EXPECT_EQ(l[tail + 6], "61 1 -17.500000 0.000000");
  // First y pair lies far outside the law (0); the pair at -3.5 ‰ ... on the
  // plateau: step j = (20 - 3.5)/0.035 = 471.4 -> j = 472 at -3.48 ‰.
  EXPECT_EQ(l[tail + 9], "0.000000 0.000000");
  EXPECT_EQ(l[tail + 9 + 472], "-17.500000 -17.500000");
  EXPECT_EQ(l.back(), "0.000000 0.000000");
}

// Steel with εu = 5 ‰: Δ = 0.01·10 ‰ = 0.1 ‰, 400 steps; beyond one step
// outside ±5 ‰ the curve is 0, within it the law (500 MN/m²) is drawn.
TEST(QmDiagramm, SteelLaw) {
  Qm_Stahl s;
  const std::vector<std::string> l = Lines(Print(nullptr, &s));
  EXPECT_EQ(l[4], "400 -20.000000 20.000000");
  const std::size_t ys = 5 + 400 + 9;
  // Pair 149: -5.1 / -5.0 ‰ (within one step: the law), pair 148: -5.2 / -5.1.
  EXPECT_EQ(l[ys + 149], "-500.000000 -500.000000");
  EXPECT_EQ(l[ys + 148], "0.000000 -500.000000");
  EXPECT_EQ(l[5 + 400 + 6], "61 1 -500.000000 500.000000");
}

// A law range of no width gives a step from the x range, never an endless
// loop.
TEST(QmDiagramm, ZeroWidthRange) {
  Qm_Beton c;
  c.epsCu = 0.0;
  const std::vector<std::string> l = Lines(Print(&c, nullptr));
  EXPECT_EQ(l[4], "100 -20.000000 20.000000");
}

TEST(QmDiagramm, NothingWithoutAStream) {
  Qm_Beton c;
  Print_Qm_Spannungsdehnungslinie(nullptr, 16.0, 3.0, Calc_Qm_Spannungsdehnungslinie(&c, nullptr, -0.02, 0.02), "Beton");
}

std::string Print(const double gc[4], const double gs[4]) {
  char* data = nullptr;
  std::size_t size = 0;
  FILE* f = open_memstream(&data, &size);
  Print_StahlBeton_Sicherheitsbeiwerte(f, gc, gs);
  std::fclose(f);
  std::string text(data, size);
  std::free(data);
  return text;
}

// The factor table, checked once line by line against the table layout.
TEST(Sicherheitsbeiwerte, DocumentTable) {
  const double gc[4] = {1.5, 1.5, 1.5, 1.3}, gs[4] = {1.15, 1.15, 1.15, 1.0};
  const std::string expected =
      "#SHOWTABLE\n"
      " 1 0 2\n"
      " Materialsicherheitsbeiwerte für Stahlbetonbauteile\n"
      " \n"
      " ╬HErläuterungen╬r: └╬\\c╬r: Sicherheitsbeiwert für den Beton;  └╬\\s╬r: Sicherheitsbeiwert für die "
      "Bewehrung\n"
      " 2 0 -1 -1 3 0 0 0 0 0 0 0 1\n"
      " 20.5 35.5 52.5\n"
      " ständig+veränderlich   Ermüdung         Erdbeben     außergewöhnlich\n"
      "       └╬\\c╬r    └╬\\s╬r         └╬\\c╬r    └╬\\s╬r         └╬\\c╬r    └╬\\s╬r         └╬\\c╬r    "
      "└╬\\s╬r\n"
      "     " " 1.50" " " " 1.15" "      " " 1.50" " " " 1.15" "      " " 1.50" " " " 1.15" "      " " 1.30" " "
      " 1.00" "  \n"
      "#END_OF_TEXT\n";
  EXPECT_EQ(Print(gc, gs), expected);
  Print_StahlBeton_Sicherheitsbeiwerte(nullptr, gc, gs);  // no stream: nothing
}

}  // namespace
}  // namespace kuvo
