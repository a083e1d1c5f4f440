// The record of one thin-walled section and of the analysis run on it.
//
// The caller creates one record per section (or per member check), fills
// it through Add_DWQB_Node / Add_DWQB_Line, runs the analysis on it and
// reads its section values and stress points; every function of the
// analysis takes the record it works on. Two records never see each
// other's nodes, results or error code. The record is large (the stress
// points alone are about 350 KB): create it on the heap.
//
// Node and line records removed from the lists go to the record's own free
// lists and serve the next section built in the same record; all of them
// are returned to the allocator with the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_analysis.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {

struct DWQB_Modell {
  DWQB_Modell();
  DWQB_Modell(const DWQB_Modell&) = delete;
  DWQB_Modell& operator=(const DWQB_Modell&) = delete;
  ~DWQB_Modell();

  // Model lists and free lists.
  DWQB_Node* node_head = nullptr;
  DWQB_Node* node_tail = nullptr;
  DWQB_Node* node_free = nullptr;
  DWQB_Line* line_head = nullptr;
  DWQB_Line* line_tail = nullptr;
  DWQB_Line* line_free = nullptr;
  // One-entry cache of Find_DWQB_Line.
  DWQB_Line* cached_line = nullptr;
  std::int32_t cached_number = 0;

  DWQB_Querschnitt querschnitt{};
  std::int32_t error = kDWQB_OK;
  // Test hook for exhausted memory: while set, no new node or line record
  // is obtained (the free lists still serve).
  bool allocation_refused = false;

  // Result blocks of the outline pipeline: the tree of parts and line
  // records, and the shear-group entries. They grow with a larger section
  // and are never shrunk while the record lives.
  void* block = nullptr;
  std::size_t block_size = 0;
  DWQB_Schublinie* entries = nullptr;
  std::size_t entries_size = 0;
  // Test hook: while set, the result blocks cannot grow.
  bool growth_refused = false;
  DWQB_Teil* result_root = nullptr;
  DWQB_Teil* all_lines = nullptr;
  DWQB_Flaechenwerte area_values{};
  // The area values the point routines read: area_values, or for a while
  // those of a run with the given values applied.
  const DWQB_Flaechenwerte* area_reference = nullptr;
  DWQB_Schubmittelpunkt shear_centre{};

  // Stress points and their unit-force coefficients.
  DWQB_Spannungspunkte layout{};

  // What the profile loader noted about the section it put here: the
  // request that built it (an equal request then costs one comparison),
  // its stress-point kind, and the kept section whose stress points the
  // layout holds (null when not known).
  RESULTS_DWQB_PARAM anfrage{};
  int anfrage_art = 0;
  std::shared_ptr<const void> punkte_herkunft;
};

}  // namespace kuvo
