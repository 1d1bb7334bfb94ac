/*
 * Loads a shop catalogue from JSON text and answers questions about its items by ID. The
 * constructor reads the text once into a list, with a map from each ID to its position, and the
 * lookups go through `Find`. Ownership and the active choice are not held here: they live in the
 * inventory and in the game settings, under keys that the catalogue supplies. When reading fails
 * the object stays usable, and lookups give fallback values.
 */
#include "game/run/progress/item_list_reader.h"

#include "framework/config/file_supporter.h"
#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "framework/economy/inventory_manager.h"
#include "framework/settings/game_setting_manager.h"
#include "platform/core/log.h"
#include "platform/resources/value.h"
#include "platform/scene/fields.h"

namespace kerflop {

void ItemListReader::InfoList::Info::Describe(Fields& fields) {
  fields.Add("ID", ID);
  fields.Add("displayName", displayName);
  fields.Add("price", price);
  fields.Add("note", note);
}

void ItemListReader::InfoList::Describe(Fields& fields) { fields.Add("infos", infos); }

ItemListReader::ItemListReader(std::string_view path, std::string prefix, std::string setting, std::string defaultID)
    : inventoryKeyPrefix(std::move(prefix)), settingKey(std::move(setting)), defaultSettingValue(std::move(defaultID)) {
  Contemplator::Log("Reading", path);
  // The callback may run for more than one text, so a single text with content is enough to count
  // as found.
  bool found = false;
  FileSupporter::ReadResourcesText(path, [&](const std::string& text) {
    found = found || !Supporter::IsStrNull(text);
    // The guard keeps an exception from `Read` inside this one text, so the constructor still
    // finishes.
    Guarded(nullptr, [&] { Read(text, path); });
  });
  // Malformed text is reported as it is read; a catalogue that is not there at all must be reported too.
  if (!found) Log::Error("The catalogue {} is missing from the content, or empty: it offers nothing", path);
  if (!list)
    Contemplator::W(fmt::format("Errors happened when trying to read {}. Errors are expected to arrive soon.", path));
  // The setting is declared even when the catalogue could not be read, so the active ID still has
  // its default.
  GameSettingManager::DeclareSettingKey(settingKey, defaultSettingValue);
}

void ItemListReader::Read(const std::string& text, std::string_view path) {
  if (Supporter::IsStrNull(text)) {
    Contemplator::W("Invalid string read from resources path", path, ". You should expect errors to arrive soon.",
                    text);
    return;
  }
  const std::string file = fmt::format("{}.json", path);
  auto parsed = FromJson<InfoList>(text, file);
  // Every item gets a card in its shop, and shops are built whole when they open.
  if (parsed.infos.size() > kMostItems) {
    // Throwing before `list` is touched means that a refused text leaves an earlier good list as
    // it was.
    throw ContentError(
        file, 0, fmt::format("lists {} items, and a catalogue may list at most {}", parsed.infos.size(), kMostItems));
  }
  list.emplace();
  positions.clear();
  for (Info& info : parsed.infos) {
    // The first item with an ID wins. For the IDs a, b, a, the positions are 0 and 1 and the third
    // item is dropped; the size is read before the append, so it is the new item's index.
    if (positions.try_emplace(info.ID, list->size()).second) list->push_back(std::move(info));
  }
  Contemplator::Log(fmt::format("Found {} IDs in the list '{}': {}", GetCount(), path, fmt::join(GetIDList(), ", ")));
}

// The pointer leads into `list`, so it holds only until the list is read again. It is null for an
// unknown ID and when there is no list.
const ItemListReader::Info* ItemListReader::Find(std::string_view ID) const {
  if (!list) return nullptr;
  const auto found = positions.find(ID);
  return found == positions.end() ? nullptr : &(*list)[found->second];
}

std::vector<std::string> ItemListReader::GetIDList() const {
  std::vector<std::string> ids;
  if (list) std::ranges::transform(*list, std::back_inserter(ids), &Info::ID);
  return ids;
}

// The member pointer picks which text to return. An unknown ID gives an empty string without a
// warning; only a missing list is logged.
std::string ItemListReader::GetText(std::string_view ID, std::string Info::*field) const {
  if (!list) Contemplator::W("List hasn't been initialized. Returning null values.");
  const Info* info = Find(ID);
  return info ? info->*field : "";
}

std::string ItemListReader::GetDisplayName(std::string_view ID) const { return GetText(ID, &Info::displayName); }
std::string ItemListReader::GetNote(std::string_view ID) const { return GetText(ID, &Info::note); }

int ItemListReader::GetPrice(std::string_view ID) const {
  if (!list) Contemplator::W("List hasn't been initialized. Returning price = -1");
  const Info* info = Find(ID);
  // An ID that is not listed gets the same value as an item marked `kAdOnly`.
  return info ? info->price : kAdOnly;
}

bool ItemListReader::IsIDOwned(std::string_view ID) const { return InventoryManager::Owns(GetInvKey(ID)); }

std::string ItemListReader::GetActiveID() const {
  // The stored ID is returned as it is, without a check that the catalogue still lists it.
  return GameSettingManager::GetSettingValue(settingKey, defaultSettingValue);
}

bool ItemListReader::SetActiveIDIfOwned(std::string_view ID) const {
  // A refusal leaves the current choice unchanged.
  if (!IsIDOwned(ID)) return false;
  GameSettingManager::SetSettingKeyValue(settingKey, ID);
  Contemplator::Log(settingKey, "=", ID);
  return true;
}

}  // namespace kerflop
