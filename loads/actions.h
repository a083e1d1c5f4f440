// Load structure of the storey: actions (Einwirkung) with their load cases
// (Lastfall), one load per wall or column in every load case
// (Lastfall_Wandlast), the partial safety and combination factors of the
// actions, the standard and generated load structure, the "#LOADS" section of
// the project file, the automatic vertical loads and the resultants with the
// slab deformations.
//
// Units: forces kN, line loads kN/m, area loads kN/m², moments kNm, lengths m,
// rotations rad. Texts are UTF-8 in memory.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "loads/wind_data.h"

namespace kuvo {

struct Objekt;
struct Lastfall;
struct Einwirkung;

// Names are stored blank-padded to exactly this many characters.
constexpr int kLoadNameLength = 44;

// Action types (rows of Einwirkung_Typ_Liste; 7 only for the generated
// imperfection action).
enum Einwirkung_Typ : int32_t {
  EWT_STAENDIG = 0,
  EWT_VERAENDERLICH = 1,
  EWT_FLUESSIGKEIT = 2,
  EWT_ZWANG = 3,
  EWT_VORSPANNUNG = 4,
  EWT_SONDERLAST = 5,
  EWT_ERDBEBEN = 6,
  EWT_IMPERFEKTION = 7,
};

// Load-case kinds (origin and tree picture).
enum Lastfall_Art : int32_t {
  LFA_NORMAL = 2,
  LFA_ERDBEBEN = 3,
  LFA_IMPERFEKTION = 4,
  LFA_WIND = 5,
  LFA_BREMS = 7,
  LFA_ERDDRUCK = 29,
};

// Categories of variable actions used by name in the code.
constexpr int kKategorie_A = 1;
constexpr int kKategorie_Wind = 13;
constexpr int kAnzahl_Kategorien = 17;

// Load of one wall or column in a load case.
struct Lastfall_Wandlast {
  Objekt* objekt = nullptr;  // null when the stored object no longer exists
  double H = 0;              // kN, horizontal force in the wall's direction
  double qa = 0;             // kN/m at the start point; a column's force in kN
  double qe = 0;             // kN/m at the end point; unused for a column
};

// Parameters of the automatic vertical loads of a load case.
struct Lastfall_Automatik {
  int32_t aus_Waende = 1;
  int32_t aus_Stuetzen = 1;
  int32_t aus_Deckenplatten = 1;
  int32_t Waende_automatisch = 0;
  int32_t Stuetzen_automatisch = 0;
  int32_t Lastschema_G = 0;  // 0-based slab load scheme, dead weight of the slab
  int32_t Lastschema_Q = 0;  // 0-based slab load scheme, area load of other actions
  double Waende_Eigengewicht = 0, Waende_zusaetzlich = 0;  // kN/m
  double Waende_Multiplikator = 0;
  double Stuetzen_Eigengewicht = 0, Stuetzen_zusaetzlich = 0;  // kN
  double Stuetzen_Multiplikator = 0;
  double Decke_Eigengewicht = 0, Decke_zusaetzlich = 0;  // kN/m²
  double Decke_Multiplikator = 0;
  double Lastordinate = 0;  // kN/m²
  double Lastordinate_Multiplikator = 0;
  std::array<double, 2> Reserve{};  // stored, never used
};

struct Lastfall {
  std::string name;          // blank-padded to 44 characters
  std::string display_text;  // "%d: %s", trimmed
  int32_t number = 0;
  int32_t kind = LFA_NORMAL;
  int32_t einwirkung_index = 0;
  int32_t wandlast_count = 0;
  int32_t automatic = 0;
  std::array<double, 6> resultants{};   // Hx, Hy, V (kN), Mx, My, Mz (kNm)
  std::array<double, 6> deformations{};  // ux, uy (at M), uz (at S) in m; rx, ry (at S), rz (at M) in rad
  std::array<std::array<double, 3>, 4> corner_deformations{};  // (ux, uy, uz) m per corner
  std::unique_ptr<Lastfall_Automatik> automatik;
  // One entry per object; has_wandlasten tells an existing (possibly empty)
  // array from none.
  std::vector<Lastfall_Wandlast> wandlasten;
  bool has_wandlasten = false;
  Einwirkung* einwirkung = nullptr;
  Lastfall* prev = nullptr;
  Lastfall* next = nullptr;
};

// Extremes of an action, owned by the extremes module; the load structure
// only releases them through the function registered below.
struct Einwirkung_Extremes;

struct Einwirkung {
  std::string name;          // blank-padded to 44 characters
  std::string display_text;  // "%d: %s", trimmed; "Imperfektionen" for icon 6
  int32_t number = 0;
  int32_t expanded = 1;
  int32_t type = EWT_STAENDIG;
  int32_t category = kKategorie_A;
  int32_t superposition = 0;  // 0 "additiv", 1 "alternativ"
  int32_t kled = 0;           // 0 "ständig" … 5 "sehr kurz"
  int32_t kled_auto = 1;
  int32_t factors_auto = 1;
  int32_t generated = 0;
  int32_t icon = 1;
  double psi0 = 1.0, psi1 = 1.0, psi2 = 1.0;
  // ψE = φ·ψ2 of the earthquake situation (EN 1998-1, 3.2.4(2)P and 4.2.4):
  // the factor of the seismic masses, with the storey factor φ of the
  // automatic factors; with the user's own factors the value typed in.
  double psiE = 1.0;
  // ψ2 of the earthquake situation before the storey factor (the annex's
  // earthquake column); set by the automatic factors only. The combination
  // of the earthquake situation reads it through Get_Earthquake_Psi2.
  double psi2E = 1.0;
  double gamma_sup = 1.0, gamma_inf = 1.0;
  std::array<double, 3> vload_sum{};  // V (kN), My, Mx (kNm)
  Lastfall* first_lastfall = nullptr;
  Lastfall* last_lastfall = nullptr;
  Einwirkung_Extremes* extremes = nullptr;
  Einwirkung* prev = nullptr;
  Einwirkung* next = nullptr;
};

// ---------------------------------------------------------------------------
// Process-wide load structure.
struct Loadstructure {
  Einwirkung* head = nullptr;
  Einwirkung* tail = nullptr;
  int einwirkung_count = 0;
  int lastfall_count = 0;
  int standard_actions_pending = 1;
  Einwirkung* earthquake_action = nullptr;    // generated, or null
  Einwirkung* imperfection_action = nullptr;  // generated, or null
};
Loadstructure& Get_Loadstructure();
// Deletes every action and returns to the start-up state (pending = 1).
void Reset_Loadstructure();

// Release of an action's extremes (set by the extremes module).
void Set_Einwirkung_Extremes_Release(void (*release)(Einwirkung*));

// Choice lists: (colour, text). Colours are RGB values packed 0xRRGGBB.
constexpr int kFarbe_Schwarz = 0x000000;
constexpr int kFarbe_Rot = 0xFF0000;
constexpr int kFarbe_Dunkelgruen = 0x006400;
constexpr int kFarbe_Generiert = 0xFF6363;  // RGB 255, 99, 99
using Choice_List = std::vector<std::pair<int, std::string>>;
const Choice_List& Einwirkung_Typ_Liste();
const Choice_List& Einwirkung_Kategorie_Liste();
const Choice_List& KLED_Liste();
const Choice_List& Ueberlagerung_Liste();

// List operations.
Einwirkung* New_Einwirkung();
Einwirkung* Delete_Einwirkung(Einwirkung* einwirkung);
Lastfall* New_Lastfall(int kind, Einwirkung* einwirkung);
Lastfall* Delete_Lastfall(Lastfall* lastfall);
void Move_Einwirkung(Einwirkung* einwirkung, int direction);
void Move_Lastfall(Lastfall* lastfall, int direction);
void Move_Lastfall_to_Einwirkung(Lastfall* lastfall);
int Get_Einwirkung_Index(const Einwirkung* einwirkung);
int Get_Max_Einwirkung_Number();
int Get_Max_Lastfall_Number();
int Is_Einwirkung_Protected(const Einwirkung* einwirkung);
Einwirkung* Get_Permanent_Einwirkung();
void Renumber_Loadstructure();
void Sync_Wandlasten();
// The wall and column loads of a load case as the project file keeps them
// (six decimals, as a save writes and a start reads them back): loads the
// automatic computed become the user's when it is switched off.
void Wandlasten_wie_gespeichert(Lastfall& lastfall);
// Drops the object from every per-wall entry (the entry keeps its loads
// without an object until the next Sync_Wandlasten removes it). The model
// calls it before an object is freed, so that a new object that happens to
// get the same address never inherits the loads of the freed one.
void Drop_Objekt_Wandlasten(const Objekt* objekt);
const Choice_List& Make_Einwirkung_Choice_List();

// Name (cut or padded to 44) and display text of a record.
void Set_Einwirkung_Name(Einwirkung* einwirkung, const std::string& name);
void Set_Lastfall_Name(Lastfall* lastfall, const std::string& name);
void Renew_Display_Text(Einwirkung* einwirkung);
void Renew_Display_Text(Lastfall* lastfall);

// ---------------------------------------------------------------------------
// Factors (DIN 1055-100 and EN 1990 with the active national annex).
int Get_Default_KLED(int type, int category);
// 1 when the EC5 block of the active national annex gives wind actions the
// class "kürzer" (its wind-duration switch is set), else 0.
int Is_Wind_KLED_Kuerzer();
void Set_Einwirkung_Factors(Einwirkung* einwirkung);
void Refresh_Einwirkung_Factors();
// Combination coefficient of the action in the earthquake design situation
// (EN 1990, Eq. (6.12b): ψ2 as it applies in that situation): ψ2E of the
// automatic factors, before the storey factor; the user's ψE of an action
// with own factors.
double Get_Earthquake_Psi2(const Einwirkung& einwirkung);

// Building values the rules read; by default from the shell's "#BASICS" and
// the annex module. Tests may replace them.
struct Actions_Environment {
  int (*design_code)() = nullptr;          // 0 DIN, 1 Eurocode
  double (*geschossanzahl)() = nullptr;    // number of storeys n
};
Actions_Environment& Get_Actions_Environment();

// Mean earthquake reduction of ψE over n storeys (DIN EN 1998-1/NA:
// φ = 1.0 for the top storey, 0.7 for the n − 1 below): ((n − 1)·0.7 + 1)/n.
double Calc_PsiE_Storey_Factor(double n);

// ---------------------------------------------------------------------------
// Results of the elastic splitting that the load structure reads: the centre
// S, the shear centre M and the 6 × 6 compliance matrix F of the slab (slab
// freedoms ux, uy at M, uz at S, rx, ry at S, rz at M). The splitting writes
// them into the calculation's results; every function here that needs them
// is handed them. The per-object unit-load shares are Objekt::Einheitskraefte.
struct Splitting_Kennwerte {
  double xS = 0, yS = 0;  // m
  double xM = 0, yM = 0;  // m
  std::array<std::array<double, 6>, 6> F{};
};

// Per-wall loads of a load vector L = (Hx, Hy, Vz, Mx, My, Mz) from the
// unit-load shares of an object: (H, qa, qe).
std::array<double, 3> Calc_Einheitslast_Anteil(const Objekt& objekt, const std::array<double, 6>& L);

// ---------------------------------------------------------------------------
// Standard load structure.
// The generated actions are built from the project's records (b: wind and
// plan; the extra loads), the annex's wind tables (the eccentricities on the
// Eurocode) and the splitting's values k.
void ReCreate_Loadstructure(const Basics_Daten& b, const Wind_Tabellen& tabs,
                            const Splitting_Kennwerte& k);
// The actions the program generates (wind, imperfections, earthquake, ...)
// removed: they follow from the project and are never saved. A calculation
// removes them first, so that one that stops before it generates them again
// shows none of an earlier calculation (as a new start would not).
void Drop_Generated_Einwirkungen();
void Create_Generated_Einwirkungen(const Basics_Daten& b, const Wind_Tabellen& tabs,
                                   const Splitting_Kennwerte& k);
// One generated wind load case: code 1..8 the eccentric cases (direction
// d = 0 links, 1 rechts, 2 vorne, 3 hinten: 2d+1 "- Ausmitte", 2d+2
// "+ Ausmitte"), 101..104 the centric ones. axis 1 for wind along x (Hx, My,
// point of action y), 2 for wind along y (Hy, Mx, point of action x), 0 for
// an unknown code (no loads). The point of action is in the plan's
// coordinates (m, the building's extent less its offset), forces in kN,
// moments in kNm. On the Eurocode (ec) the eccentric cases take the
// resultant reduced by f_red and the eccentricity k·L from the wall
// coefficients D and E; on DIN 1055-4 f = 1 and k = 0.1 (Wind_Ausmitte). The
// load cases of the storey and the exchange file both take their wind from
// here: the resultants of the project's wind record b.Wind and the plan's
// extent b.Lx, b.Ly less its offset b.ox, b.oy.
struct Basics_Daten;
struct Wind_Lastfall_Ansatz {
  int axis = 0;
  double Hx = 0, Hy = 0;  // kN
  double x = 0, y = 0;    // m
  double Mx = 0, My = 0;  // kNm
};
Wind_Lastfall_Ansatz Calc_Wind_Lastfall(const Basics_Daten& b, const Wind_Ausmitte& f, int code);
// The wind load case `code` as per-wall loads: the load of Calc_Wind_Lastfall
// with its torsion about the shear centre M of the splitting's values k.
void Fill_Wind_Lastfall(Lastfall* lastfall, int code, const Basics_Daten& b, const Wind_Ausmitte& f,
                        const Splitting_Kennwerte& k);
// A row of a storey load table (1 braking, 2 earthquake, 3 imperfection, 4
// earth pressure with row 0) as per-wall loads, its torsion about the shear
// centre M and its moments about the centre S of the splitting's values k.
void Fill_Lastfall_from_Geschosslast(Lastfall* lastfall, int table, int row, int sign,
                                     const Splitting_Kennwerte& k);
// Replaces the per-wall loads of a load case by the shares of the load
// vector L = (Hx, Hy, Vz, Mx, My, Mz) taken from the unit-load results.
void Fill_Lastfall_from_Vector(Lastfall* l, const std::array<double, 6>& L);

// Called after the rebuild so that the loads tab drops its selection.
void Set_Loadstructure_Rebuilt_Fct(void (*fct)());

// ---------------------------------------------------------------------------
// "#LOADS" section of the project file.
void Write_Loads(FILE* file);
void Read_Loads(FILE* file);
// Problems met by the last Read_Loads (German, one line each).
const std::vector<std::string>& Get_Loads_Read_Problems();
// Registers the section reader and writer and the document chapter.
void Register_Actions_Module();

// ---------------------------------------------------------------------------
// Automatic vertical loads.
std::unique_ptr<Lastfall_Automatik> New_Lastfall_Automatik();
void Copy_Lastfall_Automatik(const Lastfall_Automatik& from, Lastfall_Automatik& to);
// The slab's share takes its moments about the centre S of the splitting's
// values k.
void Refresh_Automatic_VLoads(int progress, const Splitting_Kennwerte& k);
void Calc_Automatic_VLoads(Lastfall* lastfall, const Splitting_Kennwerte& k);

// What the automatic vertical loads need of the slab load schemes and of the
// materials. Unset entries: a scheme cannot be selected (slab loads are then
// left out and reported), a material weight is 0.
struct VLoad_Hooks {
  // Makes scheme `index` current and writes every object's ordinates qa, qe
  // (kN/m for 1 kN/m², a column's force in kN). false when not possible.
  bool (*select_scheme_and_ordinates)(int index) = nullptr;
  // Centroid (m) and area (m²) of the loaded slab of the current scheme.
  void (*scheme_area)(double* x, double* y, double* area) = nullptr;
  // Name of the scheme at a 0-based index (" ??? " when there is none).
  std::string (*scheme_name)(int index) = nullptr;
  // Dead weight by material code: wall per metre (kN/m) for its length and
  // height, column (kN) for the height.
  std::array<double (*)(const Objekt&, double length, double height), 6> wall_weight{};
  std::array<double (*)(const Objekt&, double height), 6> column_weight{};
};
VLoad_Hooks& Get_VLoad_Hooks();
// Lines reported by the last Refresh_Automatic_VLoads / Calc_Automatic_VLoads.
const std::vector<std::string>& Get_VLoad_Problems();

// ---------------------------------------------------------------------------
// Resultants and slab deformations.
// Resultants of one load case's per-wall loads about S and M.
std::array<double, 6> Calc_Lastfall_Resultants(const Lastfall& lastfall, const Splitting_Kennwerte& k);
// Resultants and slab deformations of every load case with per-wall loads,
// from the splitting's values k (S, M and the compliance matrix F); the
// corners are those of the building rectangle of the project record b.
void Calc_Resultants_and_Deformations(const Basics_Daten& b, const Splitting_Kennwerte& k);

// ---------------------------------------------------------------------------
// Document chapter "Einwirkungen und Lastfälle".
void Print_Einwirkungen(FILE* doc);
void Print_AutoVLoad_Table(FILE* doc, const Lastfall* lastfall);

}  // namespace kuvo
