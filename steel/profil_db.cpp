// Profile database: name operations, shape family of a name, the profile
// values from the catalogue or the older profile file, and the catalogue
// reader with its in-memory list.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "common/mem.h"
#include "common/ttool.h"
#include "common/usermsg.h"
#include "host/env.h"
#include "steel/profil.h"
#include "steel/profilmanager.h"

namespace kuvo {
namespace {

constexpr const char* kModule = "profil";

unsigned char Upper(unsigned char c) { return static_cast<unsigned char>(std::toupper(c)); }
// Catalogue names compare without regard to the case of A to Z only.
unsigned char Upper_AZ(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

int Compare_Catalogue_Names(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const unsigned char x = Upper_AZ(static_cast<unsigned char>(*a));
    const unsigned char y = Upper_AZ(static_cast<unsigned char>(*b));
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

bool Same_Name_No_Case(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (Upper(static_cast<unsigned char>(*a)) != Upper(static_cast<unsigned char>(*b))) return false;
    if (*a == 0) return true;
  }
}

// The path of a file of the data folder as the program opens it: the
// host's "\\" separators become "/", so that the file's state (size, time
// of change) is taken from the file that is read.
std::string Data_File(const char* file_name) {
  const char* data = JZTGetEnv_("DATA");
  if (data == nullptr) return std::string();
  return Native_Path(std::string(data) + file_name);
}

// A profile file that cannot be opened (missing, or the data folder not
// given: empty `was`), or is there but not sound (empty, cut inside a
// record, a record damaged: `was` says what) is an installation fault: said
// once per file, fault and library, that is once per run, as the profile
// program says it, so that a check whose profile is then not found is not
// left without a reason. A calculation that shows its messages again does
// not repeat it.
void Melde_Profildatei(Profil_Bibliothek& library, const std::string& path, const char* name, const std::string& was) {
  const std::string satz = Profildatei_Satz(path, name, was);
  if (!library.Erstmals_Gemeldet(satz)) return;
  std::fprintf(stderr, "kuvo: %s\n", satz.c_str());
  Show_User_Message_Once("Installationsfehler", {satz, "Profile aus dieser Datei werden nicht nachgewiesen."});
}

// Whether what the library kept of a profile file (the last profile's
// values, the catalogue records read from ProfilData.bin: `katalog`) still
// answers for the file: the file is in the state in which its whole-file
// check found it sound. Otherwise
// what it kept is dropped, and the lookup opens the file, checks it and
// names what is wrong, as it does for a profile not kept (a file damaged or
// replaced between two calculations was not named while the profiles
// looked up were kept ones).
bool Gehaltenes_gilt(Profil_Bibliothek& library, bool katalog) {
  const std::string* befund = library.Dateibefund(Data_File(katalog ? "\\ProfilData.bin" : "\\PROFIL"));
  if (befund != nullptr && befund->empty()) return true;
  library.Reset_Werte_Cache();
  library.Reset_Katalog();
  return false;
}

// The whole file checked (Pruefe_Profildatei) once in its present state: a
// file that is not sound is reported (once per library) and nothing of it is
// taken.
bool Datei_Gesund(Profil_Bibliothek& library, const std::string& path, bool katalog) {
  std::string was;
  if (const std::string* befund = library.Dateibefund(path)) {
    was = *befund;
  } else {
    std::string bytes;
    library.Zaehle_Dateipruefung();
    if (!Read_File_Bytes(path, bytes)) {
      Melde_Profildatei(library, path, katalog ? "ProfilData.bin" : "PROFIL", "");
      return false;
    }
    was = Pruefe_Profildatei(bytes, katalog);
    library.Merke_Dateibefund(path, was);
  }
  if (was.empty()) return true;
  Melde_Profildatei(library, path, katalog ? "ProfilData.bin" : "PROFIL", was);
  return false;
}

// The profile file `file_name` ("\\PROFIL", "\\ProfilData.bin") of the data
// folder opened for reading once the whole of it is found sound; null, with
// the file named once, when it cannot be opened or is not sound. `geoeffnet`
// counts the openings.
FILE* Oeffne_Profildatei(Profil_Bibliothek& library, const char* file_name, bool katalog, int& geoeffnet) {
  const std::string path = Data_File(file_name);
  FILE* file = path.empty() ? nullptr : KFile_Open(path, "rb");
  if (file == nullptr) {
    Melde_Profildatei(library, path, file_name + 1, "");
    return nullptr;
  }
  ++geoeffnet;
  if (!Datei_Gesund(library, path, katalog)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

void Set_Not_Found(float* values, char* code) {
  if (values != nullptr) std::memset(values, 0, sizeof(float) * kProfil_Werte);
  if (code != nullptr) std::strcpy(code, "ERR");
}

// A record whose values are not all finite numbers is not a profile: it is
// reported (the data file `datei` and the entry) and answered as not found.
// True for a sound one.
bool Werte_Endlich(Profil_Bibliothek& library, float* values, char* code, const char* datei, const char* name) {
  for (int i = 0; i < kProfil_Werte; ++i)
    if (!std::isfinite(values[i])) {
      Melde_Profildatei(library, Data_File(datei), datei + 1, std::string("Eintrag ") + name + ": Werte ungültig");
      Set_Not_Found(values, code);
      return false;
    }
  return true;
}

// Database order of the values from the catalogue values c0 ... c38.
constexpr int kFrom_Katalog[kProfil_Werte] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12,
                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                              25, 26, 27, 29, -1, 30, 31, 32, 33, 34, -1};

// Where the project's section of a profile is another than the file's,
// the values become the project's (see Get_Profil_Werte in profil.h).
// Database values: 0 h, 1 b, 2 web s, 3 flange t, 4 A, 5 mass, 6 and 7 the
// centroid's distances, 9 and 10 I_y and I_z, 11 and 12 i_y and i_z, 13 and
// 18 the principal values, 14/15 and 19/20 their elastic moduli, 16 and 21
// their radii, 17 and 22 the plastic moduli.
void Projektwerte_Anwenden(const Profil_Bibliothek::Projektwerte& p, bool hauptachsen, float* v) {
  const double I_major = hauptachsen ? std::max(v[13], v[18]) : v[9];
  const double I_minor = hauptachsen ? std::min(v[13], v[18]) : v[10];
  // Another profile: a main dimension other by more than 0.05 mm, A or a
  // second moment by more than 1 % (the list keeps the tables' rounded
  // values: IPE 400 with A 84.5 for the file's 84.465 cm² is the same).
  const auto abmessung_anders = [](double a, double b) { return std::fabs(a - b) > 0.005; };
  const auto wert_anders = [](double a, double b) { return !(std::fabs(a - b) <= 0.01 * std::fabs(b)); };
  if (!(p.A > 0.0 && p.Im > 0.0 && p.In > 0.0 && v[4] > 0.0f && I_major > 0.0 && I_minor > 0.0)) return;
  if (!abmessung_anders(p.h, v[0]) && !abmessung_anders(p.b, v[1]) && !abmessung_anders(p.s, v[2]) &&
      !abmessung_anders(p.t, v[3]) && !wert_anders(p.A, v[4]) && !wert_anders(p.Im, I_major) &&
      !wert_anders(p.In, I_minor))
    return;
  const double f_A = p.A / v[4];
  const double f_h = v[0] > 0.0f && p.h > 0.0 ? p.h / v[0] : 1.0;
  const double f_b = v[1] > 0.0f && p.b > 0.0 ? p.b / v[1] : 1.0;
  // Principal value of the major axis at 13 or 18 (an angle's larger one).
  const int major = !hauptachsen || v[13] >= v[18] ? 13 : 18;
  const int minor = major == 13 ? 18 : 13;
  const double f_major = p.Im / I_major, f_minor = p.In / I_minor;
  const auto skaliere = [v](int i, double f) { v[i] = static_cast<float>(v[i] * f); };
  // The moduli: I over the distance of the outer fibre, which goes with
  // the height (major axis) and the width (minor axis).
  skaliere(major + 1, f_major / f_h);
  skaliere(major + 2, f_major / f_h);
  skaliere(minor + 1, f_minor / f_b);
  skaliere(minor + 2, f_minor / f_b);
  v[major] = static_cast<float>(p.Im);
  v[minor] = static_cast<float>(p.In);
  v[major + 3] = static_cast<float>(std::sqrt(p.Im / p.A));
  v[minor + 3] = static_cast<float>(std::sqrt(p.In / p.A));
  if (hauptachsen) {
    skaliere(9, f_major);
    skaliere(10, f_major);
  } else {
    v[9] = static_cast<float>(p.Im);
    v[10] = static_cast<float>(p.In);
  }
  v[11] = static_cast<float>(std::sqrt(v[9] / p.A));
  v[12] = static_cast<float>(std::sqrt(v[10] / p.A));
  skaliere(5, f_A);
  skaliere(6, f_h);
  skaliere(7, f_b);
  v[17] = 0.0f;
  v[22] = 0.0f;
  v[0] = static_cast<float>(p.h);
  v[1] = static_cast<float>(p.b);
  v[2] = static_cast<float>(p.s);
  v[3] = static_cast<float>(p.t);
  v[4] = static_cast<float>(p.A);
}

}  // namespace

// ---------------------------------------------------------------------------
// The library

Profil_Bibliothek::~Profil_Bibliothek() { Reset_Katalog(); }

void Profil_Bibliothek::Reset_Werte_Cache() { cache_ = Werte_Cache{}; }

void Profil_Bibliothek::Reset_Katalog() {
  while (list_head_ != nullptr) {
    NewProfilData* next = list_head_->next;
    Free_NewProfilData(list_head_);
    list_head_ = next;
  }
  list_tail_ = nullptr;
}

void Profil_Bibliothek::Vergessen() {
  Reset_Werte_Cache();
  Reset_Katalog();
  befunde_.clear();
  projekt_.clear();
  installed_ = -1;
}

const std::string* Profil_Bibliothek::Dateibefund(const std::string& path) const {
  // Keyed on the path as it is opened ("\\" separators as "/"): the host's
  // form of a path names no file here.
  const std::string native = Native_Path(path);
  const auto it = befunde_.find(native);
  if (it == befunde_.end()) return nullptr;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(native, ec);
  if (ec || size != it->second.size) return nullptr;
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(native, ec);
  if (ec || time != it->second.time) return nullptr;
  return &it->second.was;
}

void Profil_Bibliothek::Merke_Dateibefund(const std::string& path, const std::string& was) {
  const std::string native = Native_Path(path);
  std::error_code ec;
  Dateistand stand;
  stand.size = std::filesystem::file_size(native, ec);
  if (ec) return;
  stand.time = std::filesystem::last_write_time(native, ec);
  if (ec) return;
  stand.was = was;
  befunde_[native] = std::move(stand);
}

int Profil_Bibliothek::Profilmanager_Installiert() {
  if (installed_ < 0) installed_ = Find_Profilmanager();
  return installed_;
}


// ---------------------------------------------------------------------------
// Name operations

int Trim_Profil_Name(char* text, int flags) {
  if (text == nullptr) return 0;
  std::size_t n = std::strlen(text);
  if (flags & kName_Trim_Trailing) {
    while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    text[n] = '\0';
  }
  if (flags & kName_Trim_Leading) {
    std::size_t k = 0;
    while (k < n && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    if (k > 0) {
      std::memmove(text, text + k, n - k + 1);
      n -= k;
    }
  }
  return static_cast<int>(n);
}

int Copy_Profil_Name(const char* source, char* target, int size, int flags) {
  if (target == nullptr || size <= 0) return 0;
  int n = 0;
  if (source != nullptr) {
    while (n < size - 1 && source[n] != '\0') {
      target[n] = source[n];
      ++n;
    }
  }
  target[n] = '\0';
  n = Trim_Profil_Name(target, flags & (kName_Trim_Leading | kName_Trim_Trailing));
  if (flags & kName_Pad) {
    while (n < size - 1) target[n++] = ' ';
    target[n] = '\0';
  }
  return n;
}

// ---------------------------------------------------------------------------
// Shape family

int Get_Profil_Typ(Profil_Bibliothek& library, const char* name) {
  if (name == nullptr) return 0;
  if (library.Profilmanager_Installiert() == 1) {
    char key[36];
    Copy_Profil_Name(name, key, sizeof key, kName_Trim_Leading | kName_Trim_Trailing);
    if (const NewProfilData* record = Find_NewProfilData(library, key)) {
      switch (record->type_letter) {
        case 'D': return 1;
        case 'T': return 2;
        case 'U': return 3;
        case 'R': return 4;
        case 'L': return 5;
        case 'Z': return 6;
        case 'K': return 7;
        case 'F': return 11;
        case 'O': return 12;
        default: break;
      }
    }
  }
  const unsigned char c = static_cast<unsigned char>(name[0]);
  if (c == 0xAB) return 2;  // the one-half sign of code page 850: half an I
  const unsigned char second = c != 0 ? Upper(static_cast<unsigned char>(name[1])) : 0;
  switch (Upper(c)) {
    case '1': return 2;
    case 'C': return 3;
    case 'D': return 1;
    case 'F': return 11;
    case 'H': return 1;
    case 'I': return 1;
    case 'L': return 5;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'S': return 1;
    case 'T': return 2;
    case 'U': return 3;
    case 'W': return 1;
    case 'Z': return 6;
    default: return 0;
  }
}

// ---------------------------------------------------------------------------
// Profile values

namespace {
// Angles and Z sections: the project stores their principal values.
bool Hauptachsen(Profil_Bibliothek& library, const char* key, const char* code) {
  const char letter = library.Profilmanager_Installiert() == 1 ? 0 : code[3];
  if (letter == 'L' || letter == 'Z') return true;
  const int typ = Get_Profil_Typ(library, key);
  return typ == 5 || typ == 6;
}
}  // namespace

int Get_Profil_Werte(Profil_Bibliothek& library, const char* name, float* values, char* code) {
  char key[37];
  Copy_Profil_Name(name, key, sizeof key, kName_Trim_Leading | kName_Trim_Trailing);
  float local_values[kProfil_Werte];
  char local_code[5];
  if (values == nullptr) values = local_values;
  if (code == nullptr) code = local_code;

  Profil_Bibliothek::Werte_Cache& cache = library.cache_;
  const Profil_Bibliothek::Projektwerte* projekt = library.Projektwerte_Von(key);
  if (cache.name[0] != '\0' && std::strcmp(key, cache.name) == 0 &&
      Gehaltenes_gilt(library, library.Profilmanager_Installiert() == 1)) {
    std::memcpy(values, cache.values, sizeof cache.values);
    std::memcpy(code, cache.code, sizeof cache.code);
    if (projekt != nullptr) Projektwerte_Anwenden(*projekt, Hauptachsen(library, key, code), values);
    return cache.result;
  }
  int result = 0;
  if (library.Profilmanager_Installiert() == 0) {
    result = Read_Profil_Datei(library, key, values, code);
  } else {
    const NewProfilData* record = Find_NewProfilData(library, key);
    if (record == nullptr) {
      Set_Not_Found(values, code);
    } else {
      for (int i = 0; i < kProfil_Werte; ++i) {
        float v = kFrom_Katalog[i] < 0 ? 0.0f : record->values[kFrom_Katalog[i]];
        if (i >= 24 && i <= 33 && v < 0.0f) v = 0.0f;
        values[i] = v;
      }
      std::strcpy(code, "0   ");
      result = kProfil_Katalog;
      if (!Werte_Endlich(library, values, code, "\\ProfilData.bin", key)) result = 0;
    }
  }
  if (result > 0) {
    std::memcpy(cache.name, key, sizeof key);
    std::memcpy(cache.values, values, sizeof cache.values);
    std::memcpy(cache.code, code, sizeof cache.code);
    cache.result = result;
    if (projekt != nullptr) Projektwerte_Anwenden(*projekt, Hauptachsen(library, key, code), values);
  } else {
    cache.name[0] = '\0';
  }
  return result;
}

int Read_Profil_Datei(Profil_Bibliothek& library, const char* name, float* values, char* code) {
  FILE* file = Oeffne_Profildatei(library, "\\PROFIL", false, library.file_reads_);
  if (file == nullptr) {
    Set_Not_Found(values, code);
    return 0;
  }
  // The record count follows the file (a fixed count would leave records
  // of a longer file unread or read past the end of a shorter one).
  std::fseek(file, 0, SEEK_END);
  const int count = static_cast<int>(std::ftell(file) / kProfil_Satz_Bytes);
  int result = Find_Profil_Satz(name, file, values, count, code);
  if (result > 0 && values != nullptr && !Werte_Endlich(library, values, code, "\\PROFIL", name)) result = 0;
  std::fclose(file);
  return result;
}

int Read_Profil_Satz_Name(FILE* file, int number, char* buffer) {
  buffer[0] = '\0';
  if (file == nullptr || number < 1) return 0;
  if (std::fseek(file, static_cast<long>(number - 1) * kProfil_Satz_Bytes, SEEK_SET) != 0) return 0;
  char bytes[16];
  if (std::fread(bytes, 1, 16, file) != 16) return 0;
  int n = 0;
  while (n < 16 && bytes[n] != ' ') {
    buffer[n] = bytes[n];
    ++n;
  }
  buffer[n] = '\0';
  return 1;
}

int Is_Profil_Name_Kleiner(const char* name, const char* file_name) {
  for (int i = 0;; ++i) {
    const unsigned char a = Upper(static_cast<unsigned char>(name[i]));
    const unsigned char b = static_cast<unsigned char>(file_name[i]);
    if (a == 0) return 1;   // equal, or a prefix of the file name
    if (b == 0) return 0;
    if (a != b) return a < b ? 1 : 0;
  }
}

int Find_Profil_Satz(const char* name, FILE* file, float* values, int count, char* code) {
  char key[37];
  int n = 0;
  while (name != nullptr && n < 36 && name[n] != '\0' && name[n] != ' ') {
    key[n] = name[n];
    ++n;
  }
  key[n] = '\0';
  if (file == nullptr || count < 1 || n == 0) {
    Set_Not_Found(values, code);
    return 0;
  }
  // Each step at least halves the range [lo, hi]: the bound follows the
  // record count (a fixed 10 steps misses records of longer files).
  int max_steps = 4;
  for (int c = count; c > 0; c >>= 1) max_steps += 2;

  int lo = 1, hi = count, found = 0;
  char lo_name[17], hi_name[17], mid_name[17], new_name[17];
  for (int steps = 1; found == 0; ++steps) {
    const int mid = (lo + hi) / 2;
    Read_Profil_Satz_Name(file, lo, lo_name);
    Read_Profil_Satz_Name(file, hi, hi_name);
    Read_Profil_Satz_Name(file, mid, mid_name);
    if (Same_Name_No_Case(key, lo_name)) {
      found = lo;
    } else if (Same_Name_No_Case(key, mid_name)) {
      found = mid;
    } else if (Same_Name_No_Case(key, hi_name)) {
      found = hi;
    }
    if (found != 0) break;
    if (steps > max_steps || hi - lo <= 1) {
      Set_Not_Found(values, code);
      return 0;
    }
    if (Is_Profil_Name_Kleiner(key, mid_name)) {
      const int next = (mid + lo) / 2;
      Read_Profil_Satz_Name(file, next, new_name);
      if (Is_Profil_Name_Kleiner(key, new_name)) {
        hi = next;
      } else {
        lo = next;
        hi = mid;
      }
    } else {
      const int next = (hi + mid) / 2;
      Read_Profil_Satz_Name(file, next, new_name);
      if (Is_Profil_Name_Kleiner(key, new_name)) {
        hi = next;
        lo = mid;
      } else {
        lo = next;
      }
    }
  }
  unsigned char record[kProfil_Satz_Bytes];
  if (std::fseek(file, static_cast<long>(found - 1) * kProfil_Satz_Bytes, SEEK_SET) != 0 ||
      std::fread(record, 1, sizeof record, file) != sizeof record) {
    Set_Not_Found(values, code);
    return 0;
  }
  if (values != nullptr) {
    std::memcpy(values, record + 16, sizeof(float) * kProfil_Werte);
    // The record count and the check sum are the file's, no profile value.
    values[kProfil_Anzahl_Wert] = 0.0f;
    values[kProfil_Summe_Wert] = 0.0f;
  }
  if (code != nullptr) {
    std::memcpy(code, record + 156, 4);
    code[4] = '\0';
  }
  return found;
}

// ---------------------------------------------------------------------------
// Catalogue

unsigned char Scramble_Profil_Name_Byte(unsigned char plain, int key) {
  const int k = key & 0xF;
  return static_cast<unsigned char>(((plain ^ ((0x5A + 17 * k) & 0xFF)) + 3 * k + 1) & 0xFF);
}

unsigned char Unscramble_Profil_Name_Byte(unsigned char stored, int key) {
  const int k = key & 0xF;
  return static_cast<unsigned char>(((stored - 3 * k - 1) & 0xFF) ^ ((0x5A + 17 * k) & 0xFF));
}

namespace {

char* New_Name(const unsigned char* bytes, int n) {
  char* text = static_cast<char*>(Mem_Malloc(kModule, __LINE__, "New_Name", static_cast<std::size_t>(n) + 1));
  if (text == nullptr) return nullptr;
  std::memcpy(text, bytes, static_cast<std::size_t>(n));
  text[n] = '\0';
  return text;
}

void Clear_Names(NewProfilData* record) {
  Mem_Free(kModule, __LINE__, "Clear_Names", record->primary_name);
  Mem_Free(kModule, __LINE__, "Clear_Names", record->second_name);
  record->primary_name = nullptr;
  record->second_name = nullptr;
}

NewProfilData* New_Record() {
  auto* record = static_cast<NewProfilData*>(Mem_Calloc(kModule, __LINE__, "New_Record", 1, sizeof(NewProfilData)));
  return record;
}

// One record read for the library (counted).
bool Read_Record(int& reads, FILE* file, NewProfilData* record) {
  ++reads;
  return Read_ProfilData_Record(file, record) == 1;
}

bool Read_Record_At(int& reads, FILE* file, long index, NewProfilData* record) {
  if (std::fseek(file, index * kProfilData_Bytes, SEEK_SET) != 0) return false;
  return Read_Record(reads, file, record);
}

}  // namespace

int Read_ProfilData_Record(FILE* stream, NewProfilData* record) {
  if (stream == nullptr || record == nullptr) return 0;
  Clear_Names(record);
  unsigned char head[5];
  unsigned char names[39];
  unsigned char raw[kProfilData_Werte * 4];
  if (std::fread(head, 1, 5, stream) != 5) return 0;
  if (std::fread(names, 1, 39, stream) != 39) return 0;
  // A record cut short or with names beyond their 39 bytes is not read.
  if (std::fread(raw, 1, sizeof raw, stream) != sizeof raw) return 0;
  const int n1 = head[1], n2 = head[2];
  if (n1 + n2 > 39) return 0;

  static constexpr char kLetters[10] = {'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'};
  const int type_code = head[0] >> 4;
  const int key = head[0] & 0xF;
  record->type_letter = type_code < 10 ? kLetters[type_code] : 0;
  record->series = head[3];
  record->flag_1 = (head[4] >> 7) & 1;
  record->flag_2 = (head[4] >> 6) & 1;
  record->sub_1 = (head[4] >> 3) & 7;
  record->sub_2 = head[4] & 7;
  for (int i = 0; i < n1 + n2; ++i) names[i] = Unscramble_Profil_Name_Byte(names[i], key);
  if (n1 > 0 && (record->primary_name = New_Name(names, n1)) == nullptr) return 0;
  if (n2 > 0 && (record->second_name = New_Name(names + n1, n2)) == nullptr) {
    Clear_Names(record);
    return 0;
  }
  for (int i = 0; i < kProfilData_Werte; ++i) {
    const std::uint32_t bits = static_cast<std::uint32_t>(raw[4 * i]) | (static_cast<std::uint32_t>(raw[4 * i + 1]) << 8) |
                               (static_cast<std::uint32_t>(raw[4 * i + 2]) << 16) |
                               (static_cast<std::uint32_t>(raw[4 * i + 3]) << 24);
    std::memcpy(&record->values[i], &bits, 4);
  }
  float* c = record->values;
  c[12] *= 0.1f;
  c[13] *= 0.1f;
  if (record->type_letter == 'Z') c[1] = 2.0f * c[1] - c[2];
  if (record->type_letter == 'K') c[36] = static_cast<float>(c[0] * 3.141592654 * 0.01);
  return 1;
}

void Free_NewProfilData(NewProfilData* record) {
  if (record == nullptr) return;
  Clear_Names(record);
  Mem_Free(kModule, __LINE__, "Free_NewProfilData", record);
}

NewProfilData* Search_ProfilData(Profil_Bibliothek& library, const char* name) {
  if (name == nullptr) return nullptr;
  int geoeffnet = 0;
  FILE* file = Oeffne_Profildatei(library, "\\ProfilData.bin", true, geoeffnet);
  if (file == nullptr) return nullptr;
  NewProfilData* record = New_Record();
  if (record == nullptr) {
    std::fclose(file);
    return nullptr;
  }
  std::fseek(file, 0, SEEK_END);
  const long count = std::ftell(file) / kProfilData_Bytes;
  int& reads = library.record_reads_;
  auto primary_is = [&](int* order) {
    if (record->primary_name == nullptr) {
      *order = -1;
      return false;
    }
    *order = Compare_Catalogue_Names(record->primary_name, name);
    return *order == 0;
  };
  int order = 0;
  bool found = false;
  if (count > 0) {
    found = Read_Record_At(reads, file, 0, record) && primary_is(&order);
    if (!found && count > 1) found = Read_Record_At(reads, file, count - 1, record) && primary_is(&order);
    long low = 0, high = count - 1, previous = 0;
    while (!found) {
      const long middle = (low + high) / 2;
      if (middle == previous) break;
      previous = middle;
      if (!Read_Record_At(reads, file, middle, record)) break;
      if (primary_is(&order)) {
        found = true;
      } else if (order < 0) {
        low = middle;
      } else {
        high = middle;
      }
    }
    // Second names are not sorted: one pass over the file.
    if (!found) {
      std::rewind(file);
      while (Read_Record(reads, file, record)) {
        if (record->second_name != nullptr && Compare_Catalogue_Names(record->second_name, name) == 0) {
          found = true;
          break;
        }
      }
    }
  }
  std::fclose(file);
  if (!found) {
    Free_NewProfilData(record);
    return nullptr;
  }
  record->next = nullptr;
  return record;
}

NewProfilData* Find_NewProfilData(Profil_Bibliothek& library, const char* name) {
  if (name == nullptr) return nullptr;
  if (library.list_head_ != nullptr) Gehaltenes_gilt(library, true);
  for (NewProfilData* r = library.list_head_; r != nullptr; r = r->next) {
    if (r->primary_name != nullptr && Compare_Catalogue_Names(r->primary_name, name) == 0) return r;
    if (r->second_name != nullptr && Compare_Catalogue_Names(r->second_name, name) == 0) return r;
  }
  NewProfilData* record = Search_ProfilData(library, name);
  if (record == nullptr) return nullptr;
  if (library.list_tail_ == nullptr) {
    library.list_head_ = record;
  } else {
    library.list_tail_->next = record;
  }
  library.list_tail_ = record;
  return record;
}

int Fill_NewProfilData_to_OldProfilStruct(Profil_Bibliothek& library, const char* name, OldProfilStruct* structure) {
  const NewProfilData* record = Find_NewProfilData(library, name);
  if (record == nullptr || structure == nullptr) return 0;
  structure->type_letter = static_cast<char>(record->type_letter);
  for (int i = 0; i <= 8; ++i) structure->values[i] = record->values[i];
  for (int i = 9; i <= 26; ++i) structure->values[i] = record->values[i + 1];
  if (record->primary_name != nullptr) {
    Copy_Profil_Name(record->primary_name, structure->name, 16, 0);
  } else {
    std::strcpy(structure->name, "neues Profil   ");
  }
  return 1;
}

OldProfilStruct* Get_Profil(Profil_Bibliothek& library, const char* name) {
  OldProfilStruct& structure = library.profil_;
  if (name == nullptr) return nullptr;
  if (library.Profilmanager_Installiert() == 1) {
    return Fill_NewProfilData_to_OldProfilStruct(library, name, &structure) == 1 ? &structure : nullptr;
  }
  // The older file, read from the start; the trimmed name must be a whole
  // record name ("IPE30" does not answer IPE300).
  std::string key = Trim_String(name);
  if (key.size() > 15) key.resize(15);
  if (key.empty()) return nullptr;
  for (char& ch : key) ch = static_cast<char>(Upper(static_cast<unsigned char>(ch)));
  const std::string padded = Pad_String(key.c_str(), 15);
  int geoeffnet = 0;
  FILE* file = Oeffne_Profildatei(library, "\\PROFIL", false, geoeffnet);
  if (file == nullptr) return nullptr;
  OldProfilStruct* answer = nullptr;
  unsigned char record[kProfil_Satz_Bytes];
  while (std::fread(record, 1, sizeof record, file) == sizeof record) {
    std::string record_name(reinterpret_cast<const char*>(record), 15);
    for (char& ch : record_name) ch = static_cast<char>(Upper(static_cast<unsigned char>(ch)));
    if (record_name == padded) {
      std::memset(&structure, 0, sizeof structure);
      std::memcpy(structure.name, padded.c_str(), 15);
      structure.type_letter = static_cast<char>(record[159]);
      std::memcpy(structure.values, record + 16, sizeof structure.values);
      answer = &structure;
      break;
    }
  }
  std::fclose(file);
  return answer;
}

}  // namespace kuvo
