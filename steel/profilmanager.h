// The link to the profile manager of the host environment: whether it is
// installed, its default profile, and running it with a wait box until its
// window closes; the chosen name comes back in the answer file TEMP\PROFIL.
#pragma once

#include <string>

namespace kuvo {

// The start-up entry of the profile choice (Init_Profil_Switches) belongs to
// the shell's module registry; it changes no state here.
// 1 when EXEC\Dorvank.exe exists, looked for at each call (the profile
// library keeps its first answer: Profil_Bibliothek::Profilmanager_Installiert).
int Find_Profilmanager();

class Profil_Bibliothek;

// One choice of a profile in the manager, owned by the dialog that asks for
// it: the default profile offered, the pauses of the wait and the answer.
class Profilmanager_Dialog {
 public:
  // Keeps a copy of the name with every blank replaced by '~'; null: none.
  void Set_Default(const char* name);
  const char* Default() const;
  // The pauses of the wait in ms: between the tests of the window (100) and
  // between the frames of the animation (60); 0 or less restores them
  // (shorter pauses keep a test of a late manager short).
  void Set_Takt(int test_ms, int frame_ms);
  // Runs the manager of the library's answer (Profilmanager_Installiert,
  // found once per run, so that the window offers the file the checks read:
  // a manager installed during the run is not started; the older program
  // gets "DATEI=PROFIL") (mode 0: the older program without waiting) and answers
  // the whole answer file with the blanks and line ends before and after it
  // removed (valid until the next run of this dialog), or null. It
  // waits up to 30 tests for the manager's window, then as long as the
  // window is open or the manager's process runs, without a time limit.
  const char* Run(Profil_Bibliothek& library, int mode);

 private:
  std::string default_;
  bool has_default_ = false;
  std::string answer_;
  int test_ms_ = 100;  // tests of the manager's window
  int frame_ms_ = 60;  // frames of the animation
};

}  // namespace kuvo
