// Root of a function of one variable on a bracketing interval (Brent's
// method), shared by the engines that search a load factor or a strain.
#pragma once

#include <cstdint>

namespace kuvo {

// f(x); a non-zero *error ends the search.
using Brent_Funktion = double (*)(double x, void* context, std::int32_t* error);

// Brent's method on [x_a, x_b] with the function values f_a, f_b there.
// Status: the iteration count on success (|f| within f_tolerance), −1 the
// interval shrank below the x tolerance (the estimate is answered), −2
// iteration limit, −3 not bracketed, −4 the function reported an error.
// Answers the root estimate (0 without one) and writes f there to *f_value.
double Find_Root_Brent(double x_a, double f_a, double x_b, double f_b, Brent_Funktion function, int iteration_limit,
                       double x_tolerance, double f_tolerance, void* context, std::int32_t* status, double* f_value);

}  // namespace kuvo
