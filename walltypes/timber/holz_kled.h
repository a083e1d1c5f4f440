// Load-duration classes of the timber checks.
#pragma once

namespace kuvo {

// Load group of the extremes (0..7, 11) -> load-duration class code of the
// timber library's k_mod table (0 "ständig", 1 "lang", 2 "mittel", 3 "kurz",
// 4 "kürzer", 5 "sehr kurz"): groups 0..3 keep their number, group 4 is
// "sehr kurz" (5), groups 5..7 the wind class (4), group 11 (support forces
// only) stays 11; any other group answers -1. Used by the timber frame wall,
// timber column and solid timber wall checks.
int Map_Holz_KLED(int load_group);

}  // namespace kuvo
