// Snap raster of dimension lines: six raster records of x and y lines whose
// crossings are snap points, the project file section "MAS-RASTER", the
// dialog "Maßlinien, Fangrasterpunkte", the drawing and the snap rule.
#pragma once

#include <array>
#include <cstdio>

#include "common/field_range.h"

namespace kuvo {

constexpr int MAS_RASTER_COUNT = 6;
constexpr int MAS_RASTER_MAX_VALUES = 44;

// Values of a raster (m): within a storey plan.
inline constexpr double kMax_Raster_Value = 1.0e6;
// The fields of the dialog: a count of values and the values themselves
// (docs/input-ranges.md); the reader of "MAS-RASTER" holds the file to them.
inline constexpr Field_Range kRaster_Anzahl{"Anzahl n", "", 0.0, MAS_RASTER_MAX_VALUES, false, Range_Rule::Refuse,
                                             Keep_Whole()};
inline constexpr Field_Range kRaster_Wert{"Rasterwert", "m", -kMax_Raster_Value, kMax_Raster_Value};

struct Mas_Raster {
  int Eingeblendet = 0;  // 1: drawn ("Raster einblenden")
  int Anziehung = 0;     // 1: dragged walls snap to its points
  double nx = 0, ny = 0; // numbers of x and y values (whole, 0 to 44)
  double x_Ende = 0, y_Ende = 0;  // m, x0 + sum of the distances
  std::array<double, MAS_RASTER_MAX_VALUES> x{};  // x0, then distances dx1 ... (m)
  std::array<double, MAS_RASTER_MAX_VALUES> y{};
};

std::array<Mas_Raster, MAS_RASTER_COUNT>& Mas_Raster_Records();
int& Current_Mas_Raster();
// Back to the start-up state (no lines, not shown, first raster current).
void Reset_Mas_Raster();

// Project file: "DXF-SAMPLES" then "MAS-RASTER".
void Read_Plan_Aids(FILE* file);
void Write_Plan_Aids(FILE* file);
void Read_Mas_Raster(FILE* file);
void Write_Mas_Raster(FILE* file);
// Hands the two sections to the project file's registry.
void Register_Plan_Aid_Sections();

// What the dialog does to a record before it shows it: counts clamped to 0
// to 44, distances made positive, end values recomputed.
void Normalize_Mas_Raster(Mas_Raster& r);
void Edit_Raster_Sheet();

// Line coordinates of a direction (x0, x0 + dx1, ...), m.
int Mas_Raster_Lines(const Mas_Raster& r, bool y_direction, double* lines);

void Draw_Mas_Raster();
// 1 and the point moved to the nearest raster crossing, or 0.
int Snap_to_Mas_Raster(double* x, double* y);

}  // namespace kuvo
