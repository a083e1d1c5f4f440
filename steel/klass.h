// Width-to-thickness classification of the plate parts of the current
// section after DIN 18800-1 (Tab. 12 to 15, 18) and EN 1993-1-1 Table 5.2.
//
// Each line of the stress layout is a plate part of one kind (circular tube,
// internal part, outstand part with its free edge at the first or at the
// second end) with the normal stresses at its two ends (N/mm², tension
// positive). From them follow ψ, α, k_σ, ε and the c/t limits of classes 1
// to 3; the greatest ratio c/t over its limit is kept per class, separately
// for the internal parts (with the tubes) and for the outstand parts. An
// angle is held, besides, to the class-3 rule of EN 1993-1-1 for angles.
#pragma once

#include <cstdint>
#include <functional>

#include "steel/profil_lader.h"

namespace kuvo {

// Part kinds (steel/profil_lader.h): kTeil_Keine −2 not classified,
// kTeil_Rohr −1 wall of a circular tube, kTeil_Frei_Anfang 0 outstand with
// the free edge at the first end, kTeil_Frei_Ende 1 at the second end,
// kTeil_Innen 2 internal part.

// Design codes.
constexpr std::int32_t kNorm_DIN18800 = 0;
constexpr std::int32_t kNorm_EN1993 = 1;

// Flags of Check_Klassifizierung: the member is verified for its buckling
// resistance (EN 1993-1-1 6.3). Its class-3 limits are then those of Table
// 5.2 as they stand, without the raise of ε for a stress below the design
// strength (5.5.2(10)); under DIN 18800 the flag changes nothing.
constexpr std::int32_t kKlass_Knicknachweis = 0x1;

// Reads line i of a section: its part kind (kTeil_Keine when none), c/t and
// the end stresses in N/mm²; outputs may be null.
using Linie_Teilart_Funktion = std::function<int(int line, double* c_t, double* sigma_start, double* sigma_end)>;

// An angle: two straight outstand legs joined along one edge, h and b the
// outer lengths of the legs (h the longer one), t the thickness (the
// thinner leg's), in one unit. EN 1993-1-1 Table 5.2 (sheet 3) holds an
// angle in compression to h/t ≤ 15ε and (b + h)/(2t) ≤ 11.5ε for class 3,
// beside the outstand limits of each leg (sheet 2); classes 1 and 2 are
// those of the outstand legs. The sheet does not apply to angles in
// continuous contact with other components: the members this program
// checks are free bars, so it applies to every angle.
//
// DIN 18800-1 has no rule for the angle as a whole: each leg is an outstand
// plate strip (Tab. 13, Tab. 15, Tab. 18), and DIN 18800-2 gives angles no
// b/t limit of their own. Under DIN the legs are classed by the outstand
// rule alone.
struct Klass_Winkel {
  double h = 0.0, b = 0.0, t = 0.0;
};

// The rule that set a class's utilisation of the outstand parts.
constexpr std::int32_t kKlass_Regel_ct = 0;         // c/t of a plate part
constexpr std::int32_t kKlass_Regel_Winkel_h = 1;   // h/t of an angle
constexpr std::int32_t kKlass_Regel_Winkel_bh = 2;  // (b + h)/(2t) of an angle

struct Klass_Eingabe {
  std::int32_t norm;        // 0 DIN 18800, 1 EN 1993
  double f_y;               // N/mm²
  double E;                 // N/mm²
  double sigma_Rd;          // design strength, N/mm²
  std::int32_t line_count;  // lines of the part table
  Linie_Teilart_Funktion teilart;
  // The section is this angle (its legs the outstand parts of the table);
  // null for any other section.
  const Klass_Winkel* winkel = nullptr;
};

// One plate part given to Calc_cd_Grenzwerte.
struct Klass_Teil {
  std::int32_t norm;
  double f_y, E, sigma_Rd;
  std::int32_t kind;
  double sigma_1, sigma_2;  // end stresses, N/mm², tension positive
};

struct Klass_Grenzwerte {
  double eps = 1.0;
  double eps_3 = 1.0;       // ε of class 3 (raised for stresses below σ_Rd)
  double alpha = 1.0;
  double psi = 1.0;
  double k_sigma = 1.0;
  double grenze[3] = {0.0, 0.0, 0.0};  // c/t limits of classes 1, 2, 3
};

// Output slots.
constexpr int kKlass_Aussen = 0;    // 0-2: outstand parts, classes 1-3
constexpr int kKlass_Innen = 3;     // 3-5: internal parts and tubes
constexpr int kKlass_Max = 6;       // 6-8: over all parts
constexpr int kKlass_Eps = 12;      // 12-14: ε of the part that set 6-8
constexpr int kKlass_Werte = 15;

struct Klass_Ausgabe {
  double werte[kKlass_Werte];
  // Per class 1 to 3 the rule (kKlass_Regel_…) that set the outstand
  // parts' utilisation (slots 0 to 2).
  std::int32_t regel_aussen[3];
};

// The class-3 limits of an angle in compression (EN 1993-1-1 Table 5.2,
// sheet 3): ε, ε₃, the two ratios and their limits 15ε₃ and 11.5ε₃. The
// limits stay 0 under DIN 18800, without compression (s_1, the greatest
// compressive stress of the angle in N/mm², not above 1e-5 f_y) and for an
// angle without thickness.
struct Klass_Winkel_Grenzwerte {
  double eps = 1.0;
  double eps_3 = 1.0;
  double h_t = 0.0;        // h/t
  double bh_2t = 0.0;      // (b + h)/(2t)
  double grenze_h_t = 0.0;
  double grenze_bh_2t = 0.0;
};
int Calc_Winkel_Grenzwerte(std::int32_t norm, double f_y, double E, double sigma_Rd, double s_1,
                           const Klass_Winkel& winkel, Klass_Winkel_Grenzwerte* limits);

// The angle of the section loaded in `dwqb`: true when its classified
// plate parts are exactly two outstand legs that meet at one node (the
// legs' outer lengths from their mid-lines plus half the other leg's
// thickness).
bool Get_Klass_Winkel(const DWQB_Modell& dwqb, Klass_Winkel* winkel);

// ε, ψ, α, k_σ and the limits of one part. Answers 1.
int Calc_cd_Grenzwerte(const Klass_Teil* part, Klass_Grenzwerte* limits);
// All parts of the input. 0 without input or output, else 1.
int Calc_Klassifizierung(const Klass_Eingabe* input, Klass_Ausgabe* output);

// The classification of the section loaded in `dwqb` (parts by
// Get_Linie_Teilart from the given stress evaluation) for the behaviour level 0 elastic (class 3), 1
// elastic-plastic (class 2), 2 plastic (class 1): the internal-part and
// outstand-part utilisation and the ε of that class. The factor is not
// read (the member check passes 1.0); flags kKlass_Knicknachweis or 0.
// 1 when it ran, else 0 with all outputs 0 (a level outside 0 to 2).
// Outputs may be null.
// The same over the parts of a reader (σ_Rd 0: class 3 without the raise).
// An angle (winkel not null) adds its class-3 rule to the outstand parts;
// *regel (kKlass_Regel_…) tells which rule set *U_aussen.
int Check_Klassifizierung_Teile(Linie_Teilart_Funktion teilart, std::int32_t line_count, std::int32_t norm,
                                std::int32_t level, double f_y, double E, double sigma_Rd, double* U_innen,
                                double* U_aussen, double* eps, const Klass_Winkel* winkel = nullptr,
                                std::int32_t* regel = nullptr);
int Check_Klassifizierung(const DWQB_Modell& dwqb, const Profil_Spannungen_Ergebnis& stresses, std::int32_t norm, std::int32_t flags, std::int32_t level, double f_y, double E,
                          double sigma_Rd, double factor, double* U_innen, double* U_aussen, double* eps,
                          std::int32_t* regel = nullptr);

}  // namespace kuvo
