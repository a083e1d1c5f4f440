// Options of the elastic splitting (building-model page "Steifigkeiten"):
// which deformation parts make up the stiffness of each kind of bracing
// element, and the shares of the slab stiffness. Held in "#BASICS"
// (Basics_Daten::Aufteilung_Schalter, Platten_Steifigkeit).
#pragma once

#include "walltypes/requests.h"

namespace kuvo {

// Switch indices in Basics_Daten::Aufteilung_Schalter (order of the page).
enum Aufteilung_Schalter_Index : int {
  AS_BIEGEVERFORMUNG = 0,
  AS_SCHUBVERFORMUNG = 1,
  AS_ELASTIZITAET_RIEGEL = 2,
  AS_ELASTIZITAET_STIELE = 3,
  AS_ELASTIZITAET_DIAGONALEN = 4,
  AS_NACHGIEBIGKEIT_VM = 5,
  AS_SCHUBBEANSPRUCHUNG_BEPLANKUNG = 6,
  AS_NORMALKRAFT_RANDRIPPEN = 7,
  AS_QUERDRUCK_RANDRIPPE = 8,
};
// Percent indices in Basics_Daten::Platten_Steifigkeit.
enum Platten_Steifigkeit_Index : int {
  PS_BIEGUNG = 0,   // Plattensteifigkeit_Biegung, default 50
  PS_VERTIKAL = 1,  // Plattensteifigkeit_Vertikal, default 0
  PS_WOELBKRAFT = 2,  // Woelbkraft_Anteil, default 0
};

// The nine switches as the materials get them.
Steifigkeit_Schalter Get_ElasticSplit_Schalter();

// Restores the page's invariants: one of bending/shear on (the one the user
// did not just switch off), one steel switch on (diagonals), one timber
// switch on (sheathing shear); remembers the bending switch.
void Restore_ElasticSplit_Invariants();

// Builds the page into the main sheet's graphic area (or into `area`):
// centred picture, nine check boxes, three percentage fields.
void Fill_ElasticSplit_Options_Page();
void Fill_ElasticSplit_Options_Page(int area);

}  // namespace kuvo
