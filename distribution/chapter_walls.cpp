// Document chapter "Wandscheiben": plan drawing of the outline with every
// wall and column, geometry tables, stiffnesses and dead weights of the
// load distribution, and the material protocols of the elements.
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/qdl_block.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/extremes.h"
#include "distribution/splitting.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/solidtimber/vollholz_tabellen.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/timber/holz_system_tabellen.h"
#include "walltypes/userdef/userdef.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {

constexpr int kDS_Wandscheiben = 14;
constexpr int kDS_Grafik = 15;
constexpr int kDS_Protokoll_Wand = 16;
constexpr int kDS_Protokoll_Stuetze = 17;
constexpr int kDS_Steifigkeiten = 18;
constexpr int kDS_Materialoptionen = 19;
constexpr int kDS_Optionen_Wand = 20;
constexpr int kDS_Optionen_Stuetze = 21;

bool On(int no) { return Get_Print_Switch(no) != 0; }

struct Material_Eintrag {
  const char* wand;
  const char* stuetze;
  int r, g, b;
  bool stuetze_farbe;
};
constexpr Material_Eintrag kMaterial[6] = {
    {"Holztafel       ", "Holzstütze         ", 235, 209, 125, true},
    {"Mauerwerk       ", "Mauerwerkspfeiler  ", 221, 170, 162, true},
    {"Stahlbetonwand  ", "Stahlbetonstütze   ", 200, 210, 200, true},
    {"Stahlverband    ", "Stahlstütze        ", 164, 176, 195, true},
    {"benutzerdef.    ", "benutzerdef.       ", 155, 208, 149, true},
    {"Vollholzwand    ", "?????              ", 237, 174, 118, false},
};
const Material_Eintrag* Material_of(int code) {
  return code >= 0 && code < 6 ? &kMaterial[code] : nullptr;
}
const char* Typ_Text(const Objekt& o) {
  const Material_Eintrag* m = Material_of(o.Eigenschaften.Material);
  if (m == nullptr) return o.Eigenschaften.Stuetze ? "?????              " : "?????           ";
  return o.Eigenschaften.Stuetze ? m->stuetze : m->wand;
}

// Plan point to drawing (cm).
struct Zeichnung {
  double W = 17.0, H = 17.0, s = 1.0, Lx = 1.0, Ly = 1.0, ox = 0.0, oy = 0.0;
  double X(double x) const { return (x - (0.5 * Lx - ox)) * s + 0.5 * W + 0.05; }
  double Y(double y) const { return (y - (0.5 * Ly - oy)) * s + 0.5 * H + 0.05; }
};

Zeichnung Make_Zeichnung() {
  const Basics_Daten& b = Basics();
  Zeichnung z;
  z.Lx = b.Lx > 0.0 ? b.Lx : 1.0;  // a building without extent is drawn 1 m wide
  z.Ly = b.Ly > 0.0 ? b.Ly : 1.0;
  z.ox = b.ox;
  z.oy = b.oy;
  if (z.Lx / 17.0 <= z.Ly / 17.0)
    z.W = 17.0 * z.Lx / z.Ly;
  else
    z.H = 17.0 * z.Ly / z.Lx;
  z.s = z.W / z.Lx;
  return z;
}

void Line(FILE* doc, double x1, double y1, double x2, double y2) {
  qdl::Write_Data(doc, " 1 %f %f %f %f\n", x1, y1, x2, y2);
}

// Dead weight of a wall (kN/m) or column (kN) for the storey height; 0
// where the material has no request (solid-timber column).
double Eigengewicht(const Objekt& o, double h) {
  if (o.Eigenschaften.Stuetze != 0 && o.Eigenschaften.Material == MAT_VOLLHOLZ) return 0.0;
  double g = 0.0;
  if (!Request_Eigengewicht(o, o.Eigenschaften.Stuetze ? 0.0 : o.Laenge, h, g)) return 0.0;
  return g;
}

void Print_Steifigkeit_Row(FILE* doc, const Objekt& o, double h) {
  const double C = o.Eigenschaften.Aussteifend != 0 ? o.Steifigkeit[ST_C] : 0.0;
  const double E = o.Steifigkeit[ST_E];
  qdl::Write_Data(doc, "%5d   %13.2f %13.2f %13.2f %10.2f\n", o.Nummer, C, E * o.Steifigkeit[ST_I],
                  E * o.Steifigkeit[ST_A], Eigengewicht(o, h));
}

// Solid timber walls (no columns): the system tables 1 to 4 of the
// cross-laminated and the nail/dowel-laminated walls.
void Print_Vollholz_Tafeln(FILE* doc, const std::vector<Objekt*>& objects) {
  const int walls = Count_Objects_of_Material(MAT_VOLLHOLZ, 0);
  int tafeln = 0, stuetzen = 0;
  Init_VollHolzSystem_Tab(&tafeln, &stuetzen, walls);
  if (walls == 0 || !On(kDS_Optionen_Wand)) return;
  const double h = Basics().Hoehe_Wand;
  Print_Chapter_Heading(doc, "Vollholzwände", 2);
  for (int table = 1; table <= tafeln; ++table) {
    Print_VollHolzSystem_Tab(doc, 0, table, 0, 0, 0.0, 0.0, nullptr);
    for (const Objekt* o : objects)
      if (o->Eigenschaften.Material == MAT_VOLLHOLZ && o->Eigenschaften.Stuetze == 0)
        Print_VollHolzSystem_Tab(doc, 0, table, 1, o->Nummer, o->Laenge, h, &o->Eigenschaften.Vollholz);
    Print_VollHolzSystem_Tab(doc, 0, table, 2, 0, 0.0, 0.0, nullptr);
  }
}

// Masonry: description and options tables of walls and piers, then the
// material parameters of every masonry object (table 7) and the partial
// safety factors (table 6).
void Print_Mauerwerk_Tafeln(FILE* doc, const std::vector<Objekt*>& objects) {
  const double h = Basics().Hoehe_Wand;
  int tafeln[2] = {0, 0};
  Get_Mauerwerk_Protocol_TableCounts(&tafeln[0], &tafeln[1]);
  const struct {
    int column_flag;
    int schalter;
    const char* heading;
  } teile[2] = {{0, kDS_Optionen_Wand, "Mauerwerkswände"}, {1, kDS_Optionen_Stuetze, "Mauerwerkspfeiler"}};
  for (const auto& t : teile) {
    if (Count_Objects_of_Material(MAT_MAUERWERK, t.column_flag) == 0 || !On(t.schalter)) continue;
    Print_Chapter_Heading(doc, t.heading, 2);
    for (int table = 1; table <= tafeln[t.column_flag]; ++table) {
      Print_Mauerwerk_Beschreibung(doc, t.column_flag, table, 0, 0, 0.0, 0.0, nullptr);
      for (const Objekt* o : objects)
        if (o->Eigenschaften.Material == MAT_MAUERWERK && o->Eigenschaften.Stuetze == t.column_flag)
          Print_Mauerwerk_Beschreibung(doc, t.column_flag, table, 1, o->Nummer, o->Laenge, h,
                                       &o->Eigenschaften.Mauerwerk);
      Print_Mauerwerk_Beschreibung(doc, t.column_flag, table, 2, 0, 0.0, 0.0, nullptr);
    }
  }
  if (Count_Objects_of_Material(MAT_MAUERWERK, 0) + Count_Objects_of_Material(MAT_MAUERWERK, 1) == 0) return;
  if (!On(kDS_Optionen_Wand) && !On(kDS_Optionen_Stuetze)) return;
  Print_Mauerwerk_Beschreibung(doc, -1, 7, 0, 0, 0.0, 0.0, nullptr);
  for (const Objekt* o : objects)
    if (o->Eigenschaften.Material == MAT_MAUERWERK)
      Print_Mauerwerk_Beschreibung(doc, -1, 7, 1, o->Nummer, o->Laenge, h, &o->Eigenschaften.Mauerwerk);
  Print_Mauerwerk_Beschreibung(doc, -1, 7, 2, 0, 0.0, 0.0, nullptr);
  Print_Mauerwerk_Beschreibung(doc, -1, 6, 0, 0, 0.0, 0.0, nullptr);
}

// Reinforced concrete: description tables of walls and columns, then the
// partial safety factors (kind -1, table 6).
void Print_Stahlbeton_Tafeln(FILE* doc, const std::vector<Objekt*>& objects) {
  const double h = Basics().Hoehe_Wand;
  int tafeln[2] = {0, 0};
  Get_Stahlbeton_Protocol_TableCounts(&tafeln[0], &tafeln[1]);
  const struct {
    int column_flag;
    int schalter;
    const char* heading;
  } teile[2] = {{0, kDS_Optionen_Wand, "Stahlbetonwände"}, {1, kDS_Optionen_Stuetze, "Stahlbetonstützen"}};
  bool gedruckt = false;
  for (const auto& t : teile) {
    if (Count_Objects_of_Material(MAT_STAHLBETON, t.column_flag) == 0 || !On(t.schalter)) continue;
    gedruckt = true;
    Print_Chapter_Heading(doc, t.heading, 2);
    for (int table = 1; table <= tafeln[t.column_flag]; ++table) {
      Print_Stahlbeton_Beschreibung(doc, t.column_flag, table, 0, 0, 0.0, 0.0, nullptr);
      for (const Objekt* o : objects)
        if (o->Eigenschaften.Material == MAT_STAHLBETON && o->Eigenschaften.Stuetze == t.column_flag)
          Print_Stahlbeton_Beschreibung(doc, t.column_flag, table, 1, o->Nummer, o->Laenge, h,
                                        &o->Eigenschaften.Stahlbeton);
      Print_Stahlbeton_Beschreibung(doc, t.column_flag, table, 2, 0, 0.0, 0.0, nullptr);
    }
  }
  if (gedruckt) Print_Stahlbeton_Beschreibung(doc, -1, 6, 0, 0, 0.0, 0.0, nullptr);
}

}  // namespace

void Print_Wandscheiben_Grafik(FILE* doc) {
  const Zeichnung z = Make_Zeichnung();
  qdl::Write_Raw(doc, "#SHOWGRAFIC\n0 1 0\n Grafische Darstellung\n0 0 0\n-1\n");
  qdl::Write_Data(doc, "0 %f %f 0\n", z.W + 0.5, z.H + 0.5);
  const double X0 = z.X(-z.ox), Y0 = z.Y(-z.oy), X1 = z.X(z.Lx - z.ox), Y1 = z.Y(z.Ly - z.oy);
  Line(doc, X0, Y0, X1, Y0);
  Line(doc, X1, Y0, X1, Y1);
  Line(doc, X1, Y1, X0, Y1);
  Line(doc, X0, Y1, X0, Y0);
  qdl::Write_Text_Line(doc, "7 2");
  qdl::Write_Data(doc, " 2 %f %f «Außenhaut des Gebäudemodells»\n", X1 - 3.0, Y1 + 0.25);
  qdl::Write_Data(doc, " 9 %f %f %f %f %d «Außenhaut des Gebäudemodells»\n", X1 + 0.25, Y0 + 3.0, X1 + 0.25, Y0 + 3.0,
                  256);
  constexpr double kPi = 3.14159265358979323846;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    const Material_Eintrag* m = Material_of(o->Eigenschaften.Material);
    if (o->Eigenschaften.Stuetze == 0) {
      qdl::Write_Text_Line(doc, "61");
      if (m != nullptr) qdl::Write_Data(doc, " 50 %d %d %d\n", m->r, m->g, m->b);
      qdl::Write_Raw(doc, " 20 10\n 59\n 20 11\n 60\n 21 1\n 4 2\n 18 4");
      for (int k = 0; k < 4; ++k)
        qdl::Write_Data(doc, " %f %f", z.X(o->Umriss_x[static_cast<size_t>(k)]),
                        z.Y(o->Umriss_y[static_cast<size_t>(k)]));
      qdl::Write_Raw(doc, "\n 61\n 50 0 0 0\n 60\n");
      for (int k = 0; k < 4; ++k) {
        const size_t a = static_cast<size_t>(k), b = static_cast<size_t>((k + 1) % 4);
        Line(doc, z.X(o->Umriss_x[a]), z.Y(o->Umriss_y[a]), z.X(o->Umriss_x[b]), z.Y(o->Umriss_y[b]));
      }
      const double Mx = z.X((o->xa + o->xe) / 2.0), My = z.Y((o->ya + o->ye) / 2.0);
      const double l = std::hypot(o->xe - o->xa, o->ye - o->ya);
      const double d = z.s * l;
      if (d > 1.5) {
        const double ux = (o->xe - o->xa) / l, uy = (o->ye - o->ya) / l;
        const double ab[4][2] = {{0.7, 0.0}, {0.55, -0.06}, {0.55, 0.06}, {-0.7, 0.0}};
        double P[4][2];
        for (int k = 0; k < 4; ++k) {
          P[k][0] = Mx + ab[k][0] * ux + ab[k][1] * -uy;
          P[k][1] = My + ab[k][0] * uy + ab[k][1] * ux;
        }
        qdl::Write_Text_Line(doc, "20 10");
        qdl::Write_Data(doc, " 18 3 %f %f %f %f %f %f\n", P[0][0], P[0][1], P[1][0], P[1][1], P[2][0], P[2][1]);
        Line(doc, P[0][0], P[0][1], P[3][0], P[3][1]);
      }
      qdl::Write_Raw(doc, " 20 0\n 4 1\n 18 16 ");
      for (int k = 0; k < 16; ++k)
        qdl::Write_Data(doc, " %f %f", Mx + 0.3 * std::cos(k * kPi / 8.0), My + 0.18 * std::sin(k * kPi / 8.0));
      qdl::Write_Raw(doc, "\n 7 3\n");
      qdl::Write_Data(doc, " 9 %f %f %f %f %d «%d»\n", Mx, My, Mx, My, 210, o->Nummer);
    } else {
      qdl::Write_Text_Line(doc, "61");
      if (m != nullptr && m->stuetze_farbe) qdl::Write_Data(doc, " 51 %d %d %d\n", m->r, m->g, m->b);
      qdl::Write_Raw(doc, " 20 10\n 60\n");
      const double X = z.X(o->xa), Y = z.Y(o->ya);
      qdl::Write_Data(doc, " 34 %f %f STUETZE\n 7 3\n", X, Y);
      qdl::Write_Data(doc, " 2 %f %f«%d»\n", X + 0.15, Y + 0.25, o->Nummer);
    }
  }
  qdl::Write_Text_Line(doc, "-1");
}

void Print_Wandscheiben_Protokoll(FILE* doc) {
  const std::vector<Objekt*> objects = Get_Sorted_Objects();
  int columns = 0;
  if (On(kDS_Protokoll_Wand)) {
    qdl::Write_Raw(doc,
                   "#SHOWGRAFIC\n1 0 0\n Protokoll der Wandscheiben\n0 0 0\n-2\n0 897  320 0\n"
                   "27 0 0 %FONT%\\WandGeo.ocm\n-1\n");
    qdl::Write_Raw(doc, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n5.5 23 59.5\n");
    qdl::Write_Text_Line(doc, "  Nr.    Typ               xa       ya       xe       ye        l       b         Ó");
    qdl::Write_Text_Line(doc, "   -      -                m        m        m        m         m       m         °");
    for (const Objekt* o : objects) {
      if (o->Eigenschaften.Stuetze != 0) {
        ++columns;
        continue;
      }
      qdl::Write_Data(doc, "%5d   %s%8.2f %8.2f %8.2f %8.2f %8.2f %8.3f %8.2f\n", o->Nummer, Typ_Text(*o), o->xa, o->ya,
                      o->xe, o->ye, o->Laenge, o->Breite, o->Winkel);
    }
    qdl::Write_End_Of_Text(doc);
  }
  if (columns > 0 && On(kDS_Protokoll_Stuetze)) {
    qdl::Write_Raw(doc, "#SHOWTABLE\n 1 0 0\n Protokoll der Pendelstützen\n 1 1 -1 -1 2\n5.5 25\n");
    qdl::Write_Text_Line(doc, "  Nr.    Typ                  xm       ym");
    qdl::Write_Text_Line(doc, "   -      -                   m        m");
    for (const Objekt* o : objects)
      if (o->Eigenschaften.Stuetze != 0)
        qdl::Write_Data(doc, "%5d   %s%8.2f %8.2f\n", o->Nummer, Typ_Text(*o), o->xa, o->ya);
    qdl::Write_End_Of_Text(doc);
  }
}

void Print_Steifigkeiten_Tab(FILE* doc) {
  const double h = Basics().Hoehe_Wand;
  const std::vector<Objekt*> objects = Get_Sorted_Objects();
  // G is the dead weight as the material gives it: kN/m for a wall, kN for a
  // column. The unit "kg" of the original head is wrong for both, so the head
  // gives kN/m and a second note line says how columns count.
  qdl::Write_Raw(doc,
                 "#SHOWTABLE\n 0 0 2\n C ist die Federsteifigkeit gegenüber einer horizontalen Kopfverschiebung in "
                 "Scheibenrichtung.\n G ist das Eigengewicht, bei Wänden in kN/m, bei Stützen in kN.\n"
                 " 1 1 -1 -1 1\n5.5\n");
  qdl::Write_Text_Line(doc, "  Nr.          C            EI            EA           G");
  qdl::Write_Text_Line(doc, "   -          kN/m         kNm²           kN         kN/m");
  bool any_column = false;
  for (const Objekt* o : objects) {
    if (o->Eigenschaften.Stuetze != 0) {
      any_column = true;
      continue;
    }
    Print_Steifigkeit_Row(doc, *o, h);
  }
  if (any_column) {
    qdl::Write_Text_Line(doc, " ---   ----------------------------------------------------");
    for (const Objekt* o : objects)
      if (o->Eigenschaften.Stuetze != 0) Print_Steifigkeit_Row(doc, *o, h);
  }
  qdl::Write_End_Of_Text(doc);
}

namespace {

// Steel bracings and steel columns, with the imported special sections that
// the printed elements use after their tables.
void Print_Stahl_Tafeln(FILE* doc, const std::vector<Objekt*>& objects) {
  if (Count_Objects_of_Material(MAT_STAHL, 0) + Count_Objects_of_Material(MAT_STAHL, 1) == 0) return;
  int tables[2] = {0, 0};
  Get_Stahlverband_Protocol_TableCounts(&tables[0], &tables[1]);
  const char* const headings[2] = {"Stahlrahmen", "Stahlstützen"};
  const int schalter[2] = {kDS_Optionen_Wand, kDS_Optionen_Stuetze};
  // The imported special sections that the printed elements use follow
  // their tables, each once.
  Reset_Sonderquerschnitt_PrintFlags();
  for (int kind = 0; kind < 2; ++kind) {
    if (Count_Objects_of_Material(MAT_STAHL, kind) == 0 || !On(schalter[kind])) continue;
    Print_Chapter_Heading(doc, headings[kind], 2);
    for (int t = 1; t <= tables[kind]; ++t) {
      Print_Stahlverband_Beschreibung(doc, kind, t, 0, 0, 0.0, 0.0, nullptr);
      for (const Objekt* o : objects)
        if (o->Eigenschaften.Material == MAT_STAHL && (o->Eigenschaften.Stuetze != 0) == (kind != 0))
          Print_Stahlverband_Beschreibung(doc, kind, t, 1, o->Nummer, o->Laenge, Basics().Hoehe_Wand,
                                          &o->Eigenschaften.Stahl);
      Print_Stahlverband_Beschreibung(doc, kind, t, 2, 0, 0.0, 0.0, nullptr);
    }
    for (const Objekt* o : objects)
      if (o->Eigenschaften.Material == MAT_STAHL && (o->Eigenschaften.Stuetze != 0) == (kind != 0))
        Mark_Stahl_Sonderquerschnitte(o->Eigenschaften.Stahl, kind != 0);
  }
  Print_Sonderquerschnitte(doc);
  qdl::Write_Raw(doc, "#SETFLAGS\n 0\n\n");
}

}  // namespace

void Print_Tafeln(FILE* doc) {
  if (doc == nullptr || !On(kDS_Wandscheiben)) return;
  const bool optionen = On(kDS_Materialoptionen) && (On(kDS_Optionen_Wand) || On(kDS_Optionen_Stuetze));
  if (!On(kDS_Grafik) && !On(kDS_Protokoll_Wand) && !On(kDS_Protokoll_Stuetze) && !On(kDS_Steifigkeiten) && !optionen)
    return;
  Print_Chapter_Heading(doc, "Wandscheiben", 1);
  Print_Chapter_UserComment(doc, 4);
  Print_Chapter_Heading(doc, "Protokoll der Wandscheiben und Stützen", 2);
  if (On(kDS_Grafik)) Print_Wandscheiben_Grafik(doc);
  Print_Wandscheiben_Protokoll(doc);
  if (On(kDS_Steifigkeiten)) {
    Print_Chapter_Heading(doc, "Rechnerische Steifigkeiten", 2);
    Print_Steifigkeiten_Tab(doc);
  }
  const std::vector<Objekt*> objects = Get_Sorted_Objects();
  if (objects.empty() || !optionen) return;

  // Timber frame walls and timber columns.
  {
    const int counts[2] = {Count_Objects_of_Material(MAT_HOLZ, 0), Count_Objects_of_Material(MAT_HOLZ, 1)};
    int tables[2] = {0, 0};
    Init_HolzSystem_Tab(&tables[0], &tables[1], counts[0], counts[1]);
    const char* const headings[2] = {"Holz-Wandtafeln", "Holzstützen"};
    const int schalter[2] = {kDS_Optionen_Wand, kDS_Optionen_Stuetze};
    for (int kind = 0; kind < 2; ++kind) {
      if (counts[kind] == 0 || !On(schalter[kind])) continue;
      Print_Chapter_Heading(doc, headings[kind], 2);
      for (int t = 1; t <= tables[kind]; ++t) {
        Print_HolzSystem_Tab(doc, kind, t, 0, 0, 0.0, 0.0, nullptr);
        for (const Objekt* o : objects)
          if (o->Eigenschaften.Material == MAT_HOLZ && (o->Eigenschaften.Stuetze != 0) == (kind != 0))
            Print_HolzSystem_Tab(doc, kind, t, 1, o->Nummer, o->Laenge, Basics().Hoehe_Wand, &o->Eigenschaften.Holz);
        Print_HolzSystem_Tab(doc, kind, t, 2, 0, 0.0, 0.0, nullptr);
      }
    }
  }

  // Material protocols, one material after the other.
  Print_Vollholz_Tafeln(doc, objects);
  Print_Mauerwerk_Tafeln(doc, objects);
  Print_Stahlbeton_Tafeln(doc, objects);
  Print_Stahl_Tafeln(doc, objects);

  // The user-defined elements' printer writes its one table under table
  // kind 1, so a set print flag asks for kind 1.
  int flag_wand = 0, flag_stuetze = 0;
  Get_Frei_Protocol_PrintFlags(flag_wand, flag_stuetze);
  const struct {
    int column_flag;
    int flag;
    int schalter;
    const char* heading;
  } teile[2] = {{0, flag_wand, kDS_Optionen_Wand, "Benutzerdefinierte Wände"},
                {1, flag_stuetze, kDS_Optionen_Stuetze, "Benutzerdefinierte Stützen"}};
  for (const auto& t : teile) {
    if (Count_Objects_of_Material(MAT_FREI, t.column_flag) == 0 || !On(t.schalter)) continue;
    Print_Chapter_Heading(doc, t.heading, 2);
    for (int kind = 1; kind <= t.flag; ++kind) {
      Print_Frei_Nachweisoptionen(doc, t.column_flag, kind, 0, 0, nullptr);
      for (const Objekt* o : objects)
        if (o->Eigenschaften.Material == MAT_FREI && o->Eigenschaften.Stuetze == t.column_flag)
          Print_Frei_Nachweisoptionen(doc, t.column_flag, kind, 1, o->Nummer, &o->Eigenschaften.Frei);
      Print_Frei_Nachweisoptionen(doc, t.column_flag, kind, 2, 0, nullptr);
    }
  }
}

}  // namespace kuvo
