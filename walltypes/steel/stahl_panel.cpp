// Result panels of steel bracings and steel columns: the utilisations in the
// frame, the envelopes of the beam's moments and shear forces and the
// extreme normal forces; for a column its forces and utilisation.
#include "walltypes/steel/stahl_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_scene.h"
#include "common/widgets/viewarea.h"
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

// Cuts the segment (ax, ay)–(bx, by) to the field (Liang–Barsky); false
// when nothing of it lies inside.
bool Schneiden(const Feld& f, double& ax, double& ay, double& bx, double& by) {
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - f.x1, f.x2 - ax, ay - f.y1, f.y2 - ay};
  double t0 = 0.0, t1 = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  bx = ax + t1 * dx, by = ay + t1 * dy;
  ax = ax + t0 * dx, ay = ay + t0 * dy;
  return true;
}

void Linie(const Feld* f, double ax, double ay, double bx, double by) {
  if (f != nullptr && !Schneiden(*f, ax, ay, bx, by)) return;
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

// The bands of the posts and diagonals (widths in pixels): outwards beside
// the posts, below the diagonals (towards the posts' feet), so that the
// triangle between the beam and the diagonals' upper halves stays free.
void Baender(double x0, double x1, int y0, int h, const Stahlverband_Panel_Rahmen& r, int hatch) {
  Band(x0, y0, x0, y0 + h, r.band_links, -1.0, 0.0, hatch);
  Band(x1, y0, x1, y0 + h, r.band_rechts, 1.0, 0.0, hatch);
  const Feld feld{x0, static_cast<double>(y0), x1, static_cast<double>(y0 + h)};
  double nx = 0, ny = 0;
  Normale(x1, y0, x0, y0 + h, &nx, &ny);
  Band(x1, y0, x0, y0 + h, r.band_d1, nx, ny, hatch, &feld);
  Normale(x0, y0, x1, y0 + h, &nx, &ny);
  Band(x0, y0, x1, y0 + h, r.band_d2, nx, ny, hatch, &feld);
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
int Label_Breite(const std::string& text) {
  Pop_RFont_(kFont);
  const int w = pxQTxX_(text.c_str(), -1);
  Push_RFont_();
  return w + 5;
}
int Titel_Breite(const char* text) {
  Pop_RFont_(kTitel_Font);
  const int w = pxQTxX_(text, -1);
  Push_RFont_();
  return w;
}

// A label whose box has its upper left corner at (left, top).
Stahl_Panel_Text Label_In(int left, int top, const std::string& text) { return {left + 2, top + 1, text}; }

// The left edge of a box of width w moved into the panel at x.
int Im_Panel(int x, int left, int w) {
  return std::max(x + kInnen, std::min(left, x + kStahl_Panel_Breite - kInnen - w));
}

// Whether a box from `left`, w wide, stands over the point at x: a label
// moved right of its title still names the beam's middle or its station.
bool Steht_Ueber(int left, int w, double x) { return left <= x && x <= left + w - 1; }

struct Rahmen_Werte {
  const char* titel;
  std::string riegel, links, rechts, d1, d2;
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
  r.titel = {x + 10, top + kTitel_Oben, v.titel};
  const int titel_ende = x + 10 + Titel_Breite(v.titel) + 2 * kLuecke;
  const double xm = 0.5 * (x0 + x1);
  const int wb = Label_Breite(v.riegel);
  int left = Im_Panel(x, R(xm - 0.5 * wb), wb);
  int zeile = top;
  if (left < titel_ende) {
    left = titel_ende;
    if (!Steht_Ueber(left, wb, xm) || left != Im_Panel(x, left, wb)) {
      zeile = top + kZeile;
      left = Im_Panel(x, R(xm - 0.5 * wb), wb);
    }
  }
  r.riegel = Label_In(left, zeile, v.riegel);
  r.y0 = zeile + kZeile + std::max(static_cast<int>(std::ceil(v.band_riegel)), kGelenk);

  // The posts' labels below their feet, each on its side of the middle.
  const int fuss = r.y0 + h + kGelenk + 1 + kLuecke;
  const int wl = Label_Breite(v.links), wr = Label_Breite(v.rechts);
  const int links = Im_Panel(x, std::min(R(x0 - 0.5 * wl), R(xm) - kLuecke - wl), wl);
  const int rechts = Im_Panel(x, std::max(R(x1 - 0.5 * wr), R(xm) + kLuecke + 1), wr);
  r.links = Label_In(links, fuss, v.links);
  const int zeile_rechts = rechts < links + wl + kLuecke ? fuss + kZeile : fuss;
  r.rechts = Label_In(rechts, zeile_rechts, v.rechts);
  int unten = zeile_rechts + kLabel_Hoehe - 1;

  // The diagonals' labels in the free triangle below the beam, each beside
  // its diagonal (diagonal 2 starts at the left end of the beam, diagonal 1
  // at the right): the boxes' lowest row lies `tiefe` below the beam, where
  // the diagonals stand `einzug` in from the posts.
  const int w1 = Label_Breite(v.d1), w2 = Label_Breite(v.d2);
  const int oben = r.y0 + kLuecke;
  const double tiefe = oben + kLabel_Hoehe - r.y0;
  if (h > 0 && tiefe < 0.5 * h) {
    const double einzug = (x1 - x0) * tiefe / h;
    const int d2 = static_cast<int>(std::ceil(x0 + einzug)) + kLuecke;
    const int d1 = static_cast<int>(std::floor(x1 - einzug)) - kLuecke - w1 + 1;
    if (d2 + w2 + kLuecke <= d1) {
      r.d1 = Label_In(d1, oben, v.d1);
      r.d2 = Label_In(d2, oben, v.d2);
      return unten;
    }
  }
  // Else in a row below, diagonal 1 (whose foot is the left one) left of
  // the middle, diagonal 2 right of it.
  const int zeile_d = unten + 1 + kLuecke;
  r.d1 = Label_In(Im_Panel(x, R(xm) - kLuecke - w1, w1), zeile_d, v.d1);
  r.d2 = Label_In(Im_Panel(x, R(xm) + kLuecke + 1, w2), zeile_d, v.d2);
  return zeile_d + kLabel_Hoehe - 1;
}

// The station (0 … 10) of the first largest value, or of the first smallest.
int Station_Max(const double* v) { return static_cast<int>(std::max_element(v, v + kStahl_Stationen) - v); }
int Station_Min(const double* v) { return static_cast<int>(std::min_element(v, v + kStahl_Stationen) - v); }

// A beam diagram from the row `top` down: the title, for the shear forces
// the label of the smallest Q_min above the envelope (on the title's row
// when it fits there right of the title over its station), the envelope
// filling its band of `hoehe` pixels, the label of the largest maximum
// below it at its station. Answers the lowest row it takes.
int Balken_Legen(int x, int top, double x0, double x1, const char* titel, const double* max, const double* min,
                 double hoehe, const char* format, bool label_oben, Stahlverband_Panel_Balken& b) {
  b.titel = {x + 10, top + kTitel_Oben, titel};
  b.labels.clear();
  const int titel_ende = x + 10 + Titel_Breite(titel) + 2 * kLuecke;
  const Spanne S = Get_Spanne(max, min);
  b.scale = S.hi > S.lo + kFlach ? hoehe / (S.hi - S.lo) : 0.0;
  const auto station = [x0, x1](int k) { return x0 + 0.1 * k * (x1 - x0); };
  int zeile_ende = top + kTitel_Hoehe - 1;
  Stahl_Panel_Text oben;
  if (label_oben) {
    const int k = Station_Min(min);
    oben.text = Zahl(format, min[k]);
    const int w = Label_Breite(oben.text);
    int left = Im_Panel(x, R(station(k) - 0.5 * w), w);
    int zeile = top;
    if (left < titel_ende) {
      left = titel_ende;
      if (!Steht_Ueber(left, w, station(k)) || left != Im_Panel(x, left, w)) {
        zeile = top + kZeile;
        left = Im_Panel(x, R(station(k) - 0.5 * w), w);
      }
    }
    oben = Label_In(left, zeile, oben.text);
    zeile_ende = std::max(zeile_ende, zeile + kLabel_Hoehe - 1);
  }
  const int band_oben = zeile_ende + 1 + kLuecke + kGelenk;
  b.y0 = R(band_oben - S.lo * b.scale);
  const int band_unten = band_oben + R((S.hi - S.lo) * b.scale);
  const int k = Station_Max(max);
  const std::string text = Zahl(format, max[k]);
  const int w = Label_Breite(text);
  const int zeile = band_unten + kGelenk + 1 + kLuecke;
  b.labels.push_back(Label_In(Im_Panel(x, R(station(k) - 0.5 * w), w), zeile, text));
  if (label_oben) b.labels.push_back(oben);
  return zeile + kLabel_Hoehe - 1;
}

// The four drawings with the scale m, the panel at (x, y); answers the
// lowest row they take.
int Panel_Legen(int x, int y, const Stahlverband_Result& r, const Stahlverband_Panel_Massstab& m,
                Stahlverband_Panel_Layout& l) {
  l.m = m;
  l.x0 = x + m.x0;
  l.x1 = x + m.x1;
  const double us = l.u_scale, ns = l.n_scale;
  const double U_Riegel = *std::max_element(r.U_Riegel, r.U_Riegel + kStahl_Stationen);
  const Rahmen_Werte u{"Ausnutzung",
                       Zahl("%.0f%%", 100.0 * U_Riegel),
                       Zahl("%.0f%%", 100.0 * r.U_Stiel_links),
                       Zahl("%.0f%%", 100.0 * r.U_Stiel_rechts),
                       Zahl("%.0f%%", 100.0 * r.U_Diagonale_1),
                       Zahl("%.0f%%", 100.0 * r.U_Diagonale_2),
                       std::max(0.0, U_Riegel) * us,
                       std::max(0.0, r.U_Stiel_links) * us,
                       std::max(0.0, r.U_Stiel_rechts) * us,
                       std::max(0.0, r.U_Diagonale_1) * us,
                       std::max(0.0, r.U_Diagonale_2) * us};
  int unten = Rahmen_Legen(x, y + kRand, l.x0, l.x1, m.h, u, l.ausnutzung);
  unten = Balken_Legen(x, unten + 1 + kAbschnitt, l.x0, l.x1, "extr. Momente", r.M_max, r.M_min, kM_Hoehe,
                       "%.2f kNm", false, l.momente);
  unten = Balken_Legen(x, unten + 1 + kAbschnitt, l.x0, l.x1, "extr. Querkräfte", r.Q_max, r.Q_min, kQ_Hoehe,
                       "%.2f kN", true, l.querkraefte);
  const Rahmen_Werte n{"extr. Normalkräfte",
                       Zahl("%.2f kN", r.N_Riegel_min),
                       Zahl("%.2f kN", r.N_Stiel_links_min),
                       Zahl("%.2f kN", r.N_Stiel_rechts_min),
                       Zahl("%.2f kN", r.N_Diagonale_1_max),
                       Zahl("%.2f kN", r.N_Diagonale_2_max),
                       std::fabs(r.N_Riegel_min) * ns,
                       std::fabs(r.N_Stiel_links_min) * ns,
                       std::fabs(r.N_Stiel_rechts_min) * ns,
                       std::fabs(r.N_Diagonale_1_max) * ns,
                       std::fabs(r.N_Diagonale_2_max) * ns};
  return Rahmen_Legen(x, unten + 1 + kAbschnitt, l.x0, l.x1, m.h, n, l.normalkraefte);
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
  Pop_RFont_(kFont);
  const int w = pxQTxX_(t.text.c_str(), -1);
  Push_RFont_();
  Teil(teile, name + " „" + t.text + "“", true, zeichnung,
       Kasten(t.x - 2, t.y - 1, t.x + w + 2, t.y + kZeilenhoehe));
}

// A line of text at its base line in a raster font (its line reaches 11
// pixels above the base line and 2 below).
void Text_Teil(std::vector<Stahl_Panel_Teil>& teile, const std::string& name, int zeichnung, int font,
               const Stahl_Panel_Text& t) {
  Pop_RFont_(font);
  const int w = pxQTxX_(t.text.c_str(), -1);
  Push_RFont_();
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
  Band_Teil(teile, was + "Band Stiel links", zeichnung, l.x0, y0, l.x0, y1, r.band_links, -1.0, 0.0);
  Band_Teil(teile, was + "Band Stiel rechts", zeichnung, l.x1, y0, l.x1, y1, r.band_rechts, 1.0, 0.0);
  const Feld feld{l.x0, y0, l.x1, y1};
  double nx = 0, ny = 0;
  Normale(l.x1, y0, l.x0, y1, &nx, &ny);
  Band_Teil(teile, was + "Band Diagonale 1", zeichnung, l.x1, y0, l.x0, y1, r.band_d1, nx, ny, &feld);
  Normale(l.x0, y0, l.x1, y1, &nx, &ny);
  Band_Teil(teile, was + "Band Diagonale 2", zeichnung, l.x0, y0, l.x1, y1, r.band_d2, nx, ny, &feld);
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
  for (;;) {
    const int unten = Panel_Legen(x, y, r, m, l);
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
  std::snprintf(text, sizeof text, "min N = %.2f kN", r.N_min);
  t.N_min = text;
  std::snprintf(text, sizeof text, "max N = %.2f kN", r.N_max);
  t.N_max = text;
  const char* name = r.ct.Norm == 0 ? "b/t" : "c/t";
  t.ct = r.ct.U < 0.0 ? std::string(name) + ": kein Nachweis" : std::string(name) + " = " + Get_Stahl_ct_Zelle(r.ct) + " %";
  if (r.Zustand != 0) t.grund = Get_Stahl_Fehler_Grund(r, rec, true);
  return t;
}

void Draw_Stahlstuetze_Panel(int x, int y, const Stahl_Panel_Daten* p) {
  if (p == nullptr || p->Daten == nullptr || p->Result == nullptr) return;
  const auto* r = dynamic_cast<const Stahlstuetze_Result*>(p->Result);
  if (r == nullptr) return;
  const Stahlstuetze_Panel_Text t = Get_Stahlstuetze_Panel_Text(*p->Daten, *r);
  const int xs = x + 40;
  Pop_RFont_(kFont);
  // The column's picture, 32 x 200, at its own size: the texts start 8
  // pixels right of it.
  pxDrawTransparentDIB_("Stahl-Stutz.bmp", xs + 20, y + 30, xs + 51, y + 229, 0, 0, 192, 192, 192);
  pxFgc_(Get_Farben().schwarz);
  pxText_(xs + 60, y + 80, t.N_min.c_str(), -1);
  pxText_(xs + 60, y + 80 + 20, t.N_max.c_str(), -1);
  pxText_(xs + 60, y + 80 + 40, "max U =", -1);
  Draw_Ausnutzung_Bar(xs + 60 + pxQTxX_("max U =", -1) + 10, y + 80 + 40,
                      Get_Stahlstuetze_MaxAusnutzung(r));
  // The c/t result below the utilisation, and why the column is not proved.
  pxText_(xs + 60, y + 80 + 60, t.ct.c_str(), -1);
  if (!t.grund.empty()) {
    pxFgc_(Get_Farben().rot);
    Draw_Stahl_Grund(x, xs + 60, y + 80 + 80, t.grund);
  }
  Push_RFont_();
}

std::vector<Stahl_Panel_Teil> Get_Stahlstuetze_Panel_Teile(int x, int y, const Stahl_Panel_Daten& p) {
  std::vector<Stahl_Panel_Teil> teile;
  if (p.Daten == nullptr || p.Result == nullptr) return teile;
  const auto* r = dynamic_cast<const Stahlstuetze_Result*>(p.Result);
  if (r == nullptr) return teile;
  const Stahlstuetze_Panel_Text t = Get_Stahlstuetze_Panel_Text(*p.Daten, *r);
  const int xs = x + 40, links = xs + 60;
  Teil(teile, "Bild der Stütze", false, 0, Kasten(xs + 20, y + 30, xs + 51, y + 229));
  Text_Teil(teile, "Text", 0, kFont, {links, y + 80, t.N_min});
  Text_Teil(teile, "Text", 0, kFont, {links, y + 100, t.N_max});
  Text_Teil(teile, "Text", 0, kFont, {links, y + 120, "max U ="});
  // The utilisation bar as Draw_Ausnutzung_Bar draws it: its frame from 1
  // pixel before to 101 after its start, 9 rows above its base line; its
  // percentage 105 pixels on, on the row above.
  Pop_RFont_(kFont);
  const int bar = links + pxQTxX_("max U =", -1) + 10;
  Push_RFont_();
  Teil(teile, "Ausnutzungsbalken", true, 0, Kasten(bar - 1, y + 120 - 9, bar + 101, y + 120));
  const double u = Get_Stahlstuetze_MaxAusnutzung(r);
  if (u >= 0.0 && u <= 100000.0)
    Text_Teil(teile, "Prozent", 0, kFont, {bar + 105, y + 119, std::to_string(int(u * 100.0 + 0.5)) + "%"});
  Text_Teil(teile, "Text", 0, kFont, {links, y + 140, t.ct});
  if (!t.grund.empty()) {
    const std::vector<std::string> zeilen = Grund_Zeilen(x, links, y + 160, t.grund);
    for (std::size_t k = 0; k < zeilen.size(); ++k)
      Text_Teil(teile, "Grund", 0, kFont, {links, y + 160 + kGrund_Abstand * static_cast<int>(k), zeilen[k]});
  }
  return teile;
}

}  // namespace kuvo
