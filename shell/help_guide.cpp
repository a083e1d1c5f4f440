/*
 * Translates the topic names that pages use for help into headings of the user guide.
 * Init_Help_Guide registers the guide's file name together with Help_Guide_Section as a callback,
 * and that function searches the table from Help_Guide_Entries. The headings are named constants
 * because several topics can lead to the same section. All strings are literals and the table is
 * constant once built, so nothing has to be released.
 */
#include "shell/help_guide.h"

#include <cstring>

#include "host/velkwin.h"

namespace kuvo {

// The extern declaration in the header gives this constant external linkage; without it a const
// pointer at namespace scope would be local to this source file.
const char* const kHelp_Guide_File = "user-guide.md";

namespace {

// Section headings of docs/user-guide.md.
constexpr const char* kContents = "Contents";
// The chapter number is part of the heading text, so renumbering or rewording a section in the
// guide means changing its constant here too.
constexpr const char* kModel = "3.1 Page Gebäudemodell: dimensions, roof and design code";
constexpr const char* kAnnexes = "3.2 Parameter der nationalen Anwendungsdokumente: national annexes";
constexpr const char* kWind = "3.3 Windlasten: wind";
constexpr const char* kBraking = "3.4.1 Bremslasten: braking";
constexpr const char* kEarthPressure = "3.4.2 Erddruck: earth pressure";
constexpr const char* kEarthquake = "3.4.3 Erdbebenlasten: earthquake";
constexpr const char* kImperfection = "3.4.4 Imperfektionen: imperfection";
constexpr const char* kStiffness = "3.5 Steifigkeiten: stiffnesses";
constexpr const char* kPlan = "4.1 Placing walls and columns in the plan";
constexpr const char* kTable = "4.2 The table of walls and columns";
constexpr const char* kProperties = "4.3 Properties and material of a wall";
constexpr const char* kTimber = "4.4 Holztafeln: timber frame walls";
constexpr const char* kMasonry = "4.5 Mauerwerk: masonry walls";
constexpr const char* kConcrete = "4.6 Stahlbeton: reinforced concrete walls";
constexpr const char* kSolid = "4.7 Vollholz: solid timber walls";
constexpr const char* kSteel = "4.8 Stahlverbände: steel bracings";
constexpr const char* kProfile = "4.9 Choosing a steel profile: Profilmanager";
constexpr const char* kUserdef = "4.10 Freies Material: user-defined walls";
constexpr const char* kColumns = "4.11 Pendelstützen: columns";
// Shared by the topics "matfrei", "Verbindungsmittel" and "Haupt"; a change here moves the target
// of all three.
constexpr const char* kOwn = "4.12 Own materials and fasteners";
// The ellipsis is one character, not three full stops.
constexpr const char* kDataSets = "4.12.1 Named data sets: … speichern und laden";
constexpr const char* kSlab = "4.13 Deckenplatte: slab load schemes and openings";
constexpr const char* kRaster = "4.14 Dimension lines, snap raster and DXF templates";
constexpr const char* kDistribution = "5 Tab 3: Lastverteilung (load distribution)";
constexpr const char* kStructure = "6.1 Laststruktur: actions and load cases";
constexpr const char* kAutoVLoads = "6.3 Automatic vertical loads";
constexpr const char* kLoads = "6.4 Lasten: the loads of a load case";
constexpr const char* kResults = "7 Tab 5: Nachweise (checks and results)";
constexpr const char* kPrintMenu = "8.1 The print menu";
constexpr const char* kPrintOptions = "8.2 Print options";
constexpr const char* kComments = "8.3 Comments in the document";
constexpr const char* kSaving = "9 Saving, undo and ending";
// The sheet Import/Export reaches this section through "IMPORTEXPORT"; the topics of the single
// imports and exports share it.
constexpr const char* kExchange = "10 Import and export";

}  // namespace

const std::vector<Help_Guide_Entry>& Help_Guide_Entries() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference and to the pointers in the entries.
  static const std::vector<Help_Guide_Entry> entries{
      {"Index", kContents},
      {"MODELL", kModel},
      {"NAD_SELECTION_SHEET", kAnnexes},
      {"WIND", kWind},
      {"USERDEFWIND", kWind},
      {"BREMS", kBraking},
      {"ERDDRUCK", kEarthPressure},
      {"ERDBEBEN", kEarthquake},
      {"EQ2021_SapR", kEarthquake},
      {"IMPERF", kImperfection},
      {"STEIF", kStiffness},
      {"SCHEIBEN", kPlan},
      {"TABELLE", kTable},
      {"EIGENSCHAFTEN", kProperties},
      {"HOLZ", kTimber},
      {"MAUER", kMasonry},
      {"BETON", kConcrete},
      {"VOLLHOLZ", kSolid},
      {"STAHL", kSteel},
      {"PROFILWAHL", kProfile},
      {"FREE", kUserdef},
      {"STUETZEN", kColumns},
      {"matfrei", kOwn},
      {"Verbindungsmittel", kOwn},
      {"Haupt", kOwn},
      {"DATENSAETZE", kDataSets},
      {"DECKENPLATTE", kSlab},
      {"AUSSPARUNGEN", kSlab},
      {"RASTER", kRaster},
      {"DXF", kRaster},
      {"AUFTEILUNG", kDistribution},
      {"LSTRUCT", kStructure},
      {"AUTOVLOADS", kAutoVLoads},
      {"LOADS", kLoads},
      {"RESULTS", kResults},
      {"DRUCKLISTEN", kPrintMenu},
      {"QDLOPTIONS", kPrintOptions},
      {"USER_COMMENT", kComments},
      {"UNDO", kSaving},
      {"IMPORTEXPORT", kExchange},
      {"IMPORT206", kExchange},
      {"EXPORT206", kExchange},
      {"ExportK31", kExchange},
  };
  return entries;
}

const char* Help_Guide_Section(const char* topic) {
  // strcmp must not be given a null pointer, so a missing topic is answered like an unknown one.
  if (topic == nullptr) return nullptr;
  // Compares whole names, case-sensitively, and the first match wins: "USERDEFWIND" passes over
  // four entries, among them "WIND", and the fifth yields "3.3 Windlasten: wind". A second entry
  // with the same topic would never be reached.
  for (const Help_Guide_Entry& e : Help_Guide_Entries())
    if (std::strcmp(e.topic, topic) == 0) return e.section;
  return nullptr;
}

// Passes the address of the lookup function, not the table, so headings are looked up per topic
// when the callback is called.
void Init_Help_Guide() { Init_Helpguide_(kHelp_Guide_File, &Help_Guide_Section); }

}  // namespace kuvo
