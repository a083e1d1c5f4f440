// Fixture of the slab load scheme tests: an empty model with a building
// skin of given size, no schemes, and the user messages captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/lastschema.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/usermsg.h"

namespace lastschema_test {

struct Nachricht {
  std::string title;
  std::vector<std::string> lines;
};
inline std::vector<Nachricht>& Nachrichten() {
  static std::vector<Nachricht> n;
  return n;
}
inline bool Fange(const std::string& title, const std::vector<std::string>& lines, bool) {
  Nachrichten().push_back({title, lines});
  return false;
}

class Lastschema_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::Set_User_Message_Hook(Fange);
    Nachrichten().clear();
    kuvo::Delete_All_Objects();
    kuvo::Delete_All_Lastschemata();
    kuvo::Lastschema_Working() = kuvo::Lastschema_Arbeitskopie{};
    kuvo::Lasteinflussflaechen_Gueltig() = 0;
    kuvo::Basics() = kuvo::Basics_Daten{};
    Skin(10.0, 8.0, 0.0, 0.0);
  }
  void TearDown() override {
    kuvo::Delete_All_Lastschemata();
    kuvo::Delete_All_Objects();
    kuvo::Set_User_Message_Hook(nullptr);
  }
  static void Skin(double Lx, double Ly, double ox, double oy) {
    kuvo::Basics().Lx = Lx;
    kuvo::Basics().Ly = Ly;
    kuvo::Basics().ox = ox;
    kuvo::Basics().oy = oy;
  }
  static kuvo::Objekt* Wall(int nr, double xa, double ya, double xe, double ye) {
    kuvo::Create_Wandscheibe(nr, xa, ya, xe, ye, kuvo::Default_Eigenschaften());
    return kuvo::Objekt_List().Ende;
  }
  static kuvo::Objekt* Column(int nr, double x, double y) {
    kuvo::Create_Pendelstuetze(nr, x, y, kuvo::Default_Eigenschaften());
    return kuvo::Objekt_List().Ende;
  }
  // Σ (qa + qe) · L / 2 over the walls plus the column forces, kN per kN/m².
  static double Sum_Loads() {
    double sum = 0;
    for (kuvo::Objekt* o = kuvo::Objekt_List().Kopf; o != nullptr; o = o->next) {
      sum += o->Eigenschaften.Stuetze ? o->qa : (o->qa + o->qe) * o->Laenge / 2.0;
    }
    return sum;
  }
};

}  // namespace lastschema_test
