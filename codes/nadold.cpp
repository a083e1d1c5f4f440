// The older annex list and the project keyword "ACTIV_NAD_EC2".
#include "codes/nadold.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "codes/nadhost.h"
#include "codes/nadio.h"
#include "codes/nadtext.h"
#include "common/files/kfile.h"
#include "common/ttool.h"

namespace kuvo {

namespace {

// The older annex list, its active entry and whether it was read;
// Reset_NADs_EC2_List starts it afresh.
struct Old_List {
  // Each entry is allocated on its own, so the pointers handed out and `active` stay valid while
  // the vector grows or closes a gap.
  std::vector<std::unique_ptr<NADs_EC2_Entry>> entries;
  // Points into `entries` without owning; removing the active entry has to move it first.
  NADs_EC2_Entry* active = nullptr;
  bool loaded = false;
};
// Process state: the list is read once per process and one entry is active
// for the run.
Old_List g_old;

// The first `count` characters of a UTF-8 text.
std::string Cut_Name(const std::string& text) {
  std::size_t pos = 0, n = 0;
  while (pos < text.size() && n < static_cast<std::size_t>(kNAD_Name_Length)) {
    // Steps over the lead byte, then over the continuation bytes (10xxxxxx), so the cut never
    // splits a character: "ü" (C3 BC) moves pos by 2 but n by 1.
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    ++n;
  }
  return text.substr(0, pos);
}

// Compares addresses only; the list size as the answer means "not in the list".
std::size_t Index_Of(const NADs_EC2_Entry* entry) {
  for (std::size_t i = 0; i < g_old.entries.size(); ++i)
    if (g_old.entries[i].get() == entry) return i;
  return g_old.entries.size();
}

}  // namespace

void Init_Lastfaktoren(Lastfaktoren* f) {
  if (f == nullptr) return;
  // (upper, lower) per action type: permanent, variable, liquid pressure,
  // restraint, prestress, accidental, earthquake.
  static const double kGamma[4][7][2] = {
      {{1.35, 1.0}, {1.5, 0.0}, {1.35, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}},
      {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {1.0, 1.0}, {0.0, 0.0}},
      {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {1.0, 1.0}},
      {{1.0, 1.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}}};
  // EN 1990, Table A1.1.
  static const double kPsi[12][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8},
                                     {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0.0, 0.0, 0.0},
                                     {0.5, 0.2, 0.0}, {0.7, 0.5, 0.2}, {0.6, 0.2, 0.0},
                                     {0.6, 0.5, 0.0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
  // Both copies take the size of the local tables, so Gamma must stay laid out as [4][7][2] and
  // Psi as [12][3].
  std::memcpy(f->Gamma, kGamma, sizeof kGamma);
  std::memcpy(f->Psi, kPsi, sizeof kPsi);
}

// The fields must be preset by the caller: whatever is not read keeps its value.
void Read_Lastfaktoren(FILE* file, Lastfaktoren* f) {
  if (file == nullptr || f == nullptr) return;
  NAD_Scanner in(file);
  std::string word;
  if (!in.Word(word) || word != "Lastfaktoren") return;
  int layout = 0;
  if (!in.Int(layout)) return;
  // Layout 0 holds only the first Gamma table (14 numbers), a higher one all four (56); the 36 Psi
  // numbers follow in both cases.
  const int tables = layout > 0 ? 4 : 1;
  // No result is checked here because after a failed read the scanner refuses every later one and
  // leaves the fields alone.
  for (int t = 0; t < tables; ++t)
    for (auto& pair : f->Gamma[t])
      for (double& v : pair) in.Num(v);
  for (auto& triple : f->Psi)
    for (double& v : triple) in.Num(v);
}

// Answers 0 for equal and 1 for different; neither pointer may be null.
int Compare_Lastfaktoren(const Lastfaktoren* a, const Lastfaktoren* b) {
  const double* x = &a->Gamma[0][0][0];
  const double* y = &b->Gamma[0][0][0];
  // Walks the 4 * 7 * 2 = 56 factors as one flat row. The 1e-12 absorbs rounding, so 1.35 and
  // 1.3501 still count as equal.
  for (int i = 0; i < 56; ++i)
    if (std::fabs(x[i] - y[i]) > 0.0001 + 1e-12) return 1;
  x = &a->Psi[0][0];
  y = &b->Psi[0][0];
  for (int i = 0; i < 36; ++i)
    if (std::fabs(x[i] - y[i]) > 0.0001 + 1e-12) return 1;
  return 0;
}

// The list keeps ownership, and the active entry is not changed; the pointer holds until the entry
// is removed or the list is reset.
NADs_EC2_Entry* Append_NADs_EC2_Entry() {
  g_old.entries.push_back(std::make_unique<NADs_EC2_Entry>());
  return g_old.entries.back().get();
}

void Remove_NADs_EC2_Entry(NADs_EC2_Entry* entry) {
  const std::size_t i = Index_Of(entry);
  if (i == g_old.entries.size()) return;
  // The active entry passes to the next one, else to the one before, else to none. This must
  // precede the erase, which destroys the entry. With three entries and the last one active, index
  // 1 takes over.
  if (g_old.active == entry) {
    if (i + 1 < g_old.entries.size())
      g_old.active = g_old.entries[i + 1].get();
    else
      g_old.active = i > 0 ? g_old.entries[i - 1].get() : nullptr;
  }
  g_old.entries.erase(g_old.entries.begin() + static_cast<std::ptrdiff_t>(i));
}

// Also makes the new entry active, so a caller that wants another one active must set it
// afterwards.
NADs_EC2_Entry* New_NADs_EC2_Standard() {
  NADs_EC2_Entry* e = Append_NADs_EC2_Entry();
  e->Number = kNAD_Standard_Number;
  e->Origin = 1;
  e->Name = "EC-Standardparameter";
  Init_NAD_EC2_Params(&e->EC2);
  Init_NAD_EC3_Params(&e->EC3);
  Init_NAD_EC5_Params(&e->EC5);
  Init_Lastfaktoren(&e->Faktoren);
  g_old.active = e;
  return e;
}

// Defaults go in first so that a block that breaks off leaves usable values; the blocks are then
// read in their file order. The load factors are left to the caller.
void Read_NAD_EC2_EC3_EC5(FILE* file, NADs_EC2_Entry* entry) {
  Init_NAD_EC2_Params(&entry->EC2);
  Init_NAD_EC3_Params(&entry->EC3);
  Init_NAD_EC5_Params(&entry->EC5);
  Read_NAD_EC2_Params(file, &entry->EC2);
  Read_NAD_EC3_Params(file, &entry->EC3, 0);
  Read_NAD_EC5_Params(file, &entry->EC5, 0);
}

// A negative override keeps the number read or the preset origin. The answer is 1 even when no
// "#NAD" block was found.
int Read_NADs_EC2_Entries(FILE* file, int read_all, int number_override, int origin_override,
                          int unique_name) {
  std::string line;
  while (NAD_Read_Line(file, line)) {
    if (line.compare(0, 4, "#NAD") != 0) continue;
    // The rest of the "#NAD" line is not read: the number follows it.
    NADs_EC2_Entry* e = New_NADs_EC2_Standard();
    int number;
    if (std::fscanf(file, " %d", &number) == 1) e->Number = number;
    std::string name;
    Read_Quoted_Name(file, name);
    e->Name = Cut_Name(name);
    Read_NAD_EC2_EC3_EC5(file, e);
    Read_Lastfaktoren(file, &e->Faktoren);
    if (number_override >= 0) e->Number = number_override;
    if (origin_override >= 0) e->Origin = origin_override;
    if (unique_name) {
      for (const auto& earlier : g_old.entries)
        if (earlier.get() != e && earlier->Name == e->Name) {
          // The new entry gives way to the earlier one of the same name. The loop must end here,
          // since the removal invalidates its iterators.
          Remove_NADs_EC2_Entry(e);
          break;
        }
    }
    if (!read_all) return 1;
  }
  return 1;
}

void Load_NADs_EC2_List() {
  if (g_old.loaded) return;
  // This entry comes first and does not depend on the file, so the list is not empty when front()
  // is taken below.
  New_NADs_EC2_Standard()->Origin = 0;
  const std::string dram = NAD_Host_Folder("DRAM");
  if (!dram.empty()) {
    FILE* file = KFile_Open(dram + "\\NADs-EC2.DEF", "r");
    if (file) {
      Read_NADs_EC2_Entries(file, 1, -1, -1, 0);
      std::fclose(file);
    }
  }
  // Reading left the last entry active; the choice starts again from the first and goes to the
  // first entry with the Deutschland number, if there is one.
  g_old.active = g_old.entries.front().get();
  for (const auto& e : g_old.entries)
    if (e->Number == kNAD_Deutschland_Number) {
      g_old.active = e.get();
      break;
    }
  g_old.loaded = true;
}

// A block also matches when both sides have a nonzero Variant, whatever its numbers are; the load
// factors have to agree in every case.
bool Same_NADs_EC2_Set(const NADs_EC2_Entry& a, const NADs_EC2_Entry& b) {
  const bool ec2 = Compare_NAD_EC2_Params(&a.EC2, &b.EC2) == 0 ||
                   (a.EC2.Variant != 0 && b.EC2.Variant != 0);
  const bool ec3 = Compare_NAD_EC3_Params(&a.EC3, &b.EC3) == 0 ||
                   (a.EC3.Variant != 0 && b.EC3.Variant != 0);
  const bool ec5 = Compare_NAD_EC5_Params(&a.EC5, &b.EC5) == 0 ||
                   (a.EC5.Variant != 0 && b.EC5.Variant != 0);
  return ec2 && ec3 && ec5 && Compare_Lastfaktoren(&a.Faktoren, &b.Faktoren) == 0;
}

int Read_Activ_NAD_EC2(FILE* file) {
  // The list must stand before the project's set is added, as the set is compared with its
  // entries.
  Load_NADs_EC2_List();
  if (file == nullptr || !Find_Section(file, "ACTIV_NAD_EC2", nullptr)) return 0;
  NADs_EC2_Entry* e = Append_NADs_EC2_Entry();
  e->Number = 17;
  e->Origin = 2;
  e->Name = kNAD_Lokal_Name;
  // Needed here because Read_NAD_EC2_EC3_EC5 presets only the three parameter blocks.
  Init_Lastfaktoren(&e->Faktoren);
  Read_NAD_EC2_EC3_EC5(file, e);
  Read_Lastfaktoren(file, &e->Faktoren);
  g_old.active = e;
  for (const auto& earlier : g_old.entries) {
    // The project's entry is the last one, so reaching it means that no listed set matched and it
    // stays active.
    if (earlier.get() == e) break;
    if (Same_NADs_EC2_Set(*earlier, *e)) {
      NADs_EC2_Entry* match = earlier.get();
      Remove_NADs_EC2_Entry(e);
      // Set after the removal, which would otherwise leave the neighbour of the removed entry
      // active instead of the match.
      g_old.active = match;
      break;
    }
  }
  return 1;
}

// The text belongs to the active entry and must not be used after that entry is removed or the
// list is reset.
const char* Get_Activ_NAD_EC2_Name() {
  Load_NADs_EC2_List();
  return g_old.active ? g_old.active->Name.c_str() : "*** unbekannt ***";
}

void Read_Project_NAD(FILE* file) {
  if (!Read_Activ_NAD_EC2(file)) {
    Read_Activ_NADName(file);
    return;
  }
  const std::string name = Get_Activ_NAD_EC2_Name();
  Set_Activ_NAD(name.c_str());
  // Parameters that equal no listed set: "Deutschland" is taken, and the
  // engineer is told so.
  if (name == kNAD_Lokal_Name) Show_NAD_Missing_Warning(kNAD_Lokal_Name, Get_Activ_NADName());
}

// Does not load the list, so the count is 0 until something has filled it.
int NADs_EC2_Count() { return static_cast<int>(g_old.entries.size()); }

const NADs_EC2_Entry* NADs_EC2_At(int index) {
  return index >= 0 && index < NADs_EC2_Count() ? g_old.entries[static_cast<std::size_t>(index)].get()
                                                 : nullptr;
}

void Reset_NADs_EC2_List() {
  // Destroys all entries, so pointers obtained earlier become invalid; `loaded` is false again and
  // the next load rereads the file.
  g_old = Old_List{};
}

}  // namespace kuvo
