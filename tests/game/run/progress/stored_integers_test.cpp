#include <fmt/format.h>

#include <climits>

#include "framework/rating/rating_request_tracker.h"
#include "framework/scenes/statistics.h"
#include "game/ui/text/language_text.h"
#include "platform/services/preferences.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

/// Each whole number that the game keeps, damaged to the ends of the integers, to below nothing and to past the end of
/// its list: what the player is then shown, once he has taken a step where there is one to take.
class StoredIntegers : public GameTest {
 protected:
  StoredIntegers() { game.startUpHooks.emplace_back(SkipFirstTimeHints); }
};

TEST_F(StoredIntegers, AreReadSoundlyAtTheirEdges) {
  const std::string themeKey = "GSM_SettingKey_WF_ThemeManager_";
  const auto shown = [this](const std::string& path) { return [this, path] { return Player().TextOf(path); }; };
  const auto themeRow = [&](const std::string& row) { return shown(row + "/txt_index"); };
  const auto counter = [](std::string_view name, int (*read)()) {
    return std::pair(fmt::format("GSM_LogKey_{}", name), [read] { return std::to_string(read()); });
  };
  const auto [sessions, readSessions] = counter("Statistics_SessionCount_Total", &Statistics::GetSessionCount);
  const auto [ratings, readRatings] =
      counter("RatingRequestTracker_RatingDialogShowCount", &RatingRequestTracker::GetRatingDialogShowCount);
  const std::string openThemes = "until bt_changebg 2\ntap bt_changebg\nwait 0.3\n";

  struct Case {
    std::string key;
    std::int64_t stored;
    std::string scene;
    std::string script;
    std::function<std::string()> read;
    std::string expected;
  };
  const Case cases[] = {
      // The theme popup starts where the stored index, taken round its list, paints the theme.
      {themeKey + "Color1", INT_MAX, "HomeScene", openThemes + "tap colorbg/bt_prev", themeRow("colorbg"), "1"},
      {themeKey + "Color1", INT_MIN, "HomeScene", openThemes + "tap colorbg/bt_next", themeRow("colorbg"), "7"},
      {themeKey + "Color2", -1, "HomeScene", openThemes + "tap colorground/bt_prev", themeRow("colorground"), "6"},
      {themeKey + "Element", 6, "HomeScene", openThemes, themeRow("element"), "1"},
      {themeKey + "Element", INT_MAX, "HomeScene", openThemes + "tap element/bt_next", themeRow("element"), "3"},
      {"backGroundIndex", INT_MAX, "PictureThemes", "tap colorbg/bt_prev", themeRow("colorbg"), "2"},
      {"backGroundIndex", INT_MIN, "PictureThemes", "tap colorbg/bt_next", themeRow("colorbg"), "2"},
      // A balance and a best score are what was stored, to either end of the integers.
      {"GSM_WalletKey_gold", INT_MIN, "PlayingScene", "", shown("txt_gold_bar"), "-2147483648"},
      {"GSM_WalletKey_gold", -1, "PlayingScene", "", shown("txt_gold_bar"), "-1"},
      {"GSM_WalletKey_gold", INT_MAX, "PlayingScene", "", shown("txt_gold_bar"), "2147483647"},
      {"GSM_SettingKey_WF_High_Score_map001", INT_MIN, "PlayingScene", "", shown("txt_best_score"),
       "Best  : -2147483648"},
      {"GSM_SettingKey_WF_High_Score_map001", INT_MAX, "PlayingScene", "", shown("txt_best_score"),
       "Best  : 2147483647"},
      // A count stops at the top, and one below nothing goes on counting up.
      {sessions, INT_MAX, "HomeScene", "", readSessions, "2147483647"},
      {sessions, INT_MIN, "HomeScene", "", readSessions, "-2147483647"},
      {ratings, INT_MAX, "HomeScene", "", readRatings, "2147483647"},
      // A language that is neither leaves the one of a fresh launch.
      {"Language", INT_MAX, "HomeScene", "", [] { return std::to_string(static_cast<int>(LanguageText::language())); },
       "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} = {}", c.key, c.stored));
    // Each case damages its own key, so what an earlier one left behind does not matter.
    Preferences::SetInt("firstTimePlayer", 1);
    if (c.key.starts_with("GSM_")) {
      Preferences::SetString(c.key, std::to_string(c.stored));
    } else {
      Preferences::SetInt(c.key, static_cast<int>(c.stored));
    }
    game.firstScene = c.scene;
    Relaunch();
    Play("wait 0.3\n" + c.script + "\nwait 0.1");
    EXPECT_EQ(c.read(), c.expected);
  }
}

}  // namespace
}  // namespace kerflop
