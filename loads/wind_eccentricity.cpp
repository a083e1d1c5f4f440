// Wind tables of the national annex, the linear interpolation of all wind
// routines, and the eccentricity and reduction factors of the alternative
// wind load cases (EN 1991-1-4 7.1.2, DIN 1055-4 9.1 (4)).
#include <cmath>
#include <cstdio>
#include <string>

#include "common/qdl/qdl_block.h"
#include "document/doc_table.h"
#include "loads/wind_draw.h"
#include "loads/wind_calc.h"

namespace kuvo {

double Calc_Wind_Interpolation(double x1, double y1, double x2, double y2, double x) {
  if (x1 == x2) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

const double* Get_Wind_Tab_Values(const Wind_Tabellen& tabs, int k) {
  if (k < 0 || k >= kWindTabellen) return nullptr;
  const Wind_Tab& t = tabs[static_cast<size_t>(k)];
  if (t.Values.empty()) return nullptr;
  return t.Values.data();
}

const double* Get_Wind_Tab_Checked(const Wind_Tabellen& tabs, int k, int rows, int columns,
                                   std::string* meldung) {
  const double* v = Get_Wind_Tab_Values(tabs, k);
  bool short_table = false;
  if (v) {
    const Wind_Tab& t = tabs[static_cast<size_t>(k)];
    // The routines read row i at i · columns; a table of another row length
    // or with fewer rows would be read at wrong or missing positions.
    if (t.Columns != columns || t.Rows < rows ||
        t.Values.size() < static_cast<size_t>(rows) * static_cast<size_t>(columns) ||
        static_cast<long>(t.Values.size()) < static_cast<long>(t.Rows) * t.Columns) {
      short_table = true;
      v = nullptr;
    }
  }
  if (v) return v;
  std::printf("FEHLER: Windlasten (Tab=%d) sind nicht ermittelbar\n", k);
  char text[200];
  if (short_table) {
    const Wind_Tab& t = tabs[static_cast<size_t>(k)];
    std::printf("FEHLER: Windtabelle %d hat %d x %d Werte, benötigt werden %d x %d\n", k, t.Rows,
                t.Columns, rows, columns);
    std::snprintf(text, sizeof text,
                  "Windtabelle %d des nationalen Anhangs ist unvollständig (%d x %d Werte statt "
                  "%d x %d)",
                  k, t.Rows, t.Columns, rows, columns);
  } else {
    std::snprintf(text, sizeof text, "Windtabelle %d des nationalen Anhangs fehlt", k);
  }
  if (meldung) *meldung = text;
  return nullptr;
}

double Clamp_Wind_hd(double hd) {
  if (hd > 5.0) return 5.0;
  if (hd < 0.25) return 0.25;
  return hd;
}

// Rows of the wall table: 0 for h/d = 5, 1 for h/d = 1, 2 for h/d = 0.25.
double Calc_Wind_Wandbeiwert(const double* T, double r, int c) {
  if (r <= 1.0) return Calc_Wind_Interpolation(1.0, T[10 + c], 0.25, T[20 + c], r);
  return Calc_Wind_Interpolation(5.0, T[c], 1.0, T[10 + c], r);
}

// Zone-D pressure falling linearly to zero across the face with the full
// zone-E suction: the resultant is (0.5 D - E)/(D - E) of the full one.
double Calc_f_red(double D, double E) {
  if (D > 0.0 && E < 0.0) return (0.5 * D - E) / (D - E);
  return 1.0;
}

// ... and lies b · D/(6 D - 12 E) off the middle of the face.
double Calc_Ausmitte_k(double D, double E) {
  if (D > 0.0 && E < 0.0) return D / (6.0 * D - 12.0 * E);
  return 0.1;
}

static double Total_Height(const Wind_Gebaeude& g) {
  return g.Hoehe_unterhalb + g.Hoehe_Wandscheiben + g.Hoehe_oberhalb;
}

double Calc_Wind_Reduktionsfaktor(const Wind_Gebaeude& g, const Wind_Tabellen& tabs, int axis) {
  const Wind_Tab& t0 = tabs[kTab_Waende];
  const double* T = Get_Wind_Tab_Values(tabs, kTab_Waende);
  if (!T || t0.Columns != 10 || t0.Rows < 3 || t0.Values.size() < 30) return 1.0;
  const double d = axis == 1 ? g.Gebaeudelaenge_x : g.Gebaeudelaenge_y;
  if (d <= 0.0) return 1.0;
  const double r = Clamp_Wind_hd(Total_Height(g) / d);
  return Calc_f_red(Calc_Wind_Wandbeiwert(T, r, 6), Calc_Wind_Wandbeiwert(T, r, 8));
}

static const double* Wall_Table_Quiet(const Wind_Tabellen& tabs) {
  const Wind_Tab& t0 = tabs[kTab_Waende];
  const double* T = Get_Wind_Tab_Values(tabs, kTab_Waende);
  if (!T || t0.Columns != 10 || t0.Rows < 3 || t0.Values.size() < 30) return nullptr;
  return T;
}

Wind_Redfaktor_Zeile Calc_Wind_Redfaktor_Zeile(const Wind_Gebaeude& g, const double* T, int axis) {
  Wind_Redfaktor_Zeile z;
  double d = axis == 1 ? g.Gebaeudelaenge_x : g.Gebaeudelaenge_y;
  if (d <= 0.0) d = 1.0;
  z.hd = Clamp_Wind_hd(Total_Height(g) / d);
  z.D = Calc_Wind_Wandbeiwert(T, z.hd, 6);
  z.E = Calc_Wind_Wandbeiwert(T, z.hd, 8);
  z.f_red = Calc_f_red(z.D, z.E);
  return z;
}

void Calc_Wind_Ausmitten(const Wind_Gebaeude& g, const Wind_Tabellen& tabs, double& k_y,
                         double& k_x) {
  k_x = k_y = 0.1;
  const double* T = Wall_Table_Quiet(tabs);
  if (!T) return;
  const Wind_Redfaktor_Zeile zx = Calc_Wind_Redfaktor_Zeile(g, T, 1);
  const Wind_Redfaktor_Zeile zy = Calc_Wind_Redfaktor_Zeile(g, T, 2);
  k_x = Calc_Ausmitte_k(zx.D, zx.E);
  k_y = Calc_Ausmitte_k(zy.D, zy.E);
}

Wind_Ausmitte Calc_Wind_Ausmitte(const Wind_Gebaeude& g, const Wind_Tabellen& tabs, bool ec) {
  Wind_Ausmitte a;
  if (!ec) return a;
  a.f_x = Calc_Wind_Reduktionsfaktor(g, tabs, 1);
  a.f_y = Calc_Wind_Reduktionsfaktor(g, tabs, 2);
  Calc_Wind_Ausmitten(g, tabs, a.k_y, a.k_x);
  return a;
}

void Print_Wind_Ausmitten_Grafik(FILE* doc, const Wind_Gebaeude& g, const Wind_Tabellen& tabs,
                                 double& k_y, double& k_x) {
  Calc_Wind_Ausmitten(g, tabs, k_y, k_x);
  if (!doc || !Wall_Table_Quiet(tabs)) return;
  qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -2, "0 1800 188 0");
  qdl::Write_Data(doc, " 27 0 0 %%FONT%%\\Ausmitte-Formel.ocm\n");
  qdl::Write_Text_Line(doc, "7 4");
  // ex lies along x: the eccentricity of the wind along y (k_y · Lx); ey
  // that of the wind along x (k_x · Ly), as on the eccentricity page.
  qdl::Write_Data(doc, " 2 620 138 « ê ex = %.2f m,  ey = %.2f m»\n", k_y * g.Gebaeudelaenge_x,
                  k_x * g.Gebaeudelaenge_y);
  Wind_Draw_End(doc);
}

void Print_Wind_Reduktionsfaktoren(FILE* doc, const Wind_Gebaeude& g, const Wind_Daten& w,
                                   const Wind_Tabellen& tabs) {
  const double* T = Wall_Table_Quiet(tabs);
  if (!doc || !T) return;
  qdl::Begin_Grafic_Block(doc, nullptr, {}, nullptr, {}, -2, "0 1837 364 0");
  qdl::Write_Data(doc, " 27 0 0 %%FONT%%\\ECWindRedFac0.ocm\n");
  Wind_Draw_End(doc);
  // Per direction: h/d, cpe(D), cpe(E), f_red, R, f_red R, M, f_red M.
  using doc::Align;
  doc::Table t(doc, {{11, Align::Left, " %s"},
                     {6, Align::Right, "%.3f"},
                     {7, Align::Right, " %.2f"},
                     {7, Align::Right, " %.2f"},
                     {9, Align::Right, "  %.4f"},
                     {10, Align::Right, " %.2f"},
                     {9, Align::Right, "%.2f"},
                     {10, Align::Right, " %.2f"},
                     {9, Align::Right, "%.2f"}});
  // The column stops as printed.
  t.Begin_With_Heading_Lines(
      {0, 0, 0}, {}, {1, 1, 3}, "9.5 40 59", true,
      {"Wind von    h/d   c╬\\pe╬r(D)  c╬\\pe╬r(E)  f╬\\red╬r        R       R╬\\red╬r       M       M╬\\red╬r",
       "     -       -      -       -        -        kN       kN       kNm      kNm"});
  static const char* const kDirection[4] = {"links", "rechts", "vorne", "hinten"};
  for (int k = 0; k < 4; ++k) {
    const Wind_Redfaktor_Zeile z = Calc_Wind_Redfaktor_Zeile(g, T, k < 2 ? 1 : 2);
    const double R = w.Wind_R[k], M = w.Wind_M[k];
    t.Row({kDirection[k], z.hd, z.D, z.E, z.f_red, R, z.f_red * R, M, z.f_red * M});
  }
  t.End();
}

}  // namespace kuvo
