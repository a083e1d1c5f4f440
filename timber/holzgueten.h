// The timber material library: material type codes and grades, the grade
// tables of solid timber, glulam and Baubuche GL75, the names of materials,
// grades and fastener types, strengths (EN 1995-1-1 / DIN 1052 with the
// board standards EN 12369-1, EN 300, EN 312, EN 622, EN 520), moduli,
// densities, k_mod, γ_M and k_c,90.
//
// Units: strengths and moduli are returned in kN/m² (the N/mm² values of the
// tables times 1000), densities in kg/m³, thicknesses and section sides are
// given in mm.
//
// Lookups write through optional output pointers (a null pointer is not
// written) and answer 1 when type and grade are known, else 0. An answer of
// 1 does not promise that every output was written: callers preset them.
//
// Design code: the lookups that depend on it take the rules (Holz_Regeln)
// as their first argument; nothing here keeps a copy of them.
//
// The library lives in kuvo::timber: the building model names the wall
// materials with a Get_Material_Name of its own.
#pragma once

#include <string>

#include "common/field_range.h"
#include "host/text_limits.h"
#include "timber/holz_regeln.h"

namespace kuvo::timber {

// Material type codes (Holz_Materialtyp), -13 to 19.
enum Holz_Materialtyp : int {
  HMT_Steico_Joist = -13,
  HMT_Steico_Wall = -12,
  HMT_Steico_GLVL = -11,
  HMT_Vollholz_C24 = -10,   // read by the density lookup as softwood C24
  HMT_Nadelholz = 0,
  HMT_Laubholz = 1,
  HMT_BSH_EC = 2,
  HMT_BSH_DIN = 3,
  HMT_OSB = 4,
  HMT_Gipskarton = 5,
  HMT_Sperrholz = 6,
  HMT_Spanplatte = 7,
  HMT_Faserplatte = 8,
  HMT_Fermacell = 9,
  HMT_Kerto_S = 10,
  HMT_Kerto_Q = 11,
  HMT_Stahlblech = 12,
  HMT_Furnierschichtholz = 13,
  HMT_Frei = 14,
  HMT_Ohne = 15,
  HMT_Aluminiumblech = 16,
  HMT_Baubuche_GL75 = 17,
  HMT_Baubuche = 18,
  HMT_Steico_LVL = 19,
};
constexpr int kHolz_Frei_Code = -999;  // type or grade of the free material

// One row of a grade table: moduli and strengths in N/mm², density in kg/m³.
struct Holzguete {
  const char* Name;
  double E0_mean, E90_mean, G_mean, rho_k;
  double fm_k, ft0_k, ft90_k, fc0_k, fc90_k, fv_k;
};

// The seven grade tables (constant, process-wide).
extern const Holzguete Nadelholz_DIN[12];
extern const Holzguete Nadelholz_EC[12];
extern const Holzguete Laubholz_DIN[6];
extern const Holzguete Laubholz_EC[8];
extern const Holzguete BSH_EC_Tabelle[14];
// Rows 0-7 the grades of type 3; rows 8-15 the same grades with the shear
// strength used in EC mode (and other ft,90,k).
extern const Holzguete BSH_DIN_Tabelle[16];
extern const Holzguete Baubuche_GL75_Tabelle[2];

// The user-defined embedding law f_h,k = c0 · d^c1 · t^c2 · ρ^c3 (d, t in mm,
// ρ in kg/m³), used only while Aktiv is nonzero.
struct VM_Lochleibungsansatz {
  double c0, c1, c2, c3;
  int Aktiv;
};

// The user-defined wood-based panel ("Freies Material"); strengths and moduli
// in N/mm², density in kg/m³. The arrays of four follow the kinds of stress
// "Platte parallel", "Platte senkrecht", "Scheibe parallel", "Scheibe
// senkrecht".
// Its name keeps 99 characters (100 bytes with the zero in code page 850).
constexpr int kFrei_Name_Zeichen = 99;

struct Holzwerkstoff_Frei {
  int Typ;            // behaves like 4 OSB, 5, 6, 7 or 8
  char Name[Text_Field_Bytes(kFrei_Name_Zeichen)];  // UTF-8
  double E_mean[4];
  double G_mean[4];
  double rho_k;
  double fm_k[4];
  double ft_k[4];
  double fc_k[4];
  double fv_k[4];
  double kmod[3][5];  // service class 1-3 by load-duration class 0-4
  double kdef[3];
  double gamma_M;
  VM_Lochleibungsansatz Lochleibung;  // the tail of the record
};

// 1 when type or grade marks the free material (type 14 or -999, grade -999).
int Is_Freies_Material(int typ, int guete);

// Names. The material names are answered as a text of the caller's own;
// Get_VM_Typname answers a fixed text, valid to the end. Only the low byte of
// the material type counts, taken as a signed code.
std::string Get_Material_Name(const Holz_Regeln& regeln, int typ, int guete);
std::string Get_Material_Guetename(const Holz_Regeln& regeln, int typ, int guete);
const char* Get_VM_Typname(int vm_typ, int generisch);
// Board thickness in mm of a Fermacell grade; 0.0 outside 0-4.
double Get_Fermacell_Dicke(int guete);

// The thicknesses (mm) a board kind comes in: one table for the board's
// strength classes, the sheathing page and the reader of the wall record.
// OSB above 6 up to 25 mm (the thickness classes of EN 12369-1 Table 2
// begin above 6 mm: a board of 6 mm has no strengths), Kerto-S 21 to 75 mm,
// Kerto-Q 21 to 24 mm (grade 0) and 27 to 69 mm (grade 1), Fermacell the
// board of its grade.
struct Platten_Dickenbereich {
  double min = 0.0, max = 0.0;
  bool min_offen = false;  // the thickness lies above min
};
inline constexpr Platten_Dickenbereich kOSB_Dicken{6.0, 25.0, true};
inline constexpr Platten_Dickenbereich kKerto_S_Dicken{21.0, 75.0, false};
inline constexpr Platten_Dickenbereich kKerto_Q_Dicken[2] = {{21.0, 24.0, false}, {27.0, 69.0, false}};
// The range of a board kind and grade; false for a board whose thickness
// no range of its own bounds (and for a Fermacell grade outside the list).
bool Get_Platten_Dickenbereich(int typ, int guete, Platten_Dickenbereich* bereich);
// True when t lies within the range.
bool In_Platten_Dickenbereich(const Platten_Dickenbereich& bereich, double t);
// The page's range entry of a sheathing thickness in a board kind with a
// range of thicknesses (OSB, Kerto-S, the two Kerto-Q grades): a typed
// thickness beyond a closed end is set to that end with the range's message
// ("Beplankungsdicke t (OSB): 25.01 muss größer als 6 und höchstens 25 mm
// sein; 25 mm eingesetzt."), one at or below an open end is refused. Null
// for the other boards (the record's own range holds them).
const Field_Range* Get_Platten_Dicken_Feld(int typ, int guete);

// Characteristic strengths of one kind of stress (0-9), in kN/m². d1, d2 are
// the section sides (boards: d1 the thickness). Answers 0 with nothing
// written for an unknown type or grade, else 1.
int Get_Material_Festigkeit(const Holz_Regeln& regeln, int typ, int guete, int nkl, int art, double d1, double d2,
                            double* fm, double* ft, double* fc, double* fv, double* fc90,
                            double* kh);
// The compressive strength across the grain or the board (kN/m²; 0.0 when
// there is none) of the fastener calculation and the timber wall modules.
double Get_Material_Werte_VM(const Holz_Regeln& regeln, int typ, int guete, int nkl, int alternativ);

// E_mean, G_mean, E_05, G_05 (kN/m²) for one kind of stress and thickness t
// (mm). Answers 0 for an unknown type or grade, else 1 (also when the
// material has no value for the kind or thickness).
int Get_Material_Steifigkeit(const Holz_Regeln& regeln, int typ, int guete, int art, double t, double* E_mean,
                             double* G_mean, double* E_05, double* G_05);
// Characteristic density ρ_k in kg/m³. Steel plate answers 78500 and
// aluminium sheet 27000: the callers take these as weights in daN/m³ and rely
// on them.
int Get_Material_Rohdichte(const Holz_Regeln& regeln, int typ, int guete, double t, double* rho_k,
                           const Holzwerkstoff_Frei* frei);
// k_mod by service class (0: no modification) and load-duration class (0
// "ständig" to 4 "sehr kurz", 5 wind, 6 and 7 as 4).
int Get_Material_kmod(const Holz_Regeln& regeln, int typ, int guete, int nkl, int kled, double* kmod,
                      const Holzwerkstoff_Frei* frei);

// γ_M of a member's material (EN 1995-1-1 Table 2.3 with the annex; DIN 1052
// 1.3 and 1.0 accidental).
double Get_gammaM_Material(const Holz_Regeln& regeln, signed char typ, int guete, int aussergewoehnlich);

// k_c,90 of a loaded sill or plate (EN 1995-1-1 6.1.5): l1 the distance of the
// loaded areas, h the depth of the member, same unit.
double Get_kc90(int typ, double l1, double h);

// The aluminium block: partial factors of aluminium (EN 1999-1-1, 6.1.3,
// recommended values). Nothing in the program sets an annex block for
// aluminium, so one constant record stands in for it.
struct Holz_Aluminium_Block {
  double gamma_M1;  // material factor of members
  double gamma_M2;  // plate bearing
};
const Holz_Aluminium_Block* Get_Holz_Aluminium_Block();

}  // namespace kuvo::timber
