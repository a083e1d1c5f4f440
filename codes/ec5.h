// EC5 block: the nationally determined parameters of timber design
// (EN 1995-1-1 and EN 1995-1-2 with their national annexes).
#pragma once

#include <cstdio>

namespace kuvo {

constexpr int kNAD_EC5_Version = 17;  // section version written

// Load-duration classes and service classes of the k_mod table.
enum NAD_EC5_KLED : int {
  EC5_Staendig = 0, EC5_Lang = 1, EC5_Mittel = 2, EC5_Kurz = 3, EC5_Sehr_Kurz = 4,
};
// Rows of the deflection limits l/x (EN 1995-1-1, 7.2, Table 7.2).
enum NAD_EC5_Limit : int { EC5_w_inst = 0, EC5_w_fin = 1, EC5_w_net_fin = 2 };

struct NAD_EC5_Params {
  int Variant = 0;   // 0 recommended values, else the German national rules
  int Version = kNAD_EC5_Version;  // section version as read
  int NA1_KLED_Tabelle = 0;      // Table NA.1: load-duration classes of the actions
  int NA11_Einschlagtiefe = 0;   // NA.11: penetration depths over 4 d
  // γM, persistent and transient situation (EN 1995-1-1, 2.4.1, Table 2.3).
  double GammaM_LVL_Sperrholz_OSB = 1.2;
  double GammaM_Spanplatte = 1.3;
  double GammaM_Harte_Faserplatte = 1.3;
  double GammaM_Mittelharte_Faserplatte = 1.3;
  double GammaM_MDF = 1.3;
  double GammaM_Weiche_Faserplatte = 1.3;
  double GammaM_Verbindungen = 1.3;
  double GammaM_Nagelplatten = 1.25;
  double GammaM_Stahl_Verbindungen = 1.3;
  double GammaM_Gipskarton = 1.3;
  int NA4_kmod_Tabelle = 0;      // Table NA.4: modification factors
  int NA15_Profilnaegel = 0;     // Table NA.15: f_ax, f_head of profiled nails
  int Gewindestangen = 0;        // threaded rods after the national rule (8.5.3 (2))
  int Kippen_NAD = 0;            // lateral-torsional buckling after the national rule (6.3.3 (7))
  int VM_Vereinfacht_NAD = 0;    // simplified method for fasteners (8.2.4 (1))
  // 1: wind actions take the class "kürzer" between "kurz" and "sehr kurz",
  // k_mod the mean of both (DIN EN 1995-1-1/NA, Table NA.1); 0: "kurz".
  int Wind_KLED_Kuerzer = 0;
  int Brand_Schalter = 1;        // switch written with the fire γM
  double GammaM_Vollholz = 1.3;
  double GammaM_BSH = 1.3;       // glued laminated timber
  double GammaM_Aussergewoehnlich = 1.0;
  double GammaM_Brand = 1.0;     // EN 1995-1-2, 2.3
  // k_mod [load-duration class][service class 1-3] (EN 1995-1-1, Table 3.1,
  // solid timber and glued laminated timber).
  double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65},
                       {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  double kdef[3] = {0.6, 0.8, 2.0};  // Table 3.2, service classes 1-3
  // Deflection limits l/x [w_inst, w_fin, w_net,fin][normal, cantilever].
  double Grenze[3][2] = {{300, 150}, {200, 100}, {300, 150}};
  int Riss_Form = 1;    // 1: k_cr 0.67 for solid and glulam, 1.00 otherwise; else the long form
  int Netto_Form = 1;   // 1: w_inst of the characteristic combination, else quasi-permanent
  double k_cr = 0.67;   // 6.1.7 (2)
  double Riss_Wert = 1.0;  // further crack value
  int NA20_Stoss = 0;          // NA.20: reduced capacity at horizontal joints and short panels
  int NA21_Schwelle = 0;       // NA.21: capacity +20 % under sill pressure
  int NA8_1_6_Zugstoss = 0;    // NA.8.1.6: reduced tensile strength of symmetric tension joints
  int NA7_Bohrloch = 0;        // NA.7: hole diameter of steel parts +1 mm
  double k_shape_Faktor = 0.15;  // k_shape = 1 + Faktor·h/b <= Max (6.1.8)
  double k_shape_Max = 2.0;
  double NCI_Kippen = 1.0;       // factor of NCI zu 6.3.3(2)
  double GammaM_BSP = 1.3;       // cross-laminated timber

  bool operator==(const NAD_EC5_Params&) const = default;
};

void Init_NAD_EC5_Params(NAD_EC5_Params* block);
// set_file 1: the body of "#EC5" of a set file from the current position;
// 0: the EC5 part of one "#NAD" block of the older list.
void Read_NAD_EC5_Params(FILE* file, NAD_EC5_Params* block, int set_file);
// Writes the body in the newest version. Answers 1, or 0 when a write failed.
int Write_NAD_EC5_Params(FILE* file, const NAD_EC5_Params* block);
// 1 when the blocks differ (both read from version 10 on; the fire switch and
// the fire γM are not compared), else 0.
int Compare_NAD_EC5_Params(const NAD_EC5_Params* a, const NAD_EC5_Params* b);

}  // namespace kuvo
