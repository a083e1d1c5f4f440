// The wall types hand the host's application number to the engines when they
// register: the engines never ask the host themselves.
#include <gtest/gtest.h>

#include <cstdlib>

#include "codes/anwendung.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/masonry/mauerwerk.h"

namespace kuvo {
namespace {

TEST(WalltypeRegistration, HandsTheHostApplicationToTheEngines) {
  struct Fall {
    const char* name;
    void (*registrieren)();
  };
  const Fall faelle[] = {
      {"Stahlbeton", &Register_Stahlbeton},
      {"Mauerwerk", &Register_Mauerwerk},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Setze_Bemessungs_Anwendung(851);
    setenv("JZT_APPLICATION", "242", 1);
    f.registrieren();
    EXPECT_EQ(Bemessungs_Anwendungsnummer(), 242);
    unsetenv("JZT_APPLICATION");  // the host's own number
    f.registrieren();
    EXPECT_EQ(Bemessungs_Anwendungsnummer(), 851);
  }
}

}  // namespace
}  // namespace kuvo
