// The ranges of the fastener dimensions and the rules between them and the
// member the fastener passes (timber/fasteners/vm_bereiche.h), each case of
// the table checked against its rule by hand: 0 < d, d < dk unless dk = 0
// (no head given), l_ef ≤ l, l > t.
#include <gtest/gtest.h>

#include <string>

#include "timber/fasteners/vm_bereiche.h"
#include "timber/fasteners/vm_verbindung.h"

namespace kuvo::timber::testing {
namespace {

TEST(VM_Abmessungen, RangesAndRulesNameTheirFields) {
  struct Fall {
    int typ;
    double d, dk, l, l_ef, t;
    const char* befund;  // empty: the fastener can be
  };
  const Fall faelle[] = {
      // The catalogue nail 2.8 × 65, head 5.6, through OSB 15 mm.
      {VMT_Nagel, 2.8, 5.6, 65.0, 65.0, 15.0, ""},
      // Shank thicker than the head; a head below the shank; a head of -1.
      {VMT_Nagel, 6.0, 5.6, 65.0, 65.0, 15.0,
       "Durchmesser d = 6 mm muss kleiner sein als der Kopfdurchmesser dk = 5.6 mm"},
      {VMT_Nagel, 2.8, 2.0, 65.0, 65.0, 15.0,
       "Durchmesser d = 2.8 mm muss kleiner sein als der Kopfdurchmesser dk = 2 mm"},
      {VMT_Nagel, 2.8, 2.8, 65.0, 65.0, 15.0,
       "Durchmesser d = 2.8 mm muss kleiner sein als der Kopfdurchmesser dk = 2.8 mm"},
      {VMT_Nagel, 2.8, -1.0, 65.0, 65.0, 15.0,
       "Kopfdurchmesser dk = -1 mm liegt außerhalb von 0 bis 100 mm"},
      // No head given: the calculation takes d.
      {VMT_Nagel, 2.8, 0.0, 65.0, 65.0, 15.0, ""},
      // A staple's head field is its back width.
      {VMT_Klammer, 1.53, 1.2, 45.0, 35.0, 15.0,
       "Durchmesser d = 1.53 mm muss kleiner sein als die Rückenbreite br = 1.2 mm"},
      // A 12 mm nail through 15 mm sheathing; l = l_ef = 10; exactly as
      // long as the sheathing is thick.
      {VMT_Nagel, 2.8, 5.6, 12.0, 12.0, 15.0,
       "Länge l = 12 mm muss größer sein als die Beplankungsdicke t = 15 mm"},
      {VMT_Nagel, 2.8, 5.6, 10.0, 10.0, 15.0,
       "Länge l = 10 mm muss größer sein als die Beplankungsdicke t = 15 mm"},
      {VMT_Nagel, 2.8, 5.6, 15.0, 15.0, 15.0,
       "Länge l = 15 mm muss größer sein als die Beplankungsdicke t = 15 mm"},
      {VMT_Nagel, 2.8, 5.6, -1.0, 10.0, 15.0, "Länge l = -1 mm muss größer als 0 und höchstens 1000 mm sein"},
      // The effective length lies within the fastener; 0 is none given.
      {VMT_Klammer, 1.53, 11.2, 45.0, 65.0, 15.0,
       "wirksame Länge lef = 65 mm darf nicht größer sein als die Länge l = 45 mm"},
      {VMT_Klammer, 1.53, 11.2, 45.0, 0.0, 15.0, ""},
      {VMT_Sondernagel_1A + 4, 2.5, 5.0, 50.0, 35.0, 15.0, ""},
      // d must be above 0.
      {VMT_Schraube_1A, 0.0, 7.5, 30.0, 30.0, 15.0, "Durchmesser d = 0 mm muss größer als 0 und höchstens 30 mm sein"},
      // Other kinds have no such dimensions.
      {VMT_Stabduebel, 6.0, 5.6, 10.0, 20.0, 15.0, ""},
  };
  for (const Fall& f : faelle) {
    VM_Abmessungen a;
    a.typ = f.typ;
    a.d = f.d;
    a.dk = f.dk;
    a.l = f.l;
    a.l_ef = f.l_ef;
    a.t = f.t;
    a.t_name = "Beplankungsdicke t";
    EXPECT_EQ(VM_Abmessung_Fehler(a), f.befund) << f.typ << " " << f.d << " " << f.dk << " " << f.l;
  }
}

// A member of no thickness (none passed) sets no length rule.
TEST(VM_Abmessungen, NoMemberPassedNoLengthRule) {
  VM_Abmessungen a;
  a.typ = VMT_Nagel;
  a.d = 2.8;
  a.dk = 5.6;
  a.l = 10.0;
  a.l_ef = 10.0;
  EXPECT_EQ(VM_Laenge_Fehler(a), "");
}

}  // namespace
}  // namespace kuvo::timber::testing
