// National annexes of the Eurocodes: the process-wide annex record, the list
// of annexes that can be chosen, the active annex, the set files and the
// blocks EC0 (partial and combination factors of actions) and EC1 (wind
// tables of the zone program).
//
// Texts are UTF-8 in memory; the set files are code page 850 on disk and are
// read and written through KFile_Open (common/files/kfile.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "codes/ec2.h"
#include "codes/ec3.h"
#include "codes/ec5.h"
#include "codes/ec6.h"
#include "codes/ec9.h"

namespace kuvo {

// ---------------------------------------------------------------------------
// EC0 block: partial factors γ of actions per design situation and action
// type, combination factors ψ per category group (EN 1990, Annex A1), and the
// bridge tables that a set file carries whole (EN 1990, Annex A2).

constexpr int kNAD_EC0_Version = 5;  // section version written

// Action types, the rows of the four γ tables.
enum NAD_Action_Type : int {
  NAD_Staendig = 0,          // "ständige Lasten"
  NAD_Veraenderlich = 1,     // "veränderliche Lasten"
  NAD_Fluessigkeit = 2,      // "Flüssigkeitsdruck/Maschinenlasten"
  NAD_Zwang = 3,             // "Zwang"
  NAD_Vorspannung = 4,       // "Vorspannung"
  NAD_Sonderlast = 5,        // "Sonderlast"
  NAD_Erdbeben = 6,          // "Erdbeben"
};

// Rows of the ψ table (groups of categories of variable actions).
enum NAD_Psi_Row : int {
  NAD_Psi_AB = 0, NAD_Psi_CD = 1, NAD_Psi_E = 2, NAD_Psi_F = 3, NAD_Psi_G = 4, NAD_Psi_H = 5,
  NAD_Psi_Snow_Low = 6,   // snow, sites up to 1000 m above sea level
  NAD_Psi_Snow_High = 7,  // snow, sites above 1000 m
  NAD_Psi_Wind = 8, NAD_Psi_Temperature = 9, NAD_Psi_Settlement = 10, NAD_Psi_Other = 11,
};

struct NAD_EC0_Params {
  int Version = 0;            // version of the "#EC0" body last read (0 after Init)
  double Gamma_PT[7][2] = {};   // persistent and transient: (γsup, γinf) per action type
  double Gamma_Acc[7][2] = {};  // accidental
  double Gamma_EQ[7][2] = {};   // earthquake
  double Gamma_4[7][2] = {};    // fourth table (carried, not used by a check)
  double Psi[12][4] = {};       // ψ0, ψ1, ψ2, ψ2 in the earthquake situation
  double Tab_F[15][2] = {};     // bridges (γsup, γinf)
  double Tab_G[15][2] = {};
  double Tab_H[15][2] = {};
  double Tab_I[15][2] = {};
  double Tab_J[14][3] = {};     // EN 1990 Table A2.1, road bridges (ψ0, ψ1, ψ2)
  double Tab_K[7][3] = {};      // Table A2.2, footbridges
  double Tab_L[31][3] = {};     // Table A2.3, railway bridges
  double Tab_M[1][3] = {};      // ψ1 for one, two, three or more loaded tracks
};

void Init_NAD_EC0_Params(NAD_EC0_Params* block);
// set_file 1: the body of "#EC0" of a set file from the current position;
// 0: the EC0 part of one "#NAD" block of the older list.
void Read_NAD_EC0_Params(FILE* file, NAD_EC0_Params* block, int set_file);
// Writes the body in the newest version. Answers 1, or 0 when a write failed.
int Write_NAD_EC0_Params(FILE* file, const NAD_EC0_Params* block);

// Row of the ψ table used by a category of variable action (0 to 16; the
// group headings 0, 6 and 10 map to the row of their group); -1 otherwise.
int NAD_Psi_Row_of_Category(int category);

// ---------------------------------------------------------------------------
// EC1 block: wind tables of the zone program.

struct ZIMP_Table {
  std::string Title1;     // definition file
  std::string Title2;     // definition file
  std::string Set_Title;  // value file: the line after the table's "~TAB" line
  std::string Value_Text; // definition file: the word after rows and columns
  int Rows = 0;
  int Columns = 0;
  int Loaded = 0;          // 1 when values of the current set were read
  int Layout1[4] = {};
  int Layout2[4] = {};     // first two stored as differences to Layout1
  std::vector<double> Values;  // Rows × Columns, row by row
};

constexpr int kZIMP_Slots = 10;

struct NAD_EC1_Params {
  int Mode = 0;           // 1 recommended values, 2 German rules
  int Zone_Setting1 = 0;
  int Zone_Setting2 = 0;
  int List[kZIMP_Slots] = {};
  ZIMP_Table* Tables[kZIMP_Slots] = {};  // slot 1..10 at index 0..9; owned process-wide
  // Empty, or the first fault of the zone-table files met while the tables
  // of this block were read ("Datei NAD\\ZIMP-Tabs.val, Zeile 57: ...").
  // While it is set no table of the block is offered (loaded flags 0).
  std::string Fault;
};

int Load_ZIMP_Table_Definitions(NAD_EC1_Params* block);
void Init_NAD_EC1_Params(NAD_EC1_Params* block);
void Load_NAD_EC1_Tables(int file_number, const char* set_name, NAD_EC1_Params* block);
void Read_ZIMP_Set(const std::string& path, const char* set_name, NAD_EC1_Params* block);
// The same, naming the file as `shown` in a fault; a `required` file must
// exist and hold the set. Any fault is kept in the block's Fault and takes
// every table of the block out of use.
void Read_ZIMP_Set(const std::string& path, const char* set_name, NAD_EC1_Params* block,
                   const char* shown, bool required);
void Read_ZIMP_Tables(FILE* file, NAD_EC1_Params* block);
void Apply_NAD_EC1_Variant(NAD_EC1_Params* block, int variant);

// ---------------------------------------------------------------------------
// Blocks of the material Eurocodes (codes/ec2.h, ec3.h, ec5.h, ec6.h, ec9.h):
// the variant number of the set is their first field.

template <class Block>
void Set_NAD_Block_Variant(Block* block, int variant) { block->Variant = variant; }

// ---------------------------------------------------------------------------
// The annex record and the list of annexes.

constexpr int kNAD_Standard_Number = 19;     // "EC-Standardparameter"
constexpr int kNAD_Deutschland_Number = 18;  // "Deutschland"
constexpr int kNAD_List_Capacity = 300;      // two built-in entries and up to 298 user files
constexpr int kNAD_Name_Length = 25;         // characters kept of a set name

struct NAD_Record {
  int Set_Number = -1;   // 19 for the built-in standard set; -1 until first loaded
  int User_Set = -1;     // 1 when read from a user set file
  int Variant = -1;      // 0 recommended values, else German national rules
  std::string Name;      // at most 25 characters
  NAD_EC0_Params EC0;
  NAD_EC1_Params EC1;
  NAD_EC2_Params EC2;
  NAD_EC3_Params EC3;
  NAD_EC5_Params EC5;
  NAD_EC6_Params EC6;
  NAD_EC9_Params EC9;
};

struct NAD_List_Entry {
  std::string Name;
  int Set_Number = 0;
  int File_Number = 0;  // N of the user file "N.NAD"; 0 for the built-in entries
};

// The list of annexes (entries 0 "EC-Standardparameter" and 1 "Deutschland"
// once built).
const std::vector<NAD_List_Entry>& NAD_List();
// The active name, or null when none is active yet.
const char* Activ_NADName();
// The annex the project is bound to, as the project file stores it: the
// active name, or the chosen annex whose set file could not be read
// completely (the record then holds the recommended values).
std::string Project_NADName();
int Activ_NAD_Number();
// The process-wide record (for the printouts and tests; callers of a block
// use the getters).
NAD_Record& NAD_Process_Record();
// A developer's switch: 1 traces the reading of the annex files on standard output.
inline constexpr int NAD_Trace = 0;

NAD_EC0_Params* Get_NAD_EC0_Params();
NAD_EC1_Params* Get_NAD_EC1_Params();
NAD_EC2_Params* Get_NAD_EC2_Params();
NAD_EC3_Params* Get_NAD_EC3_Params();
NAD_EC5_Params* Get_NAD_EC5_Params();
NAD_EC6_Params* Get_NAD_EC6_Params();
const char* Get_Activ_NADName();
void Set_Activ_NAD(const char* name);
void Build_NAD_List();
void Load_Activ_NAD();
void Load_NAD_Standard();
void Write_Activ_NADName(FILE* file);
void Write_Activ_NAD_EC2(FILE* file);
void Read_Activ_NADName(FILE* file);
void Load_NAD_EC1_DIN1055();
int Load_NAD_EC1_Eurocode();
// The wind and snow zone tables of the design code in force (0 DIN: those of
// DIN 1055; else the annex's own), loaded only when those in force are the
// other code's. A calculation asks first, whatever page set them last.
void Sync_NAD_EC1_Tables(int design_code);

// Forgets the list, the active name and the loaded set, so that the next
// getter starts afresh (a change of the host folders; tests).
void Reset_NAD_State();

// ---------------------------------------------------------------------------
// Set files.

// Where and why a set or zone-table file could not be read completely.
struct NAD_File_Fault {
  std::string Section;  // "#EC3", "Namenszeile", ...; empty when none applies
  int Line = 0;         // line of the file from 1; 0 when there is none to name
  std::string What;     // what is wrong there
  // The first faults of the sections after this one (each section is read
  // on its own), in the order of the file's sections.
  std::vector<NAD_File_Fault> Further;
  bool Any() const { return !What.empty(); }
  // "Abschnitt #EC3, Zeile 187: «1.0x» ist keine Zahl"
  std::string Text() const;
};

// Reads an open set file into the record: 1 when the header is a set
// header (the sections found are read as far as they go), 0 when not. With
// `fault` given the file must be complete: every section there, every
// number readable and finite, nothing left over, the file ending with a
// line end; the first violation is described in `fault`.
int Read_NAD_File(FILE* file, NAD_Record* record, NAD_File_Fault* fault = nullptr);
// Loads the user set `file_number` (> 0) or the delivered set `name` (0)
// into the record. Answers 1, or 0 when the set cannot be read completely:
// the record is then left as it was and `fault`, when given, names the file
// and the place ("Datei NAD\\Deutschland.NAD, Abschnitt #EC3, Zeile 187: ...").
int Load_NAD_Set(int file_number, const char* name, NAD_Record* record,
                 std::string* fault = nullptr);
// Answers 1, or 0 when a write failed.
int Write_NAD_File(FILE* file, const NAD_Record* record);
// Writes the record to the user set file of that number, or deletes that
// file when record is null. Answers 1 on success, 0 when the file could not
// be written (or deleted) or the host gives no DRAM folder.
int Save_NAD_Set(int file_number, const NAD_Record* record);
void Safeguard_Proper_Version();
// Reads a «» quoted name of at most 99 characters; answers its length in
// characters (0 when no « follows, the character read is consumed).
int Read_Quoted_Name(FILE* file, std::string& name);
// The same into a caller's buffer of `size` bytes (100 as a rule; the UTF-8
// text is cut at a character boundary to fit, always terminated).
int Read_Quoted_Name(FILE* file, char* buffer, std::size_t size);
int Skip_Blank_Chars(FILE* file);
// 1 found (file after the key line), 2 stopped at the stop key, 0 end of file
// (with 0 and 2 the file is put back where it was).
int Spool_To_Section(FILE* file, const char* key, const char* stop_key, int* version);

// ---------------------------------------------------------------------------
// Selection and warning (the logic of the annex sheets).

// The selection sheet "Nationale Anwendungsdokumente"; at its end the set of
// the active name is loaded.
void Edit_NAD_Selection();
void Call_NAD_Selection();
// The warning sheet about an annex that was not found (requested and taken
// may be null). With a message receiver installed (Set_NAD_Message_Sink) the
// warning goes there as a message titled "Warnung" instead.
void Show_NAD_Missing_Warning(const char* requested, const char* taken);
// Fills the list area of the selection sheet, taking a pending click first.
void Draw_NAD_List(int area);
// The name shortened with "..." to at most 180 pixels in the list font (a
// static buffer, valid until the next call).
const char* Fit_NAD_Name(const char* name);
// Flag drawing: the active annex's flag, a list row's flag, and the draw
// callback of the model page's custom item. Each fills 24 × 18 pixels from
// (x, y).
void Draw_Activ_NAD_Flag(int x, int y);
void Draw_NAD_Flag_Item(int x, int y, const int* set_number);
void Draw_NAD_Flag_Callback(int x, int y, void* user_data);
// Replaces the active name without loading its set (the selection sheet
// loads when it closes).
void Set_Activ_NAD_Name(const char* name);
// The text lines of the warning, the names included.
std::vector<std::string> NAD_Missing_Warning_Lines(const char* requested, const char* taken);
// Starts the annex editor "Falbo" from EXEC with the active name; reports a
// missing EXEC folder or tool. Answers 1 when the tool ran, else 0.
int Start_NAD_Editor();
// Columns of the flag of a set number in the flag strip "EuroFlags.bmp".
int NAD_Flag_Column_Left(int set_number);
int NAD_Flag_Column_Right(int set_number);

}  // namespace kuvo
