// Section object engine: reinforced-concrete cross-sections of arbitrary
// shape made of reference-counted objects (nodes, edges, stress-strain lines,
// groups), their stress resultants under a strain plane, the strain state for
// given forces, the failure state along a force direction and the design of
// the scalable reinforcement.
//
// Units: stresses in the unit of the stress-strain line (kN/m² for the
// built-in lines), strains in per mille, lengths in the unit the creator of a
// section chooses, angles in radians (degrees only in the mode service).
// Signs: tension positive, compression negative.
//
// Operations answer 1 for success and 0 for failure and accept null objects
// without effect; the solvers answer 1 when their status is 0 (converged).
// The engine keeps working state in process-wide variables (current section,
// solver context, resultant factors, switch word): one evaluation at a time,
// single thread, not reentrant.
#pragma once

#include <cstdint>

#include "common/mem.h"
#include "common/ptrarr.h"

namespace kuvo {

// Largest single-precision value: an unbounded strain.
inline constexpr double kBTN_BIG = 3.4028234663852886e38;

// ---------------------------------------------------------------------------
// Object model

// Identifier and element number of every object of the model: the common
// object header, then the creator's identifier. The element number is the
// header's user word, read as signed.
std::int32_t GetObjectId(const void* object);

struct BTN_Dehnungsebene {  // polar form of a strain plane
  double phi;               // direction of the gradient (rad)
  double eps0;              // strain at the frame origin (‰)
  double kappa;             // gradient magnitude (‰ per length unit)
  double w;                 // factor of the groups' pre-strain planes
};

struct BTN_Dehnungsebene_Kartesisch {
  double eps0, kappa_y, kappa_z, w;
};

struct Spannungsdehnungssegment {
  double x0;          // reference strain
  double ub;          // upper strain bound (inclusive)
  double stress_step; // jump of the stress at ub
  double slope_step;  // jump of the tangent at ub
  double a, b, s, e;  // sigma = a + b f((eps - x0) s), exponent e
  std::int32_t kind;  // -1: no stress
};

struct Spannungsdehnungslinie {
  ObjectHeader header;
  std::int32_t id;
  std::uint32_t typ;  // bits 0-14 material kind, 0x8000 built-in, bits 24-31 law form
  char* name;
  double p[10];  // betaD betaZ epsD epsZ epsu epsV exponent steigung kappaV angleV
  BTN_Dehnungsebene wirksam;  // plane in effect written by the integration
  BTN_Dehnungsebene eigen;    // the line's own pre-strain plane
  std::int32_t nseg;
  Spannungsdehnungssegment seg[10];
};

struct Querschnittsknoten {
  ObjectHeader header;
  std::int32_t id;
  double y, z;    // section coordinates
  double yl, zl;  // coordinates in the reference frame
};

struct Querschnittskante {
  ObjectHeader header;
  std::int32_t id;
  std::int32_t typ;  // 1 arc (sagitta non-zero), 0 straight
  Querschnittsknoten* anf;
  Querschnittsknoten* end;
  double stich;
};

struct BTN_Querschnittspunkt {
  Querschnittsknoten* knoten;
  double flaeche;
};

struct BTN_Querschnittslinie {
  Querschnittskante* kante;
  double dicke;
};

struct BTN_Gruppenfaktor {
  std::int32_t selector;  // non-zero on a steel-like line: scalable steel group
  double factor;
};

struct BTN_Vordehnung {  // p0 + p1 y + p2 z; flags bit 0x10000 marks it active
  double p0, p1, p2;
  std::int32_t flags;
};

struct Querschnittsgruppe {
  ObjectHeader header;
  std::int32_t id;
  std::int32_t kind;  // 0 points, 1 area, 2 circle, 3 line group
  Spannungsdehnungslinie* linie;
  union {
    PtrArray* liste;                // kinds 0, 1, 3
    Querschnittsknoten* zentrum;    // kind 2
  } teil;
  double radius;
  BTN_Gruppenfaktor faktor;
  BTN_Vordehnung vordehnung;
};

struct BTN_Bezugssystem {
  double y0, z0, alpha;
};

struct Dehnungsbegrenzung {
  std::int32_t flags;  // 1 residual slope, 2 not type 1, 4 not type 2, 0x1000 no own planes, 0x2000 pre-strain
  double value;
};

struct BTN_Querschnitt {
  ObjectHeader header;
  std::int32_t id;
  std::int32_t max_nummer;
  PtrArray* knoten;
  PtrArray* kanten;
  PtrArray* linien;
  PtrArray* gruppen;
  BTN_Bezugssystem frame;
  BTN_Bezugssystem frame_used;
  double d[9];  // strain-limit summary
  Dehnungsbegrenzung begrenzung;
  std::uint32_t state;
  std::int32_t user_size;
  // Factor on the lines' own pre-strain planes in this section's solves (1;
  // the equilibrium fallback scales it for a start from the failure state).
  double linienfaktor;
  // Factors on the resultant components N, My, Mz, W of this section (and
  // their products on the tangent rows) while active; 1 when created.
  double resultantenfaktoren[4];
  std::int32_t resultantenfaktoren_aktiv;
  // Analysis switch word of this section (0 when created): bit 0x10000 lets
  // the groups' pre-strain blocks act.
  std::int32_t schalter;
};
// The creator's user bytes that follow the record.
unsigned char* Get_BTN_Querschnitt_Benutzerdaten(BTN_Querschnitt* q);

BTN_Querschnitt* Create_BTN_QuerschnittEx(std::int32_t id, std::int32_t user_size);
Querschnittsgruppe* Create_BTN_Querschnittspunktgruppe(std::int32_t id, Spannungsdehnungslinie* linie);
Querschnittsgruppe* Create_BTN_Querschnittsflaeche(std::int32_t id, Spannungsdehnungslinie* linie);
Querschnittsgruppe* Create_BTN_Querschnittskreis(std::int32_t id, Spannungsdehnungslinie* linie,
                                                 Querschnittsknoten* zentrum, double radius);
// Line group (thin strips), an addition of this engine.
Querschnittsgruppe* Create_BTN_Querschnittsliniengruppe(std::int32_t id, Spannungsdehnungslinie* linie);
Querschnittskante* Create_BTN_Querschnittskante(std::int32_t id, Querschnittsknoten* anf, Querschnittsknoten* end,
                                                double stich);
Querschnittsknoten* Create_BTN_Querschnittsknoten(std::int32_t id, double y, double z);

int Add_BTN_Querschnittsknoten(BTN_Querschnitt* q, Querschnittsknoten* k);
int Add_BTN_Querschnittskante(BTN_Querschnitt* q, Querschnittskante* k);
int Add_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, Spannungsdehnungslinie* l);
int Add_BTN_Querschnittsgruppe(BTN_Querschnitt* q, Querschnittsgruppe* g);
BTN_Querschnittspunkt* Add_BTN_Querschnittspunkt(Querschnittsgruppe* g, Querschnittsknoten* k, double flaeche);
int Add_BTN_Flaechenkante(Querschnittsgruppe* g, Querschnittskante* k);
BTN_Querschnittslinie* Add_BTN_Querschnittslinie(Querschnittsgruppe* g, Querschnittskante* k, double dicke);

Querschnittsgruppe* Get_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, std::int32_t i);
std::int32_t Get_BTN_Anzahl_Querschnittsgruppen(const BTN_Querschnitt* q);
Querschnittsknoten* Get_BTN_Querschnittsknoten(const BTN_Querschnitt* q, std::int32_t i);
std::int32_t Get_BTN_Anzahl_Querschnittsknoten(const BTN_Querschnitt* q);
Querschnittsgruppe* Find_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, std::int32_t id);
Spannungsdehnungslinie* Find_BTN_Spannungsdehnungslinie(const BTN_Querschnitt* q, std::int32_t id);
BTN_Querschnittspunkt* Get_BTN_Querschnittspunkt(const Querschnittsgruppe* g, std::int32_t i);
std::int32_t Get_BTN_Anzahl_Querschnittspunkte(const Querschnittsgruppe* g);
Querschnittskante* Get_BTN_Flaechenkante(const Querschnittsgruppe* g, std::int32_t i);
std::int32_t Get_BTN_Anzahl_Flaechenkanten(const Querschnittsgruppe* g);
BTN_Querschnittslinie* Get_BTN_Querschnittslinie(const Querschnittsgruppe* g, std::int32_t i);
std::int32_t Get_BTN_Anzahl_Querschnittslinien(const Querschnittsgruppe* g);

int Set_BTN_Querschnittsknoten(Querschnittsknoten* k, double y, double z);
BTN_Gruppenfaktor Set_BTN_Gruppe_Faktor(Querschnittsgruppe* g, const BTN_Gruppenfaktor* neu);
// Stores the block when it acts under the switch word of the section q the
// group is built for, else a cleared block.
int Set_BTN_Gruppe_Vordehnung(const BTN_Querschnitt* q, Querschnittsgruppe* g, const BTN_Vordehnung* block);

void Destroy_BTN_Querschnitt(BTN_Querschnitt* q);
void Destroy_BTN_Querschnittsgruppe(Querschnittsgruppe* g);
void Destroy_BTN_Querschnittskante(Querschnittskante* k);
void Destroy_BTN_Querschnittsknoten(Querschnittsknoten* k);

// ---------------------------------------------------------------------------
// Stress-strain lines

struct BTN_Linienparameter {
  double p[10];
};

Spannungsdehnungslinie* Create_BTN_Spannungsdehnungslinie(std::int32_t id, std::uint32_t typ, const char* name,
                                                          const double* words);
Spannungsdehnungslinie* Copy_BTN_Spannungsdehnungslinie(const Spannungsdehnungslinie* l);
void Destroy_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* l);
// The built-in lines (shared, never written): a section takes a copy
// (Copy_BTN_Spannungsdehnungslinie), as its solves write into its lines.
const Spannungsdehnungslinie* Find_BTN_Standard_Spannungsdehnungslinie(const char* name);
const Spannungsdehnungslinie* Get_Standard_Spannungsdehnungslinie(const char* name);
// The 25 built-in lines in table order.
const Spannungsdehnungslinie* Get_BTN_Standardlinie(std::int32_t index);
inline constexpr int kBTN_Anzahl_Standardlinien = 25;
BTN_Linienparameter Get_BTN_Spannungsdehnungsparameter(const Querschnittsgruppe* g);
BTN_Linienparameter Set_BTN_Spannungsdehnungsparameter(Querschnittsgruppe* g, const double* words);
int Set_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, Spannungsdehnungslinie* l, const double* words);
int Make_BTN_Stahl_Spannungsdehnungsparameter(double E, double f, double epsu, double Eh, double* words);
int Get_BTN_Linien_Grenzdehnungen(const Spannungsdehnungslinie* l, double* lower, double* upper);
int Build_BTN_Spannungsdehnungssegmente(Spannungsdehnungslinie* l, const Dehnungsbegrenzung* setting);
int Calc_BTN_Spannung(const Spannungsdehnungslinie* l, double eps, double* stress);
int Cut_BTN_Segmente(BTN_Querschnitt* q, std::int32_t which);
// Stress and tangent of a segment at a strain (kinds of the segment table).
double Calc_BTN_Segment_Spannung(const Spannungsdehnungssegment& s, double eps);
double Calc_BTN_Segment_Tangente(const Spannungsdehnungssegment& s, double eps);

// ---------------------------------------------------------------------------
// Derived data and frames

// State bits of a section: derived data up to date, pre-strains tested and
// found.
inline constexpr std::uint32_t kBTN_Knoten = 0x1;
inline constexpr std::uint32_t kBTN_Grenzen = 0x2;
inline constexpr std::uint32_t kBTN_Segmente = 0x4;
inline constexpr std::uint32_t kBTN_Vordehnung_getestet = 0x10000;
inline constexpr std::uint32_t kBTN_Vordehnung_aktiv = 0x20000;

int Update_BTN_Querschnitt(BTN_Querschnitt* q, std::uint32_t mask);
int Invalidate_BTN_Querschnitt(BTN_Querschnitt* q, std::uint32_t mask);
int Get_BTN_Dehnungsbegrenzung(const BTN_Querschnitt* q, Dehnungsbegrenzung* out);
int Set_BTN_Dehnungsbegrenzung(BTN_Querschnitt* q, const Dehnungsbegrenzung* setting);
int Set_BTN_Bezugssystem(BTN_Querschnitt* q, const BTN_Bezugssystem* frame, std::int32_t flags);
int Set_BTN_Bezugssystem_Werte(BTN_Querschnitt* q, double y0, double z0, double alpha, std::int32_t flags);
int Invert_BTN_Bezugssystem(const BTN_Bezugssystem* src, BTN_Bezugssystem* dst, std::int32_t flags);
int Transform_BTN_Vordehnung(const BTN_Vordehnung* block, double u, double v, double angle, BTN_Vordehnung* out);
int Calc_BTN_Knotenkoordinaten(BTN_Querschnitt* q);
int Calc_BTN_Dehnungsgrenzen(BTN_Querschnitt* q);
int Build_BTN_Alle_Segmente(BTN_Querschnitt* q);
int Test_BTN_Vordehnungen(BTN_Querschnitt* q);

// Analysis switch word of a section and the pre-strain queries. A block
// acts in a section whose switch word has 0x10000 when it carries the flag
// 0x10000 and a non-zero value; a null section has the switch word 0.
void Set_BTN_Berechnungsschalter(BTN_Querschnitt* q, std::int32_t word);
std::int32_t Get_BTN_Berechnungsschalter(const BTN_Querschnitt* q);
int Check_BTN_Querschnitt_Vordehnung(const BTN_Querschnitt* q);
int Check_BTN_Vordehnung(const BTN_Querschnitt* q, const BTN_Vordehnung* block);
double Calc_BTN_Vordehnung(const BTN_Querschnitt* q, const BTN_Vordehnung* block, double y, double z);
// The block alone: the flag 0x10000 and a non-zero value (-0.0 counts as
// zero), whatever a switch word says.
int Check_BTN_Vordehnungsblock(const BTN_Vordehnung* block);

// ---------------------------------------------------------------------------
// Planes, resultants, kernels

struct BTN_Spannungsresultierende {
  double r[5][4];  // row 0 values (N, My, Mz, W); rows 1-4 d/d(eps0, kappa_y, kappa_z, w)
};

struct BTN_Nulllinie {
  double angle, y, z;
};

int Convert_BTN_Dehnungsebene_Kartesisch(const BTN_Dehnungsebene* in, BTN_Dehnungsebene_Kartesisch* out);
int Convert_BTN_Dehnungsebene_Polar(const BTN_Dehnungsebene_Kartesisch* in, BTN_Dehnungsebene* out);
int Add_BTN_Dehnungsebene(const BTN_Dehnungsebene* a, const BTN_Dehnungsebene* b, BTN_Dehnungsebene* out);
int Convert_BTN_Vordehnung_Polar(const BTN_Vordehnung* block, double w, BTN_Dehnungsebene* out);
int Calc_BTN_Nulllinie(const BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Nulllinie* out);
int Calc_BTN_Punkt_Zustand(const BTN_Querschnitt* q, const Querschnittsgruppe* g, const BTN_Dehnungsebene* plane,
                           double y, double z, double* strain, double* stress);
void Set_BTN_Linienvordehnungsfaktor(BTN_Querschnitt* q, double f);
double Get_BTN_Linienvordehnungsfaktor(const BTN_Querschnitt* q);

int Integrate_BTN_Punktgruppe(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                              double d, BTN_Spannungsresultierende* out, std::int32_t mode);
int Integrate_BTN_Punkt(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const BTN_Querschnittspunkt* p,
                        double d, BTN_Spannungsresultierende* out, std::int32_t mode);
int Integrate_BTN_Flaeche(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                          double d, BTN_Spannungsresultierende* out, std::int32_t mode);
int Integrate_BTN_Flaechenkante(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittskante* k,
                                double d, BTN_Spannungsresultierende* out, std::int32_t mode);
int Integrate_BTN_Kreis(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsknoten* zentrum,
                        double radius, double d, BTN_Spannungsresultierende* out, std::int32_t mode);
int Integrate_BTN_Liniengruppe(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                               double d, BTN_Spannungsresultierende* out, std::int32_t mode);
int Integrate_BTN_Linie(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittskante* k, double d,
                        BTN_Spannungsresultierende* out, std::int32_t mode);

int Calc_BTN_Spannungsresultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D, double* out);
int Calc_BTN_Spannungsresultierende_Tangente(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D,
                                             BTN_Spannungsresultierende* out);
int Integrate_BTN_Spannungsresultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D,
                                         BTN_Spannungsresultierende* out, std::int32_t mode);
int Integrate_BTN_Gruppe(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, const Querschnittsgruppe* g, double D,
                         BTN_Spannungsresultierende* out, std::int32_t mode);
int Add_BTN_Spannungsresultierende(const BTN_Spannungsresultierende* a, const BTN_Spannungsresultierende* b,
                                   BTN_Spannungsresultierende* out);
int Add_BTN_Resultantenzeile(const double* a, const double* b, double* out);
// Factors of q's resultants (null: none, all 1); the getter answers the
// buffer filled (q's own array for no buffer) or null when none are active.
int Set_BTN_Resultantenfaktoren(BTN_Querschnitt* q, const double* f);
double* Get_BTN_Resultantenfaktoren(BTN_Querschnitt* q, double* buffer);
int Calc_BTN_Zug_Druck_Resultierende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double D, double* out);

// Section values (A, ys, zs, Iyy0, Izz0, Iyz0, I1, I2, alpha, Se).
struct BTN_Querschnittswerte {
  double v[10];
};
int Calc_BTN_Querschnittswerte(BTN_Querschnitt* q, std::int32_t selection, std::int32_t level,
                               BTN_Querschnittswerte* out);
int Calc_BTN_Gruppe_Querschnittswerte(BTN_Querschnitt* q, const Querschnittsgruppe* g, std::int32_t level,
                                      BTN_Querschnittswerte* out);

// ---------------------------------------------------------------------------
// Limit strains

struct BTN_Grenzdehnungsparameter {
  double angle, t;
};
struct BTN_Randdehnungen {
  double v[9];  // phi, concrete min/max, steel min/max, their y'
};
struct BTN_Dehnungsausnutzung {
  double v[3];
};

int Calc_BTN_Randdehnungen(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Randdehnungen* out);
int Calc_BTN_Grenzdehnungsebene(BTN_Querschnitt* q, const BTN_Grenzdehnungsparameter* par, BTN_Dehnungsebene* out);
int Calc_BTN_Grenzresultierende(BTN_Querschnitt* q, const BTN_Grenzdehnungsparameter* par, double D, double* out);
int Calc_BTN_Dehnungsebene_aus_Randdehnungen(BTN_Querschnitt* q, const double* edge, std::int32_t flags,
                                             BTN_Dehnungsebene* out);
int Calc_BTN_Dehnungsausnutzung(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Dehnungsausnutzung* out);

// ---------------------------------------------------------------------------
// Solvers

struct BTN_Iterationssteuerung {
  double tol;
  std::int32_t maxfev;
};

struct BTN_Gleichgewichtszustand {
  BTN_Dehnungsebene plane;
  double residual;
  std::int32_t evaluations;
  std::int32_t status;
};

struct BTN_Grenzzustand {
  BTN_Dehnungsebene plane;
  double R[4];
  double residual;
  std::int32_t evaluations;
  double lambda;
  double utilisation;
  std::int32_t status;
};

struct BTN_Bruchrandzustand {
  BTN_Grenzdehnungsparameter pair;
  double R[4];
  double residual;
  std::int32_t evaluations;
  double lambda;
  std::int32_t status;
};

struct BTN_Bemessungsvorgabe {
  double lambda_min, lambda_max, area, gamma0;
};

struct BTN_Bemessungsergebnis {
  BTN_Grenzzustand state;
  double lambda;
  std::int32_t flags;  // 0x1 lower bound governs, 0x2 even lambda_max fails, 0x1000 invalid
};

int Solve_BTN_Gleichgewicht(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                            BTN_Gleichgewichtszustand* result, std::int32_t flags);
// Start plane of the equilibrium solve of q for the forces F.
void Calc_BTN_Startebene(BTN_Querschnitt* q, const double* F, BTN_Dehnungsebene* out);
void Get_BTN_Vordehnungsbereich(BTN_Querschnitt* q, double* out);
// Residual weights k[4] of the weighted solves of q for the forces F.
void Calc_BTN_Residuengewichte(BTN_Querschnitt* q, const double* F, double* k);
void Scale_BTN_Vektor(double* v, double s);
double Dot_BTN_Vektor(const double* a, const double* b);
// Forces about the origin moved to the reference point (yr, zr).
void Shift_BTN_Schnittgroessen(double yr, double zr, double* F);

int Calc_BTN_Dehnungszustand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                             BTN_Grenzzustand* result, std::int32_t flags, double LF);
int Calc_BTN_Grenzzustand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                          BTN_Grenzzustand* result, std::int32_t flags);
int Calc_BTN_Bezugswerte(BTN_Querschnitt* q, const double* F, double D, double* ref, double* yr, double* zr);
double Calc_BTN_Lastskalierung(const double* F, const double* ref);
int Calc_BTN_Gleichgewicht(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                           BTN_Gleichgewichtszustand* result, std::int32_t flags);

int Solve_BTN_Bruchrand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                        double yr, double zr, BTN_Bruchrandzustand* result, std::int32_t flags);
int Find_BTN_Grenzdehnungsparameter(BTN_Querschnitt* q, const double* F, double D, double yr, double zr,
                                    BTN_Grenzdehnungsparameter* out);
// Direction basis of the context's target (d, b1, b2, b3), for tests.
void Build_BTN_Richtungsbasis(const double* target, double* d, double* b1, double* b2, double* b3);

int Solve_BTN_Grenzzustand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                           double yr, double zr, BTN_Grenzzustand* result, std::int32_t flags, double LF);

// Bracketing steps before the design search gives up with flag 0x1000 and
// the last trial lambda (200; a smaller limit for tests of that exit).
inline constexpr int kBTN_Bemessung_Max_Schritte = 200;
int Calc_BTN_Bemessung(BTN_Querschnitt* q, const double* F, const BTN_Bemessungsvorgabe* in,
                       const BTN_Iterationssteuerung* control, BTN_Bemessungsergebnis* out, std::int32_t flags,
                       int max_steps = kBTN_Bemessung_Max_Schritte);
// The direct solve of plane and log lambda; lambda stays within the range
// of the input (lambda_min at least 0, lambda_max at least lambda_min).
int Solve_BTN_Bemessung(BTN_Querschnitt* q, const double* F, const BTN_Bemessungsvorgabe* in,
                        const BTN_Iterationssteuerung* control, BTN_Bemessungsergebnis* out, std::int32_t flags);
// Range of the steel factor of a design run and the solve's variable
// x = log lambda (lambda limited to the range, at least 1e-10).
struct BTN_Stahlfaktorbereich {
  double lmin = 0.0, lmax = 0.0, log_min = 0.0, log_max = 0.0;
};
BTN_Stahlfaktorbereich Make_BTN_Stahlfaktorbereich(double lmin, double lmax);
BTN_Stahlfaktorbereich Make_BTN_Stahlfaktorbereich(const BTN_Bemessungsvorgabe& in);
double Calc_BTN_Stahlfaktor_Log(const BTN_Stahlfaktorbereich& r, double lambda);
double Calc_BTN_Stahlfaktor_Exp(const BTN_Stahlfaktorbereich& r, double x);
int Calc_BTN_Sicherheitsbeiwert(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double gamma0, double* gamma,
                                BTN_Randdehnungen* extremes);
double Calc_BTN_Sicherheitsbeiwert_Stahldehnung(double gamma0, double eps_s);

// ---------------------------------------------------------------------------
// Mode service

struct BTN_Modusvorgabe {
  double in[6];
};
struct BTN_Modusergebnis {
  double v[535];
};
inline constexpr int kBTN_Stichpunkte = 256;

// Mode 1 to 5 of section q (1 edge strains, 2 equilibrium, 3 limit state,
// 4 design, 5 lever arm). momente_um_schwerpunkt: the given moments refer
// to the concrete centroid, else to the section's origin. Answers 1; the
// record is all zero when q is null, the mode unknown or the mode fails.
int Calc_BTN_Querschnitt_Modus(BTN_Querschnitt* q, bool momente_um_schwerpunkt, std::int32_t mode,
                               const BTN_Modusvorgabe* in, BTN_Modusergebnis* out);
int Calc_BTN_Punktzustaende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Modusergebnis* out);
int Find_BTN_Extrempunkte(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Modusergebnis* out);
int Calc_BTN_Dehnung_Polar(const BTN_Dehnungsebene* plane, double y, double z, double* strain);

}  // namespace kuvo
