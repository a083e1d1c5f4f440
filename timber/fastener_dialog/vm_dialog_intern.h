// Inside the fastener dialog: its colours, the activity flags of the page
// and the builders of columns 2 and 3 and of the result strip.
#pragma once

#include "timber/fastener_dialog/vm_dialog.h"

namespace kuvo::timber::vm_dialog {

constexpr int kSchrift = 0x1000;         // labels
constexpr int kUeberschrift = 0x11000;   // column headings (bold)
constexpr int kIndex = 2;                // added to a font: subscript
constexpr int kSpaltenkopf = 50;         // height of the column heads

// Colour indices of the page, picked on the first build.
struct Farben {
  int Hintergrund = 0;  // the area's background: transparent colour of the pictures
  int Rot = 0;
  int Grau = 0;
  int Kopf1 = 0, Rumpf1 = 0;
  int Kopf2 = 0, Rumpf2 = 0;
  int Kopf3 = 0;
  int Ergebnis = 0;
  int Reserve = 0;
  int Gruen = 0;
};
Farben& Die_Farben();

// Activity flags of the page, recomputed at every build. The layer keeps
// their addresses, so they live for the whole process.
struct Aktiv {
  int immer = 1;
  int nie = 0;
  int schrauben = 1;       // SPAX/ASSY options: screws allowed on this sheathing
  int sondernagel = 1;     // the option "Sondernagel"
  int sn_klassen = 0;      // the special nail's class lists
  int reihen = 1;          // the rows list
  int katalog = 1;         // catalogue lists ("freie Parameter" off)
  int frei = 0;            // fields typed in ("freie Parameter" on)
  int frei_oder_ohne_dk = 0;  // d_1, d_k (b_r) of screws and staples
  int seilwirkung = 1;     // the rope-effect check box
  int l_ef = 0;            // l_ef of nails
  int vorgebohrt = 1;
  int du = 1;              // the washer diameter field
  int auto_box = 1;        // the check box "automatisch"
  int scheibe = 0;         // items that follow "mit Unterlegscheibe"
};
Aktiv& Die_Aktivitaet();

// Label with an optional subscript (font + 2, 2 pixels lower, right of the
// letter); grey when the field it belongs to is inactive.
void Bezeichnung(int area, int x, int y, const char* text, const char* index, bool aktiv);

// Columns 2 and 3 of the working kind (cw the column width); the picture of
// the kind goes into column 1 at y_bild.
void Fill_VM_Spalten(int area, int cw, int breite, int y_bild, VM_Dialogdaten* block, int seite);

// Indices of the six spacings of a member in the result record.
enum { A1 = 0, A2 = 1, A3t = 2, A3c = 3, A4t = 4, A4c = 5 };

// Row geometry of n = rows index + 1 rows in the narrower member part.
struct Reihen {
  double t;  // width available: 10 × the smaller member width, mm
  int n;
  double s;  // clear spacing of the rows, mm
  double w;  // width the rows need, mm
};
// a_1, a_2: the six spacings of members 1 and 2 (mm).
Reihen Reihengeometrie(const VM_Dialogdaten& b, const double* a_1, const double* a_2,
                       int reihen_index);

// The dialog's own checks of rows, spacing and staple size (a_1 with the
// required a1 of frame walls already replaced); a later check replaces the
// code of an earlier one. typ the connection's type code.
int Pruefungen(const VM_Dialogdaten& b, const VM_Dialogwerte& w, int typ, const Reihen& r,
               const double* a_1, const double* a_2, int material1);

// Step 7: calculation, result strip and the dialog's own checks; answers the
// page's code.
int Fill_VM_Ergebnis(int area, int breite, int hoehe, VM_Dialogdaten* block, int seite);

}  // namespace kuvo::timber::vm_dialog
