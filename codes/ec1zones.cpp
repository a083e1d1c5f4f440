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
#include "codes/nadio.h"
#include "codes/nadtext.h"
#include "common/files/kfile.h"

namespace kuvo {

namespace {

// The table descriptors with the fault of their definition file, and
// whether a delivered value file is being read.
struct Zimp_State {
  // The descriptors, shared by every EC1 block.
  std::unique_ptr<ZIMP_Table> descriptors[kZIMP_Slots];
  // The fault of the definition file, read with the descriptors; every block
  // reset takes it over.
  std::string definitions_fault;
  // True while a delivered value file is read: it comes with the definition
  // file, so a table it holds without a definition shows that one of the two
  // is damaged.
  bool reading_delivered = false;
};
// Process state: the definitions are read once per process, and every
// annex loaded shares them.
Zimp_State g_zimp;

// Largest table the files may define (rows × columns); a larger count is
// taken as a broken file.
constexpr long kZIMP_Max_Values = 100000;

struct File_Closer {
  void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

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

namespace {

// The number right behind a keyword, with nothing but blanks after it.
bool Key_Number(const std::string& line, std::size_t key_length, int* number) {
  char tail = 0;
  return std::sscanf(line.c_str() + key_length, "%d %c", number, &tail) == 1;
}

bool Is_Blank(const std::string& line) {
  return line.find_first_not_of(" \t\f\v") == std::string::npos;
}

// "Datei NAD\ZIMP-Tabs.val, Zeile 57: «x» ist keine Zahl".
std::string Fault_Text(FILE* file, const std::string& shown, const NAD_Read_Fault& fault) {
  std::string text = "Datei " + shown;
  const int line = file ? NAD_Line_Of(file, fault.Offset) : 0;
  if (line > 0) text += ", Zeile " + std::to_string(line);
  return text + ": " + fault.What;
}

// A fault of the zone-table files: kept (the first one) and no table of the
// block offered any more, so that no wind is computed from damaged tables.
void Refuse_Tables(NAD_EC1_Params* block, const std::string& fault) {
  if (block->Fault.empty()) block->Fault = fault;
  for (ZIMP_Table* table : block->Tables)
    if (table) {
      table->Loaded = 0;
      table->Set_Title.clear();
    }
}

// The rest of the current line must be blank.
bool Rest_Of_Line_Blank(FILE* file) {
  const long at = std::ftell(file);
  std::string rest;
  NAD_Read_Line(file, rest);
  if (Is_Blank(rest)) return true;
  const std::size_t start = rest.find_first_not_of(" \t");
  NAD_Report_Fault(at + static_cast<long>(start),
                   "«" + rest.substr(start, 40) + "» ist überzählig (die Anzahl der Werte stimmt nicht)");
  return false;
}

}  // namespace

int Load_ZIMP_Table_Definitions(NAD_EC1_Params* block) {
  const std::string data = NAD_Host_Folder("DATA");
  if (data.empty()) return 0;
  for (int i = 0; i < kZIMP_Slots; ++i) {
    block->Tables[i] = nullptr;
    block->List[i] = 0;
    g_zimp.descriptors[i].reset();
  }
  g_zimp.definitions_fault.clear();
  const std::string shown = "NAD\\ZIMP-Tabs.def";
  const std::string path = data + "\\" + shown;
  if (Is_Directory(path)) {
    g_zimp.definitions_fault = "Datei " + shown + ": ein Ordner statt einer Datei";
    return 0;
  }
  File_Ptr file(KFile_Open(path, "r"));
  if (!file) {
    g_zimp.definitions_fault = "Datei " + shown + " fehlt oder ist nicht lesbar";
    return 0;
  }

  // Every non-blank line belongs to a "#TAB" record, and every record is
  // complete; a record of a slot outside 1 to 10 is read and left aside.
  NAD_Read_Fault fault;
  NAD_Collecting collecting(&fault);
  std::unique_ptr<ZIMP_Table> made[kZIMP_Slots];
  std::string line;
  for (;;) {
    const long line_at = std::ftell(file.get());
    if (!NAD_Read_Line(file.get(), line)) break;
    if (Is_Blank(line)) continue;
    int slot = 0;
    if (!NAD_Begins_With(line, "#TAB") || !Key_Number(line, 4, &slot)) {
      NAD_Report_Fault(line_at, "unerwartete Zeile «" + line.substr(0, 40) + "»");
      break;
    }
    auto table = std::make_unique<ZIMP_Table>();
    const long title_at = std::ftell(file.get());
    if (!NAD_Read_Line(file.get(), table->Title1) || !NAD_Read_Line(file.get(), table->Title2)) {
      NAD_Report_Fault(title_at, "die Titelzeilen der Tabelle fehlen");
      break;
    }
    NAD_Scanner in(file.get());
    int* l1 = table->Layout1;
    int* l2 = table->Layout2;
    for (int i = 0; i < 4; ++i) in.Int(l1[i]);
    for (int i = 0; i < 4; ++i) in.Int(l2[i]);
    in.Int(table->Rows);
    in.Int(table->Columns);
    in.Word(table->Value_Text);
    if (!in.Ok()) break;
    if (table->Rows <= 0 || table->Columns <= 0 ||
        static_cast<long>(table->Rows) * table->Columns > kZIMP_Max_Values) {
      in.Refuse("Zeilen- und Spaltenzahl der Tabelle sind unmöglich");
      break;
    }
    if (!Rest_Of_Line_Blank(file.get())) break;
    if (slot < 1 || slot > kZIMP_Slots) continue;
    l2[0] -= l1[0];
    l2[1] -= l1[1];
    table->Values.assign(static_cast<std::size_t>(table->Rows) * table->Columns, 0.0);
    made[slot - 1] = std::move(table);
  }
  if (!fault.Any() && std::ferror(file.get())) fault.What = "die Datei ist nicht lesbar";
  if (!fault.Any()) NAD_Check_Line_End(file.get());
  int count = 0;
  for (const auto& table : made)
    if (table) ++count;
  if (!fault.Any() && count == 0) fault.What = "die Datei definiert keine Tabelle";
  if (fault.Any()) {
    // Damaged definitions define no table: none of them can be trusted.
    g_zimp.definitions_fault = Fault_Text(file.get(), shown, fault);
    return 0;
  }
  for (int i = 0; i < kZIMP_Slots; ++i) {
    g_zimp.descriptors[i] = std::move(made[i]);
    block->Tables[i] = g_zimp.descriptors[i].get();
  }
  return count;
}

void Init_NAD_EC1_Params(NAD_EC1_Params* block) {
  block->Zone_Setting1 = 2;
  block->Zone_Setting2 = 2;
  block->Fault = g_zimp.definitions_fault;
  for (int i = 0; i < kZIMP_Slots; ++i) {
    ZIMP_Table* table = g_zimp.descriptors[i].get();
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
  if (data.empty() || !block->Fault.empty()) return;
  Read_ZIMP_Set(data + "\\NAD\\ZIMP-Tabs.val", "EC-Standardparameter", block, "NAD\\ZIMP-Tabs.val",
                true);
  // The standard set holds every table that is defined: it is the base of
  // every other set.
  for (int i = 0; i < kZIMP_Slots && block->Fault.empty(); ++i)
    if (block->Tables[i] && block->Tables[i]->Loaded != 1)
      Refuse_Tables(block, "Datei NAD\\ZIMP-Tabs.val: die Tabelle " + std::to_string(i + 1) +
                               " des Satzes «EC-Standardparameter» fehlt");
}

void Load_NAD_EC1_Tables(int file_number, const char* set_name, NAD_EC1_Params* block) {
  if (set_name == nullptr) return;
  if (file_number != 0) {
    // User sets need not have tables of their own: without a block in the
    // user file they keep those of the standard set.
    const std::string dram = NAD_Host_Folder("DRAM");
    if (!dram.empty()) Read_ZIMP_Set(dram + "\\ZIMP-NADs.def", set_name, block, "ZIMP-NADs.def", false);
  } else {
    const std::string data = NAD_Host_Folder("DATA");
    if (!data.empty())
      Read_ZIMP_Set(data + "\\NAD\\ZIMP-Tabs.val", set_name, block, "NAD\\ZIMP-Tabs.val", true);
  }
  if (!block->Fault.empty()) Refuse_Tables(block, block->Fault);
}

void Read_ZIMP_Set(const std::string& path, const char* set_name, NAD_EC1_Params* block) {
  Read_ZIMP_Set(path, set_name, block, path.c_str(), false);
}

void Read_ZIMP_Set(const std::string& path, const char* set_name, NAD_EC1_Params* block,
                   const char* shown, bool required) {
  if (Is_Directory(path)) {
    Refuse_Tables(block, std::string("Datei ") + shown + ": ein Ordner statt einer Datei");
    return;
  }
  File_Ptr file(KFile_Open(path, "r"));
  if (!file) {
    if (required) Refuse_Tables(block, std::string("Datei ") + shown + " fehlt oder ist nicht lesbar");
    return;
  }
  if (NAD_Trace) std::printf(" EC1: searching %s\n", set_name);

  NAD_Read_Fault fault;
  NAD_Collecting collecting(&fault);
  struct Delivered {
    explicit Delivered(bool on) { g_zimp.reading_delivered = on; }
    ~Delivered() { g_zimp.reading_delivered = false; }
  } delivered(required);
  bool found = false;
  std::string line;
  while (!fault.Any() && NAD_Read_Line(file.get(), line)) {
    if (!NAD_Begins_With(line, "#NAD")) continue;
    if (!NAD_Read_Line(file.get(), line)) break;
    if (!Set_Name_Matches(line, set_name)) continue;
    found = true;
    int mode = 0;
    NAD_Scanner in(file.get());
    if (!in.Int(mode) || !Rest_Of_Line_Blank(file.get())) break;
    block->Mode = mode;
    Read_ZIMP_Tables(file.get(), block);
  }
  if (!fault.Any() && std::ferror(file.get())) fault.What = "die Datei ist nicht lesbar";
  if (!fault.Any() && required && !found)
    fault.What = std::string("der Satz «") + set_name + "» fehlt";
  if (!fault.Any()) NAD_Check_Line_End(file.get());
  if (fault.Any()) Refuse_Tables(block, Fault_Text(file.get(), shown, fault));
}

void Read_ZIMP_Tables(FILE* file, NAD_EC1_Params* block) {
  // Read on its own, the records report into a fault of their own.
  NAD_Read_Fault own;
  const bool alone = NAD_Fault_Collector() == nullptr;
  NAD_Collecting collecting(alone ? &own : NAD_Fault_Collector());
  NAD_Read_Fault& fault = *NAD_Fault_Collector();

  if (NAD_Trace) std::printf(" EC1: reading ... ");
  std::string line;
  // Skips the lines of a record that is not read, up to the next record.
  auto skip_record = [&]() {
    for (;;) {
      const long at = std::ftell(file);
      int c;
      do {
        c = std::fgetc(file);
      } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
      std::fseek(file, at, SEEK_SET);
      if (c == EOF || c == '~' || c == '#') return;
      if (!NAD_Read_Line(file, line)) return;
    }
  };
  while (!fault.Any()) {
    const long start = std::ftell(file);
    if (!NAD_Read_Line(file, line)) break;
    if (Is_Blank(line)) continue;
    if (NAD_Begins_With(line, "#NAD")) {
      // The next block begins here; the caller's search goes on from it.
      std::fseek(file, start, SEEK_SET);
      break;
    }
    if (NAD_Begins_With(line, "~TAB")) {
      int n = 0;
      if (!Key_Number(line, 4, &n)) {
        NAD_Report_Fault(start, "die Tabellennummer fehlt");
        break;
      }
      if (n == 99) {
        NAD_Scanner in(file);
        int count = 0, other = 0;
        if (!in.Int(count) || !in.Int(other)) break;
        if (count < 0 || count > 1000) {
          in.Refuse("unmögliche Anzahl");
          break;
        }
        for (int i = 0; i < count; ++i) {
          int value = 0;
          if (!in.Int(value)) break;
          if (i < kZIMP_Slots) block->List[i] = value;
        }
        if (!in.Ok() || !NAD_Check_Rest(file, "~#")) break;
        if (NAD_Trace) std::printf("99.");
        continue;
      }
      ZIMP_Table* table = n >= 1 && n <= kZIMP_Slots ? block->Tables[n - 1] : nullptr;
      if (table == nullptr) {
        if (g_zimp.reading_delivered) {
          NAD_Report_Fault(start, "die Tabelle " + std::to_string(n) +
                                      " ist in NAD\\ZIMP-Tabs.def nicht definiert");
          break;
        }
        skip_record();  // no such table defined: its lines are skipped
        continue;
      }
      std::string title;
      if (!NAD_Read_Line(file, title)) {
        NAD_Report_Fault(std::ftell(file), "die Titelzeile der Tabelle fehlt");
        break;
      }
      table->Loaded = 0;
      table->Set_Title = title;
      NAD_Scanner in(file);
      for (double& value : table->Values)
        if (!in.Num(value)) break;
      // A table whose values were not all read is not offered: its values
      // would mix this set with the one before.
      if (!in.Ok() || !NAD_Check_Rest(file, "~#")) break;
      table->Loaded = 1;
      if (NAD_Trace) std::printf("%d.", n);
    } else if (NAD_Begins_With(line, "~DATA")) {
      int skipped = 0, z1 = 0, z2 = 0;
      if (Is_Blank(line.substr(5))) {
        NAD_Scanner in(file);
        if (!in.Int(skipped) || !in.Int(z1) || !in.Int(z2) || !NAD_Check_Rest(file, "~#")) break;
      } else {
        char tail = 0;
        if (std::sscanf(line.c_str() + 5, "%d%d%d %c", &skipped, &z1, &z2, &tail) != 3) {
          NAD_Report_Fault(start, "die Zeile «~DATA» ist unvollständig");
          break;
        }
      }
      block->Zone_Setting1 = z1;
      block->Zone_Setting2 = z2;
    } else {
      NAD_Report_Fault(start, "unerwartete Zeile «" + line.substr(0, 40) + "»");
      break;
    }
  }
  if (NAD_Trace) std::printf("\n");
  if (alone && own.Any()) {
    const int at = NAD_Line_Of(file, own.Offset);
    Refuse_Tables(block, "Windtabellen" + (at > 0 ? ", Zeile " + std::to_string(at) : std::string()) +
                             ": " + own.What);
  }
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
