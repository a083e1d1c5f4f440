// Place search in the zone database of ZIMP.
#include "loads/eq_place.h"

#include <cstdlib>
#include <cstring>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "common/ttool.h"
#include "host/env.h"
#include "common/usermsg.h"

namespace kuvo {

namespace {
// The place search's process state: the places found by the last search
// (until freed), the choice among several (handed over at start-up, null:
// the program's sheet) and the data folder (empty: EXEC/7R-ZIMP/DATA).
struct Ort_Suche_State {
  std::vector<Ort_Eintrag> liste;
  Ort_Auswahl_Fct auswahl = nullptr;
  std::string folder;
};

// Process state: the places found stay until freed; the choice is set at start-up.
Ort_Suche_State g_ort;
constexpr int kMaxTextBytes = 512;

// Without an override the path hangs on the variable EXEC; when that is unset the folder is taken
// relative to the current directory.
std::string ZIMP_Folder() {
  if (!g_ort.folder.empty()) return g_ort.folder;
  const char* exec = JZTGetEnv_("EXEC");
  return std::string(exec != nullptr ? exec : ".") + "/7R-ZIMP/DATA";
}

// Counts code points, not bytes, so "Ö" is one character although it takes two bytes in UTF-8.
std::size_t Count_Chars(const std::string& text) {
  std::size_t pos = 0, count = 0;
  while (pos < text.size()) {
    Utf8_Next(text, pos);
    ++count;
  }
  return count;
}
}  // namespace

// Hands out the live list, not a copy: the next search empties and refills it, so references to
// its entries must not outlive that.
const std::vector<Ort_Eintrag>& Get_Ort_Liste() { return g_ort.liste; }
void Free_Ort_List() { g_ort.liste.clear(); }
void Set_Ort_Auswahl_Fct(Ort_Auswahl_Fct fct) { g_ort.auswahl = fct; }
void Set_ZIMP_Folder(const std::string& folder) { g_ort.folder = folder; }

// Key, length and text must be read in this order, because the length sizes the text and the last
// key digit unlocks it. On 0 the line may hold part of a key, so use it only after a 1.
int Read_ZIMP_Record(FILE* db, std::string& line) {
  line.clear();
  if (db == nullptr) return 0;
  int last = 0;
  for (int i = 0; i < 8; ++i) {
    const int b = std::fgetc(db);
    if (b == EOF) return 0;
    // Example: byte 0x6D XOR 0x5A is 0x37, the character '7', so d = 7.
    const int d = (b ^ 0x5A) - '0';
    if (d < 0 || d > 9) return 0;  // not a record: stop here
    line += static_cast<char>('0' + d);
    last = d;
  }
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const int b = std::fgetc(db);
    if (b == EOF) return 0;
    const int c = b ^ 0x3C;
    if (c < '0' || c > '9') return 0;
    n = 10 * n + (c - '0');
  }
  // The length includes the eight key bytes: digits 0, 4, 2 give n = 42 and 34 text bytes. The
  // largest length accepted is 520.
  if (n < 8 || n - 8 > kMaxTextBytes) return 0;
  const int k = 17 + 7 * last;
  std::string cp850;
  for (int i = 0; i < n - 8; ++i) {
    const int b = std::fgetc(db);
    if (b == EOF) return 0;
    // Adding 256 keeps the difference from going negative. With last key digit 3, k is 38 and byte
    // 10 becomes 228.
    cp850 += static_cast<char>((b - k + 256) % 256);
  }
  line += Cp850_To_Utf8(cp850);
  return 1;
}

// On false the record may be partly filled, so callers drop it.
bool Parse_ZIMP_Line(const std::string& line, ZIMP_Satz& s) {
  if (line.size() < 8) return false;
  char* end = nullptr;
  const std::string key = line.substr(0, 8);
  s.Schluessel = static_cast<int>(std::strtol(key.c_str(), &end, 10));
  if (end == nullptr || *end != 0) return false;
  const std::size_t a = line.find("«", 8);
  if (a == std::string::npos) return false;
  const std::size_t b = line.find("»", a);
  if (b == std::string::npos) return false;
  // The quotation marks take more than one byte in UTF-8, hence their measured length instead of
  // 1.
  const std::size_t start = a + std::strlen("«");
  s.Name = Cut_Chars(line.substr(start, b - start), 99);
  const char* p = line.c_str() + b + std::strlen("»");
  for (int i = 0; i < 11; ++i) {
    char* e = nullptr;
    const long v = std::strtol(p, &e, 10);
    // No digits consumed means fewer than eleven numbers; text behind the eleventh is ignored.
    if (e == p) return false;
    s.Zahl[i] = static_cast<int>(v);
    p = e;
  }
  return true;
}

void Lower_Ort_Text(std::string& t) {
  std::string out;
  out.reserve(t.size());
  std::size_t pos = 0;
  while (pos < t.size()) {
    char32_t c = Utf8_Next(t, pos);
    // Works on whole code points, so the bytes of an umlaut are not changed singly.
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    else if (c == U'Ä') c = U'ä';
    else if (c == U'Ö') c = U'ö';
    else if (c == U'Ü') c = U'ü';
    Utf8_Append(out, c);
  }
  t = out;
}

// The text must already be lower case; only the name is converted here. "bad" fits "Bad Urach" but
// not "Baden".
bool Ort_Passt(const std::string& name, const std::string& text_lower) {
  std::string n = name;
  Lower_Ort_Text(n);
  if (n.compare(0, text_lower.size(), text_lower) != 0) return false;
  if (n.size() == text_lower.size()) return true;
  // The index is valid: the prefix matched and the lengths differ, so the name is longer.
  const char next = n[text_lower.size()];
  return next == ' ' || next == ',' || next == '-' || next == '/' || next == '(';
}

void Lookup_ZIMP_Tree(const std::string& path, int key, std::string& kreis, std::string& land) {
  kreis = "keine Angaben";
  land = "keine Angaben";
  char k[16];
  // Restores leading zeros lost in the integer, e.g. 8111000 becomes "08111000", so that prefixes
  // compare digit by digit.
  std::snprintf(k, sizeof k, "%08d", key);
  FILE* f = KFile_Open(path, "r");
  if (f == nullptr) return;
  bool found_land = false, found_kreis = false;
  char buf[1024];
  while (!(found_land && found_kreis) && std::fgets(buf, sizeof buf, f) != nullptr) {
    std::string line = buf;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Guarantees the positions used below; a shorter line, even a blank one, ends the reading.
    if (line.size() < 10) break;
    // A '?' in the third place marks a state row, matched on two key digits; district rows match
    // on five.
    if (line[2] == '?') {
      if (line.compare(0, 2, k, 2) == 0) {
        land = Cut_Chars(line.substr(9), 49);
        found_land = true;
      }
    } else if (line[3] == '?') {
      continue;  // administrative region
    } else if (line.compare(0, 5, k, 5) == 0) {
      kreis = Cut_Chars(line.substr(9), 49);
      found_kreis = true;
    }
  }
  std::fclose(f);
}

void Add_Ort_to_List(int key, const std::string& name, int postcode) {
  Ort_Eintrag e;
  e.Schluessel = key;
  e.PLZ = postcode;
  e.Name = name;
  // The tree file is opened and scanned afresh for each candidate.
  Lookup_ZIMP_Tree(ZIMP_Folder() + "/ZIMP-Tree.DAT", key, e.Kreis, e.Land);
  g_ort.liste.push_back(std::move(e));
}

int Edit_Ort_Auswahl(std::string& district_out, std::string& state_out) {
  if (g_ort.liste.empty()) return 0;
  int index = 0;
  if (g_ort.liste.size() > 1) {
    index = g_ort.auswahl != nullptr ? g_ort.auswahl(g_ort.liste) : Run_Ort_Auswahl_Sheet(g_ort.liste);
    // Covers the cancel value −1 and any index beyond the list; the outputs then stay untouched.
    if (index < 0 || index >= static_cast<int>(g_ort.liste.size())) return 0;
  }
  const Ort_Eintrag& e = g_ort.liste[static_cast<std::size_t>(index)];
  district_out = Cut_Chars(e.Kreis, 49);
  state_out = Cut_Chars(e.Land, 49);
  return e.Schluessel;
}

int Search_ZIMP_Ort(const std::string& text, std::string& name_out, std::string& district_out,
                    std::string& state_out, int& int_a_out, int& int_b_out, double& double_c_out,
                    double& double_d_out) {
  const std::string entered = Cut_Chars(Trim_String(Cut_Chars(text, 511).c_str()), 35);
  std::string lower = entered;
  Lower_Ort_Text(lower);
  if (Count_Chars(lower) < 2) {
    Show_User_Message("", {"Geben Sie bitte eine", "sinnvolle Ortsbezeichnung ein"});
    return 0;
  }
  // Comes after the length check, so a refused entry keeps the earlier candidates.
  Free_Ort_List();
  // The database is decoded in memory record by record; no list file.
  FILE* db = KFile_Open(ZIMP_Folder() + "/ZIMP.bin", "rb");
  if (db == nullptr) {
    Show_User_Message("", {"7R-ZIMP ist nicht korrekt installiert.", "Bitte wählen Sie eine andere Methode."});
    return 0;
  }
  std::string line;
  ZIMP_Satz s;
  while (Read_ZIMP_Record(db, line) == 1) {
    // An unreadable record ends the pass, but places found before it still count.
    if (!Parse_ZIMP_Line(line, s)) break;
    if (Ort_Passt(s.Name, lower)) Add_Ort_to_List(s.Schluessel, s.Name, s.Zahl[1]);
  }
  if (g_ort.liste.empty()) {
    std::fclose(db);
    Show_User_Message("", {"Keinen Ort mit dem Namen '" + entered + "' gefunden!"});
    return 0;
  }
  std::string kreis, land;
  const int key = Edit_Ort_Auswahl(kreis, land);
  if (key == 0) {
    std::fclose(db);
    return 0;
  }
  district_out = kreis;
  state_out = land;
  // The candidates keep only key, name and postcode, so a second pass fetches the other numbers
  // from the record with the chosen key.
  std::rewind(db);
  int result = 0;
  while (Read_ZIMP_Record(db, line) == 1) {
    if (!Parse_ZIMP_Line(line, s)) break;
    if (s.Schluessel != key) continue;
    name_out = s.Name;
    // The indices count from 0, so 9 is the tenth number.
    int_a_out = s.Zahl[9];
    int_b_out = s.Zahl[10];
    // Still packed, longitude first, as Take_SaPR_Ort expects: 91030 stands for 9° 10' 30".
    double_c_out = s.Zahl[3];
    double_d_out = s.Zahl[4];
    result = 1;
    break;
  }
  std::fclose(db);
  return result;
}

}  // namespace kuvo
