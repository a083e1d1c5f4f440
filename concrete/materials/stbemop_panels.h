// Shared input panels of the concrete design-option pages: the page colours
// and fonts, the calculate swatch, and the creep and shrinkage panels that
// compute phi(inf, t0) and eps_cs,inf from the cement class, the relative
// humidity, the effective thickness and the age at loading.
//
// The computing routines belong to the design checks, which lie above this
// library: the owner of an option dialog (the concrete wall type) hands them
// in with the dialog's Kriech_Schwind_Rechner. Without them the panels
// answer 0.
#pragma once

#include <cstdio>

namespace kuvo {

struct Field_Range;

// Binds the last number field of a design-option page to the range entry of
// its record field (Stab_BemeOps_Feldbereich, Faltwerk_BemeOps_Feldbereich):
// a typed value is taken as the entry says the record keeps it and held to
// the range, with its message. A field without an entry is rounded to the
// record's six decimals.
void Bind_Stb_Feld(int area, const Field_Range* bereich);
// A value the page itself sets to its range (a bound that another field's
// choice gives, e.g. the density of a lightweight grade): outside, it is set
// to the nearest bound and the change is named ("Hinweis", with the field,
// the value before and after and the range); within, it stays as it is.
void Stb_Wert_benannt_halten(const Field_Range& bereich, double* wert);

struct Stab_BemeOps_Farben {
  int Notiz = 0;       // light box behind notes and panels (RGB 234, 244, 215)
  int Gruppe = 0;      // group heading box (203, 248, 235)
  int Titel = 0;       // title bar of the member page (26, 187, 196)
  int Schrift = 4096;  // normal raster font
  int Index = 4098;    // index font (subscripts, small notes)
  int Kopf = 69632;    // heading font: 4096 with the heading style 65536
};
// The colours of the host's palette nearest to the page colours.
Stab_BemeOps_Farben Stab_BemeOps_Colors();

// Creep and shrinkage inputs shared by both pages and every element, kept
// for the life of the process (stored in no record and no file).
struct Kriech_Schwind_Eingaben {
  int Zementklasse = 2;  // 0..5: 32.5 N, 32.5 R, 42.5 N, 42.5 R, 52.5 N, 52.5 R
  double RH = 50.0;      // relative humidity %, kept within 40..100
  double h0_cm = 15.0;   // effective member thickness cm
  double t0_d = 28.0;    // age at loading, days (creep only)
};
Kriech_Schwind_Eingaben& Get_Kriech_Schwind_Eingaben();

// The design checks' creep coefficient and shrinkage strain (units as
// there: RH %, h0 mm, times days, fcm and fck N/mm²; the last argument a
// document stream or null). norm is the design-code number of the forms:
// 4 the Eurocode forms (EN 1992-1-1 Annex B), any other the DIN 1045-1 forms.
using Kriechzahl_Fn = double (*)(int norm, double RH, int cement_class, double h0_mm, double t0_d, double t_d,
                                 double fcm, FILE* doc);
using Schwindmass_Fn = double (*)(int norm, double RH, int cement_class, double h0_mm, double ts_d, double t_d,
                                  double fcm, double fck, FILE* doc);
// What the panels of one option dialog compute with, and the protocol switch
// they were given last (kept for the document run).
struct Kriech_Schwind_Rechner {
  Kriechzahl_Fn Kriechzahl = nullptr;
  Schwindmass_Fn Schwindmass = nullptr;
  int Protokoll = 0;
};

// The calculate swatch with its lower left corner at (x, y): a white box
// 18 x 18, the symbol over it and a click area that stores tag into *click.
void Add_Berechnen_Hotspot(int area, int x, int y, int tag, int* click);

// The creep panel at the running y (advanced by 92); answers phi(70 years,
// t0) computed with the dialog's routines. protocol: the caller's protocol
// switch (kept in rechner.Protokoll);
// half_width: the half width of the page the panel sits in (a page wider
// than 560 pixels shows the formula of h0 beside the thickness); norm: the forms the value is computed with (see Kriechzahl_Fn), chosen by
// the page: the wall page computes creep in the Eurocode forms (4), its
// shrinkage and both values of the column page in the DIN 1045-1 forms (1).
double Fill_Kriechzahl_Eingabe(Kriech_Schwind_Rechner& rechner, int area, int width, int x, int* y, double fcm,
                               int protocol, int norm, int half_width);
// The shrinkage panel (advanced by 71), or nothing with no_panel set (the
// creep panel shows the shared inputs then); answers eps_cs at 70 years.
double Fill_Schwindmass_Eingabe(Kriech_Schwind_Rechner& rechner, int area, int width, int x, int* y, double fcm,
                                double fck, int protocol, int norm, int no_panel, int half_width);

}  // namespace kuvo
