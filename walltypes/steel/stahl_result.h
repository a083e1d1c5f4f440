// Result records of the steel bracings and steel columns, their gathering
// over the load combinations of one calculation and their accessors.
//
// Normal forces tension positive (compression negative), forces kN, moments
// kNm, utilisations as ratios (1.0 = 100 %). `Zustand` is the error code:
// 0 valid; once a member check of the run fails the record stays failed.
#pragma once

#include <cstdint>

#include "model/objresult.h"

namespace kuvo {

// Error codes of the steel results.
enum : int32_t {
  kStahl_Fehler_Nachweis = 1,  // a member check could not be made (section not readable, no χ)
  kStahl_Fehler_EC3 = 2,       // Eurocodes without partial factors of the EC3 block
  kStahl_Fehler_Profil = 3,    // a member's standard profile is not in the profile catalogue
  kStahl_Fehler_Festigkeit = 4,  // the partial factor γM is not above 0: no design strength f_y/γM
};
// German text of an error code for panels and tables ("" for 0).
const char* Get_Stahl_Fehlertext(int32_t error);

constexpr int kStahl_Stationen = 11;  // beam stations x = 0, 0.1 L, ..., L

struct Stahlverband_Result : Objekt_Result {
  int32_t filled = 0;  // 1 once a load combination was taken in
  double M_max[kStahl_Stationen] = {}, M_min[kStahl_Stationen] = {};  // beam, kNm
  double Q_max[kStahl_Stationen] = {}, Q_min[kStahl_Stationen] = {};  // beam, kN
  double U_Riegel[kStahl_Stationen] = {};
  double N_Riegel_max = 0, N_Riegel_min = 0;
  double N_Stiel_links_max = 0, N_Stiel_links_min = 0;
  double N_Stiel_rechts_max = 0, N_Stiel_rechts_min = 0;
  double N_Diagonale_1_max = 0, N_Diagonale_1_min = 0;  // acts for F > 0
  double N_Diagonale_2_max = 0, N_Diagonale_2_min = 0;  // acts for F <= 0
  double U_Stiel_links = 0, U_Stiel_rechts = 0;
  double U_Diagonale_1 = 0, U_Diagonale_2 = 0;
  double A_V_max = 0, A_V_min = 0;  // vertical reaction of the left support
  double B_V_max = 0, B_V_min = 0;  // of the right support
  double A_H_max = 0, A_H_min = 0;
  double B_H_max = 0, B_H_min = 0;
  double U_max = 0;
};

struct Stahlstuetze_Result : Objekt_Result {
  int32_t filled = 0;
  double N_max = 0;  // kN, tension positive
  double N_min = 0;  // largest compression
  double U_max = 0;
};

// Gathers one combination of a column: code < 0 clears the record;
// N_extremes is the force handed to the check (compression positive).
void Merge_Stahlstuetze(Stahlstuetze_Result& r, int code, double N_extremes, double utilisation);

// Largest utilisation; -1.0 without a record or with an error (a valid
// result answers U_max even when it is 0).
double Get_Stahlverband_MaxAusnutzung(const Stahlverband_Result* r);
double Get_Stahlstuetze_MaxAusnutzung(const Stahlstuetze_Result* r);

}  // namespace kuvo
