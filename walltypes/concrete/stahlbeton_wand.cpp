// Design of a reinforced-concrete wall loaded in its plane: the membrane
// forces at the 15 design points, each point designed by the concrete check
// driver (reinforcement of both directions, principal compressive stress),
// the running maxima over the calls of one calculation and the failure scan.
// The anchor force of the wall foot: stahlbeton_anker.cpp.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "codes/codenames.h"
#include "codes/nad.h"
#include "concrete/materials/fwbemop.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

// The wall's work records of the driver.
struct Wand_Arbeitssatz {
  Btn015_Bauteil Bauteil;
  Nachweis_Lastfall Lastfaelle[kNachweis_Lastfaelle];
  Btn015_Ergebnis Ergebnis;
  Faltwerk_BemeOps Optionen;
};

// State of the wall checks: the work records (one wall at a time) and the
// safety factors of the side file, read once in a session and shared with
// the columns (Stahlbeton_BOP).
struct Wand_Zustand {
  Wand_Arbeitssatz satz;
  BOP_Sicherheitsbeiwerte bop;
};
Wand_Zustand& Zustand() {
  // Process-wide, as the calculation checks one element at a time.
  static Wand_Zustand z;
  return z;
}
Wand_Arbeitssatz& Arbeitssatz() { return Zustand().satz; }

// Every double 0.0, the status words 0, every position -1, `Fehler` 0.
void Initialisieren(Stahlbetonwand_Result& r) {
  r = Stahlbetonwand_Result{};
  r.Zustand = 0;
}

// A designed point: v replaces the slot when larger, with the companion
// value of that call and the point's forces.
void Groesser_mit(double v, double& slot, double begleit, double& slot_begleit, double& slot_nyy, double& slot_nxy,
                  double nyy, double nxy) {
  if (!(v > slot)) return;
  slot = v;
  slot_begleit = begleit;
  slot_nyy = nyy;
  slot_nxy = nxy;
}

void Groesser(double v, double& max, Sb_Position& pos, int i, int j) {
  if (v > max) {
    max = v;
    pos = Sb_Position{i, j};
  }
}

// The design of a point with its membrane forces.
struct Sb_Entwurf {
  double nyy = 0, nxy = 0;
  int found = 0;
  Sb_Punktwerte p;
};

// The first of n designs whose forces are bit-identical to nyy, nxy; null
// if none.
const Sb_Entwurf* Sb_Entwurf_gleicher_Kraefte(const Sb_Entwurf* entwuerfe, int n, double nyy, double nxy) {
  const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  for (int k = 0; k < n; ++k)
    if (bits(entwuerfe[k].nyy) == bits(nyy) && bits(entwuerfe[k].nxy) == bits(nxy)) return &entwuerfe[k];
  return nullptr;
}

}  // namespace

bool Massgebend_ersetzt(double wert_alt, double neben_alt, double wert, double neben) {
  if (wert_alt < -0.1) return false;  // not determinable: stays
  if (wert < -0.1) return true;
  return wert > wert_alt || (wert == wert_alt && neben > neben_alt);
}

Sb_Aufruf Sb_Aufruf_vorbereiten(int k, const NAD_EC2_Params& annex) {
  Sb_Aufruf a;
  a.Eurocode = k > 99;
  if (a.Eurocode) k -= kSb_Eurocode;
  a.Riss = k == kSb_Riss;
  a.Modus = a.Eurocode ? (a.Riss ? 42 : 41) : (a.Riss ? 32 : 31);
  a.Annex = &annex;
  a.Situation = (k >= 0 && k <= 2) ? k : 0;
  Set_Norm_Ausgabe(0);
  return a;
}

BOP_Sicherheitsbeiwerte& Stahlbeton_BOP() { return Zustand().bop; }

double Stahlbetonwand_Biegebeiwert(double L, double h, double H) {
  // Edge line load of the moment H·h on the section of length L:
  // n = M / W with W = L²/6 per unit thickness.
  return 6.0 * H * h / (L * L);
}

double Stahlbetonwand_nyy(double qa_t, double qe_t, double m, int i, int j) {
  const double eta = i / 4.0, xi = j / 2.0;
  // Linear support load plus the bending part: zero at the top, full at the foot.
  return qa_t + eta * (qe_t - qa_t) + xi * m * (1.0 - 2.0 * eta);
}

double Stahlbetonwand_nxy(double L, double H, int i) {
  const double eta = i / 4.0;
  // Parabolic shear flow of a rectangle: -1.5·H/L at mid-length, 0 at the ends.
  return (6.0 * (eta - 0.5) * (eta - 0.5) - 1.5) * H / L;
}

bool Hauptdruck_ueberschritten(const Btn015_Ergebnis& e) {
  return (e.Flags & kBtn015_Schub) != 0 && e.Schub < -0.1 && e.Schub_Ergebnis > 0.001 &&
         Widerstand_brauchbar(e.Schub_Grenze);
}

int Stahlbetonwand_Punkt_Auswerten(int antwort, const Btn015_Ergebnis& e, double grund_h, double grund_v,
                                   Sb_Punktwerte* out, bool riss) {
  Sb_Punktwerte p;
  p.Status = static_cast<int32_t>(e.Flags);
  int gefunden = 1;
  // The driver's values count when it answered 0, or 1 for a principal
  // compressive stress above its limit alone; any other answer (a driver
  // that did not run) is no design at this point, as for columns.
  const bool gelaufen = antwort == 0 || (!riss && Hauptdruck_ueberschritten(e));
  if (!gelaufen || e.As_1 < -0.1 || e.As_2 < -0.1) {
    p.ash = p.asv = -1.0;
    gefunden = 0;
  } else {
    p.ash = std::max(grund_h, e.As_1);
    p.asv = std::max(grund_v, e.As_2);
  }
  if (!gelaufen || e.Schub_Ergebnis < -0.1) {
    p.sig1d = p.U = -1.0;
    gefunden = 0;
  } else {
    p.sig1d = e.Schub_Ergebnis;
    p.U = e.Ausnutzung;
    // The stress check of the design ran (flag 0x100) with a principal
    // compressive stress against a limit that carries nothing: the driver
    // answers no utilisation (-1.0), the point keeps why. (Without stress,
    // as in a zone in tension, there is no limit and nothing to check.)
    if (!riss && (e.Flags & kBtn015_Schub) != 0 && e.Schub_Ergebnis > 0.001 && e.Ausnutzung < -0.1 &&
        !Widerstand_brauchbar(e.Schub_Grenze)) {
      p.Grenze_fehlt = true;
      p.Grenze = e.Schub_Grenze;
    }
  }
  if (out != nullptr) *out = p;
  return gefunden;
}

int Calc_Stahlbetonwand_Punkt(const Stahlbeton_Daten& rec, int k, double nxx, double nyy, double nxy,
                              Sb_Punktwerte* out, const NAD_EC2_Params& annex, Btn015_Treiber treiber) {
  const Sb_Aufruf a = Sb_Aufruf_vorbereiten(k, annex);
  const bool riss = a.Riss;
  if (out != nullptr) *out = Sb_Punktwerte{};

  Wand_Arbeitssatz& s = Arbeitssatz();
  s.Optionen = Stahlbeton_Wandoptionen(rec);  // the input check mirrored the record's distances into it
  Init0_Btn015_Bauteil(&s.Bauteil);
  Init0_Nachweis_Lastfaelle(s.Lastfaelle);
  const double grund_h = riss ? 0.0 : rec.Grundbewehrung_horizontal;
  const double grund_v = riss ? 0.0 : rec.Grundbewehrung_vertikal;
  Btn015_Bauteil& b = s.Bauteil;
  b.Elementart = 8;
  b.Querschnittsform = -1;  // plate strip
  b.Abmessung[0] = rec.Dicke;
  b.Abmessung[1] = 100.0;  // strip width, cm
  b.l0 = b.l = b.ei = 0.0;
  b.Optionen = &s.Optionen;
  b.Annex = a.Annex;
  b.As_vorh[0] = grund_h;
  b.As_vorh[1] = grund_v;
  b.As_Wert_5 = 0.0;
  s.Lastfaelle[0].Wert[0] = nxx;
  s.Lastfaelle[0].Wert[1] = nyy;
  s.Lastfaelle[0].Wert[2] = nxy;
  Init0_Btn015_Ergebnis(&s.Ergebnis);
  Btn015_Lauf lauf;  // the working state of this one check
  lauf.BOP = Stahlbeton_BOP();
  const int antwort = treiber(lauf, 1, a.Modus, a.Situation, &b, 1, s.Lastfaelle, &s.Ergebnis);
  Stahlbeton_BOP() = lauf.BOP;
  const int gefunden = Stahlbetonwand_Punkt_Auswerten(antwort, s.Ergebnis, grund_h, grund_v, out, riss);
  if (out != nullptr) out->Situation = a.Situation;
  return gefunden;
}

void Stahlbetonwand_Punkt_Eintragen(Stahlbetonwand_Result& r, int i, int j, bool riss, int found,
                                    const Sb_Punktwerte& p, double nyy, double nxy) {
  if (found == 0) {
    // No design at this point: its slots are overwritten without comparison.
    if (riss) {
      r.ash_riss[i][j] = r.ash_zu_asv_riss[i][j] = p.ash;
      r.asv_riss[i][j] = r.asv_zu_ash_riss[i][j] = p.asv;
      r.nyy_ash_riss[i][j] = r.nyy_asv_riss[i][j] = nyy;
      r.nxy_ash_riss[i][j] = r.nxy_asv_riss[i][j] = nxy;
    } else {
      r.ash_bem[i][j] = r.ash_zu_asv_bem[i][j] = p.ash;
      r.asv_bem[i][j] = r.asv_zu_ash_bem[i][j] = p.asv;
      r.nyy_ash_bem[i][j] = r.nyy_asv_bem[i][j] = r.nyy_sig[i][j] = nyy;
      r.nxy_ash_bem[i][j] = r.nxy_asv_bem[i][j] = r.nxy_sig[i][j] = nxy;
      r.sig1d[i][j] = p.sig1d;
      r.U_sig[i][j] = p.U;
      r.Situation_sig[i][j] = p.Situation;
    }
    r.ash_end[i][j] = p.ash;
    r.asv_end[i][j] = p.asv;
  } else if (riss) {
    Groesser_mit(p.ash, r.ash_riss[i][j], p.asv, r.asv_zu_ash_riss[i][j], r.nyy_ash_riss[i][j], r.nxy_ash_riss[i][j],
                 nyy, nxy);
    Groesser_mit(p.asv, r.asv_riss[i][j], p.ash, r.ash_zu_asv_riss[i][j], r.nyy_asv_riss[i][j], r.nxy_asv_riss[i][j],
                 nyy, nxy);
  } else {
    Groesser_mit(p.ash, r.ash_bem[i][j], p.asv, r.asv_zu_ash_bem[i][j], r.nyy_ash_bem[i][j], r.nxy_ash_bem[i][j],
                 nyy, nxy);
    Groesser_mit(p.asv, r.asv_bem[i][j], p.ash, r.ash_zu_asv_bem[i][j], r.nyy_asv_bem[i][j], r.nxy_asv_bem[i][j],
                 nyy, nxy);
    if (Massgebend_ersetzt(r.U_sig[i][j], r.sig1d[i][j], p.U, p.sig1d)) {
      r.sig1d[i][j] = p.sig1d;
      r.U_sig[i][j] = p.U;
      r.Situation_sig[i][j] = p.Situation;
      r.nyy_sig[i][j] = nyy;
      r.nxy_sig[i][j] = nxy;
    }
  }
  if (found != 0) {
    if (p.ash > r.ash_end[i][j]) r.ash_end[i][j] = p.ash;
    if (p.asv > r.asv_end[i][j]) r.asv_end[i][j] = p.asv;
  }
  r.Punkt_Status[i][j] |= p.Status;
  r.Status_Gesamt |= p.Status;
}

void Stahlbetonwand_Maxima(Stahlbetonwand_Result& r, bool riss) {
  for (int i = 0; i < kSb_Punkte_L; ++i)
    for (int j = 0; j < kSb_Punkte_H; ++j) {
      if (!(r.ash_end[i][j] > -0.001 && r.asv_end[i][j] > -0.001 && r.U_sig[i][j] > -0.001)) continue;
      if (riss) {
        Groesser(r.ash_riss[i][j], r.ash_riss_max, r.Pos_ash_riss_max, i, j);
        Groesser(r.asv_riss[i][j], r.asv_riss_max, r.Pos_asv_riss_max, i, j);
      } else {
        Groesser(r.ash_bem[i][j], r.ash_bem_max, r.Pos_ash_bem_max, i, j);
        Groesser(r.asv_bem[i][j], r.asv_bem_max, r.Pos_asv_bem_max, i, j);
        if (Massgebend_ersetzt(r.Umax, r.sig1d_max, r.U_sig[i][j], r.sig1d[i][j])) {
          r.sig1d_max = r.sig1d[i][j];
          r.Umax = r.U_sig[i][j];
          r.Situation_sig1d_max = r.Situation_sig[i][j];
          r.Pos_sig1d_max = r.Pos_sig1d_max_2 = Sb_Position{i, j};
        }
      }
      Groesser(r.ash_end[i][j], r.ash_end_max, r.Pos_ash_end_max, i, j);
      Groesser(r.asv_end[i][j], r.asv_end_max, r.Pos_asv_end_max, i, j);
    }
  // Failure scan: the first point without design marks the wall.
  for (int i = 0; i < kSb_Punkte_L; ++i)
    for (int j = 0; j < kSb_Punkte_H; ++j) {
      if (!(r.ash_end[i][j] < -0.1 || r.asv_end[i][j] < -0.1 || r.U_sig[i][j] < -0.1)) continue;
      const Sb_Position p{i, j};
      r.Pos_ash_end_max = r.Pos_asv_end_max = r.Pos_sig1d_max = p;
      if (r.ash_riss[i][j] < -0.1 || r.asv_riss[i][j] < -0.1) r.Pos_ash_riss_max = r.Pos_asv_riss_max = p;
      if (r.ash_bem[i][j] < -0.1 || r.asv_bem[i][j] < -0.1 || r.U_sig[i][j] < -0.1)
        r.Pos_ash_bem_max = r.Pos_asv_bem_max = r.Pos_sig1d_max_2 = p;
      r.ash_end_max = r.ash_end[i][j];
      r.asv_end_max = r.asv_end[i][j];
      r.sig1d_max = r.sig1d[i][j];
      r.Umax = r.U_sig[i][j];
      r.Situation_sig1d_max = r.Situation_sig[i][j];
      r.Zustand = 1;
      return;
    }
}

void Check_Stahlbetonwand(const Stahlbeton_Daten& rec, double L, double h, int k, double qa, double qe, double H,
                          Stahlbetonwand_Result* res, const Nachweis_Kontext& kontext, Btn015_Treiber treiber) {
  if (res == nullptr) return;
  // A wall with unusable input, or without length or height, gets no design.
  if (!(L > 0.0) || !(h > 0.0)) return;
  Stahlbeton_Daten geprueft = rec;
  std::string befund;
  if (Check_Stahlbeton_Eingabe(geprueft, 0, 0, &befund) != 0) {
    while (!befund.empty() && (befund.back() == '\n' || befund.back() == ' ')) befund.pop_back();
    std::snprintf(res->Eingabefehler, sizeof res->Eingabefehler, "%s", befund.c_str());
    return;
  }
  if (k < 0) {
    Initialisieren(*res);
    return;
  }
  const int k_aufruf = k;  // with the Eurocode flag, as received
  if (k > 99) k -= kSb_Eurocode;
  const bool riss = k == kSb_Riss;

  const double m = Stahlbetonwand_Biegebeiwert(L, h, H);
  const double qa_t = -qa, qe_t = -qe;  // compression negative, tension positive
  // A point whose forces are bit-identical to those of an earlier point of
  // this call takes that point's design: every other input of the driver
  // (record, check, annex) is the same for all points of the call. Without
  // a horizontal load the three heights of a row are equal; those of the
  // middle row (η = 0.5) always are, as the bending part vanishes there.
  Sb_Entwurf entwuerfe[kSb_Punkte_L * kSb_Punkte_H];
  int n_entwuerfe = 0;
  for (int i = 0; i < kSb_Punkte_L; ++i)
    for (int j = 0; j < kSb_Punkte_H; ++j) {
      const double nyy = Stahlbetonwand_nyy(qa_t, qe_t, m, i, j);
      const double nxy = Stahlbetonwand_nxy(L, H, i);
      const Sb_Entwurf* e = Sb_Entwurf_gleicher_Kraefte(entwuerfe, n_entwuerfe, nyy, nxy);
      if (e == nullptr) {
        Sb_Entwurf& neu = entwuerfe[n_entwuerfe++];
        neu.nyy = nyy;
        neu.nxy = nxy;
        neu.found = Calc_Stahlbetonwand_Punkt(geprueft, k_aufruf, 0.0, nyy, nxy, &neu.p, kontext.EC2, treiber);
        e = &neu;
      }
      Stahlbetonwand_Punkt_Eintragen(*res, i, j, riss, e->found, e->p, nyy, nxy);
    }

  // Why a check of this call has no resistance (the first reason of the
  // calculation stands in the record).
  std::string grund;
  for (int n = 0; n < n_entwuerfe && grund.empty(); ++n)
    if (entwuerfe[n].p.Grenze_fehlt)
      grund = Widerstand_Grund("Grenzwert der Hauptdruckspannung", entwuerfe[n].p.Grenze);
  if (geprueft.Ankerkraft_berechnen == 1 && k >= 0 && k <= 2) {
    Sb_Anker a = Calc_Stahlbetonwand_Anker(L, qa_t, qe_t, m);
    a.Situation = k;
    const double Asz = a.Kontrolle ? Calc_Anker_Bewehrung(geprueft, a.Z, k, kontext, &grund) : 0.0;
    Stahlbetonwand_Anker_Eintragen(*res, a, Asz);
  }
  Stahlbetonwand_Maxima(*res, riss);
  if (res->Grund[0] == '\0' && !grund.empty()) std::snprintf(res->Grund, sizeof res->Grund, "%s", grund.c_str());
  if (res->Grund[0] != '\0') res->Zustand = 1;
}

}  // namespace kuvo
