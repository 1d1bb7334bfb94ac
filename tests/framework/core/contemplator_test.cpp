/*
 * Checks that logging stays quiet until its debug switch is set, apart from two notices, and that
 * return codes sort into warnings and errors.
 */
#include "framework/core/contemplator.h"

#include "support/game_test.h"

namespace kerflop {
namespace {

using Logger = GameTest;

TEST_F(Logger, WritesOnlyItsTwoNoticesUntilItIsSwitchedOn) {
  Contemplator::W("lost");
  Contemplator::Verbose("lost", LogTypes::ERROR);
  EXPECT_EQ(Contemplator::ReportReturnCode(ReturnCode::ERROR_NULL, "lost"), ReturnCode::ERROR_NULL);
  EXPECT_EQ(CountLogged("lost"), 0);
  EXPECT_EQ(CountLogged("is not enabled"), 2);

  Contemplator::switches().debug = true;
  Contemplator::Log(7, std::vector{1, 2}, "a");
  Contemplator::Verbose("lost");
  // Arguments are joined by spaces and a vector is written in brackets. Verbose stays silent even
  // with the debug switch on.
  EXPECT_EQ(CountLogged("7 [1, 2] a"), 1);
  EXPECT_EQ(CountLogged("lost"), 0);
}

TEST(ReturnCodes, FallIntoWarningsAndErrors) {
  // Both ranges exclude their round bounds: 300, 400 and 500 are neither warnings nor errors.
  for (const int code : {300, 301, 399, 400, 401, 499, 500}) {
    EXPECT_EQ(DataTypes::IsWarningCode(ReturnCode{code}), code == 301 || code == 399) << code;
    EXPECT_EQ(DataTypes::IsErrorCode(ReturnCode{code}), code == 401 || code == 499) << code;
  }
}

}  // namespace
}  // namespace kerflop
