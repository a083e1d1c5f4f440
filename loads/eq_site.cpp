// Site value S_aP,R (DIN EN 1998-1/NA:2021-07): site record, project-file
// section, grid file and the annex parameters of the spectrum.
#include "loads/eq_site.h"

#include <cmath>
#include <cstring>

#include "common/files/kfile.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "host/env.h"
#include "loads/eq_site_bereiche.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/cformat.h"

namespace kuvo {

namespace {
// The site's process state: its values (part of the project), the grid of
// the spectral accelerations (read once when first needed) and the EC 8
// parameters derived last from them.
struct Standort_State {
  SaPR_Daten sapr;
  SaPR_Gitter gitter;
  EC8_Parameter ec8;
};

// Process state: part of the one project; the grid is read once for the run.
Standort_State g_site;

// Row [begin, end) of the grid that contains point k.
void Row_of(const std::vector<SaPR_Punkt>& p, std::size_t k, std::size_t& begin, std::size_t& end) {
  begin = k;
  while (begin > 0 && p[begin - 1].y == p[k].y) --begin;
  end = k + 1;
  while (end < p.size() && p[end].y == p[k].y) ++end;
}

// Linear interpolation along one row (single precision as the grid).
float Row_Value(const std::vector<SaPR_Punkt>& p, std::size_t begin, std::size_t end, float x) {
  std::size_t i1 = begin, i2 = begin;
  if (x > p[begin].x) {
    std::size_t i = begin;
    while (i + 1 < end && p[i + 1].x < x) ++i;
    // p[i] is the last point with x below the given x.
    i1 = i;
    i2 = (i + 1 < end) ? i + 1 : i;
  }
  const float dx = p[i2].x - p[i1].x;
  const float t = dx > 0.0f ? (x - p[i1].x) / dx : 1.0f;
  return (1.0f - t) * p[i1].v + t * p[i2].v;
}
}  // namespace

SaPR_Daten& Get_SaPR_Daten() { return g_site.sapr; }
SaPR_Gitter& Get_SaPR_Gitter() { return g_site.gitter; }
const EC8_Parameter& Get_EC8_Parameter() { return g_site.ec8; }

bool Load_SaPR_Gitter(const std::string& path, SaPR_Gitter& g) {
  FILE* f = KFile_Open(path, "r");
  if (f == nullptr) return false;
  g = SaPR_Gitter{};
  char line[256];
  int nr = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    ++nr;
    float x = 0, y = 0, v = 0;
    if (std::sscanf(line, "%f,%f,%f", &x, &y, &v) != 3) break;
    if (static_cast<int>(g.Punkte.size()) >= kSaPR_Max_Punkte) {
      char buf[120];
      std::snprintf(buf, sizeof buf, "SapR0.csv: mehr als %d Punkte, ab Zeile %d nicht gelesen",
                    kSaPR_Max_Punkte, nr);
      g.Meldungen.push_back(buf);
      std::printf("%s\n", buf);
      break;
    }
    if (!g.Punkte.empty()) {
      const SaPR_Punkt& pr = g.Punkte.back();
      char buf[64];
      buf[0] = 0;
      if (y < pr.y)
        std::snprintf(buf, sizeof buf, "line %d: y<yp", nr);
      else if (y == pr.y && x < pr.x)
        std::snprintf(buf, sizeof buf, "line %d: x<xp", nr);
      if (buf[0] != 0) {
        g.Meldungen.push_back(buf);
        std::printf("%s\n", buf);
      }
      g.x_min = std::fmin(g.x_min, x), g.x_max = std::fmax(g.x_max, x);
      g.y_min = std::fmin(g.y_min, y), g.y_max = std::fmax(g.y_max, y);
      g.v_min = std::fmin(g.v_min, v), g.v_max = std::fmax(g.v_max, v);
    } else {
      g.x_min = g.x_max = x;
      g.y_min = g.y_max = y;
      g.v_min = g.v_max = v;
    }
    g.Punkte.push_back(SaPR_Punkt{x, y, v});
  }
  std::fclose(f);
  g.geladen = true;
  return true;
}

void Ensure_SaPR_Gitter() {
  if (g_site.gitter.geladen) return;
  std::string path = CurOb_Privat_Datapath_();
  path += "/SapR0.csv";
  Load_SaPR_Gitter(path, g_site.gitter);
}

double Interpolate_SaPR(const SaPR_Gitter& g, double xd, double yd) {
  const std::vector<SaPR_Punkt>& p = g.Punkte;
  if (p.empty()) return 0.0;
  const float x = static_cast<float>(xd), y = static_cast<float>(yd);
  std::size_t k = 0;
  while (k < p.size() && p[k].y < y) ++k;
  if (k == p.size()) {
    // Above the last row: the last row's value along x.
    std::size_t b = 0, e = 0;
    Row_of(p, p.size() - 1, b, e);
    return Row_Value(p, b, e, x);
  }
  if (k == 0) {
    // Below the first row: the first point's value; on the first row itself
    // the value along that row.
    if (p[0].y == y) {
      std::size_t b = 0, e = 0;
      Row_of(p, 0, b, e);
      return Row_Value(p, b, e, x);
    }
    return p[0].v;
  }
  std::size_t bA = 0, eA = 0, bB = 0, eB = 0;
  Row_of(p, k - 1, bA, eA);
  Row_of(p, k, bB, eB);
  const float vA = Row_Value(p, bA, eA, x);
  const float vB = Row_Value(p, bB, eB, x);
  const float yA = p[k - 1].y, yB = p[k].y;
  const float s = (yB - yA) > 0.0f ? (y - yA) / (yB - yA) : 1.0f;
  return (1.0f - s) * vA + s * vB;
}

// The value as the project file holds it (six decimals): a saved project
// reads back the value its session computed with (the earthquake rows and
// the document of a fresh start are those of the session).
double Interpolate_SaPR(double x, double y) { return Round_to_File_Digits(Interpolate_SaPR(g_site.gitter, x, y)); }

bool SaPR_Im_Gitter(const SaPR_Gitter& g, double x, double y) {
  if (g.Punkte.empty()) return false;
  return x >= g.x_min && x <= g.x_max && y >= g.y_min && y <= g.y_max;
}

// Degrees, minutes and seconds (the ″ field of the sheet, the packed
// seconds of the place database) to decimal degrees: 1″ = 1/3600°.
double SaPR_Dezimalgrad(const std::array<double, 3>& d) { return d[0] + d[1] / 60.0 + d[2] / 3600.0; }

namespace {

// One of the two directions: degrees, minutes and seconds together within
// `grenze` degrees (compared in seconds of arc, so that 89° 60' is 90°).
std::string Ort_Fehler(const Field_Range& grad, const std::array<double, 3>& d, double grenze) {
  // Written so that a nan is refused too.
  if (d[0] * 3600.0 + d[1] * 60.0 + d[2] <= grenze * 3600.0) return std::string();
  return std::string(grad.field) + " + " + sapr_bereich::kMinuten.field + " + " + sapr_bereich::kSekunden.field +
         " = " + Range_Number_Text(d[0]) + "° " + Range_Number_Text(d[1]) + "' " + Range_Number_Text(d[2]) +
         "\" = " + Range_Number_Text(SaPR_Dezimalgrad(d)) + "° darf höchstens " + Range_Number_Text(grenze) +
         "° betragen";
}

}  // namespace

std::string SaPR_Ort_Fehler(const std::array<double, 3>& nord, const std::array<double, 3>& ost) {
  std::string f = Ort_Fehler(sapr_bereich::kBreite_Grad, nord, sapr_bereich::kBreite_Grad.upper);
  if (f.empty()) f = Ort_Fehler(sapr_bereich::kLaenge_Grad, ost, sapr_bereich::kLaenge_Grad.upper);
  return f;
}

std::array<double, 3> SaPR_Teile(double c) {
  const double D = std::floor(c / 10000.0);
  const double M = std::floor((c - 10000.0 * D) / 100.0);
  const double T = std::floor(c - 10000.0 * D - 100.0 * M);
  return {D, M, T};
}

void Take_SaPR_Ort(double ost_packed, double nord_packed) {
  g_site.sapr.SaPR_Ost = SaPR_Teile(ost_packed);
  g_site.sapr.SaPR_Nord = SaPR_Teile(nord_packed);
  // Decimal degrees as the file holds them, as the value itself.
  g_site.sapr.SaPR_x = Round_to_File_Digits(SaPR_Dezimalgrad(g_site.sapr.SaPR_Ost));
  g_site.sapr.SaPR_y = Round_to_File_Digits(SaPR_Dezimalgrad(g_site.sapr.SaPR_Nord));
  g_site.sapr.SaPR = Interpolate_SaPR(g_site.sapr.SaPR_x, g_site.sapr.SaPR_y);
}

void Take_SaPR_Google() {
  g_site.sapr.SaPR_x = Round_to_File_Digits(SaPR_Dezimalgrad(g_site.sapr.SaPR_Ost));
  g_site.sapr.SaPR_y = Round_to_File_Digits(SaPR_Dezimalgrad(g_site.sapr.SaPR_Nord));
  g_site.sapr.SaPR = Interpolate_SaPR(g_site.sapr.SaPR_x, g_site.sapr.SaPR_y);
}

void Write_EQ_SaPR_Values(FILE* f) {
  if (f == nullptr) return;
  std::fprintf(f, "#SAPR-VALUES\n%d\n", g_site.sapr.SaPR_Methode);
  std::string ort = Trim_String(g_site.sapr.SaPR_Ort.c_str());
  Write_Quoted_Name(f, ort);
  Print_Kept(f, "\n%f %f %f\n", g_site.sapr.SaPR_Nord[0], g_site.sapr.SaPR_Nord[1], g_site.sapr.SaPR_Nord[2]);
  Print_Kept(f, "%f %f %f\n", g_site.sapr.SaPR_Ost[0], g_site.sapr.SaPR_Ost[1], g_site.sapr.SaPR_Ost[2]);
  Print_Kept(f, "%f %f %f\n0\n", g_site.sapr.SaPR_x, g_site.sapr.SaPR_y, g_site.sapr.SaPR);
}

void Read_EQ_SaPR_Values(FILE* f) {
  if (f == nullptr || Find_Section(f, "#SAPR-VALUES", nullptr) == 0) return;
  // Read into a copy: a broken section leaves the values as they were.
  SaPR_Daten d = g_site.sapr;
  Satzleser in(f, Satzleser::Zeilen::ab_Dateianfang);
  const auto read = [&] {
    // A method out of 0 to 3 becomes 0 (none); the rest is still taken.
    if (!in.I(d.SaPR_Methode, "Verfahren", 0, 3)) {
      if (in.gestoppt()) return false;
      d.SaPR_Methode = 0;
    }
    std::string ort;
    if (Read_Quoted_String(f, ort) < 0) {
      in.Melden("Ortsname fehlt", true);
      return false;
    }
    d.SaPR_Ort = Pad_String(ort.c_str(), kSaPR_Ort_Zeichen);
    // Every number against the range of its field (the page's table).
    using namespace sapr_bereich;
    if (!(in.D(d.SaPR_Nord[0], kBreite_Grad) && in.D(d.SaPR_Nord[1], kMinuten) &&
          in.D(d.SaPR_Nord[2], kSekunden) && in.D(d.SaPR_Ost[0], kLaenge_Grad) && in.D(d.SaPR_Ost[1], kMinuten) &&
          in.D(d.SaPR_Ost[2], kSekunden)))
      return false;
    // Degrees and minutes that together are no place are refused like a
    // value outside its range: the section's values stay as they were.
    const std::string ort_fehler = SaPR_Ort_Fehler(d.SaPR_Nord, d.SaPR_Ost);
    if (!ort_fehler.empty()) {
      in.Melden(ort_fehler, true);
      return false;
    }
    return in.D(d.SaPR_x, kX) && in.D(d.SaPR_y, kY) && in.D(d.SaPR, kSaPR);
  };
  if (read()) {
    g_site.sapr = d;
    int end_mark = 0;
    in.I(end_mark, "Endekennung", 0, 0);
  }
  Abschnitt_Befund("SAPR-VALUES", in, "die bisherigen Werte bleiben");
}

bool Calc_SaPR_Marke(const SaPR_Gitter& g, double x, double y, int x1, int y1, int x2, int y2, int* px,
                     int* py) {
  if (g.Punkte.empty()) return false;
  const double sx = (g.x_max - g.x_min) / (x2 - x1 + 1.0), sy = (g.y_max - g.y_min) / (y2 - y1 + 1.0);
  const double s = sx > sy ? sx : sy;
  if (!(s > 0.0)) return false;
  *px = static_cast<int>(std::floor(x1 + (x - g.x_min) / s));
  const int p = static_cast<int>(std::floor(y1 + 1.6 * (y - g.y_min) / s));
  *py = y2 - p + y1 - 1;
  return true;
}

void Register_EQ_SaPR_Section() {
  Register_Project_Section("#SAPR-VALUES", &Read_EQ_SaPR_Values, &Write_EQ_SaPR_Values);
}

void Get_SaPR(double* value) {
  if (value != nullptr) *value = g_site.sapr.SaPR;
}
void Get_SaPR_Koordinaten(double* x, double* y) {
  if (x != nullptr) *x = g_site.sapr.SaPR_x;
  if (y != nullptr) *y = g_site.sapr.SaPR_y;
}
void Get_EQ_SaPR(double* value) { Get_SaPR(value); }
void Get_EQ_Coordinates(double* x, double* y) { Get_SaPR_Koordinaten(x, y); }

// DIN EN 1998-1/NA:2021-07, Tables NA.4 and NA.5 (S, T_B, T_C, T_D) and
// Table NA.6 (γ_I). Classes: subsoil 0 R, 1 T, 2 S; ground 0 A, 1 B, 2 C;
// importance 0 I .. 3 IV.
EC8_Parameter Calc_EC8_Parameter(int untergrund, int baugrund, int bedeutung, double SaPR) {
  EC8_Parameter p;
  p.TB = 0.1;
  p.TD = 2.0;
  p.Plateaufaktor = 2.5;
  switch (untergrund) {
    case 0:
      p.TC = baugrund == 1 ? 0.25 : baugrund == 2 ? 0.3 : 0.2;
      break;
    case 1:
      p.TC = baugrund == 2 ? 0.4 : 0.25;
      break;
    default:
      p.TC = 0.5;
      break;
  }
  switch (bedeutung) {
    case 1: p.gammaI = 1.0; break;
    case 2: p.gammaI = 1.2; break;
    case 3: p.gammaI = 1.4; break;
    default: p.gammaI = 0.8; break;
  }
  // Soil factor S by class pair and band of S_aP,R: ≤ 1.0, ≤ 2.0, > 2.0 m/s².
  const int band = SaPR <= 1.0 ? 0 : SaPR <= 2.0 ? 1 : 2;
  static const double A_R[3] = {1.0, 1.0, 1.0};
  static const double B_R[3] = {1.25, 1.2, 1.2};
  static const double C_R[3] = {1.5, 1.3, 1.15};
  static const double B_T[3] = {1.05, 1.0, 1.0};
  static const double C_T[3] = {1.45, 1.25, 1.1};
  static const double C_S[3] = {1.3, 1.15, 0.95};
  static const double other[3] = {1.5, 1.3, 1.2};
  const double* row = other;
  if (untergrund == 0 && baugrund == 0) row = A_R;
  else if (untergrund == 0 && baugrund == 1) row = B_R;
  else if (untergrund == 0 && baugrund == 2) row = C_R;
  else if (untergrund == 1 && baugrund == 1) row = B_T;
  else if (untergrund == 1 && baugrund == 2) row = C_T;
  else if (untergrund == 2 && baugrund == 2) row = C_S;
  p.S = row[band];
  return p;
}

void Calc_EC8_Spektrum_Parameter() {
  const Extraloads_Daten& e = Extraloads();
  g_site.ec8 = Calc_EC8_Parameter(e.EQ_Untergrund, e.EQ_Baugrund, e.EQ_Bedeutung, g_site.sapr.SaPR);
}

}  // namespace kuvo
