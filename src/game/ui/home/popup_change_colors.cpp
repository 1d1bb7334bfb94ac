/*
 * Keeps the picked background picture as an index in the preferences and shows that picture in the
 * popup's preview. The stored index is brought into range before the popup uses it.
 */
#include "game/ui/home/popup_change_colors.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/services/preferences.h"

namespace kerflop {
namespace {

constexpr std::string_view kIndexKey = "backGroundIndex";

}  // namespace

int PopupChangeColors::GetBackGroundIndex() { return Preferences::GetInt(kIndexKey); }

void PopupChangeColors::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields.Add("backGroundImage", backGroundImage);
}

// The scene may have fewer pictures than when the choice was stored.
int PopupChangeColors::StoredBackground() const {
  // With 5 pictures a stored 7 becomes 4. With none, min gives -1 and the outer max lifts it to 0,
  // an index that ApplyBackground does not look up in an empty list.
  return std::max(0, std::min(GetBackGroundIndex(), BackgroundCount() - 1));
}

void PopupChangeColors::ApplyBackground(int index, Image& preview) {
  if (!backGroundImage.empty()) preview.sprite = backGroundImage[index];
  Preferences::SetInt(kIndexKey, index);
}

}  // namespace kerflop
