// Section values of a CLT build-up: the values stored in the product record
// (layer moduli and strengths from the timber library, thicknesses,
// centroids, layer distances, static moments, shear correction factors) and
// the values computed on demand for the solid timber wall (mean moduli and
// strength, I, EI, GA, buckling-length factor, dead weight).
//
// r is the direction code: 0 = x, 1 = z. A layer lies in r when its
// Ausrichtung equals r; the others are the cross layers of r. Of a layer in
// r the stiffness modulus is E_Modul and the shear modulus G_Modul; of a
// cross layer the stiffness modulus is 0 and the shear modulus the rolling
// shear modulus (a tenth of G_Modul when the product has none).
//
// A direction without layers, or with layers of zero modulus only, divides
// by nothing: its centroid is half the thickness, its shear correction
// factor and mean values 0, its buckling-length factor 1.0.
#pragma once

#include <cstdint>

#include "clt/bsp_katalog.h"

namespace kuvo::clt {

// All stored values of one build-up, in order: layer values from the timber
// library, in-plane shear stiffness, thicknesses, centroids and distances
// (about the centroid of the x layers), static moments of x and z, shear
// correction factors.
void Calc_BSP_Produkt(const timber::Holz_Regeln& regeln, BSP_Produkt* p);

// In-plane shear stiffness Σ G_i/1000 · t_i (kN/m), × 0.25 without glued
// narrow faces.
double Calc_BSP_Schubsteifigkeit(const BSP_Produkt* p);
// Σ t_i of the layers in r (mm).
double Calc_BSP_Lagendicke_Richtung(const BSP_Produkt* p, int32_t r);
// Centroid of the layers in r from the reference face (mm), weighted E·t.
double Calc_BSP_Schwerpunkt_Richtung(const BSP_Produkt* p, int32_t r);
// Sets Dicke when it is below 1 mm, both centroids and every layer's
// distance from the centroid of direction r.
void Calc_BSP_Schwerpunktlagen(BSP_Produkt* p, int32_t r);
// The three static moments of direction r of every layer; r other than 0
// or 1 changes nothing.
void Calc_BSP_Statische_Momente(BSP_Produkt* p, int32_t r);
// EI of a strip 1000 mm wide (N·mm²).
double Calc_BSP_Biegesteifigkeit(const BSP_Produkt* p, int32_t r);
// GA of a strip 1000 mm wide (N).
double Calc_BSP_Schubsteifigkeit_GA(const BSP_Produkt* p, int32_t r);
// ∫ from ζ = e to d of (c + a·b/2 · (ζ² − e²))² dζ in closed form.
double Calc_BSP_Schubintegral(double a, double b, double c, double d, double e);
// Shear correction factor κ = EI² / (GA · J) of a layered section.
double Calc_BSP_Schubkorrekturfaktor(const BSP_Produkt* p, int32_t r);
// sqrt(1 + π² EI / (κ GA L²)), L in mm.
double Calc_BSP_Knicklaengenfaktor(const BSP_Produkt* p, int32_t r, double L_mm);
// Mean shear modulus of r (kN/m²), × 0.25 without glued narrow faces.
double Calc_BSP_Schubmodul_Richtung(const BSP_Produkt* p, int32_t r);
// Mean modulus of elasticity of r (kN/m²), asked from the timber library.
double Calc_BSP_Mittlere_Steifigkeit(const timber::Holz_Regeln& regeln, const BSP_Produkt* p, int32_t r);
// Mean compressive strength parallel to the grain of the layers in r
// (kN/m²); the selector is the service class passed to the library.
double Calc_BSP_Mittlere_Festigkeit(const timber::Holz_Regeln& regeln, const BSP_Produkt* p, int32_t r, int32_t selector);
// Second moment of area of the layers in r per mm of width (mm⁴/mm); 0 for
// a null product.
double Calc_BSP_Traegheitsmoment(const BSP_Produkt* p, int32_t r);
// 500 × Σ t_i (t in mm); the wall turns it into kN/m with a density of
// 5 kN/m³.
double Calc_BSP_Eigengewicht(const BSP_Produkt* p);

}  // namespace kuvo::clt
