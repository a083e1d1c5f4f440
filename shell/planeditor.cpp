// Plan editor: mouse and selection.
#include "shell/planeditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/cformat.h"
#include "common/widgets/progress.h"
#include "host/velkwin.h"
#include "shell/plandraw.h"
#include "shell/plandrag.h"
#include "shell/plandxf.h"
#include "shell/planraster.h"
#include "shell/planselect_ops.h"
#include "shell/pagestate.h"
#include "shell/planwindow.h"
#include "shell/selection.h"
#include "model/undo.h"
#include "shell/wallops.h"
#include "shell/wallsheet.h"

namespace kuvo {

namespace {

// State of the plan editor's overlays: the tooltip with the screen it
// covers and the corner marker drawn over the plan.
struct Editor_State {
  // Set while a tooltip is on screen; the four coordinates below are the rectangle saved under it
  // and count only while this is set.
  bool tooltip = false;
  int tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
  bool marker = false;
  // Centre of the drawn marker, kept so that erasing hits the same pixels even if the element's
  // corners have changed since.
  int mx = 0, my = 0;
  // The tooltip's colours: background, text.
  Page_Colours<2> colours;
};
// Process state: the overlays of the one plan on the one screen.
Editor_State g_state;

double Pixel_Distance(int x1, int y1, int x2, int y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

const unsigned char kMarker[15 * 2] = {0x07, 0xC0, 0x19, 0x30, 0x21, 0x08, 0x41, 0x04, 0x41, 0x04,
                                       0x81, 0x02, 0x81, 0x02, 0xFE, 0xFE, 0x81, 0x02, 0x81, 0x02,
                                       0x41, 0x04, 0x41, 0x04, 0x21, 0x08, 0x19, 0x30, 0x07, 0xC0};

// Show_Corner_Marker calls this once to draw and again at the same centre to erase, so the drawing
// mode set here has to make a second pass undo the first. The mask covers 15 by 15 pixels, 7 to
// each side of the centre, and mode 0 is put back for the drawing that follows.
void Draw_Marker(int x, int y) {
  pxSBop_(3);
  pxFgc_(99);
  pxMask_(x - 7, y - 7, x + 7, y + 7, kMarker, 2);
  pxSBop_(0);
}

// Both edges count as inside, and the corners must come ordered: with x1 > x2 no point would
// match.
bool Inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// Takes mouse events until the left button is up; a key typed meanwhile
// ends the wait and stays for the editor.
void Wait_for_Left_Button_Up(JZTMessage& m) {
  while (m.left != 0)
    if ((GetJZTMessage_(0xFFFF, &m) & 0x10000) != 0) break;
}

}  // namespace

// Tests the pixel corners stored in the elements, so these must match the plan as drawn. Where
// elements overlap, the first in list order wins.
Objekt* Find_Objekt_at_Pixel(int px, int py) {
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Eigenschaften.Stuetze != 0) {
      if (std::abs(px - o->Screen_x[0]) < PLAN_COLUMN_HIT && std::abs(py - o->Screen_y[0]) < PLAN_COLUMN_HIT)
        return o;
      // A column is tested by its first corner alone; the wall tests below do not apply to it.
      continue;
    }
    if (o->Winkel == 0.0) {
      if (o->Screen_x[0] <= px && px <= o->Screen_x[2] && o->Screen_y[0] <= py && py <= o->Screen_y[3]) return o;
    } else if (o->Winkel == 90.0) {
      // At 90 degrees the length runs down the screen and the width to the left, so corner 3 is
      // the upper left one and corner 1 no longer lies to the right of corner 0.
      if (o->Screen_x[3] <= px && px <= o->Screen_x[0] && o->Screen_y[3] <= py && py <= o->Screen_y[2]) return o;
    } else {
      // At any other angle the pixel is turned back into the wall's own axes around corner 0. At
      // 45 degrees an offset of (10, 10) gives u = 14 along the length and v = 0 across it.
      const double s = std::sin(o->Winkel * (3.14159265358979323846 / 180.0)), c = std::cos(o->Winkel * (3.14159265358979323846 / 180.0));
      int x0, y0, lx, ly;
      // Subtracting the pixel of the plan's origin leaves the pure size of the wall in pixels,
      // whatever the plan's offset on the screen.
      Plan_to_Pixel(0.0, 0.0, &x0, &y0);
      Plan_to_Pixel(o->Laenge, o->Breite, &lx, &ly);
      lx -= x0;
      ly -= y0;
      const double du = px - o->Screen_x[0], dv = py - o->Screen_y[0];
      // The cast cuts towards zero, so a point less than one pixel before the near edges still
      // counts as a hit.
      const int u = static_cast<int>(c * du + s * dv), v = static_cast<int>(-s * du + c * dv);
      if (0 <= u && u <= lx && 0 <= v && v <= ly) return o;
    }
  }
  return nullptr;
}

// Only the two corners at the end away from the anchor corner can be gripped, as stretching
// changes the length from there. Answers 0 to 3, or -1 for null, a column or no corner near
// enough.
int Find_Grip_Corner(const Objekt* obj, int px, int py) {
  if (obj == nullptr || obj->Eigenschaften.Stuetze != 0) return -1;
  int a, b;
  switch (obj->Ankerecke) {
    case 0: case 3: a = 1; b = 2; break;
    case 1: case 2: a = 0; b = 3; break;
    default: return -1;
  }
  const double d1 = Pixel_Distance(px, py, obj->Screen_x[a], obj->Screen_y[a]);
  const double d2 = Pixel_Distance(px, py, obj->Screen_x[b], obj->Screen_y[b]);
  // Equal distances give no grip: at 4 and 9 pixels the first corner is taken, at 5 and 5 neither.
  if (d1 < d2 && d1 < PLAN_CORNER_RADIUS) return a;
  if (d2 < d1 && d2 < PLAN_CORNER_RADIUS) return b;
  return -1;
}

int Find_Anchor_Corner(const Objekt* obj, int px, int py) {
  if (obj == nullptr) return -1;
  // Just a starting bound for the search; PLAN_CORNER_RADIUS below decides whether the nearest
  // corner is close enough.
  double best = 20.0;
  int corner = -1;
  for (int k = 0; k < 4; ++k) {
    const double d = Pixel_Distance(px, py, obj->Screen_x[k], obj->Screen_y[k]);
    if (d < best) {
      best = d;
      corner = k;
    }
  }
  // When the nearest corner is already the anchor the answer is -1, so that Click_on_Objekt
  // toggles the selection instead.
  if (corner >= 0 && best < PLAN_CORNER_RADIUS && corner != obj->Ankerecke) return corner;
  return -1;
}

// The screen under the tooltip is saved on showing and put back on hiding. Hide it before the plan
// is redrawn, or the old pixels are later copied over the new drawing.
void Show_Objekt_Tooltip(const Objekt* obj, int on) {
  const auto [background, text] = g_state.colours.Take({{{255, 244, 217}, {117, 82, 0}}});
  if (on == 0) {
    if (g_state.tooltip) Restore_Screen_Rectangle_(g_state.tx1, g_state.ty1, g_state.tx2, g_state.ty2);
    g_state.tooltip = false;
    return;
  }
  // A second showing would save the tooltip itself as background, so the first one has to be
  // hidden before another appears.
  if (obj == nullptr || g_state.tooltip) return;
  char lines[3][64];
  int n;
  if (obj->Gruppe != 0) {
    std::snprintf(lines[0], 64, "Gruppe %d", obj->Gruppe);
    std::snprintf(lines[1], 64, "aus %d Tafeln", obj->Gruppengroesse);
    n = 2;
  } else if (obj->Eigenschaften.Stuetze == 0) {
    std::snprintf(lines[0], 64, "Wand %d", obj->Nummer);
    Format_Text(lines[1], 64, "Länge: %.3f m", obj->Laenge);
    Format_Text(lines[2], 64, "Breite: %.3f m", obj->Breite);
    n = 3;
  } else {
    std::snprintf(lines[0], 64, "Pendelstütze %d", obj->Nummer);
    n = 1;
  }
  // The font must be set before the widths are measured; Push_RFont_ at the end closes this pair,
  // in the same order as in the menus.
  Pop_RFont_(0x1000);
  int w = 0;
  for (int i = 0; i < n; ++i) w = std::max(w, pxQTxX_(lines[i], static_cast<int>(std::strlen(lines[i]))));
  const int fh = _RFONT_HEIGHT;  // line height of font 0x1000
  w += 10;
  const int h = n * fh + 5;
  int x = _M_XPOS, y = _M_YPOS + 22;
  // Keeps 9 pixels free at the right and bottom: on a screen 1024 pixels wide, a tooltip 110 wide
  // wanted at x = 1000 moves to 905.
  if (x + w > _NPIXEL_X - 9) x = _NPIXEL_X - 9 - w;
  if (y + h > _NPIXEL_Y - 9) y = _NPIXEL_Y - 9 - h;
  g_state.tx1 = x;
  g_state.ty1 = y;
  g_state.tx2 = x + w;
  g_state.ty2 = y + h;
  Save_Screen_Rectangle_(x, y, x + w, y + h);
  g_state.tooltip = true;
  int v1, v2, v3, v4;
  // The tooltip may reach beyond the plan's view, so the view is widened to the whole screen and
  // set back at the end.
  pxQVwp_(&v1, &v2, &v3, &v4);
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  pxFgc_(background);
  pxRect_(x, y, x + w, y + h);
  pxFgc_(text);
  pxLine_(x, y, x + w, y);
  pxLine_(x + w, y, x + w, y + h);
  pxLine_(x + w, y + h, x, y + h);
  pxLine_(x, y + h, x, y);
  // The first line is drawn twice, one pixel apart, which makes it stand out as the heading.
  pxText_(x + 6, y + fh, lines[0], static_cast<int>(std::strlen(lines[0])));
  pxFgc_(Nearest_RGB_Color_(0, 0, 0));
  pxText_(x + 5, y + fh, lines[0], static_cast<int>(std::strlen(lines[0])));
  pxFgc_(text);
  for (int i = 1; i < n; ++i) pxText_(x + 5, y + (i + 1) * fh, lines[i], static_cast<int>(std::strlen(lines[i])));
  pxView_(v1, v2, v3, v4);
  Push_RFont_();
}

void Show_Corner_Marker(const Objekt* obj, int corner, int on) {
  if (on == 0) {
    if (g_state.marker) Draw_Marker(g_state.mx, g_state.my);
    g_state.marker = false;
    return;
  }
  // Drawing an already visible marker again would erase it while the flag still said it was shown.
  if (obj == nullptr || g_state.marker || corner < 0 || corner > 3) return;
  g_state.mx = obj->Screen_x[corner];
  g_state.my = obj->Screen_y[corner];
  Draw_Marker(g_state.mx, g_state.my);
  g_state.marker = true;
}

// Toggles what lies wholly inside the rectangle, so a second band over the same elements takes the
// selection back. The corners may come in any order.
void Select_Objects_in_Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  auto inside = [&](const Objekt* o) {
    const int n = o->Eigenschaften.Stuetze != 0 ? 1 : 4;
    for (int k = 0; k < n; ++k)
      if (!Inside(o->Screen_x[k], o->Screen_y[k], x1, y1, x2, y2)) return false;
    return true;
  };
  int highest = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Gruppe == 0) {
      if (inside(o)) o->Selektiert = o->Selektiert != 0 ? 0 : 1;
    } else {
      highest = std::max(highest, o->Gruppe);
    }
  }
  // Groups need a pass of their own, since one member outside rules out the whole group, and
  // toggling once per member would cancel itself for an even count. A number without members, such
  // as 2 when only groups 1 and 3 exist, is skipped through any.
  for (int g = 1; g <= highest; ++g) {
    bool any = false, all = true;
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (o->Gruppe == g) {
        any = true;
        if (!inside(o)) all = false;
      }
    if (any && all) Toggle_Group_Selection(g);
  }
}

// Does not call Rebuild_Plan, so the plan's redrawing is left to the caller.
void Deselect_All_Objects() {
  Select_All_Objects(0);
  Refresh_Plan_Tool_Activity();
}

void Click_on_Objekt(Objekt* obj, int px, int py) {
  if (obj == nullptr) return;
  if (obj->Gruppe != 0) {
    Toggle_Group_Selection(obj->Gruppe);
  } else if (obj->Eigenschaften.Stuetze == 0) {
    // Picking a new anchor corner leaves the selection as it was.
    const int k = Find_Anchor_Corner(obj, px, py);
    if (k >= 0)
      obj->Ankerecke = k;
    else
      obj->Selektiert = obj->Selektiert != 0 ? 0 : 1;
  } else {
    obj->Selektiert = obj->Selektiert != 0 ? 0 : 1;
  }
}

void Execute_Plan_Command(int code, Objekt* obj) {
  // Commands that redraw the plan need the tooltip gone first; copying (3) changes nothing in the
  // plan and can leave it up.
  if (code != 3) Show_Objekt_Tooltip(nullptr, 0);
  // Length, moving, rotating and subdividing work on one ungrouped element; for a group or null
  // these codes do nothing.
  const bool single = obj != nullptr && obj->Gruppe == 0;
  // Codes up to 26 are control characters, numbered by the letter's place in the alphabet: ^D is
  // 4, ^S is 19. 339 is the menus' code for [Entf].
  switch (code) {
    case 1:
      Select_All_Objects(1);
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      break;
    case 3:
      Copy_to_Clipboard(obj, 0);
      Refresh_Plan_Tool_Activity();
      break;
    case 4:
      if (obj == nullptr) break;
      if (obj->Gruppe != 0)
        Duplicate_Group(obj->Gruppe);
      else
        Duplicate_Wandscheibe(obj);
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      {
        // The press that placed the copy belongs to the placing.
        JZTMessage m;
        InitJZTMessage_(&m);
        Wait_for_Left_Button_Up(m);
      }
      break;
    case 5:
      if (obj != nullptr)
        Edit_Object_Properties(obj, 1);
      else
        Edit_Object_Properties(nullptr, 2);
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      break;
    case 12:
      if (single) Set_Wandscheibe_Length(obj), Rebuild_Plan();
      break;
    case 13:
      if (single) Move_Wandscheibe(obj), Rebuild_Plan();
      break;
    case 15:
      if (obj == nullptr)
        Select_All_Objects(0);
      else if (obj->Selektiert != 0) {
        if (obj->Gruppe != 0)
          Toggle_Group_Selection(obj->Gruppe);
        else
          obj->Selektiert = 0;
      }
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      break;
    case 18:
      if (single) Rotate_Wandscheibe(obj), Rebuild_Plan();
      break;
    case 19:
      if (single) Subdivide_Wandscheibe(obj), Rebuild_Plan();
      break;
    case 21:
      if (obj != nullptr && obj->Gruppe != 0) {
        Dissolve_Group(obj->Gruppe);
        Rebuild_Plan();
        Refresh_Plan_Tool_Activity();
      }
      break;
    case 22:
      Paste_Clipboard();
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      break;
    case 24:
      Copy_to_Clipboard(obj, 1);
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      break;
    case 26:
      if (Is_Undo_Redo_Possible()) Undo_Redo(0);
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      break;
    case 339:
      if (obj != nullptr && obj->Gruppe != 0) {
        Delete_Group(obj->Gruppe);
      } else if (obj != nullptr) {
        // The snapshot has to come before the element is freed. Afterwards the caller's pointer is
        // dead, which is why Edit_Plan_with_Mouse clears its own after each command.
        Store_Undo_Snapshot("Wand löschen");
        Free_Objekt(obj);
      } else {
        Delete_Selected_Objects();
      }
      Rebuild_Plan();
      Refresh_Plan_Tool_Activity();
      break;
    case 11:
      // Checked here too, because the code can come from the keyboard as well as from the menu.
      if (Can_Unite_Wandscheiben()) {
        Unite_Wandscheiben();
        Rebuild_Plan();
        Refresh_Plan_Tool_Activity();
      }
      break;
    default:
      break;
  }
}

int Edit_Plan_with_Mouse() {
  const Plan_View& v = Get_Plan_View();
  JZTMessage m;
  InitJZTMessage_(&m);
  // No pointer position inside the plan is expected to equal -1, so this value forces a fresh hit
  // test; it is set again after each action.
  int lx = -1, ly = -1;
  Objekt* obj = nullptr;
  int grip = -1;
  for (;;) {
    GetJZTMessage_(0xFFFF, &m);
    if (m.x < v.x1 || m.x > v.x2 || m.y < v.y1 || m.y > v.y2 || m.wheel != 0) {
      Show_Objekt_Tooltip(nullptr, 0);
      Show_Corner_Marker(nullptr, -1, 0);
      // The wheel scrolls the plan (its area) at once.
      if (m.wheel != 0) Take_Mouse_Wheel_();
      return 0;
    }
    // The element and its grip are looked up only when the pointer has moved; both stay valid for
    // the presses and keys that follow at the same spot.
    if (m.x != lx || m.y != ly) {
      Show_Objekt_Tooltip(nullptr, 0);
      Show_Corner_Marker(nullptr, -1, 0);
      lx = m.x;
      ly = m.y;
      obj = Find_Objekt_at_Pixel(lx, ly);
      grip = -1;
      if (obj != nullptr) {
        Show_Objekt_Tooltip(obj, 1);
        if (obj->Gruppe == 0) {
          grip = Find_Grip_Corner(obj, lx, ly);
          if (grip >= 0) Show_Corner_Marker(obj, grip, 1);
        }
      }
    }
    int command = 0;
    if (m.left != 0 && m.double_click != 0 && obj != nullptr) {
      // The second press of a double click on an element opens its
      // properties ("Eigenschaften"); the first click of the pair has done
      // its selecting already, this press selects nothing.
      Show_Corner_Marker(nullptr, -1, 0);
      Show_Objekt_Tooltip(nullptr, 0);
      command = 5;
      Wait_for_Left_Button_Up(m);
    } else if (m.left != 0) {
      const int px = m.x, py = m.y;
      bool band = false, moved = false;
      int rx = px, ry = py;
      Show_Corner_Marker(nullptr, -1, 0);
      Show_Objekt_Tooltip(nullptr, 0);
      while (m.left != 0 && command == 0) {
        GetJZTMessage_(0xFFFF, &m);
        // Up to 8 pixels on both axes remains a click, 9 on either axis starts a drag. Releasing
        // the button within that distance ends the loop with neither band nor moved set.
        if (std::abs(m.x - px) <= PLAN_DRAG_THRESHOLD && std::abs(m.y - py) <= PLAN_DRAG_THRESHOLD) continue;
        if (obj == nullptr) {
          // Rubber band from the press point while the button is held.
          Pop_Mouse_Move_Restriction_(v.x1, v.y1, v.x2, v.y2);
          rx = m.x;
          ry = m.y;
          Track_Rubber_Rectangle(px, py, &rx, &ry);
          Push_Mouse_Move_Restriction_();
          band = true;
          m.left = 0;
          break;
        }
        // The element is taken out of the picture before it is dragged; what the erasing may have
        // damaged, the other elements, the DXF sample and the raster, is drawn again.
        if (obj->Gruppe != 0)
          Erase_Group_from_Plan(obj);
        else {
          Draw_Objekt(obj, 0);
          Draw_Other_Objects(obj);
        }
        Draw_DXF_Sample();
        Draw_Mas_Raster();
        // The drag starts from the press point, not from where the threshold was passed, so the
        // element does not lag behind by those pixels.
        _M_XPOS = px;
        _M_YPOS = py;
        // The grip was found while hovering, before the press, and decides between stretching and
        // moving.
        if (grip >= 0) {
          Stretch_Wandscheibe_with_Mouse(obj, grip);
          Dock_Stretched_Wandscheibe(obj, grip);
        } else if (obj->Gruppe != 0) {
          Drag_Group(obj->Gruppe, 1);
          Place_Group(obj->Gruppe);
        } else {
          Move_Objekt_with_Mouse(obj, 1);
          Dock_Moved_Objekt(obj, 0);
        }
        Rebuild_Plan();
        Refresh_Plan_Tool_Activity();
        // The drag took the events up to the release of the button.
        moved = true;
        m.left = 0;
        break;
      }
      if (band) {
        Select_Objects_in_Rectangle(px, py, rx, ry);
        Rebuild_Plan();
        Refresh_Plan_Tool_Activity();
      } else if (!moved && obj != nullptr) {
        Click_on_Objekt(obj, px, py);
        Rebuild_Plan();
        Refresh_Plan_Tool_Activity();
      }
      // Corners may have moved or selections changed, so the next event looks the element up again
      // even if the pointer rests.
      lx = ly = -1;
    } else if (m.right != 0) {
      if (obj != nullptr && obj->Gruppe == 0)
        command = Show_Objekt_Menu(obj->Nummer, obj->Eigenschaften.Stuetze);
      else if (obj != nullptr)
        command = Show_Group_Menu(obj->Gruppe);
      else if (Can_Unite_Wandscheiben())
        command = Show_Unite_Menu();
    } else if (m.kind & 0x10000) {
      // The scroll keys and F1 belong to the sheet, which scrolls the plan
      // with them or names the plan's help: the editor leaves them and
      // ends, as it does for the wheel.
      if (Is_Sheet_Key_(hitkey_()) != 0) return 0;
      // A code without a case in Execute_Plan_Command changes nothing in the plan.
      command = getkey_();
    }
    if (command != 0) {
      Execute_Plan_Command(command, obj);
      lx = ly = -1;
      // The command may have freed the element, so the pointer must not survive it.
      obj = nullptr;
    }
  }
}

}  // namespace kuvo
