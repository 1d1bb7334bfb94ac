/*
 * Evaluates one arithmetic string with a muParser parser kept in the launch state, and reports
 * parser errors, lists of results and non-finite results alike as `std::invalid_argument`.
 */
#include "platform/resources/expression.h"

#include <fmt/format.h>
#include <muParser.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/launch.h"

namespace kerflop {
namespace {

[[noreturn]] void Fail(const std::string& expression, std::string_view problem) {
  throw std::invalid_argument(fmt::format("cannot evaluate '{}': {}", expression, problem));
}

}  // namespace

double EvaluateExpression(const std::string& expression) {
  auto& parser = Launch::State<mu::Parser>();
  try {
    parser.SetExpr(expression);
    const double result = parser.Eval();
    // To the parser "0,5" is a list of two results.
    if (parser.GetNumResults() != 1) Fail(expression, "the decimal point is '.'");
    // `Fail` throws a type that the handler below does not catch, so its message leaves unchanged.
    if (!std::isfinite(result)) Fail(expression, "the result is not a finite number");
    return result;
  } catch (const mu::ParserError& error) {
    Fail(expression, error.GetMsg());
  }
}

}  // namespace kerflop
