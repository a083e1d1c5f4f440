// Concrete and reinforcing-steel materials: the common grade lists with
// their values, the material laws of the concrete (DIN 1045-1 tables,
// ÖNORM B 4700 tables, EN 1992-1-1 Table 3.1), the material structure that
// the concrete design engine reads, and the partial safety factors.
//
// Units: strengths and moduli in N/mm², strains in per mille (concrete
// strains negative in compression), densities in kg/m³, unit weights in
// kN/m³.
//
// Design codes of this library (the numbers of Get_Norm_Name): 0 DIN 1045
// (7.88), 1 DIN 1045-1, 2 DIN-Fachbericht 102, 3 ÖNORM B 4700, 4 EN 1992-1-1,
// 5 DIN-Fachbericht 101, 6 DIN-Fachbericht 103, 7 DIN-Fachbericht 104,
// 8 DIN 1055-100, 9 DIN 1053-100, 10 EN 1992-1-2. A grade is stored in an
// options record as a position in the picker list of a code; the
// conversions below turn it into an index of the common list.
//
// Common concrete list: 0-4 the old grades B15 to B55, 5-19 C12/15 to
// C100/115, 20-29 the Austrian grades, 30 the free grade. A lightweight grade
// LC12/13 to LC60/66 is the index of the normal-weight grade of the same
// strength row (5 to 15) with a lightweight flag.
// Common steel list: 0-2 the old steels, 3-12 the current ones, 13 free.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "codes/ec2.h"

namespace kuvo {

// ---------------------------------------------------------------------------
// Grades

constexpr int kBeton_Alt = 5;          // old grades, indices 0-4
constexpr int kBeton_Neu = 25;         // indices 5-29
constexpr int kBeton_Frei = 30;        // the free grade
constexpr int kStahl_Frei = 13;        // the free steel
constexpr double kRohdichte_Normal = 2200.0;  // kg/m³

// 1 for the host applications that offer B550 and B600 in the steel lists
// (734, 779, 785, 806), else 0; asked afresh on every conversion.
int Get_BSt_Liste_Erweitert();
// Common concrete index of a position in the concrete list of a code; sets
// *leicht to 1 for a lightweight grade, else 0 (leicht may be null).
int Get_Betonguete_Index_Norm(int position, int code, int* leicht);
int Get_Stahlguete_Index_Norm(int position, int code);
int Get_Stahlguete_Position_Norm(int index, int code);
// Unit weight of concrete: 24.0 normal concrete, density·0.01 lightweight
// concrete; reinforced (unbewehrt 0) 1.0 more.
double Get_Beton_Wichte(int unbewehrt, int leicht, double rohdichte_kg_m3);

// Grade names of the common lists (with their leading blank, as stored);
// "" outside the lists. Lightweight names for the rows 5-17.
const char* Get_Beton_Gueten_Name(int index);
const char* Get_Leichtbeton_Name(int index);
const char* Get_Stahl_Gueten_Name(int index);
// Cube strength fck,cube of a grade (N/mm²; lightweight rows for leicht),
// 0.0 outside the table.
double Get_Beton_fck_cube(int index, int leicht);

double Get_BSt_fyk(int index);
double Get_BSt_Es(int index);
double Get_BSt_Duktil(int index);
// ftk = fyk·(ftk/fyk) of the steel; writes εuk (per mille) through eps_uk.
double Get_BSt_ftk(int index, double fyk, double* eps_uk);

// ---------------------------------------------------------------------------
// Material laws. The first argument of every law is the law variant:
// 0 DIN 1045 (7.88), 1 DIN 1045-1 and the Fachberichte, 3 ÖNORM B 4700,
// 4 EN 1992 (Table 3.1 formulas); a negative variant counts as 4, any other
// as 1. The grade index is that of the common list (30 and above: free grade,
// taking its table values from the row of Get_Beton_Tabellenindex).

double Calc_Beton_fcm(int variant, double fck, double rohdichte);
double Calc_Beton_n(int variant, int index, double fck);
double Calc_Beton_eps_c2(int variant, int index, double fck, double rohdichte, double* eps_cu2);
double Calc_Beton_eps_c1(int variant, int index, double fck, double rohdichte, double* eps_c1u);
double Calc_Beton_eps_c3(int variant, int index, double fck, double rohdichte, double* eps_cu3);
double Calc_Beton_fctm(int variant, int index, double fck, double rohdichte, double preset);
// Ecm; the second modulus (Ec0m, or Ecm/αi under EN 1992) goes through
// second when it is not null.
double Calc_Beton_Ecm(int variant, int index, double fck, double rohdichte, double* second);
double Get_Beton_alpha_i(int variant, double fcm);
double Calc_Beton_k_Faktor(int variant, double fc, double Ecm, double eps_c1);
int Get_Beton_Tabellenindex(double fck);
double Get_fct_eff_Min(int variant, int leicht);
double Calc_Ect_R(double fct, double unused);
// η1 = 0.4 + 0.6·ρ/2200 (EN 1992-1-1 11.3.1, Eq. 11.1).
double Calc_Beton_eta1(double rohdichte);

// ---------------------------------------------------------------------------
// Material structure

struct StahlBeton_Beton {
  std::int32_t Guete = 0;        // common concrete index
  std::int32_t Leichtbeton = 0;
  double fck = 0;
  double Beton_Wert_1 = 0;
  double eps_c2 = 0;             // ‰, negative
  double eps_cu2 = 0;            // ‰, negative
  double n_Exponent = 0;
  double Ecm = 0;
  double Rohdichte = 0;          // kg/m³
  double fctm = 0;
  double fcm = 0;
  double Schwinddehnung = 0;
  double Beton_Wert_2 = 0;
  double Beton_Wert_3 = 0;
  double phi_Kriechzahl = 0;
  double eps_cs = 0;
  std::int32_t Beton_Int_1 = 0;
  std::int32_t Beton_Int_2 = 0;
  std::int32_t Beton_Int_3 = 0;
  double Beton_Werte[6] = {};
  char Name[20] = {};
  double fcd = 0;
  double eta1 = 0;
  double fctk_005 = 0;
  double Beton_Wert_4 = 0;
  double Beton_Wert_5 = 0;
  double alpha_cc = 0;
  std::int32_t Nichtlinear = 0;
};

struct StahlBeton_Stahl {
  std::int32_t Guete = 0;        // common steel index
  double fyk = 0;
  double fyk_Rechen = 0;
  double ftk = 0;
  double Stahl_Wert_1 = 0;
  double eps_uk = 0;             // ‰
  double eps_yd = 0;             // ‰
  double Es = 0;
  double Stahl_Wert_2 = 0;
  char Name[20] = {};
  double fyd = 0;
  double ftd = 0;
};

struct StahlBeton_Struct {
  std::int32_t Norm_Neu = 0;     // 0 DIN 1045 (7.88), 1 the newer codes
  std::int32_t Neue_Ausgabe = 0;
  std::int32_t Oenorm = 0;
  std::int32_t EC2_NA = 0;
  std::int32_t EC2_NA_2 = 0;
  std::int32_t Bemessungssituation = 0;  // 0 persistent/transient, 1 accidental, 2 given factors
  std::int32_t Reserve_A = 0;
  std::int32_t Reserve_B = 0;
  double gamma_c = 0;
  double gamma_s = 0;
  std::int32_t Arbeitslinie = 0;
  double Modulverhaeltnis = 0;   // Es/Ec for law kind 3
  std::int32_t Anzahl_Beton = 0;
  std::int32_t Anzahl_Stahl = 0;
  StahlBeton_Beton* Beton = nullptr;   // owned
  StahlBeton_Stahl* Stahl = nullptr;   // owned
  NAD_EC2_Params* NAD_EC2 = nullptr;   // owned
  std::int32_t Niveau_Polynom = 0;
  double xd_Grenze = 0;
};

// Law variant of a structure: 0 without Norm_Neu, 4 with an EC 2 flag,
// 3 ÖNORM, else 1.
int Get_StahlBeton_Variante(const StahlBeton_Struct* s);

int Make_StahlBeton_Struct(StahlBeton_Struct* s, int n_beton, int n_stahl);
void Free_StahlBeton_Struct(StahlBeton_Struct* s);
void Clear_StahlBeton_Struct(StahlBeton_Struct* s);
void Reset_StahlBeton_Werte(StahlBeton_Struct* s);
void Copy_StahlBeton_Struct(const StahlBeton_Struct* source, StahlBeton_Struct* target);
void Copy_StahlBeton_Beton(const StahlBeton_Beton* source, StahlBeton_Beton* target);
void Copy_StahlBeton_Stahl(const StahlBeton_Stahl* source, StahlBeton_Stahl* target);
void Set_StahlBeton_Werte(StahlBeton_Struct* s, int kind, int stahl, double d1, double d2, double d3,
                          double d4, double d5, double d6, double d7);
int Check_StahlBeton_Struct(StahlBeton_Struct* s);
// Derived material values. annex: the EC 2 block the caller's run is
// designed with; it is copied into the record's block for a material of an EC
// 2 edition (null: the record's block stays as it is).
int Calc_StahlBeton_Materialdaten(StahlBeton_Struct* s, const NAD_EC2_Params* annex);
// The values that the design-level switch changes, saved by the caller's
// Set_Nachweis_Niveau_Polynom for its Reset_Nachweis_Niveau_Polynom.
struct StahlBeton_Niveau_Kopie {
  bool held = false;
  double gamma_c = 0, gamma_s = 0;
  int Guete = 0, Nichtlinear = 0;
  double fck = 0, alpha_cc = 0, eps_c2 = 0, eps_cu2 = 0, n_Exponent = 0, Ecm = 0, Rohdichte = 0,
         fctm = 0, fcm = 0;
  struct Stahl {
    int Guete;
    double fyk_Rechen, fyk, ftk, eps_yd, eps_uk, Es, Stahl_Wert_1;
  };
  std::vector<Stahl> stahl;
};
// Switches the structure to the design level (partial factors, mode 1 the
// serviceability values) and saves what it changes in `kopie`; Reset
// restores the saved values (0 when `kopie` holds none) and empties it.
int Set_Nachweis_Niveau_Polynom(StahlBeton_Struct* s, double gamma_c, double gamma_s, int mode,
                                StahlBeton_Niveau_Kopie& kopie);
int Reset_Nachweis_Niveau_Polynom(StahlBeton_Struct* s, StahlBeton_Niveau_Kopie& kopie);

// ---------------------------------------------------------------------------
// Partial safety factors and design limits

double Get_Beton_Festigkeit(int kind, int index);
double Get_Beton_Tau_Basis(int index, double fck);
double Get_xd_Grenzwert(const StahlBeton_Struct* s, double preset);
double Get_GammaC_Unbewehrt(int situation, double fck, double preset);
void Get_GammaC_GammaS(int code, double fck, int situation, double* gamma_c, double* gamma_s,
                       const NAD_EC2_Params* nad);
// The annex pair of a design situation of this library: 0 persistent and
// transient, 1 accidental, 3 and above the serviceability pair. bridge
// selects the factors of EN 1992-2. Answers 0 (outputs untouched) without
// an annex record or for situation 2.
int Get_NAD_EC2_Situationsfaktoren(const NAD_EC2_Params* nad, int bridge, int situation,
                                   double* gamma_c, double* gamma_s);

}  // namespace kuvo
