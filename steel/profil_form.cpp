// Line models of the profile shapes (template builder from the catalogue
// model, profile builder from the dimensions) and the stresses of one set
// of internal forces at the stress points of a loaded section.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "steel/profil.h"
#include "steel/profil_lader.h"
#include "steel/sonder.h"
#include "thinwalled/dwqb_modell.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {
namespace {

// Collects the nodes and lines of the profile builder in local coordinates.
struct Builder {
  DWQB_Modell* dwqb;
  Profil_Linienmodell* out;
  // Coordinates stay in double and in the local frame of the shape until Finish shifts, turns and
  // rounds them. The index is the node number less one.
  double y[kDWQB_Array_Capacity], z[kDWQB_Array_Capacity];
  int nodes = 0;

  void Node(double ny, double nz) {
    // The first call makes node 1, so the order of the Node calls in a shape fixes the numbers
    // that its Line calls use.
    y[nodes] = ny;
    z[nodes] = nz;
    ++nodes;
  }
  // Line from node number a to node number b (1-based).
  void Line(int a, int b, double t, int code, double ratio) {
    // Appends at the current line_count, so the count must be zero before a shape starts;
    // Build_Profil_Standard sees to that. The node numbers are stored zero-based in the output.
    const int j = out->line_count++;
    out->line_start[j] = a - 1;
    out->line_end[j] = b - 1;
    out->line_t[j] = static_cast<float>(t);
    out->code[j] = code;
    out->ratio[j] = ratio;
  }
  // Stores the nodes turned by 180° after the shift and fills the model.
  void Finish(double dy, double dz) {
    out->node_count = nodes;
    for (int i = 0; i < nodes; ++i) {
      out->node_y[i] = static_cast<float>(-(y[i] + dy));
      out->node_z[i] = static_cast<float>(-(z[i] + dz));
      // The model gets the rounded float values, so both descriptions of the profile hold the same
      // coordinates. Node numbers there start at 1.
      Add_DWQB_Node(*dwqb, i + 1, out->node_y[i], out->node_z[i]);
    }
    // Lines refer to nodes by number, so they follow once the nodes are in the model. The + 1
    // undoes the zero-based storage of Line.
    for (int j = 0; j < out->line_count; ++j)
      Add_DWQB_Line_Const(*dwqb, j + 1, out->line_start[j] + 1, out->line_end[j] + 1, out->line_t[j]);
  }
};

double Min3(double a, double b, double c) { return std::min(a, std::min(b, c)); }
// Keeps an overhang from becoming exactly zero, which would put two neighbouring nodes on the same
// spot and give a line without length.
double Or_Small(double v) { return v == 0.0 ? 0.001 : v; }

// The five first lines of a Q shape repeated for the lines 6 to 10.
void Repeat_Ratios(Builder& b, const double ratio[5]) {
  // Overwrites the zero ratios passed to Line, so it must run after the lines are added: the loop
  // stops at line_count. Index 5 takes ratio[0] again, index 9 takes ratio[4].
  for (int j = 0; j < 10 && j < b.out->line_count; ++j) b.out->ratio[j] = ratio[j % 5];
}

}  // namespace

// For a positive database number the catalogue type wins if it is not zero. Otherwise the start of
// the name decides, and the first matching test counts, so the order of the tests matters.
int Get_Profil_Form(Profil_Bibliothek& library, int database_number, const char* name) {
  if (database_number > 0) {
    const int type = Get_Profil_Typ(library, name);
    if (type != 0) return type;
  }
  if (name == nullptr) return kForm_Unbekannt;
  const auto starts = [name](const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; };
  // Plain char may be signed; without the cast a byte such as 0xAB would be negative and the
  // comparison in the T test would never match.
  const unsigned char c = static_cast<unsigned char>(name[0]);
  if (c == 'I' || c == 'H' || c == 'S' || starts("DIL") || c == 'W') return kForm_I;
  if (c == 'U' || c == 'C') return kForm_U;
  if (c == 'L') return kForm_L;
  if (c == 'Z') return kForm_Z;
  if (starts("1/2I") || c == 'T' || c == 0xAB || starts("TB")) return kForm_T;
  // Must stand before the test for a single R: "RR" is a hollow rectangle here, while other names
  // starting with R become tubes.
  if (starts("MSH") || c == 'M' || starts("QR") || starts("RR")) return kForm_M;
  if (c == 'R') return kForm_R;
  if (starts("Q23")) return kForm_Q23;
  if (starts("Q24")) return kForm_Q24;
  if (starts("Q22")) return kForm_Q22;
  if (starts("Q31")) return kForm_Q31;
  // An empty name also ends here, because its first character is the terminating zero and matches
  // none of the tests.
  return kForm_Unbekannt;
}

namespace {

// The dimensions of a profile as the catalogue gives them (h, b, t_w, t_f,
// …, root radius at 25; the Q shapes use their own slots 0-7) and the shift
// that brings the model's reference point to the origin.
using Masse = double[36];
struct Verschiebung {
  // Zero is a real case: the Q shapes and an unrecognised form leave the shift at this default.
  double dy = 0.0, dz = 0.0;
};

// I and H sections: two flanges of two free halves each and the web.
Verschiebung Build_Form_I(Builder& b, const Masse& p, int database_number) {
  const double h = p[0], w = p[1], t_w = p[2], t_f = p[3];
  const double r = p[25];
  // EN 1993-1-1 Table 5.2: c of a rolled section runs to the root radius.
  const double c = (database_number > 0 && r > 0.01) ? r : std::min(t_f, t_w);
  // Nodes lie on the centre lines, with z = 0 in the middle of the lower flange. The upper one is
  // therefore at h - t_f, and the returned dz of t_f / 2 adds the missing half thickness.
  b.Node(-w / 2, h - t_f); b.Node(0, h - t_f); b.Node(w / 2, h - t_f);
  b.Node(-w / 2, 0); b.Node(0, 0); b.Node(w / 2, 0);
  const double flange = ((w / 2 - t_w / 2) - c) / t_f;
  // Flange halves run from the free tip to the web, which is what the code for a free start says.
  // Turning a line round would need the code for a free end, as in the last line of the channel.
  b.Line(1, 2, t_f, kTeil_Frei_Anfang, flange);
  b.Line(3, 2, t_f, kTeil_Frei_Anfang, flange);
  b.Line(2, 5, t_w, kTeil_Innen, (h - 2 * t_f - 2 * c) / t_w);
  b.Line(4, 5, t_f, kTeil_Frei_Anfang, flange);
  b.Line(6, 5, t_f, kTeil_Frei_Anfang, flange);
  return {w / 2, t_f / 2};
}

// T sections: the flange halves and the free web.
Verschiebung Build_Form_T(Builder& b, const Masse& p) {
  const double h = p[0], w = p[1], t_w = p[2], t_f = p[3];
  const double m = std::min(t_f, t_w);
  // Here z counts from the lower tip of the web and not from a centre line, so the half flange
  // thickness is already in the coordinates and dz stays zero.
  b.Node(-w / 2, h - t_f / 2); b.Node(0, h - t_f / 2); b.Node(w / 2, h - t_f / 2); b.Node(0, 0);
  const double flange = ((w / 2 - t_w / 2) - m) / t_f;
  b.Line(1, 2, t_f, kTeil_Frei_Anfang, flange);
  b.Line(3, 2, t_f, kTeil_Frei_Anfang, flange);
  // Starts at node 4, the free lower tip, to agree with the code for a free start.
  b.Line(4, 2, t_w, kTeil_Frei_Anfang, (h - t_f - m) / t_w);
  return {w / 2, 0.0};
}

// Channels: two free flanges on the inner web.
Verschiebung Build_Form_U(Builder& b, const Masse& p) {
  const double h = p[0], w = p[1], t_w = p[2], t_f = p[3];
  const double m = std::min(t_f, t_w);
  // y = 0 is the centre line of the web, so the tips are at w - t_w / 2 and the shift in y is just
  // half the web thickness.
  b.Node(w - t_w / 2, h - t_f); b.Node(0, h - t_f); b.Node(0, 0); b.Node(w - t_w / 2, 0);
  const double flange = ((w - t_w / 2) - m) / t_f;
  b.Line(1, 2, t_f, kTeil_Frei_Anfang, flange);
  b.Line(2, 3, t_w, kTeil_Innen, (h - 2 * t_f - 2 * m) / t_w);
  // The nodes follow the outline from tip to tip, so this flange leaves the web at node 3 and has
  // its free edge at the end of the line, unlike the first flange.
  b.Line(3, 4, t_f, kTeil_Frei_Ende, flange);
  return {t_w / 2, t_f / 2};
}

// Hollow rectangles: four inner parts.
Verschiebung Build_Form_M(Builder& b, const Masse& p) {
  const double h = p[0], w = p[1], t_w = p[2], t_f = p[3];
  const double m = std::min(t_f, t_w);
  // Half the distance between the centre lines of the two webs.
  const double a = (w - t_w) / 2;
  b.Node(-a, 0); b.Node(a, 0); b.Node(-a, h - t_f); b.Node(a, h - t_f);
  // The flat width lies between the webs, less m at both corners. With w = 100, h = 200 and walls
  // of 5 the flange ratio is (100 - 10 - 10) / 5 = 16 and the web ratio 36.
  const double flange = (w - 2 * t_w - 2 * m) / t_f;
  const double web = (h - 2 * t_f - 2 * m) / t_w;
  // The four lines go round the section as 1-2-4-3-1 and close the cell.
  b.Line(1, 2, t_f, kTeil_Innen, flange);
  b.Line(2, 4, t_w, kTeil_Innen, web);
  b.Line(4, 3, t_f, kTeil_Innen, flange);
  b.Line(3, 1, t_w, kTeil_Innen, web);
  return {w / 2, t_f / 2};
}

// Angles: two free legs; an angle without a second thickness has equal legs.
Verschiebung Build_Form_L(Builder& b, const Masse& p) {
  const double h = p[0], w = p[1];
  const double t1 = p[2];
  // A second thickness below 0.01 counts as not given and takes the first one; the leg lengths h
  // and w are used as they are.
  const double t2 = std::fabs(p[3]) < 0.01 ? t1 : p[3];
  const double m = std::min(t1, t2);
  b.Node(0, h - t2 / 2); b.Node(0, 0); b.Node(w - t1 / 2, 0);
  // The upright leg has thickness t1 and the lying leg t2. Both lines run from the free tip to the
  // corner at node 2.
  b.Line(1, 2, t1, kTeil_Frei_Anfang, (h - t2 / 2 - m) / t1);
  b.Line(3, 2, t2, kTeil_Frei_Anfang, (w - t1 / 2 - m) / t2);
  return {t1 / 2, t2 / 2};
}

// Z sections: two free flanges pointing away from each other.
Verschiebung Build_Form_Z(Builder& b, const Masse& p) {
  const double h = p[0], w = p[1], t_w = p[2], t_f = p[3];
  const double m = std::min(t_f, t_w);
  // w is the width over both flanges, so either flange reaches w / 2 from the web at y = 0, the
  // upper one to negative y and the lower one to positive y.
  b.Node(-w / 2, h - t_f); b.Node(0, h - t_f); b.Node(0, 0); b.Node(w / 2, 0);
  const double flange = ((w / 2 - t_w / 2) - m) / t_f;
  b.Line(1, 2, t_f, kTeil_Frei_Anfang, flange);
  b.Line(2, 3, t_w, kTeil_Innen, (h - 2 * t_f - 2 * m) / t_w);
  b.Line(4, 3, t_f, kTeil_Frei_Anfang, flange);
  return {w / 2, t_f / 2};
}

// Tubes: 16 nodes on the mean circle, the lines from the bottom along both
// halves to the top.
Verschiebung Build_Form_R(Builder& b, const Masse& p) {
  const double D = p[0], t = p[2];
  // Radius of the middle of the wall: D = 100 and t = 10 give 45.
  const double R = (D - t) / 2;
  const double pi = 4.0 * std::atan(1.0);
  // Steps of 22.5° starting at the top: k = 0 gives node 1 at (0, R), k = 4 node 5 at (R, 0) and k
  // = 8 node 9 at (0, -R).
  for (int k = 0; k < 16; ++k) b.Node(R * std::sin(k * pi / 8), R * std::cos(k * pi / 8));
  // From node 9 (bottom) along both halves to node 1 (top).
  for (int k = 9; k >= 2; --k) b.Line(k, k - 1, t, kTeil_Rohr, D / t);
  for (int k = 9; k <= 15; ++k) b.Line(k, k + 1, t, kTeil_Rohr, D / t);
  // Closes the ring. It stands outside the loop because the number after 16 is 1 and not 17.
  b.Line(16, 1, t, kTeil_Rohr, D / t);
  return {D / 2, D / 2};
}

// The welded box shapes Q31, Q23 and Q24: a top plate of two halves on two
// webs and their bottom parts; the ratios of the first five lines repeat for
// the lines 6 to 10. No shift.
void Build_Form_Q(Builder& b, const Masse& p, int form) {
  // Distance from the edge of the top plate to the centre line of a web.
  const double p2 = Or_Small(p[2]);
  const double p3 = form == kForm_Q31 ? p[3] : Or_Small(p[3]);
  // Half the distance between the web centre lines. p[4] = 300 and p[2] = 20 give 130.
  const double a = p[4] / 2 - p2;
  // p[6] is the thickness of both webs together, which is why half a web appears as p[6] / 4 in
  // the ratios.
  const double web = p[6] / 2;
  const double z_top = p[7] - p[5] / 2;
  // Nodes 1 to 5 from left to right on the middle of the top plate; 2 and 4 are the web junctions.
  // The bottom nodes of the three shapes continue from number 6.
  for (double yy : {-p[4] / 2, -a, 0.0, a, p[4] / 2}) b.Node(yy, z_top);
  if (form == kForm_Q31) {
    for (double yy : {-p[4] / 2, -a, 0.0, a, p[4] / 2}) b.Node(yy, p[1] / 2);
    b.Line(6, 7, p[1], 0, 0); b.Line(8, 7, p[1], 2, 0); b.Line(7, 2, web, 2, 0);
    b.Line(1, 2, p[5], 0, 0); b.Line(2, 3, p[5], 2, 0);
    b.Line(10, 9, p[1], 0, 0); b.Line(8, 9, p[1], 2, 0); b.Line(9, 4, web, 2, 0);
    b.Line(5, 4, p[5], 0, 0); b.Line(4, 3, p[5], 2, 0);
    // The inner plate parts are modelled as two halves but rated with the full clear width between
    // the webs. With p[4] = 300, p[2] = 20, p[6] = 20 and p[5] = 15 the top ratio is (300 - 40 -
    // 10) / 15 = 16.7, and the overhang gives (20 - 5) / 15 = 1.
    const double r[5] = {(p2 - p[6] / 4) / p[1], (p[4] - 2 * p2 - p[6] / 2) / p[1],
                         (p[7] - p[5] - p[1] - 2 * Min3(p[5], web, p[1])) / web, (p2 - p[6] / 4) / p[5],
                         (p[4] - 2 * p2 - p[6] / 2) / p[5]};
    Repeat_Ratios(b, r);
  } else if (form == kForm_Q23) {
    // Two separate bottom flanges of width p[0], each reaching p[3] outside its web. With a = 130,
    // p[3] = 20 and p[0] = 100 the nodes are at -150, -130, -50, 50, 130 and 150.
    for (double yy : {-a - p3, -a, -a - p3 + p[0], a + p3 - p[0], a, a + p3}) b.Node(yy, p[1] / 2);
    b.Line(6, 7, p[1], 0, 0); b.Line(8, 7, p[1], 0, 0); b.Line(7, 2, web, 2, 0);
    b.Line(1, 2, p[5], 0, 0); b.Line(2, 3, p[5], 2, 0);
    b.Line(11, 10, p[1], 0, 0); b.Line(9, 10, p[1], 0, 0); b.Line(10, 4, web, 2, 0);
    b.Line(5, 4, p[5], 0, 0); b.Line(4, 3, p[5], 2, 0);
    const double r[5] = {(p3 - p[6] / 4) / p[1], (p3 - p[6] / 4) / p[1],
                         (p[7] - p[5] - p[1] - 2 * Min3(p[5], web, p[1])) / web, (p2 - p[6] / 4) / p[5],
                         (p[4] - web) / p[5]};
    Repeat_Ratios(b, r);
  } else {
    b.Node(-a, p3); b.Node(0, p3); b.Node(a, p3); b.Node(-a, 0); b.Node(a, 0);
    b.Line(9, 6, web, 0, 0); b.Line(7, 6, p[1], 2, 0); b.Line(6, 2, web, 2, 0);
    b.Line(1, 2, p[5], 0, 0); b.Line(2, 3, p[5], 2, 0);
    b.Line(10, 8, web, 0, 0); b.Line(7, 8, p[1], 2, 0); b.Line(8, 4, web, 2, 0);
    b.Line(5, 4, p[5], 0, 0); b.Line(4, 3, p[5], 2, 0);
    const double r[5] = {(p3 - p[1] / 2) / web, (p[0] - web) / p[1], (p[7] - p3 - p[5] - p[1]) / web,
                         (p2 - p[6] / 4) / p[5], (p[4] - web) / p[5]};
    Repeat_Ratios(b, r);
  }
}

// The welded I shape Q22 of unequal flanges. No shift.
void Build_Form_Q22(Builder& b, const Masse& p) {
  // z counts from the lower edge of the section, so the flange centre lines are at half their own
  // thickness from the outer edges. p[0] = 300, p[1] = 20 and p[2] = 10 give z = 290 and z = 5.
  b.Node(-p[4] / 2, p[0] - p[1] / 2); b.Node(0, p[0] - p[1] / 2); b.Node(p[4] / 2, p[0] - p[1] / 2);
  b.Node(-p[5] / 2, p[2] / 2); b.Node(0, p[2] / 2); b.Node(p[5] / 2, p[2] / 2);
  const double top = ((p[4] / 2 - p[3] / 2) - std::min(p[1], p[3])) / p[1];
  const double bottom = ((p[5] / 2 - p[3] / 2) - std::min(p[2], p[3])) / p[2];
  b.Line(1, 2, p[1], 0, top);
  b.Line(3, 2, p[1], 0, top);
  // The flat web height loses the smallest of the three thicknesses at both ends. With the values
  // above and p[3] = 8 the ratio is (300 - 20 - 10 - 16) / 8 = 31.75.
  b.Line(2, 5, p[3], 2, (p[0] - p[1] - p[2] - 2 * Min3(p[1], p[3], p[2])) / p[3]);
  b.Line(4, 5, p[2], 0, bottom);
  b.Line(6, 5, p[2], 0, bottom);
}

}  // namespace

// Builds the model from dimensions alone. The return value is 0 even for an unknown form, so a
// caller has to look at node_count to tell an empty model.
int Build_Profil_Standard(Profil_Bibliothek& library, DWQB_Modell& dwqb, int database_number, const char* name,
                          const float* values, Profil_Linienmodell* out) {
  out->part_points_laid_out = 1;
  out->node_count = 0;
  out->line_count = 0;
  Builder b;
  b.dwqb = &dwqb;
  b.out = out;
  double p[36];
  // A non-null values must point to at least 36 floats. Without values the dimensions are zero.
  for (int i = 0; i < 36; ++i) p[i] = values != nullptr ? values[i] : 0.0;
  Verschiebung v;
  const int form = Get_Profil_Form(library, database_number, name);
  switch (form) {
    case kForm_I: v = Build_Form_I(b, p, database_number); break;
    case kForm_T: v = Build_Form_T(b, p); break;
    case kForm_U: v = Build_Form_U(b, p); break;
    case kForm_M: v = Build_Form_M(b, p); break;
    case kForm_L: v = Build_Form_L(b, p); break;
    case kForm_Z: v = Build_Form_Z(b, p); break;
    case kForm_R: v = Build_Form_R(b, p); break;
    case kForm_Q31:
    case kForm_Q23:
    case kForm_Q24: Build_Form_Q(b, p, form); break;
    case kForm_Q22: Build_Form_Q22(b, p); break;
    default:
      break;  // not recognised: an empty model, which the analysis reports
  }
  // Up to here the nodes and lines exist only in the builder and the output; this call carries
  // them into the DWQB model.
  b.Finish(v.dy, v.dz);
  return 0;
}

// ---------------------------------------------------------------------------
// Template builder

const Profil_Vorlage* Get_Profil_Vorlage(int type_letter) {
  // The tables give the node and line counts, the catalogue node for each model node, the
  // catalogue line for each model line, and whether that model line runs against its catalogue
  // line. They are static, so callers may keep the pointer and must not free it.
  static const Profil_Vorlage kD{6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}};
  static const Profil_Vorlage kU{4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 0}};
  static const Profil_Vorlage kT{4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}};
  static const Profil_Vorlage kL{3, 2, {0, 1, 2}, {0, 1}, {0, 1}};
  static const Profil_Vorlage kZ{4, 3, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}};
  static const Profil_Vorlage kR{4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {1, 1, 0, 0}};
  switch (type_letter) {
    case 'D': return &kD;
    case 'U': return &kU;
    case 'T': return &kT;
    case 'L': return &kL;
    case 'Z': return &kZ;
    case 'R': return &kR;
    default: return nullptr;
  }
}

// Returns 1 when the model was built. On 0 neither the output nor the DWQB model has been touched,
// so the caller can still use the standard builder.
int Build_Profil_Vorlage(DWQB_Modell& dwqb, const Sonderquerschnitt* model, const Profil_Vorlage* table, double dy,
                         double dz, Profil_Linienmodell* out) {
  if (model == nullptr || table == nullptr) return 0;
  // The tables index nodes and lines directly, so a catalogue model with other counts must be
  // turned away before the first access.
  if (model->node_count != table->node_count || model->line_count != table->line_count) return 0;
  out->part_points_laid_out = 0;
  out->node_count = table->node_count;
  out->line_count = table->line_count;
  // position of a catalogue node in the node order
  int position[6] = {0, 0, 0, 0, 0, 0};
  // Inverts node_map, because the lines name their ends by catalogue node. For the R table a line
  // from catalogue node 0 to 1 runs from model position 2 to 3.
  for (int i = 0; i < table->node_count; ++i) position[table->node_map[i]] = i;
  for (int i = 0; i < table->node_count; ++i) {
    const Sonderquerschnitt_Knoten* node = model->nodes[table->node_map[i]];
    out->node_y[i] = static_cast<float>(node->y + dy);
    out->node_z[i] = static_cast<float>(node->z + dz);
    Add_DWQB_Node(dwqb, i + 1, out->node_y[i], out->node_z[i]);
  }
  for (int j = 0; j < table->line_count; ++j) {
    const Sonderquerschnitt_Linie* line = model->lines[table->line_map[j]];
    DWQB_Line_Data data = Get_Sonderquerschnitt_Line_Data(line);
    int start = position[line->start], end = position[line->end];
    if (table->reversed[j]) {
      // Ends and line data must be turned together, otherwise values belonging to the start would
      // sit at the end.
      std::swap(start, end);
      data = Reverse_DWQB_Line_Data(data);
    }
    out->line_start[j] = start;
    out->line_end[j] = end;
    // The output has one thickness per line and gets the mean, 8 for a line tapering from 10 to 6,
    // while the DWQB line below receives the full line data.
    out->line_t[j] = static_cast<float>((line->t_start + line->t_end) / 2);
    out->code[j] = kTeil_Keine;
    out->ratio[j] = 0.0;
    Add_DWQB_Line(dwqb, j + 1, 0, start + 1, end + 1, &data);
  }
  return 1;
}

// Tries the catalogue model first. A missing catalogue, record, section model or table, or counts
// that do not fit, leads to the standard builder instead.
int Build_Profil_Linienmodell(Profil_Bibliothek& library, DWQB_Modell& dwqb, int database_number, const char* name,
                              const float* values, Profil_Linienmodell* out, FILE* /*messages*/) {
  if (database_number > 0 && library.Profilmanager_Installiert() == 1) {
    char key[36];
    Copy_Profil_Name(name, key, sizeof key, kName_Trim_Leading | kName_Trim_Trailing);
    if (const NewProfilData* record = Find_NewProfilData(library, key)) {
      if (Sonderquerschnitt* model = Create_Profil_Sonderquerschnitt(record)) {
        const Profil_Vorlage* table = Get_Profil_Vorlage(record->type_letter);
        const int done = table != nullptr
                             ? Build_Profil_Vorlage(dwqb, model, table, -record->values[1], -record->values[0], out)
                             : 0;
        // The section model belongs to this function and is freed on success and failure alike,
        // before the early return.
        Free_Sonderquerschnitt(model);
        if (done == 1) return 0;
      }
    }
  }
  return Build_Profil_Standard(library, dwqb, database_number, name, values, out);
}

// ---------------------------------------------------------------------------
// Stresses

namespace {

void Rotate_By(double c, double s, double& M_y, double& M_z, double& V_y, double& V_z) {
  // The old values are kept because each result needs both components. At 90° M_y becomes the old
  // M_z and M_z the old M_y with its sign changed; the shear forces turn in the same way.
  const double my = M_y, mz = M_z, vy = V_y, vz = V_z;
  M_y = mz * s + my * c;
  M_z = mz * c - my * s;
  V_y = vz * s + vy * c;
  V_z = vz * c - vy * s;
}

void Resultant_Shear(double& V_y, double& V_z, double& T) {
  T = std::fabs(T);
  // Must come before V_y is cleared. V_y = 3 and V_z = 4 leave V_z = 5; the signs are lost.
  V_z = std::hypot(V_y, V_z);
  V_y = 0.0;
}

}  // namespace

// Changes the forces in place according to kind. Kinds 1, 3 and 4 pass unchanged, but
// Calc_Profil_Spannungen handles kind 4 itself before it would get here. An unknown kind clears
// every force and still returns 1.
int Transform_Profil_Schnittgroessen(double& N, double& V_y, double& V_z, double& T, double& M_y, double& M_z,
                                     double& T_w, double& M_w, double angle, int kind) {
  const double c = std::cos(angle), s = std::sin(angle);
  switch (kind) {
    case 1:
    case 3:
    case 4:
      break;
    case 2:
      Rotate_By(c, s, M_y, M_z, V_y, V_z);
      break;
    case 6: {
      // Dummy shear forces for the rotation: the resultant does not depend on the angle, so the
      // real ones go straight to Resultant_Shear.
      double v_y = 0.0, v_z = 0.0;  // the moments only, then as kind 5
      Rotate_By(c, s, M_y, M_z, v_y, v_z);
      Resultant_Shear(V_y, V_z, T);
      break;
    }
    case 5:
      Resultant_Shear(V_y, V_z, T);
      break;
    case 7:
      M_y = std::hypot(M_y, M_z);
      M_z = 0.0;
      Resultant_Shear(V_y, V_z, T);
      break;
    default:
      // With zero forces the stresses of an unknown kind come out as zero too.
      N = V_y = V_z = T = M_y = M_z = T_w = M_w = 0.0;
      break;
  }
  return 1;
}

Profil_Spannungen_Ergebnis Calc_Profil_Spannungen(const DWQB_Modell& dwqb, double N, double V_y, double V_z,
                                                  double T, double M_y, double M_z, double T_w, double M_w) {
  Profil_Spannungen_Ergebnis r;
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  // Limits the loops to the capacity of the result arrays.
  const int n = std::min(L.point_count, kDWQB_Points);
  if (n <= 0) return r;

  const double c = L.cos_a, s = L.sin_a;
  switch (L.loaded_kind) {
    case 4:
      if (std::fabs(L.angle) > 0.001) {
        const double* v = Get_DWQB_Querschnitt(dwqb).values;
        // A zero I_y gives k = 0, which leaves a plain rotation of M_y and V_z.
        const double k = v[9] != 0.0 ? v[11] / v[9] : 0.0;  // I_yz / I_y
        // The four lines below equal Rotate_By with M_z = -k * M_y and V_y = k * V_z put in first.
        // The M_z and V_y passed by the caller are therefore replaced, not added.
        const double my = M_y, vz = V_z;
        M_z = -k * my * c - my * s;
        M_y = -k * my * s + my * c;
        V_y = vz * s + k * vz * c;
        V_z = vz * c - k * vz * s;
      }
      break;
    default:
      // 1, 3 unchanged; 2, 5, 6, 7 as the transformation; others all 0
      Transform_Profil_Schnittgroessen(N, V_y, V_z, T, M_y, M_z, T_w, M_w, std::atan2(s, c), L.loaded_kind);
      break;
  }
  r.count = n;
  for (int i = 0; i < n; ++i) {
    // Superposition: the stress point tables hold the stress per unit of each internal force, so
    // the forces must already be in the axes of the tables.
    r.sigma[i] = M_w * L.M_omega[i] + M_z * L.M_zeta[i] + M_y * L.M_eta[i] + N * L.N[i];
    r.tau[i] = T_w * L.T_omega[i] + T * L.T[i] + V_z * L.V_zeta[i] + V_y * L.V_eta[i];
    // Von Mises stress for one normal and one shear stress: sigma = 10 and tau = 5 give the root
    // of 175, about 13.2.
    r.sigma_v[i] = std::sqrt(r.sigma[i] * r.sigma[i] + 3.0 * r.tau[i] * r.tau[i]);
  }
  struct Extreme {
    const double* v;
    double *lo, *hi;
    std::int32_t *i_lo, *i_hi;
  };
  const Extreme extremes[3] = {{r.sigma, &r.sigma_min, &r.sigma_max, &r.i_sigma_min, &r.i_sigma_max},
                               {r.tau, &r.tau_min, &r.tau_max, &r.i_tau_min, &r.i_tau_max},
                               {r.sigma_v, &r.sigma_v_min, &r.sigma_v_max, &r.i_sigma_v_min, &r.i_sigma_v_max}};
  double* abs_max[3] = {&r.sigma_abs_max, &r.tau_abs_max, &r.sigma_v_abs_max};
  std::int32_t* i_abs[3] = {&r.i_sigma_abs_max, &r.i_tau_abs_max, &r.i_sigma_v_abs_max};
  for (int e = 0; e < 3; ++e) {
    const Extreme& x = extremes[e];
    *x.lo = *x.hi = x.v[0];
    // Starts from point 0 and writes an index only when a later point is strictly beyond the
    // extreme, so among equal values the first point stays.
    for (int i = 1; i < n; ++i) {
      if (x.v[i] < *x.lo) {
        *x.lo = x.v[i];
        *x.i_lo = i;
      } else if (x.v[i] > *x.hi) {
        *x.hi = x.v[i];
        *x.i_hi = i;
      }
    }
    *abs_max[e] = std::fabs(*x.hi);
    *i_abs[e] = *x.i_hi;
    // The maximum was taken first and gives way only to a strictly larger magnitude. For stresses
    // from -12 to 8 the absolute value is 12 with the index of the minimum; for -8 to 8 the
    // maximum keeps its place.
    if (std::fabs(*x.lo) > std::fabs(*x.hi)) {
      *abs_max[e] = std::fabs(*x.lo);
      *i_abs[e] = *x.i_lo;
    }
  }
  return r;
}

// line is zero-based. The three output pointers may be null, and for a line without a part kind
// they receive zeros.
int Get_Linie_Teilart(const DWQB_Modell& dwqb, const Profil_Spannungen_Ergebnis& stresses, int line, double* c_t,
                      double* sigma_start, double* sigma_end) {
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(dwqb);
  if (line < 0 || line >= L.line_count || line >= kDWQB_Array_Capacity || L.part_code[line] == kTeil_Keine) {
    if (c_t) *c_t = 0.0;
    if (sigma_start) *sigma_start = 0.0;
    if (sigma_end) *sigma_end = 0.0;
    return kTeil_Keine;
  }
  // Ratios up to 1, including zero and negative ones, are reported as 1.
  const double ratio = L.c_t[line] <= 1.0 ? 1.0 : L.c_t[line];
  // The end stresses are handed back as ten times the stored sigma.
  double s0 = 10.0 * stresses.Punkt_Sigma(L.part_points[line][0]);
  double s1 = 10.0 * stresses.Punkt_Sigma(L.part_points[line][1]);
  const double a = L.part_reduction[line][0], b = L.part_reduction[line][1];
  if (a != 0.0 || b != 0.0) {
    // Moves each end stress along the straight line towards the other end by its own fraction. For
    // 100 and 20 with a = b = 0.1 the results are 92 and 28. The copies are needed because s0 has
    // changed by the time s1 is computed.
    const double old0 = s0, old1 = s1;
    s0 = a * old1 + (1.0 - a) * old0;
    s1 = b * old0 + (1.0 - b) * old1;
  }
  if (c_t) *c_t = ratio;
  if (sigma_start) *sigma_start = s0;
  if (sigma_end) *sigma_end = s1;
  return L.part_code[line];
}

}  // namespace kuvo
