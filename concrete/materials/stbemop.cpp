// Making, initial values, defaults, group copy and compare of the member
// design options, all driven by the field table.
#include "concrete/materials/stbemop.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/mem.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {

int Anzahl_Felder() {
  int n = 0;
  Get_Stab_BemeOps_Felder(&n);
  return n;
}

// The table keeps initial values as doubles whatever the field's type; integer fields receive them
// cut toward zero, so -1.0 becomes -1. Copying bytes at the offset lets one routine serve both
// types.
void Setze(Stab_BemeOps* ops, const Stab_BemeOps_Feld& f, double value) {
  char* p = reinterpret_cast<char*>(ops) + f.Offset;
  if (f.Double) {
    std::memcpy(p, &value, sizeof value);
  } else {
    const std::int32_t i = static_cast<std::int32_t>(value);
    std::memcpy(p, &i, sizeof i);
  }
}

void Kopiere(const Stab_BemeOps* source, Stab_BemeOps* target, const Stab_BemeOps_Feld& f) {
  const std::size_t size = f.Double ? sizeof(double) : sizeof(std::int32_t);
  std::memcpy(reinterpret_cast<char*>(target) + f.Offset,
              reinterpret_cast<const char*>(source) + f.Offset, size);
}

const char* const kSuffix[2] = {"_DIN", "_EC2"};

// An unknown name passes through as index -1 and comes back as a null address, which
// Bekannte_Adresse turns into an exception.
void* Adresse(Stab_BemeOps& o, const char* base, int set) {
  return Stab_BemeOps_Feldadresse(&o, Find_Stab_Satz_Feld(base, set));
}

}  // namespace

// "Stabdurchmesser[2]" of set 1 is "Stabdurchmesser_EC2[2]".
int Find_Stab_Satz_Feld(const char* base, int set) {
  std::string name = base;
  const std::size_t klammer = name.find('[');
  // The suffix goes in front of an index bracket, or at the end when there is none; a nonzero set
  // counts as EC 2.
  name.insert(klammer == std::string::npos ? name.size() : klammer, kSuffix[set != 0 ? 1 : 0]);
  return Find_Stab_BemeOps_Feld(name.c_str());
}

// The field of a name the code names itself: an unknown name is a fault of
// the program, not of input, and is not answered with a stand-in field.
static void* Bekannte_Adresse(Stab_BemeOps& ops, const char* base, int set) {
  void* p = Adresse(ops, base, set);
  if (p == nullptr) throw std::logic_error(std::string("Stab_BemeOps: kein Feld ") + (base != nullptr ? base : "(null)"));
  return p;
}

// The caller must name a double field, because the cast does not consult the table's type flag;
// integer fields go through Stab_Satz_Int.
double& Stab_Satz_Dbl(Stab_BemeOps& ops, const char* base, int set) {
  return *static_cast<double*>(Bekannte_Adresse(ops, base, set));
}

std::int32_t& Stab_Satz_Int(Stab_BemeOps& ops, const char* base, int set) {
  return *static_cast<std::int32_t*>(Bekannte_Adresse(ops, base, set));
}

int Find_Stab_BemeOps_Feld(const char* name) {
  if (name == nullptr) return -1;
  // The table is constant: its names are indexed once, each by its first
  // position (as the search through the table from its start finds it).
  static const std::unordered_map<std::string_view, int> index = [] {
    // The keys are views into the table's name strings, not copies, so those strings must live as
    // long as this static index.
    std::unordered_map<std::string_view, int> m;
    int n = 0;
    const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
    for (int i = 0; i < n; ++i) m.emplace(f[i].Name, i);
    return m;
  }();
  const auto it = index.find(name);
  return it != index.end() ? it->second : -1;
}

void* Stab_BemeOps_Feldadresse(Stab_BemeOps* ops, int feld) {
  // This range check is what makes the -1 of a failed name search harmless to pass on.
  if (ops == nullptr || feld < 0 || feld >= Anzahl_Felder()) return nullptr;
  return reinterpret_cast<char*>(ops) + Get_Stab_BemeOps_Felder(nullptr)[feld].Offset;
}

// Widens integer fields to double, which holds each 32-bit integer exactly, so callers can compare
// both types alike. A null record or bad index answers 0.0, which cannot be told from a stored
// zero.
double Get_Stab_BemeOps_Wert(const Stab_BemeOps* ops, int feld) {
  if (ops == nullptr || feld < 0 || feld >= Anzahl_Felder()) return 0.0;
  const Stab_BemeOps_Feld& f = Get_Stab_BemeOps_Felder(nullptr)[feld];
  const char* p = reinterpret_cast<const char*>(ops) + f.Offset;
  if (f.Double) {
    double d;
    std::memcpy(&d, p, sizeof d);
    return d;
  }
  std::int32_t i;
  std::memcpy(&i, p, sizeof i);
  return i;
}

Stab_BemeOps* Make_Stab_BemeOps() {
  auto* ops = static_cast<Stab_BemeOps*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Stab_BemeOps)));
  if (ops == nullptr) return nullptr;
  Set_Stab_BemeOps_Defaults(ops);
  return ops;
}

void Free_Stab_BemeOps(Stab_BemeOps* ops) {
  if (ops != nullptr) Mem_Free(KUVO_HERE, ops);
}

// Writes each field of the table, with or without a group bit, choosing one of three value
// columns: 902 and 916 take the bridge column, 741 and 758 their own, other applications the
// general one.
void Init_Stab_BemeOps_Werte(Stab_BemeOps* ops) {
  if (ops == nullptr) return;
  int a = Bemessungs_Anwendungsnummer();
  if (a == 758) a = 741;
  const bool bruecke = a == 902 || a == 916;
  int n = 0;
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
  for (int i = 0; i < n; ++i)
    Setze(ops, f[i], bruecke ? f[i].Anfang_Bruecke : a == 741 ? f[i].Anfang_741 : f[i].Anfang);
}

// The default record follows from the application in force; it is built
// for the call.
void Set_Stab_BemeOps_Defaults(Stab_BemeOps* ops) {
  Stab_BemeOps vorgabe{};
  Init_Stab_BemeOps_Werte(&vorgabe);
  // The 0 clears the template's mask, which selects the full copy: ops first gets the initial
  // values itself, so fields that belong to no group are set too.
  Copy_Stab_BemeOps_Gruppen(&vorgabe, ops, 0);
}

// With mask 0 the source and target must be different records, since the target is overwritten
// with initial values before the source's fields are read.
void Copy_Stab_BemeOps_Gruppen(Stab_BemeOps* source, Stab_BemeOps* target, int keep_mask) {
  if (source == nullptr || target == nullptr) return;
  if (keep_mask == 0) source->Gruppenmaske = 0;
  // The mask is held in a local before the target's mask is cleared; being unsigned, it can be
  // tested against bit 31 as well.
  const std::uint32_t mask = static_cast<std::uint32_t>(source->Gruppenmaske);
  if (mask == 0) Init_Stab_BemeOps_Werte(target);
  target->Gruppenmaske = 0;
  // The element kind is carried over whatever the mask says.
  target->Elementart = source->Elementart;
  int n = 0;
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
  for (int i = 0; i < n; ++i) {
    // A field is taken if either of its two group bits is in the mask. With mask 10 (bits 1 and
    // 3), a field with bits {3, -1} is copied and one with {2, -1} keeps the target's value. A
    // field with -1 twice is not copied by this loop even with mask 0.
    bool take = false;
    for (int bit : f[i].Bit)
      if (bit >= 0 && (mask == 0 || (mask & (1u << bit)) != 0)) take = true;
    if (take) Kopiere(source, target, f[i]);
  }
}

const char* Compare_Stab_BemeOps(const Stab_BemeOps* a, const Stab_BemeOps* b, double tolerance) {
  // Two nulls count as equal; a single null answers an empty name, which is still non-null and so
  // reads as a difference.
  if (a == nullptr || b == nullptr) return a == b ? nullptr : "";
  int n = 0;
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
  for (int i = 0; i < n; ++i) {
    const double x = Get_Stab_BemeOps_Wert(a, i);
    const double y = Get_Stab_BemeOps_Wert(b, i);
    // The negated comparison makes a NaN count as a difference. With tolerance 0.001, 0.25 and
    // 0.2505 agree; integers must match exactly.
    if (f[i].Double ? !(std::fabs(x - y) <= tolerance) : x != y) return f[i].Name;
  }
  return nullptr;
}

}  // namespace kuvo
