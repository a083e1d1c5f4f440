// EC2 block: the nationally determined parameters of reinforced-concrete
// design (EN 1992-1-1, EN 1992-1-2, EN 1992-2 with the national annexes).
// Lengths in cm, all other values without unit.
#pragma once

#include <cstdio>
#include <string>

namespace kuvo {

constexpr int kNAD_EC2_Version = 20;  // section version written

// Form switches: the field is a plain value (1) or the coefficient of the
// formula of the code (2).
constexpr int kEC2_Wert = 1;
constexpr int kEC2_Formel = 2;

struct NAD_EC2_Params {
  int Variant = 0;  // 0 recommended values, else the German national rules
  int Format = kNAD_EC2_Version;
  std::string Expo_Name[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                               "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  std::string Fuge_Name[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
  std::string Situation_Name[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben",
                                   "außergewöhnlich"};
  // 4.4.1.2 Table 4.4N, per exposure class; Δc_dur,γ (4.4.1.2 (6)).
  double c_min_dur[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
  double dc_dur_gamma[12] = {};
  // 2.4.2.4 Table 2.1N per situation: persistent and transient, fatigue,
  // earthquake, accidental; buildings and bridges (EN 1992-2).
  double gamma_c[4] = {1.5, 1.5, 1.5, 1.2};
  double gamma_s[4] = {1.15, 1.15, 1.15, 1.0};
  double gamma_c_Bruecke[4] = {1.5, 1.5, 1.5, 1.2};
  double gamma_s_Bruecke[4] = {1.15, 1.15, 1.15, 1.0};
  double gamma_c_ser = 1.0;       // 2.4.2.4 (2)
  double gamma_s_ser = 1.0;
  double dc_dev = 1.0;            // 4.4.1.3 (1)
  double dc_dur_st = 0;           // 4.4.1.2 (7)
  double dc_dur_add = 0;          // 4.4.1.2 (8)
  double alpha_cc = 1.0;          // 3.1.6 (1)
  double alpha_ct = 1.0;          // 3.1.6 (2)
  double alpha_cc_pl = 0.8;       // 12.3.1 (1), plain concrete
  double alpha_ct_pl = 0.8;
  double alpha_lcc = 0.85;        // 11.3.5, lightweight concrete
  double alpha_lct = 0.85;
  double gamma_cE = 1.2;          // 3.1.5 (2) modulus
  double As_min_Balken = 0.26;    // 9.2.1.1 (1)
  double As_min_Stuetze = 0.1;    // 9.5.2 (2)
  double Asv_min_Wand = 0.002;    // 9.6.2 (1)
  double As_min_Balken_Grenze = 0.0013;
  double As_min_Stuetze_Grenze = 0.002;
  double k_Umlagerung[6] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8};  // 5.5 (4), k1 to k6
  double Koeff_V12 = 0.7;         // further coefficient (section version 12)
  double C_Rdc = 0.18;            // 6.2.2 (1): C_Rd,c = value / γc
  double v_min = 0.0525;          // 6.2.2 (1): v_min = value·k^1.5·fck^0.5
  double k1_V = 0.15;
  double nu_V = 0.6;              // 6.2.2 (6)
  double nu_T = 0.6;              // 6.3.2 (4)
  double C_lRdc = 0.15;           // 11.6.1 (1)
  double vl_min = 0.042;
  double kl1 = 0.15;
  double nul_V = 0.5;             // 11.6.2 (1)
  double nul_T = 0.5;
  double cot_min = 1.0;           // 6.2.3 (2)
  double cot_max = 2.5;
  double nu1 = 0.6;               // 6.2.3 (3)
  double nu1l = 0.5;
  double alpha_cw = 1.0;
  double k_624 = 0.4;             // 6.2.4 (6)
  double Fuge_c[4] = {0.5, 0.4, 0.2, 0.05};   // 6.2.5 (2)
  double Fuge_mu[4] = {0.9, 0.7, 0.6, 0.5};
  double Fuge_nu[4] = {0.6, 0.6, 0.6, 0.6};   // equal to ν_V
  double rho_w_min = 0.08;        // 9.2.2 (5)
  double cot_f_Zug = 1.0;         // 6.2.4 (4)
  double cot_f_Druck = 1.2;
  double k_p = 1.5;               // 12.6.3 (3)
  double Riss_k3 = 3.4;           // 7.3.4 (3)
  double Riss_k4 = 0.425;
  double Ermuedung_k1 = 0.85;     // 6.8.7 (1)
  double gamma_F_fat = 1.0;       // 6.8.4 (1)
  // 7.4.2 (2) Table 7.4N: K of the systems "Einfeld", "Endfeld",
  // "Mittelfeld", "Flachdecke", "Kragträger".
  double K_Wert[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
  double k1_Abstand = 1.0;        // 8.2 (2)
  double beta1 = 0.15;
  double beta2 = 0.25;
  double theta0_Nenner = 200;     // 5.2 (5): θ0 = 1 / value
  double gamma_M_fi = 1.0;        // EN 1992-1-2, 2.3
  double Brand_lambda_c_Faktor = 0.5;
  double Brand_k = 1.1;           // EN 1992-1-2, 6.4.2.1 (3)
  double Brand_k_m = 0.95;        // EN 1992-1-2, 6.1 (5)
  double lambda_lim = 10.78;      // EN 1992-1-2, 5.3.3
  // Bridges (EN 1992-2).
  double B_alpha_cc = 0.85;
  double B_alpha_ct = 1.0;
  double B_C_Rdc = 0.18;
  double B_v_min = 0.0525;
  double B_k1 = 0.15;
  double B_cot_min = 1.0;
  double B_cot_max = 2.5;
  double B_alpha_cw = 1.0;
  double B_nu1 = 0.6;
  double B_Ermuedung_k1 = 0.85;
  double B_Spannung_k[5] = {0.6, 0.45, 0.8, 1.0, 0.65};  // 7.2, k1 to k5
  double B_As_min_Stuetze = 0.1;
  double B_As_min_Grenze = 0.002;
  // Prestress (2.4.2.2): r_sup, r_inf, pre-tensioned or unbonded and
  // post-tensioned bonded.
  double r_sup_Vor = 1.05;
  double r_sup_Nach = 1.10;
  double r_inf_Vor = 0.95;
  double r_inf_Nach = 0.90;
  // Form switches.
  int F_As_Balken = kEC2_Formel;
  int F_As_Stuetze = kEC2_Formel;
  int F_Asv_Wand = kEC2_Formel;
  int F_k2 = kEC2_Formel;
  int F_k4 = kEC2_Formel;
  int F_v_min = kEC2_Formel;
  int F_nu = kEC2_Formel;
  int F_vl_min = kEC2_Formel;
  int F_nul = kEC2_Formel;
  int F_nu1 = kEC2_Formel;
  int F_nu1l = kEC2_Formel;
  int F_rho_w = kEC2_Formel;
  int Lambda_c_Schalter = 1;  // 1 λc from the design options, 0 interpolated
  int Stahlklasse_X = 0;      // 1 reinforcing steel class X for fire, 0 class N
  int Brand_Betonklasse = 1;  // class of high-strength concrete, 1 to 3
  int F_lambda_lim = kEC2_Formel;
  int F_B_As_Stuetze = kEC2_Formel;
  int F_B_v_min = kEC2_Formel;
  int F_B_nu1 = kEC2_Formel;
  // Reserve places, carried only.
  double Reserve1 = 0;
  double Reserve2 = 0;
  int Reserve_Int = 0;
};

// German annex to EN 1992-1-1, 6.2.2 (1): v_min = κ1/γc·k^1.5·fck^0.5 with
// κ1 = 0.0525 for d <= 600 mm and 0.0375 for d > 800 mm, linear between
// (d the effective depth). The German sets print and the shear design uses
// these, whatever coefficient the block holds.
constexpr double kEC2_DE_Kappa1_Bis600 = 0.0525;
constexpr double kEC2_DE_Kappa1_Ab800 = 0.0375;
double EC2_DE_Kappa1(double d_mm);

// The defaults of a design code: codes 4 and 21 the Eurocode values, every
// other code the German ones (DIN 1045-1; the joint values by the edition
// switch). The German defaults leave the bridge stress limits and the
// prestress factors as they are.
void Init_NAD_EC2_Params_Norm(int design_code, NAD_EC2_Params* block);
void Init_NAD_EC2_Params(NAD_EC2_Params* block);  // code 4
void Read_NAD_EC2_Params(FILE* file, NAD_EC2_Params* block);
// Answers 1, or 0 when a write failed (or file or block is missing).
int Write_NAD_EC2_Params(FILE* file, const NAD_EC2_Params* block);
// Every field but the format number and the two reserve doubles.
void Copy_NAD_EC2_Params(NAD_EC2_Params* target, const NAD_EC2_Params* source);
// 1 when the blocks differ (numbers by more than 0.0001), else 0.
int Compare_NAD_EC2_Params(const NAD_EC2_Params* a, const NAD_EC2_Params* b);
// The EC2 block of the delivered set "Deutschland" (read once).
// When that set cannot be read the engineer is told once, and the block
// gets the recommended values.
void Get_NAD_EC2_Deutschland(NAD_EC2_Params* block);
// Forgets the German set read (a change of the host folders; tests).
void Reset_NAD_EC2_Deutschland();

}  // namespace kuvo
