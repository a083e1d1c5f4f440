// Named data sets: a small library in which the user keeps named records of
// his own (for example a self-defined wood-based panel) across projects.
//
// All data sets live in one text file per host program in the user's DRAM
// folder, "%s\\%s.PSC" (DRAM folder, program string of the current object).
// Each data set is
//   "##### KEY"          kind key
//   "~~~~~ name"         the user's name, trimmed
//   "~~~~~ 1718000000"   time of saving, seconds since 1970
//   ...                  what the kind's write function wrote
//   ""                   an empty line
// One file serves several kinds; the library knows nothing of a set's content.
//
// The file is never lost: an unreadable library is reported and left as it
// is, and every rewrite goes to a unique temporary file beside the library
// that replaces it only when it is complete.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace kuvo {

// Writes the caller's current record into the open file as text lines.
using PSC_Write_Callback = std::function<void(FILE* file, void* user)>;
// Reads the caller's record from the open file, positioned behind the three
// header lines. Its answer is not evaluated.
using PSC_Read_Callback = std::function<int(FILE* file, void* user)>;

constexpr int kPscTextMax = 48;  // characters of key, name and date text

enum PSC_State : int {
  kPscDeleted = -1,   // not written back
  kPscOtherKind = 0,  // hidden, written back unchanged
  kPscShown = 1,      // this kind
  kPscRenamed = 2,    // new name given; its header is rewritten
};

struct PSC_Entry {
  int32_t position = 0;  // offset of the "##### " line in the file text
  std::string key;
  std::string name;
  std::string date_text;
  uint32_t time = 0;
  int32_t state = kPscOtherKind;
};

// Library state kept between calls.
struct PSC_Library {
  std::vector<PSC_Entry> entries;  // in file order
  int current = -1;                // index of the selected entry, -1 none
  void* user = nullptr;
  PSC_Read_Callback read;
  PSC_Write_Callback write;
  int changed = 0;   // a rename or deletion is pending
  int last_tab = 1;  // 1 save, 2 load, 3 edit
  int sheet_x = -1, sheet_y = -1;  // position of the sheet, -1: centre
  int rename_x = -1, rename_y = -1;
  std::string path;  // the library file of the last reading
};

PSC_Library& PSC_State();

// The sheet: save, load, rename and delete data sets of one kind. Answers 1
// when the user loaded a data set, else 0.
int Edit_PSC_Data(const char* key, const char* kind_text, void* user,
                  PSC_Read_Callback read, PSC_Write_Callback write);

void Init_PSC_Colors();

// The library path "%s\\%s.PSC" from the host's DRAM folder and program
// string; empty when either is missing.
std::string PSC_Library_Path();

// Empties the entry list and reads `path` (the library path when empty).
void Read_PSC_File(const char* key, const std::string& path = std::string());
// Rewrites the library; with a name, appends a new data set. Answers 1 when
// the file was written, 0 when it was left as it was (reported to the user).
int Write_PSC_File(const char* key, const char* name);
int Save_PSC_Data(const char* key, const char* name);
int Load_PSC_Data();
int Rename_PSC_Data();
void Delete_PSC_Data();
void Draw_PSC_List(int area);
void New_PSC_Entry(const PSC_Entry& entry);
void Remove_PSC_Entry(int index);

// "gespeichert am Montag, 3. 6. 2024 14:05 Uhr" in local time.
std::string PSC_Date_Text(uint32_t time);

// Renames the current entry (state 2, changed flag); answers 1 when the
// trimmed name is not empty. The rename sheet calls it on OK.
int Apply_PSC_Rename(const char* new_name);

}  // namespace kuvo
