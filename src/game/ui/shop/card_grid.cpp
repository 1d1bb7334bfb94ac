/*
 * Keeps a row of card nodes in step with a catalogue and changes what they show. Build makes the
 * position of a card equal in three places: the catalogue, the holder's children and the vector.
 * Select, Unlock and the click handlers of the shops rely on this, since they pass around nothing
 * but an index.
 */
#include "game/ui/shop/card_grid.h"

#include "framework/core/ui_rect_utility.h"
#include "platform/scene/templates.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

void Card::SetVisible(std::string_view widget, bool visible) const {
  if (const Ref<Node> found = FindChild(*node, widget)) found->SetActive(visible);
}

void Card::SetText(std::string_view widget, std::string text) const {
  if (const auto found = FindChild<Text>(*node, widget)) found->text = std::move(text);
}

void Card::SetPreview(std::string_view folder, std::string_view widget) const {
  const auto image = FindChild<Image>(*node, widget);
  if (!image) return;
  image->sprite = Sprite::Load(std::string(folder) + ID);
  // Set both ways, so an image switched off for a missing picture comes back when a later one
  // loads.
  image->SetEnabled(image->sprite != nullptr);
}

void CardGrid::Build(Node& holder, const ItemListReader& catalogue, std::string_view cardTemplate) {
  content = holder;
  // Runs from the end, so removing a child does not shift those still to be visited. With 5
  // children and 3 items, it destroys child 4 and then child 3.
  for (int i = holder.ChildCount() - 1; i >= catalogue.GetCount(); --i) Destroy(holder.Child(i));
  while (holder.ChildCount() < catalogue.GetCount()) Instantiate(*Templates::Load(cardTemplate), {.parent = holder});

  cards.clear();
  for (const std::string& ID : catalogue.GetIDList()) {
    const int index = static_cast<int>(cards.size());
    // The reference holds only until the next emplace_back, which may move the vector's contents,
    // so it must not outlive this pass.
    const Card& card =
        cards.emplace_back(Card{holder.Child(index), index, ID, catalogue.GetDisplayName(ID), catalogue.GetPrice(ID)});
    card.SetText("txt_price", std::to_string(card.price));
    card.SetVisible("selected", false);
  }
}

void CardGrid::FitContentTo(int cardCount, float extra) const {
  const GridLayout& grid = *content->Get<GridLayout>();
  // Rounds up, so a part-filled line counts as a whole one: 7 cards at 3 to a line give (7 + 3 -
  // 1) / 3 = 3 lines.
  const int lines = (cardCount + grid.FixedCount() - 1) / grid.FixedCount();
  const Vec2 length = (grid.cellSize + grid.spacing) * static_cast<float>(lines) + extra;
  RectTransform& rect = *content->Get<RectTransform>();
  // A grid with a fixed number of rows grows sideways; otherwise it grows downwards.
  grid.rows > 0 ? UIRectUtility::SetWidth(rect, length.x) : UIRectUtility::SetHeight(rect, length.y);
}

void CardGrid::ScrollToStart() const { content->Get<RectTransform>()->SetAnchoredPosition({}); }

void CardGrid::Select(int index) {
  // The old marker goes first, so selecting the same card twice leaves it marked.
  if (selected >= 0) (*this)[selected].SetVisible("selected", false);
  if (index >= 0) (*this)[index].SetVisible("selected", true);
  selected = index;
}

// The price stands beside the lock, so that an item in hand shows neither.
void CardGrid::ShowForSale(const Card& card, bool forSale) {
  card.SetVisible("layer_lock", forSale);
  card.SetVisible("price", forSale);
}

}  // namespace kerflop
