// Operations on single walls and columns: create, duplicate, unite two
// collinear walls, renumber, subdivide, new length, rotate and move. The
// dialog forms ask for their values and then call the value forms.
#pragma once

#include "model/objekt.h"

namespace kuvo {

constexpr double UNITE_TOLERANCE = 0.03;  // m, ends must lie strictly nearer

// Dialog values kept for the whole run.
struct Wall_Dialog_Values {
  double Anzahl = 2.0;       // pieces of a subdivision
  double Winkel = 0.0;       // rotation, degrees
  int Winkel_Duplikat = 0;
  double dx = 0.0, dy = 0.0; // shift, m
  int Verschieben_Duplikat = 0;
};
Wall_Dialog_Values& Wall_Dialog_State();

void New_Objekt_at_Default_Place();
void Duplicate_Wandscheibe(Objekt* obj);
// The copy of Duplicate_Wandscheibe before it follows the mouse.
Objekt* Make_Duplicate(Objekt* obj);

int Can_Unite_Wandscheiben();
void Unite_Wandscheiben();

void Renumber_Objects();
// direction 0 "von oben nach unten", 1 "von unten nach oben", 2 "von links
// nach rechts", 3 "von rechts nach links".
void Renumber_Objects_by(int direction, double start, double step);

void Subdivide_Wandscheibe(Objekt* wall);
void Subdivide_Wandscheibe_into(Objekt* wall, double n);

void Set_Wandscheibe_Length(Objekt* wall);
void Set_Wandscheibe_Length_to(Objekt* wall, double length);

void Rotate_Wandscheibe(Objekt* wall);
void Rotate_Wandscheibe_by(Objekt* wall, double angle, int duplicate);

void Move_Wandscheibe(Objekt* obj);
void Move_Wandscheibe_by(Objekt* obj, double dx, double dy, int duplicate);

}  // namespace kuvo
