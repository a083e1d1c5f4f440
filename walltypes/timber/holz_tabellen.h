// Document tables of the timber frame wall and timber column checks.
//
// The chapter of the design results calls Init_HolzResult_Tab once, then
// Print_HolzResult_Tab for every table in three steps: 0 head, 1 one row per
// element, 2 end. Each table collects its rows into column arrays and writes
// them through QdlTabelle at its end step; a table without rows writes
// nothing. Tables with a verdict close with the line of the greatest
// utilisation against 1.001. The row of an element whose check has no valid
// result (a resistance of 0 or not determinable, or an error that stopped
// its checks) shows its values without utilisation, and the table names it
// after its verdict as not proved.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/holz_daten.h"
#include "model/objresult.h"
#include "timber/holz_regeln.h"

namespace kuvo {

// One column of a table family: heading and unit (document text), width
// and decimals for the table writer, marking code (0 none, 2 largest
// absolute value, -1 smallest value).
struct Holz_Tab_Spalte {
  const char* Titel;
  const char* Einheit;
  int Breite;
  int Nachkomma;
  int Markierung;
};

// One table of a family: title lines (null: none) and the keys of its
// columns, left to right.
struct Holz_Tab_Def {
  const char* Titel;
  const char* Untertitel;
  bool Urteil;  // closes with the verdict line
  std::vector<int> Spalten;
  const char* Untertitel2 = nullptr;  // second line of the sub-heading group
  const char* Titel3 = nullptr;       // line of the third title group
  const char* Titel3_2 = nullptr;     // second line of the third group
};

// The table protocol: a table collects rows of all keys of its family; the
// end step writes the keys its definition lists. The arrays are taken at the
// head step (a failed allocation ends through Check_Alloc's message) and
// released at the end step.
class Holz_Tab_Protokoll {
 public:
  // A key whose unit begins with "TXT" is a text column with cells of its
  // width in characters (Holz_Zellentext); the others hold doubles.
  Holz_Tab_Protokoll(const Holz_Tab_Spalte* family, int keys) : family_(family), keys_(keys) {}
  ~Holz_Tab_Protokoll() { Release(); }
  Holz_Tab_Protokoll(const Holz_Tab_Protokoll&) = delete;
  Holz_Tab_Protokoll& operator=(const Holz_Tab_Protokoll&) = delete;

  // Starts a table of at most `max_rows` rows: the rows and headings of the
  // previous table are gone.
  void Head(int max_rows);
  // values: one per key (texts: one per key, used for the text keys). U
  // enters the maximum of the verdict.
  void Row(const double* values, double U, const char* const* texts = nullptr);
  // The row of element `number` whose check was not made, for `grund`: its
  // utilisation cells show "---", it takes no part in the verdict, and a
  // table with a verdict names it after the verdict line. The utilisation
  // cells are the keys `ausnutzung`, or in the first form the keys marked
  // at their largest value (code 2).
  void Row_nicht_nachgewiesen(const double* values, int number, const std::string& grund,
                              const char* const* texts = nullptr);
  void Row_nicht_nachgewiesen(const double* values, int number, const std::string& grund,
                              const std::vector<int>& ausnutzung, const char* const* texts = nullptr);
  // The row of element `number` that has no values to show (its check was
  // not made): the number, then "nicht nachgewiesen: <grund>" over the
  // columns after it in place of all its cells. It takes no part in the
  // marks or the verdict; a verdict then speaks of the other rows.
  void Row_ohne_Werte(int number, const std::string& grund);
  void End(FILE* doc, const Holz_Tab_Def& def);
  int Rows() const { return rows_; }
  // Text cells cut by their visible characters (Holz_Zellentext_sichtbar):
  // markup codes take no room, as the table writer lays the cell out.
  void Sichtbar_zaehlen(bool an) { sichtbar_ = an; }
  // The heading of `key` in the table being collected, in place of its
  // family's (a heading that follows the design code).
  void Spaltentitel(int key, std::string titel);

  // Writes the rows taken so far as one table of the listed keys and keeps
  // the arrays (a second table may follow from them): title_counts are the
  // three title groups of the title lines, descriptors the capacity taken
  // for the column descriptors (at least the number of keys), flags those of
  // QdlTabelle. Nothing is written without rows or document.
  void Write(FILE* doc, const std::vector<int>& keys, const int title_counts[3],
             const std::vector<std::string>& titles, int descriptors = 0, int flags = 0) const;
  // Releases the arrays (also done by End and by the next Head).
  void Release();

 private:
  bool Is_Text(int key) const;
  // Stores the cells of a row (every row form); false when it is not taken
  // (no arrays, or more rows than announced).
  bool Zeile_speichern(const double* values, const char* const* texts);
  const Holz_Tab_Spalte* family_;
  int keys_;
  bool sichtbar_ = false;
  int max_rows_ = 0;
  int rows_ = 0;
  int bewertet_ = 0;  // rows that enter the verdict
  double max_U_ = 0.0;
  struct Nicht_nachgewiesen {
    int Nummer;
    std::string Grund;
  };
  std::vector<Nicht_nachgewiesen> nicht_nachgewiesen_;
  std::vector<std::string> zeilentexte_;  // per row: the text over the columns, or empty
  int ohne_werte_ = 0;                    // rows of Row_ohne_Werte
  std::map<int, std::string> titel_;  // headings set by Spaltentitel
  std::vector<void*> arrays_;
};

// The protocols of a set of tables, kept from one step of a table to the
// next: each is made at its table's first step. A table is named by its
// family and, where tables of one family are collected side by side (the
// outer- and the inner-stud table), by a place number.
class Holz_Tab_Protokolle {
 public:
  Holz_Tab_Protokoll& Get(const Holz_Tab_Spalte* family, int keys, int platz = 0);
  // Releases the rows of every protocol.
  void Release();

 private:
  std::map<std::pair<const Holz_Tab_Spalte*, int>, std::unique_ptr<Holz_Tab_Protokoll>> protokolle_;
};

// Print state of the timber tables, results and system print (one per
// process, as one document is printed at a time).
struct HolzResult_Tab_State {
  int Zeilen = 0;         // rows collected for the table being printed
  int Anzahl_Waende = 0;  // timber frame walls of the building
  int Anzahl_Stuetzen = 0;
  int Zeilen_Stuetzen_System = 0;  // row counter of the column system print
  bool Anker_Fussnote = false;     // the anchor table has rows of edge-field loads only
  Holz_Tab_Protokolle Protokolle;  // the protocols of the tables

  // A new chapter (Init_HolzResult_Tab, Init_HolzSystem_Tab): nothing of the
  // previous print is kept.
  void Neues_Kapitel(int walls, int columns);
};

HolzResult_Tab_State& Holz_Tab_State();

// A text for a text cell of `cell` characters: cut to cell - 1 characters
// of the document (a markup code "╬x" counts two) so that no markup code is
// split; a cut inside bold or script markup ends with "╬r" within the cell.
std::string Holz_Zellentext(const char* text, int cell);
// The same limit given as the number of characters kept.
std::string Holz_Text_kuerzen(const std::string& text, int max_chars);
// Characters a text shows in the document: markup codes ("╬x", "╬{...}")
// take no room, every other character one (an umlaut is one byte of code
// page 850).
int Holz_Sichtbare_Zeichen(const std::string& text);
// A text for a text cell of `cell` characters as the table writer shows it:
// cut to cell - 1 visible characters, markup kept whole and taking no room,
// a cut inside bold or script markup closed with "╬r"; the result also stays
// within `max_bytes` bytes of memory (the cell's buffer less its end mark).
std::string Holz_Zellentext_sichtbar(const char* text, int cell, std::size_t max_bytes);
// Bytes of a text cell of `chars` document characters in memory (UTF-8:
// at most three bytes for one code page 850 character, and the terminator).
constexpr int Holz_Zellenbytes(int chars) { return 3 * chars + 1; }

// The verdict line under a result table (max up to 1.001: fulfilled); with
// `uebrige` the verdict of the rows other than those not proved ("der
// übrigen").
std::string Holz_Urteil_Text(double max_U, bool uebrige = false);
// The line under a result table for element `number` whose check was not
// made: "=> Nr. 15: nicht nachgewiesen: <grund>".
std::string Holz_Nicht_nachgewiesen_Text(int number, const std::string& grund);

// Answers the number of wall and column tables for the extent (1, 2: 6 and
// 1; else 12 and 2) and resets the print state.
void Init_HolzResult_Tab(int* wall_tables, int* column_tables, int walls, int columns, int extent);

// kind 0 wall, 1 column; step 0 head, 1 row, 2 end. length and height are
// not used. rec and result may be null in the head and end steps.
void Print_HolzResult_Tab(FILE* doc, int kind, int table, int step, int number, double length,
                          double height, const Holz_Daten* rec, int extent, const Objekt_Result* result);

// The timber column tables: 1 system data, 2 buckling (extent 3), 3 the
// combined table (extent 1 and 2).
void Print_Tabelle_Stuetze_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                const Objekt_Result* result);
void Print_Tabelle_Stuetze_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                const Objekt_Result* result);
void Print_Tabelle_Stuetze_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                const Objekt_Result* result);

// The anchor force table of the timber frame walls (last wall table).
void Print_Tabelle_Ankerkraefte(FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                const Objekt_Result* result);
// Combination mark of the anchor table: "EQU" (code 11), "EB " (7) or three
// blanks, then "*" for edge-field loads only, else a blank.
std::string Holz_Anker_Kombination(int situation, int edge_field_only);
// The columns of the anchor force tables (timber frame and solid timber
// walls): number, A_d at the left and the right end, and the combination
// mark in `komb_width` characters.
enum Holz_Anker_Key { kAnker_Nr, kAnker_links, kAnker_rechts, kAnker_Komb, kAnker_Anzahl };
constexpr std::array<Holz_Tab_Spalte, kAnker_Anzahl> Holz_Anker_Spalten(int komb_width) {
  return {{{"Nr.", "-", 4, 0, 0},
           {"A╬\\d,links╬r", "kN", 7, 3, -1},
           {"A╬\\d,rechts╬r", "kN", 7, 3, -1},
           {"Komb", "TXT", komb_width, 0, 0}}};
}

// The deformation tables of the timber frame walls: 1 system data, 2 the
// deformations (extent 3), 3 the combined table (extent 1 and 2).
void Print_Tabelle_VerformungT_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                    const Objekt_Result* result);
void Print_Tabelle_VerformungT_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                    const Objekt_Result* result);
void Print_Tabelle_VerformungT_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                    const Objekt_Result* result);
const Holz_Tab_Spalte* Holz_Verformung_Spalten();
Holz_Tab_Def Holz_Verformung_Tab_Def(int table, int extent);

// The stud tables of the timber frame walls: 1 system data and 2 stresses
// (extent 3, each an outer- and an inner-stud table), 3 the combined table
// (extent 1 and 2).
void Print_Tabelle_Rippen_Tab1_1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result);
void Print_Tabelle_Rippen_Tab2_1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result);
void Print_Tabelle_Rippen_Tab3_1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result);

// The compression chord tables: 1 system data, 2 stresses (extent 3), 3 the
// combined table (extent 1 and 2).
void Print_Tabelle_Druckgurt_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                  const Objekt_Result* result);
void Print_Tabelle_Druckgurt_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                  const Objekt_Result* result);
void Print_Tabelle_Druckgurt_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                  const Objekt_Result* result);

// The sill compression tables: 1 system data, 2 stresses (extent 3), 3 the
// combined table (extent 1 and 2).
void Print_Tabelle_Schwellenpressung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                          const Objekt_Result* result);
void Print_Tabelle_Schwellenpressung_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                          const Objekt_Result* result);
void Print_Tabelle_Schwellenpressung_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                          const Objekt_Result* result);

// The whole-panel diaphragm table (all extents).
void Print_Tabelle_Scheibe_Geamt(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number, const Holz_Daten* rec,
                                 const Objekt_Result* result);
// The sheathing tables of the back and the front side (extent 3).
void Print_Tabelle_Scheibe_Beplankung_hinten(const timber::Holz_Regeln& regeln, FILE* doc, int step, int number, const Holz_Daten* rec,
                                             const Objekt_Result* result);
void Print_Tabelle_Scheibe_Beplankung_vorne(const timber::Holz_Regeln& regeln, FILE* doc, int step, int number, const Holz_Daten* rec,
                                            const Objekt_Result* result);
// Text cell of a side's shear-flow capacity: "%5.2lf %s" with the failure
// letter, at most 8 characters; a longer number loses decimals so that the
// letter stays.
std::string Holz_Kapazitaet_Zelle(double f, int index);

// "F╬\\v,R" under the project's Eurocodes, "R╬\\" under DIN 1052:
// put before "k" and "d" the headings read F_v,Rk / F_v,Rd or R_k / R_d.
const char* Get_Tragfaehigkeit_Symbol();
// Letter of a governing failure: 0 "V", 1 "S", 2 "B", else "unbekannt".
const char* Get_Versagensart_Text(int index);

// The column keys of the timber column tables (for the tests).
const Holz_Tab_Spalte* Holz_Stuetze_Spalten();
// The definition of column table 1..3 at the extent.
Holz_Tab_Def Holz_Stuetze_Tab_Def(int table, int extent);

}  // namespace kuvo
