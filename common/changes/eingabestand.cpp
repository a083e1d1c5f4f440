#include "common/changes/eingabestand.h"

#include <algorithm>
#include <vector>

namespace kuvo {
namespace {
uint64_t g_stand = 1;
std::vector<Eingaben_Beitrag>& Beitraege() {
  static std::vector<Eingaben_Beitrag> b;
  return b;
}
}  // namespace

uint64_t Eingaben_Stand() { return g_stand; }
void Eingaben_geaendert() { ++g_stand; }

void Add_Eingaben_Beitrag(Eingaben_Beitrag beitrag) {
  if (beitrag == nullptr) return;
  if (std::find(Beitraege().begin(), Beitraege().end(), beitrag) == Beitraege().end())
    Beitraege().push_back(beitrag);
}

void Write_Eingaben_Beitraege(std::string& out) {
  for (Eingaben_Beitrag b : Beitraege()) {
    b(out);
    out += '\n';
  }
}

}  // namespace kuvo
