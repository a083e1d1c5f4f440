// Design checks of the timber frame wall and the timber column.
#include "walltypes/timber/holz_nachweis.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "codes/nad.h"
#include "timber/fasteners/vm_berechnung.h"
#include "timber/fasteners/vm_meldungen.h"
#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "timber/steico.h"
#include "walltypes/timber/holz_kled.h"
#include "walltypes/timber/holz_tafelchecks.h"
#include "walltypes/timber/holz_tafelwerte.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holz_verformung.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

double kmod_von(const timber::Holz_Regeln& regeln, int art, int guete, int nkl, int kled, const timber::Holzwerkstoff_Frei* frei = nullptr) {
  double k = 0.0;
  timber::Get_Material_kmod(regeln, art, guete, nkl, kled, &k, frei);
  return k;
}

void Init_Holztafel(Holz_Daten& r, Holztafel_Result& res) {
  res.Zustand = 0;
  res.Versagensart = 0;
  res.eta_Scheibe = res.eta_Schwelle = res.eta_Rippen_aussen = res.eta_Rippen_innen = 0.0;
  res.eta_Druckgurt = res.eta_Verformung = res.eta_max = 0.0;
  res.Anker = 0;
  res.A_min_links = res.A_min_rechts = kHolz_Keine_Auflagerkraft;
  for (std::string& g : res.Grund) g.clear();
  res.Befund.clear();
  // The diaphragm's block is empty (below 0) until the first call fills it.
  r.Check_Scheibe.eta_Block = -0.1;
  r.Check_Scheibe.eta_A = r.Check_Scheibe.eta_B = 0.0;
  r.Check_Schwelle.eta_Block = 0.0;
  r.Check_Druckgurt.eta_Block = 0.0;
  r.Check_Verformung.Ausnutzung = 0.0;
  r.Check_Rippen.eta_Block = -0.1;
  r.Check_Rippen.Innen.eta_Block = -0.1;
  r.Check_Anker.A_min_links = r.Check_Anker.A_min_rechts = kHolz_Keine_Auflagerkraft;
  r.Check_Anker.Lastgruppe = r.Check_Anker.Lastgruppe_links = r.Check_Anker.Lastgruppe_rechts = 0;
}

// Utilisation of one call of a column: the larger of the axes whose
// buckling check is on, −1.0 when neither is. An axis switched off takes
// no part in choosing the governing call, so that the row of the document
// shows the values of the call its utilisation comes from. A utilisation
// that is not a number is answered as it is.
double Holzstuetze_eta(const Holz_Check_Stuetze& blk, const double eta[2]) {
  const int an[2] = {blk.Knicken_x, blk.Knicken_y};
  double e = -1.0;
  for (int j = 0; j < 2; ++j) {
    if (an[j] == 0) continue;
    if (std::isnan(eta[j])) return eta[j];
    e = std::max(e, eta[j]);
  }
  return e;
}

}  // namespace

std::string Get_Holz_Fehlermeldung(int code) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  if (code == kHolz_Fehler_keine_Beplankung) return "keine Beplankung: die Wand trägt keine Horizontallast";
  if (code == kHolz_Nicht_nachgewiesen) return kNicht_nachgewiesen;
  for (int s = 0; s < 2; ++s)
    if (code == kHolz_Fehler_Freies_Material[s])
      return std::string(s == 0 ? "Beplankung hinten" : "Beplankung vorne") +
             ": die Kennwerte des freien Materials fehlen oder liegen außerhalb ihrer Bereiche";
  return timber::Get_VM_Fehlermeldung(regeln, code);
}

std::string Get_Holz_VM_Befund(const Holz_Daten& rec, int s, int code, const std::string& worte) {
  if (code == 0 || s < 0 || s > 1) return std::string();
  std::string befund;
  if (code == kHolz_Fehler_Freies_Material[s]) {
    befund = Holz_Freies_Material_Befund(rec, s);
  } else if (code == timber::kVM_Fehler_zu_kurz) {
    befund = Holz_VM_Laenge_Fehler(rec, s);
  }
  if (!befund.empty()) return befund;
  const std::string text = Als_Grund(worte.empty() ? Get_Holz_Fehlermeldung(code) : worte);
  return code == kHolz_Fehler_Freies_Material[s] ? text : Holz_VM_Seitenbefund(s, text);
}

std::string Get_Holz_VM_Befunde(const Holz_Daten& rec, const int befund[2], const std::string worte[2]) {
  std::string texte[2];
  for (int s = 0; s < 2; ++s) texte[s] = Get_Holz_VM_Befund(rec, s, befund[s], worte != nullptr ? worte[s] : "");
  // The same fastener found wanting on both sides ("vorne wie hinten"): once.
  const std::string kopf[2] = {Holz_VM_Seitenkopf(0), Holz_VM_Seitenkopf(1)};
  if (texte[0].rfind(kopf[0], 0) == 0 && texte[1].rfind(kopf[1], 0) == 0 &&
      texte[0].substr(kopf[0].size()) == texte[1].substr(kopf[1].size()))
    return "Verbindungsmittel hinten und vorne: " + texte[0].substr(kopf[0].size());
  return Gruende_verbunden(std::begin(texte), std::end(texte));
}

double Check_Holztafel_Ankerkraefte(const timber::Holz_Regeln& regeln, Holz_Daten& rec, Holz_Check_Anker& blk, double L, double H, double qa, double qe,
                                    double Fh, int k) {
  Set_Holz_GammaM_Rippen(regeln, rec);
  if (std::fabs(Fh) < 1e-5 && std::fabs(qa) < 1e-5 && std::fabs(qe) < 1e-5) return 0.0;
  const double s = blk.Nur_Randfeld != 0 ? rec.Rippenabstand / 100.0 : 0.0;
  const Holztafel_Auflagerkraefte a = Calc_Holztafel_Auflagerkraefte(L, H, qa, qe, Fh, s);
  // Each minimum keeps the load group of the call that gives it; the mark
  // of the row is that of the smaller of the two, the governing anchor force.
  if (a.A_links < blk.A_min_links) {
    blk.A_min_links = a.A_links;
    blk.Lastgruppe_links = k;
  }
  if (a.A_rechts < blk.A_min_rechts) {
    blk.A_min_rechts = a.A_rechts;
    blk.Lastgruppe_rechts = k;
  }
  blk.Lastgruppe = blk.A_min_links <= blk.A_min_rechts ? blk.Lastgruppe_links : blk.Lastgruppe_rechts;
  return std::min(a.A_links, a.A_rechts);
}

double Check_Holztafel_Verformung(const timber::Holz_Regeln& regeln, Holz_Daten& rec, Holz_Verformung& blk, double L, double H, double sigma_Schwelle,
                                  double Fh, std::string* grund) {
  const Holz_Verformung v = Calc_Holztafel_Verformungsteile(regeln, rec, L, H, std::fabs(Fh) * 1000.0,
                                                            Holz_Verformungsansatz::Bemessung, sigma_Schwelle);
  // The parts divide the force by these stiffnesses and strengths; a part
  // whose divisor is missing would count 0 and the deformation too small.
  if (grund != nullptr) {
    std::string g = Erster_Widerstand_Grund({{"Verschiebungsmodul der Verbindungsmittel K_ser", v.K_Schlupf},
                                             {"Schubmodul der Beplankung G_mean", v.G_mittel},
                                             {"Elastizitätsmodul E_0,mean", v.E_mittel},
                                             {"Querschnittsfläche der Rippen und Gurte A", v.A_mittel},
                                             {"Querdruckbeiwert k_c,90", v.kc90},
                                             {"Querdruckfestigkeit f_c,90", v.f_Lager},
                                             {"zulässige Verformung u_zul", v.u_zul}});
    if (g.empty() && !std::isfinite(v.Ausnutzung)) g = "Verformung nicht bestimmbar";
    Grund_merken(*grund, g);
  }
  if (v.Ausnutzung > blk.Ausnutzung) {
    const int schalter = blk.Schalter;
    blk = v;
    blk.Schalter = schalter;
  }
  return v.Ausnutzung;
}

void Check_Holztafel(Holz_Daten* rec_p, double L, double H, int k, double qa, double qe, double Fh,
                     Holztafel_Result* res, const Nachweis_Kontext& kontext) {
  if (rec_p == nullptr || res == nullptr) return;
  Holz_Daten& rec = *rec_p;
  const timber::Holz_Regeln regeln(kontext.EC5_Block());
  const int c = Map_Holz_KLED(k);
  rec.GammaM = rec.GammaM_grund;
  Sync_Holz_Daten(rec);
  Set_Holz_VM_Untertypen(rec);
  if (k == -1) {
    Init_Holztafel(rec, *res);
    return;
  }
  // A load group outside 0..7 and 11 has no load-duration class: nothing to check.
  if (c < 0) return;
  const double Fv = std::max(std::fabs(qa), std::fabs(qe)) * L;
  const int kled = c > 8 ? 3 : c;
  Calc_Holz_Rippenanzahl(rec, L);
  const int nkl = rec.Nutzungsklasse_Rippen;
  rec.kmod_Rippe = kmod_von(regeln, rec.Rippe_Art, rec.Rippe_Guete, nkl, kled);
  rec.kmod_Rippe_innen = kmod_von(regeln, rec.Rippe_innen_Art, rec.Rippe_innen_Guete, nkl, kled);
  rec.kmod_Gurt_oben = kmod_von(regeln, rec.Gurt_Art, rec.Gurt_Guete, nkl, kled);
  rec.kmod_Gurt_unten = kmod_von(regeln, rec.Gurt_unten_Art, rec.Gurt_unten_Guete, nkl, kled);
  for (int s = 0; s < 2; ++s) {
    const timber::Holzwerkstoff_Frei frei = Get_Holz_Freies_Material(rec, s);
    rec.kmod_Beplankung[s] =
        kmod_von(regeln, rec.Beplankung_Art[s], rec.Beplankung_Guete[s], rec.Nutzungsklasse[s], kled, &frei);
  }
  // The connections with the load-duration class of the call (the design
  // values of the design-value method take its k_mod), and each side's
  // fastener as its page validates it: a fastener the page refuses, or a
  // side sheathed with its free material whose values are missing or lie
  // outside their ranges (not computed: its connections would reach the
  // fastener library as a board of density, strength and k_mod 0), keeps
  // every check of the wall from being made, loaded or not; the side and
  // the finding are named.
  int befund[2] = {0, 0};
  std::string worte[2];
  Calc_Holztafel_Verbindungen(regeln, rec, kled, befund, worte);
  Grund_merken(res->Befund, Get_Holz_VM_Befunde(rec, befund, worte));
  if (!res->Befund.empty()) {
    res->Zustand = kHolz_Nicht_nachgewiesen;
    return;
  }
  // A wall with neither side sheathed carries no horizontal load.
  if (!Is_Holz_Seite_beplankt(rec, 0) && !Is_Holz_Seite_beplankt(rec, 1)) {
    res->Zustand = kHolz_Fehler_keine_Beplankung;
    return;
  }
  // Why a check of this call could not be made (a resistance it needs is
  // 0, below 0 or not determinable); a check that is switched off keeps no
  // reason.
  std::string grund[kHT_Anzahl];
  if (c <= 8) {
    // The sill and the studs share the vertical load with the sheathing by
    // its capacity R_B in this call (its k_mod), the deformation takes the
    // sill stress of this call: every check computes with its own call.
    double R_B = 0.0, sigma_Schwelle = 0.0;
    Check_Holztafel_Scheibe(regeln, rec, L, H, Fh, Fv, &grund[kHT_Scheibe], &R_B);
    Check_Holztafel_Schwelle(regeln, rec, L, H, R_B, Fh, qa, qe, &grund[kHT_Schwelle], &sigma_Schwelle);
    const Holz_Check_Scheibe& sch = rec.Check_Scheibe;
    if (sch.Schalter != 0) {
      if (sch.eta_Block > res->eta_Scheibe) {
        res->eta_Scheibe = sch.eta_Block;
        if (res->eta_Scheibe > 1.001)
          res->Versagensart = Get_Holztafel_Versagensart(res->Versagensart, sch.eta_A, sch.eta_B, sch.Index_A,
                                                         sch.Index_B, Is_Holz_Seite_beplankt(rec, 0),
                                                         Is_Holz_Seite_beplankt(rec, 1));
      }
      res->eta_max = std::max(res->eta_max, sch.eta_Block);
    } else {
      res->eta_Scheibe = -1.0;
    }
    if (rec.Check_Schwelle.Schalter != 0) {
      res->eta_Schwelle = std::max(res->eta_Schwelle, rec.Check_Schwelle.eta_Block);
      res->eta_max = std::max(res->eta_max, rec.Check_Schwelle.eta_Block);
    } else {
      res->eta_Schwelle = -1.0;
    }
    if (rec.Check_Druckgurt.Schalter != 0) {
      Check_Holztafel_Druckgurt(regeln, rec, L, H, Fh, rec.kmod_Gurt_oben, &grund[kHT_Druckgurt]);
      res->eta_Druckgurt = std::max(res->eta_Druckgurt, rec.Check_Druckgurt.eta_Block);
      res->eta_max = std::max(res->eta_max, rec.Check_Druckgurt.eta_Block);
    } else {
      res->eta_Druckgurt = -1.0;
    }
    if (rec.Check_Rippen.Schalter != 0) {
      Check_Holztafel_Rippen_Aussen(regeln, rec, rec.kmod_Rippe, L, H, R_B, Fh, qa, qe, &grund[kHT_Rippen_aussen]);
      Check_Holztafel_Rippen_Innen(regeln, rec, rec.kmod_Rippe_innen, L, H, R_B, Fh, qa, qe, &grund[kHT_Rippen_innen]);
      res->eta_Rippen_aussen = std::max(res->eta_Rippen_aussen, rec.Check_Rippen.eta_Block);
      res->eta_Rippen_innen = std::max(res->eta_Rippen_innen, rec.Check_Rippen.Innen.eta_Block);
      res->eta_max = std::max({res->eta_max, rec.Check_Rippen.eta_Block, rec.Check_Rippen.Innen.eta_Block});
    } else {
      res->eta_Rippen_aussen = res->eta_Rippen_innen = -1.0;
    }
    if (rec.Check_Verformung.Schalter != 0) {
      Check_Holztafel_Verformung(regeln, rec, rec.Check_Verformung, L, H, sigma_Schwelle, Fh, &grund[kHT_Verformung]);
      res->eta_Verformung = std::max(res->eta_Verformung, rec.Check_Verformung.Ausnutzung);
      res->eta_max = std::max(res->eta_max, rec.Check_Verformung.Ausnutzung);
    } else {
      res->eta_Verformung = -1.0;
    }
    const int schalter[kHT_Anzahl] = {sch.Schalter,
                                      rec.Check_Schwelle.Schalter,
                                      rec.Check_Druckgurt.Schalter,
                                      rec.Check_Rippen.Schalter,
                                      rec.Check_Rippen.Schalter,
                                      rec.Check_Verformung.Schalter};
    for (int p = 0; p < kHT_Anzahl; ++p)
      if (schalter[p] != 0) Grund_merken(res->Grund[p], grund[p]);
  }
  if (c <= 8 || k == 11 || k == 7) {
    if (rec.Check_Anker.Schalter != 0) {
      res->Anker = 1;
      Check_Holztafel_Ankerkraefte(regeln, rec, rec.Check_Anker, L, H, qa, qe, Fh, k);
      res->A_min_links = std::min(res->A_min_links, rec.Check_Anker.A_min_links);
      res->A_min_rechts = std::min(res->A_min_rechts, rec.Check_Anker.A_min_rechts);
    } else {
      res->Anker = 0;
    }
  }
  // A check without its resistance in any call of the calculation leaves
  // the wall without a valid result.
  for (const std::string& g : res->Grund)
    if (!g.empty()) res->Zustand = kHolz_Nicht_nachgewiesen;
}

int Calc_Holzstuetze_Knicken(const timber::Holz_Regeln& regeln, Holz_Daten& rec, Holz_Check_Stuetze& blk, int kled, double b_cm, double d_cm, double H,
                             double N, std::string* grund, double eta_Aufruf[2]) {
  const Holzstuetze_Querschnitt q = Calc_Holzstuetze_Querschnitt(rec.Stuetze_Form, b_cm, d_cm);
  if (q.A < 1e-5) return kHolz_Fehler_Querschnitt;
  const double N_d = N * -1000.0;  // N, tension positive
  const double sigma = N_d / q.A;
  const int art = rec.Stuetze_Art, guete = rec.Stuetze_Guete, nkl = rec.Stuetze_Nutzungsklasse;
  double f_t = 0.0, f_c = 0.0, E05 = 0.0;
  timber::Get_Material_Festigkeit(regeln, art, guete, nkl, 6, 1.0, 1.0, nullptr, &f_t, &f_c, nullptr, nullptr, nullptr);
  timber::Get_Material_Steifigkeit(regeln, art, guete, 6, 0.0, nullptr, nullptr, &E05, nullptr);
  const double kmod = kmod_von(regeln, art, guete, nkl, kled);
  f_c /= 1000.0;
  f_t /= 1000.0;
  const double E = E05 / 1000.0;
  // EN 1995-1-1 2.4.1 (2.14): f_d = k_mod · f_k / γ_M with the partial
  // factor of the column's own material (not the one a wall's members left
  // in the record).
  const double gamma_M = Get_Holz_GammaM_Glied(regeln, art, guete);
  const double f_c_d = kmod * f_c / gamma_M;
  const double f_t_d = kmod * f_t / gamma_M;
  const double l_k = H * 1000.0;  // the storey height is the buckling length
  const double i[2] = {q.i_x, q.i_y};
  Holz_Knickwerte kn[2];
  double eta[2];
  for (int j = 0; j < 2; ++j) {
    kn[j] = Calc_Holz_Knickwerte(l_k, i[j], f_c, E, art);
    // EN 1995-1-1 (6.23): σ_c,0,d / (k_c · f_c,0,d).
    eta[j] = -sigma / (kn[j].kc * f_c_d);
  }
  // Tension: EN 1995-1-1 (6.1) σ_t,0,d / f_t,0,d about both axes.
  if (sigma > 0.0) eta[0] = eta[1] = sigma / f_t_d;
  if (eta_Aufruf != nullptr) {
    eta_Aufruf[0] = eta[0];
    eta_Aufruf[1] = eta[1];
  }
  const double eta_max = Holzstuetze_eta(blk, eta);
  // Tension needs f_t,0,d; compression (and no force) the compressive
  // strength, the modulus and the buckling factor of each axis checked.
  std::string g;
  if (sigma > 0.0) {
    g = Widerstand_Grund("Zugfestigkeit f_t,0,d", f_t_d);
  } else {
    g = Erster_Widerstand_Grund({{"Druckfestigkeit f_c,0,d", f_c_d},
                                 {"Elastizitätsmodul E_0,05", E},
                                 {"Knickbeiwert k_c,x", blk.Knicken_x != 0 ? kn[0].kc : 1.0},
                                 {"Knickbeiwert k_c,y", blk.Knicken_y != 0 ? kn[1].kc : 1.0}});
  }
  if (g.empty() && !std::isfinite(eta_max)) g = "Knicknachweis nicht bestimmbar";
  if (grund != nullptr) Grund_merken(*grund, g);
  // The governing call, and a call without its resistance, shows its
  // values in the tables.
  if (blk.eta < eta_max || !g.empty()) {
    blk.eta = eta_max;
    blk.eta_x = eta[0];
    blk.eta_y = eta[1];
    blk.sigma = sigma;
    blk.N_d = N_d;
    blk.beta_c = kn[0].beta_c;
    blk.f_c_k = f_c;
    blk.f_c_d = f_c_d;
    blk.A = q.A;
    blk.l_Knick = l_k;
    for (int j = 0; j < 2; ++j) {
      blk.lambda[j] = kn[j].lambda;
      blk.lambda_rel[j] = kn[j].lambda_rel;
      blk.k[j] = kn[j].k;
      blk.kc[j] = kn[j].kc;
      blk.i[j] = i[j];
    }
  }
  return 0;
}

void Check_Holzstuetze(Holz_Daten* rec_p, double H, int k, double N, Holzstuetze_Result* res,
                       const Nachweis_Kontext& kontext) {
  if (rec_p == nullptr || res == nullptr) return;
  Holz_Daten& rec = *rec_p;
  const timber::Holz_Regeln regeln(kontext.EC5_Block());
  const int c = Map_Holz_KLED(k);
  if (c > 8) return;  // load group 11: support forces only
  rec.GammaM = rec.GammaM_grund;
  Holz_Check_Stuetze& blk = rec.Check_Stuetze;
  if (k == -1) {
    res->Zustand = 0;
    res->eta_x = res->eta_y = res->eta_max = 0.0;
    res->Grund.clear();
    blk.eta_x = blk.eta_y = blk.eta = 0.0;
    return;
  }
  if (c < 0) return;
  if (blk.Knicken_x == 0 && blk.Knicken_y == 0) return;
  std::string grund;
  double eta[2] = {0.0, 0.0};  // of this call, about x and y
  const int fehler = Calc_Holzstuetze_Knicken(regeln, rec, blk, c, rec.Stuetze_b, rec.Stuetze_d, H, N, &grund, eta);
  // A call without its resistance leaves the column without a valid result
  // for the whole calculation.
  Grund_merken(res->Grund, grund);
  res->Zustand = fehler != 0 ? fehler : res->Grund.empty() ? 0 : kHolz_Nicht_nachgewiesen;
  // The result keeps the running maximum of each axis checked.
  if (blk.Knicken_x != 0) {
    res->eta_x = std::max(res->eta_x, eta[0]);
    res->eta_max = std::max(res->eta_max, eta[0]);
  } else {
    res->eta_x = -1.0;
  }
  if (blk.Knicken_y != 0) {
    res->eta_y = std::max(res->eta_y, eta[1]);
    res->eta_max = std::max(res->eta_max, eta[1]);
  } else {
    res->eta_y = -1.0;
  }
  blk.eta = res->eta_max;
}

}  // namespace kuvo
