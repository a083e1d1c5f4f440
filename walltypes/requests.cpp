// Dispatch of the wall-type requests by material code and column flag.
#include "walltypes/requests.h"

#include <array>

#include "model/objekt.h"

namespace kuvo {

namespace {

std::array<Walltype_Module, 6>& Modules() {
  static std::array<Walltype_Module, 6> m{};
  return m;
}

bool Is_Column(const Objekt& o) { return o.Eigenschaften.Stuetze != 0; }

}  // namespace

Walltype_Module* Get_Walltype_Module(int material) {
  if (material < 0 || material > 5) return nullptr;
  return &Modules()[static_cast<size_t>(material)];
}

Walltype_Module* Module_of_Element(int material, int column_flag) {
  switch (material) {
    case MAT_HOLZ:
    case MAT_MAUERWERK:
    case MAT_STAHLBETON:
    case MAT_STAHL:
    case MAT_FREI:
      return Get_Walltype_Module(material);
    case MAT_VOLLHOLZ:
      // Solid-timber columns are timber columns.
      return Get_Walltype_Module(column_flag != 0 ? MAT_HOLZ : MAT_VOLLHOLZ);
    default:
      return nullptr;
  }
}

bool Request_Steifigkeit(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  out = Steifigkeit_Werte{};
  const int mat = o.Eigenschaften.Material;
  if (mat < 0 || mat > 5) return true;  // asks nothing; the values stay 0
  Walltype_Module* m = Module_of_Element(mat, o.Eigenschaften.Stuetze);
  if (Is_Column(o)) {
    if (m->Steifigkeit_Stuetze == nullptr) return false;
    m->Steifigkeit_Stuetze(o, out);
  } else {
    if (m->Steifigkeit_Wand == nullptr) return false;
    m->Steifigkeit_Wand(o, L, h, s, out);
  }
  return true;
}

bool Request_Eigengewicht(const Objekt& o, double L, double h, double& weight) {
  weight = 0.0;
  Walltype_Module* m = Module_of_Element(o.Eigenschaften.Material, o.Eigenschaften.Stuetze);
  if (m == nullptr) return false;
  if (Is_Column(o)) {
    if (m->Eigengewicht_Stuetze == nullptr) return false;
    weight = m->Eigengewicht_Stuetze(o, h);
  } else {
    if (m->Eigengewicht_Wand == nullptr) return false;
    weight = m->Eigengewicht_Wand(o, L, h);
  }
  return true;
}

std::unique_ptr<Objekt_Result> Request_New_Result(const Objekt& o) {
  const int mat = o.Eigenschaften.Material;
  if (mat == MAT_VOLLHOLZ && Is_Column(o)) return nullptr;  // no record for solid-timber columns
  Walltype_Module* m = Module_of_Element(mat, o.Eigenschaften.Stuetze);
  if (m == nullptr) return nullptr;
  auto make = Is_Column(o) ? m->New_Result_Stuetze : m->New_Result_Wand;
  return make != nullptr ? make() : nullptr;
}

void Request_Check_Wand(const Objekt& o, double L, double h, int code, double qa, double qe, double H,
                        Objekt_Result* res) {
  if (res == nullptr || Is_Column(o)) return;
  Walltype_Module* m = Module_of_Element(o.Eigenschaften.Material, 0);
  if (m != nullptr && m->Check_Wand != nullptr) m->Check_Wand(o, L, h, code, qa, qe, H, res);
}

void Request_Check_Stuetze(const Objekt& o, double h, int code, double N, Objekt_Result* res) {
  if (res == nullptr || !Is_Column(o)) return;
  Walltype_Module* m = Module_of_Element(o.Eigenschaften.Material, 1);
  if (m != nullptr && m->Check_Stuetze != nullptr) m->Check_Stuetze(o, h, code, N, res);
}

double Request_MaxAusnutzung(const Objekt& o) {
  Walltype_Module* m = Module_of_Element(o.Eigenschaften.Material, o.Eigenschaften.Stuetze);
  if (m == nullptr) return -1.0;
  auto get = Is_Column(o) ? m->MaxAusnutzung_Stuetze : m->MaxAusnutzung_Wand;
  return get != nullptr ? get(o.Eigenschaften.Result.get()) : -1.0;
}

const char* Walltype_Module_Name(int material, int column_flag) {
  return Get_Material_Name(material, column_flag);
}

}  // namespace kuvo
