// Design response spectrum after DIN 4149:2005-04 and after DIN EN 1998-1
// with DIN EN 1998-1/NA:2021-07.
#include "loads/eq_spektrum.h"

#include "loads/eq_auto.h"
#include "loads/eq_site.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "common/usermsg.h"

namespace kuvo {

namespace {
// The design spectrum set last from the site's values; the sheet, the
// oscillator and the document read it (process state).
EQ_Spektrum g_spektrum;

// Labels count from 0, and an index outside 0..n-1 gives "?" instead of reading past the table.
const char* Label(const char* const* labels, int n, int index) {
  return (index >= 0 && index < n) ? labels[index] : "?";
}
}  // namespace

EQ_Spektrum& Get_EQ_Spektrum() { return g_spektrum; }

const char* EQ_Zone_Text(int zone) {
  static const char* const t[] = {"1", "2", "3"};
  return Label(t, 3, zone);
}
const char* EQ_Untergrund_Text(int untergrund) {
  static const char* const t[] = {"R", "T", "S"};
  return Label(t, 3, untergrund);
}
const char* EQ_Baugrund_Text(int baugrund) {
  static const char* const t[] = {"A", "B", "C"};
  return Label(t, 3, baugrund);
}
const char* EQ_Bedeutung_Text(int bedeutung) {
  static const char* const t[] = {"I", "II", "III", "IV"};
  return Label(t, 4, bedeutung);
}

// DIN 4149:2005-04, Table 3 (the same factors in DIN EN 1998-1/NA).
double Calc_EQ_gammaI(int bedeutung) {
  // The index counts from 0, so 1 is category II. Category I (index 0) shares the default with
  // every index out of range.
  switch (bedeutung) {
    case 1: return 1.0;
    case 2: return 1.2;
    case 3: return 1.4;
    default: return 0.8;
  }
}

// DIN 4149:2005-04, Table 2.
double Calc_EQ_agR(int zone) {
  switch (zone) {
    case 1: return 0.6;
    case 2: return 0.8;
    default: return 0.4;
  }
}

// DIN 4149:2005-04, Table 4: S, T_B, T_C by subsoil class (R, T, S) and
// ground class (A, B, C).
EQ_Spektrum Calc_EQ_Spektrum_DIN(int zone, int untergrund, int baugrund, int bedeutung) {
  EQ_Spektrum sp;
  sp.T_D = 2.0;
  switch (untergrund) {
    case 1:  // T
      sp.T_B = 0.10;
      // Only ground class C is told apart here; A and B get the same values.
      if (baugrund == 2) {
        sp.S = 1.25, sp.T_C = 0.40;
      } else {
        sp.S = 1.00, sp.T_C = 0.30;
      }
      break;
    case 2:  // S
      // With subsoil S the ground class has no influence.
      sp.S = 0.75, sp.T_B = 0.10, sp.T_C = 0.50;
      break;
    default:  // R
      sp.T_B = 0.05;
      switch (baugrund) {
        case 1: sp.S = 1.25, sp.T_C = 0.25; break;
        case 2: sp.S = 1.50, sp.T_C = 0.30; break;
        default: sp.S = 1.00, sp.T_C = 0.20; break;
      }
      break;
  }
  sp.a_gR = Calc_EQ_agR(zone);
  sp.gamma_I = Calc_EQ_gammaI(bedeutung);
  sp.beta0 = 2.5;
  return sp;
}

EQ_Spektrum Calc_EQ_Spektrum_EC8(int untergrund, int baugrund, int bedeutung, double SaPR,
                                 const EQ_Spektrum& previous) {
  const EC8_Parameter p = Calc_EC8_Parameter(untergrund, baugrund, bedeutung, SaPR);
  // Starting from the previous record carries a_gR over; every other field is overwritten below.
  EQ_Spektrum sp = previous;
  sp.beta0 = p.Plateaufaktor;
  sp.T_B = p.TB;
  sp.T_C = p.TC;
  sp.T_D = p.TD;
  sp.S = p.S;
  sp.gamma_I = p.gammaI;
  return sp;
}

void Set_EQ_Spektrum_Parameter_EC8() {
  const Extraloads_Daten& e = Extraloads();
  g_spektrum = Calc_EQ_Spektrum_EC8(e.EQ_Untergrund, e.EQ_Baugrund, e.EQ_Bedeutung,
                                    Get_SaPR_Daten().SaPR, g_spektrum);
}

void Set_EQ_Spektrum_Parameter() {
  if (Get_Design_Code() == 1) {
    Set_EQ_Spektrum_Parameter_EC8();
    return;
  }
  const Extraloads_Daten& e = Extraloads();
  g_spektrum = Calc_EQ_Spektrum_DIN(e.EQ_Zone, e.EQ_Untergrund, e.EQ_Baugrund, e.EQ_Bedeutung);
}

double Calc_EQ_a(const EQ_Spektrum& sp, int design_code, double SaPR) {
  // With S_aP,R = 2.0, γ_I = 1.2 and S = 1.5 this gives 0.4 · 2.0 · 1.2 · 1.5 = 1.44 m/s². a_gR
  // plays no part in this branch.
  if (design_code == 1) return 0.4 * SaPR * sp.gamma_I * sp.S;
  return sp.a_gR * sp.gamma_I * sp.S;
}

// DIN 4149:2005-04, Eq. (13) to (16); DIN EN 1998-1, Eq. (3.13) to (3.16)
// with the start value 2/3 of the national annex.
double Calc_EQ_Sd(const EQ_Spektrum& sp, int design_code, double SaPR, double q, bool plateau,
                  double T) {
  // The negated comparisons also turn away NaN, and both divisors used below, q and T_B, are
  // positive from here on.
  if (!(q > 0.0) || !(sp.T_B > 0.0)) return 0.0;  // no ordinate without a behaviour factor
  const double a = Calc_EQ_a(sp, design_code, SaPR);
  const double c0 = design_code == 1 ? 2.0 / 3.0 : 1.0;
  const double P = a * sp.beta0 / q;
  if (T <= sp.T_B) {
    // Straight line from a · c0 at T = 0 to the plateau P at T_B. With a = 0.6, β0 = 2.5, q = 1.5
    // and c0 = 1, P is 1.0 and the ordinate runs from 0.6 over 0.8 at T_B / 2 to 1.0.
    double Sd = a * (c0 + (sp.beta0 / q - c0) * T / sp.T_B);
    // The option only raises values. When β0 / q is below c0 (q = 3 gives 0.83 against 1), the
    // line falls towards P and stays as it is.
    if (plateau && P > Sd) Sd = P;
    return Sd;
  }
  if (T <= sp.T_C) return P;
  // The branches meet without a jump: at T_D this one and the next both give P · T_C / T_D, so 0.2
  // · P for T_C = 0.4 and T_D = 2.
  if (T <= sp.T_D) return P * sp.T_C / T;
  return P * sp.T_C * sp.T_D / (T * T);
}

double Get_EQ_Sd(int direction, double T) {
  const Extraloads_Daten& e = Extraloads();
  // Direction is 1 for x here, whereas the index passed to Draw_Spektrum_Graph is 0 for x; the two
  // must not be mixed.
  const double q = direction == 1 ? e.q_x : e.q_y;
  return Calc_EQ_Sd(g_spektrum, Get_Design_Code(), Get_SaPR_Daten().SaPR, q, e.EQ_Plateau == 1, T);
}

// DIN 4149:2005-04, 5.4.4: d_g = 0.05·a_gR·γ_I·S·T_C·T_D in m, written in cm.
double Calc_EQ_dg(const EQ_Spektrum& sp) {
  // The factor 5 is 0.05 times 100 cm per m. For a_gR = 0.8, γ_I = 1, S = 1.25, T_C = 0.25 and T_D
  // = 2 the result is 2.5 cm.
  return 5.0 * sp.a_gR * sp.gamma_I * sp.S * sp.T_C * sp.T_D;
}

void Calc_EQ_Kurve(int direction, EQ_Kurvenpunkt (&points)[34]) {
  // The curve comes from the process-wide record, so Set_EQ_Spektrum_Parameter has to run first
  // for it to match the project input.
  const EQ_Spektrum& sp = g_spektrum;
  const double Tmax = sp.T_D + 1.0;
  int n = 0;
  // There is no bounds check: the calls below must add up to the array size, 4 + 20 + 10 = 34.
  auto add = [&](double T) {
    points[n].T = T;
    points[n].Sd = Get_EQ_Sd(direction, T);
    ++n;
  };
  add(0.0);
  add(0.02);
  add(sp.T_B);
  add(sp.T_C);
  for (int i = 1; i <= 20; ++i) add(sp.T_C + (sp.T_D - sp.T_C) * i / 20.0);
  for (int i = 1; i <= 10; ++i) add(sp.T_D + (Tmax - sp.T_D) * i / 10.0);
}

int Spektrum_Graph::px(double T) const {
  // T_max must be set and not zero before this is called; T = 0 lands on X0 and T_max on X1.
  return static_cast<int>(X0 + T * (X1 - X0) / T_max);
}

int Spektrum_Graph::py(double S) const {
  // Pixel y grows downwards, so a larger ordinate is subtracted from the axis position Y0.
  return static_cast<int>(Y0 - S * (Y0 - Y1) / S_max);
}

Spektrum_Graph Calc_Spektrum_Graph(int direction, int x1, int y1, int x2, int y2) {
  const EQ_Spektrum& sp = g_spektrum;
  Spektrum_Graph g;
  g.X0 = x1 + 50;
  g.X1 = x2 - 70;
  g.Y0 = y2 - 35;
  g.Y1 = y1 + 57;
  g.T_max = sp.T_D + 1.0;
  g.Sd_TB = Get_EQ_Sd(direction, sp.T_B);
  g.Sd_0 = Get_EQ_Sd(direction, 0.0);
  // The curve is linear up to T_B, constant to T_C and falls after that, so its maximum is at T =
  // 0 or at T_B. Scaling by the larger one keeps the curve between Y1 and Y0.
  g.S_max = g.Sd_TB > g.Sd_0 ? g.Sd_TB : g.Sd_0;
  if (!(g.S_max > 0.0)) g.S_max = 1.0;  // no ordinate (q ≤ 0): a flat line on the axis
  EQ_Kurvenpunkt k[34];
  Calc_EQ_Kurve(direction, k);
  for (int i = 0; i < 34; ++i) {
    g.poly[i][0] = g.px(k[i].T);
    g.poly[i][1] = g.py(k[i].Sd);
  }
  g.poly[34][0] = g.poly[33][0];
  g.poly[34][1] = g.Y0;
  g.poly[35][0] = g.X0;
  g.poly[35][1] = g.Y0;
  const double T[5] = {sp.T_B, sp.T_C, 1.0, sp.T_D, g.T_max};
  for (int i = 0; i < 5; ++i) {
    g.strich_T[i] = g.px(T[i]);
    g.strich_S[i] = g.py(Get_EQ_Sd(direction, T[i]));
  }
  g.y_Sd_TB = g.py(g.Sd_TB);
  g.y_Sd_0 = g.py(g.Sd_0);
  return g;
}

void Show_Bemessungsspektren() {
  // Both checks come before the record is set, so a refused call leaves the previous spectrum in
  // place.
  if (Get_Design_Code() == 1 && Get_SaPR_Daten().SaPR == 0.0) {
    Show_User_Message("", {"Bestimmen Sie zunächst die", "spektrale Antwortbeschleunigung"});
    return;
  }
  const Extraloads_Daten& e = Extraloads();
  if (!(e.q_x > 0.0) || !(e.q_y > 0.0)) {
    Show_User_Message("", {"Die Verhaltensbeiwerte q müssen", "größer als 0 sein."});
    return;
  }
  // The sheet reads the process-wide record, so it is refreshed from the current project input
  // before the sheet runs.
  Set_EQ_Spektrum_Parameter();
  Run_Bemessungsspektren_Sheet();
}

}  // namespace kuvo
