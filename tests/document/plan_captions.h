// Reads the graphic block of a plan drawing of the document and answers
// what its captions run into: the window, the boxes of what it draws
// (lines, polygons, symbols, the number texts) and the boxes of its texts
// in the sizes the print tool sets them (record "7 n": 2 in 5 pt, 3 in
// 6 pt), each letter at most 0.6 of the size wide, reaching 0.8 of the size
// above its base line and 0.25 below; a text with the flag 0x100 runs
// upwards from its point.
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

struct Plan_Drawing {
  double w = 0, h = 0;               // the window "0 w h 0"
  std::vector<Plan_Box> drawn;       // lines, polygons, symbols, number texts
  std::vector<Plan_Box> captions;    // texts that hold `caption`
};

inline int Plan_Characters(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// The graphic block whose title holds `title`, in `doc` (UTF-8).
inline Plan_Drawing Read_Plan_Drawing(const std::string& doc, const std::string& title, const std::string& caption) {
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
    const double size = points * 2.54 / 72.0;
    auto text_box = [&](double tx, double ty, bool upright) {
      const double length = 0.6 * size * Plan_Characters(text);
      return upright ? Plan_Box{tx - 0.8 * size, ty - length, tx + 0.25 * size, ty, text}
                     : Plan_Box{tx, ty - 0.8 * size, tx + length, ty + 0.25 * size, text};
    };
    switch (type) {
      case 7:
        points = v.empty() ? 7.0 : v[0] == 2 ? 5.0 : v[0] == 3 ? 6.0 : v[0] == 5 ? 8.0 : v[0] == 7 ? 7.5 : 7.0;
        break;
      case 1:
        d.drawn.push_back({std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3]), line});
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
        break;
      }
      case 34:
        d.drawn.push_back({v[0] - 0.08, v[1] - 0.08, v[0] + 0.08, v[1] + 0.08, line});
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
        (text.find(caption) != std::string::npos ? d.captions : d.drawn).push_back(b);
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
  }
}

}  // namespace kuvo_test
