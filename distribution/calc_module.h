// The calculation joins the program: the floors below it (the load
// structure, the storey tables, the slab schemes, the document frame) ask
// it through hooks, which this one registration sets. The shell calls it at
// start-up; the calculation driver calls it again before every pass, so
// that test programs that start no shell calculate the same way.
#pragma once

namespace kuvo {

// Registers the calculation's chapters and answers with the document frame,
// the loads tab, the storey tables and the slab schemes (only hooks not set
// yet are set).
void Register_Calculation_Module();

}  // namespace kuvo
