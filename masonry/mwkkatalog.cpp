// Masonry unit catalogue: the constants by unit number and the lookup.
#include "masonry/mwkkatalog.h"

#include <array>
#include <cstring>

namespace kuvo {

namespace {

// Turns the constant tables, which list units by unit number, into ready records addressed by unit
// kind and list position, and answers lookups on them. At start-up each valid position is mapped
// to its unit number, the matching constant is searched in the group's table, and its texts and
// codes are copied into a fixed array. Later queries only read that array, or recompute the number
// from the position. The group sizes bound both the filling and the lookups, so they must agree
// with the tables and the position mapping.
constexpr int kGroupSize[kMwk_Katalog_Gruppen] = {28, 16, 5, 6, 7};
// Must be at least the largest group size, because it sets the row length of the catalogue array.
// Shorter groups leave zeroed records at the end of their row.
constexpr int kMaxGroup = 28;

// One unit of the constants: its unit number, name, abbreviation, standard or
// approval, hole pattern and approval flag.
struct Unit_Constant {
  // Search key, which has to be unique within a group because the search stops at the first match.
  int number;
  const char* name;
  const char* abbreviation;
  const char* norm;
  int lochbild;
  // Reaches the catalogue only for the clay group.
  int zulassung;
};

// Clay units (EN 771-1, DIN 20000-401, approvals), by unit number.
const Unit_Constant kClay[] = {
    {0, "Vollziegel", "Mz", "EN 771-1", 2, 0},
    {1, "Hochlochziegel", "HLz", "EN 771-1", 1, 0},
    {2, "Hochlochziegel mit Lochung A", "HLzA", "EN 771-1", 1, 0},
    {3, "Hochlochziegel mit Lochung B", "HLzB", "EN 771-1", 1, 0},
    {38, "Hochlochziegel mit Lochung E", "HLzE", "DIN 20000-401", 1, 0},
    {4, "Leichthochlochziegel W mit Lochung B", "HLzW", "EN 771-1", 1, 0},
    {5, "Mauertafelziegel", "HLzT", "EN 771-1", 1, 0},
    {6, "Vollklinker", "KMz", "EN 771-1", 2, 0},
    {7, "Hochlochklinker", "KHLz", "EN 771-1", 1, 0},
    {8, "Keramik-Vollklinker", "KK", "EN 771-1", 2, 0},
    {9, "Keramik-Hochlochklinker", "KHK", "EN 771-1", 1, 0},
    {10, "Höhenausgleichsziegel", "HA", "EN 771-1", 2, 0},
    {11, "U-Schalen", "U", "EN 771-1", 2, 0},
    {12, "Planvollziegel", "PMz", "EN 771-1", 2, 0},
    {13, "Planhochlochziegel mit Lochung A", "PHLzA", "EN 771-1", 1, 0},
    {14, "Planhochlochziegel mit Lochung B", "PHLzB", "DIN 20000-401", 1, 0},
    {39, "Planhochlochziegel mit Lochung E", "PHLzE", "EN 771-1", 1, 0},
    {15, "Mauertafel-Planziegel", "PHLzT", "EN 771-1", 1, 0},
    {16, "Planklinker", "PKMz", "EN 771-1", 2, 0},
    {17, "Poroton-Planhochlochziegel-T", "Plan-T", "Z-17.1-678", 1, 1},
    {18, "Poroton-T8-/T9-Planziegel", "T8/T9", "Z-17.1-982/Z-17.1-674", 1, 1},
    {19, "Poroton-Planhochlochziegel-T10", "T10", "Z-17.1-890", 1, 1},
    {20, "Poroton-Planhochlochziegel-T12", "T12", "Z-17.1-877", 1, 1},
    {21, "Poroton-T14-Planhochlochziegel", "T14", "Z-17.1-651", 1, 1},
    {22, "Poroton-T16-Planhochlochziegel", "T16", "Z-17.1-651", 1, 1},
    {23, "Poroton-S9-Planziegel", "S9", "Z-17.1-1058", 1, 1},
    {24, "Poroton-S10-Planziegel", "S10", "Z-17.1-1017", 1, 1},
    {25, "Poroton-S11-0,9", "S11", "Z-17.1-812", 1, 1},
};

// Calcium-silicate units (EN 771-2).
const Unit_Constant kCalciumSilicate[] = {
    {0, "KS-Vollsteine (h ¾ 123 mm)", "KS", "EN 771-2", 2, 0},
    {1, "KS-Lochsteine (h ¾ 123 mm)", "KS L", "EN 771-2", 1, 0},
    {2, "KS-R-Steine (h ¾ 113 mm)", "KS-R", "EN 771-2", 2, 0},
    {3, "KS-R-Blocksteine (123 mm < h ¾ 238 mm)", "KS-R", "EN 771-2", 2, 0},
    {4, "KS-R-Hohlblocksteine (123 mm < h ¾ 238 mm)", "KS L-R", "EN 771-2", 0, 0},
    {5, "KS-R-Plansteine", "KS-R P", "EN 771-2", 2, 0},
    {6, "KS-R-Plansteine (Lochsteine)", "KS L-R P", "EN 771-2", 1, 0},
    {7, "KS-R-Planelemente", "KS XL", "EN 771-2", 2, 0},
    {8, "KS-ISO Kimmsteine", "KS ISO", "EN 771-2", 2, 0},
    {9, "KS-U-Schalen", "KS-U", "EN 771-2", 2, 0},
    {10, "KS-Vormauersteine (Vollsteine)", "KS Vm", "EN 771-2", 2, 0},
    {11, "KS-Vormauersteine (Lochsteine)", "KS Vm L", "EN 771-2", 1, 0},
    {12, "KS-Verblender (Vollsteine)", "KS Vb", "EN 771-2", 2, 0},
    {13, "KS-Verblender (Lochsteine)", "KS Vb L", "EN 771-2", 1, 0},
    {14, "KS-Fasensteine", "KS-F", "EN 771-2", 2, 0},
    {15, "KS-Bauplatten", "KS-BP", "EN 771-2", 2, 0},
};

// Lightweight-concrete units (EN 771-3).
const Unit_Constant kLightweightConcrete[] = {
    {0, "Hohlblöcke aus Leichtbeton", "Hbl", "EN 771-3", 0, 0},
    {1, "Vollsteine aus Leichtbeton", "V", "EN 771-3", 2, 0},
    {2, "Vollblöcke aus Leichtbeton", "Vbl", "EN 771-3", 2, 0},
    {3, "Vollblöcke aus Leichtbeton mit Schlitzen", "Vbl S", "EN 771-3", 2, 0},
    {4, "Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung", "Vbl SW", "EN 771-3", 2, 0},
};

// Concrete units (EN 771-3).
const Unit_Constant kConcrete[] = {
    {0, "Hohlblöcke aus Beton", "Hbn", "EN 771-3", 0, 0},
    {1, "T-Hohlblöcke aus Beton (T-förmig)", "Tbn", "EN 771-3", 0, 0},
    {2, "Vollblöcke aus Beton", "Vbn", "EN 771-3", 2, 0},
    {3, "Vollsteine aus Beton", "Vn", "EN 771-3", 2, 0},
    {4, "Vormauersteine aus Beton", "Vm", "EN 771-3", 2, 0},
    {5, "Vormauerblöcke aus Beton", "Vmb", "EN 771-3", 2, 0},
};

// Aerated-concrete units (EN 771-4).
const Unit_Constant kAeratedConcrete[] = {
    {0, "Porenbeton-Plansteine", "PP", "EN 771-4", 2, 0},
    {1, "Porenbeton-Blocksteine", "PB", "EN 771-4", 2, 0},
    {2, "Porenbeton-Bauplatten", "Ppl", "EN 771-4", 2, 0},
    {3, "Porenbeton-Planbauplatten", "PPpl", "EN 771-4", 2, 0},
    {4, "Porenbeton-Planblöcke W", "PPW", "EN 771-4", 2, 0},
    {5, "Porenbeton-Planelemente", "PPEW", "EN 771-4", 2, 0},
    {6, "Porenbeton-Systemwandelemente", "PPSW", "EN 771-4", 2, 0},
};

struct Group_Constants {
  const Unit_Constant* units;
  int count;
};
// N is deduced from the array itself, so the count follows the table when rows are added.
template <int N>
constexpr Group_Constants Group(const Unit_Constant (&units)[N]) { return {units, N}; }
// The order is the unit kind: the index here is the same `sorte` that selects the group size and
// the catalogue row.
const Group_Constants kGroups[kMwk_Katalog_Gruppen] = {
    Group(kClay), Group(kCalciumSilicate), Group(kLightweightConcrete), Group(kConcrete),
    Group(kAeratedConcrete)};

// The size must be that of the whole target array and at least 1. Longer texts are cut by bytes,
// not characters: a field of 24 holds 23 bytes, and a cut could split a multi-byte UTF-8
// character.
void Copy_Text(char* target, std::size_t size, const char* text) {
  std::strncpy(target, text, size - 1);
  // strncpy writes no terminator when the text fills the given length.
  target[size - 1] = '\0';
}

// Searches by number because a table index is not always the unit number: in the clay table number
// 38 stands at index 4. The unit kind is not checked here, so the caller must pass 0 to 4.
const Unit_Constant* Constant_of(int sorte, int number) {
  const Group_Constants& group = kGroups[sorte];
  for (int i = 0; i < group.count; ++i)
    if (group.units[i].number == number) return &group.units[i];
  return nullptr;
}

// The units by unit kind and list position, built from the constants.
using Katalog = std::array<std::array<Mwk_Katalogstein, kMaxGroup>, kMwk_Katalog_Gruppen>;
Katalog Build_Catalogue() {
  // Value-initialised, so positions without a constant and the unused row ends hold empty texts
  // and zeros.
  Katalog catalogue{};
  for (int sorte = 0; sorte < kMwk_Katalog_Gruppen; ++sorte) {
    for (int position = 0; position < kGroupSize[sorte]; ++position) {
      Mwk_Katalogstein& unit = catalogue[sorte][position];
      const Unit_Constant* c = Constant_of(sorte, Map_Mwk_Katalognummer(sorte, position));
      if (c == nullptr) continue;
      Copy_Text(unit.Bezeichnung, sizeof unit.Bezeichnung, c->name);
      Copy_Text(unit.Kurzzeichen, sizeof unit.Kurzzeichen, c->abbreviation);
      Copy_Text(unit.Norm, sizeof unit.Norm, c->norm);
      unit.Lochbild = c->lochbild;
      unit.Zulassung = sorte == 0 ? c->zulassung : 0;
    }
  }
  return catalogue;
}
// Filled during dynamic initialisation, so static initialisers in other source files must not
// depend on its contents.
const Katalog kCatalogue = Build_Catalogue();

}  // namespace

int Mwk_Katalog_Gruppengroesse(int sorte) {
  return sorte >= 0 && sorte < kMwk_Katalog_Gruppen ? kGroupSize[sorte] : 0;
}

int Map_Mwk_Katalognummer(int sorte, int position) {
  // Tested first, since the unit kind indexes the group sizes in the next check.
  if (sorte < 0 || sorte >= kMwk_Katalog_Gruppen) return -1;
  if (position < 0 || position >= kGroupSize[sorte]) return -1;
  if (sorte != 0 || position < 4) return position;
  if (position == 4) return 38;            // HLzE
  // HLzE occupies position 4 without using up a running number, so later units lag by one:
  // position 5 gives 4.
  if (position <= 15) return position - 1;  // HLzW .. PHLzB: 4 .. 14
  if (position == 16) return 39;           // PHLzE
  // PHLzE adds a second such gap, so the lag is two: position 17 gives 15 and the last position,
  // 27, gives 25.
  return position - 2;                      // PHLzT .. S11: 15 .. 25
}

void Get_Mwk_Katalogstein(int sorte, int position, Mwk_Katalogstein& answer) {
  if (sorte < 0 || sorte >= kMwk_Katalog_Gruppen) return;
  // Tested against the group's own size, not the row length: unit kind 2, position 5 lies inside
  // the array but holds only a blank record.
  if (position >= 0 && position < kGroupSize[sorte]) {
    answer = kCatalogue[sorte][position];
  } else {
    // Clears whatever the caller's record held. The hole pattern then reads 0, which is also the
    // code of a real pattern, so only the name marks the unit as unknown.
    answer = Mwk_Katalogstein{};
    Copy_Text(answer.Bezeichnung, sizeof answer.Bezeichnung, "???");
  }
}

int Get_Mwk_Katalogstein_Zulassung(int sorte, int position) {
  // Needs the zero start: an invalid unit kind leaves the record untouched, and the answer is then
  // 0.
  Mwk_Katalogstein unit{};
  Get_Mwk_Katalogstein(sorte, position, unit);
  return unit.Zulassung;
}

int Is_Mwk_Planelement(int sorte, int position) {
  if (sorte != 0) return 0;
  const int number = Map_Mwk_Katalognummer(sorte, position);
  // In list positions this is 13 to 26, with 39 filling the place of position 16. Position 27
  // (number 25) falls outside, and the -1 of an invalid position also gives 0.
  return (number >= 12 && number <= 24) || number == 39 ? 1 : 0;
}

}  // namespace kuvo
