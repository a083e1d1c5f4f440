// Slab load schemes: the process-wide list, the working copies of the loaded
// scheme and their synchronisation, and the texts of the scheme pickers.
#include "loads/lastschema.h"
#include "common/cformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "common/ttool.h"
#include "loads/lastschema_bereiche.h"
#include "model/objekt.h"
#include "model/project.h"

namespace kuvo {

namespace {

// The slab load schemes of the project, process state like the model they
// belong to: the list, the working copies of the loaded scheme, the slab
// rectangle set last, whether the influence areas stand for them, and the
// load text of a scheme handed out last (the pickers show it).
struct Lastschema_Bestand {
  Lastschema_Liste liste;
  Lastschema_Arbeitskopie arbeit;
  Deckenplatte_Rechteck platte;
  int gueltig = 0;
  std::string load_text;
};

// Process state: the load schemes of the one project the program edits.
Lastschema_Bestand g_ls;

void Free_Opening_List(Fehlflaeche* first) {
  while (first != nullptr) {
    Fehlflaeche* next = first->next;
    delete first;
    first = next;
  }
}

// Position of a scheme in the list, -1 when it is not in it.
int Position_of(const Lastschema* s) {
  int i = 0;
  for (const Lastschema* t = g_ls.liste.Kopf; t != nullptr; t = t->next, ++i)
    if (t == s) return i;
  return -1;
}

// Before the loaded scheme is freed: the working copies share its openings
// and direct array, and only they are up to date (openings created or
// deleted since the scheme was loaded are known to the working list alone;
// the record may still point to an opening that the openings sheet freed).
// The record takes the working opening list, so that freeing it frees
// exactly the live openings, and the working copies refer to nothing.
void Detach_Working_Copies() {
  if (Lastschema* s = Get_Lastschema(g_ls.liste.Geladen)) {
    s->Anzahl_Fehlflaechen = g_ls.arbeit.Anzahl_Fehlflaechen;
    s->Erste_Fehlflaeche = g_ls.arbeit.Erste_Fehlflaeche;
    s->Letzte_Fehlflaeche = g_ls.arbeit.Letzte_Fehlflaeche;
    s->Aktuelle_Fehlflaeche = g_ls.arbeit.Aktuelle_Fehlflaeche;
  }
  g_ls.arbeit.Erste_Fehlflaeche = g_ls.arbeit.Letzte_Fehlflaeche = g_ls.arbeit.Aktuelle_Fehlflaeche = nullptr;
  g_ls.arbeit.Anzahl_Fehlflaechen = 0;
  g_ls.arbeit.Direktwerte.reset();
  g_ls.liste.Geladen = -1;
}

}  // namespace

Lastschema_Liste& Lastschema_List() { return g_ls.liste; }
Lastschema_Arbeitskopie& Lastschema_Working() { return g_ls.arbeit; }
Deckenplatte_Rechteck& Deckenplatte() { return g_ls.platte; }
int& Lasteinflussflaechen_Gueltig() { return g_ls.gueltig; }

void Set_Lastschema_Name_Field(Lastschema* scheme, const std::string& name) {
  if (scheme == nullptr) return;
  scheme->Name = Cut_Chars(name, LASTSCHEMA_NAME_MAX);
}

Lastschema* Create_Lastschema(const char* name) {
  Lastschema* s = new (std::nothrow) Lastschema;
  if (s == nullptr) return nullptr;
  Set_Lastschema_Name_Field(s, name != nullptr ? name : "");
  s->prev = g_ls.liste.Ende;
  if (g_ls.liste.Ende != nullptr) {
    g_ls.liste.Ende->next = s;
  } else {
    g_ls.liste.Kopf = s;
  }
  g_ls.liste.Ende = s;
  ++g_ls.liste.Anzahl;
  return s;
}

void Free_Lastschema(Lastschema* s) {
  if (s == nullptr) return;
  if (g_ls.liste.Geladen >= 0) {
    const int pos = Position_of(s);
    if (pos == g_ls.liste.Geladen) {
      Detach_Working_Copies();
    } else if (pos >= 0 && pos < g_ls.liste.Geladen) {
      --g_ls.liste.Geladen;  // the loaded scheme moves up by one
    }
  }
  if (g_ls.arbeit.Erste_Fehlflaeche != nullptr && g_ls.arbeit.Erste_Fehlflaeche == s->Erste_Fehlflaeche) {
    g_ls.arbeit.Erste_Fehlflaeche = g_ls.arbeit.Letzte_Fehlflaeche = g_ls.arbeit.Aktuelle_Fehlflaeche = nullptr;
    g_ls.arbeit.Anzahl_Fehlflaechen = 0;
  }
  if (s->Anzahl_Fehlflaechen > 0 || s->Erste_Fehlflaeche != nullptr) Free_Opening_List(s->Erste_Fehlflaeche);
  s->Erste_Fehlflaeche = s->Letzte_Fehlflaeche = s->Aktuelle_Fehlflaeche = nullptr;
  s->Direktwerte.reset();
  if (s->prev != nullptr) s->prev->next = s->next; else g_ls.liste.Kopf = s->next;
  if (s->next != nullptr) s->next->prev = s->prev; else g_ls.liste.Ende = s->prev;
  if (g_ls.liste.Aktuell == s) g_ls.liste.Aktuell = nullptr;
  --g_ls.liste.Anzahl;
  delete s;
}

void Delete_All_Lastschemata() {
  Detach_Working_Copies();
  while (g_ls.liste.Kopf != nullptr) Free_Lastschema(g_ls.liste.Kopf);
  g_ls.liste.Ausgewaehlt = -1;
  g_ls.liste.Geladen = -1;
  g_ls.liste.Anzahl = 0;
  g_ls.liste.Aktuell = nullptr;
  g_ls.liste.Zeilen.clear();
  g_ls.arbeit.Erste_Fehlflaeche = g_ls.arbeit.Letzte_Fehlflaeche = g_ls.arbeit.Aktuelle_Fehlflaeche = nullptr;
  g_ls.arbeit.Anzahl_Fehlflaechen = 0;
  g_ls.arbeit.Direktwerte.reset();
}

Lastschema* Get_Lastschema(int index) {
  if (index < 0) return nullptr;
  Lastschema* s = g_ls.liste.Kopf;
  for (int i = 0; s != nullptr && i < index; ++i) s = s->next;
  return s;
}

std::string Lastschemata_Randpaar_Fehler(double Lx, double Ly) {
  int index = 0;
  for (const Lastschema* s = g_ls.liste.Kopf; s != nullptr; s = s->next, ++index) {
    // The loaded scheme's edges are those of its working copy (the panel).
    const bool geladen = index == g_ls.liste.Geladen;
    const std::string f =
        geladen ? Lastschema_Randpaar_Fehler(g_ls.arbeit.Rand_links, g_ls.arbeit.Rand_oben, g_ls.arbeit.Rand_rechts,
                                             g_ls.arbeit.Rand_unten, Lx, Ly)
                : Lastschema_Randpaar_Fehler(s->Rand_links, s->Rand_oben, s->Rand_rechts, s->Rand_unten, Lx, Ly);
    if (!f.empty()) return "Lastschema \"" + std::string(Trim_String(s->Name.c_str())) + "\": " + f;
  }
  return std::string();
}

namespace {

// The values a scheme and the working copies share, copied either way.
template <class Von, class Nach>
void Copy_Scheme_Values(const Von& von, Nach& nach) {
  nach.Anzahl_Fehlflaechen = von.Anzahl_Fehlflaechen;
  nach.Direkt = von.Direkt;
  nach.Direktwerte = von.Direktwerte;
  nach.Rand_links = von.Rand_links;
  nach.Rand_oben = von.Rand_oben;
  nach.Rand_rechts = von.Rand_rechts;
  nach.Rand_unten = von.Rand_unten;
  nach.A = von.A;
  nach.xs = von.xs;
  nach.ys = von.ys;
  nach.Erste_Fehlflaeche = von.Erste_Fehlflaeche;
  nach.Letzte_Fehlflaeche = von.Letzte_Fehlflaeche;
  nach.Aktuelle_Fehlflaeche = von.Aktuelle_Fehlflaeche;
}

}  // namespace

void Store_Lastschema_Working() {
  Lastschema* s = Get_Lastschema(g_ls.liste.Geladen);
  if (s == nullptr) return;
  Copy_Scheme_Values(g_ls.arbeit, *s);
  s->Anzahl_Direkt = g_ls.arbeit.Direktwerte ? Get_Objekt_Count() : 0;
}

void Load_Lastschema_Working() {
  Lastschema* s = Get_Lastschema(g_ls.liste.Ausgewaehlt);
  if (s == nullptr) return;
  g_ls.liste.Aktuell = s;
  Copy_Scheme_Values(*s, g_ls.arbeit);
}

int Sync_Current_Lastschema() {
  int changed = 0;
  if (g_ls.liste.Anzahl == 0) {
    Lastschema* s = Create_Lastschema("standard");
    g_ls.liste.Aktuell = s;
    g_ls.liste.Ausgewaehlt = 0;
    changed = 1;
  }
  if (g_ls.liste.Ausgewaehlt != g_ls.liste.Geladen) {
    if (g_ls.liste.Geladen >= 0) Store_Lastschema_Working();
    if (g_ls.liste.Ausgewaehlt >= 0) Load_Lastschema_Working();
    g_ls.liste.Geladen = g_ls.liste.Ausgewaehlt;
    changed = 1;
  }
  if (changed) g_ls.gueltig = 0;
  return changed;
}

void Select_Lastschema(int index) {
  g_ls.liste.Ausgewaehlt = index;
  Sync_Current_Lastschema();
}

void Set_Lastschema_Name(const std::string& text) {
  if (g_ls.liste.Aktuell == nullptr) return;
  Set_Lastschema_Name_Field(g_ls.liste.Aktuell, Trim_String(text.c_str()));
}

void New_Lastschema() {
  Lastschema* s = Create_Lastschema("neues Lastschema");
  if (s == nullptr) return;
  g_ls.liste.Aktuell = s;
  Edit_Lastschema_Name();
  Select_Lastschema(g_ls.liste.Anzahl - 1);
}

void Fill_Lastschema_Rows() {
  Sync_Current_Lastschema();
  g_ls.liste.Zeilen.clear();
  for (Lastschema* s = g_ls.liste.Kopf; s != nullptr; s = s->next) g_ls.liste.Zeilen.push_back({0, s->Name});
}

const char* Get_Lastschema_Name(int index) {
  Lastschema* s = Get_Lastschema(index);
  return s != nullptr ? s->Name.c_str() : " ??? ";
}

double Sum_Direct_Entries(const Direktwert_Array& array) {
  double sum = 0.0;
  for (const Lastschema_Direktwert& e : array) {
    // Entries of objects deleted since the array was built count as
    // entries without object.
    if (!Is_Live_Objekt(e.Obj)) continue;
    if (e.Obj->Eigenschaften.Stuetze == 0) {
      sum += e.Obj->Laenge * 0.5 * (e.qa + e.qe);
    } else {
      sum += e.qa;
    }
  }
  return sum;
}

const char* Get_Lastschema_Load_Text(int index) {
  std::string& text = g_ls.load_text;
  Lastschema* s = Get_Lastschema(index);
  if (s == nullptr) {
    text = " ??? ";
  } else if (s->Direkt == 0) {
    text = "(1 kN/m²)";
  } else if (!s->Direktwerte) {
    text = "?????";
  } else {
    // The scheme's own entries only (an array not refreshed since objects
    // were added or deleted still has its old length).
    Direktwert_Array part(s->Direktwerte->begin(),
                          s->Direktwerte->begin() +
                              std::min<std::size_t>(s->Direktwerte->size(),
                                                    static_cast<std::size_t>(std::max(0, s->Anzahl_Direkt))));
    char buf[64];
    Format_C(buf, sizeof buf, "(\u2593 = %.2f kN)", Sum_Direct_Entries(part));
    text = buf;
  }
  return text.c_str();
}

int Can_Delete_Lastschema() { return g_ls.liste.Anzahl > 1 ? 1 : 0; }

void Delete_Current_Lastschema() {
  if (g_ls.liste.Aktuell != nullptr && g_ls.liste.Anzahl > 1) {
    Free_Lastschema(g_ls.liste.Aktuell);
  } else if (Lastschema* s = Get_Lastschema(g_ls.liste.Geladen)) {
    // Nothing is deleted and the scheme is reloaded from its record. The
    // openings are shared with the working list, which alone knows those
    // created or deleted since the load: the record takes its list, so that
    // the reload does not bring back a freed opening.
    s->Anzahl_Fehlflaechen = g_ls.arbeit.Anzahl_Fehlflaechen;
    s->Erste_Fehlflaeche = g_ls.arbeit.Erste_Fehlflaeche;
    s->Letzte_Fehlflaeche = g_ls.arbeit.Letzte_Fehlflaeche;
    s->Aktuelle_Fehlflaeche = g_ls.arbeit.Aktuelle_Fehlflaeche;
  }
  g_ls.liste.Aktuell = nullptr;
  g_ls.liste.Geladen = -1;
  g_ls.liste.Ausgewaehlt = 0;
  Sync_Current_Lastschema();
}

double Clamp_Ordinate(double value) { return std::fabs(value) < 1e7 ? value : 0.0; }

Objekt* Find_Objekt_by_Number(int number) {
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    if (o->Nummer == number) return o;
  }
  return nullptr;
}

void Set_Deckenplatte(double links, double oben, double rechts, double unten) {
  const Basics_Daten& b = Basics();
  g_ls.platte.xL = links - b.ox;
  g_ls.platte.xR = (b.Lx - b.ox) - rechts;
  g_ls.platte.yO = oben - b.oy;
  g_ls.platte.yU = (b.Ly - b.oy) - unten;
}

void Set_Deckenplatte_from_Working() {
  Set_Deckenplatte(g_ls.arbeit.Rand_links, g_ls.arbeit.Rand_oben, g_ls.arbeit.Rand_rechts, g_ls.arbeit.Rand_unten);
}

}  // namespace kuvo
