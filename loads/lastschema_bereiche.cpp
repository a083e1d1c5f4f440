/*
 * Checks the edge distances of a slab against their ranges and the building's extent, and returns
 * the first finding as a German message, or an empty string when there is none.
 */
#include "loads/lastschema_bereiche.h"

namespace kuvo {

namespace {

// A sum equal to L is refused too, while a negative distance offsets a positive one: -1 + 10.5 =
// 9.5 passes for L = 10.
std::string Paar_Fehler(const Field_Range& a, double va, const Field_Range& b, double vb, const char* ausdehnung,
                        double L) {
  // Finite and less: a nan in any of them is no slab either.
  if (va + vb < L) return std::string();
  return std::string(a.field) + " + " + b.field + " = " + Range_Number_Text(va) + " + " + Range_Number_Text(vb) +
         " = " + Range_Number_Text(va + vb) + " m muss kleiner sein als die " + ausdehnung + " = " +
         Range_Number_Text(L) + " m";
}

}  // namespace

std::string Lastschema_Randpaar_Fehler(double links, double oben, double rechts, double unten, double Lx, double Ly) {
  using namespace lastschema_bereich;
  std::string f = Paar_Fehler(kRand_links, links, kRand_rechts, rechts, "Gebäudelänge Lx", Lx);
  // Runs only when the x direction passed, so a slab failing in both directions reports Lx alone.
  if (f.empty()) f = Paar_Fehler(kRand_oben, oben, kRand_unten, unten, "Gebäudebreite Ly", Ly);
  return f;
}

std::string Lastschema_Rand_Fehler(double links, double oben, double rechts, double unten, double Lx, double Ly) {
  using namespace lastschema_bereich;
  std::string f = First_Out_Of_Range(
      {{kRand_links, links}, {kRand_oben, oben}, {kRand_rechts, rechts}, {kRand_unten, unten}});
  // Edges within range can still fail as a pair: 6 + 5 = 11 is not below Lx = 10.
  if (f.empty()) f = Lastschema_Randpaar_Fehler(links, oben, rechts, unten, Lx, Ly);
  return f;
}

}  // namespace kuvo
