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

// The search of one side for the limit state under a single internal force:
// the free strains e1 (the compressed edge Q) and e2 (edge P), the strain
// domain, the factors of the last evaluation on N (lamN) and M (lamM), the
// moment residual D and the resultants Nr, Mr.
struct Einzel_Suche {
  const Qm* q;
  const double* AsZ;
  const double* zAsZ;
  int nZ;
  double N, M;
  int Bewehrungsart;
  bool bending;  // N is zero: the factor is taken on M
  int side;
  Einzel_Geometrie g;
  double e1 = 0.0, e2 = 0.0;
  int domain = 0;
  double lamN = 0.0, lamM = 0.0, D = kQm_Unendlich, Nr = 0.0, Mr = 0.0;
  bool flagA = false, flagB = false;  // the search reached domain 1 / the concrete limit

  // ε at P on the plane through (Q, e1) and the tension bar at its limit.
  double Line_T(double strain_Q) const { return Qm_Dehnung_Linie(g.Q, strain_Q, g.zs, g.epsT, g.P); }
  // Compressive limit of e1 for e2 (EN 1992-1-1 Fig. 6.1: pivot C in
  // domain 5); *cc receives e2 raised to εc2.
  double Limit_Of(double strain_P, double* cc) const {
    const Qm_Beton& c = q->Beton;
    *cc = std::max(strain_P, c.epsC);
    if (strain_P >= 0.0) return c.epsCu;
    return std::max(Qm_Dehnung_Linie(g.P, *cc, g.pivot, c.epsC, g.Q), c.epsCu);
  }
};

// Domain 2 with e1 at half the ultimate compressive strain.
void Start_Mitte(Einzel_Suche& s) {
  s.domain = 2;
  s.e1 = 0.5 * s.q->Beton.epsCu;
  s.e2 = s.Line_T(s.e1);
}

// Start state of a pass by the position of the force: outside the section
// domain 2; tension domain 1 through both bars at their limits; pure
// compression domain 5; else by the eccentricity |M/N| (pass 2 starts from
// the yield strain in domain 4).
void Start_Zustand(Einzel_Suche& s, int pass, bool outside) {
  const Qm_Beton& c = s.q->Beton;
  const Einzel_Geometrie& g = s.g;
  const double N = s.N, M = s.M;
  if (outside) {
    Start_Mitte(s);
  } else if (N > 0.0) {
    if (pass == 2 && std::fabs(M) < 1e-5) {
      Start_Mitte(s);
    } else {
      s.domain = 1;
      s.e1 = Qm_Dehnung_Linie(g.zo, g.epsO, g.zs, g.epsT, g.Q);
      s.e2 = Qm_Dehnung_Linie(g.zo, g.epsO, g.zs, g.epsT, g.P);
    }
  } else if (M == 0.0) {
    s.domain = 5;
    s.e1 = s.e2 = c.epsC;
  } else {
    const double r = std::fabs(M / N);
    if (r < 0.001) {
      s.domain = 5;
      if (pass <= 1) {
        s.e1 = s.e2 = c.epsC;
      } else {
        s.e1 = c.epsCu;
        s.e2 = 0.0;
      }
    } else if (r >= 1.0 || pass == 2) {
      s.domain = 4;
      s.e1 = c.epsCu;
      s.e2 = Qm_Dehnung_Linie(g.Q, c.epsCu, g.zs, g.epsY, g.P);
    } else {
      s.domain = 5;
      s.e1 = c.epsCu;
      s.e2 = 0.0;
    }
  }
}

// Resultants of the state and the factors: in bending λ = Mr/M and the
// change of λ as residual; else λ = Nr/N and the moment Mr as residual (the
// first evaluation of a pass has none).
void Auswerten(Einzel_Suche& s, bool start) {
  const double top = s.side == 1 ? s.e1 : s.e2;
  const double bottom = s.side == 1 ? s.e2 : s.e1;
  Calc_Qm_Spannungsresultierende(s.q, s.AsZ, s.zAsZ, s.nZ, top, bottom, s.Bewehrungsart, &s.Nr, &s.Mr);
  if (s.bending) {
    const double newM = s.Mr / s.M;
    s.lamN = std::fabs(s.Nr) < 1e-5 ? kQm_Unendlich : -1.0;
    s.D = start ? kQm_Unendlich : s.lamM - newM;
    s.lamM = newM;
  } else {
    s.lamN = s.Nr / s.N;
    if (std::fabs(s.Mr) < 1e-5) {
      s.lamM = s.lamN;
      s.D = 0.0;
    } else {
      s.lamM = kQm_Unendlich;
      s.D = start ? kQm_Unendlich : s.Mr;
    }
  }
}

// One move of the free strain of the domain by delta: towards more
// compression, more tension or along the domain's boundary, as the factors
// and the flags ask.
void Bewegen(Einzel_Suche& s, double delta) {
  enum { Compression, Tension, Boundary } move;
  if (s.lamN < -1e-5 && s.Nr > 0.0) move = Compression;
  else if (s.lamN < -1e-5) move = Tension;
  else if (s.lamM < -1e-5) move = Boundary;
  else if (s.lamN < s.lamM && s.flagA) move = Compression;
  else if (s.lamN < s.lamM && s.N >= 0.0) move = Tension;
  else if (s.lamN < s.lamM) move = Compression;
  else if (s.flagB && s.N >= 0.0) move = Compression;
  else if (s.flagB) move = Tension;
  else move = Boundary;
  const bool upper = s.domain <= 2;
  double& free_strain = upper ? s.e1 : s.e2;
  if (move == Compression) free_strain -= delta;
  else if (move == Tension) free_strain += delta;
  else if (upper) s.e1 -= delta;
  else s.e2 += delta;
  if (upper) s.e2 = s.Line_T(s.e1);
}

// The domain of the moved state, the strains held to its limits.
void Bereich_Pruefen(Einzel_Suche& s) {
  const Einzel_Geometrie& g = s.g;
  double cc = 0.0;
  if (s.domain <= 2) {
    if (s.e1 > g.epsO) {
      s.e1 = g.epsO;
      s.e2 = s.Line_T(s.e1);
      s.domain = 1;
      s.flagA = true;
    } else if (s.e1 < 0.0) {
      s.domain = 2;
      const double lim = s.Limit_Of(s.e2, &cc);
      if (s.e1 < lim) {
        s.e1 = lim;
        s.e2 = s.Line_T(s.e1);
        s.domain = 3;
        s.flagB = true;
      }
    }
  } else {
    const double es = Qm_Dehnung_Linie(g.Q, s.e1, g.P, s.e2, g.zs);
    if (es > g.epsT) {
      s.domain = 2;
      s.e2 = s.Line_T(s.e1);
      s.flagB = true;
    } else if (es >= g.epsY) {
      s.domain = 3;
    } else if (s.e2 >= 0.0) {
      s.domain = 4;
    } else {
      s.domain = 5;
      const double lim = s.Limit_Of(s.e2, &cc);
      s.e2 = cc;
      s.e1 = lim;
    }
  }
}

// A state the search may return to: the first in which the residual grew
// within one domain.
struct Einzel_Merker {
  bool held = false;
  double e1 = 0.0, e2 = 0.0, lamN = 0.0, lamM = 0.0, D = 0.0;
  int domain = 0;
};

// The step after an evaluation: halved where the residual changed its sign
// (reversed as well under a normal force); a residual that grew within the
// domain reverses the step in the second half of the steps, before it the
// state is remembered.
void Schritt_Steuern(const Einzel_Suche& s, double D_prev, int prev_domain, int count, int limit, double& delta,
                     Einzel_Merker& mem) {
  if (s.bending) {
    if (Sign_Of(s.D) != Sign_Of(D_prev)) delta *= 0.5;
    return;
  }
  const double sMr = std::fabs(s.Mr) < 1e-5 ? 1.0 : Sign_Of(s.Mr);
  if (sMr != Sign_Of(D_prev)) delta = -0.5 * delta;
  if (std::fabs(s.D) >= std::fabs(D_prev) && s.domain == prev_domain) {
    if (count >= limit / 2) {
      delta = -delta;
    } else if (!mem.held) {
      mem = Einzel_Merker{true, s.e1, s.e2, s.lamN, s.lamM, s.D, s.domain};
    }
  }
}

// The iteration of one pass from its start state: true when both factors
// are non-negative and the residual is within the tolerance, false at the
// step limit. Half-way the search returns to the remembered state with the
// first step reversed.
bool Einzel_Iteration(Einzel_Suche& s, double delta0, int limit) {
  const double tol = 0.0001;
  double delta = delta0;
  int count = 0;
  Einzel_Merker mem;
  int prev_domain = s.domain;
  for (;;) {
    if (s.lamN >= -tol && s.lamM >= -tol && std::fabs(s.D) <= tol) return true;
    if (count >= limit) return false;
    Bewegen(s, delta);
    Bereich_Pruefen(s);
    const double D_prev = s.D;
    Auswerten(s, false);
    Schritt_Steuern(s, D_prev, prev_domain, count, limit, delta, mem);
    prev_domain = s.domain;
    ++count;
    if (count == limit / 2 && mem.held && !s.bending) {
      s.e1 = mem.e1;
      s.e2 = mem.e2;
      s.lamN = mem.lamN;
      s.lamM = mem.lamM;
      s.D = mem.D;
      s.domain = mem.domain;
      delta = -delta0;
    }
  }
}

}  // namespace

int Calc_Qm_Grenzzustand_Einzelkraft(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N,
                                     double M, int Bewehrungsart, double* lambda, double* epsA, double* epsB) {
  *lambda = *epsA = *epsB = 0.0;
  if (!Qm_Staebe_Zulaessig(q, nZ)) return kQm_Zu_Viele_Staebe;
  const bool bending = N > -1e-5 && N < 1e-5;
  const int first_side = M >= 0.0 ? 1 : 0;
  const double e = N == 0.0 ? kQm_Unendlich : M / N + q->zBezug;
  const int nz = std::max(1, q->nZonen);
  const bool outside = e < q->zOben[0] || e > q->zUnten[nz - 1];
  double delta0 = 0.0001;
  int limit = 2000;
  bool last_at_limit = false;

  // Four passes: the side of M, then the other side, each with a start
  // step of 0.1 ‰ and then of 0.01 ‰ with ten times the steps.
  for (int pass = 0; pass < 4; ++pass) {
    if (pass == 1) {
      delta0 = 0.00001;
      limit = 20000;
    }
    const int side = (pass % 2 == 0) ? first_side : 1 - first_side;
    Einzel_Suche s{q, AsZ, zAsZ, nZ, N, M, Bewehrungsart, bending, side, Einzel_Side(q, Bewehrungsart, side)};
    Start_Zustand(s, pass, outside);
    Auswerten(s, true);
    const bool converged = Einzel_Iteration(s, delta0, limit);
    last_at_limit = !converged;
    if (converged && std::fabs(s.lamN) >= 1e-5 && std::fabs(s.lamM) >= 1e-5) {
      *lambda = uRound_(bending ? s.lamM : s.lamN, 5);
      *epsA = uRound_(side == 1 ? s.e1 : s.e2, 10);
      *epsB = uRound_(side == 1 ? s.e2 : s.e1, 10);
      return 0;
    }
  }
  *lambda = *epsA = *epsB = 0.0;
  // Nothing found is a failure: 1 at the iteration limit, else 2.
  return last_at_limit ? 1 : 2;
}

}  // namespace kuvo
