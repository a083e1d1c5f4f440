// Equal-area design by strain domains (EN 1992-1-1 6.1, Fig. 6.1): domain by
// domain one free strain moves with an adaptive step until the common area
// balances N and the moment, crossing into the neighbouring domains at their
// borders. The fallback of the symmetric layout.
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

namespace {

double Sgn(double v) { return v < 0.0 ? -1.0 : 1.0; }

struct Bereich_Zustand {
  double eC = 0.0, eT = 0.0;
  int region = 0;
  double g = 0.0, rN = 0.0, rM = 0.0, A = 0.0, Mi = 0.0, sumS = 0.0, S = 0.0, Fc = 0.0, Mc = 0.0, dM = 0.0;
};

struct Bereiche {
  const Qm* q;
  const double* z;
  int n;
  double N, M, gammaErf;
  int side = 1;
  double zC = 0, zT = 0, zS = 0, c = 0;
  double epsLim = 0, epsY = 0;
  Qm_Stahl laws[kQm_Zusatzstaebe] = {};  // the law of every added bar of this call

  void Geometry() {
    const Qm_Beton& b = q->Beton;
    if (side == 1) {
      zC = 0.0;
      zT = q->h;
      zS = q->zAsUnten;
      c = (1.0 - b.epsC / b.epsCu) * q->h;
    } else {
      zC = q->h;
      zT = 0.0;
      zS = q->zAsOben;
      c = (b.epsC / b.epsCu) * q->h;
    }
  }
  double Top(const Bereich_Zustand& s) const { return side == 1 ? s.eC : s.eT; }
  double Bottom(const Bereich_Zustand& s) const { return side == 1 ? s.eT : s.eC; }
  double Strain_S(const Bereich_Zustand& s) const { return Qm_Dehnung_Linie(zT, s.eT, zC, s.eC, zS); }
  // εT on the plane through (zC, εC) and (zS, εlim).
  double Plane_T(double eC) const { return Qm_Dehnung_Linie(zC, eC, zS, epsLim, zT); }

  // Evaluation with g from the steel strain (or the given factor).
  void Eval(Bereich_Zustand& s, double g) {
    s.g = g;
    double sumSz = 0.0;
    s.rN = Calc_Qm_Gleichflaeche(q, laws, z, n, g * N, Top(s), Bottom(s), &s.sumS, &sumSz, &s.S, &s.Fc,
                                 &s.Mc, &s.Mi, &s.A);
    s.dM = g * M - s.Mi;
    if (M != 0.0) {
      s.rM = std::fabs(s.dM / (g * M));
    } else {
      s.rM = std::fabs(s.Mi) >= 1e-5 ? kQm_Unendlich : 0.0;
    }
  }
  void Eval_Strain(Bereich_Zustand& s) {
    const double eS = std::min(Strain_S(s), epsLim);
    Eval(s, Qm_Erforderlich(gammaErf, eS));
  }

  void Write(const Bereich_Zustand& s, Qm_Ergebnis* e) const {
    const double top = Top(s), bottom = Bottom(s);
    e->epsOben = top;
    e->epsUnten = bottom;
    e->epsAsOben = Qm_Dehnung_Linie(0.0, top, q->h, bottom, q->zAsOben);
    e->epsAsUnten = Qm_Dehnung_Linie(0.0, top, q->h, bottom, q->zAsUnten);
    e->gammaVorh = s.g;
    e->AsOben = e->AsUnten = s.A;
    e->AsGesamt = n * s.A;
  }

  Bereich_Zustand Start(int kind) const {
    const Qm_Beton& b = q->Beton;
    Bereich_Zustand s;
    switch (kind) {
      case 0:
        s.eC = s.eT = epsLim;
        s.region = 1;
        break;
      case 1:
        s.eC = 0.0;
        s.eT = Plane_T(0.0);
        s.region = 1;
        break;
      case 2:
        s.eC = 0.5 * b.epsCu;
        s.eT = Plane_T(s.eC);
        s.region = 2;
        break;
      case 3:
        s.eC = b.epsCu;
        s.eT = 0.0;
        s.region = 4;
        break;
      case 4:
        s.eC = b.epsCu;
        s.eT = Qm_Dehnung_Linie(zC, b.epsCu, zS, epsY, zT);
        s.region = 4;
        break;
      default:
        s.eC = s.eT = b.epsC;
        s.region = 5;
        break;
    }
    return s;
  }

  // Moves the free strain of the region: up = true raises it.
  void Move(Bereich_Zustand& s, bool up, double size) {
    if (s.region <= 2) {
      s.eC += up ? size : -size;
      s.eT = Plane_T(s.eC);
    } else {
      s.eT += up ? size : -size;
    }
  }

  void Region_Check(Bereich_Zustand& s) {
    const Qm_Beton& b = q->Beton;
    double limT, limC;
    if (s.eT >= 0.0) {
      limT = 0.0;
      limC = b.epsCu;
    } else {
      limT = std::max(s.eT, b.epsC);
      limC = std::max(Qm_Dehnung_Linie(zT, limT, c, b.epsC, zC), b.epsCu);
    }
    if (s.region <= 2) {
      if (s.eC > epsLim) {
        s.region = 1;
        s.eC = epsLim;
        s.eT = Plane_T(s.eC);
      } else if (s.eC < 0.0) {
        s.region = 2;
        if (s.eC < limC) {
          s.region = 3;
          s.eC = limC;
        }
      }
    } else {
      const double eS = Strain_S(s);
      if (eS > epsLim) {
        s.region = 2;
        s.eT = Plane_T(s.eC);
      } else {
        s.region = eS >= epsY ? 3 : 4;
        if (s.eT < 0.0 && (s.eT <= limT || s.eC <= limC)) {
          s.region = 5;
          s.eT = limT;
          s.eC = limC;
        }
      }
    }
  }
};

// Moment-free load: zero gives the zero state; compression the concrete at
// εc2 (with the area the balance needs), tension both layers at their
// limit. True when that ends the design (*code its answer): the state
// balances the moment too, or no force at all.
bool Ohne_Moment(Bereiche& B, double gammaErf, bool gamma_given, Qm_Ergebnis* e, int* code) {
  const Qm_Beton& b = B.q->Beton;
  const double N = B.N;
  Bereich_Zustand s;
  *code = 0;
  if (N == 0.0) {
    s.eC = s.eT = 0.0;
    s.A = 0.0;
    B.Write(s, e);
    e->gammaVorh = kQm_Unendlich;
    return true;
  }
  if (N < 0.0) {
    s.eC = s.eT = b.epsC;
    B.Eval(s, gamma_given ? gammaErf : 2.1);
    if (std::fabs(s.rN) >= 1e-5 && s.Fc <= s.g * N) {
      s.A = 0.0;
      s.g = s.Fc / N;
    } else if (std::fabs(s.rN) >= 1e-5) {
      *code = 1;
    }
  } else {
    s.eC = s.eT = B.epsLim;
    B.Eval(s, gamma_given ? gammaErf : 1.75);
    if (std::fabs(s.rN) >= 1e-5) *code = 1;
  }
  if (std::fabs(s.Mi) < 1e-5) {
    B.Write(s, e);
    return true;
  }
  return false;
}

// Order of the start domains (Bereiche::Start), three tried on the side of
// M and the same three on the other side: by the position eload of the
// force against the section, the kind of force and its eccentricity.
void Reihenfolge(Bereiche& B, double eload, double gammaErf, bool gamma_given, int order[6]) {
  const Qm* q = B.q;
  const double N = B.N, M = B.M, h = q->h;
  const int nz = std::max(1, q->nZonen);
  auto set_order = [&](int a, int bb, int cc) {
    const int o[6] = {a, bb, cc, a, bb, cc};
    for (int i = 0; i < 6; ++i) order[i] = o[i];
  };
  if (eload < q->zOben[0] || eload > q->zUnten[nz - 1]) {
    set_order(3, 2, 4);
  } else if (N > 0.0) {
    if (std::fabs(M / N) / h <= 0.01) {
      set_order(0, 1, 2);
    } else {
      const double d = std::min(std::fabs(eload - B.zT), std::fabs(eload - B.zC));
      if (d / h > 0.3) set_order(1, 0, 2);
      else set_order(2, 1, 3);
    }
  } else if (M == 0.0) {
    set_order(5, 4, 3);
  } else if (std::fabs(M / N) < 0.05) {
    set_order(3, 5, 4);
  } else {
    Bereich_Zustand s;
    s.eC = s.eT = B.q->Beton.epsC;
    B.Eval(s, gamma_given ? gammaErf : 2.1);
    const bool same = Sgn(s.Mi) == Sgn(M);
    const bool cond = s.rN == 0.0 && std::fabs(s.Mi) >= 1e-5 && (B.side == 1 ? same : !same);
    if (cond) set_order(3, 5, 4);
    else set_order(4, 3, 5);
  }
}

// Step sizes of an attempt: r the moment factor (kept over the attempts),
// smax and smaxN the largest moment and force steps, dir the direction of
// the moment step, and the residuals of the state before the step.
struct Schritte {
  double r = 0.1;
  double smax = 1e-4, smaxN = 1e-4, dir = 1.0;
  int count = 0;
  double last_dM = 0.0, last_rN = 0.0;
};

// The moment search stalls in domain 1 of two bars after 500 steps: the
// free layout takes over.
bool Stockt(const Bereiche& B, const Bereich_Zustand& s, const Schritte& t) {
  return s.region == 1 && B.n == 2 && t.count > 500 && std::fabs(s.dM - t.last_dM) < 1e-5;
}

// The free design of the section with the larger layer on both: -1, or the
// free design's failure code.
int Symmetrisch_aus_Frei(const Qm* q, double N, double M, double gammaErf, Qm_Ergebnis* e, Qm_Zusatzstaebe& bars) {
  Qm copy = *q;
  const int code = Calc_Qm_Bemessung(&copy, N, M, gammaErf, 0, e, bars);
  if (code != 0) return code;
  const double a = std::max(e->AsOben, e->AsUnten);
  e->AsOben = e->AsUnten = a;
  e->AsGesamt = 2.0 * a;
  return -1;
}

// Moment step (the area balances N): the free strain moves towards the
// moment by the curvature ratio, halved where the residual changed its
// sign, the direction reversed when the residual grew.
void Momentenschritt(Bereiche& B, Bereich_Zustand& s, Schritte& t) {
  const double M = B.M, h = B.q->h;
  if (Sgn(s.dM) != Sgn(t.last_dM) || std::fabs(t.last_rN) >= 1e-5) {
    t.r *= 0.5;
    t.smax *= 0.5;
  }
  double d, size;
  if (M != 0.0) {
    const double k = (s.eT - s.eC) / h;
    if (std::fabs(s.Mi) >= 1e-5) {
      d = ((s.g * M / s.Mi) * k - k) * t.r;
      size = std::clamp(std::fabs(d * h), 0.1 * t.smax, t.smax);
    } else {
      d = Sgn(s.dM);
      size = t.smax;
    }
    if (std::fabs(s.dM) > std::fabs(t.last_dM)) {
      t.smax *= 0.75;
      t.dir *= -1.0;
    }
  } else {
    if (std::fabs(s.Mi) >= 1e-5) {
      d = Sgn(s.Mi);
      size = t.smax;
    } else {
      d = 1.0;
      size = 0.0;
    }
    if (std::fabs(s.dM) >= std::fabs(t.last_dM)) {
      t.smax *= 0.75;
      t.dir *= -1.0;
    }
  }
  d *= t.dir;
  // Positive: εC down in regions 1 and 2, εT up in 3 to 5.
  bool positive = d > 0.0 || (d == 0.0 && s.eT < 0.0);
  if (s.region <= 2) B.Move(s, !positive, size);
  else B.Move(s, positive, size);
}

// Force step (the area was cut to 0): towards the sign of the force
// residual, halved where it changed its sign.
void Kraftschritt(Bereiche& B, Bereich_Zustand& s, Schritte& t) {
  if (Sgn(s.rN) != Sgn(t.last_rN) || std::fabs(t.last_rN) < 1e-5) t.smaxN *= 0.5;
  B.Move(s, s.rN > 0.0, t.smaxN);
}

// The state with the least force residual among those whose area came from
// the moment.
struct Bester_Zustand {
  double rN = kQm_Unendlich;
  bool held = false;
  Bereich_Zustand s;
  int side = 1;
};

// Where the bar stresses cancel and the area was cut to 0, the area follows
// from the moment; a state that then misses N by half or more is kept as a
// candidate, else it counts as balanced.
void Flaeche_aus_Moment(const Bereiche& B, Bereich_Zustand& s, Bester_Zustand& best) {
  if (!(std::fabs(s.A) < 1e-5 && s.rM >= 1e-5 && std::fabs(s.sumS) < 0.001 * B.q->StahlZusatz.fyZ &&
        std::fabs(s.S) >= 1e-5))
    return;
  s.A = std::fabs(s.g * B.M - s.Mi) / s.S;
  if (std::fabs(s.rN) >= 0.5) {
    if (s.rN < best.rN) {
      best.rN = s.rN;
      best.s = s;
      best.side = B.side;
      best.held = true;
    }
  } else {
    s.rN = 0.0;
    s.rM = 0.0;
  }
}

// The concrete alone carries the factored load: its resultant is larger in
// both components and within 15° of the load's direction.
bool Beton_Genuegt(const Bereiche& B, const Bereich_Zustand& s) {
  const double gN = s.g * B.N, gM = s.g * B.M;
  const double angle = std::atan2(gM * s.Fc - gN * s.Mc, gN * s.Fc + gM * s.Mc) * 45.0 / std::atan(1.0);
  return gN < 1e-5 && Sgn(s.Fc) == Sgn(gN) && std::fabs(gN) <= std::fabs(s.Fc) && Sgn(s.Mc) == Sgn(gM) &&
         std::fabs(gM) <= std::fabs(s.Mc) && std::fabs(angle) < 15.0;
}

// From step 500 on the steps shrink linearly to 0 at step 1000.
void Schritte_Begrenzen(Schritte& t) {
  if (t.count < 500) return;
  if (t.count == 500) {
    t.smax = std::max(t.smax, 1e-4);
    t.smaxN = std::max(t.smaxN, 1e-4);
  }
  const double cap = 1e-4 * (1000 - t.count) / 1000.0;
  t.smax = std::min(t.smax, cap);
  t.smaxN = std::min(t.smaxN, cap);
}

// The limit state of the plain concrete section: true with *code when it
// ends the design (a failure, or a factor that meets the requirement at
// its steel strain).
bool Beton_Allein(const Bereiche& B, double gammaErf, Qm_Ergebnis* e, int* code) {
  double lambda = 0.0, ea = 0.0, eb = 0.0;
  *code = Calc_Qm_Grenzzustand(B.q, nullptr, nullptr, 0, B.N, B.M, 1, &lambda, &ea, &eb);
  Bereich_Zustand c;
  c.eC = B.side == 1 ? ea : eb;
  c.eT = B.side == 1 ? eb : ea;
  c.g = lambda;
  c.A = 0.0;
  if (*code > 0) {
    B.Write(c, e);
    return true;
  }
  const double eS = B.Strain_S(c);
  if (Qm_Erforderlich(gammaErf, eS) <= lambda) {
    B.Write(c, e);
    return true;
  }
  return false;
}

}  // namespace

int Calc_Qm_Bemessung_Bereiche(const Qm* q, const double* z, int n, double N, double M, double gammaErf,
                               Qm_Ergebnis* e, Qm_Zusatzstaebe& bars) {
  if (!Qm_Staebe_Zulaessig(q, n)) return kQm_Zu_Viele_Staebe;
  Bereiche B{q, z, n, N, M, gammaErf};
  for (int i = 0; i < n; ++i) B.laws[i] = q->StahlZusatz;
  B.side = M >= 0.0 ? 1 : 0;
  B.epsLim = q->StahlZusatz.epsUZ;
  B.epsY = q->StahlZusatz.fyZ / q->StahlZusatz.EZ;
  const double eload = N == 0.0 ? kQm_Unendlich : M / N + q->zBezug;
  const bool inside = 0.0 < eload && eload < q->h;
  const bool gamma_given = std::fabs(gammaErf) >= 1e-5;
  const int attempts = q->nZonen > 1 ? 6 : 3;

  B.Geometry();
  if (std::fabs(M) < 1e-5) {
    M = 0.0;
    B.M = 0.0;
    int code = 0;
    if (Ohne_Moment(B, gammaErf, gamma_given, e, &code)) return code;
  }
  int order[6] = {0, 0, 0, 0, 0, 0};
  Reihenfolge(B, eload, gammaErf, gamma_given, order);

  Schritte t;
  Bester_Zustand best;
  bool concrete_test = true;
  for (int attempt = 0; attempt < attempts;) {
    if (attempt == 3) B.side = 1 - B.side;
    B.Geometry();
    Bereich_Zustand s = B.Start(order[attempt]);
    B.Eval_Strain(s);
    t.smax = 1e-4;
    t.smaxN = 1e-4;
    t.dir = 1.0;
    t.count = 0;
    bool stopped = false;
    t.last_dM = s.dM;
    t.last_rN = s.rN;
    while ((s.rM > 0.0025 || std::fabs(s.rN) > 0.0025) && !stopped && t.count < 1000) {
      if (s.rN == 0.0) {
        if (Stockt(B, s, t)) return Symmetrisch_aus_Frei(q, N, M, gammaErf, e, bars);
        Momentenschritt(B, s, t);
      } else {
        Kraftschritt(B, s, t);
      }
      t.last_dM = s.dM;
      t.last_rN = s.rN;
      B.Region_Check(s);
      B.Eval_Strain(s);
      Flaeche_aus_Moment(B, s, best);
      if (concrete_test && inside && Beton_Genuegt(B, s)) stopped = true;
      ++t.count;
      Schritte_Begrenzen(t);
    }
    if (stopped) {
      int code = 0;
      if (Beton_Allein(B, gammaErf, e, &code)) return code;
      concrete_test = false;
      continue;  // the same attempt again
    }
    if (t.count < 1000) {
      B.Write(s, e);
      return 0;
    }
    ++attempt;
  }
  if (!best.held) return 1;
  B.side = best.side;
  B.Geometry();
  B.Write(best.s, e);
  return -2;
}

}  // namespace kuvo
