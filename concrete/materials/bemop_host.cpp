// Host hooks of the concrete option tables.
#include "concrete/materials/bemop_host.h"

#include <initializer_list>

#include "concrete/materials/edbemop.h"
#include "codes/anwendung.h"

namespace kuvo {

namespace {

// An empty list gives 0, and a kind code listed twice would be counted twice.
int Summe(std::initializer_list<int> kinds) {
  int n = 0;
  for (int k : kinds) n += Get_Host_Object_Count(k);
  return n;
}

bool Flaechenposition(int application) {
  switch (application) {
    case 889: case 206: case 897: case 902: case 916: case 925: case 938: case 947: return true;
    default: return false;
  }
}

bool Stabanwendung(int application) {
  switch (application) {
    case 103: case 104: case 105: case 114: case 115: case 121: case 220: case 242: return true;
    default: return false;
  }
}

// The wall tables choose by the host's own number; the member tables by the
// number of the member-option library (851 taken as 94).
int Zaehle_Wand(std::initializer_list<int> kinds) {
  // An area-position application gets the sum, the rest get 1 without asking the host. With the
  // hook answering 0, application 889 makes Count_Checks_DIN add five zeros and return 0, while
  // 851 returns 1.
  return Flaechenposition(Bemessungs_Anwendungsnummer()) ? Summe(kinds) : 1;
}

int Zaehle_Stab(std::initializer_list<int> kinds) {
  return Stabanwendung(Get_Stab_Anwendungsnummer()) ? Summe(kinds) : 1;
}

}  // namespace

int Get_Host_Object_Count(int /*kind*/) { return 0; }

// Neither pointer is read or written, so null is accepted and a caller has to set the density
// itself.
int Get_Host_Stab_Preset(const Stab_BemeOps* /*ops*/, double* /*density*/) { return -1; }

int Count_Checks_DIN() { return Zaehle_Wand({31, 32, 33, 34, 35}); }
int Count_Checks_DIN_B() { return Zaehle_Wand({61, 62, 63, 64}); }
int Count_Checks_EC2() { return Zaehle_Wand({41, 42, 43, 44}); }
int Count_Checks_EC2_B() { return Zaehle_Wand({91, 92, 93, 94}); }

// The member groups take the kind codes of the matching wall groups and add more: here 37 to 39,
// 71 and 72 on top of 31 to 35.
int Count_Host_Nachweise_30() { return Zaehle_Stab({31, 32, 33, 34, 35, 37, 38, 39, 71, 72}); }
int Count_Host_Nachweise_40() { return Zaehle_Stab({41, 42, 43, 44, 47, 48, 49, 81, 82}); }
int Count_Host_Nachweise_60() { return Zaehle_Stab({61, 62, 63, 64, 67, 68, 69}); }
int Count_Host_Nachweise_90() { return Zaehle_Stab({91, 92, 93, 94, 97, 98, 99}); }

}  // namespace kuvo
