// Shared set-up of the fastener dialog tests: the headless host on a
// 1280 × 1024 screen, the program's data folder (catalogues and bitmaps)
// reached through JZT_EXEC, the timber rules switched between DIN 1052 and
// a local EC5 block, and fastener blocks filled the way a timber
// frame wall and a solid timber wall fill them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "tests/timber/timber_fixture.h"
#include "timber/fastener_dialog/vm_dialog.h"
#include "timber/fasteners/vm_katalog.h"

namespace kuvo::timber::testing {

namespace fs = std::filesystem;

// A timber frame wall: side 0 OSB/3 15 mm, side 1 plywood F20/10 15 mm, on
// C24 studs 6/16 cm, service class 1; a nail 2.8 × 65 at 100 mm, one row.
inline VM_Dialogdaten Tafel_Block() {
  VM_Dialogdaten b{};
  for (int s = 0; s < 2; ++s) {
    b.d[s] = 2.8;
    b.dk[s] = 5.6;
    b.l[s] = 65.0;
    b.l_ef[s] = 65.0;
    b.a_v[s] = 100.0;
    b.fu[s] = 600.0;
    b.Verfahren[s] = 1;
    b.Katalogsatz[s] = 3;  // 2.8 mm in data/ec5_nagel.dat
    b.Arbeit.Nkl_Beplankung[s] = 1;
    b.Arbeit.Beplankung_t[s] = 15.0;
  }
  b.Arbeit.Beplankung_Art[0] = HMT_OSB;
  b.Arbeit.Beplankung_Guete[0] = 1;
  b.Arbeit.Beplankung_Art[1] = HMT_Sperrholz;
  b.Arbeit.Beplankung_Guete[1] = 0;
  b.Arbeit.Nkl_Rippe = 1;
  b.Arbeit.Rippe_Art = HMT_Nadelholz;
  b.Arbeit.Rippe_Guete = 5;  // C24
  b.Arbeit.Randerhoehung_frei = 1;
  b.Arbeit.gammaM[0] = 1.3;  // the member's γ_M, which the dialog sets again
  b.Arbeit.gammaM[1] = 1.1;
  b.Arbeit.Rippe_h = 16.0;
  b.Arbeit.Rippe_b1 = 6.0;
  b.Arbeit.Rippe_b2 = 6.0;
  return b;
}

// A catalogue fastener as a side stores it once the user chose it on the
// sheet: the kind's type code, the catalogue record and length index, and
// the values of that entry (mm; 0 where the kind has none).
struct Eintrag {
  int typ, satz, wert;
  double d, dk, d1, l, l_ef;
};
inline void Setze_Eintrag(VM_Dialogdaten& b, int s, const Eintrag& e) {
  b.Typ[s] = e.typ;
  b.Katalogsatz[s] = e.satz;
  b.Katalogwert[s] = e.wert;
  b.d[s] = e.d;
  b.dk[s] = e.dk;
  b.d1[s] = e.d1;
  b.l[s] = e.l;
  b.l_ef[s] = e.l_ef;
}
// Entries of the catalogues in data/ (record, length index):
//   ec5_schraube.dat "4.0 2.8 7.5 2.8 0.6  30 ...": screw 2A 4 × 30, d1 2.8, dk 7.5, l_ef = l
//   ec5_schraube.dat "8.0 5.5 13.0 5.5 0.6  60 ...": screw 2A 8 × 60, d1 5.5, dk 13.0
//   ec5_schraube.dat "10.0 7.0 17.0 7.0 0.6  80 ...": screw 2A 10 × 80, d1 7.0, dk 17.0
//   ec5_nagel.dat    "3.1 6.2  70 80": nail 3.1 × 70, dk 6.2 (l_ef = l without rope effect)
constexpr Eintrag kSchraube_4x30{5, 0, 0, 4.0, 7.5, 2.8, 30.0, 30.0};
constexpr Eintrag kSchraube_8x60{5, 3, 0, 8.0, 13.0, 5.5, 60.0, 60.0};
constexpr Eintrag kSchraube_10x80{5, 4, 0, 10.0, 17.0, 7.0, 80.0, 80.0};
constexpr Eintrag kNagel_3_1x70{0, 4, 0, 3.1, 6.2, 0.0, 70.0, 70.0};

// A solid timber wall: boards C24 40 mm on C24 of 10 cm depth, 10 cm wide,
// rows fixed (the connection per board).
inline VM_Dialogdaten Vollholz_Block() {
  VM_Dialogdaten b = Tafel_Block();
  for (int s = 0; s < 2; ++s) {
    b.Arbeit.Beplankung_Art[s] = HMT_Nadelholz;
    b.Arbeit.Beplankung_Guete[s] = 5;
    b.Arbeit.Beplankung_t[s] = 40.0;
  }
  b.Arbeit.Reihen_fest = 1;
  b.Arbeit.Rippe_h = 10.0;
  b.Arbeit.Rippe_b1 = 10.0;
  b.Arbeit.Rippe_b2 = 10.0;
  return b;
}

// Event script that types `wert` into the spacing field a_v of the sheet
// centred at (mitte_x, mitte_y): the sheet is 800 × 680 around its centre,
// its view area's content starts 10 right and 42 below the sheet's corner,
// and the field stands at content (40, 346) (annex with national rules or
// DIN 1052: three methods above it).
inline std::string Abstand_Skript(int mitte_x, int mitte_y, const std::string& wert) {
  const int x = mitte_x - 400 + 10 + 47, y = mitte_y - 340 + 42 + 341;
  const std::string p = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + p + " move\nmouse " + p + " down\nmouse " + p + " up\ntype \"" + wert +
         "\"\nkey Enter\n";
}

class DialogTest : public TimberTest {
 protected:
  void SetUp() override {
    TimberTest::SetUp();
    ec5.Variant = 1;  // German national rules
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = fs::temp_directory_path() / ("kuvo_vmdlg_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(root_);
    fs::create_directories(root_ / "7R-KUVO");
    fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", root_ / "7R-KUVO" / "DATA");
    const char* old = std::getenv("JZT_EXEC");
    had_exec_ = old != nullptr;
    if (had_exec_) old_exec_ = old;
    ::setenv("JZT_EXEC", root_.c_str(), 1);
    protokoll_ = (root_ / "transcript.txt").string();
    kuvo::host::Set_Transcript_File(protokoll_);
  }
  void TearDown() override {
    kuvo::host::Set_Transcript_File("");
    if (had_exec_) ::setenv("JZT_EXEC", old_exec_.c_str(), 1);
    else ::unsetenv("JZT_EXEC");
    fs::remove_all(root_);
    TimberTest::TearDown();
  }
  // The rules of the test, handed to the dialog as its opening page would.
  void EC() {
    TimberTest::EC();
    dlg_.Regeln = regeln;
  }
  void DIN() {
    TimberTest::DIN();
    dlg_.Regeln = regeln;
  }
  // EC mode with the recommended values only (national-rules switch 0).
  void EC_Standard() {
    ec5.Variant = 0;
    EC();
  }
  std::string Protokoll() const {
    std::ifstream in(protokoll_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The catalogues of the test's data folder, the dialog the tests open or
  // build pages in (under the test's rules) and where its sheet stands (the
  // screen centre at first).
  VM_Kataloge kataloge_;
  VM_Dialog dlg_{kataloge_, Holz_Regeln::DIN()};
  VM_Dialog_Ort ort_;
  fs::path root_;
  std::string protokoll_;
  bool had_exec_ = false;
  std::string old_exec_;
};

}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {

// Builds the page of a side into an area of the dialog's size (780 × 593,
// the strip ending at the area's foot) and looks at its items.
class PageTest : public DialogTest {
 protected:
  static constexpr int kBreite = 780, kHoehe = 593 + 68;
  void SetUp() override {
    DialogTest::SetUp();
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(10, 42, 10 + kBreite, 42 + 593, 0, 0);
  }
  void TearDown() override {
    Release_Scrollable_Area(area_);
    Undefine_Prop_Sheet_();
    DialogTest::TearDown();
  }
  // Loads side `seite`, lets `vorher` change the working values, builds.
  template <class F>
  int Bauen(VM_Dialogdaten& b, int seite, F vorher) {
    Load_VM_Dialogwerte(dlg_.Werte, &b, seite);
    vorher(dlg_.Werte);
    return Fill_Verbindungsmittel_Page(dlg_, area_, kBreite, kHoehe, &b, seite);
  }
  int Bauen(VM_Dialogdaten& b, int seite = 0) {
    return Bauen(b, seite, [](VM_Dialogwerte&) {});
  }
  int Neu_bauen(VM_Dialogdaten& b, int seite = 0) {
    return Fill_Verbindungsmittel_Page(dlg_, area_, kBreite, kHoehe, &b, seite);
  }
  const std::vector<std::unique_ptr<View_Area_Item>>& Items() const {
    return View_Area_Record(area_)->items;
  }
  // The first item showing the text (label of an option or check box, or a
  // text item); null when there is none.
  const View_Area_Item* Text(const std::string& text) const {
    for (const auto& it : Items())
      if (it->text == text) return it.get();
    return nullptr;
  }
  const View_Area_Item* Feld(const double* wert) const {
    for (const auto& it : Items())
      if (it->kind == Item_Kind::Number_Field && it->number == wert) return it.get();
    return nullptr;
  }
  std::vector<const View_Area_Item*> Gebunden(Item_Kind art, const int* wert) const {
    std::vector<const View_Area_Item*> v;
    for (const auto& it : Items())
      if (it->kind == art && it->value == wert) v.push_back(it.get());
    return v;
  }
  bool Text_beginnt(const std::string& anfang) const {
    for (const auto& it : Items())
      if (it->text.rfind(anfang, 0) == 0) return true;
    return false;
  }
  int area_ = -1;
};

}  // namespace kuvo::timber::testing
