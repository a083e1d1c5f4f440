// The wind tables of the zone program.
#include <gtest/gtest.h>

#include <string>

#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

using test::NadTest;
namespace fs = std::filesystem;

class ZimpTest : public NadTest {
 protected:
  void SetUp() override {
    NadTest::SetUp();
    data_ = root_ + "/DATA";
    setenv("JZT_DATA", data_.c_str(), 1);
  }
  void Definitions(const std::string& text) { Write(data_ + "/NAD/ZIMP-Tabs.def", text); }
  void Values(const std::string& text) { Write(data_ + "/NAD/ZIMP-Tabs.val", text); }
  static std::string Table(int slot, int rows, int cols) {
    return "#TAB " + std::to_string(slot) + "\nTitel eins\nTitel zwei\n 10 20 300 400\n 15 27 300 400\n " +
           std::to_string(rows) + " " + std::to_string(cols) + " cpe\n";
  }
  std::string data_;
};

TEST_F(ZimpTest, DefinitionsMakeZeroTablesOfTheirSlotsOnly) {
  Definitions(Table(11, 2, 2) + Table(3, 4, 5) + Table(8, 1, 2) + Table(0, 1, 1));
  NAD_EC1_Params block;
  EXPECT_EQ(Load_ZIMP_Table_Definitions(&block), 2);
  for (int i = 0; i < kZIMP_Slots; ++i)
    if (i != 2 && i != 7) {
      EXPECT_EQ(block.Tables[i], nullptr) << i;
    }
  const ZIMP_Table* t = block.Tables[2];
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Title1, "Titel eins");
  EXPECT_EQ(t->Title2, "Titel zwei");
  EXPECT_EQ(t->Rows, 4);
  EXPECT_EQ(t->Columns, 5);
  EXPECT_EQ(t->Value_Text, "cpe");
  EXPECT_EQ(t->Loaded, 0);
  ASSERT_EQ(t->Values.size(), 20u);
  for (double v : t->Values) EXPECT_EQ(v, 0.0);
  // The second layout keeps its first two numbers as differences.
  EXPECT_EQ(t->Layout2[0], 5);
  EXPECT_EQ(t->Layout2[1], 7);
  EXPECT_EQ(t->Layout2[2], 300);

  // A broken record is an installation fault: damaged definitions define
  // no table at all, and every block reset afterwards carries the fault with
  // the file and the line (the titles of slot 2 begin in line 8).
  Definitions(Table(1, 1, 2) + "#TAB 2\nnur ein Titel\n");
  EXPECT_EQ(Load_ZIMP_Table_Definitions(&block), 0);
  EXPECT_EQ(block.Tables[0], nullptr);
  EXPECT_EQ(block.Tables[1], nullptr);
  Init_NAD_EC1_Params(&block);
  EXPECT_EQ(block.Fault, "Datei NAD\\ZIMP-Tabs.def, Zeile 8: die Titelzeilen der Tabelle fehlen");
}

TEST_F(ZimpTest, SetBlocksFillTablesListAndZoneSettings) {
  Definitions(Table(1, 2, 2) + Table(8, 1, 2) + Table(9, 1, 2));
  NAD_EC1_Params block;
  ASSERT_EQ(Load_ZIMP_Table_Definitions(&block), 3);
  Values("#NAD\nDeutschland-Nord\n 2\n~TAB 1\nNord\n 9 9\n 9 9\n"
         "#NAD\nDeutschland\n 2\n~DATA\n 0 3 4\n"
         "~TAB 1\nDIN EN 1991-1-4/NA\n -1.4 -1.7\n -1.2 -1.4\n"
         "~TAB 4\nohne Definition\n 5 5 5\n"
         "~TAB 8\nnur Modus 2\n 0.5 0.6\n"
         "~TAB 9\nnur Modus 1\n 0.7 0.8\n"
         "~TAB 99\n 12 0\n 1 2 3 4 5 6 7 8 9 10 11 12\n"
         "#NAD\nEC-Standardparameter\n 1\n~TAB 1\nEN\n 8 8\n 8 8\n");
  Read_ZIMP_Set(data_ + "\\NAD\\ZIMP-Tabs.val", "Deutschland", &block);

  // Only the whole name "Deutschland" matches, not "Deutschland-Nord" and
  // not the following block.
  EXPECT_EQ(block.Mode, 2);
  EXPECT_EQ(block.Zone_Setting1, 3);
  EXPECT_EQ(block.Zone_Setting2, 4);
  const ZIMP_Table* t = block.Tables[0];
  EXPECT_EQ(t->Loaded, 1);
  EXPECT_EQ(t->Set_Title, "DIN EN 1991-1-4/NA");
  EXPECT_EQ(t->Values, (std::vector<double>{-1.4, -1.7, -1.2, -1.4}));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(block.List[i], i + 1);

  // Variant 0 (recommended values): mode 1, slot 8 is not offered.
  Apply_NAD_EC1_Variant(&block, 0);
  EXPECT_EQ(block.Mode, 1);
  EXPECT_EQ(block.Tables[7]->Loaded, 0);
  EXPECT_EQ(block.Tables[7]->Set_Title, "");
  EXPECT_EQ(block.Tables[8]->Loaded, 1);
  // Any other variant: mode 2, slot 9 is not offered.
  Read_ZIMP_Set(data_ + "\\NAD\\ZIMP-Tabs.val", "Deutschland", &block);
  Apply_NAD_EC1_Variant(&block, 1);
  EXPECT_EQ(block.Mode, 2);
  EXPECT_EQ(block.Tables[7]->Loaded, 1);
  EXPECT_EQ(block.Tables[8]->Loaded, 0);
}

TEST_F(ZimpTest, IncompleteTableIsNotOffered) {
  Definitions(Table(1, 2, 2));
  NAD_EC1_Params block;
  ASSERT_EQ(Load_ZIMP_Table_Definitions(&block), 1);
  Values("#NAD\nA\n 1\n~TAB 1\nA\n 1 2\n 3 4\n#NAD\nB\n 1\n~TAB 1\nB\n 5 6\n x\n");
  Read_ZIMP_Set(data_ + "/NAD/ZIMP-Tabs.val", "A", &block);
  EXPECT_EQ(block.Tables[0]->Loaded, 1);
  Read_ZIMP_Set(data_ + "/NAD/ZIMP-Tabs.val", "B", &block);
  EXPECT_EQ(block.Tables[0]->Loaded, 0);
}

// A user set whose name the user value file does not hold keeps the tables
// of the standard set, which the reset loads first; a named one gets its own.
TEST_F(ZimpTest, UserSetTakesItsTablesFromTheUserFile) {
  setenv("JZT_DATA", test::Repo_Data().c_str(), 1);
  Write_User_Set(1, 5, "Ohne Tabellen", 1);
  Write_User_Set(2, 6, "Mit Tabellen", 1);
  Write(dram_ + "/ZIMP-NADs.def", "#NAD\nMit Tabellen\n 2\n~TAB 1\nEigene\n"
                                  " -2.0 -2.1 -0.8 -1.1 -0.5 -0.5 0.8 1.0 -0.5 -0.5\n"
                                  " -1.2 -1.4 -0.8 -1.1 -0.5 -0.5 0.8 1.0 -0.5 -0.5\n"
                                  " -1.2 -1.4 -0.8 -1.1 -0.5 -0.5 0.7 1.0 -0.3 -0.3\n");
  Set_Activ_NAD("Ohne Tabellen");
  const ZIMP_Table* wall = Get_NAD_EC1_Params()->Tables[0];
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->Loaded, 1);
  EXPECT_DOUBLE_EQ(wall->Values[0], -1.2);  // EN 1991-1-4, Table 7.1
  EXPECT_EQ(Get_NAD_EC1_Params()->Mode, 2);

  Set_Activ_NAD("Mit Tabellen");
  EXPECT_DOUBLE_EQ(wall->Values[0], -2.0);
  EXPECT_EQ(wall->Set_Title, "Eigene");
  // Roof tables the user file does not hold stay those of the standard set.
  EXPECT_EQ(Get_NAD_EC1_Params()->Tables[2]->Loaded, 1);
}

}  // namespace
}  // namespace kuvo
