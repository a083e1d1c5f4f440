// What a number typed into a field is held to: the decimals its file keeps,
// its range, a rule with other fields of its record, and whether it is a
// whole number. One function holds a typed value for the number fields of
// the view areas and for the sheets' own number fields (Add_Float_to_PS_),
// so that the two kinds of field take a value alike; the same record says in
// words what a field is held to, which the event script's `check-fields`
// lists for a walk over the pages.
#pragma once

#include <string>

#include "common/field_range.h"
#include "common/widgets/viewarea.h"

namespace kuvo {

struct Number_Hold {
  const Field_Range* range = nullptr;  // null: any finite number
  int file_decimals = -1;              // decimals the file keeps (-1: all)
  Item_Rule rule = {};                 // rule with other fields (empty: none)
  bool whole_number = false;           // kept as a whole number (rounded before the range sees it)
  Item_Bounds bounds = {};             // the entry narrowed by other fields (empty: none)
};

// What the file keeps of the field's value: the range entry's own keep, the
// decimals the field sets in its place, a whole number where it holds one.
File_Keep Hold_Keep(const Number_Hold& hold);

// The value the field's editor left in *number, held: `before` is what the
// field held, `typed` whether a number was typed (also one equal to the
// value held). A typed value is taken as its file keeps it (Hold_Keep), then
// refused or clamped by its range, then by the range other fields narrow the
// entry to, and refused by its rule, each with a message naming the field. A
// field left as it was is not held.
void Hold_Typed_Number(const Number_Hold& hold, double before, bool typed, double* number);

// What a field is held to, in the words `check-fields` writes:
//   Bereich »Positions-Nr.« 1 bis 999, ablehnen, ganzzahlig
//   Bereich »Wanddicke t« über 0 bis 200 cm, ablehnen, 6 Dezimalen, Feldregel
//   Bereich »Kombinationsbeiwert psi0« 0 bis 1, ablehnen, 2 Dezimalen nahe, eingeengt
// ("nahe": the decimals where the value lies within a relative 1e-12 of
// them, every digit otherwise; "eingeengt": other fields narrow the range);
// empty when the field is held to no range.
std::string Number_Hold_Words(const Number_Hold& hold);

// Holds a number field of the sheet (the id Add_Float_to_PS_ answered) as
// Set_Item_Range and its kin hold a view area's field.
void Set_Sheet_Number_Hold(int field, Number_Hold hold);

}  // namespace kuvo
