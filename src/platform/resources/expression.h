#pragma once

#include <string>

namespace kerflop {

/// Works out arithmetic such as "(1920) * -(2.5e-1) + 4". Throws `std::invalid_argument` for a malformed expression,
/// for a name that it does not know ("NaN" is one) and for a result that is not finite.
double EvaluateExpression(const std::string& expression);

}  // namespace kerflop
