// Wind loads after EC1-1-4 (EN 1991-1-4) and DIN 1055-4: the wind input and
// results that the project file stores, the building values the wind chain
// reads, the annex wind tables as plain arrays, and the row records that one
// calculation of a wind direction fills. The pages and the document chapter
// read these rows; nothing is computed a second time for printing.
//
// Units: lengths and heights in m, velocity pressures in kN/m², forces in kN,
// moments in kNm, angles in degrees. Wind directions are numbered 1 to 4:
// 1 "Wind von links", 2 "Wind von rechts" (wind along x), 3 "Wind von vorne",
// 4 "Wind von hinten" (wind along y); arrays indexed by direction use k - 1.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "model/wind_daten.h"

namespace kuvo {

// Captions of the four wind directions (index direction - 1).
extern const char* const Windrichtung_Text[kWindRichtungen];
// Names of the roof forms, indexed by `Dachform` 0..10.
extern const char* const Dachform_Name[11];
// Choice texts of the roughness profiles, indexed by `Bodenrauhigkeitsprofil`.
extern const char* const Bodenrauhigkeitsprofil_Name[6];
// Choice texts of the calculation methods, indexed by `Windberechnungsmethode`.
extern const char* const Windberechnungsmethode_Text[4];

// `Windberechnungsmethode` codes.
constexpr int kWind_Automatisch = 0;        // pressure coefficients when h/d <= 5, else forces
constexpr int kWind_Druckbeiwerte = 1;      // integration of pressure coefficients
constexpr int kWind_Kraftbeiwerte = 2;      // force coefficients
constexpr int kWind_Benutzerdefiniert = 3;  // R and M typed in
// The decimals the project file keeps of the resultants R and M.
constexpr int kWind_Resultante_Dezimalen = 6;

// Design-code switch as the wind chain reads it.
constexpr int kCode_DIN = 0;       // DIN 1055-4
constexpr int kCode_Eurocode = 1;  // EC1-1-4 with national annex

// The building-model values that the wind chain reads (owned by the model).
struct Wind_Gebaeude {
  double Hoehe_unterhalb = 1.0;     // ground to underside of the storey's walls
  double Hoehe_Wandscheiben = 2.75; // height of the storey's walls
  double Hoehe_oberhalb = 4.0;      // top of the walls to top of the building
  double Gebaeudelaenge_x = 15.0;   // plan dimension in x
  double Gebaeudelaenge_y = 12.0;   // plan dimension in y
  int Dachform = 1;                 // 0..10, see Dachform_Name
  double Dachneigung = 30.0;        // degrees
  int Design_Code = kCode_Eurocode; // kCode_DIN or kCode_Eurocode
};

// One wind table of the national annex: Rows × Columns values, row by row.
// An empty table (no values) stands for a slot without a loaded table.
struct Wind_Tab {
  int Rows = 0;
  int Columns = 0;
  std::vector<double> Values;
};
constexpr int kWindTabellen = 10;
using Wind_Tabellen = std::array<Wind_Tab, kWindTabellen>;

// Layouts the wind routines read (rows × values per row).
constexpr int kTab_Waende = 0;      // vertical walls: 3 × 10 (h/d = 5, 1, 0.25; pairs A..E)
constexpr int kTab_Pultdach = 2;    // monopitch: 7 × 24
constexpr int kTab_Satteldach = 4;  // duopitch and troughed: 11 × 20
constexpr int kTab_Walmdach = 6;    // hipped: 6 × 36

// Eccentricity factors and reduction factors of the eccentric wind load
// cases: on the Eurocode (ec) from the wall coefficients D and E
// (EC1-1-4 7.1.2), on DIN 1055-4 k = 0.1 and f = 1.
struct Wind_Ausmitte {
  double k_x = 0.1;  // eccentricity of wind along x as a part of the width L_y, –
  double k_y = 0.1;  // eccentricity of wind along y as a part of the length L_x, –
  double f_x = 1.0;  // reduction factor of wind along x, –
  double f_y = 1.0;  // reduction factor of wind along y, –
};

// ---------------------------------------------------------------------------
// Row records of one calculated direction.

// One horizontal strip of the loaded wall face (heights from the ground up).
struct Wind_Streifen {
  double zu = 0.0;     // lower edge, m
  double zo = 0.0;     // upper edge, m
  double dh = 0.0;     // zo - zu, m
  double bu = 0.0;     // width of the face at zu, m
  double bo = 0.0;     // width of the face at zo, m
  double q = 0.0;      // velocity pressure of the strip, kN/m² (0: taken at zo later)
  double cf = 0.0;     // cpe_D - cpe_E
  double cpe_D = 0.0;  // cpe,10 of zone D used for the strip
  double cpe_E = 0.0;  // cpe,10 of zone E used for the strip
  double zm = 0.0;     // centroid height of the strip's trapezoid, m
};

// A strip that carries load, with the values of its table row.
struct Wind_Streifen_Zeile {
  Wind_Streifen s;
  double qD = 0.0;  // cpe_D · q, kN/m² (Eurocode row)
  double qE = 0.0;  // cpe_E · q(h), kN/m² (Eurocode row)
  double dR = 0.0;  // kN
  double dM = 0.0;  // dR · zm, kNm
};

struct Wind_Waende_Ergebnis {
  bool Tabelle_ok = false;  // false: no usable wall table, nothing contributed
  double cD = 0.0, cE = 0.0, cf = 0.0;  // cpe,10 of zones D and E, cD - cE
  double qh = 0.0;                      // q(h), kN/m²
  std::vector<Wind_Streifen> Streifen;  // the strip table after the division
  std::vector<Wind_Streifen_Zeile> Zeilen;  // strips with dR > 0
  double R = 0.0;   // R_Wände, kN
  double M0 = 0.0;  // M_0,Wände about the ground, kNm
};

// One roof zone.
struct Dach_Bereich {
  double cpe = 0.0;  // cpe,10
  double l = 0.0;    // extent along the fall of the face, m
  double b = 0.0;    // extent across it, m
};

struct Dach_Zeile {
  const char* Name = "";
  Dach_Bereich Bereich;
  double A = 0.0;   // l · b, m²
  double dR = 0.0;  // tan α · A · cpe · q(h), kN (signed)
  double h0 = 0.0;  // lever arm above the ground, m
  double dM = 0.0;  // |dR| · h0, kNm
  bool Gezeigt = false;  // |dR| > 0.004 kN: the row is shown and printed
};

enum class Dach_Routine { Satteldach, Walmdach, Pultdach };

enum class Dach_Status {
  Berechnet,           // zones computed
  Keine_Komponente,    // no horizontal component for this form and direction
  Keine_Tabelle,       // coefficient table missing or short: contributes nothing
  Fremde_Form,         // form outside the routine's family: draws nothing
};

struct Wind_Dach_Ergebnis {
  Dach_Routine Routine = Dach_Routine::Satteldach;
  Dach_Status Status = Dach_Status::Keine_Komponente;
  double B = 0.0, D = 0.0;   // plan dimension across the wind / across the ridge, m
  double e = 0.0;            // min(2h, B), m
  double q_h = 0.0;          // kN/m²
  double t = 0.0, r = 0.0, dh = 0.0;  // tan of the pitch, rise, rise over e/10
  std::vector<Dach_Zeile> Zeilen;  // all zones in the routine's order
  double R = 0.0;   // R_Dachfläche, kN
  double M0 = 0.0;  // M_0,Dachfläche, kNm
};

struct Wind_Gesamtkraft_Ergebnis {
  double b = 0.0, d = 0.0;        // m
  double hu = 0.0, h = 0.0, l = 0.0, h_W = 0.0;  // m
  double d_b = 0.0;               // d/b
  double cf0 = 0.0;               // cf,0
  double lambda = 0.0;            // λ
  double psi = 0.0;               // ψλ
  double ze = 0.0;                // m
  double q = 0.0;                 // kN/m²
  double A_ref = 0.0;             // m²
  double R = 0.0;                 // R_Gesamt, kN
  double M = 0.0;                 // M_Gesamt about the top of the walls, kNm (not clamped)
};

// How a direction was computed.
enum class Wind_Verfahren { Keines, Integration, Kraftbeiwerte, Benutzerdefiniert };

struct Wind_Richtung_Ergebnis {
  int Richtung = 0;  // 1..4
  Wind_Verfahren Verfahren = Wind_Verfahren::Keines;
  int Design_Code = kCode_Eurocode;
  int Dachform = 0;
  double h = 0.0, hu = 0.0, h_W = 0.0, ht = 0.0;  // m
  double b = 0.0, d = 0.0, hd = 0.0;              // m, m, –
  Wind_Waende_Ergebnis Waende;
  Wind_Dach_Ergebnis Dach;
  Wind_Gesamtkraft_Ergebnis Gesamt;
  double R_Gesamt = 0.0;   // kN
  double M0_Gesamt = 0.0;  // kNm about the ground (integration)
  double h0 = 0.0;         // effective height, m (integration)
  double M_Gesamt = 0.0;   // effective moment as stored, kNm (>= 0)
  // Non-empty when the input was refused: R and M are then 0 and the text
  // says why (shown on the page and printed in the chapter).
  std::string Fehlertext;
  // Reports of missing or short annex tables met on the way.
  std::vector<std::string> Meldungen;
};

// ---------------------------------------------------------------------------
// Where the wind chain takes its inputs from. The wind record itself is the
// project's (Basics_Daten::Wind, model/wind_daten.h); the building values
// and the annex tables are taken from the project and the annex's EC1 block
// by the caller and handed down.

struct Basics_Daten;
struct NAD_EC1_Params;

// The building values of the project's "#BASICS" record.
Wind_Gebaeude Wind_Gebaeude_aus_Basics(const Basics_Daten& b);

// The wind tables of an annex and, when its table files are damaged, the
// installation fault (which file and line could not be read; empty else).
struct Wind_Anhang {
  Wind_Tabellen Tabellen;
  std::string Fehler;
};
// The tables of the EC1 block whose values were read (loaded flag 1); no
// tables without a block.
Wind_Anhang Wind_Anhang_aus(const NAD_EC1_Params* ec1);

}  // namespace kuvo
