// Partial safety factors of reinforced and plain concrete, the strength of a
// grade, the basic shear value and the limit of x/d.
#include <algorithm>
#include <cmath>

#include "concrete/materials/stbmat.h"
#include "concrete/materials/stbmat_tables.h"

namespace kuvo {

using namespace stbmat;

namespace {

// Basic shear values τ of ÖNORM B 4700 for Ö-B15 to Ö-B60 (N/mm²).
const double kTau_Basis_Oe[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

// Limits of x/d, index 0 high-strength or lightweight concrete, 1 otherwise:
// DIN 1045-1 8.2 (3) (0.35 / 0.45) and the second EN 1992 variant, EN 1992-2
// 5.6.3 (0.23 / 0.30, from δ ≥ k1 + k2·xu/d with the recommended values).
const double kXd_Grenze[2][2] = {{0.35, 0.45}, {0.23, 0.30}};

// Reduction of γc for high-strength concrete, DIN 1045-1 5.3.3 (9):
// γc' = γc/(1.1 - fck/500) ≥ γc. Answers f = 1.1 - 0.002·fck, at most 1.0.
double Faktor_Hochfest(double fck) { return std::min(1.1 - 0.002 * fck, 1.0); }

}  // namespace

double Get_Beton_Festigkeit(int kind, int index) {
  if (index < 0) return 0.0;
  if (kind == 0) return index < 5 ? kAlt_Nennfestigkeit[index] : 0.0;
  if (index < 5) return kAlt_Festigkeit[index];
  if (index < kBeton_Frei) return kFck[index - 5];
  return 0.0;
}

double Get_Beton_Tau_Basis(int index, double fck) {
  if (index >= 20 && index < kBeton_Frei) return kTau_Basis_Oe[index - 20];
  return fck > 0.0 ? 0.09 * std::cbrt(fck) : 0.0;
}

double Get_xd_Grenzwert(const StahlBeton_Struct* s, double preset) {
  if (s == nullptr || s->Norm_Neu == 0 || s->Beton == nullptr || s->Anzahl_Beton < 1) return preset;
  const StahlBeton_Beton& b = s->Beton[0];
  const int row = (b.fck < 54.9 && b.Leichtbeton == 0) ? 1 : 0;
  const double grenze = kXd_Grenze[s->EC2_NA_2 ? 1 : 0][row];
  return (preset < 0.001 || preset > grenze) ? grenze : preset;
}

double Get_GammaC_Unbewehrt(int situation, double fck, double preset) {
  const double f_roh = 1.1 - 0.002 * fck;
  if (f_roh < 0.001) return preset;
  const double f = std::min(f_roh, 1.0);
  switch (situation) {
    case 0: return 1.8 / f;   // DIN 1045-1 Table 2: plain concrete 1.8
    case 1: return 1.55 / f;  // accidental
    case 2: return 1.2 * preset;
    default: return 1.0;
  }
}

int Get_NAD_EC2_Situationsfaktoren(const NAD_EC2_Params* nad, int bridge, int situation,
                                   double* gamma_c, double* gamma_s) {
  if (nad == nullptr || situation == 2) return 0;
  const double* gc = bridge ? nad->gamma_c_Bruecke : nad->gamma_c;
  const double* gs = bridge ? nad->gamma_s_Bruecke : nad->gamma_s;
  // The annex tables hold the situations persistent and transient, fatigue,
  // earthquake, accidental (EN 1992-1-1 Table 2.1N); the further situation
  // of this library takes the serviceability pair (2.4.2.4 (2)).
  double c, st;
  if (situation <= 0) {
    c = gc[0];
    st = gs[0];
  } else if (situation == 1) {
    c = gc[3];
    st = gs[3];
  } else {
    c = nad->gamma_c_ser;
    st = nad->gamma_s_ser;
  }
  if (gamma_c != nullptr) *gamma_c = c;
  if (gamma_s != nullptr) *gamma_s = st;
  return 1;
}

void Get_GammaC_GammaS(int code, double fck, int situation, double* gamma_c, double* gamma_s,
                       const NAD_EC2_Params* nad) {
  double dummy_c = 0.0, dummy_s = 0.0;
  double& gc = gamma_c != nullptr ? *gamma_c : dummy_c;
  double& gs = gamma_s != nullptr ? *gamma_s : dummy_s;
  if (code == 0) {  // DIN 1045 (7.88): the safety lies in the global factor
    gc = gs = 1.0;
    return;
  }
  if (code == 4 || code == 21) {
    if (situation == 2) return;
    if (Get_NAD_EC2_Situationsfaktoren(nad, code == 21, situation, &gc, &gs)) return;
    // EN 1992-1-1 Table 2.1N
    if (situation <= 0) {
      gc = 1.5;
      gs = 1.15;
    } else if (situation == 1) {
      gc = 1.2;
      gs = 1.0;
    } else {
      gc = gs = 1.0;
    }
    return;
  }
  // DIN 1045-1 5.3.3 Table 2 with the increase for high-strength concrete.
  const double f_roh = 1.1 - 0.002 * fck;
  if (f_roh < 0.001) {
    gc = gs = 1.0;
    return;
  }
  const double f = Faktor_Hochfest(fck);
  switch (situation) {
    case 0:
      gc = 1.5 / f;
      gs = 1.15;
      break;
    case 1:
      gc = 1.3 / f;
      gs = 1.0;
      break;
    case 2:
      gc = gc / f;
      break;
    default:
      gc = gs = 1.0;
      break;
  }
}

}  // namespace kuvo
