// Equal-area design: one common area for all added bars, found on the
// boundary of the ultimate strain states (EN 1992-1-1 6.1, Fig. 6.1) where
// the area balances N and the remaining moment changes sign; and the
// minimum-reinforcement step of the design.
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

// Finds one area shared by all added bars, and raises the added steel to a minimum ratio. The path
// design walks the ultimate strain states from uniform tension towards compression. At each state
// the tension bar strain gives the required factor, the force balance gives the area, and the
// moment residual is left over. A sign change brackets a solution that a root search refines,
// working through a context struct with the start strains. Walks get finer until both residuals
// meet their tolerances; sections of several zones may also switch sides. The minimum step changes
// given areas only when the minimum total is larger.
double Calc_Qm_Gleichflaeche(const Qm* q, const Qm_Stahl* laws, const double* z, int n, double Nt, double epsA,
                             double epsB, double* sumS, double* sumSz, double* sumAbs, double* Fc, double* Mc,
                             double* Mi, double* A) {
  auto strain = [&](double zz) { return Qm_Dehnung_Linie(0.0, epsA, q->h, epsB, zz); };
  double Fo = 0.0, Mo = 0.0;
  for (int i = 0; i < q->nAs; ++i) {
    const double F = Calc_Qm_Spannung(&q->StahlPunkte, &q->Beton, strain(q->zAs[i])) * q->As[i];
    Fo += F;
    Mo += F * (q->zAs[i] - q->zBezug);
  }
  *sumS = *sumSz = *sumAbs = 0.0;
  for (int i = 0; i < n; ++i) {
    const double s = Calc_Qm_Spannung(&laws[i], &q->Beton, strain(z[i]));
    *sumS += s;
    *sumSz += s * (z[i] - q->zBezug);
    *sumAbs += std::fabs(z[i] - q->zBezug) * std::fabs(s);
  }
  double M0 = 0.0;
  Calc_Qm_Betonresultierende(&q->Beton, q->nZonen, q->zOben, q->zUnten, q->bSteigung, q->bAchse, epsA, epsB, 0.0,
                             q->h, Fc, &M0);
  *Mc = M0 - q->zBezug * *Fc;
  // The area closes the force balance: Nt 1.0, Fo 0.2, Fc -0.4 and a stress sum of 600 give 1.2 /
  // 600 = 0.002. With a sum of -600 it would be -0.002 and is cut to 0. Cancelling stresses also
  // give 0, which avoids the division.
  double a = *sumS != 0.0 ? (Nt - Fo - *Fc) / *sumS : 0.0;
  if (a <= 0.0) a = 0.0;
  *A = a;
  *Mi = a * *sumSz + *Mc + Mo;
  // Vanishes apart from rounding while the area is positive; after a cut to 0 it is the force
  // still missing, so callers read it as the sign that bars cannot balance N.
  return Nt - Fo - (a * *sumS + *Fc);
}

namespace {

// Geometry of a side of the equal-area designs.
struct Seite {
  double zC, zT, zS, zS2, c;
};
// Side 1 has the compression edge at the top, any other value at the bottom. With εc2 = -0.002,
// εcu = -0.0035 and h = 0.7 the pivot c lies at 0.3 or 0.4 from the top, each 0.3 from its
// compression edge.
Seite Seite_Von(const Qm* q, int side) {
  const Qm_Beton& b = q->Beton;
  if (side == 1) return {0.0, q->h, q->zAsUnten, q->zAsOben, (1.0 - b.epsC / b.epsCu) * q->h};
  return {q->h, 0.0, q->zAsOben, q->zAsUnten, (b.epsC / b.epsCu) * q->h};
}

// Passed as void* to the root search. eC and eT are the strains its walk starts from, and side
// must follow the current pass; the pointers are borrowed and must outlive the search.
struct Pfad_Kontext {
  double eC, eT;
  const Qm* q;
  const Qm_Stahl* laws;
  int n;
  const double* z;
  double gammaErf, N, M;
  int side;
};

struct Pfad_Zustand {
  double eC = 0.0, eT = 0.0;
  double g = 0.0, rN = 0.0, rM = 0.0, A = 0.0, Fc = 0.0, Mc = 0.0;
};

// Fills the rest of st from its two edge strains. The residuals have opposite senses: rN is
// required minus inner force, rM inner minus required moment.
void Eval_Pfad(const Pfad_Kontext& k, const Seite& s, Pfad_Zustand& st) {
  const double top = k.side == 1 ? st.eC : st.eT;
  const double bottom = k.side == 1 ? st.eT : st.eC;
  const double eS = Qm_Dehnung_Linie(s.zT, st.eT, s.zC, st.eC, s.zS);
  st.g = Qm_Erforderlich(k.gammaErf, eS);
  double sS, sSz, sAbs, Mi;
  st.rN = Calc_Qm_Gleichflaeche(k.q, k.laws, k.z, k.n, st.g * k.N, top, bottom, &sS, &sSz, &sAbs, &st.Fc, &st.Mc,
                                &Mi, &st.A);
  st.rM = Mi - st.g * k.M;
}

// The order differs from Seite: zS comes before zT here.
Qm_Grenzparameter Pfad_Parameter(const Qm* q, const Seite& s) {
  return {s.zC, s.zS, s.zT, s.c, q->StahlZusatz.epsUZ, q->Beton.epsC, q->Beton.epsCu};
}

// Restarts from the context strains at every call, so t is an offset from that state and the trial
// values of the root search do not add up.
double Qm_Pfad_Momentenrest_Impl(double t, void* ctx) {
  const Pfad_Kontext& k = *static_cast<const Pfad_Kontext*>(ctx);
  const Seite s = Seite_Von(k.q, k.side);
  Pfad_Zustand st;
  st.eC = k.eC;
  st.eT = k.eT;
  Walk_Qm_Grenzdehnungen(&st.eC, &st.eT, Pfad_Parameter(k.q, s), t);
  Eval_Pfad(k, s, st);
  return st.rM;
}

// Factor and area are separate arguments because the limit state branch supplies its own instead
// of those in st.
void Write_Pfad(const Qm* q, int side, int n, const Pfad_Zustand& st, double gamma, double area, Qm_Ergebnis* e) {
  const double top = side == 1 ? st.eC : st.eT;
  const double bottom = side == 1 ? st.eT : st.eC;
  e->epsOben = top;
  e->epsUnten = bottom;
  e->epsAsOben = Qm_Dehnung_Linie(0.0, top, q->h, bottom, q->zAsOben);
  e->epsAsUnten = Qm_Dehnung_Linie(0.0, top, q->h, bottom, q->zAsUnten);
  e->AsOben = e->AsUnten = area;
  e->AsGesamt = n * area;
  e->gammaVorh = gamma;
}

// Zero counts as positive, so a step from a positive residual to exactly 0 is no sign change.
double Sign1(double v) { return v < 0.0 ? -1.0 : 1.0; }

}  // namespace

double Qm_Pfad_Momentenrest(double t, void* context) { return Qm_Pfad_Momentenrest_Impl(t, context); }

// Returns 0 with a design, 1 with the last state written when the evaluations run out, or the code
// for too many bars.
int Calc_Qm_Bemessung_Pfad(const Qm* q, const double* z, int n, double N, double M, double gammaErf,
                           Qm_Ergebnis* e) {
  if (!Qm_Staebe_Zulaessig(q, n)) return kQm_Zu_Viele_Staebe;
  const double h = q->h;
  const Qm_Beton& b = q->Beton;
  // N = 10 and h = 1 give min(0.01, 0.005) = 0.005. The floor of 0.003 also serves zero and
  // negative loads, whose product is not positive.
  double tN = std::min(0.001 * N, 0.005 * h);
  if (tN <= 0.003) tN = 0.003;
  double tM = std::min(0.001 * M, 24.999999999999996 * 0.001 * h * h);
  if (tM <= 0.003) tM = 0.003;
  Qm_Stahl laws[kQm_Zusatzstaebe];  // the law of every added bar of this call
  for (int i = 0; i < n; ++i) laws[i] = q->StahlZusatz;
  int side = M >= 0.0 ? 1 : 0;
  const double eload = N == 0.0 ? kQm_Unendlich : M / N + q->zBezug;
  const bool inside = 0.0 < eload && eload < h;
  const double epsLim = q->StahlZusatz.epsUZ;
  int k = 5;
  int flips = 0;
  Pfad_Kontext ctx{0.0, 0.0, q, laws, n, z, gammaErf, N, M, side};
  auto meets = [&](const Pfad_Zustand& st) { return std::fabs(st.rN) < tN && std::fabs(st.rM) < tM; };
  const double deg = 180.0 / (4.0 * std::atan(1.0));

  for (;;) {  // passes
    ctx.side = side;
    const Seite s = Seite_Von(q, side);
    const Qm_Grenzparameter p = Pfad_Parameter(q, s);
    // Tension edge strain on the line through εcu at the compression edge and the steel limit at
    // the tension bar. Equal depths are handled apart because the slope would divide by zero.
    const double eT0 = s.zS == s.zC ? (b.epsCu == epsLim ? b.epsCu : (s.zT < 0.0 ? -kQm_Unendlich : kQm_Unendlich))
                                    : b.epsCu + (epsLim - b.epsCu) * (s.zT - s.zC) / (s.zS - s.zC);
    // Negative, as the walk leads towards compression. With eT0 = 0.03, εc2 = -0.002 and εcu =
    // -0.0035 it is -1.1 * 0.0655 = -0.07205, so five steps of -0.01441.
    double span = -1.1 * ((eT0 - b.epsC) + (eT0 - b.epsCu));
    Pfad_Zustand start;
    start.eC = start.eT = epsLim;
    int evaluations = 0;
    bool compression_given_up = false;
    bool flipped = false;

    for (;;) {  // walks
      Pfad_Zustand st = start;
      Eval_Pfad(ctx, s, st);
      if (meets(st)) {
        Write_Pfad(q, side, n, st, st.g, st.A, e);
        return 0;
      }
      const double S = span;
      const double step = S / k;
      double travelled = 0.0;
      bool found = false;
      for (;;) {
        const Pfad_Zustand prev = st;
        const int w = Walk_Qm_Grenzdehnungen(&st.eC, &st.eT, p, step);
        travelled += step;
        Eval_Pfad(ctx, s, st);
        ++evaluations;
        // The count runs over all walks of a pass. Steps of 5, 50 and 500 use about 555, so the
        // limit falls in the walk with 5000. Several zones allow two changes of side, the second
        // returning to the first side with k = 100.
        if (evaluations > 5001) {
          if (q->nZonen > 1 && flips < 2) {
            side = 1 - side;
            ++flips;
            k = flips == 1 ? 5 : 100;
            flipped = true;
            break;
          }
          Write_Pfad(q, side, n, st, st.g, st.A, e);
          return 1;
        }
        // A moment change counts only if one of the two states balances N. A force change counts
        // only if neither does, for example rN from 0.4 to -0.2.
        const bool bracket =
            (Sign1(st.rM) != Sign1(prev.rM) && (std::fabs(st.rN) < 1e-5 || std::fabs(prev.rN) < 1e-5)) ||
            (Sign1(st.rN) != Sign1(prev.rN) && std::fabs(st.rN) >= 1e-5 && std::fabs(prev.rN) >= 1e-5);
        if (bracket) {
          // The next walk covers just this step, ten times finer per k: -0.01441 / 50 = -0.000288.
          // S keeps the present walk at its full length, so a later bracket replaces this one.
          start = prev;
          span = step;
          found = true;
          if (meets(st)) {
            Write_Pfad(q, side, n, st, st.g, st.A, e);
            return 0;
          }
          ctx.eC = prev.eC;
          ctx.eT = prev.eT;
          int status = 0;
          const double t = Find_Nullstelle(0.0, step, Qm_Pfad_Momentenrest, 1000, 1e-20, 0.1 * tM, &ctx, &status);
          if (status > 0) {
            // The root search sees the moment only, so the state is rebuilt at t and must meet the
            // force tolerance too.
            Pfad_Zustand r = prev;
            Walk_Qm_Grenzdehnungen(&r.eC, &r.eT, p, t);
            Eval_Pfad(ctx, s, r);
            if (meets(r)) {
              Write_Pfad(q, side, n, r, r.g, r.A, e);
              return 0;
            }
          }
          found = false;
        }
        // The concrete alone nearly carries the load: the least added area
        // that reaches the required factor.
        if (!compression_given_up && inside) {
          const double gN = st.g * N, gM = st.g * M;
          const double angle =
              std::atan2(gM * st.Fc - gN * st.Mc, gN * st.Fc + gM * st.Mc) * deg;
          if (gN < 1e-5 && st.Fc < 1e-5 && std::fabs(st.Fc) >= std::fabs(0.95 * gN) &&
              std::fabs(st.Mc) >= std::fabs(0.95 * gM) && std::fabs(angle) < 15.0) {
            double areas[kQm_Zusatzstaebe];
            for (int j = 0; j <= 100; ++j) {
              // The total grows by 5e-7 per trial up to 5e-5; two bars at j = 4 get 1e-6 each. At
              // j = 0 the section is tried without added bars.
              const double a = n > 0 ? j * 5e-7 / n : 0.0;
              for (int i = 0; i < n; ++i) areas[i] = a;
              double lambda = 0.0, ea = 0.0, eb = 0.0;
              const int r = Calc_Qm_Grenzzustand(q, areas, z, j == 0 ? 0 : n, N, M, 1, &lambda, &ea, &eb);
              if (r > 0) continue;
              const double eS = Qm_Dehnung_Linie(0.0, ea, h, eb, s.zS);
              if (uRound_(lambda - Qm_Erforderlich(gammaErf, eS), 2) >= 0.0) {
                Pfad_Zustand c;
                c.eC = side == 1 ? ea : eb;
                c.eT = side == 1 ? eb : ea;
                Write_Pfad(q, side, n, c, lambda, a, e);
                return 0;
              }
            }
            // One unsuccessful series is enough; the flag spares the 101 limit states until the
            // next pass.
            compression_given_up = true;
          }
        }
        // Both lengths are negative, so <= means the whole span has been walked.
        if (w == -2 || travelled <= S) break;
      }
      if (flipped) break;
      if (!found) k *= 10;
    }
  }
}

// ---------------------------------------------------------------------------
// Minimum reinforcement

int Calc_Qm_Mindestbewehrung(const Qm* q, double* AsZ, const double* zAsZ, int iOben, int iUnten, int nZ, double N,
                             double M, int Bewehrungsart, double gammaErf, Qm_Ergebnis* e,
                             Qm_Mindest_Protokoll* protokoll) {
  Qm_Mindest_Protokoll eigenes;
  Qm_Mindest_Protokoll& p = protokoll != nullptr ? *protokoll : eigenes;
  // Reset before any return, so the caller finds no values of an earlier call.
  p = Qm_Mindest_Protokoll{};
  if (!Qm_Staebe_Zulaessig(q, nZ) || nZ < 1) return kQm_Zu_Viele_Staebe;
  const double rho = q->MinBewehrung * 0.01;
  double Ac = 0.0;
  for (int i = 0; i < q->nZonen; ++i) Ac += (q->zUnten[i] - q->zOben[i]) * (q->bOben[i] + q->bUnten[i]) * 0.5;
  double Ad = 0.0, Ao = 0.0;
  for (int i = 0; i < nZ; ++i) Ad += AsZ[i];
  for (int i = 0; i < q->nAs; ++i) Ao += q->As[i];
  p.Ac = Ac;
  if (Ac > 0.0 && (Ao + Ad) / Ac >= rho) return 0;
  // A ratio of 0.2 %, Ac = 0.3 and Ao = 0.0001 give 0.0006 - 0.0001 = 0.0005 for the added bars.
  double dA = rho * Ac - Ao;
  p.dA = dA;
  double* w = p.w;
  // Existing areas keep their proportions. Otherwise layouts 1 to 3 share evenly, and the others
  // put everything on the layer in tension under M, or share evenly without a moment.
  if (std::fabs(Ad) >= 1e-5) {
    for (int i = 0; i < nZ; ++i) w[i] = AsZ[i] / Ad;
  } else if (Bewehrungsart >= 1 && Bewehrungsart <= 3) {
    for (int i = 0; i < nZ; ++i) w[i] = 1.0 / nZ;
  } else {
    for (int i = 0; i < nZ; ++i) w[i] = M == 0.0 ? 1.0 / nZ : 0.0;
    if (M > 0.0 && iUnten >= 0 && iUnten < nZ) w[iUnten] = 1.0;
    if (M < 0.0 && iOben >= 0 && iOben < nZ) w[iOben] = 1.0;
  }
  double trial[kQm_Zusatzstaebe];
  for (int i = 0; i < nZ; ++i) trial[i] = dA * w[i];
  double f = 0.0, ea = 0.0, eb = 0.0;
  const int r = Calc_Qm_Grenzzustand(q, trial, zAsZ, nZ, N, M, Bewehrungsart, &f, &ea, &eb);
  auto at = [&](double a, double b, double z) { return Qm_Dehnung_Linie(0.0, a, q->h, b, z); };
  const double eU = M < 0.0 ? at(ea, eb, q->zAsOben) : at(ea, eb, q->zAsUnten);
  const double g = Qm_Erforderlich(gammaErf, eU);
  int mark = 0;
  double k = 0.0;
  if (r != 0 || std::fabs(f) < 1e-5) {
    mark = 1;
  } else {
    // The ratio is scaled by required over reached factor: 0.002 * 1.75 / 3.5 = 0.001, which with
    // Ac = 0.3 and Ao = 0.0001 leaves 0.0002 to add.
    k = rho * g / f;
  }
  p.k = k;
  dA = k * Ac - Ao;
  // Otherwise AsZ and the result stay untouched. After a failed trial k is 0, so this total is not
  // above 0.
  if (dA > Ad) {
    for (int i = 0; i < nZ; ++i) AsZ[i] = dA * w[i];
    if (mark != 0) return mark;
    double lambda = 0.0;
    const int r2 = Calc_Qm_Grenzzustand(q, AsZ, zAsZ, nZ, N, M, Bewehrungsart, &lambda, &ea, &eb);
    e->gammaVorh = lambda;
    e->epsOben = ea;
    e->epsUnten = eb;
    e->epsAsOben = at(ea, eb, q->zAsOben);
    e->epsAsUnten = at(ea, eb, q->zAsUnten);
    e->Flags |= 1;
    return r2;
  }
  return mark;
}

}  // namespace kuvo
