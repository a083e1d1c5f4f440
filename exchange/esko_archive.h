// The export of the plate program ESKO as this program reads it: the
// component chosen in the host's selection tool Tirsel, its export file
// ".EX1" with the support reactions of the load collectives, unpacked from
// the component's 7-Zip archive when the host stores it as one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/field_range.h"
#include "loads/lastschema_bereiche.h"

namespace kuvo {

// Range of a column force of the export (kN): it becomes the column's entry
// qa = -f1 of a slab load scheme and keeps that entry's range. A wall
// reaction r1, r3 keeps the range of the ordinates qa, qe themselves.
inline constexpr Field_Range kESKO_Stuetzenkraft{"Stützenkraft", "kN", lastschema_bereich::kOrdinate_qa.lower,
                                                 lastschema_bereich::kOrdinate_qa.upper};

// Answer of the component choice; texts held whole.
struct Bauteilauswahl {
  int32_t oid = 0;        // the host's object number
  int32_t probclass = 0;  // application number
  int32_t archiv = 0;     // non-zero: stored as an archive
  std::string name;
  std::string text2, text3;
  std::string path;  // component files without extension
  std::string text5, text6;
  std::string archiv_path;
};

// Support reaction along a model line: r1 at its start, r3 at its end.
struct Lastkollektiv_Wandlast {
  int32_t line = 0;
  int32_t i1 = 0, i2 = 0;
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
};

// Force at a model point: f1.
struct Lastkollektiv_Stuetzenlast {
  int32_t point = 0;
  double f1 = 0, f2 = 0, f3 = 0;
};

struct Lastkollektiv {
  int32_t id = 0;
  std::string name;
  std::vector<Lastkollektiv_Wandlast> walls;
  std::vector<Lastkollektiv_Stuetzenlast> columns;
};

struct ESKO_Export_Header {
  int32_t oid = 0;
  int32_t probclass = 0;  // 206 offers the import
  int32_t extobj = 0;     // non-zero: EX1 and KXB come from the archive extobjlink
  int32_t nlkom = 0;
  int32_t n_existing_lcse = 0;
  int32_t ignore_mom = 0;
  int32_t blocklast = 1;  // 1 trapezoidal, 2 block loads
  uint16_t date = 0, time = 0;  // packed: file system date and time
  double fact = 1.0, dx = 0.0, dy = 0.0;
  std::string name;
  std::string idstring;    // "%d.%d" of oid and the user number
  std::string datestring;  // "05.03.09 (14:07)"
  std::string path;        // component path + ".EX1"
  std::string extobjlink;  // the archive
  std::vector<Lastkollektiv> lkom;
  // Why the last reading of the export failed, as the console shows it
  // (German, without the "XIMPORT: " mark); empty after a good reading.
  std::string fehler;
};

ESKO_Export_Header& Get_ESKO_Export_Header();

// Reads Tirsel's answer file (UTF-8 stream of KFile_Open). False when it is
// no answer: the two leading numbers or a text are missing.
bool Read_Tirsel_Answer(FILE* file, Bauteilauswahl& answer);

// Starts Tirsel with [path, mode], waits while it runs and reads its answer
// file TEMP\Tirsel.tmp (deleted afterwards). Null when the tool is running
// already, EXEC or TEMP is missing, or there is no answer.
const Bauteilauswahl* Select_JZT_Bauteil(int mode);

// Takes the answer into the header and reads its export; failures are
// shown ("Abbruch") and leave the list empty.
void Select_ESKO_Export();
// The same for an answer at hand (the part after the choice).
void Take_ESKO_Export(const Bauteilauswahl& answer);

// The user number behind the last "USER." of the path (0 without).
int Get_User_Number(const std::string& path);

// Reads the export named by the header into its list and sets date, time
// and datestring. 1 when the body was read to its end; 0 on failure, the
// reason written to standard output.
int Read_EX1_Datei(ESKO_Export_Header* header);

// Unpacks one member of a 7-Zip archive into a folder: 0 done, 1 no
// archive, 2 folder missing or not writable, 3 no EXEC, 4 no TEMP, 5 the tool
// failed, 6 the archive holds no such member (the tool ends with 0 when
// nothing matches). A file of the member's name in the folder is removed
// first, so an older one is never taken for the member. The tool is
// EXEC/7za when the host has one, else the system's.
int Extract_7z_Archive(const char* archive, const char* member, const char* folder);

// A folder of its own below the host folder TEMP for the members unpacked by
// one reading; removed with everything in it when the object goes. No file
// of an earlier reading can be read from it.
class Extract_Folder {
 public:
  Extract_Folder();
  ~Extract_Folder();
  Extract_Folder(const Extract_Folder&) = delete;
  Extract_Folder& operator=(const Extract_Folder&) = delete;
  // Empty when TEMP is not set or the folder could not be made.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Unpacks one member of the header's archive into the folder. True with
// `file` the unpacked file; false with `reason` (German, one sentence)
// naming the archive and the member.
bool Extract_ESKO_Member(const ESKO_Export_Header& header, const char* member, const Extract_Folder& folder,
                         std::string& file, std::string& reason);

// Day, month, two-digit year, hour and minute of a packed date and time.
void Decode_Dos_Date_Time(uint16_t date, uint16_t time, int* year, int* month, int* day, int* hour,
                          int* minute);

// Packed date and time of a local time.
void Encode_Dos_Date_Time(int year, int month, int day, int hour, int minute, int second, uint16_t* date,
                          uint16_t* time);

}  // namespace kuvo
