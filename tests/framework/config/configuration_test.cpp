/*
 * Checks how scene names, starting balances and products are read from content files, and what
 * remains when those files are absent, malformed or partly invalid. The tests replace content
 * files, ask for the resulting values and, where trouble is expected, count the warnings logged.
 * Currencies come from the column headers of the product tables, while a separate file supplies
 * their starting balances, so several tests need both kinds of file to explain one result.
 */
#include "framework/config/configuration.h"

#include "framework/core/contemplator.h"
#include "framework/economy/wallet_manager.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

using Configuration::ProductConfiguration;
using Configuration::SceneConfiguration;
using testing::ElementsAre;
using testing::Pair;

class ConfigurationTexts : public EngineTest {
 protected:
  ConfigurationTexts() {
    // Ordinary log lines are dropped until this switch is on, so Warnings() depends on it.
    game.setUp = [] { Contemplator::switches().debug = true; };
  }

  int Warnings() const { return CountLogged("Lumenkit caught an error: "); }

  // Flattens each product to its price followed by its rewards in order, so one string comparison
  // covers kinds, amounts and sequence.
  static std::vector<std::string> Products() {
    std::vector<std::string> lines;
    for (const Bazr::Product& product : ProductConfiguration::gameProducts()) {
      std::string& line = lines.emplace_back(product.price->GetInfo());
      for (const auto& reward : product.rewards) line += " > " + reward->GetInfo();
    }
    return lines;
  }
};

TEST_F(ConfigurationTexts, ThoseThatShipAreSoundAndStartGoldAtZero) {
  EXPECT_EQ(SceneConfiguration::Str_HomeSceneName(), "HomeScene");
  EXPECT_THAT(ProductConfiguration::currencies(), ElementsAre(Pair("gold", 0)));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(ConfigurationTexts, MissingOnesWarnAndLeaveTheDefaults) {
  options.contentFolders.clear();
  Relaunch();
  EXPECT_EQ(SceneConfiguration::Str_HomeSceneName(), "HomeScene");
  EXPECT_EQ(SceneConfiguration::Str_PauseTemplateResourcePath(), "UI/PausePrefab");
  EXPECT_THAT(ProductConfiguration::currencies(), ElementsAre());
  EXPECT_THAT(Products(), ElementsAre());
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 0);
  EXPECT_EQ(Warnings(), 4);
}

TEST_F(ConfigurationTexts, MalformedOnesWarnAndLeaveTheDefaults) {
  // One file lacks its closing tag and the other closes with the wrong one. Nothing is salvaged
  // from a broken file: gold remains declared, but at 0 and not at 250.
  WriteContent("scene_config.xml", "<c><Home>Other</Home>");
  WriteContent("currency_default_values.xml", "<c><gold>250</gold></d>");
  EXPECT_EQ(SceneConfiguration::Str_HomeSceneName(), "HomeScene");
  EXPECT_THAT(ProductConfiguration::currencies(), ElementsAre(Pair("gold", 0)));
  EXPECT_EQ(Warnings(), 2);
}

TEST_F(ConfigurationTexts, TheFirstElementOverridesUnlessItIsBlank) {
  // The first Home is blank, so the default stays and the later "Late" is not consulted. Shop is
  // found although it is nested, and the spaces around its text are kept.
  WriteContent("scene_config.xml",
               "<c><Home> </Home><Home>Late</Home><any><Shop> Mall </Shop></any>"
               "<RateUsPrefabResourcePath>UI/Stars</RateUsPrefabResourcePath></c>");
  EXPECT_EQ(SceneConfiguration::Str_HomeSceneName(), "HomeScene");
  EXPECT_EQ(SceneConfiguration::Str_ShopSceneName(), " Mall ");
  EXPECT_EQ(SceneConfiguration::Str_RateUsTemplateResourcePath(), "UI/Stars");
}

TEST_F(ConfigurationTexts, HeadersDeclareCurrenciesWithTheirOneValidDefault) {
  // A sign and surrounding spaces are fine, so gold gets 250. A repeated gem, a negative rice and
  // a fractional eward each fall back to 0.
  WriteContent("currency_default_values.xml",
               "<c><gold> +250 </gold><gem>1</gem><gem>2</gem><rice>-5</rice><eward>1.5</eward><star>7</star></c>");
  // A leading p or r, in either case, marks a price or reward column, and the rest is trimmed and
  // lowercased into a currency name: "P Gold " gives gold, while "Price" and "reward" give rice
  // and eward. The rv and inventory_key columns and a bare p declare nothing.
  WriteContent("game_products.csv", "id,P Gold ,rgem,Price,reward,prv,rinventory_key,p,,note");
  // Of these headers RStar alone adds a currency; rfirst, rsecond and pcash do not, despite their
  // prefixes.
  WriteContent("iap_products.csv", "rfirst,rsecond,pcash,RStar,rrv");
  EXPECT_THAT(ProductConfiguration::currencies(),
              ElementsAre(Pair("eward", 0), Pair("gem", 0), Pair("gold", 250), Pair("rice", 0), Pair("star", 7)));

  // Declaring gold again does not replace the 250 it already has.
  WalletManager::DeclareCurrency("gold", 1);
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 250);
  WalletManager::DeduceFromWallet("gold", 250);
  Relaunch();
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 0) << "the starting balance is given once";
}

TEST_F(ConfigurationTexts, ARowWithAPriceAndARewardIsAProduct) {
  // A later valid price replaces an earlier one, so 3 RVs beat 500 gold, but an invalid -3 leaves
  // the 500 standing. Fields under rrv and pinventory_key and beyond the header are ignored. The
  // last two rows yield no product, as a reward of 0 and a price of 1.5 do not count.
  WriteContent("game_products.csv",
               "id,pgold,prv,rgold,rinventory_key,rrv,pinventory_key\n"
               "both_rewards,500,,200,WF_Skin_abc\n"
               "last_price_wins,500,3,200\n"
               "bad_later_price,500,-3,200,,4,5,surplus\n"
               "no_reward,500,,0,,4\n"
               "no_price,1.5,,200,,,5\n");
  EXPECT_THAT(Products(), ElementsAre("500 gold > 200 gold > InventoryKey 'wf_skin_abc'", "3 RVs > 200 gold",
                                      "500 gold > 200 gold"));
}

}  // namespace
}  // namespace kerflop
