// The fastener catalogues: for each family of catalogue fasteners the
// diameters that can be chosen and the lengths of each, read from nine text
// files in the private data folder (CurOb_Privat_Datapath_ followed by
// "\ec5_nagel.dat" ...) into a VM_Kataloge object that its owner keeps and
// hands to the readers and lookups. Also the connector tables, which no
// file fills, and the dowel and bolt diameter lists (they stay empty).
//
// File format (code page 850 text): lines beginning with "#" are comments
// wherever they stand; the first other line holds the format number, the
// next the record count; then one line per record (two for staples): the
// fixed values of the file, then the list of lengths (or pairs of length and
// effective length). Diameters and lengths in mm.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kuvo::timber {

constexpr int kVM_Katalog_Max = 30;  // records of a catalogue, lengths of a record

struct VM_Katalogsatz {
  double d;       // nominal diameter (the key)
  double d1;      // core diameter
  double dk;      // head diameter; back width of staples
  double ds;      // third value of the part-thread SPAX files (not read)
  double fak_lef; // factor of the effective length
  double k;       // further fixed value (not read)
  double xLE100;  // SPAX full thread: deduction below 100 mm
  double xLE200;  // from 100 to below 200 mm
  double xGT200;  // from 200 mm
  std::int32_t n_l;
  double l[kVM_Katalog_Max];
  double l_ef[kVM_Katalog_Max];
};

struct VM_Katalog {
  std::int32_t Format;
  std::int32_t Anzahl;
  VM_Katalogsatz Satz[kVM_Katalog_Max];
  std::int32_t Geladen;
};

// The connector records: 20 doubles, the first 19 addressed by the keys
// "dc", "hc", "he", "t", "r", "t1", "a1", "a2", "d1", "d2", "d3", "d4", "d5",
// "h1", "h2", "h3", "db_min", "db_max", "F".
struct Duebel_Katalogsatz {
  double Wert[20];
};

// The connector table of one connector code.
struct Duebel_Tabelle {
  std::int32_t Anzahl;
  Duebel_Katalogsatz Satz[kVM_Katalog_Max];
};

constexpr int kVM_Katalog_Dateien = 9;  // catalogue files
constexpr int kVM_Duebel_Tabellen = 7;  // connector codes 25-28, 31-33

// The catalogues of one data folder and the connector tables. Its owner (the
// timber wall types, a test) keeps it as long as the folder stands and hands
// it down; a fresh object reads every file anew. A damaged file is reported
// once per object.
struct VM_Kataloge {
  VM_Katalog Katalog[kVM_Katalog_Dateien]{};
  bool Gemeldet[kVM_Katalog_Dateien]{};  // the file's damage has been reported
  Duebel_Tabelle Duebel[kVM_Duebel_Tabellen]{};
};

// Loaders: 1 when the catalogue is loaded (now or before), 0 when this call
// failed (a missing file, a line that does not read; the next call tries
// again).
int Read_EC5_Nagel_Dat(VM_Kataloge& kataloge);
int Read_EC5_Klammer_Dat(VM_Kataloge& kataloge);
int Read_EC5_Schraube_Dat(VM_Kataloge& kataloge);
int Read_EC5_Assy_Plus_VG_Z_Dat(VM_Kataloge& kataloge);
int Read_EC5_Assy_Plus_VG_S_Dat(VM_Kataloge& kataloge);
int Read_EC5_Spax_S_VG_Dat(VM_Kataloge& kataloge);
int Read_EC5_Spax_T_TG_Dat(VM_Kataloge& kataloge);
int Read_EC5_Spax_S_TG_Dat(VM_Kataloge& kataloge);
int Read_EC5_Sondernagel_Dat(VM_Kataloge& kataloge);

// Reads lines until one does not begin with "#"; 1 with that line, 0 at
// the end of the file (the line keeps its text).
int Read_Katalog_Zeile(FILE* file, std::string& line);

// Lookups by fastener type code. Indices outside the loaded records or
// lengths answer 0.0 or 0.
double Get_VM_Katalog_Erstwert(const VM_Kataloge& kataloge, int code, int i);
double Get_VM_Katalog_Wert(const VM_Kataloge& kataloge, int code, int i, int j);
int Find_VM_Katalog_Satz(const VM_Kataloge& kataloge, int code, double d);
int Find_VM_Katalog_Wertindex(const VM_Kataloge& kataloge, int code, int i, double l);
double Get_Duebel_Katalog_Wert(const VM_Kataloge& kataloge, int code, int i, const char* key);
// The same for a connection calculation, which may have been handed no
// catalogues (null): every connector table is then empty (0.0).
double Get_VM_Katalog_Erstwert(const VM_Kataloge* kataloge, int code, int i);
double Get_Duebel_Katalog_Wert(const VM_Kataloge* kataloge, int code, int i, const char* key);

// The connector tables are not delivered with the program (no file): an
// installation that has the values of its connectors, or a test, hands them
// in here. At most 30 rows are taken; 0 when the code is not a connector.
int Set_Duebel_Tabelle(VM_Kataloge& kataloge, int code, const Duebel_Katalogsatz* saetze,
                       int anzahl);

// The catalogue of a type code (null for codes without a file), for the
// fastener dialog's lists.
const VM_Katalog* Get_VM_Katalog(const VM_Kataloge& kataloge, int code);

}  // namespace kuvo::timber
