// The texts of the connection messages: error codes (answers of the
// connection calculation and its validation, and of the member checks of the
// wall modules and the fastener dialog) and note codes (the message code of
// the result record). Each text exists in the DIN 1052 wording or the
// EN 1995-1-1 wording, taken by the rules the caller hands in.
//
// Each answer is a text of its own. Texts in UTF-8; the signs of the raster
// font are held as elsewhere in the program ("ú" the increment sign, "î" the
// diameter sign, "‗" greater-or-equal, "¾" less-or-equal, "╦" the unit sign).
#pragma once

#include <string>

#include "timber/holz_regeln.h"

namespace kuvo::timber {

// Text of an error code; empty for 0. A code without a text in the current
// wording answers the other wording's text, else "Fehler <code>" (5:
// "Verbindungsmittel zu kurz").
std::string Get_VM_Fehlermeldung(const Holz_Regeln& regeln, int code);
// Text of a note code; empty for 0. A code without a text answers the other
// wording's text, else "Meldung <code>".
std::string Get_VM_Meldung(const Holz_Regeln& regeln, int code);

// One row of the text tables; null where the code has no text in a wording.
struct VM_Meldungstext {
  int code;
  const char* din;
  const char* ec;
};

}  // namespace kuvo::timber
