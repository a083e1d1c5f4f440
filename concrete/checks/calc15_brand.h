// Fire stages of a section design run: the hot cross-section design of a
// fire run and the fire resistance by tables or the column formula.
//
// Units: section lengths in cm, areas in cm² (the engine in m and m²),
// forces in kN, moments in kNm, temperatures in °C, durations in minutes.
#pragma once

#include "concrete/checks/btn015.h"

namespace kuvo {

struct Qm;
struct BTN_Querschnitt;
struct Spannungsdehnungslinie;

// Hot cross-section fire design (design mode 0, Heissbemessung on, section
// kinds 0 to 3). Answers the status the section design returns: 0 done,
// 1 failed, 4 the strain limit of the hot section exceeded, 10 the user
// cancelled the temperature calculation.
int Calc15_Heissbemessung(Btn015_Eingabe* e, Qm** qm, int m, int n);

// Fire resistance by the tables of the fire code or the column formula
// (design mode 0, Brandbemessung on): raises the layer totals until the load
// level in the fire situation is admissible. 0 done, 1 failed.
int Calc15_Brandtabellen(Btn015_Eingabe* e, Qm** qm, int m, int n);

// ---------------------------------------------------------------------------
// Parameters of the hot-section design: the slots of
// Nachweis15_Optionen::Heiss_Parameter. The fire duration is Heiss_Dauer.
enum Heiss_Parameter_Index {
  kHeiss_Par_Verfahren = 0,     // 0, 2, 3 zone method, 1 isotherm method (EN 1992-1-2 B.1, B.2);
                                // below 0 the simplified method with given values (Heiss_Vorgaben)
  kHeiss_Par_Seiten = 1,        // exposed faces: bits 1, 2 lateral, 4 top, 8 bottom
  kHeiss_Par_Zonen = 2,         // zones of the zone method (at least 3)
  kHeiss_Par_Gesetz = 3,        // law option: 2 laws 0/0, 1 laws 1/0, otherwise 2/5
  kHeiss_Par_Kaltverformt = 4, // steel: 0 hot-rolled, 1 cold-worked (EN 1992-1-2 Table 3.2a)
  kHeiss_Par_Zuschlag = 5,      // 0 siliceous, 1 calcareous aggregate
  kHeiss_Par_Hochfest = 6,      // high-strength option 0, 1, 2 (EN 1992-1-2 6.4.2); 2 reduces the
                                // strength of a concrete above C50 by η (EN 1992-1-1 3.1.7 (3)); the
                                // variants 2 and 3 of the zone method take no option
  kHeiss_Par_Genauigkeit = 7,   // grid refinement of the temperature field
};

// Given values of the simplified method (Verfahren below 0): no temperature
// field, the temperatures of the reinforcement and the depths of the damaged
// zone (EN 1992-1-2 B.2 (3), a_z) as the engineer states them, the slots of
// Nachweis15_Optionen::Heiss_Vorgaben. Where the options page offers a
// single value θs or a_z, it is written into both slots of the pair. The
// lateral faces take the larger of the two zone depths. On a circle the
// bottom values belong to the outer face and ring, the top temperature to
// the inner ring.
enum Heiss_Vorgabe_Index {
  kHeiss_Vorg_Betontemperatur = 0,  // θc, mean temperature of the residual concrete, °C (20 °C and below: cold)
  kHeiss_Vorg_Stahl_Oben = 1,       // θso, steel temperature of the top layer, °C
  kHeiss_Vorg_Stahl_Unten = 2,      // θsu, of the bottom layer, °C
  kHeiss_Vorg_Zone_Oben = 3,        // a_zo, damaged zone on the top face, cm
  kHeiss_Vorg_Zone_Unten = 4,       // a_zu, on the bottom face, cm
};

// Result block of the fire stages (Btn015_Resultate::Heiss_Werte and
// Heiss_Anzahl).
enum Heiss_Werte_Index {
  kHeiss_Dauer_Ergebnis = 0,  // fire duration used, min
  kHeiss_fcd = 1,             // reduced design strength of the concrete, N/mm²
  kHeiss_Temp_Lage_1 = 2,     // largest bar temperature of layer 1 (circle: outer ring)
  kHeiss_Temp_Lage_2 = 3,     // the same of layer 2 (inner ring)
  kHeiss_Zone_Oben = 4,       // damaged zone on the top face, cm
  kHeiss_Zone_Unten = 5,      // on the bottom face (circle: outer face)
  kHeiss_Zone_Seite = 6,      // on the lateral faces
  kBrand_Zulaessig = 7,       // admissible load level of the fire tables
  // Reduced materials of the hot section (γM,fi = 1.0, EN 1992-1-2 2.3 (2)P).
  // Concrete at the representative temperature θ of the residual section:
  kHeiss_Theta_Beton = 8,     // θ, °C
  kHeiss_kc = 9,              // kc(θ), EN 1992-1-2 Table 3.1 (Table 6.1N for a high-strength class)
  kHeiss_Klassenfaktor = 10,  // η of the high-strength option 2 (EN 1992-1-1 3.1.7 (3)), else 1.0;
                              // kHeiss_fcd = fck · kc(θ) · η
  kHeiss_Ecm = 11,            // Ecm · kc(θ)², N/mm²
  kHeiss_fctm = 12,           // fctm · kc,t(θ), EN 1992-1-2 3.2.2.2 (3.1), N/mm²
  kHeiss_epsc1 = 13,          // εc1,θ, EN 1992-1-2 Table 3.1, ‰
  kHeiss_epscu1 = 14,         // εcu1,θ, EN 1992-1-2 Table 3.1, ‰
  // Steel of each layer at the layer's largest bar temperature (kHeiss_Temp_Lage_1/_2),
  // EN 1992-1-2 Table 3.2a; layer 2 at kHeiss_fy_Lage_1 + kHeiss_Lagenschritt. 0 for a
  // circle without an inner ring.
  kHeiss_fy_Lage_1 = 15,      // fy,θ = ks(θ) · fyk, N/mm²
  kHeiss_fp_Lage_1 = 16,      // fp,θ = kp(θ) · fyk, N/mm²
  kHeiss_Es_Lage_1 = 17,      // Es,θ = kE(θ) · Es, N/mm²
  kHeiss_fy_Lage_2 = 18,
  kHeiss_fp_Lage_2 = 19,
  kHeiss_Es_Lage_2 = 20,
  kHeiss_Werte_Anzahl = 21,
};
inline constexpr int kHeiss_Lagenschritt = kHeiss_fy_Lage_2 - kHeiss_fy_Lage_1;
static_assert(kHeiss_Werte_Anzahl <= sizeof(Btn015_Resultate::Heiss_Werte) / sizeof(double),
              "the result block holds every slot of the fire stages");
enum Heiss_Anzahl_Index {
  kHeiss_Punktgruppen = 0,    // reinforcement point groups of the hot section
  kHeiss_Zonenpunkte = 1,     // zone temperatures kept in Heiss_Puffer[0]
};

// ---------------------------------------------------------------------------
// Hot cross-section

// A steel entry of the hot section at the bar temperature T, °C (EN 1992-1-2
// 3.2.3 Table 3.2a, γM,fi = 1.0): fyd = ks(T)·fyk, Es = kE(T)·Es. Strains in ‰
// by the ductility of the grade (Get_BSt_Duktil), high / normal:
// the hot law of EN 1992-1-2 Figure 3.3 (steel law 5) takes ftd = kp(T)·fyk
// (the proportional limit), eps_yd = εst,θ 150 / 50 and eps_uk = εsu,θ
// 200 / 100; the bilinear laws take ftd = fyd, eps_yd = fyd/Es and the
// ultimate strain eps_uk 150 / 50.
void Set_Heisser_Stahl(StahlBeton_Stahl& s, double T, int kaltverformt, int stahl_gesetz);

inline constexpr int kHeiss_Kreisteilung = 32;  // points on a circle of the section engine
inline constexpr int kHeiss_Punkte = 128;       // room of the per-point arrays

// Slots of StahlBeton_Beton::Beton_Werte that the concrete line of the hot
// section reads besides fcd, eps_c2, eps_cu2 and n_Exponent.
inline constexpr int kHeiss_Vordehnung = 0;   // pre-strain, ‰
inline constexpr int kHeiss_Grenzdehnung = 1; // limit strain word of the law
inline constexpr int kHeiss_Linienwert = 2;   // tenth value of the line

// The line makers of the hot section and the release of a partly built one;
// the standard set takes the lines from the fire engine's makers.
struct Heiss_Linienmacher {
  Spannungsdehnungslinie* (*beton)(int norm_neu, const StahlBeton_Beton& b, int gesetz);
  Spannungsdehnungslinie* (*stahl)(int norm_neu, const StahlBeton_Stahl& s, int gesetz);
  void (*entsorgen)(BTN_Querschnitt* q);
};
const Heiss_Linienmacher& Get_Heiss_Standard_Linienmacher();

// The section object of the section kinds 0 to 3 with the outline reduced by
// the damaged zones d1 (top face), d2 (bottom face; circle: outer face) and
// d3 (lateral faces and inner faces of the flanges), all in cm, and the
// reinforcement as point groups of 1 cm² per point. Writes the number of
// point groups and a start area per group (cm²; room for 128). Null when the
// material structure has not exactly one concrete entry or fewer steel
// entries than the shape reads, for another section kind, or when an element
// cannot be made; a partly built section is released first.
BTN_Querschnitt* Create_Heisser_Querschnitt(const Btn015_Eingabe* e, const StahlBeton_Struct* s, double d1, double d2,
                                            double d3, int beton_gesetz, int stahl_gesetz, int* gruppen,
                                            double* startflaechen);
BTN_Querschnitt* Create_Heisser_Querschnitt(const Btn015_Eingabe* e, const StahlBeton_Struct* s, double d1, double d2,
                                            double d3, int beton_gesetz, int stahl_gesetz, int* gruppen,
                                            double* startflaechen, const Heiss_Linienmacher& m);

// ---------------------------------------------------------------------------
// Tables and column formula as the fire-table stage asks them.
//
// kategorie: 0 rectangle, T and I, 1 circle, 2 walls and plates (kinds 5 to
// 7). tabellenwert: the effective length in fire l0,fi (m). stabzahl: the
// number of bars (4 or 12 by the section). klasse: the required class of
// Brand_Seite (0 to 5 for R 30 to R 240). Areas: As in m², Ac in cm².

// Admissible load level of the tabulated data (EN 1992-1-2 Tables 5.2a and
// 5.4, DIN 1045-1 tables); b and a in mm. Negative when no load level
// reaches the class; 0 for a code without a table (57, 58, 59, 912).
double Get_Brand_Tabellenwert(int kategorie, int faktor_gegeben, int verfahren, double tabellenwert, double As_m2,
                              double Ac_cm2, int stabzahl, double b_mm, double a_mm, int klasse);
// Admissible load level of the column formula (EN 1992-1-2 5.3.2 (5.7));
// b, h and a in cm, fyd and fcd in N/mm². Negative when it does not apply.
double Calc_Brand_Stuetzenformel(int kategorie, double b_cm, double h_cm, double a_cm, double tabellenwert,
                                 int stabzahl, double As_m2, double fyd, double fcd, double alpha_cc, int klasse);

}  // namespace kuvo
