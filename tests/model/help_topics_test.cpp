// The help topic of each tab and page of the main sheet.
#include "model/help_topics.h"

#include <gtest/gtest.h>

using namespace kuvo;

TEST(HelpTopics, ByTabAndPage) {
  const struct {
    int tab, model_page, walls_page;
    bool graphic;
    const char* topic;
  } cases[] = {
      // Each page of tab 1 its own topic: braking, earthquake, imperfection
      // and earth pressure (before, the first three shared the parent
      // section's "HLOADS" and earth pressure had "Index").
      {1, 1, 0, true, "MODELL"},  {1, 2, 0, true, "WIND"},       {1, 3, 0, true, "BREMS"},
      {1, 4, 0, true, "ERDBEBEN"}, {1, 5, 0, true, "IMPERF"},    {1, 6, 0, true, "STEIF"},
      {1, 7, 0, true, "ERDDRUCK"}, {1, 8, 0, true, "Index"},     {2, 0, 1, true, "SCHEIBEN"},
      {2, 0, 1, false, "TABELLE"}, {2, 0, 3, true, "DECKENPLATTE"}, {2, 0, 2, true, "Index"},
      {3, 0, 0, true, "AUFTEILUNG"}, {4, 0, 0, true, ""},        {5, 0, 0, true, "RESULTS"},
      {0, 0, 0, true, "Index"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Get_Help_Topic(c.tab, c.model_page, c.walls_page, c.graphic), c.topic)
        << c.tab << "/" << c.model_page << "/" << c.walls_page;
}
