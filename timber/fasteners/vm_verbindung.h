// The fastener connection: the record that carries one connection of two
// members by dowel-type fasteners or connectors into the calculation, the
// result record it produces, the fastener type codes and the code sets that
// every kernel of the connection calculation uses.
//
// Member 1 is the side member on the head side (in double shear the two
// outer members), member 2 the middle or point-side member. Units of the
// connection calculation: diameters, lengths, thicknesses and spacings in
// mm, densities in kg/m³, strengths in N/mm², yield moments in N·mm,
// capacities in N per fastener and shear plane (per connector for
// connectors); angles in degrees in the records, in radians inside the
// kernels.
//
// Design code: every kernel that depends on it takes the rules (Holz_Regeln,
// timber/holz_regeln.h) as its first argument: DIN 1052 without an annex
// block, EN 1995-1-1 with the national annex of the block.
#pragma once

#include <cstdint>

#include "timber/holzgueten.h"

namespace kuvo::timber {

// Fastener type codes (the names are those of Get_VM_Typname).
enum VM_Typ : int {
  VMT_Ohne_Verbund = -2,
  VMT_Klebeverbindung = -1,
  VMT_Nagel = 0,
  VMT_Klammer = 1,
  VMT_Schraube_1A = 2,   // wood screws 2 to 10 ("Schraube 1A" .. "3C")
  VMT_Schraube_3C = 10,
  VMT_SPAX_Senk_TG = 11,
  VMT_SPAX_Teller_TG = 12,
  VMT_SPAX_Senk_VG = 13,
  VMT_ASSY_VG_Zylinder = 14,
  VMT_ASSY_VG_Senk = 15,
  VMT_Sondernagel_1A = 16,  // special nails 16 to 24 ("1A" .. "3C")
  VMT_Sondernagel_3A = 22,
  VMT_Sondernagel_3C = 24,
  VMT_Ringduebel_A1 = 25,
  VMT_Scheibenduebel_C1 = 26,
  VMT_Scheibenduebel_C5 = 27,
  VMT_Scheibenduebel_C10 = 28,
  VMT_Stabduebel = 29,
  VMT_Bolzen = 30,
  VMT_Scheibenduebel_B1 = 31,
  VMT_Scheibenduebel_C2 = 32,
  VMT_Scheibenduebel_C11 = 33,
  VMT_Sondernagel_1D = 34,  // special nails 34 to 42 ("1D" .. "3F")
  VMT_Sondernagel_3F = 42,
  VMT_ASSY_Benutzer = 43,
  VMT_SPAX_Benutzer = 44,
  VMT_Simpson_CNA = 45,
  VMT_Simpson_CSA = 46,
};

// The records below keep the natural alignment of their members: they live
// in memory only (builders fill them field by field, the calculation works
// on a copy) and mirror no file, so any member may be handed on by pointer
// or reference.

// The user-defined SPAX or ASSY screw.
struct VM_Benutzerschraube {
  std::int32_t Kopfform;
  std::int32_t Gewindeart;
  std::int32_t Abstandsregel;     // 1 or 2: the SPAX screw takes its own spacing rule
  std::int32_t Zulassung;         // copied to the record's approval selector
  std::int32_t Mit_Scheibe;       // nonzero: the washer diameter is copied
  double d;
  double dk;
  double d1;
  double l;
  double l_Gewinde_Kopf;          // thread length under the head
  double l_Gewinde_Spitze;        // thread length at the point, copied to l_ef
  double d_Scheibe;               // d_u
  double Einschraubwinkel;        // copied to the record's fastener-axis angle
};

// Methods of the lateral capacity (the method byte of VM_Verbindung): the
// simplified method, the failure-mode equations with characteristic values
// (R_d = R_k · √(k_mod,1 · k_mod,2) / γ), and the design-value method, which
// computes R_d from the design values f_h,d = k_mod · f_h,k / γ_M of each
// member and M_y,d = M_y,k / γ_M,s (R_d is then the design value itself).
inline constexpr int kVM_Vereinfachtes_Verfahren = 0;
inline constexpr int kVM_Genaues_Verfahren = 1;
inline constexpr int kVM_Bemessungswerte_Verfahren = 2;

// One connection. Builders clear it whole and then set their fields; the
// calculation works on its own copy.
struct VM_Verbindung {
  std::int32_t Typ;                 // fastener type code
  std::int32_t Katalogsatz;         // index of the catalogue record (connector row)
  std::int32_t Vorgebohrt;          // 1: holes predrilled
  std::int32_t Lochspiel;           // 0: a bolt sits in a hole d + 1 mm; nonzero: hole d, dowel rules
  std::int32_t Bolzen_Gewinde;      // nonzero: bolt yield moment at the thread diameter
  std::int32_t n;                   // number of fasteners
  std::int32_t Fichte_Tanne_Kiefer; // 1: spruce, fir or pine
  std::int32_t Douglasie;           // 1: Douglas fir
  std::int32_t Mindestdicke_818;    // 1: minimum thickness by eq. (8.18) (DIN (219))
  std::int32_t Stahlguete;          // steel grade code; negative: f_u below counts
  std::int8_t Nkl1;                 // service class of member 1
  std::int8_t Nkl2;                 // service class of member 2
  std::int8_t Kled;                 // load-duration class index
  std::int32_t Vorgebohrt_Kern;     // 1: special nail predrilled not over its core diameter
  std::int32_t Bolzen_Lochspiel;    // nonzero: plate rule takes the bolt hole d + 1 mm
  double d;                         // diameter (connectors: d_c)
  double d1;                        // core diameter of screws
  double d_Bezug;                   // reference diameter of the plate class
  double dk;                        // head diameter; back width of staples
  double l;                         // fastener length
  double l_ef;                      // threaded or effective length at the point
  double d_Duebelbolzen;            // bolt diameter of toothed-plate connectors
  std::int8_t Schnittigkeit;        // 1 single shear, 2 double shear
  std::int8_t Verfahren;            // 0 simplified, 1 exact, 2 design values
  std::int32_t Randerhoehung;       // nonzero: lateral capacity × 1.2
  std::int32_t Seilwirkung;         // 1: add the rope-effect share
  std::int32_t Randerhoehung2;      // same effect as Randerhoehung
  std::int8_t Material1;            // material type code of member 1 (signed)
  std::int8_t Material2;            // material type code of member 2
  std::int32_t Guete1;              // grade index of member 1; -999 free material
  std::int32_t Guete2;              // grade index of member 2
  std::int32_t Geharzt;             // 1: resin-coated staples
  std::int32_t Fasersaettigung;     // 1: installed at fibre saturation
  std::int32_t Zulassung;           // approval selector of SPAX and ASSY screws
  double t1;
  double t2;
  double alpha1;                    // angle force/grain in member 1, degrees
  double alpha2;                    // angle force/grain in member 2, degrees
  double Klammerwinkel1;            // angle staple back/grain in member 1
  double Klammerwinkel2;
  double Einschraubwinkel;          // angle fastener axis/grain, degrees
  double Holzfeuchte;               // moisture at installation, %
  double gamma_M1;
  double gamma_M2;
  double gamma_Ms;                  // partial factor of the fastener steel
  double d_Scheibe;                 // washer diameter d_u; -1.0 none
  double fu;                        // tensile strength of the fastener steel
  double kmod_Vorgabe;              // given k_mod of both members
  std::int32_t Ergebnis_kN;         // nonzero: capacities divided by 1000 at the end
  std::int32_t kmod_Berechnen;      // nonzero: k_mod from the materials
  std::int32_t Bolzen_Kopfblech;    // tension of bolts with a head-side plate
  std::int32_t Gruppenwirkung;      // nonzero: n_ef = n^0.9 for the axial capacity
  VM_Benutzerschraube ASSY_Benutzer;  // type 43
  VM_Benutzerschraube SPAX_Benutzer;  // type 44
  Holzwerkstoff_Frei Frei;          // free panel of a member of type 14 or grade -999
};

// The axial values of a fastener (EN 1995-1-1 8.3.2, 8.7.2; DIN 1052 12.8).
struct VM_Axialwerte {
  double f_head_k;      // head pull-through parameter
  double F_ax_Kopf;     // axial force of the head-side thread part
  double F_ax_Spitze;   // axial force of the point-side thread part
  double F_head;        // head pull-through force
  double l_ef_Kopf;     // effective lengths
  double l_ef_Spitze;
  double Rax_k;         // characteristic axial capacity
  double Rax_d;         // its design value
  double f_ax_k_1;      // withdrawal parameter of the nail rules for the type
  double f_ax_k_2;      // head parameter used (copy of f_head_k)
  double F_tens_k;      // tensile capacity of the fastener
};

// Compression of fully threaded screws: withdrawal of the thread in
// compression and buckling of the bedded core (approvals of the screws;
// EN 1993-1-1 6.3.1.2 curve c).
struct VM_Druckwerte {
  double F_ax_c_Rk;     // R_c,k = min(F_ax,k, N_b,k)
  double F_ki;          // ideal buckling load N_ki,k
  double lambda_k;      // relative slenderness
  double kappa_c;       // buckling factor
  double N_pl_k;        // plastic capacity of the core
  double k;             // auxiliary value of the buckling curve
  double N_pl_d;
  double f_y_k;
  double c_h;           // bedding modulus
  double E_s;
  double I;             // second moment of area of the core
  double gamma_M1;
  double N_b_k;
  double F_ax_k;        // thread withdrawal in compression
  double N_b_d;
  double F_ax_d;
  double f_ax_k;
  double f_ax_d;
  double R_c_d;
  std::int32_t Knicken_k;  // 1: buckling governs R_c,k
  std::int32_t Knicken_d;  // 1: buckling governs R_c,d
};

// Bearing of an aluminium plate (EN 1999-1-1, 8.5.5).
struct VM_Aluminiumwerte {
  double fu;           // f_u of the alloy
  double gamma_M;      // its partial factor
  double k1;           // bearing factors
  double alpha_b;
  double Fb_Rk;        // bearing capacity
  double Fb_Rd;        // its design value
};

// The result of one calculation (capacities in N per fastener and shear
// plane unless the connection asks for kN).
struct VM_Ergebnis {
  double Rk;              // characteristic lateral capacity (rope-effect share added)
  double Rk_Duebel;       // characteristic capacity of a connector
  double Rd_Duebel;       // its design value
  double Rd;              // design lateral capacity
  double gamma_Abscheren; // partial factor applied to R_k; 1.0 in the design-value
                          // method, whose R_d holds γ_M of the members and the steel
  double gamma_Duebel;    // partial factor applied to the connector
  double eta;             // reduction or thickness factor
  double fu;              // tensile strength used for the yield moment
  double beta;            // ratio of the embedding strengths
  double Eindringtiefe;   // effective penetration depth
  double Rk_Gesamt;       // R_k + R_k connector
  double Rd_Gesamt;       // R_d + R_d connector
  VM_Axialwerte Axial;
  double Seilwirkung;     // rope-effect share ΔF_v
  double k_d;
  double f_ax_k;
  double Plattenfaktor;   // panel factor of the simplified kernels
  double Blechfaktor;     // plate factor k of the simplified plate kernels
  double rho_k1;
  double rho_k2;
  double nef_n;           // group factor of the axial capacity
  double k_alpha;         // connector factors
  double k3;
  double k1;
  double k2;
  double a3t_Duebel;      // loaded end distance of toothed plates
  double k90;
  double fh0k;
  double Myk;
  double fh1k;
  double fh2k;
  double Myd;
  double fh1d;
  double fh2d;
  double t1_erf;          // largest required thickness of member 1
  double t2_erf;          // of member 2
  double r;               // plate interpolation factor
  double kmod1;
  double kmod2;
  std::int32_t Modus_d;   // governing failure mode of the design value
  std::int32_t Modus_k;   // governing failure mode of R_k (30: aluminium bearing)
  std::int32_t Abstandsregel1;
  std::int32_t Abstandsregel2;
  std::int32_t Scherfugen;
  std::int32_t Stahl_Zug;
  double Abstaende1[6];   // a1, a2, a3,t, a3,c, a4,t, a4,c of member 1
  double Abstaende2[6];   // the same of member 2
  double Kser;
  VM_Druckwerte Druck;
  std::int8_t Blechklasse;  // 0 thin, 1 intermediate, 2 thick
  VM_Aluminiumwerte Aluminium;
  std::int32_t Meldung;     // code of the last note; 0 none
};

// Code sets: 1 when the code is in the set, else 0.
int Is_Nagel(int typ);
int Is_Sondernagel(int typ);
int Is_Schraube(int typ);
int Is_SPAX_Schraube(int typ);
int Is_ASSY_Schraube(int typ);
int Is_Nagel_Schraube(int typ);
int Is_Nagel_Klammer_Schraube(int typ);
int Is_Duebel_besonderer_Bauart(int typ);
// The effective length l_ef of a fastener as its dialog shows it: a plain
// nail without rope effect has no field for it and takes l_ef = l, whatever
// the record holds (a record that never went through the dialog holds 0).
double VM_l_ef_Wert(int typ, int seilwirkung, double l, double l_ef);
// The toothed-plate connectors with a bolt: C1, C5, C10, C2, C11.
int Is_VM_Zahnplatte(int typ);
int Is_Vollholz(int material);
int Is_Brettschichtholz(int material);
int Is_Vollholz_oder_BSH(int material);
int Is_Metallblech(int material);
int Is_Steico_Traeger(int material);
int Is_Platte_ohne_Sperrholz(int material);
int Is_Holzwerkstoff(int material);

// Renumbers a spacing-rule number of the spacing kernel: under EN 1995-1-1
// the DIN 1052 table numbers become those of EN 1995-1-1 Table
// 8.x (8 → 5, 9 → 4, 10 → 2, 13 → 3, 18 → 7, 20 → 8, 21 → 9); otherwise
// unchanged.
int Map_VM_Abstandsregel(const Holz_Regeln& regeln, int nummer);

// Passes the governing mode of the failure-mode kernels through unchanged.
int Empty_VM_Hook(int wert);

// Copy the user-defined screw of type 43 (ASSY) or 44 (SPAX) into the
// working record; records of other types are left alone.
void Copy_VM_ASSY_Benutzer(VM_Verbindung* vm);
void Copy_VM_SPAX_Benutzer(VM_Verbindung* vm);

}  // namespace kuvo::timber
