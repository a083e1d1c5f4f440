// Masonry check driver (see the header).
#include "masonry/bemdat.h"

#include <algorithm>
#include <cmath>

#include "codes/nad.h"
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

// The values of one run of the engine: its answer and its result record
// (that of the check's series, valid until the next run).
struct Laufwerte {
  int Antwort;
  const Result_Mwk100& Ergebnis;
};

// One check of a wall or pier: the wall's options, the input record every run of
// the engine starts from, the rules, and the result with what the load
// cases leave for the basement wall and the eccentricity; the runs of the
// check share one result record.
struct Pruefung {
  const Stab_MwkOps& wand;           // the wall's options
  const Mwk_Regeln& regeln;          // the rules; annex block null: DIN 1053-100
  bool app851;                       // moments in the wall plane (else perpendicular)
  bool mit_Lasten;                   // check kinds 31, 41 (not the serviceability call)
  Data_Mwk100 basis{};               // geometry and options, no load case
  Mwk100_Nachweise grund;            // asked for in every run: the wall's other proofs
  bool knicken = false;              // buckling proof at mid-height
  Mwk100_Ergebnis& erg;
  // Least and largest N of the load cases, for the basement wall.
  bool ein_Fall = false;
  double N_min = 0.0, N_max = 0.0;
  // The governing case of the eccentricity limit and its bits.
  bool exz_erster = true;
  std::uint32_t exz_bits = 0;
  Mwk100_Serie serie{};              // the result record of the runs

  bool ec6() const { return regeln.Annex != nullptr; }
  // One run on the working record `d`, which the run changes (a record for
  // one run only).
  Laufwerte Lauf(Data_Mwk100& d, const Mwk100_Nachweise& n) {
    const int antwort = serie.Lauf(d, n, regeln);
    return {antwort, serie.Ergebnis()};
  }
  // The input record with one ULS load case: N, the moment where the
  // application puts it and the shear force likewise.
  Data_Mwk100 Mit_Lastfall(double N, double M, double V) const {
    Data_Mwk100 d = basis;
    d.n_Lasten = 1;
    Last_Mwk100& l = d.Lasten[0];
    l = Last_Mwk100{0, N, 0.0, 0.0, 0.0, 0.0};
    if (app851) { l.Mz = M; l.Vy = V; }
    else { l.My = M; l.Vz = V; }
    return d;
  }
};

// The bit of a check in which none of the proofs of its kind is switched on.
std::uint32_t Keine_Nachweise(int art, const Stab_MwkOps& w) {
  if (art == 31 || art == 41) {
    const bool eins = w.Nw_Druck || w.Nw_Zug || w.Nw_Schub || w.Nw_Knicken || w.Nw_Teilflaechenpressung ||
                      w.Nw_Exzentrizitaet || w.Nw_Randdehnung || w.Nw_Horizontallast;
    return eins ? 0u : kMwkE_Keine_Nachweise;
  }
  return !w.Nw_Kellerwand || !w.Nw_Exzentrizitaet ? kMwkE_Keine_Nachweise : 0u;
}

// The input record of every run: support, geometry and the options of the
// check with the design situation's γ_M and ζ and the buckling factor of
// the given buckling height.
Data_Mwk100 Basis(const Mwk100_Result& ein, int situation, bool app851, const Mwk_Regeln& regeln) {
  Data_Mwk100 d{};
  Init_Data_Mwk100(&d);
  d.Halterung = ein.freistehend == 0 ? 1 : 0;
  d.Pfeiler = ein.Pfeiler;
  d.Hoehe = ein.Hoehe;
  d.Laenge = ein.Laenge;
  d.Dicke = ein.Dicke;
  d.e_init = ein.e_init;
  Stab_MwkOps& o = d.Optionen;
  Copy_Stab_MwkOps(ein.Optionen, &o);
  o.Bodenwichte = ein.Bodenwichte;
  o.Anschuetthoehe = ein.Anschuetthoehe;
  o.Erddruckbeiwert = ein.Erddruckbeiwert;
  o.Knickwert = ein.Hoehe > kNull ? ein.Knickhoehe / ein.Hoehe : 0.0;
  o.Knick_Eingabe = 0;
  o.Bemessungssituation = situation;
  o.gamma_M = Get_Mwk_GammaM(regeln, situation, o.gamma_M);
  o.zeta = Get_Mwk_Zeta(regeln, situation, o.zeta);
  // The application reads the results of one direction (851 in the plane,
  // 785 perpendicular to it); a direction switch of the options that leaves
  // that direction out would report a proof that never ran as U = 0. Such a
  // run computes both directions.
  if (app851 ? o.Schnittgroessen_Richtung == 1 : o.Schnittgroessen_Richtung == 2) o.Schnittgroessen_Richtung = 0;
  return d;
}

// The proofs every run is asked for: those of the wall's options that no
// step of the check switches itself (plate bending, combined bending and
// buckling, partial area, edge strain, accidental actions, minimum load).
Mwk100_Nachweise Grundnachweise(const Stab_MwkOps& w) {
  Mwk100_Nachweise n = Mwk100_Nachweise_der_Optionen(w);
  n.Druck = n.Knicken = n.Schub = n.Kellerwand = n.Exzentrizitaet = false;
  return n;
}

// The values of the compression family of one load case.
struct Druckwerte {
  double U = 0.0, e = 0.0, Phi = 0.0, NRd = 0.0;
  std::uint32_t Status = 0;
};

// Buckling at mid-height, with compression and the combined proof where
// the wall's options ask for both: the combined values when that proof gave
// a utilisation, else the buckling values perpendicular to the plane.
Druckwerte Knicken_Lauf(Pruefung& P, Data_Mwk100& d) {
  Mwk100_Nachweise n = P.grund;
  P.erg.Bits |= kMwkE_Knicken;
  if (P.wand.Nw_Druck && P.wand.Nw_Biegung_Knicken) {
    n.Druck = n.Biegung_Knicken = true;
    P.erg.Bits |= kMwkE_Druck;
  }
  n.Knicken = true;
  const Laufwerte lauf = P.Lauf(d, n);
  const Nachweis_LF_Mwk100& x = lauf.Ergebnis.LF[0];
  if (n.Druck && x.Komb_U > 0.001) {
    P.erg.Bits |= kMwkE_Kombiniert;
    return {x.Komb_U, 0.0, x.Komb_Phi_m, x.Komb_NRd, lauf.Ergebnis.Status};
  }
  return {x.Knick_U_s, x.Knick_em_s, x.Knick_Phi_m_s, x.Knick_NRd_s, lauf.Ergebnis.Status};
}

// Compression alone, in the direction the application reads.
Druckwerte Druck_Lauf(Pruefung& P, Data_Mwk100& d) {
  Mwk100_Nachweise n = P.grund;
  P.erg.Bits |= kMwkE_Druck;
  n.Druck = true;
  const Laufwerte lauf = P.Lauf(d, n);
  const Nachweis_LF_Mwk100& x = lauf.Ergebnis.LF[0];
  if (P.app851) return {x.Druck_U_p, x.Druck_e_p, x.Druck_Phi_p, x.Druck_NRd_p, lauf.Ergebnis.Status};
  return {x.Druck_U_s, x.Druck_e_s, x.Druck_Phi_s, x.Druck_NRd_s, lauf.Ergebnis.Status};
}

// Serviceability: the eccentricity limit. Under EN 1996-1-1 the
// perpendicular direction is limited on the rare, the in-plane one on the
// frequent combination; DIN uses the rare one for both. The case with the
// largest eccentricity governs.
void Exzentrizitaet_Fall(Pruefung& P, double N, double M) {
  Data_Mwk100 d = P.basis;
  const bool haeufig = P.ec6() && P.app851;
  Last_Mwk100 l{0, N, 0.0, 0.0, 0.0, 0.0};
  if (P.app851) l.Mz = M; else l.My = M;
  if (haeufig) { d.n_Lasten_Haeufig = 1; d.Lasten_Haeufig[0] = l; }
  else { d.n_Lasten_Selten = 1; d.Lasten_Selten[0] = l; }
  Mwk100_Nachweise n = P.grund;
  n.Exzentrizitaet = true;
  const Laufwerte lauf = P.Lauf(d, n);
  const Result_Mwk100& R = lauf.Ergebnis;
  const GZG_LF_Mwk100& g = R.LF_GZG[0];
  const double e = P.app851 ? g.Exz_e_z : g.Exz_e_y;
  const double U = P.app851 ? g.Exz_U_z : g.Exz_U_y;
  Mwk100_Ergebnis& erg = P.erg;
  if (P.exz_erster || e > erg.e) {
    P.exz_erster = false;
    erg.e = e;
    erg.N = N;
    erg.M = M;
    erg.U_Exz = U;
    P.exz_bits = Bit(R.Status, kMwk_GZG_Exzentrizitaet, kMwkE_Ueberschritten) |
                 Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
  }
  erg.Bits |= kMwkE_Exzentrizitaet;
}

// Compression, buckling and the combined proof of one load case; the case
// with the largest utilisation governs (a failed one always).
void Druck_Fall(Pruefung& P, double N, double M) {
  Data_Mwk100 d = P.Mit_Lastfall(N, M, 0.0);
  Druckwerte x = P.knicken && P.erg.Schlankheit > kNull ? Knicken_Lauf(P, d) : Druck_Lauf(P, d);
  Mwk100_Ergebnis& erg = P.erg;
  erg.Bits |= Bit(x.Status, kMwk_Zug, kMwkE_Zug) | Bit(x.Status, kMwk_Abminderung_null, kMwkE_Abminderung_null) |
              Bit(x.Status, kMwk_Versagen, kMwkE_Versagen);
  if ((x.Status & kMwk_Versagen) != 0 && x.U < 0.001) x.U = -1.0;
  if (Ersetzt(x.U, erg.U_Druck, N < erg.N)) {
    erg.U_Druck = x.U; erg.N = N; erg.M = M; erg.e = x.e; erg.Phi = x.Phi; erg.NRd = -x.NRd;
  }
  Runden(&erg.U_Druck);
}

// Plate bending of one load case (moment perpendicular to the plane, M_x
// about the horizontal axis); a failed case always governs, else a larger
// utilisation.
void Platte_Fall(Pruefung& P, double N, double M, double Mx) {
  Data_Mwk100 d = P.basis;
  d.n_Lasten = 1;
  d.Lasten[0] = Last_Mwk100{0, N, 0.0, 0.0, M, 0.0};
  d.Mx_Platte = Mx;
  Mwk100_Nachweise n = P.grund;
  n.Zug = true;
  const Laufwerte lauf = P.Lauf(d, n);
  const Result_Mwk100& R = lauf.Ergebnis;
  Mwk100_Ergebnis& erg = P.erg;
  double U = R.Platte_U_n;
  Runden(&U);
  erg.Bits |= Bit(R.Status, 0x2000, kMwkE_Ueberschritten) | Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
  bool ersetzen;
  if ((R.Status & kMwk_Versagen) != 0 && U < 0.001) {
    U = -1.0;
    ersetzen = true;
  } else {
    ersetzen = U == -1.0 || (erg.U_Platte != -1.0 && U > erg.U_Platte);
  }
  if (ersetzen) {
    erg.N = R.Platte_NEd; erg.M = R.Platte_MEd; erg.e = R.Platte_e; erg.fx1d = R.Platte_fx1d;
    erg.Mx = Mx; erg.mxRd = R.Platte_mxRd; erg.U_Platte = U;
  }
  erg.Bits |= kMwkE_Platte;
}

// Shear of one load case, in the direction the application reads; the
// basement-wall rules join when the wall's options ask for them.
void Schub_Fall(Pruefung& P, double N, double M, double V) {
  Mwk100_Nachweise n = P.grund;
  n.Schub = true;
  n.Kellerwand = P.wand.Nw_Kellerwand != 0;
  Data_Mwk100 d = P.Mit_Lastfall(N, M, V);
  const Laufwerte lauf = P.Lauf(d, n);
  const Result_Mwk100& R = lauf.Ergebnis;
  const Nachweis_LF_Mwk100& x = R.LF[0];
  double U, e, Ac, VRd, fvk;
  if (P.app851) { e = x.Schub_e_p; Ac = x.Schub_Ac_p; VRd = x.Schub_VRd_p; U = x.Schub_U_p; fvk = x.Schub_fvd_p * R.Material.gamma_M_eff; }
  else { e = x.Schub_e_s; Ac = x.Schub_Ac_s; VRd = x.Schub_VRd_s; U = x.Schub_U_s; fvk = x.Schub_fvd_s * R.Material.gamma_M_eff; }
  Mwk100_Ergebnis& erg = P.erg;
  erg.Bits |= Bit(R.Status, kMwk_Zug, kMwkE_Schub_Zug) | Bit(R.Status, kMwk_Abminderung_null, kMwkE_Schub_null) |
              Bit(R.Status, kMwk_Versagen, kMwkE_Versagen);
  if ((R.Status & kMwk_Versagen) != 0 && U < 0.001) U = -1.0;
  if (Ersetzt(U, erg.U_Schub, std::fabs(V) > std::fabs(erg.V))) {
    erg.U_Schub = U; erg.N_Schub = N; erg.M_Schub = M; erg.e_Schub = e; erg.V = V;
    erg.Ac = Ac; erg.fvk = fvk; erg.VRd = VRd;
  }
  Runden(&erg.U_Schub);
  erg.Bits |= kMwkE_Schub;
}

// One load case (loads cleaned of values below 0.001): the eccentricity
// limit alone when the wall's options ask for it, else the ULS families.
void Lastfall(Pruefung& P, int i, const Nachweis_Lastfall_Result& lf) {
  const double N = Bereinigt(lf.N), V = Bereinigt(lf.V), M = Bereinigt(lf.M), Mx = Bereinigt(lf.Mx);
  const bool leer = P.mit_Lasten ? N == 0.0 && V == 0.0 && M == 0.0 : N == 0.0 && M == 0.0;
  if (leer) return;
  if (!P.ein_Fall) {
    P.N_min = P.N_max = i == 0 ? N : 0.0;
    P.ein_Fall = true;
  }
  P.N_min = std::min(P.N_min, N);
  P.N_max = std::max(P.N_max, N);
  const Stab_MwkOps& w = P.wand;
  if (w.Nw_Exzentrizitaet) {
    Exzentrizitaet_Fall(P, N, M);
    return;
  }
  if ((std::fabs(N) > kNull && w.Nw_Druck) || (P.knicken && P.erg.Schlankheit > kNull)) Druck_Fall(P, N, M);
  if (w.Nw_Zug && std::fabs(N) > kNull) Platte_Fall(P, N, M, Mx);
  if (w.Nw_Schub && std::fabs(V) > kNull) Schub_Fall(P, N, M, V);
}

// The basement wall, once after the load cases, with the least and the
// largest N. Under DIN a second run without the soil's weight gives the
// limit without soil; the design forces are those of the last run.
void Kellerwand(Pruefung& P) {
  // The input of both runs (each run changes its own record).
  const auto Daten = [&P] {
    Data_Mwk100 d = P.basis;
    d.n_Lasten = 2;
    d.Lasten[0] = Last_Mwk100{0, P.N_min, 0.0, 0.0, 0.0, 0.0};
    d.Lasten[1] = Last_Mwk100{0, P.N_max, 0.0, 0.0, 0.0, 0.0};
    return d;
  };
  Mwk100_Nachweise n = P.grund;
  n.Kellerwand = true;
  Mwk100_Ergebnis& erg = P.erg;
  auto Bits = [&](std::uint32_t s) {
    erg.Bits |= Bit(s, kMwk_Zug, kMwkE_Keller_Zug) | Bit(s, kMwk_Keller_unzulaessig, kMwkE_Keller_unzulaessig) |
                Bit(s, kMwk_Mindestnormalkraft, kMwkE_Keller_Mindestlast) | Bit(s, kMwk_Versagen, kMwkE_Versagen);
  };
  Data_Mwk100 d = Daten();
  const Laufwerte mit_Boden = P.Lauf(d, n);
  Bits(mit_Boden.Ergebnis.Status);
  erg.Bits |= Bit(mit_Boden.Ergebnis.Status, 0x2000, kMwkE_Ueberschritten);
  erg.Nlim = mit_Boden.Ergebnis.Keller_N_lim;
  erg.NRd_Keller = mit_Boden.Ergebnis.Keller_NRd;
  erg.NEd_inf = mit_Boden.Ergebnis.Keller_NEd_inf;
  erg.NEd_sup = mit_Boden.Ergebnis.Keller_NEd_sup;
  if (!P.ec6()) {
    d = Daten();
    d.Optionen.Bodenwichte = 0.0;
    const Laufwerte ohne_Boden = P.Lauf(d, n);
    Bits(ohne_Boden.Ergebnis.Status);
    erg.Bits |= Bit(ohne_Boden.Ergebnis.Status, kMwk_Abminderung_null, kMwkE_Keller_ohne_Boden_null);
    erg.Nlim_ohne_Boden = ohne_Boden.Ergebnis.Keller_N_lim;
    erg.NEd_inf = ohne_Boden.Ergebnis.Keller_NEd_inf;
    erg.NEd_sup = ohne_Boden.Ergebnis.Keller_NEd_sup;
  }
  erg.U_Keller = std::fabs(erg.NRd_Keller) > kNull ? erg.NEd_sup / erg.NRd_Keller : -1.0;
  erg.Bits |= kMwkE_Keller;
}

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

void Fill_Mwk100_Sicherheitsbeiwerte(double gamma_M[3], int design_code, const NAD_EC6_Params& annex) {
  if (gamma_M == nullptr) return;
  // The library's γ_M of the three situations under the code's rules.
  const Mwk_Regeln regeln = Mwk_Regeln_des_Codes(design_code, &annex);
  for (int situation = 0; situation < 3; ++situation) gamma_M[situation] = Get_Mwk_GammaM(regeln, situation, 0.0);
}

int Calc_Mwk100_Nachweis(int art, int situation, const Mwk100_Result* ein, int n_lf,
                         const Nachweis_Lastfall_Result* lf, const Mwk_Regeln& regeln, int anwendung,
                         Mwk100_Ergebnis* erg) {
  if (erg == nullptr) return 1;
  Init0_Mwk100_Ergebnis(erg);
  if (anwendung != 785 && anwendung != 851) return 1;
  if (art != 31 && art != 32 && art != 41 && art != 42) return 0;
  if (ein == nullptr || ein->Optionen == nullptr) return 1;
  if (n_lf < 0 || (n_lf > 0 && lf == nullptr)) n_lf = 0;
  erg->Bits |= Keine_Nachweise(art, *ein->Optionen);

  const bool app851 = anwendung == 851;
  const Mwk_Regeln din = Mwk_Regeln_fuer(nullptr, 1);
  const Mwk_Regeln& r = art == 41 || art == 42 ? regeln : din;
  Pruefung P{*ein->Optionen, r, app851, art == 31 || art == 41,
             Basis(*ein, situation, app851, r), Grundnachweise(*ein->Optionen), false, *erg};
  // With in-plane forces only there is no buckling perpendicular to the
  // plane (the set-up switches it off); compression takes its place.
  P.knicken = P.wand.Nw_Knicken && P.basis.Optionen.Schnittgroessen_Richtung != 2;

  // First run: geometry and the proofs that need no load case.
  Data_Mwk100 d = P.basis;
  const Laufwerte geometrie = P.Lauf(d, P.grund);
  if (geometrie.Antwort != 0) {
    Init0_Mwk100_Ergebnis(erg);
    return 1;
  }
  const Result_Mwk100& R = geometrie.Ergebnis;
  if (ein->Knickhoehe > kNull) {
    erg->Schlankheit = R.Schlankheit;
    erg->Bits |= Bit(R.Status, kMwk_Schlankheit, kMwkE_Schlankheit);
  }
  erg->Flaeche = R.Flaeche;
  erg->Bits |= Bit(R.Status, kMwk_Flaeche_klein, kMwkE_Flaeche_klein);

  for (int i = 0; i < n_lf; ++i) Lastfall(P, i, lf[i]);
  erg->Bits |= P.exz_bits;
  if (P.ein_Fall && !P.wand.Nw_Exzentrizitaet && P.wand.Nw_Kellerwand) Kellerwand(P);
  return 0;
}

}  // namespace kuvo
