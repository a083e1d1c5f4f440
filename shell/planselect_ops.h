// Operations on all selected walls and columns at once: shift, turn (each
// optionally on duplicates) and delete.
#pragma once

namespace kuvo {

int Count_Selected_Objects();
void Move_Selected_Objects(double dx, double dy, int duplicate);  // m
void Rotate_Selected_Objects(double angle, int duplicate);         // degrees, clockwise on screen
void Delete_Selected_Objects();

}  // namespace kuvo
