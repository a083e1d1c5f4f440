// The imported special cross-sections in the document: name, origin, kind,
// section values and, for a thin-walled section, its drawing with the
// tables of its points and lines. Drawing coordinates in mm (cm × 10).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "document/doc_table.h"
#include "steel/sonder.h"
#include "steel/sonder_outline.h"
#include "walltypes/steel/sonderquerschnitt.h"

namespace kuvo {
namespace {

using qdl::Write_Data;
using qdl::Write_Raw;

constexpr double kGrad_je_Rad = 57.29577951308;

// The section values of the tables: the key of the section's text, the
// name in the thick-walled and in the thin-walled table (none: not shown
// there), the symbol and the unit.
struct Kennwert {
  const char* key;
  const char* dick;
  const char* duenn;
  const char* symbol;
  const char* unit;
};

const Kennwert kKennwerte[] = {
    {".A__", "Querschnittsfläche", "Querschnittsfläche", "A  ", "cm╬/2╬r"},
    {".ALF", "Hauptachsenwinkel", "Hauptachsendrehwinkel", "║  ", "°"},
    {".I11", "Trägheitsmoment", "Biegeträgheitsmoment", "I╬\\┴╬r ", "cm╬/4╬r"},
    {".I22", "Trägheitsmoment", "Biegeträgheitsmoment", "I╬\\┬╬r ", "cm╬/4╬r"},
    {".IT_", nullptr, "Torsionsträgheitsmoment", "I╬\\t╬r ", "cm╬/4╬r"},
    {".W1+", "Widerstandsmoment", "Widerstandsmoment", "W┴+", "cm╬/3╬r"},
    {".W1-", "Widerstandsmoment", "Widerstandsmoment", "W┴-", "cm╬/3╬r"},
    {".W2+", "Widerstandsmoment", "Widerstandsmoment", "W┬+", "cm╬/3╬r"},
    {".W2-", "Widerstandsmoment", "Widerstandsmoment", "W┬-", "cm╬/3╬r"},
};

// One value line: the name in 27 characters, the symbol, the value.
std::string Wertzeile(const char* name, const char* symbol, double v, const char* unit) {
  return doc::Pad(name, 27, doc::Align::Left, false) + symbol + Format_String(" = %12.2f ", v) + unit;
}

// Each line only when its value is in the section's text; the thick-walled
// table indents its lines.
void Wertzeilen(doc::Table& t, const Sonderquerschnitt_Import* rec, bool dick) {
  for (const Kennwert& k : kKennwerte) {
    const char* name = dick ? k.dick : k.duenn;
    double v = 0.0;
    if (name == nullptr || Get_Sonderquerschnitt_Value(rec, k.key, &v) != 1) continue;
    if (std::string(k.key) == ".ALF") v *= kGrad_je_Rad;
    if (dick)
      t.Row_Line("     " + Wertzeile(name, k.symbol, v, k.unit));
    else
      t.Text(Wertzeile(name, k.symbol, v, k.unit));
  }
}

void Kopf(FILE* doc, const Sonderquerschnitt_Import* rec) {
  Write_Raw(doc, "1 0 1\n");
  Write_Raw(doc, " Sonderquerschnitt: " + rec->name + "\n");
  Write_Raw(doc, " importiert aus dem Programm ╬H╬_7R-PLAV╬r,  Typ: dünnwandig\n");
}

// Variant 1: drawn by the outline object of the "NEWLINES" block. False
// (nothing written) when there is none or it has no extent.
bool Mit_Umriss(FILE* doc, const Sonderquerschnitt_Import* rec) {
  Sonderquerschnitt* outline = Build_Sonderquerschnitt_Outline(rec);
  if (outline == nullptr) return false;
  Calc_Sonderquerschnitt_Polygone(outline);
  const double B = outline->y_max - outline->y_min, H = outline->z_max - outline->z_min;
  if (!(B > 0.0) || !(H > 0.0)) {
    Free_Sonderquerschnitt(outline);
    return false;
  }
  // Window 6 × 4.5 cm reduced to the section's aspect.
  double w = 6.0, h = 4.5;
  if (B / H > 6.0 / 4.5)
    h = 6.0 / (B / H);
  else
    w = 4.5 * (B / H);
  Write_Data(doc, "#SETFLAGS\n %d\n\n", 4231);
  Write_Data(doc, "#SETYPOS\n%d 1\n", 768);
  Write_Raw(doc, "#SHOWGRAFIC\n");
  Kopf(doc, rec);
  Write_Raw(doc, "0 0 0\n");
  Write_Data(doc, "%d\n", -1);
  // x from 0 to w, y from 0 up to h, as the outline is drawn.
  Write_Data(doc, "%f %f %f %f\n", 0.0, w, 0.0, h);
  Draw_Sonderquerschnitt(doc, outline, 0.0, 0.0, w, h);
  Write_Data(doc, "%d\n", -1);
  Free_Sonderquerschnitt(outline);

  Write_Data(doc, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
  Write_Data(doc, "#SETYPOS\n%d 1\n", 1024);
  Write_Data(doc, "#SETYPOS\n%d 0.75\n", 256);
  doc::Table t(doc, {});
  t.Begin({0, 0, 0}, {}, false);
  t.Layout(0, 0, 0);
  t.Text(Wertzeile("Querschnittshöhe", "h  ", H, "cm"));
  t.Text(Wertzeile("Querschnittsbreite", "b  ", B, "cm"));
  Wertzeilen(t, rec, false);
  t.End();
  Write_Data(doc, "#SETMARGINS\n%d 0 0\n", 257);
  Write_Data(doc, "#SETYPOS\n%d 0\n", 4);
  return true;
}

struct Platte {
  double y[4], z[4];  // corners, cm
  double ys, zs, ye, ze;
};

// The plate of a line around its axis (half the thickness to both sides);
// false for a line of length 0.
bool Platte_der_Linie(const SQ_Knoten& s, const SQ_Knoten& e, double t, Platte& p) {
  const double L = std::hypot(e.y - s.y, e.z - s.z);
  if (!(L > 0.0)) return false;
  const double cy = (e.y - s.y) / L, cz = (e.z - s.z) / L, w = 0.5 * t;
  p = Platte{{s.y + cz * w, e.y + cz * w, e.y - cz * w, s.y - cz * w},
             {s.z - cy * w, e.z - cy * w, e.z + cy * w, s.z + cy * w},
             s.y, s.z, e.y, e.z};
  return true;
}

// Variant 2: drawn here from "NODES" and "LINES" (coordinates as stored),
// with the tables of the points and lines.
void Ohne_Umriss(FILE* doc, const Sonderquerschnitt_Import* rec) {
  std::vector<SQ_Knoten> nodes;
  std::vector<SQ_Linie> lines;
  if (!Read_SQ_Knoten(rec, nodes) || !Read_SQ_Linien(rec, lines) || nodes.empty()) return;
  struct Verbunden {
    const SQ_Linie* line;
    int a, e;
  };
  std::vector<Verbunden> linked;
  for (const SQ_Linie& l : lines) {
    const int a = Find_SQ_Knoten(nodes, l.a), e = Find_SQ_Knoten(nodes, l.e);
    if (a < 0 || e < 0) return;  // a dangling node: nothing is written
    linked.push_back({&l, a, e});
  }

  // Box of the nodes widened by the largest thickness, then by the margin
  // e that makes its area 1.5 times as large: (dy + e)(dz + e) = 1.5 dy dz.
  double ymin = nodes[0].y, ymax = ymin, zmin = nodes[0].z, zmax = zmin, tmax = 0.0;
  for (const SQ_Knoten& n : nodes) {
    ymin = std::min(ymin, n.y);
    ymax = std::max(ymax, n.y);
    zmin = std::min(zmin, n.z);
    zmax = std::max(zmax, n.z);
  }
  for (const SQ_Linie& l : lines) tmax = std::max(tmax, l.t);
  double dy = ymax - ymin + tmax, dz = zmax - zmin + tmax;
  if (!(dy > 0.0) || !(dz > 0.0)) return;
  const double margin = std::sqrt(0.5 * dy * dz + 0.25 * (dy + dz) * (dy + dz)) - 0.5 * (dy + dz);
  dy += margin;
  dz += margin;
  double W = 7.0, H = 9.0;
  if (dy / dz <= 7.0 / 9.0)
    W = 9.0 * dy / dz;
  else
    H = 7.0 * dz / dy;
  const double ym = 0.5 * (ymin + ymax), zm = 0.5 * (zmin + zmax);
  const double y0 = ym - 0.5 * dy, y1 = ym + 0.5 * dy, z0 = zm - 0.5 * dz, z1 = zm + 0.5 * dz;
  const double s = 10.0 * dy / W;

  Write_Data(doc, "#SETFLAGS\n %d\n\n", 4295);
  Write_Data(doc, "#SETYPOS\n%d 1\n", 768);
  Write_Raw(doc, "#SHOWGRAFIC\n");
  Kopf(doc, rec);
  Write_Raw(doc, "0 0 0\n");
  Write_Data(doc, "%d\n", static_cast<int>(W * H * 1710.0));
  Write_Data(doc, "%f %f %f %f\n", 10 * y1, 10 * y0, 10 * z1, 10 * z0);

  std::vector<std::pair<const Verbunden*, Platte>> plates;
  for (const Verbunden& v : linked) {
    Platte p{};
    if (Platte_der_Linie(nodes[static_cast<size_t>(v.a)], nodes[static_cast<size_t>(v.e)], v.line->t, p))
      plates.emplace_back(&v, p);
  }
  // The plates in the colour of the outline drawing, as the outline library
  // fills its sections: without a colour of their own they filled in the
  // pen's black, and the line and node numbers drawn on them could not be
  // read.
  Write_Raw(doc, " 61\n 50 79 133 162\n 59\n 20 11\n 60\n");
  for (const auto& [v, p] : plates) {
    Write_Raw(doc, "18 4\n");
    for (int i = 0; i < 3; ++i) Write_Data(doc, "%.2f %.2f  ", 10 * p.y[i], 10 * p.z[i]);
    Write_Data(doc, "%.2f %.2f\n", 10 * p.y[3], 10 * p.z[3]);
  }
  Write_Raw(doc, " 61\n 50 0 0 0\n 60\n");  // edges and numbers in black again
  Write_Raw(doc, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
  for (const auto& [v, p] : plates) {
    Write_Raw(doc, " 6 0.01\n");
    for (int i = 0; i < 4; ++i) {
      const int k = (i + 1) % 4;
      Write_Data(doc, " 1 %f %f %f %f\n", 10 * p.y[i], 10 * p.z[i], 10 * p.y[k], 10 * p.z[k]);
    }
    Write_Raw(doc, " 6 0.03\n");
    Write_Data(doc, " 1 %f %f %f %f\n", 10 * p.ys, 10 * p.zs, 10 * p.ye, 10 * p.ze);
    Write_Raw(doc, " 4 1\n");
    const double my = 5 * (p.ys + p.ye), mz = 5 * (p.zs + p.ze);
    Write_Data(doc, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, v->line->nr);
  }
  Write_Raw(doc, " 7 2\n");
  for (const SQ_Knoten& n : nodes) {
    Write_Data(doc, " 34 %f %f Global_Node_Mask\n", 10 * n.y, 10 * n.z);
    const double ty = 10 * n.y - 0.2 * s, tz = 10 * n.z - 0.1 * s;
    Write_Data(doc, " 9 %f %f %f %f 210 « %d  »\n", ty, tz, ty, tz, n.nr);
  }
  double ey = 0.0, ez = 0.0;
  if (Get_Sonderquerschnitt_Value(rec, ".EY_", &ey) == 1 && Get_Sonderquerschnitt_Value(rec, ".EZ_", &ez) == 1) {
    const double P[2] = {ey, ez};
    const double Tm[2] = {ey + 1000.0, ez}, Tn[2] = {ey, ez + 1000.0};
    Draw_Beschriftungspfeil(doc, P, Tm, y0, y1, z0, z1, 10.0, s, "m");
    Draw_Beschriftungspfeil(doc, P, Tn, y0, y1, z0, z1, 10.0, s, "n");
    Write_Data(doc, " 34 %f %f Global_Node_Mask\n", 10 * ey, 10 * ez);
    const double ty = 10 * ey - 0.3 * s, tz = 10 * ez - 0.1 * s;
    Write_Data(doc, " 9 %f %f %f %f 210 «S»\n", ty, tz, ty, tz);
  }
  Write_Raw(doc, "-1\n\n");
  Write_Data(doc, "#SETMARGINS\n%d %f 0\n", 257, W + 1.5);
  Write_Data(doc, "#SETYPOS\n%d 1\n", 1024);
  Write_Data(doc, "#SETYPOS\n%d 1.0\n", 256);

  // The tables of the points and lines beside the drawing, numbers in bold.
  const doc::Column nummer = {0, doc::Align::Right, " ╬b%4d╬r"};
  auto kopf = [](doc::Table& t, const char* title, const char* heading, const char* units) {
    t.Begin_With_Heading_Lines({0, 1, 0}, {title}, {1, 1, 1}, "5.4", true, {heading, units});
  };
  doc::Table punkte(doc, {nummer, {9, doc::Align::Right, " %.1f"}, {8, doc::Align::Right, "%.1f"}});
  kopf(punkte, "╬H╬_Punktkoordinaten╬r", "  Nr.      y       z", "   -      mm      mm");
  for (const SQ_Knoten& n : nodes) punkte.Row({n.nr, 10 * n.y, 10 * n.z});
  punkte.End();
  doc::Table linien(doc, {nummer, {6, doc::Align::Right, " %d"}, {5, doc::Align::Right, "%d"},
                          {7, doc::Align::Right, " %.1f"}});
  kopf(linien, "╬H╬_Linienelemente╬r", "  Nr.  PktA PktE Dicke", "   -     -    -    mm");
  for (const SQ_Linie& l : lines) linien.Row({l.nr, l.a, l.e, 10 * l.t});
  linien.End();
  Write_Data(doc, "#SETMARGINS\n%d 0 0\n", 257);
  Write_Data(doc, "#SETYPOS\n%d 0\n", 4);
}

// A section whose blocks do not hold what they announce: its name and the
// finding (file and line) in place of its drawing and tables, which would
// show a part of what the file holds. False (nothing written) for a sound
// section.
bool Mit_Befund(FILE* doc, const Sonderquerschnitt_Import* rec, const char* typ) {
  const std::string befund = Get_Sonderquerschnitt_Befund(rec);
  if (befund.empty()) return false;
  doc::Table t(doc, {});
  t.Begin({1, 0, 1},
          {"Sonderquerschnitt: " + rec->name, std::string("importiert aus dem Programm ╬H╬_7R-PLAV╬r,  Typ: ") + typ},
          false);
  t.Layout(0, 0, 0);
  t.Text("nicht dargestellt und nicht berechnet: " + befund);
  t.End();
  return true;
}

}  // namespace

void Draw_Beschriftungspfeil(FILE* doc, const double P[2], const double T[2], double y0, double y1, double z0,
                             double z1, double k, double s, const char* label) {
  const double len = std::hypot(T[0] - P[0], T[1] - P[1]);
  if (!(len > 0.0)) return;
  const double D[2] = {(T[0] - P[0]) / len, (T[1] - P[1]) / len};
  const double N[2] = {-D[1], D[0]};  // across the arrow
  // Half the smallest distance from P to the box edges.
  const double L = 0.5 * std::min({P[0] - y0, y1 - P[0], P[1] - z0, z1 - P[1]});
  const double E[2] = {k * (P[0] + L * D[0]), k * (P[1] + L * D[1])};
  Write_Raw(doc, " 6 0.04\n");
  Write_Data(doc, " 1 %f %f %f %f\n", k * P[0], k * P[1], E[0], E[1]);
  // Head: the local points (0.3, 0), (0, -0.1), (0, 0.1) × s at the shaft's end.
  const double local[3][2] = {{0.3, 0.0}, {0.0, -0.1}, {0.0, 0.1}};
  double head[3][2];
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 2; ++c) head[i][c] = E[c] + s * (local[i][0] * D[c] + local[i][1] * N[c]);
  Write_Raw(doc, " 6 0.01\n 20 10\n");
  Write_Data(doc, "18 3 %f %f %f %f %f %f\n", head[0][0], head[0][1], head[1][0], head[1][1], head[2][0], head[2][1]);
  const double at = L + 0.6 * s / k;
  const double Ly = k * (P[0] + at * D[0]), Lz = k * (P[1] + at * D[1]);
  Write_Raw(doc, " 7 5\n 23 0 0\n");
  Write_Data(doc, " 9 %f %f %f %f 210 %s\n", Ly, Lz, Ly, Lz, Quote_Text(label).c_str());
}

void Print_Sonderquerschnitt_Dickwandig(FILE* doc, const Sonderquerschnitt_Import* rec) {
  if (doc == nullptr || rec == nullptr || Mit_Befund(doc, rec, "dickwandig")) return;
  doc::Table t(doc, {});
  t.Begin({1, 0, 1}, {"Sonderquerschnitt: " + rec->name,
                      "importiert aus dem Programm ╬H╬_7R-PLAV╬r,  Typ: dickwandig (ohne Abbildung)"},
          false);
  t.Layout(1, 0, 0);
  t.Heading_Line("Kennwerte");
  Wertzeilen(t, rec, true);
  t.End();
}

void Print_Sonderquerschnitt_Duennwandig(FILE* doc, const Sonderquerschnitt_Import* rec) {
  if (doc == nullptr || rec == nullptr || Mit_Befund(doc, rec, "dünnwandig")) return;
  if (!Mit_Umriss(doc, rec)) Ohne_Umriss(doc, rec);
}

void Print_Sonderquerschnitte(FILE* doc) {
  for (int k = 1; k <= Count_Sonderquerschnitte(); ++k) {
    const Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(k);
    if (rec->print_flag == 0) continue;
    if (rec->kind == kSQ_Duennwandig)
      Print_Sonderquerschnitt_Duennwandig(doc, rec);
    else
      Print_Sonderquerschnitt_Dickwandig(doc, rec);
  }
}

}  // namespace kuvo
