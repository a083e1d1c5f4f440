// Slab openings: validation per shape against the slab rectangle, polygons
// with their inner edges, and the point test.
#include <gtest/gtest.h>

#include "lastschema_fixture.h"

namespace {

using namespace kuvo;
using lastschema_test::Lastschema_Test;
using lastschema_test::Nachrichten;

// One row holds a shape number, the four numbers in the order x0, b, y0, h, and the expected
// verdict. Numbers a shape does not use are left at 0, and form may lie outside 0 to 12 on
// purpose, to test unknown shapes.
struct Gueltig_Fall {
  int form;
  double x0, b, y0, h;
  bool gueltig;
};

// For an inner rectangle (shape 12) the far edges are tested as sums: x0 = 1 with b = 8.5 ends at
// 9.5 ≤ 9.9 and passes, while b = 9 ends at 10 and fails. A used width or depth of 0 is invalid
// too, as in the rows for shapes 2, 10 and 11.
TEST(LastschemaOpenings, ValidationPerShapeOnSlab10By8) {
  // W = 10, H = 8. Triangles may reach the opposite edge; rectangles keep
  // 0.1 m off it; values on the limit are valid.
  const Gueltig_Fall faelle[] = {
      {0, 9.95, 0, 1, 0, true},      {4, 9.95, 0, 1, 0, false},     {0, 10, 0, 8, 0, true},
      {1, 10.01, 0, 1, 0, false},    {2, 1, 0, 0, 0, false},        {3, 1, 0, 8.0001, 0, false},
      {4, 9.9, 0, 7.9, 0, true},     {5, 9.9, 0, 7.91, 0, false},   {6, -1, 0, 2, 0, false},
      {7, 2, 0, 2, 0, true},         {8, 0.1, 9.8, 0, 7.9, true},   {8, 0.09, 1, 0, 1, false},
      {8, 1, 8.91, 0, 1, false},     {10, 1, 2, 0, 0, false},       {9, 0, 9.9, 0.1, 7.8, true},
      {9, 0, 2, 0.1, 7.81, false},   {11, 0, 0, 1, 1, false},       {11, 0, 1, 0.05, 1, false},
      {12, 1, 8.5, 1, 6, true},      {12, 1, 9, 1, 6, false},       {12, 0.1, 9.8, 0.1, 7.8, true},
      {12, 1, 1, 1, 6.91, false},    {13, 1, 1, 1, 1, false},       {-1, 1, 1, 1, 1, false},
  };
  for (const auto& f : faelle) {
    Fehlflaeche o;
    o.Form = f.form;
    o.x0 = f.x0;
    o.b = f.b;
    o.y0 = f.y0;
    o.h = f.h;
    EXPECT_EQ(Is_Fehlflaeche_Valid(o, 10.0, 8.0), f.gueltig)
        << "shape " << f.form << " x0 " << f.x0 << " b " << f.b << " y0 " << f.y0 << " h " << f.h;
  }
}

// innen[i] belongs to the edge from vertex i to the next one, the last edge closing the polygon; 1
// means it lies inside the slab, 0 on its border. A triangle has three edges, so its fourth flag
// stays 0.
struct Polygon_Fall {
  int form;
  double x0, b, y0, h;
  std::vector<std::array<double, 2>> ecken;
  std::array<int, 4> innen;
};

// The slab's corner is not at the origin, so a polygon that ignored the offset would fail. Shape 8
// with x0 = 2, b = 3, h = 1.5 runs from x = 1 + 2 = 3 to 6 and from y = 2 to 3.5; shape 10
// measures h upwards from yU, so it starts at 10 - 1.5 = 8.5.
TEST(LastschemaOpenings, PolygonsAndInnerEdges) {
  // Slab xL = 1, xR = 11, yO = 2, yU = 10.
  Deckenplatte_Rechteck r{1, 11, 2, 10};
  const Polygon_Fall faelle[] = {
      {0, 3, 0, 2, 0, {{1, 2}, {4, 2}, {1, 4}}, {0, 1, 0, 0}},
      {1, 3, 0, 2, 0, {{8, 2}, {11, 2}, {11, 4}}, {0, 0, 1, 0}},
      {2, 3, 0, 2, 0, {{11, 8}, {11, 10}, {8, 10}}, {0, 0, 1, 0}},
      {3, 3, 0, 2, 0, {{1, 8}, {4, 10}, {1, 10}}, {1, 0, 0, 0}},
      {4, 3, 0, 2, 0, {{1, 2}, {4, 2}, {4, 4}, {1, 4}}, {0, 1, 1, 0}},
      {5, 3, 0, 2, 0, {{8, 2}, {11, 2}, {11, 4}, {8, 4}}, {0, 0, 1, 1}},
      {6, 3, 0, 2, 0, {{8, 8}, {11, 8}, {11, 10}, {8, 10}}, {1, 0, 0, 1}},
      {7, 3, 0, 2, 0, {{1, 8}, {4, 8}, {4, 10}, {1, 10}}, {1, 1, 0, 0}},
      {8, 2, 3, 0, 1.5, {{3, 2}, {6, 2}, {6, 3.5}, {3, 3.5}}, {0, 1, 1, 1}},
      // Shape 9 with b = 2 lies against xR, from yO + y0 to yO + y0 + h.
      {9, 0, 2, 1, 4, {{9, 3}, {11, 3}, {11, 7}, {9, 7}}, {1, 0, 1, 1}},
      {10, 2, 3, 0, 1.5, {{3, 8.5}, {6, 8.5}, {6, 10}, {3, 10}}, {1, 1, 0, 1}},
      {11, 0, 2, 1, 4, {{1, 3}, {3, 3}, {3, 7}, {1, 7}}, {1, 1, 1, 0}},
      {12, 2, 3, 1, 4, {{3, 3}, {6, 3}, {6, 7}, {3, 7}}, {1, 1, 1, 1}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.form);
    Fehlflaeche o;
    o.Form = f.form;
    o.x0 = f.x0;
    o.b = f.b;
    o.y0 = f.y0;
    o.h = f.h;
    Make_Fehlflaeche_Polygon(o, r);
    // Ends the test on a wrong vertex count, before the loop compares vertices that were not set.
    ASSERT_EQ(o.Eckenzahl, static_cast<int>(f.ecken.size()));
    for (std::size_t i = 0; i < f.ecken.size(); ++i) {
      EXPECT_DOUBLE_EQ(o.Ecke_x[i], f.ecken[i][0]) << "vertex " << i;
      EXPECT_DOUBLE_EQ(o.Ecke_y[i], f.ecken[i][1]) << "vertex " << i;
    }
    EXPECT_EQ(o.Innenkante, f.innen);
  }
}

class Openings_List : public Lastschema_Test {};

TEST_F(Openings_List, InvalidOpeningIsSwitchedOffWithOneMessage) {
  Sync_Current_Lastschema();
  Set_Deckenplatte(0, 0, 0, 0);  // 10 × 8
  // The assignment below replaces the whole record, so it hands the opening's own next and prev
  // back in; without them the list would lose its links.
  Fehlflaeche* gut = New_Fehlflaeche();
  *gut = Fehlflaeche{FF_INNEN, 1, 0, {}, 1, 8.5, 1, 6, {}, {}, gut->next, gut->prev};
  Fehlflaeche* schlecht1 = New_Fehlflaeche();
  schlecht1->Form = FF_INNEN;
  schlecht1->Aktiv = 1;
  schlecht1->x0 = 1;
  schlecht1->b = 9;
  schlecht1->y0 = 1;
  schlecht1->h = 6;
  // Shape 4 needs just x0 and y0, so b and h stay unset; x0 = 9.95 exceeds the 9.9 limit.
  Fehlflaeche* schlecht2 = New_Fehlflaeche();
  schlecht2->Form = FF_RECHTECK_OBEN_LINKS;
  schlecht2->Aktiv = 1;
  schlecht2->x0 = 9.95;
  schlecht2->y0 = 1;
  // The result is 1 although two openings fail: it reports that something was switched off, not
  // how many.
  EXPECT_EQ(Check_Fehlflaechen(), 1);
  EXPECT_EQ(gut->Aktiv, 1);
  EXPECT_EQ(gut->Eckenzahl, 4);
  EXPECT_EQ(schlecht1->Aktiv, 0);
  EXPECT_EQ(schlecht2->Aktiv, 0);
  ASSERT_EQ(Nachrichten().size(), 1u);
  EXPECT_EQ(Nachrichten()[0].title, "Deckenplatten - Lastschemata");
  EXPECT_EQ(Nachrichten()[0].lines,
            (std::vector<std::string>{"Mindestens eine der definierten Fehlflächen",
                                      "wegen unzulässiger Werte deaktiviert!"}));
  // A second run finds nothing active and invalid: no message.
  EXPECT_EQ(Check_Fehlflaechen(), 0);
  EXPECT_EQ(Nachrichten().size(), 1u);
}

TEST_F(Openings_List, PointTest) {
  Sync_Current_Lastschema();
  Set_Deckenplatte(0, 0, 0, 0);
  Fehlflaeche* a = New_Fehlflaeche();
  a->Form = FF_INNEN;
  a->Aktiv = 1;
  a->x0 = 1;
  a->b = 4;
  a->y0 = 1;
  a->h = 4;  // (1,1)..(5,5)
  Fehlflaeche* b = New_Fehlflaeche();
  b->Form = FF_INNEN;
  b->Aktiv = 1;
  b->x0 = 3;
  b->b = 4;
  b->y0 = 3;
  b->h = 4;  // (3,3)..(7,7)
  // The slanted edge runs from (8,8) to (10,6), where x + y = 16. So (9.9, 6.2) with 16.1 is
  // inside and (8.5, 6.5) with 15 is outside.
  Fehlflaeche* t = New_Fehlflaeche();
  t->Form = FF_DREIECK_UNTEN_RECHTS;
  t->Aktiv = 1;
  t->x0 = 2;
  t->y0 = 2;  // (10,6), (10,8), (8,8)
  // This call also gives the valid openings their vertices, so it comes before the point tests.
  ASSERT_EQ(Check_Fehlflaechen(), 0);
  struct P {
    double x, y;
    int innen;
  };
  // (4,4) would come out as outside if edge crossings were counted over both openings together, so
  // each polygon has to be tested by itself.
  const P punkte[] = {
      {2, 2, 1},     {4, 4, 1},     // in both overlapping openings: still inside
      {6, 6, 1},     {0.5, 0.5, 0}, {1, 1, 0},  // exactly on a vertex: outside
      {5, 5, 0},     // vertex of the first, corner of the overlap: outside of it, and
                     // on the edge of the second at y = 5 strictly between 3 and 7 -> x 3 < 5: inside
      {9.5, 7.5, 1}, {8.5, 6.5, 0}, {9.9, 6.2, 1}, {7.5, 2, 0},
  };
  for (const P& p : punkte) {
    // This point is checked against each opening and then against the list; the continue keeps its
    // row out of the general comparison with innen.
    if (p.x == 5 && p.y == 5) {
      // (5,5) is a vertex of the first opening but inside the second.
      EXPECT_EQ(Is_Point_in_Polygon(*a, 5, 5), 0);
      EXPECT_EQ(Is_Point_in_Polygon(*b, 5, 5), 1);
      EXPECT_EQ(Is_Point_in_Fehlflaeche(5, 5), 1);
      continue;
    }
    EXPECT_EQ(Is_Point_in_Fehlflaeche(p.x, p.y), p.innen) << p.x << " " << p.y;
  }
  // An inactive opening contains nothing.
  b->Aktiv = 0;
  // (6,6) lies in the second opening alone, so its flag decides the result, and it takes effect
  // without another check run.
  EXPECT_EQ(Is_Point_in_Fehlflaeche(6, 6), 0);
}

TEST_F(Openings_List, DeletingMovesTheCurrentOpening) {
  Sync_Current_Lastschema();
  Fehlflaeche* a = New_Fehlflaeche();
  Fehlflaeche* b = New_Fehlflaeche();
  Fehlflaeche* c = New_Fehlflaeche();
  Lastschema_Arbeitskopie& w = Lastschema_Working();
  EXPECT_EQ(w.Anzahl_Fehlflaechen, 3);
  // The middle opening is made current so that it has both neighbours, which shows that the next
  // one is preferred over the previous one.
  w.Aktuelle_Fehlflaeche = b;
  Delete_Fehlflaeche(b);
  EXPECT_EQ(w.Aktuelle_Fehlflaeche, c);  // the next one
  Delete_Fehlflaeche(c);
  EXPECT_EQ(w.Aktuelle_Fehlflaeche, a);  // no next: the previous one
  EXPECT_EQ(w.Letzte_Fehlflaeche, a);
  Delete_Fehlflaeche(a);
  EXPECT_EQ(w.Aktuelle_Fehlflaeche, nullptr);
  EXPECT_EQ(w.Erste_Fehlflaeche, nullptr);
  EXPECT_EQ(w.Anzahl_Fehlflaechen, 0);
}

TEST(LastschemaOpenings, NamesArePaddedTo23Characters) {
  EXPECT_STREQ(Get_Fehlflaeche_Name(0), "Dreieck oben, links    ");
  EXPECT_STREQ(Get_Fehlflaeche_Name(9), "Rechteck am Rand rechts");
  EXPECT_STREQ(Get_Fehlflaeche_Name(12), "Rechteck innen         ");
  // size() counts bytes, so an umlaut in a name would use up two of the 23 in UTF-8.
  for (int k = 0; k < 13; ++k) EXPECT_EQ(std::string(Get_Fehlflaeche_Name(k)).size(), 23u);
}

}  // namespace
