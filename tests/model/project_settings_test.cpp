// The getters of the project's settings: design code, storeys, automatic
// earthquake check and imperfections.
#include "model/project_settings.h"

#include <gtest/gtest.h>

#include "model/model_fixture.h"
#include "model/project.h"

using namespace kuvo;
using kuvo_test::Model_Test;

class ProjectSettingsTest : public Model_Test {};

TEST_F(ProjectSettingsTest, StateGetters) {
  EXPECT_EQ(Get_Design_Code(), 1);  // Eurocode at start-up
  Extraloads().Anzahl_EQ = 3.0;
  EXPECT_EQ(Get_Anzahl_Geschosse(), 3);
  Extraloads().EQ_Modus = 2;
  Extraloads().EQ_nicht_erforderlich = 2;  // "Meldung in Druckliste aufnehmen"
  EXPECT_EQ(Is_Erdbebennachweis_Automatic(), 0);
  Extraloads().EQ_nicht_erforderlich = 1;  // "Erdbebennachweis trotzdem führen"
  EXPECT_EQ(Is_Erdbebennachweis_Automatic(), 1);
  EXPECT_EQ(Is_Imperfektion_Automatic(), 0);
  Extraloads().Imperf_Modus = 2;
  EXPECT_EQ(Is_Imperfektion_Automatic(), 1);
}
