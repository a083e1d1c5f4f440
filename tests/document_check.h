// Every document a test writes is one the print tool reads: the print
// tool's own reader (tools/tamrel/qdl_reader, linked into every test
// program) goes over it, and a damaged or unknown block fails the test with
// the reader's words and line ("Zeile 12: Block „#SHOWTABLE“ beschädigt …").
//
// The helpers that write documents check each one here: a headless run of
// the program every document it wrote (tests/headless_run.h, and so the
// fixtures built on it), a chapter written into memory
// (tests/distribution/chapter_golden.h). A test that writes a document in
// its own way calls Expect_Readable_Document (text) or
// Expect_Readable_Document_File (the file as written, code page 850).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/cp850.h"
#include "common/files/kfile.h"
#include "tools/tamrel/qdl_reader.h"

namespace kuvo::test {

// What the print tool's reader finds in a document's UTF-8 text: one line
// per damaged or unknown block, or a document too large to print; empty
// when it reads every block.
inline std::vector<std::string> Document_Damage(std::string_view utf8) {
  const tamrel::Qdl_Document doc = tamrel::Read_Qdl_Text(utf8);
  std::vector<std::string> found = doc.problems;
  if (!doc.too_large.empty()) found.push_back(doc.too_large);
  return found;
}

// Fails the test when the print tool's reader finds a damaged block in the
// document; `what` names the document (its file, or the writer).
inline void Expect_Readable_Document(std::string_view utf8, const std::string& what) {
  const std::vector<std::string> found = Document_Damage(utf8);
  if (found.empty()) return;
  std::string listed;
  for (std::size_t i = 0; i < found.size() && i < 20; ++i) listed += "\n  " + found[i];
  if (found.size() > 20) listed += "\n  … (" + std::to_string(found.size() - 20) + " more)";
  ADD_FAILURE() << "the print tool's reader skips " << found.size() << " damaged block(s) of " << what << ":"
                << listed;
}

// Whether a text a writer wrote is blocks of a document: its first line
// that is not empty is a keyword line ("#SHOWTABLE", "#MOVEYPOS", …). A
// writer's piece of a block (a drawing's records, a table's rows) is not.
inline bool Is_Document_Text(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '#';
}

// Expect_Readable_Document for a text that is blocks of a document; a
// piece of a block is left alone.
inline void Expect_Readable_If_Document(std::string_view text, const std::string& what) {
  if (Is_Document_Text(text)) Expect_Readable_Document(text, what);
}

// The same for a document file as the program writes it (code page 850).
inline void Expect_Readable_Document_File(const std::string& path) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes)) {
    ADD_FAILURE() << "document " << path << " cannot be read";
    return;
  }
  Expect_Readable_Document(Cp850_To_Utf8(bytes), path);
}

}  // namespace kuvo::test
