// The section analysis driver of a thin-walled section, the
// plastic moduli, the plate parts for the c/t classification, and moving
// the section with its bounding box.
#pragma once

#include <cstdint>

#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_analysis.h"

namespace kuvo {

// More than 100 nodes or lines for the section arrays.
constexpr std::int32_t kDWQB_Error_Too_Many = 24;

// Computes all section values of the section in `model`. Answers 0, or the
// error code (Get_DWQB_Error): 1 no nodes or lines, 2 a line of length 0,
// 3 a line of thickness 0, 6 a missing node, 8 topology, 20 to 24 a stage
// of the analysis that failed. After an error the section values are 0.
int Calc_DWQB_Querschnitt(DWQB_Modell& model);
// The same with a run record the caller owns (and may have set up, e.g.
// its test hook).
int Calc_DWQB_Querschnitt(DWQB_Modell& model, DWQB_Lauf& run);
int Check_DWQB_Model(DWQB_Modell& model);
// The given value of a slot as copied at the start of the last calculation.
double Get_DWQB_Given_Value(const DWQB_Modell& model, int slot);
// Section values from the pipeline's results into the slots, the given
// values applied as the run's options ask; keeps the transfer's area values
// in run.transfer_area.
int Transfer_DWQB_Outline_Results(DWQB_Modell& model, DWQB_Lauf& run);

// Plastic neutral axes (slots 30, 31) and moduli (34, 35), thin-wall rule.
void Calc_DWQB_Plastische_Werte(DWQB_Modell& model, double A, double y_0, double z_0);

// Plate parts: chains of collinear lines through nodes of two lines.
int Find_DWQB_Plattenteile(DWQB_Modell& model, int pass);
void Calc_DWQB_Plattenteile(DWQB_Modell& model);
DWQB_Line* Find_Collinear_Line(const DWQB_Modell& model, const DWQB_Line* seed, const DWQB_Line* previous,
                               const DWQB_Node* node);
int Get_DWQB_Plattenteil_Daten(DWQB_Modell& model, std::int32_t number, std::int32_t* end_code, std::int32_t* first_index,
                               std::int32_t* start_orientation, double* start_reduction, std::int32_t* last_index,
                               std::int32_t* end_orientation, double* end_reduction, double* c, double* thickness);

struct DWQB_Offset {
  double dy, dz, angle;
};
// Shifts every node by (dy, dz), then turns it about the origin; rebuilds
// the line geometries. Answers 1.
int Move_DWQB_Querschnitt(DWQB_Modell& model, const DWQB_Offset* offset);
// 0: the stored box (slots 44 to 47) was handed out; 1: computed from the outlines.
int Get_DWQB_Bounding_Box(DWQB_Modell& model, double* y_min, double* z_min, double* y_max, double* z_max);
int Calc_Outline_Bounding_Box(DWQB_Modell& model, double* y_min, double* z_min, double* y_max, double* z_max);
int Add_Segment_to_Box(double y1, double z1, double y2, double z2, double s_from, double s_to, void* box);

}  // namespace kuvo
