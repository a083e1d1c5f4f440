#include "exchange/kwex_run.h"
#include "common/cformat.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codes/nad.h"
#include "common/cp850.h"
#include "common/files/kfile.h"
#include "common/widgets/progress.h"
#include "common/tool_start.h"
#include "common/ttool.h"
#include "common/usermsg.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "loads/actions.h"
#include "loads/wind_calc.h"
#include "loads/wind_data.h"
#include "model/paths.h"
#include "model/project.h"
#include "model/project_settings.h"

namespace kuvo {

namespace {

// The timber floor program as the user knows it.
constexpr const char* kKWEX_Name = "7R-KWEX (Deckentafeln)";

// Saved host object file while the timber program runs: it must outlive
// the call that starts the program, so it is process state.
struct Host_Object_Save {
  bool saved = false;
  std::string path;
  std::string bytes;
};
// Process state: the saved file outlives the call that starts the program.
Host_Object_Save g_save;

// Lines with their line ends; a last line without one is kept as it is.
std::vector<std::string> Split_Lines_Keeping_Ends(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t eol = bytes.find('\n', pos);
    const std::size_t end = eol == std::string::npos ? bytes.size() : eol + 1;
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end;
  }
  return lines;
}

// Puts the object file back when this scope is left on any path.
struct Host_Object_Restorer {
  ~Host_Object_Restorer() { Swap_Host_Object_File(0); }
};

const char* Trimmed_Name(const Lastfall* lf) {
  return lf != nullptr ? Trim_String(lf->name.c_str()) : "unknown";
}

void Write_Load_Line(FILE* f, const Lastfall* lf, double Px, double Py, double x, double y,
                     int kind_code) {
  Print_C(f, " %s %d  %9.2f %9.2f %9.2f %9.2f  %d\n", Quote_Text(Trimmed_Name(lf)).c_str(),
          lf != nullptr ? lf->number : 0, Px, Py, x, y, kind_code);
}

const Lastfall* Next_Lastfall(const Lastfall* lf) { return lf != nullptr ? lf->next : nullptr; }

// Orders the ends along the axis the wall runs in (a), sets the cross
// coordinate (b) of both to its mean and cuts the run at lo and hi.
void Clip_Along(double& a1, double& b1, double& a2, double& b2, double lo, double hi) {
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  b1 = b2 = 0.5 * (b1 + b2);
  if (a1 < lo) a1 = lo;
  if (a2 > hi) a2 = hi;
}

// Clipping of a wall axis to the frame of the position: a wall running in x
// is cut at xa, xe; otherwise (also for equal extents) at ya, ye.
void Clip_Wall_Axis(const Objekt& o, const Deckentafelposition& pos, double out[4]) {
  double x1 = o.xa, y1 = o.ya, x2 = o.xe, y2 = o.ye;
  if (std::fabs(y2 - y1) < std::fabs(x2 - x1))
    Clip_Along(x1, y1, x2, y2, pos.xa, pos.xe);
  else
    Clip_Along(y1, x1, y2, x2, pos.ya, pos.ye);
  out[0] = x1;
  out[1] = y1;
  out[2] = x2;
  out[3] = y2;
}

}  // namespace

std::string KWEX_Position_File(const Deckentafelposition& pos, const char* extension) {
  return Format_String("%s_%02d.%s", Get_Project_Component().c_str(), pos.file_number, extension);
}

std::string KWEX_Program_Path() {
  std::string exec = Get_EXEC_Folder();
  if (exec.empty() && JZTGetEnv_("EXEC") != nullptr) exec = JZTGetEnv_("EXEC");
  return exec + "\\7R-TRM42\\BAXT31.EXE";
}

std::string Ansi_to_Oem_Umlaute(const char* text) {
  constexpr std::size_t kMax_Length = 511;
  std::string out;
  if (text == nullptr) return out;
  for (std::size_t n = 0; text[n] != '\0' && n < kMax_Length; ++n) {
    unsigned char c = static_cast<unsigned char>(text[n]);
    switch (c) {
      case 0xC4: c = 0x8E; break;  // Ä
      case 0xE4: c = 0x84; break;  // ä
      case 0xD6: c = 0x99; break;  // Ö
      case 0xF6: c = 0x94; break;  // ö
      case 0xDC: c = 0x9A; break;  // Ü
      case 0xFC: c = 0x81; break;  // ü
      case 0xDF: c = 0xE1; break;  // ß
      default: break;
    }
    out.push_back(static_cast<char>(c));
  }
  return out;
}

Lastfall* Get_Export_Lastfall(int kind) {
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    switch (kind) {
      case 1:
        if (e->generated != 0 && e->type == EWT_VERAENDERLICH && e->category == kKategorie_Wind)
          return e->first_lastfall;
        break;
      case 2:
        if (e->generated != 0 && e->type == EWT_VERAENDERLICH &&
            e->category == 6 + Extraloads().Bremskategorie)
          return e->first_lastfall;
        break;
      case 3:
        if (e->generated != 0 && e->type == EWT_ERDBEBEN) return e->first_lastfall;
        break;
      case 4:
        if (e->generated != 0 && e->type == EWT_IMPERFEKTION) return e->first_lastfall;
        break;
      case 5:
        if (e->type == EWT_STAENDIG)
          for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
            if (l->kind == LFA_ERDDRUCK) return l;
        break;
      default:
        return nullptr;
    }
  }
  return nullptr;
}

void Write_KWEX_Windlast(int variant, FILE* f, const Lastfall* lf, double factor,
                         const Basics_Daten& b, const Wind_Ausmitte& faktoren) {
  if (f == nullptr || variant < 0 || variant > 11) return;
  const bool ec = b.Norm != 0;
  // The same load as the generated wind load case of this direction and
  // kind (0 centric, 1 minus, 2 plus eccentricity), in the plan's
  // coordinates; only the resultant goes into the file.
  const int direction = variant / 3;
  const int kind = variant % 3;
  const int code = kind == 0 ? 101 + direction : 2 * direction + kind;
  const Wind_Lastfall_Ansatz a = Calc_Wind_Lastfall(b, faktoren, code);
  Write_Load_Line(f, lf, a.Hx * factor, a.Hy * factor, a.x, a.y, ec ? 5 : 3);
}

void Write_KWEX_Windlasten(FILE* f, double factor, const Basics_Daten& b,
                           const Wind_Tabellen& tabs) {
  if (f == nullptr) return;
  const Wind_Daten& w = b.Wind;
  const bool ec = b.Norm != 0;
  const Wind_Ausmitte faktoren = Calc_Wind_Ausmitte(Wind_Gebaeude_aus_Basics(b), tabs, ec);
  const Lastfall* lf = Get_Export_Lastfall(1);
  for (int direction = 0; direction < 4; ++direction) {
    if (w.Windrichtung_aktiv[direction] == 0) continue;
    for (int kind = ec ? 0 : 1; kind < 3; ++kind) {
      Write_KWEX_Windlast(direction * 3 + kind, f, lf, factor, b, faktoren);
      lf = Next_Lastfall(lf);
    }
  }
}

void Write_KWEX_Geschosslasten(FILE* f, int kind, double factor) {
  if (f == nullptr) return;
  const Extraloads_Daten& x = Extraloads();
  const Geschosslast* rows = nullptr;
  double count = 0;
  int export_kind = 0, code = 0;
  switch (kind) {
    case 1: rows = x.Brems_Tabelle.data(); count = x.Anzahl_Brems; export_kind = 2; code = 4; break;
    case 2: rows = x.EQ_Tabelle.data(); count = x.Anzahl_EQ; export_kind = 3; code = 7; break;
    case 3: rows = x.Imperf_Tabelle.data(); count = x.Anzahl_Imperf; export_kind = 4; code = 1; break;
    case 4:
      if (x.Erddruck_aktiv == 0) return;
      rows = &x.Erddruck;
      count = 1;
      export_kind = 5;
      code = 0;
      break;
    default: return;
  }
  int n = static_cast<int>(count);
  if (n < 0) n = 0;
  if (n > MAX_GESCHOSSLAST_ROWS) n = MAX_GESCHOSSLAST_ROWS;
  const bool skip_alternate = kind == 2 && x.EQ_alternierend != 0;
  const Lastfall* lf = Get_Export_Lastfall(export_kind);
  for (int k = 0; k < n; ++k) {
    const auto& r = rows[k].Wert;  // x, y, Px, Py, h
    Write_Load_Line(f, lf, r[2] * factor, r[3] * factor, r[0], r[1], code);
    lf = Next_Lastfall(lf);
    if (skip_alternate) lf = Next_Lastfall(lf);  // the "(%d alt.)" case of the storey
  }
}

int Write_KWEX_Exchange_Files(int call_mode) {
  Deckentafelposition* pos = Deckentafel_List().current;
  if (pos == nullptr) return 0;
  if (FILE* t = KFile_Open(KWEX_Position_File(*pos, "TXT"), "w")) {
    std::fprintf(t, "%d: ", pos->number);
    std::fprintf(t, "%s\n", pos->name.empty() ? "(aus 7R-KUVO)" : pos->name.c_str());
    std::fclose(t);
  }
  FILE* f = KFile_Open(KWEX_Position_File(*pos, "X"), "w");
  if (f == nullptr) return 0;
  std::fprintf(f, "#CALL\n7R-KUVO\n%d\n\n", call_mode);
  if (Get_Design_Code() != 0)
    std::fprintf(f, "#EUROCODE\n%s\n\n", Quote_Text(Get_Activ_NADName()).c_str());
  const Basics_Daten& b = Basics();
  Print_C(f, "#SYSTEM\n %8.3f %8.3f %8.3f %8.3f\n", -b.ox, -b.oy, b.Lx - b.ox, b.Ly - b.oy);
  Print_C(f, " %8.3f %8.3f %8.3f %8.3f\n\n", pos->xa, pos->ya, pos->xe, pos->ye);
  std::fprintf(f, "#WAENDE %d\n", Count_Selected_Walls(*pos));
  for (const Deckentafel_Wand& w : pos->walls) {
    if (w.selected == 0 || w.object == nullptr) continue;
    const Objekt& o = *w.object;
    double axis[4];
    Clip_Wall_Axis(o, *pos, axis);
    Print_C(f, "%5d %d %8.3f %8.3f %8.3f %8.3f %5.3f %f\n", o.Nummer, o.Eigenschaften.Material,
            axis[0], axis[1], axis[2], axis[3], o.Breite, o.Steifigkeit[0]);
  }
  std::fprintf(f, "\n#LOADS\n");
  const KWEX_Export_Options& opt = KWEX_Options();
  if (opt.wind_percent > 0)
    Write_KWEX_Windlasten(f, opt.wind_percent * 0.01, b,
                          Wind_Anhang_aus(Get_NAD_EC1_Params()).Tabellen);
  if (opt.braking_percent > 0) Write_KWEX_Geschosslasten(f, 1, opt.braking_percent * 0.01);
  if (opt.earth_pressure_percent > 0)
    Write_KWEX_Geschosslasten(f, 4, opt.earth_pressure_percent * 0.01);
  if (opt.earthquake_percent > 0) Write_KWEX_Geschosslasten(f, 2, opt.earthquake_percent * 0.01);
  if (opt.imperfection_percent > 0)
    Write_KWEX_Geschosslasten(f, 3, opt.imperfection_percent * 0.01);
  return std::fclose(f) == 0 ? 1 : 0;
}

std::string Host_Object_Side_File(const std::string& object_file) { return object_file + ".kwex"; }

int Swap_Host_Object_File(int rewrite) {
  if (rewrite != 0) {
    if (g_save.saved) return 1;
    const char* velkobj = JZTGetEnv_("VELKOBJ");
    if (velkobj == nullptr) return 0;
    const std::string path = velkobj;
    std::string bytes;
    if (!Read_File_Bytes(path, bytes)) return 0;
    // The whole file goes to the side file first: a process that ends
    // during the run leaves it for the next start to put back.
    const std::string side = Host_Object_Side_File(path);
    if (!Write_File_Atomic(side, bytes)) return 0;
    std::vector<std::string> lines = Split_Lines_Keeping_Ends(bytes);
    if (lines.size() < 5) lines.resize(5);
    lines[1] = "Detailnachweise\n";
    lines[3] = "7r-trm42\n";
    lines[4] = "K31\n";
    std::string out;
    for (const std::string& l : lines) out += l;
    if (!Write_File_Atomic(path, out)) {
      std::remove(Native_Path(side).c_str());
      return 0;
    }
    g_save.saved = true;
    g_save.path = path;
    g_save.bytes = bytes;
    return 1;
  }
  if (!g_save.saved) return 1;
  if (!Write_File_Atomic(g_save.path, g_save.bytes)) return 0;
  std::remove(Native_Path(Host_Object_Side_File(g_save.path)).c_str());
  g_save = Host_Object_Save{};
  return 1;
}

int Recover_Host_Object_File() {
  const char* velkobj = JZTGetEnv_("VELKOBJ");
  if (velkobj == nullptr) return 0;
  const std::string side = Host_Object_Side_File(velkobj);
  std::string bytes;
  if (!Read_File_Bytes(side, bytes)) return 0;
  if (!Write_File_Atomic(velkobj, bytes)) return 0;
  std::remove(Native_Path(side).c_str());
  return 1;
}

void Forget_Host_Object_Swap() { g_save = Host_Object_Save{}; }

void Read_KWEX_Answer(Deckentafelposition& pos, const std::string& exchange_file) {
  pos.status = -1;
  std::string bytes;
  if (!Read_File_Bytes(exchange_file, bytes)) return;
  // Line starts of the keywords (at the file's start or after a line end).
  auto find_keyword = [&bytes](const char* keyword) -> std::size_t {
    std::size_t at = 0;
    while (at < bytes.size()) {
      if (bytes.compare(at, std::strlen(keyword), keyword) == 0) {
        const std::size_t eol = bytes.find('\n', at);
        return eol == std::string::npos ? bytes.size() : eol + 1;
      }
      const std::size_t eol = bytes.find('\n', at);
      if (eol == std::string::npos) break;
      at = eol + 1;
    }
    return std::string::npos;
  };
  const std::size_t u_at = find_keyword("#AUSNUTZUNG");
  if (u_at == std::string::npos) return;
  const char* start = bytes.c_str() + u_at;
  char* end = nullptr;
  const double u = std::strtod(start, &end);
  const bool have_number = end != start;
  pos.message.clear();
  if (have_number && !std::isfinite(u)) {
    // A utilisation that is no finite number proves nothing: the position
    // is shown as not proved with the reason.
    std::string word(start, static_cast<std::size_t>(end - start));
    word.erase(0, std::min(word.find_first_not_of(" \t"), word.size()));
    pos.status = 1;
    pos.utilisation = -1.0;
    pos.message = "nicht nachgewiesen: Ausnutzung \"" + word.substr(0, 40) +
                  "\" in der Antwort von 7R-KWEX ungültig";
  } else if (have_number) {
    pos.status = 1;
    pos.utilisation = u;
  }
  if (have_number && std::isfinite(u) && u < 0) {
    // The rest of the number's line, one line skipped, then the error text
    // in the Windows character set.
    std::size_t at = static_cast<std::size_t>(end - bytes.c_str());
    for (int skip = 0; skip < 2 && at != std::string::npos; ++skip) {
      const std::size_t eol = bytes.find('\n', at);
      at = eol == std::string::npos ? std::string::npos : eol + 1;
    }
    if (at != std::string::npos && at < bytes.size()) {
      const std::size_t eol = bytes.find('\n', at);
      std::string line = bytes.substr(at, eol == std::string::npos ? std::string::npos : eol - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) pos.message = Cp850_To_Utf8(Ansi_to_Oem_Umlaute(line.c_str()));
    }
  }
  const std::size_t l_at = find_keyword("#LOCK");
  if (l_at != std::string::npos) {
    int l1 = 0, l2 = 0;
    const int n = std::sscanf(bytes.c_str() + l_at, "%d%d", &l1, &l2);
    if (n >= 1) pos.lock_1 = l1;
    if (n >= 2) pos.lock_2 = l2;
  }
}

void Start_KWEX_Position(int call_mode) {
  Deckentafelposition* pos = Deckentafel_List().current;
  if (pos == nullptr) return;
  const std::string program = KWEX_Program_Path();
  // A program that cannot be started is named with the path it was looked
  // for at, before any exchange file is written for it.
  if (!Tool_Startable(kKWEX_Name, program)) return;
  if (Write_KWEX_Exchange_Files(call_mode) == 0) return;
  const std::string number = std::to_string(pos->file_number);
  const std::string component = Get_Project_Component();
  const char* argv[] = {program.c_str(), component.c_str(), "117", number.c_str(), number.c_str(),
                        nullptr};
  pxFlsh_();
  {
    Host_Object_Restorer restore;
    Swap_Host_Object_File(1);
    Start_Tool(kKWEX_Name, 0, program, argv);
  }
  Read_KWEX_Answer(*pos, KWEX_Position_File(*pos, "X"));
}

void Start_KWEX_All_Positions() {
  Refresh_Deckentafel_Waende();
  Deckentafel_Liste& list = Deckentafel_List();
  const int count = list.count;
  const int slot = count > 1 ? Open_Progress_Window(210, 105, 400, 0) : -1;
  int passed = 0;
  for (Deckentafelposition* pos = list.first; pos != nullptr; pos = pos->next) {
    if (pos->status != 0) {
      list.current = pos;
      Start_KWEX_Position(0);
    }
    ++passed;
    if (slot >= 0) Set_Progress_Window(slot, static_cast<double>(passed) / count);
  }
  JZTSleep_(200);
  if (slot >= 0) Close_Progress_Window(slot);
}

}  // namespace kuvo
