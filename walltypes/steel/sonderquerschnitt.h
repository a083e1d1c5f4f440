// Special cross-sections imported from the cross-section program PLAV.
//
// PLAV answers a section as a keyword text: an "OBJECT" line with its kind
// and its 24-character name, a "VALUES" block of section values (four-
// character keys, cm, cm², cm³, cm⁴, radians) and the geometry: "NODES" and
// "LINES" (thin-walled), "NEWLINES" (the line details of the outline
// object), "POLYS" (thick-walled). The program keeps the whole text per
// section, reads values and blocks out of it on demand, hands it back to
// PLAV for editing, stores it beside the project file (.KXQ), copies the
// geometry into the section file of the steel checks (PLAV.EIN) and prints
// it into the document.
//
// The sections form one process-wide list; positions count from 1 in list
// order, and the project file refers to sections by that position.
// Texts are UTF-8 in memory; the exchange files are code page 850, one byte
// per character, so a text's size counts characters, not bytes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kuvo {

struct Sonderquerschnitt;  // the outline object of steel/sonder.h

constexpr int kSQ_Duennwandig = 1;  // lines with thickness
constexpr int kSQ_Dickwandig = 2;   // polygons
constexpr int kSQ_Name_Laenge = 24;  // characters, blank-padded by PLAV

struct Sonderquerschnitt_Import {
  int kind = 0;        // 1 thin-walled, 2 thick-walled, 0 no valid section
  int uses = 0;        // entries of the cross-section list pointing here
  int print_flag = 0;  // 1: printed with the walls and columns
  std::string name;    // 24 characters as PLAV writes them
  std::string text;    // the keyword text
  // Where the text stands on disk, for the findings: the file's name and
  // the line (from 1) of the file that holds the text's first line; empty
  // and 0 for a text that was not read from a file.
  std::string datei;
  int zeile = 0;
  // What the check of the text's blocks found (Get_Sonderquerschnitt_Befund),
  // kept with the kind and text it was made for: the checks ask for every
  // member and load case, the drawings and the scene for every redraw, and
  // the text is checked again only once it or the kind changed.
  struct Befund_Memo {
    bool gemacht = false;
    int kind = 0;
    std::string text;
    int zeile = -1;  // the line of the text (from 0) of the finding; -1 none
    std::string befund;
  };
  mutable Befund_Memo befund_memo;
};

// Characters (code points) of a UTF-8 text.
int SQ_Zeichen(const std::string& text);
// Characters of the text plus 1; 0 without text.
int Get_Sonderquerschnitt_TextSize(const Sonderquerschnitt_Import* rec);

// A new empty record (kind 0) appended at the end of the list.
Sonderquerschnitt_Import* Create_Sonderquerschnitt_Import();
// Unlinks and frees the record; list entries that pointed at it lose their
// section. Null is ignored.
void Delete_Sonderquerschnitt(Sonderquerschnitt_Import* rec);
void Delete_All_Sonderquerschnitte();
int Count_Sonderquerschnitte();
// 1-based; null for 0 or beyond the end.
Sonderquerschnitt_Import* Get_Sonderquerschnitt_By_Number(int n);
// 1-based position, 0 when the record is not in the list.
int Get_Sonderquerschnitt_Number(const Sonderquerschnitt_Import* rec);
int Get_Sonderquerschnitt_Kind(const Sonderquerschnitt_Import* rec);
const char* Get_Sonderquerschnitt_Name(const Sonderquerschnitt_Import* rec);
void Add_Sonderquerschnitt_Use(Sonderquerschnitt_Import* rec, int n);
// Deletes every record that no list entry uses, in list order.
void Delete_Unused_Sonderquerschnitte();
void Set_Sonderquerschnitt_PrintFlag(Sonderquerschnitt_Import* rec);
void Reset_Sonderquerschnitt_PrintFlags();

// Finds the first line after the first line of the text that begins with
// the keyword; value (when given) gets the integer behind it (unchanged
// when there is none). Sets the line cursor to the following line.
// Answers 1, else 0 (also for null or a record without text).
int Find_Text_Keyword(const Sonderquerschnitt_Import* rec, const char* keyword, int* value);
// The line at the cursor (without its line feed) and the cursor moved to
// the next line; false at the end of the text or without a cursor.
bool Next_Text_Line(std::string& line);
// The value of a four-character key in the lines after "VALUES": 1 when
// exactly one number was read.
int Get_Sonderquerschnitt_Value(const Sonderquerschnitt_Import* rec, const char* key, double* value);
// Largest line thickness of the "LINES" block (cm); 0.0 without one (or
// with a finding).
double Get_Sonderquerschnitt_MaxDicke(const Sonderquerschnitt_Import* rec);

// What is wrong with the blocks of a section's text, empty when they are
// sound: "NODES n", "LINES n" (thin-walled) and "POLYS n" (thick-walled)
// must be followed by exactly the announced lines (the block's lines are
// the lines after the keyword that begin with a number), every one of them
// readable in its block's format; every line of "LINES" and "NEWLINES" must
// name nodes of "NODES", and no node number may stand twice. A thin-walled
// section needs "NODES" and "LINES", a thick-walled one "POLYS". The
// finding names the file and its line ("HAUS1.KXQ, Zeile 19: LINES 4, es
// folgen aber 5 Zeilen"); a text from no file is named by its own lines. Such a section is neither checked nor drawn nor tabulated: the
// block readers below answer nothing for it, so that nothing is taken from
// a part of what the file holds.
std::string Get_Sonderquerschnitt_Befund(const Sonderquerschnitt_Import* rec);

// The node and line blocks of a thin-walled section as read from its text;
// nothing (false) for a section with a finding.
struct SQ_Knoten {
  int nr = 0;
  double y = 0, z = 0;  // cm
};
struct SQ_Linie {
  int nr = 0, a = 0, e = 0;  // number, start and end node numbers
  double t = 0;              // cm
};
// False when the block is absent or the section has a finding.
bool Read_SQ_Knoten(const Sonderquerschnitt_Import* rec, std::vector<SQ_Knoten>& nodes);
bool Read_SQ_Linien(const Sonderquerschnitt_Import* rec, std::vector<SQ_Linie>& lines);
// Index of the last node of that number, -1 when there is none.
int Find_SQ_Knoten(const std::vector<SQ_Knoten>& nodes, int nr);

// The outline object of a thin-walled section from its "NEWLINES" block,
// its nodes shifted by the centroid (".EY_", ".EZ_"); null without the
// blocks, or with a finding (a line naming a node that is not there
// included). Freed with
// Free_Sonderquerschnitt (steel/sonder.h).
Sonderquerschnitt* Build_Sonderquerschnitt_Outline(const Sonderquerschnitt_Import* rec);
// The member from A to B (m) with the axes M into the scene file: thin-
// walled sections by their outline object; thick-walled ones draw nothing.
// 0 for null or a thin-walled section without outline, else 1.
int Write_Sonderquerschnitt_Foto(FILE* scene, const Sonderquerschnitt_Import* rec, int colour, int mode,
                                 const double* A, const double* B, const double* M);

// ---------------------------------------------------------------------------
// Exchange files, named by the whole component identifier (the project's
// component path): component + "XPRT.TMP" (to PLAV and back), component +
// ".KXQ" beside the project file and component + "_%03d.KXQ" / "_RDO.KXQ"
// beside the undo snapshots and the redo state, component + "PLAV.EIN" (the
// section file of the steel checks during one calculation).

std::string KXQ_File_Path(int slot);  // slot -1, 0..9, 99
std::string XPRT_File_Path();
std::string PLAV_EIN_File_Path();

// Starts PLAV (EXEC\7R-PLAV\P.EXE) with mode 1 and waits for it; a given
// thin-walled record's text is handed over in the answer file. Answers the
// record that holds PLAV's answer (the given one, or a new one), or the
// given record unchanged (null when none) when PLAV is missing or gave no
// valid answer.
Sonderquerschnitt_Import* Run_PLAV(int mode, Sonderquerschnitt_Import* rec);
// Fills the record from the answer file; false (record unchanged) when the
// file is missing or damaged.
bool Read_XPRT_File(Sonderquerschnitt_Import* rec);

// slot -1 the project's file, 0..9 an undo snapshot's, 99 the redo state's.
// Writing replaces the file in one step and only when complete; an empty
// list leaves no file. Reading replaces all sections (none without a file;
// for slot -1 an older file named by the first four characters of the
// component's name is read when the component's own is missing).
void Write_KXQ_File(int slot);
void Read_KXQ_File(int slot);
// Removes the snapshot and redo copies of this component only.
void Delete_KXQ_Undo_Files();
// The crash recovery took the snapshot of `slot` as the project file: its
// sections become the project's (the project's file goes when the snapshot
// had none).
void Recover_KXQ_File(int slot);

// The section file of the steel checks: written and opened for the checks
// (Set_Stahl_Querschnittsdatei) before the first element check, closed and
// deleted after the last. Without special sections none is written.
void Write_PLAV_EIN_File();
void Delete_PLAV_EIN_File();

// The hooks of the project file (save, load, undo, recovery).
void Register_Sonderquerschnitt_Hooks();

// ---------------------------------------------------------------------------
// Document: every section with its print flag set (Mark_QList_Ausgabe).

void Print_Sonderquerschnitte(FILE* doc);
void Print_Sonderquerschnitt_Dickwandig(FILE* doc, const Sonderquerschnitt_Import* rec);
void Print_Sonderquerschnitt_Duennwandig(FILE* doc, const Sonderquerschnitt_Import* rec);
// A labelled arrow from P towards T inside the box (y0, y1, z0, z1); scale
// k, symbol size s.
void Draw_Beschriftungspfeil(FILE* doc, const double P[2], const double T[2], double y0, double y1, double z0,
                             double z1, double k, double s, const char* label);

}  // namespace kuvo
