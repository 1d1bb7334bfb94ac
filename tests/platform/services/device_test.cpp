/*
 * Checks the language given to the game and which links may be opened.
 */
#include "platform/services/device.h"

#include "support/engine_test.h"

namespace kerflop {
namespace {

using TheDevice = EngineTest;

TEST_F(TheDevice, GivesTheBareLanguageOfTheChosenLocale) {
  for (const char* locale : {"ru", "RU", "ru_RU.UTF-8", "ru-BY"}) {
    // Set before Relaunch, so that the new launch starts with it.
    options.locale = locale;
    Relaunch();
    EXPECT_EQ(Device::SystemLanguage(), "ru") << locale;
  }
}

TEST_F(TheDevice, OpensWebAddressesAndStoreLinksOnly) {
  for (const char* link :
       {"https://example.org/a", "file:///etc/passwd", "--help", "", "http://example.org", "market://details?id=a"}) {
    Device::OpenLink(link);
  }
  EXPECT_THAT(Device::Requests().openedLinks,
              testing::ElementsAre("https://example.org/a", "http://example.org", "market://details?id=a"));
  // Three of the six are refused: the file address, the option-like text and the empty string.
  EXPECT_EQ(CountLogged("not a web address"), 3);
}

}  // namespace
}  // namespace kerflop
