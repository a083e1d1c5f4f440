// Free two-layer design: one area at zAsOben and one at zAsUnten for N and M
// with a required safety factor. Tension between the layers in closed form,
// otherwise the search over the ultimate strain states for the least total
// area (on a mirrored section for negative moments) or the group search.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

// Designs two independent layer areas by fixing a strain state and solving both equilibrium
// equations for the layer forces. A scan over the ultimate states keeps the least total and
// polishes it; it expects compression at the top, so negative moments go through a mirrored
// section whose results are swapped back. The entry function picks the route by the position of
// the load: closed form for tension between the layers, scan first for compression there, group
// search first elsewhere, each search standing in for the other. Status bits tell which prepared
// inputs in the working data are already filled.
double Calc_Qm_Zweilagen_Flaechen(const Qm* q, double M, double N, double eps1, double eps2, double* Fc, double* Mc,
                                  double* AsOben, double* AsUnten) {
  auto strain = [&](double z) { return Qm_Dehnung_Linie(q->zAsOben, eps1, q->zAsUnten, eps2, z); };
  double Np = N, Mp = M;
  for (int i = 0; i < q->nAs; ++i) {
    const double F = q->As[i] * Calc_Qm_Spannung(&q->StahlPunkte, &q->Beton, strain(q->zAs[i]));
    Np -= F;
    Mp -= F * (q->zAs[i] - q->zBezug);
  }
  double s1 = Calc_Qm_Spannung(&q->StahlOben, &q->Beton, eps1);
  double s2 = Calc_Qm_Spannung(&q->StahlUnten, &q->Beton, eps2);
  // A zero stress would divide by zero; the tiny value turns the layer force into a huge area that
  // cannot win the search for the least total.
  if (s1 == 0.0) s1 = 1e-10;
  if (s2 == 0.0) s2 = 1e-10;
  double F = 0.0, M0 = 0.0;
  Calc_Qm_Betonresultierende(&q->Beton, q->nZonen, q->zOben, q->zUnten, q->bSteigung, q->bAchse, eps1, eps2,
                             q->zAsOben, q->zAsUnten, &F, &M0);
  // Distance of the concrete force above zBezug. Without a concrete force it has no effect, as it
  // is only used multiplied by F.
  const double a = F != 0.0 ? q->zBezug - M0 / F : q->zBezug;
  const double d1 = q->zAsUnten - q->zBezug;
  const double d2 = q->zBezug - q->zAsOben;
  const double D = d1 + d2;
  // Equilibrium of N and of M about zBezug with the concrete force at
  // zBezug - a.
  const double F1 = ((Np - F) * d1 - Mp - F * a) / D;
  // With N = 0, M = 0.1, F = -0.4, a = 0.15 and both distances 0.2, the forces are 0.1 above and
  // 0.3 below: their sum 0.4 offsets F, and 0.04 from the bars plus 0.06 from the concrete give M.
  // Negative areas are passed on; the caller judges them.
  const double F2 = ((Np - F) * d2 + Mp + F * a) / D;
  *AsOben = F1 / s1;
  *AsUnten = F2 / s2;
  *Fc = F;
  *Mc = M0 - q->zBezug * F;
  return *AsUnten != 0.0 ? *AsOben / *AsUnten : 1e10;
}

// Needs M >= 0 or nearly 0, as only states with the larger compression at the top are scanned.
// Returns 0 with a design and 1 when no state gives two admissible areas.
int Calc_Qm_Zweilagen_Suche(const Qm* q, double N, double M, double gammaErf, Qm_Ergebnis* e) {
  const Qm_Beton& b = q->Beton;
  const double h = q->h;
  const double epsSu = q->StahlUnten.epsUZ;
  const double c = (1.0 - b.epsC / b.epsCu) * h;
  const double eload = N == 0.0 ? kQm_Unendlich : M / N + q->zBezug;
  const bool inside = 0.0 < eload && eload < h;
  bool shortcut = true;
  const bool given = std::fabs(gammaErf) >= 1e-5;

  // States: family 4 by the bottom strain with εcu at the top; family 5 by
  // the bottom strain with εc2 at the pivot.
  auto top_of = [&](int family, double eb) {
    if (family == 4) return b.epsCu;
    // With εc2 = -0.002, εcu = -0.0035, h = 0.7 and c = 0.3, a bottom strain of 0 gives -0.0035 at
    // the top, where family 4 ends, and -0.002 gives uniform εc2. The max keeps rounding from
    // passing εcu.
    double t = c == h ? (eb == b.epsC ? eb : kQm_Unendlich) : Qm_Dehnung_Linie(c, b.epsC, h, eb, 0.0);
    return std::max(t, b.epsCu);
  };
  auto at = [&](double et, double eb, double z) { return Qm_Dehnung_Linie(0.0, et, h, eb, z); };
  struct State {
    double g, Fc, Mc, AsO, AsU;
  };
  auto eval = [&](int family, double eb) {
    State s{};
    const double et = top_of(family, eb);
    const double eo = at(et, eb, q->zAsOben), eu = at(et, eb, q->zAsUnten);
    // Without a given factor the bottom layer strain decides in family 4, while family 5,
    // compressed throughout, takes 2.1.
    s.g = given ? gammaErf : (family == 4 ? gDIN(eu) : 2.1);
    Calc_Qm_Zweilagen_Flaechen(q, s.g * M, s.g * N, eo, eu, &s.Fc, &s.Mc, &s.AsO, &s.AsU);
    return s;
  };
  // The small negative margin admits areas that are zero but for rounding.
  auto candidate = [](const State& s) { return s.AsO > -1e-6 && s.AsU > -1e-6; };
  auto write = [&](int family, double eb, const State& s) {
    e->epsUnten = eb;
    e->epsOben = top_of(family, eb);
    e->epsAsOben = at(e->epsOben, eb, q->zAsOben);
    e->epsAsUnten = at(e->epsOben, eb, q->zAsUnten);
    e->gammaVorh = s.g;
    e->AsOben = s.AsO;
    e->AsUnten = s.AsU;
  };

  if (std::fabs(M) < 1e-5) {
    const double g = given ? gammaErf : 2.1;
    e->epsOben = e->epsUnten = e->epsAsOben = e->epsAsUnten = b.epsC;
    double Fc, Mc;
    Calc_Qm_Zweilagen_Flaechen(q, g * M, g * N, b.epsC, b.epsC, &Fc, &Mc, &e->AsOben, &e->AsUnten);
    // A negative area means the concrete exceeds the factored load, so no bars are needed and the
    // factor is its force over N: -3 / -1 = 3.
    if (e->AsOben < 0.0 || e->AsUnten < 0.0) {
      e->AsOben = e->AsUnten = 0.0;
      e->gammaVorh = N != 0.0 ? Fc / N : 0.0;
    } else {
      e->gammaVorh = g;
    }
    e->AsGesamt = e->AsOben + e->AsUnten;
    return 0;
  }

  // The second pass is needed only when the section without added bars was tried and fell short;
  // it then scans with that shortcut off.
  for (int pass = 0; pass < 2; ++pass) {
    double best = 1e10;
    int best_family = 0;
    double best_eb = 0.0;
    const double step = 1e-4;
    bool to_shortcut = false;
    auto consider = [&](int family, double eb) {
      const State s = eval(family, eb);
      // A negative area with the load inside the section, and concrete exceeding both components,
      // suggests no added bars: Fc = -1.2 and Mc = 0.12 against -1.0 and 0.1.
      if ((s.AsO <= -1e-6 || s.AsU <= -1e-6) && shortcut && inside && s.Fc <= s.g * N && s.g * M <= s.Mc) {
        to_shortcut = true;
        return;
      }
      // Strictly less, so the first of equal totals stays.
      if (candidate(s) && s.AsO + s.AsU < best) {
        best = s.AsO + s.AsU;
        best_family = family;
        best_eb = eb;
      }
    };
    // Family 4: εs from εsu downward until the bottom strain is <= 0.
    for (int k = 0; k < 1000000 && !to_shortcut; ++k) {
      // For εsu = 0.025, zAsUnten = 0.45 and h = 0.5 the bottom strain starts at 0.0282 and first
      // falls to 0 or below at k = 254.
      const double es = epsSu - k * step;
      const double eb = Qm_Dehnung_Linie(0.0, b.epsCu, q->zAsUnten, es, h);
      if (k == 0 && eb <= 0.0) break;
      consider(4, eb);
      // Tested after the evaluation, so the state that reaches or just passes zero is still
      // considered.
      if (eb <= 0.0) break;
    }
    // Family 5: bottom strain from 0 down to εc2.
    for (int k = 0; !to_shortcut; ++k) {
      const double eb = -k * step;
      // Half a step of margin keeps εc2 itself in the scan despite rounding: for -0.002 the last
      // state is k = 20.
      if (!(eb > b.epsC - 0.5e-4)) break;
      consider(5, eb);
    }
    if (to_shortcut) {
      double lambda = 0.0, ea = 0.0, eb = 0.0;
      const int r = Calc_Qm_Grenzzustand(q, nullptr, nullptr, 0, N, M, 0, &lambda, &ea, &eb);
      e->gammaVorh = lambda;
      e->epsOben = ea;
      e->epsUnten = eb;
      e->epsAsOben = at(ea, eb, q->zAsOben);
      e->epsAsUnten = at(ea, eb, q->zAsUnten);
      // The test on the concrete was only a hint; the limit state of the section must reach the
      // required factor before zero areas are returned.
      if (r == 0 && lambda >= Qm_Erforderlich(gammaErf, e->epsAsUnten)) {
        e->AsOben = e->AsUnten = 0.0;
        e->AsGesamt = 0.0;
        return 0;
      }
      shortcut = false;
      continue;
    }
    if (best_family == 0) {
      e->AsGesamt = e->AsOben + e->AsUnten;
      return 1;
    }
    // Polishing with a tenth of the scan step.
    double d = 0.1 * step;
    auto total = [&](double eb, double ref) {
      const State s = eval(best_family, eb);
      // An inadmissible state gets a total above the reference, so it cannot count as an
      // improvement.
      return candidate(s) ? s.AsO + s.AsU : ref + 999.0;
    };
    // Both neighbours at 1e-5 are tried and the better side is followed while the total falls, for
    // at most 100 further steps.
    const double lower = total(best_eb - d, best);
    const double upper = total(best_eb + d, best);
    double x, tx;
    if (lower <= upper) {
      d = -d;
      x = best_eb + d;
      tx = lower;
    } else {
      x = best_eb + d;
      tx = upper;
    }
    if (tx < best) {
      best_eb = x;
      best = tx;
      for (int k = 0; k < 100; ++k) {
        const double t = total(x + d, best);
        if (!(t < best)) break;
        x += d;
        best = t;
        best_eb = x;
      }
    }
    write(best_family, best_eb, eval(best_family, best_eb));
    e->AsGesamt = e->AsOben + e->AsUnten;
    return 0;
  }
  e->AsGesamt = e->AsOben + e->AsUnten;
  return 1;
}

namespace {

// Turns the section upside down: each depth z becomes h - z, the zones run in reverse order and
// top and bottom swap. With h = 0.8 a first zone from 0 to 0.2 becomes the last, from 0.6 to 0.8.
void Build_Mirror(const Qm* q, Qm* m) {
  *m = Qm{};
  const double h = q->h;
  m->nZonen = q->nZonen;
  m->h = h;
  m->zBezug = h - q->zBezug;
  const int n = q->nZonen;
  for (int i = 0; i < n; ++i) {
    const int j = n - 1 - i;
    m->zOben[i] = h - q->zUnten[j];
    m->zUnten[i] = h - q->zOben[j];
    m->bOben[i] = q->bUnten[j];
    m->bUnten[i] = q->bOben[j];
    // Must follow the four values above; bSteigung and bAchse are not copied from q.
    Set_Qm_Breitenlinie(m, i);
  }
  m->zAsOben = h - q->zAsUnten;
  m->zAsUnten = h - q->zAsOben;
  m->Beton = q->Beton;
  m->StahlPunkte = q->StahlPunkte;
  m->StahlOben = q->StahlUnten;
  m->StahlUnten = q->StahlOben;
  // The added bars of a turned section start all zero, not at the defaults.
  m->StahlZusatz = Qm_Stahl{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0};
  m->MinBewehrung = q->MinBewehrung;
  m->Radiusversatz = q->Radiusversatz;
  m->nAs = q->nAs;
  for (int i = 0; i < q->nAs; ++i) {
    m->As[i] = q->As[i];
    m->zAs[i] = h - q->zAs[i];
  }
  m->Status = 0;
}

// The group search works with strains in per mille and moduli scaled by 0.001, so strains are
// converted here and its results converted back by the caller.
void Build_Group_Input(const Qm* q, double M, Qm_Frei_Daten& d) {
  Qm_Schnitt& s = d.schnitt;
  s = Qm_Schnitt{};
  s.nZonen = q->nZonen;
  s.h = q->h;
  s.fc = q->Beton.fc;
  s.fct = q->Beton.fct;
  s.zBezug = q->zBezug;
  for (int i = 0; i < q->nZonen; ++i) {
    s.zOben[i] = q->zOben[i];
    s.zUnten[i] = q->zUnten[i];
    s.bOben[i] = q->bOben[i];
    s.bUnten[i] = q->bUnten[i];
    s.bSteigung[i] = q->bSteigung[i];
    s.bAchse[i] = q->bAchse[i];
  }
  auto group = [](Qm_Bewehrungsgruppe& g, const Qm_Stahl& l, double z) {
    g = Qm_Bewehrungsgruppe{};
    g.n = 1;
    g.fyZ = l.fyZ;
    g.EZ = l.EZ * 0.001;
    g.kZ = l.kZ;
    g.fyD = l.fyD;
    g.ED = l.ED * 0.001;
    g.kD = l.kD;
    g.Tabelle[0] = 1000000000;
    g.Werte[0] = 0.1;
    g.z[0] = z;
    g.Grenze[0] = kQm_Keine_Grenze;
  };
  group(d.oben, q->StahlOben, q->zAsOben);
  group(d.unten, q->StahlUnten, q->zAsUnten);
  // The limits depend on the sign of M: the layer in tension supplies the tensile limit, the other
  // one the compressive limit.
  const Qm_Stahl& ten = M >= 0.0 ? q->StahlUnten : q->StahlOben;
  const Qm_Stahl& oth = M >= 0.0 ? q->StahlOben : q->StahlUnten;
  const Qm_Beton& b = q->Beton;
  const double e[8] = {b.epsCtu * 1000.0, b.epsCt * 1000.0, b.epsCu * 1000.0, b.epsC * 1000.0,
                       ten.epsUZ * 1000.0, oth.epsUD * 1000.0, ten.epsX * 1000.0, b.n};
  for (int i = 0; i < 8; ++i) d.grenzen.e[i] = e[i];
}

}  // namespace

int Calc_Qm_Bemessung_Frei(Qm* q, double N, double M, double gammaErf, Qm_Ergebnis* e) {
  Qm_Frei_Daten d{};
  // The working data are new here, so both bits must be cleared; a bit left set would make the
  // design use an empty mirror or group input.
  q->Status &= ~3;
  return Calc_Qm_Bemessung_Frei(q, d, N, M, gammaErf, e);
}

// The caller keeps d together with q: bits 1 and 2 of Status state that the mirror and the group
// input in d are filled, and set bits skip the building.
int Calc_Qm_Bemessung_Frei(Qm* q, Qm_Frei_Daten& d, double N, double M, double gammaErf, Qm_Ergebnis* e) {
  const double eload = N == 0.0 ? (M < 0.0 ? -kQm_Unendlich : kQm_Unendlich) : M / N + q->zBezug;
  const bool between = q->zAsOben <= eload && eload <= q->zAsUnten;
  // Used by the closed form and the group search. The scan gets gammaErf itself, so that it can
  // derive the factor from the strain.
  const double gamma = std::fabs(gammaErf) < 1e-5 ? 1.75 : gammaErf;
  const double h = q->h;

  if (N > 0.0 && between) {
    // Tension between the layers: both layers at their limit strains, the
    // force split by the lever rule.
    e->gammaVorh = gamma;
    e->epsOben = e->epsAsOben = q->StahlOben.epsUZ;
    e->epsUnten = e->epsAsUnten = q->StahlUnten.epsUZ;
    const double s1 = Calc_Qm_Spannung(&q->StahlOben, &q->Beton, q->StahlOben.epsUZ);
    const double s2 = Calc_Qm_Spannung(&q->StahlUnten, &q->Beton, q->StahlUnten.epsUZ);
    double Nown = 0.0, Mown = 0.0;
    for (int i = 0; i < q->nAs; ++i) {
      const double F = q->As[i] * Calc_Qm_Spannung(&q->StahlPunkte, &q->Beton, q->StahlPunkte.epsUZ);
      Nown += F;
      Mown += F * (q->zAs[i] - q->zBezug);
    }
    const double N2 = gamma * N - Nown;
    // Depth of the force left after the point bars. For a zero force the substitute does no harm,
    // as both areas are multiplied by N2.
    const double e2 = N2 != 0.0 ? (gamma * M - Mown) / N2 + q->zBezug : 99999999.0;
    const double dz = q->zAsUnten - q->zAsOben;
    // For N2 = 0.8, both stresses 400, layers at 0.1 and 0.5 and e2 = 0.4, the areas are 0.002 *
    // 0.1 / 0.4 = 0.0005 here and 0.0015 below.
    e->AsOben = N2 / s1 * (q->zAsUnten - e2) / dz;
    e->AsUnten = N2 / s2 * (e2 - q->zAsOben) / dz;
    e->AsGesamt = e->AsOben + e->AsUnten;
    return 0;
  }

  int held = 0;  // result held before a rejected design
  auto two_layer = [&]() {
    if (M >= 0.0) return Calc_Qm_Zweilagen_Suche(q, N, M, gammaErf, e);
    if ((q->Status & 1) == 0) {
      Build_Mirror(q, &d.spiegel);
      q->Status |= 1;
    }
    Qm_Ergebnis& m = d.spiegel_ergebnis;
    Clear_Qm_Ergebnis(&m);
    const int r = Calc_Qm_Zweilagen_Suche(&d.spiegel, N, -M, gammaErf, &m);
    // Top and bottom change places on the way back. After a failure e keeps what it held.
    if (r <= 0) {
      e->epsOben = m.epsUnten;
      e->epsUnten = m.epsOben;
      e->epsAsOben = m.epsAsUnten;
      e->epsAsUnten = m.epsAsOben;
      e->AsOben = m.AsUnten;
      e->AsUnten = m.AsOben;
      e->AsGesamt = m.AsGesamt;
      e->gammaVorh = m.gammaVorh;
      e->zZugkraft = h - m.zZugkraft;
    }
    return r;
  };

  Qm_Bewehrungsergebnis res;
  auto group_search = [&]() {
    if ((q->Status & 2) == 0) {
      Build_Group_Input(q, M, d);
      q->Status |= 2;
    }
    e->gammaVorh = gamma;
    return Design_Qm_Bewehrungsgruppen(&d.schnitt, &d.oben, &d.unten, &d.grenzen, &q->Beton, &q->StahlOben,
                                       &q->StahlUnten, eload > q->zAsOben ? 1 : 0, N, M, gamma, q->nAs, q->As,
                                       q->zAs, &res);
  };

  // The scan comes first here and the group search follows only if it fails. In the other cases
  // the order is reversed; a return of 0 from the group search means it has no result.
  if (N < 0.0 && between) {
    const int r = two_layer();
    if (r <= 0) return r;
    held = r;
    if (group_search() == 0) return 1;
  } else {
    if (group_search() == 0) {
      return two_layer();
    }
  }

  double AsO = res.AsOben[0], AsU = res.AsUnten[0];
  // Negative values within 1e-6 of zero are taken as rounding and set to 0.
  if (AsO > -0.000001 && AsO < 0.0) AsO = 0.0;
  if (AsU > -0.000001 && AsU < 0.0) AsU = 0.0;
  // Rejected when the negative area is the larger one in size, as with -0.0003 and 0.0002.
  const bool rejected = (AsO < -0.000001 && std::fabs(AsO) > std::fabs(AsU)) ||
                        (AsU < -0.000001 && std::fabs(AsU) > std::fabs(AsO));
  if (!rejected) {
    const double edge = res.epsRand * 0.001, bar = res.epsStab * 0.001;
    // The search returns one edge strain and one bar strain. For M > 0 these are the top edge and
    // bottom layer, otherwise the bottom edge and top layer; the line through them gives the other
    // two.
    if (M > 0.0) {
      e->epsOben = edge;
      e->epsAsUnten = bar;
      e->epsAsOben = Qm_Dehnung_Linie(0.0, edge, q->zAsUnten, bar, q->zAsOben);
      e->epsUnten = Qm_Dehnung_Linie(0.0, edge, q->zAsUnten, bar, h);
    } else {
      e->epsUnten = edge;
      e->epsAsOben = bar;
      e->epsAsUnten = Qm_Dehnung_Linie(h, edge, q->zAsOben, bar, q->zAsUnten);
      e->epsOben = Qm_Dehnung_Linie(h, edge, q->zAsOben, bar, 0.0);
    }
    e->AsOben = AsO;
    e->AsUnten = AsU;
    e->AsGesamt = AsO + AsU;
    return 0;
  }
  double lambda = 0.0, ea = 0.0, eb = 0.0;
  // A rejected design ends with zero areas, and the strains come from the limit state of the
  // section without added bars.
  int r = Calc_Qm_Grenzzustand(q, nullptr, nullptr, 0, N, M, 0, &lambda, &ea, &eb);
  if (r > 0) {
    // The lower bound keeps both trial areas positive, although at least one result was negative.
    const double A[2] = {std::max(AsO, 0.000001), std::max(AsU, 0.000001)};
    const double z[2] = {q->zAsOben, q->zAsUnten};
    r = Calc_Qm_Grenzzustand(q, A, z, 2, N, M, 0, &lambda, &ea, &eb);
  }
  if (r > 0) return 1;
  e->epsOben = ea;
  e->epsUnten = eb;
  e->epsAsOben = Qm_Dehnung_Linie(0.0, ea, h, eb, q->zAsOben);
  e->epsAsUnten = Qm_Dehnung_Linie(0.0, ea, h, eb, q->zAsUnten);
  e->AsOben = e->AsUnten = e->AsGesamt = 0.0;
  return held;
}

}  // namespace kuvo
