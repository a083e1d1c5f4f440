// Fixture of the floor diaphragm tests: a temporary component folder, an
// empty model and no positions.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/files/kfile.h"
#include "exchange/deckentafel.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kwex_test {

class Kwex_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_kwex_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    component_ = dir_ + "/B7";
    kuvo::Set_Project_Component(component_);
    kuvo::Reset_Project_Data();
    kuvo::Delete_All_Objects();
    kuvo::Reset_Deckentafel_Data();
  }
  void TearDown() override {
    kuvo::Reset_Deckentafel_Data();
    kuvo::Delete_All_Objects();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Walls numbered 1..n along x, each 1 m long.
  void Make_Walls(int n) {
    for (int k = 1; k <= n; ++k)
      kuvo::Create_Wandscheibe(k, k, 0.0, k + 1.0, 0.0, kuvo::Default_Eigenschaften());
  }
  static kuvo::Objekt* Objekt_at(int place) {
    kuvo::Objekt* o = kuvo::Objekt_List().Kopf;
    for (int k = 0; o != nullptr && k < place; ++k) o = o->next;
    return o;
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Writes the chapter through the code page 850 file layer; answers the
  // bytes on disk.
  std::string Write_Chapter() {
    const std::string p = Path("chapter.txt");
    FILE* f = kuvo::KFile_Open(p, "w");
    EXPECT_NE(f, nullptr);
    kuvo::Write_XK31_Data(f);
    std::fclose(f);
    std::string bytes;
    kuvo::Read_File_Bytes(p, bytes);
    return bytes;
  }
  // Reads the chapter from these bytes (code page 850 on disk).
  void Read_Chapter(const std::string& bytes) {
    const std::string p = Path("read.txt");
    ASSERT_TRUE(kuvo::Write_File_Atomic(p, bytes));
    FILE* f = kuvo::KFile_Open(p, "r");
    ASSERT_NE(f, nullptr);
    kuvo::Read_XK31_Data(f);
    std::fclose(f);
  }

  std::string dir_;
  std::string component_;
};

}  // namespace kwex_test
