/*
 * Checks how a section is built from nodes, edges, groups and stress-strain lines, and what it
 * then derives from them. The first part covers numbering, reference counts, refused additions,
 * lookup by identifier and the pre-strain blocks that need a bit in the section's switch word. The
 * second part reads strain limits, local coordinates and state bits, which are refreshed by
 * Update_BTN_Querschnitt, so a test has to call it after changing the model or the frame and
 * before reading them. Tests reach into the section through the fixture's pointer q.
 */
#include <gtest/gtest.h>

#include "concrete/section/xmasque.h"
#include "section_fixture.h"

namespace kuvo {
namespace {

// The element number lives in the unsigned user data word; reading it back as signed lets a stored
// -4 appear as -4. The cast from void* needs the header at the very start of the object passed in.
std::int32_t Nummer(void* o) { return static_cast<std::int32_t>(GetObjectUserData(static_cast<ObjectHeader*>(o))); }

TEST(BtnModell, ElementNumbering) {
  Querschnitt s;
  Querschnittsknoten* a = Create_BTN_Querschnittsknoten(11, 0, 0);
  SetObjectUserData(&a->header, 7);
  ASSERT_EQ(Add_BTN_Querschnittsknoten(s.q, a), 1);
  // A number set before the add is kept and lifts the maximum to 7, so the next unnumbered node
  // gets 7 + 1 = 8.
  EXPECT_EQ(s.q->max_nummer, 7);
  Querschnittsknoten* b = Create_BTN_Querschnittsknoten(12, 1, 0);
  Add_BTN_Querschnittsknoten(s.q, b);
  EXPECT_EQ(Nummer(b), 8);
  // A node added twice is appended twice and numbered once.
  Add_BTN_Querschnittsknoten(s.q, b);
  EXPECT_EQ(Nummer(b), 8);
  EXPECT_EQ(s.q->max_nummer, 8);
  // The slots now hold a, b, b: index 2 is the second entry of b, and index 3 lies one past the
  // end and yields null.
  EXPECT_EQ(Get_BTN_Anzahl_Querschnittsknoten(s.q), 3);
  EXPECT_EQ(Get_BTN_Querschnittsknoten(s.q, 2), b);
  EXPECT_EQ(Get_BTN_Querschnittsknoten(s.q, 3), nullptr);
  // Negative numbers count as none.
  Querschnittsknoten* c = Create_BTN_Querschnittsknoten(13, 2, 0);
  SetObjectUserData(&c->header, static_cast<std::uint32_t>(-4));
  Add_BTN_Querschnittsknoten(s.q, c);
  // The -4 is replaced by maximum + 1 = 8 + 1 = 9; the repeated add of b used up no number.
  EXPECT_EQ(Nummer(c), 9);
  // The twice-added node must be destroyed once only: take it out of the
  // list again before the section goes (the list is append-only, so the
  // slot is overwritten).
  SetPtrArrayItem(s.q->knoten, 2, Create_BTN_Querschnittsknoten(0, 0, 0));
  // The identifier 11 given at creation is separate from the element number 7 in the user data.
  EXPECT_EQ(GetObjectId(a), 11);
  EXPECT_EQ(GetObjectId(nullptr), 0);
}

TEST(BtnModell, WrongKindAddsAreRefused) {
  Querschnitt s;
  Spannungsdehnungslinie* l = s.Linie("B35");
  Querschnittsgruppe* area = s.Rechteck(l, 0, 0, 1, 1);
  Querschnittsknoten* k = s.Knoten(0, 0);
  EXPECT_EQ(Add_BTN_Querschnittspunkt(area, k, 1.0), nullptr);
  Querschnittsgruppe* pts = s.Punkte(l, {}, 1.0);
  EXPECT_EQ(Add_BTN_Querschnittspunkt(pts, nullptr, 1.0), nullptr);
  EXPECT_EQ(Get_BTN_Anzahl_Querschnittspunkte(pts), 0);
  EXPECT_EQ(Get_BTN_Anzahl_Flaechenkanten(area), 4);
  Querschnittskante* e = Get_BTN_Flaechenkante(area, 0);
  // The refused edge must not gain a holder: its count is still 1 further down, from the rectangle
  // alone.
  EXPECT_EQ(Add_BTN_Flaechenkante(pts, e), 0);
  EXPECT_EQ(Get_BTN_Querschnittslinie(pts, 0), nullptr);
  Querschnittsgruppe* circle = s.Kreis(l, 0, 0, 1.0);
  EXPECT_EQ(Get_BTN_Anzahl_Flaechenkanten(circle), 0);
  // The refused circle must leave no reference on l, since the count below allows 1 plus the three
  // groups area, pts and circle.
  EXPECT_EQ(Create_BTN_Querschnittskreis(0, l, nullptr, 1.0), nullptr);
  EXPECT_EQ(Create_BTN_Querschnittsflaeche(0, nullptr), nullptr);
  // References: the line is held by both groups, the rectangle's first node
  // by two edges.
  EXPECT_EQ(l->header.ref_count, 1 + 3);
  EXPECT_EQ(e->anf->header.ref_count, 2);
  EXPECT_EQ(e->header.ref_count, 1);
}

TEST(BtnModell, EdgeTypeFromTheSagitta) {
  Querschnittsknoten* a = Create_BTN_Querschnittsknoten(1, 0, 0);
  Querschnittsknoten* b = Create_BTN_Querschnittsknoten(2, 1, 0);
  // -0.0 compares equal to zero, so a sagitta with a negative sign still gives a straight edge.
  Querschnittskante* straight = Create_BTN_Querschnittskante(1, a, b, -0.0);
  Querschnittskante* arc = Create_BTN_Querschnittskante(2, a, b, 0.1);
  EXPECT_EQ(straight->typ, 0);
  EXPECT_EQ(arc->typ, 1);
  EXPECT_EQ(Create_BTN_Querschnittskante(3, a, nullptr, 0.0), nullptr);
  Destroy_BTN_Querschnittskante(straight);
  Destroy_BTN_Querschnittskante(arc);
  // Both edges have given back their reference, and the refused third edge left none behind. The
  // nodes outlive their edges, so the test destroys them itself, and only after the edges.
  EXPECT_EQ(a->header.ref_count, 0);
  Destroy_BTN_Querschnittsknoten(a);
  Destroy_BTN_Querschnittsknoten(b);
}

TEST(BtnModell, FindByIdentifier) {
  Querschnitt s;
  Spannungsdehnungslinie* l = s.Linie("B35");
  Querschnittsgruppe* g1 = s.Punkte(l, {{0, 0}}, 1.0);
  Querschnittsgruppe* g2 = Create_BTN_Querschnittspunktgruppe(42, l);
  Add_BTN_Querschnittsgruppe(s.q, g2);
  EXPECT_EQ(Find_BTN_Querschnittsgruppe(s.q, 42), g2);
  // Identifiers are matched, not positions: g1 answers to 0, and 5 finds nothing although the
  // section has groups.
  EXPECT_EQ(Find_BTN_Querschnittsgruppe(s.q, 0), g1);
  EXPECT_EQ(Find_BTN_Querschnittsgruppe(s.q, 5), nullptr);
  EXPECT_EQ(Find_BTN_Spannungsdehnungslinie(s.q, -35), l);
  EXPECT_EQ(Find_BTN_Spannungsdehnungslinie(nullptr, -35), nullptr);
}

TEST(BtnModell, FactorAndPreStrainBlocks) {
  Querschnitt s;
  Querschnittsgruppe* g = s.Punkte(s.Linie("BSt 500 S"), {{0, 0}}, 1.0);
  BTN_Gruppenfaktor f = {3, 0.5};
  BTN_Gruppenfaktor old = Set_BTN_Gruppe_Faktor(g, &f);
  EXPECT_EQ(old.selector, 0);
  // A null block changes nothing and returns the neutral pair {0, 1.0}, not the stored {3, 0.5};
  // the factor read afterwards is still 0.5.
  BTN_Gruppenfaktor none = Set_BTN_Gruppe_Faktor(g, nullptr);
  EXPECT_EQ(none.selector, 0);
  EXPECT_EQ(none.factor, 1.0);
  EXPECT_EQ(g->faktor.factor, 0.5);

  // A pre-strain block is stored only while the section's switch word has
  // 0x10000 (a new section has 0).
  EXPECT_EQ(Get_BTN_Berechnungsschalter(s.q), 0);
  // The 0x10000 here is the block's own flag; the section's switch word needs the same bit
  // separately before the block counts.
  BTN_Vordehnung v = {1.0, 0.0, 0.0, 0x10000};
  Set_BTN_Berechnungsschalter(s.q, 0x10000);
  EXPECT_EQ(Set_BTN_Gruppe_Vordehnung(s.q, g, &v), 1);
  EXPECT_EQ(g->vordehnung.p0, 1.0);
  Set_BTN_Berechnungsschalter(s.q, 0);
  // With the switch off the call still reports 1, but it clears the stored block instead of
  // leaving the earlier p0 = 1.0 in place.
  EXPECT_EQ(Set_BTN_Gruppe_Vordehnung(s.q, g, &v), 1);
  EXPECT_EQ(g->vordehnung.p0, 0.0);
  EXPECT_EQ(g->vordehnung.flags, 0);
  EXPECT_EQ(Set_BTN_Gruppe_Vordehnung(s.q, nullptr, &v), 0);
  // Activity: the flag, a non-zero value (-0.0 counts as zero) and the bit.
  // Calc: p0 + p1 y + p2 z = 1 + 2·1 + 3·1 = 6.
  Set_BTN_Berechnungsschalter(s.q, 0x10000);
  BTN_Vordehnung z = {-0.0, 0.0, -0.0, 0x10000};
  EXPECT_EQ(Check_BTN_Vordehnung(s.q, &z), 0);
  BTN_Vordehnung off = {1.0, 2.0, 3.0, 0};
  EXPECT_EQ(Calc_BTN_Vordehnung(s.q, &off, 1, 1), 0.0);
  BTN_Vordehnung on = {1.0, 2.0, 3.0, 0x10000};
  EXPECT_EQ(Calc_BTN_Vordehnung(s.q, &on, 1, 1), 6.0);
  // The state bit is set by hand because no update runs here. The section check needs both this
  // bit and the switch, so clearing the switch alone turns the answer to 0.
  s.q->state |= kBTN_Vordehnung_aktiv;
  EXPECT_EQ(Check_BTN_Querschnitt_Vordehnung(s.q), 1);
  Set_BTN_Berechnungsschalter(s.q, 0);
  EXPECT_EQ(Check_BTN_Querschnitt_Vordehnung(s.q), 0);
}

// The switch word belongs to its section: switching it on in one section
// leaves another section's blocks without effect (1 + 2·1 + 3·1 = 6 in the
// first, 0 in the second) and a null section has none.
TEST(BtnModell, SwitchWordOfOneSectionOnly) {
  Querschnitt a, b;
  Set_BTN_Berechnungsschalter(a.q, 0x10000);
  const BTN_Vordehnung on = {1.0, 2.0, 3.0, 0x10000};
  EXPECT_EQ(Calc_BTN_Vordehnung(a.q, &on, 1, 1), 6.0);
  EXPECT_EQ(Get_BTN_Berechnungsschalter(b.q), 0);
  EXPECT_EQ(Calc_BTN_Vordehnung(b.q, &on, 1, 1), 0.0);
  EXPECT_EQ(Check_BTN_Vordehnung(nullptr, &on), 0);
  // This check looks at the block alone and takes no section, so it says 1 where the check with a
  // null section says 0.
  EXPECT_EQ(Check_BTN_Vordehnungsblock(&on), 1);
  Querschnittsgruppe* g = b.Punkte(b.Linie("BSt 500 S"), {{0, 0}}, 1.0);
  EXPECT_EQ(Set_BTN_Gruppe_Vordehnung(b.q, g, &on), 1);
  EXPECT_EQ(g->vordehnung.p0, 0.0);  // cleared: section b does not let blocks act
  EXPECT_EQ(Check_BTN_Querschnitt_Vordehnung(nullptr), 0);
}

TEST(BtnModell, UserDataBehindTheSection) {
  BTN_Querschnitt* q = Create_BTN_QuerschnittEx(2, 16);
  ASSERT_NE(Get_BTN_Querschnitt_Benutzerdaten(q), nullptr);
  // Index 15 is the last of the 16 requested elements, so the zero fill has to reach the end.
  EXPECT_EQ(Get_BTN_Querschnitt_Benutzerdaten(q)[15], 0);
  Destroy_BTN_Querschnitt(q);
  Querschnitt s;
  EXPECT_EQ(Get_BTN_Querschnitt_Benutzerdaten(s.q), nullptr);
}

// A section holds a copy of a built-in line (the built-in records are
// constant): the copy goes with the section, the built-in line stays.
TEST(BtnModell, BuiltInLineInASectionSurvivesItsDestruction) {
  {
    Querschnitt s;
    Add_BTN_Spannungsdehnungslinie(s.q, Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standard_Spannungsdehnungslinie("B25")));
  }
  const Spannungsdehnungslinie* l = Find_BTN_Standard_Spannungsdehnungslinie("B25");
  ASSERT_NE(l, nullptr);
  EXPECT_STREQ(l->name, "B25");
}

// ---------------------------------------------------------------------------
// Derived data

TEST(BtnAbgeleitet, StrainLimitSummary) {
  {
    Querschnitt s;
    s.Linie("B35");
    s.Linie("BSt 500 S");
    ASSERT_EQ(Update_BTN_Querschnitt(s.q, 0), 1);
    // With a concrete line present, d[1] and d[2] come from "B35" (-3.5 and its epsD -2), while
    // d[3] and d[4] hold the steel limits of -5 and 5.
    EXPECT_EQ(s.q->d[1], -3.5);
    EXPECT_EQ(s.q->d[2], -2.0);
    EXPECT_EQ(s.q->d[3], -5.0);
    EXPECT_EQ(s.q->d[4], 5.0);
  }
  {
    Querschnitt s;
    s.Linie("BSt 500 S");
    Update_BTN_Querschnitt(s.q, 0);
    // Without a concrete line the steel limits fill both pairs.
    EXPECT_EQ(s.q->d[1], -5.0);
    EXPECT_EQ(s.q->d[2], 5.0);
    EXPECT_EQ(s.q->d[3], -5.0);
    EXPECT_EQ(s.q->d[4], 5.0);
  }
  {
    Querschnitt s;
    Update_BTN_Querschnitt(s.q, 0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.q->d[i], 0.0);
  }
}

TEST(BtnAbgeleitet, SettingClearsTheSegmentBitOnlyOnAChange) {
  Querschnitt s;
  s.Linie("BSt 500 S");
  Update_BTN_Querschnitt(s.q, 0);
  Dehnungsbegrenzung d = {1, 0.01};
  Set_BTN_Dehnungsbegrenzung(s.q, &d);
  EXPECT_EQ(s.q->state & kBTN_Segmente, 0u);
  Update_BTN_Querschnitt(s.q, 0);
  // Setting equal values again must keep the segment bit; only the change to 0.02 below clears it.
  Set_BTN_Dehnungsbegrenzung(s.q, &d);
  EXPECT_NE(s.q->state & kBTN_Segmente, 0u);
  d.value = 0.02;
  Set_BTN_Dehnungsbegrenzung(s.q, &d);
  EXPECT_EQ(s.q->state & kBTN_Segmente, 0u);
  // The comma operator runs the update first and reads the state afterwards; a second update with
  // nothing changed must leave that state as it is.
  const std::uint32_t before = (Update_BTN_Querschnitt(s.q, 0), s.q->state);
  EXPECT_EQ(Update_BTN_Querschnitt(s.q, 0), 1);
  EXPECT_EQ(s.q->state, before);
}

TEST(BtnAbgeleitet, FramesAndTheirInverse) {
  Querschnitt s;
  Querschnittsknoten* k = s.Knoten(3, 2);
  Set_BTN_Bezugssystem_Werte(s.q, 1, 0, 0, 0);
  Update_BTN_Querschnitt(s.q, 0);
  // Origin (1, 0) and angle 0: yl = 3 - 1 = 2, zl = 2 - 0 = 2.
  EXPECT_DOUBLE_EQ(k->yl, 2.0);
  EXPECT_DOUBLE_EQ(k->zl, 2.0);

  BTN_Bezugssystem f = {1, 2, kPi / 2}, inv;
  ASSERT_EQ(Invert_BTN_Bezugssystem(&f, &inv, 1), 1);
  // The inverse's origin is the old origin seen in the frame: (0 - 1, 0 - 2) = (-1, -2), turned by
  // 90°, gives (-2, 1).
  EXPECT_NEAR(inv.y0, -2.0, 1e-12);
  EXPECT_NEAR(inv.z0, 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(inv.alpha, -kPi / 2);
  // Applying the frame and then its inverse returns the point.
  Set_BTN_Bezugssystem(s.q, &f, 0);
  Update_BTN_Querschnitt(s.q, 0);
  // Copied before the frame changes, because the next update recomputes the local coordinates of k
  // as well. Here (3, 2) becomes (0, -2), and the inverse frame takes that back to (3, 2).
  const double yl = k->yl, zl = k->zl;
  Querschnittsknoten* back = s.Knoten(yl, zl);
  Set_BTN_Bezugssystem(s.q, &inv, 0);
  Update_BTN_Querschnitt(s.q, 0);
  EXPECT_NEAR(back->yl, 3.0, 1e-12);
  EXPECT_NEAR(back->zl, 2.0, 1e-12);
  EXPECT_EQ(Invert_BTN_Bezugssystem(nullptr, &inv, 1), 0);
}

TEST(BtnAbgeleitet, PreStrainTestRestoresTheSwitchWord) {
  Querschnitt s;
  Querschnittsgruppe* g = s.Punkte(s.Linie("BSt 500 S"), {{0, 0}}, 1.0);
  Set_BTN_Berechnungsschalter(s.q, 0x10000);
  BTN_Vordehnung v = {0.5, 0.0, 0.0, 0x10000};
  Set_BTN_Gruppe_Vordehnung(s.q, g, &v);
  // 0x4 lacks the 0x10000 bit, yet the update must still find the active block and then leave the
  // switch word at 0x4. The block had to be stored earlier, while the switch was on, or it would
  // have been cleared.
  Set_BTN_Berechnungsschalter(s.q, 0x4);
  Update_BTN_Querschnitt(s.q, 0);
  EXPECT_NE(s.q->state & kBTN_Vordehnung_aktiv, 0u);
  EXPECT_EQ(Get_BTN_Berechnungsschalter(s.q), 0x4);
  // The transformed block: p0 + p1 u + p2 v, gradient turned.
  BTN_Vordehnung b = {1.0, 2.0, 3.0, 7}, out;
  // p0 is the strain at the new origin (1, 1): 1 + 2·1 + 3·1 = 6. The gradient (2, 3) turned by
  // 90° becomes (3, -2), and the flags pass through unchanged.
  Transform_BTN_Vordehnung(&b, 1.0, 1.0, kPi / 2, &out);
  EXPECT_DOUBLE_EQ(out.p0, 6.0);
  EXPECT_NEAR(out.p1, 3.0, 1e-12);
  EXPECT_NEAR(out.p2, -2.0, 1e-12);
  EXPECT_EQ(out.flags, 7);
  // A null block returns 0 and also zeroes the output, so the earlier p0 = 6 does not linger.
  EXPECT_EQ(Transform_BTN_Vordehnung(nullptr, 0, 0, 0, &out), 0);
  EXPECT_EQ(out.p0, 0.0);
}

}  // namespace
}  // namespace kuvo
