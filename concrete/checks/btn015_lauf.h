// One design run of a reinforced-concrete section: option validation, the
// check-section record, the section design (Calc_15) and the evaluation of
// its status.
#pragma once

#include <cstdio>

#include "concrete/checks/btn015.h"

namespace kuvo {

struct Qm;

// Layers n and load entries per input case m of a section kind: 5 → 4, 4;
// 6 → 4, 2; 7 → 4, 8; every other kind 2, 1.
void Get_Lauf_Groessen(int querschnittstyp, int* n, int* m);

// 0 done, 1 options rejected or run failed, -1 cancelled by the user.
int Run_Calc_15(Btn015_Eingabe* e, FILE* meldung);
// Check-section record of the section (kinds 5, 6, 7 as a rectangle); null
// without memory or for a kind the engine does not know.
Qm* Create_Ulmo_Querschnitt(const Btn015_Eingabe* e);
void Destroy_Ulmo_Querschnitt(Qm* q);
// Run result of a Calc_15 status, with its text when a stream is given.
int Eval_Fehler_15(int status, FILE* meldung);

// Option validation of a run: 0 the run can go on, 1 rejected.
int Init_Nachweis_15(Btn015_Eingabe* e, FILE* meldung, int n, int m);
// Bar area (mm²) of a diameter index 0 to 11 (6 to 32 mm); 0 outside.
double Get_Stabflaeche_mm2(int index);

}  // namespace kuvo
