// The moves of the random edit sequences on the example building (see
// sequence_moves.h). Screen points are at 1280 × 1024.
#include "tests/shell/sequence_moves.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kuvo_test {
namespace {

std::string Num(int v) { return std::to_string(v); }

// The pointer moved to a point, pressed and released there.
std::string Click(int x, int y) {
  const std::string at = Num(x) + " " + Num(y);
  return "mouse " + at + " move\nmouse " + at + " down\nmouse " + at + " up\n";
}

// A number field clicked, the text typed, Enter.
std::string Type(int x, int y, const std::string& text) { return Click(x, y) + "type \"" + text + "\"\nkey Enter\n"; }

// The same on a sheet above the plan, ended with Tab and Esc (Tab takes the
// value and opens the next field, Esc leaves that one as it was): when the
// sheet did not open (its element was moved away), the keys fall to the
// plan, where Enter is the key of "verschieben" (Ctrl+M), Tab and Esc
// nothing.
std::string Type_On_Sheet(int x, int y, const std::string& text) {
  return Click(x, y) + "type \"" + text + "\"\nkey Tab\nkey Esc\n";
}

std::string Move_To(int x, int y) { return "mouse " + Num(x) + " " + Num(y) + " move\n"; }

// A number with the given decimals.
std::string Fixed(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// ---------------------------------------------------------------------------
// Where the pages are.

// Tab 2 with the page "Wandscheiben" shown as the plan, or as the table.
const std::string kPlan = "tab 2\n" + Click(76, 67) + Click(26, 89);
const std::string kTable = "tab 2\n" + Click(76, 67) + Click(26, 107);
// Tab 1, page "Gebäudemodell" (the tree's wind entries folded).
const std::string kModel = "tab 1\n" + Click(80, 67);
// A point of the plan where no element stands: keys go to the plan there.
const std::string kPark = Move_To(560, 460);
// Places of the plan where nothing stands, for pasted and new walls.
struct Point {
  int x, y;
};
const std::vector<Point> kFree_Places = {{560, 460}, {820, 731}, {650, 330}};

// The property sheet of an element: its pages and its buttons.
constexpr int kPage_y = 266, kLasten_x = 640, kMaterial_x = 724, kNachweis_x = 828;
const std::string kConfirm = Click(994, 248);  // "bestätigen"
const std::string kCancel = Click(917, 248);   // the red cross

// ---------------------------------------------------------------------------
// The elements of the example on the plan: number, kind, a point on it, and
// whether it runs along x (walls), for drags along its own axis that keep
// the point on it.

struct Element {
  int number;
  const char* kind;
  int x, y;
  bool along_x;
  bool user_defined;  // the plan edits that move it away or delete it take only these
};

const std::vector<Element>& Elements() {
  static const std::vector<Element> e = {
      {1, "freie Wand", 426, 180, true, true},
      {2, "freie Wand", 998, 180, true, true},
      {5, "freie Wand", 259, 338, false, true},
      {8, "freie Wand", 722, 525, false, true},
      {9, "freie Wand", 437, 564, true, true},
      {10, "freie Stütze", 959, 565, true, true},
      {11, "freie Stütze", 486, 761, true, true},
      {12, "Mauerwerkswand", 958, 801, false, false},
      {13, "Mauerwerkswand", 940, 406, true, false},
      {14, "Mauerwerkspfeiler", 486, 368, true, false},
      {15, "Holztafel", 470, 801, true, false},
      {16, "Holzstütze", 604, 840, true, false},
      {17, "Brettsperrholzwand", 407, 350, false, false},
      {18, "Vollholzwand", 919, 265, true, false},
      {19, "Stahlverband", 1076, 300, false, false},
      {20, "Stahlstütze", 841, 840, true, false},
      {21, "Stahlbetonwand", 380, 682, true, false},
      {22, "Stahlbetonstütze", 880, 643, true, false},
  };
  return e;
}

const std::vector<Element>& User_Defined() {
  static const std::vector<Element> out = [] {
    std::vector<Element> u;
    for (const Element& e : Elements())
      if (e.user_defined) u.push_back(e);
    return u;
  }();
  return out;
}

std::string Element_Name(const Element& e) { return std::string(e.kind) + " " + Num(e.number); }

// ---------------------------------------------------------------------------
// What a page offers: a click (an option, a check box) or a value typed
// into a field, one of the values given (the first is the example's where it
// is known). Most lie within the field's range; some have one digit more than
// the project file's fixed format of the field, round to zero there, or lie
// just outside the range, so that what the page takes and what the saved
// file gives a new process are compared for them too.

struct Action {
  const char* what;
  int x, y;
  std::vector<const char*> values;  // empty: a click
};

struct Page {
  const char* name;
  std::vector<Action> actions;
};

// Up to `most` actions of the page, drawn; their names. On a sheet above
// the plan the fields are left with Tab and Esc.
std::string Play_Actions(Move_Random& r, const Page& page, int most, std::string* names, bool sheet = false) {
  std::string events;
  const int n = 1 + r.Below(most);
  for (int k = 0; k < n; ++k) {
    const Action& a = r.Pick(page.actions);
    if (!names->empty()) *names += ", ";
    if (a.values.empty()) {
      events += Click(a.x, a.y);
      *names += a.what;
    } else {
      const std::string value = r.Pick(a.values);
      events += sheet ? Type_On_Sheet(a.x, a.y, value) : Type(a.x, a.y, value);
      *names += std::string(a.what) + " = " + value;
    }
  }
  return events;
}

// ---------------------------------------------------------------------------
// The property sheets of the elements.

struct Sheet_Page {
  int tab_x;
  Page page;
};

struct Element_Sheet {
  int number;
  std::vector<Sheet_Page> pages;
};

// The page "Lasten" of every element: whether it takes horizontal loads.
const Sheet_Page kLasten_Page = {kLasten_x, {"Lasten", {{"horizontale Lasten aufnehmen", 420, 361, {}}}}};

const std::vector<Element_Sheet>& Element_Sheets() {
  static const std::vector<Element_Sheet> s = {
      {1,
       {kLasten_Page,
        {kMaterial_x,
         {"Material",
          {{"k", 496, 311, {"392.73", "350", "420", "392.73004"}},
           {"g", 484, 336, {"11.88", "12.5", "11.88004"}},
           {"E Schub", 371, 401, {"3000", "2800", "3000.00004"}},
           {"A", 371, 426, {"1.08", "1.2", "1.08004"}},
           {"E Biegung", 561, 401, {"3000", "3300"}},
           {"I", 561, 426, {"1.8225", "2.0", "1.82254"}},
           {"d", 484, 471, {"24", "25", "24.00004"}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"Nachweis führen", 270, 322, {}},
           {"H max,d", 562, 367, {"63", "70", "63.00004", "1e-6"}},
           {"H min,d", 562, 397, {"-63", "-50", "-0.00004"}},
           {"qa max,d", 562, 426, {"180", "150", "180.00004"}},
           {"qe min,d", 562, 516, {"-20", "-10", "-20.00004"}}}}}}},
      {15,
       {kLasten_Page,
        {kMaterial_x,
         {"Material",
          {{"Rippen außen Nadelholz", 284, 382, {}},
           {"Rippen außen Laubholz", 284, 402, {}},
           {"Rippen außen Brettschicht EC", 284, 422, {}},
           {"Rippen innen/außen gleich", 284, 340, {}},
           {"Beplankung hinten OSB", 584, 386, {}},
           {"Beplankung hinten Gipskarton", 584, 406, {}},
           {"Beplankung hinten Sperrholz", 584, 426, {}},
           {"Beplankung hinten Spanplatte", 584, 446, {}},
           {"Beplankung hinten Fermacell", 584, 486, {}},
           {"Beplankung vorne wie hinten", 734, 340, {}},
           {"Beplankung vorne OSB", 734, 386, {}},
           {"Beplankung vorne Gipskarton", 734, 406, {}},
           {"Gurte gegen Knicken gesichert", 879, 486, {}},
           {"Rippenabstand", 897, 356, {"62.5", "50", "41.7", "62.504"}},
           {"Überstand links", 897, 406, {"0", "5", "0.004"}},
           {"Rippen außen b", 326, 565, {"8", "10", "10.004"}},
           {"Rippen außen h", 378, 565, {"12", "14", "12.004"}},
           {"Beplankung hinten t", 612, 595, {"15", "12", "18", "15.004"}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"Nutzungsklasse 1", 284, 340, {}},
           {"Nutzungsklasse 2", 284, 360, {}},
           {"Nutzungsklasse 3", 284, 380, {}},
           {"Plattenränder schubsteif", 628, 386, {}},
           {"Fv,Rk erhöhen", 628, 408, {}},
           {"Bauholz mit Fasersättigung", 628, 464, {}},
           {"Fichte, Tanne, Kiefer", 628, 486, {}},
           {"Douglasie", 628, 572, {}},
           {"Nachweis Scheibenbeanspruchung", 628, 681, {}},
           {"Nachweis Schwellenpressung", 628, 700, {}},
           {"Nachweis Druckgurt", 628, 719, {}},
           {"Nachweis Verformung", 628, 757, {}},
           {"Minimale Auflagerkräfte", 628, 776, {}},
           {"Stöße horizontal", 413, 596, {"0", "1", "2"}},
           {"Stöße vertikal", 413, 618, {"0", "1"}}}}}}},
      {16, {kLasten_Page, {kMaterial_x, {"Material", {{"b", 432, 387, {"12", "14", "12.004"}}, {"d", 432, 412, {"12", "16", "12.004"}}}}}}},
      {17,
       {kLasten_Page,
        {kMaterial_x,
         {"Material",
          {{"Freies Material", 744, 405, {}},
           {"Decklagen in X-Richtung", 744, 460, {}},
           {"Decklagen in Z-Richtung", 744, 485, {}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"Nutzungsklasse 1", 284, 356, {}},
           {"Nutzungsklasse 2", 284, 381, {}},
           {"Vertikale Normalspannungen", 650, 356, {}},
           {"mit Knicksicherheit", 670, 381, {}},
           {"Schubspannungen", 650, 406, {}},
           {"Torsionsschubspannungen", 650, 432, {}},
           {"Verformungen", 650, 507, {}},
           {"Breite der Bretter", 855, 457, {"100", "80", "99.9999996"}},
           {"Achsabstand der Bretter", 855, 482, {"100", "150", "100.0000004"}},
           {"zul u = h /", 749, 532, {"100", "200", "200.0000004"}},
           {"Abstand a des Zugankers", 870, 617, {"50", "100", "50.0000004"}}}}}}},
      {18,
       {kLasten_Page,
        {kMaterial_x,
         {"Material", {{"Lamellendicke", 862, 411, {"60", "40", "40.0000004"}}, {"Wanddicke", 293, 659, {"100", "120", "100.0000004"}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"Nutzungsklasse 1", 284, 356, {}},
           {"Nutzungsklasse 2", 284, 381, {}},
           {"Lastausmitte e", 790, 382, {"0", "10", "-20", "0.0000004"}},
           {"Knicksicherheit senkrecht zur Wandebene", 670, 406, {}},
           {"Knicksicherheit in Wandebene", 670, 432, {}},
           {"Schubfluss", 650, 457, {}},
           {"Verformungen", 650, 482, {}},
           {"zul u = h /", 749, 507, {"100", "300", "300.0000004"}},
           {"Abstand a des Zugankers", 865, 591, {"50", "80", "80.0000004"}}}}}}},
      {19,
       {kLasten_Page,
        {kMaterial_x, {"Material", {{"Höhe", 363, 546, {"3.2", "3.05", "3.004", "0.004", "-0.004"}}, {"Rundstahl d", 582, 602, {"30", "24", "24.004"}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"plastischer Querschnittsnachweis", 279, 331, {}},
           {"elastischer Querschnittsnachweis", 279, 376, {}},
           {"Grenzwerte c/t", 279, 406, {}},
           {"Biegeknicknachweis", 279, 527, {}},
           {"Knickspannungslinie automatisch", 479, 586, {}},
           {"Knickspannungslinie benutzerdefiniert", 609, 586, {}}}}}}},
      {20, {kLasten_Page, {kMaterial_x, {"Material", {{"Höhe", 512, 436, {"3.2", "2.9", "3.004", "0.004"}}}}}}},
      {13,
       {kLasten_Page,
        {kMaterial_x,
         {"Material",
          {{"fk", 632, 376, {"4", "4.5", "4.0000004"}},
           {"E", 632, 416, {"4000", "4500", "4000.0000004"}},
           {"G", 632, 456, {"1600", "1800"}},
           {"fbk", 632, 495, {"10", "12"}},
           {"fbz", 632, 536, {"0.33", "0.4", "0.3300004"}},
           {"fvk0", 632, 576, {"0.2", "0.22"}},
           {"Wichte", 632, 640, {"16", "17", "16.0000004"}},
           {"Wanddicke", 332, 582, {"24", "25", "24.0000004"}},
           {"Stoßfuge unvermörtelt", 530, 598, {}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"elastische Tragfähigkeitsnachweise", 280, 306, {}},
           {"Nachweise in vertikaler Wandmittelachse", 280, 325, {}},
           {"Druckbeanspruchung", 270, 388, {}},
           {"Knicksicherheit", 270, 452, {}},
           {"Schubbeanspruchung", 270, 500, {}},
           {"planmäßige Exzentrizitäten", 270, 565, {}},
           {"Wandscheibe unter Windbelastung", 270, 761, {}},
           {"Steinlänge", 604, 669, {"498", "500", "498.0000004"}},
           {"Steinhöhe", 604, 690, {"248", "250"}},
           {"Überbindemaß", 604, 711, {"100", "120"}}}}}}},
      {14,
       {kLasten_Page, {kMaterial_x, {"Material", {{"b", 418, 336, {"36.5", "40", "36.5000004"}}, {"d", 418, 362, {"30", "32"}}}}}}},
      {12,
       {kLasten_Page,
        {kNachweis_x,
         {"Nachweis",
          {{"elastische Tragfähigkeitsnachweise", 280, 306, {}},
           {"Nachweise in vertikaler Wandmittelachse", 280, 325, {}},
           {"Knicksicherheit", 270, 452, {}}}}}}},
      {21,
       {kLasten_Page,
        {kMaterial_x,
         {"Material",
          {{"Wanddicke", 315, 587, {"24", "25", "24.0000004"}},
           {"Achsabstand horizontal", 847, 556, {"3", "3.5", "3.0000004"}},
           {"Achsabstand vertikal", 847, 577, {"4", "4.5"}},
           {"Grundbewehrung horizontal", 847, 625, {"0", "1.5", "1.5000004"}},
           {"Grundbewehrung vertikal", 847, 646, {"0", "2"}},
           {"max. Bewehrungsgrad", 847, 694, {"8", "6", "7.9999996"}},
           {"Ankerkraft berechnen", 772, 726, {}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"Kriechen und Schwinden", 265, 330, {}},
           {"Mindestbewehrung für Wände", 352, 376, {}},
           {"Querbewehrung", 265, 419, {}},
           {"Hauptdruckspannungsnachweis", 265, 440, {}},
           {"Rissnachweis", 265, 486, {}},
           {"Begrenzung der Rissbreite", 265, 633, {}},
           {"Mindestbewehrung Zwang", 265, 654, {}},
           {"Querbewehrung Anteil", 420, 419, {"0.2", "0.25", "0.2000004"}},
           {"sigma Rd,max", 379, 461, {"0.75", "0.7", "0.7499996"}},
           {"Stabdurchmesser links", 326, 518, {"8", "10"}},
           {"Stabdurchmesser rechts", 426, 518, {"8", "12"}},
           {"Rissbreite", 399, 590, {"0.3", "0.25", "0.3000004"}}}}}}},
      {22,
       {kLasten_Page,
        {kMaterial_x,
         {"Material",
          {{"b", 433, 397, {"30", "35", "30.0000004"}},
           {"d", 433, 418, {"30", "32"}},
           {"Achsabstand", 433, 500, {"5", "4.5", "5.0000004"}},
           {"Grundbewehrung", 433, 556, {"0", "2.5"}},
           {"max. Bewehrungsgrad", 433, 612, {"8", "5"}}}}},
        {kNachweis_x,
         {"Nachweis",
          {{"Kriechen und Schwinden", 282, 326, {}},
           {"Mindestbewehrung für Stützen", 365, 380, {}},
           {"Knicknachweis", 282, 410, {}},
           {"Rissnachweis", 282, 435, {}},
           {"Begrenzung der Rissbreite", 282, 524, {}},
           {"Mindestbewehrung Zwang", 282, 544, {}},
           {"Stabdurchmesser", 376, 480, {"16", "20"}},
           {"Rissbreite", 395, 500, {"0.3", "0.2", "0.2000004"}}}}}}},
  };
  return s;
}

const Element& Element_Of(int number) {
  for (const Element& e : Elements())
    if (e.number == number) return e;
  return Elements().front();
}

// The sheet of an element opened by a double click on the plan.
std::string Open_Sheet(const Element& e) { return kPlan + "dblclick " + Num(e.x) + " " + Num(e.y) + "\n"; }

// The sheet left: mostly confirmed, else cancelled by its cross or Esc.
std::string Close_Sheet(Move_Random& r, std::string* name) {
  const int k = r.Below(10);
  if (k < 7) {
    *name += "; bestätigt";
    return kConfirm;
  }
  if (k < 9) {
    *name += "; abgebrochen";
    return kCancel;
  }
  *name += "; Esc";
  return "key Esc\n";
}

Sequence_Move Material_Sheet(Move_Random& r) {
  const Element_Sheet& s = r.Pick(Element_Sheets());
  const Element& e = Element_Of(s.number);
  const Sheet_Page& p = r.Pick(s.pages);
  std::string name = Element_Name(e) + ", " + p.page.name + ": ";
  std::string actions;
  // The elements that are not user-defined stay where they are clicked while
  // the plan has not moved: their sheet opens, and a value is typed as on any
  // page (Enter). Tab and Esc,
  // which a sheet that did not open needs, leave a field whose Tab opens no
  // next field untaken (Esc then cancels the sheet).
  std::string events =
      Open_Sheet(e) + Click(p.tab_x, kPage_y) +
      Play_Actions(r, p.page, 3, &actions, e.user_defined || r.plan_may_have_moved);
  name += actions;
  events += Close_Sheet(r, &name);
  return {name, events};
}

// A sheet opened and left without a change.
Sequence_Move Sheet_Opened(Move_Random& r) {
  const Element& e = r.Pick(Elements());
  std::string name = Element_Name(e) + " geöffnet";
  const int tab = r.Pick(std::vector<int>{kLasten_x, kMaterial_x, kNachweis_x});
  std::string events = Open_Sheet(e) + Click(tab, kPage_y);
  events += Close_Sheet(r, &name);
  return {name, events};
}

// The kind of a user-defined wall changed on its sheet (the list of kinds
// drops below the second box of the sheet's head); the new kind's pages
// come with their defaults.
Sequence_Move Kind_Change(Move_Random& r) {
  static const std::vector<Element> walls = {Element_Of(1), Element_Of(2), Element_Of(5), Element_Of(8), Element_Of(9)};
  static const std::vector<Action> kinds = {{"Holztafel", 480, 268, {}},  {"Mauerwerk", 480, 281, {}},
                                            {"Stahlbeton", 480, 295, {}}, {"Stahlverband", 480, 307, {}},
                                            {"frei", 480, 321, {}},       {"Vollholzwand", 480, 333, {}}};
  const Element& e = r.Pick(walls);
  const Action& kind = r.Pick(kinds);
  std::string name = Element_Name(e) + " wird " + kind.what;
  std::string events = Open_Sheet(e) + Click(kMaterial_x, kPage_y) + Click(583, 251) + Click(kind.x, kind.y);
  events += Close_Sheet(r, &name);
  return {name, events};
}

// Two or three elements selected and their common sheet ("Eigenschaften der
// ausgewählten Objekte", the toolbar's third button): its page "Lasten", or
// the material page of user-defined elements; then nothing selected.
Sequence_Move Group_Sheet(Move_Random& r) {
  const int n = 2 + r.Below(2);
  std::string events = kPlan + kPark + "key Ctrl+O\n";
  std::string name = "Auswahl";
  bool gemischt = false;
  const char* art = nullptr;
  for (int k = 0; k < n; ++k) {
    const Element& e = r.Chance(70) ? r.Pick(User_Defined()) : r.Pick(Elements());
    events += Click(e.x, e.y);
    name += " " + Num(e.number);
    gemischt = gemischt || (art != nullptr && std::string(art) != e.kind);
    art = e.kind;
  }
  events += Click(293, 70);
  const Element_Sheet& user = Element_Sheets().front();  // the user-defined wall's pages
  const Sheet_Page& p = r.Chance(50) ? kLasten_Page : user.pages[1];
  std::string actions;
  events += Click(p.tab_x, kPage_y) + Play_Actions(r, p.page, 2, &actions, true);
  name += ", gemeinsame Eigenschaften, " + std::string(p.page.name) + ": " + actions;
  // A changed block that would make elements of a mixed selection another
  // kind or material asks first (an answer the sequence cannot know it
  // needs): a mixed selection's sheet is left without taking it.
  if (gemischt) {
    const bool esc = r.Chance(50);
    name += esc ? "; Esc" : "; abgebrochen";
    events += esc ? std::string("key Esc\n") : kCancel;
  } else {
    events += Close_Sheet(r, &name);
  }
  events += kPark + "key Ctrl+O\n";
  return {name, events};
}

// ---------------------------------------------------------------------------
// The fastener sheet, from the timber frame wall 15 (page "Nachweis") or
// from the dowel-laminated wall 18 (page "Material"). Its first column
// holds the kinds and the kind of check, the second the dimensions (its
// layout follows the kind: the clicks there fall on whatever the kind
// shows), the third the options.

const std::vector<Action>& Fastener_Kinds() {
  static const std::vector<Action> k = {
      {"Nagel", 271, 284, {}},
      {"Klammer", 271, 302, {}},
      {"Holzschraube", 271, 321, {}},
      {"SPAX Senkkopf Teilgewinde", 271, 340, {}},
      {"SPAX Tellerkopf", 271, 358, {}},
      {"SPAX Vollgewinde", 271, 376, {}},
      {"ASSY VG Zylinderkopf", 271, 395, {}},
      {"ASSY VG Senkkopf", 271, 413, {}},
      {"Sondernagel", 271, 432, {}},
  };
  return k;
}

const Page kFastener_Details = {"Verbindungsmittel",
                                {{"vereinfachter Nachweis", 271, 462, {}},
                                 {"genauer Nachweis", 271, 480, {}},
                                 {"Bemessungswerte-Verfahren", 271, 515, {}},
                                 {"a_v", 307, 556, {"100", "80", "100.004"}},
                                 {"Dimension oben links", 519, 304, {}},
                                 {"Dimension 2. Zeile", 519, 324, {}},
                                 {"Dimension 3. Zeile", 519, 344, {}},
                                 {"Dimension 4. Zeile", 519, 365, {}},
                                 {"Dimension Mitte oben", 604, 304, {}},
                                 {"Dimension Mitte 3. Zeile", 604, 344, {}},
                                 {"Dimension rechts oben", 688, 304, {}},
                                 {"Länge (Klammer) 45", 519, 389, {}},
                                 {"Länge (Klammer) 55", 519, 430, {}},
                                 {"Länge (Klammer) 65", 604, 389, {}},
                                 {"Länge (Nagel) / Feld darunter", 519, 430, {}},
                                 {"freie Parameter (Nagel)", 519, 455, {}},
                                 {"freie Parameter (Klammer)", 519, 545, {}},
                                 {"freie Parameter l (Nagel)", 545, 500, {"60", "70", "60.004"}},
                                 {"Option oben", 757, 284, {}},
                                 {"Option zweite", 757, 305, {}},
                                 {"Option Fv,Rk erhöhen", 757, 380, {}}}};

}  // namespace

Sequence_Move Design_Code_Move(bool din) {
  return {din ? "nach DIN" : "nach Eurocode", kModel + (din ? Click(565, 743) : Click(676, 742))};
}

Sequence_Move Sheet_Value_Move(int element, const std::string& page, const std::string& field,
                               const std::string& value) {
  for (const Element_Sheet& sheet : Element_Sheets()) {
    if (sheet.number != element) continue;
    for (const Sheet_Page& p : sheet.pages) {
      if (page != p.page.name) continue;
      for (const Action& a : p.page.actions)
        if (field == a.what && !a.values.empty())
          return {Element_Name(Element_Of(element)) + ", " + page + ": " + field + " = " + value + "; bestätigt",
                  Open_Sheet(Element_Of(element)) + Click(p.tab_x, kPage_y) + Type(a.x, a.y, value) + kConfirm};
    }
  }
  return {"unbekanntes Feld " + field + " auf " + page + " des Elements " + Num(element), ""};
}

std::vector<Sheet_Number_Field> Sheet_Number_Fields() {
  std::vector<Sheet_Number_Field> out;
  for (const Element_Sheet& sheet : Element_Sheets())
    for (const Sheet_Page& p : sheet.pages)
      for (const Action& a : p.page.actions)
        if (!a.values.empty()) out.push_back({sheet.number, p.page.name, a.what});
  return out;
}

Sequence_Move Frame_Fastener_Kind(const std::string& kind) {
  for (const Action& a : Fastener_Kinds())
    if (kind == a.what)
      return {Element_Name(Element_Of(15)) + ", Verbindungsmittel: " + kind + "; OK; bestätigt",
              Open_Sheet(Element_Of(15)) + Click(kNachweis_x, kPage_y) + Click(330, 505) + Click(a.x, a.y) +
                  Click(1011, 833) + kConfirm};
  return {"unbekanntes Verbindungsmittel " + kind, ""};
}

namespace {

Sequence_Move Fastener_Sheet(Move_Random& r) {
  const bool frame = r.Chance(75);
  const Element& e = Element_Of(frame ? 15 : 18);
  std::string events = Open_Sheet(e) + (frame ? Click(kNachweis_x, kPage_y) + Click(330, 505)
                                              : Click(kMaterial_x, kPage_y) + Click(795, 470));
  std::string name = Element_Name(e) + ", Verbindungsmittel: ";
  const Action& kind = r.Pick(Fastener_Kinds());
  if (r.Chance(80)) {
    events += Click(kind.x, kind.y);
    name += kind.what;
  }
  std::string details;
  if (r.Chance(70)) events += Play_Actions(r, kFastener_Details, 3, &details, true);
  if (!details.empty()) name += (name.back() == ' ' ? "" : ", ") + details;
  if (r.Chance(80)) {
    events += Click(1011, 833);  // OK
    name += "; OK";
  } else {
    events += Click(267, 833);  // cancel
    name += "; abgebrochen";
  }
  events += Close_Sheet(r, &name);
  return {name, events};
}

// ---------------------------------------------------------------------------
// The plan.

// An element dragged by a few points: along its own axis (the point stays on
// it), or a user-defined one also across.
Sequence_Move Plan_Drag(Move_Random& r) {
  const bool any = r.Chance(50);
  const Element& e = any ? r.Pick(Elements()) : r.Pick(User_Defined());
  const int d = r.Pick(std::vector<int>{-24, -12, -6, 6, 12, 24});
  int dx = e.along_x ? d : 0, dy = e.along_x ? 0 : d;
  if (!any && r.Chance(50)) std::swap(dx, dy);
  const std::string events = kPlan + Move_To(e.x, e.y) + "mouse " + Num(e.x) + " " + Num(e.y) + " down\n" +
                             Move_To(e.x + dx / 2, e.y + dy / 2) + Move_To(e.x + dx, e.y + dy) + "mouse " +
                             Num(e.x + dx) + " " + Num(e.y + dy) + " up\n" + kPark;
  return {Element_Name(e) + " gezogen um (" + Num(dx) + ", " + Num(dy) + ")", events};
}

// The side panel: the selected element shifted by dx, dy or turned, maybe
// as a duplicate; then nothing selected.
Sequence_Move Plan_Panel(Move_Random& r) {
  const Element& e = r.Pick(User_Defined());
  std::string events = kPlan + Click(e.x, e.y);
  std::string name = Element_Name(e) + " ausgewählt, ";
  const bool duplicate = r.Chance(25);
  if (r.Chance(60)) {
    const std::string dx = r.Pick(std::vector<std::string>{"0", "0.1", "-0.25", "0.0004", "0.0000004"});
    const std::string dy = r.Pick(std::vector<std::string>{"0", "0.2", "-0.1"});
    events += Type(133, 415, dx) + Type(133, 437, dy);
    if (duplicate) events += Click(26, 490);
    events += Click(93, 464);
    name += "verschoben um dx = " + dx + ", dy = " + dy;
    if (duplicate) events += Click(26, 490);
  } else {
    const std::string angle = r.Pick(std::vector<std::string>{"15", "-30", "90", "0.01"});
    events += Type(133, 541, angle);
    if (duplicate) events += Click(26, 594);
    events += Click(93, 568);
    name += "verdreht um " + angle + "°";
    if (duplicate) events += Click(26, 594);
  }
  if (duplicate) name += " als Duplikat";
  events += kPark + "key Ctrl+O\n";
  return {name, events};
}

// Deleted (Del over it) or cut (selected, Ctrl+X); only user-defined ones,
// so that the elements of the material sheets stay where they are clicked.
Sequence_Move Deleted(const Element& e) {
  return {Element_Name(e) + " gelöscht", kPlan + kPark + Move_To(e.x, e.y) + "key Del\n" + kPark};
}

Sequence_Move Plan_Delete(Move_Random& r) {
  const Element& e = r.Pick(User_Defined());
  if (r.Chance(50)) return Deleted(e);
  return {Element_Name(e) + " ausgeschnitten",
          kPlan + kPark + Click(e.x, e.y) + "key Ctrl+X\n" + kPark + "key Ctrl+O\n"};
}

// Copied (selected, Ctrl+C or the panel's button) and pasted at a free
// place of the plan.
Sequence_Move Plan_Copy_Paste(Move_Random& r) {
  const Element& e = r.Pick(Elements());
  const Point p = r.Pick(kFree_Places);
  const bool buttons = r.Chance(40);
  std::string events = kPlan + kPark + Click(e.x, e.y);
  events += buttons ? Click(41, 353) : Move_To(e.x, e.y) + "key Ctrl+C\n";
  events += buttons ? Click(144, 353) : Move_To(p.x, p.y) + "key Ctrl+V\n";
  events += Move_To(p.x + 4, p.y + 2) + Click(p.x + 4, p.y + 2) + kPark + "key Ctrl+O\n";
  return {Element_Name(e) + " kopiert und eingefügt bei (" + Num(p.x) + ", " + Num(p.y) + ")" +
              (buttons ? " mit den Knöpfen" : ""),
          events};
}

// A new wall of the default kind, placed at a free place.
Sequence_Move Plan_New_Wall(Move_Random& r) {
  const Point p = r.Pick(kFree_Places);
  return {"neue Wand bei (" + Num(p.x) + ", " + Num(p.y) + ")",
          kPlan + Click(205, 70) + Move_To(p.x, p.y) + Click(p.x, p.y) + kPark};
}

// Undo (Ctrl+Z); when a redo is pending the program asks with its sheet
// "UNDO oder REDO": left with Esc, or REDO chosen.
Sequence_Move Undo(Move_Random&) { return {"Rückgängig", kPlan + kPark + "key Ctrl+Z\nkey Esc\n"}; }
Sequence_Move Redo(Move_Random&) {
  return {"Rückgängig, sonst Wiederherstellen", kPlan + kPark + "key Ctrl+Z\n" + Click(392, 177) + "key Esc\n"};
}

// ---------------------------------------------------------------------------
// The wall table: a coordinate near the example's (rows in the order of the
// table: the walls, then the columns), a row deleted (user-defined walls
// only), a row's sheet opened and left.

struct Table_Row {
  int number;
  double xa, ya, xe, ye;  // columns: xe, ye unused
};
const std::vector<Table_Row>& Table_Rows() {
  static const std::vector<Table_Row> t = {
      {1, 0.0, 0.12, 4.5, 0.12},  {2, 7.0, 0.12, 12.0, 0.12}, {3, 0.0, 9.88, 5.0, 9.88},     {4, 8.0, 9.88, 12.0, 9.88},
      {5, 0.12, 0.24, 0.12, 4.0}, {6, 0.12, 6.0, 0.12, 9.76}, {7, 11.88, 0.24, 11.88, 9.76}, {8, 6.0, 2.0, 6.0, 7.0},
      {9, 0.24, 5.0, 4.5, 5.0},   {12, 9.0, 6.5, 9.0, 9.5},   {13, 7.0, 3.0, 9.5, 3.0},      {15, 1.0, 8.0, 3.5, 8.0},
      {17, 2.0, 1.0, 2.0, 3.5},   {18, 7.0, 1.2, 10.0, 1.2},  {19, 10.5, 0.5, 10.5, 4.5},    {21, 1.0, 6.5, 4.5, 6.5},
      {10, 9.0, 5.0, 0, 0},       {11, 3.0, 7.5, 0, 0},       {14, 3.0, 2.5, 0, 0},          {16, 4.5, 8.5, 0, 0},
      {20, 7.5, 8.5, 0, 0},       {22, 8.0, 6.0, 0, 0},
  };
  return t;
}
int Row_y(int row) { return 107 + (row * 397) / 20; }

Sequence_Move Table_Edit(Move_Random& r) {
  const int row = r.Below(static_cast<int>(Table_Rows().size()));
  const Table_Row& t = Table_Rows()[static_cast<std::size_t>(row)];
  const bool column = row >= 16;
  const int field = r.Below(column ? 2 : 4);
  static const int kX[] = {292, 363, 435, 507};
  static const char* const kName[] = {"xa", "ya", "xe", "ye"};
  const double old = field == 0 ? t.xa : field == 1 ? t.ya : field == 2 ? t.xe : t.ye;
  const double delta = r.Pick(std::vector<double>{-0.25, -0.1, 0.1, 0.25, 0.0004, 0.0000004});
  const std::string value = Fixed(old + delta, 7);
  return {"Tabelle Zeile " + Num(row + 1) + " (Element " + Num(t.number) + "), " + kName[field] + " = " + value,
          kTable + Type(kX[field], Row_y(row), value)};
}

Sequence_Move Table_Row_Action(Move_Random& r) {
  if (r.Chance(40)) {
    const int row = r.Below(9);
    return {"Tabelle Zeile " + Num(row + 1) + " gelöscht", kTable + Click(786, Row_y(row))};
  }
  const int row = r.Below(static_cast<int>(Table_Rows().size()));
  const bool confirm = r.Chance(60);
  return {"Tabelle Zeile " + Num(row + 1) + " Eigenschaften geöffnet; " + (confirm ? "Enter" : "Esc"),
          kTable + Click(758, Row_y(row)) + (confirm ? "key Enter\n" : "key Esc\n")};
}

// ---------------------------------------------------------------------------
// Tab 1.

Sequence_Move Model_Values(Move_Random& r) {
  static const Page p = {"Gebäudemodell",
                         {{"h oberhalb", 475, 406, {"6.5", "6.4"}},
                          {"h Wandscheiben", 475, 465, {"2.75", "2.8", "2.7504"}},
                          {"h unterhalb", 475, 512, {"3", "3.1"}},
                          {"Lx", 711, 548, {"12", "12.5", "12.0004"}},
                          {"oy", 526, 576, {"0", "0.1"}},
                          {"Ly", 917, 601, {"10", "10.5"}},
                          {"ox", 526, 638, {"0", "0.2"}},
                          {"Dachneigung", 925, 290, {"35", "30", "35.0004"}},
                          {"Anzahl der Geschosse", 667, 691, {"3", "4"}},
                          {"h_F", 930, 691, {"2.75", "2.9"}}}};
  std::string name;
  const std::string events = kModel + Play_Actions(r, p, 2, &name);
  for (const char* field : {"Lx = ", "Ly = ", "ox = ", "oy = "})
    if (name.find(field) != std::string::npos) r.plan_may_have_moved = true;
  return {"Gebäudemodell: " + name, events};
}

Sequence_Move Design_Code(Move_Random& r) { return Design_Code_Move(r.Chance(50)); }

// The annex sheet: a set chosen, confirmed or cancelled.
Sequence_Move Annex(Move_Random& r) {
  const bool standard = r.Chance(50);
  const bool ok = r.Chance(75);
  return {std::string("Anwendungsdokument ") + (standard ? "EC-Standardparameter" : "Deutschland") +
              (ok ? "; bestätigt" : "; abgebrochen"),
          kModel + Click(910, 745) + (standard ? Click(613, 441) : Click(582, 466)) +
              (ok ? Click(758, 640) : Click(523, 640))};
}

// The roof shape picker: flat roof or hipped roof.
Sequence_Move Roof_Shape(Move_Random& r) {
  const bool flat = r.Chance(50);
  return {flat ? "Dachform Flachdach" : "Dachform Walmdach",
          kModel + Click(716, 313) + (flat ? Click(472, 441) : Click(802, 446))};
}

Sequence_Move Model_Pages(Move_Random& r) {
  static const std::vector<std::pair<int, Page>> pages = {
      {125,
       {"Bremslasten",
        {{"Anzahl", 417, 194, {"0", "1"}},
         {"x", 270, 314, {"1.25", "6", "1.2504"}},
         {"Px", 526, 314, {"4.25", "10"}},
         {"Py", 356, 314, {"0", "2.25"}}}}},
      {147,
       {"Erddruck",
        {{"Erddruck ein/aus", 217, 225, {}}, {"x", 270, 288, {"1.75", "6"}}, {"Px", 526, 288, {"4.75", "20", "4.7504"}}}}},
      {169,
       {"Erdbebenlasten",
        {{"keine", 217, 199, {}},
         {"manuell", 317, 199, {}},
         {"Anzahl", 307, 268, {"1", "2"}},
         {"x", 270, 328, {"1.5", "6"}},
         {"Py", 356, 328, {"2.5", "5", "2.5004"}},
         {"Px", 526, 328, {"4.5", "3"}}}}},
      {191,
       {"Imperfektionen",
        {{"keine", 217, 199, {}},
         {"manuell", 317, 199, {}},
         {"automatisch", 443, 199, {}},
         {"Anzahl", 307, 268, {"1", "2"}},
         {"x", 270, 328, {"1.125", "6"}},
         {"Px", 526, 328, {"4.125", "2"}},
         {"Schiefstellung", 397, 357, {"3", "5", "3.004"}},
         {"ausgeschlossen", 233, 537, {}}}}},
      {227,
       {"Steifigkeiten",
        {{"Anteil Biegemomente", 867, 622, {"50", "40", "50.4"}},
         {"Anteil Vertikallasten", 867, 661, {"0", "10"}},
         {"Anteil Wölbkraft", 867, 702, {"0", "5"}}}}},
      {103,
       {"Windlasten",
        {{"Wind von hinten", 555, 332, {}},
         {"Wind von links", 427, 411, {}},
         {"Wind von rechts", 649, 411, {}},
         {"Wind von vorne", 555, 492, {}},
         {"q_ref autom.", 986, 586, {}},
         {"Höhenfaktor autom.", 986, 636, {}},
         {"q_ref,eff autom.", 986, 661, {}},
         {"q_ref", 920, 586, {"0.39", "0.47", "0.3904"}},
         {"Höhe über NN", 920, 611, {"60", "120", "60.0004"}},
         {"Höhenfaktor", 920, 636, {"1", "1.1"}},
         {"q_ref,eff", 920, 661, {"0.39", "0.52"}}}}},
  };
  const auto& [y, page] = r.Pick(pages);
  std::string name;
  const std::string events = kModel + Click(80, y) + Play_Actions(r, page, 3, &name);
  return {std::string(page.name) + ": " + name, events};
}

// Tab 2, the slab: the edges of the load scheme "standard". The slab's
// entry stands below the walls' panel only while the walls' page is shown.
Sequence_Move Slab(Move_Random& r) {
  static const Page p = {"Deckenplatte",
                         {{"Rand links", 50, 292, {"0", "0.1", "0.1000004"}},
                          {"Rand oben", 96, 246, {"0", "0.2"}},
                          {"Rand rechts", 141, 292, {"0", "0.3"}},
                          {"Rand unten", 96, 338, {"0", "0.4", "0.0000004"}}}};
  std::string name;
  const std::string events = "tab 2\n" + Click(76, 67) + Click(73, 133) + Play_Actions(r, p, 2, &name);
  r.plan_may_have_moved = true;
  return {"Deckenplatte: " + name, events};
}

// ---------------------------------------------------------------------------
// Tab 4: an action's factors and switches, the loads of a load case.

Sequence_Move Action_Page(Move_Random& r) {
  static const Page p = {"Einwirkung",
                         {{"automatisch festlegen", 727, 455, {}},
                          {"Klasse der Lasteinwirkungsdauer auto", 777, 414, {}},
                          {"sup", 785, 477, {"1.5", "1.45", "1.5004"}},
                          {"inf", 885, 477, {"0", "0.1"}},
                          {"psi0", 785, 501, {"0.7", "0.65", "0.7004"}},
                          {"psi1", 885, 501, {"0.5", "0.45"}},
                          {"psi2", 985, 501, {"0.3", "0.25"}},
                          {"psi2E", 885, 525, {"0.24", "0.2"}}}};
  const int action = 1 + r.Below(3);
  static const int kRow[] = {0, 85, 126, 165};
  std::string events = "tab 4\n" + Click(63, 65);
  std::string name = "Einwirkung " + Num(action);
  if (r.Chance(25)) {
    events += Click(195, kRow[action]);
    name += " ein/aus";
  } else {
    std::string actions;
    events += Click(293, kRow[action]) + Play_Actions(r, p, 3, &actions);
    name += ": " + actions;
  }
  return {name, events};
}

Sequence_Move Load_Case(Move_Random& r) {
  const int lc = 1 + r.Below(2);
  std::string events = "tab 4\n" + Click(63, 88) + Click(300, lc == 1 ? 85 : 125);
  std::string name = "Lastfall " + Num(lc);
  if (r.Chance(40)) {
    events += Click(99, 129);
    name += ", Automatik umgeschaltet";
  }
  const int n = 1 + r.Below(2);
  for (int k = 0; k < n; ++k) {
    const bool column = r.Chance(30);
    const int row = column ? r.Below(6) : r.Below(16);
    const int x = column ? 629 : r.Pick(std::vector<int>{629, 719, 809});
    const int y = column ? 505 + 22 * row : 100 + (row * 439) / 20;
    const std::string value = r.Pick(std::vector<std::string>{"0", "2.5", "-1.2", "8.8801", "8.8800004"});
    events += Type(x, y, value);
    name += std::string(column ? ", Stütze Zeile " : ", Wand Zeile ") + Num(row + 1) + " = " + value;
  }
  return {name, events};
}

// ---------------------------------------------------------------------------
// The calculations.

Sequence_Move Tab_3(Move_Random&) { return Calculation_Move(3); }
Sequence_Move Tab_5(Move_Random&) { return Calculation_Move(5); }
Sequence_Move Print(Move_Random&) { return Calculation_Move(0); }
Sequence_Move Save(Move_Random&) { return Calculation_Move(-1); }

}  // namespace

const std::vector<Move_Maker>& Edit_Moves() {
  // Weighted by repetition: the sheets offer the most.
  static const std::vector<Move_Maker> m = {
      &Material_Sheet,  &Material_Sheet, &Material_Sheet, &Material_Sheet, &Sheet_Opened, &Kind_Change,
      &Group_Sheet,     &Fastener_Sheet, &Fastener_Sheet, &Plan_Drag,      &Plan_Panel,   &Plan_Delete,
      &Plan_Copy_Paste, &Plan_New_Wall,  &Undo,           &Redo,           &Table_Edit,   &Table_Row_Action,
      &Model_Values,    &Design_Code,    &Design_Code,    &Annex,          &Roof_Shape,   &Model_Pages,
      &Model_Pages,     &Slab,           &Action_Page,    &Load_Case,
  };
  return m;
}

Sequence_Move Element_Deleted(int element) {
  for (const Element& e : Elements())
    if (e.number == element) return Deleted(e);
  return {"Element " + Num(element) + " (nicht im Beispiel)", ""};
}

Sequence_Move Two_New_Walls_At_One_Place() {
  const Point p = kFree_Places[0];
  const std::string one = kPlan + Click(205, 70) + Move_To(p.x, p.y) + Click(p.x, p.y) + kPark;
  return {"zwei neue Wände bei (" + Num(p.x) + ", " + Num(p.y) + ")", one + one};
}

Sequence_Move Calculation_Move(int which) {
  switch (which) {
    case 3:
      return {"[Register 3]", "tab 3\n"};
    case 5:
      return {"[Register 5]", "tab 5\n"};
    case 0:
      return {"[drucken]", "click \"drucken\"\nclick \"im Viewer einsehen\"\n"};
    default:
      return {"[speichern]", "click \"speichern\"\n"};
  }
}

const std::vector<Move_Maker>& Calculation_Moves() {
  static const std::vector<Move_Maker> m = {&Tab_3, &Tab_5, &Tab_5, &Print, &Save};
  return m;
}

Edit_Sequence Random_Edit_Sequence(std::uint32_t seed, int edits) {
  Move_Random r(seed);
  std::vector<Sequence_Move> moves;
  for (int k = 0; k < edits; ++k) {
    if (r.Chance(40)) moves.push_back(r.Pick(Calculation_Moves())(r));
    moves.push_back(r.Pick(Edit_Moves())(r));
  }
  moves.push_back(r.Pick(Calculation_Moves())(r));
  Edit_Sequence s = Fixed_Sequence(moves);
  s.seed = seed;
  return s;
}

Edit_Sequence Fixed_Sequence(const std::vector<Sequence_Move>& moves) {
  Edit_Sequence s;
  for (const Sequence_Move& m : moves) {
    s.names.push_back(m.name);
    s.script += "# " + m.name + "\n" + m.events;
  }
  s.script += "click \"Ende\"\n";
  return s;
}

}  // namespace kuvo_test
