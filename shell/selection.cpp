// Selection, groups and clipboard (the context menus are in planmenus.cpp).
#include "shell/selection.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "host/velkwin.h"
#include "shell/plandraw.h"
#include "shell/plandrag.h"
#include "shell/planwindow.h"
#include "model/undo.h"

namespace kuvo {

namespace {

// Changes the selection flags and group numbers of the plan's elements and moves groups by mouse,
// duplication and clipboard. A group has no record of its own: it is the set of elements with the
// same Gruppe, and 0 means ungrouped. Drag_Group shifts only stored screen corners, and
// Place_Group afterwards turns that shift into plan coordinates, so the two belong together in
// this order. Pasting uses the same pair by holding its copies in PASTE_GROUP until they are
// placed.
std::string Format1(const char* format, int a) {
  char buffer[120];
  std::snprintf(buffer, sizeof buffer, format, a);
  return buffer;
}

}  // namespace

void Select_All_Objects(int value) {
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) o->Selektiert = value;
}

void Toggle_Group_Selection(int group) {
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Gruppe == group) o->Selektiert = o->Selektiert != 0 ? 0 : 1;
}

void Group_Selected_Objects() {
  const int g = Get_Free_Group_Number();
  int n = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Selektiert != 0) {
      o->Gruppe = g;
      ++n;
    }
  // The size is known only after the first pass, so a second one writes it to each member.
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Gruppe == g) o->Gruppengroesse = n;
  Show_Plan_Status_Text(Format1("%d Wände zu einer Gruppe zusammengefasst", n));
}

void Dissolve_Group(int group) {
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Gruppe == group) o->Gruppe = 0;
  Show_Plan_Status_Text(Format1("Gruppe %d aufgelöst", group));
}

void Delete_Group(int group) {
  Store_Undo_Snapshot("Gruppe löschen");
  Objekt* o = Objekt_List().Kopf;
  while (o != nullptr) {
    // Read before o may be freed.
    Objekt* next = o->next;
    if (o->Gruppe == group) Free_Objekt(o);
    o = next;
  }
}

void Duplicate_Group(int group) {
  Store_Undo_Snapshot("Gruppe duplizieren");
  const int g2 = Get_Free_Group_Number();
  Objekt* last = Objekt_List().Ende;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Gruppe == group) {
      Objekt* copy = New_Objekt();
      if (copy == nullptr) break;
      Copy_Objekt(o, copy);
      o->Ankerecke = -1;
      copy->Nummer = Get_Free_Objekt_Number();
      copy->Gruppe = g2;
      // The copies start 0.25 m off in both directions and do not lie exactly on their sources.
      copy->xa += 0.25;
      copy->ya += 0.25;
      copy->xe += 0.25;
      copy->ye += 0.25;
      Calc_Objekt_Outline(copy);
      Update_Screen_Corners(copy);
    }
    if (o == last) break;
  }
  // Mode 0 stores no snapshot of its own; the one above already covers the copies and their
  // placing.
  Drag_Group(g2, 0);
  Place_Group(g2);
}

void Erase_Group_from_Plan(const Objekt* member) {
  if (member == nullptr) return;
  // The member should belong to a group, as Gruppe 0 would match each ungrouped element.
  for (const Objekt* q = Objekt_List().Kopf; q != nullptr; q = q->next)
    if (q->Gruppe == member->Gruppe) Draw_Objekt(q, 0);
  Draw_Other_Objects(member);
}

void Drag_Group(int group, int mode) {
  if (mode == 1) Store_Undo_Snapshot("Gruppe manuell verschieben");
  int v1, v2, v3, v4;
  pxQVwp_(&v1, &v2, &v3, &v4);
  const Plan_View& v = Get_Plan_View();
  pxView_(v.x1, v.y1, v.x2, v.y2);
  pxSBop_(3);
  pxFgc_(99);
  auto draw = [&](int dx, int dy) {
    for (const Objekt* q = Objekt_List().Kopf; q != nullptr; q = q->next)
      if (q->Gruppe == group) Draw_Objekt_Ghost(q, dx, dy);
  };
  const int sx = _M_XPOS, sy = _M_YPOS;
  int dx = 0, dy = 0, lx = sx, ly = sy;
  draw(dx, dy);
  JZTMessage m;
  InitJZTMessage_(&m);
  for (;;) {
    GetJZTMessage_(0xFFFF, &m);
    if (m.x != lx || m.y != ly) {
      // Drawing the ghost again at its old offset removes it, so this must happen before dx and dy
      // change. The call after the loop removes the last one in the same way.
      draw(dx, dy);
      lx = m.x;
      ly = m.y;
      dx = m.x - sx;
      dy = m.y - sy;
      draw(dx, dy);
    }
    // Mode 0 starts with the button up and ends with a press; mode 1 starts with it held and ends
    // with the release.
    if (mode == 0 ? m.left != 0 : m.left == 0) break;
  }
  draw(dx, dy);
  // Only the screen corners take up the shift; the plan coordinates keep the old place for
  // Place_Group to compare with.
  for (Objekt* q = Objekt_List().Kopf; q != nullptr; q = q->next)
    if (q->Gruppe == group)
      for (int k = 0; k < 4; ++k) {
        q->Screen_x[k] += dx;
        q->Screen_y[k] += dy;
      }
  pxSBop_(0);
  pxView_(v1, v2, v3, v4);
}

void Place_Group(int group) {
  int answer = DOCK_FREI;
  Objekt* docked = nullptr;
  double bx = 0, by = 0, ax = 0, ay = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Gruppe != group) continue;
    // Corner 0 is noted beforehand because docking moves the element.
    const double before_x = o->Umriss_x[0], before_y = o->Umriss_y[0];
    const int r = Dock_Moved_Objekt(o, group);
    // The first member that docks decides for the whole group, and the rest are not tried.
    if (r != DOCK_FREI) {
      answer = r;
      docked = o;
      bx = before_x;
      by = before_y;
      ax = o->Umriss_x[0];
      ay = o->Umriss_y[0];
      break;
    }
  }
  if (docked == nullptr) {
    Objekt* first = nullptr;
    for (Objekt* o = Objekt_List().Kopf; o != nullptr && first == nullptr; o = o->next)
      if (o->Gruppe == group) first = o;
    if (first == nullptr) return;
    bx = first->Umriss_x[0];
    by = first->Umriss_y[0];
    // Nothing was caught, so the first member's dragged screen corner gives the target. A corner
    // at (2, 1) dropped at (3.5, 1) shifts the group by (1.5, 0).
    Pixel_to_Plan(first->Screen_x[0], first->Screen_y[0], &ax, &ay);
  }
  // The shift of the caught member's corner 0 (the same for every member
  // under a rigid move) carries the others along.
  const double sx = ax - bx, sy = ay - by;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Gruppe == group && o != docked)
      Place_Objekt_by_Corner(o, 0, o->Umriss_x[0] + sx, o->Umriss_y[0] + sy);
  // The answer is the index, so the order of the texts must follow the values of the DOCK
  // constants.
  static const char* const kTexts[4] = {"Gruppe %d manuell positioniert", "Gruppe %d an Tafel angedockt",
                                        "Gruppe %d von Maßlinien-Rasterpunkt gefangen",
                                        "Gruppe %d von DXF-Kontrollpunkt gefangen"};
  Show_Plan_Status_Text(Format1(kTexts[answer], group));
}

void Copy_to_Clipboard(Objekt* obj, int cut) {
  if (cut != 0) Store_Undo_Snapshot("Wände ausschneiden");
  int count = 0;
  auto take = [&](Objekt* o) {
    Objekt* c = New_Clipboard_Objekt();
    if (c == nullptr) return;
    Copy_Objekt(o, c);
    ++count;
  };
  auto collect = [&](auto pred) {
    Objekt* o = Objekt_List().Kopf;
    while (o != nullptr) {
      Objekt* next = o->next;
      if (pred(o)) {
        // The old clipboard is emptied only at the first match, so a call that finds no element
        // leaves it as it was.
        if (count == 0) Clear_Clipboard();
        take(o);
        if (cut != 0) Free_Objekt(o);
      }
      o = next;
    }
  };
  if (obj == nullptr) {
    collect([](const Objekt* o) { return o->Selektiert != 0; });
  } else if (obj->Gruppe != 0) {
    // The number is copied because cutting can free obj itself while the walk still compares with
    // it.
    const int g = obj->Gruppe;
    collect([g](const Objekt* o) { return o->Gruppe == g; });
  } else {
    Clear_Clipboard();
    take(obj);
    if (cut != 0) Free_Objekt(obj);
  }
  Show_Plan_Status_Text(Format1("%d Wände kopiert", count));
}

int Insert_Clipboard_Copies() {
  int made = 0;
  for (const Objekt* c = Clipboard_List().Kopf; c != nullptr; c = c->next) {
    Objekt* o = New_Objekt();
    if (o == nullptr) break;
    Copy_Objekt(c, o);
    o->Nummer = Get_Free_Objekt_Number();
    // Hilfsindex remembers the copied group while PASTE_GROUP takes its place;
    // Regroup_Pasted_Objects needs it later.
    o->Hilfsindex = o->Gruppe;
    o->Gruppe = PASTE_GROUP;
    Calc_Objekt_Outline(o);
    Update_Screen_Corners(o);
    ++made;
  }
  return made;
}

void Regroup_Pasted_Objects() {
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Gruppe != PASTE_GROUP) continue;
    if (o->Hilfsindex != 0) {
      const int old = o->Hilfsindex;
      const int g = Get_Free_Group_Number();
      // Starting at o is enough, since earlier elements have already left PASTE_GROUP. Two copies
      // from group 3 get one new common number, and a copy that had no group goes back to 0.
      for (Objekt* q = o; q != nullptr; q = q->next)
        if (q->Gruppe == PASTE_GROUP && q->Hilfsindex == old) q->Gruppe = g;
    } else {
      o->Gruppe = 0;
    }
  }
}

void Paste_Clipboard() {
  if (Get_Clipboard_Count() == 0) return;
  Store_Undo_Snapshot("kopierte Wände einfügen");
  Insert_Clipboard_Copies();
  int minx = INT_MAX, miny = INT_MAX;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Gruppe != PASTE_GROUP) continue;
    // A column counts with corner 0 alone.
    const int n = o->Eigenschaften.Stuetze != 0 ? 1 : 4;
    for (int k = 0; k < n; ++k) {
      minx = std::min(minx, o->Screen_x[k]);
      miny = std::min(miny, o->Screen_y[k]);
    }
  }
  if (minx != INT_MAX) {
    // Puts the upper left corner of the copies 20 pixels left of and above the pointer: with the
    // pointer at 400 and minx = 150, dx is 230 and the corner lands at 380.
    const int dx = _M_XPOS - minx - 20, dy = _M_YPOS - miny - 20;
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (o->Gruppe == PASTE_GROUP)
        for (int k = 0; k < 4; ++k) {
          o->Screen_x[k] += dx;
          o->Screen_y[k] += dy;
        }
    Drag_Group(PASTE_GROUP, 0);
    Place_Group(PASTE_GROUP);
  }
  // Must follow the placing, which finds the copies by PASTE_GROUP.
  Regroup_Pasted_Objects();
  Show_Plan_Status_Text(Format1("%d Wände eingefügt", Get_Clipboard_Count()));
}

}  // namespace kuvo
