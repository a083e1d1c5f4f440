// The older annex list "NADs-EC2.DEF": reading its entries, matching the
// parameters of an old project against them, and the one-time conversion
// into user set files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "codes/nad.h"
#include "codes/nadold.h"
#include "common/files/kfile.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

using test::Messages;
namespace fs = std::filesystem;

std::string Load_Factor_Text(const Lastfaktoren& f) {
  std::string text = " Lastfaktoren 1\n";
  char line[100];
  for (const auto& table : f.Gamma)
    for (const auto& pair : table) {
      std::snprintf(line, sizeof line, " %.5f %.5f\n", pair[0], pair[1]);
      text += line;
    }
  for (const auto& t : f.Psi) {
    std::snprintf(line, sizeof line, " %.5f %.5f %.5f\n", t[0], t[1], t[2]);
    text += line;
  }
  return text;
}

// The parameters of one older entry (or project section) as text.
struct Old_Set {
  NAD_EC2_Params ec2;
  NAD_EC3_Params ec3;
  NAD_EC5_Params ec5;
  Lastfaktoren factors;
  Old_Set() { Init_Lastfaktoren(&factors); }
  std::string Text() const {
    return test::Body_Of(ec2, Write_NAD_EC2_Params) + " EC3 Parameter\n " +
           std::to_string(ec3.Variant) + "\n" + test::Body_Of(ec3, Write_NAD_EC3_Params) +
           " EC5 Parameter\n" + test::Body_Of(ec5, Write_NAD_EC5_Params) + Load_Factor_Text(factors);
  }
};

Old_Set German() {
  Old_Set s;
  s.ec2.Variant = s.ec3.Variant = s.ec5.Variant = 1;
  s.ec2.alpha_cc = 0.85;
  s.ec5.Wind_KLED_Kuerzer = 1;
  return s;
}

Old_Set Own() {
  Old_Set s;
  s.ec2.gamma_c[0] = 1.45;
  s.factors.Gamma[0][0][0] = 1.4;
  return s;
}

std::string Entry(const std::string& head, const Old_Set& s) { return head + s.Text(); }

class NadOldTest : public test::NadTest {
 protected:
  void Write_List() {
    Write(dram_ + "/NADs-EC2.DEF",
          Entry("#NAD 7\n 18 «Deutschland»\n", German()) +
              Entry("#NAD\n 3 «Eigene Werte Süd»\n", Own()) +
              Entry("#NAD\n 19 «EC-Standardparameter»\n", Old_Set()));
  }
  FILE* Project(const Old_Set& s) {
    const std::string path = root_ + "/P" + std::to_string(++projects_) + ".INP";
    Write(path, "#BASICS\n 1\n\nACTIV_NAD_EC2\n" + s.Text() + "\n#XK31-DATA\n");
    return KFile_Open(path, "r");
  }
  int projects_ = 0;
};

TEST_F(NadOldTest, ListEntriesAreRead) {
  Write_List();
  Load_NADs_EC2_List();
  ASSERT_EQ(NADs_EC2_Count(), 4);
  EXPECT_EQ(NADs_EC2_At(0)->Origin, 0);
  // The number on the "#NAD" line is not read; the one after it is.
  EXPECT_EQ(NADs_EC2_At(1)->Number, 18);
  EXPECT_EQ(NADs_EC2_At(1)->Origin, 1);
  EXPECT_EQ(NADs_EC2_At(2)->Name, "Eigene Werte Süd");
  EXPECT_DOUBLE_EQ(NADs_EC2_At(2)->EC2.gamma_c[0], 1.45);
  EXPECT_DOUBLE_EQ(NADs_EC2_At(2)->Faktoren.Gamma[0][0][0], 1.4);
  EXPECT_EQ(NADs_EC2_At(1)->EC5.Wind_KLED_Kuerzer, 1);
  EXPECT_EQ(NADs_EC2_At(1)->EC3.Variant, 1);
  // The active entry is the one with number 18.
  EXPECT_STREQ(Get_Activ_NAD_EC2_Name(), "Deutschland");
}

TEST_F(NadOldTest, LoadFactorsWithinATenThousandthAreEqual) {
  Lastfaktoren a, b;
  Init_Lastfaktoren(&a);
  Init_Lastfaktoren(&b);
  EXPECT_DOUBLE_EQ(a.Gamma[0][0][0], 1.35);
  EXPECT_DOUBLE_EQ(a.Gamma[1][5][0], 1.0);
  EXPECT_DOUBLE_EQ(a.Gamma[2][6][1], 1.0);
  EXPECT_DOUBLE_EQ(a.Psi[11][2], 0.5);
  b.Psi[8][0] = 0.6001;
  EXPECT_EQ(Compare_Lastfaktoren(&a, &b), 0);
  b.Psi[8][0] = 0.6002;
  EXPECT_EQ(Compare_Lastfaktoren(&a, &b), 1);
  // Another word than "Lastfaktoren" keeps the defaults.
  std::string text = " Faktoren 1\n 9 9\n";
  FILE* f = fmemopen(text.data(), text.size(), "r");
  Read_Lastfaktoren(f, &b);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(b.Gamma[0][0][0], 1.35);
}

// An old project whose parameters equal the listed German set activates
// "Deutschland" without a warning; read twice, the list stays as it was.
TEST_F(NadOldTest, ProjectEqualToAListedSetActivatesIt) {
  Write_List();
  for (int i = 0; i < 2; ++i) {
    FILE* f = Project(German());
    ASSERT_NE(f, nullptr);
    Read_Project_NAD(f);
    std::fclose(f);
    EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
    EXPECT_STREQ(Get_Activ_NAD_EC2_Name(), "Deutschland");
    EXPECT_EQ(NADs_EC2_Count(), 4);
  }
  EXPECT_TRUE(Messages().empty());
}

// Parameters equal to no listed set: "Deutschland" with the warning (it was
// taken silently); the project entry stays, and a second reading of the
// same project matches it instead of adding another.
TEST_F(NadOldTest, ProjectEqualToNoSetActivatesGermanyWithAWarning) {
  Write_List();
  Old_Set s = Own();
  s.ec2.gamma_c[0] = 1.55;
  for (int i = 0; i < 2; ++i) {
    Messages().clear();
    FILE* f = Project(s);
    Read_Project_NAD(f);
    std::fclose(f);
    EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Warnung");
    EXPECT_EQ(Messages()[0].lines[1], "lokale Definitionen");
    EXPECT_EQ(NADs_EC2_Count(), 5);
  }
}

// Matching: each of EC2, EC3 and EC5 must compare equal or be German in
// both; one shared German block does not make two sets the same.
TEST_F(NadOldTest, OneSharedGermanBlockIsNoMatch) {
  NADs_EC2_Entry a, b;
  Init_Lastfaktoren(&a.Faktoren);
  Init_Lastfaktoren(&b.Faktoren);
  EXPECT_TRUE(Same_NADs_EC2_Set(a, b));
  a.EC5.Variant = b.EC5.Variant = 1;
  a.EC5.GammaM_Vollholz = 1.2;  // German in both: counts as equal
  EXPECT_TRUE(Same_NADs_EC2_Set(a, b));
  a.EC2.gamma_c[0] = 1.45;      // EC2 recommended in both and different
  EXPECT_FALSE(Same_NADs_EC2_Set(a, b));
  a.EC2.Variant = b.EC2.Variant = 2;
  EXPECT_TRUE(Same_NADs_EC2_Set(a, b));
  a.Faktoren.Psi[0][0] = 0.8;   // the load factors always count
  EXPECT_FALSE(Same_NADs_EC2_Set(a, b));
}

// The project matches a listed user set whose name is not among the
// annexes of the list: "Deutschland" with the warning.
TEST_F(NadOldTest, MatchOfAnUnknownNameEndsWithGermanyAndTheWarning) {
  Write_List();
  fs::create_directories(dram_ + "/NADS");  // no conversion: no user sets
  FILE* f = Project(Own());
  Read_Project_NAD(f);
  std::fclose(f);
  EXPECT_STREQ(Get_Activ_NAD_EC2_Name(), "Eigene Werte Süd");
  EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].lines[1], "Eigene Werte Süd");
}

TEST_F(NadOldTest, ProjectWithoutTheOlderKeywordReadsTheName) {
  const std::string path = root_ + "/N.INP";
  Write(path, "ACTIV_NADNAME\n«EC-Standardparameter»\n");
  FILE* f = KFile_Open(path, "r");
  EXPECT_EQ(Read_Activ_NAD_EC2(f), 0);
  Read_Project_NAD(f);
  std::fclose(f);
  EXPECT_STREQ(Get_Activ_NADName(), "EC-Standardparameter");
}

// The conversion: three "#NAD" blocks become user sets 1 to 3 in their
// order, with their numbers, names and bodies; EC6 and EC9 hold the
// defaults; a set with German bodies becomes a German set (variant 1).
TEST_F(NadOldTest, OlderListBecomesUserSets) {
  Write_List();
  fs::remove_all(dram_ + "/NADS");
  Safeguard_Proper_Version();
  ASSERT_TRUE(fs::is_directory(dram_ + "/NADS"));
  const char* names[3] = {"Deutschland", "Eigene Werte Süd", "EC-Standardparameter"};
  const int numbers[3] = {18, 3, 19};
  const int variants[3] = {1, 0, 0};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    NAD_Record r;
    ASSERT_EQ(Load_NAD_Set(n, nullptr, &r), 1);
    EXPECT_EQ(r.Name, names[n - 1]);
    EXPECT_EQ(r.Set_Number, numbers[n - 1]);
    EXPECT_EQ(r.Variant, variants[n - 1]);
    NAD_EC6_Params ec6;
    ec6.Variant = variants[n - 1];
    EXPECT_TRUE(r.EC6 == ec6);
    NAD_EC9_Params ec9;
    ec9.Variant = variants[n - 1];
    EXPECT_TRUE(r.EC9 == ec9);
  }
  NAD_Record own;
  ASSERT_EQ(Load_NAD_Set(2, nullptr, &own), 1);
  EXPECT_DOUBLE_EQ(own.EC2.gamma_c[0], 1.45);
  EXPECT_DOUBLE_EQ(own.EC0.Gamma_PT[0][0], 1.4);  // the load factors as EC0
  NAD_Record german;
  ASSERT_EQ(Load_NAD_Set(1, nullptr, &german), 1);
  EXPECT_EQ(german.EC5.Wind_KLED_Kuerzer, 1);
  EXPECT_EQ(german.EC1.Mode, 2);  // the German wind tables
  EXPECT_FALSE(fs::exists(dram_ + "/NADS/4.NAD"));
  // Once the folder exists nothing is converted again.
  fs::remove(dram_ + "/NADS/2.NAD");
  Safeguard_Proper_Version();
  EXPECT_FALSE(fs::exists(dram_ + "/NADS/2.NAD"));
}

}  // namespace
}  // namespace kuvo
