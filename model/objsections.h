// Object sections of the project file: "#DEFAULTS" (the defaults record),
// "#OBJECTS" (geometry and editing state of every wall and column) and
// "#MATERIAL" (the material sub-record of every element).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kuvo {

struct Objekt;
struct Objekt_Eigenschaften;

void Write_Objects_Sections(FILE* file);
void Write_Material_Section(FILE* file);

// Both answer false when the section was present but could not be read
// whole; the problem lines are appended to `problems` (German).
bool Read_Objects_Sections(FILE* file, std::vector<std::string>* problems);
// What the last reading of the element list found in a list it read whole
// (two elements on one place, each line naming both): the file counts as
// read whole, the calculation refuses the model until it is mended.
const std::vector<std::string>& Get_Objects_Read_Findings();
bool Read_Material_Section(FILE* file, std::vector<std::string>* problems);

// The elements in the order of the lines of "#OBJECTS" as the last reading
// found them, null where a line was left out, while they are the elements
// of the list in its order (the other sections of the project file being
// read count the elements so); otherwise the list's elements.
std::vector<Objekt*> Get_Objects_File_Order();

// Elements read with a number below 1 get the smallest free number; answers
// one line per renumbered element. Runs after "#MATERIAL" was read (which
// pairs its records with the numbers of the file).
std::vector<std::string> Renumber_Invalid_Objects();

// The properties of an element as the project file keeps them: whether it
// takes horizontal loads, wall or column, the material and its record.
// Two blocks that give the same text are the same input.
std::string Eigenschaften_Text(const Objekt_Eigenschaften& eigenschaften);

// Reads one line without its line end; false at the end of the file.
bool Read_Text_Line(FILE* file, std::string& line);

// Whether a material record's writer gives back what was read from the
// file (`read`, `written`: the record's texts): the same number of words
// and no value lost - a word read as nan or inf, or a number the reader
// could not take and the writer gives back changed. A record that is not
// kept is reported as read, since the next save would change it silently.
// The words at the places `changed` (from 0) were changed by the reader on
// purpose and named: they are passed over.
bool Record_Kept(const std::string& read, const std::string& written, const std::vector<std::size_t>& changed = {});

// Where a record that is not kept first differs, as its message names it:
// "Zeile 26, Wert 3: »1e30« wird als »1000000000000000019884624838656.000000«
// gespeichert" (the line of the record and the word of that line, from 1),
// or the count of words ("9 statt 10 Werte"); empty for a kept record.
// With `widest`, a word the record would be written with that no number
// field holds counts as changed too, and the text says why: wider than that
// many characters (", breiter als ein Zahlenfeld (höchstens 32 Zeichen)"),
// or a number of kPrintable_Limit or more, which a field shows as
// "ungültig" ("»1e30« hat mehr als 15 Stellen vor dem Komma, …").
std::string Record_Change_Text(const std::string& read, const std::string& written,
                               const std::vector<std::size_t>& changed = {}, std::size_t widest = 0);

}  // namespace kuvo
