// Type codes, code sets and helpers of the connection record.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tests/timber/fasteners/fastener_fixture.h"

namespace kuvo::timber::testing {
namespace {

class RecordTest : public FastenerTest {};

std::vector<int> Members(int (*pred)(int), int from, int to) {
  std::vector<int> out;
  for (int c = from; c <= to; ++c)
    if (pred(c)) out.push_back(c);
  return out;
}

TEST_F(RecordTest, FastenerSetsHoldTheirCodes) {
  using V = std::vector<int>;
  EXPECT_EQ(Members(Is_Nagel, -5, 60),
            (V{0, 16, 17, 18, 19, 20, 21, 22, 23, 24, 34, 35, 36, 37, 38, 39, 40, 41, 42, 45, 46}));
  EXPECT_EQ(Members(Is_Sondernagel, -5, 60),
            (V{16, 17, 18, 19, 20, 21, 22, 23, 24, 34, 35, 36, 37, 38, 39, 40, 41, 42, 45, 46}));
  EXPECT_EQ(Members(Is_Schraube, -5, 60), (V{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Members(Is_SPAX_Schraube, -100, 100), (V{11, 12, 13, 44}));
  EXPECT_EQ(Members(Is_ASSY_Schraube, -100, 100), (V{14, 15, 43}));
  EXPECT_EQ(Members(Is_Duebel_besonderer_Bauart, -5, 60), (V{25, 26, 27, 28, 31, 32, 33}));
  // The union sets: a staple is in the second only.
  EXPECT_EQ(Is_Nagel_Klammer_Schraube(1), 1);
  EXPECT_EQ(Is_Nagel_Schraube(1), 0);
  for (int c : {0, 2, 10, 11, 13, 14, 15, 16, 42, 43, 44, 45, 46}) {
    EXPECT_EQ(Is_Nagel_Schraube(c), 1) << c;
    EXPECT_EQ(Is_Nagel_Klammer_Schraube(c), 1) << c;
  }
  for (int c : {-2, -1, 25, 29, 30, 33, 47}) {
    EXPECT_EQ(Is_Nagel_Klammer_Schraube(c), 0) << c;
  }
}

TEST_F(RecordTest, MaterialSetsHoldTheirCodes) {
  using V = std::vector<int>;
  EXPECT_EQ(Members(Is_Vollholz, -20, 30), (V{-10, 0, 1}));
  EXPECT_EQ(Members(Is_Brettschichtholz, -20, 30), (V{2, 3}));
  EXPECT_EQ(Members(Is_Vollholz_oder_BSH, -20, 30), (V{-10, 0, 1, 2, 3}));
  EXPECT_EQ(Members(Is_Metallblech, -20, 30), (V{12, 16}));
  EXPECT_EQ(Members(Is_Steico_Traeger, -20, 30), (V{-13, -12}));
  EXPECT_EQ(Members(Is_Platte_ohne_Sperrholz, -20, 30), (V{4, 5, 7, 8, 9}));
  EXPECT_EQ(Members(Is_Holzwerkstoff, -20, 30),
            (V{-13, -12, -11, -10, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19}));
  // 13, 14, 15, 17 and 20 belong to no material set.
  for (int m : {13, 14, 15, 17, 20}) {
    EXPECT_EQ(Is_Vollholz_oder_BSH(m) + Is_Metallblech(m) + Is_Steico_Traeger(m) +
                  Is_Platte_ohne_Sperrholz(m) + Is_Holzwerkstoff(m),
              0)
        << m;
  }
}

TEST_F(RecordTest, SpacingRuleNumbersFollowTheDesignCode) {
  const int din[] = {8, 9, 10, 13, 18, 20, 21, 11, 0};
  const int ec[] = {5, 4, 2, 3, 7, 8, 9, 11, 0};
  for (std::size_t k = 0; k < std::size(din); ++k) {
    DIN();
    EXPECT_EQ(Map_VM_Abstandsregel(regeln, din[k]), din[k]);
    EC();
    EXPECT_EQ(Map_VM_Abstandsregel(regeln, din[k]), ec[k]) << din[k];
  }
  EXPECT_EQ(Empty_VM_Hook(17), 17);
}

TEST_F(RecordTest, UserScrewsAreCopiedOnlyForTheirType) {
  VM_Verbindung vm;
  std::memset(&vm, 0, sizeof vm);
  vm.Typ = VMT_SPAX_Benutzer;
  vm.SPAX_Benutzer.Zulassung = 1;
  vm.SPAX_Benutzer.d = 8.0;
  vm.SPAX_Benutzer.dk = 15.0;
  vm.SPAX_Benutzer.d1 = 5.4;
  vm.SPAX_Benutzer.l = 200.0;
  vm.SPAX_Benutzer.l_Gewinde_Spitze = 80.0;
  vm.SPAX_Benutzer.d_Scheibe = 25.0;
  vm.SPAX_Benutzer.Einschraubwinkel = 45.0;
  vm.ASSY_Benutzer.d = 99.0;
  Copy_VM_ASSY_Benutzer(&vm);  // wrong type: nothing changes
  EXPECT_EQ(vm.d, 0.0);
  Copy_VM_SPAX_Benutzer(&vm);
  EXPECT_EQ(vm.Zulassung, 1);
  EXPECT_EQ(vm.d, 8.0);
  EXPECT_EQ(vm.dk, 15.0);
  EXPECT_EQ(vm.d1, 5.4);
  EXPECT_EQ(vm.l, 200.0);
  EXPECT_EQ(vm.l_ef, 80.0);
  EXPECT_EQ(vm.Einschraubwinkel, 45.0);
  EXPECT_EQ(vm.d_Scheibe, -1.0);  // "mit Unterlegscheibe" not ticked
  vm.SPAX_Benutzer.Mit_Scheibe = 1;
  Copy_VM_SPAX_Benutzer(&vm);
  EXPECT_EQ(vm.d_Scheibe, 25.0);

  // A user ASSY screw with its block left at zero gets d = 0.
  std::memset(&vm, 0, sizeof vm);
  vm.Typ = VMT_ASSY_Benutzer;
  vm.d = 6.0;
  Copy_VM_ASSY_Benutzer(&vm);
  EXPECT_EQ(vm.d, 0.0);
  EXPECT_EQ(Is_ASSY_Schraube(vm.Typ), 1);
}

// The record keeps the natural alignment of its members: the kernels hand
// its doubles and its free panel on by reference and pointer, which a packed
// record would misalign (the service classes follow the ten integers
// directly; padding then brings the next integer to its boundary).
TEST_F(RecordTest, TheConnectionRecordKeepsItsMembersAligned) {
  EXPECT_EQ(alignof(VM_Verbindung), alignof(double));
  EXPECT_EQ(offsetof(VM_Verbindung, Nkl1), 10 * 4u);
  EXPECT_EQ(offsetof(VM_Verbindung, Vorgebohrt_Kern) % alignof(std::int32_t), 0u);
  const std::size_t doubles[] = {
      offsetof(VM_Verbindung, d),
      offsetof(VM_Verbindung, d_Duebelbolzen),
      offsetof(VM_Verbindung, t1),
      offsetof(VM_Verbindung, kmod_Vorgabe),
      offsetof(VM_Verbindung, ASSY_Benutzer) + offsetof(VM_Benutzerschraube, d),
      offsetof(VM_Verbindung, SPAX_Benutzer) + offsetof(VM_Benutzerschraube, Einschraubwinkel),
      offsetof(VM_Verbindung, Frei) + offsetof(Holzwerkstoff_Frei, Lochleibung),
  };
  for (std::size_t offset : doubles) EXPECT_EQ(offset % alignof(double), 0u) << offset;
}

}  // namespace
}  // namespace kuvo::timber::testing
