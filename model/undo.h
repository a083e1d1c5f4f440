// Undo, redo and crash recovery.
//
// Every editing operation stores a snapshot of the whole project before it
// changes anything: a ring of 10 project files "%s_000.INP" to "%s_009.INP"
// beside the project file, and one redo state "%s_RDO.INP" that keeps the
// state an interactive undo replaced. Snapshots left over at the next start
// show an irregular end; the start-up offers the newest of them.
#pragma once

#include <string>

namespace kuvo {

constexpr int UNDO_SLOTS = 10;
constexpr int UNDO_TEXT_MAX = 87;  // characters of a description

// Stores the present project as the newest snapshot. Answers false when the
// snapshot could not be written; the ring then does not move.
bool Store_Undo_Snapshot(const std::string& description);

// choice 0 interactive (asks when both are possible), 1 or -1 undo, 2 or -2
// redo. Answers 1 when a state was restored, else 0 (also when the snapshot
// could not be read; the model then stays as it was).
int Undo_Redo(int choice);
int Is_Undo_Redo_Possible();
std::string Get_Undo_Redo_Text();

// The choice sheet "UNDO oder REDO": 1 UNDO, 2 REDO, 3 nothing (the sheet
// was left). A chooser set here answers instead of the sheet (tests).
int Edit_Undo_Redo();
void Set_Undo_Redo_Chooser(int (*chooser)());

// Deletes the snapshots and the redo file and empties the ring.
void Delete_Undo_Files();
// Clean-up at "Ende": the snapshots are deleted only when the project file
// was saved; otherwise they stay for the crash recovery of the next start.
void Finish_Undo_Files(bool project_saved);

// Start-up test before the project file is read.
void Check_Crash_Recovery();

// Ring state (tests, the undo button).
int Get_Undo_Count();
int Get_Undo_Slot();
int Is_Redo_Available();
std::string Undo_Snapshot_Path(int slot);
std::string Redo_File_Path();

}  // namespace kuvo
