/*
 * Builds the currency and product tables from three configuration texts. Header cells become
 * `Column` values, which say whether a column is a price or a reward, and of what. The columns
 * first declare the currencies, with balances from the defaults document; then each row of
 * "game_products" is read against the same columns and kept if it has both a price and a reward.
 * "iap_products" adds only the currencies that it rewards. Both public accessors read one
 * `ProductTables` state held by the launch.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "framework/config/config_resource.h"
#include "framework/config/configuration.h"
#include "framework/core/contemplator.h"
#include "framework/settings/game_setting_manager.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace Configuration {
namespace {

using Record = CsvParser::Record;

// Subjects that are not currencies: the header "prv" is a price in videos, and "rinventory_key" an
// item as a reward.
constexpr std::string_view kVideos = "rv";
constexpr std::string_view kItem = "inventory_key";

/// The first cells of an "iap_products" record only identify the product.
constexpr std::size_t kIapIdColumns = 2;

/// Trimmed, and in lower case.
std::string Normalized(std::string_view cell) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // In an all-blank cell the search finds nothing, and `min` turns that into removing the whole
  // cell. The search from the end then finds nothing either, and adding 1 wraps to 0, which gives
  // an empty text.
  cell.remove_prefix(std::min(cell.find_first_not_of(kBlanks), cell.size()));
  std::string text(cell.substr(0, cell.find_last_not_of(kBlanks) + 1));
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// 0 for anything but a positive integer.
int Amount(std::string_view text) { return std::max(GameSettingManager::GetIntFromString(text, 0), 0); }

/// What a header cell says: "pgold" is a price in gold, "rinventory_key" an item as a reward.
struct Column {
  explicit Column(std::string_view cell) {
    const std::string text = Normalized(cell);
    // The first letter alone decides, so a header that is neither price nor reward must not begin
    // with p or r. "Name" sets neither flag and leaves the subject empty, and its column is
    // ignored.
    isPrice = text.starts_with('p');
    isReward = text.starts_with('r');
    // Normalizing again drops blanks after the prefix, so "P Gold" also gives "gold".
    if (isPrice || isReward) subject = Normalized(text.substr(1));
  }

  bool NamesCurrency() const { return !subject.empty() && subject != kVideos && subject != kItem; }

  bool isPrice = false;
  bool isReward = false;
  std::string subject;
};

std::vector<Column> ColumnsOf(const std::optional<Record>& header) {
  return header ? std::vector<Column>(header->begin(), header->end()) : std::vector<Column>();
}

/// Null for a cell that holds no price.
std::shared_ptr<const Bazr::Price> ReadPrice(const Column& column, const std::string& cell) {
  // A column that is no price counts as amount 0, so it leaves by the same test as a blank, zero
  // or negative price.
  const int amount = column.isPrice ? Amount(cell) : 0;
  if (amount == 0) return nullptr;
  if (column.subject == kVideos) return std::make_shared<Bazr::RVPrice>(amount);
  // A price can be paid in videos or in a currency, but not in items: "pinventory_key" gives null.
  return column.NamesCurrency() ? std::make_shared<Bazr::GameCurrencyPrice>(column.subject, amount) : nullptr;
}

/// Null for a cell that holds no reward.
std::shared_ptr<const Bazr::Reward> ReadReward(const Column& column, const std::string& cell) {
  if (!column.isReward) return nullptr;
  // The cell is the item's key itself, not an amount. `ReadProduct` has already put it in lower
  // case.
  if (column.subject == kItem) return std::make_shared<Bazr::InventoryKeyReward>(cell);
  const int amount = column.NamesCurrency() ? Amount(cell) : 0;
  return amount > 0 ? std::make_shared<Bazr::GameCurrencyReward>(column.subject, amount) : nullptr;
}

/// The last price in the row counts. A row that lacks a price or a reward is no product.
std::optional<Bazr::Product> ReadProduct(const std::vector<Column>& columns, const Record& row) {
  std::shared_ptr<const Bazr::Price> price;
  Bazr::RewardList<> rewards;
  // Rows may be shorter or longer than the header: missing cells give nothing, and surplus ones
  // are ignored.
  for (std::size_t i = 0; i < std::min(columns.size(), row.size()); ++i) {
    const std::string cell = Normalized(row[i]);
    if (cell.empty()) continue;
    // A later price replaces the earlier one, while rewards add up. With headers pgold, rgem and
    // rinventory_key, the row "50,3,hat" costs 50 gold and gives 3 gem and the item "hat".
    if (auto later = ReadPrice(columns[i], cell)) price = std::move(later);
    if (auto reward = ReadReward(columns[i], cell)) rewards.push_back(std::move(reward));
  }
  if (!price || rewards.empty()) return {};
  return Bazr::Product(std::move(price), std::move(rewards));
}

struct ProductTables {
  ProductTables() {
    const XmlElement defaults = LoadDocument("currency_default_values");

    auto [header, rows] = LoadTable("game_products");
    const std::vector<Column> columns = ColumnsOf(header);
    // Currencies come from the headers alone, so one is declared even if no row uses it.
    for (const Column& column : columns) DeclareCurrency(column, defaults);

    const std::vector<Column> iapColumns = ColumnsOf(LoadTable("iap_products").head);
    // The identifying columns are skipped because their headers could otherwise be taken for
    // rewards by their first letter.
    for (std::size_t i = kIapIdColumns; i < iapColumns.size(); ++i) {
      if (iapColumns[i].isReward) DeclareCurrency(iapColumns[i], defaults);
    }
    LogCurrencies();

    // The rows are parsed during this walk, which can be made only once.
    for (const Record& row : rows) {
      if (auto product = ReadProduct(columns, row)) gameProducts.push_back(std::move(*product));
    }
    TraceProducts();
  }

  /// A starting balance that is given twice counts as not given.
  void DeclareCurrency(const Column& column, const XmlElement& defaults) {
    if (!column.NamesCurrency()) return;
    const auto found = defaults.FindAll(column.subject);
    // `emplace` keeps an existing entry, so "pgold" and "rgold" together declare gold once. A
    // currency without a default starts at 0.
    currencies.emplace(column.subject, found.size() == 1 ? Amount(found[0]->innerText) : 0);
  }

  void LogCurrencies() const {
    std::string line = fmt::format("Found {} currencies with default values: ", currencies.size());
    for (const auto& [name, balance] : currencies) line += fmt::format("{} = {} | ", name, balance);
    Contemplator::Log(line);
  }

  void TraceProducts() const {
    for (std::size_t i = 0; i < gameProducts.size(); ++i) {
      std::string line = fmt::format("GameProduct[{}] = Price: {}, Reward = ", i, gameProducts[i].price->GetInfo());
      for (const auto& reward : gameProducts[i].rewards) line += reward->GetInfo() + " | ";
      Contemplator::Verbose(line);
    }
  }

  ProductConfiguration::Currencies currencies;
  std::vector<Bazr::Product> gameProducts;
};

}  // namespace

const ProductConfiguration::Currencies& ProductConfiguration::currencies() {
  // The first call to either accessor builds both tables, and the reference points into that
  // shared state.
  return Launch::State<ProductTables>().currencies;
}

const std::vector<Bazr::Product>& ProductConfiguration::gameProducts() {
  return Launch::State<ProductTables>().gameProducts;
}

}  // namespace Configuration
}  // namespace kerflop::inline Lumenkit
