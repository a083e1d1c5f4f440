// The cache of computed temperature grids and the hot cross-section: stress-
// strain lines at elevated temperature, material laws, reinforcement areas
// and the reinforcement design of the hot section.
#pragma once

#include <cstdint>
#include <vector>

#include "concrete/checks/brand.h"

namespace kuvo {

struct StahlBeton_Struct;
struct Spannungsdehnungslinie;
struct BTN_Modusergebnis;

// ---------------------------------------------------------------------------
// Temperature grid cache: a ring of 100 slots owned by its caller (a check's
// run record hands its own down to the fire design); the stored grids are
// freed with it.

inline constexpr int kBrand_Cache_Plaetze = 100;

struct Brand_Profil_Cache {
  std::vector<BetonBrandRes> platz;  // grows to kBrand_Cache_Plaetze slots
  int zaehler = 0;                   // slots searched; the next save goes to slot zaehler (0 after the last)

  Brand_Profil_Cache() = default;
  ~Brand_Profil_Cache();
  Brand_Profil_Cache(const Brand_Profil_Cache&) = delete;
  Brand_Profil_Cache& operator=(const Brand_Profil_Cache&) = delete;
};

// Stores the record's grid with its fire input; 0 when it has no grid.
int Save_Brand_Beton(Brand_Profil_Cache& cache, const BetonBrandRes* r);
// Copies a stored grid of the same fire input into the record; 1 on a hit.
int Check_Brand_Beton(const Brand_Profil_Cache& cache, BetonBrandRes* r);
// Empties the cache.
void Clear_Brand_Beton_Cache(Brand_Profil_Cache& cache);

// ---------------------------------------------------------------------------
// Hot cross-section

Spannungsdehnungslinie* Make_BTN_Betonlinie(int norm_neu, int guete, double fc, double epsD, double epsu,
                                            double epsV, double exponent, double p8, double p9, int gesetz);
Spannungsdehnungslinie* Make_BTN_Stahllinie(int norm_neu, int guete, double fy, double ft, double epsu,
                                            double epsV, double Es, int gesetz);
void Set_BTN_Materialgesetze(const StahlBeton_Struct* s, BTN_Querschnitt* q, int beton_gesetz, int stahl_gesetz);
void Set_BTN_Bewehrungsflaechen(const double* flaechen, BTN_Querschnitt* q);
// 0 designed (areas scaled), 5 no forces, 3 and 6 design failed, 7 the
// solution factor stays below 0.995.
int Bemesse_BTN_Bewehrung(double* flaechen, BTN_Querschnitt* q, double N, double My, double Mz,
                          BTN_Modusergebnis* ergebnis);

struct Auswertepunkt {
  std::int32_t nummer;
  double y;
  double z;
  double wert;
};
void Init0_Auswertepunkte(int n, Auswertepunkt* punkte);

}  // namespace kuvo
