// The user-defined walls and pendulum columns as a wall-type module: their
// answers to the requests of the calculation.
#include <memory>

#include "model/frei_bereiche.h"
#include "walltypes/module_fill.h"
#include "walltypes/requests.h"
#include "walltypes/userdef/userdef.h"

namespace kuvo {
namespace {

constexpr auto kSatz = &Objekt_Eigenschaften::Frei;

void Frei_Steifigkeit_Wand_Op(const Objekt& o, double, double, const Steifigkeit_Schalter&,
                              Steifigkeit_Werte& out) {
  modul::Steifigkeit_aus(Get_Frei_Steifigkeit_Wand(o.Eigenschaften.Frei), out);
}
void Frei_Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  modul::Steifigkeit_Stuetze_aus(Get_Frei_Steifigkeit_Stuetze(o.Eigenschaften.Frei), out);
}

// Walls chapter: the printer writes its one table under table kind 1, so a
// set print flag asks for kind 1.
void Tafeln_Tabelle(FILE* doc, int kind, int table, int part, const Objekt* o, double) {
  Print_Frei_Nachweisoptionen(doc, kind, table, part, o != nullptr ? o->Nummer : 0,
                              o != nullptr ? &o->Eigenschaften.Frei : nullptr);
}

// Check chapter: the utilisation tables, each kind under its print switch
// ("... der Wandscheiben" 20, "... der Pendelstützen" 21).
void Ergebnisse_Tabelle(FILE* doc, int kind, int table, int phase, const Objekt* o, double, int) {
  Print_Frei_Ausnutzungsgrade(doc, kind, table, phase, o != nullptr ? o->Nummer : 0,
                              o != nullptr ? o->Eigenschaften.Result.get() : nullptr);
}

}  // namespace

void Register_Frei() {
  Walltype_Module& m = *Get_Walltype_Module(MAT_FREI);
  // User-defined elements are not drawn in the 3D scene.
  modul::Setze_Wand<kSatz, Frei_Wand_Result, &Frei_Steifigkeit_Wand_Op, &Get_Frei_Wand_Eigengewicht, &Check_Frei_Wand,
                    &Get_Frei_Wand_MaxAusnutzung, nullptr>(m);
  // A user-defined wall is a diaphragm of its thickness: a solid plate.
  m.Torsion_Wand = &Torsion_Vollplatte;
  modul::Setze_Stuetze<kSatz, Frei_Stuetze_Result, &Frei_Steifigkeit_Stuetze_Op, &Get_Frei_Stuetze_Eigengewicht,
                       &Check_Frei_Stuetze, &Get_Frei_Stuetze_MaxAusnutzung, nullptr>(m);
  modul::Setze_Seiten<kSatz, &Fill_Frei_Wand_Material_Page, &Fill_Frei_Wand_Nachweis_Page,
                      &Fill_Frei_Stuetze_Material_Page, &Fill_Frei_Stuetze_Nachweis_Page>(m);
  modul::Setze_Kapitel<kSatz, &Get_Frei_Protocol_PrintFlags, &Tafeln_Tabelle, &Get_Frei_Result_PrintFlags,
                       &Ergebnisse_Tabelle>(m, "Benutzerdefinierte Wände", "Benutzerdefinierte Stützen",
                                            "benutzerdefinierte Wände", "benutzerdefinierte Stützen");
  // Each kind of the check chapter under its print switch.
  m.Ergebnisse.Schalter[0] = 20;
  m.Ergebnisse.Schalter[1] = 21;
  m.Result_Panel[0] = &modul::Panel_mit_Daten<Frei_Panel_Daten, Frei_Daten, &Draw_Frei_Wand_Panel>;
  m.Result_Panel[1] = &modul::Panel_mit_Daten<Frei_Panel_Daten, Frei_Daten, &Draw_Frei_Stuetze_Panel>;
  // A load against a limit that admits nothing is named in the summary
  // (the reason lives in the result record).
  m.Grund_ohne_Ergebnis = [](int, const Objekt_Result* r) { return Get_Frei_Grund(r); };
  // The weight is one field of the record in kN/m for a wall and in kN for
  // a column: a column's weight kept when the element is made a wall (or
  // the other way round) is held to the range of the kind shown, as the
  // reader holds it.
  m.Check_Props = [](const Objekt_Eigenschaften& c) {
    Frei_Daten r = c.Frei;
    return Frei_Bereiche_Pruefen(r, c.Frei, c.Stuetze != 0);
  };
}

}  // namespace kuvo
