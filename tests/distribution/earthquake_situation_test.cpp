// The earthquake design situation of a storey worked by hand: the variable
// actions combine with the ψ2 that applies in that situation (the annex's
// earthquake column, the user's ψE of an action with own factors), the masses
// of the earthquake loads with ψE = φ·ψ2 (EN 1990, Eq. (6.12b); EN 1998-1,
// 3.2.4(2)P and 4.2.4). The whole chain runs as in a calculation: factors
// from the delivered annex sets, resultants, vertical-load sums, extremes.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calc_fixture.h"
#include "codes/nad.h"
#include "codes/nadhost.h"
#include "distribution/extremes.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "model/project.h"

using namespace kuvo;

namespace {

void Ignore_Message(const char*, const std::vector<std::string>&) {}

class Earthquake_Storey_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    char templ[] = "/tmp/kuvo_eqpsi_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    setenv("JZT_DRAM", dir_.c_str(), 1);
    setenv("JZT_DATA", (std::string(KUVO_SOURCE_DIR) + "/data").c_str(), 1);
    unsetenv("JZT_EXEC");
    unsetenv("JZT_APPLICATION");
    Set_NAD_Message_Sink(Ignore_Message);
    Reset_NAD_State();
  }
  void TearDown() override {
    Set_NAD_Message_Sink(nullptr);
    Reset_NAD_State();
    unsetenv("JZT_DRAM");
    unsetenv("JZT_DATA");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    Calc_Test::TearDown();
  }

  // An action with automatic factors and one load case of the column force
  // V (kN) and the corner displacement ux (m) at corner 0.
  Einwirkung* Auto_Action(int type, int category, double V, double ux) {
    Einwirkung* e = New_Einwirkung();
    e->type = type;
    e->category = category;
    Column_Case(e, V, ux);
    return e;
  }
  void Column_Case(Einwirkung* e, double V, double ux) {
    Lastfall* l = New_Lastfall(LFA_NORMAL, e);
    l->wandlasten.at(3).qa = V;  // the column, fourth in the sorted objects
    corner_ux_.push_back({l, ux});
  }

  // The storey: three walls and a column that carries every load.
  //   G  permanent                         60 kN   corner 0 ux 0
  //   Q  imposed, category A               25 kN               2 mm
  //   S  snow up to NN + 1000 m            30 kN               3 mm
  //   U  own factors ψ2 0.15, ψE 0.45       6 kN               1 mm
  //   E  earthquake load case               5 kN              10 mm
  // Five storeys; the calculation's own steps in its order.
  void Build_And_Calculate(int norm, const char* annex) {
    Basics().Norm = norm;
    Basics().Anzahl_Geschosse = 5.0;
    if (annex != nullptr) Set_Activ_NAD(annex);
    Wall(1, 0, 0, 2, 0);
    Wall(2, 0, 3, 2, 3);
    Wall(3, 5, 0, 5, 2);
    Column(4, 4, 1);
    Auto_Action(EWT_STAENDIG, kKategorie_A, 60, 0.0);
    Auto_Action(EWT_VERAENDERLICH, kKategorie_A, 25, 0.002);
    Auto_Action(EWT_VERAENDERLICH, 11, 30, 0.003);
    Einwirkung* U = New_Einwirkung();
    U->type = EWT_VERAENDERLICH;
    U->category = 16;
    U->factors_auto = 0;
    U->gamma_sup = 1.5;
    U->gamma_inf = 0.0;
    U->psi0 = 0.6;
    U->psi1 = 0.3;
    U->psi2 = 0.15;
    U->psiE = 0.45;
    Column_Case(U, 6, 0.001);
    Auto_Action(EWT_ERDBEBEN, kKategorie_A, 5, 0.010);
    Renumber_Loadstructure();
    Refresh_Einwirkung_Factors();
    Calc_Resultants_and_Deformations(Basics(), kennwerte_);
    // The slab of this storey has no compliance: the corner displacements
    // are given instead of computed.
    for (const auto& [l, ux] : corner_ux_) l->corner_deformations[0] = {ux, 0, 0};
    Calc_Sum_of_VLoads(kennwerte_);
    ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
    ASSERT_EQ(Calc_Extremes_of_All(), 1);
  }

  std::string dir_;
  std::vector<std::pair<Lastfall*, double>> corner_ux_;
};

// Under the Eurocodes, with either delivered annex set (both carry the
// earthquake ψ2 of snow 0.5, DIN EN 1998-1/NA):
//   EB (EN 1990, Eq. (6.12b)), column force:
//     60 + 0.30·25 + 0.50·30 + 0.45·6 + 5 = 60 + 7.5 + 15 + 2.7 + 5 = 90.2 kN;
//     every action counts with the same factor whichever leads, so the text
//     of the first leading action stays, the terms in list order.
//   Earthquake corner displacement: 0.30·2 + 0.50·3 + 0.45·1 + 10 = 12.55 mm.
//   Masses (row 5 of the sums): φ = (4·0.7 + 1)/5 = 0.76 for category A only
//     (EN 1998-1, Table 4.2 has no φ for snow: it keeps 0.5):
//     60 + 0.76·0.30·25 + 0.50·30 + 0.45·6 = 60 + 5.7 + 15 + 2.7 = 83.4 kN.
//   (With the ψ2 of the other situations the snow would drop out:
//    60 + 7.5 + 0 + 0.15·6 + 5 = 73.4 kN.)
TEST_F(Earthquake_Storey_Test, EurocodeCombinesWithTheEarthquakePsi2) {
  for (const char* annex : {"EC-Standardparameter", "Deutschland"}) {
    SCOPED_TRACE(annex);
    Release_All_Extremes();
    Reset_Loadstructure();
    Delete_All_Objects();
    corner_ux_.clear();
    Build_And_Calculate(1, annex);
    const auto* eb = Get_Situation_Extremes(SIT_EB);
    ASSERT_NE(eb, nullptr);
    const Objekt_Extremes& column = (*eb)[3];
    ASSERT_EQ(column.objekt->Nummer, 4);
    EXPECT_NEAR(column.maxRow[K_QA][K_QA], 90.2, 1e-9);
    EXPECT_EQ(*column.Max_Text(K_QA),
              "aus Lastfall:\n1.00 * ( [1] )\n + 0.30 * ( [2] )\n + 0.50 * ( [3] )\n + 0.45 * ( [4] )\n"
              " + 1.00 * ( [5] )\n");
    EXPECT_NEAR(Get_Deformation_Extremes(3, 0).max[0][0], 0.01255, 1e-12);
    EXPECT_NEAR(VLoad_Sum_Char()[5][0], 83.4, 1e-9);
  }
}

// The same storey under DIN 1055-100: snow ψ2 = 0 after Table A.2, no storey
// factor; the own action keeps the user's ψE.
//   EB: 60 + 0.30·25 + 0·30 + 0.45·6 + 5 = 75.2 kN; the snow term drops out
//   of the text (factor 0).
//   Corner: 0.30·2 + 0.45·1 + 10 = 11.05 mm.
//   Masses: 60 + 0.30·25 + 0 + 0.45·6 = 70.2 kN.
TEST_F(Earthquake_Storey_Test, DinTakesTheTablePsi2AndTheUsersPsiE) {
  Build_And_Calculate(0, nullptr);
  const Objekt_Extremes& column = (*Get_Situation_Extremes(SIT_EB))[3];
  EXPECT_NEAR(column.maxRow[K_QA][K_QA], 75.2, 1e-9);
  EXPECT_EQ(*column.Max_Text(K_QA),
            "aus Lastfall:\n1.00 * ( [1] )\n + 0.30 * ( [2] )\n + 0.45 * ( [4] )\n + 1.00 * ( [5] )\n");
  EXPECT_NEAR(Get_Deformation_Extremes(3, 0).max[0][0], 0.01105, 1e-12);
  EXPECT_NEAR(VLoad_Sum_Char()[5][0], 70.2, 1e-9);
}

// The checks and the document learn from the calculation's context whether
// the earthquake situation is formed: with an earthquake action, not with a
// permanent and an imposed one alone.
TEST_F(Earthquake_Storey_Test, ContextSaysWhetherTheEarthquakeSituationIsFormed) {
  Basics().Norm = 1;
  EXPECT_EQ(Nachweis_Kontext_des_Projekts().Erdbeben, 0);
  for (int type : {EWT_STAENDIG, EWT_VERAENDERLICH}) New_Einwirkung()->type = type;
  EXPECT_EQ(Nachweis_Kontext_des_Projekts().Erdbeben, 0);
  New_Einwirkung()->type = EWT_ERDBEBEN;
  EXPECT_EQ(Nachweis_Kontext_des_Projekts().Erdbeben, 1);
}

}  // namespace
