#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kerflop {

class Fields;

/// One catalogue: the skins, vehicles, kits, maps or props that there are, which of them are owned, and which is
/// active.
class ItemListReader {
 public:
  /// The price of an item that is never sold, only lent for an ad.
  static constexpr int kAdOnly = -1;

  /// A catalogue that lists more is refused whole: its shop would take minutes to build.
  static constexpr size_t kMostItems = 1000;

  struct InfoList {
    struct Info {
      void Describe(Fields& fields);

      std::string ID;
      std::string displayName;
      int price = 0;
      std::string note;
    };

    void Describe(Fields& fields);

    std::vector<Info> infos;
  };

  ItemListReader(std::string_view fileResourcesPath, std::string inventoryKeyPrefix, std::string settingKey,
                 std::string defaultSettingValue);

  /// In the order of the file.
  std::vector<std::string> GetIDList() const;
  int GetCount() const { return list ? static_cast<int>(list->size()) : 0; }
  bool IsAValidID(std::string_view ID) const { return Find(ID) != nullptr; }

  // An unknown item has empty texts, and is not for sale.
  std::string GetDisplayName(std::string_view ID) const;
  std::string GetNote(std::string_view ID) const;
  int GetPrice(std::string_view ID) const;

  std::string GetInvKey(std::string_view ID) const { return inventoryKeyPrefix + std::string(ID); }
  bool IsIDOwned(std::string_view ID) const;

  /// Whatever is stored, in the catalogue or not.
  std::string GetActiveID() const;
  bool SetActiveIDIfOwned(std::string_view ID) const;

 private:
  using Info = InfoList::Info;

  void Read(const std::string& text, std::string_view path);
  const Info* Find(std::string_view ID) const;
  std::string GetText(std::string_view ID, std::string Info::*field) const;

  /// Finds a text by any kind of string.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  std::optional<std::vector<Info>> list;
  std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> positions;  ///< Of each ID in `list`.
  std::string inventoryKeyPrefix;
  std::string settingKey;
  std::string defaultSettingValue;
};

}  // namespace kerflop
