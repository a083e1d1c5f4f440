// Single-mass oscillator and the automatic earthquake loads.
#include <gtest/gtest.h>

#include <cmath>

#include "loads/actions.h"
#include "loads/eq_auto.h"
#include "loads/eq_spektrum.h"
#include "loads/storey_tables.h"
#include "shell/objekt.h"
#include "shell/project.h"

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
bool VLoads(int row, double* V, double* xg, double* yg) {
  if (row != 1) return false;  // the quasi-permanent row
  *V = 1000.0, *xg = 5.5, *yg = 4.0;
  return true;
}

// The whole run on the three-storey building: rows, written-back values and
// the load cases of the earthquake action.
TEST(EQ_Refresh, WritesRowsValuesAndLoadCases) {
  kuvo::Reset_Project_Data();
  kuvo::Reset_Loadstructure();
  kuvo::Delete_All_Objects();
  kuvo::Basics_Daten& b = kuvo::Basics();
  b.Norm = 0;
  b.Hoehe_oben = 3, b.Hoehe_Wand = 3, b.Hoehe_unten = 3, b.Hoehe_4 = 0;
  b.Anzahl_Geschosse = 3, b.Lx = 10, b.Ly = 8;
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.EQ_Modus = 2, e.EQ_Bedeutung = 1, e.EQ_Kombination = 2, e.Anzahl_EQ = 4;
  kuvo::Get_Splitting_Kennwerte() = kuvo::Splitting_Kennwerte{};
  kuvo::Get_Splitting_Kennwerte().xM = 5.0;
  kuvo::Get_Splitting_Kennwerte().yM = 4.0;
  kuvo::Get_Storey_Load_Hooks().unit_deformations = &Verformungen;
  kuvo::Get_Storey_Load_Hooks().vload_sum_design = &VLoads;
  kuvo::Objekt* w = kuvo::New_Objekt();
  w->Nummer = 1;
  w->Einheitskraefte[0] = {1, 0, 0, 0, 0, 0};  // H = Hx
  w->Einheitskraefte[1] = {0, 1, 0, 0, 0, 0};  // qa = Hy
  kuvo::Einwirkung* a = kuvo::New_Einwirkung();
  for (int i = 0; i < 8; ++i) kuvo::New_Lastfall(kuvo::LFA_ERDBEBEN, a);
  kuvo::Get_Loadstructure().earthquake_action = a;

  ASSERT_EQ(kuvo::Refresh_Automatic_EQLoads(), 1);
  EXPECT_NEAR(e.Gesamthoehe, 9.0, 1e-12);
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

  // q = 0 is refused; the rows stay as they were.
  e.q_x = 0.0;
  e.EQ_Tabelle[0].Wert[2] = 77.0;
  EXPECT_EQ(kuvo::Refresh_Automatic_EQLoads(), 0);
  EXPECT_EQ(kuvo::Get_EQ_Letzter_Fehler(), kuvo::EQF_VERHALTEN);
  EXPECT_EQ(e.EQ_Tabelle[0].Wert[2], 77.0);
  // Manual mode: nothing.
  e.q_x = 1.0;
  e.EQ_Modus = 1;
  EXPECT_EQ(kuvo::Refresh_Automatic_EQLoads(), 0);
  EXPECT_EQ(e.EQ_Tabelle[0].Wert[2], 77.0);

  kuvo::Get_Storey_Load_Hooks() = kuvo::Storey_Load_Hooks{};
  kuvo::Reset_Loadstructure();
  kuvo::Delete_All_Objects();
}

}  // namespace
