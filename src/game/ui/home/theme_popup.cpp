/*
 * Runs three rows of next and previous buttons through one set of functions. A Row holds
 * references to the popup's own fields, so the shared code changes the index, label and buttons of
 * whichever row it is given. Opening loads the stored indices and redraws each row; a click goes
 * through Step to Redraw, which runs the row's apply function to update the preview and keep the
 * choice.
 */
#include "game/ui/home/theme_popup.h"

#include <algorithm>

#include "game/environment/themes/theme_manager.h"
#include "game/ui/home/ui_home.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

/// A damaged store may hold any number at all. The theme paints the stored index taken round its list, so the popup
/// starts from that place on the list, where its steps and its label cannot run past the ends of the integers.
int OnTheList(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }

}  // namespace

void ThemePopup::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields.Add("colorDefaultText", colorDefaultText);
  fields.Add("colorDisableText", colorDisableText);
}

// Built afresh on each call, so the counts are current while the references always lead to the
// same fields. In each entry next comes before previous, as in Row; both have one type, so a swap
// would still compile.
std::vector<ThemePopup::Row> ThemePopup::Rows() {
  return {
      {"colorbg", BackgroundCount(), index_colorbg, txt_index_colorbg, bt_next_colorbg, bt_prev_colorbg,
       [this](int index) { ApplyBackground(index, *img_bg_preview); }},
      {"colorground", ThemeManager::GetColor2Count(), index_colorground, txt_index_colorground, bt_next_colorground,
       bt_prev_colorground, [this](int index) { ApplyGround(index); }},
      {"element", ThemeManager::GetElementCount(), index_element, txt_index_element, bt_next_element, bt_prev_element,
       [this](int index) { ApplyElement(index); }},
  };
}

void ThemePopup::GetUIComponents() {
  for (const Row& row : Rows()) {
    Node& node = *Widget(row.name);
    row.txt_index = FindChild<Text>(node, "txt_index");
    row.bt_next = FindChild<Button>(node, "bt_next");
    row.bt_prev = FindChild<Button>(node, "bt_prev");
  }
  img_bg_preview = Widget<Image>("bgColor_preview");
  img_ground_preview = Widget<Image>("groundColor_preview");
  imgs_element_preview = Widget("elements_preview")->GetAllBelow<Image>();
}

void ThemePopup::SetUIEvents() {
  for (const Row& row : Rows()) {
    // The lambdas copy the row, since the vector from Rows() is gone after the loop. The copied
    // references still lead to the popup's fields.
    const auto next = [this, row] { Step(row, +1); };
    const auto previous = [this, row] { Step(row, -1); };
    OnClick(row.bt_next->GetNode(), next, StepSound());
    OnClick(row.bt_prev->GetNode(), previous, StepSound());
  }
  OnClick("bt_home", [this] {
    Hide();
    ShowScreen<UIHome>();
  });
}

void ThemePopup::onEnable() {
  UIScreen::onEnable();
  index_colorbg = StoredBackground();
  index_colorground = ThemeManager::GetColor2Index();
  index_element = ThemeManager::GetElementIndex();
  for (const Row& row : Rows()) {
    // With 5 entries, a stored 7 becomes 2 and -1 becomes 4.
    row.index = OnTheList(row.index, row.count);
    Redraw(row);
  }
}

void ThemePopup::Step(const Row& row, int by) {
  // Stops at both ends instead of wrapping. An empty list gives min(1, -1), which max raises to 0.
  row.index = std::max(0, std::min(row.index + by, row.count - 1));
  Redraw(row);
}

void ThemePopup::Redraw(const Row& row) {
  Allow(*row.bt_next, row.index < row.count - 1);
  Allow(*row.bt_prev, row.index > 0);
  row.txt_index->text = std::to_string(row.index + 1);
  row.apply(row.index);
}

void ThemePopup::Allow(Button& step, bool allowed) {
  step.interactable = allowed;
  FindChild<Text>(step, "Text")->color = allowed ? colorDefaultText : colorDisableText;
}

void ThemePopup::ApplyGround(int index) {
  img_ground_preview->color = ThemeManager::GetColor2(index);
  ThemeManager::SetColor2Index(index);
}

void ThemePopup::ApplyElement(int index) {
  const Asset<Sprite> sprite = ThemeManager::GetElement(index);
  for (const Ref<Image>& image : imgs_element_preview) image->sprite = sprite;
  ThemeManager::SetElementIndex(index);
}

}  // namespace kerflop
