#include "model/undo.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "common/cp850.h"
#include "common/changes/eingabestand.h"
#include "common/files/kfile.h"
#include "common/widgets/progress.h"
#include "common/ttool.h"
#include "host/velkwin.h"
#include "model/project.h"
#include "common/usermsg.h"
#include "common/textwidth.h"

namespace kuvo {
namespace {

struct Undo_Ring {
  int slot = 0;   // the slot the next snapshot is written to
  int count = 0;  // how many snapshots can be restored
  int redo = 0;
  std::array<std::string, UNDO_SLOTS> text;
};

// The snapshots, the choice that answers instead of the sheet (a test's),
// and the centre of the choice sheet, which follows the user's moves.
struct Undo_State {
  Undo_Ring ring;
  int (*chooser)() = nullptr;
  int centre_x = 500, centre_y = 150;
};
// Process state: the undo history of the one model the program edits.
Undo_State g_undo;

// The text cut to `max` characters (not bytes: texts are UTF-8).
std::string Cut_Characters(const std::string& text, int max) {
  std::size_t pos = 0;
  int n = 0;
  while (pos < text.size() && n < max) {
    Utf8_Next(text, pos);
    ++n;
  }
  return text.substr(0, pos);
}

// Writes the present state into `path`, with the cross-sections of `slot`.
bool Write_State(const std::string& path, int slot) {
  FILE* f = KFile_Open(path, "w");
  if (f == nullptr) return false;
  const int cursor = setMouseCursor_(6);  // the host's wait cursor
  if (Project_Neighbour_Hooks().Write_KXQ_File != nullptr)
    Project_Neighbour_Hooks().Write_KXQ_File(slot);
  Write_Project_Sections(f);
  const bool stream_ok = std::ferror(f) == 0;
  const bool ok = std::fclose(f) == 0 && stream_ok;
  setMouseCursor_(cursor);
  return ok;
}

// Reads a state written by Write_State. A file that cannot be opened or that
// is no project file leaves the model unchanged and answers false.
bool Read_State(const std::string& path, int slot) {
  FILE* f = KFile_Open(path, "r");
  if (f == nullptr) return false;
  if (Find_Section(f, "#BASICS", nullptr) == 0 || Find_Section(f, "#OBJECTS", nullptr) == 0) {
    std::fclose(f);
    return false;
  }
  const int cursor = setMouseCursor_(6);
  if (Project_Neighbour_Hooks().Read_KXQ_File != nullptr)
    Project_Neighbour_Hooks().Read_KXQ_File(slot);
  Read_Project_Sections(f);
  std::fclose(f);
  setMouseCursor_(cursor);
  return true;
}

void Report_Undo_Failure(const std::string& what, const std::string& path) {
  Show_User_Message("Fehler", {what, path});
}

bool File_Time(const std::string& path, struct timespec& t) {
  struct stat st {};
  if (::stat(Native_Path(path).c_str(), &st) != 0) return false;
  t = st.st_mtim;
  return true;
}

bool Newer(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

bool Can_Open(const std::string& path) {
  FILE* f = std::fopen(Native_Path(path).c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// The snapshot replaces the project file in one step, as a save does: a
// project file that is a link stays one, a write-protected one is not
// replaced, the file's mode is kept. The snapshot goes once it is in place.
bool Take_Snapshot_As_Project(const std::string& snap, const std::string& project) {
  std::string bytes;
  if (!Read_File_Bytes(snap, bytes) || !Write_File_Atomic(project, bytes)) return false;
  std::remove(Native_Path(snap).c_str());
  return true;
}

}  // namespace

std::string Undo_Snapshot_Path(int slot) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "_%03d.INP", slot);
  return Get_Project_Component() + buf;
}

std::string Redo_File_Path() { return Get_Project_Component() + "_RDO.INP"; }

int Get_Undo_Count() { return g_undo.ring.count; }
int Get_Undo_Slot() { return g_undo.ring.slot; }
int Is_Redo_Available() { return g_undo.ring.redo; }

bool Store_Undo_Snapshot(const std::string& description) {
  // An edit follows: the results of the present state will not stand for it.
  Eingaben_geaendert();
  // A new operation follows: the redo state is no longer offered.
  g_undo.ring.redo = 0;
  const std::string path = Undo_Snapshot_Path(g_undo.ring.slot);
  if (!Write_State(path, g_undo.ring.slot)) {
    Report_Undo_Failure("Die UNDO-Sicherung konnte nicht geschrieben werden:", path);
    return false;
  }
  g_undo.ring.text[static_cast<std::size_t>(g_undo.ring.slot)] = Cut_Characters(description, UNDO_TEXT_MAX);
  if (g_undo.ring.count < UNDO_SLOTS) ++g_undo.ring.count;
  g_undo.ring.slot = (g_undo.ring.slot + 1) % UNDO_SLOTS;
  return true;
}

int Undo_Redo(int choice) {
  if (g_undo.ring.count == 0 && g_undo.ring.redo == 0) return 0;
  const bool interactive = choice <= 0;
  int what = choice < 0 ? -choice : choice;
  if (choice == 0) what = g_undo.ring.redo != 0 ? Edit_Undo_Redo() : 1;

  if (what == 1) {
    if (g_undo.ring.count == 0) return 0;
    const int prev = (g_undo.ring.slot + UNDO_SLOTS - 1) % UNDO_SLOTS;
    const int old_redo = g_undo.ring.redo;
    if (interactive) {
      // The present state is kept for redo; without it the undo would lose it.
      if (!Write_State(Redo_File_Path(), 99)) {
        Report_Undo_Failure("Der aktuelle Zustand konnte nicht gesichert werden:", Redo_File_Path());
        return 0;
      }
      g_undo.ring.redo = 1;
    }
    if (!Read_State(Undo_Snapshot_Path(prev), prev)) {
      g_undo.ring.redo = old_redo;
      Report_Undo_Failure("Die UNDO-Sicherung konnte nicht gelesen werden:",
                          Undo_Snapshot_Path(prev));
      return 0;
    }
    g_undo.ring.slot = prev;
    --g_undo.ring.count;
    return 1;
  }
  if (what == 2) {
    if (g_undo.ring.redo == 0) return 0;
    if (!Read_State(Redo_File_Path(), 99)) {
      Report_Undo_Failure("Der REDO-Zustand konnte nicht gelesen werden:", Redo_File_Path());
      return 0;
    }
    g_undo.ring.redo = 0;
    g_undo.ring.slot = (g_undo.ring.slot + 1) % UNDO_SLOTS;
    if (g_undo.ring.count < UNDO_SLOTS) ++g_undo.ring.count;
    return 1;
  }
  return 0;  // the sheet was left
}

int Is_Undo_Redo_Possible() { return (g_undo.ring.count > 0 || g_undo.ring.redo != 0) ? 1 : 0; }

std::string Get_Undo_Redo_Text() {
  if (g_undo.ring.count == 0 && g_undo.ring.redo == 0) return "";
  if (g_undo.ring.count == 0) return "Wiederherstellen";
  const int newest = (g_undo.ring.slot + UNDO_SLOTS - 1) % UNDO_SLOTS;
  std::string text = "Rückgängig machen:\n" + g_undo.ring.text[static_cast<std::size_t>(newest)];
  if (g_undo.ring.redo != 0) text += "\noder Wiederherstellen";
  return text;
}

void Set_Undo_Redo_Chooser(int (*chooser)()) { g_undo.chooser = chooser; }

// The choice sheet "UNDO oder REDO" around a remembered screen point that
// follows the sheet when the user moves it.
int Edit_Undo_Redo() {
  if (g_undo.chooser != nullptr) return g_undo.chooser();
  int& centre_x = g_undo.centre_x;
  int& centre_y = g_undo.centre_y;
  const int newest = (g_undo.ring.slot + UNDO_SLOTS - 1) % UNDO_SLOTS;
  const std::string& text = g_undo.ring.text[static_cast<std::size_t>(newest)];
  // Wide enough for the longer of its two texts (at x 50) and 12 pixels
  // to the frame.
  constexpr const char* kRedo_Text = "letztes UNDO rückgängig machen";
  const int w = std::max(261, std::max(Get_Text_Width(text.c_str()), Get_Text_Width(kRedo_Text)) + 62);
  const int h = 118;
  int x1 = centre_x - w / 2, y1 = centre_y - h / 2;
  int x2 = x1 + w - 1, y2 = y1 + h - 1;
  Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
  Activate_Call_Allways_Function_(0);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 0, "UNDO oder REDO", 0);
  Set_Prop_Sheet_Help_Topic_("UNDO");  // F1: the guide's section on saving and undo
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  pxDrawTransparentDIB_("undobuts.bmp", x1 + 8, y1 + 28, x1 + 42, y1 + 106, 0, 0, 192, 192, 192);
  Draw_Funny_Text_to_PS_(x1 + 50, y1 + 38, "Rückgängigmachen (UNDO):", 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 50, y1 + 54, text.c_str(), 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 50, y1 + 82, "Wiederherstellen (REDO):", 0x1000, 2);
  Draw_Funny_Text_to_PS_(x1 + 50, y1 + 98, kRedo_Text, 0x1000, 2);
  const int undo = Add_Button_to_PS_(x1 + 8, y1 + 28, 34, 34, 1, "UNDO");
  Add_Button_to_PS_(x1 + 8, y1 + 72, 34, 34, 2, "REDO");
  if (g_undo.ring.count == 0) Change_Activity_PS_(undo, 0);
  Set_Windows_Break_Button_(3);  // the close button
  // Enter: UNDO, where the pointer stands; REDO when nothing is left to undo.
  Set_Windows_OK_Button_(g_undo.ring.count > 0 ? 1 : 2);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(undo, 17, 17);
  const int event = Edit_Prop_Sheet_();
  Undefine_Prop_Sheet_();
  centre_x += dx;
  centre_y += dy;
  return (event == 1 || event == 2) ? event : 3;
}

void Delete_Undo_Files() {
  for (int i = 0; i < UNDO_SLOTS; ++i) std::remove(Native_Path(Undo_Snapshot_Path(i)).c_str());
  std::remove(Native_Path(Redo_File_Path()).c_str());
  if (Project_Neighbour_Hooks().Delete_KXQ_Undo_Files != nullptr)
    Project_Neighbour_Hooks().Delete_KXQ_Undo_Files();
  g_undo.ring = Undo_Ring{};
}

void Finish_Undo_Files(bool project_saved) {
  if (project_saved) Delete_Undo_Files();
}

void Check_Crash_Recovery() {
  int newest = -1;
  struct timespec newest_time {};
  for (int i = 0; i < UNDO_SLOTS; ++i) {
    const std::string path = Undo_Snapshot_Path(i);
    struct timespec t {};
    if (!Can_Open(path) || !File_Time(path, t)) continue;
    if (newest < 0 || Newer(t, newest_time)) {  // equal times: the lower slot stays
      newest = i;
      newest_time = t;
    }
  }
  if (newest < 0) return;

  const std::string project = Project_File_Path();
  struct timespec project_time {};
  File_Time(project, project_time);  // zero when there is none

  bool keep_snapshots = false;
  if (Newer(newest_time, project_time)) {
    const Message_Symbol symbol{3, 1, 5, 20};
    const bool yes = Ask_User_Yes_No(
        "Nachfrage",
        {"Es existieren noch alte, temporäre UNDO-Sicherungen,",
         "die nach der letzten globalen Sicherung gespeichert",
         "wurden! Dies lässt auf einen irregulären Abbruch", "der vorangegangenen Sitzung schließen.",
         " ", "Soll die letzte temporäre Sicherung anstelle der",
         "älteren globalen Sicherung geladen werden?"},
        &symbol);
    if (yes) {
      // One rename replaces the project file: it is never deleted before the
      // snapshot has taken its place. The file it replaces is kept beside it
      // (the user may have kept it on purpose, e.g. when it was not read
      // whole and the last run ended without saving).
      const std::string snap = Undo_Snapshot_Path(newest);
      std::string backup;
      bool kept = true;
      if (Is_Regular_File(project)) {
        std::string bytes;
        backup = Project_Backup_Path();
        kept = !backup.empty() && Read_File_Bytes(project, bytes) && Write_File_Atomic(backup, bytes);
      }
      if (!kept) {
        keep_snapshots = true;
        Show_User_Message("Fehler", {"Die bisherige Projektdatei konnte nicht gesichert werden.",
                                     "Die Projektdatei bleibt unverändert; die temporäre",
                                     "Sicherung bleibt erhalten als " + snap});
      } else if (!Take_Snapshot_As_Project(snap, project)) {
        keep_snapshots = true;
        Show_User_Message("Fehler", {"Die temporäre Sicherung konnte nicht übernommen werden.",
                                     "Die Projektdatei bleibt unverändert; die Sicherung",
                                     "bleibt erhalten als " + snap});
      } else if (Project_Neighbour_Hooks().Recover_KXQ_File != nullptr) {
        // The snapshot's imported cross-sections go along with it.
        Project_Neighbour_Hooks().Recover_KXQ_File(newest);
      }
    }
  }
  if (keep_snapshots) return;
  for (int i = 0; i < UNDO_SLOTS; ++i) std::remove(Native_Path(Undo_Snapshot_Path(i)).c_str());
  if (Project_Neighbour_Hooks().Delete_KXQ_Undo_Files != nullptr)
    Project_Neighbour_Hooks().Delete_KXQ_Undo_Files();
}

}  // namespace kuvo
