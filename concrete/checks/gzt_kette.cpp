// The serviceability chain of a design run: crack width, fatigue, stress
// limits and water-tightness, each raising the reinforcement it needs; the
// layer totals; the compression-zone evaluation of tightness variant 0.
#include <algorithm>
#include <cmath>

#include "concrete/checks/dicht.h"
#include "concrete/checks/gzt.h"
#include "concrete/checks/gzt_treiber.h"

namespace kuvo {

namespace {

// Turns the ultimate reinforcement into final layer areas by running up to four checks in a fixed
// order, each on the ultimate areas plus what the earlier checks added. The additions are stored
// separately per check, and Calc_Gzt_Summen_15 joins them into layer totals.
// Calc_Dicht_Variante0_15 uses those totals as bar areas, so the totals must be formed before it
// runs. All three exchange data through the design record, where negative areas carry a failure
// instead of an amount.
constexpr double kStart = 3.4028234663852886e38;

// A stage part from the area the driver returned: the returned area less
// what the earlier stages hold, 0 below 0.001.
double Get_Anteil(double zurueck, double frueher) {
  // An area of 12.5 over an earlier 12.0 gives 0.5. A driver that returns less than it was given
  // yields 0, so the part cannot be mistaken for a negative status.
  const double d = zurueck - frueher;
  return d < 0.001 ? 0.0 : d;
}

}  // namespace

int Calc_Gzt_Kette_15(Btn015_Eingabe* e, int m, int n, const double* As_min) {
  Nachweis15_Optionen& o = e->Optionen;
  Btn015_Resultate& R = e->Ergebnis;
  StahlBeton_Struct& mat = e->Material;
  const bool riss = o.Riss_Lastquelle != 0;
  const bool schwing = o.Schwing_Lastquelle != 0;
  const bool spann = o.Spann_Lastquelle != 0;
  // Variant 0 stays out of the chain because it adds no reinforcement; it only evaluates the
  // finished totals.
  const bool dicht = o.Dicht_Lastquelle != 0 && o.Dicht_Variante == 1;
  if (o.Bemessungsmodus == 4) {
    for (int i = 0; i < n; ++i) {
      // The copy must precede the raise, or the given area would be lost: 2 cm² with a minimum of
      // 3 is saved as 2 and continues as 3. A negative status in As_erf is not raised.
      R.As_gesichert[i] = R.As_erf[i];
      if (R.As_erf[i] > -kGzt_Eps && As_min != nullptr && R.As_erf[i] < As_min[i]) R.As_erf[i] = As_min[i];
      R.As_Summe += R.As_erf[i];
    }
    if (mat.Norm_Neu && schwing && o.Schwing_Schub) R.Buegel_erf = o.As_Buegel;
  }
  if (!riss && !schwing && !spann && !dicht) return 0;
  for (int i = 0; i < 4; ++i) R.As_Riss[i] = R.As_Schwing[i] = R.As_Spann[i] = R.As_Dicht[i] = 0.0;
  const bool niveau = mat.Norm_Neu != 0;
  StahlBeton_Niveau_Kopie niveau_kopie;
  // The changed level has to be undone by the reset after the loop, which is why the stages leave
  // with break and not with return.
  if (niveau) Set_Nachweis_Niveau_Polynom(&mat, 1.0, 1.0, 1, niveau_kopie);

  double* teile[4] = {R.As_Riss, R.As_Schwing, R.As_Spann, R.As_Dicht};
  const bool an[4] = {riss, schwing, spann, dicht};
  // A stage whose part carries a status leaves -5.0 in the later ones.
  auto spaeter = [&](int stufe) {
    for (int s = stufe + 1; s < 4; ++s)
      if (an[s]) teile[s][0] = -5.0;
  };
  // Input of a stage: the ultimate areas plus every earlier valid part.
  auto eingabe = [&](int stufe, double* As, double* frueher) {
    for (int i = 0; i < n; ++i) {
      frueher[i] = R.As_erf[i];
      // With 10 cm² from the ultimate design and 2 from the crack check, fatigue starts at 12. The
      // test on the first entry keeps a status from being added as an area.
      for (int s = 0; s < stufe; ++s)
        if (an[s] && teile[s][0] > -0.001) frueher[i] += teile[s][i];
      As[i] = frueher[i];
    }
  };
  int status = 0;
  for (int stufe = 0; stufe < 4 && status == 0; ++stufe) {
    if (!an[stufe]) continue;
    double As[4] = {}, frueher[4] = {};
    eingabe(stufe, As, frueher);
    double d[4] = {}, mind[4] = {}, breite[4] = {}, NM[2] = {};
    switch (stufe) {
      case 0: status = Rissnachweis_15(e, o.Lasten_Riss.Last15_Eintraege, m, n, As, d, mind, breite, NM); break;
      case 1: status = Schwingnachweis_15(e, o.Lasten_Schwing.Last15_Eintraege, m, n, As); break;
      case 2: status = Spannungsnachweis_15(e, o.Lasten_Spann.Last15_Eintraege, m, n, As, NM); break;
      default: status = Dichtigkeitsnachweis_15(e, o.Lasten_Dicht.Last15_Eintraege, m, n, As); break;
    }
    if (status > 0) break;
    bool fehler = false;
    for (int i = 0; i < n; ++i) {
      // A negative value in any layer is moved to the first entry of the stage, where the later
      // tests look for it. Parts already stored for this stage's other layers remain.
      if (As[i] < 0.0) {
        teile[stufe][0] = As[i];
        spaeter(stufe);
        fehler = true;
        break;
      }
      teile[stufe][i] = Get_Anteil(As[i], frueher[i]);
      R.As_Summe += teile[stufe][i];
    }
    if (fehler) break;
  }
  if (niveau) Reset_Nachweis_Niveau_Polynom(&mat, niveau_kopie);
  return status;
}

int Calc_Gzt_Summen_15(Btn015_Eingabe* e, int n) {
  Btn015_Resultate& R = e->Ergebnis;
  int ergebnis = 0;
  for (int i = 0; i < n; ++i) {
    R.As_gesamt[i] = 0.0;
    // A status sits in the first entry of a part, so it spoils the total of layer 0 while the
    // other layers can still be summed.
    if (R.As_erf[i] <= -0.1 || R.As_Riss[i] <= -0.1 || R.As_Schwing[i] <= -0.1 || R.As_Spann[i] <= -0.1 ||
        R.As_Dicht[i] <= -0.1) {
      R.As_gesamt[i] = -1.0;
      ergebnis = 1;
      continue;
    }
    R.As_gesamt[i] = R.As_erf[i] + R.As_Riss[i] + R.As_Schwing[i] + R.As_Spann[i] + R.As_Dicht[i];
  }
  return ergebnis;
}

void Calc_Dicht_Variante0_15(Btn015_Eingabe* e, const Qm* q, int count, int m, int n) {
  Btn015_Resultate& R = e->Ergebnis;
  const int kind = e->Querschnittstyp;
  const Last15* list = e->Lasten.Last15_Eintraege;
  // The minimum starts at a huge value so that the first depth replaces it. If every load case is
  // skipped, both start values are stored.
  double x_max = 0.0, x_min = kStart;
  bool fehler = false;
  constexpr int kRing = 32;
  double z[2 * kRing], As[2 * kRing];
  for (int i = 0; i < count && list != nullptr; ++i) {
    const double gamma = R.Result15_Speicher != nullptr ? R.Result15_Speicher[i].gamma : 1.0;
    const double N = gamma * list[i].Wert[1];
    const double M = gamma * list[i].Wert[2];
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) continue;
    int np = 2;
    if (kind == 3) {
      const double pi = 4.0 * std::atan(1.0);
      np = 0;
      for (int ring = 0; ring < 2; ++ring) {
        // Ring 0 is the outer one and takes the first layer total, ring 1 the inner one with the
        // second. Unlike Set_Gzt_Stabpunkte, each ring present has 32 points whatever its area; a
        // ring without radius is left out.
        const double r = ring == 0 ? q->rAsAussen : q->rAsInnen;
        if (r <= 0.0) continue;
        for (int k = 0; k < kRing; ++k, ++np) {
          z[np] = q->zBezug + r * std::sin(2.0 * pi * k / kRing);
          As[np] = R.As_gesamt[ring] / kRing * 1e-4;
        }
      }
    } else {
      const int k0 = Get_Gzt_Eintrag(kind, i, m, n).k0;
      z[0] = q->zAsUnten;
      z[1] = q->zAsOben;
      As[0] = R.As_gesamt[k0] * 1e-4;
      As[1] = R.As_gesamt[k0 + 1] * 1e-4;
    }
    // The depth is preset to -1.0, so a strain state that is not found shows up as a failure
    // below.
    double et = 0, eb = 0, x = -1.0;
    if (Calc_Qm_Dehnungszustand(q, As, z, np, N, M, 0, &et, &eb) == 0) {
      // Edge strains that differ by less than about 2.4e-7 are made equal, so rounding noise does
      // not pass for a curvature.
      if (std::fabs(et - eb) < 2.0 * kGzt_Eps) et = eb = 0.5 * (et + eb);
      x = Calc_Dicht_Druckzone(et, eb, q->h * 1000.0);
    }
    if (x < -0.1) fehler = true;
    x_max = std::max(x_max, x);
    x_min = std::min(x_min, x);
  }
  // One failed load case invalidates both depths, even when the others gave valid ones.
  R.Dicht_x_max = fehler ? -1.0 : x_max;
  R.Dicht_x_min = fehler ? -1.0 : x_min;
}

}  // namespace kuvo
