// Operations of optional modules that the shell calls: the exchange sheets
// of the sibling programs and the switches of the thin-walled sections.
// A module that is part of the build hands its operations over at start-up
// (Register_Modules); an entry left null is not in this build: the exchange
// buttons then say so in plain words, the switches are simply not set.
#pragma once

namespace kuvo {

struct Shell_Modules {
  void (*Edit_KWEX_Positions_Sheet)() = nullptr;
  int (*Edit_ESKO_Import_Sheet)() = nullptr;  // 1 when walls were imported
  void (*Edit_ESKO_Export_Sheet)() = nullptr;
  // Profile-manager link, once at start-up.
  void (*Init_Profil_Switches)() = nullptr;
  // Outline pipeline and extended analysis switches, at every build of the
  // main sheet.
  void (*Set_DWQB_Build_Switches)() = nullptr;
};
Shell_Modules& Get_Shell_Modules();

// The calls the shell makes; each does what the module does, or what the
// shell does without it.
void Edit_KWEX_Positions_Sheet();
int Edit_ESKO_Import_Sheet();
void Edit_ESKO_Export_Sheet();
void Init_Profil_Switches();
void Set_DWQB_Build_Switches();

}  // namespace kuvo
