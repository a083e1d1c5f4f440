// The fastener block of a wall, the dialog's working values and the
// connection record: loading, storing with the mirror copy, filling, the
// partial factors and the type codes of the load-bearing classes.
#include "tests/timber/fastener_dialog/dialog_fixture.h"
#include "timber/fasteners/vm_berechnung.h"

namespace kuvo::timber::testing {
namespace {

// The timber rules of the tests without a fixture of their own: DIN 1052.
constexpr Holz_Regeln regeln = Holz_Regeln::DIN();

// Screws: code = 2 + 3 · digit + letter (classes 1-3 by A-C); special nails
// 16 + 3 · digit + letter, and of the head classes D-F (letter 3-5, digit
// 1-3) 34 + 3 · (digit - 1) + (letter - 3). Other kinds pass unchanged.
TEST(VM_Untertyp, CodesOfTheClassPairs) {
  const struct {
    int typ, ziffer, buchstabe, code;
  } faelle[] = {
      {2, 0, 0, 2},    {2, 0, 1, 3},   {2, 1, 0, 5},   {2, 2, 2, 10},  {16, 0, 0, 16},
      {16, 1, 2, 21},  {16, 2, 2, 24}, {16, 1, 3, 34}, {16, 2, 4, 38}, {16, 3, 5, 42},
      {0, 2, 2, 0},    {1, 1, 1, 1},   {11, 0, 0, 11}, {15, 2, 2, 15}, {29, 1, 1, 29},
      // Pairs outside the table name no fastener.
      {2, 1, 3, kVM_Untertyp_ungueltig},  {2, -1, 0, kVM_Untertyp_ungueltig},
      {16, 0, 3, kVM_Untertyp_ungueltig}, {16, 3, 0, kVM_Untertyp_ungueltig},
      {16, 4, 4, kVM_Untertyp_ungueltig},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Map_VM_Untertyp(f.typ, f.ziffer, f.buchstabe), f.code)
        << f.typ << " " << f.ziffer << " " << f.buchstabe;
}

// The marker of an invalid pair is refused by the validation (it must not
// pass as a glued joint of capacity 0).
TEST_F(DialogTest, InvalidClassPairIsRefusedByTheCalculation) {
  VM_Dialogdaten b = Tafel_Block();
  b.Typ[0] = VMT_Schraube_1A;
  b.Kopf[0] = 1;
  b.Gewinde[0] = 4;
  Load_VM_Dialogwerte(dlg_.Werte, &b, 0);
  VM_Verbindung vm;
  Fill_VM_Verbindung(regeln, dlg_.Werte, &b, 0, &vm);
  EXPECT_EQ(vm.Typ, kVM_Untertyp_ungueltig);
  EXPECT_EQ(Check_VM_Verbindung(regeln, vm), kVM_Fehler_Typ_undefiniert);
}

TEST_F(DialogTest, LoadTakesTheGenericKindAndStoresTheSpecificCode) {
  VM_Dialogdaten b = Tafel_Block();
  b.Typ[1] = 10;  // "Schraube 3C"
  b.Kopf[1] = 2;
  b.Gewinde[1] = 2;
  Load_VM_Dialogwerte(dlg_.Werte, &b, 1);
  const VM_Dialogwerte& w = dlg_.Werte;
  EXPECT_EQ(w.Typ, 2);
  EXPECT_EQ(w.Kopf, 2);
  EXPECT_EQ(w.Gewinde, 2);
  b.Typ[1] = 0;
  Store_VM_Dialogwerte(dlg_.Werte, &b, 1);
  EXPECT_EQ(b.Typ[1], 10);

  b.Typ[0] = 38;  // special nail "2E"
  b.Kopf[0] = 2;
  b.Gewinde[0] = 4;
  Load_VM_Dialogwerte(dlg_.Werte, &b, 0);
  EXPECT_EQ(w.Typ, 16);
  Store_VM_Dialogwerte(dlg_.Werte, &b, 0);
  EXPECT_EQ(b.Typ[0], 38);
}

// l_ef ≤ 1.0 mm means "not given": a quarter of the length.
TEST_F(DialogTest, ShortEffectiveLengthBecomesAQuarterOfTheLength) {
  const struct {
    double l, l_ef, erwartet;
  } faelle[] = {{80.0, 0.0, 20.0}, {80.0, 1.0, 20.0}, {60.0, -3.0, 15.0}, {80.0, 1.5, 1.5},
                {65.0, 50.0, 50.0}};
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    b.l[0] = f.l;
    b.l_ef[0] = f.l_ef;
    Load_VM_Dialogwerte(dlg_.Werte, &b, 0);
    EXPECT_DOUBLE_EQ(dlg_.Werte.l_ef, f.erwartet) << f.l << " " << f.l_ef;
  }
}

// Storing a side while either mirror flag is set: the stored side's values
// win and the other side takes them, except l_ef, predrilled, method and
// rope effect, which stay per side.
TEST_F(DialogTest, MirrorCopiesTheStoredSideOntoTheOther) {
  for (int flag_seite = 0; flag_seite < 2; ++flag_seite) {
    for (int seite = 0; seite < 2; ++seite) {
      VM_Dialogdaten b = Tafel_Block();
      b.Arbeit.Spiegeln[flag_seite] = 1;
      b.Arbeit.Nkl_Beplankung[seite] = 2;
      const int andere = 1 - seite;
      b.l_ef[andere] = 44.0;
      b.Vorgebohrt[andere] = 0;
      b.Verfahren[andere] = 0;
      b.Seilwirkung[andere] = 0;
      Load_VM_Dialogwerte(dlg_.Werte, &b, seite);
      VM_Dialogwerte& w = dlg_.Werte;
      w.Typ = VMT_Sondernagel_1A;
      w.Kopf = 1;
      w.Gewinde = 2;
      w.d = 3.1;
      w.l = 80.0;
      w.l_ef = 60.0;
      w.a_v = 75.0;
      w.Reihen = 2;
      w.Vorgebohrt = 1;
      w.Verfahren = 2;
      w.Seilwirkung = 1;
      w.Scheibe_du = 12.0;
      Store_VM_Dialogwerte(dlg_.Werte, &b, seite);
      const std::string fall = std::to_string(flag_seite) + "/" + std::to_string(seite);
      for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(b.Typ[s], 21) << fall;  // special nail "2C"
        EXPECT_DOUBLE_EQ(b.d[s], 3.1) << fall;
        EXPECT_DOUBLE_EQ(b.l[s], 80.0) << fall;
        EXPECT_DOUBLE_EQ(b.a_v[s], 75.0) << fall;
        EXPECT_EQ(b.Reihen[s], 2) << fall;
        EXPECT_DOUBLE_EQ(b.Scheibe_du[s], 12.0) << fall;
        EXPECT_EQ(b.Arbeit.Nkl_Beplankung[s], 2) << fall;
      }
      EXPECT_DOUBLE_EQ(b.l_ef[seite], 60.0) << fall;
      EXPECT_DOUBLE_EQ(b.l_ef[andere], 44.0) << fall;
      EXPECT_EQ(b.Vorgebohrt[andere], 0) << fall;
      EXPECT_EQ(b.Verfahren[andere], 0) << fall;
      EXPECT_EQ(b.Seilwirkung[andere], 0) << fall;
    }
  }
}

TEST_F(DialogTest, WithoutMirrorTheOtherSideStaysAsItWas) {
  VM_Dialogdaten b = Tafel_Block();
  const VM_Dialogdaten vorher = b;
  Load_VM_Dialogwerte(dlg_.Werte, &b, 0);
  dlg_.Werte.a_v = 40.0;
  Store_VM_Dialogwerte(dlg_.Werte, &b, 0);
  EXPECT_DOUBLE_EQ(b.a_v[0], 40.0);
  EXPECT_DOUBLE_EQ(b.a_v[1], vorher.a_v[1]);
  EXPECT_EQ(b.Typ[1], vorher.Typ[1]);
}

// f_u,k: the working value for screws, staples and special nails, 600
// N/mm² for every other kind; washer d_u only with "mit Unterlegscheibe".
TEST_F(DialogTest, RecordTakesTensileStrengthAndWasherByKind) {
  const struct {
    int typ;
    int scheibe;
    double fu, du;
  } faelle[] = {
      {VMT_Nagel, 0, 600.0, -1.0},           {VMT_Klammer, 0, 450.0, -1.0},
      {VMT_Schraube_1A, 1, 450.0, 20.0},     {VMT_SPAX_Senk_TG, 1, 600.0, 20.0},
      {VMT_ASSY_VG_Zylinder, 0, 600.0, -1.0}, {VMT_Sondernagel_1A, 0, 450.0, -1.0},
  };
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    Load_VM_Dialogwerte(dlg_.Werte, &b, 0);
    VM_Dialogwerte& w = dlg_.Werte;
    w.Typ = f.typ;
    w.fu = 450.0;
    w.Scheibe = f.scheibe;
    w.Scheibe_du = 20.0;
    VM_Verbindung vm;
    EXPECT_EQ(Fill_VM_Verbindung(regeln, dlg_.Werte, &b, 0, &vm), 1);
    EXPECT_DOUBLE_EQ(vm.fu, f.fu) << f.typ;
    EXPECT_DOUBLE_EQ(vm.d_Scheibe, f.du) << f.typ;
  }
}

// The record of side 1 of the frame wall: plywood 15 mm on C24 of 16 cm
// depth; t2 = 16 cm × 10 = 160 mm; one fastener, single shear, load-duration
// class 2, fastener axis 90°; the edge increase only while enabled.
TEST_F(DialogTest, RecordOfASide) {
  VM_Dialogdaten b = Tafel_Block();
  b.Arbeit.Nkl_Beplankung[1] = 0x102;  // only the low byte counts: 2
  b.Arbeit.Nkl_Rippe = 3;
  b.Randerhoehung = 1;
  b.Fichte_Tanne_Kiefer = 1;
  b.Fasersaettigung = 1;
  Load_VM_Dialogwerte(dlg_.Werte, &b, 1);
  dlg_.Werte.Klammerwinkel = 30.0;
  VM_Verbindung vm;
  Fill_VM_Verbindung(regeln, dlg_.Werte, &b, 1, &vm);
  EXPECT_EQ(vm.Typ, VMT_Nagel);
  EXPECT_EQ(vm.Material1, HMT_Sperrholz);
  EXPECT_EQ(vm.Guete1, 0);
  EXPECT_EQ(vm.Material2, HMT_Nadelholz);
  EXPECT_EQ(vm.Guete2, 5);
  EXPECT_EQ(vm.Nkl1, 2);
  EXPECT_EQ(vm.Nkl2, 3);
  EXPECT_EQ(vm.Kled, 2);
  EXPECT_EQ(vm.n, 1);
  EXPECT_EQ(vm.Schnittigkeit, 1);
  EXPECT_EQ(vm.Verfahren, 1);
  EXPECT_DOUBLE_EQ(vm.t1, 15.0);
  EXPECT_DOUBLE_EQ(vm.t2, 160.0);
  EXPECT_DOUBLE_EQ(vm.Einschraubwinkel, 90.0);
  EXPECT_DOUBLE_EQ(vm.Klammerwinkel1, 30.0);
  EXPECT_DOUBLE_EQ(vm.Klammerwinkel2, 30.0);
  EXPECT_EQ(vm.Randerhoehung, 1);
  EXPECT_EQ(vm.Fichte_Tanne_Kiefer, 1);
  EXPECT_EQ(vm.Fasersaettigung, 1);
  EXPECT_DOUBLE_EQ(vm.gamma_Ms, 1.1);
  b.Arbeit.Randerhoehung_frei = 0;
  Fill_VM_Verbindung(regeln, dlg_.Werte, &b, 1, &vm);
  EXPECT_EQ(vm.Randerhoehung, 0);
}

// A free panel goes in as the type it behaves like, with its own values and
// its own γ_M 1.37, whichever code marks it: kind 14 ("Freies Mat.") with
// grade -999 as the page stores it, kind 14 with a list grade, or grade
// -999 under a listed kind (as a file may hold it). OSB of a list grade
// stays OSB with the DIN 1052 factor 1.3.
// (Before: kind 14 with a list grade went in as kind 14 without the free
// values, density 0; grade -999 under OSB took the OSB's 1.3.)
TEST_F(DialogTest, FreePanelGoesInWithItsTypeAndValues) {
  const struct {
    int art, guete;
    int material1, guete1;
    double rho_k, gamma_M;
  } faelle[] = {
      {HMT_Frei, kHolz_Frei_Code, HMT_Spanplatte, kHolz_Frei_Code, 420.0, 1.37},
      {HMT_Frei, 1, HMT_Spanplatte, kHolz_Frei_Code, 420.0, 1.37},
      {HMT_OSB, kHolz_Frei_Code, HMT_Spanplatte, kHolz_Frei_Code, 420.0, 1.37},
      {HMT_OSB, 1, HMT_OSB, 1, 0.0, 1.3},
  };
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    b.Arbeit.Beplankung_Art[0] = f.art;
    b.Arbeit.Beplankung_Guete[0] = f.guete;
    b.Arbeit.Frei[0].Typ = HMT_Spanplatte;
    b.Arbeit.Frei[0].rho_k = 420.0;
    b.Arbeit.Frei[0].gamma_M = 1.37;
    Load_VM_Dialogwerte(dlg_.Werte, &b, 0);
    VM_Verbindung vm;
    Fill_VM_Verbindung(regeln, dlg_.Werte, &b, 0, &vm);
    const std::string fall = std::to_string(f.art) + " " + std::to_string(f.guete);
    EXPECT_EQ(vm.Material1, f.material1) << fall;
    EXPECT_EQ(vm.Guete1, f.guete1) << fall;
    EXPECT_DOUBLE_EQ(vm.Frei.rho_k, f.rho_k) << fall;
    EXPECT_DOUBLE_EQ(vm.gamma_M1, f.gamma_M) << fall;
  }
}

// γ_M after EN 1995-1-1 Table 2.3 with the annex block's values: solid
// timber (the member) 1.3, OSB/plywood 1.2, particleboard 1.3; set apart
// here to 1.31, 1.21 and 1.33 so that each slot shows where it came from.
// No sheathing: 0.0. Under DIN 1052 every material has 1.3.
TEST_F(DialogTest, PartialFactorsFollowTheEditedSide) {
  ec5.GammaM_Vollholz = 1.31;
  ec5.GammaM_LVL_Sperrholz_OSB = 1.21;
  ec5.GammaM_Spanplatte = 1.33;
  EC();
  VM_Dialogdaten b = Tafel_Block();
  b.Arbeit.Beplankung_Art[1] = HMT_Spanplatte;
  b.Arbeit.Beplankung_Guete[1] = 0;
  const struct {
    int seite;
    int art;
    double beplankung;
  } faelle[] = {{0, HMT_OSB, 1.21}, {1, HMT_Spanplatte, 1.33}, {1, HMT_Ohne, 0.0}};
  for (const auto& f : faelle) {
    b.Arbeit.Beplankung_Art[f.seite] = f.art;
    b.Arbeit.gammaM[0] = 0.0;
    EXPECT_DOUBLE_EQ(Set_VM_gammaM(regeln, &b, f.seite), f.beplankung) << f.seite << " " << f.art;
    EXPECT_DOUBLE_EQ(b.Arbeit.gammaM[0], 1.31);
    Load_VM_Dialogwerte(dlg_.Werte, &b, f.seite);
    VM_Verbindung vm;
    Fill_VM_Verbindung(regeln, dlg_.Werte, &b, f.seite, &vm);
    EXPECT_DOUBLE_EQ(vm.gamma_M1, f.beplankung);
    EXPECT_DOUBLE_EQ(vm.gamma_M2, 1.31);
  }
  DIN();
  EXPECT_DOUBLE_EQ(Set_VM_gammaM(regeln, &b, 0), 1.3);
  EXPECT_DOUBLE_EQ(b.Arbeit.gammaM[0], 1.3);
}

}  // namespace
}  // namespace kuvo::timber::testing
