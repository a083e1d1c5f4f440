// Description tables of the concrete columns (and the members of the
// applications): materials, reinforcing steel, build-up and the design and
// crack-width options, from the engine's value records.
#include <string>

#include "common/qdl/qdl_block.h"
#include "common/ttool.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbemop_tabellen.h"
#include "document/doc_table.h"
#include "host/numformat.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"

namespace kuvo {

namespace {

// Concrete density sign: the legend and the column heading of the material table both take it from
// here, so they show the same character.
const char* const kRho = "╦";
// Unit sign printed above the strain columns and, where creep is shown, above the shrinkage
// column.
const char* const kPromille = "ë";

// Ends the table on a null record (true: no row). A record in use writes a
// row; an inactive one does not.
bool Zeile_faellig(Sb_Tafel& t, const Stab_BemeOps* ops) {
  // A null record is the caller's signal that the rows are finished. It ends the table and returns
  // false, so the caller writes neither heading nor row.
  if (ops == nullptr) {
    Sb_Tafel_Ende(t);
    return false;
  }
  // An inactive record also returns false but leaves the table open, so a later active record
  // carries on under the same heading.
  return ops->Bemessung_aktiv != 0;
}

// ---- Material tables -----------------------------------------------------------

void Kopf_Material(Sb_Tafel& t, bool din, const Stab_Tabellenlage& l) {
  doc::Table tab(t.doc, {});
  const bool stuetze = l.Anwendung == 94;
  // Three titles: a fixed one for EC 2, the column title for DIN in application 94 with
  // documentation on, and otherwise the DIN title with either the Fachbericht or the 1045-1
  // suffix.
  const std::string titel =
      !din ? "Materialeigenschaften der Stäbe für Nachweise nach EC 2"
      : stuetze && t.Doku_Modus != 0
          ? "Materialeigenschaften der Stahlbetonstützen"
          : Format_String("Materialeigenschaften der Stäbe für Nachweise nach DIN%s", l.Fachbericht ? "-Fb 102" : " 1045-1");
  if (t.Doku_Modus != 0) {
    // Number of note lines announced to Begin. The blank line and the legend below take two of
    // them, Sb_Material_Erlaeuterungen supplies the rest. Exposition counts only together with
    // Stufe: DIN with Stufe, Exposition and Kriechen gives 7 + 1 = 8. A change to the notes has to
    // be matched here.
    int zeilen = !l.Stufe ? 5 : l.Exposition ? 7 : 6;
    if (din && l.Kriechen) ++zeilen;
    tab.Begin({1, 0, zeilen}, {titel}, false);
    tab.Text("");
    std::string erl = Format_String(
        "╬HErläuterungen╬r: %s╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung", kRho);
    // Only steel lists 4 and 7 get a note saying which grade a plain B500 stands for; with other
    // lists the legend stays as it is.
    if (l.Gueteliste == 4)
      erl += " (B500 = B500B)";
    else if (l.Gueteliste == 7)
      erl += " (B500 = B500A)";
    tab.Text(erl);
    // Equation references for the notes depend on the standard; the DIN column table (application
    // 94) leaves them empty.
    const char* gl_alpha = !din ? " (Gl. 3.15)" : stuetze ? "" : l.Fachbericht ? " (Gl. 4.4)" : " (Gl. 67)";
    const char* gl_n = !din ? " (Gl. 3.17)" : stuetze ? "" : l.Fachbericht ? " (Gl. 4.2)" : " (Gl. 65)";
    for (const std::string& z : Sb_Material_Erlaeuterungen(gl_alpha, gl_n, l.Stufe, l.Kriechen, din, l.Exposition))
      tab.Text(z);
  } else {
    // Without documentation mode no note lines follow, so the announced count is 0.
    tab.Begin({1, 0, 0}, {titel}, false);
  }
  tab.Row_Line(Format_String("1 1 -1 -1 %d 0 0 0 0 0 0 0 1", l.Stufe ? 3 : 2));
  // The tensile strength column of the row is six characters wide (%6.2lf), which moves the last
  // rule from 61.0 to 67.0.
  tab.Rules(l.Stufe ? "6.3 21.0 67.0 " : "6.3 21.0 61.0", false);
  std::string kopf = din && stuetze ? "  Nr." : " Stab";
  kopf += Format_String("   Beton     %s╬\\c╬r  ", kRho);
  kopf += din ? "  f╬\\ck╬r   ║      ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    "
              : "  f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    ";
  if (l.Stufe) kopf += " f╬\\ctm╬r ";
  // The creep columns differ by standard: DIN puts an extra factor before the creep coefficient,
  // EC 2 puts the effective coefficient after the shrinkage. Zeile_Material has to write its
  // values in the same order.
  if (l.Kriechen) {
    if (din) kopf += "  f╬\\eff╬r ";
    kopf += " ┌╬\\ý,t0╬r   ¥╬\\cs╬r  ";
    // EC 2: the effective creep coefficient the buckling check takes.
    if (!din) kopf += "  ┌╬\\eff╬r ";
  }
  tab.Row_Line(kopf);
  // The units are placed by blanks alone, so a changed column width in the heading or in
  // Zeile_Material needs the same change here.
  std::string einheiten = "                 kg/m╬/3╬r ";
  einheiten += Format_String(" MN/m╬/2╬r         %s     %s          MN/m╬/2╬r  ", kPromille, kPromille);
  if (l.Stufe) einheiten += " MN/m╬/2╬r";
  if (l.Kriechen) {
    if (din) einheiten += "       ";
    einheiten += Format_String("          %s   ", kPromille);
  }
  tab.Row_Line(einheiten);
}

// Builds one fixed-width row for the heading of Kopf_Material; number texts and their dash
// substitutes have to keep to the column widths.
std::string Zeile_Material(int number, bool din, const Stab_Tabellenlage& l, const Stab_Materialwerte& m) {
  std::string z = Format_String("%5d   %s", number, m.Beton.c_str());
  z += Format_String("%5.0f ", m.Rohdichte);
  // n as a short number text of the document's number formatter.
  const std::string n = formatNumber_(m.n, 0, 5, 0, 2);
  // EC 2 prints the text s.NAD instead of the factor Alpha. With its leading blank it is six
  // characters, the width of %6.3lf, so the columns behind it stay in place.
  if (din)
    z += Format_String("%6.1lf%6.3lf%6.1lf%6.1lf %s%9.1lf", m.fck, m.Alpha, m.eps_c2, m.eps_cu2, n.c_str(), m.Ecm);
  else
    z += Format_String("%6.1lf s.NAD%6.1lf%6.1lf %s%9.1lf", m.fck, m.eps_c2, m.eps_cu2, n.c_str(), m.Ecm);
  // The row grows in steps: it stops after Ecm without Stufe and after fctm without Kriechen, so
  // creep values are reached only when both are set.
  if (!l.Stufe) return z;
  z += Format_String("%6.2lf", m.fctm);
  if (!l.Kriechen) return z;
  // EC 2: φef as the buckling check takes it, "---" where it takes none.
  const std::string phi_ef = din ? std::string() : m.phi_ef > 0.001 ? Format_String(" %6.3lf", m.phi_ef) : "   --- ";
  // A material without creep gets dashes for the creep coefficient and the shrinkage; the
  // effective coefficient is still appended, and it is empty for DIN.
  if (m.Kriechen == 0) return z + "   ---    --- " + phi_ef;
  // Values up to 0.001 count as not given and print as dashes; under DIN the factor f_eff is
  // dashed along with the creep coefficient.
  if (m.Kriechzahl > 0.001) {
    if (din) z += Format_String(" %6.3lf", m.f_eff);
    z += Format_String(" %6.3lf ", m.Kriechzahl);
  } else {
    z += din ? "   ---     ---  " : "   ---  ";
  }
  // Shrinkage is expected as a negative strain: -0.45 prints as -0.450, while zero or a positive
  // value prints as dashes.
  z += m.Schwindmass < -0.001 ? Format_String(" %6.3lf", m.Schwindmass) : std::string("   --- ");
  return z + phi_ef;
}

// Shared body of the EC 2 and DIN material tables. It is called once per member or column, and t
// carries the open table from call to call.
void Material(Sb_Tafel& t, int number, const Stab_BemeOps* ops, bool din) {
  if (t.doc == nullptr) return;
  const Stab_Tabellenlage l = Get_Stab_Tabellenlage(t.Modul);
  // A module without this table leaves before the record is looked at, so here a null record does
  // not end anything.
  if (!(din ? l.Material_DIN : l.Material_EC2)) return;
  if (!Zeile_faellig(t, ops)) return;
  // The heading waits for the first active record, so a list of inactive records leaves no empty
  // table behind.
  if (!t.offen) {
    Kopf_Material(t, din, l);
    t.offen = true;
  }
  doc::Table(t.doc, {}).Row_Line(Zeile_Material(number, din, l, Get_Stab_Materialwerte(*ops, din, l)));
}

// ---- Reinforcing-steel tables -------------------------------------------------------

void Kopf_BSt(Sb_Tafel& t, bool din, const Stab_Tabellenlage& l) {
  doc::Table tab(t.doc, {});
  tab.Begin({0, 0, 0}, {}, false);
  tab.Row_Line(Format_String("1 1 -1 -1 %d 0 0 0 0 0 0 0 1", l.Exposition ? 3 : 2));
  // The third rule sets off the exposure columns and is drawn only when both Stufe and Exposition
  // are set.
  if (l.Stufe)
    tab.Rules(l.Exposition ? "6.3 15.5 42.5" : "6.3 15.5 ", false);
  else
    tab.Rules("6.3 15.5", false);
  std::string kopf = din && l.Anwendung == 94 ? "  Nr." : " Stab";
  kopf += "      BSt╬\\l╬r  ";
  kopf += "  f╬\\yk╬r   f╬\\tk╬r   ¥╬\\su╬r    E╬\\s╬r    ";
  // Heading and row values of the three exposure columns are twelve characters wide each, so they
  // line up.
  if (l.Exposition) kopf += " XC  XF  W  ";
  tab.Row_Line(kopf);
  std::string einheiten = "                 ";
  einheiten += Format_String(" MN/m╬/2╬r MN/m╬/2╬r   %s    MN/m╬/2╬r  ", kPromille);
  if (l.Exposition) einheiten += "            ";
  tab.Row_Line(einheiten);
}

void BSt_Tabelle(Sb_Tafel& t, int number, const Stab_BemeOps* ops, bool din) {
  if (t.doc == nullptr) return;
  Stab_Tabellenlage l = Get_Stab_Tabellenlage(t.Modul);
  // Application 35 is handled as 33 from here on. Only the local copy changes; t.Modul keeps its
  // number.
  if (l.Anwendung == 35) l.Anwendung = 33;
  // Under DIN the steel table follows the same switch as the material table, while EC 2 has a
  // switch of its own, so there one table can appear without the other.
  if (!(din ? l.Material_DIN : l.BSt_EC2)) return;
  if (!Zeile_faellig(t, ops)) return;
  if (!t.offen) {
    Kopf_BSt(t, din, l);
    t.offen = true;
  }
  const Stab_Stahlwerte s = Get_Stab_Stahlwerte(*ops, din, l);
  std::string z = Format_String("%5d   ", number) + s.BSt;
  z += Format_String("%6.1lf%6.1lf%6.1lf%9.1lf ", s.fyk, s.ftk, s.eps_su, s.Es);
  // A record without an exposure class ends after the modulus and leaves these columns blank.
  if (l.Exposition && s.XC > 0) z += Format_String(" %3s %3s %3s", s.Name_XC, s.Name_XF, s.Name_W);
  doc::Table(t.doc, {}).Row_Line(z);
}

// ---- Build-up tables ---------------------------------------------------------

const char* const kForm[5] = {"Plattenbalken", "Überzug", "Rechteck", "Kreis", "Kreisring"};

// rho reaches only the legend; the heading line below carries the sign as a literal, so the two
// have to be changed together.
void Kopf_Stuetzen(Sb_Tafel& t, const char* rho) {
  doc::Table tab(t.doc, {});
  if (t.Doku_Modus != 0) {
    tab.Begin({1, 0, 2}, {"Aufbau der Stahlbetonstützen"}, false);
    tab.Text("");
    tab.Text(Format_String("╬HErläuterungen╬r: max %s = maximaler (rechnerischer) Bewehrungsgrad", rho));
  } else {
    tab.Begin({1, 0, 0}, {"Aufbau der Stahlbetonstützen"}, false);
  }
  // In the headings that call Layout, its third number equals the count of positions given to
  // Rules, here four.
  tab.Layout(2, 1, 4, false);
  tab.Rules("5.5 35.5 43.5 61.5", false);
  tab.Row_Line("   Nr.  Quer-   Breite/ Dicke  Höhe   Rand-   Grund-   max ╦");
  tab.Row_Line("       schnitt  Durchm.              abstand bewehrung      ");
  tab.Row_Line("                  cm     cm     m      cm       cm╬/2╬r      %  ");
}

// Element types 3 and 4 are the rectangle and the circle. A circle prints d1 as its diameter and
// dashes for the second dimension; other types print dashes for the shape and all three measures.
std::string Zeile_Stuetze(int number, int elementart, const Stab_BemeOps& o, double d1, double d2, double h) {
  std::string z = Format_String(" %4d  ", number);
  if (elementart == 3)
    z += Format_String("%-9s%5.1f%7.1f%7.3f", kForm[2], d1, d2, h);
  else if (elementart == 4)
    z += Format_String("%-9s%5.1f    -- %7.3f", kForm[3], d1, h);
  else
    z += "    --      --     --     --  ";
  // One column stands for all the axis distances, so the first entry is printed;
  // Check_Stahlbetonstuetze likewise sets all four to the same value.
  z += Format_String("  %5.1f ", o.Randabstand[0]);
  z += Format_String("   %6.2f ", o.Grundbewehrung[1]);
  // Despite its general name, this value is the maximum reinforcement ratio in percent, as the
  // heading shows.
  z += Format_String("%6.1f", o.Allg_Wert_2);
  return z;
}

const char* const kErl_Z =
    "╬HErläuterungen╬r: Spalte ╬H(S)╬r = Symmetriebedingung der Bewehrungsanordnung: Z = Zugbewehrung, S = "
    "symmetrisch (oben = unten)";
// Ends in a comma because the next Text line continues the sentence with M and O; the two have to
// stay together and in this order.
const char* const kErl_C =
    "╬HErläuterungen╬r: Spalte ╬H(S)╬r = Symmetriebedingung der Bewehrungsanordnung: C = vollsymmetrisch, N = "
    "symmetrisch um die n-Achse,";

// The explanation picture of the member tables.
void Erlaeuterungsbild(FILE* f, int app) {
  const int titel[3] = {0, 1, 0};
  const int notizen[3] = {0, 0, 0};
  qdl::Begin_Grafic_Block(f, titel, {"Erläuterung zu den Bemessungseigenschaften"}, notizen, {}, -1, "0 18.0 3.3 0");
  // Applications 105 and 242, whose tables list four axis distances, get a picture of their own.
  qdl::Grafic_Picture(f, 0.2, 0.4, app == 105 || app == 242 ? "%FONT%\\BEAM_BEM.OCM" : "%FONT%\\BEAM_BEM_P.OCM");
  qdl::Write_Int_Line(f, 0);
}

void Kopf_Staebe(Sb_Tafel& t, int app, int with_graphic, const char* rho) {
  // The picture goes into the document before the table begins. As part of the heading it appears
  // once per table, not once per row.
  if (with_graphic != 0) Erlaeuterungsbild(t.doc, app);
  doc::Table tab(t.doc, {});
  if (t.Doku_Modus != 0) {
    // The last number has to equal the Text calls that follow, counting the blank one: four for
    // application 105, three for the others.
    tab.Begin({1, 0, app == 105 ? 4 : 3}, {"Bemessungseigenschaften der Stäbe"}, false);
    tab.Text("");
    switch (app) {
      case 103:
      case 104:
        tab.Text(kErl_Z);
        tab.Text(Format_String("Die mitwirkende Breite ist nur bei Unter-/Überzügen relevant (b╬\\eff╬r ‗ "
                               "b╬\\Steg╬r).  max %s = maximaler (rechnerischer) Bewehrungsgrad",
                               rho));
        break;
      case 105:
        tab.Text(kErl_C);
        tab.Text(
            "M = symmetrisch um die m-Achse,  O = unsymmetrisch.  Die mitwirkende Breite ist nur bei "
            "Unter-/Überzügen relevant (b╬\\eff╬r ‗ b╬\\Steg╬r).");
        tab.Text(Format_String("max %s = maximaler (rechnerischer) Bewehrungsgrad", rho));
        break;
      case 220:
        tab.Text(kErl_Z);
        tab.Text(Format_String("max %s = maximaler (rechnerischer) Bewehrungsgrad", rho));
        break;
      // The caller admits a fixed list of applications, which leaves 242 for this branch. A number
      // added to that list without a case of its own would get these texts too.
      default:  // 242
        tab.Text(kErl_C);
        tab.Text(Format_String("M = symmetrisch um die m-Achse,  O = unsymmetrisch.  max %s = maximaler "
                               "(rechnerischer) Bewehrungsgrad",
                               rho));
        break;
    }
  } else {
    tab.Begin({1, 0, 0}, {"Bemessungseigenschaften der Stäbe"}, false);
  }
  tab.Layout(2, 1, app == 242 ? 5 : 6, false);
  switch (app) {
    case 103:
    case 104:
      tab.Rules("6.3 21.3 38.0 41.3 56.0 63.0", false);
      tab.Row_Line(" Stab   Achsabstände   Grundbewehrung   S   mitw. Breite  max ╦");
      tab.Row_Line("        oben   unten    oben   unten        Anfang  Ende       ");
      tab.Row_Line("         cm     cm       cm╬/2╬r    cm╬/2╬r     -     cm     cm     %  ");
      break;
    case 105:
      tab.Rules("6.3 31.3 56.0 59.3 74.0 81.0", false);
      tab.Row_Line(" Stab          Achsabstände          Grundbewehrung       S   mitw. Breite  max ╦");
      tab.Row_Line("        oben unten links rechts   (1)   (2)   (3)   (4)      Anfang  Ende        ");
      tab.Row_Line("         cm    cm    cm    cm     cm²   cm²   cm²   cm²   -     cm     cm     %  ");
      break;
    case 220:
      tab.Rules("6.3 21.3 38.0 41.3 56.0 63.0", false);
      tab.Row_Line(" Stab   Achsabstände   Grundbewehrung   S   max ╦");
      tab.Row_Line("        oben   unten    oben   unten             ");
      tab.Row_Line("         cm     cm       cm²     cm²    -     %  ");
      break;
    default:  // 242
      tab.Rules("6.3 31.3 56.0 59.3 67.0", false);
      tab.Row_Line(" Stab          Achsabstände          Grundbewehrung       S   max ╦");
      tab.Row_Line("        oben unten links rechts   (1)   (2)   (3)   (4)            ");
      tab.Row_Line("         cm    cm    cm    cm     cm²   cm²   cm²   cm²   -     %  ");
      break;
  }
}

std::string Zeile_Stab(int app, int number, int elementart, const Stab_BemeOps& o, double d1, double d2) {
  // Types 1 and 2 are the T-beam and the upstand beam; only they have an effective width, other
  // shapes print dashes.
  const bool flansch = elementart == 1 || elementart == 2;
  std::string z;
  if (app == 105 || app == 242) {
    // Axis distances in record order top, left, bottom, right; printed top,
    // bottom, left, right; basic reinforcement d, c, a, b as (1) to (4).
    z = Format_String(" %5d %5.1f %5.1f %5.1f %5.1f ", number, o.Randabstand[0], o.Randabstand[2],
                      o.Randabstand[1], o.Randabstand[3]);
    z += Format_String("%6.2f%6.2f%6.2f%6.2f ", o.Grundbewehrung[3], o.Grundbewehrung[2], o.Grundbewehrung[0],
                       o.Grundbewehrung[1]);
    static const char* const kSym[4] = {"  C ", "  N ", "  M ", "  O "};
    // Options 0 to 3 pick the letters C, N, M and O of the legend; the range test keeps the index
    // inside the array, and other values print a question mark.
    z += o.Allg_Option >= 0 && o.Allg_Option < 4 ? kSym[o.Allg_Option] : "  ? ";
    // The second value is stored as the change along the member: beff_1 = 80 and beff_2 = 20 print
    // as 80.0 at the start and 100.0 at the end.
    if (app == 105) z += flansch ? Format_String("%7.1f%7.1f", o.beff_1, o.beff_1 + o.beff_2) : "   --     --  ";
  } else {
    // These tables show top and bottom only, which are entries 0 and 2 of the record.
    z = Format_String(" %5d %5.1f  %5.1f ", number, o.Randabstand[0], o.Randabstand[2]);
    z += Format_String("   %6.2f  %6.2f ", o.Grundbewehrung[0], o.Grundbewehrung[2]);
    // The same option field is read differently here: 0 is symmetric and 1 is tension
    // reinforcement.
    z += o.Allg_Option == 0 ? "  S " : o.Allg_Option == 1 ? "  Z " : "  ? ";
    // Applications 103 and 104 print the caller's two dimensions as start and end width, not the
    // widths of the record. Application 220 has no width columns.
    if (app == 103 || app == 104) z += flansch ? Format_String("%7.1f%7.1f", d1, d2) : "   --     --  ";
  }
  return z + Format_String("%6.1f", o.Allg_Wert_2);
}

// ---- Design-options tables ---------------------------------------------------------

const char* Ja_Nein(bool ja) { return ja ? "  ja  " : " nein "; }

void Kopf_Bemessung(Sb_Tafel& t, bool ec2) {
  doc::Table tab(t.doc, {});
  // The notes appear only for documentation mode 1, whereas the material and build-up tables print
  // theirs for any mode other than 0.
  if (t.Doku_Modus == 1) {
    tab.Begin({1, 0, 3},
              {Format_String("Nachweisoptionen der Stahlbetonstützen nach %s (Bemessung)", ec2 ? "EC 2" : "DIN 1045-1")},
              false);
    tab.Text("");
    tab.Text(
        "╬HErläuterungen╬r: Spalte ╬H(M)╬r: Mindestbewehrung für Stützen;  Spalte ╬H(K)╬r: vereinfachter "
        "Knicknachweis (Modellstützenverfahren)");
    tab.Text("Beschreibung des Materials siehe 'Materialeigenschaften der Stahlbetonstützen'");
  } else {
    tab.Begin({0, 0, 0}, {});
  }
  tab.Layout(1, 1, 2, false);
  tab.Rules("6.0 36.0", false);
  tab.Row_Line("   Nr.  Beton      BSt╬\\l╬r   (M)   (K) ");
  tab.Empty_Line();
}

std::string Schubspalten(const Stab_Optionswerte& o, bool stufe) {
  std::string z = o.ohne_Mindestschub ? " ohne" : "  mit";
  // Without shear reinforcement one word replaces the steel grade and the strut angle, and the row
  // part ends early.
  if (o.unbewehrt) {
    z += " unbewehrt ";
    if (stufe) z += "    -- ";
    return z;
  }
  z += o.BSt_Bue;
  if (stufe) z += Format_String("%5.1f", o.c_vD);
  z += Format_String("%3.0f", o.Strebenwinkel);
  // The asterisk marks an angle from the simplified method; the blank keeps the width the same
  // without it.
  z += o.Winkel_vereinfacht ? "*" : " ";
  if (stufe) z += "    -- ";
  return z;
}

std::string Zeile_Bemessung(int number, const Stab_Optionswerte& o, bool ec2, bool stufe) {
  std::string z = Format_String("%5d   %s", number, o.Beton.c_str());
  // An unreinforced section has neither steel grade nor minimum reinforcement nor buckling check,
  // so dashes fill these columns.
  if (o.unbewehrt) {
    z += "unbewehrt --    --  ";
  } else {
    z += o.BSt;
    // Choice 2 shows the difference between the standards: it prints ja under EC 2 and nein under
    // DIN, where only 1 and 3 count.
    const int m = o.Mindestbewehrung;
    // EC 2: the design applies the column minimum for every choice 1 to 3
    // (the option check stores 3 for these columns) and checks slenderness
    // by the buckling switch: the row says what the design does.
    z += Ja_Nein(ec2 ? m >= 1 && m <= 3 : m == 1 || m == 3);
    z += Ja_Nein(o.Knicknachweis);
  }
  if (o.Schub) z += Schubspalten(o, stufe);
  return z;
}

void Kopf_Riss(Sb_Tafel& t, bool ec2, bool kriechen) {
  doc::Table tab(t.doc, {});
  if (t.Doku_Modus == 1) {
    tab.Begin(
        {1, 0, kriechen ? 3 : 2},
        {Format_String("Nachweisoptionen der Stahlbetonstützen nach %s (Rissnachweis)", ec2 ? "EC 2" : "DIN 1045-1")},
        false);
    tab.Text("");
    tab.Text(
        "╬HErläuterungen╬r: Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang) bei direkter (selbst "
        "induz.) oder indirekter (außerhalb induz.) Belastung.");
    if (kriechen)
      tab.Text(
          "Kriech-, Schwindeinflüsse werden über eine Modifikation der Spannungs-Dehnungs-Linie des Betons mit den "
          "Beiwerten ┌╬\\ý,t0╬r und ¥╬\\cs,ý╬r berücksichtigt.");
  } else {
    tab.Begin({0, 0, 0}, {});
  }
  tab.Layout(3, 0, 2);
  tab.Rules("5.5 16.5");
  tab.Row_Line("   Nr.    î der   Verbund-  Rissbreite  Risse     Erstriss-");
  tab.Row_Line(Format_String("        Längsbew.  eigen-      w╬\\%s╬r      aus       bildung ", "k  "));
  tab.Row_Line("         in mm     schaft    in mm      Last       aus    ");
}

std::string Zeile_Riss(int number, const Stab_Optionswerte& o) {
  std::string z = Format_String("%5d    %3.0f    ", number, o.Durchmesser);
  z += o.Verbund_schlecht ? "  schlecht" : "     gut  ";
  // The detour through float can change the second decimal: 0.225 becomes slightly less than 0.225
  // and prints as 0.22, while the double would print as 0.23.
  z += Format_String("    %4.2f  ", static_cast<double>(static_cast<float>(o.wk)));
  z += o.Riss_aus_Last ? "     ja " : "    nein";
  // Cases 1 and 2 are centric and bending restraint, each with its kind of loading; 3 means no
  // entry, and anything else prints question marks. Each text is twenty characters wide.
  switch (o.Erstriss) {
    case 1:
    case 2:
      z += o.Erstriss == 1 ? " zentr.Zwang" : "  Biegezwang";
      z += o.indirekt ? "(indir.)" : "(direkt)";
      break;
    default:
      z += o.Erstriss == 3 ? "        ---         " : "        ???         ";
      break;
  }
  return z;
}

}  // namespace

// The public functions for material and steel only choose the standard, false for EC 2 and true
// for DIN; the shape argument is not used.
void Print_Stab_Material_EC2(Sb_Tafel& t, int number, int /*shape*/, const Stab_BemeOps* ops) {
  Material(t, number, ops, false);
}
void Print_Stuetzen_Material(Sb_Tafel& t, int number, int /*shape*/, const Stab_BemeOps* ops) {
  Material(t, number, ops, true);
}
void Print_Stab_BSt_Tabelle_EC2(Sb_Tafel& t, int number, int /*shape*/, const Stab_BemeOps* ops) {
  BSt_Tabelle(t, number, ops, false);
}
void Print_Stab_BSt_Tabelle_DIN(Sb_Tafel& t, int number, int /*shape*/, const Stab_BemeOps* ops) {
  BSt_Tabelle(t, number, ops, true);
}

// Writes the column build-up for application 94 and the member properties for the other listed
// applications. Call it once per element and finally with a null record to end the table.
void Print_Stab_Bemessungseigenschaften(Sb_Tafel& t, int number, int shape, int with_graphic,
                                        const Stab_BemeOps* ops, double dimension1, double dimension2,
                                        double height) {
  if (t.doc == nullptr) return;
  const int app = Get_Stab_Tabellenlage(t.Modul).Anwendung;
  if (app != 94 && app != 103 && app != 104 && app != 105 && app != 220 && app != 242) return;
  const char* rho = app == 94 ? "╦" : "ã";
  if (!Zeile_faellig(t, ops)) return;
  if (!t.offen) {
    if (app == 94)
      Kopf_Stuetzen(t, rho);
    else
      Kopf_Staebe(t, app, with_graphic, rho);
    t.offen = true;
  }
  // A negative element type in the record means it is not set there, and the caller's shape is
  // used.
  const int elementart = ops->Elementart < 0 ? shape : ops->Elementart;
  doc::Table(t.doc, {}).Row_Line(app == 94 ? Zeile_Stuetze(number, elementart, *ops, dimension1, dimension2, height)
                                           : Zeile_Stab(app, number, elementart, *ops, dimension1, dimension2));
}

// Unlike the tables above, this one ends on a number of zero or less; a null record with a
// positive number is an element without active design.
void Print_Stab_BemeOps_Tabelle(Sb_Tafel& t, int number, const Stab_BemeOps* ops, int check) {
  if (t.doc == nullptr) return;
  if (number <= 0) {
    Sb_Tafel_Ende(t);
    return;
  }
  doc::Table tab(t.doc, {});
  // The last digit of check selects the table, 1 for design and 2 for crack width; the first
  // selects the standard, 3 for DIN and 4 for EC 2. Other codes write nothing.
  const bool bemessung = check == 31 || check == 41;
  const bool riss = check == 32 || check == 42;
  if (!bemessung && !riss) return;
  const bool ec2 = check == 41 || check == 42;
  if (!t.offen) {
    if (bemessung)
      Kopf_Bemessung(t, ec2);
    else
      Kopf_Riss(t, ec2, t.Modul.Kriechen_Schwinden != 0);
    t.offen = true;
    // For the columns, a null record on the opening call writes the heading alone; on a later call
    // it gives a deactivated row.
    if (Get_Stab_Anwendungsnummer() == kAnwendung_Stuetze && ops == nullptr) return;
  }
  // The columns of this program are rectangles to the option check, whatever
  // the record holds; the row shows the record as that check completes it.
  Stab_BemeOps geprueft;
  if (ops != nullptr) {
    // The option check works on a copy, so the caller's record keeps its own values.
    geprueft = *ops;
    Check_Stab_BemeOps(&geprueft, 3, t.Modul);
  }
  const bool aktiv = ops != nullptr && geprueft.Bemessung_aktiv != 0;
  const Stab_Optionswerte o = aktiv ? Get_Stab_Optionswerte(geprueft, !ec2) : Stab_Optionswerte{};
  // Inactive elements keep a row in this table, whereas the tables above leave them out.
  const std::string deaktiviert = Format_String("%5d      --- deaktiviert ---", number);
  // A crack row needs the crack check switched on as well as an active record; otherwise the
  // deactivated text is printed, moved right by twenty blanks.
  if (bemessung)
    tab.Row_Line(aktiv ? Zeile_Bemessung(number, o, ec2, t.Modul.Optionsstufe > 1) : deaktiviert);
  else
    tab.Row_Line(aktiv && o.Riss ? Zeile_Riss(number, o) : Format_String("%20s", " ") + deaktiviert);
}

}  // namespace kuvo
