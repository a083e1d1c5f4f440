// The texts of every extreme of a storey with three alternative actions (and
// a permanent and an additive one), compared with a fixture written by the
// calculation as it formed the texts before they were kept as term lists.
// Regenerate with KUVO_WRITE_GOLDEN=1 only after reading the difference.
#include <string>

#include "calc_fixture.h"
#include "chapter_golden.h"
#include "distribution/extremes.h"

using namespace kuvo;
using kuvo_test::Calc_Test;

namespace {

// Fills the action with load cases whose values come only from the wall index, the case index and
// the seed, so every run forms the same texts. Changing a coefficient here changes what the
// fixture is compared with.
void Loads(Einwirkung* e, int cases, int seed) {
  for (int c = 0; c < cases; ++c) {
    Lastfall* l = New_Lastfall(LFA_NORMAL, e);
    for (size_t j = 0; j < l->wandlasten.size(); ++j) {
      // For j = 1, seed = 2, c = 1, k is 7 + 6 + 5 = 18, giving qa = -2.0, qe = 3.5 and H = 2.0.
      // The remainders keep qa within -2 to 6, qe within -1.5 to 4.5 and H within -2 to 2, so both
      // signs occur.
      const int k = static_cast<int>(j) * 7 + seed * 3 + c * 5;
      l->wandlasten[j].qa = (k % 9) - 2.0;
      l->wandlasten[j].qe = ((k * 3) % 7) - 1.5;
      l->wandlasten[j].H = ((k + c) % 5) - 2.0;
    }
    // Case and seed enter only as a sum: case 1 of seed 1 gets the same deformations as case 0 of
    // seed 2. Values run from -0.002 to 0.002.
    for (int q = 0; q < 4; ++q)
      for (int m = 0; m < 3; ++m)
        l->corner_deformations[static_cast<size_t>(q)][static_cast<size_t>(m)] =
            0.001 * (((q + m + c + seed) % 5) - 2.0);
  }
}

// Keeps an unset text apart from an empty one: the first prints "=-", the second "=<>".
void Dump_Text(std::string& out, const char* what, const Text& t) {
  out += what;
  out += t.has_value() ? "=<" + *t + ">\n" : "=-\n";
}

// One index e selects the name, flag, text and label, so these must share the same order of 16
// extremes. Each record must have its objekt set, as the heading reads its number.
void Dump_Records(std::string& out, const std::string& name, const Extremes_Array& arr) {
  for (size_t j = 0; j < arr.size(); ++j) {
    out += "## " + name + " object " + std::to_string(arr[j].objekt->Nummer) + "\n";
    for (int e = 0; e < 16; ++e) {
      out += std::string(Extreme_Label(e)) + " flag " + std::to_string(arr[j].flag[static_cast<size_t>(e)]) + "\n";
      Dump_Text(out, " text", arr[j].Entry_Text(e));
      Dump_Text(out, " label", arr[j].Label(e));
    }
  }
}

void Dump_Corner(std::string& out, const std::string& name, const Eckpunkt_Extremes& ce) {
  out += "## " + name + "\n";
  for (size_t m = 0; m < 3; ++m) {
    Dump_Text(out, " max", ce.maxText[m]);
    Dump_Text(out, " min", ce.minText[m]);
  }
}

}  // namespace

TEST_F(Calc_Test, TextsOfEveryExtremeWithThreeAlternativeActions) {
  Wall(1, 0, 0, 4, 0);
  Wall(2, 0, 6, 4, 6);
  Wall(3, 8, 0, 8, 4);
  Wall(4, 0, 0, 0, 0.4);
  Column(5, 8, 4);
  Einwirkung* G = kuvo_test::Factor_Action(EWT_STAENDIG, 0, 1.35, 1.0, 1.0, 1.0, 1.0);
  Loads(G, 2, 1);
  Einwirkung* Q = kuvo_test::Factor_Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.7, 0.5, 0.3);
  Loads(Q, 2, 2);
  // The second argument is 1 for the three alternative actions and 0 for G and Q.
  Einwirkung* A1 = kuvo_test::Factor_Action(EWT_VERAENDERLICH, 1, 1.5, 0.0, 0.6, 0.2, 0.0);
  Loads(A1, 3, 3);
  Einwirkung* A2 = kuvo_test::Factor_Action(EWT_VERAENDERLICH, 1, 1.5, 0.0, 0.5, 0.2, 0.0);
  Loads(A2, 2, 4);
  Einwirkung* A3 = kuvo_test::Factor_Action(EWT_SONDERLAST, 1, 1.0, 0.0, 1.0, 1.0, 1.0);
  Loads(A3, 3, 5);
  // The extremes per action are formed before those over all actions; a failure in either ends the
  // test before anything is dumped.
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);

  std::string out;
  // Blocks follow the order of the action list, so creating the actions in another order can
  // change the output.
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) {
    const Einwirkung_Extremes& x = Get_Einwirkung_Extremes(*e);
    const std::string a = "action " + std::to_string(e->number);
    Dump_Records(out, a + " k", x.extremes_k);
    Dump_Records(out, a + " d", x.extremes_d);
    Dump_Records(out, a + " equ", x.Equ_Records());
    for (size_t k = 0; k < 4; ++k) Dump_Corner(out, a + " corner " + std::to_string(k), x.corner_extremes[k]);
  }
  // A situation without extremes writes no heading, so one that appears or disappears shows up as
  // a difference.
  for (int s = 0; s < 12; ++s) {
    const auto* arr = Get_Situation_Extremes(s);
    if (arr != nullptr) Dump_Records(out, "situation " + std::to_string(s), *arr);
  }
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k)
      Dump_Corner(out, "deformation " + std::to_string(c) + " corner " + std::to_string(k),
                  Get_Deformation_Extremes(c, k));
  kuvo_test::Expect_Golden(out, "extreme_texts_three_alternative.txt");
}
