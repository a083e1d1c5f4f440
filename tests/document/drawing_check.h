// The geometric check of the document's drawings: reads the drawing blocks
// (#SHOWGRAFIC in centimetres) back as the print tool draws them and finds
// every text that stands on another drawn thing or off the paper.
//
// Read back: texts with their ink boxes as the print tool sets them (size
// "7 n", the low digit of record 9 placing the text at, before or around
// its point, the flag 0x100 running it upwards; a text on a white ground,
// "23 1 c", keeps 0.03 cm of white around its letters), lines as bands of
// their pen's width ("6 w", 0.02 cm unless set), filled and outlined
// polygons (18) and rectangles (24), the symbols STUETZE (a square of
// ±0.08 cm) and QDLDOT (a dot of 0.04 cm), and the walls' number
// ellipses: a polygon of 16 points with the number centred on its middle
// (record 9 … 210). A polygon filled in the colour of the slab the plan
// stands on (50 223 234 231) is the ground, no obstacle.
//
// Found: a text or ellipse outside the window or a window wider than the
// page's text (17.5 cm); a text whose box meets anything drawn or another
// text or ellipse; an ellipse that meets anything but its own wall. What a
// label may stand on:
//   - an ellipse on its own wall: the one wall bar (a polygon of 4 points)
//     or wall line (drawn with the pen "4 5") its middle lies on, with
//     what lies inside that bar (its outline, its arrow) or at that line's
//     ends (its dots); lines that are no wall and run along the wall within
//     the ellipse's reach (the skin, the slab's edge); an ellipse whose
//     middle lies on two walls stands on both and is found;
//   - a text on a white ground: the lines through its point (a dimension
//     line under its value).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/qdl/text_ink.h"

namespace kuvo_test {

struct Check_Point {
  double x = 0, y = 0;
};

struct Check_Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Meets(const Check_Box& b) const {
    constexpr double eps = 1e-6;
    return x0 < b.x1 - eps && b.x0 < x1 - eps && y0 < b.y1 - eps && b.y0 < y1 - eps;
  }
};

// Something drawn that is not a text: its outline as a closed polygon (a
// line as the band of its pen).
struct Check_Shape {
  std::vector<Check_Point> p;
  Check_Box box;
  std::string what;
  bool line = false;
  Check_Point a, b;   // a line's ends
  double half = 0;    // half its pen
  bool wall = false;  // a wall's bar (Grafische Darstellung) or line (pen "4 5")
  bool dot = false;   // QDLDOT
};

struct Check_Text {
  Check_Box box;
  std::string text, what;
  Check_Point at;
  bool ground = false;
};

struct Check_Ellipse {
  std::vector<Check_Point> p;
  Check_Box box;
  Check_Point c;
  std::string number, what;
};

struct Check_Drawing {
  std::string title;
  double left = 0, right = 0, top = 0, bottom = 0;
  std::vector<Check_Shape> shapes;
  std::vector<Check_Text> texts;
  std::vector<Check_Ellipse> ellipses;
};

namespace drawing_check {

inline Check_Box Box_Of(const std::vector<Check_Point>& p) {
  Check_Box b{1e300, 1e300, -1e300, -1e300};
  for (const auto& q : p) {
    b.x0 = std::min(b.x0, q.x);
    b.x1 = std::max(b.x1, q.x);
    b.y0 = std::min(b.y0, q.y);
    b.y1 = std::max(b.y1, q.y);
  }
  return b;
}

inline std::vector<Check_Point> Corners(const Check_Box& b) {
  return {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
}

inline double Cross(const Check_Point& o, const Check_Point& a, const Check_Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether the open segments p–q and r–s cross (touching ends do not).
inline bool Segments_Cross(const Check_Point& p, const Check_Point& q, const Check_Point& r, const Check_Point& s) {
  constexpr double eps = 1e-9;
  const double d1 = Cross(p, q, r), d2 = Cross(p, q, s), d3 = Cross(r, s, p), d4 = Cross(r, s, q);
  return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Even-odd rule, strictly inside (a point on an edge is not).
inline bool Inside(const std::vector<Check_Point>& poly, const Check_Point& m) {
  const std::size_t n = poly.size();
  if (n < 3) return false;
  bool in = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Check_Point& a = poly[i];
    const Check_Point& b = poly[j];
    if ((a.y > m.y) != (b.y > m.y) && m.x < (b.x - a.x) * (m.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Whether two closed polygons (either may be concave) overlap by more than
// a touch: an edge of one crosses an edge of the other, or a corner or the
// middle of an edge of one lies inside the other.
inline bool Polygons_Meet(const std::vector<Check_Point>& a, const std::vector<Check_Point>& b) {
  const std::size_t na = a.size(), nb = b.size();
  for (std::size_t i = 0; i < na; ++i)
    for (std::size_t j = 0; j < nb; ++j)
      if (Segments_Cross(a[i], a[(i + 1) % na], b[j], b[(j + 1) % nb])) return true;
  const auto any_inside = [](const std::vector<Check_Point>& p, const std::vector<Check_Point>& q) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Check_Point& u = p[i];
      const Check_Point& v = p[(i + 1) % p.size()];
      if (Inside(q, u) || Inside(q, {(u.x + v.x) / 2, (u.y + v.y) / 2})) return true;
    }
    return false;
  };
  return any_inside(a, b) || any_inside(b, a);
}

inline double Distance_To_Segment(const Check_Point& p, const Check_Point& a, const Check_Point& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

inline double Distance_To_Line(const Check_Point& p, const Check_Point& a, const Check_Point& b) {
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  return l > 0 ? std::fabs(Cross(a, b, p)) / l : std::hypot(p.x - a.x, p.y - a.y);
}

// The band of a line with its pen (butt ends, as the print tool strokes).
inline std::vector<Check_Point> Band(const Check_Point& a, const Check_Point& b, double half) {
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  if (l <= 0)
    return {{a.x - half, a.y - half}, {a.x + half, a.y - half}, {a.x + half, a.y + half}, {a.x - half, a.y + half}};
  const double nx = -(b.y - a.y) / l * half, ny = (b.x - a.x) / l * half;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

// The long axis of a bar of four corners: between the middles of its two
// shorter sides.
inline void Bar_Axis(const std::vector<Check_Point>& p, Check_Point& a, Check_Point& b, double& half) {
  const auto mid = [](const Check_Point& u, const Check_Point& v) {
    return Check_Point{(u.x + v.x) / 2, (u.y + v.y) / 2};
  };
  const double l01 = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), l12 = std::hypot(p[2].x - p[1].x, p[2].y - p[1].y);
  if (l01 >= l12) {
    a = mid(p[1], p[2]);
    b = mid(p[3], p[0]);
    half = l12 / 2;
  } else {
    a = mid(p[0], p[1]);
    b = mid(p[2], p[3]);
    half = l01 / 2;
  }
}

inline int Characters(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace drawing_check

// The drawings of `doc` (UTF-8) in centimetres whose title holds one of
// `titles` (all with none given).
inline std::vector<Check_Drawing> Read_Drawings(const std::string& doc, const std::vector<std::string>& titles = {}) {
  using namespace drawing_check;
  std::vector<Check_Drawing> out;
  std::istringstream in(doc);
  std::string line;
  while (std::getline(in, line)) {
    if (line != "#SHOWGRAFIC") continue;
    Check_Drawing d;
    int counts[3] = {0, 0, 0};
    std::getline(in, line);
    std::istringstream(line) >> counts[0] >> counts[1] >> counts[2];
    for (int k = 0; k < counts[0] + counts[1] + counts[2]; ++k) {
      std::getline(in, line);
      d.title += (d.title.empty() ? "" : " ") +
                 line.substr(line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' '));
    }
    std::getline(in, line);
    std::istringstream(line) >> counts[0] >> counts[1] >> counts[2];
    for (int k = 0; k < counts[0] + counts[1] + counts[2]; ++k) std::getline(in, line);
    std::getline(in, line);
    const int mode = std::atoi(line.c_str());
    std::getline(in, line);
    std::istringstream(line) >> d.left >> d.right >> d.bottom >> d.top;
    bool wanted = mode == -1 && d.right > d.left && d.bottom > d.top;
    if (!titles.empty() && wanted) {
      wanted = false;
      for (const std::string& t : titles) wanted = wanted || d.title.find(t) != std::string::npos;
    }
    // The pen.
    int size = 4, pen = 1;
    double width = 0.02;
    bool ground = false;
    int colour[3] = {0, 0, 0};
    int last_polygon16 = -1;  // the shape index of an ellipse waiting for its number
    std::vector<Check_Shape> sixteen;
    while (std::getline(in, line)) {
      std::istringstream r(line);
      int type = 0;
      if (!(r >> type) || type == -1) break;
      if (!wanted) continue;
      const std::size_t quote = line.find("«");
      const std::string text =
          quote == std::string::npos ? std::string() : line.substr(quote + 2, line.rfind("»") - quote - 2);
      std::vector<double> v;
      for (double x = 0; r >> x;) v.push_back(x);
      if (type == 18 && !v.empty())
        for (std::string more; v.size() < 1 + 2 * static_cast<std::size_t>(v[0]) && std::getline(in, more);) {
          std::istringstream m(more);
          for (double x = 0; m >> x;) v.push_back(x);
        }
      switch (type) {
        case 4: pen = v.empty() ? 1 : static_cast<int>(v[0]); break;
        case 6: width = v.empty() ? 0.02 : std::clamp(v[0], 0.005, 0.2); break;
        case 7: size = v.empty() ? 4 : static_cast<int>(v[0]); break;
        case 23: ground = !v.empty() && v[0] == 1.0; break;
        case 50:
          for (int k = 0; k < 3; ++k)
            colour[k] = k < static_cast<int>(v.size()) ? static_cast<int>(v[static_cast<std::size_t>(k)]) : 0;
          break;
        case 1: {
          Check_Shape s;
          s.line = true;
          s.a = {v[0], v[1]};
          s.b = {v[2], v[3]};
          s.half = width / 2;
          s.p = Band(s.a, s.b, s.half);
          s.wall = pen == 5;
          s.what = line;
          s.box = Box_Of(s.p);
          d.shapes.push_back(s);
          break;
        }
        case 18: {
          const std::size_t n = v.empty() ? 0 : static_cast<std::size_t>(v[0]);
          Check_Shape s;
          for (std::size_t k = 0; k < n && 2 + 2 * k < v.size(); ++k) s.p.push_back({v[1 + 2 * k], v[2 + 2 * k]});
          if (s.p.size() < 2) break;
          s.what = line.substr(0, 120);
          s.box = Box_Of(s.p);
          // The slab's fill is the ground the plan stands on; a wall's bar
          // is filled in its material's colour.
          if (colour[0] == 223 && colour[1] == 234 && colour[2] == 231) break;
          s.wall = n == 4 && pen == 2 && colour[0] + colour[1] + colour[2] > 0;
          if (n == 16) {
            last_polygon16 = static_cast<int>(sixteen.size());
            sixteen.push_back(s);
            break;
          }
          d.shapes.push_back(s);
          break;
        }
        case 24: {
          Check_Shape s;
          s.p = Corners({std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])});
          s.box = Box_Of(s.p);
          s.what = line;
          d.shapes.push_back(s);
          break;
        }
        case 34: {
          Check_Shape s;
          const bool dot = line.find("QDLDOT") != std::string::npos;
          const double h = dot ? 0.04 : 0.085;
          if (dot) {
            for (int k = 0; k < 8; ++k)
              s.p.push_back({v[0] + h / std::cos(M_PI / 8) * std::cos(k * M_PI / 4 + M_PI / 8),
                             v[1] + h / std::cos(M_PI / 8) * std::sin(k * M_PI / 4 + M_PI / 8)});
          } else {
            s.p = Corners({v[0] - h, v[1] - h, v[0] + h, v[1] + h});
          }
          s.dot = dot;
          s.box = Box_Of(s.p);
          s.what = line;
          d.shapes.push_back(s);
          break;
        }
        case 2:
        case 66:
        case 9: {
          if (v.size() < 2) break;
          const int flags = type == 9 && v.size() >= 5 ? static_cast<int>(v[4]) : 0;
          const Check_Point at{v[0], v[1]};
          // The number of a wall's ellipse: centred on the ellipse's middle.
          if (type == 9 && last_polygon16 >= 0 && (flags & 0xF) == 2) {
            const Check_Shape& e = sixteen[static_cast<std::size_t>(last_polygon16)];
            const Check_Point c{(e.box.x0 + e.box.x1) / 2, (e.box.y0 + e.box.y1) / 2};
            if (std::fabs(c.x - at.x) < 1e-3 && std::fabs(c.y - at.y) < 1e-3) {
              d.ellipses.push_back({e.p, e.box, c, text, e.what});
              last_polygon16 = -1;
              break;
            }
          }
          kuvo::qdl::Text_Ink_Box b;
          if (type == 9 && (flags & 0x100) != 0) {
            b = kuvo::qdl::Drawing_Text_Ink_Upright(at.x, at.y, text, size);
          } else {
            const int a = flags & 0xF;
            b = kuvo::qdl::Drawing_Text_Ink(at.x, at.y, text, size,
                                            type != 9 ? kuvo::qdl::Text_Anchor::Start
                                            : a == 4  ? kuvo::qdl::Text_Anchor::End
                                            : a == 2  ? kuvo::qdl::Text_Anchor::Centre
                                                      : kuvo::qdl::Text_Anchor::Start);
          }
          if (b.Empty()) break;
          const double g = ground ? 0.03 : 0.0;
          d.texts.push_back({{b.x0 - g, b.y0 - g, b.x1 + g, b.y1 + g}, text, line, at, ground});
          break;
        }
        default: break;
      }
    }
    // A polygon of 16 points without its number is drawn like any other.
    if (wanted) {
      for (std::size_t k = 0; k < sixteen.size(); ++k) {
        bool taken = false;
        for (const auto& e : d.ellipses) taken = taken || e.what == sixteen[k].what;
        if (!taken) d.shapes.push_back(sixteen[k]);
      }
      out.push_back(std::move(d));
    }
  }
  return out;
}

// What the check finds in a drawing, one line each ("„5“ über  1 2.0 …").
inline std::vector<std::string> Unreadable(const Check_Drawing& d) {
  using namespace drawing_check;
  std::vector<std::string> found;
  const Check_Box window{d.left, d.top, d.right, d.bottom};
  const auto inside = [&](const Check_Box& b) {
    return b.x0 >= window.x0 - 1e-6 && b.y0 >= window.y0 - 1e-6 && b.x1 <= window.x1 + 1e-6 && b.y1 <= window.y1 + 1e-6;
  };
  if (d.right - d.left > 17.5 + 1e-6)
    found.push_back("Fenster breiter als die Seite: " + std::to_string(d.right - d.left));
  // A grid over the drawing's shapes (2 cm cells), so that a label is
  // compared with the shapes near it.
  const double cell = 2.0;
  const int nx = std::max(1, static_cast<int>(std::ceil((d.right - d.left) / cell)) + 2);
  const int ny = std::max(1, static_cast<int>(std::ceil((d.bottom - d.top) / cell)) + 2);
  std::vector<std::vector<std::size_t>> grid(static_cast<std::size_t>(nx * ny));
  const auto cells = [&](const Check_Box& b, int& i0, int& j0, int& i1, int& j1) {
    const auto c = [&](double v, double o, int n) {
      return std::clamp(static_cast<int>(std::floor((v - o) / cell)) + 1, 0, n - 1);
    };
    i0 = c(b.x0, d.left, nx);
    i1 = c(b.x1, d.left, nx);
    j0 = c(b.y0, d.top, ny);
    j1 = c(b.y1, d.top, ny);
  };
  for (std::size_t k = 0; k < d.shapes.size(); ++k) {
    int i0, j0, i1, j1;
    cells(d.shapes[k].box, i0, j0, i1, j1);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) grid[static_cast<std::size_t>(j * nx + i)].push_back(k);
  }
  std::vector<std::size_t> stamp(d.shapes.size(), 0);
  std::size_t query = 0;
  const auto near = [&](const Check_Box& b, const auto& visit) {
    ++query;
    int i0, j0, i1, j1;
    cells(b, i0, j0, i1, j1);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        for (std::size_t k : grid[static_cast<std::size_t>(j * nx + i)]) {
          if (stamp[k] == query) continue;
          stamp[k] = query;
          if (d.shapes[k].box.Meets(b) ||
              (d.shapes[k].line && !(d.shapes[k].box.x1 < b.x0 || b.x1 < d.shapes[k].box.x0 ||
                                     d.shapes[k].box.y1 < b.y0 || b.y1 < d.shapes[k].box.y0)))
            visit(d.shapes[k]);
        }
  };
  // The ellipses of the walls' numbers.
  for (std::size_t e = 0; e < d.ellipses.size(); ++e) {
    const Check_Ellipse& E = d.ellipses[e];
    const std::string name = "Ellipse „" + E.number + "“";
    if (!inside(E.box)) found.push_back(name + " außerhalb des Fensters");
    // Its own wall: the bar or wall line its middle lies on.
    std::vector<const Check_Shape*> own;
    near({E.c.x - 1e-3, E.c.y - 1e-3, E.c.x + 1e-3, E.c.y + 1e-3}, [&](const Check_Shape& s) {
      if (!s.wall) return;
      const bool on = s.line ? Distance_To_Segment(E.c, s.a, s.b) <= s.half + 1e-3 : Inside(s.p, E.c);
      if (on) own.push_back(&s);
    });
    if (own.size() > 1) {
      found.push_back(name + " auf zwei Wänden: " + own[0]->what + " / " + own[1]->what);
      continue;
    }
    Check_Point oa, ob;
    double ohalf = 0;
    if (own.size() == 1) {
      if (own[0]->line) {
        oa = own[0]->a;
        ob = own[0]->b;
        ohalf = own[0]->half;
      } else {
        Bar_Axis(own[0]->p, oa, ob, ohalf);
      }
    }
    const double l = std::hypot(ob.x - oa.x, ob.y - oa.y);
    const double reach = l > 0 ? std::hypot((E.box.x1 - E.box.x0) / 2 * (ob.y - oa.y) / l,
                                            (E.box.y1 - E.box.y0) / 2 * (ob.x - oa.x) / l) +
                                     1e-6
                               : 0.0;
    near(E.box, [&](const Check_Shape& s) {
      if (!own.empty()) {
        const Check_Shape& w = *own[0];
        if (&s == &w) return;
        // What lies inside its bar or at its line's ends.
        const bool within = !w.line && std::all_of(s.p.begin(), s.p.end(), [&](const Check_Point& q) {
          return Distance_To_Line(q, oa, ob) <= ohalf + 0.03 && Distance_To_Segment(q, oa, ob) <= ohalf + 0.03;
        });
        const bool end_dot = w.line && s.dot &&
                             (std::hypot((s.box.x0 + s.box.x1) / 2 - oa.x, (s.box.y0 + s.box.y1) / 2 - oa.y) < 1e-3 ||
                              std::hypot((s.box.x0 + s.box.x1) / 2 - ob.x, (s.box.y0 + s.box.y1) / 2 - ob.y) < 1e-3);
        const bool along = s.line && !s.wall && l > 0 && Distance_To_Line(s.a, oa, ob) <= reach &&
                           Distance_To_Line(s.b, oa, ob) <= reach;
        if (within || end_dot || along) return;
      }
      if (Polygons_Meet(E.p, s.p)) found.push_back(name + " über " + s.what);
    });
    for (std::size_t f = e + 1; f < d.ellipses.size(); ++f)
      if (E.box.Meets(d.ellipses[f].box) && Polygons_Meet(E.p, d.ellipses[f].p))
        found.push_back(name + " über Ellipse „" + d.ellipses[f].number + "“");
    for (const Check_Text& t : d.texts)
      if (E.box.Meets(t.box) && Polygons_Meet(E.p, Corners(t.box))) found.push_back(name + " unter „" + t.text + "“");
  }
  // The texts.
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    const Check_Text& T = d.texts[i];
    const std::string name = "„" + T.text + "“";
    if (!inside(T.box)) found.push_back(name + " außerhalb des Fensters");
    const std::vector<Check_Point> box = Corners(T.box);
    near(T.box, [&](const Check_Shape& s) {
      if (T.ground && s.line && Distance_To_Segment(T.at, s.a, s.b) <= s.half + 1e-3) return;
      if (Polygons_Meet(box, s.p)) found.push_back(name + " über " + s.what);
    });
    for (std::size_t j = i + 1; j < d.texts.size(); ++j)
      if (T.box.Meets(d.texts[j].box)) found.push_back(name + " über „" + d.texts[j].text + "“");
  }
  return found;
}

// The texts of the drawing that are `text`.
inline std::size_t Count_Texts(const Check_Drawing& d, const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(d.texts.begin(), d.texts.end(), [&](const Check_Text& t) { return t.text == text; }));
}

// No text of the drawing stands on another drawn thing or off the paper.
inline void Expect_Readable(const Check_Drawing& d) {
  std::string found;
  for (const std::string& f : Unreadable(d)) found += "\n  " + f;
  EXPECT_TRUE(found.empty()) << d.title << ":" << found;
}

}  // namespace kuvo_test
