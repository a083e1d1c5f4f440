// Filling the design input record of a wall or column check from the
// design data set: section input, materials and partial factors, loads.
#pragma once

#include "concrete/checks/btn015.h"

namespace kuvo {

// Section input of a wall strip (1 m) or a column; 0 done or nothing to do,
// 1 abort. D is the bending direction of a rectangle (0 first, 1 second).
int Fill_Btn015_fwbem(int check_code, const Nachweis_Auswahl* auswahl, const Sicherheitsbeiwerte* faktoren,
                      const Vorh_Bewehrung* vorh, int unused_1, int unused_2, Btn015_Eingabe* e);
int Fill_Btn015_stbem(int check_code, const Nachweis_Auswahl* auswahl, const Sicherheitsbeiwerte* faktoren,
                      const Vorh_Bewehrung* vorh, int unused, int D, Btn015_Eingabe* e);

// Partial factors and material data of the design situation (0 persistent
// and transient, 1 accidental, 2 earthquake), then the loads of the n load
// cases: walls into Last26 (with the section kind 5 or 6), columns into
// Last15. 0 done or nothing to do, 1 buffers missing, else the result of
// the material calculation.
int Fill_Btn015_fwbem_Material_Lasten(int check_code, const Sicherheitsbeiwerte* faktoren, int n,
                                      const Nachweis_Lastfall* faelle, int situation, Btn015_Eingabe* e);
int Fill_Btn015_stbem_Material_Lasten(int check_code, const Sicherheitsbeiwerte* faktoren, int n,
                                      const Nachweis_Lastfall* faelle, int situation, Btn015_Eingabe* e);

}  // namespace kuvo
