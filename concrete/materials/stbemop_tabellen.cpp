// Material, reinforcing-steel and build-up tables of the concrete members.
#include "concrete/materials/stbemop_tabellen.h"

#include <string>

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/bemop_text.h"
#include "concrete/materials/edbemop.h"
#include "host/numformat.h"

namespace kuvo {

namespace {

const char* const kRho = "╦";
const char* const kPromille = "ë";

bool g_material_ec2_offen = false;
bool g_material_din_offen = false;
bool g_bst_ec2_offen = false;
bool g_bst_din_offen = false;
bool g_aufbau_offen = false;

// The application as the member tables see it: 114 and 115 are 104 and
// 105 under DIN-Fb 102.
struct Anwendung_Info {
  int nummer;
  bool fachbericht;
};

Anwendung_Info Anwendung() {
  Anwendung_Info a{Get_Stab_Anwendungsnummer(), false};
  if (a.nummer == 114 || a.nummer == 115) {
    a.nummer -= 10;
    a.fachbericht = true;
  }
  return a;
}

int Gueteliste_Code(const Anwendung_Info& a) {
  if (a.nummer == 32 || a.nummer == 56) return 2;
  if (a.nummer == 94) return 7;
  if (a.fachbericht) return 4;
  return 1;
}

bool Stufe() { return Get_Stab_Optionsstufe() > 1; }
bool Kriechen() { return Stufe() && Get_Stab_Kriechen_Schwinden() != 0; }
bool Exposition() { return Stufe() && Get_Stab_Expositionsklasse() != 0; }

// Ends the table when the record is null; takes the caller's shape into a
// record without one. True when the member writes a row.
bool Zeile_faellig(FILE* f, bool& offen, Stab_BemeOps* ops, int shape) {
  if (ops == nullptr) {
    if (offen) std::fputs("#END_OF_TEXT\n", f);
    offen = false;
    return false;
  }
  if (ops->Elementart < 0) ops->Elementart = shape;
  return ops->Bemessung_aktiv != 0;
}

// The concrete cell (8 characters) and whether the grade is a normal-weight
// list grade (its density then prints as 2200).
std::string Beton_Zelle(int position, int code, int design_code, bool* normal) {
  *normal = false;
  if (position != Get_Beton_Frei_Index(code)) {
    int state = -1;
    double modulus = 0, poisson = 0, factor = 0;
    Get_Beton_Eigenschaften_Position(design_code, position, 0.0, &state, &modulus, &poisson, &factor);
    *normal = state == 0;
  }
  return Beton_Namenszelle(position, code);
}

struct Material_Satz {
  int Beton, Kriechen;
  double Rohdichte, fck, Alpha, eps_c2, eps_cu2, n, Ecm, fctm, f_eff, Kriechzahl, Schwindmass;
};

void Kopf_Material(FILE* f, bool din, const Anwendung_Info& a, int code) {
  const bool stufe = Stufe(), kriechen = Kriechen(), exposition = Exposition();
  const bool stuetze = a.nummer == 94;
  std::fputs("#SHOWTABLE\n", f);
  if (Get_Stab_Doku_Modus() != 0) {
    int zeilen = !stufe ? 5 : exposition ? 7 : 6;
    if (din && kriechen) ++zeilen;
    std::fprintf(f, "1 0 %d\n", zeilen);
    if (!din)
      std::fputs(" Materialeigenschaften der Stäbe für Nachweise nach EC 2\n", f);
    else if (stuetze)
      std::fputs(" Materialeigenschaften der Stahlbetonstützen\n", f);
    else
      std::fprintf(f, " Materialeigenschaften der Stäbe für Nachweise nach DIN%s\n",
                   a.fachbericht ? "-Fb 102" : " 1045-1");
    std::fputs(" \n", f);
    std::fprintf(
        f, " ╬HErläuterungen╬r: %s╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung",
        kRho);
    if (code == 4)
      std::fputs(" (B500 = B500B)", f);
    else if (code == 7)
      std::fputs(" (B500 = B500A)", f);
    std::fputs("\n", f);
    const char* gl_alpha = !din ? " (Gl. 3.15)" : stuetze ? "" : a.fachbericht ? " (Gl. 4.4)" : " (Gl. 67)";
    const char* gl_n = !din ? " (Gl. 3.17)" : stuetze ? "" : a.fachbericht ? " (Gl. 4.2)" : " (Gl. 65)";
    Write_Material_Erlaeuterungen(f, gl_alpha, gl_n, stufe, kriechen, din, exposition);
  } else {
    std::fputs("1 0 0\n", f);
    if (!din)
      std::fputs(" Materialeigenschaften der Stäbe für Nachweise nach EC 2\n", f);
    else
      std::fprintf(f, " Materialeigenschaften der Stäbe für Nachweise nach DIN%s\n",
                   a.fachbericht ? "-Fb 102" : " 1045-1");
  }
  std::fprintf(f, "1 1 -1 -1 %d", stufe ? 3 : 2);
  std::fprintf(f, " 0 0 0 0 0 0 0 %d", 1);
  std::fputs("\n", f);
  std::fputs(stufe ? "6.3 21.0 67.0 \n" : "6.3 21.0 61.0\n", f);
  std::fputs(din && stuetze ? "  Nr." : " Stab", f);
  std::fprintf(f, "   Beton     %s╬\\c╬r  ", kRho);
  std::fputs(din ? "  f╬\\ck╬r   ║      ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    "
                 : "  f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    ",
             f);
  if (stufe) std::fputs(" f╬\\ctm╬r ", f);
  if (kriechen) {
    if (din) std::fputs("  f╬\\eff╬r ", f);
    std::fputs(" ┌╬\\ý,t0╬r   ¥╬\\cs╬r  ", f);
  }
  std::fputs("\n", f);
  std::fputs("                 kg/m╬/3╬r ", f);
  std::fprintf(f, " MN/m╬/2╬r         %s     %s          MN/m╬/2╬r  ", kPromille, kPromille);
  if (stufe) std::fputs(" MN/m╬/2╬r", f);
  if (kriechen) {
    if (din) std::fputs("       ", f);
    std::fprintf(f, "          %s   ", kPromille);
  }
  std::fputs("\n", f);
}

void Zeile_Material(FILE* f, int number, bool din, int code, const Material_Satz& m) {
  bool normal = false;
  const std::string zelle = Beton_Zelle(m.Beton, code, din ? 1 : 4, &normal);
  std::fprintf(f, "%5d   %s", number, zelle.c_str());
  std::fprintf(f, "%5.0f ", normal ? 2200.0 : m.Rohdichte);
  // n as a short number text of the document's number formatter.
  const std::string n = formatNumber_(m.n, 0, 5, 0, 2);
  if (din)
    std::fprintf(f, "%6.1lf%6.3lf%6.1lf%6.1lf %s%9.1lf", m.fck, m.Alpha, m.eps_c2, m.eps_cu2, n.c_str(), m.Ecm);
  else
    std::fprintf(f, "%6.1lf s.NAD%6.1lf%6.1lf %s%9.1lf", m.fck, m.eps_c2, m.eps_cu2, n.c_str(), m.Ecm);
  if (Stufe()) {
    std::fprintf(f, "%6.2lf", m.fctm);
    if (Kriechen()) {
      if (m.Kriechen == 0) {
        std::fputs("   ---    --- ", f);
      } else {
        if (m.Kriechzahl > 0.001) {
          if (din) std::fprintf(f, " %6.3lf", m.f_eff);
          std::fprintf(f, " %6.3lf ", m.Kriechzahl);
        } else {
          std::fputs(din ? "   ---     ---  " : "   ---  ", f);
        }
        if (m.Schwindmass < -0.001)
          std::fprintf(f, " %6.3lf", m.Schwindmass);
        else
          std::fputs("   --- ", f);
      }
    }
  }
  std::fputs("\n", f);
}

void Material(FILE* f, int number, int shape, Stab_BemeOps* ops, bool din) {
  if (f == nullptr) return;
  const Anwendung_Info a = Anwendung();
  const int maske = Get_Stab_Nachweismaske();
  if (din) {
    if ((maske & 4) == 0 || Count_Host_Nachweise_30() + Count_Host_Nachweise_60() == 0) return;
  } else {
    if ((maske & 16) == 0 || Count_Host_Nachweise_40() + Count_Host_Nachweise_90() == 0) return;
  }
  const int code = Gueteliste_Code(a);
  bool& offen = din ? g_material_din_offen : g_material_ec2_offen;
  if (!Zeile_faellig(f, offen, ops, shape)) return;
  if (!offen) {
    Kopf_Material(f, din, a, code);
    offen = true;
  }
  const Stab_BemeOps& o = *ops;
  const Material_Satz m =
      din ? Material_Satz{o.Betonguete_DIN,  o.Kriechen_Schwinden_DIN,
                          o.Rohdichte_DIN,   o.fck_DIN,
                          o.Alpha_DIN,       o.eps_c2_DIN,
                          o.eps_cu2_DIN,     o.n_Parabel_DIN,
                          o.Ecm_DIN,         o.fctm_DIN,
                          o.M1perm_M1Ed_DIN, o.Kriechzahl_DIN,
                          o.Schwindmass_DIN}
          : Material_Satz{
                o.Betonguete_EC2, o.Kriechen_Schwinden_EC2, o.Rohdichte_EC2, o.fck_EC2,  o.Alpha_EC2, o.eps_c2_EC2,
                o.eps_cu2_EC2,    o.n_Parabel_EC2,          o.Ecm_EC2,       o.fctm_EC2, 0.0,         o.Kriechzahl_EC2,
                o.Schwindmass_EC2};
  Zeile_Material(f, number, din, code, m);
}

void Kopf_BSt(FILE* f, bool din, const Anwendung_Info& a) {
  const bool stufe = Stufe(), exposition = Exposition();
  std::fputs("#SHOWTABLE\n", f);
  std::fputs("0 0 0\n", f);
  std::fprintf(f, "1 1 -1 -1 %d", exposition ? 3 : 2);
  std::fprintf(f, " 0 0 0 0 0 0 0 %d", 1);
  std::fputs("\n", f);
  if (stufe) {
    std::fputs("6.3 15.5 ", f);
    if (exposition) std::fputs("42.5", f);
    std::fputs("\n", f);
  } else {
    std::fputs("6.3 15.5\n", f);
  }
  std::fputs(din && a.nummer == 94 ? "  Nr." : " Stab", f);
  std::fputs("      BSt╬\\l╬r  ", f);
  std::fputs("  f╬\\yk╬r   f╬\\tk╬r   ¥╬\\su╬r    E╬\\s╬r    ", f);
  if (exposition) std::fputs(" XC  XF  W  ", f);
  std::fputs("\n", f);
  std::fputs("                 ", f);
  std::fprintf(f, " MN/m╬/2╬r MN/m╬/2╬r   %s    MN/m╬/2╬r  ", kPromille);
  if (exposition) std::fputs("            ", f);
  std::fputs("\n", f);
}

void BSt_Tabelle(FILE* f, int number, int shape, Stab_BemeOps* ops, bool din) {
  if (f == nullptr) return;
  Anwendung_Info a = Anwendung();
  if (a.nummer == 35) a.nummer = 33;
  const int maske = Get_Stab_Nachweismaske();
  if (din) {
    if ((maske & 4) == 0 || Count_Host_Nachweise_30() + Count_Host_Nachweise_60() == 0) return;
  } else {
    if ((maske & 16) == 0 || Count_Host_Nachweise_40() == 0) return;
  }
  const int code = Gueteliste_Code(a);
  const int gitter = Stufe() && a.nummer == 220 ? 1 : 0;
  bool& offen = din ? g_bst_din_offen : g_bst_ec2_offen;
  if (!Zeile_faellig(f, offen, ops, shape)) return;
  if (!offen) {
    Kopf_BSt(f, din, a);
    offen = true;
  }
  const Stab_BemeOps& o = *ops;
  std::fprintf(f, "%5d   ", number);
  std::fputs(BSt_Namenszelle(Get_BSt_Name(din ? o.Stahlguete_DIN : o.Stahlguete_EC2, code, gitter)).c_str(), f);
  if (din)
    std::fprintf(f, "%6.1lf%6.1lf%6.1lf%9.1lf ", o.fyk_DIN, o.ftk_DIN, o.eps_su_DIN, o.Es_DIN);
  else
    std::fprintf(f, "%6.1lf%6.1lf%6.1lf%9.1lf ", o.fyk_EC2, o.ftk_EC2, o.eps_su_EC2, o.Es_EC2);
  const int xc = din ? o.Expositionsklasse_DIN : o.Expositionsklasse_EC2;
  if (Exposition() && xc > 0) {
    std::fprintf(f, " %3s %3s %3s", Expositionsname_XC(xc),
                 din ? Expositionsname_XF(o.Exposition_Beton_DIN, XF_Liste::Stab_DIN)
                     : Expositionsname_XF(o.Exposition_Beton_EC2, XF_Liste::Stab_EC2),
                 Expositionsname_W(din ? o.Exposition_Betonkorr_DIN : o.Exposition_Betonkorr_EC2));
  }
  std::fputs("\n", f);
}

// ---- Build-up tables ---------------------------------------------------------

const char* const kForm[5] = {"Plattenbalken", "Überzug", "Rechteck", "Kreis", "Kreisring"};

void Kopf_Stuetzen(FILE* f, const char* rho) {
  std::fputs("#SHOWTABLE\n", f);
  if (Get_Stab_Doku_Modus() != 0) {
    std::fputs("1 0 2\n", f);
    std::fputs(" Aufbau der Stahlbetonstützen\n", f);
    std::fputs(" \n", f);
    std::fprintf(f, " ╬HErläuterungen╬r: max %s = maximaler (rechnerischer) Bewehrungsgrad\n", rho);
  } else {
    std::fputs("1 0 0\n", f);
    std::fputs(" Aufbau der Stahlbetonstützen\n", f);
  }
  std::fputs("2 1 -1 -1 4\n", f);
  std::fputs("5.5 35.5 43.5 61.5\n", f);
  std::fputs("   Nr.  Quer-   Breite/ Dicke  Höhe   Rand-   Grund-   max ╦\n", f);
  std::fputs("       schnitt  Durchm.              abstand bewehrung      \n", f);
  std::fputs("                  cm     cm     m      cm       cm╬/2╬r      %  \n", f);
}

void Zeile_Stuetze(FILE* f, int number, const Stab_BemeOps& o, double d1, double d2, double h) {
  std::fprintf(f, " %4d  ", number);
  if (o.Elementart == 3)
    std::fprintf(f, "%-9s%5.1f%7.1f%7.3f", kForm[2], d1, d2, h);
  else if (o.Elementart == 4)
    std::fprintf(f, "%-9s%5.1f    -- %7.3f", kForm[3], d1, h);
  else
    std::fputs("    --      --     --     --  ", f);
  std::fprintf(f, "  %5.1f ", o.Randabstand[0]);
  std::fprintf(f, "   %6.2f ", o.Grundbewehrung[1]);
  std::fprintf(f, "%6.1f\n", o.Allg_Wert_2);
}

const char* const kErl_Z =
    " ╬HErläuterungen╬r: Spalte ╬H(S)╬r = Symmetriebedingung der Bewehrungsanordnung: Z = Zugbewehrung, S = "
    "symmetrisch (oben = unten)\n";
const char* const kErl_C =
    " ╬HErläuterungen╬r: Spalte ╬H(S)╬r = Symmetriebedingung der Bewehrungsanordnung: C = vollsymmetrisch, N = "
    "symmetrisch um die n-Achse,\n";

void Kopf_Staebe(FILE* f, int app, int with_graphic, const char* rho) {
  if (with_graphic != 0) {
    std::fputs("#SHOWGRAFIC\n", f);
    std::fputs("0 1 0\n", f);
    std::fputs(" Erläuterung zu den Bemessungseigenschaften\n", f);
    std::fputs("0 0 0\n", f);
    std::fputs("-1\n", f);
    std::fputs("0 18.0 3.3 0\n", f);
    std::fputs(app == 105 || app == 242 ? "27 0.2 0.4 %FONT%\\BEAM_BEM.OCM\n" : "27 0.2 0.4 %FONT%\\BEAM_BEM_P.OCM\n",
               f);
    std::fputs("0\n", f);
  }
  std::fputs("#SHOWTABLE\n", f);
  if (Get_Stab_Doku_Modus() != 0) {
    std::fputs(app == 105 ? "1 0 4\n" : "1 0 3\n", f);
    std::fputs(" Bemessungseigenschaften der Stäbe\n", f);
    std::fputs(" \n", f);
    switch (app) {
      case 103:
      case 104:
        std::fputs(kErl_Z, f);
        std::fprintf(f,
                     " Die mitwirkende Breite ist nur bei Unter-/Überzügen relevant (b╬\\eff╬r ‗ b╬\\Steg╬r).  max %s "
                     "= maximaler (rechnerischer) Bewehrungsgrad\n",
                     rho);
        break;
      case 105:
        std::fputs(kErl_C, f);
        std::fputs(
            " M = symmetrisch um die m-Achse,  O = unsymmetrisch.  Die mitwirkende Breite ist nur bei "
            "Unter-/Überzügen relevant (b╬\\eff╬r ‗ b╬\\Steg╬r).\n",
            f);
        std::fprintf(f, " max %s = maximaler (rechnerischer) Bewehrungsgrad\n", rho);
        break;
      case 220:
        std::fputs(kErl_Z, f);
        std::fprintf(f, " max %s = maximaler (rechnerischer) Bewehrungsgrad\n", rho);
        break;
      default:  // 242
        std::fputs(kErl_C, f);
        std::fprintf(f,
                     " M = symmetrisch um die m-Achse,  O = unsymmetrisch.  max %s = maximaler (rechnerischer) "
                     "Bewehrungsgrad\n",
                     rho);
        break;
    }
  } else {
    std::fputs("1 0 0\n", f);
    std::fputs(" Bemessungseigenschaften der Stäbe\n", f);
  }
  switch (app) {
    case 103:
    case 104:
      std::fputs("2 1 -1 -1 6\n6.3 21.3 38.0 41.3 56.0 63.0\n", f);
      std::fputs(" Stab   Achsabstände   Grundbewehrung   S   mitw. Breite  max ╦\n", f);
      std::fputs("        oben   unten    oben   unten        Anfang  Ende       \n", f);
      std::fputs("         cm     cm       cm╬/2╬r    cm╬/2╬r     -     cm     cm     %  \n", f);
      break;
    case 105:
      std::fputs("2 1 -1 -1 6\n6.3 31.3 56.0 59.3 74.0 81.0\n", f);
      std::fputs(" Stab          Achsabstände          Grundbewehrung       S   mitw. Breite  max ╦\n", f);
      std::fputs("        oben unten links rechts   (1)   (2)   (3)   (4)      Anfang  Ende        \n", f);
      std::fputs("         cm    cm    cm    cm     cm²   cm²   cm²   cm²   -     cm     cm     %  \n", f);
      break;
    case 220:
      std::fputs("2 1 -1 -1 6\n6.3 21.3 38.0 41.3 56.0 63.0\n", f);
      std::fputs(" Stab   Achsabstände   Grundbewehrung   S   max ╦\n", f);
      std::fputs("        oben   unten    oben   unten             \n", f);
      std::fputs("         cm     cm       cm²     cm²    -     %  \n", f);
      break;
    default:  // 242
      std::fputs("2 1 -1 -1 5\n6.3 31.3 56.0 59.3 67.0\n", f);
      std::fputs(" Stab          Achsabstände          Grundbewehrung       S   max ╦\n", f);
      std::fputs("        oben unten links rechts   (1)   (2)   (3)   (4)            \n", f);
      std::fputs("         cm    cm    cm    cm     cm²   cm²   cm²   cm²   -     %  \n", f);
      break;
  }
}

void Zeile_Stab(FILE* f, int app, int number, const Stab_BemeOps& o, double d1, double d2) {
  const bool flansch = o.Elementart == 1 || o.Elementart == 2;
  if (app == 105 || app == 242) {
    // Axis distances in record order top, left, bottom, right; printed top,
    // bottom, left, right; basic reinforcement d, c, a, b as (1) to (4).
    std::fprintf(f, " %5d %5.1f %5.1f %5.1f %5.1f ", number, o.Randabstand[0], o.Randabstand[2], o.Randabstand[1],
                 o.Randabstand[3]);
    std::fprintf(f, "%6.2f%6.2f%6.2f%6.2f ", o.Grundbewehrung[3], o.Grundbewehrung[2], o.Grundbewehrung[0],
                 o.Grundbewehrung[1]);
    static const char* const kSym[4] = {"  C ", "  N ", "  M ", "  O "};
    std::fputs(o.Allg_Option >= 0 && o.Allg_Option < 4 ? kSym[o.Allg_Option] : "  ? ", f);
    if (app == 105) {
      if (flansch)
        std::fprintf(f, "%7.1f%7.1f", o.beff_1, o.beff_1 + o.beff_2);
      else
        std::fputs("   --     --  ", f);
    }
  } else {
    std::fprintf(f, " %5d %5.1f  %5.1f ", number, o.Randabstand[0], o.Randabstand[2]);
    std::fprintf(f, "   %6.2f  %6.2f ", o.Grundbewehrung[0], o.Grundbewehrung[2]);
    std::fputs(o.Allg_Option == 0 ? "  S " : o.Allg_Option == 1 ? "  Z " : "  ? ", f);
    if (app == 103 || app == 104) {
      if (flansch)
        std::fprintf(f, "%7.1f%7.1f", d1, d2);
      else
        std::fputs("   --     --  ", f);
    }
  }
  std::fprintf(f, "%6.1f\n", o.Allg_Wert_2);
}

}  // namespace

void Print_Stab_Material_EC2(FILE* file, int number, int shape, Stab_BemeOps* ops) {
  Material(file, number, shape, ops, false);
}
void Print_Stuetzen_Material(FILE* file, int number, int shape, Stab_BemeOps* ops) {
  Material(file, number, shape, ops, true);
}
void Print_Stab_BSt_Tabelle_EC2(FILE* file, int number, int shape, Stab_BemeOps* ops) {
  BSt_Tabelle(file, number, shape, ops, false);
}
void Print_Stab_BSt_Tabelle_DIN(FILE* file, int number, int shape, Stab_BemeOps* ops) {
  BSt_Tabelle(file, number, shape, ops, true);
}

void Print_Stab_Bemessungseigenschaften(FILE* file, int number, int shape, int with_graphic, Stab_BemeOps* ops,
                                        double dimension1, double dimension2, double height) {
  if (file == nullptr) return;
  const int app = Anwendung().nummer;
  if (app != 94 && app != 103 && app != 104 && app != 105 && app != 220 && app != 242) return;
  const char* rho = app == 94 ? "╦" : "ã";
  if (!Zeile_faellig(file, g_aufbau_offen, ops, shape)) return;
  if (!g_aufbau_offen) {
    if (app == 94)
      Kopf_Stuetzen(file, rho);
    else
      Kopf_Staebe(file, app, with_graphic, rho);
    g_aufbau_offen = true;
  }
  if (app == 94)
    Zeile_Stuetze(file, number, *ops, dimension1, dimension2, height);
  else
    Zeile_Stab(file, app, number, *ops, dimension1, dimension2);
}

}  // namespace kuvo
