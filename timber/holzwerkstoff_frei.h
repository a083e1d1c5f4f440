// The sheet "Freies Material" of a user-defined wood-based panel: a timber
// frame wall may be sheathed on either side with a panel of its own values
// (Holzwerkstoff_Frei, holzgueten.h). The sheet edits one side's record on a
// working copy, saves and loads it as a named data set of the kind
// "HOLZWERKSTOFF", and copies it back only on OK.
//
// Data-set body (text, UTF-8 in memory like every file of the library):
//    1  " %d"                       format version, 2
//    2  " %d  %lf"                  type, rho_k
//    3  " %s"                       name, blanks encoded (strencode)
//    4-7  six doubles               per kind of stress 0-3: E_mean, G_mean,
//                                   f_m,k, f_t,k, f_c,k, f_v,k
//    8-10 five doubles              k_mod of service class 1-3 by
//                                   load-duration class
//    11 three doubles               k_def of service classes 1-3
//    12 one double                  gamma_M
//    13 " %d %lf %lf %lf %lf"       law active, c0-c3 (version 2 and later)
// A reader takes nothing from a body that ends early or does not read: the
// record stays as it was. A version 1 body leaves the embedding law as it
// was; a type outside 4-8 becomes 8; the name keeps at most 99 bytes.
#pragma once

#include <cstdio>

#include "timber/holz_blatt.h"
#include "timber/holzgueten.h"

namespace kuvo::timber {

// One open sheet: the working copy of the side's record, the grey of
// inactive texts and the flag of the fields that are always active. The
// page's items point into it, so it lives as long as the page is shown: the
// sheet creates one when it opens and drops it when it closes. Not copied.
struct Holzwerkstoff_Frei_Blatt {
  Holzwerkstoff_Frei_Blatt() = default;
  Holzwerkstoff_Frei_Blatt(const Holzwerkstoff_Frei_Blatt&) = delete;
  Holzwerkstoff_Frei_Blatt& operator=(const Holzwerkstoff_Frei_Blatt&) = delete;

  Holzwerkstoff_Frei Arbeitskopie{};
  int Grau = -1;  // obtained at the first build
  int aktiv = 1;
};

// Runs the sheet, opened at `ort`, on the free panel of side `seite` (0
// front, 1 back) of the wall's two records `frei` (frei[0], frei[1]); on OK
// the working copy is copied into that side's record, on cancel nothing
// changes. Answers 0. The second form works in the sheet handed in, which
// keeps the working copy when the sheet has closed.
int Edit_Freies_Material_Holzwerkstoff(const Holz_Regeln& regeln, Holzwerkstoff_Frei* frei, int seite, Holz_Blatt_Ort& ort);
int Edit_Freies_Material_Holzwerkstoff(const Holz_Regeln& regeln, Holzwerkstoff_Frei_Blatt& blatt, Holzwerkstoff_Frei* frei,
                                       int seite, Holz_Blatt_Ort& ort);

// Copies the side's record into the sheet's working copy: a type outside
// 4-8 becomes 8, a name shorter than 2 characters "Neues Material" with ten
// blanks.
void Load_Holzwerkstoff_Frei(Holzwerkstoff_Frei_Blatt& blatt, const Holzwerkstoff_Frei* frei,
                             int seite);
// Copies the sheet's working copy into the side's record.
void Apply_Holzwerkstoff_Frei(const Holzwerkstoff_Frei_Blatt& blatt, Holzwerkstoff_Frei* frei,
                              int seite);
// Clears the area and adds the page's items bound to the sheet's working
// copy.
void Fill_Holzwerkstoff_Frei_Page(const Holz_Regeln& regeln, Holzwerkstoff_Frei_Blatt& blatt, int area);
// Obtains the grey of inactive texts once per sheet.
void Init_Holzwerkstoff_Frei_Colors(Holzwerkstoff_Frei_Blatt& blatt, int area);

// The data-set callbacks (user: a Holzwerkstoff_Frei). Both do nothing for a
// null file; the reader answers 1 when it took a body.
void Write_Holzwerkstoff_Frei(FILE* datei, void* satz);
int Read_Holzwerkstoff_Frei(FILE* datei, void* satz);

}  // namespace kuvo::timber
