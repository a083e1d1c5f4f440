// Masonry material library: the getters of DIN 1053-100 and of EN 1996-1-1
// with its national annex, and the material record of the check.
#include "masonry/mwkmat.h"

#include <cmath>
#include <cstring>

#include "codes/nad.h"
#include "common/ttool.h"

namespace kuvo {

namespace {

template <int N>
double Lookup(const double (&table)[N], int index) {
  return index >= 0 && index < N ? table[index] : 0.0;
}

const char* const kKlassen[kMwk_Klassen] = {"2", "4", "6", "8", "10", "12", "16", "20", "28", "36", "48", "60"};
const char* const kMoertel[kMwk_Moertel] = {"I", "II", "IIa", "III", "IIIa", "DM", "LM21", "LM36"};
const char* const kSorten[kMwk_Steinsorten] = {"Mauerziegel", "Kalksandstein", "Leichtbetonstein",
                                               "Betonstein", "Porenbetonstein"};
const char* const kLochbilder[kMwk_Lochbilder] = {"Hohlblockstein", "Hochlochstein", "Vollstein"};
const char* const kRohdichten[kMwk_Rohdichten] = {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0",
                                                  "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4"};

template <int N>
const char* Name_of(const char* const (&names)[N], int index) {
  return index >= 0 && index < N ? names[index] : "";
}

void Copy_Name(char (&target)[20], const char* name) {
  std::strncpy(target, name, sizeof target - 1);
  target[sizeof target - 1] = '\0';
}

}  // namespace

const char* Mwk_Klassen_Name(int klasse) { return Name_of(kKlassen, klasse); }
const char* Mwk_Moertel_Name(int moertel) { return Name_of(kMoertel, moertel); }
const char* Mwk_Steinsorte_Name(int sorte) { return Name_of(kSorten, sorte); }
const char* Mwk_Lochbild_Name(int lochbild) { return Name_of(kLochbilder, lochbild); }
const char* Mwk_Rohdichte_Name(int rohdichte) { return Name_of(kRohdichten, rohdichte); }

// ---- Rules ----------------------------------------------------------------

Mwk_Regeln Mwk_Regeln_fuer(const NAD_EC6_Params* annex, int ec6_tabellen) {
  return Mwk_Regeln{annex, (annex == nullptr || annex->Variant != 0) ? 1 : ec6_tabellen};
}

Mwk_Regeln Mwk_Regeln_des_Codes(int design_code, const NAD_EC6_Params* annex) {
  return Mwk_Regeln_fuer(design_code == kNorm_EC6 ? annex : nullptr, 1);
}

// ---- Getters ---------------------------------------------------------------

// Unit weight of masonry [kN/m³] by density class (DIN 1053-100 Tab. A.1,
// EN 1991-1-1 with DIN EN 1991-1-1/NA Tab. A.13); thin-bed and lightweight
// mortar make masonry of density class 1.4 or less 1 kN/m³ lighter.
double Get_Mwk_Wichte(int rohdichte, int moertel) {
  static const double kWichte[kMwk_Rohdichten] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 16, 18, 20, 22, 24};
  double gamma = Lookup(kWichte, rohdichte);
  if (moertel > Mwk_MG_IIIa && rohdichte >= 0 && rohdichte < 9) gamma -= 1.0;
  return gamma;
}

// γ_M of the design situation (EN 1996-1-1, 2.4.3; DIN 1053-100, 8.4.1):
// 0..2 from the annex block (DIN 1.5, 1.3, 1.2), below 0 the serviceability
// value (DIN 1.0); 3 and above keep the current value.
double Get_Mwk_GammaM(const Mwk_Regeln& g, int situation, double current) {
  static const double kDIN[3] = {1.5, 1.3, 1.2};
  if (situation >= 3) return current;
  if (situation < 0) return g.Annex != nullptr ? g.Annex->GammaM_Ser : 1.0;
  if (g.Annex == nullptr) return kDIN[situation];
  const double annex[3] = {g.Annex->GammaM_PT, g.Annex->GammaM_Acc, g.Annex->GammaM_EQ};
  return annex[situation];
}

// Long-term factor ζ of the compressive strength: 0.85 in the persistent
// situation under DIN 1053-100 and the German annex (NDP to 6.1.2.1), 1.0
// otherwise.
double Get_Mwk_Zeta(const Mwk_Regeln& g, int situation, double current) {
  if (situation < 0 || situation > 2) return current;
  if (g.Allgemein()) return 1.0;
  static const double kZeta[3] = {0.85, 1.0, 1.0};
  return kZeta[situation];
}

double Get_Mwk_Querdehnzahl(int sorte) {
  static const double kNu[kMwk_Steinsorten] = {0.1, 0.1, 0.2, 0.2, 0.25};
  return Lookup(kNu, sorte);
}

// k_A on γ_M for small cross sections: DIN 1053-100, 8.4.1: 1.25; EN 1996-1-1
// with the German annex: 1/(3·A + 0.7) ≥ 1.0 with A in m².
double Get_Mwk_kA(const Mwk_Regeln& g, double area_m2) {
  if (g.Annex == nullptr) return 1.25;
  const double k = area_m2 > 0.001 ? 1.0 / (3.0 * area_m2 + 0.7) : 0.0;
  return k < 1.0 ? 1.0 : k;
}

// Calculated unit tensile strength f_bt,cal (DIN 1053-100, 9.9.5; German
// annex NCI to 3.6.2): a share of f_b by hole pattern; aerated concrete after
// the annex's own formula.
double Get_Mwk_Steinzugfestigkeit(const Mwk_Regeln& g, int lochbild, double fb, int sorte) {
  static const double kDIN[kMwk_Lochbilder] = {0.025, 0.033, 0.04};
  static const double kNA[kMwk_Lochbilder] = {0.02, 0.026, 0.032};
  if (g.Annex == nullptr) return fb * Lookup(kDIN, lochbild);
  if (!g.Tabellen_erlaubt()) return 0.0;
  if (sorte == Mwk_Porenbetonstein) return fb > 0.0 ? 0.0656 * fb / (0.7 + std::sqrt(0.04 * fb)) : 0.0;
  return fb * Lookup(kNA, lochbild);
}

// Flexural strengths f_xk1 and f_xk2 of EN 1996-1-1, 3.6.3 (recommended
// values, Tables 3.6 and 3.7): answered only under the general rules.
namespace {
const double kFxk1[kMwk_Steinsorten][kMwk_Moertel] = {
    {0.1, 0.1, 0.1, 0.1, 0.1, 0.15, 0.1, 0.1},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.15, 0.1, 0.1},
};
const double kFxk2[kMwk_Steinsorten][kMwk_Moertel] = {
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.15, 0.1, 0.1},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0.15},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.1, 0.15},
};
double Flexural(const Mwk_Regeln& g, const double (&table)[kMwk_Steinsorten][kMwk_Moertel], int sorte,
                int moertel) {
  if (!g.Allgemein()) return 0.0;
  if (sorte < 0 || sorte >= kMwk_Steinsorten || moertel < 0 || moertel >= kMwk_Moertel) return 0.0;
  return table[sorte][moertel];
}
}  // namespace

double Get_Mwk_fxk1(const Mwk_Regeln& g, int sorte, int moertel) { return Flexural(g, kFxk1, sorte, moertel); }
double Get_Mwk_fxk2(const Mwk_Regeln& g, int sorte, int moertel) { return Flexural(g, kFxk2, sorte, moertel); }

// Initial shear strength f_vk0 by mortar (DIN 1053-100 Tab. 5; German annex
// Tab. NA.11, no value for mortar I).
double Get_Mwk_fvk0(const Mwk_Regeln& g, int moertel) {
  static const double kDIN[kMwk_Moertel] = {0.02, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};
  static const double kNA[kMwk_Moertel] = {0.0, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};
  if (g.Annex == nullptr) return Lookup(kDIN, moertel);
  return g.Tabellen_erlaubt() ? Lookup(kNA, moertel) : 0.0;
}

namespace {
const double kFb_DIN[kMwk_Klassen] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};
const double kFb_NA[kMwk_Klassen] = {2.5, 5, 7.5, 10, 12.5, 15, 20, 25, 35, 45, 60, 75};
}  // namespace

// Unit compressive strength f_b of a strength class: DIN the class value;
// German annex the normalised strength of the class (Tab. NA.9).
double Get_Mwk_Steinfestigkeit(const Mwk_Regeln& g, int klasse) {
  if (g.Annex == nullptr) return Lookup(kFb_DIN, klasse);
  return g.Tabellen_erlaubt() ? Lookup(kFb_NA, klasse) : 0.0;
}

int Find_Mwk_Festigkeitsklasse(const Mwk_Regeln& g, double fb) {
  const double* table = nullptr;
  if (g.Annex == nullptr) table = kFb_DIN;
  else if (g.Tabellen_erlaubt()) table = kFb_NA;
  if (table == nullptr) return -1;
  for (int i = 0; i < kMwk_Klassen; ++i)
    if (std::fabs(table[i] - fb) < 0.001) return i;
  return -1;
}

// K_E of E = K_E·f_k (DIN 1053-100 Tab. 2; German annex NDP to 3.7.2).
double Get_Mwk_KE(const Mwk_Regeln& g, int sorte) {
  static const double kDIN[kMwk_Steinsorten] = {1100, 950, 1600, 2400, 800};
  static const double kNA[kMwk_Steinsorten] = {1100, 950, 950, 2400, 550};
  if (g.Annex == nullptr) return Lookup(kDIN, sorte);
  return g.Tabellen_erlaubt() ? Lookup(kNA, sorte) : 0.0;
}

double Calc_Mwk_E_Modul(const Mwk_Regeln& g, double fk, int sorte) { return fk * Get_Mwk_KE(g, sorte); }

// Final creep coefficient φ∞ and the limit slenderness λ_c up to which the
// creep eccentricity is neglected (DIN 1053-100 Tab. 2 and 9.9.2; EN 1996-1-1
// 3.7.4 and 5.5.1.4 with the annex).
double Get_Mwk_Endkriechzahl(const Mwk_Regeln& g, int sorte, int moertel, double* lambda_c) {
  static const double kPhiDIN[kMwk_Steinsorten] = {1.0, 1.5, 2.0, 1.0, 1.5};
  static const double kPhiEC[kMwk_Steinsorten] = {1.0, 1.5, 2.0, 1.0, 0.5};
  static const double kLambdaNA[kMwk_Steinsorten] = {15, 12, 10, 15, 20};
  double phi = 0.0, lambda = 0.0;
  if (sorte >= 0 && sorte < kMwk_Steinsorten) {
    if (g.Annex == nullptr) {
      phi = kPhiDIN[sorte];
      lambda = 10.0;
    } else if (g.Annex->Variant == 0) {
      phi = kPhiEC[sorte];
      lambda = 15.0;
    } else {
      phi = kPhiEC[sorte];
      lambda = kLambdaNA[sorte];
      if (sorte == Mwk_Mauerziegel && (moertel == Mwk_MG_LM21 || moertel == Mwk_MG_LM36)) {
        phi = 2.0;
        lambda = 10.0;
      }
    }
  }
  if (lambda_c != nullptr) *lambda_c = lambda;
  return phi;
}

// Minimum normal force of basement walls [kN/m] (DIN 1053-100 Tab. 8, German
// annex to EN 1996-3 Tab. NA.1): bilinear in the wall thickness and the height
// of the earth fill, the values outside the table taken from its edges.
double Get_Mwk_Mindestauflast_Kellerwand(double dicke_mm, double hoehe_m) {
  static const double kHe[4] = {1.0, 1.5, 2.0, 2.5};
  static const double kD[4] = {240, 300, 365, 490};
  static const double kN[4][4] = {{6, 20, 45, 75}, {3, 15, 30, 50}, {0, 10, 25, 40}, {0, 5, 15, 30}};
  // The interval [lo, lo + 1] of a sorted row of four values that holds x,
  // with x moved onto the table's edges.
  auto interval = [](const double (&row)[4], double& x) {
    if (x < row[0] + 0.001) { x = row[0]; return 0; }
    if (x >= row[3] + 0.001) { x = row[3]; return 2; }
    int i = 1;
    while (i < 3 && !(row[i] + 0.001 > x)) ++i;
    return i - 1;
  };
  double he = hoehe_m, d = dicke_mm;
  const int c = interval(kHe, he);
  const int r = interval(kD, d);
  double lower = 0.0, upper = 0.0, n = 0.0;
  Calc_Linear_Interpolation(kHe[c], kN[r][c], kHe[c + 1], kN[r][c + 1], he, &lower);
  Calc_Linear_Interpolation(kHe[c], kN[r + 1][c], kHe[c + 1], kN[r + 1][c + 1], he, &upper);
  Calc_Linear_Interpolation(kD[r], lower, kD[r + 1], upper, d, &n);
  return n;
}

// ---- Material record -------------------------------------------------------

void Init_Mwk_Materialbeschreibung(Mwk_Materialbeschreibung* m) {
  if (m == nullptr) return;
  std::memset(m, 0, sizeof *m);
  m->Katalogstein = -1;
}

int Check_Mwk_Materialbeschreibung(const Mwk_Materialbeschreibung* m) {
  if (m == nullptr) return 1;
  if (m->Freie_Parameter != 0) return m->fk < 0.001 || m->E < 0.001 || m->fb < 0.001 ? 1 : 0;
  auto outside = [](int i, int n) { return i < 0 || i >= n; };
  if (outside(m->Festigkeitsklasse, kMwk_Klassen) || outside(m->Moertelgruppe, kMwk_Moertel) ||
      outside(m->Steinsorte, kMwk_Steinsorten) || outside(m->Lochbild, kMwk_Lochbilder) ||
      outside(m->Rohdichteklasse, kMwk_Rohdichten))
    return 1;
  return 0;
}

int Fill_Mwk_Materialbeschreibung(const Mwk_Regeln& g, Mwk_Materialbeschreibung* m) {
  if (Check_Mwk_Materialbeschreibung(m) != 0) return 1;
  if (m->Freie_Parameter == 0) {
    Copy_Name(m->Name_Klasse, Mwk_Klassen_Name(m->Festigkeitsklasse));
    Copy_Name(m->Name_Moertel, Mwk_Moertel_Name(m->Moertelgruppe));
    Copy_Name(m->Name_Steinsorte, Mwk_Steinsorte_Name(m->Steinsorte));
    Copy_Name(m->Name_Lochbild, Mwk_Lochbild_Name(m->Lochbild));
    m->fk = Calc_Mwk_fk_Stein(g, m->Festigkeitsklasse, m->Moertelgruppe, m->Steinsorte, m->Lochbild,
                              m->Katalogstein, m->fk_Abminderung, nullptr);
    m->E = Calc_Mwk_E_Modul(g, m->fk, m->Steinsorte);
    m->fb = Get_Mwk_Steinfestigkeit(g, m->Festigkeitsklasse);
    m->fbt = Get_Mwk_Steinzugfestigkeit(g, m->Lochbild, m->fb, m->Steinsorte);
    m->fvk0 = Get_Mwk_fvk0(g, m->Moertelgruppe);
    m->fxk1 = Get_Mwk_fxk1(g, m->Steinsorte, m->Moertelgruppe);
    m->fxk2 = Get_Mwk_fxk2(g, m->Steinsorte, m->Moertelgruppe);
    if (m->phi_Ende < -0.001)
      m->phi_Ende = Get_Mwk_Endkriechzahl(g, m->Steinsorte, m->Moertelgruppe, &m->Grenzschlankheit);
  } else {
    for (char* name : {m->Name_Klasse, m->Name_Moertel, m->Name_Steinsorte, m->Name_Lochbild})
      std::strcpy(name, "---");
    // A free material keeps a typed creep coefficient (0: no creep) and a
    // typed limit slenderness; only a request for the table value (φ∞ below
    // -0.001) or a missing λ_c takes the general values.
    const double lambda_default = g.Annex != nullptr ? 15.0 : 10.0;
    if (m->phi_Ende < -0.001) {
      m->phi_Ende = 1.5;
      m->Grenzschlankheit = lambda_default;
    } else if (m->Grenzschlankheit < 0.001) {
      m->Grenzschlankheit = lambda_default;
    }
  }
  if (m->k_A < 0.001) m->k_A = Get_Mwk_kA(g, 0.0);
  if (m->gamma_M < 0.001) m->gamma_M = Get_Mwk_GammaM(g, 0, 0.0);
  if (m->zeta < 0.001) m->zeta = Get_Mwk_Zeta(g, 0, 0.0);
  m->gamma_M_eff = m->k_A * m->gamma_M;
  m->fd = m->gamma_M_eff > 0.0 ? m->zeta * m->fk / m->gamma_M_eff : 0.0;
  return m->fk == 0.0 ? 1 : 0;
}

}  // namespace kuvo
