// Design of floor diaphragm positions by the timber program: the exchange
// file of a position, the start of BAXT31 through the host and the answer
// read back from the same file.
#pragma once

#include <cstdio>
#include <string>

#include "exchange/deckentafel.h"
#include "loads/wind_data.h"
#include "model/project.h"

namespace kuvo {

struct Lastfall;

// "%s_%02d.<ext>" beside the component's files.
std::string KWEX_Position_File(const Deckentafelposition& pos, const char* extension);
// "<EXEC>\\7R-TRM42\\BAXT31.EXE".
std::string KWEX_Program_Path();

// Runs the current position (call mode 1 from the editor, 0 in the batch).
void Start_KWEX_Position(int call_mode);
// Runs again every position that was processed before (status not 0).
void Start_KWEX_All_Positions();

// Title file and exchange file of the current position; 0 when the
// exchange file cannot be written.
int Write_KWEX_Exchange_Files(int call_mode);

// The first load case of the generated action of a kind: 1 wind, 2 braking,
// 3 earthquake, 4 imperfection, 5 the earth pressure load case.
Lastfall* Get_Export_Lastfall(int kind);

// Wind variants: 0..11 = direction (0 first .. 3 fourth) * 3 + (0 centric,
// 1 minus, 2 plus eccentricity): the load of the generated wind load case
// (Calc_Wind_Lastfall) from the project's record b (its code b.Norm) and the
// eccentricities.
void Write_KWEX_Windlast(int variant, FILE* file, const Lastfall* lastfall, double factor,
                         const Basics_Daten& b, const Wind_Ausmitte& faktoren);
// Every load case of the active directions; the eccentricities from the
// annex's wind tables on the Eurocode.
void Write_KWEX_Windlasten(FILE* file, double factor, const Basics_Daten& b,
                           const Wind_Tabellen& tabs);
// Load kind 1 braking, 2 earthquake, 3 imperfection, 4 earth pressure.
void Write_KWEX_Geschosslasten(FILE* file, int kind, double factor);

// Rewrite 1: saves the host's object file (whole, also to a side file) and
// rewrites its lines 2, 4 and 5 for the timber program; rewrite 0 puts the
// saved bytes back. 1 done or nothing to do, 0 failed.
int Swap_Host_Object_File(int rewrite);
// Side file of the saved object file ("<object file>.kwex").
std::string Host_Object_Side_File(const std::string& object_file);
// At start-up: an object file left rewritten by an ended process is put
// back from its side file. Answers 1 when one was restored.
int Recover_Host_Object_File();
// Forgets the saved state without restoring (what an ended process leaves;
// tests).
void Forget_Host_Object_Swap();

// Windows character set to code page 850 for the seven German letters; at
// most the first 511 bytes of the text are taken (the answer file's line).
std::string Ansi_to_Oem_Umlaute(const char* text);

// Reads utilisation, error text and lock flags of the answer into pos
// (status -1 unless a utilisation is read).
void Read_KWEX_Answer(Deckentafelposition& pos, const std::string& exchange_file);

}  // namespace kuvo
