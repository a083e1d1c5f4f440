// Search of a building site by name in the place database of the zone
// program ZIMP ("ZIMP.bin" with its tree file "ZIMP-Tree.DAT" under
// EXEC/7R-ZIMP/DATA), read only.
//
// Record of "ZIMP.bin", one after the other to the end of the file:
//   8 bytes   the place key, one decimal digit each: byte = ('0' + d) XOR 0x5A
//   3 bytes   the record length n (key and text bytes) as decimal digits:
//             byte = character XOR 0x3C
//   n−8 bytes the record text in code page 850: byte = (c + k) mod 256 with
//             k = 17 + 7·(last key digit)
// The decoded record is one line: the eight key digits, the place name
// between « and », then eleven whole numbers (2nd postcode; 4th, 5th
// longitude east and latitude north as D·10000 + M·100 + T; 10th zone,
// 11th subsoil class). tools/make_zimp_db.py writes such a database.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kuvo {

struct Ort_Eintrag {
  int Schluessel = 0;             // place key
  int PLZ = 0;                    // postcode
  std::string Name;               // up to 99 characters
  std::string Kreis = "keine Angaben";  // up to 49 characters
  std::string Land = "keine Angaben";   // up to 49 characters
};
// The candidates of the last search, in the order found.
const std::vector<Ort_Eintrag>& Get_Ort_Liste();
void Free_Ort_List();

// One decoded record.
struct ZIMP_Satz {
  int Schluessel = 0;
  std::string Name;  // UTF-8
  int Zahl[11] = {};
};

// Decodes the next record of the open database into `line` (UTF-8).
// 1, or 0 at the end of the database or at a record that cannot be decoded
// (a damaged file is never read past its end).
int Read_ZIMP_Record(FILE* database, std::string& line);
// Splits a decoded line; false when it does not hold key, name and eleven numbers.
bool Parse_ZIMP_Line(const std::string& line, ZIMP_Satz& satz);

// Ä, Ö, Ü and A to Z become lower case; everything else stays.
void Lower_Ort_Text(std::string& text);
// The name begins with the text at a word boundary (end, blank, ',', '-',
// '/', '('); both compared lower case.
bool Ort_Passt(const std::string& name, const std::string& text_lower);

// Appends a candidate and looks its district and state up in the tree file.
void Add_Ort_to_List(int key, const std::string& name, int postcode);
// District and state of a key from a tree file ("keine Angaben" where none).
void Lookup_ZIMP_Tree(const std::string& tree_path, int key, std::string& kreis, std::string& land);

// Lets the user choose among the candidates: the chosen key, 0 for none or
// cancel. One candidate is taken without a sheet.
int Edit_Ort_Auswahl(std::string& district_out, std::string& state_out);
// Replaces the sheet "Auswahl" (index into the list, −1 cancel); tests set it.
using Ort_Auswahl_Fct = int (*)(const std::vector<Ort_Eintrag>& liste);
void Set_Ort_Auswahl_Fct(Ort_Auswahl_Fct fct);
// The sheet "Auswahl" itself (the default choice).
int Run_Ort_Auswahl_Sheet(const std::vector<Ort_Eintrag>& liste);

// The whole search. 1 when a place was found and chosen: name, district,
// state, the 10th and 11th numbers (zone, subsoil) and the 4th and 5th
// (longitude, latitude packed). 0 otherwise.
int Search_ZIMP_Ort(const std::string& text, std::string& name_out, std::string& district_out,
                    std::string& state_out, int& int_a_out, int& int_b_out, double& double_c_out,
                    double& double_d_out);
// Folder of the database ("EXEC/7R-ZIMP/DATA" unless set for tests).
void Set_ZIMP_Folder(const std::string& folder);

}  // namespace kuvo
