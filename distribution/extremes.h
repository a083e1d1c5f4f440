// Extreme wall and column loads: per action (characteristic, design and EQU
// factor sets) and over all actions (design situations and serviceability
// combinations after DIN 1055-100 / EN 1990), with the texts naming the load
// cases and actions that produce them, and the extreme slab-corner
// displacements.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/large_block.h"
#include "loads/actions.h"
#include "model/objekt.h"

namespace kuvo {

// Load components of a per-wall load.
enum Komponente : int { K_QA = 0, K_QE = 1, K_H = 2, K_V = 3, K_MA = 4, K_ME = 5, K_VA = 6, K_VE = 7 };
using Komponenten = std::array<double, 8>;
using Zeilen8x8 = std::array<Komponenten, 8>;
using Text = std::optional<std::string>;  // a text, or none

// Head of every load-case text (14 characters).
inline constexpr const char* kTextKopf = "aus Lastfall:\n";
inline constexpr size_t kTextKopfLaenge = 14;
// Longest action text taken whole into a combination text; a longer one is
// named ("Einwirkung …") instead.
inline constexpr size_t kMaxActionText = 860;

struct Objekt_Extremes;
struct Kombination_Quellen;

// One load case of an extreme's combination text: "f*[n]", or "[n]" for the
// factor 1. The terms of one entry form a chain through `next`.
struct Lastfall_Term {
  double factor = 0.0;
  int32_t number = 0;
  int32_t next = -1;
};

// Extremes of one object for one set of values.
//
// The texts naming the load cases and actions of each extreme are kept as
// the terms they are made of while the extremes are searched, and are formed
// only where they are shown or printed (`Entry_Text`): per action a chain of
// load-case terms, over all actions the governing leading action of the
// entry, whose text lists every action taking part with its factor.
struct Objekt_Extremes {
  std::array<int32_t, 16> flag{};  // 0..7 max of component e, 8..15 min of e − 8
  Objekt* objekt = nullptr;
  Zeilen8x8 minRow{};  // row i: state in which component i is smallest
  Zeilen8x8 maxRow{};
  // Entry e's label names every entry whose text it stands for: bit g of
  // `group[e]` (0: no label).
  std::array<uint16_t, 16> group{};
  Text Label(int e) const;

  // How entry e's text is formed. Per action: the first and last load-case
  // term (−1: no text). Over all actions (`kombination` set): `first` is the
  // governing leading action's index in the combination's leader list, or
  // kNurStaendig for the permanent actions alone, or kKeinText.
  static constexpr int32_t kKeinText = -1;
  static constexpr int32_t kNurStaendig = -2;
  static constexpr std::array<int32_t, 16> No_Terms() {
    std::array<int32_t, 16> a{};
    a.fill(kKeinText);
    return a;
  }
  std::array<int32_t, 16> first = No_Terms();
  std::array<int32_t, 16> last = No_Terms();
  std::vector<Lastfall_Term> terms;
  std::array<uint32_t, 16> length{};                 // per action: length of each entry's text, set by the grouping
  std::array<uint64_t, 16> hash{};                   // fingerprint of each entry's text, set by the grouping
  const Kombination_Quellen* kombination = nullptr;  // null: a record per action
  int32_t index = 0;                                 // the record's place in its array
  // Texts given whole (document fixtures); they take precedence.
  std::vector<std::pair<int, std::string>> fixed;

  // Text of entry e (0..15) in the numbering of `flag`, formed now.
  Text Entry_Text(int e) const;
  // The same text written into `out` (its storage reused); false, with `out`
  // empty, when the entry has no text.
  bool Write_Entry_Text(std::string& out, int e) const;
  Text Max_Text(int i) const { return Entry_Text(i); }
  Text Min_Text(int i) const { return Entry_Text(8 + i); }
  bool Has_Entry_Text(int e) const;
  // Sets entry e to a given text (none: no text).
  void Set_Entry_Text(int e, const Text& text);
  // Per action: every entry without text and without terms.
  void Clear_Terms();
  // Per action: the load case as the entry's next term (append 1) or as its
  // only term (append 0); factor 0 adds nothing.
  void Add_LoadCase_Term(int e, double factor, int number, int append);
};

// The records of one set of values, one per object in the order of the
// sorted objects (megabytes for a large storey: kept in blocks of their own).
using Extremes_Array = std::vector<Objekt_Extremes, Large_Block_Allocator<Objekt_Extremes>>;

// What the texts of a combination's records are formed from: the actions
// taking part in list order with their per-action records, the permanent
// ones, and each leading action's factors.
struct Kombination_Quellen {
  std::vector<const Einwirkung*> actions;                    // taking part, list order
  std::vector<const Extremes_Array*> sources;  // their records
  std::vector<const Einwirkung*> permanent_actions;          // the permanent ones (factor 1)
  std::vector<const Extremes_Array*> permanent_sources;
  std::vector<std::vector<double>> factors;  // [leader][action]
};

// Extreme displacements of one slab corner: components ux, uy, uz (m).
struct Eckpunkt_Extremes {
  std::array<std::array<double, 3>, 3> min{};
  std::array<std::array<double, 3>, 3> max{};
  std::array<Text, 3> maxText;
  std::array<Text, 3> minText;
};

// Per action (owned through Einwirkung::extremes).
struct Einwirkung_Extremes {
  Extremes_Array extremes_k;
  Extremes_Array extremes_d;
  Extremes_Array extremes_equ;
  // The EQU factors of most actions are the design factors: their EQU
  // records are then the design records, and `extremes_equ` stays empty.
  bool equ_is_d = false;
  const Extremes_Array& Equ_Records() const { return equ_is_d ? extremes_d : extremes_equ; }
  std::array<Eckpunkt_Extremes, 4> corner_extremes{};
  // Records of a deleted action's arrays, kept apart so that they are never
  // seen as this action's; the set-up of an array takes them over and
  // resets every one of them.
  Extremes_Array spare_k, spare_d, spare_equ;
};
// Sets the records of an array up for the objects in their order (or only
// for those at `positions`, ascending): rows 0, no terms, no labels, no
// combination; `index` is the object's place in `objs`. Records of the last
// run are reused in place.
void Setup_Extremes_Records(Extremes_Array& a, const std::vector<Objekt*>& objs,
                            const std::vector<uint32_t>* positions = nullptr);
// The action's extremes; created empty on first use (from the storage of
// a deleted action's when there is one).
Einwirkung_Extremes& Get_Einwirkung_Extremes(Einwirkung& e);
// Frees the kept storage of deleted actions' extremes.
void Release_Extremes_Pool();

// Component vector of a per-wall load: qa, qe (kN/m), H (kN), L and h (m).
// For a column (or L ≤ 0) only qa and V = qa carry values, the rest are 0.
Komponenten Calc_Load_Components(double qa, double qe, double H, double L, double h, bool column);
// Edge width a of Va and Ve: L/3 up to L = 0.5 m, else 0.25 m.
double Edge_Width(double L);

// Text helpers.
void Append_Text(Text& text, const char* add);
// "%.2f" of a factor, formatted once per calculation.
const std::string& Factor_Text(double factor);
void Append_LoadCase_Term(Text& text, double factor, int number, int append);
int Prefer_On_Tie(int isMax, double current, double candidate, int component, double currentH,
                  double candidateH);
void Group_Extreme_Texts(Objekt_Extremes& rec);
// Whether entries e and g of a record have the same text (compared on their
// terms, without forming the texts).
bool Same_Entry_Text(const Objekt_Extremes& rec, int e, int g);
std::string Join_Extreme_Labels(const std::string& a, const std::string& b);
const char* Extreme_Label(int entry);  // "max qa" … "min Ve"

// Factor sets of an action: 0 k, 1 d, 2 EQU; unfavourable and favourable.
void Get_Factor_Set(const Einwirkung& e, int set, double& fu, double& ff);

// Extremes per action; 1 done, 0 failure (no per-wall loads in the order of
// the sorted objects).
int Calc_Extremes_of_Einwirkung();

// ---- over all actions ------------------------------------------------------
enum Situation_Index : int {
  SIT_KLED0 = 0,  // 0..4: persistent/transient with actions of KLED ≤ index;
                  // records of the timber objects only (the others are not
                  // checked in them)
  SIT_SUV = 5,
  SIT_AG = 6,
  SIT_EB = 7,
  SIT_GBQS = 8,
  SIT_GBHF = 9,
  SIT_GBSL = 10,
  SIT_EQU = 11,
};
// Array of situation s, or null when the situation was not formed; a
// record's `index` is its object's place in the sorted objects.
const Extremes_Array* Get_Situation_Extremes(int s);
// Corner extremes of combination c (0 QS, 1 H, 2 S, 3 earthquake), corner k.
const Eckpunkt_Extremes& Get_Deformation_Extremes(int c, int k);

void Append_Action_Term(Text& text, double factor, const Text& actionText, const std::string& actionName);
int Count_Einwirkungen_of_Type(int type);
int Count_Objects_with_Material(int material);
int Count_Objects_of_Material(int material, int columnFlag);
int Calc_Extremes_of_All();

// The situations' records name the per-action records; when an action's
// extremes are released the situations are no longer formed.
void Forget_Situation_Extremes();
// Releases every extreme of the actions and situations.
void Release_All_Extremes();

}  // namespace kuvo
