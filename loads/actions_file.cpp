// The section "#LOADS" of the project file: the user's actions with their
// load cases, automatic-load records and per-wall loads. Generated actions
// are not stored; the next calculation rebuilds them.
//
// The reader checks what it takes over: counts, indices and codes outside
// their ranges are refused with a line in Get_Loads_Read_Problems, and a
// section that cannot be read on is left there, keeping what was read so
// far, instead of being read out of step.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>

#include "common/ttool.h"
#include "loads/actions.h"
#include "loads/actions_bereiche.h"
#include "document/document.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/files/satzleser.h"
#include "common/cformat.h"
#include "model/objsections.h"

namespace kuvo {

namespace {

// Process state: the problems of the last reading of the chapter (cleared
// when a reading starts, kept for the caller afterwards).
std::vector<std::string> g_problems;

// Per-wall lines of one load case are never more than this; a larger count
// cannot come from a project file of this program.
constexpr int kMax_Wandlast_Count = 100000;

// A problem named with the line of the file it was found in (0: none).
void Problem(int line, const std::string& text) {
  try {
    std::string where = "Kapitel LOADS";
    if (line > 0) where += ", Zeile " + std::to_string(line);
    g_problems.push_back(where + ": " + text);
  } catch (const std::bad_alloc&) {
  }
}

// A factor or record value: two decimals as before when that is exact,
// otherwise enough digits to read back the same double.
void Write_Value(FILE* f, double v) {
  // Two decimals where the value lies within a relative 1e-12 of them (the
  // entries' Keep_Near_Decimals(2), loads/actions_bereiche.h: a page takes
  // what this writes), else the digits that read it back.
  char text[40];
  Format_Near_Decimals(text, sizeof text, v, 2);
  std::fprintf(f, " %s", text);
}

bool In_Range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A value of the file within its field's range is taken; one outside is
// reported with its line and the field keeps its value (the read is then
// partial).
void Take_Value(int line, double value, const Field_Range& range, double& field, const std::string& wer) {
  if (kuvo::In_Range(range, value)) {
    field = value;
    return;
  }
  Problem(line, wer + ", Wert " + Out_Of_Range_Text(range, value) + " - es bleibt " + Range_Number_Text(field));
}

bool Is_Known_Lastfall_Kind(int kind) {
  switch (kind) {
    case LFA_NORMAL:
    case LFA_ERDBEBEN:
    case LFA_IMPERFEKTION:
    case LFA_WIND:
    case LFA_BREMS:
    case LFA_ERDDRUCK:
      return true;
    default:
      return false;
  }
}

}  // namespace

const std::vector<std::string>& Get_Loads_Read_Problems() { return g_problems; }

void Write_Loads(FILE* f) {
  if (f == nullptr) return;
  Sync_Wandlasten();
  // Running numbers of the objects in list order (not the table's sort).
  std::unordered_map<const Objekt*, int> running;
  int n = 0;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) running[o] = n++;

  std::fprintf(f, "\n#LOADS\n");
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr && e->generated == 0; e = e->next) {
    std::fprintf(f, " ");
    Write_Quoted_Name(f, e->name);
    std::fprintf(f, "\n");
    std::fprintf(f, " %d %d %d %d %d", e->number, e->expanded, e->type, e->category, e->superposition);
    std::fprintf(f, " %d %d %d %d %d\n", e->kled, e->kled_auto, e->factors_auto, e->generated, e->icon);
    Write_Value(f, e->psi0);
    Write_Value(f, e->psi1);
    Write_Value(f, e->psi2);
    Write_Value(f, e->gamma_sup);
    Write_Value(f, e->gamma_inf);
    std::fprintf(f, " 0.00 0.00 1 1");
    Write_Value(f, e->psiE);
    std::fprintf(f, " 0\n");
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      std::fprintf(f, "   ");
      Write_Quoted_Name(f, l->name);
      std::fprintf(f, "\n");
      std::fprintf(f, "   %d %d %d %d %d %d 1 0\n", l->number, l->kind, l->einwirkung_index,
                   l->wandlast_count, l->automatic, l->automatik ? 1 : 0);
      if (l->automatik) {
        const Lastfall_Automatik& a = *l->automatik;
        std::fprintf(f, "   %d %d %d %d %d %d %d\n", a.aus_Waende, a.aus_Stuetzen, a.aus_Deckenplatten,
                     a.Waende_automatisch, a.Stuetzen_automatisch, a.Lastschema_G, a.Lastschema_Q);
        const double d1[7] = {a.Waende_Eigengewicht,   a.Waende_zusaetzlich,   a.Waende_Multiplikator,
                              a.Stuetzen_Eigengewicht, a.Stuetzen_zusaetzlich, a.Stuetzen_Multiplikator,
                              a.Decke_Eigengewicht};
        const double d2[6] = {a.Decke_zusaetzlich, a.Decke_Multiplikator,       a.Lastordinate,
                              a.Lastordinate_Multiplikator, a.Reserve[0], a.Reserve[1]};
        std::fprintf(f, "  ");
        for (double v : d1) Write_Value(f, v);
        std::fprintf(f, "\n  ");
        for (double v : d2) Write_Value(f, v);
        std::fprintf(f, " 0\n");
      }
      if (l->automatic == 0) {
        for (const Lastfall_Wandlast& w : l->wandlasten) {
          auto it = running.find(w.objekt);
          const int r = it != running.end() ? it->second : -1;
          Print_Kept(f, "   %d %f %f %f\n", r, w.H, w.qa, w.qe);
        }
      }
    }
    std::fprintf(f, "   *\n");
  }
  std::fprintf(f, " *\n");
}

namespace {

// ---------------------------------------------------------------------------
// Reading. The chapter is read by its lines: a record is a name line («…»)
// with the lines of numbers after it up to the next name line or end mark
// "*", an action's record followed by those of its load cases. Each line of
// numbers is known by its form (how many words, whole or real numbers: the
// writer writes every real number with a decimal point), so that one
// damaged line, one line too many or too few, is named with its line and
// costs at most the values of that line: the records after it are read as
// they stand. A value that is no number, not finite or outside its field's
// range is named with its line and field, and the field keeps its value.

// A line of numbers of the chapter: its number in the file and its words.
struct Zahlenzeile {
  int nummer = 0;
  std::vector<std::string> worte;
};

// What stands in the chapter: a name line, an end mark or a line of numbers.
struct Eintrag {
  enum Art { Name, Ende, Zahlen } art = Zahlen;
  int nummer = 0;
  std::string name;  // a name line's text
  int einzug = 0;    // blanks before a name's « or an end mark
  Zahlenzeile zeile;
};

// A record: its name line (none when it is missing) and its lines of
// numbers.
struct Satz {
  const Eintrag* name = nullptr;
  std::vector<Zahlenzeile> zeilen;
  int Erste_Zeile() const { return name != nullptr ? name->nummer : zeilen.empty() ? 0 : zeilen.front().nummer; }
};

// The lines of the chapter, each known as a name line, an end mark or a
// line of numbers; `letzte` the number of its last line.
std::vector<Eintrag> Kapitelzeilen(FILE* f, int& letzte) {
  std::vector<Eintrag> out;
  const std::vector<Section_Line> zeilen = Read_Section_Lines(f);
  letzte = zeilen.empty() ? Satzleser(f, Satzleser::Zeilen::ab_Dateianfang).Zeile() - 1 : zeilen.back().number;
  for (const Section_Line& z : zeilen) {
    const std::string& line = z.text;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    Eintrag e;
    e.nummer = z.number;
    e.einzug = static_cast<int>(first);
    std::size_t pos = first;
    if (line.compare(first, std::string::npos, "*") == 0) {
      e.art = Eintrag::Ende;
    } else if (Parse_Quoted(line, pos, e.name)) {
      e.art = Eintrag::Name;
      e.name = Cut_Chars(e.name, 255);
    } else if (line.compare(first, 2, "«") == 0) {
      // A name without its closing quote: the rest of the line is its text.
      e.art = Eintrag::Name;
      e.name = Cut_Chars(std::string_view(line).substr(first + 2), 255);
      Problem(z.number, "Name " + Quote_Text(Trim_String(e.name.c_str())) + " ohne schließendes \"»\"");
    } else {
      e.zeile.nummer = z.number;
      strsplit(line.c_str(), nullptr, e.zeile.worte);
    }
    out.push_back(std::move(e));
  }
  return out;
}

// What kind of number a word is: a whole number of the int range, a real
// number (finite, with a decimal point or an exponent), or none.
enum class Wortart { Ganz, Reell, Keine };

Wortart Art_Von(const std::string& w) {
  long long i = 0;
  if (Satz_Ganzzahl(w, i)) return i >= INT_MIN && i <= INT_MAX ? Wortart::Ganz : Wortart::Reell;
  double d = 0.0;
  return Satz_Zahl(w, d) ? Wortart::Reell : Wortart::Keine;
}

// Whether a line has the form `form` ('I' a whole number, 'R' a real one,
// a letter a word): as many words, and at most one of them not of its kind
// (a damaged value does not make its line another one). A real number
// written without a decimal point ("0") is one too, unless `streng`: the
// writer writes none so, which tells a line of whole numbers from one of
// real numbers of as many words.
bool Passt(const Zahlenzeile& z, std::string_view form, bool streng = false) {
  if (z.worte.size() != form.size()) return false;
  int fremd = 0;
  for (std::size_t k = 0; k < form.size(); ++k) {
    const Wortart a = Art_Von(z.worte[k]);
    const bool passend = form[k] == 'I' ? a == Wortart::Ganz : a == Wortart::Reell || (!streng && a == Wortart::Ganz);
    if (!passend) ++fremd;
  }
  return fremd <= 1;
}

// The forms of the lines: an action's codes and its factors (the current
// form with ψ2,E, and the older ones), a load case's numbers (current and
// older), the three lines of its automatic loads and a per-wall load.
constexpr std::string_view kForm_Einwirkung = "IIIIIIIIII";
constexpr std::string_view kForm_Faktoren[] = {"RRRRRRRIIRI", "RRRRRRRII", "RRRRRRRI"};
constexpr std::string_view kForm_Lastfall[] = {"IIIIIIII", "IIIIIII"};
constexpr std::string_view kForm_Automatik[] = {"IIIIIII", "RRRRRRR", "RRRRRRI"};
constexpr std::string_view kForm_Wandlast = "IRRR";

template <std::size_t N>
int Form_Von(const Zahlenzeile& z, const std::string_view (&forms)[N], bool streng = false) {
  for (std::size_t k = 0; k < N; ++k)
    if (Passt(z, forms[k], streng)) return static_cast<int>(k);
  return -1;
}
bool Ist_Lastfall_Zeile(const Zahlenzeile& z) { return Form_Von(z, kForm_Lastfall) >= 0; }

// Takes the words of a line into fields, named after `wer`: a word that is
// no number (no whole number for an integer field), not finite or outside
// the field's range is named with the line and the field, and the field
// keeps its value.
class Werte {
 public:
  Werte(const Zahlenzeile& z, const std::string& wer) : z_(z), wer_(wer) {}
  void I(std::size_t k, int32_t& v, const char* feld) {
    long long x = 0;
    const std::string& w = Wort(k);
    if (Satz_Ganzzahl(w, x) && x >= INT_MIN && x <= INT_MAX)
      v = static_cast<int32_t>(x);
    else
      Nicht_Genommen(feld, Zitat(w) + " ist keine ganze Zahl", std::to_string(v));
  }
  void D(std::size_t k, double& v, const Field_Range& range) {
    double x = 0.0;
    if (Zahl(k, x, range.field, Range_Number_Text(v))) Take_Value(z_.nummer, x, range, v, wer_);
  }
  // A place the writer fills with the same number always (a reserved
  // place, a mark): another word there is named.
  void Kennung(std::size_t k, const char* feld, const char* wie) {
    double x = 0.0;
    if (Zahl(k, x, feld, "") && Wort(k) != wie && x != std::strtod(wie, nullptr))
      Nicht_Genommen(feld, Zitat(Wort(k)) + " statt " + wie, "");
  }

 private:
  const std::string& Wort(std::size_t k) const {
    static const std::string kKein;
    return k < z_.worte.size() ? z_.worte[k] : kKein;
  }
  static std::string Zitat(const std::string& w) { return "\"" + (w.size() > 40 ? w.substr(0, 40) + "..." : w) + "\""; }
  bool Zahl(std::size_t k, double& x, const char* feld, const std::string& bleibt) {
    const std::string& w = Wort(k);
    char* end = nullptr;
    x = std::strtod(w.c_str(), &end);
    if (w.empty() || end != w.c_str() + w.size()) {
      Nicht_Genommen(feld, Zitat(w) + " ist keine Zahl", bleibt);
      return false;
    }
    if (!std::isfinite(x)) {
      Nicht_Genommen(feld, Zitat(w) + " ist keine endliche Zahl", bleibt);
      return false;
    }
    return true;
  }
  void Nicht_Genommen(const char* feld, const std::string& was, const std::string& bleibt) {
    Problem(z_.nummer, wer_ + ", Wert " + feld + ": " + was + (bleibt.empty() ? "" : " - es bleibt " + bleibt));
  }
  const Zahlenzeile& z_;
  const std::string& wer_;
};

// Takes the lines of a record one after the other, each by its form. A
// line of another form is one too many when the line after it has the
// form as the writer writes it (named and passed over); otherwise the line
// looked for is damaged
// (named, its fields keep their values): it is taken in its place when the
// line there is not of the form that follows, and missing when it is.
class Zeilenleser {
 public:
  Zeilenleser(const std::vector<Zahlenzeile>& zeilen, const std::string& wer, int nach_zeile)
      : zeilen_(zeilen), wer_(wer), letzte_(nach_zeile) {}
  // The next line of one of the forms, answered with the form's index;
  // -1 and no line when it is damaged or missing. `danach`: the form that
  // follows (empty: none).
  template <std::size_t N>
  int Naechste(const std::string_view (&forms)[N], std::string_view danach, const Zahlenzeile*& z) {
    z = nullptr;
    if (pos_ < zeilen_.size() && Form_Von(zeilen_[pos_], forms, true) < 0 && pos_ + 1 < zeilen_.size() &&
        Form_Von(zeilen_[pos_ + 1], forms, true) >= 0) {
      Problem(zeilen_[pos_].nummer, wer_ + ": überzählige Zeile - übergangen");
      ++pos_;
    }
    if (pos_ >= zeilen_.size()) {
      Problem(letzte_ + 1, wer_ + ": Zeile mit " + std::to_string(forms[0].size()) +
                               " Werten fehlt - ihre Werte bleiben unverändert");
      return -1;
    }
    const Zahlenzeile& here = zeilen_[pos_];
    const int form = Form_Von(here, forms);
    if (form >= 0) {
      z = &here;
      letzte_ = here.nummer;
      ++pos_;
      return form;
    }
    if (!danach.empty() && Passt(here, danach)) {
      Problem(here.nummer, wer_ + ": Zeile mit " + std::to_string(forms[0].size()) +
                               " Werten fehlt - ihre Werte bleiben unverändert");
      return -1;
    }
    Problem(here.nummer, wer_ + ": Zeile nicht lesbar (" + std::to_string(here.worte.size()) + " statt " +
                             std::to_string(forms[0].size()) + " Werte) - ihre Werte bleiben unverändert");
    letzte_ = here.nummer;
    ++pos_;
    return -1;
  }
  int Naechste(std::string_view form, std::string_view danach, const Zahlenzeile*& z) {
    const std::string_view forms[1] = {form};
    return Naechste(forms, danach, z);
  }
  // The lines not taken.
  std::size_t Rest() const { return pos_; }

 private:
  const std::vector<Zahlenzeile>& zeilen_;
  const std::string& wer_;
  std::size_t pos_ = 0;
  int letzte_;
};

// The state of one reading: the load structure read into, the elements the
// running numbers of the per-wall loads name, and whether a load case of
// the current form was met (older files hold the per-wall loads by another
// rule).
struct Lesung {
  std::vector<Objekt*> objects;
  bool current_format = false;
};

// An action's record: its codes and its factors; named after `wer`.
void Lies_Einwirkung(const Satz& s, Einwirkung* e, const std::string& wer, std::size_t& rest) {
  Zeilenleser zeilen(s.zeilen, wer, s.Erste_Zeile());
  const Zahlenzeile* z = nullptr;
  if (zeilen.Naechste(kForm_Einwirkung, "RRRRRRRIIRI", z) >= 0) {
    Werte w(*z, wer);
    w.I(0, e->number, "Nummer");
    w.I(1, e->expanded, "aufgeklappt");
    w.I(2, e->type, "Typ");
    w.I(3, e->category, "Kategorie");
    w.I(4, e->superposition, "Überlagerung");
    w.I(5, e->kled, "KLED");
    w.I(6, e->kled_auto, "KLED automatisch");
    w.I(7, e->factors_auto, "Beiwerte automatisch");
    w.I(8, e->generated, "erzeugt");
    w.I(9, e->icon, "Symbol");
  }
  int form = zeilen.Naechste(kForm_Faktoren, "", z);
  // The older forms end with their marks 0 ("RRRRRRRI": 0, "RRRRRRRII":
  // 1 0): a line of the current form cut short is none of them.
  if ((form == 1 && z->worte[8] != "0") || (form == 2 && z->worte[7] != "0")) {
    Problem(z->nummer, wer + ": Zeile nicht lesbar (" + std::to_string(z->worte.size()) +
                           " Werte, die Kennung am Ende fehlt) - ihre Werte bleiben unverändert");
    form = -1;
  }
  if (form >= 0) {
    Werte w(*z, wer);
    namespace eb = einwirkung_bereich;
    w.D(0, e->psi0, eb::kPsi0);
    w.D(1, e->psi1, eb::kPsi1);
    w.D(2, e->psi2, eb::kPsi2);
    // The two partial factors are taken as a pair: a favourable one above
    // the unfavourable one is refused with both, and both keep the values
    // of a new record (nothing is mended into another value).
    double sup = e->gamma_sup, inf = e->gamma_inf;
    w.D(3, sup, eb::kGamma_sup);
    w.D(4, inf, eb::kGamma_inf);
    const std::string paar = Einwirkung_Teilsicherheit_Fehler(sup, inf);
    if (paar.empty()) {
      e->gamma_sup = sup;
      e->gamma_inf = inf;
    } else {
      Problem(z->nummer, wer + ": " + paar + " - es bleiben sup = " + Range_Number_Text(e->gamma_sup) +
                             " und inf = " + Range_Number_Text(e->gamma_inf));
    }
    w.Kennung(5, "Reserve", "0.00");
    w.Kennung(6, "Reserve", "0.00");
    // The older form ends here (0: the marks after it are not there).
    w.Kennung(7, "Kennung", form == 2 ? "0" : "1");
  }
  // Earlier forms: without ψ2,E (it is ψ2), the earliest with the duration
  // class 4 for "sehr kurz".
  if (form == 2 && e->kled == 4) e->kled = 5;
  e->psiE = e->psi2;
  if (form == 0) {
    Werte w(*z, wer);
    w.Kennung(8, "Kennung", "1");
    w.D(9, e->psiE, einwirkung_bereich::kPsiE);
    w.Kennung(10, "Kennung", "0");
  }
  rest = zeilen.Rest();
}

// Codes of an action outside their lists are refused and replaced.
void Check_Einwirkung_Codes(Einwirkung* e, const std::string& wer, int line) {
  if (!In_Range(e->type, 0, 6)) {
    Problem(line, wer + ": ungültiger Typ " + std::to_string(e->type) + " durch \"Sonderlast\" ersetzt");
    e->type = EWT_SONDERLAST;
  }
  if (!In_Range(e->category, 0, kAnzahl_Kategorien - 1)) {
    Problem(line, wer + ": ungültige Kategorie " + std::to_string(e->category) +
                      " durch \"Sonstige Einwirkungen\" ersetzt");
    e->category = 16;
  }
  if (!In_Range(e->superposition, 0, 1)) {
    Problem(line, wer + ": ungültige Überlagerung " + std::to_string(e->superposition) + " durch \"additiv\" ersetzt");
    e->superposition = 0;
  }
  if (!In_Range(e->kled, 0, 5)) {
    Problem(line, wer + ": ungültige KLED " + std::to_string(e->kled) + " durch die Vorgabe ersetzt");
    e->kled = Get_Default_KLED(e->type, e->category);
  }
  if (e->generated != 0) {
    Problem(line, wer + ": als Benutzereinwirkung übernommen");
    e->generated = 0;
  }
  if (e->icon != 1 && e->icon != 6) e->icon = 1;
}

// A load case's kind outside the list and an index that is not its action's
// are refused and replaced.
void Check_Lastfall_Codes(Lastfall* l, const Einwirkung* e, const Loadstructure& ls, const std::string& lwer,
                          int line) {
  if (!Is_Known_Lastfall_Kind(l->kind)) {
    Problem(line, lwer + ": ungültige Art " + std::to_string(l->kind) + " durch einen gewöhnlichen Lastfall ersetzt");
    l->kind = LFA_NORMAL;
  }
  const int index = l->einwirkung_index;
  const int own = Get_Einwirkung_Index(e);
  if (index != own) {
    if (index < 0 || index >= ls.einwirkung_count)
      Problem(line, lwer + ": ungültiger Einwirkungsindex " + std::to_string(index));
    l->einwirkung_index = own;
  }
}

// The three lines of a load case's automatic-load record; load schemes
// below zero become 0, values outside their ranges keep those of a new
// record.
void Lies_Automatik(Zeilenleser& zeilen, Lastfall* l, const std::string& lwer) {
  Lastfall_Automatik a;
  const Zahlenzeile* z = nullptr;
  if (zeilen.Naechste(kForm_Automatik[0], kForm_Automatik[1], z) >= 0) {
    Werte w(*z, lwer);
    w.I(0, a.aus_Waende, "aus Wänden");
    w.I(1, a.aus_Stuetzen, "aus Stützen");
    w.I(2, a.aus_Deckenplatten, "aus Deckenplatten");
    w.I(3, a.Waende_automatisch, "Wände automatisch");
    w.I(4, a.Stuetzen_automatisch, "Stützen automatisch");
    w.I(5, a.Lastschema_G, "Lastschema G");
    w.I(6, a.Lastschema_Q, "Lastschema Q");
    for (int32_t* schema : {&a.Lastschema_G, &a.Lastschema_Q})
      if (*schema < 0) {
        Problem(z->nummer, lwer + ": ungültiges Lastschema " + std::to_string(*schema));
        *schema = 0;
      }
  }
  namespace ab = automatik_bereich;
  if (zeilen.Naechste(kForm_Automatik[1], kForm_Automatik[2], z) >= 0) {
    Werte w(*z, lwer);
    w.D(0, a.Waende_Eigengewicht, ab::kWaende_Eigengewicht);
    w.D(1, a.Waende_zusaetzlich, ab::kWaende_zusaetzlich);
    w.D(2, a.Waende_Multiplikator, ab::kMultiplikator);
    w.D(3, a.Stuetzen_Eigengewicht, ab::kStuetzen_Eigengewicht);
    w.D(4, a.Stuetzen_zusaetzlich, ab::kStuetzen_zusaetzlich);
    w.D(5, a.Stuetzen_Multiplikator, ab::kMultiplikator);
    w.D(6, a.Decke_Eigengewicht, ab::kDecke_Eigengewicht);
  }
  if (zeilen.Naechste(kForm_Automatik[2], kForm_Wandlast, z) >= 0) {
    Werte w(*z, lwer);
    w.D(0, a.Decke_zusaetzlich, ab::kDecke_zusaetzlich);
    w.D(1, a.Decke_Multiplikator, ab::kMultiplikator);
    w.D(2, a.Lastordinate, ab::kLastordinate);
    w.D(3, a.Lastordinate_Multiplikator, ab::kMultiplikator);
    // The reserve is kept as read (its range is the file's).
    constexpr Field_Range kReserve{"Reserve", "", -kSatz_Grenze, kSatz_Grenze};
    w.D(4, a.Reserve[0], kReserve);
    w.D(5, a.Reserve[1], kReserve);
    w.Kennung(6, "Kennung", "0");
  }
  l->automatik = New_Lastfall_Automatik();
  if (l->automatik)
    *l->automatik = a;
  else
    Problem(0, lwer + ": kein Speicher für die Automatikdaten");
}

// Hands the loads read to the load case.
void Attach_Wandlasten(Lastfall* l, std::vector<Lastfall_Wandlast>& loads) {
  l->wandlasten.swap(loads);
  l->has_wandlasten = true;
  l->wandlast_count = static_cast<int32_t>(l->wandlasten.size());
}

// The per-wall loads (running object number, H, qa, qe); loads of walls
// that do not exist are dropped and counted.
void Lies_Wandlasten(Zeilenleser& zeilen, Lastfall* l, int count, const Lesung& lesung, const std::string& lwer,
                     int line) {
  if (count < 0 || count > kMax_Wandlast_Count) {
    Problem(line, lwer + ": ungültige Anzahl der Wandlasten " + std::to_string(count));
    return;
  }
  std::vector<Lastfall_Wandlast> loads;
  try {
    loads.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    Problem(line, lwer + ": kein Speicher für " + std::to_string(count) + " Wandlasten");
    return;
  }
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    const Zahlenzeile* z = nullptr;
    if (zeilen.Naechste(kForm_Wandlast, i + 1 < count ? kForm_Wandlast : std::string_view(), z) < 0) continue;
    int32_t no = -1;
    Werte(*z, lwer).I(0, no, "Element");
    Objekt* o = nullptr;
    if (no >= 0 && static_cast<std::size_t>(no) < lesung.objects.size())
      o = lesung.objects[static_cast<std::size_t>(no)];
    if (o == nullptr) ++outside;
    Lastfall_Wandlast w{o, 0, 0, 0};
    // A column's force stands where a wall's qa stands: it is held to the
    // column's field (kN), as the load-case page holds it.
    const bool stuetze = o != nullptr && o->Eigenschaften.Stuetze == 1;
    const std::string wwer = lwer + (stuetze ? ", Stütze " : ", Wand ") +
                             (o != nullptr ? std::to_string(o->Nummer) : std::to_string(no));
    Werte werte(*z, wwer);
    werte.D(1, w.H, wandlast_bereich::kH);
    werte.D(2, w.qa, stuetze ? wandlast_bereich::kStuetzenlast : wandlast_bereich::kQa);
    werte.D(3, w.qe, wandlast_bereich::kQe);
    loads.push_back(w);
  }
  if (outside > 0)
    Problem(line, lwer + ": " + std::to_string(outside) + " Wandlast(en) ohne vorhandene Wand verworfen");
  Attach_Wandlasten(l, loads);
}

// A load case's record of action e: its numbers, its automatic-load record
// and its per-wall loads. Answers how many of the record's lines it took.
std::size_t Lies_Lastfall(const Satz& s, Einwirkung* e, const std::string& name, Lesung& lesung) {
  const std::string wer = "Lastfall in Einwirkung " + std::to_string(e->number);
  const Zahlenzeile* z = nullptr;
  int32_t v[8] = {0, LFA_NORMAL, 0, 0, 0, 0, 0, 0};
  Zeilenleser kopf(s.zeilen, wer, s.Erste_Zeile());
  int form = kopf.Naechste(kForm_Lastfall, kForm_Automatik[0], z);
  // The older form of seven numbers has the format 0: a line of the current
  // form cut short is none.
  if (form == 1 && z->worte[6] != "0") {
    Problem(z->nummer, wer + ": Zeile nicht lesbar (7 Werte, die Kennung am Ende fehlt) - ihre Werte bleiben "
                             "unverändert");
    form = -1;
  }
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  if (l == nullptr) {
    Problem(s.Erste_Zeile(), "kein Speicher für einen Lastfall der Einwirkung " + std::to_string(e->number));
    return s.zeilen.size();
  }
  if (form >= 0) {
    Werte w(*z, wer);
    w.I(0, v[0], "Nummer");
    w.I(1, v[1], "Art");
    w.I(2, v[2], "Einwirkungsindex");
    w.I(3, v[3], "Anzahl der Wandlasten");
    w.I(4, v[4], "automatisch");
    w.I(5, v[5], "Automatikdaten");
    w.I(6, v[6], "Format");
    if (form == 0) w.Kennung(7, "Kennung", "0");
    l->number = v[0];
  }
  l->kind = v[1];
  l->einwirkung_index = v[2];
  l->automatic = v[4];
  Set_Lastfall_Name(l, name);
  const std::string lwer = "Lastfall " + std::to_string(l->number);
  const int line = z != nullptr ? z->nummer : s.Erste_Zeile();
  Check_Lastfall_Codes(l, e, Get_Loadstructure(), lwer, line);
  if (v[6] != 0) lesung.current_format = true;
  // The load case's lines after its head, read by its number's name.
  std::vector<Zahlenzeile> rumpf(s.zeilen.begin() + static_cast<long>(kopf.Rest()), s.zeilen.end());
  Zeilenleser zeilen(rumpf, lwer, line);
  if (v[5] != 0) Lies_Automatik(zeilen, l, lwer);
  const bool read_loads = lesung.current_format ? v[4] == 0 : v[5] == 0;
  // Without them it keeps the zero loads of New_Lastfall.
  if (read_loads) Lies_Wandlasten(zeilen, l, v[3], lesung, lwer, line);
  return kopf.Rest() + zeilen.Rest();
}

// The lines of a record that its reader did not take: a load case whose
// name line is missing (it begins with a load case's line) is read as one,
// anything else is one line too many.
void Lies_Rest(const Satz& s, std::size_t from, Einwirkung* e, Lesung& lesung, const std::string& wer);

void Lies_Lastfall_Satz(const Satz& s, Einwirkung* e, const std::string& name, Lesung& lesung) {
  const std::size_t taken = Lies_Lastfall(s, e, name, lesung);
  Lies_Rest(s, taken, e, lesung, "Lastfall " + std::to_string(e->last_lastfall != nullptr ? e->last_lastfall->number : 0));
}

void Lies_Rest(const Satz& s, std::size_t from, Einwirkung* e, Lesung& lesung, const std::string& wer) {
  if (from >= s.zeilen.size()) return;
  if (e != nullptr && Ist_Lastfall_Zeile(s.zeilen[from])) {
    Problem(s.zeilen[from].nummer, "Lastfall in Einwirkung " + std::to_string(e->number) +
                                       " ohne Namen - er heißt \"neuer Lastfall\"");
    Satz rest;
    rest.zeilen.assign(s.zeilen.begin() + static_cast<long>(from), s.zeilen.end());
    Lies_Lastfall_Satz(rest, e, "neuer Lastfall", lesung);
    return;
  }
  Problem(s.zeilen[from].nummer, wer + ": überzählige Zeile - übergangen");
}

// Whether a record is an action's: by the blanks before its name (the
// writer puts one before an action's name and three before a load case's),
// without a name line by the form of its first line, else by where it
// stands (`in_lastfaellen`: in an action's list of load cases).
bool Ist_Einwirkung(const Satz& s, bool in_lastfaellen) {
  if (s.name != nullptr && s.name->einzug == 1) return true;
  if (s.name != nullptr && s.name->einzug >= 2) return false;
  if (!s.zeilen.empty() && Passt(s.zeilen.front(), kForm_Einwirkung)) return true;
  if (!s.zeilen.empty() && Ist_Lastfall_Zeile(s.zeilen.front())) return false;
  return !in_lastfaellen;
}

}  // namespace

// Reads the section: each action with its numbers, then its load cases up to
// the end mark of their list. The user's actions replace all actions held.
void Read_Loads(FILE* f) {
  g_problems.clear();
  if (f == nullptr) return;
  if (Find_Section(f, "#LOADS", nullptr) == 0) return;
  Loadstructure& ls = Get_Loadstructure();
  while (ls.head != nullptr) Delete_Einwirkung(ls.head);
  ls.standard_actions_pending = 0;

  Lesung lesung;
  // The running numbers count the element lines of "#OBJECTS" as read.
  lesung.objects = Get_Objects_File_Order();

  int letzte = 0;
  const std::vector<Eintrag> eintraege = Kapitelzeilen(f, letzte);
  // The records: a name line with the lines of numbers after it; lines of
  // numbers with no name before them make a record of their own.
  struct Stueck {
    const Eintrag* ende = nullptr;  // an end mark, or
    Satz satz;                      // a record
  };
  std::vector<Stueck> stuecke;
  for (const Eintrag& e : eintraege) {
    if (e.art == Eintrag::Ende) {
      stuecke.push_back({&e, {}});
    } else if (e.art == Eintrag::Name) {
      stuecke.push_back({nullptr, {}});
      stuecke.back().satz.name = &e;
    } else {
      if (stuecke.empty() || stuecke.back().ende != nullptr) stuecke.push_back({nullptr, {}});
      stuecke.back().satz.zeilen.push_back(e.zeile);
    }
  }

  Einwirkung* current = nullptr;
  bool in_lastfaellen = false;
  bool list_ended = false;
  int action_no = 0;
  for (std::size_t i = 0; i < stuecke.size(); ++i) {
    const Stueck& st = stuecke[i];
    if (st.ende != nullptr) {
      // The writer puts three blanks before the end of a list of load
      // cases and one before the end of the list of actions.
      const bool list_end = st.ende->einzug < 2;
      if (in_lastfaellen && !list_end) {
        in_lastfaellen = false;
        continue;
      }
      if (in_lastfaellen && current != nullptr)
        Problem(st.ende->nummer, "Liste der Lastfälle der Einwirkung " + std::to_string(current->number) +
                                     " ohne Endekennung \"*\"");
      in_lastfaellen = false;
      // The end of the list of actions is the last end mark of the
      // chapter; another one before more records is one too many.
      bool more = false;
      for (std::size_t k = i + 1; k < stuecke.size(); ++k) more = more || stuecke[k].ende == nullptr;
      if (more || list_ended) Problem(st.ende->nummer, "überzählige Endekennung \"*\" - übergangen");
      list_ended = true;
      continue;
    }
    const Satz& s = st.satz;
    if (s.name != nullptr && s.zeilen.empty()) {
      Problem(s.name->nummer, "Name " + Quote_Text(Trim_String(s.name->name.c_str())) + " ohne Werte - übergangen");
      continue;
    }
    if (Ist_Einwirkung(s, in_lastfaellen)) {
      if (in_lastfaellen && current != nullptr)
        Problem(s.Erste_Zeile(), "Liste der Lastfälle der Einwirkung " + std::to_string(current->number) +
                                     " ohne Endekennung \"*\"");
      ++action_no;
      Einwirkung* e = New_Einwirkung();
      if (e == nullptr) {
        Problem(s.Erste_Zeile(), "kein Speicher für Einwirkung " + std::to_string(action_no) + " - übergangen");
        continue;
      }
      const std::string wer = "Einwirkung " + std::to_string(action_no);
      std::size_t rest = 0;
      Lies_Einwirkung(s, e, wer, rest);
      if (s.name == nullptr) Problem(s.Erste_Zeile(), wer + " ohne Namen - sie heißt \"neue Einwirkung\"");
      Check_Einwirkung_Codes(e, "Einwirkung " + std::to_string(e->number),
                             s.zeilen.empty() ? s.Erste_Zeile() : s.zeilen.front().nummer);
      Set_Einwirkung_Name(e, s.name != nullptr ? s.name->name : std::string("neue Einwirkung"));
      current = e;
      in_lastfaellen = true;
      Lies_Rest(s, rest, e, lesung, wer);
      continue;
    }
    if (current == nullptr) {
      Problem(s.Erste_Zeile(), "Lastfall vor der ersten Einwirkung - übergangen");
      continue;
    }
    if (!in_lastfaellen)
      Problem(s.Erste_Zeile(), "Lastfall nach der Endekennung der Einwirkung " + std::to_string(current->number) +
                                   " - er gehört zu ihr");
    in_lastfaellen = true;
    if (s.name == nullptr)
      Problem(s.Erste_Zeile(), "Lastfall in Einwirkung " + std::to_string(current->number) +
                                   " ohne Namen - er heißt \"neuer Lastfall\"");
    Lies_Lastfall_Satz(s, current, s.name != nullptr ? s.name->name : std::string("neuer Lastfall"), lesung);
  }
  if (in_lastfaellen && current != nullptr)
    Problem(letzte + 1, "Liste der Lastfälle der Einwirkung " + std::to_string(current->number) +
                            " ohne Endekennung \"*\"");
  if (!list_ended) Problem(letzte + 1, "Liste der Einwirkungen ohne Endekennung \"*\"");
}

void Register_Actions_Module() {
  // The section's refusals join the problems of the project file, which the
  // user is shown after reading it.
  Register_Project_Section(
      "#LOADS",
      [](FILE* f) {
        Read_Loads(f);
        for (const std::string& p : Get_Loads_Read_Problems()) Add_Project_Read_Problem(p);
      },
      &Write_Loads);
  Document_Chapters().print_einwirkungen = &Print_Einwirkungen;
}

void Wandlasten_wie_gespeichert(Lastfall& lastfall) {
  // The writer's "%f" read back as the reader reads it.
  const auto saved = [](double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return std::strtod(buf, nullptr);
  };
  for (Lastfall_Wandlast& w : lastfall.wandlasten) {
    w.H = saved(w.H);
    w.qa = saved(w.qa);
    w.qe = saved(w.qe);
  }
}

}  // namespace kuvo
