// The design data set of a wall or column check: 100 integer and 250
// single-precision real fields in the numbering of the design library's
// input format, the mapping of a check code to its base code, family flags
// and layout, and the field lookups that turn a common field number into
// the position of the layout at hand.
#pragma once

#include <cstdint>

#include "common/pass_memo.h"

namespace kuvo {

constexpr int kDatensatz_Int = 100;
constexpr int kDatensatz_Real = 250;

struct Btn015_Datensatz {
  std::int32_t Int[kDatensatz_Int] = {};
  float Real[kDatensatz_Real] = {};
};

// Layouts: 0 unmapped codes, 1 DIN 1045-1 family (31-35, 37-39, 71, 72),
// 2 codes 61-64, 67-69, 3 family flag 3 (never produced), 4 Eurocode family
// (41-45, 47-49, 81, 82), 21 codes 91-94, 97-99.
enum Datensatz_Layout : int {
  kLayout_Alt = 0,
  kLayout_DIN = 1,
  kLayout_A = 2,
  kLayout_C = 3,
  kLayout_EC = 4,
  kLayout_D = 21,
};

// Hands out the two work buffers of the data set d (the data set of the
// caller's design input record): 1, or 0 for a null d (nothing handed out).
int Provide_Btn015_Puffer(Btn015_Datensatz* d, std::int32_t** ints, float** reals);

// Replaces *code by its base code and sets the family flags (all cleared
// first; flag 3 is never set); 1 mapped, 0 not mapped.
int Map_Btn015_Code(int* code, int* flag1, int* flag2, int* flag3, int* flag4);
int Get_Btn015_Basiscode(int code);
// Layout of a check code (after the mapping rules).
int Get_Datensatz_Layout(int code);
// Family number handed to the grade-index conversions: 0 unmapped; 4 for
// flag 1 or 4, 3 for flag 3, else 1, or 2 under host application 56.
int Get_Datensatz_Familie(int code, int application);

double Get_Datensatz_Real_fw(const float* reals, int layout, int field);
int Get_Datensatz_Int_fw(const std::int32_t* ints, int layout, int field);
double Get_Datensatz_Real_st(const float* reals, int layout, int field);

}  // namespace kuvo

namespace kuvo {

struct Btn015_Bauteil;
struct Faltwerk_BemeOps;
struct Stab_BemeOps;

// Position of a common field number in a layout of the three lookup tables
// (the field itself in layouts 1 and 2; -1 when the layout has none).
enum class Datensatz_Tabelle { Wand_Real, Wand_Int, Stab_Real };
int Get_Datensatz_Position(Datensatz_Tabelle t, int layout, int field);

// Option group of a layout: 1 (layout 0, the DIN 1045 block), 2 (layouts 1
// and 2, the _DIN set), 3 (layouts 4 and 21, the _EC2 set); 0 none.
int Get_Datensatz_Gruppe(int layout);

// Data set of a wall (first dimension = thickness, options Faltwerk_BemeOps)
// or a column (shape 1 to 5, dimensions, options Stab_BemeOps) for a check
// code, built into d (the caller's, normally the data set of the check's
// design input record): 0 built, 1 data set or options missing or an
// unknown shape.
int Make_Datensatz_fwbem(Btn015_Datensatz* d, int check_code, const Btn015_Bauteil* b);
int Make_Datensatz_stbem(Btn015_Datensatz* d, int check_code, const Btn015_Bauteil* b);
// While a scope lives (one pass of the checks over every element, in which
// the option tables do not change), a data set whose input is bit-identical
// (wall or column, check code, element record, options) is built once and
// copied into the buffers for every further load case and design point of
// the element. Outside a scope every data set is built. Scopes may nest; the
// memory is emptied when the outermost one ends.
class Btn015_Datensatz_Memo_Scope {
 public:
  Btn015_Datensatz_Memo_Scope();
  ~Btn015_Datensatz_Memo_Scope();
  Btn015_Datensatz_Memo_Scope(const Btn015_Datensatz_Memo_Scope&) = delete;
  Btn015_Datensatz_Memo_Scope& operator=(const Btn015_Datensatz_Memo_Scope&) = delete;
};
// Data sets built and taken again since the outermost scope began.
Memo_Zaehler Get_Btn015_Datensatz_Memo_Zaehler();
// Copies the option group of the layout into the data set: 0, or 1 for a
// null pointer.
int Fill_Datensatz_fwbem_Optionen(std::int32_t* ints, float* reals, const Faltwerk_BemeOps* ops, int layout);
int Fill_Datensatz_stbem_Optionen(float* reals, const Stab_BemeOps* ops, int layout);

// The column mapping by field name (for the check of the table): the name
// of the record field that fills a common real field in option group 1 to
// 3, or null when the group has none (the neutral value is stored then).
struct Stab_Datensatz_Rolle {
  int Feld;
  bool Ganzzahl;          // an integer option: stored as value + 0.1
  const char* Name[3];    // group 1 (DIN 1045), 2 (_DIN), 3 (_EC2)
  double Neutral;         // stored where the group has no field
};
const Stab_Datensatz_Rolle* Get_Stab_Datensatz_Rollen(int* count);

}  // namespace kuvo
