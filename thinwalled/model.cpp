// The model of one thin-walled section: node and line records with their
// lists and free lists in the section's record, the section block, and the
// profile loader's cache record.

#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "common/mem.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {

namespace {

// Keeps the nodes and lines of one section in doubly linked lists and recycles removed records
// through free lists chained by `next`; the destructor hands them back to the allocator. Nodes
// have to be added before the lines that name them, because a line looks up its end nodes once,
// when it is added. Failures are stored as an error code in the model, where the first one stays
// until the model is emptied. Fill_DWQB_Arrays then numbers the nodes and flattens both lists into
// the fixed arrays of the section block. The cache record functions at the end are separate and
// work on raw bytes plus one owned data block.
void* Allocate_Record(DWQB_Modell& model, const char* function, std::size_t size) {
  if (model.allocation_refused) return nullptr;
  return Mem_Malloc("dwqb", __LINE__, function, size);
}

DWQB_Node* Make_Node(DWQB_Modell& model) {
  DWQB_Node* node = model.node_free;
  if (node != nullptr) {
    model.node_free = node->next;
  } else {
    node = static_cast<DWQB_Node*>(Allocate_Record(model, "Make_Node", sizeof(DWQB_Node)));
    if (node == nullptr) return nullptr;
    // Only fresh memory is cleared in full. A recycled node still holds its old number,
    // coordinates and index, which Add_DWQB_Node overwrites; a field added to the node must be
    // reset below as well.
    std::memset(node, 0, sizeof *node);
  }
  node->uses = 0;
  node->flags = 0;
  node->omega = node->s_1 = node->s_2 = node->s_omega = 0.0;
  node->prev = model.node_tail;
  node->next = nullptr;
  if (model.node_tail) model.node_tail->next = node;
  else model.node_head = node;
  model.node_tail = node;
  return node;
}

DWQB_Line* Make_Line(DWQB_Modell& model) {
  DWQB_Line* line = model.line_free;
  if (line != nullptr) {
    model.line_free = line->next;
  } else {
    line = static_cast<DWQB_Line*>(Allocate_Record(model, "Make_Line", sizeof(DWQB_Line)));
    if (line == nullptr) return nullptr;
  }
  // Clears new and recycled lines alike. This has to follow the unlinking above, since it also
  // wipes the `next` pointer that leads to the rest of the free list.
  std::memset(line, 0, sizeof *line);
  line->geometry = Default_Line_Geometry();
  for (DWQB_Outline_Segment& seg : line->outline) seg = Default_Outline_Segment();
  line->prev = model.line_tail;
  line->next = nullptr;
  if (model.line_tail) model.line_tail->next = line;
  else model.line_head = line;
  model.line_tail = line;
  return line;
}

// Moves a whole list onto its free list in one step.
template <typename Record>
void Splice_Onto_Free_List(Record*& head, Record*& tail, Record*& free_list) {
  // An empty list has no tail to link through.
  if (head == nullptr) return;
  tail->next = free_list;
  free_list = head;
  head = nullptr;
  tail = nullptr;
}

// Returns every record of a list linked by `next` to the allocator.
template <typename Record>
void Release_List(Record*& head) {
  while (head != nullptr) {
    // The link is read before the record is freed, as it lies inside that record.
    Record* next = head->next;
    Mem_Free(KUVO_HERE, head);
    head = next;
  }
}

}  // namespace

DWQB_Modell::DWQB_Modell() : area_reference(&area_values) { Init_RESULTS_DWQB_PARAM(&anfrage); }

DWQB_Modell::~DWQB_Modell() {
  // Moves the live records onto the free lists first, so the two releases below reach live and
  // recycled records alike, each once.
  Free_DWQB_Model(*this);
  Release_List(line_free);
  Release_List(node_free);
  if (block != nullptr) Mem_Free(KUVO_HERE, block);
  if (entries != nullptr) Mem_Free(KUVO_HERE, entries);
  free_RESULTS_DWQB_PARAM(&anfrage);
}

// ---------------------------------------------------------------------------

std::int32_t Get_DWQB_Error(const DWQB_Modell& model) { return model.error; }

void Set_DWQB_Error(DWQB_Modell& model, std::int32_t code) {
  // Later errors are dropped, so the code names the first failure and not its consequences.
  // Free_DWQB_Model sets it back to kDWQB_OK.
  if (model.error == kDWQB_OK) model.error = code;
}

// Affects new allocations only: records on the free lists are still handed out while allocation is
// refused.
void Set_DWQB_Allocation_Refused(DWQB_Modell& model, bool refused) { model.allocation_refused = refused; }

DWQB_Querschnitt& Get_DWQB_Querschnitt(DWQB_Modell& model) { return model.querschnitt; }
const DWQB_Querschnitt& Get_DWQB_Querschnitt(const DWQB_Modell& model) { return model.querschnitt; }
DWQB_Node* DWQB_First_Node(const DWQB_Modell& model) { return model.node_head; }
DWQB_Line* DWQB_First_Line(const DWQB_Modell& model) { return model.line_head; }

// Describes the same line walked from its end to its start. Turning round also swaps left and
// right, so each radius moves to the diagonally opposite corner, and the rise changes sign. With
// t_start 8 and t_end 10 the result has 10 and 8; reversing twice gives the input back.
DWQB_Line_Data Reverse_DWQB_Line_Data(const DWQB_Line_Data& d) {
  DWQB_Line_Data r = d;
  r.t_start = d.t_end;
  r.t_end = d.t_start;
  r.rot_start = d.rot_end;
  r.rot_end = d.rot_start;
  r.r_start_left = d.r_end_right;
  r.r_end_right = d.r_start_left;
  r.r_start_right = d.r_end_left;
  r.r_end_left = d.r_start_right;
  r.rise = -d.rise;
  return r;
}

DWQB_Outline_Segment Default_Outline_Segment() {
  DWQB_Outline_Segment seg;
  std::memset(&seg, 0, sizeof seg);
  seg.flags = kSeg_Empty;
  seg.s_start = -1.0;
  seg.s_end = 1.0;
  seg.t_start = -1.0;
  seg.t_end = -1.0;
  return seg;
}

// Emptying the model also clears its error code and line cache, so a section can be built anew in
// the same object without returning its records to the allocator.
int Init_DWQB_Querschnitt(DWQB_Modell& model) {
  Free_DWQB_Model(model);
  DWQB_Querschnitt& q = model.querschnitt;
  std::memset(q.name, 0, sizeof q.name);
  q.name[0] = ' ';
  q.ident_1 = q.ident_2 = q.ident_3 = -1;
  q.options = 0;
  q.line_count = 0;
  q.node_count = 0;
  q.cell_count = 0;
  Clear_DWQB_Section_Values(model);
  return 0;
}

void Free_DWQB_Model(DWQB_Modell& model) {
  model.error = kDWQB_OK;
  Splice_Onto_Free_List(model.line_head, model.line_tail, model.line_free);
  Splice_Onto_Free_List(model.node_head, model.node_tail, model.node_free);
  // The cached line is now on the free list and may be reused under another number.
  model.cached_line = nullptr;
  model.cached_number = 0;
}

DWQB_Node* Add_DWQB_Node(DWQB_Modell& model, std::int32_t number, double y, double z) {
  DWQB_Node* node = Make_Node(model);
  if (node == nullptr) {
    // The failed node is not in the list, so a later line that names its number finds no node.
    Set_DWQB_Error(model, kDWQB_Error_Out_Of_Memory);
    return nullptr;
  }
  node->number = number;
  node->y = y;
  node->z = z;
  node->index = 0;
  return node;
}

// Returns nothing, so callers learn of a failure through Get_DWQB_Error. When an end node is
// missing, the line still stays in the list with a null end and its default geometry, and code
// that walks the lines has to allow for that.
void Add_DWQB_Line(DWQB_Modell& model, std::int32_t number, std::int32_t kind, std::int32_t start_number, std::int32_t end_number,
                   const DWQB_Line_Data* data) {
  DWQB_Line* line = Make_Line(model);
  if (line == nullptr) {
    Set_DWQB_Error(model, kDWQB_Error_Out_Of_Memory);
    return;
  }
  const DWQB_Line_Data d = data ? *data : DWQB_Line_Data{};
  line->number = number;
  // Thicknesses 8 and 10 give a mean of 9, the value Fill_DWQB_Arrays exports.
  line->t_mean = (d.t_start + d.t_end) * 0.5;
  // With duplicate node numbers the last node wins; each one counts a use.
  for (DWQB_Node* node = model.node_head; node; node = node->next) {
    if (node->number == start_number) {
      line->start = node;
      ++node->uses;
    }
    if (node->number == end_number) {
      line->end = node;
      ++node->uses;
    }
  }
  line->kind = kind;
  line->t_start = d.t_start;
  line->t_end = d.t_end;
  line->rot_start = d.rot_start;
  line->rot_end = d.rot_end;
  line->r_start_left = d.r_start_left;
  line->r_start_right = d.r_start_right;
  line->r_end_left = d.r_end_left;
  line->r_end_right = d.r_end_right;
  if (line->start == nullptr || line->end == nullptr) {
    Set_DWQB_Error(model, kDWQB_Error_Missing_Node);
    return;
  }
  Make_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z, d.rise, d.t_start, d.t_end,
                     kDWQB_Tolerance, &line->geometry);
}

void Add_DWQB_Line_Const(DWQB_Modell& model, std::int32_t number, std::int32_t start_number, std::int32_t end_number, double t) {
  DWQB_Line_Data d{};
  d.t_start = d.t_end = t;
  Add_DWQB_Line(model, number, 0, start_number, end_number, &d);
}

// Unlinks the node without looking at its use count; lines that point to it are not updated.
// Free_Line calls this once the count has dropped to 0.
void Free_Node(DWQB_Modell& model, DWQB_Node* node) {
  if (node == nullptr) return;
  if (node->prev) node->prev->next = node->next;
  else model.node_head = node->next;
  if (node->next) node->next->prev = node->prev;
  else model.node_tail = node->prev;
  node->prev = nullptr;
  node->next = model.node_free;
  model.node_free = node;
}

void Free_Line(DWQB_Modell& model, DWQB_Line* line) {
  if (line == nullptr) return;
  // A line whose two ends are the same node counted two uses when added, so the node is released
  // on the second pass. Nodes shared with other lines keep a count above 0 and stay.
  for (DWQB_Node* node : {line->start, line->end}) {
    if (node && --node->uses == 0) Free_Node(model, node);
  }
  // Otherwise Find_DWQB_Line could answer with a recycled record.
  if (model.cached_line == line) model.cached_line = nullptr;
  if (line->prev) line->prev->next = line->next;
  else model.line_head = line->next;
  if (line->next) line->next->prev = line->prev;
  else model.line_tail = line->prev;
  line->prev = nullptr;
  line->next = model.line_free;
  model.line_free = line;
}

// Remembers the last hit, which pays off when one line is asked for repeatedly. With duplicate
// numbers the first line in the list wins; new lines are appended at the tail, so they cannot
// displace a cached match. A miss leaves the cache as it was.
DWQB_Line* Find_DWQB_Line(DWQB_Modell& model, std::int32_t number) {
  if (model.cached_line && model.cached_number == number) return model.cached_line;
  for (DWQB_Line* line = model.line_head; line; line = line->next) {
    if (line->number == number) {
      model.cached_line = line;
      model.cached_number = number;
      return line;
    }
  }
  return nullptr;
}

DWQB_Outline_Segment* Get_DWQB_Line_Outline(DWQB_Modell& model, std::int32_t number) {
  DWQB_Line* line = Find_DWQB_Line(model, number);
  return line ? &line->outline[0] : nullptr;
}

// Maps tau from -1 (start) to 1 (end) onto the segment. For y_start 2 and y_end 6, tau -1 gives
// 0.5 * (-4 + 8) = 2, tau 0 gives 4 and tau 1 gives 6.
void Calc_DWQB_Line_Point(double tau, const DWQB_Outline_Segment* seg, double* y, double* z) {
  if (seg == nullptr) {
    if (y) *y = 0.0;
    if (z) *z = 0.0;
    return;
  }
  if (!(seg->flags & kSeg_Curved)) {
    if (y) *y = 0.5 * ((seg->y_end - seg->y_start) * tau + (seg->y_start + seg->y_end));
    if (z) *z = 0.5 * ((seg->z_end - seg->z_start) * tau + (seg->z_start + seg->z_end));
    return;
  }
  // A curved face segment carries its line: tau is turned into the line's own s and t, so the
  // point follows the offset face of the line's geometry.
  if (seg->line != nullptr) {
    const double s = 0.5 * ((seg->s_end - seg->s_start) * tau + (seg->s_start + seg->s_end));
    const double t = 0.5 * ((seg->t_end - seg->t_start) * tau + (seg->t_start + seg->t_end));
    Calc_Line_Geometry_Point(s, t, &seg->line->geometry, y, z);
    return;
  }
  // Curved segments without a line, such as fillets, are rebuilt as an arc from their end points
  // and sagitta.
  DWQB_Line_Geometry arc;
  Make_Line_Geometry(seg->y_start, seg->z_start, seg->y_end, seg->z_end, seg->sagitta, 0.0, 0.0, kDWQB_Tolerance,
                     &arc);
  Calc_Line_Geometry_Point(tau, 0.0, &arc, y, z);
}

// Nodes go first because the lines export the positions stored in node->index. Answers 1 when a
// list exceeds the array capacity, with the entries up to there filled; if the nodes overflow, the
// line count stays 0.
int Fill_DWQB_Arrays(DWQB_Modell& model) {
  DWQB_Querschnitt& q = model.querschnitt;
  q.node_count = 0;
  q.line_count = 0;
  int position = 0;
  for (DWQB_Node* node = model.node_head; node; node = node->next, ++position) {
    node->index = position;
    if (q.node_count >= kDWQB_Array_Capacity) return 1;
    q.node_number[q.node_count] = node->number;
    q.node_y[q.node_count] = static_cast<float>(node->y);
    q.node_z[q.node_count] = static_cast<float>(node->z);
    ++q.node_count;
  }
  for (DWQB_Line* line = model.line_head; line; line = line->next) {
    if (q.line_count >= kDWQB_Array_Capacity) return 1;
    q.line_number[q.line_count] = line->number;
    // -1 marks an end whose node was not found.
    q.line_start[q.line_count] = line->start ? line->start->index : -1;
    q.line_end[q.line_count] = line->end ? line->end->index : -1;
    q.line_t[q.line_count] = static_cast<float>(line->t_mean);
    ++q.line_count;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Cache record of the profile loader. The fixed part (parameter block and
// length) is compared and copied as raw bytes.

namespace {

// Includes the length itself, so records with equal fixed parts also have equal lengths.
constexpr std::size_t kParam_Fixed_Size = offsetof(RESULTS_DWQB_PARAM, length) + sizeof(std::int32_t);

int Compare_Bytes(const void* a, const void* b, std::size_t size) {
  const int c = std::memcmp(a, b, size);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

void Init_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* record) {
  if (record == nullptr) return;
  // Zeroes any padding too, which matters because records are compared byte by byte. An owned data
  // block is not freed here, so free_RESULTS_DWQB_PARAM has to come first.
  std::memset(record, 0, sizeof *record);
  record->profile_type = 99999;
  record->sign = ' ';
}

// Frees the data block but not the record, and leaves `data` unchanged; initialise the record
// before using it again.
void free_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* record) {
  if (record != nullptr && record->data != nullptr) Mem_Free(KUVO_HERE, record->data);
}

int copy_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* target, const RESULTS_DWQB_PARAM* source) {
  if (target == nullptr || source == nullptr) return 0;
  // `data` and `capacity` must lie outside the fixed part: the code below still relies on the
  // target's own values.
  std::memcpy(target, source, kParam_Fixed_Size);
  if (source->length > 0) {
    // The block only grows. With capacity 100 and a source length of 60 it is reused and capacity
    // stays 100.
    if (source->length > target->capacity) {
      void* grown = Mem_Realloc("dwqb", __LINE__, "copy_RESULTS_DWQB_PARAM", target->data,
                                static_cast<std::size_t>(source->length));
      if (grown == nullptr) {
        // The fixed part already holds the source's length, so it is reset to keep the record from
        // claiming data it did not receive.
        target->length = 0;
        return 0;
      }
      target->data = static_cast<unsigned char*>(grown);
      target->capacity = source->length;
    }
    std::memcpy(target->data, source->data, static_cast<std::size_t>(source->length));
  }
  return 1;
}

// Gives a total order of -1, 0 or 1 in which null sorts before non-null, for the records and for
// their data.
int Compare_RESULTS_DWQB_PARAM(const RESULTS_DWQB_PARAM* a, const RESULTS_DWQB_PARAM* b) {
  if (a == nullptr && b == nullptr) return 0;
  if (a == nullptr) return -1;
  if (b == nullptr) return 1;
  const int fixed = Compare_Bytes(a, b, kParam_Fixed_Size);
  if (fixed != 0) return fixed;
  // The fixed parts match, so this length holds for both records.
  if (a->length <= 0) return 0;
  if (a->data == nullptr) return b->data != nullptr ? -1 : 0;
  if (b->data == nullptr) return 1;
  return Compare_Bytes(a->data, b->data, static_cast<std::size_t>(a->length));
}

}  // namespace kuvo
