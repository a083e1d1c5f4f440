// Checks of a dowel- or nail-laminated (BSTH) wall for one load set:
// compressive normal stress with the load eccentricity and buckling
// perpendicular to and in the wall plane (EN 1995-1-1 6.2.4, 6.3.2), the
// shear flow between the lamellae carried by the fasteners, and the
// horizontal deformation; the connection record of the lamella joint.
// Shear flow and deformation take the magnitude of H.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "timber/fasteners/vm_anordnung.h"
#include "timber/fasteners/vm_berechnung.h"
#include "timber/fasteners/vm_katalog.h"
#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

double Bemessungswert(double kmod, double f_k, double gammaM) { return kmod * f_k / gammaM; }

// Euler load of the wall as a column of height h bending about its strong
// axis, with its shear deformation: 1/P = h² 12 / (π² E d L³) + κ / (G L d)
// (h, d, L in mm; E, G in N/mm²; P in N).
double Knicklast_Scheibe_N(double h_mm, double E, double G, double kappa, double d_mm,
                           double L_mm) {
  const double pi2 = std::numbers::pi * std::numbers::pi;
  const double kehrwert =
      h_mm * h_mm * 12.0 / (pi2 * E * d_mm * L_mm * L_mm * L_mm) + kappa / (G * L_mm * d_mm);
  return 1.0 / kehrwert;
}

}  // namespace

void Check_BSTH_Normalspannung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, double kmod, double l, double h, double qa,
                               double qe, std::string* grund) {
  BSTH_Normalspannung_Block& B = rec.BSTH_Normalspannung;
  if (B.Schalter == 0) return;
  const double d = rec.Wanddicke;
  const double b = rec.BSTH_Lamellendicke;
  const double e = rec.BSTH_Ausmitte;
  BSTH_Normalspannung_Block w = B;
  w.N = std::max(qa, qe);
  if (!(w.N > 0.0)) return;  // no compression
  if (!Widerstaende_brauchbar(grund, {{"Wanddicke d", d},
                                      {"Lamellendicke b", b},
                                      {"Wandlänge l", l},
                                      {"Teilsicherheitsbeiwert des Materials", rec.GammaM},
                                      {"Teilsicherheitsbeiwert des Materials", rec.GammaM_grund}}))
    return;
  // Moment of the eccentric load and the stresses of a strip 1 m wide.
  w.m_xd = w.N * e / 1000.0;                // kNm/m
  w.sigma_N = w.N / d;                      // N/mm²
  w.sigma_md = w.m_xd / (d * d) * 6.0 * 1000.0;  // N/mm²
  double fm = 0, ft = 0, fc = 0, fv = 0, fc90 = 0;
  timber::Get_Material_Festigkeit(regeln, rec.BSTH_Holzart, rec.BSTH_Guete, rec.Nutzungsklasse, 6, 1.0, 1.0,
                                  &fm, &ft, &fc, &fv, &fc90, nullptr);
  double E_mean = 0, E_05 = 0;
  timber::Get_Material_Steifigkeit(regeln, rec.BSTH_Holzart, rec.BSTH_Guete, 6, b, &E_mean, nullptr, &E_05,
                                   nullptr);
  w.f_c0k = fc / 1000.0;
  w.f_mk = fm / 1000.0;
  w.E_005 = E_05 / 1000.0;
  w.f_c0d = Bemessungswert(kmod, w.f_c0k, rec.GammaM);
  w.f_md = Bemessungswert(kmod, w.f_mk, rec.GammaM);
  w.E_d = E_mean / 1000.0 / rec.GammaM_grund;
  if (!Widerstaende_brauchbar(grund, {{"Druckfestigkeit f_c,0,d", w.f_c0d}, {"Biegefestigkeit f_m,d", w.f_md}}))
    return;
  w.k_c = 1.0;
  if (B.Knicken_senkrecht != 0) {
    // EN 1995-1-1 6.3.2 about the weak axis: i = 0.289 d.
    if (!Widerstaende_brauchbar(grund, {{"Elastizitätsmodul E_0,05", w.E_005}})) return;
    w.i = 0.289 * d;
    w.lambda = h * 1000.0 / w.i;
    w.lambda_rel = timber::Calc_Schlankheitsgrad_rel(w.lambda, w.f_c0k, w.E_005);
    w.beta_c = timber::Get_Imperfektionsbeiwert(rec.BSTH_Holzart);
    w.k = timber::Calc_Knickbeiwert_k(w.beta_c, w.lambda_rel);
    w.k_c = timber::Calc_Knickbeiwert_kc(w.k, w.lambda_rel);
    if (!Widerstaende_brauchbar(grund, {{"Knickbeiwert k_c", w.k_c}})) return;
  }
  // EN 1995-1-1 (6.23) with the eccentricity moment.
  w.eta_1 = w.sigma_N / (w.k_c * w.f_c0d) + w.sigma_md / w.f_md;
  w.eta_2 = 0.0;
  w.kappa = 1.2;
  if (B.Knicken_in_Ebene != 0) {
    if (!Widerstaende_brauchbar(grund, {{"Elastizitätsmodul E_mean", w.E_d}})) return;
    w.G_xz = 0.06 * w.E_d;
    w.G_xy = 0.1 * w.G_xz;
    w.n_L = l * 1000.0 / b;
    w.P_ki = Knicklast_Scheibe_N(h * 1000.0, w.E_d, w.G_xy, w.kappa, d, w.n_L * b) / 1000.0;
    w.P_di = Bemessungswert(kmod, w.P_ki, rec.GammaM);
    w.F_cd = w.N * l;
    if (!Widerstaende_brauchbar(grund, {{"Knicklast in Wandebene P_d", w.P_di}})) return;
    w.eta_2 = w.F_cd / w.P_di;
  }
  w.eta = std::max(w.eta_1, w.eta_2);
  if (!std::isfinite(w.eta)) {
    if (grund != nullptr) Grund_merken(*grund, "Normalspannungsnachweis nicht bestimmbar");
    return;
  }
  if (w.eta > B.eta) B = w;
}

int Fill_Vollholz_VM_Verbindung(const timber::Holz_Regeln& regeln, timber::VM_Verbindung& R, int seite, int kled, Vollholz_Daten& rec) {
  using namespace timber;
  R = VM_Verbindung{};
  Set_Vollholz_GammaM(regeln, rec);
  const int s = seite == 1 ? 1 : 0;
  // The stored dimensions, as the timber frame wall takes its fasteners'
  // and as the page, the reader and the document show them: a catalogue
  // fastener holds the values of the entry the user chose on its sheet.
  // Its catalogue index names the entry and nothing more (the defaults of
  // older projects hold index 10 beside the nail 2.8 × 65: taking the
  // catalogue's 6 × 180 by it changed the stored fastener with the first
  // calculation).
  const Vollholz_VM_Einstellungen& v = rec.VM_Einstellungen;
  R.Typ = v.VM_Typ[s];
  R.Katalogsatz = v.VM_Katalogsatz[s];
  R.d = v.VM_d[s];
  R.l = v.VM_l[s];
  R.d_Scheibe = v.VM_Wert1[s];
  R.d1 = v.VM_Wert2[s];
  R.Klammerwinkel1 = v.VM_Wert3[s];
  R.Klammerwinkel2 = v.VM_Wert3[s];
  R.dk = v.VM_Wert4[s];
  R.l_ef = v.VM_Wert5[s];
  R.Vorgebohrt = v.VM_Option2[s];
  R.Verfahren = static_cast<std::int8_t>(v.VM_Option3[s]);
  R.Seilwirkung = v.VM_Option4[s];
  R.Vorgebohrt_Kern = v.VM_Option5[s];
  R.Geharzt = v.VM_Option6[s];
  R.Mindestdicke_818 = v.VM_Option7[s];
  R.Fichte_Tanne_Kiefer = v.Holzart_Nadelholz;
  R.Douglasie = v.Holzart_Douglasie;
  R.Fasersaettigung = v.Fasersaettigung;
  const int typ = v.VM_Typ[s];
  R.fu = (Is_Schraube(typ) || typ == VMT_Klammer || Is_Sondernagel(typ)) ? v.VM_fu[s] : 600.0;
  R.Nkl1 = static_cast<std::int8_t>(rec.Nutzungsklasse);
  R.Nkl2 = static_cast<std::int8_t>(rec.Nutzungsklasse);
  R.Kled = static_cast<std::int8_t>(kled);
  // Both members are lamellae.
  R.Material1 = static_cast<std::int8_t>(rec.BSTH_Holzart);
  R.Material2 = static_cast<std::int8_t>(rec.BSTH_Holzart);
  R.Guete1 = rec.BSTH_Guete;
  R.Guete2 = rec.BSTH_Guete;
  R.t1 = rec.BSTH_Lamellendicke;
  R.t2 = rec.BSTH_Lamellendicke;
  // γ_M of the lamellae's own material (the design-value method divides
  // their embedding strength by it) and of the fastener steel.
  const double gamma_Lamellen =
      Get_gammaM_Material(regeln, static_cast<signed char>(rec.BSTH_Holzart), rec.BSTH_Guete, 0);
  R.gamma_M1 = gamma_Lamellen;
  R.gamma_M2 = gamma_Lamellen;
  R.gamma_Ms = rec.GammaM_VM;
  // Force across the grain (the safe side for the embedding strength), the
  // fastener axis across the lamellae.
  R.alpha1 = 90.0;
  R.alpha2 = 90.0;
  R.Einschraubwinkel = 90.0;
  R.n = 1;
  R.Schnittigkeit = 1;
  return 1;
}

double Calc_BSTH_Schubfluss_Ausnutzung(double t_d, double e_vbm, double R_d) {
  // The shear flow falling on one fastener against its design capacity.
  return std::fabs(t_d) * e_vbm / R_d;
}

int Check_BSTH_Schubfluss(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, int kled, double kmod, double l, double h,
                          double H, std::string* grund) {
  BSTH_Schubfluss_Block& B = rec.BSTH_Schubfluss;
  (void)h;
  if (B.Schalter == 0 || std::fabs(H) < 1e-5 || !(l > 0.0)) return 1;
  const double t_d = H / l;  // kN/m, with its sign
  // The joint's fastener as its page validates it: a fastener the page
  // refuses carries nothing.
  timber::VM_Verbindung R;
  timber::VM_Ergebnis erg;
  const int fehler = Pruefe_Vollholz_VM(regeln, rec, kled, R, erg);
  Set_BSTH_VM_Ergebnis(rec, erg);
  if (fehler != 0) return fehler;
  const double e_vbm = rec.VM_Einstellungen.VM_Abstand[0] / 1000.0;  // m
  const double R_k = erg.Rk / 1000.0;                                 // kN
  // Design capacity of one fastener: in the design-value method the
  // connection's R_d (f_h,d = k_mod · f_h,k / γ_M with the k_mod of the
  // class of the call, M_y,d = M_y,k / γ_M,s); otherwise R_k · k_mod / γ.
  double R_d = erg.Rd / 1000.0;  // kN
  if (R.Verfahren != timber::kVM_Bemessungswerte_Verfahren) {
    const double gamma = erg.gamma_Abscheren;
    if (!Widerstaende_brauchbar(grund, {{"Teilsicherheitsbeiwert der Verbindungsmittel", gamma}})) return fehler;
    R_d = timber::Calc_Wurzelterm(R_k, kmod, kmod, gamma);
  }
  if (!Widerstaende_brauchbar(grund, {{"Tragfähigkeit der Verbindungsmittel R_d", R_d}})) return fehler;
  const double eta = Calc_BSTH_Schubfluss_Ausnutzung(t_d, e_vbm, R_d);
  if (eta > B.eta) {
    B.H = H;
    B.l = l;
    B.t_d = t_d;
    B.R_d = R_d;
    B.R_k = R_k;
    B.e_vbm = e_vbm;
    B.Berechnet = 1;
    B.eta = eta;
  }
  return fehler;
}

int Check_BSTH_Verformung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, double l, double h, double H, std::string* grund) {
  BSTH_Verformung_Block& B = rec.BSTH_Verformung;
  const double d = rec.Wanddicke;
  if (B.Schalter == 0 || std::fabs(H) < 1e-5) return 1;
  if (!Widerstaende_brauchbar(grund, {{"Wanddicke d", d},
                                      {"Wandlänge l", l},
                                      {"Verformungsgrenze n (u_zul = h / n)", B.n},
                                      {"Wandhöhe h", h}}))
    return 1;
  double E = 0.0;  // kN/m²
  timber::Get_Material_Steifigkeit(regeln, rec.BSTH_Holzart, rec.BSTH_Guete, 6, rec.BSTH_Lamellendicke, &E,
                                   nullptr, nullptr, nullptr);
  const double G_xy = 0.006 * E;
  if (!Widerstaende_brauchbar(grund, {{"Schubmodul G_xy", G_xy}})) return 1;
  const double t_d = H / l;
  const double u_zul = h / B.n;                                // m
  const double u = std::fabs(t_d) * h / (G_xy * d / 1000.0);   // m, shear alone
  const double eta = u / u_zul;
  if (eta > B.eta) {
    B.H = H;
    B.l = l;
    B.t_d = t_d;
    B.h = h;
    B.u = u * 1000.0;
    B.u_zul = u_zul * 1000.0;
    B.G_xy = G_xy / 1000.0;
    B.E = E / 1000.0;
    B.eta = eta;
  }
  return 0;
}

int Pruefe_Vollholz_VM(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, int kled, timber::VM_Verbindung& R,
                       timber::VM_Ergebnis& erg) {
  using namespace timber;
  Fill_Vollholz_VM_Verbindung(regeln, R, 0, kled, rec);
  // From an empty result: a refused connection keeps nothing of an earlier
  // calculation.
  erg = VM_Ergebnis{};
  const Vollholz_VM_Einstellungen& v = rec.VM_Einstellungen;
  // A fastener that ends in the first lamella holds nothing (the sheet's
  // finding beside the calculation's).
  int code = !Vollholz_VM_Laenge_Fehler(rec).empty() ? kVM_Fehler_zu_kurz
                                                     : Calc_VM_Verbindung(regeln, R, &erg, &g_holz_vm_kataloge);
  if (code == 0) {
    // The rows across the wall and the spacing along the lamellae, with the
    // spacings of the joint's force: the shear flow runs along the joint,
    // parallel to the grain of the upright lamellae (α = 0), as the
    // fastener sheet lays them out.
    VM_Verbindung laengs = R;
    laengs.alpha1 = 0.0;
    laengs.alpha2 = 0.0;
    VM_Ergebnis abstaende{};
    code = Calc_VM_Verbindung(regeln, laengs, &abstaende, &g_holz_vm_kataloge);
    if (code == 0) {
      VM_Anordnung a;
      a.typ = R.Typ;
      a.d = R.d;
      a.a_v = v.VM_Abstand[0];
      a.tafel = false;  // rows fixed: the lamella joint
      a.material1 = R.Material1;
      code = Check_VM_Anordnung(a, rec.Wanddicke, std::max(1, v.VM_Zusatzreihen[0] + 1), abstaende);
    }
  }
  // The limits of the material page, a later one replacing an earlier code.
  if (v.VM_Typ[0] == VMT_Klammer && (v.VM_d[0] < 1.0 || v.VM_d[0] > 2.0)) code = 66;
  if (v.VM_Typ[0] == VMT_Klammer && v.VM_Abstand[0] > 150.0) code = 68;
  if (Is_Nagel(v.VM_Typ[0]) && v.VM_Abstand[0] > 150.0) code = 69;
  return code;
}

int Get_Vollholz_VM_Status(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec) {
  timber::VM_Verbindung R;
  timber::VM_Ergebnis erg;
  const int code = Pruefe_Vollholz_VM(regeln, rec, 0, R, erg);
  Set_BSTH_VM_Ergebnis(rec, erg);
  return code;
}

}  // namespace kuvo
