// Water-tightness check of a wall or plate strip: the compression zone under
// one normal force and one moment must reach a required depth (optionally
// the section stays uncracked); the reinforcement can be raised until it
// does.
//
// Units: b, h, d1, d2 cm; depths mm; areas cm²; N kN (tension positive), M
// kNm (positive: bottom edge in tension); strains stored in per mille.
#pragma once

#include <cstdint>

#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"

namespace kuvo {

// Record of one water-tightness check (all zero after Init0_Dicht15_Struct,
// except design_mode = 1).
struct Dicht15 {
  double N = 0;
  double M = 0;
  double b = 0;
  double h = 0;
  double d_top = 0;
  double d_bottom = 0;
  StahlBeton_Struct* material = nullptr;
  std::int32_t variant = 0;          // 0 determine the zone, 1 raise the reinforcement
  std::int32_t limit_kind = 0;       // 1: uncracked test first (with variant 1 and uncracked_check)
  std::int32_t symmetric = 0;
  std::int32_t design_mode = 1;      // 0 no raising, 1 until the depth is reached, 2 one step
  std::int32_t skip_zero_zone = 0;   // a zone below 0.001 mm passes
  std::int32_t uncracked_check = 0;
  double x_required = 0;             // mm
  double utilisation = 0;            // out: uncracked test (2.0 when it did not run)
  double strength_factor = 0;        // divides the tensile strengths of the uncracked test
  double As_bottom = 0;              // in: present; out: required (-1.0 / -2.0 on failure)
  double As_top = 0;
  double x = 0;                      // out: zone depth, mm (-1.0 without load)
  double x_first = 0;                // out: zone depth of the first pass
  double eps_bottom = 0;             // out, ‰
  double eps_top = 0;
};

void Init0_Dicht15_Struct(Dicht15* r);

// The check section (rectangle, engine mode 0) or null.
Qm* Create_Qm_Dicht(Dicht15* r);
// 0 when As_bottom is at least -0.1 at the end, else 1.
int Dichtigkeit(int code_switch, Dicht15* r);

// Depth of the compression zone (mm) of the edge strains εtop, εbottom
// (plain numbers) in a section h_mm deep.
double Calc_Dicht_Druckzone(double eps_top, double eps_bottom, double h_mm);

// Growth of the raised layers per pass: √(xreq/x), at least 1.1.
double Calc_Dicht_Faktor(double xreq, double x);

}  // namespace kuvo
