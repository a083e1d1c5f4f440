// Stiffness, dead weight and plan width of steel bracings and columns, and
// the partial factors of structural steel.
#include <cmath>

#include "codes/nad.h"
#include "steel/profil.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

// Area of a list section in m²; 0 outside the list.
double QList_A_m2(int index) {
  double A = 0.0;
  Get_QList_Werte(index, &A, nullptr, nullptr);
  return A;
}

// Horizontal displacement under a unit force at the head (m/kN) of the
// truss members whose elasticity counts (principle of virtual work, N²L/EA).
// Active diagonal of length D: N = D/L, so N²·D/(E·A_d) = D·(1 + H²/L²)/(E·A_d).
double Verschiebung_Diagonale(double L, double H, double E, double A_d) {
  const double D = std::sqrt(L * L + H * H);
  return D * (1.0 + H * H / (L * L)) / (E * A_d);
}
// Two posts, N = ±H/L each: 2·(H/L)²·H/(E·A_p).
double Verschiebung_Stiele(double L, double H, double E, double A_p) {
  return 2.0 * H * H * H / (E * A_p * L * L);
}
// Beam between the post heads, taken with half its length.
double Verschiebung_Riegel(double L, double E, double A_b) { return 0.5 * L / (E * A_b); }

}  // namespace

double Get_Stahl_Diagonale_A(const Stahl_Daten& rec) {
  switch (rec.Diagonale_Art) {
    case 0: return rec.Rundstahl_d * rec.Rundstahl_d * 7.85398163397e-07;  // π/4·d², mm → m²
    case 1: return rec.Flachstahl_h * rec.Flachstahl_b * 1e-6;
    case 2: return QList_A_m2(rec.Diagonale_Profil);
    case 3: return rec.Diagonale_A * 1e-4;
    default: return 0.0;
  }
}

void Get_Stahl_Steifigkeit_Wand(const Stahl_Daten& rec, double L, double* k, double* E, double* A,
                                double* I, int beam_switch, int posts_switch, int diagonals_switch) {
  const double A_b = QList_A_m2(rec.Riegel_Profil);
  const double A_p = QList_A_m2(rec.Stiel_Profil);
  const double A_d = Get_Stahl_Diagonale_A(rec);
  const double H = rec.Hoehe;
  if (!(L > 0.0 && H > 0.0 && A_d > 0.0 && A_p > 0.0 && A_b > 0.0)) return;
  double delta = 0.0;
  if (diagonals_switch != 0) delta += Verschiebung_Diagonale(L, H, kStahl_E_kN_m2, A_d);
  if (posts_switch != 0) delta += Verschiebung_Stiele(L, H, kStahl_E_kN_m2, A_p);
  if (beam_switch != 0) delta += Verschiebung_Riegel(L, kStahl_E_kN_m2, A_b);
  if (!(delta > 0.0)) return;
  if (k != nullptr) *k = 1.0 / delta;
  if (E != nullptr) *E = kStahl_E_kN_m2;
  // The two post sections at L/2 from the middle.
  if (A != nullptr) *A = 2.0 * A_p;
  if (I != nullptr) *I = 0.5 * A_p * L * L;
}

double Get_Stahl_Torsion_Wand(const Stahl_Daten& rec) {
  const char* name = Get_QList_Name(rec.Stiel_Profil);
  if (Get_QList_Kind(rec.Stiel_Profil, nullptr) != 1 || name == nullptr) return 0.0;
  float v[kProfil_Werte] = {};
  char code[5] = "";
  if (Get_Profil_Werte(Get_Stahl_Profile(), name, v, code) <= 0) return 0.0;
  constexpr int kI_T = 23;  // value 23 of a profile: I_T in cm⁴
  const double I_T = v[kI_T];
  return I_T > 0.0 && std::isfinite(I_T) ? 2.0 * I_T * 1e-8 : 0.0;
}

void Get_Stahl_Steifigkeit_Stuetze(const Stahl_Daten& rec, double* E, double* A) {
  if (E != nullptr) *E = kStahl_E_kN_m2;
  if (A != nullptr) Get_QList_Werte(rec.Stiel_Profil, A, nullptr, nullptr);
}

double Get_Stahlverband_Eigengewicht(const Stahl_Daten* rec, double L, double) {
  if (rec == nullptr || !(L > 0.0)) return 0.0;
  const double H = rec->Hoehe;
  const double A_p = QList_A_m2(rec->Stiel_Profil);
  const double A_b = QList_A_m2(rec->Riegel_Profil);
  const double A_d = Get_Stahl_Diagonale_A(*rec);
  // Both diagonals weigh.
  const double volume = 2.0 * A_p * H + A_b * L + 2.0 * A_d * std::sqrt(H * H + L * L);
  return volume * kStahl_Wichte_kN_m3 / L;
}

double Get_Stahlstuetze_Eigengewicht(const Stahl_Daten* rec, double storey_height) {
  if (rec == nullptr) return 0.0;
  return QList_A_m2(rec->Stiel_Profil) * storey_height * kStahl_Wichte_kN_m3;
}

double Get_Stahl_Wanddicke(const Stahl_Daten* rec) {
  if (rec == nullptr) return 0.0;
  double b_cm = 0.0;
  Get_QList_Abmessungen(rec->Riegel_Profil, nullptr, nullptr, &b_cm, nullptr, nullptr);
  return b_cm * 0.01;
}

int Get_Stahl_GammaM_aus(const NAD_EC3_Params* block, double* g0_suv, double* g0_ag, double* g1_suv,
                         double* g1_ag) {
  if (block == nullptr) return 0;
  // EN 1993-1-1 6.1 (1): GammaM[0] γM0, GammaM[1] γM1.
  if (g0_suv != nullptr) *g0_suv = block->Teil1.GammaM[0];
  if (g0_ag != nullptr) *g0_ag = block->Teil1.GammaM_Acc[0];
  if (g1_suv != nullptr) *g1_suv = block->Teil1.GammaM[1];
  if (g1_ag != nullptr) *g1_ag = block->Teil1.GammaM_Acc[1];
  return 1;
}

int Get_Stahl_GammaM(double* g0_suv, double* g0_ag, double* g1_suv, double* g1_ag) {
  return Get_Stahl_GammaM_aus(Get_NAD_EC3_Params(), g0_suv, g0_ag, g1_suv, g1_ag);
}

}  // namespace kuvo
