// Design data set of walls and columns built from their option records, and
// the check driver up to the design run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "codes/anwendung.h"
#include "codes/nad.h"
#include "concrete/checks/btn015.h"
#include "concrete/checks/btn015_datensatz.h"
#include "concrete/materials/fwbemop.h"
#include "concrete/materials/stbemop.h"

namespace kuvo {
namespace {

class Anwendungsnummer {
 public:
  explicit Anwendungsnummer(int n) { Setze_Bemessungs_Anwendung(n); }
  ~Anwendungsnummer() { Setze_Bemessungs_Anwendung(851); }
};

constexpr double kTol = 1e-4;

// ---------------------------------------------------------------------------
// The column mapping table

TEST(Datensatz_Rollen, EveryNamedFieldExistsAndHasAPlaceInItsLayout) {
  int n = 0;
  const Stab_Datensatz_Rolle* r = Get_Stab_Datensatz_Rollen(&n);
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    for (int g = 0; g < 3; ++g) {
      if (r[i].Name[g] == nullptr) continue;
      EXPECT_GE(Find_Stab_BemeOps_Feld(r[i].Name[g]), 0) << r[i].Name[g];
      const int layout = g == 0 ? kLayout_Alt : (g == 1 ? kLayout_DIN : kLayout_EC);
      EXPECT_GE(Get_Datensatz_Position(Datensatz_Tabelle::Stab_Real, layout, r[i].Feld), 0)
          << "field " << r[i].Feld << " group " << g + 1;
    }
  }
}

TEST(Datensatz_Rollen, GroupOfALayout) {
  const int fall[][2] = {{0, 1}, {1, 2}, {2, 2}, {3, 0}, {4, 3}, {21, 3}, {7, 0}};
  for (const auto& f : fall) EXPECT_EQ(Get_Datensatz_Gruppe(f[0]), f[1]) << f[0];
}

// ---------------------------------------------------------------------------
// Wall data set

class Wand_Datensatz : public ::testing::Test {
 protected:
  void SetUp() override {
    BemeOps_Modul modul;  // the option library's initial switches
    Set_Faltwerk_BemeOps_Defaults(&o, modul);
    // Distinct values in both sets, so that a value read shows its group.
    o.Betonguete_DIN = 8;
    o.Betonguete_EC2 = 11;
    o.Stahlguete_DIN = 2;
    o.Stahlguete_EC2 = 3;
    o.Schubbemessung_DIN = 1;
    o.Schubbemessung_EC2 = 0;
    o.Rissnachweis_DIN = 1;
    o.Rissnachweis_EC2 = 1;
    o.Dichtigkeitsnachweis_EC2 = 1;
    o.Erstrissbildung_DIN = 2;
    o.Induzierung_DIN = 0;
    o.Erstrissbildung_EC2 = 1;
    o.Induzierung_EC2 = 1;
    o.Mindestbewehrung_DIN = 3;
    o.Material_Option_2_DIN = 0;
    o.Material_Option_2_EC2 = 1;
    o.Riss_Option_2_DIN = -1;
    o.Verbund_DIN = 1;
    o.fck_DIN = 30.0;
    o.fck_EC2 = 35.0;
    o.wk_DIN = 0.3;
    o.wk_EC2 = 0.2;
    o.wk2_DIN = 0.25;
    o.Stabdurchmesser_1o_DIN = 10.0;
    o.Stabdurchmesser_2o_DIN = 12.0;
    o.Stabdurchmesser_1u_DIN = 14.0;
    o.Stabdurchmesser_2u_DIN = 16.0;
    o.kzt_DIN = 0.65;
    o.Querbew_Anteil_DIN = 0.2;
    o.Achsabstand_1o = 3.0;
    o.Achsabstand_2o = 4.0;
    o.Achsabstand_1u = 3.5;
    o.Achsabstand_2u = 4.5;
    o.Bewehrungswinkel_2 = 90.0;
    o.Allg_Option_1 = 0;
    o.Bemessung_aktiv = 1;
    o.Transformationsverfahren = 2;
    o.Max_Bewehrungsgrad = 4.0;
    b.Elementart = 8;
    b.Querschnittsform = -1;
    b.Abmessung[0] = 20.0;
    b.Abmessung[1] = 100.0;
    b.Optionen = &o;
  }
  int I(int layout, int feld) { return Get_Datensatz_Int_fw(d_.Int, layout, feld); }
  double R(int layout, int feld) { return Get_Datensatz_Real_fw(d_.Real, layout, feld); }
  Faltwerk_BemeOps o;
  Btn015_Bauteil b;
  Btn015_Datensatz d_;  // the data set the fixture's builds write into
};

TEST_F(Wand_Datensatz, HeadFieldsAndTheDinSetForCode31) {
  ASSERT_EQ(Make_Datensatz_fwbem(&d_, 31, &b), 0);
  const Btn015_Datensatz& d = d_;
  EXPECT_EQ(d.Int[0], 3);
  EXPECT_EQ(d.Int[3], 8);
  EXPECT_EQ(d.Int[39], 2);
  EXPECT_EQ(d.Int[10], 1);  // record 0 = symmetric: same reinforcement on both faces
  EXPECT_EQ(d.Int[11], 1);
  EXPECT_NEAR(d.Real[0], 20.0, kTol);
  // axis distances: 10 top 1, 11 top 2, 12 bottom 1, 13 bottom 2
  EXPECT_NEAR(d.Real[10], 3.0, kTol);
  EXPECT_NEAR(d.Real[11], 4.0, kTol);
  EXPECT_NEAR(d.Real[12], 3.5, kTol);
  EXPECT_NEAR(d.Real[13], 4.5, kTol);
  EXPECT_NEAR(d.Real[2], 90.0, kTol);
  EXPECT_NEAR(d.Real[55], 4.0, kTol);
  // group 2 in the common numbering
  EXPECT_EQ(I(1, 27), 8);
  EXPECT_EQ(I(1, 28), 2);
  EXPECT_EQ(I(1, 30), 1);
  EXPECT_EQ(I(1, 31), 1);
  EXPECT_EQ(I(1, 34), 2);   // bending restraint, induced inside
  EXPECT_EQ(I(1, 35), -1);
  EXPECT_EQ(I(1, 36), 1);
  EXPECT_EQ(I(1, 38), 3);   // minimum reinforcement on
  EXPECT_EQ(I(1, 42), 2);   // neutral design variant
  EXPECT_NEAR(R(1, 36), 30.0, kTol);
  EXPECT_NEAR(R(1, 31), 0.3, kTol);
  EXPECT_NEAR(R(1, 88), 0.25, kTol);
  // crack diameters: 32 top 1, 33 top 2, 34 bottom 1, 35 bottom 2
  EXPECT_NEAR(R(1, 32), 10.0, kTol);
  EXPECT_NEAR(R(1, 33), 12.0, kTol);
  EXPECT_NEAR(R(1, 34), 14.0, kTol);
  EXPECT_NEAR(R(1, 35), 16.0, kTol);
  EXPECT_NEAR(R(1, 51), 0.65, kTol);
  EXPECT_NEAR(R(1, 54), 0.2, kTol);
}

TEST_F(Wand_Datensatz, EurocodeSetAtItsOwnPositionsForCode41) {
  ASSERT_EQ(Make_Datensatz_fwbem(&d_, 41, &b), 0);
  EXPECT_EQ(I(4, 27), 11);
  EXPECT_EQ(I(4, 28), 3);
  EXPECT_EQ(I(4, 30), 0);
  EXPECT_EQ(I(4, 35), -1);
  EXPECT_EQ(I(4, 34), 11);  // central restraint induced from outside
  EXPECT_EQ(I(4, 38), -1);  // unreinforced wall
  EXPECT_EQ(I(4, 84), 1);   // water tightness at position 83
  EXPECT_EQ(d_.Int[83], 1);
  EXPECT_NEAR(R(4, 36), 35.0, kTol);
  EXPECT_NEAR(R(4, 31), 0.2, kTol);
  // nothing of the DIN set in the common positions
  EXPECT_EQ(d_.Int[27], 0);
  EXPECT_NEAR(d_.Real[36], 0.0, kTol);
}

TEST_F(Wand_Datensatz, MissingOptionsOrBuffersFail) {
  b.Optionen = nullptr;
  EXPECT_EQ(Make_Datensatz_fwbem(&d_, 31, &b), 1);
  EXPECT_EQ(Make_Datensatz_fwbem(&d_, 31, nullptr), 1);
  b.Optionen = &o;
  EXPECT_EQ(Make_Datensatz_fwbem(nullptr, 31, &b), 1);  // no data set to build into
  EXPECT_EQ(Fill_Datensatz_fwbem_Optionen(nullptr, d_.Real, &o, 1), 1);
  EXPECT_EQ(Fill_Datensatz_fwbem_Optionen(d_.Int, d_.Real, nullptr, 1), 1);
}

// Within a pass of the checks the data set of a wall is built once per
// input: six calls (the load cases and points of one wall) give the data
// set of a build without the memory, bit for bit, also when the buffers
// were overwritten in between. The thickness edited from 20 to 25 cm inside
// the pass gives head field Real[0] = 25 (the thickness in cm), the maximum
// reinforcement ratio edited from 4 % to 3 % gives Real[55] = 3; after the
// pass every call builds again.
TEST_F(Wand_Datensatz, KeptWithinAPassOnlyForBitIdenticalInput) {
  const auto build = [&] {
    EXPECT_EQ(Make_Datensatz_fwbem(&d_, 31, &b), 0);
    return d_;
  };
  const auto same = [](const Btn015_Datensatz& x, const Btn015_Datensatz& y) {
    EXPECT_EQ(std::memcmp(x.Int, y.Int, sizeof x.Int), 0);
    EXPECT_EQ(std::memcmp(x.Real, y.Real, sizeof x.Real), 0);
  };
  const Btn015_Datensatz fresh = build();
  b.Abmessung[0] = 25.0;
  const Btn015_Datensatz thicker = build();
  b.Abmessung[0] = 20.0;
  {
    const Btn015_Datensatz_Memo_Scope pass;
    for (int call = 0; call < 6; ++call) {
      d_.Real[0] = -1.0f;
      d_.Int[3] = -1;
      same(build(), fresh);
    }
    EXPECT_EQ(Get_Btn015_Datensatz_Memo_Zaehler().berechnet, 1);
    EXPECT_EQ(Get_Btn015_Datensatz_Memo_Zaehler().wiederverwendet, 5);
    b.Abmessung[0] = 25.0;
    same(build(), thicker);
    EXPECT_NEAR(d_.Real[0], 25.0, kTol);
    o.Max_Bewehrungsgrad = 3.0;
    build();
    EXPECT_NEAR(d_.Real[55], 3.0, kTol);
    EXPECT_EQ(Get_Btn015_Datensatz_Memo_Zaehler().berechnet, 3);
    // A missing options record is refused as without the memory.
    b.Optionen = nullptr;
    EXPECT_EQ(Make_Datensatz_fwbem(&d_, 31, &b), 1);
    b.Optionen = &o;
  }
  o.Max_Bewehrungsgrad = 4.0;
  b.Abmessung[0] = 20.0;
  same(build(), fresh);
  EXPECT_EQ(Get_Btn015_Datensatz_Memo_Zaehler().berechnet, 3);  // nothing kept outside a pass
}

// ---------------------------------------------------------------------------
// Column data set

class Stuetze_Datensatz : public ::testing::Test {
 protected:
  void SetUp() override {
    o = Make_Stab_BemeOps();
    ASSERT_NE(o, nullptr);
    for (int i = 0; i < 4; ++i) o->Randabstand[i] = 4.0 + i;  // 4, 5, 6, 7 cm
    o->Bemessung_aktiv = 1;
    o->Durchmesser_Layout = 1;
    o->Allg_Wert_2 = 8.0;
    o->Betonguete_DIN = 9;
    o->Betonguete_EC2 = 12;
    o->Schubbemessung_DIN = 1;
    o->Schub_Option_DIN = 0;
    o->Schubbemessung_EC2 = 1;
    o->Schub_Option_EC2 = 1;
    o->Mindestbewehrung_DIN = 1;
    o->Mindestbewehrung_EC2 = 0;
    o->Erstrissbildung_DIN = 1;
    o->Induzierung_DIN = 1;
    o->Rissnachweis_DIN = 1;
    o->fck_DIN = 30.0;
    o->Stabdurchmesser_DIN[0] = 12.0;
    o->Stabdurchmesser_DIN[2] = 20.0;
    b.Elementart = 8;
    b.Querschnittsform = 1;
    b.Abmessung[0] = 30.0;
    b.Abmessung[1] = 25.0;
    b.Optionen = o;
  }
  void TearDown() override { Free_Stab_BemeOps(o); }
  double R(int layout, int feld) { return Get_Datensatz_Real_st(d_.Real, layout, feld); }
  Stab_BemeOps* o = nullptr;
  Btn015_Bauteil b;
  Btn015_Datensatz d_;  // the data set the fixture's builds write into
};

TEST_F(Stuetze_Datensatz, RectangleWithTheDinSet) {
  ASSERT_EQ(Make_Datensatz_stbem(&d_, 31, &b), 0);
  const Btn015_Datensatz& d = d_;
  EXPECT_EQ(d.Int[0], 3);
  EXPECT_EQ(d.Int[5], 1);
  EXPECT_EQ(d.Int[7], 8);
  EXPECT_NEAR(d.Real[1], 30.0, kTol);  // depth
  EXPECT_NEAR(d.Real[0], 25.0, kTol);  // width
  // 41, 42 top and bottom of direction 1 (distances 1 and 3), 43, 44 of direction 2
  EXPECT_NEAR(d.Real[41], 4.0, kTol);
  EXPECT_NEAR(d.Real[42], 6.0, kTol);
  EXPECT_NEAR(d.Real[43], 5.0, kTol);
  EXPECT_NEAR(d.Real[44], 7.0, kTol);
  EXPECT_EQ(static_cast<int>(d.Real[16]), 1);
  EXPECT_NEAR(d.Real[105], 8.0, kTol);
  EXPECT_EQ(static_cast<int>(R(1, 35)), 9);
  EXPECT_NEAR(R(1, 20), 1.1, kTol);      // shear on, index 0
  EXPECT_NEAR(R(1, 38), 1.1, kTol);      // minimum reinforcement 1, not unreinforced
  EXPECT_NEAR(R(1, 39), -1.1, kTol);     // no crack class
  EXPECT_EQ(static_cast<int>(R(1, 100)), 11);  // central, induced from outside
  EXPECT_EQ(static_cast<int>(R(1, 21)), 1);
  EXPECT_NEAR(R(1, 86), 30.0, kTol);
  EXPECT_NEAR(R(1, 60), 12.0, kTol);
  EXPECT_NEAR(R(1, 62), 20.0, kTol);
}

TEST_F(Stuetze_Datensatz, EurocodeSetWithItsShearIndexTwice) {
  ASSERT_EQ(Make_Datensatz_stbem(&d_, 41, &b), 0);
  const Btn015_Datensatz& d = d_;
  EXPECT_EQ(static_cast<int>(R(4, 35)), 12);
  EXPECT_NEAR(R(4, 20), 2.1, kTol);  // position 122: index 1 + 1.1
  EXPECT_NEAR(d.Real[122], 2.1, kTol);
  EXPECT_NEAR(d.Real[124], 1.1, kTol);
  EXPECT_NEAR(R(4, 38), 0.1, kTol);  // minimum reinforcement off
  EXPECT_NEAR(R(4, 39), -1.1, kTol);
  EXPECT_NEAR(d.Real[35], 0.0, kTol);  // the DIN position stays empty
}

// The member options carry no given strut angle for the data set: real 104
// (Schub_Wert_3, degrees) stays 0, "not given", so that the shear design
// takes the code's angle and may make it steeper; the integer shear
// options around it carry the integer marker and read as 0.
TEST_F(Stuetze_Datensatz, NoGivenStrutAngle) {
  for (int code : {31, 41}) {
    const int layout = code == 31 ? 1 : 4;
    ASSERT_EQ(Make_Datensatz_stbem(&d_, code, &b), 0);
    EXPECT_EQ(R(layout, 104), 0.0) << code;
    for (int feld : {107, 113, 114, 134}) EXPECT_EQ(static_cast<int>(R(layout, feld)), 0) << code << " " << feld;
  }
}

TEST_F(Stuetze_Datensatz, SolidCircleAndRing) {
  b.Querschnittsform = 4;
  b.Abmessung[0] = 40.0;
  b.Abmessung[1] = 0.0;
  ASSERT_EQ(Make_Datensatz_stbem(&d_, 31, &b), 0);
  const Btn015_Datensatz& d = d_;
  EXPECT_NEAR(d.Real[0], 20.0, kTol);  // outer radius
  EXPECT_NEAR(d.Real[1], 0.0, kTol);
  EXPECT_NEAR(d.Real[42], 4.0, kTol);  // first distance
  EXPECT_NEAR(d.Real[41], 0.0, kTol);  // solid: no inner layer
  b.Abmessung[1] = 0.5;
  ASSERT_EQ(Make_Datensatz_stbem(&d_, 31, &b), 0);
  EXPECT_NEAR(d.Real[1], 10.0, kTol);  // inner radius 0.5·40/2
  EXPECT_NEAR(d.Real[41], 6.0, kTol);  // ring: third distance
}

TEST_F(Stuetze_Datensatz, UnknownShapeFailsAfterClearing) {
  d_.Real[30] = 5.0f;
  b.Querschnittsform = 6;
  EXPECT_EQ(Make_Datensatz_stbem(&d_, 31, &b), 1);
  EXPECT_NEAR(d_.Real[30], 0.0, kTol);
  EXPECT_EQ(Fill_Datensatz_stbem_Optionen(d_.Real, nullptr, 1), 1);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// ---------------------------------------------------------------------------
// Check driver

class Treiber : public ::testing::Test {
 protected:
  void SetUp() override {
    st = Make_Stab_BemeOps();
    BemeOps_Modul modul;  // the option library's initial switches
    fw = Make_Faltwerk_BemeOps(modul);
    ASSERT_NE(st, nullptr);
    ASSERT_NE(fw, nullptr);
    Init0_Btn015_Bauteil(&stuetze);
    stuetze.Elementart = 8;
    stuetze.Querschnittsform = 1;
    stuetze.Abmessung[0] = 30.0;
    stuetze.Abmessung[1] = 30.0;
    stuetze.l0 = stuetze.l = 3.0;
    stuetze.Optionen = st;
    Init0_Btn015_Bauteil(&wand);
    wand.Elementart = 8;
    wand.Querschnittsform = -1;
    wand.Abmessung[0] = 20.0;
    wand.Abmessung[1] = 100.0;
    wand.Optionen = fw;
    // The annex block the wall types hand over: the active one.
    stuetze.Annex = wand.Annex = Get_NAD_EC2_Params();
    Init0_Nachweis_Lastfaelle(lf);
  }
  void TearDown() override {
    Free_Stab_BemeOps(st);
    Free_Faltwerk_BemeOps(fw);
  }
  static bool Null(const Btn015_Ergebnis& r) {
    return r.Flags == 0 && r.As_1 == 0.0 && r.As_2 == 0.0 && r.Schub == 0.0 && r.As_Summe == 0.0;
  }
  Stab_BemeOps* st = nullptr;
  Faltwerk_BemeOps* fw = nullptr;
  Btn015_Bauteil stuetze, wand;
  Nachweis_Lastfall lf[kNachweis_Lastfaelle];
  Btn015_Ergebnis r;
  Btn015_Lauf lauf;  // the working state the calls of a test share
};

// Column 30 × 30 cm, l0 = 3 m, N = -1500 kN, under this system's own
// application (851, checked as the concrete-column application 94), code 41
// with the recommended values of EN 1992-1-1: C20/25, B500 (fyk 500,
// ftk 525, εud 25 ‰), fcd = 20/1.5 = 13.333, fyd = 434.78 MN/m², axis
// distances 5 cm (d = 25 cm), creep number 2.2 × M0Eqp/M0Ed 0.6 with the
// switch "Kriechen und Schwinden" of the EC 2 set on.
// Filled by hand from the options: section type 0, 30 × 30 cm, 0.09 m²;
// 94 sets Bemessungsart 2 and Bewehrungsart 3 (symmetric); given
// reinforcement half of value 1 and of value 2 on both faces.
//
// Slenderness, EN 1992-1-1 5.8.3: i = 30/√12 = 8.660 cm,
//   λ = 300/8.660 = 34.641; n = 1500/(0.09·13333) = 1.25,
//   λlim = 20·A·B·C/√n = 20·0.7·1.1·0.7/√1.25 = 10.78/1.1180 = 9.642: slender.
// Nominal curvature, 5.8.8.3: 1/r0 = εyd/(0.45·d) = 2.1739‰/(0.45·0.25 m)
//   = 0.019324 /m; Kr taken as 1; φef = 2.2·0.6 = 1.32,
//   β = 0.35 + 20/200 − 34.641/150 = 0.21906, Kφ = 1 + 0.21906·1.32 = 1.28916;
//   e2 = Kφ·(1/r0)·l0²/π² = 1.28916·0.019324·9/9.8696 = 0.022716 m.
//   ei = 0 (the element record gives none); M = 1500·max(0.022716, 0.05·h)
//   = 34.075 kNm (e2 exceeds e0 = max(h/30, 20 mm) = 20 mm, so the minimum
//   moment of 6.1 (4) adds nothing).
// Section (parabola-rectangle, εc2 2 ‰, εcu2 3.5 ‰, EN 1992-1-1 3.1.7;
// steel with the inclined branch 434.78 → 525/1.15 = 456.52 MN/m² between
// 2.174 ‰ and 25 ‰, 3.2.7), symmetric As. The section is fully compressed,
// so the strain plane turns about -2 ‰ at 3/7·h (6.1 (5)). Solved apart
// from this code (strip integration of the concrete, bisection on the
// plane): edge strains -3.1856 / -0.4193 ‰, steel -2.7245 ‰ (σ 435.31)
// and -0.8803 ‰ (σ 176.06 MN/m²);
//   concrete: rectangle 13.333·0.30·(3/7·0.30) = 514.29 kN at 6.43 cm from
//   the top, arm 8.571 cm: 44.08 kNm; parabolic share 542.92 kN, -28.78 kNm
//   about the centroid; Fc = 1057.21 kN, Mc = 15.30 kNm;
//   N: 1500 = 1057.21 + As·(43.531 + 17.606) → As = 7.2426 cm² per face;
//   M: 15.30 + 7.2426·(43.531 − 17.606)·0.10 = 15.30 + 18.78 = 34.075 kNm.
TEST_F(Treiber, SlenderColumnThroughTheDesignRun) {
  Anwendungsnummer a(851);
  lf[0].Wert[0] = -1500.0;
  st->Kriechen_Schwinden_EC2 = 1;
  st->Kriechzahl_EC2 = 2.2;
  st->Grundbewehrung[0] = 4.0;
  st->Grundbewehrung[1] = 3.0;
  EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r), 0);
  const Btn015_Eingabe* e = &lauf.Eingabe;
  EXPECT_EQ(e->Querschnittstyp, 0);
  EXPECT_NEAR(e->Hoehe, 30.0, kTol);
  EXPECT_NEAR(e->Breite, 30.0, kTol);
  EXPECT_NEAR(e->Flaeche, 0.09, kTol);
  EXPECT_EQ(e->Optionen.Bemessungsart, 2);
  EXPECT_EQ(e->Optionen.Bewehrungsart, 3);
  EXPECT_NEAR(e->Optionen.As_vorh[0], 4.0, kTol);
  EXPECT_NEAR(e->Optionen.As_vorh[1], 3.0, kTol);
  ASSERT_NE(e->Material.Beton, nullptr);
  EXPECT_NEAR(e->Material.Beton[0].phi_Kriechzahl, 2.2, kTol);
  ASSERT_EQ(e->Lasten.Anzahl_Last15, 1);
  EXPECT_NEAR(e->Lasten.Last15_Eintraege[0].Wert[1], -1500.0, kTol);
  EXPECT_EQ(r.Flags, kBtn015_Schlank | kBtn015_Schub);
  EXPECT_NEAR(r.Schlankheit, 34.641, 1e-3);
  EXPECT_NEAR(r.Grenze_unten, 9.642, 1e-3);
  EXPECT_NEAR(r.N, -1500.0, kTol);
  EXPECT_NEAR(r.M, 34.075, 1e-3);
  EXPECT_NEAR(r.d, 25.0, kTol);
  EXPECT_NEAR(r.As_1, 7.2426, 0.005);
  EXPECT_NEAR(r.As_2, 7.2426, 0.005);
  EXPECT_NEAR(r.As_Summe, 2.0 * 7.2426, 0.01);
}

// The creep the buckling check of the column above takes follows the EC 2
// set's switch "Kriechen und Schwinden" (the page: "nur für Knicknachweise
// und Nachweise im GZG"); off, the design takes none. φ(∞,t0) = 2.5 and
// M0Eqp/M0Ed = 0.6 as a new record holds them.
//   EN 1992-1-1 5.8.4 (2), Eq. (5.19): φef = φ(∞,t0)·M0Eqp/M0Ed
//     switch on:  φef = 2.5·0.6 = 1.5;   switch off: φef = 0.
//   5.8.8.3 (4): β = 0.35 + fck/200 − λ/150 = 0.35 + 0.1 − 34.641/150
//     = 0.21906; Kφ = 1 + β·φef: on 1 + 0.21906·1.5 = 1.32859, off 1.
//   5.8.8.2, 5.8.8.3: e2 = Kφ·(1/r0)·l0²/π², 1/r0 = 0.019324 /m (above),
//     l0²/π² = 9/9.8696 = 0.91189 m²: on e2 = 1.32859·0.017621 = 0.023411 m,
//     off e2 = 0.017621 m.
//   M = N·max(e2, 0.05·h) = 1500·e2: on 35.117 kNm, off 26.432 kNm (the
//   moment of the load after the second run; e0 = 20 mm of 6.1 (4) then
//   raises the off case to 30 kNm in the section design, whose
//   reinforcement 6.790 cm² per face is worked in the test below).
// Before, the design took φef = 1.5 with the switch off as well.
TEST_F(Treiber, SlenderColumnTakesTheCreepOfItsSwitch) {
  Anwendungsnummer a(851);
  struct Fall {
    int schalter;
    double phi_ef, M;
  } faelle[] = {{1, 1.5, 35.117}, {0, 0.0, 26.432}};
  for (const Fall& f : faelle) {
    Init0_Nachweis_Lastfaelle(lf);
    lf[0].Wert[0] = -1500.0;
    st->Kriechen_Schwinden_EC2 = f.schalter;
    ASSERT_EQ(st->Kriechzahl_EC2, 2.5);
    ASSERT_EQ(st->M1perm_M1Ed_EC2, 0.6);
    EXPECT_NEAR(Get_Stab_phi_ef(*st, true), f.phi_ef, 1e-12) << f.schalter;
    EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r), 0) << f.schalter;
    EXPECT_NEAR(lauf.Eingabe.Material.Beton[0].phi_Kriechzahl, 2.5 * f.schalter, kTol) << f.schalter;
    EXPECT_EQ(r.Flags & kBtn015_Schlank, kBtn015_Schlank) << f.schalter;
    EXPECT_NEAR(r.M, f.M, 1e-3) << f.schalter;
    if (f.schalter == 0) {
      EXPECT_NEAR(r.As_1, 6.790, 0.01);
      EXPECT_NEAR(r.As_2, 6.790, 0.01);
    }
  }
}
// Short columns 30 × 30 cm (l0 = 0.5 m: λ = 50/8.660 = 5.77, below λlim),
// the same materials as above, symmetric As, axis distances 5 cm.
// 1. N = -452.85 kN, M = 128.62 kNm, worked backwards from the strain plane
//    εc = -3.5 ‰ at the top, x = 14 cm (parabola-rectangle block
//    αR = 0.80952, ka = 0.41597):
//      Fc = 0.80952·0.30·0.14·13333 = 453.33 kN at 0.41597·14 = 5.824 cm;
//      top steel -3.5·9/14 = -2.25 ‰: σ = 434.78 + 0.95238·0.0761 = 434.85;
//      bottom steel 3.5·11/14 = 2.75 ‰: σ = 434.78 + 0.95238·0.5761 = 435.33
//      (inclined branch 21.739 MN/m² over 22.826 ‰);
//      with As = 10 cm² per face: N = -453.33 - 434.85 + 435.33 = -452.85 kN,
//      M = 453.33·0.09176 + 43.485 + 43.533 = 128.62 kNm → As = 10.00.
//    e = 0.284 m exceeds e0 = 20 mm: no minimum moment.
// 2. N = -1500 kN, M = 0: EN 1992-1-1 6.1 (4) e0 = max(300/30, 20) = 20 mm,
//    M = 1500·0.020 = 30 kNm (flag 0x20 in byte 5 of the record). Fully
//    compressed, solved like the slender column above: edge strains
//    -3.1089 / -0.5215 ‰, steel -2.6777 ‰ (σ 435.26) and -0.9527 ‰
//    (σ 190.54); Fc = 1075.08 kN, Mc = 13.38 kNm;
//    N: 1500 = 1075.08 + As·(43.526 + 19.054) → As = 6.790 cm² per face;
//    M: 13.38 + 6.790·(43.526 − 19.054)·0.10 = 30.0 kNm.
TEST_F(Treiber, ShortColumnsAgainstHandEquilibrium) {
  Anwendungsnummer a(851);
  stuetze.l0 = stuetze.l = 0.5;
  struct Fall {
    double N, M, As, M_zusatz;
  } faelle[] = {
      {-452.85, 128.62, 10.00, 0.0},
      {-1500.0, 0.0, 6.790, 30.0},
  };
  for (const Fall& f : faelle) {
    Init0_Nachweis_Lastfaelle(lf);
    lf[0].Wert[0] = f.N;
    lf[0].Wert[2] = f.M;  // N, V, M
    EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r), 0) << f.N;
    EXPECT_EQ(r.Flags & (kBtn015_Schlank | kBtn015_Versagt), 0u) << f.N;
    EXPECT_NEAR(r.N, f.N, kTol);
    EXPECT_NEAR(r.M, f.M, kTol);  // the record keeps the load, not the addition
    EXPECT_NEAR(r.As_1, f.As, 0.01) << f.N;
    EXPECT_NEAR(r.As_2, f.As, 0.01) << f.N;
    const Result15& d = lauf.Eingabe.Ergebnis.Result15_Speicher[0];
    EXPECT_EQ((d.Flags[5] & 0x20) != 0, f.M_zusatz > 0.0) << f.N;
  }
}

// Wall point 20 cm under 851 (94: load variant P = 8), C20/25, B500, code 41
// with the recommended values, membrane forces nxx = 100, nyy = -200,
// nxy = 50 kN/m, directions 0° and 90° (section kind 6, the first triple
// moved into the second: entries 4 to 6; strip 20 × 100 cm = 0.2 m²).
// Given reinforcement of the layers 1o, 2o, 1u, 2u = 1, 2, 3, 4 cm²/m in the
// record's order top 1, bottom 1, top 2, bottom 2: 1, 3, 2, 4.
//
// EN 1992-1-1 Annex F (F.2/F.3), tension positive: nx + |nxy| = 150 and
// ny + |nxy| = -150 < 0, so direction 2 carries no steel and the concrete
// takes the compression field (F.3): ftd,x = nx + nxy²/|ny| = 100 + 2500/200
// = 112.5 kN/m, ftd,y = 0, concrete |ny| + nxy²/|ny| = 212.5 kN/m. (150
// would be the rule of F.2, which holds only while both sums are tensile.)
// Direction 1, pure tension, εs = 25 ‰ on both faces: σs = 525/1.15 =
// 456.52 MN/m² (inclined branch at εud), As = 112.5/45.652 = 2.4643 cm²/m,
// 1.2321 per face. Direction 2, -212.5 kN/m centric: no steel; the wall
// minimum of 9.6.2 (1), recommended 0.002·Ac = 0.002·2000 = 4 cm²/m, is
// laid on the vertical (second) direction only: 2.0 per face. The
// horizontal direction keeps 1.2321 ≥ 9.6.3 (1): max(0.25·4, 0.001·2000)/2
// = 1.0 per face, and ≥ the transverse ratio 0.2·2.0 = 0.4.
TEST_F(Treiber, WallPointThroughTheDesignRun) {
  Anwendungsnummer a(851);
  lf[0].Wert[0] = 100.0;
  lf[0].Wert[1] = -200.0;
  lf[0].Wert[2] = 50.0;
  fw->Grundbewehrung_1o = 1.0;
  fw->Grundbewehrung_2o = 2.0;
  fw->Grundbewehrung_1u = 3.0;
  fw->Grundbewehrung_2u = 4.0;
  fw->sigma_Rdmax_Faktor_EC2 = 0.7;
  EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 1, 41, 0, &wand, 1, lf, &r), 0);
  const Btn015_Eingabe* e = &lauf.Eingabe;
  EXPECT_EQ(e->Querschnittstyp, 6);
  EXPECT_NEAR(e->Hoehe, 20.0, kTol);
  EXPECT_NEAR(e->Breite, 100.0, kTol);
  EXPECT_NEAR(e->Flaeche, 0.2, kTol);
  EXPECT_EQ(e->Optionen.Bemessungsart, 3);
  EXPECT_EQ(e->Optionen.Bewehrungsart, 3);
  EXPECT_NEAR(e->Optionen.Schub_Wert_1, 0.7, kTol);
  const double vorh[4] = {1.0, 3.0, 2.0, 4.0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(e->Optionen.As_vorh[i], vorh[i], kTol) << i;
  ASSERT_EQ(e->Lasten.Anzahl_Last26, 1);
  const double* w = e->Lasten.Last26_Eintraege[0].Wert;
  EXPECT_NEAR(w[4], 100.0, kTol);
  EXPECT_NEAR(w[5], -200.0, kTol);
  EXPECT_NEAR(w[6], 50.0, kTol);
  EXPECT_NEAR(w[1], 0.0, kTol);
  // the two direction loads after Annex F
  ASSERT_EQ(e->Lasten.Anzahl_Last15, 2);
  EXPECT_NEAR(e->Lasten.Last15_Eintraege[0].Wert[1], 112.5, 1e-3);
  EXPECT_NEAR(e->Lasten.Last15_Eintraege[1].Wert[1], -212.5, 1e-3);
  const Result15* d = e->Ergebnis.Result15_Speicher;
  EXPECT_NEAR(d[1].As_min[0], 2.0, kTol);
  EXPECT_NEAR(d[0].As_min[0], 0.0, kTol);  // no minimum in the horizontal direction
  // Shear values transferred; the vertical direction raised to the wall
  // minimum carries the marker of byte 2 bit 0x20 through the shear stage.
  EXPECT_TRUE(d[1].Flags[2] & 0x20);
  EXPECT_EQ(r.Flags, kBtn015_Schub | kBtn015_Robustheit);
  EXPECT_NEAR(r.As_1, 112.5 / (2.0 * 52.5 / 1.15), 1e-3);
  EXPECT_NEAR(r.As_1, 1.2321, 1e-4);
  EXPECT_NEAR(r.As_2, 2.0, 1e-4);
  EXPECT_NEAR(r.As_Summe, 3.2321, 1e-4);
}

// Principal compressive stress of wall points (same wall, C20/25, code 41,
// fak = 0.7). The concrete keeps the compression left after the
// reinforcement took the tension (EN 1992-1-1 Annex F, F.3 as above); the
// uncracked 20 × 100 cm strip carries it centrically (no out-of-plane shear):
//   σ1d = |n_c|/t,  σRd = fak·fcd = 0.7·20/1.5 = 9.3333 N/mm², U = σ1d/σRd.
//   nxx 100, nyy -200, nxy 50: n_c = -212.5 kN/m → σ1d = 212.5/(0.20·1000)
//     = 1.0625 N/mm², U = 0.11384;
//   nyy -1400 alone: σ1d = 7.0, U = 0.75;
//   nxx 100, nyy 50 (tension both ways): no concrete compression, σ1d = U = 0;
//   nyy -2000 alone: σ1d = 10.0 > 9.3333 + 0.01 → the check fails: shear
//     value -1.0, flag 0x001, answer 1; σ1d and U = 1.0714 are still shown.
TEST_F(Treiber, WallPointPrincipalCompressiveStress) {
  Anwendungsnummer a(851);
  fw->sigma_Rdmax_Faktor_EC2 = 0.7;
  struct Fall {
    double nxx, nyy, nxy, sigma, U;
    int rueck;
  } faelle[] = {
      {100.0, -200.0, 50.0, 1.0625, 1.0625 / 9.33333, 0},
      {0.0, -1400.0, 0.0, 7.0, 0.75, 0},
      {100.0, 50.0, 0.0, 0.0, 0.0, 0},
      {0.0, -2000.0, 0.0, 10.0, 10.0 / 9.33333, 1},
  };
  for (const Fall& f : faelle) {
    Init0_Nachweis_Lastfaelle(lf);
    lf[0].Wert[0] = f.nxx;
    lf[0].Wert[1] = f.nyy;
    lf[0].Wert[2] = f.nxy;
    EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 1, 41, 0, &wand, 1, lf, &r), f.rueck) << f.nyy;
    EXPECT_NEAR(r.Schub_Ergebnis, f.sigma, 1e-4) << f.nyy;
    EXPECT_NEAR(r.Ausnutzung, f.U, 1e-4) << f.nyy;
    if (f.sigma > 0.0) {
      EXPECT_NEAR(r.Schub_Grenze, 0.7 * 20.0 / 1.5, 1e-4) << f.nyy;
    }
    EXPECT_EQ((r.Flags & kBtn015_Versagt) != 0, f.rueck == 1) << f.nyy;
    if (f.rueck == 1) {
      EXPECT_DOUBLE_EQ(r.Schub, -1.0);
    }
  }
}

// The same check under DIN 1045-1 (code 31), the options' DIN factor
// fak = 0.75 as delivered, C20/25: fcd = α·fck/γc = 0.85·20/1.5 = 11.333,
// σRd = 0.75·11.333 = 8.5 N/mm²; nyy -1400 alone: σ1d = 7.0, U = 0.82353.
TEST_F(Treiber, WallPointPrincipalCompressiveStressDIN) {
  Anwendungsnummer a(851);
  lf[0].Wert[1] = -1400.0;
  EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 1, 31, 0, &wand, 1, lf, &r), 0);
  EXPECT_NEAR(r.Schub_Ergebnis, 7.0, 1e-4);
  EXPECT_NEAR(r.Schub_Grenze, 8.5, 1e-4);
  EXPECT_NEAR(r.Ausnutzung, 7.0 / 8.5, 1e-4);
}

// The same wall point under code 42 (crack check, minimum reinforcement of
// EN 1992-1-1 7.3.2), options as delivered: central restraint, kzt 0.65,
// wk 0.3 mm, bars 8 mm, axis distance 3.5 cm, no given reinforcement.
//   fctm = 0.30·20^(2/3) = 2.2104, fct,eff = 0.65·2.2104 = 1.43677 MN/m²;
//   kc = 1.0 (pure tension), k = 1.0 (h = 200 mm ≤ 300 mm), Act = 20·100
//   = 2000 cm²; φs* = φs·2.9/fct,eff = 8·2.9/1.43677 = 16.147 mm;
//   Table 7.2N, wk 0.3: 16 mm → 240, 25 mm → 200 MN/m²:
//   σs = 240 − 40·0.147/9 = 239.35 MN/m²;
//   (7.1) As,min = 1.0·1.0·1.43677·2000/239.35 = 12.006 cm²/m, 6.003 per face.
// The record of a wall under 94 carries As 1, As 2 (faces) and their sum,
// flag 0x080 (crack run); the crack detail fields stay 0 for this
// application.
TEST_F(Treiber, WallPointCrackCheck) {
  Anwendungsnummer a(851);
  lf[0].Wert[0] = 100.0;
  lf[0].Wert[1] = -200.0;
  lf[0].Wert[2] = 50.0;
  EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 1, 42, 0, &wand, 1, lf, &r), 0);
  EXPECT_EQ(r.Flags, kBtn015_Risslauf);
  EXPECT_NEAR(r.As_1, 6.0029, 1e-3);
  EXPECT_NEAR(r.As_2, 6.0029, 1e-3);
  EXPECT_NEAR(r.As_Summe, 12.0059, 1e-3);
  for (double v : r.Riss) EXPECT_DOUBLE_EQ(v, 0.0);
}

// The partial factors come from the annex block the caller hands over, run
// by run. The short column of case 1 above with a block of its own:
// γc = 1.25, γs = 1.0 (αcc 1.0): fcd = 20/1.25 = 16.0, fyd = 500, εyd = 2.5 ‰,
// the inclined branch 500 → 525 MN/m² between 2.5 ‰ and 25 ‰. The same plane
// (εc = -3.5 ‰ at the top, x = 14 cm, αR = 17/21, ka = 99/238) and As = 10 cm²:
//   Fc = 17/21·0.30·0.14·16000 = 544.00 kN, arm 15 − 5.8235 = 9.1765 cm:
//   49.920 kNm; top steel -2.25 ‰ below εyd: σ = 200000·0.00225 = 450.00,
//   450.00 kN; bottom steel 2.75 ‰: σ = 500 + 25·0.25/22.5 = 500.278,
//   500.28 kN;
//   N = -544.00 − 450.00 + 500.28 = -493.72 kN,
//   M = 49.920 + 45.000 + 50.028 = 144.95 kNm → As = 10.00 per face.
// Alternating with the fixture's (active) block on case 1's loads, each run
// gives its own result.
TEST_F(Treiber, PartialFactorsFromTheHandedAnnexBlock) {
  Anwendungsnummer a(851);
  stuetze.l0 = stuetze.l = 0.5;
  NAD_EC2_Params eigen = *stuetze.Annex;
  eigen.gamma_c[0] = 1.25;
  eigen.gamma_s[0] = 1.0;
  eigen.alpha_cc = 1.0;
  const NAD_EC2_Params* aktiv = stuetze.Annex;
  struct Fall {
    const NAD_EC2_Params* annex;
    double N, M;
  } faelle[] = {
      {&eigen, -493.72, 144.95}, {aktiv, -452.85, 128.62}, {&eigen, -493.72, 144.95}, {aktiv, -452.85, 128.62}};
  for (const Fall& f : faelle) {
    stuetze.Annex = f.annex;
    Init0_Nachweis_Lastfaelle(lf);
    lf[0].Wert[0] = f.N;
    lf[0].Wert[2] = f.M;
    EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r), 0) << f.N;
    EXPECT_NEAR(r.As_1, 10.00, 0.01) << f.N;
    EXPECT_NEAR(r.As_2, 10.00, 0.01) << f.N;
  }
  // The active block was only read.
  EXPECT_DOUBLE_EQ(aktiv->gamma_c[0], Get_NAD_EC2_Params()->gamma_c[0]);
  EXPECT_NE(aktiv->gamma_c[0], 1.25);
}

// Calls that end before the design run.
TEST_F(Treiber, RefusedAndNothingToCheck) {
  lf[0].Wert[0] = -500.0;
  st->Rissnachweis_DIN = 0;
  fw->Rissnachweis_EC2 = 0;
  Btn015_Bauteil ohne = stuetze;
  ohne.Optionen = nullptr;
  Btn015_Bauteil ohne_Anhang = stuetze, wand_ohne_Anhang = wand;
  ohne_Anhang.Annex = wand_ohne_Anhang.Annex = nullptr;
  struct Fall {
    int anwendung, kind, code;
    Btn015_Bauteil* b;
    int rueck;
  } faelle[] = {
      {851, 0, 41, &ohne, 1},      // no options
      {851, 0, 41, &ohne_Anhang, 1},       // a Eurocode check without the annex block
      {851, 1, 42, &wand_ohne_Anhang, 1},  // the same for a wall's crack check
      {60, 0, 41, &stuetze, 1},    // unknown application
      {99, 1, 31, &wand, 1},       // a wall is never checked under 99
      {56, 1, 41, &wand, 1},       // nor under 56
      {851, 2, 41, &stuetze, 1},   // unknown element kind
      {851, 0, 32, &stuetze, 0},   // crack check switched off (DIN set)
      {851, 1, 42, &wand, 0},      // crack check switched off (EN set)
      {851, 0, 33, &stuetze, 0},   // not a code of this driver
  };
  for (const Fall& f : faelle) {
    Anwendungsnummer a(f.anwendung);
    r.As_1 = 7.0;
    EXPECT_EQ(Calc_Btn015_Nachweis(lauf, f.kind, f.code, 0, f.b, 1, lf, &r), f.rueck)
        << f.anwendung << " " << f.kind << " " << f.code;
    EXPECT_TRUE(Null(r)) << f.anwendung << " " << f.kind << " " << f.code;
  }
}

// A fill that declines (design of the member switched off) ends the check
// with 0 and a zero result, also right after a check that filled the record.
TEST_F(Treiber, DeclinedFillNeverRunsThePreviousRecord) {
  Anwendungsnummer a(851);
  lf[0].Wert[0] = -500.0;
  Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r);
  const StahlBeton_Beton* beton = lauf.Eingabe.Material.Beton;
  st->Bemessung_aktiv = 0;
  EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r), 0);
  EXPECT_TRUE(Null(r));
  fw->Bemessung_aktiv = 0;
  EXPECT_EQ(Calc_Btn015_Nachweis(lauf, 1, 31, 0, &wand, 1, lf, &r), 0);
  EXPECT_TRUE(Null(r));
  // the material part is made once per record
  EXPECT_EQ(lauf.Eingabe.Material.Beton, beton);
}

// Each check works in the record its caller hands it: a wall checked in a
// second record leaves the first one's column as it was. Column 30 x 30 cm:
// 0.30 * 0.30 = 0.09 m²; wall strip 20 x 100 cm: 0.20 * 1.00 = 0.2 m².
// The design data set is the record's own too: the column's head fields
// are the shape 1 in Int[5] and the width 30 cm in Real[0] (element kind
// in Int[7], Int[3] stays 0); the wall's are the element kind 8 in Int[3]
// and the thickness 20 cm in Real[0] (Int[5] stays 0).
TEST_F(Treiber, EachCheckWorksInTheRecordItIsHanded) {
  Anwendungsnummer a(851);
  lf[0].Wert[0] = -500.0;
  ASSERT_EQ(Calc_Btn015_Nachweis(lauf, 0, 41, 0, &stuetze, 1, lf, &r), 0);
  Btn015_Lauf andere;
  Init0_Nachweis_Lastfaelle(lf);
  lf[0].Wert[1] = -200.0;
  ASSERT_EQ(Calc_Btn015_Nachweis(andere, 1, 41, 0, &wand, 1, lf, &r), 0);
  struct Fall {
    const Btn015_Lauf* l;
    int typ;
    double hoehe, flaeche;
    int int3, int5;
    double real0;
  } faelle[] = {{&lauf, 0, 30.0, 0.09, 0, 1, 30.0}, {&andere, 6, 20.0, 0.2, 8, 0, 20.0}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(f.l->Eingabe.Querschnittstyp, f.typ);
    EXPECT_NEAR(f.l->Eingabe.Hoehe, f.hoehe, kTol) << f.typ;
    EXPECT_NEAR(f.l->Eingabe.Flaeche, f.flaeche, kTol) << f.typ;
    EXPECT_TRUE(f.l->Material_gemacht) << f.typ;
    const Btn015_Datensatz& d = f.l->Eingabe.Datensatz;
    EXPECT_EQ(d.Int[0], 3) << f.typ;
    EXPECT_EQ(d.Int[3], f.int3) << f.typ;
    EXPECT_EQ(d.Int[5], f.int5) << f.typ;
    EXPECT_NEAR(d.Real[0], f.real0, kTol) << f.typ;
  }
}

// Selection switches and their per-code entries (no options read for 31).
TEST(Nachweis_Auswahl_Tabelle, MemberAndAreaMember) {
  const int stab[][7] = {{31, 1, 1, 1, 0, 0, 2}, {42, 4, 0, 1, 1, 1, 2}, {33, 0, 0, 0, 0, 0, 0}};
  const int flaeche[][7] = {{41, 1, 1, 1, 0, 2, 0}, {32, 4, 0, 1, 1, 1, 2}, {35, 0, 0, 0, 0, 0, 0}};
  for (const auto& z : stab) {
    Nachweis_Auswahl a;
    EXPECT_EQ(Set_Nachweis_Auswahl_Stab(z[0], &a), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.Schalter[i], z[i + 1]) << z[0] << " " << i;
  }
  for (const auto& z : flaeche) {
    Nachweis_Auswahl a;
    EXPECT_EQ(Set_Nachweis_Auswahl_Flaeche(z[0], &a), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.Schalter[i], z[i + 1]) << z[0] << " " << i;
  }
  EXPECT_EQ(Set_Nachweis_Auswahl_Stab(31, nullptr), 0);
}

}  // namespace
}  // namespace kuvo

