#pragma once

#include "framework/dialogs/button_behaviour.h"

namespace kerflop::inline Lumenkit {

/// Closes the dialog that it sits in: the top-level node above it.
class DialogCloseButton final : public ButtonBehaviour {
 public:
  DialogCloseButton() : ButtonBehaviour(OtherHandlers::Keep) {}

  bool onlyDeactivate = false;

  void Describe(Fields& fields) override;

 private:
  void OnClick() override;
  void OnMissingButton() override {}
};

/// Opens the pause dialog, besides whatever else its button does.
class OpenPauseDialogButton final : public ButtonBehaviour {
 public:
  OpenPauseDialogButton() : ButtonBehaviour(OtherHandlers::Keep) {}

 private:
  void OnClick() override;
};

/// Opens the setting dialog, in place of whatever else its button did.
class OpenSettingDialogButton final : public ButtonBehaviour {
 public:
  OpenSettingDialogButton() : ButtonBehaviour(OtherHandlers::Remove) {}

 private:
  void OnClick() override;
};

}  // namespace kerflop::inline Lumenkit
