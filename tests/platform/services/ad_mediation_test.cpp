/*
 * Checks that ad calls with no service behind them still get answers, and get them later as events
 * rather than from inside the call. The listeners share one list, so the contents and the order of
 * the answers are compared together.
 */
#include "platform/services/ad_mediation.h"

#include <string>
#include <vector>

#include "support/engine_test.h"

namespace kerflop {
namespace {

using AdsWithoutAService = EngineTest;

TEST_F(AdsWithoutAService, NeverLoadAndAnswerOnlyAfterTheCall) {
  AdMediation& ads = AdMediation::Get();
  std::vector<std::string> heard;
  ads.initialized.Connect([&] { heard.emplace_back("initialized"); });
  ads.Events(AdFormat::Rewarded).loadFailed.Connect([&](auto& unit, AdError error) {
    heard.push_back(unit + " " + std::string(NameOf(error)));
  });
  ads.Events(AdFormat::Rewarded).displayFailed.Connect([&](auto& unit, AdError error, auto&) {
    heard.push_back(unit + " " + std::string(NameOf(error)));
  });

  ads.Initialize();
  ads.Load(AdFormat::Rewarded, "video");
  ads.Show(AdFormat::Rewarded, "video");
  // The list is still empty here because the answers wait for a frame.
  EXPECT_TRUE(heard.empty());
  RunFrames();
  EXPECT_THAT(heard, testing::ElementsAre("initialized", "video NoFill", "video NotReady"));
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "video"));
}

}  // namespace
}  // namespace kerflop
