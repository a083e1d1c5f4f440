// Steel grades and aluminium alloys as the timber library sees them: the
// names of plates and the tensile strengths of fastener steel and alloys.
// The tables themselves live with the steel design in codes/; the program
// installs a provider at start-up that answers from them, before the first
// material list is built (the lists copy the names once). Without a
// provider the names are "nicht definiert" and the strengths 0.0.
#pragma once

namespace kuvo::timber {

struct Holz_Metall_Provider {
  // f_u in N/mm² of a steel grade code (bit 0x8000 a user grade, high word
  // the table, low word the row).
  double (*StGuete_fu)(int code);
  // Name of a steel grade code ("S235 (St37)" for 5, "S355 (St52)" for 7).
  const char* (*StGuete_Name)(int code);
  // Name of an aluminium alloy id (0-96 built in, bit 0x8000 a user alloy).
  const char* (*AlGuete_Name)(int id);
  // f_u in N/mm² of an aluminium alloy id.
  double (*AlGuete_fu)(int id);
};

// The provider is kept by address; null removes it.
void Set_Holz_Metall_Provider(const Holz_Metall_Provider* provider);
const Holz_Metall_Provider* Get_Holz_Metall_Provider();

double Holz_StGuete_fu(int code);
const char* Holz_StGuete_Name(int code);
const char* Holz_AlGuete_Name(int id);
double Holz_AlGuete_fu(int id);

}  // namespace kuvo::timber
