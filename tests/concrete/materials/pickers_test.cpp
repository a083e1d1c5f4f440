// Grade pickers: list contents per code, names of positions, special
// entries, separator skips, values of a position, name tools, colours and
// the path prefix of the side files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/mem.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbmat.h"
#include "host/velkwin.h"

#include "anwendung.h"

namespace kuvo {
namespace {


std::string Liste(const Gueteliste& l) {
  std::string text;
  for (int i = 0; i < l.Anzahl; ++i) text += std::string(l.Plaetze[static_cast<std::size_t>(i)].Name) + "|";
  return text;
}

// The names of a built steel list, "|" after each.
std::string BSt(int code, int lattice) { return Liste(Make_BSt_Stringlist(code, lattice)); }

std::string Schub(int code, int lattice) { return Liste(Make_BSt_Schub_Stringlist(code, lattice)); }

TEST(Anwendungsnummer, OwnComponentCountsAsConcreteColumn) {
  EXPECT_EQ(Get_Stab_Anwendungsnummer(), 94);  // the host answers 851
  {
    Anwendung a(851);
    EXPECT_EQ(Get_Stab_Anwendungsnummer(), 94);
  }
  {
    Anwendung a(56);
    EXPECT_EQ(Get_Stab_Anwendungsnummer(), 56);
    EXPECT_EQ(Get_Gueteliste_Erweiterung(), 1);
  }
  {
    Anwendung a(734);
    EXPECT_EQ(Get_Stab_Anwendungsnummer(), 734);
  }
  EXPECT_EQ(Get_Gueteliste_Erweiterung(), 0);
  EXPECT_EQ(Get_BSt_Liste_Erweitert(), 0);
}

struct ListenFall {
  int code, count, frei;
};

TEST(Betonliste, CountsAndFreeEntry) {
  const ListenFall faelle[] = {{0, 5, -1},   {1, 35, 34}, {2, 35, 34}, {3, 28, 27}, {4, 23, 22}, {5, 15, -1},
                               {6, 17, 16},  {7, 33, -1}, {8, 23, 22}, {9, 23, 22}, {10, 46, 45}};
  for (const ListenFall& f : faelle) {
    const Gueteliste g = Make_Beton_Stringlist(f.code);
    const Gueteliste_Eintrag* l = g.Plaetze.data();
    EXPECT_EQ(g.Anzahl, f.count) << f.code;
    EXPECT_EQ(Get_Beton_Frei_Index(f.code), f.frei) << f.code;
    if (f.frei >= 0) {
      EXPECT_STREQ(l[f.frei].Name, " frei");
    }
  }
  EXPECT_EQ(Get_Beton_Frei_Index(11), -1);
  EXPECT_EQ(Get_Beton_Frei_Index(-1), -1);
}

// The colours are true colours 0x1000000 | r << 16 | g << 8 | b of the
// families' RGB values: old grades green (0, 164, 0), the C grades black,
// lightweight brown (155, 126, 66), Austrian orange (230, 110, 0), separator
// rows red (234, 0, 0), " frei" blue (0, 0, 255).
TEST(Betonliste, ContentsAndColours) {
  constexpr int kGruen = 0x100A400, kSchwarz = 0x1000000, kBraun = 0x19B7E42;
  constexpr int kOrange = 0x1E66E00, kRot = 0x1EA0000, kBlau = 0x10000FF;
  const BemeOps_Farben& c = Get_BemeOps_Colors();
  EXPECT_EQ(c.gruen, kGruen);
  EXPECT_EQ(c.schwarz, kSchwarz);
  EXPECT_EQ(c.braun, kBraun);
  EXPECT_EQ(c.orange, kOrange);
  EXPECT_EQ(c.rot, kRot);
  EXPECT_EQ(c.blau, kBlau);
  const Gueteliste g = Make_Beton_Stringlist(10);
  ASSERT_EQ(g.Plaetze.size(), 50u);  // the concrete list's slots
  const Gueteliste_Eintrag* l = g.Plaetze.data();
  // Code 10: 0-4 the old grades, 5 a separator, 6-20 C12/15 to C100/115,
  // 21 a separator, 22-32 LC12/13 to LC60/66, 33 a separator, 34-43 the
  // Austrian grades, 44 a separator, 45 " frei".
  const struct {
    int position;
    const char* name;
    int colour;
  } kPlaetze[] = {{0, " B15", kGruen},         {4, " B55", kGruen},        {5, " ------------", kRot},
                  {6, " C12/15", kSchwarz},    {13, " C45/55", kSchwarz},  {20, " C100/115", kSchwarz},
                  {21, " ------------", kRot}, {22, " LC12/13", kBraun},   {28, " LC40/44", kBraun},
                  {32, " LC60/66", kBraun},    {34, " Ö-B15", kOrange},   {38, " Ö-C30/37", kOrange},
                  {33, " ------------", kRot}, {43, " Ö-B60", kOrange},  {44, " ------------", kRot},
                  {45, " frei", kBlau}};
  for (const auto& p : kPlaetze) {
    EXPECT_STREQ(l[p.position].Name, p.name) << p.position;
    EXPECT_EQ(l[p.position].Farbe, p.colour) << p.position;
  }
  EXPECT_STREQ(l[46].Name, " ???");  // slots past the count
  EXPECT_EQ(l[46].Farbe, 0);
}

TEST(Stahlliste, ContentsPerCode) {
  EXPECT_EQ(BSt(1, 0), " BSt 220/340 | BSt 420     | B500        | ------------| frei|");
  EXPECT_EQ(BSt(1, 1),
            " BSt 220/340 | BSt 420     | B500        | ------------| frei| ------------|Gitterträger |");
  EXPECT_EQ(Schub(4, 0),
            " BSt 220/340 | BSt 420     | B500        | ------------|wie Längsbew.|");
  EXPECT_EQ(BSt(3, 1),
            " B500        | ------------| Ö-BSt 550   | Ö-BSt 600    | ------------| frei|");
  EXPECT_EQ(BSt(0, 1), " BSt 220/340 | BSt 420     | BSt 500     |");
  EXPECT_EQ(Schub(0, 1), " BSt 220/340 | BSt 420     | BSt 500     |");
  EXPECT_EQ(BSt(7, 1), " BSt 220/340 | BSt 420     | B500        |");
  EXPECT_EQ(BSt(5, 0), " B500        |");
  EXPECT_EQ(Make_BSt_Stringlist(10, 1).Anzahl, 13);
  // Each steel position of code 2 and 10 is the steel the conversion names.
  const Gueteliste g2 = Make_BSt_Stringlist(2, 1);
  ASSERT_EQ(g2.Plaetze.size(), 20u);  // the steel lists' slots
  const Gueteliste_Eintrag* l = g2.Plaetze.data();
  EXPECT_STREQ(l[4].Name, " B500A       ");
  EXPECT_EQ(Get_Stahlguete_Index_Norm(4, 2), 3);
  EXPECT_STREQ(l[9].Name, "Gitterträger ");
  EXPECT_EQ(Get_Stahlguete_Index_Norm(9, 2), 6);
  const Gueteliste g10 = Make_BSt_Stringlist(10, 1);
  l = g10.Plaetze.data();
  EXPECT_STREQ(l[8].Name, " Ö-BSt 600    ");
  EXPECT_EQ(Get_Stahlguete_Index_Norm(8, 10), 12);
}

TEST(Stahlliste, ExtendedSetOfItsApplications) {
  Anwendung a(32);
  EXPECT_EQ(BSt(1, 0),
            " BSt 220/340 | BSt 420     | B500        | ------------| B550        | B600         | ------------| frei|");
  EXPECT_EQ(Make_BSt_Stringlist(4, 0).Anzahl, 5);  // code 4: the extended set only in the shear list
  EXPECT_EQ(Make_BSt_Schub_Stringlist(4, 0).Anzahl, 8);
  EXPECT_EQ(Make_BSt_Stringlist(10, 1).Anzahl, 18);
  EXPECT_EQ(Skip_BSt_Trennzeile(14, 10), 13);
  EXPECT_EQ(Skip_BSt_Trennzeile(11, 10), 11);
}

TEST(Stahlliste, SpecialEntries) {
  EXPECT_EQ(Get_BSt_Frei_Index(1), 4);
  EXPECT_EQ(Get_BSt_Frei_Index(2), 7);
  EXPECT_EQ(Get_BSt_Frei_Index(3), 5);
  EXPECT_EQ(Get_BSt_Frei_Index(10), 10);
  for (int code : {0, 5, 7}) EXPECT_EQ(Get_BSt_Frei_Index(code), -1) << code;
  EXPECT_EQ(Get_BSt_Schub_WieLaengs_Index(0), -1);
  EXPECT_EQ(Get_BSt_Schub_WieLaengs_Index(7), 4);
  EXPECT_EQ(Get_BSt_Schub_WieLaengs_Index(1), 4);
  EXPECT_EQ(Get_BSt_Schub_WieLaengs_Index(12), -1);
}

TEST(Namen, PositionNames) {
  EXPECT_EQ(Get_Beton_Name(0, 7), "   B15");
  EXPECT_EQ(Get_Beton_Name(8, 4), "   C20/25");
  EXPECT_EQ(Get_Beton_Name(-1, 4), "");
  EXPECT_EQ(Get_BSt_Name(2, 7), "   B500        ");
  EXPECT_EQ(Get_BSt_Schub_Name(4, 7), "  wie Längsbew.");
  // A stored position past the list (damaged file): the filler, no read
  // past the list.
  EXPECT_EQ(Get_Beton_Name(33, 7), "   ???");
  EXPECT_EQ(Get_Beton_Name(50, 7), "   ???");
  EXPECT_EQ(Get_Beton_Name(100000, 7), "   ???");
  EXPECT_EQ(Get_BSt_Name(20, 7), "   ???");
  EXPECT_EQ(Get_BSt_Schub_Name(999, 7), "   ???");
  // A code outside 0 to 10 builds an empty list.
  EXPECT_EQ(Get_Beton_Name(0, 12), "   ???");
}

// Every list and name is built for its caller from the arguments alone: a
// list held by one caller stays as built while others are built, and a
// name does not depend on the list built last. Code 10 with the lattice
// girder: 3 old steels, separator, B500A, B500B, separator, the two
// Austrian steels, separator, " frei", separator, "Gitterträger " at
// position 12 (13 entries); without the lattice girder position 12 is past
// the list (the filler).
TEST(Namen, ListsAndNamesShareNothing) {
  const Gueteliste beton7 = Make_Beton_Stringlist(7);
  const Gueteliste beton0 = Make_Beton_Stringlist(0);
  EXPECT_EQ(beton7.Anzahl, 33);
  EXPECT_EQ(beton0.Anzahl, 5);
  EXPECT_STREQ(beton7.Plaetze[5].Name, " ------------");
  EXPECT_STREQ(beton7.Plaetze[6].Name, " C12/15");
  EXPECT_STREQ(beton0.Plaetze[5].Name, " ???");
  const Gueteliste mit = Make_BSt_Stringlist(10, 1);
  EXPECT_EQ(mit.Anzahl, 13);
  EXPECT_EQ(Get_BSt_Name(12, 10, 0), "   ???");
  EXPECT_EQ(Get_BSt_Name(12, 10, 1), "  Gitterträger ");
  EXPECT_STREQ(mit.Plaetze[12].Name, "Gitterträger ");
  EXPECT_EQ(Get_Beton_Name(6, 7), "   C12/15");
  EXPECT_EQ(Get_Beton_Name(6, 0), "   ???");
  EXPECT_EQ(Get_Beton_Name(6, 7), "   C12/15");
}

TEST(Trennzeilen, SkipBack) {
  struct Fall {
    int position, code, expected;
  };
  const Fall beton[] = {{21, 10, 20}, {44, 10, 43}, {15, 3, 15}, {33, 1, 32}, {5, 4, 4},
                        {33, 7, 33},  {15, 6, 14},  {5, 8, 5},   {6, 1, 6}};
  for (const Fall& f : beton) EXPECT_EQ(Skip_Beton_Trennzeile(f.position, f.code), f.expected) << f.code;
  const Fall stahl[] = {{3, 1, 2}, {5, 1, 4}, {8, 2, 7}, {1, 6, 0}, {11, 10, 10}, {4, 3, 4}, {3, 7, 3}};
  for (const Fall& f : stahl) EXPECT_EQ(Skip_BSt_Trennzeile(f.position, f.code), f.expected) << f.code;
}

TEST(Gradewerte, ListCodeOfDesignCode) {
  const int expected[][2] = {{-3, 1}, {0, 0}, {1, 1}, {2, 4}, {4, 1}, {21, 4}, {3, -1}, {22, -1}};
  for (const auto& e : expected) EXPECT_EQ(Get_Gueteliste_Norm(e[0]), e[1]) << e[0];
}

// Values of a position (design code 4 → list code 1):
//   position 8 = C20/25 (index 7): Ecm after Table 3.1 = 22000·(28/10)^0.3 = 29 962; state 0
//   position 24 = LC20/22 (index 7), ρ 1600: ηE = (1600/2200)² = 0.52893 → 15 848; state 1, factor 0.8
//   position 1 = B25: the old modulus 30 000
//   position 34 = frei: state 2; position 33 (separator before it): state −1
TEST(Gradewerte, PropertiesOfPosition) {
  int state = 9;
  double e = 0, nu = 0, fak = 0;
  Get_Beton_Eigenschaften_Position(4, 8, 0.0, &state, &e, &nu, &fak);
  EXPECT_EQ(state, 0);
  EXPECT_NEAR(e, 29962.0, 1.0);
  EXPECT_DOUBLE_EQ(nu, 0.2);
  EXPECT_DOUBLE_EQ(fak, 1.0);
  Get_Beton_Eigenschaften_Position(4, 24, 1600.0, &state, &e, &nu, &fak);
  EXPECT_EQ(state, 1);
  EXPECT_NEAR(e, 29962.0 * 0.528926, 1.0);
  EXPECT_DOUBLE_EQ(fak, 0.8);
  Get_Beton_Eigenschaften_Position(1, 1, 0.0, &state, &e, &nu, &fak);
  EXPECT_EQ(state, 0);
  EXPECT_DOUBLE_EQ(e, 30000.0);
  e = -1;
  Get_Beton_Eigenschaften_Position(4, 34, 0.0, &state, &e, &nu, &fak);
  EXPECT_EQ(state, 2);
  EXPECT_DOUBLE_EQ(e, -1);
  Get_Beton_Eigenschaften_Position(4, 33, 0.0, &state, &e, &nu, &fak);
  EXPECT_EQ(state, -1);
  Get_Beton_Eigenschaften_Position(4, 21, 0.0, &state, &e, &nu, &fak);
  EXPECT_EQ(state, -1);
  Get_Beton_Eigenschaften_Position(4, -1, 0.0, &state, &e, &nu, &fak);
  EXPECT_EQ(state, -1);
  // DIN 1045: B55 keeps its own modulus; a position past the list is B25.
  Get_Beton_Eigenschaften_Position(0, 4, 0.0, &state, &e, &nu, &fak);
  EXPECT_DOUBLE_EQ(e, 39000.0);
  Get_Beton_Eigenschaften_Position(0, 9, 0.0, &state, &e, &nu, &fak);
  EXPECT_DOUBLE_EQ(e, 30000.0);
  // EN 1992-2 evaluates Table 3.1 like EN 1992-1-1.
  Get_Beton_Eigenschaften_Position(21, 8, 0.0, &state, &e, &nu, &fak);
  EXPECT_NEAR(e, 29962.0, 1.0);
}

TEST(Gradewerte, StrengthOfPosition) {
  EXPECT_DOUBLE_EQ(Get_BSt_fyk_Position(2, 999.0, 1), 500.0);
  EXPECT_DOUBLE_EQ(Get_BSt_fyk_Position(4, 555.0, 1), 555.0);  // frei
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit_Position(8, 33.0, 1), -20.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit_Position(34, 33.0, 1), -33.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit_Position(2, 0.0, 0), -28.0);
}

std::string Nimm(char* text) {
  std::string s = text != nullptr ? text : "(null)";
  Mem_Free(KUVO_HERE, text);
  return s;
}

TEST(Namenswerkzeuge, StripAndCenter) {
  EXPECT_EQ(Nimm(Strip_Name_Total(" BSt 500     ")), "BSt500");
  EXPECT_EQ(Nimm(Strip_Name_Total(" a\tb ")), "a\tb");
  EXPECT_EQ(Nimm(Expand_Name_Center("B25", 8)), "   B25  ");
  EXPECT_EQ(Nimm(Expand_Name_Center("B25", 10)), "    B25   ");
  EXPECT_EQ(Nimm(Expand_Name_Center("C100/115", 6)), "C100/1");
  EXPECT_EQ(Nimm(Expand_Name_Center("Gitter", 8)), " Gitter ");
  // Widths count characters, not bytes.
  EXPECT_EQ(Nimm(Expand_Name_Center("Ö-BSt550", 10)), " Ö-BSt550 ");
  EXPECT_EQ(Nimm(Expand_Name_Center("Ö-BSt550", 2)), "Ö-");
  EXPECT_EQ(Nimm(Expand_Name_Center("", 3)), "   ");
}

TEST(Dateipfad, PrefixAndNames) {
  const std::string p255(255, 'p'), p251(251, 'p'), p259(259, 'p'), p300(300, 'q');
  Set_BemeOps_Pfad(p251.c_str());
  const std::optional<std::string> name = Get_BemeOps_Dateiname("_BOP.EIN");
  ASSERT_NE(name, std::nullopt);
  EXPECT_EQ(*name, p251 + "_BOP.EIN");  // 259 characters fit
  Set_BemeOps_Pfad(p255.c_str());
  EXPECT_EQ(Get_BemeOps_Dateiname("_BOP.EIN"), std::nullopt);  // 263 do not
  Set_BemeOps_Pfad(p259.c_str());
  EXPECT_EQ(Get_BemeOps_Dateiname("x"), std::nullopt);
  ASSERT_NE(Get_BemeOps_Dateiname(nullptr), std::nullopt);  // the prefix alone
  EXPECT_EQ(*Get_BemeOps_Dateiname(nullptr), p259);
  // A longer path is cut to 259 characters; a name built from the cut
  // prefix would name another file and is never answered.
  EXPECT_EQ(std::string(Set_BemeOps_Pfad(p300.c_str())), p300.substr(0, 259));
  EXPECT_EQ(Get_BemeOps_Dateiname(nullptr), std::nullopt);
  EXPECT_EQ(Get_BemeOps_Dateiname("_EC2.NAD"), std::nullopt);
  EXPECT_EQ(Open_BemeOps_File("_BOP.EIN", "r"), nullptr);
  char buffer[16];
  Set_BemeOps_Pfad("abc");
  EXPECT_EQ(Build_BemeOps_Dateiname(nullptr, "x", 16), nullptr);
  EXPECT_EQ(Build_BemeOps_Dateiname(buffer, "x", 0), nullptr);
  EXPECT_EQ(Build_BemeOps_Dateiname(buffer, "_EC2.NAD", 16), buffer);
  EXPECT_STREQ(buffer, "abc_EC2.NAD");
  EXPECT_EQ(Build_BemeOps_Dateiname(buffer, "_0123456789ABC", 16), nullptr);
  EXPECT_EQ(std::string(buffer).size(), 15u);
  Set_BemeOps_Pfad(nullptr);
  EXPECT_EQ(Get_BemeOps_Dateiname("_BOP.EIN"), "_BOP.EIN");
}

TEST(Dateipfad, OpensSideFile) {
  const std::string dir = std::filesystem::temp_directory_path() / "kuvo_edbemop_test";
  std::filesystem::create_directories(dir);
  const std::string base = dir + "/WAND1";
  FILE* f = std::fopen((base + "_BOP.EIN").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("7\n", f);
  std::fclose(f);
  Set_BemeOps_Pfad(base.c_str());
  FILE* in = Open_BemeOps_File("_BOP.EIN", "r");
  ASSERT_NE(in, nullptr);
  int value = 0;
  EXPECT_EQ(std::fscanf(in, "%d", &value), 1);
  EXPECT_EQ(value, 7);
  std::fclose(in);
  EXPECT_EQ(Open_BemeOps_File("_FEHLT.EIN", "r"), nullptr);
  Set_BemeOps_Pfad(nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Name cells of the option tables, code 7 (no free entry: its index is -1)
// and code 4 (free entry at 22).
TEST(Namenszellen, ConcreteAndSteel) {
  EXPECT_EQ(Beton_Namenszelle(0, 7), "B15     ");
  EXPECT_EQ(Beton_Namenszelle(20, 7), "C100/115");
  EXPECT_EQ(Beton_Namenszelle(22, 7), "LC12/13 ");
  EXPECT_EQ(Beton_Namenszelle(-1, 7), " frei   ");
  EXPECT_EQ(Beton_Namenszelle(22, 4), " frei   ");
  EXPECT_EQ(Beton_Namenszelle(42, 10), "Ö-C45/55");
  EXPECT_EQ(BSt_Namenszelle(Get_BSt_Name(2, 7)), "  B500  ");
  EXPECT_EQ(BSt_Namenszelle("Gitterträger "), " Gitter ");
  EXPECT_EQ(BSt_Namenszelle(" BSt 220/340 "), "BSt220/3");
  EXPECT_EQ(BSt_Namenszelle(" Ö-BSt 550   "), "Ö-BSt550");
  EXPECT_EQ(BSt_Namenszelle(nullptr), "        ");
}

}  // namespace
}  // namespace kuvo
