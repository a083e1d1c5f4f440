// Admissible ranges of the number fields of the solid-timber wall record
// (Vollholz_Daten): one table, used by the pages, by the project-file
// reader and before the check (docs/input-ranges.md).
#pragma once

#include <string>

#include "common/field_range.h"
#include "model/vollholz_daten.h"

namespace kuvo {

struct Vollholz_Bereiche {
  Field_Range Wanddicke, Lamellendicke, Brett_b, Brett_e, Verformung_n, Anker_a, Ausmitte;
};

inline constexpr Vollholz_Bereiche kVollholz_Bereiche = {
    {"Wanddicke", "mm", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Lamellendicke", "mm", 24.0, 99.0, false, Range_Rule::Clamp},
    {"Breite der Bretter", "mm", 0.0, 1000.0, true, Range_Rule::Refuse},
    {"Achsabstand der Bretter", "mm", 0.0, 2000.0, true, Range_Rule::Refuse},
    {"zul u = h / n", "", 1.0, 10000.0, false, Range_Rule::Clamp},
    {"Abstand a des Zugankers", "mm", 0.0, 10000.0, false, Range_Rule::Refuse},
    {"Lastausmitte e", "mm", -1000.0, 1000.0, false, Range_Rule::Refuse},
};

// Rules between two fields, each held by the pages (the field's rule), the
// project-file reader and the check alike. Each answers empty when the
// record keeps it, else the message naming both fields, e.g.
//   "Achsabstand der Bretter = 80 mm darf nicht kleiner sein als die Breite der Bretter = 100 mm"
// Only the rules of the record's wall kind count (cross-laminated 0,
// dowel-laminated 1).
//
// The load of a dowel-laminated wall acts within its thickness:
// |e| ≤ Wanddicke / 2.
std::string Vollholz_Ausmitte_Fehler(const Vollholz_Daten& rec);
// The single boards of a cross-laminated wall do not overlap: their axis
// spacing is at least their width, e ≥ b.
std::string Vollholz_Brett_Fehler(const Vollholz_Daten& rec);
// The tension anchors at both ends of a wall of length l (m) lie within it
// with a lever arm between them: 2 · a < l (the support forces are worked
// out on the arm l - 2 a). Held while the support forces are asked for (the
// block's switch); l <= 0 is a length not known (the defaults, a sheet of no
// wall): no finding.
std::string Vollholz_Anker_Fehler(const Vollholz_Daten& rec, double l);
// The rules of the record's wall kind, the wall length l (m) as above: the
// first finding.
std::string Vollholz_Regel_Fehler(const Vollholz_Daten& rec, double l);

// The record just read checked against the table: a value outside is not
// taken (the field gets back its value of `vorher`) and the first one is
// answered as Out_Of_Range_Text gives it; empty when all lie within. The values of the other wall kind
// (cross-laminated 0, dowel-laminated 1) do not count.
std::string Vollholz_Bereiche_Pruefen(Vollholz_Daten& r, const Vollholz_Daten& vorher);

// The record just read held to the rules of its wall kind, with the wall
// length l (m; 0 when not known): a pair of values that breaks a rule is not
// taken (both fields, or the anchor distance, get back their values of
// `vorher`) and the first finding is answered; empty when the record keeps
// every rule.
std::string Vollholz_Regeln_Pruefen(Vollholz_Daten& r, const Vollholz_Daten& vorher, double l);

}  // namespace kuvo
