// What start-up's Register_Modules hands to the registries of the lower
// floors: the hooks that forget a freed element, the user-defined wall type,
// and the annex chapters of the materials present.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "codes/nad.h"
#include "document/nadprint.h"
#include "document/document.h"
#include "document/printprops.h"
#include "loads/actions.h"
#include "shell/wallsheet.h"
#include "model/model_fixture.h"
#include "model/objekt.h"
#include "model/project.h"
#include "shell/startup.h"
#include "shell/wallsheet.h"
#include "timber/metall_provider.h"
#include "codes/alguete.h"
#include "walltypes/requests.h"
#include "walltypes/concrete/stahlbeton.h"
#include "masonry/mwbemop.h"
#include "host/velkwin.h"

namespace {

using namespace kuvo;

class Registration : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    saved_chapters_ = Document_Chapters();
    setenv("JZT_DATA", (std::string(KUVO_SOURCE_DIR) + "/data").c_str(), 1);
    Reset_Loadstructure();
    Register_Modules();
  }
  void TearDown() override {
    Reset_Loadstructure();
    Document_Chapters() = saved_chapters_;
    Reset_PrintProps();
    Basics().Norm = 1;
    Model_Test::TearDown();
  }
  static std::string Write(void (*writer)(FILE*)) {
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    writer(f);
    std::fclose(f);
    std::string text(data, size);
    std::free(data);
    return text;
  }
  Document_Chapter_Writers saved_chapters_;
};

// A wall freed after registration takes its per-wall loads with it: its
// entry loses the wall at once, and a new wall (possibly at the freed one's
// address) starts without loads.
TEST_F(Registration, AFreedWallTakesItsLoadsWithIt) {
  Objekt* w1 = Add_Wall(1, 0, 0, 4, 0);
  Objekt* w2 = Add_Wall(2, 0, 5, 4, 5);
  Lastfall* l = New_Lastfall(LFA_NORMAL, New_Einwirkung());
  ASSERT_EQ(l->wandlast_count, 2);
  l->wandlasten[1].qa = 8.0;
  Free_Objekt(w2);
  EXPECT_EQ(l->wandlasten[1].objekt, nullptr);
  Objekt* w3 = Add_Wall(3, 0, 9, 4, 9);
  Sync_Wandlasten();
  ASSERT_EQ(l->wandlast_count, 2);
  EXPECT_EQ(l->wandlasten[0].objekt, w1);
  EXPECT_EQ(l->wandlasten[1].objekt, w3);
  EXPECT_DOUBLE_EQ(l->wandlasten[1].qa, 0.0);
}

// After start-up's registration every material answers the calculation's
// requests through its own module: the user-defined elements (stiffness
// k = 1000 MN/m by default), masonry, timber frame walls with their
// property pages, solid-timber columns with the timber column pages,
// concrete, steel bracing and solid-timber walls.
TEST_F(Registration, EveryMaterialAnswersThroughItsModule) {
  EXPECT_NE(Get_Walltype_Module(MAT_FREI)->Steifigkeit_Wand, nullptr);
  EXPECT_NE(Get_Walltype_Module(MAT_FREI)->Check_Stuetze, nullptr);
  Objekt* w = Add_Wall(1, 0, 0, 4, 0, MAT_FREI);
  Steifigkeit_Werte s;
  ASSERT_TRUE(Request_Steifigkeit(*w, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  // k = 1000 MN/m by default: 1 000 000 kN/m.
  EXPECT_DOUBLE_EQ(s.C, 1.0e6);
  Objekt* stone = Add_Wall(2, 0, 5, 4, 5, MAT_MAUERWERK);
  EXPECT_TRUE(Request_Steifigkeit(*stone, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  Objekt* timber = Add_Wall(3, 0, 9, 4, 9, MAT_HOLZ);
  EXPECT_TRUE(Request_Steifigkeit(*timber, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  // The timber pages: wall material page, column material and check pages,
  // the column pages also for solid-timber columns.
  EXPECT_NE(Get_Properties_Page(2, 0, MAT_HOLZ), nullptr);
  EXPECT_NE(Get_Properties_Page(3, 0, MAT_HOLZ), nullptr);
  EXPECT_NE(Get_Properties_Page(2, 1, MAT_HOLZ), nullptr);
  EXPECT_NE(Get_Properties_Page(3, 1, MAT_VOLLHOLZ), nullptr);
  // Concrete walls answer through their module.
  Objekt* concrete = Add_Wall(4, 0, 13, 4, 13, MAT_STAHLBETON);
  EXPECT_TRUE(Request_Steifigkeit(*concrete, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  EXPECT_GT(s.C, 0.0);
  // Steel bracing and solid-timber walls answer as well.
  Objekt* steel = Add_Wall(5, 0, 17, 4, 17, MAT_STAHL);
  EXPECT_TRUE(Request_Steifigkeit(*steel, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  Objekt* solid = Add_Wall(6, 0, 21, 4, 21, MAT_VOLLHOLZ);
  EXPECT_TRUE(Request_Steifigkeit(*solid, 4.0, 3.0, Steifigkeit_Schalter{}, s));
}

// A material whose module has not registered answers nothing: the module
// table after start-up with the masonry entry emptied (as before its
// Register_Mauerwerk) and put back at the end. A masonry wall then has no
// stiffness and no dead weight (0), no result record, no utilisation (-1)
// and no property pages, while a timber wall of the same table still
// answers.
TEST_F(Registration, AMaterialWhoseModuleIsNotRegisteredAnswersNothing) {
  struct Zurueck {
    Walltype_Module gespeichert = *Get_Walltype_Module(MAT_MAUERWERK);
    ~Zurueck() { *Get_Walltype_Module(MAT_MAUERWERK) = gespeichert; }
  } zurueck;
  Objekt* stone = Add_Wall(1, 0, 0, 4, 0, MAT_MAUERWERK);
  Objekt* timber = Add_Wall(2, 0, 5, 4, 5, MAT_HOLZ);
  Steifigkeit_Werte s;
  ASSERT_TRUE(Request_Steifigkeit(*stone, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  ASSERT_NE(Get_Properties_Page(2, 0, MAT_MAUERWERK), nullptr);

  *Get_Walltype_Module(MAT_MAUERWERK) = Walltype_Module{};
  EXPECT_FALSE(Request_Steifigkeit(*stone, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  EXPECT_EQ(s.C, 0.0);
  double g = 1.0;
  EXPECT_FALSE(Request_Eigengewicht(*stone, 4.0, 3.0, g));
  EXPECT_EQ(g, 0.0);
  EXPECT_EQ(Request_New_Result(*stone), nullptr);
  EXPECT_EQ(Request_MaxAusnutzung(*stone), -1.0);
  for (int page : {2, 3})
    for (int column : {0, 1})
      EXPECT_EQ(Get_Properties_Page(page, column, MAT_MAUERWERK), nullptr) << page << " " << column;
  EXPECT_TRUE(Request_Steifigkeit(*timber, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  EXPECT_NE(Get_Properties_Page(2, 0, MAT_HOLZ), nullptr);
}

// The shell holds one pair of hooks around the property sheet: after a
// confirmed sheet of a concrete wall both the masonry preparation (it opens
// the masonry options page under the project's design code) and the concrete completion (it keeps
// the density in whole kg/m³) have run.
TEST_F(Registration, OneHookPairRunsTheMasonryAndTheConcreteHooks) {
  Basics().Norm = 1;
  host::Reset_Host(1280, 1024);
  Objekt* w = Add_Wall(1, 0, 0, 4, 0, MAT_STAHLBETON);
  Init_Stahlbeton_Defaults_geprueft(w->Eigenschaften.Stahlbeton);
  Set_Stahlbeton_Beton(w->Eigenschaften.Stahlbeton, 0, 25);  // LC25/28
  Set_Stahlbeton_Rohdichte(w->Eigenschaften.Stahlbeton, 0, 1850.7);
  // The masonry part of the wall's record as a DIN check leaves it (k_A 1.25).
  Stab_MwkOps mw;
  Set_Stab_MwkOps_Defaults(&mw, 9);
  std::memcpy(w->Eigenschaften.Mauerwerk.MwkOps, &mw, sizeof mw);
  host::Set_Event_Script_Text("key Enter\n");
  Edit_Object_Properties(w, 3);
  // The masonry preparation opened its page under the project's code 22
  // (EC 6): its check takes k_A from the engine (0).
  std::memcpy(&mw, w->Eigenschaften.Mauerwerk.MwkOps, sizeof mw);
  EXPECT_DOUBLE_EQ(mw.k_A, 0.0);
  EXPECT_EQ(Get_Stahlbeton_Rohdichte(w->Eigenschaften.Stahlbeton, 0), 1850.0);
  EXPECT_NE(Get_Properties_Page(2, 1, MAT_STAHLBETON), nullptr);
  EXPECT_NE(Get_Properties_Page(3, 0, MAT_STAHLBETON), nullptr);
}

// The masonry module's pages of the property sheet: the material and the
// check-options page of walls and of piers.
TEST_F(Registration, MasonryPagesOfThePropertySheet) {
  for (int page : {2, 3})
    for (int column : {0, 1})
      EXPECT_NE(Get_Properties_Page(page, column, MAT_MAUERWERK), nullptr) << page << " " << column;
}

// Solid timber walls answer through their module: defaults, pages,
// stiffness and the scene; code-5 columns keep the timber column pages.
TEST_F(Registration, SolidTimberWallsAnswerThroughTheirModule) {
  Init_Default_Eigenschaften();
  EXPECT_EQ(Default_Eigenschaften().Vollholz.Wanddicke, 100.0);
  EXPECT_EQ(Default_Eigenschaften().Vollholz.BSTH_Lamellendicke, 40.0);
  EXPECT_NE(Get_Properties_Page(2, 0, MAT_VOLLHOLZ), nullptr);
  EXPECT_NE(Get_Properties_Page(3, 0, MAT_VOLLHOLZ), nullptr);
  EXPECT_EQ(Get_Properties_Page(2, 1, MAT_VOLLHOLZ), Get_Properties_Page(2, 1, MAT_HOLZ));
  Objekt* w = Add_Wall(1, 0, 0, 4, 0, MAT_VOLLHOLZ);
  w->Eigenschaften.Vollholz = Default_Eigenschaften().Vollholz;
  w->Eigenschaften.Vollholz.Wandtyp = 1;
  Steifigkeit_Werte s;
  ASSERT_TRUE(Request_Steifigkeit(*w, 4.0, 3.0, Steifigkeit_Schalter{}, s));
  // C24 lamellae, d = 100 mm: G = 0.006 · 11 000 000 / 1.3, K = G · 0.4 / 3.
  EXPECT_NEAR(s.C, 6769.23, 0.01);
  double g = 0.0;
  ASSERT_TRUE(Request_Eigengewicht(*w, 4.0, 3.0, g));
  EXPECT_NEAR(g, 350.0 * 0.1 * 3.0 / 100.0, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(w->Eigenschaften), 0.1);
}

// The timber library answers plate and fastener steels from the grade and
// alloy tables: code 5 "S235 (St37)" with f_u 360 N/mm² (DIN 18800-1
// Tab. 1: St 37 f_u = 360), alloy 43 "6082 T6/T651 > 6".
TEST_F(Registration, TimberReadsSteelGradesAndAlloysFromTheTables) {
  EXPECT_STREQ(timber::Holz_StGuete_Name(5), "S235 (St37)");
  EXPECT_DOUBLE_EQ(timber::Holz_StGuete_fu(5), 360.0);
  EXPECT_STREQ(timber::Holz_AlGuete_Name(43), "6082 T6/T651 > 6");
  EXPECT_DOUBLE_EQ(timber::Holz_AlGuete_fu(43), Get_AlGuete_fu(43));
}

// Under the Eurocodes with the annex switch on, the annex chapter holds the
// blocks of the materials present: a masonry wall and a steel column bring
// EC6 and EC3, no concrete or timber block. Under DIN nothing is written.
TEST_F(Registration, AnnexChapterHoldsTheBlocksOfTheMaterialsPresent) {
  Set_Activ_NAD("Deutschland");
  Add_Wall(1, 0, 0, 4, 0, MAT_MAUERWERK);
  Add_Column(2, 6, 0, MAT_STAHL);
  Set_Print_Switch(DS_NAD_PARAMETER, 1);
  Basics().Norm = 1;
  const std::string doc = Write(&Print_NAD_Chapter);
  EXPECT_NE(doc.find("Parameter der nationalen Anhänge"), std::string::npos);
  EXPECT_NE(doc.find("Teilsicherheitsbeiwerte für Mauerwerk"), std::string::npos);
  EXPECT_NE(doc.find(Write(&Print_NAD_EC6_Params)), std::string::npos);
  EXPECT_NE(doc.find(Write(&Print_NAD_EC3_Params)), std::string::npos);
  EXPECT_EQ(doc.find(Write(&Print_NAD_EC5_Params)), std::string::npos);
  EXPECT_EQ(doc.find(Write(&Print_NAD_EC2_Params)), std::string::npos);
  Basics().Norm = 0;
  EXPECT_EQ(Write(&Print_NAD_Chapter), "");
}

}  // namespace
