// Rows of a table copied into tests/codes/data/*.tbl: markdown rows, a
// header row and a separator row first; quoted texts keep their quotes off.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace kuvo::testing {

using TableRow = std::vector<std::string>;

inline std::string Trim_Cell(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  const auto b = s.find_last_not_of(' ');
  std::string cell = a == std::string::npos ? "" : s.substr(a, b - a + 1);
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
    cell = cell.substr(1, cell.size() - 2);
  return cell;
}

// The data rows (header and separator skipped) of tests/codes/data/<name>.tbl.
inline std::vector<TableRow> Load_Table_Rows(const std::string& name) {
  std::ifstream in(std::string(KUVO_SOURCE_DIR) + "/tests/codes/data/" + name + ".tbl");
  std::vector<TableRow> rows;
  std::string line;
  int row_lines = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != '|') continue;
    if (++row_lines <= 2) continue;
    TableRow row;
    std::string cell;
    for (std::size_t k = 1; k < line.size(); ++k) {
      if (line[k] == '|') {
        row.push_back(Trim_Cell(cell));
        cell.clear();
      } else {
        cell += line[k];
      }
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace kuvo::testing
