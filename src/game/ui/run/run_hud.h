#pragma once

#include <vector>

#include "game/ui/free_gift.h"
#include "game/ui/ui_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

/// What the two head-up displays share: the panel "Start" for getting ready and "Playing" for the run, the
/// hold-to-charge start button, insurance, and the free gift.
class RunHud : public UIScreen {
 public:
  /// Shows the panel of the run's phase.
  void RefreshUI() override;

  void UpdateBestScore(int score);
  void UpdateCountdownText(std::string_view text) { countdownText->text = text; }
  void SetInsuranceBt();

 protected:
  /// How a display speaks.
  struct Voice {
    std::string_view str_score;
    std::string_view str_best_score;
    ClickSound clickSound = ClickSound::On;
  };

  void GetUIComponents() override;
  void SetUIEvents() override;

  virtual Voice ChooseVoice() const = 0;

  // What the buttons do.
  virtual void PressStart();
  virtual void ReleaseStart();
  virtual void BuyInsurance();
  virtual void Reset();
  virtual void GoHome();
  virtual void OnKitUsed() = 0;

  // Steps of the release that the two displays take differently.
  virtual void OnPushed() {}
  virtual void StartHazards();

  void ShowStartPanel();
  void ShowPlayingPanel();
  void SetEjectBt();
  void OnClickUnder(Node& panel, std::string_view buttonName, std::function<void()> action);

  Ref<Node> goContainStart;
  Ref<Node> goContainPlaying;
  Ref<Node> bt_useKit;
  FreeGift freeGift;

 private:
  void onFrame() override;

  void WriteScore(int score);
  void PressInsurance();
  void UseKit();
  void ShowKitOnButton(const std::string& kitID);

  static constexpr std::string_view kKitPictures = "UI/KitPreviews/";

  Voice voice;
  float forceNormalized = 0;

  Ref<Text> txt_GoldBar;
  Ref<Text> txt_BestScore;
  Ref<Text> txt_CurrentScore;
  Ref<RichText> countdownText;
  Ref<Image> forceSlider;
  Ref<Image> bt_reset;
  Ref<Node> bt_eject;
  Asset<Sprite> kitIcon;  ///< The button's own, for a gadget without a picture.

  Ref<Node> insuranceBtRT;
  Ref<Text> notEnoughMoneyText;
  Ref<Text> insuranceText;
  Ref<Text> coinDecreaseText;
  Ref<Node> coinIcon;
  std::vector<Ref<Node>> coinFly;
};

}  // namespace kerflop
