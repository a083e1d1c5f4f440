// Masonry unit catalogue: unit types after EN 771-1 to EN 771-4 (with
// DIN 20000-401) and, for some clay units, after their general technical
// approvals; five groups, one per unit kind, a constant table built from the
// unit constants at start-up.
//
// A unit is named by its unit kind (the group) and its list position within
// the group (`Katalogstein` of the options; -1 none). The strength rules name
// units by their unit number: in groups 1 to 4 it is the list position, in
// the clay group two units stand beside their relatives but carry the last
// numbers (position 4 "HLzE" number 38, position 16 "PHLzE" number 39).
#pragma once

namespace kuvo {

constexpr int kMwk_Katalog_Gruppen = 5;

// The texts are UTF-8 in memory; the fields hold the longest text whole (the
// approval numbers "Z-17.1-982/Z-17.1-674" take 21 characters).
struct Mwk_Katalogstein {
  char Bezeichnung[80];
  char Kurzzeichen[24];
  char Norm[32];
  int Lochbild;    // 0 Hohlblockstein, 1 Hochlochstein, 2 Vollstein
  int Zulassung;   // 1: own characteristic strengths from its approval
};

// Number of units in the group of a unit kind (0 outside 0..4).
int Mwk_Katalog_Gruppengroesse(int sorte);

// Fills the caller's record with the unit at the position. Unit kind 0..4
// with a position outside the group gives the unit "???"; any other unit kind
// leaves the record as it was.
void Get_Mwk_Katalogstein(int sorte, int position, Mwk_Katalogstein& answer);
int Get_Mwk_Katalogstein_Zulassung(int sorte, int position);
// 1 for the clay plan elements (unit numbers 12 to 24 and 39).
int Is_Mwk_Planelement(int sorte, int position);
// Unit number of the unit at the position; -1 outside the catalogue.
int Map_Mwk_Katalognummer(int sorte, int position);

}  // namespace kuvo
