// Thin-walled section analysis (module dwqb): the model of one section, its
// line geometry and the integration primitives.
//
// A section is a model of nodes and lines (wall segments of linearly varying
// thickness, straight or circular arcs) in the y-z plane. The model has no
// unit of its own: coordinates and thicknesses are in the caller's length
// unit and every result follows from it.
//
// Local coordinates of a line: s from -1 at its start node to +1 at its end
// node; t across the wall from -1 (right face) through 0 (axis) to +1 (left
// face), left being the positive normal (-sin theta, cos theta) of the chord
// direction theta = atan2(dz, dy).
//
// Every function that reads or changes a section takes the section's record
// (DWQB_Modell, thinwalled/dwqb_modell.h), which the caller creates and
// owns: nodes, lines, the section block, the error code, the results and the
// stress points all live in it. Removed nodes and lines go to the record's
// free lists and are reused by the next section built in that record.
//
// Errors: each record keeps its own error code (Get_DWQB_Error). The analysis
// never touches the calculation error code of the load distribution.
#pragma once

#include <cstdint>

namespace kuvo {

struct DWQB_Modell;

// ---------------------------------------------------------------------------
// Error state of the thin-walled analysis

enum : std::int32_t {
  kDWQB_OK = 0,
  kDWQB_Error_No_Model = 1,         // no nodes or no lines
  kDWQB_Error_Zero_Length = 2,      // a line of length 0 or less
  kDWQB_Error_Zero_Thickness = 3,   // a line of mean thickness 0 or less
  kDWQB_Error_Missing_Node = 6,     // a line names a node that does not exist
  kDWQB_Error_Out_Of_Memory = 7,    // a node or line record could not be allocated
  kDWQB_Error_Topology = 8,         // the lines do not form a sound planar structure
};

// The section's error code; 0 while the model is sound. Cleared by
// Init_DWQB_Querschnitt and Free_DWQB_Model only.
std::int32_t Get_DWQB_Error(const DWQB_Modell& model);
// Sets the code unless one is already set (the first error stands).
void Set_DWQB_Error(DWQB_Modell& model, std::int32_t code);

// ---------------------------------------------------------------------------
// Line geometry

// Straight or circular-arc line with linearly varying thickness.
struct DWQB_Line_Geometry {
  double y_start, z_start, y_end, z_end;
  double h;            // sagitta over the chord; > 0 bulges to the left of start->end
  double a0, a1;       // half thickness a(s) = a0 + a1 s
  double length;       // chord length (straight) or arc length |2 R alpha|
  double half_chord;   // straight lines only
  double y_ref, z_ref; // chord midpoint (straight) or centre (arc)
  double R;            // signed radius; 0 straight; the transverse offset of the axis
  double theta;        // chord direction angle
  double alpha;        // signed half opening angle; 0 straight
  double cos_theta, sin_theta;
  double tolerance;    // an arc with |h| <= tolerance * chord is straight
  std::int32_t chord_count;  // 0 straight; 1 or an even number for an arc
};

constexpr double kDWQB_Tolerance = 0.001;

// The default record: all zero but cos theta = 1 and tolerance 0.001.
DWQB_Line_Geometry Default_Line_Geometry();

void Make_Line_Geometry(double y1, double z1, double y2, double z2, double h, double t_start, double t_end,
                        double tolerance, DWQB_Line_Geometry* geometry);
// Either output may be null; a null geometry gives zeros.
void Calc_Line_Geometry_Point(double s, double t, const DWQB_Line_Geometry* geometry, double* y, double* z);
void Calc_Line_Geometry_Tangent(double s, double t, const DWQB_Line_Geometry* geometry, double* dy_ds,
                                double* dz_ds);
// Chord count of an arc through two points: 0 when flat, else at least 20.
int Calc_Arc_Segment_Count(double y1, double z1, double y2, double z2, double h, double tolerance);

// ---------------------------------------------------------------------------
// Model records

struct DWQB_Line;

struct DWQB_Node {
  std::int32_t number;
  std::int32_t uses;     // line ends at this node
  std::int32_t index;    // position in the node arrays; remaining uses in the analysis
  double y, z;
  DWQB_Node* prev;
  DWQB_Node* next;       // also links the free list
  std::int32_t flags;    // 0x1000 reached by a shear group, 0x2000 warping ordinate known
  double omega;
  double s_1, s_2, s_omega;
};

// What a caller hands in with a line.
struct DWQB_Line_Data {
  double t_start, t_end;
  double rise;           // sagitta of an arc, signed by side; 0 straight
  double rot_start, rot_end;  // rotation of the end cuts, radians
  double r_start_left, r_start_right, r_end_left, r_end_right;  // fillet radii
};

// The data of the same line walked the other way.
DWQB_Line_Data Reverse_DWQB_Line_Data(const DWQB_Line_Data& data);

// Flag bits of an outline segment.
enum : std::uint32_t {
  kSeg_Position_Mask = 0x0000000Fu,
  kSeg_Computed = 0x10000000u,
  kSeg_Curved = 0x20000000u,
  kSeg_Joint = 0x40000000u,
  kSeg_Empty = 0x80000000u,
};

struct DWQB_Outline_Segment {
  std::uint32_t flags;
  std::int32_t chord_count;
  double y_start, z_start, y_end, z_end;
  double sagitta;        // rise of a fillet arc, positive to the left of start->end
  double s_start, s_end, t_start, t_end;  // local coordinates on the owning line
  DWQB_Line* line;       // owning line of a face segment, else null
};

DWQB_Outline_Segment Default_Outline_Segment();

// Face flag bits of the winged-edge structure.
enum : std::uint32_t {
  kFace_Left_Pass = 0x1,
  kFace_Right_Pass = 0x2,
  kFace_Turn_CCW = 0x4,
  kFace_Turn_CW = 0x8,
  kFace_Tag_Right = 0x10,
  kFace_Tag_Left = 0x20,
  kFace_Tags = 0x30,
  kFace_Cell = 0x10000,
  kFace_Outer = 0x20000,
};

struct DWQB_Line_Topology {
  std::uint32_t left_flags, right_flags;
  DWQB_Line* wing_start_ccw;  // at the start node the next line counter-clockwise
  DWQB_Line* wing_start_cw;   // ... clockwise
  DWQB_Line* wing_end_cw;     // at the end node the next line clockwise
  DWQB_Line* wing_end_ccw;    // ... counter-clockwise
  DWQB_Line* left_face;       // the line at which the walk of that face began
  DWQB_Line* right_face;
  DWQB_Line* part_leader;     // first line of the connected part
};

struct DWQB_Teil;

struct DWQB_Line {
  std::int32_t number;
  DWQB_Node* start;
  DWQB_Node* end;
  std::int32_t kind;     // 0 ordinary, 1 shear line (no normal stress)
  double t_start, t_end, rot_start, rot_end;
  double r_start_left, r_start_right, r_end_left, r_end_right;
  std::int32_t work_a[6];
  double t_mean;
  double t_part, c_part;
  double L;
  double omega_start, omega_end;
  DWQB_Line* prev;
  DWQB_Line* next;       // also links the free list
  DWQB_Line_Topology topology;
  DWQB_Line_Geometry geometry;
  DWQB_Outline_Segment outline[10];
  DWQB_Teil* result;
  double cut_start, cut_end;
};

// ---------------------------------------------------------------------------
// The section block

constexpr int kDWQB_Array_Capacity = 100;
constexpr int kDWQB_Section_Values = 49;

enum : std::int32_t {
  kDWQB_Given_Area = 0x2,
  kDWQB_Given_Torsion = 0x4,
  kDWQB_Given_Warping = 0x8,
  kDWQB_Given_Plastic = 0x10,
  kDWQB_Given_Shear_Centre = 0x20,
};

struct DWQB_Querschnitt {
  double given[20];
  char name[28];
  std::int32_t ident_1, ident_2, ident_3;
  std::int32_t options;
  std::int32_t line_count;
  std::int32_t node_count;
  std::int32_t node_number[kDWQB_Array_Capacity];
  std::int32_t line_number[kDWQB_Array_Capacity];
  std::int32_t line_start[kDWQB_Array_Capacity];
  std::int32_t line_end[kDWQB_Array_Capacity];
  float node_y[kDWQB_Array_Capacity];
  float node_z[kDWQB_Array_Capacity];
  float line_t[kDWQB_Array_Capacity];
  std::int32_t cell_count;
  double values[kDWQB_Section_Values];
};

DWQB_Querschnitt& Get_DWQB_Querschnitt(DWQB_Modell& model);
const DWQB_Querschnitt& Get_DWQB_Querschnitt(const DWQB_Modell& model);

// Model lists (read only for the stages of the analysis).
DWQB_Node* DWQB_First_Node(const DWQB_Modell& model);
DWQB_Line* DWQB_First_Line(const DWQB_Modell& model);

// Empties the model (Free_DWQB_Model) and resets the block: name " ",
// identifications -1, counts, options and section values 0. Answers 0.
int Init_DWQB_Querschnitt(DWQB_Modell& model);
// Recycles every node and line and clears the error code and the line cache.
void Free_DWQB_Model(DWQB_Modell& model);
// Null (and error 7) when no record can be obtained. Duplicate numbers are
// accepted.
DWQB_Node* Add_DWQB_Node(DWQB_Modell& model, std::int32_t number, double y, double z);
// Null data means the default (all zero). A missing end node: error 6, the
// line stays in the model without geometry.
void Add_DWQB_Line(DWQB_Modell& model, std::int32_t number, std::int32_t kind, std::int32_t start_number,
                   std::int32_t end_number, const DWQB_Line_Data* data);
void Add_DWQB_Line_Const(DWQB_Modell& model, std::int32_t number, std::int32_t start_number, std::int32_t end_number,
                         double t);
void Free_Line(DWQB_Modell& model, DWQB_Line* line);
void Free_Node(DWQB_Modell& model, DWQB_Node* node);
DWQB_Line* Find_DWQB_Line(DWQB_Modell& model, std::int32_t number);
DWQB_Outline_Segment* Get_DWQB_Line_Outline(DWQB_Modell& model, std::int32_t number);
// The point of an outline segment at tau (-1 start, 1 end); outputs may be null.
void Calc_DWQB_Line_Point(double tau, const DWQB_Outline_Segment* segment, double* y, double* z);
// Answers 1 when a 101st node or line would be stored (the arrays keep 100).
int Fill_DWQB_Arrays(DWQB_Modell& model);
void Clear_DWQB_Section_Values(DWQB_Modell& model);

// The test hook for exhausted memory: while set, Make_Node and Make_Line
// obtain no new record for this section (its free lists still serve).
void Set_DWQB_Allocation_Refused(DWQB_Modell& model, bool refused);

// ---------------------------------------------------------------------------
// The profile loader's cache record

struct RESULTS_DWQB_PARAM {
  std::int32_t profile_type;    // 99999 in the template
  std::int32_t database_number;
  std::int32_t offset_flag;
  float values[36];
  double dy, dz, angle;
  char name[36];
  char sign;                    // blank in the template
  std::int32_t length;          // bytes in the variable part
  std::int32_t capacity;
  unsigned char* data;
};

// Zeroes the record (padding included, so that byte comparison is sound)
// and sets the template values.
void Init_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* record);
void free_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* record);
int copy_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* target, const RESULTS_DWQB_PARAM* source);
int Compare_RESULTS_DWQB_PARAM(const RESULTS_DWQB_PARAM* a, const RESULTS_DWQB_PARAM* b);

// ---------------------------------------------------------------------------
// Chord walkers and integration primitives

// (chord start y, z, chord end y, z, s at start, s at end, datum); 0 stops.
using Chord_Callback = int (*)(double y1, double z1, double y2, double z2, double s1, double s2, void* datum);

int Get_Line_Gauss_Intervals(const DWQB_Line* line);
int Walk_DWQB_Line_Geometry(const DWQB_Line_Geometry* geometry, int n, Chord_Callback callback, void* datum);
int Walk_DWQB_Outline_Segment(const DWQB_Outline_Segment* segment, int n, Chord_Callback callback, void* datum);
// Integral of y^m z^n over the triangle (origin, P1, P2), signed.
double Calc_Triangle_Moment(double y1, double z1, double y2, double z2, int m, int n);
// Row m of Pascal's triangle into row[0..m].
void Make_Binomial_Row(double* row, int m);

using Gauss_Function = void (*)(double x, double* values, int count, void* context);
// Mean values (1/2) * integral over -1..1 of the function's components.
void Integrate_Gauss5(double* results, int count, int intervals, Gauss_Function f, void* context, double* buffer);

// ---------------------------------------------------------------------------
// Result tree and its visitors

struct DWQB_Schublinie {
  std::int32_t flags;
  DWQB_Line* line;
};

// A part, the whole section or the record of all lines (kind 3); a line's
// record (kind 1, or 2 for a shear line) has the same head, count 1 and the
// line itself as children.
struct DWQB_Teil {
  std::int32_t kind;
  std::int32_t count;
  std::int32_t entries;
  std::int32_t cells;
  void* children;        // DWQB_Teil*[count], or the DWQB_Line of a line record
  DWQB_Schublinie* entry_list;
  double P[50];
};

constexpr std::int32_t kDWQB_Node_Kind = 3;

// The root of the section's result tree (the whole-section record), null
// when none.
DWQB_Teil* Get_DWQB_Result_Root(const DWQB_Modell& model);
void Set_DWQB_Result_Root(DWQB_Modell& model, DWQB_Teil* root);

using DWQB_Node_Callback = int (*)(DWQB_Teil* node, void* datum);
using DWQB_Line_Entry_Callback = int (*)(DWQB_Line* line, std::int32_t kind, void* datum);
using DWQB_Shear_Entry_Callback = int (*)(DWQB_Schublinie* entry, void* datum);

struct DWQB_Result_Visitor {
  DWQB_Node_Callback root_before;
  DWQB_Node_Callback part_before;
  DWQB_Line_Entry_Callback line_entry;
  DWQB_Shear_Entry_Callback shear_entry;
  DWQB_Node_Callback part_after;
  DWQB_Node_Callback root_after;
  void* root_datum;
  void* part_datum;
  void* line_datum;
  void* shear_datum;
};

using DWQB_Cell_Callback = int (*)(DWQB_Line* cell_line, std::uint32_t cell_flags, void* datum);
using DWQB_Cell_Side_Callback = int (*)(DWQB_Line* line, DWQB_Line* cell_line, std::uint32_t side_flags,
                                        void* datum);

struct DWQB_Cell_Visitor {
  DWQB_Cell_Callback cell_before;
  DWQB_Cell_Side_Callback line_side;
  DWQB_Cell_Callback cell_after;
  void* cell_datum;
  void* line_datum;
};

int Visit_DWQB_Result_Tree(const DWQB_Modell& model, const DWQB_Result_Visitor* visitor);
int Visit_DWQB_Part(DWQB_Teil* part, const DWQB_Result_Visitor* visitor);
int Visit_DWQB_Part_Cells(DWQB_Teil* part, const DWQB_Cell_Visitor* visitor);
int Visit_DWQB_Cell(DWQB_Teil** children, int child_count, int index, DWQB_Line* cell_line, std::uint32_t cell_flags,
                    const DWQB_Cell_Visitor* visitor);

// ---------------------------------------------------------------------------
// Winged-edge structure and outlines

// Wings, parts and faces of the model. Answers 1, or 0 after a
// topology error (more than 100 lines at a node, a broken face walk, or an
// Euler relation that fails over the nodes in use), which also sets error 8.
// The counts of the structure go to `counts` when the caller asks for them.
struct DWQB_Topology_Counts {
  int nodes, cells, lines, parts, used_nodes;
};
int _Winged_Edge_Structure(DWQB_Modell& model, DWQB_Topology_Counts* counts = nullptr);
double _Line_Side_Area(const DWQB_Line* line, std::uint32_t flags);

// The outlines of all lines (after _Winged_Edge_Structure).
void _Set_All_Line_Outlines(DWQB_Modell& model);
double Calc_Arc_Sagitta(double y1, double z1, double y2, double z2, double r);

}  // namespace kuvo
