// Design result records of the walls and columns, one per element and
// calculation, chosen by material code and column flag. The first field of
// every record (Objekt_Result::Zustand) is its error code, 0 when valid.
// Utilisations are fractions (1.0 = 100 %). The first call of a check for a
// new record is the initialisation (situation code −1); each later call
// merges: utilisations keep their maximum, support forces their minimum,
// the error code is that of the latest call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/objresult.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/userdef/userdef.h"

namespace kuvo {

// Start value of support forces not yet computed.
inline constexpr double kKeineAuflagerkraft = 1e100;

struct Holztafel_Result : Objekt_Result {
  int32_t Kriterium = 0;          // 1 fasteners, 2 sheathing shear, 3 sheathing buckling
  double Scheibenbeanspruchung = 0;
  double Schwellenpressung = 0;
  double Aussenrippen = 0;
  double Innenrippen = 0;
  double Druckgurt = 0;
  double Verformung = 0;
  double MaxAusnutzung = 0;
  int32_t Auflager_Flag = 0;
  double A_links = kKeineAuflagerkraft;   // kN, tension negative
  double A_rechts = kKeineAuflagerkraft;  // kN
};

struct Holzstuetze_Result : Objekt_Result {
  double Knicken_x = 0;  // −1.0 when not asked for
  double Knicken_y = 0;
  double MaxAusnutzung = 0;
};

struct Mauerwerkspfeiler_Result : Objekt_Result {
  int32_t Status = 0;  // engine status word, OR-ed over all calls
  double N = 0;        // kN, compression positive, of the governing call
  double MaxAusnutzung = 0;
};

// Masonry wall: the check keeps its per-situation and per-section values in
// `Werte` (layout of the masonry module).
struct Mauerwerkswand_Result : Objekt_Result {
  std::vector<double> Werte;
  double MaxAusnutzung = 0;
};

struct Stahlbetonstuetze_Result : Objekt_Result {
  int32_t Status = 0;  // 2 max. ratio, 4 min. crack reinforcement, 8 slenderness
  std::array<double, 4> Werte{};
  double A_s = 0;  // cm²; −1.0 after a failed call
};

struct Stahlbetonwand_Result : Objekt_Result {
  std::vector<double> Werte;     // per-situation values of the check
  double Z_links = 0, Z_rechts = 0;      // anchor forces, kN
  double As_z_links = 0, As_z_rechts = 0;  // cm²
  double Keil_links = 0, Keil_rechts = 0;  // m
  double a_sh = 0, a_sv = 0;               // cm²/m per side
  double MaxAusnutzung = 0;
};

struct Stahlverband_Result : Objekt_Result {
  int32_t Gueltig = 0;
  std::array<std::array<double, 11>, 5> Schnittgroessen{};
  std::array<double, 2> Auflager{};
  std::array<std::array<double, 4>, 5> Stabwerte{};
  double MaxAusnutzung = 0;
};

struct Stahlstuetze_Result : Objekt_Result {
  int32_t Gueltig = 0;
  double N_max = 0;  // kN, compression positive
  double N_min = 0;
  double MaxAusnutzung = 0;
};

// Solid timber wall: `Vollholzwand_Result` of walltypes/solidtimber/vollholz.h.

// Merge rules shared by the checks of the small records.
void Merge_Holzstuetze(Holzstuetze_Result& r, int code, bool ask_x, double u_x, bool ask_y, double u_y,
                       int32_t error);
void Merge_Mauerwerkspfeiler(Mauerwerkspfeiler_Result& r, int code, bool failed, double utilisation,
                             int32_t status, double N_extremes);
void Merge_Stahlstuetze(Stahlstuetze_Result& r, int code, double N_extremes, double utilisation);

// Accessors (record may be null).
double Get_Holztafel_MaxAusnutzung(const Holztafel_Result* r);
double Get_Holzstuetze_MaxAusnutzung(const Holzstuetze_Result* r);
double Get_Mauerwerkswand_MaxAusnutzung(const Mauerwerkswand_Result* r);
double Get_Mauerwerkspfeiler_MaxAusnutzung(const Mauerwerkspfeiler_Result* r);
double Get_Stahlbetonwand_MaxAusnutzung(const Stahlbetonwand_Result* r, double* a_sh, double* a_sv,
                                        double* As_z);
double Get_Stahlbetonstuetze_Bewehrung(const Stahlbetonstuetze_Result* r, double* A_s);
double Get_Stahlverband_MaxAusnutzung(const Stahlverband_Result* r);
double Get_Stahlstuetze_MaxAusnutzung(const Stahlstuetze_Result* r);

// Panel user data of the result pages.
struct Result_Panel_Daten {
  int32_t Nummer = 0;
  int32_t Material = 0;
  int32_t Stuetze = 0;
  double Laenge = 0;  // m
  double Hoehe = 0;   // m
  const void* Daten = nullptr;  // the material's sub-record
  const Objekt_Result* Result = nullptr;
};

}  // namespace kuvo
