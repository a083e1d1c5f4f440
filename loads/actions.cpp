// Actions and load cases: the list, its records and the operations that
// create, delete, move, number and synchronise them.
#include "loads/actions.h"

#include <algorithm>

#include <cstdio>
#include <new>
#include <unordered_map>

#include "common/ttool.h"
#include "model/objekt.h"

namespace kuvo {

namespace {

// The load structure of the project (process state like the model it
// belongs to), the release of an action's extremes (handed over at
// start-up) and the list of actions handed out last to the pickers.
struct Actions_State {
  // The links, both counters and the two shortcut pointers for earthquake and imperfections have
  // to change together; the functions below that create and delete records do so.
  Loadstructure structure;
  // Null until a function is handed over; the release step is then skipped.
  void (*extremes_release)(Einwirkung*) = nullptr;
  // Refilled in place on each request, so a reference handed out earlier shows the new content.
  Choice_List choice_list;
};

// Process state: the load structure of the one project the program edits.
Actions_State g_act;

// Names are stored padded, so the joined text is trimmed at the end: number 3 with the name "Wind"
// gives "3: Wind". Text beyond the buffer is cut off by snprintf.
std::string Format_Display(int number, const std::string& name) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%d: %s", number, name.c_str());
  return Trim_String(buf);
}

// The release function gets the whole record, so it must run before the delete. The caller has
// already taken the record out of the list.
void Release_Einwirkung_Record(Einwirkung* e) {
  if (e->extremes != nullptr && g_act.extremes_release != nullptr) g_act.extremes_release(e);
  delete e;
}

// Per-wall array of zero loads, one entry per object in the table's sort.
// false when there is nothing to build (no objects) or no memory.
bool Make_Zero_Wandlasten(std::vector<Lastfall_Wandlast>& out) {
  if (Get_Objekt_Count() <= 0) return false;
  try {
    const std::vector<Objekt*>& sorted = Get_Sorted_Objects();
    if (sorted.empty()) return false;
    out.clear();
    // Space for all entries is taken at once; if that fails, the list stays empty rather than half
    // filled.
    out.reserve(sorted.size());
    for (Objekt* o : sorted) out.push_back(Lastfall_Wandlast{o, 0.0, 0.0, 0.0});
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

Loadstructure& Get_Loadstructure() { return g_act.structure; }

// Each deletion moves the head on, which ends the loop. Going through Delete_Einwirkung also
// releases the extremes and the load cases; the assignment then resets the remaining fields. The
// release function lies outside the structure and stays set.
void Reset_Loadstructure() {
  while (g_act.structure.head != nullptr) Delete_Einwirkung(g_act.structure.head);
  g_act.structure = Loadstructure{};
}

void Set_Einwirkung_Extremes_Release(void (*release)(Einwirkung*)) { g_act.extremes_release = release; }

const Choice_List& Einwirkung_Typ_Liste() {
  static const Choice_List list{
      {kFarbe_Schwarz, "ständige Lasten"},
      {kFarbe_Schwarz, "veränderliche Lasten"},
      {kFarbe_Schwarz, "Flüssigkeitsdruck/Maschinenlasten"},
      {kFarbe_Schwarz, "Zwang"},
      {kFarbe_Schwarz, "Vorspannung"},
      {kFarbe_Schwarz, "Sonderlast"},
      {kFarbe_Rot, "Erdbeben"},
  };
  return list;
}

// The dark green headings take up positions like the real choices. Counted from 0, Kategorie A is
// at 1, Kategorie F at 7 and Windlasten at 13, so inserting or removing a heading shifts
// everything after it.
const Choice_List& Einwirkung_Kategorie_Liste() {
  static const Choice_List list{
      {kFarbe_Dunkelgruen, "- Nutzlasten -"},
      {kFarbe_Schwarz, "Kategorie A - Wohn- und Aufenthaltsräume"},
      {kFarbe_Schwarz, "Kategorie B - Büros"},
      {kFarbe_Schwarz, "Kategorie C - Versammlungsräume"},
      {kFarbe_Schwarz, "Kategorie D - Verkaufsräume"},
      {kFarbe_Schwarz, "Kategorie E - Lagerräume"},
      {kFarbe_Dunkelgruen, "- Verkehrslasten -"},
      {kFarbe_Schwarz, "Kategorie F - Fahrzeuglast ¾ 30 kN"},
      {kFarbe_Schwarz, "Kategorie G - 30 kN ¾ Fahrzeuglast ¾ 160 kN"},
      {kFarbe_Schwarz, "Kategorie H - Dächer"},
      {kFarbe_Dunkelgruen, "- Schnee- und Eislasten -"},
      {kFarbe_Schwarz, "Schnee: Orte bis NN + 1000 m"},
      {kFarbe_Schwarz, "Schnee: Orte über NN + 1000 m"},
      {kFarbe_Rot, "Windlasten"},
      {kFarbe_Schwarz, "Temperatureinwirkungen (nicht Brand)"},
      {kFarbe_Schwarz, "Baugrundsetzungen"},
      {kFarbe_Schwarz, "Sonstige Einwirkungen"},
  };
  return list;
}

const Choice_List& KLED_Liste() {
  static const Choice_List list{
      {kFarbe_Schwarz, "ständig"}, {kFarbe_Schwarz, "lang"}, {kFarbe_Schwarz, "mittel"},
      {kFarbe_Schwarz, "kurz"},    {kFarbe_Rot, "kürzer"},   {kFarbe_Schwarz, "sehr kurz"},
  };
  return list;
}

const Choice_List& Ueberlagerung_Liste() {
  static const Choice_List list{{kFarbe_Schwarz, "additiv"}, {kFarbe_Schwarz, "alternativ"}};
  return list;
}

// The display text is a stored copy and must be renewed after each change of number or name.
// Actions with icon 6 show a fixed text whatever their number and name are.
void Renew_Display_Text(Einwirkung* e) {
  if (e == nullptr) return;
  if (e->icon == 6)
    e->display_text = "Imperfektionen";
  else
    e->display_text = Format_Display(e->number, e->name);
}

void Renew_Display_Text(Lastfall* l) {
  if (l != nullptr) l->display_text = Format_Display(l->number, l->name);
}

// The name is kept at the fixed length kLoadNameLength, and the display text follows at once.
void Set_Einwirkung_Name(Einwirkung* e, const std::string& name) {
  if (e == nullptr) return;
  e->name = Pad_String(name.c_str(), kLoadNameLength);
  Renew_Display_Text(e);
}

void Set_Lastfall_Name(Lastfall* l, const std::string& name) {
  if (l == nullptr) return;
  l->name = Pad_String(name.c_str(), kLoadNameLength);
  Renew_Display_Text(l);
}

// Gives 0 for an empty list, so the first action gets number 1. Gaps are not filled: after 1 and 4
// the next new number is 5.
int Get_Max_Einwirkung_Number() {
  int m = 0;
  for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next)
    if (e->number > m) m = e->number;
  return m;
}

// Load cases are numbered through the whole structure, not afresh within each action.
int Get_Max_Lastfall_Number() {
  int m = 0;
  for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next)
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
      if (l->number > m) m = l->number;
  return m;
}

// Position in the list counted from 0, which is independent of the action's number; -1 for null or
// an action not in the list.
int Get_Einwirkung_Index(const Einwirkung* einwirkung) {
  int i = 0;
  for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next, ++i)
    if (e == einwirkung) return i;
  return -1;
}

Einwirkung* New_Einwirkung() {
  const int number = Get_Max_Einwirkung_Number() + 1;
  Einwirkung* e = new (std::nothrow) Einwirkung;
  if (e == nullptr) return nullptr;
  // The name needs memory, so it is made before the record is linked; a failure here leaves the
  // list and the counter untouched.
  try {
    e->name = Pad_String("neue Einwirkung", kLoadNameLength);
  } catch (const std::bad_alloc&) {
    delete e;
    return nullptr;
  }
  g_act.structure.einwirkung_count++;
  e->prev = g_act.structure.tail;
  if (g_act.structure.tail != nullptr)
    g_act.structure.tail->next = e;
  else
    g_act.structure.head = e;
  g_act.structure.tail = e;

  // True only when the list was empty before. That first action becomes the permanent one with
  // kled 0; later ones start as variable with kled 2.
  const bool only = (g_act.structure.head == e);
  e->number = number;
  e->expanded = 1;
  e->type = only ? EWT_STAENDIG : EWT_VERAENDERLICH;
  e->category = kKategorie_A;
  e->superposition = 0;
  e->kled = only ? 0 : 2;
  e->kled_auto = 1;
  e->factors_auto = 1;
  e->generated = 0;
  e->icon = 1;
  Renew_Display_Text(e);
  return e;
}

// Deletes the action with its load cases and answers the neighbour that can take its place: the
// next one, else the previous one, null when the list is now empty. The load cases must point back
// to this action, because Delete_Lastfall moves first_lastfall on through that pointer.
Einwirkung* Delete_Einwirkung(Einwirkung* e) {
  if (e == nullptr) return nullptr;
  while (e->first_lastfall != nullptr) Delete_Lastfall(e->first_lastfall);
  Einwirkung* answer = e->next != nullptr ? e->next : e->prev;
  if (e->prev != nullptr)
    e->prev->next = e->next;
  else
    g_act.structure.head = e->next;
  if (e->next != nullptr)
    e->next->prev = e->prev;
  else
    g_act.structure.tail = e->prev;
  // The shortcuts would otherwise point to a freed record.
  if (g_act.structure.earthquake_action == e) g_act.structure.earthquake_action = nullptr;
  if (g_act.structure.imperfection_action == e) g_act.structure.imperfection_action = nullptr;
  Release_Einwirkung_Record(e);
  g_act.structure.einwirkung_count--;
  return answer;
}

// Appends a load case to the end of the action. Null when there is no action or no memory for the
// record.
Lastfall* New_Lastfall(int kind, Einwirkung* e) {
  const int number = Get_Max_Lastfall_Number() + 1;
  if (e == nullptr) return nullptr;
  Lastfall* l = new (std::nothrow) Lastfall;
  if (l == nullptr) return nullptr;
  try {
    l->name = Pad_String("neuer Lastfall", kLoadNameLength);
  } catch (const std::bad_alloc&) {
    delete l;
    return nullptr;
  }
  g_act.structure.lastfall_count++;
  l->prev = e->last_lastfall;
  if (e->last_lastfall != nullptr)
    e->last_lastfall->next = l;
  else
    e->first_lastfall = l;
  e->last_lastfall = l;

  l->number = number;
  l->kind = kind;
  l->einwirkung = e;
  l->einwirkung_index = Get_Einwirkung_Index(e);
  Renew_Display_Text(l);
  // Without objects the load case is still valid, just without wall loads; Sync_Wandlasten builds
  // the array once objects exist.
  if (Make_Zero_Wandlasten(l->wandlasten)) {
    l->has_wandlasten = true;
    l->wandlast_count = static_cast<int32_t>(l->wandlasten.size());
  }
  return l;
}

Lastfall* Delete_Lastfall(Lastfall* l) {
  if (l == nullptr) return nullptr;
  Einwirkung* e = l->einwirkung;
  // Chosen before the delete, while the links can still be read.
  Lastfall* answer = l->next != nullptr ? l->next : l->prev;
  if (l->prev != nullptr)
    l->prev->next = l->next;
  else if (e != nullptr)
    e->first_lastfall = l->next;
  if (l->next != nullptr)
    l->next->prev = l->prev;
  else if (e != nullptr)
    e->last_lastfall = l->prev;
  delete l;
  g_act.structure.lastfall_count--;
  return answer;
}

// Swaps the action with its neighbour; only the sign of direction counts, and at the end of the
// list nothing happens. Numbers and the load cases' einwirkung_index keep their old values until
// Renumber_Loadstructure runs.
void Move_Einwirkung(Einwirkung* e, int direction) {
  if (e == nullptr || direction == 0) return;
  Einwirkung* a;  // the first of the two swapped neighbours
  if (direction < 0) {
    if (e->prev == nullptr) return;
    a = e->prev;
  } else {
    if (e->next == nullptr) return;
    a = e;
  }
  // Moving up, b is e itself; moving down, b is its successor. For the order 1, 2, 3, moving 3 up
  // gives a = 2 and b = 3, and the result is 1, 3, 2.
  Einwirkung* b = a->next;
  // Swap the neighbours a, b (a before b).
  Einwirkung* before = a->prev;
  // Both outer neighbours are read first, since the links that lead to them are overwritten below.
  Einwirkung* after = b->next;
  if (before != nullptr) before->next = b; else g_act.structure.head = b;
  if (after != nullptr) after->prev = a; else g_act.structure.tail = a;
  b->prev = before;
  b->next = a;
  a->prev = b;
  a->next = after;
}

// The same swap within one action: the first load case does not move up into the previous action.
void Move_Lastfall(Lastfall* l, int direction) {
  if (l == nullptr || direction == 0 || l->einwirkung == nullptr) return;
  Einwirkung* e = l->einwirkung;
  Lastfall* a;
  if (direction < 0) {
    if (l->prev == nullptr) return;
    a = l->prev;
  } else {
    if (l->next == nullptr) return;
    a = l;
  }
  Lastfall* b = a->next;
  Lastfall* before = a->prev;
  Lastfall* after = b->next;
  if (before != nullptr) before->next = b; else e->first_lastfall = b;
  if (after != nullptr) after->prev = a; else e->last_lastfall = a;
  b->prev = before;
  b->next = a;
  a->prev = b;
  a->next = after;
}

// Here einwirkung_index is the wanted place and einwirkung the present owner; index 2 means the
// third action in the list. The index must fit the current order, so after actions were moved or
// deleted, renumber first.
void Move_Lastfall_to_Einwirkung(Lastfall* l) {
  if (l == nullptr || l->einwirkung_index < 0) return;
  Einwirkung* target = g_act.structure.head;
  for (int i = 0; i < l->einwirkung_index && target != nullptr; ++i) target = target->next;
  if (target == nullptr || target == l->einwirkung) return;
  // A generated action takes in no load cases; the index goes back to the present owner so that
  // both agree again.
  if (target->generated != 0) {
    l->einwirkung_index = Get_Einwirkung_Index(l->einwirkung);
    return;
  }
  Einwirkung* own = l->einwirkung;
  if (l->prev != nullptr) l->prev->next = l->next; else own->first_lastfall = l->next;
  if (l->next != nullptr) l->next->prev = l->prev; else own->last_lastfall = l->prev;
  // The load case goes to the end of the target's list. The total count stays the same, as nothing
  // is created or deleted.
  l->prev = target->last_lastfall;
  l->next = nullptr;
  if (target->last_lastfall != nullptr) target->last_lastfall->next = l; else target->first_lastfall = l;
  target->last_lastfall = l;
  l->einwirkung = target;
}

// Answers 1 for a generated action and for a permanent one that holds a load case of kind
// LFA_ERDDRUCK. In an action of another type such a load case does not count.
int Is_Einwirkung_Protected(const Einwirkung* e) {
  if (e == nullptr) return 0;
  if (e->generated != 0) return 1;
  if (e->type != EWT_STAENDIG) return 0;
  for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
    if (l->kind == LFA_ERDDRUCK) return 1;
  return 0;
}

// Answers the first permanent action or creates one. A new one is appended at the end of the list.
Einwirkung* Get_Permanent_Einwirkung() {
  for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next)
    if (e->type == EWT_STAENDIG) return e;
  Einwirkung* e = New_Einwirkung();
  if (e == nullptr) return nullptr;
  // Set before the name, so the display text made there reads "1: ständige Lasten". Other actions
  // may hold number 1 as well until the next renumbering.
  e->number = 1;
  // New_Einwirkung gives this type only to the first action in the list, so it is set here for the
  // other cases.
  e->type = EWT_STAENDIG;
  Set_Einwirkung_Name(e, "ständige Lasten");
  e->kled = Get_Default_KLED(e->type, e->category);
  Set_Einwirkung_Factors(e);
  return e;
}

void Renumber_Loadstructure() {
  // The counters are a for actions, n for load cases and p for the list position. Three actions
  // with 2, 1 and 1 load cases, the second with icon 6, get the numbers 1, 0, 2; the load cases
  // run 1 to 4. The positions 0, 1, 2 include the icon 6 action, as in Get_Einwirkung_Index.
  int a = 1, n = 1, p = 0;
  for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next, ++p) {
    if (e->icon == 6) {
      e->number = 0;
    } else {
      e->number = a++;
    }
    Renew_Display_Text(e);
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      l->number = n++;
      Renew_Display_Text(l);
      l->einwirkung_index = p;
    }
  }
}

// Brings each load case's wall loads into the current object order. Values follow their object,
// new objects start at zero and entries of removed objects drop out: with objects A, B, C and old
// entries for C and X, the result is A and B at zero and C with its old values.
void Sync_Wandlasten() {
  // Without objects the arrays stay as they are and are not emptied.
  if (Get_Objekt_Count() <= 0) return;
  std::vector<Objekt*> sorted;
  try {
    sorted = Get_Sorted_Objects();
  } catch (const std::bad_alloc&) {
    return;
  }
  if (sorted.empty()) return;
  std::unordered_map<const Objekt*, std::size_t> position;
  try {
    for (std::size_t i = 0; i < sorted.size(); ++i) position[sorted[i]] = i;
  } catch (const std::bad_alloc&) {
    return;
  }
  for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next) {
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) {
      // Already in the order of the elements: the array stays where it is,
      // so that a page's fields bound to its values (the load-case page)
      // keep their place through a save.
      const bool in_order = l->wandlasten.size() == sorted.size() &&
                            std::equal(sorted.begin(), sorted.end(), l->wandlasten.begin(),
                                       [](const Objekt* o, const Lastfall_Wandlast& w) { return w.objekt == o; });
      if (in_order) {
        l->has_wandlasten = true;
        l->wandlast_count = static_cast<int32_t>(l->wandlasten.size());
        continue;
      }
      // The new array is built aside, so the old one remains whole if memory runs out.
      std::vector<Lastfall_Wandlast> neu;
      try {
        neu.reserve(sorted.size());
      } catch (const std::bad_alloc&) {
        return;  // the load cases done so far keep their new arrays
      }
      // The space is already reserved, so these insertions need no further memory and can stand
      // outside the try block.
      for (Objekt* o : sorted) neu.push_back(Lastfall_Wandlast{o, 0.0, 0.0, 0.0});
      for (const Lastfall_Wandlast& w : l->wandlasten) {
        // Entries emptied by Drop_Objekt_Wandlasten have no object any more and are left out.
        if (w.objekt == nullptr) continue;
        auto it = position.find(w.objekt);
        if (it == position.end()) continue;  // object gone
        Lastfall_Wandlast& t = neu[it->second];
        t.H = w.H;
        t.qa = w.qa;
        t.qe = w.qe;
      }
      // From here on, pointers into the load case's former array are invalid.
      l->wandlasten.swap(neu);
      l->has_wandlasten = true;
      l->wandlast_count = static_cast<int32_t>(l->wandlasten.size());
    }
  }
}

// Entries are matched by address alone, so this must run before the object's memory can be used
// again; a new object at the same address would otherwise take over the old loads. The array keeps
// its length until the next Sync_Wandlasten.
void Drop_Objekt_Wandlasten(const Objekt* objekt) {
  if (objekt == nullptr) return;
  for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next)
    for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next)
      for (Lastfall_Wandlast& w : l->wandlasten)
        if (w.objekt == objekt) w.objekt = nullptr;
}

// One entry per action in list order, so a position here equals Get_Einwirkung_Index. The texts
// are copies; after a change the list has to be requested again.
const Choice_List& Make_Einwirkung_Choice_List() {
  g_act.choice_list.clear();
  try {
    for (Einwirkung* e = g_act.structure.head; e != nullptr; e = e->next)
      g_act.choice_list.emplace_back(e->generated != 0 ? kFarbe_Generiert : kFarbe_Schwarz, e->display_text);
  } catch (const std::bad_alloc&) {
    // An incomplete list is not handed out; the pickers get an empty one.
    g_act.choice_list.clear();
  }
  return g_act.choice_list;
}

}  // namespace kuvo
