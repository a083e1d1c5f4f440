// Shear and torsion design of one reinforced-concrete cross-section.
//
// One record, Schub_Torsion_Daten, carries the section, the forces, the
// design switches and every result; Calc_Schub_Torsion is the one entry. It
// runs the check of a section without shear reinforcement, the design after
// DIN 1045 (7.88) or the design after the partial-safety codes (DIN 1045-1,
// DIN-Fachbericht 102, ÖNORM B 4700, EN 1992-1-1, EN 1992-2).
//
// Units in the record: lengths cm, forces kN, moments kNm, stresses N/mm²,
// reinforcement cm² or cm²/m, angles degrees; the routines work in N and mm
// inside. Normal force positive in tension; a positive moment gives tension
// at the bottom edge. Values below 0.001 count as absent; results that
// cannot be formed keep -1.0. The outcome is a word of flag bits (kSchub_*).
//
// Section kinds (typ and the kind of the section-value routines): 0
// rectangle, 1 T-section with the flange at the top, 2 I-section, 3 circle or
// ring, 4 trapezoid or box (no standard shape for the section values).
// Circles: the section-value routines take the outer radius as the first
// and the inner radius (0 for a full circle) as the third dimension; the
// record holds them in h_fo and h_fu.
//
// The routines keep no state between calls and are not reentrant only in
// the sense that they write the caller's record.
#pragma once

#include <cstdint>

#include "codes/ec2.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {

// Flag bits of the result word.
constexpr int kSchub_Versagen = 1;            // the design failed (8, 32 or 64 set)
constexpr int kSchub_Bit2 = 2;                // DIN: uncracked in compression; Neu: minimum governs
constexpr int kSchub_Bit4 = 4;                // member in tension
constexpr int kSchub_Querkraft = 8;           // shear design failed
constexpr int kSchub_Torsion_Ohne = 16;       // torsion needs no reinforcement
constexpr int kSchub_Unmoeglich = 32;         // torsion (Neu: whole design) not possible
constexpr int kSchub_Interaktion = 64;        // interaction exceeded
constexpr int kSchub_Gurt = 128;              // a flange connection exceeds its limit
constexpr int kSchub_Rho_Erhoeht = 256;       // no stirrups with the raised longitudinal ratio
constexpr int kSchub_Steiler = 512;           // strut angle made steeper
constexpr int kSchub_Platte_Schmal = 1024;    // slab narrower than 5 h without stirrups
constexpr int kSchub_Fuge_Ohne_Steg = 2048;   // joint reinforced but web not / design skipped
constexpr int kSchub_Fuge_Cot = 4096;         // joint cot θ below 0.995 (DIN 2001)
constexpr int kSchub_Hoehe_Reduziert = 8192;  // compression zone cut to the uncracked height
constexpr int kSchub_Torsion_Ungerissen = 16384;
constexpr int kSchub_Ungerissen = 32768;
constexpr int kSchub_Vmin = 65536;
constexpr int kSchub_Vorh_Buegel = 131072;    // V_Rd,max with the provided stirrups
constexpr int kSchub_Fuge_Begrenzt = 262144;  // joint limit cut to V_Rd,max/z (DIN 2008)
constexpr int kSchub_Fuge_Zug_Null = 524288;  // tension across the joint set to zero

struct Schub_Torsion_Daten {
  // Inputs
  std::int32_t typ = 0;
  double b_w = 0;
  double b_fo = 0;
  double b_fu = 0;
  double h = 0;
  double h_fo = 0;        // kind 3: outer radius
  double h_fu = 0;        // kind 3: inner radius (0 = full circle)
  double xi = 0;
  double z_zu_d = 0;
  double d = 0;
  double A_brutto = 0;
  double I_brutto = 0;
  double z_schwerpunkt = 0;
  double c_o = 0;
  double c_u = 0;
  double t_steg1 = 0;
  double t_steg2 = 0;
  double t_gurt_o = 0;
  double t_gurt_u = 0;
  double c_vl = 0;
  double k_gurt_o = -1;
  double k_gurt_u = -1;
  double alpha = 0;
  double sigma_s = 0;
  double A_s2 = 0;
  double N = 0;
  double M = 0;
  union {                 // DIN 1045 (7.88): load factor f (then the lever arm z);
    double lastfaktor;    // the partial-safety codes: longitudinal tension
    double A_sl;          // reinforcement, cm²
  };
  double V = 0;
  double V_y = 0;
  double V_red = 0;
  double T = 0;
  double dx_gurt = 0;
  double dM_gurt = 0;
  double a_sw_vorh = 0;
  StahlBeton_Struct* material = nullptr;
  std::int32_t bauteilart = 0;
  std::int32_t stahl_buegel = 0;
  union {
    std::int32_t schubdeckung;       // DIN 1045 (7.88)
    std::int32_t mindestbewehrung;   // partial-safety codes
  };
  std::int32_t ungerissen_pruefen = 0;
  std::int32_t bewehrungsart = 0;
  std::int32_t x_bis_d = 0;
  std::int32_t vmin_pruefen = 0;
  std::int32_t fuge_pruefen = 0;
  std::int32_t fuge_index = 0;
  std::int32_t fuge_dynamisch = 0;
  std::int32_t ohne_schubbemessung = 0;
  std::int32_t theta_vereinfacht = 0;
  union {
    double staffelung;     // DIN 1045 (7.88)
    double theta_vorgabe;  // partial-safety codes
  };
  double theta_fuge = 0;
  double beta_fuge = 0;
  double n_fuge = 0;
  double b_fuge = 0;
  double kappa_kreis = 0;
  double k_pl = 0;

  // Results
  double a_sw[3] = {};
  double a_sl_T[3] = {};
  double A_sl_T[3] = {};
  double tau0[3] = {};
  double tau[3] = {};
  double sigma_or_strut = 0;
  double limit = 0;
  double theta = 0;
  double z = 0;
  double a_sw_min = 0;
  double a_sw_rechn = 0;
  double tau_T[3] = {};
  double T_Rd_max = 0;
  double interaktion[3] = {};
  double rand_seitlich = 0;  // input and result
  double z_i = 0;
  double f_ctd = 0;
  double T_Rd_c = 0;
  double V_Rd_c_T = 0;
  std::int32_t schubbereich[3] = {};
  double v_Edi = 0;
  double v_Rdi_c = 0;
  double theta_fuge_erg = 0;
  double a_s_fuge = 0;
  double v_Rdi_max = 0;
  double z_fuge = 0;
  std::int32_t fugenbereich = 0;

  Schub_Torsion_Daten() : lastfaktor(0), schubdeckung(0), staffelung(0) {}
};

// The dispatcher: start values, turn-over of an upside-down T, input check,
// then the plain-concrete check (bewehrungsart < 0), DIN 1045 (7.88)
// (variant 0) or the partial-safety codes (any other variant).
int Calc_Schub_Torsion(int variant, Schub_Torsion_Daten* r);

// Gross section values of the standard shapes (cm, cm², cm⁴): 0 for kind 4
// (or another kind) with all outputs 0, else 1.
int Calc_Bruttowerte_Standard(int kind, double h, double b, double h_f, double b_f, double h_u,
                              double b_u, double* A, double* I_y, double* z_s, double* I_z,
                              double* I_yz);
// Principal stresses of the uncracked section over 11 levels (N in kN, M in
// kNm, V in kN; stresses N/mm²): 0 when the section values cannot be formed.
int Calc_Hauptspannungen_Standard(int kind, double h, double b, double h_f, double b_f, double h_u,
                                  double b_u, double N, double M, double V, double* sigma1_max,
                                  double* sigma2_min, double* tau_max, double* summe_max);
// The shear design's entry: no bottom flange, |V|, its own output order; 1
// when the principal stresses cannot be formed, 0 on success. The four
// further values are not used.
int Calc_Hauptspannungen_Schub(int kind, double h, double b, double h_f, double b_f, double unused1,
                               double unused2, double unused3, double unused4, double N, double M,
                               double V, double* sigma1_max, double* summe_max, double* tau_max,
                               double* sigma2_min);

// DIN 1045 (7.88) shear and torsion design.
int Calc_Schub_Torsion_DIN1045(Schub_Torsion_Daten* r);
// Saint-Venant torsion values of a rectangle b × h (b the short side, cm):
// W_T in cm³, I_T in cm⁴.
void Calc_Torsionswerte_Rechteck(double b, double h, double* W_T, double* I_T);

// Check of a section without shear reinforcement: 0 or 9.
int Calc_Schub_Unbewehrt(Schub_Torsion_Daten* r);

// Resistance of shear reinforcement a (cm²/m): mode 0 stirrups (kN), mode 1
// joint reinforcement (kN/m); -1.0 when not applicable.
double Calc_Schub_Widerstand_Bewehrung(Schub_Torsion_Daten* r, double a, int mode);
// Minimum shear reinforcement ratio ρw,min of the design code number (0 DIN
// 1045 (7.88), 1 DIN 1045-1, 2 DIN-Fachbericht 102, 3 ÖNORM B 4700, 4
// EN 1992-1-1, 21 EN 1992-2).
double Calc_Schub_Mindestbewehrungsgrad(int code, double fck, double fctm, double fy,
                                        const NAD_EC2_Params* annex);

// Design after the partial-safety codes.
int Calc_Schub_Torsion_Neu(Schub_Torsion_Daten* r);

}  // namespace kuvo
