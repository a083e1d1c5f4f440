// Plan mask picture "%s.msk": a 64 × 64 pixel drawing of the walls and
// columns in four one-bit planes (labels 2, 6, 1, 0) that together give the
// lines a raised, shaded look. Written at every save with more than two
// elements; the program never reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kuvo {

// One plane: 64 rows of 4 words, rows from the top; the leftmost of a
// word's 16 pixels is its most significant bit.
using Mask_Plane = std::array<uint16_t, 256>;

// Plane indices in the order they are written (labels 2, 6, 1, 0).
enum Mask_Plane_Index { MASK_PLANE_2 = 0, MASK_PLANE_6 = 1, MASK_PLANE_1 = 2, MASK_PLANE_0 = 3 };

// x range of the plan and range of the negated plan y (y1 = -ymax,
// y2 = -ymin), in m. Answers 1, or 0 when memory ran out.
int Init_Plan_Mask(double xmin, double xmax, double y1, double y2);
// A segment whose y values are the negated plan y; a column is a segment of
// length 0.
void Draw_Mask_Segment(double xa, double ya, double xb, double yb);
void Set_Mask_Pixel(int column, int row_value, int plane);
// Writes the file and frees the planes. Answers true when it was written.
bool Write_Plan_Mask(const std::string& component_path);

// Inspection for tests: the current planes (null when not ready) and scale.
const Mask_Plane* Get_Mask_Plane(int plane);
double Get_Mask_Scale();
// Text of the file for the current planes.
std::string Format_Plan_Mask();

// The whole picture of the current object list (bounding box, segments,
// file); nothing with two elements or fewer.
void Write_Model_Plan_Mask(const std::string& component_path);

}  // namespace kuvo
