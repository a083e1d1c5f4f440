// Scheme list, working copies and their synchronisation, the picker texts,
// and the directly given ordinates (refresh, apply, merge on unite, import).
#include <gtest/gtest.h>

#include "host/velkwin.h"
#include "lastschema_fixture.h"

namespace {

using namespace kuvo;
using lastschema_test::Lastschema_Test;

class Liste : public Lastschema_Test {};

TEST_F(Liste, EmptyListCreatesStandard) {
  EXPECT_EQ(Sync_Current_Lastschema(), 1);
  ASSERT_EQ(Lastschema_List().Anzahl, 1);
  EXPECT_STREQ(Get_Lastschema_Name(0), "standard");
  EXPECT_EQ(Lastschema_List().Geladen, 0);
  EXPECT_EQ(Sync_Current_Lastschema(), 0);
}

TEST_F(Liste, SelectingStoresTheEditedCopiesAndLoadsTheOther) {
  Create_Lastschema("eins");
  Create_Lastschema("zwei");
  Create_Lastschema("drei");
  Select_Lastschema(1);
  Lastschema_Working().Rand_links = 0.75;
  Lastschema_Working().Rand_unten = -0.2;
  Lasteinflussflaechen_Gueltig() = 1;
  Select_Lastschema(2);
  EXPECT_EQ(Lasteinflussflaechen_Gueltig(), 0);  // the loaded scheme changed
  EXPECT_EQ(Lastschema_Working().Rand_links, 0.0);
  EXPECT_EQ(Get_Lastschema(1)->Rand_links, 0.75);
  Select_Lastschema(1);
  EXPECT_EQ(Lastschema_Working().Rand_links, 0.75);
  EXPECT_EQ(Lastschema_Working().Rand_unten, -0.2);
  EXPECT_EQ(Lastschema_List().Aktuell, Get_Lastschema(1));
}

TEST_F(Liste, NamesAndDeleting) {
  Create_Lastschema("eins");
  Create_Lastschema("zwei");
  Create_Lastschema("drei");
  EXPECT_STREQ(Get_Lastschema_Name(5), " ??? ");
  EXPECT_STREQ(Get_Lastschema_Name(-1), " ??? ");
  Select_Lastschema(1);
  EXPECT_EQ(Can_Delete_Lastschema(), 1);
  Delete_Current_Lastschema();
  EXPECT_EQ(Lastschema_List().Anzahl, 2);
  EXPECT_STREQ(Get_Lastschema_Name(1), "drei");
  EXPECT_EQ(Lastschema_List().Geladen, 0);
  // Down to one: deleting keeps it and reloads it from its record.
  Delete_Current_Lastschema();
  ASSERT_EQ(Lastschema_List().Anzahl, 1);
  EXPECT_EQ(Can_Delete_Lastschema(), 0);
  Lastschema_Working().Rand_oben = 3.0;  // not stored
  Delete_Current_Lastschema();
  EXPECT_EQ(Lastschema_List().Anzahl, 1);
  EXPECT_EQ(Lastschema_Working().Rand_oben, 0.0);
}

TEST_F(Liste, NewSchemeAndRenameAreBoundedTo29Characters) {
  kuvo::host::Reset_Host(1280, 1024);
  Sync_Current_Lastschema();
  Lastschema_Working().Rand_oben = 0.4;  // stored into "standard" on the switch
  kuvo::host::Set_Event_Script_Text("key Enter\n");  // the name sheet keeps the name
  New_Lastschema();
  EXPECT_EQ(Get_Lastschema(0)->Rand_oben, 0.4);
  EXPECT_EQ(Lastschema_List().Geladen, 1);
  EXPECT_STREQ(Get_Lastschema_Name(1), "neues Lastschema");
  Set_Lastschema_Name("   Decke über EG mit Treppenauge und Schacht  ");
  // 29 characters, the umlaut counting as one.
  EXPECT_STREQ(Get_Lastschema_Name(1), "Decke über EG mit Treppenauge");
}

TEST_F(Liste, LoadTextOfThePicker) {
  Wall(1, 0, 0, 4, 0);
  Wall(2, 0, 2, 4, 2);
  Column(3, 6, 1);
  Create_Lastschema("geometrisch");
  Lastschema* d = Create_Lastschema("direkt");
  d->Direkt = 1;
  EXPECT_STREQ(Get_Lastschema_Load_Text(0), "(1 kN/m²)");
  EXPECT_STREQ(Get_Lastschema_Load_Text(1), "?????");
  // Two walls of 4 m with qa = 1, qe = 2 and a column of 3: 2 · 4 · 1.5 + 3 = 15 kN.
  Objekt* o1 = Objekt_List().Kopf;
  d->Direktwerte = std::make_shared<Direktwert_Array>(
      Direktwert_Array{{o1, 1, 2}, {o1->next, 1, 2}, {o1->next->next, 3, 0}, {nullptr, 100, 100}});
  d->Anzahl_Direkt = 4;
  EXPECT_STREQ(Get_Lastschema_Load_Text(1), "(\u2593 = 15.00 kN)");
}

TEST_F(Liste, FreeingTheLoadedSchemeFreesTheOpeningsOfItsWorkingList) {
  // Scheme "eins" is stored with opening A, loaded again, and A is deleted
  // in the openings sheet: the record still names A until the next store.
  // Deleting the scheme (or all schemes) must free the working list, not
  // A a second time; an opening made since the load is freed with it.
  for (int variante = 0; variante < 2; ++variante) {
    Delete_All_Lastschemata();
    Create_Lastschema("eins");
    Create_Lastschema("zwei");
    Select_Lastschema(0);
    Fehlflaeche* a = New_Fehlflaeche();
    a->Form = FF_INNEN;
    Select_Lastschema(1);
    Select_Lastschema(0);
    ASSERT_EQ(Lastschema_Working().Erste_Fehlflaeche, a);
    Fehlflaeche* b = New_Fehlflaeche();  // only in the working list
    b->Form = FF_RAND_OBEN;
    Delete_Fehlflaeche(a);
    ASSERT_EQ(Get_Lastschema(0)->Erste_Fehlflaeche, a);  // stale until stored
    if (variante == 0) {
      Delete_Current_Lastschema();
      ASSERT_EQ(Lastschema_List().Anzahl, 1);
      EXPECT_STREQ(Get_Lastschema_Name(0), "zwei");
      EXPECT_EQ(Lastschema_List().Geladen, 0);
      EXPECT_EQ(Lastschema_Working().Erste_Fehlflaeche, nullptr);
      EXPECT_EQ(Lastschema_Working().Anzahl_Fehlflaechen, 0);
    } else {
      Delete_All_Lastschemata();
      EXPECT_EQ(Lastschema_List().Anzahl, 0);
      EXPECT_EQ(Lastschema_List().Geladen, -1);
      EXPECT_EQ(Lastschema_Working().Erste_Fehlflaeche, nullptr);
    }
  }
}

TEST_F(Liste, ReloadingTheOnlySchemeDoesNotBringBackADeletedOpening) {
  // One scheme, stored with openings A and B; A is deleted in the openings
  // sheet and the edge distance edited. Deleting the current (only) scheme
  // deletes nothing and reloads the record: the distance reverts, the
  // working list keeps B only.
  Sync_Current_Lastschema();
  Fehlflaeche* a = New_Fehlflaeche();
  Fehlflaeche* b = New_Fehlflaeche();
  Store_Lastschema_Working();
  Lastschema_Working().Rand_links = 1.25;
  Delete_Fehlflaeche(a);
  Delete_Current_Lastschema();
  ASSERT_EQ(Lastschema_List().Anzahl, 1);
  EXPECT_DOUBLE_EQ(Lastschema_Working().Rand_links, 0.0);
  EXPECT_EQ(Lastschema_Working().Erste_Fehlflaeche, b);
  EXPECT_EQ(Lastschema_Working().Letzte_Fehlflaeche, b);
  EXPECT_EQ(Lastschema_Working().Anzahl_Fehlflaechen, 1);
}

TEST_F(Liste, FreeingASchemeBeforeTheLoadedOneKeepsTheLoadedIndexOnIt) {
  Create_Lastschema("eins");
  Create_Lastschema("zwei");
  Select_Lastschema(1);
  Lastschema_Working().Rand_oben = 0.5;
  Free_Lastschema(Get_Lastschema(0));
  // "zwei" is now at position 0 and still the loaded scheme: storing puts
  // the edited distance into it.
  EXPECT_EQ(Lastschema_List().Geladen, 0);
  Store_Lastschema_Working();
  EXPECT_DOUBLE_EQ(Get_Lastschema(0)->Rand_oben, 0.5);
}

TEST(LastschemaDirect, UniteOrdinatesByHand) {
  struct Fall {
    double La, qaA, qeA, Lb, qaB, qeB;
    int fall;
    double R, M, qa, qe;
  };
  const Fall faelle[] = {
      // Two walls of 2 m with 1 kN/m each: one of 4 m with 1 kN/m.
      {2, 1, 1, 2, 1, 1, 1, 4, 0, 1, 1},
      // A (0 -> 2) continued by B (2 -> 4): RA = 2, RB = 6, MA = MB = 2/3,
      // d = 2 · 0.5 · 6 - 2 · 0.5 · 2 = 4, M = 16/3: qa = 2 - 2 = 0, qe = 2 + 2 = 4.
      {2, 0, 2, 2, 2, 4, 1, 8, 16.0 / 3.0, 0, 4},
      // The same load 0 -> 4 with B (0 -> 2) ending where A (2 -> 4) starts.
      {2, 2, 4, 2, 0, 2, 2, 8, 16.0 / 3.0, 0, 4},
      // B turned round (4 -> 2 in its own direction), its end at A's end.
      {2, 0, 2, 2, 4, 2, 3, 8, 16.0 / 3.0, 0, 4},
      // B turned round (2 -> 0), its start at A's start; A carries 2 -> 4.
      {2, 2, 4, 2, 2, 0, 4, 8, 16.0 / 3.0, 0, 4},
      // Unequal lengths: A 3 m at 2 kN/m, B 1 m at 0: R = 6 acting 1.5 m
      // from the start of 4 m, i.e. 0.5 m before the middle: M = -3,
      // qa = 1.5 + 18/16 = 2.625, qe = 1.5 - 1.125 = 0.375.
      {3, 2, 2, 1, 0, 0, 1, 6, -3, 2.625, 0.375},
  };
  for (const Fall& f : faelle) {
    const Vereinigte_Ordinaten u = Unite_Ordinates(f.La, f.qaA, f.qeA, f.Lb, f.qaB, f.qeB, f.fall);
    ASSERT_TRUE(u.gueltig);
    EXPECT_NEAR(u.R, f.R, 1e-12) << "case " << f.fall;
    EXPECT_NEAR(u.M, f.M, 1e-12) << "case " << f.fall;
    EXPECT_NEAR(u.qa, f.qa, 1e-12) << "case " << f.fall;
    EXPECT_NEAR(u.qe, f.qe, 1e-12) << "case " << f.fall;
  }
  // Walls without length: nothing to merge, no division by zero.
  EXPECT_FALSE(Unite_Ordinates(0, 1, 1, 0, 1, 1, 1).gueltig);
}

class Direkt : public Lastschema_Test {};

TEST_F(Direkt, UniteMergesInEveryDirectSchemeAndClearsTheAbsorbedWall) {
  Objekt* a = Wall(1, 0, 0, 2, 0);
  Objekt* b = Wall(2, 2, 0, 4, 0);
  Create_Lastschema("geometrisch");
  Lastschema* d = Create_Lastschema("direkt");
  d->Direkt = 1;
  d->Direktwerte = std::make_shared<Direktwert_Array>(Direktwert_Array{{a, 0, 2}, {b, 2, 4}});
  d->Anzahl_Direkt = 2;
  Select_Lastschema(0);
  Unite_Lastschema_DirectData(a, 2.0, b, 2.0, 1);
  EXPECT_NEAR((*d->Direktwerte)[0].qa, 0.0, 1e-12);
  EXPECT_NEAR((*d->Direktwerte)[0].qe, 4.0, 1e-12);
  EXPECT_EQ((*d->Direktwerte)[1].qa, 0.0);
  EXPECT_EQ((*d->Direktwerte)[1].qe, 0.0);
}

TEST_F(Direkt, RefreshFollowsTheObjectListAndClampsHugeValues) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 3, 4, 3);
  Sync_Current_Lastschema();
  Lastschema_Working().Direkt = 1;
  Refresh_Lastschema_DirectData();
  ASSERT_EQ(Lastschema_Working().Direktwerte->size(), 2u);
  (*Lastschema_Working().Direktwerte)[0] = {a, 1.5, 2e7};
  (*Lastschema_Working().Direktwerte)[1] = {b, 3.0, 4.0};
  Forget_Lastschema_Objekt(b);  // the deletion of objects does this first
  Free_Objekt(b);
  Objekt* c = Column(3, 2, 2);
  Refresh_Lastschema_DirectData();
  const Direktwert_Array& arr = *Lastschema_Working().Direktwerte;
  ASSERT_EQ(arr.size(), 2u);
  EXPECT_EQ(Lastschema_List().Aktuell->Anzahl_Direkt, 2);
  EXPECT_EQ(Lastschema_List().Aktuell->Direktwerte.get(), &arr);
  EXPECT_EQ(arr[0].Obj, a);
  EXPECT_EQ(arr[0].qa, 1.5);
  EXPECT_EQ(arr[0].qe, 0.0);  // 2e7 is no ordinate
  EXPECT_EQ(arr[1].Obj, c);
  EXPECT_EQ(arr[1].qa, 0.0);
  // Applied to the objects; area and centroid those of the skin.
  Apply_Lastschema_DirectData();
  EXPECT_EQ(a->qa, 1.5);
  EXPECT_EQ(a->qe, 0.0);
  EXPECT_DOUBLE_EQ(Lastschema_Working().A, 80.0);
  EXPECT_DOUBLE_EQ(Lastschema_Working().xs, 5.0);
  EXPECT_DOUBLE_EQ(Lastschema_Working().ys, 4.0);
}

TEST_F(Direkt, PickerTotalSkipsEntriesOfDeletedObjects) {
  // A scheme that is not loaded keeps its old array; an entry whose object
  // was deleted since must not be read.
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 3, 4, 3);
  Create_Lastschema("geometrisch");
  Lastschema* d = Create_Lastschema("direkt");
  d->Direkt = 1;
  d->Direktwerte = std::make_shared<Direktwert_Array>(Direktwert_Array{{a, 1, 1}, {b, 5, 5}});
  d->Anzahl_Direkt = 2;
  Free_Objekt(b);
  EXPECT_STREQ(Get_Lastschema_Load_Text(1), "(\u2593 = 4.00 kN)");
}

TEST_F(Direkt, ImportCreatesPaddedSchemeAndSetsEntries) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Column(2, 2, 2);
  Delete_All_Lastschemata();
  Create_Lastschema_DirectData("ESK Decke");
  Create_Lastschema_DirectData("Ein sehr langer Name für das importierte Schema");
  ASSERT_EQ(Lastschema_List().Anzahl, 2);
  EXPECT_EQ(std::string(Get_Lastschema_Name(0)), "ESK Decke                    ");
  EXPECT_EQ(std::string(Get_Lastschema_Name(1)), "Ein sehr langer Name für das ");
  Set_Lastschema_DirectEntry(0, a, 1.25, 0.75);
  Set_Lastschema_DirectEntry(1, b, 6.0, 0.0);
  Set_Lastschema_DirectEntry(2, b, 9.0, 9.0);       // past the objects: nothing
  Set_Lastschema_DirectEntry(0, nullptr, 9.0, 9.0);  // no object: nothing
  const Direktwert_Array& arr = *Lastschema_List().Ende->Direktwerte;
  EXPECT_EQ(arr[0].Obj, a);
  EXPECT_EQ(arr[0].qa, 1.25);
  EXPECT_EQ(arr[1].qa, 6.0);
  EXPECT_EQ(Lastschema_List().Ausgewaehlt, 0);
  // 4 m · 0.5 · 2 + 6 = 10 kN
  EXPECT_STREQ(Get_Lastschema_Load_Text(1), "(\u2593 = 10.00 kN)");
}

}  // namespace
