/*
 * Answers other modules' questions from the live project data at each call, so a value changed by
 * a load shows at once.
 */
#include "model/project_settings.h"

#include "model/project.h"

namespace kuvo {

int Get_Design_Code() { return Basics().Norm; }

int Get_Anzahl_Geschosse() { return static_cast<int>(Extraloads().Anzahl_EQ); }

int Is_Erdbebennachweis_Automatic() {
  const Extraloads_Daten& e = Extraloads();
  return (e.EQ_Modus == 2 && e.EQ_nicht_erforderlich == 1) ? 1 : 0;
}

int Is_Imperfektion_Automatic() { return Extraloads().Imperf_Modus == 2 ? 1 : 0; }

}  // namespace kuvo
