// Search for files and folders by a name pattern with wildcards.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/env_internal.h"
#include "host/velkwin.h"

namespace kuvo::host {
namespace {

// Holds the whole result of one search: First reads the folder once and stores the sorted names,
// and DOSFindNext_ hands them out without reading the disk again, so files that come or go
// meanwhile do not change a running search.
struct Search {
  std::vector<std::string> names;
  std::size_t next = 0;
};

// The open searches by handle, and the next handle to give.
struct Search_Table {
  std::map<int, Search> searches;
  // Only counts up, so a closed handle does not come back as the handle of a later search.
  int next_handle = 0;
};

Search_Table& Table() {
  // Process state: handles stay valid until closed.
  static Search_Table table;
  return table;
}

std::map<int, Search>& Searches() { return Table().searches; }

// * any run of characters, ? one character; without regard to case.
bool Wild_Match(const char* p, const char* s) {
  for (; *p; ++p, ++s) {
    if (*p == '*') {
      while (p[1] == '*') ++p;
      if (!p[1]) return true;
      // Tries the rest of the pattern at each remaining character: "*.dat" on "a.b.dat" fails at
      // the first dot and matches at the second.
      for (; *s; ++s)
        if (Wild_Match(p + 1, s)) return true;
      return false;
    }
    if (!*s) return false;
    if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) !=
                         std::tolower(static_cast<unsigned char>(*s)))
      return false;
  }
  // The name must end with the pattern; "*.*" therefore needs a dot in the name.
  return !*s;
}

void Copy_Name(const std::string& from, char* name, int size) {
  if (!name || size < 1) return;
  const std::size_t n = std::min(from.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(name, from.data(), n);
  name[n] = '\0';
}

int First(const char* pattern, char* name, int size, bool folders) {
  if (!pattern) return -1;
  namespace fs = std::filesystem;
  const std::string native = Native_Host_Path(pattern);
  const std::size_t slash = native.rfind('/');
  // The slash stays with the folder, so that "/x*" searches "/" and not an empty path.
  const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  const std::string mask = slash == std::string::npos ? native : native.substr(slash + 1);
  Search search;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code: an entry whose type cannot be read is skipped, while an error in ec
    // ends the loop.
    std::error_code type_ec;
    const bool is_folder = it->is_directory(type_ec);
    if (is_folder != folders) continue;
    if (!folders && !it->is_regular_file(type_ec)) continue;
    const std::string n = it->path().filename().string();
    if (Wild_Match(mask.c_str(), n.c_str())) search.names.push_back(n);
  }
  if (search.names.empty()) return -1;
  // The directory gives its entries in no fixed order; sorting is by byte, so "B" comes before
  // "a".
  std::sort(search.names.begin(), search.names.end());
  Copy_Name(search.names[0], name, size);
  search.next = 1;
  const int handle = Table().next_handle++;
  Searches()[handle] = std::move(search);
  return handle;
}

}  // namespace
}  // namespace kuvo::host

int DOSFindFirstFile_(const char* pattern, char* name, int size) {
  return kuvo::host::First(pattern, name, size, false);
}

int DOSFindFirstDirectory_(const char* pattern, char* name, int size) {
  return kuvo::host::First(pattern, name, size, true);
}

int DOSFindNext_(int handle, char* name, int size) {
  auto& searches = kuvo::host::Searches();
  auto it = searches.find(handle);
  // A search that has run out stays open until DOSFindClose_, and name is left untouched.
  if (it == searches.end() || it->second.next >= it->second.names.size()) return 0;
  kuvo::host::Copy_Name(it->second.names[it->second.next++], name, size);
  return 1;
}

void DOSFindClose_(int handle) { kuvo::host::Searches().erase(handle); }
