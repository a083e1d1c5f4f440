// Masonry unit catalogue: groups, positions, unit numbers, flags.
#include "masonry/mwkkatalog.h"

#include <gtest/gtest.h>

namespace kuvo {
namespace {

// The unit at the position, read into a record of its own.
Mwk_Katalogstein Stein(int sorte, int position) {
  Mwk_Katalogstein unit{};
  Get_Mwk_Katalogstein(sorte, position, unit);
  return unit;
}

TEST(MwkKatalog, FirstLookupBuildsTheWholeCatalogue) {
  // The first lookup of this program may be of any group.
  EXPECT_STREQ(Stein(4, 6).Bezeichnung, "Porenbeton-Systemwandelemente");
  const Mwk_Katalogstein unit = Stein(0, 4);
  EXPECT_STREQ(unit.Bezeichnung, "Hochlochziegel mit Lochung E");
  EXPECT_STREQ(unit.Kurzzeichen, "HLzE");
  EXPECT_STREQ(unit.Norm, "DIN 20000-401");
  EXPECT_EQ(unit.Lochbild, 1);
  EXPECT_STREQ(Stein(0, 16).Kurzzeichen, "PHLzE");
  EXPECT_STREQ(Stein(0, 5).Kurzzeichen, "HLzW");
  EXPECT_STREQ(Stein(0, 27).Bezeichnung, "Poroton-S11-0,9");
  EXPECT_STREQ(Stein(1, 3).Bezeichnung, "KS-R-Blocksteine (123 mm < h ¾ 238 mm)");
  EXPECT_STREQ(Stein(2, 4).Bezeichnung, "Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung");
  EXPECT_STREQ(Stein(3, 1).Bezeichnung, "T-Hohlblöcke aus Beton (T-förmig)");
  // The approval numbers of T8/T9 are kept whole.
  EXPECT_STREQ(Stein(0, 20).Norm, "Z-17.1-982/Z-17.1-674");
}

TEST(MwkKatalog, HolePatternsByGroup) {
  struct Case { int sorte, position, lochbild; } cases[] = {
      {0, 0, 2}, {0, 7, 2}, {0, 13, 2}, {0, 18, 2}, {0, 1, 1}, {0, 16, 1}, {0, 27, 1},
      {1, 4, 0}, {1, 1, 1}, {1, 13, 1}, {1, 0, 2}, {1, 15, 2},
      {2, 0, 0}, {2, 3, 2}, {3, 1, 0}, {3, 5, 2}, {4, 0, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Stein(c.sorte, c.position).Lochbild, c.lochbild)
      << c.sorte << " " << c.position;
}

TEST(MwkKatalog, PositionsOutsideTheGroupAndOtherKinds) {
  for (auto [sorte, position] : {std::pair{0, 28}, std::pair{0, -1}, std::pair{1, 16}}) {
    Mwk_Katalogstein unit{};
    Get_Mwk_Katalogstein(0, 0, unit);  // a unit read before: the lookup replaces it whole
    Get_Mwk_Katalogstein(sorte, position, unit);
    EXPECT_STREQ(unit.Bezeichnung, "???");
    EXPECT_STREQ(unit.Kurzzeichen, "");
    EXPECT_STREQ(unit.Norm, "");
    EXPECT_EQ(unit.Lochbild, 0);
    EXPECT_EQ(unit.Zulassung, 0);
  }
  // Unit kind 5 leaves the caller's record unchanged.
  Mwk_Katalogstein unit{};
  Get_Mwk_Katalogstein(3, 2, unit);
  Get_Mwk_Katalogstein(5, 0, unit);
  EXPECT_STREQ(unit.Bezeichnung, "Vollblöcke aus Beton");
  EXPECT_EQ(unit.Lochbild, 2);
  // Two readers keep their own answers: a lookup into one record leaves the
  // other as it was.
  Mwk_Katalogstein first{}, second{};
  Get_Mwk_Katalogstein(0, 4, first);
  Get_Mwk_Katalogstein(4, 6, second);
  EXPECT_STREQ(first.Kurzzeichen, "HLzE");
  EXPECT_STREQ(second.Bezeichnung, "Porenbeton-Systemwandelemente");
  EXPECT_EQ(Get_Mwk_Katalogstein_Zulassung(5, 0), 0);  // no unit kind 5: no approval
}

TEST(MwkKatalog, ApprovalsPlanElementsAndUnitNumbers) {
  for (int position = 0; position < 28; ++position)
    EXPECT_EQ(Get_Mwk_Katalogstein_Zulassung(0, position), position >= 19 ? 1 : 0) << position;
  EXPECT_EQ(Get_Mwk_Katalogstein_Zulassung(1, 7), 0);
  EXPECT_EQ(Get_Mwk_Katalogstein_Zulassung(0, 28), 0);

  struct Plan { int sorte, position, plan; } plans[] = {
      {0, 13, 1}, {0, 16, 1}, {0, 26, 1}, {0, 4, 0}, {0, 12, 0}, {0, 27, 0}, {4, 5, 0}, {1, 7, 0}, {0, -1, 0},
  };
  for (const auto& p : plans) EXPECT_EQ(Is_Mwk_Planelement(p.sorte, p.position), p.plan) << p.position;

  struct Map { int sorte, position, number; } maps[] = {
      {0, 4, 38}, {0, 5, 4}, {0, 16, 39}, {0, 17, 15}, {0, 27, 25}, {0, 3, 3}, {0, 15, 14},
      {0, 28, -1}, {4, 7, -1}, {1, 15, 15}, {5, 0, -1}, {0, -1, -1},
  };
  for (const auto& m : maps) EXPECT_EQ(Map_Mwk_Katalognummer(m.sorte, m.position), m.number)
      << m.sorte << " " << m.position;
  EXPECT_EQ(Mwk_Katalog_Gruppengroesse(0), 28);
  EXPECT_EQ(Mwk_Katalog_Gruppengroesse(4), 7);
}

}  // namespace
}  // namespace kuvo
