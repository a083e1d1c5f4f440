// Check modes of a given reinforcement in a section design run: the safety
// factor of every load case (mode 1), the strain state with the raise of a
// reinforcement that cannot carry the forces (mode 2) and the stress
// resultants of a given strain plane (mode 3).
#include <algorithm>
#include <cmath>
#include <vector>

#include "concrete/checks/btn015_lauf.h"
#include "concrete/checks/calc15_intern.h"
#include "concrete/checks/calc15_regeln.h"

namespace kuvo {

namespace {

constexpr int kModus2_Erhoehungen = 100;
constexpr double kModus2_Schritt_m2 = 0.00001;

// Record finishing of modes 1 and 2 for the edge strains ε1 (top) and ε2
// (bottom) of the solution.
void Finish_Modus12(Calc15_Lauf& L, Result15& r, double e1, double e2, int modus) {
  Btn015_Eingabe& e = *L.e;
  Nachweis15_Optionen& o = e.Optionen;
  Qm* q = L.q;
  const double D = L.D;
  const double A1 = e.Achsabstand_1, A2 = e.Achsabstand_2;
  const double emin = std::min(e1, e2), emax = std::max(e1, e2);
  // 1 and 2: edge and bar strains.
  r.eps_Rand_1 = emin * 1000.0;
  r.eps_Rand_2 = emax * 1000.0;
  r.Druckseite_Winkel = e1 <= e2 ? 90.0 : 270.0;
  Get_Stabdehnungen_15(L, e1, e2, &r.eps_Stahl_max, &r.eps_Stahl_min);
  // 3: the strain plane of the run.
  o.Dehnung_oben = e1 * 1000.0;
  o.Dehnung_max = e1 < e2 ? r.eps_Stahl_min : r.eps_Stahl_max;
  o.Dehnung_min = e1 < e2 ? r.eps_Stahl_max : r.eps_Stahl_min;
  o.Dehnung_unten = e2 * 1000.0;
  // 4: position of the concrete compression resultant.
  Qm_Beton druck;
  Copy_Qm_Beton(&druck, &q->Beton, 0);
  const double versatz = modus == 2 ? q->Beton.eps0 : 0.0;
  double F = 0.0, Mc = 0.0;
  Calc_Qm_Betonresultierende(&druck, q->nZonen, q->zOben, q->zUnten, q->bSteigung, q->bAchse, e1 - versatz,
                             e2 - versatz, 0.0, q->h, &F, &Mc);
  const double roh = F != 0.0 ? Mc / F * 100.0 : 0.0;
  r.a = e1 <= e2 ? roh : D - roh;
  // 5: effective depth.
  const double ersatz = e1 < e2 ? D - A2 : D - A1;
  if (L.kreis) r.d = D - A2;
  if (e1 == 0.0 && e2 == 0.0) {
    r.d = L.kreis ? e.Hoehe : D - std::max(A1, A2);
    r.a = 0.0;
  } else if (emin >= 0.0) {
    r.d = L.kreis ? e.Hoehe : D - (A1 + A2);
    r.a = 0.0;
  } else if (emax <= 0.0) {
    r.d = D;
  } else if (r.eps_Stahl_max < kC15_Eps) {
    r.d = emin / (emin - emax) * D;
  } else if (L.kreis) {
    const double hq = q->h > 0.0 ? q->h : 1.0;
    double summe = 0.0;
    int anzahl = 0;
    for (int k = 0; k < L.nStaebe; ++k) {
      const double eps = e1 + (e2 - e1) / hq * L.z[k];
      if (eps <= 0.0) continue;
      const double y = L.z[k] * 100.0;
      summe += e1 <= e2 ? y : D - y;
      ++anzahl;
    }
    if (anzahl > 0) r.d = summe / anzahl;
  } else if (emax - emin > 0.001) {
    r.d = (r.eps_Stahl_max * 0.001 - emin) / (emax - emin) * D;
    if (modus == 2 && r.d <= 0.001) r.d = ersatz;
  } else {
    r.d = ersatz;
  }
  if (r.d < 0.001) r.d = L.kreis ? D - A2 : D - 0.5 * (A1 + A2);
  if (r.d > D) r.d = D;
  // 6: x/d; z/d is not computed.
  if (emin != emax) r.xd = Get_xd_15(emin, emax, D, r.d);
  else r.xd = emax < kC15_Eps ? 1.0 : 0.0;
  // 7: chord of circles (mode 1) with z = 0.
  if (modus == 1 && L.kreis) {
    const double x = r.xd * r.d;
    const double ri = e.Gurt_oben_Dicke;
    bool aus = false;
    if (L.neu && x >= A2 && x <= D - A2) {
      r.Sehne = Get_Kreis_Sehne_cm(D, r.a);
      if (ri > 0.001) r.Sehne = std::min(r.Sehne, D - 2.0 * ri);
    } else {
      r.Sehne = Get_Kreis_Sehne_Regel_15(D, A2, x, 0.0, r.a, L.neu, ri, &aus);
    }
    if (aus) Setze(r, 3, 0x40);
  }
}

// Forces of a check mode: N = f2·N2 + γ·N, M = f2·M2 + γ·M.
void Get_Kraefte(const double* w, double gamma, double* N, double* M) {
  *N = w[3] * w[4] + gamma * w[1];
  *M = w[3] * w[5] + gamma * w[2];
}

// Mode 1 on one prepared case. Answers false when the case failed.
bool Modus1_Fall(Calc15_Lauf& L, int i) {
  Result15& r = L.R(i);
  const double* w = L.W(i);
  if (L.e->Unbewehrt != 0) {
    // The gross-section check of plain concrete is not available: tension
    // and compression cases of plain concrete both fail.
    Set_Fall_Versagt_15(L, i, w[0]);
    r.Sicherheit = -1.0;
    return false;
  }
  double e1 = 0.0, e2 = 0.0;
  auto grenzzustand = [&](double gamma, double* sicherheit, double* eps_max) {
    double N = 0, M = 0;
    Get_Kraefte(w, gamma, &N, &M);
    const int status = Calc_Qm_Grenzzustand(L.q, L.As, L.z, L.nStaebe, N, M, 0, sicherheit, &e1, &e2);
    double mini = 0;
    Get_Stabdehnungen_15(L, e1, e2, eps_max, &mini);
    return status;
  };
  const Modus1_Fall_15 f = Calc_Modus1_Fall_15(w[0], grenzzustand);
  if (!f.gefunden) {
    Set_Fall_Versagt_15(L, i, w[0]);
    if (f.byte1_08) Setze(r, 1, 0x08);
    r.Sicherheit = -1.0;
    return false;
  }
  r.Sicherheit = f.sicherheit;
  r.gamma = f.gamma_verwendet;
  if (f.byte1_02) Setze(r, 1, 0x02);
  Finish_Modus12(L, r, e1, e2, 1);
  return true;
}

bool Ist_Kraftlos(const double* w, double gamma) {
  double N = 0, M = 0;
  Get_Kraefte(w, gamma, &N, &M);
  return std::fabs(N) < kC15_Eps && std::fabs(M) < kC15_Eps;
}

}  // namespace

int Calc15_Modus1(Calc15_Lauf& L) {
  std::vector<double> faktoren;
  for (int i = 0; i < L.anzahl; ++i) {
    if (Ist_Kraftlos(L.W(i), Get_Lastfall_Gamma_15(L.W(i)[0]))) continue;
    Prepare_Fall_15(L, i, true);
    Modus1_Fall(L, i);
    faktoren.push_back(L.R(i).Sicherheit);
    L.q->Beton.epsC = L.eps_zentrisch;
  }
  double minimum = 0.0;
  const int status = Eval_Sicherheit_min_15(faktoren.data(), static_cast<int>(faktoren.size()), &minimum);
  L.e->Ergebnis.Sicherheit_min = minimum;
  return status;
}

int Calc15_Modus2(Calc15_Lauf& L) {
  Nachweis15_Optionen& o = L.e->Optionen;
  for (int i = 0; i < L.anzahl; ++i) {
    const double* w = L.W(i);
    Prepare_Fall_15(L, i, true);
    Result15& r = L.R(i);
    if (w[0] < 0.001) {
      if (!Ist_Kraftlos(w, 1.75)) Modus1_Fall(L, i);
      r.gamma = 0.0;
      L.q->Beton.epsC = L.eps_zentrisch;
      continue;
    }
    r.gamma = w[0];
    double N = 0, M = 0;
    Get_Kraefte(w, w[0], &N, &M);
    double e1 = 0, e2 = 0;
    int erhoehungen = 0;
    bool gefunden = false;
    for (;;) {
      if (Calc_Qm_Dehnungszustand(L.q, L.As, L.z, L.nStaebe, N, M, 0, &e1, &e2) <= 0) {
        gefunden = true;
        break;
      }
      if (erhoehungen == kModus2_Erhoehungen) break;
      ++erhoehungen;
      if (L.kreis) {
        for (int k = L.nStaebe - kC15_Ring; k < L.nStaebe; ++k) L.As[k] += kModus2_Schritt_m2 / kC15_Ring;
      } else if (!L.flaeche) {
        const bool oben = e1 > 0.001, unten = e2 > 0.001;
        if (oben || !unten) L.As[1] += kModus2_Schritt_m2;
        if (unten || !oben) L.As[0] += kModus2_Schritt_m2;
      }
    }
    if (!gefunden) {
      Set_Fall_Versagt_15(L, i, w[0]);
    } else {
      if (erhoehungen > 0 && L.kreis) {
        double summe = 0.0;
        for (int k = L.nStaebe - kC15_Ring; k < L.nStaebe; ++k) summe += L.As[k];
        o.As_Schicht[0] = summe;
        o.As_vorh[1] = summe * 10000.0;
      } else if (erhoehungen > 0 && !L.flaeche) {
        o.As_Schicht[0] = L.As[0];
        o.As_Schicht[1] = L.As[1];
        o.As_vorh[1] = L.As[0] * 10000.0;
        o.As_vorh[0] = L.As[1] * 10000.0;
      }
      Finish_Modus12(L, r, e1, e2, 2);
    }
    L.q->Beton.epsC = L.eps_zentrisch;
  }
  // The reinforcement of the run is the given (possibly raised) one.
  for (int k = 0; k < L.n; ++k) L.e->Ergebnis.As_erf[k] = o.As_Schicht[k] * 10000.0;
  return 0;
}

int Calc15_Modus3(Calc15_Lauf& L) {
  Btn015_Eingabe& e = *L.e;
  const Nachweis15_Optionen& o = e.Optionen;
  if (!L.kreis) {
    L.q->zAsOben = e.Achsabstand_1 * 0.01;
    L.q->zAsUnten = (e.Hoehe - e.Achsabstand_2) * 0.01;
    L.nStaebe = 2;
    L.z[0] = L.q->zAsUnten;
    L.z[1] = L.q->zAsOben;
    L.As[0] = o.As_Schicht[0];
    L.As[1] = o.As_Schicht[1];
  }
  double N = 0, M = 0;
  if (Calc_Qm_Spannungsresultierende(L.q, L.As, L.z, L.nStaebe, o.Dehnung_oben * 0.001, o.Dehnung_unten * 0.001, 0,
                                     &N, &M) != 0) {
    e.Ergebnis.N_Zustand = N;
    e.Ergebnis.M_Zustand = M;
  } else if (L.anzahl > 0) {
    Setze(L.R(0), 0, 0x40);
  }
  return 0;
}

}  // namespace kuvo
