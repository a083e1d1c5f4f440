// Timber frame walls and timber columns (material code 0; the column part
// also answers the solid timber columns of code 5): the record's defaults
// and project-file lines, thickness, stiffness from the panel deformation,
// dead weights and the 3D scene.
//
// Units at the interface: L and H in m, K in kN/m, E in kN/m², A in m², I in
// m⁴, wall weight kN/m, column weight kN. Inside the record member sections
// are in cm, sheathing and fastener dimensions in mm; the panel model works
// in mm and N.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "model/holz_daten.h"
#include "timber/fasteners/vm_bereiche.h"
#include "timber/fasteners/vm_katalog.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/steico.h"

namespace kuvo {

constexpr int kHolz_Version = 301;
// The version of a record whose fasteners keep "Mindestdicke t nach
// Gleichung (8.18)" (VM_Option7) on a side: one line more at the end.
// Records without it are written as version 301, as before.
constexpr int kHolz_Version_Mindestdicke = 302;
constexpr int kHolz_Ohne_Beplankung = 15;  // sheathing code: side not sheathed
constexpr int kHolz_Freie_Beplankung = 14; // sheathing code: free material

// ---- record (holz_satz.cpp) ----

// The defaults of a new record; the first call also fixes the six colour
// indices of the timber pages.
void Init_Holz_Defaults(Holz_Daten& rec);
// Colour index k (0..5) of the timber pages (after Init_Holz_Defaults).
int Get_Holz_Farbe(int k);

// The fastener catalogues of the timber wall types (frame and solid walls
// alike): the wall types' own, each file read from the data folder at its
// first need and kept for the session; the record syncs, the solid wall's
// connection and the fastener dialog take them from here.
extern timber::VM_Kataloge g_holz_vm_kataloge;

// Loads the fastener catalogues into g_holz_vm_kataloge (each file once).
void Load_Holz_Kataloge();

// The 25 lines of record version 301; with the minimum-thickness option of
// a fastener set, version 302 and a 26th line with that option of both
// sides.
void Write_Holz_Daten(FILE* file, const Holz_Daten& rec);
// Reads a record of any version from 96 on (older ones leave the record as
// it was). Fields whose tokens are missing keep their values; the answer is
// false when the record ended early. A record before version 302 has the
// minimum-thickness option off on both sides.
bool Read_Holz_Daten(FILE* file, Holz_Daten& rec);
// The record just read (and a free sheathing material) checked against the
// tables: a value outside is not taken (the field, or the side's free
// material, gets back its value of `vorher`, the record before reading);
// the first is answered as "Rippenabstand = 0 cm muss größer als 0 und
// höchstens 500 cm sein", empty when all lie within. Both sides are checked as
// stored, a front "wie hinten" too: the calculation takes what is stored.
std::string Holz_Bereiche_Pruefen_mit_Frei(const timber::Holz_Regeln& regeln, Holz_Daten& rec, const Holz_Daten& vorher);
// The first value of side s's free sheathing material outside its range
// ("kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 und höchstens
// 1.1 sein"), as the reader and the sheet's OK name it; empty when the side is
// not sheathed with its free material or all its values lie within (an
// empty material has none within).
std::string Holz_Freies_Material_Fehler(const Holz_Daten& rec, int side);
// The same with the side named, as the reader and the wall's checks name
// it ("Beplankung vorne: freies Material: kmod ..."); empty as above.
std::string Holz_Freies_Material_Befund(const Holz_Daten& rec, int side);
// Conversion of a fastener code of records before version 200.
void Map_Holz_VM_Altcode(Holz_Daten& rec, int side);

// The dimensions of side s's fastener and the sheathing it passes.
timber::VM_Abmessungen Get_Holz_VM_Abmessungen(const Holz_Daten& rec, int side);
// A sheathed side's fastener held to the ranges of its dimensions and the
// rules between them and the sheathing (timber/fasteners/vm_bereiche.h),
// the side named: "Verbindungsmittel hinten: Länge l = 12 mm muss größer
// sein als die Beplankungsdicke t = 15 mm"; empty when it keeps them or the
// side has no sheathing.
std::string Holz_VM_Abmessung_Fehler(const Holz_Daten& rec, int side);
// The same for the rule that the fastener reaches through the sheathing
// alone (the rule of the sheathing's thickness field).
std::string Holz_VM_Laenge_Fehler(const Holz_Daten& rec, int side);
// A finding of side s's fastener with its side named: "Verbindungsmittel
// hinten: <befund>" ("vorne" for side 1, the words before the finding
// Holz_VM_Seitenkopf); empty for an empty finding.
std::string Holz_VM_Seitenbefund(int side, const std::string& befund);
const char* Holz_VM_Seitenkopf(int side);
// What the reader would refuse in the record (Holz_Bereiche_Pruefen_mit_Frei
// on a copy): the first finding, empty for a sound record. The stiffness
// asks it, so that a record the pages brought into such a state is not
// calculated in the session either.
std::string Holz_Satz_Fehler(const Holz_Daten& rec);

// The timber rules of the project for the timber library: the EC5 block of
// the active annex under the Eurocodes, none (DIN 1052) otherwise. Asked
// anew at every use (the code and annex may change between two uses).
timber::Holz_Regeln Projekt_Holz_Regeln();

// The connection result [side][case] kept in the record (case 0 outer
// studs, 1 inner studs, 2 top chord, 3 bottom chord).
timber::VM_Ergebnis Get_Holz_VM_Ergebnis(const Holz_Daten& rec, int side, int fall);
void Set_Holz_VM_Ergebnis(Holz_Daten& rec, int side, int fall, const timber::VM_Ergebnis& e);
// The connection of a side that governs its fastener capacity: the case with
// the smallest characteristic capacity R_k, in the design-value method the
// smallest design capacity R_d (the first of equal ones).
timber::VM_Ergebnis Get_Holz_Massgebendes_VM(const Holz_Daten& rec, int side);
// 1 when the fasteners of side s are computed by the design-value method
// ("Bemessungswerte-Verfahren"): their R_d is the design value itself.
bool Is_Holz_Bemessungswerte_Verfahren(const Holz_Daten& rec, int side);

// 1 when side s is sheathed with its free material: kind 14 ("Freies Mat.",
// stored by the page with grade -999) or grade -999, whichever code a file
// holds (timber::Is_Freies_Material). Every reader of the side asks this
// one rule: its γ_M, strengths, k_mod, shear modulus, the connection's
// member and the reader's check of the free values.
bool Is_Holz_Seite_frei(const Holz_Daten& rec, int side);

// The free sheathing material of a side in the timber library's layout, and
// back.
timber::Holzwerkstoff_Frei Get_Holz_Freies_Material(const Holz_Daten& rec, int side);
void Set_Holz_Freies_Material(Holz_Daten& rec, int side, const timber::Holzwerkstoff_Frei& m);

// ---- stiffness, weights, thickness (holz_steifigkeit.cpp) ----

// Wall thickness in m; 0 for a null record.
double Get_Holz_Wanddicke(const Holz_Daten* rec);

// The service class of the studs and chords: that of the side named by
// Nutzungsklasse_Rippen_wie, class 3 lowered to 2 for Steico LVL and GLVL
// outer studs. Derived alike by the reader, the pages and the calculation,
// so that a session and a fresh start on its saved file compute with the
// same class.
int Get_Holz_Nutzungsklasse_Rippen(const Holz_Daten& rec);

// The fastener values of side `von` copied to side `nach` (service class,
// spacing, rows, kind, dimensions, catalogue entry and options) and the
// sheathing's joints.
void Kopiere_Holz_VM_Werte(Holz_Daten& rec, int von, int nach);
// True when the front takes the back's sheathing and fastening: "wie
// hinten" ticked and the back sheathed.
bool Is_Holz_Vorne_gespiegelt(const Holz_Daten& rec);
// A front "wie hinten" (Is_Holz_Vorne_gespiegelt) takes the back's
// sheathing (kind, grade, thickness, free material), its fastener and
// joints; any other record stays as it is. The pages build on it and the
// sheet's confirmation stores it, so the front is saved and calculated with
// the values it shows (the checks of a record take what is stored).
void Holz_Vorne_wie_hinten(Holz_Daten& rec);
// A front "wie hinten" whose stored values are not the back's (the program
// saves such a front as a copy of the back; a file edited by hand may hold
// another): the reading's note, naming both boards; empty otherwise.
std::string Holz_Vorne_nicht_wie_hinten(const timber::Holz_Regeln& regeln, const Holz_Daten& rec);
// Copies outer to inner studs and top to bottom chord where the record says
// they are alike, derives the studs' service class and selects the Steico
// product tables of the studs.
void Sync_Holz_Daten(Holz_Daten& rec);
// Product table of the outer and of the inner studs chosen by the last
// Sync_Holz_Daten (null: no product studs).
const timber::Steico_Tabelle* Get_Holz_Rippen_Tabelle();
const timber::Steico_Tabelle* Get_Holz_Rippen_innen_Tabelle();

// Number of studs of a wall of length L (m), stored in Anzahl_Rippen.
int Calc_Holz_Rippenanzahl(Holz_Daten& rec, double L);

// Mean modulus parallel to the grain (kN/m²) of a stud or column material;
// 1 when the material is known (E may still be 0 for a product stud without
// its table), else 0 with E = 0.
int Get_Holz_EModul(const timber::Holz_Regeln& regeln, int material, int guete, double* E);

// Refines a screw or special-nail type by its head and thread classes.
int Holz_VM_Untertyp(int typ, int kopf, int gewinde);
// The fastener type of both sides refined (Holz_VM_Untertyp) where the pair
// of classes is in the tables: the record a stiffness or check works on
// (the sheet keeps the generic type the user chose).
void Set_Holz_VM_Untertypen(Holz_Daten& rec);

// The connection calculation of both sides that the wall stiffness runs
// first (it fills VM_Ergebnis) under the stiffness's rules; answers the
// error code and (when given) the finding of each side in words, as the
// page and the check name it ("Verbindungsmittel hinten: Seitenholz 2 zu
// dünn, Spaltgefahr gem. Gl. (8.19)"). Set by the check module; without it
// the stiffness uses the results left in the record.
using Holz_Verbindungen_Fkt = int (*)(const timber::Holz_Regeln& regeln, Holz_Daten& rec, std::string* befund);
void Set_Holz_Verbindungen_Fkt(Holz_Verbindungen_Fkt f);
Holz_Verbindungen_Fkt Get_Holz_Verbindungen_Fkt();

// Panel deformation under the force F (kN): ratio u / (H/150). W, when
// given, takes the parts when the ratio exceeds its Ausnutzung. A wall
// without a sheathed side has no fastener or shear part (0).
double Calc_Holztafel_Verformung(const timber::Holz_Regeln& regeln, Holz_Daten& rec, Holz_Verformung* W, double L, double H,
                                 double F_kN);

struct Holz_Steifigkeit {
  double K = 0;  // kN/m
  double E = 0;  // kN/m²
  double A = 0;  // m²
  double I = 0;  // m⁴
  std::string Grund;  // why the values are 0: the field and the rule
};

// Spring stiffness of a wall from the parts whose switch is set (fastener
// yielding, sheathing shear, chord strain, bearing). All 0 when it cannot
// be determined, with the reason: no stud modulus, no spacing, no sheathed
// side, a fastener the connection calculation refuses (its finding in
// words), a part of the deformation that cannot be worked out.
Holz_Steifigkeit Get_Holz_Steifigkeit_Wand(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, int mit_uk,
                                           int mit_uG, int mit_uE, int mit_uv);
// E (kN/m²) and A (m²) of a timber column.
Holz_Steifigkeit Get_Holz_Steifigkeit_Stuetze(const timber::Holz_Regeln& regeln, const Holz_Daten& rec);

// Dead weight of a wall (kN/m) and of a column (kN).
double Get_Holztafel_Eigengewicht(Holz_Daten& rec, double L, double H);
double Get_Holzstuetze_Eigengewicht(const Holz_Daten& rec, double H);

// ---- 3D scene ----
// Studs of the scene of a wall of length L (m): their number (0 without
// spacing or length), the distance of the first stud's axis from the wall
// start and the step between the axes (m).
int Get_Holz_Foto_Rippen(const Holz_Daten& rec, double L, double* erste, double* schritt);
void Write_Holztafel_Foto(FILE* file, const Holz_Daten& rec, double x1, double y1, double x2,
                          double y2, double H);
void Write_Holzstuetze_Foto(FILE* file, const Holz_Daten& rec, double x, double y, double H);

// ---- property pages (holz_pages.cpp) ----
// Input clamps of the page fields: joints 0..9; column sides: 0 or less
// becomes 0.01. (The sheathing thickness is held to its board's range
// entry, timber::Get_Platten_Dicken_Feld.)
double Clamp_Stoesse(double v);
double Clamp_Positiv(double v);
// A sheathed side s whose thickness lies outside its material's range (the
// boards' one table, timber::Get_Platten_Dickenbereich), as the reader
// reports it ("Beplankung hinten: Beplankungsdicke t = 30 mm muss größer
// als 6 und höchstens 25 mm sein (Dickenbereich von OSB 3)"); empty when
// it lies within or the side has no such range (a free material).
std::string Holz_Beplankung_Dicke_Fehler(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, int side);
// The rule of the page's thickness field: the range of the board, then the
// side's fastener reaching through the sheathing (Holz_VM_Laenge_Fehler).
std::string Holz_Beplankung_Dicke_Regel_Fehler(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, int side);
// EA of a column (kN) as its material page shows it: a round column with
// π/4 · d².
double Get_Holzstuetze_EA(const Holz_Daten& rec);
// Material page ("Holzart", "Güteklasse", "Querschnitt", sides, EA) and
// check page ("Nachweise": service class, buckling checks) of a timber or
// solid-timber column; the shell registers them for pages 2 and 3.
// The grades of the record's studs, chords and column after a switch of
// the design code (Basics Norm, 0 DIN 1052, 1 Eurocode): each kept by its
// name in its kind's list under the new code, else that list's first,
// named: one line per grade put in place of another ("Rippen außen: Die
// Güteklasse „D18“ gibt es nach der gewählten Norm nicht; ...").
std::vector<std::string> Holz_Gueten_nach_Normwechsel(Holz_Daten& rec, int alte_norm, int neue_norm);
void Fill_Holzstuetze_Material_Page(int area, Holz_Daten& rec);
void Fill_Holzstuetze_Nachweis_Page(int area, Holz_Daten& rec);

// Members-and-sheathing page of a timber frame wall: studs, chords, the
// sheathing of both sides and the panel options. A click on "Parameter" of a
// free sheathing material calls the editor of free wood-based panels when
// one is set.
using Holz_Freies_Material_Editor = void (*)(Holz_Daten& rec, int side);
void Set_Holz_Freies_Material_Editor(Holz_Freies_Material_Editor f);
// Preparation and completion of a wall's sheet. A side the file marks as its
// free material (kind 14, grade -999 or both) is shown as "Freies Mat." (a
// listed kind's grade list holds no place for -999 and would put a list
// grade in its stead); confirmed still free, it keeps the file's kind and
// grade. A listed kind the user clicks meanwhile takes a list grade.
void Init_Holz_Props(Holz_Daten& rec);
void Apply_Holz_Props(Holz_Daten& rec);
void Fill_Holztafel_Material_Page(int area, Holz_Daten& rec);

// "Optionen / Nachweise" page of a timber frame wall: service classes, the
// fastener of each side with its status, joints, options and the check
// switches. The fastener dialog and the connection calculation of a side
// come in through hooks (without them the status is that of the page's own
// checks).
using Holz_VM_Editor = int (*)(Holz_Daten& rec, int side);  // answers the status
// The status function answers the status and puts its finding's own words
// (with the values it compares) into `text`, empty where the status's
// message says it.
using Holz_VM_Status_Fkt = int (*)(Holz_Daten& rec, int side, std::string* text);
void Set_Holz_VM_Editor(Holz_VM_Editor f);
void Set_Holz_VM_Status_Fkt(Holz_VM_Status_Fkt f);
// Status of a side's fastener (0 valid): the connection calculation, then
// staples with d outside 1..2 mm (66) or spaced above 150 mm (68), nails
// spaced above 150 mm (69), gypsum board fastened closer than 20 d (73).
// `text` (when given) takes the finding in words where the validation gave
// it words of its own (the spacing a1 with its rule and values), else "".
int Get_Holz_VM_Status(Holz_Daten& rec, int side, std::string* text = nullptr);
void Fill_Holztafel_Nachweis_Page(int area, Holz_Daten& rec);

// The whole timber module of material code 0 (start-up): the record
// functions, the requests, the checks, the scene writers, the fastener
// dialog, the pages, chapters and panels.
void Register_Holz();

}  // namespace kuvo
