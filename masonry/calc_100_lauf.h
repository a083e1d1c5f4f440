// Masonry proof engine, inside: the state of one run shared by the set-up
// and the proofs. Not for callers outside the engine.
#pragma once

#include "codes/ec6.h"
#include "masonry/calc_100.h"
#include "masonry/mwk_formeln.h"

namespace kuvo {

// The proof switches of a run after the set-up's rules.
struct Mwk100_Schalter {
  int Druck, Zug, Schub, Knicken, Biegung_Knicken, Exzentrizitaet, Randdehnung, Horizontallast,
      Kellerwand, Teilflaeche, Mindestauflast;
};

// The working state of one run: its own copy of the input (load counts
// bounded, γ_M and ζ of the design situation in its options), the result it
// fills and the rules it follows.
struct Mwk100_Lauf {
  Data_Mwk100* d = nullptr;   // the run's copy of the input
  Result_Mwk100* r = nullptr;
  Stab_MwkOps* o = nullptr;   // d->Optionen
  const Mwk_Regeln* regeln = nullptr;  // the rules of the run
  Mwk_Pfad pfad = Mwk_Pfad::DIN;
  Mwk100_Schalter nw{};
  double d_w = 0.0;         // thickness [m]
  double e_t = 0.0;         // additional eccentricity of walls [m]
  double lambda_lim = 25.0; // slenderness limit

  // The annex block of the rules; null: DIN 1053-100.
  const NAD_EC6_Params* annex() const { return regeln->Annex; }
  bool ec6() const { return annex() != nullptr; }
  // Factor from the values of a load case to totals: l_w for a wall whose
  // loads are per metre, else 1.
  double je_Meter() const { return d->Pfeiler == 0 && d->Lasten_absolut == 0 ? r->Laenge : 1.0; }
};

Mwk_Pfad Mwk100_Pfad(const NAD_EC6_Params* annex);

// The proofs, each on its block of the result.
void Mwk100_Druck(Mwk100_Lauf& L);             // compression
void Mwk100_Knicken(Mwk100_Lauf& L);           // buckling
void Mwk100_Kombiniert(Mwk100_Lauf& L);        // combined bending and buckling
void Mwk100_Schub(Mwk100_Lauf& L);             // shear
void Mwk100_Teilflaeche(Mwk100_Lauf& L);       // partial-area compression
void Mwk100_Platte(Mwk100_Lauf& L);            // plate bending
void Mwk100_Aussergewoehnlich(Mwk100_Lauf& L); // accidental actions
void Mwk100_Kellerwand(Mwk100_Lauf& L);        // basement walls
void Mwk100_Mindestauflast(Mwk100_Lauf& L);    // minimum vertical load
void Mwk100_Exzentrizitaet(Mwk100_Lauf& L);    // planned eccentricities
void Mwk100_Randdehnung(Mwk100_Lauf& L);       // edge strain

}  // namespace kuvo
