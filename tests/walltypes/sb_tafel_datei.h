// The document file a concrete table test writes into, with the table
// record the chapter hands down: `Text()` answers what was written since the
// last call and starts a fresh file for the next table. Each table written
// must be blocks the print tool reads (tests/document_check.h).
#pragma once

#include <cstdio>
#include <string>

#include "tests/document_check.h"

#include "walltypes/concrete/stahlbeton_tafeln.h"

namespace kuvo_test {

struct Sb_Tafel_Datei {
  FILE* f = nullptr;
  kuvo::Sb_Tafel t;  // the table being written, as the chapter hands it down

  void Oeffnen() {
    f = std::tmpfile();
    t.doc = f;
  }
  std::string Text() {
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    Oeffnen();
    kuvo::test::Expect_Readable_If_Document(text, "the concrete table written");
    return text;
  }
};

}  // namespace kuvo_test
