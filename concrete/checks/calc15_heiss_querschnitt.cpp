// The hot cross-section of the fire design: the section object of the
// section engine with the gross outline reduced by the damaged zone and the
// reinforcement as point groups.
#include <cmath>

#include "common/mem.h"
#include "concrete/checks/calc15_brand.h"
#include "concrete/checks/dru_brand.h"
#include "concrete/materials/stbmat.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

constexpr double kReduziert = 0.001;    // cm: a zone depth above it reduces the section
constexpr double kInnenring = 0.001;    // cm: an inner radius above it carries an inner ring
constexpr double kPunktflaeche = 1.0e-4;  // m² per reinforcement point (1 cm²)
constexpr double kCm = 0.01;            // cm → m

Spannungsdehnungslinie* Standard_Betonlinie(int norm_neu, const StahlBeton_Beton& b, int gesetz) {
  return Make_BTN_Betonlinie(norm_neu, b.Guete, b.fcd, b.eps_c2, b.eps_cu2, b.Beton_Werte[kHeiss_Vordehnung],
                             b.n_Exponent, b.Beton_Werte[kHeiss_Grenzdehnung], b.Beton_Werte[kHeiss_Linienwert],
                             gesetz);
}

Spannungsdehnungslinie* Standard_Stahllinie(int norm_neu, const StahlBeton_Stahl& s, int gesetz) {
  return Make_BTN_Stahllinie(norm_neu, s.Guete, s.fyd, s.ftd, s.eps_uk, s.Stahl_Wert_1, s.Es, gesetz);
}

const Heiss_Linienmacher kStandard = {Standard_Betonlinie, Standard_Stahllinie, Destroy_BTN_Querschnitt};

// The section under construction. Every element is added to the section as
// soon as it is made, so that destroying the section releases all of it; an
// element whose addition fails is released on its own.
class Bau {
 public:
  Bau(BTN_Querschnitt* q, const Heiss_Linienmacher& m) : q_(q), m_(m) {}

  Spannungsdehnungslinie* Linie(Spannungsdehnungslinie* l) {
    if (l == nullptr) return nullptr;
    if (Add_BTN_Spannungsdehnungslinie(q_, l) == 0) {
      Destroy_BTN_Spannungsdehnungslinie(l);
      return nullptr;
    }
    return l;
  }
  Querschnittsgruppe* Gruppe(Querschnittsgruppe* g) {
    if (g == nullptr) return nullptr;
    if (Add_BTN_Querschnittsgruppe(q_, g) == 0) {
      Destroy_BTN_Querschnittsgruppe(g);
      return nullptr;
    }
    return g;
  }
  Querschnittsknoten* Knoten(double y_cm, double z_cm) {
    Querschnittsknoten* k = Create_BTN_Querschnittsknoten(knoten_++, y_cm * kCm, z_cm * kCm);
    if (k == nullptr) return nullptr;
    if (Add_BTN_Querschnittsknoten(q_, k) == 0) {
      Destroy_BTN_Querschnittsknoten(k);
      return nullptr;
    }
    return k;
  }
  // A straight edge from a to b, added to the section and to the area group.
  bool Kante(Querschnittsgruppe* flaeche, Querschnittsknoten* a, Querschnittsknoten* b) {
    Querschnittskante* k = Create_BTN_Querschnittskante(kanten_++, a, b, 0.0);
    if (k == nullptr) return false;
    if (Add_BTN_Querschnittskante(q_, k) == 0) {
      Destroy_BTN_Querschnittskante(k);
      return false;
    }
    return Add_BTN_Flaechenkante(flaeche, k) != 0;
  }
  int Naechste_Gruppe() { return gruppen_++; }

  // Releases the partly built section; null for the caller.
  BTN_Querschnitt* Verwerfen() {
    m_.entsorgen(q_);
    q_ = nullptr;
    return nullptr;
  }

 private:
  BTN_Querschnitt* q_;
  const Heiss_Linienmacher& m_;
  int gruppen_ = 1, knoten_ = 1, kanten_ = 1;
};

struct Punkt {
  double y, z;  // cm
};

// Closed outline of straight edges through the points in their order.
bool Umriss(Bau& bau, Querschnittsgruppe* flaeche, const Punkt* p, int n) {
  Querschnittsknoten* erster = nullptr;
  Querschnittsknoten* vorher = nullptr;
  for (int i = 0; i < n; ++i) {
    Querschnittsknoten* k = bau.Knoten(p[i].y, p[i].z);
    if (k == nullptr) return false;
    if (vorher != nullptr && !bau.Kante(flaeche, vorher, k)) return false;
    if (erster == nullptr) erster = k;
    vorher = k;
  }
  return bau.Kante(flaeche, vorher, erster);
}

// One point group of a steel line with its points (cm) of 1 cm² each.
bool Punktgruppe(Bau& bau, Spannungsdehnungslinie* linie, const Punkt* p, int n) {
  if (linie == nullptr) return false;
  Querschnittsgruppe* g = bau.Gruppe(Create_BTN_Querschnittspunktgruppe(bau.Naechste_Gruppe(), linie));
  if (g == nullptr) return false;
  for (int i = 0; i < n; ++i) {
    Querschnittsknoten* k = bau.Knoten(p[i].y, p[i].z);
    if (k == nullptr || Add_BTN_Querschnittspunkt(g, k, kPunktflaeche) == nullptr) return false;
  }
  return true;
}

// Outline nodes of the polygon shapes (cm); answers their number.
int Polygon(const Btn015_Eingabe& e, double d1, double d2, double d3, Punkt* p) {
  const double h = e.Hoehe;
  const double ww = 0.5 * e.Breite;
  const double wo = 0.5 * e.Gurt_oben_Breite;
  const double wu = 0.5 * e.Gurt_unten_Breite;
  const double to = e.Gurt_oben_Dicke;
  const double tu = e.Gurt_unten_Dicke;
  switch (e.Querschnittstyp) {
    case 0: {
      const double b2 = 0.5 * e.Breite, h2 = 0.5 * h;
      p[0] = {b2 - d3, h2 - d2};
      p[1] = {d3 - b2, h2 - d2};
      p[2] = {d3 - b2, d1 - h2};
      p[3] = {b2 - d3, d1 - h2};
      return 4;
    }
    case 1:
      if (wo >= ww) {  // the flange ends stay, its underside and the web faces move in
        const Punkt t[8] = {{wo, d1},          {wo, to - d3},     {ww - d3, to - d3}, {ww - d3, h - d2},
                            {d3 - ww, h - d2}, {d3 - ww, to - d3}, {-wo, to - d3},     {-wo, d1}};
        for (int i = 0; i < 8; ++i) p[i] = t[i];
      } else {  // the flange faces move in, the shoulders of the web move down
        const Punkt t[8] = {{wo - d3, d1},   {wo - d3, to + d3}, {ww, to + d3},      {ww, h - d2},
                            {-ww, h - d2},   {-ww, to + d3},     {d3 - wo, to + d3}, {d3 - wo, d1}};
        for (int i = 0; i < 8; ++i) p[i] = t[i];
      }
      return 8;
    default: {
      const Punkt t[12] = {{wo - d3, d1},           {wo - d3, to - d3},      {ww - d3, to - d3},
                           {ww - d3, h - tu + d3},  {wu - d3, h - tu + d3},  {wu - d3, h - d2},
                           {d3 - wu, h - d2},       {d3 - wu, h - tu + d3},  {d3 - ww, h - tu + d3},
                           {d3 - ww, to - d3},      {d3 - wo, to - d3},      {d3 - wo, d1}};
      for (int i = 0; i < 12; ++i) p[i] = t[i];
      return 12;
    }
  }
}

BTN_Querschnitt* Polygonquerschnitt(Bau& bau, BTN_Querschnitt* q, const Btn015_Eingabe& e,
                                    const StahlBeton_Struct& s, double d1, double d2, double d3,
                                    Spannungsdehnungslinie* beton, int stahl_gesetz, const Heiss_Linienmacher& m,
                                    int* gruppen, double* start) {
  Querschnittsgruppe* flaeche = bau.Gruppe(Create_BTN_Querschnittsflaeche(bau.Naechste_Gruppe(), beton));
  if (flaeche == nullptr) return bau.Verwerfen();
  Punkt umriss[12];
  const int n = Polygon(e, d1, d2, d3, umriss);
  if (!Umriss(bau, flaeche, umriss, n)) return bau.Verwerfen();

  // Two layers of corner bars; one bar each while the section is not reduced.
  const int typ = e.Querschnittstyp;
  const double w = typ == 0 ? 0.5 * e.Breite
                            : typ == 1 ? std::fmin(0.5 * e.Gurt_oben_Breite, 0.5 * e.Breite) : 0.5 * e.Breite;
  const double as = e.Querschnitt_Zusatz;
  const double zb = typ == 0 ? 0.5 * e.Hoehe - e.Achsabstand_2 : e.Hoehe - e.Achsabstand_2;
  const double zt = typ == 0 ? e.Achsabstand_1 - 0.5 * e.Hoehe : e.Achsabstand_1;
  const bool reduziert = d1 > kReduziert || d2 > kReduziert;
  const int punkte = reduziert ? 2 : 1;
  const Punkt unten[2] = {{w - as, zb}, {as - w, zb}};
  const Punkt oben[2] = {{as - w, zt}, {w - as, zt}};
  const Punkt* lagen[2] = {unten, oben};
  for (int lage = 0; lage < 2; ++lage) {
    Spannungsdehnungslinie* l = bau.Linie(m.stahl(s.Norm_Neu, s.Stahl[lage], stahl_gesetz));
    if (!Punktgruppe(bau, l, lagen[lage], punkte)) return bau.Verwerfen();
    start[lage] = 1.0;
  }
  *gruppen = 2;
  return q;
}

BTN_Querschnitt* Kreisquerschnitt(Bau& bau, BTN_Querschnitt* q, const Btn015_Eingabe& e, const StahlBeton_Struct& s,
                                  double d2, Spannungsdehnungslinie* beton, int stahl_gesetz,
                                  const Heiss_Linienmacher& m, int* gruppen, double* start) {
  const double R = e.Hoehe;
  const double r = e.Gurt_oben_Dicke;
  Querschnittsknoten* zentrum = bau.Knoten(0.0, 0.0);
  if (zentrum == nullptr) return bau.Verwerfen();
  if (bau.Gruppe(Create_BTN_Querschnittskreis(bau.Naechste_Gruppe(), beton, zentrum, (R - d2) * kCm)) == nullptr)
    return bau.Verwerfen();
  if (r > 0.0 &&
      bau.Gruppe(Create_BTN_Querschnittskreis(bau.Naechste_Gruppe(), beton, zentrum, -r * kCm)) == nullptr)
    return bau.Verwerfen();

  const int n = kHeiss_Kreisteilung;
  const double theta = 8.0 * std::atan(1.0) / n;
  const bool innen = r > kInnenring;
  const int ns = s.Anzahl_Stahl;
  for (int stab = 0; stab < (innen ? 2 * n : n); ++stab) {
    const int k = stab % n;
    const bool aussen = stab < n;
    const double rho = aussen ? R - e.Achsabstand_2 : r + e.Achsabstand_1;
    int eintrag;
    if (aussen) eintrag = ns >= n ? k : 0;
    else eintrag = ns >= 2 * n ? n + k : ns >= n ? n - 1 : 1;
    Spannungsdehnungslinie* l = bau.Linie(m.stahl(s.Norm_Neu, s.Stahl[eintrag], stahl_gesetz));
    const Punkt p = {rho * std::cos(k * theta), rho * std::sin(k * theta)};
    if (!Punktgruppe(bau, l, &p, 1)) return bau.Verwerfen();
    start[stab] = 1.0 / n;
  }
  *gruppen = innen ? 2 * n : n;
  return q;
}

}  // namespace

const Heiss_Linienmacher& Get_Heiss_Standard_Linienmacher() { return kStandard; }

BTN_Querschnitt* Create_Heisser_Querschnitt(const Btn015_Eingabe* e, const StahlBeton_Struct* s, double d1, double d2,
                                            double d3, int beton_gesetz, int stahl_gesetz, int* gruppen,
                                            double* startflaechen) {
  return Create_Heisser_Querschnitt(e, s, d1, d2, d3, beton_gesetz, stahl_gesetz, gruppen, startflaechen, kStandard);
}

BTN_Querschnitt* Create_Heisser_Querschnitt(const Btn015_Eingabe* e, const StahlBeton_Struct* s, double d1, double d2,
                                            double d3, int beton_gesetz, int stahl_gesetz, int* gruppen,
                                            double* startflaechen, const Heiss_Linienmacher& m) {
  if (e == nullptr || s == nullptr || gruppen == nullptr || startflaechen == nullptr) return nullptr;
  if (s->Anzahl_Beton != 1 || s->Beton == nullptr) return nullptr;
  const int typ = e->Querschnittstyp;
  if (typ < 0 || typ > 3) return nullptr;
  if (2 * kHeiss_Kreisteilung >= kHeiss_Punkte) return nullptr;
  // Steel entries the shape reads: two for the layers and for a ring with an
  // inner ring, one for a solid circle.
  const int stahl_noetig = (typ == 3 && !(e->Gurt_oben_Dicke > kInnenring)) ? 1 : 2;
  if (s->Stahl == nullptr || s->Anzahl_Stahl < stahl_noetig) return nullptr;

  BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
  if (q == nullptr) return nullptr;
  Bau bau(q, m);
  Spannungsdehnungslinie* beton = bau.Linie(m.beton(s->Norm_Neu, s->Beton[0], beton_gesetz));
  if (beton == nullptr) return bau.Verwerfen();
  if (typ == 3)
    return Kreisquerschnitt(bau, q, *e, *s, d2, beton, stahl_gesetz, m, gruppen, startflaechen);
  return Polygonquerschnitt(bau, q, *e, *s, d1, d2, d3, beton, stahl_gesetz, m, gruppen, startflaechen);
}

}  // namespace kuvo
