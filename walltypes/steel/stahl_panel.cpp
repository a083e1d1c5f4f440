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
constexpr int kKarte_Breite = 310;  // width of a result card's panel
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

// A band of width w beside the member (x1, y1)–(x2, y2) on the side of the
// unit normal (nx, ny): green hatch lines every 4 pixels, its outline black.
void Band(double x1, double y1, double x2, double y2, double w, double nx, double ny, int hatch) {
  if (!(w > 0.5)) return;
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0.0)) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  pxFgc_(hatch);
  for (double t = 0.0; t <= len; t += 4.0) {
    const double x = x1 + ux * t, y = y1 + uy * t;
    pxLine_(R(x), R(y), R(x + nx * w), R(y + ny * w));
  }
  pxFgc_(Get_Farben().schwarz);
  pxLine_(R(x1 + nx * w), R(y1 + ny * w), R(x2 + nx * w), R(y2 + ny * w));
  pxLine_(R(x1), R(y1), R(x1 + nx * w), R(y1 + ny * w));
  pxLine_(R(x2), R(y2), R(x2 + nx * w), R(y2 + ny * w));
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

void Label(int x, int y, const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  Draw_Stahl_Label(x, y, text, Get_Farben().schwarz);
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

void Baender(double x0, double x1, int y0, int h, double scale, double beam, double links, double rechts,
             double d1, double d2, int hatch) {
  Band(x0, y0, x1, y0, beam * scale, 0.0, -1.0, hatch);
  Band(x0, y0, x0, y0 + h, links * scale, -1.0, 0.0, hatch);
  Band(x1, y0, x1, y0 + h, rechts * scale, 1.0, 0.0, hatch);
  double nx = 0, ny = 0;
  Normale(x1, y0, x0, y0 + h, &nx, &ny);
  Band(x1, y0, x0, y0 + h, d1 * scale, nx, ny, hatch);
  Normale(x0, y0, x1, y0 + h, &nx, &ny);
  Band(x0, y0, x1, y0 + h, d2 * scale, nx, ny, hatch);
}

// Why the member is not proved, word-wrapped in lines 20 pixels apart from
// (left, y) to 10 pixels before the right edge of the card at x (its panel
// is 310 pixels wide): in one line a reason ran over the card beside it.
void Draw_Stahl_Grund(int x, int left, int y, const std::string& text) {
  const std::vector<std::string> zeilen =
      Wrapped_Text_Lines(left - 5, y, x + kKarte_Breite - 5, y + 500, kFont, text.c_str(), kGrund_Abstand);
  for (std::size_t k = 0; k < zeilen.size(); ++k)
    pxText_(left, y + kGrund_Abstand * static_cast<int>(k), zeilen[k].c_str(), -1);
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
  const Stahlverband_Panel_Massstab m = Get_Stahlverband_Panel_Massstab(p->Laenge, p->Daten->Hoehe);
  const double x0 = x + m.x0, x1 = x + m.x1;
  const int h = m.h;

  // Utilisations; none drawn while the checks are off (U_max 0).
  int y0 = y + 50;
  const double u_scale = r->U_max > 0.0 ? 35.0 / r->U_max : 0.0;
  if (u_scale > 0.0) {
    double neg[kStahl_Stationen];
    for (int i = 0; i < kStahl_Stationen; ++i) neg[i] = -std::max(0.0, r->U_Riegel[i]);
    pxFgc_(f.gruen);
    for (double t = 0.0; t <= x1 - x0; t += 4.0) {
      const double s = (x1 - x0) > 0.0 ? t / (x1 - x0) * 10.0 : 0.0;
      const int k = std::min(9, static_cast<int>(s));
      const double v = neg[k] + (neg[k + 1] - neg[k]) * (s - k);
      pxLine_(R(x0 + t), y0, R(x0 + t), R(y0 + v * u_scale));
    }
    pxFgc_(f.schwarz);
    for (int k = 0; k < 10; ++k)
      pxLine_(R(x0 + 0.1 * k * (x1 - x0)), R(y0 + neg[k] * u_scale), R(x0 + 0.1 * (k + 1) * (x1 - x0)),
              R(y0 + neg[k + 1] * u_scale));
    Baender(x0, x1, y0, h, u_scale, 0.0, std::max(0.0, r->U_Stiel_links), std::max(0.0, r->U_Stiel_rechts),
            std::max(0.0, r->U_Diagonale_1), std::max(0.0, r->U_Diagonale_2), f.gruen);
  }
  Rahmen(x0, x1, y0, h);
  const double U_Riegel = *std::max_element(r->U_Riegel, r->U_Riegel + kStahl_Stationen);
  Label(R((x0 + x1) / 2.0) - 10, y0 - 35 - kZeilenhoehe, "%.0f%%", 100.0 * U_Riegel);
  Label(R(x0) - 45, y0 + h / 2, "%.0f%%", 100.0 * r->U_Stiel_links);
  Label(R(x1) + 8, y0 + h / 2, "%.0f%%", 100.0 * r->U_Stiel_rechts);
  Label(R(x0) + 10, y0 + h - 20, "%.0f%%", 100.0 * r->U_Diagonale_1);
  Label(R(x1) - 40, y0 + h - 20, "%.0f%%", 100.0 * r->U_Diagonale_2);
  Titel(x + 10, y0 - 38, "Ausnutzung");

  // Moments, positive values downwards.
  y0 += 200;
  const Spanne M = Get_Spanne(r->M_max, r->M_min);
  const double m_scale = M.hi > M.lo + kFlach ? 60.0 / (M.hi - M.lo) : 0.0;
  Balken_Diagramm(r->M_max, r->M_min, x0, x1, y0, m_scale);
  Label(R((x0 + x1) / 2.0) - 20, y0 + 20, "%.2f kNm", *std::max_element(r->M_max, r->M_max + kStahl_Stationen));
  Titel(x + 10, y0 - 30, "extr. Momente");

  // Shear forces.
  y0 += 80;
  const Spanne Q = Get_Spanne(r->Q_max, r->Q_min);
  const double q_scale = Q.hi > Q.lo + kFlach ? 90.0 / (Q.hi - Q.lo) : 0.0;
  Balken_Diagramm(r->Q_max, r->Q_min, x0, x1, y0, q_scale);
  Label(R(x0) - 20, y0 - 20, "%.2f kN", *std::max_element(r->Q_max, r->Q_max + kStahl_Stationen));
  Label(R(x1) - 40, y0 + 8, "%.2f kN", *std::min_element(r->Q_min, r->Q_min + kStahl_Stationen));
  Titel(x + 10, y0 - 30, "extr. Querkräfte");

  // Extreme normal forces.
  y0 += 80;
  const double N_big = std::max({std::fabs(r->N_Riegel_min), std::fabs(r->N_Stiel_links_min),
                                 std::fabs(r->N_Stiel_rechts_min), std::fabs(r->N_Diagonale_1_max),
                                 std::fabs(r->N_Diagonale_2_max)});
  const double n_scale = N_big > kFlach ? 35.0 / N_big : 0.0;
  if (n_scale > 0.0)
    Baender(x0, x1, y0, h, n_scale, std::fabs(r->N_Riegel_min), std::fabs(r->N_Stiel_links_min),
            std::fabs(r->N_Stiel_rechts_min), std::fabs(r->N_Diagonale_1_max), std::fabs(r->N_Diagonale_2_max),
            f.hellblau);
  Rahmen(x0, x1, y0, h);
  Label(R((x0 + x1) / 2.0) - 20, y0 - 35 - kZeilenhoehe, "%.2f kN", r->N_Riegel_min);
  Label(R(x0) - 55, y0 + h / 2, "%.2f kN", r->N_Stiel_links_min);
  Label(R(x1) + 8, y0 + h / 2, "%.2f kN", r->N_Stiel_rechts_min);
  Label(R(x0) + 10, y0 + h - 20, "%.2f kN", r->N_Diagonale_1_max);
  Label(R(x1) - 60, y0 + h - 35, "%.2f kN", r->N_Diagonale_2_max);
  Titel(x + 10, y0 - 38, "extr. Normalkräfte");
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

}  // namespace kuvo
