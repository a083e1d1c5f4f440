// Shift, turn and delete the selected walls and columns.
#include "shell/planselect_ops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/objekt.h"
#include "shell/planwindow.h"
#include "model/undo.h"

namespace kuvo {

namespace {

// Shifts, turns or deletes each element of the shared object list whose Selektiert flag is set.
// Each change stores an undo snapshot before it touches the list. Shift and rotation can first
// pass the selection on to copies, after which the same loops act on the copies and leave the
// sources in place. Whenever coordinates change, the outline is recalculated first and the screen
// corners after it.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Copies of the selected elements become the selection; the list is walked
// up to its tail at the start so that the copies are not visited.
// group_offset is added to the group of a grouped copy.
bool Duplicate_Selection(int group_offset) {
  Objekt* last = Objekt_List().Ende;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Selektiert != 0) {
      Objekt* copy = New_Objekt();
      if (copy == nullptr) return false;
      Copy_Objekt(o, copy);
      copy->Nummer = Get_Free_Objekt_Number();
      if (copy->Gruppe != 0) copy->Gruppe += group_offset;
      o->Selektiert = 0;
    }
    if (o == last) break;
  }
  return true;
}

// Both differences are taken before the first write because the point is changed in place. With c
// = 0 and s = 1 the point (1, 0) goes to (0, 1) about the origin, which is clockwise on the screen
// since plan y grows downwards.
void Turn_Point(double mx, double my, double c, double s, double* x, double* y) {
  const double dx = *x - mx, dy = *y - my;
  *x = mx + dx * c - dy * s;
  *y = my + dx * s + dy * c;
}

void Turn_Objekt(Objekt* o, double mx, double my, double c, double s) {
  Turn_Point(mx, my, c, s, &o->xa, &o->ya);
  // A column is described by its first point alone, so its end point and Winkel stay as they are.
  if (o->Eigenschaften.Stuetze == 0) {
    Turn_Point(mx, my, c, s, &o->xe, &o->ye);
    o->Winkel = std::atan2(o->ye - o->ya, o->xe - o->xa) * kRadToDeg;
  }
  Calc_Objekt_Outline(o);
  Update_Screen_Corners(o);
}

}  // namespace

int Count_Selected_Objects() {
  int n = 0;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Selektiert != 0) ++n;
  return n;
}

void Move_Selected_Objects(double dx, double dy, int duplicate) {
  Store_Undo_Snapshot(duplicate != 0 ? "duplizierte Wände verschieben" : "ausgewählte Wände verschieben");
  if (duplicate != 0 && !Duplicate_Selection(0)) return;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Selektiert == 0) continue;
    // Both ends get the same shift, so length and Winkel stay valid.
    o->xa += dx;
    o->ya += dy;
    o->xe += dx;
    o->ye += dy;
    Calc_Objekt_Outline(o);
    Update_Screen_Corners(o);
  }
}

void Rotate_Selected_Objects(double angle, int duplicate) {
  Store_Undo_Snapshot(duplicate != 0 ? "duplizierte Wände verdrehen" : "ausgewählte Wände verdrehen");
  if (duplicate != 0) {
    // The offset keeps copied groups apart from their sources until they are renumbered: a copy
    // from group 3 carries 10003 for now.
    if (!Duplicate_Selection(10000)) return;
    // Each duplicated group becomes a group of its own: the smallest
    // positive number that no element carries replaces the temporary one.
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
      if (o->Gruppe <= 10000) continue;
      const int temp = o->Gruppe;
      int n = 1;
      for (const Objekt* q = Objekt_List().Kopf; q != nullptr;) {
        if (q->Gruppe == n) {
          ++n;
          // The search starts again at the head because an element already passed may carry the
          // next number. With groups 1, 2 and 10001 in the list, n goes from 1 to 3.
          q = Objekt_List().Kopf;
        } else {
          q = q->next;
        }
      }
      for (Objekt* q = Objekt_List().Kopf; q != nullptr; q = q->next)
        if (q->Gruppe == temp) q->Gruppe = n;
    }
  }
  const double c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
  std::vector<int> groups;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Selektiert == 0) continue;
    if (o->Gruppe != 0) {
      if (std::find(groups.begin(), groups.end(), o->Gruppe) == groups.end()) groups.push_back(o->Gruppe);
      continue;
    }
    if (o->Eigenschaften.Stuetze != 0) continue;  // a column keeps its position
    // An ungrouped wall turns about its own midpoint.
    Turn_Objekt(o, 0.5 * (o->xa + o->xe), 0.5 * (o->ya + o->ye), c, s);
  }
  for (int g : groups) {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool first = true;
    auto take = [&](double x, double y) {
      if (first) {
        x0 = x1 = x;
        y0 = y1 = y;
        first = false;
      }
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    };
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
      if (o->Gruppe != g || o->Selektiert == 0) continue;
      take(o->xa, o->ya);
      if (o->Eigenschaften.Stuetze == 0) take(o->xe, o->ye);
    }
    // The centre is fixed before any member turns, as Turn_Objekt changes the coordinates it comes
    // from. Points spanning 0 to 4 in x and 0 to 2 in y give (2, 1).
    const double mx = 0.5 * (x0 + x1), my = 0.5 * (y0 + y1);
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (o->Gruppe == g && o->Selektiert != 0) Turn_Objekt(o, mx, my, c, s);
  }
}

void Delete_Selected_Objects() {
  Store_Undo_Snapshot("ausgewählte Wände löschen");
  Objekt* o = Objekt_List().Kopf;
  while (o != nullptr) {
    // The successor is read first, since o must not be used after Free_Objekt.
    Objekt* next = o->next;
    if (o->Selektiert != 0) Free_Objekt(o);
    o = next;
  }
  Refresh_Plan_Tool_Activity();
}

}  // namespace kuvo
