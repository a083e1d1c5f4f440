// Result records of the timber frame wall and the timber column checks and
// their maximum-utilisation accessors.
//
// The first field (Objekt_Result::Zustand) is the error code: 0 valid; for a
// wall the code of the failing fastener connection (nothing else of the
// record is then valid), for a column 83 when the section has no area;
// kHolz_Nicht_nachgewiesen when a check could not be made because a
// resistance it needs is 0, below 0 or not determinable (the reasons in
// the record).
// Utilisations are fractions (1.0 = 100 %); −1.0 marks a check that is
// switched off. Support forces are in kN, compression positive, tension
// (anchoring needed) negative; 1e100 while no call has computed them.
#pragma once

#include <cstdint>
#include <string>

#include "model/objresult.h"

namespace kuvo {

// Error code of a wall or column whose check lacks a resistance.
inline constexpr int kHolz_Nicht_nachgewiesen = 1101;

// The checks of a timber frame wall, in the order of its panel.
enum Holztafel_Pruefung : int {
  kHT_Scheibe,
  kHT_Schwelle,
  kHT_Druckgurt,
  kHT_Rippen_aussen,
  kHT_Rippen_innen,
  kHT_Verformung,
  kHT_Anzahl
};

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
  // Per check, why it could not be made ("Schubfestigkeit der Beplankung
  // hinten f_v,d = 0"); empty for a check that was made or is off.
  std::string Grund[kHT_Anzahl];
  // Why none of the wall's checks was made: the finding of a side's
  // fastener as its page refuses it, or of a side's free sheathing without
  // its values, the side named ("Verbindungsmittel hinten: Mindestabstand
  // a1 unterschritten"); the reason of every check. Empty otherwise.
  std::string Befund;
};

struct Holzstuetze_Result : Objekt_Result {
  double eta_x = 0;  // buckling about x; −1.0 when switched off
  double eta_y = 0;  // buckling about y; −1.0 when switched off
  double eta_max = 0;
  // Why the buckling or tension check could not be made; empty otherwise.
  std::string Grund;
};

// eta_max when the record exists and is valid, else −1.0. They never compute.
double Get_Holztafel_MaxAusnutzung(const Holztafel_Result* r);
double Get_Holzstuetze_MaxAusnutzung(const Holzstuetze_Result* r);

// Why a wall's check `p` has no valid result: the reason of that check, or
// for a wall whose checks were not made at all (its finding, or the text of
// its error) that reason; empty when the check has a result (or there is
// no record).
std::string Get_Holztafel_Grund(const Objekt_Result* r, Holztafel_Pruefung p);
// True for a wall none of whose checks was made (a finding of its fastener
// or sheathing, no sheathing at all, an error of the connection): its
// record holds no values of any check.
bool Is_Holztafel_ohne_Nachweise(const Objekt_Result* r);
// All reasons of a wall without valid result, joined by "; " (the panel's
// and the summary's text); empty for a valid result.
std::string Get_Holztafel_Gruende(const Objekt_Result* r);
// Why a column has no valid result; empty for a valid one.
std::string Get_Holzstuetze_Grund(const Objekt_Result* r);

}  // namespace kuvo
