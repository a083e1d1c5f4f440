// The drawing of one steel bracing in the result chapter: utilisations of
// the members in the frame, the envelopes of the beam's moments and shear
// forces, and the extreme normal forces. Coordinates in cm, y downwards.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/qdl/qdl_block.h"
#include "model/project_settings.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

using qdl::Write_Data;
using qdl::Write_Raw;

constexpr double kBreite = 17.5;
constexpr double kBand = 1.3;          // cm for the largest value of a drawing
constexpr double kRand = 1.7;
constexpr double kMax_Hoehe = 10.2;
constexpr double kFlach = 0.01;        // a range up to this is drawn flat

void Linie(FILE* doc, double x1, double y1, double x2, double y2) {
  Write_Data(doc, "1 %f %f %f %f\n", x1, y1, x2, y2);
}

// Hatch steps along a length of the drawing: round(5 × length), at least 1.
int Schritte(double length_cm) {
  const long n = std::lround(5.0 * length_cm);
  return n < 1 ? 1 : static_cast<int>(n);
}

// A band of width w beside the member from (x1, y1) to (x2, y2), on the side
// of the unit normal (nx, ny): hatch lines across, then its outline.
void Band(FILE* doc, double x1, double y1, double x2, double y2, double w, double nx, double ny) {
  if (!(w > 0.0)) return;
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0.0)) return;
  const int n = Schritte(len);
  const double step = (len - 0.001) / n;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  for (int i = 0; i <= n; ++i) {
    const double x = x1 + ux * step * i, y = y1 + uy * step * i;
    Linie(doc, x, y, x + nx * w, y + ny * w);
  }
  Linie(doc, x1 + nx * w, y1 + ny * w, x2 + nx * w, y2 + ny * w);
}

// Envelope of one beam diagram over the eleven stations: hatch lines from
// the axis at y0 to the curve (values × scale downwards), then the curve.
void Huellkurve(FILE* doc, const double* v, double x_l, double x_r, double y0, double scale) {
  const double len = x_r - x_l;
  if (!(len > 0.0) || scale == 0.0) return;
  const int n = Schritte(len);
  const double step = (len - 0.001) / n;
  for (int i = 0; i <= n; ++i) {
    const double s = step * i / len * 10.0;
    const int k = std::min(9, static_cast<int>(s));
    const double t = s - k;
    const double value = v[k] + (v[k + 1] - v[k]) * t;
    const double x = x_l + step * i;
    Linie(doc, x, y0, x, y0 + value * scale);
  }
  for (int k = 0; k < 10; ++k)
    Linie(doc, x_l + 0.1 * k * len, y0 + v[k] * scale, x_l + 0.1 * (k + 1) * len, y0 + v[k + 1] * scale);
}

void Gelenke(FILE* doc, double x1, double y1, double x2, double y2) {
  Write_Data(doc, " 34 %f %f GELE\n", x1, y1);
  Write_Data(doc, " 34 %f %f GELE\n", x2, y2);
}

void Rahmen(FILE* doc, double xa, double ya, double xb, double yb) {
  Linie(doc, xa, ya, xb, ya);
  Linie(doc, xa, ya, xa, yb);
  Linie(doc, xb, ya, xb, yb);
  Linie(doc, xb, ya, xa, yb);  // diagonal 1 (acts for F > 0)
  Linie(doc, xa, ya, xb, yb);  // diagonal 2
  Gelenke(doc, xa, ya, xb, ya);
  Gelenke(doc, xa, yb, xb, yb);
}

void Textmodus(FILE* doc) { Write_Raw(doc, "4 1\n 20 0\n 23 1 15\n 21 1\n 48 0\n 7 3\n"); }
void Titelmodus(FILE* doc) { Write_Raw(doc, " 7 4\n 21 0\n"); }

// Unit normal of the diagonals, on the side below each.
void Diagonal_Normale(double x1, double y1, double x2, double y2, double* nx, double* ny) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  *nx = len > 0.0 ? -(y2 - y1) / len : 0.0;
  *ny = len > 0.0 ? (x2 - x1) / len : 0.0;
  if (*ny < 0.0) {
    *nx = -*nx;
    *ny = -*ny;
  }
}

// Both envelopes of a beam diagram, the axis with its hinges, then the
// text settings of the labels.
void Balken_Diagramm(FILE* doc, const double* max, const double* min, double x_l, double x_r, double y0,
                     double scale) {
  Write_Raw(doc, "4 1\n");
  Huellkurve(doc, max, x_l, x_r, y0, scale);
  Huellkurve(doc, min, x_l, x_r, y0, scale);
  Write_Raw(doc, "4 4\n");
  Linie(doc, x_l, y0, x_r, y0);
  Gelenke(doc, x_l, y0, x_r, y0);
  Textmodus(doc);
}

// Range of a diagram: hi the largest value but at least 0, lo the smallest
// but at most 0; the scale 1.3 / (hi − lo), 0 (flat) for a range up to 0.01.
struct Bereich {
  double hi = 0, lo = 0, scale = 0, anteil = 0;  // share below the axis
};
Bereich Get_Bereich(const double* max, const double* min) {
  Bereich b;
  for (int i = 0; i < kStahl_Stationen; ++i) {
    b.hi = std::max(b.hi, max[i]);
    b.lo = std::min(b.lo, min[i]);
  }
  if (b.hi > b.lo + kFlach) {
    b.scale = kBand / (b.hi - b.lo);
    b.anteil = b.lo < 0.0 ? -b.lo / (b.hi - b.lo) : 0.0;
  }
  return b;
}

}  // namespace

void Print_Stahlverband_Zeichnung(FILE* doc, int number, double L, const Stahl_Daten* rec,
                                  const Stahlverband_Result* result) {
  if (doc == nullptr || rec == nullptr || result == nullptr || !(L > 0.0)) return;
  const Stahlverband_Result& r = *result;
  const double H = rec->Hoehe > 0.0 ? rec->Hoehe : 0.0;
  const Bereich M = Get_Bereich(r.M_max, r.M_min);
  const Bereich Q = Get_Bereich(r.Q_max, r.Q_min);
  const double N_big = std::max({std::fabs(r.N_Riegel_min), std::fabs(r.N_Stiel_links_min),
                                 std::fabs(r.N_Stiel_rechts_min), std::fabs(r.N_Diagonale_1_max),
                                 std::fabs(r.N_Diagonale_2_max)});
  const double N_scale = N_big > kFlach ? kBand / N_big : 0.0;
  const double N_anteil = r.N_Riegel_min < 0.0 ? -r.N_Riegel_min * N_scale / kBand : 0.0;

  // The diagonals' normal-force bands lie below the diagonals and so reach
  // below the lower nodes by their width times the normal's downward part,
  // L / √(L² + H²), whatever the scale. The drawing's window holds them
  // (with 0.1 cm to spare), else the block after it is printed over them.
  const double N_Diagonalen = std::max(std::fabs(r.N_Diagonale_1_max), std::fabs(r.N_Diagonale_2_max));
  double n_x = 0, n_y = 0;
  Diagonal_Normale(0.0, 0.0, L, H, &n_x, &n_y);
  const double unten = N_Diagonalen * N_scale * n_y;
  const double Fuss = std::max(0.3, unten + 0.1);

  // Layout and height fitting.
  const double x_a = 0.5 * kBreite + kRand;
  double x_b = kBreite - kRand;
  double c = (x_b - x_a) / L;
  double h = c * H;
  auto Gesamt = [&] { return 0.2 + kBand * M.anteil + 2.5 + kBand * Q.anteil + 2.5 + kBand * N_anteil + h + Fuss; };
  double total = Gesamt();
  for (int pass = 0; pass < 10 && total > kMax_Hoehe; ++pass) {
    c *= kMax_Hoehe / total;
    x_b = x_a + c * L;
    h = c * H;
    total = Gesamt();
  }
  const double y_t = kRand, y_b = kRand + h;
  const double x_l = kRand, x_r = kRand + c * L;

  Write_Data(doc, "#SHOWGRAFIC\n0 1 0\n ╬H╬_Stahlverband %d╬r\n0 0 0\n-1\n", number);
  Write_Data(doc, "0 %f %f 0\n", kBreite, total);

  // Utilisations; a bracing without utilisation (checks off) draws no bands.
  const double U_Riegel = *std::max_element(r.U_Riegel, r.U_Riegel + kStahl_Stationen);
  const double u_scale = r.U_max > 0.0 ? kBand / r.U_max : 0.0;
  Write_Raw(doc, "4 1\n");
  if (u_scale > 0.0) {
    double neg[kStahl_Stationen];
    for (int i = 0; i < kStahl_Stationen; ++i) neg[i] = -std::max(0.0, r.U_Riegel[i]);
    Huellkurve(doc, neg, x_a, x_b, y_t, u_scale);
    Band(doc, x_a, y_t, x_a, y_b, std::max(0.0, r.U_Stiel_links) * u_scale, -1.0, 0.0);
    Band(doc, x_b, y_t, x_b, y_b, std::max(0.0, r.U_Stiel_rechts) * u_scale, 1.0, 0.0);
    double nx = 0, ny = 0;
    Diagonal_Normale(x_b, y_t, x_a, y_b, &nx, &ny);
    Band(doc, x_b, y_t, x_a, y_b, std::max(0.0, r.U_Diagonale_1) * u_scale, nx, ny);
    Diagonal_Normale(x_a, y_t, x_b, y_b, &nx, &ny);
    Band(doc, x_a, y_t, x_b, y_b, std::max(0.0, r.U_Diagonale_2) * u_scale, nx, ny);
  }
  Write_Raw(doc, "4 4\n");
  Rahmen(doc, x_a, y_t, x_b, y_b);
  Textmodus(doc);
  Write_Data(doc, "2 %f %f «%.0f%%»\n", (x_a + x_b) / 2.0 - 0.2, 1.2, 100.0 * U_Riegel);
  Write_Data(doc, "2 %f %f «%.0f%%»\n", x_a - 1.0, 2.7, 100.0 * r.U_Stiel_links);
  Write_Data(doc, "2 %f %f «%.0f%%»\n", x_b + 0.4, 2.7, 100.0 * r.U_Stiel_rechts);
  Write_Data(doc, "2 %f %f «%.0f%%»\n", x_a + 1.0, y_b - 1.0, 100.0 * r.U_Diagonale_1);
  Write_Data(doc, "2 %f %f «%.0f%%»\n", x_b - 1.5, y_b - 1.0, 100.0 * r.U_Diagonale_2);
  Titelmodus(doc);
  Write_Data(doc, "2 %f %f «Ausnutzung»\n", (x_a + x_b) / 2.0 - 0.8, y_b);
  const bool ec = Get_Design_Code() != 0;
  const double chi = Get_Stahl_Chi(*rec, ec ? 1 : 0);
  if (chi < 0.999) {
    // χ under the Eurocode, κ under DIN 18800-2.
    Write_Data(doc, ec ? "2 %f %f «Die Stiele werden mit ╝ = %.4f»\n" : "2 %f %f «Die Stiele werden mit ı = %.4f»\n",
               x_a, y_b + 1.5, chi);
    Write_Data(doc, "2 %f %f «gegen Biegeknicken nachgewiesen»\n", x_a, y_b + 1.9);
  }
  Write_Data(doc, "2 %f %f «maximale Ausnutzung:»\n", x_a, y_b + 3.0);
  Write_Raw(doc, " 21 1\n4 2\n");
  // The c/t result of the member with the greatest one beside the utilisation.
  const Stahl_ct_Stab ct = Get_Stahlverband_ct(r);
  if (ct.ct.U < 0.0)
    Write_Data(doc, "2 %f %f « max U = %.0f%% »\n", x_a, y_b + 3.6, 100.0 * r.U_max);
  else
    Write_Data(doc, "2 %f %f « max U = %.0f%%   %s = %s%% »\n", x_a, y_b + 3.6, 100.0 * r.U_max,
               ec ? Get_Stahl_ct_Name(ct.ct) : "b/t", Get_Stahl_ct_Zelle(ct.ct).c_str());

  // Moments, positive values downwards.
  const double d_M = 0.2 + kBand * M.anteil;
  Balken_Diagramm(doc, r.M_max, r.M_min, x_l, x_r, d_M, M.scale);
  Write_Data(doc, "2 %f %f «%.2f kNm»\n", (x_l + x_r) / 2.0 - 0.6, d_M + 1.0,
             *std::max_element(r.M_max, r.M_max + kStahl_Stationen));
  Titelmodus(doc);
  Write_Data(doc, "2 %f %f «extr. Momente»\n", (x_l + x_r) / 2.0 - 0.9, d_M + 2.0);

  // Shear forces.
  const double d_Q = d_M + 2.5 + kBand * Q.anteil;
  Balken_Diagramm(doc, r.Q_max, r.Q_min, x_l, x_r, d_Q, Q.scale);
  Write_Data(doc, "2 %f %f «%.2f kN»\n", x_l - 0.3, d_Q - 0.25,
             *std::max_element(r.Q_max, r.Q_max + kStahl_Stationen));
  Write_Data(doc, "2 %f %f «%.2f kN»\n", x_r - 0.9, d_Q + 0.4,
             *std::min_element(r.Q_min, r.Q_min + kStahl_Stationen));
  Titelmodus(doc);
  Write_Data(doc, "2 %f %f «extr. Querkräfte»\n", (x_l + x_r) / 2.0 - 1.1, d_Q + 1.5);

  // Extreme normal forces: the beam's compression above it, the posts'
  // outside them, the diagonals' beside them.
  const double d_N = d_Q + 2.5 + kBand * N_anteil;
  const double y_f = d_N + h;
  Write_Raw(doc, "4 1\n");
  if (N_scale > 0.0) {
    Band(doc, x_l, d_N, x_r, d_N, std::fabs(r.N_Riegel_min) * N_scale, 0.0, -1.0);
    Band(doc, x_l, d_N, x_l, y_f, std::fabs(r.N_Stiel_links_min) * N_scale, -1.0, 0.0);
    Band(doc, x_r, d_N, x_r, y_f, std::fabs(r.N_Stiel_rechts_min) * N_scale, 1.0, 0.0);
    double nx = 0, ny = 0;
    Diagonal_Normale(x_r, d_N, x_l, y_f, &nx, &ny);
    Band(doc, x_r, d_N, x_l, y_f, std::fabs(r.N_Diagonale_1_max) * N_scale, nx, ny);
    Diagonal_Normale(x_l, d_N, x_r, y_f, &nx, &ny);
    Band(doc, x_l, d_N, x_r, y_f, std::fabs(r.N_Diagonale_2_max) * N_scale, nx, ny);
  }
  Write_Raw(doc, "4 4\n");
  Rahmen(doc, x_l, d_N, x_r, y_f);
  Textmodus(doc);
  Write_Data(doc, "2 %f %f «%.2f kN»\n", (x_l + x_r) / 2.0 - 0.2, d_N - 0.4, r.N_Riegel_min);
  Write_Data(doc, "2 %f %f «%.2f kN»\n", x_l - 1.0, d_N + 1.0, r.N_Stiel_links_min);
  Write_Data(doc, "2 %f %f «%.2f kN»\n", x_r + 0.4, d_N + 1.0, r.N_Stiel_rechts_min);
  Write_Data(doc, "2 %f %f «%.2f kN»\n", x_l + 1.0, y_f - 0.85, r.N_Diagonale_1_max);
  Write_Data(doc, "2 %f %f «%.2f kN»\n", x_r - 1.5, y_f - 1.15, r.N_Diagonale_2_max);
  Titelmodus(doc);
  Write_Data(doc, "2 %f %f «extr. Normalkräfte»\n", (x_l + x_r) / 2.0 - 1.3, y_f);
  Write_Raw(doc, " -1\n\n");
}

}  // namespace kuvo
