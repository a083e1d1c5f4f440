// The annex chapter of concrete: the parameters of EN 1992-1-1 for
// buildings, of the fire part EN 1992-1-2 and of the bridge part EN 1992-2.
#include <cmath>
#include <string>

#include "codes/appdef.h"
#include "codes/nad.h"
#include "document/nadprint.h"
#include "document/nadprint_parts.h"
#include "host/velkgrft.h"

namespace kuvo {

namespace {

// Prints the concrete annex values as up to three tables: buildings, fire and bridges.
// Print_NAD_EC2_Params writes the flags and the chapter head, then calls the tables, and each
// table fetches the parameter set and the item mask again, so it can also be called alone. The
// buildings table passes one small bundle of document, values and switches through section
// printers in a fixed order; the other two hand their rows as a lambda to Side_Table. Form
// switches in the parameter set decide whether a number is printed as a plain value or as the
// coefficient of a formula.
constexpr int kEurocode2 = 2;
// Items run from 0 to 32. A new item has to raise this count, or neither the definition nor the
// choice for an unknown application will reach it; the mask has room up to item 63.
constexpr int kItems_EC2 = 33;
constexpr int kNorm_EC2 = 4, kNorm_EC2_Brand = 10, kNorm_EC2_Bruecke = 21;
// Off, it also drops the building rows for which the bridge table has values of its own: the
// strength factors, most of the shear rows, the fatigue factor k1 and the columns. No application
// list below holds it; Select_NAD_EC2_Print_Items sets or clears it afterwards.
constexpr int kItem_Hochbau = 30;  // on: building values; off: bridge values in the γ rows

// Both ends are included: Range(10, 18) sets nine bits. With `from` above `to` the mask stays
// empty.
NAD_Print_Items Range(int from, int to) {
  NAD_Print_Items items = 0;
  for (int k = from; k <= to; ++k) items |= NAD_Print_Items{1} << k;
  return items;
}

// The rows chosen for the host applications without print items.
NAD_Print_Items Items_Of_Application(int app) {
  // Items 0 and 2 are missing from these lists because the caller adds them to whatever is
  // returned, so a number that falls to the default still gets those basic rows. Item 32, the
  // initial inclination, is in no list either: it appears through a definition or for an unknown
  // application.
  switch (app) {
    case 58: return NAD_Items({3, 4, 6, 10, 14, 18, 21, 24});
    case 56: return NAD_Items({1, 3, 4, 10, 14, 18, 24, 26});
    // Item 27 from the second range and item 31 from the list together bring out the fire and the
    // bridge table after the buildings table. The second range stops at 29, short of the building
    // switch 30, which is decided by the caller.
    case 50: case 54: return NAD_Items({1, 3, 4, 5, 21, 31}) | Range(10, 18) | Range(24, 29);
    case 32: return NAD_Items({1, 3, 4, 6, 7, 10, 14, 27, 29}) | Range(16, 24);
    case 94: return NAD_Items({1, 3, 4, 8, 18, 25, 26});
    case 33: case 84: return NAD_Items({1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28});
    case 220: return NAD_Items({1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25});
    case 121: return NAD_Items({1, 3, 4, 10, 14, 17, 18, 21, 24});
    case 242: return NAD_Items({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25});
    case 103: return NAD_Items({1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26});
    case 104: return NAD_Items({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24});
    case 114: return NAD_Items({1, 3, 10, 11, 17, 18, 21, 24, 31});
    case 105: return NAD_Items({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26});
    case 115: return NAD_Items({1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
    default: return 0;
  }
}

// The value text of a row, with the formats of the table.
std::string V(const char* format, double value) { return Format_String(format, value); }

// A coefficient with two decimals, or three where the third is needed
// (0.675 and 0.525 of the German annex).
std::string Coefficient(double v) {
  // The tolerance takes up binary rounding, since a product such as 0.07 · 100 need not be exactly
  // 7. Traced: 0.75 gives 75, no remainder, and prints as 0.75; 0.675 gives 67.5, half a unit from
  // the nearest whole number, and prints as 0.675.
  const double hundredths = v * 100.0;
  return std::fabs(hundredths - std::round(hundredths)) < 1e-6 ? Format_String("%.2lf", v) : Format_String("%.3lf", v);
}

// ν after its form switch: a plain value, or the coefficient of
// ν = v (1 - f_ck/250) (EN 1992-1-1, 6.2.2 (6)). The German annex gives
// plain values times ν2 (ν2 = 1.1 - f_ck/500 <= 1.0), as the shear design
// uses them.
std::string Nu_Value(const char* symbol, double v, int form, bool german) {
  // The form is tested before the annex, so a formula is printed alike for both kinds of set: 0.6
  // becomes "0.60(1 - f_ck/250)". The German factor ν2 is added to plain values alone.
  if (form != kEC2_Wert) return Format_String("%s = %.2lf(1 - f╬\\ck╬r/250)", symbol, v);
  return german ? Format_String("%s = %s ├╬\\2╬r", symbol, Coefficient(v).c_str())
                : Format_String("%s = %-5.2lf", symbol, v);
}

// ν of lightweight concrete with η1 (EN 1992-1-1, 11.6.1 (1)).
std::string Nu_l_Value(const char* symbol, double v, int form, bool german) {
  // The strength in the formula is that of lightweight concrete, f_lck, and η1 stands in both
  // forms. The German suffix ν2 again belongs to the plain value, while the formula ignores
  // `german`.
  if (form != kEC2_Wert) return Format_String("%s = %.2lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)", symbol, v);
  return Format_String("%s = %s ┴╬\\1╬r%s", symbol, Coefficient(v).c_str(), german ? " ├╬\\2╬r" : "");
}

// v_min after its form switch: a plain value or v_min = v/γc k^3/2 fck^1/2.
// A German set gives v_min with κ1 by the effective depth d (German annex,
// 6.2.2 (1)): the formula and the two values of κ1 on rows of their own.
void V_min_Rows(FILE* doc, const char* symbol, const char* strength, double v, int form, bool german) {
  // A plain value wins even in a German set. Symbol and strength are passed in so that normal and
  // lightweight concrete share these rows.
  if (form == kEC2_Wert) {
    NAD_Print_Row(doc, "", Format_String("%s = %-5.3lf", symbol, v), "");
  } else if (!german) {
    // Four decimals are needed here: a coefficient of 0.0525 would shrink to 0.05 in the
    // two-decimal format of most other rows.
    NAD_Print_Row(doc, "", Format_String("%s = %6.4lf/└╬\\c╬r k╬/3/2╬r %s╬/1/2╬r", symbol, v, strength), "");
  } else {
    // In this branch `v` is not printed: the two values of κ1 come from the constants of the
    // German annex, not from the parameter set. For depths between 600 and 800 mm the last row
    // points to the interpolation instead of giving a number.
    NAD_Print_Row(doc, "", Format_String("%s = ı╬\\1╬r/└╬\\c╬r k╬/3/2╬r %s╬/1/2╬r", symbol, strength), "");
    NAD_Print_Row(doc, "", Format_String("ı╬\\1╬r = %6.4lf für d ¾ 600 mm", kEC2_DE_Kappa1_Bis600), "");
    NAD_Print_Row(doc, "", Format_String("ı╬\\1╬r = %6.4lf für d > 800 mm", kEC2_DE_Kappa1_Ab800),
                  "ı╬\\1╬r dazwischen linear interpoliert");
  }
}

// A_s,min of columns: a plain value or v N_Ed/f_yd, with the lower limit
// line when the ratio is given.
void Column_Rows(FILE* doc, double factor, int form, double lower) {
  // `factor` changes its meaning with `form`: a steel area in cm² as a plain value, otherwise the
  // share of N_Ed/f_yd, so that 0.15 prints as "0.150 N_Ed/f_yd". Buildings and bridges both come
  // through here with their own values.
  NAD_Print_Row(doc, "9.5.2(2)",
                (form == kEC2_Wert ? V("A╬\\s,min╬r = %-5.3lf", factor)
                                   : V("A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", factor)).c_str(),
                "Mindestbewehrung für Stützen [cm²]");
  // A limit of zero means that there is none; the small threshold avoids comparing a
  // floating-point number with exactly zero. The row follows either form, and 0.003 prints as
  // "0.003 A_c".
  if (lower > 0.0001) NAD_Print_Row(doc, "", V("‗ %.3lf A╬\\c╬r", lower).c_str(), "");
}

// A table after the buildings table (fire, bridges), printed when its item
// is on: the head of its design code, then the rows of `rows(p, items)`.
template <class Rows>
void Side_Table(FILE* doc, int item, int design_code, Rows rows) {
  const NAD_EC2_Params* p = Get_NAD_EC2_Params();
  if (doc == nullptr || p == nullptr) return;
  const NAD_Print_Items items = Select_NAD_EC2_Print_Items();
  // The item is tested before space is reserved and the head is written, so a table that is
  // switched off leaves no trace in the document.
  if (!NAD_Item(items, item)) return;
  QDL_reserveSpaceCM_(doc, 4.0f);
  NAD_Print_Code_Head(doc, design_code, false);
  QDL_setMarginsCM_(doc, 1, 0, 0);
  doc::Table table = NAD_Print_Table_Start(doc);
  // The rows have to be written between the start and the end of the table. They receive the mask
  // already fetched here, so further items can switch single rows within the table.
  rows(p, items);
  table.End();
}

}  // namespace

NAD_Print_Items Select_NAD_EC2_Print_Items() {
  const int app = Get_Current_Application();
  // The definition's choice is returned as it is: the additions below (items 0 and 2, and the
  // building switch) do not apply to it, so a definition that wants building values must select
  // item 30 itself.
  if (App_Has_Print_Items() != 0) return NAD_Items_Of_Definition(kEurocode2, kItems_EC2);
  // For an unknown application all items from 0 to 32 are on, which includes the fire and bridge
  // tables.
  NAD_Print_Items items = App_Unknown() != 0 ? Range(0, kItems_EC2 - 1) : Items_Of_Application(app);
  items |= NAD_Items({0, 2});
  // This has to follow the choice above, because the full range for an unknown application
  // contains item 30 too. Applications 114 and 115 lose it and so get bridge partial factors; the
  // others gain it, since their lists leave it out.
  if (app == 114 || app == 115)
    items &= ~NAD_Items({kItem_Hochbau});
  else
    items |= NAD_Items({kItem_Hochbau});
  return items;
}

void Print_NAD_EC2_Params(FILE* doc) {
  if (doc == nullptr) return;
  QDL_setFlags_(doc, 896);
  QDL_reserveSpaceCM_(doc, 6.0f);
  NAD_Print_Chapter_Head(doc);
  // The mask is needed here just for the two side tables. They test the same items again
  // themselves, so these conditions and the item numbers given to Side_Table must stay in step.
  const NAD_Print_Items items = Select_NAD_EC2_Print_Items();
  Print_NAD_EC2_Table_Buildings(doc);
  if (NAD_Item(items, 27)) Print_NAD_EC2_Table_Fire(doc);
  if (NAD_Item(items, 31)) Print_NAD_EC2_Table_Bridges(doc);
}

namespace {

// The rows of the buildings table, section by section of EN 1992-1-1: the
// print items chosen and the annex values.
struct EC2_Table_Rows {
  // Both pointers are borrowed and were checked for null before the bundle was made, so the
  // section printers use them without a test.
  FILE* doc;
  const NAD_EC2_Params* p;
  NAD_Print_Items items;
  bool hochbau;  // building values (else bridge values in the γ rows)
  bool german;   // the German annex
  bool on(int k) const { return NAD_Item(items, k); }
};

// Partial factors (2.4.2.4), scatter of the prestressing force (5.10.9) and the
// reduction factors of the concrete strengths (3.1.6).
void Print_Safety_And_Material_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  const bool hochbau = t.hochbau;
  auto on = [&t](int k) { return t.on(k); };
  if (on(0)) {
    // The building and the bridge arrays share one order: 0 persistent and transient, 1 fatigue, 2
    // seismic, 3 accidental. Choosing the pointers once lets the rows below serve both; the
    // serviceability factors further down have no bridge counterpart and are the same for either.
    const double* gc = hochbau ? p->gamma_c : p->gamma_c_Bruecke;
    const double* gs = hochbau ? p->gamma_s : p->gamma_s_Bruecke;
    auto gamma = [](double c, double s) {
      return Format_String("└╬\\c╬r = %-5.2lf └╬\\s╬r = %-5.2lf", c, s);
    };
    NAD_Print_Row(doc, "2.4.2.4(1)", "", "Teilsicherheitsbeiwerte für Beton und Betonstahl");
    NAD_Print_Row(doc, "", gamma(gc[0], gs[0]), "ständige und vorübergehende Bemessungssituation");
    // Items 1 and 31 are nested in item 0 and have no effect in this table without it. With item 1
    // off, just the persistent situation and the serviceability row remain.
    if (on(1)) {
      NAD_Print_Row(doc, "", gamma(gc[1], gs[1]), "Bemessungssituation für Ermüdung");
      NAD_Print_Row(doc, "", gamma(gc[2], gs[2]), "Bemessungssituation für Erdbeben");
      NAD_Print_Row(doc, "", gamma(gc[3], gs[3]), "außergewöhnliche Bemessungssituation");
    }
    NAD_Print_Row(doc, "2.4.2.4(2)", gamma(p->gamma_c_ser, p->gamma_s_ser), "Grenzzustand der Gebrauchstauglichkeit");
    // Item 31 has two uses: here it adds the scatter of the prestressing force, and later it calls
    // for the whole bridge table.
    if (on(31)) {
      auto r = [](double sup, double inf) {
        return Format_String("r╬\\sup╬r = %-5.2lf r╬\\inf╬r = %-5.2lf", sup, inf);
      };
      NAD_Print_Row(doc, "5.10.9(1)P", "", "Streuung der Vorspannkraft");
      NAD_Print_Row(doc, "", r(p->r_sup_Vor, p->r_inf_Vor), "Sofortiger oder ohne Verbund");
      NAD_Print_Row(doc, "", r(p->r_sup_Nach, p->r_inf_Nach), "Nachträglicher Verbund");
    }
  }
  // For bridge values both strength factors are left out here; the bridge table prints its own
  // under the same items 2 and 3.
  if (on(2) && hochbau)
    NAD_Print_Row(doc, "3.1.6(1)P", V("Ó╬\\cc╬r = %-5.2lf", p->alpha_cc), "Abminderungsbeiwert für die Betondruckfestigkeit");
  if (on(3) && hochbau)
    NAD_Print_Row(doc, "3.1.6(2)P", V("Ó╬\\ct╬r = %-5.2lf", p->alpha_ct), "Abminderungsbeiwert für die Betonzugfestigkeit");
}

// Concrete cover by exposure class and its additive elements (4.4.1).
void Print_Durability_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  auto on = [&t](int k) { return t.on(k); };
  if (on(6)) {
    // The value column carries the headings of the two columns formed by the loop below.
    // "c_min,dur" starts after 9 shown characters and "Δc_dur,γ" after 19, which is where the
    // format of the loop puts its numbers: 5 + 4 = 9, then 5 + 5 more. Change both together.
    NAD_Print_Row(doc, "4.4.1.2(5)", "Exp.Kl.  c╬\\min,dur╬r  úc╬\\dur,└╬r", "Mindestbetondeckung in Abhängigkeit von der");
    for (int i = 0; i < 12; ++i) {
      const std::string value = Format_String("%5s    %-5.2lf     %-5.2lf", p->Expo_Name[i].c_str(),
                                           p->c_min_dur[i], p->dc_dur_gamma[i]);
      if (i == 0)
        NAD_Print_Row(doc, "", value, "Expositionsklasse c╬\\min,dur╬r [cm]");
      else if (i == 1)
        NAD_Print_Row(doc, "4.4.1.2(6)", value, "Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]");
      else
        NAD_Print_Row(doc, "", value, "");
    }
    NAD_Print_Row(doc, "4.4.1.2(7)", V("úc╬\\dur,st╬r = %-5.2lf", p->dc_dur_st),
        "Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]");
    NAD_Print_Row(doc, "4.4.1.2(8)", V("úc╬\\dur,add╬r = %-5.2lf", p->dc_dur_add),
        "Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]");
    NAD_Print_Row(doc, "4.4.1.3(1)P", V("úc╬\\dev╬r = %-5.2lf", p->dc_dev), "Vorhaltemaß für die Betondeckung [cm]");
  }
}

// Structural analysis: imperfection (5.2), redistribution (5.5) and
// slenderness (5.8).
void Print_Analysis_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  const bool german = t.german;
  auto on = [&t](int k) { return t.on(k); };
  if (on(32))
    NAD_Print_Row(doc, "5.2(6)", V("░╬\\0╬r = 1/%-5.0lf", p->theta0_Nenner), "Imperfektion: Grundwert der Schiefstellung");
  if (on(7)) {
    for (int i = 0; i < 6; ++i) {
      // Among the six factors k2 and k4 (indices 1 and 3) have form switches; the others are
      // printed as plain values. With the switch on, 1.25 for k2 reads "1.25(0.6+0.0014/ε_cu2)".
      const bool formula = (i == 1 && p->F_k2 != kEC2_Wert) || (i == 3 && p->F_k4 != kEC2_Wert);
      const std::string value =
          formula ? Format_String("k╬\\%d╬r = %.2lf(0.6+0.0014/¥╬\\cu2╬r)", i + 1, p->k_Umlagerung[i])
                  : Format_String("k╬\\%d╬r = %-5.2lf", i + 1, p->k_Umlagerung[i]);
      NAD_Print_Row(doc, i == 0 ? "5.5(4)" : "", value,
          i == 0 ? "Umlagerung: Beiwerte zur Ermittlung des erlaubten"
                 : i == 1 ? "Umlagerungsverhältnisses" : "");
    }
  }
  if (on(8)) {
    // Three cases in a fixed order, which the minimum reinforcement of beams, links and walls
    // repeats: a plain value comes first whatever the annex, then the general formula with its
    // coefficient, and for a German set with a formula just a reference to the annex. A value of
    // 20 in the second case prints as "20.00 / n^1/2".
    const std::string value = p->F_lambda_lim == kEC2_Wert
                                  ? V("┼╬\\lim╬r = %-5.2lf", p->lambda_lim)
                              : !german ? V("┼╬\\lim╬r = %.2lf / n╬/1/2╬r", p->lambda_lim)
                                        : std::string("┼╬\\lim╬r = s. NA-DE");
    NAD_Print_Row(doc, "5.8.3.1(1)", value, "Grenzwert der Schlankheit für Einzeldruckglieder");
  }
  if (on(9)) {
    NAD_Print_Row(doc, "5.8.6(3)", V("└╬\\cE╬r = %-5.2lf", p->gamma_cE), "Teilsicherheitsbeiwert für den E-Modul beim Nachweis");
    NAD_Print_Row(doc, "", "", "der Knicksicherheit (Th. II. O. im Zust. 2)");
  }
}

// Shear and torsion: resistance without shear reinforcement, strength
// reduction, strut inclination, flange connections and joints (6.2, 6.3).
void Print_Shear_Torsion_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  const bool hochbau = t.hochbau;
  const bool german = t.german;
  auto on = [&t](int k) { return t.on(k); };
  // Item 10 is tested in several separate blocks because the torsion row of item 11 stands between
  // the shear rows. Merging the blocks would change the order of the printed table.
  if (on(10) && hochbau) {
    NAD_Print_Row(doc, "6.2.2(1)", V("C╬\\Rd,c╬r = %4.2lf/└╬\\c╬r", p->C_Rdc), "Beiwerte zur Ermittlung des Querkraftwiderstandes");
    V_min_Rows(doc, "v╬\\min╬r", "f╬\\ck╬r", p->v_min, p->F_v_min, german);
    NAD_Print_Row(doc, "", V("k╬\\1╬r = %-5.2lf", p->k1_V), "");
  }
  // This row does not depend on the building switch: the bridge table has no row for 6.2.2(6), so
  // ν for shear appears here for bridges as well.
  if (on(10))
    NAD_Print_Row(doc, "6.2.2(6)", Nu_Value("├", p->nu_V, p->F_nu, german), "Festigkeitsabminderungsbeiwert für Querkraft");
  // Shear and torsion have separate values of ν but share the form switch F_nu: both are plain or
  // both are coefficients. ν1 below has a switch of its own.
  if (on(11))
    NAD_Print_Row(doc, "6.3.2(4)", Nu_Value("├", p->nu_T, p->F_nu, german), "Festigkeitsabminderungsbeiwert für Torsion");
  if (on(10) && hochbau) {
    NAD_Print_Row(doc, "6.2.3(2)", V("cot ░ = %-5.2lf", p->cot_min), "untere Grenze der Druckstrebenneigung");
    NAD_Print_Row(doc, "", V("cot ░ = %-5.2lf", p->cot_max), "obere Grenze der Druckstrebenneigung");
    NAD_Print_Row(doc, "6.2.3(3)", V("Ó╬\\cw╬r = %-5.2lf", p->alpha_cw),
        "Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt");
    NAD_Print_Row(doc, "", Nu_Value("├╬\\1╬r", p->nu1, p->F_nu1, german), "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit");
  }
  // The flange connections and the joints further down are additions to the shear rows: items 15
  // and 16 print nothing while item 10 is off.
  if (on(10) && on(15)) {
    NAD_Print_Row(doc, "6.2.4(4)", V("cot ░╬\\fz╬r = %-5.2lf", p->cot_f_Zug), "Anschlüsse: Druckstrebenneigung für Zuggurte");
    NAD_Print_Row(doc, "", V("cot ░╬\\fd╬r = %-5.2lf", p->cot_f_Druck), "Anschlüsse: Druckstrebenneigung für Druckgurte");
    NAD_Print_Row(doc, "6.2.4(6)", V("k = %-5.2lf", p->k_624), "Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne");
    NAD_Print_Row(doc, "", "", "Anschlussbewehrung");
  }
  if (on(10) && on(16)) {
    // Four joint surfaces, with the clause on the first row. The stored name is a stem to which
    // the format adds the German ending: "glatt" would read "glatte Fugen". The three numbers take
    // 26 shown characters, within the 30 of the value column.
    for (int i = 0; i < 4; ++i)
      NAD_Print_Row(doc, i == 0 ? "6.2.5(1)" : "",
          Format_String("c = %-4.2lf Ò = %-4.2lf ├ = %-4.2lf", p->Fuge_c[i], p->Fuge_mu[i], p->Fuge_nu[i]),
          Format_String("Fugen: Rauigkeitsbeiwerte für %se Fugen", p->Fuge_Name[i].c_str()).c_str());
  }
}

// Fatigue (6.8), crack spacing (7.3.4) and slenderness limits of the
// deflection (7.4.2).
void Print_Fatigue_Serviceability_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  const bool hochbau = t.hochbau;
  auto on = [&t](int k) { return t.on(k); };
  if (on(17))
    NAD_Print_Row(doc, "6.8.4(1)", V("└╬\\F,fat╬r = %-5.2lf", p->gamma_F_fat), "Ermüdung: Sicherheitsbeiwert für die Einwirkungen");
  // The bridge table prints its own k1 under the same item 17, so this one is kept to buildings.
  // The load factor above has no such counterpart and is printed for both.
  if (on(17) && hochbau) {
    NAD_Print_Row(doc, "6.8.7(1)", V("k╬\\1╬r = %-5.2lf", p->Ermuedung_k1),
        "Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des");
    NAD_Print_Row(doc, "", "", "Betons");
  }
  if (on(18)) {
    // The crack factors keep three decimals, since a value such as 0.425 would otherwise be
    // rounded to 0.42 or 0.43.
    NAD_Print_Row(doc, "7.3.4(3)", V("k╬\\3╬r = %-5.3lf", p->Riss_k3), "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei");
    NAD_Print_Row(doc, "", "", "abgeschlossenem Rissbild");
    NAD_Print_Row(doc, "", V("k╬\\4╬r = %-5.3lf", p->Riss_k4), "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei");
    NAD_Print_Row(doc, "", "", "abgeschlossenem Rissbild");
  }
  if (on(19)) {
    // The order of the names has to match that of K_Wert, as the index alone ties a name to its
    // number.
    static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
    // The names are padded to 11 places, one more than the longest of them, so that the K values
    // stand below each other. The explanation is spread over the first two rows, and the remaining
    // three have no text.
    for (int i = 0; i < 5; ++i)
      NAD_Print_Row(doc, i == 0 ? "7.4.2(2)" : "",
                    doc::Pad(kSystems[i], 11, doc::Align::Left, false) + V("K = %-5.2lf", p->K_Wert[i]),
          i == 0 ? "Verformungen ohne direkte Berechnung (Biegeschlankheit):"
                 : i == 1 ? "Beiwert zur Berücksichtigung des statischen Systems" : "");
  }
}

// Detailing: bar spacing (8.2) and the minimum reinforcement and anchorage
// of members (9).
void Print_Detailing_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  const bool hochbau = t.hochbau;
  const bool german = t.german;
  auto on = [&t](int k) { return t.on(k); };
  if (on(20)) {
    NAD_Print_Row(doc, "8.2(2)", V("k╬\\1╬r = %-5.2lf", p->k1_Abstand), "Stababstände: Beiwert für den lichten Abstand zwischen");
    NAD_Print_Row(doc, "", "", "parallelen Betonstählen oder Stahllagen");
  }
  if (on(21)) {
    // The stored number is an area in cm² in the plain form but a coefficient in the formula, so
    // the switch has to be read together with the value.
    if (p->F_As_Balken == kEC2_Wert) {
      NAD_Print_Row(doc, "9.2.1.1(1)", V("A╬\\s,min╬r = %.2lf cm²", p->As_min_Balken), "Mindestbewehrung für Balken und Platten [cm²]");
    } else if (!german) {
      NAD_Print_Row(doc, "9.2.1.1(1)", V("A╬\\s,min╬r = %.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d", p->As_min_Balken),
          "Mindestbewehrung für Balken und Platten [cm²]");
      // The lower limit goes with the general formula alone. It needs four decimals, as 0.0013
      // would print as 0.00 with two.
      NAD_Print_Row(doc, "", V("‗ %.4lf b╬\\t╬r d", p->As_min_Balken_Grenze), "");
    } else {
      NAD_Print_Row(doc, "9.2.1.1(1)", "A╬\\s,min╬r = s. NA-DE", "Mindestbewehrung für Balken und Platten [cm²]");
    }
  }
  if (on(22)) {
    NAD_Print_Row(doc, "9.2.1.2(1)", V("╗╬\\1╬r = %-5.2lf", p->beta1), "Mindeststützmomente an gelenkigen Endauflagern:");
    NAD_Print_Row(doc, "", "", "Anteil des größten Feldmoments am Stützmoment");
  }
  if (on(23)) {
    NAD_Print_Row(doc, "9.2.1.4(1)", V("╗╬\\2╬r = %-5.2lf", p->beta2), "Verankerung der unteren Bewehrung an Endauflagern:");
    NAD_Print_Row(doc, "", "", "Mindestanteil der größten Feldbewehrung an der unteren Bew.");
  }
  if (on(24)) {
    const std::string value = p->F_rho_w == kEC2_Wert ? V("╦╬\\w,min╬r = %-5.3lf", p->rho_w_min)
                              : !german ? V("╦╬\\w,min╬r = %.2lf f╬\\ck╬r╬/1/2╬r/f╬\\yk╬r", p->rho_w_min)
                                        : std::string("╦╬\\w,min╬r = s. NA-DE");
    NAD_Print_Row(doc, "9.2.2(5)", value, "Mindestbewehrungsgrad der Querkraftbewehrung");
  }
  // For bridge values the column rows are skipped here and come from the bridge table, which calls
  // the same helper under item 25.
  if (on(25) && hochbau) Column_Rows(doc, p->As_min_Stuetze, p->F_As_Stuetze, p->As_min_Stuetze_Grenze);
  if (on(26)) {
    // In the formula case the number is a share of the concrete area: 0.002 prints as "0.0020
    // A_c".
    const std::string value = p->F_Asv_Wand == kEC2_Wert ? V("A╬\\s,vmin╬r = %-5.4lf", p->Asv_min_Wand)
                              : !german ? V("A╬\\s,vmin╬r = %.4lf A╬\\c╬r", p->Asv_min_Wand)
                                        : std::string("A╬\\s,vmin╬r = s. NA-DE");
    NAD_Print_Row(doc, "9.6.2(1)", value, "Vertikale Mindestbewehrung für Wände [cm²]");
  }
}

// Lightweight aggregate concrete (11).
void Print_Lightweight_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  const bool german = t.german;
  auto on = [&t](int k) { return t.on(k); };
  if (on(4)) {
    NAD_Print_Row(doc, "11.3.5(1)", V("Ó╬\\lcc╬r = %-5.2lf", p->alpha_lcc), "Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit");
    NAD_Print_Row(doc, "11.3.5(2)", V("Ó╬\\lct╬r = %-5.2lf", p->alpha_lct), "Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit");
  }
  // Item 14 is split into two blocks so that the torsion row of item 12 can stand between shear
  // and ν1l. That row has no clause number and reads as a continuation of 11.6.1(2); the
  // application lists that hold item 12 all hold item 14 too.
  if (on(14)) {
    NAD_Print_Row(doc, "11.6.1(1)", V("C╬\\lRd,c╬r = %4.2lf/└╬\\c╬r", p->C_lRdc),
        "Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes");
    V_min_Rows(doc, "v╬\\l,min╬r", "f╬\\lck╬r", p->vl_min, p->F_vl_min, german);
    NAD_Print_Row(doc, "", V("k╬\\l1╬r = %-5.2lf", p->kl1), "");
    NAD_Print_Row(doc, "11.6.1(2)", Nu_l_Value("├╬\\l╬r", p->nul_V, p->F_nul, german), "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft");
  }
  if (on(12))
    NAD_Print_Row(doc, "", Nu_l_Value("├╬\\l╬r", p->nul_T, p->F_nul, german), "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion");
  if (on(14)) {
    NAD_Print_Row(doc, "11.6.2(1)", Nu_l_Value("├╬\\1l╬r", p->nu1l, p->F_nu1l, german), "Leichtbeton: Beiwert zur Ermittlung der maximalen");
    NAD_Print_Row(doc, "", "", "Querkrafttragfähigkeit");
  }
}

// Plain concrete (12).
void Print_Plain_Concrete_Rows(const EC2_Table_Rows& t) {
  FILE* doc = t.doc;
  const NAD_EC2_Params* p = t.p;
  const bool german = t.german;
  auto on = [&t](int k) { return t.on(k); };
  if (on(5)) {
    NAD_Print_Row(doc, "12.3.1(1)", V("Ó╬\\cc,pl╬r = %-5.2lf", p->alpha_cc_pl),
        "unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit");
    NAD_Print_Row(doc, "", V("Ó╬\\ct,pl╬r = %-5.2lf", p->alpha_ct_pl), "unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit");
  }
  if (on(13)) {
    // There is no form switch for this factor: the annex alone decides, and a German set gets the
    // reference even though k_p holds a number.
    NAD_Print_Row(doc, "12.6.3(2)", german ? std::string("k╬\\p╬r = s. NA-DE") : V("k╬\\p╬r = %-5.2lf", p->k_p),
        "unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung");
    NAD_Print_Row(doc, "", "", "bei der Querkraftbemessung");
  }
}
}  // namespace

// The table of EN 1992-1-1 for buildings: the rows of the print items chosen,
// in the order of the standard's clauses.
void Print_NAD_EC2_Table_Buildings(FILE* doc) {
  const NAD_EC2_Params* p = Get_NAD_EC2_Params();
  if (doc == nullptr || p == nullptr) return;
  const NAD_Print_Items items = Select_NAD_EC2_Print_Items();
  // The members are filled by position, and the last two are both bool: swapping them would
  // compile and exchange building and German values without a warning. A Variant other than 0
  // stands for the German annex.
  const EC2_Table_Rows t{doc, p, items, NAD_Item(items, kItem_Hochbau), p->Variant != 0};

  NAD_Print_Code_Head(doc, kNorm_EC2, true);
  // The section printers write their rows without seeing this object, so the table has to stay
  // open until the last of them has returned. The order of the calls is the order of the printed
  // rows.
  doc::Table table = NAD_Print_Table_Start(doc);
  Print_Safety_And_Material_Rows(t);
  Print_Durability_Rows(t);
  Print_Analysis_Rows(t);
  Print_Shear_Torsion_Rows(t);
  Print_Fatigue_Serviceability_Rows(t);
  Print_Detailing_Rows(t);
  Print_Lightweight_Rows(t);
  Print_Plain_Concrete_Rows(t);
  table.End();
}

void Print_NAD_EC2_Table_Fire(FILE* doc) {
  // Side_Table checks the document and the parameter set before it runs the lambda, so `p` is not
  // null inside.
  Side_Table(doc, 27, kNorm_EC2_Brand, [doc](const NAD_EC2_Params* p, NAD_Print_Items items) {
    NAD_Print_Row(doc, "2.3(2)", V("└╬\\M,fi╬r = %-5.2lf", p->gamma_M_fi), "Materialsicherheitsbeiwert");
    // Both texts have exactly 16 characters, so the width adds no blanks. Any Stahlklasse_X other
    // than 1 is shown as class N.
    NAD_Print_Row(doc, "3.2.3(5)", Format_String("Klasse %16s", p->Stahlklasse_X == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)"),
        "Betonstahl-Klasse zur Beschreibung der");
    NAD_Print_Row(doc, "", "", "Spannungs-Dehnungs-Beziehung bei erhöhten Temperaturen");
    // With the switch at 1 the limit is left to the design options and no factor is shown.
    // Otherwise the conductivity is interpolated between the limits: a factor of 0 gives the lower
    // one, 1 the upper one and 0.5 the middle.
    if (p->Lambda_c_Schalter == 1) {
      NAD_Print_Row(doc, "3.3.3(1)", "┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r", "thermische Leitfähigkeit des Betons");
      NAD_Print_Row(doc, "", "s. Bemessungsoptionen", "┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)");
    } else {
      NAD_Print_Row(doc, "3.3.3(1)", V("┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)", p->Brand_lambda_c_Faktor),
          "thermische Leitfähigkeit des Betons");
      NAD_Print_Row(doc, "", "", "┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)");
    }
    NAD_Print_Row(doc, "6.1(5)", Format_String("Klasse %1d (Tabelle 6.1N)", p->Brand_Betonklasse),
        "hochfester Beton: Beton-Klasse zur Beschreibung der");
    NAD_Print_Row(doc, "", "", "Festigkeitsreduktion");
    // Items 28 and 29 count just inside this table, so they need item 27 as well. They are
    // independent of each other: application 32 has 29 without 28, applications 33 and 84 the
    // reverse.
    if (NAD_Item(items, 28))
      NAD_Print_Row(doc, "6.4.2.1(3)", V("k = %-5.3lf", p->Brand_k), "hochfester Beton: Beiwert für die Querschnittsreduktion");
    if (NAD_Item(items, 29)) {
      NAD_Print_Row(doc, "6.4.2.2(2)", V("k╬\\m╬r = %-5.3lf", p->Brand_k_m), "hochfester Beton: Beiwert für die Momententragfähigkeit");
      NAD_Print_Row(doc, "", "", "bei Brandbeanspruchung in der Zugzone");
    }
  });
}

void Print_NAD_EC2_Table_Bridges(FILE* doc) {
  // The rows reuse the item numbers of the buildings table (2, 3, 10, 17, 25) but read the bridge
  // members of the set. An application with item 31 and the building switch both on, such as 50,
  // therefore gets two sets of values under the same items, one in each table.
  Side_Table(doc, 31, kNorm_EC2_Bruecke, [doc](const NAD_EC2_Params* p, NAD_Print_Items items) {
    auto on = [items](int k) { return NAD_Item(items, k); };
    const bool german = p->Variant != 0;
    if (on(2))
      NAD_Print_Row(doc, "3.1.6(101)P", V("Ó╬\\cc╬r = %-5.2lf", p->B_alpha_cc), "Abminderungsbeiwert für die Betondruckfestigkeit");
    if (on(3))
      NAD_Print_Row(doc, "3.1.6(102)P", V("Ó╬\\ct╬r = %-5.2lf", p->B_alpha_ct), "Abminderungsbeiwert für die Betonzugfestigkeit");
    if (on(10)) {
      NAD_Print_Row(doc, "6.2.2(101)", V("C╬\\Rd,c╬r = %4.2lf/└╬\\c╬r", p->B_C_Rdc), "Beiwerte zur Ermittlung des Querkraftwiderstandes");
      V_min_Rows(doc, "v╬\\min╬r", "f╬\\ck╬r", p->B_v_min, p->F_B_v_min, german);
      NAD_Print_Row(doc, "", V("k╬\\1╬r = %-5.2lf", p->B_k1), "");
      NAD_Print_Row(doc, "6.2.3(2)", V("cot ░ = %-5.2lf", p->B_cot_min), "untere Grenze der Druckstrebenneigung");
      NAD_Print_Row(doc, "", V("cot ░ = %-5.2lf", p->B_cot_max), "obere Grenze der Druckstrebenneigung");
      NAD_Print_Row(doc, "6.2.3(103)", V("Ó╬\\cw╬r = %-5.2lf", p->B_alpha_cw),
          "Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt");
      NAD_Print_Row(doc, "", Nu_Value("├╬\\1╬r", p->B_nu1, p->F_B_nu1, german), "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit");
    }
    if (on(17))
      NAD_Print_Row(doc, "6.8.7(101)", V("k╬\\1╬r = %-5.2lf", p->B_Ermuedung_k1),
          "Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des Betons");
    // The stress limits share item 2 with the concrete strength factor. As that item is added for
    // every application without a definition, they accompany the bridge table there; a definition
    // can leave them out.
    if (on(2)) {
      // The array counts from 0 and the symbols from 1: k[0] is k1 and k[4] is k5.
      const double* k = p->B_Spannung_k;
      NAD_Print_Row(doc, "7.2(102)", V("k╬\\1╬r = %-5.2lf", k[0]), "Beiwert zur Ermittlung der zul. Betondruckspannung");
      NAD_Print_Row(doc, "7.2(3)", V("k╬\\2╬r = %-5.2lf", k[1]), "Beiwert zur Ermittlung der Betondruckspannung für");
      NAD_Print_Row(doc, "", "", "lineares Kriechen");
      // k3, k4 and k5 are the values of 7.2(5), k2 alone that of 7.2(3).
      NAD_Print_Row(doc, "7.2(5)", V("k╬\\3╬r = %-5.2lf", k[2]), "Beiwert zur Ermittlung der Stahlspannung");
      NAD_Print_Row(doc, "", V("k╬\\4╬r = %-5.2lf", k[3]), "Beiwert zur Ermittlung der Stahlspannung für");
      NAD_Print_Row(doc, "", "", "indirekte Einwirkungen");
      NAD_Print_Row(doc, "", V("k╬\\5╬r = %-5.2lf", k[4]), "Beiwert zur Ermittlung der Spannstahlspannung");
    }
    // The lower limit is handed over too, so the second column row appears here under the same
    // threshold as for buildings.
    if (on(25)) Column_Rows(doc, p->B_As_min_Stuetze, p->F_B_As_Stuetze, p->B_As_min_Grenze);
  });
}

}  // namespace kuvo
