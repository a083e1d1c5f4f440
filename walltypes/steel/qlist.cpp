// The cross-section list of the steel bracings and columns.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/ttool.h"
#include "model/project.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

struct QList_Entry {
  int kind = 0;          // 1 standard profile, 2 imported section
  int type = 0;          // 1 double-T ... 7 Z section, 0 another shape
  char name[33] = {};
  double A = 0, Im = 0, In = 0;     // cm², cm⁴
  double h = 0, b = 0, t = 0, s = 0;  // cm
  // Kind 2: 1-based position of the imported section as the project file
  // gave it, written back unchanged.
  int section_number = 0;
};

struct QList {
  std::array<QList_Entry, kQList_Max> entries;
  int count = 0;
  bool made = false;
};

QList& List() {
  static QList list;
  return list;
}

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

void Reset_QList() {
  List() = QList{};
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
  if (e == nullptr || e->kind != 1) return 0.0;
  return e->t > e->s ? e->t : e->s;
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
    std::fprintf(file, " «%s» %d %d %f %f", e.name, e.kind, e.type, e.A, e.Im);
    std::fprintf(file, " %f %f %f %f %f\n", e.In, e.h, e.b, e.t, e.s);
    if (e.kind == 2) std::fprintf(file, " %d\n", e.section_number);
  }
}

void Read_QLISTS(FILE* file) {
  Init_QList();
  if (file == nullptr || Find_Section(file, "#QLISTS", nullptr) == 0) return;
  QList read;
  int n = 0;
  std::string name;
  while (Read_Quoted_String(file, name) >= 0) {
    if (n >= kQList_Max) {
      Add_Project_Read_Problem("Querschnittsliste: mehr als 49 Querschnitte, die weiteren wurden nicht gelesen.");
      break;
    }
    QList_Entry& e = read.entries[static_cast<size_t>(n)];
    // The name is cut to 32 characters at a character boundary.
    std::strncpy(e.name, strsub((name + " ").c_str(), 0, 32), sizeof e.name - 1);
    if (std::fscanf(file, "%d%d%lf%lf", &e.kind, &e.type, &e.A, &e.Im) != 4 ||
        std::fscanf(file, "%lf%lf%lf%lf%lf", &e.In, &e.h, &e.b, &e.t, &e.s) != 5 ||
        (e.kind == 2 && std::fscanf(file, "%d", &e.section_number) != 1)) {
      Add_Project_Read_Problem("Querschnittsliste: Eintrag " + std::to_string(n + 1) + " unvollständig.");
      break;
    }
    ++n;
  }
  if (n == 0) return;
  read.count = n;
  read.made = true;
  List() = read;
}

}  // namespace kuvo
