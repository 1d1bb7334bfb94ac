#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/economy/product.h"

/// What the content's configuration texts say. Each class reads them once, at its first use. A text that is missing or
/// malformed gives a warning, and the defaults stand.
namespace kerflop::inline Lumenkit {
namespace Configuration {

/// The scenes and dialog templates that the framework opens, as "scene_config" overrides them.
class SceneConfiguration {
 public:
  static const std::string& Str_HomeSceneName();
  static const std::string& Str_ShopSceneName();
  static const std::string& Str_LoadingIndicatorResourcePath();
  static const std::string& Str_MsgboxTemplateResourcePath();
  static const std::string& Str_PauseTemplateResourcePath();
  static const std::string& Str_SettingTemplateResourcePath();
  static const std::string& Str_GameOverTemplateResourcePath();
  static const std::string& Str_RateUsTemplateResourcePath();
};

/// The currencies and products of "game_products", "iap_products" and "currency_default_values".
class ProductConfiguration {
 public:
  using Currencies = std::map<std::string, int, std::less<>>;

  /// Starting balances, by lower-case name.
  static const Currencies& currencies();

  /// In the order of the table's rows.
  static const std::vector<Bazr::Product>& gameProducts();
};

}  // namespace Configuration
}  // namespace kerflop::inline Lumenkit
