// Table editor of walls and columns: one row per element with editable
// number and coordinates, the derived length, width and angle, buttons for
// the properties and for deleting, a new-row button and the sort dialog.
#pragma once

#include "model/objekt.h"

namespace kuvo {

struct Objekt_Table_Requests {
  Objekt* Eigenschaften = nullptr;  // properties requested
  Objekt* Loeschen = nullptr;       // delete requested
  int Neue_Zeile = 0;
  int Sortieren = 0;
  Objekt* Neu = nullptr;            // element made by the last new row (marked)
};
Objekt_Table_Requests& Objekt_Table_Request_State();

// Carries out the pending requests (properties, delete, new row, sort).
void Carry_Out_Objekt_Table_Requests();
// Requests, then rebuilds the table items in the area.
void Fill_Objekt_Table(int area);
// After any cell edit: every element recomputed from its cells.
void Objekt_Table_Changed();
void Edit_Sort_Sheet();

// Entry for the walls page in tabular mode.
inline void Edit_Wall_Table(int area) { Fill_Objekt_Table(area); }

}  // namespace kuvo
