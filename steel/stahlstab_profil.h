// The records of one cross-section list entry that the steel module hands
// to the member check.
//
// Section record: the seven int32 words that the profile loader reads
// (state, material index, database number, profile type, ...), then the
// profile record and the profile key text. Profile record: single-precision
// values: the dimension block d0 … d7, the four option numbers (each an
// integer plus 0.1; low 16 bits DIN 18800, high 16 bits EN 1993), the
// profile kind word of the partial-forces model and its plate block (16
// values, cm).
#pragma once

#include <cstdint>

#include "steel/profil_lader.h"

namespace kuvo {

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

// The head words are those of the loader (Profil_Satz_Kopf): material is
// the steel grade index, profile_type the shape code (0 database profile,
// 12 round bar given by its diameter, 99 PLAV section).
struct Stahl_Querschnitt_Record : Profil_Satz_Kopf {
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

}  // namespace kuvo
