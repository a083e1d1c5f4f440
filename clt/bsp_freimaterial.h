// The sheet "Freies Material": the user's own CLT build-up of a solid timber
// wall (name, strengths, charring rate, glued narrow faces and up to 20
// board layers in the grid "Brettlagen"), the plausibility rules it must
// pass, the named data sets "BRETTSPERRHOLZ" and the text lines in which a
// free build-up is written to files.
//
// Free-material lines (UTF-8 in memory, code page 850 on disk), values
// separated by blanks, doubles with "%lf":
//   1  " %d"                        format number 2 (named data sets only)
//   2  " %s"                        Name, blanks encoded (strencode)
//   3  " %d  %lf  %lf %d"           Schmalflaechen_verleimt, Schubfestigkeit,
//                                   Torsionsschubfestigkeit, Anzahl_Lagen
//   4… " %d  %d %d  %lf"            per layer: Ausrichtung, Holzart, Guete, Dicke
//   last " %lf  %lf"                Rollschubfestigkeit, Abbrandgeschwindigkeit
//                                   (named data sets of format 2 only; the
//                                   wall record keeps them in a line of its own)
// A reader takes nothing from a body that is short or malformed or whose
// layer count lies outside 0..20: the record stays as it was. A data set of
// format 1 (saved before the last line was added) holds no rolling shear
// strength and no charring rate: loaded, it leaves the values the sheet
// shows for them.
#pragma once

#include <cstdint>
#include <cstdio>

#include "clt/bsp_katalog.h"
#include "timber/holz_blatt.h"

namespace kuvo::clt {

// One row of the layer grid.
struct Brettlagen_Zeile {
  int32_t Holzart;
  int32_t Guete;
  int32_t Ausrichtung;  // 0 = x, 1 = z
  double Dicke;         // mm
  // The annex block of the rules the grid was built under (null: DIN 1052):
  // the grade list of a row is that code's.
  const NAD_EC5_Params* Annex = nullptr;
};

constexpr int kBrettlagen_Max_Zeilen = 12;  // rows the grid offers to add up to

// One open sheet: the working copy of the wall's free build-up, which the
// page's fields point into. The sheet creates one when it opens and drops it
// when it closes. Not copied.
struct Freies_Material_Blatt {
  Freies_Material_Blatt() = default;
  Freies_Material_Blatt(const Freies_Material_Blatt&) = delete;
  Freies_Material_Blatt& operator=(const Freies_Material_Blatt&) = delete;

  BSP_Produkt Arbeitskopie{};
};

// Runs the sheet, opened at `ort` (kept by the caller from one opening to
// the next), on the wall's free material. Answers 1 when the user confirmed
// and the build-up passed every rule (its section values are then
// computed), 0 after cancel or a refusal; in both cases the free material
// stays exactly as it was. The second form works in the sheet handed in,
// which keeps the working copy when the sheet has closed.
int32_t Edit_Freies_Material_BSP(const timber::Holz_Regeln& regeln, BSP_Produkt& frei, timber::Holz_Blatt_Ort& ort);
int32_t Edit_Freies_Material_BSP(const timber::Holz_Regeln& regeln, Freies_Material_Blatt& blatt, BSP_Produkt& frei,
                                 timber::Holz_Blatt_Ort& ort);

// The first rule a build-up fails, as its message line; null when it passes.
const char* Pruefe_Freies_Material_BSP(const BSP_Produkt& p);
// The first rule of its layers that a build-up fails (at least three layers,
// an odd number, layers in x and in z, the top layer in x), as the finding
// itself ("Mindestens drei Brettlagen erforderlich"); null when its layers
// keep them. A wall whose build-up fails them is not checked.
const char* Pruefe_Lagenaufbau_BSP(const BSP_Produkt& p);

// Named data-set callbacks (user: the BSP_Produkt): lines 1 to 3 + n. Both
// do nothing for a null file; the reader answers 1 when it took a build-up.
void Write_Freies_Material_BSP(FILE* datei, void* produkt);
int Read_Freies_Material_BSP(FILE* datei, void* produkt);

// Lines 2 to 3 + n, as the solid timber wall record embeds them.
void Write_Freies_Material_Zeilen(FILE* datei, const BSP_Produkt& p);
int Read_Freies_Material_Zeilen(FILE* datei, BSP_Produkt& p);
// What the wall reader does after reading: when the first layer does not lie
// in x, swaps x and z in every layer; then computes the section values.
void Freies_Material_nach_Lesen(const timber::Holz_Regeln& regeln, BSP_Produkt& p);

// Inside the sheet (exposed for the tests).
void Load_Freies_Material_BSP(Freies_Material_Blatt& blatt, const BSP_Produkt& frei);
int Create_Brettlagen_Grid(const timber::Holz_Regeln& regeln, int area, int anzahl, const BSP_Lage* lagen);
void Take_Brettlagen_Grid(Freies_Material_Blatt& blatt, int grid);
int Apply_Freies_Material_BSP(const timber::Holz_Regeln& regeln, Freies_Material_Blatt& blatt, BSP_Produkt& frei, int grid);

}  // namespace kuvo::clt
