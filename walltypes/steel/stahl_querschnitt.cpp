// The member check of one cross-section for the steel bracings and columns:
// options of the element, the current section record of the section check
// in steel/, and the utilisation of one set of internal forces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "steel/klass.h"
#include "steel/profil.h"
#include "steel/profil_lader.h"
#include "steel/profil_quelle.h"
#include "steel/stahlstab.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

struct Nachweisoptionen {
  bool plastisch = false;
  bool ct = false;
  bool ohne_Mpl_Begrenzung = false;
  bool normal = false, schub = false, vergleich = false;
  bool plastizierung = false, v747 = false, v749 = false, v750 = false;
  double gamma_M = 1.0;
  int design_code = 1;
  bool vorbereitet = false;  // the profile loader was prepared once
};

struct Aktueller_Stab {
  Stahl_Querschnitt_Record record{};
  bool gesetzt = false;
  // A standard profile of the list that the profile library does not hold
  // (looked up when the section is made).
  bool profil_fehlt = false;
  // The thin-walled section record of this member: its checks under further
  // forces (other load cases, stations, the second diagonal) find the
  // section loaded and do not load it again. Shared by the copies the pass
  // keeps of the member.
  std::shared_ptr<DWQB_Modell> abschnitt;
};

// The sections of the current scope by what they are built from.
using Stab_Memo = Durchgang_Memo<Aktueller_Stab>;

// State of the member checks: the options of the element being checked,
// its section, the file the section check writes to (null: none) and the
// sections of the current scope. Each check sets the options and the member
// before it asks; the memo lives from one scope's start to its end.
struct Stahl_Stab_State {
  Nachweisoptionen optionen;
  Aktueller_Stab stab;
  FILE* querschnittsdatei = nullptr;
  Stab_Memo memo;
};

Stahl_Stab_State& Zustand() {
  // One member is checked at a time (process state of the calculation).
  static Stahl_Stab_State z;
  return z;
}
Nachweisoptionen& Optionen() { return Zustand().optionen; }
Aktueller_Stab& Stab() { return Zustand().stab; }
FILE*& Querschnittsdatei() { return Zustand().querschnittsdatei; }
Stab_Memo& Memo() { return Zustand().memo; }

// An option number: the same code for both design codes (low 16 bits DIN
// 18800, high 16 bits EN 1993).
int32_t Beide_Normen(int32_t code) { return code * 65536 + code; }

}  // namespace

void Set_Stahl_Nachweisoptionen(int method, int ct, int Mpl_limit, int normal, int shear, int equivalent,
                                int plastification, int v747, int v749, int v750, double gamma_M,
                                int design_code) {
  Nachweisoptionen& o = Optionen();
  o.plastisch = method == 1;
  o.ct = ct != 0;
  o.ohne_Mpl_Begrenzung = Mpl_limit == 0;
  o.normal = normal != 0;
  o.schub = shear != 0;
  o.vergleich = equivalent != 0;
  o.plastizierung = plastification != 0;
  o.v747 = v747 != 0;
  o.v749 = v749 != 0;
  o.v750 = v750 != 0;
  o.gamma_M = gamma_M;
  o.design_code = design_code == 1 ? 1 : 0;
  if (!o.vorbereitet) {
    // Section values with the plastic moduli of the database (each member
    // check builds its section in a record of its own).
    Get_Stahl_Profile().Set_Werte_Schalter(0x1e01e);
    o.vorbereitet = true;
  }
}

void Get_Stahl_Optionszahlen(float optionen[4]) {
  const Nachweisoptionen& o = Optionen();
  // O0 method: 3 plastic (partial internal forces method), 2 elastic.
  const int32_t method = Beide_Normen(o.plastisch ? 3 : 2);
  // O1 the c/t limits.
  const int32_t ct = Beide_Normen(o.ct ? 1 : 0);
  // O2 the elastic stress checks after DIN 18800-1 (Gl. 33, 34, 35); with
  // the Eurocodes the equivalent stress of EN 1993-1-1 6.2.1 (5).
  const int32_t stresses =
      0x40000 + (o.normal ? 1 : 0) + (o.schub ? 2 : 0) + (o.vergleich ? 4 : 0);
  // O3 locally limited plasticity (DIN 18800-1 El. 747, 749, 750); with the
  // plastic method the moments are used without the factors of the plastic
  // shape when their limitation is lifted, and always with the Eurocodes.
  int32_t plastic = 0;
  if (o.plastizierung) plastic |= (o.v747 ? 1 : 0) | (o.v749 ? 2 : 0) | (o.v750 ? 4 : 0);
  if (o.plastisch) {
    if (o.ohne_Mpl_Begrenzung) plastic |= 0x1000;
    plastic |= 0x1000 << 16;
  }
  const int32_t codes[4] = {method, ct, stresses, plastic};
  for (int i = 0; i < 4; ++i) optionen[i] = static_cast<float>(codes[i] + 0.1);
}

Stahl_Stab_Memo_Scope::Stahl_Stab_Memo_Scope() {
  Memo().Beginn();
  Begin_Profil_Durchgang();
}
Stahl_Stab_Memo_Scope::~Stahl_Stab_Memo_Scope() {
  End_Profil_Durchgang();
  Memo().Ende();
}

Stahl_Stab_Memo_Zaehler Get_Stahl_Stab_Memo_Zaehler() { return Memo().Zaehler(); }

namespace {
void Baue_Stahl_Stab(int grade_index, int list_index, double area_cm2);
}  // namespace

void Set_Stahl_Stab(int grade_index, int list_index, double area_cm2) {
  Stab_Memo& m = Memo();
  if (!m.Aktiv()) {
    Baue_Stahl_Stab(grade_index, list_index, area_cm2);
    return;
  }
  Memo_Schluessel key;
  key.Dazu(grade_index).Dazu(list_index).Dazu(area_cm2).Dazu(Optionen().plastisch).Dazu(Optionen().design_code);
  key.Dazu(Get_Stahl_Profile().Werte_Schalter());
  // A member without a section is looked for again at its next load case.
  Stab() = m.Hole(
      key,
      [&] {
        Baue_Stahl_Stab(grade_index, list_index, area_cm2);
        return Stab();
      },
      [](const Aktueller_Stab& s) { return s.gesetzt; });
}

namespace {
// The position of an imported section in the section file (its block "#Q"
// number).
int Import_Position(const void* import) {
  return Get_Sonderquerschnitt_Number(static_cast<const Sonderquerschnitt_Import*>(import));
}

void Baue_Stahl_Stab(int grade_index, int list_index, double area_cm2) {
  Aktueller_Stab& st = Stab();
  // A section record no kept member shares serves the new member (the
  // request it keeps tells whether its section must be built anew).
  std::shared_ptr<DWQB_Modell> frei = st.abschnitt.use_count() == 1 ? std::move(st.abschnitt) : nullptr;
  st = Aktueller_Stab{};
  Stahl_Querschnitt_Record& r = st.record;
  r.state = 2;
  // Position of the grade in the tables; the design code of the check
  // selects the EN 1993 or the DIN 18800 table.
  r.material = Get_Stahl_Werkstoff_Code(grade_index, 0);
  if (list_index >= 0) {
    int type = 0;
    const int kind = Get_QList_Kind(list_index, &type);
    const char* name = Get_QList_Name(list_index);
    if (kind == 2) {
      // An imported section: the check reads block "#Q" + its position from
      // the section file. A section that is not in the list leaves none.
      Profil_Quelle source{};
      Init_Profil_Quelle(&source);
      source.shape = kQuelle_PLAV;
      source.material = r.material;
      source.plav = Get_QList_Sonderquerschnitt(list_index);
      char key[48] = "";
      if (Get_Profil_Beschreibung(&source, 0.0, &r, r.profil.d, key, &Import_Position) == 0) return;
      std::snprintf(r.key, sizeof r.key, "%s", key);
      // The section file is written anew for every calculation: a record
      // that kept the section of this position from an earlier file (the
      // same request, "#Q" and the position) would hold the old section.
      frei.reset();
    } else {
      if (kind != 1 || name == nullptr) return;  // beyond the list
      // The section the project stores holds for every step of the check
      // (the buckling factor and the stiffness take it from the list): the
      // profile values take it where the file's profile is another.
      Profil_Bibliothek::Projektwerte p;
      Get_QList_Werte(list_index, &p.A, &p.Im, &p.In);
      Get_QList_Abmessungen(list_index, nullptr, &p.h, &p.b, &p.t, &p.s);
      p.A *= 1e4;
      p.Im *= 1e8;
      p.In *= 1e8;
      Get_Stahl_Profile().Setze_Projektwerte(name, p);
      r.profile_type = kProfil_Typ_Datenbank;
      r.database_number = Get_Profil_Werte(Get_Stahl_Profile(), name, nullptr, nullptr);
      st.profil_fehlt = r.database_number <= 0;
      std::snprintf(r.key, sizeof r.key, "    %s", name);
    }
  } else {
    if (!(area_cm2 > 0.0)) return;
    // Solid round bar of the area: d = 2 √(A/π).
    const double d_cm = 2.0 * std::sqrt(area_cm2 / (4.0 * std::atan(1.0)));
    r.profile_type = kProfil_Typ_Rundstahl;
    r.profil.d[0] = static_cast<float>(d_cm);
    std::snprintf(r.key, sizeof r.key, "    ");
  }
  st.gesetzt = true;
  st.abschnitt = frei != nullptr ? std::move(frei) : New_Stahlstab_Abschnitt();
  // The plate model of the partial internal forces method.
  if (Optionen().plastisch) Init_TSV_Modell(Get_Stahl_Profile(), 1, &r, &r.profil, r.key);
}
}  // namespace

Stahl_Stab_Nachweis Get_Stahl_Nachweis(double N, double M, double Q, bool knicknachweis) {
  Stahl_Stab_Nachweis n;
  Aktueller_Stab& st = Stab();
  // No section (a profile or imported section that is missing): the check
  // cannot be made, which is not a utilisation.
  if (!st.gesetzt) return n;
  const Nachweisoptionen& o = Optionen();
  Get_Stahl_Optionszahlen(st.record.profil.optionen);
  const Bemessungsnorm_Record norm{o.design_code, 0};
  double U = 0.0, U_ct_innen = 0.0, U_ct_aussen = 0.0;
  int32_t klasse = 3, regel = kKlass_Regel_ct;
  Stahlstab_Ergebnis out{};
  out.R[6] = &U_ct_innen;
  out.R[7] = &U_ct_aussen;
  out.R[8] = &U;
  out.klasse = &klasse;
  out.regel = &regel;
  const int32_t flags = Check_Stahlstab(Get_Stahl_Profile(), *st.abschnitt, &norm, N, 0.0, Q, 0.0, M, 0.0, 0.0, 0.0,
                                        &st.record, st.record.key, &st.record.profil, o.gamma_M, out,
                                        knicknachweis ? kStab_Knicknachweis : 0, 1,
                                        Querschnittsdatei(), nullptr);
  if ((flags & kErg_Ausnutzung) == 0) return n;
  n.U = U;
  // The c/t ratios over their limits of the internal and the outstand
  // plate parts (of an angle also its own rule): the greater one governs.
  if ((flags & kErg_Klassifizierung) != 0)
    n.ct = Stahl_ct{std::max(U_ct_innen, U_ct_aussen), klasse, o.design_code, knicknachweis,
                    U_ct_aussen >= U_ct_innen ? regel : kKlass_Regel_ct};
  return n;
}

double Get_Stahl_Ausnutzung(double N, double M, double Q) { return Get_Stahl_Nachweis(N, M, Q).U; }

bool Is_Stahl_Stab_Profil_Fehlend() { return Stab().profil_fehlt; }

void Set_Stahl_Querschnittsdatei(FILE* file) { Querschnittsdatei() = file; }
FILE* Get_Stahl_Querschnittsdatei() { return Querschnittsdatei(); }

}  // namespace kuvo
