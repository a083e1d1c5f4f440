// Document tables of the design options of concrete walls (this system's
// component: walls numbered "Nr.", grade lists of code 7).
#include "concrete/materials/fwbemop_tabelle.h"

#include <string>

#include "concrete/materials/edbemop.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {

int Doku_Modus = 1;
bool Tabelle_offen = false;

constexpr int kCode = 7;
const char* const kMal = "╬/.╬r";

bool Ist_EC2(int check) { return check == 41 || check == 42; }
bool Ist_Riss(int check) { return check == 42 || check == 32; }
const char* Normname(int check) { return Ist_EC2(check) ? "EC 2" : "DIN 1045-1"; }

void Kopf_Bemessung(FILE* f, int check) {
  std::fputs("#SHOWTABLE\n", f);
  if (Doku_Modus != 0) {
    std::fprintf(f, "1 0 %d\n", 5);
    std::fprintf(f, " Material und Nachweisoptionen der Stahlbetonwände nach %s (Bemessung)\n", Normname(check));
    std::fputs(" \n", f);
    std::fputs(" ╬HErläuterungen╬r:", f);
    std::fputs(" BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung", f);
    std::fputs(" (BSt 500 = BSt 500 A)", f);
    std::fputs("\n", f);
    std::fputs(" Spalte ╬H(M)╬r: Mindestbewehrung für Wände", f);
    std::fputs("\n", f);
    std::fputs(" Spalte ╬H(Q)╬r: Querbewehrung - Mindestanteil an der Hauptbewehrung; ", f);
    std::fputs(" Spalte ╬H(S)╬r: Hauptdruckspannungsnachweis führen", f);
    std::fprintf(f, " mit ╠╬\\1d╬r ¾ ╠╬\\Rd╬r = fak ╠╬\\Rd╬r %s f╬\\cd╬r", kMal);
    std::fputs("\n", f);
    std::fputs(" Beschreibung des Materials siehe 'Materialeigenschaften der Stahlbetonwände'\n", f);
  } else {
    std::fputs("0 0 0\n", f);
  }
  std::fputs(" 1 1 -1 -1 2\n", f);
  std::fputs(" 5.5 23.5\n", f);
  std::fputs("   Nr.  Beton      BSt╬\\l╬r  ", f);
  std::fputs(" (M)", f);
  std::fputs("  (Q)", f);
  std::fputs("  (S) ", f);
  std::fputs("fak ╠╬\\Rd╬r", f);
  std::fputs("\n", f);
  std::fprintf(f, "%21s%14s%7s\n", "", "", "");
}

void Kopf_Riss(FILE* f, int check) {
  const bool kriechen = Get_Faltwerk_Kriechen_Schwinden() != 0;
  std::fputs("#SHOWTABLE\n", f);
  if (Doku_Modus != 0) {
    std::fprintf(f, "1 0 %d\n", kriechen ? 3 : 2);
    std::fprintf(f, " Nachweisoptionen der Stahlbetonwände nach %s (Rissnachweis)\n", Normname(check));
    std::fputs(" \n", f);
    std::fputs(" Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang)", f);
    std::fputs(" bei direkter (selbst induzierter) oder indirekter (außerhalb induzierter) Belastung", f);
    std::fputs(".\n", f);
    if (kriechen)
      std::fputs(" Kriech-,Schwindeinflüsse werden über eine Modifikation der Beton-Spannungsdehnungslinie mit den "
                 "Beiwerten ┌╬\\ý,t0╬r und ¥╬\\cs,ý╬r berücksichtigt.\n",
                 f);
  } else {
    std::fputs("0 0 0\n", f);
  }
  std::fputs(" 3 0 -1 -1 2\n 5.4 23.0\n", f);
  std::fputs("   Nr. î der rissvert.   Verbund  Rissbreite  Risse     Erstriss-\n", f);
  std::fprintf(f, "       Längsbew. in mm    eigen-     w╬\\%s╬r      aus       bildung \n", "k  ");
  std::fputs("        horiz.   vert.    schaft   in mm      Last        aus    \n", f);
}

void Zeile_Bemessung(FILE* f, int nr, const Faltwerk_BemeOps& o, int check) {
  const bool ec2 = Ist_EC2(check);
  const int beton = ec2 ? o.Betonguete_EC2 : o.Betonguete_DIN;
  const int stahl = ec2 ? o.Stahlguete_EC2 : o.Stahlguete_DIN;
  std::fprintf(f, "%5d   %s", nr, Beton_Namenszelle(beton, kCode).c_str());
  if ((ec2 ? o.Material_Option_2_EC2 : o.Material_Option_2_DIN) != 0) {
    std::fputs("unbewehrt  -- ", f);
    std::fputs(" -- ", f);
  } else {
    std::fputs(BSt_Namenszelle(Get_BSt_Name(stahl, kCode)).c_str(), f);
    if (ec2) {
      if (o.Mindestbewehrung_EC2 == 0) std::fputs(" nein ", f);
      else if (o.Mindestbew_Richtung_EC2 == 0) std::fputs("B1+B2 ", f);
      else if (o.Mindestbew_Richtung_EC2 == 1 || o.Mindestbew_Richtung_EC2 == 2)
        std::fprintf(f, "  B%d  ", o.Mindestbew_Richtung_EC2);
      else std::fputs("  ja  ", f);
    } else {
      std::fputs(o.Mindestbewehrung_DIN != 0 ? "  ja  " : " nein ", f);
    }
    std::fprintf(f, "%4.2lf", ec2 ? o.Querbew_Anteil_EC2 : o.Querbew_Anteil_DIN);
  }
  const bool s = (ec2 ? o.Schubbemessung_EC2 : o.Schubbemessung_DIN) != 0;
  if (ec2) std::fputs(s ? "  ja " : " nein", f);
  else std::fputs(s ? "  ja  " : " nein ", f);
  std::fprintf(f, "  %4.2lf ", ec2 ? o.sigma_Rdmax_Faktor_EC2 : o.sigma_Rdmax_Faktor_DIN);
  std::fputs("\n", f);
}

void Zeile_Riss(FILE* f, int nr, const Faltwerk_BemeOps& o, int check) {
  const bool ec2 = Ist_EC2(check);
  std::fprintf(f, "%5d    %3.0f     %3.0f  ", nr, ec2 ? o.Stabdurchmesser_1o_EC2 : o.Stabdurchmesser_1o_DIN,
               ec2 ? o.Stabdurchmesser_2o_EC2 : o.Stabdurchmesser_2o_DIN);
  std::fputs((ec2 ? o.Verbund_EC2 : o.Verbund_DIN) == 0 ? "     gut  " : "  schlecht", f);
  std::fputs("     ", f);
  std::fprintf(f, "%4.2f", ec2 ? o.wk_EC2 : o.wk_DIN);
  std::fputs("   ", f);
  std::fputs((ec2 ? o.Rissbreite_Last_EC2 : o.Rissbreite_Last_DIN) != 0 ? "   ja " : "  nein", f);
  const int erstriss = ec2 ? o.Erstrissbildung_EC2 : o.Erstrissbildung_DIN;
  const char* induziert = (ec2 ? o.Induzierung_EC2 : o.Induzierung_DIN) != 0 ? "(indir.)" : "(direkt)";
  switch (erstriss) {
    case 1: std::fprintf(f, " zentr.Zwang%s", induziert); break;
    case 2: std::fprintf(f, "  Biegezwang%s", induziert); break;
    case 3: std::fputs("        ---         ", f); break;
    default: std::fputs("        ???         ", f); break;
  }
  std::fputs("\n", f);
}

}  // namespace

void Set_Faltwerk_Doku_Modus(int value) { Doku_Modus = value; }
int Get_Faltwerk_Doku_Modus() { return Doku_Modus; }

void Print_Faltwerk_BemeOps_Tabelle(FILE* file, int /*table_number*/, int position, const Faltwerk_BemeOps* ops,
                                    int check_number, const int* /*variant_block*/) {
  // The tables of the other area-position applications are not this
  // system's; they write nothing.
  if (file == nullptr || Bemessungs_Anwendungsnummer() != kAnwendung_Kuvo) return;
  if (check_number != 31 && check_number != 32 && check_number != 41 && check_number != 42) return;
  if (position <= 0) {
    if (Tabelle_offen) std::fputs("#END_OF_TEXT\n", file);
    Tabelle_offen = false;
    return;
  }
  if (!Tabelle_offen) {
    if (Ist_Riss(check_number)) Kopf_Riss(file, check_number);
    else Kopf_Bemessung(file, check_number);
    Tabelle_offen = true;
  }
  if (ops == nullptr || ops->Bemessung_aktiv == 0) return;
  if (check_number == 42 && ops->Rissnachweis_EC2 == 0) return;
  if (check_number == 32 && ops->Rissnachweis_DIN == 0) return;
  if (Ist_Riss(check_number)) Zeile_Riss(file, position, *ops, check_number);
  else Zeile_Bemessung(file, position, *ops, check_number);
}

}  // namespace kuvo
