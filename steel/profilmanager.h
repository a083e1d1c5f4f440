// The link to the profile manager of the host environment: whether it is
// installed, its default profile, and running it with a wait box until its
// window closes; the chosen name comes back in the answer file TEMP\PROFIL.
#pragma once

namespace kuvo {

// The start-up entry of the profile choice (Init_Profil_Switches) belongs to
// the shell's module registry; it changes no state here.
// 1 when EXEC\Dorvank.exe exists; found at the first call and kept.
int Is_Profilmanager_Installed();
// Forgets the kept answer (tests only: the answer is kept for the process).
void Reset_Profilmanager_Installed();
// Keeps a copy of the name with every blank replaced by '~'; null: none.
void Set_Profilmanager_Default(const char* name);
const char* Get_Profilmanager_Default();
// Runs the manager (mode 0: the older program without waiting) and answers
// the chosen name (a buffer valid until the next run) or null. It waits up
// to 30 tests for the manager's window, then as long as the window is open
// or the manager's process runs, without a time limit.
const char* Run_Profilmanager(int mode);
// The pauses of that wait in ms: between the tests of the window (100) and
// between the frames of the animation (60); 0 or less restores them (tests
// only: shorter pauses keep a test of a late manager short).
void Set_Profilmanager_Takt(int test_ms, int frame_ms);

}  // namespace kuvo
