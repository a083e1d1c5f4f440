#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "codes/nad.h"
#include "codes/nadold.h"
#include "document/nadprint.h"
#include "codes/alguete.h"
#include "codes/stguete.h"
#include "common/files/component_files.h"
#include "common/files/jztglue.h"
#include "common/files/kfile.h"
#include "common/usermsg.h"
#include "distribution/vloadsum.h"
#include "exchange/deckentafel.h"
#include "exchange/kwex_editor.h"
#include "exchange/kwex_plan.h"
#include "exchange/kwex_print.h"
#include "exchange/kwex_run.h"
#include "host/env.h"
#include "host/velkwin.h"
#include "loads/actions.h"
#include "loads/eq_auto.h"
#include "loads/lastschema.h"
#include "loads/wind_chapter.h"
#include "loads/wind_pages.h"
#include "model/history.h"
#include "shell/help_guide.h"
#include "shell/importexport.h"
#include "shell/mainsheet.h"
#include "distribution/calc.h"
#include "distribution/calc_module.h"
#include "distribution/ergebnisstand.h"
#include "distribution/pages.h"
#include "distribution/splitopts.h"
#include "distribution/tab3.h"
#include "loads/actions_tab.h"
#include "loads/eq_auto.h"
#include "loads/lastschema.h"
#include "loads/storey_tables.h"
#include "shell/modules.h"
#include "timber/metall_provider.h"
#include "shell/walltable.h"
#include "shell/wallsheet.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/solidtimber/vollholz.h"
#include "model/objekt.h"
#include "shell/planraster.h"
#include "shell/planwindow.h"
#include "document/document.h"
#include "document/printprops.h"
#include "model/project.h"
#include "model/paths.h"
#include "model/undo.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/requests.h"
#include "walltypes/userdef/userdef.h"

namespace kuvo {
namespace {

// What start-up fixes: the paths (handed to the model at each step) and the
// program's name for messages on standard error.
struct Startup_State {
  Program_Paths paths;
  std::string program_name = "kuvo";
};
// Process state: fixed once at start-up for the run.
Startup_State g_start;

void Print_Usage(const char* argv0) {
  std::printf("usage: %s Bauteilkennung\n", Program_Name(argv0).c_str());
  std::fflush(stdout);
}

// The component is open in another copy of the program: says who holds it,
// on the screen and on standard error.
void Report_Component_Held(const Lock_Holder& holder) {
  const std::string& name = g_start.program_name;
  const std::string& component = g_start.paths.component;
  std::string who = holder.Known() ? "Prozess " + std::to_string(holder.pid) : std::string("unbekanntes Programm");
  if (!holder.host.empty()) who += " auf dem Rechner " + holder.host;
  if (!holder.since.empty()) who += ", seit " + holder.since;
  std::vector<std::string> lines{"Das Bauteil " + component + " wird bereits bearbeitet:", who + ".",
                                 " ", "Diese zweite Bearbeitung wird beendet, ohne etwas zu lesen",
                                 "oder zu ändern."};
  if (!holder.Known() || holder.elsewhere) {
    lines.push_back(" ");
    lines.push_back("Läuft dort keine Bearbeitung mehr, kann die Sperrdatei");
    lines.push_back(Component_Lock_Path(component) + " gelöscht werden.");
  }
  Show_User_Message("Fehler", lines);
  std::fprintf(stderr, "%s: Das Bauteil %s wird bereits bearbeitet (%s)\n", name.c_str(), component.c_str(),
               who.c_str());
  std::fflush(stderr);
}

// No lock can be read or made: says what is wrong and what to do, and asks
// whether the component is to be edited without one (on the screen; a
// second copy could then edit it at the same time). Answers the user's word.
bool Confirm_Run_Without_Lock(const Lock_Result& lock) {
  const std::string& component = g_start.paths.component;
  const std::string lock_name = Component_Lock_Path(component);
  const Lock_Problem_Text text = Describe_Lock_Problem(lock, lock_name);
  std::vector<std::string> lines = text.what;
  lines.insert(lines.end(), text.todo.begin(), text.todo.end());
  lines.insert(lines.end(), {" ", "Ohne Sperre kann das Bauteil " + component + " zugleich in einer",
                             "zweiten Bearbeitung geöffnet werden; was die eine speichert,",
                             "kann die andere überschreiben.", " ",
                             "Soll das Bauteil trotzdem ohne Sperre bearbeitet werden?"});
  if (Ask_User_Yes_No("Nachfrage", lines)) return true;
  const std::string why = text.what.size() > 1 ? text.what[0] + " " + text.what[1] : lock_name;
  std::fprintf(stderr, "%s: %s - Bearbeitung nicht begonnen\n", g_start.program_name.c_str(), why.c_str());
  std::fflush(stderr);
  return false;
}

// Characters of a UTF-8 text: bytes that do not continue a sequence.
int Utf8_Chars(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string Program_Name(const char* argv0) {
  if (argv0 == nullptr || *argv0 == '\0') return "kuvo";
  const std::string path(argv0);
  const std::size_t cut = path.find_last_of("/\\");
  const std::string base = cut == std::string::npos ? path : path.substr(cut + 1);
  return base.empty() ? "kuvo" : base;
}

std::string Component_Id_Problem(std::string_view id) {
  if (id.empty()) return "die Bauteilkennung ist leer";
  if (Utf8_Chars(id) > kMax_Component_Chars)
    return "die Bauteilkennung hat mehr als " + std::to_string(kMax_Component_Chars) + " Zeichen";
  if (id.front() == '/' || id.front() == '\\' || (id.size() >= 2 && id[1] == ':'))
    return "die Bauteilkennung muss im Arbeitsordner liegen (keine absolute Angabe)";
  std::size_t start = 0;
  while (start <= id.size()) {
    std::size_t end = id.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = id.size();
    if (id.substr(start, end - start) == "..")
      return "die Bauteilkennung darf den Arbeitsordner nicht verlassen (\"..\")";
    start = end + 1;
  }
  return std::string();
}

bool Is_Valid_Component_Id(std::string_view id) { return Component_Id_Problem(id).empty(); }

bool Startup_Begin(int argc, const char* const* argv, int& exit_code) {
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  g_start.program_name = Program_Name(argv0);

  // Step 1: the component identifier.
  if (argc < 2) {
    Print_Usage(argv0);
    exit_code = 0;
    return false;
  }
  if (argv[1] == nullptr || !Is_Valid_Component_Id(argv[1])) {
    Print_Usage(argv0);
    // The rule that was broken, for whoever started the program.
    const std::string why = argv[1] == nullptr ? "keine Bauteilkennung" : Component_Id_Problem(argv[1]);
    std::fprintf(stderr, "%s: %s\n", Program_Name(argv0).c_str(), why.c_str());
    std::fflush(stderr);
    exit_code = 1;
    return false;
  }

  // Step 2: component and document path.
  g_start.paths.component = argv[1];
  g_start.paths.document = g_start.paths.component + "_DOC.QDL";
  CurOb_Set_Component_(g_start.paths.component.c_str());
  Set_Program_Paths(g_start.paths);

  // Step 3: the host folders, in this order; a missing one ends the program
  // before anything is opened, with one line on standard error that names
  // the variable.
  const auto missing = [&](const char* variable) {
    std::fprintf(stderr, "%s: die Umgebungsvariable %s (Ordner des Hosts) fehlt oder ist leer\n",
                 Program_Name(argv0).c_str(), variable);
    std::fflush(stderr);
    exit_code = 1;
    return false;
  };
  const char* exec = JZTGetEnv_("EXEC");
  if (exec == nullptr) return missing("JZT_EXEC");
  const char* dram = JZTGetEnv_("DRAM");
  if (dram == nullptr) return missing("JZT_DRAM");
  const char* temp = JZTGetEnv_("TEMP");
  if (temp == nullptr) return missing("JZT_TEMP");
  g_start.paths.exec = exec;
  g_start.paths.dram = dram;
  g_start.paths.temp = temp;
  g_start.paths.data = Native_Path(g_start.paths.exec + "\\7R-KUVO\\DATA");
  Set_Program_Paths(g_start.paths);
  exit_code = 0;
  return true;
}

// The modules hand their project-file sections and document chapters to
// the shell before anything is read or written.
namespace {

// The wall-type modules, each through its one registration. The property
// sheet takes its pages from the registered modules; the preparation and
// completion of its working copy run through one pair of hooks.
void Register_Walltype_Modules() {
  Register_Frei();
  Register_Mauerwerk();
  Register_Stahlbeton();
  Register_Stahl();
  Register_Holz();
  Register_Vollholz();
  // One pair of hooks around the sheet: every module's preparation and
  // completion runs in it, by material code.
  Set_Properties_Copy_Hooks(
      [](Objekt_Eigenschaften& c) {
        for (int material = 0; material < 6; ++material)
          if (auto* f = Get_Walltype_Module(material)->Prepare_Props) f(c);
      },
      [](Objekt_Eigenschaften& c) {
        for (int material = 0; material < 6; ++material)
          if (auto* f = Get_Walltype_Module(material)->Apply_Props) f(c);
      });
  // The check before "bestätigen": the module of the material shown.
  Set_Properties_Check_Hook([](const Objekt_Eigenschaften& c) {
    const Walltype_Module* m = Module_of_Element(c.Material, c.Stuetze);
    return m != nullptr && m->Check_Props != nullptr ? m->Check_Props(c) : std::string();
  });
}

}  // namespace

void Register_Modules() {
  Register_Project_Section("#PRINTPROPS", &Read_PrintProps, &Write_PrintProps);
  // The project's national annex (the reader also takes "ACTIV_NAD_EC2").
  Register_Project_Section("ACTIV_NADNAME", &Read_Project_NAD, &Write_Activ_NADName);
  // The annex chapters of the materials present (print switch 86).
  Document_Chapter_Writers& chapters = Document_Chapters();
  chapters.print_nad_ec2 = &Print_NAD_EC2_Params;
  chapters.print_nad_ec3 = &Print_NAD_EC3_Params;
  chapters.print_nad_ec5 = &Print_NAD_EC5_Params;
  chapters.print_nad_ec6 = &Print_NAD_EC6_Params;
  // The timber library names plates and fastener steels from the grade and
  // alloy tables; its material lists copy the names once, so this comes
  // before anything builds them.
  static const timber::Holz_Metall_Provider metall{&Get_StGuete_fu, &Get_StGuete_Name, &Get_AlGuete_Name,
                                                   &Get_AlGuete_fu};
  timber::Set_Holz_Metall_Provider(&metall);
  Register_PlateShemes_Section();
  Register_PlateShemes_Chapter();
  Register_Actions_Module();
  Register_EQ_Module();
  Register_Plan_Aid_Sections();
  Register_Windloads_Chapter();
  Register_Calculation_Module();
  Set_Wind_Start_Zonenprogramm(&Start_ZIMP);
  // Per-wall loads and slab ordinates point at their elements.
  Add_Objekt_Free_Hook(&Drop_Objekt_Wandlasten);
  Add_Objekt_Free_Hook(&Forget_Lastschema_Objekt);
  Register_Walltype_Modules();

  // Import and export sheets of the plate program.
  Register_ESKO_Exchange();

  // Timber floor diaphragm positions: chapter "#XK31-DATA".
  Register_XK31_Section();
  // A host object file that an ended run of the timber program left
  // rewritten is put back from its side file.
  Recover_Host_Object_File();
  // Their document chapter (the last one), their result page under
  // "Nachtrag" of tab 5 while positions exist, and the editor its second
  // button opens.
  chapters.print_deckentafelpositionen = &Print_Deckentafelpositionen;
  Set_Deckentafel_Hooks(&Get_Anzahl_Deckentafelpositionen, &Fill_Deckentafel_Result_Page);
  Set_KWEX_Editor_Fct(&Edit_KWEX_Positions_Sheet);
  Set_Positionsplan_Status_Hook(static_cast<void (*)(const char*)>(&Show_Plan_Status_Text));
  Get_Shell_Modules().Edit_KWEX_Positions_Sheet = &kwex::Edit_KWEX_Positions_Sheet;
  Connect_Main_Sheet();
}

int Startup_Continue() {
  // Step 4: graphics, host glue, fonts and sheets.
  Init_Grafik_Mode_();
  Init_Host_Interface();
  Init_RFont_();
  Init_Prop_Sheets_();
  Set_Prop_Sheet_Shadow_(3, 3, 14, 28);
  const int W = _NPIXEL_X, H = _NPIXEL_Y;

  // The component is taken for this copy before anything of it is read or
  // written: a component open in another copy is left to it, its undo
  // snapshots and the files it is writing included. The lock goes at every
  // end (an exit handler removes it).
  // (The lock itself is the component files' one record, common/component_files.)
  const Lock_Result lock = Lock_Component(g_start.paths.component);
  // A lock that cannot be read or made: the component is edited without
  // one only on the user's word.
  if (lock.state == Lock_State::Held ||
      (lock.state == Lock_State::Unavailable && !Confirm_Run_Without_Lock(lock))) {
    if (lock.state == Lock_State::Held) Report_Component_Held(lock.holder);
    Exit_Prop_Sheets_();
    Exit_Grafik_Mode_();
    return 1;
  }

  // Step 5: frame callbacks and sizes.
  JZTSetCloseFct_(&Main_Close_Fct);
  JZTSetSizeFct_(&Main_Size_Fct);
  JZTSetMinMaxSize_(980, 750, W, H);

  // Step 6: the frame title.
  JZTSetFrameTitle_(CurOb_Basicname_());

  // Step 7: profile-manager link and outline pipeline.
  Init_Profil_Switches();

  Register_Modules();

  // Step 8: desk-global options.
  Read_Desk_Options();

  // Step 9: mouse restriction and sheet base.
  Init_Mouse_Move_Restriction_(0, 0, W - 1, H - 1);
  Set_Prop_Sheet_Screen_Base_(2, 2, W - 10, H - 10);

  // Step 10: colours.
  _MENUE_LIN_CI = Nearest_Color_Index_(0, 0, 0);
  pxBgc_(Nearest_RGB_Color_(255, 251, 240));
  pxCls_();

  // Step 11: help viewer.
  Init_Helpview_(g_start.paths.data.c_str(), "KUVO.HLP");
  Init_Help_Guide();

  // Step 12: history.
  Write_History("Start der Bearbeitung");
  if (lock.state == Lock_State::Taken_Over) Write_History(Lock_Taken_Over_History_Text(lock.holder));
  if (lock.state == Lock_State::Unavailable) {
    const Lock_Problem_Text text = Describe_Lock_Problem(lock, Component_Lock_Path(g_start.paths.component));
    std::string why;
    for (const std::string& w : text.what) why += (why.empty() ? "" : " ") + w;
    Write_History("Bearbeitung ohne Sperre auf Wunsch des Benutzers: " + why);
  }

  // Step 13: defaults record of new walls (masonry), each material's part.
  Init_Default_Eigenschaften();

  // Step 14: crash recovery; step 15: the project file. Temporary files of
  // a save that was interrupted are removed first (the files they were to
  // replace are whole, old or new) and named in the history.
  for (const std::string& name : Remove_Interrupted_Save_Files()) Write_History(Leftover_History_Text(name));
  Check_Crash_Recovery();
  Read_Project_File();
  // A component whose project file was not read (a new one, a file not
  // recognised) has the slab load scheme "standard" as every project read
  // has it (the reader selects the first scheme): what it saves then reads
  // back as it was. After a read this changes nothing.
  Select_Lastschema(0);

  // Test support: the new process of the results comparison (see
  // Vergleiche_mit_neuem_Prozess) calculates the project it read, writes
  // its values and ends; it shows no sheet and saves nothing.
  if (const char* abzug = std::getenv("KUVO_NEUER_PROZESS"); abzug != nullptr && *abzug != '\0') {
    // Test support: a new process that fails (the comparison quotes what it
    // wrote to its standard error).
    if (const char* fehler = std::getenv("KUVO_PRUEFUNG_NEUER_PROZESS_FEHLER"); fehler != nullptr && *fehler != '\0') {
      std::fprintf(stderr, "%s\n", fehler);
      Unlock_Component();
      return 5;
    }
    Start_Calculation();
    const bool written = Schreibe_Ergebnis_Abzug(abzug);
    Unlock_Component();
    return written ? 0 : 4;
  }

  // Step 16: the main loop; a resize makes it build the sheet anew.
  Run_Main_Sheet();
  while (Is_Main_Rebuild_Pending()) {
    Lasteinflussflaechen_Gueltig() = 0;
    Run_Main_Sheet();
  }

  // Step 17.
  Write_History("Bearbeitung beendet");
  Unlock_Component();
  return 0;
}

}  // namespace kuvo
