// Snap raster of dimension lines.
#include "shell/planraster.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/field_range.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "shell/plandxf.h"
#include "shell/planwindow.h"
#include "shell/pagestate.h"
#include "model/project.h"
#include "common/cformat.h"

namespace kuvo {

namespace {

// State of the snap raster.
struct Raster_State {
  // Part of the project (read and written with it, set back with a new
  // one): the rasters and the group chosen.
  std::array<Mas_Raster, MAS_RASTER_COUNT> records{};
  int current = 0;
  // Kept between showings: where the raster sheet stood.
  Sheet_Place place;
  // The colour of the raster lines.
  Page_Colours<1> colour;
};
// Process state: the rasters of the one project and the sheet's place.
Raster_State g_raster;

// Count of values a record holds for a direction: the whole part of the
// stored count, bounded to the table.
int Value_Count(double n) {
  if (!(n > 0.0)) return 0;
  if (n > MAS_RASTER_MAX_VALUES) return MAS_RASTER_MAX_VALUES;
  return static_cast<int>(std::ceil(n - 1e-9));
}

// Reads the count of one direction: a whole number of values from 0 to the
// table's size. A count out of that (a negative one reads none, a larger
// one reads its values and keeps the table's first 44, one with decimals
// reads as many as its next whole number) is reported and read as said, so
// that the section stays in step; answers false when the count is no
// finite number.
bool Read_Count(Satzleser& in, double& n, const char* feld) {
  if (!in.D(n, feld)) return false;
  if (n < 0 || n > MAS_RASTER_MAX_VALUES || n != std::floor(n)) {
    char text[128];
    Format_C(text, sizeof text, "%s %g ist keine ganze Zahl von 0 bis %d", feld, n, MAS_RASTER_MAX_VALUES);
    in.Melden(text, false);
  }
  if (n < 0) n = 0;
  return true;
}

// Reads the values of one direction; false at the first that is not sound.
// The count is then that of the values kept.
bool Read_Values(Satzleser& in, double& n, std::array<double, MAS_RASTER_MAX_VALUES>& v, const char* feld) {
  for (double i = 0; i < n; ++i) {
    double value = 0.0;
    if (!in.D(value, feld, -kMax_Raster_Value, kMax_Raster_Value)) return false;
    if (i < MAS_RASTER_MAX_VALUES) v[static_cast<std::size_t>(i)] = value;
  }
  n = Value_Count(n);
  return true;
}

}  // namespace

std::array<Mas_Raster, MAS_RASTER_COUNT>& Mas_Raster_Records() { return g_raster.records; }
int& Current_Mas_Raster() { return g_raster.current; }

void Reset_Mas_Raster() {
  g_raster.records = {};
  g_raster.current = 0;
}

void Write_Mas_Raster(FILE* file) {
  std::fprintf(file, "\nMAS-RASTER 1\n");
  std::fprintf(file, " %d\n", g_raster.current);
  for (const Mas_Raster& r : g_raster.records) {
    Print_Kept(file, " %d %d %.0f %.0f %f %f\n", r.Eingeblendet, r.Anziehung, r.nx, r.ny, r.x_Ende,
                 r.y_Ende);
    const int nx = Value_Count(r.nx), ny = Value_Count(r.ny);
    if (nx > 0) {
      for (int i = 0; i < nx; ++i) Print_Kept(file, " %f", r.x[i]);
      std::fprintf(file, "\n");
    }
    if (ny > 0) {
      for (int i = 0; i < ny; ++i) Print_Kept(file, " %f", r.y[i]);
      std::fprintf(file, "\n");
    }
  }
}

void Read_Mas_Raster(FILE* file) {
  int version = 0;
  if (Find_Section(file, "MAS-RASTER", &version) == 0) return;
  Satzleser in(file, Satzleser::Zeilen::ab_Dateianfang);
  // The current index: out of 0 to 5 the first raster becomes current.
  int current = 0;
  if (!in.I(current, "aktuelles Raster", 0, MAS_RASTER_COUNT - 1)) current = 0;
  if (!in.gestoppt()) g_raster.current = current;
  // A record is taken when it was read whole; a value out of its range
  // ends the reading (what follows cannot be told apart), the records
  // from there on keep theirs.
  for (Mas_Raster& r : g_raster.records) {
    if (in.gestoppt()) break;
    Mas_Raster n;
    if (!in.I(n.Eingeblendet, "Raster einblenden", 0, 1) || !in.I(n.Anziehung, "Rasterpunktanziehung", 0, 1) ||
        !Read_Count(in, n.nx, "Anzahl x") || !Read_Count(in, n.ny, "Anzahl y") ||
        !in.D(n.x_Ende, "x Ende", -kMax_Raster_Value, kMax_Raster_Value) ||
        !in.D(n.y_Ende, "y Ende", -kMax_Raster_Value, kMax_Raster_Value) || !Read_Values(in, n.nx, n.x, "x") ||
        !Read_Values(in, n.ny, n.y, "y"))
      break;
    r = n;
  }
  Abschnitt_Befund("MAS-RASTER", in, "die übrigen Raster bleiben unverändert");
}

void Read_Plan_Aids(FILE* file) {
  Read_DXF_Samples(file);
  Read_Mas_Raster(file);
}

void Write_Plan_Aids(FILE* file) {
  Write_DXF_Samples(file);
  Write_Mas_Raster(file);
}

void Register_Plan_Aid_Sections() {
  Register_Project_Section("DXF-SAMPLES", Read_DXF_Samples, Write_DXF_Samples);
  Register_Project_Section("MAS-RASTER", Read_Mas_Raster, Write_Mas_Raster);
}

void Normalize_Mas_Raster(Mas_Raster& r) {
  if (r.nx < 0) r.nx = 0;
  if (r.nx > MAS_RASTER_MAX_VALUES) r.nx = MAS_RASTER_MAX_VALUES;
  if (r.ny < 0) r.ny = 0;
  if (r.ny > MAS_RASTER_MAX_VALUES) r.ny = MAS_RASTER_MAX_VALUES;
  const int nx = Value_Count(r.nx), ny = Value_Count(r.ny);
  if (nx > 0) {
    r.x_Ende = r.x[0];
    for (int i = 1; i < nx; ++i) {
      r.x[i] = std::fabs(r.x[i]);
      r.x_Ende += r.x[i];
    }
  }
  if (ny > 0) {
    r.y_Ende = r.y[0];
    for (int i = 1; i < ny; ++i) {
      r.y[i] = std::fabs(r.y[i]);
      r.y_Ende += r.y[i];
    }
  }
}

int Mas_Raster_Lines(const Mas_Raster& r, bool y_direction, double* lines) {
  const auto& v = y_direction ? r.y : r.x;
  const int n = Value_Count(y_direction ? r.ny : r.nx);
  double pos = 0.0;
  for (int i = 0; i < n; ++i) {
    pos = (i == 0) ? v[0] : pos + v[i];
    lines[i] = pos;
  }
  return n;
}

void Draw_Mas_Raster() {
  const Mas_Raster& r = g_raster.records[g_raster.current];
  if (r.Eingeblendet != 1 || Value_Count(r.nx) == 0 || Value_Count(r.ny) == 0) return;
  const int colour = g_raster.colour.Take({{{48, 207, 207}}})[0];
  double xs[MAS_RASTER_MAX_VALUES], ys[MAS_RASTER_MAX_VALUES];
  const int nx = Mas_Raster_Lines(r, false, xs), ny = Mas_Raster_Lines(r, true, ys);
  int px0, py0, pxe, pye;
  Plan_to_Pixel(r.x[0], r.y[0], &px0, &py0);
  Plan_to_Pixel(r.x_Ende, r.y_Ende, &pxe, &pye);
  pxFgc_(colour);
  for (int i = 0; i < nx; ++i) {
    int px, py;
    Plan_to_Pixel(xs[i], r.y[0], &px, &py);
    pxLine_(px, py0 - 6, px, pye + 6);
  }
  for (int i = 0; i < ny; ++i) {
    int px, py;
    Plan_to_Pixel(r.x[0], ys[i], &px, &py);
    pxLine_(px0 - 6, py, pxe + 6, py);
  }
}

int Snap_to_Mas_Raster(double* x, double* y) {
  const Mas_Raster& r = g_raster.records[g_raster.current];
  if (r.Eingeblendet != 1 || r.Anziehung != 1) return 0;
  double xs[MAS_RASTER_MAX_VALUES], ys[MAS_RASTER_MAX_VALUES];
  const int nx = Mas_Raster_Lines(r, false, xs), ny = Mas_Raster_Lines(r, true, ys);
  if (nx == 0 || ny == 0) return 0;
  int bx = 0, by = 0;
  for (int i = 1; i < nx; ++i)
    if (std::fabs(xs[i] - *x) < std::fabs(xs[bx] - *x)) bx = i;
  for (int i = 1; i < ny; ++i)
    if (std::fabs(ys[i] - *y) < std::fabs(ys[by] - *y)) by = i;
  *x = xs[bx];
  *y = ys[by];
  return 1;
}

void Edit_Raster_Sheet() {
  static const Choice_Entry kGruppe[MAS_RASTER_COUNT] = {{0, "Gruppe 1"}, {0, "Gruppe 2"},
                                                          {0, "Gruppe 3"}, {0, "Gruppe 4"},
                                                          {0, "Gruppe 5"}, {0, "Gruppe 6"}};
  Activate_Call_Allways_Function_(0);
  const int w = 565, h = 530;
  g_raster.place.Open(w, h);
  const int x1 = g_raster.place.x, y1 = g_raster.place.y;
  Define_Prop_Sheet_(x1, y1, x1 + w, y1 + h, 1, 0, "Maßlinien, Fangrasterpunkte", 20, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  const int ax1 = x1 + 8, ay1 = y1 + 30, ax2 = x1 + w - 8, ay2 = y1 + h - 50;
  const int area = Create_Scrollable_Area(ax1, ay1, ax2, ay2, 0, 1);
  const int escape = Add_Escape_Area_to_PS_(ax1, ay1, ax2, ay2, 100);
  Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
  Add_Single_Button_to_PS_(x1 + w - 110, y1 + h - 40, 0, 1, 1, _SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + 20, y1 + h - 40, 0, 1, 1, "RASTER");
  Set_Windows_Close_Button_(1);
  const int bar = Nearest_RGB_Color_(233, 243, 243);
  const int key = Nearest_RGB_Color_(192, 192, 192);
  // Layout (content pixels): the choice and the two switches on top, the
  // x and y lists below side by side, each line on the base line of its
  // field; the background picture stays in place while the lists scroll
  // and shows a sketch of the raster at the right (x 392 ... 528).
  auto label = [&](int x, int y, const char* name, const char* index) {
    Add_Text_to_Area(area, x, y, name, 0x1000, 0, 0);
    Add_Text_to_Area(area, x + 7 * static_cast<int>(std::string(name).size()), y + 3, index, 0x1006, 0, 0);
  };
  auto build = [&]() {
    Clear_Area_Items(area);
    Mas_Raster& r = g_raster.records[g_raster.current];
    Normalize_Mas_Raster(r);
    Add_Picture_to_Area(area, "RasterSheet.bmp", 0, 0, ax2 - ax1, ay2 - ay1, key);
    Set_Picture_Fixed(area);
    Add_Choice_to_Area(area, 28, 32, kGruppe, 0x1000, 9, MAS_RASTER_COUNT, &g_raster.current, nullptr);
    Add_Check_Box_to_Area(area, 250, 32, "Raster einblenden", 0x1000, 0, &r.Eingeblendet, nullptr);
    Add_Check_Box_to_Area(area, 250, 54, "Rasterpunktanziehung", 0x1000, 0, &r.Anziehung,
                          &r.Eingeblendet);
    for (int dir = 0; dir < 2; ++dir) {
      double& n = dir == 0 ? r.nx : r.ny;
      auto& v = dir == 0 ? r.x : r.y;
      const int left = 20 + dir * 190;
      const int count = Value_Count(n);
      const char* axis = dir == 0 ? "x" : "y";
      Add_Box_to_Area(area, left - 6, 74, left + 170, 96 + 20 * count, bar);
      label(left, 90, "n", axis);
      Add_Float_to_Area(area, left + 60, 90, &n, "%7.0f", 0x1000, 0, nullptr);
      Set_Item_Range(area, &kRaster_Anzahl);
      // A count: the file holds it without decimals (1e-320 was written with
      // its digits and refused by the reader at the next start).
      Set_Item_Whole_Number(area);
      if (count > 0) {
        label(left, 110, axis, "0");
        Add_Float_to_Area(area, left + 60, 110, &v[0], "%7.3f", 0x1000, 0, nullptr);
        Set_Item_Range(area, &kRaster_Wert);
      }
      for (int i = 1; i < count; ++i) {
        char index[16];
        std::snprintf(index, sizeof index, "%d", i);
        label(left, 110 + 20 * i, dir == 0 ? "dx" : "dy", index);
        Add_Float_to_Area(area, left + 60, 110 + 20 * i, &v[i], "%7.3f", 0x1000, 0, nullptr);
        Set_Item_Range(area, &kRaster_Wert);
      }
    }
    Update_Scrollable_Area(area);
  };
  build();
  Activate_Prop_Sheet_();
  for (;;) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 100) {
      if (Edit_Scrollable_Area(area) == 1) {
        build();
        Redraw_Scrollable_Area(area);  // show the rebuilt lists at once
      }
      continue;
    }
    if (ev == 1 || ev <= 0) break;
  }
  Normalize_Mas_Raster(g_raster.records[g_raster.current]);
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  g_raster.place.Close(dx, dy);
  Release_Scrollable_Area(area);
  Undefine_Prop_Sheet_();
  Activate_Call_Allways_Function_(1);
}

}  // namespace kuvo
