// The makers' rules of the CLT product tables: layer-count factors of the
// bending strength, rolling shear strength by thickness, the panel's shear
// strength from its orientation changes or its board widths, and the board
// dimensions from the thinnest layer. n is the product's number of layers.
#pragma once

#include <cstdint>

#include "clt/bsp_katalog.h"

namespace kuvo::clt {

// Divisor of the bending strength by the number of layers:
// max(1.0, 1.1 − 0.025 n). One rule under three names, one per group of series.
double Calc_BSP_Biegeteiler_A(int32_t n);
double Calc_BSP_Biegeteiler_B(int32_t n);
double Calc_BSP_Biegeteiler_C(int32_t n);
// System factors of the bending strength: min(1.2, 0.975 + 0.025 n) and
// min(1.2, 1.0 + 0.025 n).
double Calc_BSP_Systembeiwert_A(int32_t n);
double Calc_BSP_Systembeiwert_B(int32_t n);

// Rolling shear strength (N/mm²) by the panel thickness d (mm): 1.1 without
// glued narrow faces; glued 1.3 below 30 mm, then falling 0.01 per mm to 1.2.
double Calc_Rollschubfestigkeit_Dicke(double d_mm, int32_t verleimt);
// 0.85 up to 115.01 mm total thickness, 0.7 above.
double Calc_Rollschubfestigkeit_Gesamtdicke(double d_mm);
// By the layer thickness: 1.1 below 20 mm, 1.0 above 40 mm, linear between.
double Calc_Rollschubfestigkeit_Lagendicke(double d_mm);

// Shear strength of the panel (N/mm²) from the thinner direction m, the
// total thickness T and the orientation changes q (each counting twice the
// board width): min(8 m/T, 4.0), without the flag also at most 5/12 · q/T.
double Calc_BSP_Schubfestigkeit_Lagenwechsel(const BSP_Produkt* p, double w_mm, int32_t flag);
double Calc_Schubfestigkeit_Lagenwechsel(double m, double T, double q, int32_t flag);

// Shear strength of the panel (N/mm²) from the board widths a ≤ b:
// min(3.5, 8 m/T, 2.5 (n − 1)(a² + b²) / (6 T b)). Two names, one rule.
double Calc_BSP_Schubfestigkeit_Brettbreite_A(const BSP_Produkt* p);
double Calc_BSP_Schubfestigkeit_Brettbreite_B(const BSP_Produkt* p);
double Calc_Schubfestigkeit_Brettbreite_A(int32_t n, double m, double T, double a, double b);
double Calc_Schubfestigkeit_Brettbreite_B(int32_t n, double m, double T, double a, double b);

// Board widths and axis spacings of both directions := 4 × the thinnest
// layer; nothing for a null product.
void Set_BSP_Brettbreiten(BSP_Produkt* p);

}  // namespace kuvo::clt
