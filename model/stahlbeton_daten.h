// Sub-record of the properties block: reinforced-concrete wall or column
// (material code 2).
//
// The building model keeps the record's geometry and reinforcement values and
// the two design-option records of the concrete options library by value as
// their bytes (the model lies below the concrete libraries; the concrete wall
// type, walltypes/concrete, reads and writes them as `Faltwerk_BemeOps` and
// `Stab_BemeOps`, see walltypes/concrete/stahlbeton.h). Defaults, the record's
// lines in the project file and every calculation belong to that module,
// which registers its record functions here. Without the module (programs
// that do not link it) the model keeps the record's lines as they were read,
// so that a file passes through unchanged.
//
// Units: section lengths in cm, column reinforcement in cm², wall
// reinforcement in cm²/m.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kuvo {

// Bytes of the area-member options record (`Faltwerk_BemeOps`) and of the
// member options record (`Stab_BemeOps`); the wall type checks them.
constexpr int kStahlbeton_Wandoptionen_Bytes = 1432;
constexpr int kStahlbeton_Stuetzenoptionen_Bytes = 1920;

struct Stahlbeton_Daten {
  std::int32_t Stuetze_Form = 0;           // column section: 0 rectangle b × d, 1 circle of diameter d
  double Dicke = 24.0;                     // wall thickness, cm
  double Stuetze_b = 30.0;                 // column width b, cm (rectangle)
  double Stuetze_d = 30.0;                 // column depth d, or diameter of a circle, cm
  double Stuetze_Achsabstand = 5.0;        // axis distance of the column bars from the edge, cm
  double Stuetze_Grundbewehrung = 0.0;     // basic reinforcement of the column, cm²
  double Achsabstand_horizontal = 3.0;     // axis distance of the horizontal wall bars, cm
  double Achsabstand_vertikal = 4.0;       // axis distance of the vertical wall bars, cm
  double Grundbewehrung_horizontal = 0.0;  // basic horizontal reinforcement per face, cm²/m
  double Grundbewehrung_vertikal = 0.0;    // basic vertical reinforcement per face, cm²/m
  // The design options of the wall (`Faltwerk_BemeOps`) and of the column
  // (`Stab_BemeOps`), kept by value; zero until the module fills them.
  alignas(8) unsigned char Wand_BemeOps[kStahlbeton_Wandoptionen_Bytes] = {};
  alignas(8) unsigned char Stuetze_BemeOps[kStahlbeton_Stuetzenoptionen_Bytes] = {};
  std::int32_t Ankerkraft_berechnen = 0;   // 1: anchor force at the wall foot
  // The record's lines as read (UTF-8, each ending with '\n') while no
  // concrete module has registered; empty otherwise.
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
  // The open option pages of the property sheet while it edits this record
  // as its working copy (the concrete wall type's dialogs, opaque here):
  // made by the sheet's preparation, released by its completion; null
  // otherwise.
  std::shared_ptr<void> Optionsdialog;
};

// The record functions of the concrete wall type.
struct Stahlbeton_Satzfunktionen {
  void (*Voreinstellungen)(Stahlbeton_Daten& rec) = nullptr;
  // The record's lines as captured from the project file; false when they
  // could not be read (the record then holds the defaults).
  bool (*Lesen)(const std::string& text, Stahlbeton_Daten& rec) = nullptr;
  void (*Schreiben)(FILE* file, const Stahlbeton_Daten& rec) = nullptr;
  // Wall thickness in m.
  double (*Wanddicke)(const Stahlbeton_Daten& rec) = nullptr;
};

void Set_Stahlbeton_Satzfunktionen(const Stahlbeton_Satzfunktionen& f);
const Stahlbeton_Satzfunktionen& Get_Stahlbeton_Satzfunktionen();

}  // namespace kuvo
