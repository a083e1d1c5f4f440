// Masonry design options of one wall or pier (`Stab_MwkOps`): the record, its
// defaults, its normalising check, copy and compare, its record in the
// project file; the input page of the options. The library keeps no state:
// the design code comes from the caller, the page's state lives in the
// caller's dialog object.
//
// Project file: a head line with the caller's tag and the record version 27,
// then ten lines of formatted numbers (doubles with "%lf"). Every value is
// read only from the record version that introduced it; older records keep
// the defaults for the rest and get their conversions (the overlap stored as
// a ratio to the unit height in versions 4 to 25, fk_Abminderung 1 below
// version 21). One field table describes every field once (name, type,
// default, first version, line and place in the file) and drives defaults,
// copy, compare, write and read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "codes/ec6.h"

namespace kuvo {

// Not packed: the 44 ints fill 176 bytes, so the doubles follow them without
// a gap, each on an 8-byte boundary, and the record keeps the alignment of a
// double wherever it is embedded. The model keeps these bytes as they stand.
struct Stab_MwkOps {
  std::int32_t Reserve_1;
  std::int32_t Festigkeitsklasse;
  std::int32_t Moertelgruppe;
  std::int32_t Steinsorte;
  std::int32_t Lochbild;
  std::int32_t Rohdichteklasse;
  std::int32_t Stossfuge_unvermoertelt;
  std::int32_t fk_Abminderung;
  std::int32_t Katalogstein;
  std::int32_t Freie_Parameter;
  std::int32_t Reserve_2;
  std::int32_t Ohne_fvk0;
  std::int32_t Dehnung_Kombination;
  std::int32_t Bemessungssituation;
  std::int32_t Massivdecke;
  std::int32_t Nw_Schiefe_Biegung;
  std::int32_t Nw_Biegung_Knicken;
  std::int32_t Knotenmomente_5Prozent;
  std::int32_t Halbe_Nutzlast;
  std::int32_t Nw_Druck;
  std::int32_t Nw_Zug;
  std::int32_t Nw_Schub;
  std::int32_t Nw_Knicken;
  std::int32_t Nw_Kellerwand;
  std::int32_t Nw_Teilflaechenpressung;
  std::int32_t Nw_Mindestauflast;
  std::int32_t Nw_Exzentrizitaet;
  std::int32_t Nw_Randdehnung;
  std::int32_t Nw_Horizontallast;
  std::int32_t Knick_Eingabe;
  std::int32_t Staendig_belastend;
  std::int32_t Veraenderlich_belastend;
  std::int32_t Auflager_zentrieren;
  std::int32_t Einspannung_oben;
  std::int32_t Einspannung_unten;
  std::int32_t Ohne_Deckenabtrag;
  std::int32_t Zug_ignorieren;
  std::int32_t Gelenkig_aussen;
  std::int32_t Reserve_3;
  std::int32_t Elementmauerwerk;
  std::int32_t Giebelwand;
  std::int32_t Knotenmomente_unreduziert;
  std::int32_t Schnittgroessen_Richtung;
  std::int32_t Reserve_4;
  double k_A;
  double gamma_M;
  double zeta;
  double phi_Ende;
  double Knickwert;
  double Pressungsfaktor;
  double Windscheibe;
  double c_Schub;
  double a1;                   // cm
  double l1;                   // cm
  double d1;                   // cm
  double e1;                   // cm
  double Ueberbindemass;       // mm
  double Steinlaenge;          // mm
  double Steinbreite;          // mm
  double Steinhoehe;           // mm
  double fk;                   // MN/m²
  double E;
  double fb;
  double fbt;
  double fvk0;
  double fxk1;
  double fxk2;
  double Bodenwichte;          // kN/m³
  double Anschuetthoehe;       // m
  double Fuss_Exzentrizitaet;  // cm
  double Kopflast_Anteil;      // 0..1
  double Grenzschlankheit;
  double Erddruckbeiwert;
  double Deckenauflagertiefe;  // cm
  double w_Ed;                 // kN/m²
  double Reserve_5;
  double Daemmstreifen;        // cm
};
static_assert(sizeof(Stab_MwkOps) == 44 * 4 + 33 * 8, "44 ints and 33 doubles without a gap");
static_assert(offsetof(Stab_MwkOps, k_A) == 44 * 4 && alignof(Stab_MwkOps) == alignof(double),
              "the doubles follow the ints directly, each on its own alignment");

constexpr int kMwkOps_Version = 27;

// ---- Record ----------------------------------------------------------------
// `design_code` is the caller's masonry code: 22 EC 6 with national annex,
// any other DIN 1053-100 (the check applies the EC 6 rules under 22 only).

Stab_MwkOps* Make_Stab_MwkOps(int design_code);   // null when memory is exhausted
void Free_Stab_MwkOps(Stab_MwkOps* ops);          // null is ignored
// The field table's defaults (a constant template), checked under the code.
void Set_Stab_MwkOps_Defaults(Stab_MwkOps* ops, int design_code);
void Copy_Stab_MwkOps(const Stab_MwkOps* source, Stab_MwkOps* target);
// 1 when every field agrees (doubles within the tolerance), else 0; 0 for a
// null record.
int Compare_Stab_MwkOps(const Stab_MwkOps* a, const Stab_MwkOps* b, double tolerance);
// Normalises in place under the code and the host application; answers 0.
int Check_Stab_MwkOps(Stab_MwkOps* ops, int design_code);

// One word of a record read: the field (its byte offset in the record), the
// file position where the word starts and its place among the record's
// words (the head line's tag is word 0, the version word 1).
struct MwkOps_Wort {
  std::size_t Feld;
  long Position;
  int Nummer;
};
// What the reader took from the file, for a caller that names values of the
// file: the values as the file holds them (before the conversions of older
// records and the check) and the words of the fields the record's version
// holds. A version-9 record's rest of a line is read as text: the places of
// the words after it are not known then (`Nummern_bekannt` false).
struct MwkOps_Gelesen {
  Stab_MwkOps Werte{};
  std::vector<MwkOps_Wort> Worte;
  bool Nummern_bekannt = true;
  // The word of the field at that byte offset, null when the record holds
  // none.
  const MwkOps_Wort* Wort(std::size_t feld) const;
};

// Reads one record at the current position and checks it under the code;
// null when the record is short, has no head line or a version above 27.
// `tag` gets the record's first number; `gelesen` (when given) what the
// file holds.
Stab_MwkOps* Read_Stab_MwkOps(int* tag, FILE* file, int design_code, MwkOps_Gelesen* gelesen = nullptr);

// A switch that the check turns off in a record as a file holds it, though
// it is a valid choice: the proofs that this program does not make (the
// host application's rules) and the options that the design code does not
// know. `Was` names it as the options page does, `Warum` says why, e.g.
//   "Nachweis der Teilflächenpressung" "wird von diesem Programm nicht geführt"
struct MwkOps_Abschaltung {
  std::size_t Feld;  // byte offset in the record
  const char* Was;
  const char* Warum;
};
// The switches that are on in the record as read (only those its file
// holds) and off after the check under the code and the host application.
// The switches of the element's kind (biaxial bending, combined bending and
// buckling) are not among them: they are no choice of the file.
std::vector<MwkOps_Abschaltung> MwkOps_Abschaltungen(const MwkOps_Gelesen& gelesen, int design_code);
// Checks the record under the code, then writes it with the tag. Answers 1,
// or 0 when the write failed (or a null record or file).
int Write_Stab_MwkOps(Stab_MwkOps* ops, int tag, FILE* file, int design_code);

// Bytes of the record that the field table describes (= sizeof the record).
int MwkOps_Field_Bytes();
// Name of the field at that byte offset of the record, null for none.
const char* MwkOps_Field_Name(std::size_t offset);

// ---- Page ------------------------------------------------------------------

// The edit copy of the page: the record's fields (a1, l1, d1, the
// restraints, the head-load share and the creep values held apart in the
// page's units) and the page-only values.
struct MwkOps_Seite {
  Stab_MwkOps Werte;           // fields without unit change; Reserve_3 one lower
  int Materialart;             // 0 typed, 1 catalogue unit, 2 free parameters
  int Katalogposition;
  int Moertelart;              // 0 general-purpose, 1 lightweight, 2 thin-bed
  int Moertelindex;
  int Kriechen;
  double Endkriechzahl;        // φ∞ shown
  double Grenzschlankheit;     // λ_c shown
  int Pressungsfaktor_gegeben;
  double Pressungsfaktor;
  int Windscheibe_an;
  int Einspannung_gegeben;
  double Einspannung_oben;     // %
  double Einspannung_unten;    // %
  int Berechnung_senkrecht;
  int Berechnung_parallel;
  int Fuss_exzentrisch;
  int Kopflast_exzentrisch;
  double Kopflast_Prozent;     // %
  int Daemmstreifen_an;
  int Reserve_5_an;
  double a1_m;                 // m
  double l1_mm;                // mm
  double d1_mm;                // mm
};

// One open options page: made by its owner where the page opens (the
// property sheet of one wall or pier), handed to every function of the page,
// dropped when the sheet is done. Two dialogs share nothing. The items of a
// filled page point into this object, which must outlive them.
struct Mwk_BemeOps_Dialog {
  MwkOps_Seite Seite{};
  // The design code the caller opened or last filled the page with: 9 DIN
  // 1053-100, 22 EC 6 with national annex.
  int Norm = 9;
  // The EC 6 annex block the caller handed in with its code (read under
  // code 22 only).
  const NAD_EC6_Params* EC6 = nullptr;
  int Textfarbe = 0;  // colour index of the texts (0 black)
  std::string Titel = "Stabbezogene Bemessungsoptionen";
  // What the last material derivation of this page worked with: a new code
  // forgets the situation and the unit; a new catalogue unit with approval
  // strengths gets its default class.
  int Letzte_Norm = -1;
  int Letzte_Situation = -1;
  int Letzte_Position = -1;
  // Activity flags of the items of the current build (the page is rebuilt
  // after every change).
  int Aktiv_Knicklaenge = 0;
  int Aktiv_Knickbeiwert = 0;
  int Aktiv_Grenzschlankheit = 0;
  int Aktiv_Einspannung = 0;
  // The thickness of the element the page serves (a wall's t, a pier's d, in
  // cm) and its name, for the rules between the options and the thickness
  // (Mwk_Dicke_Fehler); the caller points them at its record before it fills
  // the page. Null: the caller knows none, the rules are not asked.
  const double* Dicke = nullptr;
  const char* Dicke_Name = "Wanddicke t";
};

void Set_MwkOps_Titel(Mwk_BemeOps_Dialog& dialog, const char* title);  // up to 79 characters
const char* Get_MwkOps_Titel(const Mwk_BemeOps_Dialog& dialog);
// Record to page under the caller's code (9 or 22; any other becomes 9) and
// its EC 6 annex block; the record is checked under them first.
void Init_Stab_MwkOps_Page(Mwk_BemeOps_Dialog& dialog, Stab_MwkOps* ops, int design_code,
                           const NAD_EC6_Params* annex);
// The items of the page from (x, y) downwards, `y` left below the last row.
// The caller hands its code (kept as the page's code; 9 or 22, any other
// becomes 9) and its EC 6 annex block, whether the element is a pier and the project's option "checks
// in the vertical wall axis".
void Fill_Stab_MwkOps_Page(Mwk_BemeOps_Dialog& dialog, int area, int* x, int* y, int width, int design_code,
                           const NAD_EC6_Params* annex, int pier, int wall_axis);
// Page to record under the page's code and annex; the record is checked.
void Apply_Stab_MwkOps_Page(Mwk_BemeOps_Dialog& dialog, Stab_MwkOps* ops);
// The derivation of the material values of the edit copy (run by Init).
void Update_MwkOps_Material(Mwk_BemeOps_Dialog& dialog);

// Name of the page value of this dialog at that address ("Nw_Druck",
// "Kriechen", ...), null for none; for item lists of the page.
const char* MwkOps_Seite_Name(const Mwk_BemeOps_Dialog& dialog, const void* address);

}  // namespace kuvo
