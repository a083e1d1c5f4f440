// Slab load schemes: the vertical slab loads (kN/m²) reach the walls and
// columns through load schemes. A scheme is the slab rectangle inside the
// building's outer skin (cut back by four edge distances) less its openings,
// or a set of directly given support ordinates. From the geometry the load
// influence areas give every wall the two ordinates qa, qe of a linear line
// load and every column a force, all for a slab load of 1 kN/m².
//
// One scheme at a time is loaded into process-wide working copies; every
// editor, drawing, chapter and computation works on them, and
// Sync_Current_Lastschema stores and loads them when the selected scheme
// changes. The direct array and the opening list are shared between the
// record and the working copies (the same array, the same openings).
//
// Units: plan coordinates and lengths in m, x to the right, y downwards on
// the screen ("oben" is the side of smaller y, "unten" that of larger y);
// ordinates in kN/m per kN/m², column forces in kN per kN/m², areas in m².
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct TreeView_Image;

namespace kuvo {

struct Objekt;

// ---------------------------------------------------------------------------
// Records

// Shapes of an opening (the number is stored in the project file).
enum Fehlflaeche_Form : int32_t {
  FF_DREIECK_OBEN_LINKS = 0,
  FF_DREIECK_OBEN_RECHTS = 1,
  FF_DREIECK_UNTEN_RECHTS = 2,
  FF_DREIECK_UNTEN_LINKS = 3,
  FF_RECHTECK_OBEN_LINKS = 4,
  FF_RECHTECK_OBEN_RECHTS = 5,
  FF_RECHTECK_UNTEN_RECHTS = 6,
  FF_RECHTECK_UNTEN_LINKS = 7,
  FF_RAND_OBEN = 8,
  FF_RAND_RECHTS = 9,
  FF_RAND_UNTEN = 10,
  FF_RAND_LINKS = 11,
  FF_INNEN = 12,
};
constexpr int ANZAHL_FEHLFLAECHEN_FORMEN = 13;

// One opening of a scheme ("Fehlfläche"; "Aussparung" in the document).
struct Fehlflaeche {
  int32_t Form = 0;        // 0..12
  int32_t Aktiv = 0;       // 1 active, 0 ignored everywhere
  int32_t Eckenzahl = 0;   // 3 or 4, set by the validation
  std::array<int32_t, 4> Innenkante{};  // 1: edge i -> i+1 lies inside the slab
  double x0 = 0;  // m, first parameter
  double b = 0;   // m, second parameter
  double y0 = 0;  // m, third parameter
  double h = 0;   // m, fourth parameter
  std::array<double, 4> Ecke_x{};  // m, polygon vertices
  std::array<double, 4> Ecke_y{};
  Fehlflaeche* next = nullptr;
  Fehlflaeche* prev = nullptr;
};

// One entry of a scheme's direct array.
struct Lastschema_Direktwert {
  Objekt* Obj = nullptr;  // may be null (number of no existing object)
  double qa = 0;          // kN/m at the start point; a column's force in kN
  double qe = 0;          // kN/m at the end point; no meaning for a column
};
using Direktwert_Array = std::vector<Lastschema_Direktwert>;

// The name field holds at most 29 characters (code page 850 on disk; in
// memory UTF-8, so an umlaut takes two bytes but counts as one character).
constexpr int LASTSCHEMA_NAME_MAX = 29;
constexpr int LASTSCHEMA_NAME_FELD = 20;  // characters of the sheet "Bezeichnung"

struct Lastschema {
  std::string Name;  // at most LASTSCHEMA_NAME_MAX characters
  int32_t Anzahl_Fehlflaechen = 0;
  int32_t Direkt = 0;          // 1: ordinates given directly
  int32_t Anzahl_Direkt = 0;   // entries of the direct array (0 without)
  double Rand_links = 0;       // m, edge distances; positive inwards
  double Rand_oben = 0;
  double Rand_rechts = 0;
  double Rand_unten = 0;
  double A = 0;                // m², loaded area of the last computation
  double xs = 0, ys = 0;       // m, its centroid
  std::shared_ptr<Direktwert_Array> Direktwerte;  // null when there is none
  Fehlflaeche* Erste_Fehlflaeche = nullptr;       // owned list
  Fehlflaeche* Letzte_Fehlflaeche = nullptr;
  Fehlflaeche* Aktuelle_Fehlflaeche = nullptr;
  Lastschema* prev = nullptr;
  Lastschema* next = nullptr;
};

// The process-wide list of schemes.
struct Lastschema_Liste {
  Lastschema* Kopf = nullptr;
  Lastschema* Ende = nullptr;
  int Anzahl = 0;
  Lastschema* Aktuell = nullptr;
  int Ausgewaehlt = -1;  // position the picker shows, -1 none
  int Geladen = -1;      // position whose values are in the working copies
  struct Zeile {
    int Farbe = 0;
    std::string Name;
  };
  std::vector<Zeile> Zeilen;  // row table of the picker
};

// The working copies of the loaded scheme.
struct Lastschema_Arbeitskopie {
  int32_t Anzahl_Fehlflaechen = 0;
  int32_t Direkt = 0;
  std::shared_ptr<Direktwert_Array> Direktwerte;
  double Rand_links = 0, Rand_oben = 0, Rand_rechts = 0, Rand_unten = 0;
  double A = 0, xs = 0, ys = 0;
  Fehlflaeche* Erste_Fehlflaeche = nullptr;
  Fehlflaeche* Letzte_Fehlflaeche = nullptr;
  Fehlflaeche* Aktuelle_Fehlflaeche = nullptr;
};

// The slab rectangle last set (m): x from xL to xR, y from yO to yU.
struct Deckenplatte_Rechteck {
  double xL = 0, xR = 0, yO = 0, yU = 0;
  double W() const { return xR - xL; }
  double H() const { return yU - yO; }
};

Lastschema_Liste& Lastschema_List();
Lastschema_Arbeitskopie& Lastschema_Working();
Deckenplatte_Rechteck& Deckenplatte();
// 1 while the working copies' influence areas are computed and valid.
int& Lasteinflussflaechen_Gueltig();

// ---------------------------------------------------------------------------
// Scheme list and working copies

Lastschema* Create_Lastschema(const char* name);
void Free_Lastschema(Lastschema* scheme);
void Delete_All_Lastschemata();
int Sync_Current_Lastschema();
void Select_Lastschema(int index);
// Creates "neues Lastschema", makes it current, asks for its name (the
// name sheet "Bezeichnung") and then selects and loads it.
void New_Lastschema();
// The name sheet's result: the text without leading and trailing blanks
// becomes the name of the current scheme (cut to 29 characters).
void Set_Lastschema_Name(const std::string& text);
// Rebuilds the picker rows (colour black, name); synchronises first.
void Fill_Lastschema_Rows();
const char* Get_Lastschema_Name(int index);
const char* Get_Lastschema_Load_Text(int index);
int Can_Delete_Lastschema();
void Delete_Current_Lastschema();
void Store_Lastschema_Working();
void Load_Lastschema_Working();
Lastschema* Get_Lastschema(int index);  // null past the end
// The edges of every scheme (the loaded one's working copy) against a plan
// of Lx × Ly: empty when each leaves a slab, else the first scheme's pair
// rule named with the scheme, e.g.
//   "Lastschema \"standard\": Rand oben + Rand unten = 6 + 4 = 10 m muss kleiner sein als die Gebäudebreite Ly = 10 m"
std::string Lastschemata_Randpaar_Fehler(double Lx, double Ly);
double Clamp_Ordinate(double value);
Objekt* Find_Objekt_by_Number(int number);
// Copies a name into the record's field, cut to 29 characters.
void Set_Lastschema_Name_Field(Lastschema* scheme, const std::string& name);

// The slab rectangle from the working edge distances and the outer skin of
// the basic data (xL = links - ox, xR = Lx - ox - rechts, ...).
void Set_Deckenplatte_from_Working();
void Set_Deckenplatte(double links, double oben, double rechts, double unten);

// ---------------------------------------------------------------------------
// Openings (working list of the loaded scheme)

const char* Get_Fehlflaeche_Name(int form);  // 23 characters padded
Fehlflaeche* New_Fehlflaeche();
void Delete_Fehlflaeche(Fehlflaeche* opening);
// Validates every active opening against the slab rectangle and builds the
// polygons; answers 1 when an opening was switched off (the message was
// shown then).
int Check_Fehlflaechen();
// The rule of one shape: true when the parameters fit the slab W x H (m).
bool Is_Fehlflaeche_Valid(const Fehlflaeche& f, double W, double H);
// Vertices and inner edges of one opening from the slab rectangle.
void Make_Fehlflaeche_Polygon(Fehlflaeche& f, const Deckenplatte_Rechteck& r);
int Is_Point_in_Fehlflaeche(double x, double y);
int Is_Point_in_Polygon(const Fehlflaeche& f, double x, double y);

// The sheet "Fehlfläche erzeugen": 1 when an opening of the chosen shape
// was created (it becomes the current opening), 0 on cancel.
int Select_Fehlflaeche_Type();
// The sheet "Fehlflächen definieren" on the working list; validates the
// openings when it ends.
void Edit_Fehlflaechen();
void Fill_Fehlflaechen_List(int area);
void Fill_Fehlflaeche_Props(int area);
// Draws the tile of the opening's shape (data: the opening) or, with null
// data, the mark of an inactive opening from "MissAreaProp.bmp", white
// transparent.
void Draw_Fehlflaeche_Picture(int x1, int y1, int x2, int y2, void* data);
// True when the shape uses the parameter (0 x0, 1 b, 2 y0, 3 h).
bool Fehlflaeche_Uses_Parameter(int form, int param);
// Place of the parameter's number field over the shape's preview (content
// x and base line y within the 303 × 302 tile); false when the shape does
// not use the parameter.
bool Fehlflaeche_Feldlage(int form, int param, int* x, int* y);
// The list icon of a shape (a tree-view picture of 15 × 11 pixels); its
// colour indices are resolved on its first use. Null for a shape outside
// 0..12.
const TreeView_Image* Init_Fehlflaeche_Icon(int form);
// Event 3 of the openings sheet: starts the host's calculator (the tool
// JZTCALC of the EXEC folder) without waiting; a message when it can't.
void Start_JZT_Taschenrechner();

// ---------------------------------------------------------------------------
// Directly given ordinates

void Refresh_Lastschema_DirectData();
void Apply_Lastschema_DirectData();
// case 1: B starts where A ends; 2: B ends where A starts; 3: B ends where A
// ends; 4: B starts where A starts.
void Unite_Lastschema_DirectData(Objekt* a, double La, Objekt* b, double Lb, int fall);
// The merge of two linear line loads into one over L = La + Lb (m).
struct Vereinigte_Ordinaten {
  double R = 0;   // kN, resultant
  double M = 0;   // kNm, moment about the united wall's middle
  double qa = 0, qe = 0;  // kN/m
  bool gueltig = false;   // false when La + Lb is not positive
};
Vereinigte_Ordinaten Unite_Ordinates(double La, double qaA, double qeA, double Lb, double qaB,
                                     double qeB, int fall);
// Detaches a wall or column that is about to be freed from the direct
// entries of every scheme (the entry keeps its values but no object, so the
// next refresh drops it). The deletion of objects calls it before the
// object is freed, so that no entry points to freed memory and a new object
// made at the same address does not inherit the old one's ordinates.
void Forget_Lastschema_Objekt(const Objekt* obj);
// True when the entry's object is an object of the present object list.
bool Is_Live_Objekt(const Objekt* obj);
void Create_Lastschema_DirectData(const char* name);
void Set_Lastschema_DirectEntry(int position, Objekt* obj, double qa, double qe);
// Total of the direct entries: length * 0.5 * (qa + qe) for a wall, qa for a
// column; entries without object are skipped. kN per kN/m².
double Sum_Direct_Entries(const Direktwert_Array& array);

// ---------------------------------------------------------------------------
// Load influence areas

// Owner of a raster point: an object index in list order, or one of these.
constexpr int OWNER_FEHLFLAECHE = -1;  // inside an opening / no owner

struct Lastschema_Resultante {
  double xs = 0, ys = 0;  // m
  double A = 0;           // m²
};

// Raster of the influence areas of a slab W x H (m): s = sqrt(W H 1e-4).
struct Raster_Teilung {
  double s = 0;
  int nx = 1, ny = 1;
  double dx = 0, dy = 0;
};
Raster_Teilung Calc_Raster(double W, double H);

// Computes the influence areas of the working copies. Answers 1 when the
// areas are valid afterwards. With draw != 0 the borders are drawn through
// the drawing hook (slab view); while a document picture is noted, the
// borders are written into it.
int Calc_Lasteinflussflaechen(int draw);
// Calc_Lasteinflussflaechen without drawing takes over the result of an
// earlier computation of the very same inputs (slab, openings, objects);
// this forgets every kept result, so that the next computation is a fresh one.
void Forget_Lasteinfluss_Results();
// For tests: with false, every point of a border cell is looked up in the
// search grid instead of the cell's short list of possible owners (the
// result is the same; the default is true).
void Set_Lasteinfluss_Cell_Lists(bool on);
Lastschema_Resultante Get_Lastschema_Resultant();
// Owner of a point for the working copies: an object index in list order,
// OWNER_FEHLFLAECHE inside an active opening, OWNER_NONE when no object is
// nearer than 10000 m (or a wall has no length).
constexpr int OWNER_NONE = -2;
int Find_Load_Owner(double x, double y);

// Drawing hooks of the slab view (plan coordinates in m; colour as RGB).
struct Lasteinfluss_Zeichner {
  void (*line)(double x1, double y1, double x2, double y2, int r, int g, int b) = nullptr;
  void (*objects)() = nullptr;  // draws the walls and columns over the result
  void (*begin)() = nullptr;    // a computation with drawing begins
};
Lasteinfluss_Zeichner& Lasteinfluss_Drawing();

// Document picture: while set, border lines and dots are written into the
// document as line records in the picture's coordinates (when a document is
// given), and handed to `drawn` (the picture's line in cm: x1, y1, x2, y2)
// when given.
struct Bild_Transform {
  double X0 = 0, Y0 = 0;  // m, plan centre
  double S = 1;           // cm per m
  double OX = 0, OY = 0;  // cm
};
void Set_Lastschema_Document(FILE* doc, const Bild_Transform& t,
                             std::vector<std::array<double, 4>>* drawn = nullptr);
void Clear_Lastschema_Document();

// ---------------------------------------------------------------------------
// Slab view and panels of the walls tab

// Plan-to-pixel transform of the slab view: pixel = int((x - X0) · S + PX0).
struct Deckenplatte_Transform {
  double X0 = 0, Y0 = 0;    // m, plan centre
  double S = 1;             // pixels per m
  double PX0 = 0, PY0 = 0;  // pixel centre
};
// The transform for a view area with the screen rectangle x1..x2, y1..y2:
// the inner frame is the area less 70 pixels on each side; the extent is
// the outer skin widened by negative edge distances of the working copies.
Deckenplatte_Transform Calc_Deckenplatte_Transform(int x1, int y1, int x2, int y2);
Deckenplatte_Transform& Deckenplatte_View_Transform();
// Full drawing of the slab into the view area; it also sets the drawing
// hooks of Calc_Lasteinflussflaechen to this area.
void Draw_Deckenplatte(int area);
// The walls and columns only, with the current transform.
void Draw_Deckenplatte_Objects();
void Draw_Fehlflaechen();
// Panel of the objects' ordinates for 1 kN/m².
void Show_Lastschema_Ordinates(int area);
// Entry panel of the directly given ordinates (refreshes the array).
void Edit_Lastschema_DirectData(int area);
// Choice list of the schemes (width_chars characters wide, 15 unless a
// narrower place asks for less), bound to the selected index or to *index
// (set to 0 when beyond the last scheme).
void Fill_Lastschema_List(int area, int x, int y, int* index, int width_chars = 15);
void Fill_Lastschema_List(int area, int x, int y);
// The name sheet "Bezeichnung" of the current scheme.
void Edit_Lastschema_Name();

// ---------------------------------------------------------------------------
// Project file section "#PLATESHEMES"

void Write_PlateShemes(FILE* file);
void Read_PlateShemes(FILE* file);
// Registers the reader and writer with the project file.
void Register_PlateShemes_Section();

// ---------------------------------------------------------------------------
// Document chapter "Deckenplatte, Lastschemata"

// The reference point (xc, yc) of the slab system (m) that the elastic
// splitting sets on every run; the calculation fills this hook until it
// offers the point itself. Without it the point is (0, 0).
using Reference_Point_Fct = void (*)(double* xc, double* yc);
void Set_Lastschema_Reference_Point_Fct(Reference_Point_Fct fct);

void Print_PlateShemes(FILE* doc);
void Print_Vertical_Unit_Loads();
void Print_Fehlflaechen_Table();
void Write_Fehlflaechen_Graphic();
// Registers Print_PlateShemes with the document writer.
void Register_PlateShemes_Chapter();

}  // namespace kuvo
