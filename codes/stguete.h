// Steel grades: name, elastic constants, yield strength by plate thickness,
// tensile strength and weld factor of a grade code. Two built-in tables of
// 44 grades each, one after DIN 18800 and one after EN 1993, and a default
// row per table for every position outside it.
//
// Grade code: bits 0-15 the position in a table; the high 16 bits, read as
// a signed number, select the table (1 EN 1993, every other value DIN 18800).
// No lookup fails: a position of 44 and above answers the default row
// ("?????", the S235 values of the selected table).
#pragma once

#include <cstdint>

namespace kuvo {

struct StGuete_Row {
  int32_t code;        // position in its table, 0-43; 44 in the default rows
  const char* name;    // display name (UTF-8)
  double E;            // modulus of elasticity, N/mm²
  double G;            // shear modulus, N/mm²
  double nu;           // Poisson's ratio
  double alpha_T;      // coefficient of thermal expansion, 1/K
  double fy_1;         // yield strength for t <= t_lim, N/mm²
  double fy_2;         // yield strength for t > t_lim, N/mm²
  double t_lim;        // limit thickness between fy_1 and fy_2, mm
  double t_max;        // upper end of the second thickness range, mm
  double fu;           // tensile strength, N/mm²
  double alpha_w;      // weld factor α_w
};

constexpr int kStGuete_Rows = 44;          // rows of each built-in table
constexpr int32_t kStGuete_EN_Table = 1;   // high word selecting EN 1993

// The two-word design-code record the steel checks are given: the design
// code (0 DIN 18800, 1 EN 1993) and a reserved word (0).
struct Bemessungsnorm_Record {
  int32_t norm;
  int32_t reserve;
};

// Row of a grade code (never null).
const StGuete_Row* Get_StGuete(int32_t code);
const char* Get_StGuete_Name(int32_t code);
// E in N/mm²; G in N/mm² into *G_out when G_out is not null.
double Get_StGuete_E(int32_t code, double* G_out);
// Yield strength in N/mm² for the plate thickness t_mm: fy_1 up to and
// including t_lim, fy_2 above it (t_max is not consulted).
double Get_StGuete_fy(int32_t code, double t_mm);
// Tensile strength in N/mm².
double Get_StGuete_fu(int32_t code);

// Grade code for the design code: with the low 16 bits of the design-code
// word 1 (EN 1993) 0x10000 plus the grade's low 16 bits, else (DIN 18800)
// the grade's low 16 bits.
int32_t Make_Guete_Code(int32_t design_code_word, int32_t grade);
// Make_Guete_Code with the record's design code; EN 1993 without a record.
int32_t Get_Guete_Code(const Bemessungsnorm_Record* record, int32_t grade);

}  // namespace kuvo
