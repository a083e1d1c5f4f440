// Design data set: work buffers, provider slot, code mapping, field lookups.
#include "concrete/checks/btn015_datensatz.h"

#include <cstddef>

namespace kuvo {

namespace {

// Lookup table: common field numbers and their positions in layout 0 (a
// shorter list) and in layouts 4 and 21; -1 = none.
struct Lookup {
  // The three lists are parallel: index i of common names the field, the same index of alt or ec
  // its position, so an entry inserted or removed in one list shifts all later pairs unless the
  // others follow.
  const int* common;
  std::size_t n_common;
  const int* alt;
  std::size_t n_alt;
  const int* ec;
  std::size_t n_ec;
};

// Field 31 stands at index 5, so layout 0 keeps it at 25 and layouts 4 and 21 at 62.
constexpr int kWand_Real_Common[] = {54, 32, 33, 34, 35, 31, 51, 28, 27, 36, 37, 38, 39, 40, 41, 42, 43, 44,
                                     45, 46, 47, 48, 52, 56, 57, 108, 111, 112, 109, 29, 30, 115, 116, 85, 88};
constexpr int kWand_Real_Alt[] = {53, 21, 22, 23, 24, 25, 50, 26};
constexpr int kWand_Real_EC[] = {82, 63, 64, 65, 66, 62, 80, 59, 58, 67, 68, 69, 70, 71, 72, 73, 74, 75,
                                 76, 77, 78, 79, 81, 83, 84, 107, 113, 114, 110, 60, 61, 119, 117, 86, 89};

// A -1 here holds a slot for positions that have no common number; it keeps the later entries
// aligned and must never be searched for.
constexpr int kWand_Int_Common[] = {27, 28, 29, 30, -1, -1, -1, -1, 40, 38, 31, 32, 33, 35, 36,
                                    34, 79, 42, 43, 44, 45, 77, 80, 41, -1, 84, 85, 63, 65, 67};
constexpr int kWand_Int_Alt[] = {13, 14, 15, 16, 17, 18, 19, 21, 20, 37, 22, 23, -1, 24, 25, 26, 78};
// Field 35 (index 13) has no position here; Get_Datensatz_Int_fw answers it with a fixed value.
constexpr int kWand_Int_EC[] = {46, 47, 48, 49, -1, -1, -1, -1, 57, 56, 50, 51, 52, -1, 54,
                                53, 55, 59, 60, 61, 62, -1, 81, 58, -1, 83, 86, 64, 66, 68};

constexpr int kStab_Real_Common[] = {20,  21,  22,  23,  35,  36,  37,  -1,  -1,  -1,  -1,  38,  39,
                                     40,  60,  61,  62,  63,  59,  56,  100, 103, 117, 55,  57,  58,
                                     86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,
                                     101, 104, 106, 107, 113, 114, 115, 118, 199, 203, 206, 209, 148,
                                     212, 213, 150, 210, 216, 178, 134, 136, 138};
// Ends after field 117 (index 22); later common fields, such as 55 and 87, have no position in
// layout 0.
constexpr int kStab_Real_Alt[] = {17, 18, 19, -1, 25, 26, 27, 28, 29, 30, 31, 32,
                                  33, 34, 49, 50, 51, 52, 53, 54, 99, 102, 116};
constexpr int kStab_Real_EC[] = {122, 125, 126, 127, 119, 120, 121, -1,  -1,  -1,  -1,  123, -1,
                                 128, 157, 158, 159, 160, 156, 153, 129, 174, 146, 152, 154, 155,
                                 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173,
                                 130, 175, 176, 131, 132, 133, 177, -1,  200, 204, 207, 202, 149,
                                 214, 215, 151, 211, 217, 179, 135, 137, 139};

// Takes the lengths from the array types, so they follow an edit of a list; equal lengths of
// common and ec are not checked.
template <std::size_t A, std::size_t B, std::size_t C>
constexpr Lookup Tabelle(const int (&common)[A], const int (&alt)[B], const int (&ec)[C]) {
  return {common, A, alt, B, ec, C};
}

constexpr Lookup kWand_Real = Tabelle(kWand_Real_Common, kWand_Real_Alt, kWand_Real_EC);
constexpr Lookup kWand_Int = Tabelle(kWand_Int_Common, kWand_Int_Alt, kWand_Int_EC);
constexpr Lookup kStab_Real = Tabelle(kStab_Real_Common, kStab_Real_Alt, kStab_Real_EC);

// Position of a common field number in the layout, or -1.
int Position(const Lookup& t, int layout, int field) {
  // A field that is not found leaves i at n_common, which no alt or ec list exceeds, so the bounds
  // tests below turn it into -1. The field must not be negative: -1 would match a placeholder, in
  // kWand_Int at index 4, and give position 17 in layout 0.
  std::size_t i = 0;
  while (i < t.n_common && t.common[i] != field) ++i;
  if (layout == kLayout_Alt) return i < t.n_alt ? t.alt[i] : -1;
  if (layout == kLayout_EC || layout == kLayout_D) return i < t.n_ec ? t.ec[i] : -1;
  return -1;
}

bool Direkt(int layout) { return layout == kLayout_DIN || layout == kLayout_A; }

}  // namespace

// Layouts 1 and 2 return the field without an upper bound, so a caller must check the result
// against the buffer size, as Setze_Int and Setze_Real do.
int Get_Datensatz_Position(Datensatz_Tabelle t, int layout, int field) {
  if (field < 0) return -1;
  if (Direkt(layout)) return field;
  const Lookup& l = t == Datensatz_Tabelle::Wand_Real ? kWand_Real
                    : t == Datensatz_Tabelle::Wand_Int ? kWand_Int
                                                        : kStab_Real;
  return Position(l, layout, field);
}

int Get_Datensatz_Gruppe(int layout) {
  switch (layout) {
    case kLayout_Alt: return 1;
    case kLayout_DIN:
    case kLayout_A: return 2;
    case kLayout_EC:
    case kLayout_D: return 3;
    default: return 0;
  }
}

// The pointers lead into d itself and hold only as long as d lives. The contents are not cleared
// here.
int Provide_Btn015_Puffer(Btn015_Datensatz* d, std::int32_t** ints, float** reals) {
  if (d == nullptr) return 0;
  if (ints != nullptr) *ints = d->Int;
  if (reals != nullptr) *reals = d->Real;
  return 1;
}

// Not repeatable: 71 becomes 11, and mapping 11 again gives 0. Always start from the original
// check code.
int Map_Btn015_Code(int* code, int* flag1, int* flag2, int* flag3, int* flag4) {
  int dummy[4];
  // Flags the caller does not want go to a local dummy, so the code below can write all four
  // unconditionally.
  int& f1 = flag1 ? *flag1 : dummy[0];
  int& f2 = flag2 ? *flag2 : dummy[1];
  int& f3 = flag3 ? *flag3 : dummy[2];
  int& f4 = flag4 ? *flag4 : dummy[3];
  f1 = f2 = f3 = f4 = 0;
  if (code == nullptr) return 0;
  const int c = *code;
  const int einer = c % 10;
  // Last digits 0 and 6 belong to no family, so 30 or 46 ends as code 0.
  const bool einer_ok = c >= 0 && ((einer >= 1 && einer <= 5) || (einer >= 7 && einer <= 9));
  const int zehner = c / 10;
  if (c >= 1 && c <= 9 && c != 4 && c != 5 && c != 6) return 0;  // old DIN 1045 codes stay as they are
  const bool familie = zehner == 3 || zehner == 4 || zehner == 6 || zehner == 9;
  // The last digit becomes the base code and the tens digit the flag: 47 gives 7 with flag 2, 33
  // gives 3 with no flag. 65 and 95 are excluded and end as 0.
  if (einer_ok && familie && !((zehner == 6 || zehner == 9) && einer == 5)) {
    *code = einer;
    if (zehner == 4) f2 = 1;
    if (zehner == 6) f1 = 1;
    if (zehner == 9) f4 = 1;
    return 1;
  }
  // These codes need base codes above 9, which the digit rule cannot give. Whatever matches
  // nothing, 4 to 6 included, is set to 0.
  switch (c) {
    case 71: *code = 11; return 1;
    case 72: *code = 17; return 1;
    case 81: *code = 11; f2 = 1; return 1;
    case 82: *code = 17; f2 = 1; return 1;
    default: break;
  }
  *code = 0;
  return 0;
}

// Works on its own copy of the code; unmapped codes 1 to 3 and 7 to 9 come back unchanged, other
// unmapped ones as 0.
int Get_Btn015_Basiscode(int code) {
  Map_Btn015_Code(&code, nullptr, nullptr, nullptr, nullptr);
  return code;
}

// Mapping sets at most one flag, so the order of the tests does not matter; no flag means layout
// 1, as for 33 or 71.
int Get_Datensatz_Layout(int code) {
  int f1, f2, f3, f4;
  if (Map_Btn015_Code(&code, &f1, &f2, &f3, &f4) == 0) return kLayout_Alt;
  if (f1) return kLayout_A;
  if (f2) return kLayout_EC;
  if (f4) return kLayout_D;
  if (f3) return kLayout_C;
  return kLayout_DIN;
}

// Flag 2 is not looked at: 31 and 41 both give 1, or 2 under application 56.
int Get_Datensatz_Familie(int code, int application) {
  int f1, f2, f3, f4;
  if (Map_Btn015_Code(&code, &f1, &f2, &f3, &f4) == 0) return 0;
  if (f1 || f4) return 4;
  if (f3) return 3;
  return application == 56 ? 2 : 1;
}

// A field without a position reads as 0.0, which the caller cannot tell from a stored zero.
double Get_Datensatz_Real_fw(const float* reals, int layout, int field) {
  if (reals == nullptr || field < 0 || field >= kDatensatz_Real) return 0.0;
  if (Direkt(layout)) return reals[field];
  const int p = Position(kWand_Real, layout, field);
  return p >= 0 ? reals[p] : 0.0;
}

int Get_Datensatz_Int_fw(const std::int32_t* ints, int layout, int field) {
  if (ints == nullptr || field < 0 || field >= kDatensatz_Int) return 0;
  if (Direkt(layout)) return ints[field];
  // Must come before the lookup, which would give 0 instead of -1 (no DIN 1045 table row).
  if (field == 35 && (layout == kLayout_C || layout == kLayout_EC || layout == kLayout_D)) return -1;
  const int p = Position(kWand_Int, layout, field);
  return p >= 0 ? ints[p] : 0;
}

double Get_Datensatz_Real_st(const float* reals, int layout, int field) {
  if (reals == nullptr || field < 0 || field >= kDatensatz_Real) return 0.0;
  if (Direkt(layout)) return reals[field];
  // The same marker that Fill_Datensatz_stbem_Optionen stores for group 2; here there is no
  // position to store it in, so it is supplied on reading.
  if (field == 39 && (layout == kLayout_EC || layout == kLayout_D)) return -1.1;
  // Fields 55 and 87 lie beyond the layout 0 list; without these two lines they would read as 0.0.
  if (layout == kLayout_Alt && field == 55) return 2200.0;
  if (layout == kLayout_Alt && field == 87) return 1.0;
  const int p = Position(kStab_Real, layout, field);
  return p >= 0 ? reals[p] : 0.0;
}

}  // namespace kuvo
