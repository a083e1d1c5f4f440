// Inside the calculation driver: the program's pass notes what its results
// were computed from (distribution/ergebnisstand.cpp).
#pragma once

#include <vector>

#include "common/usermsg.h"

namespace kuvo {

// The results now held stand for the inputs as they now stand; `meldungen`
// are the messages the pass showed.
void Note_Ergebnis_Stand(std::vector<Gezeigte_Meldung> meldungen);

}  // namespace kuvo
