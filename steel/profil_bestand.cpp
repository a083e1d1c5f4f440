// The profile file as a whole: its check (whole records, record count, check
// sums, names, values), the list of its profiles for the profile program, and
// the matching of a typed or answered name against it.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/files/kfile.h"
#include "host/env.h"
#include "steel/profil.h"

namespace kuvo {
namespace {

// The check sum of a record of `bytes` bytes, taken with the four bytes
// from `summe_at` (where the sum itself is kept) as zeros.
std::uint32_t Satz_Crc32(const unsigned char* r, std::size_t bytes, std::size_t summe_at) {
  std::vector<unsigned char> kopie(r, r + bytes);
  std::fill_n(kopie.begin() + static_cast<std::ptrdiff_t>(summe_at), 4, static_cast<unsigned char>(0));
  return Profil_Crc32(kopie.data(), kopie.size());
}

constexpr char kTyp_Buchstaben[] = "DUTLRKZEFO";

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

float Float_At(const unsigned char* p) {
  const std::uint32_t bits = Le32(p);
  float f = 0.0f;
  std::memcpy(&f, &bits, 4);
  return f;
}

// A character of a primary name: printable, no blank, no small letter (the
// searches compare upper case).
bool Namenszeichen(unsigned char c) { return c > 0x20 && c < 0x7F && !(c >= 'a' && c <= 'z'); }

unsigned char Upper_AZ(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

// The catalogue's order: bytes compared with A to Z without regard to case.
int Katalog_Ordnung(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Upper_AZ(static_cast<unsigned char>(a[i]));
    const unsigned char y = Upper_AZ(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string Gross(std::string s) {
  for (char& c : s) c = static_cast<char>(Upper_AZ(static_cast<unsigned char>(c)));
  return s;
}

// The values of a record that the check of consistency reads, in cm units.
struct Kernwerte {
  float masse[4];  // main dimensions
  float A, I_y, I_z, i_y, i_z, I_eta, I_zeta;
};

// What is wrong with the section values of a record, or empty: positive main
// dimensions (h and b; thicknesses not negative), area and second moments
// not negative, and for a profile with area and second moments the radii of
// gyration √(I/A) and the sum of the second moments, which the turn to the
// principal axes keeps (I_y + I_z = I_η + I_ζ).
std::string Pruefe_Kernwerte(const Kernwerte& k) {
  if (!(k.masse[0] > 0.0f && k.masse[1] > 0.0f && k.masse[2] >= 0.0f && k.masse[3] >= 0.0f))
    return "Abmessungen ungültig";
  if (!(k.A >= 0.0f && k.I_y >= 0.0f && k.I_z >= 0.0f)) return "Querschnittswerte ungültig";
  if (k.A > 0.0f && k.I_y > 0.0f && k.I_z > 0.0f) {
    const auto gleich = [](double a, double b) { return std::fabs(a - b) <= 1e-3 * std::fabs(b); };
    if (!gleich(k.i_y, std::sqrt(k.I_y / k.A)) || !gleich(k.i_z, std::sqrt(k.I_z / k.A)) ||
        !gleich(k.I_eta + k.I_zeta, k.I_y + k.I_z))
      return "Querschnittswerte widersprechen einander";
  }
  return std::string();
}

// One record as the check reads it.
struct Satz {
  std::string name, zweitname;  // primary name, second name
  char typ = 0;
  int reihe = 0;
};

// "Eintrag HEB200" where the record's name reads as one, else its number.
std::string Eintrag(const Satz& s, long nummer) {
  return "Eintrag " + (s.name.empty() ? std::to_string(nummer) : s.name);
}
// A record whose values or check sum are damaged: its name may be damaged
// too (its bytes decode to another text), so it is named by its number.
std::string Eintrag(long nummer) { return "Eintrag " + std::to_string(nummer); }

// A PROFIL record: what is wrong, or empty; its name, type and series.
std::string Pruefe_Profil_Satz(const unsigned char* r, long nummer, long anzahl, Satz& s) {
  // The name: up to the first blank, blanks after it, at most 15 characters.
  int n = 0;
  while (n < 16 && r[n] != ' ') ++n;
  bool name_ok = n >= 1 && n <= 15;
  for (int i = 0; i < 16 && name_ok; ++i) name_ok = i < n ? Namenszeichen(r[i]) : r[i] == ' ';
  if (!name_ok) return "Eintrag " + std::to_string(nummer) + ": Name ungültig";
  s.name.assign(reinterpret_cast<const char*>(r), static_cast<std::size_t>(n));
  float v[kProfil_Werte];
  for (int i = 0; i < kProfil_Werte; ++i) {
    v[i] = Float_At(r + 16 + 4 * i);
    if (!std::isfinite(v[i])) return Eintrag(nummer) + ": Werte ungültig";
  }
  const std::uint32_t summe = Satz_Crc32(r, kProfil_Satz_Bytes, 16 + 4 * kProfil_Summe_Wert) & 0xFFFFFFu;
  if (v[kProfil_Summe_Wert] != static_cast<float>(summe)) return Eintrag(nummer) + ": Prüfsumme falsch";
  if (v[kProfil_Anzahl_Wert] != static_cast<float>(anzahl))
    return "die Datei enthält " + std::to_string(anzahl) + " Einträge, angegeben sind " +
           std::to_string(static_cast<long>(v[kProfil_Anzahl_Wert]));
  const unsigned char* code = r + 156;
  if (!std::isdigit(code[0]) || !std::isdigit(code[1]) || !std::isdigit(code[2]) || code[3] == 0 ||
      std::strchr(kTyp_Buchstaben, code[3]) == nullptr)
    return Eintrag(s, nummer) + ": Kennung ungültig";
  s.typ = static_cast<char>(code[3]);
  s.reihe = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
  const Kernwerte k{{v[0], v[1], v[2], v[3]}, v[4], v[9], v[10], v[11], v[12], v[13], v[18]};
  const std::string was = Pruefe_Kernwerte(k);
  return was.empty() ? was : Eintrag(s, nummer) + ": " + was;
}

// A catalogue record: what is wrong, or empty; its names, type and series.
std::string Pruefe_Katalog_Satz(const unsigned char* r, long nummer, long anzahl, Satz& s) {
  const int typ_code = r[0] >> 4, key = r[0] & 0xF, n1 = r[1], n2 = r[2];
  if (n1 < 1 || n1 + n2 > kProfilData_Name_Max) return "Eintrag " + std::to_string(nummer) + ": Name ungültig";
  std::string namen;
  for (int i = 0; i < n1 + n2; ++i) namen += static_cast<char>(Unscramble_Profil_Name_Byte(r[5 + i], key));
  bool name_ok = true;
  for (int i = 0; i < n1 + n2 && name_ok; ++i) {
    const unsigned char c = static_cast<unsigned char>(namen[static_cast<std::size_t>(i)]);
    name_ok = i < n1 ? Namenszeichen(c) || (c >= 'a' && c <= 'z') : c >= 0x20 && c < 0x7F;
  }
  if (n2 > 0 && name_ok) name_ok = namen[static_cast<std::size_t>(n1)] != ' ' && namen.back() != ' ';
  if (!name_ok) return "Eintrag " + std::to_string(nummer) + ": Name ungültig";
  s.name = namen.substr(0, static_cast<std::size_t>(n1));
  s.zweitname = namen.substr(static_cast<std::size_t>(n1));
  float c[kProfilData_Werte];
  for (int i = 0; i < kProfilData_Werte; ++i) {
    c[i] = Float_At(r + 44 + 4 * i);
    if (!std::isfinite(c[i])) return Eintrag(nummer) + ": Werte ungültig";
  }
  if (Satz_Crc32(r, kProfilData_Bytes, kProfilData_Summe_Byte) != Le32(r + kProfilData_Summe_Byte))
    return Eintrag(nummer) + ": Prüfsumme falsch";
  const long angegeben = r[kProfilData_Anzahl_Byte] | (r[kProfilData_Anzahl_Byte + 1] << 8);
  if (angegeben != anzahl)
    return "die Datei enthält " + std::to_string(anzahl) + " Einträge, angegeben sind " + std::to_string(angegeben);
  if (typ_code >= 10) return Eintrag(s, nummer) + ": Typ ungültig";
  s.typ = kTyp_Buchstaben[typ_code];
  s.reihe = r[3];
  // c12 and c13 are stored in mm.
  const Kernwerte k{{c[0], c[1], c[2], c[3]}, c[4], c[10], c[11], c[12] * 0.1f, c[13] * 0.1f, c[14], c[19]};
  const std::string was = Pruefe_Kernwerte(k);
  return was.empty() ? was : Eintrag(s, nummer) + ": " + was;
}

// The records of a whole file, checked; what is wrong, or empty.
std::string Lies_Saetze(const std::string& bytes, bool katalog, std::vector<Satz>& saetze) {
  saetze.clear();
  const long satz = katalog ? kProfilData_Bytes : kProfil_Satz_Bytes;
  const long groesse = static_cast<long>(bytes.size());
  if (groesse == 0) return "die Datei ist leer";
  if (groesse % satz != 0) return "die Datei endet innerhalb des Eintrags " + std::to_string(groesse / satz + 1);
  const long anzahl = groesse / satz;
  std::set<std::string> namen;
  const auto neu = [&namen](const std::string& name) { return name.empty() || namen.insert(Gross(name)).second; };
  for (long k = 0; k < anzahl; ++k) {
    const auto* r = reinterpret_cast<const unsigned char*>(bytes.data()) + k * satz;
    Satz s;
    const std::string was =
        katalog ? Pruefe_Katalog_Satz(r, k + 1, anzahl, s) : Pruefe_Profil_Satz(r, k + 1, anzahl, s);
    if (!was.empty()) {
      saetze.clear();
      return was;
    }
    // The searches halve the file by the primary names: they must rise.
    if (!saetze.empty()) {
      const std::string& vorher = saetze.back().name;
      const bool steigt = katalog ? Katalog_Ordnung(vorher, s.name) < 0 : vorher < s.name;
      if (!steigt) {
        saetze.clear();
        return Eintrag(s, k + 1) + ": nicht nach Namen geordnet";
      }
    }
    if (!neu(s.name) || !neu(s.zweitname)) {
      saetze.clear();
      return Eintrag(s, k + 1) + ": Name doppelt";
    }
    saetze.push_back(std::move(s));
  }
  return std::string();
}

// The path as the program opens it ("\\" separators as "/").
std::string Data_File(const char* file_name) {
  const char* data = JZTGetEnv_("DATA");
  return data == nullptr ? std::string() : Native_Path(std::string(data) + file_name);
}

}  // namespace

std::uint32_t Profil_Crc32(const unsigned char* bytes, std::size_t count) {
  static const std::array<std::uint32_t, 256> kTafel = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < count; ++i) crc = kTafel[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string Pruefe_Profildatei(const std::string& bytes, bool katalog) {
  std::vector<Satz> saetze;
  return Lies_Saetze(bytes, katalog, saetze);
}

std::string Profildatei_Satz(const std::string& path, const char* name, const std::string& was) {
  if (path.empty())
    return "Die Profildatei " + std::string(name) + " kann nicht gelesen werden: der Ordner DATA ist nicht angegeben.";
  const std::string datei = "Die Profildatei " + Native_Path(path);
  return was.empty() ? datei + " kann nicht gelesen werden." : datei + " ist fehlerhaft: " + was + ".";
}

bool Lies_Profilbestand(Profil_Bibliothek& library, std::vector<Profil_Eintrag>& out, std::string& fehler) {
  out.clear();
  fehler.clear();
  const bool katalog = library.Profilmanager_Installiert() == 1;
  const std::string path = Data_File(katalog ? "\\ProfilData.bin" : "\\PROFIL");
  const std::string name = katalog ? "ProfilData.bin" : "PROFIL";
  std::string bytes;
  if (path.empty()) {
    fehler = Profildatei_Satz(path, name.c_str(), "");
    return false;
  }
  library.Zaehle_Dateipruefung();
  if (!Read_File_Bytes(path, bytes)) {
    fehler = Profildatei_Satz(path, name.c_str(), "");
    return false;
  }
  std::vector<Satz> saetze;
  const std::string was = Lies_Saetze(bytes, katalog, saetze);
  // The checks' lookups that follow take this finding and do not read the
  // file again while it keeps its state.
  library.Merke_Dateibefund(path, was);
  if (!was.empty()) {
    fehler = Profildatei_Satz(path, name.c_str(), was);
    return false;
  }
  for (Satz& s : saetze) {
    Profil_Eintrag e;
    e.name = std::move(s.name);
    e.zweitname = std::move(s.zweitname);
    e.typ = s.typ;
    e.reihe = s.reihe;
    out.push_back(std::move(e));
  }
  return true;
}

std::string Profil_Schluessel(const std::string& name) {
  std::string k;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (std::isspace(c)) continue;
    // "×" (UTF-8 C3 97) as the X of the names.
    if (c == 0xC3 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0x97) {
      k += 'X';
      ++i;
      continue;
    }
    k += c == ',' ? '.' : static_cast<char>(Upper_AZ(c));
  }
  // "HE200B", "HE 200 AA": the series letters after the size go before it.
  if (k.size() > 2 && k.compare(0, 2, "HE") == 0 && std::isdigit(static_cast<unsigned char>(k[2]))) {
    std::size_t e = 2;
    while (e < k.size() && std::isdigit(static_cast<unsigned char>(k[e]))) ++e;
    const std::string reihe = k.substr(e);
    if (reihe == "A" || reihe == "AA" || reihe == "B" || reihe == "M") k = "HE" + reihe + k.substr(2, e - 2);
  }
  return k;
}

std::string Profil_Anzeigename(const Profil_Eintrag& e) {
  const std::string& n = e.name;
  const auto ab = [&n](std::size_t i) {
    std::string r = i < n.size() ? n.substr(i) : std::string();
    for (char& c : r)
      if (c == 'X') c = 'x';
    return r;
  };
  switch (e.reihe) {
    case 1: return n.size() > 3 ? "IPE " + n.substr(3) : n;
    case 2:
    case 3:
    case 4: return n.size() > 3 ? "HE " + n.substr(3) + " " + n.substr(2, 1) : n;
    case 15: return n.size() > 3 ? "UPN " + n.substr(3) : n;
    case 20:
    case 21:
    case 60: return "L " + ab(1);
    case 30: return "RHS " + ab(2);
    case 31: return "SHS " + ab(2);
    case 40: return "CHS " + ab(2);
    case 50: return "FL " + ab(2);
    case 57: return "RD " + ab(2);
    default: return n;
  }
}

std::string Finde_Profilname(Profil_Bibliothek& library, const std::string& name, std::string& fehler) {
  std::vector<Profil_Eintrag> bestand;
  if (!Lies_Profilbestand(library, bestand, fehler)) return std::string();
  const std::string k = Profil_Schluessel(name);
  if (k.empty()) return std::string();
  for (const Profil_Eintrag& e : bestand) {
    if (Profil_Schluessel(e.name) == k || Profil_Schluessel(Profil_Anzeigename(e)) == k ||
        (!e.zweitname.empty() && Profil_Schluessel(e.zweitname) == k))
      return e.name;
  }
  return std::string();
}

}  // namespace kuvo
