// Edits of the example building (examples/haus1, 1280 × 1024) as pieces of
// an event script, for the tests that play random sequences of them: each
// move starts on the main sheet at any tab and ends there, every sheet it
// opened confirmed or cancelled. A move draws its variant (the element, the
// page, the option, the value, confirm or cancel) from the generator.
//
// Screen points were taken from screenshots of the running program and from
// the page tests of this folder. A move may do nothing in some states (the
// element it double-clicks was moved or deleted, a field is inactive); it
// never leaves the program waiting for an event the next move cannot give.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kuvo_test {

// Integers drawn from a seed: the same numbers on every machine (the output
// of std::mt19937 is fixed by the standard, the distributions are not).
class Move_Random {
 public:
  explicit Move_Random(std::uint32_t seed) : gen_(seed) {}
  // 0 … n - 1.
  int Below(int n) { return static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Below(static_cast<int>(v.size())))];
  }

  // Set once a move drew a value that may move the plan on the screen (the
  // skin's size or offsets, the slab's edges: the plan view fits them), so
  // that an element's point of the example may miss it. A value typed on its
  // sheet is then left with Tab and Esc, as for a user-defined element: Enter
  // fallen to the plan would open "verschieben" of the element selected
  // there, which the sequence does not close.
  bool plan_may_have_moved = false;

 private:
  std::mt19937 gen_;
};

// One move: what it does (the name a developer replays it by) and its events.
struct Sequence_Move {
  std::string name;
  std::string events;
};

using Move_Maker = Sequence_Move (*)(Move_Random&);

// The edits: plan, wall table, every material sheet and its check options,
// the fastener sheet, design code and annex, the pages of tab 1, the slab,
// the loads of tab 4, undo and redo, copy and paste.
const std::vector<Move_Maker>& Edit_Moves();

// What calculates: tab 3, tab 5, the document through the print sheet, a
// save.
const std::vector<Move_Maker>& Calculation_Moves();

// Single moves for sequences written by hand: a calculation (3: tab 3, 5:
// tab 5, 0: the document through the print sheet, -1: a save); the design
// code of all checks; the fastener kind of the timber frame wall 15 ("Nagel",
// "Klammer", "Holzschraube", …), confirmed; an element deleted; a value
// typed on a sheet.
Sequence_Move Calculation_Move(int which);
Sequence_Move Design_Code_Move(bool din);
Sequence_Move Frame_Fastener_Kind(const std::string& kind);
// An element of the example deleted in the plan (Del over it).
Sequence_Move Element_Deleted(int element);
// Two new walls of the default kind placed at one free place of the plan:
// the next calculation stops ("Zwei Elemente stehen am selben Ort").
Sequence_Move Two_New_Walls_At_One_Place();
// A value typed into a field of an element's property sheet, by the names
// of the move list (element 19, page "Material", field "Höhe"), confirmed;
// a move without events when the list has no such field.
Sequence_Move Sheet_Value_Move(int element, const std::string& page, const std::string& field,
                               const std::string& value);

// A number field of an element's property sheet, by the names of the move
// list (element 19, page "Material", field "Höhe"): every field of the
// sheets the moves type into.
struct Sheet_Number_Field {
  int element;
  std::string page, field;
};
std::vector<Sheet_Number_Field> Sheet_Number_Fields();

// A sequence drawn from the seed: `edits` edits with a calculation before
// some of them, and "Ende" (which saves, calculates and writes the
// document).
struct Edit_Sequence {
  std::uint32_t seed = 0;
  std::vector<std::string> names;
  std::string script;
};
Edit_Sequence Random_Edit_Sequence(std::uint32_t seed, int edits);

// A sequence of named moves given by hand, ended by "Ende" as above.
Edit_Sequence Fixed_Sequence(const std::vector<Sequence_Move>& moves);

}  // namespace kuvo_test
