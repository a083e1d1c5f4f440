// The document chapter "Windlasten": basic data of the velocity pressure
// (or the user-defined profile with its curve), one section per active wind
// direction, and the plan of the alternative wind load cases
// (EN 1991-1-4 7.1.2, DIN 1055-4 9.1 (4)).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/qdl/qdl_block.h"
#include "common/qdl/text_ink.h"
#include "common/ttool.h"
#include "loads/actions.h"
#include "document/doc_table.h"
#include "document/label_placer.h"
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

namespace {

// The places of an arrow: tip at (x, y), along 1 along x, 0 along y, sense
// the direction it points in; a point given along (u) and across (v) the
// arrow.
struct Pfeil_Lage {
  int along, sense;
  double x, y;
  void Put(double u, double v, double& px, double& py) const {
    const double du = u * (sense < 0 ? -1.0 : 1.0);
    px = along == 1 ? x + du : x + v;
    py = along == 1 ? y + v : y + du;
  }
};

// The shaft's end along the arrow (its head is 0.3 long, 0.26 wide; the
// shaft 0.04 wide).
double Schaftende(int second_head, int long_arrow) { return long_arrow ? -2.1 : (second_head ? -1.9 : -1.5); }

// An arrow as obstacles of the labels: its head, its shaft and the second
// head of a moment vector.
void Add_Wind_Pfeil(doc::Label_Placer& placer, const Pfeil_Lage& a, int second_head, int long_arrow) {
  const auto add = [&](std::initializer_list<std::array<double, 2>> uv) {
    double x[4], y[4];
    int n = 0;
    for (const auto& p : uv) {
      a.Put(p[0], p[1], x[n], y[n]);
      ++n;
    }
    placer.Add_Polygon(x, y, n);
  };
  const double e = Schaftende(second_head, long_arrow);
  add({{0, 0}, {-0.3, -0.13}, {-0.3, 0.13}});
  add({{-0.3, -0.02}, {e, -0.02}, {e, 0.02}, {-0.3, 0.02}});
  if (second_head) add({{0.3, 0.0}, {0.0, -0.13}, {0.0, 0.13}});
}

}  // namespace

void Print_Wind_Pfeil(int along, int sense, double x, double y, int second_head, FILE* doc,
                      int long_arrow) {
  if (!doc) return;
  const double shaft_end = Schaftende(second_head, long_arrow);
  const double pts[7][2] = {{0, 0},          {-0.3, -0.13},      {-0.3, -0.02}, {shaft_end, -0.02},
                            {shaft_end, 0.02}, {-0.3, 0.02}, {-0.3, 0.13}};
  const Pfeil_Lage a{along, sense, x, y};
  auto put = [&](double u, double v) {
    double px, py;
    a.Put(u, v, px, py);
    qdl::Write_Data(doc, " %f %f", px, py);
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

// The plan's drawing: its shapes are written as they are added, and kept
// as the obstacles of its labels, which are placed and written after them.
// The texts are placed before the arrows are written, so that the short
// line joining a centric force to its arrow is drawn where it was (after
// the centric arrow, before the eccentric ones), and are written into
// `texts` and after all shapes.
struct Ausmitten_Zeichnung {
  FILE* doc;
  doc::Label_Placer placer;
  FILE* texts = nullptr;
  // Per direction the short line of its centric force, when it has one.
  std::array<std::array<double, 4>, kWindRichtungen> leader{};
  std::array<bool, kWindRichtungen> has_leader{};
  void Line(double a, double b, double c, double d) {
    qdl::Write_Data(doc, "1 %f %f %f %f\n", a, b, c, d);
    placer.Add_Line(a, b, c, d, 0.01);
  }
};

std::string Ausmitten_Titel(bool ec, int n) {
  return ec ? Format_String("mit den Ausmitten nach EC1-1-4 Abs. 7.1.2 ergeben sich %d alternative "
                            "Windlastfälle",
                            n)
            : Format_String("mit den Ausmitten nach DIN 1055-4 Absatz 9.1 (4) ergeben sich %d "
                            "alternative Windlastfälle",
                            n);
}

// The graphic block with its heading (the clause and the number n of load
// cases), the filled plan and its outline.
void Print_Ausmitten_Rahmen(Ausmitten_Zeichnung& z, const Ausmitten_Plan& p, bool ec, int n) {
  FILE* doc = z.doc;
  const int head_counts[3] = {0, 1, 0};
  qdl::Begin_Grafic_Block(doc, head_counts, {Ausmitten_Titel(ec, n)}, nullptr, {}, -1,
                          Format_String("0 %f %f -1.0", p.wp + 11.0, p.hp + 9.0));
  qdl::Grafic_Record(doc, 61, {});
  qdl::Grafic_Colour(doc, 199, 224, 216);
  qdl::Grafic_Record(doc, 59, {});
  qdl::Grafic_Record(doc, 20, {11});
  qdl::Grafic_Record(doc, 60, {});
  qdl::Write_Data(doc, "24 %f %f %f %f\n", p.x1, p.y1, p.x2, p.y2);
  z.placer.Add_Box({p.x1, p.y1, p.x2, p.y2});
  qdl::Grafic_Record(doc, 61, {});
  qdl::Grafic_Colour(doc, 0, 0, 0);
  qdl::Grafic_Record(doc, 60, {});
  qdl::Grafic_Record(doc, 4, {3});
  z.Line(p.x1, p.y1, p.x2, p.y1);
  z.Line(p.x2, p.y1, p.x2, p.y2);
  z.Line(p.x2, p.y2, p.x1, p.y2);
  z.Line(p.x1, p.y2, p.x1, p.y1);
}

// The dimension chains of the plan: the building's extent and the parts
// (0.5 -/+ k) L up to the eccentric points of action.
void Print_Ausmitten_Masslinien(Ausmitten_Zeichnung& z, const Ausmitten_Plan& p) {
  const double x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
  qdl::Grafic_Record(z.doc, 4, {1});
  z.Line(x1 - 1, y1 - 0.2, x1 - 1, y2 + 0.2);
  z.Line(x2 + 1, y1 - 0.2, x2 + 1, y2 + 0.2);
  z.Line(x2 + 1.9, y1 - 0.2, x2 + 1.9, y2 + 0.2);
  z.Line(x1 - 0.2, y1 - 0.8, x2 + 0.2, y1 - 0.8);
  z.Line(x1 - 0.2, y2 + 0.8, x2 + 0.2, y2 + 0.8);
  z.Line(x1 - 0.2, y2 + 1.6, x2 + 0.2, y2 + 1.6);
  z.Line(x1 - 1.2, y1, x1 - 0.4, y1);
  z.Line(x1 - 1.2, y2, x1 - 0.4, y2);
  z.Line(x2 + 0.4, y1, x2 + 2.1, y1);
  z.Line(x2 + 0.4, y2, x2 + 2.1, y2);
  z.Line(x2 + 0.4, p.ay1, x2 + 1.2, p.ay1);
  z.Line(x2 + 1.4, p.ay2, x2 + 2.1, p.ay2);
  z.Line(x1, y1 - 1, x1, y1 - 0.4);
  z.Line(x2, y1 - 1, x2, y1 - 0.4);
  z.Line(x1, y2 + 0.4, x1, y2 + 1.8);
  z.Line(x2, y2 + 0.4, x2, y2 + 1.8);
  z.Line(p.ax1, y2 + 0.4, p.ax1, y2 + 1);
  z.Line(p.ax2, y2 + 1.2, p.ax2, y2 + 1.8);
}

// The texts of the plan are set in 6 pt ("7 3"); a text on a white ground
// ("23 1 15") keeps this much white around its letters (cm).
constexpr int kText_Size = 3;
constexpr double kGround = 0.03;

doc::Paper_Box Box_Of(const qdl::Text_Ink_Box& b, double grown = 0.0) {
  return {b.x0 - grown, b.y0 - grown, b.x1 + grown, b.y1 + grown};
}

// The room the labels keep from everything drawn (cm).
constexpr double kLabel_Gap = 0.03;

// The dimension texts at the middles of their parts of the chains, each on
// a white ground on its line; where its place is taken it moves along its
// line, else off it.
void Print_Ausmitten_Masstexte(Ausmitten_Zeichnung& z, const Ausmitten_Plan& p, double Lx, double Ly,
                               const Wind_Ausmitte& f) {
  const double x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2, k_x = f.k_x, k_y = f.k_y;
  struct Mass {
    double x, y, v;
    bool across;  // on a chain along x
  };
  const Mass masse[10] = {
      {p.cx, y1 - 0.8, Lx, true},
      {x1 - 1, p.cy, Ly, false},
      {0.5 * (x1 + p.ax1), y2 + 0.8, (0.5 - k_y) * Lx, true},
      {0.5 * (p.ax1 + x2), y2 + 0.8, (0.5 + k_y) * Lx, true},
      {0.5 * (x1 + p.ax2), y2 + 1.6, (0.5 + k_y) * Lx, true},
      {0.5 * (p.ax2 + x2), y2 + 1.6, (0.5 - k_y) * Lx, true},
      {x2 + 1, 0.5 * (y1 + p.ay1), (0.5 - k_x) * Ly, false},
      {x2 + 1, 0.5 * (p.ay1 + y2), (0.5 + k_x) * Ly, false},
      {x2 + 1.9, 0.5 * (y1 + p.ay2), (0.5 + k_x) * Ly, false},
      {x2 + 1.9, 0.5 * (p.ay2 + y2), (0.5 - k_x) * Ly, false},
  };
  // The chains reach 0.2 cm beyond the plan: a value moved along its chain
  // keeps its point on it.
  const double chain_x0 = x1 - 0.2, chain_x1 = x2 + 0.2, chain_y0 = y1 - 0.2, chain_y1 = y2 + 0.2;
  qdl::Write_Data(z.texts, " 20 0\n");
  qdl::Write_Data(z.texts, "  7 3\n");
  qdl::Write_Data(z.texts, " 23 1 15\n");
  for (const Mass& m : masse) {
    const std::string text = Format_String("%.2f", m.v);
    const doc::Paper_Box box =
        Box_Of(qdl::Drawing_Text_Ink(m.x, m.y, text, kText_Size, qdl::Text_Anchor::Centre), kGround);
    doc::Label_Rules r;
    r.gap = kLabel_Gap;
    r.has_carrier = true;
    r.carrier_x1 = m.x;
    r.carrier_y1 = m.y;
    r.carrier_x2 = m.across ? m.x + 1.0 : m.x;
    r.carrier_y2 = m.across ? m.y : m.y + 1.0;
    r.carrier_half = 0.005;
    std::vector<doc::Label_Candidate> c =
        doc::Candidates_Around(box, m.across ? 0.05 : 0.0, m.across ? 0.0 : 0.05, m.across ? 30 : 0, m.across ? 0 : 30,
                               0.0, true);
    c.erase(std::remove_if(c.begin(), c.end(),
                           [&](const doc::Label_Candidate& k) {
                             return m.across ? m.x + k.dx < chain_x0 || m.x + k.dx > chain_x1
                                             : m.y + k.dy < chain_y0 || m.y + k.dy > chain_y1;
                           }),
            c.end());
    const std::vector<doc::Label_Candidate> off = doc::Candidates_Around(box, 0.1, 0.1, 15, 10, 1.5);
    c.insert(c.end(), off.begin(), off.end());
    const doc::Label_Candidate& taken = c[static_cast<std::size_t>(z.placer.Place(c, r, "Maß " + text))];
    const double x = m.x + taken.dx, y = m.y + taken.dy;
    qdl::Write_Data(z.texts, "9 %f %f %f %f %d «%s»\n", x, y, x, y, 210, text.c_str());
  }
}

// A text label of the plan at (x, y): its place, else the nearest clear
// place around it (at most 1.5 cm across and 1 cm up or down); answers
// where it stands.
doc::Paper_Point Place_Text(Ausmitten_Zeichnung& z, double x, double y, const std::string& text, bool ground,
                            bool only_right = false) {
  const doc::Paper_Box box = Box_Of(qdl::Drawing_Text_Ink(x, y, text, kText_Size), ground ? kGround : 0.0);
  std::vector<doc::Label_Candidate> c = doc::Candidates_Around(box, 0.1, only_right ? 0.0 : 0.1, 15,
                                                               only_right ? 0 : 10);
  if (only_right)
    c.erase(std::remove_if(c.begin(), c.end(), [](const doc::Label_Candidate& k) { return k.dx < 0.0; }), c.end());
  doc::Label_Rules r;
  r.gap = kLabel_Gap;
  std::string name = text;
  name.erase(0, name.find_first_not_of(' '));
  name.erase(name.find_last_not_of(' ') + 1);
  const doc::Label_Candidate& taken = c[static_cast<std::size_t>(z.placer.Place(c, r, "„" + name + "“"))];
  return {x + taken.dx, y + taken.dy};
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

// The arrows of direction k: under the Eurocodes the centric case first
// (with the short line of its force), then the two eccentric cases and the
// moment vector; written, or (doc null) only kept as obstacles.
void Print_Ausmitten_Pfeile(Ausmitten_Zeichnung& z, FILE* doc, int k, const Ausmitten_Plan& plan, bool ec) {
  const Ausmitten_Positionen p = Positionen_der_Richtung(plan, k);
  const auto pfeil = [&](int along, int sense, double x, double y, int second_head, int long_arrow) {
    if (doc != nullptr)
      Print_Wind_Pfeil(along, sense, x, y, second_head, doc, long_arrow);
    else
      Add_Wind_Pfeil(z.placer, {along, sense, x, y}, second_head, long_arrow);
  };
  if (doc != nullptr) qdl::Write_Data(doc, " 48 255\n 21 1\n");
  if (ec) pfeil(p.along, p.sense, p.fx[0], p.fy[0], 0, 1);
  if (doc != nullptr && z.has_leader[static_cast<std::size_t>(k)]) {
    const auto& l = z.leader[static_cast<std::size_t>(k)];
    qdl::Write_Data(doc, "1 %f %f %f %f\n", l[0], l[1], l[2], l[3]);
  }
  pfeil(p.along, p.sense, p.fx[1], p.fy[1], 0, 0);
  pfeil(p.along, p.sense, p.fx[2], p.fy[2], 0, 0);
  pfeil(p.m_along, p.m_sense, p.mx, p.my, 1, 0);
  if (doc != nullptr) qdl::Write_Data(doc, " 48 0\n 21 0\n");
}

// The texts of direction k: the load cases' names on a white ground, under
// the Eurocodes the centric case with the full R and its moment f M
// (bracketed), then the two eccentric cases with f R (f = 1 on DIN) and the
// moment M. next_lf gives the load-case number of each name. On the faces
// along x the centric force stands right of the eccentric arrows, joined
// to its arrow by a short line under it.
template <class Next_LF>
void Print_Ausmitten_Texte(Ausmitten_Zeichnung& z, int k, const Ausmitten_Plan& plan, double R, double M,
                           double f, bool ec, Next_LF&& next_lf) {
  FILE* doc = z.texts;
  const Ausmitten_Positionen p = Positionen_der_Richtung(plan, k);
  const double mid_x = 0.5 * (plan.ax1 + plan.ax2);
  const double Re = ec ? f * R : R;
  qdl::Write_Data(doc, " 23 1 15\n");
  for (int i = ec ? 0 : 1; i < 3; ++i) {
    const std::string lf = Format_String(" LF %d ", next_lf());
    const doc::Paper_Point at = Place_Text(z, p.lfx[i], p.lfy[i], lf, true);
    qdl::Write_Data(doc, "2 %f %f «%s»\n", at.x, at.y, lf.c_str());
  }
  qdl::Write_Data(doc, " 23 0 0\n");
  if (ec) {
    const std::string force = Format_String("%.2f kN", R);
    const bool leader = k == 2 || k == 3;
    const doc::Paper_Point at = Place_Text(z, p.rx[0], p.ry[0], force, false, leader);
    qdl::Write_Data(doc, "2 %f %f «%s»\n", at.x, at.y, force.c_str());
    if (leader) {
      const double y = at.y - 0.1;
      z.leader[static_cast<std::size_t>(k)] = {mid_x + 0.05, y, at.x - 0.05, y};
      z.has_leader[static_cast<std::size_t>(k)] = true;
      z.placer.Add_Line(mid_x + 0.05, y, at.x - 0.05, y, 0.01);
    }
    const std::string moment = Format_String("   (%.2f kNm)", f * M);
    const doc::Paper_Point bt = Place_Text(z, p.bx, p.by, moment, false);
    qdl::Write_Data(doc, "2 %f %f «%s»\n", bt.x, bt.y, moment.c_str());
  }
  for (int i = 1; i < 3; ++i) {
    const std::string force = Format_String("%.2f kN", Re);
    const doc::Paper_Point at = Place_Text(z, p.rx[i], p.ry[i], force, false);
    qdl::Write_Data(doc, "2 %f %f «%s»\n", at.x, at.y, force.c_str());
  }
  const std::string moment = Format_String("M = %.2f kNm", M);
  const doc::Paper_Point mt = Place_Text(z, p.Mx, p.My, moment, false);
  qdl::Write_Data(doc, "2 %f %f «%s»\n", mt.x, mt.y, moment.c_str());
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
  // The plan, its dimension lines and the arrows first, their texts last.
  Ausmitten_Zeichnung z{doc, doc::Label_Placer({0.0, -1.0, plan.wp + 11.0, plan.hp + 9.0},
                                               Format_String("%d alternative Windlastfälle", n))};
  Print_Ausmitten_Rahmen(z, plan, ec, n);
  Print_Ausmitten_Masslinien(z, plan);
  for (int k = 0; k < kWindRichtungen; ++k)
    if (w.Windrichtung_aktiv[k]) Print_Ausmitten_Pfeile(z, nullptr, k, plan, ec);
  char* bytes = nullptr;
  std::size_t size = 0;
  z.texts = open_memstream(&bytes, &size);
  Print_Ausmitten_Masstexte(z, plan, Lx, Ly, f);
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
    Print_Ausmitten_Texte(z, k, plan, w.Wind_R[k], w.Wind_M[k], fk, ec, next_lf);
  }
  const doc::Paper_Point at = Place_Text(z, plan.x2 + 1, plan.y2 + 2, "alle Maße in m", false);
  qdl::Write_Data(z.texts, "2 %f %f «alle Maße in m»\n", at.x, at.y);
  if (z.texts != nullptr) std::fclose(z.texts);
  for (int k = 0; k < kWindRichtungen; ++k)
    if (w.Windrichtung_aktiv[k]) Print_Ausmitten_Pfeile(z, doc, k, plan, ec);
  if (bytes != nullptr) qdl::Write_Raw(doc, std::string(bytes, size));
  std::free(bytes);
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
