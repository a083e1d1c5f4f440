// The active annex, the list of annexes and the delivered sets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "nad_fixture.h"

namespace kuvo {
namespace {

using test::Messages;
using test::NadTest;
namespace fs = std::filesystem;

class ActiveNadTest : public NadTest {
 protected:
  // Reads the annex keyword from a project text.
  void Read_Project(const std::string& text) {
    const std::string path = root_ + "/HAUS1.INP";
    Write(path, text);
    FILE* f = KFile_Open(path, "r");
    ASSERT_NE(f, nullptr);
    Read_Activ_NADName(f);
    std::fclose(f);
  }
  static double Value(int slot, int row, int position) {
    const ZIMP_Table* t = Get_NAD_EC1_Params()->Tables[slot];
    EXPECT_NE(t, nullptr);
    if (!t) return -99;
    EXPECT_EQ(t->Loaded, 1);
    return t->Values[static_cast<std::size_t>(row * t->Columns + position)];
  }
};

// A project without annex keyword gets "Deutschland" as delivered; the hand
// check of DIN EN 1990/NA, Tables NA.A.1.1 and NA.A.1.2(B).
TEST_F(ActiveNadTest, ProjectWithoutKeywordGetsTheDeliveredGermanSet) {
  Read_Project("#BASICS 1\n 1 0\n");
  EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
  const NAD_Record& r = NAD_Process_Record();
  EXPECT_EQ(r.Set_Number, 18);
  EXPECT_EQ(r.Name, "Deutschland");
  EXPECT_EQ(r.Variant, 1);
  EXPECT_EQ(r.User_Set, 0);
  EXPECT_EQ(Activ_NAD_Number(), 18);

  const NAD_EC0_Params* ec0 = Get_NAD_EC0_Params();
  EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Staendig][0], 1.35);      // γG,sup
  EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Staendig][1], 1.00);      // γG,inf
  EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Veraenderlich][0], 1.50); // γQ
  EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Veraenderlich][1], 0.00);
  const double kA[3] = {0.7, 0.5, 0.3}, kSnow[3] = {0.5, 0.2, 0.0}, kWind[3] = {0.6, 0.2, 0.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(ec0->Psi[NAD_Psi_AB][i], kA[i]);
    EXPECT_DOUBLE_EQ(ec0->Psi[NAD_Psi_Snow_Low][i], kSnow[i]);
    EXPECT_DOUBLE_EQ(ec0->Psi[NAD_Psi_Wind][i], kWind[i]);
  }
  EXPECT_DOUBLE_EQ(ec0->Psi[NAD_Psi_Snow_Low][3], 0.5);  // DIN EN 1998-1/NA
  EXPECT_EQ(ec0->Version, 5);

  // DIN EN 1991-1-4/NA, Table NA.1: h/d >= 5, zone A cpe,10 -1.4 and cpe,1 -1.7;
  // h/d <= 0.25, zone D cpe,10 +0.7.
  const NAD_EC1_Params* ec1 = Get_NAD_EC1_Params();
  EXPECT_EQ(ec1->Mode, 2);
  EXPECT_DOUBLE_EQ(Value(0, 0, 0), -1.4);
  EXPECT_DOUBLE_EQ(Value(0, 0, 1), -1.7);
  EXPECT_DOUBLE_EQ(Value(0, 2, 6), 0.7);
  EXPECT_TRUE(Messages().empty());
}

// The recommended values, and the wind tables of EN 1991-1-4 at the
// positions the roof routines read.
TEST_F(ActiveNadTest, StandardSetHasTheRecommendedWindTables) {
  Set_Activ_NAD("EC-Standardparameter");
  EXPECT_STREQ(Get_Activ_NADName(), "EC-Standardparameter");
  EXPECT_EQ(Activ_NAD_Number(), 19);
  EXPECT_EQ(NAD_Process_Record().Variant, 0);
  EXPECT_EQ(Get_NAD_EC1_Params()->Mode, 1);
  EXPECT_DOUBLE_EQ(Get_NAD_EC0_Params()->Gamma_PT[NAD_Veraenderlich][0], 1.5);

  struct Case { int slot, row, position; double cpe; };
  const Case cases[] = {
      {0, 0, 0, -1.2}, {0, 0, 8, -0.7}, {0, 1, 8, -0.5}, {0, 2, 8, -0.3}, {0, 1, 6, 0.8},  // Tab. 7.1
      {2, 0, 6, -2.3}, {2, 0, 12, 0.0}, {2, 3, 12, 0.7}, {2, 3, 16, 0.4},  // Tab. 7.3a, 5° and 30°
      {2, 6, 6, -0.5}, {2, 1, 6, -2.4},                                    // 75°; 10° between 5° and 15°
      {4, 0, 8, -1.0}, {4, 7, 0, -0.5}, {4, 7, 10, 0.7}, {4, 7, 16, 0.0},  // Tab. 7.4a, -45°, 30°
      {4, 3, 6, -0.6}, {4, 3, 16, 0.2},                                    // -5°: zone I +0.2/-0.6
      {6, 0, 6, -0.3}, {6, 2, 18, 0.5}, {6, 2, 20, 0.7}, {6, 1, 10, -1.2}, // Tab. 7.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " row " << c.row << " pos " << c.position);
    EXPECT_NEAR(Value(c.slot, c.row, c.position), c.cpe, 1e-12);
  }
}

TEST_F(ActiveNadTest, EmptyOrMissingNameInTheProjectGivesDeutschland) {
  const char* const projects[] = {"ACTIV_NADNAME\n«»\n", "ACTIV_NADNAME\nDeutschland\n", "#OBJECTS 0\n"};
  for (const char* project : projects) {
    Reset_NAD_State();
    Read_Project(project);
    EXPECT_STREQ(Activ_NADName(), "Deutschland") << project;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ActiveNadTest, UserSetsAreListedUpToTheFirstGap) {
  Write_User_Set(1, 5, "Bayern");
  Write_User_Set(2, 18, "Nord");  // the set number of "Deutschland" again
  Write_User_Set(4, 7, "Hinter der Lücke");
  Build_NAD_List();
  const auto& list = NAD_List();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].Name, "EC-Standardparameter");
  EXPECT_EQ(list[0].Set_Number, 19);
  EXPECT_EQ(list[1].Name, "Deutschland");
  EXPECT_EQ(list[1].Set_Number, 18);
  EXPECT_EQ(list[2].Name, "Bayern");
  EXPECT_EQ(list[2].File_Number, 1);
  EXPECT_EQ(list[3].Name, "Nord");
  EXPECT_EQ(list[3].Set_Number, 18);
  EXPECT_EQ(list[3].File_Number, 2);

  // The name, not the number, identifies the active annex.
  Read_Project("ACTIV_NADNAME\n«Nord»\n");
  EXPECT_STREQ(Get_Activ_NADName(), "Nord");
  EXPECT_EQ(NAD_Process_Record().Name, "Nord");
  EXPECT_EQ(NAD_Process_Record().User_Set, 1);
  EXPECT_TRUE(Messages().empty());

  // Without DRAM the list keeps its two built-in entries.
  unsetenv("JZT_DRAM");
  Build_NAD_List();
  EXPECT_EQ(NAD_List().size(), 2u);
}

// The list holds at most 300 entries: the two built-in ones and 298 files.
TEST_F(ActiveNadTest, ListStopsAtItsCapacity) {
  for (int n = 1; n <= 300; ++n) Write_User_Set(n, 20, "Satz " + std::to_string(n));
  Build_NAD_List();
  ASSERT_EQ(NAD_List().size(), 300u);
  EXPECT_EQ(NAD_List()[299].Name, "Satz 298");
  EXPECT_EQ(NAD_List()[299].File_Number, 298);
}

TEST_F(ActiveNadTest, UnknownNameFallsBackToDeutschlandWithAWarning) {
  Write_User_Set(1, 5, "Bayern");
  Set_Activ_NAD("Bayern");
  EXPECT_STREQ(Get_Activ_NADName(), "Bayern");
  fs::remove(dram_ + "/NADS/1.NAD");  // deleted meanwhile
  Set_Activ_NAD("Bayern");
  EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
  EXPECT_EQ(NAD_Process_Record().Set_Number, 18);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Warnung");
  const auto& lines = Messages()[0].lines;
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Das mit dem Programm verknüpfte NAD");
  EXPECT_EQ(lines[1], "Bayern");
  EXPECT_EQ(lines[5], "Deutschland");

  // The value of older projects maps to "Deutschland" without a warning.
  Messages().clear();
  Set_Activ_NAD("lokale Definitionen");
  EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
  EXPECT_TRUE(Messages().empty());
}

// The active name itself may be handed back: it is copied before it is
// replaced.
TEST_F(ActiveNadTest, ActivatingTheActiveNameAgain) {
  Write_User_Set(1, 5, "Bayern");
  Set_Activ_NAD("Bayern");
  Set_Activ_NAD(Activ_NADName());
  EXPECT_STREQ(Get_Activ_NADName(), "Bayern");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ActiveNadTest, GettersAnswerTheSameBlockAndLoadOnce) {
  NAD_EC0_Params* first = Get_NAD_EC0_Params();
  first->Gamma_PT[0][0] = 2.5;  // a second load would reset it
  EXPECT_EQ(Get_NAD_EC0_Params(), first);
  EXPECT_DOUBLE_EQ(Get_NAD_EC0_Params()->Gamma_PT[0][0], 2.5);
  EXPECT_EQ(Get_NAD_EC1_Params(), &NAD_Process_Record().EC1);
  EXPECT_EQ(Get_NAD_EC5_Params(), Get_NAD_EC5_Params());
  // Loading another set keeps the addresses.
  Set_Activ_NAD("EC-Standardparameter");
  EXPECT_EQ(Get_NAD_EC0_Params(), first);
  EXPECT_DOUBLE_EQ(first->Gamma_PT[0][0], 1.35);
}

TEST_F(ActiveNadTest, WritingAProjectWithoutActiveAnnexWritesDeutschland) {
  const std::string path = root_ + "/OUT.INP";
  FILE* f = KFile_Open(path, "w");
  ASSERT_NE(f, nullptr);
  Write_Activ_NAD_EC2(f);
  ASSERT_EQ(std::fclose(f), 0);
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(path, bytes));
  EXPECT_EQ(bytes, "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
}

// The delivered "Deutschland" cannot be read: the engineer is told, and the
// recommended values are not shown under the name "Deutschland".
TEST_F(ActiveNadTest, UnreadableDeliveredGermanSetIsReportedAndNotShownAsGerman) {
  const std::string data = root_ + "/DATA";
  fs::create_directories(data + "/NAD");
  for (const char* name : {"Standard.NAD", "ZIMP-Tabs.def", "ZIMP-Tabs.val"})
    fs::copy_file(test::Repo_Data() + "/NAD/" + name, data + "/NAD/" + name);
  setenv("JZT_DATA", data.c_str(), 1);

  Set_Activ_NAD(nullptr);
  EXPECT_STREQ(Get_Activ_NADName(), "EC-Standardparameter");
  EXPECT_EQ(Activ_NAD_Number(), 19);
  EXPECT_EQ(NAD_Process_Record().Set_Number, 19);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Installationsfehler");
  EXPECT_EQ(Messages()[0].lines[0], "Das Anwendungsdokument «Deutschland»");

  // A header without number counts as unreadable too. Asked for by name (as
  // the project file asks), the set is found in the list: no second sheet
  // says it "kann nicht gefunden werden", and the project keeps its annex.
  Messages().clear();
  Write(data + "/NAD/Deutschland.NAD", "NAD/Version\n 18 «Deutschland» 1\n");
  Set_Activ_NAD("Deutschland");
  EXPECT_STREQ(Get_Activ_NADName(), "EC-Standardparameter");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Installationsfehler");
  EXPECT_EQ(Messages()[0].lines.back(), "Das Projekt bleibt mit «Deutschland» verknüpft.");
  EXPECT_EQ(Project_NADName(), "Deutschland");
  // Saving writes the project's annex, not the recommended values' name.
  char* text = nullptr;
  size_t length = 0;
  FILE* f = open_memstream(&text, &length);
  Write_Activ_NADName(f);
  std::fclose(f);
  EXPECT_EQ(std::string(text, length), "\n\nACTIV_NADNAME\n«Deutschland»\n");  // UTF-8 in memory
  std::free(text);
  // Once the set is readable again, the same project loads it.
  fs::copy_file(test::Repo_Data() + "/NAD/Deutschland.NAD", data + "/NAD/Deutschland.NAD",
                fs::copy_options::overwrite_existing);
  Messages().clear();
  Set_Activ_NAD(Project_NADName().c_str());
  EXPECT_STREQ(Get_Activ_NADName(), "Deutschland");
  EXPECT_EQ(NAD_Process_Record().Set_Number, 18);
  EXPECT_TRUE(Messages().empty());
}

// Under DIN the wind tables of DIN 1055-4 stay in place when the annex is
// loaded again, and the switch back to the Eurocodes restores the annex's.
TEST_F(ActiveNadTest, DinWindTablesSurviveReloadingAndGoWithTheEurocodes) {
  Set_Activ_NAD("EC-Standardparameter");
  EXPECT_DOUBLE_EQ(Value(0, 0, 0), -1.2);
  Load_NAD_EC1_DIN1055();
  EXPECT_DOUBLE_EQ(Value(0, 0, 0), -1.4);  // DIN 1055-4, Table 3, h/d >= 5, zone A
  Set_Activ_NAD("EC-Standardparameter");
  EXPECT_DOUBLE_EQ(Value(0, 0, 0), -1.4);
  EXPECT_EQ(Load_NAD_EC1_Eurocode(), 0);
  EXPECT_DOUBLE_EQ(Value(0, 0, 0), -1.2);
}

// Both delivered sets, row by row, against the published tables:
// ψ0, ψ1, ψ2 of EN 1990, Table A1.1 and DIN EN 1990/NA, Table NA.A.1.1 (the
// German annex repeats the recommended values for buildings and adds the rows
// "Baugrundsetzungen" 1.0/1.0/1.0 and "Sonstige Einwirkungen" 0.8/0.7/0.5);
// the last column is ψ2 of the earthquake combination (ψ2, except snow: 0.5
// after DIN EN 1998-1/NA). γ of the persistent and transient situation after
// Table A1.2(B) / NA.A.1.2(B): γG 1.35/1.00, γQ 1.50/0.
TEST_F(ActiveNadTest, DeliveredSetsHoldThePublishedFactorsForBuildings) {
  const double psi[12][4] = {
      {0.7, 0.5, 0.3, 0.3},  // A, B
      {0.7, 0.7, 0.6, 0.6},  // C, D
      {1.0, 0.9, 0.8, 0.8},  // E
      {0.7, 0.7, 0.6, 0.6},  // F
      {0.7, 0.5, 0.3, 0.3},  // G
      {0.0, 0.0, 0.0, 0.0},  // H
      {0.5, 0.2, 0.0, 0.5},  // snow up to 1000 m
      {0.7, 0.5, 0.2, 0.5},  // snow above 1000 m
      {0.6, 0.2, 0.0, 0.0},  // wind
      {0.6, 0.5, 0.0, 0.0},  // temperature
      {1.0, 1.0, 1.0, 1.0},  // settlements
      {0.8, 0.7, 0.5, 0.5},  // other actions
  };
  for (const char* set : {"EC-Standardparameter", "Deutschland"}) {
    Set_Activ_NAD(set);
    ASSERT_STREQ(Get_Activ_NADName(), set);
    const NAD_EC0_Params* ec0 = Get_NAD_EC0_Params();
    EXPECT_EQ(ec0->Version, 5) << set;
    for (int r = 0; r < 12; ++r)
      for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(ec0->Psi[r][i], psi[r][i]) << set << " row " << r << " value " << i;
    EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Staendig][0], 1.35) << set;
    EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Staendig][1], 1.00) << set;
    EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Veraenderlich][0], 1.50) << set;
    EXPECT_DOUBLE_EQ(ec0->Gamma_PT[NAD_Veraenderlich][1], 0.00) << set;
    // EN 1990, 6.4.3.3 and 6.4.3.4: accidental action and earthquake γ = 1.0.
    EXPECT_DOUBLE_EQ(ec0->Gamma_Acc[NAD_Sonderlast][0], 1.0) << set;
    EXPECT_DOUBLE_EQ(ec0->Gamma_EQ[NAD_Erdbeben][0], 1.0) << set;
  }
}

}  // namespace
}  // namespace kuvo
