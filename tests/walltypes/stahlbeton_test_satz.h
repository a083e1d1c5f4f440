// A reinforced-concrete record as a new element gets it (checked as wall and
// as column): the common start of the concrete design and document tests.
#pragma once

#include "walltypes/concrete/stahlbeton.h"

namespace kuvo_test {

inline kuvo::Stahlbeton_Daten Stahlbeton_Record() {
  kuvo::Stahlbeton_Daten r;
  kuvo::Init_Stahlbeton_Defaults_geprueft(r);
  return r;
}

}  // namespace kuvo_test
