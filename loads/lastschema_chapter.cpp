// Document chapter "Deckenplatte, Lastschemata": for every slab load scheme
// its edge distances and openings, a picture of its load influence areas,
// and the vertical unit loads of the walls and columns under the
// bending-soft, the bending-stiff and the weighted slab model.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "document/doc_table.h"
#include "document/plan_extent.h"
#include "document/plan_labels.h"
#include "loads/lastschema.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"

namespace kuvo {

namespace {

// Print switches of the chapter and its three parts.
constexpr int DS_DECKENPLATTE = 42;
constexpr int DS_RANDABSTAENDE = 43;
constexpr int DS_LASTEINFLUSS_GRAFIK = 44;
constexpr int DS_EINHEITSLASTEN = 45;
constexpr int KAPITEL_DECKENPLATTE = 6;  // user comment of the chapter

// The chapter's state: the reference-point function, handed over at
// start-up, survives the prints; the document and the picture's transform
// belong to one print, set at its start and cleared at its end.
struct Chapter_State {
  Reference_Point_Fct reference = nullptr;
  FILE* doc = nullptr;
  Bild_Transform t;
  void Begin_Print(FILE* d) {
    doc = d;
    t = {};
  }
  void End_Print() {
    doc = nullptr;
    t = {};
  }
};

// Process state: the function is set at start-up; one print at a time.
Chapter_State g_ch;

double PX(double x) { return (x - g_ch.t.X0) * g_ch.t.S + g_ch.t.OX; }
double PY(double y) { return (y - g_ch.t.Y0) * g_ch.t.S + g_ch.t.OY; }

void Line(double x1, double y1, double x2, double y2) {
  qdl::Write_Data(g_ch.doc, " 1 %f %f %f %f\n", PX(x1), PY(y1), PX(x2), PY(y2));
}

// The first columns of the wall tables: number and the ordinates qa, qe
// ("%5d %9.2f%9.2f").
std::vector<doc::Column> Wall_Columns() {
  return {{5, doc::Align::Right, "%d"}, {10, doc::Align::Right, " %.2f"}, {9, doc::Align::Right, "%.2f"}};
}

// The share p of the bending-stiff model for the vertical loads, per cent.
double Slab_Share_Percent() { return Basics().Platten_Steifigkeit[1]; }

void Print_Introduction(FILE* doc) {
  const double p = Slab_Share_Percent();
  doc::Table t(doc, {});
  t.Begin({0, 0, 9},
          {"Die nachfolgenden Festlegungen dienen dazu, vertikale Flächenlasten aus Eigengewicht bzw. "
           "Verkehr automatisch auf die Wandscheiben zu verteilen.",
           "Hierzu sind Lastschemata definiert. Jedem Lastschema sind Randabstände und Aussparungen "
           "zugeordnet. Sie dienen dazu, die genaue Struktur der",
           "belastenden Platte zu erfassen. Auf das zur Anwendung kommende Lastschema wird bei der "
           "Beschreibung der Lastfälle verwiesen.",
           "",
           "Während beim Modell \"biegesteife Platte\" die Steifigkeiten der Wandscheiben maßgeblich für "
           "die Verteilung der Lasten sind, wird beim Modell",
           "\"biegeweiche Platte\" die Größe der Lasteinflussfläche entscheidend, die der einzelnen "
           "Wandscheibe (Stütze) zugeordnet ist. Beide Modelle",
           "stellen einen Gleichgewichtszustand dar und werden gewichtet angesetzt.",
           "",
           Format_String("Aktuelle Festlegung:  %.0f %% Modell \"biegesteife Platte\",  %.0f %% Modell \"biegeweiche "
                         "Platte\"  (siehe auch Seite 1: Gebäudemodell).",
                         p, 100.0 - p)});
  t.End_Titles_Only();
}

void Print_Randabstaende(const char* name) {
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  // The four edge distances, "%8.3f" each after a blank.
  using doc::Align;
  doc::Table t(g_ch.doc, {{9, Align::Right, " %.3f"},
                       {9, Align::Right, " %.3f"},
                       {9, Align::Right, " %.3f"},
                       {9, Align::Right, " %.3f"}});
  t.Begin_With_Heading_Lines({1, 2, 2},
                             {std::string("Lastschema: ") + name, "", "╬H╬_Randabstände╬r", "",
                              "positive Werte verschieben den Plattenrand gemessen von der Außenhaut nach innen."},
                             {1, 1, 3}, "10 19 28", false,
                             {"   links   rechts    oben     unten", "     m       m        m         m"});
  t.Row({w.Rand_links, w.Rand_rechts, w.Rand_oben, w.Rand_unten});
  t.End();
}

// Extent of the pictures: the outer skin widened by negative edge
// distances (m); an extent that is not positive counts as 0.1 m.
struct Ausdehnung {
  double x0, x1, y0, y1, ex, ey;
};
Ausdehnung Picture_Extent() {
  const Basics_Daten& b = Basics();
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  Ausdehnung a;
  a.x0 = -b.ox + std::min(w.Rand_links, 0.0);
  a.x1 = b.Lx - b.ox - std::min(w.Rand_rechts, 0.0);
  a.y0 = -b.oy + std::min(w.Rand_oben, 0.0);
  a.y1 = b.Ly - b.oy - std::min(w.Rand_unten, 0.0);
  a.ex = a.x1 - a.x0;
  a.ey = a.y1 - a.y0;
  if (!(a.ex > 0)) a.ex = 0.1;
  if (!(a.ey > 0)) a.ey = 0.1;
  return a;
}

// The box of what the picture draws under the current transform: the
// extent of skin and slab, every wall's line with its end dots and the
// ellipse of its number at its middle, every column's symbol and number in
// their first places (a label moved off its first place stays within the
// picture's window).
doc::Paper_Box Gezeichnet(const Ausdehnung& a) {
  doc::Paper_Box e;
  e.Add(PX(a.x0), PY(a.y0));
  e.Add(PX(a.x1), PY(a.y1));
  const doc::Paper_Box skin = e;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze == 0) {
      e.Add(PX(o->xa), PY(o->ya), 0.05, 0.05);
      e.Add(PX(o->xe), PY(o->ye), 0.05, 0.05);
      doc::Add_Wall_Number(e, PX((o->xa + o->xe) / 2.0), PY((o->ya + o->ye) / 2.0));
    } else {
      doc::Add_Column(e, PX(o->xa), PY(o->ya), o->Nummer, skin);
    }
  }
  return e;
}

// The half width of a wall's line and the radius of its end dots (cm).
constexpr double kWall_Line_Half = 0.03;
constexpr double kDot_Radius = 0.05;

// The slab, filled, with its edges.
void Write_Slab(doc::Label_Placer& placer) {
  Set_Deckenplatte_from_Working();
  const Deckenplatte_Rechteck r = Deckenplatte();
  qdl::Write_Data(g_ch.doc, " 61\n");
  qdl::Write_Data(g_ch.doc, " 50 223 234 231\n");
  qdl::Write_Data(g_ch.doc, " 59\n");
  qdl::Write_Data(g_ch.doc, " 48 20\n");
  qdl::Write_Data(g_ch.doc, " 60\n");
  qdl::Write_Data(g_ch.doc, " 18 4 %f %f %f %f %f %f %f %f\n", PX(r.xL), PY(r.yO), PX(r.xR), PY(r.yO), PX(r.xR),
                  PY(r.yU), PX(r.xL), PY(r.yU));
  qdl::Write_Data(g_ch.doc, " 61\n");
  qdl::Write_Data(g_ch.doc, " 50 0 0 0 \n");
  qdl::Write_Data(g_ch.doc, " 60\n");
  qdl::Write_Data(g_ch.doc, " 4 2\n");
  const double rand[4][4] = {{r.xL, r.yO, r.xR, r.yO}, {r.xR, r.yO, r.xR, r.yU}, {r.xR, r.yU, r.xL, r.yU},
                             {r.xL, r.yU, r.xL, r.yO}};
  for (const auto& l : rand) {
    Line(l[0], l[1], l[2], l[3]);
    placer.Add_Line(PX(l[0]), PY(l[1]), PX(l[2]), PY(l[3]), 0.02);
  }

}

// The areas without slab, drawn and taken as obstacles.
void Write_Missing_Areas(doc::Label_Placer& placer) {
  Write_Fehlflaechen_Graphic();
  for (const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    if (f->Aktiv == 0 || f->Eckenzahl < 3 || f->Eckenzahl > 4) continue;
    double fx[4], fy[4];
    for (int i = 0; i < f->Eckenzahl; ++i) {
      fx[i] = PX(f->Ecke_x[i]);
      fy[i] = PY(f->Ecke_y[i]);
    }
    placer.Add_Polygon(fx, fy, f->Eckenzahl);
  }

}

// The outer skin, dashed, between the skin's corners (plan coordinates).
void Write_Skin(doc::Label_Placer& placer, double sx0, double sy0, double sx1, double sy1) {
  qdl::Write_Data(g_ch.doc, " 4 1\n");
  qdl::Write_Data(g_ch.doc, "38 2 0.1 0.1 0\n");
  const double haut[4][4] = {{sx0, sy0, sx1, sy0}, {sx1, sy0, sx1, sy1}, {sx1, sy1, sx0, sy1}, {sx0, sy1, sx0, sy0}};
  for (const auto& l : haut) {
    Line(l[0], l[1], l[2], l[3]);
    placer.Add_Line(PX(l[0]), PY(l[1]), PX(l[2]), PY(l[3]), 0.01);
  }

}

// The borders of the influence areas, handed over by the computation and
// written four lines to a record call; room is reserved for them (in
// bundles), every wall's line and dots, every column's symbol and every
// label, and the borders themselves are taken over by the placer.
void Write_Area_Borders(doc::Label_Placer& placer) {
  qdl::Write_Data(g_ch.doc, " 4 1\n");
  qdl::Write_Data(g_ch.doc, "38 0 0\n");
  std::vector<std::array<double, 4>> grenzen = placer.Line_List();
  Set_Lastschema_Document(nullptr, g_ch.t, &grenzen);
  Calc_Lasteinflussflaechen(0);
  Clear_Lastschema_Document();
  std::size_t k = 0;
  for (; k + 4 <= grenzen.size(); k += 4) {
    const auto& a = grenzen[k];
    const auto& b = grenzen[k + 1];
    const auto& c = grenzen[k + 2];
    const auto& d = grenzen[k + 3];
    qdl::Write_Data(g_ch.doc, " 1 %f %f %f %f\n 1 %f %f %f %f\n 1 %f %f %f %f\n 1 %f %f %f %f\n", a[0], a[1], a[2],
                    a[3], b[0], b[1], b[2], b[3], c[0], c[1], c[2], c[3], d[0], d[1], d[2], d[3]);
  }
  for (; k < grenzen.size(); ++k)
    qdl::Write_Data(g_ch.doc, " 1 %f %f %f %f\n", grenzen[k][0], grenzen[k][1], grenzen[k][2], grenzen[k][3]);
  const std::size_t elemente = static_cast<std::size_t>(std::max(Get_Objekt_Count(), 0));
  placer.Reserve(grenzen.size() / 4 + 4 * elemente + 8, 26 * elemente + 32);
  placer.Add_Lines(std::move(grenzen), 0.01);
}

// The walls with their end dots (a wall's own number may stand on its
// line and dots) and the columns' symbols on a white ground with a black
// outline; the walls and columns are handed back for their labels.
void Write_Walls_And_Columns(doc::Label_Placer& placer, std::vector<doc::Plan_Wall>& walls,
                             std::vector<doc::Plan_Column>& columns) {
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze != 0) {
      columns.push_back({o->Nummer, PX(o->xa), PY(o->ya)});
      doc::Add_Column_Symbol(placer, columns.back().x, columns.back().y);
      continue;
    }
    const int owner = doc::Plan_Wall_Owner(walls.size());
    walls.push_back({o->Nummer, PX(o->xa), PY(o->ya), PX(o->xe), PY(o->ye), kWall_Line_Half});
    const doc::Plan_Wall& w = walls.back();
    qdl::Write_Data(g_ch.doc, " 4 5\n 1 %f %f %f %f\n 34 %f %f QDLDOT\n 34 %f %f QDLDOT\n", w.ax, w.ay, w.ex, w.ey,
                    w.ax, w.ay, w.ex, w.ey);
    placer.Add_Line(w.ax, w.ay, w.ex, w.ey, kWall_Line_Half, owner);
    for (const doc::Paper_Point& p : {doc::Paper_Point{w.ax, w.ay}, doc::Paper_Point{w.ex, w.ey}}) {
      doc::Paper_Box punkt;
      punkt.Add(p.x, p.y, kDot_Radius, kDot_Radius);
      placer.Add_Box(punkt, owner);
    }
  }
  // The columns' symbols on a white ground with a black outline.
  if (!columns.empty()) qdl::Write_Data(g_ch.doc, " 4 1\n 20 0\n");
  for (const doc::Plan_Column& c : columns) qdl::Write_Data(g_ch.doc, " 34 %f %f STUETZE\n", c.x, c.y);

}

void Print_Lasteinfluss_Picture(const std::string& schema) {
  const Ausdehnung a = Picture_Extent();
  double Wp, Hp;  // cm
  if (a.ex > a.ey) {
    Wp = 17.0;
    Hp = 17.0 * a.ey / a.ex;
  } else {
    Hp = 17.0;
    Wp = 17.0 * a.ex / a.ey;
  }
  // The picture at its scale times f: the extent's middle in the middle of
  // its Wp·f × Hp·f cm.
  const auto transform = [&a, Wp, Hp](double f) {
    Bild_Transform t = g_ch.t;
    t.X0 = a.x0 + a.ex / 2.0;
    t.Y0 = a.y0 + a.ey / 2.0;
    t.S = f * Wp / a.ex;
    t.OX = f * Wp / 2.0 + 0.05;
    t.OY = f * Hp / 2.0 + 0.05;
    return t;
  };
  // Walls on the edges draw beyond the extent: the picture is made smaller
  // by what they need and moved right and down, so that nothing runs into
  // the title above or out of the window (a picture drawn within its extent
  // stays as is).
  const doc::Plan_Fit fit = doc::Fit_Plan(
      [&](double f) {
        g_ch.t = transform(f);
        return Gezeichnet(a);
      },
      Wp, Hp, 17.0);
  g_ch.t = transform(fit.factor);
  Wp *= fit.factor;
  Hp *= fit.factor;
  g_ch.t.OX += fit.dx;
  g_ch.t.OY += fit.dy;
  // The captions of the skin stand 0.25 cm below and right of what the
  // picture draws (of the skin, when nothing reaches beyond it), the window
  // 0.45 cm beyond; on a picture narrower than the lower caption the window
  // is as wide as that.
  const Basics_Daten& b = Basics();
  const double sx0 = -b.ox, sx1 = b.Lx - b.ox, sy0 = -b.oy, sy1 = b.Ly - b.oy;
  const doc::Paper_Box e = Gezeichnet(a);
  const double unten = std::max(e.y1, PY(sy1)), rechts = std::max(e.x1, PX(sx1));
  const doc::Paper_Point caption = doc::Lower_Caption_Point(PX(sx1), unten);
  const doc::Paper_Point upright = doc::Upright_Caption_Point(rechts, PY(sy0));
  const double rand_x = PX(a.x1), rand_y = PY(a.y1);  // the extent's right and lower edges
  const double breite =
      std::max(e.x1 > rand_x ? e.x1 + 0.45 : Wp + 0.5 + fit.dx, doc::Lower_Caption_End(caption) + 0.2);
  const double hoehe = std::max(e.y1 > rand_y ? e.y1 + 0.45 : Hp + 0.5 + fit.dy, upright.y + 0.2);

  const int title_counts[3] = {0, 1, 0};
  qdl::Begin_Grafic_Block(g_ch.doc, title_counts, {"╬H╬_Lasteinflussflächen╬r"}, nullptr, {}, -1,
                          Format_String("0 %f %f 0", breite, hoehe));
  doc::Label_Placer placer({0.0, 0.0, breite, hoehe}, "Lasteinflussflächen, Lastschema " + schema);

  Write_Slab(placer);
  Write_Missing_Areas(placer);
  Write_Skin(placer, sx0, sy0, sx1, sy1);
  Write_Area_Borders(placer);
  std::vector<doc::Plan_Wall> walls;
  std::vector<doc::Plan_Column> columns;
  Write_Walls_And_Columns(placer, walls, columns);

  const doc::Plan_Label_Places at = doc::Place_Plan_Labels(placer, walls, columns, caption, upright);
  doc::Write_Plan_Labels(g_ch.doc, walls, columns, at);
  qdl::End_Grafic_Block(g_ch.doc);
}

void Print_Direct_Block(const char* name) {
  Apply_Lastschema_DirectData();
  const std::vector<Objekt*> view = Get_Sorted_Objects();
  doc::Table walls(g_ch.doc, Wall_Columns());
  walls.Begin_With_Heading_Lines(
      {1, 2, 0},
      {std::string("Lastschema: ") + name, "",
       "Bei diesem Lastschema wurden die Lastordinaten infolge einer Deckenbelastung von 1 kN/m² direkt vorgegeben."},
      {1, 1, 1}, "7", false, {" Wand      qa       qe", "   -      kN/m     kN/m"});
  for (const Objekt* o : view)
    if (o->Eigenschaften.Stuetze == 0) walls.Row({o->Nummer, o->qa, o->qe});
  walls.End();
  doc::Table columns(g_ch.doc, {{5, doc::Align::Right, "%d"}, {10, doc::Align::Right, " %.2f"}});
  columns.Begin_With_Heading_Lines({0, 0, 0}, {}, {1, 1, 1}, "8", false, {"Stütze     V", "  -        kN"});
  for (const Objekt* o : view)
    if (o->Eigenschaften.Stuetze != 0) columns.Row({o->Nummer, o->qa});
  columns.End();
}

// Ordinate of the rigid slab: response row `row` of the object to the six
// unit loads times the slab load vector v.
double Rigid_Ordinate(const Objekt* o, int row, const double v[6]) {
  double sum = 0.0;
  for (int k = 0; k < 6; ++k) sum += o->Einheitskraefte[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] * v[k];
  return sum;
}

}  // namespace

void Set_Lastschema_Reference_Point_Fct(Reference_Point_Fct fct) { g_ch.reference = fct; }

void Print_Fehlflaechen_Table() {
  if (g_ch.doc == nullptr) return;
  // Name, x0, y0, b, h; what a shape does not state is "-".
  using doc::Align;
  doc::Table t(g_ch.doc, {{0, Align::Left, " %s"},
                       {9, Align::Right, " %s"},
                       {8, Align::Right, "%s"},
                       {8, Align::Right, "%s"},
                       {8, Align::Right, "%s"}});
  t.Begin_With_Heading_Lines({0, 1, 0}, {"╬H╬_Aussparungen╬r"}, {1, 1, 1}, "25", false,
                             {" Typ                         x0      y0      b       h",
                              "    -                        m       m       m       m"});
  const std::string none = "-  ";
  auto v = [](double x) { return Format_String("%.2f", x); };
  for (const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    if (f->Aktiv == 0) continue;
    const char* name = Get_Fehlflaeche_Name(f->Form);
    switch (f->Form) {
      case FF_DREIECK_OBEN_LINKS:
      case FF_DREIECK_OBEN_RECHTS:
      case FF_DREIECK_UNTEN_RECHTS:
      case FF_DREIECK_UNTEN_LINKS:
      case FF_RECHTECK_OBEN_LINKS:
      case FF_RECHTECK_OBEN_RECHTS:
      case FF_RECHTECK_UNTEN_RECHTS:
      case FF_RECHTECK_UNTEN_LINKS:
        // Corner shapes keep their width in x0 and their depth in y0.
        t.Row({name, none, none, v(f->x0), v(f->y0)});
        break;
      case FF_RAND_OBEN:
      case FF_RAND_UNTEN: t.Row({name, v(f->x0), none, v(f->b), v(f->h)}); break;
      case FF_RAND_RECHTS:
      case FF_RAND_LINKS: t.Row({name, none, v(f->y0), v(f->b), v(f->h)}); break;
      case FF_INNEN: t.Row({name, v(f->x0), v(f->y0), v(f->b), v(f->h)}); break;
      default: break;
    }
  }
  t.End();
}

void Write_Fehlflaechen_Graphic() {
  if (g_ch.doc == nullptr) return;
  // The openings hang on the slab's edges: their outlines are built on the
  // present slab, as the influence areas of this chapter are, so that the
  // picture shows them where the numbers put them after a resized building.
  const Deckenplatte_Rechteck P = Deckenplatte();
  for (Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    if (f->Aktiv != 0) Make_Fehlflaeche_Polygon(*f, P);
    if (f->Aktiv == 0 || f->Eckenzahl < 3 || f->Eckenzahl > 4) continue;
    const int n = f->Eckenzahl;
    qdl::Write_Data(g_ch.doc, " 48 0\n");
    qdl::Write_Data(g_ch.doc, " 21 0\n");
    qdl::Write_Data(g_ch.doc, " 18 %d", n);
    for (int i = 0; i < n; ++i) qdl::Write_Data(g_ch.doc, " %f %f", PX(f->Ecke_x[i]), PY(f->Ecke_y[i]));
    qdl::Write_Data(g_ch.doc, "\n");
    for (int i = 0; i < n; ++i) {
      if (f->Innenkante[i] == 0) continue;
      const int j = (i + 1) % n;
      Line(f->Ecke_x[i], f->Ecke_y[i], f->Ecke_x[j], f->Ecke_y[j]);
    }
  }
}

void Print_Vertical_Unit_Loads() {
  if (g_ch.doc == nullptr) return;
  const Lastschema_Resultante res = Get_Lastschema_Resultant();
  const double A = res.A, xs = res.xs, ys = res.ys;
  double xc = 0.0, yc = 0.0;
  if (g_ch.reference != nullptr) g_ch.reference(&xc, &yc);
  const double p = Slab_Share_Percent() / 100.0;
  // Slab load vector of the unit loads Hx, Hy, Vz, Mx, My, Mz; moments
  // about the reference point of the slab system.
  const double v[6] = {0.0, 0.0, A, (ys - yc) * A, -(xs - xc) * A, 0.0};

  const int title_counts[3] = {0, 1, 0};
  qdl::Begin_Grafic_Block(g_ch.doc, title_counts, {" ╬H╬_vertikale Lasten╬r"}, nullptr, {}, -2, "0 1317 506 0");
  qdl::Write_Data(g_ch.doc, "27 0 0 %%FONT%%\\Vbiegesteif.ocm\n");
  qdl::Write_Data(g_ch.doc, "7 3\n");
  qdl::Write_Data(g_ch.doc, "2 625  44 «%.2f m²»\n", A);
  qdl::Write_Data(g_ch.doc, "2 625 113 «%.2f m»\n", xs);
  qdl::Write_Data(g_ch.doc, "2 625 161 «%.2f m»\n", ys);
  qdl::Write_Data(g_ch.doc, "2 625 223 «%.2f m»\n", xc);
  qdl::Write_Data(g_ch.doc, "2 625 272 «%.2f m»\n", yc);
  qdl::Write_Data(g_ch.doc, "2 237 496 «%.2f»\n", 1.0 - p);
  qdl::Write_Data(g_ch.doc, "2 544 496 «%.2f»\n", p);
  qdl::End_Grafic_Block(g_ch.doc);

  const std::vector<Objekt*> view = Get_Sorted_Objects();
  double wall_total = 0.0;
  // Per wall: soft qa, qe; rigid qa, qe; weighted qa, qe (bold); qm, qm·l.
  using doc::Align;
  std::vector<doc::Column> wall_cols = Wall_Columns();
  wall_cols.insert(wall_cols.end(), {{10, Align::Right, " %.2f"},
                                     {9, Align::Right, "%.2f"},
                                     {9, Align::Right, "%.2f", "", "", " ╬H"},
                                     {9, Align::Right, "%.2f", "", "", "", "╬r"},
                                     {10, Align::Right, " %.2f"},
                                     {9, Align::Right, "%.2f"}});
  doc::Table walls(g_ch.doc, std::move(wall_cols));
  walls.Begin_With_Heading_Lines(
      {0, 1, 2},
      {" ╬H╬_vertikale Lasten der Wandscheiben╬r", "",
       "für eine konstante Flächenlast von 1 kN/m² ergibt sich folgende Verteilung auf die Wandscheiben"},
      // The last column (qm · l) is right-aligned with its numbers, which
      // end at character 81 of the row: its heading and unit end there too.
      {2, 1, 4}, "6 24 43 62", true,
      {"           biegeweich         biegesteif         gewichtet",
       " Wand      qa       qe        qa       qe        qa       qe       qm       qm l",
       "   -      kN/m     kN/m      kN/m     kN/m      kN/m     kN/m     kN/m        kN"});
  for (const Objekt* o : view) {
    if (o->Eigenschaften.Stuetze != 0) continue;
    const double qa_s = Rigid_Ordinate(o, 1, v), qe_s = Rigid_Ordinate(o, 2, v);
    const double qa_w = p * qa_s + (1.0 - p) * o->qa;
    const double qe_w = p * qe_s + (1.0 - p) * o->qe;
    const double qm = (qa_w + qe_w) / 2.0;
    wall_total += qm * o->Laenge;
    walls.Row({o->Nummer, o->qa, o->qe, qa_s, qe_s, qa_w, qe_w, qm, qm * o->Laenge});
  }
  walls.Text(std::string(qdl::kRowRule) + std::string(64, ' ') + Format_String("Summe =%9.2f kN", wall_total));
  walls.End();

  const bool columns = std::any_of(view.begin(), view.end(), [](const Objekt* o) { return o->Eigenschaften.Stuetze != 0; });
  if (!columns) return;
  double column_total = 0.0;
  // Per column: soft, rigid and (bold) weighted V.
  doc::Table t(g_ch.doc, {{5, Align::Right, "%d"},
                       {12, Align::Right, " %.2f"},
                       {12, Align::Right, " %.2f"},
                       {11, Align::Right, "%.2f", "", "", " ╬H", "╬r"}});
  t.Begin_With_Heading_Lines({0, 1, 0}, {" ╬H╬_vertikale Lasten der Stützen╬r"}, {2, 1, 3}, "6 18 30", true,
                             {"       biegeweich  biegesteif  gewichtet", " Stütze      V           V           V",
                              "   -         kN          kN          kN"});
  for (const Objekt* o : view) {
    if (o->Eigenschaften.Stuetze == 0) continue;
    const double V_s = Rigid_Ordinate(o, 1, v);
    const double V_w = p * V_s + (1.0 - p) * o->qa;
    column_total += V_w;
    t.Row({o->Nummer, o->qa, V_s, V_w});
  }
  t.Text(std::string(qdl::kRowRule) + std::string(24, ' ') + Format_String("Summe  %9.2f kN", column_total));
  t.Row_Line(Format_String("\n                        Gesamt  %9.2f kN", wall_total + column_total));
  t.End();
}

void Print_PlateShemes(FILE* doc) {
  if (doc == nullptr) return;
  const bool rand = Get_Print_Switch(DS_RANDABSTAENDE) != 0;
  const bool bild = Get_Print_Switch(DS_LASTEINFLUSS_GRAFIK) != 0;
  const bool lasten = Get_Print_Switch(DS_EINHEITSLASTEN) != 0;
  if (Get_Print_Switch(DS_DECKENPLATTE) == 0 || !(rand || bild || lasten)) return;
  g_ch.Begin_Print(doc);
  Print_Chapter_Heading(doc, "Deckenplatte, Lastschemata", 1);
  Print_Chapter_UserComment(doc, KAPITEL_DECKENPLATTE);
  Print_Introduction(doc);

  for (int i = 0; i < Lastschema_List().Anzahl; ++i) {
    Select_Lastschema(i);
    const Lastschema* s = Lastschema_List().Aktuell;
    const std::string name = s != nullptr ? s->Name : std::string();
    const Lastschema_Arbeitskopie& w = Lastschema_Working();
    if (w.Direkt != 0 && w.Direktwerte && lasten) {
      Print_Direct_Block(name.c_str());
      continue;
    }
    if (rand) {
      Print_Randabstaende(name.c_str());
      if (w.Erste_Fehlflaeche != nullptr) Print_Fehlflaechen_Table();
    }
    if (bild) {
      Print_Lasteinfluss_Picture(name);
    } else if (lasten) {
      // Without the picture the ordinates are computed here, so that the
      // table shows those of the scheme it names.
      Clear_Lastschema_Document();
      Calc_Lasteinflussflaechen(0);
    }
    if (lasten) Print_Vertical_Unit_Loads();
  }
  Clear_Lastschema_Document();
  g_ch.End_Print();
}

void Register_PlateShemes_Chapter() { Document_Chapters().print_plateshemes = &Print_PlateShemes; }

}  // namespace kuvo
