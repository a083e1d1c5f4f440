// Result panels of steel bracings and steel columns on the result pages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/objresult.h"
#include "model/stahl_daten.h"

namespace kuvo {

struct Stahlstuetze_Result;
struct Stahlverband_Result;

// What a panel draws: the element's record, its result and the wall length
// (m, 0 for a column). A panel without record or result draws nothing.
struct Stahl_Panel_Daten {
  const Stahl_Daten* Daten = nullptr;
  const Objekt_Result* Result = nullptr;
  double Laenge = 0.0;
};

// The rectangles the result page gives the panels: (x, 175) to (x + 310,
// 820) for a bracing, to (x + 310, 420) for a column.
inline constexpr int kStahl_Panel_Breite = 310;
inline constexpr int kStahlverband_Panel_Hoehe = 645;
inline constexpr int kStahlstuetze_Panel_Hoehe = 245;

// Horizontal scale of the bracing panel: the length spans the 210 pixels
// from x + 60; the frame height h = round(H·s) is kept to 175 pixels by a
// smaller s. x1 the right end of the frame relative to x.
struct Stahlverband_Panel_Massstab {
  double s = 0.0;  // px/m
  int h = 0;       // px
  int x0 = 60, x1 = 270;
};
Stahlverband_Panel_Massstab Get_Stahlverband_Panel_Massstab(double L_m, double H_m);

// A text of a panel: a value label (x, y its text's upper left corner, as
// Draw_Stahl_Label takes it) or a title or line (x, y its base line).
struct Stahl_Panel_Text {
  int x = 0, y = 0;
  std::string text;
};

// One of the two frame drawings of the bracing panel (utilisations, normal
// forces): the beam line y0, the widths of the bands in pixels (beam: the
// highest point of its curve or its band; the posts, the diagonals) and
// the title and labels.
struct Stahlverband_Panel_Rahmen {
  int y0 = 0;
  double band_riegel = 0, band_links = 0, band_rechts = 0, band_d1 = 0, band_d2 = 0;
  Stahl_Panel_Text titel, riegel, links, rechts, d1, d2;
};

// One of the two beam diagrams (moments, shear forces): the axis y0, the
// scale (px per kNm or kN, 0 flat), the title and the labels (moments: the
// largest M_max; shear forces: the largest Q_max, then the smallest Q_min).
struct Stahlverband_Panel_Balken {
  int y0 = 0;
  double scale = 0;
  Stahl_Panel_Text titel;
  std::vector<Stahl_Panel_Text> labels;
};

// Where the four drawings of a bracing with a valid result stand, one
// below the other, each in its own band: the title, the labels beside the
// drawing and the drawing itself never reach into the next one. The beam
// label stands above the beam's band, the posts' labels below their feet,
// the diagonals' labels in the triangle between the beam and the
// diagonals' upper halves (no band lies there) or, where they do not fit
// there, in a row below the frame. The moment and shear envelopes keep
// their scales (60 and 90 pixels for their range), their axes placed so
// that the envelope fills its band. When the four do not fit into the
// panel's height, the common scale s is made smaller (the frames lower and
// narrower), as the document does with its drawing.
struct Stahlverband_Panel_Layout {
  Stahlverband_Panel_Massstab m;  // after fitting
  double x0 = 0, x1 = 0;          // the frame's and the beam's ends (screen)
  double u_scale = 0, n_scale = 0;  // px per unit of utilisation, per kN
  Stahlverband_Panel_Rahmen ausnutzung, normalkraefte;
  Stahlverband_Panel_Balken momente, querkraefte;
};
// The panel's upper left corner at (x, y); the record's result must be a
// valid Stahlverband_Result (Zustand 0).
Stahlverband_Panel_Layout Get_Stahlverband_Panel_Layout(int x, int y, const Stahl_Daten& rec,
                                                        const Stahlverband_Result& r, double L_m);

// One part of a drawn panel in screen pixels: its outline, a convex polygon
// of pixel centres taken as closed (two points: a line; four: a box or a
// band), whether it is a text (a title, a value label, a line of text:
// nothing else may lie on it) and the drawing it belongs to (the parts of
// one drawing meet: a band lies on its member, the diagonals cross).
struct Stahl_Panel_Teil {
  std::string name;
  bool text = false;
  int zeichnung = 0;
  std::vector<std::array<double, 2>> umriss;
};
// The parts of the panels as Draw_Stahlverband_Panel and
// Draw_Stahlstuetze_Panel draw them; none for a panel that draws nothing.
std::vector<Stahl_Panel_Teil> Get_Stahlverband_Panel_Teile(int x, int y, const Stahl_Panel_Daten& p);
std::vector<Stahl_Panel_Teil> Get_Stahlstuetze_Panel_Teile(int x, int y, const Stahl_Panel_Daten& p);

// The text lines of the column panel beside its picture: the forces, the
// c/t result below the utilisation bar ("c/t = 21 %", "b/t" after DIN
// 18800, "c/t: kein Nachweis" when none was made) and, for a column that is
// not proved, the reason (empty otherwise).
struct Stahlstuetze_Panel_Text {
  std::string N_min, N_max, ct, grund;
};
Stahlstuetze_Panel_Text Get_Stahlstuetze_Panel_Text(const Stahl_Daten& rec, const Stahlstuetze_Result& r);

// Panels, the item's upper left corner at (x, y).
void Draw_Stahlverband_Panel(int x, int y, const Stahl_Panel_Daten* p);
void Draw_Stahlstuetze_Panel(int x, int y, const Stahl_Panel_Daten* p);
// A value label: a box 2 px wider than the text on both sides and 1 px
// taller at the top (fill RGB 255, 255, 240, frame RGB 150, 150, 150), the
// text's upper left corner at (x, y).
void Draw_Stahl_Label(int x, int y, const char* text, int colour);

}  // namespace kuvo
