// Operations on single walls and columns.
#include "shell/wallops.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/widgets/number_hold.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "shell/plandrag.h"
#include "shell/planwindow.h"
#include "model/project.h"
#include "model/project_bereiche.h"
#include "model/wandtabelle_bereiche.h"
#include "shell/selection.h"
#include "shell/pagestate.h"
#include "model/undo.h"

namespace kuvo {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Kept between showings of the wall operations' sheets: their values and
// where the renumbering sheet stood.
struct Wall_Ops_State {
  // The sheets open with these values and write them back only on OK, so a cancelled sheet leaves
  // the last accepted ones standing.
  Wall_Dialog_Values values;
  Sheet_Place renumber_place;
};
// Process state: the sheets come back with the values and place the user left.
Wall_Ops_State g_ops;

// Null counts as no wall, so callers use this as their null check too; a nonzero Stuetze marks a
// column.
bool Is_Wall(const Objekt* o) { return o != nullptr && o->Eigenschaften.Stuetze == 0; }

// Has to follow each change of the end points or width, since the outline and the screen corners
// are stored in the object and not worked out when read.
void Refresh_Geometry(Objekt* o) {
  Calc_Objekt_Outline(o);
  Update_Screen_Corners(o);
}

// Unit direction from start to end; E - S when the wall has no length.
void Direction(const Objekt* o, double* dx, double* dy, double* L) {
  *dx = o->xe - o->xa;
  *dy = o->ye - o->ya;
  *L = std::hypot(*dx, *dy);
  // Without length dx and dy stay 0, which avoids the division by zero; callers stepping along the
  // direction then stay on the start point.
  if (*L > 0.0) {
    *dx /= *L;
    *dy /= *L;
  }
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// The pair of walls of the unite test, or false.
bool Unite_Pair(Objekt** w1, Objekt** w2, double* dot) {
  // Gathered in list order: the earlier wall becomes w1, the one Unite_Wandscheiben keeps, and the
  // later one is freed, whichever the user selected first.
  std::vector<Objekt*> sel;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    if (o->Selektiert != 0) sel.push_back(o);
  if (sel.size() != 2) return false;
  Objekt* a = sel[0];
  Objekt* b = sel[1];
  if (!Is_Wall(a) || !Is_Wall(b)) return false;
  if (a->Eigenschaften.Material != b->Eigenschaften.Material) return false;
  const double L1 = Distance(a->xa, a->ya, a->xe, a->ye), L2 = Distance(b->xa, b->ya, b->xe, b->ye);
  // Both lengths are divisors of the cosine below; the negated form turns away NaN as well as 0.
  if (!(L1 > 0.0) || !(L2 > 0.0)) return false;
  *dot = ((a->xe - a->xa) * (b->xe - b->xa) + (a->ye - a->ya) * (b->ye - b->ya)) / (L1 * L2);
  // dot is the cosine of the angle between the walls, so 0.99 lets them differ by about 8 degrees.
  // The absolute value also admits walls drawn in opposite directions; the sign is left for
  // Unite_Case.
  if (std::fabs(*dot) < 0.99) return false;
  *w1 = a;
  *w2 = b;
  return true;
}

// The joint of the two walls (cases 1 to 4), 0 when their ends do not meet.
int Unite_Case(const Objekt* a, const Objekt* b, double dot) {
  // Walls drawn the same way can only join end to start, walls drawn against each other end to end
  // or start to start. Example: a from (0,0) to (3,0) and b from (5,0) to (3,0) give dot = -1 and
  // meet at their ends, case 3.
  if (dot > 0.0) {
    if (Distance(a->xe, a->ye, b->xa, b->ya) < UNITE_TOLERANCE) return 1;
    if (Distance(b->xe, b->ye, a->xa, a->ya) < UNITE_TOLERANCE) return 2;
  } else {
    if (Distance(a->xe, a->ye, b->xe, b->ye) < UNITE_TOLERANCE) return 3;
    if (Distance(a->xa, a->ya, b->xa, b->ya) < UNITE_TOLERANCE) return 4;
  }
  return 0;
}

// A small modal sheet of one wall: number fields and an optional check
// box; true on OK. Opens with its centre 100 pixels right of and below the
// mouse pointer.
struct Dialog_Field {
  const char* label;
  const char* format;
  const char* unit;
  // Read when the sheet opens and written only on OK; it must outlive the call of Run_Wall_Dialog.
  double* value;
  const Field_Range* range = nullptr;  // what a typed value is held to
  bool whole_number = false;
};
// The fields and the check box edit copies, so leaving the sheet by any way but OK changes nothing
// at the caller. check and check_value belong together: a caller gives both or neither.
bool Run_Wall_Dialog(const std::string& title, const std::vector<Dialog_Field>& fields, const char* check,
                     int* check_value, const char* note = nullptr) {
  // The height grows with the content: one field with check box and note, as for rotating, gives
  // 90 + 28 + 26 + 20 = 164 pixels.
  const int w = 300, h = 90 + 28 * static_cast<int>(fields.size()) + (check ? 26 : 0) + (note ? 20 : 0);
  int x1 = _M_XPOS + 100 - w / 2, y1 = _M_YPOS + 100 - h / 2, x2 = x1 + w, y2 = y1 + h;
  // May change the corners, so it comes before the sheet is defined and before any control is
  // placed relative to them.
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Activate_Call_Allways_Function_(0);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, title.c_str(), 20, 1);
  Set_Prop_Sheet_Help_Topic_("SCHEIBEN");  // F1: the plan's section, which names the walls' menu
  // Filled completely before the first address is taken: the sheet keeps pointers to the elements,
  // and a later push_back could move them.
  std::vector<double> copies;
  for (const Dialog_Field& f : fields) copies.push_back(*f.value);
  int check_copy = check_value != nullptr ? *check_value : 0;
  int y = y1 + 36;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    Draw_Funny_Text_to_PS_(x1 + 14, y + 14, fields[i].label, 0x1000, 2);
    // Nine characters: the ranges' widest values ("-1000.000") stand whole.
    const int field = Add_Float_to_PS_(x1 + 150, y, 9, fields[i].format, 1, 0, &copies[i]);
    Set_Sheet_Number_Hold(field, {fields[i].range, -1, {}, fields[i].whole_number});
    if (fields[i].unit != nullptr) Draw_Funny_Text_to_PS_(x1 + 250, y + 14, fields[i].unit, 0x1000, 2);
    y += 28;
  }
  if (note != nullptr) {
    Draw_Funny_Text_to_PS_(x1 + 14, y + 12, note, 0x1000, 2);
    y += 20;
  }
  if (check != nullptr) Add_Check_Button_to_PS_(x1 + 14, y, check, &check_copy);
  Add_Single_Button_to_PS_(x2 - 70, y2 - 36, 0, 1, 1, _SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS_(x2 - 110, y2 - 36, 0, 2, 1, _SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(2);
  Activate_Prop_Sheet_();
  int ev;
  // 1 is OK and 2 is cancel; a value of 0 or less ends the loop too and counts as cancel below.
  // Other positive events keep the sheet open.
  do {
    ev = Edit_Prop_Sheet_();
  } while (ev != 1 && ev != 2 && ev > 0);
  Undefine_Prop_Sheet_();
  // Switched on again before the result is looked at, so that OK and cancel both undo the
  // switching off above.
  Activate_Call_Allways_Function_(1);
  if (ev != 1) return false;
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i].value = copies[i];
  if (check_value != nullptr) *check_value = check_copy;
  return true;
}

// The format must take exactly one int; a text of more than 79 bytes is cut off.
std::string Title(const char* format, int number) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, format, number);
  return buffer;
}

}  // namespace

// Hands out the stored values themselves: what a caller changes here is what the next sheet opens
// with.
Wall_Dialog_Values& Wall_Dialog_State() { return g_ops.values; }

void New_Objekt_at_Default_Place() {
  Store_Undo_Snapshot(Get_Default_Objekt_Kind() == 99 ? "Pendelstütze erzeugen" : "Wand erzeugen");
  Objekt* o = New_Objekt();
  if (o == nullptr) return;
  // No corner is the anchor: a later change of length then works from the middle, and a rotation
  // turns about the centre.
  o->Ankerecke = -1;
  o->Selektiert = 1;
  o->Nummer = Get_Free_Objekt_Number();
  const Basics_Daten& b = Basics();
  o->Laenge = b.Neue_Wand_Laenge;
  o->Breite = o->Eigenschaften.Stuetze != 0 ? 0.0 : b.Neue_Wand_Breite;
  o->Winkel = b.Neue_Wand_vertikal != 0 ? 90.0 : 0.0;
  Pixel_to_Plan(300, 200, &o->xa, &o->ya);
  // The exact comparison with 90.0 holds because Winkel was set to exactly 90.0 or 0.0 just above.
  // A vertical wall gets its length in y, any other in x.
  o->xe = o->xa + (o->Winkel == 90.0 ? 0.0 : o->Laenge);
  o->ye = o->ya + (o->Winkel == 90.0 ? o->Laenge : 0.0);
  Refresh_Geometry(o);
  // The place set above is only provisional; the mouse takes the object from there, and docking
  // follows once it has been put down.
  Move_Objekt_with_Mouse(o, 0);
  Dock_Moved_Objekt(o, 0);
  Refresh_Plan_Tool_Activity();
}

// Takes no undo snapshot, so the caller has to store one first. Answers null when no object could
// be made.
Objekt* Make_Duplicate(Objekt* obj) {
  Objekt* copy = New_Objekt();
  if (copy == nullptr) return nullptr;
  Copy_Objekt(obj, copy);
  // Anchor and number are set after Copy_Objekt, so that nothing taken over from the original can
  // replace them.
  copy->Ankerecke = -1;
  copy->Nummer = Get_Free_Objekt_Number();
  // Both ends move by the same amount, which keeps length and angle and stops the copy from
  // covering the original: (1,2)-(4,2) becomes (1.25,2.25)-(4.25,2.25).
  copy->xa += 0.25;
  copy->ya += 0.25;
  copy->xe += 0.25;
  copy->ye += 0.25;
  Refresh_Geometry(copy);
  return copy;
}

void Duplicate_Wandscheibe(Objekt* obj) {
  if (obj == nullptr) return;
  Store_Undo_Snapshot("Wand duplizieren");
  Objekt* copy = Make_Duplicate(obj);
  if (copy == nullptr) return;
  Move_Objekt_with_Mouse(copy, 0);
  Dock_Moved_Objekt(copy, 0);
  Refresh_Plan_Tool_Activity();
}

// Runs the same two tests as Unite_Wandscheiben and changes nothing, so 1 means that uniting would
// go ahead.
int Can_Unite_Wandscheiben() {
  Objekt *a = nullptr, *b = nullptr;
  double dot = 0.0;
  if (!Unite_Pair(&a, &b, &dot)) return 0;
  return Unite_Case(a, b, dot) != 0 ? 1 : 0;
}

void Unite_Wandscheiben() {
  Objekt *a = nullptr, *b = nullptr;
  double dot = 0.0;
  if (!Unite_Pair(&a, &b, &dot)) return;
  const double L1 = Distance(a->xa, a->ya, a->xe, a->ye), L2 = Distance(b->xa, b->ya, b->xe, b->ye);
  // Walls whose ends do not meet are left alone, without a snapshot.
  const int fall = Unite_Case(a, b, dot);
  if (fall == 0) return;
  if (a->Gruppe != 0) Dissolve_Group(a->Gruppe);
  Store_Undo_Snapshot("zwei Wände vereinigen");
  // Needs both walls with their old lengths and the joint, so it stands before the ends move and
  // before b is freed.
  Unite_Lastschema_DirectData(a, L1, b, L2, fall);
  // Wall a gives up its end at the joint and takes the far end of b. Case 1: a (0,0)-(3,0) and b
  // (3,0)-(5,0) make a (0,0)-(5,0), length 5.
  switch (fall) {
    case 1: a->xe = b->xe; a->ye = b->ye; break;
    case 2: a->xa = b->xa; a->ya = b->ya; break;
    case 3: a->xe = b->xa; a->ye = b->ya; break;
    case 4: a->xa = b->xe; a->ya = b->ye; break;
  }
  // The united wall is as long as its ends lie apart (a gap or overlap at
  // the joint is taken up, so length and end points agree).
  a->Laenge = Distance(a->xa, a->ya, a->xe, a->ye);
  Refresh_Geometry(a);
  // Only now, after the last read of b; the load scheme's direct data are refreshed once the list
  // has lost it.
  Free_Objekt(b);
  Refresh_Lastschema_DirectData();
}

// Numbers run from start in the sorted order: start 10 and step 5 give 10, 15, 20. Fractions are
// cut off on assignment, so a step below 1 would give the same number twice.
void Renumber_Objects_by(int direction, double start, double step) {
  const int saved = Sort_Mode();
  // The sort order is a shared setting, borrowed for this one sort and put back at once; the
  // sorted list is a separate vector and is not affected by that.
  Sort_Mode() = 11 + direction;
  const std::vector<Objekt*> sorted = Get_Sorted_Objects();
  Sort_Mode() = saved;
  double v = start;
  for (Objekt* o : sorted) {
    o->Nummer = static_cast<int>(v);
    v += step;
  }
}

void Renumber_Objects() {
  // The order of the texts is fixed: the index chosen is added to 11 as the sort mode, so the
  // first stands for mode 11 and the last for 14.
  static const char* const kDirections[4] = {"von oben nach unten", "von unten nach oben",
                                             "von links nach rechts", "von rechts nach links"};
  const int w = 330, h = 200;
  g_ops.renumber_place.Open(w, h);
  const int sx = g_ops.renumber_place.x, sy = g_ops.renumber_place.y;
  int direction = 0;
  double start = 1.0, step = 1.0;
  Activate_Call_Allways_Function_(0);
  Define_Prop_Sheet_(sx, sy, sx + w, sy + h, 1, 0, "Wandscheiben neu durchnummerieren", 20, 1);
  Set_Prop_Sheet_Help_Topic_("SCHEIBEN");
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Add_String_List_to_PS_(sx + 14, sy + 34, sx + w - 14, sy + 100, kDirections, 4, &direction, 3);
  Draw_Funny_Text_to_PS_(sx + 14, sy + 124, "Startwert", 0x1000, 2);
  Set_Sheet_Number_Hold(Add_Float_to_PS_(sx + 120, sy + 110, 4, "%4.0f", 1, 0, &start),
                        {&wandtabelle_bereich::kStartwert, -1, {}, true});
  Draw_Funny_Text_to_PS_(sx + 14, sy + 152, "Abstand", 0x1000, 2);
  Set_Sheet_Number_Hold(Add_Float_to_PS_(sx + 120, sy + 138, 4, "%4.0f", 1, 0, &step),
                        {&wandtabelle_bereich::kNummernabstand, -1, {}, true});
  Add_Single_Button_to_PS_(sx + w - 70, sy + h - 36, 0, 1, 1, _SYMBOLIC_OK_RASTER, 0);
  const int cancel = Add_Single_Button_to_PS_(sx + w - 110, sy + h - 36, 0, 2, 1, _SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_OK_Button_(1);
  Set_Windows_Break_Button_(2);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel, 0, 0);
  int ev;
  do {
    ev = Edit_Prop_Sheet_();
  } while (ev != 1 && ev != 2 && ev > 0);
  // Asked while the sheet still exists; the place is kept after a cancel too.
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  g_ops.renumber_place.Close(dx, dy);
  Undefine_Prop_Sheet_();
  Activate_Call_Allways_Function_(1);
  if (ev != 1) return;
  // The fields hold both to whole numbers from 1 (a number below 1 would end
  // the object list in the project file).
  Renumber_Objects_by(direction < 0 || direction > 3 ? 0 : direction, start, step);
}

// n has to be a whole number, which the sheet's field asks for: 2.5 would make three pieces of L /
// 2.5, together longer than the wall. Example: 6 m and n = 3 leave the wall 0 to 2 and add 2 to 4
// and 4 to 6.
void Subdivide_Wandscheibe_into(Objekt* wall, double n) {
  if (!Is_Wall(wall) || !(n > 1.0)) return;
  Store_Undo_Snapshot("Wand unterteilen");
  double dx, dy, L;
  Direction(wall, &dx, &dy, &L);
  const double piece = L / n;
  wall->xe = wall->xa + piece * dx;
  wall->ye = wall->ya + piece * dy;
  // Shortened before the loop copies the wall: the loop sets no length of its own, so the pieces
  // rely on getting this one with the copy.
  wall->Laenge = wall->Laenge / n;
  Refresh_Geometry(wall);
  double sx = wall->xe, sy = wall->ye;
  for (int i = 1; i < n; ++i) {
    Objekt* o = New_Objekt();
    if (o == nullptr) break;
    Copy_Objekt(wall, o);
    o->Nummer = Get_Free_Objekt_Number();
    // Corner 0 keeps the start in place when the length of this piece is changed later.
    o->Ankerecke = 0;
    o->xa = sx;
    o->ya = sy;
    o->xe = sx + piece * dx;
    o->ye = sy + piece * dy;
    sx = o->xe;
    sy = o->ye;
    Refresh_Geometry(o);
  }
}

void Subdivide_Wandscheibe(Objekt* wall) {
  if (!Is_Wall(wall)) return;
  double n = g_ops.values.Anzahl;
  if (!Run_Wall_Dialog(Title("Wand %d unterteilen", wall->Nummer),
                       {{"Anzahl Wände", "%2.0f", nullptr, &n, &wandtabelle_bereich::kAnzahl_Waende, true}}, nullptr,
                       nullptr))
    return;
  g_ops.values.Anzahl = n;
  Subdivide_Wandscheibe_into(wall, n);
}

// length must be greater than 0, which Set_Wandscheibe_Length checks; an unchanged length returns
// before a snapshot is stored.
void Set_Wandscheibe_Length_to(Objekt* wall, double length) {
  if (!Is_Wall(wall) || length == wall->Laenge) return;
  Store_Undo_Snapshot("neue Länge");
  double dx, dy, L;
  Direction(wall, &dx, &dy, &L);
  // The anchor decides which point stays. A wall from x = 0 to 4 set to 6 becomes 0 to 6 with
  // corner 0 or 3, -2 to 4 with corner 1 or 2, and -1 to 5 without an anchor.
  switch (wall->Ankerecke) {
    case 0:
    case 3:
      wall->xe = wall->xa + length * dx;
      wall->ye = wall->ya + length * dy;
      break;
    case 1:
    case 2:
      wall->xa = wall->xe - length * dx;
      wall->ya = wall->ye - length * dy;
      break;
    default: {
      const double mx = 0.5 * (wall->xa + wall->xe), my = 0.5 * (wall->ya + wall->ye);
      wall->xa = mx - 0.5 * length * dx;
      wall->ya = my - 0.5 * length * dy;
      wall->xe = mx + 0.5 * length * dx;
      wall->ye = my + 0.5 * length * dy;
    }
  }
  wall->Laenge = length;
  Refresh_Geometry(wall);
}

void Set_Wandscheibe_Length(Objekt* wall) {
  if (!Is_Wall(wall)) return;
  double length = wall->Laenge;
  if (!Run_Wall_Dialog(Title("Wand %d: neue Länge", wall->Nummer), {{"Wandlänge", "%6.3f", "m", &length, &wandtabelle_bereich::kWandlaenge}},
                       nullptr, nullptr))
    return;
  // With length 0 both ends would coincide, and the wall's direction could no longer be got from
  // them.
  if (!(length > 0.0)) {
    Show_Plan_Status_Text(Title("Wand %d: die Länge muss größer als 0 sein", wall->Nummer));
    return;
  }
  Set_Wandscheibe_Length_to(wall, length);
}

void Rotate_Wandscheibe_by(Objekt* wall, double angle, int duplicate) {
  if (!Is_Wall(wall) || angle == 0.0) return;
  Store_Undo_Snapshot("Wand verdrehen");
  Objekt* target = wall;
  // The copy is turned and the original stays as it was; without the flag the wall itself turns.
  if (duplicate != 0) {
    target = New_Objekt();
    if (target == nullptr) return;
    Copy_Objekt(wall, target);
    target->Nummer = Get_Free_Objekt_Number();
  }
  double cx, cy;
  // The pivot is the anchor corner of the outline, or the middle of the axis when no corner is
  // set. It is held in cx and cy, so both ends turn about the same point.
  const int k = target->Ankerecke;
  if (k >= 0 && k <= 3) {
    cx = target->Umriss_x[k];
    cy = target->Umriss_y[k];
  } else {
    cx = 0.5 * (target->xa + target->xe);
    cy = 0.5 * (target->ya + target->ye);
  }
  const double c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
  auto turn = [&](double* x, double* y) {
    // Both offsets are taken before either coordinate is written, because the new y still needs
    // the old x.
    const double px = *x - cx, py = *y - cy;
    *x = cx + px * c - py * s;
    *y = cy + px * s + py * c;
  };
  turn(&target->xa, &target->ya);
  turn(&target->xe, &target->ye);
  // Worked out from the turned ends instead of adding the angle, which keeps it within -180 to
  // 180: a wall at 170 turned by 20 gets -170.
  target->Winkel = std::atan2(target->ye - target->ya, target->xe - target->xa) * kRadToDeg;
  Refresh_Geometry(target);
}

void Rotate_Wandscheibe(Objekt* wall) {
  if (!Is_Wall(wall)) return;
  double angle = g_ops.values.Winkel;
  int dup = g_ops.values.Winkel_Duplikat;
  if (!Run_Wall_Dialog(Title("Wand %d verdrehen", wall->Nummer), {{"\xCE\xB1", "%6.3f", "°", &angle, &basics_bereich::kVerdrehen_Winkel}},
                       "auf Duplikat anwenden", &dup, "(im Uhrzeigersinn positiv)"))
    return;
  g_ops.values.Winkel = angle;
  g_ops.values.Winkel_Duplikat = dup;
  Rotate_Wandscheibe_by(wall, angle, dup);
}

// Takes columns as well as walls. A zero shift does nothing even with the duplicate flag, so no
// copy comes to lie exactly on its original.
void Move_Wandscheibe_by(Objekt* obj, double dx, double dy, int duplicate) {
  if (obj == nullptr || (dx == 0.0 && dy == 0.0)) return;
  Store_Undo_Snapshot("Wand verschieben");
  Objekt* target = obj;
  if (duplicate != 0) {
    target = New_Objekt();
    if (target == nullptr) return;
    Copy_Objekt(obj, target);
    target->Nummer = Get_Free_Objekt_Number();
  }
  target->xa += dx;
  target->ya += dy;
  target->xe += dx;
  target->ye += dy;
  Refresh_Geometry(target);
}

void Move_Wandscheibe(Objekt* obj) {
  if (obj == nullptr) return;
  double dx = g_ops.values.dx, dy = g_ops.values.dy;
  int dup = g_ops.values.Verschieben_Duplikat;
  if (!Run_Wall_Dialog(Title("Wand %d verschieben", obj->Nummer),
                       {{"\xCE\x94x", "%6.3f", "m", &dx, &basics_bereich::kVerschieben},
                        {"\xCE\x94y", "%6.3f", "m", &dy, &basics_bereich::kVerschieben}},
                       "auf Duplikat anwenden", &dup))
    return;
  // Kept before the move is carried out, so the next sheet offers the same shift again, for
  // whichever object it is opened.
  g_ops.values.dx = dx;
  g_ops.values.dy = dy;
  g_ops.values.Verschieben_Duplikat = dup;
  Move_Wandscheibe_by(obj, dx, dy, dup);
}

}  // namespace kuvo
