// The sheet shows and calculates the values a side stores, which the wall's
// checks take, and OK without a change leaves the side as it was stored:
// a catalogue's (or the washer table's) values come only with the user's
// choice of an entry. Each side below stores the first entry of its kind's
// catalogue with values of its own beside it (a head, core, effective
// length, wire strength or washer that the catalogue does not give), as a
// wall may hold them (the example's wall 15: nail 2.8 × 65 with d_k 7.0
// where the catalogue says 5.6).
//
// The second entry of each catalogue in data/ (record 1, length index 0),
// chosen by the user, brings its values (mm):
//   ec5_nagel.dat          "2.2  4.4  45 50"                d 2.2  dk 4.4  l 45 (l_ef = l)
//   ec5_klammer.dat        "1.80 11.2  50 ...", coated "40 ...": d 1.8 b_r 11.2 l 50, l_ef 40
//   ec5_schraube.dat       "5.0 3.5 9.5 3.5 0.6  40 ..."   d 5.0  d1 3.5  dk 9.5  l = l_ef = 40
//   ec5_spax_s_tg.dat      "4.5 2.9 3.2 9.0 0  50 30 ..."  d 4.5  d1 2.9  dk 9.0  l 50, l_ef 30
//   ec5_spax_t_tg.dat      "8.0 5.3 5.9 20.0 0  100 80 ..." d 8.0 d1 5.3  dk 20.0 l 100, l_ef 80
//   ec5_spax_s_vg.dat      "8.0 5.3 14.8 0 12 15 18  100 ..." d 8.0 d1 5.3 dk 14.8 l 100,
//                          l_ef = 100 - 15 (deduction for 100 ≤ l < 200) = 85
//   ec5_assy_plus_vg_z.dat "8.0 5.3 10.0 0 0.9  160 ..."   d 8.0  d1 5.3  dk 10.0 l 160,
//                          l_ef = 0.9 · 160 = 144
//   ec5_assy_plus_vg_s.dat "8.0 5.3 14.5 0 0  160 ... 144 ..." d 8.0 d1 5.3 dk 14.5 l 160, l_ef 144
//   ec5_sondernagel.dat    "2.8 5.6  60 45 ..."            d 2.8  dk 5.6  l 60, profiled l_ef 45
// The wood screw's washer ("mit Unterlegscheibe", "automatisch", ordinary
// washers): stored d_u 21 beside the table's 20 for d = 4; the table's 22
// for d = 5 (5 ≤ d < 7) once the user chose 5 mm.
#include <cstring>

#include "tests/timber/fastener_dialog/dialog_fixture.h"

namespace kuvo::timber::testing {
namespace {

struct Werte {
  double d, dk, d1, l, l_ef;
};

struct Art_Fall {
  const char* name;
  int typ;      // stored type code
  Werte erst;   // record 0 as the side stores it, with its own values
  Werte zweit;  // record 1 of the catalogue, hand values above
};

// Record 0 of each catalogue with a head, core or effective length of the
// side's own (the catalogue's in brackets).
const Art_Fall kArten[] = {
    {"Nagel", 0, {2.0, 4.5 /*4.0*/, 0.0, 35.0, 35.0}, {2.2, 4.4, 0.0, 45.0, 45.0}},
    {"Klammer", 1, {1.53, 12.0 /*11.2*/, 0.0, 45.0, 30.0 /*35*/}, {1.8, 11.2, 0.0, 50.0, 40.0}},
    {"Holzschraube", 5, {4.0, 8.0 /*7.5*/, 2.9 /*2.8*/, 30.0, 30.0}, {5.0, 9.5, 3.5, 40.0, 40.0}},
    {"SPAX Senkkopf TG", 11, {4.0, 8.5 /*8.0*/, 2.7 /*2.6*/, 40.0, 25.0 /*24*/}, {4.5, 9.0, 2.9, 50.0, 30.0}},
    {"SPAX Tellerkopf TG", 12, {6.0, 15.5 /*15*/, 4.0 /*3.9*/, 80.0, 51.0 /*50*/}, {8.0, 20.0, 5.3, 100.0, 80.0}},
    {"SPAX Senkkopf VG", 13, {6.0, 12.5 /*12*/, 4.0 /*3.9*/, 60.0, 51.0 /*50*/}, {8.0, 14.8, 5.3, 100.0, 85.0}},
    {"ASSY Zylinderkopf", 14, {6.0, 8.5 /*8*/, 4.1 /*4*/, 120.0, 100.0 /*108*/}, {8.0, 10.0, 5.3, 160.0, 144.0}},
    {"ASSY Senkkopf", 15, {6.0, 12.5 /*12*/, 4.1 /*4*/, 120.0, 100.0 /*108*/}, {8.0, 14.5, 5.3, 160.0, 144.0}},
    {"Sondernagel", 16, {2.5, 5.5 /*5*/, 0.0, 50.0, 30.0 /*35*/}, {2.8, 5.6, 0.0, 60.0, 45.0}},
};

// The frame wall's side 0 holding record 0 of the kind with its own values,
// a wire strength of its own, and for the wood screw a washer of its own.
VM_Dialogdaten Block_mit(const Art_Fall& f) {
  VM_Dialogdaten b = Tafel_Block();
  Setze_Eintrag(b, 0, {f.typ, 0, 0, f.erst.d, f.erst.dk, f.erst.d1, f.erst.l, f.erst.l_ef});
  b.fu[0] = 700.0;
  b.Seilwirkung[0] = f.typ == VMT_Nagel ? 0 : 1;
  if (f.typ == VMT_Klammer) {
    b.Geharzt[0] = 1;  // rope effect only with resin
    b.Arbeit.Beplankung_Art[0] = HMT_Spanplatte;
  }
  if (f.typ == 5) {
    b.Scheibe[0] = 1;
    b.Scheibe_auto[0] = 1;
    b.Scheibe_du[0] = 21.0;
  }
  return b;
}

void Erwarte(const VM_Dialogwerte& w, const Werte& v, const char* was) {
  EXPECT_DOUBLE_EQ(w.d, v.d) << was;
  EXPECT_DOUBLE_EQ(w.dk, v.dk) << was;
  EXPECT_DOUBLE_EQ(w.d1, v.d1) << was;
  EXPECT_DOUBLE_EQ(w.l, v.l) << was;
  EXPECT_DOUBLE_EQ(w.l_ef, v.l_ef) << was;
}

using Stored_Values = PageTest;

// Opened, every kind shows the side's values (and calculates with them);
// the user's choice of the second diameter brings the catalogue's values
// of that entry, the wire strength stays the side's.
TEST_F(Stored_Values, OpeningKeepsThemAChosenDiameterBringsTheCatalogues) {
  EC();
  for (const Art_Fall& f : kArten) {
    VM_Dialogdaten b = Block_mit(f);
    Bauen(b);
    const VM_Dialogwerte& w = dlg_.Werte;
    Erwarte(w, f.erst, f.name);
    EXPECT_EQ(w.Katalogsatz, 0) << f.name;
    EXPECT_DOUBLE_EQ(w.fu, 700.0) << f.name;
    if (f.typ == 5) {
      EXPECT_DOUBLE_EQ(w.Scheibe_du, 21.0);
    }
    // What the page calculated is what the side's record gives.
    VM_Verbindung seite{}, seite_gespeichert{};
    Fill_VM_Verbindung(regeln, w, &b, 0, &seite);
    VM_Dialogwerte gespeichert{};
    Load_VM_Dialogwerte(gespeichert, &b, 0);
    Fill_VM_Verbindung(regeln, gespeichert, &b, 0, &seite_gespeichert);
    EXPECT_EQ(std::memcmp(&seite, &seite_gespeichert, sizeof seite), 0) << f.name;

    dlg_.Werte.Katalogsatz = 1;
    Neu_bauen(b);
    Erwarte(w, f.zweit, f.name);
    EXPECT_DOUBLE_EQ(w.fu, 700.0) << f.name;
    if (f.typ == 5) {
      EXPECT_DOUBLE_EQ(w.Scheibe_du, 22.0);
    }
  }
}

// A Simpson anchor nail (CNA 45, CSA 46), which the sheet's kinds do not
// offer, is shown as "Sondernagel" with its own name in place of the class
// lists, calculated with its own code (as the wall calculates it) and
// stored with it after a change of another field; another kind chosen ends
// it. Before, the sheet calculated it as a special nail of the classes the
// side's class fields held (here 1A, code 16): the result strip showed the
// capacity of another fastener than the wall's check took.
TEST_F(Stored_Values, ASimpsonNailIsShownCalculatedAndStoredAsItself) {
  EC();
  for (const int code : {static_cast<int>(VMT_Simpson_CNA), static_cast<int>(VMT_Simpson_CSA)}) {
    const char* name = code == VMT_Simpson_CNA ? "Simpson CNA" : "Simpson CSA";
    VM_Dialogdaten b = Tafel_Block();
    Setze_Eintrag(b, 0, {code, 0, 0, 4.0, 8.0, 0.0, 50.0, 40.0});
    Bauen(b);
    EXPECT_NE(Text(name), nullptr) << name;
    VM_Verbindung vm{};
    Fill_VM_Verbindung(regeln, dlg_.Werte, &b, 0, &vm);
    EXPECT_EQ(vm.Typ, code) << name;

    kuvo::host::Set_Event_Script_Text(Abstand_Skript(640, 512, "90") + "click 8\n");
    Edit_Verbindungsmittel(dlg_, &b, 0, ort_);
    EXPECT_DOUBLE_EQ(b.a_v[0], 90.0) << name;
    EXPECT_EQ(b.Typ[0], code) << name;

    Bauen(b);
    dlg_.Werte.Typ = VMT_Nagel;
    Neu_bauen(b);
    dlg_.Werte.Typ = VMT_Sondernagel_1A;
    Neu_bauen(b);
    EXPECT_EQ(Text(name), nullptr) << name;
    Fill_VM_Verbindung(regeln, dlg_.Werte, &b, 0, &vm);
    EXPECT_EQ(vm.Typ, Map_VM_Untertyp(VMT_Sondernagel_1A, dlg_.Werte.Kopf, dlg_.Werte.Gewinde)) << name;
  }
}

// OK without a change leaves the block byte for byte as it was stored, for
// every kind of the frame wall, and for the lamella joints of solid timber
// walls: the nail-laminated wall 18 of the example (nail 4.2 × 120 of
// record 7, no rope effect, l_ef stored 0, which the sheet shows as l) and
// a new nail-laminated wall's default (nail 2.8 × 65, d_k and l_ef 0, the
// catalogue index 10 of older projects, which names 6.0 × 180: the lists
// show 2.8 mm, the block keeps 10). Before, OK stored the catalogue's head
// (7.0 → 5.6), l_ef = l and the catalogue's 6 × 180.
TEST_F(DialogTest, OkWithoutAChangeKeepsTheStoredSide) {
  EC();
  std::vector<std::pair<std::string, VM_Dialogdaten>> bloecke;
  for (const Art_Fall& f : kArten) bloecke.emplace_back(f.name, Block_mit(f));
  VM_Dialogdaten wand15 = Tafel_Block();
  wand15.dk[0] = wand15.dk[1] = 7.0;
  wand15.Arbeit.Spiegeln[1] = 1;
  bloecke.emplace_back("Wand 15", wand15);
  VM_Dialogdaten wand18 = Vollholz_Block();
  Setze_Eintrag(wand18, 0, {0, 7, 1, 4.2, 8.4, 0.0, 120.0, 0.0});
  wand18.a_v[0] = 50.0;
  bloecke.emplace_back("Wand 18", wand18);
  VM_Dialogdaten neu = Vollholz_Block();
  Setze_Eintrag(neu, 0, {0, 10, 0, 2.8, 0.0, 0.0, 65.0, 0.0});
  bloecke.emplace_back("neue Brettstapelholzwand", neu);
  for (auto& [name, b] : bloecke) {
    const VM_Dialogdaten vorher = b;
    kuvo::host::Set_Event_Script_Text("click 8\n");
    Edit_Verbindungsmittel(dlg_, &b, 0, ort_);
    EXPECT_EQ(std::memcmp(&b, &vorher, sizeof b), 0) << name;
  }
  // The new wall's lists showed its nail 2.8 × 65 (record 3).
  EXPECT_EQ(dlg_.Werte.Katalogsatz, 3);
  EXPECT_DOUBLE_EQ(dlg_.Werte.dk, 0.0);
}

// A change on the sheet stores the side with it: the spacing typed, the
// stored head and effective length stay (wall 15's 7.0); the diameter
// chosen anew brings the catalogue's head.
TEST_F(DialogTest, OkAfterAChangeStoresTheSideWithIt) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  b.dk[0] = 7.0;
  kuvo::host::Set_Event_Script_Text(Abstand_Skript(640, 512, "90") + "click 8\n");
  Edit_Verbindungsmittel(dlg_, &b, 0, ort_);
  EXPECT_DOUBLE_EQ(b.a_v[0], 90.0);
  EXPECT_DOUBLE_EQ(b.dk[0], 7.0);
  EXPECT_EQ(b.Katalogsatz[0], 3);
  kuvo::host::Set_Event_Script_Text("click \"3.1 mm\"\nclick 8\n");
  Edit_Verbindungsmittel(dlg_, &b, 0, ort_);
  EXPECT_DOUBLE_EQ(b.d[0], 3.1);
  EXPECT_DOUBLE_EQ(b.dk[0], 6.2);
  EXPECT_DOUBLE_EQ(b.l[0], 70.0);
  EXPECT_EQ(b.Katalogsatz[0], 4);
}

}  // namespace
}  // namespace kuvo::timber::testing
