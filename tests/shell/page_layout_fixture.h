// Fixture of the tests that hold the example's pages to the look at the
// waiting sheet (`check-layout`, docs/event-script.md): the program runs
// headless on examples/haus1; tab 2 in its table form, the property button
// of each row, the pages "Lasten", "Material" and "Nachweis" of the sheet,
// Esc; then the five tabs of the main sheet. Look("15 Material") is what
// the check wrote for that page: its head line "LAYOUT …: n Befunde" and a
// line "| …" for each fault.
//
// Screen points (1280 × 1024): "tabellarisch" (27, 107); the property
// button of the i-th row of the table (758, 106 + 20·(i − 1)); the sheet's
// pages "Lasten" (640, 266), "Material" (724, 266), "Nachweis" (827, 266).
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/kuvo_run_fixture.h"

namespace kuvo_test {

// The rows of the table in their order: walls, then columns.
const std::vector<std::string> kRows = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "13",
                                        "15", "17", "18", "19", "21", "10", "11", "14", "16", "20", "22"};
const char* const kPages[] = {"Lasten", "Material", "Nachweis"};
const int kPage_x[] = {640, 724, 827};

inline std::string Page_Click(int x, int y) {
  std::ostringstream s;
  s << "mouse " << x << ' ' << y << " move\nmouse " << x << ' ' << y << " down\nmouse " << x << ' ' << y
    << " up\n";
  return s.str();
}

// The looks of one run in their order: each head line "LAYOUT …" with its
// fault lines.
inline std::vector<std::string> Looks_In(const std::string& transcript) {
  std::vector<std::string> looks;
  std::istringstream in(transcript);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("LAYOUT ", 0) == 0) looks.push_back(line + "\n");
    else if (line.rfind("| ", 0) == 0 && !looks.empty() && looks.back().find(": 0 Befunde") == std::string::npos)
      looks.back() += line + "\n";
  }
  return looks;
}

// The look at each page, in the order the script takes them: the name of
// the page ("15 Material", "Tab 3") and what `check-layout` wrote (its
// head line and the faults).
using Looks = std::vector<std::pair<std::string, std::string>>;

class Page_Layout_Run : public kuvo_test::Kuvo_Run_Test {
 protected:
  // Runs the example once and keeps the look at every page; `extra` is
  // script that runs before the pages are visited (a change of the
  // project, say).
  void Look_At_Every_Page(const std::string& extra = std::string()) {
    kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
    std::string script = extra + "tab 2\n" + Page_Click(27, 107);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      script += Page_Click(758, 106 + 20 * static_cast<int>(i));
      for (int p = 0; p < 3; ++p) {
        script += Page_Click(kPage_x[p], 266) + "check-layout\n";
        names.push_back(kRows[i] + " " + kPages[p]);
      }
      script += "key Esc\n";
    }
    for (int t = 1; t <= 5; ++t) {
      script += "tab " + std::to_string(t) + "\ncheck-layout\n";
      names.push_back("Tab " + std::to_string(t));
    }
    script += "close\nanswer yes\n";
    ASSERT_EQ(Run(script), 0) << transcript_;
    // The looks in order: a head line "LAYOUT <sheet>: n Befunde" and its
    // fault lines "| …".
    std::istringstream in(transcript_);
    std::string line;
    std::size_t k = 0;
    while (std::getline(in, line)) {
      if (line.rfind("LAYOUT ", 0) == 0) {
        ASSERT_LT(k, names.size()) << transcript_;
        looks_.emplace_back(names[k++], line + "\n");
      } else if (line.rfind("| ", 0) == 0 && !looks_.empty() && k > 0 &&
                 looks_.back().second.find("LAYOUT") == 0) {
        looks_.back().second += line + "\n";
      }
    }
    ASSERT_EQ(k, names.size()) << transcript_;
  }
  std::string Look(const std::string& name) const {
    for (const auto& [n, look] : looks_)
      if (n == name) return look;
    return "(nicht angesehen)";
  }
  Looks looks_;
};

// The first line of the text that begins with `start` (empty if none).
inline std::string Line_With(const std::string& text, const std::string& start) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(start, 0) == 0) return line;
  return {};
}

}  // namespace kuvo_test
