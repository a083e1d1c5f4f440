#include "walltypes/timber/holz_kled.h"

#include <gtest/gtest.h>

namespace kuvo {
namespace {

// Load groups of the extremes against the load-duration classes of the
// k_mod table: 4 is the very short class, 5..7 the wind class "kürzer".
TEST(HolzKled, GroupsMapToLoadDurationClasses) {
  const int expected[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4},
                             {6, 4}, {7, 4}, {11, 11}, {8, -1}, {-1, -1}, {12, -1}};
  for (const auto& e : expected) EXPECT_EQ(Map_Holz_KLED(e[0]), e[1]) << "group " << e[0];
}

}  // namespace
}  // namespace kuvo
