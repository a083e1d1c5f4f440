#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/nad.h"
#include "common/files/kfile.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

using test::NadTest;
namespace fs = std::filesystem;

class NadFileTest : public NadTest {
 protected:
  FILE* Open_Text(const std::string& text) {
    const std::string path = root_ + "/f" + std::to_string(++files_) + ".txt";
    Write(path, text);
    return KFile_Open(path, "r");
  }
  int files_ = 0;
};

struct Quoted_Case {
  const char* text;
  int length;
  const char* name;
  const char* rest;  // what the next read finds
};

TEST_F(NadFileTest, QuotedNames) {
  const std::string forty(40, 'x');
  const std::string hundred_five(105, 'y');
  const Quoted_Case cases[] = {
      {"  \n\t«Deutschland» 3", 11, "Deutschland", " 3"},
      {"«Bayern-Süd»", 10, "Bayern-Süd", ""},
      {"«»x", 0, "", "x"},
      {"Deutschland»", 0, "", "eutschland»"},  // no «: the character is consumed
      {"«ohne Ende", 9, "ohne Ende", ""},
      // »» is one » of the name (the writers double it); a single » ends it.
      {"«Satz »»Nord«» 3", 11, "Satz »Nord«", " 3"},
      {"«Ende»»»«x»", 5, "Ende»", "«x»"},
  };
  for (const Quoted_Case& c : cases) {
    SCOPED_TRACE(c.text);
    FILE* f = Open_Text(c.text);
    ASSERT_NE(f, nullptr);
    std::string name;
    EXPECT_EQ(Read_Quoted_Name(f, name), c.length);
    EXPECT_EQ(name, c.name);
    char rest[200] = "";
    if (!std::fgets(rest, sizeof rest, f)) rest[0] = 0;
    EXPECT_EQ(std::string(rest), c.rest);
    std::fclose(f);
  }
  // More than 99 characters without »: cut to 99, the rest stays in the file.
  FILE* f = Open_Text("«" + hundred_five + "»");
  std::string name;
  EXPECT_EQ(Read_Quoted_Name(f, name), 99);
  EXPECT_EQ(name, std::string(99, 'y'));
  char rest[200] = "";
  ASSERT_NE(std::fgets(rest, sizeof rest, f), nullptr);
  EXPECT_EQ(std::string(rest), "yyyyy»");
  std::fclose(f);
}

TEST_F(NadFileTest, QuotedNameIntoAFixedBuffer) {
  FILE* f = Open_Text("«Württemberg» «Süd»");
  char small[3];
  EXPECT_EQ(Read_Quoted_Name(f, small, sizeof small), 11);
  EXPECT_STREQ(small, "W");  // "Wü" needs three bytes and the terminator
  char buffer[100];
  EXPECT_EQ(Read_Quoted_Name(f, buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "Süd");
  std::fclose(f);
}

TEST_F(NadFileTest, SpoolingStopsAtTheStopKeyAndPutsTheFileBack) {
  FILE* f = Open_Text("#NAD\n 1 «A»\n 1.0\n#NAD\n 2 «B»\n EC5 Parameter 12\n 0.5\n");
  ASSERT_NE(f, nullptr);
  char line[100];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  int version = -1;
  EXPECT_EQ(Spool_To_Section(f, " EC5 Parameter", "#NAD", &version), 2);
  EXPECT_EQ(version, -1);
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, " 1 «A»\n");
  // Without a stop key the search reaches the key of the second block.
  EXPECT_EQ(Spool_To_Section(f, " EC5 Parameter", nullptr, &version), 1);
  EXPECT_EQ(version, 12);
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, " 0.5\n");
  // End of the file: 0, and the position stays where the search began.
  EXPECT_EQ(Spool_To_Section(f, " Lastfaktoren", "#NAD", nullptr), 0);
  ASSERT_EQ(std::fgets(line, sizeof line, f), nullptr);
  std::fclose(f);
}

// A set file: header with any number, the name line, the sections in any
// order; sections of blocks that are not built are kept as they stand.
const char* const kSetFile =
    "NAD/Version 7\n\n 12 «Österreich-Süd» 1\n"
    "\n\n#EC9\n 4\n 1\n 1.20 1.10 1.30\n"
    "\n\n#EC2\n 1 1 2 7\n"
    "\n\n#EC0\n 1.30 0.95\n";

TEST_F(NadFileTest, ReadsNameLineAndSectionsInAnyOrder) {
  FILE* f = Open_Text(kSetFile);
  ASSERT_NE(f, nullptr);
  NAD_Record r;
  Init_NAD_EC0_Params(&r.EC0);
  ASSERT_EQ(Read_NAD_File(f, &r), 1);
  std::fclose(f);
  EXPECT_EQ(r.Set_Number, 12);
  EXPECT_EQ(r.Name, "Österreich-Süd");
  EXPECT_EQ(r.Variant, 1);
  EXPECT_DOUBLE_EQ(r.EC0.Gamma_PT[0][0], 1.30);
  EXPECT_DOUBLE_EQ(r.EC0.Gamma_PT[0][1], 0.95);
  EXPECT_DOUBLE_EQ(r.EC0.Gamma_PT[1][0], 1.5);  // not in the file: kept
  EXPECT_EQ(r.EC9.Variant, 1);
  EXPECT_DOUBLE_EQ(r.EC9.Faktor[0], 1.20);
  EXPECT_DOUBLE_EQ(r.EC9.Faktor[2], 1.30);
  EXPECT_DOUBLE_EQ(r.EC9.Faktor[3], 1.25);  // the body breaks off: default
  // The two line ends before the next key separate the sections.
  EXPECT_EQ(r.EC2.F_k2, 1);
  EXPECT_EQ(r.EC2.F_k4, 1);
  EXPECT_EQ(r.EC2.F_v_min, 2);  // 7 is no form: the formula
  EXPECT_DOUBLE_EQ(r.EC2.dc_dev, 1.0);  // the body breaks off: default
  EXPECT_EQ(r.EC3.Teil1.Version, 5);  // missing: left as it was
}

TEST_F(NadFileTest, NamesAreCutTo25CharactersAndMayBeMissing) {
  struct Case { std::string line; std::string name; };
  const Case cases[] = {{" 3 «" + std::string(40, 'n') + "» 0\n", std::string(25, 'n')},
                        {" 3 Ohne 0\n", ""}};
  for (const Case& c : cases) {
    FILE* f = Open_Text("NAD/Version 1\n\n" + c.line);
    NAD_Record r;
    r.Name = "vorher";
    ASSERT_EQ(Read_NAD_File(f, &r), 1);
    std::fclose(f);
    EXPECT_EQ(r.Name, c.name);
  }
}

TEST_F(NadFileTest, NoHeaderNumberLeavesTheRecordUntouched) {
  FILE* f = Open_Text("NAD/Version\n\n 12 «X» 1\n\n\n#EC0\n 9.00 9.00\n");
  NAD_Record r;
  Init_NAD_EC0_Params(&r.EC0);
  r.Name = "vorher";
  EXPECT_EQ(Read_NAD_File(f, &r), 0);
  std::fclose(f);
  EXPECT_EQ(r.Name, "vorher");
  EXPECT_EQ(r.Set_Number, -1);
  EXPECT_DOUBLE_EQ(r.EC0.Gamma_PT[0][0], 1.35);
}

// Reading and saving a set loses nothing: every block comes back in its
// newest layout, the sections in the written order whatever order the file
// had; a second save is the same file.
TEST_F(NadFileTest, SavedSetKeepsEverySectionInTheWrittenOrder) {
  NAD_EC2_Params ec2;
  ec2.alpha_cc = 0.85;
  NAD_EC3_Params ec3;
  ec3.Teil1.GammaM[1] = 1.1;
  NAD_EC5_Params ec5;
  ec5.Wind_KLED_Kuerzer = 1;
  NAD_EC6_Params ec6;
  ec6.GammaM_Acc = 1.3;
  NAD_EC9_Params ec9;
  ec9.Faktor[7] = 2.5;
  const std::string b2 = test::Body_Of(ec2, Write_NAD_EC2_Params);
  const std::string b3 = test::Body_Of(ec3, Write_NAD_EC3_Params);
  const std::string b5 = test::Body_Of(ec5, Write_NAD_EC5_Params);
  const std::string b6 = test::Body_Of(ec6, Write_NAD_EC6_Params);
  const std::string b9 = test::Body_Of(ec9, Write_NAD_EC9_Params);
  const std::string sections = "\n\n#EC0\n 1.30 1.00\n"
                               "\n\n#EC3\n" + b3 + "\n\n#EC5\n" + b5 + "\n\n#EC6\n" + b6 +
                               "\n\n#EC2\n" + b2 + "\n\n#EC9\n" + b9;
  Write_User_Set(3, 21, "Prüfset", 1, sections);
  FILE* f = KFile_Open(dram_ + "/NADS/3.NAD", "r");
  ASSERT_NE(f, nullptr);
  NAD_Record r;
  Init_NAD_EC0_Params(&r.EC0);
  ASSERT_EQ(Read_NAD_File(f, &r), 1);
  std::fclose(f);

  ASSERT_EQ(Save_NAD_Set(4, &r), 1);
  const std::string saved = Read(dram_ + "/NADS/4.NAD");
  EXPECT_EQ(saved.rfind("NAD/Version 1\n\n 21 «Prüfset» 1\n\n\n#EC0\n 1.30 1.00\n 1.50 0.00\n", 0), 0u);
  // Every section in the written order EC2, EC3, EC5, EC6, EC9.
  const std::string tail = "\n\n#EC2\n" + test::Body_Of(ec2, Write_NAD_EC2_Params) + "\n\n#EC3\n" +
                           test::Body_Of(ec3, Write_NAD_EC3_Params) + "\n\n#EC5\n" +
                           test::Body_Of(ec5, Write_NAD_EC5_Params) + "\n\n#EC6\n" +
                           test::Body_Of(ec6, Write_NAD_EC6_Params) + "\n\n#EC9\n" +
                           test::Body_Of(ec9, Write_NAD_EC9_Params);
  ASSERT_GE(saved.size(), tail.size());
  EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);

  // And once more: the second save is the same file.
  f = KFile_Open(dram_ + "/NADS/4.NAD", "r");
  NAD_Record again;
  ASSERT_EQ(Read_NAD_File(f, &again), 1);
  std::fclose(f);
  ASSERT_EQ(Save_NAD_Set(5, &again), 1);
  EXPECT_EQ(Read(dram_ + "/NADS/5.NAD"), saved);
  // The name line is code page 850 on disk.
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(dram_ + "/NADS/5.NAD", bytes));
  EXPECT_NE(bytes.find(" 21 \xAEPr\x81" "fset\xAF 1\n"), std::string::npos);
}

TEST_F(NadFileTest, SaveWithoutRecordDeletesAndAFailedWriteIsReported) {
  Write_User_Set(2, 30, "Weg");
  EXPECT_EQ(Save_NAD_Set(2, nullptr), 1);
  EXPECT_FALSE(fs::exists(dram_ + "/NADS/2.NAD"));

  NAD_Record r;
  Init_NAD_EC0_Params(&r.EC0);
  r.Name = "X";
  // "NADS" is a file here, so no set file can be made below it.
  fs::remove_all(dram_ + "/NADS");
  Write(dram_ + "/NADS", "kein Ordner");
  EXPECT_EQ(Save_NAD_Set(1, &r), 0);
  unsetenv("JZT_DRAM");
  EXPECT_EQ(Save_NAD_Set(1, &r), 0);
}

// After loading, the variant number of the name line reaches the material
// blocks and sets the EC1 mode.
TEST_F(NadFileTest, LoadingPassesTheVariantToTheBlocks) {
  Write_User_Set(1, 12, "Variante", 1,
                 Complete_Sections([](NAD_Record& r) { r.EC0.Gamma_PT[0][0] = 1.40; }));
  NAD_Record r;
  Init_NAD_EC0_Params(&r.EC0);
  ASSERT_EQ(Load_NAD_Set(1, nullptr, &r), 1);
  EXPECT_EQ(r.User_Set, 1);
  EXPECT_EQ(r.EC2.Variant, 1);
  EXPECT_EQ(r.EC3.Variant, 1);
  EXPECT_EQ(r.EC5.Variant, 1);
  EXPECT_EQ(r.EC6.Variant, 1);
  EXPECT_EQ(r.EC9.Variant, 1);
  EXPECT_EQ(r.EC1.Mode, 2);
  EXPECT_DOUBLE_EQ(r.EC0.Gamma_PT[0][0], 1.40);

  EXPECT_EQ(Load_NAD_Set(9, nullptr, &r), 0);  // no such file
}

TEST_F(NadFileTest, SafeguardMakesTheSetFolderOnce) {
  fs::remove_all(dram_ + "/NADS");
  Safeguard_Proper_Version();
  EXPECT_TRUE(fs::is_directory(dram_ + "/NADS"));
  // An empty folder: nothing is converted.
  Write(dram_ + "/NADs-EC2.DEF", "#NAD\n 18 «Alt»\n");
  Safeguard_Proper_Version();
  EXPECT_FALSE(fs::exists(dram_ + "/NADS/1.NAD"));
}

}  // namespace
}  // namespace kuvo
