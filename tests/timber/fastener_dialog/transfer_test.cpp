// The fastener block of a wall, the dialog's working values and the
// connection record: loading, storing with the mirror copy, filling, the
// partial factors and the type codes of the load-bearing classes.
#include "tests/timber/fastener_dialog/dialog_fixture.h"

namespace kuvo::timber::testing {
namespace {

TEST(VM_Untertyp, Placeholder) { EXPECT_EQ(Map_VM_Untertyp(0, 0, 0), 0); }

}  // namespace
}  // namespace kuvo::timber::testing
