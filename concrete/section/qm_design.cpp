// Design driver of a check section: the longitudinal reinforcement for N and
// M with a required safety factor in the free two-layer, symmetric, ring and
// two-ring layouts, followed by the minimum reinforcement and the lever
// points of the result.
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

namespace {

// Zero strains and factor with -1 for every depth and area keep a failed design distinguishable
// from one that needs no steel, where the areas are 0. The bar arrays and Flags stay as they were.
void Failure_State(Qm_Ergebnis* e) {
  e->epsOben = e->epsUnten = e->epsAsOben = e->epsAsUnten = 0.0;
  e->gammaVorh = 0.0;
  e->zBetonkraft = e->zZugkraft = -1.0;
  e->AsOben = e->AsUnten = e->AsGesamt = -1.0;
}

// Entry 0 is the upper and entry 1 the lower layer. The areas handed along with this table later
// follow the same order.
void Two_Bars(Qm_Zusatzstaebe& b, const Qm* q, const Qm_Stahl& oben, const Qm_Stahl& unten) {
  b.n = 2;
  b.z[0] = q->zAsOben;
  b.z[1] = q->zAsUnten;
  b.laws[0] = oben;
  b.laws[1] = unten;
  b.ring_owner = nullptr;  // the table no longer holds ring bars
}

// Exact comparison of the doubles is enough, because Build_Rings stores plain copies of these
// values. Clearing Status bit 4 forces a rebuild.
bool Ring_Valid(const Qm_Zusatzstaebe& b, const Qm* q, int layout) {
  return (q->Status & 4) != 0 && b.ring_owner == q && b.ring_layout == layout && b.rAussen == q->rAsAussen &&
         b.rInnen == q->rAsInnen && b.zBezug == q->zBezug && b.anteil == q->AnteilInnen;
}

// The table holds the inner bars first, then the 32 outer ones. The inner count is cut to a whole
// number: a share of 0.4 gives 12.8, so 12 bars and a ratio of 0.375. At most 32 + 32 bars arise,
// which is exactly the capacity of the table.
void Build_Rings(Qm_Zusatzstaebe& b, Qm* q, int layout) {
  const int outer = 32;
  int inner = 0;
  if (layout == 3 && q->AnteilInnen > 0.0) inner = std::min(32, static_cast<int>(32.0 * q->AnteilInnen));
  b.verhaeltnis = inner / 32.0;
  // The swap changes the caller's record and must come before the positions are computed, so that
  // the 32 bars sit on the larger radius.
  if (q->rAsInnen > q->rAsAussen) std::swap(q->rAsInnen, q->rAsAussen);
  const double two_pi = 8.0 * std::atan(1.0);
  b.n = 0;
  for (int k = 0; k < inner; ++k) {
    // Only the depth of a bar counts, as the strain varies with z alone. Bar 0 lies at the
    // reference axis and a quarter turn later the ring reaches its lowest point. With no inner
    // bars the loop is skipped, so the division by inner never meets zero.
    b.z[b.n] = q->zBezug + q->rAsInnen * std::sin(k * two_pi / inner);
    b.laws[b.n] = q->StahlOben;
    ++b.n;
  }
  for (int k = 0; k < outer; ++k) {
    b.z[b.n] = q->zBezug + q->rAsAussen * std::sin(k * two_pi / outer);
    b.laws[b.n] = q->StahlUnten;
    ++b.n;
  }
  q->Status |= 4;
  // The layer depths become those of the lowest and highest outer bar (k = 8 and k = 24).
  q->zAsUnten = q->zBezug + q->rAsAussen;
  q->zAsOben = q->zBezug - q->rAsAussen;
  // The key is taken after the swap of the radii; taken before it, the next Ring_Valid would miss
  // and rebuild the table.
  b.ring_owner = q;
  b.ring_layout = layout;
  b.rAussen = q->rAsAussen;
  b.rInnen = q->rAsInnen;
  b.zBezug = q->zBezug;
  b.anteil = q->AnteilInnen;
}

}  // namespace

// Example: 5 above and -2 below give 7 and 0; -2 above and 5 below give 0 and 7.
void Get_Qm_Nettoflaechen(double AsOben, double AsUnten, double net[2]) {
  if (AsOben >= AsUnten) {
    net[0] = AsOben - AsUnten;
    net[1] = 0.0;
  } else {
    net[0] = 0.0;
    net[1] = AsUnten - AsOben;
  }
}

bool Qm_Faktor_Zu_Klein(double gammaVorh, double gammaErf, double epsAsUnten) {
  return gammaVorh < Qm_Erforderlich(gammaErf, epsAsUnten) - 0.005;
}

namespace {

// Layout 0: the free design with its corrections and factor search.
int Design_Free(Qm* q, Qm& work, double N, double M, double gammaErf, Qm_Ergebnis* e) {
  // Work data of the free designs of work (and then of bare), built anew on
  // the first of them and kept for the further ones, as the Status bits say.
  Qm_Frei_Daten frei{};
  // The copied record may carry the bits of data built elsewhere, while frei is still empty. Bit 4
  // for the ring bars is kept.
  work.Status &= ~3;
  int code = Calc_Qm_Bemessung_Frei(&work, frei, N, M, gammaErf, e);
  bool corrected = false;
  if (code <= 0 && (e->AsOben < -1e-6 || e->AsUnten < -1e-6)) {
    corrected = true;
    double net[2];
    Get_Qm_Nettoflaechen(e->AsOben, e->AsUnten, net);
    const double z[2] = {work.zAsOben, work.zAsUnten};
    double f = 0.0, ea = 0.0, eb = 0.0;
    Calc_Qm_Grenzzustand(&work, net, z, 2, N, M, 0, &f, &ea, &eb);
    // With a smaller f the present areas stay and only the search below starts from f; otherwise
    // the section is designed again for f.
    if (f < e->gammaVorh) {
      code = 0;
    } else {
      code = Calc_Qm_Bemessung_Frei(&work, frei, N, M, f, e);
    }
    double factor = f;
    int counter = 1;
    auto both_pos = [&]() { return e->AsOben > 1e-6 && e->AsUnten > 1e-6; };
    auto one_neg = [&]() { return e->AsOben < -1e-6 || e->AsUnten < -1e-6; };
    // The search looks for the factor at which one layer just vanishes, with areas within 1e-6 of
    // zero counting as zero. Two positive layers lower the factor, a negative one raises it.
    if (code <= 0 && (both_pos() || one_neg())) {
      double step = 0.1;
      bool reset_done = false;
      bool success = false;
      for (int pass = 0; pass < 3; ++pass) {
        for (int inner = 0; both_pos() && inner < 100; ++inner) {
          factor -= step;
          code = Calc_Qm_Bemessung_Frei(&work, frei, N, M, factor, e);
          ++counter;
          if (code > 0 || counter > 1000) break;
        }
        for (int inner = 0; code <= 0 && counter <= 1000 && one_neg() && inner < 100; ++inner) {
          factor += step;
          code = Calc_Qm_Bemessung_Frei(&work, frei, N, M, factor, e);
          ++counter;
          if (code > 0) break;
        }
        // A failed design also ends the search here and keeps its own positive code; only a search
        // that does not settle is turned into code 1.
        if (code > 0 || (!one_neg() && !both_pos())) {
          success = true;
          break;
        }
        ++counter;
        if (counter > 1000) break;
        if (counter >= 500 && !reset_done) {
          step = 0.1;
          reset_done = true;
        }
        // Each pass overshoots the target by up to one step, so the next one goes back with a
        // finer step: 0.1, 0.05, 0.025.
        step *= counter < 500 ? 0.5 : 0.9;
      }
      if (!success) code = 1;
    }
  }
  // The search may have moved the factor away from the required one. Code 3 reports this, and the
  // caller keeps the result instead of wiping it.
  if (corrected && code <= 0 && Qm_Faktor_Zu_Klein(e->gammaVorh, gammaErf, e->epsAsUnten)) code = 3;

  // The design without the section's own bars.
  bool own = work.nAs > 0;
  if (own) {
    Qm_Ergebnis second;
    Clear_Qm_Ergebnis(&second);
    Qm bare = work;
    bare.nAs = 0;
    // The mirrored section and the group input hold the own bars: build anew.
    bare.Status &= ~3;
    const int code2 = Calc_Qm_Bemessung_Frei(&bare, frei, N, M, gammaErf, &second);
    if (code2 <= 0 && (second.AsGesamt < e->AsGesamt || code > 0)) {
      const int first = code;
      *e = second;
      // -3 tells that a design succeeded only after the own bars were left out; a note from the
      // second design takes precedence.
      code = (code2 == 0 && first > 0) ? -3 : code2;
      e->nAs = q->nAs;
      for (int i = 0; i < q->nAs; ++i) {
        e->zAs[i] = q->zAs[i];
        // The depths of the own bars are still reported, with area 0 because this design does not
        // count on them.
        e->As[i] = 0.0;
      }
      return code;
    }
  }
  e->nAs = q->nAs;
  for (int i = 0; i < q->nAs; ++i) {
    e->As[i] = q->As[i];
    e->zAs[i] = q->zAs[i];
  }
  return code;
}

// Mean of the ten leading fields of two results.
void Mean_Result(Qm_Ergebnis* e, const Qm_Ergebnis& a, const Qm_Ergebnis& b) {
  e->epsOben = 0.5 * (a.epsOben + b.epsOben);
  e->epsUnten = 0.5 * (a.epsUnten + b.epsUnten);
  e->epsAsOben = 0.5 * (a.epsAsOben + b.epsAsOben);
  e->epsAsUnten = 0.5 * (a.epsAsUnten + b.epsAsUnten);
  e->zBetonkraft = 0.5 * (a.zBetonkraft + b.zBetonkraft);
  e->zZugkraft = 0.5 * (a.zZugkraft + b.zZugkraft);
  e->AsOben = 0.5 * (a.AsOben + b.AsOben);
  e->AsUnten = 0.5 * (a.AsUnten + b.AsUnten);
  e->AsGesamt = 0.5 * (a.AsGesamt + b.AsGesamt);
  e->gammaVorh = 0.5 * (a.gammaVorh + b.gammaVorh);
}

}  // namespace

int Calc_Qm_Bemessung(Qm* q, double N, double M, double gammaErf, int Bewehrungsart, Qm_Ergebnis* e,
                      Qm_Zusatzstaebe& bars) {
  if (q == nullptr || e == nullptr) return 1;
  Clear_Qm_Ergebnis(e);
  if (!Qm_Staebe_Zulaessig(q, 0)) {
    Failure_State(e);
    return kQm_Zu_Viele_Staebe;
  }
  const int layout = Qm_Layout(Bewehrungsart);
  int code = 1;
  Qm work;

  switch (layout) {
    case 0:
      Two_Bars(bars, q, q->StahlOben, q->StahlUnten);
      work = *q;
      code = Design_Free(q, work, N, M, gammaErf, e);
      break;
    case 1: {
      Two_Bars(bars, q, q->StahlZusatz, q->StahlZusatz);
      work = *q;
      work.nAs = 0;
      code = Calc_Qm_Bemessung_Pfad(&work, bars.z, 2, N, M, gammaErf, e);
      if (code > 0) {
        Qm_Ergebnis lo, hi;
        Clear_Qm_Ergebnis(&lo);
        Clear_Qm_Ergebnis(&hi);
        // A failure can be limited to one load point, so the loads 1 % below and above are tried.
        // N = 1000 gives 990 and 1010, and the mean stands for 1000 only if both succeed.
        const int c1 = Calc_Qm_Bemessung_Pfad(&work, bars.z, 2, 0.99 * N, 0.99 * M, gammaErf, &lo);
        const int c2 = Calc_Qm_Bemessung_Pfad(&work, bars.z, 2, 1.01 * N, 1.01 * M, gammaErf, &hi);
        if (c1 <= 0 && c2 <= 0) {
          Mean_Result(e, lo, hi);
          code = 0;
        }
      }
      if (code > 0) code = Calc_Qm_Bemessung_Bereiche(&work, bars.z, 2, N, M, gammaErf, e, bars);
      // No domain converged (-2) counts as failed here as well; its result
      // comes back when it needs less steel than the free layout.
      if (code > 0 || code == -2) {
        // Fallback to the free layout on a copy of the work record.
        const Qm_Ergebnis kept = *e;
        // The nested call clears e, hence the copy above. It runs with layout 0, so the recursion
        // ends after one level, and the record it gets has no own bars.
        const int kept_code = code;
        Qm copy = work;
        code = Calc_Qm_Bemessung(&copy, N, M, gammaErf, 0, e, bars);
        e->AsGesamt = e->AsOben + e->AsUnten;
        if (code <= 0) code = -1;
        e->Flags |= 2;
        if (kept_code < 0 && kept.AsGesamt < e->AsGesamt) {
          *e = kept;
          code = kept_code;
        }
      }
      break;
    }
    default: {
      if (!Ring_Valid(bars, q, layout)) Build_Rings(bars, q, layout);
      e->VerhaeltnisInnen = bars.verhaeltnis;
      // The copy must follow Build_Rings, which may swap the radii and sets the layer depths in q.
      work = *q;
      work.nAs = 0;
      code = Calc_Qm_Bemessung_Pfad(&work, bars.z, bars.n, N, M, gammaErf, e);
      e->AsOben = e->AsUnten = 0.0;
      break;
    }
  }

  // Code 3 passes on with its strains and areas, but skips the minimum reinforcement and the
  // tension centroid below.
  if (code > 0 && code != 3) {
    Failure_State(e);
    return code;
  }
  Qm_Beton druck;
  Copy_Qm_Beton(&druck, &q->Beton, 0);
  double F = 0.0, M0 = 0.0;
  Calc_Qm_Betonresultierende(&druck, q->nZonen, q->zOben, q->zUnten, q->bSteigung, q->bAchse, e->epsOben,
                             e->epsUnten, 0.0, q->h, &F, &M0);
  // The moment is taken about the top edge, so the quotient is a depth: -50 kNm over -500 kN gives
  // 0.1 m. Without a concrete force it is 0, which also switches off the minimum reinforcement
  // below.
  const double depth = std::fabs(F) >= 1e-5 ? M0 / F : 0.0;
  const int nb = layout <= 1 ? 2 : bars.n;
  double areas[kQm_Zusatzstaebe];
  auto fill_areas = [&]() {
    if (layout <= 1) {
      areas[0] = e->AsOben;
      areas[1] = e->AsUnten;
    } else {
      // Ring bars share the total equally: 0.0064 m² on 32 bars is 0.0002 m² each.
      for (int i = 0; i < nb; ++i) areas[i] = nb > 0 ? e->AsGesamt / nb : 0.0;
    }
  };
  if (code <= 0) {
    if (uRound_(depth, 5) > 0.0 && uRound_(q->MinBewehrung, 6) > 0.0 &&
        !(std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5)) {
      fill_areas();
      Qm bare = work;
      bare.nAs = 0;
      // The areas are changed in place and must be written back to e, in layer or ring form,
      // before they are filled again.
      const int r = Calc_Qm_Mindestbewehrung(&bare, areas, bars.z, 0, 1, nb, N, M, layout, gammaErf, e);
      if (layout <= 1) {
        e->AsOben = areas[0];
        e->AsUnten = areas[1];
        e->AsGesamt = areas[0] + areas[1];
      } else {
        double sum = 0.0;
        for (int i = 0; i < nb; ++i) sum += areas[i];
        e->AsGesamt = sum;
      }
      // This note replaces an earlier one such as -1 for the fallback, which then shows only in
      // Flags.
      if (r != 0) code = -4;
    }
    // Filling again covers the case without a minimum step and spreads a changed ring total evenly
    // before the centroid is taken.
    fill_areas();
    e->zZugkraft = Calc_Qm_Zugschwerpunkt(nb, areas, bars.z, q->Beton, bars.laws, e->epsOben, e->epsUnten, q->h,
                                         q->Radiusversatz);
  }
  e->zBetonkraft = depth;
  return code;
}

}  // namespace kuvo
