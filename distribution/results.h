// Design result records of the walls and columns, one per element and
// calculation, chosen by material code and column flag. The first field of
// every record (Objekt_Result::Zustand) is its error code, 0 when valid.
// Utilisations are fractions (1.0 = 100 %). The first call of a check for a
// new record is the initialisation (situation code −1); each later call
// merges: utilisations keep their maximum, support forces their minimum,
// the error code is that of the latest call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/objresult.h"
#include "walltypes/requests.h"

namespace kuvo {

// Start value of support forces not yet computed.
inline constexpr double kKeineAuflagerkraft = 1e100;

// Reinforced-concrete walls and columns: `Stahlbetonwand_Result`,
// `Stahlbetonstuetze_Result` and their accessors in
// walltypes/concrete/stahlbeton_result.h.

// Solid timber wall: `Vollholzwand_Result` of walltypes/solidtimber/vollholz.h.

// Steel bracings and columns: their records, merge and accessors in
// walltypes/steel/stahl_result.h.

// Masonry walls and piers keep the records of their module
// (Mauerwerkswand_Result, Mauerwerkspfeiler_Result, walltypes/masonry).

// Accessors (record may be null).
// Timber frame wall and timber column: walltypes/timber/holz_result.h.

// Panel user data of the result pages: Result_Panel_Daten of walltypes/requests.h.

}  // namespace kuvo
