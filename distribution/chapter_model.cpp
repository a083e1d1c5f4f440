// Document chapter "Gebäudemodell": principle sketch with the building's
// dimensions and roof, the options of the stiffness model of the load
// distribution, and the codes the calculation rests on.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/cformat.h"
#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/extremes.h"
#include "distribution/splitopts.h"
#include "loads/storey_tables.h"
#include "loads/wind_data.h"
#include "document/doc_table.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"
#include "model/project_settings.h"

namespace kuvo {

namespace {

// Print_System tests this switch together with kDS_Geometrie; a 0 in either drops the whole
// chapter, the list of codes included.
constexpr int kDS_Gebaeudemodell = 1;
constexpr int kDS_Geometrie = 2;

// Layout of the text block beside the sketch (drawing units of the
// picture frame 2150 × 1500).
constexpr int kText_x = 960;
// Lies 70 units right of kText_x, which leaves room for the flag picture that Flag_Row places at
// kText_x.
constexpr int kFlag_Text_x = 1030;  // text of a flag row, right of its flag
constexpr int kProzent_x = 1690;
// A step of one pitch gives the next row and a step of two leaves a blank line, which is how
// Print_Sketch sets its groups apart.
constexpr int kZeile = 50;          // line pitch

// The text goes in as an argument of "%s", never as the format itself, so a "%" in it (as in the
// stiffness percentages) is printed as it stands.
void Text(FILE* doc, int x, int y, const std::string& text) {
  qdl::Write_Data(doc, " 2 %d %d %s\n", x, y, Quote_Text(text).c_str());
}

// A heading of the text block, bold by a second print 2 units to the right.
void Doppel_Text(FILE* doc, int y, const char* text) {
  Text(doc, kText_x, y, text);
  Text(doc, kText_x + 2, y, text);
}

// schalter is used directly as an index into Aufteilung_Schalter, so callers must pass one of the
// AS_ constants. Any value other than 0 shows the OK flag.
void Flag_Row(FILE* doc, int y, int schalter, const char* text) {
  const bool on = Basics().Aufteilung_Schalter[static_cast<size_t>(schalter)] != 0;
  qdl::Grafic_Picture(doc, kText_x, y, on ? "%FONT%\\OK-Flag.ocm" : "%FONT%\\NO-Flag.ocm");
  Text(doc, kFlag_Text_x, y, text);
}

// The picture of a roof form: one per form below 10, one "X" for the others.
std::string Picture_Name(const char* stem, int dachform) {
  // "%%" comes out as a single "%", so the stem "Dach" gives "%FONT%\Dach3.ocm" for form 3 and
  // "%FONT%\DachX.ocm" for form 10 or above.
  return dachform >= 10 ? Format_String("%%FONT%%\\%sX.ocm", stem)
                        : Format_String("%%FONT%%\\%s%d.ocm", stem, dachform);
}

// Solid timber walls of a kind (0 Brettsperrholz, 1 Brettstapel).
int Count_Solid_Timber_Walls(int wall_type) {
  int n = 0;
  // The condition adds 1 or 0 per object. The test on Stuetze keeps columns out of the count, and
  // Wandtyp is compared only for objects of solid timber.
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    n += o->Eigenschaften.Material == MAT_VOLLHOLZ && o->Eigenschaften.Stuetze == 0 &&
         o->Eigenschaften.Vollholz.Wandtyp == wall_type;
  return n;
}

// Walls (0) and columns (1) both count, so a material that occurs only in columns still brings its
// code into the list of Print_Normen.
bool Has_Material(int material) {
  return Count_Objects_of_Material(material, 0) > 0 || Count_Objects_of_Material(material, 1) > 0;
}

// The dimensions on the left stand at fixed places that match the System picture. The text on the
// right is set by a running y, so each group moves down with whatever was printed before it.
void Print_Sketch(FILE* doc) {
  const Basics_Daten& b = Basics();
  const int titles[3] = {0, 1, 0};
  qdl::Begin_Grafic_Block(doc, titles, {"Prinzipskizze"}, nullptr, {}, -2, "0 2150 1500 0");
  qdl::Grafic_Picture(doc, 50, 0, Picture_Name("System", b.Dachform));
  qdl::Write_Text_Line(doc, "7 3");
  qdl::Write_Data(doc, " 2   0  375 «%6.2f m»\n", b.Hoehe_oben);
  qdl::Write_Data(doc, " 2   0  650 «%6.2f m»\n", b.Hoehe_Wand);
  qdl::Write_Data(doc, " 2   0  790 «%6.2f m»\n", b.Hoehe_unten);
  qdl::Write_Data(doc, " 2 250 1030 «%6.2f m»\n", b.ox);
  // The offset oy at the left edge like the heights, clear of the origin's
  // arrow (at x 144 ... 156 down to y 1130) that it stands under.
  qdl::Write_Data(doc, " 2   0 1150 «%6.2f m»\n", b.oy);
  qdl::Write_Data(doc, " 2 720 1250 «%6.2f m»\n", b.Ly);
  qdl::Write_Data(doc, " 2 385 1480 «%6.2f m»\n", b.Lx);
  qdl::Write_Text_Line(doc, "7 4");
  // From here y is the line of the next heading: 100 under the single line of a flat roof, 450
  // under the roof picture with its two text lines.
  int y = 0;
  if (b.Dachform == 0) {
    Text(doc, kText_x, 36, "Dachform: Flachdach");
    y = 100;
  } else {
    qdl::Grafic_Picture(doc, kText_x, 0, Picture_Name("Dach", b.Dachform));
    // Entry 10 of Dachform_Name serves every form outside 0 to 10, which keeps the index inside
    // the table; form 12, for example, takes the name of entry 10 and the "X" picture.
    const int form = b.Dachform >= 0 && b.Dachform <= 10 ? b.Dachform : 10;
    Text(doc, kText_x, 300, std::string("Dachform: ") + Dachform_Name[form]);
    char buf[64];
    Format_Text(buf, sizeof buf, "Dachneigung: %.1f°", b.Dachneigung);
    Text(doc, kText_x, 350, buf);
    y = 450;
  }
  Doppel_Text(doc, y, "Abschätzung der Plattensteifigkeit");
  static const char* const kAnteil[3] = {"zur Aufnahme der Biegemomente:", "zur Aufnahme der Vertikallasten:",
                                         "Berücksichtigung der Wölbkraft:"};
  // y is advanced before each print, so the heading keeps its own line. With a flat roof the
  // heading stands at 100, the rows at 150, 200 and 250, and the lead-in below at 350 and 400.
  for (int i = 0; i < 3; ++i) {
    y += kZeile;
    Text(doc, kText_x, y, kAnteil[i]);
    char buf[32];
    // The value is already held in percent and is printed without a factor of 100.
    Format_Text(buf, sizeof buf, "%.0f %%", b.Platten_Steifigkeit[static_cast<size_t>(i)]);
    Text(doc, kProzent_x, y, buf);
  }
  y += 2 * kZeile;
  Text(doc, kText_x, y, "Die Steifigkeiten der Wandscheiben gegenüber einer hori-");
  y += kZeile;
  Text(doc, kText_x, y, "zontalen Scheibenbeanspruchung werden ermittelt aus:");
  // Remembers where the lead-in ended. Every group below moves y on before it prints, so an
  // unchanged y later means that no group was printed.
  const int lead_in = y;
  if (Count_Objects_with_Material(MAT_HOLZ) > 0) {
    y += 2 * kZeile;
    Doppel_Text(doc, y, "Holztafeln:");
    const struct {
      int schalter;
      const char* text;
    } rows[4] = {{AS_NACHGIEBIGKEIT_VM, "Nachgiebigkeit der Verbindungsmittel"},
                 {AS_SCHUBBEANSPRUCHUNG_BEPLANKUNG, "Schubbeanspruchung der Beplankung"},
                 {AS_NORMALKRAFT_RANDRIPPEN, "Normalkraftbeanspruchung der Randrippen"},
                 {AS_QUERDRUCK_RANDRIPPE, "Querdruckpressung der Randrippe auf dem Untergurt"}};
    // The step is made inside the argument, so each row is passed the y already moved on and y
    // ends on the last row printed.
    for (const auto& r : rows) Flag_Row(doc, y += kZeile, r.schalter, r.text);
  }
  // The bending and shear switches hold for Brettsperrholz walls too.
  const bool brettsperrholz = Count_Solid_Timber_Walls(0) > 0;
  const bool massiv =
      Count_Objects_with_Material(MAT_MAUERWERK) > 0 || Count_Objects_with_Material(MAT_STAHLBETON) > 0;
  if (massiv || brettsperrholz) {
    y += 2 * kZeile;
    // Without Brettsperrholz the enclosing condition guarantees that massiv holds, so the first
    // case needs no further test; the other two depend on whether concrete or masonry is present
    // as well.
    Doppel_Text(doc, y, !brettsperrholz ? "Stahlbetonwände und Mauerwerk:"
                        : massiv        ? "Stahlbetonwände, Mauerwerk und Brettsperrholzwände:"
                                        : "Brettsperrholzwände:");
    Flag_Row(doc, y += kZeile, AS_BIEGEVERFORMUNG, "Biegeverformung");
    Flag_Row(doc, y += kZeile, AS_SCHUBVERFORMUNG, "Schubverformung");
  }
  if (Count_Objects_with_Material(MAT_STAHL) > 0) {
    y += 2 * kZeile;
    Doppel_Text(doc, y, "Stahlverbände:");
    Flag_Row(doc, y += kZeile, AS_ELASTIZITAET_RIEGEL, "Elastizität der Riegel");
    Flag_Row(doc, y += kZeile, AS_ELASTIZITAET_STIELE, "Elastizität der Stiele");
    Flag_Row(doc, y += kZeile, AS_ELASTIZITAET_DIAGONALEN, "Elastizität der Diagonalen");
  }
  // Walls whose stiffness no switch governs, where nothing else follows
  // the lead-in (it stood alone with user-defined walls only). Beside the
  // groups above they find no room in the picture frame.
  if (y == lead_in) {
    // The two groups do not exclude each other: with both kinds of wall present, the second
    // follows two pitches below the first.
    if (Count_Objects_of_Material(MAT_FREI, 0) > 0) {
      y += 2 * kZeile;
      Doppel_Text(doc, y, "benutzerdefinierte Wandscheiben:");
      Text(doc, kText_x, y += kZeile, "Federsteifigkeit C wie eingegeben");
    }
    if (Count_Solid_Timber_Walls(1) > 0) {
      y += 2 * kZeile;
      Doppel_Text(doc, y, "Brettstapelwände:");
      Text(doc, kText_x, y += kZeile, "Schubverformung der Lamellen");
    }
  }
  // The -1 record ends the picture block opened above. Write_Raw is given the line ends
  // explicitly, here with a blank line after the record.
  qdl::Write_Raw(doc, " -1\n\n");
}

void Print_Normen(FILE* doc) {
  const Extraloads_Daten& x = Extraloads();
  // Decides both the EC8 row and, under the Eurocodes, the extra note on the German annex.
  const bool erdbeben = Geschosslast_Rows_in_Use(x.Anzahl_EQ) > 0 && x.EQ_Modus == 2 && x.EQ_nicht_erforderlich == 1;
  const bool beton = Has_Material(MAT_STAHLBETON);
  const bool stahl = Has_Material(MAT_STAHL);
  const bool holz = Has_Material(MAT_HOLZ);
  const bool mauerwerk = Has_Material(MAT_MAUERWERK);
  using doc::Align;
  // One row per code in use: what it covers.
  struct Norm {
    // Rows with false are skipped in both tables. The Eurocode table takes kurz and lang, the DIN
    // table takes din, and bezug serves both.
    bool used;
    const char* kurz;
    const char* lang;
    const char* din;
    const char* bezug;
  };
  // The order here is the order printed. The first two rows apply to every building; the others
  // depend on the materials or the earthquake loads.
  const Norm normen[] = {
      {true, "EC0", "EN 1990:2010", "DIN 1055-100", "Lastfaktoren, Überlagerungsregeln"},
      {true, "EC1", "EN 1991-1-4:2010", "DIN 1055-4", "Windlastermittlung"},
      {beton, "EC2", "EN 1992-1-1:2011", "DIN 1045-1", "Stahlbetonnachweise"},
      {stahl, "EC3", "EN 1993-1-1:2010", "DIN 18800", "Stahlbaunachweise"},
      {holz, "EC5", "EN 1995-1-1:2010", "DIN 1052:2004-08", "Holzbaunachweise"},
      {mauerwerk, "EC6", "EN 1996-1-1:2013", "DIN 1053-100", "Mauerwerksnachweise"},
      {erdbeben, "EC8", "EN 1998-1:2010", "DIN 4149:2005-04", "Erdbebenersatzlasten"},
  };
  // Code 0 selects the DIN table in the else branch; any other value selects the Eurocode table
  // with its notes on the annex.
  if (Get_Design_Code() != 0) {
    const bool anhang = Get_Print_Switch(DS_NAD_PARAMETER) != 0;
    const char* name = Get_Activ_NADName();
    // std::strcmp and "%s" below both need a valid pointer, so a null name is replaced first.
    if (name == nullptr) name = "";
    const bool standard = std::strcmp(name, "Deutschland") == 0 || std::strcmp(name, "EC-Standardparameter") == 0;
    // The empty first note sets a blank line below the table. The sentence ends in a comma when
    // the line on the parameters follows, otherwise in a full stop.
    std::vector<std::string> notes = {
        "", Format_String("Die Berechnung erfolgt auf der Basis von ╬HEurocode╬r im Zusammenhang mit dem nationalen "
                          "Anwendungsdokument ╬H%s╬r%s%s",
                          name, standard ? "" : " (benutzerdefiniert)", anhang ? "," : ".")};
    if (anhang) notes.emplace_back("dessen Parameter im Anhang dieses Dokumentes angegeben sind.");
    if (erdbeben)
      notes.emplace_back(
          "Grundlage für die Ermittlung der Erdbebenlasten ist stets der deutsche nationale Anhang DIN EN "
          "1998-1/NA:2011");
    doc::Table t(doc, {{6, Align::Left, "%s", "kurz"}, {19, Align::Left, "%s", "lang"}, {0, Align::Left, "%s", "Bezug"}});
    t.Text_Rows();
    // The count must match the strings passed, and it varies from 2 to 4: the two fixed notes, one
    // more with the annex printed and one more with earthquake loads.
    t.Begin({0, 0, int(notes.size())}, notes);
    // The rule positions belong to the column widths 6 and 19, whose columns end at 6 and 25;
    // change them together.
    t.Head(2, "5 24");
    for (const Norm& n : normen)
      if (n.used) t.Row({n.kurz, n.lang, n.bezug});
    t.End();
  } else {
    doc::Table t(doc, {{21, Align::Left, "%s", "Norm"}, {0, Align::Left, "%s", "Bezug"}});
    t.Text_Rows();
    t.Begin({0, 0, 0}, {});
    t.Head(1, "19");
    for (const Norm& n : normen)
      if (n.used) t.Row({n.din, n.bezug});
    t.End();
  }
}

}  // namespace

void Print_System(FILE* doc) {
  if (doc == nullptr || Get_Print_Switch(kDS_Gebaeudemodell) == 0 || Get_Print_Switch(kDS_Geometrie) == 0) return;
  Print_Chapter_Heading(doc, "Gebäudemodell", 1);
  Print_Chapter_UserComment(doc, 1);
  Print_Chapter_Heading(doc, "System", 2);
  Print_Sketch(doc);
  Print_Chapter_Heading(doc, "Zugrundeliegende Normen", 2);
  Print_Normen(doc);
  // A table without columns, used only to set one note line, so it is closed with End_Titles_Only
  // and has neither head nor rows.
  doc::Table theorie(doc, {});
  theorie.Begin({0, 0, 1}, {"Zur Theorie der verwendeten Formeln siehe:  "
                            "╬H╬_Programmhandbuch, Abschnitt \"Theorie der Lastverteilung\"╬r"});
  theorie.End_Titles_Only();
}

}  // namespace kuvo
