#include <fmt/format.h>

#include "framework/config/config_resource.h"
#include "framework/config/configuration.h"
#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace Configuration {
namespace {

struct SceneNames {
  /// The text of the first element named `tag`, untrimmed, unless that is blank. The trace calls it `label`.
  std::string Read(std::string_view tag, std::string_view fallback, std::string_view label = {}) const {
    const auto found = document.FindAll(tag);
    std::string value(found.empty() || Supporter::IsStrNull(found[0]->innerText) ? fallback : found[0]->innerText);
    Contemplator::Verbose(fmt::format("{} = {}", label.empty() ? tag : label, value));
    return value;
  }

  XmlElement document = LoadDocument("scene_config");

  std::string home = Read("Home", "HomeScene", "HomeSceneName");
  std::string shop = Read("Shop", "ShopScene", "ShopSceneName");
  std::string loading = Read("LoadingIndicatorResourcePath", "UI/LoadingIndicatorPrefab", "LoadingIndicatorSceneName");
  std::string msgbox = Read("MsgboxPrefabResourcePath", "UI/MsgboxPrefab");
  std::string pause = Read("PausePrefabResourcePath", "UI/PausePrefab");
  std::string setting = Read("SettingPrefabResourcePath", "UI/SettingPrefab");
  std::string gameOver = Read("GameOverPrefabResourcePath", "UI/GameOverPrefab");
  std::string rateUs = Read("RateUsPrefabResourcePath", "UI/RateUsPrefab");
};

const SceneNames& Names() { return Launch::State<SceneNames>(); }

}  // namespace

const std::string& SceneConfiguration::Str_HomeSceneName() { return Names().home; }
const std::string& SceneConfiguration::Str_ShopSceneName() { return Names().shop; }
const std::string& SceneConfiguration::Str_LoadingIndicatorResourcePath() { return Names().loading; }
const std::string& SceneConfiguration::Str_MsgboxTemplateResourcePath() { return Names().msgbox; }
const std::string& SceneConfiguration::Str_PauseTemplateResourcePath() { return Names().pause; }
const std::string& SceneConfiguration::Str_SettingTemplateResourcePath() { return Names().setting; }
const std::string& SceneConfiguration::Str_GameOverTemplateResourcePath() { return Names().gameOver; }
const std::string& SceneConfiguration::Str_RateUsTemplateResourcePath() { return Names().rateUs; }

}  // namespace Configuration
}  // namespace kerflop::inline Lumenkit
