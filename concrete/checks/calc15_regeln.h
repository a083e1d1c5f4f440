// Rules of the ultimate design of one reinforced-concrete section: the
// per-case safety factor, the eccentricity classes that switch a case to
// symmetric reinforcement, the centric-compression strain limit, the minimum
// moment, the minimum reinforcement of walls, the transverse ratio of plates,
// the evaluation of the safety factors of a check run and the geometry of
// circles (chord, lever arm of a fully compressed section).
//
// Units: forces kN, moments kNm, lengths cm unless a name says m, areas cm²,
// strengths N/mm², strains as stated (per mille or absolute).
#pragma once

#include <cstdint>
#include <functional>

namespace kuvo {

// Flag word of a result record (bytes 0 and 1 read as one 16-bit value):
// any of these bits makes the whole run fail (byte 0: ratio above the
// maximum 0x08, design failed 0x40; byte 1: safety factor below 0.995 0x02,
// iteration limit 0x08).
constexpr std::uint16_t kCalc15_Fehlerbits = 0x0a48;
bool Is_Fall_Fehlgeschlagen_15(std::uint16_t flagwort);

// Safety factor of a load case: its own γ, 1.75 when none is given (≤ 0.001).
double Get_Lastfall_Gamma_15(double gamma_fall);

// Safety factor of the 1988 edition of DIN 1045 (17.2.2) from the largest
// bar strain ε (per mille): 2.1 up to compression, 2.1 − ε·0.35/3 up to
// 3 ‰, 1.75 beyond.
double Get_Gamma_Dehnung_15(double eps_stahl_promille);

// Ratio limit e/h of compression-dominated cases: 0.35 with the Eurocode
// families (Norm_EC or Norm_D), else 0.30. The tension limit is 0.2.
double Get_Verhaeltnisgrenze_15(bool norm_ec, bool norm_d);
constexpr double kCalc15_Zuggrenze = 0.2;

// e/h = |M/N| / (depth·0.01 m); 10 when |N| ≤ 0.001.
double Get_Ausmitte_Verhaeltnis_15(double N_kN, double M_kNm, double hoehe_cm);

// Class of a case by its eccentricity: compression below the ratio limit is
// designed symmetrically (byte 5 bit 0x08, byte 3 bit 0x04); compression
// below ten times the limit only sets byte 5 bit 0x08; tension below 0.2
// sets byte 3 bit 0x20.
struct Ausmitte_Klasse_15 {
  bool symmetrisch = false;     // Bewehrungsart 3 for this case
  bool byte5_08 = false;        // e/h below ten times the compression limit
  bool byte3_04 = false;        // compression dominated
  bool byte3_20 = false;        // tension with small eccentricity
};
Ausmitte_Klasse_15 Classify_Ausmitte_15(double N_kN, double M_kNm, double hoehe_cm,
                                        double verhaeltnisgrenze);

// Strain limit at centric compression (DIN 1045-1 10.2 (3)): −2.2 ‰ instead
// of −2.0 ‰ for a compressed case with |M/N|/depth below 0.001; else the
// saved limit. Absolute strains.
double Get_Zentrisch_Grenzdehnung_15(double N_kN, double M_kNm, double hoehe_cm,
                                     double grenze_gespeichert);

// Minimum eccentricity e0 = max(h/30, 0.02 m) (EN 1992-1-1 6.1 (4)), m.
double Get_Mindestausmitte_m(double hoehe_cm);
// Addition ΔM (kNm) that raises the moment of a compressed case whose
// eccentricity is below e0 to the minimum moment |N|·e0 (EN 1992-1-1 6.1 (4):
// M_Ed ≥ |N_Ed|·e0), in the direction of M (M ≥ −0.001 counts as positive;
// `negativ_bei_null` turns it for |M| < 0.001): ΔM = ±|N|·e0 − M. 0 when the
// moment already reaches the minimum.
double Get_Mindestmoment_Zuschlag_15(double N_kN, double M_kNm, double hoehe_cm,
                                     bool negativ_bei_null);

// Minimum reinforcement of a wall (whole section, both faces), cm².
struct Wand_Mindest_Eingabe_15 {
  double N_kN = 0;             // normal force of the case
  double fcd_MPa = 0;          // design compressive strength of the concrete
  double A_m2 = 0;             // section area
  double fyk_MPa = 0;          // strength value of the steel
  bool norm_c = false;         // ÖNORM family: 0.28 %
  bool norm_a = false;         // DIN family with its own wall value
  bool aeltere_ausgabe = false;// older editions (Get_Norm_Ausgabe 1)
  bool eurocode = false;       // Norm_EC or Norm_D
  bool nad_variante1 = false;  // the annex gives the wall minimum directly
  double nad_wand_cm2 = 0;     // that annex value
};
double Get_Wand_Mindestbewehrung_cm2(const Wand_Mindest_Eingabe_15& w);

// Transverse ratio k of plates: each layer of one direction at least k times
// the same layer of the other direction; pairs (1, 3) and (2, 4). No change
// for k ≤ 0.001.
void Apply_Richtungsverhaeltnis_15(double k, double As_cm2[4]);

// Mode 1: smallest safety factor above 0.001 of a run. Returns 1 when none
// exists or the smallest is below 0.999; a value in [0.999, 1.0) is stored
// as 1.0.
int Eval_Sicherheit_min_15(const double* sicherheiten, int anzahl, double* sicherheit_min);

// Width of a circle of diameter D at the depth y from its edge, cm:
// c(y) = D·sin(2·arcsin(√(y/D))) = 2·√(y·(D − y)).
double Get_Kreis_Sehne_cm(double D_cm, double y_cm);
// Chord of a circle section (diameter D, cover R of the outer bars, x the
// neutral-axis depth, z the lever arm, a the depth of the concrete resultant,
// all cm; mode 1 passes z = 0): the width at which the compression zone is
// judged. Sets `zone_ausserhalb` (byte 3 bit 0x40) when the shifted resultant
// leaves the zone between the bars. Rings: at most D − 2·ri.
double Get_Kreis_Sehne_Regel_15(double D_cm, double R_cm, double x_cm, double z_cm, double a_cm,
                                bool neue_norm, double ri_cm, bool* zone_ausserhalb);
// Lever arm of a fully compressed circle (3π/8·r) or ring
// (3π/8·(r⁴ − ri⁴)/(r³ − ri³)), cm; ri ≤ 0.001 is a full circle.
double Get_Kreis_Hebelarm_Voll_cm(double r_cm, double ri_cm);

// x/d from the two edge strains (any unit): (εmin/(εmin − εmax))·depth/d,
// clipped to 0 … 99; 0 when the strains are equal (the caller decides that
// case by the bar strains).
double Get_xd_15(double eps_min, double eps_max, double hoehe_cm, double d_cm);

// Minimum-reinforcement mode of a run: the integer part of Mindestbewehrung
// for a reinforced section designed (mode 0) under a new code when it
// exceeds 0.001; else 0.
int Get_Mindestbewehrungsmodus_15(int norm_neu, int bemessungsmodus, bool bewehrt,
                                  double mindestbewehrung);

// Bars of the inner ring of a circular ring section: min(32, ⌊32·A2/A1⌋).
int Get_Ring_Stabanzahl_15(double As1, double As2);

// Section values of the design run: centroid distance from the top edge
// (cm) and second moment (cm⁴ × 0.0001).
struct Querschnittswerte_15 {
  double schwerpunktabstand = 0;
  double traegheitsmoment = 0;
};
// Rectangle h × b.
Querschnittswerte_15 Calc_Rechteck_Werte_15(double h, double b);
// T-section: total height h, web width b, flange thickness hf and width bf
// on top. I-section: with a bottom flange hu × bu as well (hu 0 for a T).
// No positive part area: both values 0.
Querschnittswerte_15 Calc_Plattenbalken_Werte_15(double h, double b, double hf, double bf,
                                                 double hu = 0.0, double bu = 0.0);
// Circle of radius r, ring when ri ≥ 0.001.
Querschnittswerte_15 Calc_Kreis_Werte_15(double r, double ri);

// Cracking moments of the robustness cases: M+ = I/(h − z)·fctm·10 and
// M− = −I/z·fctm·10 (I and z the section values, h the design depth).
void Get_Robustheit_Momente_15(double I, double z, double hoehe, double fctm,
                               double* M_positiv, double* M_negativ);

// Safety factor of one case in check mode 1. The limit-state search is
// handed in: (γ) → status (positive: no limit state), safety factor, largest
// bar strain (per mille). With the case's own γ (> 0.001) one search
// decides; without it γ starts at 1.75 and follows the bar strain
// (Get_Gamma_Dehnung_15) until two values differ by less than 0.009, at most
// ten repetitions.
struct Modus1_Fall_15 {
  double sicherheit = 0;       // capped at 1000; −1.0 when not found
  double gamma_verwendet = 0;  // γ the case was checked with
  bool byte1_02 = false;       // safety factor below 0.995
  bool byte1_08 = false;       // iteration limit reached
  bool gefunden = false;
};
using Grenzzustand_Fn_15 = std::function<int(double gamma, double* sicherheit, double* eps_max_promille)>;
Modus1_Fall_15 Calc_Modus1_Fall_15(double gamma_fall, const Grenzzustand_Fn_15& grenzzustand);

// ---------------------------------------------------------------------------
// Confined columns of DIN 1045 (1988) 17.3.2: a solid circular column with a
// spiral (helix) around its core. The spiral raises the load the core
// carries; the run takes that gain off the compression of a case (ΔN ≥ 0 is
// added to the compressive N, kN).

// Code values of the concrete grade (common index 0 B15 … 4 B55): c1 weighs
// the spiral, c2 bounds the concrete. B25 to B55: c1 1.6, 1.7, 1.8, 1.9 and
// c2 0.42, 0.39, 0.37, 0.36; B15 and every other grade 0 (no confinement).
struct Umschnuerung_Betonwerte_15 {
  double c1 = 0, c2 = 0;
};
Umschnuerung_Betonwerte_15 Get_Umschnuerung_Betonwerte_15(int beton_index);
// Values of the spiral steel (common index 0 BSt 220/340, 1 BSt 420 S,
// 2 BSt 500 S), N/mm²: βS,w 220, 420, 500 and s2 220, 420, 420; 0 for any
// other grade (no confinement).
struct Umschnuerung_Stahlwerte_15 {
  double fs = 0, s2 = 0;
};
Umschnuerung_Stahlwerte_15 Get_Umschnuerung_Stahlwerte_15(int stahl_index);

// Slenderness of the circle, λ = l0/i with i = r/2: λ = 200·l0 (m)/r (cm),
// taken between 10 and 20 for the reduction of the spiral.
double Get_Umschnuerung_Schlankheit_15(double l0_m, double r_cm);
// Reduction of the spiral by slenderness: (30 − λ')·c1/20.
double Get_Umschnuerung_Abminderung_15(double lambda, double c1);
// Spiral as longitudinal steel times its strength, kN:
// Aw·βS,w with Aw = Asw·π·dk/sw (Asw = π·ds²/4 the bar, dk the core
// diameter, sw the pitch).
double Calc_Umschnuerung_Wendel_kN(double ds_mm, double sw_cm, double dk_m, double fs_MPa);
// Concrete term (2.3·A − 1.4·Ak)·c2·βR, kN.
double Calc_Umschnuerung_Beton_kN(double A_m2, double Ak_m2, double c2, double betaR_MPa);

struct Umschnuerung_Eingabe_15 {
  double r_cm = 0;          // radius of the column (Hoehe)
  double rk_cm = 0;         // core radius, to the axis of the spiral (Breite)
  double l0_m = 0;          // buckling length (Gurt_unten_Dicke)
  double ds_mm = 0;         // spiral bar diameter (Gurt_oben_Breite)
  double sw_cm = 0;         // pitch (Gurt_unten_Breite)
  double A_m2 = 0;          // gross area (Flaeche)
  double betaR_MPa = 0;     // design strength βR of the concrete
  int beton_index = -1;     // common concrete index
  int stahl_index = -1;     // common steel index of the spiral
};
struct Umschnuerung_15 {
  bool aktiv = false;       // geometry and grades allow a gain
  double dk_m = 0, Ak_m2 = 0, A_m2 = 0, betaR_MPa = 0;
  double lambda = 0;        // λ' (10 … 20)
  double Abminderung = 0;   // (30 − λ')·c1/20
  double Wendel_kN = 0;     // Aw·βS,w
  double Beton_kN = 0;      // (2.3·A − 1.4·Ak)·c2·βR
  double Stahlterm_kN_m2 = 0;  // c2·s2·1000 (a stress, kN/m²)
};
// The terms of a confined column. Not active (all 0) without a positive
// radius, pitch and bar diameter, with a core radius not inside the column
// or without code values of the grades.
Umschnuerung_15 Calc_Umschnuerung_15(const Umschnuerung_Eingabe_15& e);
// Gain of one case (DIN 1045 (1988) 17.3.2), kN, from the case's N, M and the
// second force pair f2·(N2, M2) at the global factor 2.1: with the γ-fold
// compression Nγ = 2.1·N + f2·N2 < −0.001 and e = |2.1·M + f2·M2|/|Nγ| (m),
// when 8e < dk: ΔN = (1 − 8e/dk)·(reduction·Aw·βS,w − (A − Ak)·βR)/2.1,
// 0 when negative, and never more than the compression |Nγ|/2.1 (the gain
// relieves the core; it never turns the column into a tension member).
double Calc_Umschnuerung_dN_15(const Umschnuerung_15& u, double N_kN, double M_kNm, double f2, double N2_kN,
                               double M2_kNm);

}  // namespace kuvo
