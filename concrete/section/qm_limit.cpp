// Load factor to the ultimate limit state of a check section: the strain
// state on the boundary of the ultimate strains (EN 1992-1-1 6.1 (6), Fig.
// 6.1) whose resultants point in the direction of the load. The general case
// walks the boundary and brackets the zero of the load angle; pure bending
// and pure axial force are stepped through the strain domains.
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

double Qm_Stahlgrenze(const Qm* q, int Bewehrungsart, bool kleiner) {
  if (Bewehrungsart != 0) return q->StahlZusatz.epsUZ;
  return kleiner ? std::min(q->StahlOben.epsUZ, q->StahlUnten.epsUZ)
                 : std::max(q->StahlOben.epsUZ, q->StahlUnten.epsUZ);
}

namespace {

double Summe_Flaeche(const double* AsZ, int nZ) {
  double s = 0.0;
  for (int i = 0; i < nZ; ++i) s += AsZ[i];
  return uRound_(std::fabs(s), 7);
}

// Boundary geometry of a side: 1 top compressed, 0 bottom compressed.
Qm_Grenzparameter Side_Geometry(const Qm* q, const double* zAsZ, int nZ, int Bewehrungsart, int side) {
  Qm_Grenzparameter p{};
  const Qm_Beton& c = q->Beton;
  const double h = q->h;
  p.epsC = c.epsC;
  p.epsCu = c.epsCu;
  if (side == 1) {
    p.zA = 0.0;
    p.zB = h;
    p.z2 = (1.0 - c.epsC / c.epsCu) * h;
    p.epsLim = Bewehrungsart == 0 ? q->StahlUnten.epsUZ : q->StahlZusatz.epsUZ;
    if (nZ > 0) {
      p.z1 = zAsZ[0];
      for (int i = 1; i < nZ; ++i) p.z1 = std::max(p.z1, zAsZ[i]);
    } else {
      p.z1 = q->zAsUnten;
    }
  } else {
    p.zA = h;
    p.zB = 0.0;
    p.z2 = (c.epsC / c.epsCu) * h;
    p.epsLim = Bewehrungsart == 0 ? q->StahlOben.epsUZ : q->StahlZusatz.epsUZ;
    if (nZ > 0) {
      p.z1 = zAsZ[0];
      for (int i = 1; i < nZ; ++i) p.z1 = std::min(p.z1, zAsZ[i]);
    } else {
      p.z1 = q->zAsOben;
    }
  }
  return p;
}

// Top and bottom strain of the boundary state (eA at the compressed edge).
void Top_Bottom(int side, double eA, double eB, double* top, double* bottom) {
  *top = side == 1 ? eA : eB;
  *bottom = side == 1 ? eB : eA;
}

bool Within_5_Percent(double theta, double prev) {
  if (theta == prev) return true;
  if (prev > 0.0) return 0.95 * prev < theta && theta < 1.05 * prev;
  if (prev < 0.0) return 1.05 * prev < theta && theta < 0.95 * prev;
  return false;
}

enum class Pass_Result { Found, Failed, Too_Many };

struct Limit_Call {
  const Qm* q;
  const double* AsZ;
  const double* zAsZ;
  int nZ;
  double N, M;
  int layout;
  double tolTheta;
};

Pass_Result Run_Pass(const Limit_Call& c, Qm_Klammertabelle& t, int side, double sigma, double* lambda, double* epsA,
                     double* epsB) {
  const Qm_Grenzparameter p = Side_Geometry(c.q, c.zAsZ, c.nZ, c.layout, side);
  t.Anzahl = 0;
  Start_Qm_Grenzpunkte(t);
  double eA = 0.0, eB = 0.0;
  double top = 0.0, bottom = 0.0, lam = 0.0;
  if (c.nZ > 0) {
    eA = eB = p.epsLim;
  } else {
    // Start search near the start of the compression zone: the load angle
    // settles as the compressed-edge strain goes to 0.
    const double sgn = sigma < 0.0 ? -1.0 : 1.0;
    double ds = sgn * std::max(0.01 * std::fabs(sigma), 1e-7);
    double s = ds;
    int evaluations = 0;
    double prev = 0.0;
    bool primed = false;
    for (;;) {
      if (evaluations > 1000) return Pass_Result::Too_Many;
      eA = s;
      eB = Qm_Dehnung_Linie(p.zA, s, p.z1, p.epsLim, p.zB);
      Top_Bottom(side, eA, eB, &top, &bottom);
      const double theta = Calc_Qm_Lastwinkel(c.q, c.AsZ, c.zAsZ, c.nZ, c.N, c.M, c.layout, top, bottom, &lam);
      ++evaluations;
      if (!primed) {
        primed = true;
        prev = theta;
        continue;
      }
      if (Within_5_Percent(theta, prev)) break;
      prev = theta;
      ds *= 0.5;
      s -= ds;
    }
  }

  // Walk the boundary toward uniform compression.
  Top_Bottom(side, eA, eB, &top, &bottom);
  Eval_Qm_Grenzpunkt(t, c.q, c.AsZ, c.zAsZ, c.nZ, c.N, c.M, c.layout, top, bottom, sigma);
  for (long step = 0; step < 10000000L; ++step) {
    const int r = Walk_Qm_Grenzdehnungen(&eA, &eB, p, sigma);
    Top_Bottom(side, eA, eB, &top, &bottom);
    Eval_Qm_Grenzpunkt(t, c.q, c.AsZ, c.zAsZ, c.nZ, c.N, c.M, c.layout, top, bottom, sigma);
    if (r == -2 || r == 1) break;
  }
  if (t.Anzahl == 0) return Pass_Result::Failed;

  // Close every bracket with the root finder.
  Qm_Klammer* k = t.Klammer;
  const int kept = std::min(t.Anzahl, kQm_Klammern);
  for (int i = 0; i < kept; ++i) {
    if (std::fabs(k[i].theta) >= 5e99 || std::fabs(k[i].theta) <= c.tolTheta) continue;
    const int bside = k[i].eA < k[i].eB ? 1 : 0;
    Qm_Pfad pfad{};
    pfad.eOben = k[i].eA;
    pfad.eUnten = k[i].eB;
    pfad.Tausch = bside;
    pfad.p = Side_Geometry(c.q, c.zAsZ, c.nZ, c.layout, bside);
    pfad.q = c.q;
    pfad.AsZ = c.AsZ;
    pfad.zAsZ = c.zAsZ;
    pfad.nZ = c.nZ;
    pfad.N0 = c.N;
    pfad.M0 = c.M;
    pfad.alleZusatz = c.layout;
    int status = 0;
    const double t = Find_Nullstelle(0.0, k[i].ds, Calc_Qm_Pfadwinkel, 1000, 1e-15, c.tolTheta, &pfad, &status);
    if (status <= 0) {
      k[i].theta = kQm_Unendlich;
      continue;
    }
    double a = bside == 1 ? k[i].eA : k[i].eB;
    double b = bside == 1 ? k[i].eB : k[i].eA;
    Walk_Qm_Grenzdehnungen(&a, &b, pfad.p, t);
    Top_Bottom(bside, a, b, &k[i].eA, &k[i].eB);
    k[i].theta = Calc_Qm_Lastwinkel(c.q, c.AsZ, c.zAsZ, c.nZ, c.N, c.M, c.layout, k[i].eA, k[i].eB, &k[i].lambda);
    if (k[i].lambda > -1e-5 && k[i].lambda < 1e-5) k[i].theta = kQm_Unendlich;
  }
  int best = -1;
  for (int i = 0; i < kept; ++i) {
    if (std::fabs(k[i].theta) < c.tolTheta && (best < 0 || k[i].lambda < k[best].lambda)) best = i;
  }
  if (best < 0) {
    t.Anzahl = 0;
    return Pass_Result::Failed;
  }
  *lambda = k[best].lambda;
  *epsA = k[best].eA;
  *epsB = k[best].eB;
  return Pass_Result::Found;
}

}  // namespace

int Calc_Qm_Grenzzustand(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N, double M,
                         int Bewehrungsart, double* lambda, double* epsA, double* epsB, Qm_Grenz_Protokoll* protokoll) {
  const int start = Qm_Zaehlung().resultanten;
  Qm_Grenz_Protokoll eigenes;
  Qm_Grenz_Protokoll& prot = protokoll != nullptr ? *protokoll : eigenes;
  prot = Qm_Grenz_Protokoll{};
  *lambda = *epsA = *epsB = 0.0;
  if (!Qm_Staebe_Zulaessig(q, nZ)) return kQm_Zu_Viele_Staebe;
  if (N > -1e-5 && N < 1e-5 && M > -1e-5 && M < 1e-5) {
    *lambda = kQm_Unendlich;
    return 0;
  }
  const bool area = Summe_Flaeche(AsZ, nZ) != 0.0;
  const double tolTheta = area ? 0.0001 : 0.0004;
  const double minStep = area ? 1e-6 : 1e-7;
  if ((N > -1e-5 && N < 1e-5) || (M > -1e-5 && M < 1e-5)) {
    const int r = Calc_Qm_Grenzzustand_Einzelkraft(q, AsZ, zAsZ, nZ, N, M, Bewehrungsart, lambda, epsA, epsB);
    prot.auswertungen = Qm_Zaehlung().resultanten - start;
    return r;
  }
  Qm_Klammertabelle klammern;
  Clear_Qm_Klammern(klammern);
  int side = M >= 0.0 ? 1 : 0;
  bool flipped = false;
  const double epsS = Qm_Stahlgrenze(q, Bewehrungsart, true);
  double sigma = -(epsS - q->Beton.epsCu) / 2.0;
  const Limit_Call call{q, AsZ, zAsZ, nZ, N, M, Bewehrungsart, tolTheta};
  int result = 2;
  for (;;) {
    ++prot.durchgaenge;
    prot.schritt = sigma;
    const Pass_Result r = Run_Pass(call, klammern, side, sigma, lambda, epsA, epsB);
    if (r == Pass_Result::Found) {
      result = 0;
      break;
    }
    if (r == Pass_Result::Too_Many) {
      result = 1;
      break;
    }
    if (!flipped && area) {
      side = 1 - side;
      flipped = true;
      continue;
    }
    sigma *= 0.1;
    side = 1 - side;
    flipped = false;
    if (std::fabs(sigma) < minStep) {
      result = 2;
      break;
    }
  }
  if (result != 0) *lambda = *epsA = *epsB = 0.0;
  prot.auswertungen = Qm_Zaehlung().resultanten - start;
  return result;
}

// ---------------------------------------------------------------------------
// Single internal force

namespace {

struct Einzel_Geometrie {
  double Q, P, zs, zo, pivot;
  double epsT, epsO, epsY;
};

Einzel_Geometrie Einzel_Side(const Qm* q, int layout, int side) {
  Einzel_Geometrie g{};
  const Qm_Beton& c = q->Beton;
  const Qm_Stahl* ten;
  const Qm_Stahl* oth;
  if (side == 1) {
    g.Q = 0.0;
    g.P = q->h;
    g.zs = q->zAsUnten;
    g.zo = q->zAsOben;
    g.pivot = (1.0 - c.epsC / c.epsCu) * q->h;
    ten = layout == 0 ? &q->StahlUnten : &q->StahlZusatz;
    oth = layout == 0 ? &q->StahlOben : &q->StahlZusatz;
  } else {
    g.Q = q->h;
    g.P = 0.0;
    g.zs = q->zAsOben;
    g.zo = q->zAsUnten;
    g.pivot = (c.epsC / c.epsCu) * q->h;
    ten = layout == 0 ? &q->StahlOben : &q->StahlZusatz;
    oth = layout == 0 ? &q->StahlUnten : &q->StahlZusatz;
  }
  g.epsT = ten->epsUZ;
  g.epsO = oth->epsUZ;
  g.epsY = ten->fyZ / ten->EZ;
  return g;
}

double Sign_Of(double v) { return v < 0.0 ? -1.0 : 1.0; }

}  // namespace

int Calc_Qm_Grenzzustand_Einzelkraft(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N,
                                     double M, int Bewehrungsart, double* lambda, double* epsA, double* epsB) {
  *lambda = *epsA = *epsB = 0.0;
  if (!Qm_Staebe_Zulaessig(q, nZ)) return kQm_Zu_Viele_Staebe;
  const double tol = 0.0001;
  const bool bending = N > -1e-5 && N < 1e-5;
  const Qm_Beton& c = q->Beton;
  const int first_side = M >= 0.0 ? 1 : 0;
  const double e = N == 0.0 ? kQm_Unendlich : M / N + q->zBezug;
  const int nz = std::max(1, q->nZonen);
  const bool outside = e < q->zOben[0] || e > q->zUnten[nz - 1];
  double delta0 = 0.0001;
  int limit = 2000;
  bool last_at_limit = false;

  for (int pass = 0; pass < 4; ++pass) {
    if (pass == 1) {
      delta0 = 0.00001;
      limit = 20000;
    }
    const int side = (pass % 2 == 0) ? first_side : 1 - first_side;
    const Einzel_Geometrie g = Einzel_Side(q, Bewehrungsart, side);
    auto line_T = [&](double e1) { return Qm_Dehnung_Linie(g.Q, e1, g.zs, g.epsT, g.P); };
    auto limit_of = [&](double e2, double* cc) {
      *cc = std::max(e2, c.epsC);
      if (e2 >= 0.0) return c.epsCu;
      return std::max(Qm_Dehnung_Linie(g.P, *cc, g.pivot, c.epsC, g.Q), c.epsCu);
    };

    // Start state.
    double e1 = 0.0, e2 = 0.0;
    int domain = 0;
    auto rule_1 = [&]() {
      domain = 2;
      e1 = 0.5 * c.epsCu;
      e2 = line_T(e1);
    };
    if (outside) {
      rule_1();
    } else if (N > 0.0) {
      if (pass == 2 && std::fabs(M) < 1e-5) {
        rule_1();
      } else {
        domain = 1;
        e1 = Qm_Dehnung_Linie(g.zo, g.epsO, g.zs, g.epsT, g.Q);
        e2 = Qm_Dehnung_Linie(g.zo, g.epsO, g.zs, g.epsT, g.P);
      }
    } else if (M == 0.0) {
      domain = 5;
      e1 = e2 = c.epsC;
    } else {
      const double r = std::fabs(M / N);
      if (r < 0.001) {
        domain = 5;
        if (pass <= 1) {
          e1 = e2 = c.epsC;
        } else {
          e1 = c.epsCu;
          e2 = 0.0;
        }
      } else if (r >= 1.0 || pass == 2) {
        domain = 4;
        e1 = c.epsCu;
        e2 = Qm_Dehnung_Linie(g.Q, c.epsCu, g.zs, g.epsY, g.P);
      } else {
        domain = 5;
        e1 = c.epsCu;
        e2 = 0.0;
      }
    }

    double lamN = 0.0, lamM = 0.0, D = kQm_Unendlich, Nr = 0.0, Mr = 0.0;
    auto evaluate = [&](bool start) {
      const double top = side == 1 ? e1 : e2;
      const double bottom = side == 1 ? e2 : e1;
      Calc_Qm_Spannungsresultierende(q, AsZ, zAsZ, nZ, top, bottom, Bewehrungsart, &Nr, &Mr);
      if (bending) {
        const double newM = Mr / M;
        lamN = std::fabs(Nr) < 1e-5 ? kQm_Unendlich : -1.0;
        D = start ? kQm_Unendlich : lamM - newM;
        lamM = newM;
      } else {
        lamN = Nr / N;
        if (std::fabs(Mr) < 1e-5) {
          lamM = lamN;
          D = 0.0;
        } else {
          lamM = kQm_Unendlich;
          D = start ? kQm_Unendlich : Mr;
        }
      }
    };
    evaluate(true);

    bool flagA = false, flagB = false;
    double delta = delta0;
    int count = 0;
    bool converged = false;
    struct Remembered {
      bool held = false;
      double e1 = 0.0, e2 = 0.0, lamN = 0.0, lamM = 0.0, D = 0.0;
      int domain = 0;
    } mem;
    int prev_domain = domain;
    for (;;) {
      if (lamN >= -tol && lamM >= -tol && std::fabs(D) <= tol) {
        converged = true;
        break;
      }
      if (count >= limit) break;

      // Move.
      enum { Compression, Tension, Boundary } move;
      if (lamN < -1e-5 && Nr > 0.0) move = Compression;
      else if (lamN < -1e-5) move = Tension;
      else if (lamM < -1e-5) move = Boundary;
      else if (lamN < lamM && flagA) move = Compression;
      else if (lamN < lamM && N >= 0.0) move = Tension;
      else if (lamN < lamM) move = Compression;
      else if (flagB && N >= 0.0) move = Compression;
      else if (flagB) move = Tension;
      else move = Boundary;
      const bool upper = domain <= 2;
      double& free_strain = upper ? e1 : e2;
      if (move == Compression) free_strain -= delta;
      else if (move == Tension) free_strain += delta;
      else if (upper) e1 -= delta;
      else e2 += delta;
      if (upper) e2 = line_T(e1);

      // Domain.
      double cc = 0.0;
      if (domain <= 2) {
        if (e1 > g.epsO) {
          e1 = g.epsO;
          e2 = line_T(e1);
          domain = 1;
          flagA = true;
        } else if (e1 < 0.0) {
          domain = 2;
          const double lim = limit_of(e2, &cc);
          if (e1 < lim) {
            e1 = lim;
            e2 = line_T(e1);
            domain = 3;
            flagB = true;
          }
        }
      } else {
        const double es = Qm_Dehnung_Linie(g.Q, e1, g.P, e2, g.zs);
        if (es > g.epsT) {
          domain = 2;
          e2 = line_T(e1);
          flagB = true;
        } else if (es >= g.epsY) {
          domain = 3;
        } else if (e2 >= 0.0) {
          domain = 4;
        } else {
          domain = 5;
          const double lim = limit_of(e2, &cc);
          e2 = cc;
          e1 = lim;
        }
      }

      const double D_prev = D;
      evaluate(false);

      // Step control.
      if (bending) {
        if (Sign_Of(D) != Sign_Of(D_prev)) delta *= 0.5;
      } else {
        const double sMr = std::fabs(Mr) < 1e-5 ? 1.0 : Sign_Of(Mr);
        if (sMr != Sign_Of(D_prev)) delta = -0.5 * delta;
        if (std::fabs(D) >= std::fabs(D_prev) && domain == prev_domain) {
          if (count >= limit / 2) {
            delta = -delta;
          } else if (!mem.held) {
            mem = Remembered{true, e1, e2, lamN, lamM, D, domain};
          }
        }
      }
      prev_domain = domain;
      ++count;
      if (count == limit / 2 && mem.held && !bending) {
        e1 = mem.e1;
        e2 = mem.e2;
        lamN = mem.lamN;
        lamM = mem.lamM;
        D = mem.D;
        domain = mem.domain;
        delta = -delta0;
      }
    }
    last_at_limit = !converged;
    if (converged && std::fabs(lamN) >= 1e-5 && std::fabs(lamM) >= 1e-5) {
      *lambda = uRound_(bending ? lamM : lamN, 5);
      *epsA = uRound_(side == 1 ? e1 : e2, 10);
      *epsB = uRound_(side == 1 ? e2 : e1, 10);
      return 0;
    }
  }
  *lambda = *epsA = *epsB = 0.0;
  // Nothing found is a failure: 1 at the iteration limit, else 2.
  return last_at_limit ? 1 : 2;
}

}  // namespace kuvo
