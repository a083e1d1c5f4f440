// Lateral capacity of dowel-type fasteners per shear plane: the partial
// factor per failure mode, the simplified kernels with a metal plate (DIN
// 1052 12.5.2 / 12.6), the failure-mode kernels steel-to-timber (EN 1995-1-1
// 8.2.3, DIN 1052 G.2) and timber-to-timber (EN 1995-1-1 8.2.2).
#include <cmath>

#include "codes/nad.h"
#include "timber/fasteners/vm_kernel.h"
#include "timber/metall_provider.h"

namespace kuvo::timber {

namespace {

double Kapazitaet(double R) { return VM_Kapazitaet(R); }

}  // namespace

double VM_Stahl_fu(const VM_Verbindung& vm) {
  const bool mit_guete = vm.Typ == VMT_Stabduebel || vm.Typ == VMT_Bolzen ||
                         Is_Duebel_besonderer_Bauart(vm.Typ);
  return mit_guete && vm.Stahlguete >= 0 ? Holz_StGuete_fu(vm.Stahlguete) : vm.fu;
}

// Yield moment by fastener type; simplified: the kernels of the simplified
// method (plain screws half of 0.3 f_u d^2.6, no staple row).
double VM_Fliessmoment(const Holz_Regeln& regeln, int typ, int bolzen, int zulassung, double d, double fu,
                       bool vereinfacht) {
  if (typ == VMT_Bolzen && bolzen != 0) return Calc_My_k_03(Get_VM_Tabelle_d_D(d), fu);
  if (Is_SPAX_Schraube(typ))
    return zulassung != 0 ? Calc_VM_Potenzwert_EC(regeln, d) : Get_VM_Tabelle_d_DIN(regeln, d);
  if (Is_ASSY_Schraube(typ))
    return zulassung != 0 ? Get_VM_Tabelle_d_A(d) : Get_VM_Tabelle_d_B(d);
  if (Is_Schraube(typ)) return vereinfacht ? 0.5 * Calc_My_k_03(d, fu) : Calc_My_k_015(d, fu);
  if (typ == VMT_Simpson_CSA) return Get_VM_Tabelle_d_C(d, 1);
  if (typ == VMT_Klammer && !vereinfacht) return Calc_My_k_150d3(d);
  return Calc_My_k_03(d, fu);
}

double Get_VM_Beiwert_nach_Code(const Holz_Regeln& regeln, int modus, int verfahren) {
  if (verfahren == 2) return 1.0;
  if (const NAD_EC5_Params* block = regeln.Annex()) return block->GammaM_Verbindungen;
  switch (modus) {
    case 1: case 2: case 3: case 7: case 8: case 11: case 13: case 16: case 19: case 21:
    case 23: case 25: case 27:
      return 1.3;  // embedding only
    case 4: case 5: case 9: case 14: case 17: case 28:
      return 1.2;  // one plastic hinge
    case 6: case 10: case 12: case 15: case 18: case 20: case 22: case 24: case 26: case 29:
      return 1.1;  // two plastic hinges
    default:
      return -1.0;
  }
}

// ---------------------------------------------------------------------------
// Simplified method with a metal plate.

double Calc_VM_Abscheren_A(const Holz_Regeln& regeln, int typ, int schnitt, double d, double l, double winkel, double t2,
                           int vorgebohrt, int zulassung, double t1, double alpha2, double fu,
                           int material1, int material2, int guete1, int guete2, double rho2,
                           VM_Ergebnis* erg) {
  double r = 0.0;
  const int klasse = Calc_VM_Blechklasse(typ, material1, d, t1, &r);
  const double My = VM_Fliessmoment(regeln, typ, 0, zulassung, d, fu, true);
  double laenge = 0.0;
  const double k = Calc_VM_Interpolation_9d_10d(d, r, &laenge);
  double eta = 1.0;
  Calc_VM_Rk_Abscheren(regeln, typ, 600.0, schnitt, d, l, winkel, vorgebohrt, zulassung, 0, t1, t2, 0.0,
                       rho2, HMT_Stahlblech, material2, guete1, guete2, nullptr, nullptr, nullptr,
                       nullptr, &eta, nullptr, nullptr);
  double fh2 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, nullptr, &fh2, d, typ, vorgebohrt, 0.0, alpha2, 0.0, t2, 0.0, rho2,
                              -1, material2, -1, guete2, nullptr, nullptr);
  const double R = Kapazitaet(std::sqrt(2.0 * My * fh2 * d) * eta * k);
  if (erg != nullptr) {
    erg->Blechklasse = static_cast<std::int8_t>(klasse);
    erg->fu = fu;
    erg->Myk = My;
    erg->eta = eta;
    erg->Blechfaktor = k;
    erg->fh2k = fh2;
    erg->Rk = R;
    erg->r = r;
    erg->t2_erf = laenge;
  }
  return R;
}

double Calc_VM_Abscheren_Mittelblech(const Holz_Regeln& regeln, int typ, double d, double t1, double p,
                                     int vorgebohrt, int zulassung, double alpha1, double fu,
                                     int material1, int guete1, double rho1,
                                     const VM_Lochleibungsansatz* ansatz1, VM_Ergebnis* erg) {
  // The middle plate is thick for any thickness: k = 1.4, nails 10 d.
  double t_erf = 0.0;
  const double k = Calc_VM_Interpolation_9d_10d(d, 1.0, &t_erf);
  if (!Is_Nagel(typ))
    t_erf = Calc_VM_treq_C(regeln, d, typ, vorgebohrt, zulassung, 0, 0, kVM_Pi / 2.0, 0.0, fu, t1,
                           rho1, material1, guete1, guete1, ansatz1, nullptr);
  const double t = std::fmin(t1, p);
  const double eta = t_erf > t ? t / t_erf : 1.0;
  const double My = VM_Fliessmoment(regeln, typ, 0, zulassung, d, fu, true);
  double fh1 = 0.0;
  Calc_Lochleibungsfestigkeit(regeln, &fh1, nullptr, d, typ, vorgebohrt, alpha1, 0.0, t1, 0.0, rho1, 0.0,
                              material1, HMT_Stahlblech, guete1, -1, ansatz1, nullptr);
  const double R = Kapazitaet(k * eta * std::sqrt(2.0 * My * fh1 * d));
  if (erg != nullptr) {
    erg->Blechklasse = 2;
    erg->fu = fu;
    erg->Myk = My;
    erg->eta = eta;
    erg->Blechfaktor = k;
    erg->fh1k = fh1;
    erg->Rk = R;
    erg->r = 1.0;
    erg->t1_erf = erg->t2_erf = t_erf;
  }
  return R;
}

namespace {

double Abscheren_Blech(const Holz_Regeln& regeln, bool dick, int typ, int schnitt, double d, double t, int vorgebohrt,
                       int zulassung, int lochspiel, int bolzen, double alpha, double fu,
                       int material, int guete, double rho, const VM_Lochleibungsansatz* ansatz1,
                       const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  double t_erf = 0.0;
  if (dick)
    t_erf = Calc_VM_treq_C(regeln, d, typ, vorgebohrt, zulassung, lochspiel, bolzen, alpha, 0.0, fu, t,
                           rho, material, guete, guete, ansatz1, ansatz2);
  else if (schnitt == 2)
    t_erf = Calc_VM_treq_B(regeln, d, typ, vorgebohrt, zulassung, lochspiel, bolzen, alpha, 0.0, fu, t,
                           rho, material, guete, ansatz1, ansatz2);
  else
    t_erf = Calc_VM_treq_A(regeln, d, typ, vorgebohrt, zulassung, lochspiel, bolzen, alpha, 0.0, fu, t,
                           rho, material, guete, ansatz1, ansatz2);
  const double My = VM_Fliessmoment(regeln, typ, bolzen, zulassung, d, fu, true);
  double k90 = Get_k90(regeln, d, material);
  if (typ == VMT_Stabduebel && d <= 8.0) k90 = 1.0;
  // Panels and other members without a k90 (Get_k90 answers 0): no
  // reduction by the angle, f_h,α = f_h,0 (k90 = 0 would raise f_h,0 by
  // 1/cos²α without bound).
  if (!(k90 > 0.0)) k90 = 1.0;
  const double fh0 = Calc_fh0k_Bolzen(d, rho);
  const double fha = Calc_fhak(fh0, alpha, k90);
  const double eta = t < t_erf ? t / t_erf : 1.0;
  double R = std::sqrt(2.0 * My * fha * d) * eta;
  if (dick) R *= std::sqrt(2.0);
  R = Kapazitaet(R);
  if (erg != nullptr) {
    erg->fu = fu;
    erg->Myk = My;
    erg->eta = eta;
    erg->k90 = k90;
    erg->fh0k = fh0;
    erg->fh2k = fha;
    if (dick) erg->fh1k = fha;
    if (erg->t1_erf < t_erf) erg->t1_erf = t_erf;
    if (erg->t2_erf < t_erf) erg->t2_erf = t_erf;
  }
  return R;
}

}  // namespace

double Calc_VM_Abscheren_Duennblech(const Holz_Regeln& regeln, int typ, int schnitt, double d, double t, int vorgebohrt,
                                    int zulassung, int lochspiel, int bolzen, double alpha,
                                    double fu, int material, int guete, double rho,
                                    const VM_Lochleibungsansatz* ansatz1,
                                    const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  return Abscheren_Blech(regeln, false, typ, schnitt, d, t, vorgebohrt, zulassung, lochspiel, bolzen,
                         alpha, fu, material, guete, rho, ansatz1, ansatz2, erg);
}

double Calc_VM_Abscheren_C(const Holz_Regeln& regeln, int typ, int schnitt, double d, double t, int vorgebohrt,
                           int zulassung, int lochspiel, int bolzen, double alpha, double fu,
                           int material, int guete, double rho,
                           const VM_Lochleibungsansatz* ansatz1,
                           const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  return Abscheren_Blech(regeln, true, typ, schnitt, d, t, vorgebohrt, zulassung, lochspiel, bolzen,
                         alpha, fu, material, guete, rho, ansatz1, ansatz2, erg);
}

namespace {

// The simplified capacity by the class of the plate (material, reference
// diameter d_ref, thickness t_blech): thin, thick, or in between
// interpolated with r (DIN 1052 12.3; EN 1995-1-1 8.2.3(1)); the class, r
// and R_k go into the result. t, α, material, grade and ρ are those of the
// timber member.
double Nach_Blechklasse(const Holz_Regeln& regeln, int blech_material, double d_ref, double t_blech, int typ,
                        int schnitt, double d, double t, int vorgebohrt, int zulassung, int lochspiel, int bolzen,
                        double alpha, double fu, int material, int guete, double rho,
                        const VM_Lochleibungsansatz* ansatz, VM_Ergebnis* erg) {
  double r = 0.0;
  const int klasse = Calc_VM_Blechklasse(typ, blech_material, d_ref, t_blech, &r);
  double R = 0.0;
  if (klasse == 2) {
    R = Calc_VM_Abscheren_C(regeln, typ, schnitt, d, t, vorgebohrt, zulassung, lochspiel, bolzen, alpha, fu,
                            material, guete, rho, ansatz, nullptr, erg);
  } else {
    R = Calc_VM_Abscheren_Duennblech(regeln, typ, schnitt, d, t, vorgebohrt, zulassung, lochspiel, bolzen, alpha,
                                     fu, material, guete, rho, ansatz, nullptr, erg);
    if (klasse == 1) {
      const double dick = Calc_VM_Abscheren_C(regeln, typ, schnitt, d, t, vorgebohrt, zulassung, lochspiel, bolzen,
                                              alpha, fu, material, guete, rho, ansatz, nullptr, erg);
      R = (1.0 - r) * R + r * dick;
    }
  }
  if (erg != nullptr) {
    erg->Blechklasse = static_cast<std::int8_t>(klasse);
    erg->Rk = R;
    erg->r = r;
  }
  return R;
}

}  // namespace

double Calc_VM_Abscheren_B(const Holz_Regeln& regeln, int typ, int schnitt, double d, double d_ref, double t2,
                           int vorgebohrt, int zulassung, int lochspiel, int bolzen, double t1,
                           double alpha2, double fu, int material1, int material2, int guete1,
                           int guete2, double rho2, VM_Ergebnis* erg) {
  return Nach_Blechklasse(regeln, material1, d_ref, t1, typ, schnitt, d, t2, vorgebohrt, zulassung, lochspiel,
                          bolzen, alpha2, fu, material2, guete2, rho2, nullptr, erg);
}

double Calc_VM_Abscheren_Blech2(const Holz_Regeln& regeln, int typ, double d, double t1, int vorgebohrt,
                                int zulassung, int lochspiel, int bolzen, double alpha1, double fu,
                                int material1, int guete1, double rho1, const VM_Lochleibungsansatz* ansatz1,
                                const VM_Blech2& blech, VM_Ergebnis* erg) {
  // In double shear the plate is the middle member: thick for any thickness.
  if (blech.Schnitt == 2)
    return Calc_VM_Abscheren_C(regeln, typ, blech.Schnitt, d, t1, vorgebohrt, zulassung, lochspiel, bolzen,
                               alpha1, fu, material1, guete1, rho1, ansatz1, nullptr, erg);
  return Nach_Blechklasse(regeln, blech.Material, blech.d_Bezug, blech.t, typ, blech.Schnitt, d, t1, vorgebohrt,
                          zulassung, lochspiel, bolzen, alpha1, fu, material1, guete1, rho1, ansatz1, erg);
}

// ---------------------------------------------------------------------------
// Failure modes with a metal plate as member 1 (EN 1995-1-1 eq. 8.9 to 8.13).

namespace {

// One failure mode: its value divided by its partial factor, and the value.
struct Modus {
  int code = 0;
  double R = 0.0;       // value / γ
  double Rk = 0.0;      // value
  double anteil = 0.0;  // the rope-effect share that the value holds
};

// The fastener yields in the mode (one or two plastic hinges, or both
// members turn, EN 1995-1-1 eq. (8.6) c to f, (8.7) j, k, (8.9) b, (8.10)
// d, e, (8.11) g, h, (8.12) k, (8.13) m): the mode holds the rope-effect
// share F_ax,Rk / 4. The embedding-only modes (8.6) a, b, (8.7) g, h, (8.9)
// a, (8.10) c, (8.11) f, (8.12) j, (8.13) l hold none (DIN 1052 G.2 the same).
bool Mit_Seilanteil(int code) {
  switch (code) {
    case 1: case 2: case 7: case 8: case 11: case 13: case 16: case 19: case 21:
      return false;
    default:
      return true;
  }
}

// The failure modes of one kernel call. A mode is its Johansen part J (N),
// with the characteristic values of EN 1995-1-1 (not in the design-value
// method) times its factor (1.05 or 1.15, else 1), plus the rope-effect
// share dFv (N) when the fastener yields in the mode. R is that value
// divided by the partial factor of the mode (characteristic values; 1 for
// design values), so that the smallest R is the mode that governs R_d =
// value · k_mod / γ, each mode over its own γ (DIN 1052 G.2).
struct Modi {
  const Holz_Regeln& regeln;
  double dFv;
  bool charakteristisch;
  int verfahren;

  Modus operator()(int code, double J, double ec_faktor = 1.0) const {
    double v = J;
    if (charakteristisch && regeln.EC_Modus() && verfahren != 2) v *= ec_faktor;
    const double anteil = Mit_Seilanteil(code) ? dFv : 0.0;
    v += anteil;
    const double g = charakteristisch ? Get_VM_Beiwert_nach_Code(regeln, code, verfahren) : 1.0;
    return {code, v / g, v, anteil};
  }
};

// The smaller of two; on a tie the second.
Modus Kleiner_Zweiter(const Modus& a, const Modus& b) { return a.R < b.R ? a : b; }
// A later mode replaces the current one only when strictly smaller.
Modus Kleiner_Erster(const Modus& a, const Modus& b) { return b.R < a.R ? b : a; }

struct Blech_Eingabe {
  int verfahren;
  bool charakteristisch;
  int schnitt;
  bool schraube;  // plain screw 2 to 10
  double d, t, t2, s;
  double fh, My, Mys;
  double dFv;  // rope-effect share added to the modes in which the fastener yields
};

// Thin plate (modes 11, 12 or 19, 20).
Modus Duennblech(const Holz_Regeln& regeln, const Blech_Eingabe& e) {
  const double fh = e.fh, d = e.d, My = e.My;
  const Modi mode{regeln, e.dFv, e.charakteristisch, e.verfahren};
  if (e.schnitt == 2) {
    const Modus m19 = mode(19, 0.5 * fh * d * e.t2);
    const Modus m20 = mode(20, std::sqrt(2.0 * My * fh * d), 1.15);
    return Kleiner_Zweiter(m19, m20);
  }
  // Embedding in the timber under a thin plate: EN 1995-1-1 eq. (8.9 a)
  // 0.4 · f_h,k · t · d; DIN 1052 G.2 (√2 − 1) · f_h,k · t · d.
  const double k11 = regeln.EC_Modus() ? 0.4 : std::sqrt(2.0) - 1.0;
  const Modus m11 = mode(11, k11 * fh * e.t * d);
  const Modus m12 = mode(12, std::sqrt(2.0 * My * fh * d), 1.15);
  return Kleiner_Zweiter(m11, m12);
}

// Thick plate (modes 13, 14, 15 or 21, 22).
Modus Dickblech(const Holz_Regeln& regeln, const Blech_Eingabe& e) {
  const double fh = e.fh, d = e.d, My = e.My, t = e.t;
  const Modi mode{regeln, e.dFv, e.charakteristisch, e.verfahren};
  if (e.schnitt == 2) {
    const Modus m21 = mode(21, 0.5 * fh * d * e.t2);
    const Modus m22 = mode(22, std::sqrt(2.0) * std::sqrt(2.0 * My * fh * d), 1.15);
    return Kleiner_Zweiter(m21, m22);
  }
  const Modus m13 = mode(13, fh * t * d);
  const double My14 = e.schraube ? e.Mys : My;
  const Modus m14 = mode(14, fh * t * d * (std::sqrt(2.0 + 4.0 * My14 / (fh * d * t * t)) - 1.0));
  double w15 = std::sqrt(2.0) * std::sqrt(2.0 * My * fh * d);
  if (e.schraube) {
    // Smooth shank of length s inside member 2.
    const double X1 = std::sqrt(2.0) * std::sqrt(2.0 * e.Mys * fh * d);
    double X2 = std::sqrt(2.0) * std::sqrt((e.Mys + My) * fh * d);
    if (X2 / (d * fh) < e.s) X2 = X1;
    const double X3 = std::sqrt(2.0) * std::sqrt(2.0 * My * fh * d) + fh * d * e.s;
    w15 = std::fmin(X1, std::fmin(X2, X3));
  }
  const Modus m15 = mode(15, w15, 1.15);
  return Kleiner_Erster(Kleiner_Zweiter(m13, m14), m15);
}

// Selection by the plate class; intermediate plates interpolated between
// the thin and the thick plate as each ends, share included (EN 1995-1-1
// 8.2.3(1)), and reported by the code of the thick part (27, 28, 29; 23,
// 24).
Modus Interpoliert(const Modus& duenn, const Modus& dick, double r) {
  Modus m;
  m.R = (1.0 - r) * duenn.R + r * dick.R;
  m.Rk = (1.0 - r) * duenn.Rk + r * dick.Rk;
  m.anteil = (1.0 - r) * duenn.anteil + r * dick.anteil;
  switch (dick.code) {
    case 13: case 16: m.code = 27; break;
    case 14: case 17: m.code = 28; break;
    case 15: case 18: m.code = 29; break;
    case 21: m.code = 23; break;
    case 22: m.code = 24; break;
    default: m.code = dick.code; break;
  }
  return m;
}

Modus Blech_Auswahl(const Holz_Regeln& regeln, int klasse, double r, const Blech_Eingabe& e) {
  if (klasse == 0) return Duennblech(regeln, e);
  if (klasse == 2) return Dickblech(regeln, e);
  return Interpoliert(Duennblech(regeln, e), Dickblech(regeln, e), r);
}

struct Stahl_Vorbereitung {
  VM_Verbindung vm;
  int klasse;
  double r;
  double d_e;
  double My, Mys;
};

Stahl_Vorbereitung Stahl_Vorbereiten(const Holz_Regeln& regeln, VM_Verbindung vm) {
  Stahl_Vorbereitung v;
  if (Is_VM_Zahnplatte(vm.Typ)) {
    vm.d = vm.d_Duebelbolzen;
    vm.Typ = VMT_Bolzen;
  }
  v.r = 0.0;
  v.klasse = Calc_VM_Blechklasse(vm.Typ, vm.Material1, vm.d_Bezug, vm.t1, &v.r);
  vm.fu = VM_Stahl_fu(vm);
  v.d_e = (vm.Typ == VMT_Bolzen && vm.Lochspiel == 0) ? vm.d + 1.0 : vm.d;
  v.My = VM_Fliessmoment(regeln, vm.Typ, vm.Bolzen_Gewinde, vm.Zulassung, vm.d, vm.fu, false);
  v.Mys = Is_Schraube(vm.Typ) ? Calc_My_k_03(vm.d, vm.fu) : v.My;
  v.vm = vm;
  return v;
}

// dFv: the rope-effect share of the modes in which the fastener yields
// (ΔF_v of the result for the characteristic values, the design share for
// the design values).
Blech_Eingabe Stahl_Eingabe(const Stahl_Vorbereitung& v, const VM_Ergebnis* erg, bool charakt,
                            double fh, double My, double Mys, double dFv) {
  const VM_Verbindung& vm = v.vm;
  Blech_Eingabe e;
  e.verfahren = vm.Verfahren;
  e.charakteristisch = charakt;
  e.schnitt = vm.Schnittigkeit;
  e.schraube = Is_Schraube(vm.Typ) != 0;
  e.d = vm.d;
  e.t2 = vm.t2;
  e.t = vm.t2;
  if (Is_Nagel_Klammer_Schraube(vm.Typ)) e.t = std::fmin(vm.t2, erg->Eindringtiefe);
  // The smooth shank inside member 2; a screw threaded over its whole
  // length in member 2 has none (s is not taken below 0).
  e.s = std::fmax(vm.l - vm.t1 - vm.l_ef, 0.0);
  e.fh = fh;
  e.My = My;
  e.Mys = Mys;
  e.dFv = dFv;
  return e;
}

}  // namespace

int Calc_VM_Abscheren_Stahl_B(const Holz_Regeln& regeln, VM_Verbindung vm_in, VM_Ergebnis* erg) {
  const Stahl_Vorbereitung v = Stahl_Vorbereiten(regeln, vm_in);
  const VM_Verbindung& vm = v.vm;
  double fh2 = 0.0;
  const int meldung = Calc_Lochleibungsfestigkeit(regeln, 
      nullptr, &fh2, v.d_e, vm.Typ, vm.Vorgebohrt, 0.0, vm.alpha2 * kVM_Pi / 180.0, 0.0, vm.t2,
      0.0, erg->rho_k2, HMT_Stahlblech, vm.Material2, -1, vm.Guete2, nullptr, nullptr);
  const Blech_Eingabe e = Stahl_Eingabe(v, erg, true, fh2, v.My, v.Mys, erg->Seilwirkung);
  const Modus m = Blech_Auswahl(regeln, v.klasse, v.r, e);
  erg->Meldung = meldung;
  erg->Blechklasse = static_cast<std::int8_t>(v.klasse);
  erg->Rk = Kapazitaet(m.Rk);
  erg->Rd = Kapazitaet(m.R);
  erg->gamma_Abscheren = m.R > 0.0 ? m.Rk / m.R : 1.0;
  erg->Myk = v.My;
  erg->fu = vm.fu;
  erg->Modus_k = Empty_VM_Hook(m.code);
  erg->fh2k = fh2;
  erg->Seilwirkung = m.Rk > 0.0 ? m.anteil : 0.0;
  return 0;
}

int Calc_VM_Abscheren_Stahl_A(const Holz_Regeln& regeln, VM_Verbindung vm_in, double dFv_d, VM_Ergebnis* erg) {
  const Stahl_Vorbereitung v = Stahl_Vorbereiten(regeln, vm_in);
  const VM_Verbindung& vm = v.vm;
  const double Myd = v.My / vm.gamma_Ms;
  const double Mysd = v.Mys / vm.gamma_Ms;
  double fh2d = 0.0;
  Calc_Lochleibung_Skaliert(regeln, vm.gamma_M1, vm.gamma_M2, 0.0, erg->kmod2, nullptr, &fh2d, v.d_e,
                            vm.Typ, vm.Vorgebohrt, 0.0, vm.alpha2 * kVM_Pi / 180.0, 0.0, vm.t2,
                            0.0, erg->rho_k2, HMT_Stahlblech, vm.Material2, -1, vm.Guete2,
                            nullptr, nullptr);
  const Blech_Eingabe e = Stahl_Eingabe(v, erg, false, fh2d, Myd, Mysd, dFv_d);
  const Modus m = Blech_Auswahl(regeln, v.klasse, v.r, e);
  erg->Blechklasse = static_cast<std::int8_t>(v.klasse);
  erg->Rd = Kapazitaet(m.R);
  erg->Myd = Myd;
  erg->fu = vm.fu;
  erg->Modus_d = Empty_VM_Hook(m.code);
  erg->fh2d = fh2d;
  return 0;
}

// ---------------------------------------------------------------------------
// Failure modes with a metal plate as member 2 (EN 1995-1-1 eq. 8.9, 8.10
// c-e in single shear by the plate class, 8.11 f-h in double shear).

namespace {

Modus Blech_Mitte(const Holz_Regeln& regeln, int verfahren, bool charakt, double fh, double t1, double d, double My,
                  double dFv) {
  const Modi mode{regeln, dFv, charakt, verfahren};
  const Modus m16 = mode(16, fh * t1 * d);
  const Modus m17 = mode(17, fh * t1 * d * (std::sqrt(2.0 + 4.0 * My / (fh * d * t1 * t1)) - 1.0));
  const Modus m18 = mode(18, std::sqrt(2.0) * std::sqrt(2.0 * My * fh * d), 1.15);
  return Kleiner_Erster(Kleiner_Erster(m16, m17), m18);
}

// The plate behind the timber member 1: in double shear the middle member
// (8.11, any thickness); in single shear thin (8.9, the modes 11 and 12 on
// the timber member 1), thick (8.10) or in between by its plate class.
// *klasse (when given): the plate class in single shear, else untouched.
Modus Blech2_Auswahl(const Holz_Regeln& regeln, int verfahren, bool charakt, int typ, const VM_Blech2& blech,
                     double fh, double t1, double d, double My, double dFv, int* klasse) {
  const auto dick = [&] { return Blech_Mitte(regeln, verfahren, charakt, fh, t1, d, My, dFv); };
  if (blech.Schnitt == 2) return dick();
  double r = 0.0;
  const int k = Calc_VM_Blechklasse(typ, blech.Material, blech.d_Bezug, blech.t, &r);
  if (klasse != nullptr) *klasse = k;
  if (k == 2) return dick();
  Blech_Eingabe e{};
  e.verfahren = verfahren;
  e.charakteristisch = charakt;
  e.schnitt = 1;
  e.d = d;
  e.t = e.t2 = t1;
  e.fh = fh;
  e.My = e.Mys = My;
  e.dFv = dFv;
  const Modus duenn = Duennblech(regeln, e);
  if (k == 0) return duenn;
  return Interpoliert(duenn, dick(), r);
}

}  // namespace

int Calc_VM_Abscheren_E(const Holz_Regeln& regeln, int verfahren, double d, int typ, int vorgebohrt, int zulassung,
                        int bolzen, int lochspiel, double alpha1, double t1, double rho1,
                        int material1, int guete1, double fu, const VM_Blech2& blech, VM_Ergebnis* erg) {
  const double d_e = (typ == VMT_Bolzen && lochspiel == 0) ? d + 1.0 : d;
  const double My = VM_Fliessmoment(regeln, typ, bolzen, zulassung, d, fu, false);
  double fh1 = 0.0;
  const int meldung =
      Calc_Lochleibungsfestigkeit(regeln, &fh1, nullptr, d_e, typ, vorgebohrt, alpha1, 0.0, t1, 0.0, rho1,
                                  0.0, material1, HMT_Stahlblech, guete1, -1, nullptr, nullptr);
  int klasse = -1;
  const Modus m = Blech2_Auswahl(regeln, verfahren, true, typ, blech, fh1, t1, d, My, erg->Seilwirkung, &klasse);
  if (klasse >= 0) erg->Blechklasse = static_cast<std::int8_t>(klasse);
  erg->Meldung = meldung;
  erg->gamma_Abscheren = m.R > 0.0 ? m.Rk / m.R : 1.0;
  erg->Rk = Kapazitaet(m.Rk);
  erg->Rd = Kapazitaet(m.R);
  erg->Myk = My;
  erg->fu = fu;
  erg->Modus_k = Empty_VM_Hook(m.code);
  erg->fh1k = fh1;
  erg->Seilwirkung = m.Rk > 0.0 ? m.anteil : 0.0;
  return 0;
}

int Calc_VM_Abscheren_D(const Holz_Regeln& regeln, double gamma_M1, double gamma_M2, double gamma_Ms, double kmod1,
                        double d, int typ, int vorgebohrt, int zulassung, int bolzen,
                        int lochspiel, double alpha1, double t1, double rho1, int material1,
                        int guete1, double fu, const VM_Blech2& blech, double dFv_d, VM_Ergebnis* erg) {
  const double d_e = (typ == VMT_Bolzen && lochspiel == 0) ? d + 1.0 : d;
  const double Myd = VM_Fliessmoment(regeln, typ, bolzen, zulassung, d, fu, false) / gamma_Ms;
  double fh1d = 0.0;
  Calc_Lochleibung_Skaliert(regeln, gamma_M1, gamma_M2, kmod1, 0.0, &fh1d, nullptr, d_e, typ, vorgebohrt,
                            alpha1, 0.0, t1, 0.0, rho1, 0.0, material1, HMT_Stahlblech, guete1, -1,
                            nullptr, nullptr);
  const Modus m = Blech2_Auswahl(regeln, 2, false, typ, blech, fh1d, t1, d, Myd, dFv_d, nullptr);
  erg->Rd = Kapazitaet(m.R);
  erg->Myd = Myd;
  erg->fu = fu;
  erg->Modus_d = Empty_VM_Hook(m.code);
  erg->fh1d = fh1d;
  return 0;
}

// ---------------------------------------------------------------------------
// Failure modes timber to timber (EN 1995-1-1 eq. 8.6 and 8.7, Johansen).

namespace {

struct Holz_Modi {
  int verfahren;
  bool charakt;
  int schnitt;
  double fh1, beta, t1, t2, d, My;
  double dFv;  // rope-effect share added to the modes in which the fastener yields
};

Modus Holz_Auswahl(const Holz_Regeln& regeln, const Holz_Modi& h) {
  const double f = h.fh1, b = h.beta, t1 = h.t1, t2 = h.t2, d = h.d, My = h.My;
  const Modi mode{regeln, h.dFv, h.charakt, h.verfahren};
  // eq. (8.6 d) / (8.7 j): one plastic hinge in member 1
  const double w4 = f * t1 * d / (2.0 + b) *
                    (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * My / (f * d * t1 * t1)) -
                     b);
  // eq. (8.6 f) / (8.7 k): two plastic hinges
  const double w6 = std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * My * f * d);
  Modus m;
  if (h.schnitt == 2) {
    const Modus m7 = mode(7, f * t1 * d);
    const Modus m8 = mode(8, 0.5 * f * t2 * d * b);
    const Modus m9 = mode(9, w4, 1.05);
    const Modus m10 = mode(10, w6, 1.15);
    m = Kleiner_Erster(Kleiner_Erster(Kleiner_Erster(m7, m8), m9), m10);
  } else {
    const double q = t2 / t1;
    const Modus m1 = mode(1, f * t1 * d);
    const Modus m2 = mode(2, f * t2 * d * b);
    const Modus m3 = mode(3, f * t1 * d / (1.0 + b) *
                                 (std::sqrt(b + 2.0 * b * b * (1.0 + q + q * q) + b * b * b * q * q) -
                                  b * (1.0 + q)));
    const Modus m4 = mode(4, w4, 1.05);
    const Modus m5 = mode(
        5,
        f * t2 * d / (1.0 + 2.0 * b) *
            (std::sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * My / (f * d * t2 * t2)) -
             b),
        1.05);
    const Modus m6 = mode(6, w6, 1.15);
    m = m1;
    for (const Modus& n : {m2, m3, m4, m5, m6}) m = Kleiner_Erster(m, n);
  }
  return m;
}

// Nails, staples and plain screws: the point-side thickness is the
// penetration; a point that ends too early in the third member leaves one
// shear plane.
void Holz_Eindringung(const Holz_Regeln& regeln, int typ, int& schnitt, double d, double l, double winkel, double t1,
                      double& t2) {
  if (!(Is_Schraube(typ) || typ == VMT_Klammer || Is_Nagel(typ))) return;
  double p = 0.0;
  int n = 0;
  Calc_VM_Eindringtiefe(regeln, schnitt, d, l, winkel, t1, t2, &p, &n);
  const double t2_gegeben = t2;
  t2 = p;
  if (schnitt == 2 && n == 2) t2 = t2_gegeben;
  if (n == 1) schnitt = 1;
}

// Staples in gypsum fibre boards over 1.5 mm: scaled to 1.5 mm.
double Klammer_Fermacell(int typ, int material1, double d, double R) {
  if (typ == VMT_Klammer && material1 == HMT_Fermacell && d > 1.5) return R * 1.5 / d;
  return R;
}

}  // namespace

int Calc_VM_Abscheren_Holz(const Holz_Regeln& regeln, int verfahren, int schnitt, double d, double l, double winkel,
                           int vorgebohrt, int zulassung, int lochspiel, int bolzen, int typ,
                           double alpha1, double alpha2, double t1, double t2, double rho1,
                           double rho2, int material1, int material2, int guete1, int guete2,
                           double fu, const VM_Lochleibungsansatz* ansatz1,
                           const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg) {
  const double d_e = (typ == VMT_Bolzen && lochspiel == 0) ? d + 1.0 : d;
  double fh1 = 0.0, fh2 = 0.0;
  const int meldung = Calc_Lochleibungsfestigkeit(regeln, &fh1, &fh2, d_e, typ, vorgebohrt, alpha1,
                                                  alpha2, t1, t2, rho1, rho2, material1,
                                                  material2, guete1, guete2, ansatz1, ansatz2);
  const double My = VM_Fliessmoment(regeln, typ, bolzen, zulassung, d, fu, false);
  Holz_Eindringung(regeln, typ, schnitt, d, l, winkel, t1, t2);
  erg->Meldung = meldung;
  erg->eta = 1.0;
  erg->Myk = My;
  erg->fu = fu;
  erg->fh1k = fh1;
  erg->fh2k = fh2;
  // Without an embedding strength of member 1 there is no capacity (as in
  // the design-value kernel); no division by zero.
  if (!(std::fabs(fh1) >= 1e-5)) {
    erg->beta = 0.0;
    erg->Rk = 0.0;
    erg->Seilwirkung = 0.0;
    return 0;
  }
  const double beta = fh2 / fh1;
  // The share is one of R_k; the modes are compared before the scaling of
  // staples in gypsum fibre boards, which scales them all alike.
  const double dF = erg->Seilwirkung / Klammer_Fermacell(typ, material1, d, 1.0);
  const Modus m = Holz_Auswahl(regeln, {verfahren, true, schnitt, fh1, beta, t1, t2, d, My, dF});
  erg->gamma_Abscheren = Get_VM_Beiwert_nach_Code(regeln, m.code, verfahren);
  erg->Modus_k = Empty_VM_Hook(m.code);
  erg->beta = beta;
  erg->Rk = Kapazitaet(Klammer_Fermacell(typ, material1, d, m.Rk));
  erg->Seilwirkung = erg->Rk > 0.0 ? Klammer_Fermacell(typ, material1, d, m.anteil) : 0.0;
  return 0;
}

int Calc_VM_Abscheren_Holz_Bemessung(const Holz_Regeln& regeln, double gamma_M1, double gamma_M2, double gamma_Ms,
                                     double kmod1, double kmod2, int schnitt, double d, double l,
                                     double winkel, int vorgebohrt, int zulassung, int lochspiel,
                                     int bolzen, int typ, double alpha1, double alpha2, double t1,
                                     double t2, double rho1, double rho2, int material1,
                                     int material2, int guete1, int guete2, double fu,
                                     const VM_Lochleibungsansatz* ansatz1,
                                     const VM_Lochleibungsansatz* ansatz2, double dFv_d,
                                     VM_Ergebnis* erg) {
  const double d_e = (typ == VMT_Bolzen && lochspiel == 0) ? d + 1.0 : d;
  double fh1d = 0.0, fh2d = 0.0;
  Calc_Lochleibung_Skaliert(regeln, gamma_M1, gamma_M2, kmod1, kmod2, &fh1d, &fh2d, d_e, typ, vorgebohrt,
                            alpha1, alpha2, t1, t2, rho1, rho2, material1, material2, guete1,
                            guete2, ansatz1, ansatz2);
  const double Myd = VM_Fliessmoment(regeln, typ, bolzen, zulassung, d, fu, false) / gamma_Ms;
  Holz_Eindringung(regeln, typ, schnitt, d, l, winkel, t1, t2);
  erg->eta = 1.0;
  erg->Myd = Myd;
  erg->fu = fu;
  erg->fh1d = fh1d;
  erg->fh2d = fh2d;
  if (!(std::fabs(fh1d) >= 1e-5)) {
    erg->Rd = 0.0;
    return 0;
  }
  // β_d stays here: the result's β is the ratio of the characteristic
  // embedding strengths that the characteristic kernel wrote.
  const double beta_d = fh2d / fh1d;
  // The share is one of R_d; the modes are compared before the scaling of
  // staples in gypsum fibre boards, which scales them all alike.
  const double dF = dFv_d / Klammer_Fermacell(typ, material1, d, 1.0);
  const Modus m = Holz_Auswahl(regeln, {2, false, schnitt, fh1d, beta_d, t1, t2, d, Myd, dF});
  erg->Modus_d = Empty_VM_Hook(m.code);
  erg->Rd = Kapazitaet(Klammer_Fermacell(typ, material1, d, m.R));
  return 0;
}

}  // namespace kuvo::timber
