// Design-code names and the edition switch of the German concrete codes.
#pragma once

namespace kuvo {

// Text of a design code number 0 to 32: short form (tables, headings) or long
// form (running text), optionally with the edition date. The answer lives in
// one static buffer that the next call overwrites; numbers without a text
// give the empty text.
const char* Get_Norm_Name(int number, int with_edition, int short_form);

// Edition switch: 0 the newer editions, any other value the older ones
// (initially 1).
int Get_Norm_Ausgabe();
void Set_Norm_Ausgabe(int edition);

}  // namespace kuvo
