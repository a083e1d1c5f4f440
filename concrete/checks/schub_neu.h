// Working state of one design after the partial-safety codes (internal to
// concrete/checks). Forces in N, lengths in mm, stresses in N/mm² unless a
// name says cm.
#pragma once

#include "codes/ec2.h"
#include "concrete/checks/schub.h"
#include "concrete/checks/schub_intern.h"

namespace kuvo::schub {

enum class Neu_Variante { DIN, Fachbericht, Oenorm, EN1, EN2 };

struct Neu_Lauf {
  Schub_Torsion_Daten* r = nullptr;
  const StahlBeton_Struct* m = nullptr;
  const NAD_EC2_Params* nad = nullptr;
  Neu_Variante variante = Neu_Variante::DIN;
  bool din = false, oe = false, en = false, deutsch = false, ausgabe_2008 = false;
  int code = 1;
  int F = 0;

  // Material
  double fck = 0, fctm = 0, fcd = 0, eta1 = 1, gc = 1, gs = 1;
  bool leicht = false, glasfaser = false, gitter = false;
  double fyk = 0, fyd = 0;

  // Parameter set and variant constants
  double C_Rdc = 0, C_Rdc_gc = 0, v_min = 0, k1 = 0, nu_V = 0, nu_T = 0, nu1 = 0, alpha_cw = 1;
  int F_v_min = 0, F_nu = 0, F_nu1 = 0;
  double cot_min = 1, cot_max = 2.5;
  double b1 = 1, b2 = 1, kappe = 10000.0, tau_Rd = 0, nu2 = 1.0;
  double f_ctd = 0, f_ctd_grenze = 1.0e30, schwelle = 0;

  // Inputs in working form
  double cot_in = 0;
  Neigung n;
  double kappa = 1.0;
  int teile = 1;
  double h = 0, r_a = 0, r_i = 0, bw_ein = 0, A_c = 0;  // cm, cm²
  bool kasten = false;
  double V = 0, V_s = 0, V_max = 0, bw_mm = 0, f_max = 1.0, f_sw = 1.0;
  double d_mm = 0, T = 0, A_sl = 0, sigma_cd = 0;
  double x = 0, grenze_h = 0;  // cm
  bool ungerissen = false, zug = false, druck = false, z_gekappt = false;
  double z = 0;

  // Torsion section
  bool torsion = false;
  double t = 0, A_k = 0, u_k = 0, V_T = 0, V_w = 0, V_TV = 0;

  // Web design
  double cot_t = 0, nu = 0, f_theta = 0, V_0 = 0, V_Rd_max = 0, V_Rd_c = 0;
  bool erster_lauf = true;
  bool v_lim = false;  // EN: V_Ed above 0.5·b·d·ν·fcd
  bool nur_torsion = false;
};

enum class Ablauf { Weiter, Zur_Torsion, Ende };

Neu_Variante Get_Neu_Variante(const StahlBeton_Struct* m);
int Norm_Nummer(Neu_Variante v);

double Strebenfaktor(double cot_t, double cot_a, double kappe);
double Massstab_k(double d_mm);
double v_Rdc(double C_Rdc, double k, double rho_l, double fck);
double v_min_Wert(const Neu_Lauf& L, double k);

// Strut angle, strut efficiency ν and strut factor (first pass); sets
// nur_torsion. May end the web design early (EN limit V_lim) through F.
void Strebenwinkel(Neu_Lauf& L);
// Member shear design from the strut capacity on.
Ablauf Steg_Bemessung(Neu_Lauf& L);
void Fuge(Neu_Lauf& L);
void Gurte(Neu_Lauf& L);
// Torsion, interaction and the one repetition with a steeper strut.
void Torsion_Neu(Neu_Lauf& L);

}  // namespace kuvo::schub
