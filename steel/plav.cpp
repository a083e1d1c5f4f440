// Reader of the PLAV profile file.
#include <cstring>
#include <string>

#include "steel/plav.h"
#include "steel/profil_lader.h"

namespace kuvo {
namespace {

// One line of at most 99 characters (the rest of a longer line is dropped).
bool Read_Line(FILE* file, char* line) {
  if (std::fgets(line, 100, file) == nullptr) return false;
  // Without a line end in the buffer the line was longer than 99 characters; unless its rest is
  // skipped, the next read would start in the middle of it.
  if (std::strchr(line, '\n') == nullptr && !std::feof(file)) Skip_Text_Zeile(file);
  return true;
}

}  // namespace

void Skip_Text_Zeile(FILE* file) {
  if (file == nullptr) return;
  int c;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
  }
}

int Find_Text_Zeile(FILE* file, const char* key, int from_start, char* /*buffer*/) {
  if (file == nullptr || key == nullptr || key[0] == '\0') return 0;
  std::size_t n = std::strlen(key);
  if (n > 100) n = 100;
  // With from_start 0 the search goes on from the current position, so an entry before it is not
  // found.
  if (from_start) std::rewind(file);
  for (;;) {
    // The first n characters of the line, or fewer when it is shorter.
    std::size_t got = 0;
    int c = 0;
    char piece[101];
    while (got < n && (c = std::fgetc(file)) != EOF && c != '\n') piece[got++] = static_cast<char>(c);
    if (got == 0 && c == EOF) return 0;
    if (got == n && std::memcmp(piece, key, n) == 0) {
      Skip_Text_Zeile(file);
      return 1;
    }
    // If c is the line end, the line is already used up, and another skip would swallow the next
    // line, which may hold the key.
    if (c != '\n') Skip_Text_Zeile(file);
    if (c == EOF) return 0;
  }
}

int Read_Plav_Profil(DWQB_Modell& dwqb, FILE* file, FILE* messages, int* kinds, DWQB_Line_Data* data) {
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  // The counts stay 0 until the whole entry has been read, so an early return leaves an empty
  // section, whatever the arrays already hold.
  q.node_count = 0;
  q.line_count = 0;
  q.ident_1 = 1;
  q.ident_2 = q.ident_3 = -1;
  q.options = 0;
  std::snprintf(q.name, sizeof q.name, "%s", " ?????");
  if (file == nullptr) return 1;
  char line[100];

  int first = 0, second = 0;
  if (!Read_Line(file, line) || std::sscanf(line, " %i %i", &first, &second) < 1) return 1;
  q.ident_1 = first;
  q.ident_2 = q.ident_3 = 0;

  if (!Read_Line(file, line)) return 1;
  // The name runs to the closing quote or the line end, cut to 27 characters; without an opening
  // quote the placeholder stays.
  if (const char* open = std::strchr(line, '\'')) {
    std::string name(open + 1);
    const std::size_t close = name.find_first_of("'\r\n");
    if (close != std::string::npos) name.resize(close);
    std::snprintf(q.name, sizeof q.name, "%.27s", name.c_str());
  }

  int node_count = 0;
  if (!Read_Line(file, line) || std::sscanf(line, " %d", &node_count) != 1) return 1;
  if (node_count > kPlav_Max)
    return Report_Profil_Fehler(messages, 1, "Es sind zu viele Knoten im 7R-PLAV-Profil vorhanden.");
  for (int i = 0; i < node_count; ++i) {
    int number = 0;
    float y = 0, z = 0;
    if (!Read_Line(file, line) || std::sscanf(line, " %d%f%f", &number, &y, &z) != 3) return 1;
    q.node_number[i] = number;
    q.node_y[i] = y;
    q.node_z[i] = z;
  }
  // A count of -1 skips the loop above and is stored as 0; the next line read is then the line
  // count.
  if (node_count < 0) node_count = 0;

  int line_count = 0;
  if (!Read_Line(file, line) || std::sscanf(line, " %d", &line_count) != 1) return 1;
  // Tested before the loop, since kinds and data have room for only 100 entries.
  if (line_count > kPlav_Max)
    return Report_Profil_Fehler(messages, 1, "Es sind zu viele Kanten im 7R-PLAV-Profil vorhanden.");
  for (int j = 0; j < line_count; ++j) {
    int number = 0, start = 0, end = 0;
    float t = 0;
    if (!Read_Line(file, line) || std::sscanf(line, " %d%d%d%f", &number, &start, &end, &t) != 4) return 1;
    int start_index = -1, end_index = -1;
    // The file names nodes by number, the section by array index: with nodes 10, 20, 30, a line
    // from 30 to 10 gets start 2 and end 0. An unknown number fails the whole entry.
    for (int i = 0; i < node_count && (start_index < 0 || end_index < 0); ++i) {
      if (q.node_number[i] == start) start_index = i;
      if (q.node_number[i] == end) end_index = i;
    }
    if (start_index < 0 || end_index < 0) return 1;
    q.line_number[j] = number;
    q.line_start[j] = start_index;
    q.line_end[j] = end_index;
    q.line_t[j] = t;
    if (kinds != nullptr) kinds[j] = 0;
    if (data != nullptr) {
      data[j] = DWQB_Line_Data{};
      data[j].t_start = data[j].t_end = t;
    }
  }
  if (line_count < 0) line_count = 0;
  q.node_count = node_count;
  q.line_count = line_count;
  return 0;
}

}  // namespace kuvo
