// Wind resultant per direction: the hand-worked 10 m × 20 m examples (flat
// and duopitch roof, DIN and EC mode), the choice of method, the eaves
// height, refused input and the process-wide entry points.
#include <gtest/gtest.h>

#include <cmath>

#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"

namespace kuvo {
namespace {

// Flat-roofed 10 m × 20 m building, walls of the braced storey 0-3 m, 6 m of
// building above (h = 9 m), zone 2 inland, q(9) = 0.663 · 0.9^0.37 = 0.637651.
// The face is one strip (h <= b), loaded from hu = 1.5 m to 9 m, so both
// codes give the same numbers: ΔR = b · 7.5 · (cD - cE) · q(9), zm = 5.25.
//   wind along x (b = 20, h/d = 0.9):  cD - cE = 1.26 → R = 120.516098 kN,
//     M = (5.25 - 3) R = 271.161220 kNm;
//   wind along y (b = 10, h/d = 0.45): cD - cE = 1.08 → R = 51.649756 kN,
//     M = 116.211951 kNm.
TEST(WindResultant, FlatRoofBuildingByHandInBothCodes) {
  const Wind_Daten w = wind_test::Inland_Zone2();
  const Wind_Tabellen tabs = wind_test::All_Tables();
  for (int code : {kCode_DIN, kCode_Eurocode}) {
    const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, code);
    struct Case {
      int direction;
      double R, M;
    };
    const Case cases[] = {{1, 120.516098, 271.161220},
                          {2, 120.516098, 271.161220},
                          {3, 51.649756, 116.211951},
                          {4, 51.649756, 116.211951}};
    for (const Case& c : cases) {
      const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, w, tabs, c.direction);
      EXPECT_EQ(r.Verfahren, Wind_Verfahren::Integration);
      EXPECT_TRUE(r.Fehlertext.empty());
      EXPECT_NEAR(r.R_Gesamt, c.R, 1e-5) << "code " << code << " direction " << c.direction;
      EXPECT_NEAR(r.h0, 5.25, 1e-12);
      EXPECT_NEAR(r.M_Gesamt, c.M, 1e-5) << "code " << code << " direction " << c.direction;
      EXPECT_DOUBLE_EQ(r.Dach.R, 0.0);
      EXPECT_DOUBLE_EQ(r.ht, 9.0);
    }
  }
}

// The same building with a 30° duopitch roof, ridge along y (form 1).
// Wind from the left: walls up to the eaves ht = 9 - 5 tan 30° = 6.113249,
// R_Wände = 20 · 4.613249 · 1.26 · 0.637651 = 74.129430, M_0,Wände =
// 282.182892; roof (see the roof test) 34.753186 kN and 260.168189 kNm;
// R = 108.882616, h0 = 542.351081 / R = 4.981062, M = 215.703233.
// Wind from the front: no roof force; walls 1.5..ht full width 10 and the
// gable triangle ht..9: R = 31.769756 + 9.940000 = 41.709756, M0 =
// 191.265988, M = (4.585641 - 3) R = 66.136720.
TEST(WindResultant, DuopitchBuildingByHand) {
  const Wind_Daten w = wind_test::Inland_Zone2();
  const Wind_Tabellen tabs = wind_test::All_Tables();
  const Wind_Gebaeude g = wind_test::Building_10x20(1, 30.0, kCode_Eurocode);
  Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, w, tabs, 1);
  EXPECT_NEAR(r.ht, 6.113249, 1e-6);
  EXPECT_NEAR(r.Waende.R, 74.129430, 1e-5);
  EXPECT_NEAR(r.Dach.R, 34.753186, 1e-5);
  EXPECT_NEAR(r.R_Gesamt, 108.882616, 1e-5);
  EXPECT_NEAR(r.h0, 4.981062, 1e-6);
  EXPECT_NEAR(r.M_Gesamt, 215.703233, 1e-5);
  r = Calc_Wind_Richtung(g, w, tabs, 3);
  EXPECT_EQ(r.Dach.Status, Dach_Status::Keine_Komponente);
  EXPECT_NEAR(r.R_Gesamt, 41.709756, 1e-5);
  EXPECT_NEAR(r.M0_Gesamt, 191.265988, 1e-5);
  EXPECT_NEAR(r.M_Gesamt, 66.136720, 1e-5);
}

TEST(WindResultant, MethodFollowsChoiceAndSlenderness) {
  const Wind_Tabellen tabs = wind_test::All_Tables();
  struct Case {
    int method;
    double depth;  // d of wind along x; h = 10
    Wind_Verfahren expected;
  };
  const Case cases[] = {
      {kWind_Automatisch, 2.0, Wind_Verfahren::Integration},       // h/d = 5 exactly
      {kWind_Automatisch, 1.99, Wind_Verfahren::Kraftbeiwerte},    // just above 5
      {kWind_Druckbeiwerte, 1.6, Wind_Verfahren::Integration},     // h/d = 6.25 as chosen
      {kWind_Kraftbeiwerte, 10.0, Wind_Verfahren::Kraftbeiwerte},
      {kWind_Benutzerdefiniert, 10.0, Wind_Verfahren::Benutzerdefiniert},
      {7, 10.0, Wind_Verfahren::Keines},
  };
  for (const Case& c : cases) {
    Wind_Daten w = wind_test::Inland_Zone2();
    w.Windberechnungsmethode[0] = c.method;
    w.Wind_R[0] = 12.5;
    w.Wind_M[0] = 3.5;
    Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
    g.Hoehe_oberhalb = 7.0;
    g.Gebaeudelaenge_x = c.depth;
    const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, w, tabs, 1);
    EXPECT_EQ(r.Verfahren, c.expected) << "method " << c.method << " d " << c.depth;
    if (c.expected == Wind_Verfahren::Benutzerdefiniert) {
      EXPECT_DOUBLE_EQ(r.R_Gesamt, 12.5);
      EXPECT_DOUBLE_EQ(r.M_Gesamt, 3.5);
    }
  }
}

TEST(WindResultant, EavesHeightPerRoofFormAndDirection) {
  // 10 × 20, h = 9, pitch 45° (tan = 1 to 1e-11): p(Lx) = 10, p(Ly) = 20.
  struct Case {
    int dachform;
    double ht_x, ht_y;  // directions 1/2 and 3/4
  };
  const Case cases[] = {
      {0, 9.0, 9.0},   {1, 4.0, 4.0},  {2, -1.0, -1.0}, {3, 9.0, 4.0},   {4, -1.0, 9.0},
      {5, 4.0, 4.0},   {6, -1.0, -1.0}, {7, -11.0, -11.0}, {8, -1.0, -1.0}, {11, 9.0, 9.0},
  };
  for (const Case& c : cases) {
    const Wind_Gebaeude g = wind_test::Building_10x20(c.dachform, 45.0, kCode_Eurocode);
    EXPECT_NEAR(Calc_Wind_Traufhoehe(g, 1), c.ht_x, 1e-8) << "Dachform " << c.dachform;
    EXPECT_NEAR(Calc_Wind_Traufhoehe(g, 2), c.ht_x, 1e-8) << "Dachform " << c.dachform;
    EXPECT_NEAR(Calc_Wind_Traufhoehe(g, 3), c.ht_y, 1e-8) << "Dachform " << c.dachform;
    EXPECT_NEAR(Calc_Wind_Traufhoehe(g, 4), c.ht_y, 1e-8) << "Dachform " << c.dachform;
  }
}

TEST(WindResultant, ZeroResultantGivesZeroMomentNotNaN) {
  // No wall table and a flat roof: nothing carries wind, R = 0.
  const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  testing::internal::CaptureStdout();
  const Wind_Richtung_Ergebnis r =
      Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), Wind_Tabellen{}, 1);
  testing::internal::GetCapturedStdout();
  EXPECT_DOUBLE_EQ(r.R_Gesamt, 0.0);
  EXPECT_DOUBLE_EQ(r.M_Gesamt, 0.0);
  EXPECT_DOUBLE_EQ(r.h0, 0.0);
  EXPECT_FALSE(std::isnan(r.M_Gesamt));
  ASSERT_EQ(r.Meldungen.size(), 1u);  // the missing wall table is reported
}

TEST(WindResultant, NegativeEffectiveMomentIsStoredAsZero) {
  // Walls 0-9 m, nothing above: the resultant acts at 6.75 m, below the
  // top of the walls at 9 m.
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  g.Hoehe_Wandscheiben = 9.0;
  g.Hoehe_oberhalb = 0.0;
  const Wind_Richtung_Ergebnis r =
      Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), wind_test::All_Tables(), 1);
  EXPECT_GT(r.R_Gesamt, 0.0);
  EXPECT_NEAR(r.h0, 6.75, 1e-12);
  EXPECT_DOUBLE_EQ(r.M_Gesamt, 0.0);
}

TEST(WindResultant, InputWithoutMeaningfulWindIsRefused) {
  struct Case {
    const char* what;
    void (*change)(Wind_Gebaeude&, Wind_Daten&);
    const char* reason;
  };
  const Case cases[] = {
      {"Lx 0", [](Wind_Gebaeude& g, Wind_Daten&) { g.Gebaeudelaenge_x = 0.0; },
       "die Gebäudelänge in x-Richtung ist nicht größer als 0"},
      {"Ly negative", [](Wind_Gebaeude& g, Wind_Daten&) { g.Gebaeudelaenge_y = -5.0; },
       "die Gebäudelänge in y-Richtung ist nicht größer als 0"},
      // A plan shorter than the millimetre the building data hold: before,
      // Lx 1e-300 gave h/d = 1.2·10³⁰¹ (a typed 1e-320 "h/d = inf > 5").
      {"Lx 1e-300", [](Wind_Gebaeude& g, Wind_Daten&) { g.Gebaeudelaenge_x = 1e-300; },
       "die Gebäudelänge Lx = 1e-300 m ist kleiner als 1 mm"},
      {"Ly 0.0009", [](Wind_Gebaeude& g, Wind_Daten&) { g.Gebaeudelaenge_y = 0.0009; },
       "die Gebäudelänge Ly = 0.0009 m ist kleiner als 1 mm"},
      {"wall height 0", [](Wind_Gebaeude& g, Wind_Daten&) { g.Hoehe_Wandscheiben = 0.0; },
       "die Höhe der Wandscheiben ist nicht größer als 0"},
      {"height below negative", [](Wind_Gebaeude& g, Wind_Daten&) { g.Hoehe_unterhalb = -1.0; },
       "die Höhe unterhalb der Wandscheiben ist negativ"},
      {"height above NaN", [](Wind_Gebaeude& g, Wind_Daten&) { g.Hoehe_oberhalb = NAN; },
       "die Höhe oberhalb der Wandscheiben ist negativ"},
      {"pitch 90", [](Wind_Gebaeude& g, Wind_Daten&) { g.Dachform = 1, g.Dachneigung = 90.0; },
       "die Dachneigung liegt nicht zwischen 0 und 90 Grad"},
      {"q_ref 0",
       [](Wind_Gebaeude&, Wind_Daten& w) {
         w.qref_nach_Windzone = 0, w.q_ref = 0.0;
         Refresh_Wind_Referenzwerte(w);
       },
       "der Böengeschwindigkeitsdruck q(h) = 0.00 kN/m² ist nicht größer als 0"},
  };
  for (int method : {kWind_Automatisch, kWind_Kraftbeiwerte}) {
    for (const Case& c : cases) {
      Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
      Wind_Daten w = wind_test::Inland_Zone2();
      w.Windberechnungsmethode[0] = method;
      c.change(g, w);
      testing::internal::CaptureStdout();
      const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, w, wind_test::All_Tables(), 1);
      const std::string out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(r.Fehlertext, c.reason) << c.what;
      EXPECT_EQ(out, std::string("FEHLER: Windlasten (Wind von links) sind nicht ermittelbar: ") +
                         c.reason + "\n")
          << c.what;
      EXPECT_DOUBLE_EQ(r.R_Gesamt, 0.0) << c.what;
      EXPECT_DOUBLE_EQ(r.M_Gesamt, 0.0) << c.what;
    }
  }
}

// The entry points of a direction on a wind record of its own.
class WindEntry : public testing::Test {
 protected:
  Wind_Daten w_ = wind_test::Inland_Zone2();
  Wind_Gebaeude g_ = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  const Wind_Anhang anhang_{wind_test::All_Tables(), ""};
};

TEST_F(WindEntry, OnlyActiveDirectionsAreComputed) {
  Wind_Daten& w = w_;
  for (int k = 0; k < 4; ++k) {
    w.Windrichtung_aktiv[k] = 0;
    w.Wind_R[k] = 1.0 + k;
    w.Wind_M[k] = 10.0 + k;
  }
  EXPECT_EQ(Calc_All_Wind_Resultant(w, g_, anhang_), 0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(w.Wind_R[k], 1.0 + k);  // switched off: unchanged
    EXPECT_DOUBLE_EQ(w.Wind_M[k], 10.0 + k);
  }
  w.Windrichtung_aktiv[0] = w.Windrichtung_aktiv[2] = 1;
  Wind_Ergebnisse results;
  EXPECT_EQ(Calc_All_Wind_Resultant(w, g_, anhang_, &results), 0);
  EXPECT_NEAR(w.Wind_R[0], 120.516098, 1e-5);
  EXPECT_NEAR(w.Wind_M[0], 271.161220, 1e-5);
  EXPECT_DOUBLE_EQ(w.Wind_R[1], 2.0);
  EXPECT_NEAR(w.Wind_R[2], 51.649756, 1e-5);
  EXPECT_DOUBLE_EQ(w.Wind_R[3], 4.0);
  EXPECT_NEAR(results[2].R_Gesamt, 51.649756, 1e-5);
  EXPECT_EQ(results[1].Verfahren, Wind_Verfahren::Keines);  // not computed
}

// The reference values follow the record's zone and altitude before the
// active directions are computed, and stay as they are when no direction is
// active. The record is changed to zone 3 (index 2: q_ref = 0.47 kN/m²) at
// 1000 m (altitude factor 0.2 + 1000/1000 = 1.2) without refreshing:
// q_ref_eff = 1.2 · 0.47 = 0.564 kN/m² instead of 0.39. The profile is
// proportional to q_ref_eff, so direction 1 gives the resultant and moment of
// the zone-2 record (R = 120.516098 kN, M = 271.161220 kNm, above) times
// 0.564 / 0.39: R = 174.284819 kN, M = 392.140841 kNm.
TEST_F(WindEntry, ReferenceValuesRefreshedBeforeTheActiveDirections) {
  Wind_Daten& w = w_;
  w.Windzone = 2;
  w.Hoehe_ueber_NN = 1000.0;
  for (int& a : w.Windrichtung_aktiv) a = 0;
  EXPECT_EQ(Calc_All_Wind_Resultant(w, g_, anhang_), 0);
  EXPECT_DOUBLE_EQ(w.q_ref, 0.39);
  EXPECT_DOUBLE_EQ(w.Hoehenfaktor, 1.0);
  EXPECT_DOUBLE_EQ(w.q_ref_eff, 0.39);
  w.Windrichtung_aktiv[0] = 1;
  EXPECT_EQ(Calc_All_Wind_Resultant(w, g_, anhang_), 0);
  EXPECT_DOUBLE_EQ(w.q_ref, 0.47);
  EXPECT_NEAR(w.Hoehenfaktor, 1.2, 1e-12);
  EXPECT_NEAR(w.q_ref_eff, 0.564, 1e-12);
  EXPECT_NEAR(w.Wind_R[0], 174.284819, 1e-5);
  EXPECT_NEAR(w.Wind_M[0], 392.140841, 1e-5);
}

TEST_F(WindEntry, RefusedDirectionsAreCountedAndCleared) {
  g_.Gebaeudelaenge_y = 0.0;
  Wind_Daten& w = w_;
  w.Wind_R[0] = 99.0;  // a value of an earlier geometry must not survive
  Wind_Ergebnisse results;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Calc_All_Wind_Resultant(w, g_, anhang_, &results), 4);
  testing::internal::GetCapturedStdout();
  EXPECT_DOUBLE_EQ(w.Wind_R[0], 0.0);
  EXPECT_FALSE(results[0].Fehlertext.empty());
}

}  // namespace
}  // namespace kuvo
