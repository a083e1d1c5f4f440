// The project file "%s.INP" of a component: its sections in their fixed
// order, the shell's own sections "#BASICS", "#EXTRALOADS" and
// "GLOBALUSERTEXT", the save operation and the start-up read.
//
// Sections of other modules are written and read by their owners through
// Register_Project_Section. Until an owner has registered, its section is
// kept as the text that was read, so that a file passes load and save
// unchanged.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "model/wind_daten.h"

namespace kuvo {

// A row of the storey and load-case tables of earthquake, imperfection,
// braking and earth-pressure loads.
struct Geschosslast {
  std::array<double, 5> Wert{};
};

constexpr int MAX_GESCHOSSLAST_ROWS = 20;

// "#BASICS": building geometry, wind and model switches, splitting options,
// design-code switch. Lengths in m; initial values are those of a component
// without a project file.
struct Basics_Daten {
  // The wind input and results. The file holds them in lines 1 (direction
  // switches in the order links, rechts, hinten, vorne; zone, terrain, the
  // three switches), 3 (q_h, q_ref, altitude, altitude factor, q_ref_eff),
  // 6 (R and M: links, rechts, vorne, hinten) and 7 (user-defined profile).
  Wind_Daten Wind;
  // line 1
  int Dachform = 1;   // 0 to 10
  int Wand_Bearbeitung = 1;   // 1 "grafisch", 2 "tabellarisch"
  int Neue_Wand_vertikal = 0; // 0 "horizontal", 1 "vertikal"
  int Verschieben_Duplikat = 0;
  int Verdrehen_Duplikat = 0;
  // line 2: heights from top to bottom, outline offset, plan extent, roof pitch
  double Hoehe_oben = 4.0;
  double Hoehe_Wand = 2.75;  // height of the storey's walls
  double Hoehe_unten = 1.0;
  double ox = 0.35, oy = 0.35;
  double Lx = 15.0, Ly = 12.0;
  double Dachneigung = 30.0;  // degrees
  // line 3
  double Neue_Wand_Laenge = 3.75;
  double Neue_Wand_Breite = 0.18;
  double Verschieben_dx = 0.0;
  // line 4
  double Verschieben_dy = 0.0;
  double Verdrehen_Winkel = 0.0;
  // line 5
  std::array<int, 4> Reserve{0, 0, 0, 0};
  std::array<int, 9> Aufteilung_Schalter{1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<double, 3> Platten_Steifigkeit{50.0, 0.0, 0.0};  // percent
  double Anzahl_Geschosse = 5.0;
  // Height from the top of the foundation to the ground (h_F): with the
  // heights above it the building's total height of the non-sway check.
  double Hoehe_Fundament = 3.0;
  int Norm = 1;  // design-code switch: 0 DIN, 1 Eurocode with national annex
  // The option of all masonry walls: 1 checks in the vertical wall axis
  // (head, mid-height, foot), 0 elastic checks at all design points. Not a
  // line of "#BASICS": the file keeps it in every masonry record, and the
  // last record read sets it.
  int Mauerwerk_Wandmittelachse = 1;
};

// "#EXTRALOADS": switches and storey tables of earthquake, braking,
// imperfection and earth-pressure loads.
struct Extraloads_Daten {
  double Anzahl_EQ = 0, Anzahl_Brems = 0, Anzahl_Imperf = 0;  // row counts (0 to 20)
  int Bremskategorie = 1;
  int Ueberlagerung_Brems = 2, Ueberlagerung_EQ = 2, Ueberlagerung_Imperf = 2;
  int EQ_alternierend = 1;
  int Imperf_Modus = 0;  // 0 "keine", 1 "manuell", 2 "automatisch"
  int Imperf_Vertikallasten = 5;
  int Imperf_Option = 2;
  double phi_x = 2.0, phi_y = 2.0;  // per mille
  int EQ_Modus = 0;  // 0 "keine", 1 "manuell", 2 "automatisch"
  int EQ_Zone = 0, EQ_Untergrund = 0, EQ_Baugrund = 0, EQ_Bedeutung = 0;
  std::array<int, 4> EQ_Automatisch{1, 1, 1, 1};  // M, EI_x, EI_y, h_i
  double q_x = 1.0, q_y = 1.0;
  double Gesamthoehe = 0.0;  // m
  double Geschosse = 4.0, M = 0.0, EI_x = 0.0, EI_y = 0.0, h_i = 0.0;  // -, t, MNm², MNm², m
  int EQ_Kombination = 2;  // 1 "kombinieren", 2 "nicht kombinieren"
  int EQ_Plateau = 0;
  int Erddruck_aktiv = 0;
  Geschosslast Erddruck;
  int EQ_nicht_erforderlich = 2;  // 1 "Erdbebennachweis trotzdem führen", 2 "Meldung in Druckliste aufnehmen"
  std::array<Geschosslast, MAX_GESCHOSSLAST_ROWS> EQ_Tabelle{};
  std::array<Geschosslast, MAX_GESCHOSSLAST_ROWS> Brems_Tabelle{};
  std::array<Geschosslast, MAX_GESCHOSSLAST_ROWS> Imperf_Tabelle{};
};

// User comments of the 15 document chapters.
struct Kapitel_Kommentar {
  int Drucken = 1;   // 1 the comment is printed
  std::string Text;  // empty: no comment
};
constexpr int ANZAHL_KAPITEL = 15;

Basics_Daten& Basics();
Extraloads_Daten& Extraloads();
// Chapter n = 1..15 at index n-1.
std::array<Kapitel_Kommentar, ANZAHL_KAPITEL>& Kapitel_Kommentare();
// The design-code switch as last read from a project file.
int Get_Last_Read_Design_Code();

// Component path (identifier, every file of the component is it plus a
// suffix): the one fixed at start-up, unless another was set here (tests
// work in a temporary folder).
void Set_Project_Component(const std::string& component_path);
const std::string& Get_Project_Component();
std::string Project_File_Path();  // component + ".INP"

// A line that begins with one of the keywords of the project file.
bool Is_Project_Keyword_Line(const std::string& line);
// Keyword lines whose section writer puts empty lines before them (the
// shell's own and those of registered writers).
bool Keyword_Line_Has_Leading_Blank(const std::string& line);

// The lines of a section from the file's position (after its keyword line)
// up to the next section keyword line or the file's end, each with its
// number in the file (from 1); the keyword line stays for its reader. The
// readers that take their section by lines use them, so that a damaged
// record is recognised by its lines and costs no record after it.
struct Section_Line {
  int number = 0;
  std::string text;  // without its line end
};
std::vector<Section_Line> Read_Section_Lines(FILE* file);

// Section registry of the other modules. reader gets the open file (it finds
// its own keyword); writer writes its section at the current position.
using Section_Reader = void (*)(FILE* file);
using Section_Writer = void (*)(FILE* file);
void Register_Project_Section(const char* keyword, Section_Reader reader, Section_Writer writer);

// Hooks around the project file that the neighbours provide (cross-section
// conversion file with slot -1, 0..9 or 99). Unset hooks do nothing.
struct Project_Hooks {
  void (*Write_KXQ_File)(int slot) = nullptr;
  void (*Read_KXQ_File)(int slot) = nullptr;
  void (*Delete_KXQ_Undo_Files)() = nullptr;
  // The crash recovery took the snapshot of the slot as the project file.
  void (*Recover_KXQ_File)(int slot) = nullptr;
  // The values the basics keep for the wind pages (q(h), the effective
  // reference pressure, ...), derived from their inputs on the copy that a
  // save writes: the file holds what the inputs give, whether or not a page
  // or a print refreshed them before the save.
  void (*Abgeleitete_Basiswerte)(Basics_Daten& kopie) = nullptr;
};
Project_Hooks& Project_Neighbour_Hooks();

// Problems met while reading (German, one line each); cleared at the start
// of every Read_Project_Sections.
const std::vector<std::string>& Get_Project_Read_Problems();
// Adds a line to the problems of the project file being read; the readers of
// other owners' sections report what they refused through it.
void Add_Project_Read_Problem(const std::string& text);

void Write_Basics(FILE* file);
bool Read_Basics(FILE* file);
void Write_GlobalUserText(FILE* file);
bool Read_GlobalUserText(FILE* file);

void Write_Project_Sections(FILE* file);
void Read_Project_Sections(FILE* file);

// Writes the project file (temporary file renamed over the old one only when
// complete). Answers true when it was written; a failure is reported to the
// user. With more than two walls and columns the plan picture follows.
//
// After a start-up read that was not complete (Get_Project_Read_State) the
// file is not overwritten silently: the first save asks ("Nachfrage") and,
// on yes, keeps the file as it was beside it (Project_Backup_Path) before
// the new one takes its place. On no, or when the copy cannot be made,
// nothing is written and the answer is false.
bool Save_Project(bool show_message);

// Start-up read: nothing when the file does not exist (a new component) or
// holds nothing but blanks; problems are reported, the file itself is never
// written by the load. A file that is there but is not recognisable as a
// project file (no line begins with a section keyword, or it holds zero
// bytes as a UTF-16 text does) is not read at all: the model keeps the
// defaults and the file is reported.
void Read_Project_File();

// How the last start-up read found the project file.
enum class Project_Read_State {
  Complete,      // read whole, or no file: a new component
  Partial,       // read with problems: not everything of the file is in the model
  Unrecognised,  // there, but not readable or not a project file: nothing read
};
Project_Read_State Get_Project_Read_State();

// The copy that the first save after an incomplete read keeps of the file:
// the project file's name followed by ".bak", or ".bak2" to ".bak99" when
// that is taken. Empty when every name is taken.
std::string Project_Backup_Path();
// The same naming for any file of the component: `path` followed by ".bak",
// or ".bak2" to ".bak99" when that is taken; empty when every name is taken.
std::string Backup_Path_For(const std::string& path);

// Temporary files of a save that was interrupted (a file of the component
// followed by ".tmp" and six characters) are removed; answers their names.
// The files themselves were replaced in one step, so they are whole.
std::vector<std::string> Remove_Interrupted_Save_Files();

// Back to the state of a component without a project file (tests, new model).
void Reset_Project_Data();

}  // namespace kuvo
