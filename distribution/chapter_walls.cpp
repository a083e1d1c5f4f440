// Document chapter "Wandscheiben": plan drawing of the outline with every
// wall and column, geometry tables, stiffnesses and dead weights of the
// load distribution, and the material protocols of the elements.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "distribution/calc.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/extremes.h"
#include "distribution/splitting.h"
#include "common/ttool.h"
#include "document/doc_table.h"
#include "document/plan_extent.h"
#include "document/plan_labels.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"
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

// Plan point to drawing (cm): the skin W × H cm from (0.05, 0.05), moved
// by dx, dy where the drawing reaches left of or above it.
struct Zeichnung {
  double W = 17.0, H = 17.0, s = 1.0, Lx = 1.0, Ly = 1.0, ox = 0.0, oy = 0.0, dx = 0.0, dy = 0.0;
  double X(double x) const { return (x - (0.5 * Lx - ox)) * s + 0.5 * W + 0.05 + dx; }
  double Y(double y) const { return (y - (0.5 * Ly - oy)) * s + 0.5 * H + 0.05 + dy; }
};

// The box of what the plan draws: the skin, every wall's outline and the
// ellipse of its number at its middle, every column's symbol and number in
// their first places (a label moved off its first place stays within the
// drawing's window).
doc::Paper_Box Gezeichnet(const Zeichnung& z) {
  doc::Paper_Box e;
  e.Add(z.X(-z.ox), z.Y(-z.oy));
  e.Add(z.X(z.Lx - z.ox), z.Y(z.Ly - z.oy));
  const doc::Paper_Box skin = e;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze == 0) {
      for (std::size_t k = 0; k < 4; ++k) e.Add(z.X(o->Umriss_x[k]), z.Y(o->Umriss_y[k]), 0.02, 0.02);
      doc::Add_Wall_Number(e, z.X((o->xa + o->xe) / 2.0), z.Y((o->ya + o->ye) / 2.0));
    } else {
      doc::Add_Column(e, z.X(o->xa), z.Y(o->ya), o->Nummer, skin);
    }
  }
  return e;
}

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
  // Walls on the skin draw beyond it: the plan is made smaller by what they
  // need and moved right and down, so that nothing runs into the title
  // above or out of the window (a plan drawn within its skin stays as is).
  const auto skaliert = [z](double f) {
    Zeichnung k = z;
    k.W *= f;
    k.H *= f;
    k.s *= f;
    return k;
  };
  const doc::Plan_Fit fit =
      doc::Fit_Plan([&skaliert](double f) { return Gezeichnet(skaliert(f)); }, z.W, z.H, 17.0);
  z = skaliert(fit.factor);
  z.dx = fit.dx;
  z.dy = fit.dy;
  return z;
}

// Columns of the protocol tables: number, type (the text holds its own
// width), plan coordinates and measures.
using doc::Align;
constexpr doc::Column kNr{5, Align::Right, "%5d"};
constexpr doc::Column kTyp{3, Align::Left, "   %s"};
constexpr doc::Column kLage{8, Align::Right, "%8.2f"};
constexpr doc::Column kMass{9, Align::Right, " %8.2f"};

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

void Print_Steifigkeit_Row(doc::Table& t, const Objekt& o, double h) {
  const double C = o.Eigenschaften.Aussteifend != 0 ? o.Steifigkeit[ST_C] : 0.0;
  const double E = o.Steifigkeit[ST_E];
  t.Row({o.Nummer, C, E * o.Steifigkeit[ST_I], E * o.Steifigkeit[ST_A], Eigengewicht(o, h)});
}

}  // namespace

namespace {

// A wall of the plan on paper: its outline, and its arrow along the wall
// from a to e where its drawn length is more than 1.5 cm (the head P0, P1,
// P2 and the shaft from P0 to P3).
struct Wand_Papier {
  const Objekt* o = nullptr;
  double x[4] = {}, y[4] = {};
  bool pfeil = false;
  double P[4][2] = {};
};

Wand_Papier Auf_Papier(const Zeichnung& z, const Objekt& o) {
  Wand_Papier w;
  w.o = &o;
  for (std::size_t k = 0; k < 4; ++k) {
    w.x[k] = z.X(o.Umriss_x[k]);
    w.y[k] = z.Y(o.Umriss_y[k]);
  }
  const double Mx = z.X((o.xa + o.xe) / 2.0), My = z.Y((o.ya + o.ye) / 2.0);
  const double l = std::hypot(o.xe - o.xa, o.ye - o.ya);
  w.pfeil = z.s * l > 1.5;
  if (w.pfeil) {
    const double ux = (o.xe - o.xa) / l, uy = (o.ye - o.ya) / l;
    const double ab[4][2] = {{0.7, 0.0}, {0.55, -0.06}, {0.55, 0.06}, {-0.7, 0.0}};
    for (int k = 0; k < 4; ++k) {
      w.P[k][0] = Mx + ab[k][0] * ux + ab[k][1] * -uy;
      w.P[k][1] = My + ab[k][0] * uy + ab[k][1] * ux;
    }
  }
  return w;
}

// A wall's bar in its material's colour with its outline, and its arrow:
// each in one record call.
#define KUVO_WALL_BAR                                                                        \
  " 20 10\n 59\n 20 11\n 60\n 21 1\n 4 2\n 18 4 %f %f %f %f %f %f %f %f\n 61\n 50 0 0 0\n 60\n" \
  " 1 %f %f %f %f\n 1 %f %f %f %f\n 1 %f %f %f %f\n 1 %f %f %f %f\n"
#define KUVO_WALL_CORNERS                                                                                        \
  w.x[0], w.y[0], w.x[1], w.y[1], w.x[2], w.y[2], w.x[3], w.y[3], w.x[0], w.y[0], w.x[1], w.y[1], w.x[1], w.y[1], \
      w.x[2], w.y[2], w.x[2], w.y[2], w.x[3], w.y[3], w.x[3], w.y[3], w.x[0], w.y[0]
void Write_Wand(FILE* doc, const Wand_Papier& w) {
  const Material_Eintrag* m = Material_of(w.o->Eigenschaften.Material);
  if (m != nullptr)
    qdl::Write_Data(doc, " 61\n 50 %d %d %d\n" KUVO_WALL_BAR, m->r, m->g, m->b, KUVO_WALL_CORNERS);
  else
    qdl::Write_Data(doc, " 61\n" KUVO_WALL_BAR, KUVO_WALL_CORNERS);
  if (!w.pfeil) return;
  qdl::Write_Data(doc, " 20 10\n 18 3 %f %f %f %f %f %f\n 1 %f %f %f %f\n", w.P[0][0], w.P[0][1], w.P[1][0], w.P[1][1],
                  w.P[2][0], w.P[2][1], w.P[0][0], w.P[0][1], w.P[3][0], w.P[3][1]);
}
#undef KUVO_WALL_CORNERS
#undef KUVO_WALL_BAR

}  // namespace

void Print_Wandscheiben_Grafik(FILE* doc) {
  const Zeichnung z = Make_Zeichnung();
  const double X0 = z.X(-z.ox), Y0 = z.Y(-z.oy), X1 = z.X(z.Lx - z.ox), Y1 = z.Y(z.Ly - z.oy);
  // The captions of the skin stand 0.25 cm below and right of what the plan
  // draws (of the skin, when nothing reaches beyond it), the window 0.45 cm
  // beyond; on a plan narrower than the lower caption the window is as wide
  // as that.
  const doc::Paper_Box e = Gezeichnet(z);
  const double unten = e.y1 > Y1 ? e.y1 : Y1, rechts = e.x1 > X1 ? e.x1 : X1;
  const doc::Paper_Point caption = doc::Lower_Caption_Point(X1, unten);
  const doc::Paper_Point upright = doc::Upright_Caption_Point(rechts, Y0);
  const double breite = std::max(e.x1 > X1 ? rechts + 0.45 : z.W + 0.5 + z.dx, doc::Lower_Caption_End(caption) + 0.2);
  const double hoehe = std::max(e.y1 > Y1 ? unten + 0.45 : z.H + 0.5 + z.dy, upright.y + 0.2);

  // The walls and columns on paper, and what the labels keep clear of: the
  // skin, every wall's bar with its arrow (a wall's own number stands on
  // its bar and shaft, not on its head), every column's symbol.
  doc::Label_Placer placer({0.0, 0.0, breite, hoehe}, "Grafische Darstellung");
  // Room for every wall's bar and arrow, every column's symbol and every
  // label.
  const std::size_t elemente = static_cast<std::size_t>(std::max(Get_Objekt_Count(), 0));
  placer.Reserve(4 * elemente + 8, 32 * elemente + 32);
  const double skin[4][4] = {{X0, Y0, X1, Y0}, {X1, Y0, X1, Y1}, {X1, Y1, X0, Y1}, {X0, Y1, X0, Y0}};
  for (const auto& l : skin) placer.Add_Line(l[0], l[1], l[2], l[3], 0.01);
  std::vector<Wand_Papier> wand;
  std::vector<doc::Plan_Wall> walls;
  std::vector<const Objekt*> stuetzen;
  std::vector<doc::Plan_Column> columns;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze != 0) {
      stuetzen.push_back(o);
      columns.push_back({o->Nummer, z.X(o->xa), z.Y(o->ya)});
      doc::Add_Column_Symbol(placer, columns.back().x, columns.back().y);
      continue;
    }
    const int owner = doc::Plan_Wall_Owner(wand.size());
    wand.push_back(Auf_Papier(z, *o));
    const Wand_Papier& w = wand.back();
    walls.push_back({o->Nummer, z.X(o->xa), z.Y(o->ya), z.X(o->xe), z.Y(o->ye), std::max(o->Breite * z.s / 2.0, 0.01)});
    placer.Add_Polygon(w.x, w.y, 4, owner);
    if (w.pfeil) {
      placer.Add_Line(w.P[0][0], w.P[0][1], w.P[3][0], w.P[3][1], 0.01, owner);
      const double hx[3] = {w.P[0][0], w.P[1][0], w.P[2][0]}, hy[3] = {w.P[0][1], w.P[1][1], w.P[2][1]};
      placer.Add_Polygon(hx, hy, 3);
    }
  }
  const doc::Plan_Label_Places at = doc::Place_Plan_Labels(placer, walls, columns, caption, upright);

  // The skin, the walls and the columns first, the labels last.
  const int titles[3] = {0, 1, 0};
  qdl::Begin_Grafic_Block(doc, titles, {"Grafische Darstellung"}, nullptr, {}, -1,
                          Format_String("0 %f %f 0", breite, hoehe));
  for (const auto& l : skin) Line(doc, l[0], l[1], l[2], l[3]);
  for (const Wand_Papier& w : wand) Write_Wand(doc, w);
  for (std::size_t k = 0; k < stuetzen.size(); ++k) {
    const Material_Eintrag* m = Material_of(stuetzen[k]->Eigenschaften.Material);
    if (m != nullptr && m->stuetze_farbe)
      qdl::Write_Data(doc, " 61\n 51 %d %d %d\n 20 10\n 60\n 34 %f %f STUETZE\n", m->r, m->g, m->b, columns[k].x,
                      columns[k].y);
    else
      qdl::Write_Data(doc, " 61\n 20 10\n 60\n 34 %f %f STUETZE\n", columns[k].x, columns[k].y);
  }
  doc::Write_Plan_Labels(doc, walls, columns, at);
  qdl::Write_Text_Line(doc, "-1");
}

void Print_Wandscheiben_Protokoll(FILE* doc) {
  const std::vector<Objekt*> objects = Get_Sorted_Objects();
  int columns = 0;
  if (On(kDS_Protokoll_Wand)) {
    // The sketch of the geometry values, then one row per wall.
    const int titles[3] = {1, 0, 0};
    qdl::Begin_Grafic_Block(doc, titles, {"Protokoll der Wandscheiben"}, nullptr, {}, -2, "0 897  320 0");
    qdl::Grafic_Picture(doc, 0, 0, "%FONT%\\WandGeo.ocm");
    qdl::End_Grafic_Block(doc);
    doc::Table t(doc, {kNr, kTyp, kLage, kMass, kMass, kMass, kMass, {9, Align::Right, " %8.3f"}, kMass});
    t.Begin({0, 0, 0}, {});
    t.Head(3, "5.5 23 59.5",
           "  Nr.    Typ               xa       ya       xe       ye        l       b         Ó",
           "   -      -                m        m        m        m         m       m         °");
    for (const Objekt* o : objects) {
      if (o->Eigenschaften.Stuetze != 0) {
        ++columns;
        continue;
      }
      t.Row({o->Nummer, Typ_Text(*o), o->xa, o->ya, o->xe, o->ye, o->Laenge, o->Breite, o->Winkel});
    }
    t.End();
  }
  if (columns > 0 && On(kDS_Protokoll_Stuetze)) {
    doc::Table t(doc, {kNr, kTyp, kLage, kMass});
    t.Begin({1, 0, 0}, {"Protokoll der Pendelstützen"});
    t.Head(2, "5.5 25", "  Nr.    Typ                  xm       ym", "   -      -                   m        m");
    for (const Objekt* o : objects)
      if (o->Eigenschaften.Stuetze != 0) t.Row({o->Nummer, Typ_Text(*o), o->xa, o->ya});
    t.End();
  }
}

void Print_Steifigkeiten_Tab(FILE* doc) {
  const double h = Basics().Hoehe_Wand;
  const std::vector<Objekt*> objects = Get_Sorted_Objects();
  // G is the dead weight as the material gives it: kN/m for a wall, kN for a
  // column. The unit "kg" of the original head is wrong for both, so the head
  // gives kN/m and a second note line says how columns count.
  doc::Table t(doc, {kNr, {16, Align::Right, "   %13.2f"}, {14, Align::Right, " %13.2f"},
                     {14, Align::Right, " %13.2f"}, {11, Align::Right, " %10.2f"}});
  t.Begin({0, 0, 2}, {"C ist die Federsteifigkeit gegenüber einer horizontalen Kopfverschiebung in Scheibenrichtung.",
                      "G ist das Eigengewicht, bei Wänden in kN/m, bei Stützen in kN."});
  t.Head(1, "5.5",
         "  Nr.          C            EI            EA           G",
         "   -          kN/m         kNm²           kN         kN/m");
  bool any_column = false;
  for (const Objekt* o : objects) {
    if (o->Eigenschaften.Stuetze != 0) {
      any_column = true;
      continue;
    }
    Print_Steifigkeit_Row(t, *o, h);
  }
  if (any_column) {
    t.Text(" ---   ----------------------------------------------------");
    for (const Objekt* o : objects)
      if (o->Eigenschaften.Stuetze != 0) Print_Steifigkeit_Row(t, *o, h);
  }
  t.End();
}

namespace {

// The material tables of the options part, one material after the other
// (kMaterial_Reihenfolge), each as its module describes them.
void Print_Material_Tafeln(FILE* doc, int material, const std::vector<Objekt*>& objects, const Nachweis_Kontext& k) {
  const Walltype_Module* m = Get_Walltype_Module(material);
  if (m == nullptr || m->Tafeln.Vorbereiten == nullptr || (m->Tafeln.Tabelle == nullptr && m->Tafeln.Tafel == nullptr))
    return;
  const Wand_Tafeln& w = m->Tafeln;
  const double h = Basics().Hoehe_Wand;
  const int counts[2] = {Count_Objects_of_Material(material, 0), Count_Objects_of_Material(material, 1)};
  int tables[2] = {0, 0};
  w.Vorbereiten(counts, tables);
  const int schalter[2] = {kDS_Optionen_Wand, kDS_Optionen_Stuetze};
  bool printed[2] = {false, false};
  for (int kind = 0; kind < 2; ++kind) {
    if (w.Ueberschrift[kind] == nullptr || counts[kind] == 0 || !On(schalter[kind])) continue;
    printed[kind] = true;
    Print_Chapter_Heading(doc, w.Ueberschrift[kind], 2);
    // The elements of this material and kind, in the document's order.
    std::vector<const Objekt*> elements;
    for (const Objekt* o : objects)
      if (o->Eigenschaften.Material == material && o->Eigenschaften.Stuetze == kind) elements.push_back(o);
    for (int t = 1; t <= tables[kind]; ++t) {
      if (w.Tafel != nullptr) {
        w.Tafel(doc, kind, t, elements, h);
        continue;
      }
      w.Tabelle(k, doc, kind, t, 0, nullptr, h);
      for (const Objekt* o : elements) w.Tabelle(k, doc, kind, t, 1, o, h);
      w.Tabelle(k, doc, kind, t, 2, nullptr, h);
    }
    if (w.Nach_Art != nullptr)
      for (const Objekt* o : elements) w.Nach_Art(kind, *o);
  }
  if (w.Abschluss != nullptr) w.Abschluss(k, doc, counts, printed, objects, h);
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

  // The code, the annex blocks and the materials' project-wide options, as
  // the checks of the calculation are handed them.
  const Nachweis_Kontext k = Nachweis_Kontext_des_Projekts();
  for (int material : kMaterial_Reihenfolge) Print_Material_Tafeln(doc, material, objects, k);
}

}  // namespace kuvo
