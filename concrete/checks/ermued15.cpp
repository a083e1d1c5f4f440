// Fatigue check driver of a design run: groups of load states, the fatigue
// partial factors and the design fatigue strength of the concrete, a
// bending pass per group and a pass with the shear forces.
#include <cmath>

#include "common/mem.h"
#include "concrete/checks/ermued.h"
#include "concrete/checks/gzt_treiber.h"
#include "concrete/checks/kriech.h"

namespace kuvo {

namespace {

// Marks a given stress not yet written: negative in the maxima, positive in the minima. It is
// replaced by 0 at the end of the run.
constexpr double kGross = 3.4028234663852886e38;

// 1. to 4.: the fatigue partial factors, αcc and the design fatigue
// strength of the concrete, EN 1992-1-1 Eq. (6.76) with βcc(t0) of the run's
// own code (4 Eurocode, else 1). The caller restores the factors.
void Schwing_Beiwerte(StahlBeton_Struct& mat, const Nachweis15_Optionen& o, Btn015_Resultate& R) {
  StahlBeton_Beton& beton = mat.Beton[0];
  const NAD_EC2_Params* nad = mat.NAD_EC2;
  // 1. and 2. Fatigue partial factors.
  mat.gamma_c = o.Schwing_gamma_c > 0.001 ? o.Schwing_gamma_c : 1.0;
  // A factor of zero or less counts as not given and becomes 1.0.
  mat.gamma_s = o.Schwing_gamma_s > 0.001 ? o.Schwing_gamma_s : 1.0;
  // 3. αcc.
  if (mat.Norm_Neu && mat.Niveau_Polynom != 0) {
    // The first matching flag wins. A national flag without its parameter table falls through to
    // 0.85; outside this branch αcc stays as the material has it.
    if (mat.Oenorm) beton.alpha_cc = 1.0;
    else if (mat.EC2_NA && nad != nullptr) beton.alpha_cc = beton.Leichtbeton ? nad->alpha_lcc : nad->alpha_cc;
    else if (mat.EC2_NA_2 && nad != nullptr) beton.alpha_cc = nad->B_alpha_cc;
    else beton.alpha_cc = 0.85;
  }
  // 4. Design fatigue strength.
  if (mat.Norm_Neu) {
    // Without an age at first loading the usual 28 days apply.
    const double t0 = o.Schwing_t0 > 0.0 ? o.Schwing_t0 : 28.0;
    const double beta_cc = Get_Beta_cc((mat.EC2_NA || mat.EC2_NA_2) ? 4 : 1, 0, t0);
    double k1 = 0.85;
    if (nad != nullptr) k1 = mat.EC2_NA_2 ? nad->B_Ermuedung_k1 : nad->Ermuedung_k1;
    // Needs γc and αcc from the steps above. With αcc 0.85, fck 30 and γc 1.5, fcd is 17; k1 0.85
    // and βcc 1 then give 0.85 · 17 · 0.88 = 12.7.
    R.Schwing_fcd_fat = Calc_fcd_fat(k1, beta_cc, beton.alpha_cc, beton.fck, mat.gamma_c);
  } else {
    // A filler value: the concrete and shear parts do not run when Norm_Neu is 0.
    R.Schwing_fcd_fat = 1.0;
  }
}

// 5. The fatigue results of the record cleared.
void Schwing_Ergebnis_Leeren(Btn015_Resultate& R) {
  // Four entries are two layers in each of two directions, with the bottom at 0 and 2 and the top
  // at 1 and 3. The arrays of two below hold one value per direction.
  for (int k = 0; k < 4; ++k)
    R.Schwing_sigma_s_max[k] = R.Schwing_sigma_s_min[k] = R.Schwing_sigma_s_max_vorh[k] = R.Schwing_sigma_s_min_vorh[k] = 0.0;
  for (int j = 0; j < 2; ++j) {
    R.Schwing_sigma_c_1[j] = R.Schwing_sigma_c_2[j] = R.Schwing_sigma_c_1_vorh[j] = R.Schwing_sigma_c_2_vorh[j] = 0.0;
    R.Schwing_eta_c[j] = R.Schwing_E_cd_max[j] = R.Schwing_eta_c_grenz[j] = 0.0;
    R.Schwing_asw[j] = R.Schwing_sigma_sw_max[j] = R.Schwing_sigma_sw_min[j] = 0.0;
    R.Schwing_V_1[j] = R.Schwing_V_2[j] = R.Schwing_VRdc_1[j] = R.Schwing_VRdc_2[j] = 0.0;
    R.Schwing_eta_v[j] = R.Schwing_E_v[j] = R.Schwing_eta_v_grenz[j] = 0.0;
  }
}

// The shear inputs of the second pass: the stirrups of the design (plates
// 0.01 as a token area) and the shear options.
void Schwing_Schub_Vorgaben(Swing15& r, const Btn015_Eingabe& e) {
  const Nachweis15_Optionen& o = e.Optionen;
  const Btn015_Resultate& R = e.Ergebnis;
  const int kind = e.Querschnittstyp;
  const double buegel = R.Buegel_erf;
  // A negative stirrup area from the design means it failed, so there is nothing to check in shear
  // and that part stays off.
  r.shear_on = buegel > -0.001 ? o.Schwing_Schub : 0;
  double asw = buegel;
  // Kind 6 always gets the token area, kinds 5 and 7 only if the design asks for stirrups: 3.2
  // becomes 0.01, while 0 stays 0.
  if (kind == 6) asw = 0.01;
  else if (kind == 5 || kind == 7) asw = buegel >= 0.001 ? 0.01 : buegel;
  // Clamped because Schwingnachweis reports asw below -0.1 as a failure.
  r.asw = asw < 0.0 ? 0.0 : asw;
  r.shear_opt_a = Get_Schub_Bauteilart(o, true);
  r.shear_opt_b = o.Schub_Stahlguete;
  r.alpha_stirrups = o.Schub_Buegelwinkel;
  r.shear_opt_c = static_cast<int>(o.Schub_Wert_3);
  r.shear_opt_d = o.Schub_Option_9;
  r.shear_option = Get_Schub_Verlegemass_cm(o);
}

// The second pass's results of a group in direction j: concrete under
// compression, stirrups and shear (schub), each kept when it governs or
// comes first.
void Schwing_Schub_Nehmen(Btn015_Resultate& R, const Swing15& r, int j, bool erste, bool schub) {
  // A failed check latches: once the stored value is below -0.1, later groups of this direction
  // cannot overwrite it. The stirrup and shear blocks below work alike.
  if (R.Schwing_eta_c[j] > -0.1) {
    // The governing values of the group (the given stresses only with the
    // first group or a failed check).
    auto massgebend = [&]() {
      R.Schwing_eta_c[j] = r.eta_c;
      R.Schwing_E_cd_max[j] = r.E_cd_max;
      R.Schwing_eta_c_grenz[j] = r.eta_c_limit;
      R.Schwing_sigma_c_1[j] = 1000.0 * r.sigma_c_low;
      R.Schwing_sigma_c_2[j] = 1000.0 * r.sigma_c_high;
    };
    if (r.eta_c < -0.1 || erste) {
      massgebend();
      R.Schwing_sigma_c_1_vorh[j] = 1000.0 * r.sigma_c_low_given;
      R.Schwing_sigma_c_2_vorh[j] = 1000.0 * r.sigma_c_high_given;
    } else if (std::fabs(r.eta_c - R.Schwing_eta_c[j]) < 0.001) {
      // At equal utilisation the stresses are replaced only if the new range encloses the stored
      // one: 2 to 9 replaces 3 to 8, but 4 to 9 does not.
      if (1000.0 * r.sigma_c_low <= R.Schwing_sigma_c_1[j] && 1000.0 * r.sigma_c_high >= R.Schwing_sigma_c_2[j]) {
        R.Schwing_sigma_c_1[j] = 1000.0 * r.sigma_c_low;
        R.Schwing_sigma_c_2[j] = 1000.0 * r.sigma_c_high;
      }
    } else if (r.eta_c > R.Schwing_eta_c[j]) {
      massgebend();
    }
  }
  if (schub && R.Schwing_asw[j] > -0.1) {
    // The larger required area governs; at equal areas the group with the wider stirrup stress
    // range is kept.
    const bool gleich = std::fabs(r.asw - R.Schwing_asw[j]) < 0.001;
    if (r.asw < -0.1 || erste || r.asw > R.Schwing_asw[j] ||
        (gleich && std::fabs(r.sigma_sw_max - r.sigma_sw_min) >
                       std::fabs(R.Schwing_sigma_sw_max[j] - R.Schwing_sigma_sw_min[j]))) {
      R.Schwing_asw[j] = r.asw;
      R.Schwing_sigma_sw_max[j] = r.sigma_sw_max;
      R.Schwing_sigma_sw_min[j] = r.sigma_sw_min;
    }
  }
  if (schub && R.Schwing_eta_v[j] > -0.1) {
    // The shear forces of the group and their resistances.
    auto kraefte = [&]() {
      R.Schwing_V_1[j] = r.shear_low;
      R.Schwing_V_2[j] = r.shear_high;
      R.Schwing_VRdc_1[j] = r.VRdc_low;
      R.Schwing_VRdc_2[j] = r.VRdc_high;
    };
    if (r.eta_v < -0.1 || erste || r.eta_v > R.Schwing_eta_v[j] + 0.001) {
      kraefte();
      R.Schwing_eta_v[j] = r.eta_v;
      R.Schwing_E_v[j] = r.E_v;
      R.Schwing_eta_v_grenz[j] = r.eta_v_limit;
    } else if (std::fabs(r.eta_v - R.Schwing_eta_v[j]) < 0.001 && r.shear_low > R.Schwing_V_1[j] - 0.001 &&
               r.shear_high < R.Schwing_V_2[j] + 0.001) {
      kraefte();
    }
  }
}

}  // namespace

// Takes every m-th state from p on and returns how many: p = 1, m = 4, count = 10 gives 1, 5, 9. A
// step of zero or less counts as 1, so idx must have room for up to count entries.
int Get_Schwing_Gruppe(int p, int m, int count, int* idx) {
  int anzahl = 0;
  for (int i = p; i < count; i += (m > 0 ? m : 1)) idx[anzahl++] = i;
  return anzahl;
}

// As holds n areas, at most 4: on entry those present, on return those required, a bottom and top
// pair per direction. A negative As[0] reports a failure. The material factors are changed for the
// run and put back before each return.
int Schwingnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As) {
  StahlBeton_Struct& mat = e->Material;
  const Nachweis15_Optionen& o = e->Optionen;
  Btn015_Resultate& R = e->Ergebnis;
  const int kind = e->Querschnittstyp;
  const int mm = m > 0 ? m : 1;
  // Number of directions: n = 4 gives 2, n = 2 or less gives 1.
  const int nd = n / 2 > 0 ? n / 2 : 1;
  StahlBeton_Beton& beton = mat.Beton[0];
  // 1. to 4. Fatigue partial factors and strength.
  const double gc_alt = mat.gamma_c, gs_alt = mat.gamma_s, acc_alt = beton.alpha_cc;
  Schwing_Beiwerte(mat, o, R);
  // Has to run on each way out, otherwise later checks on the same material would use the fatigue
  // factors.
  auto restore = [&]() {
    mat.gamma_c = gc_alt;
    mat.gamma_s = gs_alt;
    beton.alpha_cc = acc_alt;
  };
  // 5. Clear.
  Schwing_Ergebnis_Leeren(R);
  // With both checks switched off As stays untouched, but the results are already cleared and the
  // fatigue strength is set.
  if (mat.Norm_Neu && !o.Schwing_Stahl && !o.Schwing_Beton) {
    restore();
    return 0;
  }
  // 6. and 7. Load source.
  int count = 0;
  const bool eigene = o.Schwing_Lastquelle == 2;
  const Last15* list = Get_Gzt_Liste(e, o.Schwing_Lastquelle == 3 ? 0 : o.Schwing_Lastquelle, own, o.Lasten_Schwing.Anzahl_Last15, &count);
  // A stress range needs two states per group: with mm = 4 in two directions, at least 8 entries
  // are required.
  if ((Gzt_Zwei_Richtungen(kind) && count < 2 * mm) || count < 2) {
    // Too few states are reported through As[0] alone; the return value is still 0.
    As[0] = -3.0;
    restore();
    return 0;
  }
  // 8. Record and arrays.
  for (int k = 0; k < 4; ++k) {
    R.Schwing_sigma_s_max_vorh[k] = -kGross;
    R.Schwing_sigma_s_min_vorh[k] = kGross;
  }
  double As_ein[4] = {};
  // Each bending group starts from the areas given on entry, although As is overwritten with the
  // governing ones along the way.
  for (int k = 0; k < n; ++k) As_ein[k] = As[k];
  Swing15 r;
  Init0_Swing15_Struct(&r);
  auto* Nl = static_cast<double*>(Mem_Calloc(KUVO_HERE, count, sizeof(double)));
  auto* Ml = static_cast<double*>(Mem_Calloc(KUVO_HERE, count, sizeof(double)));
  auto* Vl = static_cast<double*>(Mem_Calloc(KUVO_HERE, count, sizeof(double)));
  int* idx = static_cast<int*>(Mem_Calloc(KUVO_HERE, count, sizeof(int)));
  if (Nl == nullptr || Ml == nullptr || Vl == nullptr || idx == nullptr) count = 0;
  r.N_list = Nl;
  r.M_list = Ml;
  r.V_list = Vl;
  Fill_Gzt_Querschnitt(r, e);
  r.simplified = o.Schwing_vereinfacht;
  r.check_steel = o.Schwing_Stahl;
  r.check_concrete = o.Schwing_Beton;
  r.design_mode = o.Schwing_Bemessungsart;
  // Divides by the fatigue factor that Schwing_Beiwerte put into the material, so it must come
  // after that call: 175 with 1.15 gives 152.2.
  r.dsigma_s_adm = o.Schwing_dsigma_Rsk / mat.gamma_s;
  r.dsigma_sw_adm = o.Schwing_dsigma_Rsk_Buegel / mat.gamma_s;
  r.fcd_fat = R.Schwing_fcd_fat;

  // With one direction all states form a single group; with two, each of the mm positions has its
  // own.
  const int gruppen = Gzt_Zwei_Richtungen(kind) ? mm : 1;
  // Fills the lists that the record points to and returns the number of states. Each call
  // overwrites the group before, so the check must run before the next call.
  auto gruppe = [&](int p, bool mitV) {
    const int z = Get_Schwing_Gruppe(p, Gzt_Zwei_Richtungen(kind) ? mm : 1, count, idx);
    const int zustaende = Gzt_Zwei_Richtungen(kind) ? z : count;
    for (int s = 0; s < zustaende; ++s) {
      const int i = Gzt_Zwei_Richtungen(kind) ? idx[s] : s;
      Get_Gzt_Last(e, list, eigene, i, &Nl[s], &Ml[s]);
      Vl[s] = mitV ? list[i].Wert[7] : 0.0;
    }
    return zustaende;
  };
  // The first mm / nd groups belong to direction 0, the rest to direction 1: with mm = 8 and nd =
  // 2, groups 0 to 3 and 4 to 7.
  auto richtung = [&](int p) { return (Gzt_Zwei_Richtungen(kind) && p >= mm / nd) ? 1 : 0; };
  // The group that opens a direction is taken without comparison, which sets the values later
  // groups are measured against.
  auto erste = [&](int p) { return p == 0 || (Gzt_Zwei_Richtungen(kind) && p == mm / nd); };

  // 9. First pass: bending.
  bool ende = false;
  for (int p = 0; p < gruppen && !ende && count > 0; ++p) {
    const int z = gruppe(p, false);
    if (z < 2) continue;
    const int j = richtung(p), k0 = j == 0 ? 0 : 2;
    r.n_states = z;
    r.d_top = j == 0 ? e->Achsabstand_1 : e->Achsabstand_3;
    r.d_bottom = j == 0 ? e->Achsabstand_2 : e->Achsabstand_4;
    r.As_bottom = As_ein[k0];
    r.As_top = As_ein[k0 + 1];
    // The bending pass runs without shear, as the required bars must be known first.
    r.shear_on = 0;
    Schwingnachweis(mat.Norm_Neu, &r);
    const double area[2] = {r.As_bottom, r.As_top};
    for (int t = 0; t < 2; ++t) {
      const int k = k0 + t;
      if (area[t] < -0.1) {
        // The failure goes to As[0] even if it arose in the second direction, because the return
        // value is read from there. It also ends the loop and suppresses the shear pass.
        As[0] = area[t];
        R.Schwing_sigma_s_max_vorh[k] = 1000.0 * r.sigma_s_max_given[t];
        R.Schwing_sigma_s_min_vorh[k] = 1000.0 * r.sigma_s_min_given[t];
        ende = true;
        break;
      }
      auto nehmen = [&](bool flaeche) {
        if (flaeche) As[k] = area[t];
        R.Schwing_sigma_s_max[k] = 1000.0 * r.sigma_s_max[t];
        R.Schwing_sigma_s_min[k] = 1000.0 * r.sigma_s_min[t];
        R.Schwing_sigma_s_max_vorh[k] = 1000.0 * r.sigma_s_max_given[t];
        R.Schwing_sigma_s_min_vorh[k] = 1000.0 * r.sigma_s_min_given[t];
      };
      // Later groups replace the entry only with a larger area, or at an equal area with a wider
      // stress range; the latter leaves As as it is.
      if (erste(p)) nehmen(true);
      else if (std::fabs(area[t] - As[k]) < 0.001) {
        if (1000.0 * (r.sigma_s_max[t] - r.sigma_s_min[t]) > R.Schwing_sigma_s_max[k] - R.Schwing_sigma_s_min[k])
          nehmen(false);
      } else if (area[t] > As[k]) {
        nehmen(true);
      }
    }
  }

  // 10. Second pass with the shear forces.
  if (!ende && mat.Norm_Neu) {
    // Runs after all bending groups, so each group is checked with the governing bar areas. Areas
    // raised in this pass are not written back to As.
    for (int p = 0; p < gruppen && count > 0; ++p) {
      const int z = gruppe(p, true);
      if (z < 2) continue;
      const int j = richtung(p), k0 = j == 0 ? 0 : 2;
      r.n_states = z;
      r.d_top = j == 0 ? e->Achsabstand_1 : e->Achsabstand_3;
      r.d_bottom = j == 0 ? e->Achsabstand_2 : e->Achsabstand_4;
      r.As_bottom = As[k0];
      r.As_top = As[k0 + 1];
      // Repeated for each group because Schwingnachweis returns the required stirrups in the same
      // field that holds the present ones.
      Schwing_Schub_Vorgaben(r, *e);
      Schwingnachweis(mat.Norm_Neu, &r);
      Schwing_Schub_Nehmen(R, r, j, erste(p), o.Schwing_Schub != 0);
    }
  }

  // 11. End.
  Mem_Free(KUVO_HERE, Nl);
  Mem_Free(KUVO_HERE, Ml);
  Mem_Free(KUVO_HERE, Vl);
  Mem_Free(KUVO_HERE, idx);
  const int ergebnis = As[0] < -0.1 ? 1 : 0;
  for (int k = 0; k < 4; ++k) {
    // The exact comparison works because the marker is stored unchanged; it remains only where no
    // group wrote a value.
    if (R.Schwing_sigma_s_max_vorh[k] == -kGross) R.Schwing_sigma_s_max_vorh[k] = 0.0;
    if (R.Schwing_sigma_s_min_vorh[k] == kGross) R.Schwing_sigma_s_min_vorh[k] = 0.0;
  }
  restore();
  return ergebnis;
}

}  // namespace kuvo
