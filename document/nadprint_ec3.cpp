// The annex chapter of steel: the parameters of EN 1993-1-1 (with the fire
// part EN 1993-1-2), EN 1993-1-8, EN 1993-1-5, EN 1993-1-9 and EN 1993-6.
#include <string>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "document/nadprint.h"
#include "document/nadprint_parts.h"
#include "host/velkgrft.h"

namespace kuvo {

namespace {

// Prints the steel chapter of the annex as a run of tables, one per standard. The selector reduces
// the running application to a set of item bits, and the print function tests those bits to decide
// which tables and rows appear. Values come from two blocks of the same parameter record, one
// holding the general and fire values, the other those of the remaining standards. Each table is
// ended before the head of the next one is printed, so that order has to be kept when a table is
// added.
constexpr int kEurocode3 = 3;
// Items are numbered 0 to 10; a new item needs this count raised, or the all-items mask leaves it
// out.
constexpr int kItems_EC3 = 11;
constexpr int kNorm_EC3_1_1 = 12, kNorm_EC3_1_8 = 13, kNorm_EC3_1_5 = 24, kNorm_EC3_1_9 = 26;
constexpr int kNorm_EC3_6 = 27, kNorm_EC3_1_2 = 31;

doc::Table Table_Begin(FILE* doc, int design_code) {
  NAD_Print_Code_Head(doc, design_code, true);
  return NAD_Print_Table_Start(doc);
}

// "γM0 = 1.00" with the name padded to eleven characters of the document
// (the markup counts, as the fonts' byte count does).
std::string Gamma_Value(const char* name, double value) {
  // The markup of M0 makes 7 characters, so 4 blanks follow it. M3,ser fills all 11 and gets no
  // padding, which is why the next line adds a blank before the equals sign.
  std::string text = doc::Pad(name, 11, doc::Align::Left, false);
  if (text.back() != ' ') text += ' ';
  return text + Format_String("= %-5.2lf", value);
}

// M0 and M1 are printed unconditionally. Item 2 only extends the M2 text, so without item 1 it has
// no effect here.
void Print_Gamma_Rows(FILE* doc, const double (&gamma)[3], NAD_Print_Items items) {
  NAD_Print_Row(doc, "", Gamma_Value("└╬\\M0╬r", gamma[0]).c_str(), "Querschnittsversagen");
  NAD_Print_Row(doc, "", Gamma_Value("└╬\\M1╬r", gamma[1]).c_str(), "Stabilitätsversagen");
  if (!NAD_Item(items, 1)) return;
  NAD_Print_Row(doc, "", Gamma_Value("└╬\\M2╬r", gamma[2]).c_str(), "Bruchversagen infolge Zug");
  if (NAD_Item(items, 2)) {
    NAD_Print_Row(doc, "", "", "bzw. Beanspruchbarkeit von Schrauben,");
    NAD_Print_Row(doc, "", "", "Schweißnähten, Blechen auf Lochleibung");
  }
}

}  // namespace

// An application with its own item definition takes precedence, then an unknown one gets
// everything; the fixed list is reached last.
NAD_Print_Items Select_NAD_EC3_Print_Items() {
  const int app = Get_Current_Application();
  if (App_Has_Print_Items() != 0) return NAD_Items_Of_Definition(kEurocode3, kItems_EC3);
  // With 11 items this is 2048 - 1 = 2047, bits 0 to 10 set.
  if (App_Unknown() != 0) return (NAD_Print_Items{1} << kItems_EC3) - 1;
  // No case here lists items 7 to 10, so fatigue, EN 1993-6, fire and the bow imperfections are
  // reached through the two returns above.
  switch (app) {
    case 150: return NAD_Items({0, 1, 2, 3});
    case 151: return NAD_Items({0, 1, 4, 5});
    case 152: case 153: return NAD_Items({0, 1, 2});
    case 154: return NAD_Items({0, 1, 2, 6});
    case 242: case 34: return NAD_Items({0, 4});
    default: return 0;
  }
}

void Print_NAD_EC3_Params(FILE* doc) {
  const NAD_EC3_Params* p = Get_NAD_EC3_Params();
  // Nothing has been written yet when either pointer is null, so the chapter is then left out
  // whole.
  if (doc == nullptr || p == nullptr) return;
  const NAD_Print_Items items = Select_NAD_EC3_Print_Items();
  auto on = [items](int k) { return NAD_Item(items, k); };
  const NAD_EC3_1_Params& t1 = p->Teil1;
  const NAD_EC3_8_Params& t8 = p->Teil8;
  QDL_setFlags_(doc, 896);
  QDL_setMarginsCM_(doc, 1, 0, 0);
  QDL_reserveSpaceCM_(doc, 6.0f);
  NAD_Print_Chapter_Head(doc);

  // EN 1993-1-1.
  doc::Table table = Table_Begin(doc, kNorm_EC3_1_1);
  if (on(10)) {
    NAD_Print_Row(doc, "5.3.2(3)b)", "elastisch     plastisch", "eingeprägte Vorkrümmung von Bauteilen");
    static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                           "Knicklinie c", "Knicklinie d"};
    // One index runs through the names and both value arrays, so the arrays must hold the curves
    // in the order a0, a, b, c, d. The stored number is the denominator: 350 prints as 1/350.
    for (int i = 0; i < 5; ++i)
      NAD_Print_Row(doc, "",
                    Format_String("e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf", t1.e0_Elastisch[i],
                               t1.e0_Plastisch[i]).c_str(),
                    kCurves[i]);
  }
  if (on(0)) {
    NAD_Print_Row(doc, "6.1(1)", on(2) ? "" : "ständige/vorüberg. Situation",
                  "Teilsicherheitsbeiwerte für Baustahl");
    Print_Gamma_Rows(doc, t1.GammaM, items);
    // Nested in item 0: the accidental factors repeat the same rows from their own array, under
    // the same rules for items 1 and 2.
    if (on(4)) {
      NAD_Print_Row(doc, "", "außergewöhnliche Situation", "Teilsicherheitsbeiwerte für Baustahl");
      Print_Gamma_Rows(doc, t1.GammaM_Acc, items);
    }
  }
  if (on(5)) {
    NAD_Print_Row(doc, "6.3.2.2(2)", "Faktor f zur Modifizierung", "Biegedrillknicken");
    NAD_Print_Row(doc, "", t1.Chi_LT_mod == 1 ? "von ╝╬\\LT╬r ansetzen" : "von ╝╬\\LT╬r nicht ansetzen",
                  "Allgemeiner Fall");
    NAD_Print_Row(doc, "6.3.2.3(1)", Format_String("┼╬\\LT,0╬r = %-5.2lf", t1.Lambda_LT0).c_str(),
                  "Schlankheitsgrad Gl. (6.57)");
    NAD_Print_Row(doc, "", Format_String("╗ = %-5.2lf", t1.Beta).c_str(), "Korrekturfaktor Gl. (6.57)");
    // A fixed f wins over the table, and the table over a fixed kc. With both flags at 1 and f =
    // 0.95 the row shows f = 0.95 and the table is not mentioned.
    const std::string value = t1.f_als_Wert == 1 ? Format_String("Faktor f = %-5.2lf", t1.f)
                              : t1.kc_Tabelle == 1 ? std::string("Beiwert k╬\\c╬r aus Tabelle 6.6")
                                                   : Format_String("Beiwert k╬\\c╬r = %-5.3lf", t1.kc);
    NAD_Print_Row(doc, "6.3.2.3(2)", value.c_str(), "Berechnung des Abminderungsfaktors ╝╬\\LT╬r");
  }
  table.End();
  if (on(9)) {
    doc::Table fire = Table_Begin(doc, kNorm_EC3_1_2);
    NAD_Print_Row(doc, "2.3(1)", "Brandfall", "Teilsicherheitsbeiwert für");
    NAD_Print_Row(doc, "", Gamma_Value("└╬\\M,fi╬r", t1.GammaM_fi).c_str(), "mechanisches Versagen");
    fire.End();
  }

  // EN 1993-1-8.
  if (on(0) && on(3)) {
    // Item 3 alone prints nothing; the joint factors also need item 0.
    doc::Table t = Table_Begin(doc, kNorm_EC3_1_8);
    NAD_Print_Row(doc, "2.2(2)", "", "Teilsicherheitsbeiwerte für Anschlüsse");
    struct Row { const char* name; int index; const char* meaning; };
    // The index is the place in GammaM_Joint, not the row number: the rows read places 0, 5, 1, 3,
    // 4, 2. Rows may be reordered if each keeps its index.
    static const Row kRows[6] = {{"└╬\\M3╬r", 0, "Gleitfestigkeit (Kat.C, GZT)"},
                                 {"└╬\\M3,ser╬r", 5, "Gleitfestigkeit (Kat.B, GZG)"},
                                 {"└╬\\M4╬r", 1, "Injektionsschrauben"},
                                 {"└╬\\M6,ser╬r", 3, "Bolzen (GZG)"},
                                 {"└╬\\M7╬r", 4, "Vorspannung hochfester Schrauben"},
                                 {"└╬\\M5╬r", 2, "Hohlprofile in Fachwerken"}};
    for (const Row& r : kRows)
      NAD_Print_Row(doc, "", Gamma_Value(r.name, t8.GammaM_Joint[r.index]).c_str(), r.meaning);
    t.End();
  }
  // EN 1993-1-5.
  if (on(6)) {
    doc::Table t = Table_Begin(doc, kNorm_EC3_1_5);
    NAD_Print_Row(doc, "3.1(1)", Format_String("Anmerkung %d", t8.Anmerkung_1_5).c_str(),
                  "zur Berücksichtigung der Schubverzerrungen");
    NAD_Print_Row(doc, "5.1(2)", Format_String("┴ = %-5.2lf", t8.Eta).c_str(),
                  "Beiwert zur Berechnung des Schubbeulens");
    t.End();
  }
  // EN 1993-1-9: low and high consequence of failure.
  if (on(7)) {
    doc::Table t = Table_Begin(doc, kNorm_EC3_1_9);
    NAD_Print_Row(doc, "3(7)", "Schadensfolgen", "Teilsicherheitsbeiwert für Ermüdung");
    NAD_Print_Row(doc, "", "niedrig       hoch", "");
    // The place in GammaMf is the row plus twice the column: damage tolerance reads 0 and 2,
    // failure without warning 1 and 3, each with low consequence first.
    NAD_Print_Row(doc, "",
                  Format_String("└╬\\Mf╬r = %-4.2lf    └╬\\Mf╬r = %-4.2lf", t8.GammaMf[0], t8.GammaMf[2]).c_str(),
                  "Schadenstoleranz");
    NAD_Print_Row(doc, "",
                  Format_String("└╬\\Mf╬r = %-4.2lf    └╬\\Mf╬r = %-4.2lf", t8.GammaMf[1], t8.GammaMf[3]).c_str(),
                  "Versagen ohne Vorankündigung");
    t.End();
  }
  // EN 1993-6.
  if (on(8)) {
    doc::Table t = Table_Begin(doc, kNorm_EC3_6);
    NAD_Print_Row(doc, "7.5(1)", Gamma_Value("└╬\\M,ser╬r", t8.GammaM_ser).c_str(),
                  "Teilsicherheitsbeiwert (GZG)");
    t.End();
  }
}

}  // namespace kuvo
