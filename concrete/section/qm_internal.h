// Helpers shared by the modules of the check-section engine.
#pragma once

#include "concrete/section/qm.h"

namespace kuvo {

inline constexpr double kQm_PI = 3.14159265358979323846;

using Qm_Gesetzfunktion = double (*)(double f, double shape, double eta);
Qm_Gesetzfunktion Get_Qm_Gesetz(int gesetz);

// bSteigung and bAchse of layer i from its depths and widths.
void Set_Qm_Breitenlinie(Qm* q, int i);

// Strain at z on the line through (z1, e1) and (z2, e2); coinciding depths
// give e1 when e1 = e2, else ±1e100 by the sign of z.
double Qm_Dehnung_Linie(double z1, double e1, double z2, double e2, double z);

// gammaErf when |gammaErf| >= 1e-5, else gDIN(eps).
double Qm_Erforderlich(double gammaErf, double eps);

// The bar counts fit the tables (at most 64 added, 50 own bars, 64 layers).
bool Qm_Staebe_Zulaessig(const Qm* q, int nZ);

// Resultant evaluations of the engine (flag-1 residual calls of the Powell
// solve, every resultant call of the searches).
struct Qm_Zaehler {
  int resultanten = 0;
  long integrationen = 0;  // concrete integrations (Calc_Qm_Betonresultierende)
};
Qm_Zaehler& Qm_Zaehlung();
// Concrete integrations since the start of the process: the cost measure
// of every solver and design step.
inline long Get_Qm_Betonintegrationen() { return Qm_Zaehlung().integrationen; }

// The steel limit εs of the side or the layout: smaller (kleiner) or larger
// of StahlOben/StahlUnten in layout 0, StahlZusatz otherwise.
double Qm_Stahlgrenze(const Qm* q, int Bewehrungsart, bool kleiner);

// Work data of the free design of one record, built on its first use
// (Status bits 1: the mirrored section, 2: the group input) and kept for the
// record's further designs; the group search works on the groups in place.
// The caller holds it next to the record it designs.
struct Qm_Frei_Daten {
  Qm spiegel;
  Qm_Ergebnis spiegel_ergebnis;
  Qm_Schnitt schnitt;
  Qm_Bewehrungsgruppe oben, unten;
  Qm_Grenzdehnungen grenzen;
};
// The free design with the record's work data d (q's Status bits 1 and 2
// say what d already holds for q).
int Calc_Qm_Bemessung_Frei(Qm* q, Qm_Frei_Daten& d, double N, double M, double gammaErf, Qm_Ergebnis* e);

// Layout 0 for every value outside 1 to 3.
inline int Qm_Layout(int Bewehrungsart) { return Bewehrungsart >= 1 && Bewehrungsart <= 3 ? Bewehrungsart : 0; }

}  // namespace kuvo
