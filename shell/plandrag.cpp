// Dragging, docking and snapping of walls and columns.
#include "shell/plandrag.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "host/velkwin.h"
#include "shell/plandxf.h"
#include "shell/planraster.h"
#include "shell/planwindow.h"
#include "shell/selection.h"
#include "model/undo.h"

namespace kuvo {

namespace {

// Lets the user move or stretch a plan element as a ghost under the mouse, then settles it on a
// nearby corner, raster point or DXF point. The mouse loops change just the pixel corners Screen_x
// and Screen_y; the docking functions read those pixels and write the plan geometry through
// Place_Objekt_by_Corner, so a docking call has to follow its mouse call. Ankerecke links the two
// gestures: docking a moved wall records the caught corner, and a later stretch needs it as its
// fixed point.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
constexpr int kGhostColour = 99;

double Pixel_Distance(int x1, int y1, int x2, int y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

// A column takes part in docking with corner 0 alone, the point its mark is centred on; its other
// corner entries must not be compared.
int Corner_Count(const Objekt* o) { return o->Eigenschaften.Stuetze != 0 ? 1 : 4; }

// The format may hold at most two int placeholders; with one, b is ignored. Text beyond 159
// characters is cut off.
std::string Status(const char* format, int a, int b = 0) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// Clips to the plan and sets the drawing mode in which a second identical drawing erases the
// first. Callers query the old viewport beforehand, because End_Ghost_Drawing needs it back.
void Begin_Ghost_Drawing() {
  const Plan_View& v = Get_Plan_View();
  pxView_(v.x1, v.y1, v.x2, v.y2);
  pxSBop_(3);
  pxFgc_(kGhostColour);
}

void End_Ghost_Drawing(int v1, int v2, int v3, int v4) {
  pxSBop_(0);
  pxView_(v1, v2, v3, v4);
}

void Draw_Corner_Ghost(const int* x, const int* y) {
  for (int k = 0; k < 4; ++k) pxLine_(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
}

// Snap of a corner pixel to a plan aid: the snapped point when its pixel
// lies strictly nearer than `best`.
bool Try_Snap(int (*snap)(double*, double*), int px, int py, double* best, double* sx, double* sy) {
  // The aid works in plan coordinates but the distance is judged in pixels, so the catch range
  // stays the same on screen at any zoom. The outputs change on success alone, which lets a caller
  // run several corners against one shared best.
  double x, y;
  Pixel_to_Plan(px, py, &x, &y);
  if (snap(&x, &y) == 0) return false;
  int qx, qy;
  Plan_to_Pixel(x, y, &qx, &qy);
  const double d = Pixel_Distance(qx, qy, px, py);
  if (d < *best) {
    *best = d;
    *sx = x;
    *sy = y;
    return true;
  }
  return false;
}

}  // namespace

// Shifts the element so that the given outline corner lies at (x, y), keeping Winkel, Laenge and
// Breite; these must be set beforehand. Corners 0 and 3 lie at the start point, 1 and 2 at the end
// point, half a width to either side of the axis. A column ignores the corner number.
void Place_Objekt_by_Corner(Objekt* obj, int corner, double x, double y) {
  if (obj == nullptr) return;
  if (obj->Eigenschaften.Stuetze != 0) {
    obj->xa = x;
    obj->ya = y;
  } else {
    const double s = std::sin(obj->Winkel * kDegToRad), c = std::cos(obj->Winkel * kDegToRad);
    const double h = obj->Breite * 0.5, L = obj->Laenge;
    switch (corner) {
      case 0:
        obj->xa = x - s * h;
        obj->ya = y + c * h;
        obj->xe = obj->xa + L * c;
        obj->ye = obj->ya + L * s;
        break;
      case 1:
        obj->xe = x - s * h;
        obj->ye = y + c * h;
        obj->xa = obj->xe - L * c;
        obj->ya = obj->ye - L * s;
        break;
      // Example: Winkel 0, Laenge 5, Breite 0.2 and corner 2 at (5, 0.1) give the end point (5, 0)
      // and the start point (0, 0).
      case 2:
        obj->xe = x + s * h;
        obj->ye = y - c * h;
        obj->xa = obj->xe - L * c;
        obj->ya = obj->ye - L * s;
        break;
      case 3:
        obj->xa = x + s * h;
        obj->ya = y - c * h;
        obj->xe = obj->xa + L * c;
        obj->ye = obj->ya + L * s;
        break;
      default:
        return;
    }
  }
  // Later docking reads both the plan outline and the pixel corners, so both must follow the new
  // axis.
  Calc_Objekt_Outline(obj);
  Update_Screen_Corners(obj);
}

void Draw_Objekt_Ghost(const Objekt* obj, int dx, int dy) {
  if (obj->Eigenschaften.Stuetze != 0) {
    // 25 x 25 circle with a cross.
    static const unsigned char kMark[25 * 4] = {
        0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00,
        0x00, 0x08, 0x00, 0x00, 0x00, 0x3E, 0x00, 0x00, 0x00, 0xC1, 0x80, 0x00, 0x01, 0x00, 0x40, 0x00,
        0x02, 0x00, 0x20, 0x00, 0x02, 0x08, 0x20, 0x00, 0x04, 0x08, 0x10, 0x00, 0x04, 0x08, 0x10, 0x00,
        0xFC, 0x7F, 0x1F, 0x80, 0x04, 0x08, 0x10, 0x00, 0x04, 0x08, 0x10, 0x00, 0x02, 0x08, 0x20, 0x00,
        0x02, 0x00, 0x20, 0x00, 0x01, 0x00, 0x40, 0x00, 0x00, 0xC1, 0x80, 0x00, 0x00, 0x3E, 0x00, 0x00,
        0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00,
        0x00, 0x08, 0x00, 0x00};
    const int x = obj->Screen_x[0] + dx, y = obj->Screen_y[0] + dy;
    // 12 pixels either side of the centre make the 25 pixels of the mark.
    pxMask_(x - 12, y - 12, x + 12, y + 12, kMark, 4);
    return;
  }
  int x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = obj->Screen_x[k] + dx;
    y[k] = obj->Screen_y[k] + dy;
  }
  Draw_Corner_Ghost(x, y);
}

// Mode 0 carries the element from its centre until the left button is pressed; other modes drag it
// until the button is released. An element in a group hands the whole gesture to Drag_Group,
// before a snapshot is stored here.
void Move_Objekt_with_Mouse(Objekt* obj, int mode) {
  if (obj == nullptr) return;
  if (obj->Gruppe != 0) {
    Drag_Group(obj->Gruppe, mode);
    return;
  }
  if (mode == 1) Store_Undo_Snapshot("Tafel manuell verschieben");
  int v1, v2, v3, v4;
  pxQVwp_(&v1, &v2, &v3, &v4);
  Begin_Ghost_Drawing();
  JZTMessage m;
  InitJZTMessage_(&m);
  int rx = _M_XPOS, ry = _M_YPOS;
  if (mode == 0) {
    if (obj->Eigenschaften.Stuetze != 0) {
      rx = obj->Screen_x[0];
      ry = obj->Screen_y[0];
    } else {
      // The midpoint of the diagonal 0-2 is the wall's centre at any angle.
      rx = static_cast<int>((obj->Screen_x[0] + obj->Screen_x[2]) * 0.5);
      ry = static_cast<int>((obj->Screen_y[0] + obj->Screen_y[2]) * 0.5);
    }
    msStCu_(rx, ry);
  }
  int dx = 0, dy = 0;
  int lx = rx, ly = ry;
  Draw_Objekt_Ghost(obj, dx, dy);
  for (;;) {
    GetJZTMessage_(0xFFFF, &m);
    if (m.x != lx || m.y != ly) {
      // Erases with the old offset, so this must run before dx and dy change, or a stray ghost
      // would remain.
      Draw_Objekt_Ghost(obj, dx, dy);
      lx = m.x;
      ly = m.y;
      dx = m.x - rx;
      dy = m.y - ry;
      Draw_Objekt_Ghost(obj, dx, dy);
    }
    if (mode == 0 ? m.left != 0 : m.left == 0) break;
  }
  Draw_Objekt_Ghost(obj, dx, dy);
  // Plan coordinates still hold the old position here; Dock_Moved_Objekt takes the drop point from
  // these shifted pixels.
  for (int k = 0; k < 4; ++k) {
    obj->Screen_x[k] += dx;
    obj->Screen_y[k] += dy;
  }
  End_Ghost_Drawing(v1, v2, v3, v4);
}

// Tries wall corners first, then raster points, then DXF points; a hit in an earlier stage wins
// even if a later one would be nearer. Columns skip the first stage. Here a nonzero mode is a
// group number, unlike in Move_Objekt_with_Mouse.
int Dock_Moved_Objekt(Objekt* obj, int mode) {
  if (obj == nullptr) return DOCK_FREI;
  double best = PLAN_DOCK_TOLERANCE;
  const int n = Corner_Count(obj);
  if (obj->Eigenschaften.Stuetze == 0) {
    const Objekt* target = nullptr;
    int bi = -1, bj = -1;
    for (const Objekt* q = Objekt_List().Kopf; q != nullptr; q = q->next) {
      if (q == obj) continue;
      // Members of the moved group travel along, so they are no docking targets.
      if (mode != 0 && q->Gruppe == mode) continue;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < Corner_Count(q); ++j) {
          const double d = Pixel_Distance(obj->Screen_x[i], obj->Screen_y[i], q->Screen_x[j], q->Screen_y[j]);
          // Of equally near pairs the first found stays: distances 3.0, 2.2 and 2.2 pick the
          // second.
          if (d < best) {
            best = d;
            target = q;
            bi = i;
            bj = j;
          }
        }
    }
    if (target != nullptr) {
      Place_Objekt_by_Corner(obj, bi, target->Umriss_x[bj], target->Umriss_y[bj]);
      Show_Plan_Status_Text(Status("Wand %d an Wand %d angedockt", obj->Nummer, target->Nummer));
      obj->Ankerecke = bi;
      return DOCK_WAND;
    }
  }
  struct Aid {
    int (*snap)(double*, double*);
    const char* text;
    int answer;
  };
  static const Aid kAids[2] = {{Snap_to_Mas_Raster, "Wand %d von Maßlinien-Rasterpunkt gefangen", DOCK_RASTER},
                               {Snap_to_DXF_Control_Point, "Wand %d von DXF-Kontrollpunkt gefangen", DOCK_DXF}};
  for (const Aid& aid : kAids) {
    int bi = -1;
    double sx = 0, sy = 0;
    // best narrows from corner to corner, so bi ends as the corner with the nearest catch.
    for (int i = 0; i < n; ++i)
      if (Try_Snap(aid.snap, obj->Screen_x[i], obj->Screen_y[i], &best, &sx, &sy)) bi = i;
    if (bi >= 0) {
      Place_Objekt_by_Corner(obj, bi, sx, sy);
      Show_Plan_Status_Text(Status(aid.text, obj->Nummer));
      obj->Ankerecke = bi;
      return aid.answer;
    }
  }
  // With a group number and no catch, nothing is written to the object, and DOCK_FREI leaves the
  // placing to the caller.
  if (mode == 0) {
    double x, y;
    Pixel_to_Plan(obj->Screen_x[0], obj->Screen_y[0], &x, &y);
    Place_Objekt_by_Corner(obj, 0, x, y);
    Show_Plan_Status_Text(Status("Wand %d manuell positioniert", obj->Nummer));
    // Without a docked corner there is no fixed point, and Stretch_Wandscheibe_with_Mouse returns
    // at once.
    obj->Ankerecke = -1;
  }
  return DOCK_FREI;
}

bool Calc_Stretched_Corners(int anchor, int grip, double t, double ax, double ay, double mx,
                            double my, double cx[4], double cy[4]) {
  const double d = std::hypot(mx - ax, my - ay);
  // Written as a negation so that NaN is rejected too.
  if (!(d > 0.0)) return false;
  const double ux = (mx - ax) / d, uy = (my - ay) / d;
  // n is u turned left by 90 degrees. Seen from anchor 0 or 2 the wall body lies on its left, from
  // 1 or 3 on its right, hence the changing signs below.
  const double nx = -uy, ny = ux;
  const bool diagonal = (anchor + 2) % 4 == grip;
  double L = 0.0, wmx = 0, wmy = 0, wpx = 0, wpy = 0;
  if (diagonal) {
    if (!(d > t)) return false;
    // On a diagonal grip, d is the hypotenuse over length and width. Anchor 0 at (0, 0), grip 2 at
    // (4, 3) and t = 3 give d = 5, L = 4 and wm = (1, 0), so corner 1 is (4, 0) and corner 3 is
    // (0, 3).
    L = std::sqrt(d * d - t * t);
    wmx = (L / d) * ux - (t / d) * nx;
    wmy = (L / d) * uy - (t / d) * ny;
    wpx = (L / d) * ux + (t / d) * nx;
    wpy = (L / d) * uy + (t / d) * ny;
  }
  cx[anchor] = ax;
  cy[anchor] = ay;
  cx[grip] = mx;
  cy[grip] = my;
  auto set = [&](int k, double x, double y) {
    cx[k] = x;
    cy[k] = y;
  };
  // The key is anchor then grip, so 1 means anchor 0, grip 1. Two corners of the same end, such as
  // 0 and 3, or equal corners reach the default and give false.
  switch (anchor * 10 + grip) {
    case 1: set(2, mx + t * nx, my + t * ny); set(3, ax + t * nx, ay + t * ny); break;
    case 2: set(1, ax + L * wmx, ay + L * wmy); set(3, mx - L * wmx, my - L * wmy); break;
    case 10: set(3, mx - t * nx, my - t * ny); set(2, ax - t * nx, ay - t * ny); break;
    case 13: set(0, ax + L * wpx, ay + L * wpy); set(2, mx - L * wpx, my - L * wpy); break;
    case 23: set(0, mx + t * nx, my + t * ny); set(1, ax + t * nx, ay + t * ny); break;
    case 20: set(3, ax + L * wmx, ay + L * wmy); set(1, mx - L * wmx, my - L * wmy); break;
    case 32: set(1, mx - t * nx, my - t * ny); set(0, ax - t * nx, ay - t * ny); break;
    case 31: set(2, ax + L * wpx, ay + L * wpy); set(0, mx - L * wpx, my - L * wpy); break;
    default: return false;
  }
  return true;
}

void Stretch_Wandscheibe_with_Mouse(Objekt* wall, int grip) {
  if (wall == nullptr || wall->Eigenschaften.Stuetze != 0) return;
  const int a = wall->Ankerecke;
  if (a < 0 || a > 3 || grip < 0 || grip > 3) return;
  Store_Undo_Snapshot("Wand manuell verzerren");
  int v1, v2, v3, v4;
  pxQVwp_(&v1, &v2, &v3, &v4);
  Begin_Ghost_Drawing();
  int x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = wall->Screen_x[k];
    y[k] = wall->Screen_y[k];
  }
  double ax, ay;
  Pixel_to_Plan(x[a], y[a], &ax, &ay);
  msStCu_(x[grip], y[grip]);
  Draw_Corner_Ghost(x, y);
  JZTMessage m;
  InitJZTMessage_(&m);
  do {
    GetJZTMessage_(0xFFFF, &m);
    // continue in a do-while jumps to the button test, so releasing the button ends the loop even
    // without movement or a valid shape.
    if (m.x == x[grip] && m.y == y[grip]) continue;
    double mx, my, cx[4], cy[4];
    Pixel_to_Plan(m.x, m.y, &mx, &my);
    // Without a rectangle the last valid shape stays.
    if (!Calc_Stretched_Corners(a, grip, wall->Breite, ax, ay, mx, my, cx, cy)) continue;
    Draw_Corner_Ghost(x, y);
    for (int k = 0; k < 4; ++k)
      if (k == grip) {
        // The grip takes the mouse pixel itself, without a round trip through plan coordinates, so
        // the comparison above recognises an unmoved mouse.
        x[k] = m.x;
        y[k] = m.y;
      } else if (k != a) {
        Plan_to_Pixel(cx[k], cy[k], &x[k], &y[k]);
      }
    Draw_Corner_Ghost(x, y);
  } while (m.left != 0);
  Draw_Corner_Ghost(x, y);
  for (int k = 0; k < 4; ++k) {
    wall->Screen_x[k] = x[k];
    wall->Screen_y[k] = y[k];
  }
  End_Ghost_Drawing(v1, v2, v3, v4);
}

// Turns the dropped grip corner k into a new Laenge and Winkel while the anchor corner keeps its
// plan position. The anchor is read from the outline, which the stretch left untouched, not from
// rounded pixels.
void Dock_Stretched_Wandscheibe(Objekt* wall, int k) {
  if (wall == nullptr || wall->Eigenschaften.Stuetze != 0) return;
  const int a = wall->Ankerecke;
  if (a < 0 || a > 3 || k < 0 || k > 3) return;
  double best = PLAN_DOCK_TOLERANCE;
  double px = 0, py = 0;
  int source = 0;
  std::string text;
  const Objekt* target = nullptr;
  int bj = -1;
  for (const Objekt* q = Objekt_List().Kopf; q != nullptr; q = q->next) {
    if (q == wall) continue;
    for (int j = 0; j < Corner_Count(q); ++j) {
      const double d = Pixel_Distance(wall->Screen_x[k], wall->Screen_y[k], q->Screen_x[j], q->Screen_y[j]);
      if (d < best) {
        best = d;
        target = q;
        bj = j;
      }
    }
  }
  if (target != nullptr) {
    px = target->Umriss_x[bj];
    py = target->Umriss_y[bj];
    source = 1;
    text = Status("Wand %d an Wand %d angedockt", wall->Nummer, target->Nummer);
  } else if (Try_Snap(Snap_to_Mas_Raster, wall->Screen_x[k], wall->Screen_y[k], &best, &px, &py)) {
    source = 2;
    text = Status("Wand %d von Maßlinien-Rasterpunkt gefangen", wall->Nummer);
  } else if (Try_Snap(Snap_to_DXF_Control_Point, wall->Screen_x[k], wall->Screen_y[k], &best, &px, &py)) {
    source = 3;
    text = Status("Wand %d von DXF-Kontrollpunkt gefangen", wall->Nummer);
  } else {
    Pixel_to_Plan(wall->Screen_x[k], wall->Screen_y[k], &px, &py);
    text = Status("Wand %d manuell gedehnt", wall->Nummer);
  }
  const double qx = wall->Umriss_x[a], qy = wall->Umriss_y[a];
  // The difference is turned to run from the wall's start to its end whichever end is anchored, so
  // Winkel does not flip by 180 degrees.
  double Dx = (a == 0 || a == 3) ? px - qx : qx - px;
  double Dy = (a == 0 || a == 3) ? py - qy : qy - py;
  const double t = wall->Breite;
  bool valid = std::hypot(Dx, Dy) >= 0.001;
  if (valid && (a + 2) % 4 == k) {
    const double e = std::hypot(Dx, Dy);
    if (e > t) {
      const double ux = Dx / e, uy = Dy / e, nx = -uy, ny = ux;
      const double L = std::sqrt(e * e - t * t);
      // The diagonal is rotated onto the wall axis: one way for the pair 0-2, the other for 1-3.
      // With the difference (4, 3) and t = 3, anchor 0 gives (4, 0), so Laenge is 4 and Winkel 0.
      const double sign = (a == 0 || a == 2) ? -1.0 : 1.0;
      Dx = L * ((L / e) * ux + sign * (t / e) * nx);
      Dy = L * ((L / e) * uy + sign * (t / e) * ny);
      valid = std::hypot(Dx, Dy) >= 0.001;
    } else {
      valid = false;
    }
  }
  if (!valid) {
    // A wall of length 0 (or a diagonal drop inside the width) has no
    // geometry: the wall stays as it was before the stretch.
    Update_Screen_Corners(wall);
    Show_Plan_Status_Text(Status("Wand %d: Länge 0 nicht möglich, Wand unverändert", wall->Nummer));
    return;
  }
  Show_Plan_Status_Text(text);
  wall->Laenge = std::hypot(Dx, Dy);
  wall->Winkel = std::atan2(Dy, Dx) * kRadToDeg;
  // Reads the Laenge and Winkel just set, so it must come after them; fixing corner k then brings
  // the anchor back to its old point.
  Place_Objekt_by_Corner(wall, k, px, py);
  // A caught corner becomes the new anchor; after a free drop the old one stays.
  if (source != 0) wall->Ankerecke = k;
}

}  // namespace kuvo
