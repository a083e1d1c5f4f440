// Design checks of steel bracings and steel columns: member forces of every
// load combination, the member checks of the posts (with flexural
// buckling), the diagonals and the beam, and the extremes of a calculation.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "codes/nad.h"
#include "common/cformat.h"
#include "steel/klass.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_result.h"
#include "walltypes/widerstand.h"

namespace kuvo {
namespace {

// Takes one member check into the result: a check that could not be made
// marks the result failed for the whole calculation; the c/t result is
// gathered beside the utilisation, and a c/t above the limit of the class
// the check relies on leaves the element not proved (a class 4 section
// would need an effective section, EN 1993-1-1 6.2.2.5, which is not built;
// under DIN 18800 a plate buckling check). An earlier failure stays.
double Nachweis_Uebernehmen(const Stahl_Stab_Nachweis& n, Stahl_ct& ct, Objekt_Result& result) {
  if (n.U == kStahl_Kein_Stab) result.Zustand = kStahl_Fehler_Nachweis;
  Merge_Stahl_ct(ct, n.ct);
  if (n.ct.U > 1.0 && result.Zustand == 0) result.Zustand = kStahl_Fehler_Grenz_ct;
  return n.U;
}

// Compressed member after EN 1993-1-1 6.3.1.1 (DIN 18800-2 Gl. 3): the
// section check takes N / χ; a member in tension is checked as it is. No χ
// (a section without area or second moment) cannot be proven. With its
// flexural buckling check on (`Biegeknicken`) the compressed member is
// verified for buckling, which takes the class-3 c/t limits without the
// raise (EN 1993-1-1 5.5.2(10)); with it off the check is one of the
// section (χ = 1).
Stahl_Stab_Nachweis Stiel_Nachweis(double N, double chi, const Stahl_Daten& r) {
  if (N >= 0.0) return Get_Stahl_Nachweis(N, 0.0, 0.0);
  if (!(chi > 0.0)) return Stahl_Stab_Nachweis{};
  return Get_Stahl_Nachweis(N / chi, 0.0, 0.0, r.Biegeknicken != 0);
}

void Set_Max_Min(double value, bool first, double& max, double& min) {
  if (first || value > max) max = value;
  if (first || value < min) min = value;
}

void Set_Optionen(const Stahl_Daten& r, double gamma, int code) {
  Set_Stahl_Nachweisoptionen(r.Nachweistyp, r.Grenz_ct, r.Begrenzung_Mpl, r.Normalspannungen,
                             r.Schubspannungen, r.Vergleichsspannungen, r.Plastizierung,
                             r.Plastizierung_El747, r.Plastizierung_El749, r.Plastizierung_El750, gamma,
                             code);
}

// The diagonal's section: a bar by its area as a round bar, a profile of
// the list by its index.
void Set_Diagonale(const Stahl_Daten& r) {
  if (r.Diagonale_Art == 2)
    Set_Stahl_Stab(r.Diagonale_Guete, r.Diagonale_Profil, 0.0);
  else
    Set_Stahl_Stab(r.Diagonale_Guete, -1, Get_Stahl_Diagonale_A(r) * 1e4);
}

struct Verband_Ausnutzungen {
  double Stiel_links = 0, Stiel_rechts = 0, Diagonale_1 = 0, Diagonale_2 = 0;
  double Riegel[kStahl_Stationen] = {};
};

// The sections of the bracing's members (posts, beam and, as a profile, the
// diagonal) made current in turn: true when one is a profile that the
// profile library does not hold.
bool Verband_Profil_Fehlt(const Stahl_Daten& r) {
  Set_Stahl_Stab(r.Stiel_Guete, r.Stiel_Profil, 0.0);
  if (Is_Stahl_Stab_Profil_Fehlend()) return true;
  Set_Stahl_Stab(r.Riegel_Guete, r.Riegel_Profil, 0.0);
  if (Is_Stahl_Stab_Profil_Fehlend()) return true;
  if (r.Diagonale_Art != 2) return false;
  Set_Diagonale(r);
  return Is_Stahl_Stab_Profil_Fehlend();
}

Verband_Ausnutzungen Pruefe_Verband(const Stahl_Daten& rec, int situation, const Stahlverband_Kraefte& k,
                                    Stahlverband_Result& result, const Nachweis_Kontext& kontext) {
  Verband_Ausnutzungen u;
  const int code = kontext.Norm != 0 ? 1 : 0;
  Stahl_Daten r = rec;  // λ̄ and χ of this calculation
  Calc_Stahl_Knickbeiwert(r, code);
  const double chi = r.Abminderungsfaktor;
  const NAD_EC3_Params* block = kontext.EC3_Block();
  double gamma_Stiel = 0.0, gamma = 0.0;
  const bool gamma_da = Get_Stahl_Gamma(block, code, r.Gamma_M, situation, chi < 1.0, &gamma_Stiel) &&
                        Get_Stahl_Gamma(block, code, r.Gamma_M, situation, false, &gamma);
  // A profile the catalogue no longer holds would be checked with another
  // section's values: the element is not proved. The members' sections are
  // made under the element's options (method and code; γM is not part of
  // a section).
  Set_Optionen(r, gamma_Stiel, code);
  if (!Get_Stahl_Querschnitt_Befund(r, false).empty()) {
    result.Zustand = kStahl_Fehler_Querschnittsdatei;
    return u;
  }
  if (Verband_Profil_Fehlt(r)) {
    result.Zustand = kStahl_Fehler_Profil;
    return u;
  }
  if (!gamma_da) {
    result.Zustand = kStahl_Fehler_EC3;
    return u;
  }
  // A partial factor not above 0 leaves f_y,d = f_y/γM without a value (the
  // section check would take f_y in its place).
  if (!Widerstand_brauchbar(gamma_Stiel) || !Widerstand_brauchbar(gamma)) {
    result.Zustand = kStahl_Fehler_Festigkeit;
    return u;
  }
  Set_Stahl_Stab(r.Stiel_Guete, r.Stiel_Profil, 0.0);
  u.Stiel_links = Nachweis_Uebernehmen(Stiel_Nachweis(k.N_Stiel_links, chi, r), result.ct_Stiele, result);
  u.Stiel_rechts = Nachweis_Uebernehmen(Stiel_Nachweis(k.N_Stiel_rechts, chi, r), result.ct_Stiele, result);
  Set_Optionen(r, gamma, code);
  Set_Diagonale(r);
  for (const auto& [N, U] : {std::pair{k.N_Diagonale_1, &u.Diagonale_1}, std::pair{k.N_Diagonale_2, &u.Diagonale_2}})
    *U = Nachweis_Uebernehmen(Get_Stahl_Nachweis(N, 0.0, 0.0), result.ct_Diagonalen, result);
  Set_Stahl_Stab(r.Riegel_Guete, r.Riegel_Profil, 0.0);
  for (int i = 0; i < kStahl_Stationen; ++i)
    u.Riegel[i] = Nachweis_Uebernehmen(Get_Stahl_Nachweis(k.N_Riegel, k.M[i], k.Q[i]), result.ct_Riegel, result);
  return u;
}

void Sammle_Verband(const Stahlverband_Kraefte& k, const Verband_Ausnutzungen& u, Stahlverband_Result& r) {
  const bool first = r.filled == 0;
  for (int i = 0; i < kStahl_Stationen; ++i) {
    Set_Max_Min(k.M[i], first, r.M_max[i], r.M_min[i]);
    Set_Max_Min(k.Q[i], first, r.Q_max[i], r.Q_min[i]);
  }
  Set_Max_Min(k.N_Riegel, first, r.N_Riegel_max, r.N_Riegel_min);
  Set_Max_Min(k.N_Stiel_links, first, r.N_Stiel_links_max, r.N_Stiel_links_min);
  Set_Max_Min(k.N_Stiel_rechts, first, r.N_Stiel_rechts_max, r.N_Stiel_rechts_min);
  Set_Max_Min(k.N_Diagonale_1, first, r.N_Diagonale_1_max, r.N_Diagonale_1_min);
  Set_Max_Min(k.N_Diagonale_2, first, r.N_Diagonale_2_max, r.N_Diagonale_2_min);
  Set_Max_Min(k.A_V, first, r.A_V_max, r.A_V_min);
  Set_Max_Min(k.B_V, first, r.B_V_max, r.B_V_min);
  Set_Max_Min(k.A_H, first, r.A_H_max, r.A_H_min);
  Set_Max_Min(k.B_H, first, r.B_H_max, r.B_H_min);
  if (first) {
    r.U_Stiel_links = u.Stiel_links;
    r.U_Stiel_rechts = u.Stiel_rechts;
    r.U_Diagonale_1 = u.Diagonale_1;
    r.U_Diagonale_2 = u.Diagonale_2;
    r.U_max = std::max({u.Stiel_links, u.Stiel_rechts, u.Diagonale_1, u.Diagonale_2});
    for (int i = 0; i < kStahl_Stationen; ++i) {
      r.U_Riegel[i] = u.Riegel[i];
      r.U_max = std::max(r.U_max, u.Riegel[i]);
    }
    r.filled = 1;
    return;
  }
  r.U_Stiel_links = std::max(r.U_Stiel_links, u.Stiel_links);
  r.U_Stiel_rechts = std::max(r.U_Stiel_rechts, u.Stiel_rechts);
  r.U_Diagonale_1 = std::max(r.U_Diagonale_1, u.Diagonale_1);
  r.U_Diagonale_2 = std::max(r.U_Diagonale_2, u.Diagonale_2);
  r.U_max = std::max({r.U_max, u.Stiel_links, u.Stiel_rechts, u.Diagonale_1, u.Diagonale_2});
  for (int i = 0; i < kStahl_Stationen; ++i) {
    r.U_Riegel[i] = std::max(r.U_Riegel[i], u.Riegel[i]);
    r.U_max = std::max(r.U_max, r.U_Riegel[i]);
  }
}

}  // namespace

bool Get_Stahl_Gamma(const NAD_EC3_Params* block, int design_code, double Gamma_M_din, int situation,
                     bool buckling, double* gamma) {
  if (design_code != 1) {
    *gamma = Gamma_M_din;  // DIN 18800-1 (720): γM of the record
    return true;
  }
  double g0_suv = 0, g0_ag = 0, g1_suv = 0, g1_ag = 0;
  if (Get_Stahl_GammaM_aus(block, &g0_suv, &g0_ag, &g1_suv, &g1_ag) == 0) return false;
  // EN 1993-1-1 6.1 (1): γM0 for the resistance of cross-sections, γM1 for
  // members to instability. The accidental situation takes its own set; the
  // seismic situation the persistent one: EN 1998-1 5.2.4 (2) and 6.1.3 (1)
  // recommend the partial factors of the persistent and transient situation
  // for the resistances of the seismic design (the block holds no seismic
  // set of its own).
  const bool accidental = situation == 1;
  if (accidental)
    *gamma = buckling ? g1_ag : g0_ag;
  else
    *gamma = buckling ? g1_suv : g0_suv;
  return true;
}

void Check_Stahlverband(const Stahl_Daten& rec, double L, double, int situation, double q_a, double q_e,
                        double F, Stahlverband_Result* result, const Nachweis_Kontext& kontext) {
  if (result == nullptr) return;
  if (situation < 0) {
    *result = Stahlverband_Result{};
    return;
  }
  const Stahlverband_Kraefte k = Calc_Stahlverband_Kraefte(L, rec.Hoehe, q_a, q_e, F);
  Verband_Ausnutzungen u;
  if (rec.Nachweise != 0) u = Pruefe_Verband(rec, situation, k, *result, kontext);
  Sammle_Verband(k, u, *result);
}

void Check_Stahlstuetze(const Stahl_Daten& rec, double, int situation, double N, Stahlstuetze_Result* result,
                        const Nachweis_Kontext& kontext) {
  if (result == nullptr) return;
  if (situation < 0) {
    Merge_Stahlstuetze(*result, situation, 0.0, 0.0);
    return;
  }
  const double N_t = -N;  // tension positive
  double U = 0.0;
  Stahl_ct ct;
  const bool checked = rec.Normalspannungen != 0 || rec.Grenz_ct != 0;
  if (checked) {
    const int code = kontext.Norm != 0 ? 1 : 0;
    Stahl_Daten r = rec;
    Calc_Stahl_Knickbeiwert(r, code);
    const double chi = r.Abminderungsfaktor;
    const NAD_EC3_Params* block = kontext.EC3_Block();
    double gamma = 0.0;
    const bool gamma_da = Get_Stahl_Gamma(block, code, r.Gamma_M, situation, chi < 1.0, &gamma);
    // The elastic section check of the normal stress. A post profile the
    // catalogue no longer holds is not proved (found when its section is
    // made).
    Set_Stahl_Nachweisoptionen(2, r.Grenz_ct, 0, r.Normalspannungen, 0, 0, 0, 0, 0, 0, gamma, code);
    Set_Stahl_Stab(r.Stiel_Guete, r.Stiel_Profil, 0.0);
    if (!Get_Stahl_Querschnitt_Befund(r, true).empty())
      result->Zustand = kStahl_Fehler_Querschnittsdatei;
    else if (Is_Stahl_Stab_Profil_Fehlend())
      result->Zustand = kStahl_Fehler_Profil;
    else if (!gamma_da)
      result->Zustand = kStahl_Fehler_EC3;
    else if (!Widerstand_brauchbar(gamma))
      result->Zustand = kStahl_Fehler_Festigkeit;
    else
      U = Nachweis_Uebernehmen(Stiel_Nachweis(N_t, chi, r), ct, *result);
  }
  Merge_Stahlstuetze(*result, situation, N, U, ct);
}

void Merge_Stahlstuetze(Stahlstuetze_Result& r, int code, double N_extremes, double utilisation, const Stahl_ct& ct) {
  if (code < 0) {
    r = Stahlstuetze_Result{};
    return;
  }
  const double N = -N_extremes;  // tension positive
  Merge_Stahl_ct(r.ct, ct);
  if (r.filled == 0) {
    r.filled = 1;
    r.N_max = r.N_min = N;
    r.U_max = utilisation;
    return;
  }
  r.N_max = std::max(r.N_max, N);
  r.N_min = std::min(r.N_min, N);
  r.U_max = std::max(r.U_max, utilisation);
}

void Merge_Stahl_ct(Stahl_ct& gathered, const Stahl_ct& one) {
  if (one.U > gathered.U) gathered = one;
}

std::string Get_Stahl_ct_Zelle(const Stahl_ct& ct) {
  if (ct.U < 0.0) return "-";
  char text[32];
  Format_C(text, sizeof text, "%.0f", 100.0 * ct.U);
  return text;
}

const char* Get_Stahl_ct_Name(const Stahl_ct& ct) {
  if (ct.Norm == 0) return "b/t";
  if (ct.Regel == kKlass_Regel_Winkel_h) return "h/t";
  if (ct.Regel == kKlass_Regel_Winkel_bh) return "(b+h)/2t";
  return "c/t";
}

const char* Get_Stahl_ct_Kurzgrund(const Stahl_ct& ct) {
  if (ct.Norm == 0) return "b/t über grenz (b/t)";
  if (ct.Regel == kKlass_Regel_Winkel_h) return "h/t über grenz (h/t)";
  if (ct.Regel == kKlass_Regel_Winkel_bh) return "(b+h)/2t über grenz ((b+h)/2t)";
  return "c/t über grenz (c/t)";
}

std::string Get_Stahl_ct_Grund(const Stahl_ct& ct, const char* member) {
  // EN 1993-1-1 5.5.2: class 3 is the last one the elastic check covers,
  // class 2 the last one whose plastic reserve may be used; in the
  // buckling check the class-3 limits are those of Table 5.2 without the
  // raise of ε (5.5.2(10)), which the reason names in few words: the row
  // of a bracing with " (Stiele)" stays within the page's width (about 100
  // characters). DIN 18800-1 names the limits of Tab. 12 to 15 by the
  // method (Elastisch-Elastisch, Elastisch-Plastisch) and measures b/t.
  // An angle in compression is class 4 also by its own rule of Table 5.2
  // (h/t above 15ε or (b + h)/(2t) above 11.5ε): the reason begins with
  // the rule that decides and names its ratio.
  const bool din = ct.Norm == 0;
  std::string text = std::string("nicht nachgewiesen: ") + Get_Stahl_ct_Kurzgrund(ct) + " ";
  if (din)
    text += ct.Klasse == 3 ? "Elastisch-Elastisch (ohne Beulnachweis)" : "Elastisch-Plastisch";
  else if (ct.Klasse == 3 && ct.Knicknachweis)
    text += "Kl. 3 ohne Erhöhung (5.5.2(10))";
  else
    text += ct.Klasse == 3 ? "der Klasse 3 (Klasse 4 ohne wirksamen Querschnitt)"
                           : "der Klasse " + std::to_string(ct.Klasse) + " (plastische Reserve nicht nutzbar)";
  text += std::string(", ") + Get_Stahl_ct_Name(ct) + " " + Get_Stahl_ct_Zelle(ct) + " %";
  if (member != nullptr && *member != '\0') text += std::string(" (") + member + ")";
  return text;
}

Stahl_ct_Stab Get_Stahlverband_ct(const Stahlverband_Result& r) {
  Stahl_ct_Stab s{r.ct_Stiele, "Stiele"};
  if (r.ct_Riegel.U > s.ct.U) s = {r.ct_Riegel, "Riegel"};
  if (r.ct_Diagonalen.U > s.ct.U) s = {r.ct_Diagonalen, "Diagonalen"};
  return s;
}

double Get_Stahlverband_MaxAusnutzung(const Stahlverband_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->U_max : -1.0;
}
double Get_Stahlstuetze_MaxAusnutzung(const Stahlstuetze_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->U_max : -1.0;
}

const char* Get_Stahl_Fehlertext(int32_t error) {
  switch (error) {
    case 0: return "";
    case kStahl_Fehler_Nachweis:
      return "nicht nachgewiesen: Querschnitt fehlt oder Querschnittsnachweis nicht möglich";
    case kStahl_Fehler_EC3: return "keine Teilsicherheitsbeiwerte (EC3) vorhanden";
    case kStahl_Fehler_Profil: return "nicht nachgewiesen: Profil nicht im Profilkatalog gefunden";
    case kStahl_Fehler_Festigkeit:
      return "nicht nachgewiesen: Bemessungsfestigkeit f_y,d nicht bestimmbar (Teilsicherheitsbeiwert nicht größer "
             "als 0)";
    case kStahl_Fehler_Querschnittsdatei:
      return "nicht berechnet: Querschnittsdatei fehlerhaft (Anzahl oder Knoten eines Blocks)";
    case kStahl_Fehler_Grenz_ct: return "nicht nachgewiesen: c/t über grenz (c/t)";
    default: return "Fehler im Stahlnachweis";
  }
}

}  // namespace kuvo
