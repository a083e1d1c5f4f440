// Section values, spring stiffness, dead weight, thickness and scene bodies of
// reinforced-concrete walls and columns.
#include <cmath>

#include "common/qdl/qdl_scene.h"
#include "walltypes/concrete/stahlbeton.h"

namespace kuvo {

namespace {

constexpr int kStahlbeton_Farbe = 2;

// π as 4·atan 1.
const double kPi = 4.0 * std::atan(1.0);

// Rectangle b × d (cm) → m².
double Rechteck_Flaeche_m2(double b_cm, double d_cm) { return b_cm * d_cm * 0.0001; }
// Circle of diameter d (cm) → m²: π d² / 4.
double Kreis_Flaeche_m2(double d_cm) { return kPi * d_cm * d_cm / 4.0 * 0.0001; }

// Flexibility of a cantilever of height h fixed at the foot, loaded at the
// top: bending h³ / (3 E I), shear h / (G A) (kN, m).
double Nachgiebigkeit_Biegung(double h_m, double E_kN_m2, double I_m4) {
  return h_m * h_m * h_m / (3.0 * E_kN_m2 * I_m4);
}
double Nachgiebigkeit_Schub(double h_m, double G_kN_m2, double A_m2) { return h_m / (G_kN_m2 * A_m2); }

}  // namespace

double Get_Stahlbeton_Stuetze_Flaeche(const Stahlbeton_Daten& rec) {
  switch (rec.Stuetze_Form) {
    case 0: return Rechteck_Flaeche_m2(rec.Stuetze_b, rec.Stuetze_d);
    case 1: return Kreis_Flaeche_m2(rec.Stuetze_d);
    default: return 0.0;
  }
}

void Get_Stahlbeton_Steifigkeit_Stuetze(const Stahlbeton_Daten& rec, double* E, double* A) {
  double e = 0.0;
  Get_Stahlbeton_Moduln(Get_Stahlbeton_Beton(rec, 1), Get_Stahlbeton_Rohdichte(rec, 1), &e, nullptr);
  if (E != nullptr) *E = e;
  if (A != nullptr) *A = Get_Stahlbeton_Stuetze_Flaeche(rec);
}

void Get_Stahlbeton_Steifigkeit_Wand(const Stahlbeton_Daten& rec, double L, double h, double* K,
                                     double* E, double* A, double* I, int biegung, int schub) {
  double k = 0.0, a = 0.0, i = 0.0;
  if (rec.Dicke > 0.0) {
    double e = 0.0, g = 0.0;
    Get_Stahlbeton_Moduln(Get_Stahlbeton_Beton(rec, 0), Get_Stahlbeton_Rohdichte(rec, 0), &e, &g);
    if (E != nullptr) *E = e;
    a = L * rec.Dicke * 0.01;  // m²
    i = a * L * L / 12.0;      // m⁴, the wall as a rectangle of length L in its plane
    if (a > 0.0 && i > 0.0 && e > 0.0 && g > 0.0) {
      double f = 0.0;
      if (biegung != 0) f += Nachgiebigkeit_Biegung(h, e, i);
      if (schub != 0) f += Nachgiebigkeit_Schub(h, g, a);
      if (f > 0.0) k = 1.0 / f;
    }
  }
  if (K != nullptr) *K = k;
  if (A != nullptr) *A = a;
  if (I != nullptr) *I = i;
}

double Get_Stahlbetonwand_Eigengewicht(const Stahlbeton_Daten* rec, double /*L*/, double h) {
  if (rec == nullptr || h <= 0.001) return 0.0;
  const double gamma = Get_Stahlbeton_Wichte(Get_Stahlbeton_Beton(*rec, 0), Get_Stahlbeton_Rohdichte(*rec, 0));
  return gamma * (rec->Dicke * 0.01) * h;  // kN per metre of wall
}

double Get_Stahlbetonstuetze_Eigengewicht(const Stahlbeton_Daten* rec, double h) {
  if (rec == nullptr || h <= 0.001) return 0.0;
  const double gamma = Get_Stahlbeton_Wichte(Get_Stahlbeton_Beton(*rec, 1), Get_Stahlbeton_Rohdichte(*rec, 1));
  return gamma * Get_Stahlbeton_Stuetze_Flaeche(*rec) * h;
}

double Get_Stahlbeton_Wanddicke(const Stahlbeton_Daten* rec) { return rec != nullptr ? rec->Dicke * 0.01 : 0.0; }

void Write_Stahlbetonwand_Foto(FILE* file, const Stahlbeton_Daten& rec, double x1, double y1,
                               double x2, double y2, double h) {
  Write_Foto_Prism(file, x1, y1, h * 0.5, x2, y2, h, rec.Dicke * 0.01, kStahlbeton_Farbe);
}

void Write_Stahlbetonstuetze_Foto(FILE* file, const Stahlbeton_Daten& rec, double x, double y,
                                  double h) {
  if (rec.Stuetze_Form == 0)
    Write_Foto_Box(file, x, y, h, 0.0, rec.Stuetze_b * 0.01, rec.Stuetze_d * 0.01, 1.0, 0.0, 1,
                   kStahlbeton_Farbe);
  else if (rec.Stuetze_Form == 1)
    Write_Foto_Cylinder(file, x, y, h, 0.0, rec.Stuetze_d * 0.005, kStahlbeton_Farbe);
}

}  // namespace kuvo
