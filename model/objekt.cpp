#include "model/objekt.h"
#include "common/cformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "common/large_block.h"


namespace kuvo {

Objekt_Eigenschaften::Objekt_Eigenschaften(const Objekt_Eigenschaften& o)
    : Aussteifend(o.Aussteifend),
      Stuetze(o.Stuetze),
      Material(o.Material),
      Holz(o.Holz),
      Mauerwerk(o.Mauerwerk),
      Stahlbeton(o.Stahlbeton),
      Stahl(o.Stahl),
      Frei(o.Frei),
      Vollholz(o.Vollholz),
      Lesefehler(o.Lesefehler),
      Breite_wie_gelesen(o.Breite_wie_gelesen),
      Materialsatz_verworfen(o.Materialsatz_verworfen),
      Materialkopf_wie_gelesen(o.Materialkopf_wie_gelesen),
      Materialsatz_wie_gelesen(o.Materialsatz_wie_gelesen) {}

Objekt_Eigenschaften& Objekt_Eigenschaften::operator=(const Objekt_Eigenschaften& o) {
  if (this == &o) return *this;
  Aussteifend = o.Aussteifend;
  Stuetze = o.Stuetze;
  Material = o.Material;
  Holz = o.Holz;
  Mauerwerk = o.Mauerwerk;
  Stahlbeton = o.Stahlbeton;
  Stahl = o.Stahl;
  Frei = o.Frei;
  Vollholz = o.Vollholz;
  Lesefehler = o.Lesefehler;
  Breite_wie_gelesen = o.Breite_wie_gelesen;
  Materialsatz_verworfen = o.Materialsatz_verworfen;
  Materialkopf_wie_gelesen = o.Materialkopf_wie_gelesen;
  Materialsatz_wie_gelesen = o.Materialsatz_wie_gelesen;
  // Result stays with the target.
  return *this;
}

namespace {
Record_Pool& Objekt_Pool() {
  // Process state: the blocks of freed elements wait for the next element made.
  static Record_Pool pool(sizeof(Objekt));
  return pool;
}
}  // namespace

void* Objekt::operator new(std::size_t size) {
  void* p = operator new(size, std::nothrow);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* Objekt::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return size == sizeof(Objekt) ? Objekt_Pool().Take() : ::operator new(size, std::nothrow);
}

void Objekt::operator delete(void* p, std::size_t size) noexcept {
  if (size == sizeof(Objekt)) Objekt_Pool().Give(p);
  else ::operator delete(p);
}

namespace {

// The elements of the storey: the list, the clipboard, the defaults a new
// element takes, the sorting of the tables and the next serial number.
struct Objekt_Bestand {
  Objekt_Liste objekte;
  Objekt_Liste clipboard;
  Objekt_Eigenschaften defaults;
  int sort_mode = 0;
  int sort_direction = 1;
  std::vector<Objekt*> sorted;
  uint64_t next_seriennummer = 1;
};
// Process state: the program edits the one storey of its component, from
// its reading to the program's end.
Objekt_Bestand g_bestand;

// What the floors above hand the model at start-up: the plan's pixel
// measure, the hooks called when an element is freed and the material
// modules' functions for their sub-records.
struct Objekt_Anschluesse {
  Plan_to_Pixel_Fct plan_to_pixel = nullptr;
  std::vector<Objekt_Free_Hook> free_hooks;
  Mauerwerk_Satzfunktionen mauerwerk;
  Stahlbeton_Satzfunktionen stahlbeton;
  Holz_Satzfunktionen holz;
  Vollholz_Satzfunktionen vollholz;
  Stahl_Daten_Funktionen stahl;
};
Objekt_Anschluesse& Anschluesse() {
  // Process state: registered once at start-up for the whole process.
  static Objekt_Anschluesse anschluesse;
  return anschluesse;
}

void Append(Objekt_Liste& list, Objekt* obj) {
  obj->next = nullptr;
  obj->prev = list.Ende;
  if (list.Ende != nullptr)
    list.Ende->next = obj;
  else
    list.Kopf = obj;
  list.Ende = obj;
  ++list.Anzahl;
}

void Unlink(Objekt_Liste& list, Objekt* obj) {
  if (obj->prev != nullptr)
    obj->prev->next = obj->next;
  else
    list.Kopf = obj->next;
  if (obj->next != nullptr)
    obj->next->prev = obj->prev;
  else
    list.Ende = obj->prev;
  obj->next = obj->prev = nullptr;
  --list.Anzahl;
}

bool In_List(const Objekt_Liste& list, const Objekt* obj) {
  for (const Objekt* o = list.Kopf; o != nullptr; o = o->next)
    if (o == obj) return true;
  return false;
}

// Numeric tokens of a verbatim sub-record; used for the wall thickness
// until the material module reads its record itself.
std::vector<double> Record_Tokens(const std::string& text) {
  std::vector<double> out;
  std::istringstream in(text);
  std::string tok;
  while (in >> tok) {
    char* end = nullptr;
    const double v = std::strtod(tok.c_str(), &end);
    if (end == tok.c_str()) break;  // a name: the numeric head ends here
    out.push_back(v);
  }
  return out;
}

}  // namespace

Objekt_Liste& Objekt_List() { return g_bestand.objekte; }
Objekt_Liste& Clipboard_List() { return g_bestand.clipboard; }
Objekt_Eigenschaften& Default_Eigenschaften() { return g_bestand.defaults; }
int Get_Objekt_Count() { return g_bestand.objekte.Anzahl; }
int& Sort_Mode() { return g_bestand.sort_mode; }
int& Sort_Direction() { return g_bestand.sort_direction; }

Objekt* New_Objekt() {
  // The properties are copied from the defaults as the element is made
  // (result record none), not zeroed, built and then overwritten: the
  // element is about 20 KB.
  Objekt* obj = new (std::nothrow) Objekt{.Eigenschaften = g_bestand.defaults};
  if (obj == nullptr) return nullptr;
  // The defaults record holds the masonry switches of the last kind its
  // input check ran for (a pier's): the element gets those of its kind.
  Set_Objektart_Schalter(obj->Eigenschaften);
  obj->Seriennummer = g_bestand.next_seriennummer++;
  Append(g_bestand.objekte, obj);
  return obj;
}

void Copy_Objekt(const Objekt* s, Objekt* t) {
  if (s == nullptr || t == nullptr || s == t) return;
  t->Ankerecke = s->Ankerecke;
  t->Selektiert = s->Selektiert;
  t->Gruppe = s->Gruppe;
  t->Gruppengroesse = s->Gruppengroesse;
  t->xa = s->xa;
  t->ya = s->ya;
  t->xe = s->xe;
  t->ye = s->ye;
  t->Laenge = s->Laenge;
  t->Breite = s->Breite;
  t->Winkel = s->Winkel;
  t->Eigenschaften = s->Eigenschaften;  // not the result record
  t->Screen_x = s->Screen_x;
  t->Screen_y = s->Screen_y;
  t->Umriss_x = s->Umriss_x;
  t->Umriss_y = s->Umriss_y;
}

void Add_Objekt_Free_Hook(Objekt_Free_Hook hook) {
  if (hook == nullptr) return;
  std::vector<Objekt_Free_Hook>& hooks = Anschluesse().free_hooks;
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void Free_Objekt(Objekt* obj) {
  if (obj == nullptr) return;
  if (In_List(g_bestand.objekte, obj))
    Unlink(g_bestand.objekte, obj);
  else if (In_List(g_bestand.clipboard, obj))
    Unlink(g_bestand.clipboard, obj);
  // Loads and slab ordinates point at their element: they go with it, so
  // that a new element at the same address does not inherit them.
  for (Objekt_Free_Hook hook : Anschluesse().free_hooks) hook(obj);
  delete obj;  // with its result record
}

void Delete_All_Objects() {
  while (g_bestand.objekte.Kopf != nullptr) Free_Objekt(g_bestand.objekte.Kopf);
  g_bestand.sorted.clear();
}

Objekt* Find_Objekt_by_Seriennummer(uint64_t serial) {
  if (serial == 0) return nullptr;
  for (Objekt* o = g_bestand.objekte.Kopf; o != nullptr; o = o->next)
    if (o->Seriennummer == serial) return o;
  return nullptr;
}

Objekt* New_Clipboard_Objekt() {
  Objekt* obj = new (std::nothrow) Objekt();
  if (obj == nullptr) return nullptr;
  obj->Seriennummer = g_bestand.next_seriennummer++;
  Append(g_bestand.clipboard, obj);
  return obj;
}

void Clear_Clipboard() {
  while (g_bestand.clipboard.Kopf != nullptr) {
    Objekt* o = g_bestand.clipboard.Kopf;
    Unlink(g_bestand.clipboard, o);
    delete o;
  }
}

int Get_Clipboard_Count() { return g_bestand.clipboard.Anzahl; }

int Get_Free_Objekt_Number() {
  std::set<int> used;
  for (const Objekt* o = g_bestand.objekte.Kopf; o != nullptr; o = o->next) used.insert(o->Nummer);
  int n = 1;
  while (used.count(n) != 0) ++n;
  return n;
}

int Get_Free_Group_Number() {
  std::set<int> used;
  for (const Objekt* o = g_bestand.objekte.Kopf; o != nullptr; o = o->next) used.insert(o->Gruppe);
  int n = 1;
  while (used.count(n) != 0) ++n;
  return n;
}

double Round_to_File_Digits(double v) {
  if (!std::isfinite(v)) return v;
  char buf[400];
  Format_C(buf, sizeof buf, "%f", v);
  const double r = std::strtod(buf, nullptr);
  return r;
}

void Round_Objekt_to_File(Objekt* obj) {
  if (obj == nullptr) return;
  for (double* v : {&obj->xa, &obj->ya, &obj->xe, &obj->ye, &obj->Laenge, &obj->Breite, &obj->Winkel})
    *v = Round_to_File_Digits(*v);
}

void Calc_Objekt_Outline(Objekt* obj) {
  if (obj == nullptr) return;
  Round_Objekt_to_File(obj);
  if (obj->Eigenschaften.Stuetze != 0) {
    obj->Umriss_x[0] = obj->xa;
    obj->Umriss_y[0] = obj->ya;
    return;
  }
  const double h = obj->Breite * 0.5;
  double s = 0.0, c = 1.0;
  if (obj->Winkel == 0.0) {
    s = 0.0;
    c = 1.0;
  } else if (obj->Winkel == 90.0) {
    s = 1.0;
    c = 0.0;
  } else {
    s = std::sin(obj->Winkel * 0.01745329251994);
    c = std::cos(obj->Winkel * 0.01745329251994);
  }
  // Corners 0 and 1 on the side (sin a, -cos a); 0 and 3 at the start.
  obj->Umriss_x[0] = obj->xa + s * h;
  obj->Umriss_y[0] = obj->ya - c * h;
  obj->Umriss_x[1] = obj->xe + s * h;
  obj->Umriss_y[1] = obj->ye - c * h;
  obj->Umriss_x[2] = obj->xe - s * h;
  obj->Umriss_y[2] = obj->ye + c * h;
  obj->Umriss_x[3] = obj->xa - s * h;
  obj->Umriss_y[3] = obj->ya + c * h;
}

void Set_Plan_to_Pixel_Fct(Plan_to_Pixel_Fct fct) { Anschluesse().plan_to_pixel = fct; }

void Update_Screen_Corners(Objekt* obj) {
  const Plan_to_Pixel_Fct to_pixel = Anschluesse().plan_to_pixel;
  if (obj == nullptr || to_pixel == nullptr) return;
  for (int k = 0; k < 4; ++k)
    to_pixel(obj->Umriss_x[k], obj->Umriss_y[k], &obj->Screen_x[k], &obj->Screen_y[k]);
}

void Refresh_All_Screen_Corners() {
  for (Objekt* o = g_bestand.objekte.Kopf; o != nullptr; o = o->next) Update_Screen_Corners(o);
}

double Get_Eigenschaften_Wanddicke(const Objekt_Eigenschaften& p) {
  switch (p.Material) {
    case MAT_FREI:
      return Get_Frei_Wanddicke(&p.Frei);
    case MAT_MAUERWERK: {
      // Lines kept as read (no masonry module): version, thickness (cm), ...
      if (!p.Mauerwerk.Satztext.empty()) {
        const auto t = Record_Tokens(p.Mauerwerk.Satztext);
        return t.size() > 1 ? t[1] * 0.01 : 0.0;
      }
      return p.Mauerwerk.Dicke * 0.01;
    }
    case MAT_STAHLBETON: {
      if (Get_Stahlbeton_Satzfunktionen().Wanddicke != nullptr && p.Stahlbeton.Satztext.empty())
        return Get_Stahlbeton_Satzfunktionen().Wanddicke(p.Stahlbeton);
      // Lines kept as read (no concrete module): version, thickness (cm), ...
      const auto t = Record_Tokens(p.Stahlbeton.Satztext);
      return t.size() > 1 ? t[1] * 0.01 : 0.0;
    }
    case MAT_VOLLHOLZ: {
      // Lines kept as read (no solid timber module): version, five
      // integers, thickness (mm), ...
      if (!p.Vollholz.Satztext.empty()) {
        const auto t = Record_Tokens(p.Vollholz.Satztext);
        return t.size() > 6 ? t[6] * 0.001 : 0.0;
      }
      return p.Vollholz.Wanddicke * 0.001;
    }
    case MAT_HOLZ: {
      if (Get_Holz_Satzfunktionen().Wanddicke != nullptr && p.Holz.Satztext.empty())
        return Get_Holz_Satzfunktionen().Wanddicke(p.Holz);
      // Record version 204 and later: rib depth (cm) is token 11, the
      // sheathing kinds of back and front tokens 17 and 18, their thicknesses
      // (mm) tokens 26 and 39; kind 15 means no sheathing.
      const auto t = Record_Tokens(p.Holz.Satztext);
      if (t.size() < 40 || t[0] < 204) return 0.0;
      double d = t[11] * 0.01;
      if (static_cast<int>(t[17]) != 15) d += t[26] * 0.001;
      if (static_cast<int>(t[18]) != 15) d += t[39] * 0.001;
      return d;
    }
    case MAT_STAHL:  // the steel module knows the cross-section list
      return Stahl_Record_Module().Wanddicke != nullptr ? Stahl_Record_Module().Wanddicke(&p.Stahl) : 0.0;
    default:
      return 0.0;
  }
}

void Create_Wandscheibe(int number, double xa, double ya, double xe, double ye,
                        const Objekt_Eigenschaften& props) {
  Objekt* obj = New_Objekt();
  if (obj == nullptr) return;
  obj->Nummer = number;
  obj->Eigenschaften = props;
  obj->Eigenschaften.Stuetze = 0;
  Set_Objektart_Schalter(obj->Eigenschaften);
  obj->xa = xa;
  obj->ya = ya;
  obj->xe = xe;
  obj->ye = ye;
  obj->Breite = Get_Eigenschaften_Wanddicke(obj->Eigenschaften);
  obj->Laenge = std::sqrt((xe - xa) * (xe - xa) + (ye - ya) * (ye - ya));
  obj->Winkel = std::atan2(ye - ya, xe - xa) * 57.29577951308;
  Calc_Objekt_Outline(obj);
  Update_Screen_Corners(obj);
}

void Create_Pendelstuetze(int number, double x, double y, const Objekt_Eigenschaften& props) {
  Objekt* obj = New_Objekt();
  if (obj == nullptr) return;
  obj->Nummer = number;
  obj->Eigenschaften = props;
  obj->xa = x;
  obj->ya = y;
  obj->Eigenschaften.Stuetze = 1;
  Set_Objektart_Schalter(obj->Eigenschaften);
  Calc_Objekt_Outline(obj);
  Update_Screen_Corners(obj);
}

namespace {
Mauerwerk_Satzfunktionen& Mauerwerk_Funktionen() { return Anschluesse().mauerwerk; }
}  // namespace

void Set_Mauerwerk_Satzfunktionen(const Mauerwerk_Satzfunktionen& f) { Mauerwerk_Funktionen() = f; }
const Mauerwerk_Satzfunktionen& Get_Mauerwerk_Satzfunktionen() { return Mauerwerk_Funktionen(); }

void Set_Objektart_Schalter(Objekt_Eigenschaften& props) {
  // The masonry sub-record is kept for every element (and written only for
  // masonry ones); it follows the kind whatever the material, so that a
  // change of material to masonry finds it right. Lines kept as read (no
  // masonry module) are not touched.
  const Mauerwerk_Satzfunktionen& f = Mauerwerk_Funktionen();
  if (f.Objektart != nullptr && props.Mauerwerk.Satztext.empty())
    f.Objektart(props.Mauerwerk, props.Stuetze != 0 ? 1 : 0);
}

namespace {
Stahlbeton_Satzfunktionen& Stahlbeton_Funktionen() { return Anschluesse().stahlbeton; }
}  // namespace

void Set_Stahlbeton_Satzfunktionen(const Stahlbeton_Satzfunktionen& f) { Stahlbeton_Funktionen() = f; }
const Stahlbeton_Satzfunktionen& Get_Stahlbeton_Satzfunktionen() { return Stahlbeton_Funktionen(); }

namespace {
Holz_Satzfunktionen& Holz_Funktionen() { return Anschluesse().holz; }
Vollholz_Satzfunktionen& Vollholz_Funktionen() { return Anschluesse().vollholz; }
}  // namespace

void Set_Holz_Satzfunktionen(const Holz_Satzfunktionen& f) { Holz_Funktionen() = f; }
const Holz_Satzfunktionen& Get_Holz_Satzfunktionen() { return Holz_Funktionen(); }
void Set_Vollholz_Satzfunktionen(const Vollholz_Satzfunktionen& f) { Vollholz_Funktionen() = f; }
const Vollholz_Satzfunktionen& Get_Vollholz_Satzfunktionen() { return Vollholz_Funktionen(); }
Stahl_Daten_Funktionen& Stahl_Record_Module() { return Anschluesse().stahl; }

int Get_Default_Objekt_Kind() {
  return g_bestand.defaults.Stuetze != 0 ? 99 : g_bestand.defaults.Material;
}

void Init_Default_Eigenschaften() {
  g_bestand.defaults.Aussteifend = 1;
  g_bestand.defaults.Stuetze = 0;
  g_bestand.defaults.Material = MAT_MAUERWERK;
  // The material modules fill their own sub-records; until they exist the
  // verbatim records start empty.
  g_bestand.defaults.Holz = Holz_Daten{};
  if (Get_Holz_Satzfunktionen().Voreinstellungen != nullptr)
    Get_Holz_Satzfunktionen().Voreinstellungen(g_bestand.defaults.Holz);
  g_bestand.defaults.Mauerwerk = Mauerwerk_Daten{};
  if (Get_Mauerwerk_Satzfunktionen().Voreinstellungen != nullptr)
    Get_Mauerwerk_Satzfunktionen().Voreinstellungen(g_bestand.defaults.Mauerwerk);
  g_bestand.defaults.Stahlbeton = Stahlbeton_Daten{};
  if (Get_Stahlbeton_Satzfunktionen().Voreinstellungen != nullptr)
    Get_Stahlbeton_Satzfunktionen().Voreinstellungen(g_bestand.defaults.Stahlbeton);
  g_bestand.defaults.Stahl = Stahl_Daten{};
  Init_Frei_Defaults(g_bestand.defaults.Frei);
  g_bestand.defaults.Vollholz = Vollholz_Daten{};
  if (Get_Vollholz_Satzfunktionen().Voreinstellungen != nullptr)
    Get_Vollholz_Satzfunktionen().Voreinstellungen(g_bestand.defaults.Vollholz);
  g_bestand.defaults.Result.reset();
}

const char* Get_Material_Name(int material, int column_flag) {
  const bool col = column_flag != 0;
  switch (material) {
    case MAT_HOLZ: return col ? "Holz" : "Holztafel";
    case MAT_MAUERWERK: return "Mauerwerk";
    case MAT_STAHLBETON: return "Stahlbeton";
    case MAT_STAHL: return col ? "Stahl" : "Stahlverband";
    case MAT_FREI: return "frei";
    case MAT_VOLLHOLZ: return col ? "Holz" : "Vollholzwand";
    default: return "";
  }
}

namespace {

int Compare_Doubles(double a, double b, int direction) {
  if (a == b) return 0;
  if (direction == 1) return a < b ? -1 : 1;
  return a < b ? 1 : -1;
}

void Centre(const Objekt* o, double& x, double& y) {
  if (o->Eigenschaften.Stuetze != 0) {
    x = o->xa;
    y = o->ya;
  } else {
    x = (o->xa + o->xe) * 0.5;
    y = (o->ya + o->ye) * 0.5;
  }
}

// Walls first, then the two centre coordinates; sign +1 ascending, -1 descending.
int Compare_Centres(const Objekt* a, const Objekt* b, bool y_first, int sign) {
  if (a->Eigenschaften.Stuetze != b->Eigenschaften.Stuetze)
    return a->Eigenschaften.Stuetze < b->Eigenschaften.Stuetze ? -1 : 1;
  double ax, ay, bx, by;
  Centre(a, ax, ay);
  Centre(b, bx, by);
  const double a1 = y_first ? ay : ax, b1 = y_first ? by : bx;
  const double a2 = y_first ? ax : ay, b2 = y_first ? bx : by;
  if (a1 != b1) return (a1 < b1 ? -1 : 1) * sign;
  if (a2 != b2) return (a2 < b2 ? -1 : 1) * sign;
  return 0;
}

}  // namespace

int Compare_Objekte(const Objekt* a, const Objekt* b) {
  const int dir = g_bestand.sort_direction;
  switch (g_bestand.sort_mode) {
    case 0:
      if (a->Nummer == b->Nummer) return 0;
      if (dir == 1) return a->Nummer < b->Nummer ? -1 : 1;
      return a->Nummer < b->Nummer ? 1 : -1;
    case 1: return Compare_Doubles(a->Laenge, b->Laenge, dir);
    case 2: return Compare_Doubles(a->Breite, b->Breite, dir);
    case 3: return Compare_Doubles(a->Winkel, b->Winkel, dir);
    case 4: return Compare_Doubles(a->xa, b->xa, dir);
    case 5: return Compare_Doubles(a->ya, b->ya, dir);
    case 6: return Compare_Doubles(a->xe, b->xe, dir);
    case 7: return Compare_Doubles(a->ye, b->ye, dir);
    case 8: return Compare_Doubles(a->Grafik_Schluessel, b->Grafik_Schluessel, dir);
    case 11: return Compare_Centres(a, b, true, +1);
    case 12: return Compare_Centres(a, b, true, -1);
    case 13: return Compare_Centres(a, b, false, +1);
    case 14: return Compare_Centres(a, b, false, -1);
    case 9:
    case 10:
    default:
      return 0;
  }
}

const std::vector<Objekt*>& Get_Sorted_Objects() {
  g_bestand.sorted.clear();
  g_bestand.sorted.reserve(static_cast<std::size_t>(g_bestand.objekte.Anzahl));
  for (Objekt* o = g_bestand.objekte.Kopf; o != nullptr; o = o->next) g_bestand.sorted.push_back(o);
  // A stable sort: equal keys keep the list order (a defined order where the
  // library quicksort left none).
  std::stable_sort(g_bestand.sorted.begin(), g_bestand.sorted.end(),
                   [](const Objekt* a, const Objekt* b) { return Compare_Objekte(a, b) < 0; });
  return g_bestand.sorted;
}

const std::vector<Objekt*>& Get_Objects_Sorted_for_Graphic() {
  const int mode = g_bestand.sort_mode, dir = g_bestand.sort_direction;
  g_bestand.sort_mode = 8;
  g_bestand.sort_direction = 1;
  const auto& out = Get_Sorted_Objects();
  g_bestand.sort_mode = mode;
  g_bestand.sort_direction = dir;
  return out;
}

bool Is_Valid_Objekt_Number(double value) {
  return std::isfinite(value) && value >= 1.0 && value <= 2147483647.0;
}

namespace {

// An element's place: a wall by its two end points in a fixed order (so
// that a wall drawn the other way round has the same place), a column by
// its position twice.
struct Ort {
  double x1, y1, x2, y2;
  std::size_t position;  // in the list
  const Objekt* o;
};

Ort Ort_von(const Objekt* o, std::size_t position) {
  if (o->Eigenschaften.Stuetze != 0) return {o->xa, o->ya, o->xa, o->ya, position, o};
  const bool vertauscht = o->xe < o->xa || (o->xe == o->xa && o->ye < o->ya);
  if (vertauscht) return {o->xe, o->ye, o->xa, o->ya, position, o};
  return {o->xa, o->ya, o->xe, o->ye, position, o};
}

bool Gleicher_Punkt(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) <= kGleicher_Ort_Toleranz && std::fabs(ya - yb) <= kGleicher_Ort_Toleranz;
}

// Both end points alike, in either order (the fixed order may differ for
// points that lie within the tolerance of each other).
bool Gleicher_Ort_von(const Ort& a, const Ort& b) {
  return (Gleicher_Punkt(a.x1, a.y1, b.x1, b.y1) && Gleicher_Punkt(a.x2, a.y2, b.x2, b.y2)) ||
         (Gleicher_Punkt(a.x1, a.y1, b.x2, b.y2) && Gleicher_Punkt(a.x2, a.y2, b.x1, b.y1));
}

const char* Elementname(const Objekt* o) { return o->Eigenschaften.Stuetze != 0 ? "Stütze" : "Wand"; }

}  // namespace

std::vector<Gleicher_Ort> Elemente_am_selben_Ort() {
  // Walls and columns apart, each sorted by its first x: only elements whose
  // first x lie within the tolerance need to be compared.
  std::vector<Ort> waende, stuetzen;
  std::vector<const Objekt*> liste;
  for (const Objekt* o = g_bestand.objekte.Kopf; o != nullptr; o = o->next) {
    const Ort ort = Ort_von(o, liste.size());
    liste.push_back(o);
    if (o->Eigenschaften.Stuetze != 0)
      stuetzen.push_back(ort);
    else if (!Gleicher_Punkt(ort.x1, ort.y1, ort.x2, ort.y2))
      waende.push_back(ort);
  }
  // For each element the first one before it in the list at its place.
  std::vector<const Ort*> erstes(liste.size(), nullptr);
  for (std::vector<Ort>* gruppe : {&waende, &stuetzen}) {
    std::vector<Ort>& g = *gruppe;
    std::sort(g.begin(), g.end(), [](const Ort& a, const Ort& b) { return a.x1 < b.x1; });
    for (std::size_t i = 0; i < g.size(); ++i) {
      // A reversed wall may have its points in the other order: its first x
      // lies within the tolerance of the other's first or second x, and the
      // sort then keeps it within the tolerance of the first as well.
      for (std::size_t j = i + 1; j < g.size() && g[j].x1 - g[i].x1 <= 2.0 * kGleicher_Ort_Toleranz; ++j) {
        if (!Gleicher_Ort_von(g[i], g[j])) continue;
        const Ort* frueh = g[i].position < g[j].position ? &g[i] : &g[j];
        const Ort* spaet = frueh == &g[i] ? &g[j] : &g[i];
        const Ort*& bisher = erstes[spaet->position];
        if (bisher == nullptr || frueh->position < bisher->position) bisher = frueh;
      }
    }
  }
  std::vector<Gleicher_Ort> out;
  for (std::size_t k = 0; k < liste.size(); ++k)
    if (erstes[k] != nullptr) out.push_back({erstes[k]->o, liste[k]});
  return out;
}

std::string Gleicher_Ort_Text(const Gleicher_Ort& paar) {
  if (paar.erstes == nullptr || paar.zweites == nullptr) return std::string();
  return std::string(Elementname(paar.zweites)) + " " + std::to_string(paar.zweites->Nummer) +
         " steht am selben Ort wie " + Elementname(paar.erstes) + " " + std::to_string(paar.erstes->Nummer);
}

namespace {

// Whether the segment from (xa, ya) to (xe, ye) has a point in the
// rectangle widened by the tolerance (the segment clipped at its four
// sides; a point is a segment of length 0).
bool Strecke_trifft_Rechteck(double xa, double ya, double xe, double ye, const Decke_Rechteck& d) {
  const double tol = kGleicher_Ort_Toleranz;
  double t0 = 0.0, t1 = 1.0;
  const double dx = xe - xa, dy = ye - ya;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {xa - (d.x0 - tol), (d.x1 + tol) - xa, ya - (d.y0 - tol), (d.y1 + tol) - ya};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (!(q[k] >= 0.0)) return false;  // parallel to the side and outside it
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

std::string Meter(double v) {
  char buf[40];
  Format_Text(buf, sizeof buf, "%.3f", v);  // no "-0.000"
  return buf;
}

}  // namespace

std::vector<const Objekt*> Elemente_ausserhalb_der_Decke(const Decke_Rechteck& decke) {
  std::vector<const Objekt*> out;
  for (const Objekt* o = g_bestand.objekte.Kopf; o != nullptr; o = o->next) {
    const bool stuetze = o->Eigenschaften.Stuetze != 0;
    const double xe = stuetze ? o->xa : o->xe, ye = stuetze ? o->ya : o->ye;
    if (!Strecke_trifft_Rechteck(o->xa, o->ya, xe, ye, decke)) out.push_back(o);
  }
  return out;
}

std::string Ausserhalb_der_Decke_Text(const Objekt* o) {
  if (o == nullptr) return std::string();
  const std::string name = std::string(Elementname(o)) + " " + std::to_string(o->Nummer);
  if (o->Eigenschaften.Stuetze != 0)
    return name + " bei x = " + Meter(o->xa) + " m, y = " + Meter(o->ya) + " m liegt außerhalb der Decke";
  return name + " von x = " + Meter(o->xa) + " m, y = " + Meter(o->ya) + " m bis x = " + Meter(o->xe) +
         " m, y = " + Meter(o->ye) + " m liegt außerhalb der Decke";
}

std::string Decke_Text(const Decke_Rechteck& d) {
  return "Die Decke reicht von x = " + Meter(d.x0) + " bis " + Meter(d.x1) + " m und von y = " + Meter(d.y0) +
         " bis " + Meter(d.y1) + " m";
}

}  // namespace kuvo
