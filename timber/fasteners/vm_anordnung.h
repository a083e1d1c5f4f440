// The layout of a joint's fasteners in its members, checked against the
// minimum spacings of the calculated connection: n rows across the member's
// width with their edge distances, the spacing along the member, and the
// limits of the spacing that some kinds keep. The fastener sheet shows
// these findings, and a wall whose joint the sheet edits takes the same
// ones: a layout that does not fit carries nothing.
#pragma once

namespace kuvo::timber {

struct VM_Ergebnis;

// Clear row spacing of n rows in a width t with the edge distances e1, e2
// (mm): (t - e1 - e2) / (n - 1); 999999.0 for fewer than two rows.
double Calc_VM_Reihenabstand(int n, double t, double e1, double e2);

// Row geometry of n rows in the width t the members leave them.
struct VM_Reihen {
  double t = 0.0;  // width available, mm
  int n = 1;
  double s = 0.0;  // clear spacing of the rows, mm
  double w = 0.0;  // width the rows need, mm
};
// a_1, a_2: the six spacings of members 1 and 2 as the connection's result
// holds them (a1, a2, a3,t, a3,c, a4,t, a4,c; mm). The rows need their
// edge distances a4,t at both edges and a2 between them:
//   w = max(a4,t,1 + a4,t,2 + (n − 1)·a2,1, 2·a4,t,2 + (n − 1)·a2,2);
// their clear spacing s = (t − max(a4,t,1, a4,t,2) − a4,t,1) / (n − 1).
VM_Reihen Calc_VM_Reihen(double t, int n, const double* a_1, const double* a_2);

// What the layout checks need of the joint.
struct VM_Anordnung {
  int typ = 0;            // type code of the connection
  double d = 0.0;         // diameter (a staple's wire), mm
  double a_v = 0.0;       // spacing along the member, mm
  bool tafel = false;     // fasteners of a frame wall's sheathing (not a joint of rows fixed)
  int material1 = 0;      // material code of member 1
};

// The findings of the layout, a later check replacing the code of an
// earlier one; 0 when the layout fits:
//   23 the rows stand closer than a2 of either member (s < a2);
//   79 the member is too narrow for the rows (t < w), otherwise 22 the
//      spacing along the member is below a1 of either member;
//   then the limits of Check_VM_Grenzen.
// a_1 is the spacing row of member 1 as the caller takes it (a frame wall's
// sheathing takes a1 = 20 d).
int Check_VM_Anordnung(const VM_Anordnung& a, const VM_Reihen& r, const double* a_1, const double* a_2);
// The same for a calculated connection: n rows in the width t (mm) the
// members leave them, with the spacings of its result `erg`; the fasteners
// of a frame wall's sheathing (a.tafel) take a1 = 20 d along the edge (the
// fastener sheet's rule, on the safe side of the tables' a1).
int Check_VM_Anordnung(const VM_Anordnung& a, double t, int n, const VM_Ergebnis& erg);

// The limits of the spacing and of the staple's wire that the pages keep
// whatever the connection calculated, each replacing `code` (the finding
// so far) when it is not met: 70 a wood screw at a_v > 200 mm; 66 a staple
// of d < 1 or > 2 mm, 68 a staple at a_v > 150 mm; 69 a nail of a frame
// wall's sheathing at a_v > 150 mm; 73 fasteners in plasterboard closer
// than 20 d. Answers the finding.
int Check_VM_Grenzen(const VM_Anordnung& a, int code);

}  // namespace kuvo::timber
