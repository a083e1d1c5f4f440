// Inside the fastener dialog: the builders of columns 2 and 3 and of the result strip.
#pragma once

#include "timber/fastener_dialog/vm_dialog.h"
#include "timber/fasteners/vm_bereiche.h"

namespace kuvo::timber::vm_dialog {

constexpr int kSchrift = 0x1000;         // labels
constexpr int kUeberschrift = 0x11000;   // column headings (bold)
constexpr int kIndex = 2;                // added to a font: subscript
constexpr int kSpaltenkopf = 50;         // height of the column heads
constexpr int kSpalte1_Breite = 256;     // the kinds of column 1
constexpr int kSpalte3_Breite = 278;     // the options of column 3 (from the page's right edge)

// Top of the result strip's frame on a page of height `hoehe` (the strip's
// picture begins 12 pixels above it and ends 68 pixels above the foot).
constexpr int Ergebnis_Oben(int hoehe) { return hoehe - 181; }

// Label with an optional subscript (font + 2, 2 pixels lower, right of the
// letter); in the dialog's grey when the field it belongs to is inactive.
void Bezeichnung(const VM_Dialog& dialog, int area, int x, int y, const char* text,
                 const char* index, bool aktiv);

// The working kind was chosen anew: its catalogue's dimensions, its wire
// strength and none of the options its page does not show (vm_dialog.h,
// Fill_Verbindungsmittel_Page).
// A newly chosen kind starts from its own values; of its catalogue lengths
// it takes the one chosen before, or the shortest that passes the member of
// thickness t (mm) the fastener goes through when that one ends in it.
void Art_gewechselt(VM_Dialog& dialog, double t = 0.0);

// The dimensions and the spacing held to 0.01 mm, the digits the project
// file keeps.
void Auf_Dateistellen(VM_Dialogwerte& w);

// The working values count as shown (VM_Gezeigt; the first build is done).
void Als_gezeigt(VM_Dialogwerte& w);

// The user chose a catalogue entry since the last build: another diameter
// or length, or "freie Parameter" switched off.
bool Katalog_gewaehlt(const VM_Dialogwerte& w);

// The catalogue's diameters of each kind (its catalogue loaded when asked),
// as the list the diameter offers: another kind keeps the diameter by its
// value where its catalogue has it, else names the one put in its place.
Dependent_List_Of Durchmesser_der_Arten(VM_Dialog& dialog);

// The dimensions of the working values and the member they pass (the side's
// sheathing; the lamella of a solid timber wall), for the rules of
// timber/fasteners/vm_bereiche.h.
VM_Abmessungen Abmessungen(const VM_Dialogwerte& w, const VM_Dialogdaten& b, int seite);

// Columns 2 and 3 of the working kind (x2, x3 their left edges, breite the
// page's width); the picture of the kind goes into column 1 at y_bild.
void Fill_VM_Spalten(VM_Dialog& dialog, int area, int x2, int x3, int breite, int y_bild,
                     VM_Dialogdaten* block, int seite);

// Indices of the six spacings of a member in the result record.
enum { A1 = 0, A2 = 1, A3t = 2, A3c = 3, A4t = 4, A4c = 5 };

// Row geometry of n = rows index + 1 rows in the narrower member part
// (10 × the smaller member width, mm).
using Reihen = VM_Reihen;
// a_1, a_2: the six spacings of members 1 and 2 (mm).
Reihen Reihengeometrie(const VM_Dialogdaten& b, const double* a_1, const double* a_2,
                       int reihen_index);

// The dialog's own checks of rows, spacing and staple size
// (Check_VM_Anordnung; a_1 with the required a1 of frame walls already
// replaced). typ the connection's type code.
int Pruefungen(const VM_Dialogdaten& b, const VM_Dialogwerte& w, int typ, const Reihen& r,
               const double* a_1, const double* a_2, int material1);

// Step 7: calculation, result strip and the dialog's own checks; answers the
// page's code.
int Fill_VM_Ergebnis(const VM_Dialog& dialog, int area, int breite, int hoehe,
                     VM_Dialogdaten* block, int seite);

}  // namespace kuvo::timber::vm_dialog
