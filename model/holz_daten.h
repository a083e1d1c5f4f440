// Sub-record of the properties block: timber frame wall or timber column
// (material code 0; the column part also serves the solid timber columns of
// material code 5).
//
// The building model keeps the input of the wall or column, the working
// values of the last stiffness and check run and the check blocks, so that
// the result panels and the document tables can show them. Defaults, the
// record's lines in the project file and every calculation belong to the
// timber wall type (walltypes/timber), which registers its record functions
// here. Without that module (programs that do not link it) the model keeps
// the record's lines as they were read, so that a file passes through
// unchanged.
//
// Side arrays: element 0 is the back ("Beplankung hinten"), element 1 the
// front ("Beplankung vorne"). Member sections in cm, sheathing and fastener
// dimensions in mm, strengths in N/mm².
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/text_limits.h"

namespace kuvo {

// Bytes of one result record of the fastener connection calculation
// (timber::VM_Ergebnis); the model lies below the timber library and keeps
// them by value.
constexpr int kHolz_VM_Ergebnis_Bytes = 744;

// The free wood-based panel of one sheathing side (laid out like the timber
// library's Holzwerkstoff_Frei). Arrays of four: "Platte parallel", "Platte
// senkrecht", "Scheibe parallel", "Scheibe senkrecht".
// Its name keeps 99 characters (100 bytes with the zero in code page 850).
constexpr int kHolz_Frei_Name_Zeichen = 99;

struct Holz_Freies_Material {
  int Typ = 0;            // behaves like 4 OSB, 5, 6, 7 or 8
  char Name[Text_Field_Bytes(kHolz_Frei_Name_Zeichen)] = {};  // UTF-8
  double E_mean[4] = {};
  double G_mean[4] = {};
  double rho_k = 0;       // kg/m³
  double fm_k[4] = {};
  double ft_k[4] = {};
  double fc_k[4] = {};
  double fv_k[4] = {};
  double kmod[3][5] = {};  // service class 1-3 by load-duration class 0-4
  double kdef[3] = {};
  double gamma_M = 0;     // the material's own partial factor
  double Lochleibung[4] = {};  // user-defined embedding law c0..c3
  int Lochleibung_aktiv = 0;
};

// Working copy of the fastener settings, refilled before every connection
// calculation; the fastener dialog reads it. Never stored.
struct Holz_VM_Arbeitsdaten {
  int Kopierschalter[2] = {};     // Vorne_wie_hinten, Hinten_wie_vorne
  int Nutzungsklasse[2] = {};
  int Beplankung_Art[2] = {};
  int Beplankung_Guete[2] = {};
  double Beplankung_t[2] = {};    // mm
  Holz_Freies_Material Frei[2];
  int Rippe_Art = 0;
  int Rippe_Guete = 0;
  int Plattenraender_schubsteif = 0;
  int Nutzungsklasse_Rippen = 0;
  double GammaM = 0;
  double GammaM_VM = 0;
  double Rippe_h = 0;             // cm
  double Rippe_b = 0;             // cm
  double Gurt_b = 0;              // cm
  int Flag = 0;
  int Flag2 = 0;
};

// Deformation of the panel (stiffness run) and block of the deformation
// check (same layout; the switch is unused in the work record).
struct Holz_Verformung {
  int Schalter = 1;
  double u_k = 0;        // fastener part, mm
  double u_G = 0;        // sheathing shear part, mm
  double u_E = 0;        // chord strain part, mm
  double u_v = 0;        // bearing part, mm
  double Ausnutzung = 0; // u / limit, running maximum
  double F = 0;          // horizontal force, N
  double u = 0;          // total, mm
  double E_mittel = 0;   // N/mm²
  double G_mittel = 0;   // N/mm²
  double u_zul = 0;      // limit, mm
  double K_Schlupf = 0;  // displacement stiffness of the fastener lines
  double A_mittel = 0;   // mm²
  double Eins = 0;       // factor 1.0 of the bearing part
  double sigma_c90 = 0;  // N/mm²
  double a_lichte = 0;   // clear distance between studs, mm
  double kc90 = 0;
  double f_Lager = 0;    // N/mm²
  double Steifigkeit = 0;  // F / u, N/mm
};

// Diaphragm check "Scheibenbeanspruchung".
struct Holz_Check_Scheibe {
  int Schalter = 1;
  int Index_A[2] = {};   // 0 fasteners, 1 sheathing shear, 2 buckling
  int Index_B[2] = {};
  double F_VM_d[2] = {};  // N
  double f4_d[2] = {};
  double f3_d[2] = {};
  double f4_k[2] = {};
  double f3_k[2] = {};
  double R_A_Seite[2] = {};  // N/mm
  double R_B_Seite[2] = {};
  double eta_Block = 0;  // running maximum; below 0 the block is empty
  double eta_A = 0;
  double eta_B = 0;
  double R_A = 0;
  double R_B = 0;
  double Schubfluss = 0;
  double q_Beplankung = 0;
};

// Sill compression "Schwellenpressung".
struct Holz_Check_Schwelle {
  int Schalter = 1;
  double sigma_links = 0;
  double sigma_rechts = 0;
  double sigma_innen = 0;
  double F_Rand = 0;
  double F_Innen = 0;
  double Abminderung = 0;
  double sigma_mittel = 0;
  double Lastanteil = 0;
  double kc90 = 0;
  double R_B = 0;
  double f_c90_d = 0;
  double Fh_N = 0;
  double qa = 0;
  double qe = 0;
  double A_links = 0;
  double A_rechts = 0;
  double A_innen = 0;
  double eta_Block = 0;
};

// Compression chord "Druckgurt".
struct Holz_Check_Druckgurt {
  int Schalter = 1;
  double sigma_c = 0;
  double N_Gurt = 0;
  double Fh_N = 0;
  double kc = 0;
  double beta_c = 0;
  double f_c0_k = 0;
  double f_c0_d = 0;
  double k_Knick = 0;
  double lambda = 0;
  double lambda_rel = 0;
  double A_Gurt = 0;
  double H_mm = 0;
  double L_mm = 0;
  double E_Knick = 0;
  double i_Knick = 0;
  double eta_Block = 0;
};

// Studs "Vertikale Rippen" (outer studs; the same layout for the inner-stud
// sub-block, whose switch is not evaluated).
struct Holz_Check_Rippen_Werte {
  int Schalter = 1;
  double sigma_aussen = 0;
  double sigma_innen = 0;
  double F_aussen = 0;
  double F_innen = 0;
  double Fh_N = 0;
  double kc = 0;
  double beta_c = 0;
  double f_c0_k = 0;
  double f_c0_d = 0;
  double k_Knick = 0;
  double lambda = 0;
  double lambda_rel = 0;
  double A_Rippe = 0;
  double H_Rippe = 0;  // m
  double i_Knick = 0;
  double Lastanteil = 0;
  double eta_Block = 0;
  double eta_innen = 0;
  double eta_aussen = 0;
};

struct Holz_Check_Rippen : Holz_Check_Rippen_Werte {
  Holz_Check_Rippen_Werte Innen;
};

// Minimum support forces "Minimale Auflagerkräfte ausgeben".
struct Holz_Check_Anker {
  int Schalter = 1;
  int Lastgruppe = 0;   // load group of the call that gives the smaller minimum
  int Nur_Randfeld = 0; // "Nur Linienlastanteil des Randfeldes berücksichtigen"
  double A_min_links = 1e100;   // kN
  double A_min_rechts = 1e100;  // kN
  int Lastgruppe_links = 0;     // load groups of the calls that give the minima
  int Lastgruppe_rechts = 0;
};

// Column check: buckling about x and y, tension. The values after the
// switches are those of the governing call: the one with the largest
// utilisation of the axes switched on.
struct Holz_Check_Stuetze {
  int Knicken_x = 1;
  int Knicken_y = 1;
  double eta_x = 0;      // utilisations about x and y of the governing call
  double eta_y = 0;
  double eta = 0;        // governing utilisation
  double sigma = 0;      // N/mm², tension positive
  double N_d = 0;        // N
  double beta_c = 0;
  double f_c_k = 0;      // N/mm²
  double f_c_d = 0;
  double A = 0;          // mm²
  double l_Knick = 0;    // mm
  double lambda[2] = {};      // x, y
  double lambda_rel[2] = {};
  double k[2] = {};
  double kc[2] = {};
  double i[2] = {};      // mm
};

struct Holz_Daten {
  // Panel and members.
  int Vorne_wie_hinten = 1;
  int Hinten_wie_vorne = 0;
  int Plattenraender_schubsteif = 1;
  int Anzahl_Rippen = 4;
  int Reserve_Tafel = 2;
  int Rippe_Art = 0;
  int Gurt_Art = 0;
  int Rippe_Guete = 5;
  int Gurt_Guete = 5;
  double Rippe_b = 8.0;
  double Rippe_h = 12.0;
  double Gurt_b = 8.0;
  double Gurt_h = 12.0;
  double Rippenabstand = 62.5;
  double Ueberstand_links = 0;
  double Ueberstand_rechts = 0;
  int Gurte_gleich = 0;
  int Rippe_Option = 0;
  int Gurt_Option = 0;
  int Rippe_innen_Art = 0;
  int Gurt_unten_Art = 0;
  int Rippe_innen_Option = 0;
  int Gurt_unten_Option = 0;
  // The inner studs and the bottom chord of a new wall are those of the
  // outer studs and the top chord (C24, 8 cm), not members of no width.
  int Rippe_innen_Guete = 5;
  int Gurt_unten_Guete = 5;
  int Rippen_Knickwert = 0;
  double Rippe_innen_b = 8.0;
  double Gurt_oben_b = 8.0;
  double Gurt_unten_b = 8.0;
  int Rippen_gleich = 0;
  int Standard_Rippenabstand = 0;

  // Sheathing (side 0 back, side 1 front).
  int Beplankung_Art[2] = {4, 4};     // 4..11, 14 free, 15 none
  int Beplankung_Guete[2] = {1, 1};   // -999 free material
  int Nutzungsklasse[2] = {1, 1};
  int Nutzungsklasse_Rippen = 1;
  int Nutzungsklasse_Rippen_wie = 0;
  double Beplankung_t[2] = {15.0, 15.0};
  double Stoesse_vertikal[2] = {0, 0};
  double Stoesse_horizontal[2] = {0, 0};
  double GammaM_ausserg = 1.0;
  double GammaM_grund = 1.3;

  // Fastener settings of the sheathing, side by side.
  double VM_Wert1[2] = {0, 0};
  double VM_fu[2] = {0, 0};
  double VM_Wert2[2] = {0, 0};
  double VM_Wert3[2] = {0, 0};
  double VM_d[2] = {2.8, 2.8};
  double VM_Wert4[2] = {7.0, 7.0};
  double VM_l[2] = {65.0, 65.0};
  double VM_Wert5[2] = {65.0, 65.0};
  double VM_Abstand[2] = {100.0, 100.0};
  int VM_Typ[2] = {0, 0};
  int VM_Option1[2] = {0, 0};
  int VM_Laengenwahl[2] = {0, 0};
  int VM_Option2[2] = {0, 0};
  int VM_Kopf[2] = {0, 0};
  int VM_Gewinde[2] = {0, 0};
  int VM_Option3[2] = {1, 1};
  int VM_Option4[2] = {0, 0};
  int VM_Zusatzreihen[2] = {0, 0};
  int Rk_erhoehen = 0;
  int VM_Option5[2] = {0, 0};
  int VM_Katalogsatz[2] = {0, 0};
  int VM_Katalogwert[2] = {0, 0};
  int VM_Option6[2] = {0, 0};
  int VM_Option7[2] = {0, 0};
  int Holzart_Nadelholz = 0;
  int Holzart_Douglasie = 0;
  int Fasersaettigung = 0;
  int VM_frei[2] = {0, 0};
  int VM_Option8[2] = {0, 0};
  int VM_Option9[2] = {0, 0};
  int VM_Option10[2] = {0, 0};
  Holz_VM_Arbeitsdaten VM_Arbeitsdaten;

  // Column.
  int Stuetze_Art = 0;
  int Stuetze_Guete = 5;
  int Stuetze_Form = 0;   // 0 rectangular, 1 round
  int Stuetze_Nutzungsklasse = 1;
  double Stuetze_b = 12.0;  // cm
  double Stuetze_d = 12.0;  // cm

  // Working values of the running stiffness or check.
  double GammaM_VM = 1.1;
  double GammaM = 1.3;
  int Beplankung_Listenplatz[2] = {4, 4};
  double kmod_Beplankung[2] = {0, 0};
  double kmod_Rippe = 0;
  double kmod_Rippe_innen = 0;
  double kmod_Gurt_oben = 0;
  double kmod_Gurt_unten = 0;
  double Schubfluss_Faktor = 0;
  double Seiten_Faktor = 0;
  int Anzahl_Seiten = 0;
  int Vertikallast_nur_Rippen = 1;
  int Gurte_knicksicher = 0;
  // Connection results [side][case]: 0 outer studs, 1 inner studs, 2 top
  // chord, 3 bottom chord (timber::VM_Ergebnis by value).
  alignas(8) unsigned char VM_Ergebnis[2][4][kHolz_VM_Ergebnis_Bytes] = {};

  // Check blocks.
  Holz_Check_Scheibe Check_Scheibe;
  Holz_Check_Schwelle Check_Schwelle;
  Holz_Check_Druckgurt Check_Druckgurt;
  Holz_Check_Rippen Check_Rippen;
  Holz_Verformung Verformung;
  Holz_Verformung Check_Verformung;
  Holz_Check_Anker Check_Anker;
  Holz_Check_Stuetze Check_Stuetze;  // begins with Knicken_x, Knicken_y

  // Free sheathing materials, side 0 and side 1.
  Holz_Freies_Material Frei[2];

  // The record's lines as read (UTF-8, each ending with '\n') while no
  // timber module has registered; empty otherwise.
  std::string Satztext;
  // What made the record unusable when it was read (a value that is not a
  // finite number or lies outside its field's range; the field kept its
  // value): the element is then not calculated. Empty for a sound record.
  std::string Lesefehler;
  // The record's lines as read when the reader refused them (Lesefehler): a
  // save writes them back unchanged, so that the next start refuses the same
  // value instead of calculating with values nobody entered. Cleared when
  // the element's sheet is confirmed.
  std::string Verweigerter_Satz;
  // What the reader took one way in a record it read (one text each), and
  // the places of the words it so set among the words of the record's lines
  // (from 0): the reading names the texts, not a damaged value, and passes
  // over these words when it compares the record read with the record
  // written. Empty after the reading.
  std::vector<std::string> Lesehinweise;
  std::vector<std::size_t> Geaenderte_Worte;
};

// The record functions of the timber wall type.
struct Holz_Satzfunktionen {
  void (*Voreinstellungen)(Holz_Daten& rec) = nullptr;
  // The record's lines as captured from the project file; false when they
  // could not be read.
  bool (*Lesen)(const std::string& text, Holz_Daten& rec) = nullptr;
  void (*Schreiben)(FILE* file, const Holz_Daten& rec) = nullptr;
  // Wall thickness in m.
  double (*Wanddicke)(const Holz_Daten& rec) = nullptr;
};

void Set_Holz_Satzfunktionen(const Holz_Satzfunktionen& f);
const Holz_Satzfunktionen& Get_Holz_Satzfunktionen();

}  // namespace kuvo
