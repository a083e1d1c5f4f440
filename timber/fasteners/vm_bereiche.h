// Admissible ranges of the fastener dimensions and the rules between them:
// one table, used by the fastener dialog (the fields' ranges and rules) and
// by the readers of the wall records that keep a fastener
// (docs/input-ranges.md).
//
// A dimension of 0 where the table allows it means "not given": a head
// diameter or back width of 0 is taken as d by the calculation, an
// effective length of 0 gives no withdrawal share.
#pragma once

#include <string>

#include "common/field_range.h"

namespace kuvo::timber {

struct VM_Bereiche {
  Field_Range d, dk, br, l, l_ef;
  // The further fields of the fastener sheet, each bounded as the readers
  // of the wall records that keep it take it.
  Field_Range a_v, fu, d1, du, Klammerwinkel;
};

inline constexpr VM_Bereiche kVM_Bereiche = {
    {"Durchmesser d", "mm", 0.0, 30.0, true, Range_Rule::Refuse},
    {"Kopfdurchmesser dk", "mm", 0.0, 100.0, false, Range_Rule::Refuse},
    // The head field of staples: the width of the staple's back.
    {"Rückenbreite br", "mm", 0.0, 100.0, false, Range_Rule::Refuse},
    {"Länge l", "mm", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"wirksame Länge lef", "mm", 0.0, 1000.0, false, Range_Rule::Refuse},
    // The spacing along the sheathing's edge (the lamellae of a
    // nail-laminated wall): at least 10 mm, the sheet's smallest spacing
    // (it raised a smaller one to 10 mm without a word); the readers refuse
    // a smaller one (a_v = 0 stopped the calculation without naming it).
    {"Abstand av", "mm", 10.0, 1000.0, false, Range_Rule::Refuse},
    // The wire's tensile strength; 0 where the kind has none (the sheet's
    // kinds that have one take at least 100 N/mm², VM_Zugfestigkeit_Fehler).
    {"Zugfestigkeit fuk", "N/mm²", 0.0, 2000.0, false, Range_Rule::Refuse},
    {"Kerndurchmesser d1", "mm", 0.0, 30.0, false, Range_Rule::Refuse},
    // The washer's outer diameter; -1 is the washer table's "no washer for
    // this diameter" (its largest washer has 105 mm).
    {"Scheibendurchmesser du", "mm", -1.0, 200.0, false, Range_Rule::Refuse},
    {"Klammerrücken-Faserwinkel β", "°", 0.0, 90.0, false, Range_Rule::Refuse},
};

// The wire strength of a kind that has one (the sheet shows the field for
// screws, staples and special nails) is at least 100 N/mm²: empty when it
// holds, else "Zugfestigkeit fuk = 50 N/mm² muss mindestens 100 N/mm²
// betragen" (the sheet raised a lower one to 100 without a word).
std::string VM_Zugfestigkeit_Fehler(double fu);

// The dimensions of one fastener and the member it passes on its way into
// the member it holds in (the sheathing of a frame wall, the first lamella
// of a nail-laminated wall).
struct VM_Abmessungen {
  int typ = 0;  // fastener type code
  double d = 0.0, dk = 0.0, l = 0.0, l_ef = 0.0;  // mm
  double t = 0.0;                   // thickness of the member passed, mm; 0: none
  const char* t_name = "Dicke t";   // that thickness as its page names it
};

// True for the kinds whose dimensions the table bounds: nails, staples,
// screws, SPAX and ASSY screws, special nails.
bool Hat_VM_Abmessungen(int typ);

// The head field's range: the back width of a staple, else the head diameter.
const Field_Range& VM_Kopf_Bereich(int typ);

// The first dimension outside its range (Out_Of_Range_Text), empty when all
// lie within or the kind has no such dimensions.
std::string VM_Abmessung_Bereich_Fehler(const VM_Abmessungen& a);

// The rules between the dimensions, each answering empty when it holds,
// else the message naming both fields:
//   the shank is thinner than the head (back): d < dk, unless dk = 0;
//   "Durchmesser d = 6 mm muss kleiner sein als der Kopfdurchmesser dk = 5.6 mm"
std::string VM_Kopf_Fehler(const VM_Abmessungen& a);
//   the effective length lies within the fastener: l_ef ≤ l;
//   "wirksame Länge lef = 70 mm darf nicht größer sein als die Länge l = 65 mm"
std::string VM_Wirksame_Laenge_Fehler(const VM_Abmessungen& a);
//   the fastener reaches through the member it passes: l > t (t > 0);
//   "Länge l = 12 mm muss größer sein als die Beplankungsdicke t = 15 mm"
std::string VM_Laenge_Fehler(const VM_Abmessungen& a);
// The first finding of the three rules.
std::string VM_Abmessung_Regel_Fehler(const VM_Abmessungen& a);
// The first finding of the ranges, then of the rules.
std::string VM_Abmessung_Fehler(const VM_Abmessungen& a);

}  // namespace kuvo::timber
