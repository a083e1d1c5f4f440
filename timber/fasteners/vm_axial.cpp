// Axial (withdrawal) capacity of one fastener: the point side (withdrawal
// of the shank or thread) against the head side (head pull-through, washer
// or plate bearing, thread in member 1), limited by the tensile capacity of
// the fastener. EN 1995-1-1 8.3.2, 8.4, 8.7.2 with the German annex
// (NA.15, NA.16) and the approvals of the maker screws; DIN 1052 12.8.
#include <cmath>

#include "timber/fasteners/vm_axial.h"
#include "timber/fasteners/vm_kernel.h"
#include "timber/holzformeln.h"
#include "timber/metall_provider.h"

namespace kuvo::timber {

namespace {

double Bogenmass(double grad) { return grad * kVM_Pi / 180.0; }
bool Blech(int m) { return Is_Metallblech(m) != 0; }
bool Platte(int m) { return Is_Holzwerkstoff(m) != 0; }
double Rohdichte(const Holz_Regeln& regeln, int m, int g, double t, const Holzwerkstoff_Frei* frei) {
  double rho = 0.0;
  Get_Material_Rohdichte(regeln, m, g, t, &rho, frei);
  return rho;
}
double Dichtefaktor(double rho) { return std::pow(rho / 350.0, 0.8); }

// Group factor n_ef / n = n^0.9 / n (EN 1995-1-1 8.7.2(8)); n below 1
// counts as one fastener.
double Gruppenfaktor(const VM_Verbindung& vm) {
  if (vm.Gruppenwirkung == 0) return 1.0;
  const double n = vm.n < 1 ? 1.0 : static_cast<double>(vm.n);
  return std::pow(n, 0.9) / n;
}

// Simpson anchor nails after their approval: withdrawal parameter and the
// tensile capacity of the nail.
double Simpson_fax(int typ, double d, double l, double rho2) {
  if (typ == VMT_Simpson_CNA)
    return std::fmin((1.5 * d / l + 1.0) * 6.125 * rho2 / 350.0,
                     (10.92 - 0.0158 * d - 0.0968 * l) * (rho2 / 320.0) * (rho2 / 320.0));
  return d < 4.1 ? 13.8 : 15.0;
}
double Simpson_Zug(int typ, double d) {
  if (typ == VMT_Simpson_CNA) {
    if (d < 3.2) return 4500.0;
    if (d < 3.8) return 6500.0;
    if (d < 4.1) return 7500.0;
    return 17000.0;
  }
  return d < 4.1 ? 3500.0 : 4900.0;
}

// Tensile strength of a bolt: the user value for a negative grade code,
// else the grade's f_u / 1.25.
double Bolzen_fu(const VM_Verbindung& vm) {
  return vm.Stahlguete < 0 ? vm.fu : Holz_StGuete_fu(vm.Stahlguete) / 1.25;
}

// Along the axis, the part of the fastener between member 1 and the member
// that holds the point: in double shear the middle member (a point that
// passes the far member adds its overhang), in single shear none.
double Zwischenlaenge(const VM_Verbindung& vm, double t_pen, double sin_a) {
  if (vm.Schnittigkeit != 2) return 0.0;
  return std::fmax(vm.l - (vm.t1 + t_pen) / sin_a, 0.0);
}

// Thread lengths of a user-defined screw along its axis: point side l and
// head side l_ef,1, from the thread kind (single or two threads). A thread
// longer than its member reaches the next member only past the part
// between them (the middle member of a double shear connection).
void Benutzer_Laengen(const VM_Benutzerschraube& s, bool zwei_gewinde, double t_pen,
                      double t1, double sin_a, double zwischen, double* l, double* l1) {
  const double spitze = t_pen / sin_a;
  const double ueber_spitze = std::fmax(s.l_Gewinde_Spitze - spitze - zwischen, 0.0);
  if (!zwei_gewinde) {
    *l = std::fmin(s.l_Gewinde_Spitze, spitze);
    *l1 = ueber_spitze;
    return;
  }
  const double kopf = t1 / sin_a;
  *l1 = std::fmin(s.l_Gewinde_Kopf, kopf);
  const double ueber_kopf = std::fmax(s.l_Gewinde_Kopf - kopf - zwischen, 0.0);
  *l = std::fmin(s.l_Gewinde_Spitze, spitze) + ueber_kopf;
  *l1 += ueber_spitze;
}

// The thread of a fully threaded screw in member 1, along the axis. The
// thread ends at the point and begins L − l_g under the head (the head and
// the run-out that the effective length leaves out), so member 1 holds its
// t1 / sin α less that part. With the point in member 2 of a single shear
// connection this is l_g − t_pen / sin α; in double shear the middle member
// lies between member 1 and the far member that holds the point and keeps
// its own part of the thread.
double Gewinde_in_Glied1(const VM_Verbindung& vm, double sin_a) {
  const double glied1 = vm.t1 / sin_a;
  const double l1 = glied1 - std::fmax(vm.l - vm.l_ef, 0.0);
  return std::fmax(std::fmin(l1, std::fmin(glied1, vm.l_ef)), 0.0);
}

struct Axial {
  double f_ax = 0.0;
  double f_head = 0.0;
  double F_ax = 0.0;
  double F_ax1 = 0.0;
  double F_head = 0.0;
  double H = 0.0;
  double l = 0.0;
  double l1 = 0.0;
  double k_d = 0.0;
  double f_tens = 0.0;
  int stahl = 0;
};

void Melde(VM_Ergebnis* erg, int code) {
  if (erg != nullptr) erg->Meldung = code;
}

// Writes the axial values and answers R_ax,k; R_ax,d with 1.25 when the
// steel of the fastener governs (EN 1993-1-8 γ_M2), else
// R_ax,k · √(k_mod,1 · k_mod,2) / γ_M.
double Ende(const VM_Verbindung& vm, const Axial& a, double R, double rho1, double rho2,
            double f_ax_nagel, double k_n, bool alle_werte, VM_Ergebnis* erg) {
  if (erg == nullptr) return R;
  VM_Axialwerte& w = erg->Axial;
  if (alle_werte) {
    w.f_head_k = a.f_head;
    w.F_ax_Kopf = a.F_ax1;
    w.F_ax_Spitze = a.F_ax;
    w.F_head = a.F_head;
    w.l_ef_Kopf = a.l1;
    w.l_ef_Spitze = a.l;
    w.F_tens_k = a.f_tens;
    erg->k_d = a.k_d;
    erg->f_ax_k = a.f_ax;
    erg->rho_k1 = rho1;
    erg->rho_k2 = rho2;
    erg->nef_n = k_n;
    erg->Stahl_Zug = a.stahl;
  }
  w.Rax_k = R;
  w.f_ax_k_1 = f_ax_nagel;
  w.f_ax_k_2 = a.f_head;
  w.Rax_d = a.stahl != 0 ? R / 1.25
                         : Calc_Wurzelterm(R, erg->kmod1, erg->kmod2,
                                           std::fmax(vm.gamma_M1, vm.gamma_M2));
  return R;
}

}  // namespace

double Calc_VM_Aef_Scheibe_DIN(double d, double D) {
  struct Band {
    double von, bis, A;
  };
  static const Band baender[] = {{21, 23, 390},   {27, 29, 664},   {33, 35, 1020},
                                 {43, 45, 1550},  {55, 57, 2670},  {71, 73, 4270},
                                 {84, 86, 6080},  {104, 106, 9430}};
  for (const Band& b : baender)
    if (D >= b.von && D <= b.bis) return b.A;
  return kVM_Pi / 4.0 * D * D + D * std::fmin(4.0 * d - D, 60.0) -
         kVM_Pi / 4.0 * (d + 2.0) * (d + 2.0);
}

namespace {

// Both compression checks; spax selects the withdrawal rule and the bedding
// coefficient.
int Druck(const Holz_Regeln& regeln, const VM_Verbindung& vm, double t_pen, bool spax, VM_Ergebnis* erg) {
  VM_Druckwerte& w = erg->Druck;
  w.f_y_k = vm.Zulassung != 0 ? 500.0 : 1000.0;
  w.E_s = 210000.0;
  w.gamma_M1 = 1.1;
  const double a = Bogenmass(vm.Einschraubwinkel);
  const double l = std::fmin(vm.l_ef, t_pen / std::sin(a));
  const Holzwerkstoff_Frei& frei = vm.Frei;
  const double rho = Rohdichte(regeln, vm.Material1, vm.Guete1, vm.t1, &frei);
  w.f_ax_k = spax ? Get_VM_fax_SPAX(vm.d) : Get_VM_fax_ASSY(vm.d);
  w.f_ax_d = Calc_Wurzelterm(w.f_ax_k, erg->kmod1, erg->kmod2,
                             std::fmax(vm.gamma_M1, vm.gamma_M2));
  if (spax) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double D = 1.2 * c * c + Dichtefaktor(rho) * s * s;
    w.F_ax_k = w.f_ax_k * vm.d * l / D;
    w.F_ax_d = w.f_ax_d * vm.d * l / D;
  } else {
    w.F_ax_k = w.f_ax_k * vm.d * l;
    w.F_ax_d = w.f_ax_d * vm.d * l;
  }
  w.N_pl_k = kVM_Pi * vm.d1 * vm.d1 / 4.0 * w.f_y_k;
  w.N_pl_d = w.N_pl_k / w.gamma_M1;
  const double c_bett = spax ? 0.12 : 0.012;
  w.c_h = (0.19 + c_bett * vm.d) * rho * (90.0 + vm.Einschraubwinkel) / 180.0;
  w.I = kVM_Pi * std::pow(vm.d1, 4) / 64.0;
  w.F_ki = std::sqrt(w.c_h * w.E_s * w.I);
  w.lambda_k = std::sqrt(w.N_pl_k / w.F_ki);
  w.k = 0.5 * (1.0 + 0.49 * (w.lambda_k - 0.2) + w.lambda_k * w.lambda_k);
  w.kappa_c = w.lambda_k > 0.2
                  ? 1.0 / (w.k + std::sqrt(w.k * w.k - w.lambda_k * w.lambda_k))
                  : 1.0;
  w.N_b_k = w.kappa_c * w.N_pl_k;
  w.N_b_d = w.kappa_c * w.N_pl_d;
  w.Knicken_k = w.F_ax_k < w.N_b_k ? 0 : 1;
  w.F_ax_c_Rk = w.Knicken_k ? w.N_b_k : w.F_ax_k;
  w.Knicken_d = w.F_ax_d < w.N_b_d ? 0 : 1;
  w.R_c_d = w.Knicken_d ? w.N_b_d : w.F_ax_d;
  return 0;
}

}  // namespace

int Calc_VM_Druck_SPAX(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, VM_Ergebnis* erg) {
  return Druck(regeln, vm, t_pen, true, erg);
}

int Calc_VM_Druck_ASSY(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, VM_Ergebnis* erg) {
  return Druck(regeln, vm, t_pen, false, erg);
}

namespace {

// What the withdrawal steps of EN 1995-1-1 read of one connection: the
// fastener kind, the members, the angle and densities, and the rule set.
struct Rax_EC5_Lage {
  int typ = 0;
  int m1 = 0, m2 = 0;
  double d = 0.0;
  double alpha = 0.0;       // screw-in angle, degrees
  double a_r = 0.0;         // the same in radians
  double sin_a = 0.0;
  double rho1 = 0.0, rho2 = 0.0;  // kg/m³, head side and point side
  double u = 0.0;           // moisture at installation, %
  double dh_eff = 0.0;      // bearing diameter of the head or washer, mm
  double t_pen = 0.0;       // penetration depth, mm
  double fc90 = 0.0;        // f_c,90,k, N/mm²
  bool national = false;    // German annex in force
  bool spax = false, assy = false, simpson = false, klammer = false;
  bool harz = false;        // resin-coated staple legs at 30° or more (NA.15)
  bool flach = false;       // a staple leg under 30° to the grain
};

Rax_EC5_Lage EC5_Lage(const Holz_Regeln& regeln, const VM_Verbindung& vm, double t_pen, double fc90) {
  Rax_EC5_Lage L;
  L.typ = vm.Typ;
  L.m1 = vm.Material1;
  L.m2 = vm.Material2;
  L.d = vm.d;
  L.alpha = vm.Einschraubwinkel;
  L.a_r = Bogenmass(L.alpha);
  L.sin_a = std::sin(L.a_r);
  const Holzwerkstoff_Frei& frei = vm.Frei;
  L.rho1 = Rohdichte(regeln, L.m1, vm.Guete1, vm.t1, &frei);
  L.rho2 = Rohdichte(regeln, L.m2, vm.Guete2, vm.t2, &frei);
  L.u = vm.Holzfeuchte;
  L.t_pen = t_pen;
  L.fc90 = fc90;
  L.national = regeln.Nationale_Regeln() != 0;
  L.spax = Is_SPAX_Schraube(L.typ) != 0;
  L.assy = Is_ASSY_Schraube(L.typ) != 0;
  L.simpson = L.typ == VMT_Simpson_CNA || L.typ == VMT_Simpson_CSA;
  L.klammer = L.typ == VMT_Klammer;
  L.harz = L.klammer && vm.Geharzt != 0 && vm.Klammerwinkel1 > 29.9 &&
           vm.Klammerwinkel2 > 29.9 && L.national;
  L.flach = vm.Klammerwinkel1 < 30.0 || vm.Klammerwinkel2 < 30.0;
  L.dh_eff = std::fmax(vm.dk, vm.d_Scheibe);
  if (L.spax || L.assy) L.dh_eff = std::fmin(L.dh_eff, 32.0);
  return L;
}

// The fastener is refused (EN 1995-1-1 8.3.2, 8.7.2; German annex;
// approvals): the message code, 0 for a refusal without a message, -1 when
// the fastener may carry. A staple under the German annex has its length
// limited to 20 d here.
int EC5_Ablehnung(const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a) {
  const int typ = L.typ, m1 = L.m1, m2 = L.m2;
  const double d = L.d, t_pen = L.t_pen, alpha = L.alpha;
  const auto solid = [](int m) { return Is_Vollholz_oder_BSH(m) != 0; };
  if (typ == VMT_Nagel && vm.Vorgebohrt != 0 && L.national) return 148;
  if (Is_Schraube(typ) && t_pen < 6.0 * d) return 152;
  if (L.spax) {
    if ((m2 == HMT_Sperrholz && vm.t2 < 6.0) || (m1 == HMT_Sperrholz && vm.t1 < 6.0)) return 144;
    if ((Platte(m2) && vm.t2 < 8.0) || (Platte(m1) && vm.t1 < 8.0)) return 145;
    if (!Blech(m1) && vm.t1 < 1.2 * d) return 146;
    if (vm.t2 < 1.2 * d) return 147;
    if (alpha < 15.0 && (solid(m2) || solid(m1))) return 1014;
    if (alpha < 30.0) return 1013;
  }
  if (L.assy) {
    if ((m1 == HMT_Sperrholz || m2 == HMT_Sperrholz) && (vm.t1 < 6.0 || vm.t2 < 6.0)) return 142;
    if ((Platte(m1) || Platte(m2)) && (vm.t1 < 8.0 || vm.t2 < 8.0)) return 143;
    if (!Blech(m1) && vm.t1 < 1.2 * d) return 146;
    if (vm.t2 < 1.2 * d) return 147;
    if (alpha < 30.0) return 1015;
  }
  if (L.klammer && L.national) {
    a.l = std::fmin(std::fmin(a.l, t_pen), 20.0 * d);
    if (t_pen < 12.0 * d) return 151;
    const bool duenn6 = (m1 == HMT_Sperrholz || m1 == HMT_Faserplatte || m1 == HMT_Kerto_S ||
                         m1 == HMT_Kerto_Q) && vm.t1 < 6.0;
    if (duenn6 || (m1 == HMT_OSB && vm.t1 < 8.0)) return 0;
  }
  return -1;
}

// Simpson anchor nails after their approval: f_ax · d · l, limited by the
// tensile capacity of the nail. The effective length is written back.
void EC5_Simpson(VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a) {
  a.l = std::fmin(a.l, L.t_pen);
  vm.l_ef = a.l;
  a.f_ax = Simpson_fax(L.typ, L.d, a.l, L.rho2);
  a.F_ax = a.f_ax * L.d * a.l;
  a.f_tens = Simpson_Zug(L.typ, L.d);
  if (a.F_ax > a.f_tens) {
    a.F_ax = a.f_tens;
    a.stahl = 1;
  }
}

// Profiled nails and resin-coated staples (EN 1995-1-1 (8.23), (8.24);
// German annex NA.15).
void EC5_Sondernagel(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a,
                     VM_Ergebnis* erg) {
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d;
  if (!L.harz) {
    a.l = std::fmin(a.l, L.t_pen);
    if (L.t_pen < 6.0 * d) Melde(erg, 150);
  }
  a.f_ax = L.harz ? Get_VM_fax_Nagel(regeln, 19, L.u, 0, 0, L.rho2)
                  : Get_VM_fax_Nagel(regeln, typ, L.u, vm.Vorgebohrt, vm.Vorgebohrt_Kern, L.rho2);
  a.f_head = Get_VM_fhead_Nagel(regeln, typ, vm.Fasersaettigung, L.rho1);
  if (L.harz) {
    a.F_head = a.f_head * vm.dk * d;
  } else {
    if (m1 == HMT_OSB || m1 == HMT_Sperrholz || m1 == HMT_Spanplatte || m1 == HMT_Kerto_S ||
        m1 == HMT_Kerto_Q) {
      const bool d_bis_f = (typ >= 34 && typ <= 42);
      if (vm.t1 > 19.99) a.f_head = Get_VM_fhead_Nagel(regeln, d_bis_f ? 18 : typ, vm.Fasersaettigung, 380.0);
      else if (vm.t1 > 11.99) a.f_head = 8.0;
      else a.f_head = 400.0 / (vm.dk * vm.dk);
    }
    a.F_head = a.f_head * vm.dk * vm.dk;
  }
  a.F_ax = a.f_ax * d * a.l;
  if (a.l < 8.0 * d) a.F_ax = std::fmax(a.F_ax * (a.l / (2.0 * d) - 3.0), 0.0);
  if (L.harz) {
    a.F_ax *= 2.0;
    if (L.flach && L.national) {
      a.F_ax *= 0.7;
      a.F_head *= 0.7;
    }
    a.F_head *= 2.0;
  }
  a.H = a.F_head;
}

// Staples, German annex NA.16: two legs, 20 d at most.
void EC5_Klammer(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a) {
  const double d = L.d;
  a.l = std::fmin(L.t_pen, 20.0 * d);
  a.f_ax = Get_VM_fax_Nagel(regeln, VMT_Klammer, L.u, 0, 0, L.rho2);
  a.f_head = Get_VM_fhead_Nagel(regeln, VMT_Klammer, vm.Fasersaettigung, L.rho1);
  a.F_ax = 2.0 * a.f_ax * d * a.l;
  a.F_head = 2.0 * a.f_head * vm.dk * d;
  if (L.flach) {
    a.F_ax *= 0.7;
    a.F_head *= 0.7;
  }
  a.H = a.F_head;
}

// Smooth nails, EN 1995-1-1 8.3.2(6), (7); false (message 149) when the
// penetration is under 8 d.
bool EC5_Nagel(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a, VM_Ergebnis* erg) {
  const double d = L.d, t_pen = L.t_pen;
  a.l = t_pen;
  if (t_pen < 8.0 * d) return Melde(erg, 149), false;
  a.f_ax = Get_VM_fax_Nagel(regeln, VMT_Nagel, L.u, vm.Vorgebohrt, vm.Vorgebohrt_Kern, L.rho2);
  a.f_head = Get_VM_fhead_Nagel(regeln, VMT_Nagel, vm.Fasersaettigung, L.rho1);
  a.F_ax = a.f_ax * d * t_pen;
  a.F_head = a.f_head * vm.dk * vm.dk;
  if (t_pen < 12.0 * d) {
    const double f = t_pen / (4.0 * d) - 2.0;
    a.F_ax *= f;
    a.F_head *= f;
  }
  a.H = a.F_head;
  return true;
}

// ASSY screws after their approval: thread in the point member against the
// head or the thread in member 1, limited by the tensile capacity; the
// compression check follows.
void EC5_ASSY(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a, VM_Ergebnis* erg) {
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d, rho1 = L.rho1, alpha = L.alpha;
  const bool benutzer = typ == VMT_ASSY_Benutzer;
  const int art = vm.ASSY_Benutzer.Gewindeart;
  a.f_tens = vm.Zulassung != 0 ? Get_VM_Tabelle_d_E(d)
                               : Get_VM_Tabelle_d_F(d, (benutzer && art != 2) ? 0 : 1);
  double rho_h = rho1;
  if (m1 == HMT_Baubuche || m1 == HMT_Baubuche_GL75) rho_h = std::fmin(rho1, 730.0);
  else if (m1 == HMT_Laubholz || m1 == HMT_Steico_LVL || m1 == HMT_Kerto_S || m1 == HMT_Kerto_Q)
    rho_h = std::fmin(rho1, 590.0);
  else if (Platte(m1)) rho_h = std::fmin(rho1, 380.0);
  a.f_ax = Get_VM_fax_ASSY(d);
  a.f_head = Get_VM_fhead_ASSY(L.dh_eff, vm.d_Scheibe, vm.d1, vm.t1, m1);
  if (benutzer) {
    Benutzer_Laengen(vm.ASSY_Benutzer, art == 1 || art == 3, L.t_pen, vm.t1, L.sin_a,
                     Zwischenlaenge(vm, L.t_pen, L.sin_a), &a.l, &a.l1);
  } else {
    a.l1 = std::fmax((vm.t1 - (vm.l - vm.l_ef)) / L.sin_a, 0.0);
  }
  const double k_ax = alpha >= 45.0 ? 1.0 : 0.3 + 0.7 * alpha / 45.0;
  a.F_ax = k_ax * a.f_ax * d * a.l * Dichtefaktor(L.rho2);
  if (a.F_ax > a.f_tens) {
    a.F_ax = a.f_tens;
    a.stahl = 1;
  }
  a.F_ax1 = k_ax * a.f_ax * d * a.l1 * Dichtefaktor(rho1);
  a.F_head = a.f_head * L.dh_eff * L.dh_eff * Dichtefaktor(rho_h);
  if (a.F_head > 400.0 && Platte(m1) && vm.t1 < 12.0) a.F_head = 400.0;
  if (!benutzer && 1.8 * vm.d1 > vm.dk) a.F_head = 0.0;
  a.H = std::fmax(a.F_head, a.F_ax1);
  if (erg != nullptr) Calc_VM_Druck_ASSY(regeln, vm, L.t_pen, erg);
}

// SPAX screws after their approval, with the angle term
// 1.2 cos² α + sin² α; false when that term vanishes. The compression check
// follows.
bool EC5_SPAX(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a, VM_Ergebnis* erg) {
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d, rho1 = L.rho1, sin_a = L.sin_a;
  const bool benutzer = typ == VMT_SPAX_Benutzer;
  a.f_tens = vm.Zulassung != 0 ? Get_VM_Tabelle_d_H(d) : Get_VM_Tabelle_d_G(regeln, d);
  const double rho_h = Platte(m1) ? std::fmin(rho1, 380.0) : rho1;
  const double c = std::cos(L.a_r);
  const double D = 1.2 * c * c + sin_a * sin_a;
  if (std::fabs(D) < 1e-5) return false;
  double dh = L.dh_eff;
  if (benutzer) {
    a.f_ax = Get_VM_fax_SPAX(d);
    a.f_head = Get_VM_fhead_SPAX(typ, vm.SPAX_Benutzer.Kopfform, L.dh_eff, vm.d1, vm.d_Scheibe,
                                 vm.t1, m1);
    Benutzer_Laengen(vm.SPAX_Benutzer, vm.SPAX_Benutzer.Gewindeart == 1, L.t_pen, vm.t1, sin_a,
                     Zwischenlaenge(vm, L.t_pen, sin_a), &a.l, &a.l1);
  } else {
    a.f_ax = Get_VM_fax_Schraube(regeln, typ, vm.Vorgebohrt, 0, L.rho2, d);
    if (typ == VMT_SPAX_Teller_TG) dh = std::fmin(vm.dk, 32.0);
    a.f_head = Get_VM_fhead_Schraube(regeln, typ, m1, rho_h, vm.t1, dh, vm.d_Scheibe > vm.dk ? 1 : 0);
    if (typ == VMT_SPAX_Senk_VG) a.l1 = Gewinde_in_Glied1(vm, sin_a);
  }
  a.F_ax = a.f_ax * d * a.l * Dichtefaktor(L.rho2) / D;
  if (a.F_ax > a.f_tens) {
    a.F_ax = a.f_tens;
    a.stahl = 1;
  }
  a.F_ax1 = a.f_ax * d * a.l1 * Dichtefaktor(rho1) / D;
  const double k_t = vm.t1 / std::fmin(std::fmax(vm.dk, vm.d_Scheibe), 32.0) >= 3.0 ? 1.3 : 1.0;
  a.F_head = k_t * a.f_head * dh * dh * Dichtefaktor(rho_h);
  if (a.F_head > 400.0 && Platte(m1) && vm.t1 < 12.0) a.F_head = 400.0;
  if (!benutzer && 1.8 * vm.d1 > vm.dk) a.F_head = 0.0;
  a.H = std::fmax(a.F_head, a.F_ax1);
  if (erg != nullptr) Calc_VM_Druck_SPAX(regeln, vm, L.t_pen, erg);
  return true;
}

// Wood screws, EN 1995-1-1 8.7.2 (8.38), (8.40); false when the angle term
// vanishes.
bool EC5_Schraube(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a) {
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d;
  if (vm.d_Scheibe > vm.dk) {
    const double A = Blech(m1) ? Calc_VM_Aef_Stahlblech(d, vm.d_Scheibe, vm.t1)
                               : Calc_VM_Aef_Scheibe(d, vm.d_Scheibe);
    a.F_head = A * 3.0 * L.fc90;
  } else {
    a.f_head = Get_VM_fhead_Schraube(regeln, typ, m1, L.rho1, vm.t1, vm.dk, vm.d_Scheibe > d ? 1 : 0);
    a.F_head = a.f_head * vm.dk * vm.dk;
  }
  a.H = a.F_head;
  const double c = std::cos(L.a_r);
  const double D = 1.2 * c * c + L.sin_a * L.sin_a;
  if (std::fabs(D) < 1e-5) return false;
  a.f_ax = 0.52 * std::pow(d, -0.5) * std::pow(a.l, -0.1) * std::pow(L.rho2, 0.8);
  const double r = vm.d1 / d;
  double k = 1.0;
  if (r >= 0.6 && r <= 0.751 && d > 5.9 && d < 12.1) k = a.k_d = std::fmin(d / 8.0, 1.0);
  a.F_ax = a.f_ax * d * a.l * k / D;
  return true;
}

// Bolts: bearing under the washer or plate, 3 f_c,90 (EN 1995-1-1
// 8.5.2(2)), limited by the tensile capacity of the bolt.
void EC5_Bolzen(const VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a) {
  const double d = L.d;
  const double A_w = Calc_VM_Aef_Scheibe(d, vm.d_Scheibe);
  double A = A_w;
  if (Blech(L.m1) || Blech(L.m2)) {
    A = Calc_VM_Aef_Stahlblech(d, vm.d_Scheibe, vm.t1);
    if (vm.Bolzen_Kopfblech == 1) A = std::fmin(A, A_w);
  }
  double F = A * 3.0 * L.fc90;
  a.f_tens = Bolzen_fu(vm) * kVM_Pi * d * d / 4.0;
  F = std::fmin(F, a.f_tens);
  a.F_ax = a.F_head = a.H = F;
}

// The withdrawal and head values of the fastener kind; false when the kind
// refuses (R_ax = 0).
bool EC5_Werte(const Holz_Regeln& regeln, VM_Verbindung& vm, const Rax_EC5_Lage& L, Axial& a, VM_Ergebnis* erg) {
  const int typ = L.typ;
  if (L.simpson) {
    EC5_Simpson(vm, L, a);
  } else if (Is_Sondernagel(typ) || L.harz) {
    EC5_Sondernagel(regeln, vm, L, a, erg);
  } else if (L.klammer && L.national) {
    EC5_Klammer(regeln, vm, L, a);
  } else if (typ == VMT_Nagel) {
    return EC5_Nagel(regeln, vm, L, a, erg);
  } else if (L.assy) {
    EC5_ASSY(regeln, vm, L, a, erg);
  } else if (L.spax) {
    return EC5_SPAX(regeln, vm, L, a, erg);
  } else if (Is_Schraube(typ)) {
    return EC5_Schraube(regeln, vm, L, a);
  } else if (typ == VMT_Bolzen) {
    EC5_Bolzen(vm, L, a);
  } else if (Is_VM_Zahnplatte(typ)) {
    const double F = Calc_VM_Aef_Scheibe(vm.d_Duebelbolzen, vm.d_Scheibe) * 3.0 * L.fc90;
    a.F_ax = a.F_head = a.H = F;
  }
  return true;
}

}  // namespace

double Calc_VM_Rax_EC5(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, double fc90, VM_Ergebnis* erg) {
  const Rax_EC5_Lage L = EC5_Lage(regeln, vm, t_pen, fc90);
  const int typ = L.typ;

  Axial a;
  a.l = vm.l_ef;
  if (Is_Sondernagel(typ) || Is_Schraube(typ) || L.spax || L.assy)
    a.l = std::fmin(a.l, t_pen / L.sin_a);

  const int ablehnung = EC5_Ablehnung(vm, L, a);
  if (ablehnung > 0) return Melde(erg, ablehnung), 0.0;
  if (ablehnung == 0) return 0.0;

  const double k_n = Is_Schraube(typ) || L.spax || L.assy ? Gruppenfaktor(vm) : 1.0;
  if (!EC5_Werte(regeln, vm, L, a, erg)) return 0.0;

  // R_ax,k: the weaker of point and head side, times the group factor.
  if (Blech(L.m1)) a.F_head = a.H = a.F_ax;
  if (a.stahl != 0 && a.H < a.F_ax) a.stahl = 0;
  double R = (a.F_ax < a.H ? a.F_ax : a.H) * k_n;
  if (!(R > 0.0)) R = 0.0;
  if (L.klammer && L.u > 20.0) Melde(erg, 1009);
  const double fax_nagel =
      L.simpson ? (erg != nullptr ? erg->Axial.f_ax_k_1 : 0.0)
                : Get_VM_fax_Nagel(regeln, L.harz ? 19 : typ, L.u, vm.Vorgebohrt, vm.Vorgebohrt_Kern, L.rho2);
  return Ende(vm, a, R, L.rho1, L.rho2, fax_nagel, k_n, true, erg);
}

namespace {

// What the withdrawal steps of DIN 1052 read of one connection. rho1 may be
// limited by a panel as member 1 (written back into the result).
struct Rax_DIN_Lage {
  int typ = 0;
  int m1 = 0;
  double d = 0.0;
  double alpha = 0.0;   // screw-in angle, degrees
  double sin_a = 0.0;
  double D4 = 0.0;      // 4/3 cos² α + sin² α
  double u = 0.0;       // moisture at installation, %
  double rho1 = 0.0, rho2 = 0.0;  // kg/m³, head side and point side
  double t_pen = 0.0;   // penetration depth, mm (staples and nails: at most 20 d)
  bool klammer = false, simpson = false, sondernagel = false;
};

// The densities are those of the result when one is given.
Rax_DIN_Lage DIN_Lage(const Holz_Regeln& regeln, VM_Verbindung& vm, double t_pen, const VM_Ergebnis* erg) {
  Rax_DIN_Lage L;
  L.typ = vm.Typ;
  L.m1 = vm.Material1;
  L.alpha = vm.Einschraubwinkel;
  const double a_r = Bogenmass(L.alpha);
  L.sin_a = std::sin(a_r);
  const double cos_a = std::cos(a_r);
  L.D4 = 4.0 / 3.0 * cos_a * cos_a + L.sin_a * L.sin_a;
  L.klammer = L.typ == VMT_Klammer;
  L.simpson = L.typ == VMT_Simpson_CNA || L.typ == VMT_Simpson_CSA;
  L.sondernagel = Is_Sondernagel(L.typ) && !L.simpson;
  L.u = vm.Holzfeuchte;
  const Holzwerkstoff_Frei& frei = vm.Frei;
  L.rho1 = erg != nullptr ? erg->rho_k1 : Rohdichte(regeln, L.m1, vm.Guete1, vm.t1, &frei);
  L.rho2 = erg != nullptr ? erg->rho_k2 : Rohdichte(regeln, vm.Material2, vm.Guete2, vm.t2, &frei);
  if (Is_VM_Zahnplatte(L.typ)) vm.d = vm.d_Duebelbolzen;
  L.d = vm.d;
  L.t_pen = t_pen;
  return L;
}

// The fastener is refused (DIN 1052 12.8.1, 12.8.3): the message code, or
// -1 when it may carry. Nails and staples deeper than 20 d count with 20 d
// (message 156).
int DIN_Ablehnung(const VM_Verbindung& vm, Rax_DIN_Lage& L, VM_Ergebnis* erg) {
  const int typ = L.typ;
  const double d = L.d;
  if ((typ == VMT_Nagel || L.sondernagel) && vm.Vorgebohrt != 0) return 1007;
  if (L.klammer && vm.Geharzt == 0) return 153;
  const bool klasse1 = typ == VMT_Nagel || L.klammer || (typ >= 16 && typ <= 18);
  if (klasse1 && L.t_pen < 12.0 * d) return 154;
  if (typ >= 19 && typ <= 24 && L.t_pen < 8.0 * d) return 155;
  if ((typ == VMT_Nagel || L.klammer) && L.t_pen > 20.0 * d) {
    Melde(erg, 156);
    L.t_pen = 20.0 * d;
  }
  return -1;
}

// SPAX and ASSY screws: the weaker of point and head side (a panel under
// 12 mm bears 400 N at the head), limited by the tensile capacity; no
// capacity when member 1 is thinner than 1.2 d.
void DIN_Rest_SPAX_ASSY(const VM_Verbindung& vm, const Rax_DIN_Lage& L, double F_ax, double H,
                        Axial& a) {
  if (Platte(L.m1) && vm.t1 < 12.0) H = std::fmin(H, 400.0);
  double R = std::fmin(F_ax, H);
  if (R > a.f_tens) {
    R = a.f_tens;
    a.stahl = 1;
  }
  if (vm.t1 < 1.2 * L.d && !Blech(L.m1)) R = 0.0;
  a.F_ax = a.H = R;
}

// Simpson anchor nails after their approval.
void DIN_Simpson(const Rax_DIN_Lage& L, Axial& a) {
  a.l = std::fmin(a.l, L.t_pen);
  a.f_ax = Simpson_fax(L.typ, L.d, a.l, L.rho2);
  a.F_ax = a.f_ax * L.d * a.l;
  a.H = a.F_ax;
  a.f_tens = Simpson_Zug(L.typ, L.d);
  if (a.F_ax > a.f_tens) {
    a.F_ax = a.f_tens;
    a.stahl = 1;
  }
}

// Nails, special nails and staples (DIN 1052 12.8.2): withdrawal f_1 · d · l
// (two legs for a staple) against head pull-through f_2 · d_k²; panels as
// member 1 after their thickness.
void DIN_Nagel(const Holz_Regeln& regeln, const VM_Verbindung& vm, Rax_DIN_Lage& L, Axial& a, VM_Ergebnis* erg) {
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d;
  a.l = std::fmin(a.l, L.t_pen);
  a.f_ax = Get_VM_fax_Nagel(regeln, typ, L.u, vm.Vorgebohrt, vm.Vorgebohrt_Kern, L.rho2);
  a.F_ax = a.f_ax * d * a.l * (L.klammer ? 2.0 : 1.0);
  if (m1 == HMT_OSB || m1 == HMT_Sperrholz || m1 == HMT_Spanplatte) {
    if (vm.t1 >= 20.0) {
      L.rho1 = std::fmin(L.rho1, 380.0);
      if (erg != nullptr) erg->rho_k1 = L.rho1;
      a.f_head = Get_VM_fhead_Nagel(regeln, typ, vm.Fasersaettigung, L.rho1);
    } else if (vm.t1 >= 12.0) {
      a.f_head = 8.0;
    } else {
      a.f_head = L.klammer ? 400.0 / (vm.dk * d) : 400.0 / (vm.dk * vm.dk);
    }
  } else if (m1 == HMT_Fermacell) {
    a.f_head = 15.0;
  } else {
    a.f_head = Get_VM_fhead_Nagel(regeln, typ, vm.Fasersaettigung, L.rho1);
  }
  a.H = L.klammer ? a.f_head * vm.dk * d : a.f_head * vm.dk * vm.dk;
}

// Wood screws (DIN 1052 12.8.3); a steel plate as member 1 gives no head
// limit. False when the angle term vanishes.
bool DIN_Schraube(const Holz_Regeln& regeln, const VM_Verbindung& vm, const Rax_DIN_Lage& L, Axial& a) {
  if (std::fabs(L.D4) < 1e-5) return false;
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d;
  a.l = std::fmin(a.l, L.t_pen);
  a.F_ax = Get_VM_fax_Schraube(regeln, typ, vm.Vorgebohrt, 0, L.rho2, d) * d * a.l / L.D4;
  if (Blech(m1)) {
    a.H = a.F_ax;
  } else {
    a.f_head = Get_VM_fhead_Schraube(regeln, typ, m1, L.rho1, vm.t1, vm.dk, vm.d_Scheibe > d ? 1 : 0);
    a.H = a.f_head * vm.dk * vm.dk;
  }
  return true;
}

// ASSY fully threaded screws after their approval: the thread in member 1
// or the head (8·10⁻⁵ ρ² d_k²) against the point side. False when the angle
// term vanishes.
bool DIN_ASSY(const Holz_Regeln& regeln, VM_Verbindung& vm, Rax_DIN_Lage& L, Axial& a, VM_Ergebnis* erg) {
  if (std::fabs(L.D4) < 1e-5) return false;
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d;
  a.f_tens = vm.Zulassung != 0 ? Get_VM_Tabelle_d_E(d) : Get_VM_Tabelle_d_F(d, 1);
  if (typ == VMT_ASSY_VG_Zylinder) vm.dk = std::fmax(vm.d_Scheibe, 0.0);
  vm.dk = std::fmin(vm.dk, 35.0);
  const double F_ax = Get_VM_fax_Schraube(regeln, typ, vm.Vorgebohrt, 0, L.rho2, d) * d *
                      (L.t_pen / L.sin_a) / L.D4;
  if (Platte(m1)) {
    L.rho1 = 380.0;
    if (erg != nullptr) erg->rho_k1 = L.rho1;
  }
  const double F_head = 8e-5 * L.rho1 * L.rho1 * vm.dk * vm.dk;
  const double l1 = std::fmin(vm.t1, vm.l_ef) / L.sin_a;
  const double F_ax1 = Get_VM_fax_Schraube(regeln, typ, vm.Vorgebohrt, 0, L.rho1, d) * d * l1 / L.D4;
  double H = Blech(m1) ? F_ax : std::fmax(F_head, F_ax1);
  if (Platte(m1) && vm.t1 >= 12.0 && vm.t1 <= 20.0) H = std::fmin(H, 8.0 * vm.dk * vm.dk);
  DIN_Rest_SPAX_ASSY(vm, L, F_ax, H, a);
  return true;
}

// SPAX screws after their approval (never predrilled): the head
// (f_head · d_k²) or, fully threaded, also the thread in member 1. False
// when the angle term vanishes.
bool DIN_SPAX(const Holz_Regeln& regeln, VM_Verbindung& vm, const Rax_DIN_Lage& L, Axial& a) {
  if (std::fabs(L.D4) < 1e-5) return false;
  const int typ = L.typ, m1 = L.m1;
  const double d = L.d;
  a.f_tens = vm.Zulassung != 0 ? Get_VM_Tabelle_d_H(d) : Get_VM_Tabelle_d_G(regeln, d);
  vm.dk = std::fmin(vm.dk, 35.0);
  vm.Vorgebohrt = 0;
  a.f_head = (Platte(m1) && vm.t1 >= 12.0 && vm.t1 <= 20.0) ? 8.0 : 10.0;
  const double F_head = a.f_head * vm.dk * vm.dk;
  double F_ax = 0.0;
  double H = 0.0;
  if (typ == VMT_SPAX_Senk_VG) {
    F_ax = Get_VM_fax_Schraube(regeln, typ, 0, 0, L.rho2, d) * d * (L.t_pen / L.sin_a) / L.D4;
    const double l1 = std::fmin(vm.t1, vm.l_ef) / L.sin_a;
    const double F_ax1 = Get_VM_fax_Schraube(regeln, typ, 0, 0, L.rho1, d) * d * l1 / L.D4;
    H = Blech(m1) ? F_ax : std::fmax(F_head, F_ax1);
  } else {
    F_ax = Get_VM_fax_Schraube(regeln, typ, 0, 0, L.rho2, d) * d * a.l / L.D4;
    H = Blech(m1) ? F_ax : F_head;
  }
  DIN_Rest_SPAX_ASSY(vm, L, F_ax, H, a);
  return true;
}

// DIN 1052 12.8.4 and Tab. 19: bearing under the washer; a bolt limited by
// its tensile capacity (always so under a steel plate without head plate).
void DIN_Bolzen(const VM_Verbindung& vm, const Rax_DIN_Lage& L, double fc90, Axial& a) {
  const double d = L.d;
  const double Lw = std::fmin(vm.d_Scheibe + 60.0 - d, 4.0 * d);
  double A = Calc_VM_Aef_Scheibe_DIN(d, vm.d_Scheibe);
  if (A <= 0.0) A = Lw * vm.d_Scheibe;
  double F = A * fc90;
  if (L.typ == VMT_Bolzen) {
    const double F_t = Bolzen_fu(vm) * kVM_Pi * d * d / 4.0;
    if (F > F_t || (Blech(L.m1) && vm.Bolzen_Kopfblech == 0)) F = F_t;
  }
  a.F_ax = a.H = F;
}

// The withdrawal and head values of the fastener kind; false when the angle
// term of a screw vanishes (R_ax = 0).
bool DIN_Werte(const Holz_Regeln& regeln, VM_Verbindung& vm, Rax_DIN_Lage& L, double fc90, Axial& a, VM_Ergebnis* erg) {
  const int typ = L.typ;
  if (L.simpson) {
    DIN_Simpson(L, a);
  } else if (typ == VMT_Nagel || L.sondernagel || L.klammer) {
    DIN_Nagel(regeln, vm, L, a, erg);
  } else if (Is_Schraube(typ)) {
    return DIN_Schraube(regeln, vm, L, a);
  } else if (typ == VMT_ASSY_VG_Zylinder || typ == VMT_ASSY_VG_Senk) {
    return DIN_ASSY(regeln, vm, L, a, erg);
  } else if (typ == VMT_SPAX_Senk_TG || typ == VMT_SPAX_Teller_TG || typ == VMT_SPAX_Senk_VG) {
    return DIN_SPAX(regeln, vm, L, a);
  } else if (typ == VMT_Bolzen || Is_VM_Zahnplatte(typ)) {
    DIN_Bolzen(vm, L, fc90, a);
  }
  return true;
}

// R_ax,k from the point and head side, with the angle limits of the maker
// screws (messages 1013, 1015) and of staples (1009, 1010).
double DIN_Rax_k(const VM_Verbindung& vm, const Rax_DIN_Lage& L, const Axial& a,
                 VM_Ergebnis* erg) {
  const int typ = L.typ;
  const double H = Blech(L.m1) ? a.F_ax : a.H;
  double R = std::fmin(a.F_ax, H);
  if (Is_SPAX_Schraube(typ) && L.alpha < 30.0) {
    Melde(erg, 1013);
    R = 0.0;
  }
  if (Is_ASSY_Schraube(typ) && L.alpha < 30.0) {
    Melde(erg, 1015);
    R = 0.0;
  }
  if (L.klammer && L.u > 20.0) Melde(erg, 1009);
  if (L.klammer && std::fmin(vm.Klammerwinkel1, vm.Klammerwinkel2) < 30.0) {
    Melde(erg, 1010);
    R *= 0.7;
  }
  if (!(R > 0.0)) R = 0.0;
  return R;
}

}  // namespace

double Calc_VM_Rax_DIN(const Holz_Regeln& regeln, VM_Verbindung vm, double t_pen, double fc90, VM_Ergebnis* erg) {
  Rax_DIN_Lage L = DIN_Lage(regeln, vm, t_pen, erg);
  const int typ = L.typ;

  Axial a;
  a.l = vm.l_ef;
  if (typ == VMT_Nagel) a.l = t_pen;
  if (L.sondernagel || Is_Schraube(typ) || typ == VMT_SPAX_Senk_TG || typ == VMT_SPAX_Teller_TG)
    a.l = std::fmin(vm.l_ef, t_pen / L.sin_a);

  const int ablehnung = DIN_Ablehnung(vm, L, erg);
  if (ablehnung > 0) return Melde(erg, ablehnung), 0.0;
  if (!DIN_Werte(regeln, vm, L, fc90, a, erg)) return 0.0;

  const double R = DIN_Rax_k(vm, L, a, erg);
  if (erg == nullptr) return R;
  const bool simpson = L.simpson;
  const double fax2 = simpson ? a.f_ax
                              : Get_VM_fax_Nagel(regeln, typ, L.u, vm.Vorgebohrt, vm.Vorgebohrt_Kern, L.rho2);
  erg->Axial.Rax_k = R;
  erg->Axial.f_ax_k_1 = fax2;
  erg->Axial.f_ax_k_2 = simpson ? a.f_ax : a.f_head;
  erg->Axial.Rax_d = a.stahl != 0 ? R / 1.25
                                  : Calc_Wurzelterm(R, erg->kmod1, erg->kmod2,
                                                    std::fmax(vm.gamma_M1, vm.gamma_M2));
  return R;
}

}  // namespace kuvo::timber
