// Slab openings ("Fehlflächen"): the 13 shapes anchored to the slab
// rectangle, their validation, their polygons and the point test.
#include <cstdio>
#include <new>

#include "loads/lastschema.h"
#include "common/usermsg.h"

namespace kuvo {

// Keeps the openings of the working copy as a doubly linked list and turns each one's few
// measurements into corner points. Check_Fehlflaechen ties the parts together: it tests every
// active opening against the present slab and then rebuilds the polygons of those still active.
// The point queries read only these stored corners, so the check has to run again after a change
// to the slab or to an opening's values. Inactive openings stay in the list but are passed over.
const char* Get_Fehlflaeche_Name(int form) {
  static const char* const names[ANZAHL_FEHLFLAECHEN_FORMEN] = {
      "Dreieck oben, links    ", "Dreieck oben, rechts   ", "Dreieck unten, rechts  ",
      "Dreieck unten, links   ", "Rechteck oben, links   ", "Rechteck oben, rechts  ",
      "Rechteck unten, rechts ", "Rechteck unten, links  ", "Rechteck am Rand oben  ",
      "Rechteck am Rand rechts", "Rechteck am Rand unten ", "Rechteck am Rand links ",
      "Rechteck innen         "};
  // An unknown form gives blanks instead of a null pointer, so the result can be printed directly.
  if (form < 0 || form >= ANZAHL_FEHLFLAECHEN_FORMEN) return "                       ";
  return names[form];
}

// Appends at the tail, so list order is order of creation. When allocation fails the list is
// untouched and null is returned. Form, Aktiv and the current selection are left to the caller.
Fehlflaeche* New_Fehlflaeche() {
  Fehlflaeche* f = new (std::nothrow) Fehlflaeche;
  if (f == nullptr) return nullptr;
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  f->prev = w.Letzte_Fehlflaeche;
  if (w.Letzte_Fehlflaeche != nullptr) {
    w.Letzte_Fehlflaeche->next = f;
  } else {
    w.Erste_Fehlflaeche = f;
  }
  w.Letzte_Fehlflaeche = f;
  ++w.Anzahl_Fehlflaechen;
  return f;
}

void Delete_Fehlflaeche(Fehlflaeche* f) {
  if (f == nullptr) return;
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  // The selection has to move while f's links are still readable: to the successor, else the
  // predecessor, else null. Deleting the last of three openings thus selects the second.
  if (w.Aktuelle_Fehlflaeche == f) {
    w.Aktuelle_Fehlflaeche = f->next != nullptr ? f->next : f->prev;
  }
  // A missing neighbour means f was the head or the tail, so the list's own end pointer is moved
  // instead.
  if (f->prev != nullptr) f->prev->next = f->next; else w.Erste_Fehlflaeche = f->next;
  if (f->next != nullptr) f->next->prev = f->prev; else w.Letzte_Fehlflaeche = f->prev;
  delete f;
  --w.Anzahl_Fehlflaechen;
}

bool Is_Fehlflaeche_Valid(const Fehlflaeche& f, double W, double H) {
  switch (f.Form) {
    case FF_DREIECK_OBEN_LINKS:
    case FF_DREIECK_OBEN_RECHTS:
    case FF_DREIECK_UNTEN_RECHTS:
    case FF_DREIECK_UNTEN_LINKS:
      // Triangles may reach the opposite edges.
      return f.x0 > 0 && f.x0 <= W && f.y0 > 0 && f.y0 <= H;
    case FF_RECHTECK_OBEN_LINKS:
    case FF_RECHTECK_OBEN_RECHTS:
    case FF_RECHTECK_UNTEN_RECHTS:
    case FF_RECHTECK_UNTEN_LINKS:
      // Rectangles keep 0.1 m off the opposite edges.
      return f.x0 > 0 && f.x0 <= W - 0.1 && f.y0 > 0 && f.y0 <= H - 0.1;
    case FF_RAND_OBEN:
    case FF_RAND_UNTEN:
      // Example with W = 5: x0 = 1 and b = 3.5 end at 4.5 and pass the limit of 4.9, while b = 4
      // ends at 5 and fails. y0 plays no part in these shapes and is not tested.
      return f.x0 >= 0.1 && f.x0 + f.b <= W - 0.1 && f.h > 0 && f.h <= H - 0.1;
    case FF_RAND_RECHTS:
    case FF_RAND_LINKS:
      return f.b > 0 && f.b <= W - 0.1 && f.y0 >= 0.1 && f.y0 + f.h <= H - 0.1;
    case FF_INNEN:
      return f.x0 >= 0.1 && f.x0 + f.b <= W - 0.1 && f.y0 >= 0.1 && f.y0 + f.h <= H - 0.1;
    default:
      return false;
  }
}

namespace {

// Edge k runs from corner k to the next corner, the last one back to corner 0. The indices in
// inner name the edges that do not lie on the slab's border.
void Set_Polygon(Fehlflaeche& f, std::initializer_list<std::pair<double, double>> pts,
                 std::initializer_list<int> inner) {
  f.Eckenzahl = static_cast<int32_t>(pts.size());
  int i = 0;
  for (const auto& p : pts) {
    f.Ecke_x[i] = p.first;
    f.Ecke_y[i] = p.second;
    ++i;
  }
  // Clears all four flags first, so none survives from an earlier shape of the same opening.
  f.Innenkante = {0, 0, 0, 0};
  for (int k : inner) f.Innenkante[k] = 1;
}

}  // namespace

// Measurements run inward from the border the shape is anchored to, with y growing from yO to yU.
// An unknown form leaves the stored polygon as it was.
void Make_Fehlflaeche_Polygon(Fehlflaeche& f, const Deckenplatte_Rechteck& r) {
  const double xL = r.xL, xR = r.xR, yO = r.yO, yU = r.yU;
  const double x0 = f.x0, y0 = f.y0, b = f.b, h = f.h;
  switch (f.Form) {
    case FF_DREIECK_OBEN_LINKS:
      Set_Polygon(f, {{xL, yO}, {xL + x0, yO}, {xL, yO + y0}}, {1});
      break;
    case FF_DREIECK_OBEN_RECHTS:
      Set_Polygon(f, {{xR - x0, yO}, {xR, yO}, {xR, yO + y0}}, {2});
      break;
    case FF_DREIECK_UNTEN_RECHTS:
      // With xR = 10, yU = 8, x0 = 2 and y0 = 3 the corners are (10, 5), (10, 8) and (8, 8); edge
      // 2, from (8, 8) back to (10, 5), is the slanted inner one.
      Set_Polygon(f, {{xR, yU - y0}, {xR, yU}, {xR - x0, yU}}, {2});
      break;
    case FF_DREIECK_UNTEN_LINKS:
      Set_Polygon(f, {{xL, yU - y0}, {xL + x0, yU}, {xL, yU}}, {0});
      break;
    case FF_RECHTECK_OBEN_LINKS:
      Set_Polygon(f, {{xL, yO}, {xL + x0, yO}, {xL + x0, yO + y0}, {xL, yO + y0}}, {1, 2});
      break;
    case FF_RECHTECK_OBEN_RECHTS:
      Set_Polygon(f, {{xR - x0, yO}, {xR, yO}, {xR, yO + y0}, {xR - x0, yO + y0}}, {2, 3});
      break;
    case FF_RECHTECK_UNTEN_RECHTS:
      Set_Polygon(f, {{xR - x0, yU - y0}, {xR, yU - y0}, {xR, yU}, {xR - x0, yU}}, {0, 3});
      break;
    case FF_RECHTECK_UNTEN_LINKS:
      Set_Polygon(f, {{xL, yU - y0}, {xL + x0, yU - y0}, {xL + x0, yU}, {xL, yU}}, {0, 1});
      break;
    case FF_RAND_OBEN:
      Set_Polygon(f, {{xL + x0, yO}, {xL + x0 + b, yO}, {xL + x0 + b, yO + h}, {xL + x0, yO + h}},
                  {1, 2, 3});
      break;
    case FF_RAND_RECHTS:
      Set_Polygon(f, {{xR - b, yO + y0}, {xR, yO + y0}, {xR, yO + y0 + h}, {xR - b, yO + y0 + h}},
                  {0, 2, 3});
      break;
    case FF_RAND_UNTEN:
      Set_Polygon(f, {{xL + x0, yU - h}, {xL + x0 + b, yU - h}, {xL + x0 + b, yU}, {xL + x0, yU}},
                  {0, 1, 3});
      break;
    case FF_RAND_LINKS:
      Set_Polygon(f, {{xL, yO + y0}, {xL + b, yO + y0}, {xL + b, yO + y0 + h}, {xL, yO + y0 + h}},
                  {0, 1, 2});
      break;
    case FF_INNEN:
      Set_Polygon(f,
                  {{xL + x0, yO + y0}, {xL + x0 + b, yO + y0}, {xL + x0 + b, yO + y0 + h},
                   {xL + x0, yO + y0 + h}},
                  {0, 1, 2, 3});
      break;
    default:
      break;
  }
}

int Check_Fehlflaechen() {
  const Deckenplatte_Rechteck& r = Deckenplatte();
  int switched_off = 0;
  for (Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    if (f->Aktiv != 0 && !Is_Fehlflaeche_Valid(*f, r.W(), r.H())) {
      // Only the flag is cleared; the rejected values stay in place for correction. Nothing here
      // switches an opening on again.
      f->Aktiv = 0;
      switched_off = 1;
    }
  }
  for (Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    if (f->Aktiv != 0) Make_Fehlflaeche_Polygon(*f, r);
  }
  if (switched_off) {
    Show_User_Message("Deckenplatten - Lastschemata",
                      {"Mindestens eine der definierten Fehlflächen", "wegen unzulässiger Werte deaktiviert!"});
  }
  return switched_off;
}

// Crossing-number test: a crossing is counted for every edge that the
// horizontal ray from the point towards smaller x meets. A point on a
// vertex counts as outside.
int Is_Point_in_Polygon(const Fehlflaeche& f, double x, double y) {
  const int n = f.Eckenzahl;
  if (n < 3 || n > 4) return 0;
  int crossings = 0;
  // Starting from the last corner makes the closing edge the first one tested.
  double xp = f.Ecke_x[n - 1], yp = f.Ecke_y[n - 1];
  for (int i = 0; i < n; ++i) {
    if (x == xp && y == yp) return 0;
    const double xi = f.Ecke_x[i], yi = f.Ecke_y[i];
    // Strict comparisons skip horizontal edges, which also keeps the division below from having a
    // zero divisor. The shapes built here have just two corner heights, so a point at either
    // height meets no edge and counts as outside.
    if ((yp < y && y < yi) || (yi < y && y < yp)) {
      // For corners (0, 0), (7, 0), (0, 6) and the point (2, 3), the slanted edge is met at 3.5
      // and not counted, the left edge at 0 and counted: one crossing, inside.
      const double xs = xp + (xi - xp) * (y - yp) / (yi - yp);
      if (xs < x) ++crossings;
    }
    xp = xi;
    yp = yi;
  }
  return crossings % 2;
}

int Is_Point_in_Fehlflaeche(double x, double y) {
  for (const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche; f != nullptr; f = f->next) {
    if (f->Aktiv != 0 && Is_Point_in_Polygon(*f, x, y)) return 1;
  }
  return 0;
}

}  // namespace kuvo
