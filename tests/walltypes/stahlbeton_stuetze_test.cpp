// Design of a reinforced-concrete column through the real check driver and
// section design: the column's axis distance holds for the bars of both
// faces, so a centric column needs the same steel for every axis distance.
#include <gtest/gtest.h>

#include "concrete/checks/btn015.h"
#include "concrete/materials/stbemop.h"
#include "model/model_fixture.h"
#include "model/project.h"
#include "tests/walltypes/stahlbeton_test_satz.h"
#include "walltypes/check_context.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"

using namespace kuvo;

namespace {

class Stahlbeton_Stuetze_Bemessung : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;  // DIN 1045-1
    Stahlbeton_BOP() = BOP_Sicherheitsbeiwerte{};  // a new session: the side file not read yet
  }
};

// Test double of the driver: keeps the column's design options as handed over.
Stab_BemeOps g_optionen;
int Treiber_merkt(Btn015_Lauf&, int, int, int, Btn015_Bauteil* b, int, Nachweis_Lastfall*, Btn015_Ergebnis* e) {
  g_optionen = *static_cast<const Stab_BemeOps*>(b->Optionen);
  Init0_Btn015_Ergebnis(e);
  return 0;
}

}  // namespace

// The design options carry the axis distance for the layers of both faces
// (first and third distance: top and bottom layer of direction 1; second and
// fourth: direction 2).
TEST_F(Stahlbeton_Stuetze_Bemessung, AxisDistanceForBothFaces) {
  Stahlbeton_Daten rec = kuvo_test::Stahlbeton_Record();
  rec.Stuetze_Achsabstand = 7.0;
  Stahlbetonstuetze_Result r;
  Check_Stahlbetonstuetze(rec, 3.0, kSb_Init, 0.0, &r, kuvo_test::Test_Kontext(), &Treiber_merkt);
  Check_Stahlbetonstuetze(rec, 3.0, 0, 1000.0, &r, kuvo_test::Test_Kontext(), &Treiber_merkt);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(g_optionen.Randabstand[i], 7.0) << i;
}

// Centric column after DIN 1045-1, C30/37 and B500, not slender:
//   fcd = α·fck/γc = 0.85·30/1.5 = 17.0 N/mm² = 1.70 kN/cm²
//   fyd = 500/1.15 = 434.78 N/mm² = 43.478 kN/cm²; centric strain limit
//   −2.2 ‰ > εyd = 2.174 ‰, so both faces yield: σs = fyd
//   As = (Nd − fcd·Ac)/fyd, the same for every axis distance
// 45 × 45 cm, Ac = 2025 cm², h = 2.75 m: λ = 275/(45/√12) = 21.2 < 25;
//   Nd = 1.35·2213.9 + 1.5·1000 = 4488.79 kN
//   As = (4488.79 − 1.70·2025)/43.478 = 1046.29/43.478 = 24.06 cm²
//   (with the second face's bars on the edge the design gave 28.92 cm²)
//   above the DIN minimum 0.15·4488.79/43.478 = 15.49 cm².
// 35 × 35 cm, Ac = 1225 cm², h = 2.00 m: λ = 200/(35/√12) = 19.8 < 25;
//   Nd = 2471.37 kN: As = (2471.37 − 1.70·1225)/43.478 = 388.87/43.478
//   = 8.94 cm² (minimum 0.15·2471.37/43.478 = 8.53 cm²).
TEST_F(Stahlbeton_Stuetze_Bemessung, CentricColumnAfterDin) {
  const struct {
    double bd, a, h, Nd, As;
  } cases[] = {
      {45.0, 7.0, 2.75, 4488.79, 24.06},
      {45.0, 5.0, 2.75, 4488.79, 24.06},
      {35.0, 5.0, 2.00, 2471.37, 8.94},
      {35.0, 3.5, 2.00, 2471.37, 8.94},
  };
  for (const auto& c : cases) {
    Stahlbeton_Daten rec = kuvo_test::Stahlbeton_Record();
    ASSERT_EQ(Get_Stahlbeton_Beton(rec, 1), kStahlbeton_Beton_Stuetze);  // C30/37
    rec.Stuetze_b = rec.Stuetze_d = c.bd;
    rec.Stuetze_Achsabstand = c.a;
    Stahlbetonstuetze_Result r;
    Check_Stahlbetonstuetze(rec, c.h, kSb_Init, 0.0, &r, kuvo_test::Test_Kontext());
    Check_Stahlbetonstuetze(rec, c.h, 0, c.Nd, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, 0) << c.bd << " " << c.a;
    EXPECT_NEAR(r.As_end, c.As, 0.01) << c.bd << " " << c.a;
    EXPECT_DOUBLE_EQ(r.Nd_bem, -c.Nd);
  }
}
