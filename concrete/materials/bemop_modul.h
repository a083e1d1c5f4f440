// The state of a concrete option library (member or wall options) that its
// user owns and hands down: the module switches and the notes shown once,
// and the questions that one reading of a project file asks once.
#pragma once

namespace kuvo {

// Module switches of one option library. The wall type that uses the
// library sets them (this program: level 2, creep and shrinkage on, no
// exposure classes, mask 20) and hands the record to the record checks, the
// pages and the table writers; those that only read take it as const&. The
// record check lowers creep and shrinkage and the exposure classes to 0 in
// the record it is given when the option level is below 2.
struct BemeOps_Modul {
  int Optionsstufe = 0;        // option level: 2 and above the full option set
  int Kriechen_Schwinden = 1;  // creep and shrinkage offered (0/1)
  int Expositionsklasse = 0;   // exposure classes offered (0/1)
  int Nachweismaske = 23;      // check groups: bit 2 DIN 1045, 4 DIN 1045-1, 16 EC 2
  // Notes of the wall options' reader about old records, shown once while
  // this record lives.
  bool Transformation_gemeldet = false;
  bool Durchbiegung_gemeldet = false;
};

// One reading of project-file records: the questions about old records that
// the readers ask once per reading, with the answers given. A new reading
// starts with a new record and asks again.
struct BemeOps_Lesung {
  // Member options, applications 897 and 916: keep beff = 100 cm where an
  // old record holds beff = 0.
  bool Plattenbreite_gefragt = false;
  bool Plattenbreite_beibehalten = false;
  // Wall options, applications 206 and 897: the x/d limit of old records
  // replaced by the value of the member design.
  bool xd_gefragt = false;
  bool xd_Antwort_ja = false;
};

}  // namespace kuvo
