// A finite value outside its field's range, as an older file or an import
// may hold it, is reported by the record's reader with the field and the
// range of the one table the page uses; the element is then not calculated
// ("Materialdaten fehlerhaft: …"), never computed with the impossible value.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "clt/bsp_katalog.h"
#include "model/frei_bereiche.h"
#include "model/frei_daten.h"
#include "model/holz_bereiche.h"
#include "model/stahl_bereiche.h"
#include "model/vollholz_bereiche.h"
#include "tests/walltypes/freie_platte.h"
#include "timber/holzgueten.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;

namespace {

template <class Write>
std::string Text_of(Write write) {
  static char buffer[262144];
  std::memset(buffer, 0, sizeof buffer);
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  write(f);
  std::fclose(f);
  return buffer;
}

template <class Read>
void Read_from(std::string text, Read read) {
  FILE* f = fmemopen(text.data(), text.size(), "r");
  read(f);
  std::fclose(f);
}

// The record written with one value changed and read back: the reader's
// finding.
std::string Holz_Befund(const std::function<void(Holz_Daten&)>& aendern) {
  Holz_Daten a;
  Init_Holz_Defaults(a);
  aendern(a);
  Holz_Daten b;
  Init_Holz_Defaults(b);
  Read_from(Text_of([&](FILE* f) { Write_Holz_Daten(f, a); }), [&](FILE* f) { Read_Holz_Daten(f, b); });
  return b.Lesefehler;
}

std::string Stahl_Befund(const std::function<void(Stahl_Daten&)>& aendern) {
  Stahl_Daten a;
  Init_Stahl_Defaults(a);
  aendern(a);
  Stahl_Daten b;
  Init_Stahl_Defaults(b);
  Read_Stahl_Daten_Text(Text_of([&](FILE* f) { Write_Stahl_Daten(f, a); }), b);
  return b.Lesefehler;
}

std::string Vollholz_Befund(const std::function<void(Vollholz_Daten&)>& aendern) {
  Vollholz_Daten a;
  Init_Vollholz_Defaults(a);
  aendern(a);
  Vollholz_Daten b;
  Init_Vollholz_Defaults(b);
  Read_from(Text_of([&](FILE* f) { Write_Vollholz_Daten(f, a); }), [&](FILE* f) { Read_Vollholz_Daten(f, b); });
  return b.Lesefehler;
}

std::string Frei_Befund(const std::function<void(Frei_Daten&)>& aendern) {
  Frei_Daten a;
  Init_Frei_Defaults(a);
  aendern(a);
  Frei_Daten b;
  Init_Frei_Defaults(b);
  Read_from(Text_of([&](FILE* f) { Write_Frei_Daten(f, a); }), [&](FILE* f) { Read_Frei_Daten(f, b); });
  return b.Lesefehler;
}

// A free sheathing material on the back side with sound values (OSB-like).
void Freie_Beplankung(Holz_Daten& r) {
  r.Beplankung_Art[0] = timber::kHolz_Frei_Code;
  r.Beplankung_Guete[0] = timber::kHolz_Frei_Code;
  Freie_Platte(r.Frei[0], 1.3, 14.8, 14.8, 6.8, 0.6);
}

clt::BSP_Produkt Freier_Aufbau(double lagendicke) {
  clt::BSP_Produkt p{};
  p.Anzahl_Lagen = 3;
  p.Schubfestigkeit = 2.5;
  p.Torsionsschubfestigkeit = 2.5;
  for (int i = 0; i < 3; ++i) {
    p.Lagen[i].Guete = 5;
    p.Lagen[i].Ausrichtung = i % 2;
    p.Lagen[i].Dicke = i == 1 ? lagendicke : 30.0;
  }
  return p;
}

}  // namespace

TEST(MaterialRanges, SoundRecordsAreTaken) {
  EXPECT_EQ(Holz_Befund([](Holz_Daten&) {}), "");
  EXPECT_EQ(Holz_Befund(Freie_Beplankung), "");
  EXPECT_EQ(Stahl_Befund([](Stahl_Daten&) {}), "");
  // The last places of the lists.
  EXPECT_EQ(Stahl_Befund([](Stahl_Daten& r) {
              r.Stiel_Guete = r.Riegel_Guete = r.Diagonale_Guete = 11;
              r.Diagonale_Art = 3;
              r.Knicklinie = 4;
            }),
            "");
  EXPECT_EQ(Holz_Befund([](Holz_Daten& r) {
              r.Stuetze_Nutzungsklasse = 3;
              r.Nutzungsklasse[0] = r.Nutzungsklasse[1] = 3;
            }),
            "");
  EXPECT_EQ(Vollholz_Befund([](Vollholz_Daten& r) { r.Wandtyp = 1; }), "");
  EXPECT_EQ(Vollholz_Befund([](Vollholz_Daten& r) {
              r.Freies_Material = 1;
              Set_Freier_Aufbau(r, Freier_Aufbau(20.0));
            }),
            "");
  EXPECT_EQ(Frei_Befund([](Frei_Daten&) {}), "");
}

// Each finding is the table's own text: field, value, unit and range.
TEST(MaterialRanges, ImpossibleValuesAreNamedWithTheirRange) {
  struct Fall {
    const char* was;
    std::string befund;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"stud spacing 0 (the page stored 0.01 cm for -0)",
       Holz_Befund([](Holz_Daten& r) { r.Rippenabstand = 0.0; }),
       "Rippenabstand = 0 cm muss größer als 0 und höchstens 500 cm sein"},
      {"sheathing 5000 mm", Holz_Befund([](Holz_Daten& r) { r.Beplankung_t[0] = 5000.0; }),
       "Beplankung hinten: Beplankungsdicke t = 5000 mm muss größer als 0 und höchstens 100 mm sein"},
      {"column depth 0", Holz_Befund([](Holz_Daten& r) { r.Stuetze_d = 0.0; }),
       "Stützendicke d = 0 cm muss größer als 0 und höchstens 200 cm sein"},
      {"free sheathing strength 0", Holz_Befund([](Holz_Daten& r) {
         Freie_Beplankung(r);
         r.Frei[0].fv_k[2] = 0.0;
       }),
       "Beplankung hinten: freies Material: Festigkeitskennwert (Schub fv,k, Scheibenbeanspruchung, parallel) = 0 "
       "N/mm² muss größer als 0 und höchstens 1000 N/mm² sein"},
      {"free sheathing kmod 0", Holz_Befund([](Holz_Daten& r) {
         Freie_Beplankung(r);
         r.Frei[0].kmod[1][3] = 0.0;
       }),
       "Beplankung hinten: freies Material: kmod (Nutzungsklasse 2, kurz) = 0 muss größer als 0 und höchstens 1.1 sein"},
      {"steel height 0", Stahl_Befund([](Stahl_Daten& r) { r.Hoehe = 0.0; }),
       "Höhe = 0 m muss größer als 0 und höchstens 100 m sein"},
      {"round bar 1e9 mm", Stahl_Befund([](Stahl_Daten& r) { r.Rundstahl_d = 1.0e9; }),
       "Durchmesser = 1000000000 mm muss größer als 0 und höchstens 200 mm sein"},
      {"dowel-laminated lamella 0", Vollholz_Befund([](Vollholz_Daten& r) {
         r.Wandtyp = 1;
         r.BSTH_Lamellendicke = 0.0;
       }),
       "Lamellendicke = 0 mm liegt außerhalb von 24 bis 99 mm"},
      {"free cross-laminated layer 0", Vollholz_Befund([](Vollholz_Daten& r) {
         r.Freies_Material = 1;
         Set_Freier_Aufbau(r, Freier_Aufbau(0.0));
       }),
       "Brettlagendicke d der Lage 2 = 0 mm muss größer als 0 und höchstens 100 mm sein"},
      // Places in lists: 12 steel grades (0 S235 to 11 S460 M/ML), 4 kinds
      // of diagonal, 5 buckling curves (a0 to d), service classes 1 to 3 of
      // a timber column (its line 21). The grade was printed "S235 (St37)"
      // and calculated so, the service class taken as 1.
      {"post grade 99", Stahl_Befund([](Stahl_Daten& r) { r.Stiel_Guete = 99; }),
       "Zeile 1, Wert Stahlgüte der Stiele: 99 liegt außerhalb von 0 bis 11"},
      {"beam grade -1", Stahl_Befund([](Stahl_Daten& r) { r.Riegel_Guete = -1; }),
       "Zeile 1, Wert Stahlgüte des Riegels: -1 liegt außerhalb von 0 bis 11"},
      {"diagonal grade 12", Stahl_Befund([](Stahl_Daten& r) { r.Diagonale_Guete = 12; }),
       "Zeile 1, Wert Stahlgüte der Diagonalen: 12 liegt außerhalb von 0 bis 11"},
      {"diagonal kind 4", Stahl_Befund([](Stahl_Daten& r) { r.Diagonale_Art = 4; }),
       "Zeile 1, Wert Art der Diagonalen: 4 liegt außerhalb von 0 bis 3"},
      {"buckling curve 5", Stahl_Befund([](Stahl_Daten& r) { r.Knicklinie = 5; }),
       "Zeile 2, Wert Knicklinie (a0 bis d): 5 liegt außerhalb von 0 bis 4"},
      {"column service class 4", Holz_Befund([](Holz_Daten& r) { r.Stuetze_Nutzungsklasse = 4; }),
       "Zeile 21, Wert Nutzungsklasse der Stütze: 4 liegt außerhalb von 1 bis 3"},
      {"column service class 0", Holz_Befund([](Holz_Daten& r) { r.Stuetze_Nutzungsklasse = 0; }),
       "Zeile 21, Wert Nutzungsklasse der Stütze: 0 liegt außerhalb von 1 bis 3"},
      {"back side service class 4", Holz_Befund([](Holz_Daten& r) { r.Nutzungsklasse[0] = 4; }),
       "Nutzungsklasse hinten = 4 liegt außerhalb von 1 bis 3"},
      {"user-defined modulus 0", Frei_Befund([](Frei_Daten& r) { r.E = 0.0; }),
       "E-Modul = 0 MN/m² liegt außerhalb von 0.0001 bis 1000000 MN/m²"},
      {"user-defined load 1e12", Frei_Befund([](Frei_Daten& r) { r.qa_max_d = 1.0e9; }),
       "Streckenlast q = 1000000000 kN/m liegt außerhalb von -100000 bis 100000 kN/m"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.befund, f.erwartet) << f.was;
}

// The property sheet's "bestätigen" asks the module of the material shown
// what the project file's reader would refuse in the working copy, for the
// kind shown: a timber frame wall whose back side was made "Freies Mat."
// but never given its values (all 0), the same with sound values; a
// user-defined element whose weight of 50000 (a column's kN, up to 1e5)
// is kept when it is made a wall (kN/m, up to 1e4), and the same as a
// column.
TEST(MaterialRanges, ThePropertySheetAsksWhatTheReaderWouldRefuse) {
  const auto pruefen = [](const Objekt_Eigenschaften& c) {
    const Walltype_Module* m = Module_of_Element(c.Material, c.Stuetze);
    return m != nullptr && m->Check_Props != nullptr ? m->Check_Props(c) : std::string("(keine Prüfung)");
  };
  Objekt_Eigenschaften holz{};
  holz.Material = MAT_HOLZ;
  Init_Holz_Defaults(holz.Holz);
  EXPECT_EQ(pruefen(holz), "");
  holz.Holz.Beplankung_Art[0] = timber::kHolz_Frei_Code;
  holz.Holz.Beplankung_Guete[0] = timber::kHolz_Frei_Code;
  holz.Holz.Frei[0] = Holz_Freies_Material{};
  EXPECT_EQ(pruefen(holz),
            "Beplankung hinten: freies Material: kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 "
            "und höchstens 1.1 sein");
  Freie_Beplankung(holz.Holz);
  EXPECT_EQ(pruefen(holz), "");

  Objekt_Eigenschaften frei{};
  frei.Material = MAT_FREI;
  Init_Frei_Defaults(frei.Frei);
  frei.Frei.Gewicht = 50000.0;
  frei.Stuetze = 1;
  EXPECT_EQ(pruefen(frei), "");
  frei.Stuetze = 0;
  EXPECT_EQ(pruefen(frei), "Gewicht = 50000 kN/m liegt außerhalb von 0 bis 10000 kN/m");
}

// The element of such a record is not calculated: no stiffness, no check,
// no utilisation, and the reason names the field.
TEST(MaterialRanges, ElementWithAnImpossibleValueIsNotCalculated) {
  Objekt o;
  o.Eigenschaften = Objekt_Eigenschaften{};
  o.Eigenschaften.Material = MAT_STAHL;
  Init_Stahl_Defaults(o.Eigenschaften.Stahl);
  o.Eigenschaften.Stahl.Hoehe = 0.0;
  Read_Stahl_Daten_Text(Text_of([&](FILE* f) { Write_Stahl_Daten(f, o.Eigenschaften.Stahl); }),
                        o.Eigenschaften.Stahl);
  Steifigkeit_Werte w;
  ASSERT_TRUE(Request_Steifigkeit(o, 4.0, 2.75, Steifigkeit_Schalter{}, w));
  EXPECT_EQ(w.C, 0.0);
  ASSERT_FALSE(w.Grund.empty());
  EXPECT_EQ(std::string(w.Grund), "Materialdaten fehlerhaft: Höhe = 0 m muss größer als 0 und höchstens 100 m sein");
  EXPECT_EQ(Request_MaxAusnutzung(o), -1.0);
}

// A cross-laminated wall whose tie anchors stand 50 mm from either end,
// made 100 mm long on the plan without its sheet being opened: the anchors
// meet in the middle (2 · a = l), which the project file's reader refuses
// on the element's length. The calculation refuses it the same way; at
// 2.5 m the anchors stand inside the wall and it is calculated.
TEST(MaterialRanges, ASolidTimberWallShorterThanItsAnchorsIsNotCalculated) {
  const struct {
    double laenge;
    const char* grund;
  } faelle[] = {
      {0.1,
       "Materialdaten fehlerhaft: 2 · Abstand a des Zugankers = 2 · 50 = 100 mm muss kleiner sein als die "
       "Wandlänge l = 100 mm"},
      {2.5, nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.laenge);
    Objekt o;
    o.Eigenschaften = Objekt_Eigenschaften{};
    o.Eigenschaften.Material = MAT_VOLLHOLZ;
    Vollholz_Daten& r = o.Eigenschaften.Vollholz;
    Init_Vollholz_Defaults(r);
    r.Wandtyp = 0;
    r.BSPH_Anker.Schalter = 1;
    r.BSPH_Anker.a = 50.0;
    o.Laenge = f.laenge;
    Steifigkeit_Werte w;
    ASSERT_TRUE(Request_Steifigkeit(o, f.laenge, 2.75, Steifigkeit_Schalter{}, w));
    if (f.grund != nullptr) {
      ASSERT_FALSE(w.Grund.empty());
      EXPECT_EQ(std::string(w.Grund), f.grund);
      EXPECT_EQ(w.C, 0.0);
    } else {
      EXPECT_TRUE(w.Grund.find("Zugankers") == std::string::npos) << w.Grund;
    }
  }
}

// A record with the front "wie hinten" whose stored front is not the back's
// (a file edited by hand: the program saves such a front as a copy of the
// back). The page showed the back's board, the calculation took the stored
// front, and the page's "bestätigen" copied the back over it and so changed
// the results without a change. Now the reading names it and takes the
// front as stored, with "wie hinten" off: the page shows the front that is
// calculated, and copying a mirrored front changes nothing any more.
TEST(MaterialRanges, AFrontLikeTheBackThatHoldsOtherValuesIsNamedAndTakenAsStored) {
  const std::string kopf = "»Beplankung vorne wie hinten« ist gesetzt, aber ";
  const std::string fuss = " - die vordere wird gerechnet, wie sie gespeichert ist, »wie hinten« ausgeschaltet";
  struct Fall {
    const char* was;
    std::function<void(Holz_Daten&)> aendern;
    std::string hinweis;      // the reading's note; empty: none
    const char* lesefehler;   // the record's finding
  };
  const Fall faelle[] = {
      {"front a copy of the back", [](Holz_Daten&) {}, "", ""},
      {"front plywood",
       [](Holz_Daten& r) {
         r.Beplankung_Art[1] = timber::HMT_Sperrholz;
         r.Beplankung_Guete[1] = 0;
       },
       kopf + "die Beplankung vorne (Sperrholz F20/10) ist nicht die hintere (OSB 3)" + fuss, ""},
      {"front thicker",
       [](Holz_Daten& r) { r.Beplankung_t[1] = 18.0; },
       kopf + "die Beplankung vorne (OSB 3) weicht in Dicke, Verbindungsmittel oder Stößen von der hinteren ab" +
           fuss,
       ""},
      {"front nails closer",
       [](Holz_Daten& r) { r.VM_Abstand[1] = 50.0; },
       kopf + "die Beplankung vorne (OSB 3) weicht in Dicke, Verbindungsmittel oder Stößen von der hinteren ab" +
           fuss,
       ""},
      {"front t = 0",
       [](Holz_Daten& r) { r.Beplankung_t[1] = 0.0; },
       kopf + "die Beplankung vorne (OSB 3) weicht in Dicke, Verbindungsmittel oder Stößen von der hinteren ab" +
           fuss,
       "Beplankung vorne: Beplankungsdicke t = 0 mm muss größer als 0 und höchstens 100 mm sein"},
  };
  for (const Fall& f : faelle) {
    Holz_Daten a;
    Init_Holz_Defaults(a);
    a.Vorne_wie_hinten = 1;
    f.aendern(a);
    Holz_Daten b;
    Init_Holz_Defaults(b);
    Read_from(Text_of([&](FILE* d) { Write_Holz_Daten(d, a); }), [&](FILE* d) { Read_Holz_Daten(d, b); });
    const std::vector<std::string> hinweise =
        f.hinweis.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.hinweis};
    EXPECT_EQ(b.Lesehinweise, hinweise) << f.was;
    EXPECT_EQ(b.Lesefehler, f.lesefehler) << f.was;
    EXPECT_EQ(b.Vorne_wie_hinten, f.hinweis.empty() ? 1 : 0) << f.was;
    if (!f.hinweis.empty()) {
      EXPECT_EQ(b.Geaenderte_Worte, std::vector<std::size_t>{1}) << f.was;
    }
    // The front as stored (a refused value is not taken).
    EXPECT_EQ(b.Beplankung_Art[1], a.Beplankung_Art[1]) << f.was;
    if (b.Lesefehler.empty()) {
      EXPECT_EQ(b.Beplankung_t[1], a.Beplankung_t[1]) << f.was;
    }
    EXPECT_EQ(b.VM_Abstand[1], a.VM_Abstand[1]) << f.was;
    // The page's copy before its "bestätigen" changes nothing.
    Holz_Daten bestaetigt = b;
    Holz_Vorne_wie_hinten(bestaetigt);
    EXPECT_EQ(Text_of([&](FILE* d) { Write_Holz_Daten(d, bestaetigt); }),
              Text_of([&](FILE* d) { Write_Holz_Daten(d, b); }))
        << f.was;
  }
}

// A front "wie hinten" takes the back's sheathing and fastener: the page
// copies them over the front (Holz_Vorne_wie_hinten) before its
// "bestätigen" checks the record (Holz_Satz_Fehler), so the wall whose back
// was made a free board and given its values in the same visit is taken
// (the front still held the empty free board: "Beplankung vorne: freies
// Material: kmod (Nutzungsklasse 1, ständig) = 0 …" refused the wall). The
// reader and the calculation's guard check what is stored, as the
// calculation takes it: a stored front that is not the back's (a file the
// program does not write) is named with its own values. A front of its
// own is checked with its own values everywhere.
TEST(MaterialRanges, MirroredFrontIsCheckedWithTheBacksValues) {
  const auto frei_vorne_leer = [](Holz_Daten& r) {
    Freie_Beplankung(r);
    r.Beplankung_Art[1] = timber::kHolz_Frei_Code;
    r.Beplankung_Guete[1] = timber::kHolz_Frei_Code;
    r.Frei[1] = Holz_Freies_Material{};
  };
  const char* const leer_vorne =
      "Beplankung vorne: freies Material: kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 und höchstens 1.1 sein";
  struct Fall {
    const char* was;
    std::function<void(Holz_Daten&)> aendern;
    const char* befund;            // on the page's "bestätigen"
    const char* befund_gespeichert;  // of the stored record: reader and guard
  };
  const Fall faelle[] = {
      {"front like the back, its own free board still empty",
       [&](Holz_Daten& r) {
         frei_vorne_leer(r);
         r.Vorne_wie_hinten = 1;
       },
       "", leer_vorne},
      {"front of its own, its free board empty",
       [&](Holz_Daten& r) {
         frei_vorne_leer(r);
         r.Vorne_wie_hinten = 0;
       },
       leer_vorne, leer_vorne},
      {"front like the back, the back's k_mod 0: the back named",
       [&](Holz_Daten& r) {
         frei_vorne_leer(r);
         r.Vorne_wie_hinten = 1;
         r.Frei[0].kmod[1][3] = 0.0;
       },
       "Beplankung hinten: freies Material: kmod (Nutzungsklasse 2, kurz) = 0 muss größer als 0 und höchstens 1.1 sein",
       "Beplankung hinten: freies Material: kmod (Nutzungsklasse 2, kurz) = 0 muss größer als 0 und höchstens 1.1 sein"},
      {"front like the back, its own nail ending in its board",
       [](Holz_Daten& r) {
         r.Vorne_wie_hinten = 1;
         r.VM_l[1] = r.VM_Wert5[1] = 12.0;
       },
       "", "Verbindungsmittel vorne: Länge l = 12 mm muss größer sein als die Beplankungsdicke t = 15 mm"},
      {"front of its own, its nail ending in its board",
       [](Holz_Daten& r) {
         r.Vorne_wie_hinten = 0;
         r.VM_l[1] = r.VM_Wert5[1] = 12.0;
       },
       "Verbindungsmittel vorne: Länge l = 12 mm muss größer sein als die Beplankungsdicke t = 15 mm",
       "Verbindungsmittel vorne: Länge l = 12 mm muss größer sein als die Beplankungsdicke t = 15 mm"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Holz_Befund(f.aendern), f.befund_gespeichert) << f.was << " (reader)";
    Holz_Daten r;
    Init_Holz_Defaults(r);
    f.aendern(r);
    EXPECT_EQ(Holz_Satz_Fehler(r), f.befund_gespeichert) << f.was << " (stored record)";
    Holz_Vorne_wie_hinten(r);  // as the page does before its "bestätigen"
    EXPECT_EQ(Holz_Satz_Fehler(r), f.befund) << f.was << " (sheet)";
  }
}
