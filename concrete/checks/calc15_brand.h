// Fire stages of a section design run: the hot cross-section design of a
// fire run and the fire resistance by tables or the column formula.
#pragma once

#include "concrete/checks/btn015.h"

namespace kuvo {

struct Qm;

// Hot cross-section fire design (design mode 0, Heissbemessung on, section
// kinds 0 to 3). Answers the status the section design returns: 0 done,
// 1 failed, 4 the strain limit of the hot section exceeded, 10 the user
// cancelled the temperature calculation.
int Calc15_Heissbemessung(Btn015_Eingabe* e, Qm** qm, int m, int n);

// Fire resistance by the tables of the fire code or the column formula
// (design mode 0, Brandbemessung on): raises the layer totals until the load
// level in the fire situation is admissible. 0 done, 1 failed.
int Calc15_Brandtabellen(Btn015_Eingabe* e, Qm** qm, int m, int n);

}  // namespace kuvo
