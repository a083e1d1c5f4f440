// Aluminium alloys after EN 1999-1-1: name and tensile strength of an alloy
// in one temper and thickness range, by alloy id. One built-in table of 97
// rows (0-50 sheet, strip and plate; 51-91 extruded and drawn products;
// 92-96 longitudinal "(L)" and transverse "(T)" values) and a default row.
//
// Alloy id: bits 0-15 the position in the table, the high 16 bits are not
// consulted. No lookup fails: a position of 97 and above answers the default
// row ("?????", fu 220).
//
// Only name and fu are read in this system. The built-in rows carry them and
// the elastic constants (E, G, ν, α equal in every row); t_min, t_max, f0,
// A50, the HAZ values, ρ, n_p are 0 and alloy, temper and buckling class ""
// until a check needs them.
#pragma once

#include <cstdint>

namespace kuvo {

struct AlGuete_Record {
  int32_t id;              // position in the table, 0-96; 97 in the default row
  const char* name;        // display name (UTF-8; "¾" stands for "at most")
  const char* alloy;
  const char* temper;
  double t_min;            // thickness range, mm
  double t_max;
  double E;                // 70000 N/mm²
  double G;                // 27000 N/mm²
  double nu;               // 0.3
  double alpha;            // 2.3e-5 1/K
  double f0;               // 0.2 % proof strength, N/mm²
  double fu;               // tensile strength, N/mm²
  double A50;              // elongation, %
  double f0_haz;           // N/mm²
  double fu_haz;           // N/mm²
  double rho_o_haz;
  double rho_u_haz;
  const char* knickklasse; // buckling class "A" or "B"
  double n_p;
};

constexpr int kAlGuete_Rows = 97;

// Record of an alloy id (never null).
const AlGuete_Record* Get_AlGuete(int32_t id);
const char* Get_AlGuete_Name(int32_t id);
// Tensile strength in N/mm².
double Get_AlGuete_fu(int32_t id);

}  // namespace kuvo
