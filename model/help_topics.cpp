/*
 * Turns the shown tab and page into a topic name and passes that name to the host's viewer.
 * Get_Help_Topic chooses by tab and leaves tabs 1 and 2 to the page functions.
 */
#include "model/help_topics.h"

#include "host/velkwin.h"

namespace kuvo {

std::string Get_Model_Help_Topic(int page) {
  switch (page) {
    case 1: return "MODELL";
    case 2: return "WIND";
    case 3: return "BREMS";
    case 4: return "ERDBEBEN";
    case 5: return "IMPERF";
    case 6: return "STEIF";
    case 7: return "ERDDRUCK";
    default: return "Index";
  }
}

std::string Get_Walls_Help_Topic(int page, bool graphic) {
  switch (page) {
    case 1: return graphic ? "SCHEIBEN" : "TABELLE";
    case 3: return "DECKENPLATTE";
    default: return "Index";
  }
}

std::string Get_Help_Topic(int tab, int model_page, int walls_page, bool walls_graphic) {
  switch (tab) {
    case 1: return Get_Model_Help_Topic(model_page);
    case 2: return Get_Walls_Help_Topic(walls_page, walls_graphic);
    case 3: return "AUFTEILUNG";
    case 4: return "";  // the loads tab's own help
    case 5: return "RESULTS";
    default: return "Index";
  }
}

void Show_Help_Topic(const std::string& topic) {
  // Tab 4 yields an empty topic; without this test the viewer would be called with an empty name.
  if (!topic.empty()) Helpview_(topic.c_str());
}

}  // namespace kuvo
