// The document chapter "Windlasten": basic data of the velocity pressure
// (or the user-defined profile with its curve), one section per active wind
// direction, and the plan of the alternative wind load cases
// (EN 1991-1-4 7.1.2, DIN 1055-4 9.1 (4)).
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "loads/actions.h"
#include "document/doc_table.h"
#include "loads/wind_calc.h"
#include "loads/wind_chapter.h"
#include "loads/wind_draw.h"
#include "document/document.h"
#include "document/printprops.h"
#include "model/project.h"
#include "codes/nad.h"

namespace kuvo {

namespace {

// Print switches of the chapter and its parts.
constexpr int kDS_Windlasten = 3;
constexpr int kDS_Basisdaten = 4;
constexpr int kDS_Richtung1 = 5;  // 5..8: "Wind von links" .. "Wind von hinten"
constexpr int kDS_Zusammenstellung = 9;

double Total_Height(const Wind_Gebaeude& g) {
  return g.Hoehe_unterhalb + g.Hoehe_Wandscheiben + g.Hoehe_oberhalb;
}

void Print_Basisdaten_Standard(FILE* doc, const Wind_Daten& w, double q0) {
  Wind_Draw_Begin(doc, 12.0, 4.5);
  qdl::Write_Data(doc, " 7 4\n");
  const double xl = 0.1, xv = 3.9;
  double y = 0.3;
  qdl::Write_Data(doc, " 2 %f %f «Windzone»\n", xl, y);
  qdl::Write_Data(doc, " 2 %f %f «%d»\n", xv, y, w.Windzone + 1);
  y += 0.5;
  qdl::Write_Data(doc, " 2 %f %f «Höhe über NN»\n", xl, y);
  qdl::Write_Data(doc, " 2 %f %f «%.0f m»\n", xv, y, w.Hoehe_ueber_NN);
  y += 0.5;
  qdl::Write_Data(doc, " 2 %f %f «q»\n", xl, y);
  qdl::Write_Data(doc, " 7 3\n");
  qdl::Write_Data(doc, " 2 %f %f «ref»\n", xl + 0.2, y + 0.05);
  qdl::Write_Data(doc, " 7 4\n");
  qdl::Write_Data(doc, " 2 %f %f «%.2f kN/m²»\n", xv, y, w.q_ref_eff);
  y += 0.5;
  const int p = w.Bodenrauhigkeitsprofil;
  qdl::Write_Data(doc, " 2 %f %f «Bodenrauigkeitsprofil:»\n", xl, y);
  qdl::Write_Data(doc, " 2 %f %f «%s»\n", xv, y, p >= 0 && p < 6 ? Bodenrauhigkeitsprofil_Name[p] : "");
  y += 0.4;
  qdl::Write_Data(doc, "27 %f %f %%FONT%%\\W_Formeln%d.ocm\n", xl, y, p);
  y += 1.05;
  qdl::Write_Data(doc, " 2 %f %f «%s»\n", 8.3, y, "ê");  // code page 850 0x88
  qdl::Write_Data(doc, " 2 %f %f «q(0) = %.2f kN/m²»\n", 9.0, y, q0);
  y += 0.5;
  qdl::Write_Data(doc, " 2 %f %f «q(h) = %.2f kN/m²»\n", 9.0, y, w.q_h);
  Wind_Draw_End(doc);
}

// Support points sorted by height, equal heights separated by 0.01 m.
void Sorted_Support_Points(const Wind_Daten& w, double z[3]) {
  for (int i = 0; i < 3; ++i) z[i] = w.Profil_z[i];
  std::sort(z, z + 3);
  if (z[0] == z[1]) z[0] -= 0.01;
  if (z[1] == z[2]) z[2] += 0.01;
}

void Print_Basisdaten_Benutzerdefiniert(FILE* doc, const Wind_Daten& w) {
  qdl::Set_YPos(doc, 768, "1");
  // The support points in the order typed: number, z, q(z).
  using doc::Align;
  doc::Table t(doc, {{0, Align::Right, "%d"}, {9, Align::Right, " %.2f"}, {9, Align::Right, " %.2f"}});
  t.Text_Rows();
  t.Begin({2, 0, 4}, {"benutzerdefiniertes Profil", "des Böengeschwindigkeitsdrucks", "",
                      "Die in der nachfolgend dargestellten Tabelle angegebenen",
                      "Koordinaten sind Stützstellen einer natürlichen Splinefunktion.",
                      "Die hieraus resultierende Form der Funktion ist rechts dargestellt."});
  t.Layout(1, 1, 1);
  t.Rules("3");  // the column stop
  t.Heading_Line(std::string("i      z") + qdl::kSubscript + "i" + qdl::kRegular + "      q(z" + qdl::kSubscript +
                 "i" + qdl::kRegular + ")");
  t.Heading_Line("-      m       kN/m²");
  for (int i = 0; i < 3; ++i) t.Row({i + 1, w.Profil_z[i], w.Profil_q[i]});
  t.End();

  qdl::Set_Margins(doc, 257, 8.5);
  qdl::Set_YPos(doc, 1024, "1");
  Wind_Draw_Begin(doc, 6.0, 4.5);
  double zs[3];
  Sorted_Support_Points(w, zs);
  const double z_lo = zs[0], z_hi = zs[2];
  double zk[50], qk[50], q_max = 0.0;
  for (int k = 0; k < 50; ++k) {
    zk[k] = z_lo + k * (z_hi - z_lo) / 49.0;
    qk[k] = Calc_Profil_Spline(w.Profil_z, w.Profil_q, zk[k]);
    if (qk[k] < 0.0) qk[k] = 0.0;  // negative values are drawn as 0
    q_max = std::max(q_max, qk[k]);
  }
  // Without a positive value or a positive top height the scales are
  // undefined: only the axes are drawn.
  if (q_max > 0.0 && z_hi > 0.0) {
    auto X = [&](double q) { return 0.2 + 5.0 * q / q_max; };
    auto Y = [&](double z) { return 4.4 - 4.0 * z / z_hi; };
    qdl::Write_Data(doc, " 61\n 50 224 237 247\n 60\n");
    qdl::Write_Data(doc, " 18 %d", 52);
    qdl::Write_Data(doc, " %f %f", 0.2, Y(zk[0]));
    for (int k = 0; k < 50; ++k) qdl::Write_Data(doc, " %f %f", X(qk[k]), Y(zk[k]));
    qdl::Write_Data(doc, " %f %f\n", 0.2, Y(zk[49]));
    qdl::Write_Data(doc, " 61\n 50 0 0 0\n 60\n");
    for (int k = 0; k < 49; ++k)
      qdl::Write_Data(doc, " 1 %f %f %f %f\n", X(qk[k]), Y(zk[k]), X(qk[k + 1]), Y(zk[k + 1]));
    qdl::Write_Data(doc, " 61\n 50 255 0 0\n 60\n");
    for (int i = 0; i < 3; ++i) {
      double q = Calc_Profil_Spline(w.Profil_z, w.Profil_q, w.Profil_z[i]);
      if (q < 0.0) q = 0.0;
      const double x = X(q), y = Y(w.Profil_z[i]);
      qdl::Write_Data(doc, " 24 %f %f %f %f\n", x - 0.06, y - 0.06, x + 0.06, y + 0.06);
      qdl::Write_Data(doc, " 2 %f %f «(%d)»\n", x + 0.12, y, i + 1);
    }
    qdl::Write_Data(doc, " 61\n 50 0 0 0\n 60\n");
  }
  // Axes with arrow heads.
  qdl::Write_Data(doc, " 1 %f %f %f %f\n", 0.2, 4.4, 0.2, 0.4);
  qdl::Write_Data(doc, " 18 3 %f %f %f %f %f %f\n", 0.2, 0.3, 0.15, 0.45, 0.25, 0.45);
  qdl::Write_Data(doc, " 1 %f %f %f %f\n", 0.2, 4.4, 5.2, 4.4);
  qdl::Write_Data(doc, " 18 3 %f %f %f %f %f %f\n", 5.3, 4.4, 5.15, 4.35, 5.15, 4.45);
  qdl::Write_Data(doc, " 2 %f %f «z»\n", 0.3, 0.4);
  qdl::Write_Data(doc, " 2 %f %f «q(z)»\n", 5.2, 4.3);
  Wind_Draw_End(doc);
  qdl::Set_Margins(doc, 257, 0.0);
  qdl::Set_YPos(doc, 4, "0");
}

}  // namespace

// ---------------------------------------------------------------------------
// Plan of the alternative wind load cases.

void Print_Wind_Pfeil(int along, int sense, double x, double y, int second_head, FILE* doc,
                      int long_arrow) {
  if (!doc) return;
  const double shaft_end = long_arrow ? -2.1 : (second_head ? -1.9 : -1.5);
  const double pts[7][2] = {{0, 0},          {-0.3, -0.13},      {-0.3, -0.02}, {shaft_end, -0.02},
                            {shaft_end, 0.02}, {-0.3, 0.02}, {-0.3, 0.13}};
  const double s = sense < 0 ? -1.0 : 1.0;
  auto put = [&](double u, double v) {
    const double du = u * s;
    if (along == 1)
      qdl::Write_Data(doc, " %f %f", x + du, y + v);
    else
      qdl::Write_Data(doc, " %f %f", x + v, y + du);
  };
  qdl::Write_Data(doc, " 61\n");
  qdl::Write_Data(doc, " 50 0  0 255\n");
  qdl::Write_Data(doc, " 60\n");
  qdl::Write_Data(doc, " 18 7");
  for (const auto& p : pts) put(p[0], p[1]);
  qdl::Write_Data(doc, "\n");
  if (second_head) {
    qdl::Write_Data(doc, " 18 3");
    put(0.3, 0.0);
    put(0.0, -0.13);
    put(0.0, 0.13);
    qdl::Write_Data(doc, "\n");
  }
  qdl::Write_Data(doc, " 61\n");
  qdl::Write_Data(doc, " 50 0 0 0\n");
  qdl::Write_Data(doc, " 60\n");
}

// The numbers of the alternative wind load cases in the order the plan
// labels them: per active direction the centric case (Eurocodes only), then
// "- Ausmitte" and "+ Ausmitte". They are looked up by the names the load
// structure generates for them ("Wind von links (zentrisch)" …), so that a
// case moved in the list keeps its label; when one of them is missing
// (no load structure generated yet) the labels count 1, 2, 3 … instead.
std::vector<int> Wind_Lastfall_Numbers(const Wind_Daten& w, bool ec) {
  static const char* const kSeite[4] = {"links", "rechts", "vorne", "hinten"};
  std::vector<std::string> names;
  for (int d = 0; d < kWindRichtungen; ++d) {
    if (!w.Windrichtung_aktiv[d]) continue;
    if (ec) names.push_back(Format_String("Wind von %s (zentrisch)", kSeite[d]));
    names.push_back(Format_String("Wind von %s (- Ausmitte)", kSeite[d]));
    names.push_back(Format_String("Wind von %s (+ Ausmitte)", kSeite[d]));
  }
  auto trimmed = [](const std::string& t) {
    const std::size_t end = t.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : t.substr(0, end + 1);
  };
  std::vector<int> numbers;
  for (const std::string& name : names) {
    int found = 0;
    for (const Einwirkung* e = Get_Loadstructure().head; e != nullptr && found == 0; e = e->next)
      for (const Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
        if (l->kind == LFA_WIND && trimmed(l->name) == name) {
          found = l->number;
          break;
        }
    if (found <= 0) break;
    numbers.push_back(found);
  }
  if (numbers.size() != names.size()) {
    numbers.clear();
    for (std::size_t i = 0; i < names.size(); ++i) numbers.push_back(int(i) + 1);
  }
  return numbers;
}

namespace {

// The plan of the alternative load cases in the graphic's units: the
// rectangle within 17.5/3 × 13/3 with the aspect ratio Lx : Ly and the
// eccentric points of action (0.5 -/+ k) of its sides.
struct Ausmitten_Plan {
  double wp = 17.5 / 3.0, hp = 13.0 / 3.0;
  double x1 = 5.0, y1 = 3.5, x2 = 0.0, y2 = 0.0, cx = 0.0, cy = 0.0;
  double ax1 = 0.0, ax2 = 0.0;  // wind along y
  double ay1 = 0.0, ay2 = 0.0;  // wind along x
};

Ausmitten_Plan Place_Ausmitten_Plan(double Lx, double Ly, const Wind_Ausmitte& f) {
  Ausmitten_Plan p;
  if (Lx > 0.0 && Ly > 0.0) {
    if (Ly / (13.0 / 3.0) >= Lx / (17.5 / 3.0))
      p.wp = (13.0 / 3.0) * Lx / Ly;
    else
      p.hp = (17.5 / 3.0) * Ly / Lx;
  }
  p.x2 = p.x1 + p.wp, p.y2 = p.y1 + p.hp;
  p.cx = 0.5 * (p.x1 + p.x2), p.cy = 0.5 * (p.y1 + p.y2);
  p.ax1 = p.x1 + p.wp * (0.5 - f.k_y), p.ax2 = p.x1 + p.wp * (0.5 + f.k_y);
  p.ay1 = p.y1 + p.hp * (0.5 - f.k_x), p.ay2 = p.y1 + p.hp * (0.5 + f.k_x);
  return p;
}

void Line(FILE* doc, double a, double b, double c, double d) {
  qdl::Write_Data(doc, "1 %f %f %f %f\n", a, b, c, d);
}

// The graphic block with its heading (the clause and the number n of load
// cases), the filled plan and its outline.
void Print_Ausmitten_Rahmen(FILE* doc, const Ausmitten_Plan& p, bool ec, int n) {
  const int head_counts[3] = {0, 1, 0};
  const std::string head =
      ec ? Format_String("mit den Ausmitten nach EC1-1-4 Abs. 7.1.2 ergeben sich %d alternative "
                         "Windlastfälle",
                         n)
         : Format_String("mit den Ausmitten nach DIN 1055-4 Absatz 9.1 (4) ergeben sich %d "
                         "alternative Windlastfälle",
                         n);
  qdl::Begin_Grafic_Block(doc, head_counts, {head}, nullptr, {}, -1,
                          Format_String("0 %f %f -1.0", p.wp + 11.0, p.hp + 9.0));
  qdl::Grafic_Record(doc, 61, {});
  qdl::Grafic_Colour(doc, 199, 224, 216);
  qdl::Grafic_Record(doc, 59, {});
  qdl::Grafic_Record(doc, 20, {11});
  qdl::Grafic_Record(doc, 60, {});
  qdl::Write_Data(doc, "24 %f %f %f %f\n", p.x1, p.y1, p.x2, p.y2);
  qdl::Grafic_Record(doc, 61, {});
  qdl::Grafic_Colour(doc, 0, 0, 0);
  qdl::Grafic_Record(doc, 60, {});
  qdl::Grafic_Record(doc, 4, {3});
  Line(doc, p.x1, p.y1, p.x2, p.y1);
  Line(doc, p.x2, p.y1, p.x2, p.y2);
  Line(doc, p.x2, p.y2, p.x1, p.y2);
  Line(doc, p.x1, p.y2, p.x1, p.y1);
}

// The dimension chains of the plan: the building's extent and the parts
// (0.5 -/+ k) L up to the eccentric points of action, in m.
void Print_Ausmitten_Bemassung(FILE* doc, const Ausmitten_Plan& p, double Lx, double Ly,
                               const Wind_Ausmitte& f) {
  const double x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
  qdl::Grafic_Record(doc, 4, {1});
  Line(doc, x1 - 1, y1 - 0.2, x1 - 1, y2 + 0.2);
  Line(doc, x2 + 1, y1 - 0.2, x2 + 1, y2 + 0.2);
  Line(doc, x2 + 1.9, y1 - 0.2, x2 + 1.9, y2 + 0.2);
  Line(doc, x1 - 0.2, y1 - 0.8, x2 + 0.2, y1 - 0.8);
  Line(doc, x1 - 0.2, y2 + 0.8, x2 + 0.2, y2 + 0.8);
  Line(doc, x1 - 0.2, y2 + 1.6, x2 + 0.2, y2 + 1.6);
  Line(doc, x1 - 1.2, y1, x1 - 0.4, y1);
  Line(doc, x1 - 1.2, y2, x1 - 0.4, y2);
  Line(doc, x2 + 0.4, y1, x2 + 2.1, y1);
  Line(doc, x2 + 0.4, y2, x2 + 2.1, y2);
  Line(doc, x2 + 0.4, p.ay1, x2 + 1.2, p.ay1);
  Line(doc, x2 + 1.4, p.ay2, x2 + 2.1, p.ay2);
  Line(doc, x1, y1 - 1, x1, y1 - 0.4);
  Line(doc, x2, y1 - 1, x2, y1 - 0.4);
  Line(doc, x1, y2 + 0.4, x1, y2 + 1.8);
  Line(doc, x2, y2 + 0.4, x2, y2 + 1.8);
  Line(doc, p.ax1, y2 + 0.4, p.ax1, y2 + 1);
  Line(doc, p.ax2, y2 + 1.2, p.ax2, y2 + 1.8);
  qdl::Write_Data(doc, " 20 0\n");
  qdl::Write_Data(doc, "  7 3\n");
  qdl::Write_Data(doc, " 23 1 15\n");
  auto dim = [&](double x, double y, double v) {
    qdl::Write_Data(doc, "9 %f %f %f %f %d «%.2f»\n", x, y, x, y, 210, v);
  };
  const double k_x = f.k_x, k_y = f.k_y;
  dim(p.cx, y1 - 0.8, Lx);
  dim(x1 - 1, p.cy, Ly);
  dim(0.5 * (x1 + p.ax1), y2 + 0.8, (0.5 - k_y) * Lx);
  dim(0.5 * (p.ax1 + x2), y2 + 0.8, (0.5 + k_y) * Lx);
  dim(0.5 * (x1 + p.ax2), y2 + 1.6, (0.5 + k_y) * Lx);
  dim(0.5 * (p.ax2 + x2), y2 + 1.6, (0.5 - k_y) * Lx);
  dim(x2 + 1, 0.5 * (y1 + p.ay1), (0.5 - k_x) * Ly);
  dim(x2 + 1, 0.5 * (p.ay1 + y2), (0.5 + k_x) * Ly);
  dim(x2 + 1.9, 0.5 * (y1 + p.ay2), (0.5 + k_x) * Ly);
  dim(x2 + 1.9, 0.5 * (p.ay2 + y2), (0.5 - k_x) * Ly);
}

// Where the arrows and texts of a direction's load cases stand.
struct Ausmitten_Positionen {
  int along, sense;           // force arrows
  double fx[3], fy[3];        // tips: centric, eccentric 1, eccentric 2
  int m_along, m_sense;       // moment arrow
  double mx, my;
  double lfx[3], lfy[3];      // "LF" texts
  double rx[3], ry[3];        // force texts
  double bx, by, Mx, My;      // bracketed moment, "M ="
};

// The positions of direction k (index 0..3) around the plan.
Ausmitten_Positionen Positionen_der_Richtung(const Ausmitten_Plan& p, int k) {
  const double x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2, cx = p.cx, cy = p.cy;
  const double ax1 = p.ax1, ax2 = p.ax2, ay1 = p.ay1, ay2 = p.ay2;
  const double mid_y = 0.5 * (ay1 + ay2), mid_x = 0.5 * (ax1 + ax2);
  switch (k) {
    case 0:
      return {1, 1, {x1 - 2, x1 - 2, x1 - 2}, {mid_y, ay1, ay2}, 0, -1, x1 - 1.6, cy - 1,
              {x1 - 5, x1 - 4.5, x1 - 4.5}, {mid_y + 0.15, ay1 + 0.1, ay2 + 0.2},
              {x1 - 3.5, x1 - 3.5, x1 - 3.5}, {mid_y - 0.1, ay1 - 0.1, ay2 + 0.3},
              x1 - 3.8, ay1 - 0.8, x1 - 3.8, ay1 - 1.1};
    case 1:
      return {1, -1, {x2 + 3, x2 + 3, x2 + 3}, {mid_y, ay1, ay2}, 0, 1, x2 + 2.6, cy + 1,
              {x2 + 5.3, x2 + 4.9, x2 + 4.9}, {mid_y + 0.15, ay1 + 0.1, ay2 + 0.2},
              {x2 + 3.5, x2 + 3.5, x2 + 3.5}, {mid_y - 0.1, ay1 - 0.1, ay2 + 0.3},
              x2 + 3, ay2 + 1.3, x2 + 3, ay2 + 1};
    case 2:
      return {0, -1, {mid_x, ax1, ax2}, {y2 + 2.8, y2 + 2.8, y2 + 2.8}, 1, -1, cx - 1, y2 + 2.3,
              {mid_x - 0.4, ax1 - 1.2, ax2 + 0.5}, {y2 + 5.3, y2 + 4.6, y2 + 4.6},
              {ax2 + 0.5, ax1 - 1.5, ax2 + 0.5}, {y2 + 3.9, y2 + 3.4, y2 + 3.4},
              cx - 3.7, y2 + 2.6, cx - 3.7, y2 + 2.3};
    default:
      return {0, 1, {mid_x, ax1, ax2}, {y1 - 1.9, y1 - 1.9, y1 - 1.9}, 1, 1, cx + 1, y1 - 1.5,
              {mid_x - 0.4, ax1 - 1.2, ax2 + 0.5}, {y1 - 4.2, y1 - 3.5, y1 - 3.5},
              {ax2 + 0.5, ax1 - 1.5, ax2 + 0.5}, {y1 - 2.8, y1 - 2.4, y1 - 2.4},
              cx + 1.7, y1 - 1.25, cx + 1.7, y1 - 1.55};
  }
}

// The load cases of direction k: under the Eurocodes the centric case with
// the full R first, then the two eccentric cases with f R (f = 1 on DIN)
// and the moment vector. next_lf gives the load-case number of each label.
template <class Next_LF>
void Print_Ausmitten_Richtung(FILE* doc, int k, const Ausmitten_Plan& plan, double R, double M,
                              double f, bool ec, Next_LF&& next_lf) {
  const Ausmitten_Positionen p = Positionen_der_Richtung(plan, k);
  const double mid_x = 0.5 * (plan.ax1 + plan.ax2);
  if (ec) {
    qdl::Write_Data(doc, " 48 255\n");
    qdl::Write_Data(doc, " 21 1\n");
    Print_Wind_Pfeil(p.along, p.sense, p.fx[0], p.fy[0], 0, doc, 1);
    qdl::Write_Data(doc, " 48 0\n");
    qdl::Write_Data(doc, " 23 1 15\n");
    qdl::Write_Data(doc, "2 %f %f « LF %d »\n", p.lfx[0], p.lfy[0], next_lf());
    qdl::Write_Data(doc, " 21 0\n");
    qdl::Write_Data(doc, " 23 0 0\n");
    qdl::Write_Data(doc, "2 %f %f «%.2f kN»\n", p.rx[0], p.ry[0], R);
    qdl::Write_Data(doc, "2 %f %f «   (%.2f kNm)»\n", p.bx, p.by, f * M);
    if (k == 2) Line(doc, mid_x + 0.05, plan.y2 + 3.8, plan.ax2 + 0.45, plan.y2 + 3.8);
    if (k == 3) Line(doc, mid_x + 0.05, plan.y1 - 2.9, plan.ax2 + 0.45, plan.y1 - 2.9);
  }
  qdl::Write_Data(doc, " 48 255\n");
  qdl::Write_Data(doc, " 21 1\n");
  Print_Wind_Pfeil(p.along, p.sense, p.fx[1], p.fy[1], 0, doc, 0);
  Print_Wind_Pfeil(p.along, p.sense, p.fx[2], p.fy[2], 0, doc, 0);
  Print_Wind_Pfeil(p.m_along, p.m_sense, p.mx, p.my, 1, doc, 0);
  qdl::Write_Data(doc, " 48 0\n");
  qdl::Write_Data(doc, " 23 1 15\n");
  if (k == 0) qdl::Write_Data(doc, " 23 1 15\n");
  const int lf1 = next_lf();
  qdl::Write_Data(doc, "2 %f %f « LF %d »\n", p.lfx[1], p.lfy[1], lf1);
  const int lf2 = next_lf();
  qdl::Write_Data(doc, "2 %f %f « LF %d »\n", p.lfx[2], p.lfy[2], lf2);
  qdl::Write_Data(doc, " 21 0\n");
  qdl::Write_Data(doc, " 23 0 0\n");
  const double Re = ec ? f * R : R;
  qdl::Write_Data(doc, "2 %f %f «%.2f kN»\n", p.rx[1], p.ry[1], Re);
  qdl::Write_Data(doc, "2 %f %f «%.2f kN»\n", p.rx[2], p.ry[2], Re);
  qdl::Write_Data(doc, "2 %f %f «M = %.2f kNm»\n", p.Mx, p.My, M);
}

}  // namespace

void Print_Wind_Ausmitten_Lastfaelle(FILE* doc, const Wind_Gebaeude& g, const Wind_Daten& w,
                                     const Wind_Tabellen& tabs) {
  if (!doc) return;
  const bool ec = g.Design_Code != kCode_DIN;
  const double Lx = g.Gebaeudelaenge_x, Ly = g.Gebaeudelaenge_y;
  const Wind_Ausmitte f = Calc_Wind_Ausmitte(g, tabs, ec);
  if (ec) {
    // The reduction-factor table and the eccentricity formula.
    Print_Wind_Reduktionsfaktoren(doc, g, w, tabs);
    double k_y = 0.1, k_x = 0.1;
    Print_Wind_Ausmitten_Grafik(doc, g, tabs, k_y, k_x);
  }
  int n = 0;
  for (int k = 0; k < kWindRichtungen; ++k)
    if (w.Windrichtung_aktiv[k]) n += ec ? 3 : 2;
  const Ausmitten_Plan plan = Place_Ausmitten_Plan(Lx, Ly, f);
  Print_Ausmitten_Rahmen(doc, plan, ec, n);
  Print_Ausmitten_Bemassung(doc, plan, Lx, Ly, f);
  // The labels carry the numbers of the generated wind load cases, under
  // which the document's load-case chapters print them ("Lastfall 3" and
  // so on, after the user's own cases); without those load cases (the
  // chapter printed on its own) the alternative cases are counted from 1.
  const std::vector<int> numbers = Wind_Lastfall_Numbers(w, ec);
  std::size_t next_label = 0;
  auto next_lf = [&]() { return numbers[next_label++]; };
  for (int k = 0; k < kWindRichtungen; ++k) {
    if (!w.Windrichtung_aktiv[k]) continue;
    const double fk = k < 2 ? f.f_x : f.f_y;
    Print_Ausmitten_Richtung(doc, k, plan, w.Wind_R[k], w.Wind_M[k], fk, ec, next_lf);
  }
  qdl::Write_Data(doc, "2 %f %f «alle Maße in m»\n", plan.x2 + 1, plan.y2 + 2);
  Wind_Draw_End(doc);
}

// ---------------------------------------------------------------------------
// The chapter.

void Print_Windloads(FILE* doc, Wind_Daten& w, const Wind_Gebaeude& g, const Wind_Anhang& anhang) {
  if (!doc || !Get_Print_Switch(kDS_Windlasten)) return;
  bool any = false;
  for (int s = kDS_Basisdaten; s <= kDS_Zusammenstellung; ++s) any = any || Get_Print_Switch(s);
  if (!any) return;

  const double q0 = Calc_Boeengeschwindigkeitsdruck(w, 0.0);
  w.q_h = Calc_Boeengeschwindigkeitsdruck(w, Total_Height(g));

  Print_Chapter_Heading(doc, "Windlasten", 1);
  Print_Chapter_UserComment(doc, 2);
  if (Get_Print_Switch(kDS_Basisdaten)) {
    Print_Chapter_Heading(doc, "Basisdaten", 2);
    if (w.Profil_benutzerdefiniert)
      Print_Basisdaten_Benutzerdefiniert(doc, w);
    else
      Print_Basisdaten_Standard(doc, w, q0);
  }
  for (int k = 1; k <= kWindRichtungen; ++k) {
    if (!w.Windrichtung_aktiv[k - 1] || !Get_Print_Switch(kDS_Richtung1 + k - 1)) continue;
    Print_Chapter_Heading(doc, Windrichtung_Text[k - 1], 2);
    Print_Wind_Richtung(doc, Calc_Wind_Resultant(w, g, anhang, k));
  }
  if (Get_Print_Switch(kDS_Zusammenstellung)) {
    Print_Chapter_Heading(doc, "Zusammenstellung", 2);
    Print_Wind_Ausmitten_Lastfaelle(doc, g, w, anhang.Tabellen);
  }
}

void Print_Windloads(FILE* doc) {
  Basics_Daten& b = Basics();
  Print_Windloads(doc, b.Wind, Wind_Gebaeude_aus_Basics(b), Wind_Anhang_aus(Get_NAD_EC1_Params()));
}

void Register_Windloads_Chapter() {
  Document_Chapters().print_windloads = &Print_Windloads;
  // A save writes the computed directions' resultants, q(h) and the
  // reference values as a calculation and the chapter refresh them, so that
  // the file does not depend on whether a calculation or a print came
  // first (a user-defined direction keeps its values).
  Project_Neighbour_Hooks().Abgeleitete_Basiswerte = [](Basics_Daten& b) {
    const Wind_Gebaeude g = Wind_Gebaeude_aus_Basics(b);
    Calc_All_Wind_Resultant(b.Wind, g, Wind_Anhang_aus(Get_NAD_EC1_Params()));
    b.Wind.q_h = Calc_Boeengeschwindigkeitsdruck(b.Wind, Total_Height(g));
  };
}

}  // namespace kuvo
