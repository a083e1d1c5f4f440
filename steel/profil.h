// The profile database of rolled and hollow steel profiles: the older
// sorted profile file PROFIL and the profile catalogue ProfilData.bin, the
// name operations of this area, the shape family of a name and the
// one-entry cache of the profile values.
//
// Files (both read only, in the host's DATA folder, JZTGetEnv_("DATA")):
//   PROFIL: 160-byte records sorted by name: 16 name bytes (upper case,
//     blank padded, the name ends at the first blank), 35 little-endian
//     floats (cm units), a 4-byte code whose last character is the type
//     letter. The record count is the file size / 160.
//   ProfilData.bin: 200-byte records sorted by primary name (letters A to Z
//     without regard to case): byte 0 = type code (high 4 bits, 0 ... 9 for
//     D U T L R K Z E F O) and the key of the name scrambling (low 4 bits),
//     bytes 1 and 2 the name lengths n1 and n2, byte 3 the series, byte 4 two
//     flags and two sub-values, 39 name bytes, 39 little-endian floats.
//     The name bytes are stored scrambled with the key k:
//         stored = ((plain XOR (0x5A + 17 k)) + 3 k + 1) mod 256
//     tools/make_profiles.py writes both files from data/profiles/.
//
// Both files carry what makes a damaged or cut file known: PROFIL in the
// values 28 and 34 of each record (which no profile uses) the record count
// and a check sum of the record (CRC-32 of its 160 bytes with value 34 at 0,
// its low 24 bits as a whole-number float); ProfilData.bin in the name
// bytes' filler, record bytes 38 and 39 the record count (unsigned, little-
// endian) and 40 ... 43 the CRC-32 of the record with these four bytes at
// 0 (so the names of a record take at most 33 bytes). A file is only used
// when the whole of it is sound (Pruefe_Profildatei): a file that is not,
// is named in a message and none of its profiles is offered or checked.
//
// The catalogue is used when the profile manager is installed
// (Profil_Bibliothek::Profilmanager_Installiert), else the older file.
//
// Every lookup takes the profile library of the caller: the object that
// keeps what the lookups found (the last profile's values, the catalogue
// records read, whether the profile manager is installed), counts the file
// reads and remembers the installation faults it has reported. The steel
// module owns one for the program session; two libraries share nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kuvo {

constexpr int kProfil_Werte = 35;        // values of a database record
constexpr int kProfil_Satz_Bytes = 160;  // record of PROFIL
constexpr int kProfilData_Bytes = 200;   // record of ProfilData.bin
constexpr int kProfilData_Werte = 39;
constexpr int kProfil_Katalog = 65536;   // lookup result of a catalogue profile

// Where the integrity fields of a record lie (see above).
constexpr int kProfil_Anzahl_Wert = 28;      // PROFIL: value index of the record count
constexpr int kProfil_Summe_Wert = 34;       // PROFIL: value index of the check sum
constexpr int kProfilData_Anzahl_Byte = 38;  // ProfilData.bin: record count (2 bytes)
constexpr int kProfilData_Summe_Byte = 40;   // ProfilData.bin: CRC-32 (4 bytes)
constexpr int kProfilData_Name_Max = 33;     // name bytes a record may use

struct NewProfilData;
struct OldProfilStruct;

// ---------------------------------------------------------------------------
// Catalogue records (defined before the library, which keeps them)

struct NewProfilData {
  char* primary_name;   // null when n1 = 0
  char* second_name;    // null when n2 = 0
  std::int32_t type_letter;  // 'D', 'U', ...; 0 for type codes 10 ... 15
  std::int32_t series;
  std::int32_t flag_1, flag_2;
  std::int32_t sub_1, sub_2;
  float values[kProfilData_Werte];
  NewProfilData* next;
};

struct OldProfilStruct {
  char type_letter;
  char name[16];
  float values[27];
};

// ---------------------------------------------------------------------------
// The profile library

class Profil_Bibliothek {
 public:
  Profil_Bibliothek() = default;
  ~Profil_Bibliothek();
  Profil_Bibliothek(const Profil_Bibliothek&) = delete;
  Profil_Bibliothek& operator=(const Profil_Bibliothek&) = delete;

  // Drops the cached entry of Get_Profil_Werte (the reload of the files).
  void Reset_Werte_Cache();
  // Empties the list of catalogue records read (the reload of the files).
  void Reset_Katalog();
  // Both, and the profile manager is looked for again (a new installation
  // of the profile files). The counters and the faults reported stay.
  void Vergessen();
  // How many times the older file was opened, how many records were read
  // from the catalogue file.
  int Datei_Reads() const { return file_reads_; }
  int Katalog_Reads() const { return record_reads_; }
  // 1 when the profile manager is installed (EXEC\Dorvank.exe exists):
  // found at the first call and kept for the library's life.
  int Profilmanager_Installiert();
  // Takes the answer of the program that started this one (the profile
  // program takes the file its caller's checks read): 1 installed, 0 not.
  void Profilmanager_Festlegen(int installiert) { installed_ = installiert == 1 ? 1 : 0; }
  // The profile value switches of the steel module: bits 0x2 area and
  // principal values, 0x4 I_t, 0x8 warping constant, 0x10 plastic moduli
  // taken from the database record. 0x1e at start.
  std::int32_t Werte_Schalter() const { return switches_; }
  void Set_Werte_Schalter(std::int32_t switches) { switches_ = switches; }
  // An installation fault of a profile file (the file and what is wrong):
  // true the first time it is named to this library, so that it is shown
  // once per library, that is once per run.
  bool Erstmals_Gemeldet(const std::string& fault) { return gemeldet_.insert(fault).second; }
  // What the whole-file check found in the profile file at `path` (empty:
  // sound), kept while the file keeps its size and time of change, so that
  // a file is checked once and not at every profile looked up; null when
  // it was not checked in its present state.
  // The path is taken as it is opened: "\\" separators of the host's form
  // (the data folder followed by "\\PROFIL") count as "/".
  const std::string* Dateibefund(const std::string& path) const;
  void Merke_Dateibefund(const std::string& path, const std::string& was);
  // The section of a profile as the project stores it (cm, cm², cm⁴): the
  // profile values that the lookups answer for that name take it where the
  // file's profile is another (a catalogue changed since the project chose
  // the profile), so that every step of a check takes the one section the
  // project stores (see Get_Profil_Werte).
  struct Projektwerte {
    double A = 0, Im = 0, In = 0, h = 0, b = 0, t = 0, s = 0;
  };
  void Setze_Projektwerte(const std::string& name, const Projektwerte& werte) { projekt_[name] = werte; }
  void Vergiss_Projektwerte() { projekt_.clear(); }
  const Projektwerte* Projektwerte_Von(const std::string& name) const {
    const auto it = projekt_.find(name);
    return it == projekt_.end() ? nullptr : &it->second;
  }
  // How many times a profile file was read whole for its check (the checks'
  // lookups and the list of the profile program together).
  int Dateipruefungen() const { return whole_reads_; }
  void Zaehle_Dateipruefung() { ++whole_reads_; }

 private:
  friend int Get_Profil_Werte(Profil_Bibliothek&, const char*, float*, char*);
  friend int Read_Profil_Datei(Profil_Bibliothek&, const char*, float*, char*);
  friend NewProfilData* Find_NewProfilData(Profil_Bibliothek&, const char*);
  friend NewProfilData* Search_ProfilData(Profil_Bibliothek&, const char*);
  friend OldProfilStruct* Get_Profil(Profil_Bibliothek&, const char*);

  // The one-entry cache of Get_Profil_Werte.
  struct Werte_Cache {
    char name[37];
    float values[kProfil_Werte];
    char code[5];
    int result;
  };
  Werte_Cache cache_{};
  int file_reads_ = 0;
  int record_reads_ = 0;
  int whole_reads_ = 0;
  // The catalogue records read, in the order they were found.
  NewProfilData* list_head_ = nullptr;
  NewProfilData* list_tail_ = nullptr;
  // The answer of Get_Profil (valid until its next call).
  OldProfilStruct profil_{};
  int installed_ = -1;  // -1 not yet found
  std::int32_t switches_ = 0x1e;
  // Installation faults already reported: file and what is wrong.
  std::set<std::string> gemeldet_;
  // The findings of the whole-file checks, by path.
  struct Dateistand {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    std::string was;
  };
  std::map<std::string, Dateistand> befunde_;
  // The sections the project stores, by profile name.
  std::map<std::string, Projektwerte> projekt_;
};

// ---------------------------------------------------------------------------
// Name operations

enum : int { kName_Trim_Leading = 1, kName_Trim_Trailing = 2, kName_Pad = 4 };

// Copies at most size - 1 characters (null source: empty), then trims
// (flags 1, 2) and pads with blanks to size - 1 (flag 4). Answers the final
// length; a null target or size <= 0 does nothing and answers 0.
int Copy_Profil_Name(const char* source, char* target, int size, int flags);
// In place: flag 2 trailing, flag 1 leading white space removed.
int Trim_Profil_Name(char* text, int flags);

// Profile type of a name: 1 I, 2 T, 3 U, 4 box, 5 L, 6 Z, 7 round tube,
// 11 flat bar, 12 round bar; 0 when none applies (see the .cpp for the rules).
int Get_Profil_Typ(Profil_Bibliothek& library, const char* name);

// The 35 values of a profile (zeros when unknown) and its 5-byte code:
// answers the record number of PROFIL, 65536 for a catalogue profile, or 0
// with the code "ERR". One-entry cache in the library; a failed lookup
// clears it. Where the library holds the project's section of the name
// (Setze_Projektwerte) and the file's profile is another one (a main
// dimension other by more than 0.05 mm, A or a second moment by more than
// 1 %), the values are the project's section: its dimensions, A and second
// moments, the radii of gyration and elastic moduli that follow from them
// (the moduli of the file scaled by I and the distance of the outer fibre),
// the mass by A; the plastic moduli are left to the analysis of the
// section (0), I_t and I_w stay the file's.
int Get_Profil_Werte(Profil_Bibliothek& library, const char* name, float* values, char* code);

// The older file: record number or 0 (values 0, code "ERR").
int Read_Profil_Datei(Profil_Bibliothek& library, const char* name, float* values, char* code);
int Find_Profil_Satz(const char* name, FILE* file, float* values, int count, char* code);
// The 16 name bytes of record number (1-based), ended at the first blank;
// buffer of 17 bytes. Answers 0 when the record cannot be read.
int Read_Profil_Satz_Name(FILE* file, int number, char* buffer);
// 1 when name (upper-cased) sorts before or equal to file_name.
int Is_Profil_Name_Kleiner(const char* name, const char* file_name);

// ---------------------------------------------------------------------------
// The whole file

// CRC-32 (IEEE 802.3, as zlib computes it) of the bytes.
std::uint32_t Profil_Crc32(const unsigned char* bytes, std::size_t count);

// What is wrong with the bytes of a whole profile file (katalog: the
// catalogue ProfilData.bin, else PROFIL), as a message says it ("die Datei
// ist leer", "Eintrag HEB200: Prüfsumme falsch", ...); empty when the file is
// sound: whole records, the record count each record states, each record's
// check sum, names, type letters and series, finite values, positive main
// dimensions, the radii of gyration agreeing with I/A, names in the order the
// search takes and none twice.
std::string Pruefe_Profildatei(const std::string& bytes, bool katalog);

// What a message says of a profile file at `path` (as it is opened) that is
// not sound ("Die Profildatei /…/PROFIL ist fehlerhaft: Eintrag 57:
// Prüfsumme falsch."), and of one that cannot be read (empty `was`: "… kann
// nicht gelesen werden."; no path: the data folder is not given, `name`
// the file's name). One sentence for the checks' messages, their line on
// standard error ("kuvo: " and the sentence) and the profile program.
std::string Profildatei_Satz(const std::string& path, const char* name, const std::string& was);

// One profile of the file the checks read.
struct Profil_Eintrag {
  std::string name;       // primary name as the file holds it ("HEB200"): the name the checks take
  std::string zweitname;  // the catalogue's second name ("HE 200 B"); empty from PROFIL
  char typ = 0;           // type letter
  int reihe = 0;          // series number
};

// Every profile of the file the checks of this library read (the catalogue
// when the profile manager is installed, else PROFIL), in the file's order,
// once the whole file is found sound. False, with nothing in `out` and
// `fehler` naming the file and what is wrong, when the file is missing,
// cannot be read or is not sound.
bool Lies_Profilbestand(Profil_Bibliothek& library, std::vector<Profil_Eintrag>& out, std::string& fehler);

// The key by which a typed or answered name is compared with the names of
// the file: upper case, without blanks, "×" as "X", a decimal comma as a
// point, and "HE 200 B" as "HEB200" (the series letter of HE sections
// before the size, as the primary names write it).
std::string Profil_Schluessel(const std::string& name);

// How the name of a profile reads in the tables when the file gives none
// ("HEB200" → "HE 200 B", "L100X100X10" → "L 100x100x10", "RR200X100X8" →
// "RHS 200x100x8"); the name itself for a series this does not know.
std::string Profil_Anzeigename(const Profil_Eintrag& eintrag);

// The primary name of the profile a typed or answered name means, matched by
// Profil_Schluessel against the primary name and the name of the tables of
// every profile of the file the checks read; empty when none matches (or
// the file is not sound: then `fehler` says why).
std::string Finde_Profilname(Profil_Bibliothek& library, const std::string& name, std::string& fehler);

// ---------------------------------------------------------------------------
// Catalogue

unsigned char Scramble_Profil_Name_Byte(unsigned char plain, int key);
unsigned char Unscramble_Profil_Name_Byte(unsigned char stored, int key);

// The library's list first, then the file; a record found is kept in the
// library for its life.
NewProfilData* Find_NewProfilData(Profil_Bibliothek& library, const char* name);
// A new record from the file (the caller owns it), or null.
NewProfilData* Search_ProfilData(Profil_Bibliothek& library, const char* name);
// 1 when a whole record was read and is sound; 0 at the end of the file, for
// a record cut short, names longer than the 39 bytes, or exhausted memory.
int Read_ProfilData_Record(FILE* stream, NewProfilData* record);
void Free_NewProfilData(NewProfilData* record);
int Fill_NewProfilData_to_OldProfilStruct(Profil_Bibliothek& library, const char* name, OldProfilStruct* structure);
// The profile in the older record layout, kept in the library until the
// next call; null when not found.
OldProfilStruct* Get_Profil(Profil_Bibliothek& library, const char* name);

}  // namespace kuvo
