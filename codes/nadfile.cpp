// National-annex set files: reading, writing and saving a set, the shared
// readers of quoted names and keyed lines, and the one-time conversion of the
// older annex list.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "codes/nad.h"
#include "codes/nadhost.h"
#include "codes/nadio.h"
#include "codes/nadtext.h"
#include "common/files/kfile.h"
#include "common/ttool.h"

namespace kuvo {

namespace {

struct File_Closer {
  void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

constexpr char32_t kQuoteOpen = 0x00AB;   // « (code page 850 byte 0xAE)
constexpr char32_t kQuoteClose = 0x00BB;  // » (code page 850 byte 0xAF)

// One character (code point) of the UTF-8 text of a file opened with
// KFile_Open; EOF at the end of the file.
int Read_Char(FILE* file, std::string* bytes) {
  const int first = std::fgetc(file);
  if (first == EOF) return EOF;
  if (bytes) *bytes += static_cast<char>(first);
  int extra = 0;
  char32_t cp = static_cast<unsigned char>(first);
  if ((first & 0xE0) == 0xC0) { extra = 1; cp = first & 0x1F; }
  else if ((first & 0xF0) == 0xE0) { extra = 2; cp = first & 0x0F; }
  else if ((first & 0xF8) == 0xF0) { extra = 3; cp = first & 0x07; }
  for (int i = 0; i < extra; ++i) {
    const int next = std::fgetc(file);
    if (next == EOF) return EOF;
    if ((next & 0xC0) != 0x80) {
      std::ungetc(next, file);
      return 0xFFFD;
    }
    if (bytes) *bytes += static_cast<char>(next);
    cp = (cp << 6) | (next & 0x3F);
  }
  return static_cast<int>(cp);
}

// The first `count` characters of a UTF-8 text.
std::string Cut_Characters(const std::string& text, std::size_t count) {
  std::size_t pos = 0, n = 0;
  while (pos < text.size() && n < count) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    ++n;
  }
  return text.substr(0, pos);
}

std::string User_Set_Path(const std::string& dram, int file_number) {
  return dram + "\\NADS\\" + std::to_string(file_number) + ".NAD";
}

// The older list "NADs-EC2.DEF" becomes user sets 1, 2, ... in its order:
// every "#NAD" block gives a set with the standard values, its number and
// name, and its EC2, EC3, EC5 and EC0 bodies.
void Convert_Older_List(FILE* file) {
  NAD_Record record;
  int file_number = 0;
  std::string line;
  while (NAD_Read_Line(file, line)) {
    if (line.compare(0, 4, "#NAD") != 0) continue;
    record = NAD_Record{};
    Init_NAD_EC0_Params(&record.EC0);
    Init_NAD_EC2_Params(&record.EC2);
    Init_NAD_EC3_Params(&record.EC3);
    Init_NAD_EC5_Params(&record.EC5);
    Init_NAD_EC6_Params(&record.EC6);
    Init_NAD_EC9_Params(&record.EC9);
    int number;
    if (std::fscanf(file, " %d", &number) == 1) record.Set_Number = number;
    std::string name;
    Read_Quoted_Name(file, name);
    record.Name = Cut_Characters(name, kNAD_Name_Length);
    Read_NAD_EC2_Params(file, &record.EC2);
    Read_NAD_EC3_Params(file, &record.EC3, 0);
    Read_NAD_EC5_Params(file, &record.EC5, 0);
    Read_NAD_EC0_Params(file, &record.EC0, 0);
    // A German body makes a German set: with variant 0 the set would be
    // loaded with the recommended wind tables and printed without the
    // reference to the German annex.
    record.Variant = 0;
    for (int variant : {record.EC2.Variant, record.EC3.Variant, record.EC5.Variant})
      if (record.Variant == 0 && variant != 0) record.Variant = variant;
    if (!Save_NAD_Set(++file_number, &record))
      std::printf("Safeguard_Proper_Version: ERROR %d\n", 4);
  }
}

}  // namespace


int Skip_Blank_Chars(FILE* file) {
  int c;
  do {
    c = Read_Char(file, nullptr);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  return c;
}

int Read_Quoted_Name(FILE* file, std::string& name) {
  name.clear();
  if (Skip_Blank_Chars(file) != static_cast<int>(kQuoteOpen)) return 0;
  int count = 0;
  for (;;) {
    std::string bytes;
    const int c = Read_Char(file, &bytes);
    if (c == EOF) return count;
    if (c == static_cast<int>(kQuoteClose)) {
      // »» is one » of the name (Quote_Text); a single » ends it.
      const long behind = std::ftell(file);
      std::string next;
      if (behind < 0 || Read_Char(file, &next) != static_cast<int>(kQuoteClose)) {
        if (behind >= 0) std::fseek(file, behind, SEEK_SET);
        return count;
      }
    }
    if (count == 99) return 99;  // the 100th character without »: cut to 99
    name += bytes;
    ++count;
  }
}

int Read_Quoted_Name(FILE* file, char* buffer, std::size_t size) {
  std::string name;
  const int count = Read_Quoted_Name(file, name);
  if (buffer == nullptr || size == 0) return count;
  std::size_t n = std::min(name.size(), size - 1);
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  name.copy(buffer, n);
  buffer[n] = '\0';
  return count;
}

int Spool_To_Section(FILE* file, const char* key, const char* stop_key, int* version) {
  const long start = std::ftell(file);
  const std::size_t key_length = std::strlen(key);
  std::string line;
  while (NAD_Read_Line(file, line)) {
    if (line.compare(0, key_length, key) == 0) {
      int number;
      if (version && std::sscanf(line.c_str() + key_length, "%d", &number) == 1) *version = number;
      return 1;
    }
    if (stop_key && NAD_Begins_With(line, stop_key)) {
      std::fseek(file, start, SEEK_SET);
      return 2;
    }
    if (NAD_Trace && line.size() > 1) std::printf("***** Spooling *****: %s\n", line.c_str());
  }
  std::clearerr(file);
  std::fseek(file, start, SEEK_SET);
  return 0;
}

NAD_Read_Fault*& NAD_Fault_Collector() {
  // Process state: the fault record of the one annex reading in progress
  // (null: none collects).
  static NAD_Read_Fault* collector = nullptr;
  return collector;
}

void NAD_Report_Fault(long offset, const std::string& what) {
  NAD_Read_Fault* fault = NAD_Fault_Collector();
  if (fault == nullptr || fault->Any()) return;
  fault->Offset = offset;
  // The text may quote a line of the damaged file: a control character in
  // it (a file in UTF-16 has one after every letter) becomes a blank, so
  // that the message and the document's page show the quote as one line.
  fault->What = what;
  for (char& c : fault->What)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
}

int NAD_Line_Of(FILE* file, long offset) {
  if (offset < 0) return 0;
  const long here = std::ftell(file);
  std::rewind(file);
  int line = 1;
  for (long i = 0; i < offset; ++i) {
    const int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == '\n') ++line;
  }
  std::clearerr(file);
  std::fseek(file, here, SEEK_SET);
  return line;
}

bool NAD_Check_Rest(FILE* file, const char* what_follows) {
  int c;
  do {
    c = std::fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v');
  if (c == EOF) {
    std::clearerr(file);
    return true;
  }
  const long at = std::ftell(file) - 1;
  if (what_follows != nullptr && std::strchr(what_follows, c) != nullptr) {
    std::ungetc(c, file);
    return true;
  }
  std::string word;
  while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && word.size() < 40) {
    word += static_cast<char>(c);
    c = std::fgetc(file);
  }
  NAD_Report_Fault(at, "«" + word + "» ist überzählig (die Anzahl der Werte stimmt nicht)");
  return false;
}

bool NAD_Check_Line_End(FILE* file) {
  const long here = std::ftell(file);
  bool ok = true;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0 && std::fseek(file, size - 1, SEEK_SET) == 0 && std::fgetc(file) != '\n') {
      ok = false;
      NAD_Report_Fault(size, "die Datei endet mitten in einer Zeile (sie ist abgeschnitten)");
    }
  }
  std::clearerr(file);
  std::fseek(file, here, SEEK_SET);
  return ok;
}

bool NAD_Expect_Key_Line(FILE* file, const char* key) {
  std::string want(key);
  want.erase(0, want.find_first_not_of(" \t"));
  std::string line;
  long at = std::ftell(file);
  // Inside a line (after a body) its rest comes first and must be blank.
  bool first = false;
  if (at > 0 && std::fseek(file, at - 1, SEEK_SET) == 0) first = std::fgetc(file) != '\n';
  while (NAD_Read_Line(file, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start != std::string::npos) {
      if (!first && line.compare(start, want.size(), want) == 0) return true;
      NAD_Report_Fault(at + static_cast<long>(start),
                       first ? "«" + line.substr(start, 40) + "» ist überzählig"
                             : "die Zeile «" + want + "» fehlt");
      return false;
    }
    first = false;
    at = std::ftell(file);
  }
  std::clearerr(file);
  NAD_Report_Fault(at, "die Zeile «" + want + "» fehlt");
  return false;
}

std::string NAD_File_Fault::Text() const {
  std::string text;
  if (!Section.empty()) text = "Abschnitt " + Section;
  if (Line > 0) text += (text.empty() ? "Zeile " : ", Zeile ") + std::to_string(Line);
  return text.empty() ? What : text + ": " + What;
}

int Read_NAD_File(FILE* file, NAD_Record* record, NAD_File_Fault* fault) {
  // The header number stands on the header line itself; a number of the
  // name line below does not make a header.
  std::string head;
  while (NAD_Read_Line(file, head) && head.find_first_not_of(" \t") == std::string::npos) {
  }
  const std::size_t at = head.find_first_not_of(" \t");
  int header;
  if (at == std::string::npos || head.compare(at, 11, "NAD/Version") != 0 ||
      std::sscanf(head.c_str() + at + 11, "%d", &header) != 1) {
    if (fault) *fault = {"", 1, "die Kopfzeile «NAD/Version» fehlt", {}};
    return 0;
  }

  // With a fault to fill, every number must be there, readable and finite,
  // every section present and nothing left over: a set that is read only in
  // part would give the defaults of its missing fields under its name. Each
  // section is read on its own (found from the start of the file), so the
  // first fault of every section is collected, and one message can name
  // them all instead of one per repair.
  std::vector<NAD_File_Fault> faults;
  auto take = [&](const char* where, const NAD_Read_Fault& found) {
    if (found.Any()) faults.push_back({where, NAD_Line_Of(file, found.Offset), found.What, {}});
  };

  {
    NAD_Read_Fault found;
    NAD_Collecting collecting(fault ? &found : nullptr);
    int number;
    NAD_Scanner number_in(file);
    if (number_in.Int(number)) record->Set_Number = number;
    std::string name;
    const long name_at = std::ftell(file);
    const int length = Read_Quoted_Name(file, name);
    record->Name = Cut_Characters(name, kNAD_Name_Length);
    if (length == 0 || length >= 99)
      NAD_Report_Fault(name_at, "der Name fehlt oder ist nicht in «» eingeschlossen");
    int variant;
    NAD_Scanner variant_in(file);
    if (variant_in.Int(variant)) record->Variant = variant;
    if (fault && !found.Any()) NAD_Check_Rest(file, "#");
    take("Namenszeile", found);
  }

  struct Section_Reader {
    const char* key;
    void (*read)(FILE*, NAD_Record*);
  };
  static const Section_Reader kSections[] = {
      {"#EC0", [](FILE* f, NAD_Record* r) { Read_NAD_EC0_Params(f, &r->EC0, 1); }},
      {"#EC2", [](FILE* f, NAD_Record* r) { Read_NAD_EC2_Params(f, &r->EC2); }},
      {"#EC3", [](FILE* f, NAD_Record* r) { Read_NAD_EC3_Params(f, &r->EC3, 1); }},
      {"#EC5", [](FILE* f, NAD_Record* r) { Read_NAD_EC5_Params(f, &r->EC5, 1); }},
      {"#EC6", [](FILE* f, NAD_Record* r) { Read_NAD_EC6_Params(f, &r->EC6); }},
      {"#EC9", [](FILE* f, NAD_Record* r) { Read_NAD_EC9_Params(f, &r->EC9); }},
  };
  for (const Section_Reader& s : kSections) {
    NAD_Read_Fault found;
    NAD_Collecting collecting(fault ? &found : nullptr);
    if (!Find_Section(file, s.key, nullptr)) {
      NAD_Report_Fault(-1, "der Abschnitt fehlt");
    } else {
      s.read(file, record);
      if (fault && !found.Any()) NAD_Check_Rest(file, "#");
    }
    take(s.key, found);
  }
  if (fault && faults.empty()) {
    NAD_Read_Fault found;
    NAD_Collecting collecting(&found);
    NAD_Check_Line_End(file);
    take("", found);
  }
  if (fault && !faults.empty()) {
    *fault = faults.front();
    fault->Further.assign(faults.begin() + 1, faults.end());
  }
  return 1;
}

namespace {

// The name that a delivered set file must carry.
const char* Delivered_Set_Name(const char* file_name) {
  if (std::strcmp(file_name, "Standard") == 0) return "EC-Standardparameter";
  return file_name;
}

}  // namespace

int Load_NAD_Set(int file_number, const char* name, NAD_Record* record, std::string* fault) {
  std::string path, shown;
  if (file_number != 0) {
    const std::string dram = NAD_Host_Folder("DRAM");
    if (dram.empty()) return 0;
    path = User_Set_Path(dram, file_number);
    shown = "NADS\\" + std::to_string(file_number) + ".NAD";
  } else {
    const std::string data = NAD_Host_Folder("DATA");
    if (data.empty() || name == nullptr) return 0;
    path = data + "\\NAD\\" + name + ".NAD";
    shown = std::string("NAD\\") + name + ".NAD";
  }
  if (Is_Directory(path)) {
    if (fault) *fault = "Datei " + shown + ": ein Ordner statt einer Datei";
    return 0;
  }
  File_Ptr file(KFile_Open(path, "r"));
  if (!file) {
    if (fault) *fault = "Datei " + shown + " fehlt oder ist nicht lesbar";
    return 0;
  }
  // The set is read into a copy: a set that cannot be read completely
  // leaves the record as it was.
  NAD_Record work = *record;
  NAD_File_Fault found;
  const int read = Read_NAD_File(file.get(), &work, &found);
  if (read && !found.Any() && file_number == 0 && work.Name != Delivered_Set_Name(name))
    found = {"", 0, "der Name «" + work.Name + "» ist nicht der Name der Datei", {}};
  if (!read || found.Any() || std::ferror(file.get())) {
    if (fault) {
      *fault = "Datei " + shown;
      if (found.Any()) {
        *fault += ", " + found.Text();
        for (const NAD_File_Fault& more : found.Further) *fault += "\n" + more.Text();
      } else {
        *fault += ": nicht lesbar";
      }
    }
    return 0;
  }
  *record = std::move(work);

  record->User_Set = file_number > 0 ? 1 : 0;
  Load_NAD_EC1_Tables(file_number, record->Name.c_str(), &record->EC1);
  Apply_NAD_EC1_Variant(&record->EC1, record->Variant);
  Set_NAD_Block_Variant(&record->EC2, record->Variant);
  Set_NAD_Block_Variant(&record->EC3, record->Variant);
  Set_NAD_Block_Variant(&record->EC5, record->Variant);
  Set_NAD_Block_Variant(&record->EC6, record->Variant);
  Set_NAD_Block_Variant(&record->EC9, record->Variant);
  return 1;
}

int Write_NAD_File(FILE* file, const NAD_Record* record) {
  bool ok = std::fprintf(file, "NAD/Version 1\n\n") >= 0 &&
            std::fprintf(file, " %d %s %d\n", record->Set_Number, Quote_Text(record->Name).c_str(),
                         record->Variant) >= 0;
  ok = ok && std::fprintf(file, "\n\n#EC0\n") >= 0 && Write_NAD_EC0_Params(file, &record->EC0);
  ok = ok && std::fprintf(file, "\n\n#EC2\n") >= 0 && Write_NAD_EC2_Params(file, &record->EC2);
  ok = ok && std::fprintf(file, "\n\n#EC3\n") >= 0 && Write_NAD_EC3_Params(file, &record->EC3);
  ok = ok && std::fprintf(file, "\n\n#EC5\n") >= 0 && Write_NAD_EC5_Params(file, &record->EC5);
  ok = ok && std::fprintf(file, "\n\n#EC6\n") >= 0 && Write_NAD_EC6_Params(file, &record->EC6);
  ok = ok && std::fprintf(file, "\n\n#EC9\n") >= 0 && Write_NAD_EC9_Params(file, &record->EC9);
  return ok && !std::ferror(file) ? 1 : 0;
}

int Save_NAD_Set(int file_number, const NAD_Record* record) {
  const std::string dram = NAD_Host_Folder("DRAM");
  if (dram.empty()) return 0;
  const std::string path = User_Set_Path(dram, file_number);
  if (record == nullptr) return std::remove(Native_Path(path).c_str()) == 0 ? 1 : 0;

  FILE* file = KFile_Open(path, "w");
  if (file == nullptr) return 0;
  const int written = Write_NAD_File(file, record);
  // The file is replaced only at fclose; a failed replacement answers EOF.
  const bool closed = std::fclose(file) == 0;
  return written && closed ? 1 : 0;
}

void Safeguard_Proper_Version() {
  const std::string dram = NAD_Host_Folder("DRAM");
  if (dram.empty()) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    return;
  }
  const std::string folder = dram + "\\NADS";
  if (Is_Directory(folder)) return;

  std::error_code ec;
  std::filesystem::create_directory(Native_Path(folder), ec);
  if (ec) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    return;
  }
  if (!Is_Directory(folder)) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    return;
  }
  File_Ptr older(KFile_Open(dram + "\\NADs-EC2.DEF", "r"));
  if (older) Convert_Older_List(older.get());
}

}  // namespace kuvo
