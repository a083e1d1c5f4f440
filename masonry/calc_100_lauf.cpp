// Masonry proof engine: the set-up of a run, the buckling length and the
// order of the proofs. The proofs themselves are in calc_100_nachweise.cpp.
#include <algorithm>
#include <cmath>

#include "masonry/calc_100.h"
#include "masonry/calc_100_lauf.h"
#include "masonry/mwkkatalog.h"

namespace kuvo {

// Carries one masonry run from the input record to the filled result, for a single call as well as
// for a series on one result record. Both entry points clear the result and hand over to Ein_Lauf,
// which settles the safety factors, decides which proofs are allowed, derives geometry and
// material and then calls the proofs. The steps share one Mwk100_Lauf, which points to the input,
// its options, the rules and the result. The order is binding: the geometry supplies the area that
// the material step needs for k_A, and the proofs start only once the material could be filled.
Mwk_Pfad Mwk100_Pfad(const NAD_EC6_Params* annex) {
  if (annex == nullptr) return Mwk_Pfad::DIN;
  return annex->Variant != 0 ? Mwk_Pfad::NA_Deutschland : Mwk_Pfad::EC6_Allgemein;
}

int Check_Data_Mwk100(const Data_Mwk100& d) {
  // Written as negated >= tests so that a NaN, which fails every comparison, is rejected like a
  // dimension that is too small.
  return !(d.Dicke >= 0.001) || !(d.Laenge >= 0.001) || !(d.Hoehe >= 0.001) ? 1 : 0;
}

double Calc_Mwk_Knicklaenge(int halterung, double d_w, double h_w, double l_w, double r, double e_d,
                            const Stab_MwkOps* o, const NAD_EC6_Params* annex) {
  if (o->Knickwert > 0.001) return o->Knickwert * h_w;
  const bool decke = o->Massivdecke != 0 && !(halterung > 0 && o->Knick_Eingabe == 1);
  // This exit comes before the split by code, so a free-standing wall gets no reduction from a
  // ceiling; the load ratio r enters the buckling length here and nowhere else.
  if (halterung < 1) return Mwk_hef_freistehend(h_w, r);
  if (annex != nullptr) {
    double rho2 = 1.0;
    if (decke) rho2 = annex->Variant == 0 ? Mwk_rho2_allgemein(e_d, d_w) : Mwk_rho2_NA(e_d, d_w);
    // The ceiling factor is the starting value: two-sided support keeps it, three- and four-sided
    // support feed it into rho3 or rho4. With rho2 = 0.75, two-sided support and a height of 2.8 m
    // the result is 2.1 m; without a solid ceiling rho2 stays 1.0 and the full height counts.
    double rho = rho2;
    if (halterung == 2)
      rho = Mwk_rho3(rho2, Mwk_alpha_Steinformat(o->Ueberbindemass, o->Steinhoehe, o->Steinlaenge, 3),
                     h_w, l_w);
    else if (halterung >= 3)
      rho = Mwk_rho4(rho2, Mwk_alpha_Steinformat(o->Ueberbindemass, o->Steinhoehe, o->Steinlaenge, 4),
                     h_w, l_w);
    return rho * h_w;
  }
  const double beta = decke ? Mwk_rho2_NA(e_d, d_w) : 1.0;
  if (halterung == 2) return Mwk_hef_DIN_dreiseitig(beta, h_w, l_w);
  if (halterung >= 3) return Mwk_hef_DIN_vierseitig(beta, h_w, l_w);
  return beta * h_w;
}

namespace {

// Limit of h/d with the general rules when the serviceability proofs are on
// (EN 1996-1-1, Annex F: walls within these limits need no further
// serviceability check), r = l/d.
double Grenze_h_d(int halterung, double r) {
  if (halterung == 1) return 30.0;
  if (halterung == 2) {
    if (r < 20.0) return 70.0;
    if (r < 60.0) return 70.0 - (r - 20.0);
    return 30.0;
  }
  if (r < 30.0) return 70.0;
  if (r < 40.0) return 70.0 - 2.0 * (r - 30.0);
  return 50.0 - 0.25 * (r - 40.0);
}

// Largest |My/N| of the ULS load cases not at the foot or mid-height; -1.0
// when there is none.
double Kopf_Exzentrizitaet(const Data_Mwk100* d) {
  double e = -1.0;
  for (int k = 0; k < d->n_Lasten && k < kMwk100_Max_Lasten; ++k) {
    const Last_Mwk100& l = d->Lasten[k];
    // A case of type 0 counts as a head case. Cases with almost no normal force are passed over,
    // as the quotient would grow without bound; N = -100 and My = 2 give 0.02 m.
    if (l.Art == 2 || l.Art == 3 || std::fabs(l.N) < 0.001) continue;
    e = std::max(e, std::fabs(l.My / l.N));
  }
  return e;
}

// Steps 3 and 4 of the set-up: the switches of the run, the proofs asked
// for as the rules allow them.
void Schalter(Mwk100_Lauf& L, const Mwk100_Nachweise& p) {
  Mwk100_Schalter& nw = L.nw;
  const Stab_MwkOps* o = L.o;
  // The values are assigned by position, so their order must match the field order of
  // Mwk100_Schalter; the lines below only switch proofs off, never on.
  nw = {p.Druck, p.Zug, p.Schub, p.Knicken, p.Biegung_Knicken, p.Exzentrizitaet, p.Randdehnung,
        p.Horizontallast, p.Kellerwand, p.Teilflaeche, p.Mindestauflast};
  if (L.d->Pfeiler != 0)
    nw.Randdehnung = nw.Horizontallast = nw.Kellerwand = nw.Zug = nw.Teilflaeche = nw.Mindestauflast = 0;
  if (L.annex() != nullptr) {
    nw.Horizontallast = 0;
    if (L.annex()->Variant == 0) nw.Randdehnung = nw.Exzentrizitaet = nw.Biegung_Knicken = 0;
  }
  if (o->Schnittgroessen_Richtung == 2) nw.Knicken = nw.Biegung_Knicken = 0;

  std::uint32_t& b = L.r->Nachweise;
  b = 0;
  if (nw.Exzentrizitaet) b |= kMwk_Nw_Exzentrizitaet;
  if (nw.Druck) b |= kMwk_Nw_Druck;
  if (nw.Knicken) b |= kMwk_Nw_Knicken;
  if (nw.Schub) b |= kMwk_Nw_Schub;
  if (nw.Teilflaeche) b |= kMwk_Nw_Teilflaeche;
  if (nw.Zug) b |= kMwk_Nw_Zug;
  if (nw.Kellerwand) b |= kMwk_Nw_Kellerwand;
  if (nw.Randdehnung) b |= kMwk_Nw_Randdehnung;
  // The combined proof is reported only together with compression and buckling, the same condition
  // under which Ein_Lauf calls it.
  if (nw.Biegung_Knicken && nw.Druck && nw.Knicken) b |= kMwk_Nw_Biegung_Knicken;
  if (nw.Horizontallast) b |= kMwk_Nw_Horizontallast;
  if (nw.Mindestauflast) b |= kMwk_Nw_Mindestauflast;
}

// Steps 5 to 10: height, support, length, area, buckling length,
// eccentricities, loaded area.
void Geometrie(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  Stab_MwkOps* o = L.o;
  const double dw = L.d_w;

  r->Hoehe = d->Hoehe;
  if (L.pfad == Mwk_Pfad::EC6_Allgemein && d->Halterung >= 1 && d->Halterung <= 3 &&
      (L.nw.Exzentrizitaet || L.nw.Randdehnung)) {
    const double grenze = Grenze_h_d(d->Halterung, d->Laenge / dw);
    if (d->Randabstand_pruefen != 0 && d->Hoehe / dw > grenze) {
      r->Hoehe = grenze * dw;
      r->Status |= kMwk_Hoehe_begrenzt;
    }
  }

  r->Halterung = d->Halterung;
  r->Laenge = d->Laenge;
  if (d->Randabstand_pruefen != 0 && d->Pfeiler == 0) {
    // Beyond 15 times the thickness the wall counts as held at head and foot only, and its length
    // is cut to that limit, which also lowers the area below. With d = 24 cm the limit is 3.6 m,
    // so a wall of 5 m goes on with 3.6 m.
    if (d->Halterung == 2 && d->Laenge > 15.0 * dw) {
      r->Halterung = 1;
      r->Laenge = 15.0 * dw;
      r->Status |= kMwk_Halterung_reduziert;
    } else if (d->Halterung == 3 && d->Laenge > 30.0 * dw) {
      r->Halterung = 1;
      r->Laenge = 30.0 * dw;
      r->Status |= kMwk_Halterung_reduziert;
    }
  }

  // Metres times centimetres times 100 gives cm²: a pier 0.24 m wide and 17.5 cm thick has 420
  // cm².
  r->Flaeche = r->Laenge * d->Dicke * 100.0;
  if (r->Flaeche > 0.0005) {
    if (r->Flaeche < kMwk_Mindestquerschnitt - 0.001) r->Status |= kMwk_Flaeche_klein;
    else if (r->Flaeche < 999.999) r->Status |= kMwk_Flaeche_kA;
  }
  if (d->Pfeiler != 0 && (r->Halterung == 2 || r->Halterung == 3)) {
    r->Status |= kMwk_Halterung_reduziert;
    if (d->Randabstand_pruefen != 0) r->Halterung = 1;
  }

  if (o->Knickwert >= 0.001) {
    if (r->Halterung > 0 && o->Knick_Eingabe == 1) {
      r->hk = Calc_Mwk_Knicklaenge(r->Halterung, dw, r->Hoehe, r->Laenge, 1.0, 0.0, o, L.annex());
      r->Status |= kMwk_Knicklaenge_berechnet;
    } else {
      r->hk = o->Knickwert * r->Hoehe;
    }
  } else {
    const double e_d = d->e_Kopf < -0.001 ? Kopf_Exzentrizitaet(d) : d->e_Kopf;
    // A load ratio that was not given counts as 1.0, that is, equal design loads at head and foot.
    const double rr = d->Faktor_Knicklaenge < -0.001 ? 1.0 : d->Faktor_Knicklaenge;
    // This must come before the call, which reads Massivdecke to decide on the ceiling reduction.
    // The option stays 0 in the working record, which in a series is the caller's own.
    if (o->Auflager_zentrieren > 0) o->Massivdecke = 0;
    r->hk = Calc_Mwk_Knicklaenge(r->Halterung, dw, r->Hoehe, r->Laenge, rr, e_d, o, L.annex());
    r->Status |= kMwk_Knicklaenge_berechnet;
  }
  r->hk_l = r->hk / r->Laenge;
  r->Schlankheit = r->hk / dw;

  // A given value up to 0.0005 m counts as not given; a buckling length of 2.7 m then yields 0.006
  // m.
  r->e_init = d->e_init > 0.0005 ? d->e_init : r->hk / 450.0;
  if (r->Halterung == 0) r->e_init = 0.0;
  L.e_t = d->Pfeiler == 0 && d->e_t > 0.001 ? d->e_t * 0.01 : 0.0;

  r->Flaeche_Querschnitt = o->l1 * o->d1;
  // Without a loaded area in the options a square with the wall thickness as its side is used, 576
  // cm² for 24 cm; the eccentricity test applies only to an entered area.
  if (r->Flaeche_Querschnitt < 0.0005) {
    r->Flaeche_Querschnitt = d->Dicke * d->Dicke;
    r->Status |= kMwk_Keine_Teilflaeche;
  } else if (std::fabs(o->e1) > d->Dicke / 4.0 + 0.001) {
    r->Status |= kMwk_Teilflaeche_Exzentrizitaet;
  }
}

// Step 11: the material of the run from the options.
int Material(Mwk100_Lauf& L) {
  const Stab_MwkOps* o = L.o;
  Result_Mwk100* r = L.r;
  Mwk_Materialbeschreibung& m = r->Material;
  Init_Mwk_Materialbeschreibung(&m);
  m.Katalogstein = o->Katalogstein;
  m.Festigkeitsklasse = o->Festigkeitsklasse;
  m.Moertelgruppe = o->Moertelgruppe;
  m.Steinsorte = o->Steinsorte;
  m.Lochbild = o->Lochbild;
  m.Rohdichteklasse = o->Rohdichteklasse;
  m.fk_Abminderung = o->fk_Abminderung;
  // A stone that the catalogue lists with an approval is treated like free input: its strengths
  // come from the options, not from the stone class.
  m.Freie_Parameter =
      o->Freie_Parameter != 0 || Get_Mwk_Katalogstein_Zulassung(o->Steinsorte, o->Katalogstein) != 0 ? 1 : 0;
  if (m.Freie_Parameter != 0) {
    m.fk = o->fk; m.E = o->E; m.fb = o->fb; m.fbt = o->fbt;
    m.fvk0 = o->fvk0; m.fxk1 = o->fxk1; m.fxk2 = o->fxk2;
  }
  m.phi_Ende = o->phi_Ende;
  m.Grenzschlankheit = o->Grenzschlankheit;
  m.k_A = 1.0;
  // Only sections from 400 to below 1000 cm² are reduced, and an entered k_A goes before the one
  // from the rules. The library call takes m², so 600 cm² is passed as 0.06.
  if (r->Flaeche >= kMwk_Mindestquerschnitt && r->Flaeche < 1000.0)
    m.k_A = o->k_A >= 0.001 ? o->k_A : Get_Mwk_kA(*L.regeln, r->Flaeche * 0.0001);
  m.zeta = o->zeta;
  m.gamma_M = o->gamma_M;
  return Fill_Mwk_Materialbeschreibung(*L.regeln, &m);
}

// A run on its working copy `d` of the input; the answer of Calc_Mwk100.
int Ein_Lauf(Data_Mwk100& d, const Mwk100_Nachweise& proofs, const Mwk_Regeln& regeln, Result_Mwk100* r) {
  if (Check_Data_Mwk100(d) != 0) return 1;
  Stab_MwkOps* o = &d.Optionen;
  // Both factors are settled before Material copies them; the value held in the options goes in as
  // an argument and is overwritten by the answer.
  o->gamma_M = Get_Mwk_GammaM(regeln, o->Bemessungssituation, o->gamma_M);
  o->zeta = Get_Mwk_Zeta(regeln, o->Bemessungssituation, o->zeta);
  Clamp_Lasten_Mwk100(&d);

  Mwk100_Lauf L;
  L.d = &d;
  L.r = r;
  L.o = o;
  L.regeln = &regeln;
  L.pfad = Mwk100_Pfad(L.annex());
  L.d_w = d.Dicke * 0.01;
  L.lambda_lim = L.annex() != nullptr ? 27.0 : 25.0;
  L.e_t = 0.0;
  Schalter(L, proofs);
  Geometrie(L);
  if (Material(L) != 0) return 1;
  r->phi_1 = r->Material.phi_Ende;
  r->phi_2 = r->Material.Grenzschlankheit;

  const Mwk100_Schalter& nw = L.nw;
  const bool gzg = nw.Exzentrizitaet || nw.Randdehnung;
  const bool gzt = nw.Druck || nw.Zug || nw.Schub || nw.Knicken || nw.Kellerwand || nw.Teilflaeche ||
                   nw.Horizontallast || nw.Mindestauflast;
  // A request for the combined proof alone ends here too, since it needs compression and buckling.
  // The answer is still 0, and geometry and material are already in the result.
  if (!gzg && !gzt) {
    r->Status |= kMwk_Keine_Lasten;
    return 0;
  }
  if (gzt) {
    // The proofs on the ULS load cases need at least one of them.
    auto mit_Lasten = [&](int on, void (*nachweis)(Mwk100_Lauf&)) {
      if (!on) return;
      // A missing load case sets a status bit and the run goes on, so the remaining proofs are
      // still made.
      if (d.n_Lasten <= 0) r->Status |= kMwk_Keine_Lasten;
      else nachweis(L);
    };
    mit_Lasten(nw.Druck, Mwk100_Druck);
    mit_Lasten(nw.Knicken, Mwk100_Knicken);
    mit_Lasten(nw.Druck && nw.Knicken && nw.Biegung_Knicken && d.Pfeiler == 0, Mwk100_Kombiniert);
    mit_Lasten(nw.Schub, Mwk100_Schub);
    // From here on the proofs are called even when the ULS list is empty, so each of them has to
    // cope with n_Lasten = 0.
    if (nw.Teilflaeche) Mwk100_Teilflaeche(L);
    if (nw.Zug) Mwk100_Platte(L);
    if (nw.Horizontallast && d.Pfeiler == 0) Mwk100_Aussergewoehnlich(L);
    if (nw.Kellerwand && d.Pfeiler == 0) Mwk100_Kellerwand(L);
    if (nw.Mindestauflast && d.Pfeiler == 0) Mwk100_Mindestauflast(L);
  }
  if (nw.Exzentrizitaet) Mwk100_Exzentrizitaet(L);
  if (nw.Randdehnung) Mwk100_Randdehnung(L);

  // The material is filled again from the factors as they stand in the options after the proofs,
  // so a change made on the way shows in the result. A failure here answers 1 although the proofs
  // have run.
  r->Material.gamma_M = L.o->gamma_M;
  r->Material.zeta = L.o->zeta;
  return Fill_Mwk_Materialbeschreibung(regeln, &r->Material) != 0 ? 1 : 0;
}

}  // namespace

Lauf_Mwk100 Calc_Mwk100(const Data_Mwk100& data, const Mwk100_Nachweise& proofs, const Mwk_Regeln& regeln) {
  Lauf_Mwk100 lauf;
  Init_Result_Mwk100(&lauf.Ergebnis);
  // Ein_Lauf writes factors, counts and options into its input, so the caller's constant record
  // has to be copied first.
  Data_Mwk100 d = data;  // the run's working record
  lauf.Antwort = Ein_Lauf(d, proofs, regeln, &lauf.Ergebnis);
  return lauf;
}

int Mwk100_Serie::Lauf(Data_Mwk100& d, const Mwk100_Nachweise& proofs, const Mwk_Regeln& regeln) {
  // The rows this run may fill: below its bounded counts (the proofs on the
  // ULS cases fill LF, those on the rare or frequent cases LF_GZG).
  const int n_lf = std::clamp(d.n_Lasten, 0, kMwk100_Max_Lasten);
  const int n_gzg = std::max(std::clamp(d.n_Lasten_Selten, 0, kMwk100_Max_Lasten),
                             std::clamp(d.n_Lasten_Haeufig, 0, kMwk100_Max_Lasten));
  // Clearing up to the larger count removes leftovers: after a run with 5 cases, one with 3 clears
  // 5 rows, so rows 3 and 4 hold no old values.
  Init_Result_Mwk100_Zeilen(&r_, std::max(n_lf, n_lf_), std::max(n_gzg, n_gzg_));
  n_lf_ = n_lf;
  n_gzg_ = n_gzg;
  return Ein_Lauf(d, proofs, regeln, &r_);
}

}  // namespace kuvo
