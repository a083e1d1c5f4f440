// Design of reinforced-concrete walls and columns (material code 2): the
// result records, the checks through the concrete check driver, the anchor
// force at the wall foot, the accessors of the overview, the result panels
// and the document tables of the designs.
//
// Units: lengths in m, wall thickness and column sections in cm, membrane
// forces in kN/m, forces in kN (the callers hand compression positive; the
// records keep the engine's sign, compression negative), reinforcement per
// wall face in cm²/m, column and anchor steel in cm², stresses in N/mm²,
// utilisations as ratios (1.0 = 100 %).
//
// `Zustand` (Objekt_Result) is the error code `Fehler` of the records:
// 0 valid, 1 not designed. A record as allocated reads 1 until the
// initialising call (situation -1) of a wall or column with usable input
// clears it, so that an element whose input check fails shows no design.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "concrete/checks/btn015.h"
#include "model/objekt.h"
#include "model/objresult.h"
#include "model/stahlbeton_daten.h"
#include "walltypes/nachweis_kontext.h"

namespace kuvo {

// Design points of a wall: i = 0..4 along the length (η = i/4, 0 at the
// start), j = 0..2 down the height (ξ = j/2, 0 at the top, 1 at the foot).
constexpr int kSb_Punkte_L = 5;
constexpr int kSb_Punkte_H = 3;
constexpr int kSb_Segmente = 4;  // foot segments of the anchor force

// Status bits of the concrete check driver as the wall types read them.
constexpr int32_t kSb_Bit_Max_Bewehrung = 2;   // maximum reinforcement ratio exceeded
constexpr int32_t kSb_Bit_Riss_Mindest = 4;    // crack check: minimum reinforcement not found
constexpr int32_t kSb_Bit_Schlankheit = 8;     // buckling slenderness exceeded
constexpr int32_t kSb_Bit_Knicken = 16;        // slender column (buckling remark)
constexpr int32_t kSb_Bit_Hauptdruck = 256;    // principal compressive stress checked

// Situation codes of the calls (plus 100 under the Eurocodes).
constexpr int kSb_Init = -1;
constexpr int kSb_Riss = 10;
constexpr int kSb_Eurocode = 100;

// Position (i, j) of a design point; -1 when none.
struct Sb_Position {
  int32_t i = -1, j = -1;
};

using Sb_Feld = double[kSb_Punkte_L][kSb_Punkte_H];

struct Stahlbetonwand_Result : Objekt_Result {
  Stahlbetonwand_Result() { Zustand = 1; }  // not designed until initialised
  int32_t Punkt_Status[kSb_Punkte_L][kSb_Punkte_H] = {};
  int32_t Status_Gesamt = 0;
  Sb_Feld nyy_ash_bem = {}, nxy_ash_bem = {};
  Sb_Feld nyy_asv_bem = {}, nxy_asv_bem = {};
  Sb_Feld nyy_ash_riss = {}, nxy_ash_riss = {};
  Sb_Feld nyy_asv_riss = {}, nxy_asv_riss = {};
  Sb_Feld nyy_sig = {}, nxy_sig = {};
  Sb_Feld ash_end = {}, asv_end = {};
  Sb_Feld ash_bem = {}, asv_bem = {};
  Sb_Feld asv_zu_ash_bem = {}, ash_zu_asv_bem = {};
  Sb_Feld ash_riss = {}, asv_riss = {};
  Sb_Feld asv_zu_ash_riss = {}, ash_zu_asv_riss = {};
  Sb_Feld sig1d = {};
  Sb_Feld U_sig = {};
  // The design situation (0 persistent and transient, 1 accidental, 2
  // earthquake) of the load set that set sig1d and U_sig at a point, and
  // that of sig1d_max.
  int32_t Situation_sig[kSb_Punkte_L][kSb_Punkte_H] = {};
  int32_t Situation_sig1d_max = 0;
  double Z_Anteile_links[5] = {}, Z_Anteile_rechts[5] = {};
  double Z_links = 0, Z_rechts = 0;      // kN; -1.0 not determinable
  double Asz_links = 0, Asz_rechts = 0;  // cm²
  double lz_links = 0, lz_rechts = 0;    // m
  int32_t Situation_Z_links = 0, Situation_Z_rechts = 0;  // of the governing load set of a side
  double ash_end_max = 0, asv_end_max = 0;
  double ash_bem_max = 0, asv_bem_max = 0;
  double ash_riss_max = 0, asv_riss_max = 0;
  double sig1d_max = 0, Umax = 0;
  Sb_Position Pos_ash_end_max, Pos_asv_end_max, Pos_sig1d_max, Pos_ash_bem_max, Pos_asv_bem_max,
      Pos_sig1d_max_2, Pos_ash_riss_max, Pos_asv_riss_max;
  // Why the input check refused the record (no design): its message, naming
  // the field; empty otherwise. A text of its own (the result is compared
  // and copied as plain bytes).
  char Eingabefehler[192] = {};
  // Why the wall has no valid result although its input passed: a
  // resistance of a check that is 0 or not determinable ("Streckgrenze des
  // Betonstahls f_yk = 0 (Zugverankerung)"); empty otherwise.
  char Grund[160] = {};
};

struct Stahlbetonstuetze_Result : Objekt_Result {
  Stahlbetonstuetze_Result() { Zustand = 1; }  // not designed until initialised
  int32_t Status = 0;
  double Nd_bem = 0;   // kN, compression negative
  double Nd_riss = 0;  // kN
  double As_bem = 0;   // cm², whole section
  double As_riss = 0;
  double As_end = 0;   // -1.0 when no design was found
};

// ---- Wall design --------------------------------------------------------------

// The check driver's calling form (Calc_Btn015_Nachweis); the checks take it
// as an argument so that a test can hand a double of the driver.
using Btn015_Treiber = int (*)(Btn015_Lauf& lauf, int kind, int check_code, int situation, Btn015_Bauteil* bauteil,
                               int faelle, Nachweis_Lastfall* lastfaelle, Btn015_Ergebnis* ergebnis);

// The driver's check code and situation of a call k (+100 Eurocode, 10 the
// crack check): 31/32 DIN 1045-1, 41/42 EN 1992-1-1, a situation outside 0..2
// handed as 0. Takes the EC 2 block of the calculation's annex for the run
// (the engine reads no annex of its own; it uses the block under the
// Eurocode codes and for materials of an EC 2 edition) and sets the code
// editions to the newer ones, as every check call does.
struct Sb_Aufruf {
  bool Eurocode = false, Riss = false;
  int Modus = 31, Situation = 0;
  const NAD_EC2_Params* Annex = nullptr;
};
Sb_Aufruf Sb_Aufruf_vorbereiten(int k, const NAD_EC2_Params& annex);

// The partial factors of the project's side file "_BOP.EIN" as the checks of
// walls and columns, the anchors and the factors' table use them: read on the
// first request of the program session and kept since (a check's run record
// takes a copy and hands back what it read).
BOP_Sicherheitsbeiwerte& Stahlbeton_BOP();

// Values of one design point.
struct Sb_Punktwerte {
  double ash = 0, asv = 0;  // cm²/m per face; -1.0 no design
  double sig1d = 0, U = 0;  // N/mm², ratio; -1.0 not determinable
  int32_t Status = 0;
  int32_t Situation = 0;    // design situation of the call (0, 1, 2)
  // The stress check found no limit (the design strength of the principal
  // compressive stress 0 or not determinable): U is -1.0.
  bool Grenze_fehlt = false;
  double Grenze = 0;  // the driver's limit of that check, N/mm²
};

// Reads the driver's answer of one wall point: a non-zero driver answer or a
// reinforcement below -0.1 is no design (ash = asv = -1.0); otherwise each
// direction is at least its basic reinforcement (0 for the crack check). A
// stress below -0.1 is no design either (σ1d = U = -1.0). The driver also
// answers 1 when the principal compressive stress of the design exceeds
// its limit (Hauptdruck_ueberschritten): that is a result, not a failure to
// design — the reinforcement it found and the stress with U = σ1d/σRd > 1
// are taken, and the point is designed with its check not fulfilled. A
// stress of the design (not of the crack check, `riss`) that the driver
// could not compare with its limit (U = -1.0, the limit 0 or not a number)
// is marked Grenze_fehlt. 1 designed, 0 not.
int Stahlbetonwand_Punkt_Auswerten(int antwort, const Btn015_Ergebnis& e, double grund_h, double grund_v,
                                   Sb_Punktwerte* out, bool riss = false);
// Whether the driver's answer record holds a principal compressive stress
// of the design above its limit: the stress check ran (flag 0x100) and
// failed (its shear value -1.0) with a stress above 0 against a usable
// limit.
bool Hauptdruck_ueberschritten(const Btn015_Ergebnis& e);

// The design of one point (situation k, +100 Eurocode, 10 crack check):
// fills the wall's header and load entry, runs the driver, reads its answer.
int Calc_Stahlbetonwand_Punkt(const Stahlbeton_Daten& rec, int k, double nxx, double nyy, double nxy,
                              Sb_Punktwerte* out, const NAD_EC2_Params& annex,
                              Btn015_Treiber treiber = &Calc_Btn015_Nachweis);

// One load set of a wall: L length, h storey height (m), k situation (-1
// initialises), qa, qe vertical line loads at start and end (kN/m,
// compression positive), H horizontal force (kN, from start to end). A
// wall with unusable input or L, h not above 0 is not designed. kontext: the
// calculation's code and EC 2 block.
void Check_Stahlbetonwand(const Stahlbeton_Daten& rec, double L, double h, int k, double qa, double qe, double H,
                          Stahlbetonwand_Result* res, const Nachweis_Kontext& kontext,
                          Btn015_Treiber treiber = &Calc_Btn015_Nachweis);

// Membrane forces at point (i, j) (kN/m): nxx = 0; nyy from the sign-changed
// line loads qa, qe (tension positive) plus the bending part m·ξ·(1 - 2η);
// nxy the parabolic shear flow.
double Stahlbetonwand_Biegebeiwert(double L, double h, double H);  // m = 6·H·h/L², kN/m
double Stahlbetonwand_nyy(double qa_t, double qe_t, double m, int i, int j);
double Stahlbetonwand_nxy(double L, double H, int i);

// Whether a value with its companion (wert, neben) replaces the governing
// one held (wert_alt, neben_alt), over the load sets and situations: the
// larger value, on equal values the larger companion. A value that cannot
// be determined (-1.0) replaces and then stays. Used where a quantity that
// depends on the situation decides, not the action effect it comes from:
// - the principal compressive stress: the utilisation U = σ1d/σRd decides
//   (companion σ1d). σRd depends on the situation (γc 1.5 persistent, 1.3
//   or 1.2 accidental), so a larger stress of an accidental load set may use
//   less of its limit than a smaller stress of a persistent one, and the
//   check holds only when the largest utilisation does;
// - the anchor of a side: the steel A_s,z decides (companion Z). The
//   situations anchor with their own γ_s (persistent 1.15, accidental 1.0),
//   so a larger Z of an accidental load set may need less steel than a
//   smaller Z of a persistent one; the wall needs the largest A_s,z (0 for
//   Z up to 0.1 kN: then the larger Z).
bool Massgebend_ersetzt(double wert_alt, double neben_alt, double wert, double neben);

// Merges one point's values into the record (found 0: overwritten).
void Stahlbetonwand_Punkt_Eintragen(Stahlbetonwand_Result& r, int i, int j, bool riss, int found,
                                    const Sb_Punktwerte& p, double nyy, double nxy);
// The maxima over the wall and the failure scan after the points of a call.
void Stahlbetonwand_Maxima(Stahlbetonwand_Result& r, bool riss);

// Anchor force at the foot of one load set: tension line loads n(η) at the
// foot (tension positive), the four segments of Δη = 0.25.
struct Sb_Anker {
  int Seite = -1;           // 0 wall start ("links"), 1 end ("rechts"), -1 none
  int Situation = 0;        // design situation of the load set (0, 1, 2)
  bool Kontrolle = false;   // sums of lengths and forces check
  double Z = 0;             // kN
  double lz = 0;            // m
  double Anteile[kSb_Segmente] = {};  // kN per segment
};
Sb_Anker Calc_Stahlbetonwand_Anker(double L, double qa_t, double qe_t, double m);
// Takes a load set's anchor into the record: a side keeps the load set
// that needs the most steel to anchor (Massgebend_ersetzt), with its Z, l_z and
// segment tensions; a side marked -1.0 stays so.
void Stahlbetonwand_Anker_Eintragen(Stahlbetonwand_Result& r, const Sb_Anker& a, double Asz);

// Steel to anchor Z (kN) in the design situation k (0, 1, 2): As,z = Z/(fyk/γs)
// in cm²; 0 when Z is not above 0.1 kN. fyk of the wall's steel grade (a
// free grade: its given fyk), γs after the calculation's code and EC 2
// block (kontext). -1.0 when Z needs anchoring and fyk or γs is 0 or not
// determinable; `grund` (when given) then names it.
double Calc_Anker_Bewehrung(const Stahlbeton_Daten& rec, double Z, int k, const Nachweis_Kontext& kontext,
                            std::string* grund = nullptr);
// The formula itself (EN 1992-1-1 3.2.7, fyd = fyk/γs): Z kN, fyk N/mm² → cm²;
// 0 for Z not above 0.1 kN, -1.0 (not determinable) when fyk or γs is not
// above 0.
double Anker_Bewehrung_cm2(double Z_kN, double fyk_N_mm2, double gamma_s);

// ---- Column design ----------------------------------------------------------------

// EN 1992-1-1 5.2 (5.1): θi = θ0·αh with θ0 = 1/200, αh = 2/√l ≤ 1 (no lower
// limit taken): θi = 1/max(200, 100·√h); ei = θi·h/2 (m), (5.2) with l0 = h.
double Stahlbetonstuetze_theta_i(double h_m);
double Stahlbetonstuetze_ei(double h_m);

// Reads the driver's answer of one column call into the record: F the
// column force (kN, compression positive), basic the face values handed to
// the driver (cm²). riss: crack check.
void Stahlbetonstuetze_Auswerten(Stahlbetonstuetze_Result& r, bool riss, int antwort, const Btn015_Ergebnis& e,
                                 const double basic[2], double F);

// One column force: h storey height (m), k situation (-1 initialises), F
// (kN, compression positive); kontext: the calculation's code and EC 2 block.
void Check_Stahlbetonstuetze(const Stahlbeton_Daten& rec, double h, int k, double F, Stahlbetonstuetze_Result* res,
                             const Nachweis_Kontext& kontext, Btn015_Treiber treiber = &Calc_Btn015_Nachweis);

// ---- Accessors ----------------------------------------------------------------------

// Umax; -1.0 (outputs untouched) without a valid result. a_sh, a_sv the
// largest final reinforcement (cm²/m), As_z the larger anchor steel (cm²).
double Get_Stahlbetonwand_MaxAusnutzung(const Stahlbetonwand_Result* r, double* a_sh, double* a_sv, double* As_z);
// 0.0 and As = As_end; -1.0 without a valid result.
double Get_Stahlbetonstuetze_Bewehrung(const Stahlbetonstuetze_Result* r, double* A_s);

// ---- Result panels --------------------------------------------------------------------

// One text of a panel, relative to the panel's corner; `breite` > 0: a text
// field of that width (right-aligned value), else plain text.
struct Sb_Panel_Text {
  int x = 0, y = 0;
  int breite = 0;
  std::string text;
  bool fett = false;
  bool rot = false;
  bool unterstrichen = false;
};
struct Sb_Panel {
  const char* Bild = nullptr;  // bitmap drawn first (null: none)
  int Bild_x2 = 0, Bild_y2 = 0;
  std::vector<Sb_Panel_Text> Texte;
};
Sb_Panel Stahlbetonwand_Panel(const Stahlbeton_Daten* rec, const Stahlbetonwand_Result* r);
Sb_Panel Stahlbetonstuetze_Panel(const Stahlbeton_Daten* rec, const Stahlbetonstuetze_Result* r);
void Draw_Stahlbetonwand_Panel(int x, int y, const Stahlbeton_Daten* rec, const Stahlbetonwand_Result* r);
void Draw_Stahlbetonstuetze_Panel(int x, int y, const Stahlbeton_Daten* rec, const Stahlbetonstuetze_Result* r);

// ---- Document tables ---------------------------------------------------------------------
//
// Tables numbered from 1; kind 0 walls, 1 columns. Result tables: step
// `part` 0 head, 1 one object's row, 2 end. Print option: 1 "kurz",
// 2 "mittel", 3 "ausführlich".
void Get_Stahlbeton_Protocol_TableCounts(int* walls, int* columns);
void Get_Stahlbeton_Result_TableCounts(int* walls, int* columns, int option);
// One description table of a kind, whole: the head, a row per element of
// the kind (in the order given; an element whose input the check refuses
// has no row) and the end; h the storey height (m).
void Print_Stahlbeton_Beschreibung(FILE* file, int kind, int table, const std::vector<const Objekt*>& elements,
                                   double h);
// The closing table of the walls chapter: the partial safety factors of the
// calculation's code and EC 2 block (kontext).
void Print_Stahlbeton_Sicherheitsbeiwerte_Tabelle(FILE* file, const Nachweis_Kontext& kontext);
void Print_Stahlbeton_Ergebnisse(FILE* file, int kind, int table, int part, int number, double L, double h,
                                 const Stahlbeton_Daten* rec, int option, const Objekt_Result* result);

// Cells of the result tables (the text as it stands in the table).
std::string Sb_Zelle_Kraft(double v, bool leer = false);        // kN/m  "%8.1f"
std::string Sb_Zelle_Spannung(double v, bool leer = false);     // N/mm² "%8.2f", "***" not determinable
std::string Sb_Zelle_Bewehrung(double v, bool leer = false);  // cm²/m, cm² "%6.2f"
std::string Sb_Zelle_Ausnutzung(double u, bool leer = false);   // per cent of the ratio

// The design situation of a governing value (0 persistent and transient, 1
// accidental, 2 earthquake) as the documents name it.
const char* Sb_Situation_Text(int situation);

// The summary block after a result table: largest horizontal and vertical
// (column: total) reinforcement (-1.0: an element without design), the
// governing principal stress (that of the largest utilisation, with its
// design situation), the largest anchor steel, and the element that exceeds
// its own limit A_s,max the most (number 0: none) with its reinforcement
// (wall: Σ a_s of both faces and directions, cm²/m; column: A_s, cm²) and
// that limit. A utilisation above 1 is the finding "überschritten" also
// where no stress line is printed (sig1d 0).
struct Sb_Zusammenfassung {
  bool Stuetze = false;
  double ash = 0, asv = 0;   // column: ash = As total
  double sig1d = 0, U = 0;
  int Situation_sig1d = 0;
  double Asz = 0;
  int Nummer_As_max = 0;
  double Ueber_As = 0;
  double As_max = 0;
};
void Print_Stahlbeton_Zusammenfassung(FILE* file, const Sb_Zusammenfassung& z);
void Print_Stahlbeton_Ankerblock(FILE* file, const Stahlbetonwand_Result& r);

}  // namespace kuvo
