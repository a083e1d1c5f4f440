// Stress check driver of a design run.
#include <algorithm>
#include <cmath>

#include "concrete/checks/gzt_treiber.h"
#include "concrete/checks/spann.h"

namespace kuvo {

// The stress s arrives in kN/m² and the limit in N/mm², hence the factor 0.001: s = -435000
// against 400 gives 435 > 400, so compression counts as well as tension. A limit of 0.001 or less
// means that no limit is set.
bool Get_Spann_Stahl_Ueberschritten(double s, double grenze) {
  return grenze > 0.001 && std::fabs(s) * 0.001 > grenze;
}

// Only compression, which is negative, can exceed the limit, given as a positive amount in N/mm²:
// c = -20000 against 18 gives -20 < -18.
bool Get_Spann_Beton_Ueberschritten(double c, double grenze) { return grenze > 0.001 && c * 0.001 < -grenze; }

namespace {

// 4. The single mode: one load entry checked against the limits of the
// options (no design); the areas and stresses into the record.
int Spann_Einzelfall(Spann15& r, Btn015_Eingabe* e, const Last15& last, double* As) {
  Nachweis15_Optionen& o = e->Optionen;
  Btn015_Resultate& R = e->Ergebnis;
  r.sigma_s_limit_bottom = o.Spann_sigma_s_zul_1;
  r.sigma_s_limit_top = o.Spann_sigma_s_zul_2;
  r.sigma_c_limit = o.Spann_sigma_c_zul;
  // Mode 0 makes a limit excess raise nothing, and a load without a strain state is reported as a
  // failure.
  r.design_mode = 0;
  // The same forces go into both combinations, so one run yields the steel and the concrete
  // stresses of this load.
  r.N = r.N_2 = last.Wert[1];
  r.M = r.M_2 = last.Wert[2];
  r.d_top = e->Achsabstand_1;
  r.d_bottom = e->Achsabstand_2;
  r.As_bottom = As[0];
  r.As_top = As[1];
  Spannungsnachweis(&r);
  const double area[2] = {r.As_bottom, r.As_top};
  for (int j = 0; j < 2; ++j) {
    // Spannungsnachweis sets both areas to -1.0 on failure, so the first turn returns with the
    // mark in As[0] before any result is stored.
    if (area[j] < -0.1) {
      As[0] = area[j];
      return 1;
    }
    As[j] = area[j];
    // From N/mm² to kN/m², the unit the two limit tests above scale back by 0.001.
    R.Spann_sigma_s_max[j] = r.sigma_s[j] * 1000.0;
  }
  R.Spann_sigma_c_min[0] = r.sigma_c_min * 1000.0;
  R.Spann_sigma_c_max[0] = r.sigma_c_max * 1000.0;
  // Oben and unten are the edge strains of combination 2; max and min simply take the top and
  // bottom edge of combination 1, without comparing them.
  o.Dehnung_oben = r.eps_top_2;
  o.Dehnung_max = r.eps_top_1;
  o.Dehnung_min = r.eps_bottom_1;
  o.Dehnung_unten = r.eps_bottom_2;
  return As[0] < -0.1 ? 1 : 0;
}

// 7. The stresses of the first evaluation as the new values of the record;
// true (and the record's values set) when no limit is exceeded.
bool Spann_Erste_Auswertung(Btn015_Resultate& R, int n, const double* max_s, const double* min_s,
                            const double* run_cmin, const double* run_cmax, const double* limS, double limC) {
  bool ueber = false;
  // Two areas per direction: n = 4 gives two directions, n = 2 one, and a smaller n still one.
  const int nd = n / 2 > 0 ? n / 2 : 1;
  for (int j = 0; j < nd; ++j) {
    for (int t = 0; t < 2; ++t) {
      const int k = 2 * j + t;
      R.Spann_sigma_s_max_neu[k] = max_s[k];
      R.Spann_sigma_s_min_neu[k] = min_s[k];
      if (limS[t] > 0.001 && max_s[k] * 0.001 > limS[t]) ueber = true;
    }
    R.Spann_sigma_c_min_neu[j] = run_cmin[j];
    R.Spann_sigma_c_max[j] = run_cmax[j];
    if (Get_Spann_Beton_Ueberschritten(run_cmin[j], limC)) ueber = true;
  }
  if (!ueber) {
    // All four are copied even when n covers one direction; the caller has zeroed the rest
    // beforehand.
    for (int k = 0; k < 4; ++k) {
      R.Spann_sigma_s_max[k] = R.Spann_sigma_s_max_neu[k];
      R.Spann_sigma_s_min[k] = R.Spann_sigma_s_min_neu[k];
    }
    for (int d = 0; d < 2; ++d) R.Spann_sigma_c_min[d] = R.Spann_sigma_c_min_neu[d];
    return true;
  }
  return false;
}

}  // namespace

// Evaluates one load with given areas by sending it through Spannungsnachweis_15 in single mode,
// with the options of e overwritten for the call and put back afterwards. The two functions call
// each other, but load source 3 ends the recursion at the first level. k0 is the index of the
// bottom area of the direction, with the top area behind it. The output arrays are written on
// success only; the result is 0, or 1 on failure.
int Spannungsnachweis_LF_15(double N, double M, int k0, const double* As, Btn015_Eingabe* e, int m, int n,
                            double* NM, double* sigma_c_min, double* sigma_s, double* sigma_c_max) {
  Nachweis15_Optionen& o = e->Optionen;
  // 1. Save.
  const int quelle = o.Spann_Lastquelle;
  const double zs1 = o.Spann_sigma_s_zul_1, zs2 = o.Spann_sigma_s_zul_2, zc = o.Spann_sigma_c_zul;
  const double a1 = e->Achsabstand_1, a2 = e->Achsabstand_2;
  const int anzahl = o.Lasten_Spann.Anzahl_Last15;
  Last15* liste = o.Lasten_Spann.Last15_Eintraege;
  // 2. One entry, no limits, single mode.
  Last15 eins;
  eins.Wert[1] = N;
  eins.Wert[2] = M;
  // Huge instead of zero: a limit below 0.001 would switch its part of the check off and leave the
  // stresses at 0.
  o.Spann_sigma_s_zul_1 = o.Spann_sigma_s_zul_2 = o.Spann_sigma_c_zul = 3.4028234663852886e35;
  o.Spann_Lastquelle = 3;
  o.Lasten_Spann.Last15_Eintraege = &eins;
  o.Lasten_Spann.Anzahl_Last15 = 1;
  // Single mode reads only distances 1 and 2, so the second direction's pair is moved there.
  if (k0 != 0) {
    e->Achsabstand_1 = e->Achsabstand_3;
    e->Achsabstand_2 = e->Achsabstand_4;
  }
  // A copy, because single mode writes areas back and puts the failure mark into element 0; the
  // caller's As stays as it was.
  double lokal[4] = {As[k0], As[k0 + 1], 0.0, 0.0};
  const int st = Spannungsnachweis_15(e, &eins, m, n, lokal, NM);
  int ergebnis = 1;
  if (st == 0 && lokal[0] > -0.1) {
    Btn015_Resultate& R = e->Ergebnis;
    const int j = k0 > 0 ? 1 : 0;
    sigma_c_min[j] = R.Spann_sigma_c_min[0];
    sigma_c_max[j] = R.Spann_sigma_c_max[0];
    sigma_s[k0] = R.Spann_sigma_s_max[0];
    sigma_s[k0 + 1] = R.Spann_sigma_s_max[1];
    // The nested run used the record as its transfer area; cleared here, the values of a single
    // load do not stay behind as results.
    for (int d = 0; d < 2; ++d) R.Spann_sigma_c_min[d] = R.Spann_sigma_c_max[d] = 0.0;
    for (int k = 0; k < 4; ++k) R.Spann_sigma_s_max[k] = 0.0;
    ergebnis = 0;
  }
  // 7. Restore.
  o.Spann_Lastquelle = quelle;
  o.Spann_sigma_s_zul_1 = zs1;
  o.Spann_sigma_s_zul_2 = zs2;
  o.Spann_sigma_c_zul = zc;
  e->Achsabstand_1 = a1;
  e->Achsabstand_2 = a2;
  o.Lasten_Spann.Anzahl_Last15 = anzahl;
  o.Lasten_Spann.Last15_Eintraege = liste;
  return ergebnis;
}

int Spannungsnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As, double* NM) {
  Nachweis15_Optionen& o = e->Optionen;
  Btn015_Resultate& R = e->Ergebnis;
  const int kind = e->Querschnittstyp;
  for (int k = 0; k < 4; ++k) R.Spann_sigma_s_max[k] = R.Spann_sigma_s_min[k] = 0.0;
  for (int d = 0; d < 2; ++d) R.Spann_sigma_c_min[d] = R.Spann_sigma_c_max[d] = 0.0;
  int count = 0;
  const bool eigene = o.Spann_Lastquelle == 2 || o.Spann_Lastquelle == 3;
  const Last15* list = Get_Gzt_Liste(e, o.Spann_Lastquelle, own, o.Lasten_Spann.Anzahl_Last15, &count);
  if (list == nullptr || count <= 0) return 0;
  Spann15 r;
  Init0_Spann15_Struct(&r);
  Fill_Gzt_Querschnitt(r, e);
  r.opt_a = o.Spann_linear;
  r.opt_b = o.Spann_Flaechenvariante;

  // 4. Single mode.
  if (o.Spann_Lastquelle == 3) return Spann_Einzelfall(r, e, list[0], As);

  // 5. Modes 1 and 2.
  const double limS[2] = {o.Spann_Stahl ? o.Spann_sigma_s_zul_1 : 0.0, o.Spann_Stahl ? o.Spann_sigma_s_zul_2 : 0.0};
  // A part switched off gets limit 0, which the check and the limit tests treat as no limit.
  const double limC = o.Spann_Beton ? o.Spann_sigma_c_zul : 0.0;
  r.sigma_s_limit_bottom = limS[0];
  r.sigma_s_limit_top = limS[1];
  r.sigma_c_limit = limC;
  r.design_mode = o.Spann_Bemessungsart;
  // cur_ holds the load just evaluated, the others the extremes over the loads. Steel is indexed
  // by 2 · direction + layer, concrete by direction.
  double cur_s[4] = {}, max_s[4] = {}, min_s[4] = {};
  double cur_cmin[2] = {}, run_cmin[2] = {}, cur_cmax[2] = {}, run_cmax[2] = {};
  for (int k = 0; k < 4; ++k) R.Spann_sigma_s_max_neu[k] = R.Spann_sigma_s_min_neu[k] = 0.0;
  for (int d = 0; d < 2; ++d) R.Spann_sigma_c_min_neu[d] = 0.0;
  double As_start[4] = {}, As_ein[4] = {};
  // As_start is where each design pass begins; As_ein keeps the input for the comparison in ende.
  for (int k = 0; k < n; ++k) As_start[k] = As_ein[k] = As[k];

  auto extreme = [&](const Gzt_Eintrag& g) {
    const int j = g.richtung;
    for (int t = 0; t < 2; ++t) {
      const int k = g.k0 + t;
      // The first entry of a direction overwrites instead of comparing, which drops the extremes
      // of an earlier, possibly interrupted sweep.
      if (g.erster) {
        max_s[k] = min_s[k] = cur_s[k];
      } else {
        max_s[k] = std::max(max_s[k], cur_s[k]);
        min_s[k] = std::min(min_s[k], cur_s[k]);
      }
    }
    if (g.erster) {
      run_cmin[j] = cur_cmin[j];
      run_cmax[j] = cur_cmax[j];
    } else {
      run_cmin[j] = std::min(run_cmin[j], cur_cmin[j]);
      run_cmax[j] = std::max(run_cmax[j], cur_cmax[j]);
    }
  };
  auto ende = [&]() {
    for (int k = 0; k < 4; ++k) {
      R.Spann_sigma_s_max[k] = max_s[k];
      R.Spann_sigma_s_min[k] = min_s[k];
    }
    for (int d = 0; d < 2; ++d) {
      R.Spann_sigma_c_min[d] = run_cmin[d];
      R.Spann_sigma_c_max[d] = run_cmax[d];
    }
    for (int k = 0; k < n; ++k) {
      // The division has to come before the -1 is set, or the mark itself would be divided.
      if (Gzt_Zwei_Richtungen(kind) && m > 0) R.Spann_Lastfall[k] /= m;
      // An area that has not grown by at least 0.001 over the input has no governing load: 5.0 in
      // and 5.0 out gives -1, 5.2 out keeps the index.
      if (!(As[k] >= As_ein[k] + 0.001)) R.Spann_Lastfall[k] = -1;
    }
    return As[0] < -0.1 ? 1 : 0;
  };

  // 6. First evaluation.
  bool fehlgeschlagen = false;
  for (int i = 0; i < count; ++i) {
    const Gzt_Eintrag g = Get_Gzt_Eintrag(kind, i, m, n);
    double N = 0, M = 0;
    Get_Gzt_Last(e, list, eigene, i, &N, &M);
    if (Spannungsnachweis_LF_15(N, M, g.k0, As, e, m, n, NM, cur_cmin, cur_s, cur_cmax) != 0) {
      R.Spann_sigma_s_max_neu[g.k0] = R.Spann_sigma_s_max_neu[g.k0 + 1] = 0.0;
      R.Spann_sigma_s_min_neu[g.k0] = R.Spann_sigma_s_min_neu[g.k0 + 1] = 0.0;
      R.Spann_sigma_c_min_neu[g.richtung] = 0.0;
      // Not final: the remaining loads are still evaluated, and the design passes then follow
      // whatever the limits say.
      fehlgeschlagen = true;
      continue;
    }
    extreme(g);
  }
  // 7. Limits of the first evaluation.
  if (!fehlgeschlagen && Spann_Erste_Auswertung(R, n, max_s, min_s, run_cmin, run_cmax, limS, limC)) return 0;

  // 8. to 10. Design passes with at most 10 restarts.
  int neustarts = 0;
  // Each turn designs every load from the same As_start, collects the largest areas in As, then
  // evaluates all loads again with them. The second sweep is needed because a load designed with
  // its own areas has other stresses under the collected ones.
  for (;;) {
    for (int i = 0; i < count; ++i) {
      const Gzt_Eintrag g = Get_Gzt_Eintrag(kind, i, m, n);
      double N = 0, M = 0;
      Get_Gzt_Last(e, list, eigene, i, &N, &M);
      NM[0] = r.N = r.N_2 = N;
      NM[1] = r.M = r.M_2 = M;
      r.d_top = g.richtung == 0 ? e->Achsabstand_1 : e->Achsabstand_3;
      r.d_bottom = g.richtung == 0 ? e->Achsabstand_2 : e->Achsabstand_4;
      // Set anew for each load, since Spannungsnachweis returns its result in the same two fields.
      r.As_bottom = As_start[g.k0];
      r.As_top = As_start[g.k0 + 1];
      Spannungsnachweis(&r);
      const double area[2] = {r.As_bottom, r.As_top};
      for (int t = 0; t < 2; ++t) {
        if (area[t] < -0.1) {
          As[0] = area[t];
          R.Spann_Lastfall[0] = i;
          return 1;
        }
        const int k = g.k0 + t;
        if (g.erster) {
          As[k] = area[t];
          R.Spann_Lastfall[k] = i;
        } else if (std::fabs(area[t] - As[k]) < 0.001) {
          // Within 0.001 the later load takes over the index but the area stays: 4.0000 against
          // 4.0005 keeps 4.0000.
          R.Spann_Lastfall[k] = i;
        } else if (area[t] > As[k]) {
          As[k] = area[t];
          R.Spann_Lastfall[k] = i;
        }
      }
    }
    // A restart thus continues from the collected areas, not from the input.
    for (int k = 0; k < n; ++k) As_start[k] = As[k];
    bool zurueck = false;
    for (int i = 0; i < count && !zurueck; ++i) {
      const Gzt_Eintrag g = Get_Gzt_Eintrag(kind, i, m, n);
      double N = 0, M = 0;
      Get_Gzt_Last(e, list, eigene, i, &N, &M);
      if (Spannungsnachweis_LF_15(N, M, g.k0, As, e, m, n, NM, cur_cmin, cur_s, cur_cmax) != 0) {
        R.Spann_sigma_s_min[g.k0] = R.Spann_sigma_s_min[g.k0 + 1] = 0.0;
        R.Spann_sigma_s_max[g.k0] = R.Spann_sigma_s_max[g.k0 + 1] = 0.0;
        R.Spann_sigma_c_min[g.richtung] = 0.0;
        As[0] = -1.0;
        return 1;
      }
      extreme(g);
      bool ueber = false;
      for (int t = 0; t < 2; ++t)
        if (Get_Spann_Stahl_Ueberschritten(cur_s[g.k0 + t], limS[t])) ueber = true;
      if (Get_Spann_Beton_Ueberschritten(cur_cmin[g.richtung], limC)) ueber = true;
      // Ten restarts allow at most eleven design passes. After that an excess no longer stops the
      // sweep, and the areas reached are returned with the stresses they give.
      if (ueber && neustarts < 10) {
        ++neustarts;
        zurueck = true;
      }
    }
    // Left only after a sweep over all loads, so the extremes that ende stores belong to the final
    // areas.
    if (!zurueck) break;
  }
  return ende();
}

}  // namespace kuvo
