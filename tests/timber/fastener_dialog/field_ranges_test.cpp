// Every number field of the fastener sheet holds a typed value to the range
// that the project file's readers of the wall records take for the value it
// stores (one table, timber/fasteners/vm_bereiche.h), and the sheet's
// rounding to the file's hundredths keeps a finite value finite.
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "common/field_range.h"
#include "tests/timber/fastener_dialog/dialog_fixture.h"
#include "timber/fastener_dialog/vm_dialog_intern.h"
#include "timber/fasteners/vm_bereiche.h"

namespace kuvo::timber::testing {
namespace {

// The working values rounded to the file's hundredths: d, dk, l, l_ef and
// a_v. By hand: 12.346 · 100 = 1234.6 → 1235 → 12.35; 2.804 → 280.4 → 280
// → 2.8. 1e308 · 100 overflowed to infinity, so that a_v typed 1e308 was
// stored as "inf"; a value of 1e13 or more has no hundredths to round (a
// double holds integers exactly only up to 2^53 ≈ 9.0e15, steps of 2^-8 at
// 4.5e13 already): it stays as it is.
TEST(FastenerSheetRounding, HundredthsKeepAFiniteValueFinite) {
  const double groesste = std::numeric_limits<double>::max();
  const struct {
    double getippt, gespeichert;
  } faelle[] = {
      {12.346, 12.35}, {2.804, 2.8},   {-7.125, -7.13},  {1.0e308, 1.0e308}, {-1.0e308, -1.0e308},
      {groesste, groesste}, {1.0e9, 1.0e9}, {1.0e15 + 0.5, 1.0e15 + 0.5},
  };
  for (const auto& f : faelle) {
    VM_Dialogwerte w{};
    w.d = w.dk = w.l = w.l_ef = w.a_v = f.getippt;
    vm_dialog::Auf_Dateistellen(w);
    for (const double v : {w.d, w.dk, w.l, w.l_ef, w.a_v}) {
      EXPECT_TRUE(std::isfinite(v)) << f.getippt;
      EXPECT_DOUBLE_EQ(v, f.gespeichert) << f.getippt;
    }
  }
}

// Each kind of the sheet with every field it has editable ("freie
// Parameter" on, rope effect and resin on, washer on with "automatisch"
// off): every active number field is bound to the table's entry of the
// value it stores, the entry the wall records' readers take it with; 1e308
// and 1e9 lie outside each, the largest and lowest values of the entry
// inside. Before, a_v, f_u,k, d_1, d_u and the staple's angle had no range:
// a_v = 1e9 was stored, and the reader refused the saved file ("1e+09
// liegt außerhalb von 0 bis 100000").
TEST_F(PageTest, EveryNumberFieldHoldsTheReadersRange) {
  const VM_Bereiche& r = kVM_Bereiche;
  const struct {
    const char* art;
    int typ;  // stored type code
  } arten[] = {{"Nagel", VMT_Nagel},
               {"Klammer", VMT_Klammer},
               {"Holzschraube 2A", VMT_Schraube_1A + 3},
               {"SPAX Senkkopf Teilgewinde", VMT_SPAX_Senk_TG},
               {"SPAX Tellerkopf Teilgewinde", VMT_SPAX_Teller_TG},
               {"SPAX Senkkopf Vollgewinde", VMT_SPAX_Senk_VG},
               {"ASSY-plus VG Zylinderkopf", VMT_ASSY_VG_Zylinder},
               {"ASSY-plus VG Senkfrästaschenkopf", VMT_ASSY_VG_Senk},
               {"Sondernagel 1A", VMT_Sondernagel_1A}};
  int felder = 0;
  for (const auto& a : arten) {
    SCOPED_TRACE(a.art);
    VM_Dialogdaten b = Tafel_Block();
    // Staples on particle board (resin-coated, with rope effect); the rest
    // on the block's OSB.
    if (a.typ == VMT_Klammer) b.Arbeit.Beplankung_Art[0] = HMT_Spanplatte;
    b.Typ[0] = a.typ;
    b.Frei_Parameter[0] = 1;
    b.Seilwirkung[0] = 1;
    b.Geharzt[0] = a.typ == VMT_Klammer ? 1 : 0;
    b.Scheibe[0] = 1;
    b.Scheibe_auto[0] = 0;
    Bauen(b);
    VM_Dialogwerte& w = dlg_.Werte;
    const std::map<const double*, const Field_Range*> eintrag = {
        {&w.a_v, &r.a_v}, {&w.fu, &r.fu}, {&w.d1, &r.d1}, {&w.Scheibe_du, &r.du},
        {&w.Klammerwinkel, &r.Klammerwinkel}, {&w.d, &r.d}, {&w.dk, &VM_Kopf_Bereich(w.Typ)},
        {&w.l, &r.l}, {&w.l_ef, &r.l_ef}};
    ASSERT_NE(Feld(&w.a_v), nullptr);
    for (const auto& it : Items()) {
      if (it->kind != Item_Kind::Number_Field || !it->Is_Active()) continue;
      ++felder;
      const auto e = eintrag.find(it->number);
      ASSERT_NE(e, eintrag.end()) << "a field the table does not know";
      ASSERT_NE(it->range, nullptr) << e->second->field;
      EXPECT_EQ(it->range, e->second) << e->second->field;
      for (const double v : {1.0e308, 1.0e9, -1.0e9})
        EXPECT_FALSE(In_Range(*it->range, v)) << e->second->field << " " << v;
      EXPECT_TRUE(In_Range(*it->range, it->range->upper)) << e->second->field;
    }
  }
  // a_v of every kind; the nail's d, l, d_k (its l_ef is typed only with
  // the rope effect, which the rules of this fixture do not grant a nail;
  // the run test of the example types it); the staple's angle, f_u,k, d,
  // l, b_r, l_ef; the screw's f_u,k, d_u, d, l, d_1, d_k, l_ef; the special
  // nail's f_u,k, d, l, d_k, l_ef. (SPAX and ASSY screws take d_u from the
  // washer table always; the SPAX pan head shows its fields inactive.)
  EXPECT_EQ(felder, 9 + 3 + 6 + 7 + 5);
}

// The ranges of the sheet's further fields, as the table gives them (mm,
// N/mm², degrees): a_v 10 to 1000 (the sheet raised a smaller one to 10
// without a word; a_v = 0 in a file was read without one), f_u,k 0 to 2000
// (a kind that has one at least 100: the field's rule), d_1 0 to 30 (as d),
// d_u -1 (the washer table's "none") to 200 (the table's largest washer
// 105), the staple's back angle 0 to 90°.
TEST(FastenerSheetRanges, FurtherFieldsHoldTheirBounds) {
  const VM_Bereiche& r = kVM_Bereiche;
  const struct {
    const Field_Range* bereich;
    double unten, oben;
  } faelle[] = {{&r.a_v, 10.0, 1000.0}, {&r.fu, 0.0, 2000.0}, {&r.d1, 0.0, 30.0},
                {&r.du, -1.0, 200.0},  {&r.Klammerwinkel, 0.0, 90.0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bereich->field);
    EXPECT_TRUE(In_Range(*f.bereich, f.unten));
    EXPECT_TRUE(In_Range(*f.bereich, f.oben));
    EXPECT_FALSE(In_Range(*f.bereich, f.unten - 0.01));
    EXPECT_FALSE(In_Range(*f.bereich, f.oben + 0.01));
  }
  std::string meldung;
  double a_v = 100.0;
  EXPECT_EQ(Apply_Range(r.a_v, 1.0e9, &a_v, &meldung), Range_Result::Refused);
  EXPECT_EQ(a_v, 100.0);
  EXPECT_EQ(meldung, "Abstand av: 1000000000 liegt außerhalb von 10 bis 1000 mm; der bisherige Wert bleibt.");
  EXPECT_EQ(VM_Zugfestigkeit_Fehler(50.0), "Zugfestigkeit fuk = 50 N/mm² muss mindestens 100 N/mm² betragen");
  EXPECT_EQ(VM_Zugfestigkeit_Fehler(100.0), "");
}

}  // namespace
}  // namespace kuvo::timber::testing
