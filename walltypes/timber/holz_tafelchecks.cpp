// Member checks of a timber frame wall (DIN 1052 10.6, EN 1995-1-1 9.2.4.2).
#include "walltypes/timber/holz_tafelchecks.h"

#include <algorithm>
#include <cmath>

#include "codes/ec5.h"
#include "codes/nad.h"
#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "timber/steico.h"
#include "walltypes/timber/holz_system_tabellen.h"
#include "walltypes/timber/holz_tafelwerte.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

bool DIN_Modus(const timber::Holz_Regeln& regeln) { return regeln.Annex() == nullptr; }

// Under DIN 1052 the sheathing carries a share of the vertical load by its
// capacity f_v,90,d, unless the studs are to carry it all ("Vertikallast
// nur Rippen"); under EN 1995-1-1 the studs carry it all. The stud and the
// sill checks ask the same: when the studs carry it all, the sill receives
// all they put on it.
bool Beplankung_traegt_Vertikallast(const timber::Holz_Regeln& regeln, const Holz_Daten& rec) {
  return DIN_Modus(regeln) && rec.Vertikallast_nur_Rippen == 0;
}

// Design compressive strength across the grain of a chord, N/mm²
// (EN 1995-1-1 2.4.1 (2.14), likewise DIN 1052): f_c,90,d = k_mod ·
// f_c,90,k / γ_M with the chord's own k_mod (the call's load-duration class)
// and γ_M.
double Querdruckfestigkeit_d(const timber::Holz_Regeln& regeln, int art, int guete, int nkl, int option, double kmod) {
  return kmod * timber::Get_Material_Werte_VM(regeln, art, guete, nkl, option) / 1000.0 /
         Get_Holz_GammaM_Glied(regeln, art, guete);
}

// The chords under and over the studs, as the sill check and every share
// of the vertical load see them: the studs press on the sill (the bottom
// chord) and the top chord presses on them, with the same forces. Each
// chord has its own design strength across the grain f_c,90,d (its own
// k_mod and γ_M; DIN 1052 10.6 (7) and the annex option NA.21 raise it by
// 20 %, as does a Steico LVL or GLVL chord in service class 1) and its own
// k_c,90 (its own material and depth, EN 1995-1-1 6.1.5 (4), DIN 1052
// 10.2.4); the chord with the smaller k_c,90 · f_c,90,d governs (the sill
// on a tie), and its values are the sill check's. The contact areas of the
// end studs and of an inner stud, each stud with its own width (a product
// stud the product's area).
struct Schwellen_Werte {
  double f_oben = 0, f_unten = 0;  // N/mm², each chord's f_c,90,d
  double kc90_oben = 0, kc90_unten = 0;
  double f_c90_d = 0;  // N/mm², of the governing chord
  double kc90 = 0;     // of the governing chord
  double A_links = 0, A_rechts = 0, A_innen = 0;  // mm²
};

Schwellen_Werte Schwelle(const timber::Holz_Regeln& regeln, const Holz_Daten& rec) {
  Schwellen_Werte w;
  const NAD_EC5_Params* nad = regeln.Annex();
  const int nkl = rec.Nutzungsklasse_Rippen;
  const bool erhoeht = nad == nullptr || nad->NA21_Schwelle != 0;
  const auto f_c90_d = [&](int art, int guete, int option, double kmod) {
    const bool lvl_nkl1 = (art == timber::HMT_Steico_LVL || art == timber::HMT_Steico_GLVL) && nkl == 1;
    const double f = Querdruckfestigkeit_d(regeln, art, guete, nkl, option, kmod);
    return erhoeht || lvl_nkl1 ? 1.2 * f : f;
  };
  w.f_oben = f_c90_d(rec.Gurt_Art, rec.Gurt_Guete, rec.Gurt_Option, rec.kmod_Gurt_oben);
  w.f_unten = f_c90_d(rec.Gurt_unten_Art, rec.Gurt_unten_Guete, rec.Gurt_unten_Option, rec.kmod_Gurt_unten);
  // k_c,90 with the clear distance between the studs.
  const double l1 = (rec.Rippenabstand - rec.Rippe_innen_b) * 10.0;
  w.kc90_oben = Get_Holz_Gurt_kc90(rec, 0, l1);
  w.kc90_unten = Get_Holz_Gurt_kc90(rec, 1, l1);
  const bool oben = w.kc90_oben * w.f_oben < w.kc90_unten * w.f_unten;
  w.f_c90_d = oben ? w.f_oben : w.f_unten;
  w.kc90 = oben ? w.kc90_oben : w.kc90_unten;
  timber::Calc_Schwelle_Aef(rec.Ueberstand_links * 10.0, rec.Ueberstand_rechts * 10.0, rec.Rippe_b * 10.0,
                            rec.Rippe_innen_b * 10.0, rec.Rippe_h * 10.0, &w.A_links, &w.A_rechts, &w.A_innen);
  if (const timber::Steico_Tabelle* t = Get_Holz_Produkttabelle(rec.Rippe_Art))
    timber::Calc_Steico_Produkt_Werte(t, rec.Rippe_Guete, rec.Ueberstand_links * 10.0, rec.Ueberstand_rechts * 10.0,
                                      &w.A_links, &w.A_rechts, nullptr);
  if (const timber::Steico_Tabelle* t = Get_Holz_Produkttabelle(rec.Rippe_innen_Art))
    timber::Calc_Steico_Produkt_Werte(t, rec.Rippe_innen_Guete, rec.Ueberstand_links * 10.0,
                                      rec.Ueberstand_rechts * 10.0, nullptr, nullptr, &w.A_innen);
  return w;
}

// Compression capacity R_S of the sill under all n studs (N):
// k_c,90 · f_c,90,d · (A_ef,left + A_ef,right + (n − 2)·A_ef,inner).
double Schwelle_R_S(const Schwellen_Werte& w, int n) {
  double A = w.A_links + w.A_rechts;
  if (n > 2) A += (n - 2) * w.A_innen;
  return w.kc90 * w.f_c90_d * A;
}

// The share φ of the vertical load that the studs carry and put on the
// sill: R_S / (L·f_v,90,d + R_S) where the sheathing carries the rest by its
// vertical capacity R_B (N/mm), else 1. One share for the sill, the outer
// and the inner studs; the diaphragm's sheathing carries 1 − φ. sw: the
// sill's values (Schwelle).
double Lastanteil_Rippen(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, const Schwellen_Werte& sw, double L,
                         double R_B) {
  if (!Beplankung_traegt_Vertikallast(regeln, rec)) return 1.0;
  return timber::Calc_Lastanteil_Rippen(Schwelle_R_S(sw, rec.Anzahl_Rippen), L * 1000.0, R_B);
}

// The side of a sheathing as the document names it.
std::string Seite_Name(int s) { return s == 0 ? "hinten" : "vorne"; }

// Writes the reason of a check that cannot be made: the first of the
// quantities it needs that is not usable, else, for a utilisation that is
// not a finite number, "<check> nicht bestimmbar".
void Grund_der_Pruefung(std::string* grund, std::initializer_list<Widerstand_Wert> werte, double eta,
                        const char* pruefung) {
  if (grund == nullptr) return;
  std::string g = Erster_Widerstand_Grund(werte);
  if (g.empty() && !std::isfinite(eta)) g = std::string(pruefung) + " nicht bestimmbar";
  Grund_merken(*grund, g);
}

// Characteristic compressive strength f_c,k of a member in N/mm²: value set
// 6 along the grain, 7 across it (no size factor).
double Druckfestigkeit_k(const timber::Holz_Regeln& regeln, int art, int guete, int nkl, int wertesatz) {
  double fc = 0.0;
  timber::Get_Material_Festigkeit(regeln, art, guete, nkl, wertesatz, 1.0, 1.0, nullptr, nullptr, &fc, nullptr, nullptr,
                                  nullptr);
  return fc / 1000.0;
}

// Fifth-percentile modulus E_0,05 parallel to the grain in N/mm² (the
// modulus of the buckling checks, EN 1995-1-1 6.3.2 (6.21)).
double E_Knick(const timber::Holz_Regeln& regeln, int art, int guete) {
  double E05 = 0.0;
  timber::Get_Material_Steifigkeit(regeln, art, guete, 6, 0.0, nullptr, nullptr, &E05, nullptr);
  return E05 / 1000.0;
}

// The four panel strengths f1..f4 (kN/m²) of side s: bending, tension,
// compression and shear in the plane of the panel; those of the free
// material whichever code marks it (as its k_mod and γ_M).
void Plattenfestigkeiten(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, int s, double f[4]) {
  f[0] = f[1] = f[2] = f[3] = 0.0;
  if (Is_Holz_Seite_frei(rec, s)) {
    const Holz_Freies_Material& m = rec.Frei[s];
    f[0] = m.fm_k[3] * 1000.0;
    f[1] = m.ft_k[3] * 1000.0;
    f[2] = m.fc_k[3] * 1000.0;
    f[3] = m.fv_k[3] * 1000.0;
    return;
  }
  const double t = rec.Beplankung_t[s];
  timber::Get_Material_Festigkeit(regeln, rec.Beplankung_Art[s], rec.Beplankung_Guete[s], rec.Nutzungsklasse[s], 5, t, t,
                                  &f[0], &f[1], &f[2], &f[3], nullptr, nullptr);
}

// Design capacity of one fastener of side s (N), the smallest of its four
// member cases. In the design-value method it is the connection's R_d: the
// failure modes with f_h,d = k_mod · f_h,k / γ_M of each member (k_mod of
// the load-duration class of the call) and M_y,d = M_y,k / γ_M,s. Otherwise
// R_k · √(k_mod,stud · k_mod,panel) / γ with the partial factor of the
// bottom-chord case (EN 1995-1-1 2.3.2.1 (2), DIN 1052 8.1).
double Verbindung_Bemessungswert(const Holz_Daten& rec, int s) {
  const timber::VM_Ergebnis massgebend = Get_Holz_Massgebendes_VM(rec, s);
  if (Is_Holz_Bemessungswerte_Verfahren(rec, s)) return massgebend.Rd;
  const double gamma = Get_Holz_VM_Ergebnis(rec, s, HVM_Gurt_unten).gamma_Abscheren;
  return timber::Calc_Wurzelterm(massgebend.Rk, rec.kmod_Rippe, rec.kmod_Beplankung[s], gamma);
}

// Both sides sheathed with the same board: of the same kind and grade, or
// both with their free material (whichever code marks it) of the same
// values; a free board beside a listed one, or two free boards of different
// values, are different boards.
bool Gleiche_Platte(const Holz_Daten& r) {
  const bool frei0 = Is_Holz_Seite_frei(r, 0), frei1 = Is_Holz_Seite_frei(r, 1);
  if (frei0 || frei1) return frei0 && frei1 && Compare_Beplankung_frei(r.Frei[0], r.Frei[1]) == 0;
  return r.Beplankung_Art[0] == r.Beplankung_Art[1] && r.Beplankung_Guete[0] == r.Beplankung_Guete[1];
}
bool Gleiches_VM(const Holz_Daten& r) { return r.VM_Typ[0] == r.VM_Typ[1] && r.VM_d[0] == r.VM_d[1]; }

double Seiten_kombinieren(const timber::Holz_Regeln& regeln, const Holz_Daten& r, double R0, double R1) {
  if (!DIN_Modus(regeln)) return Calc_Holztafel_Seiten_EC(R0, R1, Gleiche_Platte(r), Gleiches_VM(r));
  return Calc_Holztafel_Seiten_DIN(R0, R1, Gleiche_Platte(r) && Gleiches_VM(r) && r.VM_l[0] == r.VM_l[1]);
}

// Stud of one kind (outer or inner) as the stud checks see it.
struct Rippe {
  int Art, Guete;
  double b_cm;
  double kmod;
  bool innen;
};

struct Rippen_Werte {
  double sigma, F, phi, eta;
  Holz_Knickwerte knick;
  double f_c0_k, f_c0_d, A, i, E;
  // The sill's values where they enter the share φ, else 1.
  double f_oben, f_unten, kc90;
};

// The quantities of a stud check that must carry: strength, area, modulus
// and buckling factor of the outer or inner studs, and the chords' strength
// across the grain and the sill's k_c,90 where they give the studs' share
// of the vertical load (without them the studs would carry none).
void Grund_der_Rippen(std::string* grund, const Rippen_Werte& w, bool innen) {
  const std::string wer = innen ? "der Innenrippen" : "der Außenrippen";
  Grund_der_Pruefung(grund,
                     {{"Druckfestigkeit " + wer + " f_c,0,d", w.f_c0_d},
                      {"Querschnittsfläche " + wer + " A", w.A},
                      {"Elastizitätsmodul " + wer + " E_0,05", w.E},
                      {"Querdruckfestigkeit des oberen Gurts f_c,90,d", w.f_oben},
                      {"Querdruckfestigkeit der Schwelle f_c,90,d", w.f_unten},
                      {"Querdruckbeiwert der Schwelle k_c,90", w.kc90},
                      {"Knickbeiwert " + wer + " k_c", w.knick.kc}},
                     w.eta, innen ? "Nachweis der Innenrippen" : "Nachweis der Außenrippen");
}

Rippen_Werte Rechne_Rippe(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, const Rippe& r, double L, double H, double R_B, double Fh, double qa,
                          double qe) {
  Rippen_Werte w{};
  w.A = r.b_cm * rec.Rippe_h * 100.0;
  w.i = 0.289 * rec.Rippe_h * 10.0;
  w.phi = 1.0;
  w.f_oben = w.f_unten = w.kc90 = 1.0;
  const timber::Steico_Tabelle* tab = Get_Holz_Produkttabelle(r.Art);
  const timber::Steico_Produkt* p =
      tab != nullptr && r.Guete >= 0 && r.Guete < tab->Anzahl ? &tab->Zeilen[r.Guete] : nullptr;
  if (p != nullptr) {
    if (rec.Anzahl_Seiten == 2) {
      w.A = timber::Calc_Steico_Gurt_Flaeche(tab, r.Guete);
      w.i = p->i;
    } else {
      w.A = p->b * p->h_f;
      w.i = rec.Rippen_Knickwert != 0 ? p->i : 0.289 * p->b;
    }
  }
  // The studs' share of the vertical load: the one the sill receives.
  if (Beplankung_traegt_Vertikallast(regeln, rec)) {
    const Schwellen_Werte sw = Schwelle(regeln, rec);
    w.f_oben = sw.f_oben;
    w.f_unten = sw.f_unten;
    w.kc90 = sw.kc90;
    w.phi = Lastanteil_Rippen(regeln, rec, sw, L, R_B);
  }
  const double s_mm = rec.Rippenabstand * 10.0;
  w.F = (r.innen ? timber::Calc_Auflagerkraft_Innen(H * 1000.0, L * 1000.0, s_mm, 0.0, w.phi, Fh, 0.0, qa, qe)
                 : timber::Calc_Auflagerkraft_Rand(H * 1000.0, L * 1000.0, s_mm, 1.0, w.phi, Fh, 0.0, qa, qe)) *
        1000.0;
  w.sigma = w.F / w.A;
  double E = 0.0;
  if (p != nullptr) {
    w.f_c0_k = tab->Werte[2];
    E = tab->Werte[5] / 1000.0;
  } else {
    w.f_c0_k = Druckfestigkeit_k(regeln, r.Art, r.Guete, rec.Nutzungsklasse_Rippen, 6);
    E = E_Knick(regeln, r.Art, r.Guete);
  }
  w.f_c0_d = r.kmod * w.f_c0_k / Get_Holz_GammaM_Glied(regeln, r.Art, r.Guete);
  w.E = E;
  // The storey height is the buckling length of a stud.
  w.knick = Calc_Holz_Knickwerte(H * 1000.0, w.i, w.f_c0_k, E, r.Art);
  w.eta = w.sigma / w.knick.kc / w.f_c0_d;
  return w;
}

void Rippenblock_fuellen(Holz_Check_Rippen_Werte& b, const Rippen_Werte& w, double Fh, double H) {
  b.Lastanteil = w.phi;
  b.Fh_N = Fh * 1000.0;
  b.kc = w.knick.kc;
  b.beta_c = w.knick.beta_c;
  b.f_c0_k = w.f_c0_k;
  b.f_c0_d = w.f_c0_d;
  b.k_Knick = w.knick.k;
  b.lambda = w.knick.lambda;
  b.lambda_rel = w.knick.lambda_rel;
  b.A_Rippe = w.A;
  b.H_Rippe = H;
  b.i_Knick = w.i;
  b.eta_Block = w.eta;
}

}  // namespace

double Get_Holz_Gurt_kc90(const Holz_Daten& rec, int gurt, double l1_mm) {
  const int art = gurt == 0 ? rec.Gurt_Art : rec.Gurt_unten_Art;
  const double h_cm = gurt == 0 ? rec.Gurt_oben_b : rec.Gurt_unten_b;
  double kc90 = timber::Get_kc90(art, l1_mm, h_cm * 10.0);
  if (art == timber::HMT_Steico_LVL && rec.Nutzungsklasse_Rippen == 1) kc90 *= 1.2;
  return kc90;
}

double Get_Holz_Schwelle_kc90(const Holz_Daten& rec, double l1_mm) { return Get_Holz_Gurt_kc90(rec, 1, l1_mm); }

double Calc_Holztafel_Stossabminderung(double R_A, double Stoesse_horizontal, double L, double H, bool anwenden) {
  if (anwenden && Stoesse_horizontal > 0.0 && 0.5 * H >= L) return R_A * 0.8333333333333334;
  return R_A;
}

double Check_Holztafel_Scheibe(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double Fh, double Fv, std::string* grund,
                               double* R_B_Aufruf) {
  Holz_Check_Scheibe& blk = rec.Check_Scheibe;
  const NAD_EC5_Params* nad = regeln.Annex();
  rec.Anzahl_Seiten = static_cast<int>(Is_Holz_Seite_beplankt(rec, 0)) + static_cast<int>(Is_Holz_Seite_beplankt(rec, 1));
  const double a = rec.Rippenabstand * 10.0;
  const double k_v1 = rec.Plattenraender_schubsteif != 0 ? 1.0 : 0.66;
  const double k_v2 = rec.Anzahl_Seiten == 2 ? 0.5 : 0.33;
  rec.Schubfluss_Faktor = k_v1;
  rec.Seiten_Faktor = k_v2;
  double R_A_s[2] = {0, 0}, R_B_s[2] = {0, 0}, F_d[2] = {0, 0}, X1[2] = {0, 0}, X2[2] = {0, 0};
  double f4[2] = {0, 0}, f3[2] = {0, 0};
  int iA[2] = {0, 0}, iB[2] = {0, 0};
  const bool vertikal = Beplankung_traegt_Vertikallast(regeln, rec);
  for (int s = 0; s < 2; ++s) {
    if (!Is_Holz_Seite_beplankt(rec, s)) continue;
    if (s == 0) Set_Holz_GammaM_Hinten(regeln, rec, 0);
    else Set_Holz_GammaM_Vorne(regeln, rec, 0);
    const double t = rec.Beplankung_t[s];
    const double a_v = rec.VM_Abstand[s];
    F_d[s] = Verbindung_Bemessungswert(rec, s);
    double f[4];
    Plattenfestigkeiten(regeln, rec, s, f);
    f4[s] = f[3];
    f3[s] = f[2];
    // The side's strengths with its own k_mod and γ_M.
    const double k = rec.kmod_Beplankung[s];
    const double gamma = Get_Holz_GammaM_Beplankung(regeln, rec, s, 0);
    X1[s] = k * f[3] / gamma / 1000.0;
    X2[s] = k * f[2] / gamma / 1000.0;
    const double X3 = k * f[1] / gamma / 1000.0;
    R_A_s[s] = timber::Calc_Beplankung_Schubfluss_R_B(regeln, F_d[s], X1[s], X3, t, k_v1, k_v2, a_v, a, L, H, &iA[s],
                                                      nullptr, nullptr, nullptr);
    const bool stoss = nad == nullptr || nad->NA20_Stoss != 0;
    R_A_s[s] = Calc_Holztafel_Stossabminderung(R_A_s[s], rec.Stoesse_horizontal[s], L, H, stoss);
    R_B_s[s] = timber::Calc_Beplankung_Schubfluss_R_A(F_d[s], X2[s], t, k_v2, a_v, a, &iB[s], nullptr, nullptr,
                                                      nullptr);
    // A side whose shear-flow capacity is 0 or not determinable carries
    // nothing: its cause is named, the modification factors and the
    // fastener capacity before the board's strengths.
    if (grund != nullptr && (!Widerstand_brauchbar(R_A_s[s]) || (vertikal && !Widerstand_brauchbar(R_B_s[s])))) {
      const std::string seite = Seite_Name(s);
      const std::string vm = std::string("Tragfähigkeit der Verbindungsmittel ") + seite +
                             (DIN_Modus(regeln) ? " R_d" : " F_v,Rd");
      Grund_merken(*grund, Erster_Widerstand_Grund({{"k_mod der Rippen", rec.kmod_Rippe},
                                                    {"k_mod der Beplankung " + seite, k},
                                                    {vm, F_d[s]},
                                                    {"Schubfestigkeit der Beplankung " + seite + " f_v,d", X1[s]},
                                                    {"Zugfestigkeit der Beplankung " + seite + " f_t,d", X3},
                                                    {"Schubfluss-Tragfähigkeit " + seite + " f_v0d", R_A_s[s]}}));
      if (vertikal)
        Grund_merken(*grund,
                     Erster_Widerstand_Grund({{"Druckfestigkeit der Beplankung " + seite + " f_c,d", X2[s]},
                                              {"Schubfluss-Tragfähigkeit " + seite + " f_v90d", R_B_s[s]}}));
    }
  }
  double R_A = R_A_s[0] + R_A_s[1];
  double R_B = R_B_s[0] + R_B_s[1];
  if (rec.Anzahl_Seiten == 2) {
    R_A = Seiten_kombinieren(regeln, rec, R_A_s[0], R_A_s[1]);
    R_B = Seiten_kombinieren(regeln, rec, R_B_s[0], R_B_s[1]);
  }
  if (R_B_Aufruf != nullptr) *R_B_Aufruf = R_B;
  double Schubfluss = 0.0;
  // Without a sheathed side the wall has no shear capacity: the check
  // answers 0 here and the wall check reports the wall as not verifiable.
  const double eta_A = R_A > 0.0 ? timber::Calc_Scheibe_Schubfluss_Ausnutzung(Fh, L * 100.0, R_A, &Schubfluss) : 0.0;
  double q_Beplankung = 0.0;
  double eta_B = -1.0;
  // The sheathing carries what the studs and the sill under them do not:
  // the sill's capacity R_S of the studs' share.
  if (vertikal && R_B > 0.0) {
    const double R_S = Schwelle_R_S(Schwelle(regeln, rec), rec.Anzahl_Rippen);
    eta_B = timber::Calc_Lastanteil_Beplankung(Fv * 1000.0, L * 1000.0, R_B, R_S, &q_Beplankung);
  }
  const double eta = Calc_Holztafel_Scheibe_eta(eta_A, eta_B);
  Grund_der_Pruefung(grund, {}, eta, "Scheibenbeanspruchung");
  // The first call of a calculation fills the empty block (its utilisation
  // below 0), whatever its utilisation; after it only a larger one.
  if (blk.eta_Block < 0.0 || blk.eta_Block < eta) {
    blk.R_A = R_A;
    blk.R_B = R_B;
    blk.Schubfluss = Schubfluss;
    blk.q_Beplankung = q_Beplankung;
    blk.eta_A = eta_A;
    blk.eta_B = eta_B;
    blk.eta_Block = eta;
    for (int s = 0; s < 2; ++s) {
      if (!Is_Holz_Seite_beplankt(rec, s)) continue;
      blk.Index_A[s] = iA[s];
      blk.Index_B[s] = iB[s];
      blk.F_VM_d[s] = F_d[s];
      blk.f4_d[s] = X1[s];
      blk.f3_d[s] = X2[s];
      blk.f4_k[s] = f4[s] / 1000.0;
      blk.f3_k[s] = f3[s] / 1000.0;
      blk.R_A_Seite[s] = R_A_s[s];
      blk.R_B_Seite[s] = R_B_s[s];
    }
  }
  return eta;
}

double Check_Holztafel_Schwelle(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double R_B, double Fh, double qa, double qe,
                                std::string* grund, double* sigma_mittel_Aufruf) {
  Holz_Check_Schwelle& blk = rec.Check_Schwelle;
  const double r = timber::Get_Tafel_Abminderungsfaktor(regeln, L, H, rec.Anzahl_Seiten == 2 ? 1 : 0);
  Set_Holz_GammaM_Rippen(regeln, rec);
  const Schwellen_Werte sw = Schwelle(regeln, rec);
  const double f_oben = sw.f_oben, f_unten = sw.f_unten, f_c90_d = sw.f_c90_d, kc90 = sw.kc90;
  // The studs' share of the vertical load: the whole when they carry it
  // all, the share of the stud checks otherwise.
  const double phi = Lastanteil_Rippen(regeln, rec, sw, L, R_B);
  const double A_l = sw.A_links, A_r = sw.A_rechts;
  double A_i = 0.0;
  const double s_mm = rec.Rippenabstand * 10.0;
  const double F_Rand =
      timber::Calc_Auflagerkraft_Rand(H * 1000.0, L * 1000.0, s_mm, r, phi, Fh, 0.0, qa, qe) * 1000.0;
  const double sigma_l = F_Rand / A_l;
  const double sigma_r = F_Rand / A_r;
  double eta = std::max(sigma_l / kc90 / f_c90_d, sigma_r / kc90 / f_c90_d);
  double sigma_i = 0.0, F_Innen = 0.0;
  if (rec.Anzahl_Rippen > 2) {
    A_i = sw.A_innen;
    // The overturning part does not reach the inner studs.
    F_Innen = timber::Calc_Auflagerkraft_Innen(H * 1000.0, L * 1000.0, s_mm, 0.0, phi, Fh, 0.0, qa, qe) * 1000.0;
    sigma_i = F_Innen / A_i;
    eta = std::max(eta, sigma_i / kc90 / f_c90_d);
  }
  Grund_der_Pruefung(grund,
                     {{"Querdruckfestigkeit des oberen Gurts f_c,90,d", f_oben},
                      {"Querdruckfestigkeit der Schwelle f_c,90,d", f_unten},
                      {"Querdruckbeiwert k_c,90", kc90},
                      {"wirksame Aufstandsfläche der Randrippen A_ef", std::min(A_l, A_r)},
                      {"wirksame Aufstandsfläche der Innenrippen A_ef", rec.Anzahl_Rippen > 2 ? A_i : 1.0}},
                     eta, "Schwellenpressung");
  // Mean stress under the two end studs, weighted by their areas.
  const double sigma_mittel = (sigma_l * A_l + sigma_r * A_r) / (A_l + A_r);
  if (sigma_mittel_Aufruf != nullptr) *sigma_mittel_Aufruf = sigma_mittel;
  if (blk.eta_Block < eta) {
    blk.sigma_links = sigma_l;
    blk.sigma_rechts = sigma_r;
    blk.sigma_innen = sigma_i;
    blk.F_Rand = F_Rand;
    blk.F_Innen = F_Innen;
    blk.Abminderung = r;
    blk.sigma_mittel = sigma_mittel;
    blk.Lastanteil = phi;
    blk.kc90 = kc90;
    blk.R_B = R_B;
    blk.f_c90_d = f_c90_d;
    blk.Fh_N = Fh * 1000.0;
    blk.qa = qa;
    blk.qe = qe;
    blk.A_links = A_l;
    blk.A_rechts = A_r;
    blk.A_innen = A_i;
    blk.eta_Block = eta;
  }
  return eta;
}

double Check_Holztafel_Druckgurt(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double L, double H, double Fh, double kmod_Gurt_oben,
                                 std::string* grund) {
  Holz_Check_Druckgurt& blk = rec.Check_Druckgurt;
  const double i = 0.289 * rec.Rippe_h * 10.0;
  const double A = rec.Gurt_b * rec.Rippe_h * 100.0;
  const double N = std::fabs(Fh) * 1000.0;
  Set_Holz_GammaM_Rippen(regeln, rec);
  const double f_c0_k = Druckfestigkeit_k(regeln, rec.Gurt_Art, rec.Gurt_Guete, rec.Nutzungsklasse_Rippen, 6);
  const double E = E_Knick(regeln, rec.Gurt_Art, rec.Gurt_Guete);
  const double f_c0_d = kmod_Gurt_oben * f_c0_k / Get_Holz_GammaM_Glied(regeln, rec.Gurt_Art, rec.Gurt_Guete);
  // The wall length is the buckling length of the chord.
  Holz_Knickwerte kn = Calc_Holz_Knickwerte(L * 1000.0, i, f_c0_k, E, rec.Gurt_Art);
  if (rec.Gurte_knicksicher != 0) kn.kc = 1.0;
  const double sigma = N / A;
  const double eta = sigma / kn.kc / f_c0_d;
  Grund_der_Pruefung(grund,
                     {{"Druckfestigkeit des Gurts f_c,0,d", f_c0_d},
                      {"Querschnittsfläche des Gurts A", A},
                      {"Elastizitätsmodul des Gurts E_0,05", rec.Gurte_knicksicher != 0 ? 1.0 : E},
                      {"Knickbeiwert des Gurts k_c", kn.kc}},
                     eta, "Druckgurtnachweis");
  if (blk.eta_Block < eta) {
    blk.sigma_c = sigma;
    blk.N_Gurt = N;
    blk.Fh_N = Fh * 1000.0;
    blk.kc = kn.kc;
    blk.beta_c = kn.beta_c;
    blk.f_c0_k = f_c0_k;
    blk.f_c0_d = f_c0_d;
    blk.k_Knick = kn.k;
    blk.lambda = kn.lambda;
    blk.lambda_rel = kn.lambda_rel;
    blk.A_Gurt = A;
    blk.H_mm = H * 1000.0;
    blk.L_mm = L * 1000.0;
    blk.E_Knick = E;
    blk.i_Knick = i;
    blk.eta_Block = eta;
  }
  return eta;
}

double Check_Holztafel_Rippen_Aussen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double kmod_Rippe, double L, double H, double R_B, double Fh,
                                     double qa, double qe, std::string* grund) {
  Set_Holz_GammaM_Rippen(regeln, rec);
  const Rippe r{rec.Rippe_Art, rec.Rippe_Guete, rec.Rippe_b, kmod_Rippe, false};
  const Rippen_Werte w = Rechne_Rippe(regeln, rec, r, L, H, R_B, Fh, qa, qe);
  Grund_der_Rippen(grund, w, false);
  Holz_Check_Rippen_Werte& blk = rec.Check_Rippen;
  if (blk.eta_Block < w.eta) {
    blk.sigma_aussen = w.sigma;
    blk.F_aussen = w.F;
    blk.sigma_innen = 0.0;
    blk.F_innen = 0.0;
    blk.eta_aussen = w.eta;
    Rippenblock_fuellen(blk, w, Fh, H);
  }
  return w.eta;
}

double Check_Holztafel_Rippen_Innen(const timber::Holz_Regeln& regeln, Holz_Daten& rec, double kmod_Rippe_innen, double L, double H, double R_B,
                                    double Fh, double qa, double qe, std::string* grund) {
  if (rec.Anzahl_Rippen < 3) return 0.0;
  const Rippe r{rec.Rippe_innen_Art, rec.Rippe_innen_Guete, rec.Rippe_innen_b, kmod_Rippe_innen, true};
  const Rippen_Werte w = Rechne_Rippe(regeln, rec, r, L, H, R_B, Fh, qa, qe);
  Grund_der_Rippen(grund, w, true);
  Holz_Check_Rippen_Werte& blk = rec.Check_Rippen.Innen;
  if (blk.eta_Block < w.eta) {
    blk.sigma_innen = w.sigma;
    blk.F_innen = w.F;
    blk.sigma_aussen = 0.0;
    blk.F_aussen = 0.0;
    blk.eta_aussen = 0.0;
    blk.eta_innen = w.eta;
    Rippenblock_fuellen(blk, w, Fh, H);
  }
  return w.eta;
}

}  // namespace kuvo
