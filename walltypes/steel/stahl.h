// Steel bracings and steel columns (material code 3): the record's lines in
// the project file, the cross-section list the members point to, stiffness,
// dead weight and plan width, and the partial factors of the checks.
//
// Units at this interface: lengths m, forces kN, stiffness kN/m, E kN/m²,
// areas m², second moments m⁴; inside the record bar dimensions in mm, the
// given diagonal area in cm²; the cross-section list keeps cm, cm², cm⁴.
#pragma once

#include <cstdio>
#include <string>

#include "codes/ec3.h"
#include "walltypes/nachweis_kontext.h"
#include "walltypes/steel/stahl_result.h"
#include "model/stahl_daten.h"
#include "common/pass_memo.h"

namespace kuvo {

class Profil_Bibliothek;

// The profile library of the steel module for the program session, kept
// with the cross-section list: every profile lookup of the module (the list,
// the checks, the scene) hands it down to steel/. It keeps what it read
// (the files are read again only after its own reset) and reports a damaged
// profile file once.
Profil_Bibliothek& Get_Stahl_Profile();

// ---------------------------------------------------------------------------
// Cross-section list: process-wide, made once with the default entry
// (index 0, "IPE400"); entries are only added, never removed.

constexpr int kQList_Max = 49;

struct Sonderquerschnitt_Import;

// Makes the default entry when the list was not made yet.
void Init_QList();
int Get_QList_Count();
// Null for an index outside the list.
const char* Get_QList_Name(int index);
// A (m²), Im and In (m⁴); nothing is written for an index outside the list.
void Get_QList_Werte(int index, double* A_m2, double* Im_m4, double* In_m4);
// Profile type and h, b, t, s (cm); nothing is written outside the list.
void Get_QList_Abmessungen(int index, int* type, double* h_cm, double* b_cm, double* t_cm,
                           double* s_cm);
// Kind 1 standard, 2 imported; 0 outside the list. The profile type (1
// double-T, 2 channel, 3 T, 4 angle, 5 circular tube, 6 rectangular hollow,
// 7 Z, 0 other) is written for kind 1 only.
int Get_QList_Kind(int index, int* type);
// The name of the first profile of the record's members (posts, beam,
// diagonal of kind 2) that the catalogue no longer holds; empty when all
// are there.
std::string Get_Stahl_Fehlendes_Profil(const Stahl_Daten& rec, bool column);
// Largest wall thickness (cm): the greater of t and s of a standard entry,
// the largest line thickness of an imported section; 0 outside the list.
double Get_QList_MaxDicke(int index);
// The imported section of a kind 2 entry; null otherwise (also when the
// project file named a section that was not there).
Sonderquerschnitt_Import* Get_QList_Sonderquerschnitt(int index);
// 1 for an imported entry whose section is thin-walled; 0 otherwise.
int Is_QList_Duennwandig(int index);
// Marks the imported section of the entry for the document.
void Mark_QList_Ausgabe(int index);
// Marks the sections of an element: the column's, or the bracing's posts,
// beam and profiled diagonal.
void Mark_Stahl_Sonderquerschnitte(const Stahl_Daten& rec, bool column);
// The finding of the first imported section of the element's members whose
// blocks do not hold what they announce ("Querschnitt «name»: HAUS1.KXQ,
// Zeile 19: ..."); empty when there is none. Such an element is not
// calculated: it has no stiffness and no check.
std::string Get_Stahl_Querschnitt_Befund(const Stahl_Daten& rec, bool column);
// Runs PLAV on the current entry's section (a kind 2 entry) or on a new
// one and takes the answer into the list: an imported entry of the same
// name is refreshed, else one is appended. Answers its index, or the
// current index when PLAV gave nothing or the list is full.
int Import_QList_PLAV_Profil(int current);
// Takes an imported section into the list as PLAV's answer does (values
// from its "VALUES" block); the index, or -1 when the list is full or the
// section holds no valid section.
int Add_QList_Import(Sonderquerschnitt_Import* section);
// The section is being deleted: entries pointing at it lose it.
void Forget_QList_Sonderquerschnitt(const Sonderquerschnitt_Import* section);
// Adds a standard rolled profile (kind 1) or finds the entry of that name;
// answers its index, or -1 when the list is full.
int Add_QList_Standard(const char* name, int type, double A_cm2, double Im_cm4, double In_cm4,
                       double h_cm, double b_cm, double t_cm, double s_cm);
// What a standard entry takes from the profile catalogue (Get_Profil): the
// profile type by the catalogue letter, A (cm²), h, b, t, s (cm) and Im, In
// (cm⁴), the second moments about the major and the minor axis. An angle or
// a Z section has its principal axes u, v turned against the legs: Im and In
// are then the principal values I_u ≥ I_v (a member buckles about v). The
// other shapes are symmetric about y or z, so that I_y and I_z are the
// principal values already. Answers 0 (out untouched) for a null name or a
// name the catalogue does not know.
struct QList_Katalogwerte {
  int type = 0;
  double A = 0, Im = 0, In = 0, h = 0, b = 0, t = 0, s = 0;
  // Im and In are the principal values of a section with turned axes.
  bool hauptachsen = false;
};
int Get_QList_Katalogwerte(const char* name, QList_Katalogwerte* out);
// Where the standard entry `index` is another section than the catalogue's
// `k` (a main dimension other by more than 0.05 mm, A or a second moment by
// more than 1 %, as the profile lookup tells a stored section from the
// file's): what differs, e.g. "A 22.71 statt 19.15 cm², I_v 85.75 statt
// 73.01 cm⁴"; empty when it is the same.
std::string Get_QList_Katalog_Abweichung(int index, const QList_Katalogwerte& k);
// The standard entry `index` takes the catalogue's section whole.
void Replace_QList_Standard(int index, const QList_Katalogwerte& k);
// The smallest index of that kind and exactly that name, else -1.
int Find_QList_Entry(const char* name, int kind);
// Back to the default entry alone (a new project, the tests).
void Reset_QList();
// The project-file chapter "#QLISTS": an empty line, the keyword, one line
// per entry (« name » kind type A Im In h b t s), for an imported entry a
// further line with the number of its section. An entry is taken whole as
// the file holds it, never completed from the catalogue; only an angle
// that holds its second moments about the axes parallel to the legs (files
// written before the list kept the principal ones) takes the principal
// moments derived from its own values, and is named. A damaged entry keeps
// its place and its lines (written back as read) and is named; an element
// that uses it is not calculated. Reading replaces the list when at least
// one entry was read; entries beyond 49 are refused with a problem line of
// the project read. The imported sections must have been
// read before (Read_KXQ_File); afterwards sections that no entry uses are
// deleted. An entry whose section number names no section keeps the
// number and writes it back.
void Write_QLISTS(FILE* file);
void Read_QLISTS(FILE* file);

// ---------------------------------------------------------------------------
// Record

void Init_Stahl_Defaults(Stahl_Daten& rec);
// The record's two lines.
void Write_Stahl_Daten(FILE* file, const Stahl_Daten& rec);
// Reads the two lines from their text into an existing record; fields that
// cannot be read keep their values; `Gamma_M` is the record's where it holds
// one (after the last flag), else the default 1.1. A record of
// an older file (a version flag 0) translates the three grade indices from
// the older numbering. A text without any value leaves the record as it was.
void Read_Stahl_Daten_Text(const std::string& text, Stahl_Daten& rec);
// Grade index of the older numbering → the current one.
int Translate_Alte_Stahlguete(int index);

// ---------------------------------------------------------------------------
// Stiffness, dead weight, plan width

constexpr double kStahl_E_kN_m2 = 210000000.0;
constexpr double kStahl_Wichte_kN_m3 = 78.5;
// Shear modulus of structural steel, G = 81 000 N/mm² (EN 1993-1-1, 3.2.6).
constexpr double kStahl_G_kN_m2 = 81000000.0;

// Area of one diagonal (m²) by its kind; 0 for an unknown kind or a list
// index outside the list.
double Get_Stahl_Diagonale_A(const Stahl_Daten& rec);

// Truss of two posts, the beam and one active diagonal; the out values are
// written only when a stiffness results (the caller zeroes them).
// St. Venant torsion constant of a bracing about its vertical axis (m⁴): the
// two posts' own I_T from the profile catalogue (cm⁴ there); the beam and
// the rods lie across that axis and add nothing. 0 when the posts are no
// catalogue profile (an imported section, an entry outside the list, a
// profile the catalogue does not hold): the program does not compute it.
double Get_Stahl_Torsion_Wand(const Stahl_Daten& rec);
void Get_Stahl_Steifigkeit_Wand(const Stahl_Daten& rec, double L_m, double* k_kN_m, double* E_kN_m2,
                                double* A_m2, double* I_m4, int beam_switch, int posts_switch,
                                int diagonals_switch);
// E always; A only for a section of the list.
void Get_Stahl_Steifigkeit_Stuetze(const Stahl_Daten& rec, double* E_kN_m2, double* A_m2);
// kN/m of wall; the storey height is not used (the bracing's own height
// counts). 0 for L ≤ 0.
double Get_Stahlverband_Eigengewicht(const Stahl_Daten* rec, double L_m, double storey_height_m);
// kN over the storey height.
double Get_Stahlstuetze_Eigengewicht(const Stahl_Daten* rec, double storey_height_m);
// Plan width (m): the flange width of the beam's section; 0 for a null
// record or a beam outside the list.
double Get_Stahl_Wanddicke(const Stahl_Daten* rec);

// ---------------------------------------------------------------------------
// Partial factors of structural steel, EN 1993-1-1 6.1 (1): γM0 and γM1 of
// the persistent/transient (suv) and the accidental (ag) situation from the
// active annex's EC3 block. Answers 1, or 0 without a block (outs untouched).
int Get_Stahl_GammaM(double* g0_suv, double* g0_ag, double* g1_suv, double* g1_ag);
int Get_Stahl_GammaM_aus(const NAD_EC3_Params* block, double* g0_suv, double* g0_ag, double* g1_suv,
                         double* g1_ag);

// ---------------------------------------------------------------------------
// Flexural buckling of the posts or the column

// Grade index 0..11 of the record → grade code of the grade tables; the EN
// 1993 table with code switch 1 (Eurocodes), the DIN 18800 table with 0. An
// index outside 0..11 counts as 0.
int32_t Get_Stahl_Werkstoff_Code(int grade_index, int code_switch);

// Relative slenderness λ̄ and reduction factor χ (κ) of `Stiel_Profil` over
// the system length `Hoehe`, written into `Schlankheit` and
// `Abminderungsfaktor`; in automatic mode the curve follows from the section
// (EN 1993-1-1 Table 6.2 with code 1, DIN 18800-2 Tab. 5 with code 0).
// Answers 1; 0 when the member has no section, or its area, second moment
// or yield strength is not positive: χ is then 0 and a compressed member
// cannot be proven.
int Calc_Stahl_Knickbeiwert(Stahl_Daten& rec, int design_code);

// ---------------------------------------------------------------------------
// Member forces of a bracing under one load combination: vertical line
// loads q_a, q_e (kN/m, downwards positive) on the beam, horizontal force F
// (kN) at the head in the wall's direction. Normal forces tension positive.

struct Stahlverband_Kraefte {
  double A_V = 0, B_V = 0, A_H = 0, B_H = 0;  // support reactions, kN
  double N_Riegel = 0;
  double N_Stiel_links = 0, N_Stiel_rechts = 0;
  double N_Diagonale_1 = 0;  // acts for F > 0
  double N_Diagonale_2 = 0;  // acts for F <= 0
  double M[11] = {}, Q[11] = {};  // beam at x = 0, 0.1 L, ..., L; kNm, kN
};

Stahlverband_Kraefte Calc_Stahlverband_Kraefte(double L_m, double H_m, double q_a, double q_e,
                                               double F);

// ---------------------------------------------------------------------------
// Member check of one cross-section through the steel section check of
// steel/: options of the current element, the current section, and the
// utilisation of one set of internal forces. Calling order per element:
// Calc_Stahl_Knickbeiwert, Set_Stahl_Nachweisoptionen, then per member
// Set_Stahl_Stab and one or more Get_Stahl_Ausnutzung. Process-wide, not
// reentrant.

// method 1 plastic (partial internal forces method), 2 elastic; Mpl_limit 0
// lifts the limitation of the plastic moments (DIN 18800-1 El. 755); the
// elastic checks (DIN 18800-1 Gl. 33 to 35) and the variants of locally
// limited plasticity (El. 747, 749, 750) as switches; γM; design_code 0
// DIN 18800, 1 Eurocodes (selects the grade table and the rules). The first
// call prepares the profile loader once.
void Set_Stahl_Nachweisoptionen(int method, int ct, int Mpl_limit, int normal, int shear, int equivalent,
                                int plastification, int v747, int v749, int v750, double gamma_M,
                                int design_code);
// The four option numbers of the section check for the current options
// (each an integer plus 0.1; low 16 bits DIN 18800, high 16 bits EN 1993).
void Get_Stahl_Optionszahlen(float optionen[4]);
// Makes a member's section current: grade index 0..11, list index (>= 0) or
// -1 for a solid round bar of area_cm2. An index beyond the list, or a bar
// without area, leaves no section.
void Set_Stahl_Stab(int grade_index, int list_index, double area_cm2);
// True when the current member's section is a standard profile of the list
// that the profile library does not hold: its check would take another
// section's values. Found when the section is made, so within a pass once
// per member and not per load case.
bool Is_Stahl_Stab_Profil_Fehlend();
// While a scope lives (one pass of the checks over every element, in which
// the section list, the profile files and the design code do not change),
// a member section made current once is taken again for a further load
// case with the same grade, list index, area, method, design code and
// profile value switches, instead of looking the profile up and building its plate model
// anew. Outside a scope every call builds the section. Scopes may nest; the
// memory is emptied when the outermost one ends.
class Stahl_Stab_Memo_Scope : Durchgang_Bereich {
 public:
  Stahl_Stab_Memo_Scope();
  ~Stahl_Stab_Memo_Scope();
};
// Sections built (berechnet) and taken again since the outermost scope
// began.
using Stahl_Stab_Memo_Zaehler = Memo_Zaehler;
Stahl_Stab_Memo_Zaehler Get_Stahl_Stab_Memo_Zaehler();
// Utilisation of the current section under N (kN, tension positive), M
// (kNm) and Q (kN): -1.0 when the check could not be made, also when no
// section is current (kStahl_Kein_Stab), so that the member is shown as not
// proved and never with a made-up utilisation.
double Get_Stahl_Ausnutzung(double N_kN, double M_kNm, double Q_kN);
constexpr double kStahl_Kein_Stab = -1.0;
// The same check with its c/t result: the utilisation U (as above) and,
// when the options ask for the c/t check and the section has plate parts
// (not a flat or round bar), the largest ratio c/t over its limit of the
// class the check relies on (class 3 for the elastic check; class 2 where
// the plastic check uses the section's reserve), after the options' design
// code; ct.U -1 when none was made. ct.U > 1 leaves the section unproved:
// a class 4 section would need an effective section, which is not built.
// knicknachweis: the forces are those of the buckling check of a
// compressed post or column (N/χ, EN 1993-1-1 6.3.1), whose class-3 limits
// under the Eurocodes are those of Table 5.2 without the raise of ε for a
// stress below f_y/γM (5.5.2(10)); a section check keeps the raise
// (5.5.2(9)).
struct Stahl_Stab_Nachweis {
  double U = kStahl_Kein_Stab;
  Stahl_ct ct;
};
Stahl_Stab_Nachweis Get_Stahl_Nachweis(double N_kN, double M_kNm, double Q_kN, bool knicknachweis = false);
// The open section file of the imported sections for the checks (or null).
void Set_Stahl_Querschnittsdatei(FILE* file);
FILE* Get_Stahl_Querschnittsdatei();

// ---------------------------------------------------------------------------
// Design checks (situation -1 clears the record; 0 persistent and
// transient, 1 accidental, 2 earthquake). Null results do nothing.

struct Stahlverband_Result;
struct Stahlstuetze_Result;
// Bracing: vertical line loads q_a, q_e (kN/m, downwards positive) and the
// horizontal force F (kN); L the wall length (m); the storey height is not
// used (the bracing's own height `Hoehe` counts). k: the calculation's code
// and its EC 3 block.
void Check_Stahlverband(const Stahl_Daten& rec, double L_m, double storey_height_m, int situation,
                        double q_a, double q_e, double F, Stahlverband_Result* result, const Nachweis_Kontext& k);
// Column: N (kN, compression positive).
void Check_Stahlstuetze(const Stahl_Daten& rec, double storey_height_m, int situation, double N,
                        Stahlstuetze_Result* result, const Nachweis_Kontext& k);

// Partial factor of a member: after DIN 18800 (design_code 0) the record's
// `Gamma_M`; with the Eurocodes from the EC3 block: γM1 for a member that
// buckles (χ < 1), else γM0, of the accidental set in the accidental
// situation (1), of the persistent/transient set in the persistent and
// transient (0) and in the seismic situation (2; EN 1998-1 5.2.4 (2), 6.1.3
// (1)). False without a block in Eurocode mode.
bool Get_Stahl_Gamma(const NAD_EC3_Params* block, int design_code, double Gamma_M_din, int situation,
                     bool buckling, double* gamma);

// The whole steel module of material code 3 (start-up): the record
// operations of the model, the section list's project section, the
// requests, checks and scene writers, the property pages, the chapters and
// panels.
void Register_Stahl();

}  // namespace kuvo
