// Document pictures (".ocm") and the mask library ("MASKEN.QDL") of the
// picture folder.
//
// A record 27 of a drawing places a picture of the picture folder, named as
// "%FONT%\NAME.ocm"; a record 34 places a symbol of the mask library that the
// document's "#LIBMASK" names. Both are drawings in the record language of
// the document (docs/document-format.md, "Document pictures"): a picture
// holds its size in its first line and its records in the units of the
// graphic that places it; a mask holds its records in centimetres around
// the point of the record 34.
//
// The folder is the installation's "data/font" (the program's data folder
// $JZT_EXEC/7R-KUVO/DATA/font), or the folder given to the print tool.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tamrel/qdl_reader.h"

namespace kuvo::tamrel {

struct Ocm_Picture {
  // The box the drawing keeps to, relative to the point of its record 27, in
  // the units of the placing graphic (y as the graphic's window runs).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<Qdl_Record> records;
};

struct Picture_Library {
  std::string folder;
  std::map<std::string, Ocm_Picture> pictures;  // by Picture_Key
  std::map<std::string, Ocm_Picture> masks;     // by mask name
  bool masks_loaded = false;

  // The picture a record 27 names; null when it was not loaded.
  const Ocm_Picture* Picture(const std::string& reference) const;
  // The mask a record 34 names; null when the library does not hold it.
  const Ocm_Picture* Mask(const std::string& name) const;
};

// "%FONT%\Dach1.ocm" -> "DACH1.OCM": the file name, case folded (the host's
// file names do not tell case apart). Empty when the reference does not
// begin with the placeholder or names no plain file.
std::string Picture_Key(const std::string& reference);

// The picture folder: `given` when not empty, else the data folder of the
// installation ($JZT_EXEC/7R-KUVO/DATA/font), else the folder of the source
// tree the tool was built from.
std::string Picture_Folder(const std::string& given);

// Reads a picture from its UTF-8 text. False with the reason in `error`
// ("Zeile n: ...").
bool Read_Ocm_Text(std::string_view utf8, Ocm_Picture& picture, std::string& error);

// Reads the mask library: blocks "#MASK NAME", the records, "-1".
bool Read_Mask_Library_Text(std::string_view utf8, std::map<std::string, Ocm_Picture>& masks,
                            std::string& error);

// Loads every picture and the mask library the document names from
// `folder`. Every picture that is missing or damaged, and every mask name
// the library does not hold, is a problem with the line of its record.
void Load_Pictures(const Qdl_Document& doc, const std::string& folder, Picture_Library& library,
                   std::vector<std::string>& problems);

}  // namespace kuvo::tamrel
