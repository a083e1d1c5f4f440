// The cross-section list of the steel bracings and columns.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// A standard entry read from a project file: an angle or a Z section of the
// catalogue takes the principal second moments (files written before held
// I_y = I_z of an equal angle, 176.7 cm⁴ for L100X100X10 against I_v 73.0).
// Area and dimensions stay as the file holds them.
void Hauptachsen_aus_Katalog(QList_Entry& e) {
  if (e.kind != 1) return;
  QList_Katalogwerte k;
  if (Get_QList_Katalogwerte(e.name, &k) == 0 || !k.hauptachsen) return;
  e.Im = k.Im;
  e.In = k.In;
}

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
    Print_Kept(file, " %s %d %d %f %f", Quote_Text(e.name).c_str(), e.kind, e.type, e.A, e.Im);
    Print_Kept(file, " %f %f %f %f %f\n", e.In, e.h, e.b, e.t, e.s);
    if (e.kind == 2)
      std::fprintf(file, " %d\n", e.section != nullptr ? Get_Sonderquerschnitt_Number(e.section) : e.section_number);
  }
}

void Read_QLISTS(FILE* file) {
  Init_QList();
  if (file == nullptr || Find_Section(file, "#QLISTS", nullptr) == 0) {
    Delete_Unused_Sonderquerschnitte();
    return;
  }
  QList read;
  int n = 0;
  std::string name;
  Satzleser in(file, Satzleser::Zeilen::ab_Dateianfang);
  for (;;) {
    // The list ends where the next section's keyword line begins (or the
    // file ends); anything else there is a damaged entry.
    const int next = Peek_Nonblank_Byte(file);
    if (next == EOF || next == '#' || (next >= 'A' && next <= 'Z')) break;
    if (Read_Quoted_String(file, name) < 0) {
      in.Melden("Querschnitt " + std::to_string(n + 1) + " ohne Namen", true);
      Abschnitt_Befund("QLISTS", in, "die weiteren Querschnitte wurden nicht gelesen");
      break;
    }
    if (n >= kQList_Max) {
      Add_Project_Read_Problem("Querschnittsliste: mehr als 49 Querschnitte, die weiteren wurden nicht gelesen.");
      break;
    }
    QList_Entry& e = read.entries[static_cast<size_t>(n)];
    // The name is cut to 32 characters at a character boundary.
    std::strncpy(e.name, strsub((name + " ").c_str(), 0, 32), sizeof e.name - 1);
    // Every value a whole finite word in its range (section values not
    // negative, and within what a steel section of a storey can be: 10 m²,
    // 10⁴ m⁴ (10¹² cm⁴), 10 m, 1 m; an area of 10¹⁰ cm² gave a stiffness
    // no table prints); an entry with a finding ends the list there, as a
    // cut one does: the entries before it keep their places.
    if (!in.I(e.kind, "Art", 1, 2) || !in.I(e.type, "Profiltyp", 0, 7) || !in.D(e.A, "A", 0.0, 1.0e5) ||
        !in.D(e.Im, "Im", 0.0, 1.0e12) || !in.D(e.In, "In", 0.0, 1.0e12) || !in.D(e.h, "h", 0.0, 1000.0) ||
        !in.D(e.b, "b", 0.0, 1000.0) || !in.D(e.t, "t", 0.0, 100.0) || !in.D(e.s, "s", 0.0, 100.0) ||
        (e.kind == 2 && !in.I(e.section_number, "Nummer des importierten Querschnitts"))) {
      Abschnitt_Befund("QLISTS", in,
                       ("Querschnitt " + std::to_string(n + 1) + " und die weiteren nicht gelesen").c_str());
      break;
    }
    ++n;
  }
  if (n > 0) {
    // The old entries give up their sections, the new ones take theirs.
    for (QList_Entry& e : List().entries) Point_At(e, nullptr);
    for (int i = 0; i < n; ++i) Hauptachsen_aus_Katalog(read.entries[static_cast<size_t>(i)]);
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
