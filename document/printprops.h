// Print switches of the output document: 92 stored switches (1 print, 0 do
// not print; switch 76 is the detail level 1 "kurz", 2 "mittel", 3
// "ausführlich") and the unstored switch of the earth-pressure protocol.
// Every chapter writer reads them. Numbers are those of the stored order of
// "#PRINTPROPS".
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace kuvo {

constexpr int ANZAHL_DRUCKSCHALTER = 92;

// Switch numbers the document frame reads.
constexpr int DS_GEBAEUDEMODELL = 1;
constexpr int DS_WINDLASTEN = 3;
constexpr int DS_DETAILSTUFE = 76;
constexpr int DS_NAD_PARAMETER = 86;  // "Parameter der nationalen Anhänge (nur Eurocode)"

// Switch no (1 to 92); 0 for a number outside.
int Get_Print_Switch(int no);
// Ignored for a number outside 1 to 92.
void Set_Print_Switch(int no, int value);

// The storage of switch no (null outside 1 to 92), for check boxes bound
// to it.
int* Print_Switch_Ptr(int no);
int* Erddruck_Print_Switch_Ptr();

// "Protokoll der Erddrucklasten": 1 at start-up, not stored.
int Get_Erddruck_Print_Switch();
void Set_Erddruck_Print_Switch(int value);

// Every stored switch except the detail level to value; the earth-pressure
// protocol is not touched ("alle" / "keine").
void Set_All_PrintProps(int value);

// Start-up values: every switch 1, the detail level 2.
void Reset_PrintProps();

// ---------------------------------------------------------------------------
// The switches as the options sheet lists them.

struct Druckschalter_Eintrag {
  int no;             // 1 to 92, the stored order
  const char* label;  // text in the options sheet
  int parent;         // switch under which the item stands; 0 a chapter
};
// The 92 stored switches in their order (index no - 1).
const std::array<Druckschalter_Eintrag, ANZAHL_DRUCKSCHALTER>& Druckschalter_Tabelle();

// ---------------------------------------------------------------------------
// Section "#PRINTPROPS" (project file and desk-global options)
//
// Written after an empty line: the keyword line, then " %d" per switch:
// switches 1 to 50 | 51 to 70, 1, 71 to 78, 1, 79 | 80 to 85, 1, 86, 1,
// 87, 88, 1, 89, 1, 90, 1, 91, 92, 0 (| a line break). The reader stops at
// a mark 0; the switches after it keep their values. A file without the
// keyword changes nothing.
void Write_PrintProps(FILE* file);
void Read_PrintProps(FILE* file);

// Desk-global options: DRAM + "\\7R-KUVO.DEF" with one "#PRINTPROPS".
// The folder is the one start-up fixed unless set here (tests).
void Set_Desk_Options_Folder(const std::string& dram_folder);
std::string Desk_Options_Path();   // empty without a DRAM folder
std::string Druckoptionen_Path();  // DRAM + "\\7R-KUVO.DAT"; empty without one
// Reads the options when the folder is known and the file exists; answers
// true when the file was read.
bool Read_Desk_Options();
// Writes them and confirms with the five-line host message; nothing (and no
// message) without a DRAM folder or when the file cannot be written.
bool Write_Desk_Options();

// ---------------------------------------------------------------------------
// Named print-option sets ("7R-KUVO.DAT")

constexpr int DRUCKOPTIONEN_WORTE = 100;
constexpr int DRUCKOPTIONEN_NAME_MAX = 48;  // characters

struct Druckoptionen_Set {
  std::string Name;                             // at most 48 characters
  std::array<int, DRUCKOPTIONEN_WORTE> Worte{};  // 1..92 the switches, 93..100 zero
};

// The list of sets in file order (new sets at the end), and whether it was
// read from the file in this run.
std::vector<Druckoptionen_Set>& Druckoptionen_Sets();
bool& Druckoptionen_Sets_Loaded();

// Reads the file into the list (appending to it); nothing without a file.
void Load_Druckoptionen_Sets();
// Writes the list; false when it cannot be written.
bool Save_Druckoptionen_Sets();
// Reading and writing at an open file (the file format of "7R-KUVO.DAT").
void Read_Druckoptionen_Sets(FILE* file, std::vector<Druckoptionen_Set>& sets);
void Write_Druckoptionen_Sets(FILE* file, const std::vector<Druckoptionen_Set>& sets);

// The switches as 100 option words and back (words 93 to 100 are ignored).
std::array<int, DRUCKOPTIONEN_WORTE> PrintProps_to_Words();
void Words_to_PrintProps(const std::array<int, DRUCKOPTIONEN_WORTE>& words);

// Stores a set under a name: the name is trimmed; an empty name answers 0;
// an existing name (exact, case-sensitive) is replaced only when
// overwrite is true (answer 0 otherwise); a new one is appended. Answers 1
// when the list changed (the caller writes the file).
int Store_Druckoptionen_Set(const std::string& name,
                            const std::array<int, DRUCKOPTIONEN_WORTE>& words, bool overwrite);
// Index of the set of that name (exact), -1 when none.
int Find_Druckoptionen_Set(const std::string& name);

}  // namespace kuvo
