// Result records of the outline pipeline and the shear groups of the parts.
//
// One block holds, in this order: the whole-section record, the all-lines
// record, the part records, the line records, the part references and the
// line references. A second block holds one shear-group entry per line.
// Both grow when a larger section arrives and are never shrunk.
//
// A shear group is a chain of lines along which the open shear flows and the
// warping ordinates are accumulated: it starts at a free end (or, when a
// closed cell has to be opened, at a node of the best-ranked line) and runs
// through nodes where exactly two lines meet.
#include <cstdio>
#include <cstring>

#include "common/mem.h"
#include "thinwalled/dwqb_analysis.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {
namespace {

// Grows a block to at least `size` bytes; the old block stays on failure.
bool Grow_Block(const DWQB_Modell& model, void** block, std::size_t* capacity, std::size_t size,
                const char* function) {
  // Tested before the capacity, so a set flag makes the call fail even when the present block is
  // large enough.
  if (model.growth_refused) return false;
  // The null test matters for an empty section: size 0 fits capacity 0, yet a block must still
  // exist before anything is laid out in it.
  if (size <= *capacity && *block != nullptr) return true;
  void* grown = Mem_Realloc("dwqb", __LINE__, function, *block, size == 0 ? 1 : size);
  if (grown == nullptr) return false;
  *block = grown;
  *capacity = size;
  return true;
}

// A line counts as placed once Build_Shear_Groups has hung an entry on its record; the null before
// that comes from the memset in _Init_Result_Buffer.
bool Placed(const DWQB_Line* line) {
  const DWQB_Teil* record = line->result;
  return record != nullptr && record->entry_list != nullptr;
}

// The line references of a part.
DWQB_Line* Child_Line(const DWQB_Teil* part, int i) {
  // In a part, children is a list of record references, but in a line record the same field holds
  // the line itself, hence the two different casts.
  auto** children = static_cast<DWQB_Teil**>(part->children);
  return static_cast<DWQB_Line*>(children[i]->children);
}

// A counted side: the closed-cell bit set and a face.
struct Cell_Side {
  const DWQB_Line* face;
  // Two sides with the same face but different tag bits are different cells.
  std::uint32_t bits;
};

// Fills in the left side before the right one and answers 0 to 2, so the caller must provide room
// for two. A side needs both the cell flag and a face.
int Counted_Sides(const DWQB_Line* line, Cell_Side* sides) {
  int n = 0;
  const DWQB_Line_Topology& tp = line->topology;
  if ((tp.left_flags & kFace_Cell) && tp.left_face) sides[n++] = {tp.left_face, tp.left_flags & kFace_Tags};
  if ((tp.right_flags & kFace_Cell) && tp.right_face) sides[n++] = {tp.right_face, tp.right_flags & kFace_Tags};
  return n;
}

bool Same_Side(const Cell_Side& a, const Cell_Side& b) { return a.face == b.face && a.bits == b.bits; }

bool Among(const Cell_Side& side, const Cell_Side* sides, int n) {
  for (int i = 0; i < n; ++i) {
    if (Same_Side(side, sides[i])) return true;
  }
  return false;
}

// Whether line M has the side N and one of `own` as its two counted sides.
bool Joins(const DWQB_Line* m, const Cell_Side& n_side, const Cell_Side* own, int own_count) {
  Cell_Side ms[2];
  if (Counted_Sides(m, ms) != 2) return false;
  return (Same_Side(ms[0], n_side) && Among(ms[1], own, own_count)) ||
         (Same_Side(ms[1], n_side) && Among(ms[0], own, own_count));
}

// Compares faces only and ignores the tag bits and the cell flag, so it is coarser than Same_Side.
bool Entries_Have_Face(const DWQB_Line* face, const DWQB_Schublinie* entries, int entry_count) {
  for (int i = 0; i < entry_count; ++i) {
    const DWQB_Line_Topology& tp = entries[i].line->topology;
    if (tp.left_face == face || tp.right_face == face) return true;
  }
  return false;
}

// Builds the shear groups of one part; answers false after a failure.
bool Build_Shear_Groups(const DWQB_Modell& model, DWQB_Teil* part) {
  // Each pass of the outer loop builds one group. node->index starts as the node's uses and drops
  // by one for every line end placed there, so it tells how many ends are still open. A square box
  // has 2 at all four nodes: the first line lowers its ends to 1, the walk then finds one open
  // line at each next node, and it stops after four lines at the starting node, now 0.
  DWQB_Schublinie* entries = part->entry_list;
  for (;;) {
    DWQB_Line* first = nullptr;
    DWQB_Node* from = nullptr;
    // A free end.
    for (int i = 0; i < part->count && first == nullptr; ++i) {
      DWQB_Line* line = Child_Line(part, i);
      if (Placed(line)) continue;
      // Index 1 also holds at a junction whose other lines are all placed. In a T the centre
      // starts at 3: the first arm lowers it to 2 and its group ends there, the second lowers it
      // to 1 and carries on into the third arm, which thus receives the flow of both.
      if (line->start->index == 1) from = line->start;
      else if (line->end->index == 1) from = line->end;
      if (from) first = line;
    }
    // Otherwise a closed cell is opened at the best-ranked line.
    if (first == nullptr) {
      int best_rank = 0;
      for (int i = 0; i < part->count; ++i) {
        DWQB_Line* line = Child_Line(part, i);
        if (Placed(line)) continue;
        DWQB_Node* ends[2] = {line->start, line->end};
        for (DWQB_Node* node : ends) {
          if (node->index <= 0) continue;
          const int rank = Calc_DWQB_Line_Cut_Rank(model, line, entries, part->entries);
          // The lowest rank wins. On a tie the end with fewer open lines is taken, and on a full
          // tie the line met first stays.
          if (first == nullptr || rank < best_rank ||
              (rank == best_rank && (node->index < from->index || from->index == 0))) {
            first = line;
            from = node;
            best_rank = rank;
          }
        }
      }
    }
    // Unplaced lines whose ends both have no uses left are passed over as well; the count test at
    // the end of _Init_Result_Buffer then reports them.
    if (first == nullptr) return true;

    // Must be read before the index is lowered below. More than one open line at the starting node
    // means that a cell is being opened there.
    std::int32_t flags = kEntry_Group_First | (from->index > 1 ? kEntry_Junction_Start : 0);
    DWQB_Line* line = first;
    DWQB_Schublinie* entry = nullptr;
    while (line != nullptr) {
      // Keeps a part within its own stretch of the shared entry array and the node counts from
      // turning negative.
      if (part->entries >= part->count || line->start->index <= 0 || line->end->index <= 0) {
        std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefügt werden\n", line->number);
        return false;
      }
      --line->start->index;
      --line->end->index;
      entry = &entries[part->entries++];
      entry->line = line;
      line->result->entry_list = entry;
      // A line that closes on itself has no far end and is taken as forward.
      const bool backward = from == line->end && line->start != line->end;
      entry->flags = flags | (backward ? kEntry_Backward : kEntry_Forward);
      flags = 0;
      DWQB_Node* far = backward ? line->start : line->end;
      line = nullptr;
      // With 0 the chain has ended; with 2 or more it must wait, because the onward line needs the
      // flows of all branches arriving at this node.
      if (far->index == 1) {
        for (int i = 0; i < part->count; ++i) {
          DWQB_Line* next = Child_Line(part, i);
          if (!Placed(next) && (next->start == far || next->end == far)) {
            line = next;
            break;
          }
        }
      }
      from = far;
    }
    entry->flags |= kEntry_Group_Last;
  }
}

}  // namespace

// The cast holds for line records only, as the pointer is that of their head; part and section
// records are sorted out by their kind.
DWQB_Linienergebnis* Line_Result(const DWQB_Line* line) {
  if (line == nullptr || line->result == nullptr || line->result->kind == kDWQB_Node_Kind) return nullptr;
  return reinterpret_cast<DWQB_Linienergebnis*>(line->result);
}

DWQB_Teil* Get_DWQB_All_Lines(const DWQB_Modell& model) { return model.all_lines; }
const DWQB_Flaechenwerte* Get_DWQB_Flaechenwerte(const DWQB_Modell& model) { return model.area_reference; }
void Set_DWQB_Flaechenwerte_Reference(DWQB_Modell& model, const DWQB_Flaechenwerte* values) {
  model.area_reference = values ? values : &model.area_values;
}
DWQB_Schubmittelpunkt* Get_DWQB_Schubmittelpunkt(DWQB_Modell& model) { return &model.shear_centre; }
const DWQB_Schubmittelpunkt* Get_DWQB_Schubmittelpunkt(const DWQB_Modell& model) { return &model.shear_centre; }
void Set_DWQB_Result_Growth_Refused(DWQB_Modell& model, bool refused) { model.growth_refused = refused; }

int Calc_DWQB_Line_Cut_Rank(const DWQB_Modell& model, const DWQB_Line* line, const DWQB_Schublinie* entries,
                            int entry_count) {
  Cell_Side own[2];
  const int own_count = Counted_Sides(line, own);
  // Ranks behind every line at a cell, even one with both cells already cut, such as 10 * 2 + 1 +
  // 2000000 = 2000021.
  if (own_count == 0) return 10000001;
  int n = own_count;
  // Each neighbouring cell side across a line with two counted sides counts once.
  for (const DWQB_Line* m = DWQB_First_Line(model); m; m = m->next) {
    if (m == line) continue;
    Cell_Side ms[2];
    if (Counted_Sides(m, ms) != 2) continue;
    Cell_Side other;
    if (Among(ms[0], own, own_count)) other = ms[1];
    else if (Among(ms[1], own, own_count)) other = ms[0];
    else continue;
    if (Among(other, own, own_count)) continue;
    // A neighbour is counted at the first line that joins it to an own cell, so several common
    // walls still add one.
    bool counted_before = false;
    for (const DWQB_Line* e = DWQB_First_Line(model); e && e != m; e = e->next) {
      if (e != line && Joins(e, other, own, own_count)) {
        counted_before = true;
        break;
      }
    }
    if (!counted_before) ++n;
  }
  // With three cells in a row, a wall of an end cell has one own and one neighbouring cell, so n =
  // 2 and the rank is 21. A wall of the middle cell and either web reach n = 3 and 31, so an end
  // cell is opened first.
  int rank = 10 * n + 1;
  // A cell already cut by a group is not preferred.
  const DWQB_Line* faces[2] = {own[0].face, own_count > 1 ? own[1].face : nullptr};
  for (int k = 0; k < own_count; ++k) {
    if (k == 1 && faces[1] == faces[0]) break;
    if (entries && Entries_Have_Face(faces[k], entries, entry_count)) rank += 1000000;
  }
  return rank;
}

int _Init_Result_Buffer(DWQB_Modell& model) {
  model.area_reference = &model.area_values;
  std::memset(&model.area_values, 0, sizeof model.area_values);
  std::memset(&model.shear_centre, 0, sizeof model.shear_centre);
  // Stays null until both blocks are available; Run_DWQB_Outline_Pipeline tells a memory failure
  // from a group failure by this.
  Set_DWQB_Result_Root(model, nullptr);
  model.all_lines = nullptr;

  for (DWQB_Node* node = DWQB_First_Node(model); node; node = node->next) {
    node->index = node->uses;
    node->flags = 0;
    node->omega = node->s_1 = node->s_2 = node->s_omega = 0.0;
  }
  int line_count = 0, part_count = 0;
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
    line->result = nullptr;
    ++line_count;
    if (line->topology.part_leader == line) ++part_count;
  }

  // Two parts with five lines need four DWQB_Teil records, five line records and seven references.
  const std::size_t head = 2 * sizeof(DWQB_Teil) + part_count * sizeof(DWQB_Teil);
  const std::size_t records = head + line_count * sizeof(DWQB_Linienergebnis);
  const std::size_t size = records + (part_count + line_count) * sizeof(DWQB_Teil*);
  void* entries_block = model.entries;
  if (!Grow_Block(model, &model.block, &model.block_size, size, "_Init_Result_Buffer") ||
      !Grow_Block(model, &entries_block, &model.entries_size, line_count * sizeof(DWQB_Schublinie),
                  "_Init_Result_Buffer")) {
    // Written back on failure too, since the pointer must follow the block wherever a reallocation
    // has put it.
    model.entries = static_cast<DWQB_Schublinie*>(entries_block);
    return 0;
  }
  model.entries = static_cast<DWQB_Schublinie*>(entries_block);
  std::memset(model.block, 0, size);
  if (line_count > 0) std::memset(model.entries, 0, line_count * sizeof(DWQB_Schublinie));

  auto* bytes = static_cast<unsigned char*>(model.block);
  auto* root = reinterpret_cast<DWQB_Teil*>(bytes);
  auto* all = root + 1;
  auto* parts = root + 2;
  auto* lines = reinterpret_cast<DWQB_Linienergebnis*>(bytes + head);
  auto** part_refs = reinterpret_cast<DWQB_Teil**>(bytes + records);
  DWQB_Teil** line_refs = part_refs + part_count;

  root->kind = kDWQB_Node_Kind;
  root->children = part_refs;
  all->kind = kDWQB_Node_Kind;
  all->children = line_refs;
  Set_DWQB_Result_Root(model, root);
  model.all_lines = all;

  int parts_found = 0, lines_found = 0, entries_found = 0;
  for (DWQB_Line* leader = DWQB_First_Line(model); leader; leader = leader->next) {
    if (leader->topology.part_leader != leader || parts_found >= part_count) continue;
    DWQB_Teil* part = &parts[parts_found++];
    part->kind = kDWQB_Node_Kind;
    part_refs[root->count++] = part;
    // The part's list is a stretch of the all-lines list, which therefore holds the lines grouped
    // by part.
    part->children = &line_refs[lines_found];
    for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) {
      if (line->topology.part_leader != leader || lines_found >= line_count) continue;
      DWQB_Linienergebnis* record = &lines[lines_found];
      record->head.kind = line->kind == 1 ? 2 : 1;
      record->head.count = 1;
      record->head.children = line;
      line_refs[lines_found++] = &record->head;
      ++part->count;
      line->result = &record->head;
    }
    part->entry_list = &model.entries[entries_found];
    const bool built = Build_Shear_Groups(model, part);
    entries_found += part->entries;
    if (!built) return 0;
  }
  all->count = lines_found;
  all->entries = entries_found;
  all->entry_list = model.entries;

  // Catches lines whose part leader is not its own leader, since they are counted above but never
  // reach a part.
  if (parts_found != part_count || lines_found != line_count || entries_found != line_count) {
    std::printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d Schub-Linien)\n",
                parts_found, lines_found, entries_found, part_count, line_count, line_count);
    return 0;
  }
  return 1;
}

int Integrate_DWQB_Outline(DWQB_Modell& model) {
  DWQB_Teil* root = Get_DWQB_Result_Root(model);
  DWQB_Teil* all = model.all_lines;
  if (root == nullptr || all == nullptr) return 1;
  auto** children = static_cast<DWQB_Teil**>(all->children);
  for (int i = 0; i < all->count; ++i) Integrate_DWQB_Line(children[i]);
  Sum_DWQB_Section_Integrals(root);
  Calc_DWQB_Flaechenwerte(root, root->P, &model.area_values);
  return 1;
}

}  // namespace kuvo
