// DXF templates: drawings converted by the environment's converter SKRIB
// into template files "%s%04d.SMP" of fixed-size records, laid under the plan
// as lines, arcs and control points, shifted, and offered for snapping. The
// list and the settings travel in the project file section "DXF-SAMPLES".
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "common/field_range.h"

namespace kuvo {

// The shift of the template ("Vorlage verschieben"), m: within a storey plan,
// as the offsets of the plan (basics_bereich::kOx, kOy); held by the sheet's
// two fields and by the reader of "DXF-SAMPLES" (docs/input-ranges.md).
inline constexpr Field_Range kDXF_Verschiebung_x{"Verschiebung x", "m", -1000.0, 1000.0};
inline constexpr Field_Range kDXF_Verschiebung_y{"Verschiebung y", "m", -1000.0, 1000.0};

struct DXF_Sample {
  int Nummer = 0;    // >= 1, unique; file "%s%04d.SMP"
  std::string Name;  // DXF file name as the converter reported it, shortened
};

struct DXF_Settings {
  int Aktuell = 0;        // current template number, 0 none
  int Eingeblendet = 1;   // "Vorlage einblenden"
  int Anziehung = 0;      // "Kontrollpunktanziehung"
  double dx = 0.0, dy = 0.0;  // shift, m ("Vorlage verschieben")
  int Hoechste_Nummer = 0;
};

std::list<DXF_Sample>& DXF_Sample_List();
DXF_Settings& DXF_Sample_Settings();
void Reset_DXF_Samples();

void Read_DXF_Samples(FILE* file);
void Write_DXF_Samples(FILE* file);

DXF_Sample* New_DXF_Sample();
void Free_DXF_Sample(DXF_Sample* entry);

// One record of a template file: segment A = (a, b) to B = (c, d) in steps,
// arc height e in steps; A = B with e = 0 is a single point.
struct DXF_Record {
  uint16_t a = 0, b = 0, c = 0, d = 0, e = 0;
};
struct DXF_Template {
  double x0 = 0.0, y0 = 0.0, step = 0.0;
  std::vector<DXF_Record> records;
};
// Reads a template file; false when it cannot be read or is shorter than
// its head.
bool Read_DXF_Template_File(const std::string& path, DXF_Template& t);
// Plan coordinates (m) of a record's ends with the current shift.
void DXF_Record_Points(const DXF_Template& t, const DXF_Record& r, double* ax, double* ay,
                       double* bx, double* by);
std::string DXF_Sample_Path(int number);  // component + "%04d.SMP"

// The display name from the first line of the converter's name file (with
// its line end): longer than 36 characters keeps "..." and the last 32.
std::string Shorten_DXF_Name(const std::string& line);

int Load_DXF_Sample();
int Delete_DXF_Sample(int number);
// Rows: "<keine Vorlage>" then the names; answers the row of the current
// number (0 for none).
int Fill_DXF_Sample_List(std::vector<std::string>& rows, int current);
int Get_DXF_Sample_Number(int row);
void Edit_DXF_Samples_Sheet();

void Draw_DXF_Sample();
int Snap_to_DXF_Control_Point(double* x, double* y);

}  // namespace kuvo
