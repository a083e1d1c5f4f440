// Masonry walls and piers (material code 1): the record with its embedded
// design options, its lines in the project file, the input check, moduli,
// stiffness, dead weight and thickness, and the design checks through the
// masonry engine (masonry/).
//
// Units: the record's thickness and pier section in cm, strengths and moduli
// of the options record in MN/m²; lengths handed in are m, moduli handed
// back kN/m², stiffness kN/m, weights kN (pier) and kN/m (wall).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "codes/ec6.h"
#include "common/pass_memo.h"
#include "masonry/bemdat.h"
#include "masonry/mwbemop.h"
#include "masonry/mwkmat.h"
#include "model/mauerwerk_daten.h"
#include "model/objresult.h"
#include "walltypes/nachweis_kontext.h"

namespace kuvo {

constexpr int kMauerwerk_Version = 3;

// The embedded options record, copied out of and into the model's record.
Stab_MwkOps Get_Mauerwerk_Optionen(const Mauerwerk_Daten& rec);
void Set_Mauerwerk_Optionen(Mauerwerk_Daten& rec, const Stab_MwkOps& ops);

// The masonry library's code of the current design code: 22 EC 6 with
// national annex, 9 DIN 1053-100.
int Mauerwerk_Bibliothekscode();
// The masonry library's rules of the current design code: EC 6 with the
// active annex's EC 6 block, or DIN 1053-100.
Mwk_Regeln Mauerwerk_Regeln_des_Projekts();

// Fills the record (if any) with the defaults of a new wall.
void Init_Mauerwerk_Defaults(Mauerwerk_Daten* rec);
// The defaults with their derived values and the wall and pier settings, as
// the reader leaves a record (new elements, unreadable records).
void Init_Mauerwerk_Defaults_geprueft(Mauerwerk_Daten& rec);

// Record version 3 in the project file. Read answers false when a value is
// missing or the version is above 3; the record then holds the defaults.
// The record's lines carry the project's all-walls option (1 checks in the
// vertical wall axis, 0 elastic checks at all design points): the writer
// writes `wandmittelachse` as handed, the reader sets it to the value read
// (from version 1 on; 0 in a version-0 record), so that the record read last
// sets it. `pier` is the kind of the element whose record is read (0 wall,
// 1 pier, -1 the defaults, which become walls and piers alike): the rules
// between the options and the element's thickness hold for that kind.
void Write_Mauerwerk_Daten(FILE* file, const Mauerwerk_Daten& rec, int wandmittelachse);
bool Read_Mauerwerk_Daten(FILE* file, Mauerwerk_Daten& rec, int& wandmittelachse, int pier = -1);

// Clears the creep values of the options record so that they are derived
// anew from the unit kind (the record's creep values are then the code's).
void Reset_Mauerwerk_Kennwerte(Mauerwerk_Daten& rec);
// True when the creep values of the options are the code's: φ∞ below
// -0.001 ("by the code"), or for typed masonry the φ∞ and λc its unit and
// mortar give under `regeln` (as the project file holds them, to its six
// decimals). Any other value, 0 (no creep) included, is the record's own.
bool Mauerwerk_Kriechwerte_der_Norm(const Mwk_Regeln& regeln, const Stab_MwkOps& ops);
// φ∞ and λc of typed masonry left to the code (φ∞ below -0.001) derived
// from its unit and mortar under `regeln`; other values stay.
void Mauerwerk_Kriechwerte_ableiten(const Mwk_Regeln& regeln, Stab_MwkOps& ops);
// The values a record derives from its unit, mortar and the design code and
// annex in force (f_k, E, f_b, f_bt, f_vk0, φ, unit weight, G), derived again
// the way the reader derives them: after a change of the design code or the
// annex they follow the new one, as at the next start of the program. An
// element's record keeps the switches of its kind (wall pier 0, pier 1),
// which the input check sets; the defaults (pier -1) keep those the reader
// leaves them with, as a new start has them. A record the reader refused
// stays as it is.
void Mauerwerk_Kennwerte_ableiten(Mauerwerk_Daten& rec, int pier);

// Repairs (repair 1) or reports (repair 0) bad input of a wall (pier 0) or
// pier (pier 1), clamps the classification indices, sets the wall or pier
// switches and derives the material values of typed masonry. 0 valid,
// 1 invalid; the message (may be null) gets the reason. The material values
// follow `regeln`; the form without them follows the rules of the project's
// design code (EC 6 with the active annex, or DIN 1053-100; readers and pages).
int Check_Mauerwerk_Eingabe(const Mwk_Regeln& regeln, Mauerwerk_Daten& rec, int pier, int repair,
                            std::string* message);
int Check_Mauerwerk_Eingabe(Mauerwerk_Daten& rec, int pier, int repair, std::string* message);
// The first value of the record outside its field's range
// (model/mauerwerk_bereiche.h, masonry/mwbemop_bereiche.h), as the reader and
// the check name it ("Wanddicke t = -1 cm liegt außerhalb von 0,01 bis 200
// cm"); empty when every value lies within. Wall pier 0 (thickness, shear
// modulus), pier 1 (pier section), -1 as the reader sees a record (thickness,
// pier section and shear modulus); the strengths and the unit weight of free
// parameters for every kind (typed masonry derives them).
std::string Mauerwerk_Bereichsfehler(const Mauerwerk_Daten& rec, int pier);
// The rules between the options and the thickness of the element
// (Mwk_Dicke_Fehler): a wall (pier 0) against its thickness t, a pier
// (pier 1) against its depth d. -1, the defaults record (new walls and piers
// take it; its sheet holds it for the kind it shows): what neither kind
// admits. Empty when the record keeps them.
std::string Mauerwerk_Dickenregel_Fehler(const Mauerwerk_Daten& rec, int pier);

// The switches that follow from the kind of element and are no user input,
// as the input check sets them: walls get the combined check of bending and
// buckling ("Druck/Knicken"), piers the buckling check in two directions
// ("zweiachs."). Wall pier 0, pier 1.
void Set_Mauerwerk_Objektart(Stab_MwkOps& ops, int pier);
void Set_Mauerwerk_Objektart(Mauerwerk_Daten& rec, int pier);

// Under EN 1996-1-1 with the recommended values (an annex set whose EC 6
// block holds no German rules, e.g. «EC-Standardparameter») the engine makes
// neither the limitation of the planned eccentricities at the wall foot nor
// the combined check of bending and buckling ("Druck/Knicken"): both are
// rules of the German national annex only. True then; the tables and panels
// mark the two checks as not made (kMauerwerk_kein_Nachweis_EC6) instead of
// showing values that were never computed. False under DIN 1053-100 and
// with the German rules. `k` the calculation's code and annex blocks.
bool Mauerwerk_nur_NA_DE_entfaellt(const Nachweis_Kontext& k);
inline constexpr const char* kMauerwerk_kein_Nachweis_EC6 = "kein Nachweis nach EC 6, nur NA-DE";

// f_k (MN/m²) of the options' typed masonry: its classification and its
// catalogue unit (Calc_Mwk_fk_Stein). The input check stores it in the
// record, the document prints that, the stiffness and the check take the
// same value. `ersatz` (may be null) becomes 1 when EC 6 gave none and the
// DIN 1053-100 tables answered.
double Mauerwerk_fk(const Mwk_Regeln& regeln, const Stab_MwkOps& ops, int* ersatz = nullptr);

// Moduli of typed masonry (kN/m²) from the options' classification and
// catalogue unit: E = K_E · f_k (Mauerwerk_fk), G = E / (2·(1 + ν)); 1
// determined, 0 not (E and G then 0). The form without rules record follows
// the rules of the project's design code.
int Get_Mauerwerk_Moduln(const Mwk_Regeln& regeln, const Stab_MwkOps& ops, double* E, double* G);
int Get_Mauerwerk_Moduln(const Stab_MwkOps& ops, double* E, double* G);

struct Mauerwerk_Steifigkeit {
  double k = 0;  // kN/m
  double E = 0;  // kN/m²
  double A = 0;  // m²
  double I = 0;  // m⁴
};

// In-plane spring stiffness of a wall of length L and height h (m) with the
// bending and shear switches of the elastic splitting. A wall without
// thickness answers zeros and leaves `E_in` as E.
Mauerwerk_Steifigkeit Get_Mauerwerk_Steifigkeit_Wand(const Mauerwerk_Daten& rec, double L,
                                                     double h, int biegung, int schub,
                                                     double E_in = 0.0);
// E (kN/m²) and A (m²) of a pier. The pier carries no shear modulus.
Mauerwerk_Steifigkeit Get_Mauerwerk_Steifigkeit_Stuetze(const Mauerwerk_Daten& rec);

double Get_Mauerwerk_Wichte(const Mauerwerk_Daten& rec);  // kN/m³
double Get_Mauerwerkspfeiler_Eigengewicht(const Mauerwerk_Daten* rec, double h);           // kN
double Get_Mauerwerkswand_Eigengewicht(const Mauerwerk_Daten* rec, double L, double h);    // kN/m
double Get_Mauerwerk_Wanddicke(const Mauerwerk_Daten* rec);                                // m

// 3D scene: the wall as a prism along its axis from the floor to the storey
// height H, the pier as a closed box with its sides parallel to the plan
// axes (lengths m, colour 4).
void Write_Mauerwerkswand_Foto(FILE* file, const Mauerwerk_Daten& rec, double x1, double y1,
                               double x2, double y2, double H);
void Write_Mauerwerkspfeiler_Foto(FILE* file, const Mauerwerk_Daten& rec, double x, double y,
                                  double H);

// ---- Design checks ----------------------------------------------------------
//
// Design points of a wall: section i = 0..4 at ξ = i/4 of the length (0 at
// the start point), height j = 0 head, 1 mid-height, 2 foot. Utilisations are
// ratios; -1.0 marks a point the engine could not prove. Forces keep the
// engine's sign (compression negative) unless noted. `Zustand` is the error
// code: 0 valid, 1 not provable or invalid input.
//
// The input check of the checks (no repair, no message) as the element's
// result record keeps it for the calculation: the bytes of everything the
// check reads (the kind, the record's values without its texts, the library
// code and, under EN 1996, the annex block and the table switch), its answer
// and the record's values as checked. A further load case or point whose
// input is bit-identical takes the checked values and the answer kept; any
// other input is checked anew. The result records live for one calculation,
// so nothing outlives an edit between two calculations.
// The values of a record the input check reads and writes (its texts take
// no part in the check).
struct Mauerwerk_Eingabewerte {
  double Dicke = 0, Pfeiler_b = 0, Pfeiler_d = 0, Wichte = 0, G_Modul = 0;
  alignas(8) unsigned char MwkOps[kMauerwerk_Optionen_Bytes] = {};
};
struct Mauerwerk_Eingabe_Memo {
  std::string Schluessel;        // empty: nothing kept
  int Antwort = 0;               // 0 valid, 1 refused
  Mauerwerk_Eingabewerte Werte;  // the record's values as checked
  Memo_Zaehler Zaehler;          // input checks run and taken again
};

struct Mauerwerkswand_Result : Objekt_Result {
  int Flags[5][3] = {};
  double ny_D[5][3] = {}, nxy_D[5][3] = {}, ny_S[5][3] = {}, nxy_S[5][3] = {};
  double U_D[5][3] = {}, U_S[5][3] = {}, U[5][3] = {};
  double nd_D[5][3] = {}, nd_S[5][3] = {}, vs_S[5][3] = {};
  int Flags_Achse[3] = {};
  double N_D[3] = {}, M_D[3] = {}, N_S[3] = {}, M_S[3] = {}, V_S[3] = {};
  double U_D_Achse[3] = {}, U_S_Achse[3] = {}, U_Achse[3] = {};
  double qa_D[3] = {}, qe_D[3] = {}, H_D[3] = {};  // caller's sign
  double qa_S[3] = {}, qe_S[3] = {}, H_S[3] = {};
  double N_E = 0, M_Exz = 0, e_E = 0, U_E = 0;
  double qa_E = 0, qe_E = 0, H_E = 0;
  double Umax = 0;
  int Umax_i = -1, Umax_j = -1, UD_i = -1, UD_j = -1, US_i = -1, US_j = -1;
  // Why the input check refused the record (Zustand 1 before any check):
  // its message, naming the field; empty otherwise.
  std::string Eingabefehler;
  // The first point not proved for want of a resistance: which one
  // (Mauerwerk_Widerstand_Grund); empty otherwise.
  std::string Widerstand_fehlt;
  // A wall whose section lies below the minimum of a load-bearing wall
  // (Mauerwerk_Mindestquerschnitt_Grund); empty otherwise.
  std::string Querschnitt_unzulaessig;
  // What the checks ran under, for the panel that shows the result: the
  // all-walls option (1 wall axis, 0 elastic) and whether the two checks of
  // the German annex only were not made (Mauerwerk_nur_NA_DE_entfaellt).
  int Wandmittelachse = 1;
  bool nur_NA_DE_entfaellt = false;
  Mauerwerk_Eingabe_Memo Eingabe;
};

struct Mauerwerkspfeiler_Result : Objekt_Result {
  int Flags = 0;  // engine status bits, OR-ed over all combinations
  double N = 0;   // kN, -F of the governing combination
  double U = 0;   // compression / buckling; -1.0 not provable
  std::string Eingabefehler;  // as for walls
  std::string Widerstand_fehlt;  // as for walls
  std::string Querschnitt_unzulaessig;  // as for walls
  Mauerwerk_Eingabe_Memo Eingabe;  // as for walls
};
// The reason of a result without utilisation that the document names
// ("nicht nachgewiesen: …"): the refusal of the input check, a section
// below the minimum, for a wall a point in tension (n_yy > 0 in elastic
// mode, N > 0 in axis mode), or a point without resistance; null otherwise.
const char* Mauerwerk_Grund_ohne_Ergebnis(int pier, const Objekt_Result* r);

// A wall (pier 0) or pier (pier 1) whose cross-section A (cm²) lies below
// the 400 cm² of a load-bearing one (kMwk_Mindestquerschnitt) is not
// proved, whatever its utilisation would be: the reason, e.g.
//   "Querschnitt A = 360 cm² < 400 cm² (Mindestquerschnitt tragender Pfeiler)"
std::string Mauerwerk_Mindestquerschnitt_Grund(int pier, double A_cm2);

// What the checks of a wall or pier run under, read once where the
// calculation enters the module and handed down to the engine: the EC 6
// block of the national annex (read by the Eurocode situations only), the
// host application and the all-walls option (1 checks in the wall axis).
struct Mauerwerk_Rahmen {
  Mwk_Regeln Regeln;          // the engine's rules for the situation
  Mwk_Regeln Eingabe_Regeln;  // the input check's rules: the project's design code
  int Anwendung = 851;
  int Wandmittelachse = 0;
};
// The values of the calculation handed in `k` for a check of that situation
// argument: a Eurocode situation (100 and above) gets the rules with the EC 6
// block of the annex in force, a DIN situation the DIN rules; the input check
// takes the rules of the project's code; the tables switch is 1, as the
// program always sets it.
Mauerwerk_Rahmen Mauerwerk_Rahmen_der_Rechnung(int situation, const Nachweis_Kontext& k);

// One design point of a wall: forces (a, b, c) are Q, N (kN) and M (kNm) of
// the whole wall in axis mode or for the eccentricity pass, else the membrane
// forces n_x, n_y, n_xy (kN/m). Situation 0..2 (DIN), 100..102 (Eurocode),
// 15 / 115 the planned eccentricities. 1 proved, 0 not (utilisations -1.0).
struct Mauerwerk_Punkt {
  double U_D = 0, U_S = 0, U_E = 0, n_d = 0, v_s = 0, e = 0;
  unsigned Bits = 0;
  std::string Grund;  // a point not proved for want of a resistance: which one
  std::string Querschnitt;  // a section below the minimum: the reason
};

// Why the engine's answer for one point carries no resistance: a reduction
// factor of 0 or no compressed length (the eccentricity too large), or a
// resistance N_Rd or V_Rd of 0 or not determinable behind the failure value
// the engine gives such a check; empty when the resistances carry. Such a
// point is not proved (no utilisation of 1000 % worked out of nothing).
std::string Mauerwerk_Widerstand_Grund(const Mwk100_Ergebnis& erg);
int Check_Mauerwerkswand_Schnitt(const Mauerwerk_Rahmen& rahmen, const Mauerwerk_Daten& rec, double l,
                                 double h, int situation, double a, double b, double c, int knicken,
                                 Mauerwerk_Punkt* out);

// One combination of a wall: line loads qa, qe (kN/m, compression positive)
// and horizontal force H (kN); situation -1 initialises the result. Both
// checks run the input check (no repair) on the element's record itself,
// which so carries the switches of its kind (Set_Mauerwerk_Objektart) and the
// derived values it was checked with. The code, the EC 6 block and the host
// application come from the calculation's context `k`.
void Check_Mauerwerkswand(Mauerwerk_Daten& rec, double l, double h, int situation, double qa,
                          double qe, double H, Mauerwerkswand_Result* res, const Nachweis_Kontext& k);
// One combination of a pier: F (kN, compression positive).
void Check_Mauerwerkspfeiler(Mauerwerk_Daten& rec, double h, int situation, double F,
                             Mauerwerkspfeiler_Result* res, const Nachweis_Kontext& k);

// Maximum utilisation; -1.0 without a valid result.
double Get_Mauerwerkswand_MaxAusnutzung(const Mauerwerkswand_Result* res);
double Get_Mauerwerkspfeiler_MaxAusnutzung(const Mauerwerkspfeiler_Result* res);

// ---- Property pages -----------------------------------------------------------
//
// The material page and the check-options page of a wall and of a pier. The
// material pages edit the record directly; the check options are edited in
// the page copy of a dialog object of the masonry library that the working
// copy's record holds from Init_Mauerwerk_Props (before the sheet) to
// Apply_Mauerwerk_Props (after "bestätigen"). The all-walls option of the
// wall page is the project's (Basics_Daten::Mauerwerk_Wandmittelachse):
// Init_Mauerwerk_Props takes it into the page copy, Apply_Mauerwerk_Props
// puts the page copy back.
void Fill_Mauerwerkswand_Material_Page(int area, Mauerwerk_Daten& rec);
void Fill_Mauerwerkspfeiler_Material_Page(int area, Mauerwerk_Daten& rec);
void Fill_Mauerwerkswand_Nachweis_Page(int area, Mauerwerk_Daten& rec);
void Fill_Mauerwerkspfeiler_Nachweis_Page(int area, Mauerwerk_Daten& rec);
void Init_Mauerwerk_Props(Mauerwerk_Daten& rec);
void Apply_Mauerwerk_Props(Mauerwerk_Daten& rec);
// The page copy of the all-walls option (1 axis, 0 elastic).
int& Mauerwerk_Seite_Wandmittelachse();
// The lines of the box "Fehler Steifigkeit": the message cut at its line
// feeds, a line counted when its line feed is reached, at most 6; a line of
// 80 characters or more ends the output.
std::vector<std::string> Mauerwerk_Fehlerzeilen(const std::string& meldung);
// EA (MN) of a pier: E (kN/m²) · b · d (cm).
double Mauerwerkspfeiler_EA(double E_kN_m2, double b_cm, double d_cm);

// ---- Result panels --------------------------------------------------------------

// Context of a panel: storey height (m), the object's record and its result.
struct Mauerwerk_Panel_Daten {
  double Hoehe = 0.0;
  const Mauerwerk_Daten* Daten = nullptr;
  const Objekt_Result* Result = nullptr;
};
// One text of a panel, relative to the panel's corner.
struct Mauerwerk_Panel_Text {
  int x = 0, y = 0;
  std::string text;
  bool fett = false;
  bool rot = false;
  bool unterstrichen = false;
  bool zentriert = false;  // centred on x
};
// The texts of a wall's or a pier's panel (empty without record or result).
std::vector<Mauerwerk_Panel_Text> Mauerwerkswand_Panel_Texte(const Mauerwerk_Panel_Daten& p);
std::vector<Mauerwerk_Panel_Text> Mauerwerkspfeiler_Panel_Texte(const Mauerwerk_Panel_Daten& p);
// Draw callbacks of the result page; user_data is a Mauerwerk_Panel_Daten.
void Draw_Mauerwerkswand_Panel(int x1, int y1, int x2, int y2, void* user_data);
void Draw_Mauerwerkspfeiler_Panel(int x1, int y1, int x2, int y2, void* user_data);

// ---- Document tables --------------------------------------------------------------
//
// Phases: 0 head, 1 one object's row, 2 end. Kind 0 walls, 1 piers, -1 the
// material tables of every masonry object (table 7 the material parameters
// with rows, table 6 the partial safety factors, head call only). The
// result tables follow the print-list option 1 to 3 (0 writes nothing).
// The ends of the material table and of the result tables take the rows'
// records or results: Print_Mauerwerk_Materialtafel_Ende and
// Print_Mauerwerk_Ergebnisse_Ende (phase 2 of the printers writes no end
// for them).
void Get_Mauerwerk_Protocol_TableCounts(int* walls, int* piers);
void Get_Mauerwerk_Result_TableCounts(int* walls, int* piers, int option);
// The printers take the code, the EC 6 block of the annex and the all-walls
// option from the calculation's context `k` the chapter hands them.
void Print_Mauerwerk_Beschreibung(FILE* file, int kind, int table, int phase, int number, double length,
                                  double height, const Mauerwerk_Daten* rec, const Nachweis_Kontext& k);
// The table "Materialsicherheitsbeiwerte für Mauerwerk" with γ_M of the
// persistent/transient, accidental and earthquake situations (table 6).
void Print_Mauerwerk_Sicherheitsbeiwerte(FILE* file, const double gamma_M[3]);
// The end of the material table: the footnote of the "*" when a row's f_k
// under EC 6 came from the DIN tables.
void Print_Mauerwerk_Materialtafel_Ende(FILE* file, const std::vector<const Mauerwerk_Daten*>& rows,
                                        const Nachweis_Kontext& k);
void Print_Mauerwerk_Ergebnisse(FILE* file, int kind, int table, int phase, int number, double length,
                                double height, const Mauerwerk_Daten* rec, int option,
                                const Objekt_Result* result, const Nachweis_Kontext& k);
// The end of a result table (walls options 1 and 2, piers every option):
// the maximum block with the largest utilisation of the rows' results; left
// out when a row failed or has no result.
void Print_Mauerwerk_Ergebnisse_Ende(FILE* file, int kind, int table, int option,
                                     const std::vector<const Objekt_Result*>& rows);
// Cells of the result tables: a utilisation in per cent (6 characters:
// "  *** " failed, "  --- " none, " ‗1000" above 999.9 %) and a number
// (8 characters, "    --- " for none); blanks when hidden.
std::string Mwk_Prozent_Zelle(double value, bool hidden);
std::string Mwk_Zahl_Zelle(double value, bool hidden);

// The whole masonry module of material code 1 (start-up): the record
// functions of the building model, the host application for the engine,
// the requests, checks and scene writers, the property pages and the
// preparation and completion of the sheet's working copy, the chapters and
// panels.
void Register_Mauerwerk();

}  // namespace kuvo
