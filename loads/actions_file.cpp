// The section "#LOADS" of the project file: the user's actions with their
// load cases, automatic-load records and per-wall loads. Generated actions
// are not stored; the next calculation rebuilds them.
//
// The reader checks what it takes over: counts, indices and codes outside
// their ranges are refused with a line in Get_Loads_Read_Problems, and a
// section that cannot be read on is left there, keeping what was read so
// far, instead of being read out of step.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "common/ttool.h"
#include "loads/actions.h"
#include "loads/actions_bereiche.h"
#include "document/document.h"
#include "model/objekt.h"
#include "model/project.h"
#include "common/files/satzleser.h"
#include "common/cformat.h"

namespace kuvo {

namespace {

// The state of one reading of the chapter: the problems met (cleared when a
// reading starts, kept for the caller afterwards) and the file being read,
// so that a problem names the line where reading stands (null between
// readings).
struct Reading_State {
  std::vector<std::string> problems;
  FILE* file = nullptr;
};

// Process state: one reading at a time; its problems stay for the caller.
Reading_State g_read;

// Per-wall lines of one load case are never more than this; a larger count
// cannot come from a project file of this program.
constexpr int kMax_Wandlast_Count = 100000;

void Problem(const std::string& text) {
  try {
    std::string where = "Kapitel LOADS";
    if (g_read.file != nullptr) {
      const int line = Satzleser(g_read.file, Satzleser::Zeilen::ab_Dateianfang).Zeile();
      if (line > 0) where += ", Zeile " + std::to_string(line);
    }
    g_read.problems.push_back(where + ": " + text);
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

// The values of one group, each a whole word: an integer of the int range
// or a finite number ("3.5" is no integer, "nan" no number), as the
// pointers' types say. Answers false at the first that is not.
template <typename... T>
bool Scan(FILE* f, T*... values) {
  Satzleser in(f);
  const auto one = [&](auto* v) {
    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(v)>, int>)
      return in.I(*v, "Wert");
    else
      return in.D(*v, "Wert");
  };
  return (one(values) && ...);
}

// Before every name of a list: the end mark "*" of the list (taken, answer
// false) or a quoted name (read into text, answer true). Anything else is a
// cut list: reported, answer false.
bool Next_Name(FILE* f, std::string& text, const char* list, bool& cut) {
  cut = false;
  if (Peek_Nonblank_Byte(f) == '*') {
    std::fgetc(f);
    return false;
  }
  if (Read_Quoted_String(f, text) >= 0) return true;
  Problem(std::string(list) + " ohne Endekennung \"*\", Rest des Kapitels nicht gelesen");
  cut = true;
  return false;
}

bool In_Range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A value of the file within its field's range is taken; one outside is
// reported and the field keeps its value (the read is then partial).
void Take_Value(double value, const Field_Range& range, double& field, const std::string& wer) {
  if (kuvo::In_Range(range, value)) {
    field = value;
    return;
  }
  Problem(wer + ", Wert " + Out_Of_Range_Text(range, value) + " - es bleibt " + Range_Number_Text(field));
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

const std::vector<std::string>& Get_Loads_Read_Problems() { return g_read.problems; }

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

// The numbers of an action after its name: codes, factors and (in the
// current format) ψ2,E. A group cut short stops the section (answer false;
// an action whose codes are incomplete is deleted again).
bool Read_Einwirkung_Values(FILE* f, Einwirkung* e, int action_no) {
  int v[10];
  double d[7];
  int c = 0;
  if (!Scan(f, &v[0], &v[1], &v[2], &v[3], &v[4]) ||
      !Scan(f, &v[5], &v[6], &v[7], &v[8], &v[9]) ||
      !Scan(f, &d[0], &d[1], &d[2], &d[3]) ||
      !Scan(f, &d[4], &d[5], &d[6], &c)) {
    Problem("Einwirkung " + std::to_string(action_no) + " unvollständig, Rest des Kapitels nicht gelesen");
    Delete_Einwirkung(e);
    return false;
  }
  e->number = v[0];
  e->expanded = v[1];
  e->type = v[2];
  e->category = v[3];
  e->superposition = v[4];
  e->kled = v[5];
  e->kled_auto = v[6];
  e->factors_auto = v[7];
  e->generated = v[8];
  e->icon = v[9];
  {
    const std::string wer = "Einwirkung " + std::to_string(e->number);
    Take_Value(d[0], einwirkung_bereich::kPsi0, e->psi0, wer);
    Take_Value(d[1], einwirkung_bereich::kPsi1, e->psi1, wer);
    Take_Value(d[2], einwirkung_bereich::kPsi2, e->psi2, wer);
    // The two partial factors are taken as a pair: a favourable one above
    // the unfavourable one is refused with both, and both keep the values
    // of a new record (nothing is mended into another value).
    double sup = e->gamma_sup, inf = e->gamma_inf;
    Take_Value(d[3], einwirkung_bereich::kGamma_sup, sup, wer);
    Take_Value(d[4], einwirkung_bereich::kGamma_inf, inf, wer);
    const std::string paar = Einwirkung_Teilsicherheit_Fehler(sup, inf);
    if (paar.empty()) {
      e->gamma_sup = sup;
      e->gamma_inf = inf;
    } else {
      Problem(wer + ": " + paar + " - es bleiben sup = " + Range_Number_Text(e->gamma_sup) + " und inf = " +
              Range_Number_Text(e->gamma_inf));
    }
  }
  if (c == 0) {
    if (e->kled == 4) e->kled = 5;  // earlier format: class 4 was "sehr kurz"
    e->psiE = e->psi2;
    return true;
  }
  if (!Scan(f, &c)) c = 0;
  if (c == 0) {
    e->psiE = e->psi2;
    return true;
  }
  int last = 0;
  double psiE = 0;
  if (!Scan(f, &psiE, &last)) {
    Problem("Einwirkung " + std::to_string(action_no) + " unvollständig, Rest des Kapitels nicht gelesen");
    return false;
  }
  Take_Value(psiE, einwirkung_bereich::kPsiE, e->psiE, "Einwirkung " + std::to_string(e->number));
  return true;
}

// Codes of an action outside their lists are refused and replaced.
void Check_Einwirkung_Codes(Einwirkung* e, const std::string& wer) {
  if (!In_Range(e->type, 0, 6)) {
    Problem(wer + ": ungültiger Typ " + std::to_string(e->type) + " durch \"Sonderlast\" ersetzt");
    e->type = EWT_SONDERLAST;
  }
  if (!In_Range(e->category, 0, kAnzahl_Kategorien - 1)) {
    Problem(wer + ": ungültige Kategorie " + std::to_string(e->category) +
            " durch \"Sonstige Einwirkungen\" ersetzt");
    e->category = 16;
  }
  if (!In_Range(e->superposition, 0, 1)) {
    Problem(wer + ": ungültige Überlagerung " + std::to_string(e->superposition) + " durch \"additiv\" ersetzt");
    e->superposition = 0;
  }
  if (!In_Range(e->kled, 0, 5)) {
    Problem(wer + ": ungültige KLED " + std::to_string(e->kled) + " durch die Vorgabe ersetzt");
    e->kled = Get_Default_KLED(e->type, e->category);
  }
  if (e->generated != 0) {
    Problem(wer + ": als Benutzereinwirkung übernommen");
    e->generated = 0;
  }
  if (e->icon != 1 && e->icon != 6) e->icon = 1;
}

// A load case's kind outside the list and an index that is not its action's
// are refused and replaced.
void Check_Lastfall_Codes(Lastfall* l, const Einwirkung* e, const Loadstructure& ls, const std::string& lwer) {
  if (!Is_Known_Lastfall_Kind(l->kind)) {
    Problem(lwer + ": ungültige Art " + std::to_string(l->kind) + " durch einen gewöhnlichen Lastfall ersetzt");
    l->kind = LFA_NORMAL;
  }
  const int index = l->einwirkung_index;
  const int own = Get_Einwirkung_Index(e);
  if (index != own) {
    if (index < 0 || index >= ls.einwirkung_count)
      Problem(lwer + ": ungültiger Einwirkungsindex " + std::to_string(index));
    l->einwirkung_index = own;
  }
}

// The three lines of a load case's automatic-load record; false when they are
// cut short (the rest of the section is then not read).
bool Read_Automatik_Values(FILE* f, Lastfall_Automatik& tmp, const std::string& lwer) {
  int last = 0;
  if (!Scan(f, &tmp.aus_Waende, &tmp.aus_Stuetzen, &tmp.aus_Deckenplatten,
            &tmp.Waende_automatisch, &tmp.Stuetzen_automatisch, &tmp.Lastschema_G, &tmp.Lastschema_Q) ||
      !Scan(f, &tmp.Waende_Eigengewicht, &tmp.Waende_zusaetzlich,
            &tmp.Waende_Multiplikator, &tmp.Stuetzen_Eigengewicht, &tmp.Stuetzen_zusaetzlich,
            &tmp.Stuetzen_Multiplikator, &tmp.Decke_Eigengewicht) ||
      !Scan(f, &tmp.Decke_zusaetzlich, &tmp.Decke_Multiplikator,
            &tmp.Lastordinate, &tmp.Lastordinate_Multiplikator, &tmp.Reserve[0], &tmp.Reserve[1],
            &last)) {
    Problem(lwer + ": Automatikdaten unvollständig, Rest des Kapitels nicht gelesen");
    return false;
  }
  return true;
}

// Load schemes below zero become 0; values outside their ranges keep those of
// a new record.
void Check_Automatik_Values(Lastfall_Automatik& tmp, const std::string& lwer) {
  if (tmp.Lastschema_G < 0) {
    Problem(lwer + ": ungültiges Lastschema " + std::to_string(tmp.Lastschema_G));
    tmp.Lastschema_G = 0;
  }
  if (tmp.Lastschema_Q < 0) {
    Problem(lwer + ": ungültiges Lastschema " + std::to_string(tmp.Lastschema_Q));
    tmp.Lastschema_Q = 0;
  }
  const Lastfall_Automatik read = tmp, fresh;
  namespace ab = automatik_bereich;
  using M = double Lastfall_Automatik::*;
  const std::pair<M, const Field_Range*> checked[] = {
      {&Lastfall_Automatik::Waende_Eigengewicht, &ab::kWaende_Eigengewicht},
      {&Lastfall_Automatik::Waende_zusaetzlich, &ab::kWaende_zusaetzlich},
      {&Lastfall_Automatik::Waende_Multiplikator, &ab::kMultiplikator},
      {&Lastfall_Automatik::Stuetzen_Eigengewicht, &ab::kStuetzen_Eigengewicht},
      {&Lastfall_Automatik::Stuetzen_zusaetzlich, &ab::kStuetzen_zusaetzlich},
      {&Lastfall_Automatik::Stuetzen_Multiplikator, &ab::kMultiplikator},
      {&Lastfall_Automatik::Decke_Eigengewicht, &ab::kDecke_Eigengewicht},
      {&Lastfall_Automatik::Decke_zusaetzlich, &ab::kDecke_zusaetzlich},
      {&Lastfall_Automatik::Decke_Multiplikator, &ab::kMultiplikator},
      {&Lastfall_Automatik::Lastordinate, &ab::kLastordinate},
      {&Lastfall_Automatik::Lastordinate_Multiplikator, &ab::kMultiplikator}};
  for (const auto& [member, range] : checked) {
    tmp.*member = fresh.*member;
    Take_Value(read.*member, *range, tmp.*member, lwer);
  }
}

// A load case's automatic-load record: read, checked and attached; false when
// it is cut short.
bool Read_Lastfall_Automatik(FILE* f, Lastfall* l, const std::string& lwer) {
  Lastfall_Automatik tmp;
  if (!Read_Automatik_Values(f, tmp, lwer)) return false;
  Check_Automatik_Values(tmp, lwer);
  l->automatik = New_Lastfall_Automatik();
  if (l->automatik)
    *l->automatik = tmp;
  else
    Problem(lwer + ": kein Speicher für die Automatikdaten");
  return true;
}

// Hands the loads read to the load case.
void Attach_Wandlasten(Lastfall* l, std::vector<Lastfall_Wandlast>& loads) {
  l->wandlasten.swap(loads);
  l->has_wandlasten = true;
  l->wandlast_count = static_cast<int32_t>(l->wandlasten.size());
}

// The count lines of per-wall loads (running object number, H, qa, qe);
// loads of walls that do not exist are dropped. False when the count is
// impossible or the lines are cut short (the loads read so far are kept).
bool Read_Wandlasten(FILE* f, Lastfall* l, int count, const std::vector<Objekt*>& objects,
                     const std::string& lwer) {
  if (count < 0 || count > kMax_Wandlast_Count) {
    Problem(lwer + ": ungültige Anzahl der Wandlasten " + std::to_string(count) +
            ", Rest des Kapitels nicht gelesen");
    return false;
  }
  std::vector<Lastfall_Wandlast> loads;
  bool memory = true;
  try {
    loads.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    memory = false;
    Problem(lwer + ": kein Speicher für " + std::to_string(count) + " Wandlasten");
  }
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    int no = 0;
    double H = 0, qa = 0, qe = 0;
    if (!Scan(f, &no, &H, &qa, &qe)) {
      Problem(lwer + ": Wandlasten unvollständig, Rest des Kapitels nicht gelesen");
      if (memory) Attach_Wandlasten(l, loads);
      return false;
    }
    Objekt* o = nullptr;
    if (no >= 0 && static_cast<std::size_t>(no) < objects.size())
      o = objects[static_cast<std::size_t>(no)];
    else
      ++outside;
    if (memory) {
      Lastfall_Wandlast w{o, 0, 0, 0};
      // A column's force stands where a wall's qa stands: it is held to the
      // column's field (kN), as the load-case page holds it.
      const bool stuetze = o != nullptr && o->Eigenschaften.Stuetze == 1;
      const std::string wwer = lwer + (stuetze ? ", Stütze " : ", Wand ") +
                               (o != nullptr ? std::to_string(o->Nummer) : std::to_string(no));
      Take_Value(H, wandlast_bereich::kH, w.H, wwer);
      Take_Value(qa, stuetze ? wandlast_bereich::kStuetzenlast : wandlast_bereich::kQa, w.qa, wwer);
      Take_Value(qe, wandlast_bereich::kQe, w.qe, wwer);
      loads.push_back(w);
    }
  }
  if (outside > 0)
    Problem(lwer + ": " + std::to_string(outside) + " Wandlast(en) ohne vorhandene Wand verworfen");
  if (memory) Attach_Wandlasten(l, loads);
  return true;
}

// One load case of action e after its name: its numbers, its automatic-load
// record and its per-wall loads. current_format turns true at the first load
// case written in the current format. False: the rest of the section is not
// read.
bool Read_Lastfall(FILE* f, Einwirkung* e, const std::string& name, const std::string& wer,
                   const std::vector<Objekt*>& objects, bool& current_format) {
  int number = 0, kind = 0, index = 0, count = 0, automatic = 0, r = 0, fmt = 0;
  if (!Scan(f, &number, &kind, &index, &count, &automatic, &r, &fmt)) {
    Problem("Lastfall in " + wer + " unvollständig, Rest des Kapitels nicht gelesen");
    return false;
  }
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  if (l == nullptr) {
    Problem("kein Speicher für Lastfall " + std::to_string(number) + ", Rest des Kapitels nicht gelesen");
    return false;
  }
  l->number = number;
  l->kind = kind;
  l->einwirkung_index = index;
  l->automatic = automatic;
  Set_Lastfall_Name(l, name);
  const std::string lwer = "Lastfall " + std::to_string(number);
  Check_Lastfall_Codes(l, e, Get_Loadstructure(), lwer);
  if (fmt != 0) {
    current_format = true;
    int closing = 0;
    if (!Scan(f, &closing)) {
      Problem(lwer + " unvollständig, Rest des Kapitels nicht gelesen");
      return false;
    }
  }
  if (r != 0 && !Read_Lastfall_Automatik(f, l, lwer)) return false;
  const bool read_loads = current_format ? automatic == 0 : r == 0;
  if (!read_loads) return true;  // keeps the zero loads of New_Lastfall
  return Read_Wandlasten(f, l, count, objects, lwer);
}

}  // namespace

// Reads the section: each action with its numbers, then its load cases up to
// the end mark of their list. The user's actions replace all actions held.
void Read_Loads(FILE* f) {
  g_read.problems.clear();
  if (f == nullptr) return;
  if (Find_Section(f, "#LOADS", nullptr) == 0) return;
  struct Reading {
    explicit Reading(FILE* f) { g_read.file = f; }
    ~Reading() { g_read.file = nullptr; }
  } reading(f);
  Loadstructure& ls = Get_Loadstructure();
  while (ls.head != nullptr) Delete_Einwirkung(ls.head);
  ls.standard_actions_pending = 0;

  std::vector<Objekt*> objects;
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) objects.push_back(o);

  bool current_format = false;
  int action_no = 0;
  std::string text;
  for (;;) {
    bool cut = false;
    if (!Next_Name(f, text, "Liste der Einwirkungen", cut)) break;  // " *": end of the section
    ++action_no;
    Einwirkung* e = New_Einwirkung();
    if (e == nullptr) {
      Problem("kein Speicher für Einwirkung " + std::to_string(action_no) + ", Rest des Kapitels nicht gelesen");
      return;
    }
    if (!Read_Einwirkung_Values(f, e, action_no)) return;
    const std::string wer = "Einwirkung " + std::to_string(e->number);
    Check_Einwirkung_Codes(e, wer);
    Set_Einwirkung_Name(e, text);

    // Load cases of this action, up to "   *".
    for (;;) {
      if (!Next_Name(f, text, ("Liste der Lastfälle der " + wer).c_str(), cut)) {
        if (cut) return;
        break;
      }
      if (!Read_Lastfall(f, e, text, wer, objects, current_format)) return;
    }
  }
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
