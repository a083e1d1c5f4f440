// Moduli, densities and k_mod of the timber material library, worked by hand
// from the tables (moduli in N/mm², returned × 1000 as kN/m²).
#include <cstddef>
#include <cstring>

#include "tests/timber/timber_fixture.h"
#include "timber/holzgueten.h"

namespace kuvo::timber::testing {
namespace {

// The timber rules of the tests without a fixture of their own: DIN 1052.
constexpr Holz_Regeln regeln = Holz_Regeln::DIN();

constexpr double kUnset = -77.0;

struct Mod {
  double E = kUnset, G = kUnset, E05 = kUnset, G05 = kUnset;
  int Call(const Holz_Regeln& regeln, int typ, int guete, int art, double t) {
    return Get_Material_Steifigkeit(regeln, typ, guete, art, t, &E, &G, &E05, &G05);
  }
};

using Stiffness = TimberTest;

// C24: E0,mean 11000, Gmean 690; softwood E_05 = 2/3 E = 7333.33, G_05 =
// 2/3 · 690 = 460, whatever the kind of stress.
TEST_F(Stiffness, SoftwoodFractiles) {
  EC();
  for (int art : {0, 5, 6, 7}) {
    Mod m;
    ASSERT_EQ(m.Call(regeln, HMT_Nadelholz, 5, art, 0), 1);
    EXPECT_DOUBLE_EQ(m.E, 11000e3);
    EXPECT_DOUBLE_EQ(m.G, 690e3);
    EXPECT_NEAR(m.E05, 7333.3333e3, 0.1);
    EXPECT_NEAR(m.G05, 460e3, 1e-6);
  }
}

// Ruling: hardwood and glulam E_05 = 5/6 E_mean (D30 EC: 11000 · 5/6 =
// 9166.67); glulam G_05 = 5/6 G (GL24h: 650 · 5/6 = 541.67); hardwood G_05 =
// 2/3 G (690 · 2/3 = 460).
TEST_F(Stiffness, HardwoodAndGlulamFractiles) {
  EC();
  Mod d30;
  d30.Call(regeln, HMT_Laubholz, 2, 6, 0);
  EXPECT_NEAR(d30.E05, 9166.667e3, 1);
  EXPECT_NEAR(d30.G05, 460e3, 1e-6);
  Mod gl;
  gl.Call(regeln, HMT_BSH_EC, 2, 6, 0);
  EXPECT_NEAR(gl.E05, 11500e3 * 5 / 6, 1e-6);
  EXPECT_NEAR(gl.G05, 541.667e3, 1);
  Mod hw7;
  EXPECT_EQ(hw7.Call(regeln, HMT_Laubholz, 7, 6, 0), 1);
  DIN();
  Mod hw7din;
  EXPECT_EQ(hw7din.Call(regeln, HMT_Laubholz, 6, 6, 0), 0);
  EXPECT_DOUBLE_EQ(hw7din.E, kUnset);
  Mod lvl13;
  EXPECT_EQ(lvl13.Call(regeln, HMT_Furnierschichtholz, 11, 0, 0), 1);
  EXPECT_EQ(lvl13.Call(regeln, HMT_Furnierschichtholz, 12, 0, 0), 0);
}

// OSB 3 kind 0: E 4930, E_05 = 0.85 · 4930 = 4190.5, no G_05.
TEST_F(Stiffness, Panels) {
  Mod osb;
  osb.Call(regeln, HMT_OSB, 1, 0, 15);
  EXPECT_DOUBLE_EQ(osb.E05, 4190.5e3);
  EXPECT_DOUBLE_EQ(osb.G05, kUnset);
  // P4 kind 4: t 13.0 in (6, 13] → 3200 / 200; 13.01 → 2900 / 200.
  struct Case { double t; double E, G; } p4[] = {{13.0, 3200, 200}, {13.01, 2900, 200},
                                                 {28.0, 2400, 100}};
  for (const Case& c : p4) {
    Mod m;
    m.Call(regeln, HMT_Spanplatte, 0, 4, c.t);
    EXPECT_DOUBLE_EQ(m.E, c.E * 1e3) << c.t;
    EXPECT_DOUBLE_EQ(m.G, c.G * 1e3) << c.t;
    EXPECT_DOUBLE_EQ(m.E05, 0.8 * c.E * 1e3) << c.t;
  }
  for (double t : {6.0, 50.5}) {
    Mod m;
    EXPECT_EQ(m.Call(regeln, HMT_Spanplatte, 0, 4, t), 1);
    EXPECT_DOUBLE_EQ(m.E, kUnset);
  }
  Mod k0;
  k0.Call(regeln, HMT_Spanplatte, 0, 0, 13);
  EXPECT_DOUBLE_EQ(k0.E, kUnset);
  // Hard fibreboard kind 5: 3.5 < t ≤ 5.5 → 4800 / 2000, else 4600 / 1900.
  struct Fib { double t, E, G; } hart[] = {{3.5, 4600, 1900}, {4, 4800, 2000},
                                           {5.5, 4800, 2000}, {6, 4600, 1900}};
  for (const Fib& c : hart) {
    Mod m;
    m.Call(regeln, HMT_Faserplatte, 0, 5, c.t);
    EXPECT_DOUBLE_EQ(m.E, c.E * 1e3) << c.t;
    EXPECT_DOUBLE_EQ(m.G, c.G * 1e3) << c.t;
  }
  // Baubuche Q at t 25: kind 5 writes nothing, kind 3 takes the thick row.
  Mod b5, b3;
  EXPECT_EQ(b5.Call(regeln, HMT_Baubuche, 2, 5, 25), 1);
  EXPECT_DOUBLE_EQ(b5.E, kUnset);
  b3.Call(regeln, HMT_Baubuche, 2, 3, 25);
  EXPECT_DOUBLE_EQ(b3.E, 2000e3);
  EXPECT_NEAR(b3.G05, 546.6667e3, 0.1);
  Mod kerto;
  kerto.Call(regeln, HMT_Kerto_S, 0, 5, 0);
  EXPECT_DOUBLE_EQ(kerto.G05, kUnset);
  EXPECT_DOUBLE_EQ(kerto.E05, 11600e3);
  Mod fer;
  fer.Call(regeln, HMT_Fermacell, 1, 5, 12.5);
  EXPECT_DOUBLE_EQ(fer.E05, 0.0);
  EXPECT_DOUBLE_EQ(fer.G, 1600e3);
  Mod glvl;
  EXPECT_EQ(glvl.Call(regeln, HMT_Steico_GLVL, 0, 4, 0), 1);
  EXPECT_DOUBLE_EQ(glvl.E, 14000e3);
  EXPECT_EQ(glvl.Call(regeln, HMT_Steico_GLVL, 1, 4, 0), 0);
  for (int typ : {HMT_Stahlblech, HMT_Frei, HMT_Ohne, HMT_Aluminiumblech, HMT_Steico_Joist}) {
    Mod m;
    EXPECT_EQ(m.Call(regeln, typ, 0, 0, 10), 0) << typ;
  }
}

TEST_F(Stiffness, Density) {
  double rho = kUnset;
  EXPECT_EQ(Get_Material_Rohdichte(regeln, -10, 0, 0, &rho, nullptr), 1);
  EXPECT_DOUBLE_EQ(rho, 350);
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Stahlblech, 123, 0, &rho, nullptr), 1);
  EXPECT_DOUBLE_EQ(rho, 78500);
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Aluminiumblech, 3, 0, &rho, nullptr), 1);
  EXPECT_DOUBLE_EQ(rho, 27000);
  rho = kUnset;
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Spanplatte, 0, 5, &rho, nullptr), 1);
  EXPECT_DOUBLE_EQ(rho, 0.0);
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Spanplatte, 0, 25, &rho, nullptr), 1);
  EXPECT_DOUBLE_EQ(rho, 550);
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Faserplatte, 0, 4, &rho, nullptr), 1);
  EXPECT_DOUBLE_EQ(rho, 850);
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Gipskarton, 0, 0, &rho, nullptr), 1);
  EXPECT_DOUBLE_EQ(rho, 680);
  rho = kUnset;
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Frei, 0, 0, &rho, nullptr), 0);
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Furnierschichtholz, 0, 0, &rho, nullptr), 0);
  EXPECT_EQ(Get_Material_Rohdichte(regeln, HMT_Laubholz, 6, 0, &rho, nullptr), 0);
  EXPECT_DOUBLE_EQ(rho, kUnset);
  Holzwerkstoff_Frei frei{};
  frei.rho_k = 612;
  for (auto [typ, guete] : {std::pair{14, 0}, {-999, 0}, {4, -999}}) {
    EXPECT_EQ(Get_Material_Rohdichte(regeln, typ, guete, 0, &rho, &frei), 1);
    EXPECT_DOUBLE_EQ(rho, 612);
  }
}

// k_mod, solid timber, service class 1 (EN 1995-1-1 Table 3.1): 0.6, 0.7,
// 0.8, 0.9, 1.1; wind the mean (0.9 + 1.1)/2 = 1.0; 6 and 7 as 4.
TEST_F(Stiffness, KmodSolidTimber) {
  const double expected[8] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};
  for (int k = 0; k < 8; ++k) {
    double kmod = kUnset;
    EXPECT_EQ(Get_Material_kmod(regeln, HMT_Nadelholz, 5, 1, k, &kmod, nullptr), 1);
    EXPECT_DOUBLE_EQ(kmod, expected[k]) << k;
  }
  double kmod = kUnset;
  EXPECT_EQ(Get_Material_kmod(regeln, HMT_Nadelholz, 5, 1, 8, &kmod, nullptr), 0);
  EXPECT_DOUBLE_EQ(kmod, kUnset);
}

TEST_F(Stiffness, KmodWindSwitch) {
  EC();
  double kmod = 0;
  ec5.Wind_KLED_Kuerzer = 0;
  Get_Material_kmod(regeln, HMT_Nadelholz, 5, 1, 5, &kmod, nullptr);
  EXPECT_DOUBLE_EQ(kmod, 0.9);
  ec5.Wind_KLED_Kuerzer = 1;
  Get_Material_kmod(regeln, HMT_Nadelholz, 5, 1, 5, &kmod, nullptr);
  EXPECT_DOUBLE_EQ(kmod, 1.0);
  // Free material, DIN: class 5 the mean of classes 3 and 4 of its row.
  DIN();
  Holzwerkstoff_Frei frei{};
  frei.kmod[1][3] = 0.6;
  frei.kmod[1][4] = 0.8;
  Get_Material_kmod(regeln, HMT_Frei, 0, 2, 5, &kmod, &frei);
  EXPECT_DOUBLE_EQ(kmod, 0.7);
  EXPECT_NE(Get_Material_kmod(regeln, -999, 0, 2, 1, &kmod, nullptr), 0);
  EXPECT_DOUBLE_EQ(kmod, 0.2);
}

TEST_F(Stiffness, KmodBoards) {
  double kmod = kUnset;
  EXPECT_EQ(Get_Material_kmod(regeln, HMT_OSB, 0, 2, 1, &kmod, nullptr), 0);
  EXPECT_DOUBLE_EQ(kmod, kUnset);
  EXPECT_EQ(Get_Material_kmod(regeln, HMT_Baubuche, 0, 3, 1, &kmod, nullptr), 0);
  EXPECT_DOUBLE_EQ(kmod, 0.0);
  EXPECT_EQ(Get_Material_kmod(regeln, HMT_Stahlblech, 0, 0, 1, &kmod, nullptr), 1);
  EXPECT_DOUBLE_EQ(kmod, 1.0);
  EXPECT_EQ(Get_Material_kmod(regeln, HMT_Stahlblech, 0, 1, 1, &kmod, nullptr), 0);
  // Particleboard P6 in service class 2: M5 with the annex (0.40 for
  // "lang"), M6 under DIN (0.30); DIN service class 2 has no class 6.
  EC();
  Get_Material_kmod(regeln, HMT_Spanplatte, 2, 2, 1, &kmod, nullptr);
  EXPECT_DOUBLE_EQ(kmod, 0.40);
  DIN();
  Get_Material_kmod(regeln, HMT_Spanplatte, 2, 2, 1, &kmod, nullptr);
  EXPECT_DOUBLE_EQ(kmod, 0.30);
  EXPECT_EQ(Get_Material_kmod(regeln, HMT_Spanplatte, 2, 2, 6, &kmod, nullptr), 0);
  // Steico Joist through its own table: (2, 5) 0.75.
  Get_Material_kmod(regeln, HMT_Steico_Joist, 0, 2, 5, &kmod, nullptr);
  EXPECT_DOUBLE_EQ(kmod, 0.75);
  // Medium fibreboard M7 in class 1, "sehr kurz" 1.10; plasterboard M8 in
  // class 2, "ständig" 0.15.
  Get_Material_kmod(regeln, HMT_Faserplatte, 1, 1, 4, &kmod, nullptr);
  EXPECT_DOUBLE_EQ(kmod, 1.10);
  Get_Material_kmod(regeln, HMT_Gipskarton, 0, 2, 0, &kmod, nullptr);
  EXPECT_DOUBLE_EQ(kmod, 0.15);
}

}  // namespace
}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {
namespace {

// The free material: type 14 or -999, or grade -999; its embedding law is
// the tail of the record, so the embedding functions can take its address.
TEST(FreeMaterial, SelectionAndRecordTail) {
  EXPECT_EQ(Is_Freies_Material(14, 0), 1);
  EXPECT_EQ(Is_Freies_Material(-999, 3), 1);
  EXPECT_EQ(Is_Freies_Material(4, -999), 1);
  EXPECT_EQ(Is_Freies_Material(4, 0), 0);
  EXPECT_EQ(Is_Freies_Material(15, 0), 0);
  EXPECT_EQ(offsetof(Holzwerkstoff_Frei, Lochleibung) + sizeof(VM_Lochleibungsansatz),
            sizeof(Holzwerkstoff_Frei));
  // An all-zero record is a valid free material: density 0, k_mod 0.
  const Holzwerkstoff_Frei zero{};
  double rho = -1, kmod = -1;
  EXPECT_EQ(Get_Material_Rohdichte(regeln, 14, 0, 0, &rho, &zero), 1);
  EXPECT_DOUBLE_EQ(rho, 0.0);
  EXPECT_EQ(Get_Material_kmod(regeln, 14, 0, 3, 4, &kmod, &zero), 1);
  EXPECT_DOUBLE_EQ(kmod, 0.0);
  EXPECT_EQ(Get_Material_kmod(regeln, 14, 0, 4, 4, &kmod, &zero), 0);
}

}  // namespace
}  // namespace kuvo::timber::testing
