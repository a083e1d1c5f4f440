// The design-options tables of the concrete columns: the design table
// ("Bemessung": concrete, longitudinal steel, minimum reinforcement, buckling
// check and the shear options) and the crack-width table ("Rissnachweis").
//
// Two options the tables know have no field in the column record: the
// unreinforced section and the waiver of the minimum shear reinforcement.
// The column design never chooses either for this program's columns, so the
// rows print them as off ("  mit", no "unbewehrt").
#include <cstdio>
#include <string>

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbemop_tabellen.h"

namespace kuvo {

namespace {

// Open flag shared by both tables: the caller closes one before it begins
// the other.
bool g_optionen_offen = false;

// The options of one part (EC 2 or DIN) of the record that the tables show.
struct Optionsteil {
  int Beton, Stahl, Stahl_Bue;
  bool unbewehrt;
  int Mindestbewehrung;
  bool Knicknachweis;
  bool Schub, ohne_Mindestschub, Winkel_vereinfacht;
  double Strebenwinkel, c_vD;
  bool Riss;
  double Durchmesser, wk;
  bool Verbund_schlecht, Riss_aus_Last;
  int Erstriss;
  bool indirekt;
};

Optionsteil Teil(const Stab_BemeOps& o, bool din) {
  if (din)
    return {o.Betonguete_DIN,
            o.Stahlguete_DIN,
            o.Stahlguete_Bue_DIN,
            false,
            o.Mindestbewehrung_DIN,
            o.Knicknachweis_DIN != 0,
            o.Schubbemessung_DIN != 0,
            false,
            o.Strebenwinkel_vereinfacht_DIN != 0,
            o.Strebenwinkel_DIN,
            o.c_vD_DIN,
            o.Rissnachweis_DIN != 0,
            o.Stabdurchmesser_DIN[0],
            o.wk_DIN,
            o.Verbund_DIN != 0,
            o.Rissbreite_Last_DIN != 0,
            o.Erstrissbildung_DIN,
            o.Induzierung_DIN != 0};
  return {o.Betonguete_EC2,
          o.Stahlguete_EC2,
          o.Stahlguete_Bue_EC2,
          false,
          o.Mindestbewehrung_EC2,
          o.Knicknachweis_EC2 != 0,
          o.Schubbemessung_EC2 != 0,
          false,
          o.Strebenwinkel_vereinfacht_EC2 != 0,
          o.Strebenwinkel_EC2,
          o.c_vD_EC2,
          o.Rissnachweis_EC2 != 0,
          o.Stabdurchmesser_EC2[0],
          o.wk_EC2,
          o.Verbund_EC2 != 0,
          o.Rissbreite_Last_EC2 != 0,
          o.Erstrissbildung_EC2,
          o.Induzierung_EC2 != 0};
}

const char* Ja_Nein(bool ja) { return ja ? "  ja  " : " nein "; }

void Kopf_Bemessung(FILE* f, bool ec2) {
  std::fputs("#SHOWTABLE\n", f);
  if (Get_Stab_Doku_Modus() == 1) {
    std::fputs("1 0 3\n", f);
    std::fprintf(f, " Nachweisoptionen der Stahlbetonstützen nach %s (Bemessung)\n", ec2 ? "EC 2" : "DIN 1045-1");
    std::fputs(" \n", f);
    std::fputs(" ╬HErläuterungen╬r:", f);
    std::fputs(
        " Spalte ╬H(M)╬r: Mindestbewehrung für Stützen;  Spalte ╬H(K)╬r: vereinfachter Knicknachweis "
        "(Modellstützenverfahren)",
        f);
    std::fputs("\n", f);
    std::fputs(" Beschreibung des Materials siehe 'Materialeigenschaften der Stahlbetonstützen'\n", f);
  } else {
    std::fputs(" 0 0 0\n", f);
  }
  std::fprintf(f, "1 1 -1 -1 2\n6.0 %s\n", "36.0");
  std::fputs("   Nr.", f);
  std::fputs("  Beton      BSt╬\\l╬r  ", f);
  std::fputs(" (M)   (K) ", f);
  std::fputs("\n", f);
  std::fputs("\n", f);
}

void Schubspalten(FILE* f, const Optionsteil& t, int code, bool stufe) {
  std::fputs(t.ohne_Mindestschub ? " ohne" : "  mit", f);
  if (t.unbewehrt) {
    std::fputs(" unbewehrt", f);
    std::fputs(" ", f);
    if (stufe) std::fputs("    -- ", f);
    return;
  }
  const int wie_laengs = Get_BSt_Schub_WieLaengs_Index(code, 0);
  if (t.Stahl_Bue == wie_laengs)
    std::fputs("  s.BSt╬\\l╬r", f);
  else if (t.Stahl_Bue == wie_laengs + 2)
    std::fputs(" Gitter ", f);
  else
    std::fputs(BSt_Namenszelle(Get_BSt_Schub_Name(t.Stahl_Bue, code, 0)).c_str(), f);
  if (stufe) std::fprintf(f, "%5.1f", t.c_vD);
  std::fprintf(f, "%3.0f", t.Strebenwinkel);
  std::fputs(t.Winkel_vereinfacht ? "*" : " ", f);
  if (stufe) std::fputs("    -- ", f);
}

void Zeile_Bemessung(FILE* f, int number, const Optionsteil& t, int code, bool ec2) {
  std::fprintf(f, "%5d   %s", number, Beton_Namenszelle(t.Beton, code).c_str());
  if (t.unbewehrt) {
    std::fputs("unbewehrt --    --  ", f);
  } else {
    std::fputs(BSt_Namenszelle(Get_BSt_Name(t.Stahl, code, 0)).c_str(), f);
    const int m = t.Mindestbewehrung;
    if (ec2) {
      // The design applies the column minimum for every choice 1 to 3 (the
      // option check stores 3 for these columns), and checks slenderness by
      // the buckling switch: the row says what the design does.
      std::fputs(Ja_Nein(m >= 1 && m <= 3), f);
      std::fputs(Ja_Nein(t.Knicknachweis), f);
    } else {
      std::fputs(Ja_Nein(m == 1 || m == 3), f);
      std::fputs(Ja_Nein(t.Knicknachweis), f);
    }
  }
  if (t.Schub) Schubspalten(f, t, code, Get_Stab_Optionsstufe() > 1);
  std::fputs("\n", f);
}

void Kopf_Riss(FILE* f, bool ec2) {
  const bool kriechen = Get_Stab_Kriechen_Schwinden() != 0;
  std::fputs("#SHOWTABLE\n", f);
  if (Get_Stab_Doku_Modus() == 1) {
    std::fprintf(f, "1 0 %d\n", kriechen ? 3 : 2);
    std::fprintf(f, " Nachweisoptionen der Stahlbetonstützen nach %s (Rissnachweis)\n", ec2 ? "EC 2" : "DIN 1045-1");
    std::fputs(" \n", f);
    std::fputs(" ╬HErläuterungen╬r:", f);
    std::fputs(" Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang)", f);
    std::fputs(" bei direkter (selbst induz.) oder indirekter (außerhalb induz.) Belastung", f);
    std::fputs(".\n", f);
    if (kriechen)
      std::fputs(
          " Kriech-,Schwindeinflüsse werden über eine Modifikation der Beton-Spannungsdehnungslinie mit den "
          "Beiwerten ┌╬\\ý,t0╬r und ¥╬\\cs,ý╬r berücksichtigt.\n",
          f);
  } else {
    std::fputs(" 0 0 0\n", f);
  }
  std::fputs(" 3 0 -1 -1 2\n 5.5 16.5\n", f);
  std::fputs("   Nr.    î der   Verbund-  Rissbreite  Risse     Erstriss-\n", f);
  std::fprintf(f, "        Längsbew.  eigen-      w╬\\%s╬r      aus       bildung \n", "k  ");
  std::fputs("         in mm     schaft    in mm      Last       aus    \n", f);
}

void Zeile_Riss(FILE* f, int number, const Optionsteil& t) {
  std::fprintf(f, "%5d    %3.0f    ", number, t.Durchmesser);
  std::fputs(t.Verbund_schlecht ? "  schlecht" : "     gut  ", f);
  std::fprintf(f, "    %4.2f  ", static_cast<double>(static_cast<float>(t.wk)));
  std::fputs(t.Riss_aus_Last ? "     ja " : "    nein", f);
  switch (t.Erstriss) {
    case 1:
    case 2:
      std::fputs(t.Erstriss == 1 ? " zentr.Zwang" : "  Biegezwang", f);
      std::fputs(t.indirekt ? "(indir.)" : "(direkt)", f);
      break;
    default:
      std::fputs("    ", f);
      std::fputs(t.Erstriss == 3 ? "    ---     " : "    ???     ", f);
      std::fputs("    ", f);
      break;
  }
  std::fputs("\n", f);
}

}  // namespace

void Print_Stab_BemeOps_Tabelle(FILE* file, int /*table_kind*/, int number, Stab_BemeOps* ops, int check,
                                int* selector) {
  (void)selector;  // its variant 1 (other columns) is not used by this program
  if (file == nullptr) return;
  const int anwendung = Get_Stab_Anwendungsnummer();
  if (number <= 0) {
    if (g_optionen_offen) std::fputs("#END_OF_TEXT\n", file);
    g_optionen_offen = false;
    return;
  }
  // The columns of this program are rectangles to the option check, whatever
  // the record holds.
  if (ops != nullptr) Check_Stab_BemeOps(ops, 3);
  const int code = 7;
  const bool bemessung = check == 31 || check == 41;
  const bool riss = check == 32 || check == 42;
  if (!bemessung && !riss) return;
  const bool ec2 = check == 41 || check == 42;
  if (!g_optionen_offen) {
    if (bemessung)
      Kopf_Bemessung(file, ec2);
    else
      Kopf_Riss(file, ec2);
    g_optionen_offen = true;
    if (anwendung == kAnwendung_Stuetze && ops == nullptr) return;
  }
  char deaktiviert[64];
  std::snprintf(deaktiviert, sizeof deaktiviert, "%5d      --- deaktiviert ---\n", number);
  const bool aktiv = ops != nullptr && ops->Bemessung_aktiv != 0;
  const Optionsteil t = aktiv ? Teil(*ops, !ec2) : Optionsteil{};
  if (bemessung) {
    if (!aktiv) {
      std::fputs(deaktiviert, file);
      return;
    }
    Zeile_Bemessung(file, number, t, code, ec2);
  } else {
    if (!aktiv || !t.Riss) {
      std::fprintf(file, "%20s", " ");
      std::fputs(deaktiviert, file);
      return;
    }
    Zeile_Riss(file, number, t);
  }
}

}  // namespace kuvo
