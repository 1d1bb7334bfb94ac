#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/transform_utility.h"
#include "game/run/progress/item_list_reader.h"

namespace kerflop {

/// The card of one catalogue item. Its widgets go by name; one that its template lacks is passed over.
struct Card {
  void SetVisible(std::string_view widget, bool visible) const;
  void SetText(std::string_view widget, std::string text) const;

  /// Shows the picture `folder` + ID, or none when that is missing.
  void SetPreview(std::string_view folder, std::string_view widget = "img_preview") const;

  bool IsAdOnly() const { return price == ItemListReader::kAdOnly; }

  Ref<Node> node;
  int index = 0;  ///< In the catalogue, and in the grid.
  std::string ID;
  std::string displayName;
  int price = 0;
};

/// A card for each item of a catalogue, under a screen's content node.
class CardGrid {
 public:
  /// Keeps the cards that `content` has, destroys those too many, and copies the template for those that are lacking.
  /// Each shows its price and is not marked as selected.
  void Build(Node& content, const ItemListReader& catalogue, std::string_view cardTemplate);

  /// Makes the content as long as its grid layout needs for the cards, and `extra` more.
  void FitContent(float extra = 0) const { FitContentTo(static_cast<int>(cards.size()), extra); }
  void FitContentTo(int cardCount, float extra = 0) const;
  void ScrollToStart() const;

  /// Moves the "selected" marker; with -1, takes it off.
  void Select(int index);

  /// Shows the price and the lock of a card that is for sale, or takes both off.
  static void ShowForSale(const Card& card, bool forSale);
  void Unlock(int index) const { ShowForSale((*this)[index], false); }
  int lastIndexSelected() const { return selected; }

  const std::vector<Card>& Cards() const { return cards; }
  const Card& operator[](int index) const { return cards.at(index); }

 private:
  Ref<Node> content;
  std::vector<Card> cards;
  int selected = -1;
};

}  // namespace kerflop
