#pragma once

#include <string>

#include "framework/dialogs/button_behaviour.h"

namespace kerflop::inline Lumenkit {

/// Opens the game's page in the store.
class RateUsButton final : public ButtonBehaviour {
 public:
  RateUsButton() : ButtonBehaviour(OtherHandlers::Keep) {}

  /// The application's id in the store. A placeholder until the template sets it.
  std::string googlePlayPackageName = "com.example.kerflop";
  std::string appleStoreID;  ///< Not used.

  void RedirectToRatePage();

  void Describe(Fields& fields) override;

 private:
  void OnClick() override { RedirectToRatePage(); }
  void OnMissingButton() override {}
};

}  // namespace kerflop::inline Lumenkit
