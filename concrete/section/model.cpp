// Section object model: creation, numbering, access and destruction of
// sections, groups, edges and nodes; the analysis switch word and the
// pre-strain queries.
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// Builds and tears down the object tree of a section. A section holds four pointer lists (nodes,
// edges, stress-strain lines, groups), and its destructor destroys what they hold. Groups and
// edges also point at each other's parts by counted references, taken on creation or insertion and
// given back on destruction. The usual order is to create nodes and lines first, then edges and
// groups, and to append each to the section, which numbers it. The switch word at the end decides
// whether pre-strain blocks count, both when a group stores one and when one is evaluated.
const ObjectTypeInfo kTypQuerschnitt = {"Querschnitt", "Q", 4};
const ObjectTypeInfo kTypGruppe = {"Querschnittsgruppe", "G", 3};
const ObjectTypeInfo kTypKante = {"Querschnittskante", "E", 2};
const ObjectTypeInfo kTypKnoten = {"Querschnittsknoten", "N", 1};

// Valid only for objects that begin with an ObjectHeader, since the pointer is cast without a
// check.
ObjectHeader* H(void* object) { return static_cast<ObjectHeader*>(object); }

// Header and identifier of a new object of the model.
void Init_Objekt(ObjectHeader* header, std::int32_t* id_field, const ObjectTypeInfo* type, std::int32_t id) {
  // The header must be set up before AddObjectRef or the numbering touches the object; the
  // creators therefore call this right after the allocation.
  InitObjectHeader(header, type, nullptr, 0);
  *id_field = id;
}

// Element numbering of a section: 0 or negative takes the next number, a
// larger number raises the section's largest; the element is appended.
int Add_BTN_Element(BTN_Querschnitt* q, PtrArray* list, void* element) {
  // The element number lives in the header's user data and is separate from the id that Match_Id
  // compares. With max_nummer at 5, an element numbered 0 becomes 6, one numbered 9 raises the
  // maximum to 9, and one numbered 3 is appended as it is, with no test for duplicates.
  if (q == nullptr || list == nullptr || element == nullptr) return 0;
  // The user data is unsigned; a value above the signed 32-bit range turns negative here and
  // counts as not numbered.
  std::int32_t n = static_cast<std::int32_t>(GetObjectUserData(H(element)));
  if (n <= 0) {
    q->max_nummer += 1;
    SetObjectUserData(H(element), static_cast<std::uint32_t>(q->max_nummer));
  } else if (n > q->max_nummer) {
    q->max_nummer = n;
  }
  std::int32_t index = GetPtrArrayCount(list);
  SetPtrArrayItem(list, index, element);
  // Reading the slot back is how a failed append is noticed. On 0 the element is not in the list,
  // so the section's destructor will not reach it and it stays with the caller.
  return GetPtrArrayItem(list, index) == element ? 1 : 0;
}

// Callback for FindPtrArrayItem; key points to a 32-bit id. Empty slots simply do not match, so a
// list with null entries can be searched.
int Match_Id(const void* item, const void* key) {
  return item != nullptr && GetObjectId(item) == *static_cast<const std::int32_t*>(key);
}

// Common constructor of the four group kinds: 0 points, 1 area edges, 2 circle, 3 line elements.
// The kind decides which member of teil is used, a list for 0, 1 and 3 or the centre node for 2,
// and later code relies on it before reading teil. A group cannot exist without a stress-strain
// line, on which it holds a reference.
Querschnittsgruppe* Create_Gruppe(std::int32_t id, std::int32_t kind, Spannungsdehnungslinie* linie) {
  if (linie == nullptr) return nullptr;
  auto* g = static_cast<Querschnittsgruppe*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Querschnittsgruppe)));
  if (g == nullptr) return nullptr;
  Init_Objekt(&g->header, &g->id, &kTypGruppe, id);
  g->kind = kind;
  g->linie = linie;
  AddObjectRef(&linie->header);
  // Neutral start values: factor 1.0 and a pre-strain plane that is zero at each point.
  g->faktor = {0, 1.0};
  g->vordehnung = {0.0, 0.0, 0.0, 0};
  if (kind != 2) {
    g->teil.liste = CreatePtrArray(0);
    if (g->teil.liste == nullptr) {
      // The group's destructor also gives back the reference on the line taken above; a plain free
      // would leave that count too high. It skips the list when it is null.
      Destroy_BTN_Querschnittsgruppe(g);
      return nullptr;
    }
  }
  return g;
}

// Kind filter behind the list getters. Asking a group for entries of another kind gives null, so
// the getters answer null or a count of 0 instead of casting foreign entries to the wrong type.
const PtrArray* Liste(const Querschnittsgruppe* g, std::int32_t kind) {
  if (g == nullptr || g->kind != kind) return nullptr;
  return g->teil.liste;
}

}  // namespace

// Works without knowing the type, but only for objects whose 32-bit id directly follows the
// header. A null object gives 0, which cannot be told from a real id of 0.
std::int32_t GetObjectId(const void* object) {
  if (object == nullptr) return 0;
  // The identifier is the field right after the common header.
  std::int32_t id;
  // Copying the bytes avoids reading through a pointer of a type the object was not declared with.
  std::memcpy(&id, static_cast<const unsigned char*>(object) + sizeof(ObjectHeader), sizeof id);
  return id;
}

// The user area begins directly behind the section structure in the same allocation, so it lives
// and dies with the section and must not be freed on its own. A section created with size 0 has
// none and gives null.
unsigned char* Get_BTN_Querschnitt_Benutzerdaten(BTN_Querschnitt* q) {
  if (q == nullptr || q->user_size <= 0) return nullptr;
  return reinterpret_cast<unsigned char*>(q + 1);
}

// One zeroed block holds the section and its user bytes. With user_size 16 the block is the
// structure plus 16 bytes; a negative size is taken as 0 before the addition, which would
// otherwise shrink the block below the structure.
BTN_Querschnitt* Create_BTN_QuerschnittEx(std::int32_t id, std::int32_t user_size) {
  if (user_size < 0) user_size = 0;
  auto* q = static_cast<BTN_Querschnitt*>(
      Mem_Calloc(KUVO_HERE, 1, sizeof(BTN_Querschnitt) + static_cast<std::size_t>(user_size)));
  if (q == nullptr) return nullptr;
  Init_Objekt(&q->header, &q->id, &kTypQuerschnitt, id);
  q->user_size = user_size;
  q->linienfaktor = 1.0;
  Set_BTN_Resultantenfaktoren(q, nullptr);
  q->knoten = CreatePtrArray(0);
  q->kanten = CreatePtrArray(0);
  q->linien = CreatePtrArray(0);
  q->gruppen = CreatePtrArray(0);
  if (q->knoten == nullptr || q->kanten == nullptr || q->linien == nullptr || q->gruppen == nullptr) {
    // Some of the four lists may exist already. The destructor skips null lists, so it can clean
    // up any mixture of created and failed ones.
    Destroy_BTN_Querschnitt(q);
    return nullptr;
  }
  return q;
}

Querschnittsgruppe* Create_BTN_Querschnittspunktgruppe(std::int32_t id, Spannungsdehnungslinie* linie) {
  return Create_Gruppe(id, 0, linie);
}
Querschnittsgruppe* Create_BTN_Querschnittsflaeche(std::int32_t id, Spannungsdehnungslinie* linie) {
  return Create_Gruppe(id, 1, linie);
}
Querschnittsgruppe* Create_BTN_Querschnittsliniengruppe(std::int32_t id, Spannungsdehnungslinie* linie) {
  return Create_Gruppe(id, 3, linie);
}
// The circle keeps its centre node in teil instead of a list and holds a reference on it. The sign
// of the radius is stored unchanged; the sampling in modes.cpp walks the circle in the opposite
// direction when it is negative.
Querschnittsgruppe* Create_BTN_Querschnittskreis(std::int32_t id, Spannungsdehnungslinie* linie,
                                                 Querschnittsknoten* zentrum, double radius) {
  if (linie == nullptr || zentrum == nullptr) return nullptr;
  Querschnittsgruppe* g = Create_Gruppe(id, 2, linie);
  if (g == nullptr) return nullptr;
  g->teil.zentrum = zentrum;
  AddObjectRef(&zentrum->header);
  g->radius = radius;
  return g;
}

// An edge needs both end nodes and takes a reference on each; if both are the same node, that node
// is counted twice and released twice. The edge must therefore be destroyed before its nodes.
Querschnittskante* Create_BTN_Querschnittskante(std::int32_t id, Querschnittsknoten* anf, Querschnittsknoten* end,
                                                double stich) {
  if (anf == nullptr || end == nullptr) return nullptr;
  auto* k = static_cast<Querschnittskante*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Querschnittskante)));
  if (k == nullptr) return nullptr;
  Init_Objekt(&k->header, &k->id, &kTypKante, id);
  // The type is fixed here from stich: 0 for a straight edge, 1 for any nonzero value. Code that
  // changes stich later has to keep typ in step.
  k->typ = (stich != 0.0) ? 1 : 0;  // -0.0 compares equal to 0: straight
  k->anf = anf;
  k->end = end;
  AddObjectRef(&anf->header);
  AddObjectRef(&end->header);
  k->stich = stich;
  return k;
}

Querschnittsknoten* Create_BTN_Querschnittsknoten(std::int32_t id, double y, double z) {
  auto* k = static_cast<Querschnittsknoten*>(Mem_Calloc(KUVO_HERE, 1, sizeof(Querschnittsknoten)));
  if (k == nullptr) return nullptr;
  Init_Objekt(&k->header, &k->id, &kTypKnoten, id);
  // Both coordinate pairs start equal. Set_BTN_Querschnittsknoten later moves only y and z, so yl
  // and zl keep the values given here.
  k->y = k->yl = y;
  k->z = k->zl = z;
  return k;
}

// This and the next three functions append to one list each but share max_nummer, so automatic
// numbers run across all four element types: a first node gets 1 and an edge added next gets 2. No
// reference is taken, because the section's destructor destroys the elements outright.
int Add_BTN_Querschnittsknoten(BTN_Querschnitt* q, Querschnittsknoten* k) {
  return q ? Add_BTN_Element(q, q->knoten, k) : 0;
}
int Add_BTN_Querschnittskante(BTN_Querschnitt* q, Querschnittskante* k) {
  return q ? Add_BTN_Element(q, q->kanten, k) : 0;
}
int Add_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, Spannungsdehnungslinie* l) {
  return q ? Add_BTN_Element(q, q->linien, l) : 0;
}
int Add_BTN_Querschnittsgruppe(BTN_Querschnitt* q, Querschnittsgruppe* g) {
  return q ? Add_BTN_Element(q, q->gruppen, g) : 0;
}

// Adds a node with an area to a point group. The small record allocated here belongs to the group,
// while the node is only referenced. Null is returned for a group of another kind, a missing node
// or a failed append.
BTN_Querschnittspunkt* Add_BTN_Querschnittspunkt(Querschnittsgruppe* g, Querschnittsknoten* k, double flaeche) {
  if (g == nullptr || g->kind != 0 || k == nullptr || g->teil.liste == nullptr) return nullptr;
  auto* p = static_cast<BTN_Querschnittspunkt*>(Mem_Calloc(KUVO_HERE, 1, sizeof(BTN_Querschnittspunkt)));
  if (p == nullptr) return nullptr;
  p->knoten = k;
  p->flaeche = flaeche;
  std::int32_t index = GetPtrArrayCount(g->teil.liste);
  SetPtrArrayItem(g->teil.liste, index, p);
  if (GetPtrArrayItem(g->teil.liste, index) != p) {
    // The reference on the node is taken only after the append is confirmed, so this path has
    // nothing to undo but the record.
    Mem_Free(KUVO_HERE, p);
    return nullptr;
  }
  AddObjectRef(&k->header);
  return p;
}

// An area stores the edge pointer itself without a record of its own, which is why the group's
// destructor only releases it. The order of the calls is the order of the outline, since sampling
// reads the start nodes in list order.
int Add_BTN_Flaechenkante(Querschnittsgruppe* g, Querschnittskante* k) {
  if (g == nullptr || g->kind != 1 || k == nullptr || g->teil.liste == nullptr) return 0;
  std::int32_t index = GetPtrArrayCount(g->teil.liste);
  SetPtrArrayItem(g->teil.liste, index, k);
  if (GetPtrArrayItem(g->teil.liste, index) != k) return 0;
  AddObjectRef(&k->header);
  return 1;
}

// Same pattern as for points: the group owns the record with the thickness and holds a reference
// on the edge, taken only once the record is in the list.
BTN_Querschnittslinie* Add_BTN_Querschnittslinie(Querschnittsgruppe* g, Querschnittskante* k, double dicke) {
  if (g == nullptr || g->kind != 3 || k == nullptr || g->teil.liste == nullptr) return nullptr;
  auto* e = static_cast<BTN_Querschnittslinie*>(Mem_Calloc(KUVO_HERE, 1, sizeof(BTN_Querschnittslinie)));
  if (e == nullptr) return nullptr;
  e->kante = k;
  e->dicke = dicke;
  std::int32_t index = GetPtrArrayCount(g->teil.liste);
  SetPtrArrayItem(g->teil.liste, index, e);
  if (GetPtrArrayItem(g->teil.liste, index) != e) {
    Mem_Free(KUVO_HERE, e);
    return nullptr;
  }
  AddObjectRef(&k->header);
  return e;
}

Querschnittsgruppe* Get_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, std::int32_t i) {
  return q ? static_cast<Querschnittsgruppe*>(GetPtrArrayItem(q->gruppen, i)) : nullptr;
}
std::int32_t Get_BTN_Anzahl_Querschnittsgruppen(const BTN_Querschnitt* q) {
  return q && q->gruppen ? GetPtrArrayCount(q->gruppen) : 0;
}
Querschnittsknoten* Get_BTN_Querschnittsknoten(const BTN_Querschnitt* q, std::int32_t i) {
  return q ? static_cast<Querschnittsknoten*>(GetPtrArrayItem(q->knoten, i)) : nullptr;
}
std::int32_t Get_BTN_Anzahl_Querschnittsknoten(const BTN_Querschnitt* q) {
  return q && q->knoten ? GetPtrArrayCount(q->knoten) : 0;
}
// Searches by the id given at creation, not by the number that appending assigns. The position
// found is dropped; a missing section or list gives null.
Querschnittsgruppe* Find_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, std::int32_t id) {
  if (q == nullptr || q->gruppen == nullptr) return nullptr;
  std::int32_t index;
  return static_cast<Querschnittsgruppe*>(FindPtrArrayItem(q->gruppen, &id, Match_Id, &index));
}
Spannungsdehnungslinie* Find_BTN_Spannungsdehnungslinie(const BTN_Querschnitt* q, std::int32_t id) {
  if (q == nullptr || q->linien == nullptr) return nullptr;
  std::int32_t index;
  return static_cast<Spannungsdehnungslinie*>(FindPtrArrayItem(q->linien, &id, Match_Id, &index));
}
BTN_Querschnittspunkt* Get_BTN_Querschnittspunkt(const Querschnittsgruppe* g, std::int32_t i) {
  const PtrArray* a = Liste(g, 0);
  return a ? static_cast<BTN_Querschnittspunkt*>(GetPtrArrayItem(a, i)) : nullptr;
}
std::int32_t Get_BTN_Anzahl_Querschnittspunkte(const Querschnittsgruppe* g) {
  const PtrArray* a = Liste(g, 0);
  return a ? GetPtrArrayCount(a) : 0;
}
Querschnittskante* Get_BTN_Flaechenkante(const Querschnittsgruppe* g, std::int32_t i) {
  const PtrArray* a = Liste(g, 1);
  return a ? static_cast<Querschnittskante*>(GetPtrArrayItem(a, i)) : nullptr;
}
std::int32_t Get_BTN_Anzahl_Flaechenkanten(const Querschnittsgruppe* g) {
  const PtrArray* a = Liste(g, 1);
  return a ? GetPtrArrayCount(a) : 0;
}
BTN_Querschnittslinie* Get_BTN_Querschnittslinie(const Querschnittsgruppe* g, std::int32_t i) {
  const PtrArray* a = Liste(g, 3);
  return a ? static_cast<BTN_Querschnittslinie*>(GetPtrArrayItem(a, i)) : nullptr;
}
std::int32_t Get_BTN_Anzahl_Querschnittslinien(const Querschnittsgruppe* g) {
  const PtrArray* a = Liste(g, 3);
  return a ? GetPtrArrayCount(a) : 0;
}

int Set_BTN_Querschnittsknoten(Querschnittsknoten* k, double y, double z) {
  if (k == nullptr) return 0;
  k->y = y;
  k->z = z;
  return 1;
}

// Returns the factor that was in force, so a caller can set one for a while and put the old one
// back with a second call. With a null argument nothing changes and the neutral factor comes back.
BTN_Gruppenfaktor Set_BTN_Gruppe_Faktor(Querschnittsgruppe* g, const BTN_Gruppenfaktor* neu) {
  if (g == nullptr || neu == nullptr) return {0, 1.0};
  BTN_Gruppenfaktor alt = g->faktor;
  g->faktor = *neu;
  return alt;
}

// The section's switch word is read at the moment of this call. If bit 0x10000 is off there or in
// the block, or the three coefficients are all 0, zeros are stored and the result is still 1.
// Switching the bit on afterwards does not bring the block back; it has to be set again.
int Set_BTN_Gruppe_Vordehnung(const BTN_Querschnitt* q, Querschnittsgruppe* g, const BTN_Vordehnung* block) {
  if (g == nullptr) return 0;
  if (Check_BTN_Vordehnung(q, block)) {
    g->vordehnung = *block;
  } else {
    g->vordehnung = {0.0, 0.0, 0.0, 0};
  }
  return 1;
}

// Gives back what the group holds. Nodes, edges and the line must still exist at this point,
// because releasing a reference works on their headers.
void Destroy_BTN_Querschnittsgruppe(Querschnittsgruppe* g) {
  if (g == nullptr) return;
  if (g->kind == 2) {
    if (g->teil.zentrum) ReleaseObjectRef(&g->teil.zentrum->header);
  } else if (g->teil.liste != nullptr) {
    PtrArray* a = g->teil.liste;
    for (std::int32_t i = 0; i < GetPtrArrayCount(a); ++i) {
      void* item = GetPtrArrayItem(a, i);
      if (item == nullptr) continue;
      if (g->kind == 0) {
        auto* p = static_cast<BTN_Querschnittspunkt*>(item);
        if (p->knoten) ReleaseObjectRef(&p->knoten->header);
        Mem_Free(KUVO_HERE, p);
      } else if (g->kind == 1) {
        ReleaseObjectRef(H(item));
      } else if (g->kind == 3) {
        auto* e = static_cast<BTN_Querschnittslinie*>(item);
        if (e->kante) ReleaseObjectRef(&e->kante->header);
        Mem_Free(KUVO_HERE, e);
      }
    }
    DestroyPtrArray(a);
  }
  if (g->linie) ReleaseObjectRef(&g->linie->header);
  Mem_Free(KUVO_HERE, g);
}

void Destroy_BTN_Querschnittskante(Querschnittskante* k) {
  if (k == nullptr) return;
  if (k->anf) ReleaseObjectRef(&k->anf->header);
  if (k->end) ReleaseObjectRef(&k->end->header);
  Mem_Free(KUVO_HERE, k);
}

void Destroy_BTN_Querschnittsknoten(Querschnittsknoten* k) { Mem_Free(KUVO_HERE, k); }

// The order follows the references: groups point at lines, edges and nodes, and edges point at
// nodes. Each user goes before what it uses, so the releases still find live headers. The user
// bytes vanish with the section's own block.
void Destroy_BTN_Querschnitt(BTN_Querschnitt* q) {
  if (q == nullptr) return;
  auto each = [](PtrArray* a, auto destroy) {
    if (a == nullptr) return;
    for (std::int32_t i = 0; i < GetPtrArrayCount(a); ++i) destroy(GetPtrArrayItem(a, i));
    DestroyPtrArray(a);
  };
  each(q->gruppen, [](void* p) { Destroy_BTN_Querschnittsgruppe(static_cast<Querschnittsgruppe*>(p)); });
  each(q->linien, [](void* p) {
    auto* l = static_cast<Spannungsdehnungslinie*>(p);
    // Standard lines are shared beyond this section and must survive it. The flag alone does not
    // decide: the lookup by name must return this very object, so a line that carries the flag but
    // is a separate object is destroyed.
    if (l != nullptr && (l->typ & 0x8000u) != 0 && Find_BTN_Standard_Spannungsdehnungslinie(l->name) == l) return;
    Destroy_BTN_Spannungsdehnungslinie(l);
  });
  each(q->kanten, [](void* p) { Destroy_BTN_Querschnittskante(static_cast<Querschnittskante*>(p)); });
  each(q->knoten, [](void* p) { Destroy_BTN_Querschnittsknoten(static_cast<Querschnittsknoten*>(p)); });
  Mem_Free(KUVO_HERE, q);
}

// ---------------------------------------------------------------------------
// Switch word and pre-strain queries

void Set_BTN_Berechnungsschalter(BTN_Querschnitt* q, std::int32_t word) {
  if (q != nullptr) q->schalter = word;
}
std::int32_t Get_BTN_Berechnungsschalter(const BTN_Querschnitt* q) { return q != nullptr ? q->schalter : 0; }

int Check_BTN_Querschnitt_Vordehnung(const BTN_Querschnitt* q) {
  // For a null section the switch getter gives 0 and the && stops there, so q->state is not read.
  // Do not swap the two tests.
  return (Get_BTN_Berechnungsschalter(q) & 0x10000) != 0 && (q->state & kBTN_Vordehnung_aktiv) != 0;
}

// A block counts only if its own bit 0x10000 is set and at least one coefficient is nonzero; {0,
// 0, 0, 0x10000} is treated as no pre-strain.
int Check_BTN_Vordehnungsblock(const BTN_Vordehnung* block) {
  if (block == nullptr || (block->flags & 0x10000) == 0) return 0;
  return block->p0 != 0.0 || block->p1 != 0.0 || block->p2 != 0.0;
}

int Check_BTN_Vordehnung(const BTN_Querschnitt* q, const BTN_Vordehnung* block) {
  return (Get_BTN_Berechnungsschalter(q) & 0x10000) != 0 && Check_BTN_Vordehnungsblock(block);
}

// Pre-strain as a plane over y and z. With p0 = 0.001, p1 = 0.002, p2 = 0 and y = 0.5 it gives
// 0.002 when both switches are on, and 0 otherwise.
double Calc_BTN_Vordehnung(const BTN_Querschnitt* q, const BTN_Vordehnung* block, double y, double z) {
  if (!Check_BTN_Vordehnung(q, block)) return 0.0;
  return block->p0 + block->p1 * y + block->p2 * z;
}

}  // namespace kuvo
