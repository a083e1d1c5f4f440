// The common concrete and reinforcing-steel lists: names, characteristic
// values, the conversions between picker positions of a design code and the
// common indices, the unit weight of concrete and the steel properties.
#include <cstring>

#include "concrete/materials/stbmat.h"
#include "concrete/materials/stbmat_tables.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {

// Holds the constant grade tables and translates between the picker positions of a design code and
// the indices of the common lists. A stored position is first converted with its code into a
// common index, which the name and value lookups then use as a table row; indices outside a table
// give an empty name or 0.0. Each code has its own position layout, and the steel layout of codes
// 1, 2 and 10 also depends on the host application. The steel conversion back to a position is not
// a strict inverse, because several grades can share one position.
const char* const kBeton_Namen[kBeton_Frei + 1] = {
    " B15", " B25", " B35", " B45", " B55",
    " C12/15", " C16/20", " C20/25", " C25/30", " C30/37", " C35/45", " C40/50", " C45/55",
    " C50/60", " C55/67", " C60/75", " C70/85", " C80/95", " C90/105", " C100/115",
    " Ö-B15", " Ö-B20", " Ö-B25", " Ö-B30", " Ö-C30/37", " Ö-B40", " Ö-C35/45", " Ö-B50",
    " Ö-C45/55", " Ö-B60",
    " frei"};

// Entry 0 belongs to common index 5, so index 8 reads entry 3, LC25/28. The picker conversions
// reach index 15 at most; the last two names are for direct lookups.
const char* const kLeichtbeton_Namen[13] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88"};

// Cube strengths fck,cube (EN 1992-1-1 Table 3.1, EN 1992-1-1 Table 11.3.1).
const double kBeton_fck_cube[kBeton_Neu] = {15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95, 105, 115,
                                            15, 20, 25, 30, 37, 40, 45, 50, 55, 60};
// Runs parallel to the lightweight names: same order, same offset of 5.
const double kLeichtbeton_fck_cube[13] = {13, 18, 22, 28, 33, 38, 44, 50, 55, 60, 66, 77, 88};

// The row number in the table is the common steel index, so rows must not be reordered. The free
// steel has no row and is handled separately by each lookup.
struct Stahl_Werte {
  const char* Name;
  double fyk;        // N/mm²
  double Es;         // N/mm²
  double ftk_fyk;    // ratio ftk/fyk
  double eps_uk;     // ‰
  int duktil;        // high ductility (class B)
};

// Old steels after DIN 1045 (7.88); B500A/B after DIN 488 and EN 1992-1-1
// Annex C (k = 1.05 / 1.08, εuk 2.5 % / 5 %); the glass-fibre bar with its
// technical approval values; the Austrian steels after ÖNORM B 4707.
const Stahl_Werte kStahl[kStahl_Frei] = {
    {" BSt 220/340", 220, 210000, 1.0, 5.0, 0},
    {" BSt 420", 420, 210000, 1.0, 5.0, 0},
    {" BSt 500", 500, 210000, 1.0, 5.0, 0},
    {" B500A    ", 500, 200000, 1.05, 25, 0},
    {" B500B    ", 500, 200000, 1.08, 50, 1},
    {" ComBAR GFK", 580, 60000, 1.0, 6.1, 0},
    {" Gitterträger", 420, 200000, 1.0, 25, 0},
    {" B550A    ", 550, 200000, 1.05, 25, 0},
    {" B550B    ", 550, 200000, 1.08, 50, 1},
    {" B600A    ", 600, 200000, 1.05, 25, 0},
    {" B600B    ", 600, 200000, 1.08, 50, 1},
    {" Ö-BSt 550", 550, 200000, 1.0, 20, 0},
    {" Ö-BSt 600", 600, 200000, 1.0, 20, 0},
};

constexpr int kStahl_Alt = 3;  // old steels, indices 0-2

struct Umsetzung {
  int from;
  int to;
};

// Looks a value up in a list of changed values; unchanged when not named.
int Umsetzen(const Umsetzung* table, int count, int value) {
  // One pass, first match, and the result is not looked up again. With the pairs 4 to 3 and 5 to
  // 4, position 5 therefore gives 4 and not 3.
  for (int i = 0; i < count; ++i)
    if (table[i].from == value) return table[i].to;
  return value;
}

// Takes the count from the array itself, so a table can grow without a number to adjust.
template <int N>
int Umsetzen(const Umsetzung (&table)[N], int value) {
  return Umsetzen(table, N, value);
}

}  // namespace

// The answer decides how a stored steel position is read: under code 2, position 7 is the free
// steel (13) in the short list but index 7, B550A, in the extended one.
int Get_BSt_Liste_Erweitert() {
  switch (Bemessungs_Anwendungsnummer()) {
    case 734: case 779: case 785: case 806: return 1;
    default: return 0;
  }
}

int Get_Betonguete_Index_Norm(int p, int code, int* leicht) {
  // Cleared first, so paths that do not go through lc report normal-weight concrete.
  if (leicht != nullptr) *leicht = 0;
  auto lc = [&](int index) {
    if (leicht != nullptr) *leicht = 1;
    return index;
  };
  switch (code) {
    case 0:
      // A position outside the five old grades falls back to 1, B25.
      return (p >= 0 && p <= 4) ? p : 1;
    case 1: case 2:
      // The normal grades start at position 6, so 6 gives 5 (C12/15). Position 22 gives 5 as well,
      // but with the lightweight flag (LC12/13), so the index alone does not identify the grade.
      // Positions 5, 21 and 33 match no range and come back unchanged.
      if (p >= 6 && p <= 20) return p - 1;
      if (p >= 22 && p <= 32) return lc(p - 17);
      if (p > 33) return kBeton_Frei;
      return p;
    case 3:
      if (p >= 0 && p <= 14) return p + 5;
      if (p >= 16 && p <= 25) return p + 4;
      if (p > 26) return kBeton_Frei;
      return p;
    case 4:
      // This list has no lightweight range; positions from 22 on mean the free grade.
      if (p >= 6 && p <= 20) return p - 1;
      if (p > 21) return kBeton_Frei;
      return p;
    case 5:
      // Codes 5 and 7 answer -1 for a position they do not offer, so callers must test before
      // using the result as an index.
      return (p >= 0 && p <= 14) ? p + 5 : -1;
    case 6:
      if (p >= 0 && p <= 14) return p + 5;
      if (p == 16) return kBeton_Frei;
      return p;
    case 7:
      if (p >= 0 && p <= 4) return p;
      if (p >= 6 && p <= 20) return p - 1;
      if (p >= 22 && p <= 32) return lc(p - 17);
      return -1;
    case 10:
      if (p >= 6 && p <= 20) return p - 1;
      if (p >= 22 && p <= 32) return lc(p - 17);
      // The Austrian grades follow the lightweight ones here: position 38 gives 24, Ö-C30/37.
      if (p >= 34 && p <= 43) return p - 14;
      if (p > 44) return kBeton_Frei;
      return p;
    default:  // 8, 9 and unknown codes: unchanged
      return p;
  }
}

int Get_Stahlguete_Index_Norm(int p, int code) {
  const int e = Get_BSt_Liste_Erweitert();
  switch (code) {
    case 0:
      return (p >= 0 && p <= 2) ? p : 2;
    case 1: {
      static const Umsetzung t0[] = {{2, 3}, {4, 13}};
      static const Umsetzung t1[] = {{2, 3}, {4, 7}, {5, 9}, {7, 13}, {9, 6}};
      return e ? Umsetzen(t1, p) : Umsetzen(t0, p);
    }
    case 2: {
      static const Umsetzung t0[] = {{4, 3}, {5, 4}, {7, 13}, {9, 6}};
      static const Umsetzung t1[] = {{4, 3}, {5, 4}, {12, 13}, {14, 6}};
      return e ? Umsetzen(t1, p) : Umsetzen(t0, p);
    }
    case 3: {
      static const Umsetzung t[] = {{0, 3}, {2, 11}, {3, 12}, {5, 13}};
      return Umsetzen(t, p);
    }
    case 4: {
      static const Umsetzung t[] = {{2, 3}, {4, 13}};
      return Umsetzen(t, p);
    }
    case 5:
      // One steel is offered, B500B.
      return p == 0 ? 4 : -1;
    case 6: {
      static const Umsetzung t[] = {{0, 4}, {2, 13}};
      return Umsetzen(t, p);
    }
    case 7:
      if (p == 0 || p == 1) return p;
      return p == 2 ? 3 : -1;
    case 10: {
      static const Umsetzung t0[] = {{4, 3}, {5, 4}, {7, 11}, {8, 12}, {10, 13}, {12, 6}};
      static const Umsetzung t1[] = {{4, 3}, {5, 4}, {7, 11}, {8, 12}, {10, 7},
                                     {11, 8}, {12, 9}, {13, 10}, {15, 13}, {17, 6}};
      return e ? Umsetzen(t1, p) : Umsetzen(t0, p);
    }
    default:  // 8, 9 and unknown codes: unchanged
      return p;
  }
}

int Get_Stahlguete_Position_Norm(int i, int code) {
  const int e = Get_BSt_Liste_Erweitert();
  switch (code) {
    case 0:
      return (i >= 0 && i <= 2) ? i : 2;
    // Indices 3 and 4 share position 2, which reads back as 3: B500B returns as B500A.
    case 1: {
      static const Umsetzung t0[] = {{3, 2}, {4, 2}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {13, 4}};
      static const Umsetzung t1[] = {{3, 2}, {4, 2}, {6, 9}, {7, 4}, {8, 4}, {9, 5}, {10, 5}, {13, 7}};
      return e ? Umsetzen(t1, i) : Umsetzen(t0, i);
    }
    case 2: {
      static const Umsetzung t0[] = {{3, 4}, {4, 5}, {6, 9}, {7, 5}, {8, 6}, {9, 5}, {10, 6}, {13, 7}};
      // Indices 7 to 10 are not listed because their extended positions equal the index.
      static const Umsetzung t1[] = {{3, 4}, {4, 5}, {6, 14}, {13, 12}};
      return e ? Umsetzen(t1, i) : Umsetzen(t0, i);
    }
    case 3:
      if (i >= 3 && i <= 10) return 0;
      if (i == 11) return 6;
      if (i == 12) return 7;
      if (i == 13) return 5;
      return i;
    case 4: {
      static const Umsetzung t[] = {{3, 2}, {4, 2}, {13, 4}};
      return Umsetzen(t, i);
    }
    case 5:
      if (i >= 3 && i <= 12) return 0;
      if (i >= 0 && i <= 2) return -1;
      // Old and free steels have no position under this code; a negative index is passed on as it
      // is.
      return i >= 13 ? -1 : i;
    case 6:
      // All these steels fall on position 0, which reads back as 4, B500B.
      if (i >= 3 && i <= 12) return 0;
      if (i == 13) return 2;
      return i;
    case 7: {
      static const Umsetzung t[] = {{3, 2}, {4, 2}};
      return Umsetzen(t, i);
    }
    case 10: {
      static const Umsetzung t0[] = {{3, 4}, {4, 5}, {6, 12}, {7, 5}, {8, 6},
                                     {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 10}};
      // Exact inverse of the extended table for code 10 in the index conversion; the two must be
      // changed together.
      static const Umsetzung t1[] = {{3, 4}, {4, 5}, {6, 17}, {7, 10}, {8, 11},
                                     {9, 12}, {10, 13}, {11, 7}, {12, 8}, {13, 15}};
      return e ? Umsetzen(t1, i) : Umsetzen(t0, i);
    }
    default:
      return i;
  }
}

double Get_Beton_Wichte(int unbewehrt, int leicht, double rohdichte) {
  // EN 1991-1-1 Table A.1: plain normal concrete 24 kN/m³, reinforced
  // +1 kN/m³; lightweight concrete by its density class.
  double gamma = leicht ? rohdichte * 0.01 : 24.0;
  // Zero means reinforced. Lightweight concrete of 1600 kg/m³ gives 16.0 + 1.0 = 17.0; normal
  // concrete gives 25.0 whatever density is passed.
  if (unbewehrt == 0) gamma += 1.0;
  return gamma;
}

const char* Get_Beton_Gueten_Name(int index) {
  return (index >= 0 && index <= kBeton_Frei) ? kBeton_Namen[index] : "";
}

const char* Get_Leichtbeton_Name(int index) {
  return (index >= 5 && index < 5 + 13) ? kLeichtbeton_Namen[index - 5] : "";
}

const char* Get_Stahl_Gueten_Name(int index) {
  if (index >= 0 && index < kStahl_Frei) return kStahl[index].Name;
  return index == kStahl_Frei ? " frei" : "";
}

double Get_Beton_fck_cube(int index, int leicht) {
  // Old grades and the free grade have no cube strength here. Index 9 gives 37, or 33 as
  // lightweight; lightweight indices 18 and 19 lie past the shorter table and give 0.0.
  if (index < kBeton_Alt || index >= kBeton_Frei) return 0.0;
  if (leicht) return index - 5 < 13 ? kLeichtbeton_fck_cube[index - 5] : 0.0;
  return kBeton_fck_cube[index - 5];
}

double Get_BSt_fyk(int index) {
  // The free steel also gives 0.0, so its yield strength has to come from the caller.
  return (index >= 0 && index < kStahl_Frei) ? kStahl[index].fyk : 0.0;
}

double Get_BSt_Es(int index) {
  return (index >= 0 && index < kStahl_Frei) ? kStahl[index].Es : 0.0;
}

double Get_BSt_Duktil(int index) {
  return (index >= 0 && index < kStahl_Frei && kStahl[index].duktil) ? 1.0 : 0.0;
}

double Get_BSt_ftk(int index, double fyk, double* eps_uk) {
  if (index >= 0 && index < kStahl_Alt) {
    if (eps_uk != nullptr) *eps_uk = 5.0;
    return fyk;
  }
  // For the free steel and unknown indices *eps_uk is left untouched, so the caller must preset
  // it.
  if (index < 0 || index >= kStahl_Frei) return fyk;
  if (eps_uk != nullptr) *eps_uk = kStahl[index].eps_uk;
  // Scales the fyk passed in, not the table value: index 4 with 500 gives 500·1.08 = 540.
  return fyk * kStahl[index].ftk_fyk;
}

}  // namespace kuvo
