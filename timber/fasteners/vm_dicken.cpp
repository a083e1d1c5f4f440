// Penetration of a fastener through the members, the required member
// thicknesses t_req, the panel minimum thicknesses and the simplified shear
// capacity of nails (DIN 1052 12.5.2, simplified rules of DIN EN
// 1995-1-1/NA NCI to 8.2.4): R = η · √(2 · M_y,k · f_h,1,k · d).
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

// Minimum timber thickness of connectors; the standard's 24 mm floor kept
// for every connector dimension.
double Calc_Mindestholzdicke_5he(double x) { return std::fmax(5.0 * x, 24.0); }
// The floor governs below x = 8: x = 6 gives 24 instead of 18, x = 15 gives 45.
double Calc_Mindestholzdicke_3he(double x) { return std::fmax(3.0 * x, 24.0); }

// Nails through a metal plate: the required point-side length runs from 9d
// (thin plate) to 10d (thick plate); the capacity factor from 1.0 to 1.4.
double Calc_VM_Interpolation_9d_10d(double d, double r, double* laenge) {
  // Both results are linear in r. For d = 4 and r = 0.5 the length is 0.5 · 36 + 0.5 · 40 = 38 mm
  // and the factor 0.5 + 0.7 = 1.2.
  if (laenge != nullptr) *laenge = (1.0 - r) * 9.0 * d + r * 10.0 * d;
  return (1.0 - r) + 1.4 * r;
}

// Minimum thickness of panels (DIN 1052 12.5.2(8), DIN EN 1995-1-1/NA
// NA.8.3.1.3) and the factor of the simplified capacity of nails in them.
double Get_VM_Plattenmindestdicke(int material, int guete, double d, double* t_min) {
  // A material without an entry returns 0 and leaves *t_min untouched, so the caller has to preset
  // it. Material 5 with d = 3 gives 30 mm and the factor 1.1.
  double t = 0.0, faktor = 0.0;
  switch (material) {
    case 4: case 7: t = 7.0 * d; faktor = 0.8; break;
    case 5: t = 10.0 * d; faktor = 1.1; break;
    case 6:
      if (guete == 0 || guete == 1 || guete == 2 || guete == 14 || guete == -999) {
        t = 7.0 * d;
        faktor = 0.9;
      } else {
        t = 6.0 * d;
        faktor = 0.8;
      }
      break;
    case 8: t = 6.0 * d; faktor = 0.7; break;
    default: return 0.0;
  }
  if (t_min != nullptr) *t_min = t;
  return faktor;
}

// Follows the fastener from the head through t1, t2 and, in double shear, a far member taken as
// thick as t1. The return value tells where the point ends: 0 in member 1, so no shear joint; 1 or
// 2 in member 2; 3 in the far member; 4 beyond the last member. The depth p belongs to the member
// that holds the point, and joints count only with enough depth there.
int Calc_VM_Eindringtiefe(const Holz_Regeln& regeln, int schnitt, double d, double l, double winkel, double t1, double t2,
                          double* eindringtiefe, int* scherfugen) {
  // Minimum penetration 4d (EN 1995-1-1 8.3.1.2(2)); with the recommended
  // values only, any penetration of 1 · d counts.
  double m = 4.0 * d;
  if (regeln.EC_Modus() && regeln.Nationale_Regeln() == 0) m = d;
  // The angle is in degrees, unlike the alpha values of the embedding strength; 90 leaves the full
  // length l.
  const double le = l * std::sin(winkel * kVM_Pi / 180.0);
  int fall = 0, fugen = 0;
  double p = 0.0;
  if (le <= t1) {
    fall = 0;
    p = le;
    fugen = 0;
  } else {
    const double r = le - t1;
    if (r <= t2) {
      const double s = t2 - r;
      // s is what remains of member 2 beyond the point. With l = 60, t1 = 20 and t2 = 80 the depth
      // r is 40 and s = 40 is less than 60, so case 1; with t2 = 100 s equals le and case 2
      // follows.
      fall = (schnitt == 1 && s < le) ? 1 : 2;
      p = r;
      fugen = r >= m ? 1 : 0;
    } else {
      const double r2 = r - t2;
      if (schnitt == 1) {
        // The point stands out of member 2, so the whole t2 is the depth.
        fall = 4;
        p = t2;
        fugen = t2 >= m ? 1 : 0;
      } else if (schnitt == 2 && r2 <= t1) {
        // A short end in the far member loses only the second joint. For d = 4, m = 16, t1 = 30
        // and t2 = 40, a length of 90 leaves r2 = 20 and two joints, a length of 80 leaves 10 and
        // one joint.
        fall = 3;
        p = r2;
        fugen = r2 >= m ? 2 : 1;
      } else if (schnitt == 2) {
        fall = 4;
        p = t1;
        fugen = t1 >= m ? 2 : 1;
      } else {
        fall = 0;
        p = r2;
        fugen = 0;
      }
    }
  }
  if (eindringtiefe != nullptr) *eindringtiefe = p;
  if (scherfugen != nullptr) *scherfugen = fugen;
  return fall;
}

namespace {

// Selects the thickness formula in Treq. A, B and C work with the second embedding strength alone;
// the other three also carry the ratio β of the two strengths.
enum class Treq { A, B, C, Seitenholz, Spitzenseite, Mittelholz };

// Yield moment of the required-thickness family; false for connectors.
double Treq_Fliessmoment(const Holz_Regeln& regeln, Treq art, int typ, int zulassung, int bolzen, double d, double fu) {
  // The first match decides, so the approval screws must be tested ahead of the general branches.
  // Their zulassung flag chooses between two sources for the yield moment.
  if (Is_SPAX_Schraube(typ))
    return zulassung != 0 ? Calc_VM_Potenzwert_EC(regeln, d) : Get_VM_Tabelle_d_DIN(regeln, d);
  if (Is_ASSY_Schraube(typ))
    return zulassung != 0 ? Get_VM_Tabelle_d_A(d) : Get_VM_Tabelle_d_B(d);
  // With the bolzen flag set, a table value for d takes the place of the nominal diameter in the
  // yield moment.
  if (typ == VMT_Bolzen && bolzen != 0) return Calc_My_k_03(Get_VM_Tabelle_d_D(d), fu);
  if (art == Treq::Seitenholz && Is_Schraube(typ)) return Calc_My_k_015(d, 400.0);
  if (typ == VMT_Simpson_CSA) return Get_VM_Tabelle_d_C(d, 1);
  return Calc_My_k_03(d, fu);
}

// Wood-based products and panels of the 1.2 d rule of SPAX and ASSY screws.
bool Is_Platte_12d(int m) {
  switch (m) {
    case -13: case -12: case -11: case -10: case 4: case 5: case 6: case 7: case 8: case 9:
    case 10: case 11: case 18: case 19:
      return true;
    default:
      return false;
  }
}

// The wrappers below fill this struct by position. Neighbouring fields often share a type, so a
// changed order would still compile and mix up values; change the fields and all six wrappers
// together. winkel is in degrees, alpha1 and alpha2 in radians.
struct Treq_Args {
  int schnitt;
  double d, l, winkel;
  int typ, vorgebohrt, zulassung, lochspiel, bolzen;
  double alpha1, alpha2, x, fu, t1, t2, rho1, rho2;
  int material1, material2, guete1, guete2;
  const VM_Lochleibungsansatz* ansatz1;
  const VM_Lochleibungsansatz* ansatz2;
};

// Common path of the six thickness wrappers: metal side members and connectors return early, then
// the yield moment and the embedding strengths feed the formula of the chosen family, and approval
// screws get a lower bound at the end.
double Treq(const Holz_Regeln& regeln, Treq art, const Treq_Args& a) {
  if (art == Treq::Seitenholz && Is_Metallblech(a.material1)) return 0.1;
  // Relies on the connector codes being contiguous from A1 to C10. This is the one place where x
  // is read; side and point-side members need 3x, a middle member 5x.
  if (a.typ >= VMT_Ringduebel_A1 && a.typ <= VMT_Scheibenduebel_C10) {
    return (art == Treq::Spitzenseite || art == Treq::Seitenholz)
               ? Calc_Mindestholzdicke_3he(a.x)
               : Calc_Mindestholzdicke_5he(a.x);
  }
  const double My = Treq_Fliessmoment(regeln, art, a.typ, a.zulassung, a.bolzen, a.d, a.fu);
  // A bolt in a hole with clearance takes its embedding strength at the hole diameter, 13 mm for a
  // 12 mm bolt. The thickness formulas below go back to the nominal d.
  const double d_e = (a.typ == VMT_Bolzen && a.lochspiel == 0) ? a.d + 1.0 : a.d;
  double fh1 = 0.0, fh2 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d_e, a.typ, a.vorgebohrt, a.alpha1, a.alpha2, a.t1,
                              a.t2, a.rho1, a.rho2, a.material1, a.material2, a.guete1,
                              a.guete2, a.ansatz1, a.ansatz2);
  const double d = a.d;
  // A strength of 0 does not stop the calculation: the divisions then yield infinity or NaN, which
  // Calc_VM_Rk_Abscheren has to deal with.
  const double beta = fh2 / fh1;
  double t = 0.0;
  switch (art) {
    case Treq::A:  // side member, β = 1: 1.15 · (2 + √2) · √(M_y / (f_h d))
      // With My = 6000, fh2 = 15 and d = 4 the root is 10, which gives 39.3 mm here, 32.5 mm for B
      // and 46 mm for C.
      t = 1.15 * (2.0 + std::sqrt(2.0)) * std::sqrt(My / (fh2 * d));
      break;
    case Treq::B:  // middle member, β = 1: 2.3 · √2 · √(M_y / (f_h d))
      t = 2.3 * std::sqrt(2.0) * std::sqrt(My / (fh2 * d));
      break;
    case Treq::C:  // timber member of a steel-to-timber joint
      t = 4.6 * std::sqrt(My / (fh2 * d));
      break;
    case Treq::Seitenholz:  // DIN 1052 eq. (221)
      // At β = 1 the bracket becomes 2 + √2, the value of family A, so equal members give the same
      // thickness either way.
      t = 1.15 * (2.0 * std::sqrt(beta / (1.0 + beta)) + 2.0) * std::sqrt(My / (fh1 * d));
      break;
    case Treq::Spitzenseite:  // DIN 1052 eq. (222)
      t = 1.15 * (2.0 / std::sqrt(1.0 + beta) + 2.0) * std::sqrt(My / (fh2 * d));
      break;
    case Treq::Mittelholz: {
      const int fall = Calc_VM_Eindringtiefe(regeln, a.schnitt, a.d, a.l, a.winkel, a.t1, a.t2, nullptr,
                                             nullptr);
      // A nail whose point stays in member 2 loads it from one joint only and takes the point-side
      // formula. Otherwise the member is held from both sides and may be thinner: at β = 1 the
      // factor is 3.25 instead of 3.93.
      if (a.typ == VMT_Nagel && (fall == 1 || fall == 2))
        t = 1.15 * (2.0 + 2.0 / std::sqrt(1.0 + beta)) * std::sqrt(My / (fh2 * d));
      else
        t = 1.15 * 4.0 / std::sqrt(1.0 + beta) * std::sqrt(My / (fh2 * d));
      break;
    }
  }
  // The lower bound is 1.2 d, 9.6 mm for d = 8. The side member looks at its own material only,
  // the point side at both members.
  if (Is_SPAX_Schraube(a.typ) || Is_ASSY_Schraube(a.typ)) {
    if (art == Treq::Seitenholz && Is_Platte_12d(a.material1)) t = std::fmax(t, 1.2 * d);
    if (art == Treq::Spitzenseite && (Is_Platte_12d(a.material1) || Is_Platte_12d(a.material2)))
      t = std::fmax(t, 1.2 * d);
  }
  return t;
}

}  // namespace

// Both members get the same angle, thickness, density, material and grade, which is what β = 1
// means. The leading 1 and the 0.0 and 90.0 fill schnitt, l and winkel, which only the Mittelholz
// family reads.
double Calc_VM_treq_A(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                      int bolzen, double alpha, double x, double fu, double t, double rho,
                      int material, int guete, const VM_Lochleibungsansatz* ansatz1,
                      const VM_Lochleibungsansatz* ansatz2) {
  return Treq(regeln, Treq::A, {1, d, 0.0, 90.0, typ, vorgebohrt, zulassung, lochspiel, bolzen, alpha,
                        alpha, x, fu, t, t, rho, rho, material, material, guete, guete, ansatz1,
                        ansatz2});
}

double Calc_VM_treq_B(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                      int bolzen, double alpha, double x, double fu, double t, double rho,
                      int material, int guete, const VM_Lochleibungsansatz* ansatz1,
                      const VM_Lochleibungsansatz* ansatz2) {
  return Treq(regeln, Treq::B, {1, d, 0.0, 90.0, typ, vorgebohrt, zulassung, lochspiel, bolzen, alpha,
                        alpha, x, fu, t, t, rho, rho, material, material, guete, guete, ansatz1,
                        ansatz2});
}

// The timber's values stand for both members, because the metal plate has no embedding strength in
// this formula; the result rests on fh2.
double Calc_VM_treq_C(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                      int bolzen, double alpha, double x, double fu, double t, double rho,
                      int material, int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
                      const VM_Lochleibungsansatz* ansatz2) {
  return Treq(regeln, Treq::C, {1, d, 0.0, 90.0, typ, vorgebohrt, zulassung, lochspiel, bolzen, alpha,
                        alpha, x, fu, t, t, rho, rho, material, material, guete1, guete2,
                        ansatz1, ansatz2});
}

// Needs the values of both members since β enters, and scales with fh1, the strength of the side
// member itself.
double Calc_VM_treq_Seitenholz(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                               int bolzen, double alpha1, double alpha2, double x, double fu,
                               double t1, double t2, double rho1, double rho2, int material1,
                               int material2, int guete1, int guete2,
                               const VM_Lochleibungsansatz* ansatz1,
                               const VM_Lochleibungsansatz* ansatz2) {
  return Treq(regeln, Treq::Seitenholz, {1, d, 0.0, 90.0, typ, vorgebohrt, zulassung, lochspiel, bolzen,
                                 alpha1, alpha2, x, fu, t1, t2, rho1, rho2, material1, material2,
                                 guete1, guete2, ansatz1, ansatz2});
}

double Calc_VM_treq_Spitzenseite(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                                 int bolzen, double alpha1, double alpha2, double x, double fu,
                                 double t1, double t2, double rho1, double rho2, int material1,
                                 int material2, int guete1, int guete2,
                                 const VM_Lochleibungsansatz* ansatz1,
                                 const VM_Lochleibungsansatz* ansatz2) {
  return Treq(regeln, Treq::Spitzenseite, {1, d, 0.0, 90.0, typ, vorgebohrt, zulassung, lochspiel,
                                   bolzen, alpha1, alpha2, x, fu, t1, t2, rho1, rho2, material1,
                                   material2, guete1, guete2, ansatz1, ansatz2});
}

// The only wrapper that takes schnitt, l and winkel: the formula depends on where the point ends,
// so they must be the values the caller uses for its own penetration.
double Calc_VM_treq_Mittelholz(const Holz_Regeln& regeln, int schnitt, double d, double l, double winkel, int typ,
                               int vorgebohrt, int zulassung, int lochspiel, int bolzen,
                               double alpha1, double alpha2, double x, double fu, double t1,
                               double t2, double rho1, double rho2, int material1, int material2,
                               int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
                               const VM_Lochleibungsansatz* ansatz2) {
  return Treq(regeln, Treq::Mittelholz, {schnitt, d, l, winkel, typ, vorgebohrt, zulassung, lochspiel,
                                 bolzen, alpha1, alpha2, x, fu, t1, t2, rho1, rho2, material1,
                                 material2, guete1, guete2, ansatz1, ansatz2});
}

// Finds the required thicknesses of both members, compares them with what the fastener actually
// has, and forms the reduction η from the smaller ratio. The return value is the case of
// Calc_VM_Eindringtiefe. Each output pointer may be null.
int Calc_VM_Rk_Abscheren(const Holz_Regeln& regeln, int typ, double fu, int schnitt, double d, double l, double winkel,
                         int vorgebohrt, int zulassung, int bolzen, double t1, double t2,
                         double rho1, double rho2, int material1, int material2, int guete1,
                         int guete2, const VM_Lochleibungsansatz* ansatz1,
                         const VM_Lochleibungsansatz* ansatz2, double* eindringtiefe,
                         int* scherfugen, double* eta_out, double* t1_erf_out,
                         double* t2_erf_out) {
  // The required thicknesses are taken at 90° to the grain; this function receives no load angle.
  const double rechts = kVM_Pi / 2.0;
  double t1_erf = Calc_VM_treq_Seitenholz(regeln, d, typ, vorgebohrt, zulassung, bolzen, 1, rechts,
                                          rechts, 0.0, fu, t1, t2, rho1, rho2, material1,
                                          material2, guete1, guete2, ansatz1, ansatz2);
  double t2_erf = 0.0, eta = 1.0;
  // Other kinds leave without writing any output, so callers must preset their variables; the 0
  // looks the same as the case without a shear joint.
  if (!(Is_Nagel_Schraube(typ) || typ == VMT_Klammer)) return 0;

  double p = 0.0;
  int fugen = 0;
  const int fall = Calc_VM_Eindringtiefe(regeln, schnitt, d, l, winkel, t1, t2, &p, &fugen);

  // Nails in a plate take the length from the plate's thickness: d = 4 in a 3 mm steel plate gives
  // r = 2 · 3 / 4 − 1 = 0.5 and thus 38 mm.
  if (Is_Metallblech(material1) && Is_Nagel(typ)) {
    double r = 1.0;
    Calc_VM_Blechklasse(typ, material1, d, t1, &r);
    Calc_VM_Interpolation_9d_10d(d, r, &t2_erf);
  } else if (Is_Metallblech(material1)) {
    t2_erf = Calc_VM_treq_C(regeln, d, typ, vorgebohrt, zulassung, 0, bolzen, rechts, 0.0, fu, t2, rho2,
                            material2, guete1, guete2, ansatz1, ansatz2);
  } else {
    t2_erf = Calc_VM_treq_Mittelholz(regeln, schnitt, d, l, winkel, typ, vorgebohrt, zulassung, bolzen, 1,
                                     rechts, rechts, 0.0, fu, t1, t2, rho1, rho2, material1,
                                     material2, guete1, guete2, ansatz1, ansatz2);
  }

  // Panels as member 1: at least their minimum thickness (Fermacell 7d).
  if (material1 >= 4 && material1 <= 8) {
    double t_min = 0.0;
    // Each code from 4 to 8 has an entry in the panel table, so t_min is set on both branches. The
    // panel value can only raise the calculated thickness.
    if (Is_SPAX_Schraube(typ) || Is_ASSY_Schraube(typ)) t_min = 1.2 * d;
    else Get_VM_Plattenmindestdicke(material1, guete1, d, &t_min);
    t1_erf = std::fmax(t1_erf, t_min);
  } else if (material1 == HMT_Fermacell) {
    // Here the 7 d replace the calculated thickness instead of bounding it from below.
    t1_erf = 7.0 * d;
  }

  // A side member of 20 mm where 25 mm are required gives 0.8. Metal plates are left out, as their
  // bearing does not depend on a timber thickness.
  double f1 = (!Is_Metallblech(material1) && t1_erf > t1) ? t1 / t1_erf : 1.0;
  double f2 = 1.0;
  switch (fall) {
    case 0:
      eta = 0.0;
      break;
    case 1: case 2:
      // The limit is 4 d under every set of rules, also where Calc_VM_Eindringtiefe counts a joint
      // from 1 d on.
      if (p < 4.0 * d) {
        eta = 0.0;
      } else {
        // With p = 30 and a required 40 mm f2 is 0.75; next to f1 = 0.8 the smaller value governs
        // and η is 0.75.
        if (t2_erf > p) f2 = p / t2_erf;
        eta = std::fmin(f1, f2);
      }
      break;
    case 3:
      // Too little hold in the far member: the middle member counts as the end of the fastener,
      // and t2 is also what the caller receives as penetration.
      if (p < 4.0 * d) {
        p = t2;
        if (t2_erf > t2) f2 = t2 / t2_erf;
        eta = std::fmin(f1, f2);
      } else {
        if (t2_erf > t2) f2 = t2 / t2_erf;
        // The far member has to meet the side member's requirement with the depth p. As p is at
        // most t1 in this case, replacing f1 can only lower it: p = 20 and a required 25 mm give
        // 0.8.
        if (t1_erf > p) f1 = p / t1_erf;
        eta = std::fmin(f1, f2);
      }
      break;
    default:
      break;
  }
  // A missing embedding strength makes t_req unbounded: no capacity.
  if (std::isnan(eta)) eta = 0.0;
  if (eindringtiefe != nullptr) *eindringtiefe = p;
  if (scherfugen != nullptr) *scherfugen = fugen;
  if (eta_out != nullptr) *eta_out = eta;
  if (t1_erf_out != nullptr) *t1_erf_out = t1_erf;
  if (t2_erf_out != nullptr) *t2_erf_out = t2_erf;
  return fall;
}

// Simplified capacity of a nail driven at 90°: the yield moment and the embedding strength give
// the full value, Calc_VM_Rk_Abscheren the reduction for thin members. The number of shear joints
// is not requested, so the result is not multiplied by it. erg may be null.
double Calc_VM_Rk_Nagel_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu, int vorgebohrt,
                                    double t1, double t2, double rho1, double rho2,
                                    double alpha1, double alpha2, int material1, int material2,
                                    int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
                                    const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  const double My = Calc_My_k_03(d, fu);
  double fh1 = 0.0, fh2 = 0.0;
  // These strengths use the actual load angles, while the thicknesses behind η are taken at 90°.
  int meldung = Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, VMT_Nagel, vorgebohrt, alpha1, alpha2,
                                            t1, t2, rho1, rho2, material1, material2, guete1,
                                            guete2, ansatz1, ansatz2);
  double eta = 1.0;
  const int fall = Calc_VM_Rk_Abscheren(regeln, VMT_Nagel, fu, schnitt, d, l, 90.0, vorgebohrt, 0, 0,
                                        t1, t2, rho1, rho2, material1, material2, guete1, guete2,
                                        ansatz1, ansatz2, nullptr, nullptr, &eta, nullptr,
                                        nullptr);
  // The finding on the penetration replaces a message of the embedding strength. Code 6 goes
  // together with η = 0 and so with a capacity of 0.
  if (fall == 4) meldung = 11;
  if (fall == 0) meldung = 6;
  // DIN 1052 eq. (220): R_k = η · √(2 · M_y,k · f_h,1,k · d).
  double R = eta * std::sqrt(2.0 * My * fh1 * d);
  // Written as a negated comparison so that NaN, which fails every comparison, also ends as 0. For
  // My = 6000, fh1 = 15, d = 4 and η = 0.75 the value is 0.75 · √720000 = 636 N.
  if (!(R > 0.0)) R = 0.0;
  // Only these fields are written; whatever else *erg holds stays as the caller left it.
  if (erg != nullptr) {
    erg->Meldung = meldung;
    erg->Myk = My;
    erg->fu = fu;
    erg->fh1k = fh1;
    erg->fh2k = fh2;
    erg->eta = eta;
    erg->Rk = R;
  }
  return R;
}

}  // namespace kuvo::timber
