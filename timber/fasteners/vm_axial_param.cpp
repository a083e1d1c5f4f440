// Withdrawal and head pull-through parameters of fasteners and the contact
// areas of washers (EN 1995-1-1 8.3.2, 8.7.2 with the German annex NA.15;
// DIN 1052 12.8 and Tab. 14; the approvals of the maker screws).
#include <cmath>

#include "timber/fasteners/vm_axial.h"
#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

namespace {

// Density enters the nail and wood screw parameters squared, so the cap bounds them: rho = 600
// counts as 500, giving r2 = 250000 and, with 2e-5, at most 5.0 N/mm².
double Rho_Grenze(double rho) { return rho < 500.0 ? rho : 500.0; }

bool Klasse(int typ, int a, int b, int c, int d2, int e, int f) {
  return typ == a || typ == b || typ == c || typ == d2 || typ == e || typ == f;
}

}  // namespace

// The type picks a factor on the squared, capped density, and the reductions then multiply the
// result. A type outside the listed groups keeps f = 0. At rho = 350, r2 is 122500, so a plain
// nail gets 2.45 in EC mode and 2.205 under DIN.
double Get_VM_fax_Nagel(const Holz_Regeln& regeln, int typ, double u, int vorgebohrt, int kern, double rho) {
  const double r = Rho_Grenze(rho);
  const double r2 = r * r;
  const bool ec = regeln.EC_Modus() != 0;
  double f = 0.0;
  if (typ == VMT_Nagel) {
    f = (ec ? 2e-5 : 1.8e-5) * r2;  // EN 1995-1-1 eq. (8.25)
  } else if (typ == VMT_Klammer) {
    f = (ec ? 2e-5 : 1.8e-5) * r2;
    // Exactly 20 % still counts as dry. At rho = 350 a wet staple in EC mode drops from 2.45 to
    // about 1.63.
    if (u > 20.0) f *= ec ? 2.0 / 3.0 : 0.3333333;  // timber installed wet
  } else if (Klasse(typ, 16, 17, 18, 34, 35, 36)) {
    // Predrilling removes the withdrawal strength in EC mode only; under DIN the value stays.
    f = (ec && vorgebohrt != 0) ? 0.0 : 3e-5 * r2;
  } else if (Klasse(typ, 19, 20, 21, 37, 38, 39)) {
    f = (ec && vorgebohrt != 0) ? 0.0 : 4e-5 * r2;
  } else if (Klasse(typ, 22, 23, 24, 40, 41, 42)) {
    f = (ec && regeln.Nationale_Regeln() == 0) ? 0.0 : 5e-5 * r2;
  }
  // A bored hole not larger than the core diameter: 70 %.
  if (Is_Sondernagel(typ) && kern != 0) f *= 0.7;
  return f;
}

// Head classes run across the withdrawal groups of Get_VM_fax_Nagel: type 20 shares its withdrawal
// factor 4e-5 with 19 and 21, but its head factor 8e-5 with 17 and 23.
double Get_VM_fhead_Nagel(const Holz_Regeln& regeln, int typ, int fasersaettigung, double rho) {
  const double r = Rho_Grenze(rho);
  const double r2 = r * r;
  const bool ec = regeln.EC_Modus() != 0;
  double f = 0.0;
  bool kopfklasse = true;
  if (typ == VMT_Nagel || typ == VMT_Klammer) {
    f = (ec ? 7e-5 : 6e-5) * r2;  // EN 1995-1-1 eq. (8.26)
    kopfklasse = false;
  } else if (typ == 16 || typ == 19 || typ == 22) {
    f = 6e-5 * r2;
  } else if (typ == 17 || typ == 20 || typ == 23) {
    f = 8e-5 * r2;
  } else if (typ == 18 || typ == 21 || typ == 24) {
    f = 1e-4 * r2;
  } else if (typ == 34 || typ == 37 || typ == 40) {
    f = 1.2e-4 * r2;
  } else if (typ == 35 || typ == 38 || typ == 41) {
    f = 1.4e-4 * r2;
  } else if (typ == 36 || typ == 39 || typ == 42) {
    f = 1.6e-4 * r2;
  } else {
    return 0.0;
  }
  // Values by head class need the national rules in EC mode. Plain nails and staples cleared the
  // flag above and keep their value.
  if (kopfklasse && ec && regeln.Nationale_Regeln() == 0) return 0.0;
  if (ec && fasersaettigung != 0) f *= 2.0 / 3.0;
  return f;
}

// The 0.001 margins keep a nominal 8, 10 or 12 mm in its band despite rounding. The first limit
// has none, so d = 6.0 already gives 12.0.
double Get_VM_fax_SPAX(double d) {
  if (d < 6.0) return 14.0;
  if (d <= 8.001) return 12.0;
  if (d <= 10.001) return 11.5;
  if (d <= 12.001) return 11.0;
  return 10.0;
}

// Diameters between the bands fall through to the lowest value: d = 5.5 gives 10.0, less than
// either neighbouring band.
double Get_VM_fax_ASSY(double d) {
  if (d >= 2.99 && d <= 5.001) return 12.0;
  if (d >= 5.99 && d <= 7.001) return 11.5;
  if (d >= 7.99 && d <= 8.001) return 11.0;
  return 10.0;
}

double Get_VM_fax_Schraube(const Holz_Regeln& regeln, int typ, int flag, int weiter, double rho, double d) {
  if (regeln.EC_Modus() && regeln.Nationale_Regeln() == 0) return 0.0;
  const double r = Rho_Grenze(rho);
  const double r2 = r * r;
  if (typ >= 2 && typ <= 4) return 6e-5 * r2;
  if (typ >= 5 && typ <= 7) return 7e-5 * r2;
  if (typ >= 8 && typ <= 10) return 8e-5 * r2;
  // SPAX values depend on the diameter alone in both modes, while ASSY screws under DIN fall back
  // to the density formula.
  if (Is_SPAX_Schraube(typ)) return Get_VM_fax_SPAX(d);
  if (Is_ASSY_Schraube(typ)) return regeln.EC_Modus() ? Get_VM_fax_ASSY(d) : 8e-5 * r2;
  return 0.0;
}

namespace {

// Head pull-through into a panel of thickness t1 (approvals of the screws):
// 12 to 20 mm gives 8.0; thinner panels need a minimum thickness and
// t1 ≥ 1.2 d_h. Answers false when the panel allows no head pull-through at
// all (the caller returns 0 at once).
bool Plattenregeln(int material1, double t1, double dh, double* f) {
  // Materials without a case keep 0, so only the 1.2 d_h rule can zero their value.
  double t_min = 0.0;
  switch (material1) {
    case HMT_OSB:
    case HMT_Spanplatte:
    case HMT_Kerto_S:
    case HMT_Kerto_Q:
    case HMT_Steico_LVL:
    case HMT_Steico_GLVL:
    case HMT_Vollholz_C24:
      t_min = 8.0;
      break;
    case HMT_Sperrholz:
    case HMT_Faserplatte:
      t_min = 6.0;
      break;
    case HMT_Gipskarton:
    case HMT_Fermacell:
      t_min = 1e300;  // never
      break;
    case HMT_Steico_Joist:
    case HMT_Steico_Wall:
    case HMT_Baubuche:
      return false;
    default:
      break;
  }
  // Below this range f keeps what the caller put in, unless a limit below zeroes it. An 10 mm OSB
  // panel keeps it with d_h = 8 (9.6 ≤ 10) and loses it with d_h = 9 (10.8 > 10).
  if (t1 >= 11.999 && t1 <= 20.001) *f = 8.0;
  if (t1 < 12.0) {
    if (t1 < t_min) *f = 0.0;
    if (1.2 * dh > t1) *f = 0.0;
  }
  return true;
}

bool Panel_bis_20(int material1, double t1) { return Is_Holzwerkstoff(material1) && t1 <= 20.0; }

// Approval formula of countersunk (small) heads and of wide heads.
double Kopfformel_SPAX(bool klein, double dh, double grenze_16, double grenze_22,
                       double grenze_32) {
  // The small-head branches meet at 16 mm, where both give 11.0; grenze_22 plays no part here.
  if (klein) {
    if (dh <= grenze_16) return 27.0 - dh;
    if (dh <= grenze_32) return 11.0 - 0.2 * (dh - 16.0);
    return 0.0;
  }
  if (dh <= grenze_16) return 29.0 - dh;
  if (dh <= grenze_22) return 13.0;
  if (dh <= grenze_32) return 16.0 - 0.5 * (dh - 16.0);
  return 0.0;
}

}  // namespace

double Get_VM_fhead_Schraube(const Holz_Regeln& regeln, int typ, int material1, double rho, double t1, double dh,
                             int mit_scheibe) {
  if (regeln.EC_Modus() && regeln.Nationale_Regeln() == 0) return 0.0;
  const double r = Rho_Grenze(rho);
  const double r2 = r * r;
  // Wood screws by head class (DIN 1052 Tab. 14; German annex NA.15).
  if (typ == 2 || typ == 5 || typ == 8) return 6e-5 * r2;
  if (typ == 3 || typ == 6 || typ == 9) return 8e-5 * r2;
  if (typ == 4 || typ == 7 || typ == 10) return 1e-4 * r2;
  // This range test relies on the enumerator order: the catalogue types must lie between these
  // two.
  if (typ < VMT_SPAX_Senk_TG || typ > VMT_SPAX_Senk_VG) return 0.0;
  const double d_h = std::fmin(dh, 32.0);
  if (Panel_bis_20(material1, t1)) {
    // Density is capped lower here, at 380, so f is at most about 11.55. It survives only for
    // panels thinner than the 8.0 range.
    const double rp = std::fmin(rho, 380.0);
    double f = 8e-5 * rp * rp;
    if (!Plattenregeln(material1, t1, d_h, &f)) return 0.0;
    return f;
  }
  const bool klein = (typ == VMT_SPAX_Senk_TG || typ == VMT_SPAX_Senk_VG) && mit_scheibe == 0;
  // d_h is already capped at 32, so the open last limit never cuts the formula off.
  return Kopfformel_SPAX(klein, d_h, 16.1, 22.1, 1e300);
}

double Get_VM_fhead_SPAX(int typ, int kopfform, double dh, double d1, double dw, double t1,
                         int material1) {
  if (!Is_SPAX_Schraube(typ)) return 0.0;
  const double d_w = std::fmin(dw, 32.0);
  const bool scheibe = d_w > 1.0;
  const bool senkkopf = typ == VMT_SPAX_Senk_TG || typ == VMT_SPAX_Senk_VG;
  const bool benutzer_klein =
      typ == VMT_SPAX_Benutzer && (kopfform == 1 || kopfform == 2 || kopfform == 4);
  const bool klein = !scheibe && (senkkopf || benutzer_klein);
  double f = Kopfformel_SPAX(klein, dh, 16.001, 22.001, 32.001);
  // The head formula must run first, because thin panels that pass the limits keep its value.
  if (Panel_bis_20(material1, t1) && !Plattenregeln(material1, t1, dh, &f)) return 0.0;
  // Checked last so that it also overrides the panel value: d1 = 8 needs a head of at least 14.4
  // mm.
  if (1.8 * d1 > dh) f = 0.0;
  return f;
}

double Get_VM_fhead_ASSY(double dh, double dw, double d1, double t1, int material1) {
  const double d_w = std::fmin(dw, 32.0);
  const bool scheibe = d_w > 0.0;
  double f = (dh <= 19.0 && !scheibe) ? 13.0 : 10.0;
  if (Panel_bis_20(material1, t1) && !Plattenregeln(material1, t1, dh, &f)) return 0.0;
  if (1.8 * d1 > dh) f = 0.0;
  return f;
}

// Ring area between washer and hole. D must exceed d + 1, as the difference is not clamped. For d
// = 12 and D = 58 it gives about 2509 mm².
double Calc_VM_Aef_Scheibe(double d, double D) {
  return kVM_Pi / 4.0 * (D * D - (d + 1.0) * (d + 1.0));
}

// The plate thickness governs while t < d / 3. For d = 16, t = 5 gives a 60 mm washer, and t = 6
// is held at 64 mm.
double Calc_VM_Aef_Stahlblech(double d, double D, double t) {
  return Calc_VM_Aef_Scheibe(d, std::fmin(12.0 * t, 4.0 * d));
}

}  // namespace kuvo::timber
