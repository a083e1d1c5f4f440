// The older annex list "NADs-EC2.DEF" and the project keyword
// "ACTIV_NAD_EC2": older program versions stored the EC2, EC3 and EC5
// parameters and the load factors in the project instead of the name of an
// annex. Reading such a project looks for a listed set with the same values.
#pragma once

#include <cstdio>
#include <string>

#include "codes/nad.h"

namespace kuvo {

// The older form of the EC0 factors: four tables (persistent and transient,
// accidental, earthquake, fourth) of seven (upper, lower) γ pairs and
// twelve (ψ0, ψ1, ψ2) triples.
struct Lastfaktoren {
  double Gamma[4][7][2] = {};
  double Psi[12][3] = {};
};

void Init_Lastfaktoren(Lastfaktoren* factors);
// The load-factor text of an entry from the current position: the word
// "Lastfaktoren" with the layout number, the tables and the ψ triples. Any
// other word leaves the defaults.
void Read_Lastfaktoren(FILE* file, Lastfaktoren* factors);
// 1 when one of the 92 values differs by more than 0.0001, else 0.
int Compare_Lastfaktoren(const Lastfaktoren* a, const Lastfaktoren* b);

struct NADs_EC2_Entry {
  int Number = 0;   // 19 standard entry, the listed number, 17 a project's parameters
  int Origin = 0;   // 0 built-in standard, 1 the list file, 2 a project
  std::string Name; // at most 25 characters
  NAD_EC2_Params EC2;
  NAD_EC3_Params EC3;
  NAD_EC5_Params EC5;
  Lastfaktoren Faktoren;
};

constexpr const char* kNAD_Lokal_Name = "lokale Definitionen";

// Reads the list file once (later calls return at once).
void Load_NADs_EC2_List();
// Reads the entries of an open list from its "#NAD" lines; a number or
// origin override of 0 or more replaces the value read; with unique_name an
// entry whose name an earlier entry has is dropped. Answers 1.
int Read_NADs_EC2_Entries(FILE* file, int read_all, int number_override, int origin_override,
                          int unique_name);
// The EC2, EC3 and EC5 bodies of an entry from the current position.
void Read_NAD_EC2_EC3_EC5(FILE* file, NADs_EC2_Entry* entry);
// 0 when the project file has no line beginning with "ACTIV_NAD_EC2"; else
// its parameters become the active entry, or the listed set they equal.
int Read_Activ_NAD_EC2(FILE* file);
// The name of the active entry ("*** unbekannt ***" when there is none).
const char* Get_Activ_NAD_EC2_Name();
// The annex of a project: the older keyword when the file has it (the set
// it equals is activated, parameters equal to no set activate
// "Deutschland" with the warning), else "ACTIV_NADNAME".
void Read_Project_NAD(FILE* file);

NADs_EC2_Entry* New_NADs_EC2_Standard();
NADs_EC2_Entry* Append_NADs_EC2_Entry();
void Remove_NADs_EC2_Entry(NADs_EC2_Entry* entry);
// Two entries are the same set when each of EC2, EC3 and EC5 compares equal
// or is a German block in both, and the load factors compare equal.
bool Same_NADs_EC2_Set(const NADs_EC2_Entry& a, const NADs_EC2_Entry& b);

// The entries (for tests) and a reset of the list.
int NADs_EC2_Count();
const NADs_EC2_Entry* NADs_EC2_At(int index);
void Reset_NADs_EC2_List();

}  // namespace kuvo
