// A look at the next input event without taking it.
#pragma once

// Waits for the next event like GetJZTMessage_ but leaves it waiting:
// answers 1 when it is a press of the left button, with its place in *x,
// *y, else 0. A loop of the program over a part of a sheet (the hover
// tracking of a view area) ends on a press elsewhere without taking it, so
// that the sheet's wait gets it.
int Next_Is_Left_Press_(int* x, int* y);
