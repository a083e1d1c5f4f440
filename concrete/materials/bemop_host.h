// What the shared concrete option tables ask of their host program, and the
// standard layout of the option tables' heads.
//
// The option libraries serve several applications of the environment; this
// system answers their host hooks with fixed values: no host objects carry a
// check of their own (Get_Host_Object_Count answers 0), so the check counters
// are governed by the application number alone.
#pragma once

namespace kuvo {

// Number of host objects carrying the check of a kind code: 0 in this system.
int Get_Host_Object_Count(int kind);

struct Stab_BemeOps;

// The host's preset concrete grade of a member: -1 (none) in this system; the
// density is left alone.
int Get_Host_Stab_Preset(const Stab_BemeOps* ops, double* density);

// Check counters of the wall material tables: for the area-position
// applications (889, 206, 897, 902, 916, 925, 938, 947) the host objects of
// the kind codes 31-35 (DIN), 61-64 (DIN, second group), 41-44 (EC 2) and
// 91-94 (EC 2, second group); for every other application, 851 among them, 1.
int Count_Checks_DIN();
int Count_Checks_DIN_B();
int Count_Checks_EC2();
int Count_Checks_EC2_B();

// Check counters of the member tables: for the member applications 103, 104,
// 105, 114, 115, 121, 220 and 242 the host objects of the check groups 30
// (DIN), 40 (EC 2), 60 and 90; for every other application 1.
int Count_Host_Nachweise_30();
int Count_Host_Nachweise_40();
int Count_Host_Nachweise_60();
int Count_Host_Nachweise_90();

// Layout of the heads of the option tables of members and walls, chosen by
// the table writer's caller (the wall type) and handed to the writers:
// 1 tables with title and explanation lines, 0 bare tables (title and
// column heads only).
inline constexpr int kDoku_Modus_Standard = 1;

}  // namespace kuvo
