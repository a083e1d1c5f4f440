// Description tables of the concrete walls (walls numbered "Nr.", grade list
// 7): build-up, design and crack-width options and materials, from the
// engine's value records; the partial safety factors of the concrete members.
#include <string>
#include <vector>

#include "common/ttool.h"
#include "concrete/materials/fwbemop_tabelle.h"
#include "document/doc_table.h"
#include "host/numformat.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"

namespace kuvo {

namespace {

const char* const kRho = "╦";
const char* const kPromille = "ë";
const char* const kMal = "╬/.╬r";

// ---- Build-up table ------------------------------------------------------------

void Kopf_Aufbau(Sb_Tafel& t) {
  // The Table object is a handle for this call alone: rows and the end are written later through
  // fresh objects on the same doc. What lasts between calls is t.offen, which the caller sets
  // after the head is out.
  doc::Table tab(t.doc, {});
  if (t.Doku_Modus != 0) {
    // The third number equals the count of Text lines that follow before the layout, here the
    // empty one and the explanation. The other heads keep the same rule, so a text added or
    // dropped means changing this number too.
    tab.Begin({1, 0, 2}, {"Aufbau der Stahlbetonwände"}, false);
    tab.Text("");
    tab.Text(Format_String("╬HErläuterungen╬r: max %s = maximaler (rechnerischer) Bewehrungsgrad", kRho));
  } else {
    tab.Begin({1, 0, 0}, {"Aufbau der Stahlbetonwände"}, false);
  }
  // The third argument equals the number of rule positions in the next call, here 6. The two have
  // to change together.
  tab.Layout(2, 1, 6, false);
  tab.Rules("5.5 23.5 43.5 63.5 69.9 70.1", false);
  tab.Row_Line("   Nr. Länge  Höhe Dicke     Achsabstände      Grundbewehrung    max ╦  Anker-");
  tab.Row_Line("                         horizontal vertikal horizontal vertikal        kräfte");
  // The base reinforcement is given per face and per metre of wall.
  tab.Row_Line("    -    m     m     cm      cm        cm       cm╬/2╬r/m     cm╬/2╬r/m    %         ");
}

// ---- Design-options tables --------------------------------------------------------

bool Ist_EC2(int check) { return check == 41 || check == 42; }
// Tens digit and units digit split the four numbers in use: 41 and 42 belong to EC 2, 31 and 32 to
// DIN, and the ones ending in 2 are crack checks. Any other number would pass for a DIN design
// check, which is why Print_Faltwerk_BemeOps_Tabelle turns such numbers away first.
bool Ist_Riss(int check) { return check == 42 || check == 32; }
const char* Normname(int check) { return Ist_EC2(check) ? "EC 2" : "DIN 1045-1"; }

void Kopf_Bemessung(Sb_Tafel& t, int check) {
  doc::Table tab(t.doc, {});
  if (t.Doku_Modus != 0) {
    tab.Begin({1, 0, 5},
              {Format_String("Material und Nachweisoptionen der Stahlbetonwände nach %s (Bemessung)", Normname(check))},
              false);
    tab.Text("");
    tab.Text("╬HErläuterungen╬r: BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung (BSt 500 = BSt 500 A)");
    tab.Text("Spalte ╬H(M)╬r: Mindestbewehrung für Wände");
    tab.Text(Format_String("Spalte ╬H(Q)╬r: Querbewehrung - Mindestanteil an der Hauptbewehrung;  Spalte ╬H(S)╬r: "
                           "Hauptdruckspannungsnachweis führen mit ╠╬\\1d╬r ¾ ╠╬\\Rd╬r = fak ╠╬\\Rd╬r %s f╬\\cd╬r",
                           kMal));
    tab.Text("Beschreibung des Materials siehe 'Materialeigenschaften der Stahlbetonwände'");
  } else {
    // Without the documentation mode this table and the crack table start with no title at all,
    // while the build-up and material tables keep theirs.
    tab.Begin({0, 0, 0}, {}, false);
  }
  tab.Layout(1, 1, 2);
  tab.Rules("5.5 23.5");
  tab.Row_Line("   Nr.  Beton      BSt╬\\l╬r   (M)  (Q)  (S) fak ╠╬\\Rd╬r");
  // The three empty fields give 21 + 14 + 7 = 42 blanks, an empty second head row in the place
  // where other tables put their units.
  tab.Row_Line(Format_String("%21s%14s%7s", "", "", ""));
}

void Kopf_Riss(Sb_Tafel& t, int check) {
  const bool kriechen = t.Modul.Kriechen_Schwinden != 0;
  doc::Table tab(t.doc, {});
  if (t.Doku_Modus != 0) {
    // Three texts with creep and shrinkage, two without: the count has to follow the same flag as
    // the conditional Text below.
    tab.Begin({1, 0, kriechen ? 3 : 2},
              {Format_String("Nachweisoptionen der Stahlbetonwände nach %s (Rissnachweis)", Normname(check))}, false);
    tab.Text("");
    tab.Text(
        "Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang) bei direkter (selbst induzierter) oder "
        "indirekter (außerhalb induzierter) Belastung.");
    if (kriechen)
      tab.Text(
          "Kriech-, Schwindeinflüsse werden über eine Modifikation der Spannungs-Dehnungs-Linie des Betons mit den "
          "Beiwerten ┌╬\\ý,t0╬r und ¥╬\\cs,ý╬r berücksichtigt.");
  } else {
    tab.Begin({0, 0, 0}, {}, false);
  }
  tab.Layout(3, 0, 2);
  tab.Rules("5.4 23.0");
  tab.Row_Line("   Nr. î der rissvert.   Verbund  Rissbreite  Risse     Erstriss-");
  tab.Row_Line(Format_String("       Längsbew. in mm    eigen-     w╬\\%s╬r      aus       bildung ", "k  "));
  tab.Row_Line("        horiz.   vert.    schaft   in mm      Last        aus    ");
}

std::string Zeile_Bemessung(int nr, const Faltwerk_Optionswerte& o, bool ec2) {
  std::string z = Format_String("%5d   %s", nr, o.Beton.c_str());
  if (o.unbewehrt) {
    // One text stands in for three cells, the steel grade, (M) and (Q), since none of them applies
    // to an unreinforced wall. The (S) cell and its factor are still written.
    z += "unbewehrt  --  -- ";
  } else {
    z += o.BSt;
    // Each answer is six characters wide, so that the (Q) value behind it stays in its column. The
    // direction is shown under EC 2 only: 0 gives "B1+B2 ", 1 gives "  B1  ", and a value outside
    // 0 to 2 falls back to a plain yes. Under DIN the direction is ignored.
    if (o.Mindestbewehrung == 0)
      z += " nein ";
    else if (!ec2)
      z += "  ja  ";
    else if (o.Mindestbew_Richtung == 0)
      z += "B1+B2 ";
    else if (o.Mindestbew_Richtung == 1 || o.Mindestbew_Richtung == 2)
      z += Format_String("  B%d  ", o.Mindestbew_Richtung);
    else
      z += "  ja  ";
    z += Format_String("%4.2lf", o.Querbew_Anteil);
  }
  // The EC 2 cell has five characters and the DIN cell six, so the factor behind it starts one
  // place further right in a DIN row.
  if (ec2)
    z += o.Schub ? "  ja " : " nein";
  else
    z += o.Schub ? "  ja  " : " nein ";
  // The factor is printed even when the check in column (S) is switched off.
  z += Format_String("  %4.2lf ", o.sigma_Rdmax_Faktor);
  return z;
}

std::string Zeile_Riss(int nr, const Faltwerk_Optionswerte& o) {
  std::string z = Format_String("%5d    %3.0f     %3.0f  ", nr, o.Durchmesser_h, o.Durchmesser_v);
  z += o.Verbund_schlecht ? "  schlecht" : "     gut  ";
  z += Format_String("     %4.2f   ", o.wk);
  z += o.Riss_aus_Last ? "   ja " : "  nein";
  const char* induziert = o.indirekt ? "(indir.)" : "(direkt)";
  // Each text fills 20 characters, for example 12 for "  Biegezwang" plus 8 for "(direkt)". Codes
  // 3 and unknown ones leave out the kind of loading; an unknown code shows question marks instead
  // of passing for a valid choice.
  switch (o.Erstriss) {
    case 1: z += Format_String(" zentr.Zwang%s", induziert); break;
    case 2: z += Format_String("  Biegezwang%s", induziert); break;
    case 3: z += "        ---         "; break;
    default: z += "        ???         "; break;
  }
  return z;
}

// ---- Material tables -------------------------------------------------------------

void Kopf_Material(Sb_Tafel& t, bool ec2, const Faltwerk_Tabellenlage& l) {
  // These three flags decide which columns exist. Head, units row and Zeile_Material each test
  // them separately and in the same order, so a new column needs its piece in all three places.
  const bool stufe = l.Stufe, kriechen = l.Kriechen, exposition = l.Exposition;
  doc::Table tab(t.doc, {});
  if (t.Doku_Modus != 0) {
    // The base of 5 is the empty line, the explanation and the three texts
    // Sb_Material_Erlaeuterungen returns without flags. Stufe adds one, giving 6, and 7 counts the
    // exposure text on top of that.
    tab.Begin({1, 0, exposition ? 7 : stufe ? 6 : 5},
              {ec2 ? std::string("Materialeigenschaften der Stahlbetonwände nach EC 2")
                   : Format_String("Materialeigenschaften der Stahlbetonwände nach DIN%s", " 1045-1")},
              false);
    tab.Text("");
    tab.Text(Format_String("╬HErläuterungen╬r: %s╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die "
                           "Längsbewehrung (BSt 500 = BSt 500 A)",
                           kRho));
    for (const std::string& z : Sb_Material_Erlaeuterungen(ec2 ? " (Gl. 3.15)" : " (Gl. 67)",
                                                           ec2 ? " (Gl. 3.17)" : " (Gl. 65)", stufe, kriechen, false,
                                                           exposition))
      tab.Text(z);
  } else {
    tab.Begin({1, 0, 0}, {"Materialeigenschaften der Stahlbetonwände"}, false);
  }
  // The layout goes out as a raw line here. Its fifth number is the count of rule positions: with
  // Stufe set, the rules below are three, or four once the exposure columns are added.
  tab.Row_Line(Format_String("1 1 -1 -1 %d 0 0 0 0 0 0 0 %d", exposition ? 4 : 3, stufe ? 2 : 1));
  if (!stufe)
    tab.Rules("6.3 28.5 68.0", false);
  else
    tab.Rules(std::string(kriechen ? "6.3 28.5 87.0 " : "6.3 28.5 74.0 ") +
                  (exposition ? (kriechen ? "114.5" : "101.5") : ""),
              false);
  std::string kopf = "  Nr.";
  kopf += Format_String("   Beton     %s╬\\c╬r    BSt╬\\l╬r ", kRho);
  kopf += "  f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    ";
  if (stufe) kopf += " f╬\\ctm╬r ";
  if (kriechen) kopf += " ┌╬\\ý,t0╬r  ¥╬\\cs╬r  ";
  kopf += "  f╬\\yk╬r   f╬\\tk╬r    ¥╬\\su╬r   E╬\\s╬r    ";
  if (exposition) kopf += " XC  XF  W  ";
  tab.Row_Line(kopf);
  std::string einheiten = "                 kg/m╬/3╬r        ";
  einheiten += Format_String(" MN/m╬/2╬r         %s     %s          MN/m╬/2╬r  ", kPromille, kPromille);
  if (stufe) einheiten += " MN/m╬/2╬r";
  if (kriechen) einheiten += Format_String("         %s   ", kPromille);
  einheiten += Format_String(" MN/m╬/2╬r MN/m╬/2╬r    %s   MN/m╬/2╬r  ", kPromille);
  // Twelve blanks match the width of the exposure head and of the three cells in the row, each a
  // blank plus three characters.
  if (exposition) einheiten += "            ";
  tab.Row_Line(einheiten);
}

std::string Zeile_Material(int nr, const Faltwerk_Materialwerte& m, const Faltwerk_Tabellenlage& l) {
  std::string z = Format_String("%5d   %s", nr, m.Beton.c_str());
  z += Format_String("%5.0f", m.Rohdichte);
  z += m.BSt;
  // n_c as a short number text of the document's number formatter.
  const std::string n = formatNumber_(m.n, 0, 5, 0, 2);
  z += Format_String("%6.1lf%6.3lf%6.1lf%6.1lf %s%9.1lf", m.fck, m.Alpha, m.eps_c2, m.eps_c2u, n.c_str(), m.Ecm);
  if (l.Stufe) z += Format_String("%6.2lf", m.fctm);
  // Every branch yields 13 characters, 7 for the creep number and 6 for the shrinkage, so the
  // steel values that follow keep their columns whether or not creep is considered.
  if (l.Kriechen) {
    if (m.Kriechen == 0) {
      z += "  ---    --- ";
    } else {
      z += m.Kriechzahl > 0.001 ? Format_String("%6.3lf ", m.Kriechzahl) : std::string("  ---  ");
      // Shrinkage is expected as a negative strain, hence the mirrored test: -0.45 prints as
      // "-0.450", while 0 or a positive value prints dashes.
      z += m.Schwindmass < -0.001 ? Format_String("%6.3lf", m.Schwindmass) : std::string("  --- ");
    }
  }
  z += Format_String(" %6.1lf%6.1lf%6.1lf%9.1lf", m.fyk, m.ftk, m.eps_su, m.Es);
  // A record without an exposure class ends its row here; as these are the last columns, nothing
  // behind them shifts.
  if (l.Exposition && m.XC > 0) z += Format_String(" %3s %3s %3s", m.Name_XC, m.Name_XF, m.Name_W);
  return z;
}

void Material(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops, bool ec2) {
  const Faltwerk_Tabellenlage l = Get_Faltwerk_Tabellenlage(t.Modul);
  // This test comes before the end call is handled, so for a code whose material table the module
  // does not have, the end call does nothing either.
  if (!(ec2 ? l.Material_EC2 : l.Material_DIN)) return;
  if (t.doc == nullptr || !l.Eigene) return;
  if (position <= 0 || ops == nullptr) {
    // An end call, and a heading call without record, close an open table.
    Sb_Tafel_Ende(t);
    return;
  }
  // Tested before the head is written: a list in which no wall has an active design leaves no
  // empty table. The option and build-up tables behave differently and can stand with a head
  // alone.
  if (ops->Bemessung_aktiv == 0) return;
  // Unlike the build-up table, the call that opens this one also writes its own row.
  if (!t.offen) {
    Kopf_Material(t, ec2, l);
    t.offen = true;
  }
  doc::Table(t.doc, {}).Row_Line(Zeile_Material(position, Get_Faltwerk_Materialwerte(*ops, ec2), l));
}

}  // namespace

// Can be called repeatedly, since nothing is written unless a table is open. It has to run before
// the same Sb_Tafel serves another table: with offen still set, the next printer would add its
// rows under the old head.
void Sb_Tafel_Ende(Sb_Tafel& t) {
  if (t.offen) doc::Table(t.doc, {}).End();
  t.offen = false;
}

// Returns three lines at least and six at most. The number of lines matters to callers that
// announce it in Begin, as Kopf_Material does. The creep flags have an effect only together with
// stufe.
std::vector<std::string> Sb_Material_Erlaeuterungen(const char* gl_alpha, const char* gl_n, bool stufe,
                                                    bool kriechen, bool kriech_eff, bool exposition) {
  std::vector<std::string> z;
  z.push_back(Format_String("Materialdaten des Betons: f╬\\ck╬r: Zylinderdruckfestigkeit;  ║╬\\c╬r: "
                            "Abminderungsbeiwert%s;  ¥╬\\c2╬r, ¥╬\\c2u╬r: Dehnungen;",
                            gl_alpha));
  z.push_back(Format_String("n╬\\c╬r: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie%s;  E╬\\cm╬r: mittlerer "
                            "Elastizitätsmodul (Sekantenmodul)",
                            gl_n));
  if (stufe) {
    std::string zug = "f╬\\ctm╬r: Mittelwert der zentrischen Zugfestigkeit; ";
    if (kriechen) zug += " Für Verformungsberechnungen: Endkriechzahl ┌╬\\ý,t0╬r;  Endschwindmaß ¥╬\\cs,ý╬r";
    z.push_back(zug);
    if (kriechen && kriech_eff)
      z.push_back(Format_String("Berechnungen nach Theorie II. Ordnung im Zustand 2 erfolgen mit der effektiven "
                                "Kriechzahl ┌╬\\eff╬r = f╬\\eff╬r %s ┌╬\\ý,t0╬r",
                                kMal));
  }
  z.push_back(
      "Materialdaten der Bewehrung: f╬\\yk╬r: Streckgrenze;  f╬\\tk╬r: Zugfestigkeit;  ¥╬\\su╬r: Bruchdehnung;  "
      "E╬\\s╬r: Elastizitätsmodul");
  if (exposition)
    z.push_back(
        "Expositionsklassen für Bewehrungskorrosion XC, Betonangriff XF, Betonkorrosion (Feuchtigkeitsklasse AKR) W");
  return z;
}

void Print_Faltwerk_Bemessungseigenschaften(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops,
                                            double length_m, double height_m, double thickness_cm,
                                            int anchor_forces) {
  // The build-up tables of the other area-position applications are not
  // this system's; they write nothing.
  if (t.doc == nullptr || !Get_Faltwerk_Tabellenlage(t.Modul).Eigene) return;
  if (position <= 0) {
    Sb_Tafel_Ende(t);
    return;
  }
  // The record passed with the opening call is not printed, so the first wall needs a second call
  // of its own.
  if (!t.offen) {
    // The call that opens the table writes the head only.
    Kopf_Aufbau(t);
    t.offen = true;
    return;
  }
  if (ops == nullptr || ops->Bemessung_aktiv == 0) return;
  doc::Table(t.doc, {}).Row_Line(Format_String(
      " %4d %6.3f%6.3f %5.1f   %5.1f     %5.1f     %5.2f     %5.2f %6.1f    %s ", position, length_m, height_m,
      thickness_cm, ops->Achsabstand_1o, ops->Achsabstand_2o, ops->Grundbewehrung_1o, ops->Grundbewehrung_2o,
      ops->Max_Bewehrungsgrad, anchor_forces != 0 ? " ja " : "nein"));
}

void Print_Faltwerk_BemeOps_Tabelle(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops, int check_number) {
  // The tables of the other area-position applications are not this
  // system's; they write nothing.
  if (t.doc == nullptr || !Get_Faltwerk_Tabellenlage(t.Modul).Eigene) return;
  // The number is tested before the position, so the end call must carry a valid check number too;
  // otherwise the table stays open.
  if (check_number != 31 && check_number != 32 && check_number != 41 && check_number != 42) return;
  if (position <= 0) {
    Sb_Tafel_Ende(t);
    return;
  }
  if (!t.offen) {
    // The head follows the number of the opening call. Rows of another check number need an end
    // call in between, or they land under the wrong head.
    if (Ist_Riss(check_number))
      Kopf_Riss(t, check_number);
    else
      Kopf_Bemessung(t, check_number);
    t.offen = true;
  }
  // Comes after the opening, so a call without a record or with inactive design still produces the
  // head and just skips the row.
  if (ops == nullptr || ops->Bemessung_aktiv == 0) return;
  // The crack tables list only walls whose crack check is switched on for that code; the design
  // tables 31 and 41 have no such filter.
  if (check_number == 42 && ops->Rissnachweis_EC2 == 0) return;
  if (check_number == 32 && ops->Rissnachweis_DIN == 0) return;
  const bool ec2 = Ist_EC2(check_number);
  const Faltwerk_Optionswerte o = Get_Faltwerk_Optionswerte(*ops, ec2);
  doc::Table(t.doc, {}).Row_Line(Ist_Riss(check_number) ? Zeile_Riss(position, o) : Zeile_Bemessung(position, o, ec2));
}

void Print_Faltwerk_Material_EC2(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops) {
  Material(t, position, ops, true);
}

void Print_Faltwerk_Material_DIN(Sb_Tafel& t, int position, const Faltwerk_BemeOps* ops) {
  Material(t, position, ops, false);
}

// ---- Material laws -----------------------------------------------------------------------

void Print_StahlBeton_Sicherheitsbeiwerte(FILE* doc, const double gamma_c[4], const double gamma_s[4]) {
  if (doc == nullptr || gamma_c == nullptr || gamma_s == nullptr) return;
  // Head, single row and end are written in one call, so this table needs no open flag.
  doc::Table tab(doc, {});
  tab.Begin({1, 0, 2}, {"Materialsicherheitsbeiwerte für Stahlbetonbauteile"});
  tab.Text("");
  tab.Text("╬HErläuterungen╬r: └╬\\c╬r: Sicherheitsbeiwert für den Beton;  └╬\\s╬r: Sicherheitsbeiwert für die "
           "Bewehrung");
  tab.Row_Line(" 2 0 -1 -1 3 0 0 0 0 0 0 0 1");
  tab.Rules("20.5 35.5 52.5");
  tab.Text("ständig+veränderlich   Ermüdung         Erdbeben     außergewöhnlich");
  tab.Row_Line("       └╬\\c╬r    └╬\\s╬r         └╬\\c╬r    └╬\\s╬r         └╬\\c╬r    └╬\\s╬r"
               "         └╬\\c╬r    └╬\\s╬r");
  // The index order follows the heading: 0 persistent and transient, 1 fatigue, 2 earthquake, 3
  // accidental. It differs from the pairs used in Calc_Anker_Bewehrung, where accidental comes
  // second, so values taken from there have to be reordered.
  tab.Row_Line(Format_String("     %5.2lf %5.2lf      %5.2lf %5.2lf      %5.2lf %5.2lf      %5.2lf %5.2lf  ", gamma_c[0],
                             gamma_s[0], gamma_c[1], gamma_s[1], gamma_c[2], gamma_s[2], gamma_c[3], gamma_s[3]));
  tab.End();
}

}  // namespace kuvo
