// The getters through which other modules read settings of the project
// file: the design-code switch, the number of storeys and the automatic
// earthquake and imperfection modes.
#pragma once

namespace kuvo {

// The design-code switch of the building model: 0 DIN, 1 Eurocode.
int Get_Design_Code();
// The row count of the earthquake loads' storey table (one row a storey),
// truncated.
int Get_Anzahl_Geschosse();
// 1 when the earthquake loads are "automatisch" and the check is carried
// out even where it is not required ("Erdbebennachweis trotzdem führen"),
// else 0.
int Is_Erdbebennachweis_Automatic();
// 1 when the imperfections are "automatisch", else 0.
int Is_Imperfektion_Automatic();

}  // namespace kuvo
