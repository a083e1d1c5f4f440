// Reads the graphic block of a plan drawing of the document and answers
// what its captions run into: the window, the boxes of what it draws
// (lines, polygons, symbols, the number texts) and the boxes of its texts
// in the sizes the print tool sets them (record "7 n": 2 in 5 pt, 3 in
// 6 pt), each letter at most 0.6 of the size wide, reaching 0.8 of the size
// above its base line and 0.25 below; a text with the flag 0x100 runs
// upwards from its point. For the columns' numbers (the text after a
// column's symbol) it keeps what is drawn in its true shape: every line
// and polygon edge as a segment, the inside of every polygon, the boxes of
// symbols and texts; polygons filled in a colour named as the ground (the
// slab the plan stands on) are left out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace kuvo_test {

struct Plan_Box {
  double x0, y0, x1, y1;
  std::string what;
  bool Overlaps(const Plan_Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
  bool Inside(double w, double h) const { return x0 >= 0.0 && y0 >= 0.0 && x1 <= w && y1 <= h; }
};

struct Plan_Point {
  double x, y;
};

// A line (two points), a polygon (three or more) or a box (its corners).
struct Plan_Shape {
  std::vector<Plan_Point> p;
  std::string what;
};

struct Plan_Drawing {
  double w = 0, h = 0;               // the window "0 w h 0"
  std::vector<Plan_Box> drawn;       // lines, polygons, symbols, number texts
  std::vector<Plan_Box> captions;    // texts that hold `caption`
  std::vector<Plan_Shape> shapes;    // what is drawn, in its shape, but the column numbers
  std::vector<Plan_Box> labels;      // the column numbers
  std::vector<Plan_Box> ellipses;    // the boxes of the walls' number ellipses (polygons of 16 points)
};

inline Plan_Shape Box_Shape(const Plan_Box& b) {
  return {{{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}}, b.what};
}

inline int Plan_Characters(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// The graphic block whose title holds `title`, in `doc` (UTF-8).
inline Plan_Drawing Read_Plan_Drawing(const std::string& doc, const std::string& title, const std::string& caption,
                                      const std::string& ground = "") {
  Plan_Drawing d;
  const std::size_t at = doc.find(title);
  if (at == std::string::npos) return d;
  std::istringstream in(doc.substr(doc.find('\n', at) + 1));
  std::string line;
  std::getline(in, line);  // note counts
  std::getline(in, line);  // coordinate mode
  std::getline(in, line);  // window
  {
    std::istringstream w(line);
    double l = 0, t = 0;
    w >> l >> d.w >> d.h >> t;
  }
  double points = 7.0;
  std::string colour;
  bool after_column = false;
  while (std::getline(in, line)) {
    std::istringstream r(line);
    int type = 0;
    if (!(r >> type) || type == -1) break;
    const std::size_t quote = line.find("«");
    const std::string text =
        quote == std::string::npos ? std::string() : line.substr(quote + 2, line.rfind("»") - quote - 2);
    std::vector<double> v;
    double x = 0;
    while (r >> x) v.push_back(x);
    // A polygon's points may go on in the lines after its count.
    if (type == 18 && !v.empty())
      for (std::string more; v.size() < 1 + 2 * static_cast<std::size_t>(v[0]) && std::getline(in, more);) {
        std::istringstream m(more);
        while (m >> x) v.push_back(x);
      }
    const double size = points * 2.54 / 72.0;
    auto text_box = [&](double tx, double ty, bool upright) {
      const double length = 0.6 * size * Plan_Characters(text);
      return upright ? Plan_Box{tx - 0.8 * size, ty - length, tx + 0.25 * size, ty, text}
                     : Plan_Box{tx, ty - 0.8 * size, tx + length, ty + 0.25 * size, text};
    };
    const bool column_number = after_column && type == 2;
    if (type != 7) after_column = false;
    switch (type) {
      case 50:
        colour = line.substr(line.find("50") + 3);
        break;
      case 7:
        points = v.empty() ? 7.0 : v[0] == 2 ? 5.0 : v[0] == 3 ? 6.0 : v[0] == 5 ? 8.0 : v[0] == 7 ? 7.5 : 7.0;
        break;
      case 1:
        d.drawn.push_back({std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3]), line});
        d.shapes.push_back({{{v[0], v[1]}, {v[2], v[3]}}, line});
        break;
      case 18: {
        Plan_Box b{1e9, 1e9, -1e9, -1e9, line};
        for (std::size_t k = 1; k + 1 < v.size(); k += 2) {
          b.x0 = std::min(b.x0, v[k]);
          b.x1 = std::max(b.x1, v[k]);
          b.y0 = std::min(b.y0, v[k + 1]);
          b.y1 = std::max(b.y1, v[k + 1]);
        }
        d.drawn.push_back(b);
        if (v.size() == 33 && v[0] == 16) d.ellipses.push_back(b);
        if (ground.empty() || colour.rfind(ground, 0) != 0) {
          Plan_Shape shape{{}, line};
          for (std::size_t k = 1; k + 1 < v.size(); k += 2) shape.p.push_back({v[k], v[k + 1]});
          d.shapes.push_back(shape);
        }
        break;
      }
      case 34:
        d.drawn.push_back({v[0] - 0.08, v[1] - 0.08, v[0] + 0.08, v[1] + 0.08, line});
        d.shapes.push_back(Box_Shape(d.drawn.back()));
        after_column = line.find("STUETZE") != std::string::npos;
        break;
      case 2:
      case 9: {
        const bool upright = type == 9 && v.size() >= 5 && (static_cast<int>(v[4]) & 0x100) != 0;
        Plan_Box b = text_box(v[0], v[1], upright);
        if (type == 9 && !upright && (static_cast<int>(v[4]) & 0xF) == 2) {  // centred on its point
          const double half = (b.x1 - b.x0) / 2.0;
          b.x0 -= half;
          b.x1 -= half;
        }
        if (column_number) {
          d.labels.push_back(b);
        } else {
          (text.find(caption) != std::string::npos ? d.captions : d.drawn).push_back(b);
          d.shapes.push_back(Box_Shape(b));
        }
        break;
      }
      default:
        break;
    }
  }
  return d;
}

// The window holds what is drawn and fits the text width of 17.5 cm, and no
// caption runs into anything drawn.
inline void Expect_Captions_Clear(const Plan_Drawing& d) {
  EXPECT_LE(d.w, 17.5 + 1e-9);
  EXPECT_LE(d.h, 17.5 + 1e-9);
  for (const auto& b : d.drawn) EXPECT_TRUE(b.Inside(d.w, d.h)) << b.what;
  for (const auto& c : d.captions) {
    EXPECT_TRUE(c.Inside(d.w, d.h)) << c.what;
    for (const auto& b : d.drawn) EXPECT_FALSE(c.Overlaps(b)) << c.what << " over " << b.what;
    for (const auto& b : d.labels) EXPECT_FALSE(c.Overlaps(b)) << c.what << " over " << b.what;
  }
}

// Whether the segment a–b runs through the box: a point of it inside, or
// it crosses one of the box's sides.
inline bool Segment_Meets_Box(const Plan_Point& a, const Plan_Point& b, const Plan_Box& r) {
  const auto inside = [&r](const Plan_Point& p) { return p.x > r.x0 && p.x < r.x1 && p.y > r.y0 && p.y < r.y1; };
  if (inside(a) || inside(b)) return true;
  const auto cross = [](const Plan_Point& p, const Plan_Point& q, const Plan_Point& s) {
    return (q.x - p.x) * (s.y - p.y) - (q.y - p.y) * (s.x - p.x);
  };
  const Plan_Point c[4] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
  for (int k = 0; k < 4; ++k) {
    const Plan_Point& p = c[k];
    const Plan_Point& q = c[(k + 1) % 4];
    const double d1 = cross(a, b, p), d2 = cross(a, b, q), d3 = cross(p, q, a), d4 = cross(p, q, b);
    if (d1 * d2 > 0 || d3 * d4 > 0) continue;
    if (d1 != 0 || d2 != 0) return true;
    // Along the side's line: whether they share a piece of it.
    if (std::max(std::min(a.x, b.x), std::min(p.x, q.x)) <= std::min(std::max(a.x, b.x), std::max(p.x, q.x)) &&
        std::max(std::min(a.y, b.y), std::min(p.y, q.y)) <= std::min(std::max(a.y, b.y), std::max(p.y, q.y)))
      return true;
  }
  return false;
}

// Whether a shape meets the box: one of its edges runs through it, or the
// box's middle lies inside the polygon.
inline bool Shape_Meets_Box(const Plan_Shape& s, const Plan_Box& r) {
  const std::size_t n = s.p.size();
  if (n == 0) return false;
  if (n == 1) return s.p[0].x > r.x0 && s.p[0].x < r.x1 && s.p[0].y > r.y0 && s.p[0].y < r.y1;
  const std::size_t edges = n == 2 ? 1 : n;
  for (std::size_t k = 0; k < edges; ++k)
    if (Segment_Meets_Box(s.p[k], s.p[(k + 1) % n], r)) return true;
  if (n < 3) return false;
  const Plan_Point m{(r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0};
  bool in = false;  // even-odd rule
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Plan_Point& a = s.p[i];
    const Plan_Point& b = s.p[j];
    if ((a.y > m.y) != (b.y > m.y) && m.x < (b.x - a.x) * (m.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Every column's number stands within the window and keeps `gap` clear of
// everything else drawn (lines, polygons, symbols, texts, the captions) and
// of the other columns' numbers.
inline void Expect_Labels_Clear(const Plan_Drawing& d, double gap = 0.02) {
  for (std::size_t i = 0; i < d.labels.size(); ++i) {
    const Plan_Box& l = d.labels[i];
    EXPECT_TRUE(l.Inside(d.w, d.h)) << l.what;
    const Plan_Box g{l.x0 - gap, l.y0 - gap, l.x1 + gap, l.y1 + gap, l.what};
    for (const auto& s : d.shapes) EXPECT_FALSE(Shape_Meets_Box(s, g)) << "\"" << l.what << "\" over " << s.what;
    for (std::size_t j = 0; j < d.labels.size(); ++j) {
      if (j == i) continue;
      EXPECT_FALSE(g.Overlaps(d.labels[j])) << "\"" << l.what << "\" over \"" << d.labels[j].what << "\"";
    }
  }
}

// No two number ellipses meet: each is taken from its polygon's box
// (centre and half axes); two ellipses of the same half axes meet when
// (dx / (rx1 + rx2))² + (dy / (ry1 + ry2))² < 1.
inline void Expect_Ellipses_Apart(const Plan_Drawing& d) {
  for (std::size_t i = 0; i < d.ellipses.size(); ++i)
    for (std::size_t j = i + 1; j < d.ellipses.size(); ++j) {
      const Plan_Box& a = d.ellipses[i];
      const Plan_Box& b = d.ellipses[j];
      const double dx = (a.x0 + a.x1 - b.x0 - b.x1) / 2.0, dy = (a.y0 + a.y1 - b.y0 - b.y1) / 2.0;
      const double u = dx / ((a.x1 - a.x0 + b.x1 - b.x0) / 2.0), v = dy / ((a.y1 - a.y0 + b.y1 - b.y0) / 2.0);
      EXPECT_GE(u * u + v * v, 1.0) << a.what << "\nmeets\n" << b.what;
    }
}

}  // namespace kuvo_test
