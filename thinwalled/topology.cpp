// Winged-edge structure of the thin-walled model: the neighbours of every
// line in angular order at its two nodes (the wings), the connected parts,
// and the faces of the planar graph, each walked once and classified as a
// closed cell or as the outer boundary of a part. The result is tested
// against Euler's relation n_nodes + n_cells = n_lines + n_parts.
//
// A structure that is not sound (more than 100 lines at a node, a face walk
// that breaks off, a line side left in no face, Euler's relation failing over
// the nodes that lines use) is a topology error: the diagnostic line is
// printed and error 8 stops the analysis, since every section value would be
// integrated over a broken structure.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "thinwalled/dwqb.h"

namespace kuvo {

namespace {

constexpr int kNode_Line_Capacity = 100;
constexpr std::uint32_t kWalk_Bits_Mask = 15;  // bits 0x1 to 0x8 of the face flags
constexpr std::uint32_t kLeft_Walk_Start = kFace_Tag_Left | kFace_Turn_CW | kFace_Left_Pass;     // 0x29
constexpr std::uint32_t kRight_Walk_Start = kFace_Tag_Right | kFace_Turn_CCW | kFace_Right_Pass;  // 0x16

bool Touches(const DWQB_Line* line, const DWQB_Node* node) { return line->start == node || line->end == node; }

// The first line from `line` onward that has an end at the node.
DWQB_Line* _Find_Node_Line(DWQB_Line* line, const DWQB_Node* node) {
  for (; line; line = line->next) {
    if (Touches(line, node)) return line;
  }
  return nullptr;
}

// Collects the lines at the node in list order, at most `capacity`; answers
// how many lines touch the node in all (which may exceed the capacity).
int _Collect_Node_Lines(DWQB_Line* first, const DWQB_Node* node, DWQB_Line** lines, int capacity, int* stored) {
  int total = 0;
  *stored = 0;
  for (DWQB_Line* line = _Find_Node_Line(first, node); line; line = _Find_Node_Line(line->next, node)) {
    if (*stored < capacity) lines[(*stored)++] = line;
    ++total;
  }
  return total;
}

// Outgoing direction of a line at one of its nodes, 0 .. 2 pi: the tangent
// theta + alpha leaving the start, theta - alpha + pi leaving the end.
double Outgoing_Angle(const DWQB_Line* line, const DWQB_Node* node) {
  const double pi = 4.0 * std::atan(1.0);
  const double two_pi = 8.0 * std::atan(1.0);
  const DWQB_Line_Geometry& g = line->geometry;
  double angle = line->start == node ? g.theta + g.alpha : g.theta - g.alpha + pi;
  angle = std::fmod(angle, two_pi);
  if (angle < 0.0) angle += two_pi;
  return angle;
}

// The lines at the node sorted counter-clockwise by their outgoing angle.
int _Sorted_Node_Lines(const DWQB_Modell& model, const DWQB_Node* node, DWQB_Line** lines, int capacity,
                       int* total) {
  int stored = 0;
  *total = _Collect_Node_Lines(DWQB_First_Line(model), node, lines, capacity, &stored);
  if (stored > 1) {
    std::stable_sort(lines, lines + stored, [node](const DWQB_Line* a, const DWQB_Line* b) {
      return Outgoing_Angle(a, node) < Outgoing_Angle(b, node);
    });
  }
  return stored;
}

// Gives every line from `first` onward that has no part yet and an end at
// the node the leader; answers how many.
int _Assign_Node_Lines_To_Part(const DWQB_Node* node, DWQB_Line* leader, DWQB_Line* first) {
  if (node == nullptr) return 0;
  int added = 0;
  for (DWQB_Line* line = first; line; line = line->next) {
    if (line->topology.part_leader == nullptr && Touches(line, node)) {
      line->topology.part_leader = leader;
      ++added;
    }
  }
  return added;
}

int Add_Chord_Area(double y1, double z1, double y2, double z2, double, double, void* datum) {
  *static_cast<double*>(datum) += Calc_Triangle_Moment(y1, z1, y2, z2, 0, 0);
  return 1;
}

// One step of a face walk: the next line and its flags.
bool _Next_Winged_Outline_Line(DWQB_Line** line_io, std::uint32_t* flags_io) {
  DWQB_Line* line = *line_io;
  const std::uint32_t flags = *flags_io;
  const DWQB_Node* node = (flags & kFace_Right_Pass) ? line->start : line->end;
  *line_io = nullptr;
  const DWQB_Line_Topology& tp = line->topology;
  DWQB_Line* wing = nullptr;
  bool valid = true;
  if ((flags & kFace_Turn_CW) && (flags & kFace_Left_Pass)) wing = tp.wing_end_cw;
  else if ((flags & kFace_Turn_CW) && (flags & kFace_Right_Pass)) wing = tp.wing_start_ccw;
  else if ((flags & kFace_Turn_CCW) && (flags & kFace_Left_Pass)) wing = tp.wing_end_ccw;
  else if ((flags & kFace_Turn_CCW) && (flags & kFace_Right_Pass)) wing = tp.wing_start_cw;
  else valid = false;
  if (!valid) {
    std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->number, flags);
    return false;
  }
  std::uint32_t next = flags & ~kWalk_Bits_Mask;
  if (wing == nullptr) {
    // Alone at this node: the walk turns around onto the other side.
    next |= (flags & kFace_Right_Pass) ? kFace_Left_Pass : kFace_Right_Pass;
    next |= (flags & kFace_Turn_CW) ? kFace_Turn_CCW : kFace_Turn_CW;
    wing = line;
  } else if (wing->end == node) {
    next |= kFace_Right_Pass;
    if (flags & kFace_Turn_CW) next |= (flags & kFace_Right_Pass) ? kFace_Turn_CW : kFace_Turn_CCW;
    else next |= (flags & kFace_Right_Pass) ? kFace_Turn_CCW : kFace_Turn_CW;
  } else if (wing->start == node) {
    next |= kFace_Left_Pass;
    if (flags & kFace_Turn_CW) next |= (flags & kFace_Left_Pass) ? kFace_Turn_CW : kFace_Turn_CCW;
    else next |= (flags & kFace_Left_Pass) ? kFace_Turn_CCW : kFace_Turn_CW;
  } else {
    std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->number, flags);
    return false;
  }
  *line_io = wing;
  *flags_io = next;
  return true;
}

// Walks the face on the side of S given by F0 and classifies it. Answers
// false when the walk broke off (the face is then not classified).
bool _Winged_Edge_Outline(DWQB_Line* S, std::uint32_t F0) {
  DWQB_Line* line = S;
  std::uint32_t flags = F0;
  int count = 0;
  double area = 0.0;
  do {
    DWQB_Line_Topology& tp = line->topology;
    const bool left = (flags & kFace_Left_Pass) != 0;
    const bool right = (flags & kFace_Right_Pass) != 0;
    DWQB_Line** face = left ? &tp.left_face : &tp.right_face;
    std::uint32_t* face_flags = left ? &tp.left_flags : &tp.right_flags;
    DWQB_Line* other_face = left ? tp.right_face : tp.left_face;
    const std::uint32_t other_flags = left ? tp.right_flags : tp.left_flags;
    if ((!left && !right) || *face != nullptr) {
      std::printf("Fehler in _Winged_Edge_Outline: line %d\n", S->number);
      return false;
    }
    *face = S;
    *face_flags = flags;
    // A line passed on both sides by the same walk encloses nothing.
    if (other_face == S && (other_flags & kFace_Tags) == (flags & kFace_Tags)) --count;
    else ++count;
    area += _Line_Side_Area(line, flags);
    if (!_Next_Winged_Outline_Line(&line, &flags)) {
      std::printf("Fehler in _Winged_Edge_Outline: line %d\n", S->number);
      return false;
    }
  } while (!(line == S && flags == F0));
  std::uint32_t& s_flags = (F0 & kFace_Left_Pass) ? S->topology.left_flags : S->topology.right_flags;
  s_flags |= (count != 0 && area >= 0.0) ? kFace_Cell : kFace_Outer;
  return true;
}

void _Copy_Face_Flags(const DWQB_Line* face, std::uint32_t* flags) {
  if (face == nullptr || flags == nullptr) return;
  std::uint32_t face_flags;
  if (*flags & kFace_Tag_Left) face_flags = face->topology.left_flags;
  else if (*flags & kFace_Tag_Right) face_flags = face->topology.right_flags;
  else return;
  *flags |= face_flags & (kFace_Cell | kFace_Outer);
}

}  // namespace

double _Line_Side_Area(const DWQB_Line* line, std::uint32_t flags) {
  double area = 0.0;
  Walk_DWQB_Line_Geometry(&line->geometry, -1, Add_Chord_Area, &area);
  return (flags & kFace_Right_Pass) ? -area : area;
}

int _Winged_Edge_Structure(DWQB_Modell& model, DWQB_Topology_Counts* counts) {
  bool sound = true;
  DWQB_Topology_Counts n{};

  // 1. Clear the fields.
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    line->topology = DWQB_Line_Topology{};
    ++n.lines;
  }

  // 2. Wings: the neighbours in angular order at every node.
  DWQB_Line* sorted[kNode_Line_Capacity];
  for (DWQB_Node* node = DWQB_First_Node(model); node; node = node->next) {
    ++n.nodes;
    if (_Find_Node_Line(DWQB_First_Line(model), node) != nullptr) ++n.used_nodes;
    if (node->uses <= 1) continue;
    int total = 0;
    const int k = _Sorted_Node_Lines(model, node, sorted, kNode_Line_Capacity, &total);
    if (total > kNode_Line_Capacity) {
      std::printf("_Winged_Edge_Structure: Knoten %d hat %d Linien, mehr als %d\n", node->number, total,
                  kNode_Line_Capacity);
      sound = false;
    }
    if (k <= 1) continue;
    for (int i = 0; i < k; ++i) {
      DWQB_Line* line = sorted[i];
      DWQB_Line* next = sorted[(i + 1) % k];
      DWQB_Line* previous = sorted[(i + k - 1) % k];
      if (line->start == node) {
        line->topology.wing_start_ccw = next;
        line->topology.wing_start_cw = previous;
      } else if (line->end == node) {
        line->topology.wing_end_cw = previous;
        line->topology.wing_end_ccw = next;
      } else {
        std::printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->number, line->number);
        sound = false;
      }
    }
  }

  // 3. Parts: every line without a part leads a new one; lines sharing a
  // node with the part join it until a pass adds none.
  for (DWQB_Line* leader = DWQB_First_Line(model); leader; leader = leader->next) {
    if (leader->topology.part_leader != nullptr) continue;
    leader->topology.part_leader = leader;
    ++n.parts;
    int added;
    do {
      added = 0;
      for (DWQB_Line* line = leader; line; line = line->next) {
        if (line->topology.part_leader != leader) continue;
        added += _Assign_Node_Lines_To_Part(line->start, leader, leader->next);
        added += _Assign_Node_Lines_To_Part(line->end, leader, leader->next);
      }
    } while (added > 0);
  }

  // 4. Faces.
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    if (line->topology.left_face == nullptr) {
      if (!_Winged_Edge_Outline(line, kLeft_Walk_Start)) sound = false;
      if (line->topology.left_flags & kFace_Cell) ++n.cells;
    }
    if (line->topology.right_face == nullptr) {
      if (!_Winged_Edge_Outline(line, kRight_Walk_Start)) sound = false;
      if (line->topology.right_flags & kFace_Cell) ++n.cells;
    }
  }

  // 5. Every line side takes the classification of its face.
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    DWQB_Line_Topology& tp = line->topology;
    _Copy_Face_Flags(tp.right_face, &tp.right_flags);
    if (tp.right_face == nullptr) {
      std::printf("_Winged_Edge_Structure: Line[%d,rechts] nicht verknüpft.\n", line->number);
      sound = false;
    }
    _Copy_Face_Flags(tp.left_face, &tp.left_flags);
    if (tp.left_face == nullptr) {
      std::printf("_Winged_Edge_Structure: Line[%d,links] nicht verknüpft.\n", line->number);
      sound = false;
    }
  }

  // 6. Euler's relation. The line is printed over all nodes; an unused node
  // (which imported sections may carry) is no error, so the relation that
  // decides is the one over the nodes that lines use.
  const int euler = n.nodes + n.cells - n.lines - n.parts;
  if (euler != 0) {
    std::printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                n.nodes, n.cells, n.lines, n.parts, euler);
  }
  if (n.used_nodes + n.cells - n.lines - n.parts != 0) sound = false;

  if (counts != nullptr) *counts = n;
  if (!sound) Set_DWQB_Error(model, kDWQB_Error_Topology);
  return sound ? 1 : 0;
}

}  // namespace kuvo
