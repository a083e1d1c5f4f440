// Sub-record of the properties block: masonry wall or pier (material code 1).
//
// The building model keeps the record's geometry, unit weight and shear
// modulus, and the masonry design-options record of the masonry library by
// value as its bytes (the model lies below the masonry library; the masonry
// wall type, walltypes/masonry, reads and writes them as `Stab_MwkOps`).
// Defaults, the record's lines in the project file and every calculation
// belong to that module, which registers its record functions here. Without
// the module (programs that do not link it) the model keeps the record's
// lines as they were read, so that a file passes through unchanged.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kuvo {

// Bytes of the masonry design-options record (44 ints, 33 doubles).
constexpr int kMauerwerk_Optionen_Bytes = 44 * 4 + 33 * 8;

struct Mauerwerk_Daten {
  double Dicke = 24.0;      // wall thickness, cm
  double Pfeiler_b = 36.0;  // pier width, cm
  double Pfeiler_d = 36.0;  // pier depth, cm
  double Wichte = 18.0;     // unit weight, kN/m³
  double G_Modul = 0.0;     // shear modulus, MN/m²
  // The masonry design-options record (`Stab_MwkOps`), kept by value.
  alignas(8) unsigned char MwkOps[kMauerwerk_Optionen_Bytes] = {};
  // The creep values of the options (final creep coefficient φ∞ and limit
  // slenderness λc) are the code's: those of the unit and mortar for typed
  // masonry, the general ones for free parameters. They are derived anew
  // after a change of the unit, the mortar, the design code or the annex.
  // False: the record holds values of its own (typed, or φ∞ 0 for no
  // creep), which are calculated and saved as they stand.
  bool Kriechwerte_nach_Norm = true;
  // The record's lines as read (UTF-8, each ending with '\n') while no
  // masonry module has registered; empty otherwise.
  std::string Satztext;
  // What made the record unusable when it was read (a value that is not a
  // finite number or lies outside its field's range; the field kept its
  // value): the element is then not calculated. Empty for a sound record.
  std::string Lesefehler;
  // The record's lines as read when the reader refused them (Lesefehler): a
  // save writes them back unchanged, so that the next start refuses the same
  // value instead of calculating with values nobody entered. Cleared when
  // the element's sheet is confirmed.
  std::string Verweigerter_Satz;
  // What the reader switched off in a record it took, because this program
  // does not make that proof or the design code does not know that option
  // (one text each, "<what> <why> - ausgeschaltet"), or switched as the
  // element's kind has it (a wall's or a pier's check, "... - eingeschaltet"
  // or "... - ausgeschaltet"), and the places of the words it so set among
  // the words of the record's lines (from 0): the reading names the texts,
  // not a damaged value, and passes over these words when it compares the
  // record read with the record written. Empty after the reading.
  std::vector<std::string> Lesehinweise;
  std::vector<std::size_t> Abgeschaltete_Worte;
  // The open check-options page of the property sheet while it edits this
  // record as its working copy (the masonry wall type's dialog, opaque
  // here): made by the sheet's preparation, released by its completion;
  // null otherwise.
  std::shared_ptr<void> Optionsdialog;
};

// The record functions of the masonry wall type.
struct Mauerwerk_Satzfunktionen {
  void (*Voreinstellungen)(Mauerwerk_Daten& rec) = nullptr;
  // The record's lines as captured from the project file; false when they
  // could not be read (the record then holds the defaults). The record's
  // lines carry the project's all-walls option (Basics_Daten::
  // Mauerwerk_Wandmittelachse): the reader sets `wandmittelachse` to the
  // value read, the writer writes the value handed. `pier` is the kind of
  // the element (0 wall, 1 pier, -1 the defaults record).
  bool (*Lesen)(const std::string& text, Mauerwerk_Daten& rec, int& wandmittelachse, int pier) = nullptr;
  void (*Schreiben)(FILE* file, const Mauerwerk_Daten& rec, int wandmittelachse) = nullptr;
  // Sets the switches that follow from the element's kind (pier 0 wall,
  // 1 pier) and are no user input; called for every element's record read.
  void (*Objektart)(Mauerwerk_Daten& rec, int pier) = nullptr;
};

void Set_Mauerwerk_Satzfunktionen(const Mauerwerk_Satzfunktionen& f);
const Mauerwerk_Satzfunktionen& Get_Mauerwerk_Satzfunktionen();

}  // namespace kuvo
