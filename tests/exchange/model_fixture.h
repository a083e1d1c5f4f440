// Fixture of the exchange tests: an empty storey and load structure at their
// start-up values, with helpers for walls, columns and load cases.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/ttool.h"
#include "loads/actions.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo_test {

class Model_Test : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    kuvo::Reset_Loadstructure();
    kuvo::Delete_All_Objects();
    kuvo::Reset_Project_Data();
  }

  static kuvo::Objekt* Wall(int number, double xa, double ya, double xe, double ye) {
    kuvo::Create_Wandscheibe(number, xa, ya, xe, ye, kuvo::Default_Eigenschaften());
    return kuvo::Objekt_List().Ende;
  }
  static kuvo::Objekt* Column(int number, double x, double y) {
    kuvo::Create_Pendelstuetze(number, x, y, kuvo::Default_Eigenschaften());
    return kuvo::Objekt_List().Ende;
  }
  // Action of the given type and superposition (0 additive, 1 alternative).
  static kuvo::Einwirkung* Action(const char* name, int type, int category, int superposition) {
    kuvo::Einwirkung* e = kuvo::New_Einwirkung();
    e->name = kuvo::Pad_String(name, kuvo::kLoadNameLength);
    e->type = type;
    e->category = category;
    e->superposition = superposition;
    return e;
  }
  static kuvo::Lastfall* Case(kuvo::Einwirkung* e, const char* name) {
    kuvo::Lastfall* l = kuvo::New_Lastfall(kuvo::LFA_NORMAL, e);
    l->name = kuvo::Pad_String(name, kuvo::kLoadNameLength);
    return l;
  }
  // Sets the entry of the object in the load case.
  static void Load(kuvo::Lastfall* l, const kuvo::Objekt* o, double H, double qa, double qe) {
    for (kuvo::Lastfall_Wandlast& w : l->wandlasten)
      if (w.objekt == o) {
        w.H = H;
        w.qa = qa;
        w.qe = qe;
        return;
      }
    ADD_FAILURE() << "no entry for object " << o->Nummer;
  }
};

inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line after the first line that equals `head` (empty when none).
inline std::string Line_After(const std::string& text, const std::string& head, int offset = 1) {
  const std::vector<std::string> lines = Lines_Of(text);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == head && i + offset < lines.size()) return lines[i + offset];
  return "";
}

}  // namespace kuvo_test
