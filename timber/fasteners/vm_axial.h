// Axial (withdrawal) capacity of fasteners as the lateral kernels need it:
// whether a fastener has one, and R_ax after EN 1995-1-1 8.3.2, 8.7.2 or
// DIN 1052 12.8.
#pragma once

#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber {

// 1 when the fastener of the connection has an axial capacity at all.
int Is_VM_Rax_Moeglich(const Holz_Regeln& regeln, int typ, int geharzt, int vorgebohrt, int material1, int material2);

// Withdrawal parameter f_ax,k (DIN: f_1,k) and head pull-through parameter
// f_head,k in N/mm² of nails, staples and special nails (EN 1995-1-1
// 8.3.2(7); DIN 1052 Tab. 14 / 12.8; the load and head classes of special
// nails after the German annex). u the moisture at installation in %.
double Get_VM_fax_Nagel(const Holz_Regeln& regeln, int typ, double u, int vorgebohrt, int kern, double rho);
double Get_VM_fhead_Nagel(const Holz_Regeln& regeln, int typ, int fasersaettigung, double rho);
// Withdrawal parameter of wood screws, SPAX and ASSY screws (N/mm²).
double Get_VM_fax_Schraube(const Holz_Regeln& regeln, int typ, int flag, int weiter, double rho, double d);
double Get_VM_fax_SPAX(double d);
double Get_VM_fax_ASSY(double d);
// Head pull-through parameter f_head,k (N/mm²) of wood screws and the SPAX
// catalogue screws (d_h the head diameter or the washer, mit_scheibe the
// washer flag), of SPAX screws with the user-defined one (d_w the washer
// diameter, kopfform its head shape) and of ASSY screws. A panel as member 1
// (t1 ≤ 20 mm) follows the panel rules of the approvals.
double Get_VM_fhead_Schraube(const Holz_Regeln& regeln, int typ, int material1, double rho, double t1, double dh,
                             int mit_scheibe);
double Get_VM_fhead_SPAX(int typ, int kopfform, double dh, double d1, double dw, double t1,
                         int material1);
double Get_VM_fhead_ASSY(double dh, double dw, double d1, double t1, int material1);
// Contact area (mm²) of a washer of outer diameter D on a hole d + 1, and of
// a steel plate of thickness t acting as a washer of min(12 t, 4 d).
double Calc_VM_Aef_Scheibe(double d, double D);
double Calc_VM_Aef_Stahlblech(double d, double D, double t);

// Effective contact area (mm²) of a washer of outer diameter D on a bolt d
// (DIN 1052 Tab. 19 with the bands of the standard washers).
double Calc_VM_Aef_Scheibe_DIN(double d, double D);

// Compression of fully threaded SPAX and ASSY screws into erg->Druck
// (must not be null); answer 0.
int Calc_VM_Druck_SPAX(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, VM_Ergebnis* erg);
int Calc_VM_Druck_ASSY(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, VM_Ergebnis* erg);

// R_ax,k in N of the connection (t_pen the penetration, f_c90 the
// compression strength across the grain). Refusals answer 0 with their
// note code in erg->Meldung; with erg null nothing is written.
double Calc_VM_Rax_EC5(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, double fc90, VM_Ergebnis* erg);
double Calc_VM_Rax_DIN(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, double fc90, VM_Ergebnis* erg);

}  // namespace kuvo::timber
