// DXF templates.
#include "shell/plandxf.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "common/files/kfile.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "common/tool_start.h"
#include "common/widgets/captioned_button.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "shell/planwindow.h"
#include "shell/pagestate.h"
#include "model/project.h"
#include "common/usermsg.h"
#include "common/cformat.h"

namespace kuvo {

namespace {

// State of the DXF templates.
struct DXF_State {
  // Part of the project (read and written with it, set back with a new
  // one): the templates and the settings of the one shown.
  std::list<DXF_Sample> samples;
  DXF_Settings settings;
  // Kept between showings: where the templates sheet stood.
  Sheet_Place place;
  // The colour of the template's lines.
  Page_Colours<1> colour;
};
// Process state: the templates of the one project and the sheet's place.
DXF_State g_dxf;

uint16_t Get_U16(const std::string& b, std::size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               (static_cast<unsigned char>(b[at + 1]) << 8));
}

double Get_F64(const std::string& b, std::size_t at) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(b[at + i]);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

bool File_Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Native_Path(path), ec);
}

void Remove_File(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(Native_Path(path), ec);
}

}  // namespace

std::list<DXF_Sample>& DXF_Sample_List() { return g_dxf.samples; }
DXF_Settings& DXF_Sample_Settings() { return g_dxf.settings; }

void Reset_DXF_Samples() {
  g_dxf.samples.clear();
  g_dxf.settings = DXF_Settings{};
}

DXF_Sample* New_DXF_Sample() {
  g_dxf.samples.emplace_back();
  return &g_dxf.samples.back();
}

void Free_DXF_Sample(DXF_Sample* entry) {
  for (auto it = g_dxf.samples.begin(); it != g_dxf.samples.end(); ++it)
    if (&*it == entry) {
      g_dxf.samples.erase(it);
      return;
    }
}

void Write_DXF_Samples(FILE* file) {
  std::fprintf(file, "\nDXF-SAMPLES\n");
  for (const DXF_Sample& s : g_dxf.samples) {
    std::fprintf(file, " %d ", s.Nummer);
    Write_Quoted_Name(file, s.Name);
    std::fprintf(file, "\n");
  }
  std::fprintf(file, "-1\n");
  Print_Kept(file, " %d %d %d %f %f\n", g_dxf.settings.Aktuell, g_dxf.settings.Eingeblendet,
               g_dxf.settings.Anziehung, g_dxf.settings.dx, g_dxf.settings.dy);
}

// Numbers of the templates: "%04d" in the file name of the template.
constexpr int kMax_DXF_Number = 9999;
// Shift of the template: within a storey plan (m).
constexpr double kMax_DXF_Shift = 1.0e6;

void Read_DXF_Samples(FILE* file) {
  g_dxf.samples.clear();
  g_dxf.settings.Hoechste_Nummer = 0;
  if (Find_Section(file, "DXF-SAMPLES", nullptr) == 0) return;
  Satzleser in(file, Satzleser::Zeilen::ab_Dateianfang);
  // The list: number and quoted name per entry, a negative number ends it.
  // An entry whose number is out of range is left out; a word that is no
  // number, or a name without its «, stops the reader.
  for (;;) {
    int number = 0;
    const bool taken = in.I(number, "Nummer der DXF-Vorlage");
    if (in.gestoppt()) break;
    if (taken && number < 0) break;
    std::string name;
    if (Read_Quoted_String(file, name) < 0) {
      in.Melden("Name der DXF-Vorlage fehlt", true);
      break;
    }
    if (taken && (number < 1 || number > kMax_DXF_Number))
      in.Melden("Nummer der DXF-Vorlage " + std::to_string(number) + " außerhalb von 1 bis " +
                    std::to_string(kMax_DXF_Number) + " - übergangen",
                false);
    if (!taken || number < 1 || number > kMax_DXF_Number) continue;
    DXF_Sample* s = New_DXF_Sample();
    s->Nummer = number;
    s->Name = name;
    if (number > g_dxf.settings.Hoechste_Nummer) g_dxf.settings.Hoechste_Nummer = number;
  }
  // The settings are taken when all five are sound.
  DXF_Settings n = g_dxf.settings;
  if (!in.gestoppt() && in.I(n.Aktuell, "aktuelle Vorlage", 0, kMax_DXF_Number) &&
      in.I(n.Eingeblendet, "Vorlage einblenden", 0, 1) && in.I(n.Anziehung, "Kontrollpunktanziehung", 0, 1) &&
      in.D(n.dx, "Verschiebung x", -kMax_DXF_Shift, kMax_DXF_Shift) &&
      in.D(n.dy, "Verschiebung y", -kMax_DXF_Shift, kMax_DXF_Shift))
    g_dxf.settings = n;
  Abschnitt_Befund("DXF-SAMPLES", in, "die übrigen Angaben der DXF-Vorlagen bleiben unverändert");
}

std::string DXF_Sample_Path(int number) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%04d.SMP", number);
  return Get_Project_Component() + suffix;
}

bool Read_DXF_Template_File(const std::string& path, DXF_Template& t) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes) || bytes.size() < 40) return false;
  t.x0 = Get_F64(bytes, 0);
  t.y0 = Get_F64(bytes, 16);
  t.step = Get_F64(bytes, 32);
  t.records.clear();
  for (std::size_t at = 40; at + 10 <= bytes.size(); at += 10)
    t.records.push_back(DXF_Record{Get_U16(bytes, at), Get_U16(bytes, at + 2), Get_U16(bytes, at + 4),
                                   Get_U16(bytes, at + 6), Get_U16(bytes, at + 8)});
  return true;
}

void DXF_Record_Points(const DXF_Template& t, const DXF_Record& r, double* ax, double* ay,
                       double* bx, double* by) {
  // The drawing's y axis points up; the plan's points down.
  *ax = t.x0 + r.a * t.step + g_dxf.settings.dx;
  *ay = -(t.y0 + r.b * t.step) + g_dxf.settings.dy;
  *bx = t.x0 + r.c * t.step + g_dxf.settings.dx;
  *by = -(t.y0 + r.d * t.step) + g_dxf.settings.dy;
}

std::string Shorten_DXF_Name(const std::string& line) {
  // Characters, not bytes: the name is UTF-8 in memory.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < line.size(); ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) starts.push_back(i);
  const std::size_t n = starts.size();  // characters with the line end
  if (n == 0) return "";
  // The line as read holds its line end; the name is the line without it.
  if (n <= 36) return line.substr(0, starts[n - 1]);
  return "..." + line.substr(starts[n - 33], starts[n - 1] - starts[n - 33]);
}

int Load_DXF_Sample() {
  const std::string P = Get_Project_Component();
  const std::string smp = P + ".smp";
  const std::string names = P + "_tmp.dx~";
  Remove_File(smp);
  const char* folder = CurOb_Programpath_();
  const std::string converter = Native_Path(std::string(folder != nullptr ? folder : "") + "\\SKRIB.EXE");
  const char* argv[] = {converter.c_str(), P.c_str(), "V", nullptr};
  // A converter that cannot be started is named (it belongs to the host's
  // installation, not to this program); it then leaves no template.
  Start_Tool("SKRIB (DXF-Konverter)", 0, converter, argv);
  if (!File_Exists(smp)) return 0;
  FILE* f = KFile_Open(names, "r");
  if (f == nullptr) return 0;
  char buffer[260] = {0};
  if (std::fgets(buffer, 259, f) == nullptr) buffer[0] = '\0';
  std::fclose(f);
  DXF_Sample* s = New_DXF_Sample();
  s->Nummer = ++g_dxf.settings.Hoechste_Nummer;
  std::string line = buffer;
  // A last line without a line end keeps its last character.
  if (line.empty() || line.back() != '\n') line += '\n';
  s->Name = Shorten_DXF_Name(line);
  Remove_File(names);
  const std::string target = DXF_Sample_Path(s->Nummer);
  Remove_File(target);
  std::error_code ec;
  std::filesystem::rename(Native_Path(smp), Native_Path(target), ec);
  return s->Nummer;
}

int Delete_DXF_Sample(int number) {
  auto it = g_dxf.samples.begin();
  while (it != g_dxf.samples.end() && it->Nummer != number) ++it;
  if (it == g_dxf.samples.end()) return -1;
  if (!Ask_User_Yes_No("Nachfrage", {"Soll die Vorlage aus der DXF-Datei „" + it->Name + "“ gelöscht werden?"}))
    return -1;
  Remove_File(DXF_Sample_Path(number));
  int next = 0;
  auto after = std::next(it);
  if (after != g_dxf.samples.end())
    next = after->Nummer;
  else if (it != g_dxf.samples.begin())
    next = std::prev(it)->Nummer;
  g_dxf.samples.erase(it);
  return next;
}

int Fill_DXF_Sample_List(std::vector<std::string>& rows, int current) {
  rows.clear();
  rows.push_back("<keine Vorlage>");
  int row = 0;
  for (const DXF_Sample& s : g_dxf.samples) {
    rows.push_back(s.Name);
    if (s.Nummer == current) row = static_cast<int>(rows.size()) - 1;
  }
  return row;
}

int Get_DXF_Sample_Number(int row) {
  if (row < 1) return 0;
  int i = 1;
  for (const DXF_Sample& s : g_dxf.samples)
    if (i++ == row) return s.Nummer;
  return 0;
}

void Edit_DXF_Samples_Sheet() {
  const int w = 323, h = 353;
  g_dxf.place.Open(w, h);
  Activate_Call_Allways_Function_(0);
  DXF_Settings copy = g_dxf.settings;
  const int x1 = g_dxf.place.x, y1 = g_dxf.place.y;
  Define_Prop_Sheet_(x1, y1, x1 + w, y1 + h, 1, 0, "DXF-Vorlagen", 20, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 44, "aktuelle Vorlage aus DXF-Datei", 0x1000, 2);
  std::vector<std::string> rows;
  std::vector<const char*> items;
  int row = Fill_DXF_Sample_List(rows, copy.Aktuell);
  int list = 0;
  // The list shows the rows as they are now (a template loaded or deleted).
  auto fill_items = [&]() {
    items.clear();
    for (const std::string& r : rows) items.push_back(r.c_str());
    if (list != 0) Change_String_List_PS_(list, items.data(), static_cast<int>(items.size()));
  };
  fill_items();
  list = Add_String_List_to_PS_(x1 + 12, y1 + 52, x1 + w - 12, y1 + 180, items.data(),
                                static_cast<int>(items.size()), &row, 3);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 204, "neue Vorlage laden", 0x1000, 2);
  // The two buttons are drawn as labelled boxes under the host's buttons of
  // the same size (the host draws none for a button without picture).
  Add_Captioned_Button_to_PS(x1 + 160, y1 + 190, 50, 24, 1, "neu", 16, "neu");
  Add_Captioned_Button_to_PS(x1 + 218, y1 + 190, 64, 24, 2, "löschen", 16, "Vorlage löschen");
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 236, "Vorlage verschieben", 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 258, "x", 0x1000, 2);
  Add_Float_to_PS_(x1 + 30, y1 + 244, 8, "%8.3f", 1, 0, &copy.dx);
  Draw_Funny_Text_to_PS_(x1 + 120, y1 + 258, "m", 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 150, y1 + 258, "y", 0x1000, 2);
  Add_Float_to_PS_(x1 + 168, y1 + 244, 8, "%8.3f", 1, 0, &copy.dy);
  Draw_Funny_Text_to_PS_(x1 + 258, y1 + 258, "m", 0x1000, 2);
  Add_Check_Button_to_PS_(x1 + 12, y1 + 276, "Vorlage einblenden", &copy.Eingeblendet);
  const int attract = Add_Check_Button_to_PS_(x1 + 12, y1 + 298, "Kontrollpunktanziehung", &copy.Anziehung);
  Add_Single_Button_to_PS_(x1 + w - 70, y1 + h - 34, 0, 8, 1, _SYMBOLIC_OK_RASTER, 0);
  const int cancel = Add_Single_Button_to_PS_(x1 + w - 110, y1 + h - 34, 0, 9, 1, _SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 12, y1 + h - 34, 0, 1, 1, "DXF");
  Set_Windows_OK_Button_(8);
  Set_Windows_Break_Button_(9);
  Change_Activity_PS_(attract, copy.Eingeblendet == 1 ? 1 : 0);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel, 0, 0);
  bool confirmed = false;
  for (;;) {
    const int ev = Edit_Prop_Sheet_();
    if (ev == 1) {
      const int n = Load_DXF_Sample();
      if (n != 0) {
        copy.Aktuell = n;
        row = Fill_DXF_Sample_List(rows, copy.Aktuell);
        fill_items();
      }
    } else if (ev == 2) {
      const int n = Delete_DXF_Sample(copy.Aktuell);
      if (n != -1) {
        copy.Aktuell = n;
        row = Fill_DXF_Sample_List(rows, copy.Aktuell);
        fill_items();
      }
    } else if (ev == 3) {
      copy.Aktuell = Get_DXF_Sample_Number(row);
    } else if (ev == 4) {
      Change_Activity_PS_(attract, copy.Eingeblendet == 1 ? 1 : 0);
    } else if (ev == 8) {
      confirmed = true;
      break;
    } else if (ev == 9 || ev <= 0) {
      break;
    }
  }
  // New and deleted templates are on disk and in the list whichever button
  // ended the sheet; the highest number given out stays as well.
  if (confirmed) {
    copy.Hoechste_Nummer = g_dxf.settings.Hoechste_Nummer;
    g_dxf.settings = copy;
  } else if (Get_DXF_Sample_Number(Fill_DXF_Sample_List(rows, g_dxf.settings.Aktuell)) != g_dxf.settings.Aktuell) {
    // The current template was deleted in the dialog: none is current.
    g_dxf.settings.Aktuell = 0;
  }
  Inquire_Prop_Sheet_Displacement_(&dx, &dy);
  g_dxf.place.Close(dx, dy);
  Undefine_Prop_Sheet_();
  Activate_Call_Allways_Function_(1);
}

void Draw_DXF_Sample() {
  if (g_dxf.settings.Aktuell == 0 || g_dxf.settings.Eingeblendet != 1) return;
  DXF_Template t;
  if (!Read_DXF_Template_File(DXF_Sample_Path(g_dxf.settings.Aktuell), t)) return;
  const int colour = g_dxf.colour.Take({{{172, 210, 159}}})[0];
  static const unsigned char kPoint[5] = {0x88, 0x70, 0x50, 0x70, 0x88};
  pxFgc_(colour);
  for (const DXF_Record& r : t.records) {
    double ax, ay, bx, by;
    DXF_Record_Points(t, r, &ax, &ay, &bx, &by);
    int pax, pay, pbx, pby;
    Plan_to_Pixel(ax, ay, &pax, &pay);
    Plan_to_Pixel(bx, by, &pbx, &pby);
    if (r.a == r.c && r.b == r.d && r.e == 0) {
      pxMask_(pax - 2, pay - 2, pax + 2, pay + 2, kPoint, 1);
    } else if (r.e == 0 || (std::abs(pax - pbx) <= 2 && std::abs(pay - pby) <= 2)) {
      pxLine_(pax, pay, pbx, pby);
    } else {
      const double dx = bx - ax, dy = by - ay;
      const double L = std::sqrt(dx * dx + dy * dy);
      if (L == 0.0) continue;
      const double ux = dx / L, uy = dy / L;
      const double h = r.e * t.step;
      const double mx = ax + 0.5 * L * ux - h * uy, my = ay + 0.5 * L * uy + h * ux;
      int pmx, pmy;
      Plan_to_Pixel(mx, my, &pmx, &pmy);
      pxArc3_(pax, pay, pmx, pmy, pbx, pby);
    }
  }
}

int Snap_to_DXF_Control_Point(double* x, double* y) {
  if (g_dxf.settings.Aktuell == 0 || g_dxf.settings.Eingeblendet != 1 || g_dxf.settings.Anziehung != 1) return 0;
  DXF_Template t;
  if (!Read_DXF_Template_File(DXF_Sample_Path(g_dxf.settings.Aktuell), t)) return 0;
  if (t.records.empty()) return 0;
  double best = -1.0, bx = *x, by = *y;
  auto offer = [&](double px, double py) {
    const double d = std::hypot(px - *x, py - *y);
    if (best < 0.0 || d < best) {
      best = d;
      bx = px;
      by = py;
    }
  };
  for (const DXF_Record& r : t.records) {
    double ax, ay, cx, cy;
    DXF_Record_Points(t, r, &ax, &ay, &cx, &cy);
    offer(ax, ay);
    offer(cx, cy);
  }
  *x = bx;
  *y = by;
  return 1;
}

}  // namespace kuvo
