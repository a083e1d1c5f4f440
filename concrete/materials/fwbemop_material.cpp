// Document tables of the build-up and of the material properties of concrete
// walls (this system's component: walls numbered "Nr.", grade lists of code
// 7). Each table is one "#SHOWTABLE" block; each writer keeps its own
// table-open flag.
#include <string>

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/bemop_text.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/fwbemop_tabelle.h"
#include "codes/anwendung.h"
#include "host/numformat.h"

namespace kuvo {

namespace {

constexpr int kCode = 7;
const char* const kRho = "╦";
const char* const kPromille = "ë";

bool g_aufbau_offen = false;
bool g_material_ec2_offen = false;
bool g_material_din_offen = false;

void Kopf_Aufbau(FILE* f) {
  std::fputs("#SHOWTABLE\n", f);
  if (Get_Faltwerk_Doku_Modus() != 0) {
    std::fputs("1 0 2\n", f);
    std::fputs(" Aufbau der Stahlbetonwände\n", f);
    std::fputs(" \n", f);
    std::fprintf(f, " ╬HErläuterungen╬r: max %s = maximaler (rechnerischer) Bewehrungsgrad\n", kRho);
  } else {
    std::fputs("1 0 0\n", f);
    std::fputs(" Aufbau der Stahlbetonwände\n", f);
  }
  std::fputs("2 1 -1 -1 6\n", f);
  std::fputs("5.5 23.5 43.5 63.5 69.9 70.1\n", f);
  std::fputs("   Nr. Länge  Höhe Dicke     Achsabstände      Grundbewehrung    max ╦  Anker-\n", f);
  std::fputs("                         horizontal vertikal horizontal vertikal        kräfte\n", f);
  std::fputs("    -    m     m     cm      cm        cm        cm╬/2╬r       cm╬/2╬r     %         \n", f);
}

// The two material sets of a record, read by the table of their code.
struct Materialsatz {
  int Beton, Stahl;
  double Rohdichte, fck, Alpha, eps_c2, eps_c2u, n, Ecm, fctm, fyk, ftk, eps_su, Es;
  int Kriechen;
  double Kriechzahl, Schwindmass;
  int XC, XF, W;
};

Materialsatz Satz_EC2(const Faltwerk_BemeOps& o) {
  return {o.Betonguete_EC2,
          o.Stahlguete_EC2,
          o.Rohdichte_EC2,
          o.fck_EC2,
          o.Alpha_EC2,
          o.eps_c2_EC2,
          o.eps_cu2_EC2,
          o.n_Parabel_EC2,
          o.Ecm_EC2,
          o.fctm_EC2,
          o.fyk_EC2,
          o.ftk_EC2,
          o.eps_uk_EC2,
          o.Es_EC2,
          o.Kriechen_Schwinden_EC2,
          o.Kriechzahl_EC2,
          o.Schwindmass_EC2,
          o.Expositionsklasse_EC2,
          o.Exposition_Beton_EC2,
          o.Exposition_Betonkorr_EC2};
}

Materialsatz Satz_DIN(const Faltwerk_BemeOps& o) {
  return {o.Betonguete_DIN,
          o.Stahlguete_DIN,
          o.Rohdichte_DIN,
          o.fck_DIN,
          o.Alpha_DIN,
          o.eps_c2_DIN,
          o.eps_c2u_DIN,
          o.n_Parabel_DIN,
          o.Ecm_DIN,
          o.fctm_DIN,
          o.fyk_DIN,
          o.ftk_DIN,
          o.eps_su_DIN,
          o.Es_DIN,
          o.Kriechen_Schwinden_DIN,
          o.Kriechzahl_DIN,
          o.Schwindmass_DIN,
          o.Expositionsklasse_DIN,
          o.Exposition_Beton_DIN,
          o.Exposition_Betonkorr_DIN};
}

void Kopf_Material(FILE* f, bool ec2) {
  const bool stufe = Get_Faltwerk_Optionsstufe() > 1;
  const bool kriechen = stufe && Get_Faltwerk_Kriechen_Schwinden() != 0;
  const bool exposition = stufe && Get_Faltwerk_Expositionsklasse() != 0;
  std::fputs("#SHOWTABLE\n", f);
  if (Get_Faltwerk_Doku_Modus() != 0) {
    std::fprintf(f, "1 0 %d\n", exposition ? 7 : stufe ? 6 : 5);
    if (ec2)
      std::fputs(" Materialeigenschaften der Stahlbetonwände nach EC 2\n", f);
    else
      std::fprintf(f, " Materialeigenschaften der Stahlbetonwände nach DIN%s\n", " 1045-1");
    std::fputs(" \n", f);
    std::fprintf(
        f, " ╬HErläuterungen╬r: %s╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung",
        kRho);
    std::fputs(" (BSt 500 = BSt 500 A)", f);
    std::fputs("\n", f);
    Write_Material_Erlaeuterungen(f, ec2 ? " (Gl. 3.15)" : " (Gl. 67)", ec2 ? " (Gl. 3.17)" : " (Gl. 65)", stufe,
                                  kriechen, false, exposition);
  } else {
    std::fputs("1 0 0\n", f);
    std::fputs(" Materialeigenschaften der Stahlbetonwände\n", f);
  }
  std::fprintf(f, "1 1 -1 -1 %d", exposition ? 4 : 3);
  std::fprintf(f, " 0 0 0 0 0 0 0 %d", stufe ? 2 : 1);
  std::fputs("\n", f);
  if (!stufe) {
    std::fputs("6.3 28.5 68.0\n", f);
  } else {
    std::fputs(kriechen ? "6.3 28.5 87.0 " : "6.3 28.5 74.0 ", f);
    if (exposition) std::fputs(kriechen ? "114.5" : "101.5", f);
    std::fputs("\n", f);
  }
  std::fputs("  Nr.", f);
  std::fprintf(f, "   Beton     %s╬\\c╬r    BSt╬\\l╬r ", kRho);
  std::fputs("  f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    ", f);
  if (stufe) std::fputs(" f╬\\ctm╬r ", f);
  if (kriechen) std::fputs(" ┌╬\\ý,t0╬r  ¥╬\\cs╬r  ", f);
  std::fputs("  f╬\\yk╬r   f╬\\tk╬r    ¥╬\\su╬r   E╬\\s╬r    ", f);
  if (exposition) std::fputs(" XC  XF  W  ", f);
  std::fputs("\n", f);
  std::fputs("                 kg/m╬/3╬r        ", f);
  std::fprintf(f, " MN/m╬/2╬r         %s     %s          MN/m╬/2╬r  ", kPromille, kPromille);
  if (stufe) std::fputs(" MN/m╬/2╬r", f);
  if (kriechen) std::fprintf(f, "         %s   ", kPromille);
  std::fprintf(f, " MN/m╬/2╬r MN/m╬/2╬r    %s   MN/m╬/2╬r  ", kPromille);
  if (exposition) std::fputs("            ", f);
  std::fputs("\n", f);
}

void Zeile_Material(FILE* f, int nr, const Materialsatz& m) {
  const bool stufe = Get_Faltwerk_Optionsstufe() > 1;
  const bool kriechen = stufe && Get_Faltwerk_Kriechen_Schwinden() != 0;
  const bool exposition = stufe && Get_Faltwerk_Expositionsklasse() != 0;
  std::fprintf(f, "%5d   %s", nr, Beton_Namenszelle(m.Beton, kCode).c_str());
  std::fprintf(f, "%5.0f", m.Rohdichte);
  std::fputs(BSt_Namenszelle(Get_BSt_Name(m.Stahl, kCode)).c_str(), f);
  // n_c as a short number text of the document's number formatter.
  const std::string n = formatNumber_(m.n, 0, 5, 0, 2);
  std::fprintf(f, "%6.1lf%6.3lf%6.1lf%6.1lf %s%9.1lf", m.fck, m.Alpha, m.eps_c2, m.eps_c2u, n.c_str(), m.Ecm);
  if (stufe) std::fprintf(f, "%6.2lf", m.fctm);
  if (kriechen) {
    if (m.Kriechen == 0) {
      std::fputs("  ---    --- ", f);
    } else {
      if (m.Kriechzahl > 0.001)
        std::fprintf(f, "%6.3lf ", m.Kriechzahl);
      else
        std::fputs("  ---  ", f);
      if (m.Schwindmass < -0.001)
        std::fprintf(f, "%6.3lf", m.Schwindmass);
      else
        std::fputs("  --- ", f);
    }
  }
  std::fprintf(f, " %6.1lf%6.1lf%6.1lf%9.1lf", m.fyk, m.ftk, m.eps_su, m.Es);
  if (exposition && m.XC > 0)
    std::fprintf(f, " %3s %3s %3s", Expositionsname_XC(m.XC), Expositionsname_XF(m.XF, XF_Liste::Wand),
                 Expositionsname_W(m.W));
  std::fputs("\n", f);
}

void Print_Material(FILE* f, int position, const Faltwerk_BemeOps* ops, bool ec2) {
  const int maske = Get_Faltwerk_Nachweismaske();
  int anzahl = 0;
  if (ec2 && (maske & 16) != 0) anzahl = Count_Checks_EC2() + Count_Checks_EC2_B();
  if (!ec2 && (maske & 4) != 0) anzahl = Count_Checks_DIN_B() + Count_Checks_DIN();
  if (anzahl == 0) return;
  if (f == nullptr || Bemessungs_Anwendungsnummer() != kAnwendung_Kuvo) return;
  bool& offen = ec2 ? g_material_ec2_offen : g_material_din_offen;
  if (position <= 0 || ops == nullptr) {
    // An end call, and a heading call without record, close an open table.
    if (offen) std::fputs("#END_OF_TEXT\n", f);
    offen = false;
    return;
  }
  if (ops->Bemessung_aktiv == 0) return;
  if (!offen) {
    Kopf_Material(f, ec2);
    offen = true;
  }
  Zeile_Material(f, position, ec2 ? Satz_EC2(*ops) : Satz_DIN(*ops));
}

}  // namespace

void Print_Faltwerk_Bemessungseigenschaften(FILE* file, int position, int /*graphic_switch*/,
                                            const Faltwerk_BemeOps* ops, double length_m, double height_m,
                                            double thickness_cm, int anchor_forces) {
  // The build-up tables of the other area-position applications are not
  // this system's; they write nothing.
  if (file == nullptr || Bemessungs_Anwendungsnummer() != kAnwendung_Kuvo) return;
  if (position <= 0) {
    if (g_aufbau_offen) std::fputs("#END_OF_TEXT\n", file);
    g_aufbau_offen = false;
    return;
  }
  if (!g_aufbau_offen) {
    // The call that opens the table writes the heading only.
    Kopf_Aufbau(file);
    g_aufbau_offen = true;
    return;
  }
  if (ops == nullptr || ops->Bemessung_aktiv == 0) return;
  std::fprintf(file, " %4d %6.3f%6.3f %5.1f   %5.1f     %5.1f     %5.2f     %5.2f %6.1f    %s \n", position, length_m,
               height_m, thickness_cm, ops->Achsabstand_1o, ops->Achsabstand_2o, ops->Grundbewehrung_1o,
               ops->Grundbewehrung_2o, ops->Max_Bewehrungsgrad, anchor_forces != 0 ? " ja " : "nein");
}

void Print_Faltwerk_Material_EC2(FILE* file, int position, int /*third*/, const Faltwerk_BemeOps* ops) {
  Print_Material(file, position, ops, true);
}

void Print_Faltwerk_Material_DIN(FILE* file, int position, int /*third*/, const Faltwerk_BemeOps* ops) {
  Print_Material(file, position, ops, false);
}

}  // namespace kuvo
