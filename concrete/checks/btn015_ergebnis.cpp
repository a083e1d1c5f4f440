// Records of the wall types and the result transfer of the check driver:
// the per-load-case results of a run condensed into Btn015_Ergebnis.
#include <algorithm>
#include <cmath>

#include "concrete/checks/btn015.h"
#include "concrete/checks/btn015_transfer.h"

namespace kuvo {

namespace {

// Reduces two arrays that share one index, the load entries Last15 and the section results
// Result15, to one set of governing values in the caller's Btn015_Ergebnis. The transfers build on
// each other through that record: kBtn015_Unbewehrt, set by Transfer_Stuetze_Unbewehrt, switches
// the reinforcement and shear transfers to other rules, and the fire transfer raises the areas
// left by the reinforcement transfer. Flags are only added, so the record needs
// Init0_Btn015_Ergebnis before a new run. Apply_Zusatzausmitte is the one function here that
// changes the input record; it rewrites the moments of the load list.
constexpr double kNull = 0.001;
// Lies between 0, a valid area, and the marker -1.0 written on failure, so rounding noise such as
// -0.0005 still counts as found.
constexpr double kFehlt = -0.1;  // below: a value that was not found

bool Groesser(double a, double b) { return a > b + kNull; }
bool Gleich(double a, double b) { return std::fabs(a - b) <= kNull; }
double Null_wenn_klein(double w) { return std::fabs(w) < kNull ? 0.0 : w; }

const Result15* Datensatz(const Btn015_Eingabe* e, int i) {
  return e->Ergebnis.Result15_Speicher != nullptr ? &e->Ergebnis.Result15_Speicher[i] : nullptr;
}

void Fall_Flags(const Result15& r, Btn015_Ergebnis* erg) {
  if (r.Flags[2] & kR15_B2_Robust) erg->Flags |= kBtn015_Robustheit;
  if (r.Flags[0] & kR15_B0_Melden) erg->Flags |= kBtn015_Fall_Flag;
}

// The Last15 entry with the smallest N (compression governs); of two
// entries within 0.001 the larger |M|.
int Massgebender_Fall(const Btn015_Eingabe* e, double* N, double* M) {
  // -1 marks an empty list; N and M then keep the caller's values. After (-100, 5) the entry
  // (-100.0005, -8) ties on N and wins through |M|, while (-90, 50) loses on N in spite of its
  // larger moment.
  int k = -1;
  for (int i = 0; i < e->Lasten.Anzahl_Last15; ++i) {
    const double n = Null_wenn_klein(e->Lasten.Last15_Eintraege[i].Wert[1]);
    const double m = Null_wenn_klein(e->Lasten.Last15_Eintraege[i].Wert[2]);
    if (k < 0 || n < *N - kNull || (Gleich(n, *N) && std::fabs(m) > std::fabs(*M))) {
      k = i;
      *N = n;
      *M = m;
    }
  }
  return k;
}

}  // namespace

void Init0_Btn015_Bauteil(Btn015_Bauteil* b) {
  if (b != nullptr) *b = Btn015_Bauteil{};
}

void Init0_Nachweis_Lastfaelle(Nachweis_Lastfall* faelle) {
  if (faelle == nullptr) return;
  for (int i = 0; i < kNachweis_Lastfaelle; ++i) faelle[i] = Nachweis_Lastfall{};
}

void Init0_Btn015_Ergebnis(Btn015_Ergebnis* r) {
  if (r != nullptr) *r = Btn015_Ergebnis{};
}

namespace {

// Switches 0 to 5 of the design codes 31/41 and the crack codes 32/42.
int Auswahl_setzen(int check_code, Nachweis_Auswahl* a, const std::int32_t (&bemessung)[6]) {
  if (a == nullptr) return 0;
  *a = Nachweis_Auswahl{};
  static constexpr std::int32_t kRiss[6] = {4, 0, 1, 1, 1, 2};
  const std::int32_t* t = nullptr;
  if (check_code == 31 || check_code == 41) t = bemessung;
  else if (check_code == 32 || check_code == 42) t = kRiss;
  // Codes outside both groups keep the default switches and still answer 1; 0 only means a null
  // pointer.
  if (t != nullptr) std::copy(t, t + 6, a->Schalter);
  return 1;
}

}  // namespace

int Set_Nachweis_Auswahl_Stab(int check_code, Nachweis_Auswahl* a) {
  static constexpr std::int32_t kBemessung[6] = {1, 1, 1, 0, 0, 2};
  return Auswahl_setzen(check_code, a, kBemessung);
}

// Differs from the Stab table only in switches 4 and 5, which are 2 and 0 instead of 0 and 2. For
// codes 32 and 42 both functions give the same switches, since kRiss is shared.
int Set_Nachweis_Auswahl_Flaeche(int check_code, Nachweis_Auswahl* a) {
  static constexpr std::int32_t kBemessung[6] = {1, 1, 1, 0, 2, 0};
  return Auswahl_setzen(check_code, a, kBemessung);
}

int Transfer_Stuetze_Unbewehrt(const Btn015_Eingabe* e, const Stuetze_Transfer& t, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr) return 1;
  r->Flags |= kBtn015_Unbewehrt;
  if (t.Schlankheit_pruefen && t.h_m > 0.0) {
    r->Schlankheit = t.l_m / t.h_m;
    // A lower limit of 0 switches its test off, because a limit counts only above kNull. Outside
    // Eurocode l_m = 3.0 and h_m = 0.24 give 12.5, which is above 2.5 and sets kBtn015_Schlank.
    r->Grenze_unten = t.Eurocode ? 0.0 : 2.5;
    r->Grenze_oben = t.Eurocode ? 86.0 : 85.0;
    if (r->Grenze_unten > kNull && r->Schlankheit > r->Grenze_unten) r->Flags |= kBtn015_Schlank;
    if (r->Grenze_oben > kNull && r->Schlankheit > r->Grenze_oben) r->Flags |= kBtn015_Schlank_Grenze;
  }
  double N = 0.0, M = 0.0;
  const int k = Massgebender_Fall(e, &N, &M);
  // Compression is negative. Without a load case or without compression the resistance is not
  // calculated, and NRd, etot, N and M of the record stay as they were.
  if (k < 0 || N >= -kNull) return 0;
  const double ex = N != 0.0 ? M / N : 0.0;
  const bool schlank = (r->Flags & kBtn015_Schlank) != 0;
  const Unbewehrt_Ergebnis u = Calc_NRd_Unbewehrt(t.b_m, t.h_m, t.fc, t.fck, ex, t.ei_m, t.l0_m, schlank);
  r->NRd = u.NRd_kN;
  r->etot = u.etot_mm;
  r->N = N;
  r->M = M;
  // Both forces carry their sign: with NRd_kN = -500 a load of -300 passes, while -600 goes on to
  // the overload values.
  if (N >= u.NRd_kN) return 0;
  // Overloaded.
  r->As_1 = r->As_2 = -1.0;
  r->d = r->x = r->Tiefe_3 = 0.0;
  if (e->Optionen.Schubbemessung != 0) {
    const Result15* d = Datensatz(e, k);
    // A negative Schub also keeps Transfer_Stuetze_Schub from entering its loop, so these values
    // survive a later call of it.
    r->Schub = -1.0;
    r->Schub_Ergebnis = d != nullptr ? d->Schub_Ergebnis : 0.0;
    r->Schub_Zweit = -1.0;
    r->Ausnutzung = -1.0;
  }
  r->Flags |= kBtn015_Versagt;
  return 1;
}

// For reinforced sections each face takes its own largest area, so As_1 and As_2 can come from
// different load cases, while As_Summe, N, M and the depths come together from one case. Case 0
// overwrites what the record held. The first area not found ends the loop, returns 1 and leaves
// the N and M of that case.
int Transfer_Stuetze_Bewehrung(const Btn015_Eingabe* e, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr || e->Ergebnis.Result15_Speicher == nullptr) return 1;
  const bool unbewehrt = (r->Flags & kBtn015_Unbewehrt) != 0;
  double Nk = 0.0, Mk = 0.0;
  const int kept = unbewehrt ? Massgebender_Fall(e, &Nk, &Mk) : -1;
  int ergebnis = 0;
  for (int i = 0; i < e->Lasten.Anzahl_Last15 && r->As_Summe >= kFehlt; ++i) {
    const Result15& d = e->Ergebnis.Result15_Speicher[i];
    const double* w = e->Lasten.Last15_Eintraege[i].Wert;
    Fall_Flags(d, r);
    if (d.As[0] < kFehlt || d.As[1] < kFehlt) {
      r->As_1 = r->As_2 = r->Begleit_1a = r->Begleit_2a = r->Begleit_1b = r->Begleit_2b = r->As_Summe = -1.0;
      r->N = w[1];
      r->M = w[2];
      r->Flags |= kBtn015_Versagt;
      ergebnis = 1;
      break;
    }
    // Unreinforced sections take only the depths of the governing case, but the loop still visits
    // the other cases for their flags and failures.
    if (unbewehrt) {
      if (i == kept) {
        r->As_1 = r->As_2;
        r->d = d.d;
        r->x = d.xd * d.d;
        r->Tiefe_3 = d.zd * d.d;
      }
      continue;
    }
    const bool erster = i == 0;
    // Index 1 of the record feeds As_1, index 0 feeds As_2. On a tie the companions move to the
    // case with the larger As_Zweit, while the area keeps the larger value: 5.0 held and 4.9995
    // new leave 5.0.
    if (erster || Groesser(d.As[1], r->As_1) || (Gleich(d.As[1], r->As_1) && Groesser(d.As_Zweit[1], r->Begleit_1a))) {
      r->As_1 = std::max(d.As[1], erster ? d.As[1] : r->As_1);
      r->Begleit_1a = d.As_Zweit[1];
      r->Begleit_1b = d.As_min[1];
    }
    if (erster || Groesser(d.As[0], r->As_2) || (Gleich(d.As[0], r->As_2) && Groesser(d.As_Zweit[0], r->Begleit_2a))) {
      r->As_2 = std::max(d.As[0], erster ? d.As[0] : r->As_2);
      r->Begleit_2a = d.As_Zweit[0];
      r->Begleit_2b = d.As_min[0];
    }
    const double summe = d.As_Zweit[0] + d.As_Zweit[1];
    // Equal sums are separated by the acting forces: sums of 4.0 and 4.0005 with N of -100 and
    // -300 let the second case supply N, M and the depths.
    const bool mehr = Gleich(summe, r->As_Summe) &&
                      (Groesser(std::fabs(w[1]), std::fabs(r->N)) || Groesser(std::fabs(w[2]), std::fabs(r->M)));
    if (erster || Groesser(summe, r->As_Summe) || mehr) {
      r->As_Summe = summe;
      r->N = w[1];
      r->M = w[2];
      r->d = d.d;
      r->x = d.xd * d.d;
      r->Tiefe_3 = d.zd * d.d;
    }
  }
  return ergebnis;
}

// Ranks reinforced cases by Schub_Wert, then Schub_Begleit, then Schub_Ergebnis, and takes the
// companions from the winning case so that the utilisation matches its limit. kBtn015_Unbewehrt
// must be decided before the call, since unreinforced sections are ranked by utilisation instead.
int Transfer_Stuetze_Schub(const Btn015_Eingabe* e, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr || e->Optionen.Schubbemessung == 0) return 0;
  if (e->Ergebnis.Result15_Speicher == nullptr) return 1;
  r->Flags |= kBtn015_Schub;
  const bool unbewehrt = (r->Flags & kBtn015_Unbewehrt) != 0;
  int ergebnis = 0;
  auto Ausnutzung = [](double wert, double grenze) { return grenze > kNull ? wert / grenze : 0.0; };
  for (int i = 0; i < e->Lasten.Anzahl_Last15 && r->Schub >= kFehlt; ++i) {
    const Result15& d = e->Ergebnis.Result15_Speicher[i];
    const bool erster = i == 0;
    if (d.Schub_Wert < kFehlt) {
      r->Schub = r->Schub_Begleit = r->Schub_Begleit_2 = r->Ausnutzung = -1.0;
      r->Schub_Ergebnis = d.Schub_Ergebnis;
      r->Schub_Winkelwert = d.Schub_Winkelwert;
      r->Schub_Zweit = d.Schub_Zweit;
      r->Schub_Grenze = d.Schub_Grenze;
      r->Flags |= kBtn015_Versagt;
      ergebnis = 1;
      break;
    }
    if (!unbewehrt) {
      auto Alle = [&] {
        r->Schub_Begleit = d.Schub_Begleit;
        r->Schub_Begleit_2 = d.Schub_Begleit_2;
        r->Schub_Ergebnis = d.Schub_Ergebnis;
        r->Schub_Winkelwert = d.Schub_Winkelwert;
        r->Schub_Zweit = d.Schub_Zweit;
        r->Schub_Grenze = d.Schub_Grenze;
        r->Ausnutzung = Ausnutzung(d.Schub_Ergebnis, d.Schub_Grenze);
      };
      if (erster || Groesser(d.Schub_Wert, r->Schub)) {
        r->Schub = d.Schub_Wert;
        Alle();
      } else if (Gleich(d.Schub_Wert, r->Schub)) {
        r->Schub = d.Schub_Wert;
        if (Groesser(d.Schub_Begleit, r->Schub_Begleit)) {
          Alle();
        } else if (Gleich(d.Schub_Begleit, r->Schub_Begleit)) {
          r->Schub_Begleit = d.Schub_Begleit;
          r->Schub_Begleit_2 = d.Schub_Begleit_2;
          if (Groesser(d.Schub_Ergebnis, r->Schub_Ergebnis)) {
            r->Schub_Ergebnis = d.Schub_Ergebnis;
            r->Schub_Winkelwert = d.Schub_Winkelwert;
            r->Schub_Zweit = d.Schub_Zweit;
            r->Schub_Grenze = d.Schub_Grenze;
            r->Ausnutzung = Ausnutzung(d.Schub_Ergebnis, d.Schub_Grenze);
          }
        }
      }
    } else {
      // The utilisation refers to Schub_Zweit here, not to Schub_Grenze as for reinforced
      // sections: 30 against 120 gives 0.25. A reference value of 0.001 or less gives 0 instead of
      // a division by zero.
      const double verh = d.Schub_Zweit > kNull ? d.Schub_Ergebnis / d.Schub_Zweit : 0.0;
      if (erster || Groesser(verh, r->Ausnutzung)) {
        r->Schub_Ergebnis = d.Schub_Ergebnis;
        r->Schub_Zweit = d.Schub_Zweit;
        r->Ausnutzung = verh;
      } else if (Gleich(verh, r->Ausnutzung) && Groesser(d.Schub_Ergebnis, r->Schub_Ergebnis)) {
        r->Schub_Ergebnis = d.Schub_Ergebnis;
        r->Schub_Zweit = d.Schub_Zweit;
      }
    }
    if (d.Flags[1] & kR15_B1_Schub) r->Schub = r->Schub_Begleit = -1.0;
  }
  return ergebnis;
}

// Expects m records per load case, the first half for direction 1 and the second for direction 2,
// as Init_Lasten_15 orders its rows. With m = 8 records 0 to 3 fill a1 and b1, and 4 to 7 fill a2
// and b2. Areas are merged into the record by maximum, so repeated calls accumulate.
int Transfer_Wand_Bewehrung(const Btn015_Eingabe* e, int anwendung, int faelle, int m, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr || e->Ergebnis.Result15_Speicher == nullptr || m < 1) return 1;
  const Result15* s = e->Ergebnis.Result15_Speicher;
  const int halb = std::max(m / 2, 1);
  double a1 = 0.0, b1 = 0.0, a2 = 0.0, b2 = 0.0;
  auto Aufnehmen = [&](const Result15& d, bool richtung1) {
    double& a = richtung1 ? a1 : a2;
    double& b = richtung1 ? b1 : b2;
    // A value not found stays: the maxima carry it to the test below.
    a = (d.As[0] < kFehlt || a < kFehlt) ? std::min(a, d.As[0]) : std::max(a, d.As[0]);
    b = (d.As[1] < kFehlt || b < kFehlt) ? std::min(b, d.As[1]) : std::max(b, d.As[1]);
  };
  // Robustness cases after the regular records: taken first.
  const int regulaer = faelle * m;
  // With 3 cases and m = 8 these start at record 24. They report robustness through
  // kR15_B0_Grenze, the regular records through kR15_B2_Robust in Fall_Flags.
  for (int j = regulaer; j < e->Lasten.Anzahl_Last15; ++j) {
    const Result15& d = s[j];
    Aufnehmen(d, j - regulaer < halb);
    if (d.Flags[0] & kR15_B0_Grenze) r->Flags |= kBtn015_Robustheit;
  }
  for (int i = 0; i < faelle; ++i)
    for (int j = 0; j < m; ++j) {
      const Result15& d = s[i * m + j];
      Aufnehmen(d, j < halb);
      Fall_Flags(d, r);
    }
  const double ratio = e->Optionen.Richtungsverhaeltnis;
  // The maxima start at 0, so a negative one can only be a value not found; it must reach the
  // tests below without being changed by the ratio.
  if (ratio > kNull && a1 >= 0.0 && a2 >= 0.0) {
    Apply_Richtungsverhaeltnis(ratio, &a1, &a2);
    if (b1 >= 0.0 && b2 >= 0.0) Apply_Richtungsverhaeltnis(ratio, &b1, &b2);
  }
  const bool unbewehrt = (r->Flags & kBtn015_Unbewehrt) != 0;
  if (anwendung == 94) {
    if (a1 < kFehlt || a2 < kFehlt) {
      r->As_1 = r->As_2 = r->As_Summe = -1.0;
      r->Flags |= kBtn015_Versagt;
      return 1;
    }
    if (!unbewehrt) {
      r->As_1 = std::max(r->As_1, a1);
      r->As_2 = std::max(r->As_2, a2);
      r->As_Summe = std::max(r->As_Summe, a1 + a2);
    } else {
      r->As_1 = r->As_2;
    }
    return 0;
  }
  if (a1 < kFehlt || b1 < kFehlt || a2 < kFehlt || b2 < kFehlt) {
    r->As_1 = r->As_2 = r->As_3 = r->As_4 = r->As_Summe = -1.0;
    r->Flags |= kBtn015_Versagt;
    return 1;
  }
  if (!unbewehrt) {
    r->As_1 = std::max(r->As_1, b1);
    r->As_2 = std::max(r->As_2, a1);
    r->As_3 = std::max(r->As_3, b2);
    r->As_4 = std::max(r->As_4, a2);
    // This is the largest sum of one call, not the sum of the four maxima: from a record at 0,
    // calls with areas 3, 1, 0, 0 and 1, 3, 0, 0 leave two layers of 3 but a sum of 4.
    r->As_Summe = std::max(r->As_Summe, a1 + b1 + a2 + b2);
  } else {
    r->As_3 = r->As_4;
    r->As_2 = r->As_3;
    r->As_1 = r->As_2;
  }
  return 0;
}

// Adds the additional reinforcement of the crack check to the existing one, layer by layer;
// columns and application 94 have two layers, other walls four. For columns As_Summe is not the
// layer sum but the largest additional area, stored with the N and M of its load case.
int Transfer_Riss(const Btn015_Eingabe* e, bool wand, int anwendung, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr) return 1;
  r->Flags |= kBtn015_Risslauf;
  const Btn015_Resultate& x = e->Ergebnis;
  const double* vorh = e->Optionen.As_vorh;  // layers 2, 1, 4, 3
  const double* zus = x.As_Riss;             // additional reinforcement, layers 1 to 4
  // As_vorh of layer i (1 to 4).
  auto V = [&](int i) { return vorh[i == 1 ? 1 : (i == 2 ? 0 : (i == 3 ? 3 : 2))]; };
  int ergebnis = 0;
  const int lagen = (wand && anwendung != 94) ? 4 : 2;
  auto Fehler = [&](std::uint32_t flag) {
    r->As_1 = r->As_2 = r->As_Summe = -1.0;
    if (lagen == 4) r->As_3 = r->As_4 = -1.0;
    r->Flags |= flag;
    ergebnis = 1;
  };
  if (!wand) {
    for (int lage = 0; lage < 2; ++lage) {
      const int lf = x.Riss_Lastfall[lage];
      const double a = zus[1 - lage];
      if (lf >= 0 && lf < e->Lasten.Anzahl_Last15 && a > r->As_Summe) {
        r->Riss_N = e->Lasten.Last15_Eintraege[lf].Wert[1];
        r->Riss_M = e->Lasten.Last15_Eintraege[lf].Wert[2];
        r->As_Summe = a;
      }
    }
  }
  if (x.Riss_As_min[0] < kFehlt) Fehler(kBtn015_Riss_Mindest);
  bool fehlt = false;
  if (!wand || anwendung != 94) {
    for (int i = 0; i < lagen; ++i) fehlt = fehlt || zus[i] < kFehlt;
  } else {
    fehlt = zus[0] < kFehlt || zus[2] < kFehlt;
  }
  if (fehlt) {
    Fehler(kBtn015_Versagt);
  } else if (!wand) {
    // The indices run crosswise in both arrays: As_vorh of 3 and 4 with additions of 0.5 and 1
    // give As_1 = 4 + 1 = 5 and As_2 = 3 + 0.5 = 3.5.
    r->As_1 = V(1) + zus[1];
    r->As_2 = V(2) + zus[0];
  } else if (anwendung == 94) {
    r->As_1 = V(2) + zus[0];
    r->As_2 = V(4) + zus[2];
    r->As_Summe = r->As_1 + r->As_2;
  } else {
    r->As_1 = V(1) + zus[1];
    r->As_2 = V(2) + zus[0];
    r->As_3 = V(3) + zus[3];
    r->As_4 = V(4) + zus[2];
    r->As_Summe = r->As_1 + r->As_2 + r->As_3 + r->As_4;
  }
  if (!wand) {
    // Index 1 stands before index 0 in each pair, matching As_1 and As_2. The first four values
    // fill Riss and the other six Riss_Werte, so the order of this list is the layout of both
    // fields.
    const double werte[10] = {x.Riss_As_min[1],  x.Riss_As_min[0],  x.Riss_As_Breite[1], x.Riss_As_Breite[0],
                              x.Riss_sigma_s[1], x.Riss_sigma_s[0], x.Riss_d_grenz[1],   x.Riss_d_grenz[0],
                              x.Riss_eps_diff[1], x.Riss_eps_diff[0]};
    std::copy(werte, werte + 4, r->Riss);
    std::copy(werte + 4, werte + 10, r->Riss_Werte);
  } else if (anwendung != 94 && !fehlt) {
    const double riss[4] = {x.Riss_As_min[1], x.Riss_As_min[0], x.Riss_As_Breite[1], x.Riss_As_Breite[0]};
    const double riss2[4] = {x.Riss_As_min[3], x.Riss_As_min[2], x.Riss_As_Breite[3], x.Riss_As_Breite[2]};
    std::copy(riss, riss + 4, r->Riss);
    std::copy(riss2, riss2 + 4, r->Riss_Richtung_2);
  }
  return ergebnis;
}

}  // namespace kuvo

namespace kuvo {

// Returns the additional eccentricity, or 0 if the column is not slender, second order is not
// requested or the height is missing. A rectangle with h = 30 cm has i = 8.66 cm, so l0 = 4 m
// gives a slenderness of 400 / 8.66 = 46.2. A larger Grenze_unten already in the record is kept.
double Transfer_Stuetze_Schlankheit(const Btn015_Eingabe* e, bool national, bool zweite_Ordnung, double l0_m,
                                    double phi_ef, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr) return 0.0;
  const bool kreis = e->Querschnittstyp == 3;
  // radius of gyration (cm): h/√12 for rectangles, R/2 for circles
  const double i_cm = kreis ? e->Hoehe / 2.0 : e->Hoehe / (2.0 * std::sqrt(3.0));
  if (i_cm <= 0.0) return 0.0;
  r->Schlankheit = l0_m * 100.0 / i_cm;
  const StahlBeton_Struct& m = e->Material;
  const double fc = m.Anzahl_Beton > 0 && m.Beton != nullptr ? m.Beton[0].fcd : 0.0;
  double N_max = 0.0;
  for (int k = 0; k < e->Lasten.Anzahl_Last15; ++k)
    N_max = std::max(N_max, std::fabs(e->Lasten.Last15_Eintraege[k].Wert[1]));
  const double n = Calc_Normalkraft_bezogen(N_max, e->Flaeche, fc);
  const double lim = Calc_Grenzschlankheit(national, n, m.NAD_EC2);
  r->Grenze_unten = std::max(r->Grenze_unten, lim);
  if (!(r->Grenze_unten > kNull && r->Schlankheit > r->Grenze_unten)) return 0.0;
  r->Flags |= kBtn015_Schlank;
  if (!zweite_Ordnung) return 0.0;
  const bool ec = Get_StahlBeton_Variante(&m) == 4;
  const int nat = ec && m.NAD_EC2 != nullptr ? (m.NAD_EC2->Variant != 0 ? 1 : 0) : 0;
  double eps_yd = 0.0;
  if (m.Anzahl_Stahl > 0 && m.Stahl != nullptr && m.gamma_s > 0.0 && m.Stahl[0].Es > 0.0)
    eps_yd = m.Stahl[0].fyk / (m.gamma_s * m.Stahl[0].Es);
  const double d_m = kreis ? 2.0 * (e->Hoehe - e->Achsabstand_2) * 0.01
                           : (e->Hoehe - std::max(e->Achsabstand_1, e->Achsabstand_2)) * 0.01;
  const double fck = m.Anzahl_Beton > 0 && m.Beton != nullptr ? m.Beton[0].fck : 0.0;
  return Calc_Zusatzausmitte(ec ? 1 : 0, nat, r->Schlankheit, l0_m, fck, phi_ef, eps_yd, d_m);
}

// Rewrites the moments in place, so a second call would add the eccentricity again; the sign of
// the moment is dropped. With N = -500, M = -10, e_zus_m = 0.03 and h_m = 0.4, e0 is 0.02, the
// total of 0.05 exceeds the minimum of 0.02, and the moment becomes 25.
void Apply_Zusatzausmitte(Btn015_Eingabe* e, double e_zus_m, double h_m) {
  if (e == nullptr) return;
  for (int k = 0; k < e->Lasten.Anzahl_Last15; ++k) {
    double* w = e->Lasten.Last15_Eintraege[k].Wert;
    const double N = std::fabs(w[1]);
    const double e0 = N != 0.0 ? std::fabs(w[2] / w[1]) : 0.0;
    w[2] = N * std::max(e0 + e_zus_m, 0.05 * h_m);
  }
}

void Transfer_Stuetze_Brand(const Btn015_Eingabe* e, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr || e->Optionen.Brandbemessung == 0) return;
  r->Brand_As_1 = e->Ergebnis.As_gesamt[1];
  r->Brand_As_2 = e->Ergebnis.As_gesamt[0];
  // The areas must already be in the record, so this runs after Transfer_Stuetze_Bewehrung. If
  // that design failed, the fire values are marked as not found too, and the maxima below cannot
  // overwrite the marker.
  if (r->As_1 <= kFehlt || r->As_2 <= kFehlt) {
    r->Brand_As_1 = r->Brand_As_2 = r->Brand_Verhaeltnis = -1.0;
    return;
  }
  r->As_1 = std::max(r->As_1, r->Brand_As_1);
  r->As_2 = std::max(r->As_2, r->Brand_As_2);
  // The load level of the fire stage; the minimum safety factor belongs to
  // the check of a given reinforcement and is not computed in a design run.
  r->Brand_Verhaeltnis = e->Ergebnis.Brand_Verhaeltnis;
}

}  // namespace kuvo

namespace kuvo {

int Transfer_Wand_Schub_Scheibe(const Btn015_Eingabe* e, int faelle, int m, Btn015_Ergebnis* r) {
  if (e == nullptr || r == nullptr || e->Optionen.Schubbemessung == 0) return 0;
  if (e->Ergebnis.Result15_Speicher == nullptr || m < 1) return 1;
  r->Flags |= kBtn015_Schub;
  int ergebnis = 0;
  for (int i = 0; i < faelle; ++i) {
    // Only the first of the m records of a load case is read. A failed case does not end the loop.
    const Result15& d = e->Ergebnis.Result15_Speicher[i * m];
    if (d.Flags[1] & kR15_B1_Schub) {
      r->Schub = -1.0;
      r->Flags |= kBtn015_Versagt;
      ergebnis = 1;
    }
    r->Schub_Ergebnis = d.Scheibenschub;
    r->Schub_Grenze = d.Schub_Grenze;
    // With no usable limit, shear above 0.001 gives the marker -1.0 and no shear gives 0.
    if (d.Schub_Grenze > kNull) r->Ausnutzung = d.Scheibenschub / d.Schub_Grenze;
    else r->Ausnutzung = d.Scheibenschub > kNull ? -1.0 : 0.0;
  }
  return ergebnis;
}

}  // namespace kuvo
