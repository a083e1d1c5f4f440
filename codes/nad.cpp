// The national-annex record, the list of annexes, the active annex and the
// getters through which the checks, the load generators and the printouts
// reach the block of their Eurocode.
#include "codes/nad.h"

#include <cstdio>
#include <memory>
#include <string>

#include "codes/appdef.h"
#include "codes/nadhost.h"
#include "codes/nadold.h"
#include "common/changes/eingabestand.h"
#include "common/files/kfile.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"

namespace kuvo {

namespace {

struct File_Closer {
  void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

constexpr const char* kStandard_Name = "EC-Standardparameter";
constexpr const char* kDeutschland_Name = "Deutschland";
constexpr const char* kLocal_Name = "lokale Definitionen";  // older projects

// The annex in force: its record, the list of annexes, the active one and
// what its loading noted; Reset_NAD_State starts it afresh.
struct Annex_State {
  NAD_Record record;
  std::vector<NAD_List_Entry> list;
  std::unique_ptr<std::string> active_name;  // null while no annex is active
  int active_number = 0;
  int first_load = 1;
  // Set by the DIN design code (Load_NAD_EC1_DIN1055): the wind tables of
  // DIN 1055-4 replace those of the annex after every loading of a set, so
  // that a later loading of the annex does not put its tables under a DIN
  // project.
  bool din_tables = false;

  // The faults last shown, so that loading the same damaged files again (the
  // start-up default, then the project's annex) does not repeat the message.
  std::string shown_ec1_fault;
  std::string shown_set_fault;

  // The annex the project chose when its set file cannot be read completely
  // (empty otherwise): the record then holds the recommended values under
  // their own name, but the project keeps its choice, so that saving it does
  // not replace the engineer's annex by the recommended values for good.
  std::string unreadable_choice;
};
// Process state: one annex is in force for the whole process; the checks,
// the loads and the document all read this record.
Annex_State g_annex;

void Apply_DIN_Tables() {
  if (g_annex.din_tables) Load_NAD_EC1_Tables(0, "DIN 1055-(4+5)", &g_annex.record.EC1);
}

// Damaged or missing wind tables are an installation fault: the engineer is
// told which file and line; the tables stay out of use, so that the wind
// loads report them missing instead of computing without them.
void Report_EC1_Fault() {
  const std::string& fault = g_annex.record.EC1.Fault;
  if (fault.empty() || fault == g_annex.shown_ec1_fault) return;
  g_annex.shown_ec1_fault = fault;
  NAD_Message("Installationsfehler",
              {"Die Windtabellen des nationalen Anhangs können nicht",
               "vollständig gelesen werden:", fault,
               "Windlasten aus Druckbeiwerten sind nicht ermittelbar;",
               "die Berechnung meldet den Fehler, bis die Installation",
               "ergänzt ist."});
}

void Prepare_Active_Set() {
  Load_Application_Definitions();
  if (!g_annex.active_name) Set_Activ_NAD(nullptr);
  if (g_annex.record.Set_Number < 0) {
    Load_NAD_Standard();
    Apply_DIN_Tables();
  }
}

}  // namespace

const std::vector<NAD_List_Entry>& NAD_List() { return g_annex.list; }
const char* Activ_NADName() { return g_annex.active_name ? g_annex.active_name->c_str() : nullptr; }
int Activ_NAD_Number() { return g_annex.active_number; }
std::string Project_NADName() {
  if (!g_annex.unreadable_choice.empty()) return g_annex.unreadable_choice;
  return g_annex.active_name ? *g_annex.active_name : std::string();
}
NAD_Record& NAD_Process_Record() { return g_annex.record; }

void Reset_NAD_State() {
  Eingaben_geaendert();
  g_annex = Annex_State{};
  Reset_NAD_EC2_Deutschland();
  Reset_NADs_EC2_List();
}

NAD_EC0_Params* Get_NAD_EC0_Params() { Prepare_Active_Set(); return &g_annex.record.EC0; }
NAD_EC1_Params* Get_NAD_EC1_Params() { Prepare_Active_Set(); return &g_annex.record.EC1; }
NAD_EC2_Params* Get_NAD_EC2_Params() { Prepare_Active_Set(); return &g_annex.record.EC2; }
NAD_EC3_Params* Get_NAD_EC3_Params() { Prepare_Active_Set(); return &g_annex.record.EC3; }
NAD_EC5_Params* Get_NAD_EC5_Params() { Prepare_Active_Set(); return &g_annex.record.EC5; }
NAD_EC6_Params* Get_NAD_EC6_Params() { Prepare_Active_Set(); return &g_annex.record.EC6; }

const char* Get_Activ_NADName() {
  Load_Application_Definitions();
  if (!g_annex.active_name) Set_Activ_NAD(nullptr);
  return g_annex.active_name->c_str();
}

void Set_Activ_NAD_Name(const char* name) {
  // The copy is made before the previous name is released: name may point
  // into it.
  auto copy = std::make_unique<std::string>(name ? name : kDeutschland_Name);
  g_annex.active_name = std::move(copy);
}

void Set_Activ_NAD(const char* name) {
  // The copy is made before the previous name is released: name may point
  // into it (Set_Activ_NAD(Activ_NADName())).
  const std::string requested = name ? name : "";
  const bool to_default = name == nullptr || requested == kLocal_Name;
  Build_NAD_List();
  g_annex.active_name = std::make_unique<std::string>(to_default ? kDeutschland_Name : requested);
  if (NAD_Trace) std::printf("\nSET: Preparing %s ...\n", g_annex.active_name->c_str());
  Load_Activ_NAD();
  // The warning is for a name that is not in the list. A set that is listed
  // but cannot be read has been reported by the loading, and the project
  // keeps it: no second sheet that says it cannot be found.
  if (!to_default && Project_NADName() != requested)
    Show_NAD_Missing_Warning(requested.c_str(), g_annex.active_name->c_str());
}

void Build_NAD_List() {
  Safeguard_Proper_Version();
  if (g_annex.list.empty()) {
    g_annex.list.push_back({kStandard_Name, kNAD_Standard_Number, 0});
    g_annex.list.push_back({kDeutschland_Name, kNAD_Deutschland_Number, 0});
  } else {
    g_annex.list.resize(2);
  }

  const std::string dram = NAD_Host_Folder("DRAM");
  if (!dram.empty()) {
    // File numbers are consecutive from 1: the scan ends at the first number
    // without a file, and at the capacity of the list.
    for (int n = 1; static_cast<int>(g_annex.list.size()) < kNAD_List_Capacity; ++n) {
      File_Ptr file(KFile_Open(dram + "\\NADS\\" + std::to_string(n) + ".NAD", "r"));
      if (!file) break;
      char head[200];
      NAD_List_Entry entry;
      entry.File_Number = n;
      if (std::fgets(head, sizeof head, file.get())) {
        int number;
        if (std::fscanf(file.get(), " %d", &number) == 1) entry.Set_Number = number;
        Read_Quoted_Name(file.get(), entry.Name);
      }
      g_annex.list.push_back(std::move(entry));
    }
  }
  if (!g_annex.active_name) g_annex.active_name = std::make_unique<std::string>(kDeutschland_Name);
}

void Load_Activ_NAD() {
  g_annex.unreadable_choice.clear();
  if (g_annex.list.size() < 2) Build_NAD_List();
  if (!g_annex.active_name) g_annex.active_name = std::make_unique<std::string>(kDeutschland_Name);

  std::size_t index = 1;
  bool found = false;
  for (std::size_t i = 0; i < g_annex.list.size(); ++i) {
    if (g_annex.list[i].Name == *g_annex.active_name) {
      index = i;
      found = true;
      break;
    }
  }
  if (!found) {
    if (NAD_Trace) std::printf("Can't find %s, taking Deutschland instead\n", g_annex.active_name->c_str());
    *g_annex.active_name = kDeutschland_Name;
    index = 1;
  }
  const NAD_List_Entry entry = g_annex.list[index];
  g_annex.active_number = entry.Set_Number;

  Load_NAD_Standard();
  const char* delivered = index == 0 ? "Standard" : index == 1 ? kDeutschland_Name : nullptr;
  std::string fault;
  const bool loaded = Load_NAD_Set(entry.File_Number, delivered, &g_annex.record, &fault) != 0;
  Apply_DIN_Tables();
  Report_EC1_Fault();
  // The built-in entry 0 is the standard set itself, read or not.
  if (loaded || index == 0) return;

  // The set could not be read completely: the record holds the recommended
  // values of the built-in standard set, which must not be shown under the
  // name of the chosen annex. The engineer is told where the set file is
  // damaged, and the standard set becomes active.
  if (g_annex.shown_set_fault != entry.Name + fault) {
    g_annex.shown_set_fault = entry.Name + fault;
    // Every fault found, one line each: the set file is mended in one go.
    NAD_Message("Installationsfehler",
                {"Das Anwendungsdokument «" + entry.Name + "»", "kann nicht vollständig gelesen werden:", fault,
                 "Es werden die Empfehlungswerte", std::string("«") + kStandard_Name + "» verwendet!",
                 "Das Projekt bleibt mit «" + entry.Name + "» verknüpft."});
  }
  g_annex.unreadable_choice = entry.Name;
  *g_annex.active_name = kStandard_Name;
  g_annex.active_number = kNAD_Standard_Number;
}

void Load_NAD_Standard() {
  // The record is filled anew (a set chosen, read or reset).
  Eingaben_geaendert();
  if (g_annex.first_load) {
    Load_ZIMP_Table_Definitions(&g_annex.record.EC1);
  }
  g_annex.record.Set_Number = kNAD_Standard_Number;
  g_annex.record.User_Set = 0;
  g_annex.record.Variant = 0;
  g_annex.record.Name = "EC-Standard";
  Init_NAD_EC0_Params(&g_annex.record.EC0);
  Init_NAD_EC1_Params(&g_annex.record.EC1);
  Init_NAD_EC2_Params(&g_annex.record.EC2);
  Init_NAD_EC3_Params(&g_annex.record.EC3);
  Init_NAD_EC5_Params(&g_annex.record.EC5);
  Init_NAD_EC6_Params(&g_annex.record.EC6);
  Init_NAD_EC9_Params(&g_annex.record.EC9);
  g_annex.first_load = 0;
}

void Write_Activ_NADName(FILE* file) {
  if (!g_annex.active_name) Set_Activ_NAD(nullptr);
  std::fprintf(file, "\n\nACTIV_NADNAME\n");
  std::fprintf(file, "%s\n", Quote_Text(Project_NADName()).c_str());
}

void Write_Activ_NAD_EC2(FILE* file) { Write_Activ_NADName(file); }

void Read_Activ_NADName(FILE* file) {
  std::string name;
  if (!Find_Section(file, "ACTIV_NADNAME", nullptr)) {
    Set_Activ_NAD(nullptr);
    return;
  }
  Satzleser in(file, Satzleser::Zeilen::ab_Dateianfang);
  const long at = std::ftell(file);
  if (Read_Quoted_Name(file, name) > 0) {
    Set_Activ_NAD(name.c_str());
    return;
  }
  // The section is there but names no set: the default set is taken, and
  // the file counts as not read whole (the finding names the name's line).
  if (at >= 0) std::fseek(file, at, SEEK_SET);
  in.Melden("Name des Anwendungsdokuments fehlt", true);
  Abschnitt_Befund("ACTIV_NADNAME", in, std::string("es gilt \"" + std::string(kDeutschland_Name) + "\"").c_str());
  Set_Activ_NAD(nullptr);
}

void Load_NAD_EC1_DIN1055() {
  g_annex.din_tables = true;
  Apply_DIN_Tables();
  Report_EC1_Fault();
}

void Sync_NAD_EC1_Tables(int design_code) {
  if (design_code == 0 && !g_annex.din_tables)
    Load_NAD_EC1_DIN1055();
  else if (design_code != 0 && g_annex.din_tables)
    Load_NAD_EC1_Eurocode();
}

int Load_NAD_EC1_Eurocode() {
  // Back from DIN: the annex's own tables replace those of DIN 1055-4.
  const bool had_din = g_annex.din_tables;
  g_annex.din_tables = false;
  if (had_din && g_annex.record.Set_Number >= 0 && g_annex.active_name) Load_Activ_NAD();
  return 0;
}

}  // namespace kuvo
