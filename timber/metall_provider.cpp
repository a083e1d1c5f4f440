/*
 * Passes questions about steel grades and alloys on to the function pointers of one installed
 * provider and substitutes a default where no answer can be had.
 */
#include "timber/metall_provider.h"

namespace kuvo::timber {

namespace {
// Process state: the program hands over its provider once at start-up.
const Holz_Metall_Provider* Provider = nullptr;
constexpr const char* kUndefined = "nicht definiert";
}  // namespace

// Only the address is stored, so the provider must outlive its use here.
void Set_Holz_Metall_Provider(const Holz_Metall_Provider* provider) { Provider = provider; }
const Holz_Metall_Provider* Get_Holz_Metall_Provider() { return Provider; }

double Holz_StGuete_fu(int code) {
  return Provider && Provider->StGuete_fu ? Provider->StGuete_fu(code) : 0.0;
}

// A missing provider, an unset function and a null answer all end in kUndefined, so callers never
// receive null.
const char* Holz_StGuete_Name(int code) {
  const char* name = Provider && Provider->StGuete_Name ? Provider->StGuete_Name(code) : nullptr;
  return name ? name : kUndefined;
}

const char* Holz_AlGuete_Name(int id) {
  const char* name = Provider && Provider->AlGuete_Name ? Provider->AlGuete_Name(id) : nullptr;
  return name ? name : kUndefined;
}

double Holz_AlGuete_fu(int id) {
  return Provider && Provider->AlGuete_fu ? Provider->AlGuete_fu(id) : 0.0;
}

}  // namespace kuvo::timber
