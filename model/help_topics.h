// Help topics of the main sheet's tabs and pages, and the call that opens a
// topic in the host's help viewer.
#pragma once

#include <string>

namespace kuvo {

// Help topic by the shown tab and page: tab 1 by the model page (1 "MODELL",
// 2 "WIND", 3 "BREMS", 4 "ERDBEBEN", 5 "IMPERF", 6 "STEIF", 7 "ERDDRUCK",
// else "Index"), tab 2 by the walls page
// (1 "SCHEIBEN" graphic / "TABELLE" tabular, 3 "DECKENPLATTE", else
// "Index"), tab 3 "AUFTEILUNG", tab 5 "RESULTS", any other "Index". Tab 4
// has the loads tab's own help: the answer is empty.
std::string Get_Help_Topic(int tab, int model_page, int walls_page, bool walls_graphic);
std::string Get_Model_Help_Topic(int model_page);
std::string Get_Walls_Help_Topic(int walls_page, bool walls_graphic);
// Opens the topic in the host's help viewer.
void Show_Help_Topic(const std::string& topic);

}  // namespace kuvo
