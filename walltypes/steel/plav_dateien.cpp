// The exchange files of the imported cross-sections: the answer file of
// PLAV, the conversion files beside the project file and its snapshots, and
// the section file of the steel checks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "common/cformat.h"
#include "common/files/kfile.h"
#include "common/tool_start.h"
#include "common/ttool.h"
#include "common/usermsg.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "model/project.h"
#include "steel/profil_lader.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

constexpr const char* kKXQ_Kopf = "KASPO-PLAV-ConversionFile V.1";
// The cross-section program as the user knows it.
constexpr const char* kPLAV_Name = "7R-PLAV (Querschnittsprogramm)";

bool Existiert(const std::string& path) { return Is_Regular_File(Native_Path(path)); }
void Entferne(const std::string& path) { std::remove(Native_Path(path).c_str()); }

// The first n characters (code points) of text from pos on.
std::string Zeichen_ab(const std::string& text, std::size_t pos, int n) {
  std::size_t end = pos;
  for (int i = 0; i < n && end < text.size(); ++i) Utf8_Next(text, end);
  return text.substr(pos, end - pos);
}

// A «»-quoted name at pos (blanks before it skipped; »» in it is one », as
// Quote_Text writes it); pos then stands behind the closing quote. False
// when there is none.
bool Lies_Name(const std::string& text, std::size_t& pos, std::string& name) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n')) ++pos;
  return Parse_Quoted(text, pos, name, false);
}

// Position of the first line that begins with key (the first line
// included); npos when there is none.
std::size_t Zeile_mit(const std::string& text, const std::string& key) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (text.compare(pos, key.size(), key) == 0) return pos;
    const std::size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  return std::string::npos;
}

// The file name of a path: the text after its last "/" or "\\".
std::string Dateiname(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder of the component with the first four characters of its name:
// the conversion file of older versions, shared by all components whose
// names begin alike.
std::string Alte_KXQ_Path() {
  const std::string& component = Get_Project_Component();
  const std::size_t slash = component.find_last_of("/\\");
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return component.substr(0, base) + Zeichen_ab(component, base, 4) + ".KXQ";
}

// The line (from 1) of the text on which position pos stands.
int Zeile_von(const std::string& text, std::size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// Reads the conversion file's sections into the (empty) list; stops at the
// first block that is missing or damaged. Answers what was damaged (German),
// empty when every block of the file was read whole: the sections after a
// damaged block are lost, which must not pass unnoticed. Each section keeps
// the file's name and the line its text begins on.
std::string Lies_KXQ(const std::string& text, const std::string& datei) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "die Datei ist leer";
  // The blocks the file holds: every line that begins with "@" (the block
  // marker "@SYNCk@", also when it is damaged).
  int bloecke = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '@') ++bloecke;
    const std::size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  // The writer leaves no file without a section.
  if (bloecke == 0) return "die Datei enthält keinen Querschnitt";
  for (int k = 1;; ++k) {
    const std::string block = "Querschnitt " + std::to_string(k) + ": ";
    const std::size_t at = Zeile_mit(text, "@SYNC" + std::to_string(k) + "@");
    if (at == std::string::npos)
      return k - 1 < bloecke ? block + "Block fehlt oder ist beschädigt" : std::string();
    std::size_t pos = text.find('\n', at);
    if (pos == std::string::npos) return block + "Block ohne Inhalt";
    int kind = 0, size = 0, used = 0;
    if (std::sscanf(text.c_str() + pos, "%d%d%n", &kind, &size, &used) != 2)
      return block + "Art und Länge nicht lesbar";
    pos += static_cast<std::size_t>(used);
    std::string name;
    if (!Lies_Name(text, pos, name) || SQ_Zeichen(name) != kSQ_Name_Laenge) return block + "Name nicht lesbar";
    const std::string inhalt = Zeichen_ab(text, pos, size - 1);
    // A section cut short is not taken: its outline would be another one.
    if (size < 1 || SQ_Zeichen(inhalt) < size - 1) return block + "die Datei endet vor dem Ende des Querschnitts";
    Sonderquerschnitt_Import* rec = Create_Sonderquerschnitt_Import();
    rec->kind = kind;
    rec->name = name;
    rec->text = inhalt;
    // The text begins behind the name's closing quote, on its line.
    rec->datei = datei;
    rec->zeile = Zeile_von(text, pos);
  }
}

void Schreibfehler(const std::vector<std::string>& lines) { Show_User_Message("Fehler", lines); }

// Where the sections stand in the project's own conversion file as it was
// last read or written: the file the user knows. An undo or redo reads the
// sections from the snapshot's copy, which the user never sees; its findings
// name the project's file and the line the same section has there.
struct Projekt_Stelle {
  int kind = 0;
  std::string name, text;
  int zeile = 0;
};
struct Projekt_Datei {
  std::string datei;  // empty: the project has no conversion file
  std::vector<Projekt_Stelle> stellen;
};
// Process state: the one project's conversion file.
Projekt_Datei g_projekt_datei;

Projekt_Stelle Stelle_von(const Sonderquerschnitt_Import& rec) { return {rec.kind, rec.name, rec.text, rec.zeile}; }

void Merke_Projekt_Stellen(const std::string& datei) {
  g_projekt_datei = {datei, {}};
  for (int k = 1; k <= Count_Sonderquerschnitte(); ++k)
    g_projekt_datei.stellen.push_back(Stelle_von(*Get_Sonderquerschnitt_By_Number(k)));
}

// The sections read from a snapshot's copy take their place in the
// project's file (each place once, in order); a section that is not there
// (imported since the file was last written) is named by its own lines.
void Nimm_Projekt_Stellen() {
  std::vector<bool> vergeben(g_projekt_datei.stellen.size(), false);
  for (int k = 1; k <= Count_Sonderquerschnitte(); ++k) {
    Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(k);
    rec->datei.clear();
    rec->zeile = 0;
    for (std::size_t i = 0; i < g_projekt_datei.stellen.size(); ++i) {
      const Projekt_Stelle& st = g_projekt_datei.stellen[i];
      if (vergeben[i] || st.kind != rec->kind || st.name != rec->name || st.text != rec->text) continue;
      vergeben[i] = true;
      rec->datei = g_projekt_datei.datei;
      rec->zeile = st.zeile;
      break;
    }
  }
}

// The sections read whose blocks do not hold what they announce: kept as
// they are (the project names them by position, and a save writes them back
// unchanged), but not calculated, drawn or tabulated.
void Melde_Querschnittsbefunde(const std::string& path) {
  std::vector<std::string> lines = {"Die Datei der importierten Querschnitte " + Dateiname(path),
                                    "enthält Querschnitte, die so nicht berechnet werden:", " "};
  const std::size_t kopf = lines.size();
  for (int k = 1; k <= Count_Sonderquerschnitte(); ++k) {
    const Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(k);
    const std::string befund = Get_Sonderquerschnitt_Befund(rec);
    if (!befund.empty()) lines.push_back("«" + std::string(Trim_String(rec->name.c_str())) + "»: " + befund);
  }
  if (lines.size() == kopf) return;
  lines.push_back(" ");
  lines.push_back("Stahlelemente mit diesen Querschnitten werden nicht berechnet,");
  lines.push_back("bis der Querschnitt in 7R-PLAV berichtigt ist.");
  Show_User_Message("Fehler", lines);
}

// A block of the section file: its count and lines, or " -1" without it.
template <typename T, typename F>
void Schreibe_Block(std::string& out, bool present, const std::vector<T>& items, F line) {
  if (!present) {
    out += " -1\n";
    return;
  }
  char buf[160];
  std::snprintf(buf, sizeof buf, " %d /\n", static_cast<int>(items.size()));
  out += buf;
  for (const T& item : items) out += line(item);
}

struct Polygonpunkt {
  int nr = 0;
  double a = 0, b = 0, c = 0;
};

// The polygon blocks of "POLYS": n + 1 blocks of a point count and its
// points; only complete blocks are kept. False without the block.
bool Lies_Polygone(const Sonderquerschnitt_Import* rec, std::vector<std::vector<Polygonpunkt>>& polys) {
  polys.clear();
  int n = 0;
  if (!Get_Sonderquerschnitt_Befund(rec).empty() || Find_Text_Keyword(rec, "POLYS", &n) == 0) return false;
  std::string line;
  for (int p = 0; p <= n && Next_Text_Line(line); ++p) {
    int m = 0;
    if (std::sscanf(line.c_str(), "%d", &m) != 1 || m < 0) break;
    std::vector<Polygonpunkt> points;
    for (int i = 0; i < m && Next_Text_Line(line); ++i) {
      Polygonpunkt q;
      if (std::sscanf(line.c_str(), "%d%lf%lf%lf", &q.nr, &q.a, &q.b, &q.c) != 4) break;
      points.push_back(q);
    }
    if (static_cast<int>(points.size()) != m) break;
    polys.push_back(points);
  }
  return true;
}

std::string PLAV_EIN_Text() {
  std::string out;
  char buf[200];
  for (int k = 1; k <= Count_Sonderquerschnitte(); ++k) {
    const Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(k);
    std::snprintf(buf, sizeof buf, "\n#Q%06d\n %d /\n", k, rec->kind);
    out += buf;
    out += " '" + rec->name + "' /\n";
    if (rec->kind == kSQ_Duennwandig) {
      std::vector<SQ_Knoten> nodes;
      const bool has_nodes = Read_SQ_Knoten(rec, nodes);
      Schreibe_Block(out, has_nodes, nodes, [&buf](const SQ_Knoten& n) {
        Format_C(buf, sizeof buf, " %d %f %f /\n", n.nr, n.y, n.z);
        return std::string(buf);
      });
      if (!has_nodes) continue;
      std::vector<SQ_Linie> lines;
      const bool has_lines = Read_SQ_Linien(rec, lines);
      Schreibe_Block(out, has_lines, lines, [&buf](const SQ_Linie& l) {
        Format_C(buf, sizeof buf, " %d %d %d %f /\n", l.nr, l.a, l.e, l.t);
        return std::string(buf);
      });
    } else if (rec->kind == kSQ_Dickwandig) {
      std::vector<std::vector<Polygonpunkt>> polys;
      if (!Lies_Polygone(rec, polys) || polys.empty()) {
        out += " -1\n";
        continue;
      }
      std::snprintf(buf, sizeof buf, " %d /\n", static_cast<int>(polys.size()) - 1);
      out += buf;
      for (const auto& points : polys) {
        std::snprintf(buf, sizeof buf, " %d /\n", static_cast<int>(points.size()));
        out += buf;
        for (const Polygonpunkt& q : points) {
          Format_C(buf, sizeof buf, " %d %f %f %f /\n", q.nr, q.a, q.b, q.c);
          out += buf;
        }
      }
    }
  }
  return out;
}

}  // namespace

std::string KXQ_File_Path(int slot) {
  char buf[16] = "";
  if (slot == 99)
    std::snprintf(buf, sizeof buf, "_RDO");
  else if (slot > -1)
    std::snprintf(buf, sizeof buf, "_%03d", slot);
  return Get_Project_Component() + buf + ".KXQ";
}

std::string XPRT_File_Path() { return Get_Project_Component() + "XPRT.TMP"; }
std::string PLAV_EIN_File_Path() { return Get_Project_Component() + "PLAV.EIN"; }

bool Read_XPRT_File(Sonderquerschnitt_Import* rec) {
  if (rec == nullptr) return false;
  std::string text;
  if (!Read_Text_File(XPRT_File_Path(), text)) return false;
  const std::size_t at = Zeile_mit(text, "OBJECT");
  if (at == std::string::npos) return false;
  int kind = 0, second = 0, third = 0, used = 0;
  if (std::sscanf(text.c_str() + at + 6, "%d%d%d%n", &kind, &second, &third, &used) != 3 || kind <= 0) return false;
  std::size_t pos = at + 6 + static_cast<std::size_t>(used);
  std::string name;
  if (!Lies_Name(text, pos, name) || SQ_Zeichen(name) != kSQ_Name_Laenge) return false;
  rec->kind = kind;
  rec->name = name;
  rec->text = text;
  rec->datei = Dateiname(XPRT_File_Path());
  rec->zeile = 1;
  return true;
}

Sonderquerschnitt_Import* Run_PLAV(int mode, Sonderquerschnitt_Import* rec) {
  const char* exec = JZTGetEnv_("EXEC");
  const std::string program = std::string(exec != nullptr ? exec : "") + "\\7R-PLAV\\P.EXE";
  // The program belongs to the host's installation: one that cannot be
  // started is named with the path it was looked for at.
  if (!Tool_Startable(kPLAV_Name, program)) return nullptr;
  const std::string answer = XPRT_File_Path();
  Entferne(answer);
  if (rec != nullptr && !rec->text.empty() && (rec->kind & mode) != 0 && !Write_Text_File(answer, rec->text)) {
    Schreibfehler({"Dateieröffnungsfehler:", answer, " ", "Der Querschnitt kann nicht", "an 7R-PLAV übergeben werden!"});
    return rec;
  }
  Init_Message_();
  Fill_Message_("    Warte auf");
  Fill_Message_("    7R-PLAV");
  Fill_Message_(" ");
  Set_Message_Symbol_(4, 1, 10, 10);
  Show_Message_();
  char mode_text[16];
  std::snprintf(mode_text, sizeof mode_text, "%d", mode);
  const std::string answer_native = Native_Path(answer);
  const char* const argv[] = {program.c_str(), mode_text, answer_native.c_str(), "7R-KUVO", "1", nullptr};
  Start_Tool(kPLAV_Name, 0, program, argv);
  Quit_Message_();
  if (!Existiert(answer)) return rec;  // PLAV gave nothing

  // A damaged answer leaves the section as it was.
  Sonderquerschnitt_Import read;
  if (!Read_XPRT_File(&read)) {
    Show_User_Message("Fehler", {"Die Antwort von 7R-PLAV kann nicht gelesen werden:", answer,
                                 "Der Querschnitt wurde nicht übernommen."});
    return rec;
  }
  // An answer whose blocks do not hold what they announce is not taken: the
  // section would be checked and drawn with a part of its lines.
  if (const std::string befund = Get_Sonderquerschnitt_Befund(&read); !befund.empty()) {
    Show_User_Message("Fehler", {"Die Antwort von 7R-PLAV kann nicht gelesen werden:", befund,
                                 "Der Querschnitt wurde nicht übernommen."});
    return rec;
  }
  Sonderquerschnitt_Import* target = rec != nullptr ? rec : Create_Sonderquerschnitt_Import();
  target->kind = read.kind;
  target->name = read.name;
  target->text = read.text;
  target->datei = read.datei;
  target->zeile = read.zeile;
  double alpha = 0.0;
  if (Get_Sonderquerschnitt_Value(target, ".ALF", &alpha) == 1 && std::fabs(alpha) > 0.01) {
    char line[64];
    Format_C(line, sizeof line, "║ = %f verdreht.", alpha * 57.29577951);
    Show_User_Message("Warnung", {"Warnung:", "Das lmn-System des importierten", "Querschnittes ist gegenüber dem",
                                  "Hauptachsensystem um den Winkel", line});
  }
  return target;
}

void Write_KXQ_File(int slot) {
  const std::string path = KXQ_File_Path(slot);
  if (Count_Sonderquerschnitte() == 0) {
    Entferne(path);
    if (slot == -1) g_projekt_datei = {};
    return;
  }
  std::string out = kKXQ_Kopf;
  char buf[64];
  std::vector<int> zeilen;  // the file's line of each text
  for (int k = 1; k <= Count_Sonderquerschnitte(); ++k) {
    const Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(k);
    std::snprintf(buf, sizeof buf, "\n@SYNC%d@\n%d %d ", k, rec->kind, Get_Sonderquerschnitt_TextSize(rec));
    out += buf;
    out += Quote_Text(rec->name);
    zeilen.push_back(Zeile_von(out, out.size()));
    out += rec->text + "\n";
  }
  // The old file is replaced only by a complete new one.
  if (!Write_Text_File(path, out)) {
    Schreibfehler({"Dateieröffnungsfehler:", "Die aus 7R-PLAV importierten", "Querschnitte können nicht",
                   "gesichert werden!"});
    return;
  }
  // The project's own file is the one the findings of a section name; its
  // places are remembered with them.
  if (slot != -1) return;
  g_projekt_datei = {Dateiname(path), {}};
  for (int k = 1; k <= Count_Sonderquerschnitte(); ++k) {
    Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(k);
    rec->datei = g_projekt_datei.datei;
    rec->zeile = zeilen[static_cast<std::size_t>(k - 1)];
    g_projekt_datei.stellen.push_back(Stelle_von(*rec));
  }
}

void Read_KXQ_File(int slot) {
  Delete_All_Sonderquerschnitte();
  std::string text;
  std::string path = KXQ_File_Path(slot);
  bool gelesen = Read_Text_File(path, text);
  if (!gelesen && slot == -1 && Alte_KXQ_Path() != KXQ_File_Path(-1)) {
    path = Alte_KXQ_Path();
    gelesen = Read_Text_File(path, text);
  }
  if (!gelesen) {
    if (slot == -1) g_projekt_datei = {};
    return;
  }
  const std::string befund = Lies_KXQ(text, Dateiname(path));
  // A snapshot's sections are named by the project's file; the project's
  // own are remembered with their places for that.
  if (slot == -1) Merke_Projekt_Stellen(Dateiname(path));
  else Nimm_Projekt_Stellen();
  // Named once, when the project is read (an undo or redo brings back the
  // sections the project had).
  if (slot == -1) Melde_Querschnittsbefunde(path);
  if (befund.empty()) return;
  std::vector<std::string> lines = {"Die Datei der importierten Querschnitte " + Dateiname(path),
                                    "ist beschädigt (" + befund + ").",
                                    "Die Querschnitte ab dieser Stelle fehlen; Stahlnachweise",
                                    "mit ihnen werden als nicht nachgewiesen ausgegeben."};
  // The next save writes only the sections read: the damaged file of the
  // project is kept beside it first, as it was.
  if (slot == -1) {
    const std::string copy = Backup_Path_For(path);
    std::string bytes;
    if (!copy.empty() && Read_File_Bytes(path, bytes) && Write_File_Atomic(copy, bytes)) {
      lines.push_back("Die beschädigte Datei bleibt als " + Dateiname(copy) + " erhalten.");
    }
  }
  Show_User_Message("Fehler", lines);
}

void Delete_KXQ_Undo_Files() {
  for (int slot = 0; slot < 10; ++slot) Entferne(KXQ_File_Path(slot));
  Entferne(KXQ_File_Path(99));
}

void Recover_KXQ_File(int slot) {
  const std::string snapshot = KXQ_File_Path(slot), project = KXQ_File_Path(-1);
  if (Existiert(snapshot))
    std::rename(Native_Path(snapshot).c_str(), Native_Path(project).c_str());
  else
    Entferne(project);
}

void Write_PLAV_EIN_File() {
  Delete_PLAV_EIN_File();
  // Only the imported sections are read from the file: without one no check
  // opens it, and none is written.
  if (Count_Sonderquerschnitte() == 0) return;
  const std::string path = PLAV_EIN_File_Path();
  FILE* file = nullptr;
  if (Write_Text_File(path, PLAV_EIN_Text())) file = KFile_Open(path, "r");
  if (file == nullptr) {
    Schreibfehler({"Dateieröffnungsfehler:", path, "", "Die Querschnittsdatei kann", "nicht erzeugt werden!"});
    return;
  }
  // The checks hold the open file; this file closes it.
  Set_Stahl_Querschnittsdatei(file);
}

void Delete_PLAV_EIN_File() {
  FILE* const file = Get_Stahl_Querschnittsdatei();
  Set_Stahl_Querschnittsdatei(nullptr);
  if (file != nullptr) std::fclose(file);
  // A file left by an earlier run that ended irregularly goes too.
  Entferne(PLAV_EIN_File_Path());
}

void Register_Sonderquerschnitt_Hooks() {
  Project_Hooks& h = Project_Neighbour_Hooks();
  h.Write_KXQ_File = &Write_KXQ_File;
  h.Read_KXQ_File = &Read_KXQ_File;
  h.Delete_KXQ_Undo_Files = &Delete_KXQ_Undo_Files;
  h.Recover_KXQ_File = &Recover_KXQ_File;
}

}  // namespace kuvo
