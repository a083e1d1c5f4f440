/*
 * Keeps the print options of the running program in one process-wide state and moves them between
 * memory, a text section and named presets. The "#PRINTPROPS" section is written and read through
 * any open file, so the desk options file reuses the same two functions. Presets take another
 * path: the switches are copied into an array of words, stored under a name in a list, and the
 * list is loaded and saved as a whole. Reading changes just the switches it finds valid values
 * for, so a caller who wants defaults for the rest must call Reset_PrintProps first.
 */
#include "document/printprops.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "common/files/kfile.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "model/paths.h"
#include "common/usermsg.h"

namespace kuvo {
namespace {

// Switch numbers index the array directly, so slot 0 is a filler that stays 0. The erddruck switch
// stands outside the numbering: it is neither written to "#PRINTPROPS" nor copied into a named
// set.
struct Print_Switches {
  std::array<int, ANZAHL_DRUCKSCHALTER + 1> stored{};  // index 1..92
  int erddruck = 1;
  Print_Switches() { Reset(); }
  // Everything is switched on first and the exceptions are set afterwards, so the fill must stay
  // ahead of the single assignments. The array is refilled in place, which keeps pointers given
  // out by Print_Switch_Ptr valid.
  void Reset() {
    stored.fill(1);
    stored[0] = 0;
    stored[DS_DETAILSTUFE] = 2;
    erddruck = 1;
  }
};

// The print options: the project's switches, the desk folder set instead of
// the host's, and the named sets of the desk with whether they were read.
struct Printprops_State {
  Print_Switches switches;
  std::string desk_folder_override;
  // A separate flag, because an empty override also counts: it replaces the host's folder and
  // leaves the desk files without a path.
  bool desk_folder_set = false;
  std::vector<Druckoptionen_Set> sets;
  bool sets_loaded = false;
};
Printprops_State& State() {
  // Process state: the switches belong to the one project the program
  // edits, the folder and the sets to the desk of the run.
  static Printprops_State state;
  return state;
}

Print_Switches& Switches() { return State().switches; }

}  // namespace

// A number outside the range answers 0, which a caller cannot tell from a switch that is off.
int Get_Print_Switch(int no) {
  if (no < 1 || no > ANZAHL_DRUCKSCHALTER) return 0;
  return Switches().stored[no];
}

// The value is stored as given. A value outside what Read_Range accepts would be written to the
// file but refused when read back, so callers must keep to 0 or 1, and to 1 to 3 for the detail
// level.
void Set_Print_Switch(int no, int value) {
  if (no < 1 || no > ANZAHL_DRUCKSCHALTER) return;
  Switches().stored[no] = value;
}

// Gives direct access to the stored value, so writes through the pointer pass no check. It points
// into the process state and stays valid until the program ends; a number out of range gives null.
int* Print_Switch_Ptr(int no) {
  if (no < 1 || no > ANZAHL_DRUCKSCHALTER) return nullptr;
  return &Switches().stored[no];
}
int* Erddruck_Print_Switch_Ptr() { return &Switches().erddruck; }

int Get_Erddruck_Print_Switch() { return Switches().erddruck; }
void Set_Erddruck_Print_Switch(int value) { Switches().erddruck = value; }

// The detail level is left out because it is a grade from 1 to 3 and not an on/off switch. The
// erddruck switch keeps its value too.
void Set_All_PrintProps(int value) {
  for (int no = 1; no <= ANZAHL_DRUCKSCHALTER; ++no) {
    if (no != DS_DETAILSTUFE) Switches().stored[no] = value;
  }
}

void Reset_PrintProps() { Switches().Reset(); }

// ---------------------------------------------------------------------------
// The switch table

const std::array<Druckschalter_Eintrag, ANZAHL_DRUCKSCHALTER>& Druckschalter_Tabelle() {
  // Each entry holds the switch number, its caption and the number of the switch it stands under,
  // 0 at the top level. Captions repeat, so the chain of parents tells them apart: 30 stands under
  // 24 and that under 22, while 32 has the same caption under 25. A parent may come later in the
  // table than its children (87 and 88 stand under 89), so one forward pass cannot rely on having
  // met it. Setting a parent switch does not change its children.
  static const std::array<Druckschalter_Eintrag, ANZAHL_DRUCKSCHALTER> table{{
      {1, "Gebäudemodell", 0},
      {2, "Gebäudegeometrie, allgemeine Informationen", 1},
      {3, "Windlasten", 0},
      {4, "Basisdaten", 3},
      {5, "Wind von links", 3},
      {6, "Wind von rechts", 3},
      {7, "Wind von vorne", 3},
      {8, "Wind von hinten", 3},
      {9, "Zusammenstellung", 3},
      {10, "Sonstige horizontale Belastungen", 0},
      {11, "Protokoll der Bremslasten", 10},
      {12, "Protokoll der Erdbebenlasten", 10},
      {13, "Protokoll der Imperfektions-Ersatzlasten", 10},
      {14, "Wandscheiben", 0},
      {15, "grafische Darstellung", 14},
      {16, "Protokoll der Wandscheiben", 14},
      {17, "Protokoll der Pendelstützen", 14},
      {18, "Rechnerische Steifigkeiten und Gewichte", 14},
      {19, "Material- und Nachweisoptionen", 14},
      {20, "... der Wandscheiben", 19},
      {21, "... der Pendelstützen", 19},
      {22, "Ergebnis der Lastverteilung", 0},
      {23, "Kennwerte und Einheitsverformungen", 22},
      {24, "Lasten infolge Hx = 1 kN", 22},
      {25, "Lasten infolge Hy = 1 kN", 22},
      {26, "Lasten infolge Vz = 1 kN", 22},
      {27, "Lasten infolge Mx = 1 kNm", 22},
      {28, "Lasten infolge My = 1 kNm", 22},
      {29, "Lasten infolge Mz = 1 kNm", 22},
      {30, "Wandscheibenlasten", 24},
      {31, "Stützenlasten", 24},
      {32, "Wandscheibenlasten", 25},
      {33, "Stützenlasten", 25},
      {34, "Wandscheibenlasten", 26},
      {35, "Stützenlasten", 26},
      {36, "Wandscheibenlasten", 27},
      {37, "Stützenlasten", 27},
      {38, "Wandscheibenlasten", 28},
      {39, "Stützenlasten", 28},
      {40, "Wandscheibenlasten", 29},
      {41, "Stützenlasten", 29},
      {42, "Deckenplatte, Lastschemata", 0},
      {43, "Randabstände und Aussparungen", 42},
      {44, "Grafik der Lasteinflussflächen", 42},
      {45, "vertikale Einheitslasten", 42},
      {46, "Einwirkungen und Lastfälle", 0},
      {47, "Beschreibung der Belastungsstruktur", 46},
      {48, "Überlagerungsfaktoren der Einwirkungen", 46},
      {49, "Erläuterungen", 46},
      {50, "Scheibenbelastungen", 46},
      {51, "Stützenbelastungen", 46},
      {52, "Resultierende und Plattenverformungen", 46},
      {53, "extremale Lasten der Einwirkungen", 0},
      {54, "Wandlasten (charakteristisch)", 53},
      {55, "Stützenlasten (charakteristisch)", 53},
      {56, "Wandlasten (Bemessungswerte)", 53},
      {57, "Stützenlasten (Bemessungswerte)", 53},
      {58, "extremale Nachweislasten", 0},
      {59, "Wandlasten (ständig und vorübergehend)", 58},
      {60, "Stützenlasten (ständig und vorübergehend)", 58},
      {61, "Wandlasten (außergewöhnlich)", 58},
      {62, "Stützenlasten (außergewöhnlich)", 58},
      {63, "Wandlasten (Erdbeben)", 58},
      {64, "Stützenlasten (Erdbeben)", 58},
      {65, "Wandlasten (Gebrauch - quasiständig)", 58},
      {66, "Stützenlasten (Gebrauch - quasiständig)", 58},
      {67, "Wandlasten (Gebrauch - häufig)", 58},
      {68, "Stützenlasten (Gebrauch - häufig)", 58},
      {69, "Wandlasten (Gebrauch - selten)", 58},
      {70, "Stützenlasten (Gebrauch - selten)", 58},
      {71, "extremale Plattenverformungen", 0},
      {72, "Eckpunktverschiebungen (quasiständig)", 71},
      {73, "Eckpunktverschiebungen (häufig)", 71},
      {74, "Eckpunktverschiebungen (selten)", 71},
      {75, "materialabhängige Nachweise", 0},
      {76, "Detaillierungsgrad", 75},  // 1 "kurz", 2 "mittel", 3 "ausführlich"
      {77, "Zusammenfassung", 75},
      {78, "Protokoll der geführten Nachweise", 75},
      {79, "Summe der lotrechten Lasten", 0},
      {80, "Auflagerreaktionen", 0},
      {81, "einwirkungsweise (charakteristisch)", 80},
      {82, "für die ständige und vorübergehende Bemessungssituation", 80},
      {83, "für die außergewöhnliche Bemessungssituation", 80},
      {84, "für die Erdbeben-Bemessungssituation", 80},
      {85, "Nachweis über Labilitätszahlen", 0},
      {86, "Parameter der nationalen Anhänge (nur Eurocode)", 75},
      {87, "Positionen der Deckentafeln", 89},
      {88, "Einzelnachweise der Deckentafeln", 89},
      {89, "Anhang: Deckentafeln", 0},
      {90, "Eckpunktverschiebungen (Erdbeben)", 71},
      {91, "Wandlasten (Lagesicherheit)", 58},
      {92, "Stützenlasten (Lagesicherheit)", 58},
  }};
  return table;
}

// ---------------------------------------------------------------------------
// "#PRINTPROPS"

namespace {

// The groups after switch 70, each preceded by its continuation mark.
struct Schalter_Gruppe {
  int first, last;
};
// The order and the cuts are the file format, used alike by writer and reader. Together the groups
// cover 71 to 92 without a gap. Further switches need a new group at the end: a section written
// without it has the mark 0 there, and the reader then stops cleanly with those switches
// unchanged.
constexpr Schalter_Gruppe kGruppen[] = {{71, 78}, {79, 85}, {86, 86}, {87, 88},
                                        {89, 89}, {90, 90}, {91, 92}};

void Write_Range(FILE* f, int first, int last) {
  for (int no = first; no <= last; ++no) std::fprintf(f, " %d", Switches().stored[no]);
}

// A switch value of a named set: the detail level is held to 1 to 3, every
// other switch is 0 or 1.
int Checked_Value(int no, int value) {
  // An invalid level falls back to the default 2 (0 and 4 both give 2), and for the others any
  // nonzero value counts as on, so -1 gives 1. Unlike Read_Range, which keeps the old value, this
  // always yields a usable one.
  if (no == DS_DETAILSTUFE) return (value >= 1 && value <= 3) ? value : 2;
  return value != 0 ? 1 : 0;
}

// Reads switches first..last: each a whole number, 0 or 1, the detail
// level 1 to 3. A value out of its range is not taken (the switch keeps its
// value) and reading goes on; a word that is no whole number stops the
// reader (answer false: the switches from there on keep their values).
bool Read_Range(Satzleser& in, int first, int last) {
  for (int no = first; no <= last; ++no) {
    char feld[32];
    std::snprintf(feld, sizeof feld, "Schalter %d", no);
    int v = 0;
    const bool detail = no == DS_DETAILSTUFE;
    // The number goes into a local first, so a refused value cannot reach the stored switch.
    if (in.I(v, feld, detail ? 1 : 0, detail ? 3 : 1)) Switches().stored[no] = v;
    if (in.gestoppt()) return false;
  }
  return true;
}

std::string Dram_Folder() {
  const Printprops_State& s = State();
  return s.desk_folder_set ? s.desk_folder_override : Get_DRAM_Folder();
}

}  // namespace

// The result is 1 to 50 on a line, then 51 to 70, then " 1" and 71 to 78, " 1" and 79, a line
// break, 80 to 85 and so on to the closing " 0". Values are written unchecked.
void Write_PrintProps(FILE* f) {
  std::fprintf(f, "\n#PRINTPROPS\n");
  Write_Range(f, 1, 50);
  std::fprintf(f, "\n");
  Write_Range(f, 51, 70);
  // The later groups, each behind its continuation mark 1 (switch 79 ends a
  // line); 0 ends the section.
  for (const Schalter_Gruppe& g : kGruppen) {
    std::fprintf(f, " 1");
    for (int no = g.first; no <= g.last; ++no) {
      Write_Range(f, no, no);
      if (no == 79) std::fprintf(f, "\n");
    }
  }
  std::fprintf(f, " 0\n");
}

void Read_PrintProps(FILE* f) {
  if (f == nullptr || Find_Section(f, "#PRINTPROPS", nullptr) == 0) return;
  Satzleser in(f, Satzleser::Zeilen::ab_Dateianfang);
  // A lambda, so that each early end of the reading still arrives at the report below. A section
  // that closes with 0 after switch 78 leaves 79 to 92 as they were.
  const auto read = [&] {
    if (!Read_Range(in, 1, 70)) return;
    for (const Schalter_Gruppe& g : kGruppen) {
      // The continuation mark: 1 a later group follows, 0 the section ends.
      int mark = 0;
      // A mark that is neither 0 nor 1 ends the reading as well, since it is then unclear what the
      // next numbers belong to.
      if (!in.I(mark, "Fortsetzungskennung", 0, 1) || mark == 0) return;
      if (!Read_Range(in, g.first, g.last)) return;
    }
    // After the last group only the end mark 0 follows.
    int end = 0;
    in.I(end, "Endekennung", 0, 0);
  };
  read();
  Abschnitt_Befund("PRINTPROPS", in, "die übrigen Druckoptionen bleiben unverändert");
}

// ---------------------------------------------------------------------------
// Desk-global options

void Set_Desk_Options_Folder(const std::string& dram_folder) {
  State().desk_folder_override = dram_folder;
  State().desk_folder_set = true;
}

std::string Desk_Options_Path() {
  const std::string dram = Dram_Folder();
  return dram.empty() ? std::string() : Native_Path(dram + "\\7R-KUVO.DEF");
}

std::string Druckoptionen_Path() {
  const std::string dram = Dram_Folder();
  return dram.empty() ? std::string() : Native_Path(dram + "\\7R-KUVO.DAT");
}

// True means that the file could be opened; a file without the section also answers true and
// changes nothing.
bool Read_Desk_Options() {
  const std::string path = Desk_Options_Path();
  if (path.empty()) return false;
  FILE* f = KFile_Open(path, "r");
  if (f == nullptr) return false;
  Read_PrintProps(f);
  std::fclose(f);
  return true;
}

bool Write_Desk_Options() {
  const std::string path = Desk_Options_Path();
  if (path.empty()) return false;
  FILE* f = KFile_Open(path, "w");
  if (f == nullptr) return false;
  Write_PrintProps(f);
  // The error state must be taken before fclose, after which the stream may no longer be used.
  // fclose itself can fail while flushing the last buffered data, so both results count, and the
  // success message comes after them.
  const bool stream_ok = std::ferror(f) == 0;
  if (std::fclose(f) != 0 || !stream_ok) return false;
  Show_User_Message("", {"Die aktuell festgelegten Optionen", "wurden schreibtischglobal gespeichert.",
                         "Sie werden bei jedem neu unter JZT", "eingerichteten 7R-KUVO-Bauteil",
                         "als Voreinstellung übernommen."});
  return true;
}

// ---------------------------------------------------------------------------
// Named sets

std::vector<Druckoptionen_Set>& Druckoptionen_Sets() { return State().sets; }

bool& Druckoptionen_Sets_Loaded() { return State().sets_loaded; }

// Appends to the list without clearing it or merging equal names. Lines that do not begin with
// "#ENTRY" are skipped.
void Read_Druckoptionen_Sets(FILE* f, std::vector<Druckoptionen_Set>& sets) {
  if (f == nullptr) return;
  char line[201];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "#ENTRY", 6) != 0) continue;
    Druckoptionen_Set set;
    std::string name;
    if (Read_Quoted_String(f, name) >= 0) set.Name = Cut_Chars(name, DRUCKOPTIONEN_NAME_MAX);
    for (int& w : set.Worte) {
      // On a short record fscanf skips the white space and stops at the "#" of the next "#ENTRY"
      // without consuming it, so the following fgets still finds that record whole.
      if (std::fscanf(f, "%d", &w) != 1) {
        w = 0;
        break;  // a short record keeps zeros for the missing words
      }
    }
    sets.push_back(set);
  }
}

void Write_Druckoptionen_Sets(FILE* f, const std::vector<Druckoptionen_Set>& sets) {
  for (const Druckoptionen_Set& set : sets) {
    std::fprintf(f, "\n#ENTRY\n ");
    Write_Quoted_Name(f, set.Name);
    std::fprintf(f, "\n");
    for (int i = 0; i < DRUCKOPTIONEN_WORTE; ++i) {
      std::fprintf(f, " %d", set.Worte[i]);
      if ((i + 1) % 20 == 0) std::fprintf(f, "\n");
    }
  }
}

// Since reading appends, a second call would list the sets twice. The loaded flag is not touched
// here; the caller checks and sets it.
void Load_Druckoptionen_Sets() {
  const std::string path = Druckoptionen_Path();
  if (path.empty()) return;
  FILE* f = KFile_Open(path, "r");
  if (f == nullptr) return;
  Read_Druckoptionen_Sets(f, Druckoptionen_Sets());
  std::fclose(f);
}

// The file is rewritten from the list in memory, so the sets must have been loaded before, or
// those on disk are lost.
bool Save_Druckoptionen_Sets() {
  const std::string path = Druckoptionen_Path();
  if (path.empty()) return false;
  FILE* f = KFile_Open(path, "w");
  if (f == nullptr) return false;
  Write_Druckoptionen_Sets(f, Druckoptionen_Sets());
  const bool stream_ok = std::ferror(f) == 0;
  // fclose stands first in the condition so that the file is closed even after a write error.
  return std::fclose(f) == 0 && stream_ok;
}

// Switch no goes to word no-1, so the detail level 76 lies in words[75]; words beyond the last
// switch stay 0.
std::array<int, DRUCKOPTIONEN_WORTE> PrintProps_to_Words() {
  std::array<int, DRUCKOPTIONEN_WORTE> words{};
  for (int no = 1; no <= ANZAHL_DRUCKSCHALTER; ++no) words[no - 1] = Switches().stored[no];
  return words;
}

// Overwrites all numbered switches. Zeros from a short record therefore turn switches off, except
// the detail level, where 0 becomes 2.
void Words_to_PrintProps(const std::array<int, DRUCKOPTIONEN_WORTE>& words) {
  for (int no = 1; no <= ANZAHL_DRUCKSCHALTER; ++no)
    Switches().stored[no] = Checked_Value(no, words[no - 1]);
}

// Compares the whole name exactly, without trimming; among equal names the first wins.
int Find_Druckoptionen_Set(const std::string& name) {
  const auto& sets = Druckoptionen_Sets();
  for (std::size_t i = 0; i < sets.size(); ++i)
    if (sets[i].Name == name) return static_cast<int>(i);
  return -1;
}

int Store_Druckoptionen_Set(const std::string& name,
                            const std::array<int, DRUCKOPTIONEN_WORTE>& words, bool overwrite) {
  // The name is trimmed and cut before the search, as stored names are cut too. Two long names
  // that agree up to the limit thus mean the same set.
  const std::string trimmed = Cut_Chars(Trim_String(name.c_str()), DRUCKOPTIONEN_NAME_MAX);
  if (trimmed.empty()) return 0;
  const int index = Find_Druckoptionen_Set(trimmed);
  if (index >= 0) {
    // 0 covers both an empty name and an existing set that may not be replaced. A stored set is in
    // memory only until Save_Druckoptionen_Sets is called.
    if (!overwrite) return 0;
    Druckoptionen_Sets()[static_cast<std::size_t>(index)].Worte = words;
    return 1;
  }
  Druckoptionen_Set set;
  set.Name = trimmed;
  set.Worte = words;
  Druckoptionen_Sets().push_back(set);
  return 1;
}

}  // namespace kuvo
