// The options page of this system's concrete columns (851) as item lists:
// every text, box and field with its place and, for the fields, the option
// it edits. The lists under golden/ were read once against the page's layout
// rules (general block, bending with the buckling check, no shear design for
// these columns, crack width with its restraint rows, deflection) and the
// screenshots of both pages; a change of the page shows here line by line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "common/widgets/viewarea.h"
#include "concrete/options_dialog/stbemop_page.h"
#include "host/velkwin.h"

#include "stab_seite_fixture.h"

namespace kuvo {
namespace {

// The name of the option an item is bound to: a field of the edit copy by
// the record's field table, a slot of a set's page state by its offset.
std::string Bindung(const Stab_BemeOps_Seite& s, const void* p) {
  if (p == nullptr) return "";
  const auto* a = static_cast<const unsigned char*>(p);
  const auto* w = reinterpret_cast<const unsigned char*>(&s.Werte);
  if (a >= w && a < w + sizeof(Stab_BemeOps)) {
    int n = 0;
    const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
    for (int i = 0; i < n; ++i)
      if (f[i].Offset == static_cast<std::size_t>(a - w)) return f[i].Name;
    return "Werte+" + std::to_string(a - w);
  }
  for (int k = 0; k < 2; ++k) {
    const auto* z = reinterpret_cast<const unsigned char*>(&s.Satz[k]);
    if (a >= z && a < z + sizeof(Stab_BemeOps_Seitensatz))
      return "Satz" + std::to_string(k) + "+" + std::to_string(a - z);
  }
  return "?";
}

std::string Liste(const Stab_BemeOps_Seite& seite, int area) {
  std::string out;
  for (const auto& item : View_Area_Record(area)->items) {
    char head[64];
    std::snprintf(head, sizeof head, "%2d %4d %4d", static_cast<int>(item->kind), item->x1, item->y1);
    out += head;
    if (!item->text.empty()) out += " \"" + item->text + "\"";
    const void* bound =
        item->number != nullptr ? static_cast<const void*>(item->number) : static_cast<const void*>(item->value);
    if (bound != nullptr) out += " -> " + Bindung(seite, bound);
    out += "\n";
  }
  return out;
}

class StabPage851 : public StabSeiteFixture {
 protected:
  void Expect_Golden(const std::string& text, const std::string& name) {
    const std::string path = std::string(KUVO_SOURCE_DIR) + "/tests/concrete/options_dialog/golden/" + name;
    if (std::getenv("KUVO_WRITE_GOLDEN") != nullptr) {
      ASSERT_TRUE(Write_File_Atomic(path, Utf8_To_Cp850(text)));
      return;
    }
    std::string bytes;
    ASSERT_TRUE(Read_File_Bytes(path, bytes)) << path;
    EXPECT_EQ(Cp850_To_Utf8(bytes), text) << name;
  }
};

TEST_F(StabPage851, RectangularColumn) {
  Init_Stab_BemeOps_Page(dialog, o, 3);
  Fill_Stab_BemeOps_Page(dialog, area, 3);
  Expect_Golden(Liste(dialog.Seite, area), "stbemop_page_851_rechteck.txt");
}

// With creep and shrinkage: the buckling rows of the general block (ratio
// M1perm/M1Ed, phi_eff) and the creep and shrinkage values.
TEST_F(StabPage851, RectangularColumnWithCreep) {
  o->Kriechen_Schwinden_DIN = 1;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  Fill_Stab_BemeOps_Page(dialog, area, 3);
  Expect_Golden(Liste(dialog.Seite, area), "stbemop_page_851_kriechen.txt");
}

TEST_F(StabPage851, CircularColumn) {
  Init_Stab_BemeOps_Page(dialog, o, 4);
  Fill_Stab_BemeOps_Page(dialog, area, 4);
  Expect_Golden(Liste(dialog.Seite, area), "stbemop_page_851_kreis.txt");
}

}  // namespace
}  // namespace kuvo
