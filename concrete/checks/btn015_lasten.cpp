// Load preparation of plates, walls and shells: every two-direction load
// case (Last26) becomes k one-direction entries (Last15) of the section
// design, one per face and direction.
#include <algorithm>
#include <cmath>

#include "concrete/checks/btn015_trafo.h"

namespace kuvo {

namespace {

// Turns each Last26 case into a block of k Last15 entries. Init_Lasten_15 brings forces and
// moments into both component and principal form, has Transformieren derive design values for the
// two reinforcement directions, lets Bereinigen remove negligible ones and writes the rows with
// Eintrag. The section kind 5, 6 or 7 decides which values count and how many rows arise: moments
// only, membrane forces only, or both combined. Principal values and concrete values go back into
// the Last26 entry, and the closing pass over the shear values reads them from there.
constexpr double kNull = 0.001;
constexpr double kFloat_Max = 3.4028234663852886e38;

double Pi() { return 4.0 * std::atan(1.0); }
double Grad(double rad) { return rad * 180.0 / Pi(); }
double Rad(double grad) { return grad * Pi() / 180.0; }

// A triple in both forms.
struct Tripel {
  double x = 0, y = 0, xy = 0;      // components
  double h1 = 0, h2 = 0, w = 0;     // principal values, direction of h1 (degrees)
};

// Radius of Mohr's circle; falls back to the larger component when the
// square sum is not a finite float.
double Radius(double a, double b) {
  // The negated comparison also catches NaN, for which every ordered comparison is false. The
  // limit is that of float although the sum is a double.
  const double r2 = a * a + b * b;
  if (!(r2 >= 0.0) || r2 >= kFloat_Max) return std::max(std::fabs(a), std::fabs(b));
  return std::sqrt(r2);
}

// x = 100, y = 40 and xy = 40 give d = 30, s = 70 and r = 50, hence h1 = 120, h2 = 20 and w =
// 26.57 degrees; Aus_Hauptwerten leads these back to the components. Equal x and y without xy have
// no distinct principal direction, so w is set to 0.
Tripel Aus_Komponenten(double x, double y, double xy) {
  Tripel t;
  t.x = x;
  t.y = y;
  t.xy = xy;
  const double d = 0.5 * (x - y);
  const double s = 0.5 * (x + y);
  const double r = Radius(xy, d);
  t.h1 = s + r;
  t.h2 = s - r;
  t.w = (xy == 0.0 && d == 0.0) ? 0.0 : Grad(0.5 * std::atan2(xy, d));
  return t;
}

Tripel Aus_Hauptwerten(double h1, double h2, double w_grad) {
  Tripel t;
  t.h1 = h1;
  t.h2 = h2;
  t.w = w_grad;
  const double phi = Rad(w_grad);
  const double c = std::cos(phi), s = std::sin(phi);
  t.x = h1 * c * c + h2 * s * s;
  t.y = h1 * s * s + h2 * c * c;
  t.xy = 0.5 * (h1 - h2) * std::sin(2.0 * phi);
  return t;
}

double Resultante(double a, double b, double c) {
  const double q = a * a + b * b + c * c;
  if (!(q >= 0.0) || q >= kFloat_Max) return 0.0;
  return std::sqrt(q);
}

double Klein_zu_Null(double w) { return std::fabs(w) < kNull ? 0.0 : w; }

// The twelve design values and four concrete values of one case.
struct Bemessungswerte {
  double m1p = 0, m2p = 0, m1m = 0, m2m = 0;
  double n1p = 0, n1m = 0, n2p = 0, n2m = 0;
  double n1p_ = 0, n1m_ = 0, n2p_ = 0, n2m_ = 0;  // paired with the upper-face moment
  double cnp = 0, cnm = 0, cmp = 0, cmm = 0;
};

Bemessungswerte Transformieren(int verfahren, int art, const Tripel& n, const Tripel& m, double alpha,
                               double beta) {
  Bemessungswerte b;
  switch (verfahren) {
    case 0:
    case 1: {
      const int f = (art == 5 || art == 7) ? 1 : 0;
      if (verfahren == 0)
        Calc_Transformation_Baumann(m.x, m.y, m.xy, alpha, beta, &b.m1p, &b.m2p, &b.m1m, &b.m2m, &b.cmp,
                                    &b.cmm, f);
      else
        Calc_Transformation_EC2(m.x, m.y, m.xy, alpha, beta, &b.m1p, &b.m2p, &b.m1m, &b.m2m, &b.cmp, &b.cmm,
                                f);
      break;
    }
    case 2: {
      double* r[16] = {&b.n1p, &b.n1m, &b.m1p, &b.n2p, &b.n2m, &b.m2p, &b.n1p_, &b.n1m_,
                       &b.m1m, &b.n2p_, &b.n2m_, &b.m2m, &b.cnp, &b.cmp, &b.cnm, &b.cmm};
      if (art == 6) {
        // For kind 6 the triple m carries the membrane forces. It is passed as the normal force
        // with zero moments, and the result moves to m1p and m2p, because Bereinigen clears the n
        // values of this kind and the row table reads the m values.
        Calc_Transformation_Thuerlimann(m.x, m.y, m.xy, 0.0, 0.0, 0.0, alpha, beta, r);
        b.m1p = b.n1p >= 0.0 ? b.n1p : b.n1m;
        b.m2p = b.n2p >= 0.0 ? b.n2p : b.n2m;
        b.cmp = b.cnp;
      } else {
        Calc_Transformation_Thuerlimann(n.x, n.y, n.xy, m.x, m.y, m.xy, alpha, beta, r);
      }
      break;
    }
    case 3:
      b.m1p = m.x;
      b.m2p = m.y;
      b.n1p = b.n1m = n.x;
      b.n2p = b.n2m = n.y;
      b.cnp = std::min(n.x, n.y);
      b.cmp = std::min(m.x, m.y);
      break;
    default: {
      const double mr = Resultante(m.x, m.y, m.xy);
      const double nr = Resultante(n.x, n.y, n.xy);
      b.m1p = b.m2p = b.m1m = b.m2m = mr;
      b.n1p = b.n1m = b.n2p = b.n2m = b.n1p_ = b.n1m_ = b.n2p_ = b.n2m_ = nr;
      break;
    }
  }
  return b;
}

// Values below 0.001 become 0; answers whether a design value remains.
bool Bereinigen(Bemessungswerte& b, int art) {
  bool wert = false;
  for (double* w : {&b.m1p, &b.m2p, &b.m1m, &b.m2m}) {
    *w = Klein_zu_Null(*w);
    if (*w != 0.0) wert = true;
  }
  double* ebene[8] = {&b.n1p, &b.n1m, &b.n2p, &b.n2m, &b.n1p_, &b.n1m_, &b.n2p_, &b.n2m_};
  if (art == 7) {
    // A second normal force equal to the first adds no new design value, so it becomes 0.
    if (std::fabs(b.n1m - b.n1p) < kNull) b.n1m = 0.0;
    if (std::fabs(b.n2m - b.n2p) < kNull) b.n2m = 0.0;
    if (std::fabs(b.n1m_ - b.n1p_) < kNull) b.n1m_ = 0.0;
    if (std::fabs(b.n2m_ - b.n2p_) < kNull) b.n2m_ = 0.0;
    for (double* w : ebene) {
      *w = Klein_zu_Null(*w);
      if (*w != 0.0) wert = true;
    }
  } else {
    for (double* w : ebene) *w = 0.0;
  }
  for (double* w : {&b.cnp, &b.cnm, &b.cmp, &b.cmm}) *w = Klein_zu_Null(*w);
  return wert;
}

void Eintrag(Last15& l, double faktor, double n, double m, double alpha, double beta, bool mit_schub,
             double sicherheit, double schub) {
  l = Last15{};
  l.Wert[0] = faktor;
  l.Wert[1] = n;
  l.Wert[2] = m;
  l.Wert[4] = alpha;
  l.Wert[5] = beta;
  if (mit_schub) {
    l.Wert[6] = sicherheit;
    l.Wert[7] = schub;
  }
}

bool Klein(double w) { return std::fabs(w) < kNull; }

}  // namespace

// Returns 1 if at least one case keeps a design value, 0 if none does or there is nothing to do,
// and -1 if storage cannot be allocated. The Last15 entries of the list are replaced, so pointers
// to the old ones become invalid.
int Init_Lasten_15(Btn015_Eingabe* e, Lasten15_Kopf* liste, int k, int /*spare*/, int mode) {
  if (e == nullptr || liste == nullptr) return 0;
  const int faelle = liste->Anzahl_Last26;
  if (faelle < 1 || liste->Last26_Eintraege == nullptr || k < 1) return 0;

  Last15* neu = nullptr;
  // The allocators answer -1 on success, the reverse of this function. The old entries are freed
  // only afterwards, so a failure here leaves the list intact.
  if (Alloc_Last15_Speicher(&neu, k * faelle) != -1) return -1;
  Free_Last15_Speicher(&liste->Last15_Eintraege);
  liste->Last15_Eintraege = neu;
  liste->Anzahl_Last15 = k * faelle;

  const int art = e->Querschnittstyp;
  const bool mit_schub = mode == 0 || mode == 2;
  double alpha = e->Bewehrungswinkel_1;
  double beta = e->Bewehrungswinkel_2;
  if (e->Transformationsverfahren == 1) beta = 90.0;
  const double dx = e->Bezugspunkt_2_x - e->Bezugspunkt_1_x;
  const double dy = e->Bezugspunkt_2_y - e->Bezugspunkt_1_y;
  const double richtung = (dx == 0.0 && dy == 0.0) ? 0.0 : Grad(std::atan2(dy, dx));
  // beta is measured from alpha. With reference points (0, 0) and (1, 1) richtung is 45: type 1
  // lays the first direction on that line, while type 2 keeps alpha and lays the second on it, so
  // alpha = 10 gives beta = 35.
  if (e->Richtungsart == 1) {
    alpha = richtung;
    beta = 90.0;
  } else if (e->Richtungsart == 2) {
    beta = richtung - alpha;
  }

  int ergebnis = 0;
  for (int i = 0; i < faelle; ++i) {
    Last26& fall = liste->Last26_Eintraege[i];
    double* w = fall.Wert;
    Last15* ein = neu + static_cast<std::size_t>(i) * k;
    Tripel n, m;
    double v = 0.0, v_richtung = 0.0;
    if (e->Lastwinkel_vorhanden == 0) {
      n = Aus_Komponenten(w[1], w[2], w[3]);
      m = Aus_Komponenten(w[4], w[5], w[6]);
      if (mit_schub) {
        v = Radius(w[8], w[9]);
        v_richtung = (w[8] == 0.0 && w[9] == 0.0) ? 0.0 : Grad(std::atan2(w[9], w[8]));
      }
    } else {
      n = Aus_Hauptwerten(w[1], w[2], w[3]);
      m = Aus_Hauptwerten(w[4], w[5], w[6]);
      v = w[8];
      v_richtung = w[9];
    }
    w[10] = n.h1;
    w[11] = n.h2;
    w[12] = n.w;
    w[13] = m.h1;
    w[14] = m.h2;
    w[15] = m.w;
    w[16] = v;
    w[17] = v_richtung;

    const double faktor = w[0];
    const double sicherheit = w[7];
    double v1 = 0.0, v2 = 0.0;
    // A case with shear only needs no transformation. The first half of its entries gets the share
    // of direction 1, the rest that of direction 2, and the case does not set the return value to
    // 1.
    if (Klein(n.h1) && Klein(n.h2) && Klein(m.h1) && Klein(m.h2)) {
      Split_Schubkraft(v, v_richtung, alpha, alpha + beta, &v1, &v2);
      for (int j = 0; j < k; ++j)
        Eintrag(ein[j], faktor, 0.0, 0.0, alpha, beta, mit_schub, sicherheit, j < k / 2 ? v1 : v2);
      continue;
    }
    if (e->Richtungsart == 3) {
      alpha = m.w;
      beta = 90.0;
    }
    Bemessungswerte b = Transformieren(e->Transformationsverfahren, art, n, m, alpha, beta);
    if (Bereinigen(b, art)) ergebnis = 1;

    if (art == 5) {
      w[18] = 0.0;
      w[19] = std::min(b.cmp, b.cmm);
    } else if (art == 6) {
      w[18] = std::min(std::min(m.h1, m.h2), b.cmp);
      w[19] = 0.0;
    } else if (art == 7) {
      // Without concrete compression from the transformation the smaller normal force takes its
      // place: cnp = 0 with n1p = -50 and n2p = 20 becomes -50.
      if (b.cnp >= 0.0) b.cnp = std::min(b.n1p, b.n2p);
      if (b.cnm >= 0.0) b.cnm = std::min(b.n1p_, b.n2p_);
      w[18] = std::min(b.cnp, b.cnm);
      w[19] = std::min(b.cmp, b.cmm);
    }

    Split_Schubkraft(v, v_richtung, alpha, alpha + beta, &v1, &v2);
    struct Zeile {
      double n, m, v;
    };
    // For kinds 5 and 7 the first half of the rows belongs to direction 1 and the second to
    // direction 2; Transfer_Wand_Bewehrung splits the results at the same point. Moments of the
    // upper face enter with reversed sign, so m1m = 12 becomes -12.
    Zeile z[8] = {};
    int anzahl = 0;
    if (art == 5) {
      const Zeile t[4] = {{0.0, b.m1p, v1}, {0.0, -b.m1m, v1}, {0.0, b.m2p, v2}, {0.0, -b.m2m, v2}};
      std::copy(t, t + 4, z);
      anzahl = 4;
    } else if (art == 6) {
      const Zeile t[2] = {{b.m1p, 0.0, v1}, {b.m2p, 0.0, v1}};
      std::copy(t, t + 2, z);
      anzahl = 2;
    } else {
      const Zeile t[8] = {{b.n1p, b.m1p, v1},   {b.n1m, b.m1p, v1},   {b.n1p_, -b.m1m, v1},
                          {b.n1m_, -b.m1m, v1}, {b.n2p, b.m2p, v2},   {b.n2m, b.m2p, v2},
                          {b.n2p_, -b.m2m, v2}, {b.n2m_, -b.m2m, v2}};
      std::copy(t, t + 8, z);
      anzahl = 8;
      for (int j = 1; j < 8; j += 2)
        if (Klein(z[j].n) && Klein(z[j].m)) z[j].v = 0.0;
    }
    for (int j = 0; j < k; ++j) {
      const Zeile& r = j < anzahl ? z[j] : Zeile{};
      Eintrag(ein[j], faktor, r.n, r.m, alpha, beta, mit_schub, sicherheit, r.v);
    }
  }

  // Shear only where a face carries a design force; cases with all
  // principal values within 0.001 carry shear only and keep it.
  for (int i = 0; i < faelle; ++i) {
    const double* w = liste->Last26_Eintraege[i].Wert;
    if (Klein(w[10]) && Klein(w[11]) && Klein(w[13]) && Klein(w[14])) continue;
    Last15* ein = neu + static_cast<std::size_t>(i) * k;
    bool kraft = false;
    for (int j = 0; j < k; ++j)
      if (!Klein(ein[j].Wert[1]) || !Klein(ein[j].Wert[2])) kraft = true;
    for (int j = 0; j < k; ++j)
      if (!kraft || (Klein(ein[j].Wert[1]) && Klein(ein[j].Wert[2]))) ein[j].Wert[7] = 0.0;
  }

  liste->Anzahl_Last15 = k * faelle;
  // The result store gets the same count as the load entries, so both can be read with one index.
  // Other modes leave the result store untouched.
  if (mode == 0 && Alloc_Result15_Speicher(&e->Ergebnis.Result15_Speicher, liste->Anzahl_Last15) != -1)
    return -1;
  return ergebnis;
}

}  // namespace kuvo
