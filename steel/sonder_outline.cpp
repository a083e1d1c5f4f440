// Outline polygons and drawing of a special section, the overall outline
// and the section prism of the 3D scene.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/mem.h"
#include "common/cformat.h"
#include "common/qdl/qdl_block.h"
#include "steel/profil_lader.h"
#include "steel/sonder_outline.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_analysis.h"
#include "thinwalled/dwqb_driver.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {
namespace {

// Turns the lines of a special section into outline points through the thin-walled analysis and
// uses them for per-line polygons in the drawing, for closed contours with holes and net areas,
// and for the records of a prism. Load_Into_Analysis has to run before the segments of a line are
// read; Segment_Points then samples them. For the overall outline, Fill_Outline_Special yields two
// open pieces per line, Get_Next_Line_at_Node tells which piece follows at a node, and
// Create_OverAll_Outline chains them. The sign of a contour's area separates outer contours
// (positive) from holes (negative). Write_Foto_Querschnitt consumes the outline and leaves it
// empty.
bool Counts(const DWQB_Outline_Segment& seg) { return (seg.flags & kSeg_Computed) && !(seg.flags & kSeg_Empty); }

// The section as the model of the thin-walled analysis in `dwqb`: nodes in
// use by their index, line j as number j. Answers the analysis's result.
int Load_Into_Analysis(DWQB_Modell& dwqb, const Sonderquerschnitt* section) {
  // The model is emptied first, so nothing from a previous section can mix with the nodes and
  // lines added below.
  Free_DWQB_Model(dwqb);
  for (int i = 0; i < section->node_count; ++i) {
    const Sonderquerschnitt_Knoten* n = section->nodes[i];
    // Unused nodes are left out without renumbering the rest, so that start and end of a line
    // still name the right node in the model.
    if (n->uses != 0) Add_DWQB_Node(dwqb, i, n->y, n->z);
  }
  for (int j = 0; j < section->line_count; ++j) {
    const Sonderquerschnitt_Linie* l = section->lines[j];
    const DWQB_Line_Data data = Get_Sonderquerschnitt_Line_Data(l);
    Add_DWQB_Line(dwqb, j, 0, l->start, l->end, &data);
  }
  return Calc_DWQB_Querschnitt(dwqb);
}

// Points of one segment: 1 straight; a curved one with n > 1 chords takes
// the count that the caller's rule gives.
template <class Rule>
void Segment_Points(const DWQB_Outline_Segment& seg, int position, Rule rule, std::vector<Outline_Point>& out,
                    double dx, double dy, bool mark_arcs) {
  // The parameter runs from -1 in steps of 2/m and stops short of +1: m = 4 gives -1, -0.5, 0 and
  // 0.5. The end point of the segment is therefore missing and has to come from whatever follows
  // it.
  int m = 1;
  if ((seg.flags & kSeg_Curved) && seg.chord_count > 1) m = rule(position, seg.chord_count);
  for (int i = 0; i < m; ++i) {
    double y = 0, z = 0;
    Calc_DWQB_Line_Point(-1.0 + i * (2.0 / m), &seg, &y, &z);
    // The 1.0 is a mere marker for the middle of an arc, not yet a rise. It relies on an even m,
    // where the points alternate between arc start and arc middle; Create_OverAll_Outline later
    // replaces it with the real rise.
    out.push_back(Outline_Point{y + dx, z + dy, (mark_arcs && (i % 2 == 1)) ? 1.0 : 0.0});
  }
}

using Edge = Overall_Outline::Edge;
using Part = Overall_Outline::Part;

// Edge 0 is the outer contour and edge h the hole h - 1, so with two holes the edges 0 to 2 are
// valid and 3 gives null. The pointer leads into outline.edges and is void once the outline is
// refilled or freed.
const Edge* Find_Edge(const Overall_Outline& outline, int part, int edge) {
  if (part < 0 || part >= static_cast<int>(outline.parts.size())) return nullptr;
  const Part& p = outline.parts[static_cast<std::size_t>(part)];
  if (edge < 0 || edge > static_cast<int>(p.holes.size())) return nullptr;
  const int index = edge == 0 ? p.outer : p.holes[static_cast<std::size_t>(edge - 1)];
  return &outline.edges[static_cast<std::size_t>(index)];
}

// The closing point repeats the first, so five stored points are four segments. The empty case is
// caught to avoid an answer of -1.
int Segment_Count(const Edge& e) { return e.points.empty() ? 0 : static_cast<int>(e.points.size()) - 1; }

double Distance(const Outline_Point& a, const Outline_Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---------------------------------------------------------------------------
// Polygons and drawing

void Calc_Sonderquerschnitt_Polygone(Sonderquerschnitt* section) {
  if (section == nullptr) return;
  const auto dwqb = std::make_unique<DWQB_Modell>();
  Load_Into_Analysis(*dwqb, section);
  // The extents are seeded by the first point found on whichever line has one; a section that
  // yields no points keeps its previous extents.
  bool first = true;
  for (int j = 0; j < section->line_count; ++j) {
    Sonderquerschnitt_Linie* l = section->lines[j];
    // The count drops to zero before the old arrays go, so that each `continue` below leaves the
    // line as a consistent empty polygon.
    l->polygon_count = 0;
    Mem_Free("sonder", __LINE__, "Calc_Sonderquerschnitt_Polygone", l->polygon_y);
    Mem_Free("sonder", __LINE__, "Calc_Sonderquerschnitt_Polygone", l->polygon_z);
    l->polygon_y = l->polygon_z = nullptr;
    const DWQB_Outline_Segment* segments = Get_DWQB_Line_Outline(*dwqb, j);
    if (segments == nullptr) continue;
    std::vector<Outline_Point> points;
    for (int k = 0; k < 10; ++k) {
      if (!Counts(segments[k])) continue;
      // Positions 2 and 7 get twice as many points as their chord count, for instance 8 for 4
      // chords; other curved positions get the count itself. No shift is applied here, so the
      // polygons stay in the coordinates of the nodes.
      Segment_Points(segments[k], k, [](int pos, int n) { return (pos == 2 || pos == 7) ? 2 * n : n; }, points, 0.0,
                     0.0, false);
    }
    if (points.empty()) continue;
    const std::size_t bytes = sizeof(double) * points.size();
    l->polygon_y = static_cast<double*>(Mem_Malloc("sonder", __LINE__, "Calc_Sonderquerschnitt_Polygone", bytes));
    l->polygon_z = static_cast<double*>(Mem_Malloc("sonder", __LINE__, "Calc_Sonderquerschnitt_Polygone", bytes));
    // Both arrays must exist or neither: if one allocation fails, the line ends up with null
    // pointers and a count of zero, and the loop goes on with the next line.
    if (l->polygon_y == nullptr || l->polygon_z == nullptr) {
      Mem_Free("sonder", __LINE__, "Calc_Sonderquerschnitt_Polygone", l->polygon_y);
      Mem_Free("sonder", __LINE__, "Calc_Sonderquerschnitt_Polygone", l->polygon_z);
      l->polygon_y = l->polygon_z = nullptr;
      continue;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      l->polygon_y[i] = points[i].x;
      l->polygon_z[i] = points[i].y;
      if (first) {
        section->y_min = section->y_max = points[i].x;
        section->z_min = section->z_max = points[i].y;
        first = false;
      }
      section->y_min = std::min(section->y_min, points[i].x);
      section->y_max = std::max(section->y_max, points[i].x);
      section->z_min = std::min(section->z_min, points[i].y);
      section->z_max = std::max(section->z_max, points[i].y);
    }
    // Set last, when both arrays are completely filled, since readers such as
    // Draw_Sonderquerschnitt go by this count alone.
    l->polygon_count = static_cast<int>(points.size());
  }
}

void Draw_Sonderquerschnitt(FILE* stream, Sonderquerschnitt* section, double x0, double y0, double x1, double y1) {
  if (stream == nullptr || section == nullptr) return;
  // The polygons and extents are recomputed on each call, so the drawing follows the current nodes
  // and lines and the arrays held by the section are replaced.
  Calc_Sonderquerschnitt_Polygone(section);
  const double width = section->y_max - section->y_min, height = section->z_max - section->z_min;
  // Written as a negated comparison so that a NaN extent is turned away as well as a zero one,
  // before it becomes a divisor.
  if (!(width > 0.0) || !(height > 0.0)) return;
  // One scale for both axes keeps the proportions. A section of 20 by 10 in a field of 100 by 100
  // gets min(5, 10) = 5 and fills 100 by 50, starting at (x0, y0).
  const double scale = std::min((x1 - x0) / width, (y1 - y0) / height);
  // Both axes are mirrored: y_max lands on x0 and y_min on x0 + width * scale, and likewise for z.
  auto X = [&](double y) { return (section->y_max - y) * scale + x0; };
  auto Y = [&](double z) { return (section->z_max - z) * scale + y0; };
  qdl::Write_Data(stream, "  4 %d\n", 2);
  qdl::Write_Data(stream, " 20 %d\n", 0);
  for (int j = 0; j < section->line_count; ++j) {
    const Sonderquerschnitt_Linie* l = section->lines[j];
    const int n = l->polygon_count;
    if (n <= 1) continue;
    qdl::Write_Data(stream, " 61\n");
    qdl::Write_Data(stream, " 50 %d %d %d\n", 79, 133, 162);
    qdl::Write_Data(stream, " 59\n");
    qdl::Write_Data(stream, " 20 33\n");
    qdl::Write_Data(stream, " 60\n");
    qdl::Write_Data(stream, " 18 %d\n", n);
    for (int i = 0; i < n; ++i) qdl::Write_Data(stream, " %f %f\n", X(l->polygon_y[i]), Y(l->polygon_z[i]));
    // The second pass writes the polygon's sides one by one instead of as a closed point list,
    // because single sides may have to be left out.
    qdl::Write_Data(stream, " 61\n");
    qdl::Write_Data(stream, " 50 %d %d %d\n", 0, 0, 0);
    qdl::Write_Data(stream, " 60\n");
    // The seams where lines are joined are not drawn.
    auto at_joint = [&](double y, double z) {
      // A point is a joint if it equals an end node of this line exactly and that node serves at
      // least two lines. The comparison has no tolerance; a point that differs by rounding is not
      // taken for a joint.
      for (const int k : {l->start, l->end}) {
        const Sonderquerschnitt_Knoten* node = section->nodes[k];
        if (node->uses >= 2 && node->y == y && node->z == z) return true;
      }
      return false;
    };
    for (int i = 0; i < n; ++i) {
      // The polygon does not repeat its first point, so the index wraps to draw the closing side.
      // A side is dropped as soon as one of its two ends is a joint.
      const int k = (i + 1) % n;
      if (at_joint(l->polygon_y[i], l->polygon_z[i]) || at_joint(l->polygon_y[k], l->polygon_z[k])) continue;
      qdl::Write_Data(stream, "1 %f %f", X(l->polygon_y[i]), Y(l->polygon_z[i]));
      qdl::Write_Data(stream, " %f %f\n", X(l->polygon_y[k]), Y(l->polygon_z[k]));
    }
  }
}

// ---------------------------------------------------------------------------
// Overall outline

int Fill_Outline_Special(Sonderquerschnitt* section, int mode, std::vector<std::vector<Outline_Point>>* pieces) {
  if (section == nullptr || pieces == nullptr) return 0;
  const auto dwqb = std::make_unique<DWQB_Modell>();
  Load_Into_Analysis(*dwqb, section);
  DWQB_Querschnittswerte values{};
  if (Get_DWQB_Querschnittswerte(*dwqb, &values) == 0) return 0;
  // The shift moves the centroid to the origin, which is the coordinate system in which the
  // contours, their box and the prism are expressed.
  const double dx = -values.y_s, dy = -values.z_s;
  // All slots exist even if they stay empty, because slot numbers carry meaning: piece p belongs
  // to line p / 2, and p % 2 tells the face.
  pieces->assign(static_cast<std::size_t>(2 * section->line_count), {});
  auto rule = [mode](int pos, int n) {
    // For a chord count of 8, positions 2 and 7 get 8, 16 or 6 points in modes 0, 1 and 2, and
    // other curved positions get 2, 8 or 2. The counts of mode 2 are even, as the marking of arc
    // middles needs: 6 points make three arcs and 2 points make one.
    if (pos == 2 || pos == 7) return mode == 0 ? n : (mode == 1 ? 2 * n : 6);
    return mode == 1 ? n : 2;
  };
  for (int j = 0; j < section->line_count; ++j) {
    const DWQB_Outline_Segment* segments = Get_DWQB_Line_Outline(*dwqb, j);
    if (segments == nullptr) continue;
    for (int k = 1; k < 10; ++k) {
      // Positions 0 and 5 do not enter a piece. Positions 1 to 4 go into the even slot of the line
      // and 6 to 9 into the odd one, in ascending order.
      if (k == 5 || !Counts(segments[k])) continue;
      auto& piece = (*pieces)[static_cast<std::size_t>(2 * j + (k > 5 ? 1 : 0))];
      Segment_Points(segments[k], k, rule, piece, dx, dy, mode == 2);
    }
  }
  return static_cast<int>(pieces->size());
}

// Sorts the line ends at the node by the angle at which they leave it and answers the one after
// the given line, as 2 * line + flag. That number is also the slot of the piece that leads away
// from the node: flag 0 means the line starts here, flag 1 that it ends here.
int Get_Next_Line_at_Node(const Sonderquerschnitt* section, int node, int line) {
  if (section == nullptr || node < 0 || node >= section->node_count || section->nodes[node]->uses <= 0) return 0;
  struct Entry {
    int line, flag;
    double angle;
  };
  std::vector<Entry> entries;
  // The use count of the node bounds the search, so both loops stop once that many line ends are
  // found.
  const auto uses = static_cast<std::size_t>(section->nodes[node]->uses);
  for (int j = 0; j < section->line_count && entries.size() < uses; ++j) {
    const Sonderquerschnitt_Linie* l = section->lines[j];
    for (int flag = 0; flag < 2 && entries.size() < uses; ++flag) {
      if ((flag == 0 ? l->start : l->end) != node) continue;
      const Sonderquerschnitt_Knoten* here = section->nodes[flag == 0 ? l->start : l->end];
      const Sonderquerschnitt_Knoten* there = section->nodes[flag == 0 ? l->end : l->start];
      double dy = there->y - here->y, dz = there->z - here->z;
      // A curved line leaves the node along its tangent, not along its chord, so the direction to
      // the other end is replaced; sorting by chords could put lines in the wrong order.
      if (l->arc != 0.0) {
        // centre on the bisector of the chord start -> end, m to its right
        const Sonderquerschnitt_Knoten* s = section->nodes[l->start];
        const Sonderquerschnitt_Knoten* e = section->nodes[l->end];
        const double cy = e->y - s->y, cz = e->z - s->z, c = std::hypot(cy, cz);
        if (c > 0.0) {
          // m is the signed distance from the middle of the chord to the centre. For a chord of 8
          // and a rise of 2 it is (16 - 4) / 4 = 3, which gives a radius of 5; for a half circle
          // it is 0.
          const double h = c / 2, f = l->arc;
          const double m = (h * h - f * f) / (2 * f);
          const double ux = cy / c, uz = cz / c;  // chord direction; right normal (uz, -ux)
          const double my = (s->y + e->y) / 2, mz = (s->z + e->z) / 2;
          const double centre_y = my + m * uz, centre_z = mz - m * ux;
          const double top_y = my - f * uz, top_z = mz + f * ux;  // the arc's middle (left for f > 0)
          const double ry = here->y - centre_y, rz = here->z - centre_z;
          // The cross product tells which way round the centre leads from this node to the arc's
          // middle. For an arc from (0, 0) to (8, 0) with rise 2, the centre is (4, -3) and the
          // radius at the start (-4, 3); the product is -20, so the turned radius becomes (3, 4),
          // pointing into the arc.
          const double sense = ry * (top_z - centre_z) - rz * (top_y - centre_y) > 0 ? 1.0 : -1.0;
          dy = -rz * sense;
          dz = ry * sense;
        }
      }
      const double length = std::hypot(dy, dz);
      const double angle = length > 0.0 ? std::atan2(dz / length, dy / length) : 0.0;
      entries.push_back(Entry{j, flag, angle});
    }
  }
  // Ascending order by exchange; the chaining depends on one consistent sense of rotation at all
  // nodes.
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (entries[j].angle < entries[i].angle) std::swap(entries[i], entries[j]);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].line != line) continue;
    const Entry& next = entries[(i + 1) % entries.size()];
    return 2 * next.line + next.flag;
  }
  return 0;
}

// Signed area between a chord and its arc, to be added to the polygon area. A positive rise lies
// left of the chord, on the inner side of a counterclockwise contour, and therefore takes area
// away; a negative rise adds it.
double Calc_Arc_Segment_Area(double x1, double y1, double x2, double y2, double s) {
  const double c = std::hypot(x2 - x1, y2 - y1);
  if (c < 1e-4 || s == 0.0) return 0.0;
  const double sign = s > 0 ? -1.0 : 1.0;
  const double as = std::fabs(s);
  // Half circle, where the rise equals half the chord: pi / 2 times the squared rise, taken
  // directly within a relative tolerance.
  if (std::fabs((c - 2 * as) / c) < 1e-4) return sign * 1.570796327 * s * s;
  // For a chord of 8 and a rise of 2, r = (16 + 4) / 4 = 5, a = 3 and A = 25 * asin(0.8) - 12,
  // about 11.18. The clamps below keep rounding from pushing the root or the arcsine out of its
  // domain.
  const double r = (c * c / 4 + s * s) / (2 * as);
  const double a = std::sqrt(std::max(r * r - c * c / 4, 0.0));
  const double alpha = std::asin(std::min(c / (2 * r), 1.0));
  const double A = r * r * alpha - (c / 2) * a;
  // A rise beyond half the chord means more than half a circle, so the small segment is subtracted
  // from the full circle. Chord 8 with rise 8 also has r = 5 and gives 78.54 - 11.18 = 67.36.
  return c - 2 * as > 0 ? sign * A : sign * (3.141592654 * r * r - A);
}

// Counts the contour sides that a horizontal ray crosses to the left of the point; an odd count
// means inside. Arcs are taken as their chords, and an empty list answers 0.
int Is_Point_in_Outline(double x, double y, const std::vector<Outline_Point>& points) {
  const long X = static_cast<long>(x * 1000.0), Y = static_cast<long>(y * 1000.0);
  // Coordinates are cut to whole thousandths, so a ray at a half value can never pass through a
  // corner. A side that crosses it also has by != ay, which makes the division below possible.
  const double ray = Y + 0.5;
  int crossings = 0;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double ax = static_cast<double>(static_cast<long>(points[i].x * 1000.0));
    const double ay = static_cast<double>(static_cast<long>(points[i].y * 1000.0));
    const double bx = static_cast<double>(static_cast<long>(points[(i + 1) % n].x * 1000.0));
    const double by = static_cast<double>(static_cast<long>(points[(i + 1) % n].y * 1000.0));
    // A point within about two thousandths of a corner in both directions counts as outside,
    // whatever the crossings say.
    if (std::fabs(X - ax) < 2 && std::fabs(Y - ay) < 2) return 0;
    if ((ay < ray) != (by < ray)) {
      const double cross = ax + (bx - ax) * (ray - ay) / (by - ay);
      if (cross < X) ++crossings;
    }
  }
  return crossings % 2;
}

void Free_OverAll_Outline(Overall_Outline& outline) { outline = Overall_Outline{}; }

int Create_OverAll_Outline(Sonderquerschnitt* section, int mode, Overall_Outline& outline) {
  // Emptied before the first possible failure, so a return of 0 never leaves an old outline
  // behind.
  Free_OverAll_Outline(outline);
  std::vector<std::vector<Outline_Point>> pieces;
  const int count = Fill_Outline_Special(section, mode, &pieces);
  if (count == 0) return 0;

  // 1. Join the pieces into closed chains; every piece is taken once.
  std::vector<std::vector<Outline_Point>> chains;
  for (int i = 0; i + 1 < count; ++i) {
    if (pieces[static_cast<std::size_t>(i)].empty()) continue;
    // Taking the points out and clearing the slot is what makes a piece be used once; the outer
    // loop later skips the slot as empty.
    std::vector<Outline_Point> chain = std::move(pieces[static_cast<std::size_t>(i)]);
    pieces[static_cast<std::size_t>(i)].clear();
    int p = i;
    for (int steps = 0;; ++steps) {
      const Sonderquerschnitt_Linie* l = section->lines[p / 2];
      // Even pieces run from start to end of their line and odd ones back, so the node reached is
      // the end or the start respectively.
      const int node = p % 2 == 0 ? l->end : l->start;
      // Stops a walk that never returns to its first piece; the chain is then closed by force and
      // still handled as a contour.
      if (steps > count) {
        // The lines at this node cannot be ordered into a contour.
        std::printf("Create_OverAll_Outline: Kontur am Knoten %d nicht geschlossen\n", node);
        chain.push_back(chain.front());
        break;
      }
      const int q = Get_Next_Line_at_Node(section, node, p / 2);
      if (q == i) {
        // The first point is repeated to close the contour unless the chain already ends within
        // 0.001 of it.
        if (Distance(chain.back(), chain.front()) >= 0.001) chain.push_back(chain.front());
        break;
      }
      auto& next = pieces[static_cast<std::size_t>(q)];
      // A piece without points, or one already used, is passed over: the walk goes on from the far
      // node of its line.
      if (next.empty()) {
        p = q;
        continue;
      }
      // Where the pieces touch, the shared point is kept once, otherwise the contour would gain a
      // segment of practically no length.
      const bool joined = Distance(chain.back(), next.front()) < 0.001;
      chain.insert(chain.end(), next.begin() + (joined ? 1 : 0), next.end());
      next.clear();
      p = q;
    }
    // 2. Points closer than 1e-5 to their predecessor are merged; the last stays.
    std::vector<Outline_Point> filtered;
    for (std::size_t k = 0; k < chain.size(); ++k) {
      filtered.push_back(chain[k]);
      // At most one follower is dropped per kept point, and k + 2 < size protects the last point,
      // which closes the contour.
      if (k + 2 < chain.size() && Distance(chain[k], chain[k + 1]) < 1e-5) ++k;
    }
    chains.push_back(std::move(filtered));
  }

  Overall_Outline& o = outline;
  bool first = true;
  for (auto& chain : chains) {
    // 4. Arc middles become rises (mode 2).
    if (mode == 2) {
      std::vector<Outline_Point> arcs;
      for (std::size_t k = 0; k < chain.size(); ++k) {
        const Outline_Point& P = chain[k];
        // The middle P between the kept point A and the next point B is dropped, and A takes its
        // signed distance from the chord. With A (0, 0), P (4, 2) and B (8, 0) the rise is 16 / 8
        // = 2, positive because P lies to the left of A -> B.
        if (P.s > 0 && k > 0 && k + 1 < chain.size() && !arcs.empty()) {
          Outline_Point& A = arcs.back();
          const Outline_Point& B = chain[k + 1];
          const double d = std::hypot(B.x - A.x, B.y - A.y);
          A.s = d > 0 ? ((P.y - A.y) * (B.x - A.x) - (P.x - A.x) * (B.y - A.y)) / d : 0.0;
          continue;
        }
        // A middle without a neighbour on both sides cannot form an arc and stays as an ordinary
        // point with rise 0.
        arcs.push_back(Outline_Point{P.x, P.y, P.s > 0 ? 0.0 : P.s});
      }
      chain = std::move(arcs);
    }
    // 3. and 5. The box and the edge with its signed area.
    Edge edge;
    edge.points = chain;
    for (std::size_t k = 0; k < chain.size(); ++k) {
      const Outline_Point& P = chain[k];
      if (first) {
        o.x_min = o.x_max = P.x;
        o.y_min = o.y_max = P.y;
        first = false;
      }
      o.x_min = std::min(o.x_min, P.x);
      o.x_max = std::max(o.x_max, P.x);
      o.y_min = std::min(o.y_min, P.y);
      o.y_max = std::max(o.y_max, P.y);
      if (k + 1 < chain.size()) {
        const Outline_Point& Q = chain[k + 1];
        // Shoelace sum: a square of side 2 gives 4 when run counterclockwise and -4 clockwise.
        // This sign decides below between part and hole.
        edge.area += 0.5 * (P.x * Q.y - P.y * Q.x);
        if (P.s != 0.0) edge.area += Calc_Arc_Segment_Area(P.x, P.y, Q.x, Q.y, P.s);
      }
    }
    o.edges.push_back(std::move(edge));
  }
  // 6. Parts; 7. holes by their first point.
  for (int e = 0; e < static_cast<int>(o.edges.size()); ++e) {
    // Contours of zero area become neither part nor hole but keep their place in edges, so indices
    // stay valid.
    if (o.edges[static_cast<std::size_t>(e)].area > 0) {
      Part part;
      part.outer = e;
      part.area = o.edges[static_cast<std::size_t>(e)].area;
      o.area += part.area;
      o.parts.push_back(part);
    }
  }
  for (Part& part : o.parts) {
    for (int e = 0; e < static_cast<int>(o.edges.size()); ++e) {
      const Edge& hole = o.edges[static_cast<std::size_t>(e)];
      if (!(hole.area < 0) || hole.points.empty()) continue;
      if (Is_Point_in_Outline(hole.points.front().x, hole.points.front().y,
                              o.edges[static_cast<std::size_t>(part.outer)].points)) {
        part.holes.push_back(e);
        // Hole areas are negative, so adding them gives the net area: 100 and -36 leave 64.
        part.area += hole.area;
        o.area += hole.area;
      }
    }
  }
  return static_cast<int>(o.parts.size());
}

void Create_Circle_Outline(double d, int mode, Overall_Outline& outline) {
  Free_OverAll_Outline(outline);
  const double r = d / 2;
  // Mode 2 needs two points, each starting a half circle. Its rise is -r because the arc bulges to
  // the right of the chord, away from the inside of this counterclockwise contour.
  const int n = mode == 0 ? 24 : mode == 1 ? 60 : mode == 2 ? 2 : 24;
  Edge edge;
  for (int i = 0; i < n; ++i) {
    const double phi = i * 6.283185307 / n;
    edge.points.push_back(Outline_Point{r * std::cos(phi), r * std::sin(phi), mode == 2 ? -r : 0.0});
  }
  // The closing point is written out instead of computed at the full angle, so that it equals the
  // first one without rounding.
  edge.points.push_back(Outline_Point{r, 0.0, 0.0});
  // The area is that of the true circle in all modes, although 24 chords enclose about 1.1 % less.
  edge.area = 0.785398 * d * d;
  outline.edges.push_back(edge);
  Part part;
  part.outer = 0;
  part.area = edge.area;
  outline.parts.push_back(part);
  outline.area = edge.area;
  outline.x_min = outline.y_min = -r;
  outline.x_max = outline.y_max = r;
}

int Get_Outline_Part_Count(const Overall_Outline& outline) { return static_cast<int>(outline.parts.size()); }
double Get_Outline_Area(const Overall_Outline& outline) { return outline.area; }
double Get_Outline_Part_Area(const Overall_Outline& outline, int part) {
  return part >= 0 && part < Get_Outline_Part_Count(outline) ? outline.parts[static_cast<std::size_t>(part)].area
                                                              : 0.0;
}

int Get_Outline_Hole_Count(const Overall_Outline& outline, int part) {
  if (part < 0 || part >= Get_Outline_Part_Count(outline)) return 0;
  return static_cast<int>(outline.parts[static_cast<std::size_t>(part)].holes.size());
}

// Counts points without the repeated closing one; an unknown part or edge gives 0.
int Get_Outline_Point_Count(const Overall_Outline& outline, int part, int edge) {
  const Edge* e = Find_Edge(outline, part, edge);
  return e != nullptr ? Segment_Count(*e) : 0;
}

int Get_Outline_Point(const Overall_Outline& outline, int part, int edge, int k, double* x, double* y, double* s) {
  const Edge* e = Find_Edge(outline, part, edge);
  // k may equal the answer of Get_Outline_Point_Count, which reads the closing point; a caller can
  // thus fetch both ends of the last segment without wrapping.
  if (e == nullptr || k < 0 || k >= static_cast<int>(e->points.size())) return 0;
  const Outline_Point& p = e->points[static_cast<std::size_t>(k)];
  if (x) *x = p.x;
  if (y) *y = p.y;
  if (s) *s = p.s;
  return 1;
}

// ---------------------------------------------------------------------------
// Section prism

void Normalize_Vector(double* v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays as it is, so coincident points produce a zero normal instead of NaN.
  if (length == 0.0) return;
  for (int i = 0; i < 3; ++i) v[i] /= length;
}

namespace {

// The columns of M are the images of the local axes: (1, 0, 0) maps to M[0..2]. `out` must not be
// the same array as `v`, since v is read again after out[0] has been written.
void Map(const double* M, const double* v, double* out) {
  for (int i = 0; i < 3; ++i) out[i] = M[i] * v[0] + M[3 + i] * v[1] + M[6 + i] * v[2];
}

void Corner(FILE* f, const double* origin, const double* M, const Outline_Point& p, int flag, const double* normal) {
  // The section lies in the plane of the second and third local axes; the first runs along the
  // member.
  const double local[3] = {0.0, p.x, p.y};
  double point[3];
  Transform_Foto_Point(origin, M, local, point);
  double n[3] = {0.0, 0.0, 0.0};
  if (normal != nullptr) Map(M, normal, n);
  Print_C(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, point[0], point[1], point[2], n[0], n[1], n[2]);
}

// Normalised side normal (0, Q.y - P.y, P.x - Q.x) of the segment P -> Q.
void Side_Normal(const Outline_Point& P, const Outline_Point& Q, double* n) {
  // With the material on the left of P -> Q, this vector points away from it, on outer contours as
  // well as on clockwise holes.
  n[0] = 0.0;
  n[1] = Q.y - P.y;
  n[2] = P.x - Q.x;
  Normalize_Vector(n);
}

// Writes an end face as a single corner list. Holes are tied in by going from the first outer
// point to the hole, round it, and back to that same outer point.
void Write_Cap(FILE* f, const Overall_Outline& outline, const Part& part, int colour, const double* origin,
               const double* M, double direction) {
  const bool holes = !part.holes.empty();
  std::vector<int> edges = {part.outer};
  edges.insert(edges.end(), part.holes.begin(), part.holes.end());
  int corners = 0;
  for (int e : edges) corners += Segment_Count(outline.edges[static_cast<std::size_t>(e)]);
  // Has to match the number of Corner calls below: each contour repeats its first point and each
  // hole adds one return to the outer contour. An outer contour of 4 and a hole of 4 make 8 + 2 +
  // 1 = 11.
  if (holes) corners += 2 * static_cast<int>(part.holes.size()) + 1;
  std::fprintf(f, "%d %d 0\n", corners, colour);
  const double face[3] = {direction, 0.0, 0.0};
  double normal[3];
  Map(M, face, normal);
  Print_C(f, "%.5f %.5f %.5f\n", normal[0], normal[1], normal[2]);
  const Edge& outer = outline.edges[static_cast<std::size_t>(part.outer)];
  for (std::size_t j = 0; j < edges.size(); ++j) {
    const Edge& edge = outline.edges[static_cast<std::size_t>(edges[j])];
    const int n = Segment_Count(edge);
    for (int k = 0; k < n; ++k) {
      double side[3];
      Side_Normal(edge.points[static_cast<std::size_t>(k)], edge.points[static_cast<std::size_t>(k + 1)], side);
      // The corner normal lies halfway between the face direction and the side normal, so the end
      // face and the side faces share the shading at their common edge.
      double m[3] = {direction, side[1], side[2]};
      Normalize_Vector(m);
      // 999 marks a corner reached by crossing over from another contour: the first one of a hole
      // here, and the return to the outer contour below.
      Corner(f, origin, M, edge.points[static_cast<std::size_t>(k)], (j > 0 && k == 0) ? 999 : 1, m);
    }
    if (holes) {
      Corner(f, origin, M, edge.points.front(), 0, nullptr);
      if (j > 0) Corner(f, origin, M, outer.points.front(), 999, nullptr);
    }
  }
}

}  // namespace

void Transform_Foto_Point(const double* origin, const double* M, const double* local, double* out) {
  double v[3];
  Map(M, local, v);
  // The factor turns section coordinates in cm into the metres of the scene, for instance 15 into
  // 0.15.
  for (int i = 0; i < 3; ++i) out[i] = origin[i] + 0.01 * v[i];
}

void Write_Foto_Querschnitt(Sonderquerschnitt* section, Overall_Outline& outline, FILE* stream, int colour, int mode,
                            const double* A, const double* B, const double* M, bool round) {
  if (section != nullptr) Create_OverAll_Outline(section, mode, outline);
  // The outline is used up even when nothing can be written, so callers find it empty on both ways
  // out.
  if (stream == nullptr || A == nullptr || B == nullptr || M == nullptr) {
    Free_OverAll_Outline(outline);
    return;
  }
  for (const Part& part : outline.parts) {
    std::vector<int> edges = {part.outer};
    edges.insert(edges.end(), part.holes.begin(), part.holes.end());
    for (int e : edges) {
      const Edge& edge = outline.edges[static_cast<std::size_t>(e)];
      const int n = Segment_Count(edge);
      // One four-cornered face per segment. The rise s is not read here, so curves come out as
      // finely as the mode has split them.
      for (int k = 0; k < n; ++k) {
        const Outline_Point& P = edge.points[static_cast<std::size_t>(k)];
        const Outline_Point& Q = edge.points[static_cast<std::size_t>(k + 1)];
        std::fprintf(stream, "4 %d 1\n", colour);
        double side[3], normal[3];
        Side_Normal(P, Q, side);
        Map(M, side, normal);
        Print_C(stream, "%.5f %.5f %.5f\n", normal[0], normal[1], normal[2]);
        // On a round surface each corner has the radial normal.
        double radial_P[3] = {0.0, P.x, P.y}, radial_Q[3] = {0.0, Q.x, Q.y};
        Normalize_Vector(radial_P);
        Normalize_Vector(radial_Q);
        // The corners go P, Q at A and then Q, P at B, which runs round the face; P, Q, P, Q would
        // make it cross itself.
        Corner(stream, A, M, P, 0, round ? radial_P : nullptr);
        Corner(stream, A, M, Q, 0, round ? radial_Q : nullptr);
        Corner(stream, B, M, Q, 0, round ? radial_Q : nullptr);
        Corner(stream, B, M, P, 0, round ? radial_P : nullptr);
      }
    }
  }
  // The end faces look in opposite directions along the member, -1 at A and +1 at B, and follow
  // after all side faces.
  for (const Part& part : outline.parts) Write_Cap(stream, outline, part, colour, A, M, -1.0);
  for (const Part& part : outline.parts) Write_Cap(stream, outline, part, colour, B, M, 1.0);
  Free_OverAll_Outline(outline);
}

}  // namespace kuvo
