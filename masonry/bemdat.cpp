// Masonry check driver (see the header).
#include "masonry/bemdat.h"

#include <algorithm>
#include <cmath>

#include "codes/nad.h"
#include "codes/anwendung.h"
#include "masonry/calc_100.h"
#include "masonry/mwkmat.h"

namespace kuvo {

namespace {

constexpr double kNull = 0.001;  // load values below this count as 0

double Bereinigt(double x) { return std::fabs(x) < kNull ? 0.0 : x; }

// The stored utilisation of a family: between 1.0 and 1.001 it is 1.0.
void Runden(double* U) {
  if (*U > 1.0 && *U < 1.001) *U = 1.0;
}

// Governing case of a family: a failed or tensile case (−1.0) always
// replaces the stored one; otherwise a larger U, or the same U with the
// tie-break, replaces it unless −1.0 is stored.
bool Ersetzt(double U, double U_alt, bool gleich_besser) {
  if (U == -1.0) return true;
  if (U_alt == -1.0) return false;
  return U > U_alt || (U == U_alt && gleich_besser);
}

// Status bit of the engine → result bit.
std::uint32_t Bit(std::uint32_t status, std::uint32_t r_bit, std::uint32_t e_bit) {
  return (status & r_bit) != 0 ? e_bit : 0u;
}

struct Treiber {
  Data_Mwk100* d;
  Stab_MwkOps* o;      // the record's copy of the options
  const Stab_MwkOps* wand;  // the wall's options
  Mwk100_Ergebnis* erg;
  bool app851;

  // One ULS load case with N, the moment where the application puts it and
  // the shear force likewise.
  void Lastfall(double N, double M, double V) {
    d->n_Lasten = 1;
    Last_Mwk100& l = d->Lasten[0];
    l = Last_Mwk100{0, N, 0.0, 0.0, 0.0, 0.0};
    if (app851) { l.Mz = M; l.Vy = V; }
    else { l.My = M; l.Vz = V; }
  }
  void Aus() {
    o->Nw_Druck = o->Nw_Knicken = o->Nw_Schub = o->Nw_Kellerwand = o->Nw_Exzentrizitaet = 0;
    o->Nw_Biegung_Knicken = wand->Nw_Biegung_Knicken;
    o->Nw_Zug = wand->Nw_Zug;
    d->n_Lasten = d->n_Lasten_Selten = d->n_Lasten_Haeufig = 0;
  }
  std::uint32_t Status() const { return d->Ergebnis.Status; }
  const Nachweis_LF_Mwk100& LF() const { return d->Ergebnis.LF[0]; }
};

}  // namespace

void Init0_Mwk100_Result(Mwk100_Result* e) {
  if (e == nullptr) return;
  *e = Mwk100_Result{};
  e->Optionen = nullptr;
}

void Init0_Mwk100_Ergebnis(Mwk100_Ergebnis* e) {
  if (e == nullptr) return;
  *e = Mwk100_Ergebnis{};
}

void Fill_Mwk100_Sicherheitsbeiwerte(double gamma_M[3], int design_code) {
  if (gamma_M == nullptr) return;
  if (design_code == kNorm_EC6) {
    const NAD_EC6_Params* b = Get_NAD_EC6_Params();
    gamma_M[0] = b->GammaM_PT;
    gamma_M[1] = b->GammaM_Acc;
    gamma_M[2] = b->GammaM_EQ;
    return;
  }
  gamma_M[0] = 1.5;
  gamma_M[1] = 1.3;
  gamma_M[2] = 1.2;
}

int Calc_Mwk100_Nachweis(int art, int situation, const Mwk100_Result* ein, int n_lf,
                         const Nachweis_Lastfall_Result* lf, Mwk100_Ergebnis* erg) {
  if (erg == nullptr) return 1;
  Init0_Mwk100_Ergebnis(erg);
  const int app = Bemessungs_Anwendungsnummer();
  if (app != 785 && app != 851) return 1;
  if (art != 31 && art != 32 && art != 41 && art != 42) return 0;
  if (ein == nullptr || ein->Optionen == nullptr) return 1;
  if (n_lf < 0 || (n_lf > 0 && lf == nullptr)) n_lf = 0;
  const Stab_MwkOps* w = ein->Optionen;

  if (art == 31 || art == 41) {
    if (!(w->Nw_Druck || w->Nw_Zug || w->Nw_Schub || w->Nw_Knicken || w->Nw_Teilflaechenpressung ||
          w->Nw_Exzentrizitaet || w->Nw_Randdehnung || w->Nw_Horizontallast))
      erg->Bits |= kMwkE_Keine_Nachweise;
  } else if (!w->Nw_Kellerwand || !w->Nw_Exzentrizitaet) {
    erg->Bits |= kMwkE_Keine_Nachweise;
  }

  // The check record.
  Data_Mwk100* d = Get_Data_Mwk100();
  Init_Data_Mwk100_Lauf(d);
  if (d->Optionen == nullptr) {
    Init0_Mwk100_Ergebnis(erg);
    return 1;
  }
  d->Halterung = ein->freistehend == 0 ? 1 : 0;
  d->Pfeiler = ein->Pfeiler;
  d->Hoehe = ein->Hoehe;
  d->Laenge = ein->Laenge;
  d->Dicke = ein->Dicke;
  d->e_init = ein->e_init;
  d->EC6 = art == 41 || art == 42 ? 1 : 0;
  Stab_MwkOps* o = d->Optionen;
  Copy_Stab_MwkOps(w, o);
  o->Bodenwichte = ein->Bodenwichte;
  o->Anschuetthoehe = ein->Anschuetthoehe;
  o->Erddruckbeiwert = ein->Erddruckbeiwert;
  o->Knickwert = ein->Hoehe > kNull ? ein->Knickhoehe / ein->Hoehe : 0.0;
  o->Knick_Eingabe = 0;
  o->Bemessungssituation = situation;
  o->gamma_M = Get_Mwk_GammaM(situation, o->gamma_M);
  o->zeta = Get_Mwk_Zeta(situation, o->zeta);
  o->Nw_Druck = o->Nw_Knicken = o->Nw_Schub = o->Nw_Kellerwand = o->Nw_Exzentrizitaet = 0;

  Treiber T{d, o, w, erg, app == 851};
  // The application reads the results of one direction (851 in the plane,
  // 785 perpendicular to it); a direction switch of the options that leaves
  // that direction out would report a proof that never ran as U = 0. Such a
  // run computes both directions.
  if (T.app851 ? o->Schnittgroessen_Richtung == 1 : o->Schnittgroessen_Richtung == 2)
    o->Schnittgroessen_Richtung = 0;
  // With in-plane forces only there is no buckling perpendicular to the
  // plane (the set-up switches it off); compression takes its place.
  const bool knicken = w->Nw_Knicken && o->Schnittgroessen_Richtung != 2;

  // First run: geometry and the proofs that need no load case.
  if (Calc_Mwk100(d) != 0) {
    Free_Data_Mwk100(d);
    Init0_Mwk100_Ergebnis(erg);
    return 1;
  }
  const Result_Mwk100& R = d->Ergebnis;
  if (ein->Knickhoehe > kNull) {
    erg->Schlankheit = R.Schlankheit;
    erg->Bits |= Bit(R.Status, kMwk_Schlankheit, kMwkE_Schlankheit);
  }
  erg->Flaeche = R.Flaeche;
  erg->Bits |= Bit(R.Status, kMwk_Flaeche_klein, kMwkE_Flaeche_klein);

  const bool ec6 = d->EC6 == 1;
  const double schlank = erg->Schlankheit;
  double N_min = 0.0, N_max = 0.0;
  bool ein_Fall = false;
  bool exz_erster = true;
  std::uint32_t exz_bits = 0;

  for (int i = 0; i < n_lf; ++i) {
    const double N = Bereinigt(lf[i].N), V = Bereinigt(lf[i].V), M = Bereinigt(lf[i].M), Mx = Bereinigt(lf[i].Mx);
    const bool skip = art == 31 || art == 41 ? N == 0.0 && V == 0.0 && M == 0.0 : N == 0.0 && M == 0.0;
    if (skip) continue;
    if (!ein_Fall) {
      N_min = N_max = i == 0 ? N : 0.0;
      ein_Fall = true;
    }
    N_min = std::min(N_min, N);
    N_max = std::max(N_max, N);

    if (w->Nw_Exzentrizitaet) {
      // Serviceability: the eccentricity limit. Under EN 1996-1-1 the
      // perpendicular direction is limited on the rare, the in-plane one on
      // the frequent combination; DIN uses the rare one for both.
      const bool haeufig = ec6 && T.app851;
      Last_Mwk100 l{0, N, 0.0, 0.0, 0.0, 0.0};
      if (T.app851) l.Mz = M; else l.My = M;
      if (haeufig) { d->n_Lasten_Haeufig = 1; d->Lasten_Haeufig[0] = l; }
      else { d->n_Lasten_Selten = 1; d->Lasten_Selten[0] = l; }
      o->Nw_Exzentrizitaet = 1;
      Calc_Mwk100(d);
      const GZG_LF_Mwk100& g = R.LF_GZG[0];
      const double e = T.app851 ? g.Exz_e_z : g.Exz_e_y;
      const double U = T.app851 ? g.Exz_U_z : g.Exz_U_y;
      if (exz_erster || e > erg->e) {
        exz_erster = false;
        erg->e = e;
        erg->N = N;
        erg->M = M;
        erg->U_Exz = U;
        exz_bits = Bit(R.Status, kMwk_GZG_Exzentrizitaet, kMwkE_Ueberschritten) |
                   Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
      }
      erg->Bits |= kMwkE_Exzentrizitaet;
      T.Aus();
      continue;
    }

    // Compression, buckling and the combined proof.
    if ((std::fabs(N) > kNull && w->Nw_Druck) || (knicken && schlank > kNull)) {
      T.Lastfall(N, M, 0.0);
      double U, e, Phi, NRd;
      if (knicken && schlank > kNull) {
        erg->Bits |= kMwkE_Knicken;
        if (w->Nw_Druck && w->Nw_Biegung_Knicken) {
          o->Nw_Druck = o->Nw_Biegung_Knicken = 1;
          erg->Bits |= kMwkE_Druck;
        }
        o->Nw_Knicken = 1;
        Calc_Mwk100(d);
        const Nachweis_LF_Mwk100& x = T.LF();
        if (o->Nw_Druck && o->Nw_Knicken && x.Komb_U > 0.001) {
          e = 0.0; Phi = x.Komb_Phi_m; NRd = x.Komb_NRd; U = x.Komb_U;
          erg->Bits |= kMwkE_Kombiniert;
        } else {
          e = x.Knick_em_s; Phi = x.Knick_Phi_m_s; NRd = x.Knick_NRd_s; U = x.Knick_U_s;
        }
      } else {
        erg->Bits |= kMwkE_Druck;
        o->Nw_Druck = 1;
        Calc_Mwk100(d);
        const Nachweis_LF_Mwk100& x = T.LF();
        if (T.app851) { e = x.Druck_e_p; Phi = x.Druck_Phi_p; NRd = x.Druck_NRd_p; U = x.Druck_U_p; }
        else { e = x.Druck_e_s; Phi = x.Druck_Phi_s; NRd = x.Druck_NRd_s; U = x.Druck_U_s; }
      }
      erg->Bits |= Bit(R.Status, kMwk_Zug, kMwkE_Zug) | Bit(R.Status, kMwk_Abminderung_null, kMwkE_Abminderung_null) |
                   Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
      if ((R.Status & kMwk_Versagen) != 0 && U < 0.001) U = -1.0;
      T.Aus();
      if (Ersetzt(U, erg->U_Druck, N < erg->N)) {
        erg->U_Druck = U; erg->N = N; erg->M = M; erg->e = e; erg->Phi = Phi; erg->NRd = -NRd;
      }
      Runden(&erg->U_Druck);
    }

    // Plate bending.
    if (w->Nw_Zug && std::fabs(N) > kNull) {
      d->n_Lasten = 1;
      d->Lasten[0] = Last_Mwk100{0, N, 0.0, 0.0, M, 0.0};
      d->Mx_Platte = Mx;
      o->Nw_Zug = 1;
      Calc_Mwk100(d);
      double U = R.Platte_U_n;
      Runden(&U);
      erg->Bits |= Bit(R.Status, 0x2000, kMwkE_Ueberschritten) | Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
      bool ersetzen;
      if ((R.Status & kMwk_Versagen) != 0 && U < 0.001) {
        U = -1.0;
        ersetzen = true;
      } else {
        ersetzen = U == -1.0 || (erg->U_Platte != -1.0 && U > erg->U_Platte);
      }
      if (ersetzen) {
        erg->N = R.Platte_NEd; erg->M = R.Platte_MEd; erg->e = R.Platte_e; erg->fx1d = R.Platte_fx1d;
        erg->Mx = d->Mx_Platte; erg->mxRd = R.Platte_mxRd; erg->U_Platte = U;
      }
      erg->Bits |= kMwkE_Platte;
      d->Mx_Platte = 0.0;
      T.Aus();
    }

    // Shear.
    if (w->Nw_Schub && std::fabs(V) > kNull) {
      T.Lastfall(N, M, V);
      o->Nw_Schub = 1;
      o->Nw_Kellerwand = w->Nw_Kellerwand;
      Calc_Mwk100(d);
      const Nachweis_LF_Mwk100& x = T.LF();
      double U, e, Ac, VRd, fvk;
      if (T.app851) { e = x.Schub_e_p; Ac = x.Schub_Ac_p; VRd = x.Schub_VRd_p; U = x.Schub_U_p; fvk = x.Schub_fvd_p * R.Material.gamma_M_eff; }
      else { e = x.Schub_e_s; Ac = x.Schub_Ac_s; VRd = x.Schub_VRd_s; U = x.Schub_U_s; fvk = x.Schub_fvd_s * R.Material.gamma_M_eff; }
      erg->Bits |= Bit(R.Status, kMwk_Zug, kMwkE_Schub_Zug) | Bit(R.Status, kMwk_Abminderung_null, kMwkE_Schub_null) |
                   Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
      if ((R.Status & kMwk_Versagen) != 0 && U < 0.001) U = -1.0;
      T.Aus();
      if (Ersetzt(U, erg->U_Schub, std::fabs(V) > std::fabs(erg->V))) {
        erg->U_Schub = U; erg->N_Schub = N; erg->M_Schub = M; erg->e_Schub = e; erg->V = V;
        erg->Ac = Ac; erg->fvk = fvk; erg->VRd = VRd;
      }
      Runden(&erg->U_Schub);
      erg->Bits |= kMwkE_Schub;
    }
  }
  erg->Bits |= exz_bits;

  // Basement wall: once after the cases, with the least and the largest N.
  if (ein_Fall && !w->Nw_Exzentrizitaet && w->Nw_Kellerwand) {
    auto Lauf = [&]() {
      d->n_Lasten = 2;
      d->Lasten[0] = Last_Mwk100{0, N_min, 0.0, 0.0, 0.0, 0.0};
      d->Lasten[1] = Last_Mwk100{0, N_max, 0.0, 0.0, 0.0, 0.0};
      o->Nw_Kellerwand = 1;
      Calc_Mwk100(d);
      erg->Bits |= Bit(R.Status, kMwk_Zug, kMwkE_Keller_Zug) | Bit(R.Status, kMwk_Keller_unzulaessig, kMwkE_Keller_unzulaessig) |
                   Bit(R.Status, kMwk_Mindestnormalkraft, kMwkE_Keller_Mindestlast) |
                   Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
      return R.Status;
    };
    const std::uint32_t s1 = Lauf();
    erg->Bits |= Bit(s1, 0x2000, kMwkE_Ueberschritten);
    erg->Nlim = R.Keller_N_lim;
    erg->NRd_Keller = R.Keller_NRd;
    if (!ec6) {
      const double boden = o->Bodenwichte;
      o->Bodenwichte = 0.0;
      const std::uint32_t s2 = Lauf();
      erg->Bits |= Bit(s2, kMwk_Abminderung_null, kMwkE_Keller_ohne_Boden_null);
      erg->Nlim_ohne_Boden = R.Keller_N_lim;
      o->Bodenwichte = boden;
    }
    erg->NEd_inf = R.Keller_NEd_inf;
    erg->NEd_sup = R.Keller_NEd_sup;
    erg->U_Keller = std::fabs(erg->NRd_Keller) > kNull ? erg->NEd_sup / erg->NRd_Keller : -1.0;
    erg->Bits |= kMwkE_Keller;
    T.Aus();
  }

  Free_Data_Mwk100(d);
  return 0;
}

}  // namespace kuvo
