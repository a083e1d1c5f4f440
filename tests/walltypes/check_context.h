// The context a calculation hands to the checks, read from the state the
// test has set up (the project's code, the annex blocks in force, the host
// application, the project's masonry all-walls option), at the moment of the call as the calculation reads it once
// per pass.
#pragma once

#include "codes/anwendung.h"
#include "codes/nad.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "walltypes/nachweis_kontext.h"

namespace kuvo_test {

inline kuvo::Nachweis_Kontext Test_Kontext() {
  return kuvo::Nachweis_Kontext{kuvo::Get_Design_Code(), kuvo::Bemessungs_Anwendungsnummer(),
                                *kuvo::Get_NAD_EC2_Params(), *kuvo::Get_NAD_EC3_Params(),
                                *kuvo::Get_NAD_EC5_Params(), *kuvo::Get_NAD_EC6_Params(),
                                kuvo::Basics().Mauerwerk_Wandmittelachse};
}

}  // namespace kuvo_test
