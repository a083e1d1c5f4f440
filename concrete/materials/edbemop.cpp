// Grade pickers: the coloured lists per grade-list code, names of list
// positions, positions of the special entries, separator skips, values of a
// list position and the two name tools.
#include "concrete/materials/edbemop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/mem.h"
#include "common/ttool.h"
#include "concrete/materials/stbmat.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {

// Bound for the three index functions below: a code outside 0 to 10, such as the -1 that
// Get_Gueteliste_Norm gives for an unknown design code, is answered with -1 before a list is
// built.
constexpr int kCodes = 11;  // grade-list codes 0 to 10

// A separator row takes a list position of its own, so stored positions count it. Adding or
// removing one in a list shifts the later positions, and the tables in the Skip functions must
// follow.
const char* const kTrennzeile = " ------------";
const char* const kFueller = " ???";
// Find locates the special entries by this exact text, leading blank included, so the list
// builders and the index functions must share the constant.
const char* const kFrei = " frei";
const char* const kWieLaengs = "wie Längsbew.";
const char* const kGittertraeger = "Gitterträger ";

// Grade family of a row; Farbindex turns it into the host's colour index when the row is added.
enum Farbe { Gruen, Schwarz, Braun, Orange, Rot, Blau };

// One picker list under construction: the slots of the list kind and the
// colours of the grade families.
struct Liste {
  // Sized to the full slot count by the constructor; count tells how many slots from the front
  // hold real entries.
  std::vector<Gueteliste_Eintrag> slots;
  int count = 0;
  const BemeOps_Farben& farben = Get_BemeOps_Colors();

  explicit Liste(int n) : slots(static_cast<std::size_t>(n)) {}
  int Farbindex(Farbe f) const {
    switch (f) {
      case Gruen: return farben.gruen;
      case Schwarz: return farben.schwarz;
      case Braun: return farben.braun;
      case Orange: return farben.orange;
      case Rot: return farben.rot;
      case Blau: return farben.blau;
    }
    return 0;
  }
  void Add(Farbe f, const char* name) {
    // An entry beyond the last slot is dropped without notice. The longest lists fit: concrete
    // code 10 has 5+1+15+1+11+1+10+1+1 = 46 of 50 entries, steel code 10 with extension and
    // lattice girder 18 of 20.
    if (count < static_cast<int>(slots.size())) slots[static_cast<std::size_t>(count++)] = {Farbindex(f), name};
  }
  void Sep() { Add(Rot, kTrennzeile); }
  // Fills the slots from count on but leaves count alone, so the fillers are not valid entries.
  // Call it after the last Add.
  void Schliesse() {
    for (std::size_t i = static_cast<std::size_t>(count); i < slots.size(); ++i) slots[i] = {0, kFueller};
  }
  // Two blanks and the name of a position; the filler for a position at or
  // past the count (a damaged stored position), "" for a negative one.
  std::string Name(int position) const {
    if (position < 0) return "";
    const char* name = position < count ? slots[static_cast<std::size_t>(position)].Name : kFueller;
    return std::string("  ") + name;
  }
  // Searches the valid entries by exact text and gives the first match, or -1 when the list has no
  // such entry.
  int Find(const char* name) const {
    for (int i = 0; i < count; ++i)
      if (std::strcmp(slots[static_cast<std::size_t>(i)].Name, name) == 0) return i;
    return -1;
  }
  // Callable on an rvalue only, because it moves the slots out and leaves the list under
  // construction without them.
  Gueteliste Ergebnis() && { return Gueteliste{std::move(slots), count}; }
};

// Positions 0 to 4 wherever this block opens a list, so there the position equals the grade index.
void Add_B(Liste& l) {
  for (int i = 0; i < 5; ++i) l.Add(Gruen, Get_Beton_Gueten_Name(i));
}
// Grade indices 5 to 19. After the old grades and one separator they stand at positions 6 to 20,
// hence index = position - 1 in Get_Beton_Eigenschaften_Position.
void Add_C(Liste& l) {
  for (int i = 5; i < 20; ++i) l.Add(Schwarz, Get_Beton_Gueten_Name(i));
}
// Eleven lightweight grades, indices 5 to 15 of their own name table. In lists 1, 2, 7 and 10 they
// stand at positions 22 to 32, hence index = position - 17.
void Add_LC(Liste& l) {
  for (int i = 5; i < 16; ++i) l.Add(Braun, Get_Leichtbeton_Name(i));
}
void Add_Oe(Liste& l) {
  for (int i = 20; i < 30; ++i) l.Add(Orange, Get_Beton_Gueten_Name(i));
}

// The order of the blocks fixes the meaning of stored positions. The free entry comes last where
// there is one: position 34 for codes 1 and 2, 22 for 4, 8 and 9, 16 for 6, 27 for 3 and 45 for
// 10. An unknown code gives a list of fillers with count 0.
void Baue_Beton(Liste& l, int code) {
  switch (code) {
    case 0: Add_B(l); break;
    case 1: case 2:
      Add_B(l); l.Sep(); Add_C(l); l.Sep(); Add_LC(l); l.Sep(); l.Add(Blau, kFrei);
      break;
    case 3: Add_C(l); l.Sep(); Add_Oe(l); l.Sep(); l.Add(Blau, kFrei); break;
    case 4: case 8: case 9: Add_B(l); l.Sep(); Add_C(l); l.Sep(); l.Add(Blau, kFrei); break;
    case 5: Add_C(l); break;
    case 6: Add_C(l); l.Sep(); l.Add(Blau, kFrei); break;
    case 7: Add_B(l); l.Sep(); Add_C(l); l.Sep(); Add_LC(l); break;
    case 10:
      Add_B(l); l.Sep(); Add_C(l); l.Sep(); Add_LC(l); l.Sep(); Add_Oe(l); l.Sep(); l.Add(Blau, kFrei);
      break;
    default: break;
  }
  l.Schliesse();
}

// Adds three rows in both cases, so a separator that follows stands at position 3.
void Add_Alt_BSt(Liste& l, bool bst500) {
  l.Add(Gruen, " BSt 220/340 ");
  l.Add(Gruen, " BSt 420     ");
  if (bst500) l.Add(Gruen, " BSt 500     ");
  else l.Add(Schwarz, " B500        ");
}

// The two steel lists share their beginning; the longitudinal list ends with
// " frei", the shear list with "wie Längsbew.".
void Baue_Stahl(Liste& l, int code, bool schub, int with_lattice_girder) {
  const bool e = Get_Gueteliste_Erweiterung() != 0;
  // Both closing blocks are planned at first; the cases below switch them off for lists that end
  // with their grades.
  bool ende = true, gitter = with_lattice_girder != 0;
  auto b550_b600 = [&] { l.Sep(); l.Add(Orange, " B550        "); l.Add(Orange, " B600         "); };
  // Lists 2 and 10 name the ductility classes A and B separately, so their extension has four rows
  // where the other lists get two.
  auto b550ab_b600ab = [&] {
    l.Sep();
    l.Add(Orange, " B550A       "); l.Add(Orange, " B550B        ");
    l.Add(Orange, " B600A       "); l.Add(Orange, " B600B        ");
  };
  switch (code) {
    case 0:
      Add_Alt_BSt(l, true);
      ende = gitter = false;
      break;
    case 1:
      Add_Alt_BSt(l, false);
      if (e) b550_b600();
      break;
    case 2:
      Add_Alt_BSt(l, true);
      l.Sep(); l.Add(Schwarz, " B500A       "); l.Add(Schwarz, " B500B       ");
      if (e) b550ab_b600ab();
      break;
    case 3:
      l.Add(Schwarz, " B500        ");
      l.Sep(); l.Add(Orange, " Ö-BSt 550   "); l.Add(Orange, " Ö-BSt 600    ");
      gitter = false;
      break;
    case 4: case 8: case 9: case 7:
      Add_Alt_BSt(l, false);
      // For these codes the extension appears in the shear list only, so with it the longitudinal
      // and shear lists number their last rows differently.
      if (e && schub) b550_b600();
      // The longitudinal list of code 7 ends after its three grades, even when the caller asks for
      // the lattice girder; the shear list keeps both closing blocks.
      if (code == 7 && !schub) ende = gitter = false;
      break;
    case 5: case 6:
      l.Add(Schwarz, " B500        ");
      if (e && schub) b550_b600();
      if (code == 5 && !schub) ende = gitter = false;
      break;
    case 10:
      Add_Alt_BSt(l, true);
      l.Sep(); l.Add(Schwarz, " B500A       "); l.Add(Schwarz, " B500B       ");
      l.Sep(); l.Add(Orange, " Ö-BSt 550   "); l.Add(Orange, " Ö-BSt 600    ");
      if (e) b550ab_b600ab();
      break;
    default:
      ende = gitter = false;
      break;
  }
  // The special entry goes in before the lattice girder, so its position is the same with and
  // without the girder. Code 1 without extension: grades 0 to 2, separator 3, special entry 4,
  // separator 5, girder 6.
  if (ende) {
    l.Sep();
    l.Add(Blau, schub ? kWieLaengs : kFrei);
  }
  if (gitter) {
    l.Sep();
    l.Add(Braun, kGittertraeger);
  }
  l.Schliesse();
}

bool Ist_Eine(int position, std::initializer_list<int> list) {
  for (int p : list)
    if (p == position) return true;
  return false;
}

// Law variant of a design code for the values of a list position: the
// Eurocodes (4 EN 1992-1-1, 21 EN 1992-2) evaluate Table 3.1.
int Gesetz_Variante(int design_code) {
  // Works on the design code, not the grade-list code. Codes not named here, negative ones
  // included, take variant 1.
  switch (design_code) {
    case 0: return 0;
    case 3: return 3;
    case 4: case 21: return 4;
    default: return 1;
  }
}

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx): "Gitterträger" has 13
// bytes and 12 characters.
std::size_t Zeichenlaenge(const char* text) {
  std::size_t n = 0;
  for (const char* p = text; *p != '\0'; ++p)
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++n;
  return n;
}

// Byte length of the first `chars` characters of a UTF-8 text.
std::size_t Bytes_der_Zeichen(const std::string& text, std::size_t chars) {
  // Stops at the first byte of the character after the last one wanted, so a cut never splits a
  // character. Two characters of "für" take 3 bytes; a text with fewer characters gives its full
  // length.
  std::size_t bytes = 0, n = 0;
  for (; bytes < text.size(); ++bytes) {
    if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80) {
      if (n == chars) break;
      ++n;
    }
  }
  return bytes;
}

}  // namespace

int Get_Stab_Anwendungsnummer() {
  const int a = Bemessungs_Anwendungsnummer();
  return a == kAnwendung_Kuvo ? kAnwendung_Stuetze : a;
}

int Get_Gueteliste_Erweiterung() {
  // The component's own number 851 has become 94 by now and therefore gets 0.
  switch (Get_Stab_Anwendungsnummer()) {
    case 32: case 50: case 56: case 58: return 1;
    default: return 0;
  }
}

Gueteliste Make_Beton_Stringlist(int code, int /*extended_lists*/) {
  Liste l(kBeton_Slots);
  Baue_Beton(l, code);
  return std::move(l).Ergebnis();
}

Gueteliste Make_BSt_Stringlist(int code, int with_lattice_girder) {
  Liste l(kBSt_Slots);
  Baue_Stahl(l, code, false, with_lattice_girder);
  return std::move(l).Ergebnis();
}

Gueteliste Make_BSt_Schub_Stringlist(int code, int with_lattice_girder) {
  Liste l(kBSt_Slots);
  Baue_Stahl(l, code, true, with_lattice_girder);
  return std::move(l).Ergebnis();
}

// Builds the whole list for one name and returns a copy of the text, so nothing refers to the list
// afterwards. A separator position gives the dashes as its name.
std::string Get_Beton_Name(int position, int code) {
  Liste l(kBeton_Slots);
  Baue_Beton(l, code);
  return l.Name(position);
}

std::string Get_BSt_Name(int position, int code, int with_lattice_girder) {
  Liste l(kBSt_Slots);
  Baue_Stahl(l, code, false, with_lattice_girder);
  return l.Name(position);
}

std::string Get_BSt_Schub_Name(int position, int code, int with_lattice_girder) {
  Liste l(kBSt_Slots);
  Baue_Stahl(l, code, true, with_lattice_girder);
  return l.Name(position);
}

// The special entries are found in a list built for the call.
int Get_Beton_Frei_Index(int code) {
  // Codes 0, 5 and 7 pass this test but have no free entry, so they also give -1.
  if (code < 0 || code >= kCodes) return -1;
  Liste l(kBeton_Slots);
  Baue_Beton(l, code);
  return l.Find(kFrei);
}

int Get_BSt_Frei_Index(int code, int with_lattice_girder) {
  if (code < 0 || code >= kCodes) return -1;
  Liste l(kBSt_Slots);
  Baue_Stahl(l, code, false, with_lattice_girder);
  return l.Find(kFrei);
}

// Every code from 1 to 10 has this entry in its shear list; code 0 gives -1. Code 7 gives 4
// without the extension and 7 with it.
int Get_BSt_Schub_WieLaengs_Index(int code, int with_lattice_girder) {
  if (code < 0 || code >= kCodes) return -1;
  Liste l(kBSt_Slots);
  Baue_Stahl(l, code, true, with_lattice_girder);
  return l.Find(kWieLaengs);
}

// Moves a choice that landed on a separator to the grade above it: with code 1, position 5 becomes
// 4. The literal positions mirror Baue_Beton and must change together with it.
int Skip_Beton_Trennzeile(int position, int code) {
  bool sep = false;
  switch (code) {
    case 1: case 2: sep = Ist_Eine(position, {5, 21, 33}); break;
    case 4: case 7: sep = Ist_Eine(position, {5, 21}); break;
    case 6: sep = position == 15; break;
    case 10: sep = Ist_Eine(position, {5, 21, 33, 44}); break;
    default: break;
  }
  return sep ? position - 1 : position;
}

// The literal positions mirror the longitudinal lists of Baue_Stahl including the lattice girder.
// Code 1 with extension has grades 0 to 2, separator 3, grades 4 and 5, separator 6, free entry 7,
// separator 8.
int Skip_BSt_Trennzeile(int position, int code) {
  const bool e = Get_Gueteliste_Erweiterung() != 0;
  bool sep = false;
  switch (code) {
    case 1: sep = e ? Ist_Eine(position, {3, 6, 8}) : Ist_Eine(position, {3, 5}); break;
    case 2: sep = e ? Ist_Eine(position, {3, 6, 11, 13}) : Ist_Eine(position, {3, 6, 8}); break;
    case 4: sep = Ist_Eine(position, {3, 5}); break;
    case 6: sep = position == 1; break;
    case 10: sep = e ? Ist_Eine(position, {3, 6, 9, 14, 16}) : Ist_Eine(position, {3, 6, 9, 11}); break;
    default: break;
  }
  return sep ? position - 1 : position;
}

int Get_Gueteliste_Norm(int design_code) {
  if (design_code < 0) return 1;
  switch (design_code) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 4;
    case 4: return 1;
    case 21: return 4;
    default: return -1;
  }
}

void Get_Beton_Eigenschaften_Position(int design_code, int position, double density, int* state,
                                      double* modulus, double* poisson, double* factor) {
  int dummy_state = 0;
  double dummy = 0.0;
  // Any output pointer may be null; its value then goes to a dummy. The doubles can share one
  // because it is never read.
  int& st = state != nullptr ? *state : dummy_state;
  double& e = modulus != nullptr ? *modulus : dummy;
  double& nu = poisson != nullptr ? *poisson : dummy;
  double& fak = factor != nullptr ? *factor : dummy;
  // Set before the first exit, so the state is valid on every path, while the other outputs keep
  // the caller's values when no grade is found.
  st = -1;
  const int list_code = Get_Gueteliste_Norm(design_code);
  const int f = Get_Beton_Frei_Index(list_code);
  // The old list holds B15 to B55 at positions 0 to 4; any other position
  // stands for B25.
  if (list_code == 0 && position > 4) position = 1;
  // f - 1 is the separator before the free entry. With list 1 (f = 34), position 33 leaves with
  // state -1 and 34 with state 2; both leave modulus, Poisson's ratio and factor untouched.
  if ((f >= 0 && position >= f - 1) || position < 0) {
    if (position == f) st = 2;
    return;
  }
  const int variant = Gesetz_Variante(design_code);
  double scratch = 0.0;
  // The old grades are evaluated with the strength table and law variant of code 0, whatever
  // design code is in force.
  if (position < 5) {
    const double s = Get_Beton_Festigkeit(0, position);
    e = Calc_Beton_Ecm(0, position, s, kRohdichte_Normal, &scratch);
    st = 0;
    fak = 1.0;
    nu = 0.2;
  } else if (position == 5 || position == 21) {
    nu = 0.2;
  } else if (position <= 20) {
    const int index = position - 1;
    const double s = Get_Beton_Festigkeit(design_code, index);
    e = Calc_Beton_Ecm(variant, index, s, kRohdichte_Normal, &scratch);
    st = 0;
    fak = 1.0;
    nu = 0.2;
  } else {
    // Position 22 gives index 5 and position 32 index 15. Only here does the caller's density
    // enter the modulus; the branches above use the normal one.
    const int index = position - 17;
    const double s = Get_Beton_Festigkeit(design_code, index);
    e = Calc_Beton_Ecm(variant, index, s, density, &scratch);
    st = 1;
    fak = 0.8;
    nu = 0.2;
  }
}

double Get_BSt_fyk_Position(int position, double value, int code) {
  const int index = Get_Stahlguete_Index_Norm(position, code);
  // The table answers for the listed grades; the free grade and an unknown position return the
  // caller's value.
  return (index >= 0 && index < kStahl_Frei) ? Get_BSt_fyk(index) : value;
}

double Get_Beton_Festigkeit_Position(int position, double value, int code) {
  int leicht = 0;
  const int index = Get_Betonguete_Index_Norm(position, code, &leicht);
  // The table strength and the caller's value are both negated, so value is expected as a positive
  // number.
  return (index >= 0 && index < kBeton_Frei) ? -Get_Beton_Festigkeit(1, index) : -value;
}

std::string Beton_Namenszelle(int position, int code) {
  constexpr std::size_t kBreite = 8;
  if (position == Get_Beton_Frei_Index(code)) return " frei   ";
  std::string name = Trim_String(Get_Beton_Name(position, code).c_str());
  // Cuts and pads by characters, not bytes, so that names with umlauts keep the column width.
  name.resize(Bytes_der_Zeichen(name, kBreite));
  const std::size_t n = Zeichenlaenge(name.c_str());
  if (n < kBreite) name.append(kBreite - n, ' ');
  return name;
}

std::string BSt_Namenszelle(const char* name) {
  std::string text = Trim_String(name != nullptr ? name : "");
  const std::size_t g = text.find('G');
  // Six characters counted from the "G" itself, whatever stands before it.
  if (g != std::string::npos) text.resize(g + Bytes_der_Zeichen(text.substr(g), 6));
  // Both helpers return memory that is freed below. If either allocation fails, the cell becomes
  // eight blanks, so the table keeps its width.
  char* ohne = Strip_Name_Total(text.c_str());
  char* zelle = Expand_Name_Center(ohne != nullptr ? ohne : "", 8);
  std::string result = zelle != nullptr ? zelle : "        ";
  Mem_Free(KUVO_HERE, ohne);
  Mem_Free(KUVO_HERE, zelle);
  return result;
}

char* Strip_Name_Total(const char* text) {
  if (text == nullptr) text = "";
  // Removing blanks can only shorten the text, so its own length plus the terminator is enough.
  char* out = static_cast<char*>(Mem_Malloc("edbemop", __LINE__, "Strip_Name_Total", std::strlen(text) + 1));
  if (out == nullptr) return nullptr;
  char* q = out;
  for (const char* p = text; *p != '\0'; ++p)
    if (*p != ' ') *q++ = *p;
  *q = '\0';
  return out;
}

char* Expand_Name_Center(const char* text, int width) {
  if (text == nullptr) text = "";
  if (width < 0) width = 0;
  // k characters of the text (UTF-8: a character may take several bytes).
  const std::size_t k = std::min(Zeichenlaenge(text), static_cast<std::size_t>(width));
  const std::size_t bytes = Bytes_der_Zeichen(text, k);
  // An odd blank goes to the left: "B500A" in width 8 has 3 blanks to share, left (8 - 5 + 1) / 2
  // = 2 and right 1. A text that fills the width gets none.
  const std::size_t left = (static_cast<std::size_t>(width) - k + 1) / 2;
  const std::size_t right = static_cast<std::size_t>(width) - k - left;
  char* out = static_cast<char*>(Mem_Malloc("edbemop", __LINE__, "Expand_Name_Center", left + bytes + right + 1));
  if (out == nullptr) return nullptr;
  std::memset(out, ' ', left);
  std::memcpy(out + left, text, bytes);
  std::memset(out + left + bytes, ' ', right);
  out[left + bytes + right] = '\0';
  return out;
}

}  // namespace kuvo
