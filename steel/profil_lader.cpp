// The profile loader: profile request -> the caller's thin-walled section record.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/pass_memo.h"
#include "steel/plav.h"
#include "steel/profil.h"
#include "steel/profil_lader.h"
#include "steel/vollquerschnitt.h"
#include "thinwalled/dwqb_driver.h"
#include "thinwalled/dwqb_modell.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {
namespace {

// Section value slots of the section record.
enum : int {
  kA = 0, kYs = 1, kZs = 2, kZ2 = 5, kY2 = 6, kIt = 8, kIy = 9, kIz = 10, kAlpha = 13, kIeta = 14, kIzeta = 15,
  kWeta_Max = 16, kWeta_Min = 17, kWzeta_Max = 18, kWzeta_Min = 19, kCM = 29, kWply = 34, kWplz = 35,
  kBox = 44, kExtent = 48,
};

// The request whose section the record holds.
RESULTS_DWQB_PARAM& Kept(DWQB_Modell& dwqb) { return dwqb.anfrage; }

// The stress-point layout kind (after the remapping of flat and round bars)
// of the kept request. A closed-form section lays its stress points out by
// that kind, so the same bar asked for with another kind is another section.
int& Kept_Kind(DWQB_Modell& dwqb) { return dwqb.anfrage_art; }

// A section built within the current pass of the checks: what the steel
// checks read of it (the section block and the stress points), kept by the
// bytes of the whole request (the profile values read from the database are
// part of the request, so a changed profile file gives another key), the
// stress-point kind and the value switches. Each member check loads into a
// section record of its own, so the request a record keeps serves only
// within that check; the pass serves the members' later load cases.
//
// The stress-point record is large (about 350 KB) and a section fills only
// the first rows of its tables, so a kept section also notes which blocks
// of its stress points hold a byte other than zero. While a section record
// holds exactly the stress points of one kept section (noted in the record;
// the loader is the only writer of its stress points; the loaded kind, in the first block, is
// set after every request), taking another kept section copies only the
// blocks either of the two uses: every other block is zero in both, so the
// record then holds exactly the bytes of a full copy.
constexpr std::size_t kPunkte_Block = 512;
constexpr std::size_t kPunkte_Bloecke = (sizeof(DWQB_Spannungspunkte) + kPunkte_Block - 1) / kPunkte_Block;
// One bit per block, 64 blocks a word.
using Punkte_Belegung = std::array<std::uint64_t, (kPunkte_Bloecke + 63) / 64>;

struct Geladenes_Profil {
  DWQB_Querschnitt querschnitt;
  DWQB_Spannungspunkte punkte;
  Punkte_Belegung belegt;
};
using Profil_Memo = Durchgang_Memo<std::shared_ptr<const Geladenes_Profil>>;
Profil_Memo& Memo() {
  // The profiles of the current pass: process state, one pass at a time.
  static Profil_Memo m;
  return m;
}

// The kept section whose stress points the record holds (apart from the
// loaded kind); null when not known.
std::shared_ptr<const void>& Im_Speicher(DWQB_Modell& dwqb) { return dwqb.punkte_herkunft; }

std::size_t Block_Laenge(std::size_t block) {
  return std::min(kPunkte_Block, sizeof(DWQB_Spannungspunkte) - block * kPunkte_Block);
}

Punkte_Belegung Belegung(const DWQB_Spannungspunkte& punkte) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&punkte);
  Punkte_Belegung b{};
  for (std::size_t i = 0; i < kPunkte_Bloecke; ++i) {
    const unsigned char* p = bytes + i * kPunkte_Block;
    if (std::any_of(p, p + Block_Laenge(i), [](unsigned char c) { return c != 0; }))
      b[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  return b;
}

// The record's stress points become those of the kept section.
void Punkte_Uebernehmen(DWQB_Modell& dwqb, const std::shared_ptr<const Geladenes_Profil>& section) {
  DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  std::shared_ptr<const void>& vorher = Im_Speicher(dwqb);
  if (vorher == nullptr) {
    L = section->punkte;
  } else if (vorher != section) {
    const auto* vorher_profil = static_cast<const Geladenes_Profil*>(vorher.get());
    auto* ziel = reinterpret_cast<unsigned char*>(&L);
    const auto* quelle = reinterpret_cast<const unsigned char*>(&section->punkte);
    for (std::size_t w = 0; w < section->belegt.size(); ++w) {
      std::uint64_t kopieren = vorher_profil->belegt[w] | section->belegt[w];
      if (w == 0) kopieren |= 1;  // the loaded kind
      for (; kopieren != 0; kopieren &= kopieren - 1) {
        const std::size_t i = 64 * w + static_cast<std::size_t>(std::countr_zero(kopieren));
        std::memcpy(ziel + i * kPunkte_Block, quelle + i * kPunkte_Block, Block_Laenge(i));
      }
    }
  } else {
    L.loaded_kind = section->punkte.loaded_kind;
  }
  vorher = section;
}

double Reciprocal(double v) { return v != 0.0 ? 1.0 / v : 0.0; }

// Closed-form values of a flat or round bar into values 0 ... 16.
void Closed_Form_Values(int shape, double p0, double p1, float* values) {
  const double p[2] = {p0, p1};
  double d[kVoll_Werte] = {};
  Calc_Vollquerschnitt_Werte(shape, p, d, kVoll_Werte);
  const double k[17] = {d[0], d[8], d[2], d[3], d[6], d[9], d[4], d[5], d[7], d[1], d[10], 0.0, 0.0,
                        d[13] - d[11], d[14] - d[11], d[15] - d[12], d[16] - d[12]};
  std::memset(values, 0, sizeof(float) * 36);
  for (int i = 0; i < 17; ++i) values[i] = static_cast<float>(k[i]);
}

// Section values, stress points and coefficients of a closed form.
void Set_Closed_Form(DWQB_Modell& dwqb, const float* values, int kind) {
  double k[17];
  for (int i = 0; i < 17; ++i) k[i] = values[i];
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  double* v = q.values;
  const double extent = std::min(k[14] - k[13], k[16] - k[15]);
  v[kA] = k[0];
  v[kZ2] = v[kIy] = v[kIeta] = k[1];
  v[kY2] = v[kIz] = v[kIzeta] = k[5];
  v[kExtent] = extent;
  v[kBox + 2] = k[15];
  v[kBox + 3] = k[16];
  v[kWeta_Max] = k[2];
  v[kWeta_Min] = k[3];
  const bool four = kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 7;
  if (four) {
    v[kIt] = k[10];
    v[kYs] = k[11];
    v[kZs] = k[12];
    v[kBox + 0] = k[13];
    v[kBox + 1] = k[14];
    v[kWzeta_Max] = k[6];
    v[kWzeta_Min] = k[7];
    const bool solid = kind >= 5;
    const double corners[4][2] = {{k[14], k[16]}, {k[13], k[16]}, {k[14], k[15]}, {k[13], k[15]}};
    for (int j = 0; j < 4; ++j) {
      L.y[j] = corners[j][0];
      L.z[j] = corners[j][1];
      L.t[j] = extent;
      L.N[j] = Reciprocal(k[0]);
      L.M_eta[j] = j < 2 ? Reciprocal(k[2]) : Reciprocal(k[3]);
      L.M_zeta[j] = (j % 2 == 0) ? Reciprocal(k[6]) : Reciprocal(k[7]);
      L.V_eta[j] = solid ? 1.5 * Reciprocal(k[0]) : Reciprocal(k[8]);
      L.V_zeta[j] = solid ? 1.5 * Reciprocal(k[0]) : Reciprocal(k[4]);
      L.T[j] = Reciprocal(k[9]);
      L.M_omega[j] = L.T_omega[j] = 0.0;
    }
    L.point_count = 4;
  } else {
    const double points[2] = {k[16], k[15]};
    for (int j = 0; j < 2; ++j) {
      L.y[j] = 0.0;
      L.z[j] = points[j];
      L.t[j] = extent;
      L.N[j] = Reciprocal(k[0]);
      L.M_eta[j] = j == 0 ? Reciprocal(k[2]) : Reciprocal(k[3]);
      L.V_zeta[j] = Reciprocal(k[4]);
    }
    L.point_count = 2;
  }
  L.station_count = 1;
  L.line_count = 0;
}

// Step 6: the PLAV section of the key into the model.
int Load_Plav_Section(DWQB_Modell& dwqb, const char* name, FILE* plav, FILE* messages) {
  // The line kinds and data of this section, read fresh for every request.
  std::vector<int> kinds(kPlav_Max);
  std::vector<DWQB_Line_Data> data(kPlav_Max);
  Find_Text_Zeile(plav, name, 1, nullptr);
  if (Read_Plav_Profil(dwqb, plav, messages, kinds.data(), data.data()) != 0) return kProfil_Fehler_PLAV;
  const DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  for (int i = 0; i < q.node_count; ++i) Add_DWQB_Node(dwqb, q.node_number[i], q.node_y[i], q.node_z[i]);
  for (int j = 0; j < q.line_count; ++j)
    Add_DWQB_Line(dwqb, q.line_number[j], kinds[j], q.node_number[q.line_start[j]], q.node_number[q.line_end[j]], &data[j]);
  return 0;
}

// Step 7: the line model of a database profile, centred on its box.
int Load_Line_Model(Profil_Bibliothek& library, DWQB_Modell& dwqb, const RESULTS_DWQB_PARAM& record, FILE* messages,
                    double* shift_y, double* shift_z, bool* laid_out, Profil_Linienmodell* model) {
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  q.ident_1 = 0;
  const int error =
      Build_Profil_Linienmodell(library, dwqb, record.database_number, record.name, record.values, model, messages);
  if (error != 0) return error;
  *laid_out = model->part_points_laid_out == 1;
  q.node_count = model->node_count;
  q.line_count = model->line_count;
  for (int i = 0; i < model->node_count; ++i) {
    q.node_number[i] = i + 1;
    q.node_y[i] = model->node_y[i];
    q.node_z[i] = model->node_z[i];
  }
  for (int j = 0; j < model->line_count; ++j) {
    q.line_number[j] = j + 1;
    q.line_start[j] = model->line_start[j];
    q.line_end[j] = model->line_end[j];
    q.line_t[j] = model->line_t[j];
  }
  std::snprintf(q.name, sizeof q.name, "%.27s", record.name);
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  Get_DWQB_Bounding_Box(dwqb, &y_min, &z_min, &y_max, &z_max);
  *shift_y = (y_min + y_max) / 2;
  *shift_z = (z_min + z_max) / 2;
  if (*shift_y != 0.0 || *shift_z != 0.0) {
    const DWQB_Offset offset{-*shift_y, -*shift_z, 0.0};
    Move_DWQB_Querschnitt(dwqb, &offset);
    for (int i = 0; i < q.node_count; ++i) {
      q.node_y[i] = static_cast<float>(q.node_y[i] - *shift_y);
      q.node_z[i] = static_cast<float>(q.node_z[i] - *shift_z);
    }
  }
  return 0;
}

// Step 8: section values of the database record in place of the analysis's.
void Apply_Database_Values(DWQB_Modell& dwqb, std::int32_t switches, const float* v, double shift_y, double shift_z) {
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(dwqb);
  double* s = q.values;
  if (switches & 0x2) {
    s[kAlpha] = std::atan(v[8]);
    s[kIeta] = v[13];
    s[kIzeta] = v[18];
    s[kWeta_Max] = std::fabs(v[15]);
    s[kWeta_Min] = -std::fabs(v[14]);
    s[kWzeta_Max] = std::fabs(v[20]);
    s[kWzeta_Min] = -std::fabs(v[19]);
    s[kA] = v[4];
    s[kYs] = -v[7] - shift_y;
    s[kZs] = -v[6] - shift_z;
    q.options |= kDWQB_Given_Area;
  }
  if ((switches & 0x10) && v[17] > 0.0f && v[22] > 0.0f) {
    s[kWply] = v[17];
    s[kWplz] = v[22];
    q.options |= kDWQB_Given_Plastic;
  }
  if ((switches & 0x4) && v[23] > 0.0f) {
    s[kIt] = v[23];
    q.options |= kDWQB_Given_Torsion;
  }
  if ((switches & 0x8) && v[24] > 0.0f) {
    s[kCM] = v[24];
    q.options |= kDWQB_Given_Warping;
  }
}

int Build_Section(Profil_Bibliothek& library, DWQB_Modell& dwqb, const RESULTS_DWQB_PARAM& record, int kind,
                  FILE* plav, FILE* messages);

// The request becomes the kept one (with its stress-point kind) and the
// model is emptied; false when the copy failed.
bool Anfrage_Behalten(DWQB_Modell& dwqb, const RESULTS_DWQB_PARAM& record, int kind) {
  if (copy_RESULTS_DWQB_PARAM(&Kept(dwqb), &record) == 0) {
    Kept(dwqb).profile_type = 99999;  // a half copy must not pass for this request
    return false;
  }
  Kept_Kind(dwqb) = kind;
  Init_DWQB_Querschnitt(dwqb);
  return true;
}

int Run_Load(Profil_Bibliothek& library, DWQB_Modell& dwqb, const double* offset, const Profil_Satz_Kopf* section,
             const char* key_text, const float* dimensions, int* kind, FILE* plav, FILE* messages,
             RESULTS_DWQB_PARAM& record) {
  // Step 1: the record of the request.
  record.profile_type = section != nullptr ? section->profile_type : 0;
  record.database_number = section != nullptr ? section->database_number : 0;
  if (key_text != nullptr && std::strlen(key_text) >= 4)
    Copy_Profil_Name(key_text + 4, record.name, sizeof record.name, kName_Trim_Leading | kName_Trim_Trailing);
  record.sign = key_text != nullptr && key_text[0] != '\0' ? key_text[0] : ' ';
  if (offset != nullptr) {
    record.offset_flag = 1;
    record.dy = offset[0];
    record.dz = offset[1];
    record.angle = offset[2];
  }

  // Step 2: the profile values.
  const RESULTS_DWQB_PARAM& kept = Kept(dwqb);
  if (record.profile_type != kProfil_Typ_PLAV) {
    if (record.database_number > 0) record.profile_type = Get_Profil_Typ(library, record.name);
    if (record.profile_type == kProfil_Typ_Flachstahl || record.profile_type == kProfil_Typ_Rundstahl) {
      float db[kProfil_Werte + 1] = {};
      double p0 = 0, p1 = 0;
      int shape = kVoll_Kreis;
      if (record.database_number > 0) {
        char code[5];
        if (Get_Profil_Werte(library, record.name, db, code) == 0 || code[0] == 'E')
          Report_Profil_Fehler(messages, 0, "Profil nicht bekannt.");
        if (record.profile_type == kProfil_Typ_Flachstahl) {
          shape = kVoll_Rechteck;
          p0 = db[1];
          p1 = db[0];
        } else {
          p0 = db[0];
        }
      } else if (dimensions != nullptr) {
        p0 = dimensions[0];
        p1 = dimensions[1];
      }
      Closed_Form_Values(shape, p0, p1, record.values);
      if (*kind == 1) *kind = 5;
      else if (*kind == 2) *kind = 6;
      record.profile_type = -1;
      record.database_number = 0;
    } else if (record.database_number > 0) {
      // The values are looked up for every request (the library keeps the
      // last profile's): a profile of the same name may have other values
      // than the kept section's (the section a project stores, a file read
      // anew), and the comparison below then builds it anew.
      record.profile_type = kProfil_Typ_Datenbank;
      std::memset(record.values, 0, sizeof record.values);
      char code[5];
      if (Get_Profil_Werte(library, record.name, record.values, code) == 0 || code[0] == 'E')
        Report_Profil_Fehler(messages, 0, "Profil nicht bekannt.");
    }
  }

  // Step 3: the same request as the kept one.
  if (Compare_RESULTS_DWQB_PARAM(&record, &kept) == 0 && (record.profile_type >= 0 || *kind == Kept_Kind(dwqb)))
    return Get_DWQB_Spannungspunkte(dwqb).loaded_kind == 0 ? 1 : 0;

  // A section of the PLAV file depends on that file's text: built each time.
  if (!Memo().Aktiv() || record.profile_type == kProfil_Typ_PLAV || record.length != 0)
    return Build_Section(library, dwqb, record, *kind, plav, messages);
  Memo_Schluessel key;
  key.Bytes().append(reinterpret_cast<const char*>(&record), offsetof(RESULTS_DWQB_PARAM, length));
  key.Dazu(*kind).Dazu(library.Werte_Schalter());
  int built = -1;
  const std::shared_ptr<const Geladenes_Profil> kept_section =
      Memo().Hole(key, [&]() -> std::shared_ptr<const Geladenes_Profil> {
        built = Build_Section(library, dwqb, record, *kind, plav, messages);
        if (built != 0) return nullptr;
        const DWQB_Spannungspunkte& punkte = Get_DWQB_Spannungspunkte(dwqb);
        return std::make_shared<const Geladenes_Profil>(
            Geladenes_Profil{Get_DWQB_Querschnitt(dwqb), punkte, Belegung(punkte)});
      },
      [](const std::shared_ptr<const Geladenes_Profil>& section) { return section != nullptr; });
  if (built >= 0) {
    // Built now: the record holds its stress points.
    if (built == 0) Im_Speicher(dwqb) = kept_section;
    return built;
  }
  // Taken again: the kept request, an empty model (no stage of the analysis
  // runs on it) and the section as it was built.
  if (!Anfrage_Behalten(dwqb, record, *kind)) return kProfil_Fehler_Speicher;
  Get_DWQB_Querschnitt(dwqb) = kept_section->querschnitt;
  Punkte_Uebernehmen(dwqb, kept_section);
  return 0;
}

// Steps 4 to 9: the section of the request built anew.
int Build_Section(Profil_Bibliothek& library, DWQB_Modell& dwqb, const RESULTS_DWQB_PARAM& record, int kind,
                  FILE* plav, FILE* messages) {
  Im_Speicher(dwqb) = nullptr;
  // Step 4
  if (!Anfrage_Behalten(dwqb, record, kind)) return kProfil_Fehler_Speicher;
  Clear_DWQB_Spannungspunkte(dwqb);

  // Step 5
  if (record.profile_type < 0) {
    Set_Closed_Form(dwqb, record.values, kind);
    return 0;
  }
  bool laid_out = false;
  double shift_y = 0, shift_z = 0;
  Profil_Linienmodell model{};  // the line model of this request only
  if (record.profile_type == kProfil_Typ_PLAV) {
    // Step 6
    const int error = Load_Plav_Section(dwqb, record.name, plav, messages);
    if (error != 0) return error;
  } else {
    // Step 7
    const int error = Load_Line_Model(library, dwqb, record, messages, &shift_y, &shift_z, &laid_out, &model);
    if (error != 0) return error;
    // Step 8
    const std::int32_t switches = library.Werte_Schalter();
    if (record.database_number > 0 && record.profile_type == 0 && (switches & 0x1e) != 0)
      Apply_Database_Values(dwqb, switches, record.values, shift_y, shift_z);
  }
  // Step 9
  DWQB_Lauf run;
  int result = Calc_DWQB_Querschnitt(dwqb, run);
  if (result > 0) return result;
  result = Calc_DWQB_Line_Stress_Coefficients(dwqb, run);
  if (result > 0) return result;
  if (!laid_out) return Init_DWQB_Part_Stress_Points(dwqb);
  DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  for (int i = 0; i < model.line_count; ++i) {
    L.part_points[i][0] = 33 * i;
    L.part_points[i][1] = 33 * (i + 1) - 3;
    L.part_code[i] = model.code[i];
    L.c_t[i] = model.ratio[i];
    L.part_reduction[i][0] = L.part_reduction[i][1] = 0.0;
  }
  return 0;
}

}  // namespace

void Reset_Profil_Cache(DWQB_Modell& dwqb) {
  Kept(dwqb).profile_type = 99999;
  Im_Speicher(dwqb) = nullptr;
}

void Begin_Profil_Durchgang() { Memo().Beginn(); }
void End_Profil_Durchgang() { Memo().Ende(); }
Memo_Zaehler Get_Profil_Durchgang_Zaehler() { return Memo().Zaehler(); }

int Get_Profil_Geladene_Art(const DWQB_Modell& dwqb) { return Get_DWQB_Spannungspunkte(dwqb).loaded_kind; }

void Clear_DWQB_Spannungspunkte(DWQB_Modell& dwqb) {
  Im_Speicher(dwqb) = nullptr;
  DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  L.loaded_kind = 0;
  L.point_count = 0;
  L.station_count = 0;
  L.line_count = 0;
  for (int j = 0; j < kDWQB_Points; ++j) {
    L.y[j] = L.z[j] = L.t[j] = 0.0;
    L.N[j] = L.M_eta[j] = L.M_zeta[j] = L.M_omega[j] = 0.0;
    L.V_eta[j] = L.V_zeta[j] = L.T[j] = L.T_omega[j] = 0.0;
  }
  for (int i = 0; i < kDWQB_Array_Capacity; ++i) {
    L.part_code[i] = kTeil_Keine;
    L.c_t[i] = 0.0;
    L.part_points[i][0] = L.part_points[i][1] = 0;
    L.part_reduction[i][0] = L.part_reduction[i][1] = 0.0;
  }
  L.cos_a = 1.0;
  L.sin_a = 0.0;
}

int Report_Profil_Fehler(FILE* stream, int code, const char* text) {
  if (stream != nullptr) std::fprintf(stream, " %s\n", text != nullptr ? text : "");
  return code;
}

int Load_DWQB_Profil(Profil_Bibliothek& library, DWQB_Modell& dwqb, const double* offset,
                     const Profil_Satz_Kopf* section, const char* key_text, const float* dimensions, int kind,
                     FILE* plav, FILE* messages) {
  RESULTS_DWQB_PARAM record;
  Init_RESULTS_DWQB_PARAM(&record);
  int request_kind = kind;
  const int result =
      Run_Load(library, dwqb, offset, section, key_text, dimensions, &request_kind, plav, messages, record);
  // Step 10
  free_RESULTS_DWQB_PARAM(&record);
  Get_DWQB_Spannungspunkte(dwqb).loaded_kind = result > 0 ? 0 : request_kind;
  return result;
}

int Load_DWQB_Profil_Ohne_Versatz(Profil_Bibliothek& library, DWQB_Modell& dwqb, const Profil_Satz_Kopf* section,
                                  const char* key_text, const float* dimensions, int kind, FILE* plav,
                                  FILE* messages) {
  return Load_DWQB_Profil(library, dwqb, nullptr, section, key_text, dimensions, kind, plav, messages);
}

}  // namespace kuvo
