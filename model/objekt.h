// Building model: the walls and pendulum columns of the storey.
//
// Each element is one Objekt in a doubly linked list (head, tail, count; new
// elements at the tail; the count is the number of walls and columns that
// every other module uses). A process-wide defaults record is the template
// of every new element. Plan coordinates in m, x to the right, y downwards on
// the screen; angles in degrees from the x axis towards the y axis.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "model/objresult.h"
#include "model/frei_daten.h"
#include "model/holz_daten.h"
#include "model/mauerwerk_daten.h"
#include "model/stahl_daten.h"
#include "model/stahlbeton_daten.h"
#include "model/vollholz_daten.h"

namespace kuvo {

// Material codes of Objekt_Eigenschaften::Material.
enum Material_Code : int32_t {
  MAT_HOLZ = 0,        // timber frame wall / timber column
  MAT_MAUERWERK = 1,   // masonry wall / pier
  MAT_STAHLBETON = 2,  // reinforced-concrete wall / column
  MAT_STAHL = 3,       // steel bracing / steel column
  MAT_FREI = 4,        // user-defined
  MAT_VOLLHOLZ = 5,    // solid timber wall
};

// Properties block. Copying a block copies every field except the result
// record: a copy-constructed block starts without one, and an assignment
// keeps the target's own record (it belongs to the element, not the value).
struct Objekt_Eigenschaften {
  int32_t Aussteifend = 1;  // bracing flag: 1 takes horizontal loads
  int32_t Stuetze = 0;      // column flag: 0 wall, 1 pendulum column
  int32_t Material = MAT_MAUERWERK;
  Holz_Daten Holz;
  Mauerwerk_Daten Mauerwerk;
  Stahlbeton_Daten Stahlbeton;
  Stahl_Daten Stahl;
  Frei_Daten Frei;
  Vollholz_Daten Vollholz;
  // What made the element's own line of the project file unusable (its
  // width out of range; the value was not taken): the element is not
  // calculated until its sheet is confirmed. Empty for a sound element.
  std::string Lesefehler;
  // The width as its line gave it, while Lesefehler holds: a save writes it
  // back, so that the next start refuses it too.
  double Breite_wie_gelesen = 0.0;
  // The element's lines of "#MATERIAL" when they were not taken as its
  // record (a header line naming another material, a material outside the
  // list): the header line as read and the lines after it. While Materialsatz_verworfen holds, a save writes them
  // back unchanged (none when there were none) and Lesefehler names why.
  bool Materialsatz_verworfen = false;
  std::string Materialkopf_wie_gelesen;
  std::string Materialsatz_wie_gelesen;
  std::unique_ptr<Objekt_Result> Result;

  Objekt_Eigenschaften() = default;
  Objekt_Eigenschaften(const Objekt_Eigenschaften& o);
  Objekt_Eigenschaften& operator=(const Objekt_Eigenschaften& o);
  Objekt_Eigenschaften(Objekt_Eigenschaften&&) = default;
  Objekt_Eigenschaften& operator=(Objekt_Eigenschaften&&) = default;
};

struct Objekt {
  int32_t Nummer = 0;                 // as the user sees it; positive
  std::array<int32_t, 4> Screen_x{};  // pixel x of the outline corners
  std::array<int32_t, 4> Screen_y{};
  int32_t Ankerecke = -1;  // picked outline corner, -1 none, else 0..3
  int32_t Selektiert = 0;
  int32_t Gruppe = 0;       // 0 in no group
  int32_t Gruppengroesse = 0;
  int32_t Hilfsindex = 0;   // scratch field of single operations
  double xa = 0, ya = 0;    // start point (position of a column), m
  double xe = 0, ye = 0;    // end point, m
  std::array<double, 4> Umriss_x{};  // outline corners, m
  std::array<double, 4> Umriss_y{};
  double Laenge = 0;   // m
  double Breite = 0;   // thickness in the plan, m
  double Winkel = 0;   // degrees
  double Nummer_d = 0; // editable copy of the number (table editor)
  // Stiffness values for the elastic splitting: k (kN/m), E (kN/m²), I (m⁴), A (m²).
  std::array<double, 4> Steifigkeit{};
  std::array<double, 16> Aufteilungswerte{};  // further values of the elastic splitting
  double qa = 0, qe = 0;  // slab-load ordinates for 1 kN/m², kN/m
  std::array<double, 8> Grafikwerte{};  // values of the load-distribution graphic
  double Grafik_Schluessel = 0;         // drawing key (sort mode 8)
  // Unit-load forces for Hx, Hy, Vz, Mx, My, Mz: row 0 H (kN), row 1 qa
  // (kN/m; a column's V in kN), row 2 qe (kN/m).
  std::array<std::array<double, 6>, 3> Einheitskraefte{};
  Objekt_Eigenschaften Eigenschaften;
  // Given by New_Objekt / New_Clipboard_Objekt from a process-wide counter
  // and never given again: modules that remember elements beyond one call
  // (wall selections of floor positions) recognise them by it, since a new
  // element may occupy the storage of a freed one. Copy_Objekt leaves the
  // target its own.
  uint64_t Seriennummer = 0;
  Objekt* next = nullptr;
  Objekt* prev = nullptr;

  // Elements are kept in large blocks of their own (common/large_block.h):
  // a storey of a thousand elements is some 20 MB written for the first time.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept;
};

struct Objekt_Liste {
  Objekt* Kopf = nullptr;
  Objekt* Ende = nullptr;
  int Anzahl = 0;
};

// Process-wide model state.
Objekt_Liste& Objekt_List();
Objekt_Liste& Clipboard_List();
Objekt_Eigenschaften& Default_Eigenschaften();
int Get_Objekt_Count();

// Sort state: mode 0..14, direction 1 ascending, 2 descending.
int& Sort_Mode();
int& Sort_Direction();

// A new element: the properties of the defaults record, with the switches
// of its kind set (Set_Objektart_Schalter).
Objekt* New_Objekt();
// Sets the switches of the element's sub-records that follow from its kind
// (wall or column) and are no user input: a masonry wall gets the combined
// check of bending and buckling, a pier the buckling check in two
// directions. Called where an element is made (new, imported) or its
// properties are written anew (a change of kind or material); the check
// would set them at the first calculation, but the pages and the document
// show them before that. A block with other sub-records is left alone.
void Set_Objektart_Schalter(Objekt_Eigenschaften& props);
// The element of the object list with this serial number, null when none.
Objekt* Find_Objekt_by_Seriennummer(uint64_t serial);
void Copy_Objekt(const Objekt* source, Objekt* target);
void Free_Objekt(Objekt* obj);
// Modules that keep pointers to elements (per-wall loads, slab ordinates)
// hand over a hook that forgets an element; Free_Objekt calls every hook
// before the element goes. A hook given twice is kept once.
using Objekt_Free_Hook = void (*)(const Objekt* obj);
void Add_Objekt_Free_Hook(Objekt_Free_Hook hook);
void Delete_All_Objects();

Objekt* New_Clipboard_Objekt();
void Clear_Clipboard();
int Get_Clipboard_Count();

int Get_Free_Objekt_Number();
int Get_Free_Group_Number();

// The element's geometry as the project file holds it ("%f", six decimals):
// end points, length, width and angle rounded to it. Positions made by a
// computation (a new wall at its default place, a wall moved, turned,
// divided, pasted) would otherwise carry more digits than a saved project
// reads back, and its document would differ from the one printed before.
double Round_to_File_Digits(double v);
void Round_Objekt_to_File(Objekt* obj);
// The outline corners from the geometry, which is first rounded as above
// (every place that makes or changes a position ends here).
void Calc_Objekt_Outline(Objekt* obj);
// Screen corner k = plan-to-pixel of outline corner k. The plan window sets
// the converter; without one the screen corners are left as they are.
using Plan_to_Pixel_Fct = void (*)(double x, double y, int32_t* px, int32_t* py);
void Set_Plan_to_Pixel_Fct(Plan_to_Pixel_Fct fct);
void Update_Screen_Corners(Objekt* obj);
void Refresh_All_Screen_Corners();

// Wall thickness in m of the block's material (0 when it cannot be told).
double Get_Eigenschaften_Wanddicke(const Objekt_Eigenschaften& props);

void Create_Wandscheibe(int number, double xa, double ya, double xe, double ye,
                        const Objekt_Eigenschaften& props);
void Create_Pendelstuetze(int number, double x, double y, const Objekt_Eigenschaften& props);

int Get_Default_Objekt_Kind();
void Init_Default_Eigenschaften();

// "Holztafel", "Mauerwerk", ..., "frei"; columns "Holz", "Stahl", ...
const char* Get_Material_Name(int material, int column_flag);

int Compare_Objekte(const Objekt* a, const Objekt* b);
// All elements sorted by the current mode and direction; the array belongs
// to the model and is valid until the next call.
const std::vector<Objekt*>& Get_Sorted_Objects();
const std::vector<Objekt*>& Get_Objects_Sorted_for_Graphic();

// Editors store a number only when it is at least 1; the project file's
// object list ends at the first negative number.
bool Is_Valid_Objekt_Number(double value);

// Two elements on one place: two walls with the same end points (either way
// round) or two columns at the same position, to 1 mm. One of them stands
// where the other already stands, so the storey would get the stiffness of
// two walls where there is room for one. A wall that only overlaps another
// in part is not such a pair. Each element that stands where an element
// before it in the list stands is named once, with the first of those.
// Walls of length 0 are left to the length check.
struct Gleicher_Ort {
  const Objekt* erstes = nullptr;
  const Objekt* zweites = nullptr;
};
inline constexpr double kGleicher_Ort_Toleranz = 0.001;  // m
std::vector<Gleicher_Ort> Elemente_am_selben_Ort();
// "Wand 4 steht am selben Ort wie Wand 3" ("Stütze ..." for columns).
std::string Gleicher_Ort_Text(const Gleicher_Ort& paar);

// The slab of the storey in plan coordinates (m): the building's outline
// from (x0, y0) to (x1, y1).
struct Decke_Rechteck {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};
// The elements that stand wholly outside the slab: a column whose position,
// a wall whose axis has no point on the slab (to 1 mm). The rigid slab holds
// only what stands under it: such an element would add its stiffness to the
// storey and take no load of the slab. A wall that reaches beyond the
// slab's edge stands under it with its other part and is not named.
std::vector<const Objekt*> Elemente_ausserhalb_der_Decke(const Decke_Rechteck& decke);
// "Stütze 11 bei x = 14.600 m, y = 2.000 m liegt außerhalb der Decke" (a
// wall with both end points).
std::string Ausserhalb_der_Decke_Text(const Objekt* o);
// "Die Decke reicht von x = 0.000 bis 12.000 m und von y = 0.000 bis 10.000 m"
std::string Decke_Text(const Decke_Rechteck& decke);

}  // namespace kuvo
