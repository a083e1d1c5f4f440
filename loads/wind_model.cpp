// Connection of the wind chain to the building model ("#BASICS" record of
// the shell) and to the wind tables of the active national annex.
#include "codes/nad.h"
#include "loads/wind_calc.h"
#include "model/project.h"

namespace kuvo {

namespace {

Wind_Gebaeude_Quelle g_gebaeude_quelle = nullptr;
Wind_Tabellen_Quelle g_tabellen_quelle = nullptr;
bool g_kopplung = true;

// The model stores the direction switches in the order links, rechts,
// hinten, vorne; the wind chain numbers them links, rechts, vorne, hinten.
constexpr int kSchalter_Index[kWindRichtungen] = {0, 1, 3, 2};

}  // namespace

void Set_Wind_Gebaeude_Quelle(Wind_Gebaeude_Quelle fn) { g_gebaeude_quelle = fn; }
void Set_Wind_Tabellen_Quelle(Wind_Tabellen_Quelle fn) { g_tabellen_quelle = fn; }
void Set_Wind_Modell_Kopplung(bool on) { g_kopplung = on; }

Wind_Gebaeude Get_Wind_Gebaeude() {
  if (g_gebaeude_quelle) return g_gebaeude_quelle();
  const Basics_Daten& b = Basics();
  Wind_Gebaeude g;
  g.Hoehe_unterhalb = b.Hoehe_unten;
  g.Hoehe_Wandscheiben = b.Hoehe_Wand;
  g.Hoehe_oberhalb = b.Hoehe_oben;
  g.Gebaeudelaenge_x = b.Lx;
  g.Gebaeudelaenge_y = b.Ly;
  g.Dachform = b.Dachform;
  g.Dachneigung = b.Dachneigung;
  g.Design_Code = b.Norm == 0 ? kCode_DIN : kCode_Eurocode;
  return g;
}

// Tables whose values were read from the annex data (loaded flag 1).
Wind_Tabellen Get_Wind_Tabellen() {
  if (g_tabellen_quelle) return g_tabellen_quelle();
  Wind_Tabellen tabs;
  const NAD_EC1_Params* ec1 = Get_NAD_EC1_Params();
  if (!ec1) return tabs;
  for (int k = 0; k < kWindTabellen && k < kZIMP_Slots; ++k) {
    const ZIMP_Table* t = ec1->Tables[k];
    if (!t || t->Loaded != 1) continue;
    Wind_Tab& w = tabs[static_cast<size_t>(k)];
    w.Rows = t->Rows;
    w.Columns = t->Columns;
    w.Values = t->Values;
  }
  return tabs;
}

std::string Get_Wind_Tabellen_Fehler() {
  if (g_tabellen_quelle) return {};
  const NAD_EC1_Params* ec1 = Get_NAD_EC1_Params();
  return ec1 ? ec1->Fault : std::string();
}

void Wind_Daten_aus_Modell(Wind_Daten& w) {
  if (!g_kopplung) return;
  const Basics_Daten& b = Basics();
  for (int k = 0; k < kWindRichtungen; ++k) {
    w.Windrichtung_aktiv[k] = b.Wind_Richtung[static_cast<size_t>(kSchalter_Index[k])];
    w.Wind_R[k] = b.Wind_Resultante[static_cast<size_t>(k)];
    w.Wind_M[k] = b.Wind_Moment[static_cast<size_t>(k)];
  }
  w.Windzone = b.Windzone;
  w.Bodenrauhigkeitsprofil = b.Gelaende;
  w.qref_nach_Windzone = b.Wind_Schalter[0];
  w.Hoehenfaktor_nach_NN = b.Wind_Schalter[1];
  w.qref_eff_berechnen = b.Wind_Schalter[2];
  w.q_ref = b.q_Basis;
  w.Hoehe_ueber_NN = b.Hoehe_NN;
  w.Hoehenfaktor = b.Hoehenfaktor;
  w.q_ref_eff = b.q_ref;
  w.q_h = b.q_h;
  w.Profil_benutzerdefiniert = b.Boeen_benutzerdef;
  for (int i = 0; i < 3; ++i) {
    w.Profil_z[i] = b.Boeen_z[static_cast<size_t>(i)];
    w.Profil_q[i] = b.Boeen_q[static_cast<size_t>(i)];
  }
}

void Wind_Ergebnisse_ins_Modell(const Wind_Daten& w) {
  if (!g_kopplung) return;
  Basics_Daten& b = Basics();
  for (int k = 0; k < kWindRichtungen; ++k) {
    b.Wind_Resultante[static_cast<size_t>(k)] = w.Wind_R[k];
    b.Wind_Moment[static_cast<size_t>(k)] = w.Wind_M[k];
  }
  b.q_Basis = w.q_ref;
  b.Hoehenfaktor = w.Hoehenfaktor;
  b.q_ref = w.q_ref_eff;
  b.q_h = w.q_h;
}

void Wind_Daten_ins_Modell(const Wind_Daten& w) {
  if (!g_kopplung) return;
  Basics_Daten& b = Basics();
  for (int k = 0; k < kWindRichtungen; ++k)
    b.Wind_Richtung[static_cast<size_t>(kSchalter_Index[k])] = w.Windrichtung_aktiv[k];
  b.Windzone = w.Windzone;
  b.Gelaende = w.Bodenrauhigkeitsprofil;
  b.Wind_Schalter[0] = w.qref_nach_Windzone;
  b.Wind_Schalter[1] = w.Hoehenfaktor_nach_NN;
  b.Wind_Schalter[2] = w.qref_eff_berechnen;
  b.Hoehe_NN = w.Hoehe_ueber_NN;
  b.Boeen_benutzerdef = w.Profil_benutzerdefiniert;
  for (int i = 0; i < 3; ++i) {
    b.Boeen_z[static_cast<size_t>(i)] = w.Profil_z[i];
    b.Boeen_q[static_cast<size_t>(i)] = w.Profil_q[i];
  }
  Wind_Ergebnisse_ins_Modell(w);
}

}  // namespace kuvo
