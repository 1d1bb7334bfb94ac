#pragma once

#include <functional>
#include <vector>

#include "game/ui/ui_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

/// Three rows that step through the backgrounds, the wall colours and the elements. Each step applies at once. What a
/// background is, the derived popup says.
class ThemePopup : public UIScreen {
 public:
  void Describe(Fields& fields) override;

 protected:
  void onEnable() override;

  virtual ClickSound StepSound() const = 0;
  virtual int BackgroundCount() const = 0;
  virtual int StoredBackground() const = 0;

  /// Keeps the choice, and shows it in the preview.
  virtual void ApplyBackground(int index, Image& preview) = 0;

 private:
  /// The fields of one row, and what choosing in it does.
  struct Row {
    std::string_view name;
    int count;
    int& index;
    Ref<Text>& txt_index;
    Ref<Button>& bt_next;
    Ref<Button>& bt_prev;
    std::function<void(int)> apply;
  };

  void GetUIComponents() override;
  void SetUIEvents() override;

  std::vector<Row> Rows();
  void Step(const Row& row, int by);
  void Redraw(const Row& row);
  void Allow(Button& step, bool allowed);

  void ApplyGround(int index);
  void ApplyElement(int index);

  Color colorDefaultText{0, 0, 0};
  Color colorDisableText{169 / 255.0f, 169 / 255.0f, 169 / 255.0f};

  int index_colorbg = 0, index_colorground = 0, index_element = 0;
  Ref<Text> txt_index_colorbg, txt_index_colorground, txt_index_element;
  Ref<Button> bt_next_colorbg, bt_next_colorground, bt_next_element;
  Ref<Button> bt_prev_colorbg, bt_prev_colorground, bt_prev_element;

  Ref<Image> img_bg_preview;
  Ref<Image> img_ground_preview;
  std::vector<Ref<Image>> imgs_element_preview;
};

}  // namespace kerflop
