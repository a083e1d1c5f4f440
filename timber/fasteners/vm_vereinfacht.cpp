// Simplified lateral capacity of fasteners between timber and panels (DIN
// 1052 12.5 to 12.7; simplified rules of DIN EN 1995-1-1/NA NCI to 8.2.4):
// R = factor · η · √(2 · M_y,k · f_h,k · d), η ≤ 1 for members or
// penetrations that are too thin.
#include <cmath>

#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber {

namespace {

// Computes the lateral capacity of fasteners as a root of yield moment, embedding strength and
// diameter, multiplied by factors for the fastener kind and the materials. The public methods
// gather the yield moment and the two embedding strengths, determine the thickness factor eta and
// combine them. Eta comes from the full shear kernel, except for dowels and bolts, where it
// follows from the required member thicknesses. Both screw methods share one closing formula,
// while the others build their own product. Each capacity passes through VM_Kapazitaet before it
// is returned, and the intermediate values go to an optional result record.
double Kapazitaet(double R) { return VM_Kapazitaet(R); }

// β factor of the two-hinge mode: √(2β / (1 + β)).
double Beta_Faktor(double beta) { return std::sqrt(2.0 * beta / (1.0 + beta)); }

// Runs the full kernel calculation for its thickness factor alone; the outputs not needed here are
// passed as null. The simplified capacity therefore reduces thin members just as the kernel does.
double Eta(const Holz_Regeln& regeln, int typ, double fu, int schnitt, double d, double l, double winkel, int vorgebohrt,
           int zulassung, double t1, double t2, double rho1, double rho2, int material1,
           int material2, int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
           const VM_Lochleibungsansatz* ansatz2) {
  // Starting from 1.0 means no reduction unless the kernel writes another value.
  double eta = 1.0;
  Calc_VM_Rk_Abscheren(regeln, typ, fu, schnitt, d, l, winkel, vorgebohrt, zulassung, 0, t1, t2, rho1,
                       rho2, material1, material2, guete1, guete2, ansatz1, ansatz2, nullptr,
                       nullptr, &eta, nullptr, nullptr);
  return eta;
}

// Rk, beta and the panel factor are not stored here; a method that supplies them writes them
// itself.
void Speichern(VM_Ergebnis* erg, double fu, double My, double fh1, double fh2, double eta) {
  // The record is optional, so callers that only want the returned capacity may pass null.
  if (erg == nullptr) return;
  erg->fu = fu;
  erg->Myk = My;
  erg->fh1k = fh1;
  erg->fh2k = fh2;
  erg->eta = eta;
}

// R = √(2β / (1 + β)) · η · √(2 · M_y,k · f_h,1 · d), stored with its values.
double Zwei_Gelenke(VM_Ergebnis* erg, double fu, double My, double fh1, double fh2, double eta,
                    double d) {
  // fh1 must be above zero: it is the divisor here, and an infinite beta would turn the factor
  // into NaN.
  const double beta = fh2 / fh1;
  // The beta factor and the root together replace fh1 by 2·fh1·fh2 / (fh1 + fh2), so swapping the
  // two strengths gives the same product. With fh1 = 20 and fh2 = 30, beta is 1.5, the squared
  // factor 1.2 and the effective strength 24.
  const double R = Kapazitaet(Beta_Faktor(beta) * eta * std::sqrt(2.0 * My * fh1 * d));
  Speichern(erg, fu, My, fh1, fh2, eta);
  if (erg != nullptr) {
    erg->beta = beta;
    erg->Rk = R;
  }
  return R;
}

}  // namespace

double Calc_VM_Rk_SPAX_ASSY_vereinfacht(const Holz_Regeln& regeln, int schnitt, int typ, double d, double l, double winkel,
                                        int vorgebohrt, int zulassung, int lochspiel, double t1,
                                        double t2, double rho1, double rho2, double alpha1,
                                        double alpha2, int material1, int material2, int guete1,
                                        int guete2, const VM_Lochleibungsansatz* ansatz1,
                                        const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  // A type that is neither SPAX nor ASSY leaves the moment at zero, which makes the root zero too.
  double My = 0.0;
  // The moment depends on the screw family and on whether zulassung is set, and uses the diameter
  // but no tensile strength.
  if (Is_SPAX_Schraube(typ))
    My = zulassung != 0 ? Calc_VM_Potenzwert_EC(regeln, d) : Get_VM_Tabelle_d_DIN(regeln, d);
  else if (Is_ASSY_Schraube(typ))
    My = zulassung != 0 ? Get_VM_Tabelle_d_A(d) : Get_VM_Tabelle_d_B(d);
  double fh1 = 0.0, fh2 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, typ, vorgebohrt, alpha1, alpha2, t1, t2, rho1, rho2,
                              material1, material2, guete1, guete2, ansatz1, ansatz2);
  // The method has no fu parameter, so a fixed 400 goes to the kernel and into the record. It does
  // not influence the moment found above.
  const double eta = Eta(regeln, typ, 400.0, schnitt, d, l, winkel, vorgebohrt, zulassung, t1, t2, rho1,
                         rho2, material1, material2, guete1, guete2, ansatz1, ansatz2);
  return Zwei_Gelenke(erg, 400.0, My, fh1, fh2, eta, d);
}

double Calc_VM_Rk_Schraube_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu,
                                       int vorgebohrt, int zulassung, int lochspiel, double t1,
                                       double t2, double rho1, double rho2, double alpha1,
                                       double alpha2, int material1, int material2, int guete1,
                                       int guete2, const VM_Lochleibungsansatz* ansatz1,
                                       const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  const double My = Calc_My_k_015(d, fu);
  double fh1 = 0.0, fh2 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, VMT_Schraube_1A, vorgebohrt, alpha1, alpha2, t1, t2,
                              rho1, rho2, material1, material2, guete1, guete2, ansatz1, ansatz2);
  // The same screw type is used here as for the embedding strengths, so both rest on one
  // classification. The angle is fixed at 90, as this method has no parameter for it.
  const double eta = Eta(regeln, VMT_Schraube_1A, fu, schnitt, d, l, 90.0, vorgebohrt, zulassung, t1, t2,
                         rho1, rho2, material1, material2, guete1, guete2, ansatz1, ansatz2);
  return Zwei_Gelenke(erg, fu, My, fh1, fh2, eta, d);
}

// Staples, two legs (DIN 1052 12.7).
double Calc_VM_Rk_Klammer_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu,
                                      int vorgebohrt, double t1, double t2, double rho1,
                                      double rho2, int material1, int material2, int guete1,
                                      int guete2, const VM_Lochleibungsansatz* ansatz1,
                                      const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  // Looked up for member 1 in every case and stored in the record, although only the last branch
  // below multiplies by it.
  const double A = Get_VM_Plattenmindestdicke(material1, guete1, d, nullptr);
  const double My = Calc_My_k_03(d, fu);
  double fh1 = 0.0, fh2 = 0.0;
  // The embedding strengths are those of a nail of the leg's diameter, with both alpha angles
  // zero; the staple type enters only through eta below.
  Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, VMT_Nagel, 0, 0.0, 0.0, t1, t2, rho1, rho2,
                              material1, material2, guete1, guete2, ansatz1, ansatz2);
  const double eta = Eta(regeln, VMT_Klammer, fu, schnitt, d, l, 90.0, vorgebohrt, 0, t1, t2, rho1, rho2,
                         material1, material2, guete1, guete2, ansatz1, ansatz2);
  const double wurzel = std::sqrt(2.0 * My * fh1 * d);
  double R = 0.0;
  // The 2.0 counts the two legs. Softwood on both sides needs no further factor; solid timber or
  // glulam as member 1 otherwise takes the beta factor, and any other member 1 takes the panel
  // factor A. The order matters, because the first case must be caught before the more general
  // test of member 1.
  if (material1 == HMT_Nadelholz && material2 == HMT_Nadelholz) R = 2.0 * eta * wurzel;
  else if (Is_Vollholz_oder_BSH(material1)) R = 2.0 * eta * Beta_Faktor(fh2 / fh1) * wurzel;
  else R = 2.0 * eta * A * wurzel;
  Speichern(erg, fu, My, fh1, fh2, eta);
  if (erg != nullptr) erg->Plattenfaktor = A;
  return Kapazitaet(R);
}

// Nails where one member is a wood-based product or panel (DIN 1052 12.5.2(8)).
double Calc_VM_Rk_Nagel_Platte_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu,
                                           int vorgebohrt, int zulassung, int lochspiel,
                                           double t1, double t2, double rho1, double rho2,
                                           double alpha1, double alpha2, int material1,
                                           int material2, int guete1, int guete2,
                                           const VM_Lochleibungsansatz* ansatz1,
                                           const VM_Lochleibungsansatz* ansatz2,
                                           VM_Ergebnis* erg) {
  const double My = Calc_My_k_03(d, fu);
  double fh1 = 0.0, fh2 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, VMT_Nagel, vorgebohrt, alpha1, alpha2, t1, t2, rho1,
                              rho2, material1, material2, guete1, guete2, ansatz1, ansatz2);
  double A = Get_VM_Plattenmindestdicke(material1, guete1, d, nullptr);
  double f = fh1;
  // The panel factor and the embedding strength must come from the same member. Member 1 is the
  // default; a wood-based member 2 replaces both values, even when member 1 is a panel too.
  if (Is_Holzwerkstoff(material2)) {
    A = Get_VM_Plattenmindestdicke(material2, guete2, d, nullptr);
    f = fh2;
  }
  const double eta = Eta(regeln, VMT_Nagel, fu, schnitt, d, l, 90.0, vorgebohrt, zulassung, t1, t2, rho1,
                         rho2, material1, material2, guete1, guete2, ansatz1, ansatz2);
  const double R = Kapazitaet(A * eta * std::sqrt(2.0 * My * f * d));
  // Both strengths are recorded, although only the one chosen as f entered the capacity.
  Speichern(erg, fu, My, fh1, fh2, eta);
  if (erg != nullptr) erg->Plattenfaktor = A;
  return R;
}

// Staples in a gypsum fibre board as member 1 (its approval).
double Calc_VM_Rk_Klammer_Fermacell(const Holz_Regeln& regeln, double d, double l, double fu, int vorgebohrt, double t1,
                                    double t2, double rho1, double rho2, int material1,
                                    int material2, int guete1, int guete2, VM_Ergebnis* erg) {
  const double My = Calc_My_k_03(d, fu);
  double fh1 = 0.0, fh2 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, VMT_Nagel, 0, 0.0, 0.0, t1, t2, rho1, rho2,
                              material1, material2, guete1, guete2, nullptr, nullptr);
  double eta = Eta(regeln, VMT_Klammer, fu, 1, d, l, 90.0, vorgebohrt, 0, t1, t2, rho1, rho2, material1,
                   material2, guete1, guete2, nullptr, nullptr);
  // A board thinner than 7·d lowers eta in proportion, on top of the kernel's reduction. With d =
  // 2 and t1 = 10 the extra factor is 10 / 14 = 0.71; at exactly 7·d there is none.
  if (t1 < 7.0 * d) eta *= t1 / (7.0 * d);
  // The 2.0 stands for the two legs, and 0.7 takes the place of the looked-up panel factor.
  const double R = Kapazitaet(2.0 * 0.7 * eta * std::sqrt(2.0 * My * fh1 * d));
  Speichern(erg, fu, My, fh1, fh2, eta);
  return R;
}

// Nails and screws in a gypsum fibre board as member 1 (its approval).
double Calc_VM_Rk_Nagel_Fermacell(const Holz_Regeln& regeln, double d, double l, double fu, int vorgebohrt, int zulassung,
                                  double t1, double t2, double rho1, double rho2, int material1,
                                  int material2, int guete1, int guete2, VM_Ergebnis* erg) {
  const double My = Calc_My_k_03(d, fu);
  double fh1 = 0.0, fh2 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d, VMT_Nagel, vorgebohrt, 0.0, 0.0, t1, t2, rho1, rho2,
                              material1, material2, guete1, guete2, nullptr, nullptr);
  double eta = Eta(regeln, VMT_Nagel, fu, 1, d, l, 90.0, vorgebohrt, zulassung, t1, t2, rho1, rho2,
                   material1, material2, guete1, guete2, nullptr, nullptr);
  if (t1 < 7.0 * d) eta *= t1 / (7.0 * d);
  // This reduction multiplies the one above. With t1 = 12.5 and d = 3, eta is scaled by 12.5 / 21
  // = 0.595 and then by 2.5 / 3 = 0.833, about 0.50 in all.
  if (t1 <= 12.5 && d > 2.5) eta *= 2.5 / d;
  // Same product as for the staples, without the factor for two legs.
  const double R = Kapazitaet(0.7 * eta * std::sqrt(2.0 * My * fh1 * d));
  Speichern(erg, fu, My, fh1, fh2, eta);
  return R;
}

// Dowels, bolts and the bolts of connectors (DIN 1052 12.6).
double Calc_VM_Rk_Stabduebel_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, int zulassung, int lochspiel,
                                         int bolzen, double t1, double t2, double rho2,
                                         double rho1, int material1, int material2, int guete1,
                                         int guete2, double fu, double alpha1, double alpha2,
                                         const VM_Lochleibungsansatz* ansatz1,
                                         const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  const double t1_erf = Calc_VM_treq_Seitenholz(regeln, d, VMT_Stabduebel, 0, zulassung, lochspiel,
                                                bolzen, alpha1, alpha2, 0.0, fu, t1, t2, rho1,
                                                rho2, material1, material2, guete1, guete2,
                                                ansatz1, ansatz2);
  // With one shear plane member 2 is the point side; with more it is the middle member, which has
  // its own required thickness.
  const double t2_erf =
      schnitt == 1
          ? Calc_VM_treq_Spitzenseite(regeln, d, VMT_Stabduebel, 0, zulassung, lochspiel, bolzen, alpha1,
                                      alpha2, 0.0, fu, t1, t2, rho1, rho2, material1, material2,
                                      guete1, guete2, ansatz1, ansatz2)
          : Calc_VM_treq_Mittelholz(regeln, schnitt, d, 0.0, 90.0, VMT_Stabduebel, 0, zulassung,
                                    lochspiel, bolzen, alpha1, alpha2, 0.0, fu, t1, t2, rho1,
                                    rho2, material1, material2, guete1, guete2, ansatz1, ansatz2);
  // For bolts the moment uses a tabulated diameter in place of d; the root below keeps d.
  const double My = Calc_My_k_03(bolzen != 0 ? Get_VM_Tabelle_d_D(d) : d, fu);
  // This diameter serves only the embedding strengths.
  const double d_e = lochspiel == 0 ? d + 1.0 : d;
  double fh1 = 0.0, fh2 = 0.0;
  const int meldung = Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d_e, VMT_Stabduebel, 1, alpha1,
                                                  alpha2, t1, t2, rho1, rho2, material1,
                                                  material2, guete1, guete2, ansatz1, ansatz2);
  double eta = 1.0;
  // If either member is too thin, the smaller ratio governs and is below 1. For t1 = 40 of 50 and
  // t2 = 60 of 50 the ratios are 0.8 and 1.2, so eta is 0.8. The condition keeps eta at 1.0 when
  // both are thick enough.
  if (t1 < t1_erf || t2 < t2_erf) eta = std::fmin(t1 / t1_erf, t2 / t2_erf);
  const double beta = fh2 / fh1;
  const double R = Kapazitaet(Beta_Faktor(beta) * eta * std::sqrt(2.0 * My * fh1 * d));
  if (erg != nullptr) {
    // The required thicknesses are only ever raised, so a record reused over several calls
    // collects the largest values. The caller must reset them before an unrelated calculation.
    if (erg->t1_erf < t1_erf) erg->t1_erf = t1_erf;
    if (erg->t2_erf < t2_erf) erg->t2_erf = t2_erf;
    erg->Meldung = meldung;
    erg->beta = beta;
    erg->Rk = R;
  }
  Speichern(erg, fu, My, fh1, fh2, eta);
  return R;
}

}  // namespace kuvo::timber
