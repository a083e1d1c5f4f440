// EC1 block: the wind tables of the wind and snow zone program.
//
// The shapes of the tables come from the definition file "NAD\ZIMP-Tabs.def"
// of the host's DATA folder; their values from "NAD\ZIMP-Tabs.val" (the
// delivered sets) or from "ZIMP-NADs.def" in DRAM (the user sets).
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "codes/nad.h"
#include "codes/nadhost.h"
#include "codes/nadtext.h"
#include "common/kfile.h"

namespace kuvo {

namespace {

// The descriptors, made once per process and shared by every EC1 block.
std::unique_ptr<ZIMP_Table> Descriptors[kZIMP_Slots];

// Largest table the files may define (rows × columns); a larger count is
// taken as a broken file.
constexpr long kZIMP_Max_Values = 100000;

struct File_Closer {
  void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

// The number that stands right behind a keyword at the start of the line.
bool Number_After(const std::string& line, std::size_t key_length, int* number) {
  return std::sscanf(line.c_str() + key_length, "%d", number) == 1;
}

// A set name matches the name line when the line holds the whole name,
// followed by nothing but blanks: "Deutschland" must not take the block of
// "Deutschland-Nord".
bool Set_Name_Matches(const std::string& line, const char* set_name) {
  const std::size_t n = std::strlen(set_name);
  if (n == 0 || line.compare(0, n, set_name) != 0) return false;
  for (std::size_t i = n; i < line.size(); ++i)
    if (line[i] != ' ' && line[i] != '\t') return false;
  return true;
}

}  // namespace

int Load_ZIMP_Table_Definitions(NAD_EC1_Params* block) {
  const std::string data = NAD_Host_Folder("DATA");
  if (data.empty()) return 0;
  File_Ptr file(KFile_Open(data + "\\NAD\\ZIMP-Tabs.def", "r"));
  if (!file) return 0;

  for (int i = 0; i < kZIMP_Slots; ++i) {
    block->Tables[i] = nullptr;
    block->List[i] = 0;
    Descriptors[i].reset();
  }

  int count = 0;
  std::string line;
  while (NAD_Read_Line(file.get(), line)) {
    int slot;
    if (!NAD_Begins_With(line, "#TAB") || !Number_After(line, 4, &slot)) continue;
    if (slot < 1 || slot > kZIMP_Slots) continue;

    auto table = std::make_unique<ZIMP_Table>();
    if (!NAD_Read_Line(file.get(), table->Title1)) break;
    if (!NAD_Read_Line(file.get(), table->Title2)) break;
    int* l1 = table->Layout1;
    int* l2 = table->Layout2;
    if (std::fscanf(file.get(), "%d%d%d%d", &l1[0], &l1[1], &l1[2], &l1[3]) != 4) break;
    if (std::fscanf(file.get(), "%d%d%d%d", &l2[0], &l2[1], &l2[2], &l2[3]) != 4) break;
    char word[300];
    if (std::fscanf(file.get(), "%d%d%299s", &table->Rows, &table->Columns, word) != 3) break;
    if (table->Rows < 0 || table->Columns < 0 ||
        static_cast<long>(table->Rows) * table->Columns > kZIMP_Max_Values)
      break;
    table->Value_Text = word;
    l2[0] -= l1[0];
    l2[1] -= l1[1];
    table->Values.assign(static_cast<std::size_t>(table->Rows) * table->Columns, 0.0);
    Descriptors[slot - 1] = std::move(table);
    block->Tables[slot - 1] = Descriptors[slot - 1].get();
    ++count;
  }
  return count;
}

void Init_NAD_EC1_Params(NAD_EC1_Params* block) {
  block->Zone_Setting1 = 2;
  block->Zone_Setting2 = 2;
  for (int i = 0; i < kZIMP_Slots; ++i) {
    ZIMP_Table* table = Descriptors[i].get();
    block->Tables[i] = table;
    // The standard set starts from empty tables, so that no table of a set
    // loaded before is offered as one of the set loaded now.
    if (table) {
      table->Loaded = 0;
      table->Set_Title.clear();
      std::fill(table->Values.begin(), table->Values.end(), 0.0);
    }
  }
  const std::string data = NAD_Host_Folder("DATA");
  if (data.empty()) return;
  Read_ZIMP_Set(data + "\\NAD\\ZIMP-Tabs.val", "EC-Standardparameter", block);
}

void Load_NAD_EC1_Tables(int file_number, const char* set_name, NAD_EC1_Params* block) {
  if (set_name == nullptr) return;
  if (file_number != 0) {
    const std::string dram = NAD_Host_Folder("DRAM");
    if (!dram.empty()) Read_ZIMP_Set(dram + "\\ZIMP-NADs.def", set_name, block);
  } else {
    const std::string data = NAD_Host_Folder("DATA");
    if (!data.empty()) Read_ZIMP_Set(data + "\\NAD\\ZIMP-Tabs.val", set_name, block);
  }
}

void Read_ZIMP_Set(const std::string& path, const char* set_name, NAD_EC1_Params* block) {
  File_Ptr file(KFile_Open(path, "r"));
  if (!file) return;
  if (NAD_Trace) std::printf(" EC1: searching %s\n", set_name);

  std::string line;
  while (NAD_Read_Line(file.get(), line)) {
    if (!NAD_Begins_With(line, "#NAD")) continue;
    if (!NAD_Read_Line(file.get(), line)) break;
    if (!Set_Name_Matches(line, set_name)) continue;
    int mode;
    if (std::fscanf(file.get(), "%d", &mode) == 1) block->Mode = mode;
    Read_ZIMP_Tables(file.get(), block);
  }
}

void Read_ZIMP_Tables(FILE* file, NAD_EC1_Params* block) {
  if (NAD_Trace) std::printf(" EC1: reading ... ");
  std::string line;
  for (;;) {
    const long start = std::ftell(file);
    if (!NAD_Read_Line(file, line)) break;
    if (NAD_Begins_With(line, "#NAD")) {
      // The next block begins here; the caller's search goes on from it.
      std::fseek(file, start, SEEK_SET);
      break;
    }
    if (NAD_Begins_With(line, "~TAB")) {
      int n;
      if (!Number_After(line, 4, &n)) continue;
      if (n == 99) {
        int count, other;
        if (std::fscanf(file, "%d%d", &count, &other) != 2) continue;
        for (int i = 0; i < count && i < kZIMP_Slots; ++i)
          if (std::fscanf(file, "%d", &block->List[i]) != 1) break;
        if (NAD_Trace) std::printf("99.");
        continue;
      }
      if (n < 1 || n > kZIMP_Slots) continue;
      std::string title;
      if (!NAD_Read_Line(file, title)) break;
      ZIMP_Table* table = block->Tables[n - 1];
      if (table == nullptr) continue;  // no such table defined: its numbers are skipped
      table->Set_Title = title;
      bool complete = true;
      for (double& value : table->Values) {
        double v;
        if (std::fscanf(file, "%lf", &v) != 1) {
          complete = false;
          break;
        }
        value = v;
      }
      // A table whose values were not all read is not offered: its values
      // would mix this set with the one before.
      table->Loaded = complete ? 1 : 0;
      if (NAD_Trace) std::printf("%d.", n);
    } else if (NAD_Begins_With(line, "~DATA")) {
      int skipped, z1, z2;
      if (std::sscanf(line.c_str() + 5, "%d%d%d", &skipped, &z1, &z2) == 3 ||
          std::fscanf(file, "%d%d%d", &skipped, &z1, &z2) == 3) {
        block->Zone_Setting1 = z1;
        block->Zone_Setting2 = z2;
      }
    }
  }
  if (NAD_Trace) std::printf("\n");
}

void Apply_NAD_EC1_Variant(NAD_EC1_Params* block, int variant) {
  const int dropped = variant == 0 ? 8 : 9;  // slot number 1 to 10
  block->Mode = variant == 0 ? 1 : 2;
  ZIMP_Table* table = block->Tables[dropped - 1];
  if (table) {
    table->Set_Title.clear();
    table->Loaded = 0;
  }
}

}  // namespace kuvo
