// Storey load tables, the count and switch rules of their pages and the
// automatic imperfection loads.
#include "loads/storey_tables.h"

#include <cmath>

#include "loads/actions.h"
#include "loads/eq_site.h"
#include "model/project_settings.h"

namespace kuvo {

namespace {
// What the load distribution hands over at start-up (process state).
Storey_Load_Hooks g_hooks;

// Only ever lifts the height: a load typed above h_top keeps its own value, and so does a NaN,
// since the comparison is then false.
void Raise_h(Geschosslast& g, double h_top) {
  if (g.Wert[GL_H] < h_top) g.Wert[GL_H] = h_top;
}

double Top_of_Walls() {
  const Basics_Daten& b = Basics();
  return b.Hoehe_unten + b.Hoehe_Wand;
}
}  // namespace

Storey_Load_Hooks& Get_Storey_Load_Hooks() { return g_hooks; }

// The result bounds loops over the fixed tables, so it must stay within 0 to
// MAX_GESCHOSSLAST_ROWS. The cap is tested before the cast because converting a double too large
// for int is undefined.
int Geschosslast_Rows_in_Use(double count) {
  if (!(count > 0.0)) return 0;  // also NaN
  if (count >= MAX_GESCHOSSLAST_ROWS) return MAX_GESCHOSSLAST_ROWS;
  return static_cast<int>(std::ceil(count));
}

// The count as the page leaves it: the number of rows in use, so that a
// typed 2.6 (three rows shown) is stored as 3 and the file holds as many rows
// as its count says.
double Cap_Geschosslast_Count(double count) { return static_cast<double>(Geschosslast_Rows_in_Use(count)); }

// The load acts at mid-height of the upper part: h_u = 0.2, h_G = 2.6 and h_o = 0.3 give 2.95 m.
double Calc_Imperfektion_Hoehe(double h_u, double h_G, double h_o) { return h_u + h_G + 0.5 * h_o; }

// Equivalent horizontal forces of an inclination φ (per mille) of the
// vertical load G: H = φ/1000·G (EN 1992-1-1, 5.2 (5); DIN 1052, 8.4).
std::array<Geschosslast, 4> Calc_Imperfektion_Rows(double G, double xg, double yg, double phi_x,
                                                   double phi_y, double ha) {
  std::array<Geschosslast, 4> r{};
  // All four rows share the point of action and height, and each then gets one force component.
  // With φx = 5 and G = 1000 kN, rows 0 and 1 carry Px = +5 and -5 kN.
  for (Geschosslast& g : r) g.Wert = {xg, yg, 0.0, 0.0, ha};
  r[0].Wert[GL_PX] = 0.001 * phi_x * G;
  r[1].Wert[GL_PX] = -0.001 * phi_x * G;
  r[2].Wert[GL_PY] = 0.001 * phi_y * G;
  r[3].Wert[GL_PY] = -0.001 * phi_y * G;
  return r;
}

// All conditions are tested before the first write, so an answer of 0 leaves table and action as
// they were.
int Refresh_Automatic_Imperfections(const Splitting_Kennwerte& k) {
  Extraloads_Daten& e = Extraloads();
  Einwirkung* action = Get_Loadstructure().imperfection_action;
  if (e.Imperf_Modus != 2 || e.Anzahl_Imperf != 4.0 || action == nullptr) return 0;
  double G = 0, xg = 0, yg = 0;
  // The stored choice counts from 1, the load sums from 0: choice 4 reads row 3.
  const int row = e.Imperf_Vertikallasten - 1;
  if (g_hooks.vload_sum_design == nullptr || row < 0 || row > 5 ||
      !g_hooks.vload_sum_design(row, &G, &xg, &yg))
    return 0;
  const Basics_Daten& b = Basics();
  const double ha = Calc_Imperfektion_Hoehe(b.Hoehe_unten, b.Hoehe_Wand, b.Hoehe_oben);
  const std::array<Geschosslast, 4> rows = Calc_Imperfektion_Rows(G, xg, yg, e.phi_x, e.phi_y, ha);
  for (int i = 0; i < 4; ++i) e.Imperf_Tabelle[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)];
  // Superposition 0 lets the load cases add up, 1 makes them alternatives; option 2 is the
  // additive one.
  action->superposition = e.Imperf_Option != 2 ? 1 : 0;
  Lastfall* l = action->first_lastfall;
  // List and row index advance together; a list with fewer than four load cases just ends the loop
  // early.
  for (int i = 0; i < 4 && l != nullptr; ++i, l = l->next) Fill_Lastfall_from_Geschosslast(l, 3, i, 1, k);
  return 1;
}

const char* Imperfektion_Ueberlagerung_Text(int gleichzeitig) {
  return gleichzeitig == 2 ? "auf die Wände (und Stützen) verteilt additiv überlagert."
                           : "auf die Wände (und Stützen) verteilt alternativ überlagert.";
}

void Apply_Bremslasten_Page_Rules() {
  Extraloads_Daten& e = Extraloads();
  e.Anzahl_Brems = Cap_Geschosslast_Count(e.Anzahl_Brems);
  const int n = Geschosslast_Rows_in_Use(e.Anzahl_Brems);
  // Rows beyond the count keep their old height.
  for (int i = 0; i < n; ++i) Raise_h(e.Brems_Tabelle[static_cast<std::size_t>(i)], Top_of_Walls());
}

void Apply_Erddruck_Page_Rules() {
  Extraloads_Daten& e = Extraloads();
  if (e.Erddruck_aktiv == 1) Raise_h(e.Erddruck, Top_of_Walls());
}

void Apply_Imperfektion_Page_Rules() {
  Extraloads_Daten& e = Extraloads();
  switch (e.Imperf_Modus) {
    case 1: {
      e.Anzahl_Imperf = Cap_Geschosslast_Count(e.Anzahl_Imperf);
      const int n = Geschosslast_Rows_in_Use(e.Anzahl_Imperf);
      for (int i = 0; i < n; ++i) Raise_h(e.Imperf_Tabelle[static_cast<std::size_t>(i)], Top_of_Walls());
      break;
    }
    case 2:
      // Only count and switch are set here; the rows come from Refresh_Automatic_Imperfections,
      // which does nothing unless the count is exactly 4.
      e.Anzahl_Imperf = 4.0;
      // Coded as in the superposition box, 1 additive and 2 alternative, unlike the action's own 0
      // and 1.
      e.Ueberlagerung_Imperf = e.Imperf_Option == 2 ? 1 : 2;
      break;
    default:
      e.Anzahl_Imperf = 0.0;
      break;
  }
}

bool EQ_Nachweis_nicht_erforderlich(double S, double gammaI, double SaPR) {
  // Without this test a zero SaPR would give 0 ≤ 0.5 and waive the check. With S = 1.2 and gammaI
  // = 1, SaPR = 1.0 gives 0.48 (not required), 1.1 gives 0.528 (required).
  if (SaPR == 0.0) return false;
  return S * gammaI * SaPR / 2.5 <= 0.5;
}

Erdbeben_Page_Zustand Apply_Erdbeben_Page_Rules() {
  Extraloads_Daten& e = Extraloads();
  Erdbeben_Page_Zustand z;
  switch (e.EQ_Modus) {
    case 1:
      e.Anzahl_EQ = Cap_Geschosslast_Count(e.Anzahl_EQ);
      // Outside the automatic mode the page state keeps its defaults: no notice, a = 0, no class
      // in red.
      return z;
    case 2:
      break;
    default:
      e.Anzahl_EQ = 0.0;
      return z;
  }
  // Ground class validity of the subsoil class.
  if (e.EQ_Untergrund == 1) {
    z.Baugrund_rot[0] = true;
    // Only class A (0) is moved to B (1); B and C remain as chosen.
    if (e.EQ_Baugrund == 0) e.EQ_Baugrund = 1;
  } else if (e.EQ_Untergrund == 2) {
    z.Baugrund_rot[0] = z.Baugrund_rot[1] = true;
    e.EQ_Baugrund = 2;
  }
  if (Get_Design_Code() == 1) {
    Calc_EC8_Spektrum_Parameter();
    const EC8_Parameter& p = Get_EC8_Parameter();
    const double SaPR = Get_SaPR_Daten().SaPR;
    z.a = p.S * p.gammaI * SaPR / p.Plateaufaktor;
    z.Hinweis_nicht_erforderlich = EQ_Nachweis_nicht_erforderlich(p.S, p.gammaI, SaPR);
    // A waiver (2) left from earlier input is withdrawn once the notice no longer applies; while
    // it applies, the user's choice stands.
    if (!z.Hinweis_nicht_erforderlich) e.EQ_nicht_erforderlich = 1;
  } else {
    e.EQ_nicht_erforderlich = 1;
  }
  const Basics_Daten& b = Basics();
  e.Gesamthoehe = b.Hoehe_Fundament + b.Hoehe_unten + b.Hoehe_Wand + b.Hoehe_oben;
  e.Geschosse = b.Anzahl_Geschosse;
  // Must follow the branches above, which may reset the waiver: 2 gives no rows, otherwise
  // combination 1 gives 16 and any other 4.
  e.Anzahl_EQ = e.EQ_nicht_erforderlich == 2 ? 0.0 : (e.EQ_Kombination == 1 ? 16.0 : 4.0);
  e.EQ_alternierend = 1;
  e.Ueberlagerung_EQ = 2;
  return z;
}

}  // namespace kuvo
