// Result panels of steel bracings and steel columns: the utilisations in the
// frame, the envelopes of the beam's moments and shear forces and the
// extreme normal forces; for a column its forces and utilisation.
#include "walltypes/steel/stahl_panel.h"
#include "common/cformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_scene.h"
#include "common/textwidth.h"
#include "common/widgets/viewarea.h"
#include "host/raster.h"
#include "host/velkwin.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

constexpr int kFont = 0x1000;
constexpr int kTitel_Font = 0x1002;
constexpr int kZeilenhoehe = 13;  // height of a text line of the raster font
constexpr int kGrund_Abstand = 20;  // line pitch of a reason
constexpr double kFlach = 0.01;

struct Farben {
  int blau, hellblau, rot, hellrot, weiss, gruen, schwarz, label, rahmen;
};
const Farben& Get_Farben() {
  static const Farben f{Nearest_RGB_Color_(5, 66, 224),    Nearest_RGB_Color_(198, 226, 255),
                        Nearest_RGB_Color_(255, 0, 0),     Nearest_RGB_Color_(255, 217, 217),
                        Nearest_RGB_Color_(255, 255, 255), Nearest_RGB_Color_(0, 128, 0),
                        Nearest_RGB_Color_(0, 0, 0),       Nearest_RGB_Color_(255, 255, 240),
                        Nearest_RGB_Color_(150, 150, 150)};
  return f;
}

int R(double v) { return static_cast<int>(std::lround(v)); }

// Hinge: a 9 × 9 ring in black, white inside.
void Gelenk(int x, int y) {
  const Farben& f = Get_Farben();
  pxFgc_(f.weiss);
  pxRect_(x - 3, y - 3, x + 3, y + 3);
  pxFgc_(f.schwarz);
  pxLine_(x - 2, y - 4, x + 2, y - 4);
  pxLine_(x - 2, y + 4, x + 2, y + 4);
  pxLine_(x - 4, y - 2, x - 4, y + 2);
  pxLine_(x + 4, y - 2, x + 4, y + 2);
  pxLine_(x - 3, y - 3, x - 3, y - 3);
  pxLine_(x + 3, y - 3, x + 3, y - 3);
  pxLine_(x - 3, y + 3, x - 3, y + 3);
  pxLine_(x + 3, y + 3, x + 3, y + 3);
}

// The frame's rectangle, to which the diagonals' bands are cut: a band
// stands square to its diagonal, so that at the diagonal's ends it would
// reach past the posts and below the feet, onto the posts' bands and the
// labels below the feet.
struct Feld {
  double x1, y1, x2, y2;
};

// A line, cut to the field f where one is given.
void Linie(const Feld* f, double ax, double ay, double bx, double by) {
  if (f != nullptr && !host::Clip_Line(ax, ay, bx, by, f->x1, f->y1, f->x2, f->y2)) return;
  pxLine_(R(ax), R(ay), R(bx), R(by));
}

// A band of width w beside the member (x1, y1)–(x2, y2) on the side of the
// unit normal (nx, ny): green hatch lines every 4 pixels, its outline black;
// cut to the field f where one is given.
void Band(double x1, double y1, double x2, double y2, double w, double nx, double ny, int hatch,
          const Feld* f = nullptr) {
  if (!(w > 0.5)) return;
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0.0)) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  pxFgc_(hatch);
  for (double t = 0.0; t <= len; t += 4.0) {
    const double x = x1 + ux * t, y = y1 + uy * t;
    Linie(f, x, y, x + nx * w, y + ny * w);
  }
  pxFgc_(Get_Farben().schwarz);
  Linie(f, x1 + nx * w, y1 + ny * w, x2 + nx * w, y2 + ny * w);
  Linie(f, x1, y1, x1 + nx * w, y1 + ny * w);
  Linie(f, x2, y2, x2 + nx * w, y2 + ny * w);
}

// Envelope of a beam diagram over the eleven stations (values × scale
// downwards from the axis at y0), hatched every 4 pixels; the side of the
// axis gives the colours.
void Huellkurve(const double* v, double x0, double x1, int y0, double scale) {
  if (scale == 0.0) return;
  const Farben& f = Get_Farben();
  const double len = x1 - x0;
  for (double t = 0.0; t <= len; t += 4.0) {
    const double s = len > 0.0 ? t / len * 10.0 : 0.0;
    const int k = std::min(9, static_cast<int>(s));
    const double value = v[k] + (v[k + 1] - v[k]) * (s - k);
    pxFgc_(value >= 0.0 ? f.hellblau : f.hellrot);
    pxLine_(R(x0 + t), y0, R(x0 + t), R(y0 + value * scale));
  }
  for (int k = 0; k < 10; ++k) {
    const double mid = 0.5 * (v[k] + v[k + 1]);
    pxFgc_(mid >= 0.0 ? f.blau : f.rot);
    pxLine_(R(x0 + 0.1 * k * len), R(y0 + v[k] * scale), R(x0 + 0.1 * (k + 1) * len), R(y0 + v[k + 1] * scale));
  }
}

// Both envelopes of a beam diagram, the axis and its hinges.
void Balken_Diagramm(const double* max, const double* min, double x0, double x1, int y0, double scale) {
  Huellkurve(max, x0, x1, y0, scale);
  Huellkurve(min, x0, x1, y0, scale);
  pxFgc_(Get_Farben().schwarz);
  pxLine_(R(x0), y0, R(x1), y0);
  Gelenk(R(x0), y0);
  Gelenk(R(x1), y0);
}

void Titel(int x, int y, const char* text) {
  Pop_RFont_(kTitel_Font);
  pxFgc_(Get_Farben().schwarz);
  pxText_(x, y, text, -1);
  Push_RFont_();
}

struct Spanne {
  double hi = 0, lo = 0;
};
Spanne Get_Spanne(const double* max, const double* min) {
  Spanne s;
  for (int i = 0; i < kStahl_Stationen; ++i) {
    s.hi = std::max(s.hi, max[i]);
    s.lo = std::min(s.lo, min[i]);
  }
  return s;
}

void Rahmen(double x0, double x1, int y0, int h) {
  pxFgc_(Get_Farben().schwarz);
  pxLine_(R(x0), y0, R(x1), y0);
  pxLine_(R(x0), y0, R(x0), y0 + h);
  pxLine_(R(x1), y0, R(x1), y0 + h);
  pxLine_(R(x1), y0, R(x0), y0 + h);  // diagonal 1 (acts for F > 0)
  pxLine_(R(x0), y0, R(x1), y0 + h);  // diagonal 2
  Gelenk(R(x0), y0);
  Gelenk(R(x1), y0);
  Gelenk(R(x0), y0 + h);
  Gelenk(R(x1), y0 + h);
}

// Unit normal of a diagonal, on its lower side.
void Normale(double x1, double y1, double x2, double y2, double* nx, double* ny) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  *nx = len > 0.0 ? -(y2 - y1) / len : 0.0;
  *ny = len > 0.0 ? (x2 - x1) / len : 0.0;
  if (*ny < 0.0) {
    *nx = -*nx;
    *ny = -*ny;
  }
}

// A band of a frame: its member (x1, y1)–(x2, y2), its width w in pixels,
// the unit normal (nx, ny) of the side it lies on and whether it is cut to
// the frame's field.
struct Band_Lage {
  const char* name;
  double x1, y1, x2, y2, w, nx, ny;
  bool im_feld;
};
struct Rahmen_Baender {
  Feld feld;
  std::array<Band_Lage, 4> baender;
};

// The bands of the posts and diagonals of the frame from x0 to x1, its beam
// at y0 and its feet at y1: outwards beside the posts, below the diagonals
// (towards the posts' feet), so that the triangle between the beam and the
// diagonals' upper halves stays free. Drawn by Baender and listed as parts
// by Rahmen_Teile.
Rahmen_Baender Get_Rahmen_Baender(double x0, double x1, double y0, double y1, const Stahlverband_Panel_Rahmen& r) {
  double n1x = 0, n1y = 0, n2x = 0, n2y = 0;
  Normale(x1, y0, x0, y1, &n1x, &n1y);
  Normale(x0, y0, x1, y1, &n2x, &n2y);
  return {{x0, y0, x1, y1},
          {{{"Stiel links", x0, y0, x0, y1, r.band_links, -1.0, 0.0, false},
            {"Stiel rechts", x1, y0, x1, y1, r.band_rechts, 1.0, 0.0, false},
            {"Diagonale 1", x1, y0, x0, y1, r.band_d1, n1x, n1y, true},
            {"Diagonale 2", x0, y0, x1, y1, r.band_d2, n2x, n2y, true}}}};
}

void Baender(double x0, double x1, int y0, int h, const Stahlverband_Panel_Rahmen& r, int hatch) {
  const Rahmen_Baender b = Get_Rahmen_Baender(x0, x1, y0, y0 + h, r);
  for (const Band_Lage& l : b.baender)
    Band(l.x1, l.y1, l.x2, l.y2, l.w, l.nx, l.ny, hatch, l.im_feld ? &b.feld : nullptr);
}

// Why the member is not proved, word-wrapped in lines 20 pixels apart from
// (left, y) to 10 pixels before the right edge of the card at x (its panel
// is 310 pixels wide): in one line a reason ran over the card beside it.
std::vector<std::string> Grund_Zeilen(int x, int left, int y, const std::string& text) {
  return Wrapped_Text_Lines(left - 5, y, x + kStahl_Panel_Breite - 5, y + 500, kFont, text.c_str(), kGrund_Abstand);
}
void Draw_Stahl_Grund(int x, int left, int y, const std::string& text) {
  const std::vector<std::string> zeilen = Grund_Zeilen(x, left, y, text);
  for (std::size_t k = 0; k < zeilen.size(); ++k)
    pxText_(left, y + kGrund_Abstand * static_cast<int>(k), zeilen[k].c_str(), -1);
}

// ---- Layout of the bracing panel ---------------------------------------------

constexpr int kRand = 4;          // free rows at the panel's top and bottom
constexpr int kInnen = 2;         // free columns at the panel's sides
constexpr int kLuecke = 3;        // free pixels between a text and what lies beside it
constexpr int kGelenk = 4;        // a hinge reaches 4 pixels around its point
constexpr int kLabel_Hoehe = 15;  // a label's box: the text's line and 1 pixel above
constexpr int kZeile = kLabel_Hoehe + kLuecke;  // pitch of rows of labels
constexpr int kTitel_Oben = 11;   // a title's line reaches 11 pixels above its base line
constexpr int kTitel_Hoehe = 14;  // and 3 below
constexpr int kAbschnitt = 8;     // between two drawings
constexpr double kBand = 35.0;    // the widest band of a frame (35 / U_max, 35 / N_big)
constexpr double kM_Hoehe = 60.0, kQ_Hoehe = 90.0;  // the envelopes' ranges

std::string Zahl(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Widths in the raster fonts: of a label's box (2 pixels either side of its
// text, 1 for the frame), of a title.
int Label_Breite(const std::string& text) { return Get_Font_Text_Width(text.c_str(), kFont) + 5; }
int Titel_Breite(const char* text) { return Get_Font_Text_Width(text, kTitel_Font); }

// A text with its width, measured once: a label with its box's width, a
// title with its line's.
struct Gemessen {
  std::string text;
  int w = 0;
};
Gemessen Label_Gemessen(std::string text) {
  const int w = Label_Breite(text);
  return {std::move(text), w};
}
Gemessen Titel_Gemessen(const char* text) { return {text, Titel_Breite(text)}; }

// A label whose box has its upper left corner at (left, top).
Stahl_Panel_Text Label_In(int left, int top, const std::string& text) { return {left + 2, top + 1, text}; }

// The left edge of a box of width w moved into the panel at x.
int Im_Panel(int x, int left, int w) {
  return std::max(x + kInnen, std::min(left, x + kStahl_Panel_Breite - kInnen - w));
}

// Whether a box from `left`, w wide, stands over the point at x: a label
// moved right of its title still names the beam's middle or its station.
bool Steht_Ueber(int left, int w, double x) { return left <= x && x <= left + w - 1; }

// A label over the point at xp: on the title's row `top` when it fits there
// right of the title (ending with its gap at titel_ende) and still stands
// over xp, else centred over xp on the next row. Answers the row of its box.
int Label_am_Titel(int x, int top, int titel_ende, double xp, const Gemessen& text, Stahl_Panel_Text& label) {
  const int w = text.w;
  int left = Im_Panel(x, R(xp - 0.5 * w), w);
  int zeile = top;
  if (left < titel_ende) {
    left = titel_ende;
    if (!Steht_Ueber(left, w, xp) || left != Im_Panel(x, left, w)) {
      zeile = top + kZeile;
      left = Im_Panel(x, R(xp - 0.5 * w), w);
    }
  }
  label = Label_In(left, zeile, text.text);
  return zeile;
}

// What a frame drawing shows, the same at every scale: its title and
// labels, measured, and the widths of its bands.
struct Rahmen_Werte {
  Gemessen titel;
  Gemessen riegel, links, rechts, d1, d2;
  double band_riegel, band_links, band_rechts, band_d1, band_d2;
};

// A frame drawing from the row `top` down: the title, on its row (when it
// fits right of the title over the beam's middle) or the next the beam's
// label, the beam's band,
// the frame, the posts' labels below their feet and the diagonals' labels.
// Answers the lowest row it takes.
int Rahmen_Legen(int x, int top, double x0, double x1, int h, const Rahmen_Werte& v, Stahlverband_Panel_Rahmen& r) {
  r.band_riegel = v.band_riegel;
  r.band_links = v.band_links;
  r.band_rechts = v.band_rechts;
  r.band_d1 = v.band_d1;
  r.band_d2 = v.band_d2;
  r.titel = {x + 10, top + kTitel_Oben, v.titel.text};
  const int titel_ende = x + 10 + v.titel.w + 2 * kLuecke;
  const double xm = 0.5 * (x0 + x1);
  const int zeile = Label_am_Titel(x, top, titel_ende, xm, v.riegel, r.riegel);
  r.y0 = zeile + kZeile + std::max(static_cast<int>(std::ceil(v.band_riegel)), kGelenk);

  // The posts' labels below their feet, each on its side of the middle.
  const int fuss = r.y0 + h + kGelenk + 1 + kLuecke;
  const int wl = v.links.w, wr = v.rechts.w;
  const int links = Im_Panel(x, std::min(R(x0 - 0.5 * wl), R(xm) - kLuecke - wl), wl);
  const int rechts = Im_Panel(x, std::max(R(x1 - 0.5 * wr), R(xm) + kLuecke + 1), wr);
  r.links = Label_In(links, fuss, v.links.text);
  const int zeile_rechts = rechts < links + wl + kLuecke ? fuss + kZeile : fuss;
  r.rechts = Label_In(rechts, zeile_rechts, v.rechts.text);
  int unten = zeile_rechts + kLabel_Hoehe - 1;

  // The diagonals' labels in the free triangle below the beam, each beside
  // its diagonal (diagonal 2 starts at the left end of the beam, diagonal 1
  // at the right): the boxes' lowest row lies `tiefe` below the beam, where
  // the diagonals stand `einzug` in from the posts.
  const int w1 = v.d1.w, w2 = v.d2.w;
  const int oben = r.y0 + kLuecke;
  const double tiefe = oben + kLabel_Hoehe - r.y0;
  if (h > 0 && tiefe < 0.5 * h) {
    const double einzug = (x1 - x0) * tiefe / h;
    const int d2 = static_cast<int>(std::ceil(x0 + einzug)) + kLuecke;
    const int d1 = static_cast<int>(std::floor(x1 - einzug)) - kLuecke - w1 + 1;
    if (d2 + w2 + kLuecke <= d1) {
      r.d1 = Label_In(d1, oben, v.d1.text);
      r.d2 = Label_In(d2, oben, v.d2.text);
      return unten;
    }
  }
  // Else in a row below, diagonal 1 (whose foot is the left one) left of
  // the middle, diagonal 2 right of it.
  const int zeile_d = unten + 1 + kLuecke;
  r.d1 = Label_In(Im_Panel(x, R(xm) - kLuecke - w1, w1), zeile_d, v.d1.text);
  r.d2 = Label_In(Im_Panel(x, R(xm) + kLuecke + 1, w2), zeile_d, v.d2.text);
  return zeile_d + kLabel_Hoehe - 1;
}

// The station (0 … 10) of the first largest value, or of the first smallest.
int Station_Max(const double* v) { return static_cast<int>(std::max_element(v, v + kStahl_Stationen) - v); }
int Station_Min(const double* v) { return static_cast<int>(std::min_element(v, v + kStahl_Stationen) - v); }

// What a beam diagram shows, the same at every scale: its title, its
// values, the envelope's range of `hoehe` pixels, the label of the largest
// maximum and its station and, when `label_oben`, that of the smallest
// minimum.
struct Balken_Werte {
  Gemessen titel;
  const double* max = nullptr;
  const double* min = nullptr;
  double hoehe = 0.0;
  int k_unten = 0;
  Gemessen unten;
  bool label_oben = false;
  int k_oben = 0;
  Gemessen oben;
};
Balken_Werte Get_Balken_Werte(const char* titel, const double* max, const double* min, double hoehe,
                              const char* format, bool label_oben) {
  Balken_Werte v;
  v.titel = Titel_Gemessen(titel);
  v.max = max;
  v.min = min;
  v.hoehe = hoehe;
  v.k_unten = Station_Max(max);
  v.unten = Label_Gemessen(Zahl(format, max[v.k_unten]));
  v.label_oben = label_oben;
  if (label_oben) {
    v.k_oben = Station_Min(min);
    v.oben = Label_Gemessen(Zahl(format, min[v.k_oben]));
  }
  return v;
}

// A beam diagram from the row `top` down: the title, for the shear forces
// the label of the smallest Q_min above the envelope (on the title's row
// when it fits there right of the title over its station), the envelope
// filling its band of `hoehe` pixels, the label of the largest maximum
// below it at its station. Answers the lowest row it takes.
int Balken_Legen(int x, int top, double x0, double x1, const Balken_Werte& v, Stahlverband_Panel_Balken& b) {
  b.titel = {x + 10, top + kTitel_Oben, v.titel.text};
  b.labels.clear();
  const int titel_ende = x + 10 + v.titel.w + 2 * kLuecke;
  const Spanne S = Get_Spanne(v.max, v.min);
  b.scale = S.hi > S.lo + kFlach ? v.hoehe / (S.hi - S.lo) : 0.0;
  const auto station = [x0, x1](int k) { return x0 + 0.1 * k * (x1 - x0); };
  int zeile_ende = top + kTitel_Hoehe - 1;
  Stahl_Panel_Text oben;
  if (v.label_oben) {
    const int zeile = Label_am_Titel(x, top, titel_ende, station(v.k_oben), v.oben, oben);
    zeile_ende = std::max(zeile_ende, zeile + kLabel_Hoehe - 1);
  }
  const int band_oben = zeile_ende + 1 + kLuecke + kGelenk;
  b.y0 = R(band_oben - S.lo * b.scale);
  const int band_unten = band_oben + R((S.hi - S.lo) * b.scale);
  const int w = v.unten.w;
  const int zeile = band_unten + kGelenk + 1 + kLuecke;
  b.labels.push_back(Label_In(Im_Panel(x, R(station(v.k_unten) - 0.5 * w), w), zeile, v.unten.text));
  if (v.label_oben) b.labels.push_back(oben);
  return zeile + kLabel_Hoehe - 1;
}

// What the four drawings show: built once, laid out at each scale.
struct Panel_Werte {
  Rahmen_Werte ausnutzung;
  Balken_Werte momente, querkraefte;
  Rahmen_Werte normalkraefte;
};
// us, ns: the bands' pixels per unit of utilisation and per kN.
Panel_Werte Get_Panel_Werte(const Stahlverband_Result& r, double us, double ns) {
  const double U_Riegel = *std::max_element(r.U_Riegel, r.U_Riegel + kStahl_Stationen);
  return {{Titel_Gemessen("Ausnutzung"),
           Label_Gemessen(Zahl("%.0f%%", 100.0 * U_Riegel)),
           Label_Gemessen(Zahl("%.0f%%", 100.0 * r.U_Stiel_links)),
           Label_Gemessen(Zahl("%.0f%%", 100.0 * r.U_Stiel_rechts)),
           Label_Gemessen(Zahl("%.0f%%", 100.0 * r.U_Diagonale_1)),
           Label_Gemessen(Zahl("%.0f%%", 100.0 * r.U_Diagonale_2)),
           std::max(0.0, U_Riegel) * us,
           std::max(0.0, r.U_Stiel_links) * us,
           std::max(0.0, r.U_Stiel_rechts) * us,
           std::max(0.0, r.U_Diagonale_1) * us,
           std::max(0.0, r.U_Diagonale_2) * us},
          Get_Balken_Werte("extr. Momente", r.M_max, r.M_min, kM_Hoehe, "%.2f kNm", false),
          Get_Balken_Werte("extr. Querkräfte", r.Q_max, r.Q_min, kQ_Hoehe, "%.2f kN", true),
          {Titel_Gemessen("extr. Normalkräfte"),
           Label_Gemessen(Zahl("%.2f kN", r.N_Riegel_min)),
           Label_Gemessen(Zahl("%.2f kN", r.N_Stiel_links_min)),
           Label_Gemessen(Zahl("%.2f kN", r.N_Stiel_rechts_min)),
           Label_Gemessen(Zahl("%.2f kN", r.N_Diagonale_1_max)),
           Label_Gemessen(Zahl("%.2f kN", r.N_Diagonale_2_max)),
           std::fabs(r.N_Riegel_min) * ns,
           std::fabs(r.N_Stiel_links_min) * ns,
           std::fabs(r.N_Stiel_rechts_min) * ns,
           std::fabs(r.N_Diagonale_1_max) * ns,
           std::fabs(r.N_Diagonale_2_max) * ns}};
}

// The four drawings with the scale m, the panel at (x, y); answers the
// lowest row they take.
int Panel_Legen(int x, int y, const Panel_Werte& w, const Stahlverband_Panel_Massstab& m,
                Stahlverband_Panel_Layout& l) {
  l.m = m;
  l.x0 = x + m.x0;
  l.x1 = x + m.x1;
  int unten = Rahmen_Legen(x, y + kRand, l.x0, l.x1, m.h, w.ausnutzung, l.ausnutzung);
  unten = Balken_Legen(x, unten + 1 + kAbschnitt, l.x0, l.x1, w.momente, l.momente);
  unten = Balken_Legen(x, unten + 1 + kAbschnitt, l.x0, l.x1, w.querkraefte, l.querkraefte);
  return Rahmen_Legen(x, unten + 1 + kAbschnitt, l.x0, l.x1, m.h, w.normalkraefte, l.normalkraefte);
}

// ---- Parts of a drawn panel -----------------------------------------------------

using Umriss = std::vector<std::array<double, 2>>;

Umriss Kasten(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

void Teil(std::vector<Stahl_Panel_Teil>& teile, std::string name, bool text, int zeichnung, Umriss umriss) {
  teile.push_back({std::move(name), text, zeichnung, std::move(umriss)});
}

// A value label's box as Draw_Stahl_Label fills it.
void Label_Teil(std::vector<Stahl_Panel_Teil>& teile, const std::string& name, int zeichnung,
                const Stahl_Panel_Text& t) {
  const int w = Get_Font_Text_Width(t.text.c_str(), kFont);
  Teil(teile, name + " „" + t.text + "“", true, zeichnung,
       Kasten(t.x - 2, t.y - 1, t.x + w + 2, t.y + kZeilenhoehe));
}

// A line of text at its base line in a raster font (its line reaches 11
// pixels above the base line and 2 below).
void Text_Teil(std::vector<Stahl_Panel_Teil>& teile, const std::string& name, int zeichnung, int font,
               const Stahl_Panel_Text& t) {
  const int w = Get_Font_Text_Width(t.text.c_str(), font);
  if (w > 0) Teil(teile, name + " „" + t.text + "“", true, zeichnung, Kasten(t.x, t.y - 11, t.x + w - 1, t.y + 2));
}

void Gelenk_Teil(std::vector<Stahl_Panel_Teil>& teile, const std::string& name, int zeichnung, double x, double y) {
  Teil(teile, name, false, zeichnung, Kasten(R(x) - 4, R(y) - 4, R(x) + 4, R(y) + 4));
}

// A band's outline, cut to the field f where one is given (Sutherland–
// Hodgman against its four sides).
void Band_Teil(std::vector<Stahl_Panel_Teil>& teile, const std::string& name, int zeichnung, double x1, double y1,
               double x2, double y2, double w, double nx, double ny, const Feld* f = nullptr) {
  if (!(w > 0.5)) return;
  Umriss u = {{x1, y1}, {x2, y2}, {x2 + nx * w, y2 + ny * w}, {x1 + nx * w, y1 + ny * w}};
  if (f != nullptr) {
    // Inside of side k: the distance answered >= 0.
    const auto innen = [f](int k, const std::array<double, 2>& p) {
      switch (k) {
        case 0: return p[0] - f->x1;
        case 1: return f->x2 - p[0];
        case 2: return p[1] - f->y1;
        default: return f->y2 - p[1];
      }
    };
    for (int k = 0; k < 4 && !u.empty(); ++k) {
      Umriss neu;
      for (std::size_t i = 0; i < u.size(); ++i) {
        const auto& a = u[i];
        const auto& b = u[(i + 1) % u.size()];
        const double da = innen(k, a), db = innen(k, b);
        if (da >= 0.0) neu.push_back(a);
        if ((da >= 0.0) != (db >= 0.0)) {
          const double t = da / (da - db);
          neu.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])});
        }
      }
      u = neu;
    }
    if (u.empty()) return;
  }
  Teil(teile, name, false, zeichnung, u);
}

void Rahmen_Teile(std::vector<Stahl_Panel_Teil>& teile, int zeichnung, const Stahlverband_Panel_Layout& l,
                  const Stahlverband_Panel_Rahmen& r, bool baender) {
  const std::string was = r.titel.text + ": ";
  const double x0 = R(l.x0), x1 = R(l.x1);
  const double y0 = r.y0, y1 = r.y0 + l.m.h;
  Text_Teil(teile, "Titel", zeichnung, kTitel_Font, r.titel);
  Label_Teil(teile, was + "Riegel", zeichnung, r.riegel);
  Label_Teil(teile, was + "Stiel links", zeichnung, r.links);
  Label_Teil(teile, was + "Stiel rechts", zeichnung, r.rechts);
  Label_Teil(teile, was + "Diagonale 1", zeichnung, r.d1);
  Label_Teil(teile, was + "Diagonale 2", zeichnung, r.d2);
  Teil(teile, was + "Riegel", false, zeichnung, {{x0, y0}, {x1, y0}});
  Teil(teile, was + "Stiel links", false, zeichnung, {{x0, y0}, {x0, y1}});
  Teil(teile, was + "Stiel rechts", false, zeichnung, {{x1, y0}, {x1, y1}});
  Teil(teile, was + "Diagonale 1", false, zeichnung, {{x1, y0}, {x0, y1}});
  Teil(teile, was + "Diagonale 2", false, zeichnung, {{x0, y0}, {x1, y1}});
  Gelenk_Teil(teile, was + "Gelenk oben links", zeichnung, x0, y0);
  Gelenk_Teil(teile, was + "Gelenk oben rechts", zeichnung, x1, y0);
  Gelenk_Teil(teile, was + "Gelenk unten links", zeichnung, x0, y1);
  Gelenk_Teil(teile, was + "Gelenk unten rechts", zeichnung, x1, y1);
  if (!baender) return;
  // The beam's curve or band, above the beam up to its highest point.
  if (r.band_riegel > 0.5)
    Teil(teile, was + "Band Riegel", false, zeichnung, Kasten(x0, y0 - r.band_riegel - 0.5, x1, y0));
  const Rahmen_Baender b = Get_Rahmen_Baender(l.x0, l.x1, y0, y1, r);
  for (const Band_Lage& k : b.baender)
    Band_Teil(teile, was + "Band " + k.name, zeichnung, k.x1, k.y1, k.x2, k.y2, k.w, k.nx, k.ny,
              k.im_feld ? &b.feld : nullptr);
}

void Balken_Teile(std::vector<Stahl_Panel_Teil>& teile, int zeichnung, const Stahlverband_Panel_Layout& l,
                  const Stahlverband_Panel_Balken& b, const double* max, const double* min) {
  const std::string was = b.titel.text + ": ";
  const double x0 = R(l.x0), x1 = R(l.x1);
  Text_Teil(teile, "Titel", zeichnung, kTitel_Font, b.titel);
  for (const Stahl_Panel_Text& t : b.labels) Label_Teil(teile, was + "Wert", zeichnung, t);
  Teil(teile, was + "Achse", false, zeichnung, {{x0, double(b.y0)}, {x1, double(b.y0)}});
  Gelenk_Teil(teile, was + "Gelenk links", zeichnung, x0, b.y0);
  Gelenk_Teil(teile, was + "Gelenk rechts", zeichnung, x1, b.y0);
  if (b.scale == 0.0) return;
  const Spanne S = Get_Spanne(max, min);
  Teil(teile, was + "Hüllkurven", false, zeichnung,
       Kasten(x0, R(b.y0 + S.lo * b.scale) - 1, x1, R(b.y0 + S.hi * b.scale) + 1));
}

}  // namespace

Stahlverband_Panel_Massstab Get_Stahlverband_Panel_Massstab(double L, double H) {
  Stahlverband_Panel_Massstab m;
  if (!(L > 0.0)) return m;
  m.s = 210.0 / L;
  m.h = R(std::max(0.0, H) * m.s);
  if (m.h > 175) {
    m.s *= 175.0 / m.h;
    m.h = 175;
    m.x1 = R(m.x0 + L * m.s);
  }
  return m;
}

Stahlverband_Panel_Layout Get_Stahlverband_Panel_Layout(int x, int y, const Stahl_Daten& rec,
                                                        const Stahlverband_Result& r, double L) {
  Stahlverband_Panel_Layout l;
  l.u_scale = r.U_max > 0.0 ? kBand / r.U_max : 0.0;
  const double N_big = std::max({std::fabs(r.N_Riegel_min), std::fabs(r.N_Stiel_links_min),
                                 std::fabs(r.N_Stiel_rechts_min), std::fabs(r.N_Diagonale_1_max),
                                 std::fabs(r.N_Diagonale_2_max)});
  l.n_scale = N_big > kFlach ? kBand / N_big : 0.0;
  // The panel's rows y + 4 … y + 640. While the drawings reach further, the
  // frames (twice in the panel) are made lower by half of what is missing,
  // with the scale s and so the width; each pass makes them lower.
  const int grenze = y + kStahlverband_Panel_Hoehe - 1 - kRand;
  const double H = std::max(0.0, rec.Hoehe);
  Stahlverband_Panel_Massstab m = Get_Stahlverband_Panel_Massstab(L, H);
  const Panel_Werte werte = Get_Panel_Werte(r, l.u_scale, l.n_scale);
  for (;;) {
    const int unten = Panel_Legen(x, y, werte, m, l);
    if (unten <= grenze || m.h == 0) break;
    const int h = std::max(0, m.h - (unten - grenze + 1) / 2);
    m.s *= static_cast<double>(h) / m.h;
    m.h = h;
    m.x1 = R(m.x0 + L * m.s);
  }
  return l;
}

std::vector<Stahl_Panel_Teil> Get_Stahlverband_Panel_Teile(int x, int y, const Stahl_Panel_Daten& p) {
  std::vector<Stahl_Panel_Teil> teile;
  if (p.Daten == nullptr || p.Result == nullptr) return teile;
  const auto* r = dynamic_cast<const Stahlverband_Result*>(p.Result);
  if (r == nullptr) return teile;
  if (r->Zustand != 0) {
    const std::vector<std::string> zeilen =
        Grund_Zeilen(x, x + 10, y + 40, Get_Stahl_Fehler_Grund(*r, *p.Daten, false));
    for (std::size_t k = 0; k < zeilen.size(); ++k)
      Text_Teil(teile, "Grund", 0, kFont, {x + 10, y + 40 + kGrund_Abstand * static_cast<int>(k), zeilen[k]});
    return teile;
  }
  const Stahlverband_Panel_Layout l = Get_Stahlverband_Panel_Layout(x, y, *p.Daten, *r, p.Laenge);
  Rahmen_Teile(teile, 0, l, l.ausnutzung, l.u_scale > 0.0);
  Balken_Teile(teile, 1, l, l.momente, r->M_max, r->M_min);
  Balken_Teile(teile, 2, l, l.querkraefte, r->Q_max, r->Q_min);
  Rahmen_Teile(teile, 3, l, l.normalkraefte, l.n_scale > 0.0);
  return teile;
}

void Draw_Stahl_Label(int x, int y, const char* text, int colour) {
  if (text == nullptr) return;
  const Farben& f = Get_Farben();
  const int w = pxQTxX_(text, -1);
  pxFgc_(f.label);
  pxRect_(x - 2, y - 1, x + w + 2, y + kZeilenhoehe);
  pxFgc_(f.rahmen);
  pxLine_(x - 2, y - 1, x + w + 2, y - 1);
  pxLine_(x - 2, y + kZeilenhoehe, x + w + 2, y + kZeilenhoehe);
  pxLine_(x - 2, y - 1, x - 2, y + kZeilenhoehe);
  pxLine_(x + w + 2, y - 1, x + w + 2, y + kZeilenhoehe);
  pxFgc_(colour);
  pxText_(x, y + kZeilenhoehe - 3, text, -1);
}

namespace {

void Label(const Stahl_Panel_Text& t) { Draw_Stahl_Label(t.x, t.y, t.text.c_str(), Get_Farben().schwarz); }

void Labels(const Stahlverband_Panel_Rahmen& r) {
  Label(r.riegel);
  Label(r.links);
  Label(r.rechts);
  Label(r.d1);
  Label(r.d2);
  Titel(r.titel.x, r.titel.y, r.titel.text.c_str());
}

void Balken_Zeichnen(const Stahlverband_Panel_Layout& l, const Stahlverband_Panel_Balken& b, const double* max,
                     const double* min) {
  Balken_Diagramm(max, min, l.x0, l.x1, b.y0, b.scale);
  for (const Stahl_Panel_Text& t : b.labels) Label(t);
  Titel(b.titel.x, b.titel.y, b.titel.text.c_str());
}

}  // namespace

void Draw_Stahlverband_Panel(int x, int y, const Stahl_Panel_Daten* p) {
  if (p == nullptr || p->Daten == nullptr || p->Result == nullptr) return;
  const auto* r = dynamic_cast<const Stahlverband_Result*>(p->Result);
  if (r == nullptr) return;
  const Farben& f = Get_Farben();
  Pop_RFont_(kFont);
  if (r->Zustand != 0) {
    pxFgc_(f.rot);
    Draw_Stahl_Grund(x, x + 10, y + 40, Get_Stahl_Fehler_Grund(*r, *p->Daten, false));
    Push_RFont_();
    return;
  }
  const Stahlverband_Panel_Layout l = Get_Stahlverband_Panel_Layout(x, y, *p->Daten, *r, p->Laenge);
  const double x0 = l.x0, x1 = l.x1;
  const int h = l.m.h;

  // Utilisations; none drawn while the checks are off (U_max 0).
  const Stahlverband_Panel_Rahmen& u = l.ausnutzung;
  if (l.u_scale > 0.0) {
    double neg[kStahl_Stationen];
    for (int i = 0; i < kStahl_Stationen; ++i) neg[i] = -std::max(0.0, r->U_Riegel[i]);
    pxFgc_(f.gruen);
    for (double t = 0.0; t <= x1 - x0; t += 4.0) {
      const double s = (x1 - x0) > 0.0 ? t / (x1 - x0) * 10.0 : 0.0;
      const int k = std::min(9, static_cast<int>(s));
      const double v = neg[k] + (neg[k + 1] - neg[k]) * (s - k);
      pxLine_(R(x0 + t), u.y0, R(x0 + t), R(u.y0 + v * l.u_scale));
    }
    pxFgc_(f.schwarz);
    for (int k = 0; k < 10; ++k)
      pxLine_(R(x0 + 0.1 * k * (x1 - x0)), R(u.y0 + neg[k] * l.u_scale), R(x0 + 0.1 * (k + 1) * (x1 - x0)),
              R(u.y0 + neg[k + 1] * l.u_scale));
    Baender(x0, x1, u.y0, h, u, f.gruen);
  }
  Rahmen(x0, x1, u.y0, h);
  Labels(u);

  // Moments, positive values downwards; shear forces.
  Balken_Zeichnen(l, l.momente, r->M_max, r->M_min);
  Balken_Zeichnen(l, l.querkraefte, r->Q_max, r->Q_min);

  // Extreme normal forces.
  const Stahlverband_Panel_Rahmen& n = l.normalkraefte;
  if (l.n_scale > 0.0) {
    Band(x0, n.y0, x1, n.y0, n.band_riegel, 0.0, -1.0, f.hellblau);
    Baender(x0, x1, n.y0, h, n, f.hellblau);
  }
  Rahmen(x0, x1, n.y0, h);
  Labels(n);
  Push_RFont_();
}

Stahlstuetze_Panel_Text Get_Stahlstuetze_Panel_Text(const Stahl_Daten& rec, const Stahlstuetze_Result& r) {
  Stahlstuetze_Panel_Text t;
  char text[64];
  Format_C(text, sizeof text, "min N = %.2f kN", r.N_min);
  t.N_min = text;
  Format_C(text, sizeof text, "max N = %.2f kN", r.N_max);
  t.N_max = text;
  // Headed by the ratio that decides (an angle's own rule where it governs).
  const char* name = Get_Stahl_ct_Name(r.ct);
  t.ct = r.ct.U < 0.0 ? std::string(name) + ": kein Nachweis" : std::string(name) + " = " + Get_Stahl_ct_Zelle(r.ct) + " %";
  if (r.Zustand != 0) t.grund = Get_Stahl_Fehler_Grund(r, rec, true);
  return t;
}

namespace {

constexpr const char* kMax_U = "max U =";

// Where the column panel at (x, y) puts its parts: the column's picture,
// 32 x 200 at its own size; the texts 8 pixels right of it, their base
// lines 20 pixels apart (the forces, "max U =" with the utilisation bar 10
// pixels after it, the c/t result, then why the column is not proved).
struct Stuetze_Lage {
  int bild_x1 = 0, bild_y1 = 0, bild_x2 = 0, bild_y2 = 0;
  int links = 0;
  int n_min = 0, n_max = 0, max_u = 0, ct = 0, grund = 0;
  int balken = 0;
};
Stuetze_Lage Get_Stuetze_Lage(int x, int y) {
  const int xs = x + 40;
  Stuetze_Lage s;
  s.bild_x1 = xs + 20;
  s.bild_y1 = y + 30;
  s.bild_x2 = xs + 51;
  s.bild_y2 = y + 229;
  s.links = xs + 60;
  s.n_min = y + 80;
  s.n_max = s.n_min + 20;
  s.max_u = s.n_min + 40;
  s.ct = s.n_min + 60;
  s.grund = s.n_min + 80;
  s.balken = s.links + Get_Font_Text_Width(kMax_U, kFont) + 10;
  return s;
}

}  // namespace

void Draw_Stahlstuetze_Panel(int x, int y, const Stahl_Panel_Daten* p) {
  if (p == nullptr || p->Daten == nullptr || p->Result == nullptr) return;
  const auto* r = dynamic_cast<const Stahlstuetze_Result*>(p->Result);
  if (r == nullptr) return;
  const Stahlstuetze_Panel_Text t = Get_Stahlstuetze_Panel_Text(*p->Daten, *r);
  const Stuetze_Lage s = Get_Stuetze_Lage(x, y);
  Pop_RFont_(kFont);
  pxDrawTransparentDIB_("Stahl-Stutz.bmp", s.bild_x1, s.bild_y1, s.bild_x2, s.bild_y2, 0, 0, 192, 192, 192);
  pxFgc_(Get_Farben().schwarz);
  pxText_(s.links, s.n_min, t.N_min.c_str(), -1);
  pxText_(s.links, s.n_max, t.N_max.c_str(), -1);
  pxText_(s.links, s.max_u, kMax_U, -1);
  Draw_Ausnutzung_Bar(s.balken, s.max_u, Get_Stahlstuetze_MaxAusnutzung(r));
  // The c/t result below the utilisation, and why the column is not proved.
  pxText_(s.links, s.ct, t.ct.c_str(), -1);
  if (!t.grund.empty()) {
    pxFgc_(Get_Farben().rot);
    Draw_Stahl_Grund(x, s.links, s.grund, t.grund);
  }
  Push_RFont_();
}

std::vector<Stahl_Panel_Teil> Get_Stahlstuetze_Panel_Teile(int x, int y, const Stahl_Panel_Daten& p) {
  std::vector<Stahl_Panel_Teil> teile;
  if (p.Daten == nullptr || p.Result == nullptr) return teile;
  const auto* r = dynamic_cast<const Stahlstuetze_Result*>(p.Result);
  if (r == nullptr) return teile;
  const Stahlstuetze_Panel_Text t = Get_Stahlstuetze_Panel_Text(*p.Daten, *r);
  const Stuetze_Lage s = Get_Stuetze_Lage(x, y);
  Teil(teile, "Bild der Stütze", false, 0, Kasten(s.bild_x1, s.bild_y1, s.bild_x2, s.bild_y2));
  Text_Teil(teile, "Text", 0, kFont, {s.links, s.n_min, t.N_min});
  Text_Teil(teile, "Text", 0, kFont, {s.links, s.n_max, t.N_max});
  Text_Teil(teile, "Text", 0, kFont, {s.links, s.max_u, kMax_U});
  // The utilisation bar as Draw_Ausnutzung_Bar draws it: its frame from 1
  // pixel before to 101 after its start, 9 rows above its base line; its
  // percentage 105 pixels on, on the row above.
  const int bar = s.balken;
  Teil(teile, "Ausnutzungsbalken", true, 0, Kasten(bar - 1, s.max_u - 9, bar + 101, s.max_u));
  const double u = Get_Stahlstuetze_MaxAusnutzung(r);
  if (u >= 0.0 && u <= 100000.0)
    Text_Teil(teile, "Prozent", 0, kFont, {bar + 105, s.max_u - 1, std::to_string(int(u * 100.0 + 0.5)) + "%"});
  Text_Teil(teile, "Text", 0, kFont, {s.links, s.ct, t.ct});
  if (!t.grund.empty()) {
    const std::vector<std::string> zeilen = Grund_Zeilen(x, s.links, s.grund, t.grund);
    for (std::size_t k = 0; k < zeilen.size(); ++k)
      Text_Teil(teile, "Grund", 0, kFont, {s.links, s.grund + kGrund_Abstand * static_cast<int>(k), zeilen[k]});
  }
  return teile;
}

}  // namespace kuvo
