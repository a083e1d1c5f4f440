#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

using test::NadTest;
namespace fs = std::filesystem;

class Ec0Test : public NadTest {
 protected:
  // Reads a body from a text with the given reader mode into `block`.
  // The older list is read from the line after the block's "#NAD" line.
  void Read_Text(const std::string& text, NAD_EC0_Params* block, int set_file) {
    const std::string path = root_ + "/body.txt";
    Write(path, text);
    FILE* f = KFile_Open(path, "r");
    ASSERT_NE(f, nullptr);
    char line[200];
    if (!set_file) {
      ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    }
    Read_NAD_EC0_Params(f, block, set_file);
    std::fclose(f);
  }
  std::string Written(const NAD_EC0_Params& block) {
    const std::string path = root_ + "/written.txt";
    FILE* f = KFile_Open(path, "w");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Write_NAD_EC0_Params(f, &block), 1);
    EXPECT_EQ(std::fclose(f), 0);
    return Read(path);
  }
  static std::string Lines(int count, const char* line) {
    std::string s;
    for (int i = 0; i < count; ++i) s += line;
    return s;
  }
};

// EN 1990 Table A1.2(B) and A1.1, and γ = 1.0 of EN 1990, 6.4.3.3 and 6.4.3.4 for the accidental
// and earthquake situations.
TEST_F(Ec0Test, DefaultsAreTheRecommendedValues) {
  NAD_EC0_Params b;
  Init_NAD_EC0_Params(&b);
  EXPECT_EQ(b.Version, 0);
  struct Pair { const double* v; double sup, inf; };
  const Pair gammas[] = {
      {b.Gamma_PT[NAD_Staendig], 1.35, 1.0}, {b.Gamma_PT[NAD_Veraenderlich], 1.5, 0.0},
      {b.Gamma_PT[NAD_Fluessigkeit], 1.35, 0.0}, {b.Gamma_PT[NAD_Zwang], 1.0, 0.0},
      {b.Gamma_PT[NAD_Vorspannung], 1.0, 1.0}, {b.Gamma_PT[NAD_Sonderlast], 0.0, 0.0},
      {b.Gamma_Acc[NAD_Sonderlast], 1.0, 1.0}, {b.Gamma_Acc[NAD_Erdbeben], 0.0, 0.0},
      {b.Gamma_EQ[NAD_Erdbeben], 1.0, 1.0}, {b.Gamma_EQ[NAD_Sonderlast], 0.0, 0.0},
      {b.Gamma_4[NAD_Veraenderlich], 1.0, 0.0}, {b.Tab_F[8], 1.45, 0.0}, {b.Tab_G[3], 1.0, 1.0},
      {b.Tab_I[14], 0.0, 0.0}};
  for (const Pair& p : gammas) {
    EXPECT_DOUBLE_EQ(p.v[0], p.sup);
    EXPECT_DOUBLE_EQ(p.v[1], p.inf);
  }
  struct Psi { int row; double p0, p1, p2, pe; };
  const Psi psis[] = {{NAD_Psi_AB, 0.7, 0.5, 0.3, 0.3},       {NAD_Psi_CD, 0.7, 0.7, 0.6, 0.6},
                      {NAD_Psi_E, 1.0, 0.9, 0.8, 0.8},        {NAD_Psi_H, 0.0, 0.0, 0.0, 0.0},
                      {NAD_Psi_Snow_Low, 0.5, 0.2, 0.0, 0.5}, {NAD_Psi_Snow_High, 0.7, 0.5, 0.2, 0.5},
                      {NAD_Psi_Wind, 0.6, 0.2, 0.0, 0.0},     {NAD_Psi_Temperature, 0.6, 0.5, 0.0, 0.0},
                      {NAD_Psi_Settlement, 1.0, 1.0, 1.0, 1.0}, {NAD_Psi_Other, 0.8, 0.7, 0.5, 0.5}};
  for (const Psi& p : psis) {
    SCOPED_TRACE(p.row);
    EXPECT_DOUBLE_EQ(b.Psi[p.row][0], p.p0);
    EXPECT_DOUBLE_EQ(b.Psi[p.row][1], p.p1);
    EXPECT_DOUBLE_EQ(b.Psi[p.row][2], p.p2);
    EXPECT_DOUBLE_EQ(b.Psi[p.row][3], p.pe);
  }
  // EN 1990 Table A2.3 (railway bridges): the note rows and the last row.
  EXPECT_DOUBLE_EQ(b.Tab_L[8][1], -0.2);
  EXPECT_DOUBLE_EQ(b.Tab_L[26][0], 0.75);
  EXPECT_DOUBLE_EQ(b.Tab_L[30][2], 1.0);
  EXPECT_DOUBLE_EQ(b.Tab_J[0][0], 0.75);
  EXPECT_DOUBLE_EQ(b.Tab_K[4][2], 0.5);
  EXPECT_DOUBLE_EQ(b.Tab_M[0][2], 0.6);
}

// What the actions module takes: an action of type 5 the accidental row 5,
// a category 11 (snow up to 1000 m) row 6 of the ψ table.
TEST_F(Ec0Test, CategoriesMapToThePsiRows) {
  const int expected[17] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11};
  for (int category = 0; category < 17; ++category)
    EXPECT_EQ(NAD_Psi_Row_of_Category(category), expected[category]) << category;
  EXPECT_EQ(NAD_Psi_Row_of_Category(17), -1);

  NAD_EC0_Params b;
  Init_NAD_EC0_Params(&b);
  const double* psi = b.Psi[NAD_Psi_Row_of_Category(11)];
  EXPECT_DOUBLE_EQ(psi[0], 0.5);
  EXPECT_DOUBLE_EQ(psi[1], 0.2);
  EXPECT_DOUBLE_EQ(psi[2], 0.0);
  EXPECT_DOUBLE_EQ(psi[3], 0.5);
}

TEST_F(Ec0Test, WrittenBodyReadsBackWithVersion5AndEndsWithTheEarthquakeLine) {
  NAD_EC0_Params original;
  Init_NAD_EC0_Params(&original);
  original.Psi[NAD_Psi_AB][3] = 0.25;
  const std::string text = Written(original);

  // 28 γ lines, 12 ψ lines, the version, 60 lines F-I, 14 + 7 + 31 + 1 lines
  // J-M, and the earthquake line without a line end.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 28 + 12 + 1 + 60 + 53);
  ASSERT_NE(text.back(), '\n');
  const std::string last = text.substr(text.rfind('\n') + 1);
  EXPECT_EQ(last, " 0.25 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");
  EXPECT_EQ(text.substr(0, 22), " 1.35 1.00\n 1.50 0.00\n");

  NAD_EC0_Params back{};
  Read_Text(text, &back, 1);
  EXPECT_EQ(back.Version, 5);
  EXPECT_EQ(std::memcmp(back.Gamma_PT, original.Gamma_PT,
                        sizeof(NAD_EC0_Params) - offsetof(NAD_EC0_Params, Gamma_PT)), 0);
}

TEST_F(Ec0Test, FactorsKeepTwoDecimals) {
  NAD_EC0_Params b;
  Init_NAD_EC0_Params(&b);
  b.Gamma_PT[NAD_Veraenderlich][0] = 0.333;
  const std::string text = Written(b);
  EXPECT_NE(text.find("\n 0.33 0.00\n"), std::string::npos);
  NAD_EC0_Params back;
  Init_NAD_EC0_Params(&back);
  Read_Text(text, &back, 1);
  EXPECT_DOUBLE_EQ(back.Gamma_PT[NAD_Veraenderlich][0], 0.33);
}

// Versions 2 and 3 hold 14 rows in tables F to I: row 7 repeats row 6.
TEST_F(Ec0Test, Version3BridgeTablesHave14Rows) {
  std::string text = Lines(28, " 1.00 1.00\n") + Lines(12, " 0.50 0.40 0.30\n") + " 3\n";
  for (int row = 0; row < 15; ++row) {
    if (row == 7) continue;
    char line[40];
    std::snprintf(line, sizeof line, " %d.10 %d.20\n", row, row);
    text += line;
  }
  text += Lines(14 * 3, " 9.00 9.00\n");                                  // G, H, I
  text += Lines(14 + 7 + 31 + 1, " 0.10 0.20 0.30\n");                     // J, K, L, M
  NAD_EC0_Params b;
  Init_NAD_EC0_Params(&b);
  Read_Text(text, &b, 1);
  EXPECT_EQ(b.Version, 3);
  EXPECT_DOUBLE_EQ(b.Tab_F[6][0], 6.10);
  EXPECT_DOUBLE_EQ(b.Tab_F[7][0], 6.10);
  EXPECT_DOUBLE_EQ(b.Tab_F[7][1], 6.20);
  EXPECT_DOUBLE_EQ(b.Tab_F[8][0], 8.10);
  EXPECT_DOUBLE_EQ(b.Tab_F[14][1], 14.20);
  EXPECT_DOUBLE_EQ(b.Tab_I[14][0], 9.0);
  EXPECT_DOUBLE_EQ(b.Tab_L[30][2], 0.3);
  EXPECT_DOUBLE_EQ(b.Tab_M[0][0], 0.1);
  // Version 3 carries no earthquake ψ2: the defaults stay.
  EXPECT_DOUBLE_EQ(b.Psi[NAD_Psi_Snow_Low][3], 0.5);
  EXPECT_DOUBLE_EQ(b.Psi[NAD_Psi_AB][3], 0.3);
}

TEST_F(Ec0Test, BodyWithoutVersionKeepsTheBridgeTablesAndReadsVersion2) {
  const std::string text = Lines(28, " 1.10 0.90\n") + Lines(12, " 0.50 0.40 0.30\n") + "#EC2\n 1 2 3\n";
  NAD_EC0_Params b;
  Init_NAD_EC0_Params(&b);
  Read_Text(text, &b, 1);
  EXPECT_EQ(b.Version, 2);
  EXPECT_DOUBLE_EQ(b.Gamma_4[6][0], 1.10);
  EXPECT_DOUBLE_EQ(b.Psi[NAD_Psi_Other][2], 0.30);
  EXPECT_DOUBLE_EQ(b.Tab_F[8][0], 1.45);
  EXPECT_DOUBLE_EQ(b.Tab_F[0][0], 1.35);
}

// The older list: " Lastfaktoren 0" reads only the persistent and transient
// γ table and the ψ table.
TEST_F(Ec0Test, OlderListLayout0ReadsOneGammaTableAndThePsiTable) {
  const std::string text = "#NAD\n 7 «Alt»\n 1 2 3\n Lastfaktoren 0\n" + Lines(7, " 1.20 0.80\n") +
                           Lines(12, " 0.40 0.30 0.20\n") + "#NAD\n 8 «Neu»\n";
  NAD_EC0_Params b;
  Init_NAD_EC0_Params(&b);
  Read_Text(text, &b, 0);
  EXPECT_DOUBLE_EQ(b.Gamma_PT[NAD_Staendig][0], 1.20);
  EXPECT_DOUBLE_EQ(b.Gamma_PT[NAD_Erdbeben][1], 0.80);
  EXPECT_DOUBLE_EQ(b.Gamma_Acc[NAD_Staendig][0], 1.0);   // kept
  EXPECT_DOUBLE_EQ(b.Gamma_Acc[NAD_Sonderlast][1], 1.0); // kept
  EXPECT_DOUBLE_EQ(b.Psi[NAD_Psi_E][0], 0.40);
  EXPECT_DOUBLE_EQ(b.Psi[NAD_Psi_E][3], 0.8);            // kept
  EXPECT_EQ(b.Version, 2);
}

TEST_F(Ec0Test, OlderListWithoutLoadFactorsLeavesTheBlock) {
  const std::string text = "#NAD\n 7 «Alt»\n 1 2 3\n#NAD\n 8 «Neu»\n Lastfaktoren 1\n" +
                           Lines(28, " 2.00 2.00\n");
  NAD_EC0_Params b;
  Init_NAD_EC0_Params(&b);
  Read_Text(text, &b, 0);
  EXPECT_EQ(b.Version, 0);
  EXPECT_DOUBLE_EQ(b.Gamma_PT[NAD_Staendig][0], 1.35);
}

}  // namespace
}  // namespace kuvo
