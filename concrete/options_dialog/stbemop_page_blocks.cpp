// The bending block (minimum reinforcement, section utilisation, buckling)
// and the shear block (shear steel, basic shear reinforcement, strut angle,
// effectiveness factor, torsion) of the concrete column options page.
#include <cmath>
#include <vector>

#include "codes/codenames.h"
#include "concrete/materials/edbemop.h"
#include "host/velkwin.h"
#include "concrete/options_dialog/stbemop_page.h"

#include "concrete/materials/bemeops_bereiche.h"

namespace kuvo {

namespace {

// Lays out the bending and shear part of the options page from top to bottom, with b.y as the
// running row that one function takes over from the other. The application number s.A picks rows,
// labels and notes. Items are bound to addresses in the dialog, and the build itself writes some
// corrected or derived values there. Switches are read while the rows are built, so a dependent
// row or note follows its switch at the next build. Stab_Block_Schub places the steel rows, calls
// Schub_Mitte, adds the strut angle and then calls Schub_Winkel_Fuge, so these two rely on the row
// left to them.
const Choice_Entry kMindest_839[] = {{0, "    keine    "}, {0, "Platte/Wand  "}, {0, "    Platte   "}, {0, "    Wand     "}};
// The record stores the index in this list, and Mindestbewehrung_Notiz switches on it: 1 for both
// member types, 2 for the first, 3 for the second. kMindest_839 keeps the same order for slabs and
// walls. Reordering either list would change the meaning of stored records and pair entries with
// the wrong clause.
const Choice_Entry kMindest[] = {{0, "    keine    "}, {0, "Träger/Stütze"}, {0, "    Träger   "}, {0, "    Stütze   "}};
// Diameters in mm as shown; kBuegel_cm holds the same ones in cm at the same index. Both need the
// same order and length, because the index stored by the choice is used to look up kBuegel_cm:
// index 5 shows 12 and yields 1.2 cm.
const Choice_Entry kBuegel[] = {{0, " 6"}, {0, " 7"}, {0, " 8"}, {0, " 9"}, {0, "10"}, {0, "12"},
                                {0, "14"}, {0, "16"}, {0, "20"}, {0, "25"}, {0, "28"}, {0, "32"}};
const Choice_Entry kFuge[] = {{0, "verzahnt  "}, {0, "rau       "}, {0, "glatt     "}, {0, "sehr glatt"}};
constexpr double kBuegel_cm[12] = {0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 2.8, 3.2};

// Note of the minimum reinforcement (DIN 1045-1 13.1.1, 13.5.2, 13.7.1 and
// DIN-Fb 102 5.4.1.2.1, 5.4.2.1.1), "" for none.
const char* Mindestbewehrung_Notiz(const Stab_Seitenschalter& s, int wert) {
  if (wert == 0) return "";
  // The bridge case has to come first: applications such as 206 also appear in the tests below,
  // which would return a DIN 1045-1 clause for them.
  if (s.Bruecke) {
    if (s.A == 206) return "gemäß DIN-Fb 102, 5.4.2.1.1";
    switch (wert) {
      case 1: return "gemäß DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1";
      case 2: return "gemäß DIN-Fb 102, 5.4.2.1.1";
      case 3: return "gemäß DIN-Fb 102, 5.4.1.2.1";
      default: return "";
    }
  }
  if (s.A == 851) return "";
  // For the applications tested from here to 785 Mindestbewehrung_Box has a check box label, so a
  // nonzero wert means no more than "on" and the application alone fixes the clause. 839 and the
  // remaining applications use the list and need the switch on wert.
  if (Stab_Ist(s.A, {741, 844})) return "gemäß DIN 1045-1, 13.5.2";
  if (Stab_Ist(s.A, {206, 734, 806})) return "gemäß DIN 1045-1, 13.1.1";
  if (s.A == 785) return "gemäß DIN 1045-1, 13.7.1";
  if (s.A == 839) {
    switch (wert) {
      case 1: return "gemäß DIN 1045-1, 13.1.1/13.7.1";
      case 2: return "gemäß DIN 1045-1, 13.1.1";
      case 3: return "gemäß DIN 1045-1, 13.7.1";
      default: return "";
    }
  }
  switch (wert) {
    case 1: return "gemäß DIN 1045-1, 13.1.1/13.5.2";
    case 2: return "gemäß DIN 1045-1, 13.1.1";
    case 3: return "gemäß DIN 1045-1, 13.5.2";
    default: return "";
  }
}

// Label of the single check box for applications that cover one kind of member. nullptr tells
// Stab_Block_Biegung to show the four-entry list instead, so an application added here loses the
// list and its stored index is then read as on or off.
const char* Mindestbewehrung_Box(int A) {
  switch (A) {
    case 785: return "für Wände";
    case 741: case 844: case 851: return "für Stützen";
    case 206: return "für Träger";
    case 734: return "für Träger/Platten";
    case 806: return "für Platten";
    default: return nullptr;
  }
}

// Avoiding shear reinforcement, lever arm, loads near supports.
void Schub_Mitte(Stab_Bau& b, const Stab_Seitenschalter& s) {
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  const int A = s.A;
  const int H = Get_Stab_BemeOps_Halbbreite(b.d);
  if (A == 839) {
    b.y += 20;
    b.Check(kStab_X0 + 20, "Schubbewehrung vermeiden", &w.Schubbew_vermeiden_DIN);
    if (w.Schubbew_vermeiden_DIN)
      Add_Text_to_Area(b.area, kStab_X0 + H, b.y, "Erhöhung der Längsbewehrung !!", b.f.Schrift,
                       Nearest_RGB_Color_(255, 0, 0), 0);
    b.y += 5;
  }
  // Taken after the extra row of 839. The label lines (y + 33, y + 47) and the rows beside them (y
  // + 25, y + 40, y + 55) interleave in height, so they are placed from this fixed y. hebelarm
  // leaves b.y at y + 47, and the caller has to set the row again.
  const int y = b.y;
  auto hebelarm = [&b, y] {
    b.y = y + 33;
    b.Text(kStab_X0, "innerer");
    b.y = y + 47;
    b.Text(kStab_X0, "Hebelarm");
  };
  // Fills the current row without moving b.y, so the caller sets the row first. Set_Item_Bounds is
  // given the area but no item and therefore stays directly behind its Zahl. The subscript is an
  // item of its own at a fixed offset and has to move along if the label text changes.
  auto deckung = [&b](int field_x) {
    b.Text(kStab_X0 + 83, "mit c");
    b.Index(kStab_X0 + 111, "v,D");
    b.Zahl(kStab_X0 + field_x, &b.d.Seite.Werte.c_vD_DIN, " %3.1f");
    Set_Item_Bounds(b.area, [](const Field_Range&) { return Stb_cvD_Seitenbereich(); });
    b.Text(kStab_X0 + 180, "cm");
  };
  const bool stufe2 = b.d.Modul.Optionsstufe > 1;
  if (A == 734 || A == 806) {
    hebelarm();
    b.y = y + 25;
    b.Option(kStab_X0 + 103, "z aus Biegebemessung", 0, &w.Hebelarm_DIN);
    b.y = y + 40;
    b.Option(kStab_X0 + 103, "z = 0.9 d ¾ d - 2 c", 1, &w.Hebelarm_DIN);
    b.Index(kStab_X0 + 210, "v,D");
    b.y = y + 55;
    b.Option(kStab_X0 + 103, "z aus Biegebemessung ¾ d - 2 c", 2, &w.Hebelarm_DIN);
    b.Index(kStab_X0 + 290, "v,D");
    b.y = y + 75;
    if (A == 734) {
      b.Text(kStab_X0 + 83, "mit c");
      b.Index(kStab_X0 + 111, "v,D");
      b.Text(kStab_X0 + 133, "Betondeckung auf der Druckseite");
    } else {
      // The cover appears in the rules of options 1 and 2, so the field is inactive for option 0.
      // The flag is a reference into the dialog because the item is handed its address; a local
      // variable would be gone once the page is built.
      int& aktiv = b.d.Aktiv.c_vD;
      aktiv = w.Hebelarm_DIN == 1 || w.Hebelarm_DIN == 2 ? 1 : 0;
      b.Text(kStab_X0 + 83, "mit c");
      b.Index(kStab_X0 + 111, "v,D");
      b.Zahl(kStab_X0 + 135, &w.c_vD_DIN, " %3.1f", &aktiv);
      Set_Item_Bounds(b.area, [](const Field_Range&) { return Stb_cvD_Seitenbereich(); });
      b.Text(kStab_X0 + 180, "cm");
    }
    b.y = y + 100;
  } else if (stufe2 && (Stab_Ist(A, {889, 206, 938}) || Stab_Ist(A, {897, 947, 741}))) {
    hebelarm();
    // These applications show the lever arm rules as plain text, and the note points to the place
    // of the choice. The first group has three rules, the second two. The row of the third then
    // stays empty, and both variants continue at y + 75.
    const bool drei = Stab_Ist(A, {889, 206, 938});
    const char* z1 = drei ? "z aus Biegebemessung" : "z = 0.9 d (je Richtung)";
    b.y = y + 25;
    b.Text(kStab_X0 + 63, z1);
    b.Notiz(b.y - 13, "s. Nachweisoptionen");
    b.y = y + 40;
    b.Text(kStab_X0 + 63, drei ? "z = 0.9 d ¾ d - 2 c" : "z = 0.9 d - 2 c");
    b.Index(kStab_X0 + 210, "v,D");
    if (drei) {
      b.y = y + 55;
      b.Text(kStab_X0 + 63, "z aus Biegebemessung ¾ d - 2 c");
      b.Index(kStab_X0 + 290, "v,D");
    }
    b.y = y + 75;
    deckung(123);
    b.Text(kStab_X0 + H, "Betondeckung zur Druckbew. (c    > 0)");
    b.Index(kStab_X0 + H + 183, "v,D");
    b.y = y + 100;
  }
  if (A == 806) {
    b.Check(kStab_X0 + 20, "OHNE min V", &seite.Satz[0].ohne_min_VRdct);
    b.Index(kStab_X0 + 90, "Rdct");
    // The clause belongs to the minimum value, so the note is empty while the box that drops the
    // minimum is ticked. This is the reverse of the note for 734 below, which names its clause
    // when the box is ticked.
    b.Notiz(b.y - 13, seite.Satz[0].ohne_min_VRdct ? ""
                      : Get_Norm_Ausgabe() == 1 ? "gemäß DIN-Fb 102, 4.3.2.3 (1)*P"
                                                : "gemäß DIN 1045-1, 10.3.3(1)");
    b.y += 25;
  } else if (A == 734) {
    b.Check(kStab_X0 + 20, "auflagernahe Einzellasten", &w.Einzellasten_auflagernah_DIN);
    b.Notiz(b.y - 13, w.Einzellasten_auflagernah_DIN ? "gemäß DIN 1045-1, 10.3.2(2)" : "");
    b.y += 25;
  }
}

// Reinforcement angle, interface joint (DIN 1045-1 10.3.6) and, for 734,
// staggered stirrups and the cover line.
void Schub_Winkel_Fuge(Stab_Bau& b, const Stab_Seitenschalter& s) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  const int A = s.A;
  if (s.Winkel) {
    b.y += 5;
    b.Text2(kStab_X0, "Bewehrungs-", "winkel");
    b.Zahl(kStab_X0 + 90, &w.Bewehrungswinkel_DIN, "  %6.2f");
    b.Text(kStab_X0 + 168, "°");
    b.y += 22;
  }
  if (s.Fuge) {
    b.y += 5;
    b.Check(kStab_X0 + 20, "Verbundfuge", &w.Verbundfuge_DIN);
    b.y += 22;
    // Switching the joint off hides its rows but leaves surface, width and position in the record,
    // so they reappear unchanged when it is switched on again.
    if (w.Verbundfuge_DIN) {
      b.Text2(kStab_X0 + 20, "Ober-", "fläche");
      b.Wahl(kStab_X0 + 90, kFuge, 4, 10, &w.Fugenoberflaeche_DIN);
      if (A != 734) b.Check(kStab_X0 + 243, "Zug senkrecht zur Fuge", &w.Zug_senkrecht_Fuge_DIN);
      b.y += 27;
      // The notes give the meaning of a zero entry. 734 gets both rows and the other applications
      // stop after the width, so the width has to stay the first entry for the loop limit below.
      const struct {
        const char* a;
        const char* c;
        double* v;
        const char* note;
      } zeilen[2] = {{"Fugen-", "breite", &w.Fugenbreite_DIN, "(= 0: Stegbreite)"},
                     {"Lage der", "Fuge", &w.Fugenlage_DIN, "von oben, Überzug: von unten (= 0: im Zugbereich)"}};
      for (int i = 0; i < (A == 734 ? 2 : 1); ++i) {
        b.Text2(kStab_X0 + 20, zeilen[i].a, zeilen[i].c);
        b.Zahl(kStab_X0 + 90, zeilen[i].v, "  %6.1f");
        b.Text(kStab_X0 + 168, "cm");
        b.Notiz(b.y - 13, zeilen[i].note);
        b.y += 27;
      }
    }
  }
  if (A == 734) {
    Add_Line_to_Area(b.area, kStab_X0, b.y - 3, kStab_X0 + Get_Stab_BemeOps_Breite(b.d) - 60, b.y - 3, _BLACK_CI);
    b.y += 22;
    b.Check(kStab_X0 + 20, "gestaffelte Bügelbewehrung", &w.Buegel_gestaffelt_DIN);
    b.Notiz(b.y - 13, w.Buegel_gestaffelt_DIN ? "gemäß DIN 1045-1, Tabelle 31" : "");
    b.y += 25;
    b.Check(kStab_X0 + 20, "Deckungslinie einschneiden", &w.Deckungslinie_DIN);
    b.Notiz(b.y - 13, w.Deckungslinie_DIN ? "gemäß DIN 1045-1, 13.2.3(9)" : "");
    b.y += 25;
  }
}

// Minimum moment (DIN 1045-1 13.1.1, 13.2.1) and the compression-zone
// limit (8.2(3)) for 734.
void Mindestmoment(Stab_Bau& b) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  b.y += 21;
  b.Text(kStab_X0, "Mindestmoment");
  // dy is the step taken before a row. With the heading the block moves b.y by 21 + 21 + 21 + 25 =
  // 88 pixels and ends on its last row, so the caller adds the step to whatever follows.
  const struct {
    int x, dy;
    const char* text;
    std::int32_t* v;
    const char* note;
  } zeilen[] = {{40, 21, "am Auflageranschnitt", &w.Mindestmoment_DIN, "gemäß DIN 1045-1, 8.2(5)"},
                {40, 21, "am frei drehbaren Endauflager", &w.Endauflager_DIN, "gemäß DIN 1045-1, 13.2.1(1)"},
                {20, 25, "max. Druckzonenverhältnis", &w.xd_Begrenzung_DIN, "gemäß DIN 1045-1, 8.2(3)"}};
  for (const auto& z : zeilen) {
    b.y += z.dy;
    b.Check(kStab_X0 + z.x, z.text, z.v);
    b.Notiz(b.y - 13, *z.v ? z.note : "");
  }
}

}  // namespace

// Two legs give 2·π/4·d² = π·0.5·d², and s·0.01 turns the spacing from cm into m. With d = 0.8 and
// s = 15 this is 1.005 / 0.15 = 6.70 cm²/m. A spacing of 0 would divide by zero, so the caller
// tests it first.
double Stab_asw_Buegel_cm2_m(double d_cm, double s_cm) { return M_PI * 0.5 * d_cm * d_cm / (s_cm * 0.01); }

// 844 gets no heading and no rows, and with the details hidden the heading stands alone. The
// closing step of 25 pixels is taken in these cases too, so the next block finds its row in the
// same way.
void Stab_Block_Biegung(Stab_Bau& b, const Stab_Seitenschalter& s) {
  Stab_BemeOps& w = b.d.Seite.Werte;
  const int A = s.A;
  if (A != 844) {
    b.Kopf("Biegebemessung");
    if (w.Details_verbergen_DIN == 0) {
      b.Text2(kStab_X0, "Mindest-", "bewehrung");
      if (const char* box = Mindestbewehrung_Box(A))
        b.Check(kStab_X0 + 103, box, &w.Mindestbewehrung_DIN);
      else
        b.Wahl(kStab_X0 + 90, A == 839 ? kMindest_839 : kMindest, 4, 10, &w.Mindestbewehrung_DIN);
      if (A != 851) b.Notiz(b.y - 13, Mindestbewehrung_Notiz(s, w.Mindestbewehrung_DIN));
      if (A == 734) Mindestmoment(b);
      if (A == 734 || A == 741) {
        b.y += 30;
        b.Check(kStab_X0 + 20, "Querschnittsausnutzung (Sicherheitsnachweis)", &w.Querschnittsausnutzung_DIN);
      }
      if (A == 851) {
        b.y += 30;
        b.Check(kStab_X0 + 20, "Knicknachweis", &w.Knicknachweis_DIN);
        b.Notiz(b.y - 13, "mit dem Modellstützenverfahren");
      }
    }
  }
  b.y += 25;
}

void Stab_Block_Schub(Stab_Bau& b, const Stab_Seitenschalter& s, int element_kind) {
  const int A = s.A;
  if (A == 851) return;
  Stab_BemeOps_Seite& seite = b.d.Seite;
  Stab_BemeOps& w = seite.Werte;
  Stab_BemeOps_Seitensatz& z = seite.Satz[0];
  Stab_BemeOps_Aktiv& aktiv = b.d.Aktiv;
  const int W = Get_Stab_BemeOps_Breite(b.d);
  Add_Box_to_Area(b.area, kStab_X0 - 5, b.y - 4, kStab_X0 + W, b.y + 12, b.f.Gruppe);
  b.y += 8;
  b.Check(kStab_X0 + 20, "Schubbemessung", &w.Schubbemessung_DIN, nullptr, b.f.Kopf);
  b.y -= 8;
  if (w.Schubbemessung_DIN == 0 || w.Details_verbergen_DIN != 0) return;
  const int y0 = b.y;
  if (A != 734) {
    // The list belongs to the dialog and is refilled at each build for the current code, because
    // the choice item receives the address of its first entry. Nothing may be appended after the
    // Wahl call below, since a growing vector can move its entries.
    std::vector<Choice_Entry>& liste = b.d.Schubstahl;  // kept while the page shows it
    liste.clear();
    const Gueteliste g = Make_BSt_Schub_Stringlist(s.Code, s.Erweitert ? 1 : 0);
    const int n = g.Anzahl;
    for (int i = 0; i < n; ++i) {
      const Gueteliste_Eintrag& e = g.Plaetze[static_cast<std::size_t>(i)];
      liste.push_back({e.Farbe, e.Name});
    }
    // Has to run before Wahl binds the index, so that the list opens on the entry returned here
    // for the current code and not on the one stored earlier.
    w.Stahlguete_Bue_DIN = Skip_BSt_Trennzeile(w.Stahlguete_Bue_DIN, s.Code);
    b.y = y0 + 33;
    b.Text2(kStab_X0, "Schub-", "bewehrung", b.f.Kopf);
    aktiv.Schubstahl = A == 839 ? 0 : 1;
    b.Wahl(kStab_X0 + 90, liste.data(), n, 10, &w.Stahlguete_Bue_DIN, &aktiv.Schubstahl);
    b.y = y0;
  }
  if (A == 741) {
    b.y = y0 + 29;
    b.Text2(kStab_X0, "Grund-", "bewehrung");
    // The two ways of input exclude each other. Option 0 opens the value itself; option 1 opens
    // diameter and spacing and locks the value, which is then derived from them.
    aktiv.Wert = z.Grundbewehrung_Option == 0 ? 1 : 0;
    aktiv.Buegel = z.Grundbewehrung_Option == 1 ? 1 : 0;
    // The spacing test prevents a division by zero, and the range 0 to 11 keeps the index inside
    // kBuegel_cm. If a test fails, the stored value stays as it was. Index 2 with 20 cm gives
    // 1.005 / 0.20 = 5.03 cm²/m, written before the field below is created.
    if (z.Grundbewehrung_Option == 1 && w.Grundbewehrung_Abstand_DIN > 0.001 && w.Schub_Durchmesser_DIN >= 0 &&
        w.Schub_Durchmesser_DIN < 12)
      w.Grundbewehrung_Schub_DIN =
          Stab_asw_Buegel_cm2_m(kBuegel_cm[w.Schub_Durchmesser_DIN], w.Grundbewehrung_Abstand_DIN);
    b.Option(kStab_X0 + 103, "", 0, &z.Grundbewehrung_Option);
    b.Zahl(kStab_X0 + 108, &w.Grundbewehrung_Schub_DIN, "%6.2f", &aktiv.Wert);
    b.Text(kStab_X0 + 168, "cm²/m");
    b.Option(kStab_X0 + 250, "     ", 1, &z.Grundbewehrung_Option);
    b.Text(kStab_X0 + 250, "î");
    b.Wahl(kStab_X0 + 270, kBuegel, 12, 2, &w.Schub_Durchmesser_DIN, &aktiv.Buegel);
    b.Text(kStab_X0 + 320, "/");
    b.Zahl(kStab_X0 + 340, &w.Grundbewehrung_Abstand_DIN, "%4.0f", &aktiv.Buegel);
    b.Text(kStab_X0 + 385, "cm");
    b.y = y0;
  }
  b.y = y0 + 50;
  Schub_Mitte(b, s);
  // strut angle
  b.Text(kStab_X0, "Druck-");
  b.y += 12;
  b.Text(kStab_X0, "streben-");
  b.y += 12;
  b.Text(kStab_X0, "winkel");
  // Returns to the first of the three label lines, so that the check boxes stand beside it; the
  // angle field follows 20 pixels lower.
  b.y -= 24;
  b.Check(kStab_X0 + 103, "minimiert", &z.Strebenwinkel_minimiert);
  if (A != 734 && z.Strebenwinkel_minimiert)
    b.Check(kStab_X0 + 203, "vereinfacht", &w.Strebenwinkel_vereinfacht_DIN);
  b.y += 20;
  b.Text(kStab_X0 + 168, "°");
  // While the angle is minimised its field stays visible but locked, and the typed angle is kept
  // in the record.
  aktiv.Winkel = z.Strebenwinkel_minimiert ? 0 : 1;
  b.Zahl(kStab_X0 + 90, &w.Strebenwinkel_DIN, "  %6.2f", &aktiv.Winkel);
  b.y += 22;
  Schub_Winkel_Fuge(b, s);
  if (b.d.Modul.Optionsstufe > 1) {
    if (element_kind == 4) {
      b.y += 6;
      b.Text(kStab_X0, "Wirksamkeits-");
      b.y += 12;
      b.Text(kStab_X0, "faktor");
      b.y -= 6;
      b.Zahl(kStab_X0 + 90, &w.Wirksamkeitsfaktor_DIN, "    %4.2f");
      if (A == 741) b.Notiz(b.y - 13, "gilt nur für Kreisquerschnitte");
      b.y += 16;
    }
    if (Stab_Ist(A, {206, 897, 947, 741})) {
      b.Text(kStab_X0, "Torsion:");
      b.y += 18;
      b.Text2(kStab_X0, "effektive", "Wanddicke");
      b.Zahl(kStab_X0 + 90, &w.Torsion_Wanddicke_DIN, "  %6.2f");
      b.Text(kStab_X0 + 168, "cm");
      // Zero is a valid entry and stands for the wall thickness by the code named in the note, so
      // this field must keep accepting 0.
      b.Notiz(b.y - 13, s.Bruecke ? "(= 0: gemäß DIN-Fb 102, 4.3.3.1(6)*P)" : "(= 0: gemäß DIN 1045-1, 10.4.2(2))");
      b.y += 20;
    }
  }
  b.y += 12;
}

}  // namespace kuvo
