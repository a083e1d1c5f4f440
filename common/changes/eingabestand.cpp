#include "common/changes/eingabestand.h"

#include <algorithm>
#include <vector>

namespace kuvo {
namespace {
// The change count and the writers of the inputs kept outside the project file.
struct Change_Record {
  uint64_t stand = 1;
  std::vector<Eingaben_Beitrag> beitraege;
};
Change_Record& Record() {
  // Process state: one count for the one model of the process; it only
  // grows, and the writers are given once at start-up.
  static Change_Record record;
  return record;
}
std::vector<Eingaben_Beitrag>& Beitraege() { return Record().beitraege; }
}  // namespace

uint64_t Eingaben_Stand() { return Record().stand; }
void Eingaben_geaendert() { ++Record().stand; }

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
