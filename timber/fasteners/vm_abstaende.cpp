// Minimum spacings and edge and end distances of fasteners (EN 1995-1-1
// Tables 8.2 to 8.5, 8.7 to 8.9 with the German annex; DIN 1052 Tables 8 to
// 10, 13, 18, 20, 21; the approvals of Kerto-S and Kerto-Q). Answers the
// number of the table applied (DIN 1052, or EN 1995-1-1 8.x through
// Map_VM_Abstandsregel).
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

namespace {

// Lengths in mm. Each rule function below sets all six values, so the zero defaults never reach a
// caller.
struct Abstaende {
  double a1 = 0, a2 = 0, a3t = 0, a3c = 0, a4t = 0, a4c = 0;
};

// α in degrees in [0, 360) for the range tests.
double Grad(double alpha) {
  double g = std::fmod(alpha * 180.0 / kVM_Pi, 360.0);
  // std::fmod keeps the sign of its first argument, so a negative angle needs the extra turn: -90°
  // becomes 270°.
  if (g < 0.0) g += 360.0;
  return g;
}

// The acute angle between force and grain, 0 to 90 degrees, in radians.
double Spitz(double alpha) {
  // Folds by half turns, then mirrors about 90°: 210° becomes 30° and 120° becomes 60°. Sine and
  // cosine of the result are never negative, which is why formulas using it need no absolute
  // value.
  double a = std::fmod(alpha, kVM_Pi);
  if (a < 0.0) a += kVM_Pi;
  if (a > kVM_Pi / 2.0) a = kVM_Pi - a;
  return a;
}

// Bolts, EN 1995-1-1 Table 8.4 / DIN 1052 Table 9. The standard's a3,c
// ranges -90° ≤ α < 150° of the table are those of the program:
// 30° < α < 60° and 90° ≤ α < 150° with (1 + 6 sin α), 210° ≤ α < 270°
// with (1 + 6 |sin α|), otherwise 4x.
Abstaende Bolzen(const Holz_Regeln& regeln, double x, double alpha) {
  Abstaende a;
  const double ag = Grad(alpha);
  const double as = Spitz(alpha);
  const double s = std::sin(alpha), c = std::cos(alpha);
  if (regeln.EC_Modus()) {
    a.a1 = (4.0 + std::fabs(c)) * x;
    // At 30°, 150° and 210° the sine has the magnitude 0.5, so the formula gives 4x there and
    // joins the constant branch without a jump.
    if ((ag > 30.0 && ag < 60.0) || (ag >= 90.0 && ag < 150.0)) a.a3c = (1.0 + 6.0 * s) * x;
    else if (ag >= 210.0 && ag < 270.0) a.a3c = (1.0 + 6.0 * std::fabs(s)) * x;
    else a.a3c = 4.0 * x;
    // The sine keeps its sign here: up to 30°, and for forces between 180° and 360°, the 3x floor
    // governs; at 90° the result is 4x.
    a.a4t = std::fmax((2.0 + 2.0 * s) * x, 3.0 * x);
  } else {
    // The angle term falls from 5x along the grain to 3x across it; the 4x floor takes over above
    // 60°, where the cosine drops below 0.5.
    a.a1 = std::fmax((3.0 + 2.0 * std::cos(as)) * x, 4.0 * x);
    const double v = 7.0 * x * std::sin(as);
    a.a3c = v > 3.0 * x ? v : 4.0 * x;
    a.a4t = 3.0 * x;
  }
  a.a2 = 4.0 * x;
  // The 80 mm floor governs up to about 11.4 mm diameter: 10 mm gives 80 mm, 12 mm gives 84 mm.
  a.a3t = std::fmax(7.0 * x, 80.0);
  a.a4c = 3.0 * x;
  return a;
}

// Dowels, EN 1995-1-1 Table 8.5 / DIN 1052 Table 8.
Abstaende Stabduebel(const Holz_Regeln& regeln, double d, double alpha) {
  Abstaende a;
  const double ag = Grad(alpha);
  const double as = Spitz(alpha);
  const double s = std::sin(alpha);
  a.a1 = (3.0 + 2.0 * std::cos(as)) * d;
  a.a2 = 3.0 * d;
  a.a3t = std::fmax(7.0 * d, 80.0);
  if (regeln.EC_Modus()) {
    const double T = std::fmax(7.0 * d, 80.0);
    // Angles below 90° are turned by 180° so that they share the ranges below; the half turn
    // leaves |sin α| unchanged. For example 45° is tested as 225°, and d = 12 gives T = 84 and
    // a3,c = 59.4 mm.
    const double b = ag < 90.0 ? ag + 180.0 : ag;
    // At 150° and 210° this is T / 2, the same as max(3.5 d, 40) of the next branch, so the two
    // ranges meet without a jump.
    if ((b >= 90.0 && b < 150.0) || (b >= 210.0 && b < 270.0)) a.a3c = T * std::fabs(s);
    else if (b >= 150.0 && b < 210.0) a.a3c = std::fmax(3.5 * d, 40.0);
    else a.a3c = 3.5 * d;
    a.a4t = std::fmax((2.0 + 2.0 * s) * d, 3.0 * d);
  } else {
    a.a3c = std::fmax(7.0 * d * std::sin(as), 3.0 * d);
    a.a4t = 3.0 * d;
  }
  a.a4c = 3.0 * d;
  return a;
}

// Connectors, EN 1995-1-1 Tables 8.7 to 8.9 / DIN 1052 Tables 18, 20, 21.
Abstaende Duebel(int typ, double d, double alpha) {
  Abstaende a;
  const double ag = Grad(alpha);
  const double as = Spitz(alpha);
  // These four codes are the ones reported as rule 18 or 21 by Calc_VM_Mindestabstaende; the other
  // connectors take the smaller factors and rule 20.
  const bool ring = typ == 25 || typ == 31 || typ == 28 || typ == 33;
  a.a1 = ring ? (1.2 + 0.8 * std::cos(as)) * d : (1.2 + 0.3 * std::cos(as)) * d;
  a.a2 = 1.2 * d;
  a.a3t = ring ? 2.0 * d : 1.5 * d;
  // Both formulas of the other branch also give 1.2 d at 30° (0.4 + 0.8 and 0.9 + 0.3), so the
  // value is continuous at this limit.
  if (ag <= 30.0) a.a3c = 1.2 * d;
  else a.a3c = ring ? (0.4 + 1.6 * std::sin(as)) * d : (0.9 + 0.6 * std::sin(as)) * d;
  a.a4t = (0.6 + 0.2 * std::sin(as)) * d;
  a.a4c = 0.6 * d;
  return a;
}

bool Is_Holzwerkstoff_Abstand(int m) { return Is_Holzwerkstoff(m) != 0; }

// Nails and screws, EN 1995-1-1 Table 8.2 / DIN 1052 Table 10.
Abstaende Naegel(const Holz_Regeln& regeln, int typ, int vorgebohrt, int douglasie, int mindestdicke_818, int material,
                 double rho, double d, double alpha) {
  Abstaende a;
  const bool ec = regeln.EC_Modus() != 0;
  const double as = Spitz(alpha);
  const double ca = std::cos(as), sa = std::sin(as);
  // A nail of this type with d = 5 counts as 4 mm. The change comes before any use of d, so it
  // affects the multiples as well as the d < 5 tests; the caller's value is untouched because d is
  // a copy.
  if (typ == VMT_Simpson_CSA && d > 4.1 && d < 5.1) d = 4.0;
  const bool spax_assy = Is_SPAX_Schraube(typ) || Is_ASSY_Schraube(typ);
  bool vb = vorgebohrt != 0;
  // These types take the predrilled spacings whatever the caller's flag says. The flag itself is
  // kept, since the steel sheet rule further down reads vorgebohrt and not vb.
  if (Is_Schraube(typ) || (typ >= 11 && typ <= 13) || Is_ASSY_Schraube(typ)) vb = true;
  if (!vb) {
    // Density in kg/m³ picks the column and 5 mm diameter the row. With ρ = 350, d = 4 and α = 0,
    // a1 is 40 mm; a3,t is 60 mm under EC and 48 mm under DIN.
    if (rho <= 420.0) {
      if (d < 5.0) {
        a.a1 = (5.0 + 5.0 * ca) * d;
        a.a3t = ec ? (10.0 + 5.0 * ca) * d : (7.0 + 5.0 * ca) * d;
        a.a3c = ec ? 10.0 * d : 7.0 * d;
        a.a4t = (5.0 + 2.0 * sa) * d;
      } else {
        a.a1 = (5.0 + 7.0 * ca) * d;
        a.a3t = (10.0 + 5.0 * ca) * d;
        a.a3c = 10.0 * d;
        a.a4t = (5.0 + 5.0 * sa) * d;
      }
      a.a2 = 5.0 * d;
      a.a4c = 5.0 * d;
    } else {
      a.a1 = material == HMT_Gipskarton ? 10.0 * d : (7.0 + 8.0 * ca) * d;
      a.a2 = 7.0 * d;
      a.a3t = (15.0 + 5.0 * ca) * d;
      a.a3c = 15.0 * d;
      a.a4t = d < 5.0 ? (7.0 + 2.0 * sa) * d : (7.0 + 5.0 * sa) * d;
      a.a4c = ((material == 4 || material == 7) && ec && regeln.Nationale_Regeln() != 0) ? 3.0 * d
                                                                                     : 7.0 * d;
    }
    // Assigned without a maximum, yet it never lowers a value: the largest a4,t set above is 10 d
    // in the light column and 12 d in the dense one.
    if ((Is_Nagel(typ) || spax_assy) && mindestdicke_818 != 0)
      a.a4t = a.a4c = (rho <= 420.0 ? 10.0 : 14.0) * d;
    if (spax_assy && d >= 8.0) a.a3t = a.a3c = 15.0 * d;
    // Must follow the 15 d assignment so that the factor also applies to it: d = 8 gives 120 mm,
    // then 180 mm. a2 and the edge distances are not enlarged.
    if (spax_assy && douglasie != 0) {
      a.a1 *= 1.5;
      a.a3t *= 1.5;
      a.a3c *= 1.5;
    }
  } else {
    // Under EC both spacings vary with the angle, a1 from 5 d to 4 d and a2 from 3 d to 4 d
    // between 0° and 90°; under DIN a2 stays at 3 d.
    if (ec) {
      a.a1 = (4.0 + std::fabs(std::cos(alpha))) * d;
      a.a2 = (3.0 + std::fabs(std::sin(alpha))) * d;
    } else {
      a.a1 = (3.0 + 2.0 * ca) * d;
      a.a2 = 3.0 * d;
    }
    a.a3t = (7.0 + 5.0 * ca) * d;
    a.a3c = 7.0 * d;
    a.a4t = d < 5.0 ? (3.0 + 2.0 * sa) * d : (3.0 + 4.0 * sa) * d;
    a.a4c = 3.0 * d;
  }
  if (Is_Metallblech(material)) {
    if (!ec) {
      // Halving stops at 5 d. At α = 0 and ρ = 350, d = 4 goes from 40 to 20 mm, exactly the
      // floor, while d = 6 goes from 72 to 36 mm, above its 30 mm floor.
      if (Is_Nagel(typ) && vorgebohrt == 0) a.a1 = std::fmax(0.5 * a.a1, 5.0 * d);
    } else if (!(Is_Schraube(typ) && d > 6.0)) {
      // EN 1995-1-1 8.3.1.4(1): steel-to-timber nail spacings × 0.7.
      a.a1 *= 0.7;
      a.a2 *= 0.7;
    }
  }
  // EN 1995-1-1 8.3.1.3(1): panel-to-timber nail spacings × 0.85.
  if (ec && Is_Holzwerkstoff_Abstand(material)) {
    // Only the spacings between fasteners shrink; end and edge distances keep their full values.
    a.a1 *= 0.85;
    a.a2 *= 0.85;
  }
  return a;
}

// Staples, EN 1995-1-1 Table 8.3 / DIN 1052 Table 13; θ the angle between
// the staple back and the grain.
Abstaende Klammern(const Holz_Regeln& regeln, int material, double d, double alpha, double theta) {
  Abstaende a;
  const bool ec = regeln.EC_Modus() != 0;
  const double as = Spitz(alpha);
  const double ca = std::cos(as), sa = std::sin(as);
  // theta is in radians and, unlike alpha, is not folded by Spitz. Its sine enters the DIN
  // formulas directly, so it has to be given as an acute angle.
  const double theta_grad = theta * 180.0 / kVM_Pi;
  const bool steil = theta_grad >= 30.0;
  a.a1 = steil ? (10.0 + 5.0 * ca) * d : (15.0 + 5.0 * ca) * d;
  if (ec) a.a2 = 15.0 * d;
  else a.a2 = steil ? (5.0 + 10.0 * std::sin(theta)) * d : 10.0 * d;
  a.a3t = (15.0 + 5.0 * ca) * d;
  a.a3c = 15.0 * d;
  a.a4t = ec ? (15.0 + 5.0 * std::fabs(std::sin(alpha))) * d : (10.0 + 5.0 * sa) * d;
  a.a4c = ec ? 10.0 * d : (5.0 + 5.0 * std::sin(theta)) * d;
  if (ec && Is_Holzwerkstoff_Abstand(material)) {
    a.a1 *= 0.85;
    a.a2 *= 0.85;
  }
  return a;
}

// Kerto-S and Kerto-Q after their approval.
Abstaende Kerto(int typ, int material, double d, double alpha) {
  Abstaende a;
  // Anything other than Kerto-S is treated as Kerto-Q, so the caller must admit only these two
  // materials. No rule set is passed in: the values are the same under EC and DIN.
  const bool S = material == HMT_Kerto_S;
  const double s = std::sin(alpha), c = std::cos(alpha);
  const double as = Spitz(alpha);
  const double ca = std::cos(as), sa = std::sin(as);
  const double a4t_bolzen = std::fmax((2.0 + 2.0 * s) * d, 3.0 * d);
  if (typ == VMT_Bolzen) {
    if (S) {
      a.a1 = (4.0 + 3.0 * std::fabs(c)) * d;
      a.a2 = 4.0 * d;
      // The 105 mm floor governs up to d = 15, as does the 60 mm floor of Kerto-Q with its 4 d.
      a.a3t = std::fmax(7.0 * d, 105.0);
      // a3,c by the bolt rule with the annex
      const double ag = Grad(alpha);
      if ((ag > 30.0 && ag < 60.0) || (ag >= 90.0 && ag < 150.0)) a.a3c = (1.0 + 6.0 * s) * d;
      else if (ag >= 210.0 && ag < 270.0) a.a3c = (1.0 + 6.0 * std::fabs(s)) * d;
      else a.a3c = 4.0 * d;
    } else {
      a.a1 = 4.0 * d;
      a.a2 = 4.0 * d;
      a.a3t = std::fmax(4.0 * d, 60.0);
      a.a3c = 4.0 * d;
    }
    a.a4t = a4t_bolzen;
    a.a4c = 3.0 * d;
  } else if (typ == VMT_Stabduebel) {
    if (S) {
      const double ag = Grad(alpha);
      const double T = std::fmax(7.0 * d, 105.0);
      a.a1 = (4.0 + 3.0 * std::fabs(c)) * d;
      a.a2 = 4.0 * d;
      a.a3t = T;
      // Outside these ranges only 3 d applies. With d = 12, T is 105 mm, so α = 45° gives 74.2 mm
      // but α = 0 gives 36 mm.
      if ((ag > 30.0 && ag < 60.0) || (ag >= 90.0 && ag < 150.0) || (ag >= 210.0 && ag < 270.0))
        a.a3c = std::fmax(T * std::fabs(s), 3.0 * d);
      else a.a3c = 3.0 * d;
    } else {
      a.a1 = (3.0 + std::fabs(c)) * d;
      a.a2 = 3.0 * d;
      a.a3t = std::fmax(4.0 * d, 60.0);
      a.a3c = (3.0 + std::fabs(s)) * d;
    }
    a.a4t = a4t_bolzen;
    a.a4c = 3.0 * d;
  } else {
    if (typ == VMT_Simpson_CSA && d > 4.1 && d < 5.1) d = 4.0;
    if (S) {
      a.a1 = d < 5.0 ? (5.0 + 5.0 * ca) * d : (5.0 + 7.0 * ca) * d;
      a.a2 = 5.0 * d;
      a.a3t = (10.0 + 5.0 * ca) * d;
      a.a3c = 10.0 * d;
      a.a4t = d < 5.0 ? (5.0 + 2.0 * sa) * d : (5.0 + 5.0 * sa) * d;
      a.a4c = 5.0 * d;
    } else {
      a.a1 = (5.0 + 2.0 * ca) * d;
      a.a2 = 5.0 * d;
      a.a3t = (4.0 + 3.0 * ca) * d;
      a.a3c = 5.0 * d;
      a.a4t = (3.0 + 4.0 * sa) * d;
      a.a4c = 3.0 * d;
    }
  }
  return a;
}

// Callers test bolts, dowels, staples and connectors first, so this only sorts the remaining
// codes; one it rejects makes Calc_VM_Mindestabstaende answer 0.
bool Is_Nagel_Schraube_Simpson(int typ) {
  return typ == 0 || (typ >= 2 && typ <= 24) || (typ >= 34 && typ <= 46);
}

}  // namespace

// Picks one rule function by fastener type and material, then copies its six values to the
// outputs. Angles are in radians, and a null output pointer is skipped. A return from the two
// unknown-type branches gives 0 and leaves every output unwritten.
int Calc_VM_Mindestabstaende(const Holz_Regeln& regeln, int typ, int vorgebohrt, int lochspiel, int douglasie,
                             int mindestdicke_818, int material, double rho, double d, double d_b,
                             double alpha, double theta, double t1, double t2, double* a1,
                             double* a2, double* a3t, double* a3c, double* a4t, double* a4c) {
  // The margin above 6 mm keeps a nominal 6 mm screw with the nails. Changing typ this early sends
  // thicker screws through the bolt branches of both Kerto and other timber.
  if (Is_Schraube(typ) && d > 6.01) typ = VMT_Bolzen;  // EN 1995-1-1 8.7.1(4)
  Abstaende a;
  int regel = 0;
  const bool duebel = Is_Duebel_besonderer_Bauart(typ) != 0;
  const bool kerto = (material == HMT_Kerto_S || material == HMT_Kerto_Q) && !duebel;
  if (duebel) {
    // A connector and its bolt of diameter d_b must both fit, so the larger value counts for each
    // distance. With d = 50, d_b = 12, α = 0 and a non-ring type, a1 is 75 mm from the connector
    // and a3,t is 84 mm from the bolt.
    const Abstaende B = Bolzen(regeln, d_b, alpha);
    a = Duebel(typ, d, alpha);
    a.a1 = std::fmax(a.a1, B.a1);
    a.a2 = std::fmax(a.a2, B.a2);
    a.a3t = std::fmax(a.a3t, B.a3t);
    a.a3c = std::fmax(a.a3c, B.a3c);
    a.a4t = std::fmax(a.a4t, B.a4t);
    a.a4c = std::fmax(a.a4c, B.a4c);
    if (typ == 25 || typ == 31) regel = 18;
    else if (typ == 28 || typ == 33) regel = 21;
    else regel = 20;
  } else if (kerto) {
    // This switch exists only for Kerto; in other materials these screws are not turned into bolts
    // by their diameter.
    if ((Is_SPAX_Schraube(typ) || Is_ASSY_Schraube(typ)) && d > 6.1) typ = VMT_Bolzen;
    if (typ == VMT_Klammer) {
      a = Klammern(regeln, material, d, alpha, theta);
      regel = 13;
    } else if (typ == VMT_Bolzen || typ == VMT_Stabduebel) {
      a = Kerto(typ, material, d, alpha);
      regel = 9;
    } else if (Is_Nagel_Schraube_Simpson(typ)) {
      a = Kerto(typ, material, d, alpha);
      regel = 10;
    } else {
      return 0;
    }
  } else if (typ == VMT_Bolzen && lochspiel == 0) {
    a = Bolzen(regeln, d, alpha);
    regel = 9;
  } else if (typ == VMT_Stabduebel || typ == VMT_Bolzen) {
    // Bolts arrive here when lochspiel is not 0 and are then spaced and reported like dowels.
    a = Stabduebel(regeln, d, alpha);
    regel = 8;
  } else if (typ == VMT_Klammer) {
    a = Klammern(regeln, material, d, alpha, theta);
    regel = 13;
  } else if (Is_Nagel_Schraube_Simpson(typ)) {
    a = Naegel(regeln, typ, vorgebohrt, douglasie, mindestdicke_818, material, rho, d, alpha);
    regel = 10;
  } else {
    return 0;
  }
  if (a1 != nullptr) *a1 = a.a1;
  if (a2 != nullptr) *a2 = a.a2;
  if (a3t != nullptr) *a3t = a.a3t;
  if (a3c != nullptr) *a3c = a.a3c;
  if (a4t != nullptr) *a4t = a.a4t;
  if (a4c != nullptr) *a4c = a.a4c;
  return Map_VM_Abstandsregel(regeln, regel);
}

// User-defined SPAX screws without predrilling in solid timber or glulam,
// after the maker's approval.
int Calc_VM_Mindestabstaende_SPAX_benutzerdef(VM_Benutzerschraube schraube, int vorgebohrt,
                                              int material, double alpha, double* a1,
                                              double* a2, double* a3t, double* a3c, double* a4t,
                                              double* a4c) {
  // Answers 1 when the values were written. Each refusal returns 0 before any output is touched,
  // so the caller must test the result before reading them.
  if (vorgebohrt != 0 || !Is_Vollholz_oder_BSH(material)) return 0;
  if (schraube.Abstandsregel != 1 && schraube.Abstandsregel != 2) return 0;
  const double d = schraube.d;
  const double s = std::sin(alpha);
  if (a1 != nullptr) *a1 = 5.0 * d;
  if (a2 != nullptr) *a2 = (3.0 + std::fabs(s)) * d;
  if (a3t != nullptr) *a3t = 12.0 * d;
  if (a3c != nullptr) *a3c = 12.0 * d;
  // The 4.01 limit keeps a nominal 4 mm screw in the lower row: at 90° d = 4 gives 20 mm, d = 5
  // gives 35 mm.
  if (a4t != nullptr) *a4t = d < 4.01 ? (3.0 + 2.0 * s) * d : (3.0 + 4.0 * s) * d;
  if (a4c != nullptr) *a4c = 3.0 * d;
  return 1;
}

}  // namespace kuvo::timber
