// Result records of the timber frame wall and the timber column checks and
// their maximum-utilisation accessors.
//
// The first field (Objekt_Result::Zustand) is the error code: 0 valid; for a
// wall the code of the failing fastener connection (nothing else of the
// record is then valid), for a column 83 when the section has no area.
// Utilisations are fractions (1.0 = 100 %); −1.0 marks a check that is
// switched off. Support forces are in kN, compression positive, tension
// (anchoring needed) negative; 1e100 while no call has computed them.
#pragma once

#include <cstdint>

#include "model/objresult.h"

namespace kuvo {

// Start value of the minimum support forces.
inline constexpr double kHolz_Keine_Auflagerkraft = 1e100;

struct Holztafel_Result : Objekt_Result {
  // Governing capacity of the diaphragm shear flow: 0 not set, 1 fasteners,
  // 2 shear of the sheathing, 3 buckling of the sheathing.
  int32_t Versagensart = 0;
  double eta_Scheibe = 0;
  double eta_Schwelle = 0;
  double eta_Rippen_aussen = 0;
  double eta_Rippen_innen = 0;
  double eta_Druckgurt = 0;
  double eta_Verformung = 0;
  double eta_max = 0;
  int32_t Anker = 0;  // 1 when the minimum support forces were evaluated
  double A_min_links = kHolz_Keine_Auflagerkraft;
  double A_min_rechts = kHolz_Keine_Auflagerkraft;
};

struct Holzstuetze_Result : Objekt_Result {
  double eta_x = 0;  // buckling about x; −1.0 when switched off
  double eta_y = 0;  // buckling about y; −1.0 when switched off
  double eta_max = 0;
};

// eta_max when the record exists and is valid, else −1.0. They never compute.
double Get_Holztafel_MaxAusnutzung(const Holztafel_Result* r);
double Get_Holzstuetze_MaxAusnutzung(const Holzstuetze_Result* r);

}  // namespace kuvo
