// Embedding strengths, penetration, required thicknesses and the
// simplified capacity of nails.
#include <cmath>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber::testing {
namespace {

class EmbeddingTest : public FastenerTest {
 protected:
  // f_h,1 and f_h,2 of a joint; answers the message code.
  int Fh(double d, int typ, int p, int m1, int m2, double t1, double t2, double rho1,
         double rho2, double a1 = 0, double a2 = 0, int g1 = 0, int g2 = 0,
         const VM_Lochleibungsansatz* l1 = nullptr, const VM_Lochleibungsansatz* l2 = nullptr) {
    fh1 = fh2 = -1;
    return Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, typ, p, a1, a2, t1, t2, rho1, rho2, m1, m2,
                                       g1, g2, l1, l2);
  }
  double fh1 = 0, fh2 = 0;
};

// Nails between two members of one material but of two grades take one
// embedding strength for both, from the smaller density, as two solid
// timber members do (4^-0.3 = 0.65975, 8^-0.3 = 0.53589):
// - glulam GL32h (440) on GL24h (385), d 4: 0.082 · 385 · 0.65975 = 20.828
//   in both (before member 1's 440: 23.804); GL24h on GL32h the same;
// - plywood of 350 on plywood of 600, d 4: 0.11 · 350 · 0.65975 = 25.400
//   (before member 2's 600: 43.544);
// - Baubuche GL75 (730) flat on GL75 on edge, d 8: 0.082 · 730 · 0.53589 ·
//   0.8 = 25.663 (before the edge factor only when member 1 lies on edge:
//   32.078).
TEST_F(EmbeddingTest, OneMaterialOfTwoGradesTakesTheWeakerForBoth) {
  struct Fall {
    double d;
    int material, g1, g2;
    double rho1, rho2, fh;
  };
  const Fall faelle[] = {
      {4.0, HMT_BSH_EC, 6, 2, 440, 385, 0.082 * 385 * std::pow(4.0, -0.3)},
      {4.0, HMT_BSH_EC, 2, 6, 385, 440, 0.082 * 385 * std::pow(4.0, -0.3)},
      {4.0, HMT_Sperrholz, 0, 3, 350, 600, 0.11 * 350 * std::pow(4.0, -0.3)},
      {8.0, HMT_Baubuche_GL75, 0, 1, 730, 730, 0.082 * 730 * std::pow(8.0, -0.3) * 0.8},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Fh(f.d, VMT_Nagel, 0, f.material, f.material, 40, 40, f.rho1, f.rho2, 0, 0, f.g1, f.g2), 0);
    EXPECT_NEAR(fh1, f.fh, 1e-9) << f.material << " " << f.rho1;
    EXPECT_NEAR(fh2, f.fh, 1e-9) << f.material << " " << f.rho1;
  }
  EXPECT_NEAR(0.082 * 385 * std::pow(4.0, -0.3), 20.828, 1e-3);
  EXPECT_NEAR(0.11 * 350 * std::pow(4.0, -0.3), 25.400, 1e-3);
  EXPECT_NEAR(0.082 * 730 * std::pow(8.0, -0.3) * 0.8, 25.663, 1e-3);
}

// Nails d = 4, not predrilled: timber 0.082 · ρ · 4^-0.3 = 0.082 · ρ · 0.65975;
// OSB t = 15: 65 · 4^-0.7 · 15^0.1 = 65 · 0.37893 · 1.31101 = 32.29.
TEST_F(EmbeddingTest, NailsInTimberAndPanels) {
  EXPECT_EQ(Fh(4, 0, 0, 0, 0, 40, 40, 420, 350), 0);
  const double timber350 = 0.082 * 350 * std::pow(4.0, -0.3);
  EXPECT_NEAR(fh1, timber350, 1e-9);  // the smaller density for both
  EXPECT_NEAR(fh2, timber350, 1e-9);
  EXPECT_NEAR(timber350, 18.935, 1e-3);
  EXPECT_EQ(Fh(4, 0, 0, 4, 0, 15, 40, 550, 380), 0);
  EXPECT_NEAR(fh1, 65.0 * std::pow(4.0, -0.7) * std::pow(15.0, 0.1), 1e-9);
  EXPECT_NEAR(fh1, 32.29, 0.01);
  EXPECT_NEAR(fh2, 0.082 * 380 * std::pow(4.0, -0.3), 1e-9);
  // predrilled: 0.082 · (1 − 0.04) · 350 = 27.552
  EXPECT_EQ(Fh(4, 0, 1, 0, 0, 40, 40, 350, 350), 0);
  EXPECT_NEAR(fh1, 27.552, 1e-9);
}

// Screw rules: plain screw d 7 with the annex acts as a dowel (bolt formula
// 0.082 · 0.93 · 350 = 26.691 with k90 = 1.35 + 0.105 at 90°); without the
// annex a nail. d 8.0 without the annex: predrilled nail value; 8.02: dowel.
TEST_F(EmbeddingTest, ScrewsActAsDowels) {
  EC();
  Fh(7, 2, 0, 0, 0, 40, 40, 350, 350, Rad(90), Rad(90));
  EXPECT_NEAR(fh1, 0.082 * 0.93 * 350 / (1.35 + 0.015 * 7), 1e-9);
  DIN();
  Fh(7, 2, 0, 0, 0, 40, 40, 350, 350, Rad(90), Rad(90));
  EXPECT_NEAR(fh1, 0.082 * 350 * std::pow(7.0, -0.3), 1e-9);
  Fh(8.0, 2, 0, 0, 0, 40, 40, 350, 350, Rad(90), Rad(90));
  EXPECT_NEAR(fh1, 0.082 * 0.92 * 350, 1e-9);  // predrilled nail, no angle
  EXPECT_EQ(Fh(8.02, 2, 0, 0, 0, 40, 40, 350, 350, Rad(90), Rad(90)), 0);
  EXPECT_NEAR(fh1, 0.082 * (1 - 0.0802) * 350 / (1.35 + 0.015 * 8.02), 1e-9);
  // SPAX d 10 becomes a dowel only predrilled
  Fh(10, 11, 0, 0, 0, 40, 40, 350, 350, Rad(90), Rad(90));
  EXPECT_NEAR(fh1, 0.082 * 350 * std::pow(10.0, -0.3), 1e-9);
  Fh(10, 11, 1, 0, 0, 40, 40, 350, 350, Rad(90), Rad(90));
  EXPECT_NEAR(fh1, 0.082 * 0.9 * 350 / 1.5, 1e-9);
}

// Kerto-S with a dowel of 8 mm without the annex: k90 = 1, f_h = 37 · 0.92 =
// 34.04 at every angle, note 1008. Plasterboard and fibreboard have no
// dowel value: 158 (member 1), 159 (member 2; wins when both fail).
TEST_F(EmbeddingTest, KertoNoteAndMissingStrengths) {
  DIN();
  EXPECT_EQ(Fh(8, 29, 1, 10, 10, 40, 40, 480, 480, Rad(90), Rad(45)), 1008);
  EXPECT_NEAR(fh1, 34.04, 1e-9);
  EXPECT_NEAR(fh2, 34.04, 1e-9);
  EC();
  EXPECT_EQ(Fh(8, 29, 1, 10, 10, 40, 40, 480, 480, Rad(90), 0), 0);
  EXPECT_NEAR(fh1, 34.04 / (1.30 + 0.12), 1e-9);
  EXPECT_EQ(Fh(12, 29, 1, 5, 0, 12.5, 40, 0, 350), 158);
  EXPECT_EQ(fh1, 0.0);
  EXPECT_EQ(Fh(12, 29, 1, 0, 8, 40, 12, 350, 0), 159);
  EXPECT_EQ(Fh(12, 29, 1, 5, 8, 12.5, 12, 0, 0), 159);
  // A steel plate copies the timber value and raises nothing.
  EXPECT_EQ(Fh(12, 29, 1, 12, 0, 8, 40, 0, 350), 0);
  EXPECT_EQ(fh1, fh2);
  EXPECT_EQ(Fh(4, 0, 0, 0, 12, 40, 8, 350, 0), 0);
  EXPECT_EQ(fh2, 0.0);
  // Both outputs null: the code still comes back.
  EXPECT_EQ(Calc_Lochleibungsfestigkeit(regeln, nullptr, nullptr, 12, 29, 1, 0, 0, 12.5, 40, 0, 350, 5,
                                        0, 0, 0, nullptr, nullptr),
            158);
}

// Free material with the law f_h = 20 · d^-0.3 · t^0 · ρ^0: 20 · 4^-0.3 =
// 13.195; switched off: 0 and code 158.
TEST_F(EmbeddingTest, UserLawOfTheFreeMaterial) {
  VM_Lochleibungsansatz law{20.0, -0.3, 0.0, 0.0, 1};
  EXPECT_EQ(Fh(4, 0, 0, 14, 0, 15, 40, 600, 350, 0, 0, -999, 0, &law, nullptr), 0);
  EXPECT_NEAR(fh1, 13.195, 1e-3);
  law.Aktiv = 0;
  EXPECT_EQ(Fh(4, 0, 0, 14, 0, 15, 40, 600, 350, 0, 0, -999, 0, &law, nullptr), 158);
  EXPECT_EQ(fh1, 0.0);
  // Scaled: f_h,1 · 0.9 / 1.3
  law.Aktiv = 1;
  double s1 = 0;
  Calc_Lochleibung_Skaliert(regeln, 1.3, 1.3, 0.9, 0.0, &s1, nullptr, 4, 0, 0, 0, 0, 15, 40, 600, 350, 14,
                            0, -999, 0, &law, nullptr);
  EXPECT_NEAR(s1, 13.195 * 0.9 / 1.3, 1e-3);
}

TEST_F(EmbeddingTest, K90) {
  DIN();
  EXPECT_EQ(Get_k90(regeln, 8.0, 0), 1.0);
  EXPECT_NEAR(Get_k90(regeln, 8.01, 0), 1.35 + 0.015 * 8.01, 1e-12);
  EC();
  EXPECT_NEAR(Get_k90(regeln, 8.0, 1), 0.90 + 0.12, 1e-12);
  EXPECT_NEAR(Get_k90(regeln, 8.0, 19), 1.30 + 0.12, 1e-12);
  EXPECT_EQ(Get_k90(regeln, 8.0, 4), 0.0);
}

// Penetration: single shear, nail d 4, t1 = 20: l = 35.9 leaves 15.9 mm in
// member 2 (below 4d = 16: no shear plane, η = 0); l = 36: 16 mm counts.
TEST_F(EmbeddingTest, PenetrationAtFourDiameters) {
  double p = 0;
  int n = -1;
  EXPECT_EQ(Calc_VM_Eindringtiefe(regeln, 1, 4, 35.9, 90, 20, 40, &p, &n), 1);
  EXPECT_NEAR(p, 15.9, 1e-9);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Calc_VM_Eindringtiefe(regeln, 1, 4, 36.0, 90, 20, 40, &p, &n), 1);
  EXPECT_EQ(n, 1);
  double eta = -1;
  Calc_VM_Rk_Abscheren(regeln, 0, 600, 1, 4, 35.9, 90, 0, 0, 0, 20, 40, 350, 350, 0, 0, 5, 5, nullptr,
                       nullptr, nullptr, nullptr, &eta, nullptr, nullptr);
  EXPECT_EQ(eta, 0.0);
  Calc_VM_Rk_Abscheren(regeln, 0, 600, 1, 4, 36.0, 90, 0, 0, 0, 20, 40, 350, 350, 0, 0, 5, 5, nullptr,
                       nullptr, nullptr, nullptr, &eta, nullptr, nullptr);
  EXPECT_GT(eta, 0.0);
  // With the recommended values only one d counts for the shear plane.
  EC_Standard();
  Calc_VM_Eindringtiefe(regeln, 1, 4, 25.0, 90, 20, 40, &p, &n);
  EXPECT_EQ(n, 1);
  DIN();
  // Effective length equal to t1: case 0; 30° halves the length.
  EXPECT_EQ(Calc_VM_Eindringtiefe(regeln, 1, 4, 20, 90, 20, 40, &p, &n), 0);
  Calc_VM_Eindringtiefe(regeln, 1, 4, 80, 30, 20, 40, &p, &n);
  EXPECT_NEAR(p, 20.0, 1e-6);
  // Double shear, point 12 mm into the second side member.
  EXPECT_EQ(Calc_VM_Eindringtiefe(regeln, 2, 4, 72, 90, 20, 40, &p, &n), 3);
  EXPECT_NEAR(p, 12.0, 1e-9);
  EXPECT_EQ(n, 1);
  // Through all members.
  EXPECT_EQ(Calc_VM_Eindringtiefe(regeln, 1, 4, 80, 90, 20, 40, &p, &n), 4);
  EXPECT_NEAR(p, 40.0, 1e-9);
}

TEST_F(EmbeddingTest, ConnectorThicknessesAndPanelMinima) {
  EXPECT_EQ(Calc_Mindestholzdicke_5he(4), 24.0);
  EXPECT_EQ(Calc_Mindestholzdicke_5he(6), 30.0);
  EXPECT_EQ(Calc_Mindestholzdicke_3he(6), 24.0);
  EXPECT_EQ(Calc_VM_treq_A(regeln, 4, 25, 0, 0, 0, 0, 0, 4, 600, 40, 350, 0, 5, nullptr, nullptr), 24.0);
  EXPECT_EQ(Calc_VM_treq_Mittelholz(regeln, 1, 4, 50, 90, 25, 0, 0, 0, 0, 0, 0, 6, 600, 40, 40, 350, 350,
                                    0, 0, 5, 5, nullptr, nullptr),
            30.0);
  double t = 0;
  EXPECT_EQ(Get_VM_Plattenmindestdicke(4, 0, 4, &t), 0.8);
  EXPECT_EQ(t, 28.0);
  EXPECT_EQ(Get_VM_Plattenmindestdicke(5, 0, 4, &t), 1.1);
  EXPECT_EQ(t, 40.0);
  EXPECT_EQ(Get_VM_Plattenmindestdicke(6, 14, 4, &t), 0.9);
  EXPECT_EQ(Get_VM_Plattenmindestdicke(6, 3, 4, &t), 0.8);
  EXPECT_EQ(t, 24.0);
  EXPECT_EQ(Get_VM_Plattenmindestdicke(8, 0, 4, &t), 0.7);
  t = -1;
  EXPECT_EQ(Get_VM_Plattenmindestdicke(10, 0, 4, &t), 0.0);
  EXPECT_EQ(t, -1.0);
  double len = 0;
  EXPECT_NEAR(Calc_VM_Interpolation_9d_10d(4, 0.5, &len), 1.2, 1e-12);
  EXPECT_NEAR(len, 38.0, 1e-12);
}

// Simplified nail, single shear, d = 4, f_u = 600, two softwood members ρ
// 350, t1 = 30, t2 = 50, l = 70 (40 mm in member 2):
// M_y = 6616.5; f_h = 18.935 both (β = 1);
// t1,req = 1.15 · (2 · √0.5 + 2) · √(6616.5 / (18.935 · 4)) = 3.92634 · 9.3464
//        = 36.70 → η1 = 30 / 36.70 = 0.8175;
// t2,req (nail, case 1) = 1.15 · (2 + 2/√2) · 9.3464 = 36.70 ≤ 40 → 1.
// R = 0.8175 · √(2 · 6616.5 · 18.935 · 4) = 0.8175 · 1001.1 = 818.4 N.
TEST_F(EmbeddingTest, SimplifiedNail) {
  DIN();
  VM_Ergebnis erg{};
  const double R = Calc_VM_Rk_Nagel_vereinfacht(regeln, 1, 4, 70, 600, 0, 30, 50, 350, 350, 0, 0, 0, 0,
                                                5, 5, nullptr, nullptr, &erg);
  EXPECT_NEAR(erg.eta, 0.8175, 1e-4);
  EXPECT_NEAR(R, 818.4, 0.2);
  EXPECT_EQ(erg.Rk, R);
  EXPECT_EQ(erg.Meldung, 0);
  // Too short: η = 0, note 6; through both members: note 11.
  EXPECT_EQ(Calc_VM_Rk_Nagel_vereinfacht(regeln, 1, 4, 30, 600, 0, 30, 50, 350, 350, 0, 0, 0, 0, 5, 5,
                                         nullptr, nullptr, &erg),
            0.0);
  EXPECT_EQ(erg.Meldung, 6);
  Calc_VM_Rk_Nagel_vereinfacht(regeln, 1, 4, 90, 600, 0, 30, 50, 350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                               nullptr, &erg);
  EXPECT_EQ(erg.Meldung, 11);
}

}  // namespace
}  // namespace kuvo::timber::testing
