// F1 names the help of the shown page wherever the mouse stands on the main
// sheet: over the left panel, the tool bar, the buttons of the head line
// and every drawing. The places are not listed by hand: a first run of the
// example shows each tab (and each page of tab 2) and lets the host write
// the active elements the main sheet declares there (`list-areas`); a
// second run moves the mouse into the middle of each of them and presses
// F1. Every F1 must give one help whose topic has a section of the user
// guide, the topic of that page. Before, F1 over tab 2's plan drawing
// named nothing: the plan editor, which takes the mouse over the drawing,
// took the key as a command of its own.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/help_guide.h"
#include "tests/page_input_fixture.h"

namespace {

std::string Click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + at + " move\nmouse " + at + " down\nmouse " + at + " up\n";
}

// A page of the main sheet: the events that show it and the help topic F1
// names there.
struct Page {
  std::string name;
  std::string show;
  const char* topic;
};

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      {"tab 1, Gebäudemodell", "tab 1\n" + Click(80, 67), "MODELL"},
      {"tab 1, Windlasten", "click \"Windlasten\"\n", "WIND"},
      {"tab 2, Grafik", "tab 2\n" + Click(76, 67) + Click(26, 89), "SCHEIBEN"},
      {"tab 2, Tabelle", Click(26, 107), "TABELLE"},
      {"tab 2, Deckenplatte", Click(75, 133), "DECKENPLATTE"},
      {"tab 2, Grafik again", Click(76, 67) + Click(26, 89), "SCHEIBEN"},
      {"tab 3", "tab 3\n", "AUFTEILUNG"},
      {"tab 4, Laststruktur", "tab 4\nclick \"Laststruktur\"\n", "LSTRUCT"},
      {"tab 5", "tab 5\n", "RESULTS"},
  };
  return pages;
}

struct Area {
  std::string line;
  int x = 0, y = 0;  // its middle
};

// The areas of each page as the host listed them (in the order of Pages()).
std::vector<std::vector<Area>> Listed_Areas(const std::string& transcript) {
  std::vector<std::vector<Area>> pages;
  static const std::regex head("^AREAS [^\n]*: [0-9]+$");
  static const std::regex row("^\\| (\\S+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) „(.*)“$");
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, head)) {
      pages.emplace_back();
    } else if (!pages.empty() && std::regex_match(line, m, row)) {
      Area a;
      a.line = line;
      a.x = (std::stoi(m[2]) + std::stoi(m[4])) / 2;
      a.y = (std::stoi(m[3]) + std::stoi(m[5])) / 2;
      pages.back().push_back(a);
    }
  }
  return pages;
}

class Help_Everywhere_Run : public kuvo_test::Page_Input_Test {};

TEST_F(Help_Everywhere_Run, F1NamesThePagesHelpOverEveryAreaOfEveryTab) {
  std::string listing;
  for (const Page& p : Pages()) listing += p.show + "list-areas\n";
  const kuvo_test::Page_Run first = Run_Example(listing);
  ASSERT_EQ(first.exit_code, 0) << first.transcript;
  const std::vector<std::vector<Area>> areas = Listed_Areas(first.transcript);
  ASSERT_EQ(areas.size(), Pages().size()) << first.transcript;

  // Every area of every page, F1 with the mouse in its middle.
  std::string events;
  std::vector<std::string> expected, where;
  for (std::size_t i = 0; i < Pages().size(); ++i) {
    const Page& p = Pages()[i];
    events += p.show;
    ASSERT_FALSE(areas[i].empty()) << p.name;
    for (const Area& a : areas[i]) {
      events += "mouse " + std::to_string(a.x) + " " + std::to_string(a.y) + " move\nkey F1\n";
      expected.push_back(p.topic);
      where.push_back(p.name + ": " + a.line);
    }
  }
  const kuvo_test::Page_Run second = Run_Example(events);
  ASSERT_EQ(second.exit_code, 0) << second.transcript;
  static const std::regex help("HELP ([^\n]*)\nMESSAGE Hilfe\n\\| Siehe Benutzerhandbuch, Abschnitt „([^\n]*)“:\n");
  std::vector<std::string> named;
  for (std::sregex_iterator it(second.transcript.begin(), second.transcript.end(), help), end; it != end; ++it) {
    named.push_back((*it)[1]);
    EXPECT_NE(kuvo::Help_Guide_Section((*it)[1].str().c_str()), nullptr) << (*it)[1];
  }
  // One help a press, in the order of the presses: a press that named
  // nothing shifts the rest.
  for (std::size_t k = 0; k < expected.size(); ++k) {
    ASSERT_LT(k, named.size()) << "F1 named nothing from here on: " << where[k] << "\n" << second.transcript;
    ASSERT_EQ(named[k], expected[k]) << where[k];
  }
  EXPECT_EQ(named.size(), expected.size());
  std::cout << "[          ] " << expected.size() << " places, F1 pressed on each\n";
}

}  // namespace
