// Checks of the timber frame wall and the timber column, against values
// worked by hand. DIN 1052 unless a test sets an EC5 block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codes/ec5.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "codes/nad.h"
#include "model/project.h"
#include "timber/holzgueten.h"
#include "tests/walltypes/freie_platte.h"
#include "tests/walltypes/view_area_fixture.h"
#include "walltypes/check_context.h"
#include "walltypes/nachweis_kontext.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_panel.h"
#include "walltypes/timber/holz_tabellen.h"
#include "walltypes/timber/holz_tafelchecks.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holz_verformung.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

class HolzNachweis : public ::testing::Test {
 protected:
  void SetUp() override {
    norm_ = Basics().Norm;
    Basics().Norm = 0;  // DIN 1052: the checks take the timber rules from it
    rec.Rippen_gleich = rec.Gurte_gleich = 1;
    rec.Rippe_innen_b = rec.Gurt_oben_b = rec.Gurt_unten_b = 8.0;
    rec.Rippe_innen_Guete = rec.Gurt_unten_Guete = 5;
  }
  void TearDown() override {
    Basics().Norm = norm_;
  }
  int norm_ = 0;
  // The timber rules the parts of the checks are handed: DIN 1052 unless a
  // test takes a local EC5 block.
  timber::Holz_Regeln regeln = timber::Holz_Regeln::DIN();
  // The same connection result on every side and member case.
  void Alle_Verbindungen(const timber::VM_Ergebnis& erg) {
    for (int s = 0; s < 2; ++s)
      for (int c = 0; c < 4; ++c) Set_Holz_VM_Ergebnis(rec, s, c, erg);
  }
  // The diaphragm's fixture: every connection R_k (N) with γ = 1.1, k_mod
  // 0.9 of studs, panels and both chords (short term).
  void Scheibe_kurz(double Rk) {
    timber::VM_Ergebnis erg{};
    erg.Rk = Rk;
    erg.gamma_Abscheren = 1.1;
    Alle_Verbindungen(erg);
    rec.kmod_Rippe = rec.kmod_Beplankung[0] = rec.kmod_Beplankung[1] = rec.kmod_Gurt_oben = rec.kmod_Gurt_unten = 0.9;
  }
  // Defaults: studs and chords C24 8/12 cm at 62.5 cm, OSB/3 15 mm on both
  // sides, nails 2.8 × 65 mm at 100 mm.
  Holz_Daten rec;
};

// ---- Fastener connections ---------------------------------------------------

// a1 = 20·d = 20·2.8 = 56 mm for the nails of the sheathing (the fastener
// sheet's rule for frame walls; the results hold it under DIN 1052); 50 mm
// is too close (22, "Mindestabstand a1 unterschritten", as the sheet says),
// 60 mm passes.
TEST_F(HolzNachweis, DinNailSpacingAgainstTwentyDiameters) {
  rec.VM_Abstand[0] = rec.VM_Abstand[1] = 50.0;
  EXPECT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 22);
  EXPECT_NEAR(Get_Holz_VM_a1(Get_Holz_VM_Ergebnis(rec, 0, HVM_Gurt_unten)), 56.0, 1e-9);
  rec.VM_Abstand[0] = rec.VM_Abstand[1] = 60.0;
  EXPECT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
}

// The stiffness computes the wall's connections under the rules it is
// handed, not under the project's: for a nail not predrilled between timber
// members K_ser is ρ^1.5 · d^0.8 / 25 after DIN 1052 (Tab. G.1) and
// (1.2 ρ)^1.5 · d^0.8 / 30 after EN 1995-1-1 (Tab. 7.1, ρ_m = 1.2 ρ_k), so
// the ratio EC/DIN is 1.2^1.5 · 25/30 = 1.095445 whatever ρ and d.
TEST_F(HolzNachweis, StiffnessComputesItsConnectionsUnderItsRules) {
  Register_Holz_Nachweise();
  NAD_EC5_Params ec5;
  const timber::Holz_Regeln ec(&ec5);
  double kser[3] = {};
  int i = 0;
  const timber::Holz_Regeln* folge[] = {&regeln, &ec, &regeln};
  for (const timber::Holz_Regeln* r : folge) {
    Get_Holz_Steifigkeit_Wand(*r, rec, 2.5, 2.5, 1, 1, 1, 1);
    kser[i++] = Get_Holz_VM_Ergebnis(rec, 0, HVM_Rippe_aussen).Kser;
  }
  ASSERT_GT(kser[0], 0.0);
  EXPECT_NEAR(kser[1] / kser[0], 1.095445, 1e-6);
  EXPECT_EQ(kser[2], kser[0]);
}

// Within one pass of the checks a wall's connections are computed once and
// taken again for its further load cases; an edited wall is computed anew.
// Under DIN 1052 the results hold the sheathing's a1 = 20·d (the fastener
// sheet's rule for frame walls): 20·2.8 = 56 mm before, 20·3.1 = 62 mm after
// the nails are changed to 3.1 mm; the results equal those computed without
// the memory, bit for bit.
TEST_F(HolzNachweis, RememberedConnectionsEqualFreshOnes) {
  auto same = [](const Holz_Daten& a, const Holz_Daten& b) {
    for (int s = 0; s < 2; ++s)
      for (int c = 0; c < 4; ++c) {
        const timber::VM_Ergebnis x = Get_Holz_VM_Ergebnis(a, s, c), y = Get_Holz_VM_Ergebnis(b, s, c);
        EXPECT_EQ(x.Rk, y.Rk) << s << c;
        EXPECT_EQ(x.Rd, y.Rd) << s << c;
        EXPECT_EQ(x.Kser, y.Kser) << s << c;
        EXPECT_EQ(Get_Holz_VM_a1(x), Get_Holz_VM_a1(y)) << s << c;
      }
  };
  rec.VM_Abstand[0] = rec.VM_Abstand[1] = 70.0;
  Holz_Daten fresh = rec, edited_fresh = rec;
  edited_fresh.VM_d[0] = edited_fresh.VM_d[1] = 3.1;
  ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, fresh, 0), 0);
  ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, edited_fresh, 0), 0);
  ASSERT_GT(Get_Holz_VM_Ergebnis(fresh, 0, 0).Rk, 0.0);
  {
    const Holz_VM_Memo_Scope pass;
    for (int load_case = 0; load_case < 6; ++load_case) ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
    same(rec, fresh);
    EXPECT_NEAR(Get_Holz_VM_a1(Get_Holz_VM_Ergebnis(rec, 0, HVM_Gurt_unten)), 56.0, 1e-9);
    const Holz_VM_Memo_Zaehler z = Get_Holz_VM_Memo_Zaehler();
    // At most the first two load cases compute (the second starts from the
    // results of the first), the other four take the results.
    EXPECT_GT(z.wiederverwendet, z.berechnet);

    rec.VM_d[0] = rec.VM_d[1] = 3.1;
    ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
    same(rec, edited_fresh);
    EXPECT_NEAR(Get_Holz_VM_a1(Get_Holz_VM_Ergebnis(rec, 0, HVM_Gurt_unten)), 62.0, 1e-9);
  }
  // The next pass starts empty: the edit back to 2.8 mm computes anew.
  const Holz_VM_Memo_Scope next;
  rec.VM_d[0] = rec.VM_d[1] = 2.8;
  ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
  // (The eight connections of this wall have the same input: one computes.)
  EXPECT_EQ(Get_Holz_VM_Memo_Zaehler().berechnet, 1);
  EXPECT_NEAR(Get_Holz_VM_a1(Get_Holz_VM_Ergebnis(rec, 0, HVM_Gurt_unten)), 56.0, 1e-9);
}

// Two additional rows: capacities and slip modulus × (2 + 1) on that side.
TEST_F(HolzNachweis, AdditionalRowsMultiplyCapacityAndSlip) {
  ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
  timber::VM_Ergebnis eine[4];
  for (int c = 0; c < 4; ++c) eine[c] = Get_Holz_VM_Ergebnis(rec, 0, c);
  ASSERT_GT(eine[0].Rk, 0.0);
  rec.VM_Zusatzreihen[0] = 2;
  ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
  for (int c = 0; c < 4; ++c) {
    const timber::VM_Ergebnis drei = Get_Holz_VM_Ergebnis(rec, 0, c);
    EXPECT_NEAR(drei.Rk, 3.0 * eine[c].Rk, 1e-9) << c;
    EXPECT_NEAR(drei.Rd, 3.0 * eine[c].Rd, 1e-9) << c;
    EXPECT_NEAR(drei.Kser, 3.0 * eine[c].Kser, 1e-9) << c;
    EXPECT_NEAR(Get_Holz_VM_Ergebnis(rec, 1, c).Rk, eine[c].Rk, 1e-9) << c;  // side 1 single row
  }
}

// A wall sheathed on side 0 only computes four connections; side 1 holds
// none, whatever an earlier calculation left there (a new start of the
// program has none either).
TEST_F(HolzNachweis, UnsheathedSideHoldsNoResultsOfAnEarlierCalculation) {
  rec.Beplankung_Art[1] = 15;
  timber::VM_Ergebnis marke{};
  marke.Rk = 123.0;
  marke.Kser = 456.0;
  for (int c = 0; c < 4; ++c) Set_Holz_VM_Ergebnis(rec, 1, c, marke);
  ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(Get_Holz_VM_Ergebnis(rec, 1, c).Rk, 0.0) << c;
    EXPECT_EQ(Get_Holz_VM_Ergebnis(rec, 1, c).Kser, 0.0) << c;
    EXPECT_GT(Get_Holz_VM_Ergebnis(rec, 0, c).Rk, 0.0) << c;
  }
}

// A connection the library refuses leaves no values of an earlier
// calculation: the slip modulus of the last nail does not stand for a
// staple that cannot be computed.
TEST_F(HolzNachweis, RefusedConnectionKeepsNothingOfTheLastCalculation) {
  ASSERT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
  ASSERT_GT(Get_Holz_VM_Ergebnis(rec, 0, 0).Kser, 0.0);
  // A staple without the tensile strength of its wire (the nail has none of
  // its own: it is computed with 600 N/mm²) is refused by the library.
  rec.VM_Typ[0] = timber::VMT_Klammer;
  rec.VM_fu[0] = 0.0;
  EXPECT_NE(Calc_Holztafel_Verbindungen(regeln, rec, 0), 0);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(Get_Holz_VM_Ergebnis(rec, 0, c).Kser, 0.0) << c;
    EXPECT_EQ(Get_Holz_VM_Ergebnis(rec, 0, c).Rk, 0.0) << c;
  }
}

// Nails are computed with f_u = 600 N/mm² whatever the record holds; staples
// take the record's wire strength. The member of each case goes to member 2.
TEST_F(HolzNachweis, ConnectionRecordOfTheCases) {
  rec.VM_fu[0] = 900.0;
  rec.Gurt_unten_Art = 3;
  rec.Gurt_unten_Guete = 2;
  timber::VM_Verbindung vm;
  Fill_Holztafel_VM_Verbindung(regeln, &vm, 0, 0, HVM_Gurt_unten, rec);
  EXPECT_EQ(vm.fu, 600.0);
  EXPECT_EQ(vm.Material2, 3);
  EXPECT_EQ(vm.Guete2, 2);
  EXPECT_EQ(vm.t1, 15.0);
  EXPECT_EQ(vm.t2, 120.0);
  rec.VM_Typ[0] = timber::VMT_Klammer;
  Fill_Holztafel_VM_Verbindung(regeln, &vm, 0, 0, HVM_Rippe_aussen, rec);
  EXPECT_EQ(vm.fu, 900.0);
  EXPECT_EQ(vm.Material2, 0);
  EXPECT_EQ(vm.Guete2, 5);
  // Without shear-stiff panel edges the raised capacity is not handed on.
  rec.Rk_erhoehen = 1;
  rec.Plattenraender_schubsteif = 0;
  Fill_Holztafel_VM_Verbindung(regeln, &vm, 0, 0, HVM_Rippe_aussen, rec);
  EXPECT_EQ(vm.Randerhoehung, 0);
}

// γM: DIN 1052 1.3 fundamental, 1.0 accidental; under EC5 the sheathing
// setters take the panel's factor (OSB 1.2 recommended).
TEST_F(HolzNachweis, PartialFactorSetters) {
  rec.GammaM = 0.0;
  Set_Holz_GammaM_Rippen(regeln, rec);
  EXPECT_EQ(rec.GammaM, 1.3);
  EXPECT_EQ(rec.GammaM_grund, 1.3);
  EXPECT_EQ(rec.GammaM_ausserg, 1.0);
  NAD_EC5_Params ec5;
  regeln = timber::Holz_Regeln(&ec5);
  Set_Holz_GammaM_Vorne(regeln, rec, 0);
  EXPECT_DOUBLE_EQ(rec.GammaM, ec5.GammaM_LVL_Sperrholz_OSB);
  EXPECT_DOUBLE_EQ(rec.GammaM_grund, ec5.GammaM_LVL_Sperrholz_OSB);
  EXPECT_DOUBLE_EQ(rec.GammaM_ausserg, ec5.GammaM_Aussergewoehnlich);
  // No sheathing on the back: γM stays.
  rec.Beplankung_Art[0] = 15;
  rec.GammaM = 1.25;
  Set_Holz_GammaM_Hinten(regeln, rec, 0);
  EXPECT_DOUBLE_EQ(rec.GammaM, 1.25);
}

// A side counts as sheathed with its free material by either code, kind 14
// ("Freies Mat.") or grade −999, and every reader of the side says so:
// the connection's member 1 is the free board (its kind 4, grade −999, its
// values) with its own γ_M = 1.1, and the side's γ_M setter takes that
// factor, whichever code marks it; OSB/3 of a list grade keeps the
// library's OSB factor 1.2 (EN 1995-1-1, recommended values). The four
// connections of a free side marked either way are the same.
// (Before: kind 14 with a list grade reached the fastener library as kind
// 14 with an empty free material, density 0; the OSB kind with grade −999
// took the OSB's γ_M 1.2 beside the free board's values.)
TEST_F(HolzNachweis, FreeSideByEitherCodeInTheConnections) {
  NAD_EC5_Params ec5;
  regeln = timber::Holz_Regeln(&ec5);
  Freie_Platte(rec.Frei[1], 1.1, 7.0, 12.7, 6.8, 0.9);
  rec.Vorne_wie_hinten = 0;
  const struct {
    int art, guete;
    bool frei;
    double gamma_M;
  } faelle[] = {
      {kHolz_Freie_Beplankung, timber::kHolz_Frei_Code, true, 1.1},
      {kHolz_Freie_Beplankung, 1, true, 1.1},
      {timber::HMT_OSB, timber::kHolz_Frei_Code, true, 1.1},
      {timber::HMT_OSB, 1, false, 1.2},
  };
  timber::VM_Ergebnis frei_erg[4];
  for (const auto& f : faelle) {
    const std::string fall = std::to_string(f.art) + " " + std::to_string(f.guete);
    rec.Beplankung_Art[1] = f.art;
    rec.Beplankung_Guete[1] = f.guete;
    EXPECT_EQ(Is_Holz_Seite_frei(rec, 1), f.frei) << fall;
    timber::VM_Verbindung vm;
    Fill_Holztafel_VM_Verbindung(regeln, &vm, 1, 3, HVM_Rippe_aussen, rec);
    EXPECT_EQ(vm.Material1, f.frei ? 4 : timber::HMT_OSB) << fall;
    EXPECT_EQ(vm.Guete1, f.frei ? timber::kHolz_Frei_Code : 1) << fall;
    EXPECT_EQ(vm.Frei.rho_k, f.frei ? 550.0 : 0.0) << fall;
    EXPECT_DOUBLE_EQ(vm.gamma_M1, f.gamma_M) << fall;
    Set_Holz_GammaM_Vorne(regeln, rec, 0);
    EXPECT_DOUBLE_EQ(rec.GammaM, f.gamma_M) << fall;
    ASSERT_EQ(Calc_Holztafel_Verbindungen_Seite(regeln, rec, 1, 3), 0) << fall;
    if (!f.frei) continue;
    for (int c = 0; c < 4; ++c) {
      const timber::VM_Ergebnis e = Get_Holz_VM_Ergebnis(rec, 1, c);
      EXPECT_GT(e.Rk, 0.0) << fall;
      if (f.guete == timber::kHolz_Frei_Code && f.art == kHolz_Freie_Beplankung) {
        frei_erg[c] = e;
      } else {
        EXPECT_EQ(e.Rk, frei_erg[c].Rk) << fall << " " << c;
        EXPECT_EQ(e.Kser, frei_erg[c].Kser) << fall << " " << c;
      }
    }
  }
}

// A free material without its values (chosen on the page, its parameters
// never entered) does not reach the fastener library: the side's
// connections are refused with the side named, its results hold nothing,
// and the wall check names the value as the reader does.
TEST_F(HolzNachweis, FreeSideWithoutValuesIsRefused) {
  Register_Holz_Nachweise();
  rec.Vorne_wie_hinten = 0;
  rec.Beplankung_Art[1] = kHolz_Freie_Beplankung;
  rec.Beplankung_Guete[1] = timber::kHolz_Frei_Code;
  rec.Frei[1] = Holz_Freies_Material{};
  timber::VM_Ergebnis alt{};
  alt.Rk = 1000.0;
  Alle_Verbindungen(alt);
  EXPECT_EQ(Calc_Holztafel_Verbindungen_Seite(regeln, rec, 1, 0), kHolz_Fehler_Freies_Material[1]);
  EXPECT_EQ(Get_Holz_VM_Ergebnis(rec, 1, HVM_Gurt_unten).Rk, 0.0);
  EXPECT_EQ(Get_Holz_Fehlermeldung(kHolz_Fehler_Freies_Material[1]),
            "Beplankung vorne: die Kennwerte des freien Materials fehlen oder liegen außerhalb ihrer Bereiche");
  EXPECT_EQ(Get_Holz_VM_Status(rec, 1), kHolz_Fehler_Freies_Material[1]);
  // The same side marked by grade −999 under the kind OSB.
  rec.Beplankung_Art[1] = timber::HMT_OSB;
  EXPECT_EQ(Calc_Holztafel_Verbindungen(regeln, rec, 0), kHolz_Fehler_Freies_Material[1]);
  Holztafel_Result r;
  Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  Check_Holztafel(&rec, 2.5, 2.5, 3, 5, 5, 10, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.Zustand, kHolz_Nicht_nachgewiesen);
  EXPECT_EQ(Get_Holz_Panel_Fehlertext(r),
            "nicht nachgewiesen: Beplankung vorne: freies Material: kmod (Nutzungsklasse 1, ständig) = 0 muss "
            "größer als 0 und höchstens 1.1 sein");
}

// ---- Diaphragm, DIN 1052 10.6 -------------------------------------------------
//
// Every connection R_k = 1000 N with γ = 1.1 (fixture); k_mod 0.9 of studs
// and panels (short term). F_d = 1000·√(0.9·0.9)/1.1 = 818.18 N.
// OSB/3 15 mm in the plane (EN 12369-1): f_t = 7.0, f_c = 12.7, f_v = 6.8;
// γM 1.3: X1 = 0.9·6.8/1.3 = 4.7077, X2 = 0.9·12.7/1.3 = 8.7923,
// X3 = 0.9·7.0/1.3 = 4.8462 N/mm². k_v1 = 1.0 (shear-stiff edges), k_v2 = 0.5
// (two sides), a_v = 100, a = 625 mm:
//   R_A terms: 818.18/100 = 8.1818; 0.5·4.7077·15 = 35.308;
//              0.5·4.7077·35·15²/625 = 29.658 → 8.1818 (fasteners, index 0)
//   R_B terms: 8.1818; 0.5·8.7923·15 = 65.942; 0.5·8.7923·20·15²/625 = 31.652
// Identical sides add up: R_A = R_B = 16.3636 N/mm.
// Fh = 10 kN on L = 2.5 m: shear flow 4.0 N/mm, η_A = 4/16.3636 = 0.24444;
// studs alone carry the vertical load (η_B −1.0): η = 0.24444.
TEST_F(HolzNachweis, DiaphragmWorkedByHand) {
  Scheibe_kurz(1000.0);
  const double eta = Check_Holztafel_Scheibe(regeln, rec, 2.5, 2.5, 10.0, 0.0);
  EXPECT_NEAR(eta, 0.244444, 1e-6);
  const Holz_Check_Scheibe& b = rec.Check_Scheibe;
  EXPECT_NEAR(b.F_VM_d[0], 818.1818, 1e-4);
  EXPECT_NEAR(b.f4_d[0], 4.70769, 1e-5);
  EXPECT_NEAR(b.f3_d[1], 8.79231, 1e-5);
  EXPECT_NEAR(b.R_A_Seite[0], 8.181818, 1e-6);
  EXPECT_NEAR(b.R_B_Seite[1], 8.181818, 1e-6);
  EXPECT_NEAR(b.R_A, 16.363636, 1e-6);
  EXPECT_NEAR(b.R_B, 16.363636, 1e-6);
  EXPECT_NEAR(b.Schubfluss, 4.0, 1e-12);
  EXPECT_EQ(b.eta_B, -1.0);
  EXPECT_EQ(b.Index_A[0], 0);
  EXPECT_EQ(b.Index_B[1], 0);
  EXPECT_EQ(rec.Anzahl_Seiten, 2);
  EXPECT_EQ(rec.Seiten_Faktor, 0.5);
  EXPECT_EQ(rec.Schubfluss_Faktor, 1.0);
  // Different nail lengths: DIN max + 0.8·min = 8.1818·1.8 = 14.7273.
  rec.VM_l[1] = 75.0;
  rec.Check_Scheibe.eta_Block = 0.0;
  Check_Holztafel_Scheibe(regeln, rec, 2.5, 2.5, 10.0, 0.0);
  EXPECT_NEAR(rec.Check_Scheibe.R_A, 14.727273, 1e-6);
  // One side: k_v2 = 0.33; edges not shear-stiff: k_v1 = 0.66.
  rec.Beplankung_Art[1] = 15;
  rec.Plattenraender_schubsteif = 0;
  Check_Holztafel_Scheibe(regeln, rec, 2.5, 2.5, 10.0, 0.0);
  EXPECT_EQ(rec.Seiten_Faktor, 0.33);
  EXPECT_EQ(rec.Schubfluss_Faktor, 0.66);
}

// EN 1995-1-1 9.2.4.2: the same fixture with γM 1.2 for OSB; each side's
// horizontal capacity stays the fastener term 818.18/100 = 8.1818 N/mm (the
// panel terms 0.5·(0.9·6.8/1.2)·15 = 38.25 and 32.13 are larger).
//   same OSB grade on both sides: 2·8.1818 = 16.3636
//   OSB/3 and OSB/4, same nail: 8.1818 + 0.75·8.1818 = 14.3182
//   OSB/3 and OSB/4, other nail diameter: 8.1818 + 0.5·8.1818 = 12.2727
// The vertical part is not evaluated (η_B −1.0) even when the sheathing is
// to carry vertical load.
TEST_F(HolzNachweis, DiaphragmSidesUnderEurocode) {
  NAD_EC5_Params ec5;
  regeln = timber::Holz_Regeln(&ec5);
  Scheibe_kurz(1000.0);
  rec.Vertikallast_nur_Rippen = 0;
  struct Case {
    int guete1;
    double d1;
    double R_A;
  };
  const Case cases[] = {{1, 2.8, 16.363636}, {2, 2.8, 14.318182}, {2, 3.1, 12.272727}};
  for (const Case& c : cases) {
    rec.Beplankung_Guete[1] = c.guete1;
    rec.VM_d[1] = c.d1;
    rec.Check_Scheibe.eta_Block = 0.0;
    Check_Holztafel_Scheibe(regeln, rec, 2.5, 2.5, 10.0, 20.0);
    EXPECT_NEAR(rec.Check_Scheibe.R_A, c.R_A, 1e-6) << c.guete1 << " " << c.d1;
    EXPECT_EQ(rec.Check_Scheibe.eta_B, -1.0);
  }
}

// DIN 1052 10.6 (5): a horizontal joint in a panel with 0.5·H ≥ L reduces
// R_A to 5/6. L 1.0, H 2.5: 1.25 ≥ 1.0 → 12·5/6 = 10; L 1.3: unchanged.
TEST(HolzTafelchecks, HorizontalJointReduction) {
  EXPECT_NEAR(Calc_Holztafel_Stossabminderung(12.0, 1, 1.0, 2.5, true), 10.0, 1e-12);
  EXPECT_EQ(Calc_Holztafel_Stossabminderung(12.0, 1, 1.3, 2.5, true), 12.0);
  EXPECT_EQ(Calc_Holztafel_Stossabminderung(12.0, 0, 1.0, 2.5, true), 12.0);
  EXPECT_EQ(Calc_Holztafel_Stossabminderung(12.0, 1, 1.0, 2.5, false), 12.0);  // EC without NA.20
}

// ---- Panel deformation ------------------------------------------------------------
//
// L = H = 2.5 m, 5 studs, every connection K_ser = 500 N/mm (fixture), F 1 kN.
// Members C24 8/12: E = 11 000 N/mm², A = 9600 mm² for studs and chords.
// OSB/3 15 mm: G = 1080 N/mm² on both sides, Σt = 30 mm, a_v = 100 mm.
// ℓ = 5·2500 + 2·2500 = 17 500 mm; per side K = 500·(2·2500 + 3·2500 + 2500
// + 2500)/17 500 = 500, both sides 1000 N/mm.
//   u_k = ((0 + 2)·2500 + (2 + 0)·2500)·100/1000/2500²·1000 = 0.16 mm
//   u_G = 1000/1080/30·2500/2500 = 0.030864 mm
//   u_E = (2500³/2500² + 2500)·(1000·2/3/11000/9600) = 0.031566 mm
//   sill: A_ef = (0 + 80 + 30)·120 = 13 200 mm², σ = 1000·2500/2500/13 200
//   = 0.075758 N/mm², k_c,90 = 1.25 (a = 545 ≥ 2·80), f_c,90,k = 2.5:
//   u_v = 2·2500/2500·0.075758/1.2/1.25/2.5 = 0.040404 mm
//   u = 0.262834 mm, limit 2500/150 = 16.667 mm, ratio 0.015770.
// Design (γM 1.3, sill stress 0.5 N/mm² handed in, limit H/100 = 25 mm):
//   K = 1000·2/3/1.3 = 512.82 → u_k = 0.312; u_G = 0.030864·1.3 = 0.040123;
//   u_E = 0.031566·1.3 = 0.041035; u_v = 2·0.5/1.2/1.25/2.5 = 0.266667;
//   u = 0.659825 mm, ratio 0.026393.
TEST_F(HolzNachweis, PanelDeformationWorkedByHand) {
  timber::VM_Ergebnis erg{};
  erg.Kser = 500.0;
  Alle_Verbindungen(erg);
  rec.Anzahl_Rippen = 5;
  const Holz_Verformung v =
      Calc_Holztafel_Verformungsteile(regeln, rec, 2.5, 2.5, 1000.0, Holz_Verformungsansatz::Steifigkeit, 0.0);
  EXPECT_NEAR(v.K_Schlupf, 1000.0, 1e-9);
  EXPECT_NEAR(v.u_k, 0.16, 1e-9);
  EXPECT_NEAR(v.u_G, 0.030864, 1e-6);
  EXPECT_NEAR(v.u_E, 0.031566, 1e-6);
  EXPECT_NEAR(v.sigma_c90, 0.075758, 1e-6);
  EXPECT_NEAR(v.u_v, 0.040404, 1e-6);
  EXPECT_NEAR(v.u, 0.262834, 1e-6);
  EXPECT_NEAR(v.Ausnutzung, 0.015770, 1e-6);
  rec.GammaM = 1.3;
  Holz_Verformung blk;
  const double eta = Check_Holztafel_Verformung(regeln, rec, blk, 2.5, 2.5, 0.5, -1.0);
  EXPECT_NEAR(blk.u_k, 0.312, 1e-9);
  EXPECT_NEAR(blk.u_G, 0.040123, 1e-6);
  EXPECT_NEAR(blk.u_E, 0.041035, 1e-6);
  EXPECT_NEAR(blk.u_v, 0.266667, 1e-6);
  EXPECT_NEAR(blk.u_zul, 25.0, 1e-12);
  EXPECT_NEAR(eta, 0.026393, 1e-6);
  // Without a sheathed side: no fastener and shear part, nothing infinite.
  rec.Beplankung_Art[0] = rec.Beplankung_Art[1] = 15;
  const Holz_Verformung o =
      Calc_Holztafel_Verformungsteile(regeln, rec, 2.5, 2.5, 1000.0, Holz_Verformungsansatz::Steifigkeit, 0.0);
  EXPECT_EQ(o.u_k, 0.0);
  EXPECT_EQ(o.u_G, 0.0);
  EXPECT_TRUE(std::isfinite(o.u));
}

// ---- Compression chord, studs -------------------------------------------------
//
// Chord 8/12 cm C24, L 2.0 m, Fh 10 kN: A = 80·120 = 9600 mm²,
// i = 0.289·120 = 34.68 mm, λ = 2000/34.68 = 57.67, σ = 10000/9600 = 1.0417.
// DIN 1052 C24: f_c,0,k = 21, E_0,05 = 2/3·11000 = 7333.3 N/mm²;
// λ_rel = 57.67/π·√(21/7333.3) = 0.98234, β_c 0.2,
// k = 0.5·(1 + 0.2·0.68234 + 0.98234²) = 1.05073,
// k_c = 1/(1.05073 + √(1.05073² − 0.98234²)) = 0.70244;
// f_c,0,d = 0.9·21/1.3 = 14.5385; η = 1.0417/0.70244/14.5385 = 0.10200.
// Secured against buckling: k_c = 1, η = 1.0417/14.5385 = 0.071649.
TEST_F(HolzNachweis, CompressionChordWorkedByHand) {
  const double eta = Check_Holztafel_Druckgurt(regeln, rec, 2.0, 2.5, 10.0, 0.9);
  const Holz_Check_Druckgurt& b = rec.Check_Druckgurt;
  EXPECT_NEAR(b.A_Gurt, 9600.0, 1e-9);
  EXPECT_NEAR(b.i_Knick, 34.68, 1e-9);
  EXPECT_NEAR(b.lambda, 57.670, 5e-4);
  EXPECT_NEAR(b.sigma_c, 1.041667, 1e-6);
  EXPECT_NEAR(b.lambda_rel, 0.98234, 5e-5);
  EXPECT_NEAR(b.kc, 0.70244, 5e-5);
  EXPECT_NEAR(eta, 0.10200, 5e-5);
  rec.Gurte_knicksicher = 1;
  rec.Check_Druckgurt.eta_Block = 0.0;
  EXPECT_NEAR(Check_Holztafel_Druckgurt(regeln, rec, 2.0, 2.5, -10.0, 0.9), 0.071649, 1e-6);
  EXPECT_EQ(rec.Check_Druckgurt.kc, 1.0);
}

// Sill and studs under EN 1995-1-1 (φ = 1.0: the studs carry the whole
// vertical load; no reduction of the chord forces). L = H = 2.5 m, 5 studs
// (4 fields of 625 mm), qa = qe = 5 kN/m, Fh = 10 kN, k_mod 0.9, γM 1.3.
// Force of an end stud: 10·2500/2500 + 5·0.625·0.392 (end support of four
// fields) = 11.225 kN; of an inner stud 5·0.625·1.141 = 3.5656 kN.
// Sill C24: f_c,90,d = 0.9·2.5/1.3 = 1.7308; k_c,90 = 1.25 (continuous,
// 545 ≥ 2·80); A_ef end (80 + 30)·120 = 13 200, inner (80 + 60)·120 = 16 800:
//   σ_end = 11 225/13 200 = 0.85038; η = 0.85038/1.25/1.7308 = 0.39306
//   (inner: 3565.6/16 800/1.25/1.7308 = 0.09810); with NA.21 η/1.2 = 0.32755.
// Outer stud 8/12: σ = 11 225/9600 = 1.16927; k_c = 0.52641 (λ = 72.09, as
// the column); η = 1.16927/0.52641/(0.9·21/1.3) = 0.15278. Inner stud:
// 3565.6/9600 = 0.37142, η = 0.04853.
TEST_F(HolzNachweis, SillAndStudsUnderEurocodeWorkedByHand) {
  NAD_EC5_Params ec5;
  regeln = timber::Holz_Regeln(&ec5);
  rec.Anzahl_Rippen = 5;
  rec.Anzahl_Seiten = 2;
  rec.kmod_Gurt_oben = rec.kmod_Gurt_unten = 0.9;
  const double eta = Check_Holztafel_Schwelle(regeln, rec, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0);
  const Holz_Check_Schwelle& b = rec.Check_Schwelle;
  EXPECT_NEAR(b.F_Rand, 11225.0, 1e-9);
  EXPECT_NEAR(b.F_Innen, 3565.625, 1e-9);
  EXPECT_NEAR(b.f_c90_d, 1.730769, 1e-6);
  EXPECT_EQ(b.kc90, 1.25);
  EXPECT_EQ(b.Lastanteil, 1.0);
  EXPECT_EQ(b.Abminderung, 1.0);
  EXPECT_NEAR(b.A_innen, 16800.0, 1e-9);
  EXPECT_NEAR(b.sigma_mittel, 0.850379, 1e-6);
  EXPECT_NEAR(eta, 0.393064, 1e-6);
  ec5.NA21_Schwelle = 1;
  EXPECT_NEAR(Check_Holztafel_Schwelle(regeln, rec, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0), 0.327553, 1e-6);
  EXPECT_NEAR(Check_Holztafel_Rippen_Aussen(regeln, rec, 0.9, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0), 0.152782, 1e-6);
  EXPECT_NEAR(rec.Check_Rippen.F_aussen, 11225.0, 1e-9);
  EXPECT_EQ(rec.Check_Rippen.sigma_innen, 0.0);
  EXPECT_NEAR(Check_Holztafel_Rippen_Innen(regeln, rec, 0.9, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0), 0.048531, 1e-6);
  EXPECT_NEAR(rec.Check_Rippen.Innen.sigma_innen, 0.371419, 1e-6);
  EXPECT_EQ(rec.Check_Rippen.Innen.eta_aussen, 0.0);
}

// Outer studs of the product "SW LVL,HB 45/160" (Steico Wall row 0: flange
// 45 × 39 mm, i = 58 mm; series f_c,0,k = 22, E = 10 000 N/mm², β_c 0.1,
// γM 1.3), the loads of the test above (F = 11 225 N), k_mod 0.9:
//   both sides sheathed: A = 2·45·39 = 3510 mm², i = 58: σ = 3.19801,
//     λ = 43.103, λ_rel = 43.103/π·√(22/10000) = 0.64354,
//     k = 0.5·(1 + 0.1·0.34354 + 0.64354²) = 0.72425, k_c = 0.94652,
//     η = 3.19801/0.94652/(0.9·22/1.3) = 0.22183
//   one side: one flange A = 1755 mm², i = 0.289·45 = 13.005 mm (λ 192.2,
//     k_c 0.11726): η = 6.39601/0.11726/15.2308 = 3.58142; with "halbe
//     Lagerung" the product's i = 58: η = 0.44367.
TEST_F(HolzNachweis, ProductStudsWorkedByHand) {
  NAD_EC5_Params ec5;
  regeln = timber::Holz_Regeln(&ec5);
  rec.Rippe_Art = timber::HMT_Steico_Wall;
  rec.Rippe_Guete = 0;
  rec.Anzahl_Rippen = 5;
  struct Case {
    int Seiten, Knickwert;
    double A, i, eta;
  };
  const Case cases[] = {{2, 0, 3510.0, 58.0, 0.221834}, {1, 0, 1755.0, 13.005, 3.581415}, {1, 1, 1755.0, 58.0, 0.443668}};
  for (const Case& c : cases) {
    rec.Anzahl_Seiten = c.Seiten;
    rec.Rippen_Knickwert = c.Knickwert;
    rec.Check_Rippen.eta_Block = -0.1;
    const double eta = Check_Holztafel_Rippen_Aussen(regeln, rec, 0.9, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0);
    EXPECT_NEAR(rec.Check_Rippen.A_Rippe, c.A, 1e-9) << c.Seiten << c.Knickwert;
    EXPECT_NEAR(rec.Check_Rippen.i_Knick, c.i, 1e-9) << c.Seiten << c.Knickwert;
    EXPECT_NEAR(eta, c.eta, 1e-6) << c.Seiten << c.Knickwert;
  }
}

// A wall of two studs (0.7 m: trunc(0.62/0.625 + 2) = 2) has no inner studs:
// the inner-stud check answers 0 and leaves its block.
TEST_F(HolzNachweis, TwoStudsHaveNoInnerStudCheck) {
  rec.Anzahl_Rippen = 2;
  rec.Check_Rippen.Innen.eta_Block = -0.1;
  EXPECT_EQ(Check_Holztafel_Rippen_Innen(regeln, rec, 0.9, 0.7, 2.5, 10.0, 5.0, 10.0, 10.0), 0.0);
  EXPECT_EQ(rec.Check_Rippen.Innen.eta_Block, -0.1);
}

// ---- The wall check over a calculation -----------------------------------------

// Load group 11 adds support forces only (A_l = 10 − 10 = 0, A_r = 20 for
// qa = qe = 10, L 2.0, H 2.5, Fh 8); zero loads keep 1e100.
TEST_F(HolzNachweis, WallCheckSupportForcesOnly) {
  Holztafel_Result r;
  Check_Holztafel(&rec, 2.0, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  Check_Holztafel(&rec, 2.0, 2.5, 11, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.A_min_links, 1e100);
  EXPECT_EQ(r.A_min_rechts, 1e100);
  Check_Holztafel(&rec, 2.0, 2.5, 11, 10, 10, 8, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.Zustand, 0);
  EXPECT_EQ(r.Anker, 1);
  EXPECT_NEAR(r.A_min_links, 0.0, 1e-12);
  EXPECT_NEAR(r.A_min_rechts, 20.0, 1e-12);
  EXPECT_EQ(r.eta_max, 0.0);
  EXPECT_EQ(r.eta_Scheibe, 0.0);
  EXPECT_EQ(Get_Holztafel_MaxAusnutzung(&r), 0.0);
}

// With the stud check off both stud utilisations are −1.0 and stay out of
// η_max; with the anchor block "edge field only" (s = 62.5 cm) the vertical
// share is (2·10 + 10)·0.625/6 = 3.125 kN.
TEST_F(HolzNachweis, WallCheckSwitchesAndEdgeField) {
  rec.Check_Rippen.Schalter = 0;
  rec.Check_Anker.Nur_Randfeld = 1;
  Holztafel_Result r;
  Check_Holztafel(&rec, 2.0, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  Check_Holztafel(&rec, 2.0, 2.5, 3, 10, 10, 0, &r, kuvo_test::Test_Kontext());
  ASSERT_EQ(r.Zustand, 0);
  EXPECT_EQ(r.eta_Rippen_aussen, -1.0);
  EXPECT_EQ(r.eta_Rippen_innen, -1.0);
  EXPECT_GE(r.eta_max, r.eta_Schwelle);
  EXPECT_NEAR(r.A_min_links, 3.125, 1e-12);
  EXPECT_NEAR(r.A_min_rechts, 3.125, 1e-12);
  for (double u : {r.eta_Scheibe, r.eta_Schwelle, r.eta_Druckgurt, r.eta_Verformung, r.eta_max})
    EXPECT_TRUE(std::isfinite(u));
}

// The wall check end to end (DIN 1052 10.6): load group 3 (short term),
// k_mod 0.9 for C24 and OSB/3 in service class 1; each side's smallest
// fastener capacity R_k of the connection results (the fastener library's)
// gives F_d = R_k·√(0.9·0.9)/γ and, the fastener term governing, the side's
// R_A = F_d/a_v; both sides alike add up. L 2.5 m, Fh 10 kN: shear flow
// 4 N/mm, η = 4/R_A.
TEST_F(HolzNachweis, WallCheckDiaphragmFromTheConnections) {
  Holztafel_Result r;
  Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  Check_Holztafel(&rec, 2.5, 2.5, 3, 5, 5, 10, &r, kuvo_test::Test_Kontext());
  ASSERT_EQ(r.Zustand, 0);
  EXPECT_EQ(rec.kmod_Rippe, 0.9);
  EXPECT_EQ(rec.kmod_Beplankung[0], 0.9);
  double R_k = 1e300;
  for (int c = 0; c < 4; ++c) R_k = std::min(R_k, Get_Holz_VM_Ergebnis(rec, 0, c).Rk);
  const double gamma = Get_Holz_VM_Ergebnis(rec, 0, HVM_Gurt_unten).gamma_Abscheren;
  const double F_d = R_k * 0.9 / gamma;
  const double R_A = 2.0 * F_d / 100.0;
  ASSERT_EQ(rec.Check_Scheibe.Index_A[0], 0);
  EXPECT_NEAR(rec.Check_Scheibe.R_A, R_A, 1e-9);
  EXPECT_NEAR(r.eta_Scheibe, 4.0 / R_A, 1e-9);
  EXPECT_GE(r.eta_max, r.eta_Scheibe);
  // Support forces: V = 5·2.5/2 = 6.25, ΔV = 10·2.5/2.5 = 10.
  EXPECT_NEAR(r.A_min_links, -3.75, 1e-12);
  EXPECT_NEAR(r.A_min_rechts, 16.25, 1e-12);
  EXPECT_EQ(r.Versagensart, 0);
  // A shear flow beyond the capacity: the fasteners govern on both sides
  // (mode 1).
  Check_Holztafel(&rec, 2.5, 2.5, 3, 5, 5, 5.0 * 2.5 * R_A, &r, kuvo_test::Test_Kontext());
  EXPECT_NEAR(r.eta_Scheibe, 5.0, 1e-9);
  EXPECT_EQ(r.Versagensart, 1);
}

// A wall without sheathing on either side (possible from a file) is reported,
// never computed into inf or NaN; the accessor answers −1.
TEST_F(HolzNachweis, WallWithoutSheathingIsReported) {
  rec.Beplankung_Art[0] = rec.Beplankung_Art[1] = 15;
  Holztafel_Result r;
  Check_Holztafel(&rec, 2.0, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  Check_Holztafel(&rec, 2.0, 2.5, 0, 10, 10, 8, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.Zustand, kHolz_Fehler_keine_Beplankung);
  EXPECT_EQ(Get_Holztafel_MaxAusnutzung(&r), -1.0);
  EXPECT_NE(std::string(Get_Holz_Fehlermeldung(r.Zustand)).find("keine Beplankung"), std::string::npos);
}

// A fastener its page refuses (a_v = 40 < 20·2.8 = 56 mm) stops the wall's
// checks: the wall is not proved, the finding names the rule and values.
TEST_F(HolzNachweis, ConnectionErrorStopsTheWallCheck) {
  rec.VM_Abstand[0] = 40.0;
  Holztafel_Result r;
  Check_Holztafel(&rec, 2.0, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  Check_Holztafel(&rec, 2.0, 2.5, 0, 10, 10, 8, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.Zustand, kHolz_Nicht_nachgewiesen);
  EXPECT_EQ(r.eta_max, 0.0);
  EXPECT_EQ(Get_Holztafel_MaxAusnutzung(&r), -1.0);
  // The finding with its side is the reason of every check of the wall (the
  // tables name it in place of a utilisation of 0).
  for (int p = 0; p < kHT_Anzahl; ++p)
    EXPECT_EQ(Get_Holztafel_Grund(&r, static_cast<Holztafel_Pruefung>(p)),
              "Verbindungsmittel hinten: Mindestabstand a1 unterschritten: a_v = 40 mm < a1 = 20 d = 56 mm")
        << p;
}

// ---- Timber column, DIN 1052 10.3 ---------------------------------------------
//
// 12 × 12 cm C24, H 2.5 m, N = 50 kN compression, load group 0 (permanent,
// k_mod 0.6): A = 14 400 mm², i = 34.68 mm, λ = 2500/34.68 = 72.088;
// λ_rel = 72.088/π·√(21/7333.3) = 1.22792, k = 0.5·(1 + 0.2·0.92792 +
// 1.22792²) = 1.34669, k_c = 0.52641; f_c,0,d = 0.6·21/1.3 = 9.6923;
// σ = 50000/14400 = 3.4722; η = 3.4722/(0.52641·9.6923) = 0.68054 about
// both axes. Tension 30 kN: σ/f_t,0,d = 2.0833/(0.6·14/1.3) = 0.32242.
TEST_F(HolzNachweis, ColumnWorkedByHand) {
  Holzstuetze_Result r;
  Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kuvo_test::Test_Kontext());
  Check_Holzstuetze(&rec, 2.5, 0, 50.0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.Zustand, 0);
  EXPECT_NEAR(r.eta_x, 0.68054, 5e-5);
  EXPECT_NEAR(r.eta_y, 0.68054, 5e-5);
  EXPECT_NEAR(r.eta_max, 0.68054, 5e-5);
  const Holz_Check_Stuetze& b = rec.Check_Stuetze;
  EXPECT_NEAR(b.A, 14400.0, 1e-9);
  EXPECT_NEAR(b.i[0], 34.68, 1e-9);
  EXPECT_NEAR(b.lambda[1], 72.088, 5e-4);
  EXPECT_NEAR(b.kc[0], 0.52641, 5e-5);
  EXPECT_NEAR(b.sigma, -3.47222, 1e-5);
  // Load group 11 leaves the result.
  Check_Holzstuetze(&rec, 2.5, 11, 500.0, &r, kuvo_test::Test_Kontext());
  EXPECT_NEAR(r.eta_max, 0.68054, 5e-5);
  // Tension in a fresh calculation: the same value about both axes.
  Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kuvo_test::Test_Kontext());
  Check_Holzstuetze(&rec, 2.5, 0, -30.0, &r, kuvo_test::Test_Kontext());
  EXPECT_NEAR(r.eta_x, 0.32242, 5e-5);
  EXPECT_NEAR(r.eta_y, 0.32242, 5e-5);
}

TEST_F(HolzNachweis, ColumnSwitchesRoundAndZeroSection) {
  rec.Check_Stuetze.Knicken_y = 0;
  Holzstuetze_Result r;
  Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kuvo_test::Test_Kontext());
  Check_Holzstuetze(&rec, 2.5, 0, 50.0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.eta_y, -1.0);
  EXPECT_EQ(r.eta_max, r.eta_x);
  // Round d = 20 cm: A = 31 416 mm², i = 50 mm about both axes.
  rec.Stuetze_Form = 1;
  rec.Stuetze_d = 20.0;
  Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kuvo_test::Test_Kontext());
  Check_Holzstuetze(&rec, 2.5, 0, 50.0, &r, kuvo_test::Test_Kontext());
  EXPECT_NEAR(rec.Check_Stuetze.A, 31415.93, 0.01);
  EXPECT_NEAR(rec.Check_Stuetze.i[1], 50.0, 1e-12);
  // No section: error 83, accessor −1.
  rec.Stuetze_d = 0.0;
  Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kuvo_test::Test_Kontext());
  Check_Holzstuetze(&rec, 2.5, 0, 50.0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.Zustand, kHolz_Fehler_Querschnitt);
  EXPECT_EQ(Get_Holzstuetze_MaxAusnutzung(&r), -1.0);
}

// ---- A resistance of 0 is never "erfüllt" ------------------------------------
//
// Walls fed through the record, DIN 1052, load group 3, L = H = 2.5 m,
// qa = qe = 5 kN/m, Fh = 10 kN. A side's shear-flow capacity is
// f_v0d = min(k_v1·F_d/a_v, k_v1·k_v2·min(f_v,d, f_t,d)·t, k_v1·k_v2·f_v,d·35·t²/a_r)
// with F_d = R_k·√(k_mod,stud·k_mod,board)/γ and f_d = k_mod·f_k/γ:
//   OSB/3 of 6 mm behind: the board's strength classes begin above 6 mm, so
//     f_v,k = 0, f_v,d = 0 and f_v0d = 0 (before: U = 0.00, "erfüllt")
//   a free board in front without k_mod values: F_d = R_k·√(0.9·0) = 0 and
//     every f_d = 0 (before: the side behind alone carried, 83 %,
//     "erfüllt"); such a free material is not computed at all, its value is
//     named as the reader names it
//   the free board with k_mod 0.9 but f_v,k = 0: f_v,d = 0 (likewise 83 %)
//   OSB/3 of 6 mm with the diaphragm check switched off: nothing is checked
//     against it, the wall keeps its result
TEST_F(HolzNachweis, WallWithoutBoardCapacityIsNotProved) {
  struct Fall {
    double t_hinten;
    bool frei_vorne;
    double kmod_frei, fv_k_frei;
    int schalter;
    const char* grund;  // of the diaphragm check; empty: proved
  };
  const Fall faelle[] = {
      {6.0, false, 0.0, 0.0, 1, "Schubfestigkeit der Beplankung hinten f_v,d = 0"},
      {15.0, true, 0.0, 6.8, 1,
       "Beplankung vorne: freies Material: kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 und höchstens 1.1 sein"},
      {15.0, true, 0.9, 0.0, 1,
       "Beplankung vorne: freies Material: Festigkeitskennwert (Schub fv,k, Plattenbeanspruchung, parallel) = 0 "
       "N/mm² muss größer als 0 und höchstens 1000 N/mm² sein"},
      {6.0, false, 0.0, 0.0, 0, ""},
  };
  for (const Fall& f : faelle) {
    Holz_Daten w = rec;
    w.Beplankung_t[0] = f.t_hinten;
    w.Check_Scheibe.Schalter = f.schalter;
    if (f.frei_vorne) {
      // A board like OSB (ρ_k 550 kg/m³, γ_M 1.3) with its own values.
      w.Beplankung_Art[1] = kHolz_Freie_Beplankung;
      w.Beplankung_Guete[1] = timber::kHolz_Frei_Code;
      Freie_Platte(w.Frei[1], 1.3, 9.0, 15.0, f.fv_k_frei, f.kmod_frei);
    }
    Holztafel_Result r;
    Check_Holztafel(&w, 2.5, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
    Check_Holztafel(&w, 2.5, 2.5, 3, 5, 5, 10, &r, kuvo_test::Test_Kontext());
    const std::string grund = f.grund;
    EXPECT_EQ(Get_Holztafel_Grund(&r, kHT_Scheibe), grund) << f.grund;
    if (grund.empty()) {
      EXPECT_EQ(r.Zustand, 0);
      EXPECT_GT(Get_Holztafel_MaxAusnutzung(&r), 0.0);
      continue;
    }
    EXPECT_EQ(r.Zustand, kHolz_Nicht_nachgewiesen) << f.grund;
    EXPECT_EQ(Get_Holztafel_MaxAusnutzung(&r), -1.0) << f.grund;
    // A board with f_v,d = 0: the other checks were made, no reason of
    // theirs. A free board without its values: none of the wall's checks
    // was made (before: the others printed the values their blocks held as
    // results), each names the board.
    EXPECT_EQ(Get_Holztafel_Grund(&r, kHT_Schwelle), f.frei_vorne ? grund : "") << f.grund;
    EXPECT_EQ(Is_Holztafel_ohne_Nachweise(&r), f.frei_vorne) << f.grund;
    EXPECT_EQ(Get_Holz_Panel_Fehlertext(r), "nicht nachgewiesen: " + grund);
    // A further load group keeps the finding; the next calculation starts afresh.
    Check_Holztafel(&w, 2.5, 2.5, 0, 5, 5, 10, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, kHolz_Nicht_nachgewiesen);
    Check_Holztafel(&w, 2.5, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, 0);
    EXPECT_EQ(Get_Holztafel_Grund(&r, kHT_Scheibe), "");
  }
}

// A column of a board material (OSB/3, code 4): the strength table holds no
// values parallel to the grain for it, f_c,0,k = f_t,0,k = E_0,05 = 0, so
//   compression 50 kN: f_c,0,d = k_mod·0/γ = 0 (before: the NaN of the
//     buckling factor dropped out of the maximum, 0 %, "erfüllt")
//   tension 30 kN: f_t,0,d = 0 (before: an infinite utilisation)
TEST_F(HolzNachweis, ColumnWithoutStrengthIsNotProved) {
  rec.Stuetze_Art = 4;
  struct Fall {
    double N;
    const char* grund;
  };
  const Fall faelle[] = {{50.0, "Druckfestigkeit f_c,0,d = 0"}, {-30.0, "Zugfestigkeit f_t,0,d = 0"}};
  for (const Fall& f : faelle) {
    Holzstuetze_Result r;
    Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kuvo_test::Test_Kontext());
    Check_Holzstuetze(&rec, 2.5, 0, f.N, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, kHolz_Nicht_nachgewiesen) << f.N;
    EXPECT_EQ(Get_Holzstuetze_MaxAusnutzung(&r), -1.0) << f.N;
    EXPECT_EQ(Get_Holzstuetze_Grund(&r), f.grund) << f.N;
    EXPECT_EQ(Get_Holz_Panel_Fehlertext(r), std::string("nicht nachgewiesen: ") + f.grund) << f.N;
  }
}

// ---- Each call of a calculation checks with its own values -------------------
//
// A wall sheathed behind only (DIN 1052, OSB/3 15 mm, panel edges not
// shear-stiff), the sheathing carrying its share of the vertical load;
// L = H = 2.5 m, studs and chords C24 8/12 cm at 62.5 cm, five studs
// (trunc((2.5 − 0.08)/0.625 + 2) = 5). Three rows of nails at 60 mm make the
// fastener terms larger than the board's, so that both shear-flow
// capacities are the board's buckling terms (index 2), worked from the
// board alone: k_v1 = 0.66, k_v2 = 0.33, t = 15 mm, a = 625 mm, γ_M = 1.3,
// OSB/3 f_v = 6.8, f_c = 12.7, f_t = 7.0 N/mm²,
//   f_v,0,d = k_v1·k_v2·f_v,d·35·t²/a = 0.2178·12.6·f_v,d
//   f_v,90,d = k_v2·f_c,d·20·t²/a = 0.33·7.2·f_c,d
// Load group 3 (short term: k_mod 0.9 for C24 and OSB/3):
//   f_v,d = 0.9·6.8/1.3 = 4.70769, f_c,d = 0.9·12.7/1.3 = 8.79231
//   f_v,0,d = 12.91923, f_v,90,d = 20.89052 N/mm
// Load group 0 (permanent: k_mod 0.6 for C24, 0.4 for OSB/3):
//   f_v,d = 2.09231, f_c,d = 3.90769; f_v,0,d = 5.74188, f_v,90,d = 9.28468
class HolzNachweisAufruf : public HolzNachweis {
 protected:
  void SetUp() override {
    HolzNachweis::SetUp();
    rec.Beplankung_Art[1] = 15;
    rec.Plattenraender_schubsteif = 0;
    rec.Vertikallast_nur_Rippen = 0;
    rec.VM_Abstand[0] = 60.0;
    rec.VM_Zusatzreihen[0] = 2;
  }
  void Aufruf(int k, double q, double Fh) {
    Check_Holztafel(&rec, 2.5, 2.5, k, q, q, Fh, &r, kuvo_test::Test_Kontext());
    ASSERT_EQ(r.Zustand, 0) << k;
  }
  Holztafel_Result r;
};

// The capacities of each load group as worked above, each the first and
// only call of a calculation (which fills the diaphragm's block).
TEST_F(HolzNachweisAufruf, CapacitiesOfEachLoadGroup) {
  const struct {
    int k;
    double f_v0d, f_v90d;
  } faelle[] = {{3, 12.919226, 20.890523}, {0, 5.741878, 9.284677}};
  for (const auto& f : faelle) {
    Aufruf(-1, 0.0, 0.0);
    Aufruf(f.k, 0.0, 0.0);
    const Holz_Check_Scheibe& d = rec.Check_Scheibe;
    EXPECT_EQ(d.Index_A[0], 2) << f.k;
    EXPECT_EQ(d.Index_B[0], 2) << f.k;
    EXPECT_NEAR(d.R_A, f.f_v0d, 1e-6) << f.k;
    EXPECT_NEAR(d.R_B, f.f_v90d, 1e-6) << f.k;
  }
}

// Call 1, load group 3: Fh = 7 kN, no vertical load. Call 2, load group 0:
// q = 10 kN/m on both ends, no horizontal force.
// Diaphragm: call 1 η = (7000/2500)/12.91923 = 0.21673; call 2 η_B =
//   Fv / (L·f_v,90,d + R_S) with Fv = 25 000 N and the sill's R_S (below)
//   = 132 923 N: 25 000/(2500·9.28468 + 132 923) = 0.16012. Call 1
//   governs: the block holds its f_v,90,d 20.89 N/mm.
// Sill, call 2 (governs): f_c,90,d = 1.2·0.6·2.5/1.3 = 1.38462,
//   R = 1.25·1.38462·76 800 = 132 923 N; the studs' share
//   f_Rippe = R / (L·f_v,90,d + R) with the call's own f_v,90,d 9.28468:
//   132 923/(23 212 + 132 923) = 0.85134; an inner stud (four fields,
//   1.141) F = 0.85134·10·0.625·1.141 = 6.07109 kN, σ = 6071.09/16 800 =
//   0.36137, U = 0.36137/(1.25·1.38462) = 0.20879.
//   (Before: the diaphragm's 20.89052 of call 1, k_mod 0.9, gave
//   f_Rippe 0.71792 and U 0.17607: 16 % on the unsafe side.)
//   Call 1: F_Rand = 0.75·7 = 5.25 kN (one side sheathed, L > H/2),
//   σ = 5250/13 200 = 0.39773, U = 0.39773/(1.25·2.07692) = 0.15320.
// Inner studs, call 2 (governs): the share the sill receives, f_Rippe =
//   0.85134; F = 0.85134·7.13125 = 6.07109 kN, σ = 6071.09/9600 = 0.63240,
//   λ = 2500/34.68 = 72.088, k_c = 0.52641, f_c,0,d = 0.6·21/1.3 = 9.69231:
//   U = 0.63240/(0.52641·9.69231) = 0.12395 (before 0.09894; with the top
//   chord's f_c,90,d without the sill's 20 % a share of its own, 0.82675
//   and U 0.12037).
TEST_F(HolzNachweisAufruf, SillAndStudsTakeTheShearFlowCapacityOfTheirCall) {
  Aufruf(-1, 0.0, 0.0);
  Aufruf(3, 0.0, 7.0);
  Aufruf(0, 10.0, 0.0);
  const Holz_Check_Scheibe& d = rec.Check_Scheibe;
  EXPECT_NEAR(d.eta_Block, 0.216731, 1e-6);
  EXPECT_NEAR(d.R_A, 12.919226, 1e-6);
  EXPECT_NEAR(d.R_B, 20.890523, 1e-6);
  const Holz_Check_Schwelle& s = rec.Check_Schwelle;
  EXPECT_NEAR(s.R_B, 9.284677, 1e-6);
  EXPECT_NEAR(s.f_c90_d, 1.384615, 1e-6);
  EXPECT_NEAR(s.Lastanteil, 0.851336, 1e-6);
  EXPECT_NEAR(s.F_Innen, 6071.087, 1e-3);
  EXPECT_NEAR(s.sigma_innen, 0.361374, 1e-6);
  EXPECT_NEAR(s.eta_Block, 0.208794, 1e-6);
  EXPECT_NEAR(r.eta_Schwelle, 0.208794, 1e-6);
  const Holz_Check_Rippen_Werte& i = rec.Check_Rippen.Innen;
  EXPECT_NEAR(i.Lastanteil, 0.851336, 1e-6);
  EXPECT_NEAR(i.F_innen, 6071.087, 1e-3);
  EXPECT_NEAR(i.eta_innen, 0.123949, 1e-5);
  EXPECT_NEAR(r.eta_Rippen_innen, 0.123949, 1e-5);
  // The outer studs: call 1, F = 7 kN, σ = 0.72917, f_c,0,d = 0.9·21/1.3
  // = 14.53846: U = 0.72917/(0.52641·14.53846) = 0.09528 (without vertical
  // load the share f_Rippe does not enter).
  EXPECT_NEAR(rec.Check_Rippen.eta_aussen, 0.095276, 1e-5);
  EXPECT_NEAR(rec.Check_Rippen.Fh_N, 7000.0, 1e-9);
}

// The diaphragm's block is the call with the largest utilisation, however
// small: call 1 (load group 3, Fh = 0.002 kN) η = (2/2500)/12.91923 =
// 6.1923e-5; call 2 (load group 0, no load) η = 0. The block keeps call 1
// with its f_v,0,d 12.92 (before: call 2 took it while the block's U was
// below 0.0001, f_v,0,d 5.74 and U 0 beside the result's 6.2e-5).
TEST_F(HolzNachweisAufruf, DiaphragmBlockHoldsTheGoverningCallHoweverSmall) {
  Aufruf(-1, 0.0, 0.0);
  Aufruf(3, 0.0, 0.002);
  Aufruf(0, 0.0, 0.0);
  const Holz_Check_Scheibe& d = rec.Check_Scheibe;
  EXPECT_NEAR(d.eta_Block, 6.19232e-5, 1e-10);
  EXPECT_NEAR(d.eta_A, 6.19232e-5, 1e-10);
  EXPECT_NEAR(d.R_A, 12.919226, 1e-6);
  EXPECT_NEAR(d.Schubfluss, 0.0008, 1e-12);
  EXPECT_NEAR(r.eta_Scheibe, d.eta_Block, 1e-15);
  // The first call of a calculation fills the block even with η = 0: a wall
  // without horizontal force shows its first call.
  Aufruf(-1, 0.0, 0.0);
  Aufruf(0, 0.0, 0.0);
  Aufruf(3, 0.0, 0.0);
  EXPECT_EQ(rec.Check_Scheibe.eta_Block, 0.0);
  EXPECT_NEAR(rec.Check_Scheibe.R_A, 5.741878, 1e-6);
}

// The deformation of a call takes the sill stress of that call (EN 1995-1-1,
// annex block as recommended, both sides OSB/3 15 mm, the studs carrying
// the vertical load; L = H = 2.5 m, five studs, four fields of 625 mm).
// End stud on the sill: F = |Fh|·H/L + q·0.625·0.392 (end support of four
// fields), A_ef = (80 + 30)·120 = 13 200 mm², k_c,90 = 1.25, f_c,90,k = 2.5:
//   call A, load group 0 (k_mod 0.6), q = 20 kN/m, Fh = 0: F = 4.9 kN,
//     σ = 0.37121 N/mm²; f_c,90,d = 0.6·2.5/1.3 = 1.15385
//   call B, load group 3 (k_mod 0.9), q = 20 kN/m, Fh = 1 kN: F = 5.9 kN,
//     σ = 0.44697 N/mm²; f_c,90,d = 0.9·2.5/1.3 = 1.73077
// The inner studs govern the sill: F = 20·0.625·1.141 = 14.2625 kN,
// σ = 14 262.5/16 800 = 0.84896, U = 0.84896/(1.25·1.15385) = 0.58861 in
// A, 0.84896/(1.25·1.73077) = 0.39241 in B. A governs the sill; B the
// deformation (A has no horizontal force, so no
// u_k, u_G, u_E). B's bearing part u_v = 2·H/L·σ/1.2/k_c,90/f_c,90,k =
// 2·0.44697/1.2/1.25/2.5 = 0.23838 mm (before: A's σ 0.37121 gave 0.19798,
// a deformation under B's force with less sill compression than B's).
TEST_F(HolzNachweis, DeformationTakesTheSillStressOfItsCall) {
  NAD_EC5_Params ec5;
  const Nachweis_Kontext eurocode{1, 0, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), ec5, *Get_NAD_EC6_Params(), 1};
  Holz_Daten nur_B = rec;
  Holztafel_Result r, r_B;
  Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &r, eurocode);
  Check_Holztafel(&rec, 2.5, 2.5, 0, 20, 20, 0, &r, eurocode);
  Check_Holztafel(&rec, 2.5, 2.5, 3, 20, 20, 1, &r, eurocode);
  ASSERT_EQ(r.Zustand, 0);
  EXPECT_NEAR(rec.Check_Schwelle.sigma_mittel, 0.371212, 1e-6);
  EXPECT_NEAR(rec.Check_Schwelle.eta_Block, 0.588611, 1e-6);
  const Holz_Verformung& v = rec.Check_Verformung;
  EXPECT_NEAR(v.F, 1000.0, 1e-9);
  EXPECT_NEAR(v.sigma_c90, 0.446970, 1e-6);
  EXPECT_NEAR(v.u_v, 0.23838384, 1e-8);
  EXPECT_NEAR(v.u_zul, 25.0, 1e-12);
  // B alone gives the same deformation row.
  Check_Holztafel(&nur_B, 2.5, 2.5, -1, 0, 0, 0, &r_B, eurocode);
  Check_Holztafel(&nur_B, 2.5, 2.5, 3, 20, 20, 1, &r_B, eurocode);
  const Holz_Verformung& b = nur_B.Check_Verformung;
  EXPECT_EQ(v.u, b.u);
  EXPECT_EQ(v.Ausnutzung, b.Ausnutzung);
  EXPECT_EQ(r.eta_Verformung, r_B.eta_Verformung);
  EXPECT_NEAR(v.Ausnutzung, (v.u_k + v.u_G + v.u_E + 0.23838384) / 25.0, 1e-9);
}

// The mark of the anchor table names the load group of the call that gives
// the smaller of the two minimum support forces (DIN 1052, L = 2.0 m,
// H = 2.5 m, q = 10 kN/m: V = 10 kN at each end, ΔV = Fh·2.5/2.0):
//   load group 11, Fh = 12: A_l = 10 − 15 = −5, A_r = 25
//   load group 3, Fh = −8:  A_l = 20, A_r = 0
//   load group 7, Fh = −16: A_l = 30, A_r = −10
// A last call without loads changes no force and no mark. (Before: the
// load group of the last call, whichever gave the forces.)
TEST_F(HolzNachweis, AnchorMarkNamesTheCallOfTheGoverningForce) {
  struct Aufruf {
    int k;
    double Fh;
  };
  struct Fall {
    std::vector<Aufruf> aufrufe;
    double A_l, A_r;
    const char* mark;
  };
  const Fall faelle[] = {
      {{{11, 12.0}, {3, -8.0}}, -5.0, 0.0, "EQU "},
      {{{3, -8.0}, {11, 12.0}}, -5.0, 0.0, "EQU "},
      {{{3, -8.0}, {11, 0.0}}, 20.0, 0.0, "    "},
      {{{11, 12.0}, {7, -16.0}, {3, -8.0}}, -5.0, -10.0, "EB  "},
      {{{7, -16.0}, {11, 12.0}, {3, 0.0}}, -5.0, -10.0, "EB  "},
  };
  for (const Fall& f : faelle) {
    Holztafel_Result r;
    Check_Holztafel(&rec, 2.0, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
    std::string folge;
    for (const Aufruf& a : f.aufrufe) {
      const double q = a.k == 11 && a.Fh == 0.0 ? 0.0 : 10.0;
      Check_Holztafel(&rec, 2.0, 2.5, a.k, q, q, a.Fh, &r, kuvo_test::Test_Kontext());
      folge += std::to_string(a.k) + " ";
    }
    ASSERT_EQ(r.Zustand, 0) << folge;
    EXPECT_NEAR(rec.Check_Anker.A_min_links, f.A_l, 1e-12) << folge;
    EXPECT_NEAR(rec.Check_Anker.A_min_rechts, f.A_r, 1e-12) << folge;
    EXPECT_EQ(Holz_Anker_Kombination(rec.Check_Anker.Lastgruppe, rec.Check_Anker.Nur_Randfeld), f.mark) << folge;
  }
}

// ---- Each member's load share and capacity with its own values ---------------
//
// The sill under the studs receives what the studs put on it. The wall of
// HolzNachweisAufruf (DIN 1052 unless said), load group 3 (k_mod 0.9 for
// C24), q = 10 kN/m at both ends, no horizontal force; five studs, four
// fields of 625 mm (end support 0.392, inner support 1.141):
//   the studs carry the whole vertical load (φ = 1): an inner stud puts
//     F = 10·0.625·1.141 = 7.13125 kN on the sill,
//     σ_c,90,d = 7131.25/16 800 = 0.42448 N/mm² (A_ef = (80 + 60)·120);
//     DIN 1052 10.2.4: f_c,90,d = 1.2·0.9·2.5/1.3 = 2.07692, k_c,90 = 1.25
//     (continuous, 545 ≥ 2·80): U = 0.42448/(1.25·2.07692) = 0.16350
//     EN 1995-1-1 6.1.5: f_c,90,d = 0.9·2.5/1.3 = 1.73077: U = 0.19620,
//     whatever the switch (the sheathing carries no vertical load there)
//   DIN 1052 with the sheathing carrying its share (switch off): the sill
//     R = 1.25·2.07692·(2·13 200 + 3·16 800) = 199 385 N with the call's
//     f_v,90,d = 20.89052 N/mm: φ = 199 385/(2500·20.89052 + 199 385) =
//     0.79243, F = 5651.03 N, U = 0.12957; the studs carry the same share
//     and put the same F on the sill.
// (Before: under DIN with the switch on the sill took φ 0.79243 as if the
// sheathing carried a share, F 5651 N under a stud that puts 7131 N on it,
// U 0.130 for 0.164: 21 % on the unsafe side. With the switch off the
// studs took a share of their own, R_S with the top chord's f_c,90,d
// without the sill's 20 %: φ = 166 154/(52 226 + 166 154) = 0.76085,
// F = 5425.79 N, while the sill received 5651.03 N from them.)
TEST_F(HolzNachweisAufruf, SillReceivesWhatTheStudsPutOnIt) {
  NAD_EC5_Params ec5;
  const Nachweis_Kontext eurocode{1, 0, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), ec5, *Get_NAD_EC6_Params(), 1};
  const struct {
    bool ec;
    int nur_Rippen;
    double phi_Schwelle, F_Schwelle, U_Schwelle, phi_Rippe, F_Rippe;
  } faelle[] = {
      {false, 1, 1.0, 7131.25, 0.163503, 1.0, 7131.25},
      {false, 0, 0.792432, 5651.033, 0.129565, 0.792432, 5651.033},
      {true, 1, 1.0, 7131.25, 0.196204, 1.0, 7131.25},
      {true, 0, 1.0, 7131.25, 0.196204, 1.0, 7131.25},
  };
  for (const auto& f : faelle) {
    const std::string fall = std::string(f.ec ? "EC " : "DIN ") + std::to_string(f.nur_Rippen);
    rec.Vertikallast_nur_Rippen = f.nur_Rippen;
    const Nachweis_Kontext& kontext = f.ec ? eurocode : kuvo_test::Test_Kontext();
    Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &r, kontext);
    Check_Holztafel(&rec, 2.5, 2.5, 3, 10.0, 10.0, 0.0, &r, kontext);
    ASSERT_EQ(r.Zustand, 0) << fall;
    const Holz_Check_Schwelle& s = rec.Check_Schwelle;
    EXPECT_NEAR(s.Lastanteil, f.phi_Schwelle, 1e-6) << fall;
    EXPECT_NEAR(s.F_Innen, f.F_Schwelle, 1e-3) << fall;
    EXPECT_NEAR(s.F_Rand, 2450.0 * f.phi_Schwelle, 1e-3) << fall;
    EXPECT_NEAR(s.eta_Block, f.U_Schwelle, 1e-6) << fall;
    const Holz_Check_Rippen_Werte& i = rec.Check_Rippen.Innen;
    EXPECT_NEAR(i.Lastanteil, f.phi_Rippe, 1e-6) << fall;
    EXPECT_NEAR(i.F_innen, f.F_Rippe, 1e-3) << fall;
  }
}

// Each sheathing side's capacities take that side's γ_M, and the top
// chord's strength in the sill capacity R_S of the vertical share takes
// the chord's. Every connection R_k = 5000 N, γ 1.1: F_d = 5000·0.9/1.1 =
// 4090.91 N, fastener terms 40.909 N/mm; k_mod 0.9, k_v1 = 1.0, k_v2 = 0.5,
// t = 15 mm, a_v = 100 mm, a = 625 mm (35·t²/a = 12.6, 20·t²/a = 7.2).
// Behind OSB/3 (f_v 6.8, f_t 7.0, f_c 12.7 N/mm²), in front a free board
// of the same strengths with its own γ_M = 1.1:
//   DIN 1052, OSB γ_M 1.3: f_v,d = 4.70769, f_c,d = 8.79231
//     f_v,0,d = min(40.909, 0.5·4.70769·15 = 35.308, 0.5·4.70769·12.6 =
//     29.65846) = 29.65846; f_v,90,d = min(40.909, 65.942, 0.5·8.79231·7.2
//     = 31.65231) = 31.65231
//   free board γ_M 1.1: f_v,d = 5.56364, f_c,d = 10.39091: f_v,0,d =
//     35.05091, f_v,90,d = 37.40727 (buckling)
//   unlike sides: 35.05091 + 0.8·29.65846 = 58.77768 and 37.40727 +
//     0.8·31.65231 = 62.72912 N/mm
//   the sheathing carries what the studs do not put on the sill: Fv =
//     50 kN, the sill's R_S with the chords' C24 f_c,90,d = 1.2·0.9·2.5/1.3
//     = 2.07692 (DIN 1052 10.6 (7)) and k_c,90 = 1.25 (545 ≥ 2·80):
//     R_S = 1.25·2.07692·(2·13 200 + 3·16 800) = 199 385 N:
//     u_90 = 50 000/(2500·62.72912 + 199 385) = 0.14037, s_v,90,d =
//     62.72912·0.14037 = 8.80514 N/mm; u_0 = 4/58.77768 = 0.06805;
//     U = 0.14037/0.7 = 0.20053
//   the same board marked by grade −999 under the kind OSB (as a file may
//     hold it): its own γ_M 1.1 as well, the same values
//   EN 1995-1-1, OSB γ_M 1.2: f_v,d = 5.1, f_v,0,d = min(40.909, 38.25,
//     32.13) = 32.13; free board as above 35.05091; 35.05091 + 0.75·32.13 =
//     59.14841 N/mm; no vertical share (u_90 −1): U = 4/59.14841 = 0.06763
//     (f_v,90,d: 0.5·(0.9·12.7/1.2)·7.2 = 34.29; 37.40727 + 0.75·34.29 =
//     63.12477)
//   EN 1995-1-1, behind a free board too (kind 14) with γ_M 1.2 and the
//     same strengths: the sides' values as OSB above; two free boards of
//     different values are not the same board: max + 0.75·min, 59.14841,
//     U 0.06763 (before: the same kind and grade −999 counted as the same
//     board, the sum 67.18091 N/mm, U 0.05954)
//   EN 1995-1-1, the same free board (γ_M 1.1) on both sides: the sum
//     2·35.05091 = 70.10182 and 2·37.40727 = 74.81455 N/mm, U = 4/70.10182
//     = 0.05706
// (Before: R_S took the free board's 1.1, the γ_M the last side left:
// f_c,90,d 2.04545, R_S 196 364 N, u_90 0.14157, U 0.20224; the board
// marked by grade −999 took the OSB's 1.3 with the free board's strengths.
// Then R_S took the top chord's f_c,90,d alone, without the sill's 20 %,
// as no other share of the wall: 166 154 N, u_90 0.15481, U 0.22116, so
// that sheathing and studs together carried 103 % of the load.)
TEST_F(HolzNachweis, DiaphragmTakesEachMembersOwnPartialFactor) {
  Scheibe_kurz(5000.0);
  rec.Anzahl_Rippen = 5;
  rec.Vertikallast_nur_Rippen = 0;
  Freie_Platte(rec.Frei[1], 1.1, 7.0, 12.7, 6.8, 0.9);
  NAD_EC5_Params ec5;
  // gamma_hinten 0: OSB/3 behind; else a free board of that γ_M.
  const struct {
    bool ec;
    int art_vorne;
    double gamma_hinten;
    double R_A0, R_A1, R_B0, R_B1, R_A, R_B, eta_B, q, eta;
  } faelle[] = {
      {false, kHolz_Freie_Beplankung, 0.0, 29.658462, 35.050909, 31.652308, 37.407273, 58.777678, 62.729119,
       0.140368, 8.805139, 0.200525},
      {false, timber::HMT_OSB, 0.0, 29.658462, 35.050909, 31.652308, 37.407273, 58.777678, 62.729119, 0.140368,
       8.805139, 0.200525},
      {true, kHolz_Freie_Beplankung, 0.0, 32.13, 35.050909, 34.29, 37.407273, 59.148409, 63.124773, -1.0, 0.0,
       0.067627},
      {true, kHolz_Freie_Beplankung, 1.2, 32.13, 35.050909, 34.29, 37.407273, 59.148409, 63.124773, -1.0, 0.0,
       0.067627},
      {true, kHolz_Freie_Beplankung, 1.1, 35.050909, 35.050909, 37.407273, 37.407273, 70.101818, 74.814545, -1.0,
       0.0, 0.057060},
  };
  const Holz_Daten osb_hinten = rec;
  for (const auto& f : faelle) {
    const std::string fall = std::string(f.ec ? "EC " : "DIN ") + std::to_string(f.art_vorne) + " " +
                             std::to_string(f.gamma_hinten);
    regeln = f.ec ? timber::Holz_Regeln(&ec5) : timber::Holz_Regeln::DIN();
    rec.Beplankung_Art[0] = osb_hinten.Beplankung_Art[0];
    rec.Beplankung_Guete[0] = osb_hinten.Beplankung_Guete[0];
    if (f.gamma_hinten > 0.0) {
      rec.Beplankung_Art[0] = kHolz_Freie_Beplankung;
      rec.Beplankung_Guete[0] = timber::kHolz_Frei_Code;
      Freie_Platte(rec.Frei[0], f.gamma_hinten, 7.0, 12.7, 6.8, 0.9);
    }
    rec.Beplankung_Art[1] = f.art_vorne;
    rec.Beplankung_Guete[1] = timber::kHolz_Frei_Code;
    rec.Check_Scheibe.eta_Block = -0.1;
    const double eta = Check_Holztafel_Scheibe(regeln, rec, 2.5, 2.5, 10.0, 50.0);
    const Holz_Check_Scheibe& b = rec.Check_Scheibe;
    EXPECT_NEAR(b.R_A_Seite[0], f.R_A0, 1e-6) << fall;
    EXPECT_NEAR(b.R_A_Seite[1], f.R_A1, 1e-6) << fall;
    EXPECT_NEAR(b.R_B_Seite[0], f.R_B0, 1e-6) << fall;
    EXPECT_NEAR(b.R_B_Seite[1], f.R_B1, 1e-6) << fall;
    EXPECT_NEAR(b.R_A, f.R_A, 1e-6) << fall;
    EXPECT_NEAR(b.R_B, f.R_B, 1e-6) << fall;
    EXPECT_NEAR(b.eta_B, f.eta_B, 1e-6) << fall;
    EXPECT_NEAR(b.q_Beplankung, f.q, 1e-6) << fall;
    EXPECT_NEAR(eta, f.eta, 1e-6) << fall;
  }
}

// The studs' share of the vertical load takes the chords' strength across
// the grain with the chords' own k_mod (DIN 1052, the sheathing carrying
// its share), and it is the share the sill receives. Outer and inner studs
// of the product "SW LVL,HB 45/160" (Steico Wall row 0: b = 45 mm, two
// flanges 45 × 39 mm, web 160 − 78 = 82 mm high and 6 mm thick, i = 58 mm,
// f_c,0,k = 22, E = 10 000 N/mm²), 45/160 in the record; chords C24 8 cm
// wide; load group 0 (permanent) in service class 1: k_mod 0.3 of the
// product (its own table), 0.6 of C24. L = H = 2.5 m, five studs,
// f_v,90,d = 10 N/mm, q = 10 kN/m, no horizontal force:
//   f_c,90,d = 1.2·0.6·2.5/1.3 = 1.38462 N/mm² (DIN 1052 10.6 (7)); the
//   sill C24 8 cm deep, a = 625 − 45 = 580 ≥ 2·80: k_c,90 = 1.25; the
//   product's contact areas 2·39·(45 + 30) + 3·6·82 = 7326 at each end,
//   2·39·(45 + 60) + 1476 = 9666 inner: ΣA = 2·7326 + 3·9666 = 43 650 mm²,
//   R = 1.25·1.38462·43 650 = 75 548 N,
//   f_Rippe = 75 548/(2500·10 + 75 548) = 0.75136
//   outer stud F = 0.75136·10·0.625·0.392 = 1.84084 kN, inner
//   0.75136·10·0.625·1.141 = 5.35816 kN; A = 2·45·39 = 3510 mm²,
//   λ = 2500/58 = 43.103, λ_rel = 0.64354, k = 0.72425, k_c = 0.94652,
//   f_c,0,d = 0.3·22/1.3 = 5.07692:
//   U_R = 1840.84/3510/0.94652/5.07692 = 0.10914,
//   U_I = 5358.16/3510/0.94652/5.07692 = 0.31767
// (Before: the studs' k_mod 0.3 with the chord's strength, f_d 0.57692,
// f_Rippe 0.63194, U_I 0.26718. Then a share of the studs' own, with the
// top chord's f_c,90,d without the 20 %, the product's k_c,90 1.0 and
// areas 160·(45 + 30) as if the product bore with its full depth:
// f_Rippe 0.77446, U_I 0.32744, while the sill received 0.75136.)
// A top chord of Steico LVL in service class 3 has no k_mod (0), C24 studs
// there 0.5: f_d = 0 would leave the studs no share of the vertical load;
// the stud check names the chord's strength and is not made.
TEST_F(HolzNachweis, StudShareTakesTheTopChordsOwnModificationFactor) {
  const Holz_Daten C24 = rec;
  rec.Rippe_Art = rec.Rippe_innen_Art = timber::HMT_Steico_Wall;
  rec.Rippe_Guete = rec.Rippe_innen_Guete = 0;
  rec.Rippe_b = rec.Rippe_innen_b = 4.5;
  rec.Rippe_h = 16.0;
  rec.Anzahl_Rippen = 5;
  rec.Anzahl_Seiten = 2;
  rec.Vertikallast_nur_Rippen = 0;
  double kmod_Rippe = 0.0;
  timber::Get_Material_kmod(regeln, rec.Rippe_Art, rec.Rippe_Guete, 1, 0, &kmod_Rippe, nullptr);
  timber::Get_Material_kmod(regeln, rec.Gurt_Art, rec.Gurt_Guete, 1, 0, &rec.kmod_Gurt_oben, nullptr);
  ASSERT_EQ(kmod_Rippe, 0.3);
  ASSERT_EQ(rec.kmod_Gurt_oben, 0.6);
  rec.kmod_Gurt_unten = rec.kmod_Gurt_oben;
  const double U_R = Check_Holztafel_Rippen_Aussen(regeln, rec, kmod_Rippe, 2.5, 2.5, 10.0, 0.0, 10.0, 10.0);
  const double U_I = Check_Holztafel_Rippen_Innen(regeln, rec, kmod_Rippe, 2.5, 2.5, 10.0, 0.0, 10.0, 10.0);
  EXPECT_NEAR(rec.Check_Rippen.Lastanteil, 0.751363, 1e-6);
  EXPECT_NEAR(rec.Check_Rippen.F_aussen, 1840.839, 1e-3);
  EXPECT_NEAR(U_R, 0.109139, 1e-6);
  EXPECT_NEAR(rec.Check_Rippen.Innen.Lastanteil, 0.751363, 1e-6);
  EXPECT_NEAR(rec.Check_Rippen.Innen.F_innen, 5358.155, 1e-3);
  EXPECT_NEAR(U_I, 0.317671, 1e-6);
  // The sill under them receives the same share.
  rec.Check_Schwelle.eta_Block = 0.0;
  Check_Holztafel_Schwelle(regeln, rec, 2.5, 2.5, 10.0, 0.0, 10.0, 10.0);
  EXPECT_NEAR(rec.Check_Schwelle.Lastanteil, 0.751363, 1e-6);
  rec = C24;
  rec.Anzahl_Rippen = 5;
  rec.Vertikallast_nur_Rippen = 0;
  rec.Gurt_Art = timber::HMT_Steico_LVL;
  rec.Gurt_Guete = 0;
  rec.Nutzungsklasse_Rippen = 3;
  timber::Get_Material_kmod(regeln, rec.Rippe_Art, rec.Rippe_Guete, 3, 0, &kmod_Rippe, nullptr);
  timber::Get_Material_kmod(regeln, rec.Gurt_Art, rec.Gurt_Guete, 3, 0, &rec.kmod_Gurt_oben, nullptr);
  ASSERT_EQ(kmod_Rippe, 0.5);
  ASSERT_EQ(rec.kmod_Gurt_oben, 0.0);
  std::string grund;
  Check_Holztafel_Rippen_Aussen(regeln, rec, kmod_Rippe, 2.5, 2.5, 10.0, 0.0, 10.0, 10.0, &grund);
  EXPECT_EQ(grund, "Querdruckfestigkeit des oberen Gurts f_c,90,d = 0");
}

// Every capacity of a member divides by the partial factor of its own
// material. EN 1995-1-1 with an annex of γ_M 1.25 for glued laminated
// timber and 1.3 for solid timber; outer studs of glulam, inner studs and
// both chords C24; the loads of the Eurocode sill test above (L = H =
// 2.5 m, five studs, qa = qe = 5 kN/m, Fh = 10 kN), k_mod 0.9:
//   sill C24: f_c,90,d = 0.9·2.5/1.3 = 1.73077, U = 0.85038/1.25/1.73077 =
//     0.39306 (before 0.9·2.5/1.25 = 1.8 of the studs' glulam: 0.37795)
//   chord C24 secured against buckling (L = 2.0 m, Fh = 10 kN):
//     σ = 1.04167, U = 1.04167/(0.9·21/1.3) = 0.071649 (before /1.25:
//     0.068893)
//   inner studs C24: U = 0.37142/0.52641/(0.9·21/1.3) = 0.048531 (before
//     with the outer studs' 1.25: 0.046664)
TEST_F(HolzNachweis, EachMemberCapacityTakesItsOwnPartialFactor) {
  NAD_EC5_Params ec5;
  ec5.GammaM_BSH = 1.25;
  regeln = timber::Holz_Regeln(&ec5);
  rec.Rippen_gleich = 0;
  rec.Rippe_Art = timber::HMT_BSH_EC;
  rec.Rippe_Guete = 0;
  rec.Anzahl_Rippen = 5;
  rec.Anzahl_Seiten = 2;
  rec.kmod_Gurt_oben = rec.kmod_Gurt_unten = 0.9;
  EXPECT_NEAR(Check_Holztafel_Schwelle(regeln, rec, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0), 0.393064, 1e-6);
  EXPECT_NEAR(rec.Check_Schwelle.f_c90_d, 1.730769, 1e-6);
  rec.Gurte_knicksicher = 1;
  EXPECT_NEAR(Check_Holztafel_Druckgurt(regeln, rec, 2.0, 2.5, 10.0, 0.9), 0.071649, 1e-6);
  EXPECT_NEAR(rec.Check_Druckgurt.f_c0_d, 14.538462, 1e-6);
  Check_Holztafel_Rippen_Aussen(regeln, rec, 0.9, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0);
  EXPECT_NEAR(Check_Holztafel_Rippen_Innen(regeln, rec, 0.9, 2.5, 2.5, 16.0, 10.0, 5.0, 5.0), 0.048531, 1e-6);
  EXPECT_NEAR(rec.Check_Rippen.Innen.f_c0_d, 14.538462, 1e-6);
}

// ---- Deformation and sill with each member's own values ------------------------
//
// The design deformation divides each stiffness by the partial factor of
// its own member (EN 1995-1-1 2.4.1 (2.15), (2.16), 2.2.2: E_d = E_mean/γ_M,
// G_d = G_mean/γ_M, K_u = 2/3·K_ser over the connections' γ_M), and the
// edge stud bears on the sill, the bottom chord, with its own f_c,90 and
// k_c,90. EN 1995-1-1 with an annex of γ_M 1.3 for solid timber, 1.25 for
// glulam, 1.2 for OSB and 1.25 for connections; the panel of the
// deformation test above (L = H = 2.5 m, five studs, K_ser = 500 N/mm in
// every case, F = 1 kN, sill stress 0.5 N/mm² handed in, limit 25 mm):
// studs and top chord C24 8/12 (E 11 000), bottom chord GL24h 10/12
// (E 11 500, f_c,90,k 2.5), both sides OSB/3 15 mm (G 1080).
//   ℓ = 5·2500 + 2·2500 = 17 500 mm; studs 5·2500, top chord 2500, bottom
//   chord 2500 mm:
//   E = (11 000/1.3·15 000 + 11 500/1.25·2500)/17 500 = 8567.033 N/mm²
//   A = (9600·15 000 + 100·120·2500)/17 500 = 9942.857 mm²
//   u_E = (2500 + 2500)·1000·2/3/8567.033/9942.857 = 0.039132 mm
//   G = 1080/1.2 = 900: u_G = 1000/900/30 = 0.037037 mm
//   K = 1000·2/3/1.25 = 533.33: u_k = (2·2500 + 2·2500)·100/533.33/2500²
//     ·1000 = 0.3 mm
//   sill GL24h 100 mm deep, a = 545 ≥ 2·100: k_c,90 = 1.5;
//   u_v = 2·0.5/1.2/1.5/2.5 = 0.222222 mm
//   u = 0.598392 mm, U = 0.023936
// Side 1 a free board (G 1080, γ_M 1.1) of kind 14 with a list grade:
//   G = (1080/1.2 + 1080/1.1)/2 = 940.909, u_G = 1000/940.909/30 =
//   0.035427 mm; u = 0.596781 mm, U = 0.023871
// The stiffness run takes the mean moduli: E = (11 000·15 000 + 11 500·
// 2500)/17 500 = 11 071.43 N/mm².
// (Before: everything over the studs' 1.3 and the top chord's C24 for both
// chords: E 8461.54, A 9600, G 830.77, K 512.82, k_c,90 1.25 of the top
// chord, u = 0.659825, U 0.026393; the free board of a list grade had
// G = 0.)
TEST_F(HolzNachweis, DeformationTakesEachMembersOwnFactors) {
  NAD_EC5_Params ec5;
  ec5.GammaM_Vollholz = 1.3;
  ec5.GammaM_BSH = 1.25;
  ec5.GammaM_LVL_Sperrholz_OSB = 1.2;
  ec5.GammaM_Verbindungen = 1.25;
  regeln = timber::Holz_Regeln(&ec5);
  timber::VM_Ergebnis erg{};
  erg.Kser = 500.0;
  Alle_Verbindungen(erg);
  rec.Anzahl_Rippen = 5;
  rec.Gurte_gleich = 0;
  rec.Gurt_unten_Art = timber::HMT_BSH_EC;
  rec.Gurt_unten_Guete = 2;
  rec.Gurt_unten_b = 10.0;
  rec.GammaM = 1.3;
  Freie_Platte(rec.Frei[1], 1.1, 7.0, 12.7, 6.8, 0.9);
  const struct {
    int art_vorne, guete_vorne;
    double G, u_G, u, eta;
  } faelle[] = {
      {timber::HMT_OSB, 1, 900.0, 0.037037, 0.598392, 0.023936},
      {kHolz_Freie_Beplankung, 1, 940.909091, 0.035427, 0.596781, 0.023871},
  };
  for (const auto& f : faelle) {
    rec.Beplankung_Art[1] = f.art_vorne;
    rec.Beplankung_Guete[1] = f.guete_vorne;
    Holz_Verformung blk;
    const double eta = Check_Holztafel_Verformung(regeln, rec, blk, 2.5, 2.5, 0.5, -1.0);
    EXPECT_NEAR(blk.E_mittel, 8567.032967, 1e-6) << f.art_vorne;
    EXPECT_NEAR(blk.A_mittel, 9942.857143, 1e-6) << f.art_vorne;
    EXPECT_NEAR(blk.u_E, 0.039132, 1e-6) << f.art_vorne;
    EXPECT_NEAR(blk.G_mittel, f.G, 1e-6) << f.art_vorne;
    EXPECT_NEAR(blk.u_G, f.u_G, 1e-6) << f.art_vorne;
    EXPECT_NEAR(blk.K_Schlupf, 533.333333, 1e-6) << f.art_vorne;
    EXPECT_NEAR(blk.u_k, 0.3, 1e-9) << f.art_vorne;
    EXPECT_EQ(blk.kc90, 1.5) << f.art_vorne;
    EXPECT_NEAR(blk.f_Lager, 2.5, 1e-12) << f.art_vorne;
    EXPECT_NEAR(blk.u_v, 0.222222, 1e-6) << f.art_vorne;
    EXPECT_NEAR(blk.u, f.u, 1e-6) << f.art_vorne;
    EXPECT_NEAR(eta, f.eta, 1e-6) << f.art_vorne;
  }
  const Holz_Verformung s =
      Calc_Holztafel_Verformungsteile(regeln, rec, 2.5, 2.5, 1000.0, Holz_Verformungsansatz::Steifigkeit, 0.0);
  EXPECT_NEAR(s.E_mittel, 11071.428571, 1e-6);
}

// The studs press on the sill and the top chord presses on them with the
// same forces: each chord is checked with its own k_c,90 (its own material
// and depth, EN 1995-1-1 6.1.5 (4): the raised value for l1 ≥ 2h) and its
// own f_c,90,d, and the one with the smaller k_c,90 · f_c,90,d governs
// (before: the smaller f_c,90,d of both with the sill's k_c,90 alone).
// EN 1995-1-1 with NA.21 (f_c,90,d × 1.2), studs C24 8/12 cm at 30 cm:
// clear distance l1 = 300 − 80 = 220 mm; L = H = 2.5 m, Fh = 0,
// qa = qe = 10 kN/m, k_mod 0.9, γ_M 1.3 (also glulam):
//   8 fields of 300 mm: inner stud F = 10 · 1.141 · 0.3 = 3.423 kN on
//   A_ef = (80 + 60) · 120 = 16 800 mm²: σ = 3423 / 16 800 = 0.203750;
//   (end studs 10 · 0.393 · 0.3 / 13 200 mm², far below);
//   C24 and GL24h f_c,90,k 2.5: f_c,90,d = 1.2 · 0.9 · 2.5 / 1.3 = 2.076923;
//   k_c,90: C24 1.25 when 2h ≤ 220 (h = 80 mm), 1.0 for h = 120 mm
//   (240 > 220); GL24h 8 cm deep 1.5.
//   top C24 8, sill C24 8:   1.25 both          U = 0.20375 / (1.25 · 2.076923) = 0.078481
//   top C24 12, sill C24 8:  top 1.0 governs    U = 0.20375 / (1.0 · 2.076923) = 0.098102
//                            (before 0.078481 with the sill's 1.25: 25 % unsafe)
//   top C24 8, sill C24 12:  sill 1.0 governs   U = 0.098102
//   top GL24h 8, sill C24 8: sill 1.25 governs  U = 0.078481
//   top C24 8, sill GL24h 8: top 1.25 governs   U = 0.078481
//                            (before 0.20375 / (1.5 · 2.076923) = 0.065401)
// The row shows the governing chord's k_c,90 and f_c,90,d.
TEST_F(HolzNachweis, EachChordWithItsOwnKc90) {
  NAD_EC5_Params ec5;
  ec5.NA21_Schwelle = 1;
  regeln = timber::Holz_Regeln(&ec5);
  rec.Gurte_gleich = 0;
  rec.Rippenabstand = 30.0;
  rec.Anzahl_Rippen = 10;
  rec.Anzahl_Seiten = 2;
  rec.kmod_Gurt_oben = rec.kmod_Gurt_unten = 0.9;
  const struct {
    const char* name;
    int art_oben;
    double h_oben;
    int art_unten;
    double h_unten;
    double kc90, U;
  } faelle[] = {
      {"C24 8 / C24 8", timber::HMT_Nadelholz, 8.0, timber::HMT_Nadelholz, 8.0, 1.25, 0.078481},
      {"C24 12 / C24 8", timber::HMT_Nadelholz, 12.0, timber::HMT_Nadelholz, 8.0, 1.0, 0.098102},
      {"C24 8 / C24 12", timber::HMT_Nadelholz, 8.0, timber::HMT_Nadelholz, 12.0, 1.0, 0.098102},
      {"GL24h 8 / C24 8", timber::HMT_BSH_EC, 8.0, timber::HMT_Nadelholz, 8.0, 1.25, 0.078481},
      {"C24 8 / GL24h 8", timber::HMT_Nadelholz, 8.0, timber::HMT_BSH_EC, 8.0, 1.25, 0.078481},
  };
  for (const auto& f : faelle) {
    rec.Gurt_Art = f.art_oben;
    rec.Gurt_Guete = f.art_oben == timber::HMT_BSH_EC ? 2 : 5;
    rec.Gurt_b = rec.Gurt_oben_b = f.h_oben;
    rec.Gurt_unten_Art = f.art_unten;
    rec.Gurt_unten_Guete = f.art_unten == timber::HMT_BSH_EC ? 2 : 5;
    rec.Gurt_unten_b = f.h_unten;
    rec.Check_Schwelle.eta_Block = 0.0;
    EXPECT_NEAR(Check_Holztafel_Schwelle(regeln, rec, 2.5, 2.5, 16.0, 0.0, 10.0, 10.0), f.U, 1e-6) << f.name;
    const Holz_Check_Schwelle& b = rec.Check_Schwelle;
    EXPECT_NEAR(b.F_Innen, 3423.0, 1e-9) << f.name;
    EXPECT_NEAR(b.sigma_innen, 0.203750, 1e-9) << f.name;
    EXPECT_EQ(b.kc90, f.kc90) << f.name;
    EXPECT_NEAR(b.f_c90_d, 2.076923, 1e-6) << f.name;
    EXPECT_NEAR(b.eta_Block, f.U, 1e-6) << f.name;
  }
  // Each chord's k_c,90 by its own depth and material.
  rec.Gurt_Art = rec.Gurt_unten_Art = timber::HMT_Nadelholz;
  rec.Gurt_oben_b = 12.0;
  rec.Gurt_unten_b = 8.0;
  EXPECT_EQ(Get_Holz_Gurt_kc90(rec, 0, 220.0), 1.0);
  EXPECT_EQ(Get_Holz_Gurt_kc90(rec, 1, 220.0), 1.25);
  EXPECT_EQ(Get_Holz_Schwelle_kc90(rec, 220.0), 1.25);
}

// A column divides by the partial factor of its own material, not by the
// factor a wall's members left in the record (GammaM_grund, here 1.5).
//   EN 1995-1-1 with an annex of γ_M 1.25 for glulam: column GL24h 12 × 12
//     cm (EN 14080: f_c,0,k 24, f_t,0,k 19.2 N/mm²), load group 0 (k_mod
//     0.6): f_c,0,d = 0.6·24/1.25 = 11.52 N/mm² (before /1.5: 9.6);
//     tension 30 kN: σ = 30 000/14 400 = 2.08333, f_t,0,d = 0.6·19.2/1.25
//     = 9.216, U = 0.226056 (before 2.08333/7.68 = 0.271267)
//   DIN 1052, C24 (f_c,0,k 21, f_t,0,k 14 N/mm²): f_c,0,d = 0.6·21/1.3 =
//     9.69231 (before 8.4); tension U = 2.08333/(0.6·14/1.3) = 0.322421
//     (before /1.5: 0.372024)
TEST_F(HolzNachweis, ColumnTakesItsOwnPartialFactor) {
  NAD_EC5_Params ec5;
  ec5.GammaM_BSH = 1.25;
  const Nachweis_Kontext eurocode{1, 0, *Get_NAD_EC2_Params(), *Get_NAD_EC3_Params(), ec5, *Get_NAD_EC6_Params(), 1};
  const Holz_Daten C24 = rec;
  const struct {
    bool ec;
    int art, guete;
    double f_c_d, U_Zug;
  } faelle[] = {
      {true, timber::HMT_BSH_EC, 2, 11.52, 0.226056},
      {false, timber::HMT_Nadelholz, 5, 9.692308, 0.322421},
  };
  for (const auto& f : faelle) {
    rec = C24;
    rec.Stuetze_Art = f.art;
    rec.Stuetze_Guete = f.guete;
    rec.GammaM_grund = 1.5;
    const Nachweis_Kontext& kontext = f.ec ? eurocode : kuvo_test::Test_Kontext();
    Holzstuetze_Result r;
    Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kontext);
    Check_Holzstuetze(&rec, 2.5, 0, 50.0, &r, kontext);
    EXPECT_NEAR(rec.Check_Stuetze.f_c_d, f.f_c_d, 1e-6) << f.art;
    Check_Holzstuetze(&rec, 2.5, -1, 0, &r, kontext);
    Check_Holzstuetze(&rec, 2.5, 0, -30.0, &r, kontext);
    EXPECT_NEAR(r.eta_max, f.U_Zug, 1e-6) << f.art;
  }
}

// ---- Panels ---------------------------------------------------------------------

using HolzPanelFrame = kuvo_test::View_Area_Test;

// The card of a wall without valid result draws "Fehler!" and its message
// into the frame, word-wrapped below it (before: the message went as text
// items into view area 0, which the result page does not show, one more
// set with every redraw). The message here: "nicht nachgewiesen: " and a
// reason, wider than the card (300 pixels), so two lines 18 pixels apart.
TEST_F(HolzPanelFrame, ErrorMessageIsDrawnIntoTheCard) {
  Holz_Daten d;
  Holztafel_Result r;
  r.Zustand = kHolz_Nicht_nachgewiesen;
  r.Grund[kHT_Scheibe] = "Schubfestigkeit der Beplankung hinten f_v,d = 0";
  const std::size_t items = View_Area_Record(0)->items.size();
  const auto dunkel = [](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if ((kuvo::host::Frame_Pixel(x, y) & 0xFFFFFF) == 0) ++n;
    return n;
  };
  const int x = 600, y = 400;
  EXPECT_EQ(dunkel(x + 10, x + 300, y + 56, y + 92), 0);
  Draw_Holztafel_Panel(x, y, &d, &r);
  Draw_Holztafel_Panel(x, y, &d, &r);
  EXPECT_GT(dunkel(x + 10, x + 300, y + 56, y + 74), 0);  // first line
  EXPECT_GT(dunkel(x + 10, x + 300, y + 75, y + 92), 0);  // second line
  EXPECT_EQ(View_Area_Record(0)->items.size(), items);
  EXPECT_EQ(Wrapped_Text_Lines(x + 5, y + 70, x + 305, y + 500, 0x1000, Get_Holz_Panel_Fehlertext(r).c_str(), 18).size(),
            2u);
}


// A wall whose chord check is off shows no "Druckgurt" row; the rows below
// move up by 20 pixels.
TEST(HolzPanel, HiddenRowsMoveTheRowsBelowUp) {
  Holztafel_Result r;
  r.eta_Scheibe = 0.5;
  r.eta_Schwelle = 0.4;
  r.eta_Druckgurt = -1.0;
  r.eta_Rippen_aussen = 0.3;
  r.eta_Rippen_innen = 0.2;
  r.eta_Verformung = 0.1;
  const std::vector<Holz_Panel_Zeile> z = Get_Holztafel_Panel_Zeilen(r);
  ASSERT_EQ(z.size(), 5u);
  EXPECT_EQ(z[2].Text, "Außenrippen");
  EXPECT_EQ(z[2].dy, 110);
  EXPECT_EQ(z[4].Text, "Verformung Tragf.");
  EXPECT_EQ(z[4].dy, 150);
  EXPECT_EQ(Get_Holztafel_Ankertext(r), "min A,links = 0.000 kN,  min A,rechts = 0.000 kN");
  r.A_min_links = -3.5;
  r.A_min_rechts = 12.25;
  EXPECT_EQ(Get_Holztafel_Ankertext(r), "min A,links = -3.500 kN,  min A,rechts = 12.250 kN");
}

TEST(HolzPanel, RoundColumnShowsOneBucklingRow) {
  Holz_Daten d;
  Holzstuetze_Result r;
  r.eta_x = r.eta_y = 0.4;
  EXPECT_EQ(Get_Holzstuetze_Panel_Zeilen(d, r).size(), 2u);
  d.Stuetze_Form = 1;
  const std::vector<Holz_Panel_Zeile> z = Get_Holzstuetze_Panel_Zeilen(d, r);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].Text, "Knicken");
}

}  // namespace
}  // namespace kuvo
