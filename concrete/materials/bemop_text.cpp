#include "concrete/materials/bemop_text.h"

namespace kuvo {

namespace {

// The count must not exceed the length of the array, since it is the only upper limit tested.
const char* Name(const char* const* names, int count, int index) {
  return index >= 0 && index < count ? names[index] : "???";
}

}  // namespace

void Write_Material_Erlaeuterungen(FILE* f, const char* gl_alpha, const char* gl_n, bool stufe, bool kriechen,
                                   bool kriech_eff, bool exposition) {
  std::fprintf(f,
               " Materialdaten des Betons: f╬\\ck╬r: Zylinderdruckfestigkeit;  ║╬\\c╬r: Abminderungsbeiwert%s;  "
               "¥╬\\c2╬r, ¥╬\\c2u╬r: Dehnungen;\n",
               gl_alpha);
  std::fprintf(f,
               " n╬\\c╬r: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie%s;  E╬\\cm╬r: mittlerer "
               "Elastizitätsmodul (Sekantenmodul)\n",
               gl_n);
  if (stufe) {
    std::fputs(" f╬\\ctm╬r: Mittelwert der zentrischen Zugfestigkeit; ", f);
    if (kriechen) {
      std::fputs(" Für Verformungsberechnungen: Endkriechzahl ┌╬\\ý,t0╬r;  Endschwindmaß ¥╬\\cs,ý╬r", f);
      if (kriech_eff)
        std::fprintf(f,
                     "\n Berechnungen nach Theorie II. Ordnung im Zustand 2 erfolgen mit der effektiven Kriechzahl "
                     "┌╬\\eff╬r = f╬\\eff╬r %s ┌╬\\ý,t0╬r",
                     "╬/.╬r");
    }
    // Ends the line begun with fctm; the creep parts leave it open, so this is needed whether or
    // not they were written.
    std::fputs("\n", f);
  }
  std::fputs(
      " Materialdaten der Bewehrung: f╬\\yk╬r: Streckgrenze;  f╬\\tk╬r: Zugfestigkeit;  ¥╬\\su╬r: Bruchdehnung;  "
      "E╬\\s╬r: Elastizitätsmodul\n",
      f);
  if (exposition)
    std::fputs(
        " Expositionsklassen für Bewehrungskorrosion XC, Betonangriff XF, Betonkorrosion "
        "(Feuchtigkeitsklasse AKR) W\n",
        f);
}

const char* Expositionsname_XC(int index) {
  static const char* const kXC[] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  return Name(kXC, 12, index);
}

const char* Expositionsname_XF(int index, XF_Liste liste) {
  static const char* const kXF[] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3", "XM1", "XM2", "XM3"};
  if (liste == XF_Liste::Wand) return Name(kXF, 8, index);
  if (liste == XF_Liste::Stab_EC2 && index >= 8 && index <= 10) return "???";
  return Name(kXF, 11, index);
}

const char* Expositionsname_W(int index) {
  static const char* const kW[] = {"---", "WO ", "WF ", "WA ", "WS "};
  return Name(kW, 5, index);
}

}  // namespace kuvo
