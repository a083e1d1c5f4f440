// The cross-section list of the steel bracings and columns.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/files/record_text.h"
#include "common/files/satzleser.h"
#include "common/ttool.h"
#include "model/project.h"
#include "steel/profil.h"
#include "walltypes/steel/qlist_umriss.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "walltypes/steel/stahl.h"
#include "common/cformat.h"

namespace kuvo {
namespace {

struct QList_Entry {
  int kind = 0;          // 1 standard profile, 2 imported section
  int type = 0;          // 1 double-T ... 7 Z section, 0 another shape
  char name[33] = {};
  double A = 0, Im = 0, In = 0;     // cm², cm⁴
  double h = 0, b = 0, t = 0, s = 0;  // cm
  // Kind 2: the imported section (it counts this entry among its uses),
  // and the 1-based position the project file gave, written back when the
  // section is missing so that the link is not lost.
  Sonderquerschnitt_Import* section = nullptr;
  int section_number = 0;
  // An entry the project file held damaged: its lines as read (a save
  // writes them back, so that the next start names them again) and what is
  // wrong with them. It keeps its place in the list, which the elements
  // name by position, and has no section: an element that uses it is not
  // calculated.
  std::string verweigert;
  std::string befund;
};

struct QList {
  std::array<QList_Entry, kQList_Max> entries;
  int count = 0;
  bool made = false;
};

// The steel module's session: the cross-section list and the profile
// library its entries are looked up in. A new list (Reset_QList) keeps the
// library, as the profile files do not change with the project.
struct Stahl_Sitzung {
  QList list;
  Profil_Bibliothek profile;
};

Stahl_Sitzung& Sitzung() {
  // Process state: the list belongs to the open project, the library to
  // the program.
  static Stahl_Sitzung s;
  return s;
}

QList& List() { return Sitzung().list; }

void Set_Entry(QList_Entry& e, int kind, int type, const char* name, double A, double Im, double In,
               double h, double b, double t, double s) {
  e = QList_Entry{};
  e.kind = kind;
  e.type = type;
  std::strncpy(e.name, name, sizeof e.name - 1);
  e.A = A;
  e.Im = Im;
  e.In = In;
  e.h = h;
  e.b = b;
  e.t = t;
  e.s = s;
}

// Points the entry at a section, keeping the use counts of the old and
// the new section right.
void Point_At(QList_Entry& e, Sonderquerschnitt_Import* section) {
  if (e.section == section) return;
  Add_Sonderquerschnitt_Use(e.section, -1);
  e.section = section;
  Add_Sonderquerschnitt_Use(section, 1);
}

// Catalogue letter → profile type of the list.
int Profil_Typ_of_Letter(char letter) {
  switch (letter) {
    case 'D': return 1;
    case 'U': return 2;
    case 'T': return 3;
    case 'L': return 4;
    case 'K': return 5;
    case 'R': return 6;
    case 'Z': return 7;
    default: return 0;
  }
}

// Angles and Z sections: principal axes turned against the legs.
bool Hat_Gedrehte_Hauptachsen(int type) { return type == 4 || type == 7; }

const QList_Entry* Entry(int index) {
  Init_QList();
  const QList& l = List();
  if (index < 0 || index >= l.count) return nullptr;
  return &l.entries[static_cast<size_t>(index)];
}

}  // namespace

void Init_QList() {
  QList& l = List();
  if (l.made) return;
  // IPE400 after EN 10365: A 84.5 cm², Iy 23130 cm⁴, Iz 1320 cm⁴.
  Set_Entry(l.entries[0], 1, 1, "IPE400", 84.5, 23130.0, 1320.0, 40.0, 18.0, 1.35, 0.86);
  l.count = 1;
  l.made = true;
}

Profil_Bibliothek& Get_Stahl_Profile() { return Sitzung().profile; }

void Reset_QList() {
  for (QList_Entry& e : List().entries) Point_At(e, nullptr);
  List() = QList{};
  // The sections a project stored are no longer the list's.
  Get_Stahl_Profile().Vergiss_Projektwerte();
  Init_QList();
}

int Get_QList_Count() {
  Init_QList();
  return List().count;
}

const char* Get_QList_Name(int index) {
  const QList_Entry* e = Entry(index);
  return e != nullptr ? e->name : nullptr;
}

void Get_QList_Werte(int index, double* A_m2, double* Im_m4, double* In_m4) {
  const QList_Entry* e = Entry(index);
  if (e == nullptr) return;
  if (A_m2 != nullptr) *A_m2 = e->A * 0.0001;
  if (Im_m4 != nullptr) *Im_m4 = e->Im * 1e-8;
  if (In_m4 != nullptr) *In_m4 = e->In * 1e-8;
}

void Get_QList_Abmessungen(int index, int* type, double* h_cm, double* b_cm, double* t_cm,
                           double* s_cm) {
  const QList_Entry* e = Entry(index);
  if (e == nullptr) return;
  if (type != nullptr) *type = e->type;
  if (h_cm != nullptr) *h_cm = e->h;
  if (b_cm != nullptr) *b_cm = e->b;
  if (t_cm != nullptr) *t_cm = e->t;
  if (s_cm != nullptr) *s_cm = e->s;
}

int Get_QList_Kind(int index, int* type) {
  const QList_Entry* e = Entry(index);
  if (e == nullptr) return 0;
  if (e->kind == 1 && type != nullptr) *type = e->type;
  return e->kind;
}

double Get_QList_MaxDicke(int index) {
  const QList_Entry* e = Entry(index);
  if (e == nullptr) return 0.0;
  if (e->kind == 2) return Get_Sonderquerschnitt_MaxDicke(e->section);
  if (e->kind != 1) return 0.0;
  return e->t > e->s ? e->t : e->s;
}

Sonderquerschnitt_Import* Get_QList_Sonderquerschnitt(int index) {
  const QList_Entry* e = Entry(index);
  return e != nullptr && e->kind == 2 ? e->section : nullptr;
}

int Is_QList_Duennwandig(int index) {
  return Get_Sonderquerschnitt_Kind(Get_QList_Sonderquerschnitt(index)) == kSQ_Duennwandig ? 1 : 0;
}

void Mark_QList_Ausgabe(int index) { Set_Sonderquerschnitt_PrintFlag(Get_QList_Sonderquerschnitt(index)); }

namespace {

// The list indices of an element's members: the column's post, or the
// bracing's posts, beam and, as a profile, its diagonal.
std::vector<int> Stab_Indizes(const Stahl_Daten& rec, bool column) {
  if (column) return {rec.Stiel_Profil};
  if (rec.Diagonale_Art == 2) return {rec.Stiel_Profil, rec.Riegel_Profil, rec.Diagonale_Profil};
  return {rec.Stiel_Profil, rec.Riegel_Profil};
}

// The name of a list entry without its trailing blanks.
std::string QList_Name_Ohne_Blanks(int index) {
  const char* entry = Get_QList_Name(index);
  std::string name = entry != nullptr ? entry : "";
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

}  // namespace

void Mark_Stahl_Sonderquerschnitte(const Stahl_Daten& rec, bool column) {
  for (const int index : Stab_Indizes(rec, column)) Mark_QList_Ausgabe(index);
}

std::string Get_Stahl_Querschnitt_Befund(const Stahl_Daten& rec, bool column) {
  for (const int index : Stab_Indizes(rec, column)) {
    if (const QList_Entry* e = Entry(index); e != nullptr && !e->befund.empty())
      return "Querschnitt " + std::to_string(index + 1) + " der Querschnittsliste: " + e->befund;
    const std::string befund = Get_Sonderquerschnitt_Befund(Get_QList_Sonderquerschnitt(index));
    if (!befund.empty()) return "Querschnitt «" + QList_Name_Ohne_Blanks(index) + "»: " + befund;
  }
  return std::string();
}

void Forget_QList_Sonderquerschnitt(const Sonderquerschnitt_Import* section) {
  if (section == nullptr) return;
  Forget_Sonderquerschnitt_Lines(section);
  for (QList_Entry& e : List().entries)
    if (e.section == section) {
      e.section_number = Get_Sonderquerschnitt_Number(section);
      e.section = nullptr;
    }
}

int Add_QList_Import(Sonderquerschnitt_Import* section) {
  Init_QList();
  if (section == nullptr || section->kind == 0) return -1;
  QList& l = List();
  const std::string name = Trim_String(section->name.c_str());
  int index = Find_QList_Entry(name.c_str(), 2);
  if (index < 0) {
    if (l.count >= kQList_Max) return -1;
    index = l.count++;
    l.entries[static_cast<size_t>(index)] = QList_Entry{};
    std::strncpy(l.entries[static_cast<size_t>(index)].name, strsub((name + " ").c_str(), 0, 32), 32);
  }
  QList_Entry& e = l.entries[static_cast<size_t>(index)];
  // Values of the "VALUES" block; a missing value counts 0.
  const auto value = [section](const char* key) {
    double v = 0.0;
    return Get_Sonderquerschnitt_Value(section, key, &v) == 1 ? v : 0.0;
  };
  e.kind = 2;
  e.type = 0;
  e.A = value(".A__");
  e.Im = value(".IMM");
  e.In = value(".INN");
  e.h = value(".HZ_");
  e.b = value(".BY_");
  e.t = 0.0;
  e.s = 0.0;
  Point_At(e, section);
  e.section_number = 0;
  return index;
}

int Import_QList_PLAV_Profil(int current) {
  Init_QList();
  Sonderquerschnitt_Import* given = Get_QList_Sonderquerschnitt(current);
  Sonderquerschnitt_Import* answer = Run_PLAV(1, given);
  if (answer == nullptr || answer->kind == 0) return current;
  const int index = Add_QList_Import(answer);
  if (index < 0) {
    // The list is full: the new section is dropped with every other one
    // that nothing uses.
    Delete_Unused_Sonderquerschnitte();
    return current;
  }
  return index;
}

int Add_QList_Standard(const char* name, int type, double A_cm2, double Im_cm4, double In_cm4,
                       double h_cm, double b_cm, double t_cm, double s_cm) {
  Init_QList();
  QList& l = List();
  if (name == nullptr) return -1;
  for (int i = 0; i < l.count; ++i)
    if (l.entries[static_cast<size_t>(i)].kind == 1 &&
        std::strncmp(l.entries[static_cast<size_t>(i)].name, name, 32) == 0)
      return i;
  if (l.count >= kQList_Max) return -1;
  Set_Entry(l.entries[static_cast<size_t>(l.count)], 1, type, name, A_cm2, Im_cm4, In_cm4, h_cm, b_cm,
            t_cm, s_cm);
  return l.count++;
}

int Get_QList_Katalogwerte(const char* name, QList_Katalogwerte* out) {
  if (name == nullptr || out == nullptr) return 0;
  const OldProfilStruct* p = Get_Profil(Get_Stahl_Profile(), name);
  if (p == nullptr) return 0;
  // Catalogue values (cm, cm², cm⁴): 0 h, 1 b, 2 web s, 3 flange t, 4 A;
  // 9 and 10 I_y and I_z about the axes parallel to the legs or flanges;
  // 13 and 18 the principal values I_η and I_ζ.
  const float* v = p->values;
  QList_Katalogwerte k;
  k.type = Profil_Typ_of_Letter(p->type_letter);
  k.A = v[4];
  k.h = v[0];
  k.b = v[1];
  k.t = v[3];
  k.s = v[2];
  k.Im = v[9];
  k.In = v[10];
  const double I_eta = v[13], I_zeta = v[18];
  if (Hat_Gedrehte_Hauptachsen(k.type) && I_eta > 0.0 && I_zeta > 0.0) {
    // The major axis is the one of the larger principal value.
    k.Im = I_eta >= I_zeta ? I_eta : I_zeta;
    k.In = I_eta >= I_zeta ? I_zeta : I_eta;
    k.hauptachsen = true;
  }
  *out = k;
  return 1;
}

std::string Get_QList_Katalog_Abweichung(int index, const QList_Katalogwerte& k) {
  const QList_Entry* e = Entry(index);
  if (e == nullptr || e->kind != 1) return std::string();
  std::string out;
  const auto nenne = [&](const char* was, double gespeichert, double katalog, const char* einheit) {
    char text[96];
    std::snprintf(text, sizeof text, "%s%s %.4g statt %.4g %s", out.empty() ? "" : ", ", was, gespeichert, katalog,
                  einheit);
    out += text;
  };
  const auto abmessung = [&](const char* was, double a, double b) {
    if (std::fabs(a - b) > 0.005) nenne(was, a, b, "cm");
  };
  const auto wert = [&](const char* was, double a, double b, const char* einheit) {
    if (!(std::fabs(a - b) <= 0.01 * std::fabs(b))) nenne(was, a, b, einheit);
  };
  abmessung("h", e->h, k.h);
  abmessung("b", e->b, k.b);
  abmessung("t", e->t, k.t);
  abmessung("s", e->s, k.s);
  wert("A", e->A, k.A, "cm²");
  wert(k.hauptachsen ? "I_u" : "I_y", e->Im, k.Im, "cm⁴");
  wert(k.hauptachsen ? "I_v" : "I_z", e->In, k.In, "cm⁴");
  return out;
}

void Replace_QList_Standard(int index, const QList_Katalogwerte& k) {
  Init_QList();
  QList& l = List();
  if (index < 0 || index >= l.count || l.entries[static_cast<size_t>(index)].kind != 1) return;
  QList_Entry& e = l.entries[static_cast<size_t>(index)];
  const std::string name = e.name;
  Set_Entry(e, 1, k.type, name.c_str(), k.A, k.Im, k.In, k.h, k.b, k.t, k.s);
}

namespace {

// A standard profile of the list that the profile catalogue does not hold.
bool Is_QList_Profil_Fehlend(int index) {
  const QList_Entry* e = Entry(index);
  return e != nullptr && e->kind == 1 && Get_Profil_Werte(Get_Stahl_Profile(), e->name, nullptr, nullptr) <= 0;
}

}  // namespace

std::string Get_Stahl_Fehlendes_Profil(const Stahl_Daten& rec, bool column) {
  for (const int index : Stab_Indizes(rec, column))
    if (Is_QList_Profil_Fehlend(index)) return QList_Name_Ohne_Blanks(index);
  return std::string();
}

int Find_QList_Entry(const char* name, int kind) {
  Init_QList();
  if (name == nullptr) return -1;
  const QList& l = List();
  for (int i = 0; i < l.count; ++i) {
    const QList_Entry& e = l.entries[static_cast<size_t>(i)];
    if (e.kind == kind && std::strcmp(e.name, name) == 0) return i;
  }
  return -1;
}

void Write_QLISTS(FILE* file) {
  if (file == nullptr) return;
  Init_QList();
  const QList& l = List();
  std::fprintf(file, "\n#QLISTS\n");
  for (int i = 0; i < l.count; ++i) {
    const QList_Entry& e = l.entries[static_cast<size_t>(i)];
    if (!e.verweigert.empty()) {
      std::fputs(e.verweigert.c_str(), file);
      continue;
    }
    Print_Kept(file, " %s %d %d %f %f", Quote_Text(e.name).c_str(), e.kind, e.type, e.A, e.Im);
    Print_Kept(file, " %f %f %f %f %f\n", e.In, e.h, e.b, e.t, e.s);
    if (e.kind == 2)
      std::fprintf(file, " %d\n", e.section != nullptr ? Get_Sonderquerschnitt_Number(e.section) : e.section_number);
  }
}

namespace {

// One entry of "#QLISTS" from its lines (the name line and, for an
// imported section, the line of its number), counted from the file's line
// `zeile`: every value a whole finite word in its range (section values not
// negative), no word left over. False, with the finding in `befund`, for a
// damaged entry.
bool Lies_Querschnitt(const std::string& text, int zeile, QList_Entry& e, std::string& befund) {
  bool ok = false;
  Read_Record_Text(text, [&](FILE* f) {
    std::string name;
    Satzleser in(f);
    if (Read_Quoted_String(f, name) < 0) {
      in.Melden("Name fehlt", true);
    } else {
      // The name is cut to 32 characters at a character boundary.
      std::strncpy(e.name, strsub((name + " ").c_str(), 0, 32), sizeof e.name - 1);
      // Every value a whole finite word in its range: section values not
      // negative, and within what a steel section of a storey can be (10 m²,
      // 10⁴ m⁴ = 10¹² cm⁴, 10 m, 1 m; an area of 10¹⁰ cm² gave a stiffness
      // no table prints).
      if (in.I(e.kind, "Art", 1, 2) && in.I(e.type, "Profiltyp", 0, 7) && in.D(e.A, "A", 0.0, 1.0e5) &&
          in.D(e.Im, "Im", 0.0, 1.0e12) && in.D(e.In, "In", 0.0, 1.0e12) && in.D(e.h, "h", 0.0, 1000.0) &&
          in.D(e.b, "b", 0.0, 1000.0) && in.D(e.t, "t", 0.0, 100.0) && in.D(e.s, "s", 0.0, 100.0) &&
          (e.kind != 2 || in.I(e.section_number, "Nummer des importierten Querschnitts"))) {
        char mehr[24];
        if (std::fscanf(f, "%23s", mehr) == 1) in.Melden(std::string("überzähliger Wert \"") + mehr + "\"", true);
      }
    }
    befund = in.Fehler();
    ok = befund.empty();
    return true;
  });
  // The finding's line counts from the entry's first line.
  if (befund.compare(0, 6, "Zeile ") == 0) {
    const int n = std::atoi(befund.c_str() + 6);
    befund = "Zeile " + std::to_string(zeile + n - 1) + befund.substr(befund.find_first_not_of("0123456789", 6));
  }
  return ok;
}

// An angle's entry as files before the principal axes held it: its second
// moments about the axes parallel to the legs (I_y, I_z; L100X100X10 176.7
// and 176.7 cm⁴) where the list keeps the principal ones I_u, I_v (280.3
// and 73.0 cm⁴). Told by the legs the entry stores (h, b and the thickness
// t or s), as two rectangles without the root and toe radii: the stored
// minor value lies nearer the smaller moment about a leg axis than the
// minor principal moment of the legs. Such an entry takes the principal
// moments derived from its own values, I_u,v = (I_y + I_z)/2 ±
// √(((I_y − I_z)/2)² + I_yz²), with the product moment I_yz of the two
// rectangles: the radii put material near the heel, which lessens |I_yz|,
// so the rectangles' |I_yz| is the larger one and I_v the smaller: on the
// safe side (L100X100X10: I_v 70.1 cm⁴ against the catalogue's 73.0).
// Answers false for an entry that holds principal values (or is no angle
// with legs to tell it by).
bool Winkel_mit_Schenkelachsen(const QList_Entry& e, double& I_yz) {
  const double d = std::max(e.t, e.s);
  if (e.kind != 1 || e.type != 4 || !(e.h > d && e.b > d && d > 0.0)) return false;
  // The vertical leg h × d and the horizontal one (b − d) × d from the heel.
  struct Rechteck {
    double y0, y1, z0, z1;
  };
  const Rechteck r[2] = {{0.0, d, 0.0, e.h}, {d, e.b, 0.0, d}};
  double A = 0, Sy = 0, Sz = 0;
  for (const Rechteck& q : r) {
    const double a = (q.y1 - q.y0) * (q.z1 - q.z0);
    A += a;
    Sy += a * 0.5 * (q.y0 + q.y1);
    Sz += a * 0.5 * (q.z0 + q.z1);
  }
  const double yc = Sy / A, zc = Sz / A;
  double Iy = 0, Iz = 0, Iyz = 0;
  for (const Rechteck& q : r) {
    const double by = q.y1 - q.y0, hz = q.z1 - q.z0, a = by * hz;
    const double dy = 0.5 * (q.y0 + q.y1) - yc, dz = 0.5 * (q.z0 + q.z1) - zc;
    Iy += by * hz * hz * hz / 12.0 + a * dz * dz;
    Iz += hz * by * by * by / 12.0 + a * dy * dy;
    Iyz += a * dy * dz;
  }
  const double mitte = 0.5 * (Iy + Iz), radius = std::sqrt(0.25 * (Iy - Iz) * (Iy - Iz) + Iyz * Iyz);
  const double I_v = mitte - radius, I_schenkel = std::min(Iy, Iz);
  if (!(std::min(e.Im, e.In) > 0.5 * (I_v + I_schenkel))) return false;
  I_yz = Iyz;
  return true;
}

}  // namespace

void Read_QLISTS(FILE* file) {
  Init_QList();
  if (file == nullptr || Find_Section(file, "#QLISTS", nullptr) == 0) {
    Delete_Unused_Sonderquerschnitte();
    return;
  }
  // The entries by their lines: each begins with its quoted name, the
  // lines up to the next such line belong to it. A damaged entry costs no
  // other one: it keeps its place (the elements name entries by position)
  // and its lines, and is named; an entry of a name the list holds already
  // (a line doubled) would move every entry after it and is left out.
  const std::vector<Section_Line> zeilen = Read_Section_Lines(file);
  const auto name_zeile = [&](std::size_t k) {
    const std::size_t b = zeilen[k].text.find_first_not_of(" \t");
    return b != std::string::npos && zeilen[k].text.compare(b, 2, "«") == 0;
  };
  const auto befund = [](const std::string& text) { Abschnitt_Melden("QLISTS", text); };
  QList read;
  int n = 0;
  for (std::size_t k = 0; k < zeilen.size();) {
    const int zeile = zeilen[k].number;
    if (!name_zeile(k)) {
      if (zeilen[k].text.find_first_not_of(" \t\r") != std::string::npos)
        befund("Zeile " + std::to_string(zeile) + ": Querschnitt ohne Namen - übergangen");
      ++k;
      continue;
    }
    std::string text = zeilen[k].text + "\n";
    std::size_t next = k + 1;
    for (; next < zeilen.size() && !name_zeile(next); ++next)
      if (zeilen[next].text.find_first_not_of(" \t\r") != std::string::npos) text += zeilen[next].text + "\n";
    k = next;
    if (n >= kQList_Max) {
      Add_Project_Read_Problem("Querschnittsliste: mehr als 49 Querschnitte, die weiteren wurden nicht gelesen.");
      break;
    }
    QList_Entry e;
    std::string was;
    if (!Lies_Querschnitt(text, zeile, e, was)) {
      befund(was + " - der Querschnitt " + std::to_string(n + 1) +
             " wird nicht verwendet, bis er neu gewählt ist");
      QList_Entry& r = read.entries[static_cast<size_t>(n++)];
      r = QList_Entry{};
      std::memcpy(r.name, e.name, sizeof r.name);
      r.verweigert = text;
      r.befund = was;
      continue;
    }
    bool doppelt = false;
    for (int i = 0; i < n; ++i) {
      const QList_Entry& o = read.entries[static_cast<size_t>(i)];
      doppelt = doppelt || (o.verweigert.empty() && o.kind == e.kind && std::strcmp(o.name, e.name) == 0);
    }
    if (doppelt) {
      befund("Zeile " + std::to_string(zeile) + ": Querschnitt «" + Trim_String(e.name) +
             "» doppelt - übergangen");
      continue;
    }
    double I_yz = 0.0;
    if (Winkel_mit_Schenkelachsen(e, I_yz)) {
      const double mitte = 0.5 * (e.Im + e.In), radius = std::sqrt(0.25 * (e.Im - e.In) * (e.Im - e.In) + I_yz * I_yz);
      const auto zahl = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%.4g", v);
        return std::string(t);
      };
      befund("Zeile " + std::to_string(zeile) + ": Winkel «" + Trim_String(e.name) + "» mit I_y = " + zahl(e.Im) +
             " und I_z = " + zahl(e.In) +
             " cm⁴ um die Schenkelachsen gespeichert; die Hauptträgheitsmomente werden daraus abgeleitet: I_u = " +
             zahl(mitte + radius) + ", I_v = " + zahl(mitte - radius) + " cm⁴ (I_yz = " + zahl(std::fabs(I_yz)) +
             " cm⁴ der Schenkel ohne Ausrundungen, auf der sicheren Seite)");
      // As the list's writer keeps them (six decimals), so that the file
      // holds what the checks take.
      const auto gespeichert = [](double v) {
        char t[64];
        std::snprintf(t, sizeof t, "%f", v);
        return std::strtod(t, nullptr);
      };
      e.Im = gespeichert(mitte + radius);
      e.In = gespeichert(mitte - radius);
    }
    read.entries[static_cast<size_t>(n++)] = e;
  }
  if (n > 0) {
    // The old entries give up their sections, the new ones take theirs.
    for (QList_Entry& e : List().entries) Point_At(e, nullptr);
    // The imported sections come from the conversion file read before
    // this chapter. An entry whose section is not there (file missing or
    // damaged) keeps its position for the next save; it is reported once,
    // with the project's other reading problems, so that the steel checks
    // showing "nicht nachgewiesen" do not come as a surprise.
    std::string fehlend;
    int anzahl_fehlend = 0;
    for (int i = 0; i < n; ++i) {
      QList_Entry& e = read.entries[static_cast<size_t>(i)];
      if (e.kind != 2) continue;
      Point_At(e, Get_Sonderquerschnitt_By_Number(e.section_number));
      if (e.section != nullptr) continue;
      std::string name = e.name;
      name.erase(name.find_last_not_of(' ') + 1);
      if (++anzahl_fehlend <= 3) fehlend += (fehlend.empty() ? "«" : ", «") + name + "»";
    }
    if (anzahl_fehlend > 0) {
      const std::string path = KXQ_File_Path(-1);
      const std::size_t slash = path.find_last_of("/\\");
      const std::string datei = slash == std::string::npos ? path : path.substr(slash + 1);
      Add_Project_Read_Problem("Querschnittsliste: die Datei der importierten Querschnitte " + datei +
                               " fehlt oder ist beschädigt; ohne Querschnittsdaten: " + fehlend +
                               (anzahl_fehlend > 3 ? ", ..." : "") +
                               ". Stahlnachweise mit ihnen werden als nicht nachgewiesen ausgegeben.");
    }
    read.count = n;
    read.made = true;
    List() = read;
  }
  Delete_Unused_Sonderquerschnitte();
}

}  // namespace kuvo
