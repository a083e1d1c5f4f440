// The kernels of the fastener connection calculation: yield moments and
// diameter tables, embedding strengths, penetration and required
// thicknesses, plate class, the lateral capacity kernels (simplified method,
// failure modes steel-to-timber and timber-to-timber), the rope effect,
// connectors, spacings, plate holes, K_ser and washers.
//
// Units: d, lengths, thicknesses and spacings in mm; ρ in kg/m³; strengths
// in N/mm²; yield moments in N·mm; capacities in N per fastener and shear
// plane. Angles between force and grain in radians, the fastener-axis
// angle in degrees (unless a function says otherwise). The kernels are pure
// computations; those that depend on the design code take its rules
// (Holz_Regeln: DIN 1052, or EN 1995-1-1 with an annex block) as their first
// argument. Result pointers may be null
// unless a function says otherwise.
#pragma once

#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber {

constexpr double kVM_Pi = 3.14159265359;

// A capacity is never negative and never NaN: such values become 0.
inline double VM_Kapazitaet(double R) { return (R > 0.0 && R < 1e300) ? R : 0.0; }

// ---------------------------------------------------------------------------
// Yield moments and diameter tables.

double Calc_My_k_03(double d, double fu);   // 0.3 · f_u · d^2.6
double Calc_My_k_015(double d, double fu);  // 0.15 · f_u · d^2.6
double Calc_My_k_150d3(double d);           // 150 · d³ (staples)
double Calc_VM_Potenzwert_EC(const Holz_Regeln& regeln, double d);     // annex set: 60 · d^2.6, else 0
double Get_VM_Tabelle_d_DIN(const Holz_Regeln& regeln, double d);      // annex set: 90 · d^2.6, else the SPAX table
double Get_VM_Tabelle_d_A(double d);        // ASSY yield moments, first table
double Get_VM_Tabelle_d_B(double d);        // ASSY yield moments, second table
double Get_VM_Tabelle_d_C(double d, int art);  // Simpson nails
double Get_VM_Tabelle_d_D(double d);        // effective diameter of a threaded bolt
double Get_VM_Tabelle_d_E(double d);        // ASSY, axial values
double Get_VM_Tabelle_d_F(double d, int flag);
double Get_VM_Tabelle_d_G(const Holz_Regeln& regeln, double d);        // SPAX, axial values
double Get_VM_Tabelle_d_H(double d);

// Outer washer diameter d_u by fastener diameter and washer kind (0
// ordinary, 1 and 2 countersunk ASSY "gepresst"/"gedreht", 3 SPAX); -1.0
// when the table has none.
double Get_VM_Scheibendurchmesser(double d, signed char art);

// ---------------------------------------------------------------------------
// Embedding strength.

double Calc_fhk_Holz_Nagel(double d, double rho, int vorgebohrt);
double Calc_fhk_Sperrholz_Nagel(double d, double rho, int vorgebohrt);
double Calc_fhk_Spanplatte_Nagel(double d, double t, int vorgebohrt);
double Calc_fhk_Faserplatte(double d, double t);
double Calc_fhk_Gipskarton(double d, double t);
double Calc_fhk_Fermacell(double d, double t);
double Calc_fh0k_Bolzen(double d, double rho);
double Calc_fh0k_Sperrholz_Bolzen(double d, double rho);
double Calc_fh0k_Spanplatte_Bolzen(double d, double t);
double Calc_fh0k_Kerto(double d);
double Calc_fhak(double fh0k, double alpha, double k90);
double Get_k90(const Holz_Regeln& regeln, double d, int material);

// Both embedding strengths; answers the message code (0, 1008, 158, 159).
int Calc_Lochleibungsfestigkeit(const Holz_Regeln& regeln, double* fh1, double* fh2, double d, int typ, int vorgebohrt,
                                double alpha1, double alpha2, double t1, double t2, double rho1,
                                double rho2, int material1, int material2, int guete1, int guete2,
                                const VM_Lochleibungsansatz* ansatz1,
                                const VM_Lochleibungsansatz* ansatz2);
// The same, each requested result scaled: f_h,1 · b1/a1, f_h,2 · b2/a2.
int Calc_Lochleibung_Skaliert(const Holz_Regeln& regeln, double a1, double a2, double b1, double b2, double* fh1,
                              double* fh2, double d, int typ, int vorgebohrt, double alpha1,
                              double alpha2, double t1, double t2, double rho1, double rho2,
                              int material1, int material2, int guete1, int guete2,
                              const VM_Lochleibungsansatz* ansatz1,
                              const VM_Lochleibungsansatz* ansatz2);

// ---------------------------------------------------------------------------
// Penetration, required thicknesses, simplified capacity of nails.

double Calc_Mindestholzdicke_5he(double x);  // max(5x, 24)
double Calc_Mindestholzdicke_3he(double x);  // max(3x, 24)
double Calc_VM_Interpolation_9d_10d(double d, double r, double* laenge);
double Get_VM_Plattenmindestdicke(int material, int guete, double d, double* t_min);
int Calc_VM_Eindringtiefe(const Holz_Regeln& regeln, int schnitt, double d, double l, double winkel, double t1, double t2,
                          double* eindringtiefe, int* scherfugen);
double Calc_VM_treq_A(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                      int bolzen, double alpha, double x, double fu, double t, double rho,
                      int material, int guete, const VM_Lochleibungsansatz* ansatz1,
                      const VM_Lochleibungsansatz* ansatz2);
double Calc_VM_treq_B(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                      int bolzen, double alpha, double x, double fu, double t, double rho,
                      int material, int guete, const VM_Lochleibungsansatz* ansatz1,
                      const VM_Lochleibungsansatz* ansatz2);
double Calc_VM_treq_C(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                      int bolzen, double alpha, double x, double fu, double t, double rho,
                      int material, int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
                      const VM_Lochleibungsansatz* ansatz2);
double Calc_VM_treq_Seitenholz(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                               int bolzen, double alpha1, double alpha2, double x, double fu,
                               double t1, double t2, double rho1, double rho2, int material1,
                               int material2, int guete1, int guete2,
                               const VM_Lochleibungsansatz* ansatz1,
                               const VM_Lochleibungsansatz* ansatz2);
double Calc_VM_treq_Spitzenseite(const Holz_Regeln& regeln, double d, int typ, int vorgebohrt, int zulassung, int lochspiel,
                                 int bolzen, double alpha1, double alpha2, double x, double fu,
                                 double t1, double t2, double rho1, double rho2, int material1,
                                 int material2, int guete1, int guete2,
                                 const VM_Lochleibungsansatz* ansatz1,
                                 const VM_Lochleibungsansatz* ansatz2);
double Calc_VM_treq_Mittelholz(const Holz_Regeln& regeln, int schnitt, double d, double l, double winkel, int typ,
                               int vorgebohrt, int zulassung, int lochspiel, int bolzen,
                               double alpha1, double alpha2, double x, double fu, double t1,
                               double t2, double rho1, double rho2, int material1, int material2,
                               int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
                               const VM_Lochleibungsansatz* ansatz2);
int Calc_VM_Rk_Abscheren(const Holz_Regeln& regeln, int typ, double fu, int schnitt, double d, double l, double winkel,
                         int vorgebohrt, int zulassung, int bolzen, double t1, double t2,
                         double rho1, double rho2, int material1, int material2, int guete1,
                         int guete2, const VM_Lochleibungsansatz* ansatz1,
                         const VM_Lochleibungsansatz* ansatz2, double* eindringtiefe,
                         int* scherfugen, double* eta, double* t1_erf, double* t2_erf);
double Calc_VM_Rk_Nagel_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu, int vorgebohrt,
                                    double t1, double t2, double rho1, double rho2,
                                    double alpha1, double alpha2, int material1, int material2,
                                    int guete1, int guete2, const VM_Lochleibungsansatz* ansatz1,
                                    const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);

// ---------------------------------------------------------------------------
// Plate class and plate holes.

int Calc_VM_Blechklasse(int typ, int material, double d_ref, double t_blech, double* r);
void Calc_VM_Blechabstaende(double d, int lochspiel, double* p1, double* e1, double* e2,
                            double* p2);
double Calc_VM_Blech_k1(double d, int lochspiel);
double Calc_VM_Blech_alphab(double d, int lochspiel);
double Calc_VM_Blech_k1_alphab(double d, int lochspiel, double fu, double* k1, double* alphab);
double Calc_VM_Lochleibung_Aluminium(double d, double t, int lochspiel, double fu, double* k1,
                                     double* alphab);

// ---------------------------------------------------------------------------
// Connectors and the nail minimum thicknesses.

double Calc_kalpha_Duebel(double dc, double alpha_grad);
double Calc_Ringduebel_Rk_t1t2(double dc, double he, double alpha_grad, double t1, double t2,
                               double rho, VM_Ergebnis* erg);
double Calc_Ringduebel_Rk_t2(const Holz_Regeln& regeln, double dc, double he, double alpha_grad, double t1, double t,
                             double rho, VM_Ergebnis* erg);
double Calc_Scheibenduebel_C_Rk_t1t2(const Holz_Regeln& regeln, int typ, double dc, double d, double he, double t1,
                                     double t2, double rho, VM_Ergebnis* erg);
double Calc_Scheibenduebel_C_Rk_t2(const Holz_Regeln& regeln, int typ, double dc, double d, double he, double t,
                                   double rho, VM_Ergebnis* erg);
double Calc_Mindestholzdicke_Nagel(double d, double rho);
double Calc_Mindestholzdicke_Nagel_Spalt(double d, double rho);

// ---------------------------------------------------------------------------
// Lateral capacity.

// Yield moment M_y,k by fastener type: bolts with the thread flag at the
// stress diameter, SPAX and ASSY screws from their tables (selector),
// plain screws 0.15 f_u d^2.6 (simplified kernels: half of 0.3 f_u d^2.6),
// Simpson CSA from its table, staples 150 d³ (not in the simplified
// kernels), every other 0.3 f_u d^2.6.
double VM_Fliessmoment(const Holz_Regeln& regeln, int typ, int bolzen, int zulassung, double d, double fu,
                       bool vereinfacht);

// Tensile strength f_u of the fastener steel (N/mm²) that every lateral
// kernel takes: a dowel, a bolt or a connector (with its bolt) of a steel
// grade (code ≥ 0) has the grade's f_u, whichever member is the plate and
// whatever the method; a negative code and every other fastener (nails,
// staples, screws: their wire strength) the record's f_u.
double VM_Stahl_fu(const VM_Verbindung& vm);

// Partial factor of a failure mode (1 to 29) for the method.
double Get_VM_Beiwert_nach_Code(const Holz_Regeln& regeln, int modus, int verfahren);

// Simplified method, a metal plate as member 1 (A: nails and screws; B:
// dowels and bolts) or as member 2 (C).
double Calc_VM_Abscheren_A(const Holz_Regeln& regeln, int typ, int schnitt, double d, double l, double winkel, double t2,
                           int vorgebohrt, int zulassung, double t1, double alpha2, double fu,
                           int material1, int material2, int guete1, int guete2, double rho2,
                           VM_Ergebnis* erg);
// Simplified method, nails, staples and screws through a metal plate in the
// middle of a double shear connection: per shear plane R = 1.4 · η ·
// √(2 M_y f_h d), the plate thick for any thickness (as in the failure modes
// of a middle plate), f_h the fastener's own embedding strength in the
// timber side member (t1, α1, material, grade, ρ; nails and screws of d ≤ 8
// without predrilling 0.082 ρ_k d^−0.3), η the thinner of t1 and the
// point-side penetration p over the required thickness (nails 10 d, other
// fasteners 4.6 √(M_y / (f_h d))).
double Calc_VM_Abscheren_Mittelblech(const Holz_Regeln& regeln, int typ, double d, double t1, double p,
                                     int vorgebohrt, int zulassung, double alpha1, double fu,
                                     int material1, int guete1, double rho1,
                                     const VM_Lochleibungsansatz* ansatz1, VM_Ergebnis* erg);
double Calc_VM_Abscheren_B(const Holz_Regeln& regeln, int typ, int schnitt, double d, double d_ref, double t2,
                           int vorgebohrt, int zulassung, int lochspiel, int bolzen, double t1,
                           double alpha2, double fu, int material1, int material2, int guete1,
                           int guete2, double rho2, VM_Ergebnis* erg);
double Calc_VM_Abscheren_Duennblech(const Holz_Regeln& regeln, int typ, int schnitt, double d, double t, int vorgebohrt,
                                    int zulassung, int lochspiel, int bolzen, double alpha,
                                    double fu, int material, int guete, double rho,
                                    const VM_Lochleibungsansatz* ansatz1,
                                    const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);
double Calc_VM_Abscheren_C(const Holz_Regeln& regeln, int typ, int schnitt, double d, double t, int vorgebohrt,
                           int zulassung, int lochspiel, int bolzen, double alpha, double fu,
                           int material, int guete, double rho,
                           const VM_Lochleibungsansatz* ansatz1,
                           const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);

// Failure modes (Johansen). Every mode ends as its value plus, where the
// fastener yields in it, the rope-effect share (EN 1995-1-1 8.2.2(2): the
// embedding-only modes hold none). The characteristic kernels (Stahl_B, E,
// Holz) take the share ΔF_v stored in erg and leave there the share that
// the R_k they write holds (0 where a mode without rope effect governs; an
// intermediate plate the interpolated part), the design kernels (Stahl_A, D,
// Holz_Bemessung) the design share dFv_d (N; 0 without rope effect), each a
// share of the value the kernel writes (a caller that scales that value
// afterwards divides the share by its factor). The governing mode is the one
// whose final value divided by its own partial factor is the smallest
// (DIN 1052 G.2: 1.3, 1.2, 1.1 by mode; EN 1995-1-1 one factor; design
// values 1), and the kernel writes its final value; nothing is added to it
// afterwards. The result's β is the ratio of the characteristic embedding
// strengths (the design kernel keeps its β_d to itself).

// Failure modes, steel to timber (EN 1995-1-1 8.2.3). erg must not be null.
int Calc_VM_Abscheren_Stahl_B(const Holz_Regeln& regeln, VM_Verbindung vm, VM_Ergebnis* erg);
int Calc_VM_Abscheren_Stahl_A(const Holz_Regeln& regeln, VM_Verbindung vm, double dFv_d, VM_Ergebnis* erg);
// The metal plate as member 2 (E, D): the shear kind, the plate's material
// code and thickness t (mm) and the reference diameter of its class
// (Calc_VM_Blechklasse). In double shear it is the middle member, EN
// 1995-1-1 (8.11 f-h) for any thickness (modes 16 to 18); in single shear
// it lies behind the timber member 1 and is thin, thick or in between as a
// plate as member 1 (8.2.3(1)): thin (8.9) modes 11, 12 with the timber
// member 1, thick (8.10 c-e) modes 16 to 18, in between interpolated and
// reported as 27, 28, 29. The plate class goes into erg in single shear.
struct VM_Blech2 {
  int Schnitt = 2;
  int Material = HMT_Stahlblech;
  double d_Bezug = 0.0;
  double t = 0.0;
};
// Simplified method, a metal plate as member 2 behind the timber member 1
// (t1, α1, material, grade and ρ of member 1): in double shear the middle
// member, thick for any thickness (C); in single shear thin, thick or in
// between by its plate class, as a plate before the timber (B).
double Calc_VM_Abscheren_Blech2(const Holz_Regeln& regeln, int typ, double d, double t1, int vorgebohrt,
                                int zulassung, int lochspiel, int bolzen, double alpha1, double fu,
                                int material1, int guete1, double rho1, const VM_Lochleibungsansatz* ansatz1,
                                const VM_Blech2& blech, VM_Ergebnis* erg);
int Calc_VM_Abscheren_E(const Holz_Regeln& regeln, int verfahren, double d, int typ, int vorgebohrt, int zulassung,
                        int bolzen, int lochspiel, double alpha1, double t1, double rho1,
                        int material1, int guete1, double fu, const VM_Blech2& blech, VM_Ergebnis* erg);
int Calc_VM_Abscheren_D(const Holz_Regeln& regeln, double gamma_M1, double gamma_M2, double gamma_Ms, double kmod1,
                        double d, int typ, int vorgebohrt, int zulassung, int bolzen,
                        int lochspiel, double alpha1, double t1, double rho1, int material1,
                        int guete1, double fu, const VM_Blech2& blech, double dFv_d, VM_Ergebnis* erg);

// Failure modes, timber to timber (EN 1995-1-1 8.2.2). erg must not be null.
int Calc_VM_Abscheren_Holz(const Holz_Regeln& regeln, int verfahren, int schnitt, double d, double l, double winkel,
                           int vorgebohrt, int zulassung, int lochspiel, int bolzen, int typ,
                           double alpha1, double alpha2, double t1, double t2, double rho1,
                           double rho2, int material1, int material2, int guete1, int guete2,
                           double fu, const VM_Lochleibungsansatz* ansatz1,
                           const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);
int Calc_VM_Abscheren_Holz_Bemessung(const Holz_Regeln& regeln, double gamma_M1, double gamma_M2, double gamma_Ms,
                                     double kmod1, double kmod2, int schnitt, double d, double l,
                                     double winkel, int vorgebohrt, int zulassung, int lochspiel,
                                     int bolzen, int typ, double alpha1, double alpha2, double t1,
                                     double t2, double rho1, double rho2, int material1,
                                     int material2, int guete1, int guete2, double fu,
                                     const VM_Lochleibungsansatz* ansatz1,
                                     const VM_Lochleibungsansatz* ansatz2, double dFv_d,
                                     VM_Ergebnis* erg);

// Simplified timber kernels (DIN 1052, simplified rules of the German annex).
double Calc_VM_Rk_SPAX_ASSY_vereinfacht(const Holz_Regeln& regeln, int schnitt, int typ, double d, double l, double winkel,
                                        int vorgebohrt, int zulassung, int lochspiel, double t1,
                                        double t2, double rho1, double rho2, double alpha1,
                                        double alpha2, int material1, int material2, int guete1,
                                        int guete2, const VM_Lochleibungsansatz* ansatz1,
                                        const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);
double Calc_VM_Rk_Schraube_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu,
                                       int vorgebohrt, int zulassung, int lochspiel, double t1,
                                       double t2, double rho1, double rho2, double alpha1,
                                       double alpha2, int material1, int material2, int guete1,
                                       int guete2, const VM_Lochleibungsansatz* ansatz1,
                                       const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);
double Calc_VM_Rk_Klammer_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu,
                                      int vorgebohrt, double t1, double t2, double rho1,
                                      double rho2, int material1, int material2, int guete1,
                                      int guete2, const VM_Lochleibungsansatz* ansatz1,
                                      const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);
double Calc_VM_Rk_Nagel_Platte_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, double l, double fu,
                                           int vorgebohrt, int zulassung, int lochspiel,
                                           double t1, double t2, double rho1, double rho2,
                                           double alpha1, double alpha2, int material1,
                                           int material2, int guete1, int guete2,
                                           const VM_Lochleibungsansatz* ansatz1,
                                           const VM_Lochleibungsansatz* ansatz2,
                                           VM_Ergebnis* erg);
double Calc_VM_Rk_Klammer_Fermacell(const Holz_Regeln& regeln, double d, double l, double fu, int vorgebohrt, double t1,
                                    double t2, double rho1, double rho2, int material1,
                                    int material2, int guete1, int guete2, VM_Ergebnis* erg);
double Calc_VM_Rk_Nagel_Fermacell(const Holz_Regeln& regeln, double d, double l, double fu, int vorgebohrt, int zulassung,
                                  double t1, double t2, double rho1, double rho2, int material1,
                                  int material2, int guete1, int guete2, VM_Ergebnis* erg);
double Calc_VM_Rk_Stabduebel_vereinfacht(const Holz_Regeln& regeln, int schnitt, double d, int zulassung, int lochspiel,
                                         int bolzen, double t1, double t2, double rho2,
                                         double rho1, int material1, int material2, int guete1,
                                         int guete2, double fu, double alpha1, double alpha2,
                                         const VM_Lochleibungsansatz* ansatz1,
                                         const VM_Lochleibungsansatz* ansatz2, VM_Ergebnis* erg);

// Rope effect (EN 1995-1-1 8.2.2(2), DIN 1052 12.5.3(9)): the share ΔF_v of
// the lateral capacity F; stored in erg (must not be null) and answered.
double Calc_VM_Seilwirkung(const Holz_Regeln& regeln, VM_Verbindung vm, double F, double t_pen, double fc90,
                           VM_Ergebnis* erg);
// The share from a given withdrawal capacity R_ax (the rule of the types).
double Calc_VM_Seilwirkung_Anteil(const Holz_Regeln& regeln, int typ, double F, double Rax);

// ---------------------------------------------------------------------------
// Spacings, K_ser.

int Calc_VM_Mindestabstaende(const Holz_Regeln& regeln, int typ, int vorgebohrt, int lochspiel, int douglasie,
                             int mindestdicke_818, int material, double rho, double d, double d_b,
                             double alpha, double theta, double t1, double t2, double* a1,
                             double* a2, double* a3t, double* a3c, double* a4t, double* a4c);
int Calc_VM_Mindestabstaende_SPAX_benutzerdef(VM_Benutzerschraube schraube, int vorgebohrt,
                                              int material, double alpha, double* a1,
                                              double* a2, double* a3t, double* a3c, double* a4t,
                                              double* a4c);
double Calc_VM_Kser(const Holz_Regeln& regeln, int typ, int vorgebohrt, double d, int material1, int guete1, double t1,
                    int material2, int guete2, double t2, const Holzwerkstoff_Frei* frei);

}  // namespace kuvo::timber
