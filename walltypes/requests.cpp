// Dispatch of the wall-type requests by material code and column flag.
#include "walltypes/requests.h"

#include <array>
#include <string>

#include "model/objekt.h"

namespace kuvo {

namespace {

// The function-local static is built on the first call, so a module can register before anything
// else has touched the table. Every slot starts with null entries, and Get_Walltype_Module hands
// out pointers into this one array, so registration and requests work on the same six slots.
std::array<Walltype_Module, 6>& Modules() {
  // Process state: the registry of the wall types by material code, filled at start-up.
  static std::array<Walltype_Module, 6> m{};
  return m;
}

bool Is_Column(const Objekt& o) { return o.Eigenschaften.Stuetze != 0; }

// Why the element's material record could not be taken when it was read;
// empty for a sound record. Solid-timber columns are timber columns.
const std::string& Lesefehler_of(const Objekt& o) {
  // Has static lifetime because the function returns a reference; an ordinary local would dangle.
  static const std::string kKeiner;
  const Objekt_Eigenschaften& p = o.Eigenschaften;
  // An error in the element's own line takes precedence over one in its material record, and
  // Fehler_Art picks its heading by the same order.
  if (!p.Lesefehler.empty()) return p.Lesefehler;
  switch (p.Material) {
    case MAT_HOLZ: return p.Holz.Lesefehler;
    case MAT_MAUERWERK: return p.Mauerwerk.Lesefehler;
    case MAT_STAHLBETON: return p.Stahlbeton.Lesefehler;
    case MAT_STAHL: return p.Stahl.Lesefehler;
    case MAT_FREI: return p.Frei.Lesefehler;
    case MAT_VOLLHOLZ: return Is_Column(o) ? p.Holz.Lesefehler : p.Vollholz.Lesefehler;
    // An unknown material code counts as having no read error here, so callers must still check
    // the code or the module pointer themselves.
    default: return kKeiner;
  }
}

}  // namespace

// The heading of the reason: the element's own line or its material record.
const char* Fehler_Art(const Objekt& o) {
  // Meaningful only once Lesefehler_of has answered a text: for a sound element this would also
  // give the material heading.
  return o.Eigenschaften.Lesefehler.empty() ? "Materialdaten fehlerhaft" : "Elementdaten fehlerhaft";
}

std::string Get_Materialdaten_Fehler(const Objekt& o) {
  const std::string& f = Lesefehler_of(o);
  return f.empty() ? std::string() : std::string(Fehler_Art(o)) + ": " + f;
}

std::string Get_Grund_ohne_Ergebnis(const Objekt& o) {
  if (!Lesefehler_of(o).empty()) return Fehler_Art(o);
  const Walltype_Module* m = Get_Walltype_Module(o.Eigenschaften.Material);
  if (m == nullptr || m->Grund_ohne_Ergebnis == nullptr) return std::string();
  const char* g = m->Grund_ohne_Ergebnis(Is_Column(o) ? 1 : 0, o.Eigenschaften.Result.get());
  // A null answer becomes an empty string, since constructing a std::string from a null pointer is
  // undefined.
  return g != nullptr ? std::string(g) : std::string();
}

Walltype_Module* Get_Walltype_Module(int material) {
  // The bounds match the array size, and negative codes must be turned away before the cast, where
  // -1 would become a huge index.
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
  // A record with a refused value has no stiffness: the distribution of the
  // loads over all elements would rest on a guessed value. So has an element
  // whose material was refused (one outside the list included).
  if (!Lesefehler_of(o).empty()) {
    out.Grund = Get_Materialdaten_Fehler(o);
    // True although there is no stiffness: false is kept for an operation that is not registered,
    // and the caller finds the reason in out.Grund.
    return true;
  }
  // Comes after the read-error test so that a refused element with a code outside the range still
  // reports its reason. It also keeps m from being null below, where it is used without a test.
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

void Request_Torsion(const Objekt& o, double E, Torsion_Werte& out) {
  out = Torsion_Werte{};
  const int mat = o.Eigenschaften.Material;
  // The range test also protects the unchecked use of m below; in each refused case out keeps
  // Nicht_Angesetzt.
  if (mat < 0 || mat > 5 || Is_Column(o) || !Lesefehler_of(o).empty()) return;
  const Walltype_Module* m = Module_of_Element(mat, 0);
  if (m->Torsion_Wand != nullptr) m->Torsion_Wand(o, E, out);
}

void Torsion_Vollplatte(const Objekt& o, double E, Torsion_Werte& out) {
  out = Torsion_Werte{};
  const double t = o.Breite;
  // For L = 4 m and t = 0.2 m this gives 4 · 0.008 / 3 = 0.0107 m⁴. The formula is the
  // thin-rectangle approximation, so it overestimates sections whose length is close to their
  // thickness.
  out.I_T = o.Laenge * t * t * t / 3.0;
  // From G = E / (2 · (1 + ν)) with ν = 0.2: E = 30,000,000 kN/m² gives 12,500,000 kN/m².
  out.G = E / 2.4;
  out.Ansatz = Torsion_Ansatz::Platte;
}

// Unlike the stiffness and check requests, this one does not look at the read error, so the module
// is asked for a weight even when the record was refused.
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
  // Must precede the module lookup, which would send this column to the timber module and its
  // column record. With the null record, Request_Check_Stuetze returns at once.
  if (mat == MAT_VOLLHOLZ && Is_Column(o)) return nullptr;  // no record for solid-timber columns
  Walltype_Module* m = Module_of_Element(mat, o.Eigenschaften.Stuetze);
  if (m == nullptr) return nullptr;
  auto make = Is_Column(o) ? m->New_Result_Stuetze : m->New_Result_Wand;
  return make != nullptr ? make(o) : nullptr;
}

void Request_Check_Wand(const Nachweis_Kontext& k, const Objekt& o, double L, double h, int code, double qa,
                        double qe, double H, Objekt_Result* res) {
  // A refused element leaves res untouched, even for the initialising call with code -1.
  if (res == nullptr || Is_Column(o) || !Lesefehler_of(o).empty()) return;
  Walltype_Module* m = Module_of_Element(o.Eigenschaften.Material, 0);
  if (m != nullptr && m->Check_Wand != nullptr) m->Check_Wand(k, o, L, h, code, qa, qe, H, res);
}

void Request_Check_Stuetze(const Nachweis_Kontext& k, const Objekt& o, double h, int code, double N,
                           Objekt_Result* res) {
  if (res == nullptr || !Is_Column(o) || !Lesefehler_of(o).empty()) return;
  Walltype_Module* m = Module_of_Element(o.Eigenschaften.Material, 1);
  if (m != nullptr && m->Check_Stuetze != nullptr) m->Check_Stuetze(k, o, h, code, N, res);
}

double Request_MaxAusnutzung(const Objekt& o) {
  // Negative marks "no valid utilisation", so it cannot be mistaken for a real 0.
  if (!Lesefehler_of(o).empty()) return -1.0;
  Walltype_Module* m = Module_of_Element(o.Eigenschaften.Material, o.Eigenschaften.Stuetze);
  if (m == nullptr) return -1.0;
  auto get = Is_Column(o) ? m->MaxAusnutzung_Stuetze : m->MaxAusnutzung_Wand;
  return get != nullptr ? get(o.Eigenschaften.Result.get()) : -1.0;
}

const char* Walltype_Module_Name(int material, int column_flag) {
  return Get_Material_Name(material, column_flag);
}

void Beginn_der_Rechnung() {
  for (int m = 0; m <= 5; ++m)
    if (const Walltype_Module* w = Get_Walltype_Module(m); w != nullptr && w->Beginn_Rechnung != nullptr)
      w->Beginn_Rechnung();
}

Nachweisdurchgang::Nachweisdurchgang() {
  for (int m = 0; m <= 5; ++m)
    if (const Walltype_Module* w = Get_Walltype_Module(m); w != nullptr && w->Beginn_Nachweisdurchgang != nullptr)
      w->Beginn_Nachweisdurchgang();
}

// Ends the modules in the reverse order of the constructor, as nested scopes unwind. Begin and end
// entries are tested separately, so a module that counts its depth needs both registered to stay
// balanced.
Nachweisdurchgang::~Nachweisdurchgang() {
  for (int m = 5; m >= 0; --m)
    if (const Walltype_Module* w = Get_Walltype_Module(m); w != nullptr && w->Ende_Nachweisdurchgang != nullptr)
      w->Ende_Nachweisdurchgang();
}

}  // namespace kuvo
