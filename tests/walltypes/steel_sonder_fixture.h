// Fixture of the imported-section tests: a temporary folder holding the
// component (identifier "<folder>/HAUS1") and EXEC, the cross-section list
// and the imported sections emptied around each test, user messages
// captured, and two answer texts of the cross-section program:
//   thin-walled: a T of three lines, the flange two lines of 5 cm at 1 cm,
//     the web 10 cm at 1.5 cm: A = 2·5·1 + 10·1.5 = 25 cm², centroid
//     z = 15·5/25 = 3.0 cm from the flange's axis;
//   thick-walled: a rectangle 20 × 10 cm as one polygon.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/usermsg.h"
#include "model/project.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "walltypes/steel/stahl.h"

namespace kuvo::test {

inline const char* const kT_Name = "T-Profil 100x100x10     ";  // 24 characters
inline const char* const kRechteck_Name = "Rechteck 200x100        ";

inline std::string T_Antwort(const char* extra_values = "", const char* newlines = "") {
  return std::string("PLAV-EXPORT V.2\nOBJECT 1 0 0 «") + kT_Name +
         "»\n"
         "VALUES\n"
         ".A__ 25.0\n.IMM 208.33\n.INN 83.33\n.HZ_ 10.5\n.BY_ 10.0\n.EY_ 0.0\n.EZ_ 3.0\n.IT_ 6.667\n" +
         extra_values +
         "NODES 4\n 1 -5.0 0.0\n 2 5.0 0.0\n 3 0.0 0.0\n 4 0.0 10.0\n"
         "LINES 3\n 1 1 3 1.0\n 2 3 2 1.0\n 3 3 4 1.5\n" +
         newlines;
}

inline std::string Rechteck_Antwort() {
  return std::string("PLAV-EXPORT V.2\nOBJECT 2 0 0 «") + kRechteck_Name +
         "»\n"
         "VALUES\n"
         ".A__ 200.0\n.IMM 1666.67\n.INN 6666.67\n.HZ_ 10.0\n.BY_ 20.0\n.I11 6666.67\n.I22 1666.67\n"
         ".W1+ 666.67\n.IT_ 4577.0\n"
         "POLYS 0\n4\n 1 -10.0 -5.0 0.0\n 2 10.0 -5.0 0.0\n 3 10.0 5.0 0.0\n 4 -10.0 5.0 0.0\n";
}

struct Gefangene_Meldung {
  std::string title;
  std::vector<std::string> lines;
};

inline std::vector<Gefangene_Meldung>& Meldungen() {
  static std::vector<Gefangene_Meldung> m;
  return m;
}

class Sonder_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kuvo_sonder_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "exec");
    setenv("JZT_EXEC", (dir_ / "exec").c_str(), 1);
    setenv("STANDIN_DIR", dir_.c_str(), 1);
    unsetenv("STANDIN_PLAV_ANSWER");
    Set_Project_Component((dir_ / "HAUS1").string());
    Meldungen().clear();
    Set_User_Message_Hook([](const std::string& title, const std::vector<std::string>& lines, bool) {
      Meldungen().push_back({title, lines});
      return false;
    });
    Register_Stahl();
    Reset_QList();
    Delete_All_Sonderquerschnitte();
  }
  void TearDown() override {
    Delete_PLAV_EIN_File();
    Reset_QList();
    Delete_All_Sonderquerschnitte();
    Set_User_Message_Hook(nullptr);
    unsetenv("STANDIN_PLAV_ANSWER");
    unsetenv("STANDIN_DIR");
    unsetenv("JZT_EXEC");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // The stand-in cross-section program at EXEC\7R-PLAV\P.EXE.
  void Install_PLAV() {
    std::filesystem::create_directories(dir_ / "exec" / "7R-PLAV");
    const auto target = dir_ / "exec" / "7R-PLAV" / "P.EXE";
    std::filesystem::copy_file(KUVO_SOURCE_DIR "/tests/walltypes/standin/plav.sh", target,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
  }
  // The program's next answer (code page 850 on disk like PLAV's).
  void Antwort(const std::string& text) {
    const std::string path = (dir_ / "antwort.txt").string();
    ASSERT_TRUE(Write_Text_File(path, text));
    setenv("STANDIN_PLAV_ANSWER", path.c_str(), 1);
  }
  // A section taken into the list as PLAV's answer would be.
  Sonderquerschnitt_Import* Neu(int kind, const char* name, const std::string& text) {
    Sonderquerschnitt_Import* rec = Create_Sonderquerschnitt_Import();
    rec->kind = kind;
    rec->name = name;
    rec->text = text;
    return rec;
  }
  std::string Datei(const std::string& name) {
    std::string text;
    Read_Text_File((dir_ / name).string(), text);
    return text;
  }
  bool Gibt(const std::string& name) { return std::filesystem::exists(dir_ / name); }
  std::filesystem::path dir_;
};

}  // namespace kuvo::test
