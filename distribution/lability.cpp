// Lability numbers of the non-sway check.
#include "distribution/lability.h"

#include <cmath>

#include "codes/nad.h"
#include "common/ttool.h"
#include "distribution/extremes.h"
#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {
constexpr double kMN = 0.001;      // kN → MN
constexpr double kTorsion = 2.28;  // 1/2.28 of the torsion number

bool Finite_Positive(double v) { return std::isfinite(v) && v > 0.0; }

// Why a sum of vertical loads gives no check: none at all, or a sum that
// does not act downwards (loads that lift, "▓" the document's Σ and "¾" its
// ≤), named with its value.
std::string Last_Grund(double sum, const char* name, int decimals, const char* unit) {
  if (sum == 0.0) return "keine lotrechten Lasten";
  if (!std::isfinite(sum)) return std::string(name) + " nicht bestimmbar";
  return Format_String("%s = %.*f %s ¾ 0", name, decimals, sum, unit);
}
}  // namespace

const char* Nachweis_Status_Text(Nachweis_Status s) {
  switch (s) {
    case Nachweis_Status::Erbracht: return "Nachweis erbracht";
    case Nachweis_Status::Nicht_Erbracht: return "Nachweis NICHT erbracht";
    default: return "Nachweis nicht möglich (keine lotrechten Lasten)";
  }
}

std::string Nachweis_Text(Nachweis_Status s, const std::string& grund) {
  if (s != Nachweis_Status::Nicht_Moeglich || grund.empty()) return Nachweis_Status_Text(s);
  return "Nachweis nicht möglich (" + grund + ")";
}

const char* Torsion_Ansatz_Text(Torsion_Ansatz a) {
  switch (a) {
    case Torsion_Ansatz::Platte: return "Platte";
    case Torsion_Ansatz::Stiele: return "Stiele";
    default: return "-";
  }
}

double Lability_Limit_DIN(double n) {
  const double k = n <= 3.0 ? 0.2 + 0.1 * n : 0.6;
  return 1.0 / k;
}

double Lability_Value_EC(double n, double EI, double h_ges) {
  return 0.31 * n * EI / ((n + 1.6) * h_ges * h_ges);
}

double Lability_Limit_Torsion_EC(double n) { return std::sqrt((n + 1.6) / (0.31 * n)); }

Lability_Werte Calc_Lability_Values(const Splitting_Kennwerte& kw) {
  Lability_Werte w;
  const Basics_Daten& b = Basics();
  w.eurocode = Get_Design_Code() != 0 ? 1 : 0;
  w.h_o = b.Hoehe_oben;
  w.h_G = b.Hoehe_Wand;
  w.h_u = b.Hoehe_unten;
  w.h_F = b.Hoehe_Fundament;
  w.h_ges = w.h_o + w.h_G + w.h_u + w.h_F;
  if (w.eurocode) w.gamma_cE = Get_NAD_EC2_Params()->gamma_cE;
  w.alpha = w.h_ges / (b.Hoehe_oben + b.Hoehe_Wand);
  w.n = b.Anzahl_Geschosse;
  if (w.eurocode) {
    // F_V,Ed of EN 1992-1-1, 5.8.3.3 (1): the design value of the
    // combination that governs ΣV, the fundamental combination with its
    // leading action (row "selten" of the design values) or the permanent
    // actions alone (row "ständig") where variable loads would relieve.
    const VLoad_Tabelle& d = VLoad_Sum_Design();
    w.V_Zeile = d[0][0] > d[3][0] ? 0 : 3;
    w.SigmaV = d[static_cast<size_t>(w.V_Zeile)][0] * kMN;
  } else {
    // DIN 1045-1, 8.6.2: the service loads, γ_F = 1.
    w.V_Zeile = 3;
    w.SigmaV = VLoad_Sum_Char()[3][0] * kMN;
  }
  w.F_ED = w.alpha * w.SigmaV;
  w.limit_DIN = Lability_Limit_DIN(w.n);
  const bool loaded = Finite_Positive(w.F_ED);

  const double phi[2] = {kw.F[4][4], kw.F[3][3]};
  for (int d = 0; d < 2; ++d) {
    Lability_Richtung& r = w.richtung[d];
    r.phi = phi[d] * 1000.0;
    r.EI = b.Hoehe_Wand / r.phi;
    r.EI /= w.gamma_cE;
    // The DIN number is a root of EI/F_ED: worked out only for a downward
    // load and a stiffness above 0.
    if (w.eurocode)
      r.value = Lability_Value_EC(w.n, r.EI, w.h_ges);
    else if (loaded && Finite_Positive(r.EI) && w.h_ges > 0.0)
      r.value = std::sqrt(r.EI / w.F_ED) / w.h_ges;
    r.value_known = (w.eurocode || (loaded && Finite_Positive(r.EI))) && std::isfinite(r.value);
    if (!r.value_known) r.value = 0.0;
    if (!loaded)
      r.grund = Last_Grund(w.SigmaV, "▓V", 3, "MN");  // as the head prints ΣV
    else if (!Finite_Positive(r.EI))
      r.grund = "Biegesteifigkeit EI nicht bestimmbar";
    else if (!r.value_known)
      r.grund = w.eurocode ? "zulässige Last nicht bestimmbar" : "Labilitätszahl nicht bestimmbar";
    if (!r.grund.empty())
      r.status = Nachweis_Status::Nicht_Moeglich;
    else if (w.eurocode)
      r.status = r.value >= w.F_ED ? Nachweis_Status::Erbracht : Nachweis_Status::Nicht_Erbracht;
    else
      r.status = r.value >= w.limit_DIN ? Nachweis_Status::Erbracht : Nachweis_Status::Nicht_Erbracht;
  }

  // The loads of the torsion sum come from the same combination as ΣV:
  // the rare combination (DIN), the persistent and transient design
  // situation (Eurocode), each element in its state of maximum V.
  const Extremes_Array* lasten = Get_Situation_Extremes(w.eurocode ? SIT_SUV : SIT_GBSL);
  w.torsion = lasten != nullptr;
  if (!w.torsion) return w;
  // a. Stiffnesses of the walls about M.
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze != 0) continue;
    Lability_Wand lw;
    lw.number = o->Nummer;
    const double Lp = std::hypot(o->xe - o->xa, o->ye - o->ya);
    const double c = (o->xe - o->xa) / Lp, s = (o->ye - o->ya) / Lp;
    const double a = (kw.yM - o->ya) * c - (kw.xM - o->xa) * s;
    // Under the Eurocode the warping and torsion stiffnesses are design
    // values, E_cd = E/γcE and G_cd = G/γcE, as the bending directions'
    // E_cd·I above (EN 1992-1-1, 5.8.3.3 with the German annex's torsion
    // criterion); under DIN the mean values.
    lw.E = o->Steifigkeit[ST_E] * kMN / w.gamma_cE;
    lw.I = o->Steifigkeit[ST_I];
    lw.a = std::fabs(a);
    lw.EIa2 = lw.E * lw.I * a * a;
    // The torsion stiffness is what the wall's section gives, asked of its
    // material: a solid plate L·t³/3 with G = E/2.4, the posts of a steel
    // bracing with the steel's G, nothing for what cannot be computed. G
    // takes the same design reduction as E.
    Torsion_Werte t;
    Request_Torsion(*o, o->Steifigkeit[ST_E], t);
    lw.ansatz = t.Ansatz;
    lw.G = t.G * kMN / w.gamma_cE;
    lw.I_T = t.I_T;
    lw.GI_T = lw.G * lw.I_T;
    w.EI_omega += lw.EIa2;
    w.GI_T_sum += lw.GI_T;
    w.walls.push_back(lw);
  }
  // b./c. Loads of that combination (state of max V) with their lever arms.
  for (const Objekt_Extremes& rec : *lasten) {
    const Objekt* o = rec.objekt;
    if (o == nullptr) continue;
    Lability_Last ll;
    ll.number = o->Nummer;
    if (o->Eigenschaften.Stuetze == 0) {
      ll.qa = rec.maxRow[K_V][K_QA];
      ll.qe = rec.maxRow[K_V][K_QE];
      ll.qm = (ll.qa + ll.qe) / 2.0;
      ll.l = o->Laenge;
      ll.r = std::hypot((o->xa + o->xe) / 2.0 - kw.xM, (o->ya + o->ye) / 2.0 - kw.yM);
      ll.term = w.alpha * kMN * ll.qm * ll.l * ll.r * ll.r;
      w.S_w += ll.term;
      w.wall_loads.push_back(ll);
    } else {
      ll.qa = rec.maxRow[0][K_QA];
      ll.r = std::hypot(o->xa - kw.xM, o->ya - kw.yM);
      ll.term = w.alpha * kMN * ll.qa * ll.r * ll.r;
      w.S_c += ll.term;
      w.column_loads.push_back(ll);
    }
  }
  w.SumFr2 = w.S_w + w.S_c;
  w.limit_T = w.eurocode ? Lability_Limit_Torsion_EC(w.n) : w.limit_DIN;
  // The roots of EI_ω/ΣF·r² and GI_T/ΣF·r² only for a sum above 0: loads
  // that lift (a negative sum) leave the check without a value, named.
  if (!Finite_Positive(w.SumFr2)) {
    w.torsion_grund = Last_Grund(w.SumFr2, "▓ F·r²", 2, "MNm²");  // as the sum line prints it
  } else if (!(w.EI_omega >= 0.0) || !(w.GI_T_sum >= 0.0) || !(w.h_ges > 0.0)) {
    w.torsion_grund = "Wölb- und Torsionssteifigkeit nicht bestimmbar";
  } else {
    w.value_T = (1.0 / w.h_ges) * std::sqrt(w.EI_omega / w.SumFr2) + std::sqrt(w.GI_T_sum / w.SumFr2) / kTorsion;
    w.value_T_known = std::isfinite(w.value_T);
    if (!w.value_T_known) {
      w.value_T = 0.0;
      w.torsion_grund = "Torsionskennwert nicht bestimmbar";
    }
  }
  if (!w.torsion_grund.empty())
    w.torsion_status = Nachweis_Status::Nicht_Moeglich;
  else
    w.torsion_status = w.value_T >= w.limit_T ? Nachweis_Status::Erbracht : Nachweis_Status::Nicht_Erbracht;
  return w;
}

}  // namespace kuvo
