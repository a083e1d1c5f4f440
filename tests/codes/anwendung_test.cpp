// The application number handed to the engines: the host's own until a
// caller sets one; a scope restores the one before.
#include "codes/anwendung.h"

#include <gtest/gtest.h>

namespace kuvo {
namespace {

TEST(BemessungsAnwendung, ScopeSetsAndRestores) {
  Setze_Bemessungs_Anwendung(851);
  {
    Bemessungs_Anwendung_Scope a(242);
    EXPECT_EQ(Bemessungs_Anwendungsnummer(), 242);
    {
      Bemessungs_Anwendung_Scope b(56);
      EXPECT_EQ(Bemessungs_Anwendungsnummer(), 56);
    }
    EXPECT_EQ(Bemessungs_Anwendungsnummer(), 242);
  }
  EXPECT_EQ(Bemessungs_Anwendungsnummer(), 851);
}

}  // namespace
}  // namespace kuvo
