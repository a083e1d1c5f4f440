// The fastener dialog "Verbindungsmittel" opened from the material page of
// a solid timber wall: the lamella joint of a nail- or dowel-laminated wall.
#pragma once

#include <string>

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

// The lamella joint's fastener of a nail- or dowel-laminated wall (side 0,
// Wandtyp 1) held to the ranges of its dimensions and the rules between
// them and the lamella it passes (timber/fasteners/vm_bereiche.h):
// "Verbindungsmittel: Länge l = 35 mm muss größer sein als die
// Lamellendicke t = 40 mm"; empty when it keeps them, and for a
// cross-laminated wall, which has no such joint.
std::string Vollholz_VM_Abmessung_Fehler(const Vollholz_Daten& rec);
// The same for the rule that the fastener reaches through the lamella
// alone (the rule of the page's lamella thickness).
std::string Vollholz_VM_Laenge_Fehler(const Vollholz_Daten& rec);

// Hands the dialog to the material page (start-up).
void Register_Vollholz_VM_Dialog();

}  // namespace kuvo
