// The steel record's two lines in the project file.
#include <cstdlib>

#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

// The numbers of a record text read one after the other, as formatted input
// reads them: a number that cannot be read stops its group, and every later
// read of the group fails at the same place.
class Zahlenleser {
 public:
  explicit Zahlenleser(const std::string& text) : p_(text.c_str()) {}
  bool Int(int32_t& v) {
    char* end = nullptr;
    const long x = std::strtol(p_, &end, 10);
    if (end == p_) return false;
    v = static_cast<int32_t>(x);
    p_ = end;
    return true;
  }
  bool Real(double& v) {
    char* end = nullptr;
    const double x = std::strtod(p_, &end);
    if (end == p_) return false;
    v = x;
    p_ = end;
    return true;
  }
  bool Has_Value() const {
    const char* q = p_;
    while (*q == ' ' || *q == '\t' || *q == '\n' || *q == '\r') ++q;
    return *q != '\0';
  }

 private:
  const char* p_;
};

}  // namespace

void Init_Stahl_Defaults(Stahl_Daten& rec) { rec = Stahl_Daten{}; }

int Translate_Alte_Stahlguete(int index) {
  switch (index) {
    case 3: return 4;   // S275 N/NL
    case 4: return 8;   // S275 M/ML
    case 6: return 9;   // S355 M/ML
    case 8: return 11;  // S460 M/ML
    default: return index;
  }
}

void Write_Stahl_Daten(FILE* file, const Stahl_Daten& r) {
  if (file == nullptr) return;
  std::fprintf(file, "    %d %d %d %d %d %d", r.Diagonale_Art, r.Stiel_Guete, r.Riegel_Guete,
               r.Diagonale_Guete, r.Stiel_Profil, r.Riegel_Profil);
  std::fprintf(file, " %d %.2f %.2f %.2f %.2f %.2f 1\n", r.Diagonale_Profil, r.Rundstahl_d,
               r.Flachstahl_h, r.Flachstahl_b, r.Diagonale_A, r.Hoehe);
  std::fprintf(file, "    %d %d %d %d %d %d", r.Nachweise, r.Nachweistyp, r.Grenz_ct, r.Begrenzung_Mpl,
               r.Normalspannungen, r.Schubspannungen);
  std::fprintf(file, " %d %d %d %d %d 1", r.Vergleichsspannungen, r.Plastizierung,
               r.Plastizierung_El747, r.Plastizierung_El749, r.Plastizierung_El750);
  std::fprintf(file, " %d %d %d %d %f %f 1 0\n", r.Biegeknicken, r.Knicklinie_Wahl, r.Knicklinie,
               r.Hohlprofil_Fertigung, r.Schlankheit, r.Abminderungsfaktor);
}

void Read_Stahl_Daten_Text(const std::string& text, Stahl_Daten& r) {
  Zahlenleser in(text);
  if (!in.Has_Value()) return;  // no record in the file: keep what the record holds
  int32_t flag = 0;
  // Each group stops at its first value that cannot be read (&& in order).
  (void)(in.Int(r.Diagonale_Art) && in.Int(r.Stiel_Guete) && in.Int(r.Riegel_Guete) &&
         in.Int(r.Diagonale_Guete) && in.Int(r.Stiel_Profil) && in.Int(r.Riegel_Profil));
  (void)(in.Int(r.Diagonale_Profil) && in.Real(r.Rundstahl_d) && in.Real(r.Flachstahl_h) &&
         in.Real(r.Flachstahl_b) && in.Real(r.Diagonale_A) && in.Real(r.Hoehe) && in.Int(flag));
  if (flag != 0) {
    (void)(in.Int(r.Nachweise) && in.Int(r.Nachweistyp) && in.Int(r.Grenz_ct) &&
           in.Int(r.Begrenzung_Mpl) && in.Int(r.Normalspannungen) && in.Int(r.Schubspannungen));
    (void)(in.Int(r.Vergleichsspannungen) && in.Int(r.Plastizierung) &&
           in.Int(r.Plastizierung_El747) && in.Int(r.Plastizierung_El749) &&
           in.Int(r.Plastizierung_El750) && in.Int(flag));
  }
  if (flag != 0) {
    (void)(in.Int(r.Biegeknicken) && in.Int(r.Knicklinie_Wahl) && in.Int(r.Knicklinie) &&
           in.Int(r.Hohlprofil_Fertigung) && in.Real(r.Schlankheit) &&
           in.Real(r.Abminderungsfaktor) && in.Int(flag));
  }
  if (flag != 0) {
    int32_t fourth = 0;
    in.Int(fourth);
    return;
  }
  // A file of the older grade numbering.
  r.Stiel_Guete = Translate_Alte_Stahlguete(r.Stiel_Guete);
  r.Riegel_Guete = Translate_Alte_Stahlguete(r.Riegel_Guete);
  r.Diagonale_Guete = Translate_Alte_Stahlguete(r.Diagonale_Guete);
}

}  // namespace kuvo
