// Masonry material library: unit weight, partial safety factor, long-term
// factor, Poisson ratio, unit strengths, initial shear and flexural
// strengths, modulus of elasticity, creep, the minimum load of basement
// walls, the characteristic compressive strength f_k and the material record
// of the masonry check.
//
// Two values decide which rules answer, held together in a rules record
// (Mwk_Regeln) that the caller hands to each getter that depends on them:
//   - the annex block: null means DIN 1053-100; otherwise the EC 6 block of
//     the national annex the caller follows (EN 1996-1-1 with its annex); its
//     first field `Variant` is the rules switch (nonzero: the rules of the
//     German national annex);
//   - the EC 6 tables switch: 1 lets the annex tables answer although the
//     annex block's rules switch is 0.
// "Annex tables allowed" means: an annex block exists and its rules switch is
// nonzero or the tables switch is 1.
//
// Index conventions (shared with Stab_MwkOps):
//   design situation 0 persistent/transient, 1 accidental, 2 seismic,
//                    3 user-defined (keeps its own values)
//   strength class   0..11: "2" "4" "6" "8" "10" "12" "16" "20" "28" "36" "48" "60"
//   mortar           0..7:  "I" "II" "IIa" "III" "IIIa" "DM" "LM21" "LM36"
//   unit kind        0..4:  Mauerziegel, Kalksandstein, Leichtbetonstein,
//                           Betonstein, Porenbetonstein
//   hole pattern     0..2:  Hohlblockstein, Hochlochstein, Vollstein
//   density class    0..13: 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.2 1.4 1.6 1.8 2.0 2.2 2.4
//
// The library keeps no state: every getter reads nothing else than its
// arguments and constant tables.
#pragma once

#include <cstdint>
#include <string>

#include "codes/ec6.h"

namespace kuvo {

constexpr int kMwk_Klassen = 12;
constexpr int kMwk_Moertel = 8;
constexpr int kMwk_Steinsorten = 5;
constexpr int kMwk_Lochbilder = 3;
constexpr int kMwk_Rohdichten = 14;

// Mortar indices.
enum Mwk_Moertel : int {
  Mwk_MG_I = 0, Mwk_MG_II = 1, Mwk_MG_IIa = 2, Mwk_MG_III = 3, Mwk_MG_IIIa = 4,
  Mwk_MG_DM = 5, Mwk_MG_LM21 = 6, Mwk_MG_LM36 = 7,
};
// Unit kinds.
enum Mwk_Steinsorte : int {
  Mwk_Mauerziegel = 0, Mwk_Kalksandstein = 1, Mwk_Leichtbetonstein = 2,
  Mwk_Betonstein = 3, Mwk_Porenbetonstein = 4,
};
// Hole patterns.
enum Mwk_Lochbild : int { Mwk_Hohlblockstein = 0, Mwk_Hochlochstein = 1, Mwk_Vollstein = 2 };

// Names of the indices ("" outside the range).
const char* Mwk_Klassen_Name(int klasse);
const char* Mwk_Moertel_Name(int moertel);
const char* Mwk_Steinsorte_Name(int sorte);
const char* Mwk_Lochbild_Name(int lochbild);
const char* Mwk_Rohdichte_Name(int rohdichte);

// One masonry material (fields in the order of the check record).
struct Mwk_Materialbeschreibung {
  std::int32_t Freie_Parameter;   // 1: strengths given directly
  std::int32_t Katalogstein;      // list position in the unit catalogue, -1 none
  std::int32_t Festigkeitsklasse; // 0..11
  std::int32_t Moertelgruppe;     // 0..7
  std::int32_t Steinsorte;        // 0..4
  std::int32_t Lochbild;          // 0..2
  std::int32_t Rohdichteklasse;   // 0..13
  std::int32_t fk_Abminderung;    // nonzero: f_k of general-purpose mortar × 0.8
  double gamma_M;
  double zeta;
  double k_A;
  double phi_Ende;          // φ∞; below -0.001: from the table
  double Grenzschlankheit;  // λ_c
  double fk;                // [N/mm²]
  double E;                 // [N/mm²]
  double fb;                // [N/mm²]
  double fbt;               // [N/mm²]
  double fvk0;              // [N/mm²]
  double fxk1;              // [N/mm²]
  double fxk2;              // [N/mm²]
  char Name_Klasse[20];
  char Name_Moertel[20];
  char Name_Steinsorte[20];
  char Name_Lochbild[20];
  double gamma_M_eff;       // k_A·γ_M
  double fd;                // ζ·f_k / (k_A·γ_M) [N/mm²]
};

// ---- Rules ----------------------------------------------------------------

// The rules a caller follows: annex block (null: DIN 1053-100) and tables
// switch. Build it with Mwk_Regeln_fuer, which sets the tables switch as the
// library does.
struct Mwk_Regeln {
  const NAD_EC6_Params* Annex = nullptr;
  int EC6_Tabellen = 1;
  // Annex block with rules switch 0 (the general rules of EN 1996-1-1).
  bool Allgemein() const { return Annex != nullptr && Annex->Variant == 0; }
  // An annex block exists and its rules switch is nonzero or the tables
  // switch is 1.
  bool Tabellen_erlaubt() const { return Annex != nullptr && (Annex->Variant != 0 || EC6_Tabellen == 1); }
};
// Tables switch := 1 without annex block or with a nonzero rules switch,
// else `ec6_tabellen`.
Mwk_Regeln Mwk_Regeln_fuer(const NAD_EC6_Params* annex, int ec6_tabellen);
// The rules of a design code: code 22 (EC 6 with national annex) `annex`,
// any other DIN 1053-100; the tables switch 1, as the program sets it.
Mwk_Regeln Mwk_Regeln_des_Codes(int design_code, const NAD_EC6_Params* annex);

// ---- Getters ---------------------------------------------------------------

double Get_Mwk_GammaM(const Mwk_Regeln& regeln, int situation, double current);
double Get_Mwk_Zeta(const Mwk_Regeln& regeln, int situation, double current);
double Get_Mwk_kA(const Mwk_Regeln& regeln, double area_m2);
double Get_Mwk_Steinzugfestigkeit(const Mwk_Regeln& regeln, int lochbild, double fb, int sorte);  // f_bt,cal
double Get_Mwk_fxk1(const Mwk_Regeln& regeln, int sorte, int moertel);
double Get_Mwk_fxk2(const Mwk_Regeln& regeln, int sorte, int moertel);
double Get_Mwk_fvk0(const Mwk_Regeln& regeln, int moertel);
double Get_Mwk_Steinfestigkeit(const Mwk_Regeln& regeln, int klasse);  // f_b
int Find_Mwk_Festigkeitsklasse(const Mwk_Regeln& regeln, double fb);  // index or -1
double Get_Mwk_KE(const Mwk_Regeln& regeln, int sorte);
double Calc_Mwk_E_Modul(const Mwk_Regeln& regeln, double fk, int sorte);
double Get_Mwk_Endkriechzahl(const Mwk_Regeln& regeln, int sorte, int moertel, double* lambda_c);

double Get_Mwk_Wichte(int rohdichte, int moertel);             // [kN/m³]
double Get_Mwk_Querdehnzahl(int sorte);
double Get_Mwk_Mindestauflast_Kellerwand(double dicke_mm, double hoehe_m);  // [kN/m]

// ---- Characteristic compressive strength ----------------------------------

// The formula line of the derivation text: with the document's markup
// (subscripts, the multiplication sign) or as plain text.
enum class Mwk_Formel { Dokument, Klartext };

// f_k [N/mm²]. `text` (may be null) is emptied and receives the derivation
// under EC 6; `warning` (may be null) becomes 1 when an EC 6 request was
// answered from the DIN table, else 0.
double Calc_Mwk_fk(const Mwk_Regeln& regeln, int klasse, int moertel, int sorte, int lochbild,
                   int katalogstein, int fk_abminderung, std::string* text, int* warning,
                   Mwk_Formel format = Mwk_Formel::Dokument);
// f_k [N/mm²] of typed masonry of a unit of the catalogue (`katalogstein`,
// its list place in the group of `sorte`; -1 none): the one derivation that
// the input check of the wall types, their document and stiffness, the
// options page and the engine take. A unit with approval strengths
// (Get_Mwk_Katalogstein_Zulassung) has the f_k of its approval for the
// strength class (Get_Mwk_fk_Katalogstein; 0 for a class the approval does
// not give, `warning` 0); any other unit, and none, the rules of Calc_Mwk_fk
// for that unit.
double Calc_Mwk_fk_Stein(const Mwk_Regeln& regeln, int klasse, int moertel, int sorte, int lochbild,
                         int katalogstein, int fk_abminderung, int* warning);
// K of f_k = K·f_b^α·f_m^β (EN 1996-1-1, Eq. 3.1, with the parameters of the
// German national annex, NCI to 3.6.1.2); 0 with α = β = 0 when no
// rule applies. `fb` comes back bounded. `katalogstein` is the list
// position; the rules name units by their unit number.
double Get_Mwk_fk_Parameter(int katalogstein, int sorte, int lochbild, int moertel, double fm,
                            double* fb, double* alpha, double* beta, int aehnliche);
double Calc_Mwk_fk_DIN_Sonderfaelle(double fk, int klasse, int moertel, int sorte, int lochbild);
double Get_Mwk_Moertelfestigkeit(const Mwk_Regeln& regeln, int moertel);  // f_m [N/mm²]
// f_k from the approval of a catalogue unit: unit number 17..25 and class
// index 1..5; 0 otherwise.
double Get_Mwk_fk_Katalogstein(int unit_number, int klasse);
// The DIN 1053-100 table value (Tab. 4 and 5) without the special rules.
double Get_Mwk_fk_DIN_Tabelle(int klasse, int moertel);

// ---- Material record -------------------------------------------------------

void Init_Mwk_Materialbeschreibung(Mwk_Materialbeschreibung* m);
int Check_Mwk_Materialbeschreibung(const Mwk_Materialbeschreibung* m);  // 0 valid, 1 invalid
// 0 done, 1 failed.
int Fill_Mwk_Materialbeschreibung(const Mwk_Regeln& regeln, Mwk_Materialbeschreibung* m);

}  // namespace kuvo
