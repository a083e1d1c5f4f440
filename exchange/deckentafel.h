// Timber floor diaphragm positions: rectangular frames of the slab, each
// with the walls that carry it, designed by the timber program (KWEX).
//
// The positions form one process-wide doubly linked list (first, last,
// current, count, next file number); new positions go to the tail and the
// list order is that of the project chapter "#XK31-DATA", the editor, the
// document and the batch run. A wall selection holds one item per element of
// the object list, in list order; items remember their element by its serial
// number, so an element created later in freed storage never inherits a
// selection.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/objekt.h"

namespace kuvo {

struct Deckentafel_Wand {
  int32_t selected = 0;       // 1 the element carries the position
  Objekt* object = nullptr;   // not owned; valid until the next rebuild
  uint64_t serial = 0;        // Objekt::Seriennummer of `object`
};

// Characters of a position's name (the editor's field).
constexpr int kDeckentafel_Name_Zeichen = 30;

struct Deckentafelposition {
  int32_t file_number = 0;  // names the exchange files "%s_%02d.*"; unique, never reused
  int32_t number = 0;       // "Position %d" as the user sees it
  int32_t status = 0;       // 0 not processed, -1 error or abort, 1 done
  int32_t expanded = 1;     // node open in the editor's tree list
  int32_t lock_1 = 1;       // the two values of the answer's "#LOCK" line
  int32_t lock_2 = 1;
  int32_t wall_count = 0;   // items of `walls`
  std::string name;         // at most 30 characters from the editor; empty = none
  std::string message;      // error text of the timber program; empty = none
  double xa = 0, ya = 0;    // frame corners in plan coordinates, m (xa <= xe, ya <= ye)
  double xe = 0, ye = 0;
  double utilisation = 0;   // U (1.0 = 100 %); negative: the timber program's error
  bool has_walls = false;   // false only when the selection could not be made
  std::vector<Deckentafel_Wand> walls;
  Deckentafelposition* prev = nullptr;
  Deckentafelposition* next = nullptr;
};

struct Deckentafel_Liste {
  Deckentafelposition* first = nullptr;
  Deckentafelposition* last = nullptr;
  Deckentafelposition* current = nullptr;
  int count = 0;
  int32_t next_file_number = 1;
};

// Load export options of the exchange file (per cent of each load group).
struct KWEX_Export_Options {
  int32_t export_switches[4] = {1, 1, 1, 1};  // older files: wind, braking, earthquake, imperfection
  double wind_percent = 100.0;
  double braking_percent = 100.0;
  double earth_pressure_percent = 100.0;
  double earthquake_percent = 100.0;
  double imperfection_percent = 100.0;
};

Deckentafel_Liste& Deckentafel_List();
KWEX_Export_Options& KWEX_Options();

// A new position at the tail (number = new count, a fresh unselected wall
// selection); null when memory is exhausted.
Deckentafelposition* Create_Deckentafelposition();
// Unlinks and frees; a freed current position hands over to its successor,
// else its predecessor, else none.
void Free_Deckentafelposition(Deckentafelposition* pos);
void Free_All_Deckentafelpositionen();
// Rebuilds every selection against the object list: elements that left it
// lose their items, new ones come in unselected.
void Refresh_Deckentafel_Waende();
int Get_Anzahl_Deckentafelpositionen();
int Count_Selected_Walls(const Deckentafelposition& pos);

// The project chapter "#XK31-DATA" (registered with the project file).
void Read_XK31_Data(FILE* file);
void Write_XK31_Data(FILE* file);
void Register_XK31_Section();

// Back to the state at program start (tests).
void Reset_Deckentafel_Data();

}  // namespace kuvo
