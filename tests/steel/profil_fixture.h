// Host folders for the profile tests: DATA at the repository's data folder,
// EXEC at an empty temporary folder (no profile manager) unless a test
// installs one; each test has its own profile library and its own section
// record for the loader.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "steel/profil.h"
#include "steel/profil_lader.h"
#include "steel/profilmanager.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo::test {

class Profil_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    exec_ = std::filesystem::temp_directory_path() /
            ("kuvo_profil_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(exec_);
    setenv("JZT_EXEC", exec_.c_str(), 1);
    setenv("JZT_DATA", KUVO_SOURCE_DIR "/data", 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(exec_, ec);
    unsetenv("JZT_EXEC");
    unsetenv("JZT_DATA");
  }
  // Puts the profile manager in place; the test goes on with a new library,
  // which finds the manager installed.
  void Install_Manager() {
    std::ofstream(exec_ / "Dorvank.exe") << "";
    bib_ = std::make_unique<Profil_Bibliothek>();
  }
  // The profile library of the test.
  Profil_Bibliothek& Bib() { return *bib_; }
  std::filesystem::path exec_;
  std::unique_ptr<Profil_Bibliothek> bib_ = std::make_unique<Profil_Bibliothek>();
  std::unique_ptr<DWQB_Modell> owned_dwqb_ = std::make_unique<DWQB_Modell>();
  DWQB_Modell& dwqb = *owned_dwqb_;
};

}  // namespace kuvo::test
