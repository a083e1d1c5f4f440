// The memory a material keeps during one pass of the checks (see
// Walltype_Module::Beginn_Nachweisdurchgang): work that depends only on a
// record's input, kept by key while a scope lives. Scopes nest; the memory
// is emptied when the outermost one ends; the counters tell what was
// computed and what taken again since the outermost scope began.
//
// Unlike Durchgang_Memo of common/pass_memo.h (one value per key of input
// bytes) the material keeps its own map here, with keys of its own kind.
#pragma once

#include "common/pass_memo.h"

namespace kuvo {

using Durchgang_Zaehler = Memo_Zaehler;

template <class Map, class Zaehler = Durchgang_Zaehler>
struct Durchgang_Tabelle {
  int tiefe = 0;
  Map eintraege;
  Zaehler zaehler;
  bool Aktiv() const { return tiefe > 0; }
  void Beginn() {
    if (tiefe++ == 0) zaehler = {};
  }
  void Ende() {
    if (--tiefe == 0) eintraege.clear();
  }
};

// Base of the scope classes: a scope is neither copied nor assigned.
class Durchgang_Bereich {
 public:
  Durchgang_Bereich() = default;
  Durchgang_Bereich(const Durchgang_Bereich&) = delete;
  Durchgang_Bereich& operator=(const Durchgang_Bereich&) = delete;
};

}  // namespace kuvo
