// Shared rules of the serviceability checks of a concrete section (crack
// width, fatigue, stress limits, water-tightness): the growth of the
// reinforcement per design pass and the tolerances of the checks.
#pragma once

#include "concrete/materials/stbmat.h"
#include "concrete/section/qm.h"

namespace kuvo {

inline constexpr double kGzt_Eps = 1.1920928955078125e-07;  // zero of strains and denominators
inline constexpr double kGzt_Erfuellt = 1.0000001192092896;  // a ratio up to this counts as satisfied
inline constexpr int kGzt_Durchgaenge = 1000;               // passes of one check

// Factor by which a layer of area As (cm²) grows when the check asks for
// the ratio r (> 1): √r, raised to max(1 + step/As, 1.001) when below it,
// otherwise at most 1.1 in the first pass and, in later passes, at most 1.5
// once As exceeds 0.1 % of the gross area A (cm²).
double Calc_Gzt_Wachstum(double r, double As, double step, bool erster_Durchgang, double A);

// Check section of a serviceability check: engine mode = kind (0 for the
// plate strips 5 to 7), the dimensions in cm (circle: h the radius, hft the
// inner radius), the laws built with the check level of the material set
// to 0 (restored afterwards), the reference axis left for the caller. Null
// when memory is short or the kind is not supported.
Qm* Create_Qm_Gzt(int kind, double h, double b, double hft, double bft, double hfb, double bfb, double d_top,
                  double d_bottom, StahlBeton_Struct* material);

inline constexpr int kGzt_Kreispunkte = 32;  // bars of one ring
inline constexpr int kGzt_Punkte = 2 * kGzt_Kreispunkte;

// Bar points of a check section into z (m from the top). Circle: an inner
// ring of m = 32·As_top/As_bottom points (at most 32; none without an inner
// radius ri_cm, with As_top ≤ 0.00001 or As_top ≥ As_bottom + 0.001) and
// the outer ring of 32, around the reference axis; the layer depths become
// zc ± the outer radius. Other kinds: the bottom and the top layer, the
// reference axis at zs_cm. Answers the point count; *nInnen the inner ring.
int Set_Gzt_Stabpunkte(Qm* q, bool kreis, double As_bottom, double As_top, double ri_cm, double zs_cm, double* z,
                       int* nInnen);
// Point areas (m²): circle As_top/m on the inner and As_bottom/32 on the
// outer ring; otherwise the two layers; each times its factor.
void Set_Gzt_Punktflaechen(bool kreis, int nInnen, double As_bottom, double As_top, double f_bottom, double f_top,
                           double* As);
// Start reinforcement of a section without any: the uncracked edge
// stresses 10·N/A ∓ 1000·M·z/I (cm, kN, kNm → N/mm²); a tensile top edge
// gives As_top = step, a tensile bottom edge As_bottom = step (circle: any
// tensile edge As_bottom).
void Set_Gzt_Startbewehrung(bool kreis, double N, double M, double A, double I, double zs, double H, double step,
                            double* As_bottom, double* As_top);
// One step more in the layers whose edge is in tension (circle: the ring).
void Add_Gzt_Schritt(bool kreis, bool oben, bool unten, double step, double* As_bottom, double* As_top);
// After a strain state that could not be found (edge strains et, eb as the
// engine left them): one step more on the edges in tension; with concrete
// restraint and no strain at all on both layers. False when no step helps
// and the check fails.
bool Add_Gzt_Schritt_Ohne_Zustand(bool kreis, bool zwang, double et, double eb, double step, double* As_bottom,
                                  double* As_top);

}  // namespace kuvo
