// Automatic earthquake loads of the single-mass oscillator (simplified
// response-spectrum method, DIN 4149:2005-04, 6.2.2; DIN EN 1998-1, 4.3.3.2).
#include "loads/eq_auto.h"

#include <cmath>
#include <new>
#include <vector>

#include "common/usermsg.h"
#include "loads/vloadsum.h"
#include "loads/actions.h"
#include "loads/eq_site.h"
#include "loads/eq_site_bereiche.h"
#include "loads/eq_spektrum.h"
#include "loads/storey_tables.h"
#include "model/objekt.h"
#include "model/project.h"
#include "model/project_settings.h"

namespace kuvo {

namespace {
// The error of the last refresh of the automatic earthquake loads, read
// after it by the pages and the document (process state).
int g_letzter_fehler = EQF_OK;
constexpr double kZweiPi = 6.283185307179;
}  // namespace

// EI = h_G / δ (kNm²): the substitute member carries the unit deformation of
// the storey's walls over their height.
double Calc_EQ_EI_aus_Verformung(double h_G, double delta) { return h_G / delta; }

// Stiffness of a cantilever at its tip: K = 3·EI/h³.
double Calc_EQ_K(double EI_kNm2, double h_i) { return 3.0 * EI_kNm2 / (h_i * h_i * h_i); }

// Mass from the quasi-permanent vertical loads above the storey's foot
// (g = 10 m/s²), scaled to the whole height at constant mass distribution.
double Calc_EQ_Masse(double V_qs, double h, double h_o, double h_G) {
  return V_qs / 10.0 * h / (h_o + h_G);
}

// Correction factor λ (DIN 4149:2005-04, 6.2.2.2 (3); DIN EN 1998-1,
// 4.3.3.2.2 (1)): 0.85 for more than two storeys and T_1 < 2·T_C.
double Calc_EQ_lambda(double n, double T1, double T_C) { return (n > 2.0 && T1 < 2.0 * T_C) ? 0.85 : 1.0; }

// Share of a triangular distribution over the height h that acts above a.
double Calc_EQ_Geschosskraft(double Fb, double h, double a) { return Fb * (h * h - a * a) / (h * h); }

// Centroid height of that share, measured from the ground (minus h_4).
double Calc_EQ_Resultantenhoehe(double h, double a, double h_4) {
  return 2.0 / 3.0 * (h * h * h - a * a * a) / (h * h - a * a) - h_4;
}

// DIN 4149:2005-04, 6.2.2.4; DIN EN 1998-1/NA, NA.D: accidental eccentricity
// 0.05·L, additional eccentricity 0.1·(L + L')·√(10·e0/L) ≤ 0.1·(L + L').
void Calc_EQ_Ausmitten(double m, double s, double L, double L_other, double* e0, double* e1,
                       double* e2, double* emin, double* emax) {
  const double E0 = m - s;
  const double E1 = 0.05 * L;
  const double E2 = 0.1 * (L + L_other) * std::fmin(1.0, std::sqrt(10.0 * std::fabs(E0) / L));
  *e0 = E0;
  *e1 = E1;
  *e2 = E2;
  if (E0 > 0.0) {
    *emax = E0 + E1 + E2;
    *emin = 0.5 * E0 - E1;
  } else {
    *emax = E0 - E1 - E2;
    *emin = 0.5 * E0 + E1;
  }
}

EQ_Schwinger_Werte Calc_EQ_Schwinger(const EQ_Schwinger_Eingabe& in, bool page_mode) {
  EQ_Schwinger_Werte w;
  const EQ_Spektrum& sp = Get_EQ_Spektrum();
  w.T_C = sp.T_C;
  w.h = in.h_o + in.h_G + in.h_u + in.h_4;
  w.M_strich = in.V_qs / 10.0;
  // Divisors that the building data must keep away from zero.
  if (!(in.h_o + in.h_G > 0.0) || !(in.h_G > 0.0) || !(in.L_x > 0.0) || !(in.L_y > 0.0)) {
    w.fehler = EQF_GEOMETRIE;
    return w;
  }
  if (!(in.q_x > 0.0) || !(in.q_y > 0.0)) {
    w.fehler = EQF_VERHALTEN;
    return w;
  }
  // S_aP,R of a site that is no place on earth is no value of the map.
  if (!in.ort_fehler.empty()) {
    w.fehler = EQF_ORT;
    return w;
  }
  // A value given as 0 (the field of a switch just turned off holds 0)
  // gives no period: the run is refused below, and the caller names it.
  const std::array<int, 4>& automatisch = in.automatisch;
  const std::array<double, 4> gegeben{in.M, in.EI_x, in.EI_y, in.h_i};
  for (std::size_t i = 0; i < 4; ++i) w.nicht_gegeben[i] = automatisch[i] != 1 && !(gegeben[i] > 0.0);
  // Step 2: bending stiffness per direction.
  std::array<double, 2> EI_kNm2{};
  const std::array<double, 2> delta{in.delta_x, in.delta_y};
  const std::array<double, 2> EI_given{in.EI_x, in.EI_y};
  for (int d = 0; d < 2; ++d) {
    if (automatisch[1 + d] == 1) {
      double dd = delta[d];
      if (!(dd > 0.0)) {
        if (!page_mode) {
          w.fehler = EQF_EI;
          return w;
        }
        dd = 1000.0;
      }
      w.delta[d] = dd;
      EI_kNm2[d] = Calc_EQ_EI_aus_Verformung(in.h_G, dd);
      w.EI[d] = EI_kNm2[d] / 1000.0;
    } else {
      w.delta[d] = delta[d];
      w.EI[d] = EI_given[d];
      EI_kNm2[d] = EI_given[d] * 1000.0;
    }
  }
  // Steps 4 and 6: height of the mass and the mass.
  w.h_i = automatisch[3] == 1 ? 0.6 * w.h : in.h_i;
  w.M = automatisch[0] == 1 ? Calc_EQ_Masse(in.V_qs, w.h, in.h_o, in.h_G) : in.M;
  if (page_mode) {
    if (!(w.M > 0.0)) w.fehler = EQF_MASSE;
    else if (!(w.h_i > 0.0)) w.fehler = EQF_HOEHE_MASSE;
    else if (!(w.EI[0] > 0.0) || !(w.EI[1] > 0.0)) w.fehler = EQF_EI;
  } else {
    if (!(w.h_i > 0.0)) w.fehler = EQF_HOEHE_MASSE;
    else if (!(w.M > 0.0)) w.fehler = EQF_MASSE;
  }
  if (w.fehler != EQF_OK) return w;
  // Steps 5 and 7 to 12 per direction.
  const std::array<double, 2> q{in.q_x, in.q_y};
  w.a = w.h - in.h_G - in.h_o;
  for (int d = 0; d < 2; ++d) {
    w.K[d] = Calc_EQ_K(EI_kNm2[d], w.h_i);
    w.omega[d] = std::sqrt(std::fmax(0.0, w.K[d] / w.M));
    if (!(w.omega[d] > 0.0)) {
      w.fehler = EQF_EI;
      return w;
    }
    w.T1[d] = kZweiPi / w.omega[d];
    w.Sd[d] = Calc_EQ_Sd(sp, in.design_code, in.SaPR, q[d], in.plateau, w.T1[d]);
    w.lambda[d] = Calc_EQ_lambda(in.n, w.T1[d], sp.T_C);
    w.Fb[d] = w.Sd[d] * w.M * w.lambda[d];
    w.F[d] = Calc_EQ_Geschosskraft(w.Fb[d], w.h, w.a);
    if (w.T1[d] > 4.0 * sp.T_C) w.warnung_4TC = true;
  }
  w.z = Calc_EQ_Resultantenhoehe(w.h, w.a, in.h_4);
  // Step 13: eccentricities and load points.
  Calc_EQ_Ausmitten(in.x_m, in.x_s, in.L_x, in.L_y, &w.e0[0], &w.e1[0], &w.e2[0], &w.emin[0], &w.emax[0]);
  Calc_EQ_Ausmitten(in.y_m, in.y_s, in.L_y, in.L_x, &w.e0[1], &w.e1[1], &w.e2[1], &w.emin[1], &w.emax[1]);
  w.p1 = {in.x_s + w.emax[0], in.y_s + w.emax[1]};
  w.p2 = {in.x_s + w.emin[0], in.y_s + w.emin[1]};
  return w;
}

EQ_Schwinger_Eingabe Get_EQ_Schwinger_Eingabe(const Splitting_Kennwerte& k) {
  const Basics_Daten& b = Basics();
  const Extraloads_Daten& e = Extraloads();
  EQ_Schwinger_Eingabe in;
  in.h_o = b.Hoehe_oben;
  in.h_G = b.Hoehe_Wand;
  in.h_u = b.Hoehe_unten;
  in.h_4 = b.Hoehe_Fundament;
  in.n = b.Anzahl_Geschosse;
  in.L_x = b.Lx;
  in.L_y = b.Ly;
  const Storey_Load_Hooks& hooks = Get_Storey_Load_Hooks();
  if (hooks.unit_deformations != nullptr) {
    if (!hooks.unit_deformations(&in.delta_x, &in.delta_y)) in.delta_x = in.delta_y = 0.0;
  } else {
    // The unit deformations of the rigid top plate are its tilts θ_S under a
    // unit moment about S (rad/kNm): the oscillator bends in x about the y
    // axis (θ_Sy, F[4][4]) and in y about the x axis (θ_Sx, F[3][3]), so that
    // EI = h_G / θ_S comes out in kNm² (a cantilever of height h_G under an
    // end moment turns by M·h_G/EI). The non-sway check takes EI the same way.
    in.delta_x = k.F[4][4];
    in.delta_y = k.F[3][3];
  }
  in.x_s = k.xM;
  in.y_s = k.yM;
  // Masses from the characteristic vertical loads of the earthquake
  // combination G_k + ψE·Q_k (row 5 of the characteristic sums; EN 1998-1,
  // 3.2.4 (2)P and 4.2.4 with ψE = φ·ψ2). The design sums would carry the
  // partial safety factors γ into the mass.
  const std::array<double, 3>& vq = VLoad_Sum_Char()[5];
  in.V_qs = vq[0];
  in.x_m = vq[1];
  in.y_m = vq[2];
  in.automatisch = e.EQ_Automatisch;
  in.M = e.M;
  in.EI_x = e.EI_x;
  in.EI_y = e.EI_y;
  in.h_i = e.h_i;
  in.q_x = e.q_x;
  in.q_y = e.q_y;
  in.design_code = Get_Design_Code();
  const SaPR_Daten& ort = Get_SaPR_Daten();
  in.SaPR = ort.SaPR;
  if (in.design_code == 1 && ort.SaPR_Methode == 1) in.ort_fehler = SaPR_Ort_Fehler(ort.SaPR_Nord, ort.SaPR_Ost);
  in.plateau = e.EQ_Plateau == 1;
  return in;
}

void Set_EQ_Table_Row(int row, double x, double P_y, double y, double P_x, double h) {
  if (row < 0 || row >= MAX_GESCHOSSLAST_ROWS) return;
  Extraloads().EQ_Tabelle[static_cast<std::size_t>(row)].Wert = {x, y, P_x, P_y, h};
}

void Set_Erdbeben_Last(int row, double x, double Py, double y, double Px, double h) {
  Set_EQ_Table_Row(row, x, Py, y, Px, h);
}

void Set_EQ_Table_Rows(const EQ_Schwinger_Werte& w, bool kombinieren) {
  const double Fx = w.F[0], Fy = w.F[1], z = w.z;
  const double x1 = w.p1[0], x2 = w.p2[0], y1 = w.p1[1], y2 = w.p2[1];
  if (kombinieren) {
    // DIN 4149:2005-04, 6.2.4.1 (3); DIN EN 1998-1, 4.3.3.5.1: E_x "+" 0.3·E_y
    // and 0.3·E_x "+" E_y at the four combinations of the load points.
    const double xs[4] = {x1, x1, x2, x2};
    const double ys[4] = {y1, y2, y1, y2};
    for (int i = 0; i < 8; ++i) {
      const double s = (i % 2 == 0) ? 1.0 : -1.0;
      Set_EQ_Table_Row(i, xs[i / 2], s * 0.3 * Fy, ys[i / 2], Fx, z);
      Set_EQ_Table_Row(8 + i, xs[i / 2], Fy, ys[i / 2], s * 0.3 * Fx, z);
    }
  } else {
    Set_EQ_Table_Row(0, 0.0, 0.0, y1, Fx, z);
    Set_EQ_Table_Row(1, 0.0, 0.0, y2, Fx, z);
    Set_EQ_Table_Row(2, x1, Fy, 0.0, 0.0, z);
    Set_EQ_Table_Row(3, x2, Fy, 0.0, 0.0, z);
  }
}

int Refresh_Automatic_EQLoads(const Splitting_Kennwerte& k) {
  Extraloads_Daten& e = Extraloads();
  g_letzter_fehler = EQF_OK;
  if (e.EQ_Modus != 2) return 0;
  Set_EQ_Spektrum_Parameter();
  const EQ_Schwinger_Eingabe in = Get_EQ_Schwinger_Eingabe(k);
  const EQ_Schwinger_Werte w = Calc_EQ_Schwinger(in, false);
  // Derived values go back into the earthquake input.
  e.Gesamthoehe = w.h;
  e.Geschosse = in.n;
  if (w.fehler == EQF_OK || w.fehler == EQF_MASSE || w.fehler == EQF_HOEHE_MASSE) {
    if (in.automatisch[1] == 1 && w.EI[0] > 0.0) e.EI_x = w.EI[0];
    if (in.automatisch[2] == 1 && w.EI[1] > 0.0) e.EI_y = w.EI[1];
  }
  if (w.fehler == EQF_OK || w.fehler == EQF_MASSE) {
    if (in.automatisch[3] == 1) e.h_i = w.h_i;
  }
  if (w.fehler == EQF_OK && in.automatisch[0] == 1) e.M = w.M;
  if (w.fehler != EQF_OK) {
    // A value given as 0 or a site that is no place refuses the run: said
    // here with the page and the fields, not only on the results page.
    std::vector<std::string> meldung = EQ_Nicht_Gegeben_Text(w);
    if (w.fehler == EQF_ORT)
      meldung = {"Seite \"Ermittlung der spektralen Antwortbeschleunigung\": " + in.ort_fehler + ".",
                 "Die Ersatzlasten werden nicht ermittelt. Bitte den Standort berichtigen."};
    if (!meldung.empty()) Show_User_Message("Erdbebenlasten", meldung);
    g_letzter_fehler = w.fehler;
    // The rows of the last good run are no result of this one: emptied, and
    // so are the earthquake load cases already filled from them.
    const int n = Geschosslast_Rows_in_Use(e.Anzahl_EQ);
    for (int row = 0; row < n; ++row) e.EQ_Tabelle[static_cast<std::size_t>(row)].Wert = {};
    if (Einwirkung* action = Get_Loadstructure().earthquake_action)
      for (Lastfall* l = action->first_lastfall; l != nullptr; l = l->next)
        Fill_Lastfall_from_Vector(l, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    return -1;
  }
  Set_EQ_Table_Rows(w, e.EQ_Kombination == 1);
  Apply_EQ_Table(k);
  return 1;
}

int Get_EQ_Letzter_Fehler() { return g_letzter_fehler; }

std::vector<std::string> EQ_Nicht_Gegeben_Text(const EQ_Schwinger_Werte& w) {
  static const char* const kFeld[4] = {"Masse M", "Steifigkeit EIx", "Steifigkeit EIy", "Höhe hi"};
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < 4; ++i)
    if (w.nicht_gegeben[i])
      lines.push_back(std::string("Gebäudemodell, Seite \"Erdbebenlasten\", ") + kFeld[i] +
                      " = 0 bei ausgeschaltetem \"automatisch\": kein Wert angegeben.");
  if (!lines.empty()) {
    lines.push_back("Ohne diesen Wert hat der Einmassenschwinger keine Schwingungsperiode: die");
    lines.push_back("Ersatzlasten werden nicht ermittelt. Bitte den Wert angeben oder \"automatisch\"");
    lines.push_back("einschalten (Register \"Nachweise\", \"Nachtrag\" zeigt die Ursache).");
  }
  return lines;
}

std::string Erdbeben_Verweigerung_Text(int fehler) {
  switch (fehler) {
    case EQF_MASSE: return "Die Masse M des Bauwerks ist 0.";
    case EQF_HOEHE_MASSE: return "Die Höhe hi der Masse (Länge des Ersatzstabes) ist 0.";
    case EQF_EI: return "Die Biegesteifigkeit EIx oder EIy des Ersatzstabes ist 0.";
    case EQF_VERHALTEN: return "Ein Verhaltensbeiwert qx oder qy ist nicht größer als 0.";
    case EQF_GEOMETRIE: return "Die Wandhöhe, die Höhe oberhalb oder ein Gebäudemaß ist 0.";
    case EQF_ORT: return "Der Standort (Grad, Minuten, Sekunden) ist kein Ort auf der Erde.";
    default: return "";
  }
}

std::array<const char*, 5> EQ_Fehler_Text(int fehler) {
  switch (fehler) {
    case EQF_MASSE:
      return {"Die Masse M des Bauwerks wird in der Regel aus den lotrechten",
              "Lasten der ständigen und nichtständigen Einwirkungen ermittelt",
              "oder vom Programmanwender direkt vorgegeben. Aktuell ist M=0. ",
              "Hiermit können weder Schwingungsperioden noch Ersatzlasten", "ermittelt werden."};
    case EQF_HOEHE_MASSE:
      return {"Die Steifigkeit des Einmassenschwingers kann nur ermittelt",
              "werden, wenn die Länge des Ersatzstabes größer als 0 ist.", "", "", ""};
    case EQF_EI:
      return {"Die Biegesteifigkeit des Ersatzstabes wird in der Regel aus den",
              "Einheitsverformungen der starren Kopfplatte ermittelt oder vom",
              "Programmanwender direkt vorgegeben. Aktuell ist EIx und/oder",
              "EIy = 0. Hiermit können weder Schwingungsperioden noch Ersatz-",
              "lasten ermittelt werden."};
    case EQF_VERHALTEN:
      return {"Die Verhaltensbeiwerte q  und q  müssen größer als 0 sein.",
              "Hiermit können weder Bemessungsspektren noch Ersatzlasten", "ermittelt werden.", "",
              ""};
    case EQF_ORT:
      return {"Die geographische Breite und Länge des Standorts (Grad, Minuten",
              "und Sekunden) ergeben keinen Ort auf der Erde: die Breite reicht",
              "höchstens bis 90°, die Länge höchstens bis 180°. Hiermit kann",
              "die spektrale Antwortbeschleunigung nicht ermittelt werden.", ""};
    case EQF_GEOMETRIE:
      return {"Die Höhe der Wandscheiben, die Höhe oberhalb und die Abmessungen",
              "des Gebäudes im Grundriss müssen größer als 0 sein. Hiermit können",
              "weder Ersatzlasten noch Ausmitten ermittelt werden.", "", ""};
    default:
      return {"", "", "", "", ""};
  }
}

void Set_Erdbeben_Wandlasten(const Splitting_Kennwerte& k) {
  const Extraloads_Daten& e = Extraloads();
  Einwirkung* action = Get_Loadstructure().earthquake_action;
  const double n_soll = e.EQ_Kombination == 1 ? 16.0 : 4.0;
  if (e.EQ_Modus != 2 || e.Ueberlagerung_EQ != 2 || e.Anzahl_EQ != n_soll || action == nullptr) return;
  const Basics_Daten& b = Basics();
  const int n = static_cast<int>(n_soll);
  Lastfall* l = action->first_lastfall;
  for (int row = 0; row < n && l != nullptr; ++row) {
    const std::array<double, 5>& g = e.EQ_Tabelle[static_cast<std::size_t>(row)].Wert;
    const double x = g[0], y = g[1], Px = g[2], Py = g[3];
    const double z = std::fmax(0.0, g[4] - (b.Hoehe_unten + b.Hoehe_Wand));
    for (int sign = 1; sign >= -1 && l != nullptr; sign -= 2, l = l->next) {
      const double s = sign;
      Fill_Lastfall_from_Vector(l, {s * Px, s * Py, 0.0, s * Py * z, -s * Px * z,
                               s * ((x - k.xM) * Py - (y - k.yM) * Px)});
    }
  }
}

void Apply_EQ_Table(const Splitting_Kennwerte& k) {
  const Extraloads_Daten& e = Extraloads();
  if (e.EQ_alternierend != 1) return;
  Set_Erdbeben_Wandlasten(k);
}

void Register_EQ_Module() { Register_EQ_SaPR_Section(); }

}  // namespace kuvo
