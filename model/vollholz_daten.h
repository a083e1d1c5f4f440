// Sub-record of the properties block: solid timber wall (material code 5),
// cross-laminated ("Brettsperrholz", BSPH) or dowel- or nail-laminated
// ("Brettstapelholz", BSTH).
//
// The record holds the input of the wall, the working values of the running
// check and, in its check blocks, the governing values of the last check run
// (read by the result panel and the document tables). The building model
// lies below the timber and cross-laminated libraries: it keeps the free
// layer build-up (`clt::BSP_Produkt`) and the result area of the fastener
// calculation (`timber::VM_Ergebnis`) by value as their bytes; the solid
// timber wall type (walltypes/solidtimber) reads and writes them as those
// records. Defaults, the record's lines in the project file and every
// calculation belong to that module, which registers its record functions
// here. Without the module (programs that do not link it) the model keeps
// the record's lines as they were read, so that a file passes through
// unchanged.
//
// Units: wall, layer and board sizes, eccentricity and anchor distance in
// mm; wall length and storey height in m; strengths in N/mm².
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kuvo {

// Bytes of the free layer build-up (`clt::BSP_Produkt`) and of one result
// area of the fastener calculation (`timber::VM_Ergebnis`).
constexpr int kVollholz_Aufbau_Bytes = 3640;
constexpr int kVollholz_VM_Ergebnis_Bytes = 744;

// Compressive normal stress of a BSPH wall ("Vertikale Normalspannungen").
struct BSPH_Normalspannung_Block {
  int32_t Schalter = 1;
  int32_t Knicken = 1;          // "mit Knicksicherheit"
  double E_d = 0;               // N/mm², bearing direction
  double I = 0;                 // mm³ per mm of wall length
  double sigma_c = 0;           // N/mm²
  double k = 0;
  double k_c = 0;
  double i = 0;                 // radius of gyration, mm
  double N = 0;                 // kN/m
  double t_v = 0;               // mm
  double lambda = 0;
  double beta_c = 0;
  double Knicklaengenfaktor = 0;
  double lambda_rel = 0;
  double E_005 = 0;             // N/mm²
  double f_ck = 0;              // N/mm²
  double f_cd = 0;              // N/mm²
  double Reserve = 0;
  double h_d = 0;               // slenderness h/d
  double eta = 0;
  double NA_933 = 0;            // value of DIN EN 1995-1-1/NA, NA.9.3.3 (≤ 1)
  double h_d_Empfehlung = 0;    // 20 / (h/d)
};

// Shear stresses of a BSPH wall ("Schubspannungen").
struct BSPH_Schub_Block {
  int32_t Schalter = 1;
  double n_xyd = 0;  // kN/m, with its sign
  double tau_xyd = 0, tau_yxd = 0;  // N/mm²
  double t_h = 0, t_v = 0;          // mm
  double b_x = 0, b_y = 0;          // board width, mm
  double e_x = 0, e_y = 0;          // board axis spacing, mm
  double f_vk = 0, f_vd = 0;        // N/mm²
  double eta = 0, eta_xy = 0, eta_yx = 0;
};

// Torsional shear in the glued crossings of a BSPH wall.
struct BSPH_Torsion_Block {
  int32_t Schalter = 1;
  double n_xyd = 0;     // kN/m
  double tau_tord = 0;  // N/mm²
  double b_x = 0, b_y = 0, e_x = 0, e_y = 0;  // mm
  double M_Td = 0;      // N·mm
  double I_p = 0;       // mm⁴
  double a = 0;         // lever, mm
  double f_tork = 0, f_tord = 0;  // N/mm²
  double eta = 0;
};

// Horizontal deformation of a BSPH wall ("Verformungen", zul u = h / n).
struct BSPH_Verformung_Block {
  int32_t Schalter = 1;
  double A = 0;   // m²
  double I = 0;   // m⁴
  double E = 0;   // N/mm²
  double G = 0;   // N/mm²
  double H = 0;   // kN, with its sign
  double l = 0;   // m
  double D_xy = 0;  // shear stiffness of the panel used by the check, kN/m (not stored)
  double h = 0;   // m
  double u_zul = 0, u = 0, u_M = 0, u_G = 0;  // mm
  double n = 100.0;
  double eta = 0;
};

// Minimum support forces ("Minimale Auflagerkräfte ausgeben").
struct Vollholz_Anker_Block {
  int32_t Schalter = 1;
  int32_t Gruppe = 0;  // BSPH: load-duration class, BSTH: load group of the last set
  double minA_links = 1e100;   // kN, tension negative
  double minA_rechts = 1e100;  // kN
  double a = 50.0;   // anchor axis from the wall edge, mm
  double b = 0.25;   // compression zone b × l at a wall end
};

// Compressive normal stress of a BSTH wall.
struct BSTH_Normalspannung_Block {
  int32_t Schalter = 1;
  int32_t Knicken_senkrecht = 0;  // "mit Knicksicherheit senkrecht zur Wandebene"
  int32_t Knicken_in_Ebene = 0;   // "mit Knicksicherheit in Wandebene"
  double eta = 0, eta_1 = 0, eta_2 = 0;
  double N = 0;                   // kN/m
  double E_005 = 0, E_d = 0;      // N/mm²
  double i = 0;                   // mm
  double sigma_N = 0;             // N/mm²
  double f_c0k = 0, f_c0d = 0;    // N/mm²
  double lambda = 0, lambda_rel = 0, k = 0, k_c = 0, beta_c = 0;
  double G_xz = 0, G_xy = 0;      // N/mm²
  double n_L = 0;                 // number of lamellae
  double kappa = 1.2;
  double P_ki = 0, P_di = 0;      // kN
  double F_cd = 0;                // kN
  double m_xd = 0;                // kNm/m
  double sigma_md = 0, f_mk = 0, f_md = 0;  // N/mm²
};

// Shear flow of the fasteners of a BSTH wall ("Schubfluss (Verbindungsmittel)").
struct BSTH_Schubfluss_Block {
  int32_t Schalter = 1;
  double eta = 0;
  double H = 0;      // kN
  double l = 0;      // m
  double t_d = 0;    // kN/m, with its sign
  double R_d = 0, R_k = 0;  // kN per fastener
  double e_vbm = 0;  // fastener spacing, m
  int32_t Berechnet = 0;
  // The result area of the connection calculation (`timber::VM_Ergebnis`).
  alignas(8) unsigned char VM_Ergebnis[kVollholz_VM_Ergebnis_Bytes] = {};
};

// Horizontal deformation of a BSTH wall.
struct BSTH_Verformung_Block {
  int32_t Schalter = 1;
  double eta = 0;
  double n = 100.0;
  double u_zul = 0, u = 0;  // mm
  double H = 0;             // kN
  double l = 0;             // m
  double t_d = 0;           // kN/m
  double h = 0;             // m
  double E = 0, G_xy = 0;   // N/mm²
};

// The fastener settings of the lamella joint, laid out like the fastener
// block of the timber frame wall: two sides, of which the checks use side 0.
struct Vollholz_VM_Einstellungen {
  double VM_Wert1[2] = {0, 0};        // washer diameter d_u, mm
  double VM_fu[2] = {600.0, 600.0};   // tensile strength of the wire, N/mm²
  double VM_Wert2[2] = {0, 0};        // core diameter d_1, mm
  double VM_Wert3[2] = {0, 0};        // staple back angle, degrees
  double VM_d[2] = {2.8, 2.8};        // mm
  double VM_Wert4[2] = {0, 0};        // head diameter, mm
  double VM_l[2] = {65.0, 65.0};      // mm
  double VM_Wert5[2] = {0, 0};        // effective length, mm
  double VM_Abstand[2] = {50.0, 50.0};  // spacing a_v along the lamellae, mm
  int32_t VM_Typ[2] = {0, 0};
  int32_t VM_Option1[2] = {0, 0};
  int32_t VM_Laengenwahl[2] = {0, 0};
  int32_t VM_Option2[2] = {0, 0};     // predrilled
  int32_t VM_Kopf[2] = {0, 0};
  int32_t VM_Gewinde[2] = {0, 0};
  int32_t VM_Option3[2] = {0, 0};     // verification method
  int32_t VM_Option4[2] = {0, 0};     // rope effect
  int32_t VM_Zusatzreihen[2] = {1, 1};
  int32_t Rk_erhoehen = 0;
  int32_t VM_Option5[2] = {0, 0};     // predrilled to the core
  int32_t VM_Katalogsatz[2] = {3, 3};  // the nail 2.8 × 65 of the nail catalogue
  int32_t VM_Katalogwert[2] = {0, 0};
  int32_t VM_Option6[2] = {0, 0};     // resin-coated
  int32_t VM_Option7[2] = {0, 0};     // minimum thickness (8.18)
  int32_t Holzart_Nadelholz = 0;
  int32_t Holzart_Douglasie = 0;
  int32_t Fasersaettigung = 0;
  int32_t VM_frei[2] = {0, 0};
  int32_t VM_Option8[2] = {0, 0};
  int32_t VM_Option9[2] = {0, 0};
  int32_t VM_Option10[2] = {0, 0};
};

struct Vollholz_Daten {
  // Partial factors and working values of the running check (not stored).
  double GammaM_ausserg = 0;
  double GammaM_grund = 0;
  double GammaM = 0;
  double GammaM_VM = 0;
  double kmod = 0;
  double Wandlaenge = 0;  // m
  double Wandhoehe = 0;   // m
  // Input.
  int32_t Wandtyp = 0;             // 0 BSPH, 1 BSTH
  int32_t Decklagen_vertikal = 1;  // 1 top layers in z (vertical), 0 in x
  int32_t Nutzungsklasse = 1;      // service class 1 or 2
  double Wanddicke = 100.0;        // mm
  int32_t Hersteller = 0;          // maker code of the CLT catalogue
  int32_t Produkt = 0;             // product index of that maker
  int32_t Freies_Material = 0;     // 1: the free build-up instead of the product
  double Brett_b = 100.0;          // board width, mm
  double Brett_e = 100.0;          // board axis spacing, mm
  // The free build-up (`clt::BSP_Produkt`), at most 20 layers.
  alignas(8) unsigned char Freier_Aufbau[kVollholz_Aufbau_Bytes] = {};
  BSPH_Normalspannung_Block BSPH_Normalspannung;
  BSPH_Schub_Block BSPH_Schub;
  BSPH_Torsion_Block BSPH_Torsion;
  BSPH_Verformung_Block BSPH_Verformung;
  Vollholz_Anker_Block BSPH_Anker;
  // Lamellae of BSTH walls.
  int32_t BSTH_Stoss = 0;       // 0 "ungestoßen", 1 "wechselseitig gestoßen", 2 "wandernd ungestoßen"
  int32_t BSTH_Holzart = 0;     // timber material code
  int32_t BSTH_Guete = 5;       // grade index
  double BSTH_Lamellendicke = 40.0;  // mm
  double BSTH_Ausmitte = 0.0;        // load eccentricity e, mm
  Vollholz_VM_Einstellungen VM_Einstellungen;
  BSTH_Normalspannung_Block BSTH_Normalspannung;
  BSTH_Schubfluss_Block BSTH_Schubfluss;
  BSTH_Verformung_Block BSTH_Verformung;
  Vollholz_Anker_Block BSTH_Anker;
  // The record's lines as read (UTF-8, each ending with '\n') while no solid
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
};

// The record functions of the solid timber wall type.
struct Vollholz_Satzfunktionen {
  void (*Voreinstellungen)(Vollholz_Daten& rec) = nullptr;
  // The record's lines as captured from the project file; false when they
  // could not be read whole (`meldung` then tells why; the fields not read
  // keep their values).
  bool (*Lesen)(const std::string& text, Vollholz_Daten& rec, std::string* meldung) = nullptr;
  // Writes the lines; tidies the stored deformation limit afterwards.
  void (*Schreiben)(FILE* file, Vollholz_Daten& rec) = nullptr;
};

void Set_Vollholz_Satzfunktionen(const Vollholz_Satzfunktionen& f);
const Vollholz_Satzfunktionen& Get_Vollholz_Satzfunktionen();

}  // namespace kuvo
