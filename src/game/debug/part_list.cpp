/*
 * Answers how much damage a body part takes per unit of force, from a JSON table read by the
 * constructor. The table lives in launch-wide state, and a lookup that finds no table or no entry
 * logs a warning and falls back to the default.
 */
#include "game/debug/part_list.h"

#include "framework/config/file_supporter.h"
#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr std::string_view kPath = "Configs/Character.BodyModule";
constexpr float kDefaultDamagePerForceUnit = 100;

}  // namespace

void PartList::PartInfoList::PartInfo::Describe(Fields& fields) {
  fields.Add("partName", partName);
  fields.Add("damagePerForceUnit", damagePerForceUnit);
}

void PartList::PartInfoList::Describe(Fields& fields) { fields.Add("partInfos", partInfos); }

PartList::PartList() {
  FileSupporter::ReadResourcesText(kPath, [&](const std::string& text) { Guarded(nullptr, [&] { Read(text); }); });
}

void PartList::Read(const std::string& text) {
  if (Supporter::IsStrNull(text)) return;
  const auto parsed = FromJson<PartInfoList>(text, fmt::format("{}.json", kPath));
  // Created only after parsing has returned, so an empty optional means that no table was read,
  // which GetDamagePerForceUnit reports differently from a missing part.
  partList.emplace();
  // The first entry wins when a name is repeated: 50 followed by 80 for one part leaves 50.
  for (const PartInfoList::PartInfo& info : parsed.partInfos) partList->emplace(info.partName, info);
}

float PartList::GetDamagePerForceUnit(std::string_view partName) {
  const auto& parts = Launch::State<PartList>().partList;
  if (!parts) {
    Contemplator::W("PartList hasn't been initialized. Using default values.");
  } else if (const auto found = parts->find(partName); found != parts->end()) {
    return found->second.damagePerForceUnit;
  } else {
    Contemplator::W(fmt::format("{} key can't be found. Using default values.", partName));
  }
  return kDefaultDamagePerForceUnit;
}

}  // namespace kerflop
