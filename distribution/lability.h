// Non-sway check of the storey's bracing with lability numbers: bending
// about both plan axes and twisting about the vertical axis (DIN 1045-1,
// 8.6.2, Eq. (26)/(27); EN 1992-1-1, 5.8.3.3, Eq. (5.18) with k1 = 0.31 and
// E_cd = E_cm/γ_cE, 5.8.6 (3), γ_cE from the national annex in use).
// The vertical loads: after DIN 1045-1 the service loads (γ_F = 1) of the
// rare combination; under the Eurocode the design values F_V,Ed of the
// fundamental combination (the design situation's extremes for the torsion
// sum). Nothing is stored: the result page and the document chapter
// recompute.
#pragma once

#include <string>
#include <vector>

#include "walltypes/requests.h"

namespace kuvo {

struct Splitting_Kennwerte;

enum class Nachweis_Status {
  Erbracht,
  Nicht_Erbracht,
  // No downward vertical load (or no rotation compliance): the criterion
  // has no meaning and is reported as such with its reason, never as
  // fulfilled.
  Nicht_Moeglich,
};
const char* Nachweis_Status_Text(Nachweis_Status s);  // "Nachweis erbracht", ...
// The verdict as the page and the document write it: "Nachweis nicht
// möglich (<grund>)" for a check that cannot be made, else as above.
std::string Nachweis_Text(Nachweis_Status s, const std::string& grund);

struct Lability_Richtung {
  double phi = 0;    // rad per MNm (φ')
  double EI = 0;     // MNm² (E_cd·I = E·I/γ_cE under the Eurocodes)
  double value = 0;  // DIN: lability number; Eurocode: admissible load, MN
  // The value could be worked out (a root is never taken of a negative
  // number: without a downward load the DIN number has no value).
  bool value_known = false;
  Nachweis_Status status = Nachweis_Status::Nicht_Moeglich;
  std::string grund;  // why the check is not possible
};

struct Lability_Wand {
  int number = 0;
  double E = 0;     // MN/m²
  double I = 0;     // m⁴
  double a = 0;     // m, |distance of the axis from M|
  double EIa2 = 0;  // MNm⁴
  double G = 0;     // MN/m²
  double I_T = 0;   // m⁴
  double GI_T = 0;  // MNm²
  // How the wall's torsion stiffness is taken (its material's answer).
  Torsion_Ansatz ansatz = Torsion_Ansatz::Nicht_Angesetzt;
};
// Short name of the way a torsion stiffness is taken, for the tables:
// "Platte", "Stiele", "-" (not taken).
const char* Torsion_Ansatz_Text(Torsion_Ansatz a);

struct Lability_Last {
  int number = 0;
  double qa = 0, qe = 0, qm = 0;  // kN/m (column: qa = V in kN)
  double l = 0;                   // m
  double r = 0;                   // m
  double term = 0;                // MNm²
};

struct Lability_Werte {
  int eurocode = 0;
  // The heights in the order they are added: above the walls, the walls,
  // below them, top of the foundation to the ground (m).
  double h_o = 0, h_G = 0, h_u = 0, h_F = 0;
  double h_ges = 0, alpha = 0, n = 0;
  // Partial factor of the modulus: the annex's γ_cE under the Eurocodes
  // (nationally determined, EN 1992-1-1, 5.8.6 (3)); 1 after DIN 1045-1.
  double gamma_cE = 1.0;
  double SigmaV = 0, F_ED = 0;  // MN
  // Where ΣV comes from: the row of the vertical load sums (0 "ständig",
  // 3 "selten"), characteristic (DIN) or design values (Eurocode).
  int V_Zeile = 3;
  double limit_DIN = 0;
  Lability_Richtung richtung[2];  // 0: displacement in x (φy), 1: in y (φx)
  std::vector<Lability_Wand> walls;
  double EI_omega = 0, GI_T_sum = 0;
  // The extremes of the loads exist: the rare combination (DIN), the
  // persistent and transient design situation (Eurocode).
  bool torsion = false;
  std::vector<Lability_Last> wall_loads, column_loads;
  double S_w = 0, S_c = 0, SumFr2 = 0;
  double value_T = 0, limit_T = 0;
  bool value_T_known = false;  // only for Σ F·r² > 0: its root is taken
  Nachweis_Status torsion_status = Nachweis_Status::Nicht_Moeglich;
  std::string torsion_grund;  // why the torsion check is not possible
};

// DIN limit 1/k with k = 0.2 + 0.1·n for n ≤ 3, else 0.6.
double Lability_Limit_DIN(double n);
// Eurocode admissible vertical load 0.31·n·EI/((n + 1.6)·h²) in MN.
double Lability_Value_EC(double n, double EI_MNm2, double h_ges);
// Eurocode limit of the torsion number √((n + 1.6)/(0.31·n)).
double Lability_Limit_Torsion_EC(double n);

// The values of both bending directions from the unit tilts of the slab
// (F[4][4], F[3][3]) of the splitting's values kw.
Lability_Werte Calc_Lability_Values(const Splitting_Kennwerte& kw);

}  // namespace kuvo
