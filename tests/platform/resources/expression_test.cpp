/*
 * Checks the arithmetic evaluator on texts with a known result and on texts that must be rejected
 * with std::invalid_argument.
 */
#include "platform/resources/expression.h"

#include "support/engine_test.h"

namespace kerflop {
namespace {

using Expression = EngineTest;

TEST_F(Expression, WorksOutArithmetic) {
  // Covers precedence (2 + 12 - 1.5 = 12.5), signs directly after an operator, and exponents in
  // both letter cases.
  const std::pair<const char*, double> cases[] = {{"(1080) * (0.25)", 270}, {"2 + 3 * 4 - 6 / 4", 12.5},
                                                  {"-(1 + 2)", -3},         {"300 - -20", 320},
                                                  {"2 * -3", -6},           {"1.5E+02 + 1e-1", 150.1}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(EvaluateExpression(text), value) << text;
}

TEST_F(Expression, RefusesWhatHasNoValueAndCarriesOn) {
  // Names, unfinished input, a decimal comma and a division by zero all throw, so no NaN or
  // infinity reaches the caller.
  for (const char* text : {"NaN - 20", "nan", "inf", "pw", "", "1 +", "(1", "0,5", "1 / 0"}) {
    EXPECT_THROW(EvaluateExpression(text), std::invalid_argument) << text;
  }
  EXPECT_EQ(EvaluateExpression("1 + 1"), 2);
}

}  // namespace
}  // namespace kerflop
