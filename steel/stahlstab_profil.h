// The records of one cross-section list entry that the steel module hands
// to the member check, and the profile services the check and its
// classification read the current section through.
//
// Section record: seven int32 words (state, material index, reserved,
// database number, reserved, shape code, reserved), then the profile record
// and the profile key text. Profile record: single-precision values: the
// dimension block d0 … d7, the four option numbers (each an integer plus
// 0.1; low 16 bits DIN 18800, high 16 bits EN 1993), the profile kind word
// of the partial-forces model and its plate block (16 values, cm).
//
// Profile services: the profile loader, the stress evaluation and the
// profile database lie in the profile area of this library; the member
// check reaches them through one table of functions that the profile area
// registers (tests register a fixture section). Without a table the check
// finds no section and answers "not set up".
#pragma once

#include <cstdint>
#include <cstdio>

namespace kuvo {

// Shape codes of the section record.
constexpr std::int32_t kProfil_Datenbank = 0;   // database profile
constexpr std::int32_t kProfil_Rundstab = 12;   // solid round bar given by its diameter
constexpr std::int32_t kProfil_PLAV = 99;       // section imported from PLAV

// Bit 24 of the profile kind word: the plate block describes the section.
constexpr std::int32_t kTSV_Modell_Gesetzt = 0x1000000;

// The plate description of the partial internal forces method, cm.
struct TSV_Profil_Block {
  float y_r, z_r;   // 0, 1 reference point (the web centre)
  float y_o, z_o;   // 2, 3 centre of the upper flange
  float y_w, z_w;   // 4, 5 centre of the web
  float y_u, z_u;   // 6, 7 centre of the lower flange
  float b_o, t_o;   // 8, 9 upper flange width and thickness
  float h_w, t_w;   // 10, 11 web height and thickness (tube, circle: D and wall; rectangle: sides)
  float b_u, t_u;   // 12, 13 lower flange width and thickness
  float k_pl_y;     // 14 plastic moment factor M_pl/M_el about the major axis, 0 when not found
  float k_pl_z;     // 15 the same about the minor axis
};

struct Stahl_Profil_Record {
  float d[8];                  // dimension block d0 … d7
  float optionen[4];           // option numbers O0 … O3
  std::int32_t profil_art;     // kind word: bits 0-3 kind, 4-23 set-up mode, bit 24 set up
  TSV_Profil_Block tsv;
};

constexpr int kProfil_Key_Laenge = 40;

struct Stahl_Querschnitt_Record {
  std::int32_t state;            // -1 not set up, 2 ready
  std::int32_t material;         // steel grade index
  std::int32_t reserve_2;
  std::int32_t database_number;  // > 0 database profile
  std::int32_t reserve_4;
  std::int32_t shape;            // 0 database, 12 round bar, 99 PLAV
  std::int32_t reserve_6;
  Stahl_Profil_Record profil;
  char key[kProfil_Key_Laenge];  // sign (' ' or '-'), three blanks, the name from the fifth character
};

TSV_Profil_Block* Get_Profil_Block(Stahl_Profil_Record* profile);
const TSV_Profil_Block* Get_Profil_Block(const Stahl_Profil_Record* profile);
// The kind word; 0 for a null record.
std::int32_t Get_Profil_Art(const Stahl_Profil_Record* profile);
void Set_Profil_Art(Stahl_Profil_Record* profile, std::int32_t word);

// The profile name of a key text (from its fifth character; "" for a
// shorter text, null for null).
const char* Stahlstab_Profil_Name(const char* key);

// Extreme stresses of the last stress evaluation, kN/cm².
struct Profil_Spannungen {
  double sigma_min, sigma_max, tau_min, tau_max, sigma_v_min, sigma_v_max;
  double sigma_abs_max, tau_abs_max, sigma_v_abs_max;
};

struct Stahlstab_Profil_Dienste {
  // Makes the profile the current thin-walled section (no offset): 0 on
  // success, else an error code. Arguments: section record, key text,
  // dimension block, stress-point layout kind, PLAV file, message stream.
  std::int32_t (*laden)(const Stahl_Querschnitt_Record* section, const char* key, const float* dimensions,
                        std::int32_t kind, std::FILE* plav, std::FILE* messages);
  // Stresses of the eight forces (kN, kNcm, kNcm²) at the stress points of
  // the current section; the extremes into *out.
  void (*spannungen)(const double forces[8], Profil_Spannungen* out);
  // Turns the eight forces in place for the loaded kind (angle in radians).
  std::int32_t (*transformieren)(double forces[8], double angle, std::int32_t kind);
  // Part kind of line i of the stress layout (-2 none), its c/t and its end
  // stresses in N/mm²; outputs may be null.
  std::int32_t (*teilart)(std::int32_t line, double* c_t, double* sigma_start, double* sigma_end);
  // Profile type of a database name (0 when none applies).
  std::int32_t (*profil_typ)(const char* name);
  // The database values of a name (35 values, the code text of 5 bytes):
  // the record number, 0 when not found.
  std::int32_t (*profil_werte)(const char* name, float* values, char* code);
};

// The registered table, null when none.
const Stahlstab_Profil_Dienste* Get_Stahlstab_Profil_Dienste();
// Registers the table (null removes it); the table must outlive its use.
void Set_Stahlstab_Profil_Dienste(const Stahlstab_Profil_Dienste* services);

}  // namespace kuvo
