// Solid timber wall record: defaults, project-file lines and reader gates.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clt/bsp_katalog.h"
#include "common/files/kfile.h"
#include "model/model_fixture.h"
#include "model/objsections.h"
#include "model/project.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz.h"

using namespace kuvo;

namespace {

// Returns the project-file lines the writer produces for rec, caught in memory instead of on disk.
// The parameter is not const because writing can change the record itself, as
// WriterTidiesTheDeformationLimit shows.
std::string Record_Text(Vollholz_Daten& rec) {
  char buffer[16384] = {};
  FILE* f = fmemopen(buffer, sizeof buffer, "w");
  Write_Vollholz_Daten(f, rec);
  // The stream is buffered, so the text is only sure to be in buffer after this close. The zeroed
  // array ends the string for the return below.
  std::fclose(f);
  return buffer;
}

// Feeds text to the reader as if it were a file and passes on its verdict. fmemopen wants writable
// memory, hence the copy. Its size leaves out the closing zero, so the reader meets end of file
// right after the last character.
bool Read_Text(const std::string& text, Vollholz_Daten& rec, std::string* meldung = nullptr) {
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const bool ok = Read_Vollholz_Daten(f, rec, meldung);
  std::fclose(f);
  return ok;
}

Vollholz_Daten Defaults() {
  Vollholz_Daten r;
  r.Wanddicke = -1;  // the defaults must replace it
  Init_Vollholz_Defaults(r);
  return r;
}

// A free build-up of n layers of C24 (type 0, grade 5), 20 mm each,
// alternating x and z from the first layer with orientation `erste`.
clt::BSP_Produkt Aufbau(int n, int erste, const char* name) {
  // Value initialisation leaves the rolling shear strength and the charring rate at 0, so a test
  // that needs them in the file has to set them itself.
  clt::BSP_Produkt p{};
  clt::Set_BSP_Name(p.Name, name);
  p.Anzahl_Lagen = n;
  p.Schubfestigkeit = 2.5;
  p.Torsionsschubfestigkeit = 2.5;
  for (int i = 0; i < n; ++i) {
    p.Lagen[i].Holzart = 0;
    p.Lagen[i].Guete = 5;
    // With n = 3, erste 0 gives 0, 1, 0 and erste 1 gives 1, 0, 1.
    p.Lagen[i].Ausrichtung = (erste + i) % 2;
    p.Lagen[i].Dicke = 20.0;
  }
  return p;
}

// The version number on line 1 replaced.
std::string With_Version(std::string text, int v) {
  // Everything from the first blank on is kept: "8 0 0 ..." with v = 3 becomes "3 0 0 ...". The
  // later lines stay in the text, so only the reader's version gates decide whether they count.
  return std::to_string(v) + text.substr(text.find(' '));
}

}  // namespace

TEST(VollholzRecord, DefaultsOfANewWall) {
  const Vollholz_Daten r = Defaults();
  EXPECT_EQ(r.Wandtyp, 0);
  EXPECT_EQ(r.Decklagen_vertikal, 1);
  EXPECT_EQ(r.Nutzungsklasse, 1);
  EXPECT_EQ(r.Wanddicke, 100.0);
  EXPECT_EQ(r.Brett_b, 100.0);
  EXPECT_EQ(r.Brett_e, 100.0);
  EXPECT_EQ(r.BSPH_Normalspannung.Schalter, 1);
  EXPECT_EQ(r.BSPH_Normalspannung.Knicken, 1);
  EXPECT_EQ(r.BSPH_Schub.Schalter, 1);
  EXPECT_EQ(r.BSPH_Torsion.Schalter, 1);
  EXPECT_EQ(r.BSPH_Verformung.Schalter, 1);
  EXPECT_EQ(r.BSPH_Verformung.n, 100.0);
  EXPECT_EQ(r.BSPH_Anker.a, 50.0);
  EXPECT_EQ(r.BSPH_Anker.b, 0.25);
  EXPECT_EQ(r.BSTH_Normalspannung.Schalter, 1);
  EXPECT_EQ(r.BSTH_Normalspannung.Knicken_senkrecht, 0);
  EXPECT_EQ(r.BSTH_Normalspannung.Knicken_in_Ebene, 0);
  EXPECT_EQ(r.BSTH_Schubfluss.Schalter, 1);
  EXPECT_EQ(r.BSTH_Verformung.n, 100.0);
  EXPECT_EQ(r.BSTH_Anker.Schalter, 1);
  EXPECT_EQ(r.BSTH_Guete, 5);
  EXPECT_EQ(r.BSTH_Lamellendicke, 40.0);
  // Both entries of each fastener array must start with the same nail.
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(r.VM_Einstellungen.VM_fu[s], 600.0);
    EXPECT_EQ(r.VM_Einstellungen.VM_d[s], 2.8);
    EXPECT_EQ(r.VM_Einstellungen.VM_l[s], 65.0);
    EXPECT_EQ(r.VM_Einstellungen.VM_Abstand[s], 50.0);
    EXPECT_EQ(r.VM_Einstellungen.VM_Zusatzreihen[s], 1);
    // The catalogue's entry of the nail 2.8 × 65 (data/ec5_nagel.dat
    // record 3); 10 named 6.0 × 180 beside it.
    EXPECT_EQ(r.VM_Einstellungen.VM_Katalogsatz[s], 3);
    EXPECT_EQ(r.VM_Einstellungen.VM_Option3[s], 0);
  }
}

// The values are moved off their defaults, written, and read into a fresh default record, so a
// changed field that the reader skips falls back to its default and shows up.
TEST(VollholzRecord, RoundTripKeepsEveryStoredField) {
  Vollholz_Daten r = Defaults();
  r.Hersteller = 3;
  r.Produkt = 2;
  r.Freies_Material = 1;
  r.Decklagen_vertikal = 0;
  r.Nutzungsklasse = 2;
  r.Wanddicke = 120.0;
  r.Brett_b = 150.0;
  r.Brett_e = 160.0;
  r.BSPH_Schub.Schalter = 0;
  // The blanks in the name matter: a reader that took it word by word would keep only "Mein" and
  // lose step with the numbers after it.
  clt::BSP_Produkt p = Aufbau(3, 0, "Mein Aufbau mit Blanks");
  p.Rollschubfestigkeit = 1.1;
  p.Abbrandgeschwindigkeit = 0.65;
  Set_Freier_Aufbau(r, p);
  r.Wandtyp = 1;
  r.BSTH_Lamellendicke = 30.0;
  r.BSTH_Holzart = 1;
  r.BSTH_Guete = 2;
  r.BSTH_Stoss = 2;
  r.BSTH_Ausmitte = 12.5;
  r.VM_Einstellungen.VM_Typ[0] = 16;
  r.VM_Einstellungen.VM_d[1] = 3.4;
  r.VM_Einstellungen.VM_frei[0] = 1;
  r.VM_Einstellungen.VM_Option10[1] = 1;
  r.VM_Einstellungen.Holzart_Douglasie = 1;
  r.VM_Einstellungen.Rk_erhoehen = 1;
  r.BSTH_Normalspannung.Knicken_in_Ebene = 1;
  r.BSTH_Verformung.n = 250.0;
  r.BSPH_Verformung.n = 300.0;
  r.BSPH_Anker.a = 80.0;
  r.BSTH_Anker.b = 0.3;
  const std::string text = Record_Text(r);

  Vollholz_Daten q = Defaults();
  ASSERT_TRUE(Read_Text(text, q));
  // Writing the copy again compares all written fields at once. A field the writer leaves out
  // would pass here, which is why single fields are compared below as well.
  EXPECT_EQ(Record_Text(q), text);
  EXPECT_EQ(q.Hersteller, 3);
  EXPECT_EQ(q.Decklagen_vertikal, 0);
  EXPECT_EQ(q.Brett_e, 160.0);
  EXPECT_EQ(q.BSPH_Schub.Schalter, 0);
  const clt::BSP_Produkt g = Get_Freier_Aufbau(q);
  EXPECT_STREQ(g.Name, "Mein Aufbau mit Blanks");
  EXPECT_EQ(g.Anzahl_Lagen, 3);
  // Exact comparison holds because 1.1 has fewer digits than the file stores and parses back to
  // the same double.
  EXPECT_EQ(g.Rollschubfestigkeit, 1.1);
  EXPECT_EQ(g.Abbrandgeschwindigkeit, 0.65);
  EXPECT_EQ(g.Dicke, 60.0);  // section values computed after reading
  EXPECT_EQ(q.Wandtyp, 1);
  EXPECT_EQ(q.BSTH_Stoss, 2);
  EXPECT_EQ(q.BSTH_Ausmitte, 12.5);
  EXPECT_EQ(q.VM_Einstellungen.VM_Typ[0], 16);
  EXPECT_EQ(q.VM_Einstellungen.VM_d[1], 3.4);
  EXPECT_EQ(q.VM_Einstellungen.VM_Option10[1], 1);
  EXPECT_EQ(q.VM_Einstellungen.Rk_erhoehen, 1);
  EXPECT_EQ(q.BSTH_Normalspannung.Knicken_in_Ebene, 1);
  EXPECT_EQ(q.BSTH_Verformung.n, 250.0);
  EXPECT_EQ(q.BSPH_Verformung.n, 300.0);
  EXPECT_EQ(q.BSPH_Anker.a, 80.0);
  EXPECT_EQ(q.BSTH_Anker.b, 0.3);
}

TEST(VollholzRecord, LinesAsWritten) {
  Vollholz_Daten r = Defaults();
  const std::string text = Record_Text(r);
  // An empty free build-up is written with the name "Frei" and no layers.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "8 0 0 0 1 1 100.000000 100.000000 100.000000\n1 1 1 1\n");
  EXPECT_NE(text.find("\n Frei\n 0  0.000000  0.000000 0\n"), std::string::npos);
  // Here 40.000000 is the default lamella thickness and 5 the default grade.
  EXPECT_NE(text.find("\n 0  40.000000 0 5 0\n"), std::string::npos);
  // The last 22 characters are two numbers of six decimals with their blanks, two trailing blanks
  // and the newline: 9 + 10 + 2 + 1.
  EXPECT_EQ(text.substr(text.size() - 22), " 0.000000  0.000000  \n");
}

// The build-up goes in as 1, 0, 1 and comes back as 0, 1, 0: after a round trip the first layer
// has orientation 0 and the others keep alternating from it.
TEST(VollholzRecord, FirstLayerAcrossSwapsEveryOrientation) {
  Vollholz_Daten r = Defaults();
  Set_Freier_Aufbau(r, Aufbau(3, 1, "quer"));
  const std::string text = Record_Text(r);
  Vollholz_Daten q = Defaults();
  ASSERT_TRUE(Read_Text(text, q));
  const clt::BSP_Produkt g = Get_Freier_Aufbau(q);
  EXPECT_EQ(g.Lagen[0].Ausrichtung, 0);
  EXPECT_EQ(g.Lagen[1].Ausrichtung, 1);
  EXPECT_EQ(g.Lagen[2].Ausrichtung, 0);
}

// Each stored value differs from its default, so the value found after reading tells whether its
// line was taken. BSTH_Verformung.n, for example, is 222 if read and 100 if not.
TEST(VollholzRecord, VersionGatesKeepWhatTheOldRecordLacks) {
  Vollholz_Daten stored = Defaults();
  stored.BSTH_Normalspannung.Schalter = 0;
  stored.BSTH_Ausmitte = 7.0;
  stored.BSTH_Verformung.n = 222.0;
  stored.BSPH_Verformung.n = 333.0;
  stored.BSPH_Anker.a = 70.0;
  stored.BSTH_Anker.a = 90.0;
  clt::BSP_Produkt p = Aufbau(2, 0, "alt");
  p.Rollschubfestigkeit = 1.25;
  Set_Freier_Aufbau(stored, p);
  stored.Wanddicke = 140.0;
  const std::string text = Record_Text(stored);

  // Version 3: lines 1 to 8 only.
  Vollholz_Daten v3 = Defaults();
  Read_Text(With_Version(text, 3), v3);
  EXPECT_EQ(v3.Wanddicke, 140.0);
  EXPECT_EQ(v3.BSTH_Normalspannung.Schalter, 1);
  EXPECT_EQ(v3.BSTH_Ausmitte, 0.0);
  EXPECT_EQ(v3.BSTH_Verformung.n, 100.0);
  EXPECT_EQ(v3.BSPH_Verformung.n, 100.0);
  EXPECT_EQ(v3.BSPH_Anker.a, 50.0);
  EXPECT_EQ(v3.BSTH_Anker.a, 50.0);
  // Version 5: up to line 12; anchors, f_r,k and charring rate stay.
  Vollholz_Daten v5 = Defaults();
  Read_Text(With_Version(text, 5), v5);
  EXPECT_EQ(v5.BSTH_Normalspannung.Schalter, 0);
  EXPECT_EQ(v5.BSTH_Ausmitte, 7.0);
  EXPECT_EQ(v5.BSTH_Verformung.n, 222.0);
  EXPECT_EQ(v5.BSPH_Verformung.n, 333.0);
  EXPECT_EQ(v5.BSPH_Anker.a, 50.0);
  EXPECT_EQ(v5.BSTH_Anker.a, 50.0);
  EXPECT_EQ(Get_Freier_Aufbau(v5).Rollschubfestigkeit, 0.0);
  // Version 7: anchors read, line 15 not.
  Vollholz_Daten v7 = Defaults();
  // Together with version 5 above, this places the start of the anchor lines after version 5 and
  // no later than version 7.
  Read_Text(With_Version(text, 7), v7);
  EXPECT_EQ(v7.BSPH_Anker.a, 70.0);
  EXPECT_EQ(v7.BSTH_Anker.a, 90.0);
  EXPECT_EQ(Get_Freier_Aufbau(v7).Rollschubfestigkeit, 0.0);
}

TEST(VollholzRecord, OldRecordGetsFreshSectionValues) {
  // A version 4 record: the build-up's section values are computed all the
  // same (three 20 mm layers: 60 mm in all, 40 mm in x).
  Vollholz_Daten stored = Defaults();
  Set_Freier_Aufbau(stored, Aufbau(3, 0, "v4"));
  Vollholz_Daten v4 = Defaults();
  Read_Text(With_Version(Record_Text(stored), 4), v4);
  const clt::BSP_Produkt g = Get_Freier_Aufbau(v4);
  EXPECT_EQ(g.Dicke, 60.0);
  // The orientations are 0, 1, 0, and the two layers with 0 run in x: 2 · 20 = 40 mm.
  EXPECT_EQ(g.Dicke_x, 40.0);
}

TEST(VollholzRecord, ShortFirstLineLeavesEverything) {
  Vollholz_Daten q = Defaults();
  q.Hersteller = 5;
  EXPECT_FALSE(Read_Text("8 1 2 1 0 2 120.0 90.0\nx\n", q));
  EXPECT_EQ(q.Hersteller, 5);
  EXPECT_EQ(q.Wanddicke, 100.0);
  EXPECT_EQ(q.Nutzungsklasse, 1);
  // Line 2 short: line 1 stays read, the rest untouched.
  Vollholz_Daten r = Defaults();
  EXPECT_FALSE(Read_Text("8 1 2 1 0 2 120.0 90.0 95.0\n0 0\n", r));
  EXPECT_EQ(r.Wanddicke, 120.0);
  EXPECT_EQ(r.BSPH_Normalspannung.Schalter, 1);
}

// The writer prints the values as they stand and then resets them in the record, so the text and
// the record differ after the call. Limits such as 250 and 300 in the round trip are left alone.
TEST(VollholzRecord, WriterTidiesTheDeformationLimit) {
  Vollholz_Daten r = Defaults();
  r.BSTH_Verformung.n = 123456.0;
  r.BSTH_Verformung.Schalter = 7;
  const std::string text = Record_Text(r);
  EXPECT_NE(text.find("\n7 123456.000000\n"), std::string::npos);  // written as stored
  EXPECT_EQ(r.BSTH_Verformung.n, 0.0);
  EXPECT_EQ(r.BSTH_Verformung.Schalter, 0);
}

TEST(VollholzRecord, MoreThanTwentyLayersAreRefused) {
  // 21 layers in the file: the build-up keeps its values, the lines after
  // it are still read in step, and the reader says why.
  Vollholz_Daten r = Defaults();
  r.Wandtyp = 1;
  r.BSTH_Ausmitte = 9.0;
  std::string text = Record_Text(r);
  std::string lagen;
  for (int i = 0; i < 21; ++i) lagen += " 0  0 5  10.000000\n";
  // This must match the writer's text for an empty build-up exactly; otherwise find returns npos
  // and replace throws.
  const std::string alt = " Frei\n 0  0.000000  0.000000 0\n";
  text.replace(text.find(alt), alt.size(), " Viel\n 0  2.5  2.5 21\n" + lagen);
  Vollholz_Daten q = Defaults();
  clt::BSP_Produkt vorher = Aufbau(2, 0, "vorher");
  // The target already holds a named build-up of two layers, so a refusal can be told from a
  // build-up that was merely emptied.
  Set_Freier_Aufbau(q, vorher);
  std::string meldung;
  EXPECT_FALSE(Read_Text(text, q, &meldung));
  EXPECT_EQ(meldung, "Freies Material mit mehr als 20 Brettlagen - der Aufbau wird nicht übernommen");
  EXPECT_STREQ(Get_Freier_Aufbau(q).Name, "vorher");
  EXPECT_EQ(Get_Freier_Aufbau(q).Anzahl_Lagen, 2);
  // These two stand after the layers in the file and differ from the defaults. They arrive only if
  // all 21 layer lines were consumed, so a false result does not mean that nothing was read.
  EXPECT_EQ(q.Wandtyp, 1);
  EXPECT_EQ(q.BSTH_Ausmitte, 9.0);
}

// ---- In the project file ------------------------------------------------------

namespace {

using VollholzProject = kuvo_test::Model_Test;

}  // namespace

TEST_F(VollholzProject, DefaultsAndWallsTravelByteIdentical) {
  EXPECT_EQ(Default_Eigenschaften().Vollholz.Wanddicke, 100.0);
  Default_Eigenschaften().Vollholz.Brett_b = 130.0;
  Default_Eigenschaften().Vollholz.Brett_e = 150.0;  // boards do not overlap
  // Copied after the board values were changed, so both walls carry 130 and 150 too.
  Objekt_Eigenschaften p = Default_Eigenschaften();
  p.Material = MAT_VOLLHOLZ;
  p.Vollholz.Wandtyp = 1;
  p.Vollholz.Wanddicke = 140.0;
  p.Vollholz.BSTH_Ausmitte = 15.0;
  Create_Wandscheibe(1, 0, 0, 4, 0, p);
  // The same p is altered for the second wall. Wall 1 must keep type 1 and its eccentricity, as
  // checked below.
  p.Vollholz.Wandtyp = 0;
  Set_Freier_Aufbau(p.Vollholz, Aufbau(5, 0, "Wand mit Namen"));
  p.Vollholz.Freies_Material = 1;
  Create_Wandscheibe(2, 0, 0, 0, 3, p);
  const std::string text = Write_Model_Sections();
  // Reading replaces the model's walls instead of adding to them: the count below is 2, not 4.
  // Pointers to walls are therefore fetched only afterwards.
  EXPECT_TRUE(Read_Model_Sections(text).empty());
  ASSERT_EQ(Get_Objekt_Count(), 2);
  const Objekt* w1 = Objekt_List().Kopf;
  EXPECT_EQ(w1->Eigenschaften.Vollholz.Wandtyp, 1);
  EXPECT_EQ(w1->Eigenschaften.Vollholz.BSTH_Ausmitte, 15.0);
  EXPECT_TRUE(w1->Eigenschaften.Vollholz.Satztext.empty());
  // The record holds millimetres, this function returns metres: 140 mm gives 0.14.
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(w1->Eigenschaften), 0.14);
  EXPECT_STREQ(Get_Freier_Aufbau(w1->next->Eigenschaften.Vollholz).Name, "Wand mit Namen");
  EXPECT_EQ(Default_Eigenschaften().Vollholz.Brett_b, 130.0);
  EXPECT_EQ(Write_Model_Sections(), text);
}

namespace {

// The lamella joint of a nail-laminated wall (Wandtyp 1, lamellae 40 mm)
// read back with its fastener: a fastener that cannot be is named and not
// taken (the record keeps the defaults' nail 2.8 × 65), and the wall has
// no stiffness in the session either; a cross-laminated wall has no such
// joint, so its fastener values do not count.
TEST(VollholzRecord, TheJointsFastenerIsHeldToItsRules) {
  struct Fall {
    int wandtyp;
    double d, dk, l, l_ef;
    const char* befund;  // empty: taken
  };
  // Each refused case breaks one rule only: 35 is below the lamella's 40, 6 is above the head's
  // 5.6, and 130 is above the length 120. An effective length of 0 is accepted. The last case
  // repeats the short nail with wall type 0, where it does not matter.
  const Fall faelle[] = {
      {1, 4.2, 8.4, 120.0, 0.0, ""},
      {1, 2.8, 5.6, 35.0, 0.0,
       "Verbindungsmittel: Länge l = 35 mm muss größer sein als die Lamellendicke t = 40 mm"},
      {1, 6.0, 5.6, 120.0, 0.0,
       "Verbindungsmittel: Durchmesser d = 6 mm muss kleiner sein als der Kopfdurchmesser dk = 5.6 mm"},
      {1, 4.2, 8.4, 120.0, 130.0,
       "Verbindungsmittel: wirksame Länge lef = 130 mm darf nicht größer sein als die Länge l = 120 mm"},
      {0, 2.8, 0.0, 35.0, 0.0, ""},
  };
  for (const Fall& f : faelle) {
    Vollholz_Daten a = Defaults();
    a.Wandtyp = f.wandtyp;
    a.BSTH_Lamellendicke = 40.0;
    a.VM_Einstellungen.VM_frei[0] = 1;
    a.VM_Einstellungen.VM_d[0] = f.d;
    // The head diameter travels in VM_Wert4 and the effective length in VM_Wert5.
    a.VM_Einstellungen.VM_Wert4[0] = f.dk;
    a.VM_Einstellungen.VM_l[0] = f.l;
    a.VM_Einstellungen.VM_Wert5[0] = f.l_ef;
    Vollholz_Daten b = Defaults();
    const bool ok = Read_Text(Record_Text(a), b);
    EXPECT_EQ(b.Lesefehler, f.befund) << f.d << " " << f.l;
    EXPECT_TRUE(ok) << f.befund;  // read whole; the finding marks the record
    if (*f.befund != '\0') {
      // 65 is the length b had from its defaults, not the 35 or 120 in the file.
      EXPECT_EQ(b.VM_Einstellungen.VM_l[0], 65.0) << f.befund;
      Objekt o;
      o.Eigenschaften.Material = MAT_VOLLHOLZ;
      // The object gets a, which never went through the reader, so the request has to find the bad
      // fastener by itself and cannot lean on Lesefehler.
      o.Eigenschaften.Vollholz = a;
      Steifigkeit_Werte w;
      // The request returns true even for bad data; the refusal shows in a stiffness of 0 and in
      // the reason, which repeats the reader's wording after a prefix.
      ASSERT_TRUE(Request_Steifigkeit(o, 2.5, 2.75, Steifigkeit_Schalter{}, w));
      EXPECT_EQ(w.C, 0.0) << f.befund;
      ASSERT_FALSE(w.Grund.empty());
      EXPECT_EQ(std::string(w.Grund), std::string("Materialdaten fehlerhaft: ") + f.befund);
    }
  }
}

}  // namespace
