// The history of the component: the line format and one appended line per
// event.
#include "model/history.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/files/component_files.h"
#include "model/model_fixture.h"

using namespace kuvo;
using kuvo_test::Model_Test;
using kuvo_test::Read_Bytes;

// Adds nothing to the base fixture, whose fresh temporary folder for each test means no history
// lines are left over from another.
class HistoryTest : public Model_Test {};

TEST_F(HistoryTest, LineFormat) {
  std::tm t{};
  // tm_mon counts from 0 and tm_year from 1900, so 11 and 126 give 12.2026.
  t.tm_wday = 1;  // Monday, 7 December 2026, 14:05
  t.tm_mday = 7;
  t.tm_mon = 11;
  t.tm_year = 126;
  t.tm_hour = 14;
  t.tm_min = 5;
  EXPECT_EQ(Format_History_Line(t, "Start der Bearbeitung"),
            "Mo 07.12.2026 (14:05) - Start der Bearbeitung\n");
  t.tm_wday = 0;  // Sunday first in the table
  t.tm_mday = 13;
  t.tm_mon = 0;
  t.tm_hour = 9;
  t.tm_min = 30;
  EXPECT_EQ(Format_History_Line(t, "Bearbeitung beendet"),
            "So 13.01.2026 (09:30) - Bearbeitung beendet\n");
  // The date stays 13.01.2026, so the change from "So" to "Sa" shows that the day name follows
  // tm_wday alone.
  t.tm_wday = 6;
  EXPECT_EQ(Format_History_Line(t, "x").substr(0, 3), "Sa ");
}

TEST_F(HistoryTest, RunAppendsOneLinePerEvent) {
  Write_History("Start der Bearbeitung");
  Write_History("Bearbeitung beendet");
  Write_History("Start der Bearbeitung");
  Write_History("Bearbeitung abgebrochen");
  std::istringstream in(Read_Bytes(component_ + ".HIS"));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);
  // The stamp depends on the clock, so only the fixed tail is compared: 3 characters of " - " plus
  // 21 of text make 24.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 24), " - Start der Bearbeitung");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 26), " - Bearbeitung abgebrochen");
  // Fixed columns hold whatever the time: day name 0-1, blank 2, day 3-4, dot 5, bracket 14.
  EXPECT_EQ(lines[1][2], ' ');
  EXPECT_EQ(lines[1][5], '.');
  EXPECT_EQ(lines[1][14], '(');
}
