// Partial safety factors γ and combination coefficients ψ of the actions and
// their load-duration classes: after DIN 1055-100 (Tables A.2 and A.3) or
// from the EC0 block of the active national annex (EN 1990, Tables A1.1 and
// A1.2(B)).
#include <cstdlib>
#include <string>

#include "codes/nad.h"
#include "loads/actions.h"
#include "model/project.h"
#include "model/project_settings.h"

namespace kuvo {

namespace {

int Default_Design_Code() { return Get_Design_Code(); }
double Default_Geschossanzahl() { return Basics().Anzahl_Geschosse; }

// The design code and storey count the factors follow: the defaults here,
// replaced at start-up (process state).
Actions_Environment g_env{&Default_Design_Code, &Default_Geschossanzahl};

int Design_Code() { return g_env.design_code != nullptr ? g_env.design_code() : 0; }
double Geschossanzahl() { return g_env.geschossanzahl != nullptr ? g_env.geschossanzahl() : 0.0; }

// DIN 1055-100, Table A.3: (γsup, γinf) per action type 0 … 7.
constexpr double kDIN_Gamma[8][2] = {
    {1.35, 1.0},  // ständige Lasten
    {1.5, 0.0},   // veränderliche Lasten
    {1.35, 0.0},  // Flüssigkeitsdruck/Maschinenlasten
    {1.0, 0.0},   // Zwang
    {1.0, 1.0},   // Vorspannung
    {1.0, 1.0},   // Sonderlast
    {1.0, 1.0},   // Erdbeben
    {1.0, 0.0},   // Imperfektionen
};

// DIN 1055-100, Table A.2: (ψ0, ψ1, ψ2) per category 0 … 16.
constexpr double kDIN_Psi[kAnzahl_Kategorien][3] = {
    {0.7, 0.5, 0.3},  // 0 heading Nutzlasten
    {0.7, 0.5, 0.3},  // 1 A
    {0.7, 0.5, 0.3},  // 2 B
    {0.7, 0.7, 0.6},  // 3 C
    {0.7, 0.7, 0.6},  // 4 D
    {1.0, 0.9, 0.8},  // 5 E
    {0.7, 0.7, 0.6},  // 6 heading Verkehrslasten
    {0.7, 0.7, 0.6},  // 7 F
    {0.7, 0.5, 0.3},  // 8 G
    {0.0, 0.0, 0.0},  // 9 H
    {0.5, 0.2, 0.0},  // 10 heading snow
    {0.5, 0.2, 0.0},  // 11 snow up to NN + 1000 m
    {0.7, 0.5, 0.2},  // 12 snow above NN + 1000 m
    {0.6, 0.5, 0.0},  // 13 wind
    {0.6, 0.5, 0.0},  // 14 temperature
    {1.0, 1.0, 1.0},  // 15 settlements
    {0.8, 0.7, 0.5},  // 16 other actions
};

// EC0 block: pair index (γsup, γinf) per action type 0 … 6 (persistent and
// transient for 0 … 4, accidental for Sonderlast, earthquake for Erdbeben).
constexpr int kEC_Gamma_Pair[7] = {0, 1, 2, 3, 4, 12, 20};

// EC0 block: coefficient set per category 0 … 16.
constexpr int kEC_Psi_Set[kAnzahl_Kategorien] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11};

// Pair k of the 28 (γsup, γinf) pairs of the block: the four tables of seven
// action types one after the other.
void EC0_Gamma_Pair(const NAD_EC0_Params& p, int k, double* sup, double* inf) {
  const double(*table)[2] = nullptr;
  switch (k / 7) {
    case 0: table = p.Gamma_PT; break;
    case 1: table = p.Gamma_Acc; break;
    case 2: table = p.Gamma_EQ; break;
    default: table = p.Gamma_4; break;
  }
  *sup = table[k % 7][0];
  *inf = table[k % 7][1];
}

void Set_All_Psi(Einwirkung* e, double v) { e->psi0 = e->psi1 = e->psi2 = e->psiE = e->psi2E = v; }

void Set_Factors_DIN(Einwirkung* e) {
  if (e->type >= 0 && e->type <= 7) {
    e->gamma_sup = kDIN_Gamma[e->type][0];
    e->gamma_inf = kDIN_Gamma[e->type][1];
  }
  if (e->category >= 0 && e->category < kAnzahl_Kategorien) {
    e->psi0 = kDIN_Psi[e->category][0];
    e->psi1 = kDIN_Psi[e->category][1];
    e->psi2 = kDIN_Psi[e->category][2];
    // DIN 1055-100, earthquake combination: the variable actions with ψ2
    // of Table A.2; no storey factor.
    e->psi2E = kDIN_Psi[e->category][2];
    e->psiE = e->psi2E;
  }
  switch (e->type) {
    case EWT_VERAENDERLICH:
    case EWT_ZWANG:
      break;
    default:
      Set_All_Psi(e, 1.0);
      break;
  }
}

void Set_Factors_EC(Einwirkung* e, int design_code) {
  const NAD_EC0_Params* p = Get_NAD_EC0_Params();
  if (e->type >= 0 && e->type <= 6) {
    if (p != nullptr) EC0_Gamma_Pair(*p, kEC_Gamma_Pair[e->type], &e->gamma_sup, &e->gamma_inf);
  } else if (e->type == EWT_IMPERFEKTION) {
    e->gamma_sup = 1.0;
    e->gamma_inf = 0.0;
  }
  if (e->type != EWT_VERAENDERLICH && e->type != EWT_ZWANG) {
    Set_All_Psi(e, 1.0);
    return;
  }
  if (p != nullptr && e->category >= 0 && e->category < kAnzahl_Kategorien) {
    const double* s = p->Psi[kEC_Psi_Set[e->category]];
    e->psi0 = s[0];
    e->psi1 = s[1];
    e->psi2 = s[2];
    e->psi2E = s[3];  // ψ2 of the earthquake situation (snow 0.5, wind 0)
    e->psiE = s[3];
  }
  // The storey factor φ reduces only the masses of the imposed loads of
  // categories A to C (EN 1998-1, Table 4.2; DIN EN 1998-1/NA: 1.0 for the
  // top storey, 0.7 below); snow, wind and the other categories keep φ = 1.
  const double n = Geschossanzahl();
  if (design_code == 1 && (e->category == 1 || e->category == 2 || e->category == 3) && n > 0.0)
    e->psiE = e->psi2E * Calc_PsiE_Storey_Factor(n);
}

}  // namespace

Actions_Environment& Get_Actions_Environment() { return g_env; }

double Calc_PsiE_Storey_Factor(double n) {
  if (n <= 0.0) return 1.0;
  return ((n - 1.0) * 0.7 + 1.0) / n;
}

int Is_Wind_KLED_Kuerzer() {
  const NAD_EC5_Params* p = Get_NAD_EC5_Params();
  return p != nullptr && p->Wind_KLED_Kuerzer != 0 ? 1 : 0;
}

int Get_Default_KLED(int type, int category) {
  switch (type) {
    case EWT_STAENDIG:
    case EWT_FLUESSIGKEIT:
    case EWT_VORSPANNUNG:
      return 0;
    case EWT_SONDERLAST:
    case EWT_ERDBEBEN:
      return 5;
    default:
      break;
  }
  switch (category) {
    case 5: return 1;
    case 9:
    case 10:
    case 11: return 3;
    case kKategorie_Wind: return (Design_Code() != 0 && Is_Wind_KLED_Kuerzer() == 1) ? 4 : 3;
    case 15: return 0;
    default: return 2;
  }
}

void Set_Einwirkung_Factors(Einwirkung* e) {
  if (e == nullptr) return;
  const int code = Design_Code();
  if (code == 0)
    Set_Factors_DIN(e);
  else
    Set_Factors_EC(e, code);
}

double Get_Earthquake_Psi2(const Einwirkung& e) { return e.factors_auto != 0 ? e.psi2E : e.psiE; }

void Refresh_Einwirkung_Factors() {
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    if (e->factors_auto != 0) Set_Einwirkung_Factors(e);
}

}  // namespace kuvo
