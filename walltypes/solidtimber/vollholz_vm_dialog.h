// The fastener dialog "Verbindungsmittel" opened from the material page of
// a solid timber wall: the lamella joint of a nail- or dowel-laminated wall.
#pragma once

#include "model/vollholz_daten.h"
#include "timber/fastener_dialog/vm_dialog.h"

namespace kuvo {

// The block of a solid timber wall: its fastener settings and the working
// copy (both members the lamellae of the wall, rows fixed, no mirror copy,
// no edge increase).
timber::VM_Dialogdaten Get_Vollholz_VM_Block(const Vollholz_Daten& rec);

// Opens the dialog for side `seite` of the record's fastener settings: OK
// keeps the edited settings, cancel leaves them. Answers the dialog's code.
int Edit_Vollholz_VM(Vollholz_Daten& rec, int seite);

// Hands the dialog to the material page (start-up).
void Register_Vollholz_VM_Dialog();

}  // namespace kuvo
