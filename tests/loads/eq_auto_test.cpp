// Single-mass oscillator and the automatic earthquake loads.
#include <gtest/gtest.h>

#include <cmath>

#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "loads/eq_auto.h"
#include "loads/eq_spektrum.h"
#include "loads/storey_tables.h"
#include "model/objekt.h"
#include "model/project.h"

namespace {

// Three storeys of 3 m: h_o = 3, h_G = 3, h_u = 3, h_4 = 0 → h = 9 m,
// a = 9 − 3 − 3 = 3 m, h_i = 0.6·9 = 5.4 m, h_i³ = 157.464 m³.
// Mass: V_qs = 1000 kN → M' = 100 t, M = 100·9/(3 + 3) = 150 t.
// x: δ = 1e-5 m/kN → EI = 3/1e-5 = 300000 kNm² = 300 MNm²,
//    K = 3·300000/157.464 = 5715.592 kN/m, ω = √(K/M) = 500/81 = 6.17284 1/s,
//    T_1 = 2π·81/500 = 1.017876 s > T_C: S_d = 1.0·0.2/T_1 = 0.196488 m/s²,
//    λ = 1.0 (T_1 ≥ 2·T_C = 0.4), F_b = 0.196488·150 = 29.4731 kN,
//    F = F_b·(81 − 9)/81 = 26.1983 kN.
// y: δ = 1e-7 → EI = 3e7 kNm², ω = 5000/81, T_1 = 0.1017876 s (plateau 1.0),
//    λ = 0.85 (n = 3 > 2 and T_1 < 0.4), F_b = 1.0·150·0.85 = 127.5 kN,
//    F = 127.5·72/81 = 113.3333 kN.
// Resultant height z = 2/3·(729 − 27)/(81 − 9) − 0 = 6.5 m.
// Eccentricities: L_x = 10, L_y = 8; x_m − x_s = 0.5: e1 = 0.5,
//    e2 = 0.1·18·√(10·0.5/10) = 1.272792, e_max = 2.272792, e_min = −0.25;
//    y_m = y_s: e0 = 0, e1 = 0.4, e2 = 0, e_max = −0.4, e_min = 0.4.
kuvo::EQ_Schwinger_Eingabe Drei_Geschosse() {
  kuvo::EQ_Schwinger_Eingabe in;
  in.h_o = 3, in.h_G = 3, in.h_u = 3, in.h_4 = 0;
  in.n = 3;
  in.L_x = 10, in.L_y = 8;
  in.delta_x = 1e-5, in.delta_y = 1e-7;
  in.x_s = 5.0, in.y_s = 4.0;
  in.V_qs = 1000, in.x_m = 5.5, in.y_m = 4.0;
  in.q_x = in.q_y = 1.0;
  in.design_code = 0;
  return in;
}

class EQ_Auto : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::Reset_Project_Data();
    kuvo::Get_EQ_Spektrum() = kuvo::Calc_EQ_Spektrum_DIN(0, 0, 0, 1);
  }
};

TEST_F(EQ_Auto, ThreeStoreysByHand) {
  const kuvo::EQ_Schwinger_Werte w = kuvo::Calc_EQ_Schwinger(Drei_Geschosse(), false);
  ASSERT_EQ(w.fehler, kuvo::EQF_OK);
  EXPECT_DOUBLE_EQ(w.h, 9.0);
  EXPECT_DOUBLE_EQ(w.a, 3.0);
  EXPECT_NEAR(w.h_i, 5.4, 1e-12);
  EXPECT_NEAR(w.M_strich, 100.0, 1e-12);
  EXPECT_NEAR(w.M, 150.0, 1e-12);
  EXPECT_NEAR(w.EI[0], 300.0, 1e-9);
  EXPECT_NEAR(w.EI[1], 30000.0, 1e-6);
  EXPECT_NEAR(w.K[0], 5715.592, 1e-3);
  EXPECT_NEAR(w.omega[0], 500.0 / 81.0, 1e-9);
  EXPECT_NEAR(w.omega[1], 5000.0 / 81.0, 1e-8);
  EXPECT_NEAR(w.T1[0], 1.017876, 1e-6);
  EXPECT_NEAR(w.T1[1], 0.1017876, 1e-7);
  EXPECT_NEAR(w.Sd[0], 0.196488, 1e-6);
  EXPECT_NEAR(w.Sd[1], 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(w.lambda[0], 1.0);
  EXPECT_DOUBLE_EQ(w.lambda[1], 0.85);
  EXPECT_NEAR(w.Fb[0], 29.4731, 1e-4);
  EXPECT_NEAR(w.Fb[1], 127.5, 1e-9);
  EXPECT_NEAR(w.F[0], 26.1983, 1e-4);
  EXPECT_NEAR(w.F[1], 113.3333, 1e-4);
  EXPECT_NEAR(w.z, 6.5, 1e-12);
  EXPECT_NEAR(w.e2[0], 1.272792, 1e-6);
  EXPECT_NEAR(w.p1[0], 7.272792, 1e-6);
  EXPECT_NEAR(w.p2[0], 4.75, 1e-12);
  EXPECT_NEAR(w.p1[1], 3.6, 1e-12);
  EXPECT_NEAR(w.p2[1], 4.4, 1e-12);
  EXPECT_TRUE(w.warnung_4TC);  // T_1,x = 1.018 s > 4·T_C = 0.8 s
}

// Eurocode branch with given values, a storey above the foundation level
// (h_4 = 1 m) and a negative actual eccentricity in x.
// h = 6 + 3 + 0 + 1 = 10 m, a = 10 − 3 − 6 = 1 m, n = 4.
// Given: M = 200 t, EI_x = 500 MNm², EI_y = 4000 MNm², h_i = 6 m (h_i³ = 216).
// Spectrum: S_aP,R = 1.5, R-B, II → S = 1.2, T_B 0.1, T_C 0.25, γ_I 1.0;
//   a = 0.4·1.5·1.0·1.2 = 0.72, q = 1.5: plateau 0.72·2.5/1.5 = 1.2.
// x: K = 3·5e5/216 = 6944.444 kN/m, ω = √(6944.444/200) = 5.892557,
//    T_1 = 2π/ω = 1.066292 s, S_d = 1.2·0.25/1.066292 = 0.281349,
//    λ = 1.0 (T_1 ≥ 0.5), F_b = 56.26977 kN, F = F_b·(100 − 1)/100 = 55.70707.
// y: K = 3·4e6/216 = 55555.56, ω = 16.666667, T_1 = 0.376991 s,
//    S_d = 0.3/0.376991 = 0.795775, λ = 0.85 (n = 4, T_1 < 0.5),
//    F_b = 0.795775·200·0.85 = 135.28170, F = 133.92888.
// z = 2/3·(1000 − 1)/(100 − 1) − 1 = 5.727273 m.
// x: L_x = 12, L_y = 6, e0 = 5 − 6 = −1: e1 = 0.6,
//    e2 = 0.1·18·√(10/12) = 1.643168, e_max = −1 − 0.6 − 1.643168 = −3.243168,
//    e_min = −0.5 + 0.6 = 0.1 → x1 = 2.756832, x2 = 6.1.
// y: e0 = 3.9 − 3 = 0.9, e1 = 0.3, √(10·0.9/6) > 1 → e2 = 1.8,
//    e_max = 3.0, e_min = 0.45 − 0.3 = 0.15 → y1 = 6.0, y2 = 3.15.
TEST_F(EQ_Auto, EurocodeGivenValuesByHand) {
  kuvo::Get_EQ_Spektrum() = kuvo::Calc_EQ_Spektrum_EC8(0, 1, 1, 1.5, kuvo::EQ_Spektrum{});
  kuvo::EQ_Schwinger_Eingabe in;
  in.h_o = 6, in.h_G = 3, in.h_u = 0, in.h_4 = 1;
  in.n = 4;
  in.L_x = 12, in.L_y = 6;
  in.delta_x = in.delta_y = 1.0;  // not used: all values given
  in.x_s = 6.0, in.y_s = 3.0;
  in.V_qs = 500, in.x_m = 5.0, in.y_m = 3.9;
  in.automatisch = {0, 0, 0, 0};
  in.M = 200, in.EI_x = 500, in.EI_y = 4000, in.h_i = 6;
  in.q_x = in.q_y = 1.5;
  in.design_code = 1;
  in.SaPR = 1.5;
  const kuvo::EQ_Schwinger_Werte w = kuvo::Calc_EQ_Schwinger(in, false);
  ASSERT_EQ(w.fehler, kuvo::EQF_OK);
  EXPECT_DOUBLE_EQ(w.h, 10.0);
  EXPECT_DOUBLE_EQ(w.a, 1.0);
  EXPECT_DOUBLE_EQ(w.M, 200.0);
  EXPECT_DOUBLE_EQ(w.M_strich, 50.0);
  EXPECT_NEAR(w.K[0], 6944.444444, 1e-5);
  EXPECT_NEAR(w.K[1], 55555.555556, 1e-5);
  EXPECT_NEAR(w.T1[0], 1.066292, 1e-6);
  EXPECT_NEAR(w.T1[1], 0.376991, 1e-6);
  EXPECT_NEAR(w.Sd[0], 0.281349, 1e-6);
  EXPECT_NEAR(w.Sd[1], 0.795775, 1e-6);
  EXPECT_DOUBLE_EQ(w.lambda[0], 1.0);
  EXPECT_DOUBLE_EQ(w.lambda[1], 0.85);
  EXPECT_NEAR(w.Fb[0], 56.26977, 1e-5);
  EXPECT_NEAR(w.Fb[1], 135.28170, 1e-5);
  EXPECT_NEAR(w.F[0], 55.70707, 1e-5);
  EXPECT_NEAR(w.F[1], 133.92888, 1e-5);
  EXPECT_NEAR(w.z, 5.727273, 1e-6);
  EXPECT_NEAR(w.e0[0], -1.0, 1e-12);
  EXPECT_NEAR(w.e2[0], 1.643168, 1e-6);
  EXPECT_NEAR(w.emax[0], -3.243168, 1e-6);
  EXPECT_NEAR(w.emin[0], 0.1, 1e-12);
  EXPECT_NEAR(w.p1[0], 2.756832, 1e-6);
  EXPECT_NEAR(w.p2[0], 6.1, 1e-12);
  EXPECT_NEAR(w.e2[1], 1.8, 1e-12);
  EXPECT_NEAR(w.p1[1], 6.0, 1e-12);
  EXPECT_NEAR(w.p2[1], 3.15, 1e-12);
  // T_1,x = 1.066 s > 4·T_C = 1.0 s.
  EXPECT_TRUE(w.warnung_4TC);
}

TEST(EQ_Formeln, Lambda) {
  struct Fall {
    double n, T1, TC, lambda;
  } faelle[] = {{2, 0.1, 0.2, 1.0}, {3, 0.399, 0.2, 0.85}, {3, 0.4, 0.2, 1.0}, {5, 1.0, 0.2, 1.0}};
  for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(kuvo::Calc_EQ_lambda(f.n, f.T1, f.TC), f.lambda);
}

TEST(EQ_Formeln, StoreyShareAndHeight) {
  // a = 0: the whole base shear at 2/3·h.
  EXPECT_DOUBLE_EQ(kuvo::Calc_EQ_Geschosskraft(30.0, 9.0, 0.0), 30.0);
  EXPECT_NEAR(kuvo::Calc_EQ_Resultantenhoehe(9.0, 0.0, 0.0), 6.0, 1e-12);
  // h = 10, a = 5: share (100 − 25)/100, height 2/3·875/75 − 3 = 4.7778.
  EXPECT_DOUBLE_EQ(kuvo::Calc_EQ_Geschosskraft(40.0, 10.0, 5.0), 30.0);
  EXPECT_NEAR(kuvo::Calc_EQ_Resultantenhoehe(10.0, 5.0, 3.0), 2.0 / 3.0 * 875.0 / 75.0 - 3.0, 1e-12);
}

TEST(EQ_Formeln, Eccentricities) {
  double e0, e1, e2, emin, emax;
  // e0 = 0: e2 = 0, e_max = −e1, e_min = +e1.
  kuvo::Calc_EQ_Ausmitten(5.0, 5.0, 10.0, 8.0, &e0, &e1, &e2, &emin, &emax);
  EXPECT_DOUBLE_EQ(e2, 0.0);
  EXPECT_DOUBLE_EQ(emax, -0.5);
  EXPECT_DOUBLE_EQ(emin, 0.5);
  // |e0| ≥ L/10 caps e2 at 0.1·(L + L').
  kuvo::Calc_EQ_Ausmitten(3.0, 5.0, 10.0, 8.0, &e0, &e1, &e2, &emin, &emax);
  EXPECT_DOUBLE_EQ(e0, -2.0);
  EXPECT_NEAR(e2, 1.8, 1e-12);
  EXPECT_NEAR(emax, -2.0 - 0.5 - 1.8, 1e-12);
  EXPECT_NEAR(emin, -1.0 + 0.5, 1e-12);
}

TEST_F(EQ_Auto, Refusals) {
  struct Fall {
    const char* name;
    void (*change)(kuvo::EQ_Schwinger_Eingabe&);
    int page_fehler, load_fehler;
  } faelle[] = {
      {"no vertical load", [](kuvo::EQ_Schwinger_Eingabe& in) { in.V_qs = 0; }, kuvo::EQF_MASSE, kuvo::EQF_MASSE},
      {"given EI 0",
       [](kuvo::EQ_Schwinger_Eingabe& in) { in.automatisch[1] = 0, in.EI_x = 0; }, kuvo::EQF_EI, kuvo::EQF_EI},
      {"given h_i 0", [](kuvo::EQ_Schwinger_Eingabe& in) { in.automatisch[3] = 0, in.h_i = 0; },
       kuvo::EQF_HOEHE_MASSE, kuvo::EQF_HOEHE_MASSE},
      {"unit deformation 0",
       [](kuvo::EQ_Schwinger_Eingabe& in) { in.delta_x = 0; }, kuvo::EQF_OK, kuvo::EQF_EI},
      {"q 0", [](kuvo::EQ_Schwinger_Eingabe& in) { in.q_y = 0; }, kuvo::EQF_VERHALTEN, kuvo::EQF_VERHALTEN},
      {"walls of height 0", [](kuvo::EQ_Schwinger_Eingabe& in) { in.h_G = 0; }, kuvo::EQF_GEOMETRIE,
       kuvo::EQF_GEOMETRIE},
      {"plan extent 0", [](kuvo::EQ_Schwinger_Eingabe& in) { in.L_x = 0; }, kuvo::EQF_GEOMETRIE,
       kuvo::EQF_GEOMETRIE},
  };
  for (const Fall& f : faelle) {
    kuvo::EQ_Schwinger_Eingabe in = Drei_Geschosse();
    f.change(in);
    EXPECT_EQ(kuvo::Calc_EQ_Schwinger(in, true).fehler, f.page_fehler) << f.name;
    EXPECT_EQ(kuvo::Calc_EQ_Schwinger(in, false).fehler, f.load_fehler) << f.name;
  }
  // The page takes 1000 m/kN for a unit deformation of 0: EI = 3/1000 kNm².
  kuvo::EQ_Schwinger_Eingabe in = Drei_Geschosse();
  in.delta_x = 0;
  EXPECT_NEAR(kuvo::Calc_EQ_Schwinger(in, true).EI[0], 3e-6, 1e-15);
}

TEST_F(EQ_Auto, TableRows) {
  const kuvo::EQ_Schwinger_Werte w = kuvo::Calc_EQ_Schwinger(Drei_Geschosse(), false);
  ASSERT_EQ(w.fehler, kuvo::EQF_OK);
  kuvo::Set_EQ_Table_Rows(w, false);
  const auto& t = kuvo::Extraloads().EQ_Tabelle;
  // (x, y, Px, Py, h): (0, y1, Fx, 0), (0, y2, Fx, 0), (x1, 0, 0, Fy), (x2, 0, 0, Fy).
  EXPECT_EQ(t[0].Wert[0], 0.0);
  EXPECT_NEAR(t[0].Wert[1], 3.6, 1e-12);
  EXPECT_NEAR(t[0].Wert[2], 26.1983, 1e-4);
  EXPECT_EQ(t[0].Wert[3], 0.0);
  EXPECT_NEAR(t[0].Wert[4], 6.5, 1e-12);
  EXPECT_NEAR(t[1].Wert[1], 4.4, 1e-12);
  EXPECT_NEAR(t[2].Wert[0], 7.272792, 1e-6);
  EXPECT_NEAR(t[2].Wert[3], 113.3333, 1e-4);
  EXPECT_NEAR(t[3].Wert[0], 4.75, 1e-12);
  kuvo::Set_EQ_Table_Rows(w, true);
  struct Zeile {
    double x, y, Px, Py;
  } z[16] = {{7.272792, 3.6, 26.1983, 34.0}, {7.272792, 3.6, 26.1983, -34.0},
             {7.272792, 4.4, 26.1983, 34.0}, {7.272792, 4.4, 26.1983, -34.0},
             {4.75, 3.6, 26.1983, 34.0},     {4.75, 3.6, 26.1983, -34.0},
             {4.75, 4.4, 26.1983, 34.0},     {4.75, 4.4, 26.1983, -34.0},
             {7.272792, 3.6, 7.85950, 113.3333}, {7.272792, 3.6, -7.85950, 113.3333},
             {7.272792, 4.4, 7.85950, 113.3333}, {7.272792, 4.4, -7.85950, 113.3333},
             {4.75, 3.6, 7.85950, 113.3333},     {4.75, 3.6, -7.85950, 113.3333},
             {4.75, 4.4, 7.85950, 113.3333},     {4.75, 4.4, -7.85950, 113.3333}};
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(t[i].Wert[0], z[i].x, 1e-5) << i;
    EXPECT_NEAR(t[i].Wert[1], z[i].y, 1e-5) << i;
    EXPECT_NEAR(t[i].Wert[2], z[i].Px, 1e-4) << i;
    EXPECT_NEAR(t[i].Wert[3], z[i].Py, 1e-4) << i;
    EXPECT_NEAR(t[i].Wert[4], 6.5, 1e-12) << i;
  }
  // A row index outside 0..19 is ignored.
  kuvo::Set_EQ_Table_Row(20, 1, 2, 3, 4, 5);
  kuvo::Set_EQ_Table_Row(-1, 1, 2, 3, 4, 5);
  kuvo::Set_Erdbeben_Last(19, 1, 4, 2, 3, 5);
  EXPECT_EQ(t[19].Wert, (std::array<double, 5>{1, 2, 3, 4, 5}));
}

}  // namespace

namespace {

bool Verformungen(double* dx, double* dy) {
  *dx = 1e-5, *dy = 1e-7;
  return true;
}
// The design sums carry γ_sup (here 1.35); the earthquake mass must not.
bool VLoads_Design(int row, double* V, double* xg, double* yg) {
  *V = 1350.0 + row, *xg = 1.0, *yg = 1.0;
  return true;
}

// Characteristic sums: row 5 (G_k + ψE·Q_k) = 1000 kN at (5.5, 4.0); the
// quasi-permanent row 1 differs (ψ2 ≠ ψE) and must not be taken either.
void Set_Char_Sums() {
  kuvo::VLoad_Tabelle& c = kuvo::VLoad_Sum_Char();
  c = kuvo::VLoad_Tabelle{};
  c[1] = {1100.0, 2.0, 2.0};
  c[5] = {1000.0, 5.5, 4.0};
}

// The whole run on the three-storey building: rows, written-back values and
// the load cases of the earthquake action.
TEST(EQ_Refresh, WritesRowsValuesAndLoadCases) {
  kuvo::Reset_Project_Data();
  kuvo::Reset_Loadstructure();
  kuvo::Delete_All_Objects();
  kuvo::Basics_Daten& b = kuvo::Basics();
  b.Norm = 0;
  b.Hoehe_oben = 3, b.Hoehe_Wand = 3, b.Hoehe_unten = 3, b.Hoehe_Fundament = 0;
  b.Anzahl_Geschosse = 3, b.Lx = 10, b.Ly = 8;
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.EQ_Modus = 2, e.EQ_Bedeutung = 1, e.EQ_Kombination = 2, e.Anzahl_EQ = 4;
  kuvo::Splitting_Kennwerte k;
  k.xM = 5.0;
  k.yM = 4.0;
  kuvo::Get_Storey_Load_Hooks().unit_deformations = &Verformungen;
  kuvo::Get_Storey_Load_Hooks().vload_sum_design = &VLoads_Design;
  Set_Char_Sums();
  kuvo::Objekt* w = kuvo::New_Objekt();
  w->Nummer = 1;
  w->Einheitskraefte[0] = {1, 0, 0, 0, 0, 0};  // H = Hx
  w->Einheitskraefte[1] = {0, 1, 0, 0, 0, 0};  // qa = Hy
  kuvo::Einwirkung* a = kuvo::New_Einwirkung();
  for (int i = 0; i < 8; ++i) kuvo::New_Lastfall(kuvo::LFA_ERDBEBEN, a);
  kuvo::Get_Loadstructure().earthquake_action = a;

  ASSERT_EQ(kuvo::Refresh_Automatic_EQLoads(k), 1);
  EXPECT_NEAR(e.Gesamthoehe, 9.0, 1e-12);
  // M = 1000 kN / 10 · 9 / (3 + 3) = 150 t from the characteristic
  // earthquake combination (the design row would give 1351/10·1.5 = 202.65 t).
  EXPECT_NEAR(e.M, 150.0, 1e-9);
  EXPECT_NEAR(e.EI_x, 300.0, 1e-9);
  EXPECT_NEAR(e.h_i, 5.4, 1e-12);
  EXPECT_NEAR(e.EQ_Tabelle[0].Wert[2], 26.1983, 1e-4);
  // Load cases 1, 2: ±F_x; 5, 6: ±F_y in qa.
  kuvo::Lastfall* l = a->first_lastfall;
  EXPECT_NEAR(l->wandlasten[0].H, 26.1983, 1e-4);
  EXPECT_NEAR(l->next->wandlasten[0].H, -26.1983, 1e-4);
  l = l->next->next->next->next;
  EXPECT_NEAR(l->wandlasten[0].qa, 113.3333, 1e-4);
  EXPECT_NEAR(l->next->wandlasten[0].qa, -113.3333, 1e-4);

  // q = 0 is refused: the rows of the good run above are no result of
  // this one. They are emptied, and so are the earthquake load cases filled
  // from them (no load of an older state is shown or calculated with).
  e.q_x = 0.0;
  EXPECT_EQ(kuvo::Refresh_Automatic_EQLoads(k), -1);
  EXPECT_EQ(kuvo::Get_EQ_Letzter_Fehler(), kuvo::EQF_VERHALTEN);
  for (int row = 0; row < 4; ++row)
    for (double v : e.EQ_Tabelle[static_cast<std::size_t>(row)].Wert) EXPECT_EQ(v, 0.0) << "row " << row;
  for (kuvo::Lastfall* c = a->first_lastfall; c != nullptr; c = c->next)
    for (const kuvo::Lastfall_Wandlast& wl : c->wandlasten) {
      EXPECT_EQ(wl.H, 0.0);
      EXPECT_EQ(wl.qa, 0.0);
      EXPECT_EQ(wl.qe, 0.0);
    }
  // Manual mode: nothing, the rows typed stay.
  e.q_x = 1.0;
  e.EQ_Modus = 1;
  e.EQ_Tabelle[0].Wert[2] = 77.0;
  EXPECT_EQ(kuvo::Refresh_Automatic_EQLoads(k), 0);
  EXPECT_EQ(e.EQ_Tabelle[0].Wert[2], 77.0);

  kuvo::Get_Storey_Load_Hooks() = kuvo::Storey_Load_Hooks{};
  kuvo::VLoad_Sum_Char() = kuvo::VLoad_Tabelle{};
  kuvo::Reset_Loadstructure();
  kuvo::Delete_All_Objects();
}

}  // namespace

// Without a hook the oscillator takes the tilts of the rigid top plate from
// the splitting: in x the tilt about y (F[4][4]), in y the tilt about x
// (F[3][3]). h_G = 3 m, θ_Sy = 2e-7 rad/kNm, θ_Sx = 5e-7 rad/kNm:
//   EI_x = 3 / 2e-7 = 1.5e7 kNm² = 15000 MNm², EI_y = 3 / 5e-7 = 6000 MNm²;
// the translations F[0][0], F[1][1] (m/kN) must not be taken.
TEST(EQ_Schwinger, BendingStiffnessFromTheTiltsOfTheTopPlate) {
  kuvo::Reset_Project_Data();
  kuvo::Basics().Hoehe_Wand = 3.0;
  kuvo::Get_Storey_Load_Hooks().unit_deformations = nullptr;
  kuvo::Splitting_Kennwerte k;
  k.F[0][0] = 1e-5;
  k.F[1][1] = 3e-5;
  k.F[4][4] = 2e-7;
  k.F[3][3] = 5e-7;
  const kuvo::EQ_Schwinger_Eingabe in = kuvo::Get_EQ_Schwinger_Eingabe(k);
  EXPECT_DOUBLE_EQ(in.delta_x, 2e-7);
  EXPECT_DOUBLE_EQ(in.delta_y, 5e-7);
  EXPECT_NEAR(kuvo::Calc_EQ_EI_aus_Verformung(in.h_G, in.delta_x) / 1000.0, 15000.0, 1e-6);
  EXPECT_NEAR(kuvo::Calc_EQ_EI_aus_Verformung(in.h_G, in.delta_y) / 1000.0, 6000.0, 1e-6);
}

namespace {

// M, EI or h_i given as 0 with "automatisch" off: the calculation does not
// run with them (no period without mass or stiffness) and names the page
// and the field; a value typed there is taken as given.
TEST_F(EQ_Auto, GivenZeroIsNamed) {
  struct Fall {
    int index;
    int fehler;
    const char* feld;
  } faelle[] = {{0, kuvo::EQF_MASSE, "Masse M = 0"},
                {1, kuvo::EQF_EI, "Steifigkeit EIx = 0"},
                {2, kuvo::EQF_EI, "Steifigkeit EIy = 0"},
                {3, kuvo::EQF_HOEHE_MASSE, "Höhe hi = 0"}};
  for (const Fall& f : faelle) {
    kuvo::EQ_Schwinger_Eingabe in = Drei_Geschosse();
    in.automatisch[static_cast<std::size_t>(f.index)] = 0;  // M, EI_x, EI_y, h_i stay 0
    const kuvo::EQ_Schwinger_Werte w = kuvo::Calc_EQ_Schwinger(in, false);
    EXPECT_EQ(w.fehler, f.fehler) << f.feld;
    const std::vector<std::string> text = kuvo::EQ_Nicht_Gegeben_Text(w);
    ASSERT_FALSE(text.empty()) << f.feld;
    EXPECT_EQ(text[0], std::string("Gebäudemodell, Seite \"Erdbebenlasten\", ") + f.feld +
                           " bei ausgeschaltetem \"automatisch\": kein Wert angegeben.");
  }
  // M = 150 t typed (the automatic value of the hand calculation above):
  // the same loads, nothing to name.
  kuvo::EQ_Schwinger_Eingabe in = Drei_Geschosse();
  in.automatisch[0] = 0;
  in.M = 150.0;
  const kuvo::EQ_Schwinger_Werte w = kuvo::Calc_EQ_Schwinger(in, false);
  ASSERT_EQ(w.fehler, kuvo::EQF_OK);
  EXPECT_NEAR(w.F[0], 26.1983, 1e-4);
  EXPECT_TRUE(kuvo::EQ_Nicht_Gegeben_Text(w).empty());
}

}  // namespace
