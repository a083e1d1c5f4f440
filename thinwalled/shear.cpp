// Shear flows, closed cells and warping of a section.
//
// Stage 3: open shear flows accumulated along the shear groups, turned into
// flows for unit shear forces; every closed cell gets circulating flows from
// its compatibility condition (the integral of q/t around the cell is zero
// for shear, and 2 A_cell per unit twist for torsion, Bredt).
// Stage 4: continuous warping ordinates over each part, normalised to a
// zero mean; shear centre and warping constants.
// Stage 5: warping shear flows (sectorial static moment / C_M) with their
// closed-cell correction, extreme warping ordinates.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "common/mem.h"
#include "thinwalled/dwqb_analysis.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {
namespace {

// ---- cells buffer --------------------------------------------------------

using Cell = DWQB_Zelle;

constexpr int kCell_Rhs = 3;
// Cells are added one at a time, so the reserve spares a reallocation for each: the first cell
// gives a capacity of 11, the twelfth one of 22.
constexpr int kCell_Reserve = 10;

// For 11 cells this is 11 records and 121 + 33 = 154 doubles. The cast keeps the square from
// overflowing int.
std::size_t Cells_Bytes(int c) {
  return c * sizeof(Cell) + (static_cast<std::size_t>(c) * c + kCell_Rhs * c) * sizeof(double);
}

// The block holds the cells (at full capacity), then K (n x n), then the
// three right-hand sides.
void Lay_Out_Cells(DWQB_Lauf& run, int n) {
  // To be repeated whenever the block moves or n changes, because rhs begins n * n doubles after
  // K; for n = 2 that is K + 4. K and rhs hold no usable values after such a change.
  auto* bytes = static_cast<unsigned char*>(run.cells_block);
  run.cells = reinterpret_cast<Cell*>(bytes);
  run.K = reinterpret_cast<double*>(bytes + run.cells_capacity * sizeof(Cell));
  run.rhs = run.K + static_cast<std::size_t>(n) * n;
}

int Find_DWQB_Cell(const DWQB_Lauf& run, const DWQB_Line* face, std::uint32_t side_flags) {
  for (int i = 0; i < run.cells_n; ++i) {
    if (run.cells[i].face == face && run.cells[i].bits == (side_flags & kFace_Tags)) return i;
  }
  return -1;
}

int Add_DWQB_Cell(DWQB_Lauf& run, const DWQB_Line* face, std::uint32_t side_flags) {
  // Saved first, because the reallocation raises cells_n; the old count is the index of the new
  // cell.
  const int n = run.cells_n;
  const int answer = REALLOC_DWQB_CELLS_BUFFER(run, n + 1);
  if (answer == 0) return 0;
  run.cells[n] = {face, side_flags & kFace_Tags};
  return 1;
}

// Visitor step: the run record comes as the cell datum.
int Collect_Cell(DWQB_Line* cell_line, std::uint32_t cell_flags, void* datum) {
  DWQB_Lauf& run = *static_cast<DWQB_Lauf*>(datum);
  if (Find_DWQB_Cell(run, cell_line, cell_flags) < 0 && !Add_DWQB_Cell(run, cell_line, cell_flags)) return 0;
  return 1;
}

// The cells of a part; false when the buffer could not hold them.
bool Collect_Part_Cells(DWQB_Lauf& run, DWQB_Teil* part) {
  // Only the count is reset; the block is kept from part to part and released by the run's
  // destructor.
  run.cells_n = 0;
  if (run.cells_block) Lay_Out_Cells(run, 0);
  DWQB_Cell_Visitor v{};
  v.cell_before = Collect_Cell;
  v.cell_datum = &run;
  if (!Visit_DWQB_Part_Cells(part, &v)) return false;
  const int n = run.cells_n;
  if (n > 0) {
    Lay_Out_Cells(run, n);
    // Fill_Cell_System only adds to these numbers. One memset covers both, as the right-hand sides
    // directly follow K.
    std::memset(run.K, 0, (static_cast<std::size_t>(n) * n + kCell_Rhs * n) * sizeof(double));
  }
  return true;
}

// The two counted sides of a line with their cell indices; sigma = -1 when
// the cell runs along the line, +1 against it.
struct Line_Cells {
  // Number of valid entries in the two arrays, 0 to 2; a side whose cell is not in the run's list
  // is left out.
  int n;
  int index[2];
  double sigma[2];
};

Line_Cells Cells_Of(const DWQB_Lauf& run, const DWQB_Line* line) {
  Line_Cells c{};
  const DWQB_Line_Topology& tp = line->topology;
  const DWQB_Line* faces[2] = {tp.left_face, tp.right_face};
  const std::uint32_t flags[2] = {tp.left_flags, tp.right_flags};
  for (int k = 0; k < 2; ++k) {
    if (!(flags[k] & kFace_Cell) || faces[k] == nullptr) continue;
    const int i = Find_DWQB_Cell(run, faces[k], flags[k]);
    if (i < 0) continue;
    c.index[c.n] = i;
    c.sigma[c.n] = (flags[k] & kFace_Right_Pass) ? 1.0 : -1.0;
    ++c.n;
  }
  return c;
}

DWQB_Line* Entry_Line(const DWQB_Schublinie& e) { return e.line; }

// Fills the cell system from the lines of a part: f = int ds/t on the
// diagonal, -+f between neighbouring cells; rhs from the open flows.
void Fill_Cell_System(DWQB_Lauf& run, DWQB_Teil* part, bool warping) {
  // The right-hand sides lie one after another in rhs, n values each: first flow, second flow,
  // twist. The warping pass uses just the first. Solve_GLS_Gauss later overwrites them with the
  // solution.
  const int n = run.cells_n;
  double* K = run.K;
  double* rhs = run.rhs;
  for (int e = 0; e < part->entries; ++e) {
    DWQB_Line* line = Entry_Line(part->entry_list[e]);
    const DWQB_Linienergebnis* r = Line_Result(line);
    const Line_Cells c = Cells_Of(run, line);
    for (int k = 0; k < c.n; ++k) {
      const int i = c.index[k];
      const double sigma = c.sigma[k];
      if (warping) {
        rhs[i] += sigma * r->Gw;
      } else {
        rhs[i] += sigma * r->G1;
        rhs[n + i] += sigma * r->G2;
        rhs[2 * n + i] -= sigma * (r->omega_end - r->omega_start);
      }
      K[i * n + i] += r->F;
    }
    if (c.n == 2 && c.index[0] != c.index[1]) {
      // Neighbours that circulate in the same sense pass their common wall in opposite directions,
      // which gives the minus sign. Two square cells with F = 1 per wall and one common wall have
      // 4 on the diagonal and -1 beside it.
      const double f = c.sigma[0] == c.sigma[1] ? r->F : -r->F;
      K[c.index[0] * n + c.index[1]] += f;
      K[c.index[1] * n + c.index[0]] += f;
    }
  }
}

// Adds the circulating flows tau x of the solved cells.
void Add_Cell_Flows(const DWQB_Lauf& run, DWQB_Teil* part, bool warping) {
  const int n = run.cells_n;
  const double* rhs = run.rhs;
  for (int e = 0; e < part->entries; ++e) {
    DWQB_Line* line = Entry_Line(part->entry_list[e]);
    DWQB_Linienergebnis* r = Line_Result(line);
    const Line_Cells c = Cells_Of(run, line);
    for (int k = 0; k < c.n; ++k) {
      const int i = c.index[k];
      // The circulation is constant along a line, so both ends get the same amount: positive when
      // the cell runs along the line, negative when it runs against it.
      const double tau = -c.sigma[k];
      if (warping) {
        r->qw[0] += tau * rhs[i];
        r->qw[1] += tau * rhs[i];
        continue;
      }
      r->q1[0] += tau * rhs[i];
      r->q1[1] += tau * rhs[i];
      r->q2[0] += tau * rhs[n + i];
      r->q2[1] += tau * rhs[n + i];
      r->qT_start += tau * rhs[2 * n + i];
      r->qT_end += tau * rhs[2 * n + i];
      // Takes out of the ordinates what the circulation adds, so that they close around the cell.
      // A square cell of side 10 and thickness 1 has F = 10 per wall and 2 A = 200, hence a flow
      // of 200 / 40 = 5. Seen from its centre each wall raises omega by 50, and 10 * 5 = 50 is
      // removed again.
      r->omega_end -= tau * r->F * rhs[2 * n + i];
    }
  }
}

bool Solve_Cells(DWQB_Lauf& run, DWQB_Teil* part, bool warping) {
  if (!Collect_Part_Cells(run, part)) {
    // Set here so that Finish_Part_Shear, which fills in a stage only when none is set, does not
    // report it as a warping failure.
    run.stage_error = kDWQB_Stage_Cells;
    return false;
  }
  const int n = run.cells_n;
  part->cells = n;
  if (n == 0) return true;
  Fill_Cell_System(run, part, warping);
  // The warping pass has a single right-hand side; the other two pointers are then ignored.
  Solve_GLS_Gauss(run.K, run.rhs, run.rhs + n, run.rhs + 2 * n, n, warping ? 1 : 3);
  Add_Cell_Flows(run, part, warping);
  return true;
}

// ---- stage 3 -------------------------------------------------------------

struct Shear_Block {
  // The whole-section values are set once. The part's values and moments are replaced by
  // Begin_Part_Shear for each part, while sums, kappas, torsion and cells run on over all parts.
  DWQB_Flaechenwerte whole;
  DWQB_Flaechenwerte part;   // centre-line values of the part
  double I_y, I_z, I_yz;     // the part's moments about the whole centroid
  double sums[4];
  double kappa_y, kappa_yz, kappa_z, torsion;
  int cells;
};

// Clears the flow sums but not omega, which _Calc_Part_Warping resets for itself.
void Reset_Nodes(const DWQB_Modell& model) {
  for (DWQB_Node* node = DWQB_First_Node(model); node; node = node->next) {
    node->index = node->uses;
    node->flags = 0;
    node->s_1 = node->s_2 = node->s_omega = 0.0;
  }
}

// Accumulates a distribution of the line along its group: forward the start
// takes the node's sum, backward the end takes the negated sum.
void Chain_Distribution(const DWQB_Schublinie& e, double* d, double DWQB_Node::*sum) {
  DWQB_Line* line = e.line;
  // Only the difference of the two given values counts; their level is replaced by the node's sum.
  // With d = {2, 5} and 4 at the node, a forward line becomes {4, 7}, a backward one {-7, -4}, and
  // both hand 7 to the far node. Entries must come in group order, or a line would start before
  // all flows have arrived at its node.
  const double increment = d[1] - d[0];
  if (e.flags & kEntry_Backward) {
    const double at_node = line->end->*sum;
    d[1] = -at_node;
    d[0] = -(at_node + increment);
    line->start->*sum += at_node + increment;
  } else {
    // A forward line that opens a cell starts from zero and leaves the node's sum to the other
    // lines there.
    const double at_node = (e.flags & kEntry_Junction_Start) ? 0.0 : line->start->*sum;
    d[0] = at_node;
    d[1] = at_node + increment;
    line->end->*sum += d[1];
  }
  line->start->flags |= kNode_Reached;
  line->end->flags |= kNode_Reached;
}

bool Finish_Part_Shear(DWQB_Modell& model, DWQB_Lauf& run, DWQB_Teil* part, Shear_Block* b) {
  // 1. The part's share of a unit shear force of the whole section.
  double I_y = b->whole.I_y, I_z = b->whole.I_z, I_yz = b->whole.I_yz, D = 0.0;
  Invert_DWQB_Inertia(&I_y, &I_z, &I_yz, &D);
  // The part's moments times the inverse of the whole's. If both are equal and D is one over the
  // determinant, k1 = k2 = 0 and k3 = k4 = 1: a single part carries the full force.
  const double k1 = (b->I_yz * I_z - b->I_z * I_yz) * D;
  const double k2 = (b->I_yz * I_y - b->I_y * I_yz) * D;
  const double k3 = (b->I_z * I_y - b->I_yz * I_yz) * D;
  const double k4 = (b->I_y * I_z - b->I_yz * I_yz) * D;
  // A straight strip has almost no moment about one principal axis. Its factor becomes 0 instead
  // of a huge quotient: with I_eta = 1000 and I_zeta = 1e-5 the limit is 1e-4, so g1 = 0.
  const double small = 1e-7 * (std::fabs(b->part.I_eta) + std::fabs(b->part.I_zeta));
  const double g1 = std::fabs(b->part.I_zeta) > small ? -1.0 / b->part.I_zeta : 0.0;
  const double g2 = std::fabs(b->part.I_eta) > small ? -1.0 / b->part.I_eta : 0.0;
  const double c = std::cos(b->part.alpha), s = std::sin(b->part.alpha);
  for (int e = 0; e < part->entries; ++e) {
    DWQB_Line* line = part->entry_list[e].line;
    // Turns the flows from the part's principal axes to the section axes. With alpha = 0 and a
    // single part as above the four factors are g1, 0, 0 and g2.
    Transform_DWQB_Line_Shear_Flows(line, (s * k2 + c * k3) * g1, (s * k4 + c * k1) * g1, (c * k2 - s * k3) * g2,
                                    (c * k4 - s * k1) * g2);
    Integrate_DWQB_Line_Shear_Flow(model, line, nullptr, 0);
  }
  // Ordinates that do not reach every line would leave wrong warping values.
  if (!_Calc_Part_Warping(model, part) || !Solve_Cells(run, part, false) ||
      (part->cells > 0 && !_Calc_Part_Warping(model, part))) {
    if (run.stage_error == 0) run.stage_error = kDWQB_Stage_Warping;
    return false;
  }
  b->cells += part->cells;
  // The totals run on over the parts, so a part's own share is the difference from this snapshot.
  const double before[8] = {b->sums[0], b->sums[1], b->sums[2], b->sums[3], b->torsion, b->kappa_y, b->kappa_z,
                            b->kappa_yz};
  // The centre-line area of all lines (the whole section's P18).
  const double A_all = Get_DWQB_Result_Root(model) ? Get_DWQB_Result_Root(model)->P[18] : 0.0;
  for (int e = 0; e < part->entries; ++e) {
    DWQB_Line* line = part->entry_list[e].line;
    double out[8];
    // Integrated again, now with the circulating flows included. The outputs 5, 6 and 7 are
    // kappa_y, kappa_z and kappa_yz, but they go to P[41], P[43] and P[42].
    Integrate_DWQB_Line_Shear_Flow(model, line, out, 8);
    double* P = Line_Result(line)->head.P;
    for (int k = 0; k < 4; ++k) {
      P[35 + k] = out[k];
      b->sums[k] += out[k];
    }
    P[46] = out[4];
    b->torsion += out[4];
    b->kappa_y += out[5];
    b->kappa_z += out[6];
    b->kappa_yz += out[7];
    P[41] = out[5] * A_all;
    P[43] = out[6] * A_all;
    P[42] = out[7] * A_all;
  }
  for (int k = 0; k < 4; ++k) part->P[35 + k] = b->sums[k] - before[k];
  part->P[46] = b->torsion - before[4];
  // A part's value refers to its own area, whereas the line values above refer to the area of all
  // lines.
  part->P[41] = (b->kappa_y - before[5]) * part->P[18];
  part->P[43] = (b->kappa_z - before[6]) * part->P[18];
  part->P[42] = (b->kappa_yz - before[7]) * part->P[18];
  return true;
}

void Begin_Part_Shear(DWQB_Teil* part, Shear_Block* b) {
  Calc_DWQB_Flaechenwerte_Achse(part->P, &b->part);
  const double* P = part->P;
  const double yw = b->whole.y_s, zw = b->whole.z_s, A = P[18];
  // The long form is needed because the axis goes through the whole's centroid, not the part's.
  // With A = 2, P[19] = 10, P[21] = 60 and yw = 3 this is 60 - 60 + 18 = 18.
  b->I_z = P[21] - 2.0 * yw * P[19] + yw * yw * A;
  b->I_y = P[23] - 2.0 * zw * P[20] + zw * zw * A;
  b->I_yz = P[22] - yw * P[20] - zw * P[19] + yw * zw * A;
}

void Add_Entry_Shear(const DWQB_Schublinie& e, const Shear_Block* b) {
  Set_DWQB_Line_Open_Shear_Flows(e.line, b->part.y_s, b->part.z_s, std::cos(b->part.alpha),
                                 std::sin(b->part.alpha));
  // Both flows run through the chain after being set from the line alone, and the lines of a part
  // must be passed in the order of its entries.
  DWQB_Linienergebnis* r = Line_Result(e.line);
  Chain_Distribution(e, r->q1, &DWQB_Node::s_1);
  // The second flow shares the nodes' sums s_2; the chain rule is the same.
  Chain_Distribution(e, r->q2, &DWQB_Node::s_2);
}

// ---- stage 4 -------------------------------------------------------------

void Shift_Line(DWQB_Linienergebnis* r, double c) {
  r->omega_start += c;
  r->omega_end += c;
}

DWQB_Teil** Parts_Of(DWQB_Teil* root) { return static_cast<DWQB_Teil**>(root->children); }

void Normalise_Part(DWQB_Teil* part, DWQB_Teil* root, double shift, double pole_y, double pole_z) {
  // The whole section first, while the part still holds its unshifted integrals.
  Shift_DWQB_Warping_Integrals(shift, part->P, root->P);
  Shift_DWQB_Warping_Integrals(shift, part->P, part->P);
  // The stored ordinates and the line integrals move by the same amount, so that they still belong
  // together afterwards.
  for (int e = 0; e < part->entries; ++e) {
    DWQB_Linienergebnis* r = Line_Result(part->entry_list[e].line);
    Shift_Line(r, -shift);
    r->pole_y = pole_y;
    r->pole_z = pole_z;
    Shift_DWQB_Warping_Integrals(shift, r->head.P, r->head.P);
  }
}

}  // namespace

// ---------------------------------------------------------------------------

DWQB_Lauf::~DWQB_Lauf() {
  if (cells_block) Mem_Free("dwqb", __LINE__, "~DWQB_Lauf", cells_block);
}

// Sets the cell count as well as the room for it. A smaller n keeps the block, and a negative one
// counts as 0.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Lauf& run, int n) {
  if (n < 0) n = 0;
  // The test hook refuses every cell, as if memory were exhausted.
  if (n > run.cells_capacity || (run.cells_refused && n > 0)) {
    void* grown = run.cells_refused ? nullptr
                                    : Mem_Realloc("dwqb", __LINE__, "REALLOC_DWQB_CELLS_BUFFER", run.cells_block,
                                                  Cells_Bytes(n + kCell_Reserve));
    if (grown == nullptr) {
      std::printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
      // The old block and its cells stay usable, so the count is cut to what fits: 12 cells asked
      // for with a capacity of 11 leave 11.
      run.cells_n = std::min(n, run.cells_capacity);
      if (run.cells_block) Lay_Out_Cells(run, run.cells_n);
      return 0;
    }
    run.cells_block = grown;
    // The cells keep their place at the front, but K now starts further back, so the matrix must
    // be filled after the last cell is added.
    run.cells_capacity = n + kCell_Reserve;
  }
  run.cells_n = n;
  if (run.cells_block) Lay_Out_Cells(run, n);
  return 1;
}

// Gaussian elimination without row exchanges; the cell matrices are
// symmetric with a positive diagonal.
void Solve_GLS_Gauss(double* K, double* b1, double* b2, double* b3, int n, int m) {
  // Unused right-hand sides become null and are skipped, whatever pointer the caller passed for
  // them.
  double* b[3] = {b1, m >= 2 ? b2 : nullptr, m >= 3 ? b3 : nullptr};
  for (int k = 0; k < n; ++k) {
    const double pivot = K[k * n + k];
    // A column without a pivot is left out here, and its unknown is set to 0 in the back
    // substitution.
    if (pivot == 0.0) continue;
    for (int i = k + 1; i < n; ++i) {
      const double f = K[i * n + k] / pivot;
      // K is used up: the upper triangle holds the reduced matrix, and the entries below the
      // diagonal keep stale values that are not read again.
      for (int j = k + 1; j < n; ++j) K[i * n + j] -= f * K[k * n + j];
      for (double* rhs : b) {
        if (rhs) rhs[i] -= f * rhs[k];
      }
    }
  }
  // For K = {4, -1, -1, 4} and a right-hand side {3, 3}, elimination leaves 3.75 in the last row
  // of both, so the unknowns are 3.75 / 3.75 = 1 and (3 + 1) / 4 = 1.
  for (int r = n - 1; r >= 0; --r) {
    const double pivot = K[r * n + r];
    for (double* rhs : b) {
      if (rhs == nullptr) continue;
      if (pivot == 0.0) {
        rhs[r] = 0.0;
        continue;
      }
      double sum = rhs[r];
      for (int j = r + 1; j < n; ++j) sum -= K[r * n + j] * rhs[j];
      rhs[r] = sum / pivot;
    }
  }
}

int Invert_DWQB_Inertia(double* a, double* b, double* c, double* out) {
  // l1 and l2 are the principal moments, l1 the smaller. When one is below 1e-6 of the other it is
  // lifted to that limit, the moments are rebuilt in place and the answer is 0; otherwise they
  // stay and it is 1. For a = 100, b = c = 0, l1 rises from 0 to 1e-4, so b becomes 1e-4 and *out
  // is 1 / 0.01 = 100.
  const double R = std::sqrt((*a - *b) * (*a - *b) + 4.0 * *c * *c);
  double l1 = 0.5 * (*a + *b - R), l2 = 0.5 * (*a + *b + R);
  bool replaced = false;
  if (std::fabs(l2) < 1e-6 * std::fabs(l1)) {
    l2 = (l2 < 0.0 ? -1.0 : 1.0) * 1e-6 * std::fabs(l1);
    replaced = true;
  } else if (std::fabs(l1) < 1e-6 * std::fabs(l2)) {
    l1 = (l1 < 0.0 ? -1.0 : 1.0) * 1e-6 * std::fabs(l2);
    replaced = true;
  }
  const double product = l1 * l2;
  // If all moments are zero the product is zero and is passed on as such, so the callers' factors
  // vanish instead of becoming infinite.
  if (out) *out = product > 0.0 ? 1.0 / product : product;
  if (!replaced) return 1;
  // Rebuild the matrix from the eigenvalues along its principal directions.
  const double phi = 0.5 * std::atan2(-2.0 * *c, *a - *b);
  const double cs = std::cos(phi), sn = std::sin(phi);
  // Along theta = -phi the quadratic form takes the larger eigenvalue l2.
  const double big = l2, little = l1;
  *a = big * cs * cs + little * sn * sn;
  *b = big * sn * sn + little * cs * cs;
  *c = -(big - little) * sn * cs;
  return 0;
}

// The sectorial integrals of the target for omega - w over the lines of the
// source: int (w - c)^2 = int w^2 - (2 int w - c A) c with the source's own
// int w (the target may be the whole section holding several parts).
void Shift_DWQB_Warping_Integrals(double w, const double* S, double* T) {
  // Comes first because source and target may be the same array and the unshifted S[28] is needed.
  // With S[18] = 5, S[28] = 10 and the mean w = 2, T[31] falls by (20 - 10) * 2 = 20 and, for the
  // source itself, T[28] becomes 0.
  T[31] -= (2.0 * S[28] - w * S[18]) * w;
  T[28] -= w * S[18];
  T[29] -= w * S[19];
  T[30] -= w * S[20];
  T[32] -= w * S[21];
  T[33] -= w * S[22];
  T[34] -= w * S[23];
}

void Calc_DWQB_Schubmittelpunkt(const DWQB_Teil* part, DWQB_Schubmittelpunkt* m) {
  if (m == nullptr) return;
  std::memset(m, 0, sizeof *m);
  // An absent part or one without area leaves the record at zero, which also avoids dividing by A.
  if (part == nullptr || part->P[18] == 0.0) return;
  const double* P = part->P;
  const double A = P[18], yb = P[19] / A, zb = P[20] / A, wb = P[28] / A;
  double I_y = P[23] - zb * P[20], I_z = P[21] - yb * P[19], I_yz = P[22] - yb * P[20];
  const double I_wy = P[29] - yb * P[28], I_wz = P[30] - zb * P[28];
  double neg_I_yz = -I_yz, D = 0.0;
  double a = I_y, b = I_z;
  // Only D and the answer are used, not the changed moments. In the near-singular case, such as a
  // straight strip, the centroid is taken as the shear centre.
  if (Invert_DWQB_Inertia(&a, &b, &neg_I_yz, &D)) {
    m->y_M = (I_wz * I_z - I_wy * I_yz) * D;
    m->z_M = (I_wz * I_yz - I_wy * I_y) * D;
  } else {
    m->y_M = yb;
    m->z_M = zb;
  }
  double C_M = P[31] - A * wb * wb - m->y_M * I_wz + m->z_M * I_wy;
  // Treats a remainder that is tiny against the torsion constant times the area as no warping
  // stiffness. r_omega then stays 0, and the warping flows of the part are scaled to 0.
  if (C_M < 1e-6 * (P[45] + P[46]) * A) C_M = 0.0;
  m->C_M = C_M;
  m->I_omega1 = P[30] - wb * P[20] + zb * P[22] - yb * P[23] - zb * P[28];
  m->I_omega2 = P[29] - wb * P[19] + zb * P[21] - yb * P[22] - yb * P[28];
  m->C_S = (m->y_M - yb) * m->I_omega1 + C_M - (m->z_M - zb) * m->I_omega2;
  if (C_M > 0.0) {
    const double wc = m->z_M * yb + wb - m->y_M * zb;
    m->r_omega = (P[32] + P[34] + m->z_M * (P[24] + P[26]) - m->y_M * (P[25] + P[27]) - wc * (P[21] + P[23])) / C_M;
  }
  // The extreme ordinates are entered by Calc_DWQB_Warping_Shear_Flows, which therefore calls this
  // again at its end.
  m->omega_1 = P[16];
  m->omega_2 = P[17];
}

int _Calc_Part_Warping(DWQB_Modell& model, DWQB_Teil* part) {
  for (DWQB_Node* node = DWQB_First_Node(model); node; node = node->next) {
    node->omega = 0.0;
    node->flags &= ~kNode_Omega_Known;
  }
  // The routine can run twice for one part, so the marks of the earlier pass must go.
  for (int e = 0; e < part->entries; ++e) part->entry_list[e].flags &= ~kEntry_Warping_Done;
  // The start node.
  for (int e = 0; e < part->entries; ++e) {
    const DWQB_Schublinie& entry = part->entry_list[e];
    const DWQB_Line* line = entry.line;
    if (line->start == nullptr && line->end == nullptr) continue;
    const DWQB_Linienergebnis* r = Line_Result(line);
    bool at_end;
    // For a line that opens a cell the far node is taken, because its ordinate may jump at the
    // near one.
    if (entry.flags & kEntry_Junction_Start) at_end = (entry.flags & kEntry_Forward) != 0;
    else at_end = line->start == nullptr;
    DWQB_Node* node = at_end ? line->end : line->start;
    node->flags |= kNode_Omega_Known;
    // The level is arbitrary, as Normalise_Part later removes the mean; only one node is fixed in
    // this way.
    node->omega = at_end ? r->omega_end : r->omega_start;
    break;
  }
  int handled = 0;
  // Sweeps until nothing changes, since an entry may come before the line that supplies its known
  // node.
  for (bool progress = true; progress;) {
    progress = false;
    for (int e = 0; e < part->entries; ++e) {
      DWQB_Schublinie& entry = part->entry_list[e];
      DWQB_Line* line = entry.line;
      if ((entry.flags & kEntry_Warping_Done) || !line->start || !line->end) continue;
      DWQB_Linienergebnis* r = Line_Result(line);
      const bool start_known = line->start->flags & kNode_Omega_Known;
      const bool end_known = line->end->flags & kNode_Omega_Known;
      if (entry.flags & kEntry_Junction_Start) {
        // The ordinate may jump where the cell was opened: only the far node is set.
        if ((entry.flags & kEntry_Forward) && end_known) Shift_Line(r, line->end->omega - r->omega_end);
        else if ((entry.flags & kEntry_Backward) && start_known) Shift_Line(r, line->start->omega - r->omega_start);
        else continue;
      } else if (start_known && !end_known) {
        // The whole line is moved to match the known end, which keeps its own rise, and the other
        // end passes the level on.
        Shift_Line(r, line->start->omega - r->omega_start);
        line->end->omega = r->omega_end;
        line->end->flags |= kNode_Omega_Known;
      } else if (end_known && !start_known) {
        Shift_Line(r, line->end->omega - r->omega_end);
        line->start->omega = r->omega_start;
        line->start->flags |= kNode_Omega_Known;
      } else {
        // No known end yet means waiting for a later sweep. Two known ends mean a loop without an
        // opening; such a line stays unhandled and makes the count below fail.
        continue;
      }
      entry.flags |= kEntry_Warping_Done;
      ++handled;
      progress = true;
    }
  }
  if (handled != part->entries) {
    std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", handled, part->entries);
    return 0;
  }
  return 1;
}

int Calc_DWQB_Shear_Flows(DWQB_Modell& model, DWQB_Lauf& run) {
  DWQB_Teil* root = Get_DWQB_Result_Root(model);
  if (root == nullptr) return 1;
  Shear_Block b{};
  Calc_DWQB_Flaechenwerte(nullptr, root->P, &b.whole);
  Reset_Nodes(model);
  DWQB_Teil** parts = Parts_Of(root);
  for (int p = 0; p < root->count; ++p) {
    DWQB_Teil* part = parts[p];
    Begin_Part_Shear(part, &b);
    // All open flows of the part must be chained before they are scaled and the cells solved.
    for (int e = 0; e < part->entries; ++e) Add_Entry_Shear(part->entry_list[e], &b);
    if (!Finish_Part_Shear(model, run, part, &b)) return 0;
  }
  root->cells = b.cells;
  for (int k = 0; k < 4; ++k) root->P[35 + k] = b.sums[k];
  root->P[41] = b.kappa_y * root->P[18];
  root->P[43] = b.kappa_z * root->P[18];
  root->P[42] = b.kappa_yz * root->P[18];
  root->P[46] = b.torsion;
  // The circulating flow per unit torque on the cells' torsion constant.
  const double scale = b.torsion != 0.0 ? 1.0 / b.torsion : 0.0;
  for (int p = 0; p < root->count; ++p) {
    for (int e = 0; e < parts[p]->entries; ++e) Line_Result(parts[p]->entry_list[e].line)->qT_start *= scale;
  }
  return Calc_DWQB_Warping(model);
}

int Calc_DWQB_Warping(DWQB_Modell& model) {
  DWQB_Teil* root = Get_DWQB_Result_Root(model);
  DWQB_Teil* all = Get_DWQB_All_Lines(model);
  if (root == nullptr || all == nullptr) return 1;
  auto** lines = static_cast<DWQB_Teil**>(all->children);
  for (int i = 0; i < all->count; ++i) Integrate_DWQB_Line_Warping(lines[i]);
  Sum_DWQB_Warping_Integrals(root);

  DWQB_Teil** parts = Parts_Of(root);
  struct Sums {
    double Iy, Iz, Iyz, yIy, yIyz, zIyz, zIz;
  } axis{}, outline{};
  for (int p = 0; p < root->count; ++p) {
    DWQB_Teil* part = parts[p];
    const double A = part->P[18];
    // Subtracting the integral over the area gives the part a zero mean: 10 over an area of 5
    // lowers every ordinate by 2.
    const double m = A != 0.0 ? part->P[28] / A : 0.0;
    const double yc = A != 0.0 ? part->P[19] / A : 0.0, zc = A != 0.0 ? part->P[20] / A : 0.0;
    Normalise_Part(part, root, m, yc, zc);
    // For a single part its own centroid and mean are final. Several parts are only prepared here,
    // as their shear centres are taken from the normalised integrals.
    if (root->count < 2) continue;
    DWQB_Schubmittelpunkt own;
    Calc_DWQB_Schubmittelpunkt(part, &own);
    DWQB_Flaechenwerte fa, fo;
    Calc_DWQB_Flaechenwerte_Achse(part->P, &fa);
    Calc_DWQB_Flaechenwerte(part, part->P, &fo);
    for (auto [f, s] : {std::pair{&fa, &axis}, std::pair{&fo, &outline}}) {
      s->Iy += f->I_y;
      s->Iz += f->I_z;
      s->Iyz += f->I_yz;
      s->yIy += own.y_M * f->I_y;
      s->yIyz += own.y_M * f->I_yz;
      s->zIyz += own.z_M * f->I_yz;
      s->zIz += own.z_M * f->I_z;
    }
  }
  if (root->count >= 2) {
    // Combined shear centre of several parts: each part's own shear centre
    // weighted by its second moments.
    const Sums* s = &axis;
    double Iy = s->Iy, Iz = s->Iz, Iyz = s->Iyz, D = 0.0;
    // Parallel straight strips have no centre-line moment in one direction, so the sums of the
    // outline values take over when the first set is nearly singular.
    if (!Invert_DWQB_Inertia(&Iy, &Iz, &Iyz, &D)) {
      s = &outline;
      Iy = s->Iy;
      Iz = s->Iz;
      Iyz = s->Iyz;
      Invert_DWQB_Inertia(&Iy, &Iz, &Iyz, &D);
    }
    // Without Iyz this is a plain weighted mean: parts with I_y 30 and 10 and y_M 0 and 4 give X =
    // 40 and y_c = 40 / 40 = 1.
    const double X = s->yIy - s->zIyz, Y = s->zIz - s->yIyz;
    const double y_c = (X * s->Iz + Y * s->Iyz) * D, z_c = (X * s->Iyz + Y * s->Iy) * D;
    const double A = root->P[18];
    const double yw = A != 0.0 ? root->P[19] / A : 0.0, zw = A != 0.0 ? root->P[20] / A : 0.0;
    for (int p = 0; p < root->count; ++p) {
      DWQB_Teil* part = parts[p];
      const double Ap = part->P[18];
      const double m = Ap != 0.0 ? part->P[28] / Ap : 0.0;
      const double yp = Ap != 0.0 ? part->P[19] / Ap : 0.0, zp = Ap != 0.0 ? part->P[20] / Ap : 0.0;
      // Each part moves by a constant that depends on the distance of its centroid from the common
      // one. Weighted with the part areas these constants cancel, so the whole section keeps its
      // zero mean.
      Normalise_Part(part, root, m + (zw - zp) * y_c - (yw - yp) * z_c, yw, zw);
    }
  }
  Calc_DWQB_Schubmittelpunkt(root, Get_DWQB_Schubmittelpunkt(model));
  return 1;
}

int Calc_DWQB_Warping_Shear_Flows(DWQB_Modell& model, DWQB_Lauf& run) {
  DWQB_Teil* root = Get_DWQB_Result_Root(model);
  if (root == nullptr) return 1;
  // The nodes' s_omega must start from zero, since Chain_Distribution adds to it.
  Reset_Nodes(model);
  bool whole_set = false;
  double sums[3] = {0, 0, 0};
  DWQB_Teil** parts = Parts_Of(root);
  for (int p = 0; p < root->count; ++p) {
    DWQB_Teil* part = parts[p];
    DWQB_Schubmittelpunkt own;
    Calc_DWQB_Schubmittelpunkt(part, &own);
    bool part_set = false;
    double lo = 0.0, hi = 0.0;
    for (int e = 0; e < part->entries; ++e) {
      const DWQB_Schublinie& entry = part->entry_list[e];
      DWQB_Linienergebnis* r = Line_Result(entry.line);
      Set_DWQB_Line_Sector_Moment(model, entry.line, own.y_M, own.z_M);
      Chain_Distribution(entry, r->qw, &DWQB_Node::s_omega);
      double w_lo, w_hi;
      Get_DWQB_Line_Warping_MinMax(model, entry.line, 0, 2, 0.0, 0.0, &w_lo, &w_hi);
      r->head.P[16] = w_lo;
      r->head.P[17] = w_hi;
      // The first line sets both limits; starting from 0 would be wrong for a part whose ordinates
      // all have one sign.
      if (!part_set || w_lo < lo) lo = w_lo;
      if (!part_set || w_hi > hi) hi = w_hi;
      part_set = true;
    }
    // A part without warping stiffness gets the factor 0 and so no open warping flow.
    const double g = own.C_M != 0.0 ? -1.0 / own.C_M : 0.0;
    for (int e = 0; e < part->entries; ++e) {
      Scale_DWQB_Line_Warping_Flow(part->entry_list[e].line, g);
      Integrate_DWQB_Line_Warping_Flow(model, part->entry_list[e].line, nullptr, 0);
    }
    // Comes after the scaling, so that the circulation answers to the final open flows; the line
    // values below are then integrated from the sum of both.
    if (!Solve_Cells(run, part, true)) return 0;
    const double before[3] = {sums[0], sums[1], sums[2]};
    const double I_t_part = part->P[45] + part->P[46];
    for (int e = 0; e < part->entries; ++e) {
      DWQB_Line* line = part->entry_list[e].line;
      double out[4];
      Integrate_DWQB_Line_Warping_Flow(model, line, out, 4);
      double* P = Line_Result(line)->head.P;
      P[39] = out[1];
      P[40] = out[2];
      sums[0] += out[1];
      sums[1] += out[2];
      sums[2] += out[3];
      // Line, part and whole section each multiply by their own torsion constants, so the part
      // value is not the sum of its lines' values.
      P[44] = out[3] * (P[45] + P[46]);
    }
    part->P[39] = sums[0] - before[0];
    part->P[40] = sums[1] - before[1];
    part->P[44] = (sums[2] - before[2]) * I_t_part;
    part->P[16] = lo;
    part->P[17] = hi;
    // Parts without entries must not pull the section's limits to 0.
    if (part_set) {
      if (!whole_set || lo < root->P[16]) root->P[16] = lo;
      if (!whole_set || hi > root->P[17]) root->P[17] = hi;
      whole_set = true;
    }
  }
  root->P[39] = sums[0];
  root->P[40] = sums[1];
  root->P[44] = (root->P[45] + root->P[46]) * sums[2];
  Calc_DWQB_Schubmittelpunkt(root, Get_DWQB_Schubmittelpunkt(model));
  return 1;
}

int Run_DWQB_Outline_Pipeline(DWQB_Modell& model, DWQB_Lauf& run) {
  // The stages build on each other's records and must run in this order. A failing stage leaves
  // its code here, and on success it stays 0.
  run.stage_error = 0;
  if (!_Init_Result_Buffer(model)) {
    // Stage 1 fails either for memory (no records) or for the groups.
    run.stage_error = Get_DWQB_Result_Root(model) == nullptr ? kDWQB_Stage_Buffer : kDWQB_Stage_Groups;
    Set_DWQB_Result_Root(model, nullptr);
    return 0;
  }
  Integrate_DWQB_Outline(model);
  if (!Calc_DWQB_Shear_Flows(model, run) || !Calc_DWQB_Warping_Shear_Flows(model, run)) {
    // Dropping the root makes the half-finished records unreachable; the stage functions then find
    // no result and return at once.
    Set_DWQB_Result_Root(model, nullptr);
    return 0;
  }
  return 1;
}

}  // namespace kuvo
