// Grade pickers of the concrete option pages: the coloured concrete,
// longitudinal-steel and shear-steel lists per grade-list code, the names of
// list positions for the document tables, the positions of the special
// entries, separator skips, material values of a list position, the two name
// tools, the colours of the grade families and the path prefix of the side
// files of a component.
//
// Grade-list codes 0 to 10 are the design codes of stbmat.h. Texts are UTF-8
// in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kuvo {

// The application number that the shared member-option tables and pickers
// choose by: the host's number, with this system's own component (851)
// taken as its concrete-column application 94. Every choice of these
// modules by application number goes through here.
int Get_Stab_Anwendungsnummer();
constexpr int kAnwendung_Kuvo = 851;
constexpr int kAnwendung_Stuetze = 94;

struct Gueteliste_Eintrag {
  std::int32_t Farbe;   // host colour index
  const char* Name;
};

constexpr int kBeton_Slots = 50;
constexpr int kBSt_Slots = 20;

// 1 when the host application offers the B550 and B600 steels in the pickers
// (32, 50, 56, 58), else 0.
int Get_Gueteliste_Erweiterung();

// A picker list built for its caller: Anzahl valid entries, then the filler
// " ???" (colour 0) up to the slot count of the list kind (50 concrete, 20
// steel). The names point into constant tables.
struct Gueteliste {
  std::vector<Gueteliste_Eintrag> Plaetze;
  int Anzahl = 0;
};

// The option pages pass their extended-lists flag as a second argument; the
// concrete list does not depend on it.
Gueteliste Make_Beton_Stringlist(int code, int extended_lists = 0);
Gueteliste Make_BSt_Stringlist(int code, int with_lattice_girder);
Gueteliste Make_BSt_Schub_Stringlist(int code, int with_lattice_girder);

// The name of a list position preceded by two blanks, from the list of the
// code (and lattice-girder switch) given; "" for a negative position; the
// filler "   ???" for a position at or past the list's count.
std::string Get_Beton_Name(int position, int code);
std::string Get_BSt_Name(int position, int code, int with_lattice_girder = 0);
std::string Get_BSt_Schub_Name(int position, int code, int with_lattice_girder = 0);

int Get_Beton_Frei_Index(int code);
int Get_BSt_Frei_Index(int code, int with_lattice_girder = 0);
int Get_BSt_Schub_WieLaengs_Index(int code, int with_lattice_girder = 0);

int Skip_Beton_Trennzeile(int position, int code);
int Skip_BSt_Trennzeile(int position, int code);

// Grade-list code of a design code: negative → 1, 0 → 0, 1 → 1, 2 → 4,
// 4 → 1, 21 → 4, else -1.
int Get_Gueteliste_Norm(int design_code);
// state: -1 none, 0 normal-weight grade, 1 lightweight grade, 2 the free entry.
void Get_Beton_Eigenschaften_Position(int design_code, int position, double density, int* state,
                                      double* modulus, double* poisson, double* factor);
double Get_BSt_fyk_Position(int position, double value, int code);
// Concrete strength of a list position, negative (compression).
double Get_Beton_Festigkeit_Position(int position, double value, int code);

// New allocations (Mem_Malloc), owned by the caller; null when memory is
// exhausted. Widths count characters.
char* Strip_Name_Total(const char* text);
char* Expand_Name_Center(const char* text, int width);

// Name cells of the option tables (8 characters):
// concrete: " frei   " when the position is the free entry of the code's list
// (-1 for a list without one), else the name without outer blanks, padded
// and cut to 8 characters;
// steel: the name without outer blanks, cut five characters after its first
// "G" ("Gitterträger" gives "Gitter"), every blank removed, centred in 8.
std::string Beton_Namenszelle(int position, int code);
std::string BSt_Namenszelle(const char* name);
inline std::string BSt_Namenszelle(const std::string& name) { return BSt_Namenszelle(name.c_str()); }

// ---------------------------------------------------------------------------
// Colours and path

struct BemeOps_Farben {
  int gruen = 0, schwarz = 0, braun = 0, orange = 0, rot = 0, blau = 0;
};
// The colours of the grade families (constant: made once from their RGB
// values).
const BemeOps_Farben& Get_BemeOps_Colors();

constexpr std::size_t kBemeOps_Pfad_Groesse = 260;

// Stores the component path (at most 259 characters; a longer path is cut and
// every name built from the cut prefix is answered as null).
const char* Set_BemeOps_Pfad(const char* path);
char* Build_BemeOps_Dateiname(char* buffer, const char* suffix, int size);
// Opens the side file through KFile_Open (code page 850 on disk); null when
// the name does not fit or the file cannot be opened.
FILE* Open_BemeOps_File(const char* suffix, const char* mode);
// The side file's name; none when it does not fit (see
// Build_BemeOps_Dateiname).
std::optional<std::string> Get_BemeOps_Dateiname(const char* suffix);

}  // namespace kuvo
