// The connection calculation: spacings, slip modulus, k_mod, axial and
// lateral capacity per fastener and shear plane (EN 1995-1-1 section 8 with
// the national annex; DIN 1052 section 12 and 13), the connectors, the design
// values and the totals.
#include "timber/fasteners/vm_berechnung.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "codes/nad.h"
#include "timber/fasteners/vm_axial.h"
#include "timber/fasteners/vm_katalog.h"
#include "timber/fasteners/vm_kernel.h"
#include "timber/holzformeln.h"
#include "timber/metall_provider.h"

namespace kuvo::timber {

namespace {

double Bogenmass(double grad) { return grad * kVM_Pi / 180.0; }

bool Blech(int material) { return Is_Metallblech(material) != 0; }

// The plate rule of a metal member (EN 1993-1-8 Table 3.3): p2 = 2.4 d0 for
// a1 and a2, e1 = 1.2 d0 for the end and edge distances.
void Blechabstaende(double d, int lochspiel, double* a) {
  double p2 = 0.0;
  double e1 = 0.0;
  Calc_VM_Blechabstaende(d, lochspiel, nullptr, &e1, nullptr, &p2);
  a[0] = a[1] = p2;
  for (int i = 2; i < 6; ++i) a[i] = e1;
}

void Mindestabstaende(const Holz_Regeln& regeln, const VM_Verbindung& vm, const VM_Kataloge* kataloge,
                      const VM_Ergebnis& erg, double* a1, double* a2, int* regel1, int* regel2) {
  const int m1 = vm.Material1;
  const int m2 = vm.Material2;
  const int m2_kern = Blech(m1) ? HMT_Stahlblech : m2;
  *regel1 = *regel2 = 0;
  if (Is_Duebel_besonderer_Bauart(vm.Typ)) {
    const double dc = vm.Typ == VMT_Scheibenduebel_B1
                          ? Get_Duebel_Katalog_Wert(kataloge, VMT_Scheibenduebel_B1, vm.Katalogsatz, "dc")
                          : vm.d_Duebelbolzen;
    if (Blech(m1)) {
      Blechabstaende(dc, vm.Lochspiel, a1);
    } else {
      *regel1 = Calc_VM_Mindestabstaende(regeln, 
          vm.Typ, vm.Vorgebohrt, vm.Lochspiel, vm.Douglasie, vm.Mindestdicke_818, m1, erg.rho_k1,
          vm.d, dc, Bogenmass(vm.alpha1), Bogenmass(vm.Klammerwinkel1), vm.t1, vm.t2, &a1[0],
          &a1[1], &a1[2], &a1[3], &a1[4], &a1[5]);
    }
    if (Blech(m2)) {
      Blechabstaende(dc, vm.Lochspiel, a2);
    } else {
      *regel2 = Calc_VM_Mindestabstaende(regeln, 
          vm.Typ, vm.Vorgebohrt, vm.Lochspiel, vm.Douglasie, vm.Mindestdicke_818, m2_kern,
          erg.rho_k2, vm.d, dc, Bogenmass(vm.alpha2), Bogenmass(vm.Klammerwinkel2), vm.t1,
          vm.t2, &a2[0], &a2[1], &a2[2], &a2[3], &a2[4], &a2[5]);
    }
    return;
  }
  // A bolt with the clearance switch sits in a hole d + 1 mm in the plate.
  const int loch = (vm.Typ == VMT_Bolzen && vm.Bolzen_Lochspiel != 0) ? 0 : vm.Lochspiel;
  const auto holzseite = [&](int material, int material_kern, double rho, double alpha,
                             double theta, double* a, int* regel) {
    if (Blech(material)) {
      Blechabstaende(vm.d, loch, a);
    } else if (vm.Typ == VMT_SPAX_Benutzer && vm.Vorgebohrt == 0 &&
               Is_Vollholz_oder_BSH(material) &&
               (vm.SPAX_Benutzer.Abstandsregel == 1 || vm.SPAX_Benutzer.Abstandsregel == 2)) {
      *regel = Calc_VM_Mindestabstaende_SPAX_benutzerdef(vm.SPAX_Benutzer, vm.Vorgebohrt,
                                                         material_kern, Bogenmass(alpha), &a[0],
                                                         &a[1], &a[2], &a[3], &a[4], &a[5]);
    } else {
      *regel = Calc_VM_Mindestabstaende(regeln, vm.Typ, vm.Vorgebohrt, vm.Lochspiel, vm.Douglasie,
                                        vm.Mindestdicke_818, material_kern, rho, vm.d, vm.d,
                                        Bogenmass(alpha), Bogenmass(theta), vm.t1, vm.t2, &a[0],
                                        &a[1], &a[2], &a[3], &a[4], &a[5]);
    }
  };
  holzseite(m1, m1, erg.rho_k1, vm.alpha1, vm.Klammerwinkel1, a1, regel1);
  holzseite(m2, m2_kern, erg.rho_k2, vm.alpha2, vm.Klammerwinkel2, a2, regel2);
}

double Kmod(const Holz_Regeln& regeln, int material, int guete, int nkl, int kled, const Holzwerkstoff_Frei* frei) {
  double k = 0.0;
  Get_Material_kmod(regeln, material, guete, nkl, kled, &k, frei);
  return k;
}

// Compressive strength across the grain under the head (Y, N/mm²), the
// point-side penetration of the axial kernels (X) and whether the point
// ends in the far side member of a double shear connection.
struct Axialbasis {
  double X;
  double Y;
  bool Spitze_aussen;
};

// Compressive strength across the grain of one member (kN/m²): none in a
// metal plate; a free material's own value "Platte senkrecht", whichever
// member it is.
double Querdruckfestigkeit(const Holz_Regeln& regeln, const VM_Verbindung& vm, int material, int guete,
                           int nkl) {
  if (Blech(material)) return 0.0;
  if (Is_Freies_Material(material, guete)) return vm.Frei.fc_k[1] * 1000.0;
  return Get_Material_Werte_VM(regeln, material, guete, nkl, 1);
}

Axialbasis Axial_Vorbereitung(const Holz_Regeln& regeln, const VM_Verbindung& vm, const VM_Ergebnis& erg) {
  const int m1 = vm.Material1;
  const int m2 = vm.Material2;
  const double f1 = Querdruckfestigkeit(regeln, vm, m1, vm.Guete1, vm.Nkl1);
  const double f2 = Querdruckfestigkeit(regeln, vm, m2, vm.Guete2, vm.Nkl2);
  double y = 0.0;
  if (vm.Schnittigkeit == 1 && vm.Typ == VMT_Bolzen) {
    if (Blech(m1)) y = f2;
    else if (Blech(m2)) y = f1;
    else y = std::fmin(f1, f2);
  } else {
    y = Blech(m1) ? f2 : f1;
  }
  // A bolt or a connector's bolt is held by its washers on both outer
  // members.
  Axialbasis b{vm.t2, y / 1000.0, vm.Schnittigkeit == 2};
  if (Is_Nagel_Klammer_Schraube(vm.Typ)) {
    double p = 0.0;
    const int fall = Calc_VM_Rk_Abscheren(regeln, vm.Typ, vm.fu, vm.Schnittigkeit, vm.d, vm.l,
                                          vm.Einschraubwinkel, 0, vm.Zulassung, vm.Bolzen_Gewinde,
                                          vm.t1, vm.t2, erg.rho_k1, erg.rho_k2, m1, m2, vm.Guete1,
                                          vm.Guete2, &vm.Frei.Lochleibung, nullptr, &p, nullptr,
                                          nullptr, nullptr, nullptr);
    b.X = p;
    // Penetration cases 3 and 4: the point passes the middle member.
    b.Spitze_aussen = vm.Schnittigkeit == 2 && (fall == 3 || fall == 4);
  }
  return b;
}

// The connection as its withdrawal sees it: member 1 under the head,
// member 2 the member that holds the point. In double shear the point
// passes the middle member and holds in the far side member, which has
// member 1's material, grade and thickness: its density gives f_ax (never
// that of a steel plate in the middle), its kind the refusals and the
// bearing of a washer.
VM_Verbindung Auszugsglieder(const VM_Verbindung& vm, const Axialbasis& b) {
  VM_Verbindung a = vm;
  if (!b.Spitze_aussen) return a;
  a.Material2 = vm.Material1;
  a.Guete2 = vm.Guete1;
  a.Nkl2 = vm.Nkl1;
  a.t2 = vm.t1;
  a.alpha2 = vm.alpha1;
  a.gamma_M2 = vm.gamma_M1;
  return a;
}

// R_ax,k of the member that holds the point; the result's densities stay
// those of the members as numbered (the axial kernels write the densities
// they used).
double Rax_k(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Axialbasis& b, VM_Ergebnis* erg) {
  const VM_Verbindung a = Auszugsglieder(vm, b);
  const double rho2 = erg->rho_k2;
  if (b.Spitze_aussen) erg->rho_k2 = erg->rho_k1;
  const double R = regeln.EC_Modus() ? Calc_VM_Rax_EC5(regeln, a, b.X, b.Y, erg)
                                     : Calc_VM_Rax_DIN(regeln, a, b.X, b.Y, erg);
  erg->rho_k2 = rho2;
  return R;
}

// The rope effect is asked for and the fastener has an axial capacity.
bool Mit_Seilwirkung(const Holz_Regeln& regeln, const VM_Verbindung& vm) {
  return vm.Seilwirkung == 1 &&
         Is_VM_Rax_Moeglich(regeln, vm.Typ, vm.Geharzt, vm.Vorgebohrt, vm.Material1, vm.Material2) != 0;
}

// The rope-effect share of the lateral capacity F (0 when it is switched
// off or the fastener has no axial capacity), from the withdrawal capacity
// of the member that holds the point.
double Seilanteil(const Holz_Regeln& regeln, const VM_Verbindung& vm, double F, const Axialbasis& b, VM_Ergebnis* erg) {
  if (!Mit_Seilwirkung(regeln, vm)) return 0.0;
  const double dF = Calc_VM_Seilwirkung_Anteil(regeln, vm.Typ, F, Rax_k(regeln, vm, b, erg));
  erg->Seilwirkung = dF;
  return dF;
}

// The design value of a (characteristic) rope-effect share in the
// design-value method: with k_mod = √(k_mod,1 · k_mod,2) and the partial
// factor of connections, as R_k in the exact method.
double Seilanteil_d(const Holz_Regeln& regeln, double dFv, const VM_Ergebnis& erg) {
  return Calc_Wurzelterm(dFv, erg.kmod1, erg.kmod2, Get_gammaM_Verbindungsmittel(regeln));
}

// The rope-effect share as the lateral rows add it to the modes in which
// the fastener yields (N): k to the R_k the characteristic kernels and the
// simplified kernels write, d to the R_d the design kernels write (see
// vm_kernel.h). Each is the share that the capacity holds in the end,
// scaled back by the factors that multiply the rows' values afterwards.
struct Seilanteile {
  double k = 0.0;
  double d = 0.0;
};

// The aluminium member whose bearing a row of the lateral capacity checks
// (EN 1999-1-1 8.5.5): its alloy, the fastener diameter and the plate
// thickness (mm); none while t is 0.
struct Aluminium_Glied {
  int guete = 0;
  double d = 0.0;
  double t = 0.0;
};

// Bearing of an aluminium plate (EN 1999-1-1 8.5.5, Table 8.5): governs
// R_k and R_d when smaller. It is a resistance of the plate, not a failure
// mode of the fastener: it holds no rope-effect share (EN 1995-1-1 8.2.2(2)
// adds F_ax,Rk / 4 only where the fastener yields), and it takes none of the
// factors of the timber connection (the edge increase, the flat staple), so
// it is compared with the capacity of the fastener as that ends. Methods 0
// and 1 form R_d = R · k_mod / γ with the γ of what governs: the bearing
// (γ_M2 of aluminium) and the fastener (γ of its governing mode) are
// compared as they are divided. The design-value method compares its design
// values, and its characteristic values as they are.
void Aluminium_Pruefung(const VM_Verbindung& vm, const Aluminium_Glied& al, VM_Ergebnis* erg) {
  const double gamma = Get_Holz_Aluminium_Block()->gamma_M2;
  erg->Aluminium.gamma_M = gamma;
  erg->Aluminium.fu = Holz_AlGuete_fu(al.guete);
  const double Rb = Calc_VM_Lochleibung_Aluminium(al.d, al.t, vm.Lochspiel, erg->Aluminium.fu,
                                                  &erg->Aluminium.k1, &erg->Aluminium.alpha_b);
  erg->Aluminium.Fb_Rk = Rb;
  erg->Aluminium.Fb_Rd = Rb / gamma;
  const bool faktoren = vm.Verfahren != 2 && erg->gamma_Abscheren > 0.0;
  const double g_b = faktoren ? gamma : 1.0;
  const double g_v = faktoren ? erg->gamma_Abscheren : 1.0;
  if (Rb / g_b < erg->Rk / g_v) {
    erg->Rk = Rb;
    erg->Modus_k = 30;
    erg->gamma_Abscheren = gamma;
  }
  if (Rb / gamma < erg->Rd) {
    erg->Rd = Rb / gamma;
    erg->Modus_d = 30;
  }
}

// The exact rows: the characteristic kernel with the share s.k (read from
// the result), then the design kernel with s.d; each adds its share to the
// modes in which the fastener yields, and the characteristic kernel leaves
// in the result the share that its R_k holds.
int Holz_exakt(const Holz_Regeln& regeln, const VM_Verbindung& v, int vorgebohrt, int bolzen, double t1, double t2,
               const Seilanteile& s, VM_Ergebnis* erg) {
  const VM_Lochleibungsansatz* an = &v.Frei.Lochleibung;
  const double a1 = Bogenmass(v.alpha1);
  const double a2 = Bogenmass(v.alpha2);
  erg->Seilwirkung = s.k;
  Calc_VM_Abscheren_Holz(regeln, v.Verfahren, v.Schnittigkeit, v.d, v.l, v.Einschraubwinkel, vorgebohrt,
                         v.Zulassung, v.Lochspiel, bolzen, v.Typ, a1, a2, t1, t2, erg->rho_k1,
                         erg->rho_k2, v.Material1, v.Material2, v.Guete1, v.Guete2, v.fu, an,
                         nullptr, erg);
  return Calc_VM_Abscheren_Holz_Bemessung(regeln, 
      v.gamma_M1, v.gamma_M2, v.gamma_Ms, erg->kmod1, erg->kmod2, v.Schnittigkeit, v.d, v.l,
      v.Einschraubwinkel, vorgebohrt, v.Zulassung, v.Lochspiel, bolzen, v.Typ, a1, a2, t1, t2,
      erg->rho_k1, erg->rho_k2, v.Material1, v.Material2, v.Guete1, v.Guete2, v.fu, an, nullptr,
      s.d, erg);
}

int Stahl_exakt(const Holz_Regeln& regeln, VM_Verbindung v, double t1, double t2, const Seilanteile& s,
                VM_Ergebnis* erg) {
  v.t1 = t1;
  v.t2 = t2;
  erg->Seilwirkung = s.k;
  Calc_VM_Abscheren_Stahl_B(regeln, v, erg);
  return Calc_VM_Abscheren_Stahl_A(regeln, v, s.d, erg);
}

// The metal plate as member 2: shear kind, material, reference diameter
// (the larger of d and the record's) and thickness.
VM_Blech2 Blech2_von(const VM_Verbindung& v) {
  return {v.Schnittigkeit, v.Material2, std::fmax(v.d, v.d_Bezug), v.t2};
}

int Blech2_exakt(const Holz_Regeln& regeln, const VM_Verbindung& v, double t1, const Seilanteile& s,
                 VM_Ergebnis* erg) {
  const double a1 = Bogenmass(v.alpha1);
  erg->Seilwirkung = s.k;
  const VM_Blech2 blech = Blech2_von(v);
  Calc_VM_Abscheren_E(regeln, v.Verfahren, v.d, v.Typ, v.Vorgebohrt, v.Zulassung, v.Bolzen_Gewinde,
                      v.Lochspiel, a1, t1, erg->rho_k1, v.Material1, v.Guete1, v.fu, blech, erg);
  return Calc_VM_Abscheren_D(regeln, v.gamma_M1, v.gamma_M2, v.gamma_Ms, erg->kmod1, v.d, v.Typ,
                             v.Vorgebohrt, v.Zulassung, v.Bolzen_Gewinde, v.Lochspiel, a1, t1,
                             erg->rho_k1, v.Material1, v.Guete1, v.fu, blech, s.d, erg);
}

// The value R of a simplified kernel: its rule is a mode in which the
// fastener yields (√(2 M_y f_h d) and its multiples), so R_k holds the
// share s_k (left in the result as the rows' share).
void Vereinfacht_Ende(const Holz_Regeln& regeln, const VM_Verbindung& v, double R, double s_k, VM_Ergebnis* erg) {
  erg->Rk = R + s_k;
  erg->Seilwirkung = s_k;
  erg->gamma_Abscheren = Get_gammaM_Verbindung(regeln, v, erg->Modus_k);
}

// Nails, staples and screws (EN 1995-1-1 8.3, 8.4, 8.7; DIN 1052 12.5 to
// 12.7). s: the rope-effect shares of the R_k and R_d written here; *al:
// the aluminium member whose bearing is to be checked (untouched when there
// is none). Answers 0 or the code that ends the calculation.
int Abscheren_Nagel_Schraube(const Holz_Regeln& regeln, VM_Verbindung* vm, const Seilanteile& s,
                             Aluminium_Glied* al, VM_Ergebnis* erg) {
  VM_Verbindung& v = *vm;
  if (v.Typ == VMT_Klammer && v.fu <= 800.0) v.fu = 800.0;
  if (v.d <= 0.0 || v.l <= 0.0) {
    erg->Seilwirkung = 0.0;
    return 0;
  }
  double p = 0.0;
  int n = 0;
  const int ns = Calc_VM_Rk_Abscheren(regeln, 
      v.Typ, v.fu, v.Schnittigkeit, v.d, v.l, v.Einschraubwinkel, v.Vorgebohrt, v.Zulassung, 0,
      v.t1, v.t2, erg->rho_k1, erg->rho_k2, v.Material1, v.Material2, v.Guete1, v.Guete2,
      &v.Frei.Lochleibung, nullptr, &p, &n, nullptr, &erg->t1_erf, &erg->t2_erf);
  erg->Eindringtiefe = p;
  erg->Scherfugen = n;
  v.d_Bezug = v.d;
  const bool einschnittig = v.Schnittigkeit == 1;
  const bool zweischnittig = v.Schnittigkeit == 2;
  if (einschnittig && n == 0 && 4.0 * v.d > p) return 8;
  if (zweischnittig && n == 1 && 4.0 * v.d > p) return 8;
  if (zweischnittig && n < 2) return 7;
  if (ns == 0) return 6;
  if (v.dk < v.d) v.dk = v.d;
  double t1 = v.t1;
  double t2 = v.t2;
  if (einschnittig && t2 > p) t2 = p;
  if (Is_Sondernagel(v.Typ)) {
    if (t2 > v.l) t2 = v.l;
  } else {
    const double s = std::sin(Bogenmass(v.Einschraubwinkel));
    if (!(s > 1e-9)) {
      // A fastener along the grain has no length across the members to trim.
    } else if (einschnittig && v.l * s > t1 + t2) {
      v.l = (t1 + t2) / s;
    } else if (zweischnittig && t1 / s > p) {
      v.l -= t1 / s - p;
      t1 = p;
    }
  }
  if (v.l_ef > v.l) v.l_ef = v.l;

  const int m1 = v.Material1;
  const int m2 = v.Material2;
  const double a1 = Bogenmass(v.alpha1);
  const double a2 = Bogenmass(v.alpha2);
  const VM_Lochleibungsansatz* an = &v.Frei.Lochleibung;
  const bool klammer = v.Typ == VMT_Klammer;
  int code = 0;
  bool blech2_zeile = false;
  bool alu1_zeile = false;
  if (v.Verfahren != 0) {
    if (klammer) {
      // Two legs: each kernel value counts twice, the share once.
      code = Holz_exakt(regeln, v, 0, 0, t1, t2, {0.5 * s.k, 0.5 * s.d}, erg);
      erg->Rk *= 2.0;
      erg->Rd *= 2.0;
      erg->Seilwirkung *= 2.0;
    } else if (Blech(m2)) {
      code = Blech2_exakt(regeln, v, t1, s, erg);
      blech2_zeile = true;
      alu1_zeile = true;
    } else if (Blech(m1)) {
      code = Stahl_exakt(regeln, v, t1, t2, s, erg);
      alu1_zeile = true;
    } else {
      code = Holz_exakt(regeln, v, v.Vorgebohrt, v.Bolzen_Gewinde, t1, t2, s, erg);
      alu1_zeile = true;
    }
  } else {
    double Rk = 0.0;
    if (m1 == HMT_Fermacell) {
      Rk = klammer ? Calc_VM_Rk_Klammer_Fermacell(regeln, v.d, v.l, v.fu, v.Vorgebohrt, t1, t2,
                                                  erg->rho_k1, erg->rho_k2, m1, m2, v.Guete1,
                                                  v.Guete2, erg)
                   : Calc_VM_Rk_Nagel_Fermacell(regeln, v.d, v.l, v.fu, v.Vorgebohrt, v.Zulassung, t1,
                                                t2, erg->rho_k1, erg->rho_k2, m1, m2, v.Guete1,
                                                v.Guete2, erg);
    } else if (Blech(m1)) {
      Rk = Calc_VM_Abscheren_A(regeln, v.Typ, v.Schnittigkeit, v.d, v.l, v.Einschraubwinkel, t2,
                               v.Vorgebohrt, v.Zulassung, t1, a2, v.fu, m1, m2, v.Guete1,
                               v.Guete2, erg->rho_k2, erg);
      alu1_zeile = !klammer;
    } else if (Blech(m2)) {
      // The middle plate of a double shear connection (in single shear the
      // driver has made the plate member 1): the embedding strength of the
      // fastener's kind, as with a plate as member 1.
      Rk = Calc_VM_Abscheren_Mittelblech(regeln, v.Typ, v.d, t1, p, v.Vorgebohrt, v.Zulassung, a1, v.fu,
                                         m1, v.Guete1, erg->rho_k1, an, erg);
      blech2_zeile = true;
    } else if (klammer) {
      Rk = Calc_VM_Rk_Klammer_vereinfacht(regeln, v.Schnittigkeit, v.d, v.l, v.fu, v.Vorgebohrt, t1, t2,
                                          erg->rho_k1, erg->rho_k2, m1, m2, v.Guete1, v.Guete2,
                                          an, nullptr, erg);
    } else if (Is_Schraube(v.Typ)) {
      Rk = Calc_VM_Rk_Schraube_vereinfacht(regeln, v.Schnittigkeit, v.d, v.l, v.fu, v.Vorgebohrt,
                                           v.Zulassung, v.Lochspiel, t1, t2, erg->rho_k1,
                                           erg->rho_k2, a1, a2, m1, m2, v.Guete1, v.Guete2, an,
                                           nullptr, erg);
    } else if (Is_SPAX_Schraube(v.Typ) || Is_ASSY_Schraube(v.Typ)) {
      Rk = Calc_VM_Rk_SPAX_ASSY_vereinfacht(regeln, v.Schnittigkeit, v.Typ, v.d, v.l,
                                            v.Einschraubwinkel, v.Vorgebohrt, v.Zulassung,
                                            v.Lochspiel, t1, t2, erg->rho_k1, erg->rho_k2, a1, a2,
                                            m1, m2, v.Guete1, v.Guete2, an, nullptr, erg);
    } else if ((Is_Holzwerkstoff(m1) != 0) == (Is_Holzwerkstoff(m2) != 0)) {
      Rk = Calc_VM_Rk_Nagel_vereinfacht(regeln, v.Schnittigkeit, v.d, v.l, v.fu, v.Vorgebohrt, t1, t2,
                                        erg->rho_k1, erg->rho_k2, a1, a2, m1, m2, v.Guete1,
                                        v.Guete2, an, nullptr, erg);
    } else {
      Rk = Calc_VM_Rk_Nagel_Platte_vereinfacht(regeln, v.Schnittigkeit, v.d, v.l, v.fu, v.Vorgebohrt,
                                               v.Zulassung, v.Lochspiel, t1, t2, erg->rho_k1,
                                               erg->rho_k2, a1, a2, m1, m2, v.Guete1, v.Guete2,
                                               an, nullptr, erg);
    }
    Vereinfacht_Ende(regeln, v, Rk, s.k, erg);
  }
  if (blech2_zeile && m2 == HMT_Aluminiumblech) *al = {v.Guete2, v.d, v.t2};
  if (alu1_zeile && m1 == HMT_Aluminiumblech) *al = {v.Guete1, v.d, t1};
  return code > 0 ? code : 0;
}

// Dowels and bolts (EN 1995-1-1 8.5, 8.6; DIN 1052 12.3, 12.4); with
// nur_blech1 the rows of a metal member 2 are not taken (bolt part of a
// toothed-plate connector). s and al as for nails.
int Abscheren_Stabduebel(const Holz_Regeln& regeln, VM_Verbindung* vm, bool nur_blech1, const Seilanteile& s,
                         Aluminium_Glied* al, VM_Ergebnis* erg) {
  VM_Verbindung& v = *vm;
  v.d_Bezug = v.d;
  const int m1 = v.Material1;
  const int m2 = v.Material2;
  const double a1 = Bogenmass(v.alpha1);
  const double a2 = Bogenmass(v.alpha2);
  const VM_Lochleibungsansatz* an = &v.Frei.Lochleibung;
  const bool exakt = v.Verfahren != 0;
  int code = 0;
  if (Blech(m1)) {
    if (exakt) {
      code = Stahl_exakt(regeln, v, v.t1, v.t2, s, erg);
    } else {
      Vereinfacht_Ende(regeln, v,
                       Calc_VM_Abscheren_B(regeln, v.Typ, v.Schnittigkeit, v.d, std::fmax(v.d, v.d_Bezug),
                                           v.t2, v.Vorgebohrt, v.Zulassung, v.Lochspiel,
                                           v.Bolzen_Gewinde, v.t1, a2, v.fu, m1, m2,
                                           v.Guete1, v.Guete2, erg->rho_k2, erg),
                       s.k, erg);
    }
  } else if (Blech(m2) && !nur_blech1) {
    if (exakt) {
      code = Blech2_exakt(regeln, v, v.t1, s, erg);
    } else {
      Vereinfacht_Ende(regeln, v,
                       Calc_VM_Abscheren_Blech2(regeln, v.Typ, v.d, v.t1, v.Vorgebohrt, v.Zulassung,
                                                v.Lochspiel, v.Bolzen_Gewinde, a1, v.fu, m1,
                                                v.Guete1, erg->rho_k1, an, Blech2_von(v), erg),
                       s.k, erg);
    }
  } else if (exakt) {
    code = Holz_exakt(regeln, v, v.Vorgebohrt, v.Bolzen_Gewinde, v.t1, v.t2, s, erg);
  } else {
    const int loch = v.Typ == VMT_Bolzen ? v.Lochspiel : 1;
    Vereinfacht_Ende(regeln, v,
                     Calc_VM_Rk_Stabduebel_vereinfacht(regeln, 
                         v.Schnittigkeit, v.d, v.Zulassung, loch, v.Bolzen_Gewinde, v.t1, v.t2,
                         erg->rho_k2, erg->rho_k1, m1, m2, v.Guete1, v.Guete2, v.fu, a1,
                         a2, an, nullptr, erg),
                     s.k, erg);
  }
  if (!nur_blech1 && m2 == HMT_Aluminiumblech && !Blech(m1)) *al = {v.Guete2, v.d, v.t2};
  if (m1 == HMT_Aluminiumblech) *al = {v.Guete1, v.d, v.t1};
  erg->Scherfugen = v.Schnittigkeit == 2 ? 2 : 1;
  return code > 0 ? code : 0;
}

// Ring and shear-plate connectors (EN 1995-1-1 8.9; DIN 1052 13.2).
void Ringduebel(const Holz_Regeln& regeln, const VM_Verbindung& v, const VM_Kataloge* kataloge, VM_Ergebnis* erg) {
  const double he = Get_Duebel_Katalog_Wert(kataloge, v.Typ, v.Katalogsatz, "he");
  if (v.Typ == VMT_Ringduebel_A1) {
    const double k1 = Calc_kalpha_Duebel(v.d, v.alpha1);
    const double k2 = Calc_kalpha_Duebel(v.d, v.alpha2);
    const double alpha = k1 < k2 ? v.alpha1 : v.alpha2;
    erg->Rk_Duebel = Calc_Ringduebel_Rk_t1t2(v.d, he, alpha, v.t1, v.t2,
                                             std::fmin(erg->rho_k1, erg->rho_k2), erg);
  } else {
    erg->Rk_Duebel = Calc_Ringduebel_Rk_t2(regeln, v.d, he, v.alpha2, v.t1, v.t2, erg->rho_k2, erg);
  }
  erg->Scherfugen = v.Schnittigkeit == 2 ? 2 : 1;
  erg->gamma_Duebel = std::fmax(v.gamma_M1, v.gamma_M2);
}

// Toothed-plate connectors with their bolt (EN 1995-1-1 8.10; DIN 1052
// 13.3): the bolt part as a bolt of the connector bolt diameter.
int Zahnplatte(const Holz_Regeln& regeln, const VM_Verbindung& v, const VM_Kataloge* kataloge,
               const Seilanteile& s, Aluminium_Glied* al, VM_Ergebnis* erg) {
  const double he = Get_Duebel_Katalog_Wert(kataloge, v.Typ, v.Katalogsatz, "he");
  VM_Verbindung bolzen = v;
  bolzen.Typ = VMT_Bolzen;
  bolzen.d = v.d_Duebelbolzen;
  const int code = Abscheren_Stabduebel(regeln, &bolzen, true, s, al, erg);
  const double dc = Get_VM_Katalog_Erstwert(kataloge, v.Typ, v.Katalogsatz);
  if (Blech(v.Material1)) {
    erg->Rk_Duebel =
        Calc_Scheibenduebel_C_Rk_t2(regeln, v.Typ, dc, v.d_Duebelbolzen, he, v.t2, erg->rho_k2, erg);
  } else {
    erg->Rk_Duebel = Calc_Scheibenduebel_C_Rk_t1t2(regeln, v.Typ, dc, v.d_Duebelbolzen, he, v.t1, v.t2,
                                                   std::fmin(erg->rho_k1, erg->rho_k2), erg);
  }
  erg->Scherfugen = v.Schnittigkeit == 2 ? 2 : 1;
  erg->gamma_Duebel = std::fmax(v.gamma_M1, v.gamma_M2);
  return code;
}

// Edge increase of the German annex: lateral capacity × 1.2.
double Randfaktor(const VM_Verbindung& vm) {
  const bool erhoeht = (vm.Randerhoehung != 0 || vm.Randerhoehung2 != 0) && vm.Material1 != HMT_Fermacell &&
                       Is_Nagel_Klammer_Schraube(vm.Typ);
  return erhoeht ? 1.2 : 1.0;
}

// Staples at less than 30° between back and grain: 70 % (EN 1995-1-1
// 8.4(4)).
double Klammer_flach_Faktor(const VM_Verbindung& vm, double theta_min) {
  return vm.Typ == VMT_Klammer && theta_min < 30.0 ? 0.7 : 1.0;
}

// The lateral capacity of one fastener and the connector, the edge
// increase, the axial capacity of the second pass, in the rope-effect share
// of the result the share that the fastener's capacity found would take
// (not added), and the bearing of an aluminium plate. dFv: the rope-effect
// share (N) that R_k holds when a mode in which the fastener yields governs,
// 0 while it is not known. The rows add it to those modes, divided by the
// edge increase and the flat-staple factor, which multiply their values
// here; the design kernels of the design-value method its design value
// likewise. *anteil (when given): the share that R_k holds in the end (0
// when a mode without rope effect or the bearing of an aluminium plate
// governs). Answers 0 or the code that ends the calculation.
int Seitliche_Tragfaehigkeit(const Holz_Regeln& regeln, VM_Verbindung* vm_p, const VM_Kataloge* kataloge,
                             double theta_min, double dFv, bool auszug, VM_Ergebnis* erg,
                             double* anteil = nullptr) {
  VM_Verbindung& vm = *vm_p;
  // The length the fastener really has: the rows of double shear shorten it
  // to the symmetric model (the head-side member as thick as the point-side
  // penetration), which changes neither the penetration nor the thread in
  // the member that holds the point.
  const double l_ganz = vm.l;
  const double l_ef_ganz = vm.l_ef;
  // The rows change neither the kind, the members nor the edge flags.
  const double rand = Randfaktor(vm);
  const double flach = Klammer_flach_Faktor(vm, theta_min);
  const double faktoren = rand * flach;
  const Seilanteile s{dFv / faktoren,
                      vm.Verfahren == 2 ? Seilanteil_d(regeln, dFv, *erg) / faktoren : 0.0};
  Aluminium_Glied al;
  int code = 0;
  const int typ = vm.Typ;
  if (Is_Nagel_Klammer_Schraube(typ)) {
    code = Abscheren_Nagel_Schraube(regeln, &vm, s, &al, erg);
    if (code == 6 || code == 7 || code == 8) return code;
  } else if (typ == VMT_Stabduebel || typ == VMT_Bolzen) {
    code = Abscheren_Stabduebel(regeln, &vm, false, s, &al, erg);
  } else if (typ == VMT_Ringduebel_A1 || typ == VMT_Scheibenduebel_B1) {
    Ringduebel(regeln, vm, kataloge, erg);
    erg->Seilwirkung = 0.0;
  } else if (Is_VM_Zahnplatte(typ)) {
    code = Zahnplatte(regeln, vm, kataloge, s, &al, erg);
  } else {
    erg->Seilwirkung = 0.0;
  }
  if (code > 0) return code;
  // The rows leave the share that their R_k holds in the result.
  const double gehalten = erg->Seilwirkung * faktoren;

  erg->Rk *= rand;
  erg->Rd *= rand;

  // Axial capacity, second pass, with the working record as it now stands.
  erg->Rk *= flach;
  erg->Rd *= flach;
  if (auszug) {
    VM_Verbindung ax = vm;
    if (vm.Schnittigkeit == 2) {
      ax.l = l_ganz;
      ax.l_ef = l_ef_ganz;
    }
    const Axialbasis ab = Axial_Vorbereitung(regeln, ax, *erg);
    Rax_k(regeln, ax, ab, erg);
    erg->Seilwirkung = Seilanteil(regeln, ax, erg->Rk, ab, erg) * flach;
  }

  if (al.t > 0.0) Aluminium_Pruefung(vm, al, erg);
  if (anteil != nullptr) *anteil = erg->Modus_k == 30 ? 0.0 : gehalten;
  return 0;
}

}  // namespace

double Get_gammaM_Verbindung(const Holz_Regeln& regeln, VM_Verbindung vm, int modus) {
  if (modus == 30) return Get_Holz_Aluminium_Block()->gamma_M2;
  if (vm.Verfahren == 0) return 1.1;
  return Get_gammaM_Verbindungsmittel(regeln);
}

double Get_gammaM_Verbindungsmittel(const Holz_Regeln& regeln) {
  const NAD_EC5_Params* block = regeln.Annex();
  return block != nullptr ? block->GammaM_Verbindungen : 1.3;
}

namespace {

// A metal plate and a timber member joined in single shear are one
// connection whichever of the two the caller numbers 1: it is calculated
// with the plate as member 1, before the timber (EN 1995-1-1 8.2.3, DIN
// 1052 G.2: the plate class, the fastener's embedding strength in the
// timber, its penetration into the timber, the spacings of a
// steel-to-timber joint), and its member values handed back to the members
// as the caller numbered them. The axial capacity is not symmetric: the
// point that ends in the plate has none (Spitze_im_Blech).
// In double shear the order is the geometry (the plates outside or the
// plate in the middle) and stays.
bool Blech_als_Glied_1_rechnen(const VM_Verbindung& vm) {
  return vm.Schnittigkeit == 1 && Blech(vm.Material2) && !Blech(vm.Material1);
}

void Glieder_tauschen(VM_Verbindung* vm) {
  std::swap(vm->Nkl1, vm->Nkl2);
  std::swap(vm->Material1, vm->Material2);
  std::swap(vm->Guete1, vm->Guete2);
  std::swap(vm->t1, vm->t2);
  std::swap(vm->alpha1, vm->alpha2);
  std::swap(vm->Klammerwinkel1, vm->Klammerwinkel2);
  std::swap(vm->gamma_M1, vm->gamma_M2);
}

// The values of each member back to the member the caller numbered; the
// modes of the thick plate as those of a metal member 2 (16, 17, 18).
void Ergebnis_zuruecktauschen(VM_Ergebnis* erg) {
  std::swap(erg->rho_k1, erg->rho_k2);
  std::swap(erg->kmod1, erg->kmod2);
  std::swap(erg->fh1k, erg->fh2k);
  std::swap(erg->fh1d, erg->fh2d);
  std::swap(erg->t1_erf, erg->t2_erf);
  std::swap(erg->Abstandsregel1, erg->Abstandsregel2);
  std::swap(erg->Abstaende1, erg->Abstaende2);
  for (std::int32_t* modus : {&erg->Modus_k, &erg->Modus_d})
    if (*modus >= 13 && *modus <= 15) *modus += 3;
}

// The fastener's point ends in a metal plate (in the caller's numbering:
// member 2 in single shear, the outer member, of member 1's kind, in double
// shear): it stands in a hole of the plate, and nothing holds it against
// withdrawal, neither a nail's shank nor a screw's thread (EN 1995-1-1
// 8.3.2, 8.7.2; DIN 1052 12.8: the withdrawal capacity is that of the
// point-side penetration into timber). Such a fastener has no axial
// capacity and no rope effect; its lateral capacity is that of the plate
// and the timber in either order. A bolt with its nut and washer, and the
// bolt of a toothed-plate connector, is held on both sides.
bool Spitze_im_Blech(const VM_Verbindung& vm) {
  if (!Is_Nagel_Klammer_Schraube(vm.Typ)) return false;
  return Blech(vm.Schnittigkeit == 2 ? vm.Material1 : vm.Material2);
}

// The steps of the calculation after the validation, on the working copy;
// without `auszug` the fastener has no withdrawal capacity (its point ends
// in a plate).
int Verbindung_berechnen(const Holz_Regeln& regeln, VM_Verbindung vm, VM_Ergebnis* erg,
                         const VM_Kataloge* kataloge, bool auszug) {
  const Holzwerkstoff_Frei& frei = vm.Frei;
  Get_Material_Rohdichte(regeln, vm.Material1, vm.Guete1, vm.t1, &erg->rho_k1, &frei);
  Get_Material_Rohdichte(regeln, vm.Material2, vm.Guete2, vm.t2, &erg->rho_k2, &frei);
  if (vm.Typ == VMT_Simpson_CNA || vm.Typ == VMT_Simpson_CSA) {
    vm.Verfahren = 1;
    vm.fu = 600.0;
  }
  // The fastener steel of every lateral kernel (a grade's f_u where the
  // fastener has one).
  vm.fu = VM_Stahl_fu(vm);
  Mindestabstaende(regeln, vm, kataloge, *erg, erg->Abstaende1, erg->Abstaende2, &erg->Abstandsregel1,
                   &erg->Abstandsregel2);
  erg->Kser = Calc_VM_Kser(regeln, vm.Typ, vm.Vorgebohrt, vm.d, vm.Material1, vm.Guete1, vm.t1,
                           vm.Material2, vm.Guete2, vm.t2, &frei);
  erg->gamma_Abscheren = 1.0;
  erg->gamma_Duebel = 1.0;

  // k_mod: a metal member takes the k_mod of the other one.
  if (vm.kmod_Berechnen != 0 || vm.kmod_Vorgabe < 1e-7) {
    if (!Blech(vm.Material2))
      erg->kmod2 = Kmod(regeln, vm.Material2, vm.Guete2, vm.Nkl2, vm.Kled, &frei);
    if (!Blech(vm.Material1))
      erg->kmod1 = Kmod(regeln, vm.Material1, vm.Guete1, vm.Nkl1, vm.Kled, &frei);
    if (Blech(vm.Material1)) erg->kmod1 = erg->kmod2;
    if (Blech(vm.Material2)) erg->kmod2 = erg->kmod1;
  } else {
    erg->kmod1 = erg->kmod2 = vm.kmod_Vorgabe;
  }

  if (!Is_Schraube(vm.Typ) && !Is_SPAX_Schraube(vm.Typ) && !Is_ASSY_Schraube(vm.Typ))
    vm.Einschraubwinkel = 90.0;

  // Axial capacity, first pass, and the share of the withdrawal capacity
  // alone; the result keeps them when the lateral step ends the
  // calculation.
  const double theta_min = std::fmin(vm.Klammerwinkel1, vm.Klammerwinkel2);
  if (auszug) {
    const Axialbasis ab = Axial_Vorbereitung(regeln, vm, *erg);
    const double Rax1 = Rax_k(regeln, vm, ab, erg);
    erg->Seilwirkung = Seilanteil(regeln, vm, Rax1, ab, erg);
  }

  // Rope effect (EN 1995-1-1 8.2.2(2); DIN 1052 12.5.3(9)): only a mode in
  // which the fastener yields holds the share, ΔF_v = min(limit · F,
  // R_ax,k / 4) with F that mode's Johansen part. F is the capacity of the
  // lateral step without any share, which a run on copies finds: when a
  // yielding mode governs there, ΔF_v is its share; when an embedding-only
  // mode governs, the share of that smaller F keeps it governing. Then the
  // step runs for real: the kernels add ΔF_v to the yielding modes (divided
  // by the factors that follow them; the design kernels its design value)
  // and take the mode whose value divided by its own γ is the smallest, so
  // that R = min(embedding-only modes / γ, (yielding modes + ΔF_v) / γ) in
  // every method and R_k is the value of that mode, share included only
  // where it yields. The bearing of an aluminium plate (mode 30) is no mode
  // of the fastener and takes no share.
  double dFv = 0.0;
  if (auszug && Mit_Seilwirkung(regeln, vm)) {
    VM_Verbindung v = vm;
    VM_Ergebnis e = *erg;
    if (Seitliche_Tragfaehigkeit(regeln, &v, kataloge, theta_min, 0.0, true, &e) == 0) dFv = e.Seilwirkung;
  }
  double gehalten = 0.0;
  if (const int code = Seitliche_Tragfaehigkeit(regeln, &vm, kataloge, theta_min, dFv, auszug, erg,
                                                &gehalten);
      code != 0)
    return code;

  // The share that R_k holds: ΔF_v where a mode in which the fastener
  // yields governs (for an interpolated plate the part of it that the
  // interpolation holds), none where a mode without rope effect or the
  // bearing of an aluminium plate governs.
  erg->Seilwirkung = gehalten;
  erg->Rk_Gesamt = erg->Rk + erg->Rk_Duebel;

  // Design values with k_mod = √(k_mod,1 · k_mod,2); in the design-value
  // method the design kernels wrote R_d with γ_M and the design share.
  if (vm.Verfahren == 0 || vm.Verfahren == 1) {
    if (erg->gamma_Abscheren > 0.0)
      erg->Rd = Calc_Wurzelterm(erg->Rk, erg->kmod1, erg->kmod2, erg->gamma_Abscheren);
    else
      erg->Rd = Calc_Wurzelterm(erg->Rd, erg->kmod1, erg->kmod2, 1.0);
  }
  erg->Rd_Duebel = Calc_Wurzelterm(erg->Rk_Duebel, erg->kmod1, erg->kmod2, erg->gamma_Duebel);
  erg->Rd_Gesamt = erg->Rd + erg->Rd_Duebel;

  if (vm.Ergebnis_kN != 0) {
    for (double* w : {&erg->Rk_Duebel, &erg->Rd_Duebel, &erg->Rk, &erg->Rd, &erg->Rk_Gesamt,
                      &erg->Rd_Gesamt, &erg->Axial.Rax_k, &erg->Axial.Rax_d, &erg->Seilwirkung})
      *w /= 1000.0;
  }
  return 0;
}

}  // namespace

int Calc_VM_Verbindung(const Holz_Regeln& regeln, VM_Verbindung vm, VM_Ergebnis* erg, const VM_Kataloge* kataloge) {
  Copy_VM_ASSY_Benutzer(&vm);
  Copy_VM_SPAX_Benutzer(&vm);
  if (const int c = Check_VM_Verbindung(regeln, vm, kataloge); c != 0) return c;
  *erg = VM_Ergebnis{};
  // Before the members are exchanged: the point side is the caller's.
  const bool auszug = !Spitze_im_Blech(vm);
  const bool getauscht = Blech_als_Glied_1_rechnen(vm);
  if (getauscht) Glieder_tauschen(&vm);
  const int code = Verbindung_berechnen(regeln, vm, erg, kataloge, auszug);
  if (getauscht) Ergebnis_zuruecktauschen(erg);
  return code;
}

}  // namespace kuvo::timber
