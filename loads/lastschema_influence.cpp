// Load influence areas of the bending-soft slab model: each point of the
// loaded slab belongs to the nearest wall or column. The slab is divided
// into about 10 000 nearly square raster cells; cells through which a border
// between two influence areas runs are split along the border (exactly for
// one straight border, else by 10 x 10 sub-cells). A wall's area becomes the
// linear line load qa..qe (kN/m per kN/m²) with the area as resultant acting
// at the projection of the area's centroid on the wall's axis; a column's
// area becomes its force (kN per kN/m²).
//
// The nearest object of a point is found through a uniform bucket grid over
// the objects, searched ring by ring outwards from the point's bucket until
// no unseen object can be nearer: the raster costs about O(cells · objects
// per bucket) instead of O(cells · objects). The answer is the same as the
// scan of the whole list in list order: strictly smaller distances win, and
// on equal distance the object earlier in the list keeps the point.
//
// A border cell asks for the owners of many points (its corners, the halving
// steps along its edges, 100 sub-cells). For these the objects that can be
// nearest to any point of the cell are gathered once: every object whose
// least possible distance to the cell is not greater than the greatest
// possible distance of one object to it (with a margin far above rounding).
// The nearest object of a point in the cell is always among them, so the
// scan of this short list in list order gives the same owner as the search.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "loads/lastschema.h"
#include "loads/lastschema_bereiche.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/usermsg.h"

namespace kuvo {

namespace {

struct Ziel {
  bool stuetze = false;
  double xa = 0, ya = 0, xe = 0, ye = 0;
  double ex = 0, ey = 0;  // E - S
  double len2 = 0;        // |E - S|²
  double L = 0;           // stored length
  Objekt* obj = nullptr;
};

struct Treffer {
  int owner = OWNER_NONE;
  int kind = -1;  // 0 foot point inside the wall, 1 start point / column, 2 end point
};

// Distance of point P to one object and the kind of its nearest point.
inline double Objekt_Distance(const Ziel& z, double px, double py, int* kind) {
  if (z.stuetze) {
    *kind = 1;
    return std::sqrt((px - z.xa) * (px - z.xa) + (py - z.ya) * (py - z.ya));
  }
  const double t = ((px - z.xa) * z.ex + (py - z.ya) * z.ey) / z.len2;
  if (t > 1.0) {
    *kind = 2;
    return std::sqrt((px - z.xe) * (px - z.xe) + (py - z.ye) * (py - z.ye));
  }
  if (t < 0.0) {
    *kind = 1;
    return std::sqrt((px - z.xa) * (px - z.xa) + (py - z.ya) * (py - z.ya));
  }
  *kind = 0;
  return std::fabs(z.ex * (py - z.ya) - z.ey * (px - z.xa)) / z.L;
}

// Least distance of the box [x0, x1] × [y0, y1] to an object's bounding
// box, scaled as Objekt_Distance scales a wall's axis distance: no point of
// the box has an Objekt_Distance below it (up to rounding).
inline double Lower_Bound(const Ziel& z, double x0, double y0, double x1, double y1) {
  const double gx = std::max(0.0, std::max(x0 - std::max(z.xa, z.xe), std::min(z.xa, z.xe) - x1));
  const double gy = std::max(0.0, std::max(y0 - std::max(z.ya, z.ye), std::min(z.ya, z.ye) - y1));
  double d = std::sqrt(gx * gx + gy * gy);
  if (!z.stuetze) {
    const double g = std::sqrt(z.len2);
    if (g < z.L) d *= g / z.L;
  }
  return d;
}

// Greatest Objekt_Distance of an object over the box. The distance of a
// point to a wall's segment is convex in the point, so over the box it is
// greatest at a corner; Objekt_Distance is that distance, on the axis
// scaled by the stored length (up to rounding).
inline double Upper_Bound(const Ziel& z, double x0, double y0, double x1, double y1) {
  double m = 0.0;
  for (const double cx : {x0, x1}) {
    for (const double cy : {y0, y1}) {
      double fx = z.xa, fy = z.ya;
      if (!z.stuetze) {
        const double t = std::clamp(((cx - z.xa) * z.ex + (cy - z.ya) * z.ey) / z.len2, 0.0, 1.0);
        fx = z.xa + t * z.ex;
        fy = z.ya + t * z.ey;
      }
      m = std::max(m, std::sqrt((cx - fx) * (cx - fx) + (cy - fy) * (cy - fy)));
    }
  }
  if (!z.stuetze) {
    const double g = std::sqrt(z.len2);
    if (g > z.L) m *= g / z.L;
  }
  return m;
}

// The objects that can own a point of one box, in list order.
struct Kandidaten {
  bool aktiv = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<int> liste;
  bool Enthaelt(double px, double py) const { return px >= x0 && px <= x1 && py >= y0 && py <= y1; }
};

class Owner_Search {
 public:
  explicit Owner_Search(const std::vector<Ziel>& ziele, const Deckenplatte_Rechteck& r) : ziele_(ziele) {
    const std::size_t n = ziele.size();
    stamp_.assign(n, 0);
    double x0 = r.xL, x1 = r.xR, y0 = r.yO, y1 = r.yU;
    for (const Ziel& z : ziele) {
      x0 = std::min({x0, z.xa, z.xe});
      x1 = std::max({x1, z.xa, z.xe});
      y0 = std::min({y0, z.ya, z.ye});
      y1 = std::max({y1, z.ya, z.ye});
    }
    const double ext = std::max({x1 - x0, y1 - y0, 1e-6});
    eps_ = ext * 1e-9;
    x0 -= ext * 1e-6;
    y0 -= ext * 1e-6;
    x1 += ext * 1e-6;
    y1 += ext * 1e-6;
    bx0_ = x0;
    by0_ = y0;
    const double w = x1 - x0, h = y1 - y0;
    const double cells = std::max<double>(1.0, static_cast<double>(n));
    gx_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(cells * w / h))), 1, 256);
    gy_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(cells * h / w))), 1, 256);
    bw_ = w / gx_;
    bh_ = h / gy_;
    bins_.assign(static_cast<std::size_t>(gx_) * gy_, {});
    for (std::size_t k = 0; k < n; ++k) {
      const Ziel& z = ziele[k];
      // A wall whose stored length is longer than its end points' distance
      // measures a shorter distance to its axis than the geometry: such a
      // wall is tested for every point.
      if (!z.stuetze && z.L * z.L > z.len2 * (1.0 + 1e-12)) {
        immer_.push_back(static_cast<int>(k));
        continue;
      }
      const int i0 = Bin_x(std::min(z.xa, z.xe) - eps_), i1 = Bin_x(std::max(z.xa, z.xe) + eps_);
      const int j0 = Bin_y(std::min(z.ya, z.ye) - eps_), j1 = Bin_y(std::max(z.ya, z.ye) + eps_);
      for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) bins_[static_cast<std::size_t>(j) * gx_ + i].push_back(static_cast<int>(k));
    }
  }

  Treffer Find(double px, double py, double start) {
    Treffer best;
    double best_d = start;
    ++tick_;
    auto test = [&](int k) {
      if (stamp_[k] == tick_) return;
      stamp_[k] = tick_;
      int kind = -1;
      const double d = Objekt_Distance(ziele_[k], px, py, &kind);
      if (d < best_d || (d == best_d && best.owner >= 0 && k < best.owner)) {
        best_d = d;
        best.owner = k;
        best.kind = kind;
      }
    };
    for (int k : immer_) test(k);
    const double fx = (px - bx0_) / bw_, fy = (py - by0_) / bh_;
    if (!(fx >= 0 && fx < gx_ && fy >= 0 && fy < gy_)) {
      for (std::size_t k = 0; k < ziele_.size(); ++k) test(static_cast<int>(k));
      return best;
    }
    const int ci = static_cast<int>(fx), cj = static_cast<int>(fy);
    for (int rr = 0;; ++rr) {
      const int i0 = ci - rr, i1 = ci + rr, j0 = cj - rr, j1 = cj + rr;
      for (int j = std::max(j0, 0); j <= std::min(j1, gy_ - 1); ++j) {
        const bool rand_j = (j == j0 || j == j1);
        for (int i = std::max(i0, 0); i <= std::min(i1, gx_ - 1); ++i) {
          if (!rand_j && i != i0 && i != i1) continue;
          for (int k : bins_[static_cast<std::size_t>(j) * gx_ + i]) test(k);
        }
      }
      // Every object with a point inside the searched block has been seen;
      // the others are at least as far as the block's nearest open side.
      double bound = std::numeric_limits<double>::infinity();
      if (i0 > 0) bound = std::min(bound, px - (bx0_ + i0 * bw_));
      if (i1 < gx_ - 1) bound = std::min(bound, bx0_ + (i1 + 1) * bw_ - px);
      if (j0 > 0) bound = std::min(bound, py - (by0_ + j0 * bh_));
      if (j1 < gy_ - 1) bound = std::min(bound, by0_ + (j1 + 1) * bh_ - py);
      if (bound == std::numeric_limits<double>::infinity()) break;
      if (bound - eps_ > best_d) break;
    }
    return best;
  }

  // Gathers into K the objects that can own a point of the box
  // [x0, x1] × [y0, y1]; naehe is an object near the box (the owner of its
  // centre) or OWNER_NONE. K stays inactive when no bound can be found.
  void Collect(double x0, double y0, double x1, double y1, int naehe, Kandidaten& K) {
    K.aktiv = false;
    K.liste.clear();
    // A margin of the box far above the rounding of the points asked for.
    K.x0 = x0 - eps_;
    K.y0 = y0 - eps_;
    K.x1 = x1 + eps_;
    K.y1 = y1 + eps_;
    if (naehe < 0) naehe = Find(0.5 * (x0 + x1), 0.5 * (y0 + y1), std::numeric_limits<double>::infinity()).owner;
    if (naehe < 0) {
      K.aktiv = ziele_.empty();  // no object owns any point
      return;
    }
    const double U = Upper_Bound(ziele_[static_cast<std::size_t>(naehe)], K.x0, K.y0, K.x1, K.y1);
    const double reach = U * (1.0 + 1e-7) + 4.0 * eps_;
    if (!std::isfinite(reach)) return;
    ++tick_;
    auto take = [&](int k) {
      if (stamp_[k] == tick_) return;
      stamp_[k] = tick_;
      if (Lower_Bound(ziele_[static_cast<std::size_t>(k)], K.x0, K.y0, K.x1, K.y1) <= reach) K.liste.push_back(k);
    };
    for (int k : immer_) take(k);
    const double weit = reach * 1.001 + eps_;
    const int i0 = Bin_x(K.x0 - weit), i1 = Bin_x(K.x1 + weit);
    const int j0 = Bin_y(K.y0 - weit), j1 = Bin_y(K.y1 + weit);
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        for (int k : bins_[static_cast<std::size_t>(j) * gx_ + i]) take(k);
    std::sort(K.liste.begin(), K.liste.end());
    K.aktiv = true;
  }

  // Find for a point inside the box of K: the scan of its list in list order.
  Treffer Find_in(const Kandidaten& K, double px, double py, double start) const {
    Treffer best;
    double best_d = start;
    for (int k : K.liste) {
      int kind = -1;
      const double d = Objekt_Distance(ziele_[static_cast<std::size_t>(k)], px, py, &kind);
      if (d < best_d) {
        best_d = d;
        best.owner = k;
        best.kind = kind;
      }
    }
    return best;
  }

 private:
  int Bin_x(double x) const { return Bin((x - bx0_) / bw_, gx_); }
  int Bin_y(double y) const { return Bin((y - by0_) / bh_, gy_); }
  // Bucket of a position f (in bucket widths) among n, clamped before the
  // conversion: a box widened by a huge reach lies far outside int.
  static int Bin(double f, int n) {
    f = std::floor(f);
    if (!(f > 0.0)) return 0;
    return f < n - 1 ? static_cast<int>(f) : n - 1;
  }

  const std::vector<Ziel>& ziele_;
  std::vector<std::vector<int>> bins_;
  std::vector<int> immer_;
  std::vector<unsigned> stamp_;
  unsigned tick_ = 0;
  int gx_ = 1, gy_ = 1;
  double bx0_ = 0, by0_ = 0, bw_ = 1, bh_ = 1, eps_ = 0;
};

// Border lines of one computation in plan coordinates (m), kept for a later
// document picture of the same result. They are stored in blocks of 64 KB,
// so that growing never copies what is stored, and a dot (both ends of the
// same bits, as the sampled split draws them) takes two numbers instead of
// four. For_Each gives them back in the order of Add, bit for bit.
class Linien {
 public:
  // May throw std::bad_alloc; what was added before stays readable.
  void Add(double x1, double y1, double x2, double y2) {
    const bool punkt = Gleiche_Bits(x1, x2) && Gleiche_Bits(y1, y2);
    const std::size_t n = punkt ? 2 : 4;
    if (frei_ < n) {
      bloecke_.push_back(std::make_unique_for_overwrite<double[]>(kBlock));
      frei_ = kBlock;
    }
    punkt_.push_back(punkt);
    double* p = bloecke_.back().get() + (kBlock - frei_);
    p[0] = x1;
    p[1] = y1;
    if (!punkt) {
      p[2] = x2;
      p[3] = y2;
    }
    frei_ -= n;
  }

  template <class F>
  void For_Each(F f) const {
    std::size_t b = 0, belegt = 0;
    for (const bool punkt : punkt_) {
      const std::size_t n = punkt ? 2 : 4;
      if (kBlock - belegt < n) {
        ++b;
        belegt = 0;
      }
      const double* p = bloecke_[b].get() + belegt;
      if (punkt) {
        f(p[0], p[1], p[0], p[1]);
      } else {
        f(p[0], p[1], p[2], p[3]);
      }
      belegt += n;
    }
  }

 private:
  static bool Gleiche_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  static constexpr std::size_t kBlock = 8192;  // numbers per block
  std::vector<std::unique_ptr<double[]>> bloecke_;
  std::size_t frei_ = 0;  // free numbers in the last block
  std::vector<bool> punkt_;
};

// The state of one computation.
struct Rechnung {
  std::vector<Ziel> ziele;
  Owner_Search* suche = nullptr;
  Kandidaten zelle;  // the border cell being split
  // qa, qe of every object in list order, summed here (close together
  // rather than in the large object records) and handed over at the end.
  std::vector<double> q;
  int draw = 0;
  double A = 0, Sx = 0, Sy = 0;  // m², m³
  Linien* linien = nullptr;  // border lines of the document picture
};

// Results of earlier computations without drawing. The influence areas are
// a function of the slab rectangle, the active openings' polygons and the
// kind, points and length of the objects in list order, nothing else. An
// entry keeps all of these as its key and is used only when the present
// values equal it bit for bit, so that no edit, undo, import or file read,
// however it reaches the model, can bring a result of other inputs back.
struct Ergebnis {
  std::vector<double> eingabe;
  std::vector<double> ordinaten;  // qa, qe of every object in list order
  double A = 0, Sx = 0, Sy = 0;
  Linien linien;
};
constexpr std::size_t kMax_Ergebnisse = 4;

// The computation's process state: the document and picture transform of a
// print (set and cleared by the chapter writer), the drawing hooks of the
// slab view, the switch of the cell lists, the computation running and the
// results kept of earlier ones.
struct Lasteinfluss_State {
  bool zellen_listen = true;
  FILE* doc = nullptr;
  Bild_Transform bild;
  std::vector<std::array<double, 4>>* doc_linien = nullptr;  // the lines written, in cm
  Lasteinfluss_Zeichner zeichner;
  Rechnung* rechnung = nullptr;    // the computation running, null between runs
  std::list<Ergebnis> ergebnisse;  // the one used last first
};

// Process state: one computation at a time; its results serve the later ones.
Lasteinfluss_State g_li;

void Write_Border_Line(double x1, double y1, double x2, double y2) {
  const Bild_Transform& b = g_li.bild;
  const std::array<double, 4> l = {(x1 - b.X0) * b.S + b.OX, (y1 - b.Y0) * b.S + b.OY, (x2 - b.X0) * b.S + b.OX,
                                   (y2 - b.Y0) * b.S + b.OY};
  if (g_li.doc != nullptr) Print_Text(g_li.doc, " 1 %f %f %f %f\n", l[0], l[1], l[2], l[3]);
  if (g_li.doc_linien != nullptr) g_li.doc_linien->push_back(l);
}

void Border_Line(double x1, double y1, double x2, double y2, int draw, int r, int g, int b) {
  if (draw) {
    if (g_li.zeichner.line != nullptr) g_li.zeichner.line(x1, y1, x2, y2, r, g, b);
    return;
  }
  // Kept for a later document picture of the same result.
  if (g_li.rechnung != nullptr && g_li.rechnung->linien != nullptr) {
    try {
      g_li.rechnung->linien->Add(x1, y1, x2, y2);
    } catch (const std::bad_alloc&) {
      g_li.rechnung->linien = nullptr;  // the result is then not kept
    }
  }
  if (g_li.doc != nullptr || g_li.doc_linien != nullptr) Write_Border_Line(x1, y1, x2, y2);
}

// Owner of a point: the opening marker inside an active opening, else the
// nearest object (starting distance 10000 m), OWNER_NONE when none is nearer.
int Find_Load_Owner_in(Rechnung& R, double x, double y) {
  if (Is_Point_in_Fehlflaeche(x, y)) return OWNER_FEHLFLAECHE;
  if (R.zelle.aktiv && R.zelle.Enthaelt(x, y)) return R.suche->Find_in(R.zelle, x, y, 10000.0).owner;
  return R.suche->Find(x, y, 10000.0).owner;
}

// Adds area a (m²) at (x, y) to its owner (see the file comment).
void Add_Area(Rechnung& R, int owner, double x, double y, double a) {
  if (owner < 0) return;
  const Ziel& z = R.ziele[static_cast<std::size_t>(owner)];
  double* q = &R.q[2 * static_cast<std::size_t>(owner)];
  if (z.stuetze) {
    q[0] += a;
  } else {
    double t = ((x - z.xa) * z.ex + (y - z.ya) * z.ey) / z.len2;
    t = std::clamp(t, 0.0, 1.0);
    // End ordinates of the linear load over L with resultant a acting at t·L.
    q[0] += (4.0 - 6.0 * t) * a / z.L;
    q[1] += (6.0 * t - 2.0) * a / z.L;
  }
  R.A += a;
  R.Sx += x * a;
  R.Sy += y * a;
}

// Distance from P1 towards P2 at which the owner changes from A to B by
// halving down to 0.5 mm; -1 when the segment has no length or a third
// owner lies on it.
double Find_Border(Rechnung& R, double x1, double y1, double x2, double y2, int A, int B) {
  const double d = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (!(d > 0.0)) return -1.0;
  double lo = 0.0, hi = d;
  do {
    const double mid = (lo + hi) / 2.0;
    const int o = Find_Load_Owner_in(R, x1 + mid * (x2 - x1) / d, y1 + mid * (y2 - y1) / d);
    if (o == A) {
      lo = mid;
    } else if (o == B) {
      hi = mid;
    } else {
      return -1.0;
    }
  } while (hi - lo >= 0.0005);
  return (lo + hi) / 2.0;
}

// Exact split of a border cell along one straight border. Corners c1 (top
// left), c2 (top right), c3 (bottom right), c4 (bottom left).
int Split_Cell_Geometric_in(Rechnung& R, int cell_owner, double x, double y, double dx, double dy, int draw) {
  const double hx = dx / 2.0, hy = dy / 2.0;
  const double c1x = x - hx, c1y = y - hy, c2x = x + hx, c2y = y - hy;
  const double c3x = x + hx, c3y = y + hy, c4x = x - hx, c4y = y + hy;
  const int o1 = Find_Load_Owner_in(R, c1x, c1y), o2 = Find_Load_Owner_in(R, c2x, c2y);
  const int o3 = Find_Load_Owner_in(R, c3x, c3y), o4 = Find_Load_Owner_in(R, c4x, c4y);
  const double A_cell = 4.0 * hx * hy;
  if (o1 == cell_owner && o2 == cell_owner && o3 == cell_owner && o4 == cell_owner) {
    Add_Area(R, cell_owner, x, y, A_cell);
    return 1;
  }
  int fall = 0;
  if (o1 == o2 && o2 == o3 && o4 != o1) fall = 1;
  if (o2 == o3 && o3 == o4 && o1 != o2) fall = 2;
  if (o3 == o4 && o4 == o1 && o2 != o3) fall = 3;
  if (o4 == o1 && o1 == o2 && o3 != o4) fall = 4;
  if (o1 == o2 && o3 == o4) fall = 5;
  if (o2 == o3 && o1 == o4) fall = 6;
  if (fall == 0) return 0;

  double xp = 0, yp = 0, Ap = 0;  // part cut off: centroid and area
  int part_owner = OWNER_NONE, rest_owner = OWNER_NONE;
  double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;  // border points
  const double ly = 2.0 * hy, lx = 2.0 * hx;
  auto inside = [](double t, double len) { return t > 0.0 && t < len; };
  switch (fall) {
    case 1: {  // odd corner c4
      const double t1 = Find_Border(R, c1x, c1y, c4x, c4y, o1, o4);
      const double t2 = Find_Border(R, c4x, c4y, c3x, c3y, o4, o3);
      if (!inside(t1, ly) || !inside(t2, lx)) return 0;
      const double a = ly - t1, b = t2;
      Ap = a * b / 2.0;
      xp = c4x + b / 3.0;
      yp = c4y - a / 3.0;
      part_owner = o4;
      rest_owner = o2;
      bx1 = c4x; by1 = c4y - a; bx2 = c4x + b; by2 = c4y;
      break;
    }
    case 2: {  // odd corner c1
      const double t1 = Find_Border(R, c1x, c1y, c4x, c4y, o1, o4);
      const double t2 = Find_Border(R, c1x, c1y, c2x, c2y, o1, o2);
      if (!inside(t1, ly) || !inside(t2, lx)) return 0;
      const double a = t1, b = t2;
      Ap = a * b / 2.0;
      xp = c1x + b / 3.0;
      yp = c1y + a / 3.0;
      part_owner = o1;
      rest_owner = o3;
      bx1 = c1x; by1 = c1y + a; bx2 = c1x + b; by2 = c1y;
      break;
    }
    case 3: {  // odd corner c2
      const double t1 = Find_Border(R, c2x, c2y, c3x, c3y, o2, o3);
      const double t2 = Find_Border(R, c1x, c1y, c2x, c2y, o1, o2);
      if (!inside(t1, ly) || !inside(t2, lx)) return 0;
      const double a = t1, b = lx - t2;
      Ap = a * b / 2.0;
      xp = c2x - b / 3.0;
      yp = c2y + a / 3.0;
      part_owner = o2;
      rest_owner = o4;
      bx1 = c2x; by1 = c2y + a; bx2 = c2x - b; by2 = c2y;
      break;
    }
    case 4: {  // odd corner c3
      const double t1 = Find_Border(R, c2x, c2y, c3x, c3y, o2, o3);
      const double t2 = Find_Border(R, c4x, c4y, c3x, c3y, o4, o3);
      if (!inside(t1, ly) || !inside(t2, lx)) return 0;
      const double a = ly - t1, b = lx - t2;
      Ap = a * b / 2.0;
      xp = c3x - b / 3.0;
      yp = c3y - a / 3.0;
      part_owner = o3;
      rest_owner = o1;
      bx1 = c3x; by1 = c3y - a; bx2 = c3x - b; by2 = c3y;
      break;
    }
    case 5: {  // border across the two edges along y
      const double a = Find_Border(R, c1x, c1y, c4x, c4y, o1, o4);
      const double b = Find_Border(R, c2x, c2y, c3x, c3y, o2, o3);
      if (!inside(a, ly) || !inside(b, ly)) return 0;
      // Rectangle lx × b plus the right triangle with legs lx and a − b
      // (signed), right angle on c1–c4.
      const double Ar = lx * b, At = hx * (a - b);
      Ap = hx * (a + b);
      xp = (Ar * x + At * (c1x + lx / 3.0)) / Ap;
      yp = (Ar * (c1y + b / 2.0) + At * (c1y + b + (a - b) / 3.0)) / Ap;
      part_owner = o1;
      rest_owner = o3;
      bx1 = c1x; by1 = c1y + a; bx2 = c2x; by2 = c2y + b;
      break;
    }
    case 6: {  // border across the two edges along x
      const double a = Find_Border(R, c1x, c1y, c2x, c2y, o1, o2);
      const double b = Find_Border(R, c4x, c4y, c3x, c3y, o4, o3);
      if (!inside(a, lx) || !inside(b, lx)) return 0;
      // Rectangle a × ly plus the right triangle with legs b − a and ly
      // (signed), right angle on c4–c3.
      const double Ar = a * ly, At = hy * (b - a);
      Ap = hy * (a + b);
      xp = (Ar * (c1x + a / 2.0) + At * (c4x + a + (b - a) / 3.0)) / Ap;
      yp = (Ar * y + At * (c4y - ly / 3.0)) / Ap;
      part_owner = o1;
      rest_owner = o3;
      bx1 = c1x + a; by1 = c1y; bx2 = c4x + b; by2 = c4y;
      break;
    }
    default:
      return 0;
  }
  Add_Area(R, part_owner, xp, yp, Ap);
  const double A_rest = A_cell - Ap;
  if (A_rest > 0.0) {
    Add_Area(R, rest_owner, (x * A_cell - xp * Ap) / A_rest, (y * A_cell - yp * Ap) / A_rest, A_rest);
  }
  if (part_owner == OWNER_FEHLFLAECHE || rest_owner == OWNER_FEHLFLAECHE) return 1;
  Border_Line(bx1, by1, bx2, by2, draw, 210, 0, 0);
  return 1;
}

// Split of a border cell by 10 × 10 sub-cells.
void Split_Cell_Sampled_in(Rechnung& R, double x, double y, double dx, double dy, int draw) {
  constexpr int N = 10;
  const double sx = dx / N, sy = dy / N;
  const double x0 = x - dx / 2.0, y0 = y - dy / 2.0;
  int own[N][N];
  for (int j = 0; j < N; ++j) {
    for (int i = 0; i < N; ++i) {
      const double cx = x0 + (i + 0.5) * sx, cy = y0 + (j + 0.5) * sy;
      own[j][i] = Find_Load_Owner_in(R, cx, cy);
      Add_Area(R, own[j][i], cx, cy, sx * sy);
    }
  }
  auto dot = [&](double px, double py) { Border_Line(px, py, px, py, draw, 255, 0, 0); };
  for (int j = 0; j < N; ++j) {
    for (int i = 0; i < N; ++i) {
      const int o = own[j][i];
      if (o == OWNER_FEHLFLAECHE) continue;
      if (i + 1 < N && own[j][i + 1] != o && own[j][i + 1] != OWNER_FEHLFLAECHE)
        dot(x0 + (i + 1) * sx, y0 + (j + 0.5) * sy);
      if (j + 1 < N && own[j + 1][i] != o && own[j + 1][i] != OWNER_FEHLFLAECHE)
        dot(x0 + (i + 0.5) * sx, y0 + (j + 1) * sy);
    }
  }
}

std::vector<Ziel> Collect_Ziele() {
  std::vector<Ziel> ziele;
  ziele.reserve(static_cast<std::size_t>(std::max(0, Objekt_List().Anzahl)));
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    Ziel z;
    z.obj = o;
    z.stuetze = o->Eigenschaften.Stuetze != 0;
    z.xa = o->xa;
    z.ya = o->ya;
    // A column is its point: the project file keeps an end point (0, 0) for
    // it, which must neither widen the search grid nor file the column in
    // every bucket between its point and the origin.
    z.xe = z.stuetze ? o->xa : o->xe;
    z.ye = z.stuetze ? o->ya : o->ye;
    z.ex = z.xe - z.xa;
    z.ey = z.ye - z.ya;
    z.len2 = z.ex * z.ex + z.ey * z.ey;
    z.L = o->Laenge;
    ziele.push_back(z);
  }
  return ziele;
}


void Push_Int(std::vector<double>& k, long long v) { k.push_back(static_cast<double>(v)); }

std::vector<double> Eingabe_Schluessel(const Deckenplatte_Rechteck& P, const std::vector<Ziel>& ziele) {
  std::vector<double> k;
  k.reserve(8 + ziele.size() * 6);
  k.insert(k.end(), {P.xL, P.xR, P.yO, P.yU});
  std::size_t openings = 0;
  for (const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) ++openings;
  Push_Int(k, static_cast<long long>(openings));
  for (const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    Push_Int(k, f->Aktiv);
    Push_Int(k, f->Eckenzahl);
    k.insert(k.end(), f->Ecke_x.begin(), f->Ecke_x.end());
    k.insert(k.end(), f->Ecke_y.begin(), f->Ecke_y.end());
  }
  Push_Int(k, static_cast<long long>(ziele.size()));
  for (const Ziel& z : ziele) {
    Push_Int(k, z.stuetze ? 1 : 0);
    k.insert(k.end(), {z.xa, z.ya, z.xe, z.ye, z.L});
  }
  return k;
}

bool Same_Bits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

}  // namespace

void Forget_Lasteinfluss_Results() { g_li.ergebnisse.clear(); }

void Set_Lasteinfluss_Cell_Lists(bool on) { g_li.zellen_listen = on; }

Lasteinfluss_Zeichner& Lasteinfluss_Drawing() { return g_li.zeichner; }

void Set_Lastschema_Document(FILE* doc, const Bild_Transform& t, std::vector<std::array<double, 4>>* drawn) {
  g_li.doc = doc;
  g_li.bild = t;
  g_li.doc_linien = drawn;
}
void Clear_Lastschema_Document() {
  g_li.doc = nullptr;
  g_li.doc_linien = nullptr;
}

Raster_Teilung Calc_Raster(double W, double H) {
  Raster_Teilung r;
  r.s = std::sqrt(W * H * 0.0001);
  r.nx = r.s > 0 ? std::max(1, static_cast<int>(W / r.s)) : 1;
  r.ny = r.s > 0 ? std::max(1, static_cast<int>(H / r.s)) : 1;
  r.dx = W / r.nx;
  r.dy = H / r.ny;
  return r;
}

namespace {

// Area and centroid of the loaded slab into the working copies; the slab
// view draws the objects over the result.
int Finish_Lasteinflussflaechen(const Rechnung& R, const Deckenplatte_Rechteck& P, int draw) {
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  Lasteinflussflaechen_Gueltig() = 1;
  w.A = R.A;
  if (R.A > 0.0) {
    w.xs = R.Sx / R.A;
    w.ys = R.Sy / R.A;
  } else {
    // Nothing loaded: the centroid is taken at the slab's centre (the load
    // vector is zero anyway).
    w.xs = 0.5 * (P.xL + P.xR);
    w.ys = 0.5 * (P.yO + P.yU);
  }
  if (draw) {
    if (g_li.zeichner.objects != nullptr) {
      g_li.zeichner.objects();
    } else {
      Draw_Deckenplatte_Objects();
    }
  }
  return 1;
}

// A wall without length has no axis and no line load: the first such wall
// is named and the calculation refused (answer false).
bool Walls_Have_Length(const std::vector<Ziel>& ziele) {
  for (const Ziel& z : ziele) {
    if (!z.stuetze && (!(z.L > 0.0) || !(z.len2 > 0.0))) {
      Show_User_Message("Deckenplatten - Lastschemata",
                        {"Die Lasteinflussflächen können nicht berechnet werden:",
                         "Wand " + std::to_string(z.obj->Nummer) + " hat die Länge 0."});
      return false;
    }
  }
  return true;
}

// A kept result of the same inputs (bit for bit) is taken over: the
// ordinates into the objects, its border lines into the document, area and
// first moments into R. Answers false when none is kept.
bool Take_Kept_Result(Rechnung& R, const std::vector<double>& eingabe) {
  for (auto it = g_li.ergebnisse.begin(); it != g_li.ergebnisse.end(); ++it) {
    if (!Same_Bits(it->eingabe, eingabe)) continue;
    g_li.ergebnisse.splice(g_li.ergebnisse.begin(), g_li.ergebnisse, it);
    const Ergebnis& e = g_li.ergebnisse.front();
    std::size_t i = 0;
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next, i += 2) {
      o->qa = e.ordinaten[i];
      o->qe = e.ordinaten[i + 1];
    }
    if (g_li.doc != nullptr || g_li.doc_linien != nullptr) e.linien.For_Each(Write_Border_Line);
    R.A = e.A;
    R.Sx = e.Sx;
    R.Sy = e.Sy;
    return true;
  }
  return false;
}

// The line from a cell centre (x, y) to the nearest point of its owner, for
// the drawing of the owners.
void Draw_Owner_Line(const Rechnung& R, const Treffer& t, double x, double y) {
  const Ziel& z = R.ziele[static_cast<std::size_t>(t.owner)];
  double fx = z.xa, fy = z.ya;
  if (t.kind == 2) {
    fx = z.xe;
    fy = z.ye;
  } else if (t.kind == 0) {
    const double tt = ((x - z.xa) * z.ex + (y - z.ya) * z.ey) / z.len2;
    fx = z.xa + tt * z.ex;
    fy = z.ya + tt * z.ey;
  }
  g_li.zeichner.line(x, y, fx, fy, 145, 200, 255);
}

// First pass: the owner of every cell centre (none inside an opening).
void Find_Cell_Owners(const Rechnung& R, const Deckenplatte_Rechteck& P, const Raster_Teilung& T,
                      Owner_Search& suche, std::vector<Treffer>& zellen, int draw) {
  const int nx = T.nx, ny = T.ny;
  const double dx = T.dx, dy = T.dy;
  const double diagonale = std::sqrt(P.W() * P.W() + P.H() * P.H());
  for (int j = 0; j < ny; ++j) {
    const double y = P.yO + (j + 0.5) * dy;
    for (int i = 0; i < nx; ++i) {
      const double x = P.xL + (i + 0.5) * dx;
      Treffer& c = zellen[static_cast<std::size_t>(j) * nx + i];
      c.kind = -1;
      c.owner = OWNER_FEHLFLAECHE;
      if (Is_Point_in_Fehlflaeche(x, y)) continue;
      const Treffer t = suche.Find(x, y, diagonale);
      if (t.owner < 0) continue;
      c = t;
      if (draw && g_li.zeichner.line != nullptr) Draw_Owner_Line(R, t, x, y);
    }
  }
}

// Second pass: a cell whose neighbour has another owner is split along the
// border (geometrically, else by sampling); every other cell loads its owner
// with its whole area.
void Load_Cells(Rechnung& R, const Deckenplatte_Rechteck& P, const Raster_Teilung& T, Owner_Search& suche,
                const std::vector<Treffer>& zellen, int draw) {
  const int nx = T.nx, ny = T.ny;
  const double dx = T.dx, dy = T.dy;
  auto differs = [&](const Treffer& a, int i, int j) {
    const Treffer& b = zellen[static_cast<std::size_t>(j) * nx + i];
    return a.kind != b.kind || a.owner != b.owner;
  };
  for (int j = 0; j < ny; ++j) {
    const double y = P.yO + (j + 0.5) * dy;
    for (int i = 0; i < nx; ++i) {
      const double x = P.xL + (i + 0.5) * dx;
      const Treffer& c = zellen[static_cast<std::size_t>(j) * nx + i];
      const bool rand = (i > 0 && differs(c, i - 1, j)) || (i + 1 < nx && differs(c, i + 1, j)) ||
                        (j > 0 && differs(c, i, j - 1)) || (j + 1 < ny && differs(c, i, j + 1));
      if (rand) {
        if (g_li.zellen_listen) suche.Collect(x - dx / 2.0, y - dy / 2.0, x + dx / 2.0, y + dy / 2.0, c.owner, R.zelle);
        if (Split_Cell_Geometric_in(R, c.owner, x, y, dx, dy, draw) == 0)
          Split_Cell_Sampled_in(R, x, y, dx, dy, draw);
        R.zelle.aktiv = false;
      } else if (c.kind >= 0) {
        Add_Area(R, c.owner, x, y, dx * dy);
      }
    }
  }
}

// Keeps a result (ordinates, area, first moments, border lines) under the
// key of its inputs, the newest first, at most kMax_Ergebnisse.
void Keep_Result(const Rechnung& R, Linien& linien, std::vector<double>& eingabe) {
  try {
    Ergebnis e;
    e.ordinaten = R.q;
    e.A = R.A;
    e.Sx = R.Sx;
    e.Sy = R.Sy;
    e.linien = std::move(linien);
    e.eingabe.swap(eingabe);
    g_li.ergebnisse.push_front(std::move(e));
    if (g_li.ergebnisse.size() > kMax_Ergebnisse) g_li.ergebnisse.pop_back();
  } catch (const std::bad_alloc&) {
    g_li.ergebnisse.clear();  // the result stands; only nothing is kept
  }
}

}  // namespace

// The load-influence areas of the slab: the slab is rastered, each cell
// belongs to the nearest wall or column (cells on a border are split), and
// each object's ordinates qa/qe follow from the areas it receives.
int Calc_Lasteinflussflaechen(int draw) {
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  if (w.Direkt != 0) {
    Apply_Lastschema_DirectData();
    return 1;
  }
  Lasteinflussflaechen_Gueltig() = 0;
  w.A = 0.0;
  w.xs = 0.0;
  w.ys = 0.0;

  Set_Deckenplatte_from_Working();
  const Deckenplatte_Rechteck P = Deckenplatte();
  // The edges as the page and the reader hold them: each within its range,
  // the two of one direction less than the plan's extent (a plan made
  // smaller since they were typed can break that).
  const Basics_Daten& b = Basics();
  const std::string rand = Lastschema_Rand_Fehler(w.Rand_links, w.Rand_oben, w.Rand_rechts, w.Rand_unten, b.Lx, b.Ly);
  if (!rand.empty() || !(P.xL < P.xR && P.yO < P.yU)) {
    Show_User_Message("Deckenplatten - Lastschemata",
                      {"Die Deckenplatte des Lastschemas hat keine Fläche:",
                       rand.empty() ? "die Randabstände lassen keine belastete Fläche übrig." : rand});
    return 0;
  }
  // The openings are anchored to the slab's corners and edges: their
  // polygons are built anew on the present slab, so that a change of the
  // building's skin since the last validation moves them with the edges.
  for (Fehlflaeche* f = w.Erste_Fehlflaeche; f != nullptr; f = f->next)
    if (f->Aktiv != 0) Make_Fehlflaeche_Polygon(*f, P);

  Rechnung R;
  R.draw = draw;
  R.ziele = Collect_Ziele();
  if (!Walls_Have_Length(R.ziele)) return 0;

  // Without drawing, a result of the same inputs is taken over as it is.
  std::vector<double> eingabe;
  if (!draw) {
    eingabe = Eingabe_Schluessel(P, R.ziele);
    if (Take_Kept_Result(R, eingabe)) return Finish_Lasteinflussflaechen(R, P, draw);
  }
  Linien linien;
  if (!draw) R.linien = &linien;

  const Raster_Teilung T = Calc_Raster(P.W(), P.H());
  std::vector<Treffer> zellen;
  try {
    zellen.resize(static_cast<std::size_t>(T.nx) * T.ny);
    R.q.assign(2 * R.ziele.size(), 0.0);
    // A cell's list holds each object at most once: with this room the
    // border cells allocate nothing (no bad_alloc can leave the raster
    // half done with g_li.rechnung pointing at this frame).
    R.zelle.liste.reserve(R.ziele.size());
  } catch (const std::bad_alloc&) {
    return 0;
  }
  Owner_Search suche(R.ziele, P);
  R.suche = &suche;
  g_li.rechnung = &R;
  if (draw && g_li.zeichner.begin != nullptr) g_li.zeichner.begin();

  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    o->qa = 0.0;
    o->qe = 0.0;
  }
  Find_Cell_Owners(R, P, T, suche, zellen, draw);
  Load_Cells(R, P, T, suche, zellen, draw);
  g_li.rechnung = nullptr;
  for (std::size_t k = 0; k < R.ziele.size(); ++k) {
    R.ziele[k].obj->qa = R.q[2 * k];
    R.ziele[k].obj->qe = R.q[2 * k + 1];
  }
  const bool linien_vollstaendig = R.linien != nullptr;
  R.linien = nullptr;
  if (!draw && linien_vollstaendig) Keep_Result(R, linien, eingabe);
  return Finish_Lasteinflussflaechen(R, P, draw);
}

Lastschema_Resultante Get_Lastschema_Resultant() {
  const Lastschema_Arbeitskopie& w = Lastschema_Working();
  Lastschema_Resultante r;
  if (w.Direkt == 0) {
    r.xs = w.xs;
    r.ys = w.ys;
    r.A = w.A;
  } else {
    const Basics_Daten& b = Basics();
    r.xs = b.Lx * 0.5 - b.ox;
    r.ys = b.Ly * 0.5 - b.oy;
    r.A = b.Lx * b.Ly;
  }
  return r;
}

int Find_Load_Owner(double x, double y) {
  if (g_li.rechnung != nullptr) return Find_Load_Owner_in(*g_li.rechnung, x, y);
  Set_Deckenplatte_from_Working();
  Rechnung R;
  R.ziele = Collect_Ziele();
  for (const Ziel& z : R.ziele)
    if (!z.stuetze && (!(z.L > 0.0) || !(z.len2 > 0.0))) return OWNER_NONE;
  Owner_Search s(R.ziele, Deckenplatte());
  R.suche = &s;
  return Find_Load_Owner_in(R, x, y);
}

}  // namespace kuvo
