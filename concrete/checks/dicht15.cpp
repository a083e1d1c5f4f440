// Water-tightness check driver of a design run: a design pass that finds
// the reinforcement each layer needs, and an evaluation pass that finds the
// smallest compression zone per direction for sagging and for hogging
// moments.
#include <cmath>

#include "concrete/checks/dicht.h"
#include "concrete/checks/gzt_treiber.h"

namespace kuvo {

namespace {

// Runs the water-tightness check over a list of load cases and gathers the governing values per
// reinforcement layer. One record r is reused for all runs: fuellen loads it, Dichtigkeit solves
// it, and the results go to As and R. With variant 1 the first loop takes the largest area per
// layer; unless that loop fails, the second evaluates each load case with the areas then in As.
// As[0] doubles as the error code.
constexpr double kNochNichts = 3.4028234663852886e38;


}  // namespace

// With Dicht_Grenzart 1 the depth is scaled, so 30 mm and a factor of 1.5 require 45 mm; otherwise
// it is taken as entered.
double Get_Dicht_x_erf(const Nachweis15_Optionen& o) {
  return o.Dicht_Grenzart == 1 ? o.Dicht_x_erf * o.Dicht_Faktor : o.Dicht_x_erf;
}

int Dichtigkeitsnachweis_15(Btn015_Eingabe* e, Last15* own, int m, int n, double* As) {
  StahlBeton_Struct& mat = e->Material;
  const Nachweis15_Optionen& o = e->Optionen;
  Btn015_Resultate& R = e->Ergebnis;
  const int kind = e->Querschnittstyp;
  // This exit comes before the reset below, so the Dicht results in R keep their earlier values.
  if (mat.Norm_Neu == 0 || mat.Oenorm != 0 || kind == 1 || kind == 2 || kind == 3) return 0;
  // Layers that no pass reaches stay "not found" (start value, -1.0 at the
  // end), never a depth of 0.
  for (int k = 0; k < 4; ++k) {
    R.Dicht_Ausnutzung[k] = R.Dicht_x_vorh[k] = 0.0;
    R.Dicht_x[k] = kNochNichts;
  }
  R.Dicht_x_max = 0.0;
  R.Dicht_x_min = kNochNichts;
  if (o.Dicht_Lastquelle != 1 && o.Dicht_Lastquelle != 2) return 0;
  int count = 0;
  const bool eigene = o.Dicht_Lastquelle == 2;
  const Last15* list = Get_Gzt_Liste(e, o.Dicht_Lastquelle, own, o.Lasten_Dicht.Anzahl_Last15, &count);
  const int mm = m > 0 ? m : 1;
  if ((Gzt_Zwei_Richtungen(kind) && count < mm) || count <= 0) {
    As[0] = -3.0;
    return 0;
  }
  Dicht15 r;
  Init0_Dicht15_Struct(&r);
  r.b = e->Breite;
  r.h = e->Hoehe;
  r.material = &mat;
  r.variant = o.Dicht_Variante;
  r.limit_kind = o.Dicht_Grenzart;
  r.design_mode = o.Dicht_Bemessungsart;
  r.skip_zero_zone = o.Dicht_ohne_Nulldruckzone;
  r.uncracked_check = o.Dicht_ungerissen;
  r.symmetric = o.Bewehrungsart == 3;
  r.x_required = Get_Dicht_x_erf(o);
  r.strength_factor = o.Dicht_Grenzart == 1 ? o.Dicht_Festigkeitsfaktor : 1.0;
  // The given areas are kept because As is overwritten: each design run starts from them, and the
  // end compares against them. The array limits n to 4.
  double As_ein[4] = {};
  for (int k = 0; k < n; ++k) As_ein[k] = As[k];

  // Areas must be set anew for each run, since Dichtigkeit raises them in place or replaces
  // As_bottom by a negative code. k0 is the bottom layer of the direction, k0 + 1 the top one.
  auto fuellen = [&](int i, const Gzt_Eintrag& g, const double* areas) {
    Get_Gzt_Last(e, list, eigene, i, &r.N, &r.M);
    r.d_top = g.richtung == 0 ? e->Achsabstand_1 : e->Achsabstand_3;
    r.d_bottom = g.richtung == 0 ? e->Achsabstand_2 : e->Achsabstand_4;
    r.As_bottom = areas[g.k0];
    r.As_top = areas[g.k0 + 1];
  };

  bool abbruch = false;
  if (r.variant == 1) {
    for (int i = 0; i < count && !abbruch; ++i) {
      const Gzt_Eintrag g = Get_Gzt_Eintrag(kind, i, mm, n);
      fuellen(i, g, As_ein);
      Dichtigkeit(mat.Norm_Neu, &r);
      for (int j = 0; j < 2; ++j) {
        if (r.As_bottom < -0.1) {
          As[0] = r.As_bottom;
          R.Dicht_Lastfall[0] = i / mm;
          abbruch = true;
          break;
        }
        const int k = g.k0 + j;
        const double a = j == 0 ? r.As_bottom : r.As_top;
        // An entry marked erster replaces the input area even with a smaller one; after that only
        // a larger area wins. The load case is i / mm, so entry 5 with mm = 2 belongs to case 2.
        if (g.erster || a > As[k]) {
          As[k] = a;
          R.Dicht_Lastfall[k] = i / mm;
          R.Dicht_x[k] = r.x;
          R.Dicht_Ausnutzung[k] = r.utilisation;
        }
      }
      if (abbruch) break;
      R.Dicht_x_vorh[g.k0] = r.M > -0.001 ? r.x_first : 0.0;
      R.Dicht_x_vorh[g.k0 + 1] = r.M < 0.001 ? r.x_first : 0.0;
    }
  }
  if (!abbruch) {
    // Depths of the design loop belong to areas of single load cases; they are dropped because As
    // now holds the maximum of them all.
    for (int k = 0; k < 4; ++k) {
      R.Dicht_Ausnutzung[k] = 0.0;
      R.Dicht_x[k] = kNochNichts;
    }
    for (int i = 0; i < count; ++i) {
      const Gzt_Eintrag g = Get_Gzt_Eintrag(kind, i, mm, n);
      fuellen(i, g, As);
      Dichtigkeit(mat.Norm_Neu, &r);
      // The -1.0 of an unloaded case would otherwise win the search for the smallest depth.
      if (r.x < -0.1) continue;
      if (r.skip_zero_zone && r.x < 0.001) continue;
      // A moment within ±0.001 kNm counts for both the bottom and the top layer.
      if (r.M > -0.001 && r.x < R.Dicht_x[g.k0]) {
        R.Dicht_x[g.k0] = r.x;
        R.Dicht_Ausnutzung[g.k0] = r.utilisation;
      }
      if (r.M < 0.001 && r.x < R.Dicht_x[g.k0 + 1]) {
        R.Dicht_x[g.k0 + 1] = r.x;
        R.Dicht_Ausnutzung[g.k0 + 1] = r.utilisation;
      }
    }
  }
  for (int k = 0; k < 4; ++k) {
    if (R.Dicht_x[k] == kNochNichts) {
      R.Dicht_x[k] = -1.0;
    } else if (R.Dicht_x[k] > -0.1) {
      if (R.Dicht_x[k] < R.Dicht_x_min) R.Dicht_x_min = R.Dicht_x[k];
      if (R.Dicht_x[k] > R.Dicht_x_max) R.Dicht_x_max = R.Dicht_x[k];
    }
  }
  // A layer that did not grow by at least 0.001 cm² has no governing load case: 4.0 to 4.0005
  // gives -1, 4.0 to 4.2 keeps its number.
  for (int k = 0; k < n; ++k)
    if (As[k] < As_ein[k] + 0.001) R.Dicht_Lastfall[k] = -1;
  if (R.Dicht_x_min == kNochNichts) {
    R.Dicht_x_min = -1.0;
    R.Dicht_x_max = -1.0;
  }
  return As[0] < -0.1 ? 1 : 0;
}

}  // namespace kuvo
