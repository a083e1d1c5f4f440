// Crack control of one reinforced-concrete section: the crack-width stage
// ("Begrenzung der Rissbreite (aus Lastbeanspruchung)") with its five
// evaluation methods and the minimum reinforcement for restraint cracking
// ("Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)") after
// DIN 1045 (7.88), DIN 1045-1, ÖNORM B 4700 and EN 1992-1-1 7.3.
//
// Units in the records: section lengths cm, areas cm², bar diameters and
// crack widths mm, forces kN (tension positive), moments kNm (positive: the
// bottom edge in tension), stresses N/mm² (tension positive), edge strains in
// per mille. The section engine below works in m, m², kN/m².
//
// Status values in the first area of a layer pair: -1.0 not determinable,
// -2.0 no convergence or the reinforcement reached the concrete area, -6.0
// outside the design tables. Nothing here writes texts; the working arrays
// are process-wide (single thread, not reentrant).
#pragma once

#include <cstdint>

#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"

namespace kuvo {

// Record of one crack check (all zero after Init0_Riss15_Struct, except
// design_mode = 1).
struct Riss15 {
  double N_restraint = 0;  // restraint normal force of the minimum reinforcement, kN
  double N = 0;
  double M = 0;
  std::int32_t kind = 0;       // 0 rectangle, 1 T, 2 I, 3 circle or ring, 5-7 plate strips
  std::int32_t symmetric = 0;  // equal reinforcement at both faces
  double b = 0;
  double h = 0;                // kind 3: outer radius
  double b_flange_top = 0;
  double h_flange_top = 0;     // kind 3: inner radius
  double b_flange_bottom = 0;
  double h_flange_bottom = 0;
  double d_bottom = 0;         // axis distance of the bottom layer (kind 3: outer ring)
  double d_top = 0;
  double c_bottom = 0;         // covers
  double c_top = 0;
  StahlBeton_Struct* material = nullptr;
  std::int32_t width_method = 0;   // 0 steel strain, 1 tables, 2 and 3 closed forms, 4 EN 1992-1-1 7.3.4
  std::int32_t min_method = 0;     // 0 none, 1 tables, 2 and 3 closed forms
  std::int32_t k_mode = 0;         // 0 k from the height, 1 k = 1.0
  std::int32_t restraint = 0;      // 0 bending, 1 central, 2 and more none
  std::int32_t crack_class = 0;    // row of the DIN 1045 (7.88) tables
  std::int32_t bond = 0;           // 0 good, 1 poor
  std::int32_t duration = 0;       // 0 long-term, 1 short-term, 2 and more kt_custom
  std::int32_t plate = 0;
  std::int32_t design_mode = 1;    // 0 check, 1 raise until it holds, 2 one pass
  std::int32_t fct_min = 0;        // lower bound of fct,eff applies
  std::int32_t slow_hardening = 0;
  double extra_value = 0;
  double kt_custom = 0;
  double kzt = 0;                  // age factor on fctm, minimum reinforcement
  double kzt0 = 0;                 // age factor on fctm, crack widths
  double wk_bottom = 0;
  double wk_top = 0;
  double As[2] = {};               // in: present; out: required (or a status)
  double diameter[2] = {};         // in: φ (mm; method 0: admissible strain ‰); out: limit diameter
  double s_max[2] = {};
  double sigma_s[2] = {};
  double sigma_sr[2] = {};
  double eps_term[2] = {};         // crack width of the present diameter, mm
  double eps_diff[2] = {};         // εsm - εcm, ‰
  double sr_max[2] = {};
  double As_min[2] = {};
  double Act[2] = {};
  double Ac_eff[2] = {};
  double kc[2] = {};
  double k = 0;
  double fct_eff_min = 0;
  double fct_eff = 0;
  double Act_w[2] = {};
  double M_cr[2] = {};
  double sigma_s_adm[2] = {};
  double eps_bottom = 0;           // ‰
  double eps_top = 0;              // ‰
};

// Record through which the crack check hands one minimum-reinforcement task
// to the kernel (all zero after Init0_RissKern15_Struct).
struct RissKern15 {
  std::int32_t shape = 0;          // 0 rectangle, 1 T, 2 I
  std::int32_t n = 0;              // layers (layer 0 bottom, layer 1 top)
  std::int32_t method = 0;         // 0 none, 1 tables, 2 and 3 closed forms
  std::int32_t crack_class = 0;
  std::int32_t k_mode = 0;         // 0 from the height, 1 k = 1.0, other: k_custom
  std::int32_t restraint = 0;      // 0 bending, 1 central, other: nothing computed
  std::int32_t bond = 0;
  std::int32_t plate = 0;
  std::int32_t strength_floor = 0;
  std::int32_t slow_hardening = 0;
  double k_custom = 0;
  double N_restraint = 0;          // kN
  const double* diameter = nullptr;  // mm per layer
  const double* cover = nullptr;     // cm per layer
  double wk0 = 0;                  // mm, layer 0
  double wk1 = 0;                  // mm, layer 1
  double kzt = 0;
  double d1_top = 0;
  double d1_bottom = 0;
  double d1_top_copy = 0;
  double d1_bottom_copy = 0;
  double b = 0;
  double h = 0;
  double A = 0;                    // cm²
  double I = 0;                    // cm⁴
  double zs = 0;                   // cm from the top edge
  double h_copy = 0;
  double h_half = 0;
  const StahlBeton_Struct* material = nullptr;
  double fct_eff = 0;              // out
  double k = 0;                    // out
  double* Act = nullptr;           // out per layer, cm²
  double* As_min = nullptr;        // out per layer, cm² (status in element 0)
  double* kc = nullptr;
  double* Ac_eff = nullptr;
  double* M_cr = nullptr;          // kNm
  double* sigma_s = nullptr;       // N/mm²
};

void Init0_Riss15_Struct(Riss15* r);
void Init0_RissKern15_Struct(RissKern15* r);

// Design-code family of the crack rules, from the leading integers of the
// material record.
enum class Riss_Familie { DIN1045_788, DIN1045_1, Oenorm, EC2 };
Riss_Familie Get_Riss_Familie(const StahlBeton_Struct* material);
// The German rules of the EC 2 annex apply (first integer of the annex record).
bool Get_Riss_Deutsche_Regeln(const StahlBeton_Struct* material);
// Row of the DIN 1045 (7.88) tables for a crack class: 0 → 0, 1 to 3 → 1,
// 4 → 2, 5 and more → 3; -1 for a negative class (no row).
int Get_Riss_Tabellenzeile(int crack_class);
// Strength value of the concrete entry used by the older rules and by the
// closed-form methods: old grades by the code, C grades their cube strength,
// free grades their own fck (N/mm²).
double Get_Riss_Betonfestigkeit(const StahlBeton_Struct* material);

// Ratio hc,ef/d1 of the German rules (DIN 1045-1 11.2.2, EN 1992-1-1/NA
// 7.3.2 (NA.8)): r = h/d1 (doubled for central restraint), 5.0 above 60,
// 2.5 + 0.05·(r - 10) above 10, 0.25·r up to 10; 2.5 in every other case.
double Get_Wirkungsbereich_Faktor(double h, double d1, int method, int restraint);

// Minimum reinforcement per layer. 0 after the refusal of a glass-fibre
// steel with the table method, 1 otherwise.
int Calc_Riss_Mindestbewehrung(RissKern15* r);

// One evaluation of the crack-width methods for one strain state.
struct Riss_Bewertung_Schicht {
  double sigma_s = 0;   // N/mm² (may be lowered by DIN 1045 (7.88))
  double As = 0;        // cm²
  double Act = 0;       // cm²
  double kc = 0;        // method 3: e/h
  double phi = 0;       // mm; method 0: admissible strain ‰
  double wk = 0;        // mm
  double d1 = 0;        // cm
  double c = 0;         // cm
  double b = 0;         // cm
  double Es = 0;        // N/mm²
  double fyk = 0;       // N/mm²
  // Results
  double result = 0;    // limit diameter (mm) or strain (‰, method 0)
  double s_max = 0;
  double sigma_sr = 0;
  double eps_term = 0;  // crack width of the present diameter, mm
  double eps_diff = 0;  // ‰
  double sr_max = 0;
  double Act_w = 0;
  double g = 0;         // raise factor when asked
};

struct Riss_Bewertung {
  int method = 1;
  Riss_Familie family = Riss_Familie::EC2;
  bool german = false;
  int n_layers = 2;             // 1 for a circle
  double A = 0;                 // cm²
  double fctm = 0, Ecm = 0, fc = 0;
  double kzt0 = 1.0;
  int bond = 0;
  int duration = 0;
  double kt_custom = 0;
  int crack_class = 0;
  double h_kern = 0;            // h' (circle: side of the square of equal area)
  double r = 0;                 // radius of a circle, 0 otherwise
  double kf = 1.0;
  bool glass_fibre = false;
  double eps_top = 0, eps_bottom = 0;  // edge strains (plain numbers)
  double k3 = 3.4, k4 = 0.425;
  Riss_Bewertung_Schicht layer[2];
  double fct_eff = 0;           // out
};

// Outcome of one evaluation: every layer has a result, one layer asks for
// more reinforcement (its g), or a status for the whole check.
enum class Riss_Ausgang { Ergebnis, Erhoehen, Status };
// Runs the method on every layer; on Erhoehen the layer index goes to
// *layer, on Status the value (-6.0) to *status.
Riss_Ausgang Calc_Riss_Breite(Riss_Bewertung* e, int* layer, double* status);

// kt of EN 1992-1-1 7.3.4 (2): 0.4 long-term, 0.6 short-term, else the
// custom value.
double Get_Riss_kt(int duration, double kt_custom);

// The check section of a crack check, or null.
Qm* Create_Qm_Riss(Riss15* r);
// 1 when As of layer 0 is a status at the end, else 0.
int Rissnachweis(int code_switch, Riss15* r);

}  // namespace kuvo
