// Crack check driver of a design run: minimum reinforcement per direction,
// crack widths per load entry, merge of the two stages per layer.
#include <algorithm>
#include <cmath>

#include "concrete/checks/btn015_fuellen.h"
#include "concrete/checks/gzt_treiber.h"
#include "concrete/checks/riss.h"

namespace kuvo {

double Get_Riss_Deckung(double achsabstand_cm, double durchmesser_mm) {
  return std::min(achsabstand_cm - 0.05 * durchmesser_mm, 3.0);
}

Gzt_Eintrag Get_Gzt_Eintrag(int kind, int i, int m, int n) {
  Gzt_Eintrag g;
  const int nd = n / 2 > 0 ? n / 2 : 1;
  const int mm = m > 0 ? m : 1;
  if (Gzt_Zwei_Richtungen(kind) && i % mm >= mm / nd) g.richtung = 1;
  g.k0 = g.richtung == 0 ? 0 : n / nd;
  g.erster = g.richtung == 0 ? i == 0 : i == mm / nd;
  return g;
}

const Last15* Get_Gzt_Liste(const Btn015_Eingabe* e, int quelle, const Last15* own, int anzahl_eigen, int* count) {
  const Last15* list = nullptr;
  *count = 0;
  if (quelle == 2 || quelle == 3) {
    list = own;
    if (own != nullptr) *count = anzahl_eigen;
  } else if (quelle == 1) {
    list = e->Lasten.Last15_Eintraege;
    if (list != nullptr) *count = e->Lasten.Anzahl_Last15;
  }
  return list;
}

void Get_Gzt_Last(const Btn015_Eingabe* e, const Last15* list, bool eigene, int i, double* N, double* M) {
  const Last15& l = list[i];
  if (eigene) {
    *N = l.Wert[1];
    *M = l.Wert[2];
    return;
  }
  const double f = (e->Optionen.Bemessungsmodus == 4 && l.Wert[3] > 0.001) ? 1.0 : 0.0;
  *N = l.Wert[1] + f * l.Wert[4];
  *M = l.Wert[2] + f * l.Wert[5];
}

namespace {

// 3. The crack-check options into the record.
void Riss_Optionen(Riss15& r, const Btn015_Eingabe& e) {
  const Nachweis15_Optionen& o = e.Optionen;
  const int kind = e.Querschnittstyp;
  r.width_method = o.Riss_Variante;
  r.min_method = o.Riss_Variante == 4 ? 1 : o.Riss_Variante;
  r.k_mode = o.Riss_k_Modus;
  r.restraint = o.Riss_Zwang;
  r.crack_class = o.Riss_Klasse;
  r.bond = o.Riss_Verbund;
  r.duration = o.Riss_Lastdauer;
  r.plate = Gzt_Zwei_Richtungen(kind) || (kind == 0 && (o.Riss_Platte != 0 || 4.0 * e.Hoehe < e.Breite));
  r.design_mode = o.Riss_Bemessungsart;
  r.fct_min = o.Riss_fct_min;
  r.slow_hardening = o.Riss_langsam;
  r.extra_value = o.Riss_Zusatzwert;
  r.kt_custom = o.Riss_kt;
  r.kzt = o.Riss_kzt;
  r.kzt0 = o.Riss_kzt0;
  r.wk_bottom = o.Riss_wk_unten;
  r.wk_top = o.Riss_wk_oben;
}

// 5. The restraint force of the minimum reinforcement (kN): the given one
// (Riss_Zwang 0), else k·fct,eff·Ac, limited by a smaller given force.
double Riss_Zwangkraft(const Btn015_Eingabe& e) {
  const Nachweis15_Optionen& o = e.Optionen;
  if (o.Riss_Zwang == 0) return o.Riss_Zwangkraft;
  const StahlBeton_Struct& mat = e.Material;
  const double k = o.Riss_kzt >= 0.001 ? o.Riss_kzt : 1.0;
  const StahlBeton_Beton& beton = mat.Beton[0];
  double f = k * beton.fctm;
  if (mat.Norm_Neu && !mat.Oenorm && o.Riss_fct_min && k > 0.999) {
    const double fmin = Get_fct_eff_Min(mat.Norm_Neu, beton.Leichtbeton);
    if (f < fmin) f = fmin;
  }
  double F = f * e.Flaeche * 1000.0;
  if (o.Riss_Zwangkraft > 0.001 && o.Riss_Zwangkraft < F) F = o.Riss_Zwangkraft;
  return F;
}

// The arrays of one call: those handed in (reinforcement in and out, limit
// diameters, minimum and crack-width reinforcement, the last N, M) and the
// work values of this call.
struct Riss_Felder {
  double* As = nullptr;
  double* d_grenz = nullptr;
  double* As_min = nullptr;
  double* As_breite = nullptr;
  double* NM = nullptr;
  double s_max_w[4] = {}, eps_term_w[4] = {};
  double As_ein[4] = {}, As_marke[4] = {};  // copies of the reinforcement handed in
};

// 1. Clear outputs and results.
void Ausgaben_Leeren(Riss_Felder& F, int n, Btn015_Resultate& R) {
  for (int k = 0; k < n; ++k) F.d_grenz[k] = F.As_min[k] = F.As_breite[k] = 0.0;
  for (int k = 0; k < 4; ++k) {
    R.Riss_Act[k] = R.Riss_Ac_eff[k] = R.Riss_kc[k] = R.Riss_M_cr[k] = R.Riss_sigma_s_zul[k] = 0.0;
    R.Riss_sigma_s[k] = R.Riss_sigma_sr[k] = R.Riss_eps_term[k] = R.Riss_Act_w[k] = 0.0;
    R.Riss_Lastfall[k] = 0;
  }
  R.Riss_N_Zwang = R.Riss_fct_eff = R.Riss_fct_eff_min = R.Riss_k = 0.0;
}

// The crack record for direction j (0 the first, 1 the second of a plate):
// its axis distances, bar diameters and covers, its results cleared.
void Richtung_Fuellen(Riss15& r, const Btn015_Eingabe& e, int j) {
  const Nachweis15_Optionen& o = e.Optionen;
  const double d_bottom = j == 0 ? e.Achsabstand_2 : e.Achsabstand_4;
  const double d_top = j == 0 ? e.Achsabstand_1 : e.Achsabstand_3;
  r.d_bottom = d_bottom;
  r.d_top = d_top;
  r.diameter[0] = j == 0 ? o.Riss_Durchmesser_1 : o.Riss_Durchmesser_3;
  r.diameter[1] = j == 0 ? o.Riss_Durchmesser_2 : o.Riss_Durchmesser_4;
  r.c_bottom = Get_Riss_Deckung(d_bottom, r.diameter[0]);
  r.c_top = Get_Riss_Deckung(d_top, r.diameter[1]);
  for (int t = 0; t < 2; ++t) {
    r.s_max[t] = r.sigma_s[t] = r.sigma_sr[t] = r.eps_term[t] = r.eps_diff[t] = r.sr_max[t] = 0.0;
    r.As_min[t] = r.Act[t] = r.Ac_eff[t] = r.kc[t] = r.Act_w[t] = r.M_cr[t] = r.sigma_s_adm[t] = 0.0;
  }
  r.k = r.fct_eff = r.fct_eff_min = 0.0;
}

// 5. Minimum reinforcement per direction under the restraint force alone.
void Mindestbewehrung(Riss15& r, const Btn015_Eingabe& e, int nd, Riss_Felder& F, Btn015_Resultate& R) {
  const double N_zwang = Riss_Zwangkraft(e);
  for (int j = 0; j < nd; ++j) {
    Richtung_Fuellen(r, e, j);
    r.N_restraint = N_zwang;
    r.N = r.M = 0.0;
    r.As[0] = r.As[1] = 0.0;
    Rissnachweis(e.Material.Norm_Neu, &r);
    if (r.fct_eff_min <= 0.001) continue;
    R.Riss_fct_eff_min = r.fct_eff_min;
    R.Riss_k = r.k;
    R.Riss_N_Zwang = r.N_restraint;
    for (int t = 0; t < 2; ++t) {
      const int k = 2 * j + t;
      R.Riss_Act[k] = r.Act[t];
      R.Riss_Ac_eff[k] = r.Ac_eff[t];
      R.Riss_kc[k] = r.kc[t];
      R.Riss_M_cr[k] = r.M_cr[t];
      R.Riss_sigma_s_zul[k] = r.sigma_s_adm[t];
      F.As_min[k] = r.As_min[t];
    }
  }
}

// A layer's crack-width result of load entry i taken into the layer k: the
// first entry of the layer always, a later one with the larger stress at the
// same reinforcement or with more reinforcement.
void Schicht_Uebernehmen(const Riss15& r, int t, int k, int i, bool erster, Riss_Felder& F, Btn015_Resultate& R) {
  bool nehmen = false;
  if (erster) {
    F.As[k] = r.As[t];
    nehmen = true;
  } else if (std::fabs(r.sigma_s[t]) > 0.001 && std::fabs(r.As[t] - F.As[k]) < 0.001) {
    nehmen = r.sigma_s[t] > R.Riss_sigma_s[k];
  } else if (r.sigma_s[t] > 0.001 && r.As[t] - F.As[k] >= 0.001) {
    F.As[k] = r.As[t];
    nehmen = true;
  }
  if (!nehmen) return;
  F.d_grenz[k] = r.diameter[t];
  F.s_max_w[k] = r.s_max[t];
  F.eps_term_w[k] = r.eps_term[t];
  R.Riss_sigma_s[k] = r.sigma_s[t];
  R.Riss_sigma_sr[k] = r.sigma_sr[t];
  R.Riss_eps_diff[k] = r.eps_diff[t];
  R.Riss_sr_max[k] = r.sr_max[t];
  R.Riss_Act_w[k] = r.Act_w[t];
  R.Riss_Lastfall[k] = i;
}

// 6. Crack widths per load entry (the minimum stage ran above, so the
// restraint is off here). False when a crack-width stage fails (8.: the
// first layer then carries the failure).
bool Rissbreiten(Riss15& r, Btn015_Eingabe& e, const Last15* list, bool eigene, int count, int m, int n,
                 Riss_Felder& F) {
  Btn015_Resultate& R = e.Ergebnis;
  const int kind = e.Querschnittstyp;
  for (int i = 0; i < count; ++i) {
    const Gzt_Eintrag g = Get_Gzt_Eintrag(kind, i, m, n);
    double N = 0, M = 0;
    Get_Gzt_Last(&e, list, eigene, i, &N, &M);
    if (!eigene) {
      N *= e.Lastfaktor;
      M *= e.Lastfaktor;
    }
    if (kind == 3) M = std::fabs(M);
    F.NM[0] = N;
    F.NM[1] = M;
    Richtung_Fuellen(r, e, g.richtung);
    r.N = N;
    r.M = M;
    r.N_restraint = 0.0;
    r.As[0] = F.As_ein[g.k0];
    r.As[1] = F.As_ein[g.k0 + 1];
    if (r.diameter[0] < 0.001 && r.diameter[1] < 0.001) continue;
    const int restraint = r.restraint;
    r.restraint = 2;  // the minimum stage ran above
    Rissnachweis(e.Material.Norm_Neu, &r);
    r.restraint = restraint;
    for (int t = 0; t < 2; ++t) {
      if (r.As[t] < -0.1) {
        // 8. Failure of the crack-width stage.
        if (F.As_min[0] < -5.1) F.As[0] = F.As_min[0];
        else if (F.As_min[0] < -0.1) F.As[0] = -3.0;
        else F.As[0] = F.As_breite[0] = r.As[t];
        R.Riss_Lastfall[0] = i;
        if (r.fct_eff > 0.001) R.Riss_fct_eff = r.fct_eff;
        return false;
      }
      Schicht_Uebernehmen(r, t, g.k0 + t, i, g.erster, F, R);
    }
    if (r.fct_eff > 0.001) R.Riss_fct_eff = r.fct_eff;
  }
  return true;
}

// 7. Merge of the two stages: the larger of the minimum and the crack-width
// reinforcement; a failed minimum stage ends the merge with its code.
void Stufen_Zusammenfuehren(Riss_Felder& F, int n, bool breite, bool mindest, Btn015_Resultate& R) {
  for (int k = 0; k < n; ++k) {
    if (breite) F.As_breite[k] = F.As[k];
    if (!mindest) continue;
    if (F.As_min[k] >= -0.1) {
      if (F.As[k] > -0.1 && F.As_min[k] > F.As[k]) {
        F.As[k] = F.As_min[k];
        R.Riss_Lastfall[k] = 0;
      }
    } else if (F.As_min[k] >= -5.1) {
      F.As[k] = -3.0;
      break;
    } else {
      F.As[k] = F.As_min[k];
      break;
    }
  }
}

// 9. Results; the load entry of a plate counted per direction, none where
// the reinforcement handed in was enough.
void Ergebnisse_Schreiben(const Riss_Felder& F, int n, int kind, int m, Btn015_Resultate& R) {
  for (int k = 0; k < n; ++k) {
    R.Riss_d_grenz[k] = std::min(F.d_grenz[k], 99.0);
    R.Riss_s_max[k] = F.s_max_w[k];
    R.Riss_eps_term[k] = F.eps_term_w[k];
    R.Riss_As_min[k] = F.As_min[k];
    R.Riss_As_Breite[k] = F.As_breite[k];
    if (Gzt_Zwei_Richtungen(kind) && m > 0) R.Riss_Lastfall[k] /= m;
    if (!(F.As[k] >= F.As_marke[k] + 0.001)) R.Riss_Lastfall[k] = -1;
  }
}

}  // namespace

int Rissnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As, double* d_grenz, double* As_min,
                    double* As_breite, double* NM) {
  const Nachweis15_Optionen& o = e->Optionen;
  Btn015_Resultate& R = e->Ergebnis;
  const int nd = n / 2 > 0 ? n / 2 : 1;
  Riss_Felder F;
  F.As = As;
  F.d_grenz = d_grenz;
  F.As_min = As_min;
  F.As_breite = As_breite;
  F.NM = NM;
  Ausgaben_Leeren(F, n, R);
  // 2. Load source.
  int count = 0;
  const bool eigene = o.Riss_Lastquelle == 2;
  const Last15* list = Get_Gzt_Liste(e, o.Riss_Lastquelle, own, o.Lasten_Riss.Anzahl_Last15, &count);
  // 3. Record.
  Riss15 r;
  Init0_Riss15_Struct(&r);
  Fill_Gzt_Querschnitt(r, e);
  Riss_Optionen(r, *e);
  // 4. Copies of the reinforcement handed in.
  for (int k = 0; k < n; ++k) F.As_ein[k] = F.As_marke[k] = As[k];
  const bool mindest = o.Riss_Zwang < 2 && o.Riss_Variante > 0;
  if (mindest) Mindestbewehrung(r, *e, nd, F, R);
  const bool breite = o.Riss_Breitennachweis != 0;
  const bool fehler = breite && !Rissbreiten(r, *e, list, eigene, count, m, n, F);
  if (!fehler) Stufen_Zusammenfuehren(F, n, breite, mindest, R);
  Ergebnisse_Schreiben(F, n, e->Querschnittstyp, m, R);
  return As[0] < -0.1 ? 1 : 0;
}

}  // namespace kuvo
