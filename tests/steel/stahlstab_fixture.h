// A stand-in for the profile area in the member-check tests: the profile
// services over a small database (IPE 300, a flat bar, a box, Q-sections)
// whose IPE 300 is built as a line model of the thin-walled analysis with
// the published section values given, as the profile loader does; the
// stresses are the linear combinations of the stress coefficients.
//
// IPE 300 (EN 10365): h 30, b 15, t_w 0.71, t_f 1.07 cm; A 53.81 cm²,
// I_y 8356 cm⁴, W_el,y 557.1 cm³, I_z 603.8 cm⁴, W_el,z 80.5 cm³,
// W_pl,y 628.4 cm³, W_pl,z 125.2 cm³, I_t 20.12 cm⁴, I_w 125900 cm⁶.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "steel/stahlstab_profil.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_driver.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo::test {

constexpr std::int32_t kIPE300_Nummer = 311;

inline std::string Trim(const char* s) {
  std::string t = s != nullptr ? s : "";
  t.erase(t.find_last_not_of(' ') + 1);
  t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
  return t;
}

struct Profil_Eintrag {
  const char* name;
  std::int32_t typ, nummer;
  float h, b, s, t;
};

inline const Profil_Eintrag kProfile[] = {
    {"IPE300", 1, kIPE300_Nummer, 30.0f, 15.0f, 0.71f, 1.07f},
    {"FL100x10", 11, 500, 1.0f, 10.0f, 0.0f, 0.0f},
    {"RR100x5", 4, 600, 10.0f, 10.0f, 0.5f, 0.5f},
    {"Q23", 9, 700, 10.0f, 10.0f, 1.0f, 1.0f},
    {"Q24", 10, 701, 10.0f, 10.0f, 1.0f, 1.0f},
    {"Q31", 8, 702, 10.0f, 10.0f, 1.0f, 1.0f},
    {"IPE999", 1, 999, 30.0f, 15.0f, 0.71f, 1.07f},
};

inline const Profil_Eintrag* Finde(const char* name) {
  const std::string n = Trim(name);
  for (const Profil_Eintrag& e : kProfile)
    if (n == e.name) return &e;
  return nullptr;
}

inline std::int32_t Fixture_Typ(const char* name) {
  const Profil_Eintrag* e = Finde(name);
  return e != nullptr ? e->typ : 0;
}

// "IPE999" answers another record number than the section record names.
inline std::int32_t Fixture_Werte(const char* name, float* values, char* code) {
  std::strcpy(code, "ERR");
  const Profil_Eintrag* e = Finde(name);
  if (e == nullptr) return 0;
  values[0] = e->h;
  values[1] = e->b;
  values[2] = e->s;
  values[3] = e->t;
  std::strcpy(code, "OK");
  return std::strcmp(e->name, "IPE999") == 0 ? 1 : e->nummer;
}

inline int g_load_count = 0;
inline double g_sigma[kDWQB_Points];

// IPE 300 as the five lines of an I (flange halves from the tips to the
// web, the web from top to bottom), with the published values given.
inline std::int32_t Fixture_Laden(const Stahl_Querschnitt_Record* section, const char* key, const float*,
                                  std::int32_t kind, std::FILE*, std::FILE*) {
  ++g_load_count;
  DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte();
  L.loaded_kind = 0;
  if (section == nullptr || section->shape == 99 || Trim(key + 4) != "IPE300") return 1;
  Init_DWQB_Querschnitt();
  const double zf = (30.0 - 1.07) / 2.0;
  Add_DWQB_Node(1, -7.5, -zf);
  Add_DWQB_Node(2, 0.0, -zf);
  Add_DWQB_Node(3, 7.5, -zf);
  Add_DWQB_Node(4, -7.5, zf);
  Add_DWQB_Node(5, 0.0, zf);
  Add_DWQB_Node(6, 7.5, zf);
  Add_DWQB_Line_Const(1, 1, 2, 1.07);
  Add_DWQB_Line_Const(2, 3, 2, 1.07);
  Add_DWQB_Line_Const(3, 2, 5, 0.71);
  Add_DWQB_Line_Const(4, 4, 5, 1.07);
  Add_DWQB_Line_Const(5, 6, 5, 1.07);
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt();
  q.options = kDWQB_Given_Area | kDWQB_Given_Torsion | kDWQB_Given_Warping | kDWQB_Given_Plastic;
  double* v = q.values;
  v[0] = 53.81;
  v[1] = v[2] = v[13] = 0.0;
  v[14] = 8356.0;
  v[15] = 603.8;
  v[16] = 557.1;
  v[17] = -557.1;
  v[18] = 80.5;
  v[19] = -80.5;
  v[8] = 20.12;
  v[29] = 125900.0;
  v[34] = 628.4;
  v[35] = 125.2;
  std::fflush(stdout);
  if (Calc_DWQB_Querschnitt() != 0) return 2;
  if (Calc_DWQB_Line_Stress_Coefficients() != 0) return 10;
  if (Init_DWQB_Part_Stress_Points() != 0) return 11;
  L.loaded_kind = kind;
  return 0;
}

// σ and τ at every stress point (forces unchanged: loaded kind 1).
inline void Fixture_Spannungen(const double F[8], Profil_Spannungen* out) {
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte();
  *out = Profil_Spannungen{};
  for (int i = 0; i < L.point_count; ++i) {
    const double sigma = F[7] * L.M_omega[i] + F[5] * L.M_zeta[i] + F[4] * L.M_eta[i] + F[0] * L.N[i];
    const double tau = F[6] * L.T_omega[i] + F[3] * L.T[i] + F[2] * L.V_zeta[i] + F[1] * L.V_eta[i];
    const double sv = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    g_sigma[i] = sigma;
    if (i == 0) {
      out->sigma_min = out->sigma_max = sigma;
      out->tau_min = out->tau_max = tau;
      out->sigma_v_min = out->sigma_v_max = sv;
      continue;
    }
    out->sigma_min = std::min(out->sigma_min, sigma);
    out->sigma_max = std::max(out->sigma_max, sigma);
    out->tau_min = std::min(out->tau_min, tau);
    out->tau_max = std::max(out->tau_max, tau);
    out->sigma_v_min = std::min(out->sigma_v_min, sv);
    out->sigma_v_max = std::max(out->sigma_v_max, sv);
  }
  out->sigma_abs_max = std::max(std::fabs(out->sigma_max), std::fabs(out->sigma_min));
  out->tau_abs_max = std::max(std::fabs(out->tau_max), std::fabs(out->tau_min));
  out->sigma_v_abs_max = std::max(std::fabs(out->sigma_v_max), std::fabs(out->sigma_v_min));
}

inline std::int32_t Fixture_Teilart(std::int32_t i, double* c_t, double* s1, double* s2) {
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte();
  if (i < 0 || i >= L.line_count || L.part_code[i] == -2) {
    *c_t = *s1 = *s2 = 0.0;
    return -2;
  }
  *c_t = std::max(L.c_t[i], 1.0);
  *s1 = 10.0 * g_sigma[L.part_points[i][0]];
  *s2 = 10.0 * g_sigma[L.part_points[i][1]];
  return L.part_code[i];
}

inline const Stahlstab_Profil_Dienste kFixture_Dienste = {Fixture_Laden,   Fixture_Spannungen, nullptr,
                                                          Fixture_Teilart, Fixture_Typ,        Fixture_Werte};

// The section record of a database profile as the steel module sets it up.
inline Stahl_Querschnitt_Record Datenbank_Querschnitt(const char* name, std::int32_t material, char sign = ' ') {
  Stahl_Querschnitt_Record s{};
  s.state = 2;
  s.material = material;
  const Profil_Eintrag* e = Finde(name);
  s.database_number = e != nullptr ? e->nummer : 0;
  s.shape = 0;
  std::snprintf(s.key, sizeof s.key, "%c   %-35s", sign, name);
  return s;
}

// Option numbers: O0 = v·65536 + v (v 3 with the Eurocode switch, else 2),
// O1 = c·65536 + c, O2 = 4·65536 + DIN stress checks, O3 = EN word·65536 +
// DIN stress rules; each stored plus 0.1.
inline void Setze_Optionen(Stahl_Profil_Record& p, int O0, int O1, int O2, int O3) {
  p.optionen[0] = static_cast<float>(O0 + 0.1);
  p.optionen[1] = static_cast<float>(O1 + 0.1);
  p.optionen[2] = static_cast<float>(O2 + 0.1);
  p.optionen[3] = static_cast<float>(O3 + 0.1);
}

}  // namespace kuvo::test
