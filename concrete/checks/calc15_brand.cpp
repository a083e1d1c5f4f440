// Fire resistance of a section by the tabulated data of the fire code
// (EN 1992-1-2 5.3.2 Table 5.2a, 5.4.2 Table 5.4, the DIN 1045-1 tables) or,
// for columns, by the formula of EN 1992-1-2 5.3.2 (5.7): the load level in
// the fire situation is raised by reinforcement until it is admissible.
#include <algorithm>
#include <cmath>

#include "concrete/checks/brand.h"
#include "concrete/checks/calc15_brand.h"
#include "concrete/checks/calc15_brand_intern.h"
#include "concrete/checks/calc15_regeln.h"
#include "concrete/section/qm.h"

namespace kuvo {

namespace {

constexpr double kNull = 0.001;          // zero of forces, factors and levels
constexpr int kMax_Erhoehungen = 100;    // raises of one case
constexpr double kSchritt_Fein = 0.1;    // cm², load level up to 1.1 × admissible
constexpr double kSchritt_Grob = 1.0;    // cm², beyond
constexpr double kTabellen_Abminderung = 0.7;
constexpr int kVerfahren_Stuetzenformel = 57;
constexpr double kCm2_m2 = 1.0e-4;

struct Bemessungsgroessen {
  int kategorie;      // 0 rectangle/T/I, 1 circle, 2 walls and plates
  int stabzahl;       // 4, or 12 for circles and walls
  double massgebend;  // cm
  double zweite;      // cm
  double achsabstand; // cm
};

// Governing dimensions of the tables by section kind.
Bemessungsgroessen Get_Bemessungsgroessen(const Btn015_Eingabe& e) {
  const int typ = e.Querschnittstyp;
  if (typ == 3) return {1, 12, 2.0 * e.Hoehe, 2.0 * e.Hoehe, e.Achsabstand_2};
  if (typ >= 5 && typ <= 7)
    return {2, 12, e.Hoehe, e.Breite,
            std::min({e.Achsabstand_1, e.Achsabstand_2, e.Achsabstand_3, e.Achsabstand_4})};
  const double b = typ == 1 ? std::min(e.Breite, e.Gurt_oben_Breite) : e.Breite;
  return {0, 4, std::min(b, e.Hoehe), std::max(b, e.Hoehe), std::min(e.Achsabstand_1, e.Achsabstand_2)};
}

// Admissible level of the tables or the formula for a total bar area (m²):
// the tabulated level × 0.7; negative when none applies.
double Get_Tabellen_Niveau(const Btn015_Eingabe& e, const Bemessungsgroessen& g, double As_m2) {
  const Nachweis15_Optionen& o = e.Optionen;
  const StahlBeton_Struct& s = e.Material;
  double wert;
  if (o.Brand_Verfahren == kVerfahren_Stuetzenformel) {
    const double fyd = s.Anzahl_Stahl > 0 && s.Stahl ? s.Stahl[0].fyd : 0.0;
    const double fcd = s.Anzahl_Beton > 0 && s.Beton ? s.Beton[0].fcd : 0.0;
    const double acc = s.Anzahl_Beton > 0 && s.Beton ? s.Beton[0].alpha_cc : 0.0;
    wert = Calc_Brand_Stuetzenformel(g.kategorie, g.massgebend, g.zweite, g.achsabstand, o.Brand_Tabellenwert,
                                     g.stabzahl, As_m2, fyd, fcd, acc, o.Brand_Seite);
  } else {
    wert = Get_Brand_Tabellenwert(g.kategorie, o.Brand_Lastfaktor > kNull ? 1 : 0, o.Brand_Verfahren,
                                  o.Brand_Tabellenwert, As_m2, e.Flaeche * 10000.0, g.stabzahl,
                                  g.massgebend * 10.0, g.achsabstand * 10.0, o.Brand_Seite);
  }
  return wert < 0.0 ? -1.0 : wert * kTabellen_Abminderung;
}

// Load level μ = 1/λ of the engine's load factor λ (-1.0 when none).
double Get_Lastniveau(double lambda, int status) {
  if (status > 0 || lambda < -kNull) return -1.0;
  if (lambda < kNull) return 99.0;
  return 1.0 / lambda;
}

// Raise step of a load level above the admissible one, cm².
double Get_Erhoehung_Schritt(double mu, double zul) {
  return mu <= 1.1 * zul ? kSchritt_Fein : kSchritt_Grob;
}

struct Lauf {
  Btn015_Eingabe& e;
  Qm& q;
  int m, n;
  bool tabellen;
  Bemessungsgroessen g;
  double zul_option;
  double arbeit[4] = {};   // working reinforcement per layer, cm²
  double erhoehung[4] = {};
  bool versagt = false;
  double mu_max = 0.0, zul = 0.0;
};

// One pass over the load cases; raises only in the first pass.
void Durchlauf(Lauf& l, bool erhoehen) {
  Btn015_Eingabe& e = l.e;
  const Nachweis15_Optionen& o = e.Optionen;
  Result15* res = e.Ergebnis.Result15_Speicher;
  l.mu_max = 0.0;
  l.zul = 0.0;
  const int faelle = Get_Heiss_Faelle(e, e.Lasten, l.n);
  const double eps_gespeichert = l.q.Beton.epsC;
  for (int i = 0; i < faelle; ++i) {
    const double* w = e.Lasten.Last15_Eintraege[i].Wert;
    Result15* r = res != nullptr ? &res[i] : nullptr;
    const int lage0 = Get_Fall_Lagenversatz(e, i, l.m, l.n);
    Set_Fall_Lagen(e, l.q, lage0);
    double probe[2] = {l.arbeit[lage0], l.arbeit[lage0 + 1]};

    const double gamma = Get_Lastfall_Gamma_15(w[0]);
    const double eta = l.tabellen ? o.Brand_Eta : 1.0;
    const double f2 = e.Material.Norm_Neu == 0 ? w[3] : 0.0;
    const double N = f2 * w[4] + eta * gamma * w[1];
    const double M = f2 * w[5] + eta * gamma * w[2];
    l.q.Beton.epsC = Get_Fall_Grenzdehnung(e, N, M, eps_gespeichert);

    double mu = 0.0, zul = l.zul_option;
    bool erhoeht = false;
    if (std::fabs(N) >= kNull || std::fabs(M) >= kNull) {
      for (int schritt = 0;; ++schritt) {
        Qm_Staebe st;
        Set_Qm_Staebe(e, l.q, probe, &st);
        if (l.tabellen) {
          const double t = Get_Tabellen_Niveau(e, l.g, (probe[0] + probe[1]) * kCm2_m2);
          if (t < 0.0) l.versagt = true;
          else if (t > 0.0) zul = t;  // no table for the code: the option's level stays
        }
        double lambda = 0.0, epsA = 0.0, epsB = 0.0;
        const int status = Calc_Qm_Grenzzustand(&l.q, st.As, st.z, st.n, N, M, 0, &lambda, &epsA, &epsB);
        mu = Get_Lastniveau(lambda, status);
        if (mu < 0.0) l.versagt = true;
        if (l.tabellen && mu > kNull && o.Brand_Lastfaktor > kNull) mu *= o.Brand_Lastfaktor;
        if (!erhoehen || l.versagt || !(mu > kNull && mu > zul + kNull) || schritt >= kMax_Erhoehungen) break;
        const double ds = Get_Erhoehung_Schritt(mu, zul);
        const bool beide = o.Bewehrungsart == 3 || std::fabs(epsA - epsB) * 1000.0 < kNull;
        if (e.Querschnittstyp == 3 && o.Bewehrungsart == 3 && e.Gurt_oben_Dicke <= 0.1) {
          probe[0] += ds;  // a solid circle has the outer ring only
        } else if (beide) {
          probe[0] += ds;
          probe[1] += ds;
        } else if (epsB > epsA) {
          probe[0] += ds;  // layer 1 lies at the bottom edge
        } else {
          probe[1] += ds;
        }
        erhoeht = true;
        if (r != nullptr) r->Flags[4] |= kR15_B4_Brand_Erhoeht;
      }
    }
    if (r != nullptr) r->Lastniveau = mu;
    if (l.mu_max > -0.1 && (mu < -0.1 || mu > l.mu_max)) l.mu_max = mu;
    l.zul = zul;
    if (erhoeht) {
      l.erhoehung[lage0] = std::max(l.erhoehung[lage0], probe[0]);
      l.erhoehung[lage0 + 1] = std::max(l.erhoehung[lage0 + 1], probe[1]);
    }
  }
  l.q.Beton.epsC = eps_gespeichert;
}

}  // namespace

double Get_Brand_Tabellenwert(int kategorie, int faktor_gegeben, int verfahren, double tabellenwert, double As_m2,
                              double Ac_cm2, int stabzahl, double b_mm, double a_mm, int klasse) {
  return Calc_Brand_Tabelle_Auslastung(faktor_gegeben, verfahren, kategorie, tabellenwert, As_m2 * 10000.0, Ac_cm2,
                                       stabzahl, b_mm, a_mm, klasse);
}

double Calc_Brand_Stuetzenformel(int kategorie, double b_cm, double h_cm, double a_cm, double tabellenwert,
                                 int stabzahl, double As_m2, double fyd, double fcd, double alpha_cc, int klasse) {
  return Calc_Brand_Stuetze_Auslastung(kategorie, b_cm, h_cm, a_cm, tabellenwert, stabzahl, As_m2 * 10000.0, fyd,
                                       fcd, alpha_cc, klasse);
}

int Calc15_Brandtabellen(Btn015_Eingabe* e, Qm** qm, int m, int n) {
  if (e == nullptr) return 1;
  const Nachweis15_Optionen& o = e->Optionen;
  if (o.Bemessungsmodus != 0 || o.Brandbemessung == 0 || o.Brand_Option == 2) return 0;
  if (qm == nullptr || *qm == nullptr || e->Lasten.Last15_Eintraege == nullptr) return 1;
  if (n != 4) n = 2;
  if (m < 1) m = 1;
  Btn015_Resultate& r = e->Ergebnis;

  Lauf l{*e, **qm, m, n, o.Brand_Option == 1 || o.Brand_Option == 3, Get_Bemessungsgroessen(*e),
         o.Brand_Option == 0 ? 1.0 : (o.Brand_Lastniveau_zul > kNull ? o.Brand_Lastniveau_zul : 1.0)};
  for (int i = 0; i < n; ++i) l.arbeit[i] = l.erhoehung[i] = std::max(r.As_gesamt[i], 0.0);
  double summe = r.As_Summe;

  Durchlauf(l, true);
  if (!l.versagt) {
    for (int i = 0; i < n; ++i) {
      if (l.erhoehung[i] > l.arbeit[i]) {
        r.As_Brand[i] = l.erhoehung[i] - l.arbeit[i];
        summe += r.As_Brand[i];
        l.arbeit[i] = l.erhoehung[i];
      }
    }
    Durchlauf(l, false);
  }
  r.Heiss_Werte[kBrand_Zulaessig] = l.zul;
  r.Brand_Verhaeltnis = std::fabs(l.mu_max - l.zul) < kNull ? l.zul : l.mu_max;
  if (l.versagt) {
    if (l.tabellen) {
      for (int i = 0; i < n; ++i) r.As_gesamt[i] = -1.0;
      r.As_Summe = -1.0;
    }
    return 1;
  }
  for (int i = 0; i < n; ++i) r.As_gesamt[i] = l.arbeit[i];
  r.As_Summe = summe;
  return 0;
}

}  // namespace kuvo
