// Site value S_aP,R of the earthquake loads under the Eurocodes (DIN EN
// 1998-1/NA:2021-07): the site record with the way it was found, the
// project-file section "#SAPR-VALUES", the grid "SapR0.csv" with its bilinear
// interpolation, and the spectrum parameters of the annex.
//
// Units: coordinates in decimal degrees (x east, y north), S_aP,R in m/s².
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace kuvo {

// The place name: the record keeps 39 characters, the page's field "Ort:"
// takes 24 (the place search reads at most 35).
constexpr int kSaPR_Ort_Zeichen = 39;
constexpr int kSaPR_Ort_Feld = 24;

struct SaPR_Daten {
  int SaPR_Methode = 0;                 // 0 place search, 1 Google Earth, 2 coordinates, 3 value
  std::string SaPR_Ort = std::string(kSaPR_Ort_Zeichen, ' ');  // blank-padded to 39 characters
  std::array<double, 3> SaPR_Nord{};    // latitude: degrees, minutes, seconds
  std::array<double, 3> SaPR_Ost{};     // longitude: degrees, minutes, seconds
  double SaPR_x = 0, SaPR_y = 0;        // decimal degrees east, north
  double SaPR = 0;                      // m/s²; 0 = not yet determined
};
SaPR_Daten& Get_SaPR_Daten();

constexpr int kSaPR_Max_Punkte = 4000;

struct SaPR_Punkt {
  float x = 0, y = 0, v = 0;  // degrees east, degrees north, m/s²
};
struct SaPR_Gitter {
  std::vector<SaPR_Punkt> Punkte;  // in file order, rows of rising y, x rising in a row
  float x_min = 0, x_max = 0, y_min = 0, y_max = 0, v_min = 0, v_max = 0;
  bool geladen = false;
  // Lines of the last load for standard output and the user: disorder
  // ("line %d: y<yp"), a cut-off beyond kSaPR_Max_Punkte points.
  std::vector<std::string> Meldungen;
};
SaPR_Gitter& Get_SaPR_Gitter();

// Reads a grid file ("%f,%f,%f" per line, until a line does not give three
// numbers). At most kSaPR_Max_Punkte points are taken; a longer file is cut
// there and the cut is reported. Answers false when the file cannot be opened.
bool Load_SaPR_Gitter(const std::string& path, SaPR_Gitter& gitter);

// Pixel of the site (x east, y north, degrees) on the map item (x1, y1, x2,
// y2): s = max(x range/(x2 − x1 + 1), y range/(y2 − y1 + 1)) degrees a
// pixel, px = ⌊x1 + (x − x min)/s⌋, py = ⌊y1 + 1.6 (y − y min)/s⌋ mirrored
// to y2 − py + y1 − 1. False for an empty grid or one without extent.
bool Calc_SaPR_Marke(const SaPR_Gitter& g, double x, double y, int x1, int y1, int x2, int y2, int* px,
                     int* py);

// Bilinear interpolation in the rows of the grid. A site below the first row
// gives the first point's value, one above the last row the last row's value
// along x; x outside a row takes that row's end value.
double Interpolate_SaPR(const SaPR_Gitter& gitter, double x, double y);
// The process-wide grid; the value rounded to the file's six decimals.
double Interpolate_SaPR(double x, double y);
// Whether (x, y) lies inside the ranges of the grid (false for an empty grid).
bool SaPR_Im_Gitter(const SaPR_Gitter& gitter, double x, double y);

// Decimal degrees of (degrees, minutes, seconds): D + M/60 + S/3600.
double SaPR_Dezimalgrad(const std::array<double, 3>& dms);
// Splits a packed database coordinate c = D·10000 + M·100 + S (seconds).
std::array<double, 3> SaPR_Teile(double c);

// Section "#SAPR-VALUES".
void Write_EQ_SaPR_Values(FILE* file);
void Read_EQ_SaPR_Values(FILE* file);
void Register_EQ_SaPR_Section();

void Get_SaPR(double* value);
void Get_SaPR_Koordinaten(double* x, double* y);
// Names of the earthquake input: the same values.
void Get_EQ_SaPR(double* value);
void Get_EQ_Coordinates(double* x, double* y);

// The annex parameters of the spectrum from the classes of the project and
// S_aP,R.
struct EC8_Parameter {
  double S = 1.0, TB = 0.1, TC = 0.2, TD = 2.0, gammaI = 1.0, Plateaufaktor = 2.5;
};
EC8_Parameter Calc_EC8_Parameter(int untergrund, int baugrund, int bedeutung, double SaPR);
// Sets the process-wide EC8_* values from the project input.
void Calc_EC8_Spektrum_Parameter();
const EC8_Parameter& Get_EC8_Parameter();

// Takes over a place found in the zone database: coordinates packed as
// D·10000 + M·100 + T (first east, second north); sets the site record and
// S_aP,R from the grid.
void Take_SaPR_Ort(double ost_packed, double nord_packed);
// Method 1: the typed degrees give the decimal coordinates and S_aP,R.
void Take_SaPR_Google(void);
// Loads the grid from the data folder once per run.
void Ensure_SaPR_Gitter();

}  // namespace kuvo
