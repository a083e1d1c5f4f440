// Solid timber walls (material code 5): cross-laminated walls ("Brettsperr-
// holz", BSPH) with a build-up of the CLT catalogue or a free build-up, and
// dowel- or nail-laminated walls ("Brettstapelholz", BSTH) of vertical
// lamellae joined by fasteners. The record with its project-file lines,
// stiffness, dead weight, thickness and scene body, the design checks
// (EN 1995-1-1 with the German national annex, DIN 1052), the result record,
// the result panel and the property pages.
//
// Units: lengths handed in are m (wall length l, storey height h), line
// loads kN/m (compression positive), forces kN; the record's thicknesses and
// board sizes mm; stresses N/mm²; stiffness answers E kN/m², A m², I m⁴,
// K kN/m; dead weight kN per m of wall.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "clt/bsp_katalog.h"
#include "common/field_range.h"
#include "model/objresult.h"
#include "model/vollholz_daten.h"
#include "timber/fasteners/vm_verbindung.h"
#include "walltypes/nachweis_kontext.h"

namespace kuvo {

constexpr int kVollholz_Version = 8;

// The CLT catalogue of the solid timber wall type: the wall type's own,
// built at its first request and kept for the session; the pages, the
// build-up of a wall, its check and its document tables take it from here.
extern clt::BSP_Katalog g_vollholz_bsp_katalog;

// ---- Record -----------------------------------------------------------------

// The free build-up and the result area of the fastener calculation, kept
// in the model's record by value.
clt::BSP_Produkt Get_Freier_Aufbau(const Vollholz_Daten& rec);
void Set_Freier_Aufbau(Vollholz_Daten& rec, const clt::BSP_Produkt& p);
// The grades of the wall's boards (glued and dowelled boards, the layers
// of a free cross-laminated build-up) after a switch of the design code
// (0 DIN 1052, 1 Eurocode): each kept by its name in its kind's list under
// the new code, else that list's first, named; one line each.
std::vector<std::string> Vollholz_Gueten_nach_Normwechsel(Vollholz_Daten& rec, int alte_norm, int neue_norm);
timber::VM_Ergebnis Get_BSTH_VM_Ergebnis(const Vollholz_Daten& rec);
void Set_BSTH_VM_Ergebnis(Vollholz_Daten& rec, const timber::VM_Ergebnis& e);

// The module's colours (host colour indices), fixed by the first call of
// Init_Vollholz_Defaults.
struct Vollholz_Farben_t {
  int Grau = 0;          // inactive labels (190, 190, 190)
  int Kopf_links = 0;    // header bands of the check-options page
  int Kopf_rechts = 0;
  int Koerper_links = 0;  // body panels
  int Koerper_rechts = 0;
};
const Vollholz_Farben_t& Vollholz_Farben();

// Clears the record and sets the defaults of a new wall.
void Init_Vollholz_Defaults(Vollholz_Daten& rec);

// Project-file lines, version 8. The writer tidies the stored BSTH
// deformation limit afterwards (a switch outside 0/1 and an n outside
// 0..99999 become 0). The reader ends early at an incomplete line or at the
// version gates; the fields not read keep their values. A free build-up of
// more than 20 layers is refused: the build-up keeps its values, `meldung`
// (may be null) tells so and the answer is false.
void Write_Vollholz_Daten(FILE* file, Vollholz_Daten& rec);
bool Read_Vollholz_Daten(FILE* file, Vollholz_Daten& rec, std::string* meldung = nullptr);
// The record just read (and a free cross-laminated build-up) checked
// against the tables: a value outside is not taken (the field, or the whole
// build-up, gets back its value of `vorher`); the first is answered, empty
// when all lie within.
std::string Vollholz_Bereiche_Pruefen_mit_Aufbau(Vollholz_Daten& rec, const Vollholz_Daten& vorher);

// ---- Build-up, stiffness, weight, thickness, scene -------------------------

// The build-up of a BSPH wall: the free build-up (section values computed
// anew) or the catalogue product; false when the catalogue holds none.
bool Get_Vollholz_Aufbau(const timber::Holz_Regeln& regeln, const Vollholz_Daten& rec, clt::BSP_Produkt& p);
// What keeps a cross-laminated wall's build-up from its checks, as its
// material page shows it: a free build-up whose layers break the rules of
// the sheet "Freies Material" (fewer than three layers, an even number,
// no layer in x or in z, the top layer not in x: one that came from a
// project file, as the sheet takes none such), named as the sheet names it
// ("Mindestens drei Brettlagen erforderlich"); empty when there is none
// and for the other wall kind.
std::string Vollholz_Aufbau_Befund(const Vollholz_Daten& rec);
// Direction of the layers that carry the vertical load: 0 when the top
// layers are vertical, else 1.
int Vollholz_Tragrichtung(const Vollholz_Daten& rec);

// γ_M of both combinations (glulam, code 2), GammaM, GammaM_VM = 1.1.
void Set_Vollholz_GammaM(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec);

struct Vollholz_Steifigkeit {
  double K = 0;  // kN/m
  double E = 0;  // kN/m²
  double A = 0;  // m²
  double I = 0;  // m⁴
};
Vollholz_Steifigkeit Get_Vollholz_Steifigkeit_Wand(Vollholz_Daten& rec, double L, double h,
                                                   int biegung, int schub);
double Get_Vollholzwand_Eigengewicht(const Vollholz_Daten* rec, double L, double h);  // kN/m
double Get_Vollholz_Wanddicke(const Vollholz_Daten* rec);                               // m
void Write_Vollholzwand_Foto(FILE* file, const Vollholz_Daten& rec, double x1, double y1,
                             double x2, double y2, double h);

// ---- Design check -----------------------------------------------------------

// The checks of a solid timber wall.
enum Vollholz_Pruefung : int {
  kVH_BSPH_Normalspannung,
  kVH_BSPH_Schub,
  kVH_BSPH_Torsion,
  kVH_BSPH_Verformung,
  kVH_BSTH_Normalspannung,
  kVH_BSTH_Schubfluss,
  kVH_BSTH_Verformung,
  kVH_Anzahl
};

// Result of one wall and calculation. `Zustand` is the error code (0 valid):
// the error of the fastener connection of a BSTH wall,
// kVollholz_Eingabefehler for input that two fields make impossible (its
// message in `Eingabefehler`; the wall is not checked), or
// kVollholz_Nicht_nachgewiesen when a check lacks a resistance it needs (a
// strength, stiffness or section value of 0, below 0 or not determinable;
// the reasons per check in `Grund`).
inline constexpr int kVollholz_Eingabefehler = -1;
inline constexpr int kVollholz_Nicht_nachgewiesen = -2;
struct Vollholzwand_Result : Objekt_Result {
  int32_t Reserve = 0;
  double Umax = 0;
  double U_BSPH_Normalspannung = 0;
  double U_BSPH_Schub = 0;
  double U_BSPH_Torsion = 0;
  double U_BSPH_Verformung = 0;
  double U_BSTH_Normalspannung = 0;
  double U_BSTH_Schubfluss = 0;
  double U_BSTH_Verformung = 0;
  int32_t Anker_BSPH = 0;
  int32_t Anker_BSTH = 0;
  double minA_links_BSPH = 1e100, minA_rechts_BSPH = 1e100;  // kN
  double minA_links_BSTH = 1e100, minA_rechts_BSTH = 1e100;
  std::string Eingabefehler;
  std::string Grund[kVH_Anzahl];
};

// Why check `p` of a wall was not made: the rule between two fields that
// kept the wall from its checks, or the check's own reason (a resistance it
// lacks; for the shear flow a refused connection, "Seitenholz 2 zu dünn,
// Spaltgefahr gem. Gl. (8.19)"); empty when it was made.
std::string Get_Vollholz_Grund(const Objekt_Result* r, Vollholz_Pruefung p);
// Why the support forces of a wall were not worked out (the rule between
// two fields); empty when they were.
std::string Get_Vollholz_Anker_Grund(const Objekt_Result* r);
// All reasons of a wall without valid result ("; " between them); empty for
// a valid result.
std::string Get_Vollholz_Gruende(const Objekt_Result* r);

// One load set of load group k (0..7, 11; -1 resets the result and the
// check blocks): line loads qa, qe at the wall start and end, force H;
// kontext: the calculation's code and EC 5 block, which the timber library
// is given for the check.
void Check_Vollholzwand(Vollholz_Daten* rec, double l, double h, int k, double qa, double qe,
                        double H, Vollholzwand_Result* res, const Nachweis_Kontext& kontext);

// Support forces at both wall ends of one load set into the block (minima
// kept); answers the smaller of the two. `index` goes into the block.
double Calc_Vollholz_Min_Auflagerkraefte(Vollholz_Anker_Block& block, double l, double h,
                                         double qa, double qe, double H, int index,
                                         double* A_links = nullptr, double* A_rechts = nullptr);

// The checks of a BSPH wall (EN 1995-1-1 6.1.4, 6.1.7, 6.3.2 with the German
// annex NA.9.3.3). Each updates its block when its utilisation governs. A
// check that is loaded but lacks a quantity it needs (a strength, modulus,
// section value or buckling factor of 0, below 0 or not determinable) is
// not made: the quantity is named in `grund` (when given).
void Check_BSPH_Normalspannung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, const clt::BSP_Produkt& p, double kmod,
                               double l, double h, double qa, double qe, std::string* grund = nullptr);
void Check_BSPH_Schub(Vollholz_Daten& rec, const clt::BSP_Produkt& p, double kmod, double l,
                      double h, double H, std::string* grund = nullptr);
void Check_BSPH_Torsion(Vollholz_Daten& rec, const clt::BSP_Produkt& p, double kmod, double l,
                        double h, double H, std::string* grund = nullptr);
int Check_BSPH_Verformung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, const clt::BSP_Produkt& p, double l, double h,
                          double H, std::string* grund = nullptr);

// The checks of a BSTH wall (the quantities they lack named as for BSPH).
void Check_BSTH_Normalspannung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, double kmod, double l, double h, double qa,
                               double qe, std::string* grund = nullptr);
// Shear flow |t_d| (kN/m) over the fasteners at the spacing e (m) against
// the design capacity R_d of one fastener (kN).
double Calc_BSTH_Schubfluss_Ausnutzung(double t_d, double e_vbm, double R_d);
// 1 when it did not compute, else the error code of the connection.
int Check_BSTH_Schubfluss(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, int kled, double kmod, double l, double h,
                          double H, std::string* grund = nullptr);
int Check_BSTH_Verformung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, double l, double h, double H, std::string* grund = nullptr);

// The connection of the lamella joint (side 0); class byte: the load-
// duration class of the check, 0 from the material page. Answers 1.
int Fill_Vollholz_VM_Verbindung(const timber::Holz_Regeln& regeln, timber::VM_Verbindung& R, int seite, int kled,
                                Vollholz_Daten& rec);
// The one validation of the lamella joint's fastener, which the material
// page shows and the shear-flow check takes as its reason: 0 when the
// joint holds, else the first finding: 77 a fastener that ends in the
// first lamella; the code of the connection calculation (a lamella too
// thin against splitting, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl.
// (8.19)", ...); the layout of the rows across the wall and of the spacing
// along the lamellae with the spacings of a force along the joint (α = 0)
// as the fastener sheet checks it (79 "Horizontale Rippe/Lamelle zu
// schmal", 22 a1, 23 a2, 70 screws at a_v > 200 mm); then the page's limits
// 66 (staple diameter), 68 (staple spacing), 69 (nail spacing), a later
// one replacing an earlier code. kled the load-duration class of the
// check, 0 from the material page. The connection calculated (R, its
// result erg) is the check's.
int Pruefe_Vollholz_VM(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, int kled, timber::VM_Verbindung& R,
                       timber::VM_Ergebnis& erg);
// Status of the current fastener as the material page shows it: the
// validation above from the page (class 0), its result kept in the record.
int Get_Vollholz_VM_Status(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec);

// ---- Result panel -----------------------------------------------------------

// Umax; -1.0 when the result holds an error, 0.0 for a missing result.
double Get_Vollholzwand_MaxAusnutzung(const Vollholzwand_Result* r);

// The panel of the result page at (x, y).
void Draw_Vollholzwand_Panel(int x, int y, const Vollholz_Daten* rec,
                             const Vollholzwand_Result* res);
// The red hint of the panel, empty when none: "h/d = %.1lf < 20, ...".
std::string Vollholz_h_d_Hinweis(const Vollholz_Daten& rec, double U_Normalspannung);

// ---- Property pages -----------------------------------------------------------

void Fill_Vollholzwand_Material_Page(int area, Vollholz_Daten* rec);
void Fill_Vollholzwand_Nachweis_Page(int area, Vollholz_Daten* rec);
// Change callbacks of the number fields (the address of the edited double).
void Clamp_Vollholz_Verformungsgrenze(double* n);
void Clamp_Vollholz_Lamellendicke(double* b);
// The ranges the board fields hold on the page, made from their table
// entries (kVollholz_Bereiche): the width within the maker's bounds, the
// axis spacing at most twice the width; a value beyond is set to the bound
// with the range's message.
Field_Range Vollholz_Brettbreite_Bereich(const Field_Range& eintrag);
Field_Range Vollholz_Brettabstand_Bereich(const Field_Range& eintrag, double brett_b);
// The maker's bounds of the board width, as the page fixes them when built.
void Set_Vollholz_Brett_Grenzen(const timber::Holz_Regeln& regeln, int hersteller);
// The fastener sheet "Verbindungsmittel" that the button of the material
// page opens (side 0 of the record's fastener block); it answers the status
// code of the connection. Without one the page says that it is missing.
using Vollholz_VM_Dialog = int (*)(Vollholz_Daten& rec, int seite);
void Set_Vollholz_VM_Dialog(Vollholz_VM_Dialog dialog);
// Click state of the fastener button (96 once pressed) and of the field of
// the free build-up (1 once clicked), as the next build finds them.
int& Vollholz_VM_Knopf();
int& Vollholz_Freies_Material_Klick();

// The reason printed for a solid-timber column (material code 5 with the
// column flag) in the check summary: it has no result record and is not
// checked (the project file keeps no column data for it).
inline constexpr const char* kVollholzstuetze_ohne_Nachweis =
    "kein Nachweis für Vollholzstützen, als Holzstütze eingeben";

// The whole solid-timber module of material code 5 (walls): the record
// functions of the building model, the requests, the scene writer, the
// fastener dialog, the pages, chapters and panel.
void Register_Vollholz();

}  // namespace kuvo
