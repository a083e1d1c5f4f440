// The check-section engine: a reinforced-concrete section of horizontal
// concrete layers with a few reinforcement bars (`Qm`), its material laws, the
// stress resultants of a plane strain distribution, the strain state under
// given forces, the load factor to the ultimate limit state and the design of
// the longitudinal reinforcement.
//
// Units inside the engine: lengths in m, areas in m², stresses and moduli in
// kN/m², forces in kN, moments in kNm, strains as plain numbers (-0.0035).
// Tension is positive. The depth z runs downward from the top edge (z = 0) to
// the bottom edge (z = h); moments are taken about the reference axis
// `zBezug`: M = Σ F·(z - zBezug), positive with the bottom in tension.
//
// Results: 0 or a negative code (a note) is success, a positive code is a
// failure. Nothing here writes messages. The engine keeps its working state
// in process-wide variables: single thread, one call at a time, not
// reentrant.
//
// Bar layouts (`Bewehrungsart`): 0 free two-layer, 1 symmetric two-layer,
// 2 ring, 3 ring with an inner ring; any other value counts as 0.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace kuvo {

struct StahlBeton_Struct;

inline constexpr int kQm_Zonen = 64;        // concrete layers
inline constexpr int kQm_Staebe = 50;       // own bars of a record
inline constexpr int kQm_Zusatzstaebe = 64; // added bars of a call
inline constexpr double kQm_Unendlich = 1e100;
// Answer of the solvers and the design to more than 64 added or 50 own bars.
inline constexpr int kQm_Zu_Viele_Staebe = 9;

// Concrete law. The curve: parabola fc·(1 - (1 - η)^n) or the nonlinear law
// of EN 1992-1-1 3.1.5 (Eq. 3.14) with k = n, up to epsC, then the plateau
// -fc (also beyond epsCu); tension linear up to fct at epsCt, constant up to
// epsCtu, nothing beyond.
struct Qm_Beton {
  double fc = 17500.0;     // kN/m², positive
  double epsCu = -0.0035;  // ultimate compressive strain
  double epsC = -0.002;    // strain at fc
  double n = 2.0;          // parabola exponent or factor k of the nonlinear law
  double fct = 0.0;        // tensile strength, kN/m²; 0 = no tension
  double epsCtu = 0.0;     // tensile strain beyond which nothing is carried
  double epsCt = 0.0;      // tensile strain at fct
  double eps0 = 0.0;       // offset added to every concrete strain
  std::int32_t Gesetz = 0; // 1 = nonlinear law, otherwise parabola
};

// Reinforcing-steel law: bilinear with hardening, a tension half (strain > 0)
// and a compression half (strain <= 0).
struct Qm_Stahl {
  double fyZ = 500000.0;  // yield stress, kN/m²
  double kZ = 1.0;        // ratio tensile strength / yield stress
  double epsUZ = 0.005;   // strain at kZ·fyZ
  double epsX = 0.003;    // second strain (lowest tension-bar strain of the free design)
  double EZ = 2.1e8;      // modulus, kN/m²
  double fyD = 500000.0;
  double kD = 1.0;
  double epsUD = 0.005;
  double ED = 2.1e8;
  std::int32_t BetonAbzug = 0;  // 1: the bar subtracts the concrete stress at its strain
};

struct Qm {
  std::int32_t nZonen = 1;
  double h = 0.2;
  double zOben[kQm_Zonen] = {};
  double zUnten[kQm_Zonen] = {};
  double zBezug = 0.1;
  double bOben[kQm_Zonen] = {};
  double bUnten[kQm_Zonen] = {};
  double bSteigung[kQm_Zonen] = {};  // width at depth z: bSteigung·z + bAchse
  double bAchse[kQm_Zonen] = {};
  double zAsOben = 0.03;
  double zAsUnten = 0.16;
  double rAsAussen = 0.0;
  double rAsInnen = 0.0;
  Qm_Beton Beton;
  Qm_Stahl StahlOben;    // upper of two added bars; inner ring
  Qm_Stahl StahlUnten;   // lower of two added bars; outer ring
  Qm_Stahl StahlZusatz;  // added bars in every other case
  Qm_Stahl StahlPunkte;  // the record's own bars
  double MinBewehrung = 0.0;  // minimum reinforcement ratio, %
  double AnteilInnen = 0.0;   // share of the bars on the inner ring
  std::int32_t nAs = 0;
  double As[kQm_Staebe] = {};
  double zAs[kQm_Staebe] = {};
  std::int32_t Status = 0;  // bits: 1 mirror built, 2 group input built, 4 ring bars built
  // Circle: R' - R of the 128-gon that stands for it (the tension centroid
  // is measured on the polygon); 0 for every other kind.
  double Radiusversatz = 0.0;
};

struct Qm_Ergebnis {
  double epsOben = 0.0;
  double epsUnten = 0.0;
  double epsAsOben = 0.0;
  double epsAsUnten = 0.0;
  double zBetonkraft = 0.0;
  double zZugkraft = 0.0;
  double AsOben = 0.0;
  double AsUnten = 0.0;
  double AsGesamt = 0.0;
  double gammaVorh = 0.0;
  double VerhaeltnisInnen = 0.0;
  std::int32_t nAs = 0;
  double As[kQm_Staebe] = {};
  double zAs[kQm_Staebe] = {};
  std::int32_t Flags = 0;  // 1 minimum reinforcement governs, 2 symmetric fell back to free
};

// ---------------------------------------------------------------------------
// Record and laws

void Init_Qm_Defaults(Qm* q);
// Kind 0 rectangle (a1 depth, a2 width), 1 T (a3 flange depth, a4 flange
// width), 2 I (a5 bottom flange depth, a6 its width), 3 circle or ring (a1
// radius, a3 hole radius); a7 cover of the upper layer, a8 of the lower one
// (circle: of the rings), a9 reference axis (-1 when set afterwards); all in
// cm. Laws from concrete entry 0 and steel entries 1 (upper) and 0. Answers 1,
// or 0 for another kind (nothing changed).
int Set_Qm_Materialgesetze(Qm* q, int kind, double a1, double a2, double a3, double a4, double a5, double a6,
                           double a7, double a8, double a9, const StahlBeton_Struct* material);
// 64 layers of a circle of radius R with a concentric hole Ri (m): a regular
// 128-gon of the same area.
int Set_Qm_Kreisschichten(Qm* q, double R, double Ri);
void Copy_Qm_Beton(Qm_Beton* target, const Qm_Beton* source, int mitZug);
void Clear_Qm_Ergebnis(Qm_Ergebnis* e);
// Steel stress at a strain; with a concrete law and BetonAbzug set the
// concrete stress at the same strain is subtracted.
double Calc_Qm_Spannung(const Qm_Stahl* s, const Qm_Beton* c, double eps);
double Eval_Qm_Spannungsdehnungslinie(const Qm_Beton* c, double eps);
// Required safety factor by the steel strain (DIN 1045 (7.88) 17.2.2): 1.75
// from 3 ‰, 2.1 in compression, linear between.
double gDIN(double eps);
double Qm_Gesetz_Parabel(double f, double n, double eta);
double Qm_Gesetz_Nichtlinear(double f, double k, double eta);

// ---------------------------------------------------------------------------
// Resultants

// N (kN) and M (kNm about zBezug) of the plane εa (z = 0) to εb (z = h).
// alleZusatz 0 with exactly two added bars gives them StahlOben / StahlUnten.
int Calc_Qm_Spannungsresultierende(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double epsA,
                                   double epsB, int alleZusatz, double* N, double* M);
// Concrete only; M about z = 0.
void Calc_Qm_Betonresultierende(const Qm_Beton* c, int nZonen, const double* zOben, const double* zUnten,
                                const double* bSteigung, const double* bAchse, double epsA, double epsB, double za,
                                double zb, double* N, double* M);
// Depth of the resultant of the tensile bar forces, -1 without tension;
// radiusversatz: the section's Qm::Radiusversatz.
double Calc_Qm_Zugschwerpunkt(int n, const double* As, const double* z, Qm_Beton beton, const Qm_Stahl* laws,
                              double epsA, double epsB, double h, double radiusversatz);
void Int_Qm_Betonzone_Gauss(double c, double m, double z1, double z2, double e0, double g, int gesetz, double f,
                            double eRef, double n, double* N, double* M);
void Int_Qm_Betonzone_Konstant(double s, double m, double c, double z1, double z2, double* N, double* M);

// Resultant calls (Calc_Qm_Spannungsresultierende) since the start of the
// process: the cost measure of the solvers.
long Get_Qm_Resultantenaufrufe();

// ---------------------------------------------------------------------------
// Root finder (Brent)

using Qm_Funktion = double (*)(double x, void* context);
double Find_Nullstelle(double a, double b, Qm_Funktion f, int maxIt, double tol, double ftol, void* context,
                       int* Status);
double Find_Nullstelle_Brent(double a, double fa, double b, double fb, Qm_Funktion f, int maxIt, double tol,
                             double ftol, void* context, int* Status);

// ---------------------------------------------------------------------------
// Ultimate-strain boundary and load angle

// Boundary parameters: zA, z1 (governing steel), zB, z2 (pivot), steel limit,
// epsC, epsCu.
struct Qm_Grenzparameter {
  double zA, z1, zB, z2, epsLim, epsC, epsCu;
};
int Get_Qm_Grenzbereich(double eA, double eB, const Qm_Grenzparameter& p);
int Walk_Qm_Grenzdehnungen(double* eA, double* eB, const Qm_Grenzparameter& p, double t);
double Calc_Qm_Lastwinkel(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N0, double M0,
                          int alleZusatz, double epsA, double epsB, double* lambda);

struct Qm_Pfad {
  double eOben;
  double eUnten;
  std::int32_t Tausch;  // non-zero: the top edge is edge A
  Qm_Grenzparameter p;
  const Qm* q;
  const double* AsZ;
  const double* zAsZ;
  std::int32_t nZ;
  double N0, M0;
  std::int32_t alleZusatz;
};
double Calc_Qm_Pfadwinkel(double t, void* pfad);

struct Qm_Klammer {
  double theta, eA, eB, lambda, ds;
};
inline constexpr int kQm_Klammern = 5;
// The bracket table of one limit-state call: the kQm_Klammern brackets of
// smallest |θ|, the number added, and the previous point of the walk along
// the boundary.
struct Qm_Klammertabelle {
  Qm_Klammer Klammer[kQm_Klammern] = {};
  int Anzahl = 0;
  bool erster_Punkt = true;
  double theta = kQm_Unendlich, eA = 0.0, eB = 0.0, lambda = 0.0;
};
void Clear_Qm_Klammern(Qm_Klammertabelle& t);
void Add_Qm_Klammer(Qm_Klammertabelle& t, double theta, double eA, double eB, double lambda, double ds);
// Starts a walk: the next evaluation only primes the comparison.
void Start_Qm_Grenzpunkte(Qm_Klammertabelle& t);
// The load angle of a boundary point; a sign change against the previous
// point adds that point's bracket.
double Eval_Qm_Grenzpunkt(Qm_Klammertabelle& t, const Qm* q, const double* AsZ, const double* zAsZ, int nZ,
                          double N0, double M0, int alleZusatz, double epsA, double epsB, double ds);

int Find_Extremum_Index(int n, const double* v, int Maximum);
void Sort_Index(const double* v, int* index, int n);

// ---------------------------------------------------------------------------
// Stress-strain diagram of a law (concrete c, else steel s, else nothing):
// the strains from xVon to xBis in n steps of delta, and at each of the n + 1
// points the stress drawn (MN/m²; 0 beyond one step outside the law's range),
// with the smallest and largest stress of the law within that range.

struct Qm_Linienpunkte {
  int n = 0;
  double xVon = 0, xBis = 0, delta = 0;  // strains
  std::vector<double> x;                 // strains of the points
  std::vector<double> y;                 // stresses drawn, MN/m²
  double Spannung_min = 0, Spannung_max = 0;  // MN/m²
};
Qm_Linienpunkte Calc_Qm_Spannungsdehnungslinie(const Qm_Beton* c, const Qm_Stahl* s, double xVon, double xBis);

// ---------------------------------------------------------------------------
// Strain state, limit state

// 0 found within the limit strains, 1 not found (the strains of the
// fallback are returned), 2 a limit strain exceeded by more than 0.1 %.
// auswertungen (optional): the residual calls with flag 1 of this call
// (Powell solves, search and limit states).
int Calc_Qm_Dehnungszustand(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N, double M,
                            int Bewehrungsart, double* epsA, double* epsB, int* auswertungen = nullptr);
// The section of a strain-state solve: check section, added bars and the
// bar layout (Bewehrungsart).
struct Qm_Dehnung_Aufgabe {
  const Qm* q = nullptr;
  const double* AsZ = nullptr;
  const double* zAsZ = nullptr;
  int nZ = 0;
  int layout = 0;
};
// One finite-difference Powell solve (unknowns x0 mean strain, x1 half the
// difference) of the section a under N and M: the residuals are the
// resultants at εa = x0 - x1, εb = x0 + x1 minus the targets, and the solve
// stops when their squared norm meets tol². Answers 1 when that test
// stopped it.
int Solve_Qm_Dehnungszustand(const Qm_Dehnung_Aufgabe& a, double N, double M, double x0, double x1, int maxfev,
                             double tol, double faktor, double* x0_out, double* x1_out, int* evaluations,
                             double* residual, int* code);
// auswertungen (optional): the resultant evaluations of the search and of
// its limit state.
int Search_Qm_Dehnungszustand(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N, double M,
                              int Bewehrungsart, double* epsA, double* epsB, int* auswertungen = nullptr);

// Record of a limit-state call: resultant evaluations, passes of the angle
// search and the last walk step tried.
struct Qm_Grenz_Protokoll {
  int auswertungen = 0;
  int durchgaenge = 0;
  double schritt = 0.0;
};
// 0 found (λ, εa, εb written), 1 start search beyond 1000 evaluations, 2 no
// limit state in the load direction. protokoll (optional) receives the
// record of the call.
int Calc_Qm_Grenzzustand(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N, double M,
                         int Bewehrungsart, double* lambda, double* epsA, double* epsB,
                         Qm_Grenz_Protokoll* protokoll = nullptr);
// Pure bending or pure axial force. 0 found; 1 iteration limit; 2 nothing
// with a factor above 1e-5.
int Calc_Qm_Grenzzustand_Einzelkraft(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N,
                                     double M, int Bewehrungsart, double* lambda, double* epsA, double* epsB);

// ---------------------------------------------------------------------------
// Reinforcement search for two bar groups (strains in per mille)

struct Qm_Schnitt {
  std::int32_t nZonen = 0;
  double h = 0.0;
  double fc = 0.0;
  double fct = 0.0;
  double zOben[kQm_Zonen] = {};
  double zUnten[kQm_Zonen] = {};
  double zBezug = 0.0;
  double bOben[kQm_Zonen] = {};
  double bUnten[kQm_Zonen] = {};
  double bSteigung[kQm_Zonen] = {};
  double bAchse[kQm_Zonen] = {};
};

struct Qm_Bewehrungsgruppe {
  std::int32_t n = 0;
  double fyZ = 0.0;  // kN/m²
  double EZ = 0.0;   // kN/m² per per mille
  double kZ = 1.0;
  double fyD = 0.0;
  double ED = 0.0;
  double kD = 1.0;
  std::int32_t Tabelle[kQm_Zusatzstaebe] = {};
  double Werte[kQm_Zusatzstaebe] = {};
  double z[kQm_Zusatzstaebe] = {};       // bar 0 governs the strain plane
  double Grenze[kQm_Zusatzstaebe] = {};  // largest area of each bar
};

// e[2] strain of the compressed edge, e[4] and e[6] the two strains of the
// governing tension bar (per mille).
struct Qm_Grenzdehnungen {
  double e[8] = {};
};

struct Qm_Bewehrungsergebnis {
  double epsRand = 0.0;  // per mille
  double epsStab = 0.0;  // per mille
  double zBeton = 0.0;   // m below the top edge
  double AsUnten[kQm_Zusatzstaebe] = {};
  double AsOben[kQm_Zusatzstaebe] = {};
};

inline constexpr double kQm_Keine_Grenze = 7853980.0;

// 1 found within the capacities (or nothing to design), 0 not found or the
// last bar over its capacity, -1 found with compression reinforcement.
int Design_Qm_Bewehrungsgruppen(const Qm_Schnitt* s, Qm_Bewehrungsgruppe* oben, Qm_Bewehrungsgruppe* unten,
                                const Qm_Grenzdehnungen* g, const Qm_Beton* beton, const Qm_Stahl* stahlOben,
                                const Qm_Stahl* stahlUnten, int Seite, double N, double M, double gamma, int nAs,
                                const double* As, const double* zAs, Qm_Bewehrungsergebnis* r);
void Clear_Qm_Bewehrungsergebnis(Qm_Bewehrungsergebnis* r, const Qm_Bewehrungsgruppe* oben,
                                 const Qm_Bewehrungsgruppe* unten);
int Fill_Qm_Bewehrungsgruppe(Qm_Bewehrungsergebnis* r, const Qm_Bewehrungsgruppe* g, int unten, double A,
                             double epsRand, double epsStab);

// ---------------------------------------------------------------------------
// Reinforcement design

// Table of the added bars of a design: the two layers of the free and the
// symmetric layouts or the bars of the rings, with their steel laws. The
// design run owns it and hands it to every design of its section; the ring
// bars stay for a further design of the same record with the same ring
// values (owner, layout and the values they were built from).
struct Qm_Zusatzstaebe {
  int n = 0;
  double verhaeltnis = 0.0;  // inner bars / 32
  double z[kQm_Zusatzstaebe] = {};
  Qm_Stahl laws[kQm_Zusatzstaebe];
  const Qm* ring_owner = nullptr;
  int ring_layout = -1;
  double rAussen = 0.0, rInnen = 0.0, zBezug = 0.0, anteil = 0.0;
};

// The design of q for N, M with the required factor; bars receives the
// added bars the design used (a nested fallback design writes the same
// table, as its result then stands for the call).
int Calc_Qm_Bemessung(Qm* q, double N, double M, double gammaErf, int Bewehrungsart, Qm_Ergebnis* e,
                      Qm_Zusatzstaebe& bars);
// Net areas of a layer-0 design with one negative layer: the difference on
// the larger layer, 0 on the other.
void Get_Qm_Nettoflaechen(double AsOben, double AsUnten, double net[2]);
// The factor reached lies more than 0.005 below the required one.
bool Qm_Faktor_Zu_Klein(double gammaVorh, double gammaErf, double epsAsUnten);
// The free design of q on its own (its work data built anew).
int Calc_Qm_Bemessung_Frei(Qm* q, double N, double M, double gammaErf, Qm_Ergebnis* e);
double Calc_Qm_Zweilagen_Flaechen(const Qm* q, double M, double N, double eps1, double eps2, double* Fc, double* Mc,
                                  double* AsOben, double* AsUnten);
int Calc_Qm_Zweilagen_Suche(const Qm* q, double N, double M, double gammaErf, Qm_Ergebnis* e);
double Calc_Qm_Gleichflaeche(const Qm* q, const Qm_Stahl* laws, const double* z, int n, double Nt, double epsA,
                             double epsB, double* sumS, double* sumSz, double* sumAbs, double* Fc, double* Mc,
                             double* Mi, double* A);
int Calc_Qm_Bemessung_Pfad(const Qm* q, const double* z, int n, double N, double M, double gammaErf,
                           Qm_Ergebnis* e);
// 0 balanced (or zero load, or the concrete alone carries it), -1 handed to
// the free layout, -2 the best state by moment area, 1 nothing found.
// bars: the design run's table, handed to the free design a stalled
// moment search falls back to.
int Calc_Qm_Bemessung_Bereiche(const Qm* q, const double* z, int n, double N, double M, double gammaErf,
                               Qm_Ergebnis* e, Qm_Zusatzstaebe& bars);
// Moment residual at the state reached from the context's start by t.
double Qm_Pfad_Momentenrest(double t, void* context);
// Working values of a minimum-reinforcement step: gross concrete area, the
// needed area before scaling, the weights and the scale.
struct Qm_Mindest_Protokoll {
  double Ac = 0.0;
  double dA = 0.0;
  double w[kQm_Zusatzstaebe] = {};
  double k = 0.0;
};
// protokoll (optional) receives the working values of the call.
int Calc_Qm_Mindestbewehrung(const Qm* q, double* AsZ, const double* zAsZ, int iOben, int iUnten, int nZ, double N,
                             double M, int Bewehrungsart, double gammaErf, Qm_Ergebnis* e,
                             Qm_Mindest_Protokoll* protokoll = nullptr);

}  // namespace kuvo
