/*
 * Writes small catalogue files into the game's content, relaunches, and asks an ItemListReader
 * about them. The tests cover found and unknown items, blank, absent, empty and overlong lists,
 * and which of these are logged. The one-argument Hats writes the file and relaunches before it
 * builds a reader. The plain Hats just builds one, so it sees whatever content and stored choice
 * are already there.
 */
#include "game/run/progress/item_list_reader.h"

#include <fmt/ranges.h>

#include "framework/core/contemplator.h"
#include "framework/economy/inventory_manager.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

class Catalogue : public GameTest {
 protected:
  // An item's inventory key is the second argument plus its ID, so "fez" is owned as "Hat_fez".
  // The last argument is what GetActiveID answers until something else is activated.
  static ItemListReader Hats() { return {"Configs/Hats", "Hat_", "activeHat", "cap"}; }

  ItemListReader Hats(std::string_view json) {
    WriteContent("Configs/Hats.json", json);
    Relaunch();
    Contemplator::switches().debug = true;
    return Hats();
  }
};

TEST_F(Catalogue, AnswersForItsItemsInFileOrder) {
  const auto hats = Hats(R"({"infos": [{"ID": "top", "displayName": "Top Hat", "price": 300, "note": "tall"},
                                       {"ID": "cap", "displayName": "Cap", "price": 0, "note": ""}]})");
  EXPECT_THAT(hats.GetIDList(), testing::ElementsAre("top", "cap"));
  EXPECT_EQ(hats.GetDisplayName("top"), "Top Hat");
  EXPECT_EQ(hats.GetPrice("top"), 300);
  EXPECT_EQ(hats.GetNote("top"), "tall");

  EXPECT_FALSE(hats.IsAValidID("fez"));
  EXPECT_EQ(hats.GetPrice("fez"), -1);
  EXPECT_EQ(hats.GetDisplayName("fez"), "");
}

TEST_F(Catalogue, WarnsWhenMissingOrBlankButNotWhenEmpty) {
  EXPECT_EQ(Hats(R"({"infos": []})").GetPrice("cap"), -1);
  EXPECT_EQ(CountLogged("Errors happened when trying to read"), 0);
  EXPECT_EQ(CountLogged("List hasn't been initialized"), 0);

  // Braced lists are evaluated left to right, so the relaunch for the blank file is over before
  // the absent reader is built. Each reader then adds one line to both counts below, though it is
  // asked several things.
  for (const auto& broken : {Hats(" \n"), ItemListReader("Configs/Absent", "Hat_", "activeHat", "cap")}) {
    EXPECT_EQ(broken.GetCount(), 0);
    EXPECT_EQ(broken.GetPrice("cap"), -1);
    EXPECT_EQ(broken.GetActiveID(), "cap");
  }
  EXPECT_EQ(CountLogged("Errors happened when trying to read"), 2);
  EXPECT_EQ(CountLogged("List hasn't been initialized"), 2);
}

TEST_F(Catalogue, SaysSoEvenWithoutDebugLogsWhenItIsNotThere) {
  Contemplator::switches().debug = false;
  const ItemListReader absent("Configs/Absent", "Hat_", "activeHat", "cap");
  EXPECT_EQ(CountLogged("The catalogue Configs/Absent is missing from the content"), 1);
  EXPECT_EQ(Hats(R"({"infos": []})").GetCount(), 0);
  // Still 1: the line logged for the absent file outlasts the relaunch inside Hats, and the empty
  // list adds none.
  EXPECT_EQ(CountLogged("is missing from the content"), 1) << "an empty catalogue is there";
}

/// `count` hats, "h0" to "h(count-1)", followed by the first again.
std::string ManyHats(size_t count) {
  std::vector<std::string> infos;
  for (size_t hat = 0; hat < count; ++hat) {
    // Doubled braces are literal ones to fmt. Price equals index, so hat 998 costs 998.
    infos.push_back(fmt::format(R"({{"ID": "h{}", "displayName": "Hat {}", "price": {}, "note": ""}})", hat, hat, hat));
  }
  infos.emplace_back(R"({"ID": "h0", "displayName": "Again", "price": 5, "note": ""})");
  return fmt::format(R"({{"infos": [{}]}})", fmt::join(infos, ","));
}

TEST_F(Catalogue, KeepsTheFirstOfARepeatedIDAndRefusesOneTooLongForAShop) {
  // 999 different hats and the repeat make 1000 entries, which is just allowed. The repeat is then
  // dropped, leaving 999.
  const auto full = Hats(ManyHats(ItemListReader::kMostItems - 1));
  EXPECT_EQ(full.GetCount(), ItemListReader::kMostItems - 1);
  EXPECT_EQ(full.GetPrice("h0"), 0);
  EXPECT_EQ(full.GetDisplayName("h0"), "Hat 0");
  EXPECT_EQ(full.GetPrice("h998"), 998);

  // One hat more gives 1001 entries but 1000 different IDs, so the limit applies to entries before
  // repeats are dropped. The whole list is refused, not just its tail.
  const auto tooLong = Hats(ManyHats(ItemListReader::kMostItems));
  ExpectFault("Configs/Hats.json: lists 1001 items, and a catalogue may list at most 1000");
  EXPECT_EQ(tooLong.GetCount(), 0);
  EXPECT_FALSE(tooLong.IsAValidID("h0"));
}

TEST_F(Catalogue, ActivatesOnlyWhatIsOwnedAndRemembersIt) {
  const auto hats = Hats(R"({"infos": []})");
  EXPECT_FALSE(hats.SetActiveIDIfOwned("fez"));
  EXPECT_EQ(hats.GetActiveID(), "cap");

  // Ownership decides here, not the catalogue: the list is empty, yet "fez" can be activated once
  // its key is earned.
  InventoryManager::EarnInventoryKey("Hat_fez");
  EXPECT_TRUE(hats.SetActiveIDIfOwned("fez"));
  Relaunch();
  EXPECT_EQ(Hats().GetActiveID(), "fez");
}

}  // namespace
}  // namespace kerflop
