// The edit copy of the member design options: the form in which the options
// page and the set transfer edit a Stab_BemeOps record, with the conversions
// between the stored form and the page items.
//
// The edit copy belongs to one dialog (Stab_BemeOps_Dialog), which its owner
// keeps from Init to Apply: Init_Stab_BemeOps_Page fills it from a record
// (after the record check), Apply_Stab_BemeOps_Page writes it back by check
// groups (then checks the record). The page edits the first option set; the
// second passes through unchanged unless the transfer functions copy the
// first into it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "concrete/materials/stbemop.h"
#include "concrete/materials/stbemop_panels.h"

namespace kuvo {

// The page items of one option set whose form differs from the record's.
struct Stab_BemeOps_Seitensatz {
  double eps_c2 = 0, eps_cu2 = 0;      // free concrete strains, positive per mille
  double Flanschbewehrung_Prozent = 0;
  std::int32_t Zuschlag = 0, Stahl_Herstellart = 0, Leitfaehigkeit = 0, Festigkeitsabminderung = 0;  // 1-based
  double Beflammungsdauer = 0, Anzahl_Zonen = 0, t0 = 0;  // ints shown as numbers
  std::int32_t Expositionsklasse_an = 0, Expositionsklasse_Index = 0;
  std::int32_t Exposition_Beton_Index = 0;     // 10: "---"
  std::int32_t Exposition_Betonkorr_Index = 0; // 4: "---"
  std::int32_t Brandseite[4] = {};             // links, rechts, oben, unten
  std::int32_t Profil_ermitteln = 0;
  std::int32_t ohne_min_VRdct = 0;
  std::int32_t a_z_Vorgabe_an = 0;
  std::int32_t Grundbewehrung_Option = 0;      // 1: diameter and spacing
  std::int32_t Rissverfahren_Option = 0;       // 0 "DIN, 11.2.2 + 3", 1 "+ 4", 2 Schießl, 3 Noakowski
  std::int32_t Mindestbewehrung_an = 0;        // minimum reinforcement for restraint
  std::int32_t Erstrissbildung_Option = 1;     // 1 central, 2 bending restraint
  std::int32_t Mindestbewehrung_Box = 0;       // "Mindest-"/"bewehrung" as a check box
  std::int32_t Strebenwinkel_minimiert = 0;
  std::int32_t Berechne_phi = 0, Berechne_eps = 0;  // the two "berechnen" boxes of the creep block
  std::int32_t Riss_Vorgabe = 0;               // crack preset indicator 0, 1, 2
};

struct Stab_BemeOps_Seite {
  Stab_BemeOps Werte{};              // every option in its stored form
  Stab_BemeOps_Seitensatz Satz[2];   // 0 the first set (_DIN), 1 the second (_EC2)
  std::int32_t Vorgabe_Guete = -1;   // host preset of the concrete grade
  double Vorgabe_Dichte = 0.0;
  std::int32_t Vorgabe_vorhanden = 0;
};

// Activity flags of the page's fields that depend on other values; the
// page sets them at every build, its items read them while it shows.
struct Stab_BemeOps_Aktiv {
  int Guete = 1, Dichte = 1, phi = 1, eps = 1, A839 = 1;     // general block
  int Wert = 1, Buegel = 0, Winkel = 1, Schubstahl = 1;      // shear block
  int c_vD = 1;                                              // lever-arm cover
  int Durchmesser[4] = {1, 1, 1, 1};                         // crack-distribution bars
  int Faktor = 1, Zul = 0;                                   // stress limits
};

// One open options dialog of a member: the edit copy, the compute states
// that the last Apply handed on, and what the page's items point at while
// the page shows (click variable, activity flags, grade lists). Its owner
// (the property sheet's working copy, or a caller that converts a record)
// creates it before Init and keeps it until after Apply.
struct Stab_BemeOps_Dialog {
  Stab_BemeOps_Seite Seite;
  // The module switches of the member options as the dialog's owner hands
  // them in; the record checks of Init and Apply may lower them.
  BemeOps_Modul Modul;
  // The routines of the creep and shrinkage panels, handed in by the owner.
  Kriech_Schwind_Rechner Rechner;
  // Page geometry (Set_Stab_BemeOps_Breite, Set_Stab_BemeOps_Titel).
  int Breite = 450;
  int Halbbreite = 225;
  int Notizspalte = 220;
  std::string Titel = "Stabbezogene Bemessungsoptionen";
  int Berechne_Zustand[2][2] = {};  // [set][0 φ, 1 ε]
  int Klick = 0;                    // the tag of the calculate swatch clicked last
  Stab_BemeOps_Aktiv Aktiv;
  std::vector<Choice_Entry> Beton, Stahl, Schubstahl;
};

// Switches of the effective application for the page, the edit copy and the
// transfer: A (902 as 206, 916 as 897, 758 as 741), the bridge flag, the
// list code, the extended-lists and joint flags, the reinforcement-angle flag
// and the crack-limitation flag.
struct Stab_Seitenschalter {
  int A = 0;
  bool Bruecke = false;
  int Code = 1;
  bool Erweitert = false;
  bool Fuge = false;
  bool Winkel = false;
  bool Rissbegrenzung = true;
};
// Makes the stress limits of a set agree: with "Faktor" the permissible
// stresses from the factors and the grades' strengths (list code), with
// "zul σ" the factors from the stresses; a strength of 0.001 or less keeps
// the value that would need it.
void Stab_Spannungsgrenzen(Stab_BemeOps& ops, int set, int code);
Stab_Seitenschalter Get_Stab_Seitenschalter(int element_kind, const BemeOps_Modul& modul);

void Init_Stab_BemeOps_Page(Stab_BemeOps_Dialog& dialog, Stab_BemeOps* ops, int element_kind);
void Apply_Stab_BemeOps_Page(Stab_BemeOps_Dialog& dialog, Stab_BemeOps* ops, int element_kind);

// The compute-φ and compute-ε states of both sets that the dialog's last
// Apply handed on (index: set 0 or 1, value 0 φ, 1 ε).
int Get_Stab_Berechne_Zustand(const Stab_BemeOps_Dialog& dialog, int set, int value);

// The dialog's page geometry: width W (initially 450, kept only above 450),
// half width H = width/2 and note column B = H - 5 (both also for a width
// not kept); the title (initially "Stabbezogene Bemessungsoptionen"; a text
// of 80 characters or more is ignored).
void Set_Stab_BemeOps_Breite(Stab_BemeOps_Dialog& dialog, int width);
void Set_Stab_BemeOps_Titel(Stab_BemeOps_Dialog& dialog, const char* text);
int Get_Stab_BemeOps_Breite(const Stab_BemeOps_Dialog& dialog);
int Get_Stab_BemeOps_Halbbreite(const Stab_BemeOps_Dialog& dialog);
int Get_Stab_BemeOps_Notizspalte(const Stab_BemeOps_Dialog& dialog);
const char* Get_Stab_BemeOps_Titel(const Stab_BemeOps_Dialog& dialog);

// Makes the four crack-distribution diameters of the edit copy's first set
// (rows oben, unten; columns links, rechts) agree with the layout mode:
// 0 all four the first, 1 the second column of each row its first, 2 the
// second row of each column its first, 3 unchanged.
void Sync_Rissstab_Durchmesser(Stab_BemeOps_Seite& seite, int mode);

// Set transfer of the dialog's edit copy: set 1 (first) and 4 (second).
int Transfer_Material_Stab_BemeOps(Stab_BemeOps_Dialog& dialog, int from, int to);
int Transfer_Params_Stab_BemeOps(Stab_BemeOps_Dialog& dialog, int from, int to, int element_kind);

// The page items of one set from the stored form of ops; the crack preset
// indicator compares k_zt and k_zt0 within the tolerance (0: exactly).
void Fuelle_Stab_Seitensatz(Stab_BemeOps& ops, int set, const Stab_Seitenschalter& s, Stab_BemeOps_Seitensatz& z,
                            double riss_toleranz);

}  // namespace kuvo
