// Set-up of the option module: the colours of the grade families and the
// path prefix under which the concrete checks find a component's side files.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/files/kfile.h"
#include "concrete/materials/edbemop.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

BemeOps_Farben Baue_Farben() {
  BemeOps_Farben f;
  f.gruen = Nearest_RGB_Color_(0, 164, 0);      // old DIN 1045 grades
  f.schwarz = Nearest_RGB_Color_(0, 0, 0);      // C12/15 to C100/115, B500
  f.braun = Nearest_RGB_Color_(155, 126, 66);   // lightweight grades, lattice girder
  f.rot = Nearest_RGB_Color_(234, 0, 0);        // separator rows
  f.blau = Nearest_RGB_Color_(0, 0, 255);       // " frei", "wie Längsbew."
  f.orange = Nearest_RGB_Color_(230, 110, 0);   // Austrian grades, B550/B600
  return f;
}


struct Pfad {
  char text[kBemeOps_Pfad_Groesse] = {};
  std::size_t laenge = 0;
  bool gekuerzt = false;  // the path given was longer than 259 characters
};

Pfad& Praefix() {
  // The option module's folder, set at start-up (Set_BemeOps_Pfad): process state.
  static Pfad p;
  return p;
}

}  // namespace

const BemeOps_Farben& Get_BemeOps_Colors() {
  // Made on the first request (whatever the order of start-up), never written.
  static const BemeOps_Farben kFarben = Baue_Farben();
  return kFarben;
}

const char* Set_BemeOps_Pfad(const char* path) {
  Pfad& p = Praefix();
  std::size_t n = path != nullptr ? std::strlen(path) : 0;
  p.gekuerzt = n + 1 > kBemeOps_Pfad_Groesse;
  if (p.gekuerzt) n = kBemeOps_Pfad_Groesse - 1;
  if (n > 0) std::memcpy(p.text, path, n);
  p.text[n] = '\0';
  p.laenge = n;
  return p.text;
}

char* Build_BemeOps_Dateiname(char* buffer, const char* suffix, int size) {
  if (buffer == nullptr || size <= 0) return nullptr;
  const Pfad& p = Praefix();
  const std::size_t groesse = static_cast<std::size_t>(size);
  std::size_t n = std::min(p.laenge, groesse);
  std::memcpy(buffer, p.text, n);
  if (suffix != nullptr) {
    std::size_t m = std::strlen(suffix);
    if (n + m > groesse) m = groesse - n;
    std::memcpy(buffer + n, suffix, m);
    n += m;
  }
  if (n < groesse) {
    buffer[n] = '\0';
    // A prefix cut from a longer path names another file: never answered.
    return p.gekuerzt ? nullptr : buffer;
  }
  buffer[groesse - 1] = '\0';
  return nullptr;
}

FILE* Open_BemeOps_File(const char* suffix, const char* mode) {
  char name[kBemeOps_Pfad_Groesse];
  if (Build_BemeOps_Dateiname(name, suffix, static_cast<int>(sizeof name)) == nullptr) return nullptr;
  return KFile_Open(name, mode != nullptr ? mode : "r");
}

std::optional<std::string> Get_BemeOps_Dateiname(const char* suffix) {
  char name[kBemeOps_Pfad_Groesse];
  const char* n = Build_BemeOps_Dateiname(name, suffix, static_cast<int>(sizeof name));
  if (n == nullptr) return std::nullopt;
  return std::string(n);
}

}  // namespace kuvo
