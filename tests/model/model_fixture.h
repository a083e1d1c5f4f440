// Fixture of the building-model tests: a fresh temporary folder as the
// component's folder, the model and project data at their start-up values,
// and the user messages captured instead of shown.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "model/objekt.h"
#include "model/objsections.h"
#include "model/project.h"
#include "model/undo.h"
#include "common/usermsg.h"

namespace kuvo_test {

struct Captured_Message {
  std::string title;
  std::vector<std::string> lines;
  bool question;
};

inline std::vector<Captured_Message>& Messages() {
  static std::vector<Captured_Message> m;
  return m;
}
inline bool& Answer_Yes() {
  static bool yes = false;
  return yes;
}
inline bool Capture_Message(const std::string& title, const std::vector<std::string>& lines,
                            bool question) {
  Messages().push_back({title, lines, question});
  return Answer_Yes();
}

inline std::string Read_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline void Write_Bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

class Model_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/kuvo_model_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
    component_ = dir_ + "/HAUS1";
    kuvo::Set_Project_Component(component_);
    kuvo::Delete_Undo_Files();
    kuvo::Delete_All_Objects();
    kuvo::Clear_Clipboard();
    // The project's data first: the defaults of a new element are derived
    // under its design code (a test before may have left another).
    kuvo::Reset_Project_Data();
    kuvo::Init_Default_Eigenschaften();
    kuvo::Sort_Mode() = 0;
    kuvo::Sort_Direction() = 1;
    Messages().clear();
    Answer_Yes() = false;
    kuvo::Set_User_Message_Hook(Capture_Message);
  }
  std::string Write_Sections() { return Write_Model_Sections(); }
  std::vector<std::string> Read_Sections(const std::string& text) { return Read_Model_Sections(text); }
  void TearDown() override {
    kuvo::Set_User_Message_Hook(nullptr);
    kuvo::Delete_All_Objects();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  kuvo::Objekt* Add_Wall(int number, double xa, double ya, double xe, double ye, int material = 4,
                         double width = 0.2) {
    kuvo::Objekt* o = kuvo::New_Objekt();
    o->Nummer = number;
    o->xa = xa;
    o->ya = ya;
    o->xe = xe;
    o->ye = ye;
    o->Breite = width;
    o->Laenge = std::hypot(xe - xa, ye - ya);
    o->Winkel = std::atan2(ye - ya, xe - xa) * 57.29577951308;
    o->Eigenschaften.Stuetze = 0;
    o->Eigenschaften.Material = material;
    kuvo::Calc_Objekt_Outline(o);
    return o;
  }
  kuvo::Objekt* Add_Column(int number, double x, double y, int material = 4) {
    kuvo::Objekt* o = kuvo::New_Objekt();
    o->Nummer = number;
    o->xa = x;
    o->ya = y;
    o->Eigenschaften.Stuetze = 1;
    o->Eigenschaften.Material = material;
    kuvo::Calc_Objekt_Outline(o);
    return o;
  }

  // The "#DEFAULTS", "#OBJECTS" and "#MATERIAL" sections of the model as
  // the project file holds them.
  std::string Write_Model_Sections() {
    const std::string path = dir_ + "/out.txt";
    FILE* f = kuvo::KFile_Open(path, "w");
    kuvo::Write_Objects_Sections(f);
    kuvo::Write_Material_Section(f);
    std::fclose(f);
    std::string text;
    kuvo::Read_Text_File(path, text);
    return text;
  }
  // Reads the sections into an empty model; answers the problems reported.
  std::vector<std::string> Read_Model_Sections(const std::string& text) {
    kuvo::Delete_All_Objects();
    const std::string path = dir_ + "/in.txt";
    kuvo::Write_Text_File(path, text);
    FILE* f = kuvo::KFile_Open(path, "r");
    std::vector<std::string> problems;
    kuvo::Read_Objects_Sections(f, &problems);
    kuvo::Read_Material_Section(f, &problems);
    std::fclose(f);
    return problems;
  }

  std::string dir_;
  std::string component_;
};

}  // namespace kuvo_test
