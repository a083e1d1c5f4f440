// The wind input and results of a project: one record that the project's
// "#BASICS" record holds and the project file writes and reads. The wind
// pages edit it in place; the wind calculation refreshes its reference
// values and stores the resultants R and M in it; the load cases read it.
//
// Wind directions are numbered 1 to 4: 1 "Wind von links", 2 "Wind von
// rechts" (wind along x), 3 "Wind von vorne", 4 "Wind von hinten" (wind
// along y); arrays indexed by direction use k - 1.
#pragma once

namespace kuvo {

constexpr int kWindRichtungen = 4;

// Initial values are those of a new project. The calculation methods are
// stored in the project file where one is not "automatisch" (older files
// hold none: a project read from one starts with "automatisch").
struct Wind_Daten {
  // Wind resultants (per direction 1..4 at index 0..3).
  int Windrichtung_aktiv[kWindRichtungen] = {1, 1, 1, 1};
  int Windberechnungsmethode[kWindRichtungen] = {0, 0, 0, 0};
  // Velocity pressure profile.
  int Windzone = 1;                 // 0..3 for the zones " 1" .. " 4"
  int Bodenrauhigkeitsprofil = 3;   // 0..5, terrain category of the standard profile
  int qref_nach_Windzone = 1;       // q_ref follows the wind zone
  int Hoehenfaktor_nach_NN = 1;     // Hoehenfaktor follows the altitude
  int qref_eff_berechnen = 1;       // q_ref_eff = Hoehenfaktor · q_ref
  double q_ref = 0.39;              // kN/m²
  double Hoehe_ueber_NN = 60.0;     // m
  double Hoehenfaktor = 1.0;        // –
  double q_ref_eff = 0.39;          // kN/m²
  double q_h = 0.67;                // kN/m², q at the total height (refreshed by page and chapter)
  int Profil_benutzerdefiniert = 0; // user-defined profile through three points
  double Profil_z[3] = {5.0, 10.0, 15.0};   // m, in the order typed
  double Profil_q[3] = {0.8, 1.0, 1.15};    // kN/m²
  // Results.
  double Wind_R[kWindRichtungen] = {0.0, 0.0, 0.0, 0.0};  // kN
  double Wind_M[kWindRichtungen] = {0.0, 0.0, 0.0, 0.0};  // kNm, about the top of the walls, >= 0
};

}  // namespace kuvo
