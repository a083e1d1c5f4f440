// Masonry proof engine: the proofs, each on its block of Result_Mwk100.
// Forces of a load case are turned into totals with L.je_Meter() (walls with
// loads per metre); N is negative in compression in the load cases and
// positive in the results (N_Ed = −N).
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/ttool.h"
#include "masonry/calc_100_lauf.h"
#include "masonry/mwkkatalog.h"

namespace kuvo {

namespace {

// The proofs here OR such masks into Status and clear no bit, so a failure in one load case
// survives all later ones. Each mask carries kMwk_Versagen next to its cause, so the reason and
// the failed verdict are set together.
constexpr std::uint32_t kZug_Status = kMwk_Zug | kMwk_Versagen;                // 0x40001
constexpr std::uint32_t kNull_Status = kMwk_Abminderung_null | kMwk_Versagen;  // 0x10001

bool NA(const Mwk100_Lauf& L) { return L.pfad == Mwk_Pfad::NA_Deutschland; }
bool Allgemein(const Mwk100_Lauf& L) { return L.pfad == Mwk_Pfad::EC6_Allgemein; }

// A reduction factor below 0.001 gives no resistance (0x10001); otherwise
// N_Rd = Φ·A·f_d and the verdict. Answers through the two outputs.
void Druck_Urteil(Mwk100_Lauf& L, double Phi, double NEd, double* NRd, double* U) {
  // On this path NRd and U are left as they were, so the failure shows in the status bits alone.
  // Callers that combine two directions test U > 0.001 first, which lets them tell a computed
  // utilisation from one not written here.
  if (Phi < 0.001) {
    L.r->Status |= kNull_Status;
    return;
  }
  *NRd = Mwk_NRd(Phi, L.r->Flaeche, L.r->Material.fd);
  *U = Mwk_Urteil(NEd, *NRd, &L.r->Status);
}

// f_vd = f_vk/γ_M; 0 without a usable γ_M.
double fvd_aus(const Mwk100_Lauf& L, double fvk) {
  const double gM = L.r->Material.gamma_M_eff;
  // The test is also false for a NaN γ_M, so the strength becomes 0 and no infinity reaches the
  // shear resistances.
  return gM > 0.0 ? fvk / gM : 0.0;
}

// The head of every load case of the compression, buckling, combined and
// shear proofs: N_Ed = −N and the moments as totals into the proof's fields;
// false for a case that is not compressed (N > −0.001), and for tension
// (N > 0.001) also the bits 0x40001 and the utilisations −1.0.
struct Felder {
  double* NEd;
  double* MEd_y;
  double* MEd_z;
  double* U_s;
  double* U_p;
};
bool Gedrueckt(Mwk100_Lauf& L, const Last_Mwk100& last, const Felder& x) {
  const double f = L.je_Meter();
  *x.NEd = -last.N * f;
  // The combined proof passes null for both moments and for U_p, because it picks its moments
  // later and has a single utilisation.
  if (x.MEd_y != nullptr) *x.MEd_y = last.My * f;
  if (x.MEd_z != nullptr) *x.MEd_z = last.Mz * f;
  // The test uses N as given in the load case, before the factor f. N = 5 sets the bits and −1.0;
  // N = 0 just returns false. A true result means |N| is at least 0.001, which callers rely on
  // when they divide by last.N.
  if (last.N > -0.001) {
    if (last.N > 0.001) {
      L.r->Status |= kZug_Status;
      *x.U_s = -1.0;
      if (x.U_p != nullptr) *x.U_p = -1.0;
    }
    return false;
  }
  return true;
}

}  // namespace

// ---- Compression (EN 1996-1-1 6.1.2.2; DIN 1053-100 9.5) -------------------

void Mwk100_Druck(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  // 0 checks both directions and their product, 1 leaves out the in-plane part (fields _p), 2
  // leaves out the part across the thickness (fields _s).
  const int richtung = L.o->Schnittgroessen_Richtung;
  const double f = L.je_Meter();
  const double dw = L.d_w;
  const double lw = r->Laenge;
  for (int k = 0; k < d->n_Lasten; ++k) {
    const Last_Mwk100& last = d->Lasten[k];
    Nachweis_LF_Mwk100& lf = r->LF[k];
    if (!Gedrueckt(L, last, {&lf.Druck_NEd, &lf.Druck_MEd_y, &lf.Druck_MEd_z, &lf.Druck_U_s, &lf.Druck_U_p}))
      continue;
    const double NEd = lf.Druck_NEd;
    const double e_y = std::fabs(last.My / last.N);
    const double e_z = std::fabs(last.Mz / last.N);

    if (richtung != 2) {
      // e = e_y (+ e_init with the general rules) + e_t, at least 0.05·t for a
      // held wall (EN 1996-1-1 6.1.2.2 (6.5), (6.6); DIN 1053-100 9.5.2).
      double e = e_y + (Allgemein(L) ? r->e_init : 0.0) + L.e_t;
      if (r->Halterung > 0 && e < 0.05 * dw) e = 0.05 * dw;
      // Stored before the cut below, so the field keeps the full eccentricity even when Φ is
      // computed from d/3.
      lf.Druck_e_s = e;
      lf.Druck_My_Ansatz = last.My;
      // The resultant may be pulled back to a third of the thickness, with half a millimetre of
      // tolerance. For dw = 0.24 and e = 0.10, e becomes 0.08; with N_Ed = 100 the moment is
      // 100·0.08 = 8, carrying the sign of the original moment.
      if (e > dw / 3.0 + 0.0005 && d->e_begrenzen != 0) {
        e = dw / 3.0;
        const double M = Calc_Sign_Tolerance(lf.Druck_MEd_y) * NEd * dw / 3.0;
        r->Status |= kMwk_e_begrenzt;
        // M is a total, while Druck_My_Ansatz is kept in the units of the load case, hence the
        // division by f.
        lf.Druck_My_Ansatz = M / f;
        lf.Druck_korrigiert_s = 1;
      }
      lf.Druck_Phi_s = Mwk_Phi_Querschnitt(e, dw);
      Druck_Urteil(L, lf.Druck_Phi_s, NEd, &lf.Druck_NRd_s, &lf.Druck_U_s);
    }
    if (richtung != 1) {
      double e = e_z;
      // In the plane neither e_init nor e_t is added, and the minimum of 0.05·l applies to held
      // piers, not to walls.
      if (d->Pfeiler != 0 && r->Halterung > 0 && e < 0.05 * lw) e = 0.05 * lw;
      lf.Druck_e_p = e;
      lf.Druck_Mz_Ansatz = last.Mz;
      // Only piers are cut back in the plane. A wall with a larger eccentricity goes on with its
      // full e, and Druck_Urteil reports the failure if Φ drops below 0.001.
      if (e > lw / 3.0 + 0.0005 && d->e_begrenzen != 0 && d->Pfeiler != 0) {
        e = lw / 3.0;
        r->Status |= kMwk_e_begrenzt;
        lf.Druck_Mz_Ansatz = Calc_Sign_Tolerance(lf.Druck_MEd_z) * NEd * lw / 3.0 / f;
        lf.Druck_korrigiert_p = 1;
      }
      lf.Druck_Phi_p = Mwk_Phi_Querschnitt(e, lw);
      Druck_Urteil(L, lf.Druck_Phi_p, NEd, &lf.Druck_NRd_p, &lf.Druck_U_p);
    }
    // Both directions together: Φ = Φ_p·Φ_s.
    if (richtung == 0 && L.o->Nw_Schiefe_Biegung != 0 && lf.Druck_U_p > 0.001 && lf.Druck_U_s > 0.001) {
      // Without a noticeable eccentricity in both directions there is no biaxial bending, so the
      // single-direction results stand and the combined fields are not written.
      if (lf.Druck_e_p < 0.001 || lf.Druck_e_s < 0.001) continue;
      // With Φ_p = 0.8 and Φ_s = 0.7 the product is 0.56, so the combined resistance is below that
      // of either direction alone.
      lf.Druck_Phi_2R = lf.Druck_Phi_p * lf.Druck_Phi_s;
      lf.Druck_NRd_2R = Mwk_NRd(lf.Druck_Phi_2R, r->Flaeche, r->Material.fd);
      lf.Druck_U_2R = Mwk_Urteil(NEd, lf.Druck_NRd_2R, &r->Status);
    }
  }
}

// ---- Buckling (EN 1996-1-1 6.1.2.2 and Annex G; German annex NCI to
// 6.1.2.2; DIN 1053-100 9.5.3) ------------------------------------------------

void Mwk100_Knicken(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const double dw = L.d_w;
  const double lw = r->Laenge;
  const double lambda = r->Schlankheit;
  const double lambda_z = r->hk_l;
  // By their use here, phi_1 is the creep coefficient handed to Mwk_e_mk and phi_2 is the
  // slenderness above which the creep eccentricity is added at all.
  const double phi_end = r->phi_1;
  const double lambda_c = r->phi_2;
  const Mwk_Materialbeschreibung& m = r->Material;

  // The slenderness limits are checked before the load loop, so they count even without a usable
  // load case. They do not stop the proof: the resistances are still computed.
  if (lambda > L.lambda_lim + 0.001) r->Status |= kMwk_Schlankheit | kMwk_Versagen;
  if (d->Pfeiler != 0 && lambda_z > L.lambda_lim + 0.001) r->Status |= kMwk_Pfeiler_Schlankheit | kMwk_Versagen;

  int gezaehlt = 0;
  for (int k = 0; k < d->n_Lasten; ++k) {
    const Last_Mwk100& last = d->Lasten[k];
    // Position 2 is the foot. Positions 1 and 2 are left out because buckling is judged at
    // mid-height; cases at mid-wall (3) or without a position (0) stay in.
    if (last.Art == 1 || last.Art == 2) continue;
    // Counted before the compression test, so a tension case still counts as a load and does not
    // lead to kMwk_Keine_Lasten at the end.
    ++gezaehlt;
    Nachweis_LF_Mwk100& lf = r->LF[k];
    if (!Gedrueckt(L, last, {&lf.Knick_NEd, &lf.Knick_MEd_y, &lf.Knick_MEd_z, &lf.Knick_U_s, &lf.Knick_U_p}))
      continue;
    const double NEd = lf.Knick_NEd;
    const double e_y = std::fabs(last.My / last.N);
    const double e_z = std::fabs(last.Mz / last.N);

    if (lambda > 0.001) {
      const double e0 = e_y + r->e_init + L.e_t;
      // Creep adds to the eccentricity only above the limit slenderness and with a real creep
      // coefficient; otherwise e_m is the sum of load eccentricity, e_init and e_t.
      const double e_mk =
          lambda > lambda_c + 0.0005 && phi_end > 0.0005 ? Mwk_e_mk(phi_end, r->hk, e0, dw) : 0.0;
      double e_m = e0 + e_mk;
      // Under the EN rules a centred load still gets a minimum eccentricity, 0.012 m for a wall of
      // 0.24 m. DIN 1053-100 keeps the computed value.
      if (L.ec6()) e_m = std::max(e_m, 0.05 * dw);
      lf.Knick_em_s = e_m;
      double Phi;
      if (Allgemein(L)) {
        Phi = Mwk_Phi_m_AnhangG(lambda, m.fk, m.E, e_m, dw);
      } else {
        // The section factor is clamped at 0 before it enters the buckling formula, and Φ is then
        // held at or below it, so slenderness cannot raise the resistance. Knick_Phi_0_s further
        // down stores the unclamped value.
        const double Phi0 = std::max(Mwk_Phi_Querschnitt(e_m, dw), 0.0);
        Phi = std::min(Mwk_Phi_m_DIN(Phi0, lambda), Phi0);
      }
      lf.Knick_Phi_m_s = Phi;
      lf.Knick_Phi_0_s = Mwk_Phi_Querschnitt(e_m, dw);
      Druck_Urteil(L, Phi, NEd, &lf.Knick_NRd_s, &lf.Knick_U_s);
    }

    // Walls end here: in-plane buckling and the two-direction check are done for piers alone. As a
    // result the combined proof finds an in-plane buckling utilisation only for piers.
    if (d->Pfeiler == 0) continue;
    if (lambda_z > 0.001) {
      // Same sequence as across the thickness, but with the length lw as the section depth and
      // without the additional wall eccentricity e_t.
      const double e0 = e_z + r->e_init;
      const double e_mk =
          lambda_z > lambda_c + 0.001 && phi_end > 0.001 ? Mwk_e_mk(phi_end, r->hk, e0, lw) : 0.0;
      double e_m = e0 + e_mk;
      if (L.ec6()) e_m = std::max(e_m, 0.05 * lw);
      lf.Knick_em_p = e_m;
      const double Phi0 = std::max(Mwk_Phi_Querschnitt(e_m, lw), 0.0);
      double Phi;
      if (L.ec6()) {
        // In the plane the German annex keeps Annex G with E = 700·f_k.
        const double E = NA(L) ? 700.0 * m.fk : m.E;
        Phi = Mwk_Phi_m_AnhangG(lambda_z, m.fk, E, e_m, lw);
      } else {
        Phi = Mwk_Phi_m_DIN(Phi0, lambda_z);
      }
      // In the plane the cap by the section factor covers the Annex G result too, unlike the
      // general path across the thickness.
      Phi = std::min(Phi, Phi0);
      lf.Knick_Phi_m_p = Phi;
      lf.Knick_Phi_0_p = Phi0;
      Druck_Urteil(L, Phi, NEd, &lf.Knick_NRd_p, &lf.Knick_U_p);
    }
    // Both directions must have produced a utilisation; one that ended with Φ below 0.001 has
    // already set the failure bits.
    if (L.o->Nw_Schiefe_Biegung != 0 && lf.Knick_U_p > 0.001 && lf.Knick_U_s > 0.001) {
      if (lf.Knick_em_p < 0.001 || lf.Knick_em_s < 0.001) continue;
      lf.Knick_Phi_m_2R = lf.Knick_Phi_m_s * lf.Knick_Phi_m_p;
      lf.Knick_NRd_2R = Mwk_NRd(lf.Knick_Phi_m_2R, r->Flaeche, m.fd);
      lf.Knick_U_2R = Mwk_Urteil(NEd, lf.Knick_NRd_2R, &r->Status);
    }
  }
  if (gezaehlt == 0) r->Status |= kMwk_Keine_Lasten;
}

// ---- Combined bending and buckling: Φ = Φ_k·Φ_b of the two directions -------

void Mwk100_Kombiniert(Mwk100_Lauf& L) {
  // This proof reads the Druck_ and Knick_ fields of the same load case, so Mwk100_Druck and
  // Mwk100_Knicken must have filled them first.
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const double dw = L.d_w;
  const double lw = r->Laenge;
  for (int k = 0; k < d->n_Lasten; ++k) {
    const Last_Mwk100& last = d->Lasten[k];
    if (last.Art == 1 || last.Art == 2) continue;
    Nachweis_LF_Mwk100& lf = r->LF[k];
    if (!Gedrueckt(L, last, {&lf.Komb_NEd, nullptr, nullptr, &lf.Komb_U, nullptr})) continue;
    // A: buckling perpendicular with bending in the plane; B: the reverse.
    const bool A = lf.Knick_U_s > 0.001 && std::fabs(lf.Druck_MEd_z) > 0.001 && lf.Druck_U_p > lf.Knick_U_s;
    const bool B = lf.Knick_U_p > 0.001 && std::fabs(lf.Druck_MEd_y) > 0.001 && lf.Druck_U_s > lf.Knick_U_p;
    const double Phi_A = lf.Knick_Phi_m_s * lf.Druck_Phi_p;
    const double Phi_B = lf.Knick_Phi_m_p * lf.Druck_Phi_s;
    int wahl = 0;  // 1 A, 2 B
    // For a square section, within 1 mm, both combinations compete and the smaller Φ wins: Φ_A =
    // 0.8·0.7 = 0.56 against Φ_B = 0.9·0.6 = 0.54 selects B. A section longer than thick can only
    // take A, one thicker than long only B.
    if (std::fabs(lw - dw) < 0.001) {
      if (A) wahl = 1;
      if (B && (wahl == 0 || Phi_B < Phi_A)) wahl = 2;
    } else if (lw > dw) {
      if (A) wahl = 1;
    } else if (B) {
      wahl = 2;
    }
    // No combination applies when plain buckling in one direction already governs over compression
    // in the other, or a moment is missing. The combined fields then stay unwritten.
    if (wahl == 0) continue;
    if (wahl == 1) {
      lf.Komb_Phi_m = Phi_A;
      lf.Komb_MEd_z = lf.Druck_MEd_z;
      lf.Komb_MEd_y = lf.Knick_MEd_y;
    } else {
      lf.Komb_Phi_m = Phi_B;
      lf.Komb_MEd_z = lf.Knick_MEd_z;
      lf.Komb_MEd_y = lf.Druck_MEd_y;
    }
    lf.Komb_NRd = Mwk_NRd(lf.Komb_Phi_m, r->Flaeche, r->Material.fd);
    lf.Komb_U = Mwk_Urteil(lf.Komb_NEd, lf.Komb_NRd, &r->Status);
  }
}

// ---- Shear (DIN 1053-100 9.9.5; EN 1996-1-1 6.2 and 3.6.2 with the German
// annex NCI to 6.2) ----------------------------------------------------------

namespace {

// Joint factor κ of the initial shear strength.
double kappa_Platte(const Mwk100_Lauf& L) {
  // Mortared head joints keep the full initial shear strength. Unmortared ones keep two thirds on
  // the German path and half otherwise.
  if (L.o->Stossfuge_unvermoertelt == 0) return 1.0;
  return NA(L) ? 2.0 / 3.0 : 0.5;
}

// Friction law f_vk = μ·σ + κ·f_vk0, with the upper limit of the general
// rules (plate shear and piers).
double fvk_Reibung(const Mwk100_Lauf& L, double sigma, double fvk0) {
  // With σ = 0.5, f_vk0 = 0.2 and unmortared head joints, the general rules give 0.4·0.5 + 0.5·0.2
  // = 0.30 before the upper limit, the German path 0.6·0.5 + 0.2·2/3 = 0.43.
  const double mu = Allgemein(L) ? 0.4 : 0.6;
  double fvk = Mwk_fvk_Reibung(mu, sigma, kappa_Platte(L), fvk0);
  if (Allgemein(L)) fvk = std::min(fvk, Mwk_fvk_Grenze_EC6(L.r->Material.fb, L.o->Stossfuge_unvermoertelt));
  return fvk;
}

// c of plate shear and piers: 1.0 with the general rules, else `c_Schub`
// (1.5 when not given).
double c_Platte(const Mwk100_Lauf& L) {
  if (Allgemein(L)) return 1.0;
  const double c = L.o->c_Schub;
  // A negative `c_Schub` also ends up as 1.5 here, whereas Wandschub reads a negative value as the
  // request to derive c from height and length.
  return c < 0.001 ? 1.5 : c;
}

// Calculated thickness β (plate shear) or length α (pier in its plane) from
// the compressed value x: `Windscheibe`·x when given; on the German path at
// the foot (or without position) 1.25·x, at most the full value.
double Rechenwert(const Mwk100_Lauf& L, const Last_Mwk100& last, double x, double voll) {
  if (Allgemein(L)) return x;
  if (L.o->Windscheibe >= 0.001) return L.o->Windscheibe * x;
  // A compressed depth of 0.20 in a wall of 0.24 gives 1.25·0.20 = 0.25, cut to 0.24. A given
  // `Windscheibe` is applied above without this cut.
  if (NA(L) && (last.Art == 0 || last.Art == 2)) return std::min(1.25 * x, voll);
  return x;
}

// σ_Dd, f_vd and V_Rd of one direction with the verdict into its fields.
struct Schubwerte {
  double sigma, fvd, VRd;
};
struct Schubfelder {
  double *sigma, *fvd, *VRd, *U;
};
void Schub_Ergebnis(Mwk100_Lauf& L, double VEd, const Schubwerte& w, const Schubfelder& f) {
  *f.sigma = w.sigma;
  *f.fvd = w.fvd;
  *f.VRd = w.VRd;
  *f.U = Mwk_Urteil(VEd, w.VRd, &L.r->Status);
}

// σ_Dd = N_Ed·0.001/A_c [N/mm²], 0 without compression.
double sigma_Dd(double NEd, double Ac) { return NEd > 0.001 ? NEd * 0.001 / Ac : 0.0; }

// Shear across the thickness. The stress σ that feeds the friction law comes from the truly
// compressed area dc·l, while the resistance uses the calculated thickness β, which may be larger.
// Keep the two apart: σ from β would change the strength as well.
void Plattenschub(Mwk100_Lauf& L, const Last_Mwk100& last, Nachweis_LF_Mwk100& lf, double e_s, double e_p,
                  double fvk0) {
  Result_Mwk100* r = L.r;
  const double f = L.je_Meter();
  const double dw = L.d_w;
  const double lw = r->Laenge;
  lf.Schub_NEd = -last.N * f;
  lf.Schub_MEd_y = last.My * f;
  lf.Schub_VEd_s = std::fabs(last.Vz) * f;
  lf.Schub_e_s = e_s;
  const double dc = Mwk_Ueberdrueckte_Laenge(dw, e_s);
  // Without compressed depth there is nothing for friction to act on. The forces are already
  // stored, but stress, resistance and utilisation are not written.
  if (dc <= 0.001) {
    r->Status |= kNull_Status;
    return;
  }
  double l = lw;
  // When shear acts in both directions on the German path, only the length that stays compressed
  // under the in-plane moment carries the plate shear; otherwise l is the full length.
  if (NA(L) && std::fabs(last.Vy) > 0.001) {
    l = Mwk_Ueberdrueckte_Laenge(lw, e_p);
    if (l <= 0.001) {  // no compressed length: no resistance, as in the plane
      r->Status |= kNull_Status;
      return;
    }
  }
  const double beta = Rechenwert(L, last, dc, dw);
  lf.Schub_Rechenwert_s = beta;
  lf.Schub_Ac_s = dc * l;
  const double sigma = sigma_Dd(lf.Schub_NEd, lf.Schub_Ac_s);
  const double fvd = fvd_aus(L, fvk_Reibung(L, sigma, fvk0));
  const double c = c_Platte(L);
  double VRd;
  switch (L.pfad) {
    // With β = 0.24, f_vd = 0.2, l = 2.0 and c = 1.5 this gives 0.24·0.2·2.0/1.5·1000 = 64 kN; the
    // factor 1000 turns MN into kN.
    case Mwk_Pfad::NA_Deutschland: VRd = beta * fvd * l / c * 1000.0; break;
    case Mwk_Pfad::DIN: VRd = beta * fvd * lw / c * 1000.0; break;
    default: VRd = dc * fvd * lw * 1000.0; break;
  }
  Schub_Ergebnis(L, lf.Schub_VEd_s, {sigma, fvd, VRd}, {&lf.Schub_sigma_Dd_s, &lf.Schub_fvd_s, &lf.Schub_VRd_s, &lf.Schub_U_s});
}

// Expects Schub_NEd and Schub_VEd_p to be filled by the caller. As in plate shear, σ uses the
// compressed length lc and the resistance the calculated length α.
void Pfeilerschub(Mwk100_Lauf& L, const Last_Mwk100& last, Nachweis_LF_Mwk100& lf, double lc, double fvk0) {
  Result_Mwk100* r = L.r;
  const double dw = L.d_w;
  const double lw = r->Laenge;
  if (lc <= 0.001) {
    r->Status |= kNull_Status;
    return;
  }
  const double alpha = Rechenwert(L, last, lc, lw);
  lf.Schub_Rechenwert_p = alpha;
  lf.Schub_Ac_p = lc * dw;
  const double sigma = sigma_Dd(lf.Schub_NEd, lf.Schub_Ac_p);
  const double fvd = fvd_aus(L, fvk_Reibung(L, sigma, fvk0));
  const double VRd = Allgemein(L) ? lc * fvd * dw * 1000.0 : alpha * fvd * dw / c_Platte(L) * 1000.0;
  Schub_Ergebnis(L, lf.Schub_VEd_p, {sigma, fvd, VRd}, {&lf.Schub_sigma_Dd_p, &lf.Schub_fvd_p, &lf.Schub_VRd_p, &lf.Schub_U_p});
}

// A further check of the German path replaces the stored in-plane result
// when its utilisation is larger; the failure bits only when the stored one
// had not already failed.
void Weitere_Pruefung(Mwk100_Lauf& L, Nachweis_LF_Mwk100& lf, double VRd) {
  // Mwk_Urteil is called without the status so that the bits can be decided here. Stored 0.8 and
  // new 1.2 replaces the result and sets 0x3; stored 1.1 and new 1.2 replaces it without setting
  // bits again.
  const Mwk_Ausnutzung a = Mwk_Urteil(lf.Schub_VEd_p, VRd);
  if (!(a.U > lf.Schub_U_p)) return;
  if (lf.Schub_U_p < 1.001 && a.versagt) L.r->Status |= 0x3;
  // These checks have no friction stress or strength of their own, so the values of the replaced
  // friction check are cleared and not left beside a foreign V_Rd.
  lf.Schub_sigma_Dd_p = 0.0;
  lf.Schub_fvd_p = 0.0;
  lf.Schub_VRd_p = VRd;
  lf.Schub_U_p = a.U;
}

// Wall shear in the plane with shear-compression and joint failure.
void Wandschub(Mwk100_Lauf& L, const Last_Mwk100& last, Nachweis_LF_Mwk100& lf, double lc, double e_p,
               double fvk0) {
  Result_Mwk100* r = L.r;
  const Stab_MwkOps* o = L.o;
  const Mwk_Materialbeschreibung& m = r->Material;
  const double dw = L.d_w;
  const double lw = r->Laenge;
  const double hw = r->Hoehe;
  const bool offen = o->Stossfuge_unvermoertelt != 0;

  double c = 1.0;
  if (!Allgemein(L)) {
    // `c_Schub` has three readings: a clearly negative value derives c from height and length,
    // about 0 means 1.5, and a positive value is taken as it stands.
    if (o->c_Schub >= -0.001) c = o->c_Schub < 0.001 ? 1.5 : o->c_Schub;
    else c = Mwk_c_Schub(hw, lw);
  }

  if (lc <= 0.001) {
    r->Status |= kNull_Status;
  } else {
    double alpha = lc;
    if (!Allgemein(L)) {
      // A negative `Windscheibe` selects the calculated length automatically. For lw = 2.0 and lc
      // = 1.5 the minimum of 2.25 and 1.9995 is 1.9995; for lc = 2.0 the first term governs with
      // 2.25. About 0 leaves α = lc.
      if (o->Windscheibe < -0.001) alpha = std::min(1.125 * lw, 1.333 * lc);
      else if (o->Windscheibe >= 0.001) alpha = o->Windscheibe * lc;
    }
    lf.Schub_Rechenwert_p = alpha;
    lf.Schub_Ac_p = lc * dw;
    const double sigma = sigma_Dd(lf.Schub_NEd, lf.Schub_Ac_p);
    // Two strengths compete and the smaller one counts: friction in the bed joint (fvk1) and
    // failure of the unit (fvk2). Unmortared head joints halve the initial shear strength here on
    // all paths, other than in kappa_Platte.
    const double fvk1 = Mwk_fvk1(offen ? 0.5 : 1.0, fvk0, sigma);
    double fvk2 = Allgemein(L) ? Mwk_fvk_Grenze_EC6(m.fb, o->Stossfuge_unvermoertelt) : Mwk_fvk2(m.fbt, sigma);
    if (o->Steinsorte == Mwk_Porenbetonstein && !offen) fvk2 *= 1.2;
    const double fvd = fvd_aus(L, std::min(fvk1, fvk2));
    const double VRd = Allgemein(L) ? lc * fvd * dw * 1000.0 : alpha * fvd * dw / c * 1000.0;
    Schub_Ergebnis(L, lf.Schub_VEd_p, {sigma, fvd, VRd}, {&lf.Schub_sigma_Dd_p, &lf.Schub_fvd_p, &lf.Schub_VRd_p, &lf.Schub_U_p});
  }
  // The branch for lc near 0 above does not return, so the two further German checks still run
  // after it and may store their own V_Rd and utilisation.
  if (!NA(L)) return;

  const double gM = m.gamma_M_eff;
  // Shear-compression at the foot of element masonry with thin-bed mortar.
  const double r_ue = o->Steinhoehe > 0.0 ? o->Ueberbindemass / o->Steinhoehe : 1.0;
  // The check runs for an overlap ratio below 0.4, for instance 0.2. A missing unit height gives a
  // ratio of 1.0 and so switches it off.
  if ((last.Art == 0 || last.Art == 2) && o->Freie_Parameter == 0 && o->Moertelgruppe == Mwk_MG_DM &&
      o->Elementmauerwerk != 0 && r_ue < 0.4) {
    // Length of a stress block centred on the resultant: lw = 2.0 and e_p = 0.3 leave 1.4. It
    // vanishes once the resultant reaches the edge at e_p = lw/2.
    const double l_strich = lw - 2.0 * e_p;
    if (l_strich <= 0.001) r->Status |= kNull_Status;
    else Weitere_Pruefung(L, lf, Mwk_VRd_Schubdruck(m.fk, dw, l_strich, gM, lf.Schub_NEd, r_ue, c));
  }
  // Gaping bed joints at mid-wall.
  if ((last.Art == 0 || last.Art == 3) && offen && o->Elementmauerwerk != 0 && o->Steinhoehe > o->Steinlaenge)
    Weitere_Pruefung(L, lf, Mwk_VRd_Fugenversagen(o->Steinlaenge, o->Steinhoehe, hw, lf.Schub_NEd, gM));
}

}  // namespace

void Mwk100_Schub(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const double f = L.je_Meter();
  const double dw = L.d_w;
  const double lw = r->Laenge;
  // With `Ohne_fvk0` set the cohesion is dropped, and the shear strength rests on friction alone.
  const double fvk0 = L.o->Ohne_fvk0 != 0 ? 0.0 : r->Material.fvk0;
  int gezaehlt = 0;
  for (int k = 0; k < d->n_Lasten; ++k) {
    const Last_Mwk100& last = d->Lasten[k];
    if (std::fabs(last.Vy) < 0.001 && std::fabs(last.Vz) < 0.001) continue;
    ++gezaehlt;
    Nachweis_LF_Mwk100& lf = r->LF[k];
    if (!Gedrueckt(L, last, {&lf.Schub_NEd, &lf.Schub_MEd_y, &lf.Schub_MEd_z, &lf.Schub_U_s, &lf.Schub_U_p})) {
      // Gedrueckt stores no shear forces, so they are filled here to keep them in the result for
      // cases without compression.
      lf.Schub_VEd_s = std::fabs(last.Vz) * f;
      lf.Schub_VEd_p = std::fabs(last.Vy) * f;
      continue;
    }
    if (fvk0 > 0.001 && NA(L) && d->Pfeiler == 0 && L.nw.Randdehnung == 0) r->Status |= kMwk_fvk0_GZG;
    // Arch model of a basement wall held at head and foot (German path).
    const double e_Bogen = NA(L) && L.nw.Kellerwand != 0 && r->Halterung > 0 ? 0.45 * dw : 0.0;
    // The sign of My matters here, since the arch offset is added before the absolute value. For
    // dw = 0.30 the offset is 0.135: My/N = −0.10 gives e_s = 0.035, while +0.10 gives 0.235.
    const double e_s = std::fabs(last.My / last.N + e_Bogen);
    const double e_p = std::fabs(last.Mz / last.N);
    if (std::fabs(last.Vz) > 0.001) Plattenschub(L, last, lf, e_s, e_p, fvk0);
    if (std::fabs(last.Vy) > 0.001) {
      // Set before the call because Pfeilerschub and Wandschub read the normal force and the shear
      // force from these fields.
      lf.Schub_NEd = -last.N * f;
      lf.Schub_MEd_z = last.Mz * f;
      lf.Schub_VEd_p = std::fabs(last.Vy) * f;
      lf.Schub_e_p = e_p;
      const double lc = Mwk_Ueberdrueckte_Laenge(lw, e_p);
      if (d->Pfeiler != 0) Pfeilerschub(L, last, lf, lc, fvk0);
      else Wandschub(L, last, lf, lc, e_p, fvk0);
    }
  }
  if (gezaehlt == 0) r->Status |= kMwk_Keine_Lasten;
}

// ---- Partial-area compression (EN 1996-1-1 6.1.3; DIN 1053-100 9.9.4) --------

void Mwk100_Teilflaeche(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const Stab_MwkOps* o = L.o;
  const double F = d->F_Teilflaeche;
  if (F < 0.001) {
    r->Status |= kMwk_Keine_Lasten;
    return;
  }
  double l1, a1, e1;
  // These two bits are read, not set, in this proof, so they must be in Status beforehand. l1 and
  // a1 are in centimetres, while e1 is converted to metres for the comparison with dw.
  if ((r->Status & kMwk_Keine_Teilflaeche) == 0) {
    l1 = o->l1;
    a1 = o->a1;
    e1 = o->e1 * 0.01;
    if ((r->Status & kMwk_Teilflaeche_Exzentrizitaet) != 0) {
      r->Status |= kMwk_Versagen;
      return;
    }
  } else {
    // Without a given partial area, a loaded length equal to the thickness is placed in the middle
    // of the wall: 24 cm in a wall of 2.0 m gives a1 = (200 − 24)/2 = 88 cm at each side.
    l1 = d->Dicke;
    a1 = (100.0 * d->Laenge - l1) / 2.0;
    e1 = 0.0;
  }
  const double dw = L.d_w;
  const double A1 = r->Flaeche_Querschnitt * 1e-4;
  // A load of 60 kN on 576 cm² gives 0.060/0.0576 = 1.04 N/mm².
  r->Teilfl_sigma_1d = F * 0.001 / A1;

  double beta;
  if (o->Pressungsfaktor > 0.001) {
    beta = o->Pressungsfaktor;
  } else if (Allgemein(L) || a1 >= 3.0 * l1 + 0.001) {
    const double hc = 100.0 * r->Hoehe;
    // The load spreads at 30° down to mid-height: hc = 250 cm gives s = 125·0.577 = 72.2 cm. With
    // l1 = 24 and 88 cm free on both sides, l_efm is 168.3 cm. Nearer to an end, the spread is cut
    // to the length available there, except for `Giebelwand`.
    const double s = 0.5 * hc * std::tan(30.0 * M_PI / 180.0);
    const double rest = 100.0 * r->Laenge - a1 - l1;
    double l_efm = o->Giebelwand != 0 ? 2.0 * s + l1 : std::min(a1, s) + l1 + std::min(rest, s);
    l_efm = std::min(l_efm * 0.01, d->Laenge);
    const double ratio = std::min(A1 / (l_efm * dw), 0.45);
    beta = Mwk_beta_Allgemein(a1, hc, ratio);
    // The factor is kept between 1.0, as spreading must not lower the strength, and the limit from
    // edge distance and height.
    if (beta < 1.0) {
      beta = 1.0;
    } else {
      const double zul = Mwk_beta_Grenze(a1, hc);
      if (beta > zul + 0.0005) beta = zul;
    }
  } else if (A1 < 2.0 * dw * dw + 0.0005 && std::fabs(e1) < dw / 6.0 + 0.0005) {
    // The load within the core of the section, e1 to either face (a
    // negative e1 lies towards the other face): |e1| < d / 6.
    beta = Mwk_beta_Randnah(a1, l1);
  } else {
    beta = 1.0;
  }
  r->Teilfl_beta = beta;
  r->Teilfl_sigma_Rd = beta * r->Material.fd;
  r->Teilfl_U = Mwk_Urteil(r->Teilfl_sigma_1d, r->Teilfl_sigma_Rd, &r->Status);
}

// ---- Plate bending (EN 1996-1-1 6.3; DIN 1053-100 9.9.6) ----------------------

void Mwk100_Platte(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const Stab_MwkOps* o = L.o;
  const Mwk_Materialbeschreibung& m = r->Material;
  const bool ec6 = L.ec6();
  // DIN 1053-100 needs a plate load to go on. Under the EN rules the governing load case is
  // determined even without one, and `N_Platte` is left out of the proof.
  if (!ec6 && d->N_Platte < 0.001 && std::fabs(d->Mz_Platte) < 0.001 && std::fabs(d->Mx_Platte) < 0.001) {
    r->Status |= kMwk_Keine_Lasten;
    return;
  }
  if (d->n_Lasten == 0) {
    r->Status |= kMwk_Keine_Lasten;
    return;
  }
  const double nz = ec6 ? 0.0 : d->N_Platte;
  const double Mx = std::fabs(d->Mx_Platte);
  const double Mz = std::fabs(d->Mz_Platte);
  const double f = L.je_Meter();
  const double dw = L.d_w;
  const double lw = r->Laenge;
  const double gM = m.gamma_M_eff;
  constexpr double kAufrunden = 0.999;  // this proof stores U from 0.999 on as 1.0

  // Governing load case: the least compressive stress on the compressed depth.
  double sigma_min = FLT_MAX;
  r->Platte_LF = -1;
  for (int k = 0; k < d->n_Lasten; ++k) {
    const Last_Mwk100& last = d->Lasten[k];
    if (last.Art == 1 || last.Art == 2 || last.N > -0.001) continue;
    const double NEd = -last.N * f;
    const double M = last.My * f;
    const double e = std::fabs(NEd != 0.0 ? M / NEd : 0.0);
    const double dc = Mwk_Ueberdrueckte_Laenge(dw, e);
    if (dc <= 0.001) {  // no compressed depth: no stress to count on
      r->Status |= kNull_Status;
      continue;
    }
    const double sigma = NEd > 0.001 ? NEd * 0.001 / (dc * lw) : 0.0;
    // Compression helps bending strength and arching, so the smallest stress is the unfavourable
    // one. Among equal stresses the first load case is kept.
    if (sigma < sigma_min) {
      sigma_min = sigma;
      r->Platte_NEd = NEd;
      r->Platte_MEd = M;
      r->Platte_LF = k;
      r->Platte_e = e;
    }
  }
  // No usable load case: the start value FLT_MAX must not enter the strengths below, so the proof
  // continues without help from compression.
  if (r->Platte_LF < 0) sigma_min = 0.0;

  // Arching between two supports (EN 1996-1-1 6.3.2): slenderness up to 20
  // and a compressive stress of at least 0.1 N/mm².
  auto Bogen = [&](double spannweite, double M, double* mbRd, double* U) {
    double lam = spannweite / dw;
    // Near misses are rounded onto the limits: a span of 4.82 m at 0.24 m gives 20.08 and counts
    // as 20, while 4.85 m gives 20.2 and fails. A failed precondition stores 10.0 as utilisation
    // and no resistance.
    if (lam > 20.0 && lam < 20.1) lam = 20.0;
    double sig = sigma_min;
    if (sig > 0.09 && sig < 0.1) sig = 0.1;
    if (!(lam < 20.01 && sig > 0.09)) {
      *U = 10.0;
      r->Status |= 0x3;
      return;
    }
    *mbRd = Mwk_Bogen_mRd(m.fd, dw, spannweite);
    *U = Mwk_Urteil(M, *mbRd, &r->Status, kAufrunden);
  };

  if (Mx > 0.001) {
    double fx1d = 0.0;
    if (m.fxk1 > 0.001) fx1d = (m.fxk1 + sigma_min) / gM;
    else if (NA(L) && Is_Mwk_Planelement(o->Steinsorte, o->Katalogstein) != 0) fx1d = 0.2 / gM;
    // A γ_M of 0 would make the quotient infinite or NaN; the strength is then set to 0.
    if (!std::isfinite(fx1d)) fx1d = 0.0;
    r->Platte_fx1d = fx1d;
    r->Platte_mxRd = Mwk_mRd(fx1d, dw);
    r->Platte_U_mx = Mwk_Urteil(Mx, r->Platte_mxRd, &r->Status, kAufrunden);
    // Under the EN rules arching over the height is assessed in addition to bending. Each has its
    // own utilisation, and either can set the failure bits.
    if (ec6) Bogen(r->Hoehe, Mx, &r->Platte_mbRd_v, &r->Platte_U_bv);
  }
  if (nz > 0.001 || Mz > 0.001) {
    double fxk2 = m.fxk2;
    // Without a given strength, it is derived from overlap, head joints, cohesion and the least
    // compressive stress. A missing unit height counts as no overlap here, the opposite of the
    // default in Wandschub.
    if (!(fxk2 > 0.001)) {
      const double r_ue = o->Steinhoehe > 0.0 ? o->Ueberbindemass / o->Steinhoehe : 0.0;
      const double alpha = o->Stossfuge_unvermoertelt != 0 ? 0.5 : 1.0;
      fxk2 = Mwk_fxk2_Rechenwert(alpha, m.fvk0, sigma_min, r_ue, m.fbt);
    }
    const double fx2d = gM > 0.0 ? fxk2 / gM : 0.0;
    r->Platte_sigma_Dd = sigma_min;
    r->Platte_fx2d = fx2d;
    if (nz > 0.001) {
      r->Platte_nzRd = dw * fx2d * 1000.0;
      r->Platte_U_n = Mwk_Urteil(nz, r->Platte_nzRd, &r->Status, kAufrunden);
    }
    if (Mz > 0.001) {
      r->Platte_mzRd = Mwk_mRd(fx2d, dw);
      r->Platte_U_mz = Mwk_Urteil(Mz, r->Platte_mzRd, &r->Status, kAufrunden);
    }
  }
  if (ec6 && Mz > 0.001) Bogen(lw, Mz, &r->Platte_mbRd_h, &r->Platte_U_bh);
}

// ---- Accidental actions (DIN 1053-100) ---------------------------------------

void Mwk100_Aussergewoehnlich(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const double lambda = r->Schlankheit;
  if (lambda > 25.0 + 0.001) r->Status |= kMwk_Schlankheit | kMwk_Versagen;
  // The check covers walls with Halterung 1, thinner than 17.5 cm, shorter than 2 m and with a
  // slenderness above 12. Other walls leave with no required slenderness stored.
  if (r->Halterung != 1 || d->Dicke >= 17.499 || lambda <= 12.001 || r->Laenge >= 1.999) return;
  r->Schlankheit_erf = Mwk_Schlankheit_erf(r->Flaeche, r->Material.fk);
  // Set for each wall that gets this far. The second bit is added when the wall is more slender
  // than the required value; neither of them is a failure.
  r->Status |= kMwk_Aussergewoehnlich_erfuellt;
  if (r->Schlankheit_erf + 0.001 < lambda) r->Status |= kMwk_Aussergewoehnlich_noetig;
}

// ---- Minimum vertical load of wind-loaded walls -------------------------------

void Mwk100_Mindestauflast(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const Stab_MwkOps* o = L.o;
  const double q = o->w_Ed;
  if (!(q > 0.001) || Allgemein(L)) return;
  const double dw = L.d_w;
  const double h = r->Hoehe;
  // Walls thinner than 0.24 m may be up to 2.75 m high, thicker ones up to 12 times their
  // thickness, such as 2.88 m for 0.24 m.
  const bool zu_hoch = dw < 0.239 ? h > 2.751 : h > 12.0 * dw + 0.001;
  if (r->Halterung < 1 || d->Dicke < 11.499 || zu_hoch) {
    r->Status |= kMwk_Mindestauflast_unzulaessig | kMwk_Versagen;
    return;
  }
  if (d->n_Lasten == 0) {
    r->Status |= kMwk_Keine_Lasten;
    return;
  }
  const double f = L.je_Meter();
  bool gefunden = false;
  double NEd = 0.0;
  for (int k = 0; k < d->n_Lasten; ++k) {
    const Last_Mwk100& last = d->Lasten[k];
    if (last.Art != 0 && last.Art != 1) continue;
    const double N = -last.N * f;
    // The smallest compression governs, because the load is a resistance here. Tension gives a
    // negative N and therefore wins. If no case matches, N_Ed stays 0 and the proof fails below.
    if (!gefunden || N < NEd) NEd = N;
    gefunden = true;
  }
  r->Auflast_NEd = NEd;
  r->Auflast_a = std::max(o->Deckenauflagertiefe * 0.01, Mwk_Auflagertiefe_min(dw));
  r->Auflast_NRd = Mwk_NRd_Mindestauflast(q, h, r->Laenge, r->Auflast_a);
  const double t = r->Auflast_NRd != 0.0 && std::isfinite(r->Auflast_NRd) ? NEd / r->Auflast_NRd : 0.0;
  r->Auflast_Verhaeltnis = t;
  // The ratio is existing over required load, so it must reach about 1, the reverse of a
  // utilisation. The negated test makes a NaN fail as well.
  if (!(t >= 0.999)) r->Status |= kMwk_Mindestnormalkraft | kMwk_Versagen;
}

// ---- Basement walls under earth pressure (EN 1996-1-1 6.3.4 with the
// German annex; simplified proof of DIN 1053-100) ------------------------------

void Mwk100_Kellerwand(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const Stab_MwkOps* o = L.o;
  const double he = o->Anschuetthoehe;
  if (!(he > 0.001)) return;
  const double h = r->Hoehe;
  const double lw = r->Laenge;
  const double dw = L.d_w;
  const double ge = o->Bodenwichte;
  const bool zu_duenn = Allgemein(L) ? d->Dicke < 19.999 : d->Dicke < 23.999;
  // The German annex accepts fill up to 1.15 times the wall height, 2.875 m for h = 2.5; the other
  // paths stop at the wall height.
  const bool zu_hoch_angeschuettet = NA(L) ? he > 1.15 * h + 0.001 : he > h + 0.001;
  if (r->Halterung < 1 || h > 2.601 || zu_duenn || zu_hoch_angeschuettet) {
    r->Status |= kMwk_Keller_unzulaessig | kMwk_Versagen;
    return;
  }
  if (d->n_Lasten == 0) {
    r->Status |= kMwk_Keine_Lasten;
    return;
  }
  const double f = L.je_Meter();
  bool gefunden = false;
  double inf = 0.0, sup = 0.0, e_inf = 0.0, e_sup = 0.0;
  for (int k = 0; k < d->n_Lasten; ++k) {
    const Last_Mwk100& last = d->Lasten[k];
    bool nehmen;
    // With a soil weight the load at mid-wall (3) or without position counts. Without it, the EN
    // paths take every load case and DIN takes positions 0 and 1.
    if (ge > 0.001) nehmen = last.Art == 0 || last.Art == 3;
    else nehmen = L.ec6() || last.Art == 0 || last.Art == 1;
    if (!nehmen) continue;
    const double N = -last.N * f;
    const double e = last.N != 0.0 ? last.My / last.N : 0.0;
    // The lower bound is set against the minimum load needed for arching, the upper bound against
    // the compression resistance. The first accepted case fills both, so a single case serves as
    // both.
    if (!gefunden || N < inf) { inf = N; e_inf = e; }
    if (!gefunden || N > sup) { sup = N; e_sup = e; }
    gefunden = true;
  }
  r->Keller_NEd_inf = inf;
  r->Keller_NEd_sup = sup;
  r->Keller_e_inf = std::fabs(e_inf);
  r->Keller_e_sup = std::fabs(e_sup);
  if (std::fabs(inf) < 0.001 && std::fabs(sup) < 0.001) return;

  const double fd = r->Material.fd;
  if (Allgemein(L)) {
    const double beta = Mwk_beta_Keller(r->Halterung, lw, h);
    // N_Rd,min = γ_e·h·h_e²/(β·t)·l (EN 1996-1-1 6.3.4).
    r->Keller_N_lim = ge * h * he * he / (beta * dw) * lw;
    const double t = r->Keller_N_lim != 0.0 ? inf / r->Keller_N_lim : 0.0;
    r->Keller_t_inf = t;
    // The upper limit is proved only once the minimum load is reached; below it, the wall fails
    // without a compression utilisation.
    if (t >= 0.999) {
      r->Keller_NRd = fd * dw * 1000.0 / 3.0 * lw;  // N_Rd,max = t·l·f_d/3
      r->Keller_U = Mwk_Urteil(sup, r->Keller_NRd, &r->Status);
    } else {
      r->Status |= kMwk_Mindestnormalkraft | kMwk_Versagen;
    }
    r->Keller_Faktor = 1.0;
    return;
  }
  const double fak = Mwk_Faktor_Keller(r->Halterung, lw, h);
  r->Keller_Faktor = fak;
  if (ge > 0.001) {
    // N_1,lim,d = K·γ_e·h·h_e²/(D·t) with K = K_gh, D = 7.8 (German annex)
    // or K = 1, D = 20 (DIN 1053-100 (39), (40)).
    const double K = NA(L) ? o->Erddruckbeiwert : 1.0;
    // With γ_e = 20, h = 2.5, h_e = 2.0, t = 0.30 and l = 1, DIN gives 20·2.5·4/(20·0.30) = 33.3
    // kN. The German path with K = 1/3 gives 66.7/(7.8·0.30) = 28.5 kN.
    const double D = NA(L) ? 7.8 : 20.0;
    r->Keller_N_lim = K * ge * h * he * he / (D * dw) * lw;
  } else if (L.ec6()) {
    // Without a soil weight the annex path ends with the loads, eccentricities and factor stored;
    // the tabulated minimum load below serves DIN 1053-100.
    return;
  } else {
    r->Keller_N_lim = Get_Mwk_Mindestauflast_Kellerwand(d->Dicke * 10.0, he) * lw;
  }
  // The factor from the wall's support and proportions scales the required load, so a larger
  // factor demands more compression. A zero limit gives a ratio of 0 and fails.
  const double t = r->Keller_N_lim != 0.0 ? inf / (fak * r->Keller_N_lim) : 0.0;
  r->Keller_t_inf = t;
  if (t >= 0.999) {
    r->Keller_NRd = 0.33 * fd * dw * 1000.0 * lw;  // N_1,Rd = 0.33·f_d·t·l
    r->Keller_U = Mwk_Urteil(sup, r->Keller_NRd, &r->Status);
  } else {
    r->Status |= kMwk_Mindestnormalkraft | kMwk_Versagen;
  }
}

// ---- Limitation of planned eccentricities to a third of the section
// (serviceability; DIN 1053-100 and the German annex) -------------------------

void Mwk100_Exzentrizitaet(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  const int richtung = L.o->Schnittgroessen_Richtung;
  const double f = L.je_Meter();
  const double dw = L.d_w;
  const double lw = r->Laenge;
  const bool din = !L.ec6();
  if (L.ec6() && d->n_Lasten_Selten == 0 && d->n_Lasten_Haeufig == 0) r->Status |= kMwk_Keine_Lasten;

  constexpr std::uint32_t kUeber = kMwk_GZG_Exzentrizitaet | kMwk_Versagen;  // 0x05
  // In-plane check of one load case; `kuerzen` lets a pier be cut back.
  auto in_Ebene = [&](const Last_Mwk100& last, GZG_LF_Mwk100& g, bool kuerzen) {
    // Divides by last.N, so callers must first sort out cases that are not compressed.
    const double Nk = -last.N * f;
    double e = std::fabs(last.Mz / last.N);
    g.Exz_N_z = Nk;
    g.Exz_M_z = last.Mz * f;
    g.Exz_Mz_Ansatz = last.Mz;
    if (e <= lw / 3.0 + 0.0005) {
      e = std::min(e, lw / 3.0);
    } else if (kuerzen) {
      e = lw / 3.0;
      r->Status |= kMwk_e_begrenzt;
      // No division by f as in the check across the thickness: only piers are cut back here, and
      // je_Meter() is 1 for them.
      g.Exz_Mz_Ansatz = Calc_Sign_Tolerance(g.Exz_M_z) * Nk * lw / 3.0;
      g.Exz_korrigiert_z = 1;
    } else {
      r->Status |= kUeber;
    }
    g.Exz_e_z = e;
    g.Exz_U_z = e / (lw / 3.0);
  };

  // DIN 1053-100 checks both directions in this loop with the rare combinations. The EN rules
  // check only the thickness here and use the frequent combinations for the plane further down.
  if (richtung != 2) {
    for (int k = 0; k < d->n_Lasten_Selten; ++k) {
      const Last_Mwk100& last = d->Lasten_Selten[k];
      if (last.Art == 3) continue;
      GZG_LF_Mwk100& g = r->LF_GZG[k];
      if (last.N > -0.001) {
        if (last.N > 0.001) g.Exz_U_z = g.Exz_U_y = -1.0;
        g.Exz_N_y = -last.N * f;
        g.Exz_M_y = last.My * f;
        if (din) {
          g.Exz_N_z = -last.N * f;
          g.Exz_M_z = last.Mz * f;
        }
        continue;
      }
      const double Nk = -last.N * f;
      double e = std::fabs(last.My / last.N);
      g.Exz_N_y = Nk;
      g.Exz_M_y = last.My * f;
      g.Exz_My_Ansatz = last.My;
      if (e <= dw / 3.0 + 0.0005) {
        // An excess within the tolerance is trimmed to exactly a third, so the utilisation does
        // not show more than 1.0 for a case that passes.
        e = std::min(e, dw / 3.0);
      } else if (L.ec6() && d->e_begrenzen != 0) {
        e = dw / 3.0;
        r->Status |= kMwk_e_begrenzt;
        g.Exz_My_Ansatz = Calc_Sign_Tolerance(g.Exz_M_y) * Nk * dw / 3.0 / f;
        g.Exz_korrigiert_y = 1;
      } else {
        r->Status |= kUeber;
      }
      g.Exz_e_y = e;
      g.Exz_U_y = e / (dw / 3.0);
      if (din) in_Ebene(last, g, false);
    }
  }
  if (L.ec6() && richtung != 1) {
    for (int k = 0; k < d->n_Lasten_Haeufig; ++k) {
      const Last_Mwk100& last = d->Lasten_Haeufig[k];
      if (last.Art == 1 || last.Art == 3) continue;
      // The index is shared with the loop over the rare combinations: the y fields of entry k
      // belong to the rare case k, the z fields to the frequent case k, which need not be the same
      // load.
      GZG_LF_Mwk100& g = r->LF_GZG[k];
      if (last.N > -0.001) {
        if (last.N > 0.001) g.Exz_U_z = -1.0;
        g.Exz_N_z = -last.N * f;
        g.Exz_M_z = last.Mz * f;
        continue;
      }
      in_Ebene(last, g, d->Pfeiler != 0 && d->e_begrenzen != 0);
    }
  }
}

// ---- Edge strain of walls cracked in their plane (serviceability) -------------

void Mwk100_Randdehnung(Mwk100_Lauf& L) {
  Data_Mwk100* d = L.d;
  Result_Mwk100* r = L.r;
  // Value 1 selects the frequent combinations, anything else the rare ones. Results go into the
  // status bits alone; no strain is stored.
  const bool haeufig = L.o->Dehnung_Kombination == 1;
  const int n = haeufig ? d->n_Lasten_Haeufig : d->n_Lasten_Selten;
  const Last_Mwk100* liste = haeufig ? d->Lasten_Haeufig : d->Lasten_Selten;
  if (n == 0) {
    r->Status |= kMwk_Keine_Lasten;
    return;
  }
  const double f = L.je_Meter();
  const double lw = r->Laenge;
  constexpr double kEpsilon_R = 1e-4;
  for (int k = 0; k < n; ++k) {
    const Last_Mwk100& last = liste[k];
    if (last.Art == 3 || last.N > -0.001) continue;
    const double NEd = -last.N * f;
    const double e = std::fabs(last.Mz / last.N);
    if (e > lw / 3.0 + 0.0005) {
      r->Status |= kMwk_Randdehnung_Exzentrizitaet | kMwk_Versagen;
      continue;
    }
    // Up to a sixth of the length the whole section stays compressed and there is no edge strain
    // to limit. For lw = 3.0 the strain is checked for e between 0.5 and 1.0; beyond 1.0 the case
    // has already failed above.
    if (e <= lw / 6.0 + 0.0005) continue;
    const double lc = Mwk_Ueberdrueckte_Laenge(lw, e);
    const double eps_Z = Mwk_Randdehnung(NEd, lw, lc, L.d_w, r->Material.fk);
    // Written as a negated comparison so that a NaN strain counts as exceeded.
    if (!(eps_Z <= 1.001 * kEpsilon_R)) r->Status |= kMwk_Randdehnung | kMwk_Versagen;
  }
}

}  // namespace kuvo
