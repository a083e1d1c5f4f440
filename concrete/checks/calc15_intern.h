// Working state of one section design run, shared by the modules of
// Calc_15 (ultimate design, check modes, minimum reinforcement, shear
// stage). One run at a time: the state lives for the call of Calc_15.
#pragma once

#include <cstdint>
#include <vector>

#include "concrete/checks/btn015.h"
#include "concrete/checks/calc15_regeln.h"
#include "concrete/section/qm.h"

namespace kuvo {

struct Schub_Torsion_Daten;

inline constexpr double kC15_Null = 0.001;                     // zero of forces, areas, angles
inline constexpr double kC15_Eps = 1.1920928955078125e-07;     // zero of strains and denominators
inline constexpr double kC15_Gross = 3.4028234663852886e38;    // start of minimum searches
inline constexpr int kC15_Ring = 32;                           // bars of one ring
inline constexpr int kC15_Staebe = 2 * kC15_Ring;

struct Calc15_Lauf {
  Btn015_Eingabe* e = nullptr;
  Qm* q = nullptr;
  int m = 1, n = 2, richtungen = 1;
  int typ = 0;
  bool kreis = false, ring = false, flaeche = false;
  double D = 0, B = 0;         // design depth and width, cm
  double zs = 0, I = 0;        // centroid distance from the top (cm), second moment (cm⁴·0.0001)
  bool neu = false, norm_a = false, norm_c = false, norm_ec = false, norm_d = false;
  bool national = true;        // no Eurocode family, or the national rules of its annex
  int mind_modus = 0;          // minimum-reinforcement mode (1, 2, 3; 0 none)
  int anzahl = 0;              // load entries of the run
  int robust = 0;              // first robustness entry (anzahl when none)
  int art = 0;                 // Bewehrungsart of the options
  double eps_zentrisch = -0.002;
  double eps_stahl_1 = 0, eps_stahl_2 = 0;   // first and second limit of the steel law
  double verh_grenze = 0.30;
  std::vector<double> dN, dM;  // additions of every entry (confined column, minimum moment)
  Umschnuerung_15 umschnuerung;  // confined column of the 1988 code (aktiv false otherwise)
  std::vector<double> eps_promille_max;  // largest bar strain per entry (‰)
  // bars of the current case
  int nStaebe = 0;
  double z[kC15_Staebe] = {};  // m from the top
  double As[kC15_Staebe] = {}; // m²
  double oben = 0, unten = 0;  // layer distances of the case's direction, cm
  int k0 = 0;                  // first layer of the case's direction
  Qm_Zusatzstaebe zusatzstaebe;  // added bars of the run's designs (ring bars kept per section)

  Result15& R(int i) const { return e->Ergebnis.Result15_Speicher[i]; }
  const double* W(int i) const { return e->Lasten.Last15_Eintraege[i].Wert; }
  bool eurocode() const { return norm_ec || norm_d; }
  // Direction (0 or 1) of entry i.
  int Richtung(int i) const;
};

// Flag helpers: byte b, mask.
inline void Setze(Result15& r, int b, std::uint8_t mask) { r.Flags[b] |= mask; }
inline bool Hat(const Result15& r, int b, std::uint8_t mask) { return (r.Flags[b] & mask) != 0; }
inline std::uint16_t Flagwort(const Result15& r) {
  return static_cast<std::uint16_t>(r.Flags[0] | (r.Flags[1] << 8));
}

// Per-case preparation of modes 0 to 2: layer distances and bars of the
// case's direction, the centric-compression limit, the flags, the additions
// ΔN (confined column) and ΔM (minimum moment) of the entry. The flags are
// cleared and set anew only for a case that starts (`neuer_fall`); the
// shear stage prepares a designed case again and keeps the flags of its
// ultimate design.
void Prepare_Fall_15(Calc15_Lauf& L, int i, bool neuer_fall = false);
// Marks a failed case (byte 0 bit 0x40) with the values of the failure.
void Set_Fall_Versagt_15(Calc15_Lauf& L, int i, double gamma);
// Largest and smallest bar strain (‰) of the plane ε1 (top) to ε2 (bottom).
void Get_Stabdehnungen_15(const Calc15_Lauf& L, double e1, double e2, double* maxi, double* mini);

// Modes 1, 2, 3 of a given reinforcement: status of Calc_15.
int Calc15_Modus1(Calc15_Lauf& L);
int Calc15_Modus2(Calc15_Lauf& L);
int Calc15_Modus3(Calc15_Lauf& L);

// Minimum rules of one case (first pass, after the engine's results).
void Apply_Mindestregeln_15(Calc15_Lauf& L, int i, double N);
// At the first robustness entry: which robustness entries stay.
void Select_Robustheit_15(Calc15_Lauf& L);
// After the loop: robustness maxima and the transverse ratio.
void Aggregate_Mindest_15(Calc15_Lauf& L);

// Plates and walls after the ultimate loop: the reinforcement ratio of
// every base load case (byte 0 bit 0x08 above the maximum).
void Check_Platten_Bewehrungsgrad_15(Calc15_Lauf& L);
// Input of one shear design of the shear stage: section data of the case's
// direction (cm), the longitudinal tension reinforcement handed over (cm²),
// forces (kN, kNm).
struct Schub_Eingabe_15 {
  double b = 0, h = 0, ri = 0, d = 0, zd = 0, xd = 0, oben = 0, unten = 0;
  double As_laengs = 0;
  double N = 0, M = 0, V = 0, T = 0;
  // Stress of the longitudinal tension reinforcement (N/mm²) under the
  // case's forces, evaluated when the fatigue check is on; otherwise the
  // shear record keeps its start value.
  bool sigma_s_gesetzt = false;
  double sigma_s = 0;
};

// Section part of the shear record of a case: kind (circles and the plate
// kinds 5, 6, 7 as rectangles), web width, depth, flanges, covers, centroid,
// and the moment. A T-section whose flange is narrower than its web is the
// T upside down: it is handed over turned, with the wide part as the flange
// at the top (flange thickness h − h_f), the covers swapped, the centroid
// measured from the other edge and the moment's sign changed, so that the
// record's flange lies on the side the record's moment compresses.
void Fill_Schub15_Querschnitt(const Calc15_Lauf& L, const Schub_Eingabe_15& s, Schub_Torsion_Daten* d);

// Design switches of the shear record of a case from the check options:
// member kind from the method Schub_Verfahren (0 beam, 1 and 2 slabs; a
// method of 1 or more as 2 under the partial-safety codes; plates 5 and 7
// at least 2), stirrup grade and angle, the minimum switch (DIN 1045
// (7.88): the coverage Schub_Vereinfacht), the strut variant (-1 for walls
// in their plane and plain concrete, else Schub_Option_5 under the
// partial-safety codes and Schub_Option_2 under DIN 1045 (7.88)), the given
// strut angle Schub_Wert_3 and the simplified angle Schub_Option_9, the
// cover that bounds the lever arm or the wall's plain-concrete factor, the
// efficiency Schub_Kreiswert of the stirrups of a circle, the provided
// stirrups.
void Fill_Schub15_Optionen(const Calc15_Lauf& L, Schub_Torsion_Daten* d);

// Stress of the longitudinal reinforcement on the tension side (N/mm²) of
// one load state (N kN, M kNm) with the areas As[0] (bottom) and As[1] (top)
// of the layers k0, k0 + 1 (cm²), through the single evaluation of the
// stress driver: the bottom layer for M > 0.001 and for circles (the outer
// ring), the top layer for M < -0.001, else the layer of the larger stress.
// 0 and *sigma_s, or 1 when the evaluation failed (*sigma_s untouched). The
// strain fields of the options and the stress results are left as found.
int Get_Schub_Stahlspannung_15(Btn015_Eingabe* e, int m, int n, int k0, const double As[2], double N, double M,
                               double* sigma_s);

// Shear and torsion stage (design mode 0, Schubbemessung on): every load
// case through the shear design, flags, run extremes; for plates and walls
// the principal shear direction, the combination of the transformed cases
// and the distribution of the torsion reinforcement.
void Calc15_Schubstufe(Calc15_Lauf& L);

}  // namespace kuvo
