// Validation of connection records: the rule tables of the ASSY and SPAX
// approvals row by row (the expected codes are read from the rows of
// data/axial_check_tables.txt; each case breaks exactly the rule of its row
// and no earlier one), and the order of the general rules.
#include <functional>
#include <map>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_berechnung.h"
#include "timber/fasteners/vm_meldungen.h"

namespace kuvo::timber::testing {
namespace {

class CheckTest : public FastenerTest {
 protected:
  // Two C24 members of 100 mm, single shear, service class 1.
  VM_Verbindung Basis(int typ, double d) {
    VM_Verbindung vm{};
    vm.Typ = typ;
    vm.d = d;
    vm.dk = 2.0 * d;
    vm.l = 100.0;
    vm.Material1 = HMT_Nadelholz;
    vm.Material2 = HMT_Nadelholz;
    vm.Guete1 = 5;
    vm.Guete2 = 5;
    vm.t1 = 100.0;
    vm.t2 = 100.0;
    vm.Nkl1 = 1;
    vm.Nkl2 = 1;
    vm.fu = 800.0;
    vm.Schnittigkeit = 1;
    vm.Zulassung = 1;
    vm.Fichte_Tanne_Kiefer = 1;
    vm.d_Scheibe = -1.0;
    return vm;
  }
  using Fall = std::function<void(VM_Verbindung&)>;
  // Runs the case of each row; 'ec' selects the cases in EC mode.
  void Tabelle_pruefen(const char* name, int typ, const std::map<int, Fall>& faelle,
                       const std::map<int, bool>& ec,
                       const std::function<int(VM_Verbindung)>& pruefung) {
    const auto rows = Tabelle(name);
    ASSERT_EQ(rows.size(), faelle.size());
    for (const auto& row : rows) {
      const int schritt = std::stoi(row[0]);
      const int code = std::stoi(row[2]);
      ASSERT_TRUE(faelle.count(schritt)) << schritt;
      VM_Verbindung vm = Basis(typ, 6.0);
      EXPECT_EQ(pruefung(vm), 0);
      faelle.at(schritt)(vm);
      if (ec.count(schritt)) EC(); else DIN();
      EXPECT_EQ(pruefung(vm), code) << name << " step " << schritt << ": " << row[1];
      DIN();
    }
  }
};

TEST_F(CheckTest, AssyTableInOrder) {
  const std::map<int, Fall> f = {
      {1, [](VM_Verbindung& v) { v.Material2 = HMT_Gipskarton; }},
      {2, [](VM_Verbindung& v) { v.Material2 = HMT_Fermacell; }},
      {3, [](VM_Verbindung& v) { v.Typ = 14; v.Material1 = HMT_Stahlblech; }},
      {4, [](VM_Verbindung& v) { v.Material1 = HMT_OSB; v.t1 = 7.0; }},  // 7.2 > 7
      {5, [](VM_Verbindung& v) { v.d = 12.0; v.t1 = 79.0; }},
      {6, [](VM_Verbindung& v) { v.d = 10.0; v.t1 = 39.0; }},
      {7, [](VM_Verbindung& v) { v.d = 8.0; v.t1 = 29.0; }},  // before 57
      {8, [](VM_Verbindung& v) { v.t1 = 23.0; }},
      {9, [](VM_Verbindung& v) { v.d = 12.0; v.t2 = 79.0; }},
      {10, [](VM_Verbindung& v) { v.d = 10.0; v.t2 = 39.0; }},
      {11, [](VM_Verbindung& v) { v.d = 7.95; v.t1 = 29.0; v.t2 = 29.0; }},  // 7.9 < d ≤ 7.99
      {12, [](VM_Verbindung& v) { v.t2 = 23.0; }},
      {13, [](VM_Verbindung& v) { v.d = 8.0; v.Fichte_Tanne_Kiefer = 0; }},
      {14, [](VM_Verbindung& v) { v.d = 8.0; v.Fichte_Tanne_Kiefer = 0; }},
      {15, [](VM_Verbindung& v) { v.Material2 = HMT_Faserplatte; }},
      {16, [](VM_Verbindung& v) { v.Zulassung = 0; v.Nkl1 = 3; }},
      {17, [](VM_Verbindung& v) { v.Zulassung = 0; v.d = 4.0; v.Nkl2 = 2; }},
      {18, [](VM_Verbindung& v) { v.Material1 = HMT_Stahlblech; v.t1 = 5; v.Schnittigkeit = 2; }},
      {19, [](VM_Verbindung& v) { v.d = 2.9; }},
      {20, [](VM_Verbindung& v) { v.l = 19.0; }},
  };
  // The check takes the rules each step switches to.
  Tabelle_pruefen("Check_VM_ASSY_Schraube", VMT_ASSY_VG_Senk, f, {{14, true}, {15, true}},
                  [this](VM_Verbindung vm) { return Check_VM_ASSY_Schraube(regeln, vm); });
}

TEST_F(CheckTest, SpaxTableInOrder) {
  const std::map<int, Fall> f = {
      {1, [](VM_Verbindung& v) { v.Material2 = HMT_OSB; v.Material1 = HMT_OSB; v.t1 = 5; }},
      {2, [](VM_Verbindung& v) { v.Material1 = HMT_OSB; v.t1 = 7.0; }},
      {3, [](VM_Verbindung& v) { v.Material1 = HMT_Sperrholz; v.d = 4.0; v.t1 = 5.9; }},
      {4, [](VM_Verbindung& v) { v.Material1 = HMT_Spanplatte; v.t1 = 7.5; }},
      {5, [](VM_Verbindung& v) { v.t1 = 11.0; }},
      {6, [](VM_Verbindung& v) { v.Material1 = HMT_Gipskarton; }},
      {7, [](VM_Verbindung& v) { v.Material1 = HMT_Fermacell; }},
      {8, [](VM_Verbindung& v) { v.Material1 = HMT_Sperrholz; v.d = 12.0; v.t1 = 10.0; }},
      {9, [](VM_Verbindung& v) { v.Material1 = HMT_Sperrholz; v.t1 = 7.0; }},
      {10, [](VM_Verbindung& v) { v.Material2 = HMT_Sperrholz; v.t2 = 7.0; }},
      {11, [](VM_Verbindung& v) { v.Typ = 13; v.t1 = 29.0; v.t2 = 29.0; }},
      {12, [](VM_Verbindung& v) { v.Typ = 13; v.t2 = 29.0; }},
      {13, [](VM_Verbindung& v) {
         v.Typ = 13; v.Material1 = HMT_Sperrholz; v.d = 12.0; v.t1 = 70.0; v.d_Scheibe = 30.0;
       }},
      {14, [](VM_Verbindung& v) { v.Typ = 13; v.d = 10.0; v.t1 = 35.0; v.t2 = 35.0; }},
      {15, [](VM_Verbindung& v) { v.Typ = 13; v.d = 12.0; v.t2 = 70.0; }},
      {16, [](VM_Verbindung& v) { v.Typ = 13; v.d = 10.0; v.t2 = 35.0; }},
      {17, [](VM_Verbindung& v) { v.Material2 = HMT_Laubholz; v.d = 8.0; v.Fichte_Tanne_Kiefer = 0; }},
      {18, [](VM_Verbindung& v) { v.d = 8.0; v.Fichte_Tanne_Kiefer = 0; }},
      {19, [](VM_Verbindung& v) { v.Material1 = HMT_Stahlblech; v.t1 = 5; v.Schnittigkeit = 2; }},
      {20, [](VM_Verbindung& v) { v.d = 2.9; }},
      {21, [](VM_Verbindung& v) { v.l = 9.0; }},
  };
  Tabelle_pruefen("Check_VM_SPAX_Schraube", VMT_SPAX_Senk_TG, f, {}, Check_VM_SPAX_Schraube);
}

// Nail d 4.2 into C24 (ρ 350): splitting thickness EN 1995-1-1 (8.19)
// max(14 d, (13 d − 30) ρ / 200) = max(58.8, 43.05) = 58.8 mm.
TEST_F(CheckTest, GeneralRulesInOrder) {
  VM_Verbindung vm = Basis(VMT_Nagel, 4.2);
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 0);
  vm.t2 = 58.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 15);
  vm.Schnittigkeit = 2;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 16);
  vm.Schnittigkeit = 1;
  vm.t1 = 22.0;  // DIN: member 1 below 24 mm answers first
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 21);
  EC();
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 15);  // t2 before t1 (14)
  vm.t2 = 100.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 14);
  DIN();
  vm.t1 = 100.0;
  vm.t2 = 20.0;  // member 2 below 24 mm comes before the pending 15
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 24);
  vm.t2 = 100.0;
  vm.Vorgebohrt = 1;
  vm.t2 = 30.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 0);

  VM_Verbindung k = Basis(VMT_Klammer, 1.8);
  k.fu = 0.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, k), 82);
  VM_Verbindung b = Basis(VMT_Bolzen, 12.0);
  b.Material1 = HMT_Stahlblech;
  b.Material2 = HMT_Aluminiumblech;
  EXPECT_EQ(Check_VM_Verbindung(regeln, b), 12);
  VM_Verbindung s = Basis(VMT_SPAX_Senk_TG, 6.0);
  s.Material2 = HMT_OSB;
  EXPECT_EQ(Check_VM_Verbindung(regeln, s), 64);
  VM_Verbindung a = Basis(VMT_ASSY_VG_Senk, 8.0);
  a.Fichte_Tanne_Kiefer = 0;
  a.t1 = a.t2 = 30.0;
  EXPECT_EQ(Check_VM_Verbindung(regeln, a), 57);
  EC();
  EXPECT_EQ(Check_VM_Verbindung(regeln, a), 57);
  VM_Verbindung n = Basis(VMT_Sondernagel_1A, 4.0);
  EXPECT_EQ(Check_VM_Verbindung(regeln, n), 0);
  EC_Standard();
  EXPECT_EQ(Check_VM_Verbindung(regeln, n), 89);
}

// Glued joints and "no connection" are valid whatever the record holds; type
// codes outside −2 … 46 are refused with their own text.
TEST_F(CheckTest, TypeCodes) {
  VM_Verbindung vm{};
  vm.Material1 = vm.Material2 = HMT_Stahlblech;
  for (int typ : {VMT_Klebeverbindung, VMT_Ohne_Verbund}) {
    vm.Typ = typ;
    EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 0) << typ;
  }
  for (int typ : {-3, 47, 1000}) {
    vm.Typ = typ;
    EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 85) << typ;
  }
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, 85), "Verbindungsmittel nicht definiert");
  EC();
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, 84),
               "Für diesen Dübel besonderer Bauart liegen keine Katalogwerte vor");
}

// Connectors: service class 3 refuses ring and shear-plate connectors
// except in EC mode with the recommended values; without catalogue values
// (empty tables: h_e = 0) every connector is refused with 84.
TEST_F(CheckTest, Connectors) {
  VM_Verbindung vm = Basis(VMT_Ringduebel_A1, 65.0);
  vm.Guete1 = vm.Guete2 = 2;  // C18, ρ 320
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 84);
  vm.Nkl2 = 3;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 81);
  EC();
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 81);
  EC_Standard();
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 84);
  DIN();
  vm.Typ = VMT_Scheibenduebel_C1;
  vm.Nkl2 = 1;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 84);
  vm.Material1 = HMT_Laubholz;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 97);
  vm.Material1 = HMT_Kerto_S;  // ρ 480
  vm.Material2 = HMT_Kerto_S;
  vm.Guete1 = vm.Guete2 = 0;
  vm.Typ = VMT_Scheibenduebel_C2;
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), 45);
}

}  // namespace
}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {
namespace {

// A SPAX screw with the approval selector set takes the values of its
// European approval: M_y,k = 60 · d^2.6 under EN 1995-1-1; under DIN 1052
// that approval gives none (Calc_VM_Potenzwert_EC answers 0 without the
// annex). Before, the connection answered R_k = 0 with code 0 and no note:
// a capacity of 0 reported as a result. It is refused with its own code and
// text; the same screw with the German approval's table is calculated.
// Hand value, EC: d = 6, M_y,k = 60 · 6^2.6 = 60 · e^(2.6 · ln 6) = 60 ·
// e^4.658575 = 60 · 105.4855 = 6329.13 N·mm.
TEST_F(CheckTest, SpaxWithTheEuropeanApprovalUnderDinIsRefused) {
  VM_Verbindung s = Basis(VMT_SPAX_Senk_TG, 6.0);
  s.t1 = 60.0;
  s.l = s.l_ef = 140.0;
  s.Verfahren = 0;
  s.gamma_M1 = s.gamma_M2 = 1.3;
  s.gamma_Ms = 1.1;
  s.kmod_Vorgabe = 0.8;
  s.Kled = 2;
  s.Einschraubwinkel = 90.0;
  DIN();
  EXPECT_EQ(Check_VM_Verbindung(regeln, s), kVM_Fehler_SPAX_Zulassung_DIN);
  VM_Ergebnis erg{};
  erg.Rk = -7.0;  // a refusal leaves the record as it was
  EXPECT_EQ(Calc_VM_Verbindung(regeln, s, &erg), kVM_Fehler_SPAX_Zulassung_DIN);
  EXPECT_EQ(erg.Rk, -7.0);
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, kVM_Fehler_SPAX_Zulassung_DIN),
            "SPAX-Schrauben: die Werte der europäischen Zulassung gelten nur nach DIN EN 1995; nach DIN 1052 gilt "
            "die Zulassung Z-9.1-449");
  // The German approval's values under DIN, the European approval's under
  // the Eurocode: both calculated.
  s.Zulassung = 0;
  EXPECT_EQ(Calc_VM_Verbindung(regeln, s, &erg), 0);
  EXPECT_GT(erg.Rk, 0.0);
  s.Zulassung = 1;
  EC();
  EXPECT_EQ(Check_VM_Verbindung(regeln, s), 0);
  EXPECT_EQ(Calc_VM_Verbindung(regeln, s, &erg), 0);
  EXPECT_NEAR(erg.Myk, 6329.13, 0.01);
  EXPECT_GT(erg.Rk, 0.0);
}

// Every fastener kind with a lateral capacity, in both codes, with both
// approval selectors, in the three methods, through timber, a panel and a
// steel plate: a calculation that answers code 0 has a lateral capacity
// above 0 (or the connector's), never 0 as a result.
TEST_F(CheckTest, NoLateralCapacityOfZeroIsAnsweredAsAResult) {
  struct Glied {
    int material, guete;
    double t;
  };
  const Glied erste[] = {{HMT_Nadelholz, 5, 60.0}, {HMT_OSB, 1, 15.0}, {HMT_Stahlblech, 0, 6.0}};
  int faelle = 0, gerechnet = 0;
  for (int typ = VMT_Nagel; typ <= VMT_Simpson_CSA; ++typ) {
    if (Is_Duebel_besonderer_Bauart(typ)) continue;  // a connector's capacity is its own (catalogue values)
    for (const bool ec : {false, true}) {
      for (int zulassung : {0, 1}) {
        for (int verfahren : {0, 1, 2}) {
          for (const Glied& g : erste) {
            VM_Verbindung vm = Basis(typ, typ == VMT_Klammer ? 1.8 : typ >= VMT_Stabduebel ? 12.0 : 6.0);
            vm.Zulassung = zulassung;
            vm.Verfahren = static_cast<std::int8_t>(verfahren);
            vm.Material1 = g.material;
            vm.Guete1 = g.guete;
            vm.t1 = g.t;
            vm.l = vm.l_ef = typ >= VMT_Stabduebel ? 120.0 : 90.0;
            vm.fu = typ == VMT_Klammer ? 800.0 : 600.0;
            vm.gamma_M1 = vm.gamma_M2 = 1.3;
            vm.gamma_Ms = 1.1;
            vm.kmod_Vorgabe = 0.8;
            vm.Kled = 2;
            vm.Einschraubwinkel = 90.0;
            vm.Klammerwinkel1 = vm.Klammerwinkel2 = 90.0;
            if (ec) EC();
            else DIN();
            ++faelle;
            VM_Ergebnis erg{};
            if (Calc_VM_Verbindung(regeln, vm, &erg) != 0) continue;
            ++gerechnet;
            EXPECT_GT(erg.Rk + erg.Rk_Duebel, 0.0)
                << "type " << typ << (ec ? " EC" : " DIN") << ", approval " << zulassung << ", method " << verfahren
                << ", member 1 material " << g.material << ": capacity 0 with code 0";
          }
        }
      }
    }
  }
  std::printf("%d connections, %d calculated\n", faelle, gerechnet);
}

}  // namespace
}  // namespace kuvo::timber::testing
